#pragma once

#include <QJsonObject>
#include <QObject>

class QMenu;
class QWidget;

// Fills the Help menu's "Manual" sub-menu with the manuals of the current model.
class ManualMenuManager : public QObject
{
    Q_OBJECT

public:
    explicit ManualMenuManager(QObject *parent = nullptr);

    void setMenu(QMenu *menu, QWidget *window);
    void updateSensorModels(const QJsonObject &models);

private:
    QMenu *m_menu = nullptr;
    QWidget *m_window = nullptr;
};
