#pragma once


#include <QWidget>


class QMainWindow;
class QMenu;

// The live view of a connected scanner and the player of recorded measurements.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);

    // Creates the page's dock widgets on the window and lists their toggles in the menu.
    void setupWindowMenu(QMainWindow *window, QMenu *menu);
};
