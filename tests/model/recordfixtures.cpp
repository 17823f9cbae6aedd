/*
 * Builds settings records for tests and lets them be changed and read without knowing their class
 * at compile time. A record is made by class name, either on its own or out of a new settings
 * aggregate that is kept alive with it. Qt's property system then drives generic reads and writes,
 * and a table of getters covers values that have no property. Values travel as QVariant, so
 * comparing the container and enum types by value depends on registering their comparators first.
 */
#include "recordfixtures.h"

#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"

#include "model/records/responsetimesetting.h"

#include <QMetaProperty>

#include <functional>
#include <map>

namespace RecordFixtures {

// These names are the keys makeRecord() understands. A name added here needs a branch or a map
// entry there, otherwise the record comes back with a null object.
QStringList recordNames()
{
    return {"GeneralSetting", "IPAddressSetting", "SensingSetting", "InterlockSetting", "MutingSetting",
        "EDMSetting", "ReferenceMonitorSetting", "AuxiliarySetting", "MasterSlaveSetting", "NanoSegDisplaySetting",
        "LaserOffModeSetting", "UdpCommunicationSetting", "AreaSequenceSetting", "EncoderInputSetting",
        "EncoderPatternSetting", "AreaSequenceDestination", "ResponseTimeSetting"};
}

// Three classes are created on their own; the others are looked up in a complete new aggregate. An
// unknown name is no error here: the result has an owner but a null object, so callers must check
// the object before using it.
Record makeRecord(const QString &className)
{
    if (className == "EncoderPatternSetting") {
        auto pattern = std::make_shared<EncoderPatternSetting>();
        // The shared pointer converts to one of QObject but still deletes the object as its real
        // class. The raw pointer beside it owns nothing and is good only while the owner is held.
        return {pattern, pattern.get()};
    }
    if (className == "ResponseTimeSetting") {
        auto times = std::make_shared<ResponseTimeSetting>();
        return {times, times.get()};
    }
    if (className == "AreaSequenceDestination") {
        auto row = std::make_shared<AreaSequenceDestination>();
        return {row, row.get()};
    }
    // The aggregate itself becomes the owner of the returned record. Keeping only the raw object
    // pointer and dropping the Record would release the aggregate behind it.
    auto settings = std::make_shared<SafetyData::SafetySensorSettings>();
    // The map is rebuilt on each call because its pointers belong to the aggregate just made.
    // Interlock, muting and EDM settings exist per protection, so the entry of Protection1 stands
    // for its kind.
    const std::map<QString, QObject *> records = {
        {"GeneralSetting", settings->generalSetting()},
        {"IPAddressSetting", settings->ipAddressSetting()},
        {"SensingSetting", settings->sensingSetting()},
        {"InterlockSetting", settings->interlockSetting(Protection1)},
        {"MutingSetting", settings->mutingSetting(Protection1)},
        {"EDMSetting", settings->edmSetting(Protection1)},
        {"ReferenceMonitorSetting", settings->referenceMonitorSetting()},
        {"AuxiliarySetting", settings->auxiliarySetting()},
        {"MasterSlaveSetting", settings->masterSlaveSetting()},
        {"NanoSegDisplaySetting", settings->nanoSegDisplaySetting()},
        {"LaserOffModeSetting", settings->laserOffModeSetting()},
        {"UdpCommunicationSetting", settings->udpCommunicationSetting()},
        {"AreaSequenceSetting", settings->areaSequenceSetting()},
        {"EncoderInputSetting", settings->encoderInputSetting()},
    };
    // find() is used rather than operator[], which a const map does not offer and which would
    // insert an entry for an unknown name.
    const auto found = records.find(className);
    return {settings, found == records.end() ? nullptr : found->second};
}

// The order is fixed by this code and differs from that of recordNames(), so positions in the two
// lists must not be matched. Entries are appended without a null check, which leaves that check to
// the caller.
QList<QObject *> aggregateRecords(const SafetyData::SafetySensorSettings &settings)
{
    QList<QObject *> records = {settings.generalSetting(), settings.sensingSetting(),
        settings.referenceMonitorSetting(), settings.auxiliarySetting(), settings.encoderInputSetting(),
        settings.areaSequenceSetting(), settings.ipAddressSetting(), settings.nanoSegDisplaySetting(),
        settings.laserOffModeSetting(), settings.udpCommunicationSetting(), settings.masterSlaveSetting()};
    for (QObject *record : settings.interlockSettings())
        records.append(record);
    for (QObject *record : settings.mutingSettings())
        records.append(record);
    for (QObject *record : settings.edmSettings())
        records.append(record);
    return records;
}

// Each property is read immediately before it is written, so the new value differs from the
// current one even if an earlier write in the same loop changed it. The record must not be null.
bool changeEveryProperty(QObject *record)
{
    bool written = true;
    const QMetaObject *meta = record->metaObject();
    // Starting at propertyOffset() limits the loop to properties declared by the record's own
    // class. Inherited ones such as objectName are left alone. The write stands to the left of &&
    // so that it still runs after an earlier one has failed; with the operands swapped, the first
    // failure would stop all later writes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        written = meta->property(i).write(record, differentValue(meta->property(i).read(record))) && written;
    return written;
}

// Without a registered comparator, Qt 5 compares two variants of a custom type by address, so
// equal lists held in separate variants would count as different. Call this before comparing such
// variants. The element types need an operator== of their own.
void registerComparators()
{
    // The initialiser of a function-local static runs once, so repeated calls from several tests
    // register nothing twice. Qt warns when a comparator is registered again for the same type.
    static const bool registered = [] {
        QMetaType::registerEqualsComparator<QList<bool>>();
        QMetaType::registerEqualsComparator<QList<int>>();
        QMetaType::registerEqualsComparator<QList<QList<int>>>();
        QMetaType::registerEqualsComparator<QVector<int>>();
        QMetaType::registerEqualsComparator<QVector<EncoderSpeedArgs>>();
        QMetaType::registerEqualsComparator<QVector<QVector<EncoderSpeedArgs>>>();
        QMetaType::registerEqualsComparator<QVector<EncoderPatternSetting>>();
        QMetaType::registerEqualsComparator<QVector<AreaSequenceDestination>>();
        QMetaType::registerEqualsComparator<QList<UseType>>();
        QMetaType::registerEqualsComparator<UseType>();
        QMetaType::registerEqualsComparator<InterlockSetting::SRMode>();
        QMetaType::registerEqualsComparator<SensingSetting::InputModeType>();
        return true;
    }();
    Q_UNUSED(registered)
}

// The list is unpacked into a copy, so the caller's variant stays unchanged. One more entry makes
// the length differ, which guarantees a different value even for an empty list: an empty
// QList<int> becomes {3}. Packing the same T again keeps the type id.
template <typename T>
static QVariant appended(const QVariant &value, const typename T::value_type &entry)
{
    T list = value.value<T>();
    list.append(entry);
    return QVariant::fromValue(list);
}

// The type id is kept for every supported type, so the result can be written back to the property
// it was read from. A new property type needs a branch here, and a comparator in
// registerComparators() if it is a custom type.
QVariant differentValue(const QVariant &value)
{
    const int type = value.userType();
    // Enums are handled before the switch because each has a type id of its own and would not
    // match the Int case.
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) {
        // The next number need not be a named enumerator. QVariant copies the enum's bytes from
        // the address of this int, so the enum must be stored in the size of an int.
        const int next = value.toInt() + 1;
        return QVariant(type, &next);
    }
    switch (type) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 7;
    case QMetaType::QString:
        return value.toString() + "x";
    default:
        break;
    }
    // These container types receive their ids at run time, so they cannot be case labels. QList
    // and QVector are separate types here and each needs its own branch.
    if (type == qMetaTypeId<QList<bool>>())
        return appended<QList<bool>>(value, true);
    if (type == qMetaTypeId<QList<int>>())
        return appended<QList<int>>(value, 3);
    if (type == qMetaTypeId<QVector<int>>())
        return appended<QVector<int>>(value, 3);
    if (type == qMetaTypeId<QList<QList<int>>>())
        return appended<QList<QList<int>>>(value, QList<int>{1, 2});
    if (type == qMetaTypeId<QList<UseType>>())
        return appended<QList<UseType>>(value, EncoderInput);
    if (type == qMetaTypeId<QVector<EncoderSpeedArgs>>())
        return appended<QVector<EncoderSpeedArgs>>(value, EncoderSpeedArgs(1, 2, 3));
    if (type == qMetaTypeId<QVector<EncoderPatternSetting>>())
        return appended<QVector<EncoderPatternSetting>>(value, EncoderPatternSetting(nullptr, StaticInput, 5));
    if (type == qMetaTypeId<QVector<AreaSequenceDestination>>())
        return appended<QVector<AreaSequenceDestination>>(value, AreaSequenceDestination(nullptr, 9, {1}));
    // An unsupported type gives an invalid variant instead of a wrong guess.
    return QVariant();
}

