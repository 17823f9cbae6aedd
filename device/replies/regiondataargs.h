#pragma once

#include <QByteArray>
#include <QMetaType>

// One region's step table as read from the scanner: 4 hexadecimal digits per step.
class RegionDataArgs
{
public:
    RegionDataArgs(int areaIndex = 0, int regionId = 0, const QByteArray &regionData = QByteArray(),
                   int resolution = 0, int onDelay = 0, int offDelay = 0, bool rainFilter = false,
                   int minDetectionWidth = -1, const QByteArray &rawData = QByteArray());

    int areaIndex;          // user area index (0 for area 1); -1 for the reference area
    int regionId;           // warning region index, or reference type
    QByteArray regionData;  // the step table
    int resolution;         // 0: 1081 steps, 1: 541, 2: 271 (firmware 2.4 and later)
    int onDelay;            // the region parameters below only from RVA scanners
    int offDelay;
    bool rainFilter;
    int minDetectionWidth;
    QByteArray rawData;     // a copy of the step table
    bool dual = false;      // the second protection or muting region of a dual-protection area

    static void registerMetaType();
};

Q_DECLARE_METATYPE(RegionDataArgs)
