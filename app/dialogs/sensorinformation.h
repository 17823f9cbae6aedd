#pragma once


#include <QDialog>

// What the system knows of the connected scanner.
class SensorInformation : public QDialog
{
    Q_OBJECT

public:
    explicit SensorInformation(QWidget *parent = nullptr);

};
