/*
 * Serves a copy of the terminal rows to the view and the delegate. Some columns carry raw values
 * instead of finished text: the terminal name, the bool state and the history queue are what the
 * delegate needs to paint its pictures.
 */
#include "monitor/diagnostic/iotablemodel.h"

#include <QPixmap>

IOTableModel::IOTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_wireSize(QPixmap(QStringLiteral(":/WireConnectionDialog/red")).size())
{
    IOTableRow::registerMetaTypes();
}

void IOTableModel::setRows(const QVector<IOTableRow> &rows)
{
    // The comparison includes the histories. Skipping equal rows matters because a reset discards
    // the view's selection and current cell.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int IOTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int IOTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant IOTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const IOTableRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColorColumn:
            // Not shown as text; the delegate uses it as the key to the wire picture.
            return row.terminal;
        case SignalColumn:
            return row.signal;
        case TypeColumn:
            return row.output ? tr("Output") : tr("Input");
        case StateColumn:
            return QVariant(row.state);
        case GraphColumn:
            // The delegate checks for exactly this queue type and paints nothing for another.
            return QVariant::fromValue(row.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        // The red wire's picture sets the size for all rows; other columns leave the hint to the
        // delegate.
        return index.column() == ColorColumn ? QVariant(m_wireSize) : QVariant();
    default:
        return QVariant();
    }
}

QVariant IOTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColorColumn:
        return tr("Color");
    case SignalColumn:
        return tr("Signal");
    case TypeColumn:
        return tr("Type");
    case StateColumn:
        return tr("State");
    case GraphColumn:
        return tr("Status graph");
    default:
        return QVariant();
    }
}
