// Scans, operating status, sensor information, settings streams and settings files of the
// t05 protocol object.

#include "sensor/protocol/safetyprotocol_t05.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

namespace {

constexpr int distanceCharacters = 4324; // 1081 steps of 4 hexadecimal digits
constexpr int stepCharacters = 4;
constexpr int maxErrorNumber = 191;
constexpr char stx = '\x02';
constexpr char etx = '\x03';

bool textFlag(QByteArray &data)
{
    // Anything other than an exact "1" counts as false.
    return takeBytes(data, 1) == "1";
}

QList<bool> flagPair(QByteArray &data)
{
    const bool first = textFlag(data);
    const bool second = textFlag(data);
    return {first, second};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A 16-bit value of 4 hexadecimal digits; -1 when a digit is not hexadecimal.
int stepValue(const char *text)
{
    // Four digits give at most 65535, so -1 cannot be mistaken for a value. "01F4" builds up as 0,
    // 1, 31, 500. The caller must guarantee four readable characters, as no length is checked
    // here.
    int value = 0;
    for (int i = 0; i < stepCharacters; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            return -1;
        value = (value << 4) | digit;
    }
    return value;
}

} // namespace

void SafetyProtocol_t05::parseOperationMode(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.operationMode = textFlag(data) ? 1 : 0;
}

void SafetyProtocol_t05::parseErrorStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.errorStatus = textFlag(data);
}

void SafetyProtocol_t05::parseLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    // The two characters are consumed in any case, but a number above the limit leaves the
    // previous one in place: "BF" (191) is kept, "C0" (192) is dropped.
    const int value = hexToInt(takeBytes(data, 2));
    if (value <= maxErrorNumber)
        status.lastErrorNumber = value;
}

void SafetyProtocol_t05::parseLockoutStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.lockoutStatus = textFlag(data);
}

void SafetyProtocol_t05::parseOssdStatus1(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.ossdStatus1 = flagPair(data);
}

void SafetyProtocol_t05::parseWarningStatus1(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.warningStatus1 = flagPair(data);
}

void SafetyProtocol_t05::parseOssdStatus2(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.ossdStatus2 = flagPair(data);
}

void SafetyProtocol_t05::parseWarningStatus2(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.warningStatus2 = flagPair(data);
}

void SafetyProtocol_t05::parseMutingState(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.mutingStateOssd = flagPair(data);
}

void SafetyProtocol_t05::parseResetRequest(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.resetRequest = flagPair(data);
}

void SafetyProtocol_t05::parseEncoderSpeed(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    status.encoderSpeed = hexToShort(takeBytes(data, 4));
}

void SafetyProtocol_t05::parseAreaNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    // The limit comes from the virtual maxAreaNumber() and is inclusive: with 32, "20" (32) is
    // stored, while "21" (33) is consumed without changing the status.
    const int value = hexToInt(takeBytes(data, 2));
    if (value <= maxAreaNumber())
        status.areaNumber = value;
}

int SafetyProtocol_t05::maxAreaNumber() const
{
    return 32;
}

void SafetyProtocol_t05::parseCommonStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    // The calls follow the field order of the reply and cannot be rearranged, since each one
    // strips its own characters from the front. With the area reader of this class they take 23
    // characters; whatever follows stays in data for the caller to parse.
    parseOperationMode(data, status);
    parseAreaNumber(data, status);
    parseErrorStatus(data, status);
    parseLastErrorNumber(data, status);
    parseLockoutStatus(data, status);
    parseOssdStatus1(data, status);
    parseWarningStatus1(data, status);
    parseOssdStatus2(data, status);
    parseWarningStatus2(data, status);
    parseMutingState(data, status);
    parseResetRequest(data, status);
    parseEncoderSpeed(data, status);
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05::parseOperatingStatus(QByteArray data)
{
    SafetyData::SafetyOperatingStatus status;
    parseCommonStatus(data, status);
    return status;
}

SensorInformationData SafetyProtocol_t05::parseSensorInformation(QByteArray)
{
    return SensorInformationData();
}

