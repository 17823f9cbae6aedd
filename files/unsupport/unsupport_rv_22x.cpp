/*
 * Changes only the reported version type, to 4; the checks are those of UnSupport_RV_21X.
 */
#include "files/unsupport/unsupport_rv_22x.h"

UnSupport_RV_22X::UnSupport_RV_22X(QObject *parent)
    : UnSupport_RV_21X(parent)
{
}

UnSupport_RV_22X::~UnSupport_RV_22X() = default;

int UnSupport_RV_22X::versionType() const
{
    return 4;
}

int UnSupport_RV_22X::sensorModel() const
{
    return 0;
}
