#include "report/reportwidget.h"

ReportWidget::ReportWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ReportWidget::showGeneralPage()
{
    m_calls.append(QStringLiteral("showGeneralPage"));
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_calls.append(QStringLiteral("setSensorSettings"));
    m_settings = settings;
}

void ReportWidget::setAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_calls.append(QStringLiteral("setAreas(%1)").arg(areas.size()));
    m_areas = areas;
}

void ReportWidget::setMaxProtectionRegions(int count)
{
    m_calls.append(QStringLiteral("setMaxProtectionRegions(%1)").arg(count));
    m_maxProtectionRegions = count;
}

void ReportWidget::refreshLogs()
{
    m_calls.append(QStringLiteral("refreshLogs"));
}

void ReportWidget::setGeneralSetting(GeneralSetting *)
{
    m_calls.append(QStringLiteral("setGeneralSetting"));
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    m_calls.append(QStringLiteral("updateErrorLog"));
    m_errorLog = data;
    m_hasErrorLog = true;
}

void ReportWidget::clearErrorLog()
{
    m_calls.append(QStringLiteral("clearErrorLog"));
    m_errorLog = ErrorLogData();
    m_hasErrorLog = false;
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> logs)
{
    m_calls.append(QStringLiteral("updateDetectionLog(%1)").arg(logs.size()));
    m_detectionLog = logs;
}

void ReportWidget::clearDetectionLog()
{
    m_calls.append(QStringLiteral("clearDetectionLog"));
    m_detectionLog.clear();
}