// Values that have no property, read through their getters.
static const std::map<QString, std::function<QVariant(QObject *)>> &extraGetters()
{
    // Keys join class name and value name, as valueOf() builds them. The casts are not checked, so
    // a getter may only be called with an object of the class in its key; valueOf() ensures this
    // by taking the class name from the object itself. The input mode type is handed out as a
    // plain int, so compare it with an int.
    static const std::map<QString, std::function<QVariant(QObject *)>> getters = {
        {"IPAddressSetting::tcpReTransmissonTime",
            [](QObject *o) { return QVariant(qobject_cast<IPAddressSetting *>(o)->tcpReTransmissonTime()); }},
        {"SensingSetting::contamiWarningValue",
            [](QObject *o) { return QVariant(qobject_cast<SensingSetting *>(o)->contamiWarningValue()); }},
        {"SensingSetting::inputModeType",
            [](QObject *o) { return QVariant(int(qobject_cast<SensingSetting *>(o)->inputModeType())); }},
        {"MasterSlaveSetting::rvCompatibleModeEnabled",
            [](QObject *o) { return QVariant(qobject_cast<MasterSlaveSetting *>(o)->rvCompatibleModeEnabled()); }},
        {"EncoderInputSetting::errorTolerance34",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->errorTolerance34()); }},
        {"EncoderInputSetting::encoder34Use",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->encoder34Use()); }},
        {"EncoderInputSetting::rightSide",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->rightSide()); }},
        {"EncoderInputSetting::encoder3Tarminal",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->encoder3Tarminal()); }},
        {"EncoderInputSetting::encoder4Tarminal",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->encoder4Tarminal()); }},
        {"EncoderInputSetting::baseLine",
            [](QObject *o) { return QVariant(qobject_cast<EncoderInputSetting *>(o)->baseLine()); }},
        {"EncoderPatternSetting::patternComment",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->patternComment()); }},
        {"EncoderPatternSetting::checkAngularSpeed",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->checkAngularSpeed()); }},
        {"EncoderPatternSetting::static1234_FromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->static1234_FromSpeed_4Input()); }},
        {"EncoderPatternSetting::static1234_ToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->static1234_ToSpeed_4Input()); }},
        {"EncoderPatternSetting::independ1_FromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ1_FromSpeed_4Input()); }},
        {"EncoderPatternSetting::independ1_ToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ1_ToSpeed_4Input()); }},
        {"EncoderPatternSetting::independ2_FromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ2_FromSpeed_4Input()); }},
        {"EncoderPatternSetting::independ2_ToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ2_ToSpeed_4Input()); }},
        {"EncoderPatternSetting::independ3_FromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ3_FromSpeed_4Input()); }},
        {"EncoderPatternSetting::independ3_ToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ3_ToSpeed_4Input()); }},
        {"EncoderPatternSetting::independ4_FromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ4_FromSpeed_4Input()); }},
        {"EncoderPatternSetting::independ4_ToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->independ4_ToSpeed_4Input()); }},
        {"EncoderPatternSetting::staticAngularFromSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->staticAngularFromSpeed_4Input()); }},
        {"EncoderPatternSetting::staticAngularToSpeed_4Input",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->staticAngularToSpeed_4Input()); }},
        {"EncoderPatternSetting::rowDivisorCount",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->rowDivisorCount()); }},
        {"EncoderPatternSetting::columnDivisorCount",
            [](QObject *o) { return QVariant(qobject_cast<EncoderPatternSetting *>(o)->columnDivisorCount()); }},
        {"EncoderPatternSetting::speeds4Input",
            [](QObject *o) { return QVariant::fromValue(qobject_cast<EncoderPatternSetting *>(o)->speeds4Input()); }},
        {"EncoderPatternSetting::angularSpeeds4Input",
            [](QObject *o) { return QVariant::fromValue(qobject_cast<EncoderPatternSetting *>(o)->angularSpeeds4Input()); }},
        {"EncoderPatternSetting::selectAreas4InputList",
            [](QObject *o) { return QVariant::fromValue(qobject_cast<EncoderPatternSetting *>(o)->selectAreas4InputList()); }},
        {"AreaSequenceSetting::destination",
            [](QObject *o) { return QVariant::fromValue(qobject_cast<AreaSequenceSetting *>(o)->destination()); }},
    };
    return getters;
}

// A property wins over an entry in the getter table. For an encoder input record and "baseLine",
// for instance, a failed property lookup leads to the key "EncoderInputSetting::baseLine". A name
// found in neither place gives an invalid QVariant, not a failure, so a mistyped name shows up
// only if the caller checks for it.
QVariant valueOf(QObject *record, const QString &name)
{
    const QMetaObject *meta = record->metaObject();
    // The lookup gives -1 for an unknown name. It also covers inherited properties, unlike the
    // loop in changeEveryProperty().
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index >= 0)
        return meta->property(index).read(record);
    const auto getter = extraGetters().find(QString::fromLatin1(meta->className()) + "::" + name);
    return getter == extraGetters().end() ? QVariant() : getter->second(record);
}

} // namespace RecordFixtures
