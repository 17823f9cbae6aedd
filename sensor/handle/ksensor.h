#pragma once

#include "sensor/information/plxinformation.h"
#include "sensor/scan/converter.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class KConnection;

namespace SafetyData {
class SafetySensorSettings;
}

// The operations a scanner handle offers the application: the link, the scanner's modes,
// scan polling, the configuration and its flash write, the logs and the firmware version.
class KSensor : public QObject
{
    Q_OBJECT

public:
    // The same values as the reply error kinds of the protocol layer.
    enum SensorErrorType {
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5,
        NoError = -1,
    };
    Q_ENUM(SensorErrorType)
    enum MeasurementType {
        DISTANCE_ONLY = 0,
        DISTANCE_AND_INTENISITY = 1,
    };
    Q_ENUM(MeasurementType)
    enum MeasurementEchoType {
        SINGLE_ECHO = 0,
        MULTI_ECHO = 1,
    };
    Q_ENUM(MeasurementEchoType)
    // NormalMode: the scanner measures; SettingMode: it accepts configuration commands.
    enum ActionMode {
        NormalMode = 0,
        SettingMode = 1,
    };

    explicit KSensor(QObject *parent = nullptr);
    ~KSensor() override;

    virtual QString errorString() = 0;
    virtual Converter converter() = 0;
    virtual bool open(QString device, long extra) = 0;
    virtual void setConnection(KConnection *con) = 0;
    virtual void unsetConnection() = 0;
    virtual KConnection *connection() = 0;
    virtual void close() = 0;
    virtual bool isConnected() = 0;
    virtual void startMeasurement() = 0;
    virtual void pauseMeasurement() = 0;
    virtual void setMeasurmentType(MeasurementType type) = 0;
    virtual bool getMeasurementData() = 0;
    virtual bool isMeasuring() = 0;
    virtual bool isSettingMode() = 0;
    virtual bool isNormalMode() = 0;
    virtual QRectF emptyRect() = 0;
    virtual PlxInformation *plxInformation() = 0;
    virtual bool writeConfiguration(QVector<QSharedPointer<AreaObject>> areas,
                                    SafetyData::SafetySensorSettings *settings) = 0;
    virtual bool startFlashWrite() = 0;
    virtual bool completeFlashWrite() = 0;
    virtual bool confirmFlashWrite() = 0;
    virtual bool discardFlashWrite() = 0;
    virtual bool requestNormalMode() = 0;
    virtual bool requestSettingMode(QString password) = 0;
    virtual bool changePassword(QString password) = 0;
    virtual bool restoreDefaultSettings(QByteArray data) = 0;
    virtual bool clearErrorLog() = 0;
    virtual bool readErrorLog() = 0;
    virtual bool requestCrcCalculation() = 0;
    virtual bool clearDetectionLog() = 0;
    virtual bool readDetectionLog() = 0;
    virtual bool readVersion() = 0;
    virtual void readConfiguration() = 0;

signals:
    void connected();
    void disconnected();
};

// Signals carry the mode; the enumeration stays out of the meta-object system.
Q_DECLARE_METATYPE(KSensor::ActionMode)
