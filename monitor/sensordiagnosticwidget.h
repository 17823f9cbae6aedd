#pragma once


#include <QWidget>

// The diagnostic page: contamination and error history of the connected scanner.
class SensorDiagnosticWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorDiagnosticWidget(QWidget *parent = nullptr);

};
