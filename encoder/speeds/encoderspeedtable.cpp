/*
 * Shows speed ranges with an area for each row and keeps three parts in step: the model with the
 * values, the delegate with the limits of the editors, and the signals that tell the outside. The
 * setters write to the model or the delegate, and those that change values then emit
 * encoderSpeedChanged or encoderAreaChanged. The table listens to its own encoderSpeedChanged to
 * refresh the lowest end each row accepts, so that signal has to follow a change of speeds.
 * setRowCount spreads the ranges over a new number of rows, and pasteClipboardText fills existing
 * rows from text.
 */
#include "encoder/speeds/encoderspeedtable.h"

#include "encoder/speeds/encoderspeedtabledelegate.h"
#include "encoder/speeds/encoderspeedtablemodel.h"

#include <QHeaderView>
#include <QRegularExpression>

EncoderSpeedTable::EncoderSpeedTable(QWidget *parent)
    : QTableView(parent)
    , m_model(new EncoderSpeedTableModel(this))
    , m_delegate(new EncoderSpeedTableDelegate(this))
{
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // CurrentChanged opens the editor as soon as a cell becomes the current one, without a second
    // click.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    setItemDelegate(m_delegate);
    setModel(m_model);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // A single range: its from may go up to its own to.
                if (topLeft == bottomRight && topLeft.column() == EncoderSpeedTableModel::ToSpeedColumn
                    && m_model->rowCount() == 1)
                    m_delegate->setFromSpeedMax(0, m_model->toSpeed(0));
                emit encoderSpeedChanged();
            });
    // Rows that come or go change the lists of speeds and of areas alike, so both signals are
    // sent.
    const auto rebuilt = [this] {
        emit encoderSpeedChanged();
        emit encoderAreaChanged();
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, rebuilt);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rebuilt);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, rebuilt);
    // A row's end may not be set below its own start. This hangs on the signal, so it does not run
    // while the table's signals are blocked; an emit after unblocking catches up.
    connect(this, &EncoderSpeedTable::encoderSpeedChanged, this, [this] {
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_delegate->setToSpeedMin(row, m_model->fromSpeed(row));
    });
    // The signal carries the chosen area index alone; the row is taken from the view's current
    // cell.
    connect(m_delegate, &EncoderSpeedTableDelegate::areaComboChanged, this, [this](int index) {
        m_model->setSelectArea(currentIndex().row(), index);
        emit encoderAreaChanged();
    });
}

EncoderSpeedTable::~EncoderSpeedTable() = default;

EncoderSpeedTableModel *EncoderSpeedTable::speedModel() const
{
    return m_model;
}

EncoderSpeedTableDelegate *EncoderSpeedTable::speedDelegate() const
{
    return m_delegate;
}

int EncoderSpeedTable::rowCount() const
{
    return m_model->rowCount();
}

QList<qint32> EncoderSpeedTable::fromSpeeds() const
{
    return m_model->fromSpeeds();
}

QList<qint32> EncoderSpeedTable::toSpeeds() const
{
    return m_model->toSpeeds();
}

QList<int> EncoderSpeedTable::selectAreas() const
{
    return m_model->selectAreas();
}

qint32 EncoderSpeedTable::fromSpeed(int row) const
{
    return m_model->fromSpeed(row);
}

qint32 EncoderSpeedTable::toSpeed(int row) const
{
    return m_model->toSpeed(row);
}

int EncoderSpeedTable::minSpeed() const
{
    return m_model->minSpeed();
}

int EncoderSpeedTable::maxSpeed() const
{
    return m_model->maxSpeed();
}

void EncoderSpeedTable::setAreaComments(const QStringList &comments)
{
    m_model->setAreaComments(comments);
    m_delegate->setAreaComments(comments);
}

