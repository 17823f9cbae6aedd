#pragma once

#include "model/records/sensortypeinformation.h"

#include <QJsonArray>
#include <QWidget>

// The report page: the configuration of the scanner as a printable report.
class ReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportWidget(QWidget *parent = nullptr);

    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray widgetProfiles() const { return m_profiles; }

public slots:
    void setSensorRotation(double value) { m_rotation = value; }
    void setSensorFlipped(bool state) { m_flipped = state; }
    void setVersionType(int type, SensorTypeInformation::SensorModel model)
    {
        m_versionType = type;
        m_model = model;
    }
    void applyWidgetProfiles(QJsonArray profiles) { m_profiles = profiles; }

private:
    double m_rotation = 0;
    bool m_flipped = false;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_profiles;
};
