/*
 * Stores one area per cell and tells the view what to redraw. Both count setters emit
 * divisorCountChanged, which the constructor connects to updateDivisorCount, where the grid gets
 * its new shape. Reads and writes of single cells go through selectArea, whose -1 doubles as the
 * bounds check. Changed areas are announced cell by cell or as one range, whereas moved markings
 * reset the model, which costs the view its current cell and open editor.
 */
#include "encoder/grid/encoderangularspeedtablemodel.h"

EncoderAngularSpeedTableModel::EncoderAngularSpeedTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_zeroLineColor(QStringLiteral("#F5FAF3"))
    , m_zeroCellColor(QStringLiteral("#EDEFEF"))
    , m_calculationColor(QStringLiteral("#f0e68c"))
{
    m_grid.clear();
    updateDivisorCount();
    connect(this, &EncoderAngularSpeedTableModel::divisorCountChanged, this,
            &EncoderAngularSpeedTableModel::updateDivisorCount);
}

EncoderAngularSpeedTableModel::~EncoderAngularSpeedTableModel() = default;

int EncoderAngularSpeedTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A grid without columns still reports one row, so callers that need real rows must look at
    // columnCount first.
    return m_grid.isEmpty() ? 1 : m_grid.first().size();
}

int EncoderAngularSpeedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.size();
}

QVariant EncoderAngularSpeedTableModel::data(const QModelIndex &index, int role) const
{
    const int area = selectArea(index.row(), index.column());
    if (!index.isValid() || area < 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        if (area == NoArea)
            return tr("--");
        const QString comment = areaComment(area);
        // Area index 2 reads "Area 3 - Fast" with the comment "Fast" and plain "Area 3" without
        // one.
        return tr("Area %1%2").arg(area + 1).arg(comment.isEmpty() ? QString() : tr(" - %1").arg(comment));
    }
    case Qt::EditRole:
        return area;
    case Qt::ToolTipRole:
        return areaComment(area);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return cellColor(index.row(), index.column());
    default:
        return QVariant();
    }
}

bool EncoderAngularSpeedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || selectArea(index.row(), index.column()) < 0)
        return false;
    // The value is stored without comparing it to the area count, so the caller must pass an area
    // index or NoArea.
    setSelectArea(index.row(), index.column(), value.toInt());
    emit dataChanged(index, index, {Qt::DisplayRole});
    return true;
}

Qt::ItemFlags EncoderAngularSpeedTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

int EncoderAngularSpeedTableModel::selectArea(int row, int column) const
{
    // The column has to be checked first, because the row test already reads that column.
    if (column < 0 || column >= m_grid.size() || row < 0 || row >= m_grid.at(column).size())
        return -1;
    return m_grid.at(column).at(row).selectArea;
}

void EncoderAngularSpeedTableModel::setZeroSpeedCell(int row, int column)
{
    if (row == m_zeroRow && column == m_zeroColumn)
        return;
    // Moving the zero speed recolours an old and a new row and column, so the whole view is
    // refreshed. A position of -1 matches no cell and leaves that line unmarked.
    beginResetModel();
    m_zeroRow = row;
    m_zeroColumn = column;
    endResetModel();
}

void EncoderAngularSpeedTableModel::setCalculationCell(bool shown, int row, int column)
{
    m_calculationShown = shown;
    // Hiding just clears the flag, which cellColor tests first. Without a reset the current cell
    // and its editor survive, and the colour goes with the cell's next repaint.
    if (!shown)
        return;
    beginResetModel();
    m_calculationRow = row;
    m_calculationColumn = column;
    endResetModel();
}

QList<QList<EncoderSpeedArgs> > EncoderAngularSpeedTableModel::selectAreasList() const
{
    QList<QList<EncoderSpeedArgs> > result;
    // An empty grid is returned as a single cell without an area, so callers find at least one
    // column with one row.
    if (m_grid.isEmpty() || m_grid.first().isEmpty()) {
        result.append(QList<EncoderSpeedArgs>() << EncoderSpeedArgs(2000, -2000, NoArea));
        return result;
    }
    for (const QVector<EncoderSpeedArgs> &column : m_grid)
        result.append(column.toList());
    return result;
}

