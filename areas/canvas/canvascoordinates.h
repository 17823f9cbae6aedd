#pragma once

#include <QPair>
#include <QPointF>

// Conversions between the canvas (scene) coordinates, in which regions and scans are drawn,
// and the user coordinates of the numeric forms and the pointer read-out. Both are in
// millimetres with the scanner at the origin. On the canvas the scanner looks along +x and
// -y lies to its right; in user coordinates X points right and Y forward, and user angles
// run from X towards Y. A user point (x, y) is the canvas point (y, -x).

QPointF userToScene(const QPointF &p);
// The inverse of userToScene; points within 1e-12 of the origin come back as (0, 0).
QPointF sceneToUser(const QPointF &p);
// Distance from the origin, rounded to whole millimetres (halves away from zero), and the
// user angle of the point in [0, 360); with signedAngle, angles above 270 come back
// below zero, so the result lies in (-90, 270].
QPair<double, double> sceneToPolar(const QPointF &p, bool signedAngle);
// A user angle as the canvas angle from +x towards +y, in (-450, 270).
double userAngleToScene(double angle);
// Turns point about centre: its line angle from the centre (QLineF convention, counter-
// clockwise on the screen) decreases by angle; the distance stays.
QPointF rotatePoint(const QPointF &point, const QPointF &centre, double angle);
// A point of a plot turned by rotation (and mirrored when flipped) in the coordinates of the
// region drawn on it: turned back about the scanner, then mirrored. plotToRegion undoes
// regionToPlot; both are exact on a plot standing unturned or turned by quarter turns.
QPointF plotToRegion(const QPointF &point, double rotation, bool flipped);
QPointF regionToPlot(const QPointF &point, double rotation, bool flipped);
// The multiple of step nearest to value, halves away from zero; value itself for a step of
// zero or one that is not a number.
double roundToStep(double value, double step);
