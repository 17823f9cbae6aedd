/*
 * Opens a spin box over the from or to part of a cell, loads it with the model's value and writes
 * the edited value back. The limits are read from the members when createEditor runs, so a later
 * change does not reach a box that is already open. Invalid indexes and editors other than spin
 * boxes go to the base class.
 */
#include "encoder/grid/encoderheaderstabledelegate.h"

#include <QKeyEvent>
#include <QSpinBox>

EncoderHeadersTableDelegate::EncoderHeadersTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EncoderHeadersTableDelegate::~EncoderHeadersTableDelegate() = default;

bool EncoderHeadersTableDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Tab stays with the spin box instead of committing and moving on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        event->ignore();
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget *EncoderHeadersTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *box = new QSpinBox(parent);
    // Both orientations keep from at row 0, column 0; another index gets the to limits.
    if (index.row() == 0 && index.column() == 0)
        box->setRange(m_fromMinimum, m_fromMaximum);
    else
        box->setRange(m_toMinimum, m_toMaximum);
    connect(box, &QSpinBox::editingFinished, this, &EncoderHeadersTableDelegate::editingFinished);
    return box;
}

void EncoderHeadersTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(index.data(Qt::EditRole).toInt());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EncoderHeadersTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        // Takes in text still being typed; without it value() could return the number from before
        // the edit.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void EncoderHeadersTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                       const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
