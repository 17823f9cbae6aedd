/*
 * Builds the progress value of a zone read and registers its type with Qt, once per process.
 */
#include "device/replies/zonedataargs.h"

ZoneDataArgs::ZoneDataArgs(int current, int regionKind, int total)
    : current(current)
    , regionKind(regionKind)
    , total(total)
{
}

void ZoneDataArgs::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<ZoneDataArgs>("ZoneDataArgs");
        return true;
    }();
    Q_UNUSED(registered)
}
