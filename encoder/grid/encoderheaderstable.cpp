#include "encoder/grid/encoderheaderstable.h"

#include "encoder/grid/encoderheaderstabledelegate.h"
#include "encoder/grid/horizontalencoderheadersmodel.h"
#include "encoder/grid/verticalencoderheadersmodel.h"

#include <QHeaderView>

namespace {

// The parts' fixed sizes: the separator's height in a horizontal cell and its width in a
// vertical one, the one column of a horizontal cell, the from and to columns of a vertical one.
constexpr int kSeparatorSize = 15;
constexpr int kHorizontalColumnWidth = 75;
constexpr int kFromWidth = 60;
constexpr int kToWidth = 60;

} // namespace

EncoderHeadersTable::EncoderHeadersTable(Qt::Orientation orientation, QWidget *parent)
    : QTableView(parent)
{
    if (orientation == Qt::Horizontal)
        m_model = new HorizontalEncoderHeadersModel(parent);
    else
        m_model = new VerticalEncoderHeadersModel(parent);
    m_delegate = new EncoderHeadersTableDelegate(parent);

    connect(m_model.data(), &QAbstractItemModel::dataChanged, this, &EncoderHeadersTable::speedChanged);
    setModel(m_model);
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The separator part is narrower than the style's smallest section.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);

    if (orientation == Qt::Horizontal) {
        setRowHeight(AbstractEncoderHeadersTableModel::SeparatorPart, kSeparatorSize);
        setColumnWidth(0, kHorizontalColumnWidth);
    } else {
        setColumnWidth(AbstractEncoderHeadersTableModel::FromPart, kFromWidth);
        setColumnWidth(AbstractEncoderHeadersTableModel::SeparatorPart, kSeparatorSize);
        setColumnWidth(AbstractEncoderHeadersTableModel::ToPart, kToWidth);
    }
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += rowHeight(row);
    int width = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += columnWidth(column);
    setFixedSize(width, height);

    connect(m_delegate.data(), &EncoderHeadersTableDelegate::editingFinished, this,
            [this] { setCurrentIndex(QModelIndex()); });
}

int EncoderHeadersTable::plainTableRowHeight()
{
    // That height comes from the style and the font of the vertical header, which a table view
    // makes as its child when it is made. A vertical header made as the child of a plain widget
    // takes the same style and the same font there (a class font reaches a widget under
    // construction only as a plain widget's, and both parents have the application's), so it
    // gives the same height for a fraction of the work of a whole table view: no scroll bars,
    // viewport, corner button, second header or selection model.
    QWidget holder;
    const auto *header = new QHeaderView(Qt::Vertical, &holder);
    return header->defaultSectionSize();
}

QSize EncoderHeadersTable::parentlessSize(Qt::Orientation orientation)
{
    // The parts left at their default take the default row height of a table view's vertical
    // header, which a plain parentless table view has as well: the cell's model, delegate and
    // settings change none of it. A horizontal cell stacks from, separator and to in one
    // column; a vertical cell puts them side by side in one row.
    const int row = plainTableRowHeight();
    if (orientation == Qt::Horizontal)
        return QSize(kHorizontalColumnWidth, row + kSeparatorSize + row);
    return QSize(kFromWidth + kSeparatorSize + kToWidth, row);
}

EncoderHeadersTable::~EncoderHeadersTable()
{
    // Model and delegate belong to the header; a removed cell takes them along.
    setModel(nullptr);
    delete m_model.data();
    delete m_delegate.data();
}

EncoderSpeedArgs EncoderHeadersTable::speedArgs() const
{
    return m_model ? m_model->speed() : EncoderSpeedArgs();
}

int EncoderHeadersTable::fromSpeed() const
{
    return m_model ? m_model->fromSpeed() : 0;
}

int EncoderHeadersTable::toSpeed() const
{
    return m_model ? m_model->toSpeed() : 0;
}

void EncoderHeadersTable::setFromSpeed(int value, bool suppress)
{
    if (!m_model)
        return;
    const bool block = suppress && !signalsBlocked();
    if (block)
        blockSignals(true);
    m_model->setFromSpeed(value);
    if (block)
        blockSignals(false);
}

void EncoderHeadersTable::setToSpeed(int value, bool suppress)
{
    if (!m_model)
        return;
    const bool block = suppress && !signalsBlocked();
    if (block)
        blockSignals(true);
    m_model->setToSpeed(value);
    if (block)
        blockSignals(false);
}

void EncoderHeadersTable::setFromMinimum(int value)
{
    if (m_delegate)
        m_delegate->setFromMinimum(value);
}

void EncoderHeadersTable::setFromMaximum(int value)
{
    if (m_delegate)
        m_delegate->setFromMaximum(value);
}

void EncoderHeadersTable::setToMinimum(int value)
{
    if (m_delegate)
        m_delegate->setToMinimum(value);
}

void EncoderHeadersTable::setToMaximum(int value)
{
    if (m_delegate)
        m_delegate->setToMaximum(value);
}

void EncoderHeadersTable::setFromEditable(bool editable)
{
    if (m_model)
        m_model->setFromEditable(editable);
}

void EncoderHeadersTable::setToEditable(bool editable)
{
    if (m_model)
        m_model->setToEditable(editable);
}

void EncoderHeadersTable::setFromError(bool error)
{
    if (m_model)
        m_model->setFromError(error);
}

void EncoderHeadersTable::setToError(bool error)
{
    if (m_model)
        m_model->setToError(error);
}