void EncoderSpeedTable::setRowCount(int count)
{
    // Asking for the same count again leaves the ranges as they are.
    if (count == m_rowCount)
        return;
    m_model->setDivisorCount(count);
    m_delegate->setRowCount(count);
    // True if this call does the blocking itself, so signals a caller has already blocked stay
    // blocked at the end. Without the block, listeners would see half-moved ranges with each write
    // below.
    const bool blocked = !signalsBlocked();
    if (blocked)
        blockSignals(true);
    const int rows = m_model->rowCount();
    const qint32 top = m_model->maxSpeed();
    int oldRows = m_rowCount;
    if (oldRows == 1 && rows > 1) {
        // One range split in two: the second takes the part above 10 cm/s, or the top speed.
        // The first keeps at least its own from: a range that starts above the split point
        // keeps that value alone, and a single value passes the one above it on.
        const qint32 start = m_model->fromSpeed(0);
        const qint32 end = m_model->toSpeed(0);
        // With a top of 200, 0..100 splits into 0..10 and 11..100, and 0..8 into 0..7 and 8..8.
        const qint32 split = qMax(start, end > 10 ? 10 : end - 1);
        // A range that reaches the top passes it by one for the moment, and the loop below brings
        // it back: with a top of 100, 0..100 ends as 0..99 and 100..100.
        if (end == top || split >= end) {
            m_model->setToSpeed(0, end);
            m_model->setFromSpeed(1, end + 1);
            m_model->setToSpeed(1, end + 1);
        } else {
            m_model->setToSpeed(0, split);
            m_model->setFromSpeed(1, split + 1);
            m_model->setToSpeed(1, end);
        }
        // The second row has its values now, so the loop trims it like an old row instead of
        // splitting the first one again.
        oldRows = 2;
    }
    for (int i = 0; i < rows; ++i) {
        // Room of 1 cm/s for each row below.
        const qint32 limit = top - (rows - 1 - i);
        if (i < oldRows) {
            if (m_model->toSpeed(i) >= limit)
                m_model->setToSpeed(i, limit);
            // A first from above its lowered to goes down with it.
            if (m_model->fromSpeed(i) > m_model->toSpeed(i))
                m_model->setFromSpeed(i, m_model->toSpeed(i));
        } else if (i > 0) {
            const qint32 previousTo = m_model->toSpeed(i - 1);
            const qint32 previousFrom = m_model->fromSpeed(i - 1);
            qint32 end = qMin(limit, previousTo);
            // A previous row of one value has no rest to give, so the new row gets the value after
            // it: 11..11 is followed by 12..12.
            if (end == previousFrom)
                end += 1;
            // The previous row keeps its first value and the new row takes over the rest of its
            // range. The new row starts right after that value before its end is set: ended first,
            // it would start after the previous row's old end, and the cascade would push its end
            // one past the range it takes over.
            m_model->setToSpeed(i - 1, previousFrom);
            m_model->setFromSpeed(i, previousFrom + 1);
            m_model->setToSpeed(i, end);
        }
        m_delegate->setFromSpeedMax(i, limit);
        m_delegate->setToSpeedMax(i, limit);
    }
    m_rowCount = count;
    // An end that cannot be edited is put back on its limit last, because the splitting and
    // trimming above may have moved it.
    if (!m_minSpeedLowEnabled)
        m_model->setFromSpeed(0, m_model->minSpeed());
    if (!m_maxSpeedHighEnabled)
        m_model->setToSpeed(rows - 1, m_model->maxSpeed());
    if (blocked)
        blockSignals(false);
    // Sent after unblocking, so listeners get the finished ranges and the lowest ends in the
    // delegate are refreshed.
    emit encoderSpeedChanged();
    emit encoderAreaChanged();
}

// Reaches the editors' limits in the delegate; the limits that minSpeed and maxSpeed return come
// from the model and are set with setMinSpeed and setMaxSpeed.
void EncoderSpeedTable::setSpeedRange(int minimum, int maximum)
{
    m_delegate->setSpeedRange(minimum, maximum);
    emit encoderSpeedChanged();
}

