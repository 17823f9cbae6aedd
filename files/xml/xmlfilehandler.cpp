#include "files/xml/xmlfilehandler.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionstepgrid.h"

#include <QIODevice>
#include <QSet>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

const QString AreasName = QStringLiteral("Areas");
const QString AreaName = QStringLiteral("Area");
const QString RegionsName = QStringLiteral("Regions");
const QString RegionName = QStringLiteral("Region");

// The integer of an element's text or attribute; 0 when it is not a decimal number.
int numberOf(const QString &text)
{
    return text.trimmed().toInt();
}

// Region elements that carry a number, with the value an empty element stands for.
const QHash<QString, QString> &numberDefaults()
{
    static const QHash<QString, QString> defaults{
        {QStringLiteral("OnDelay"), QStringLiteral("9")},
        {QStringLiteral("OffDelay"), QStringLiteral("2")},
        {QStringLiteral("Tolerance"), QStringLiteral("100")},
        {QStringLiteral("ResponseTime"), QStringLiteral("0")},
        {QStringLiteral("RainFilter"), QStringLiteral("0")},
        {QStringLiteral("MinDetectionWidth"), QStringLiteral("2")},
    };
    return defaults;
}

// Elements whose text is read: the values of an area and of a region. What stands between
// other elements is layout and never kept.
bool isValueElement(const QString &name)
{
    return name == QLatin1String("AreaComment") || name == QLatin1String("ScanSkipCount")
        || name == QLatin1String("Points") || name == QLatin1String("Vertices") || numberDefaults().contains(name);
}

// Whether a points list of this length is a region grid coarser than the full one over the
// whole field: half or quarter resolution (541 or 271 entries).
bool isCoarseGridLength(int length)
{
    const int intervals = XmlFileHandler::FullSteps - 1;
    return length > 1 && intervals % (length - 1) == 0
        && (intervals / (length - 1) == 2 || intervals / (length - 1) == 4);
}

} // namespace

XmlFileHandler::AreaBatch::AreaBatch(AreaObject *area)
    : m_area(area)
{
    if (m_area)
        m_area->beginUpdate();
}

XmlFileHandler::AreaBatch::~AreaBatch()
{
    if (m_area)
        m_area->endUpdate();
}

XmlFileHandler::XmlFileHandler() = default;

XmlFileHandler::~XmlFileHandler() = default;

void XmlFileHandler::setAreaModel(AreaTableModel *model)
{
    m_model = model;
    m_snapshot.clear();
    m_histories.clear();
    if (!model)
        return;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        m_snapshot.append(model->localContent(row));
        const QSharedPointer<AreaObject> area = model->localArea(row);
        m_histories.append(area ? area->history() : UndoRedoSupport::History());
        if (area) {
            AreaBatch batch(area.data());
            area->reset();
        }
    }
}

bool XmlFileHandler::parse(QIODevice *device)
{
    QXmlInputSource source(device);
    QXmlSimpleReader reader;
    reader.setContentHandler(this);
    reader.setErrorHandler(this);
    // The document type and entity declarations come to this handler, which refuses them
    // before an entity is expanded.
    reader.setLexicalHandler(this);
    reader.setDeclHandler(this);
    return reader.parse(&source);
}

void XmlFileHandler::restoreSnapshot()
{
    if (!m_model)
        return;
    const int rows = qMin(m_model->rowCount(), m_snapshot.size());
    for (int row = 0; row < rows; ++row) {
        if (const QSharedPointer<AreaObject> area = m_model->localArea(row)) {
            {
                AreaBatch batch(area.data());
                area->setContent(m_snapshot.at(row), QStringList());
            }
            // The reset and the restore were recorded as changes: the history the area had
            // before takes their place.
            if (row < m_histories.size())
                area->setHistory(m_histories.at(row));
        }
    }
}

void XmlFileHandler::recordImport()
{
    if (!m_model)
        return;
    const int rows = qMin(m_model->rowCount(), m_histories.size());
    for (int row = 0; row < rows; ++row) {
        if (const QSharedPointer<AreaObject> area = m_model->localArea(row)) {
            // The reset before the parse is no step of its own: undoing the import gives the
            // area as it was before it.
            area->setHistory(m_histories.at(row));
            area->pushSnapshot();
        }
    }
}

QVector<QSharedPointer<AreaObject>> XmlFileHandler::resultAreas()
{
    QVector<QSharedPointer<AreaObject>> areas;
    if (!m_model)
        return areas;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row)
        areas.append(m_model->localArea(row));
    return areas;
}

void XmlFileHandler::formatError()
{
    m_stack.clear();
    addImportError(FileFormatError);
    m_inRoot = false;
}

