// The main window's judgement of the model and firmware a connected scanner reports.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/modeselection.h"
#include "settings/shared/uiprompts.h"
#include "device/link/kconnection.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QCoreApplication>
#include <QLabel>

// Works as a chain of gates: model, firmware, compatibility, model/version pair, Ethernet rule.
// Each can end the method, and the pages receive the scanner's identity only after the last has
// passed. An empty reply is judged with an empty model text.
void MainWindow::sensorVersionRead(const QByteArrayList &version)
{
    const QString modelText = version.isEmpty() ? QString() : QString::fromUtf8(version.first().trimmed());
    const SensorVersionRules::Verdict verdict = SensorVersionRules::judge(
        version, m_validVersions, offeredVersionsOf(SensorVersionRules::modelCode(modelText)));

    // One record, owned by the window, is created on the first read and refilled on later ones. It
    // is filled before the verdict is acted on, so it also describes a scanner that is then
    // refused.
    if (!m_scannerGeneralSetting)
        m_scannerGeneralSetting = new GeneralSetting(this);
    m_scannerGeneralSetting->init();
    m_scannerGeneralSetting->setSensorModel(verdict.modelText);
    m_scannerGeneralSetting->setFirmwareVersion(verdict.firmware);
    m_scannerGeneralSetting->setPassword(verdict.password);
    m_scannerGeneralSetting->setSerialNumber(verdict.serialNumber);

    // The order counts: the firmware is looked at only once the model has passed, so a refused
    // scanner gets one message, not two.
    if (!checkSensorModel(verdict) || !checkSensorFirmware(verdict))
        return;

    if (verdict.outcome == SensorVersionRules::Incompatible) {
        // An unknown firmware would otherwise be driven with another version's protocol.
        if (m_warningShown)
            return;
        m_warningShown = true;
        sensorVersionTypeFailed();
        m_warningShown = false;
        return;
    }

    PluginsManager::instance()->setFirmwareVersion(verdict.firmware);
    PluginsManager::instance()->setSensorModel(verdict.modelText);
    if (!applyScannerModelAndVersion(verdict.model, verdict.versionType)) {
        // The pair stayed as it was (the save question was cancelled): the scanner is not
        // driven with another version's protocol, and the edits the user kept stay on the
        // configuration page, still unsaved, with nothing of the scanner put into them.
        if (isSensorConnected())
            connexionLostProcessing(false);
        // Called after the connection is released because it asks for the connection state itself
        // and sets up the page by it.
        followVersionRead();
        m_mode->setEnabled(true);
        return;
    }
    m_sensor->unsetUnsupportConnection();
    // A profile that forbids writing settings over Ethernet keeps such a link out of
    // configuration.
    if (!checkEthernetSettingWrite())
        return;
    followVersionRead();
    showScannerIdentity(verdict.modelText);

    if (!m_mode->isConfigurationChecked() && !m_incompleteWarningShown && !m_incompleteLabel->isHidden()) {
        m_warningShown = true;
        m_incompleteWarningShown = true;
        warnUser(tr("Device configuration is incomplete!") + QLatin1Char('\n') + tr("Please reconfigure the device."));
        // Asked again because the mode may have changed while the warning was open.
        if (!m_mode->isConfigurationChecked()) {
            m_mode->setConfigurationChecked(true, true);
            m_edition->setArrowTransmitEnabled(false);
            switchToEditionMode();
        }
    }
    m_mode->setEnabled(true);

    // Normal mode is requested only for the monitor. A link other than Ethernet always qualifies;
    // an Ethernet link does so only if the profile allows settings to be written over it.
    if (isSensorConnected() && m_mode->isMonitorChecked()) {
        const bool ethernet = m_sensor->connection()->connectionType() == EthernetConnectionType;
        if (!ethernet || PluginsManager::instance()->isSettingWriteEtherConnectionEnable())
            m_sensor->requestNormalMode();
    }
}

