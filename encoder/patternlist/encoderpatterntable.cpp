/*
 * Shows a model as a narrow single-selection list and turns changes of the current cell into a row
 * number for its listeners. Setting a model sizes the sections already there and connects the
 * slots that size later ones. Each of those paths ends in updateFixedWidth, which fixes the width
 * of the whole widget.
 */
#include "encoder/patternlist/encoderpatterntable.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

EncoderPatternTable::EncoderPatternTable(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The one column fills the list's fixed width.
    horizontalHeader()->setStretchLastSection(true);
    // Row heights follow the size hints of the entries, so a delegate with taller hints gets
    // taller rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWordWrap(true);

    // A selected entry keeps its colour when the list loses focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    setPalette(colours);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
}

EncoderPatternTable::~EncoderPatternTable() = default;

void EncoderPatternTable::setModel(QAbstractItemModel *model)
{
    // Without this, a replaced model that lives on would still call the sizing slots, which read
    // the current model and not the sender.
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The rowsInserted signal reports later rows only, so those already in the model are sized
    // here.
    resizeSections();
    connect(model, &QAbstractItemModel::modelReset, this, &EncoderPatternTable::resizeSections);
    connect(model, &QAbstractItemModel::columnsInserted, this, &EncoderPatternTable::onColumnsInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, &EncoderPatternTable::onRowsInserted);
}

// Goes through setCurrentIndex, so a change made by code reaches currentChanged and is emitted
// like a click. Asking for the row that is already current emits nothing.
void EncoderPatternTable::setCurrentSelectedIndex(int current)
{
    if (!model() || current >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(current, 0));
}

// Reports -1 when no cell is current, so listeners must accept it as "no pattern".
void EncoderPatternTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentSelectionChanged(current.isValid() ? current.row() : -1);
}

void EncoderPatternTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // The entries read in the new language, whose lines may need other heights.
    if (event->type() == QEvent::LanguageChange && model())
        resizeRowsToContents();
}

// Reserves the scroll bar's extent even while the bar is hidden, so its appearance takes no room
// from the text. The text is measured at 9 points, whatever the size of the view's own font. With
// a text of 100, a bar of 17 and a frame of 1, the width is 119 plus that of the vertical header.
void EncoderPatternTable::updateFixedWidth()
{
    QFont small = font();
    small.setPointSize(9);
    const int text = QFontMetrics(small).horizontalAdvance(QStringLiteral("Encoder input    "));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setFixedWidth(text + scrollBar + 2 * frameWidth() + verticalHeader()->width());
}

// Takes sizes from the model's header hints. A model that gives none returns an empty variant,
// whose size is invalid, and the section keeps the size it has.
void EncoderPatternTable::resizeSections()
{
    if (QAbstractItemModel *m = model()) {
        for (int column = 0; column < m->columnCount(); ++column) {
            const QSize size = m->headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize();
            if (size.isValid())
                setColumnWidth(column, size.width());
        }
        for (int row = 0; row < m->rowCount(); ++row) {
            const QSize size = m->headerData(row, Qt::Vertical, Qt::SizeHintRole).toSize();
            if (size.isValid())
                setRowHeight(row, size.height());
        }
    }
    updateFixedWidth();
}

void EncoderPatternTable::onColumnsInserted(const QModelIndex &, int first, int last)
{
    for (int column = first; column <= last; ++column) {
        const QSize size = model()->headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize();
        if (size.isValid())
            setColumnWidth(column, size.width());
    }
    updateFixedWidth();
}

// Both first and last belong to the inserted range, hence the <= in the loop.
void EncoderPatternTable::onRowsInserted(const QModelIndex &, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QSize size = model()->headerData(row, Qt::Vertical, Qt::SizeHintRole).toSize();
        if (size.isValid())
            setRowHeight(row, size.height());
    }
    updateFixedWidth();
}
