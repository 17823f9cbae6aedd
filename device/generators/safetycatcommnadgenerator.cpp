/*
 * Builds the payloads that write and read settings and regions for up to 176 areas, as text made
 * of hexadecimal fields. writeSettingBlock and readSettingCommand pick a builder or a sub-code by
 * setting type, and both directions share the sub-code methods, so a block is read under the code
 * it was written with. The settings blocks built here start with blockHeader and append fields of
 * fixed width, whose order is the format. When a record is missing or a value does not fit, the
 * result of refuse is returned in place of the payload.
 */
#include "device/generators/safetycatcommnadgenerator.h"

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

#include <QStringList>

namespace {
// 176 is five comment parts of 32 areas and a last one of 16, so it has to change together with
// LastCommentOffset, which is 5 * 32.
constexpr int MzcAreaCount = 176;
constexpr int MzcPatternCount = 32;
constexpr int EntryCount = 8;
constexpr int CommentsPerPart = 32;
constexpr int LastCommentOffset = 160;
constexpr int DestinationCount = 10;
}

SafetyCatCommnadGenerator::SafetyCatCommnadGenerator(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{
}

// ---- block tables ------------------------------------------------------------------------

QByteArray SafetyCatCommnadGenerator::writeSettingBlock(SensorParamType type, Settings *settings,
                                                        const RequestAreaList &areas, bool readBack)
{
    // The areas list is used only by the sensing, area count and comment blocks. An unknown type
    // returns an empty payload without a refusal.
    switch (type) {
    case Sensing:
        return sensingBlock(settings, areas, readBack);
    case AreaCount:
        return areaCountCommand(areas, readBack);
    case Udp:
        return udpCommand(settings, readBack);
    case SlaveAddress:
        return slaveAddressCommand(settings, readBack);
    case ProjectInfo:
        return projectHeaderCommand(settings, readBack);
    case AreaSequence:
        return areaSequenceCommand(settings, 0, readBack);
    case Interlock:
        return interlockCommand(settings, readBack);
    case Muting:
        return mutingCommand(settings, readBack);
    case Comment:
    case Comment2:
    case Comment3:
    case Comment4:
    case Comment5:
    case Comment6:
        // Relies on the comment types having consecutive values: Comment3 then gives 2 * 32 = 64,
        // the block for areas 65 to 96.
        return commentCommand(areas, (int(type) - int(Comment)) * CommentsPerPart, readBack);
    case ConfigurationID:
        return configurationIdCommand(settings, readBack);
    default:
        // The encoder types have to be consecutive too, since the distance from EncoderBasic is
        // the part index: 0 for the basic part, 1 to 16 for the speed tables.
        if (type >= EncoderBasic && type <= EncoderSpeedHigh8)
            return encoderInputCommand(settings, int(type) - int(EncoderBasic), readBack);
        return QByteArray();
    }
}

// Asks for a block by its code and needs no settings. The codes 01 and 02 are written out here and
// again in areaCountCommand and udpCommand, so each pair must stay equal.
QByteArray SafetyCatCommnadGenerator::readSettingCommand(SensorParamType type)
{
    switch (type) {
    case Sensing:
        return settingReadCommand(sensingSubCode());
    case AreaCount:
        return settingReadCommand(QByteArrayLiteral("01"));
    case Udp:
        return settingReadCommand(QByteArrayLiteral("02"));
    case SlaveAddress:
        return settingReadCommand(slaveAddressSubCode());
    case ProjectInfo:
        return settingReadCommand(projectInfoSubCode());
    case AreaSequence:
        return settingReadCommand(areaSequenceSubCode(0));
    case Interlock:
        return settingReadCommand(interlockSubCode());
    case Muting:
        return settingReadCommand(mutingSubCode());
    case Comment:
    case Comment2:
    case Comment3:
    case Comment4:
    case Comment5:
    case Comment6: {
        // A named variable is needed because commentSubCode takes its offset by non-const
        // reference.
        int offset = (int(type) - int(Comment)) * CommentsPerPart;
        return settingReadCommand(commentSubCode(offset));
    }
    case ConfigurationID:
        return readConfigurationIdCommand();
    default:
        if (type >= EncoderBasic && type <= EncoderSpeedHigh8)
            return readEncoderInputCommand(int(type) - int(EncoderBasic));
        return QByteArray();
    }
}

// ---- sub-codes ---------------------------------------------------------------------------

QByteArray SafetyCatCommnadGenerator::slaveAddressSubCode()
{
    return QByteArrayLiteral("03");
}

QByteArray SafetyCatCommnadGenerator::projectInfoSubCode()
{
    return QByteArrayLiteral("07");
}

// Maps the offset of a comment part to its code. An offset not listed, such as 0 or 50, gives 08,
// the code of the first part; the argument itself is not changed.
QByteArray SafetyCatCommnadGenerator::commentSubCode(int &areaOffset)
{
    switch (areaOffset) {
    case 32:
        return QByteArrayLiteral("09");
    case 64:
        return QByteArrayLiteral("0A");
    case 96:
        return QByteArrayLiteral("0B");
    case 128:
        return QByteArrayLiteral("0C");
    case 160:
        return QByteArrayLiteral("0D");
    default:
        return QByteArrayLiteral("08");
    }
}

QByteArray SafetyCatCommnadGenerator::mutingSubCode()
{
    return QByteArrayLiteral("06");
}

QByteArray SafetyCatCommnadGenerator::areaSequenceSubCode(int)
{
    return QByteArrayLiteral("10");
}

// Counts up in hexadecimal from 0x19: part 1 gives 1A, part 7 gives 20 and part 16 gives 29. An
// index out of range falls back to part 0, as it does in encoderInputCommand, so code and content
// stay matched.
QByteArray SafetyCatCommnadGenerator::encoderSubCode(int partIndex)
{
    return hex(0x19 + (partIndex >= 0 && partIndex <= 16 ? partIndex : 0), 2);
}

QByteArray SafetyCatCommnadGenerator::stepsFactorCode(int)
{
    return QByteArray();
}

// ---- settings blocks ---------------------------------------------------------------------

QByteArray SafetyCatCommnadGenerator::sensingBlock(Settings *settings, const RequestAreaList &areas, bool readBack)
{
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    const NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!sensing || !display || !monitor)
        return refuse("sensing", QStringLiteral("the configuration lacks a record"));
    // Entry 0 stands for no area, so 5 entries give 4 areas. An empty list, or one with entry 0
    // alone, still sends 1.
    const int areaNumber = areas.size() - 1 > 0 ? areas.size() - 1 : 1;
    if (areaNumber > 0xFF)
        return refuse("sensing", QStringLiteral("%1 areas do not fit the block").arg(areaNumber));
    const QList<bool> muting = sensing->mutingHardwareInputUsed();
    const QList<bool> interlock = sensing->interlockHardwareInputUsed();
    // Also reached from the sensing request alone, outside the settings entry's check.
    const int refusals = fieldRefusals();
    QByteArray payload = blockHeader(sensingSubCode(), readBack);
    // 22 is the sum of the field widths below, in order: 2 + 2 + 1 + 1 + 2 + 2 + 2 + 2 + 4 + 4.
    payload.reserve(payload.size() + 22);
    // A configuration made without a width editor holds -1, which goes out as FF.
    payload += numberField(sensing->minimumDetectionWidth(), 2, -1, 0xFF, QStringLiteral("Minimum detection width"));
    payload += hex(convertInputDelay(sensing->areaInputDelay(), Application_To_Sensor), 2);
    payload += '0';
    payload += flag(display->enabled(), 1);
    payload += hex(areaNumber, 2);
    payload += flag(monitor->enabled());
    payload += unsignedField(sensing->auxOutput1(), 2, QStringLiteral("Auxiliary output 1"));
    payload += unsignedField(sensing->auxOutput2(), 2, QStringLiteral("Auxiliary output 2"));
    payload += QByteArrayLiteral("0000");
    // Muting comes first, then interlock, with two flags each; value() supplies false where a list
    // is shorter.
    for (const QList<bool> &used : {muting, interlock}) {
        payload += flag(used.value(0, false), 1);
        payload += flag(used.value(1, false), 1);
    }
    // A field helper that refuses a value raises the count, so a difference here means that at
    // least one field above was refused and the payload must not go out.
    if (fieldRefusals() != refusals)
        return refuse("sensing");
    return payload;
}

