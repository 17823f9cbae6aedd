/*
 * Keeps title/value pairs in a vector, with two hashes beside it: one maps a key to a row
 * position, the other marks disabled positions. Key-based calls resolve the key to a row and then
 * use the same row-based methods as everyone else. Row counts change through insertRows() and
 * removeRows(), or through the reset in clear(), so attached views are told and ReportTableView
 * can refit its height. Text updates announce the single cell they touch.
 */
#include "report/tables/reporttablemodel.h"

#include <QFontMetrics>

ReportTableModel::ReportTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_titleColor(QStringLiteral("#eeeeee"))
    , m_font(QStringLiteral("Arial"), 12)
{
}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no child rows.
    return parent.isValid() ? 0 : m_rows.size();
}

int ReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The leading space exists only in the displayed text; title() and value() return the
        // stored text without it.
        if (column == 0)
            return QStringLiteral(" %1").arg(m_rows.at(index.row()).first);
        if (column == 1)
            return QStringLiteral(" %1").arg(m_rows.at(index.row()).second);
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Title cells always carry the title colour; a value cell takes it only when its row is
        // disabled.
        if (column == 0 || (column == 1 && isRowDisabled(index.row())))
            return m_titleColor;
        return QVariant();
    case Qt::SizeHintRole:
        // Every title cell reports the same size, measured over all titles; value cells return
        // nothing, which leaves their size to the delegate.
        return column == 0 ? QVariant(titleSizeHint()) : QVariant();
    default:
        return QVariant();
    }
}

bool ReportTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > m_rows.size())
        return false;
    // Qt expects the last new row inclusive: two rows inserted at 3 are announced as 3 to 4.
    beginInsertRows(parent, row, row + count - 1);
    m_rows.insert(row, count, QPair<QString, QString>());
    endInsertRows();
    return true;
}

bool ReportTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The last row to remove must exist: with 5 rows, removing 2 from row 3 ends at 4 and passes,
    // while removing 3 would end at 5 and is refused.
    if (parent.isValid() || count < 1 || row < 0 || row + count - 1 >= m_rows.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

QString ReportTableModel::title(int row) const
{
    return isRow(row) ? m_rows.at(row).first : QString();
}

QString ReportTableModel::value(int row) const
{
    return isRow(row) ? m_rows.at(row).second : QString();
}

int ReportTableModel::keyRow(int key) const
{
    const auto found = m_keyRows.constFind(key);
    // A key can outlive its row after the table was shortened, so such a key counts as unknown
    // until the row exists again.
    if (found == m_keyRows.constEnd() || !isRow(found.value()))
        return -1;
    return found.value();
}

QString ReportTableModel::keyValue(int key) const
{
    // An unknown key gives -1, which value() turns into an empty string.
    return value(keyRow(key));
}

bool ReportTableModel::isRowDisabled(int row) const
{
    return isRow(row) && m_disabledRows.value(row, false);
}

QSize ReportTableModel::titleSizeHint() const
{
    QString widest;
    for (const auto &row : m_rows) {
        const QStringList lines = row.first.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.size() > widest.size())
                widest = line;
        }
    }
    return QFontMetrics(m_font).size(Qt::TextSingleLine, widest);
}

void ReportTableModel::setRowCount(int count)
{
    const int rows = m_rows.size();
    if (count < 0 || count == rows)
        return;
    // Rows are cut or added at the end: going from 2 to 5 calls insertRows(2, 3), which adds empty
    // pairs.
    if (count < rows)
        removeRows(count, rows - count);
    else
        insertRows(rows, count - rows);
}

void ReportTableModel::updateTitle(int row, const QString &title)
{
    if (!isRow(row))
        return;
    // The text is stored before the signal, because views read it back through data() in response.
    m_rows[row].first = title;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ReportTableModel::keyUpdateTitle(int key, const QString &title)
{
    const int row = keyRow(key);
    if (row >= 0)
        updateTitle(row, title);
}

void ReportTableModel::updateValue(int row, const QString &value)
{
    if (!isRow(row))
        return;
    m_rows[row].second = value;
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ReportTableModel::keyUpdateValue(int key, const QString &value)
{
    const int row = keyRow(key);
    if (row >= 0)
        updateValue(row, value);
}

void ReportTableModel::update(int row, const QString &title, const QString &value)
{
    updateTitle(row, title);
    updateValue(row, value);
}

void ReportTableModel::keyUpdate(int key, const QString &title, const QString &value)
{
    if (!m_keyRows.contains(key))
        return;
    // The position may lie past the end; both update calls below then ignore it.
    const int row = m_keyRows.value(key);
    updateTitle(row, title);
    updateValue(row, value);
}

void ReportTableModel::append(const QString &title, const QString &value)
{
    setRowCount(m_rows.size() + 1);
    const int row = m_rows.size() - 1;
    m_rows[row] = qMakePair(title, value);
}

void ReportTableModel::keyAppend(int key, const QString &title, const QString &value)
{
    int row = m_rows.size();
    const auto found = m_keyRows.constFind(key);
    if (found != m_keyRows.constEnd())
        row = found.value();
    else
        m_keyRows.insert(key, row);
    // The table ends right after this row in either case. A new key in a table of 4 rows gets row
    // 4 and the count grows to 5; a key already at row 2 leaves 3 rows, dropping those behind it.
    // The row must exist before the texts are set, since updates to absent rows are ignored.
    setRowCount(row + 1);
    updateTitle(row, title);
    updateValue(row, value);
}

void ReportTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    // Keys and marks go together with the rows, or they would apply to unrelated rows filled in
    // later.
    m_keyRows.clear();
    m_disabledRows.clear();
    endResetModel();
}

void ReportTableModel::setTitleColor(const QColor &titleColor)
{
    if (titleColor == m_titleColor)
        return;
    m_titleColor = titleColor;
    emit titleColorChanged(titleColor);
}

void ReportTableModel::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    emit maxWidthChanged(maxWidth);
}

void ReportTableModel::setRowDisabled(int row)
{
    // The row is not checked, so it can be marked before it exists; isRowDisabled() reports the
    // mark once it does.
    m_disabledRows.insert(row, true);
}
