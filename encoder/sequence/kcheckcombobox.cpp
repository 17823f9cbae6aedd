/*
 * Keeps a list model whose row 0 is a disabled placeholder with id -1 and whose other rows are
 * checkable areas with their id under Qt::UserRole. A changed item makes the model send
 * dataChanged, which first applies the maximum and then emits currentCheckStatesChanged.
 * setAreaNumbers has to run before setDestinationArgs, because it replaces the items with
 * unchecked ones.
 */
#include "encoder/sequence/kcheckcombobox.h"

#include "encoder/sequence/checkboxdelegate.h"

#include <QStandardItemModel>

KCheckComboBox::KCheckComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new CheckBoxDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    m_model->clear();
    appendPlaceholder();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &KCheckComboBox::currentItemChanged);
    connect(m_model, &QStandardItemModel::dataChanged, this, [this] {
        MaxAssignCheck();
        emit currentCheckStatesChanged();
    });
}

KCheckComboBox::~KCheckComboBox() = default;

void KCheckComboBox::appendPlaceholder()
{
    auto *placeholder = new QStandardItem(tr("--Select area--"));
    placeholder->setTextAlignment(Qt::AlignLeft);
    placeholder->setFlags(Qt::NoItemFlags);
    placeholder->setData(-1, Qt::UserRole);
    m_model->appendRow(placeholder);
}

void KCheckComboBox::currentItemChanged(int)
{
    // In a combo box that is not editable this selects the entry with that text, so a picked area
    // falls back to the placeholder.
    setCurrentText(tr("--Select area--"));
}

void KCheckComboBox::setAreaNumbers(const QVector<int> &areas)
{
    m_model->removeRows(0, m_model->rowCount());
    appendPlaceholder();
    for (int area : areas) {
        auto *item = new QStandardItem(tr("Area %1").arg(area + 1));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        item->setData(area, Qt::UserRole);
        m_model->appendRow(item);
    }
}

// Adds check marks and removes none; ids without an item are ignored.
void KCheckComboBox::setDestinationArgs(const QVector<int> &args)
{
    for (int row = 1; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (args.contains(item->data(Qt::UserRole).toInt()))
            item->setData(Qt::Checked, Qt::CheckStateRole);
    }
}

QVector<int> KCheckComboBox::checkedAreas() const
{
    QVector<int> areas;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        // The placeholder has no check state, which reads as 0, unchecked, so it is left out.
        if (item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            areas.append(item->data(Qt::UserRole).toInt());
    }
    return areas;
}

QVector<int> KCheckComboBox::checkedAreasExcept(int ownArea) const
{
    QVector<int> areas;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        const int area = item->data(Qt::UserRole).toInt();
        if (area >= 0 && area != ownArea && item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            areas.append(area);
    }
    return areas;
}

void KCheckComboBox::setMaxAssign(bool enabled, int maximum)
{
    // Stored only; the limit takes effect at the next item change or call of MaxAssignCheck.
    m_limited = enabled;
    m_maximum = qMax(1, maximum);
}

void KCheckComboBox::MaxAssignCheck()
{
    if (!m_limited)
        return;
    const int checked = checkedAreas().size();
    const int items = m_model->rowCount() - 1;
    // With 5 items and a maximum of 3, the third check disables the unchecked items. Unchecking
    // one leaves 2, which is still handled so that they are enabled again; with fewer checks there
    // is nothing to undo.
    if (m_maximum >= items || checked < m_maximum - 1)
        return;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        // Checked items stay enabled at the maximum, so that one can be unchecked to make room.
        const bool enabled = checked < m_maximum || item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        Qt::ItemFlags flags = item->flags();
        flags.setFlag(Qt::ItemIsEnabled, enabled);
        // An unchanged flag set announces nothing, so the check does not run again for it.
        item->setFlags(flags);
    }
}