// Sends three tables one after the other, each with two digits for areas 1 to 176, 1056 characters
// in all: protection regions, warning regions and scan skip counts.
QByteArray SafetyCatCommnadGenerator::areaCountCommand(const RequestAreaList &areas, bool readBack)
{
    QByteArray payload = blockHeader(QByteArrayLiteral("01"), readBack);
    payload.reserve(payload.size() + 3 * MzcAreaCount * 2);
    // An area that does not exist is sent with one protection region, while an existing area sends
    // its own count, 0 included. The two tables below need no such case, as the empty area from
    // area() already holds 0.
    for (int n = 1; n <= MzcAreaCount; ++n)
        payload += unsignedField(areas.hasArea(n) ? areas.area(n).protectionCount : 1, 2,
                                 QStringLiteral("Protection regions of area %1").arg(n));
    for (int n = 1; n <= MzcAreaCount; ++n)
        payload += unsignedField(areas.area(n).warningCount, 2, QStringLiteral("Warning regions of area %1").arg(n));
    for (int n = 1; n <= MzcAreaCount; ++n)
        payload += unsignedField(areas.area(n).scanSkipCount, 2, QStringLiteral("Scan skip count of area %1").arg(n));
    return payload;
}

QByteArray SafetyCatCommnadGenerator::udpCommand(Settings *settings, bool readBack)
{
    const UdpCommunicationSetting *udp = settings ? settings->udpCommunicationSetting() : nullptr;
    if (!udp)
        return refuse("UDP", QStringLiteral("the configuration lacks its UDP record"));
    QByteArray payload = blockHeader(QByteArrayLiteral("02"), readBack);
    payload += flag(udp->enabled(), 1);
    payload += unsignedField(int(udp->communicationMode()), 1, QStringLiteral("UDP communication mode"));
    payload += unsignedField(int(udp->communicationData()), 1, QStringLiteral("UDP communication data"));
    payload += unsignedField(udp->interval(), 2, QStringLiteral("UDP interval"));
    payload += unsignedField(udp->portNumber(), 4, QStringLiteral("UDP port number"));
    // Address, mask and gateway follow in this order with four parts each; a text with only three
    // parts gets 0 as its fourth.
    for (const QString &address : {udp->ipAddress(), udp->subnetMask(), udp->gateway()}) {
        // Empty parts are kept and a missing part counts as 0; a part that is no decimal
        // number from 0 to 255 would put other characters or no address part on the wire.
        const QStringList parts = address.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i) {
            const QString part = parts.value(i, QStringLiteral("0"));
            if (!isAddressNumber(part))
                return refuse("UDP", QStringLiteral("Address %1: the part \"%2\" is no number from 0 to 255")
                                         .arg(address, part));
            if (!appendAddressPart(payload, part, address))
                return refuse("UDP");
        }
    }
    return payload;
}

