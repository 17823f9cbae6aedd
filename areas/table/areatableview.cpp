#include "areas/table/areatableview.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>

#include "areas/menus/areaactionmenu.h"
#include "areas/table/areatableviewstyle.h"
#include "model/areas/abstractareatablemodel.h"

AreaTableView::AreaTableView(QWidget *parent)
    : QTableView(parent)
{
    // A proxy style owns a style handed to it; made without one it draws over the
    // application's style and never deletes it. The view owns the proxy.
    m_style = new AreaTableViewStyle(nullptr);
    m_style->setParent(this);
    setStyle(m_style);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);

    verticalHeader()->hide();
    horizontalHeader()->hide();
    // The model's sizes hold, the narrow state strip included.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);

    QPalette pal = palette();
    pal.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush(pal.color(QPalette::Active, QPalette::Highlight)));
    setPalette(pal);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));

    connect(this, &QWidget::customContextMenuRequested, this, &AreaTableView::showContextMenu);
}

AreaTableView::~AreaTableView() = default;

bool AreaTableView::isVerticalIndex(const QModelIndex &index)
{
    return index.data(AbstractAreaTableModel::OrientationRole) == QVariant(int(Qt::Vertical));
}

bool AreaTableView::isVertical() const
{
    QAbstractItemModel *current = model();
    return current && current->data(QModelIndex(), AbstractAreaTableModel::OrientationRole) == QVariant(int(Qt::Vertical));
}

void AreaTableView::setModel(QAbstractItemModel *newModel)
{
    // The same model again keeps its connections: the table view would not make its own anew.
    if (newModel && newModel == model())
        return;
    if (QAbstractItemModel *old = model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(newModel);
    if (!newModel)
        return;
    if (isVertical()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectColumns);
    }
    recalculateSeizes();
    connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_firstItemVisible = !isItemHidden(0); });
    connect(newModel, &QAbstractItemModel::modelReset, this, &AreaTableView::recalculateSeizes);
    connect(newModel, &QAbstractItemModel::columnsInserted, this, &AreaTableView::resizeColumns);
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, &AreaTableView::resizeHeaders);
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &AreaTableView::resizeRows);
}

int AreaTableView::currentSelectedIndex() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return -1;
    return isVerticalIndex(current) ? current.row() : current.column();
}

int AreaTableView::itemCount() const
{
    QAbstractItemModel *current = model();
    if (!current)
        return 0;
    return isVertical() ? current->rowCount(QModelIndex()) : current->columnCount(QModelIndex());
}

bool AreaTableView::isItemHidden(int index) const
{
    return isVertical() ? isRowHidden(index) : isColumnHidden(index);
}

void AreaTableView::setCurrentSelectedIndex(int current)
{
    if (current >= itemCount())
        return;
    if (current < 0) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(isVertical() ? model()->index(current, 0) : model()->index(0, current));
}

void AreaTableView::setItemVisible(int index, bool visible)
{
    if (isVertical())
        setRowHidden(index, !visible);
    else
        setColumnHidden(index, !visible);
}

void AreaTableView::setVirgin(bool state)
{
    if (m_isVirgin == state)
        return;
    m_isVirgin = state;
    emit isVirginChanged(state);
}

void AreaTableView::setDraggable(bool state)
{
    setDragEnabled(state);
    setAcceptDrops(state);
    viewport()->setAcceptDrops(state);
}

AreaActionMenu *AreaTableView::actionMenu() const
{
    return m_menu.data();
}

void AreaTableView::setActionMenu(AreaActionMenu *menu)
{
    m_menu = menu;
}

void AreaTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    const int area = isVerticalIndex(current) ? current.row() : current.column();
    if (area < 0)
        return;
    emit currentSelectionChanged(area);
    if (m_menu)
        m_menu->setCurrentIndex(area);
}

void AreaTableView::setColumnWidthFromModel(int column)
{
    setColumnWidth(column, model()->headerData(column, Qt::Vertical, Qt::SizeHintRole).toSize().width());
}

void AreaTableView::setRowHeightFromModel(int row)
{
    setRowHeight(row, model()->headerData(row, Qt::Horizontal, Qt::SizeHintRole).toSize().height());
}

void AreaTableView::recalculateSeizes()
{
    QAbstractItemModel *current = model();
    if (!current)
        return;
    for (int column = 0; column < current->columnCount(); ++column)
        setColumnWidthFromModel(column);
    for (int row = 0; row < current->rowCount(); ++row)
        setRowHeightFromModel(row);
    resizeToContents();
    setItemVisible(0, m_firstItemVisible);
}

void AreaTableView::resizeColumns(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    if (!model())
        return;
    for (int column = first; column <= last; ++column)
        setColumnWidthFromModel(column);
    resizeToContents();
}

void AreaTableView::resizeHeaders(Qt::Orientation orientation, int first, int last)
{
    Q_UNUSED(orientation)
    Q_UNUSED(first)
    Q_UNUSED(last)
    resizeToContents();
}

void AreaTableView::resizeRows(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    if (!model())
        return;
    for (int row = first; row <= last; ++row)
        setRowHeightFromModel(row);
    resizeToContents();
}

void AreaTableView::resizeToContents()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = frameWidth();
    if (isVertical()) {
        setFixedWidth(scrollBar + 2 * frame + horizontalHeader()->length() + verticalHeader()->width());
    } else {
        setFixedHeight(scrollBar + 2 * frame + verticalHeader()->length() + horizontalHeader()->height());
    }
}

void AreaTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_isVirgin) {
        m_isVirgin = false;
        emit isVirginChanged(false);
    }
}

void AreaTableView::showContextMenu(const QPoint &pos)
{
    if (!m_menu)
        return;
    const QPointer<QAction> undo = m_menu->action(AreaActionMenu::UndoAction);
    const QPointer<QAction> redo = m_menu->action(AreaActionMenu::RedoAction);
    if (undo)
        undo->setVisible(false);
    if (redo)
        redo->setVisible(false);
    m_menu->exec(mapToGlobal(pos));
    // The menu may have gone while it ran.
    if (undo)
        undo->setVisible(true);
    if (redo)
        redo->setVisible(true);
}
