#pragma once

#include "files/xml/abstractxmlsavemanager.h"

// The area XML writer of the MZC model.
class XmlSave_MZC : public AbstractXmlSaveManager
{
protected:
    void writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const override;
};
