#include "monitor/sensormonitorwidget.h"

#include "model/records/safetysensorsettings.h"

namespace {
QString monitorFlagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent)
    , m_settings(new SafetyData::SafetySensorSettings(this))
{
}

void SensorMonitorWidget::setupWindowMenu(QMainWindow *, QMenu *)
{
}

void SensorMonitorWidget::logCall(const QString &call)
{
    m_calls.append(call);
}

void SensorMonitorWidget::startMonitoring(bool changeMode, bool keepSettings)
{
    logCall(QStringLiteral("startMonitoring(%1,%2)").arg(monitorFlagText(changeMode), monitorFlagText(keepSettings)));
    m_monitoring = true;
}

void SensorMonitorWidget::stopMonitoring()
{
    logCall(QStringLiteral("stopMonitoring"));
    m_monitoring = false;
}

void SensorMonitorWidget::setMonitorPanelsVisible(bool visible)
{
    logCall(QStringLiteral("setMonitorPanelsVisible(%1)").arg(monitorFlagText(visible)));
    m_panelsVisible = visible;
}

void SensorMonitorWidget::clearAreaView()
{
    logCall(QStringLiteral("clearAreaView"));
}

void SensorMonitorWidget::clearDisplay()
{
    logCall(QStringLiteral("clearDisplay"));
}

void SensorMonitorWidget::stopRecording()
{
    logCall(QStringLiteral("stopRecording"));
    m_recording = false;
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    logCall(QStringLiteral("setRecordersEnabled(%1)").arg(monitorFlagText(enabled)));
    m_recordersEnabled = enabled;
}

void SensorMonitorWidget::setPassword(const QString &password)
{
    logCall(QStringLiteral("setPassword"));
    m_password = password;
}

void SensorMonitorWidget::setSensorIdentity(GeneralSetting *)
{
    logCall(QStringLiteral("setSensorIdentity"));
}

void SensorMonitorWidget::setErrDistLimit(long value)
{
    logCall(QStringLiteral("setErrDistLimit(%1)").arg(value));
    m_errDistLimit = value;
}

void SensorMonitorWidget::setErrDistThreshold(int value)
{
    logCall(QStringLiteral("setErrDistThreshold(%1)").arg(value));
    m_errDistThreshold = value;
}

void SensorMonitorWidget::cancelReadOperation()
{
    logCall(QStringLiteral("cancelReadOperation"));
}

void SensorMonitorWidget::stopSensorReadProgress()
{
    logCall(QStringLiteral("stopSensorReadProgress"));
}
