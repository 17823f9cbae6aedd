#pragma once

#include <QObject>

// Reference monitoring.
class ReferenceMonitorSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY toleranceChanged)
    Q_PROPERTY(ResponseTimeType responseTime READ responseTime WRITE setResponseTime NOTIFY responseTimeChanged)
    Q_PROPERTY(bool responseTimeVisible READ responseTimeVisible WRITE setResponseTimeVisible NOTIFY responseTimeVisibleChanged)

public:
    enum ReferenceMonitor_Default_Value {
        INITIAL_REF_MONI_TOLERANCE = 100,
    };

    // Fixed to int: the scanner's reply carries two hex digits, and a value that names no time
    // is kept as it came, to go back to the scanner as it came.
    enum ResponseTimeType : int {
        OneSecond = 0,
        ActiveResponseTime = 1,
    };
    Q_ENUM(ResponseTimeType)

    explicit ReferenceMonitorSetting(QObject *parent,
        bool enabled,
        int tolerance,
        ResponseTimeType responseTime,
        bool responseTimeVisible);
    ~ReferenceMonitorSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const ReferenceMonitorSetting &other);

    bool enabled() const;
    int tolerance() const;
    ResponseTimeType responseTime() const;
    bool responseTimeVisible() const;

public slots:
    void init();
    void setEnabled(bool enabled);
    void setTolerance(int tolerance);
    void setResponseTime(ResponseTimeType responseTime);
    void setResponseTimeVisible(bool responseTimeVisible);

signals:
    void enabledChanged(bool enabled);
    void toleranceChanged(int tolerance);
    void responseTimeChanged(ResponseTimeType responseTime);
    void responseTimeVisibleChanged(bool responseTimeVisible);

private:
    static void registerMetaTypes();

    bool m_enabled;
    int m_tolerance;
    ResponseTimeType m_responseTime;
    bool m_responseTimeVisible;
};