bool XmlFileHandler::startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                                  const QXmlAttributes &attributes)
{
    const bool result = QXmlDefaultHandler::startElement(namespaceURI, localName, qName, attributes);
    if (m_importErrors)
        return result;
    if (m_stack.contains(qName)) {
        formatError();
        return result;
    }
    if (qName == m_rootName) {
        m_inRoot = true;
        m_rootSeen = true;
    }
    if (m_inRoot) {
        // An element's text starts with the element: the text of an earlier element of that
        // name that nothing took (one that stands where its value is not read) is no part of it.
        m_texts.remove(qName);
        m_stack.append(qName);
        startStep(qName, attributes);
    }
    return result;
}

bool XmlFileHandler::characters(const QString &text)
{
    const bool result = QXmlDefaultHandler::characters(text);
    if (m_importErrors || !m_inRoot || m_stack.isEmpty() || !isValueElement(m_stack.last()))
        return result;
    // One element's text may come in several pieces (a CDATA section, a character reference):
    // they add up, but never beyond what the format allows.
    QString &stored = m_texts[m_stack.last()];
    if (text.size() > MaxElementText - stored.size())
        return false;
    stored += text;
    return result;
}

// An area file has no document type: a declaration is refused before anything in it is read.
bool XmlFileHandler::startDTD(const QString &, const QString &, const QString &)
{
    return false;
}

bool XmlFileHandler::internalEntityDecl(const QString &, const QString &)
{
    return false;
}

bool XmlFileHandler::externalEntityDecl(const QString &, const QString &, const QString &)
{
    return false;
}

// A reference to an entity that is declared nowhere is refused as well.
bool XmlFileHandler::skippedEntity(const QString &)
{
    return false;
}

bool XmlFileHandler::endElement(const QString &namespaceURI, const QString &localName, const QString &qName)
{
    const bool result = QXmlDefaultHandler::endElement(namespaceURI, localName, qName);
    if (m_importErrors || !m_inRoot)
        return result;
    if (m_stack.isEmpty() || m_stack.last() != qName) {
        formatError();
        return result;
    }
    endStep(qName);
    m_stack.removeLast();
    if (qName == m_rootName)
        m_inRoot = false;
    return result;
}

void XmlFileHandler::startStep(const QString &name, const QXmlAttributes &attributes)
{
    if (name == AreasName) {
        m_area = AreaRecord();
        m_regions.clear();
        m_region = RegionRecord();
    } else if (name == AreaName) {
        m_area = AreaRecord();
        m_regions.clear();
        m_region = RegionRecord();
        const int typeIndex = attributes.index(QStringLiteral("Type"));
        if (typeIndex >= 0) {
            const QString type = attributes.value(typeIndex);
            const int idIndex = attributes.index(QStringLiteral("Id"));
            if (type == QLatin1String("NormalArea") && idIndex >= 0) {
                m_area.hasId = true;
                m_area.id = numberOf(attributes.value(idIndex));
            }
            if (type == QLatin1String("NormalArea") || type == QLatin1String("ReferenceArea")) {
                m_area.hasType = true;
                m_area.type = type;
            }
        }
    } else if (name == RegionsName) {
        m_regions.clear();
        m_region = RegionRecord();
    } else if (name == RegionName) {
        m_region = RegionRecord();
        const int typeIndex = attributes.index(QStringLiteral("Type"));
        if (typeIndex >= 0) {
            m_region.hasType = true;
            m_region.type = attributes.value(typeIndex);
        }
    }
}

void XmlFileHandler::endStep(const QString &name)
{
    if (m_stack.contains(AreasName)) {
        if (name == AreaName) {
            m_texts.clear();
        } else if (name == QLatin1String("AreaComment")) {
            m_area.hasComment = true;
            m_area.comment = m_texts.value(name);
            m_texts.clear();
        } else if (name == QLatin1String("ScanSkipCount")) {
            m_area.hasScanSkipCount = true;
            m_area.scanSkipCount = numberOf(m_texts.value(name, QStringLiteral("0")));
            m_texts.clear();
        } else if (name == RegionsName) {
            m_area.hasRegions = true;
            m_area.regions = m_regions;
            m_regions.clear();
            m_texts.clear();
        } else if (m_stack.contains(RegionsName)) {
            if (name == RegionName) {
                m_regions.append(m_region);
                m_region = RegionRecord();
                m_texts.clear();
            } else if (name == QLatin1String("Points") || name == QLatin1String("Vertices")) {
                m_region.texts.insert(name, m_texts.value(name));
                m_texts.clear();
            } else if (numberDefaults().contains(name)) {
                m_region.numbers.insert(name, numberOf(m_texts.value(name, numberDefaults().value(name))));
                m_texts.clear();
            }
        }
    }
    if (name == AreaName)
        applyArea(m_area);
}

