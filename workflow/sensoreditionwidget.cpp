#include "workflow/sensoreditionwidget.h"

#include "settings/shared/uiprompts.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"

#include <QCoreApplication>

namespace {
QString editionFlagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent)
    , m_settings(new SafetyData::SafetySensorSettings(this))
    , m_areaModel(new AreaTableModel)
{
    // A machine that announced its end no longer runs.
    connect(this, &SensorEditionWidget::editionModeMachineFinished, this, [this] { m_editionMachineRunning = false; });
    connect(this, &SensorEditionWidget::defaultMachineFinished, this, [this] { m_defaultMachineRunning = false; });
}

SensorEditionWidget::~SensorEditionWidget() = default;

QAction *SensorEditionWidget::areaAction(AreaActionKind) const
{
    return nullptr;
}

void SensorEditionWidget::refuseValidation(const QString &name, const QString &warning)
{
    m_refusedValidation = name;
    m_refusalWarning = warning;
}

bool SensorEditionWidget::refuses(const char *name)
{
    m_calls << QLatin1String(name);
    if (m_refusedValidation != QLatin1String(name))
        return false;
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), m_refusalWarning);
    return true;
}

bool SensorEditionWidget::validateUdpSettings()
{
    return refuses("validateUdpSettings");
}

bool SensorEditionWidget::validateAreaSequence()
{
    return refuses("validateAreaSequence");
}

bool SensorEditionWidget::validateEncoderAreaUniqueness()
{
    return refuses("validateEncoderAreaUniqueness");
}

bool SensorEditionWidget::validateEncoderPatterns()
{
    return refuses("validateEncoderPatterns");
}

bool SensorEditionWidget::validateEncoderAreas()
{
    return refuses("validateEncoderAreas");
}

bool SensorEditionWidget::validateEncoderVelocities()
{
    return refuses("validateEncoderVelocities");
}

bool SensorEditionWidget::validateEncoders34()
{
    return refuses("validateEncoders34");
}

void SensorEditionWidget::clearEditorDirtyFlags()
{
    m_dirty = false;
}

void SensorEditionWidget::accumulateUnsupportFlags()
{
    m_calls << QStringLiteral("accumulateUnsupportFlags");
}

int SensorEditionWidget::checkUnsupportedSetting()
{
    m_calls << QStringLiteral("checkUnsupportedSetting");
    const int flags = m_unsupportFlags;
    m_unsupportFlags = 0;
    return flags;
}

void SensorEditionWidget::showGeneralStep(bool silent)
{
    m_calls << QStringLiteral("showGeneralStep(%1)").arg(silent ? "true" : "false");
    m_step = General;
    m_arrowTransmitEnabled = false;
    emit editionTypeChanged(General);
}

void SensorEditionWidget::selectEditionType(ConfigurationType type)
{
    m_step = type;
    emit editionTypeChanged(type);
}

void SensorEditionWidget::recreateAreas()
{
    m_calls << QStringLiteral("recreateAreas");
    m_areas.clear();
}

void SensorEditionWidget::clearSdCardDeviceList()
{
    m_calls << QStringLiteral("clearSdCardDeviceList");
    m_sdCardInfo = SDCardSettings();
}

void SensorEditionWidget::measurementReady(SafetyLogData log)
{
    ++m_measurementCount;
    m_lastMeasurement = log;
}

void SensorEditionWidget::setSDCardInfo(SDCardSettings settings)
{
    m_calls << QStringLiteral("setSDCardInfo");
    m_sdCardInfo = settings;
}

void SensorEditionWidget::applyFunctionSettingsToAreaEdition()
{
    m_calls << QStringLiteral("applyFunctionSettingsToAreaEdition");
}

void SensorEditionWidget::reloadSettingsToWidgets()
{
    m_calls << QStringLiteral("reloadSettingsToWidgets");
    m_settings->init();
}

void SensorEditionWidget::applySettingsToWidgets(SafetyData::SafetySensorSettings *settings)
{
    m_calls << QStringLiteral("applySettingsToWidgets");
    if (settings)
        m_settings->copyFrom(*settings);
}

SafetyData::SafetySensorSettings *SensorEditionWidget::collectSettingsFromWidgets()
{
    return m_settings;
}

QString SensorEditionWidget::referenceMonitorHint() const
{
    return tr("For access protection (vertical) application, the reference segments should be configured on each "
              "side such that displacements are detected easily.")
        + QLatin1Char('\n') + tr("Refer to user's manual for detail.");
}

void SensorEditionWidget::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    m_calls << QStringLiteral("setAllAreas(%1)").arg(areas.size());
    m_areas = areas;
}

