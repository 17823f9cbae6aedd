#pragma once

#include "files/xml/xmlfilehandler.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The area XML reader of the MZC model: delays of protection and warning regions, tolerance and
// response time of the reference region; region counts grow to the numbers the file uses
// within the model's limits.
class XmlFileHandler_MZC : public XmlFileHandler
{
public:
    // Region records one area takes, without and with muting, and regions of all areas together.
    static constexpr int MaxRegionRecords = 5;
    static constexpr int MaxMutingRegionRecords = 10;
    static constexpr int MaxTotalRegions = 176;

    QVector<QSharedPointer<AreaObject>> resultAreas() override;

protected:
    void applyArea(const AreaRecord &record) override;
    void applyAreaRegions(AreaObject &area, const AreaRecord &record) override;
    void applyPoints(RegionObject *region, const RegionRecord &record) override;
    int filterScanSkipCount(int value) override;
};

QT_WARNING_POP
