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
    // One bit per kind of correction a check made.
    enum ProjectUnsupportError : quint32 {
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
    };
    Q_DECLARE_FLAGS(ProjectUnsupportErrors, ProjectUnsupportError)

    using SafetySensorSettings = SafetyData::SafetySensorSettings;
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr);
    ~AbstractCheckUnSupportSettings() override;

    // One translated line, "  - " and the message, per correction bit set in flags, in the
    // order users read them (not bit order); empty for 0. Bits without a message are skipped.
    virtual QStringList messages(quint32 flags) const;

    // The model code and the version type the checker was made for (-1: any other version).
    virtual int versionType() const;
    virtual int sensorModel() const;

    // Every project overload, in the order that lets the area check hand its common width to
    // the sensing record before the record's own limit applies; the OR of their bits. Either
    // pointer may be null: the checks that need it then change nothing.
    quint32 checkProjectSettings(SafetySensorSettings *settings, AreaList *areas);
    // Every editor overload in the same order (no step check); the OR of their bits.
    quint32 checkEditorSettings(UnSupportSettingsEditor *editor);
    // Both minimum-width bits set: the narrower width is the one that was applied, so only its
    // bit stays. Returns the flags.
    static quint32 normalizeFlags(quint32 &flags);

    // The checks: each corrects what the firmware cannot take and returns its bits, 0 when it
    // changed nothing. The editor form works on the edit flow's pages, the project form on a
    // settings record and an area list as read from a file. Here every check does nothing.
    virtual quint32 checkMinDetectionWidth(UnSupportSettingsEditor *editor);
    virtual quint32 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor);
    virtual quint32 checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkLaserOffMode(UnSupportSettingsEditor *editor);
    virtual quint32 checkLaserOffMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkUpsideDown(UnSupportSettingsEditor *editor);
    virtual quint32 checkUpsideDown(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkErrorTolerance(UnSupportSettingsEditor *editor);
    virtual quint32 checkErrorTolerance(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkEncoderVelocity(UnSupportSettingsEditor *editor);
    virtual quint32 checkEncoderVelocity(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkReferenceResponseTime(UnSupportSettingsEditor *editor);
    virtual quint32 checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkInputE(UnSupportSettingsEditor *editor);
    virtual quint32 checkInputE(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkAuxiliaryOutput(UnSupportSettingsEditor *editor);
    virtual quint32 checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkCommunicationError(UnSupportSettingsEditor *editor);
    virtual quint32 checkCommunicationError(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkIndependentCheck(UnSupportSettingsEditor *editor);
    virtual quint32 checkIndependentCheck(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkDualProtectionEncoder(UnSupportSettingsEditor *editor);
    virtual quint32 checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkEthernet(UnSupportSettingsEditor *editor);
    virtual quint32 checkEthernet(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkEncoderInput34(UnSupportSettingsEditor *editor);
    virtual quint32 checkEncoderInput34(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkScanSkipCount(UnSupportSettingsEditor *editor);
    virtual quint32 checkScanSkipCount(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkRainFilter(UnSupportSettingsEditor *editor);
    virtual quint32 checkRainFilter(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkContamiWarning(UnSupportSettingsEditor *editor);
    virtual quint32 checkContamiWarning(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor);
    virtual quint32 checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkEdm(UnSupportSettingsEditor *editor);
    virtual quint32 checkEdm(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkAreaSteps(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkRVCompatibleMode(UnSupportSettingsEditor *editor);
    virtual quint32 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkFixedInputMode(UnSupportSettingsEditor *editor);
    virtual quint32 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkTcpReTransmission(UnSupportSettingsEditor *editor);
    virtual quint32 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas);
    virtual quint32 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor);
    virtual quint32 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas);
    // A file's EDM delay that names none of the delays offered (project form only).
    virtual quint32 checkEdmDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's area input delay that names none of the delays offered (project form only).
    virtual quint32 checkAreaInputDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's interlock delay that names none of the delays offered (project form only).
    virtual quint32 checkInterlockDelay(SafetySensorSettings *settings, AreaList *areas);
    // A file's scan skip count beyond the counts the regions page offers (project form only).
    virtual quint32 checkScanSkipCountRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's encoder pattern use type that names none of the types offered (project form only).
    virtual quint32 checkEncoderUseType(SafetySensorSettings *settings, AreaList *areas);
    // A file's muting input sequence, input time difference, maximum muting period or maximum
    // override period that names none of the choices offered (project form only).
    virtual quint32 checkMutingSetting(SafetySensorSettings *settings, AreaList *areas);
    // A file's start/restart mode or communication-error restart mode that names none of the
    // modes offered (project form only).
    virtual quint32 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas);
    // A file's reference monitor response time that names none of the times offered (project
    // form only).
    virtual quint32 checkReferenceResponseTimeRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's current device or slave count that names none of the choices offered (project
    // form only).
    virtual quint32 checkMasterSlaveSetting(SafetySensorSettings *settings, AreaList *areas);
    // A file's minimum detection width, of the sensing record or of an area, that names none of
    // the widths offered where no limit applies to it (project form only).
    virtual quint32 checkMinDetectionWidthRange(SafetySensorSettings *settings, AreaList *areas);
    // A file's laser-off area that is none of the areas the open keeps (project form only).
    virtual quint32 checkLaserOffArea(SafetySensorSettings *settings, AreaList *areas);
    // A file's areas holding the regions of the other operation mode than its dual protection
    // setting names (project form only).
    virtual quint32 checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AbstractCheckUnSupportSettings::ProjectUnsupportErrors)
