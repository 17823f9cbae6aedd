/*
 * Draws three columns of the I/O table as pictures and leaves the others to the standard delegate.
 * paint reads the display value from the model, checks its type and passes it to the painter of
 * that column. The wire pictures come from a map filled once in the constructor, and the chart's
 * scale from the history length that the table sets.
 */
#include "monitor/diagnostic/iotabledelegate.h"

#include "monitor/diagnostic/iotablemodel.h"
#include "monitor/diagnostic/iotablerow.h"

#include <QLine>
#include <QPainter>
#include <QVarLengthArray>

IOTableDelegate::IOTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    IOTableRow::registerMetaTypes();
    const QString prefix = QStringLiteral(":/WireConnectionDialog/");
    const std::pair<const char *, const char *> wires[] = {{"OSSD1", "red"}, {"OSSD2", "yellow"},
        {"OSSD3", "redBlack"}, {"OSSD4", "yellowBlack"}, {"RES_REQ1", "orange"}, {"RES_REQ2", "orangeBlack"},
        {"IN_A", "purple"}, {"IN_B", "gray"}, {"IN_C", "white"}, {"IN_D", "pink"}, {"IN_E", "green"},
        {"IN_A(Inv)", "purpleBlack"}, {"IN_B(Inv)", "grayBlack"}, {"IN_C(Inv)", "whiteBlack"},
        {"IN_D(Inv)", "pinkBlack"}, {"IN_E(Inv)", "greenBlack"}, {"RESET1", "yellowGreen"}, {"RESET2", "yellowBlue"}};
    // The keys must equal the terminal names that the model returns for the colour column, as
    // paint looks them up by that text.
    for (const auto &wire : wires)
        m_wirePictures.insert(QLatin1String(wire.first), prefix + QLatin1String(wire.second));
}

void IOTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    switch (index.column()) {
    case IOTableModel::ColorColumn:
        // A value of another type leaves the cell empty. The base class is not called for the
        // picture columns, so they show no selection background either.
        if (value.userType() == QMetaType::QString)
            paintWireColor(painter, option.rect, value.toString());
        return;
    case IOTableModel::StateColumn:
        if (value.userType() == QMetaType::Bool)
            paintState(painter, option.rect, value.toBool());
        return;
    case IOTableModel::GraphColumn:
        if (value.userType() == qMetaTypeId<QQueue<bool>>())
            paintStatusGraph(painter, option.rect, value.value<QQueue<bool>>());
        return;
    default:
        QStyledItemDelegate::paint(painter, option, index);
    }
}

void IOTableDelegate::paintWireColor(QPainter *painter, const QRect &rect, const QString &terminal) const
{
    const QString path = m_wirePictures.value(terminal);
    if (path.isEmpty())
        return;
    const QPixmap picture(path);
    painter->save();
    // Centred across the cell but aligned to its top. For a cell from 0 to 59 and a picture 20
    // wide, the centre is 29 and drawing starts at 19.
    const int centre = (rect.left() + rect.right()) / 2;
    painter->drawPixmap(centre - picture.width() / 2, rect.top(), picture);
    painter->restore();
}

void IOTableDelegate::paintState(QPainter *painter, const QRect &rect, bool state) const
{
    const QPixmap &picture = state ? m_lamps.on() : m_lamps.off();
    painter->save();
    const int centre = (rect.left() + rect.right()) / 2;
    painter->drawPixmap(centre - picture.width() / 2, rect.top() - 2, picture);
    painter->restore();
}

void IOTableDelegate::paintStatusGraph(QPainter *painter, const QRect &rect, const QQueue<bool> &history) const
{
    // The length is 0 until setHistoryLength is called; this also guards the division below.
    if (m_historyLength <= 0)
        return;
    // Only the newest samples fit across the cell.
    const int n = qMin(history.size(), m_historyLength);
    const int first = history.size() - n;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QColor(Qt::darkBlue));
    const double step = double(rect.width()) / m_historyLength;
    // A short history is aligned to the right: 30 samples of 100 start at position 70, which is x
    // = 140 in a cell 200 wide, and the newest stays at the right end.
    int position = m_historyLength - n;
    QVarLengthArray<QLine, 128> segments;
    QPoint previous;
    for (int i = first; i < history.size(); ++i) {
        const int value = history.at(i) ? 1 : 0;
        // On lies 10 pixels below the top and off 0.6 of the cell height further down: 10 and 28
        // for a height of 30.
        const QPoint point(rect.left() + qRound(position * step),
            rect.top() + 10 + qRound(0.6 * rect.height() * (1 - value)));
        // The first sample has no predecessor, so its segment starts and ends at the same point.
        segments.append(QLine(i == first ? point : previous, point));
        previous = point;
        ++position;
    }
    painter->drawLines(segments.constData(), segments.size());
    painter->restore();
}
