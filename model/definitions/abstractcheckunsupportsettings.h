#pragma once

#include <QObject>
#include <QStringList>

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
    };
    Q_DECLARE_FLAGS(ProjectUnsupportErrors, ProjectUnsupportError)

    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr);
    ~AbstractCheckUnSupportSettings() override;

    // One translated line, "  - " and the message, per correction bit set in flags, in the
    // order users read them (not bit order); empty for 0. Bits without a message are skipped.
    virtual QStringList messages(quint32 flags) const;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AbstractCheckUnSupportSettings::ProjectUnsupportErrors)
