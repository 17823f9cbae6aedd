#include "app/mainwindow/mainwindow.h"

#include "app/startup/fileassociation.h"

#include <QGuiApplication>

void MainWindow::setFileAssociation(const QStringList &suffixes)
{
    // A failed write is not reported: the application starts normally.
    registerFileAssociation({QGuiApplication::applicationDisplayName(), QCoreApplication::applicationFilePath(),
                             suffixes});
}