QByteArray SafetyCatCommnadGenerator::slaveAddressCommand(Settings *settings, bool readBack)
{
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return refuse("slave address", QStringLiteral("the configuration lacks its general record"));
    return blockHeader(slaveAddressSubCode(), readBack)
           + unsignedField(general->slaveAddress(), 4, QStringLiteral("Slave address"));
}

QByteArray SafetyCatCommnadGenerator::projectHeaderCommand(Settings *settings, bool readBack)
{
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return refuse("project texts", QStringLiteral("the configuration lacks its general record"));
    QByteArray payload = blockHeader(projectInfoSubCode(), readBack);
    payload.reserve(payload.size() + 3 * TextWidth);
    if (!appendProjectTexts(payload, general))
        return refuse("project texts");
    return payload;
}

QByteArray SafetyCatCommnadGenerator::commentCommand(const RequestAreaList &areas, int areaOffset, bool readBack)
{
    const QByteArray subCode = commentSubCode(areaOffset);
    // An unknown offset was given the code 08, so the areas must start at 1 as well: 50 becomes 0
    // and sends areas 1 to 32.
    const int offset = subCode == "08" ? 0 : areaOffset;
    // The last part covers only areas 161 to 176. Its other 16 places are filled below with the
    // character 0, which keeps the block as long as the other parts.
    const int count = offset == LastCommentOffset ? CommentsPerPart / 2 : CommentsPerPart;
    QByteArray payload = blockHeader(subCode, readBack);
    payload.reserve(payload.size() + CommentsPerPart * TextWidth);
    for (int n = offset + 1; n <= offset + count; ++n) {
        if (!appendComment(payload, areas, n))
            return refuse("comment");
    }
    if (offset == LastCommentOffset)
        payload += QByteArray(CommentsPerPart / 2 * TextWidth, '0');
    return payload;
}

void SafetyCatCommnadGenerator::appendInterlockData(QByteArray &payload, const InterlockSetting *entry)
{
    // A missing entry is sent as a new one: disabled, mode 0, delay index 0.
    const bool enabled = entry && entry->enabled();
    const int mode = entry ? int(entry->startRestartMode()) : 0;
    payload += flag(enabled);
    // The mode becomes two flags: 0 gives on and off, 1 gives on and on, 2 gives off and off.
    // Another value is sent like 1.
    payload += flag(mode != 2);
    payload += flag(mode != 0 && mode != 2);
    payload += hex(convertInterlockDelay(entry ? entry->delay() : 0, Application_To_Sensor), 2);
}

