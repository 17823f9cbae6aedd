#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

// The start page: connection, new project, templates and recent files.
class WelcomeWindowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeWindowWidget(QWidget *parent = nullptr);

    void updateSensorVersionComboBox(const QJsonObject &versionSettings);
    void updateSensorModelComboBox(const QJsonObject &models);
    void updateTemplateComboBox(const QJsonArray &templates);
    void setCurrentDevice(bool isSerial);

signals:
    void versionTypeChanged(int version);
    void modelSelectionChanged(int model);
};
