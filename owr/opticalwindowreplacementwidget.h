#pragma once


#include <QDialog>

// The guided replacement of the optical window.
class OpticalWindowReplacementWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OpticalWindowReplacementWidget(QWidget *parent = nullptr);

signals:
    void OWR_hideEvent();
};
