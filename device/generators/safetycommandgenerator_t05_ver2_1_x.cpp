/*
 * Builds the extended-functions block with the reference monitor's response time placed after the
 * inherited area data. An ExtendedFunctions write arrives here through the inherited dispatcher's
 * virtual call, while the matching read request is inherited unchanged.
 */
#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"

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

SafetyCommandGenerator_t05_Ver2_1_X::SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent)
    : SafetyCommandGenerator_t05_v02(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_1_X::extendedFunctionsCommand(Settings *settings,
                                                                         const RequestAreaList &areas, bool readBack)
{
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    const QByteArray data = extendedFunctionsData(settings, areas, 32);
    // The shared data builder does not look at the monitor record, so it is tested here as well,
    // before its response time is read.
    if (data.isEmpty() || !monitor)
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    // The response time takes the first 2 of the 16 filler characters used by the parent, leaving
    // 14 zeros, so the block keeps its length.
    return blockHeader(QByteArrayLiteral("0A"), readBack) + data
           + unsignedField(monitor->responseTime(), 2, QStringLiteral("Reference response time")) + QByteArray(14, '0');
}
