#include "settings/function/functionselector.h"

#include "../../common/scriptedprompts.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "pagefixture.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

namespace {

// Encoder input page that keeps what it is given and answers it back.
class KeepingEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    void setEncoderPulses(const QList<int> &value) override { pulses = value; }
    QList<int> encoderPulses() const override { return pulses; }
    void setErrorTolerance(int value) override { tolerance = value; }
    int errorTolerance() const override { return tolerance; }
    void setErrorTolerance34(int value) override { tolerance34 = value; }
    int errorTolerance34() const override { return tolerance34; }
    void setBaseLine(int value) override { base = value; }
    int baseLine() const override { return base; }
    void setPatternCount(int value) override { count = value; }
    int patternCount() const override { return count; }
    void setEncoderInput34Checked(bool value) override { use34 = value; }
    bool isEncoderInput34Checked() const override { return use34; }
    void setRightSide(int value) override { right = value; }
    int rightSide() const override { return use34 ? right : 0; }
    void setInputCombination3(int value) override { combination3 = value; }
    int inputCombination3() const override { return use34 ? combination3 : 0; }
    void setInputCombination4(int value) override { combination4 = value; }
    int inputCombination4() const override { return use34 ? combination4 : 0; }
    void setInputEEnabled(bool value) override { inputE = value; }
    bool isInputEEnabled() const override { return inputE; }
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &value) override { patterns = value; }
    QVector<EncoderPatternSetting> encoderPatternSettings() const override { return patterns; }

    QList<int> pulses;
    int tolerance = 0;
    int tolerance34 = 0;
    int base = 0;
    int count = 0;
    bool use34 = false;
    int right = 0;
    int combination3 = 0;
    int combination4 = 0;
    bool inputE = false;
    QVector<EncoderPatternSetting> patterns;
};

class KeepingSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    void setAreaSequence(const QVector<AreaSequenceDestination> &value) override { rows = value; }
    QVector<AreaSequenceDestination> actualAreaSequence() const override { return rows; }
    QVector<AreaSequenceDestination> rows;
};

AbstractEncoderInputSettingWidget *makeKeepingEncoder(QWidget *parent) { return new KeepingEncoderPage(parent); }
AbstractAreaSequenceSettingWidget *makeKeepingSequence(QWidget *parent) { return new KeepingSequencePage(parent); }

// The values a shipped definition block lists for one editor (the first choice list of a
// scripted one).
QList<int> listedValues(const QJsonObject &block, const QString &key)
{
    QList<int> values;
    for (const QJsonValue &entry : block.value(key).toObject().value(QStringLiteral("values")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.contains(QStringLiteral("model"))) {
            for (const QJsonValue &item : object.value(QStringLiteral("model")).toArray())
                values << item.toObject().value(QStringLiteral("value")).toInt();
            break;
        }
        values << object.value(QStringLiteral("value")).toInt();
    }
    return values;
}

// The choices of a scripted list with the given id.
QList<int> listedValues(const QJsonObject &block, const QString &key, int id)
{
    QList<int> values;
    for (const QJsonValue &entry : block.value(key).toObject().value(QStringLiteral("values")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("id")).toInt(-1) != id)
            continue;
        for (const QJsonValue &item : object.value(QStringLiteral("model")).toArray())
            values << item.toObject().value(QStringLiteral("value")).toInt();
    }
    return values;
}

// Which functions a configuration switches on; the others keep their records' defaults.
enum Variant { InterlockVariant, MutingVariant };

