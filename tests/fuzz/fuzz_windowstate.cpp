// The check of a stored tool-bar and dock layout before the window restores it. Input: the
// layout as the preferences file holds it.
// Checks: a layout the check accepts restores into a window of docks and tool bars (the
// sanitizers see every read and write of the restore); the verdict depends on the bytes alone.
#include "fuzzsupport.h"

// The check is plain QtCore code of the application library, which the fuzz build does not
// link: the one source file is compiled in.
#include "app/mainwindow/windowstatecheck.cpp"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace {

// Docks and tool bars under names a layout may hold, all on the right as a window builds them.
void buildWindow(QMainWindow &window)
{
    window.setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    window.setCentralWidget(new QLabel(QStringLiteral("centre")));
    for (const char *name : {"treeDock", "logTableDock", "tableDock", "plotVisiblePanelDock"}) {
        auto *dock = new QDockWidget(QLatin1String(name), &window);
        dock->setObjectName(QLatin1String(name));
        dock->setWidget(new QLabel(QLatin1String(name)));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
    }
    for (const char *name : {"connectionToolBar", "modelToolBar"})
        window.addToolBar(QLatin1String(name))->setObjectName(QLatin1String(name));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16384)
        return 0;
    const QByteArray state = FuzzSupport::bytes(data, size);
    const bool restorable = WindowStateCheck::isRestorable(state, 0);
    FuzzSupport::require(WindowStateCheck::isRestorable(state, 0) == restorable);
    if (!restorable)
        return 0;
    QMainWindow window;
    buildWindow(window);
    window.restoreState(state, 0);
    return 0;
}
