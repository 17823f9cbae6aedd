#pragma once

#include <QImage>

class QColor;
class QGraphicsItem;
class QPainter;

// A view that lays a picture under the items it paints. A live item that blends a plain colour
// over that picture may copy the picture with the colour blended in instead: the same pixels
// for a fraction of the work. The view hands it out only while nothing the item would blend over
// differs from the picture.
class BackdropSource
{
public:
    virtual ~BackdropSource();

    // The picture under the paint of `item` through `painter`, with `color` blended over every
    // pixel, in device pixels from the viewport's corner; a null image when the item has to
    // blend as usual (another item painted under it, a paint elsewhere, no plain copy possible).
    virtual QImage blendedBackdrop(const QGraphicsItem *item, const QPainter *painter, const QColor &color) = 0;
};
