#include "workflow/sensoreditionwidget.h"

namespace {
QString editionFlagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent)
{
    // A machine that announced its end no longer runs.
    connect(this, &SensorEditionWidget::editionModeMachineFinished, this, [this] { m_editionMachineRunning = false; });
    connect(this, &SensorEditionWidget::defaultMachineFinished, this, [this] { m_defaultMachineRunning = false; });
}

QAction *SensorEditionWidget::areaAction(AreaActionKind) const
{
    return nullptr;
}

void SensorEditionWidget::setEditionSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

void SensorEditionWidget::logCall(const QString &call)
{
    m_calls.append(call);
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    m_readFromSensorEnabled = enabled;
}

void SensorEditionWidget::showGeneralStep(bool silent)
{
    logCall(QStringLiteral("showGeneralStep(%1)").arg(editionFlagText(silent)));
    m_step = GeneralStep;
    m_arrowTransmitEnabled = false;
}

void SensorEditionWidget::restoreCurrentStep()
{
    logCall(QStringLiteral("restoreCurrentStep"));
    m_stepBarEnabled = true;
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

void SensorEditionWidget::clearEditorDirtyFlags()
{
    logCall(QStringLiteral("clearEditorDirtyFlags"));
    m_dirty = false;
}

void SensorEditionWidget::applyFunctionSettingsToAreaEdition()
{
    logCall(QStringLiteral("applyFunctionSettingsToAreaEdition"));
}

void SensorEditionWidget::recreateAreas()
{
    logCall(QStringLiteral("recreateAreas"));
}

void SensorEditionWidget::reloadSettingsToWidgets()
{
    logCall(QStringLiteral("reloadSettingsToWidgets"));
}

void SensorEditionWidget::clearSdCardDeviceList()
{
    logCall(QStringLiteral("clearSdCardDeviceList"));
}

void SensorEditionWidget::resetAreaView()
{
    logCall(QStringLiteral("resetAreaView"));
}

void SensorEditionWidget::applySettingsToWidgets(SafetyData::SafetySensorSettings *settings)
{
    logCall(QStringLiteral("applySettingsToWidgets"));
    m_appliedSettings = settings;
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

bool SensorEditionWidget::validation(const QString &name)
{
    logCall(name);
    return m_failingValidations.contains(name);
}

bool SensorEditionWidget::validateUdpSettings()
{
    return validation(QStringLiteral("validateUdpSettings"));
}

bool SensorEditionWidget::validateAreaSequence()
{
    return validation(QStringLiteral("validateAreaSequence"));
}

bool SensorEditionWidget::validateEncoderVelocities()
{
    return validation(QStringLiteral("validateEncoderVelocities"));
}

bool SensorEditionWidget::validateEncoderAreaUniqueness()
{
    return validation(QStringLiteral("validateEncoderAreaUniqueness"));
}

bool SensorEditionWidget::validateEncoderAreas()
{
    return validation(QStringLiteral("validateEncoderAreas"));
}

bool SensorEditionWidget::validateEncoderPatterns()
{
    return validation(QStringLiteral("validateEncoderPatterns"));
}

bool SensorEditionWidget::validateEncoders34()
{
    return validation(QStringLiteral("validateEncoders34"));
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

void SensorEditionWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    logCall(QStringLiteral("setAllAreas(%1)").arg(areas.size()));
    m_areas = areas;
}

void SensorEditionWidget::endOperationProgress()
{
    logCall(QStringLiteral("endOperationProgress"));
}
