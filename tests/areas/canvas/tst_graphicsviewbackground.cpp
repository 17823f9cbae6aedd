// The view keeps the background it paints as a picture of its viewport. What the viewport shows
// must be what the view renders without that picture, after every change that alters the
// background: zoom, scroll, size, the field's geometry and colours, the scene's brush.
#include <QGraphicsRectItem>
#include <QPainter>
#include <QtTest>

#include <functional>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"
#include "canvastestsupport.h"

namespace {

using CanvasChange = std::function<void(CanvasFixture &)>;

QImage shown(CanvasFixture &canvas)
{
    return CanvasImage::shown(canvas.viewport());
}

QImage rendered(CanvasFixture &canvas, QImage::Format format)
{
    return CanvasImage::rendered(canvas.view.get(), format);
}

using CanvasImage::differingPixels;

} // namespace

Q_DECLARE_METATYPE(CanvasChange)

class TestGraphicsViewBackground : public QObject
{
    Q_OBJECT

private slots:
    void viewportShowsTheRenderedBackground_data()
    {
        QTest::addColumn<CanvasChange>("change");
        QTest::newRow("unchanged") << CanvasChange([](CanvasFixture &) {});
        QTest::newRow("zoomed in") << CanvasChange([](CanvasFixture &c) { c.view->setZoom(0.25); });
        QTest::newRow("zoomed out, finer grid") << CanvasChange([](CanvasFixture &c) { c.view->setZoom(0.02); });
        QTest::newRow("scrolled") << CanvasChange([](CanvasFixture &c) { c.view->centerOn(3000.0, -2500.0); });
        QTest::newRow("resized") << CanvasChange([](CanvasFixture &c) {
            c.view->resize(520, 380);
            QCoreApplication::processEvents();
        });
        QTest::newRow("field geometry") << CanvasChange([](CanvasFixture &c) {
            c.scene->setSensorGeometry(9000.0, 6000.0, 800.0, 190.0, 15.0);
        });
        QTest::newRow("grid and field colours") << CanvasChange([](CanvasFixture &c) {
            c.scene->setGridLineColor(QColor(255, 0, 0));
            c.scene->setOriginLineColor(QColor(0, 0, 255));
            c.scene->setSensorFieldColor(QColor(0, 200, 0));
            c.scene->setSensorAreaColor(QColor(250, 250, 0));
        });
        QTest::newRow("scene brush") << CanvasChange([](CanvasFixture &c) {
            c.scene->setBackgroundBrush(QColor(10, 20, 30));
        });
        QTest::newRow("scene rectangle") << CanvasChange([](CanvasFixture &c) {
            c.scene->setSceneRect(-4000.0, -4000.0, 8000.0, 8000.0);
        });
    }

    void viewportShowsTheRenderedBackground()
    {
        QFETCH(CanvasChange, change);
        CanvasFixture canvas(10000.0, QSize(480, 420));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.scene->setSensorGeometry(10000.0, 7000.0, 500.0, 270.0, 0.0);
        canvas.view->setZoom(0.05);
        canvas.view->centerOn(0.0, 0.0);
        // An opaque item over the background: the picture lies under it and around it.
        auto *item = new QGraphicsRectItem(-1500.0, -800.0, 3000.0, 1600.0);
        item->setBrush(QColor(0, 0, 255));
        item->setPen(Qt::NoPen);
        canvas.scene->addItem(item);
        // The first paint keeps the picture that the change has to replace.
        const QImage before = shown(canvas);
        QCOMPARE(differingPixels(before, rendered(canvas, before.format())), 0);

        change(canvas);
        const QImage after = shown(canvas);
        QCOMPARE(differingPixels(after, rendered(canvas, after.format())), 0);
    }
};

QTEST_MAIN(TestGraphicsViewBackground)
#include "tst_graphicsviewbackground.moc"
