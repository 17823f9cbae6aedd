/*
 * Builds the status value that accompanies a scan and makes it known to Qt's meta-type system.
 * Both constructors call registerMetaType, whose function-local statics do the work on the first
 * call and nothing later, so creating one status per scan stays cheap.
 */
#include "sensor/scan/safetyoperatingstatus.h"

namespace SafetyData {

SafetyOperatingStatus::SafetyOperatingStatus()
{
    registerMetaType();
}

// Values are stored unchecked. Many neighbouring parameters share a type, so swapped arguments
// still compile; encoderAngleVelocity comes second to last here although its field follows
// encoderSpeed.
SafetyOperatingStatus::SafetyOperatingStatus(
    int operationMode, int areaNumber, bool errorStatus, int lastErrorNumber, bool lockoutStatus,
    const QList<bool> &ossdStatus1, const QList<bool> &ossdStatus2, const QList<bool> &warningStatus1,
    const QList<bool> &warningStatus2, const QList<bool> &mutingStateOssd, const QList<bool> &resetRequest,
    int encoderSpeed, int patternNumber, int auxValue1, int auxValue2, bool contaminationStatus,
    const QString &auxText, qint64 statusCounter, bool auxFlag, bool laserOff, int auxValue3, int encoderAngleVelocity,
    const std::array<int, 8> &detectionStep)
    : operationMode(operationMode)
    , areaNumber(areaNumber)
    , errorStatus(errorStatus)
    , lastErrorNumber(lastErrorNumber)
    , lockoutStatus(lockoutStatus)
    , ossdStatus1(ossdStatus1)
    , ossdStatus2(ossdStatus2)
    , warningStatus1(warningStatus1)
    , warningStatus2(warningStatus2)
    , mutingStateOssd(mutingStateOssd)
    , resetRequest(resetRequest)
    , encoderSpeed(encoderSpeed)
    , encoderAngleVelocity(encoderAngleVelocity)
    , patternNumber(patternNumber)
    , auxValue1(auxValue1)
    , auxValue2(auxValue2)
    , contaminationStatus(contaminationStatus)
    , auxText(auxText)
    , statusCounter(statusCounter)
    , auxFlag(auxFlag)
    , laserOff(laserOff)
    , auxValue3(auxValue3)
    , detectionStep(detectionStep)
{
    registerMetaType();
}

void SafetyOperatingStatus::registerMetaType()
{
    // Both spellings, so that queued connections declared with either name work.
    static const int id = qRegisterMetaType<SafetyOperatingStatus>("SafetyData::SafetyOperatingStatus");
    // The class is already registered at this point, so the second name becomes an alias of the
    // same type.
    static const int bare = qRegisterMetaType<SafetyOperatingStatus>("SafetyOperatingStatus");
    Q_UNUSED(id)
    Q_UNUSED(bare)
}

} // namespace SafetyData
