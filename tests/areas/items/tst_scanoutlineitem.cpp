// The scan outline gives its bounds from the extent of its path's points: they must hold every
// pixel the stroke can reach (what a plain path item finds by stroking), and the outline must
// paint exactly as a plain path item does.
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QtTest>

#include <memory>

#include "areas/items/scanoutlineitem.h"

namespace {

// Closed outline of a scan: from the origin to steps spread evenly from -135 to 135 degrees, and
// back to the origin. Odd steps reach further than 3000 by spikes, so scanPath(101, 2500.0)
// alternates between 3000 and 5500 every 2.7 degrees.
QPainterPath scanPath(int steps, double spikes)
{
    QPolygonF polygon;
    polygon << QPointF(0.0, 0.0);
    for (int step = 0; step < steps; ++step) {
        // qMax keeps the divisor at 1 for a single step, which then lies at -135 degrees; the
        // outline runs out to about (-2121, -2121) and back on the same line.
        const double angle = qDegreesToRadians(-135.0 + 270.0 * step / qMax(1, steps - 1));
        const double distance = 3000.0 + (step % 2 ? spikes : 0.0);
        polygon << QPointF(distance * std::cos(angle), distance * std::sin(angle));
    }
    polygon << QPointF(0.0, 0.0);
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

// Turns sharply at (400, 130) and is not closed, so caps and a join both reach outside the points.
QPainterPath openLine()
{
    QPainterPath path;
    path.moveTo(100.0, 100.0);
    path.lineTo(400.0, 130.0);
    path.lineTo(120.0, 160.0);
    return path;
}

enum class OutlineShape { Scan, SpikyScan, FewSpikes, OpenLine, OneStep };

QPainterPath shapePath(OutlineShape shape)
{
    switch (shape) {
    case OutlineShape::Scan:
        return scanPath(1081, 0.0);
    case OutlineShape::SpikyScan:
        return scanPath(1081, 2500.0);
    case OutlineShape::FewSpikes:
        return scanPath(101, 2500.0);
    case OutlineShape::OpenLine:
        return openLine();
    case OutlineShape::OneStep:
        // OneStep shares the return after the switch, so the function returns a path for whatever
        // value it gets.
        break;
    }
    return scanPath(1, 0.0);
}

QPen pen(double width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin, Qt::PenCapStyle cap = Qt::SquareCap)
{
    QPen p(Qt::blue, width, Qt::SolidLine, cap, join);
    // A cosmetic width counts in pixels whatever the zoom; otherwise it counts in scene units and
    // grows with it.
    p.setCosmetic(cosmetic);
    return p;
}

// Renders one item alone, mapping window onto the 320 x 320 image with turn applied on top. The
// item is only lent to the local scene, so the caller keeps ownership and can paint another item
// or the same one again.
QImage paintedScene(QGraphicsItem *item, const QRectF &window, const QTransform &turn = QTransform())
{
    QGraphicsScene scene;
    scene.addItem(item);
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(turn);
    scene.render(&painter, QRectF(image.rect()), window);
    painter.end();
    // The scene's destructor deletes the items it still holds; without this the caller's stack
    // item or unique_ptr would be destroyed twice.
    scene.removeItem(item);
    return image;
}

// The canvas turns the scene by 90 degrees and mirrors it about the image's centre.
QTransform canvasTurn(double centre)
{
    // The calls act on a point in reverse order, so the centre is moved to the origin first. With
    // centre 160, (100, 20) becomes (-60, -140), mirrored (-60, 140), turned (-140, -60), moved
    // back (20, 100): x and y change places.
    QTransform turn;
    turn.translate(centre, centre);
    turn.rotate(90.0);
    turn.scale(1.0, -1.0);
    turn.translate(-centre, -centre);
    return turn;
}

} // namespace

// Registers the enum as a metatype, which addColumn and QFETCH need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(OutlineShape)

class TestScanOutlineItem : public QObject
{
    Q_OBJECT

