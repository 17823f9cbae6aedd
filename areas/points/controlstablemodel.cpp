/*
 * Turns the control points of a region into table rows and table edits back into region points.
 * Reading goes from the region through toUser into a cache that data() serves; setData,
 * appendPoint and pasteContent go through fromUser and editRegion into the region. Rotation, flip
 * and coordinate type alter these conversions but not the points, so their setters drop the cache
 * and announce new values, while a change of the points resets the whole model. A region has to be
 * set first: without one the table has no rows and edits do nothing.
 */
#include "areas/points/controlstablemodel.h"

#include "areas/canvas/canvascoordinates.h"
#include "model/regions/regionobject.h"

#include <QLineF>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QStringView>

#include <cmath>

namespace {

const QPointF origin(0.0, 0.0);

// Compares per axis with an absolute tolerance, so rounding left over from the conversion between
// frames does not make equal points differ.
bool coincides(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// A pasted field in the C number format; anything else, infinities and NaN included, is 0.
double readNumber(const QString &field, bool *ok)
{
    // Trimming also removes the carriage return that a line ending in CR LF keeps after the split
    // at line feeds.
    const double value = QLocale::c().toDouble(field.trimmed(), ok);
    if (!*ok || !std::isfinite(value)) {
        *ok = false;
        return 0.0;
    }
    return value;
}

} // namespace

ControlsTableModel::ControlsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // beginResetModel emits this signal, so each reset drops the cached values by itself. The
    // setters that send only dataChanged have to call dropCache themselves.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &ControlsTableModel::dropCache);
}

// Converts all rows in one go and keeps the row count for rowCount. With 3 control points in a
// region of 16 steps, m_cache holds 3 entries and m_cacheRows is 4 because of the add row.
const QVector<QPointF> &ControlsTableModel::userCache() const
{
    if (!m_cacheValid) {
        const int rows = controlRows();
        m_cache.resize(rows);
        for (int row = 0; row < rows; ++row)
            m_cache[row] = toUser(m_region->controlPoint(row));
        m_cacheRows = rows + (hasAddRow() ? 1 : 0);
        m_cacheValid = true;
    }
    return m_cache;
}

ControlsTableModel::~ControlsTableModel() = default;

RegionObject *ControlsTableModel::region() const
{
    return m_region.data();
}

int ControlsTableModel::controlRows() const
{
    return m_region ? m_region->controlPointCount() : 0;
}

bool ControlsTableModel::hasAddRow() const
{
    return m_region && m_region->controlPointCount() < m_region->pointCount();
}

int ControlsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_region)
        return 0;
    // Every change of the region resets the model, which drops the cache.
    if (m_cacheValid)
        return m_cacheRows;
    return controlRows() + (hasAddRow() ? 1 : 0);
}

int ControlsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QPointF ControlsTableModel::viewPoint(const QPointF &regionPoint) const
{
    return regionToPlot(regionPoint, m_rotation, m_flipped);
}

QPointF ControlsTableModel::regionPoint(const QPointF &viewPoint) const
{
    return plotToRegion(viewPoint, m_rotation, m_flipped);
}

// Turns the plot's axes into the user's: view (300, -400) reads as X = 400, Y = 300, or as R =
// 500, Th = 36.87. fromUser is the inverse, so the two have to change together.
QPointF ControlsTableModel::toUser(const QPointF &regionPoint) const
{
    const QPointF view = viewPoint(regionPoint);
    if (m_coordinateType == CartesianCoordinate)
        return QPointF(-view.y(), view.x());
    const QLineF line(origin, view);
    // QLineF counts angles counterclockwise from the x axis, while Th is 0 along +X and grows
    // towards +Y. A line at 135 degrees gives 315, which the next step turns into -45, so Th lies
    // above -90 and reaches at most 270.
    double theta = std::fmod(360.0 - (line.angle() - 90.0), 360.0);
    if (theta > 270.0)
        theta -= 360.0;
    return QPointF(line.length(), theta);
}