MeasurementResponse SafetyProtocol_t05::parseMeasurement(QByteArray data)
{
    MeasurementResponse response;
    // A reply of exactly 4324 characters is turned away too, because it would have no status part
    // in front of the distances.
    if (data.size() <= distanceCharacters)
        return response;
    // Counting from the end keeps this independent of the length of the status part, which differs
    // between firmware classes.
    const char *text = data.constData() + (data.size() - distanceCharacters);
    QVector<int> distances;
    distances.reserve(distanceCharacters / stepCharacters);
    const long limit = errDistLimit();
    int errors = 0;
    for (int at = 0; at + stepCharacters <= distanceCharacters; at += stepCharacters) {
        int value = stepValue(text + at);
        // Text with a non-hexadecimal digit is left to the general converter, so the list still
        // gets a value for that step.
        if (value < 0)
            value = hexToInt(QByteArray(text + at, stepCharacters));
        distances.append(value);
        // A distance at or above the limit is counted but stays in the list, so an index always
        // matches its step and the list has 1081 entries. The scan turns invalid once the count
        // reaches errDistThreshold().
        if (value >= limit)
            ++errors;
    }
    response.setDistances(distances);
    response.valid = errors < errDistThreshold();
    return response;
}

void SafetyProtocol_t05::fetchSensorReadData(QByteArray data)
{
    // The status part is what precedes the distances; its parsers never read further.
    const QByteArray statusPart = data.size() > distanceCharacters ? data.left(data.size() - distanceCharacters) : data;
    // A reply too short for distances goes to the status parser whole, and the signal below is
    // still sent, with a measurement that holds no distances.
    const SafetyData::SafetyOperatingStatus status = parseOperatingStatus(statusPart);
    emit sensorDataReady(parseMeasurement(data), status);
}

void SafetyProtocol_t05::fetchSensorInformationReadData(QByteArray data)
{
    emit sensorInformationDataReady(parseSensorInformation(data));
}

void SafetyProtocol_t05::onExtendedFunctionReadCommandDone(QByteArray)
{
}

void SafetyProtocol_t05::parseExtendedFunctions(QByteArray &data, int skipCounts)
{
    setLastReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    // Both records are reset before the new fields are written into them.
    display->init();
    laserOff->init();
    display->setEnabled(textFlag(data));
    laserOff->setEnabled(textFlag(data));
    laserOff->setAreaNumber(hexToInt(takeBytes(data, 2)));
    const int rows = areaRowCount();
    for (int n = 1; n <= skipCounts; ++n) {
        // The count is taken before the row check, so data stays aligned when there are fewer rows
        // than counts. With 32 counts and 9 rows, counts 1 to 8 are stored and 9 to 32 are only
        // consumed.
        const int value = hexToInt(takeBytes(data, 2));
        if (n < rows) {
            if (const QSharedPointer<AreaObject> area = remoteArea(n))
                area->setScanSkipCount(value);
        }
    }
}

QByteArray SafetyProtocol_t05::flashStartFrame()
{
    // The literal is split after \x02 because a hexadecimal escape takes in every hexadecimal
    // digit that follows it; joined, the leading digits of the text would become part of the
    // escape.
    return QByteArray("\x02" "000EFS00ADEF" "\x03");
}

// Reads back what settingsFile() writes: header records, then request frames, scrambled as one
// text, with a 4-character checksum at the end.
SDCardSettings SafetyProtocol_t05::parseSdCardSettings(QByteArray content)
{
    SDCardSettings result;
    if (content.size() <= 3)
        return result;
    const QByteArray body = content.left(content.size() - 4);
    // The checksum covers the scrambled text, so it is tested before the content is unscrambled. A
    // file of just 4 characters has no body and ends here as well.
    if (body.isEmpty() || crc16().calculate(body, 4) != content.right(4))
        return result;
    const QByteArray plain = SafetyProtocolHelpers::scrambleFileContent(body);
    const int start = plain.indexOf(flashStartFrame());
    // -1 means there is no flash-start frame, 0 that no header precedes it; neither file is read
    // further.
    if (start <= 0)
        return result;

    // A header record has 24 or 15 characters, each followed by its own 4-character checksum. The
    // short form is recognised by trial: if the checksum of the first 15 characters matches the
    // next 4, all records are taken as short.
    const QByteArray records = plain.left(start);
    int recordSize = 24;
    if (records.size() > 18 && crc16().calculate(records.left(15), 4) == records.mid(15, 4))
        recordSize = 15;
    // The identifier and the last 8 characters fill a record exactly: 7 + 8 = 15 or 16 + 8 = 24.
    const int identifierSize = recordSize == 15 ? 7 : 16;
    // Steps are 28 or 19 characters, so a header of 56 characters holds two long records, at 0 and
    // 28. A shorter remainder is ignored.
    for (int at = 0; records.size() - at >= recordSize + 4; at += recordSize + 4) {
        const QByteArray record = records.mid(at, recordSize);
        // A damaged record is passed over alone; the ones behind it are still read.
        if (crc16().calculate(record, 4) != records.mid(at + recordSize, 4))
            continue;
        result.targets.append(qMakePair(record.left(identifierSize), record.right(8)));
    }

    int at = start;
    // The search starts on the flash-start frame, so that frame becomes the first entry of the
    // list. Frames keep their stx and etx, and bytes between two frames are skipped.
    while (true) {
        const int begin = plain.indexOf(stx, at);
        if (begin < 0)
            break;
        const int end = plain.indexOf(etx, begin);
        if (end < 0)
            break; // an unterminated frame ends the file's requests
        result.frames.append(plain.mid(begin, end - begin + 1));
        at = end + 1;
    }
    // The flash-start frame itself has been collected by now, so a file that gets this far is
    // valid even if its target list is empty.
    result.valid = !result.targets.isEmpty() || !result.frames.isEmpty();
    return result;
}

