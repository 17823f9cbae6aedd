/*
 * Drives a FunctionSelector through clicks and setters and checks the rules between its functions:
 * which boxes stay enabled or checked, which page is shown, which messages appear and what the pin
 * table says. RulesFixture builds a selector for model 2, version 2 with a scripted encoder page,
 * whose public fields a test fills before the action that makes the selector ask for them. In the
 * data tables the entries under clicks are either checkbox names or short words for a scripted
 * step. The locale, the checker factory and the chosen model are process-wide, so a test that
 * changes one of them affects those that run after it.
 */
#include "settings/function/functionselector.h"

#include "../../common/scriptedprompts.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "pagefixture.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The order here is the order in which rulesState() reports names. Expected lists have to follow
// it, whatever the order of the clicks, because they are compared as joined text.
const QStringList rulesBoxes = {"edmCheck", "interlockCheck", "referenceMonitorCheck", "mutingCheck",
                                "areaSequenceCheck", "masterSlaveCheck", "encoderInputCheck"};

// Encoder input page whose answers the test scripts; records the calls it gets.
class RulesEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    bool hasInputCombination2() const override { return combination2; }
    bool isInputEUsed() const override { return inputE; }
    // Static and pattern areas answer the same list, so a test fills one field and does not depend
    // on which of the two queries the selector uses.
    QList<int> staticAreas() const override { return areas; }
    QList<int> patternAreas() const override { return areas; }
    // Withdrawing the availability also clears the switch, while giving it back leaves the switch
    // off. edmSwitchesInputE() depends on this one-way behaviour.
    void setInputEEnableAvailable(bool available) override
    {
        inputEEditable = available;
        if (!available)
            inputEOn = false;
    }
    void setInputEEnabled(bool enabled) override { inputEOn = enabled; }
    bool isInputEEnabled() const override { return inputEOn; }
    int patternCount() const override { return patterns; }
    int inputCombination3() const override { return combination3; }
    int inputCombination4() const override { return combination4; }
    bool isEncoderInput34Checked() const override { return use34; }
    int patterns = 0;
    int combination3 = 0;
    int combination4 = 0;
    bool use34 = false;
    bool combination2 = false;
    // Answers isInputEUsed() and is independent of inputEOn, the switch that setInputEEnabled()
    // and the availability call work on.
    bool inputE = false;
    bool inputEEditable = true;
    bool inputEOn = false;
    QList<int> areas;
};

// The maker hands its page to the selector, so this pointer is how the fixture gets hold of it.
// Each new page overwrites it, which is why the fixture copies it straight after constructing its
// selector; two fixtures can then exist side by side.
RulesEncoderPage *g_rulesEncoder = nullptr;

AbstractEncoderInputSettingWidget *makeRulesEncoder(QWidget *parent)
{
    g_rulesEncoder = new RulesEncoderPage(parent);
    return g_rulesEncoder;
}

// Builds the block that setFunctionSelectorModel() takes. For {"muting_Encoder"} the inner object
// is {"muting_Encoder": true}; flags that are not listed are left out instead of being written as
// false, and an empty list still gives an empty inner object.
QJsonObject rulesFlags(const QStringList &on)
{
    QJsonObject flags;
    for (const QString &key : on)
        flags.insert(key, true);
    return QJsonObject{{"widget_name", "function_selector"}, {"isCheckInvalidCombinationSetting", flags}};
}

// Device 0 is the master, 1 and 2 are slaves. The enable entry has to be the JSON value true, or
// the selector hides the function and the tests could not click its box.
const QByteArray rulesMasterSlave = R"({"widget_name": "master_slave", "enable": true,
    "current_device": {"widget_type": "combobox", "default_value": 0,
        "values": [{"value": 0, "title": "Master"}, {"value": 1, "title": "Slave 1"}, {"value": 2, "title": "Slave 2"}]},
    "slave_count": {"widget_type": "combobox", "values": [{"value": 1, "title": "1"}, {"value": 2, "title": "2"}]},
    "use_ossd_outputs": {"widget_type": "checkbox", "title": "Own outputs"}, "rv_compatible_mode": true})";

// A selector configured like an RVA of the shipped definitions, with a scripted encoder page.
struct RulesFixture
{
    RulesFixture()
    {
        // The model comes first, because currentEditionBlock() below reads the sensing block of
        // the model and version chosen at that moment.
        PluginsManager::instance()->setModelAndVersion(2, 2);
        FunctionSelector::setEncoderInputMaker(&makeRulesEncoder);
        selector.reset(new FunctionSelector);
        // The maker is needed only while the constructor runs. Resetting it at once keeps the
        // scripted page out of the plain selectors that some tests build beside the fixture.
        FunctionSelector::setEncoderInputMaker(nullptr);
        encoder = g_rulesEncoder;
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector->setMasterSlaveModel(QJsonDocument::fromJson(rulesMasterSlave).object());
        selector->setEncoderInputModel(QJsonObject{{"enable", true}});
    }

    // findChild() returns null for an unknown object name and the callers use the result directly,
    // so the names given here must match those of the widgets.
    QCheckBox *box(const QString &name) const { return selector->findChild<QCheckBox *>(name); }
    QToolButton *button(const QString &name) const { return selector->findChild<QToolButton *>(name); }
    SensingSettingWidget *sensing() const { return selector->findChild<SensingSettingWidget *>(QStringLiteral("sensing")); }
    MasterSlaveSettingWidget *masterSlave() const
    {
        return selector->findChild<MasterSlaveSettingWidget *>(QStringLiteral("masterSlave"));
    }
    QRadioButton *radio(const char *name) const { return sensing()->findChild<QRadioButton *>(QLatin1String(name)); }
    int stack() const { return selector->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(); }
    void click(const QString &name) const
    {
        QCheckBox *target = box(name);
        // The click goes near the left edge, onto the indicator. A checkbox can be wider than its
        // indicator and text, and a click in the middle could then miss the part that reacts. A
        // disabled box ignores the click, which some rows count on.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    }

    // Members are destroyed in reverse order, so the prompts outlive the selector declared after
    // them and also exist before the constructor body creates it.
    ScriptedPrompts prompts;
    std::unique_ptr<FunctionSelector> selector;
    // Not owned: the page lives in the selector's widget tree and goes with it.
    RulesEncoderPage *encoder = nullptr;
};

// Collects names in the order of rulesBoxes: the checked boxes when checked is true, otherwise the
// enabled ones. A box can be in one list and not in the other, so the tests ask for both.
QStringList rulesState(const RulesFixture &f, bool checked)
{
    QStringList names;
    for (const QString &name : rulesBoxes) {
        if (checked ? f.box(name)->isChecked() : f.box(name)->isEnabled())
            names << name;
    }
    return names;
}

} // namespace

class TestFunctionSelectorRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The shipped texts are per language; the tests read them in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The detailed correction text expected in availability() needs the checker that this
        // factory supplies. auxiliaryWarningWithoutChecker() takes the factory out and installs it
        // again.
        UnSupportCheckerFactory::install();
    }

    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::c());
    }

    void availability_data()
    {
        // The flags go into the rules block. dual and fixed are chosen before the clicks, while
        // device and ownOutputs take effect only in rows that click masterSlaveCheck.
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("ownOutputs");
        QTest::addColumn<bool>("combination2");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("options"); // dual, fixed, compatibility, auxiliary outputs enabled: 1/0

        // The shipped sensing block starts with one area: no area sequence.
        QStringList all = rulesBoxes;
        all.removeAll(QStringLiteral("areaSequenceCheck"));
        // Gives the expected enabled list as the remainder of the boxes that are available at the
        // start. The list is captured by value, so no row can change it for the next.
        const auto without = [all](const QStringList &gone) {
            QStringList rest = all;
            for (const QString &name : gone)
                rest.removeAll(name);
            return rest;
        };
        QTest::newRow("nothing") << QStringList() << QStringList() << false << false << 0 << true << false << all
                                 << QStringList() << "1111";
        // The last click meets a muting box that the three functions before it have already
        // disabled, so mutingCheck is missing from the checked list. Master/slave and encoder
        // together also take away the dual choice, and the encoder takes the fixed input mode:
        // 0011.
        QTest::newRow("muting excludes three")
            << QStringList() << QStringList{"interlockCheck", "masterSlaveCheck", "encoderInputCheck", "mutingCheck"}
            << false << false << 0 << true << false << without({"mutingCheck", "areaSequenceCheck"})
            << QStringList{"interlockCheck", "masterSlaveCheck", "encoderInputCheck"} << "0011";
        // The same exclusion seen from the other side: with muting on first, the three other
        // functions can no longer be chosen.
        QTest::newRow("muting first") << QStringList() << QStringList{"mutingCheck"} << false << false << 0 << true
                                      << false << without({"interlockCheck", "masterSlaveCheck", "encoderInputCheck"})
                                      << QStringList{"mutingCheck"} << "1111";
        // With two protections chosen, master/slave and encoder input are not available, but the
        // dual button itself must stay enabled so that the user can go back.
        QTest::newRow("dual excludes master slave and encoder")
            << QStringList() << QStringList() << true << false << 0 << true << false
            << without({"masterSlaveCheck", "encoderInputCheck"}) << QStringList() << "1111";
        QTest::newRow("master slave excludes dual") << QStringList() << QStringList{"masterSlaveCheck"} << false << false
                                                    << 0 << true << false << without({"mutingCheck"})
                                                    << QStringList{"masterSlaveCheck"} << "0111";
        QTest::newRow("encoder excludes dual and fixed")
            << QStringList() << QStringList{"encoderInputCheck"} << false << false << 0 << true << false
            << without({"mutingCheck", "areaSequenceCheck"}) << QStringList{"encoderInputCheck"} << "0011";
        // The third digit is 0 because the fixed input mode excludes the compatible mode as well
        // as the encoder.
        QTest::newRow("fixed excludes encoder and compatibility")
            << QStringList() << QStringList() << false << true << 0 << true << false << without({"encoderInputCheck"})
            << QStringList() << "1101";
        // Device 2 without its own outputs has no use for EDM and interlock, so both boxes are
        // disabled. The next row differs just in ownOutputs and keeps them.
        QTest::newRow("slave without own outputs")
            << QStringList() << QStringList{"masterSlaveCheck"} << false << false << 2 << false << false
            << without({"mutingCheck", "edmCheck", "interlockCheck"}) << QStringList{"masterSlaveCheck"} << "0111";
        QTest::newRow("slave with own outputs") << QStringList() << QStringList{"masterSlaveCheck"} << false << false << 2
                                                << true << false << without({"mutingCheck"})
                                                << QStringList{"masterSlaveCheck"} << "0111";
        // Interlock is clicked first and is really on. Switching on an encoder that reports
        // combination 2 then both disables and unchecks it, so only the encoder is left in the
        // checked list.
        QTest::newRow("encoder combination 2") << QStringList() << QStringList{"interlockCheck", "encoderInputCheck"}
                                               << false << false << 0 << true << true
                                               << without({"mutingCheck", "interlockCheck", "areaSequenceCheck"})
                                               << QStringList{"encoderInputCheck"} << "0011";
        // With this flag a slave without its own outputs also loses the auxiliary outputs, hence
        // the last digit 0, which makes availability() check the correction message too. The key
        // has to keep this spelling, as the selector looks it up by it.
        QTest::newRow("auxiliary outputs flag")
            << QStringList{"slaveOutputDisable_AuxiliaryOutoput"} << QStringList{"masterSlaveCheck"} << false << false
            << 2 << false << false << without({"mutingCheck", "edmCheck", "interlockCheck"})
            << QStringList{"masterSlaveCheck"} << "0110";
        // Despite its name, the flag keeps EDM available: compared with the row for a slave
        // without own outputs and without flags, edmCheck is back in the enabled list.
        QTest::newRow("edm flag") << QStringList{"slaveOutputDisable_EDM"} << QStringList{"masterSlaveCheck"} << false
                                  << false << 2 << false << false << without({"mutingCheck", "interlockCheck"})
                                  << QStringList{"masterSlaveCheck"} << "0111";
        // One of the two interlock flags changes nothing. The row after this one sets both, and
        // only then does interlock stay available to a slave without its own outputs.
        QTest::newRow("one interlock flag") << QStringList{"slaveOutputDisable_Interlock"} << QStringList{"masterSlaveCheck"}
                                            << false << false << 2 << false << false
                                            << without({"mutingCheck", "edmCheck", "interlockCheck"})
                                            << QStringList{"masterSlaveCheck"} << "0111";
        // Interlock is clicked after the device has been set, so its box must be enabled in the
        // slave state for it to appear in the checked list.
        QTest::newRow("both interlock flags")
            << QStringList{"slaveOutputDisable_Interlock", "interlock_MasterSlave_SlaveOutputNotUse"}
            << QStringList{"masterSlaveCheck", "interlockCheck"} << false << false << 2 << false << false
            << without({"mutingCheck", "edmCheck"}) << QStringList{"interlockCheck", "masterSlaveCheck"} << "0111";
        // Each flag lifts one exclusion: interlock stays enabled although the encoder reports
        // combination 2, and muting can be clicked although master/slave and encoder are on. Just
        // the area sequence is left out, for want of a second area.
        QTest::newRow("encoder and slave outputs allow interlock")
            << QStringList{"encoderAndSlaveOutputEnable_Interlock", "muting_MasterSlave", "muting_Encoder"}
            << QStringList{"masterSlaveCheck", "encoderInputCheck", "mutingCheck"} << false << false << 1 << true << true
            << without({"areaSequenceCheck"}) << QStringList{"mutingCheck", "masterSlaveCheck", "encoderInputCheck"}
            << "0011";
    }

    void availability()
    {
        QFETCH(QStringList, flags);
        QFETCH(QStringList, clicks);
        QFETCH(bool, dual);
        QFETCH(bool, fixed);
        QFETCH(int, device);
        QFETCH(bool, ownOutputs);
        QFETCH(bool, combination2);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, checked);
        QFETCH(QString, options);

        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags(flags));
        // Set before the clicks, because the field sends no signal and the selector sees it when
        // the encoder box is switched on.
        f.encoder->combination2 = combination2;
        // A value other than 0 makes it visible whether the rules reset the output; with 0 from
        // the start the check at the end would prove nothing.
        f.sensing()->setAuxOutput1(3);
        // click() acts like the user and emits the button's signals.
        if (dual)
            f.radio("dualProtect_output")->click();
        if (fixed)
            f.radio("InputFixedRadioButton")->click();
        for (const QString &name : clicks) {
            if (name.startsWith(QLatin1String("enc:"))) {
                const QStringList parts = name.mid(4).split(QLatin1Char(','));
                f.encoder->patterns = parts.first().toInt();
                f.encoder->inputE = parts.contains(QStringLiteral("E"));
                f.encoder->use34 = parts.contains(QStringLiteral("34"));
                f.encoder->combination2 = parts.contains(QStringLiteral("X"));
                for (const QString &part : parts) {
                    if (part.startsWith(QLatin1String("c3=")))
                        f.encoder->combination3 = part.mid(3).toInt();
                    if (part.startsWith(QLatin1String("c4=")))
                        f.encoder->combination4 = part.mid(3).toInt();
                }
                continue;
            }
            if (name == QLatin1String("muting2")) {
                f.selector->setEachMutingChecked(Protection1, true);
                f.selector->setEachMutingChecked(Protection2, true);
                continue;
            }
            f.click(name);
            // Device and outputs follow the click, since switching master/slave on brings back the
            // parked values and would overwrite anything set earlier.
            if (name == QLatin1String("masterSlaveCheck")) {
                f.masterSlave()->setCurrentDevice(device);
                f.masterSlave()->setUseOssdOutputs(ownOutputs);
            }
        }
        // The lists are joined so that a failure prints both of them in full and not merely the
        // first entry that differs.
        QCOMPARE(rulesState(f, false).join(QLatin1Char(',')), enabled.join(QLatin1Char(',')));
        QCOMPARE(rulesState(f, true).join(QLatin1Char(',')), checked.join(QLatin1Char(',')));
        // Each boolean becomes the digit 1 or 0, in the order dual, fixed, compatible mode,
        // auxiliary outputs. 0110 thus means that dual and the auxiliary outputs are disabled and
        // the two in the middle enabled.
        const QString actual = QString::number(f.radio("dualProtect_output")->isEnabled())
            + QString::number(f.radio("InputFixedRadioButton")->isEnabled())
            + QString::number(f.masterSlave()->findChild<QCheckBox *>(QStringLiteral("RVCompatibleModeCheckBox"))->isEnabled())
            + QString::number(f.sensing()->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))->isEnabled());
        QCOMPARE(actual, options);
        if (options.endsWith(QLatin1Char('0'))) {
            // Disabling the outputs is not enough: the 3 chosen above has to be reset to 0, or a
            // setting the user can no longer reach would stay in force.
            QCOMPARE(f.sensing()->auxOutput1(), 0);
            QVERIFY(!f.sensing()->findChild<QWidget *>(QStringLiteral("auxOutput2Widget"))->isEnabled());
            QCOMPARE(f.prompts.messages.size(), 2); // the master/slave caution, then the warning
            // No scanner is connected: the correction is the file's or the chosen version's.
            QCOMPARE(f.prompts.messages.last().text,
                     QStringLiteral("The file does not support the current setting.\n  - Auxiliary output function is disabled."));
            QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Warning);
        }
    }

    void masterSlaveOffKeepsSlaveRestrictionsAway()
    {
        // A slave device left from a record with master/slave off restricts nothing.
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        f.masterSlave()->setCurrentDevice(2);
        f.masterSlave()->setUseOssdOutputs(false);
        // Being a slave takes both the checked box and a device other than 0; device 2 alone does
        // not count.
        QVERIFY(!f.selector->isSlave());
        f.click(QStringLiteral("interlockCheck"));
        f.click(QStringLiteral("edmCheck"));
        QVERIFY(f.box(QStringLiteral("interlockCheck"))->isChecked());
        QVERIFY(f.box(QStringLiteral("edmCheck"))->isChecked());
        // The input delay on the Sensing page has to stay editable as well.
        QVERIFY(f.sensing()->findChild<QWidget *>(QStringLiteral("areaInputDelay"))->isEnabled());
    }

    void uncheckingByRulesRunsTheHandler()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        f.click(QStringLiteral("masterSlaveCheck"));
        f.click(QStringLiteral("interlockCheck"));
        // Page 2 belongs to interlock: a click that switches a function on also brings up its
        // page.
        QCOMPARE(f.stack(), 2);
        // Created after the clicks, so it does not count the signal of switching interlock on and
        // the expected single entry comes from the rule.
        QSignalSpy interlock(f.selector.get(), &FunctionSelector::selectorInterlock2Enabled);
        // At this point the device is still the master. The two calls together must switch
        // interlock off exactly once, with one signal carrying false.
        f.masterSlave()->setUseOssdOutputs(false);
        f.masterSlave()->setCurrentDevice(2);
        QVERIFY(!f.box(QStringLiteral("interlockCheck"))->isChecked());
        QCOMPARE(interlock.size(), 1);
        QCOMPARE(interlock.at(0).at(0).toBool(), false);
        // The rules leave the disabled button checked and its page shown.
        QVERIFY(f.button(QStringLiteral("interlockButton"))->isChecked());
        QVERIFY(!f.button(QStringLiteral("interlockButton"))->isEnabled());
        QCOMPARE(f.stack(), 2);
    }

    void areaSequenceFollowsEncoderAreas()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        // The area count reaches the selector by three ways here: the defined areas, the finished
        // edit that sets the sequence page's active count, and the signal for a count still being
        // edited, which updates the checkbox.
        f.selector->setDefinedArea(4);
        f.selector->editFinishedAreaCountNotifi(4);
        QCOMPARE(f.selector->findChild<AbstractAreaSequenceSettingWidget *>(QStringLiteral("areaSequence"))->activeAreaCount(), 4);
        emit f.sensing()->activeAreaCountEditing(4);
        QVERIFY(f.box(QStringLiteral("areaSequenceCheck"))->isEnabled());
        // The 255 entry does not count as a used area. {1, 255, 3} leaves {1, 3}, and two areas
        // are still enough for a sequence.
        f.encoder->areas = {1, 255, 3};
        f.click(QStringLiteral("encoderInputCheck"));
        QCOMPARE(f.selector->encoderUsedAreas(), (QList<int>{1, 3}));
        QVERIFY(f.box(QStringLiteral("areaSequenceCheck"))->isEnabled());
        f.click(QStringLiteral("areaSequenceCheck"));
        // Page 5 is the area sequence.
        QCOMPARE(f.stack(), 5);
        // One area left: the function goes and its handler shows the Sensing page.
        f.encoder->areas = {1};
        // Changing the scripted list tells the selector nothing, so the page's signal is sent by
        // hand to make it apply the rules again.
        emit f.encoder->staticAreaChanged();
        QVERIFY(!f.box(QStringLiteral("areaSequenceCheck"))->isEnabled());
        QVERIFY(!f.box(QStringLiteral("areaSequenceCheck"))->isChecked());
        QCOMPARE(f.stack(), 0);
        // Encoder off: the area count decides again.
        f.click(QStringLiteral("encoderInputCheck"));
        QVERIFY(f.box(QStringLiteral("areaSequenceCheck"))->isEnabled());
        emit f.sensing()->activeAreaCountEditing(1);
        QVERIFY(!f.box(QStringLiteral("areaSequenceCheck"))->isEnabled());

        // Encoder on with a single area: no area sequence, the encoder page is shown.
        RulesFixture g;
        // The second fixture sets the sequence page's count directly and checks the function
        // before the encoder comes on, so one click has to remove a function that is in use.
        g.selector->findChild<AbstractAreaSequenceSettingWidget *>(QStringLiteral("areaSequence"))->setActiveAreaCount(4);
        emit g.sensing()->activeAreaCountEditing(4);
        g.click(QStringLiteral("areaSequenceCheck"));
        g.encoder->areas = {2};
        g.click(QStringLiteral("encoderInputCheck"));
        QVERIFY(!g.box(QStringLiteral("areaSequenceCheck"))->isChecked());
        QVERIFY(!g.box(QStringLiteral("areaSequenceCheck"))->isEnabled());
        // Dropping the area sequence leads to the Sensing page in the first part of this test.
        // Here the page of the function just clicked, 7, has to win.
        QCOMPARE(g.stack(), 7);
    }

    void edmSwitchesInputE()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        // Starts with the switch on, so that its clearing by EDM can be seen.
        f.encoder->inputEOn = true;
        f.click(QStringLiteral("edmCheck"));
        QVERIFY(!f.encoder->inputEEditable);
        QVERIFY(!f.encoder->inputEOn);
        // Switching EDM off makes input E available again but does not turn it on; the user has to
        // choose it anew. The page returns to Sensing, index 0.
        f.click(QStringLiteral("edmCheck"));
        QVERIFY(f.encoder->inputEEditable);
        QVERIFY(!f.encoder->inputEOn);
        QCOMPARE(f.stack(), 0);
    }

    void cautions()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        const QString reference = FunctionSelector::referenceMonitorCautionText();
        QVERIFY(reference.endsWith(QStringLiteral("\nRefer to user's manual for detail.")));
        // On, off and on again. The caution belongs to switching on, so three clicks give two
        // messages, and switching off is silent.
        f.click(QStringLiteral("referenceMonitorCheck"));
        f.click(QStringLiteral("referenceMonitorCheck"));
        f.click(QStringLiteral("referenceMonitorCheck"));
        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages.at(1).text, reference);
        QCOMPARE(f.prompts.messages.at(1).icon, QMessageBox::Information);

        ScriptedPrompts quietPrompts;
        FunctionSelector quiet;
        QSignalSpy reference2(&quiet, &FunctionSelector::selectorRefMoniEnabled);
        // The setter is the path for loaded configurations: it shows no caution and leaves the
        // modified flag alone, yet it still emits the signal and updates the button, so that
        // dependent parts follow.
        quiet.setReferenceMonitorChecked(true);
        QVERIFY(quietPrompts.messages.isEmpty());
        QVERIFY(!quiet.isModified());
        QCOMPARE(reference2.size(), 1);
        QVERIFY(quiet.findChild<QToolButton *>(QStringLiteral("referenceButton"))->isChecked());
        quiet.setMasterSlaveChecked(true);
        QVERIFY(quietPrompts.messages.isEmpty());
        QVERIFY(quiet.findChild<QCheckBox *>(QStringLiteral("masterSlaveCheck"))->isChecked());

        RulesFixture master;
        // Interlock is off here, so switching master/slave on brings the caution. It is only a
        // reminder: the box stays checked.
        master.click(QStringLiteral("masterSlaveCheck"));
        QCOMPARE(master.prompts.messages.size(), 1);
        QCOMPARE(master.prompts.messages.at(0).text,
                 QStringLiteral("It is necessary to use the Interlock function with Master slave function.\n"
                                "Refer to user's manual for detail."));
        QVERIFY(master.box(QStringLiteral("masterSlaveCheck"))->isChecked());
        // Repeats the step with interlock on. The message count stays at 1, which shows that the
        // caution depends on interlock being off.
        master.click(QStringLiteral("masterSlaveCheck"));
        master.click(QStringLiteral("interlockCheck"));
        master.click(QStringLiteral("masterSlaveCheck"));
        QCOMPARE(master.prompts.messages.size(), 1);
    }

    void auxiliaryWarningWithoutChecker()
    {
        RulesFixture f;
        // This follows the fixture, whose constructor selects a model itself. Model 2, version 2
        // is already chosen, so the test goes by way of another model to have it selected anew
        // without a factory; the check after it confirms that no checker is left.
        UnSupportSettingManager::setCheckerFactory(nullptr);
        PluginsManager::instance()->setModelAndVersion(0, 3);
        PluginsManager::instance()->setModelAndVersion(2, 2);
        QVERIFY(!PluginsManager::instance()->unsupportSettingChecker());
        f.selector->setFunctionSelectorModel(rulesFlags({"slaveOutputDisable_AuxiliaryOutoput"}));
        // With a scanner connected the box names it.
        f.selector->setScannerConnectedQuery([] { return true; });
        // The output needs a value to correct, otherwise no warning would be due.
        f.sensing()->setAuxOutput1(3);
        // The setter is used instead of a click because a click would add the master/slave caution
        // and the expected list holds a single text.
        f.selector->setMasterSlaveChecked(true);
        f.masterSlave()->setCurrentDevice(1);
        f.masterSlave()->setUseOssdOutputs(false);
        // Installed again before the comparison, so that a failure there does not leave the tests
        // that follow without the factory.
        UnSupportCheckerFactory::install();
        const QStringList texts = f.prompts.messageTexts();
        // Without a checker the message has just its first sentence, not the extra line about the
        // auxiliary output function that availability() expects.
        QCOMPARE(texts, QStringList{QStringLiteral("The connected sensor does not support the current setting.")});
    }

    void loadedOwnOutputsComeBackWithMasterSlave()
    {
        // A configuration copied in with master/slave off still brings its own-outputs choice
        // back when master/slave is switched on, not the one parked from the configuration before.
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        // The first configuration leaves device 2 and no own outputs behind, values that differ
        // from those of the second one.
        f.selector->setMasterSlaveChecked(true);
        f.selector->setCurrentDevice(2);
        f.selector->setOwnOutputsUsed(false);
        QVERIFY(!f.selector->isOwnOutputsUsed());

        // Switching off parks device 2 and the outputs choice. The two setters that follow are
        // called while the function is off and have to replace the parked values, not just the
        // ones shown.
        f.selector->setMasterSlaveChecked(false);
        f.selector->setCurrentDevice(1);
        f.selector->setOwnOutputsUsed(true);

        f.click(QStringLiteral("masterSlaveCheck"));
        QVERIFY(f.box(QStringLiteral("masterSlaveCheck"))->isChecked());
        // Had the older parked values come back, this would be device 2 with own outputs off.
        QCOMPARE(f.selector->currentDevice(), 1);
        QVERIFY(f.selector->isOwnOutputsUsed());
    }

    void parkAndRestore()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        f.selector->setMasterSlaveChecked(true);
        // All three values differ from what the page shows with the function off, so both the
        // reset and the return can be seen.
        f.masterSlave()->setCurrentDevice(2);
        f.masterSlave()->setUseOssdOutputs(false);
        f.masterSlave()->setRVCompatibleModeChecked(true);
        // Switching off does two things: it remembers the page's values and puts the page back to
        // device 0, own outputs on and compatible mode off. No slave rule can then act on
        // leftovers.
        f.selector->setMasterSlaveChecked(false);
        QCOMPARE(f.masterSlave()->currentDevice(), 0);
        QVERIFY(f.masterSlave()->useOssdOutputs());
        QVERIFY(!f.masterSlave()->isRVCompatibleModeChecked());
        QVERIFY(!f.selector->isSlave());
        // No setter was called in between, so the remembered values return unchanged.
        f.selector->setMasterSlaveChecked(true);
        QCOMPARE(f.masterSlave()->currentDevice(), 2);
        QVERIFY(!f.masterSlave()->useOssdOutputs());
        QVERIFY(f.masterSlave()->isRVCompatibleModeChecked());
        QVERIFY(f.selector->isSlave());
    }

    void loadedCompatibleModeComesBackWithMasterSlave()
    {
        // Configurations are copied in the way the edition hub does it. Switching master/slave
        // on afterwards brings back the compatible mode of the configuration now shown, not the
        // one of a configuration shown before it.
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        auto *compatible = f.masterSlave()->findChild<QCheckBox *>(QStringLiteral("RVCompatibleModeCheckBox"));
        QVERIFY(compatible);

        // Master/slave comes first, as the setters after it act on a different state depending on
        // whether the function is on. The same order is used for both configurations.
        f.selector->setMasterSlaveChecked(true);
        f.selector->setSlaveCount(1);
        f.selector->setCurrentDevice(1);
        f.selector->setOwnOutputsUsed(true);
        f.selector->setRVCompatibleModeChecked(true);
        QVERIFY(compatible->isChecked());

        // In the second configuration the function is off and the compatible mode is explicitly
        // off. The call with false has to clear the mode parked one line before, even though the
        // checkbox already shows unchecked.
        f.selector->setMasterSlaveChecked(false);
        f.selector->setSlaveCount(1);
        f.selector->setCurrentDevice(0);
        f.selector->setOwnOutputsUsed(true);
        f.selector->setRVCompatibleModeChecked(false);
        QVERIFY(!compatible->isChecked());

        f.click(QStringLiteral("masterSlaveCheck"));
        QVERIFY(f.box(QStringLiteral("masterSlaveCheck"))->isChecked());
        QCOMPARE(f.selector->currentDevice(), 0);
        // The box must be enabled here. If it were disabled, its unchecked state could be the work
        // of an excluding rule and say nothing about the parked value.
        QVERIFY(compatible->isEnabled());
        QVERIFY(!compatible->isChecked());
        QVERIFY(!f.selector->isRVCompatibleModeChecked());
    }

    void restoredCompatibleModeGivesWayToLaterChoices_data()
    {
        // True takes the branch with the fixed input mode, false the one with the encoder.
        QTest::addColumn<bool>("fixedInput");
        QTest::newRow("fixed input mode chosen meanwhile") << true;
        QTest::newRow("encoder 3/4 inputs used meanwhile") << false;
    }

    void restoredCompatibleModeGivesWayToLaterChoices()
    {
        // The compatible mode parked with master/slave off does not come back next to a choice
        // that excludes it and that the user made while master/slave was off.
        QFETCH(bool, fixedInput);
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        auto *compatible = f.masterSlave()->findChild<QCheckBox *>(QStringLiteral("RVCompatibleModeCheckBox"));
        QVERIFY(compatible);
        // This test uses real clicks throughout, so the mode is parked by the user's path and not
        // by the setters of a loaded configuration.
        f.click(QStringLiteral("masterSlaveCheck"));
        QTest::mouseClick(compatible, Qt::LeftButton, {}, QPoint(4, compatible->height() / 2));
        QVERIFY(compatible->isChecked());
        // The exclusion works in both directions: while the compatible mode is on, the fixed input
        // mode cannot be chosen. Switching master/slave off has to lift this, or the branch below
        // could not click it.
        QVERIFY(!f.radio("InputFixedRadioButton")->isEnabled());
        f.click(QStringLiteral("masterSlaveCheck"));
        QVERIFY(!compatible->isChecked());

        if (fixedInput) {
            QRadioButton *fixed = f.radio("InputFixedRadioButton");
            QVERIFY(fixed->isEnabled());
            QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(4, fixed->height() / 2));
            QCOMPARE(f.sensing()->inputModeType(), 1);
        } else {
            // The 3/4 group has to be on before the encoder is checked. An encoder without it
            // leaves the compatible mode available, as the encoder row of availability_data()
            // shows.
            f.encoder->use34 = true;
            f.click(QStringLiteral("encoderInputCheck"));
            QVERIFY(f.box(QStringLiteral("encoderInputCheck"))->isChecked());
        }
        // Holds after either branch: the later choice has already ruled the mode out while
        // master/slave is still off.
        QVERIFY(!compatible->isEnabled());

        // Restoring has to look at the present rules. The parked value was true, but the box must
        // stay both unchecked and disabled.
        f.click(QStringLiteral("masterSlaveCheck"));
        QVERIFY(f.box(QStringLiteral("masterSlaveCheck"))->isChecked());
        QVERIFY(!compatible->isChecked());
        QVERIFY(!compatible->isEnabled());
        QVERIFY(!f.selector->isRVCompatibleModeChecked());
        // The user's later choice has to survive as well; restoring must not remove it to make
        // room for the mode.
        if (fixedInput)
            QCOMPARE(f.selector->areaSwitchingInputModeType(), 1);
        else
            QVERIFY(f.box(QStringLiteral("encoderInputCheck"))->isChecked());
    }

    void quietCalls()
    {
        RulesFixture f;
        // Replaces the configured selector by one that has been given no definition blocks. The
        // scripted page belonged to the old one, so f.encoder must not be used from here on, while
        // helpers such as sensing() look the widgets up anew.
        f.selector.reset(new FunctionSelector);
        QVERIFY(!f.selector->isModified());
        QSignalSpy compatible(f.selector.get(), &FunctionSelector::selectorRVCompatibleModeChanged);
        QSignalSpy mode(f.selector.get(), &FunctionSelector::selectorAreaSwitchingInputModeChanged);
        // The slots are called by name through the meta-object. invokeMethod() returns false when
        // the name or an argument type does not match, so a renamed slot fails here instead of
        // being passed over.
        QVERIFY(QMetaObject::invokeMethod(f.selector.get(), "changeRVCompatibleMode", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(f.selector.get(), "areaSwitchingInputModeTypeChanged",
                                          Q_ARG(SensingSetting::InputModeType, SensingSetting::FixedInputMode)));
        // Both calls pass their signal on once and still do not count as a change by the user.
        QCOMPARE(compatible.size(), 1);
        QCOMPARE(mode.size(), 1);
        QVERIFY(!f.selector->isModified());
        auto *interlock = f.selector->findChild<InterlockSettingWidget *>(QStringLiteral("interlock"));
        auto *muting = f.selector->findChild<MutingSettingWidget *>(QStringLiteral("muting"));
        const bool before = interlock->isHWInputChecked(Protection1);
        // The single entry is the opposite of the present state, so an unchanged protection 1
        // shows that a list of one is not applied. The empty list for muting has to be harmless
        // too.
        f.selector->setInterlockHWChecked({!before});
        f.selector->setMutingHWChecked({});
        QCOMPARE(interlock->isHWInputChecked(Protection1), before);
        QVERIFY(!muting->isHWInputChecked(Protection1));
        QSignalSpy aux(f.sensing(), &SensingSettingWidget::auxOutput1Changed);
        // Created from a plain number, this protection has no auxiliary output to update: no
        // signal may follow and the modified flag stays down.
        f.selector->updateAuxiliaryOutput(ProtectionType(2));
        QCOMPARE(aux.size(), 0);
        QVERIFY(!f.selector->isModified());
    }

    void configuration_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("muting_Inerlock");
        // Only a JSON true inside an object counts. An array around the flags, the number 1 and
        // the text "true" are all read as false, with no conversion.
        QTest::newRow("object") << QByteArray(R"({"isCheckInvalidCombinationSetting": {"muting_Inerlock": true}})") << true;
        QTest::newRow("array") << QByteArray(R"({"isCheckInvalidCombinationSetting": [{"muting_Inerlock": true}]})") << false;
        QTest::newRow("number") << QByteArray(R"({"isCheckInvalidCombinationSetting": {"muting_Inerlock": 1}})") << false;
        QTest::newRow("text") << QByteArray(R"({"isCheckInvalidCombinationSetting": {"muting_Inerlock": "true"}})") << false;
        // The selector knows the key as muting_Inerlock, so the usual spelling is an unknown key
        // and has no effect.
        QTest::newRow("misspelt") << QByteArray(R"({"isCheckInvalidCombinationSetting": {"muting_Interlock": true}})") << false;
        QTest::newRow("absent") << QByteArray("{}") << false;
    }

    void configuration()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, muting_Inerlock);
        RulesFixture f;
        // Sets another flag beforehand. The second block does not mention it and it must be gone
        // afterwards: a new block replaces the flags as a whole and does not merge with the old
        // ones.
        f.selector->setFunctionSelectorModel(rulesFlags({"muting_Encoder"}));
        QSignalSpy pins(f.selector.get(), &FunctionSelector::pinAssignChanged);
        f.selector->setFunctionSelectorModel(QJsonDocument::fromJson(block).object());
        // Applying one block announces the pins twice. The spy was created after the first block,
        // so both signals belong to the second.
        QCOMPARE(pins.size(), 2);
        QCOMPARE(f.selector->combinationFlags().muting_Inerlock, muting_Inerlock);
        QVERIFY(!f.selector->combinationFlags().muting_Encoder);
        // Checks the effect as well as the stored flag: with interlock on, muting remains
        // available only if the flag was read as true.
        f.click(QStringLiteral("interlockCheck"));
        QCOMPARE(f.box(QStringLiteral("mutingCheck"))->isEnabled(), muting_Inerlock);
    }

    void hiddenFunctionsAreSwitchedOff_data()
    {
        QTest::addColumn<QJsonValue>("enable");
        QTest::addColumn<bool>("shown");
        // Undefined stands for a block without the key. The test leaves the key out in that case,
        // and the function counts as not offered, just as with 1 or false.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("one") << QJsonValue(1) << false;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("true") << QJsonValue(true) << true;
    }

    void hiddenFunctionsAreSwitchedOff()
    {
        QFETCH(QJsonValue, enable);
        QFETCH(bool, shown);
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        // Both functions are on before the new blocks arrive, so the test can see them being
        // switched off and not merely hidden.
        f.selector->setMasterSlaveChecked(true);
        f.click(QStringLiteral("encoderInputCheck"));
        f.selector->setSensingButtonChecked(true);
        QJsonObject block = QJsonDocument::fromJson(rulesMasterSlave).object();
        // Taken out first, because the shared text carries enable as true and the absent case
        // would otherwise keep it.
        block.remove(QStringLiteral("enable"));
        QJsonObject encoder;
        if (!enable.isUndefined()) {
            block.insert(QStringLiteral("enable"), enable);
            encoder.insert(QStringLiteral("enable"), enable);
        }
        f.selector->setMasterSlaveModel(block);
        f.selector->setEncoderInputModel(encoder);
        // isHidden() is asked because the selector is never shown in this test; isVisible() would
        // be false for every widget, in the shown case too.
        QCOMPARE(f.box(QStringLiteral("masterSlaveCheck"))->isHidden(), !shown);
        QCOMPARE(f.button(QStringLiteral("encoderInputButton"))->isHidden(), !shown);
        QCOMPARE(f.box(QStringLiteral("masterSlaveCheck"))->isChecked(), shown);
        QCOMPARE(f.box(QStringLiteral("encoderInputCheck"))->isChecked(), shown);
        // The Sensing page was chosen before the blocks came in and has to remain, whether the
        // functions stay or go.
        QCOMPARE(f.stack(), 0);
    }

    void sensingModelPassesEnabledStates()
    {
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        f.click(QStringLiteral("interlockCheck"));
        // Loading the block again must not fall back to the list for interlock off; the present
        // state of the box has to be passed on to the page.
        f.selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        // Interlock on: auxiliary output 1 offers the interlock list (model id 1).
        FunctionSelector *selector = f.selector.get();
        // Looks up the combo box on each call and keeps no pointer to it, so the lambda does not
        // depend on the same box surviving a new model.
        const auto items = [selector] {
            QStringList texts;
            QComboBox *combo = selector->findChild<SensingSettingWidget *>(QStringLiteral("sensing"))
                                   ->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))
                                   ->findChild<QComboBox *>();
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        const QStringList withInterlock = items();
        f.click(QStringLiteral("interlockCheck"));
        f.selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        const QStringList without = items();
        // The actual entries come from the definitions and are not fixed here; it is enough that
        // the two states offer different lists.
        QVERIFY(withInterlock != without);
    }

    void pinTable_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("areas");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("ownOutputs");
        QTest::addColumn<int>("aux1");
        QTest::addColumn<QString>("texts"); // pins 3 to 20
        const QString nc = QStringLiteral("NC");
        // Turns a map from pin number to text into the 18 texts for pins 3 to 20, with NC wherever
        // the map has no entry. For base this gives OSSD1, OSSD2, WARNING1, WARNING2 and then 14
        // times NC.
        const auto line = [nc](QMap<int, QString> pins) {
            QStringList texts;
            for (int p = 3; p <= 20; ++p)
                texts << pins.value(p, nc);
            return texts.join(QLatin1Char(','));
        };
        const QMap<int, QString> base = {{3, "OSSD1"}, {4, "OSSD2"}, {5, "WARNING1"}, {6, "WARNING2"}};
        QMap<int, QString> pair17 = base;
        const char *inputs[] = {"A", "B", "C", "D", "E"};
        // An input and its inverse are five pins apart: A takes pins 7 and 12, and E, with i = 4,
        // takes 11 and 16.
        for (int i = 0; i < 5; ++i) {
            pair17.insert(7 + i, QStringLiteral("IN_%1").arg(QLatin1String(inputs[i])));
            pair17.insert(12 + i, QStringLiteral("IN_%1(Inv)").arg(QLatin1String(inputs[i])));
        }
        QMap<int, QString> pair16 = pair17;
        // Four two-state inputs give 16 combinations, so 16 areas need no input E. The 17th area
        // is the one that brings it in.
        pair16.remove(11);
        pair16.remove(16);
        QMap<int, QString> fixed7 = pair16;
        // Takes input D away as well, so that 7 areas in the fixed mode use A, B and C.
        for (int p : {10, 15})
            fixed7.remove(p);
        QMap<int, QString> dual = base;
        // insert() replaces an existing entry, so the second output pair takes over the two
        // warning pins of base.
        dual.insert(5, "OSSD3");
        dual.insert(6, "OSSD4");
        QMap<int, QString> edm = base;
        edm.insert(11, "EDM1");
        QMap<int, QString> interlock = base;
        interlock.insert(17, "RESET1");
        interlock.insert(19, "Reset Request1");
        QMap<int, QString> muting = base;
        muting.insert(17, "RESET1");
        muting.insert(19, "Muting Output1");
        muting.insert(10, "MUTING1");
        muting.insert(15, "MUTING2");
        muting.insert(9, "OVERRIDE1");
        QMap<int, QString> muting2 = muting;
        // Adds the wires of the second protection. The outputs OSSD3 and OSSD4 take the warning
        // pins, which is why the row using this map also sets dual.
        muting2.insert(5, "OSSD3");
        muting2.insert(6, "OSSD4");
        muting2.insert(18, "RESET2");
        muting2.insert(8, "MUTING3");
        muting2.insert(13, "MUTING4");
        muting2.insert(14, "OVERRIDE2");
        muting2.insert(20, "Muting Output2");
        // Fixed input mode with muting: C and D carry the muting signals, so 7 areas take A, B and E.
        QMap<int, QString> fixedMuting7 = muting;
        fixedMuting7.insert(7, "IN_A");
        fixedMuting7.insert(12, "IN_A(Inv)");
        fixedMuting7.insert(8, "IN_B");
        fixedMuting7.insert(13, "IN_B(Inv)");
        fixedMuting7.insert(11, "IN_E");
        fixedMuting7.insert(16, "IN_E(Inv)");
        QMap<int, QString> aux = base;
        aux.insert(19, "Window contamination warning");
        QTest::newRow("one area") << QStringList() << 1 << false << false << 0 << true << 0 << line(base);
        QTest::newRow("pair 17") << QStringList() << 17 << false << false << 0 << true << 0 << line(pair17);
        QTest::newRow("pair 16") << QStringList() << 16 << false << false << 0 << true << 0 << line(pair16);
        QTest::newRow("fixed 7") << QStringList() << 7 << true << false << 0 << true << 0 << line(fixed7);
        QTest::newRow("dual") << QStringList() << 1 << false << true << 0 << true << 0 << line(dual);
        QTest::newRow("edm") << QStringList{"edmCheck"} << 1 << false << false << 0 << true << 0 << line(edm);
        QTest::newRow("interlock") << QStringList{"interlockCheck"} << 1 << false << false << 0 << true << 0 << line(interlock);
        QTest::newRow("muting 1") << QStringList{"mutingCheck"} << 1 << false << false << 0 << true << 0 << line(muting);
        QTest::newRow("fixed 7 with muting") << QStringList{"mutingCheck"} << 7 << true << false << 0 << true << 0
                                             << line(fixedMuting7);
        QTest::newRow("muting 2") << QStringList{"mutingCheck", "muting2"} << 1 << false << true << 0 << true << 0 << line(muting2);
        // The 17 areas would bring in ten input wires, as in the pair 17 row, but a slave shows
        // none of them and has just its outputs.
        QTest::newRow("slave") << QStringList{"masterSlaveCheck"} << 17 << false << false << 1 << true << 0 << line(base);
        QMap<int, QString> slaveEdm = base;
        slaveEdm.insert(11, "EDM1");
        QTest::newRow("slave with edm") << QStringList{"masterSlaveCheck", "edmCheck"} << 1 << false << false << 1 << true << 0
                                       << line(slaveEdm);
        // Without its own outputs the slave loses the OSSD and warning pins as well, so the
        // expected line is built from an empty map and reads NC throughout.
        QTest::newRow("slave without outputs") << QStringList{"masterSlaveCheck"} << 17 << false << false << 1 << false << 0
                                               << line({});
        QTest::newRow("auxiliary output 1") << QStringList() << 1 << false << false << 0 << true << 3 << line(aux);
        QMap<int, QString> auxError = base;
        // Pin 19 names the chosen auxiliary output: value 1 gives this text, value 3 the one in
        // the row before. Interlock and muting put their own signals on the same pin.
        auxError.insert(19, "Error output");
        QTest::newRow("auxiliary output 1 error") << QStringList() << 1 << false << false << 0 << true << 1 << line(auxError);

        // The encoder function: "enc:" scripts the page (pattern count, input E in use, input
        // combinations of encoders 3 and 4, the 3,4 group, a combination of 2) before the box is
        // clicked.
        QMap<int, QString> encoder = base;
        // Two patterns need one input, A. The encoder wires sit on pins 9, 14, 10 and 15, which
        // carry inputs C and D in the table without an encoder.
        encoder.insert(7, "IN_A");
        encoder.insert(12, "IN_A(Inv)");
        encoder.insert(9, "ENC1_A");
        encoder.insert(14, "ENC2_A");
        encoder.insert(10, "ENC1_B");
        encoder.insert(15, "ENC2_B");
        QMap<int, QString> encoder5 = encoder;
        // More than four patterns need three inputs. C and D are taken by the encoders, so A and B
        // are joined by E; three inputs give eight combinations, which is why the rows with 5 and
        // 8 patterns expect the same line.
        encoder5.insert(8, "IN_B");
        encoder5.insert(13, "IN_B(Inv)");
        encoder5.insert(11, "IN_E");
        encoder5.insert(16, "IN_E(Inv)");
        QMap<int, QString> encoderEdm = encoder;
        // EDM1 uses pin 11, the pin of input E, so this line is possible only with a page that
        // does not use E.
        encoderEdm.insert(11, "EDM1");
        QMap<int, QString> combination1 = encoder;
        // The combination number selects the pins: 0 means 8 and 13, 1 means 11 and 16, 2 means 17
        // and 18. Here c3=1 puts encoder 3 on 11 and 16, and c4=0 puts encoder 4 on 8 and 13.
        combination1.insert(8, "ENC4_A");
        combination1.insert(13, "ENC4_B");
        combination1.insert(11, "ENC3_A");
        combination1.insert(16, "ENC3_B");
        QMap<int, QString> combination2 = encoder;
        combination2.insert(8, "ENC3_A");
        combination2.insert(13, "ENC3_B");
        // Combination 2 uses pins 17 and 18, and pin 17 is also the RESET1 pin of interlock and
        // muting. The rows with a combination of 2 carry X as well, since the scripted page does
        // not work this answer out from c3 and c4.
        combination2.insert(17, "ENC4_A");
        combination2.insert(18, "ENC4_B");
        QMap<int, QString> combination2For3 = encoder;
        combination2For3.insert(17, "ENC3_A");
        combination2For3.insert(18, "ENC3_B");
        combination2For3.insert(8, "ENC4_A");
        combination2For3.insert(13, "ENC4_B");
        QMap<int, QString> combination0 = encoder;
        // With c4=3 encoder 4 gets no pins at all, so only encoder 3 is added.
        combination0.insert(8, "ENC3_A");
        combination0.insert(13, "ENC3_B");
        QMap<int, QString> inputEAsSlave = base;
        QTest::newRow("encoder 2 patterns") << QStringList{"enc:2", "encoderInputCheck"} << 1 << false << false << 0 << true << 0 << line(encoder);
        QTest::newRow("encoder 5 patterns") << QStringList{"enc:5,E", "encoderInputCheck"} << 1 << false << false << 0 << true << 0 << line(encoder5);
        QTest::newRow("encoder 8 patterns") << QStringList{"enc:8,E", "encoderInputCheck"} << 1 << false << false << 0 << true << 0 << line(encoder5);
        QTest::newRow("encoder and edm, no input E") << QStringList{"enc:2", "encoderInputCheck", "edmCheck"} << 1 << false << false << 0 << true << 0
                                                     << line(encoderEdm);
        QTest::newRow("encoder 3 on combination 1") << QStringList{"enc:2,E,34,c3=1,c4=0", "encoderInputCheck"} << 1 << false << false << 0 << true << 0
                                                    << line(combination1);
        QTest::newRow("encoder 4 on combination 2") << QStringList{"enc:2,34,c3=0,c4=2,X", "encoderInputCheck"} << 1 << false << false << 0 << true << 0
                                                    << line(combination2);
        QTest::newRow("encoder 3 on combination 2") << QStringList{"enc:2,34,c3=2,c4=0,X", "encoderInputCheck"} << 1 << false << false << 0 << true << 0
                                                    << line(combination2For3);
        QTest::newRow("encoder 3 on combination 0, encoder 4 on 3") << QStringList{"enc:2,34,c3=0,c4=3", "encoderInputCheck"} << 1 << false << false << 0 << true << 0
                                                    << line(combination0);
        // A slave's pattern and encoder inputs are the master's; its own wires stay free.
        QTest::newRow("encoder combination 2 as slave") << QStringList{"enc:2,34,c3=0,c4=2,X", "encoderInputCheck", "masterSlaveCheck"} << 1 << false << false << 1 << true << 0
                                                        << line(base);
        QTest::newRow("encoder input E as slave") << QStringList{"enc:5,E,34,c3=1,c4=1", "encoderInputCheck", "masterSlaveCheck"} << 1 << false << false << 1 << true << 0
                                                  << line(inputEAsSlave);
    }

    void pinTable()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, areas);
        QFETCH(bool, fixed);
        QFETCH(bool, dual);
        QFETCH(int, device);
        QFETCH(bool, ownOutputs);
        QFETCH(int, aux1);
        QFETCH(QString, texts);
        RulesFixture f;
        // These flags leave EDM and interlock available to a slave without its own outputs, so its
        // row tests the pins and not the disabling of the functions.
        f.selector->setFunctionSelectorModel(rulesFlags({"slaveOutputDisable_EDM", "slaveOutputDisable_Interlock",
                                                          "interlock_MasterSlave_SlaveOutputNotUse"}));
        f.selector->setMutingModel(currentEditionBlock(QStringLiteral("muting")));
        f.selector->setInterlockModel(currentEditionBlock(QStringLiteral("interlock")));
        // The area count is checked at once, because a count that the page did not accept would
        // show up later only as puzzling pin texts.
        f.sensing()->setDefinedArea(areas);
        QCOMPARE(f.sensing()->definedAreaCount(), areas);
        // The modes come before the clicks, since functions switched on later can disable these
        // buttons, and a disabled button ignores click().
        if (fixed)
            f.radio("InputFixedRadioButton")->click();
        if (dual)
            f.radio("dualProtect_output")->click();
        f.sensing()->setAuxOutput1(aux1);
        for (const QString &name : clicks) {
            if (name.startsWith(QLatin1String("enc:"))) {
                // Drops "enc:" and splits the rest. "enc:2,34,c3=0,c4=2,X" gives 2 patterns, the
                // 3/4 group on, combination3 = 0, combination4 = 2 and combination2 true, while
                // inputE is false for lack of an E. The pattern count has to come first; the other
                // parts may stand in any order and are compared as a whole.
                const QStringList parts = name.mid(4).split(QLatin1Char(','));
                f.encoder->patterns = parts.first().toInt();
                f.encoder->inputE = parts.contains(QStringLiteral("E"));
                f.encoder->use34 = parts.contains(QStringLiteral("34"));
                f.encoder->combination2 = parts.contains(QStringLiteral("X"));
                for (const QString &part : parts) {
                    if (part.startsWith(QLatin1String("c3=")))
                        f.encoder->combination3 = part.mid(3).toInt();
                    if (part.startsWith(QLatin1String("c4=")))
                        f.encoder->combination4 = part.mid(3).toInt();
                }
                continue;
            }
            // Switches muting on for both protections through the setter, as the box alone gives
            // the pins of the first.
            if (name == QLatin1String("muting2")) {
                f.selector->setEachMutingChecked(Protection1, true);
                f.selector->setEachMutingChecked(Protection2, true);
                continue;
            }
            f.click(name);
            if (name == QLatin1String("masterSlaveCheck")) {
                f.masterSlave()->setCurrentDevice(device);
                f.masterSlave()->setUseOssdOutputs(ownOutputs);
            }
        }
        // Asks for a rebuild by hand, because the scripted page's fields can change without any
        // signal reaching the table.
        emit f.selector->pinAssignChanged();
        auto *table = f.selector->findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
        QStringList actual;
        // Row 0 is pin 3 and row 17 is pin 20. Column 1 holds the text; column 0 holds a widget,
        // not an item text.
        for (int row = 0; row < 18; ++row) {
            actual << table->item(row, 1)->text();
            // Enabled and nothing else: the cells can be neither edited nor selected.
            QCOMPARE(table->item(row, 1)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
            QVERIFY(table->cellWidget(row, 0));
        }
        QCOMPARE(actual.join(QLatin1Char(',')), texts);
    }

    // The wire table as the user leaves it, without any rebuild asked for by the test: the same
    // end state reached by any order of the clicks shows the same pins.
    void edmPinsFollowEveryClickOrder_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("texts"); // pins 3 to 20
        // Same format as in pinTable_data(): 18 texts, with NC for pins that have no entry.
        const auto line = [](const QMap<int, QString> &pins) {
            QStringList texts;
            for (int p = 3; p <= 20; ++p)
                texts << pins.value(p, QStringLiteral("NC"));
            return texts.join(QLatin1Char(','));
        };
        const QMap<int, QString> dual = {{3, "OSSD1"}, {4, "OSSD2"}, {5, "OSSD3"}, {6, "OSSD4"}};
        QMap<int, QString> both = dual;
        // Each protection has its own EDM pin, 11 for the first and 16 for the second, so the maps
        // below can drop one without moving the other.
        both.insert(11, "EDM1");
        both.insert(16, "EDM2");
        QMap<int, QString> first = dual;
        first.insert(11, "EDM1");
        QMap<int, QString> second = dual;
        second.insert(16, "EDM2");
        const QMap<int, QString> single = {{3, "OSSD1"}, {4, "OSSD2"}, {5, "WARNING1"}, {6, "WARNING2"}, {11, "EDM1"}};
        // "dual" and "single" click the operation modes, "edm" the function's box, "g1" and
        // "g2" switch a protection's EDM group with the space key.
        QTest::newRow("dual, then EDM") << QStringList{"dual", "edm"} << line(both);
        QTest::newRow("EDM, then dual") << QStringList{"edm", "dual"} << line(both);
        // Clicking EDM off and on again has to bring back both pins, not just that of the first
        // protection.
        QTest::newRow("dual, EDM off and on") << QStringList{"dual", "edm", "edm", "edm"} << line(both);
        QTest::newRow("EDM, dual, EDM off and on") << QStringList{"edm", "dual", "edm", "edm"} << line(both);
        QTest::newRow("dual, EDM, protection 2 off and on") << QStringList{"dual", "edm", "g2", "g2"} << line(both);
        QTest::newRow("dual, EDM, protection 2 off") << QStringList{"dual", "edm", "g2"} << line(first);
        QTest::newRow("EDM, dual, protection 2 off") << QStringList{"edm", "dual", "g2"} << line(first);
        // With the first group off, EDM2 stays on pin 16 and does not move up to pin 11.
        QTest::newRow("dual, EDM, protection 1 off") << QStringList{"dual", "edm", "g1"} << line(second);
        QTest::newRow("EDM, dual, protection 1 off") << QStringList{"edm", "dual", "g1"} << line(second);
        QTest::newRow("EDM alone") << QStringList{"edm"} << line(single);
        // Going back to one protection removes EDM2 and returns the warning outputs to pins 5 and
        // 6, so the result equals that of EDM alone.
        QTest::newRow("dual, EDM, single") << QStringList{"dual", "edm", "single"} << line(single);
        QTest::newRow("EDM, dual, single") << QStringList{"edm", "dual", "single"} << line(single);
        QTest::newRow("dual, EDM off again") << QStringList{"dual", "edm", "edm"} << line(dual);
    }

    void edmPinsFollowEveryClickOrder()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, texts);
        RulesFixture f;
        f.selector->setFunctionSelectorModel(rulesFlags({}));
        // The selector has to be on screen: the test asks isVisible() and sends a key to a group
        // box, so the pages must really be shown.
        f.selector->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.selector.get()));
        // With one area there are no IN_ texts, so pins 11 and 16 are free to show the EDM wires.
        QCOMPARE(f.sensing()->definedAreaCount(), 1);
        for (const QString &name : clicks) {
            if (name == QLatin1String("edm")) {
                f.click(QStringLiteral("edmCheck"));
            } else if (name == QLatin1String("dual") || name == QLatin1String("single")) {
                // The operation modes sit on the Sensing page.
                QTest::mouseClick(f.button(QStringLiteral("sensingButton")), Qt::LeftButton);
                QRadioButton *mode = f.radio(name == QLatin1String("dual") ? "dualProtect_output" : "warning_output");
                QVERIFY(mode->isVisible());
                QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(4, mode->height() / 2));
                QVERIFY(mode->isChecked());
            } else {
                // Brings up the EDM page first, since the group boxes are visible only while it is
                // the current one.
                QTest::mouseClick(f.button(QStringLiteral("edmButton")), Qt::LeftButton);
                auto *group = f.selector->findChild<QGroupBox *>(name == QLatin1String("g1") ? QStringLiteral("groupEDM1")
                                                                                            : QStringLiteral("groupEDM2"));
                QVERIFY(group && group->isVisible() && group->isCheckable());
                // Compares with the state before the key, so a key press that the group did not
                // take fails here and not later as a wrong pin text.
                const bool was = group->isChecked();
                QTest::keyClick(group, Qt::Key_Space);
                QCOMPARE(group->isChecked(), !was);
            }
        }
        // No pinAssignChanged is emitted before reading, unlike in pinTable(): the table must have
        // been kept up to date by the clicks themselves.
        auto *table = f.selector->findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
        QStringList actual;
        for (int row = 0; row < 18; ++row)
            actual << table->item(row, 1)->text();
        QCOMPARE(actual.join(QLatin1Char(',')), texts);
    }

    void shippedDefinitionsApply()
    {
        for (const auto &pair : shippedVersions()) {
            PluginsManager::instance()->setModelAndVersion(pair.first, pair.second);
            const QJsonObject block = currentEditionBlock(QStringLiteral("function_selector"));
            // Anything but an object is read as no flags at all, as the array row of
            // configuration_data() shows, so a wrong shape in a definition would otherwise go
            // unnoticed.
            QVERIFY(block.value(QStringLiteral("isCheckInvalidCombinationSetting")).isObject());
            FunctionSelector selector;
            selector.setFunctionSelectorModel(block);
            const QJsonObject flags = block.value(QStringLiteral("isCheckInvalidCombinationSetting")).toObject();
            // Compares what the selector read with the block itself, so the test holds for either
            // value and does not fix the rules of a particular model.
            QCOMPARE(selector.combinationFlags().slaveOutputDisable_AuxiliaryOutoput,
                     flags.value(QStringLiteral("slaveOutputDisable_AuxiliaryOutoput")).toBool());
            QCOMPARE(selector.combinationFlags().muting_Inerlock, flags.value(QStringLiteral("muting_Inerlock")).toBool());
            // Guards the set of keys: an unknown key has no effect in the selector, so adding or
            // removing one in a definition should be noticed here and the count changed along with
            // it.
            QCOMPARE(flags.size(), 13);
            // enable has to be a real JSON boolean in both blocks, because any other type hides
            // the function.
            for (const char *name : {"encoder_input", "master_slave"})
                QVERIFY(currentEditionBlock(QLatin1String(name)).value(QStringLiteral("enable")).isBool());
        }
    }
};

QTEST_MAIN(TestFunctionSelectorRules)
#include "tst_functionselectorrules.moc"
