#pragma once

#include "model/records/protectiontype.h"

#include <QList>
#include <QObject>

class AreaSequenceSetting;
class AuxiliarySetting;
class EDMSetting;
class EncoderInputSetting;
class GeneralSetting;
class IPAddressSetting;
class InterlockSetting;
class LaserOffModeSetting;
class MasterSlaveSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class ReferenceMonitorSetting;
class SensingSetting;
class UdpCommunicationSetting;

namespace SafetyData {

// The whole non-area configuration of one scanner: one record per function, with lists of
// per-protection records (8 interlock, 8 muting, 2 EDM). The aggregate owns the records its
// constructor (or a copy) created; a record handed in through a setter keeps its own owner.
// A list entry may be null. Records emit their own change signals; the aggregate emits when one
// of its members is replaced.
//
// Copies are deep: a copy owns a copy of every record of its source and outlives it safely, so
// an aggregate may travel by value (QVariant, queued signals).
class SafetySensorSettings : public QObject
{
    Q_OBJECT

public:
    enum { ProtectionCount = 8, EdmCount = 2 };

    explicit SafetySensorSettings(QObject *parent = nullptr);
    // A deep copy without parent; nothing is emitted.
    SafetySensorSettings(const SafetySensorSettings &other);
    // Same as copyFrom.
    SafetySensorSettings &operator=(const SafetySensorSettings &other);
    ~SafetySensorSettings() override;

    // Takes every value of another aggregate. Records this aggregate owns keep their identity and
    // take the values silently; a member that is null here or was handed in from elsewhere is
    // replaced by a new owned record (through the member setters, which emit on a change), so
    // records owned by others are never written. Null entries of the other's lists stay null.
    void copyFrom(const SafetySensorSettings &other);

    static void registerMetaTypes();

    GeneralSetting *generalSetting() const;
    SensingSetting *sensingSetting() const;
    QList<InterlockSetting *> interlockSettings() const;
    ReferenceMonitorSetting *referenceMonitorSetting() const;
    QList<MutingSetting *> mutingSettings() const;
    AuxiliarySetting *auxiliarySetting() const;
    EncoderInputSetting *encoderInputSetting() const;
    AreaSequenceSetting *areaSequenceSetting() const;
    IPAddressSetting *ipAddressSetting() const;
    NanoSegDisplaySetting *nanoSegDisplaySetting() const;
    LaserOffModeSetting *laserOffModeSetting() const;
    UdpCommunicationSetting *udpCommunicationSetting() const;
    QList<EDMSetting *> edmSettings() const;
    MasterSlaveSetting *masterSlaveSetting() const;

    // The entry at the index, or null when the index lies outside the list.
    InterlockSetting *interlockSetting(ProtectionType index) const;
    MutingSetting *mutingSetting(ProtectionType index) const;
    EDMSetting *edmSetting(ProtectionType index) const;

    int interlockSettingCount() const;
    int edmSettingCount() const;

public slots:
    // Puts every record it reaches back to its defaults, without signals (the area sequence
    // table may report its rebuild).
    void init();
    void setGeneralSetting(GeneralSetting *setting);
    void setSensingSetting(SensingSetting *setting);
    void setInterlockSettings(const QList<InterlockSetting *> &settings);
    // Per-protection setters: an index beyond a shorter list first replaces the list by one of
    // full length (8, or 2 for EDM) with null entries, dropping the old entries (not deleting
    // them). An index outside the full length is refused and changes nothing. No signal; they
    // tell whether they stored the record.
    bool setInterlockSetting(ProtectionType index, InterlockSetting *setting);
    void setReferenceMonitorSetting(ReferenceMonitorSetting *setting);
    void setMutingSettings(const QList<MutingSetting *> &settings);
    bool setMutingSetting(ProtectionType index, MutingSetting *setting);
    void setAuxiliarySetting(AuxiliarySetting *setting);
    void setEncoderInputSetting(EncoderInputSetting *setting);
    void setAreaSequenceSetting(AreaSequenceSetting *setting);
    void setIpAddressSetting(IPAddressSetting *setting);
    void setNanoSegDisplaySetting(NanoSegDisplaySetting *setting);
    void setLaserOffModeSetting(LaserOffModeSetting *setting);
    void setUdpCommunicationSetting(UdpCommunicationSetting *setting);
    void setEdmSettings(const QList<EDMSetting *> &settings);
    bool setEdmSetting(ProtectionType index, EDMSetting *setting);
    void setMasterSlaveSetting(MasterSlaveSetting *setting);

signals:
    void generalSettingChanged(GeneralSetting *setting);
    void sensingSettingChanged(SensingSetting *setting);
    void interlockSettingsChanged(const QList<InterlockSetting *> &settings);
    void referenceMonitorSettingChanged(ReferenceMonitorSetting *setting);
    void mutingSettingsChanged(const QList<MutingSetting *> &settings);
    void auxiliarySettingChanged(AuxiliarySetting *setting);
    void encoderInputSettingChanged(EncoderInputSetting *setting);
    void areaSequenceSettingChanged(AreaSequenceSetting *setting);
    void ipAddressSettingChanged(IPAddressSetting *setting);
    void nanoSegDisplaySettingChanged(NanoSegDisplaySetting *setting);
    void laserOffModeSettingChanged(LaserOffModeSetting *setting);
    void udpCommunicationSettingChanged(UdpCommunicationSetting *setting);
    void edmSettingsChanged(const QList<EDMSetting *> &settings);
    void masterSlaveSettingChanged(MasterSlaveSetting *setting);

private:
    // A new record owned by this aggregate, holding what the constructor gives it.
    template <typename Record>
    Record *newRecord();
    // The record that takes the source's values: current when this aggregate owns it and no
    // other member of the same copy has claimed it yet, a new owned record otherwise.
    template <typename Record>
    Record *ownedCopy(Record *current, const Record *source, QList<QObject *> &claimed);
    template <typename Record>
    QList<Record *> ownedCopies(const QList<Record *> &current, const QList<Record *> &source,
        QList<QObject *> &claimed);
    template <typename Record>
    bool storeAt(QList<Record *> &list, ProtectionType index, Record *setting, int fullLength);

    GeneralSetting *m_generalSetting = nullptr;
    SensingSetting *m_sensingSetting = nullptr;
    QList<InterlockSetting *> m_interlockSettings;
    ReferenceMonitorSetting *m_referenceMonitorSetting = nullptr;
    QList<MutingSetting *> m_mutingSettings;
    AuxiliarySetting *m_auxiliarySetting = nullptr;
    EncoderInputSetting *m_encoderInputSetting = nullptr;
    AreaSequenceSetting *m_areaSequenceSetting = nullptr;
    IPAddressSetting *m_ipAddressSetting = nullptr;
    NanoSegDisplaySetting *m_nanoSegDisplaySetting = nullptr;
    LaserOffModeSetting *m_laserOffModeSetting = nullptr;
    UdpCommunicationSetting *m_udpCommunicationSetting = nullptr;
    QList<EDMSetting *> m_edmSettings;
    MasterSlaveSetting *m_masterSlaveSetting = nullptr;
};

} // namespace SafetyData

Q_DECLARE_METATYPE(SafetyData::SafetySensorSettings)
Q_DECLARE_METATYPE(SafetyData::SafetySensorSettings *)
