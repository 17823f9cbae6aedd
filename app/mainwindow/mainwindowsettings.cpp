// The main window's stored preferences: window layout, view values, interface and the
// model/version pair in "Settings.ini".
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "files/common/settingsfile.h"
#include "app/mainwindow/windowstatecheck.h"
#include "app/welcome/welcomewindowwidget.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QDir>
#include <QSettings>

#include <cmath>

namespace {

const char *const geometryKey = "MainWindowGeometry";
const char *const stateKey = "MainWindowState";
const char *const serialDefaultKey = "SerialConnectionDefault";
const char *const currentPathKey = "CurrentPath";
const char *const monitorZoomKey = "MonitorZoomLevel";
const char *const editionZoomKey = "EditionZoomLevel";
const char *const rotationKey = "SensorRotation";
const char *const flippedKey = "SensorFlipped";
const char *const versionKey = "VersionSelection";
const char *const modelKey = "ModelSelection";

} // namespace

void MainWindow::writeSettings()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    // The monitor mode's panels are hidden on the other pages: the saved state keeps them as
    // the monitor mode shows them, so a panel left closed or open stays so after a restart.
    const bool panelsHidden = m_monitor && !m_monitor->arePanelsShown();
    const bool updates = updatesEnabled();
    if (panelsHidden) {
        setUpdatesEnabled(false);
        m_monitor->setMonitorPanelsVisible(true);
    }
    settings.setValue(QLatin1String(stateKey), saveState(0));
    if (panelsHidden) {
        m_monitor->setMonitorPanelsVisible(false);
        setUpdatesEnabled(updates);
    }
    settings.setValue(QLatin1String(serialDefaultKey), ui->actionSerial_connection->isChecked());
    settings.setValue(QLatin1String(currentPathKey), QDir::currentPath());
    if (m_monitor)
        settings.setValue(QLatin1String(monitorZoomKey), m_monitor->zoomLevel());
    if (m_edition) {
        settings.setValue(QLatin1String(editionZoomKey), m_edition->plotZoomLevel());
        settings.setValue(QLatin1String(rotationKey), m_edition->plotRotation());
        settings.setValue(QLatin1String(flippedKey), m_edition->isPlotFlipped());
    }
    // A selector without a selection keeps what was stored.
    if (m_versionSelector->currentValue() >= 0)
        settings.setValue(QLatin1String(versionKey), m_versionSelector->currentValue());
    if (m_modelSelector->currentValue() >= 0)
        settings.setValue(QLatin1String(modelKey), m_modelSelector->currentValue());
}

void MainWindow::readSettings()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    restoreGeometry(settings.value(QLatin1String(geometryKey)).toByteArray());
    // A layout the toolkit could not restore safely (a damaged or hand-edited file) leaves the
    // tool bars and docks as built.
    const QByteArray state = settings.value(QLatin1String(stateKey)).toByteArray();
    if (WindowStateCheck::isRestorable(state, 0) && restoreState(state, 0) && m_monitor)
        m_monitor->takePanelsFromWindowState();
    m_serialDefault = settings.value(QLatin1String(serialDefaultKey), true).toBool();

    // The canvas turns from 0 up to 360 degrees; anything else in the file (not a number, out of
    // range) counts as absent, as the pages could not show it.
    double rotation = settings.value(QLatin1String(rotationKey), 0.0).toDouble();
    if (!std::isfinite(rotation) || rotation < 0.0 || rotation >= 360.0)
        rotation = 0.0;
    const bool flipped = settings.value(QLatin1String(flippedKey), false).toBool();
    if (m_edition) {
        m_edition->setZoomLevel(settings.value(QLatin1String(editionZoomKey), 50).toInt());
        m_edition->setSensorRotation(rotation);
        m_edition->setSensorFlipped(flipped);
    }
    if (m_monitor) {
        m_monitor->setZoomLevel(settings.value(QLatin1String(monitorZoomKey), 50).toInt());
        m_monitor->setSensorRotation(rotation);
        m_monitor->setSensorFlipped(flipped);
    }
    if (m_report) {
        m_report->setSensorRotation(rotation);
        m_report->setSensorFlipped(flipped);
    }

    ui->actionSerial_connection->setChecked(m_serialDefault);
    ui->actionEthernet_connection->setChecked(!m_serialDefault);
    if (m_welcome)
        m_welcome->setCurrentDevice(m_serialDefault);

    int version = settings.value(QLatin1String(versionKey), 1).toInt();
    int model = settings.value(QLatin1String(modelKey), 0).toInt();
    PluginsManager *profile = PluginsManager::instance();
    profile->validateModelAndVersion(model, version);
    // From no model at all, the stored pair is always a change.
    profile->setModelAndVersion(-1, -1);
    // The report and monitor pages get the scanner with the record of the stored model.
    const bool pagesWaiting = m_scannerPagesWaiting;
    m_scannerPagesWaiting = false;
    applyModelAndVersion(model, version);
    if (pagesWaiting && m_sensor && m_monitor->sensor() != m_sensor.get())
        handScannerToPages();

    QDir::setCurrent(settings.value(QLatin1String(currentPathKey), QDir::currentPath()).toString());
}
