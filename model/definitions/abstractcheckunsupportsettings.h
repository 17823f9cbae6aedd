#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AreaObject;
class UnSupportSettingsEditor;
namespace SafetyData {
class SafetySensorSettings;
}

// Base of the per-model/version checkers that correct settings a model or firmware does
// not support. The checkers themselves live above the data model and are created through
// the factory registered with UnSupportSettingManager.
class AbstractCheckUnSupportSettings : public QObject
{
    Q_OBJECT

public:
    // One bit per kind of correction a check made; the word has room beyond 32 of them.
    enum ProjectUnsupportError : quint64 {
        ScanSkipCountOff = 0x1,
        LaserOffModeOff = 0x2,
        UpsideDownOff = 0x4,
        ReferenceResponseTimeSet = 0x8,
        MinDetectionWidth70 = 0x10,
        MinDetectionWidth150 = 0x20,
        ErrorToleranceSet = 0x40,
        EncoderVelocityReset = 0x80,
        DualProtectionMasterSlaveOff = 0x100,
        InputEOff = 0x200,
        EthernetReset = 0x400,
        EncoderInputOff = 0x800,
        AuxiliaryOutputOff = 0x1000,
        CommunicationErrorOff = 0x2000,
        IndependentCheckOff = 0x4000,
        DualProtectionEncoderOff = 0x8000,
        EncoderInput34Off = 0x10000,
        RainFilterOff = 0x20000,
        EdmOff = 0x40000,
        RVCompatibleModeOff = 0x80000,
        FixedInputModeOff = 0x100000,
        TcpReTransmissionReset = 0x200000,
        EdmDelayReset = 0x400000,
        AreaInputDelayReset = 0x800000,
        InterlockDelayReset = 0x1000000,
        ScanSkipCountReset = 0x2000000,
        EncoderUseTypeReset = 0x4000000,
        MutingSettingReset = 0x8000000,
        StartRestartModeReset = 0x10000000,
        MasterSlaveSettingReset = 0x20000000,
        MinDetectionWidthReset = 0x40000000,
        AreaOperationModeSet = 0x80000000,
        SlaveAddressReset = 0x100000000ULL,
        ReferenceToleranceReset = 0x200000000ULL,
        EncoderSettingReset = 0x400000000ULL,
        ActiveAreasSet = 0x800000000ULL,
        ActiveAreasReduced = 0x1000000000ULL,
    };

