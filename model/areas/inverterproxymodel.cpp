/*
 * Turns a source table on its side: a proxy row is a source column and a proxy column is a source
 * row. Views ask for cells, headers and flags here, and the request goes to the source with row
 * and column, or the orientation, swapped. Tool tips and the state row's background are answered
 * here from the area table instead. In the other direction, connectSource() repeats the source's
 * change signals with rows and columns exchanged. Nothing is cached, so the source must announce
 * its changes for views to stay in step.
 */
#include "model/areas/inverterproxymodel.h"

#include "model/areas/abstractareatablemodel.h"

#include <QColor>

InverterProxyModel::InverterProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

QModelIndex InverterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() tests the position against this class's own rowCount() and columnCount(), so
    // negative positions, positions past the end and any valid parent give an invalid index. The
    // internal id can stay 0 because row and column alone identify a cell in a flat model.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, quintptr(0));
}

QModelIndex InverterProxyModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

// The proxy is flat: only the root has rows and columns.
int InverterProxyModel::rowCount(const QModelIndex &parent) const
{
    // A source of 10 rows and 3 columns gives 3 rows here and 10 columns below. Cells have no
    // children, so a valid parent gives 0, as does a missing source.
    return sourceModel() && !parent.isValid() ? sourceModel()->columnCount(QModelIndex()) : 0;
}

int InverterProxyModel::columnCount(const QModelIndex &parent) const
{
    return sourceModel() && !parent.isValid() ? sourceModel()->rowCount(QModelIndex()) : 0;
}

// Null when there is no source or when it is some other kind of model, so callers test the result
// before using it.
AbstractAreaTableModel *InverterProxyModel::areaTable() const
{
    return qobject_cast<AbstractAreaTableModel *>(sourceModel());
}

// The area number is a proxy column, which is the same number as the source row. Without an area
// table no area counts as confirmed.
bool InverterProxyModel::isForceValid(int area) const
{
    const AbstractAreaTableModel *table = areaTable();
    return table && table->isAreaForceValid(area);
}

QVariant InverterProxyModel::data(const QModelIndex &index, int role) const
{
    // Answered before the source is asked, so a tool tip the source may offer is not shown.
    if (role == Qt::ToolTipRole)
        return isForceValid(index.column()) ? tr("Area is confirmed") : QString();

    // The proxy row is compared with a source column number, which fits because proxy rows are
    // source columns.
    if (role == Qt::BackgroundRole && index.row() == AbstractAreaTableModel::StateColumn) {
        const AbstractAreaTableModel *table = areaTable();
        if (!table)
            return QColor(Qt::white);
        return isForceValid(index.column()) ? table->dirtyColor() : table->cleanColor();
    }

    if (!sourceModel())
        return QAbstractProxyModel::data(index, role);

    // The cell is shown turned, so the source's orientation is turned too. An answer that is not
    // Qt::Horizontal, an empty variant included, comes out as horizontal.
    if (role == AbstractAreaTableModel::OrientationRole) {
        const QVariant sourceOrientation =
            sourceModel()->data(mapToSource(index), AbstractAreaTableModel::OrientationRole);
        return sourceOrientation.toInt() == Qt::Horizontal ? int(Qt::Vertical) : int(Qt::Horizontal);
    }

    return sourceModel()->data(mapToSource(index), role);
}

Qt::Orientation InverterProxyModel::other(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}

// Only the orientation changes; the section number stays. The header of proxy row 2 is the header
// of source column 2.
QVariant InverterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return QVariant();
    return sourceModel()->headerData(section, other(orientation), role);
}

Qt::ItemFlags InverterProxyModel::flags(const QModelIndex &index) const
{
    if (!sourceModel())
        return QAbstractProxyModel::flags(index);
    return sourceModel()->flags(mapToSource(index));
}

// Proxy row 1, column 4 becomes source row 4, column 1. An invalid index, which stands for the
// root, stays invalid.
QModelIndex InverterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid())
        return QModelIndex();
    return sourceModel()->index(proxyIndex.column(), proxyIndex.row(), QModelIndex());
}

// Goes through index(), so a source cell outside the proxy's current bounds maps to an invalid
// index.
QModelIndex InverterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    return index(sourceIndex.column(), sourceIndex.row(), QModelIndex());
}

// The old source is disconnected while sourceModel() still returns it; after the base class call
// it could no longer be reached. This also keeps the relays from being connected twice when the
// same model is set again. The surrounding reset makes views drop their old indexes.
void InverterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(model);
    if (model)
        connectSource(model);
    endResetModel();
}

// Each begin call is made from the source's "about to" signal, before its counts change, because
// rowCount() and columnCount() read the source live. The matching end call follows once the source
// has changed.
void InverterProxyModel::connectSource(QAbstractItemModel *model)
{
    auto parentOf = [this](const QModelIndex &index) { return mapFromSource(index); };

    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, [this, parentOf](const QModelIndex &parent, int first, int last) {
        beginInsertRows(parentOf(parent), first, last);
    });
    connect(model, &QAbstractItemModel::columnsInserted, this, [this]() { endInsertRows(); });
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, [this, parentOf](const QModelIndex &parent, int first, int last) {
        beginRemoveRows(parentOf(parent), first, last);
    });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this]() { endRemoveRows(); });
    connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this,
            [this, parentOf](const QModelIndex &sourceParent, int start, int end, const QModelIndex &destinationParent,
                             int destination) {
                beginMoveRows(parentOf(sourceParent), start, end, parentOf(destinationParent), destination);
            });
    connect(model, &QAbstractItemModel::columnsMoved, this, [this]() { endMoveRows(); });

    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this, parentOf](const QModelIndex &parent, int first, int last) {
        beginInsertColumns(parentOf(parent), first, last);
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this]() { endInsertColumns(); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, parentOf](const QModelIndex &parent, int first, int last) {
        beginRemoveColumns(parentOf(parent), first, last);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this]() { endRemoveColumns(); });
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this, parentOf](const QModelIndex &sourceParent, int start, int end, const QModelIndex &destinationParent,
                             int destination) {
                beginMoveColumns(parentOf(sourceParent), start, end, parentOf(destinationParent), destination);
            });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this]() { endMoveColumns(); });

    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this]() { endResetModel(); });
    // Swapping keeps the corners in order: source cells (0,1) to (3,2) become proxy cells (1,0) to
    // (2,3), so top left remains top left.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
            });
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation, int first, int last) {
        emit headerDataChanged(other(orientation), first, last);
    });
}
