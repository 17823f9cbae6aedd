/*
 * Creates, fills and reads the cell editors of the velocity table and keeps the bounds for each
 * row's spin boxes. The view asks for an editor, has it loaded from the model's edit value and
 * later has the result written back. The bounds sit in m_limits, which setRowCount or setSpeedArgs
 * must size before the per-row setters have any effect. They are read when an editor is created,
 * so a later change reaches the next editor, not an open one.
 */
#include "encoder/speeds/encoderspeedtabledelegate.h"

#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/speeds/encoderspeedtablemodel.h"

#include <QEvent>
#include <QSpinBox>

EncoderSpeedTableDelegate::EncoderSpeedTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EncoderSpeedTableDelegate::~EncoderSpeedTableDelegate() = default;

int EncoderSpeedTableDelegate::fromSpeedMin(int row) const
{
    return isRow(row) ? m_limits.at(row).first.first : m_minSpeed;
}

int EncoderSpeedTableDelegate::fromSpeedMax(int row) const
{
    return isRow(row) ? m_limits.at(row).first.second : m_maxSpeed;
}

int EncoderSpeedTableDelegate::toSpeedMin(int row) const
{
    return isRow(row) ? m_limits.at(row).second.first : m_minSpeed;
}

int EncoderSpeedTableDelegate::toSpeedMax(int row) const
{
    return isRow(row) ? m_limits.at(row).second.second : m_maxSpeed;
}

bool EncoderSpeedTableDelegate::eventFilter(QObject *object, QEvent *event)
{
    // A closed area list ends the edit; its choice has already reached the table.
    if (event->type() == QEvent::Hide) {
        if (auto *chooser = qobject_cast<SelectAreaComboBox *>(object))
            emit closeEditor(chooser, QAbstractItemDelegate::NoHint);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget *EncoderSpeedTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    const int row = index.row();
    switch (index.column()) {
    case EncoderSpeedTableModel::FromSpeedColumn:
    case EncoderSpeedTableModel::ToSpeedColumn: {
        auto *box = new QSpinBox(parent);
        // A row without limits leaves the spin box at Qt's default range of 0 to 99, so
        // setRowCount or setSpeedArgs has to cover the row before it is edited.
        if (isRow(row)) {
            const SpeedMinMax limits =
                index.column() == EncoderSpeedTableModel::FromSpeedColumn ? m_limits.at(row).first : m_limits.at(row).second;
            box->setRange(limits.first, limits.second);
        }
        return box;
    }
    case EncoderSpeedTableModel::AreaColumn: {
        auto *chooser = new SelectAreaComboBox(parent);
        chooser->setAreaComments(m_areaComments);
        chooser->setItemCount(m_areaCount);
        // Connected before setEditorData loads the cell, so selecting the stored area can already
        // emit areaComboChanged, not just a choice by the user.
        connect(chooser, &SelectAreaComboBox::currentIndexChanged, this, &EncoderSpeedTableDelegate::areaComboChanged);
        return chooser;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void EncoderSpeedTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Speeds and areas both travel as integers in the edit role; the area is zero-based and
    // doubles as the chooser's index. QSpinBox clamps what it is given, so with limits of 11 to 50
    // a stored 60 shows as 50.
    const int value = index.data(Qt::EditRole).toInt();
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(value);
    else if (auto *chooser = qobject_cast<SelectAreaComboBox *>(editor))
        chooser->setCurrentIndex(value);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EncoderSpeedTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        // Text still being typed may not have reached value() yet; interpreting it first keeps the
        // last keystrokes from being lost.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    } else if (auto *chooser = qobject_cast<SelectAreaComboBox *>(editor)) {
        model->setData(index, chooser->currentIndex(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void EncoderSpeedTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void EncoderSpeedTableDelegate::setSpeedArgs(const QVector<RowLimits> &args)
{
    m_limits = args;
}

// Gives the existing rows the same bounds for both speeds, replacing narrower ones set per row.
// m_minSpeed and m_maxSpeed stay as they are, so rows added later by setRowCount start from those
// instead.
void EncoderSpeedTableDelegate::setSpeedRange(int minimum, int maximum)
{
    for (RowLimits &limits : m_limits)
        limits = RowLimits(SpeedMinMax(minimum, maximum), SpeedMinMax(minimum, maximum));
}

// Grows or shrinks at the end, so the rows that remain keep their limits. Going from 2 to 4 rows
// appends two entries of m_minSpeed to m_maxSpeed; a negative count empties the list.
void EncoderSpeedTableDelegate::setRowCount(int count)
{
    while (m_limits.size() < count)
        m_limits.append(RowLimits(SpeedMinMax(m_minSpeed, m_maxSpeed), SpeedMinMax(m_minSpeed, m_maxSpeed)));
    while (m_limits.size() > qMax(0, count))
        m_limits.removeLast();
}

void EncoderSpeedTableDelegate::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(m_areaCount);
}

// Rows already present keep their limits; the new value serves rows added later and rows without
// limits.
void EncoderSpeedTableDelegate::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    m_minSpeed = speed;
    emit minSpeedChanged(m_minSpeed);
}

void EncoderSpeedTableDelegate::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(m_maxSpeed);
}

void EncoderSpeedTableDelegate::setFromSpeedMin(int row, int minimum)
{
    if (isRow(row))
        m_limits[row].first.first = minimum;
}

void EncoderSpeedTableDelegate::setFromSpeedMax(int row, int maximum)
{
    if (isRow(row))
        m_limits[row].first.second = maximum;
}

void EncoderSpeedTableDelegate::setFromSpeedRange(int row, int minimum, int maximum)
{
    if (isRow(row))
        m_limits[row].first = SpeedMinMax(minimum, maximum);
}

void EncoderSpeedTableDelegate::setToSpeedMin(int row, int minimum)
{
    if (isRow(row))
        m_limits[row].second.first = minimum;
}

void EncoderSpeedTableDelegate::setToSpeedMax(int row, int maximum)
{
    if (isRow(row))
        m_limits[row].second.second = maximum;
}

void EncoderSpeedTableDelegate::setToSpeedRange(int row, int minimum, int maximum)
{
    if (isRow(row))
        m_limits[row].second = SpeedMinMax(minimum, maximum);
}

void EncoderSpeedTableDelegate::setAreaComments(const QStringList &comments)
{
    m_areaComments = comments;
}