// A configuration the model accepts, every value it sets away from its default. Which values a
// model offers comes from its shipped definition blocks.
std::unique_ptr<SafetyData::SafetySensorSettings> makeConfiguration(int model, Variant variant)
{
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(new SafetyData::SafetySensorSettings);
    const QJsonObject sensing = currentEditionBlock(QStringLiteral("sensing"));
    const QJsonObject interlock = currentEditionBlock(QStringLiteral("interlock"));
    const QJsonObject masterSlave = currentEditionBlock(QStringLiteral("master_slave"));
    const QJsonObject encoder = currentEditionBlock(QStringLiteral("encoder_input"));
    const bool muting = variant == MutingVariant;
    const bool hasMasterSlave = model != 1 && masterSlave.value(QStringLiteral("enable")).toBool();
    const bool hasEncoder = encoder.value(QStringLiteral("enable")).toBool();

    SensingSetting *s = settings->sensingSetting();
    s->setMinimumDetectionWidth(listedValues(sensing, QStringLiteral("minimum_detection_width")).value(muting ? 1 : 2));
    // Muting with dual protection and EDM leaves two areas to the pair inputs.
    s->setActiveAreas(muting ? 2 : 5);
    // A slave (the interlock variant where the model has master/slave) has no area input delay.
    s->setAreaInputDelay(muting ? 1 : (hasMasterSlave ? 0 : 3));
    s->setContamiWarningValue(muting ? 1 : 2);
    // The encoder refuses the fixed input mode, so only the muting variant uses it.
    s->setInputModeType(muting && sensing.value(QStringLiteral("InputFixedModeVisible")).toBool()
                            ? SensingSetting::FixedInputMode
                            : SensingSetting::PairInputMode);
    if (sensing.contains(QStringLiteral("auxiliary_output1"))) {
        // The lists a model offers follow interlock and muting (id 1 for interlock, 2 for muting);
        // MZC chooses them by the hardware inputs, which stay off here.
        const int list1 = model == 1 ? 0 : (muting ? 2 : 1);
        const int list2 = model == 1 ? 0 : (muting ? 2 : 0);
        s->setAuxOutput1(listedValues(sensing, QStringLiteral("auxiliary_output1"), list1).value(list1 == 0 ? 2 : 0));
        s->setAuxOutput2(listedValues(sensing, QStringLiteral("auxiliary_output2"), list2).value(list2 == 0 ? 3 : 0));
    }
    settings->laserOffModeSetting()->setEnabled(!muting);
    settings->nanoSegDisplaySetting()->setEnabled(!muting);
    settings->auxiliarySetting()->setDualProtectionEnabled(muting);
    settings->auxiliarySetting()->setWarning1Enabled(!muting);
    settings->auxiliarySetting()->setWarning2Enabled(!muting);
    settings->auxiliarySetting()->setMutingEnabled(muting);

    if (!muting) {
        InterlockSetting *first = settings->interlockSetting(Protection1);
        first->setEnabled(true);
        first->setStartRestartMode(InterlockSetting::SRMode(listedValues(interlock, QStringLiteral("start_restart_model")).last()));
        first->setDelay(4);
        if (hasMasterSlave && interlock.contains(QStringLiteral("comm_error_model")))
            first->setCommunicationError(true);
        ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
        reference->setEnabled(true);
        reference->setTolerance(150);
        reference->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
        settings->areaSequenceSetting()->setEnabled(true);
        settings->areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, 0, {1, 2}),
                                                         AreaSequenceDestination(nullptr, 2, {0, 1, 3, 4}, true)});
        if (model != 1) {
            settings->edmSetting(Protection1)->setEnabled(true);
            settings->edmSetting(Protection1)->setOnDelay(1);
            settings->edmSetting(Protection1)->setOffDelay(1);
        }
        if (hasMasterSlave) {
            MasterSlaveSetting *ms = settings->masterSlaveSetting();
            ms->setEnabled(true);
            ms->setCurrentDevice(1);
            ms->setSlaveCount(listedValues(masterSlave, QStringLiteral("slave_count")).last());
            ms->setSlaveOutputsUsed(true);
            ms->setRVCompatibleModeEnabled(masterSlave.value(QStringLiteral("rv_compatible_mode")).toBool());
        }
    } else {
        const int protections = model == 1 ? 3 : 2;
        for (int p = 0; p < protections; ++p) {
            MutingSetting *entry = settings->mutingSetting(ProtectionType(p));
            entry->setEnabled(true);
            entry->setInputSequence(1);
            entry->setInputTimeDifference(3 - p);
            entry->setMaximumMutingPeriod(3 - p);
            entry->setMaximumOverridePeriod(2 - p);
        }
        if (model != 1) {
            settings->edmSetting(Protection1)->setEnabled(true);
            settings->edmSetting(Protection1)->setOnDelay(0);
            settings->edmSetting(Protection1)->setOffDelay(2);
            settings->edmSetting(Protection2)->setEnabled(true);
            settings->edmSetting(Protection2)->setOnDelay(1);
            settings->edmSetting(Protection2)->setOffDelay(1);
        }
    }

    // The encoder record travels to the page and back on every model; only where the model has
    // the function is it switched on (never together with muting).
    EncoderInputSetting *e = settings->encoderInputSetting();
    e->setEnabled(hasEncoder && !muting);
    e->setEncoderPulse({120, 240});
    e->setErrorTolerance(7);
    e->setErrorTolerance34(9);
    e->setEncoder34Use(true);
    e->setRightSide(2);
    e->setEncoder3Tarminal(1);
    e->setEncoder4Tarminal(0);
    e->setBaseLine(12);
    // RVA takes the pattern count from the record; the others have 4 patterns without input E.
    e->setInputPattern(model == 2 ? 3 : 4);
    e->setInputEEnabled(false);
    EncoderPatternSetting pattern(nullptr, StaticInput, 2);
    pattern.setPatternComment(QStringLiteral("Dock"));
    e->setPatterns({pattern, EncoderPatternSetting(nullptr, EncoderInput, 1)});
    return settings;
}

