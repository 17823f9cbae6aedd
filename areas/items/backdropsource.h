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

    // For the paint of `item` through `painter` that the view began by laying the picture with
    // `color` blended in (`BackdropBlender`): the plain picture, in device pixels from the
    // viewport's corner, for the item to fill the outside of its outline with. A null image
    // when the view laid the plain picture; also when the blended one no longer fits the item's
    // paint (another colour, an invalid one, another painter state): the view then lays the
    // plain picture again through `painter` before it answers.
    virtual QImage plainBackdrop(const QGraphicsItem *item, QPainter *painter, const QColor &color) = 0;
};
