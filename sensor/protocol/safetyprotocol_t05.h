#pragma once

#include "device/frames/abstractprotocolformat.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class SafetyCommandGeneratorFactory;
struct RegionPoint;
class VersionReadMachine;

// Protocol object of the t05 firmware family: owns the request generator of its firmware
// version (made by its factory) and the firmware-version read machine, queues the family's
// requests, reads every area of the scanner, and names the frame errors of its format. The
// per-firmware classes supply the settings lists, streams and parsers.
class SafetyProtocol_t05 : public SafetyProtocol
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05(QObject *parent);
    ~SafetyProtocol_t05() override;

    void createGenerator() override;
    SafetyCommandGenerator *generator() override;
    void cancelVersionRead() override;
    bool readVersion() override;
    void connectCommandDecoder(SafetyProtocolCommand *decoder) override;
    void setMutingSettings(QList<MutingSetting *> settings) override;
    void readAllAreas() override;

    bool requestNormalMode() override;
    bool requestContaminationVersion() override;
    bool requestCollectionData(QByteArray subCode) override;
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool requestCrcCalculation() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    // Both answer false when the request had to wait behind others.
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) override;
    bool writeCorrectionData(QByteArray subCode, QVector<int> values) override;

    void setDualProtectionEnabled(bool enabled);
    bool isDualProtectionEnabled() const;
    void setAreaCount(int count);
    int areaCount() const;
    QList<MutingSetting *> mutingSettings() const;
    // The general record of this object's settings, reset to its defaults.
    GeneralSetting *initGeneralSetting();
    VersionReadMachine *versionReadMachine() const;

    // Milliseconds between a version read request and the first version request.
    static constexpr int versionReadDelayMs = 500;

    // Writes one region's step table into the remote copy of its area (row areaIndex + 1).
    virtual void applyRegionData(int regionKind, RegionDataArgs args);
    // One step value: bits 0 to 14 the distance in mm, bit 15 the point's flag.
    void applyStepValue(RegionPoint &point, int value);
    // The area write payloads of a configuration in write order: reference and protection
    // regions, then the first warning and muting regions, then the second ones. The flag
    // gives the payloads the form of read replies (for checksums).
    virtual QList<QByteArray> areaWriteCommands(SafetyData::SafetySensorSettings *settings, AreaVector *areas,
                                                bool flag);
    QByteArray areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;

public slots:
    void onProtAreaReadCommandDone(RegionDataArgs args);
    void onWarnAreaReadCommandDone(RegionDataArgs args);
    void onMutAreaReadCommandDone(RegionDataArgs args);
    void onRefAreaReadCommandDone(int dataType, QByteArray data);
    void onProtAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onWarnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onMutAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onRefAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void correctionDataWriteCommandDone(QByteArray receiveData);
    // Zone progress is never produced; these stay empty in every class.
    void onProtectionZoneReadDone(ZoneDataArgs args);
    void onWarningZoneReadDone(ZoneDataArgs args);
    void onMutingZoneReadDone(ZoneDataArgs args);
    void onReferenceZoneReadDone(ZoneDataArgs args);

private slots:
    void onFormatErrorDetected(AbstractProtocolFormat::FormatErrorType error, QByteArray receiveData);

private:
    // Queues a generator's request; null generators and empty payloads queue nothing.
    bool queueGenerated(const QByteArray &payload);
    // Queues the read requests of one region kind for every area.
    void queueAreaReads(int first, RegionType::RegionTypeEnum kind, int stepsFactor);
    static int stepsFactorOf(int areaCount);

    bool m_dualProtectionEnabled = false;
    QList<MutingSetting *> m_mutingSettings;
    int m_areaCount = 32;
    QPointer<SafetyCommandGenerator> m_generator;
    QPointer<VersionReadMachine> m_versionReadMachine;
    QPointer<SafetyCommandGeneratorFactory> m_generatorFactory;
    QTimer m_versionReadDelay;
};