int XmlFileHandler::intValue(const RegionRecord &record, const QString &key, int defaultValue)
{
    return record.numbers.value(key, defaultValue);
}

XmlFileHandler::RegionRecord XmlFileHandler::findRegionRecord(const RegionRecords &records, const QString &word)
{
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records.at(i).hasType && records.at(i).type.contains(word))
            return records.at(i);
    }
    return RegionRecord();
}

XmlFileHandler::RegionRecord XmlFileHandler::findNumberedRegionRecord(const RegionRecords &records,
                                                                      const QString &word, int number)
{
    const QString digits = QString::number(number);
    for (int i = records.size() - 1; i >= 0; --i) {
        const RegionRecord &record = records.at(i);
        if (record.hasType && record.type.contains(word) && record.type.contains(digits))
            return record;
    }
    return RegionRecord();
}

int XmlFileHandler::regionIndexFromType(const QString &type, const QString &word)
{
    bool ok = false;
    const int number = type.mid(word.size()).toInt(&ok);
    // Every number below 1 gives an index below 0, and the lowest int has no number below it.
    return ok && number > 0 ? number - 1 : -1;
}

void XmlFileHandler::applyRegion(RegionObject *region, const RegionRecord &record)
{
    if (!region || !region->isEnabled())
        return;
    if (record.type == QLatin1String("Reference"))
        applyReference(region, record);
    else if (record.type.contains(QLatin1String("Protection")))
        applyProtection(region, record, region->id());
    else if (record.type.contains(QLatin1String("Warning")))
        applyWarning(region, record, region->id());
    else if (record.type.contains(QLatin1String("Muting")))
        applyMuting(region, record, region->id());
}

void XmlFileHandler::applyDelays(RegionObject *region, const RegionRecord &record)
{
    if (!region->setOnDelay(intValue(record, QStringLiteral("OnDelay"), 9)))
        addUnsupportError(ResponseTimeAdjusted);
    if (!region->setOffDelay(intValue(record, QStringLiteral("OffDelay"), 5)))
        addUnsupportError(ResponseTimeAdjusted);
}

void XmlFileHandler::applyProtection(RegionObject *region, const RegionRecord &record, int number)
{
    if (!region || region->zoneType() != RegionType::ProtectionRegion || region->id() != number)
        return;
    applyDelays(region, record);
    applyPoints(region, record);
}

void XmlFileHandler::applyWarning(RegionObject *region, const RegionRecord &record, int number)
{
    if (!region || region->zoneType() != RegionType::WarningRegion || region->id() != number)
        return;
    applyDelays(region, record);
    applyPoints(region, record);
}

void XmlFileHandler::applyReference(RegionObject *region, const RegionRecord &record)
{
    if (!region || region->zoneType() != RegionType::ReferenceRegion || region->id() != 0)
        return;
    region->setTolerance(intValue(record, QStringLiteral("Tolerance"), 100));
    region->setResponseTime(intValue(record, QStringLiteral("ResponseTime"), 0));
    applyPoints(region, record);
}

void XmlFileHandler::applyMuting(RegionObject *region, const RegionRecord &record, int number)
{
    if (!region || region->zoneType() != RegionType::MutingRegion || region->id() != number)
        return;
    applyPoints(region, record);
}