    using SafetySensorSettings = SafetyData::SafetySensorSettings;
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr);
    ~AbstractCheckUnSupportSettings() override;

    // One translated line, "  - " and the message, per correction bit set in flags, in the
    // order users read them (not bit order); empty for 0. Bits without a message are skipped.
    virtual QStringList messages(quint64 flags) const;

    // The model code and the version type the checker was made for (-1: any other version).
    virtual int versionType() const;
    virtual int sensorModel() const;

    // Every project overload, in the order that lets the area check hand its common width to
    // the sensing record before the record's own limit applies; the OR of their bits. Either
    // pointer may be null: the checks that need it then change nothing.
    quint64 checkProjectSettings(SafetySensorSettings *settings, AreaList *areas);
    // Every editor overload in the same order (no step check); the OR of their bits.
    quint64 checkEditorSettings(UnSupportSettingsEditor *editor);
    // Both minimum-width bits set: the narrower width is the one that was applied, so only its
    // bit stays. Returns the flags.
    static quint64 normalizeFlags(quint64 &flags);

    // The checks: each corrects what the firmware cannot take and returns its bits, 0 when it
    // changed nothing. The editor form works on the edit flow's pages, the project form on a
    // settings record and an area list as read from a file. Here every check does nothing.
    virtual quint64 checkMinDetectionWidth(UnSupportSettingsEditor *editor);
    virtual quint64 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor);
    virtual quint64 checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkLaserOffMode(UnSupportSettingsEditor *editor);
    virtual quint64 checkLaserOffMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkUpsideDown(UnSupportSettingsEditor *editor);
    virtual quint64 checkUpsideDown(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkErrorTolerance(UnSupportSettingsEditor *editor);
    virtual quint64 checkErrorTolerance(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkEncoderVelocity(UnSupportSettingsEditor *editor);
    virtual quint64 checkEncoderVelocity(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkReferenceResponseTime(UnSupportSettingsEditor *editor);
    virtual quint64 checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkInputE(UnSupportSettingsEditor *editor);
    virtual quint64 checkInputE(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkAuxiliaryOutput(UnSupportSettingsEditor *editor);
    virtual quint64 checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkCommunicationError(UnSupportSettingsEditor *editor);
    virtual quint64 checkCommunicationError(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkIndependentCheck(UnSupportSettingsEditor *editor);
    virtual quint64 checkIndependentCheck(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkDualProtectionEncoder(UnSupportSettingsEditor *editor);
    virtual quint64 checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkEthernet(UnSupportSettingsEditor *editor);
    virtual quint64 checkEthernet(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkEncoderInput34(UnSupportSettingsEditor *editor);
    virtual quint64 checkEncoderInput34(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkScanSkipCount(UnSupportSettingsEditor *editor);
    virtual quint64 checkScanSkipCount(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkRainFilter(UnSupportSettingsEditor *editor);
    virtual quint64 checkRainFilter(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkContamiWarning(UnSupportSettingsEditor *editor);
    virtual quint64 checkContamiWarning(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor);
    virtual quint64 checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkEdm(UnSupportSettingsEditor *editor);
    virtual quint64 checkEdm(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkAreaSteps(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkRVCompatibleMode(UnSupportSettingsEditor *editor);
    virtual quint64 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkFixedInputMode(UnSupportSettingsEditor *editor);
    virtual quint64 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkTcpReTransmission(UnSupportSettingsEditor *editor);
    virtual quint64 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas);
    virtual quint64 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor);
    virtual quint64 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas);
    // A file's EDM delay that names none of the delays offered (project form only).
    virtual quint64 checkEdmDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's area input delay that names none of the delays offered (project form only).
    virtual quint64 checkAreaInputDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's interlock delay that names none of the delays offered (project form only).
    virtual quint64 checkInterlockDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's scan skip count beyond the counts the regions page offers (project form only).
    virtual quint64 checkScanSkipCountRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's encoder pattern use type that names none of the types offered (project form only).
    virtual quint64 checkEncoderUseType(SafetySensorSettings *settings, AreaList *areas);
    // A file's muting input sequence, input time difference, maximum muting period or maximum
    // override period that names none of the choices offered (project form only).
    virtual quint64 checkMutingSetting(SafetySensorSettings *settings, AreaList *areas);
    // A file's start/restart mode or communication-error restart mode that names none of the
    // modes offered (project form only).
    virtual quint64 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas);
    // A file's reference monitor response time that names none of the times offered (project
    // form only).
    virtual quint64 checkReferenceResponseTimeRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's current device or slave count that names none of the choices offered (project
    // form only).
    virtual quint64 checkMasterSlaveSetting(SafetySensorSettings *settings, AreaList *areas);
    // A file's minimum detection width, of the sensing record or of an area, that names none of
    // the widths offered where no limit applies to it (project form only).
    virtual quint64 checkMinDetectionWidthRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's laser-off area that is none of the areas the open keeps (project form only).
    virtual quint64 checkLaserOffArea(SafetySensorSettings *settings, AreaList *areas);
    // A file's areas holding the regions of the other operation mode than its dual protection
    // setting names (project form only).
    virtual quint64 checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas);
    // A file's FSoE slave address outside the addresses the General page takes (project form
    // only).
    virtual quint64 checkSlaveAddress(SafetySensorSettings *settings, AreaList *areas);
    // A file's reference monitor tolerance outside the tolerances the reference monitor page
    // takes (project form only).
    virtual quint64 checkReferenceTolerance(SafetySensorSettings *settings, AreaList *areas);
    // A file's encoder pulse count, error tolerance or base line outside what the encoder page
    // takes (project form only).
    virtual quint64 checkEncoderNumbers(SafetySensorSettings *settings, AreaList *areas);
};

