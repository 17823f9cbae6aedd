#pragma once

#include "files/xml/abstractxmlsavemanager.h"

// The area XML writer of the RV model.
class XmlSave_RV : public AbstractXmlSaveManager
{
protected:
    void writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const override;
    // Every region at full resolution: coarser grids are expanded to the field of view's steps.
    QVector<RegionPoint> pointsToWrite(const RegionObject &region) const override;
};