void XmlFileHandler::writePoints(RegionObject *region, const RegionRecord &record, bool reduce)
{
    QStringList points = record.texts.value(QStringLiteral("Points")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList vertexList = record.texts.value(QStringLiteral("Vertices")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QSet<QString> vertices(vertexList.cbegin(), vertexList.cend());

    // A list of the region's own length is the region's own grid (a coarse MZC region is written
    // so): it is taken as it is. A list of a coarser grid of the whole field (a region of half or
    // quarter resolution, as an MZC file of many areas holds) spans the field as well: it is
    // refined to full resolution first, as the RV writer refines its coarse regions. Any other
    // length is a full-resolution list.
    const bool ownGrid = region->pointCount() > 0 && points.size() == region->pointCount();
    const bool coarseGrid = !ownGrid && isCoarseGridLength(points.size());
    const int count = ownGrid || coarseGrid ? points.size() : FullSteps;
    if (!ownGrid && !coarseGrid) {
        if (points.size() > FullSteps)
            points.erase(points.begin() + FullSteps, points.end());
        while (points.size() < FullSteps)
            points.append(QStringLiteral("0"));
    }

    struct Entry
    {
        bool vertex;
        int distance;
    };
    QVector<Entry> entries;
    entries.reserve(coarseGrid ? FullSteps : count);
    const double range = region->maxRange();
    const int limit = range >= 2147483647.0 ? 2147483647 : (range > 0.0 ? int(range) : 0);
    for (int i = 0; i < count; ++i) {
        const int distance = qMax(0, qMin(points.at(i).toInt(), limit));
        entries.append({vertices.contains(QString::number(i)), distance});
    }
    if (coarseGrid) {
        // The inserted steps take no vertex and step towards the next distance; they never
        // leave the range of their two neighbours.
        QVector<RegionPoint> coarse;
        coarse.reserve(entries.size());
        for (const Entry &entry : qAsConst(entries))
            coarse.append(RegionPoint(entry.vertex, entry.distance, 0.0));
        const QVector<RegionPoint> refined = RegionStepGrid::refine(FullSteps - 1, coarse, 0.0);
        entries.clear();
        for (const RegionPoint &point : refined)
            entries.append({point.vertex, point.distance});
    }

    if (reduce && !ownGrid && region->resolution() > 0.0) {
        const double steps = region->fieldOfView() / region->resolution();
        const int m = steps > 0.0 && steps < 2147483647.0 ? qRound(steps) : 0;
        const int full = FullSteps - 1;
        if (m >= 1 && m < full && full % m == 0) {
            const int s = full / m;
            QVector<Entry> reduced;
            reduced.reserve(m + 1);
            bool droppedVertex = false;
            for (int j = 0; j < m; ++j) {
                Entry kept = entries.at(j * s);
                if (j > 0 && droppedVertex)
                    kept = kept.distance > 90 ? Entry{true, kept.distance} : Entry{false, 0};
                droppedVertex = false;
                for (int between = j * s + 1; between < (j + 1) * s; ++between)
                    droppedVertex = droppedVertex || entries.at(between).vertex;
                reduced.append(kept);
            }
            reduced.append(entries.at(full));
            entries = reduced;
        }
    }

    QString list = QStringLiteral("Points=");
    list.reserve(entries.size() * 7 + 8);
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0)
            list += QLatin1Char('|');
        list += entries.at(i).vertex ? QLatin1String("1,") : QLatin1String("0,");
        list += QString::number(entries.at(i).distance);
    }

    // The region's text with its points item replaced: the other items are the region's own
    // values, so the points item alone is applied (a line without them leaves them alone).
    region->setContent(list, QStringList());
}

QString XmlFileHandler::filterComment(const AreaObject &area, const QString &text)
{
    // A comment takes what the area editor takes for the version: every printable character
    // but "#" where the version extends comments (and always on the MZC), else letters and digits.
    const PluginsManager *profile = PluginsManager::instance();
    const bool extended = profile->model() == SensorTypeInformation::MZC || profile->extendComment() == 1;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool allowed = extended ? (u >= 0x20 && u <= 0x7E && u != '#')
                                      : ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'));
        // The area's text form carries no separator inside a comment: such a character would
        // make the whole comment be refused and lost.
        if (allowed && (!extended || area.isCommentAcceptable(QString(c))))
            result += c;
    }
    if (result.size() > MaxCommentLength)
        result.truncate(MaxCommentLength);
    if (result != text)
        addUnsupportError(CommentCharactersRemoved);
    return result;
}

void XmlFileHandler::applyAreaRecord(const AreaRecord &record, const AreaRules &rules)
{
    if (!record.hasType || !m_model)
        return;
    const int rows = m_model->rowCount();
    if (record.type == QLatin1String("ReferenceArea")) {
        if (rows < 1 || !record.hasRegions)
            return;
        const RegionRecord reference = findRegionRecord(record.regions, QStringLiteral("Reference"));
        if (reference.isEmpty())
            return;
        const QSharedPointer<AreaObject> area = m_model->localArea(0);
        const AreaBatch batch(area.data());
        RegionObject *region = area ? area->findRegionObject(RegionType::ReferenceRegion, 0) : nullptr;
        if (!region || !region->isEnabled() || (rules.referenceNeedsEnabledArea && !area->isEnabled()))
            addImportError(AreaConfigurationError);
        else
            applyRegion(region, reference);
        return;
    }
    if (record.type != QLatin1String("NormalArea") || !record.hasId)
        return;
    if (record.id < 1 || record.id >= rows) {
        addImportError(AreaCountError);
        return;
    }
    const QSharedPointer<AreaObject> area = m_model->localArea(record.id);
    if (!area || area->id() < 1)
        return;
    const AreaBatch batch(area.data());
    if (!area->isEnabled()) {
        addImportError(rules.disabledAreaError);
        return;
    }
    applyCommentAndScanSkip(*area, record);
    if (!record.hasRegions)
        return;
    applyAreaRegions(*area, record);
}

void XmlFileHandler::applyCommentAndScanSkip(AreaObject &area, const AreaRecord &record)
{
    if (record.hasComment)
        area.setComment(filterComment(area, record.comment));
    if (record.hasScanSkipCount)
        area.setScanSkipCount(filterScanSkipCount(record.scanSkipCount));
}

QT_WARNING_POP
