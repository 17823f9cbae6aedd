#pragma once


#include <QWidget>


class QAction;

// The configuration page: general settings, functions, areas, confirmation and transmission.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorEditionWidget(QWidget *parent = nullptr);

    // The area editor's actions (Undo, Redo, Copy, Cut, Paste, Delete, Delete All); none
    // until the area editor exists.
    enum AreaActionKind { Undo, Redo, Copy, Cut, Paste, Delete, DeleteAll };
    QAction *areaAction(AreaActionKind kind) const;

    bool isReadFromSensorEnabled() const { return m_readFromSensorEnabled; }
    void setReadFromSensorEnabled(bool enabled) { m_readFromSensorEnabled = enabled; }

private:
    bool m_readFromSensorEnabled = false;
};