// The configuration into the Function step, in the edition hub's order.
void applyInHubOrder(FunctionSelector &selector, const SafetyData::SafetySensorSettings &settings, int model)
{
    const SensingSetting *s = settings.sensingSetting();
    const bool dual = settings.auxiliarySetting()->dualProtectionEnabled();
    if (model == 2) {
        const QSignalBlocker blocker(&selector);
        selector.setMinDetectWidth(s->minimumDetectionWidth());
    } else {
        selector.setMinDetectWidth(s->minimumDetectionWidth());
    }
    selector.setAreaInputDelay(s->areaInputDelay());
    selector.setLaserOffMode(settings.laserOffModeSetting()->enabled());
    selector.resetDualProtect(dual);
    selector.setUpsideDownConfig(settings.nanoSegDisplaySetting()->enabled());
    selector.setAuxiliaryOutput1(s->auxOutput1());
    selector.setAuxiliaryOutput2(s->auxOutput2());
    selector.setContamiWarningValue(s->contamiWarningValue());
    selector.setAreaSwitchingInputModeType(s->inputModeType());

    int count = dual ? 2 : 1;
    if (model == 1) {
        count = 1;
        for (int p = 0; p < 5; ++p) {
            if (settings.interlockSetting(ProtectionType(p))->enabled() || settings.mutingSetting(ProtectionType(p))->enabled())
                count = p + 1;
        }
    } else {
        selector.resetDualProtect(dual);
    }
    selector.setProtectionCount(count);

    bool anyInterlock = false;
    bool anyMuting = false;
    for (int p = 0; p < 5; ++p) {
        anyInterlock = anyInterlock || settings.interlockSetting(ProtectionType(p))->enabled();
        anyMuting = anyMuting || settings.mutingSetting(ProtectionType(p))->enabled();
    }
    selector.setInterlockChecked(anyInterlock, false);
    for (int p = 4; p >= 0; --p) {
        const InterlockSetting *entry = settings.interlockSetting(ProtectionType(p));
        const auto type = ProtectionType(p);
        selector.changeInterlockEnabled(type, entry->enabled());
        selector.setCommunicationError(type, entry->communicationError());
        selector.setStartRestartMode(type, entry->startRestartMode());
        selector.setInterlockDelay(type, entry->delay());
        selector.setCommErrRestartMode(type, entry->commErrRestartMode());
        if (p == 0)
            selector.updateAuxiliaryOutput1();
        if (p == 1)
            selector.updateAuxiliaryOutput2();
    }

    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    selector.setReferenceMonitorChecked(reference->enabled());
    selector.setReferenceMonitorTolerance(100);
    selector.setReferenceMonitorTolerance(reference->tolerance());
    selector.setReferenceResponseTime(reference->responseTime());

    selector.setMutingChecked(anyMuting, false);
    for (int p = 4; p >= 0; --p) {
        const MutingSetting *entry = settings.mutingSetting(ProtectionType(p));
        const auto type = ProtectionType(p);
        selector.setEachMutingChecked(type, entry->enabled());
        selector.changeMutingEnabled(type, entry->enabled());
        selector.setMutingInputSequence(type, entry->inputSequence());
        selector.setMutingInputInterval(type, entry->inputTimeDifference());
        selector.setMaximumMutingPeriod(type, entry->maximumMutingPeriod());
        selector.setMaximumOverridePeriod(type, entry->maximumOverridePeriod());
        if (p == 0)
            selector.updateAuxiliaryOutput1();
        if (p == 1)
            selector.updateAuxiliaryOutput2();
    }

    const EDMSetting *edm1 = settings.edmSetting(Protection1);
    const EDMSetting *edm2 = settings.edmSetting(Protection2);
    selector.setEDMChecked(edm1->enabled() || edm2->enabled(), false);
    selector.changeEDM1Enabled(edm1->enabled());
    selector.changeEDM2Enabled(edm2->enabled());
    selector.setEDMOnDelay(Protection1, edm1->onDelay());
    selector.setEDMOffDelay(Protection1, edm1->offDelay());
    selector.setEDMOnDelay(Protection2, edm2->onDelay());
    selector.setEDMOffDelay(Protection2, edm2->offDelay());

    const MasterSlaveSetting *ms = settings.masterSlaveSetting();
    selector.setMasterSlaveChecked(ms->enabled());
    selector.setSlaveCount(ms->slaveCount());
    selector.setCurrentDevice(ms->currentDevice());
    selector.setOwnOutputsUsed(ms->slaveOutputsUsed());
    selector.setRVCompatibleModeChecked(ms->rvCompatibleModeEnabled());

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    selector.setEncoderInputSetting(encoder);
    selector.setEncoderInputChecked(encoder->enabled());
    selector.setDefinedArea(s->activeAreas(), false);
    selector.editFinishedAreaCountNotifi(s->activeAreas());
    selector.setEncoderInputSetting(encoder);
    selector.update4PatternSetting();

    selector.setAreaSequenceChecked(settings.areaSequenceSetting()->enabled());
    selector.setAreaSequenceSetting(settings.areaSequenceSetting()->destination());
}

