#pragma once

#include "device/generators/safetycommandgenerator_t05.h"

// Request generator of the first RV firmware: the t05 blocks, with their read requests.
class SafetyCommandGenerator_t05_v01 : public SafetyCommandGenerator_t05
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_v01(QObject *parent = nullptr);

    QByteArray readSettingCommand(SensorParamType type) override;
};