    // A scan outline and a plain path item of the same pen, brush and path paint the same pixels
    // of the window, and something of them shows.
    static void paintsAsThePlainItem(const QPen &pen, const QBrush &brush, const QPainterPath &path,
                                     const QRectF &window, const QTransform &turn)
    {
        auto plain = std::make_unique<QGraphicsPathItem>();
        plain->setPen(pen);
        plain->setBrush(brush);
        plain->setPath(path);
        auto outline = std::make_unique<ScanOutlineItem>();
        outline->setPen(pen);
        outline->setBrush(brush);
        outline->setOutline(path);
        const QImage expected = paintedScene(plain.get(), window, turn);
        const QImage actual = paintedScene(outline.get(), window, turn);
        QGraphicsPathItem nothing;
        // Two blank images would also be equal, so the plain item must first differ from an item
        // with no path.
        QVERIFY(expected != paintedScene(&nothing, window, turn));
        QCOMPARE(actual, expected);
    }

private slots:
    // The pens cover the ways a stroke leaves its points: half the width at bevels and round caps,
    // more at mitred spikes and at the corners of square caps.
    void boundsHoldTheStroke_data()
    {
        QTest::addColumn<OutlineShape>("shape");
        QTest::addColumn<QPen>("pen");
        QTest::newRow("scan, cosmetic hairline") << OutlineShape::Scan << pen(1.0, true);
        QTest::newRow("spiky scan, cosmetic 5") << OutlineShape::SpikyScan << pen(5.0, true);
        QTest::newRow("spiky scan, wide miter joins") << OutlineShape::FewSpikes << pen(60.0, false, Qt::MiterJoin);
        QTest::newRow("open line, wide square caps") << OutlineShape::OpenLine << pen(40.0, false, Qt::BevelJoin, Qt::SquareCap);
        QTest::newRow("open line, wide round caps") << OutlineShape::OpenLine << pen(40.0, false, Qt::RoundJoin, Qt::RoundCap);
        QTest::newRow("open line, no pen") << OutlineShape::OpenLine << QPen(Qt::NoPen);
        QTest::newRow("one step") << OutlineShape::OneStep << pen(1.0, true);
    }

    void boundsHoldTheStroke()
    {
        QFETCH(OutlineShape, shape);
        QFETCH(QPen, pen);
        const QPainterPath path = shapePath(shape);
        QGraphicsPathItem plain;
        plain.setPen(pen);
        plain.setPath(path);
        ScanOutlineItem outline;
        outline.setPen(pen);
        outline.setOutline(path);
        const QRectF stroked = plain.boundingRect();
        QVERIFY2(outline.boundingRect().contains(stroked),
                 qPrintable(QStringLiteral("stroke reaches beyond the bounds: %1 %2 %3 %4 / %5 %6 %7 %8")
                                .arg(stroked.left()).arg(stroked.top()).arg(stroked.right()).arg(stroked.bottom())
                                .arg(outline.boundingRect().left()).arg(outline.boundingRect().top())
                                .arg(outline.boundingRect().right()).arg(outline.boundingRect().bottom())));
        // No larger than the path's extent and the reach of mitred joins on each side.
        const double width = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() * (0.5 + qMax(1.0, pen.miterLimit()));
        // Keeps the bounds from passing by being huge. At width 40 and the default mitre limit of
        // 2 the allowance is 40 * (0.5 + 2) = 100 on each side; with no pen it is 0.
        QVERIFY(path.controlPointRect().adjusted(-width, -width, width, width).contains(outline.boundingRect()));
    }

    void emptyOutlineHasNoBounds()
    {
        ScanOutlineItem outline;
        outline.setPen(pen(5.0, true));
        // A filled outline comes first, so the empty path has old bounds to clear, even with a pen
        // of width 5 still set.
        outline.setOutline(scanPath(50, 0.0));
        QVERIFY(!outline.boundingRect().isEmpty());
        outline.setOutline(QPainterPath());
        QVERIFY(outline.boundingRect().isEmpty());
        QVERIFY(outline.path().isEmpty());
    }