// The Function step's part of a configuration, collected with the edition hub's rules.
std::unique_ptr<SafetyData::SafetySensorSettings> collectWithHubRules(const FunctionSelector &selector, int model)
{
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(new SafetyData::SafetySensorSettings);
    SensingSetting *s = settings->sensingSetting();
    s->setMinimumDetectionWidth(selector.minDetectWidth());
    s->setActiveAreas(selector.definedAreaCount());
    s->setAreaInputDelay(selector.areaInputDelay());
    s->setAuxOutput1(selector.auxiliaryOutput1());
    s->setAuxOutput2(selector.auxiliaryOutput2());
    s->setContamiWarningValue(selector.contamiWarningValue());
    s->setInputModeType(SensingSetting::InputModeType(selector.areaSwitchingInputModeType()));
    settings->laserOffModeSetting()->setEnabled(selector.isLaserOffMode());
    const bool dual = selector.isDualProtectChecked();
    settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    settings->auxiliarySetting()->setWarning1Enabled(!dual);
    settings->auxiliarySetting()->setWarning2Enabled(!dual);
    settings->auxiliarySetting()->setMutingEnabled(selector.isMutingChecked());
    settings->nanoSegDisplaySetting()->setEnabled(selector.isUpsideDownConfig());
    for (int p = 0; p < 5; ++p) {
        const auto type = ProtectionType(p);
        if (model != 1) {
            if (EDMSetting *edm = settings->edmSetting(type)) {
                edm->setEnabled(selector.isEDMChecked(type));
                edm->setOnDelay(selector.edmOnDelay(type));
                edm->setOffDelay(selector.edmOffDelay(type));
            }
        }
        InterlockSetting *interlock = settings->interlockSetting(type);
        interlock->setEnabled(selector.isInterlockChecked() && selector.isEachInterlockChecked(type));
        interlock->setStartRestartMode(InterlockSetting::SRMode(selector.startRestartMode(type)));
        interlock->setDelay(selector.interlockDelay(type));
        interlock->setCommunicationError(selector.isCommunicationErrorChecked(type));
        interlock->setCommErrRestartMode(selector.commErrRestartMode(type));
        MutingSetting *muting = settings->mutingSetting(type);
        muting->setEnabled(selector.isMutingChecked() && selector.isEachMutingChecked(type));
        muting->setInputSequence(selector.mutingInputSequence(type));
        muting->setInputTimeDifference(selector.mutingInputInterval(type));
        muting->setMaximumMutingPeriod(selector.maximumMutingPeriod(type));
        muting->setMaximumOverridePeriod(selector.maximumOverridePeriod(type));
    }
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    reference->setEnabled(selector.isReferenceMonitorChecked());
    reference->setTolerance(selector.referenceMonitorTolerance());
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(selector.referenceResponseTime()));
    settings->areaSequenceSetting()->setEnabled(selector.isAreaSequenceChecked());
    settings->areaSequenceSetting()->setDestination(selector.areaSequenceSetting());
    if (model != 1) {
        MasterSlaveSetting *ms = settings->masterSlaveSetting();
        ms->setEnabled(selector.isMasterSlaveChecked());
        ms->setCurrentDevice(selector.currentDevice());
        ms->setSlaveCount(selector.slaveCount());
        ms->setSlaveOutputsUsed(selector.isOwnOutputsUsed());
        ms->setRVCompatibleModeEnabled(selector.isRVCompatibleModeChecked());
    }
    EncoderInputSetting *e = settings->encoderInputSetting();
    e->setEnabled(selector.isEncoderInputChecked());
    e->setEncoderPulse(selector.encoderPulse());
    e->setErrorTolerance(selector.encoderErrorTolerance());
    e->setErrorTolerance34(selector.encoderErrorTolerance34());
    e->setInputEEnabled(selector.isInputEEnabled());
    e->setPatterns(selector.encoderPatternSetting());
    e->setEncoder34Use(selector.isEncoderInput34Checked());
    e->setInputPattern(selector.encoderPatternCount());
    e->setRightSide(selector.encoderRightSide());
    e->setEncoder3Tarminal(selector.inputCombination3());
    e->setEncoder4Tarminal(selector.inputCombination4());
    e->setBaseLine(selector.encoderBaseLine());
    return settings;
}

