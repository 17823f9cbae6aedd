/*
 * Holds the points behind the polyline table and corrects each one as it is typed. setData()
 * limits, turns and rounds the point, then appends a fresh empty row once the last one is filled.
 * lines() and the row headers rely on that empty row being last, and reset() restores it.
 */
#include "areas/drawtools/multilinetablemodel.h"

#include <cmath>

namespace {

// Stored points are rounded to 0.001, far above this tolerance, so a filled row is not mistaken
// for the empty one.
bool isEmptyPoint(const QPointF &p)
{
    return qAbs(p.x()) <= 1e-12 && qAbs(p.y()) <= 1e-12;
}

// 1.23456 becomes 1.235. qRound() returns an int, so the value has to stay below about 2147483;
// the range of 20000 gives at most 20000000.
double roundToMicrometre(double value)
{
    return qRound(value * 1000.0) / 1000.0;
}

} // namespace

MultiLineTableModel::MultiLineTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

MultiLineTableModel::~MultiLineTableModel() = default;

void MultiLineTableModel::setMaxRange(int range)
{
    m_maxRange = range;
    reset();
}

QVector<QLineF> MultiLineTableModel::lines() const
{
    QVector<QLineF> segments;
    // The bound leaves out the empty last row: four rows, three of them filled, give i = 0 and 1.
    for (int i = 0; i + 2 < m_points.size(); ++i)
        segments.append(QLineF(m_points.at(i), m_points.at(i + 1)));
    return segments;
}

int MultiLineTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_points.size();
}

int MultiLineTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant MultiLineTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_points.size() || index.column() < 0 || index.column() > 1)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QPointF &p = m_points.at(index.row());
    return index.column() == 0 ? p.x() : p.y();
}

// Returns true for any valid cell, even if the input was refused and the old point kept. Text that
// is no number, an infinite value and a point at the origin are refused that way.
bool MultiLineTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_points.size() || index.column() < 0
        || index.column() > 1)
        return false;
    const int row = index.row();
    QPointF p = m_points.at(row);
    bool isNumber = false;
    const double typed = value.toDouble(&isNumber);
    if (isNumber && std::isfinite(typed)) {
        if (index.column() == 0)
            p.setX(typed);
        else
            p.setY(typed);
        if (!isEmptyPoint(p)) {
            QLineF line(QPointF(0.0, 0.0), p);
            line.setLength(qMin(line.length(), double(m_maxRange)));
            // The other coordinate can change too. Typing Y 40 beside X 30 gives length 50 and, as
            // QLineF counts angles, 306.87 degrees; that is cut to 306.75 and stored as (29.916,
            // 40.063).
            line.setAngle(std::trunc(line.angle() / m_angleStep) * m_angleStep);
            const QPointF stored(roundToMicrometre(line.p2().x()), roundToMicrometre(line.p2().y()));
            // A point that rounds to the origin would pose as the empty row: keep the old one.
            if (!isEmptyPoint(stored))
                m_points[row] = stored;
        }
    }
    // Both cells are announced since either may have moved, and also after refused input, so that
    // the view shows the stored value again. The row header may change from "+" to a number.
    emit dataChanged(this->index(row, 0), this->index(row, 1));
    emit headerDataChanged(Qt::Vertical, row, row);
    if (!isEmptyPoint(m_points.last())) {
        // The new row's index is the old size, and beginInsertRows() has to be called before the
        // vector grows.
        const int last = m_points.size();
        beginInsertRows(QModelIndex(), last, last);
        m_points.append(QPointF(0.0, 0.0));
        endInsertRows();
    }
    return true;
}

// With two filled rows the row headers read 1, 2 and "+".
QVariant MultiLineTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == 0)
            return tr("X");
        if (section == 1)
            return tr("Y");
        return QVariant();
    }
    if (section == m_points.size() - 1 && isEmptyPoint(m_points.last()))
        return tr("+");
    return section + 1;
}

Qt::ItemFlags MultiLineTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// Leaves one row, never none, because setData() and headerData() read m_points.last() without
// checking for an empty list.
void MultiLineTableModel::reset()
{
    beginResetModel();
    m_points = {QPointF(0.0, 0.0)};
    endResetModel();
}
