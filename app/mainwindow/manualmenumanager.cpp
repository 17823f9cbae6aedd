#include "app/mainwindow/manualmenumanager.h"

ManualMenuManager::ManualMenuManager(QObject *parent)
    : QObject(parent)
{
}

void ManualMenuManager::setMenu(QMenu *menu, QWidget *window)
{
    m_menu = menu;
    m_window = window;
}

void ManualMenuManager::updateSensorModels(const QJsonObject &)
{
}
