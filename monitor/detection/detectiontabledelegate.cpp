/*
 * Draws the cells of the detection table, choosing by column: a lamp for the state, a line graph
 * for the history, and the standard painting for the rest. Values arrive through the model's
 * display role and are checked for their type before use. The graph places values by the history
 * length, which starts at 0, so no graph appears until a length is set.
 */
#include "monitor/detection/detectiontabledelegate.h"

#include "monitor/detection/detectionstatusitem.h"

#include <QLine>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Nearest integer, halves away from zero.
int roundAway(double value)
{
    // The int cast cuts towards zero, so negatives are mirrored first: 2.5 gives 3 and -2.5 gives
    // -3.
    return value >= 0 ? int(value + 0.5) : -int(-value + 0.5);
}

} // namespace

DetectionTableDelegate::DetectionTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    DetectionStatusItem::registerMetaTypes();
}

void DetectionTableDelegate::setLineColor(QColor lineColor)
{
    if (lineColor == m_lineColor)
        return;
    m_lineColor = lineColor;
    emit lineColorChanged(m_lineColor);
}

void DetectionTableDelegate::setBasisColor(QColor color)
{
    if (color == m_basisColor)
        return;
    m_basisColor = color;
    emit basisColorChanged(m_basisColor);
}

void DetectionTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.isValid() && index.column() == DetectionTableModel::StatusColumn) {
        const QVariant value = index.data(Qt::DisplayRole);
        if (value.isValid() && value.canConvert<bool>())
            paintStatus(painter, option, value.toBool());
        // Returns even when nothing was drawn, so the base class never adds its background or text
        // to this column.
        return;
    }
    if (index.isValid() && index.column() == DetectionTableModel::GraphColumn) {
        const QVariant value = index.data(Qt::DisplayRole);
        // Asks for exactly the queue type that the model wraps, so another kind of value leaves
        // the cell empty.
        if (value.userType() == qMetaTypeId<QQueue<qint64>>())
            paintGraph(painter, option, value.value<QQueue<qint64>>());
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void DetectionTableDelegate::paintStatus(QPainter *painter, const QStyleOptionViewItem &option, bool status) const
{
    painter->save();
    // A set status shows the off lamp.
    const QPixmap &image = status ? m_lamps.off() : m_lamps.on();
    // Centres the lamp horizontally: a cell from 100 to 179 and a lamp 40 wide give 139 - 20 =
    // 119.
    const int x = (option.rect.left() + option.rect.right()) / 2 - image.width() / 2;
    const int y = option.rect.top() - 2;
    painter->drawPixmap(x, y, image);
    painter->restore();
}

void DetectionTableDelegate::paintGraph(QPainter *painter, const QStyleOptionViewItem &option, const QQueue<qint64> &history) const
{
    // Nothing to spread over: no positions across the cell.
    if (m_historyLength <= 0)
        return;
    const QRect &r = option.rect;
    const int width = r.width();
    const int height = r.height();
    // Only the newest values fit.
    const int n = std::min(history.size(), m_historyLength);
    // Index of the oldest value still drawn: with 120 values and a length of 100, the first 20 are
    // skipped.
    const int first = history.size() - n;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    qint64 minimum = 0;
    qint64 maximum = 0;
    if (n > 1) {
        const auto begin = history.cbegin() + first;
        const auto range = std::minmax_element(begin, history.cend());
        minimum = *range.first;
        maximum = *range.second;
    }
    const qint64 range = maximum - minimum;
    const double step = double(width) / m_historyLength;
    // Right-aligns a short history: 30 values over 100 positions start at position 70, which in a
    // cell 200 wide (step 2) is 140 from the left. The newest value lands on position 99.
    int position = m_historyLength - n;

    // One segment per value, on the stack for the usual lengths.
    QVarLengthArray<QLine, 128> lines;
    QPoint previous(r.left(), r.bottom());
    for (int i = first; i < history.size(); ++i) {
        const qint64 value = history.at(i);
        // Whole-number division: in a history mixing 0 and 1 the range is 1 and each value stays
        // itself. When all values are equal the range is 0, so the division is avoided and a
        // non-zero value counts as 1. The result 0 is drawn at the top of the cell, 1 at the
        // bottom.
        const qint64 t = range != 0 ? (value - minimum) / range : (value != 0 ? 1 : 0);
        const QPoint point(roundAway(r.left() + position * step), roundAway(r.top() + double(t) * height));
        lines.append(QLine(previous, point));
        previous = point;
        ++position;
    }
    // The first segment began at the cell's bottom left corner. Shrinking it to a point avoids a
    // false line from there to the first value.
    if (!lines.isEmpty())
        lines[0].setP1(lines[0].p2());

    painter->setPen(QPen(m_lineColor, 1));
    painter->drawLines(lines.constData(), lines.size());
    painter->setPen(QPen(m_basisColor, 1));
    painter->drawLine(QPoint(r.left(), r.top()), QPoint(r.left() + width, r.top()));
    painter->restore();
}
