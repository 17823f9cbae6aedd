/*
 * Brings the program up in a fixed order, from the warm-up to the event loop, whose result is the
 * exit code.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationsetup.h"
#include "app/startup/applicationstart.h"
#include "app/startup/startupwarmup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartupWarmUp::start();
    // Qt reads this attribute while the application object is built, so it has to be set before
    // that.
    if (softwareOpenGlRequested(argc, argv))
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startApplication();
    window->openCommandLineFile();
    return app.exec();
}
