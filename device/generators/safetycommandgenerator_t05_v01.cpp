/*
 * Reads settings through the shared t05 requests, handing them sub-code "08" as the read for the
 * encoder input.
 */
#include "device/generators/safetycommandgenerator_t05_v01.h"

SafetyCommandGenerator_t05_v01::SafetyCommandGenerator_t05_v01(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{
}

QByteArray SafetyCommandGenerator_t05_v01::readSettingCommand(SensorParamType type)
{
    return readT05SettingCommand(type, settingReadCommand(QByteArrayLiteral("08")));
}