QPointF ControlsTableModel::fromUser(const QPointF &userValues) const
{
    QPointF view;
    if (m_coordinateType == CartesianCoordinate) {
        view = QPointF(userValues.y(), -userValues.x());
    } else {
        QLineF line(origin, QPointF(userValues.x(), 0.0));
        // Undoes the angle step of toUser: Th = -45 gives 405, which is 45 modulo 360, and adding
        // 90 gives the line angle 135 again.
        line.setAngle(std::fmod(360.0 - userValues.y(), 360.0) + 90.0);
        view = line.p2();
    }
    return regionPoint(view);
}

bool ControlsTableModel::acceptsUserPoint(const QPointF &userValues) const
{
    // setData and appendPoint apply this same test, measured in the region's frame, so a change
    // here has to be made there too. A point exactly at the limit is accepted.
    return QLineF(origin, fromUser(userValues)).length() >= m_minSensorRange;
}

QPointF ControlsTableModel::userValues(int row) const
{
    if (row < controlRows())
        return toUser(m_region->controlPoint(row));
    return toUser(origin);
}

QVariant ControlsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_region)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // Fetched before the range check because the call also brings m_cacheRows up to date.
    const QVector<QPointF> &cache = userCache();
    if (row >= m_cacheRows || column >= ColumnCount)
        return QVariant();
    const bool addRow = row >= cache.size();

    switch (role) {
    case Qt::TextAlignmentRole:
        return column == LabelColumn ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    // Lengths are shown as whole numbers, 1000.4 as 1000, and Th as it is. EditRole returns the
    // unrounded value, so an editor does not start from the rounded one.
    case Qt::DisplayRole:
        if (column == LabelColumn)
            return addRow ? QVariant(QStringLiteral("+")) : QVariant(row + 1);
        if (addRow)
            return 0;
        if (column == FirstColumn)
            return qRound(cache.at(row).x());
        if (m_coordinateType == PolarCoordinate)
            return cache.at(row).y();
        return qRound(cache.at(row).y());
    case Qt::EditRole:
        if (column == LabelColumn)
            return QVariant();
        if (addRow)
            return 0;
        return column == FirstColumn ? cache.at(row).x() : cache.at(row).y();
    default:
        return QVariant();
    }
}

QVariant ControlsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::SizeHintRole && section == LabelColumn)
        return QSize(50, 0);
    if (role != Qt::DisplayRole)
        return QVariant();
    const bool cartesian = m_coordinateType == CartesianCoordinate;
    switch (section) {
    case LabelColumn:
        return tr("Pt");
    case FirstColumn:
        return cartesian ? tr("X [mm]") : tr("R [mm]");
    case SecondColumn:
        return cartesian ? tr("Y [mm]") : tr("Th [deg]");
    default:
        return QVariant();
    }
}

Qt::ItemFlags ControlsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_region)
        return Qt::ItemIsSelectable;
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.column() > LabelColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

template <typename Edit>
void ControlsTableModel::editRegion(Edit edit)
{
    // The region announces the change itself; the model resets once, around the edit.
    const bool wasEditing = m_editing;
    // Raised before the edit, so that the region's own signal reaching regionChanged does not
    // start a second reset inside this one.
    m_editing = true;
    beginResetModel();
    edit();
    endResetModel();
    m_editing = wasEditing;
}

// Replaces one coordinate of the row and converts the pair back. In the add row this adds a point
// if it lies far enough out; the result is false even then, and the views learn of the new row
// from the reset.
bool ControlsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !m_region || !index.isValid() || index.column() <= LabelColumn
        || index.column() >= ColumnCount || index.row() >= rowCount())
        return false;
    const int row = index.row();
    // Starts from the unrounded pair, so the column that was not edited keeps its value: an R of
    // 1000.4 is not cut to 1000 when Th changes.
    QPointF values = userValues(row);
    if (index.column() == FirstColumn)
        values.setX(value.toDouble());
    else
        values.setY(value.toDouble());
    const QPointF point = fromUser(values);

    if (row >= controlRows()) {
        if (QLineF(origin, point).length() >= m_minSensorRange)
            editRegion([&] { m_region->addControlPoint(point); });
        return false;
    }

    // A point on the region's center is refused. The minimum sensor range is tested for new
    // points, not for moved ones.
    const QPointF center = m_region->center();
    if (coincides(point, center))
        return false;
    if (!coincides(m_region->controlPoint(row), center))
        editRegion([&] { m_region->setControlPoint(row, point); });
    return true;
}

