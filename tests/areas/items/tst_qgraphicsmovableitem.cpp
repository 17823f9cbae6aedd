/*
 * Drives a movable marker on a real view with mouse, keyboard and direct setPos calls, and checks
 * its position, signals and colours. A proposed position goes from the marker to its delegate, if
 * one is set, and the delegate's answer becomes the new position. SnappingDelegate records these
 * requests, while signal spies watch what the marker reports under its id. Blocking the marker's
 * signals also switches the delegate off, which is how code can place a marker exactly.
 */
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "areas/items/qgraphicsmovableitem.h"
#include "areas/items/qgraphicsmovableitemdelegate.h"
#include "canvastestsupport.h"

namespace {

// One recorded request. The fields are filled by position in SnappingDelegate, so their order has
// to match the list there.
struct DelegateCall
{
    int id;
    QPointF proposed;
    bool dragging;
    bool shift;
    bool control;
    bool alt;
};

// An owner that snaps markers to a 10 mm grid and writes down what it was asked.
class SnappingDelegate : public QGraphicsMovableItemDelegate
{
public:
    QPointF itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift, bool control,
                                 bool alt) override
    {
        calls.append({id, newPosition, dragging, shift, control, alt});
        // Rounds each axis to the nearest ten: a proposal of (33, -46) becomes (30, -50).
        return QPointF(10.0 * qRound(newPosition.x() / 10.0), 10.0 * qRound(newPosition.y() / 10.0));
    }
    QList<DelegateCall> calls;
};

// A view with one marker, set up so that pixels and scene units differ. The scene owns the marker;
// the pointer here is only for access.
struct MarkerCanvas
{
    MarkerCanvas()
        : canvas(2000.0, QSize(400, 300))
    {
        // Three pixels per millimetre let a drag end between whole millimetres, which the drag
        // test depends on.
        canvas.view->setZoom(3.0);
        canvas.view->centerOn(0.0, 0.0);
        // Keeps the view from using a left drag for scrolling or a rubber band.
        canvas.view->setDragMode(QGraphicsView::NoDrag);
        marker = new QGraphicsMovableItem(QRectF(-5.0, -5.0, 10.0, 10.0));
        // Keeps the marker 10 pixels wide at this zoom, so its outline lies 5 pixels from the
        // centre.
        marker->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // Differs from the default id 0, so a signal that carries 7 has really taken it from the
        // marker.
        marker->setId(7);
        canvas.scene->addItem(marker);
        // The constructor places a marker at the top left corner of its rectangle, here (-5, -5),
        // so the position is set explicitly. No delegate is set yet, and the fractions-free value
        // stays as given.
        marker->setPos(20.0, 10.0);
    }

    // Worked out on each call, so it follows the marker after a move.
    QPoint pixel() const { return canvas.view->mapFromScene(marker->pos()); }

    CanvasFixture canvas;
    QGraphicsMovableItem *marker = nullptr;
};

QPointF rounded(const QPointF &p)
{
    return QPointF(qRound(p.x()), qRound(p.y()));
}

} // namespace

class TestQGraphicsMovableItem : public QObject
{
    Q_OBJECT

private slots:
    void constructedAsAMarker();
    void dragMovesThroughTheDelegate_data();
    void dragMovesThroughTheDelegate();
    void delegateLearnsDraggingAndModifiers();
    void rightClickSelectsWithoutPlacing();
    void keysOnTheFocusedMarker_data();
    void keysOnTheFocusedMarker();
    void movesFromCodeWithSignalsBlockedBypassTheDelegate();
    void coloursFollowTheSelection();
};

