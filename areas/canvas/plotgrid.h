#pragma once

#include <QString>
#include <QVector>

// The arithmetic of the canvas background: which decade grid suits the visible extent and
// how distances are labelled. Scene units are millimetres.
class PlotGrid
{
public:
    struct Spacing
    {
        int finest = 100; // spacing of the finest grid level, mm
        int levels = 4;   // levels drawn, each ten times coarser than the one before
    };

    // The grid for the larger side of the visible rectangle, in mm.
    static Spacing spacingFor(double visibleExtent);

    // The grid lines from first (aligned to the spacing) up to, not including, end that
    // carry a label: every line when there are at most six columns, otherwise only the
    // multiples of five spacings.
    static QVector<int> labelledLines(int first, int end, int spacing);

    // A distance as the labels show it: "0mm", "5cm", "2.5m", "-1m".
    static QString labelText(double value);

    // The aligned first grid line at or before a truncated edge: edge minus its remainder,
    // the remainder keeping the sign of the edge.
    static int alignedStart(int edge, int spacing);
};
