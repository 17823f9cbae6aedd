#pragma once

#include "sensor/information/sensorinformationdata.h"

#include <QWidget>

class EncoderDiagnosticOnceWidget;
class QGroupBox;

// The encoder panel of the diagnostic page: from each sensor-information record the AGV status
// (pattern, final velocity, final angular velocity) and, per encoder, direction, pulse count
// and velocity.
class EncoderDiagnosticWidget : public QWidget
{
    Q_OBJECT

public:
    enum Group { AgvStatusGroup = 0, DirectionGroup = 1, PulseCountGroup = 2, VelocityGroup = 3, GroupCount = 4 };

    explicit EncoderDiagnosticWidget(QWidget *parent = nullptr);

    void setSensorInformation(const SensorInformationData &data);
    void clearValues();
    EncoderDiagnosticOnceWidget *group(int index) const;

    static QString pulseCountText(bool used, int count);
    static QString velocityText(bool used, int status, int value);
    static QString angularVelocityText(int value);
    static QString directionText(bool used, int status);

public slots:
    void setLanguage(QString language);

signals:
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateValues();

    QGroupBox *m_groupBox = nullptr;
    EncoderDiagnosticOnceWidget *m_groups[GroupCount] = {};
    SensorInformationData m_data;
    bool m_recordReceived = false;
};
