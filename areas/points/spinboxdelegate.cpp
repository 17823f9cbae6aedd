/*
 * Creates the number editors of the point table and carries values between them and the model. The
 * view calls createEditor, then setEditorData to fill the box and setModelData to write it back
 * through the model's setData. Coordinate type and maximum are read when an editor is created, so
 * a change reaches the next editor and not an open one.
 */
#include "areas/points/spinboxdelegate.h"

#include <QDoubleSpinBox>

SpinBoxDelegate::SpinBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QDoubleSpinBox(parent);
    editor->setFrame(false);
    if (m_coordinateType == ControlsTableModel::CartesianCoordinate) {
        editor->setDecimals(4);
        editor->setRange(-m_maximum, m_maximum);
    } else if (index.column() == ControlsTableModel::FirstColumn) {
        // Without decimals the box rounds what it is given: R = 1000.4 opens as 1000, and
        // committing the editor writes 1000.
        editor->setDecimals(0);
        editor->setRange(0.0, m_maximum);
    } else if (index.column() == ControlsTableModel::SecondColumn) {
        editor->setDecimals(4);
        editor->setRange(-359.9999, 359.9999);
    }
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
        spinBox->setValue(index.model()->data(index, Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spinBox)
        return;
    // Parses typed text that the box has not taken over yet; otherwise value() could still return
    // the number from before.
    spinBox->interpretText();
    model->setData(index, spinBox->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

void SpinBoxDelegate::setCoordinateType(ControlsTableModel::CoordinateType type)
{
    if (m_coordinateType == type)
        return;
    m_coordinateType = type;
    emit coordinateTypeChanged(type);
}

void SpinBoxDelegate::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit minimumChanged(minimum);
}

void SpinBoxDelegate::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit maximumChanged(maximum);
}
