#pragma once

#include "monitor/diagnostic/tablelamps.h"

#include <QHash>
#include <QQueue>
#include <QStyledItemDelegate>

// Paints the I/O table's picture columns: the wire colour of the terminal, the on/off lamp of
// its state and a strip chart of its last states.
class IOTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit IOTableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int historyLength() const { return m_historyLength; }
    void setHistoryLength(int length) { m_historyLength = length; }
    // The resource of a terminal's wire colour; empty for an unknown terminal.
    QString wirePicture(const QString &terminal) const { return m_wirePictures.value(terminal); }

private:
    void paintWireColor(QPainter *painter, const QRect &rect, const QString &terminal) const;
    void paintState(QPainter *painter, const QRect &rect, bool state) const;
    void paintStatusGraph(QPainter *painter, const QRect &rect, const QQueue<bool> &history) const;

    QHash<QString, QString> m_wirePictures;
    TableLamps m_lamps;
    int m_historyLength = 0;
    QColor m_graphColor = Qt::darkBlue;
};