void TestQGraphicsMovableItem::constructedAsAMarker()
{
    QGraphicsMovableItem marker(QRectF(-4.0, -3.0, 8.0, 6.0));
    // The corner of the rectangle serves as position as well, while the rectangle itself keeps its
    // coordinates.
    QCOMPARE(marker.pos(), QPointF(-4.0, -3.0));
    QCOMPARE(marker.rect(), QRectF(-4.0, -3.0, 8.0, 6.0));
    QCOMPARE(marker.boundingRect(), marker.rect());
    QVERIFY(marker.flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(marker.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(marker.flags().testFlag(QGraphicsItem::ItemIsFocusable));
    QVERIFY(marker.flags().testFlag(QGraphicsItem::ItemSendsScenePositionChanges));
    QCOMPARE(marker.cursor().shape(), Qt::SizeAllCursor);
    QCOMPARE(marker.acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(marker.id(), 0);
    QCOMPARE(marker.selectedColor(), QColor(Qt::green));
    QVERIFY(!marker.normalColor().isValid());

    // Goes through the property system on purpose. For an undeclared name setProperty would only
    // add a dynamic property, and the getters below would still return the old values.
    marker.setProperty("rect", QRectF(-5.0, -5.0, 10.0, 10.0));
    marker.setProperty("normalColor", QColor(Qt::yellow));
    QCOMPARE(marker.boundingRect(), QRectF(-5.0, -5.0, 10.0, 10.0));
    QCOMPARE(marker.normalColor(), QColor(Qt::yellow));
}

void TestQGraphicsMovableItem::dragMovesThroughTheDelegate_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::newRow("no delegate: free") << "none";
    QTest::newRow("base delegate: whole units") << "base";
    QTest::newRow("owner's delegate decides") << "snapping";
}

void TestQGraphicsMovableItem::dragMovesThroughTheDelegate()
{
    QFETCH(QString, delegate);
    MarkerCanvas canvas;
    QGraphicsMovableItemDelegate base;
    SnappingDelegate snapping;
    if (delegate == QLatin1String("base"))
        canvas.marker->setDelegate(&base);
    else if (delegate == QLatin1String("snapping"))
        canvas.marker->setDelegate(&snapping);
    QSignalSpy placed(canvas.marker, &QGraphicsMovableItem::placed);

    const QPointF start = canvas.marker->pos();
    const QPoint from = canvas.pixel();
    const QPoint to = from + QPoint(13, -8);
    // At three pixels per millimetre the drag covers fractions of a millimetre.
    const QPointF free = start + canvas.canvas.sceneAt(to) - canvas.canvas.sceneAt(from);
    // On whole numbers the cases without a delegate and with the base delegate would give the same
    // result and could not be told apart.
    QVERIFY(free != rounded(free));
    CanvasInput::drag(canvas.canvas.viewport(), from, to);

    if (delegate == QLatin1String("none"))
        QCOMPARE(canvas.marker->pos(), free);
    else if (delegate == QLatin1String("base"))
        QCOMPARE(canvas.marker->pos(), rounded(free));
    else
        QCOMPARE(canvas.marker->pos(), QPointF(10.0 * qRound(free.x() / 10.0), 10.0 * qRound(free.y() / 10.0)));
    // One drag reports one placement, however many moves it was made of.
    QCOMPARE(placed.count(), 1);
    QCOMPARE(placed.at(0).at(0).toInt(), 7);
}

void TestQGraphicsMovableItem::delegateLearnsDraggingAndModifiers()
{
    MarkerCanvas canvas;
    SnappingDelegate snapping;
    canvas.marker->setDelegate(&snapping);
    QSignalSpy selected(canvas.marker, &QGraphicsMovableItem::selected);

    const QPoint from = canvas.pixel();
    QWidget *viewport = canvas.canvas.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, from);
    // The press alone already selects, before the mouse has moved.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    for (const QPoint &step : {QPoint(20, 0), QPoint(40, 10)}) {
        // Built by hand because QTest::mouseMove takes neither held buttons nor modifiers. In a
        // move event the button itself is NoButton; the held left button goes in the next
        // argument.
        QMouseEvent move(QEvent::MouseMove, from + step, viewport->mapToGlobal(from + step), Qt::NoButton,
                         Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
        QApplication::sendEvent(viewport, &move);
    }
    // Control is held only for the release. Two recorded calls, neither with control, show that
    // the release does not ask the delegate.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier, from + QPoint(40, 10));

    QCOMPARE(snapping.calls.size(), 2);
    // Every move after the press is a drag, the first one included, with the keys of that move.
    QCOMPARE(snapping.calls.at(0).dragging, true);
    QCOMPARE(snapping.calls.at(0).shift, true);
    QCOMPARE(snapping.calls.at(0).alt, true);
    QCOMPARE(snapping.calls.at(1).dragging, true);
    QCOMPARE(snapping.calls.at(1).shift, true);
    QCOMPARE(snapping.calls.at(1).alt, true);
    QCOMPARE(snapping.calls.at(1).control, false);
    for (const DelegateCall &call : qAsConst(snapping.calls)) {
        QCOMPARE(call.id, 7);
        // The marker rounds to whole units before it asks, so a delegate receives no fractions.
        QCOMPARE(call.proposed, rounded(call.proposed));
    }
}

void TestQGraphicsMovableItem::rightClickSelectsWithoutPlacing()
{
    MarkerCanvas canvas;
    QSignalSpy selected(canvas.marker, &QGraphicsMovableItem::selected);
    QSignalSpy placed(canvas.marker, &QGraphicsMovableItem::placed);
    QSignalSpy added(canvas.marker, &QGraphicsMovableItem::added);

    // The right button selects but does not place; the left click below does both, which brings
    // the counts to 2 and 1.
    CanvasInput::click(canvas.canvas.viewport(), canvas.pixel(), Qt::RightButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(placed.count(), 0);

    CanvasInput::click(canvas.canvas.viewport(), canvas.pixel(), Qt::LeftButton);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(placed.count(), 1);
    QVERIFY(canvas.marker->isSelected());
    QCOMPARE(added.count(), 0);
}

void TestQGraphicsMovableItem::keysOnTheFocusedMarker_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deletes");

    QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    // Minus deletes like the two usual keys, while plus has no such counterpart.
    QTest::newRow("minus") << int(Qt::Key_Minus) << true;
    QTest::newRow("plus") << int(Qt::Key_Plus) << false;
    QTest::newRow("D") << int(Qt::Key_D) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestQGraphicsMovableItem::keysOnTheFocusedMarker()
{
    QFETCH(int, key);
    QFETCH(bool, deletes);
    MarkerCanvas canvas;
    canvas.canvas.view->activateWindow();
    canvas.canvas.view->setFocus();
    // Activating a window can take a while, so the focus is waited for; without it the marker
    // could not get the keyboard either.
    QTRY_VERIFY(canvas.canvas.view->hasFocus());
    // A click gives the marker the keyboard focus.
    CanvasInput::click(canvas.canvas.viewport(), canvas.pixel());
    QTRY_VERIFY(canvas.marker->hasFocus());
    QSignalSpy deleted(canvas.marker, &QGraphicsMovableItem::deleted);

    // Sent to the view, which passes keys on to the scene and so to the focused marker.
    QTest::keyClick(canvas.canvas.view.get(), Qt::Key(key));

    QCOMPARE(deleted.count(), deletes ? 1 : 0);
    if (deletes)
        QCOMPARE(deleted.at(0).at(0).toInt(), 7);
}

void TestQGraphicsMovableItem::movesFromCodeWithSignalsBlockedBypassTheDelegate()
{
    MarkerCanvas canvas;
    SnappingDelegate snapping;
    canvas.marker->setDelegate(&snapping);
    QSignalSpy selected(canvas.marker, &QGraphicsMovableItem::selected);
    QSignalSpy placed(canvas.marker, &QGraphicsMovableItem::placed);

    canvas.marker->blockSignals(true);
    canvas.marker->setPos(12.3, -45.6);
    canvas.marker->blockSignals(false);
    // The fractions survive: with signals blocked there is neither the rounding nor a request to
    // the delegate.
    QCOMPARE(canvas.marker->pos(), QPointF(12.3, -45.6));
    QVERIFY(snapping.calls.isEmpty());
    QCOMPARE(selected.count() + placed.count(), 0);

    // Unblocked, a move from code is corrected like a drag.
    canvas.marker->setPos(33.3, -45.6);
    // 33.3 is proposed as 33 and snapped to 30; -45.6 is proposed as -46 and snapped to -50.
    QCOMPARE(canvas.marker->pos(), QPointF(30.0, -50.0));
    QCOMPARE(snapping.calls.size(), 1);
    QCOMPARE(snapping.calls.at(0).proposed, QPointF(33.0, -46.0));
    // No mouse button is involved, so the delegate can tell this move from a drag.
    QCOMPARE(snapping.calls.at(0).dragging, false);
}

void TestQGraphicsMovableItem::coloursFollowTheSelection()
{
    MarkerCanvas canvas;
    canvas.marker->setNormalColor(QColor(200, 0, 0));
    canvas.marker->setSelectedColor(QColor(0, 0, 200));
    const QPoint centre = canvas.pixel();

    // Reads the colours from a rendered image, which checks what is painted and not just the
    // stored values.
    QImage image = CanvasImage::render(canvas.canvas.view.get());
    QCOMPARE(image.pixelColor(centre), QColor(200, 0, 0));
    // Selecting from code has to switch the fill just as a click would, with no colour set again.
    canvas.marker->setSelected(true);
    image = CanvasImage::render(canvas.canvas.view.get());
    QCOMPARE(image.pixelColor(centre), QColor(0, 0, 200));
    // The black outline runs round the marker, 5 px from its centre.
    QCOMPARE(image.pixelColor(centre + QPoint(5, 0)), QColor(Qt::black));
}

QTEST_MAIN(TestQGraphicsMovableItem)
#include "tst_qgraphicsmovableitem.moc"
