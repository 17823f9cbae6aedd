#pragma once

#include <QMetaType>

// The steps of a configuration write, as the transmit pages and the edition page count them.
enum StateType : int {
    WriteStartProcess = 0,
    ParametersWrite = 1,
    ReferenceAreaWrite = 2,
    ProtectAreaWrite = 3,
    WarningAreaWrite = 4,
    MutingAreaWrite = 5,
    WriteEndProcess = 6,
    SensorRestart = 7,
};

Q_DECLARE_METATYPE(StateType)
