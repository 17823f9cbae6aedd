#pragma once

#include "sensor/information/plxinformation.h"

#include <QtGlobal>

// What a report's area table takes of a scanner's record, taken when the scanner is handed over:
// the record may change before the table is first needed.
struct ScannerTableValues
{
    int areas = 0;
    int regions = 0;
    qint32 minRange = 0;
    qint32 areaMaxRange = 0;
    int fieldOfView = 0;
    // The scanner's own range, for the plot beside the table.
    qint32 maxRange = 0;

    static ScannerTableValues of(const PlxInformation &information)
    {
        return { information.maxAreas(), information.maxRegions(), information.minRange(),
                 information.areaMaxRange(), information.fieldOfView(), information.maxRange() };
    }
};
