/*
 * Serves a list of detection rows to a table view as name, state and history columns. The list is
 * replaced as a whole, inside a model reset, and is not edited row by row. The history leaves as a
 * typed variant, which the table's delegate recognises and paints as a graph.
 */
#include "monitor/detection/detectiontablemodel.h"

#include <QSize>

DetectionTableModel::DetectionTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Done before data() can wrap a history in a variant for the delegate to check.
    DetectionStatusItem::registerMetaTypes();
}

DetectionTableModel::~DetectionTableModel() = default;

int DetectionTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0, as Qt expects of table models.
    return parent.isValid() ? 0 : m_items.size();
}

int DetectionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Numbered kinds append the output number, so OSSDStatusType with 2 gives "Protection2". Lockout
// and cleaning ignore the number, and an unknown kind gives an empty name.
QString DetectionTableModel::nameText(int type, int number)
{
    switch (type) {
    case OSSDStatusType:
        return QStringLiteral("Protection%1").arg(number);
    case WARNStatusType:
        return QStringLiteral("Warning%1").arg(number);
    case MUTINGStatusType:
        return QStringLiteral("Muting%1").arg(number);
    case RESETStatusType:
        return QStringLiteral("Reset%1").arg(number);
    case LockoutStatusType:
        return QStringLiteral("Lockout");
    case CleanStatusType:
        return QStringLiteral("Clean!");
    default:
        return QString();
    }
}

QVariant DetectionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const DetectionStatusItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return nameText(item.type, item.number);
        case StatusColumn:
            return QVariant(item.status);
        case GraphColumn:
            // Must stay this exact queue type: the delegate compares the type id and draws nothing
            // for another.
            return QVariant::fromValue(item.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        return index.column() == StatusColumn ? QVariant(QSize(80, 40)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Name");
    case StatusColumn:
        return tr("Status");
    case GraphColumn:
        return tr("Graph");
    default:
        return QVariant();
    }
}

void DetectionTableModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void DetectionTableModel::setDetectionList(const QVector<DetectionStatusItem> &list)
{
    // Compares length, order and each row's fields. A reset makes attached views drop their
    // selection and current cell, so an unchanged list must not cause one.
    if (list == m_items)
        return;
    beginResetModel();
    m_items = list;
    endResetModel();
}