// Every value the Function step carries, one "name=value" line each, so two configurations
// compare field by field and a difference names its field.
QStringList functionFields(const SafetyData::SafetySensorSettings &settings, int model)
{
    const bool hasMasterSlave =
        model != 1 && currentEditionBlock(QStringLiteral("master_slave")).value(QStringLiteral("enable")).toBool();
    QStringList fields;
    const auto add = [&fields](const QString &name, const QVariant &value) {
        fields << name + QLatin1Char('=') + value.toString();
    };
    const SensingSetting *s = settings.sensingSetting();
    add("minimumDetectionWidth", s->minimumDetectionWidth());
    add("activeAreas", s->activeAreas());
    add("areaInputDelay", s->areaInputDelay());
    add("auxOutput1", s->auxOutput1());
    add("auxOutput2", s->auxOutput2());
    add("contamiWarningValue", s->contamiWarningValue());
    add("inputModeType", int(s->inputModeType()));
    add("laserOff", settings.laserOffModeSetting()->enabled());
    add("upsideDown", settings.nanoSegDisplaySetting()->enabled());
    const AuxiliarySetting *aux = settings.auxiliarySetting();
    add("dualProtection", aux->dualProtectionEnabled());
    add("warning1", aux->warning1Enabled());
    add("warning2", aux->warning2Enabled());
    add("auxMuting", aux->mutingEnabled());
    for (int p = 0; p < 5; ++p) {
        const auto type = ProtectionType(p);
        const QString n = QString::number(p + 1);
        if (model != 1 && p < 2) {
            const EDMSetting *edm = settings.edmSetting(type);
            add("edm" + n + ".enabled", edm->enabled());
            add("edm" + n + ".onDelay", edm->onDelay());
            add("edm" + n + ".offDelay", edm->offDelay());
        }
        const InterlockSetting *interlock = settings.interlockSetting(type);
        add("interlock" + n + ".enabled", interlock->enabled());
        add("interlock" + n + ".startRestartMode", int(interlock->startRestartMode()));
        add("interlock" + n + ".delay", interlock->delay());
        add("interlock" + n + ".communicationError", interlock->communicationError());
        add("interlock" + n + ".commErrRestartMode", interlock->commErrRestartMode());
        const MutingSetting *muting = settings.mutingSetting(type);
        add("muting" + n + ".enabled", muting->enabled());
        add("muting" + n + ".inputSequence", muting->inputSequence());
        add("muting" + n + ".inputTimeDifference", muting->inputTimeDifference());
        add("muting" + n + ".maximumMutingPeriod", muting->maximumMutingPeriod());
        add("muting" + n + ".maximumOverridePeriod", muting->maximumOverridePeriod());
    }
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    add("reference.enabled", reference->enabled());
    add("reference.tolerance", reference->tolerance());
    add("reference.responseTime", int(reference->responseTime()));
    add("areaSequence.enabled", settings.areaSequenceSetting()->enabled());
    for (const AreaSequenceDestination &row : settings.areaSequenceSetting()->destination()) {
        QStringList targets;
        for (int area : row.destination())
            targets << QString::number(area);
        add("areaSequence." + QString::number(row.areaId()), targets.join(',') + (row.allAssigned() ? " all" : ""));
    }
    // Without the function the page has no editors, and the hub reads their neutral answers.
    if (hasMasterSlave) {
        const MasterSlaveSetting *ms = settings.masterSlaveSetting();
        add("masterSlave.enabled", ms->enabled());
        add("masterSlave.currentDevice", ms->currentDevice());
        add("masterSlave.slaveCount", ms->slaveCount());
        add("masterSlave.slaveOutputsUsed", ms->slaveOutputsUsed());
        add("masterSlave.rvCompatibleMode", ms->rvCompatibleModeEnabled());
    }
    const EncoderInputSetting *e = settings.encoderInputSetting();
    add("encoder.enabled", e->enabled());
    QStringList pulses;
    for (int pulse : e->encoderPulse())
        pulses << QString::number(pulse);
    add("encoder.pulses", pulses.join(','));
    add("encoder.errorTolerance", e->errorTolerance());
    add("encoder.errorTolerance34", e->errorTolerance34());
    add("encoder.inputE", e->inputEEnabled());
    add("encoder.34Use", e->encoder34Use());
    add("encoder.inputPattern", e->inputPattern());
    add("encoder.rightSide", e->rightSide());
    add("encoder.terminal3", e->encoder3Tarminal());
    add("encoder.terminal4", e->encoder4Tarminal());
    add("encoder.baseLine", e->baseLine());
    add("encoder.patterns", e->patterns().size());
    for (int i = 0; i < e->patterns().size(); ++i) {
        const EncoderPatternSetting &pattern = e->patterns().at(i);
        add(QStringLiteral("encoder.pattern%1").arg(i),
            QStringLiteral("%1 %2 %3").arg(int(pattern.type())).arg(pattern.staticArea()).arg(pattern.patternComment()));
    }
    return fields;
}

