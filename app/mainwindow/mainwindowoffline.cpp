#include "app/mainwindow/mainwindow.h"

#include "app/mainwindow/offlineconfigurationreader.h"
#include "app/startup/fileassociation.h"
#include "sensor/handle/safetysensor.h"
#include "settings/selectors/modelselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QGuiApplication>

namespace {
// The progress overlay's arrow points from the storage to the application.
const int receivingDirection = 1;
} // namespace

void MainWindow::setFileAssociation(const QStringList &suffixes)
{
    // A failed write is not reported: the application starts normally.
    registerFileAssociation({QGuiApplication::applicationDisplayName(), QCoreApplication::applicationFilePath(),
                             suffixes});
}

void MainWindow::connectOfflineReading()
{
    connect(m_sensor.get(), &SafetySensor::sdCardInfoReady, m_edition.data(), &SensorEditionWidget::setSDCardInfo);
}

bool MainWindow::readSdCardConfiguration()
{
    return OfflineConfigurationReader(this, this).readSdCardConfiguration();
}

bool MainWindow::readFoEConfiguration()
{
    return OfflineConfigurationReader(this, this).readFoEConfiguration();
}

void MainWindow::readOfflineConfiguration()
{
    OfflineConfigurationReader(this, this).read(m_modelSelector->currentValue());
}

bool MainWindow::openProjectFile(const QString &path)
{
    return openProjectFile(path, m_offlineUnsupportedErrors);
}

bool MainWindow::readSdCardInfoFile(const QString &path)
{
    return m_sensor && m_sensor->readSdCardInfoFile(path);
}

void MainWindow::showProgress(const QString &message)
{
    showFileProgress(message, receivingDirection);
}

void MainWindow::hideProgress()
{
    hideFileProgress();
}

void MainWindow::clearCurrentProjectPath()
{
    // Forgets the project file and its name in the title: the set is saved under a new name.
    resetWindowTitle();
}

void MainWindow::warnUnsupportedCurrentSettings()
{
    warnUnsupportedCurrentSettings(m_offlineUnsupportedErrors);
}

void MainWindow::restoreCurrentStep()
{
    if (m_edition)
        m_edition->restoreCurrentStep();
}
