/*
 * Draws and edits the cells of the transition table. The select-all column is a centred check box
 * toggled in editorEvent; the destination column is painted to look like a closed combo box and
 * opens a KCheckComboBox for editing. The editor is filled from the model's edit role and the
 * row-to-area map, and setModelData writes the checked areas back without the row's own. The map
 * and the assignment limit have to be set before an editor opens, since they are read when it is
 * filled.
 */
#include "encoder/sequence/areasequencetabledelegate.h"

#include "encoder/sequence/areasequencetablemodel.h"
#include "encoder/sequence/kcheckcombobox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

AreaSequenceTableDelegate::AreaSequenceTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

AreaSequenceTableDelegate::~AreaSequenceTableDelegate() = default;

void AreaSequenceTableDelegate::setAreaIdHash(const QHash<int, int> &hash)
{
    if (hash != m_areaIds)
        m_areaIds = hash;
}

// The maximum is kept at 1 or more even when the limit is off: 0 becomes 1.
void AreaSequenceTableDelegate::setMaxAssign(bool enabled, int maximum)
{
    m_limited = enabled;
    m_maximum = qMax(1, maximum);
}

// Lists the areas a row may lead to, which is all but its own. For areas 0, 2 and 5, row 1 gets 0
// and 5. The hash has no order, hence the sort; the row number then serves as the position to
// remove, which presumes that ids rise with the rows. A row out of range gets the full list.
QVector<int> AreaSequenceTableDelegate::selectableAreas(int row) const
{
    QList<int> ids = m_areaIds.values();
    std::sort(ids.begin(), ids.end());
    if (row >= 0 && row < ids.size())
        ids.removeAt(row);
    return QVector<int>(ids.begin(), ids.end());
}

void AreaSequenceTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.column() == AreaSequenceTableModel::SelectAllColumn) {
        // Works on a copy of the option, because the base class places the check box by the
        // rectangle it is given: here a small one in the middle of the cell.
        QStyleOptionViewItem centred(option);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget);
        const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
        QSize check = option.decorationSize;
        check.rwidth() += 5;
        centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, check, cell);
        QStyledItemDelegate::paint(painter, centred, index);
        return;
    }
    if (index.column() == AreaSequenceTableModel::DestinationColumn) {
        // The view uses one painter for many cells, so the brush and render hint set here must not
        // leak into the next one.
        painter->save();
        const QVariant background = index.data(Qt::BackgroundRole);
        const QColor colour = background.value<QColor>();
        // Only this one grey is filled in; any other background the model returns is not drawn in
        // this column.
        if (background.isValid() && colour.name().toLower().contains(QLatin1String("#c0c0c0")))
            painter->fillRect(option.rect, colour);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        const int right = option.rect.right();
        const int mid = (option.rect.top() + option.rect.bottom()) / 2;
        QPainterPath triangle;
        // The corners make an arrow pointing down: with right at 100 and mid at 20 they are
        // (92,23), (88,20) and (95,20).
        triangle.moveTo(right - 8, mid + 3);
        triangle.lineTo(right - 12, mid);
        triangle.lineTo(right - 5, mid);
        triangle.closeSubpath();
        painter->drawPath(triangle);
        // The text is the same in every row and does not show the chosen areas. It is looked up in
        // the combo box's translation context, not the delegate's.
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter,
                          QLatin1Char(' ') + KCheckComboBox::tr("--Select area--"));
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget *AreaSequenceTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *editor = new KCheckComboBox(parent);
    setEditorData(editor, index);
    return editor;
}

// Also called by createEditor, so a new box already holds its areas, checks and limit when it is
// handed to the view.
void AreaSequenceTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<KCheckComboBox *>(editor);
    if (index.column() != AreaSequenceTableModel::DestinationColumn || !box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    box->setAreaNumbers(selectableAreas(index.row()));
    box->setDestinationArgs(index.data(Qt::EditRole).value<QVector<int>>());
    box->setMaxAssign(m_limited, m_maximum);
}

void AreaSequenceTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    // -1 marks a row that has no area in the map; the value then stays an invalid QVariant, as it
    // does for an editor of another type.
    const int ownArea = m_areaIds.value(index.row(), -1);
    QVariant value;
    auto *box = qobject_cast<KCheckComboBox *>(editor);
    if (box && ownArea >= 0)
        value = QVariant::fromValue(box->checkedAreasExcept(ownArea));
    model->setData(index, value, Qt::EditRole);
}

void AreaSequenceTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// Lets a click anywhere in the cell toggle the check, not just one on the box itself. Returning
// false leaves the event unhandled, so the view can go on with it, for example to open an editor.
bool AreaSequenceTableDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        // A release counts only inside the cell, so dragging off it before letting go changes
        // nothing.
        if (!option.rect.contains(static_cast<QMouseEvent *>(event)->pos()))
            return false;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
    } else {
        return false;
    }
    // A partly checked cell becomes checked; only a fully checked one is cleared.
    const Qt::CheckState next = Qt::CheckState(value.toInt()) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, int(next), Qt::CheckStateRole);
}
