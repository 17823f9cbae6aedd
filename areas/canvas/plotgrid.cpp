/*
 * Picks a grid spacing from the visible extent, then aligns, thins and labels the lines at that
 * spacing.
 */
#include "areas/canvas/plotgrid.h"

#include <QtMath>

PlotGrid::Spacing PlotGrid::spacingFor(double visibleExtent)
{
    // Rounding moves the switch to 3.5 units: 350000 mm already gets the 100 m grid.
    if (qRound(visibleExtent / 100000.0) >= 4)
        return {100000, 1};
    if (qRound(visibleExtent / 10000.0) >= 4)
        return {10000, 2};
    if (qRound(visibleExtent / 1000.0) >= 4)
        return {1000, 3};
    return {100, 4};
}

QVector<int> PlotGrid::labelledLines(int first, int end, int spacing)
{
    QVector<int> lines;
    // A spacing of zero would divide by zero below.
    if (spacing <= 0)
        return lines;
    // From 0 to 8000 at spacing 1000 there are eight columns, so only 0 and 5000 are kept.
    const bool sparse = (end - first) / spacing > 6;
    const int every = 5 * spacing;
    for (int x = first; x < end; x += spacing) {
        if (!sparse || x % every == 0)
            lines.append(x);
    }
    return lines;
}

QString PlotGrid::labelText(double value)
{
    double shown = value;
    const char *unit = "mm";
    if (qAbs(value) / 1000.0 >= 1.0) {
        shown = value / 1000.0;
        unit = "m";
    } else if (qAbs(value) / 10.0 >= 1.0) {
        shown = value / 10.0;
        unit = "cm";
    }
    return QStringLiteral("%1%2").arg(QString::number(shown, 'g', 6), QLatin1String(unit));
}

int PlotGrid::alignedStart(int edge, int spacing)
{
    // Rounds toward zero: at spacing 1000, 2500 gives 2000 and -2500 gives -2000.
    return spacing > 0 ? edge - edge % spacing : edge;
}
