#include "device/safetycommandgenerator_t05_ver2_1_x.h"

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

SafetyCommandGenerator_t05_Ver2_1_X::SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent)
    : SafetyCommandGenerator_t05_v02(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_1_X::extendedFunctionsCommand(Settings *settings,
                                                                         const RequestAreaList &areas, bool readBack)
{
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    const QByteArray data = extendedFunctionsData(settings, areas, 32);
    if (data.isEmpty() || !monitor)
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    return blockHeader(QByteArrayLiteral("0A"), readBack) + data + toFixedHex(int(monitor->responseTime()), 2)
           + QByteArray(14, '0');
}
