/*
 * A main window titled with the application's name that starts at 1024 by 768.
 */
#include "mainwindow.h"

#include <QCoreApplication>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    resize(1024, 768);
}

MainWindow::~MainWindow() = default;
