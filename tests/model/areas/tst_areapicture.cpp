#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/areas/areapicture.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QtTest>

#include <cmath>

using AreaTestSupport::fillRegion;
using AreaTestSupport::makeArea;

namespace {

// The pixel at a distance (mm) straight ahead of the scanner, turned by a small angle so
// that no grid line lies under it, for a picture at the given scale.
QPoint probe(double millimetres, int scaleMetres)
{
    const double pixels = millimetres * (AreaPicture::Side / 2.0) / (scaleMetres * 1000.0);
    const double angle = qDegreesToRadians(20.0);
    return QPoint(qRound(AreaPicture::Side / 2.0 + pixels * std::sin(angle)),
                  qRound(AreaPicture::Side / 2.0 - pixels * std::cos(angle)));
}

bool isRegionColour(const QColor &colour)
{
    // Regions are drawn in red (protection) over white: red stays, green and blue drop.
    return colour.red() > 200 && colour.green() < 200 && colour.blue() < 200;
}

int darkPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class TestAreaPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void pictureIsSquare();
    void scaleFollowsTheLargestRegion();
    void scaleLabels_data();
    void scaleLabels();
    void laserOffAreaShowsTextInsteadOfRegions();
    void zeroExtentDrawsNoRegions();
    void everyEnabledRegionSetsTheScale_data();
    void everyEnabledRegionSetsTheScale();

private:
    KRM_RV_RegionFactory m_rv;
};

void TestAreaPicture::pictureIsSquare()
{
    AreaObject empty(nullptr, &m_rv);
    const QPixmap pixmap = empty.toPixmap();
    QCOMPARE(pixmap.size(), QSize(501, 501));
    const QImage image = pixmap.toImage();
    // White field with the grey sector behind the scanner.
    QCOMPARE(QColor(image.pixel(60, 20)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(200, 450)), QColor(240, 240, 240));
}

void TestAreaPicture::scaleFollowsTheLargestRegion()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMinDetectionWidth(2);  // protection range 5300 mm
    fillRegion(*area, 0, 4200);
    fillRegion(*area, 1, 2000);
    QCOMPARE(AreaPicture::scaleMetres(*area), 5);

    const QImage image = area->toPixmap().toImage();
    QVERIFY(isRegionColour(image.pixel(probe(3800, 5))));
    QVERIFY(isRegionColour(image.pixel(probe(2500, 5))));
    QVERIFY(!isRegionColour(image.pixel(probe(4500, 5))));

    // Muting regions are drawn but give no scale; disabled regions neither.
    area->setMutingEnabled(true);
    QCOMPARE(AreaPicture::scaleMetres(*area), 5);
    area->setAreaType(AreaObject::ReferenceAreaType);
    QCOMPARE(AreaPicture::scaleMetres(*area), 0);
}

void TestAreaPicture::scaleLabels_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("label");
    QTest::newRow("whole") << 5.0 << QStringLiteral("5m");
    QTest::newRow("half") << 2.5 << QStringLiteral("2.5m");
    QTest::newRow("one") << 1.0 << QStringLiteral("1m");
    QTest::newRow("negative half") << -2.5 << QStringLiteral("-2.5m");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0m");
}

void TestAreaPicture::scaleLabels()
{
    QFETCH(double, metres);
    QFETCH(QString, label);
    QCOMPARE(AreaPicture::scaleLabel(metres), label);
}

void TestAreaPicture::laserOffAreaShowsTextInsteadOfRegions()
{
    const auto area = makeArea(&m_rv, 2, 3);
    area->setMinDetectionWidth(2);
    fillRegion(*area, 0, 4200);
    const QImage normal = area->toPixmap().toImage();

    area->setNoLaserAreaNumber(2);
    const QImage off = area->toPixmap().toImage();
    QCOMPARE(off.size(), QSize(501, 501));
    QVERIFY(!isRegionColour(off.pixel(probe(3800, 5))));

    // "Laser OFF" sits on the centre line; the text is dark, the grid around it is not.
    const QRect aroundCentre(150, 225, 200, 25);
    QVERIFY(darkPixels(off, aroundCentre) > 20);
    // Without axes and scale labels the bottom-right corner stays free of text.
    QVERIFY(darkPixels(normal, QRect(430, 470, 60, 28)) > 0);
    QCOMPARE(darkPixels(off, QRect(430, 470, 60, 28)), 0);
    // The black axis is not drawn; only the grey line remains.
    QVERIFY(qGray(off.pixel(250, 120)) > qGray(normal.pixel(250, 120)));
}

void TestAreaPicture::zeroExtentDrawsNoRegions()
{
    // Regions without any extent give the scale 0 m, at which no region can be drawn: the
    // picture keeps its size and shows no region colour.
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMinDetectionWidth(2);
    fillRegion(*area, 0, 0);
    QCOMPARE(AreaPicture::scaleMetres(*area), 0);
    const QImage image = area->toPixmap().toImage();
    QCOMPARE(image.size(), QSize(501, 501));
    for (const QPoint &point : { QPoint(250, 200), QPoint(300, 150), QPoint(200, 240) }) {
        QVERIFY(!isRegionColour(image.pixel(point)));
    }
}

void TestAreaPicture::everyEnabledRegionSetsTheScale_data()
{
    // Three regions: protection 0, warning 0 and warning 1, with their distances (mm).
    QTest::addColumn<QVector<int>>("distances");
    QTest::addColumn<int>("switchedOff");  // position of a region switched off, -1 for none
    QTest::addColumn<int>("protectionId");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("outermost");  // distance (mm) of the largest region drawn
    QTest::newRow("all on") << QVector<int>{ 3000, 2000, 8000 } << -1 << 0 << 8 << 8000;
    QTest::newRow("first warning off, second larger")
        << QVector<int>{ 3000, 2000, 8000 } << 1 << 0 << 8 << 8000;
    QTest::newRow("first warning off, larger than the rest")
        << QVector<int>{ 3000, 8000, 2000 } << 1 << 0 << 3 << 3000;
    QTest::newRow("protection numbered beyond its count")
        << QVector<int>{ 4200, 0, 0 } << -1 << 7 << 5 << 4200;
}

void TestAreaPicture::everyEnabledRegionSetsTheScale()
{
    QFETCH(QVector<int>, distances);
    QFETCH(int, switchedOff);
    QFETCH(int, protectionId);
    QFETCH(int, scale);
    QFETCH(int, outermost);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setMinDetectionWidth(2);  // protection range 5300 mm
    for (int position = 0; position < distances.size(); ++position) {
        fillRegion(*area, position, distances.at(position));
    }
    if (switchedOff >= 0) {
        area->regionObjectAt(switchedOff)->setEnabled(false);
    }
    area->regionAt(0)->setId(protectionId);
    QCOMPARE(AreaPicture::scaleMetres(*area), scale);

    // The largest region drawn reaches the edge of the scale and not beyond: inside it is
    // coloured, the top right corner (outside the full-scale ring) stays white.
    const QImage image = area->toPixmap().toImage();
    QVERIFY(QColor(image.pixel(probe(outermost - 300, scale))) != QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(490, 10)), QColor(Qt::white));
}

QTEST_MAIN(TestAreaPicture)
#include "tst_areapicture.moc"
