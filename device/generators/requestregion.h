#pragma once

#include <QSharedPointer>
#include <QVector>

class AbstractRegionObject;

// What an area request reads of one region, taken once per request: the outline and the
// settings that the region-data encoding needs, and the outline of a muting region's master.
struct RequestRegion {
    // One step of an outline.
    struct Point {
        bool vertex = false;
        int distance = 0; // mm; 0 means no outline at this step
    };

    bool present = false; // a region was given
    bool enabled = false;
    int zoneType = -1;    // 2 reference, 3 protection, 4 warning, 19 muting
    double maxRange = 0.0;
    int tolerance = 100;
    int responseTime = 0;
    int stepsFactor = 1;
    QVector<Point> points;
    // Region parameters: the delays are -1 when the region has no parameter set.
    int onDelay = -1;
    int offDelay = -1;
    int minDetectionWidth = 0;
    bool rainFilter = false;
    bool hasMaster = false;
    QVector<Point> masterPoints;

    RequestRegion() = default;
    // Reads a region of the area model; a null pointer gives a region that is not present.
    static RequestRegion fromRegion(const QSharedPointer<AbstractRegionObject> &region);
};
