/*
 * Constructing a settings object makes sure its type is registered with Qt.
 */
#include "sensor/protocol/sdcardsettings.h"

SDCardSettings::SDCardSettings()
{
    registerMetaType();
}

void SDCardSettings::registerMetaType()
{
    static const int id = qRegisterMetaType<SDCardSettings>("SDCardSettings");
    Q_UNUSED(id)
}
