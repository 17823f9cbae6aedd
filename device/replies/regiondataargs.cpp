/*
 * Fills a region record from constructor arguments and registers its type with Qt, once per
 * process, so that queued signals can carry it.
 */
#include "device/replies/regiondataargs.h"

// The dual flag is no argument: it stays false until a decoder sets it.
RegionDataArgs::RegionDataArgs(int areaIndex, int regionId, const QByteArray &regionData, int resolution,
                               int onDelay, int offDelay, bool rainFilter, int minDetectionWidth,
                               const QByteArray &rawData)
    : areaIndex(areaIndex)
    , regionId(regionId)
    , regionData(regionData)
    , resolution(resolution)
    , onDelay(onDelay)
    , offDelay(offDelay)
    , rainFilter(rainFilter)
    , minDetectionWidth(minDetectionWidth)
    , rawData(rawData)
{
}

void RegionDataArgs::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<RegionDataArgs>("RegionDataArgs");
        return true;
    }();
    Q_UNUSED(registered)
}
