#pragma once
// Counts the paints widgets receive, and awaits a window's repaint through a marker: a widget of
// the same window asked to repaint is painted in the same pass as every widget of that window
// that waits for its paint. So a widget that was not painted with the marker was not waiting to
// be painted — a proof that does not depend on how long anything takes.
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QWidget>

#include "testwaits.h"

class PaintCounter : public QObject
{
public:
    void watch(QWidget *widget) { widget->installEventFilter(this); }
    int of(const QObject *widget) const { return m_counts.value(widget); }

    // Asks the marker to repaint and waits for its paint.
    bool windowRepainted(QWidget *marker)
    {
        watch(marker);
        const int before = of(marker);
        marker->update();
        return QTest::qWaitFor([&]() { return of(marker) > before; }, TestWaits::eventMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<const QObject *, int> m_counts;
};
