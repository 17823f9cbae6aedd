#include "monitor/sensormonitorwidget.h"

#include "files/common/filesuffixes.h"
#include "model/records/safetysensorsettings.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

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

SensorMonitorWidget::~SensorMonitorWidget() = default;

void SensorMonitorWidget::setupWindowMenu(QMainWindow *window, QMenu *menu)
{
    createDocks(window, menu);
}

void SensorMonitorWidget::createDocks(QMainWindow *window, QWidget *menu)
{
    if (!window || !m_docks.isEmpty())
        return;
    struct Dock {
        const char *name;
        const char *title;
        bool listed;
    };
    const Dock docks[] = {
        {"treeDock", QT_TR_NOOP("Function"), true},
        {"tableDock", QT_TR_NOOP("Detection table"), false},
        {"logTableDock", QT_TR_NOOP("Log table"), true},
        {"plotVisiblePanelDock", QT_TR_NOOP("Plot Panel"), true},
    };
    for (const Dock &entry : docks) {
        auto *dock = new QDockWidget(window);
        dock->setObjectName(QLatin1String(entry.name));
        dock->setAllowedAreas(Qt::AllDockWidgetAreas);
        dock->setWidget(new QWidget(dock));
        dock->hide();
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setWindowTitle(tr(entry.title));
        dock->close();
        if (menu && entry.listed)
            menu->addAction(dock->toggleViewAction());
        m_docks.append(dock);
    }
}

bool SensorMonitorWidget::openLogFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !isMeasurementSuffix(file.suffix()))
        return false;
    m_logFile = path;
    return true;
}

void SensorMonitorWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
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

void SensorMonitorWidget::measurementReady(SafetyLogData log)
{
    ++m_measurementCount;
    m_lastMeasurement = log;
}

void SensorMonitorWidget::onMeasurementStopped()
{
    if (m_toolBoxIndex == 2)
        resetView();
}

void SensorMonitorWidget::clearBackground()
{
    logCall(QStringLiteral("clearBackground"));
}

void SensorMonitorWidget::resetView()
{
    logCall(QStringLiteral("resetView"));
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