// A point that is too near is dropped without telling the caller. Each accepted point resets the
// model once, so pasting 10 points resets it 10 times.
void ControlsTableModel::appendPoint(QPointF userPoint)
{
    if (!m_region)
        return;
    const QPointF point = fromUser(userPoint);
    if (QLineF(origin, point).length() < m_minSensorRange)
        return;
    editRegion([&] { m_region->addControlPoint(point); });
}

QVector<ControlsTableModel::PastedPair> ControlsTableModel::readPairs(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    QVector<PastedPair> pairs;
    int start = 0;
    // The bound includes text.size(), so an empty text still makes one pass; start is then size +
    // 1, which ends the loop.
    while (start <= text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(start, end - start);
        start = end + 1;
        if (line.isEmpty())
            continue;
        // Empty parts are skipped, so "500;;250" is the pair (500, 250), and fields after the
        // second are ignored. As the comma separates, "1,5;2,5" is read as (1, 5).
        const QStringList fields = line.split(separators, Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        PastedPair pair;
        bool ok = true;
        const double first = readNumber(fields.at(0), &ok);
        pair.numeric = ok;
        const double second = readNumber(fields.at(1), &ok);
        pair.numeric = pair.numeric && ok;
        pair.values = QPointF(first, second);
        pairs.append(pair);
    }
    return pairs;
}

bool ControlsTableModel::pasteContent(const QString &text)
{
    bool result = true;
    for (const PastedPair &pair : readPairs(text)) {
        // A bad field does not discard its pair: "abc;500" adds (0, 500) and turns the result
        // false. A heading line reads as (0, 0), so it is skipped but turns the result false as
        // well.
        if (!pair.numeric)
            result = false;
        if (pair.values == QPointF(0.0, 0.0))
            continue;
        // A full region takes no further point.
        if (m_region && hasAddRow())
            appendPoint(pair.values);
    }
    return result;
}

void ControlsTableModel::announceAllValues()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, FirstColumn), index(rows - 1, ColumnCount - 1));
}

void ControlsTableModel::setRotation(double rotation)
{
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    // Dropped before the announcement, because a view may read the cells again while it handles
    // dataChanged.
    dropCache();
    announceAllValues();
    emit rotationChanged(rotation);
}

void ControlsTableModel::setFlipped(bool flipped)
{
    if (m_flipped == flipped)
        return;
    m_flipped = flipped;
    dropCache();
    announceAllValues();
    emit flippedChanged(flipped);
}

void ControlsTableModel::setCoordinateType(CoordinateType type)
{
    if (m_coordinateType == type)
        return;
    m_coordinateType = type;
    dropCache();
    announceAllValues();
    emit coordinateTypeChanged(type);
}

void ControlsTableModel::setMinSensorRange(double range)
{
    if (m_minSensorRange == range)
        return;
    // No cell depends on this value, so the cache stays and nothing is announced to the views.
    m_minSensorRange = range;
    emit minSensorRangeChanged(range);
}

void ControlsTableModel::setRegion(RegionObject *region)
{
    if (m_region == region)
        return;
    // Cuts the two connections made below by their handles, which leaves other connections between
    // the two objects alone.
    for (const QMetaObject::Connection &connection : qAsConst(m_regionConnections))
        disconnect(connection);
    m_regionConnections.clear();
    beginResetModel();
    m_region = region;
    endResetModel();
    if (region) {
        m_regionConnections.append(connect(region, &AbstractRegionObject::regionChanged, this,
                                           &ControlsTableModel::regionChanged));
        m_regionConnections.append(connect(region, &QObject::destroyed, this,
                                           &ControlsTableModel::regionDestroyed));
    }
}

void ControlsTableModel::regionChanged()
{
    if (m_editing)
        return;
    beginResetModel();
    endResetModel();
}

void ControlsTableModel::regionDestroyed()
{
    // The connections ended together with their sender, so the handles are simply forgotten.
    m_regionConnections.clear();
    beginResetModel();
    m_region = nullptr;
    endResetModel();
}

void ControlsTableModel::clear()
{
    if (!m_region)
        return;
    editRegion([&] { m_region->clearPoints(); });
}
