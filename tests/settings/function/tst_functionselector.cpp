/*
 * Exercises the function page, where buttons and check boxes stand beside a stack of eight setting
 * pages and a table of pin assignments. The tests build their own selector, find its children by
 * object name, then click buttons or emit a page's signals directly and look at the stack index,
 * style sheets, relayed signals and modified flag. Two of the pages come from static makers, which
 * have to be set before a selector is built; the scripted makers leave their page in a global for
 * the test to steer. Language tests install a translator, let events run, copy the texts and
 * compare them after its removal.
 */
#include "settings/function/functionselector.h"

#include "model/records/areasequencedestination.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// In the order of the stacked pages, so the position of a button in this list is the index of the
// page it opens: sensingButton 0, encoderInputButton 7.
const QStringList selectorButtons = {"sensingButton", "edmButton", "interlockButton", "referenceButton",
                                     "mutingButton", "areaSequenceButton", "masterSlaveButton", "encoderInputButton"};
// Seven names for eight buttons, because the Sensing page is marked by sensingFrame instead. The
// entry that goes with referenceButton is called referenceMonitorCheck, so one name can't be
// derived from the other.
const QStringList selectorChecks = {"edmCheck", "interlockCheck", "referenceMonitorCheck", "mutingCheck",
                                    "areaSequenceCheck", "masterSlaveCheck", "encoderInputCheck"};
// Compared as a whole string, letter for letter; a style that differs in one character counts as
// another style, as clearHighlightsTouchesOnlyTheExactYellow() shows.
const QString yellowCheck = QStringLiteral("QCheckBox{background-color: yellow;}");
const QString plainCheck = QStringLiteral("QCheckBox{background-color: none;}");

// Encoder input page with scripted answers, recording the calls it receives.
class ScriptedEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    // Returns the list the test put in pulses, whatever its length, which is how encoderPulse() is
    // fed short lists.
    QList<int> encoderPulses() const override { return pulses; }
    void setActiveAreaCount(int count) override { calls << QStringLiteral("setActiveAreaCount %1").arg(count); }
    QList<int> pulses;
    QStringList calls;
};

class ScriptedSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    // Counts the calls and lays nothing out; a click on the area sequence button must add exactly
    // one.
    void resizeTableRows() override { ++resized; }
    int resized = 0;
};

// Set by the makers below to the page built last. The selector's widget tree owns the page, so the
// pointers are valid only while that selector lives, and a second selector built with the makers
// overwrites them.
ScriptedEncoderPage *g_lastEncoderPage = nullptr;
ScriptedSequencePage *g_lastSequencePage = nullptr;

// Hands the selector the base type it asks for and keeps the derived type in the global, so the
// test can script the page after the selector was built.
AbstractEncoderInputSettingWidget *makeScriptedEncoder(QWidget *parent)
{
    g_lastEncoderPage = new ScriptedEncoderPage(parent);
    return g_lastEncoderPage;
}

AbstractAreaSequenceSettingWidget *makeScriptedSequence(QWidget *parent)
{
    g_lastSequencePage = new ScriptedSequencePage(parent);
    return g_lastSequencePage;
}

template<typename T>
T *selectorChild(const QWidget &selector, const QString &name)
{
    return selector.findChild<T *>(name);
}

QToolButton *selectorButton(const QWidget &selector, const QString &name)
{
    return selectorChild<QToolButton>(selector, name);
}

QCheckBox *selectorCheck(const QWidget &selector, const QString &name)
{
    return selectorChild<QCheckBox>(selector, name);
}

int stackIndex(const QWidget &selector)
{
    return selectorChild<QStackedWidget>(selector, QStringLiteral("stackedWidget"))->currentIndex();
}

// Records the selector's signals, each with the modified flag as it was at that moment.
QStringList *recordSelector(FunctionSelector &selector)
{
    // Tied to the selector: the list is deleted when the selector is destroyed, so the returned
    // pointer must not be used after that. It lives on the heap because the slots go on writing to
    // it after this function has returned.
    auto *events = new QStringList;
    QObject::connect(&selector, &QObject::destroyed, [events] { delete events; });
    // A plus means the flag was already set when the signal went out, a minus that it wasn't yet.
    // The list thus shows both the order of the signals and whether a listener would see the
    // selector as modified.
    const auto mark = [&selector, events](const QString &name) {
        events->append(name + (selector.isModified() ? QStringLiteral("+") : QStringLiteral("-")));
    };
    QObject::connect(&selector, &FunctionSelector::pinAssignChanged, [mark] { mark(QStringLiteral("pin")); });
    QObject::connect(&selector, &FunctionSelector::auxOutputChanged, [mark] { mark(QStringLiteral("aux")); });
    QObject::connect(&selector, &FunctionSelector::selectorResponseTimeChanged,
                     [mark](ReferenceMonitorSetting::ResponseTimeType type) {
                         mark(QStringLiteral("response%1").arg(int(type)));
                     });
    return events;
}

} // namespace

