/*
 * Paints single dots without a scene and checks that they cover the same number of image pixels at
 * each painter scale tried. The first test fixes the default size, colour and bounds; the second
 * finds the red pixels a dot leaves on a white image and measures the box round them against the
 * size.
 */
#include <QPainter>
#include <QtTest>

#include <memory>

#include "areas/items/qgraphicspointiem.h"

class TestQGraphicsPointIem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void dotKeepsItsPixelSizeAtEveryZoom_data();
    void dotKeepsItsPixelSizeAtEveryZoom();
};

void TestQGraphicsPointIem::defaults()
{
    QGraphicsPointIem dot;
    QCOMPARE(dot.size(), 4.0f);
    QCOMPARE(dot.color(), QColor(0, 138, 255));
    QCOMPARE(dot.boundingRect(), QRectF(-2, -2, 4, 4));
    dot.setSize(5.5f);
    // Corner at minus half the size, sides the size truncated.
    QCOMPARE(dot.boundingRect(), QRectF(-2.75, -2.75, 5, 5));
}

void TestQGraphicsPointIem::dotKeepsItsPixelSizeAtEveryZoom_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<double>("scale");

    QTest::newRow("4 px at 1 mm per pixel") << 4.0f << 1.0;
    QTest::newRow("4 px zoomed out") << 4.0f << 0.05;
    QTest::newRow("4 px zoomed in") << 4.0f << 6.0;
    QTest::newRow("9 px zoomed out") << 9.0f << 0.05;
    QTest::newRow("9 px zoomed in") << 9.0f << 6.0;
}

void TestQGraphicsPointIem::dotKeepsItsPixelSizeAtEveryZoom()
{
    QFETCH(float, size);
    QFETCH(double, scale);

    auto dot = std::make_unique<QGraphicsPointIem>();
    dot->setSize(size);
    dot->setColor(Qt::red);

    // The dot painted at the image's centre under a painter scaled like a zoomed view.
    QImage direct(60, 60, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::white);
    QPainter dp(&direct);
    dp.translate(30.0, 30.0);
    // paint() has to undo this scale: a 4-pixel dot drawn in scaled units would be 24 pixels wide
    // at scale 6 and a fifth of a pixel at 0.05.
    dp.scale(scale, scale);
    dot->paint(&dp, nullptr, nullptr);
    dp.end();

    QRect box;
    int red = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            if (direct.pixelColor(x, y) == QColor(Qt::red)) {
                // Uniting with a null rectangle gives the other one, so the first red pixel starts
                // the box.
                box |= QRect(x, y, 1, 1);
                ++red;
            }
        }
    }
    QVERIFY(red > 0);
    // One pixel either way is allowed for rasterising.
    QVERIFY2(qAbs(box.width() - int(size)) <= 1 && qAbs(box.height() - int(size)) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // A disc, not a square: the corners of its box stay empty.
    QVERIFY(direct.pixelColor(box.topLeft()) != QColor(Qt::red) || size < 5.0f);
}

QTEST_MAIN(TestQGraphicsPointIem)
#include "tst_qgraphicspointiem.moc"
