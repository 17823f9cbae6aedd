#pragma once


#include <QWidget>

// The report page: the configuration of the scanner as a printable report.
class ReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportWidget(QWidget *parent = nullptr);

};
