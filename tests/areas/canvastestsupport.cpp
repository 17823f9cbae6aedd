#include "canvastestsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "model/areas/areaobject.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"

CanvasFixture::CanvasFixture(double halfSide, const QSize &size)
    : view(new GraphicsView)
    , scene(new Scene)
{
    scene->setSceneRect(-halfSide, -halfSide, 2.0 * halfSide, 2.0 * halfSide);
    view->setScene(scene.get());
    view->resize(size);
    view->show();
    // On X under load (software OpenGL, sanitizers) the first expose can take seconds.
    QVERIFY(QTest::qWaitForWindowExposed(view.get(), 60000));
    view->setZoom(1.0);
    view->centerOn(0.0, 0.0);
}

QWidget *CanvasFixture::viewport() const
{
    return view->viewport();
}

QPointF CanvasFixture::sceneAt(const QPoint &pixel) const
{
    return view->mapToScene(pixel);
}

namespace CanvasInput {

void press(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    QTest::mousePress(viewport, button, Qt::NoModifier, pos);
}

void release(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    QTest::mouseRelease(viewport, button, Qt::NoModifier, pos);
}

void move(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void click(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    press(viewport, pos, button);
    release(viewport, pos, button);
}

void doubleClick(QWidget *viewport, const QPoint &pos)
{
    press(viewport, pos);
    release(viewport, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    release(viewport, pos);
}

void drag(QWidget *viewport, const QPoint &from, const QPoint &to, Qt::MouseButton button)
{
    press(viewport, from, button);
    move(viewport, (from + to) / 2, button);
    move(viewport, to, button);
    release(viewport, to, button);
}

} // namespace CanvasInput

namespace CanvasImage {

QImage render(GraphicsView *view)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    painter.end();
    return image;
}

bool sameColor(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QImage shown(QWidget *viewport)
{
    return viewport->grab().toImage();
}

QImage rendered(GraphicsView *view, QImage::Format format)
{
    QImage image(view->viewport()->size(), format);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    painter.end();
    return image;
}

int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x];
            const QRgb pb = lineB[x];
            if (qAbs(qRed(pa) - qRed(pb)) > tolerance || qAbs(qGreen(pa) - qGreen(pb)) > tolerance
                || qAbs(qBlue(pa) - qBlue(pb)) > tolerance || qAbs(qAlpha(pa) - qAlpha(pb)) > tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace CanvasImage

QSharedPointer<AreaObject> wavyArea(AbstractRegionFactory &factory, int seed, const WavyAreaShape &shape)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    area->setId(1);
    area->setVersionType(1, SensorTypeInformation::RVA);
    area->setWarningRange(20000.0);
    area->setProtectionRange(20000.0);
    area->setRegionsCount(RegionType::ProtectionRegion, shape.protections);
    area->setRegionsCount(RegionType::WarningRegion, shape.warnings);
    area->setEnabled(true);
    for (int r = 0; r < area->size(); ++r) {
        RegionObject *region = area->regionObjectAt(r);
        QVector<RegionPoint> points = region->points();
        for (int i = 0; i < points.size(); ++i) {
            points[i].setDistance(int(1500 + shape.spacing * r + shape.swing * std::sin(0.03 * i + seed + r)));
            points[i].vertex = i % shape.vertexEvery == 0 || i == points.size() - 1;
        }
        region->setPoints(points);
    }
    return area;
}
