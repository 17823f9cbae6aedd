/*
 * Edits a cell through an area chooser and translates between its entries and the stored areas,
 * which lie one lower. The view asks for the chooser, then has it preset from the cell; a change
 * of entry leaves at once as areaComboChanged, and setModelData writes the entry to the model when
 * the view commits. Area count and comments are handed over on creation, so they must be set
 * before an editor opens.
 */
#include "encoder/grid/encoderangularspeedtabledelegate.h"

#include "encoder/areachoice/rva_selectareacombobox.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"

#include <QEvent>

EncoderAngularSpeedTableDelegate::EncoderAngularSpeedTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EncoderAngularSpeedTableDelegate::~EncoderAngularSpeedTableDelegate() = default;

bool EncoderAngularSpeedTableDelegate::eventFilter(QObject *object, QEvent *event)
{
    // A closed area list ends the edit; its choice has already reached the grid.
    if (event->type() == QEvent::Hide) {
        // NoHint closes the editor without moving on to edit a neighbouring cell.
        if (auto *chooser = qobject_cast<SelectAreaComboBox *>(object))
            emit closeEditor(chooser, QAbstractItemDelegate::NoHint);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget *EncoderAngularSpeedTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                        const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *chooser = new RVA_SelectAreaComboBox(parent);
    chooser->setAreaComments(m_areaComments);
    chooser->setItemCount(m_areaCount);
    // Connected after the list is filled, so that filling it is not reported as a choice.
    connect(chooser, &SelectAreaComboBox::currentIndexChanged, this,
            &EncoderAngularSpeedTableDelegate::areaComboChanged);
    return chooser;
}

void EncoderAngularSpeedTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *chooser = qobject_cast<SelectAreaComboBox *>(editor)) {
        const int area = index.data(Qt::EditRole).toInt();
        // NoArea is 255 and must be caught before adding one; area index 2 selects entry 3.
        chooser->setCurrentIndex(area == EncoderAngularSpeedTableModel::NoArea ? 0 : area + 1);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void EncoderAngularSpeedTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                    const QModelIndex &index) const
{
    if (auto *chooser = qobject_cast<SelectAreaComboBox *>(editor)) {
        const int entry = chooser->currentIndex();
        // Reverses setEditorData, and also takes -1, a chooser with nothing selected, as no area.
        model->setData(index, entry <= 0 ? int(EncoderAngularSpeedTableModel::NoArea) : entry - 1, Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void EncoderAngularSpeedTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                            const QModelIndex &) const
{
    // The chooser covers the whole cell, not just the text area the base class would give it.
    editor->setGeometry(option.rect);
}

void EncoderAngularSpeedTableDelegate::setAreaCount(int areaCount)
{
    if (areaCount == m_areaCount)
        return;
    m_areaCount = areaCount;
    emit areaCountChanged(m_areaCount);
}

void EncoderAngularSpeedTableDelegate::setAreaComments(const QStringList &comments)
{
    if (comments != m_areaComments)
        m_areaComments = comments;
}
