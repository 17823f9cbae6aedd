#include "model/definitions/abstractcheckunsupportsettings.h"

AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings(QObject *parent)
    : QObject(parent)
{
}

AbstractCheckUnSupportSettings::~AbstractCheckUnSupportSettings() = default;
