#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <array>

namespace SafetyData {

// The scanner's state at one scan: mode, active area, error and lockout state, outputs,
// muting and reset requests, encoder values, contamination, laser-off and the detection
// steps. lastErrorNumber is the scanner's number as parsed; the scanner handle raises it by
// 64 into the numbering of the error-code tables before the status leaves it.
class SafetyOperatingStatus
{
public:
    SafetyOperatingStatus();
    SafetyOperatingStatus(int operationMode, int areaNumber, bool errorStatus, int lastErrorNumber,
                          bool lockoutStatus, const QList<bool> &ossdStatus1, const QList<bool> &ossdStatus2,
                          const QList<bool> &warningStatus1, const QList<bool> &warningStatus2,
                          const QList<bool> &mutingStateOssd, const QList<bool> &resetRequest, int encoderSpeed,
                          int patternNumber, int auxValue1, int auxValue2, bool contaminationStatus,
                          const QString &auxText, qint64 statusCounter, bool auxFlag, bool laserOff, int auxValue3,
                          int encoderAngleVelocity, const std::array<int, 8> &detectionStep);

    // Registers the type under the names "SafetyData::SafetyOperatingStatus" and
    // "SafetyOperatingStatus" (once per process).
    static void registerMetaType();

    static constexpr int NoDetection = 65535;

    int operationMode = 0;
    int areaNumber = 0;
    bool errorStatus = false;
    int lastErrorNumber = 0;
    bool lockoutStatus = false;
    QList<bool> ossdStatus1;
    QList<bool> ossdStatus2;
    QList<bool> warningStatus1;
    QList<bool> warningStatus2;
    QList<bool> mutingStateOssd;
    QList<bool> resetRequest;
    int encoderSpeed = 0;
    int encoderAngleVelocity = 0;
    int patternNumber = -1;
    int auxValue1 = 0;
    int auxValue2 = 0;
    bool contaminationStatus = false;
    QString auxText;
    qint64 statusCounter = 0;
    bool auxFlag = false;
    bool laserOff = false;
    int auxValue3 = 1;
    std::array<int, 8> detectionStep{{NoDetection, NoDetection, NoDetection, NoDetection, NoDetection, NoDetection,
                                      NoDetection, NoDetection}};
};

} // namespace SafetyData

Q_DECLARE_METATYPE(SafetyData::SafetyOperatingStatus)
