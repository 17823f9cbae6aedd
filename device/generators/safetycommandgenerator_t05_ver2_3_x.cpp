#include "device/safetycommandgenerator_t05_ver2_3_x.h"

#include "model/areasequencedestination.h"
#include "model/areasequencesetting.h"
#include "model/auxiliarysetting.h"
#include "model/edmsetting.h"
#include "model/encoderinputsetting.h"
#include "model/encoderpatternsetting.h"
#include "model/generalsetting.h"
#include "model/interlocksetting.h"
#include "model/ipaddresssetting.h"
#include "model/laseroffmodesetting.h"
#include "model/masterslavesetting.h"
#include "model/mutingsetting.h"
#include "model/nanosegdisplaysetting.h"
#include "model/referencemonitorsetting.h"
#include "model/safetysensorsettings.h"
#include "model/sensingsetting.h"
#include "model/udpcommunicationsetting.h"

SafetyCommandGenerator_t05_Ver2_3_X::SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::readErrorLogCommand()
{
    return QByteArrayLiteral("ER02");
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::readEncoderInputCommand(int)
{
    return settingReadCommand(QByteArrayLiteral("0B"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::encoderInputCommand(Settings *settings, int, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    return blockHeader(QByteArrayLiteral("0B"), readBack) + encoderBlockData(encoder, 8, true);
}
