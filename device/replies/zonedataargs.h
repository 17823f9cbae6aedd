#pragma once

#include <QMetaType>

// Progress of a zone read: zones read so far, the region kind (2 reference, 3 protection,
// 4 warning, 19 muting) and the zones to read.
class ZoneDataArgs
{
public:
    ZoneDataArgs(int current = 0, int regionKind = 0, int total = 0);

    int current;
    int regionKind;
    int total;

    static void registerMetaType();
};

Q_DECLARE_METATYPE(ZoneDataArgs)