void EncoderAngularSpeedTableModel::setDivisorCount(int count)
{
    if (count == m_divisorCount)
        return;
    m_divisorCount = count;
    emit divisorCountChanged();
}

void EncoderAngularSpeedTableModel::setAngularVelocityDivisorCount(int count)
{
    if (count == m_angularDivisorCount)
        return;
    m_angularDivisorCount = count;
    emit divisorCountChanged();
}

// Fits the grid to both counts while cells inside the new shape keep their areas. New columns
// start with one cell even when the row count is 0, so trimming rows has to come last.
void EncoderAngularSpeedTableModel::updateDivisorCount()
{
    beginResetModel();
    const EncoderSpeedArgs fresh(m_newFrom, m_newTo, NoArea);
    while (m_grid.size() < m_angularDivisorCount)
        m_grid.append(QVector<EncoderSpeedArgs>() << fresh);
    for (QVector<EncoderSpeedArgs> &column : m_grid) {
        while (column.size() < m_divisorCount)
            column.append(fresh);
    }
    // Without the lower limit of 0 a negative count would go on removing from an empty grid.
    while (m_grid.size() > qMax(0, m_angularDivisorCount))
        m_grid.removeLast();
    for (QVector<EncoderSpeedArgs> &column : m_grid) {
        while (column.size() > qMax(0, m_divisorCount))
            column.removeLast();
    }
    endResetModel();
}

void EncoderAngularSpeedTableModel::setAreaCount(int areaCount)
{
    if (areaCount == m_areaCount)
        return;
    m_areaCount = areaCount;
    emit areaCountChanged(m_areaCount);
}

void EncoderAngularSpeedTableModel::setSelectArea(int row, int column, int area)
{
    // An area must not be negative: selectArea would then report the cell as outside the grid and
    // refuse later writes.
    if (selectArea(row, column) < 0)
        return;
    m_grid[column][row].selectArea = area;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

void EncoderAngularSpeedTableModel::setSelectArea(const QVector<QVector<EncoderSpeedArgs> > &areaArgs)
{
    if (areaArgs.size() != m_grid.size())
        return;
    // The columns are compared before anything is assigned, so a mismatch in the last one still
    // leaves the old grid whole.
    for (int column = 0; column < areaArgs.size(); ++column) {
        if (areaArgs.at(column).size() != m_grid.at(column).size())
            return;
    }
    m_grid = areaArgs;
    // With no cells there is no valid index to announce.
    if (m_grid.isEmpty() || m_grid.first().isEmpty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void EncoderAngularSpeedTableModel::setAreaComments(const QStringList &comments)
{
    if (comments == m_areaComments)
        return;
    m_areaComments = comments;
    emit areaCommentsChanged(m_areaComments);
}

QString EncoderAngularSpeedTableModel::areaComment(int area) const
{
    // The list of comments may be shorter than the number of areas; the rest have an empty
    // comment.
    if (area < 0 || area >= m_areaComments.size())
        return QString();
    return m_areaComments.at(area);
}

QColor EncoderAngularSpeedTableModel::cellColor(int row, int column) const
{
    // The order decides where markings overlap. With zero row 4 and zero column 2, cell 4,2 gets
    // the zero cell colour and 4,5 the line colour, unless the calculator's cell lies there.
    if (m_calculationShown && row == m_calculationRow && column == m_calculationColumn)
        return m_calculationColor;
    if (row == m_zeroRow && column == m_zeroColumn)
        return m_zeroCellColor;
    if (row == m_zeroRow || column == m_zeroColumn)
        return m_zeroLineColor;
    return QColor(QStringLiteral("#FFFFFF"));
}
