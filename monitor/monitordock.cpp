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
    if (visible && m_beforeFirstShow) {
        const std::function<void()> complete = std::move(m_beforeFirstShow);
        m_beforeFirstShow = nullptr;
        complete();
    }
    QDockWidget::setVisible(visible);
}
