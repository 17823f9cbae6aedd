#pragma once

#include <QJsonObject>
#include <QDialog>

// The wiring diagram of the scanner models.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WireConnectionDialog(QWidget *parent = nullptr);

    void updateSensorModelComboBox(const QJsonObject &models);
};