QByteArray SafetyCatCommnadGenerator::interlockCommand(Settings *settings, bool readBack)
{
    if (!settings)
        return refuse("interlock", QStringLiteral("no configuration"));
    const QList<InterlockSetting *> entries = settings->interlockSettings();
    QByteArray payload = blockHeader(interlockSubCode(), readBack);
    // Exactly 8 entries go out whatever the list holds: missing ones are passed as null, which
    // appendInterlockData turns into defaults, and further ones are left out.
    for (int i = 0; i < EntryCount; ++i)
        appendInterlockData(payload, entries.value(i, nullptr));
    return payload;
}

QByteArray SafetyCatCommnadGenerator::mutingCommand(Settings *settings, bool readBack)
{
    if (!settings)
        return refuse("muting", QStringLiteral("no configuration"));
    // Follows the scheme of interlockCommand: a short list is filled up with null entries, which
    // appendMutingData has to accept.
    const QList<MutingSetting *> entries = settings->mutingSettings();
    QByteArray payload = blockHeader(mutingSubCode(), readBack);
    for (int i = 0; i < EntryCount; ++i)
        appendMutingData(payload, entries.value(i, nullptr));
    return payload;
}

// Writes one flag and then 176 rows of ten destinations with two digits each, 3520 characters. A
// row holds FE ten times for all areas, or its listed destinations with FF in the unused places; a
// missing row is FF throughout.
QByteArray SafetyCatCommnadGenerator::areaSequenceCommand(Settings *settings, int, bool readBack)
{
    const AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return refuse("area sequence", QStringLiteral("the configuration lacks its area sequence record"));
    const QVector<AreaSequenceDestination> rows = sequence->destination();
    QByteArray payload = blockHeader(areaSequenceSubCode(0), readBack);
    payload.reserve(payload.size() + 2 + MzcAreaCount * DestinationCount * 2);
    payload += flag(sequence->isEnabled());
    for (int s = 0; s < MzcAreaCount; ++s) {
        const AreaSequenceDestination *row = sequenceRow(rows, s);
        if (row && row->allAssigned()) {
            payload += QByteArrayLiteral("FE").repeated(DestinationCount);
            continue;
        }
        const QVector<int> targets = row ? row->destination() : QVector<int>();
        // A row holds ten destinations or "all": more would reach the scanner cut, allowing
        // fewer areas than the user chose. The scanner reads the table only while the function
        // is on, so a row left over with it off does not stop the block.
        if (sequence->isEnabled() && targets.size() > DestinationCount)
            return refuse("area sequence", QStringLiteral("area %1 lists %2 destinations, the block carries %3")
                                               .arg(s)
                                               .arg(targets.size())
                                               .arg(DestinationCount));
        for (int i = 0; i < DestinationCount; ++i) {
            // A row with 3 and 7 goes out as 0307 followed by eight times FF. The filler is itself
            // outside the allowed range, which is why the test below looks only at places the row
            // fills.
            const int target = targets.value(i, 0xFF);
            // FE and FF mark "all" and "none"; an area number must stay below them.
            if (i < targets.size() && (target < 0 || target >= 0xFE))
                return refuse("area sequence", QStringLiteral("area %1 lists the destination %2").arg(s).arg(target));
            payload += hex(target, 2);
        }
    }
    return payload;
}

