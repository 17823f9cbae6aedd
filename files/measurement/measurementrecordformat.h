#pragma once

#include "files/measurement/measurementdata.h"

#include <QStringList>

#include <functional>

// The lines of one scan record of a measurement file, from "[timestamp]" to "[endScanTag]",
// and the reading of such lines back into a record. The layout depends on the model code of the
// file's header (0 RV, 1 MZC, 2 RVA).
class MeasurementRecordFormat
{
public:
    static QStringList recordLines(const MeasurementData &record, int model);

    // Distances of the first list, each followed by "|" and its intensity when the record has an
    // intensity list, steps joined by ";".
    static QString scanLine(const MeasurementData &record);
    // A decimal whole number; 0 for a text that is none.
    static int decimal(const QString &text);
    // Adds the lists a scan line holds; a part with "|" and fewer than two numbers adds nothing.
    static void readScanLine(const QString &value, MeasurementData &record);

    // The record tags, by what they carry.
    enum class Tag { None, Timestamp, Logtime, Scan, Int, Bool, List, DetectionStep, End };
    // The record tag of a line, given the line's Latin-1 text from its start through its first
    // "]" (a tag holds no other "]"); None for a line that starts with no record tag.
    static Tag tagOf(const QByteArray &head);
    // The same for the length bytes at head, looked up without copying them.
    static Tag tagOf(const char *head, int length);
    // The record tag of a whole line of length bytes when the line is exactly a tag line as the
    // line scrambler writes it with the files' key (lower-case pairs, nothing after the tag);
    // None for any other line, including other spellings of a tag line.
    static Tag tagOfScrambledLine(const char *line, int length);
    // How many value lines follow a tag's line in a record.
    static int valueLineCount(Tag tag);

    enum class Line {
        Skipped,      // no tag of a record (its value line, if any, is not taken)
        Field,        // a field was read
        Failed,       // the time stamp's value was empty
        RecordStart,  // "[timestamp]" with its value
        RecordEnd,    // "[endScanTag]"
    };
    // Handles one line of a record; nextLine gives the following line (the empty text at the
    // end of the file).
    static Line applyLine(const QString &line, const std::function<QString()> &nextLine, MeasurementData &record);
};
