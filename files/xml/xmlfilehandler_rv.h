#pragma once

#include "files/xml/xmlfilehandler.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The area XML reader of the RV model: protection delays and outlines, warning, reference and
// muting outlines, each reduced to its region's grid; the scan skip count only where the
// firmware has it.
class XmlFileHandler_RV : public XmlFileHandler
{
protected:
    void applyArea(const AreaRecord &record) override;
    void applyAreaRegions(AreaObject &area, const AreaRecord &record) override;
    void applyWarning(RegionObject *region, const RegionRecord &record, int number) override;
    void applyReference(RegionObject *region, const RegionRecord &record) override;
    void applyPoints(RegionObject *region, const RegionRecord &record) override;
    int filterScanSkipCount(int value) override;
};

QT_WARNING_POP
