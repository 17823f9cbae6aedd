#include "mainwindow.h"

#include "areas/areapreview.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
    QApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    QApplication::setApplicationVersion(QStringLiteral("0.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zonewright.svg")));

    // Area tables show their thumbnails through the preview widget.
    AreaPreview::installAsAreaTablePreview();

    MainWindow window;
    window.show();
    return app.exec();
}
