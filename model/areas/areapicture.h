#pragma once

#include <QPixmap>
#include <QString>

class AreaObject;

// Renders an area as a fixed-size picture without any widget: the field around the scanner
// with a scale in metres, the grid and the area's enabled regions in their colours.
class AreaPicture
{
public:
    static constexpr int Side = 500;

    static QPixmap render(const AreaObject &area);

    // Metres from the scanner to the edge of the picture: the largest extent of the enabled
    // protection, warning and reference regions, rounded up to a whole metre.
    static int scaleMetres(const AreaObject &area);

    // A scale label: 5 gives "5m", 2.5 gives "2.5m".
    static QString scaleLabel(double metres);
};
