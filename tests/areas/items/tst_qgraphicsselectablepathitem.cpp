/*
 * Renders a path item through the canvas view and reads pixels back to check its fill, then checks
 * its click signal and its bounds. PathCanvas builds the view, scene and item for the pixel and
 * click tests, with a square that outgrows the viewport at each zoom used. The bounds test needs
 * no view: it sets pens and outlines on a bare item and compares it with a plain
 * QGraphicsPathItem, whose bounds come from stroking the path.
 */
#include <QGraphicsPathItem>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QtTest>

#include "areas/items/qgraphicsselectablepathitem.h"
#include "canvastestsupport.h"

namespace {

// Opaque result of painting a translucent colour over an opaque one, channel by channel. For (200,
// 40, 40) at alpha 100 on white, a is 0.392 and red becomes 200 * 0.392 + 255 * 0.608, about 233;
// green and blue come to about 171.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

// Positions along a row where a run of the colour begins.
QVector<int> runStarts(const QImage &image, int y, int left, int right, const QColor &color)
{
    QVector<int> starts;
    bool inside = false;
    for (int x = left; x < right; ++x) {
        const bool match = CanvasImage::sameColor(image.pixelColor(x, y), color, 2);
        if (match && !inside)
            starts.append(x);
        // Remembering the previous pixel makes a run count once; one already under way at left is
        // recorded as starting at left.
        inside = match;
    }
    return starts;
}

struct PathCanvas
{
    explicit PathCanvas(const QBrush &brush, double scale)
        : canvas(2000.0, QSize(420, 420))
    {
        canvas.scene->setBackgroundBrush(Qt::white);
        canvas.view->setZoom(scale);
        canvas.view->centerOn(0.0, 0.0);
        QPainterPath square;
        // Dividing by the scale keeps the square 600 pixels wide on the screen: 150 units at scale
        // 4, 2400 at 0.25. The pixels sampled around the centre then never meet its edge.
        square.addRect(QRectF(-300.0 / scale, -300.0 / scale, 600.0 / scale, 600.0 / scale));
        item = new QGraphicsSelectablePathItem;
        item->setPath(square);
        item->setPen(Qt::NoPen);
        item->setBrush(brush);
        canvas.scene->addItem(item);
    }

    CanvasFixture canvas;
    QGraphicsSelectablePathItem *item = nullptr;
};

} // namespace

class TestQGraphicsSelectablePathItem : public QObject
{
    Q_OBJECT

private slots:
    void solidBrushIsOneFill();
    void hatchedBrushIsATranslucentFillAndADarkerHatch_data();
    void hatchedBrushIsATranslucentFillAndADarkerHatch();
    void releaseAnnouncesAClick();
    void boundsHoldTheStrokeThroughChanges_data();
    void boundsHoldTheStrokeThroughChanges();
};

void TestQGraphicsSelectablePathItem::solidBrushIsOneFill()
{
    // Grid and axes in white too: the fill alone shows.
    PathCanvas path(QBrush(QColor(200, 40, 40)), 1.0);
    path.canvas.scene->setGridLineColor(Qt::white);
    path.canvas.scene->setOriginLineColor(Qt::white);
    const QImage image = CanvasImage::render(path.canvas.view.get());
    const QPoint centre = path.canvas.view->mapFromScene(QPointF(0.0, 0.0));
    for (int dy = -60; dy <= 60; dy += 3) {
        for (int dx = -60; dx <= 60; dx += 3)
            QCOMPARE(image.pixelColor(centre + QPoint(dx, dy)), QColor(200, 40, 40));
    }
}

void TestQGraphicsSelectablePathItem::hatchedBrushIsATranslucentFillAndADarkerHatch_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1 mm per pixel") << 1.0;
    QTest::newRow("zoomed in") << 4.0;
    QTest::newRow("zoomed out") << 0.25;
}

