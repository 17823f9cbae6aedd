/*
 * Holds the next areas of each source area and serves them to a view as a check box, an editable
 * list and a text. setAreaIdHash builds the rows; edits then arrive through setData or the slots
 * and end in setSelectAll or setDestination, the two places where a row's destination is replaced.
 * Both take the row out of two running counts before the change and put it back after, so
 * allCombinationState answers without walking the rows. The maximum cuts no destination here; it
 * decides whether a fully assigned row can still be edited.
 */
#include "encoder/sequence/areasequencetablemodel.h"

#include "model/definitions/sharedhelpers.h"

#include <QSize>
#include <algorithm>

AreaSequenceTableModel::AreaSequenceTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

AreaSequenceTableModel::~AreaSequenceTableModel() = default;

int AreaSequenceTableModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int AreaSequenceTableModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant AreaSequenceTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == ConfirmColumn) {
            const QVector<int> destination = m_rows.at(row).destination();
            return numberRangesText(QList<int>(destination.begin(), destination.end()), 1);
        }
        break;
    case Qt::EditRole:
        // The editor gets the id list in the same type that setData accepts back.
        if (column == DestinationColumn)
            return QVariant::fromValue(m_rows.at(row).destination());
        break;
    case Qt::TextAlignmentRole:
        if (column == DestinationColumn || column == ConfirmColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Qt::BackgroundRole:
        if (column == DestinationColumn && isDestinationLocked(row))
            return m_disabledColor;
        break;
    case Qt::CheckStateRole:
        if (column == SelectAllColumn)
            return int(selectAllState(row));
        break;
    case Qt::SizeHintRole:
        if (column == SelectAllColumn)
            return QSize(25, 25);
        if (column == DestinationColumn)
            return QSize(200, 25);
        break;
    default:
        break;
    }
    return QVariant();
}

bool AreaSequenceTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !isRow(index.row()))
        return false;
    const int row = index.row();
    if (index.column() == SelectAllColumn && role == Qt::CheckStateRole) {
        // setSelectAll announces nothing itself, so the row is announced here, after the counts
        // have been brought up to date.
        setSelectAll(row, Qt::CheckState(value.toInt()));
        emitRowChanged(row, row);
        emit itemActiveStateChanged();
        return true;
    }
    // setDestination sends its own dataChanged; a value that cannot become a list of ids is
    // refused.
    if (index.column() == DestinationColumn && role == Qt::EditRole && value.canConvert<QVector<int>>()) {
        setDestination(row, value.value<QVector<int>>());
        return true;
    }
    return false;
}

