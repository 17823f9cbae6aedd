#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationsetup.h"
#include "app/startup/splashscreen.h"

#include "areas/areapreview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (softwareOpenGlRequested(argc, argv))
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    qSetMessagePattern(QLatin1String(logMessagePattern));
    setupApplication();
    QApplication::setQuitOnLastWindowClosed(true);

    // Area tables show their thumbnails through the preview widget.
    AreaPreview::installAsAreaTablePreview();

    SplashScreen splash;
    splash.show();
    MainWindow window(nullptr, &splash);
    splash.finish(&window);
    window.show();
    window.openCommandLineFile();
    return app.exec();
}