// Lays the patterns out by column, one property for all 32 patterns and then the next, so merging
// the loops would change the block. Where patternAt gives null for a pattern, each loop sends its
// own default.
QByteArray SafetyCatCommnadGenerator::encoderBasicPart(const EncoderInputSetting *encoder)
{
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const QList<int> pulses = encoder->encoderPulse();
    QByteArray data;
    // 528 is 16 characters for the six fields before the tables, 32 * 8 for the four tables of two
    // digits and 32 * 8 for the two speed tables of four.
    data.reserve(528);
    data += flag(encoder->enabled());
    // Sent inverted: the flag is set when the hardware input is not used.
    data += flag(!encoder->hardwareInputUsed());
    data += unsignedField(pulses.value(0, 0), 4, QStringLiteral("Encoder pulse count 1"));
    data += unsignedField(pulses.value(1, 0), 4, QStringLiteral("Encoder pulse count 2"));
    data += unsignedField(encoder->errorTolerance(), 2, QStringLiteral("Encoder error tolerance"));
    data += unsignedField(encoder->patternCount(), 2, QStringLiteral("Encoder pattern count"));
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        data += flag(p && p->checkSpeed());
    }
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        data += unsignedField(p ? int(p->type()) : 0, 2, QStringLiteral("Type of pattern %1").arg(k + 1));
    }
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        // A missing pattern is sent as FF here, not as 0 as in the type table.
        data += unsignedField(p ? p->staticArea() : 0xFF, 2, QStringLiteral("Static area of pattern %1").arg(k + 1));
    }
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        data += flag(p && p->checkIndepend());
    }
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        // The from speeds of all patterns come before the to speeds of the next loop; NoRange
        // stands in for a missing pattern in both.
        data += speedField(p ? p->independ2_FromSpeed_2Input() : NoRange,
                           QStringLiteral("Speed of pattern %1").arg(k + 1));
    }
    for (int k = 0; k < MzcPatternCount; ++k) {
        const EncoderPatternSetting *p = patternAt(patterns, k);
        data += speedField(p ? p->independ2_ToSpeed_2Input() : NoRange,
                           QStringLiteral("Speed of pattern %1").arg(k + 1));
    }
    return data;
}

QByteArray SafetyCatCommnadGenerator::encoderInputCommand(Settings *settings, int partIndex, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    // The fallback of encoderSubCode is repeated because part also selects the content: an unknown
    // index gives the basic part under its own code.
    const int part = partIndex >= 0 && partIndex <= 16 ? partIndex : 0;
    QByteArray payload = blockHeader(encoderSubCode(part), readBack);
    if (part == 0)
        return payload + encoderBasicPart(encoder);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    auto pattern = [&](int k) { return patternAt(patterns, k); };
    // Parts 1 to 8 and 9 to 16 differ in the last argument, false and then true. The lambda refers
    // to the local pattern list, so it can be used only while this call runs.
    return payload + speedTables(pattern, patternIndexOfPart(part), 4, MzcAreaCount, part > 8);
}

// ---- areas -------------------------------------------------------------------------------

QByteArray SafetyCatCommnadGenerator::regionRead(const QByteArray &code, int regionSlot)
{
    if (regionSlot < 0 || regionSlot > 0xFF)
        return refuse("area", QStringLiteral("region slot %1 is out of range").arg(regionSlot));
    // Slot 5 puts 0050 after the code and slot 31 puts 01F0; two digits for the slot are the
    // reason for the limit of 255 above.
    return code + '0' + hex(regionSlot, 2) + '0';
}

QByteArray SafetyCatCommnadGenerator::readWarningAreaCommand(int regionSlot, int)
{
    // The second argument is not used: the request names a region by its slot alone, as in the two
    // methods below.
    return regionRead(warningAreaCode(true), regionSlot);
}

QByteArray SafetyCatCommnadGenerator::readProtectionAreaCommand(int regionSlot, int)
{
    return regionRead(protectionAreaCode(true), regionSlot);
}

QByteArray SafetyCatCommnadGenerator::readMutingAreaCommand(int regionSlot, int)
{
    return regionRead(mutingAreaCode(true), regionSlot);
}

QByteArray SafetyCatCommnadGenerator::writeWarningAreaCommand(const RequestRegion &, int, int, bool)
{
    // The warning, muting and protection write methods return an empty payload whatever is passed
    // in, and do so without calling refuse.
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::writeMutingAreaCommand(const RequestRegion &, int, int, bool)
{
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::writeProtectionAreaCommand(const RequestRegion &, int, int, bool)
{
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::referenceAreaWrite(const RequestRegion &region, ReferenceAreaType &type,
                                                         bool readBack)
{
    // The codes and the area data are sent in each accepted case; tolerance and response time go
    // between them only for an enabled reference region of type Center.
    QByteArray payload = referenceAreaCode(readBack) + referenceAreaSubCode(type) + readBackStatus(readBack);
    if (region.present && region.enabled && region.zoneType == RegionType::ReferenceRegion && type == Center) {
        // Taken just before the two fields, so that refusals counted earlier do not stop this
        // block.
        const int refusals = fieldRefusals();
        payload += unsignedField(region.tolerance, 4, QStringLiteral("Reference tolerance"));
        payload += unsignedField(region.responseTime, 2, QStringLiteral("Reference response time"));
        if (fieldRefusals() != refusals)
            return refuse("reference area");
    }
    return payload + referenceAreaData(region, type);
}
