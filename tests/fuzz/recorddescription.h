/*
 * Flattens Qt objects into text by walking their meta-object properties. describeObject and
 * describeValue call each other, so a property that holds another object, a gadget or a list is
 * written out in place down to a depth limit. describeSettings and describeAreas build on them and
 * join the pieces with newlines in a fixed order, so two reads can be compared as plain strings.
 * No state is kept between calls.
 */
#pragma once

// Texts that describe a configuration record and areas field by field, read through the records'
// own properties and getters, so that two reads of a configuration can be compared without
// writing either of them. Header only, shared by the file targets.
#include "model/areas/areaobject.h"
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
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"
#include "model/regions/regionobject.h"

#include <QDebug>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

namespace RecordDescription {

// Declared ahead because describeValue calls it. The default depth and the inline keyword stand
// here and also hold for the definition below, which must not repeat the default.
inline QString describeObject(const QObject *object, int depth = 0);

// The tests run from the most specific kind to the most general. Plain text conversion has to stay
// behind the list branches, since a QStringList also counts as convertible to QString and would
// lose its items there.
inline QString describeValue(const QVariant &value, int depth)
{
    if (!value.isValid())
        return QStringLiteral("<none>");
    // An object is described by its contents, because its address would differ between two reads.
    // A null pointer falls through to the tests below.
    if (value.canConvert<QObject *>()) {
        if (QObject *object = value.value<QObject *>())
            return describeObject(object, depth + 1);
    }
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsGadget) {
        const QMetaObject *gadget = QMetaType::metaObjectForType(value.userType());
        QStringList fields;
        // Starts at 0, as a gadget has no QObject properties to skip. Without a meta-object the
        // result is an empty pair of braces.
        for (int i = 0; gadget && i < gadget->propertyCount(); ++i) {
            const QMetaProperty property = gadget->property(i);
            fields.append(QString::fromLatin1(property.name()) + QLatin1Char('=')
                + describeValue(property.readOnGadget(value.constData()), depth + 1));
        }
        return QLatin1Char('{') + fields.join(QLatin1Char(';')) + QLatin1Char('}');
    }
    // JSON arrays and variant lists convert to a list; other containers (QList<int>, QVector of
    // records ...) are walked through their registered iterable.
    const int type = value.userType();
    // Items keep their order and the depth stays the same, so only nested objects and gadgets use
    // up the limit. The numbers 1, 2 and 3 give [1,2,3].
    if (type == QMetaType::QJsonArray || type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QStringList items;
        for (const QVariant &item : value.toList())
            items.append(describeValue(item, depth));
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (QMetaType::hasRegisteredConverterFunction(type, qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>())) {
        QStringList items;
        const QSequentialIterable list = value.value<QSequentialIterable>();
        for (const QVariant &item : list)
            items.append(describeValue(item, depth));
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (value.canConvert<QString>())
        return value.toString();
    // Last resort for types with no text conversion. The temporary QDebug ends with the statement,
    // so the text is complete before it is returned.
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Every property a record declares (its own and its record bases', not QObject's).
QString describeObject(const QObject *object, int depth)
{
    if (!object)
        return QStringLiteral("<null>");
    // Ends the recursion when objects refer back to each other. A record passed in at depth 0 is
    // written with up to four levels nested below it; a fifth becomes this marker.
    if (depth > 4)
        return QStringLiteral("<deep>");
    const QMetaObject *meta = object->metaObject();
    QStringList fields;
    // Property indexes count base classes first, so starting at QObject's own count skips
    // objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Drawing paths derive from the stored values, and the parameter model is the editor's
        // description from the definition files: neither is what a file holds.
        const QByteArray type = property.typeName();
        // The filter looks at the declared type only; an array inside a QVariant property still
        // reaches describeValue.
        if (type == "QPainterPath" || type == "QJsonArray")
            continue;
        fields.append(QString::fromLatin1(property.name()) + QLatin1Char('=')
            + describeValue(property.read(object), depth));
    }
    return QString::fromLatin1(meta->className()) + QLatin1Char('{') + fields.join(QLatin1Char(';'))
        + QLatin1Char('}');
}

// One line per record in list order, so the same records in another order give a different text.
// An empty list gives an empty text.
template<typename Record>
QString describeList(const QList<Record *> &records)
{
    QStringList items;
    for (const Record *record : records)
        items.append(describeObject(record));
    return items.join(QLatin1Char('\n'));
}

// The order of the parts is fixed, and a missing single record still takes its place as a null
// marker. A record type left out of this list takes no part in a comparison.
inline QString describeSettings(const SafetyData::SafetySensorSettings &settings)
{
    QStringList parts;
    parts << describeObject(settings.generalSetting()) << describeObject(settings.sensingSetting())
          << describeList(settings.interlockSettings()) << describeObject(settings.referenceMonitorSetting())
          << describeList(settings.mutingSettings()) << describeObject(settings.auxiliarySetting())
          << describeObject(settings.encoderInputSetting()) << describeObject(settings.areaSequenceSetting())
          << describeObject(settings.ipAddressSetting()) << describeObject(settings.nanoSegDisplaySetting())
          << describeObject(settings.laserOffModeSetting()) << describeObject(settings.udpCommunicationSetting())
          << describeList(settings.edmSettings()) << describeObject(settings.masterSlaveSetting());
    return parts.join(QLatin1Char('\n'));
}

inline QString describeRegion(const QSharedPointer<AbstractRegionObject> &region)
{
    if (!region)
        return QStringLiteral("<no region>");
    QString text = describeObject(region.data());
    // Other kinds of region keep just the property text.
    if (const auto *outline = qobject_cast<const RegionObject *>(region.data())) {
        // The outline as its distances and vertex marks, folded into one number: a region has
        // up to 1081 points, and spelling each out would cost more than the read itself.
        const QVector<RegionPoint> points = outline->points();
        QVector<qint32> values;
        values.reserve(points.size());
        for (const RegionPoint &point : points)
            values.append(point.vertex ? -1 - point.distance : point.distance);
        // Equal numbers make equal outlines very likely but do not prove them; the point count is
        // written separately beside the hash.
        text += QStringLiteral(" delays=%1/%2 points=%3:%4")
                    .arg(outline->onDelay())
                    .arg(outline->offDelay())
                    .arg(points.size())
                    .arg(qHashBits(values.constData(), size_t(values.size()) * sizeof(qint32)));
    }
    return text;
}

inline QString describeArea(const AreaObject *area)
{
    if (!area)
        return QStringLiteral("<no area>");
    // Each arg call fills the lowest marker still open, so the calls must follow the numbering of
    // the text.
    QString text = QStringLiteral("area %1 type=%2 enabled=%3 label=%4 comment=%5 skip=%6 response=%7 width=%8 "
                                  "delays=%9/%10 dual=%11 muting=%12:")
                       .arg(area->id())
                       .arg(int(area->areaType()))
                       .arg(area->isEnabled())
                       .arg(area->label(), area->comment())
                       .arg(area->scanSkipCount())
                       .arg(area->responseTime())
                       .arg(area->minDetectionWidth())
                       .arg(area->onDelay())
                       .arg(area->offDelay())
                       .arg(area->isDualProtectionEnabled())
                       .arg(area->isMutingEnabled());
    // One digit per muting item, item 0 first: items 0 and 2 enabled read 10100000.
    for (int i = 0; i < 8; ++i)
        text += area->isMutingItemEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
    for (const QSharedPointer<AbstractRegionObject> &region : *area)
        text += QLatin1Char('\n') + describeRegion(region);
    return text;
}

// Areas follow the order of the vector, and a null entry keeps its place through the marker from
// describeArea.
inline QString describeAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QStringList items;
    for (const QSharedPointer<AreaObject> &area : areas)
        items.append(describeArea(area.data()));
    return items.join(QLatin1Char('\n'));
}

} // namespace RecordDescription
