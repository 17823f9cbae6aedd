#pragma once

#include "monitor/diagnostic/tablelamps.h"

#include <QColor>
#include <QQueue>
#include <QStyledItemDelegate>

// Paints the detection table: a red or green lamp for the state and, right-aligned, a line
// graph of the recent states over historyLength positions.
class DetectionTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DetectionTableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QColor lineColor() const { return m_lineColor; }
    QColor basisColor() const { return m_basisColor; }
    int historyLength() const { return m_historyLength; }
    void setHistoryLength(int length) { m_historyLength = length; }

public slots:
    void setLineColor(QColor lineColor);
    void setBasisColor(QColor color);

signals:
    void lineColorChanged(QColor lineColor);
    void basisColorChanged(QColor color);

private:
    void paintStatus(QPainter *painter, const QStyleOptionViewItem &option, bool status) const;
    void paintGraph(QPainter *painter, const QStyleOptionViewItem &option, const QQueue<qint64> &history) const;

    QColor m_lineColor = Qt::darkBlue;
    QColor m_basisColor = Qt::red;
    TableLamps m_lamps;
    int m_historyLength = 0;
};
