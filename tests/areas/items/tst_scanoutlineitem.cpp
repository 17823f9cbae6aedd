// The scan outline gives its bounds from the extent of its path's points: they must hold every
// pixel the stroke can reach (what a plain path item finds by stroking), and the outline must
// paint exactly as a plain path item does.
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QtTest>

#include "areas/items/scanoutlineitem.h"

namespace {

QPainterPath scanPath(int steps, double spikes)
{
    QPolygonF polygon;
    polygon << QPointF(0.0, 0.0);
    for (int step = 0; step < steps; ++step) {
        const double angle = qDegreesToRadians(-135.0 + 270.0 * step / qMax(1, steps - 1));
        const double distance = 3000.0 + (step % 2 ? spikes : 0.0);
        polygon << QPointF(distance * std::cos(angle), distance * std::sin(angle));
    }
    polygon << QPointF(0.0, 0.0);
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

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
        break;
    }
    return scanPath(1, 0.0);
}

QPen pen(double width, bool cosmetic, Qt::PenJoinStyle join = Qt::BevelJoin, Qt::PenCapStyle cap = Qt::SquareCap)
{
    QPen p(Qt::blue, width, Qt::SolidLine, cap, join);
    p.setCosmetic(cosmetic);
    return p;
}

QImage paintedScene(QGraphicsItem *item, const QRectF &window)
{
    QGraphicsScene scene;
    scene.addItem(item);
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), window);
    painter.end();
    scene.removeItem(item);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(OutlineShape)

class TestScanOutlineItem : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(path.controlPointRect().adjusted(-width, -width, width, width).contains(outline.boundingRect()));
    }

    void emptyOutlineHasNoBounds()
    {
        ScanOutlineItem outline;
        outline.setPen(pen(5.0, true));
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
        QTest::newRow("translucent fill, cosmetic outline") << pen(1.0, true) << QBrush(QColor(0, 0, 255, 64));
        QTest::newRow("no fill, wide cosmetic outline") << pen(5.0, true) << QBrush(Qt::transparent);
        QTest::newRow("solid fill, no outline") << QPen(Qt::NoPen) << QBrush(Qt::green);
    }

    void paintsAsAPlainPathItem()
    {
        QFETCH(QPen, pen);
        QFETCH(QBrush, brush);
        const QPainterPath path = scanPath(1081, 700.0);
        const QRectF window(-5000.0, -5000.0, 10000.0, 10000.0);
        auto *plain = new QGraphicsPathItem;
        plain->setPen(pen);
        plain->setBrush(brush);
        plain->setPath(path);
        auto *outline = new ScanOutlineItem;
        outline->setPen(pen);
        outline->setBrush(brush);
        outline->setOutline(path);
        const QImage expected = paintedScene(plain, window);
        const QImage actual = paintedScene(outline, window);
        delete plain;
        delete outline;
        QCOMPARE(actual, expected);
    }

    // The scene learns of the new bounds: a scene's item lookup finds the outline where its new
    // path lies, not where the old one lay.
    void sceneFindsTheNewOutline()
    {
        QGraphicsScene scene;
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