    void paintsAsAPlainPathItem_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<OutlineShape>("shape");
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<bool>("turned");
        // At 10000 units on 320 pixels one pixel covers 31.25 units, so the scan's radius of 3000
        // takes 96 pixels.
        const QRectF whole(-5000.0, -5000.0, 10000.0, 10000.0);
        const QBrush scanFill(QColor(0, 0, 255, 64));
        QTest::newRow("translucent fill, cosmetic outline") << pen(1.0, true) << scanFill << OutlineShape::SpikyScan
                                                            << whole << false;
        // A transparent colour still makes a solid brush with zero alpha, unlike Qt::NoBrush in
        // the rows further down: both ways of having no fill are compared.
        QTest::newRow("no fill, wide cosmetic outline") << pen(5.0, true) << QBrush(Qt::transparent)
                                                        << OutlineShape::SpikyScan << whole << false;
        QTest::newRow("solid fill, no outline") << QPen(Qt::NoPen) << QBrush(Qt::green) << OutlineShape::SpikyScan
                                                << whole << false;
        // As the canvas shows a scan: turned and mirrored, whole or zoomed in on an uneven window.
        QTest::newRow("scan on the canvas") << pen(1.0, true) << scanFill << OutlineShape::Scan << whole << true;
        QTest::newRow("spiky scan on the canvas, zoomed in")
            << pen(1.0, true) << scanFill << OutlineShape::SpikyScan << QRectF(1234.5, -987.25, 1733.3, 1733.3) << true;
        // 80000 units on 320 pixels put 250 units in a pixel: spikes of 5500 shrink to 22 pixels
        // and neighbouring tips lie about two pixels apart.
        QTest::newRow("few spikes on the canvas, small") << pen(1.0, true) << scanFill << OutlineShape::FewSpikes
                                                         << QRectF(-41000.0, -39500.0, 80000.0, 80000.0) << true;
        QTest::newRow("scan, no fill") << pen(1.0, true) << QBrush(Qt::NoBrush) << OutlineShape::Scan << whole << true;
        // Detection marks: open runs of the scan's points, wide cosmetic pen, no fill.
        QTest::newRow("detection mark") << pen(5.0, true) << QBrush(Qt::NoBrush) << OutlineShape::OpenLine
                                        << QRectF(0.0, 0.0, 500.0, 500.0) << true;
        QTest::newRow("detection mark, square-capped hairline")
            << pen(1.0, true) << QBrush(Qt::NoBrush) << OutlineShape::OpenLine << QRectF(50.3, 70.7, 400.0, 400.0) << false;
        QTest::newRow("one step") << pen(1.0, true) << scanFill << OutlineShape::OneStep << whole << true;
        // Pens in scene units and patterned brushes follow the zoom: drawn as a path item draws them.
        QTest::newRow("scene-unit pen") << pen(60.0, false, Qt::MiterJoin) << scanFill << OutlineShape::FewSpikes
                                        << whole << true;
        QTest::newRow("hatched fill") << pen(1.0, true) << QBrush(Qt::blue, Qt::BDiagPattern) << OutlineShape::Scan
                                      << whole << true;
    }

    void paintsAsAPlainPathItem()
    {
        // The fetched pen hides the helper function of the same name for the rest of this body.
        QFETCH(QPen, pen);
        QFETCH(QBrush, brush);
        QFETCH(OutlineShape, shape);
        QFETCH(QRectF, window);
        QFETCH(bool, turned);
        // Spikes of 700 reach 3700 and stay inside the whole window, which ends at 5000; the 2500
        // that shapePath uses would reach 5500 and leave it.
        const QPainterPath path = shape == OutlineShape::SpikyScan ? scanPath(1081, 700.0) : shapePath(shape);
        // 160 is half the side of the image paintedScene makes, so the turn maps the image onto
        // itself; the two have to change together.
        const QTransform turn = turned ? canvasTurn(160.0) : QTransform();
        paintsAsThePlainItem(pen, brush, path, window, turn);
    }

