#pragma once

#include <QStyledItemDelegate>

// The item delegate of the destination list: a left click (on release) or Space toggles an
// item's check state wherever the item is hit.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