// The limit is held twice, by the model for the values and by the delegate for the editors, so
// both must be told.
void EncoderSpeedTable::setMinSpeed(int speed)
{
    m_model->setMinSpeed(speed);
    m_delegate->setMinSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setMaxSpeed(int speed)
{
    m_model->setMaxSpeed(speed);
    m_delegate->setMaxSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setContent(const QString &content)
{
    m_model->setContent(content);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setAreaCount(int count)
{
    m_model->setAreaCount(count);
    m_delegate->setAreaCount(count);
    emit encoderAreaChanged();
}

// Surplus speeds are ignored and rows beyond the list keep theirs. The signal follows every row,
// and once more at the end, so an empty list is announced too.
void EncoderSpeedTable::setFromSpeeds(const QList<qint32> &speeds)
{
    for (int row = 0; row < qMin(speeds.size(), m_model->rowCount()); ++row) {
        m_model->setFromSpeed(row, speeds.at(row));
        emit encoderSpeedChanged();
    }
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setFromSpeed(int row, qint32 speed)
{
    m_model->setFromSpeed(row, speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setFromSpeedTopLeft(qint32 speed)
{
    setFromSpeed(0, speed);
}

void EncoderSpeedTable::setToSpeeds(const QList<qint32> &speeds)
{
    for (int row = 0; row < qMin(speeds.size(), m_model->rowCount()); ++row) {
        m_model->setToSpeed(row, speeds.at(row));
        emit encoderSpeedChanged();
    }
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setToSpeed(int row, qint32 speed)
{
    m_model->setToSpeed(row, speed);
    emit encoderSpeedChanged();
}

// Goes to whichever row is last at the time of the call, so it has to be repeated after the row
// count changes.
void EncoderSpeedTable::setToSpeedBottomRight(qint32 speed)
{
    setToSpeed(m_model->rowCount() - 1, speed);
}

void EncoderSpeedTable::setSelectAreas(const QList<int> &areas)
{
    {
        // Holds back the table's signals so that the list is announced once. The block has to end
        // before the emit below, which would otherwise be swallowed.
        const QSignalBlocker blocker(this);
        for (int row = 0; row < qMin(areas.size(), m_model->rowCount()); ++row)
            m_model->setSelectArea(row, areas.at(row));
    }
    emit encoderAreaChanged();
}

void EncoderSpeedTable::setSelectArea(int row, int area)
{
    m_model->setSelectArea(row, area);
    emit encoderAreaChanged();
}

void EncoderSpeedTable::setFromSpeedMin(int row, int minimum)
{
    m_delegate->setFromSpeedMin(row, minimum);
}

void EncoderSpeedTable::setFromSpeedMax(int row, int maximum)
{
    m_delegate->setFromSpeedMax(row, maximum);
}

void EncoderSpeedTable::setFromSpeedMinTopLeft(int minimum)
{
    m_delegate->setFromSpeedMin(0, minimum);
}

void EncoderSpeedTable::setFromSpeedMaxTopLeft(int maximum)
{
    m_delegate->setFromSpeedMax(0, maximum);
}

void EncoderSpeedTable::setToSpeedMin(int row, int minimum)
{
    m_delegate->setToSpeedMin(row, minimum);
}

void EncoderSpeedTable::setToSpeedMax(int row, int maximum)
{
    m_delegate->setToSpeedMax(row, maximum);
}

void EncoderSpeedTable::setToSpeedMinBottomRight(int minimum)
{
    m_delegate->setToSpeedMin(m_model->rowCount() - 1, minimum);
}

void EncoderSpeedTable::setToSpeedMaxBottomRight(int maximum)
{
    m_delegate->setToSpeedMax(m_model->rowCount() - 1, maximum);
}

void EncoderSpeedTable::setMinSpeedLowEnabled(bool enabled)
{
    // Kept here as well as in the model, because setRowCount and pasteClipboardText read it to
    // decide whether the first start is put back on the minimum.
    m_minSpeedLowEnabled = enabled;
    m_model->setMinSpeedLowEnabled(enabled);
}

void EncoderSpeedTable::setMaxSpeedHighEnabled(bool enabled)
{
    // The counterpart for the last row's end and the maximum.
    m_maxSpeedHighEnabled = enabled;
    m_model->setMaxSpeedHighEnabled(enabled);
}

int EncoderSpeedTable::getToSpeedMax(int row)
{
    return m_delegate->toSpeedMax(row);
}

int EncoderSpeedTable::getToSpeedMin(int row)
{
    return m_delegate->toSpeedMin(row);
}

int EncoderSpeedTable::getFromSpeedMax(int row)
{
    return m_delegate->fromSpeedMax(row);
}

int EncoderSpeedTable::getFromSpeedMin(int row)
{
    return m_delegate->fromSpeedMin(row);
}

// One line per row with start, end and area, separated by tabs. Areas are written counting from 1,
// so 0..10 with area index 0 gives 0, 10 and 1; pasteClipboardText takes the 1 off again.
QString EncoderSpeedTable::clipboardText() const
{
    QStringList lines;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        lines << QStringLiteral("%1\t%2\t%3")
                     .arg(m_model->fromSpeed(row))
                     .arg(m_model->toSpeed(row))
                     .arg(m_model->selectArea(row) + 1);
    }
    return lines.join(QLatin1Char('\n'));
}

// Fills the rows from the top. Too many lines are refused before anything changes, and rows beyond
// the text keep their values unless a fixed end is put back. True means that the text was not too
// long, even if no line could be used.
bool EncoderSpeedTable::pasteClipboardText(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int rows = m_model->rowCount();
    if (lines.size() > rows)
        return false;
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    const int minimum = m_model->minSpeed();
    const int maximum = m_model->maxSpeed();
    qint32 previousTo = minimum;
    int row = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split(separators, Qt::SkipEmptyParts);
        // A line without exactly three fields uses up no row, so the next good line takes its
        // place; it still counts in the check of the number of lines above.
        if (fields.size() != 3)
            continue;
        // Room of 1 cm/s for every row below, pasted or kept, so no row passes the maximum.
        const qint32 upper = maximum - (rows - 1 - row);
        bool ok = false;
        const qint32 from = fields.at(0).trimmed().toInt(&ok, 10);
        if (ok)
            setFromSpeed(row, row == 0 ? qBound(qint32(minimum), from, upper) : previousTo + 1);
        const qint32 to = fields.at(1).trimmed().toInt(&ok, 10);
        if (ok) {
            // Read back after the start was written. The inner qMax keeps the bounds of qBound in
            // order if the start lies above the upper limit.
            const qint32 lower = m_model->fromSpeed(row);
            setToSpeed(row, qBound(lower, to, qMax(lower, upper)));
        }
        // Taken from the model and not from the text, so the next row also joins on correctly if
        // this end was bounded or could not be read.
        previousTo = m_model->toSpeed(row);
        const int area = fields.at(2).trimmed().toInt(&ok, 10);
        // An unknown area number leaves the row's area as it was, while its speeds are still
        // taken.
        if (ok && area >= 1 && area <= m_model->areaCount())
            setSelectArea(row, area - 1);
        ++row;
    }
    // Ends that cannot be edited stay at their limits, whatever the text said.
    if (row > 0 && !m_minSpeedLowEnabled)
        setFromSpeed(0, minimum);
    // This is the table's last row, even if the text had fewer lines.
    if (row > 0 && !m_maxSpeedHighEnabled)
        setToSpeed(rows - 1, maximum);
    return true;
}

void EncoderSpeedTable::keyPressEvent(QKeyEvent *event)
{
    QTableView::keyPressEvent(event);
}