// False means stop, not necessarily a wrong model: it is also returned while another warning is
// showing, so that a reply arriving then does not stack a second message.
bool MainWindow::checkSensorModel(const SensorVersionRules::Verdict &verdict)
{
    if (m_warningShown)
        return false;
    if (verdict.outcome != SensorVersionRules::NotOfFamily)
        return true;
    refuseUnservedScanner();
    return false;
}

// m_warningShown stays set from the release of the connection to the page switch, so version
// replies handled in between are turned away by the two checks.
void MainWindow::refuseUnservedScanner()
{
    m_warningShown = true;
    connexionLostProcessing(false);
    warnUser(tr("The connected sensor is not supported.\nPlease check the sensor sepcification."));
    switchToWelcomeWindow();
    m_warningShown = false;
}

// Follows the same rule as checkSensorModel, but the welcome window comes up before the message
// here.
bool MainWindow::checkSensorFirmware(const SensorVersionRules::Verdict &verdict)
{
    if (m_warningShown)
        return false;
    if (verdict.outcome != SensorVersionRules::NotSupported)
        return true;
    m_warningShown = true;
    switchToWelcomeWindow();
    warnUser(tr("The connected sensor is not supported.\nPlease check the sensor sepcification."));
    m_warningShown = false;
    return false;
}

// Success is judged by reading the pair back, since applyModelAndVersion can leave the old one in
// place. If model 0 is current, model 2 is asked for and the user cancels, model() still gives 0
// and the result is false.
bool MainWindow::applyScannerModelAndVersion(int model, int versionType)
{
    applyModelAndVersion(model, versionType);
    PluginsManager *profiles = PluginsManager::instance();
    if (profiles->model() != model || profiles->versionType() != versionType)
        return false;
    // The handle follows the pair also when it was current already.
    m_sensor->setVersionType(versionType, static_cast<SensorTypeInformation::SensorModel>(model));
    return true;
}

// Only monitor and configuration are followed; in the other modes m_currentModeValue stays as it
// was, and cancelLoginPassword later relies on that value.
void MainWindow::followVersionRead()
{
    const bool connected = isSensorConnected();
    if (m_mode->isMonitorChecked()) {
        applyModeActions(connected);
        switchToMonitoringMode(true);
        m_currentModeValue = 1;
    } else if (m_mode->isConfigurationChecked()) {
        // Set before the switch so that it already holds when the edition mode is entered; it is
        // true when no scanner is connected.
        m_skipReadQuestion = !connected;
        switchToEditionMode();
        m_currentModeValue = 0;
    }
}

// The prefix is compared without regard to case: "VT1" and "vt1" pass, while "XVT1" leaves the
// pages and the status texts unchanged.
void MainWindow::showScannerIdentity(const QString &modelText)
{
    if (!modelText.toLower().startsWith(QLatin1String("vt")))
        return;
    m_edition->changeVersionInfo(*m_scannerGeneralSetting);
    m_edition->setPassword(m_scannerGeneralSetting->password());
    m_monitor->setSensorIdentity(m_scannerGeneralSetting);
    m_monitor->setPassword(m_scannerGeneralSetting->password());
    m_report->setVersionInfo(m_scannerGeneralSetting);
    // The status texts are copied from the record first, so that updateStatusInformation works
    // with the new values.
    m_productName = m_scannerGeneralSetting->sensorModel();
    m_firmwareText = m_scannerGeneralSetting->firmwareVersion();
    m_serialNumber = m_scannerGeneralSetting->serialNumber();
    updateStatusInformation();
}

void MainWindow::sensorVersionReadFailed()
{
    warnUser(tr("The connected sensor is not supported."));
    switchToWelcomeWindow();
}

// Does not touch m_warningShown itself: sensorVersionRead sets it around the call.
void MainWindow::sensorVersionTypeFailed()
{
    warnUser(tr("This application is not compatible with the connected sensor version.") + QLatin1Char('\n')
         + tr("Update the application to the latest version."));
    switchToWelcomeWindow();
}