bool SafetyProtocol_t05::queueSettingsReads(const QList<int> &blocks)
{
    SafetyCommandGenerator *requests = generator();
    if (!requests)
        return false;
    // Has to be noted before anything is appended. If requests were already waiting, the new ones
    // line up behind them and the answer is true without a send from here.
    const bool wasEmpty = sendQueue().isEmpty();
    for (int block : blocks) {
        auto type = SafetyCommandGenerator::SensorParamType(block);
        const QByteArray payload = requests->readSettingCommand(type);
        if (!payload.isEmpty())
            appendCommand(payload);
    }
    return wasEmpty ? SendCommand() : true;
}

QByteArray SafetyProtocol_t05::settingsChecksumData(const QList<int> &blocks, Joiner joiner,
                                                    SafetyData::SafetySensorSettings *settings, AreaVector *areas)
{
    // The order of blocks is the order of the joined data, so changing it changes the checksum.
    // Without a generator, settings or areas the joiner gets an empty list.
    QList<QByteArray> payloads;
    SafetyCommandGenerator *requests = generator();
    if (requests && settings && areas) {
        for (int block : blocks) {
            auto type = SafetyCommandGenerator::SensorParamType(block);
            payloads.append(requests->writeSettingCommand(type, settings, *areas, true));
        }
    }
    return joiner(payloads);
}

QByteArray SafetyProtocol_t05::settingsFile(const QList<int> &blocks, const QByteArray &tag, bool excludeIpAddress,
                                            Joiner headerJoiner, Joiner requestJoiner)
{
    QList<QByteArray> requests;
    SafetyCommandGenerator *builder = generator();
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (builder && settings) {
        AreaVector local = areas(AreaTableItem::LocalAreaType);
        // Cleared first so that the check at the end sees only refusals from this build.
        builder->clearBuildError();
        // The flash-start request must stay in front: parseSdCardSettings() finds the end of the
        // header by looking for it. The tag, the settings blocks, the areas and the flash-end
        // request follow in that order.
        requests.append(builder->flashStartCommand());
        if (!tag.isEmpty())
            requests.append(tag);
        for (int block : blocks) {
            if (excludeIpAddress && block == SafetyCommandGenerator::IPAddress)
                continue;
            auto type = SafetyCommandGenerator::SensorParamType(block);
            requests.append(builder->writeSettingCommand(type, settings, local, false));
        }
        requests.append(areaWriteCommands(settings, &local, false));
        requests.append(builder->flashEndCommand(0));
        // A block the generator refused (a text that does not fit) would leave a setting out
        // of the file: no file rather than an incomplete one.
        if (builder->hasBuildError())
            return QByteArray();
    }
    // Header and requests have separate joiners but are scrambled together. The checksum is
    // calculated over the scrambled text and appended in plain form, as the reader expects.
    const QByteArray scrambled =
        SafetyProtocolHelpers::scrambleFileContent(headerJoiner(sdCardInfo()) + requestJoiner(requests));
    return scrambled + crc16().calculate(scrambled, 4);
}