Qt::ItemFlags AreaSequenceTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return result;
    if (index.column() == SelectAllColumn)
        result |= Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    else if (index.column() == DestinationColumn && !isDestinationLocked(index.row()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant AreaSequenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) {
            switch (section) {
            case SelectAllColumn: return tr("Select all");
            case DestinationColumn: return tr("To areas");
            case ConfirmColumn: return tr("Areas");
            default: break;
            }
        } else if (role == Qt::SizeHintRole) {
            if (section == SelectAllColumn)
                return QSize(25, 25);
            if (section == DestinationColumn)
                return QSize(200, 25);
        }
    } else if (role == Qt::DisplayRole && m_areaIds.contains(section)) {
        // The map is keyed by row and its ids count from 0, so id 0 reads "From area 1".
        return tr("From area %1").arg(m_areaIds.value(section) + 1);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVector<int> AreaSequenceTableModel::rowDestination(int row) const
{
    return isRow(row) ? m_rows.at(row).destination() : QVector<int>();
}

QVector<AreaSequenceDestination> AreaSequenceTableModel::destinations() const
{
    return m_rows;
}

// Compares sizes, not ids: with 4 rows, 3 destinations give checked, 1 or 2 partly checked and 0
// unchecked. In a table of one row an empty destination is checked, since 0 + 1 equals 1.
Qt::CheckState AreaSequenceTableModel::selectAllState(int row) const
{
    const int size = rowDestination(row).size();
    if (size + 1 == m_rows.size())
        return Qt::Checked;
    return size > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// With 5 rows and a maximum of 3, a row holding the 4 other areas is locked, while one holding 3
// stays editable.
bool AreaSequenceTableModel::isDestinationLocked(int row) const
{
    return m_limited && m_maximum < m_rows.size() && selectAllState(row) == Qt::Checked;
}

Qt::CheckState AreaSequenceTableModel::allCombinationState() const
{
    // Every row checked (so also no row at all) is checked; any row not unchecked is partly.
    if (m_checkedRows == m_rows.size())
        return Qt::Checked;
    return m_activeRows > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// The state depends on the row's destination and on the number of rows, so the call with -1 must
// come before either changes and the call with +1 after. A checked row counts in both totals.
void AreaSequenceTableModel::countRow(int row, int sign)
{
    const Qt::CheckState state = selectAllState(row);
    if (state == Qt::Checked)
        m_checkedRows += sign;
    if (state != Qt::Unchecked)
        m_activeRows += sign;
}

// A table without rows gives true.
bool AreaSequenceTableModel::hasDestinationInEveryRow() const
{
    for (const AreaSequenceDestination &row : m_rows) {
        if (row.destination().isEmpty())
            return false;
    }
    return true;
}

void AreaSequenceTableModel::setMaxAssign(bool enabled, int maximum)
{
    m_limited = enabled;
    m_maximum = qMax(1, maximum);
}

// Replaces the destination: the other rows' areas for Checked, nothing for another state. With ids
// 0, 1 and 2, checking row 1 gives 0 and 2. The caller has to announce the change to the view.
void AreaSequenceTableModel::setSelectAll(int row, Qt::CheckState state)
{
    if (!isRow(row))
        return;
    QVector<int> destination;
    if (state == Qt::Checked) {
        for (int other = 0; other < m_rows.size(); ++other) {
            // The lookup is by row number, so the map's keys must run from 0 without a gap; a
            // missing key would yield id 0.
            if (other != row)
                destination.append(m_areaIds.value(other));
        }
    }
    countRow(row, -1);
    m_rows[row].setAllAssigned(state == Qt::Checked);
    m_rows[row].setDestination(destination);
    countRow(row, 1);
}

void AreaSequenceTableModel::setSelectAlls(Qt::CheckState state)
{
    for (int row = 0; row < m_rows.size(); ++row)
        setSelectAll(row, state);
    // One signal covers the whole table; an empty table has no last row to name.
    if (!m_rows.isEmpty())
        emitRowChanged(0, m_rows.size() - 1);
}

void AreaSequenceTableModel::setDestination(int row, const QVector<int> &destination)
{
    if (!isRow(row))
        return;
    countRow(row, -1);
    // The same test as in selectAllState, so picking every other area by hand sets the flag just
    // as the check box does.
    m_rows[row].setAllAssigned(destination.size() + 1 == m_rows.size());
    m_rows[row].setDestination(destination);
    countRow(row, 1);
    emitRowChanged(row, row);
}

void AreaSequenceTableModel::setAreaIdHash(const QHash<int, int> &hash)
{
    // An equal map keeps the rows with their destinations; a different one starts them all afresh.
    if (hash == m_areaIds)
        return;
    m_areaIds = hash;
    beginResetModel();
    m_rows.clear();
    // QHash returns its values in no defined order. Sorting puts the lowest id in row 0, and the
    // map must pair rows and ids in that same order, because the headers and setSelectAll look ids
    // up by row.
    QList<int> ids = hash.values();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        m_rows.append(AreaSequenceDestination(nullptr, id));
    m_checkedRows = 0;
    m_activeRows = 0;
    // Counted after the last append, because selectAllState compares with the final number of
    // rows.
    for (int row = 0; row < m_rows.size(); ++row)
        countRow(row, 1);
    endResetModel();
}

void AreaSequenceTableModel::setDisabledColor(const QColor &color)
{
    if (color == m_disabledColor)
        return;
    m_disabledColor = color;
    emit disabledColorChanged(m_disabledColor);
}

void AreaSequenceTableModel::emitRowChanged(int first, int last)
{
    emit dataChanged(index(first, SelectAllColumn), index(last, ConfirmColumn), {Qt::DisplayRole, Qt::CheckStateRole});
}