    // Scans that reach far beyond the image, around it, across its corners, or so far that the
    // painter clips their coordinates: painted as a plain path item paints them, with either fill
    // rule and with translucent pens that show any pixel painted twice.
    void paintsAsAPlainPathItemBeyondTheImage_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<int>("fillRule");
        QTest::addColumn<double>("spikes");
        QTest::addColumn<QRectF>("window");
        const QBrush scanFill(QColor(0, 0, 255, 64));
        QPen translucentHairline = pen(1.0, true);
        translucentHairline.setColor(QColor(200, 0, 0, 120));
        QPen dashed = pen(1.0, true);
        dashed.setStyle(Qt::DashDotLine);
        // The arc at 3000 lies outside this window: what shows is the fill and the two straight
        // edges meeting at the origin.
        const QRectF around(-500.0, -500.0, 1000.0, 1000.0);
        const QRectF corner(1500.0, 1500.0, 2500.0, 2500.0);
        const QRectF edge(2200.0, -700.0, 1400.0, 1400.0);
        // Lies mostly in the 90-degree gap that the scan leaves open behind the origin; the
        // straight edges cut only its corners.
        const QRectF behind(-2600.0, -900.0, 1800.0, 1800.0);
        // 40 pixels to a unit, near the scan's point at 90 degrees. One step spans about 13 units,
        // more than the window's 8, while the origin lies some 120,000 pixels outside the image.
        const QRectF closeUp(-4.0, 2999.0, 8.0, 8.0);
        for (const int rule : {int(Qt::OddEvenFill), int(Qt::WindingFill)}) {
            const QString name = rule == Qt::OddEvenFill ? QStringLiteral("odd-even") : QStringLiteral("winding");
            QTest::addRow("scan around the image, %s", qPrintable(name)) << pen(1.0, true) << scanFill << rule << 0.0 << around;
            QTest::addRow("spiky scan across a corner, %s", qPrintable(name)) << pen(1.0, true) << scanFill << rule << 700.0 << corner;
            QTest::addRow("spiky scan across an edge, %s", qPrintable(name)) << translucentHairline << scanFill << rule << 900.0 << edge;
            QTest::addRow("scan seen from behind, %s", qPrintable(name)) << translucentHairline << scanFill << rule << 400.0 << behind;
            QTest::addRow("scan zoomed in far, %s", qPrintable(name)) << pen(1.0, true) << scanFill << rule << 0.0 << closeUp;
        }
        QTest::newRow("dashed outline across an edge") << dashed << scanFill << int(Qt::OddEvenFill) << 900.0 << edge;
        QTest::newRow("wide cosmetic outline across a corner") << pen(5.0, true) << scanFill << int(Qt::OddEvenFill) << 700.0 << corner;
        QTest::newRow("outline only, across an edge") << translucentHairline << QBrush(Qt::NoBrush) << int(Qt::OddEvenFill) << 900.0 << edge;
        QTest::newRow("solid fill only, around the image") << QPen(Qt::NoPen) << QBrush(Qt::green) << int(Qt::WindingFill) << 300.0 << around;
    }

    void paintsAsAPlainPathItemBeyondTheImage()
    {
        QFETCH(QPen, pen);
        QFETCH(QBrush, brush);
        QFETCH(int, fillRule);
        QFETCH(double, spikes);
        QFETCH(QRectF, window);
        QPainterPath path = scanPath(1081, spikes);
        path.setFillRule(Qt::FillRule(fillRule));
        for (const bool turned : {false, true}) {
            const QTransform turn = turned ? canvasTurn(160.0) : QTransform();
            paintsAsThePlainItem(pen, brush, path, window, turn);
            // A failing check returns only from paintsAsThePlainItem, so the loop has to ask
            // before it goes on to the turned image.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The scene learns of the new bounds: a scene's item lookup finds the outline where its new
    // path lies, not where the old one lay.
    void sceneFindsTheNewOutline()
    {
        QGraphicsScene scene;
        // Owned by the scene once added, and added before it has a path: both outlines are set
        // while the scene already tracks the item, so setOutline has to announce each change of
        // geometry.
        auto *outline = new ScanOutlineItem;
        outline->setPen(pen(1.0, true));
        outline->setBrush(Qt::blue);
        scene.addItem(outline);
        QPainterPath near;
        near.addRect(0.0, 0.0, 100.0, 100.0);
        outline->setOutline(near);
        QCOMPARE(scene.items(QPointF(50.0, 50.0)).size(), 1);
        QPainterPath far;
        far.addRect(5000.0, 5000.0, 100.0, 100.0);
        outline->setOutline(far);
        QVERIFY(scene.items(QPointF(50.0, 50.0)).isEmpty());
        QCOMPARE(scene.items(QPointF(5050.0, 5050.0)).size(), 1);
        QVERIFY(scene.itemsBoundingRect().contains(QRectF(5000.0, 5000.0, 100.0, 100.0)));
    }
};

QTEST_MAIN(TestScanOutlineItem)
#include "tst_scanoutlineitem.moc"
