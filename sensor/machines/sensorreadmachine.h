#pragma once

#include "device/replies/safetyprotocolcommand.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "model/records/sensortypeinformation.h"
#include "model/records/udpcommunicationsetting.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class SafetyProtocol;

namespace SafetyData {
class SafetySensorSettings;
}

// Reads the whole configuration of the connected scanner: recording on, every settings block
// of the firmware version, then every area. The settings record it collects holds the
// protocol's own record objects; consumers that keep the result copy it.
class SensorReadMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(int versionType READ versionType WRITE setVersionType)

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SensorReadMachine(QObject *parent = nullptr);

    // Once per machine; null does nothing.
    void setProtocol(SafetyProtocol *protocol);
    void setMaxRange(int range);
    void setMinRange(int range);
    int maxRange() const;
    int minRange() const;
    void setAreas(const AreaList &areas);
    AreaList areas() const;
    SafetyData::SafetySensorSettings *settings() const;
    int versionType() const;
    SensorTypeInformation::SensorModel sensorModel() const;
    // True when the last run ended in Finished.
    bool isSucceeded() const;

public slots:
    // Takes the run's requests still queued or awaited off the link, then stops as the state
    // machine does. Left on the link they would go on, and their answers would be recorded
    // into the next run.
    void stop();

signals:
    void errorStateCleared();
    void zoneReadUpdate(ZoneDataArgs args);
    // A step that could not put a request on the link: nothing would ever answer it.
    void jumpToErrorState();

public slots:
    void setSensing(SensingSetting *data);
    void setAuxiliarySettings(AuxiliarySetting *data);
    void setGeneral(GeneralSetting *data);
    void setAreaSequence(AreaSequenceSetting *data, FromAreaType type);
    void setAreaSequence(AreaSequenceSetting *data);
    void setEdm(QList<EDMSetting *> data);
    void setInterlock(QList<InterlockSetting *> data);
    void setReferenceMonitor(ReferenceMonitorSetting *data);
    void setMuting(QList<MutingSetting *> data);
    void setMasterSlave(MasterSlaveSetting *data);
    void setEncoderInput(EncoderInputSetting *data);
    void setExtendedEncoderInput(EncoderInputSetting *data, EncoderParameterType type);
    void setConfigrationId(GeneralSetting *data);
    void setAddress(IPAddressSetting *data);
    void set7SegDisplay(NanoSegDisplaySetting *data);
    void setLaserOffMode(LaserOffModeSetting *data);
    void setAuxiliaryOutput(SensingSetting *data);
    void setVersionType(int versionType);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel sensorModel);
    void setUdpComm(UdpCommunicationSetting *data);

private slots:
    void parameterInitialized();
    void settingReadEntered();
    void allAreasReadEntered();
    void sensorReadFinished();
    void sensorReadError();
    void linkLost();

private:
    void buildGraph();
    void connectRecords();
    // The block value announcing the firmware's last area-sequence block.
    int lastAreaSequenceBlock() const;
    // Ends the step in Error, with the reason on the protocol's error signal, when the
    // request just made is neither in flight nor waiting its turn on an open link.
    void failWhenNothingInFlight(bool requested, const QString &what);
    void withdrawOwnRequests();

    QPointer<SafetyProtocol> m_protocol;
    bool m_success = false;
    int m_maxRange = 0;
    int m_minRange = 0;
    SafetyData::SafetySensorSettings *m_settings;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::SensorModel(-1);
    AreaList m_areas;
};
