#pragma once

#include "files/xml/xmlfilehandler_rv.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The area XML reader of the RVA model: the RV rules with warning delays, the protection
// region's minimum detection width passed on to the warnings, and outlines at full resolution.
class XmlFileHandler_RVA : public XmlFileHandler_RV
{
protected:
    void applyArea(const AreaRecord &record) override;
    void applyProtection(RegionObject *region, const RegionRecord &record, int number) override;
    void applyWarning(RegionObject *region, const RegionRecord &record, int number) override;
    void applyReference(RegionObject *region, const RegionRecord &record) override;
    void applyPoints(RegionObject *region, const RegionRecord &record) override;
    int filterScanSkipCount(int value) override;
};

QT_WARNING_POP
