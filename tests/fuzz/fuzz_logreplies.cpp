// The readers of the error-log and detection-log replies and the reduction of a recorded
// reply stream for the short configuration identifier, over data of any length and content.
// The first byte picks the reader and the age factor. Checks: error codes lie in 64..319 and
// lists hold at most 64 entries; ages are -1 without an age field and the factor times a
// 32-bit value otherwise; a detection log holds at most 30 entries with areas 1..256 and
// halved steps; the reduction never grows the stream and leaves a stream without the two
// block names unchanged.
#include "fuzzsupport.h"
#include "sensor/logs/logreplyparser.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

namespace {

void checkList(const QVector<ErrorLogData::ErrorLog> &list, bool withAges, int factor)
{
    FuzzSupport::require(list.size() <= LogReplyParser::EntriesPerList);
    for (const ErrorLogData::ErrorLog &entry : list) {
        FuzzSupport::require(entry.errorCode >= 64 && entry.errorCode <= 64 + 255);
        if (withAges)
            FuzzSupport::require(entry.age >= 0 && entry.age <= qint64(0xFFFFFFFFLL) * factor);
        else
            FuzzSupport::require(entry.age == -1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const int selector = data[0] % 4;
    const int factor = 1 + data[0] / 4;
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);

    switch (selector) {
    case 0: {
        const ErrorLogData log = LogReplyParser::errorLog01(input);
        FuzzSupport::require(log.errorLists().size() == 2);
        checkList(log.errorList(ErrorLogData::RamList), false, factor);
        checkList(log.errorList(ErrorLogData::FlashList), false, factor);
        break;
    }
    case 1: {
        const ErrorLogData log = LogReplyParser::errorLog02(input, factor);
        FuzzSupport::require(log.errorLists().size() == 2);
        checkList(log.errorList(ErrorLogData::RamList), true, factor);
        checkList(log.errorList(ErrorLogData::FlashList), false, factor);
        break;
    }
    case 2: {
        const QVector<DetectionLogData> log = LogReplyParser::detectionLog(input, factor);
        FuzzSupport::require(log.size() <= LogReplyParser::DetectionEntries);
        for (const DetectionLogData &entry : log) {
            FuzzSupport::require(entry.master.areaNumber >= 1 && entry.master.areaNumber <= 256);
            FuzzSupport::require(entry.master.steps.value(0) <= 0x7FFF && entry.master.steps.value(1) <= 0x7FFF);
            FuzzSupport::require(entry.age >= 0 && entry.age <= qint64(0xFFFFFFFFLL) * factor);
            FuzzSupport::require(entry.slaves.size() == LogReplyParser::SlaveCount);
        }
        break;
    }
    default: {
        const QByteArray reduced = SafetyProtocolHelpers::reduceIdentifierStream(input);
        FuzzSupport::require(reduced.size() <= input.size());
        if (!input.contains("SR09") && !input.contains("SR01"))
            FuzzSupport::require(reduced == input);
        break;
    }
    }
    return 0;
}