// The lines of two field lists that differ, as "name: in -> out".
QStringList differences(const QStringList &in, const QStringList &out)
{
    QStringList result;
    for (int i = 0; i < qMax(in.size(), out.size()); ++i) {
        const QString a = in.value(i);
        const QString b = out.value(i);
        if (a != b)
            result << a + QStringLiteral(" -> ") + b.section(QLatin1Char('='), 1);
    }
    return result;
}

} // namespace

class TestFunctionSelectorRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // The choice lists of the definition files carry their texts per language; the editors show
    // the entries of the current one.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void cleanup()
    {
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
    }

    void configuration_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("variant");
        for (const auto &pair : shippedVersions()) {
            QTest::addRow("model %d version %d interlock", pair.first, pair.second) << pair.first << pair.second << int(InterlockVariant);
            QTest::addRow("model %d version %d muting", pair.first, pair.second) << pair.first << pair.second << int(MutingVariant);
        }
    }

    // A whole configuration copied in through the setters in the hub's order comes back out of
    // the queries record by record, on every shipped model and version.
    void configuration()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, variant);
        PluginsManager::instance()->setModelAndVersion(model, version);
        ScriptedPrompts prompts;
        FunctionSelector::setEncoderInputMaker(&makeKeepingEncoder);
        FunctionSelector::setAreaSequenceMaker(&makeKeepingSequence);
        FunctionSelector selector;
        for (const QJsonValue &value : PluginsManager::instance()->settingEditionModel()) {
            const QJsonObject block = value.toObject();
            const QString name = block.value(QStringLiteral("widget_name")).toString();
            if (name == QLatin1String("sensing"))
                selector.setSensingModel(block);
            else if (name == QLatin1String("reference_monitor"))
                selector.setReferenceMonitorModel(block);
            else if (name == QLatin1String("encoder_input"))
                selector.setEncoderInputModel(block);
            else if (name == QLatin1String("master_slave"))
                selector.setMasterSlaveModel(block);
            else if (name == QLatin1String("interlock"))
                selector.setInterlockModel(block);
            else if (name == QLatin1String("muting"))
                selector.setMutingModel(block);
            else if (name == QLatin1String("function_selector"))
                selector.setFunctionSelectorModel(block);
        }
        selector.setVersionType(version, SensorTypeInformation::SensorModel(model));
        selector.setModified(false);

        const auto in = makeConfiguration(model, Variant(variant));
        applyInHubOrder(selector, *in, model);
        QVERIFY(selector.isModified());
        const auto out = collectWithHubRules(selector, model);
        const QStringList changed = differences(functionFields(*in, model), functionFields(*out, model));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));

        // The hub clears the flag once the configuration is in; reading it back changes nothing.
        selector.setModified(false);
        collectWithHubRules(selector, model);
        QVERIFY(!selector.isModified());
    }
};

QTEST_MAIN(TestFunctionSelectorRoundTrip)
#include "tst_functionselectorroundtrip.moc"
