#include "monitor/sensordiagnosticwidget.h"

SensorDiagnosticWidget::SensorDiagnosticWidget(QWidget *parent)
    : QWidget(parent)
{
}

void SensorDiagnosticWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_calls.append(QStringLiteral("setSensorSettings"));
    m_settings = settings;
}

void SensorDiagnosticWidget::updateContamination(const SensorInformationData &)
{
    ++m_informationCount;
}

void SensorDiagnosticWidget::startDiagnosis()
{
    m_calls.append(QStringLiteral("startDiagnosis"));
    m_running = true;
}

void SensorDiagnosticWidget::stopDiagnosis()
{
    m_calls.append(QStringLiteral("stopDiagnosis"));
    m_running = false;
}
