#pragma once

#include <QDockWidget>

#include <functional>

// A dock of the monitor page whose content is completed just before the dock first shows:
// a panel the user never opens costs nothing, and one that opens is whole before the dock
// lays it out.
class MonitorDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit MonitorDock(QWidget *parent = nullptr);

    // Runs once, as the dock first shows by any road (the page, the Window menu, a restored
    // window state). A dock made visible in a window not yet shown runs it only if it is still
    // visible when that window shows.
    void setBeforeFirstShow(std::function<void()> complete);
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void completeBeforeShow();

    std::function<void()> m_beforeFirstShow;
};
