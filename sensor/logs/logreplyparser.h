#pragma once

#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"

#include <QByteArray>
#include <QVector>

// Turns the data of the error-log ("ER01", "ER02") and detection-log ("DL") replies into log
// records. The reply decoder has already checked frame, status and length; these readers
// take the data after the sub-code and before the status. Ages are multiplied by the
// protocol's time-stamp factor.
class LogReplyParser
{
public:
    static constexpr int FieldSize = 4;       // one error-log field
    static constexpr int EntriesPerList = 64; // error-log entries per list
    static constexpr int AgeSize = 8;         // one error-log age field
    static constexpr int DetectionEntries = 30;
    static constexpr int DetectionEntrySize = 64;
    static constexpr int SlaveCount = 3;

    // "ER01": 64 RAM fields, then 64 flash fields of 4 characters; a field "0000" is empty,
    // any other gives the code of its last two characters plus 64, without an age.
    static ErrorLogData errorLog01(const QByteArray &data);
    // "ER02": 64 RAM fields, 64 flash fields, then 64 RAM ages of 8 characters; a RAM field
    // whose last two characters are "00" is empty, the flash fields read as in "ER01".
    static ErrorLogData errorLog02(const QByteArray &data, int timestampMultiple);
    // "DL": 30 entries of 64 characters. An entry beginning with "FFFF" marks where the log
    // wraps: the entries after it come first, those before it last.
    static QVector<DetectionLogData> detectionLog(const QByteArray &data, int timestampMultiple);

private:
    static QVector<ErrorLogData::ErrorLog> flashOrRamList(const QByteArray &fields);
    static DetectionLogData detectionEntry(const QByteArray &entry, int timestampMultiple);
    static QHash<int, bool> outputStates(const QByteArray &bits);
};
