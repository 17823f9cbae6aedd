#include "settings/function/functionselector.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "pagefixture.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Encoder input page that writes down every call the selector makes.
class FacadeEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    // Each override appends one text entry, a short key plus its values, so a test can compare a
    // whole conversation as a QStringList. None of them calls the base class, so nothing is
    // stored: the queries below answer from the public fields instead.
    void setActiveAreaCount(int count) override { calls << QStringLiteral("areas %1").arg(count); }
    // value() returns 0 for a missing index, so a list shorter than two is logged with zeros
    // instead of failing here.
    void setEncoderPulses(const QList<int> &pulses) override { calls << QStringLiteral("pulses %1,%2").arg(pulses.value(0)).arg(pulses.value(1)); }
    void setErrorTolerance(int value) override { calls << QStringLiteral("tolerance %1").arg(value); }
    void setErrorTolerance34(int value) override { calls << QStringLiteral("tolerance34 %1").arg(value); }
    // A bool is promoted to int by arg(), so the log holds 1 or 0; a checked box reads "34 1".
    void setEncoderInput34Checked(bool checked) override { calls << QStringLiteral("34 %1").arg(checked); }
    void setRightSide(int side) override { calls << QStringLiteral("right %1").arg(side); }
    void setInputCombination3(int value) override { calls << QStringLiteral("comb3 %1").arg(value); }
    void setInputCombination4(int value) override { calls << QStringLiteral("comb4 %1").arg(value); }
    void setBaseLine(int value) override { calls << QStringLiteral("base %1").arg(value); }
    void setPatternCount(int value) override { calls << QStringLiteral("count %1").arg(value); }
    void setInputEEnabled(bool enabled) override { calls << QStringLiteral("inputE %1").arg(enabled); }
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns) override
    {
        // Just the number of patterns is logged, so tests based on this log say nothing about the
        // contents of the patterns.
        calls << QStringLiteral("patterns %1").arg(patterns.size());
    }
    // Fixed at true, so when the selector's isEncoder34InputSame() answers false in
    // edmAndSlaveAnswers, the reason must lie in the selector's own state and not in the page.
    bool hasSameInputCombination34() const override { return true; }
    int patternCount() const override { return patterns; }
    // Patterns are numbered from 0 here: the first of eight is index 0 and the eighth is index 7.
    bool isIndependentChecked(int pattern) const override { return independent.contains(pattern); }
    QStringList calls;
    // Set directly by a test after the selector is built; the selector sees the new values because
    // it asks the page when it is queried.
    int patterns = 0;
    QList<int> independent;
};

class FacadeSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    void setActiveAreaCount(int count) override
    {
        // The base runs first, so an entry in the log means that its own handling of the count has
        // already returned.
        AbstractAreaSequenceSettingWidget::setActiveAreaCount(count);
        calls << QStringLiteral("areas %1").arg(count);
    }
    QStringList calls;
};

// Non-owning pointers to the pages built for the latest makeFacadeSelector() call. A later call
// overwrites them, so a test should use them only while its own selector is alive.
FacadeEncoderPage *g_facadeEncoder = nullptr;
FacadeSequencePage *g_facadeSequence = nullptr;

// Matches the plain function pointer that the selector takes as a maker. Such a pointer can carry
// no state, which is why the new page is handed to the tests through a global.
AbstractEncoderInputSettingWidget *makeFacadeEncoder(QWidget *parent)
{
    g_facadeEncoder = new FacadeEncoderPage(parent);
    return g_facadeEncoder;
}

AbstractAreaSequenceSettingWidget *makeFacadeSequence(QWidget *parent)
{
    g_facadeSequence = new FacadeSequencePage(parent);
    return g_facadeSequence;
}

std::unique_ptr<FunctionSelector> makeFacadeSelector()
{
    FunctionSelector::setEncoderInputMaker(&makeFacadeEncoder);
    FunctionSelector::setAreaSequenceMaker(&makeFacadeSequence);
    std::unique_ptr<FunctionSelector> selector(new FunctionSelector);
    FunctionSelector::setEncoderInputMaker(nullptr);
    FunctionSelector::setAreaSequenceMaker(nullptr);
    return selector;
}

// Wraps an action on a selector in a named type, so that it can be declared as a metatype and
// stored in a test data column. The selector is passed in at run time because it does not exist
// yet when the rows are built.
struct FacadeCall
{
    std::function<void(FunctionSelector &)> run;
};

} // namespace

// Has to stand at global scope, after the namespace is closed and the struct is complete.
// addColumn<FacadeCall> and QFETCH do not compile without it.
Q_DECLARE_METATYPE(FacadeCall)

// Notes the selector's modified flag at the moment a signal reaches it.
class FacadeModifiedProbe : public QObject
{
    Q_OBJECT

public:
    // The selector is borrowed and must outlive the marks. In relays() the probe is declared after
    // the selector, so it is destroyed first.
    explicit FacadeModifiedProbe(const FunctionSelector *selector) : m_selector(selector) {}
    QList<bool> flags;

public slots:
    // Takes no arguments, so it can be connected to a signal with any parameter list. Sender and
    // probe live in one thread, so the slot runs inside the emit and reads the flag before the
    // code after the emit continues.
    void mark() { flags << m_selector->isModified(); }

private:
    const FunctionSelector *m_selector;
};

