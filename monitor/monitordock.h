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

    // Runs once, as the dock is first made visible by any road (the page, the Window menu,
    // a restored window state).
    void setBeforeFirstShow(std::function<void()> complete);
    void setVisible(bool visible) override;

private:
    std::function<void()> m_beforeFirstShow;
};
