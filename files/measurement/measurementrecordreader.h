#pragma once

#include "files/measurement/measurementdata.h"
#include "files/measurement/measurementrecordformat.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads the scan records of a measurement file from a device, line by line. Reading on and the
// record index both go through it, so the index holds a record exactly where reading on finds
// one, and a record reached by its number is the record reading on gives for that number.
//
// Record grammar: a record begins at a line that starts with "[timestamp]". In front of a record
// (the configuration part, the header, anything left between records) a header tag takes its
// value line with it, so a header value is never taken for a record. Inside a record every tag
// takes its value lines, which are never tags themselves; a record ends at "[endScanTag]", in
// front of the next "[timestamp]" tag line, or fails at two empty lines in a row (the end of the
// file) or at an empty "[timestamp]" value. Lines are decoded as Latin-1, as they are written.
//
// The index reads the file from start to end in large blocks of its own (Buffering::Blocks) and
// finds a line's tag from the line's beginning alone: value lines are passed over undecoded,
// except the time stamp's, whose emptiness fails a record.
class MeasurementRecordReader
{
public:
    enum class Buffering {
        Device, // lines are read from the device, which stays where the reader stopped
        Blocks, // the reader reads ahead in blocks of its own (one pass from start to end)
    };

    // lineTooLong is shared with the owner: once a line longer than maxLineLength is met the
    // device counts as ended until the owner clears it.
    MeasurementRecordReader(QIODevice *device, bool scrambled, qint64 maxLineLength, bool *lineTooLong,
                            Buffering buffering = Buffering::Device);

    // Reads on to the next record's first line and stays in front of it: its byte position, or
    // -1 at the end of the file.
    qint64 findRecord();
    // Reads the record at the current position into record; with a null record only its
    // extent is read (the index). True when the record is complete.
    bool readRecord(MeasurementData *record);

    // The next line decoded (the empty text at the end).
    QString nextLine();
    bool atEnd() const;

    // Latin-1 text of a stored line, descrambled when scrambled.
    static QString decode(const QByteArray &raw, bool scrambled, int limit = -1);

private:
    // A stored line without its line end, as borrowed bytes: they hold until the next line is
    // read (with Buffering::Blocks they lie in the reader's block, else in its line buffer).
    struct RawLine {
        // Never null, as the bytes of an empty byte array: an empty line decodes to the empty
        // text, not to the null one.
        const char *data = "";
        int size = 0;
    };

    // The next line (empty at the end of the file).
    RawLine rawLine();
    // The next line of the block in place: false at the end or for a line too long.
    bool nextBlockLine(const char **begin, int *length);
    bool fillBlock();
    qint64 position() const;
    void rewind(qint64 position);
    // The decoded text of a line.
    QString decodeLine(RawLine raw, int limit = -1) const;
    static QString decodeBytes(const char *raw, int size, bool scrambled, int limit);
    // Whether the decoded line holds nothing but white space.
    bool isBlank(RawLine raw) const;
    // Whether the decoded line is empty.
    bool isEmptyLine(RawLine raw) const;
    // The record tag the line starts with.
    MeasurementRecordFormat::Tag tagOf(RawLine raw) const;

    QIODevice *m_device;
    bool m_scrambled;
    // The scrambler's key, taken once: the index asks for it at every line.
    QByteArray m_key;
    qint64 m_maxLineLength;
    bool *m_lineTooLong;
    bool m_blocks;
    QByteArray m_block;
    // The last line read with Buffering::Device.
    QByteArray m_line;
    int m_offset = 0;
    qint64 m_blockStart = 0;
    bool m_deviceDone = false;
};
