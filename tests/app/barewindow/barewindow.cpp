// The floor of the start-up benchmark: a process that links Qt Widgets and nothing of the
// application, shows an empty main window and quits at its first expose (firstexpose.h).

#include "firstexpose.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    firstexpose::Marker marker;
    app.installEventFilter(&marker);
    QMainWindow window;
    window.show();
    return app.exec();
}
