/*
 * Relaxes the RV 1.0X checks: the width limit rises by one index, and five corrections are ended
 * by overrides that leave their arguments alone and return 0. Each check is replaced in both
 * overloads, because an inherited one left behind would still reset the setting on its own path.
 */
#include "files/unsupport/unsupport_rv_20x.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RV_20X::UnSupport_RV_20X(QObject *parent)
    : UnSupport_RV_10X(parent)
{
}

UnSupport_RV_20X::~UnSupport_RV_20X() = default;

int UnSupport_RV_20X::versionType() const
{
    return 2;
}

int UnSupport_RV_20X::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_20X::checkMinDetectionWidth(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::minDetectionWidth(editor, 3);
}

// Only a width above the limit changes: index 4 becomes 3 and is flagged, while index 3 stays and
// gives 0.
quint64 UnSupport_RV_20X::checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::minDetectionWidth(settings, 3);
}

quint64 UnSupport_RV_20X::checkLaserOffMode(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkLaserOffMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkUpsideDown(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkUpsideDown(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkErrorTolerance(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkErrorTolerance(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkEncoderVelocity(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkEncoderVelocity(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_20X::checkScanSkipCount(UnSupportSettingsEditor *)
{
    return 0;
}

// Counts are kept here, but the inherited checkScanSkipCountRange still applies to those a file
// holds.
quint64 UnSupport_RV_20X::checkScanSkipCount(SafetySensorSettings *, AreaList *)
{
    return 0;
}
