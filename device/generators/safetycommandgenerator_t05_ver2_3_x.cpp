/*
 * Moves the encoder input block to sub-code "0B" for both reading and writing, and changes the
 * error-log request. The extended functions with their response time still come from the parent
 * class.
 */
#include "device/generators/safetycommandgenerator_t05_ver2_3_x.h"

#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"

SafetyCommandGenerator_t05_Ver2_3_X::SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::readErrorLogCommand()
{
    return QByteArrayLiteral("ER02");
}

// The inherited read dispatcher calls this for the encoder input and its three extended parts, so
// they all switch to "0B" without a new dispatcher.
QByteArray SafetyCommandGenerator_t05_Ver2_3_X::readEncoderInputCommand(int)
{
    return settingReadCommand(QByteArrayLiteral("0B"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::encoderInputCommand(Settings *settings, int, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    // One block carries all 8 patterns, so the pattern offset has no use here; the sub-code must
    // stay the same as in readEncoderInputCommand.
    return blockHeader(QByteArrayLiteral("0B"), readBack) + encoderBlockData(encoder, 8, true);
}
