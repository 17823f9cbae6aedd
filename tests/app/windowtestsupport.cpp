#include "windowtestsupport.h"

#include "app/connection/serialportsource.h"
#include "app/startup/settingsfile.h"

#include "scanneremulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace WindowTestSupport {

void setUpApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
    QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
}

void resetPreferences()
{
    QSettings().clear();
    QFile::remove(settingsFilePath());
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
}

void listEmulatorPort(const ScannerEmulator &emulator)
{
    const QString pty = emulator.ptyPath();
    SerialPortSource::setLister([pty] {
        return QList<QPair<QString, QString>>{{pty, QStringLiteral("QVR USB Device Driver")}};
    });
}

} // namespace WindowTestSupport
