/*
 * Serves a stored grid of cells to Qt views, answering most roles from the cell itself and the
 * size role from the grid as a whole. New content comes in through one setter, which makes all
 * rows as long as row 0 inside a model reset. The column count, the cell access and the size hint
 * rely on that. The title colour is kept and signalled here but plays no part in the cell data.
 */
#include "report/tables/reportvariabletablemodel.h"

#include <QFontMetrics>

ReportVariableTableModel::ReportVariableTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_titleColor(QStringLiteral("#eeeeee"))
    , m_font(QStringLiteral("Arial"), 12)
{
}

int ReportVariableTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : m_grid.size();
}

int ReportVariableTableModel::columnCount(const QModelIndex &parent) const
{
    // The empty check must come before first(), which needs at least one row.
    return parent.isValid() || m_grid.isEmpty() ? 0 : m_grid.first().size();
}

QVariant ReportVariableTableModel::data(const QModelIndex &index, int role) const
{
    // An index made before a reset may lie outside a smaller grid: row 5 of a grid that now has 3
    // rows gives an empty value instead of a bad access.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const ReportVariableTableArgs &cell = m_grid.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text();
    case Qt::TextAlignmentRole:
        return cell.alignment();
    case Qt::BackgroundRole:
        return cell.color();
    case Qt::SizeHintRole:
        // Worked out anew on each request by a walk over the whole grid, so large grids make
        // layout slower.
        return cellSizeHint();
    default:
        return QVariant();
    }
}

QVariant ReportVariableTableModel::headerData(int, Qt::Orientation, int) const
{
    // Returning nothing keeps Qt's default section numbers out of the headers. Grids that want
    // headings carry them as ordinary cells.
    return QVariant();
}

QSize ReportVariableTableModel::cellSizeHint() const
{
    QString longest;
    const int columns = columnCount();
    for (const auto &row : m_grid) {
        for (int column = 0; column < columns; ++column) {
            // Length is counted in characters; among equally long texts the first one found stays.
            if (row.at(column).text().size() > longest.size())
                longest = row.at(column).text();
        }
    }
    QSize size = QFontMetrics(m_font).size(Qt::TextSingleLine, longest);
    // The minimum only widens: with 200 set, a text 150 wide gives 200 and one 260 wide stays at
    // 260.
    if (m_minimumWidth != -1 && size.width() < m_minimumWidth)
        size.setWidth(m_minimumWidth);
    return size;
}

void ReportVariableTableModel::setTitleColor(const QColor &titleColor)
{
    // Setting the same colour again sends no signal, which also ends loops between objects that
    // keep each other's colour in step.
    if (titleColor == m_titleColor)
        return;
    m_titleColor = titleColor;
    emit titleColorChanged(titleColor);
}

void ReportVariableTableModel::setReportVariableTableArgs(const ReportVariableTableGrid &args)
{
    // The rows must be evened out before the reset ends, because listeners read the new counts and
    // cells as soon as it does.
    beginResetModel();
    m_grid = args;
    if (!m_grid.isEmpty()) {
        const int columns = m_grid.first().size();
        // With rows of 4, 3 and 5 cells, the second gains a default cell and the third loses its
        // last. An empty row 0 empties every row.
        for (auto &row : m_grid)
            row.resize(columns);
    }
    endResetModel();
}

void ReportVariableTableModel::resetReportVariableTableArgs()
{
    // Leaves the grid as it is. The pair of calls only makes attached views read it again, which
    // ReportVariableTableView uses to have its height recalculated.
    beginResetModel();
    endResetModel();
}
