/*
 * Builds, resets, copies and hands out the set of setting records that together configure one
 * scanner. The newRecord specializations fix the starting values and make this aggregate the
 * parent; the constructor fills all members with them and then calls init(). Copying goes through
 * ownedCopy, which decides for each member whether the present record may be overwritten or a new
 * one is needed, and then through the member setters, which emit only if the pointer changed.
 * Parenthood is therefore the state that matters: it tells records owned here from records handed
 * in.
 */
#include "model/records/safetysensorsettings.h"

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
#include "model/records/udpcommunicationsetting.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSettings, "zw.model")
}

namespace SafetyData {

// The header declares newRecord without a general body, so each record type needs its own
// specialization, and a type without one fails at link time. The specializations must stand above
// the constructor and the copy templates, because C++ requires them to be declared before the
// first use that would instantiate them.
template <>
GeneralSetting *SafetySensorSettings::newRecord<GeneralSetting>()
{
    return new GeneralSetting(this, QString(), QStringLiteral("--"), QString(), QString(),
        QStringLiteral("Undefined"), QStringLiteral("Undefined"), GeneralSetting::todayText(), QString(),
        QString(), QString(), 1);
}

template <>
SensingSetting *SafetySensorSettings::newRecord<SensingSetting>()
{
    // The two lists are, in this order, the interlock and the muting hardware inputs. The values
    // equal those SensingSetting::init() sets, so a change to a default has to be made in both
    // places.
    return new SensingSetting(this, 0, 1, 0, 0, 0, SensingSetting::Normal, 0, 0, 0, 0, {false, false},
        {false, false}, 0, SensingSetting::PairInputMode);
}

template <>
InterlockSetting *SafetySensorSettings::newRecord<InterlockSetting>()
{
    // The cast is needed because C++ does not turn a plain 0 into an enum value by itself.
    return new InterlockSetting(this, false, InterlockSetting::SRMode(0), 0, false, false, 0);
}

template <>
ReferenceMonitorSetting *SafetySensorSettings::newRecord<ReferenceMonitorSetting>()
{
    return new ReferenceMonitorSetting(this, false, ReferenceMonitorSetting::INITIAL_REF_MONI_TOLERANCE,
        ReferenceMonitorSetting::OneSecond, false);
}

template <>
MutingSetting *SafetySensorSettings::newRecord<MutingSetting>()
{
    return new MutingSetting(this, false, 0, 0, 0, 0, false);
}

template <>
AuxiliarySetting *SafetySensorSettings::newRecord<AuxiliarySetting>()
{
    return new AuxiliarySetting(this, false, false, false, false, false, true);
}

template <>
EncoderInputSetting *SafetySensorSettings::newRecord<EncoderInputSetting>()
{
    // Only the parent is passed here, so the starting values come from the record's own
    // constructor.
    return new EncoderInputSetting(this);
}

template <>
AreaSequenceSetting *SafetySensorSettings::newRecord<AreaSequenceSetting>()
{
    return new AreaSequenceSetting(this, false);
}

template <>
IPAddressSetting *SafetySensorSettings::newRecord<IPAddressSetting>()
{
    return new IPAddressSetting(this, IPAddressSetting::initialIpAddress(), IPAddressSetting::initialSubnetMask(),
        QString(), IPAddressSetting::DefaultTcpReTransmissonTime);
}

template <>
NanoSegDisplaySetting *SafetySensorSettings::newRecord<NanoSegDisplaySetting>()
{
    return new NanoSegDisplaySetting(this, false, false);
}

template <>
LaserOffModeSetting *SafetySensorSettings::newRecord<LaserOffModeSetting>()
{
    return new LaserOffModeSetting(this, false, -1, false);
}

template <>
UdpCommunicationSetting *SafetySensorSettings::newRecord<UdpCommunicationSetting>()
{
    return new UdpCommunicationSetting(this, false, UdpCommunicationSetting::OnRequestMode,
        UdpCommunicationSetting::StatusOnly_XR00, 10940, QStringLiteral("192.168.0.10"),
        QStringLiteral("0.0.0.0"), QStringLiteral("0.0.0.0"), 0);
}

template <>
EDMSetting *SafetySensorSettings::newRecord<EDMSetting>()
{
    return new EDMSetting(this, false, EDMSetting::DEFAULT_EDM_RESPONSETIME_ON,
        EDMSetting::DEFAULT_EDM_RESPONSETIME_OFF, false);
}

template <>
MasterSlaveSetting *SafetySensorSettings::newRecord<MasterSlaveSetting>()
{
    return new MasterSlaveSetting(this, false, 1, 0, true, true, false);
}

// Members are assigned directly and not through the setters, so building an aggregate emits none
// of its change signals. Afterwards no member is null and the lists have their full lengths of 2,
// 8 and 8.
SafetySensorSettings::SafetySensorSettings(QObject *parent)
    : QObject(parent)
{
    registerMetaTypes();
    for (int i = 0; i < EdmCount; ++i)
        m_edmSettings.append(newRecord<EDMSetting>());
    m_mutingSettings.reserve(ProtectionCount);
    m_interlockSettings.reserve(ProtectionCount);
    // One pass fills both lists, so the same ProtectionType index addresses the muting and the
    // interlock record of one protection.
    for (int i = 0; i < ProtectionCount; ++i) {
        m_mutingSettings.append(newRecord<MutingSetting>());
        m_interlockSettings.append(newRecord<InterlockSetting>());
    }
    m_generalSetting = newRecord<GeneralSetting>();
    m_sensingSetting = newRecord<SensingSetting>();
    m_auxiliarySetting = newRecord<AuxiliarySetting>();
    m_ipAddressSetting = newRecord<IPAddressSetting>();
    m_masterSlaveSetting = newRecord<MasterSlaveSetting>();
    m_areaSequenceSetting = newRecord<AreaSequenceSetting>();
    m_encoderInputSetting = newRecord<EncoderInputSetting>();
    m_laserOffModeSetting = newRecord<LaserOffModeSetting>();
    m_nanoSegDisplaySetting = newRecord<NanoSegDisplaySetting>();
    m_referenceMonitorSetting = newRecord<ReferenceMonitorSetting>();
    m_udpCommunicationSetting = newRecord<UdpCommunicationSetting>();
    // This has to come last: init() skips null members, so a record created after it would miss
    // its reset.
    init();
}

// The QObject base starts fresh without a parent, as QObject itself cannot be copied. All members
// are still null or empty here, so copyFrom finds nothing to reuse and creates a new record for
// each one the source has. Nobody can have connected to the new object yet, so the emits in the
// setters reach no receiver.
SafetySensorSettings::SafetySensorSettings(const SafetySensorSettings &other)
    : QObject(nullptr)
{
    registerMetaTypes();
    copyFrom(other);
}

// Only the record values are taken over; the parent of this object and its signal connections stay
// as they were. Assigning an aggregate to itself ends at the check in copyFrom.
SafetySensorSettings &SafetySensorSettings::operator=(const SafetySensorSettings &other)
{
    copyFrom(other);
    return *this;
}

SafetySensorSettings::~SafetySensorSettings() = default;

// Makes the record types known to Qt by name, which queued signals and QVariant rely on. Both
// constructors call it, so the names exist as soon as there is an aggregate.
void SafetySensorSettings::registerMetaTypes()
{
    // The initializer of a function-local static runs once, even when several threads get here
    // together, so later calls cost next to nothing.
    static const bool registered = [] {
        qRegisterMetaType<ProtectionType>("ProtectionType");
        // Records travel by pointer in the signals of the aggregate and of other layers.
        qRegisterMetaType<GeneralSetting *>("GeneralSetting*");
        qRegisterMetaType<SensingSetting *>("SensingSetting*");
        // The name has no const, reference or inner space because Qt normalizes a parameter such
        // as "const QList<InterlockSetting *> &" to this form before it looks the type up.
        qRegisterMetaType<QList<InterlockSetting *>>("QList<InterlockSetting*>");
        qRegisterMetaType<ReferenceMonitorSetting *>("ReferenceMonitorSetting*");
        qRegisterMetaType<QList<MutingSetting *>>("QList<MutingSetting*>");
        qRegisterMetaType<AuxiliarySetting *>("AuxiliarySetting*");
        qRegisterMetaType<EncoderInputSetting *>("EncoderInputSetting*");
        qRegisterMetaType<AreaSequenceSetting *>("AreaSequenceSetting*");
        qRegisterMetaType<IPAddressSetting *>("IPAddressSetting*");
        qRegisterMetaType<NanoSegDisplaySetting *>("NanoSegDisplaySetting*");
        qRegisterMetaType<LaserOffModeSetting *>("LaserOffModeSetting*");
        qRegisterMetaType<UdpCommunicationSetting *>("UdpCommunicationSetting*");
        qRegisterMetaType<QList<EDMSetting *>>("QList<EDMSetting*>");
        qRegisterMetaType<MasterSlaveSetting *>("MasterSlaveSetting*");
        qRegisterMetaType<InterlockSetting *>("InterlockSetting*");
        qRegisterMetaType<MutingSetting *>("MutingSetting*");
        qRegisterMetaType<EDMSetting *>("EDMSetting*");
        // Registering the class by value needs a default constructor and a copy constructor, which
        // is one reason why the copy constructor must stay public.
        qRegisterMetaType<SafetySensorSettings>("SafetyData::SafetySensorSettings");
        // The same pointer type gets a qualified and an unqualified name, so signatures written
        // either way, inside or outside the namespace, find it.
        qRegisterMetaType<SafetySensorSettings *>("SafetyData::SafetySensorSettings*");
        qRegisterMetaType<SafetySensorSettings *>("SafetySensorSettings*");
        return true;
    }();
    Q_UNUSED(registered)
}

template <typename Record>
Record *SafetySensorSettings::ownedCopy(Record *current, const Record *source, QList<QObject *> &claimed)
{
    // A null source gives a null member. The record held so far is not deleted at this point; if
    // this aggregate is its parent, it lives on until the aggregate is destroyed.
    if (!source)
        return nullptr;
    // Reuse needs all three conditions. The parent test keeps records of other owners unwritten.
    // The claimed test handles one record standing in two slots: if entries 0 and 3 are the same
    // object, entry 0 keeps it and entry 3 gets a new one, as otherwise the values for 3 would
    // overwrite those for 0. As the parent is read, current must be null or point to a living
    // object.
    Record *target = current && current->parent() == this && !claimed.contains(current) ? current
                                                                                       : newRecord<Record>();
    // Newly made records are noted as well as reused ones. The list holds QObject pointers so that
    // one list can serve records of all types during a copy.
    claimed.append(target);
    target->copyValuesFrom(*source);
    return target;
}

// The result takes its length and its null entries from the source, whatever the length of the
// current list.
template <typename Record>
QList<Record *> SafetySensorSettings::ownedCopies(const QList<Record *> &current, const QList<Record *> &source,
    QList<QObject *> &claimed)
{
    QList<Record *> copies;
    copies.reserve(source.size());
    // value(i) gives null past the end of the current list, so a short list grows. With 2 current
    // and 8 source entries, indexes 2 to 7 get new records; with 8 current and 2 source entries,
    // the last six just leave the list.
    for (int i = 0; i < source.size(); ++i)
        copies.append(ownedCopy(current.value(i), source.at(i), claimed));
    return copies;
}

void SafetySensorSettings::copyFrom(const SafetySensorSettings &other)
{
    // Without this check a self-copy could still replace members, because records handed in from
    // elsewhere would be exchanged for owned copies.
    if (&other == this)
        return;
    // One list must serve the whole copy, since claims made for one member have to be visible to
    // the following ones.
    QList<QObject *> claimed;
    // If all entries can be reused, the returned list holds the same pointers as the member and
    // the setter stays silent. If not, it emits at once, so a directly connected receiver sees the
    // members further down still with their old values.
    setEdmSettings(ownedCopies(m_edmSettings, other.m_edmSettings, claimed));
    setMutingSettings(ownedCopies(m_mutingSettings, other.m_mutingSettings, claimed));
    setInterlockSettings(ownedCopies(m_interlockSettings, other.m_interlockSettings, claimed));
    setGeneralSetting(ownedCopy(m_generalSetting, other.m_generalSetting, claimed));
    setSensingSetting(ownedCopy(m_sensingSetting, other.m_sensingSetting, claimed));
    setAuxiliarySetting(ownedCopy(m_auxiliarySetting, other.m_auxiliarySetting, claimed));
    setIpAddressSetting(ownedCopy(m_ipAddressSetting, other.m_ipAddressSetting, claimed));
    setMasterSlaveSetting(ownedCopy(m_masterSlaveSetting, other.m_masterSlaveSetting, claimed));
    setAreaSequenceSetting(ownedCopy(m_areaSequenceSetting, other.m_areaSequenceSetting, claimed));
    setEncoderInputSetting(ownedCopy(m_encoderInputSetting, other.m_encoderInputSetting, claimed));
    setLaserOffModeSetting(ownedCopy(m_laserOffModeSetting, other.m_laserOffModeSetting, claimed));
    setNanoSegDisplaySetting(ownedCopy(m_nanoSegDisplaySetting, other.m_nanoSegDisplaySetting, claimed));
    setReferenceMonitorSetting(ownedCopy(m_referenceMonitorSetting, other.m_referenceMonitorSetting, claimed));
    setUdpCommunicationSetting(ownedCopy(m_udpCommunicationSetting, other.m_udpCommunicationSetting, claimed));
}

// Hands out the live record, not a copy: edits through the pointer change this aggregate. The
// result is null after a null was set or copied, so callers have to check it. The same holds for
// the other single-record getters.
GeneralSetting *SafetySensorSettings::generalSetting() const
{
    return m_generalSetting;
}

SensingSetting *SafetySensorSettings::sensingSetting() const
{
    return m_sensingSetting;
}

// The list is a copy but its pointers are not: adding or removing entries leaves the aggregate
// alone, while writing to a record changes it for everyone.
QList<InterlockSetting *> SafetySensorSettings::interlockSettings() const
{
    return m_interlockSettings;
}

ReferenceMonitorSetting *SafetySensorSettings::referenceMonitorSetting() const
{
    return m_referenceMonitorSetting;
}

QList<MutingSetting *> SafetySensorSettings::mutingSettings() const
{
    return m_mutingSettings;
}

AuxiliarySetting *SafetySensorSettings::auxiliarySetting() const
{
    return m_auxiliarySetting;
}

EncoderInputSetting *SafetySensorSettings::encoderInputSetting() const
{
    return m_encoderInputSetting;
}

AreaSequenceSetting *SafetySensorSettings::areaSequenceSetting() const
{
    return m_areaSequenceSetting;
}

IPAddressSetting *SafetySensorSettings::ipAddressSetting() const
{
    return m_ipAddressSetting;
}

NanoSegDisplaySetting *SafetySensorSettings::nanoSegDisplaySetting() const
{
    return m_nanoSegDisplaySetting;
}

LaserOffModeSetting *SafetySensorSettings::laserOffModeSetting() const
{
    return m_laserOffModeSetting;
}

UdpCommunicationSetting *SafetySensorSettings::udpCommunicationSetting() const
{
    return m_udpCommunicationSetting;
}

QList<EDMSetting *> SafetySensorSettings::edmSettings() const
{
    return m_edmSettings;
}

MasterSlaveSetting *SafetySensorSettings::masterSlaveSetting() const
{
    return m_masterSlaveSetting;
}

// Null has two meanings here, an index outside the list or an empty slot inside it, and the caller
// cannot tell them apart.
InterlockSetting *SafetySensorSettings::interlockSetting(ProtectionType index) const
{
    return m_interlockSettings.value(index, nullptr);
}

MutingSetting *SafetySensorSettings::mutingSetting(ProtectionType index) const
{
    return m_mutingSettings.value(index, nullptr);
}

// The constructor makes just two EDM records, so on a fresh aggregate the protection indexes from
// 2 upwards give null.
EDMSetting *SafetySensorSettings::edmSetting(ProtectionType index) const
{
    return m_edmSettings.value(index, nullptr);
}

// Counts slots, null ones included, so a count of 8 does not promise eight records.
int SafetySensorSettings::interlockSettingCount() const
{
    return m_interlockSettings.size();
}

int SafetySensorSettings::edmSettingCount() const
{
    return m_edmSettings.size();
}

// Resets the records in place and keeps the pointers, so records handed in from elsewhere are
// reset too. Missing ones are skipped, not created.
void SafetySensorSettings::init()
{
    // The loops run to the fixed counts and not to the list sizes: a shorter list yields null and
    // is passed over, and entries past the count in a longer one are left as they are.
    for (int i = 0; i < EdmCount; ++i) {
        if (EDMSetting *edm = edmSetting(ProtectionType(i)))
            edm->init();
    }
    for (int i = 0; i < ProtectionCount; ++i) {
        if (MutingSetting *muting = mutingSetting(ProtectionType(i)))
            muting->init();
        if (InterlockSetting *interlock = interlockSetting(ProtectionType(i)))
            interlock->init();
    }
    if (m_generalSetting)
        m_generalSetting->init();
    if (m_sensingSetting)
        m_sensingSetting->init();
    if (m_auxiliarySetting)
        m_auxiliarySetting->init();
    if (m_ipAddressSetting)
        m_ipAddressSetting->init();
    if (m_areaSequenceSetting)
        m_areaSequenceSetting->init();
    if (m_encoderInputSetting)
        m_encoderInputSetting->init();
    if (m_laserOffModeSetting)
        m_laserOffModeSetting->init();
    if (m_nanoSegDisplaySetting)
        m_nanoSegDisplaySetting->init();
    if (m_referenceMonitorSetting)
        m_referenceMonitorSetting->init();
    if (m_udpCommunicationSetting)
        m_udpCommunicationSetting->init();
    if (m_masterSlaveSetting)
        m_masterSlaveSetting->init();
}

// Shared by the three per-protection setters. It replaces the pointer only: the record stored
// before is not deleted, and the new one keeps its parent. Null is a valid setting that empties
// the slot, and it also returns true.
template <typename Record>
bool SafetySensorSettings::storeAt(QList<Record *> &list, ProtectionType index, Record *setting, int fullLength)
{
    // The check uses the full length, not the present size, so an index that is merely missing
    // from a short list passes. For EDM, index 5 of 2 is refused with a warning.
    if (index < 0 || index >= fullLength) {
        qCWarning(lcSettings) << "Refused a per-protection record at index" << int(index) << "of a list of"
                              << fullLength;
        return false;
    }
    // Index 5 on a list of four entries gives eight nulls before the store, whereas index 2 on
    // that list only replaces one entry and the length stays 4. After this block the index is
    // inside the list, which the write below needs.
    if (index >= list.size()) {
        list.clear();
        for (int i = 0; i < fullLength; ++i)
            list.append(nullptr);
    }
    list[index] = setting;
    return true;
}

// As nothing is emitted, views that follow interlockSettingsChanged are not told. Passing the
// resulting list to setInterlockSettings afterwards does not help, because it then equals the
// member.
bool SafetySensorSettings::setInterlockSetting(ProtectionType index, InterlockSetting *setting)
{
    return storeAt(m_interlockSettings, index, setting, ProtectionCount);
}

bool SafetySensorSettings::setMutingSetting(ProtectionType index, MutingSetting *setting)
{
    return storeAt(m_mutingSettings, index, setting, ProtectionCount);
}

bool SafetySensorSettings::setEdmSetting(ProtectionType index, EDMSetting *setting)
{
    return storeAt(m_edmSettings, index, setting, EdmCount);
}

// The test compares pointers, not contents: setting the same record again after editing it emits
// nothing, and the record's own signals have to report the edit. The old record is not deleted and
// the new one is not reparented. The member is stored before the emit, so receivers can use the
// getter. The other whole-member setters work alike.
void SafetySensorSettings::setGeneralSetting(GeneralSetting *setting)
{
    if (m_generalSetting == setting)
        return;
    m_generalSetting = setting;
    emit generalSettingChanged(m_generalSetting);
}

void SafetySensorSettings::setSensingSetting(SensingSetting *setting)
{
    if (m_sensingSetting == setting)
        return;
    m_sensingSetting = setting;
    emit sensingSettingChanged(m_sensingSetting);
}

// Lists are equal when they have the same pointers in the same order. The length is not checked,
// so a list shorter than 8 is accepted, and the indexed getters then give null for the rest.
void SafetySensorSettings::setInterlockSettings(const QList<InterlockSetting *> &settings)
{
    if (m_interlockSettings == settings)
        return;
    m_interlockSettings = settings;
    emit interlockSettingsChanged(m_interlockSettings);
}

void SafetySensorSettings::setReferenceMonitorSetting(ReferenceMonitorSetting *setting)
{
    if (m_referenceMonitorSetting == setting)
        return;
    m_referenceMonitorSetting = setting;
    emit referenceMonitorSettingChanged(m_referenceMonitorSetting);
}

void SafetySensorSettings::setMutingSettings(const QList<MutingSetting *> &settings)
{
    if (m_mutingSettings == settings)
        return;
    m_mutingSettings = settings;
    emit mutingSettingsChanged(m_mutingSettings);
}

void SafetySensorSettings::setAuxiliarySetting(AuxiliarySetting *setting)
{
    if (m_auxiliarySetting == setting)
        return;
    m_auxiliarySetting = setting;
    emit auxiliarySettingChanged(m_auxiliarySetting);
}

void SafetySensorSettings::setEncoderInputSetting(EncoderInputSetting *setting)
{
    if (m_encoderInputSetting == setting)
        return;
    m_encoderInputSetting = setting;
    emit encoderInputSettingChanged(m_encoderInputSetting);
}

void SafetySensorSettings::setAreaSequenceSetting(AreaSequenceSetting *setting)
{
    if (m_areaSequenceSetting == setting)
        return;
    m_areaSequenceSetting = setting;
    emit areaSequenceSettingChanged(m_areaSequenceSetting);
}

void SafetySensorSettings::setIpAddressSetting(IPAddressSetting *setting)
{
    if (m_ipAddressSetting == setting)
        return;
    m_ipAddressSetting = setting;
    emit ipAddressSettingChanged(m_ipAddressSetting);
}

void SafetySensorSettings::setNanoSegDisplaySetting(NanoSegDisplaySetting *setting)
{
    if (m_nanoSegDisplaySetting == setting)
        return;
    m_nanoSegDisplaySetting = setting;
    emit nanoSegDisplaySettingChanged(m_nanoSegDisplaySetting);
}

void SafetySensorSettings::setLaserOffModeSetting(LaserOffModeSetting *setting)
{
    if (m_laserOffModeSetting == setting)
        return;
    m_laserOffModeSetting = setting;
    emit laserOffModeSettingChanged(m_laserOffModeSetting);
}

void SafetySensorSettings::setUdpCommunicationSetting(UdpCommunicationSetting *setting)
{
    if (m_udpCommunicationSetting == setting)
        return;
    m_udpCommunicationSetting = setting;
    emit udpCommunicationSettingChanged(m_udpCommunicationSetting);
}

// A single replaced entry is enough to emit, and the signal carries the whole list without saying
// which entry changed.
void SafetySensorSettings::setEdmSettings(const QList<EDMSetting *> &settings)
{
    if (m_edmSettings == settings)
        return;
    m_edmSettings = settings;
    emit edmSettingsChanged(m_edmSettings);
}

// Null is accepted and announced like any other change, so receivers must be ready for a null
// argument.
void SafetySensorSettings::setMasterSlaveSetting(MasterSlaveSetting *setting)
{
    if (m_masterSlaveSetting == setting)
        return;
    m_masterSlaveSetting = setting;
    emit masterSlaveSettingChanged(m_masterSlaveSetting);
}

} // namespace SafetyData
