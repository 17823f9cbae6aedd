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
    void setActiveAreaCount(int count) override { calls << QStringLiteral("areas %1").arg(count); }
    void setEncoderPulses(const QList<int> &pulses) override { calls << QStringLiteral("pulses %1,%2").arg(pulses.value(0)).arg(pulses.value(1)); }
    void setErrorTolerance(int value) override { calls << QStringLiteral("tolerance %1").arg(value); }
    void setErrorTolerance34(int value) override { calls << QStringLiteral("tolerance34 %1").arg(value); }
    void setEncoderInput34Checked(bool checked) override { calls << QStringLiteral("34 %1").arg(checked); }
    void setRightSide(int side) override { calls << QStringLiteral("right %1").arg(side); }
    void setInputCombination3(int value) override { calls << QStringLiteral("comb3 %1").arg(value); }
    void setInputCombination4(int value) override { calls << QStringLiteral("comb4 %1").arg(value); }
    void setBaseLine(int value) override { calls << QStringLiteral("base %1").arg(value); }
    void setPatternCount(int value) override { calls << QStringLiteral("count %1").arg(value); }
    void setInputEEnabled(bool enabled) override { calls << QStringLiteral("inputE %1").arg(enabled); }
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns) override
    {
        calls << QStringLiteral("patterns %1").arg(patterns.size());
    }
    bool hasSameInputCombination34() const override { return true; }
    QStringList calls;
};

class FacadeSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    void setActiveAreaCount(int count) override
    {
        AbstractAreaSequenceSettingWidget::setActiveAreaCount(count);
        calls << QStringLiteral("areas %1").arg(count);
    }
    QStringList calls;
};

FacadeEncoderPage *g_facadeEncoder = nullptr;
FacadeSequencePage *g_facadeSequence = nullptr;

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

struct FacadeCall
{
    std::function<void(FunctionSelector &)> run;
};

} // namespace

Q_DECLARE_METATYPE(FacadeCall)

// Notes the selector's modified flag at the moment a signal reaches it.
class FacadeModifiedProbe : public QObject
{
    Q_OBJECT

public:
    explicit FacadeModifiedProbe(const FunctionSelector *selector) : m_selector(selector) {}
    QList<bool> flags;

public slots:
    void mark() { flags << m_selector->isModified(); }

private:
    const FunctionSelector *m_selector;
};

class TestFunctionSelectorFacade : public QObject
{
    Q_OBJECT

private slots:
    void relays_data()
    {
        QTest::addColumn<FacadeCall>("call");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("pin");
        const auto page = [](FunctionSelector &s, const char *name) { return s.findChild<QObject *>(QLatin1String(name)); };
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
        QTest::newRow("area count edited on the page")
            << FacadeCall{[=](FunctionSelector &s) { emit qobject_cast<SensingSettingWidget *>(page(s, "sensing"))->activeAreaCountEditFinished(6); }}
            << QByteArray(SIGNAL(selectorActiveAreaChanged(int))) << QVariantList{6} << false;
        const auto slot = [](const char *name, int value) {
            return FacadeCall{[name, value](FunctionSelector &s) { QVERIFY(QMetaObject::invokeMethod(&s, name, Q_ARG(int, value))); }};
        };
        QTest::newRow("aux output 1") << slot("setSelectorAuxOut1", 2) << QByteArray(SIGNAL(selectorAuxOut1Changed(int))) << QVariantList{2} << true;
        QTest::newRow("aux output 2") << slot("setSelectorAuxOut2", 1) << QByteArray(SIGNAL(selectorAuxOut2Changed(int))) << QVariantList{1} << true;
        QTest::newRow("muting 2 override period") << slot("setSelectorMut2MaxOverPeriod", 7)
                                                  << QByteArray(SIGNAL(selectorMut2MaxOverPeriodChanged(int))) << QVariantList{7} << false;
        QTest::newRow("muting 1 input sequence") << slot("setSelectorMut1InpSeq", 1)
                                                 << QByteArray(SIGNAL(selectorMut1InpSeqChanged(int))) << QVariantList{1} << false;
        QTest::newRow("interlock 2 comm error restart") << slot("setSelectorInterlock2CommErrRestart", 1)
                                                        << QByteArray(SIGNAL(selectorInterlock2CommErrRestart(int))) << QVariantList{1} << false;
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
        const QByteArray normalized = QMetaObject::normalizedSignature(signal.constData() + 1);
        const QMetaMethod method = selector->metaObject()->method(selector->metaObject()->indexOfSignal(normalized.constData()));
        QVERIFY(connect(selector.get(), method, &probe, probe.metaObject()->method(probe.metaObject()->indexOfSlot("mark()"))));
        QVERIFY(!selector->isModified());
        call.run(*selector);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), arguments);
        // The signal goes out first; the step counts as changed afterwards (an edited area
        // count is not a change of this step).
        QCOMPARE(probe.flags, QList<bool>{false});
        QCOMPARE(selector->isModified(), modifies);
        QCOMPARE(pins.count(), pin ? 1 : 0);
    }
};

QTEST_MAIN(TestFunctionSelectorFacade)
#include "tst_functionselectorfacade.moc"