void SensorEditionWidget::setSensorRotation(double value)
{
    m_rotation = value;
}

void SensorEditionWidget::setSensorFlipped(bool state)
{
    m_flipped = state;
}

void SensorEditionWidget::setZoomLevel(int value)
{
    m_zoomLevel = value;
}

void SensorEditionWidget::setOnDelay(int delay)
{
    m_onDelay = delay;
}

void SensorEditionWidget::setOffDelay(int delay)
{
    m_offDelay = delay;
}

void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    m_minDetectionWidth = value;
}

void SensorEditionWidget::setDate(QString text)
{
    m_date = text;
}

void SensorEditionWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
}

void SensorEditionWidget::updateSensorSettingsModel(QJsonArray params)
{
    m_settingsModel = params;
}

void SensorEditionWidget::updateConfirmSettingsModel(QJsonArray params)
{
    m_confirmModel = params;
}

void SensorEditionWidget::logCall(const QString &call)
{
    m_calls.append(call);
}

void SensorEditionWidget::setEditionSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

void SensorEditionWidget::restoreCurrentStep()
{
    logCall(QStringLiteral("restoreCurrentStep"));
    m_stepBarEnabled = true;
}

void SensorEditionWidget::restoreStep(ConfigurationType step)
{
    logCall(QStringLiteral("restoreStep(%1)").arg(int(step)));
    m_stepBarEnabled = true;
    // Function, Area and Confirm are entered as they are; anything else is the General step.
    if (step == Function || step == EditArea || step == Confirm)
        selectEditionType(step);
    else
        showGeneralStep(true);
}

void SensorEditionWidget::lockArrowAreaSteps()
{
    logCall(QStringLiteral("lockArrowAreaSteps"));
}

void SensorEditionWidget::setStepBarEnabled(bool enabled)
{
    logCall(QStringLiteral("setStepBarEnabled(%1)").arg(editionFlagText(enabled)));
    m_stepBarEnabled = enabled;
}

void SensorEditionWidget::setArrowSensorMode(bool sensorMode)
{
    logCall(QStringLiteral("setArrowSensorMode(%1)").arg(editionFlagText(sensorMode)));
    m_arrowSensorMode = sensorMode;
}

void SensorEditionWidget::setAreaActionsForStep(bool enable)
{
    logCall(QStringLiteral("setAreaActionsForStep(%1)").arg(editionFlagText(enable)));
    m_areaActionsEnabled = enable && isAreaEditionStepChecked();
}

void SensorEditionWidget::resetArrowBar()
{
    logCall(QStringLiteral("resetArrowBar"));
}

void SensorEditionWidget::resetAreaView()
{
    logCall(QStringLiteral("resetAreaView"));
}

void SensorEditionWidget::changeVersionInfo(const GeneralSetting &)
{
    logCall(QStringLiteral("changeVersionInfo"));
}

void SensorEditionWidget::setPassword(const QString &password)
{
    logCall(QStringLiteral("setPassword"));
    m_password = password;
}

void SensorEditionWidget::startEditionModeMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *, bool isReading, bool isMonitor)
{
    logCall(QStringLiteral("startEditionModeMachine(%1,%2,%3)")
                .arg(areas.size())
                .arg(editionFlagText(isReading), editionFlagText(isMonitor)));
    m_editionMachineRunning = true;
}

void SensorEditionWidget::stopEditionMachines()
{
    logCall(QStringLiteral("stopEditionMachines"));
    m_editionMachineRunning = false;
    m_defaultMachineRunning = false;
}

void SensorEditionWidget::startSensorDefaultMachine(const QByteArray &subHeader)
{
    logCall(QStringLiteral("startSensorDefaultMachine(%1)").arg(QString::fromLatin1(subHeader)));
    m_defaultMachineRunning = true;
}

void SensorEditionWidget::setTeachingEnabled(bool value)
{
    logCall(QStringLiteral("setTeachingEnabled(%1)").arg(editionFlagText(value)));
    m_teachingEnabled = value;
}

void SensorEditionWidget::setArrowTransmitEnabled(bool value)
{
    logCall(QStringLiteral("setArrowTransmitEnabled(%1)").arg(editionFlagText(value)));
    m_arrowTransmitEnabled = value;
}

void SensorEditionWidget::cancelReadOperation()
{
    logCall(QStringLiteral("cancelReadOperation"));
}

void SensorEditionWidget::cancelDefaultOperation()
{
    logCall(QStringLiteral("cancelDefaultOperation"));
}

void SensorEditionWidget::endOperationProgress()
{
    logCall(QStringLiteral("endOperationProgress"));
}