void TestQGraphicsSelectablePathItem::hatchedBrushIsATranslucentFillAndADarkerHatch()
{
    QFETCH(double, scale);
    const QColor brushColor(200, 40, 40);
    PathCanvas path(QBrush(brushColor, Qt::BDiagPattern), scale);
    path.canvas.scene->setGridLineColor(Qt::white);
    path.canvas.scene->setOriginLineColor(Qt::white);
    const QImage image = CanvasImage::render(path.canvas.view.get());

    QColor translucent = brushColor;
    translucent.setAlpha(100);
    const QColor fill = over(translucent, Qt::white);
    // darker(150) divides the brightness by 1.5, so the hatch is about (133, 27, 27), far enough
    // from the fill for a tolerance of 2 to tell them apart.
    const QColor hatch = brushColor.darker(150);
    const QPoint centre = path.canvas.view->mapFromScene(QPointF(0.0, 0.0));
    int fills = 0;
    int hatches = 0;
    for (int dy = -100; dy <= 100; ++dy) {
        for (int dx = -100; dx <= 100; ++dx) {
            const QColor seen = image.pixelColor(centre + QPoint(dx, dy));
            // Each pixel has to match one of the two colours, so a blended hatch edge fails the
            // test, as would a coloured grid line showing through the translucent fill.
            if (CanvasImage::sameColor(seen, fill, 2))
                ++fills;
            else if (CanvasImage::sameColor(seen, hatch, 2))
                ++hatches;
            else
                QFAIL(qPrintable(QStringLiteral("unexpected %1 at %2, %3").arg(seen.name()).arg(dx).arg(dy)));
        }
    }
    QVERIFY(fills > hatches);
    QVERIFY(hatches > 0);

    // The hatch keeps its spacing on the screen at every zoom: 8-pixel pattern at 3 times.
    const QVector<int> starts = runStarts(image, centre.y(), centre.x() - 100, centre.x() + 100, hatch);
    // Guards the loop below, which would pass on an empty list. A 200-pixel row at a spacing of 24
    // holds about eight starts.
    QVERIFY(starts.size() >= 3);
    for (int i = 1; i < starts.size(); ++i)
        QVERIFY2(qAbs(starts.at(i) - starts.at(i - 1) - 24) <= 1,
                 qPrintable(QString::number(starts.at(i) - starts.at(i - 1))));
}

void TestQGraphicsSelectablePathItem::releaseAnnouncesAClick()
{
    PathCanvas path(QBrush(Qt::gray), 1.0);
    path.canvas.view->setDragMode(QGraphicsView::NoDrag);
    QSignalSpy clicked(path.item, &QGraphicsSelectablePathItem::clicked);
    const QPoint centre = path.canvas.view->mapFromScene(QPointF(0.0, 0.0));

    // Qt gives the release only to an item that took the press: a plain outline takes none.
    CanvasInput::click(path.canvas.viewport(), centre);
    QCOMPARE(clicked.count(), 0);

    // The default press handler of QGraphicsItem ignores the press unless the item is selectable
    // or movable; the flag alone brings the release, and so the signal.
    path.item->setFlag(QGraphicsItem::ItemIsSelectable);
    CanvasInput::click(path.canvas.viewport(), centre);
    QCOMPARE(clicked.count(), 1);
}

void TestQGraphicsSelectablePathItem::boundsHoldTheStrokeThroughChanges_data()
{
    QTest::addColumn<QPen>("pen");
    QPen hairline(Qt::black);
    hairline.setCosmetic(true);
    QTest::newRow("cosmetic hairline") << hairline;
    QTest::newRow("wide, mitred") << QPen(Qt::black, 40.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    QTest::newRow("wide, round") << QPen(Qt::black, 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QTest::newRow("no pen") << QPen(Qt::NoPen);
}

// The bounds come from the outline's points, not from a stroke: they must still hold every
// pixel a plain path item's stroke reaches, after the outline and after the pen changed.
void TestQGraphicsSelectablePathItem::boundsHoldTheStrokeThroughChanges()
{
    QFETCH(QPen, pen);
    QPainterPath small;
    small.moveTo(0.0, 0.0);
    small.lineTo(300.0, 40.0);
    small.lineTo(80.0, 200.0);
    small.closeSubpath();
    QPainterPath large;
    large.moveTo(-900.0, -50.0);
    large.lineTo(1200.0, 30.0);
    large.lineTo(400.0, 1500.0);
    large.closeSubpath();

    QGraphicsSelectablePathItem item;
    QGraphicsPathItem plain;
    // A failing QVERIFY2 leaves only the lambda, so the later steps still run; the failure stays
    // recorded and step names the change that broke the bounds.
    const auto check = [&](const char *step) {
        plain.setPath(item.path());
        plain.setPen(item.pen());
        const QRectF stroked = plain.boundingRect();
        QVERIFY2(item.boundingRect().contains(stroked), step);
    };
    QCOMPARE(item.boundingRect(), QRectF());
    item.setPen(pen);
    item.setPath(small);
    check("small outline");
    item.setPath(large);
    check("outline made larger");
    // This corner lies on no line of the outline: it takes its x from one point and its y from
    // another, so it shows that the bounds span the extent of all points.
    QVERIFY(item.boundingRect().contains(QPointF(-900.0, 1500.0)));
    item.setPath(small);
    check("outline made smaller");
    QVERIFY(!item.boundingRect().contains(QPointF(-900.0, 1500.0)));
    QPen wider = pen;
    if (wider.style() != Qt::NoPen) {
        wider.setWidthF(pen.widthF() * 3.0);
        wider.setCosmetic(false);
        item.setPen(wider);
        check("pen made wider");
    }
    item.setPath(QPainterPath());
    QCOMPARE(item.boundingRect(), QRectF());
}

QTEST_MAIN(TestQGraphicsSelectablePathItem)
#include "tst_qgraphicsselectablepathitem.moc"
