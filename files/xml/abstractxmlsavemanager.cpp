/*
 * Turns a list of areas into one nested "Areas" element on a stream writer. The write method owns
 * the nesting and the filtering of areas and regions. For each region it calls two virtual hooks,
 * first for the model's own elements and then for the points, so a model changes a region's
 * content without touching the structure around it. The stream writer holds the open elements, so
 * every start needs its end on each path, and attributes must come before any child.
 */
#include "files/xml/abstractxmlsavemanager.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"

#include <QStringList>
#include <QXmlStreamWriter>

AbstractXmlSaveManager::~AbstractXmlSaveManager() = default;

void AbstractXmlSaveManager::writeNumber(QXmlStreamWriter &writer, const QString &name, int value)
{
    writer.writeTextElement(name, QString::number(value));
}

void AbstractXmlSaveManager::writeDelays(const RegionObject &region, QXmlStreamWriter &writer)
{
    writeNumber(writer, QStringLiteral("OnDelay"), region.onDelay());
    writeNumber(writer, QStringLiteral("OffDelay"), region.offDelay());
}

QVector<RegionPoint> AbstractXmlSaveManager::pointsToWrite(const RegionObject &region) const
{
    return region.points();
}

namespace {

// Region ids count from 0 and the file's numbers from 1: a protection region with id 0 becomes
// "Protection1". XmlFileHandler::regionIndexFromType takes the 1 off again.
QString regionTypeText(const RegionObject &region)
{
    const QString number = QString::number(region.id() + 1);
    switch (int(region.zoneType())) {
    case RegionType::ReferenceRegion:
        return QStringLiteral("Reference");
    case RegionType::ProtectionRegion:
        return QStringLiteral("Protection") + number;
    case RegionType::WarningRegion:
        return QStringLiteral("Warning") + number;
    case RegionType::MutingRegion:
        return QStringLiteral("Muting") + number;
    default:
        return QString();
    }
}

// Must name the same kinds as regionTypeText; a kind added only here would be written with an
// empty Type.
bool isWrittenKind(int kind)
{
    return kind == RegionType::ReferenceRegion || kind == RegionType::ProtectionRegion
        || kind == RegionType::WarningRegion || kind == RegionType::MutingRegion;
}

} // namespace

void AbstractXmlSaveManager::write(const QVector<QSharedPointer<AreaObject>> &areas, QXmlStreamWriter *writer)
{
    if (!writer)
        return;
    writer->writeStartElement(QStringLiteral("Areas"));
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area || !area->isEnabled() || int(area->areaType()) == 0)
            continue;
        writer->writeStartElement(QStringLiteral("Area"));
        if (area->isReferenceArea()) {
            writer->writeAttribute(QStringLiteral("Type"), QStringLiteral("ReferenceArea"));
        } else {
            writer->writeAttribute(QStringLiteral("Type"), QStringLiteral("NormalArea"));
            // Unlike region numbers, the area id is written unshifted: the reader uses it directly
            // as the row and refuses ids below 1.
            writer->writeAttribute(QStringLiteral("Id"), QString::number(area->id()));
            writer->writeTextElement(QStringLiteral("AreaComment"), area->comment());
            writeNumber(*writer, QStringLiteral("ScanSkipCount"), area->scanSkipCount());
        }
        writer->writeStartElement(QStringLiteral("Regions"));
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            const RegionObject *region = area->regionObjectAt(i);
            if (!region || !region->isEnabled() || !region->regionType() || !isWrittenKind(int(region->zoneType())))
                continue;
            writer->writeStartElement(QStringLiteral("Region"));
            writer->writeAttribute(QStringLiteral("Type"), regionTypeText(*region));
            writeRegionElements(*region, *writer);

            // Fetched once, so both lists below index the same points.
            const QVector<RegionPoint> points = pointsToWrite(*region);
            QStringList distances;
            QStringList vertices;
            distances.reserve(points.size());
            // Vertices holds positions within Points: distances 500, 800, 300 with the first and
            // last marked give "500,800,300" and "0,2". Zero distances stay in, since leaving one
            // out would shift later positions and change the length from which the reader tells
            // the grid.
            for (int p = 0; p < points.size(); ++p) {
                distances.append(QString::number(points.at(p).distance));
                if (points.at(p).vertex)
                    vertices.append(QString::number(p));
            }
            writer->writeTextElement(QStringLiteral("Points"), distances.join(QLatin1Char(',')));
            writer->writeTextElement(QStringLiteral("Vertices"), vertices.join(QLatin1Char(',')));
            writer->writeEndElement();
        }
        writer->writeEndElement();
        writer->writeEndElement();
    }
    writer->writeEndElement();
}
