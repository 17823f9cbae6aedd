#pragma once

#include <QColor>

class QTransform;

// An item that blends one plain translucent colour over everything inside its outline. When it
// paints first over the view's picture, the view may lay the picture with that colour blended in
// under it instead of the plain one; the item then puts the plain picture back outside its
// outline (`BackdropSource::plainBackdrop`). Every pixel is written once instead of twice.
class BackdropBlender
{
public:
    virtual ~BackdropBlender();

    // The colour a paint through a painter mapping the item with `deviceTransform` blends over
    // the inside of the outline, aliased and as a polygon filled odd-even, whose outside it can
    // fill again; an invalid colour when it paints in any other way.
    virtual QColor layableBlend(const QTransform &deviceTransform) const = 0;
};
