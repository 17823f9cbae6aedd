/*
 * Compares two headers field by field, and a single difference makes them unequal.
 */
#include "files/measurement/measurementinfo.h"

bool MeasurementInfo::operator==(const MeasurementInfo &other) const
{
    // A field added to the struct must be added here too; otherwise headers that differ only in it
    // count as equal, for operator!= as well.
    return appVersion == other.appVersion && model == other.model && modelName == other.modelName
        && serialNumber == other.serialNumber && startStep == other.startStep && endStep == other.endStep
        && frontStep == other.frontStep && minDistance == other.minDistance && maxDistance == other.maxDistance
        && totalSteps == other.totalSteps && scanMsec == other.scanMsec && grouping == other.grouping
        && captureMode == other.captureMode && motorSpeed == other.motorSpeed && version == other.version
        && versionName == other.versionName && detectArea == other.detectArea;
}
