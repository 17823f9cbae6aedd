#pragma once

#include "files/xml/abstractxmlsavemanager.h"

// The area XML writer of the RVA model.
class XmlSave_RVA : public AbstractXmlSaveManager
{
protected:
    void writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const override;
};