// Qt Test runs the private slots as tests, and calls a slot whose name ends in _data first to fill
// the rows of its partner. The tests build their own selector, so widget state does not carry
// over; the PluginsManager and the default locale are process-wide and do.
class TestFunctionSelectorFacade : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an action, the selector signal it must cause, the arguments that signal must
    // carry, and whether pinAssignChanged must follow. Signals are given as SIGNAL() strings
    // because their parameter lists differ and a column needs a single type.
    void relays_data()
    {
        QTest::addColumn<FacadeCall>("call");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("pin");
        // Looks a page up by object name anywhere below the selector; the rows then cast it to its
        // real class. The names must match those set on the pages, since a failed lookup gives
        // null and the rows emit without testing for it.
        const auto page = [](FunctionSelector &s, const char *name) { return s.findChild<QObject *>(QLatin1String(name)); };
        // Emits the page's own signal directly, which Qt allows because signals are public. This
        // tests the relay alone, without operating the page's editors.
        QTest::newRow("min detect width from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<SensingSettingWidget *>(page(s, "sensing"))->actualMinDetWidthChanged(3); }}
            << QByteArray(SIGNAL(selectorMinDetWidthChanged(int))) << QVariantList{3} << false;
        QTest::newRow("laser off from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<SensingSettingWidget *>(page(s, "sensing"))->laserOffCheckToggled(true); }}
            << QByteArray(SIGNAL(selectorLaserOffChecked(bool))) << QVariantList{true} << false;
        QTest::newRow("area input delay from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<SensingSettingWidget *>(page(s, "sensing"))->actualAreaInpDelayChanged(2); }}
            << QByteArray(SIGNAL(selectorAreaInpDelayChanged(int))) << QVariantList{2} << false;
        QTest::newRow("slave count from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<MasterSlaveSettingWidget *>(page(s, "masterSlave"))->actualSlaveCountChanged(2); }}
            << QByteArray(SIGNAL(selectorSlaveCountChanged(int))) << QVariantList{2} << false;
        QTest::newRow("edm 1 on delay from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<EDMSettingWidget *>(page(s, "edm"))->actualEdm1OnDelayChanged(4); }}
            << QByteArray(SIGNAL(selectorEdm1OnDelayChanged(int))) << QVariantList{4} << false;
        QTest::newRow("edm 1 off delay from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<EDMSettingWidget *>(page(s, "edm"))->actualEdm1OffDelayChanged(1); }}
            << QByteArray(SIGNAL(selectorEdm1OffDelayChanged(int))) << QVariantList{1} << false;
        QTest::newRow("edm 2 on delay from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<EDMSettingWidget *>(page(s, "edm"))->actualEdm2OnDelayChanged(3); }}
            << QByteArray(SIGNAL(selectorEdm2OnDelayChanged(int))) << QVariantList{3} << false;
        QTest::newRow("edm 2 off delay from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<EDMSettingWidget *>(page(s, "edm"))->actualEdm2OffDelayChanged(5); }}
            << QByteArray(SIGNAL(selectorEdm2OffDelayChanged(int))) << QVariantList{5} << false;
        QTest::newRow("tolerance from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<ReferenceMonitorSettingWidget *>(page(s, "reference"))->actualToleranceChanged(120); }}
            << QByteArray(SIGNAL(selectorToleranceChanged(int))) << QVariantList{120} << false;
        QTest::newRow("pulse 1 from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<AbstractEncoderInputSettingWidget *>(page(s, "encoderInput"))->actualPulse1Changed(77); }}
            << QByteArray(SIGNAL(selectorPulse1Changed(int))) << QVariantList{77} << false;
        QTest::newRow("pulse 2 from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<AbstractEncoderInputSettingWidget *>(page(s, "encoderInput"))->actualPulse2Changed(78); }}
            << QByteArray(SIGNAL(selectorPulse2Changed(int))) << QVariantList{78} << false;
        QTest::newRow("error tolerance from the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<AbstractEncoderInputSettingWidget *>(page(s, "encoderInput"))->actualErrToleranceChanged(9); }}
            << QByteArray(SIGNAL(selectorErrToleranceChanged(int))) << QVariantList{9} << false;
        // relays() compares this row's tag as text to know that the modified flag must stay false,
        // so renaming the row means changing the string there too.
        QTest::newRow("area count edited on the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<SensingSettingWidget *>(page(s, "sensing"))->activeAreaCountEditFinished(6); }}
            << QByteArray(SIGNAL(selectorActiveAreaChanged(int))) << QVariantList{6} << false;
        // Calls a slot by name through the meta-object, which works whatever its access level. A
        // wrong name or argument type makes invokeMethod return false and fails the row. The name
        // is captured as a bare pointer, so pass string literals, which outlive the row.
        const auto slot = [](const char *name, int value) {
            return FacadeCall{[name, value](FunctionSelector &s) { QVERIFY(QMetaObject::invokeMethod(&s, name, Q_ARG(int, value))); }};
        };
        // The two auxiliary output rows are the ones that expect pinAssignChanged, once each; in
        // the other rows that signal must stay away.
        QTest::newRow("aux output 1") << slot("setSelectorAuxOut1", 2) << QByteArray(SIGNAL(selectorAuxOut1Changed(int))) << QVariantList{2} << true;
        QTest::newRow("aux output 2") << slot("setSelectorAuxOut2", 1) << QByteArray(SIGNAL(selectorAuxOut2Changed(int))) << QVariantList{1} << true;
        QTest::newRow("muting 2 override period") << slot("setSelectorMut2MaxOverPeriod", 7)
                                                  << QByteArray(SIGNAL(selectorMut2MaxOverPeriodChanged(int))) << QVariantList{7} << false;
        QTest::newRow("muting 1 input sequence") << slot("setSelectorMut1InpSeq", 1)
                                                 << QByteArray(SIGNAL(selectorMut1InpSeqChanged(int))) << QVariantList{1} << false;
        QTest::newRow("interlock 2 comm error restart") << slot("setSelectorInterlock2CommErrRestart", 1)
                                                        << QByteArray(SIGNAL(selectorInterlock2CommErrRestart(int))) << QVariantList{1} << false;
        // This slot takes two arguments, so it cannot use the one-int helper above. The expected
        // list wraps Protection2 with fromValue, so that it has the same type as the argument the
        // spy records.
        QTest::newRow("interlock restart")
            << FacadeCall{[](FunctionSelector &s) {
                   QVERIFY(QMetaObject::invokeMethod(&s, "setSelectorInterlockRestartMode", Q_ARG(ProtectionType, Protection2), Q_ARG(int, 1)));
               }}
            << QByteArray(SIGNAL(selectorInterlockRestartChanged(ProtectionType, int)))
            << QVariantList{QVariant::fromValue(Protection2), 1} << false;
        QTest::newRow("upside down")
            << FacadeCall{[](FunctionSelector &s) { QVERIFY(QMetaObject::invokeMethod(&s, "setSelectorUpsideDownConfig", Q_ARG(bool, true))); }}
            << QByteArray(SIGNAL(selectorUpsideDownConfigChecked(bool))) << QVariantList{true} << false;
    }

    // Runs one action on a fresh selector and checks the relayed signal, its arguments, the order
    // of signal and modified flag, and the pin notification.
    void relays()
    {
        QFETCH(FacadeCall, call);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, pin);
        const bool modifies = QByteArray(QTest::currentDataTag()) != "area count edited on the page";
        auto selector = makeFacadeSelector();
        QSignalSpy spy(selector.get(), signal.constData());
        QSignalSpy pins(selector.get(), &FunctionSelector::pinAssignChanged);
        FacadeModifiedProbe probe(selector.get());
        // SIGNAL() puts a code digit before the signature, which the +1 skips. Normalizing removes
        // optional spaces: "selectorInterlockRestartChanged(ProtectionType, int)" loses the one
        // after the comma. indexOfSignal finds only the normalized form.
        const QByteArray normalized = QMetaObject::normalizedSignature(signal.constData() + 1);
        const QMetaMethod method = selector->metaObject()->method(selector->metaObject()->indexOfSignal(normalized.constData()));
        // The signal is known only as text, so the connection is made from QMetaMethod objects. An
        // unknown signal has index -1 and gives an invalid method, connect then returns false, and
        // the row stops here instead of passing without a probe.
        QVERIFY(connect(selector.get(), method, &probe, probe.metaObject()->method(probe.metaObject()->indexOfSlot("mark()"))));
        // The flag must start as false, otherwise the probe's reading during the signal would
        // prove nothing about the order.
        QVERIFY(!selector->isModified());
        call.run(*selector);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), arguments);
        // The signal goes out first; the step counts as changed afterwards (an edited area
        // count is not a change of this step).
        QCOMPARE(probe.flags, QList<bool>{false});
        // Read after the action has returned, while the probe read it during the signal. Together,
        // false then true shows that the flag is raised after the emit.
        QCOMPARE(selector->isModified(), modifies);
        QCOMPARE(pins.count(), pin ? 1 : 0);
    }

    // The rows come in pairs, with and without the second argument set to true. The signal column
    // names what that argument holds back, and the box column the check box that must end up
    // checked either way.
    void blockingSetters_data()
    {
        QTest::addColumn<FacadeCall>("call");
        QTest::addColumn<QByteArray>("ruleSignal");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("blocked");
        const QByteArray edmRule = SIGNAL(selectorEdm1Enabled(bool));
        const QByteArray interlockRule = SIGNAL(selectorInterlock2Enabled(bool));
        // Muting announces itself through a signal without arguments, unlike the other two; this
        // makes no difference here because blockingSetters() only counts emissions.
        const QByteArray mutingRule = SIGNAL(updateMutingEnable());
        QTest::newRow("edm blocked") << FacadeCall{[](FunctionSelector &s) { s.setEDMChecked(true, true); }} << edmRule << "edmCheck" << true;
        QTest::newRow("edm") << FacadeCall{[](FunctionSelector &s) { s.setEDMChecked(true); }} << edmRule << "edmCheck" << false;
        QTest::newRow("interlock blocked") << FacadeCall{[](FunctionSelector &s) { s.setInterlockChecked(true, true); }} << interlockRule << "interlockCheck" << true;
        QTest::newRow("interlock") << FacadeCall{[](FunctionSelector &s) { s.setInterlockChecked(true); }} << interlockRule << "interlockCheck" << false;
        QTest::newRow("muting blocked") << FacadeCall{[](FunctionSelector &s) { s.setMutingChecked(true, true); }} << mutingRule << "mutingCheck" << true;
        QTest::newRow("muting") << FacadeCall{[](FunctionSelector &s) { s.setMutingChecked(true); }} << mutingRule << "mutingCheck" << false;
    }

    // Blocking may silence the rule signal only: the box must still be checked, the step must
    // still count as modified, and the pin table must still be told.
    void blockingSetters()
    {
        QFETCH(FacadeCall, call);
        QFETCH(QByteArray, ruleSignal);
        QFETCH(QString, box);
        QFETCH(bool, blocked);
        PluginsManager::instance()->setModelAndVersion(2, 2);
        auto selector = makeFacadeSelector();
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector->setInterlockModel(currentEditionBlock(QStringLiteral("interlock")));
        selector->setMutingModel(currentEditionBlock(QStringLiteral("muting")));
        // Clears whatever the model set-up did to the flag, so that the check after the call
        // speaks for the call alone. The spies are created after the set-up for the same reason.
        selector->setModified(false);
        QSignalSpy rule(selector.get(), ruleSignal.constData());
        QSignalSpy pins(selector.get(), &FunctionSelector::pinAssignChanged);
        call.run(*selector);
        QVERIFY(selector->findChild<QCheckBox *>(box)->isChecked());
        QCOMPARE(rule.count(), blocked ? 0 : 1);
        QVERIFY(selector->isModified());
        // At least one notification is required, not an exact number, so a setter that causes
        // several pin updates on its way also passes.
        QVERIFY(pins.count() >= 1);
    }

    // Covers setters that must leave something untouched: a page signal, the modified flag or a
    // protection's EDM state. The parts run on one selector, so the flag and the logs are cleared
    // between them wherever an earlier part would spoil the next count.
    void quietSetters()
    {
        PluginsManager::instance()->setModelAndVersion(2, 2);
        auto selector = makeFacadeSelector();
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        auto *sensing = selector->findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
        selector->setModified(false);
        g_facadeEncoder->calls.clear();

        // A silent area count: the page stays quiet, the step still counts as changed.
        QSignalSpy editing(sensing, &SensingSettingWidget::activeAreaCountEditing);
        QSignalSpy finished(sensing, &SensingSettingWidget::activeAreaCountEditFinished);
        QSignalSpy pins(selector.get(), &FunctionSelector::pinAssignChanged);
        selector->setDefinedArea(5, true);
        QCOMPARE(selector->definedAreaCount(), 5);
        // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
        QCOMPARE(editing.count() + finished.count(), 0);
        QVERIFY(selector->isModified());
        QCOMPARE(pins.count(), 1);
        // The whole log is compared, so the encoder page must be told the new count exactly once
        // and nothing else, even though the sensing page stayed silent.
        QCOMPARE(g_facadeEncoder->calls, QStringList{"areas 5"});

        // A finished area edit reaches both pages and leaves the flag alone.
        selector->setModified(false);
        g_facadeEncoder->calls.clear();
        QSignalSpy active(selector.get(), &FunctionSelector::selectorActiveAreaChanged);
        selector->editFinishedAreaCountNotifi(3);
        QCOMPARE(g_facadeEncoder->calls, QStringList{"areas 3"});
        // The sequence page's log was never cleared and still holds entries from the set-up and
        // the first part, so just its last entry is compared.
        QCOMPARE(g_facadeSequence->calls.last(), QStringLiteral("areas 3"));
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.first().first().toInt(), 3);
        QVERIFY(!selector->isModified());

        // The warning count only rebuilds the pin table.
        pins.clear();
        selector->setWarningCount(2);
        QCOMPARE(pins.count(), 1);
        QVERIFY(!selector->isModified());

        // Without dual protection a protection's EDM stays as it was.
        auto *edm = selector->findChild<EDMSettingWidget *>(QStringLiteral("edm"));
        // Reads the present state and then asks for its opposite, so the check works whatever the
        // default is. Asking for the state already held would pass without proving anything.
        const bool edm2 = edm->isEdm2Checked();
        pins.clear();
        // A ProtectionType as first argument selects the overload for one protection; with two
        // bools, as in setEDMChecked(true, true), the call is the one for the whole function and
        // its second argument means blocked.
        selector->setEDMChecked(Protection2, !edm2);
        QCOMPARE(edm->isEdm2Checked(), edm2);
        QCOMPARE(pins.count(), 0);
        QVERIFY(!selector->isModified());
    }

    // Checking the encoder box through the setter also enables it, while unchecking leaves a
    // disabled box disabled. The box is disabled by hand first, so that both halves start from a
    // known state.
    void encoderCheckIsEnabledOnlyToCheckIt()
    {
        auto selector = makeFacadeSelector();
        auto *box = selector->findChild<QCheckBox *>(QStringLiteral("encoderInputCheck"));
        box->setEnabled(false);
        selector->setEncoderInputChecked(false);
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        selector->setEncoderInputChecked(true);
        QVERIFY(box->isEnabled());
        QVERIFY(box->isChecked());
        QVERIFY(selector->isEncoderInputChecked());
    }

    // The records contradict themselves on purpose, to show which field wins. For RVA the pattern
    // count decides: 6 patterns give input E on although the record says off, and 4 give it off
    // although the record says on. For RV and MZC input E decides: on gives 8 patterns although
    // the record says 2, off gives 4 although it says 8.
    void encoderRecordLoad_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("recordPatterns");
        QTest::addColumn<bool>("recordInputE");
        QTest::addColumn<QString>("inputEAndCount");
        QTest::newRow("RVA 6 patterns") << int(SensorTypeInformation::RVA) << 6 << false << "inputE 1,count 6";
        QTest::newRow("RVA 4 patterns") << int(SensorTypeInformation::RVA) << 4 << true << "inputE 0,count 4";
        QTest::newRow("RV input E") << int(SensorTypeInformation::RV) << 2 << true << "inputE 1,count 8";
        QTest::newRow("MZC without input E") << int(SensorTypeInformation::MZC) << 8 << false << "inputE 0,count 4";
    }

    // Loads one record and checks which page setters run, with which values and in which order.
    // Comparing lists makes the order part of the test.
    void encoderRecordLoad()
    {
        QFETCH(int, model);
        QFETCH(int, recordPatterns);
        QFETCH(bool, recordInputE);
        QFETCH(QString, inputEAndCount);
        auto selector = makeFacadeSelector();
        // The model is set before the record is loaded, because the way input E and the pattern
        // count are worked out depends on it.
        selector->setVersionType(1, SensorTypeInformation::SensorModel(model));
        EncoderInputSetting record;
        record.setEnabled(true);
        record.setEncoderPulse({120, 240});
        // The two tolerances differ, 11 and 13, so that a mix-up between them would show in the
        // log.
        record.setErrorTolerance(11);
        record.setErrorTolerance34(13);
        record.setEncoder34Use(true);
        record.setRightSide(2);
        record.setEncoder3Tarminal(1);
        record.setEncoder4Tarminal(2);
        record.setBaseLine(30);
        record.setInputPattern(recordPatterns);
        record.setInputEEnabled(recordInputE);
        record.setPatterns(QVector<EncoderPatternSetting>(3));
        g_facadeEncoder->calls.clear();
        selector->setEncoderInputSetting(&record);
        // The middle part comes from the row: "inputE 1,count 6" splits into two entries between
        // "base 30" and "patterns 3".
        const QStringList expected = QStringList{"pulses 120,240", "tolerance 11", "tolerance34 13", "34 1", "right 2",
                                                 "comb3 1", "comb4 2", "base 30"}
            + inputEAndCount.split(QLatin1Char(',')) + QStringList{"patterns 3"};
        // Checking the encoder box first runs the switch rules, which may tell the page its areas.
        QVERIFY(selector->isEncoderInputChecked());
        // indexOf gives -1 when the pulses entry never came or held other values; the check below
        // then stops the test before mid() is used.
        const int first = g_facadeEncoder->calls.indexOf(expected.first());
        QVERIFY(first >= 0);
        // mid() takes everything from the pulses entry to the end, so an extra call after the
        // patterns fails the comparison just as a missing one does.
        QCOMPARE(g_facadeEncoder->calls.mid(first), expected);
    }

    // A selector with no models and no registered pages must still answer every query asked here
    // with a harmless value. Most of them are 0 or false; the minimum detect width is -1 and the
    // EDM on delay is 2.
    void neutralAnswers()
    {
        FunctionSelector selector;
        QCOMPARE(selector.minDetectWidth(), -1);
        QCOMPARE(selector.auxiliaryOutput1(), 0);
        QCOMPARE(selector.auxiliaryOutput2(), 0);
        QVERIFY(!selector.isAuxiliaryOutputUsed());
        QVERIFY(!selector.isMinDetectWidthAbove(0));
        QCOMPARE(selector.startRestartMode(Protection1), 0);
        QCOMPARE(selector.commErrRestartMode(Protection1), 0);
        QVERIFY(!selector.isCommunicationErrorChecked(Protection1));
        QVERIFY(!selector.isAnyCommunicationErrorChecked());
        QCOMPARE(selector.referenceResponseTime(), 0);
        QCOMPARE(selector.currentDevice(), 0);
        QCOMPARE(selector.slaveCount(), 0);
        QVERIFY(!selector.isOwnOutputsUsed());
        QVERIFY(!selector.isInputEEnabled());
        // A protection the pages do not have.
        const auto seventh = Protection7;
        // The neutral on delay is 2 and the neutral off delay is 0. Protection 3 gets the same
        // answers as protection 7, so neither has an EDM editor of its own here.
        QCOMPARE(selector.edmOnDelay(seventh), 2);
        QCOMPARE(selector.edmOffDelay(seventh), 0);
        QCOMPARE(selector.edmOnDelay(Protection3), 2);
        QCOMPARE(selector.edmOffDelay(Protection3), 0);
        QVERIFY(!selector.isEDMChecked(seventh));
        QCOMPARE(selector.interlockDelay(seventh), 0);
        QCOMPARE(selector.startRestartMode(seventh), 0);
        QVERIFY(!selector.isEachMutingChecked(seventh));
        QCOMPARE(selector.mutingInputSequence(seventh), 0);
        QCOMPARE(selector.maximumOverridePeriod(seventh), 0);
        QVERIFY(!selector.isCommunicationErrorChecked(seventh));
        // Setters without an editor change nothing and do not fail.
        selector.setMinDetectWidth(70);
        selector.setAuxiliaryOutput1(3);
        // The calls for protection 7 need only return; the read-back below covers the width and
        // auxiliary output 1, which must keep the neutral answers seen at the start.
        selector.setStartRestartMode(seventh, 1);
        selector.setMutingInputSequence(seventh, 1);
        QCOMPARE(selector.minDetectWidth(), -1);
        QCOMPARE(selector.auxiliaryOutput1(), 0);
    }

    void auxiliaryOutputUse_data()
    {
        QTest::addColumn<int>("output1");
        QTest::addColumn<int>("output2");
        QTest::addColumn<bool>("used");
        // Codes of the shipped list without interlock or muting: 0 not used, 1 error, 2
        // contamination, 3 contamination warning, 4 synchronous signal.
        QTest::newRow("neither") << 0 << 0 << false;
        // Rows with a single output in use would expose a query that looks at one output only, or
        // at the wrong one.
        QTest::newRow("output 1 only") << 3 << 0 << true;
        QTest::newRow("output 2 only") << 0 << 4 << true;
        QTest::newRow("both") << 1 << 2 << true;
    }

    // Either auxiliary output holding a function counts as used, and each query reads its own output.
    void auxiliaryOutputUse()
    {
        QFETCH(int, output1);
        QFETCH(int, output2);
        // The default locale is switched to US English while the sensing model is loaded and the
        // outputs are set. It is process-wide, so it has to be put back afterwards.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        PluginsManager::instance()->setModelAndVersion(2, 2);
        auto selector = makeFacadeSelector();
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector->setAuxiliaryOutput1(output1);
        selector->setAuxiliaryOutput2(output2);
        // Restored before the first check, because a failing QCOMPARE returns from the test at
        // once and would otherwise leave the English locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(selector->auxiliaryOutput1(), output1);
        QCOMPARE(selector->auxiliaryOutput2(), output2);
        QTEST(selector->isAuxiliaryOutputUsed(), "used");
    }

    // The reference monitor's response time: editor value 1 is the active-area response time.
    void referenceResponseTime()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        PluginsManager::instance()->setModelAndVersion(2, 2);
        auto selector = makeFacadeSelector();
        selector->setReferenceMonitorModel(currentEditionBlock(QStringLiteral("reference_monitor")));
        QLocale::setDefault(QLocale::c());
        selector->setReferenceResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
        QCOMPARE(selector->referenceResponseTime(), 1);
        QVERIFY(selector->isActiveResponseTime());
        selector->setReferenceResponseTime(ReferenceMonitorSetting::OneSecond);
        QCOMPARE(selector->referenceResponseTime(), 0);
        QVERIFY(!selector->isActiveResponseTime());
    }

    // Each protection's interlock delay is its own list's choice, protection 5 included.
    void interlockDelayOfEveryProtection()
    {
        // All five values are written before any is read, and they differ. If two protections
        // shared a list, the later write would win: with protection 5 stored in the list of
        // protection 4, reading protection 4 would give 5 instead of 4.
        auto selector = makeFacadeSelector();
        const ProtectionType protections[] = {Protection1, Protection2, Protection3, Protection4, Protection5};
        for (int i = 0; i < 5; ++i)
            selector->setInterlockDelay(protections[i], i + 1);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(selector->interlockDelay(protections[i]), i + 1);
    }

    void communicationErrorOfEitherProtection_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("any");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("protection 1") << true << false << true;
        QTest::newRow("protection 2") << false << true << true;
        QTest::newRow("both") << true << true << true;
    }

    // Reads each protection on its own before the combined answer, so a setter that wrote to the
    // wrong protection is caught even in the row where both are set.
    void communicationErrorOfEitherProtection()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        auto selector = makeFacadeSelector();
        selector->setCommunicationError(Protection1, first);
        selector->setCommunicationError(Protection2, second);
        QCOMPARE(selector->isCommunicationErrorChecked(Protection1), first);
        QCOMPARE(selector->isCommunicationErrorChecked(Protection2), second);
        QTEST(selector->isAnyCommunicationErrorChecked(), "any");
    }

    void independentCheck_data()
    {
        QTest::addColumn<int>("patterns");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<bool>("used");
        QTest::newRow("none checked") << 8 << QList<int>() << false;
        QTest::newRow("first of eight") << 8 << QList<int>{0} << true;
        QTest::newRow("eighth of eight") << 8 << QList<int>{7} << true;
        // With 4 patterns the valid indexes are 0 to 3, so a check left on index 4 must be
        // ignored. The next row uses index 3, the last one that counts.
        QTest::newRow("fifth of four") << 4 << QList<int>{4} << false;
        QTest::newRow("fourth of four") << 4 << QList<int>{3} << true;
    }

    // Patterns 1 to 8, as far as the page has them, each count with their independent check.
    void independentCheck()
    {
        QFETCH(int, patterns);
        QFETCH(QList<int>, checked);
        auto selector = makeFacadeSelector();
        g_facadeEncoder->patterns = patterns;
        g_facadeEncoder->independent = checked;
        QTEST(selector->isIndependentCheckUsed(), "used");
    }

    // Mode codes run from 0 to 2 and data type codes from 0 to 3. The same numbers occur in both
    // groups, so the first column says which setter and which query a row belongs to.
    void udpChoices_data()
    {
        QTest::addColumn<bool>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("button");
        QTest::newRow("deactivated") << true << 0 << "deactivate";
        QTest::newRow("on request") << true << 1 << "onrequest";
        QTest::newRow("target mode") << true << 2 << "targetmode";
        QTest::newRow("XR00") << false << 0 << "xr00";
        QTest::newRow("AR02") << false << 1 << "ar02";
        QTest::newRow("AR04") << false << 2 << "ar04";
        QTest::newRow("AR07") << false << 3 << "ar07";
    }

    // Each UDP mode and data type code selects its own button and reads back as the same code.
    void udpChoices()
    {
        QFETCH(bool, mode);
        QFETCH(int, value);
        QFETCH(QString, button);
        auto selector = makeFacadeSelector();
        if (mode)
            selector->setCommunicationMode(value);
        else
            selector->setDataType(value);
        auto *radio = selector->findChild<QRadioButton *>(button);
        // A wrong object name stops the row here, before the null pointer would be used.
        QVERIFY(radio);
        QVERIFY(radio->isChecked());
        QCOMPARE(mode ? selector->udpCommunicationMode() : selector->udpDataType(), value);
    }

    // Each row pairs a setter given a value outside its list with a check of the query. Values
    // above and below the list both occur, such as 9 for protection 1 and -3 for protection 5.
    void blankChoices_data()
    {
        QTest::addColumn<FacadeCall>("call");
        QTest::addColumn<FacadeCall>("check");
        // Binds the bad value to a two-argument setter, giving the one-argument form that
        // FacadeCall needs.
        const auto setter = [](std::function<void(FunctionSelector &, int)> set, int value) {
            return FacadeCall{[set, value](FunctionSelector &s) { set(s, value); }};
        };
        // Each check compares the query with the record's neutral value for that field.
        QTest::newRow("interlock delay above the list")
            << setter([](FunctionSelector &s, int v) { s.setInterlockDelay(Protection1, v); }, 9)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.interlockDelay(Protection1), 0); }};
        QTest::newRow("interlock delay of protection 5 below the list")
            << setter([](FunctionSelector &s, int v) { s.setInterlockDelay(Protection5, v); }, -3)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.interlockDelay(Protection5), 0); }};
        // The expected answer is 2, because the on delay's neutral value is not 0; the other rows
        // expect 0.
        QTest::newRow("edm on delay")
            << setter([](FunctionSelector &s, int v) { s.setEDMOnDelay(Protection1, v); }, 7)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.edmOnDelay(Protection1), 2); }};
        QTest::newRow("edm off delay")
            << setter([](FunctionSelector &s, int v) { s.setEDMOffDelay(Protection2, v); }, 7)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.edmOffDelay(Protection2), 0); }};
        QTest::newRow("area input delay")
            << setter([](FunctionSelector &s, int v) { s.setAreaInputDelay(v); }, 12)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.areaInputDelay(), 0); }};
        QTest::newRow("contamination warning")
            << setter([](FunctionSelector &s, int v) { s.setContamiWarningValue(v); }, 5)
            << FacadeCall{[](FunctionSelector &s) { QCOMPARE(s.contamiWarningValue(), 0); }};
    }

    // A value outside a fixed choice list leaves the list without a choice; the record then gets
    // the field's neutral value, never -1.
    void blankChoices()
    {
        QFETCH(FacadeCall, call);
        QFETCH(FacadeCall, check);
        auto selector = makeFacadeSelector();
        // A valid choice first, so a kept old choice would show as well.
        selector->setInterlockDelay(Protection1, 3);
        selector->setInterlockDelay(Protection5, 3);
        selector->setEDMOnDelay(Protection1, 1);
        selector->setEDMOffDelay(Protection2, 1);
        selector->setAreaInputDelay(1);
        selector->setContamiWarningValue(1);
        call.run(*selector);
        // The QCOMPARE sits inside the row's lambda. A failure there leaves just the lambda but is
        // still recorded against the running test, which is enough because nothing follows.
        check.run(*selector);
    }

    // Follows one selector through three states: single protection, slave, and dual protection.
    // The order matters, because each part starts from the state the part before it left behind.
    void edmAndSlaveAnswers()
    {
        PluginsManager::instance()->setModelAndVersion(2, 2);
        auto selector = makeFacadeSelector();
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector->setEDMChecked(true);
        QVERIFY(!selector->isDualProtection());
        QVERIFY(selector->isEDMChecked(Protection1));
        QVERIFY(!selector->isEDMChecked(Protection2));
        // Slave: the encoder's input combination check does not apply.
        QVERIFY(selector->isEncoder34InputSame());
        selector->setMasterSlaveChecked(true);
        // Device 1 makes the selector a slave once the master/slave function is checked. The slot
        // is called by name, as in the relay rows.
        QVERIFY(QMetaObject::invokeMethod(selector.get(), "setSelectorCurrentDevice", Q_ARG(int, 1)));
        QVERIFY(selector->isSlave());
        QVERIFY(!selector->isEncoder34InputSame());
        // Leaves slave mode before the dual protection part, so that its answers depend on the EDM
        // settings alone.
        selector->setMasterSlaveChecked(false);
        // Dual protection: protection 2 follows its own EDM group alone.
        selector->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"))->click();
        QVERIFY(selector->isDualProtection());
        auto *group1 = selector->findChild<QGroupBox *>(QStringLiteral("groupEDM1"));
        auto *group2 = selector->findChild<QGroupBox *>(QStringLiteral("groupEDM2"));
        group1->setChecked(true);
        group2->setChecked(true);
        // Switches the EDM function off with its rule signal blocked while both groups stay
        // checked. Protection 2 then still answers true and protection 1 false.
        selector->setEDMChecked(false, true);
        QVERIFY(selector->isEDMChecked(Protection2));
        // Protection 1 needs the EDM function switched on as well as its own group.
        QVERIFY(group1->isChecked());
        QVERIFY(!selector->isEDMChecked(Protection1));
        // The opposite case: the function is on again but group 2 is off, so protection 2 must
        // answer false.
        group2->setChecked(false);
        selector->setEDMChecked(true, true);
        QVERIFY(!selector->isEDMChecked(Protection2));
    }

    void modifiedFlag()
    {
        auto selector = makeFacadeSelector();
        QVERIFY(!selector->isModified());
        selector->setProtectionCount(2);
        QVERIFY(selector->isModified());
        // The flag is cleared between the two setters, so that each has to raise it by itself.
        selector->setModified(false);
        QVERIFY(!selector->isModified());
        selector->setCommErrRestartMode(Protection1, 1);
        QVERIFY(selector->isModified());
    }

    // One row for each model and version pair supplied by the page fixture, named in printf style
    // so that a failure shows which pair it was.
    void roundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        for (const auto &pair : shippedVersions())
            QTest::addRow("model %d version %d", pair.first, pair.second) << pair.first << pair.second;
    }

    // A configuration copied in through the setters in the hub's order comes back unchanged
    // through the queries.
    void roundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        PluginsManager::instance()->setModelAndVersion(model, version);
        auto selector = makeFacadeSelector();
        selector->setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector->setReferenceMonitorModel(currentEditionBlock(QStringLiteral("reference_monitor")));
        selector->setInterlockModel(currentEditionBlock(QStringLiteral("interlock")));
        selector->setMutingModel(currentEditionBlock(QStringLiteral("muting")));
        // The version comes first here and the model second, the reverse of setModelAndVersion()
        // above.
        selector->setVersionType(version, SensorTypeInformation::SensorModel(model));

        selector->setLaserOffMode(true);
        selector->setUpsideDownConfig(true);
        selector->setAreaInputDelay(1);
        selector->setContamiWarningValue(1);
        // The second argument blocks the rule signal, so that loading the function's state does
        // not set off the rules tied to it.
        selector->setEDMChecked(true, true);
        selector->setEDMOnDelay(Protection1, 1);
        selector->setEDMOffDelay(Protection1, 1);
        selector->setInterlockChecked(true, true);
        // This overload sets protection 1's own interlock state, while the line above sets the box
        // for the whole function. Both are needed for the combined check further down.
        selector->setInterlockChecked(Protection1, true);
        selector->setInterlockDelay(Protection1, 1);
        selector->setReferenceMonitorTolerance(100);
        selector->setCommunicationMode(1);
        selector->setDataType(2);
        selector->setPortNumber(10941);
        selector->setUdpIpAddress(QStringLiteral("192.168.0.20"));

        QCOMPARE(selector->isLaserOffMode(), true);
        QCOMPARE(selector->isUpsideDownConfig(), true);
        QCOMPARE(selector->areaInputDelay(), 1);
        QCOMPARE(selector->contamiWarningValue(), 1);
        QCOMPARE(selector->isEDMChecked(Protection1), true);
        QCOMPARE(selector->edmOnDelay(Protection1), 1);
        QCOMPARE(selector->edmOffDelay(Protection1), 1);
        // Protection 1's delays were set to 1, yet protection 3 still answers the neutral 2 and 0,
        // so the values do not leak to a protection without an editor.
        QCOMPARE(selector->edmOnDelay(Protection3), 2);
        QCOMPARE(selector->edmOffDelay(Protection3), 0);
        // Interlock enabled is the function box and the protection's own state.
        QCOMPARE(selector->isInterlockChecked() && selector->isEachInterlockChecked(Protection1), true);
        QCOMPARE(selector->interlockDelay(Protection1), 1);
        QCOMPARE(selector->referenceMonitorTolerance(), 100);
        QCOMPARE(selector->udpCommunicationMode(), 1);
        QCOMPARE(selector->udpDataType(), 2);
        QCOMPARE(selector->udpPortNumber(), 10941);
        QCOMPARE(selector->udpIpAddress(), QStringLiteral("192.168.0.20"));
        QVERIFY(selector->isModified());
    }
    // Without a registered Encoder input page the function page still hands back every encoder
    // value it was given, so saving a loaded configuration does not drop its encoder settings.
    void encoderValuesKeptWithoutARealPage()
    {
        // Built directly and not through makeFacadeSelector(), so no maker is registered and the
        // selector has to manage without a real encoder page.
        FunctionSelector selector;
        EncoderInputSetting in;
        in.setEncoderPulse({120, 340});
        in.setErrorTolerance(7);
        in.setErrorTolerance34(9);
        in.setEncoder34Use(true);
        in.setRightSide(1);
        in.setEncoder3Tarminal(2);
        in.setEncoder4Tarminal(3);
        in.setBaseLine(5);
        in.setInputEEnabled(true);
        QVector<EncoderPatternSetting> patterns(8);
        // Marks are put on two different entries, 3 and 5, and on different fields, so lost values
        // or a changed order of patterns would show.
        patterns[3].setStaticArea(6);
        patterns[3].setCheckSpeed(true);
        patterns[5].setIndepend2_ToSpeed_2Input(2500);
        in.setPatterns(patterns);

        selector.setEncoderInputSetting(&in);

        QCOMPARE(selector.encoderPulse(), QList<int>({120, 340}));
        QCOMPARE(selector.encoderErrorTolerance(), 7);
        QCOMPARE(selector.encoderErrorTolerance34(), 9);
        QVERIFY(selector.isEncoderInput34Checked());
        QCOMPARE(selector.encoderRightSide(), 1);
        QCOMPARE(selector.inputCombination3(), 2);
        QCOMPARE(selector.inputCombination4(), 3);
        QCOMPARE(selector.encoderBaseLine(), 5);
        QVERIFY(selector.isInputEEnabled());
        // The record's input pattern count is never set in this test, yet the selector must answer
        // 8.
        QCOMPARE(selector.encoderPatternCount(), 8);
        const QVector<EncoderPatternSetting> out = selector.encoderPatternSetting();
        // Checked before the entries are read: a failing QCOMPARE returns here, so out[3] and
        // out[5] are never taken from a list that is too short.
        QCOMPARE(out.size(), 8);
        QCOMPARE(out[3].staticArea(), 6);
        QVERIFY(out[3].checkSpeed());
        QCOMPARE(out[5].independ2_ToSpeed_2Input(), 2500);
        // Compares the whole lists, which also covers the six entries left at their defaults.
        QVERIFY(out == patterns);
    }
};

// Creates the application object that the widgets need and runs the test class. The .moc include
// after it is required because classes with Q_OBJECT are defined in this .cpp and not in a header.
QTEST_MAIN(TestFunctionSelectorFacade)
#include "tst_functionselectorfacade.moc"
