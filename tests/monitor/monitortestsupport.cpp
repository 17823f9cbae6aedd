/*
 * Turns live objects into plain values that a test can compare: states by name, requests without
 * polls, a scripted scanner reply, an area table as lines of text, and a lamp picture. The reply
 * goes through hexField(), which fixes each field's width, and the table dump goes through
 * describeArea(), once per row and side.
 */
#include "monitortestsupport.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/abstractregionfactory.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

// Looks at direct children of the machine only, so a state nested inside another state is not
// found by its name.
QAbstractState *namedState(const QStateMachine &machine, const QString &name)
{
    return machine.findChild<QAbstractState *>(name, Qt::FindDirectChildrenOnly);
}

// An unknown name gives false, not a failure, so a misspelt name looks like an inactive state.
bool inState(const QStateMachine &machine, const QString &name)
{
    QAbstractState *state = namedState(machine, name);
    return state && machine.configuration().contains(state);
}

QList<QByteArray> withoutScans(const QList<QByteArray> &requests)
{
    QList<QByteArray> result;
    for (const QByteArray &request : requests) {
        if (request != "AR00")
            result.append(request);
    }
    return result;
}

namespace {

// Keeps the low 4 * digits bits and pads with zeros: 5 in four digits gives "0005", 0x12345 gives
// "2345" and -1 gives "FFFF". Sixteen digits need their own mask, because shifting a 64-bit value
// by 64 is undefined.
QByteArray hexField(qint64 value, int digits)
{
    const quint64 mask = digits >= 16 ? ~quint64(0) : (quint64(1) << (4 * digits)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(digits, '0');
}

} // namespace

QByteArray SensorInformationScript::reply() const
{
    // The record has no separators, so a reader finds a field by its offset alone; changing a
    // width or the order shifts everything behind it. These ten characters come first, and the
    // whole reply is 97 characters long.
    QByteArray info = "1" "00" "0" "00" "0" "0" "00";
    info += hexField(outputBits, 4) + hexField(inputBits, 4) + hexField(0, 4);
    for (int status : statuses)
        info += hexField(status, 1);
    info += hexField(pattern, 1);
    for (int pulse : pulses)
        info += hexField(pulse, 4);
    for (int speed : speeds)
        info += hexField(speed, 4);
    info += hexField(finalSpeed, 4) + hexField(angularSpeed, 4);
    for (int level : levels)
        info += hexField(level, 2);
    info += hexField(counter, 8);
    return "SI00" "00" + info;
}

namespace {

QString describeArea(const AreaTableItem &row, AreaTableItem::AreaType side, const AreaTableModel &table)
{
    const QSharedPointer<AreaObject> area = row.area(side);
    QStringList fields{
        QString::number(row.id(side)), row.label(side), QString::number(row.isEnabled(side)),
        QString::number(row.isNoLaserArea(side)), QString::number(row.isDefault(side)),
        QString::number(row.isChanged(side)), QString::number(row.canUndo(side)),
        QString::number(row.canRedo(side)), row.content(side)};
    // A side without an area object ends after nine fields, one with an area has 25, so the two
    // can't compare equal.
    if (area) {
        fields << QString::number(area->areaType()) << QString::number(area->versionType())
               << QString::number(area->sensorModel()) << QString::number(area->protectionCount())
               << QString::number(area->warningCount()) << QString::number(area->mutingCount())
               << QString::number(area->minRange()) << QString::number(area->maxRange())
               << QString::number(area->onDelay()) << QString::number(area->offDelay())
               << QString::number(area->minDetectionWidth()) << QString::number(area->totalSteps())
               << QString::number(area->stepsFactor()) << QString::number(area->isValid())
               << QString::number(area->fieldOfView() == table.fieldOfView())
               << QString::number(area->regionFactory() == table.regionFactory());
    }
    return fields.join(QLatin1Char('|'));
}

} // namespace

QStringList describeAreaTable(AreaTableModel &table)
{
    QStringList lines;
    lines << QStringLiteral("rows %1 regions %2 version %3 model %4 resolution %5")
                 .arg(table.rowCount())
                 .arg(table.regionCount())
                 .arg(table.versionType())
                 .arg(table.sensorModel())
                 .arg(table.resolution());
    lines << QStringLiteral("ranges %1 %2 %3 width %4 muting %5 dual %6 factory %7")
                 .arg(table.minRange())
                 .arg(table.maxRange())
                 .arg(table.protectionRange())
                 .arg(table.minDetectionWidth())
                 .arg(table.isMutingEnabled())
                 .arg(table.isDualProtectionEnabled())
                 .arg(table.regionFactory() ? QLatin1String(table.regionFactory()->metaObject()->className())
                                            : QLatin1String("none"));
    int i = 0;
    table.forEach([&lines, &i, &table](AreaTableItem *row) {
        lines << QStringLiteral("row %1 dirty %2 valid %3 error %4 forced %5")
                     .arg(i)
                     .arg(row->isDirty())
                     .arg(row->isValid())
                     .arg(row->error())
                     .arg(row->isForceValid());
        // The description is appended after arg(), so a percent sign in a label can't be taken for
        // a place marker.
        lines << QStringLiteral("row %1 local ").arg(i) + describeArea(*row, AreaTableItem::LocalAreaType, table);
        lines << QStringLiteral("row %1 remote ").arg(i) + describeArea(*row, AreaTableItem::RemoteAreaType, table);
        ++i;
    });
    return lines;
}

QImage captionedLamp(const QString &resource, const QString &caption)
{
    QPixmap picture = QPixmap(resource).scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setFont(QFont(QStringLiteral("Arial"), 9, 75));
    painter.setPen(Qt::black);
    // The black caption is a shadow two pixels right and down; it must be drawn first, or it would
    // cover the white one.
    painter.drawText(picture.rect().translated(2, 2), Qt::AlignCenter, caption);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    painter.end();
    return picture.toImage();
}