using PageSignal = std::function<void(FunctionSelector &)>;
// QTest::addColumn() and QFETCH carry values as meta-types, and a std::function can be carried
// only once its type is declared as one.
Q_DECLARE_METATYPE(PageSignal)

class TestFunctionSelector : public QObject
{
    Q_OBJECT

private slots:
    // The makers are static and would otherwise serve the selectors of the next test too. Qt Test
    // runs this after a failed test as well.
    void cleanup()
    {
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
    }

    void construction()
    {
        FunctionSelector selector;
        QCOMPARE(stackIndex(selector), 0);
        for (const QString &name : selectorButtons) {
            QToolButton *button = selectorButton(selector, name);
            QVERIFY2(button, qPrintable(name));
            // At the start only Sensing can be opened; the other buttons are disabled, which is
            // why the tests below enable one before they click it.
            const bool sensing = name == QLatin1String("sensingButton");
            QCOMPARE(button->isEnabled(), sensing);
            QCOMPARE(button->isChecked(), sensing);
        }
        for (const QString &name : selectorChecks)
            QVERIFY2(!selectorCheck(selector, name)->isChecked(), qPrintable(name));
        QVERIFY(!selector.isModified());
        auto *stack = selectorChild<QStackedWidget>(selector, QStringLiteral("stackedWidget"));
        const QStringList pages = {"sensing", "edm", "interlock", "reference", "muting", "areaSequence", "masterSlave",
                                   "encoderInput"};
        QCOMPARE(stack->count(), 8);
        // The stack holds a wrapper around each page, so the page is searched for below widget(i)
        // by its object name, and finding it there proves the order.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(stack->widget(i)->findChild<QWidget *>(pages.at(i)), qPrintable(pages.at(i)));
        QVERIFY(qobject_cast<SensingSettingWidget *>(stack->widget(0)->findChild<QWidget *>(QStringLiteral("sensing"))));
        QVERIFY(qobject_cast<MasterSlaveSettingWidget *>(stack->widget(6)->findChild<QWidget *>(QStringLiteral("masterSlave"))));
        auto *table = selectorChild<QTableWidget>(selector, QStringLiteral("pinAssignTable"));
        // The headings are pin numbers that start at 3, so row 0 is pin 3 and row 17 is pin 20.
        QCOMPARE(table->rowCount(), 18);
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("3"));
        QCOMPARE(table->verticalHeaderItem(17)->text(), QStringLiteral("20"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Color"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Pin assignment"));
    }

    // The stack shows the Sensing page as a stack that went to another page and back does:
    // the same pages hidden, shown and laid out, hidden and shown.
    void stackMatchesARoadThroughAnotherPage()
    {
        FunctionSelector selector;
        FunctionSelector road;
        auto *stack = selectorChild<QStackedWidget>(selector, QStringLiteral("stackedWidget"));
        auto *roadStack = selectorChild<QStackedWidget>(road, QStringLiteral("stackedWidget"));
        // Index 3 and back is the detour; both selectors then stand on page 0, and any difference
        // left comes from the switching.
        roadStack->setCurrentIndex(3);
        roadStack->setCurrentIndex(0);
        const auto size = [](const QSize &value) { return QStringLiteral("%1x%2").arg(value.width()).arg(value.height()); };
        // Turns the stack's state into text lines, so a mismatch names the page and the value that
        // differ. Geometry is added only for shown windows, since before that the pages haven't
        // been laid out.
        const auto state = [&size](FunctionSelector &page, QStackedWidget *pages, bool shown) {
            QStringList lines = {QString::number(pages->currentIndex()), size(pages->sizeHint()),
                                 size(pages->minimumSizeHint()), size(page.sizeHint()), size(page.minimumSizeHint())};
            for (int i = 0; i < pages->count(); ++i) {
                QWidget *scroll = pages->widget(i);
                // isHidden() alone can't tell a page hidden by a call from one never shown; the
                // explicit flag records that a call was made.
                lines << QStringLiteral("%1 hidden %2 explicit %3 visible %4 %5 %6")
                             .arg(i)
                             .arg(scroll->isHidden())
                             .arg(scroll->testAttribute(Qt::WA_WState_ExplicitShowHide))
                             .arg(scroll->isVisible())
                             .arg(size(scroll->sizeHint()), size(scroll->minimumSizeHint()));
                if (shown)
                    lines << QStringLiteral("%1 geometry %2,%3 %4").arg(i).arg(scroll->x()).arg(scroll->y()).arg(size(scroll->size()));
            }
            return lines;
        };
        QCOMPARE(state(selector, stack, false), state(road, roadStack, false));
        for (FunctionSelector *page : {&selector, &road}) {
            page->resize(1200, 700);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
        }
        QCOMPARE(state(selector, stack, true), state(road, roadStack, true));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::newRow("edm") << "edmButton" << 1 << "edmCheck";
        QTest::newRow("interlock") << "interlockButton" << 2 << "interlockCheck";
        // The empty entry matches no check box name, so opening the reference page must leave
        // every check box highlight in place.
        QTest::newRow("reference") << "referenceButton" << 3 << "";
        QTest::newRow("muting") << "mutingButton" << 4 << "mutingCheck";
        QTest::newRow("area sequence") << "areaSequenceButton" << 5 << "areaSequenceCheck";
        QTest::newRow("master slave") << "masterSlaveButton" << 6 << "masterSlaveCheck";
        QTest::newRow("encoder input") << "encoderInputButton" << 7 << "encoderInputCheck";
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QString, entry);
        // Scripted so that the resize calls can be counted; it has to be set before the selector
        // is built, which is when the maker is used.
        FunctionSelector::setAreaSequenceMaker(&makeScriptedSequence);
        FunctionSelector selector;
        // All check boxes start yellow, so the test sees both that the opened page's own mark is
        // cleared and that no other one is.
        for (const QString &name : selectorChecks)
            selectorCheck(selector, name)->setStyleSheet(yellowCheck);
        QToolButton *target = selectorButton(selector, button);
        target->setEnabled(true);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(stackIndex(selector), index);
        QVERIFY(!selectorButton(selector, QStringLiteral("sensingButton"))->isChecked());
        for (const QString &name : selectorChecks)
            QCOMPARE(selectorCheck(selector, name)->styleSheet(), name == entry ? plainCheck : yellowCheck);
        // Opening the area sequence page resizes its rows once; opening another page must not.
        QCOMPARE(g_lastSequencePage->resized, index == 5 ? 1 : 0);

        // Back to the Sensing page, which drops the frame's highlight.
        auto *frame = selectorChild<QFrame>(selector, QStringLiteral("sensingFrame"));
        frame->setStyleSheet(QStringLiteral("QFrame{background-color: yellow;}"));
        QTest::mouseClick(selectorButton(selector, QStringLiteral("sensingButton")), Qt::LeftButton);
        QCOMPARE(stackIndex(selector), 0);
        QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame{background-color: none;}"));
        QVERIFY(!target->isChecked());
    }

    void sensingButtonCheckedTwiceRunsNoSwitch()
    {
        FunctionSelector selector;
        auto *frame = selectorChild<QFrame>(selector, QStringLiteral("sensingFrame"));
        auto *stack = selectorChild<QStackedWidget>(selector, QStringLiteral("stackedWidget"));
        frame->setStyleSheet(QStringLiteral("QFrame{background-color: yellow;}"));
        // The stack is moved without the buttons, so sensingButton is still checked while page 4
        // is shown. Checking a checked button toggles nothing, so page and highlight stay as they
        // are.
        stack->setCurrentIndex(4);
        selector.setSensingButtonChecked(true);
        QCOMPARE(stack->currentIndex(), 4);
        QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame{background-color: yellow;}"));

        QToolButton *edm = selectorButton(selector, QStringLiteral("edmButton"));
        edm->setEnabled(true);
        // setChecked() emits toggled but not clicked, so the move to page 1 shows that the switch
        // hangs on the checked state. Sensing is released by this, and checking it again is a real
        // change that opens page 0 and clears the frame.
        edm->setChecked(true);
        QCOMPARE(stack->currentIndex(), 1);
        selector.setSensingButtonChecked(true);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame{background-color: none;}"));
    }

    void clearHighlightsTouchesOnlyTheExactYellow()
    {
        FunctionSelector selector;
        const QString other = QStringLiteral("QCheckBox{background-color: red;}");
        for (const QString &name : selectorChecks)
            selectorCheck(selector, name)->setStyleSheet(yellowCheck);
        selectorCheck(selector, QStringLiteral("edmCheck"))->setStyleSheet(other);
        auto *frame = selectorChild<QFrame>(selector, QStringLiteral("sensingFrame"));
        frame->setStyleSheet(QStringLiteral("QFrame{background-color: yellow;}"));
        selector.clearHighlights();
        QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame{background-color: none;}"));
        QCOMPARE(selectorCheck(selector, QStringLiteral("edmCheck"))->styleSheet(), other);
        // These four boxes are cleared, while referenceMonitorCheck and masterSlaveCheck keep the
        // very same yellow: clearHighlights() leaves those two out.
        for (const char *name : {"interlockCheck", "mutingCheck", "areaSequenceCheck", "encoderInputCheck"})
            QCOMPARE(selectorCheck(selector, QLatin1String(name))->styleSheet(), plainCheck);
        QCOMPARE(selectorCheck(selector, QStringLiteral("referenceMonitorCheck"))->styleSheet(), yellowCheck);
        QCOMPARE(selectorCheck(selector, QStringLiteral("masterSlaveCheck"))->styleSheet(), yellowCheck);

        frame->setStyleSheet(QStringLiteral("QFrame{color: blue;}"));
        selector.clearHighlights();
        QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame{color: blue;}"));

        selector.makeDefaultHorizonTabColor();
        QCOMPARE(selectorCheck(selector, QStringLiteral("referenceMonitorCheck"))->styleSheet(), yellowCheck);
        QCOMPARE(selectorCheck(selector, QStringLiteral("edmCheck"))->styleSheet(), other);
    }

    void relays_data()
    {
        QTest::addColumn<PageSignal>("send");
        QTest::addColumn<QStringList>("expected");
        // The selector doesn't exist yet when the rows are built, so each row stores a function
        // that looks up its page in the selector it is given later.
        const auto sensing = [](FunctionSelector &s) { return s.findChild<SensingSettingWidget *>(QStringLiteral("sensing")); };
        const auto interlock = [](FunctionSelector &s) { return s.findChild<InterlockSettingWidget *>(QStringLiteral("interlock")); };
        const auto muting = [](FunctionSelector &s) { return s.findChild<MutingSettingWidget *>(QStringLiteral("muting")); };
        const auto encoder = [](FunctionSelector &s) { return s.findChild<AbstractEncoderInputSettingWidget *>(QStringLiteral("encoderInput")); };
        // pinAssignChanged comes before auxOutputChanged, and the modified flag is set before
        // either.
        const QStringList aux = {"pin+", "aux+"};
        QTest::newRow("aux output 1") << PageSignal([=](FunctionSelector &s) { emit sensing(s)->auxOutput1Changed(3); }) << aux;
        QTest::newRow("aux output 2") << PageSignal([=](FunctionSelector &s) { emit sensing(s)->auxOutput2Changed(1); }) << aux;
        // An empty list means that nothing is passed on; relays() still expects the modified flag
        // to be set.
        QTest::newRow("restart") << PageSignal([=](FunctionSelector &s) { emit interlock(s)->restartChanged(Protection2, 1); }) << QStringList();
        QTest::newRow("delay") << PageSignal([=](FunctionSelector &s) { emit interlock(s)->delayChanged(Protection1, 2); }) << QStringList();
        QTest::newRow("comm error restart") << PageSignal([=](FunctionSelector &s) { emit interlock(s)->commErrRestartChanged(Protection1, 1); }) << QStringList();
        QTest::newRow("comm error") << PageSignal([=](FunctionSelector &s) { emit interlock(s)->communicationErrorChanged(Protection2, true); }) << QStringList();
        QTest::newRow("input sequence") << PageSignal([=](FunctionSelector &s) { emit muting(s)->inputSequenceChanged(Protection1, 1); }) << QStringList();
        QTest::newRow("input interval") << PageSignal([=](FunctionSelector &s) { emit muting(s)->inputIntervalChanged(Protection1, 1); }) << QStringList();
        QTest::newRow("muting period") << PageSignal([=](FunctionSelector &s) { emit muting(s)->mutingPeriodChanged(Protection1, 1); }) << QStringList();
        QTest::newRow("override period") << PageSignal([=](FunctionSelector &s) { emit muting(s)->overridePeriodChanged(Protection2, 1); }) << QStringList();
        QTest::newRow("encoder hardware input") << PageSignal([=](FunctionSelector &s) { emit encoder(s)->hardwareInputChanged(true); }) << QStringList{"pin+"};
        // The one relay that goes out with the flag still unset, hence the minus; the flag is set
        // by the time the call returns.
        QTest::newRow("response time") << PageSignal([](FunctionSelector &s) {
            emit s.findChild<ReferenceMonitorSettingWidget *>(QStringLiteral("reference"))->responseTimeChanged(ReferenceMonitorSetting::ActiveResponseTime);
        }) << QStringList{"response1-"};
        QTest::newRow("encoder settings") << PageSignal([=](FunctionSelector &s) { emit encoder(s)->encoderSettingsChanged(); }) << QStringList();
    }

    void relays()
    {
        QFETCH(PageSignal, send);
        QFETCH(QStringList, expected);
        FunctionSelector selector;
        QStringList *events = recordSelector(selector);
        QVERIFY(!selector.isModified());
        send(selector);
        QCOMPARE(*events, expected);
        QVERIFY(selector.isModified());
    }

    void modifiedFlagIsCleared()
    {
        FunctionSelector selector;
        QVERIFY(!selector.isModified());
        emit selector.findChild<MutingSettingWidget *>(QStringLiteral("muting"))->inputIntervalChanged(Protection1, 2);
        QVERIFY(selector.isModified());
        selector.setModified(false);
        QVERIFY(!selector.isModified());
        emit selector.findChild<SensingSettingWidget *>(QStringLiteral("sensing"))->auxOutput2Changed(1);
        QVERIFY(selector.isModified());
    }

    void udpAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("kept");
        QTest::newRow("leading zero") << "010.1.2.3" << 2 << true << "10.1.2.3";
        QTest::newRow("zero address") << "0.0.0.0" << 2 << false << "0.0.0.0";
        QTest::newRow("part above 255") << "300.1.2.3" << 2 << false << "300.1.2.3";
        QTest::newRow("five parts") << "1.2.3.4.5" << 2 << false << "1.2.3.4.5";
        QTest::newRow("text") << "abc" << 2 << false << "abc";
        QTest::newRow("empty parts") << "192..168.0.1" << 2 << true << "192.168.0.1";
        // In modes 0 and 1 the address is accepted as it stands, even a text or five parts that
        // mode 2 refuses.
        QTest::newRow("text deactivated") << "abc" << 0 << true << "abc";
        QTest::newRow("zero on request") << "0.0.0.0" << 1 << true << "0.0.0.0";
        QTest::newRow("five parts on request") << "1.2.3.4.5" << 1 << true << "1.2.3.4.5";
    }

    void udpAddress()
    {
        QFETCH(QString, address);
        QFETCH(int, mode);
        QFETCH(bool, acceptable);
        QFETCH(QString, kept);
        FunctionSelector selector;
        auto *sensing = selector.findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
        sensing->setCommunicationMode(mode);
        QCOMPARE(sensing->communicationMode(), mode);
        sensing->setIpAddress(address);
        // The address is read back after this check, so the kept column is what remains once
        // setIpAddress() and the check have both run.
        QCOMPARE(selector.isUdpAddressAcceptable(), acceptable);
        QCOMPARE(sensing->ipAddress(), kept);
    }

    void encoderPulse()
    {
        FunctionSelector::setEncoderInputMaker(&makeScriptedEncoder);
        FunctionSelector selector;
        // Fewer than two pulses give the default pair 50, 50: the list {120} is replaced as a
        // whole and not filled up to {120, 50}. Lists of two or three entries, {7, 8} in the next
        // test and {120, 240, 360} here, pass unchanged.
        g_lastEncoderPage->pulses = {120};
        QCOMPARE(selector.encoderPulse(), (QList<int>{50, 50}));
        g_lastEncoderPage->pulses = {};
        QCOMPARE(selector.encoderPulse(), (QList<int>{50, 50}));
        g_lastEncoderPage->pulses = {120, 240, 360};
        QCOMPARE(selector.encoderPulse(), (QList<int>{120, 240, 360}));
    }

    void makersPlaceTheirPages()
    {
        FunctionSelector::setEncoderInputMaker(&makeScriptedEncoder);
        FunctionSelector::setAreaSequenceMaker(&makeScriptedSequence);
        FunctionSelector selector;
        auto *stack = selectorChild<QStackedWidget>(selector, QStringLiteral("stackedWidget"));
        QCOMPARE(stack->widget(7)->findChild<QWidget *>(QStringLiteral("encoderInput")), g_lastEncoderPage);
        QCOMPARE(stack->widget(5)->findChild<QWidget *>(QStringLiteral("areaSequence")), g_lastSequencePage);
        // Set after construction, so the selector has to ask the page at the time of the call and
        // can't rely on an earlier copy.
        g_lastEncoderPage->pulses = {7, 8};
        QCOMPARE(selector.encoderPulse(), (QList<int>{7, 8}));
        QToolButton *button = selectorButton(selector, QStringLiteral("areaSequenceButton"));
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(g_lastSequencePage->resized, 1);

        // Without makers the selector builds the bases.
        FunctionSelector::setEncoderInputMaker(nullptr);
        // The makers are used during construction, so clearing them matters only for a selector
        // built afterwards, such as the next one.
        FunctionSelector::setAreaSequenceMaker(nullptr);
        FunctionSelector plain;
        auto *plainStack = selectorChild<QStackedWidget>(plain, QStringLiteral("stackedWidget"));
        auto *encoder = plainStack->widget(7)->findChild<AbstractEncoderInputSettingWidget *>(QStringLiteral("encoderInput"));
        QVERIFY(encoder);
        // dynamic_cast is needed because ScriptedEncoderPage has no Q_OBJECT of its own, so
        // qobject_cast can't be used for it.
        QVERIFY(!dynamic_cast<ScriptedEncoderPage *>(encoder));
        QVERIFY(plainStack->widget(5)->findChild<AbstractAreaSequenceSettingWidget *>(QStringLiteral("areaSequence")));
    }

    // Without a registered page the bases keep the values handed to them, so nothing passed
    // through the function page is lost, and answer every check neutrally.
    void pageBasesKeepValuesAndAnswerNeutrally()
    {
        AbstractEncoderInputSettingWidget encoder;
        encoder.setEncoderPulses({1, 2, 3, 4});
        encoder.setPatternCount(5);
        QCOMPARE(encoder.encoderPulses(), QList<int>({1, 2, 3, 4}));
        QCOMPARE(encoder.patternCount(), 5);
        QVERIFY(!encoder.isInputEUsed());
        QVERIFY(!encoder.hasInputCombination2());
        QVERIFY(encoder.staticAreas().isEmpty());
        QVERIFY(encoder.encoderPatternSettings().isEmpty());
        QCOMPARE(encoder.speedRangeError(), 0);
        AbstractAreaSequenceSettingWidget sequence;
        sequence.setActiveAreaCount(6);
        QCOMPARE(sequence.activeAreaCount(), 6);
        QVERIFY(sequence.actualAreaSequence().isEmpty());
        // Row 0 stays at its defaults and only row 1 is filled, so the comparison at index 1 also
        // shows that the order of the rows is kept.
        QVector<AreaSequenceDestination> rows(2);
        rows[1].setAreaId(3);
        rows[1].setDestination({2, 4});
        sequence.setAreaSequence(rows);
        QCOMPARE(sequence.actualAreaSequence().size(), 2);
        QVERIFY(sequence.actualAreaSequence().at(1) == rows[1]);
        QCOMPARE(sequence.actualAreaSequence().at(1).destination(), QVector<int>({2, 4}));
        QVERIFY(!sequence.hasDestinationInEveryRow());
    }

    // Every wire colour's picture is known without a wire connection dialog: a selector builds
    // none of its own.
    void wirePicturesWithoutADialog_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");
        // The same 22 keys as in the dialog's own picture test; here the selector must resolve
        // them by itself.
        for (const char *key : {"brown", "blue", "red", "yellow", "redBlack", "yellowBlack", "purple", "gray",
                                "white", "pink", "green", "purpleBlack", "grayBlack", "whiteBlack", "pinkBlack",
                                "greenBlack", "yellowGreen", "yellowBlue", "orange", "orangeBlack", "whiteBlue",
                                "whiteRed"})
            QTest::newRow(key) << QString::fromLatin1(key) << QStringLiteral(":/WireConnectionDialog/") + QLatin1String(key);
        QTest::newRow("unknown") << QStringLiteral("violet") << QString();
        QTest::newRow("case differs") << QStringLiteral("Brown") << QString();
    }

    void wirePicturesWithoutADialog()
    {
        QFETCH(QString, key);
        QFETCH(QString, path);
        // Counts the living wire connection dialogs. A dialog is a window even when it has a
        // parent, so one built inside the selector would be found too.
        auto dialogs = [] {
            int count = 0;
            for (QWidget *top : QApplication::topLevelWidgets())
                count += qobject_cast<WireConnectionDialog *>(top) ? 1 : 0;
            return count;
        };
        const int before = dialogs();
        FunctionSelector selector;
        QCOMPARE(dialogs(), before);
        QCOMPARE(selector.wirePicture(key), path);
        // QString compares a null and an empty string as equal, so null is checked on its own: an
        // unknown key must give a null string.
        QCOMPARE(selector.wirePicture(key).isNull(), path.isNull());
    }

    // Column 0 pictures each wire's colour, column 1 holds plain enabled items; a language change
    // re-translates the inverted inputs.
    void pinTableForm()
    {
        FunctionSelector selector;
        auto *table = selectorChild<QTableWidget>(selector, QStringLiteral("pinAssignTable"));
        // In row order, so the first colour is the wire of pin 3. Four of the 22 pictures, brown,
        // blue, whiteBlue and whiteRed, aren't in this table.
        const QStringList colours = {"red",         "yellow",     "redBlack",    "yellowBlack", "purple",    "gray",
                                     "white",       "pink",       "green",       "purpleBlack", "grayBlack", "whiteBlack",
                                     "pinkBlack",   "greenBlack", "yellowGreen", "yellowBlue",  "orange",    "orangeBlack"};
        for (int row = 0; row < 18; ++row) {
            auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 0));
            QVERIFY2(label && !label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(colours.at(row)));
            const QImage expected(QStringLiteral(":/WireConnectionDialog/") + colours.at(row));
            QVERIFY(!expected.isNull());
            QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                     expected.convertToFormat(QImage::Format_ARGB32));
            QTableWidgetItem *item = table->item(row, 1);
            QCOMPARE(item->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
            // The type number of an item is its row, so code that holds only the item can tell its
            // pin: type 9 is pin 12.
            QCOMPARE(item->type(), row);
        }
        QCOMPARE(selector.wirePicture(QStringLiteral("orangeBlack")), QStringLiteral(":/WireConnectionDialog/orangeBlack"));
        QVERIFY(selector.wirePicture(QStringLiteral("violet")).isEmpty());
        QCOMPARE(selector.signalName(QStringLiteral("resReq2")), QStringLiteral("Reset Request2"));
        // signalName() takes keys such as resReq2. A pin text like IN_A isn't one and gives an
        // empty name.
        QVERIFY(selector.signalName(QStringLiteral("IN_A")).isEmpty());

        // Seventeen areas put every inverted input on the table.
        selector.setDefinedArea(17);
        QCOMPARE(table->item(9, 1)->text(), QStringLiteral("IN_A(Inv)"));
        QTranslator japanese;
        QVERIFY(japanese.load(QStringLiteral(":/translations_tavo/ja.qm")));
        QVERIFY(QCoreApplication::installTranslator(&japanese));
        QApplication::processEvents();
        QStringList translated;
        // Rows 9 to 13 are pins 12 to 16, which carry IN_A(Inv) to IN_E(Inv) in this state.
        for (int row = 9; row <= 13; ++row)
            translated << table->item(row, 1)->text();
        // Looked up while the translator is still installed; after the removal the same calls
        // would return the English source texts.
        const QStringList expected = {QCoreApplication::translate("FunctionSelector", "IN_A(Inv)"),
                                      QCoreApplication::translate("FunctionSelector", "IN_B(Inv)"),
                                      QCoreApplication::translate("FunctionSelector", "IN_C(Inv)"),
                                      QCoreApplication::translate("FunctionSelector", "IN_D(Inv)"),
                                      QCoreApplication::translate("FunctionSelector", "IN_E(Inv)")};
        QCoreApplication::removeTranslator(&japanese);
        QApplication::processEvents();
        // Guards the next comparison: with no Japanese text for the key, both sides would be
        // English and match without proving a translation.
        QVERIFY(expected.first() != QLatin1String("IN_A(Inv)"));
        QCOMPARE(translated, expected);
        QCOMPARE(table->item(9, 1)->text(), QStringLiteral("IN_A(Inv)"));
    }

    // A recount of the pins announces a change only for the pins whose text changes; every pin
    // reads as on a selector built afresh in the same state, as a plain enabled item.
    void pinRecountAnnouncesChangedPinsOnly_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<bool>("edm");
        QTest::newRow("same state") << 1 << false;
        QTest::newRow("edm on") << 1 << true;
        QTest::newRow("five areas") << 5 << false;
        QTest::newRow("seventeen areas, edm on") << 17 << true;
    }

    void pinRecountAnnouncesChangedPinsOnly()
    {
        QFETCH(int, areas);
        QFETCH(bool, edm);
        FunctionSelector selector;
        auto *table = selectorChild<QTableWidget>(selector, QStringLiteral("pinAssignTable"));
        const auto texts = [](const QTableWidget *pins) {
            QStringList shown;
            for (int row = 0; row < pins->rowCount(); ++row)
                shown << pins->item(row, 1)->text();
            return shown;
        };
        const QStringList before = texts(table);
        QSignalSpy changes(table->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy items(table, &QTableWidget::itemChanged);
        // The test emits the selector's own signal to set off a recount. As nothing has changed
        // since construction, no cell may announce anything.
        emit selector.pinAssignChanged();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(items.count(), 0);

        selectorCheck(selector, QStringLiteral("edmCheck"))->setChecked(edm);
        selector.setDefinedArea(areas);
        emit selector.pinAssignChanged();
        const QStringList after = texts(table);
        QSet<int> announced;
        // One announcement must cover exactly one cell in column 1; a single range over the whole
        // column would name pins that didn't change.
        for (const QList<QVariant> &change : changes) {
            const QModelIndex first = change.at(0).toModelIndex();
            QCOMPARE(change.at(1).toModelIndex(), first);
            QCOMPARE(first.column(), 1);
            announced.insert(first.row());
        }
        // Compared as sets of rows, so a pin may announce itself more than once on the way, but
        // one that ends with its old text must not be among them.
        QSet<int> differing;
        for (int row = 0; row < after.size(); ++row) {
            if (after.at(row) != before.at(row))
                differing.insert(row);
        }
        QCOMPARE(announced, differing);
        QCOMPARE(items.count(), changes.count());

        // Brought to the same state without the extra recounts; equal texts show that a pin
        // depends on the state alone and not on the road to it.
        FunctionSelector fresh;
        selectorCheck(fresh, QStringLiteral("edmCheck"))->setChecked(edm);
        fresh.setDefinedArea(areas);
        auto *freshTable = selectorChild<QTableWidget>(fresh, QStringLiteral("pinAssignTable"));
        QCOMPARE(after, texts(freshTable));
        for (int row = 0; row < 18; ++row) {
            QCOMPARE(table->item(row, 1)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
            QCOMPARE(table->item(row, 1)->flags(), freshTable->item(row, 1)->flags());
        }
    }

    void languageChange()
    {
        FunctionSelector selector;
        auto *sensing = selector.findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
        QSignalSpy sensingLanguage(sensing, &SensingSettingWidget::languageChanged);
        QSignalSpy pins(&selector, &FunctionSelector::pinAssignChanged);
        // Set before the translator, so the default locale is German already when the language
        // change is delivered.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        QApplication::processEvents();
        // The expected texts are fetched through Qt's own lookup while German is installed. The
        // widgets' texts are copied in the same stretch, and the comparisons wait until the
        // translator is gone.
        const auto translated = [](const char *text) { return QCoreApplication::translate("FunctionSelector", text); };
        const QString setting = translated("Setting");
        const QString edm = translated("EDM");
        const QString encoder = translated("Encoder input");
        const QString color = translated("Color");
        const QString assignment = translated("Pin assignment");
        const QString buttonText = selectorButton(selector, QStringLiteral("masterSlaveButton"))->text();
        const QString encoderText = selectorCheck(selector, QStringLiteral("encoderInputCheck"))->text();
        const QString edmText = selectorCheck(selector, QStringLiteral("edmCheck"))->text();
        auto *table = selectorChild<QTableWidget>(selector, QStringLiteral("pinAssignTable"));
        const QString header0 = table->horizontalHeaderItem(0)->text();
        const QString header1 = table->horizontalHeaderItem(1)->text();
        QCoreApplication::removeTranslator(&german);
        // Set back before events are processed, so the change back to English no longer finds the
        // German locale.
        QLocale::setDefault(QLocale::c());
        QApplication::processEvents();

        // Without these two checks, a missing translation would make both sides of the comparisons
        // English and equal.
        QVERIFY(setting != QLatin1String("Setting"));
        QVERIFY(assignment != QLatin1String("Pin assignment"));
        QCOMPARE(buttonText, setting);
        QCOMPARE(encoderText, encoder);
        QCOMPARE(edmText, edm);
        QCOMPARE(header0, color);
        QCOMPARE(header1, assignment);
        QVERIFY(!sensingLanguage.isEmpty());
        QCOMPARE(sensingLanguage.first().at(0).toString(), QStringLiteral("de"));
        QCOMPARE(pins.size(), 2); // one per language change
        QCOMPARE(selectorButton(selector, QStringLiteral("edmButton"))->text(), QStringLiteral("Setting"));
    }
};

QTEST_MAIN(TestFunctionSelector)
#include "tst_functionselector.moc"
