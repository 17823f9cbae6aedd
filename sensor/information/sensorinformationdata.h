#pragma once

#include <QMetaType>

#include <array>

// One sensor-information reply ("SI00"): terminal states, encoder directions, counts and
// speeds, contamination levels, in the fixed order of the reply. The firmware classes that
// poll it fill the record; others hand on the defaults.
class SensorInformationData
{
public:
    SensorInformationData();

    // Registers the type under the name "SensorInformationData" (once per process).
    static void registerMetaType();

    static constexpr int NotAvailable = 65535; // pulse count of an encoder not in use

    std::array<int, 4> statusValues{};
    std::array<bool, 4> flags{};
    // OSSD1, OSSD2, OSSD3, OSSD4, RES_REQ1, RES_REQ2
    std::array<bool, 6> outputStates{};
    // RESET1, RESET2, IN_A … IN_E, IN_A(Inv) … IN_E(Inv)
    std::array<bool, 12> inputStates{};
    std::array<bool, 12> secondInputStates{};
    // Per encoder: 1 forward, 2 reverse, any other value invalid.
    std::array<int, 4> encoderDirections{{1, 1, 1, 1}};
    int encoderValue = 0;
    std::array<int, 4> encoderPulseCounts{};
    std::array<int, 4> encoderSpeeds{}; // cm/s
    int speed = 0;                      // cm/s
    int angularSpeed = 0;               // deg/s
    std::array<int, 8> contaminationLevels{};
    qint64 counter = 0;
};

Q_DECLARE_METATYPE(SensorInformationData)
