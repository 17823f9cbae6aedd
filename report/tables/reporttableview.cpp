#include "report/tables/reporttableview.h"

#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttablelook.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QFontMetricsF>
#include <QStyle>
#include <QtMath>

ReportTableView::ReportTableView(QWidget *parent)
    : QTableView(parent)
    , m_model(new ReportTableModel(this))
{
    applyReportTableLook(this);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setModel(m_model);
    // Rows sized to their contents change height after they were filled: when the view is
    // polished with its final font, and when a title takes another language. The view keeps
    // the height of all its rows, so none hides behind a scroll bar.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &ReportTableView::followRowHeights);
}

void ReportTableView::setModel(QAbstractItemModel *model)
{
    QAbstractItemModel *previous = this->model();
    if (previous == model)
        return;
    // The rows of the new model are fitted once, below, not while the view takes the model.
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    resizeRows(QModelIndex(), 0, model->rowCount() - 1);
    connect(model, &QAbstractItemModel::modelReset, this, &ReportTableView::recalculateSizes);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportTableView::resizeRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportTableView::resizeRows);
}

void ReportTableView::doItemsLayout()
{
    QTableView::doItemsLayout();
    followRowHeights();
}

void ReportTableView::updateGeometries()
{
    QTableView::updateGeometries();
    followRowHeights();
}

void ReportTableView::showEvent(QShowEvent *event)
{
    fitPendingRows();
    QTableView::showEvent(event);
}

int ReportTableView::sizeHintForColumn(int column) const
{
    const int hint = QTableView::sizeHintForColumn(column);
    // The title column's size hint is the bare text measured in the report font: the column
    // also needs the delegate's margins, and the text as this view draws it.
    if (column != 0 || hint <= 0 || !model())
        return hint;
    // Glyphs are laid out at fractional advances, so the width is rounded up, never down; the
    // grid takes one pixel of the column.
    const QFontMetricsF metrics(font());
    qreal drawn = 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QStringList lines = model()->index(row, 0).data().toString().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            drawn = qMax(drawn, metrics.horizontalAdvance(line));
    }
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return qMax(hint, qCeil(drawn) + (showGrid() ? 1 : 0)) + 2 * textMargin;
}

ReportTableModel *ReportTableView::reportModel() const
{
    return m_model;
}

int ReportTableView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void ReportTableView::clear()
{
    if (m_model)
        m_model->clear();
    resetHeight();
}

QString ReportTableView::value(int row) const
{
    return m_model ? m_model->value(row) : QString();
}

QString ReportTableView::keyValue(int key) const
{
    return m_model ? m_model->keyValue(key) : QString();
}

void ReportTableView::updateTitle(int row, const QString &title)
{
    if (m_model)
        m_model->updateTitle(row, title);
}

void ReportTableView::keyUpdateTitle(int key, const QString &title)
{
    if (m_model)
        m_model->keyUpdateTitle(key, title);
}

void ReportTableView::updateValue(int row, const QString &value)
{
    if (m_model)
        m_model->updateValue(row, value);
}

void ReportTableView::keyUpdateValue(int key, const QString &value)
{
    if (m_model)
        m_model->keyUpdateValue(key, value);
    resetHeight();
}

void ReportTableView::update(int row, const QString &title, const QString &value)
{
    if (m_model)
        m_model->update(row, title, value);
}

void ReportTableView::keyUpdate(int key, const QString &title, const QString &value)
{
    if (m_model)
        m_model->keyUpdate(key, title, value);
}

void ReportTableView::append(const QString &title, const QString &value)
{
    if (m_model)
        m_model->append(title, value);
}

void ReportTableView::keyAppend(int key, const QString &title, const QString &value)
{
    if (m_model)
        m_model->keyAppend(key, title, value);
}

void ReportTableView::setRowCount(int count)
{
    if (m_model)
        m_model->setRowCount(count);
}

void ReportTableView::setWidth(int width)
{
    if (m_model)
        m_model->setMaxWidth(width);
}

void ReportTableView::setRowDisabled(int row)
{
    if (m_model)
        m_model->setRowDisabled(row);
}

void ReportTableView::setHeight(int height)
{
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void ReportTableView::resetHeight()
{
    fitHeight(0, false);
}

void ReportTableView::setBigTitle(bool big)
{
    m_bigTitle = big;
}

void ReportTableView::recalculateSizes()
{
    resizeRows(QModelIndex(), 0, model() ? model()->rowCount() - 1 : -1);
}

void ReportTableView::resizeRows(const QModelIndex &, int first, int)
{
    fitHeight(first, true);
}

void ReportTableView::applyBigTitle()
{
    // A row sized to its contents would be sized back at the next layout: the big title row
    // keeps a fixed height instead.
    QHeaderView *rows = verticalHeader();
    if (m_bigTitle) {
        rows->setSectionResizeMode(0, QHeaderView::Fixed);
        setRowHeight(0, BigTitleHeight);
    } else if (rows->sectionResizeMode(0) == QHeaderView::Fixed) {
        rows->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
}

void ReportTableView::followRowHeights()
{
    // A fit still waiting takes every row's height when the view is shown.
    if (m_fitting || m_rowsHeight < 0 || m_pendingFit)
        return;
    const int rows = model() ? model()->rowCount() : 0;
    int sum = 0;
    for (int row = 0; row < rows; ++row)
        sum += rowHeight(row);
    // Only rows that changed their height move the view: a height set by hand stays.
    if (sum == m_rowsHeight)
        return;
    m_rowsHeight = sum;
    setHeight(sum);
    emit rowsResized();
}

void ReportTableView::fitHeight(int first, bool bigTitleRule)
{
    // An empty table takes no height, shown or not.
    if (isVisible() || !model() || model()->rowCount() == 0) {
        m_pendingFit.reset();
        fitRows(first, bigTitleRule);
        return;
    }
    // Measuring rows sizes every row of the table to its contents, which a hidden view does
    // for nobody: the rows are fitted once when it is shown, from the first row any fit asked.
    PendingFit fit = m_pendingFit.value_or(PendingFit{first, bigTitleRule, m_bigTitle});
    fit.first = qMin(fit.first, first);
    if (bigTitleRule) {
        fit.bigTitleRule = true;
        fit.bigTitle = m_bigTitle;
    }
    m_pendingFit = fit;
}

void ReportTableView::fitPendingRows()
{
    if (!m_pendingFit)
        return;
    const PendingFit fit = *m_pendingFit;
    m_pendingFit.reset();
    // The big title as it was when the fit was asked; the flag set since stays for the next.
    const QScopedValueRollback<bool> bigTitle(m_bigTitle, fit.bigTitleRule ? fit.bigTitle : m_bigTitle);
    fitRows(fit.first, fit.bigTitleRule);
}

void ReportTableView::fitRows(int first, bool bigTitleRule)
{
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    const int rows = model() ? model()->rowCount() : 0;
    int sum = 0;
    for (int row = 0; row < rows; ++row) {
        if (row >= first)
            setRowHeight(row, rowHeight(row));
        if (row == 0 && bigTitleRule)
            applyBigTitle();
        sum += rowHeight(row);
    }
    m_rowsHeight = sum;
    setHeight(sum);
    emit rowsResized();
}
