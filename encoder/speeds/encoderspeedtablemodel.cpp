/*
 * Holds the velocity ranges as rows of from, to and area, and presents them to a table view with
 * locked cells and warning colours. An edit enters through setData, which hands it to the setter
 * of its column. setFromSpeed and setToSpeed call each other to keep the rows contiguous, and
 * signals are blocked meanwhile so that the intermediate steps stay unannounced. Changes to the
 * row count, the whole contents or the locks are announced as a model reset.
 */
#include "encoder/speeds/encoderspeedtablemodel.h"

EncoderSpeedTableModel::EncoderSpeedTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

EncoderSpeedTableModel::~EncoderSpeedTableModel() = default;

int EncoderSpeedTableModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int EncoderSpeedTableModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QString EncoderSpeedTableModel::areaComment(int area) const
{
    return area >= 0 && area < m_areaComments.size() ? m_areaComments.at(area) : QString();
}

// From cells after the first row are locked because their value follows from the previous row's
// to. The first from and the last to are the outer ends of the table, each opened or closed by its
// own flag.
bool EncoderSpeedTableModel::isLocked(const QModelIndex &index) const
{
    if (!index.isValid() || !isRow(index.row()))
        return false;
    if (index.column() == FromSpeedColumn)
        return !m_minSpeedLowEnabled || index.row() > 0;
    if (index.column() == ToSpeedColumn)
        return !m_maxSpeedHighEnabled && index.row() == m_rows.size() - 1;
    return false;
}

bool EncoderSpeedTableModel::hasSpeedWarning(const QModelIndex &index) const
{
    if (!index.isValid() || !isRow(index.row()))
        return false;
    const int row = index.row();
    const bool last = row == m_rows.size() - 1;
    if (index.column() == FromSpeedColumn && row == 0) {
        const qint32 value = m_rows.at(row).fromSpeed;
        return value >= -9 && value <= 9;
    }
    if (index.column() == ToSpeedColumn) {
        const qint32 value = m_rows.at(row).toSpeed;
        // A to of -10 counts as well when another row follows, because that row then starts at -9,
        // inside the warned band of -9 to 9. The last row has no follower, so its band starts at
        // -9.
        return value >= (last ? -9 : -10) && value <= 9;
    }
    return false;
}

QVariant EncoderSpeedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRow(index.row()) || index.column() >= ColumnCount)
        return QVariant();
    const EncoderSpeedArgs &range = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == FromSpeedColumn)
            return QString::number(range.fromSpeed);
        if (column == ToSpeedColumn)
            return QString::number(range.toSpeed);
        {
            // Areas are stored from 0 and shown from 1: area 0 with the comment Door reads "Area 1
            // - Door", and without a comment "Area 1".
            const QString comment = areaComment(range.selectArea);
            return tr("Area %1%2")
                .arg(range.selectArea + 1)
                .arg(comment.isEmpty() ? QString() : QStringLiteral(" - %1").arg(comment));
        }
    case Qt::EditRole:
        if (column == FromSpeedColumn)
            return range.fromSpeed;
        if (column == ToSpeedColumn)
            return range.toSpeed;
        return range.selectArea;
    case Qt::ToolTipRole:
        if (column == AreaColumn)
            return areaComment(range.selectArea);
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (column != AreaColumn && isLocked(index))
            return m_disabledColor;
        break;
    case Qt::ForegroundRole:
        if (hasSpeedWarning(index))
            return m_warningColor;
        break;
    default:
        break;
    }
    return QVariant();
}

bool EncoderSpeedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isRow(index.row()) || index.column() >= ColumnCount)
        return false;
    const int row = index.row();
    switch (index.column()) {
    case FromSpeedColumn: setFromSpeed(row, value.toInt()); break;
    case ToSpeedColumn: setToSpeed(row, value.toInt()); break;
    default: setSelectArea(row, value.toInt()); break;
    }
    announce(row, index.column(), {Qt::DisplayRole});
    return true;
}

QVariant EncoderSpeedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FromSpeedColumn: return tr("From velocity [cm/sec]");
    case ToSpeedColumn: return tr("To velocity [cm/sec]");
    case AreaColumn: return tr("Select area");
    default: return QVariant();
    }
}

Qt::ItemFlags EncoderSpeedTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && !isLocked(index))
        result |= Qt::ItemIsEditable;
    return result;
}

// -1 is also a possible speed, so a caller has to check the row itself to tell a missing row from
// a real value.
qint32 EncoderSpeedTableModel::fromSpeed(int row) const
{
    return isRow(row) ? m_rows.at(row).fromSpeed : -1;
}

qint32 EncoderSpeedTableModel::toSpeed(int row) const
{
    return isRow(row) ? m_rows.at(row).toSpeed : -1;
}

int EncoderSpeedTableModel::selectArea(int row) const
{
    return isRow(row) ? m_rows.at(row).selectArea : -1;
}

QList<qint32> EncoderSpeedTableModel::fromSpeeds() const
{
    QList<qint32> speeds;
    for (const EncoderSpeedArgs &range : m_rows)
        speeds << range.fromSpeed;
    return speeds;
}

QList<qint32> EncoderSpeedTableModel::toSpeeds() const
{
    QList<qint32> speeds;
    for (const EncoderSpeedArgs &range : m_rows)
        speeds << range.toSpeed;
    return speeds;
}

QList<int> EncoderSpeedTableModel::selectAreas() const
{
    QList<int> areas;
    for (const EncoderSpeedArgs &range : m_rows)
        areas << range.selectArea;
    return areas;
}

void EncoderSpeedTableModel::announce(int row, int column, const QVector<int> &roles)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, roles);
}

