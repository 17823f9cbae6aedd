/*
 * Ends the width limit and the response time correction, and brings in two checks on values read
 * into the records: the master/slave numbers and the range of the widths.
 */
#include "files/unsupport/unsupport_rv_21x.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RV_21X::UnSupport_RV_21X(QObject *parent)
    : UnSupport_RV_20X(parent)
{
}

UnSupport_RV_21X::~UnSupport_RV_21X() = default;

int UnSupport_RV_21X::versionType() const
{
    return 3;
}

int UnSupport_RV_21X::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_21X::checkMinDetectionWidth(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_21X::checkMinDetectionWidth(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_21X::checkReferenceResponseTime(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_21X::checkReferenceResponseTime(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// A device outside the choices or a slave count below 1 or above the maximum gets its default; a
// count of 0, for example, is replaced and flagged.
quint64 UnSupport_RV_21X::checkMasterSlaveSetting(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::masterSlaveSetting(settings);
}

quint64 UnSupport_RV_21X::checkMinDetectionWidthRange(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::minDetectionWidthRange(settings, areas, UnSupportChecks::MinDetectionWidths);
}
