// A live scan outline painted over the view's picture: the viewport shows what the view renders
// without the picture, for translucent fills over the picture alone and over items painted
// before the outline, at every zoom and place, with and without a pen, and as the outline moves.
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <functional>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"
#include "areas/items/backdropblender.h"
#include "areas/items/backdropsource.h"
#include "areas/items/scanoutlineitem.h"
#include "canvastestsupport.h"

namespace {

using CanvasChange = std::function<void(CanvasFixture &, ScanOutlineItem &)>;

QImage shown(CanvasFixture &canvas)
{
    return CanvasImage::shown(canvas.viewport());
}

QImage rendered(CanvasFixture &canvas, QImage::Format format)
{
    return CanvasImage::rendered(canvas.view.get(), format);
}

using CanvasImage::differingPixels;

// An outline as a scan draws it: from the scanner out along 1081 steps and back.
QPainterPath scanPath(double phase)
{
    QPolygonF polygon;
    polygon.append(QPointF(0.0, 0.0));
    for (int step = 0; step < 1081; ++step) {
        const double angle = (step - 540) * 2.0 * M_PI / 1440.0;
        const double distance = 3000.0 + 1500.0 * std::sin(0.02 * step + phase);
        polygon.append(QPointF(distance * std::cos(angle), distance * std::sin(angle)));
    }
    polygon.append(QPointF(0.0, 0.0));
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

// The viewport as it paints when the outline blends as usual: an item that paints nothing is
// stacked under it for the paint.
QImage shownBlending(CanvasFixture &canvas, ScanOutlineItem &outline)
{
    auto *blank = new QGraphicsRectItem(-1.0, -1.0, 2.0, 2.0, outline.parentItem());
    if (!outline.parentItem())
        canvas.scene->addItem(blank);
    blank->setPen(Qt::NoPen);
    blank->setBrush(Qt::NoBrush);
    blank->stackBefore(&outline);
    const QImage image = shown(canvas);
    delete blank;
    return image;
}

// An item that asks the view for its blended picture when painted and keeps the answer.
class BackdropProbe : public QGraphicsRectItem
{
public:
    BackdropProbe()
        : QGraphicsRectItem(-2000.0, -2000.0, 4000.0, 4000.0)
    {
        setPen(Qt::NoPen);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget) override
    {
        auto *source = widget ? dynamic_cast<BackdropSource *>(widget->parentWidget()) : nullptr;
        ++paints;
        handed = source ? source->blendedBackdrop(this, painter, QColor(0, 0, 255, 64)) : QImage();
    }
    int paints = 0;
    QImage handed;
};

// An item that has the view lay its blend and asks for the plain picture back when painted,
// with its own colour or another, and keeps the answer; it paints nothing itself.
class LayingProbe : public QGraphicsRectItem, public BackdropBlender
{
public:
    explicit LayingProbe(const QRectF &rect)
        : QGraphicsRectItem(rect)
    {
        setPen(Qt::NoPen);
    }
    QColor layableBlend(const QTransform &) const override { return color; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget) override
    {
        auto *source = widget ? dynamic_cast<BackdropSource *>(widget->parentWidget()) : nullptr;
        ++paints;
        if (!paintNothing)
            handed = source ? source->plainBackdrop(this, painter, asked) : QImage();
    }
    QColor color = QColor(0, 0, 255, 64);
    QColor asked = QColor(0, 0, 255, 64);
    bool paintNothing = false;
    int paints = 0;
    QImage handed;
};

QColor translucent(const QColor &color, double alpha)
{
    QColor result = color;
    result.setAlphaF(alpha);
    return result;
}

// A translucent blue scan outline without a pen, laid on the canvas.
void addBlueScan(CanvasFixture &canvas)
{
    auto *outline = new ScanOutlineItem;
    outline->setPen(Qt::NoPen);
    outline->setBrush(translucent(Qt::blue, 0.25));
    outline->setOutline(scanPath(0.4));
    canvas.scene->addItem(outline);
}

} // namespace

Q_DECLARE_METATYPE(CanvasChange)

class TestGraphicsViewBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void outlineShowsAsRendered_data()
    {
        QTest::addColumn<CanvasChange>("change");
        QTest::newRow("fill and pen") << CanvasChange([](CanvasFixture &, ScanOutlineItem &) {});
        QTest::newRow("fill only") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            outline.setPen(Qt::NoPen);
        });
        QTest::newRow("nearly clear fill") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            outline.setBrush(translucent(Qt::magenta, 0.02));
        });
        QTest::newRow("nearly opaque fill") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            outline.setBrush(translucent(QColor(200, 30, 90), 0.9));
        });
        QTest::newRow("fill colour changed") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &outline) {
            shown(c);
            outline.setBrush(translucent(Qt::green, 0.5));
        });
        QTest::newRow("next scan") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &outline) {
            shown(c);
            outline.setOutline(scanPath(1.3));
        });
        QTest::newRow("zoomed in") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            shown(c);
            c.view->setZoom(0.2);
        });
        QTest::newRow("scrolled") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            shown(c);
            c.view->centerOn(2500.0, -1800.0);
        });
        QTest::newRow("scene brush") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            shown(c);
            c.scene->setBackgroundBrush(QColor(40, 60, 20));
        });
        QTest::newRow("half opaque outline") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            outline.setOpacity(0.5);
        });
        QTest::newRow("anti-aliased view") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.view->setRenderHint(QPainter::Antialiasing, true);
        });
        // Items painted before the outline lie under its fill: it blends over them, not over
        // the picture.
        QTest::newRow("opaque item under it") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &outline) {
            auto *under = new QGraphicsRectItem(-1000.0, -2500.0, 3000.0, 2000.0);
            under->setBrush(QColor(250, 160, 0));
            under->setPen(Qt::NoPen);
            c.scene->addItem(under);
            under->stackBefore(outline.parentItem());
        });
        QTest::newRow("earlier sibling under it") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            auto *sibling = new QGraphicsRectItem(-2000.0, -500.0, 2500.0, 2500.0, outline.parentItem());
            sibling->setBrush(QColor(0, 180, 0));
            sibling->setPen(Qt::NoPen);
            sibling->stackBefore(&outline);
        });
        QTest::newRow("other outline under it") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &outline) {
            auto *other = new ScanOutlineItem(outline.parentItem());
            other->setBrush(translucent(Qt::red, 0.25));
            other->setPen(Qt::NoPen);
            other->setOutline(scanPath(2.1));
            other->stackBefore(&outline);
            Q_UNUSED(c)
        });
        QTest::newRow("outline over another outline") << CanvasChange([](CanvasFixture &, ScanOutlineItem &outline) {
            auto *other = new ScanOutlineItem(outline.parentItem());
            other->setBrush(translucent(Qt::red, 0.25));
            QPen pen(Qt::darkRed);
            pen.setCosmetic(true);
            other->setPen(pen);
            other->setOutline(scanPath(2.1));
        });
        // Zoomed in until the outline's bounds hold the whole viewport, the view lays the blend
        // with its picture; the scanner's blind side behind it lies outside the outline.
        const auto closeUp = [](CanvasFixture &c) {
            c.view->setZoom(0.5);
            c.view->centerOn(-200.0, 100.0);
        };
        QTest::newRow("covering the viewport") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &) {
            closeUp(c);
        });
        QTest::newRow("covering the viewport, fill only") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
            closeUp(c);
            outline.setPen(Qt::NoPen);
        });
        QTest::newRow("covering the viewport, next scan and colour")
            << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
                   closeUp(c);
                   shown(c);
                   outline.setOutline(scanPath(2.2));
                   outline.setBrush(translucent(Qt::darkYellow, 0.4));
               });
        QTest::newRow("covering the viewport, winding fill") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
            closeUp(c);
            QPainterPath path = scanPath(0.7);
            path.setFillRule(Qt::WindingFill);
            outline.setOutline(path);
        });
        QTest::newRow("covering the viewport, selected") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
            closeUp(c);
            outline.setFlag(QGraphicsItem::ItemIsSelectable, true);
            outline.setSelected(true);
        });
        QTest::newRow("covering the viewport, clipped by its group")
            << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
                   closeUp(c);
                   outline.parentItem()->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
               });
        QTest::newRow("covering the viewport, half opaque") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
            closeUp(c);
            outline.setOpacity(0.5);
        });
        QTest::newRow("covering the viewport, opaque fill") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &outline) {
            closeUp(c);
            outline.setBrush(QColor(200, 30, 90));
        });
        QTest::newRow("covering the viewport, anti-aliased") << CanvasChange([closeUp](CanvasFixture &c, ScanOutlineItem &) {
            closeUp(c);
            c.view->setRenderHint(QPainter::Antialiasing, true);
        });
        QTest::newRow("item under it hidden") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &outline) {
            auto *under = new QGraphicsRectItem(-1000.0, -2500.0, 3000.0, 2000.0);
            under->setBrush(QColor(250, 160, 0));
            c.scene->addItem(under);
            under->stackBefore(outline.parentItem());
            shown(c);
            under->setVisible(false);
        });
    }

    void outlineShowsAsRendered()
    {
        QFETCH(CanvasChange, change);
        CanvasFixture canvas(10000.0, QSize(480, 420));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.scene->setSensorGeometry(10000.0, 7000.0, 500.0, 270.0, 0.0);
        canvas.view->setZoom(0.05);
        canvas.view->centerOn(0.0, 0.0);
        // A group holds the outline, as the monitor's overlay holds its scan.
        auto *group = new QGraphicsItemGroup;
        canvas.scene->addItem(group);
        auto *outline = new ScanOutlineItem(group);
        QPen pen(QColor(0, 0, 120));
        pen.setCosmetic(true);
        outline->setPen(pen);
        outline->setBrush(translucent(Qt::blue, 0.25));
        outline->setOutline(scanPath(0.4));

        change(canvas, *outline);
        const QImage after = shown(canvas);
        QCOMPARE(differingPixels(after, shownBlending(canvas, *outline)), 0);
        // Anti-aliased, the view's own paints and its renders elsewhere differ at the edges.
        if (!canvas.view->renderHints().testFlag(QPainter::Antialiasing))
            QCOMPARE(differingPixels(after, rendered(canvas, after.format())), 0);
        // The outline shows: its fill differs from the bare background.
        const QPoint inside = canvas.view->mapFromScene(QPointF(300.0, 0.0));
        QVERIFY(after.pixelColor(inside) != QColor(215, 215, 215));
    }

    void outlineOverPictureShowsAsRendered()
    {
        CanvasFixture canvas(10000.0, QSize(480, 420));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.view->setZoom(0.05);
        addBlueScan(canvas);
        const QImage after = shown(canvas);
        QCOMPARE(differingPixels(after, rendered(canvas, after.format())), 0);
    }

    // In the window, where the viewport lies away from the window's corner: what the screen
    // shows of it is what the view renders.
    void outlineInTheWindowShowsAsRendered()
    {
        CanvasFixture canvas(10000.0, QSize(480, 420));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.scene->setSensorGeometry(10000.0, 7000.0, 500.0, 270.0, 0.0);
        canvas.view->setZoom(0.05);
        addBlueScan(canvas);
        const QPoint corner = canvas.viewport()->mapTo(canvas.view.get(), QPoint(0, 0));
        QVERIFY(!corner.isNull());
        canvas.viewport()->repaint();
        QScreen *screen = canvas.view->screen();
        QVERIFY(screen);
        const QImage window = screen->grabWindow(canvas.view->winId(), corner.x(), corner.y(),
                                                 canvas.viewport()->width(), canvas.viewport()->height())
                                  .toImage();
        QCOMPARE(window.size(), canvas.viewport()->size());
        QCOMPARE(differingPixels(window.convertToFormat(QImage::Format_RGB32),
                                 rendered(canvas, QImage::Format_RGB32)),
                 0);
    }

    void backdropForTheFirstPaintingItemOnly_data()
    {
        QTest::addColumn<CanvasChange>("change");
        QTest::addColumn<bool>("handed");
        const CanvasChange nothing = [](CanvasFixture &, ScanOutlineItem &) {};
        QTest::newRow("alone") << nothing << true;
        QTest::newRow("after a rectangle") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.scene->addRect(-10.0, -10.0, 20.0, 20.0, QPen(Qt::red));
        }) << false;
        QTest::newRow("after a hidden rectangle") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.scene->addRect(-10.0, -10.0, 20.0, 20.0, QPen(Qt::red))->setVisible(false);
        }) << true;
        QTest::newRow("after a clear rectangle") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.scene->addRect(-10.0, -10.0, 20.0, 20.0, QPen(Qt::red))->setOpacity(0.0);
        }) << true;
        QTest::newRow("after an empty group") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.scene->addItem(new QGraphicsItemGroup);
        }) << true;
        QTest::newRow("anti-aliased") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.view->setRenderHint(QPainter::Antialiasing, true);
        }) << false;
        QTest::newRow("half opaque") << CanvasChange([](CanvasFixture &, ScanOutlineItem &) {}) << false;
    }

    void backdropForTheFirstPaintingItemOnly()
    {
        QFETCH(CanvasChange, change);
        QFETCH(bool, handed);
        CanvasFixture canvas(10000.0, QSize(300, 240));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.view->setZoom(0.05);
        ScanOutlineItem unused;
        change(canvas, unused);
        auto *probe = new BackdropProbe;
        canvas.scene->addItem(probe);
        if (QByteArray(QTest::currentDataTag()) == "half opaque")
            probe->setOpacity(0.5);
        const QImage image = shown(canvas);
        QVERIFY(probe->paints > 0);
        QCOMPARE(!probe->handed.isNull(), handed);
        if (handed) {
            // The picture under the probe with the colour blended in, pixel by pixel.
            probe->setVisible(false);
            QImage expected = shown(canvas).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&expected);
            painter.fillRect(expected.rect(), QColor(0, 0, 255, 64));
            painter.end();
            QCOMPARE(probe->handed.size(), expected.size());
            QCOMPARE(differingPixels(probe->handed.convertToFormat(QImage::Format_RGB32),
                                     expected.convertToFormat(QImage::Format_RGB32)),
                     0);
        }
        // Rendered elsewhere the item blends as usual.
        probe->setVisible(true);
        const int before = probe->paints;
        QImage elsewhere(canvas.viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&elsewhere);
        canvas.view->render(&painter, QRectF(elsewhere.rect()), canvas.viewport()->rect());
        painter.end();
        QVERIFY(probe->paints > before);
        QVERIFY(probe->handed.isNull());
        Q_UNUSED(image)
    }

    void blendLaidForAFirstItemOverTheViewport_data()
    {
        QTest::addColumn<CanvasChange>("change");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("laid");
        const CanvasChange nothing = [](CanvasFixture &, ScanOutlineItem &) {};
        const QRectF over(-5000.0, -5000.0, 10000.0, 10000.0);
        QTest::newRow("over the viewport") << nothing << over << true;
        QTest::newRow("within the viewport") << nothing << QRectF(-1000.0, -1000.0, 2000.0, 2000.0) << false;
        QTest::newRow("after a rectangle") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.scene->addRect(-10.0, -10.0, 20.0, 20.0, QPen(Qt::red));
        }) << over << false;
        QTest::newRow("anti-aliased") << CanvasChange([](CanvasFixture &c, ScanOutlineItem &) {
            c.view->setRenderHint(QPainter::Antialiasing, true);
        }) << over << false;
        QTest::newRow("half opaque") << nothing << over << false;
        QTest::newRow("ignoring transformations") << nothing << over << false;
        QTest::newRow("no colour to lay") << nothing << over << false;
    }

    // The view lays the picture with the item's colour blended in, and hands the item the plain
    // picture to put back, only when the item paints first and its bounds hold the viewport.
    void blendLaidForAFirstItemOverTheViewport()
    {
        QFETCH(CanvasChange, change);
        QFETCH(QRectF, rect);
        QFETCH(bool, laid);
        CanvasFixture canvas(10000.0, QSize(300, 240));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.scene->setSensorGeometry(10000.0, 7000.0, 500.0, 270.0, 0.0);
        canvas.view->setZoom(0.05);
        ScanOutlineItem unused;
        change(canvas, unused);
        const QImage bare = shown(canvas);
        auto *probe = new LayingProbe(rect);
        canvas.scene->addItem(probe);
        const QByteArray tag = QTest::currentDataTag();
        if (tag == "half opaque")
            probe->setOpacity(0.5);
        if (tag == "ignoring transformations")
            probe->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
        if (tag == "no colour to lay")
            probe->color = QColor();
        const QImage image = shown(canvas);
        QVERIFY(probe->paints > 0);
        QCOMPARE(!probe->handed.isNull(), laid);
        if (laid) {
            // The plain picture handed back; the viewport shows the picture with the colour
            // blended in, which the probe left as it was laid.
            QCOMPARE(differingPixels(probe->handed.convertToFormat(QImage::Format_RGB32),
                                     bare.convertToFormat(QImage::Format_RGB32)),
                     0);
            QImage expected = bare.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&expected);
            painter.fillRect(expected.rect(), probe->color);
            painter.end();
            QCOMPARE(differingPixels(image.convertToFormat(QImage::Format_RGB32),
                                     expected.convertToFormat(QImage::Format_RGB32)),
                     0);
        } else {
            QCOMPARE(differingPixels(image.convertToFormat(QImage::Format_RGB32), bare.convertToFormat(QImage::Format_RGB32)), 0);
        }
    }

    // An item that asks with another colour than the one laid, or none, gets no picture: the view
    // lays the plain picture again before the item paints.
    void plainPictureBackForAnotherColour_data()
    {
        QTest::addColumn<QColor>("asked");
        QTest::newRow("another colour") << QColor(255, 0, 0, 64);
        QTest::newRow("no colour") << QColor();
    }

    void plainPictureBackForAnotherColour()
    {
        QFETCH(QColor, asked);
        CanvasFixture canvas(10000.0, QSize(300, 240));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.view->setZoom(0.05);
        const QImage bare = shown(canvas);
        auto *probe = new LayingProbe(QRectF(-5000.0, -5000.0, 10000.0, 10000.0));
        probe->asked = asked;
        canvas.scene->addItem(probe);
        const QImage image = shown(canvas);
        QVERIFY(probe->paints > 0);
        QVERIFY(probe->handed.isNull());
        QCOMPARE(differingPixels(image.convertToFormat(QImage::Format_RGB32), bare.convertToFormat(QImage::Format_RGB32)), 0);
    }

    // An item the blend was laid for that does not take it up leaves one paint with the blend;
    // the view paints the viewport again at once with the plain picture and lays no more.
    void blendLeftLyingIsPaintedOver()
    {
        CanvasFixture canvas(10000.0, QSize(300, 240));
        canvas.scene->setBackgroundBrush(QColor(215, 215, 215));
        canvas.view->setZoom(0.05);
        const QImage bare = shown(canvas);
        auto *probe = new LayingProbe(QRectF(-5000.0, -5000.0, 10000.0, 10000.0));
        probe->paintNothing = true;
        canvas.scene->addItem(probe);
        QTest::ignoreMessage(QtWarningMsg, "A blended backdrop was laid for an item that did not paint; no more are laid");
        shown(canvas);
        QVERIFY(probe->paints > 0);
        const QImage again = shown(canvas);
        QCOMPARE(differingPixels(again.convertToFormat(QImage::Format_RGB32), bare.convertToFormat(QImage::Format_RGB32)), 0);
        // Items that take it up are no longer laid for either.
        probe->paintNothing = false;
        shown(canvas);
        QVERIFY(probe->handed.isNull());
    }
};

QTEST_MAIN(TestGraphicsViewBackdrop)
#include "tst_graphicsviewbackdrop.moc"