// Rows are added and removed at the end. New ones all span m_minSpeed to m_maxSpeed, so they
// overlap until setSpeedArgs replaces them or setToSpeed chains them.
void EncoderSpeedTableModel::setDivisorCount(int count)
{
    if (count == m_divisorCount)
        return;
    beginResetModel();
    m_divisorCount = count;
    while (m_rows.size() < count)
        m_rows.append(EncoderSpeedArgs(m_minSpeed, m_maxSpeed, 0));
    while (m_rows.size() > qMax(0, count))
        m_rows.removeLast();
    endResetModel();
    emit divisorCountChanged(m_divisorCount);
}

// Takes the rows as they are, without making them contiguous, so the caller has to supply ranges
// that already fit together.
void EncoderSpeedTableModel::setSpeedArgs(const QVector<EncoderSpeedArgs> &args)
{
    if (args == m_rows)
        return;
    beginResetModel();
    m_rows = args;
    endResetModel();
}

void EncoderSpeedTableModel::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    m_minSpeed = speed;
    emit minSpeedChanged(m_minSpeed);
}

void EncoderSpeedTableModel::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(m_maxSpeed);
}

void EncoderSpeedTableModel::setContent(const QString &content)
{
    beginResetModel();
    {
        // The rows are announced once, by the reset.
        const QSignalBlocker blocker(this);
        m_rows.clear();
        for (const QString &line : content.split(m_rowSeparator)) {
            // Each piece of the text yields a row, even without a known key, starting from these
            // fixed values and not from m_minSpeed and m_maxSpeed.
            m_rows.append(EncoderSpeedArgs(-2000, 2000, 0));
            const int row = m_rows.size() - 1;
            for (const QString &field : line.split(m_fieldSeparator)) {
                const int equals = field.indexOf(QLatin1Char('='));
                if (equals < 0)
                    continue;
                const QString key = field.left(equals).trimmed();
                const QString value = field.mid(equals + 1).trimmed();
                // A ToSpeed derives the from of each later row anew, whatever FromSpeed said:
                // after a row ending at 10, a row with FromSpeed=15 and then ToSpeed=20 becomes 11
                // to 20.
                if (key == QLatin1String("FromSpeed"))
                    setFromSpeed(row, value.toInt());
                else if (key == QLatin1String("ToSpeed"))
                    setToSpeed(row, value.toInt());
                else if (key == QLatin1String("SelectArea"))
                    setSelectArea(row, value.toInt());
            }
        }
    }
    endResetModel();
}

void EncoderSpeedTableModel::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(m_areaCount);
}

// A from above the row's own to pulls the to up with it, which moves the following rows. Setting
// 30 on a first row of 0 to 10 makes it 30 to 30, and the second row then starts at 31.
void EncoderSpeedTableModel::setFromSpeed(int row, qint32 speed)
{
    if (!isRow(row))
        return;
    m_rows[row].fromSpeed = speed;
    if (m_rows.at(row).toSpeed < speed)
        setToSpeed(row, speed);
    announce(row, FromSpeedColumn);
}

// Writes one to and chains the whole table again. With rows 0 to 10, 11 to 20 and 21 to 30,
// setting the first to to 25 gives 0 to 25, 26 to 26 and 27 to 30: an overtaken row shrinks to one
// speed, while a row with room left keeps its to.
void EncoderSpeedTableModel::setToSpeed(int row, qint32 speed)
{
    if (!isRow(row))
        return;
    m_rows[row].toSpeed = speed;
    // True if this call does the blocking itself. A nested call, or one made while setContent has
    // signals blocked, must leave them blocked on the way out, or the outer call would start
    // announcing halfway.
    const bool blocked = !signalsBlocked();
    if (blocked)
        blockSignals(true);
    // Starts at row 1 even in a nested call; rows already in line come out unchanged, and each
    // nested call lifts one more row, so the recursion ends.
    for (int i = 1; i < m_rows.size(); ++i) {
        const qint32 start = m_rows.at(i - 1).toSpeed + 1;
        setFromSpeed(i, start);
        if (m_rows.at(i).toSpeed < start)
            setToSpeed(i, start);
    }
    if (blocked)
        blockSignals(false);
    announce(row, ToSpeedColumn);
}

void EncoderSpeedTableModel::setSelectArea(int row, int area)
{
    if (!isRow(row))
        return;
    m_rows[row].selectArea = area;
    announce(row, AreaColumn);
}

void EncoderSpeedTableModel::setDisabledColor(const QColor &color)
{
    if (color == m_disabledColor)
        return;
    m_disabledColor = color;
    emit disabledColorChanged(m_disabledColor);
}

void EncoderSpeedTableModel::setWarningColor(const QColor &color)
{
    if (color == m_warningColor)
        return;
    m_warningColor = color;
    emit warningColorChanged(m_warningColor);
}

void EncoderSpeedTableModel::setAreaComments(const QStringList &comments)
{
    if (comments == m_areaComments)
        return;
    m_areaComments = comments;
    emit areaCommentsChanged(m_areaComments);
}

// The flag changes both the background and the editability of cells, so a reset makes views read
// them again. It runs even when the value is unchanged.
void EncoderSpeedTableModel::setMinSpeedLowEnabled(bool enabled)
{
    beginResetModel();
    m_minSpeedLowEnabled = enabled;
    endResetModel();
}

// Affects a single cell, the to of the last row; which cell that is shifts with the row count.
void EncoderSpeedTableModel::setMaxSpeedHighEnabled(bool enabled)
{
    beginResetModel();
    m_maxSpeedHighEnabled = enabled;
    endResetModel();
}
