#pragma once

#include <QObject>

// The response times of single and dual protection. Declared with its meta data for the
// editors and the files; the values start at 0.
class ResponseTimeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int singleResponseTime READ singleResponseTime WRITE setSingleResponseTime NOTIFY singleResponseTimeChanged)
    Q_PROPERTY(int dualResponseTime READ dualResponseTime WRITE setDualResponseTime NOTIFY dualResponseTimeChanged)

public:
    enum ResponseTime_Default_Value {
        DEFAULT_AREA_RESPONSE_ON = 9,
        DEFAULT_AREA_RESPONSE_OFF = 2,
    };
    Q_ENUM(ResponseTime_Default_Value)

    explicit ResponseTimeSetting(QObject *parent = nullptr);
    ~ResponseTimeSetting() override;

    int singleResponseTime() const { return m_singleResponseTime; }
    int dualResponseTime() const { return m_dualResponseTime; }

public slots:
    void setSingleResponseTime(int singleResponseTime);
    void setDualResponseTime(int dualResponseTime);

signals:
    void singleResponseTimeChanged(int singleResponseTime);
    void dualResponseTimeChanged(int dualResponseTime);

private:
    int m_singleResponseTime = 0;
    int m_dualResponseTime = 0;
};
