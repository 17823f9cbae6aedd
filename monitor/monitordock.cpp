#include "monitor/monitordock.h"

#include <utility>

MonitorDock::MonitorDock(QWidget *parent)
    : QDockWidget(parent)
{
}

void MonitorDock::setBeforeFirstShow(std::function<void()> complete)
{
    m_beforeFirstShow = std::move(complete);
}

void MonitorDock::setVisible(bool visible)
{
    // Completed before the dock lays itself out for showing; inside a window not yet shown it
    // only marks the dock, which shows (and is completed) with the window.
    if (visible && (isWindow() || !parentWidget() || parentWidget()->isVisible()))
        completeBeforeShow();
    QDockWidget::setVisible(visible);
}

void MonitorDock::showEvent(QShowEvent *event)
{
    completeBeforeShow();
    QDockWidget::showEvent(event);
}

void MonitorDock::completeBeforeShow()
{
    if (!m_beforeFirstShow)
        return;
    const std::function<void()> complete = std::move(m_beforeFirstShow);
    m_beforeFirstShow = nullptr;
    complete();
}
