/*
 * Cuts fixed-width text replies into error-log and detection-log records by character offset. The
 * error readers share flashOrRamList(); detectionLog() splits its data into entries, has
 * detectionEntry() decode each, and restores their order. Incomplete error fields or detection
 * entries at the end of short data are dropped, and read times come from the local clock at
 * parsing.
 */
#include "sensor/logs/logreplyparser.h"

#include "device/frames/safetyprotocolformat.h"

namespace {

const QByteArray emptyField("0000");
const QByteArray emptyCode("00");
const QByteArray marker("FFFF");

int hexField(const QByteArray &entry, int offset, int width)
{
    return hexToInt(entry.mid(offset, width), 0, false);
}

} // namespace

QVector<ErrorLogData::ErrorLog> LogReplyParser::flashOrRamList(const QByteArray &fields)
{
    QVector<ErrorLogData::ErrorLog> list;
    for (int offset = 0; offset + FieldSize <= fields.size(); offset += FieldSize) {
        const QByteArray field = fields.mid(offset, FieldSize);
        // A field "010A" gives 10 + 64 = 74; the age -1 marks that none is known.
        if (field != emptyField)
            list.append(ErrorLogData::ErrorLog(hexToInt(field, 2, true) + 64, -1));
    }
    return list;
}

ErrorLogData LogReplyParser::errorLog01(const QByteArray &data)
{
    const int listSize = EntriesPerList * FieldSize;
    ErrorLogData log;
    log.setUpdateTime(QDateTime::currentDateTime());
    log.setErrorList(ErrorLogData::RamList, flashOrRamList(data.mid(0, listSize)));
    log.setErrorList(ErrorLogData::FlashList, flashOrRamList(data.mid(listSize, listSize)));
    return log;
}

ErrorLogData LogReplyParser::errorLog02(const QByteArray &data, int timestampMultiple)
{
    const int listSize = EntriesPerList * FieldSize;
    ErrorLogData log;
    log.setUpdateTime(QDateTime::currentDateTime());

    const QByteArray ramFields = data.mid(0, listSize);
    const QByteArray ages = data.mid(2 * listSize, EntriesPerList * AgeSize);
    QVector<ErrorLogData::ErrorLog> ram;
    for (int i = 0; i < EntriesPerList && (i + 1) * FieldSize <= ramFields.size(); ++i) {
        const QByteArray code = ramFields.mid(i * FieldSize + 2, 2);
        if (code == emptyCode)
            continue;
        // The age belongs to slot i, not to the position in the list, so skipped slots do not
        // shift it: slot 3 has its code at 14 and its age at 512 + 24 = 536 of the data. The
        // product is formed in 64 bits.
        const qint64 age = hexToLongLong(ages.mid(i * AgeSize, AgeSize)) * qint64(timestampMultiple);
        ram.append(ErrorLogData::ErrorLog(hexToInt(code, 0, false) + 64, age));
    }
    log.setErrorList(ErrorLogData::RamList, ram);
    log.setErrorList(ErrorLogData::FlashList, flashOrRamList(data.mid(listSize, listSize)));
    return log;
}

QHash<int, bool> LogReplyParser::outputStates(const QByteArray &bits)
{
    // Decimal digits only: a sign or a blank is no output state the scanner sends, so such a
    // field reads as 0 like any other text that is not decimal.
    int value = 0;
    for (const char c : bits) {
        if (c < '0' || c > '9')
            return {{0, false}, {1, false}};
        value = value * 10 + (c - '0');
    }
    // Bit 1 belongs to region 0 and bit 0 to region 1: "02" gives true for region 0 only, "01" for
    // region 1 only.
    return {{0, (value & 0x2) != 0}, {1, (value & 0x1) != 0}};
}

DetectionLogData LogReplyParser::detectionEntry(const QByteArray &entry, int timestampMultiple)
{
    DetectionLogData log;
    log.readTime = QDateTime::currentDateTime();
    log.master.areaNumber = hexField(entry, 0, 2) + 1;
    log.master.outputStates = outputStates(entry.mid(2, 2));
    log.master.minDistances.insert(0, hexField(entry, 4, 4));
    // The shift drops the lowest bit of the step field, so 0x0010 and 0x0011 both give 8.
    log.master.steps.insert(0, hexField(entry, 8, 4) >> 1);
    log.master.minDistances.insert(1, hexField(entry, 12, 4));
    log.master.steps.insert(1, hexField(entry, 16, 4) >> 1);
    for (int slave = 1; slave <= SlaveCount; ++slave) {
        // Slave blocks of 12 characters start at 20, 32 and 44; the last ends at 56, where the age
        // begins.
        const int offset = 20 + (slave - 1) * 12;
        DetectionLogData::SlaveRecord record;
        record.areaNumber = hexField(entry, offset, 2) + 1;
        record.outputStates = outputStates(entry.mid(offset + 2, 2));
        record.minDistance = hexField(entry, offset + 4, 4);
        record.step = hexField(entry, offset + 8, 4) >> 1;
        log.slaves.insert(slave, record);
    }
    log.age = hexToLongLong(entry.mid(56, 8)) * qint64(timestampMultiple);
    return log;
}

// With the marker at entry 10, entries 11 to 29 are returned ahead of entries 0 to 9. Without a
// marker everything stays in before and keeps the order of the reply.
QVector<DetectionLogData> LogReplyParser::detectionLog(const QByteArray &data, int timestampMultiple)
{
    QVector<DetectionLogData> before;
    QVector<DetectionLogData> after;
    bool markerSeen = false;
    for (int i = 0; i < DetectionEntries && (i + 1) * DetectionEntrySize <= data.size(); ++i) {
        const QByteArray entry = data.mid(i * DetectionEntrySize, DetectionEntrySize);
        if (entry.startsWith(marker)) {
            markerSeen = true;
            continue;
        }
        (markerSeen ? after : before).append(detectionEntry(entry, timestampMultiple));
    }
    return after + before;
}
