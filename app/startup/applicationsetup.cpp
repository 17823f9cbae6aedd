/*
 * Applies the application's identity to Qt's process-wide settings and interprets the command
 * line. The overload without arguments reads the configuration and hands it to the other one.
 */
#include "app/startup/applicationsetup.h"

#include "app/startup/groupboxtitlestyle.h"

#include "model/definitions/startupconfiguration.h"
#include "settings/shared/resourceicon.h"

#include <QApplication>
#include <QIcon>

const char *const logMessagePattern = "%{time h:mm:ss.zzz t} %{type} %{file}:%{line} - %{message}";

void setupApplication()
{
    setupApplication(StartupConfiguration::read());
}

void setupApplication(const StartupConfiguration &config)
{
    QApplication::setWindowIcon(ResourceIcon::get(QStringLiteral(":/icons/zonewright.svg")));
    GroupBoxTitleStyle::install();
    QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
    QCoreApplication::setOrganizationDomain(QString());
    if (!config.isEmpty() && config.softwareRender())
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QCoreApplication::setApplicationName(config.applicationName());
    QCoreApplication::setApplicationVersion(config.applicationVersion());
}

bool softwareOpenGlRequested(int argc, const char *const *argv)
{
    // Works on the raw arguments, so it needs no application object.
    bool requested = false;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("-d"))
            requested = true;
    }
    return requested;
}

QString commandLineFile(const QStringList &arguments)
{
    // The program name counts as an entry: "app a.rwm" has two and gives "a.rwm", while "app -d
    // a.rwm" has three and gives an empty string.
    return arguments.size() == 2 ? arguments.at(1) : QString();
}
