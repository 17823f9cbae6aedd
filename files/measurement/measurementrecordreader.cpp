#include "files/measurement/measurementrecordreader.h"

#include "files/common/linescrambler.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/measurementtags.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// Tags are shorter than this: a tag line is recognised from its beginning alone, so the long
// scan lines are not decoded only to be passed over.
constexpr int TagPrefixLength = 64;

// The index reads the file in blocks of this size; a file's short rest is read in a block of
// its own size, but never less than the smaller one.
constexpr int IndexBlockSize = 256 * 1024;
constexpr qint64 SmallestBlockSize = 64 * 1024;

const QSet<QString> &headerTags()
{
    static const QSet<QString> tags = [] {
        QSet<QString> set;
        for (const QString &key : MeasurementTags::headerKeys())
            set.insert(MeasurementTags::tagFor(key).toLower());
        return set;
    }();
    return tags;
}

} // namespace

MeasurementRecordReader::MeasurementRecordReader(QIODevice *device, bool scrambled, qint64 maxLineLength,
    bool *lineTooLong, Buffering buffering)
    : m_device(device)
    , m_scrambled(scrambled)
    , m_key(scrambled ? lineScramblerKeyBytes() : QByteArray())
    , m_maxLineLength(maxLineLength)
    , m_lineTooLong(lineTooLong)
    , m_blocks(buffering == Buffering::Blocks)
{
    if (m_blocks && m_device)
        m_blockStart = m_device->pos();
}

QString MeasurementRecordReader::decode(const QByteArray &raw, bool scrambled, int limit)
{
    return decodeBytes(raw.constData(), raw.size(), scrambled, limit);
}

QString MeasurementRecordReader::decodeBytes(const char *raw, int size, bool scrambled, int limit)
{
    if (!scrambled || size == 0) {
        const int length = limit < 0 ? size : std::min(limit, size);
        return QString::fromLatin1(raw, length);
    }
    const QByteArray &key = lineScramblerKeyBytes();
    if (key.isEmpty())
        return QString();
    const int pairs = size / 2;
    const int length = limit < 0 ? pairs : std::min(limit, pairs);
    // Sizes are given: a NUL byte is content here, as in a plain line.
    if (length == pairs)
        return descrambleLineToText(key, QByteArray::fromRawData(raw, size));
    QByteArray plain(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        plain[i] = char(descrambledByteAt(key, raw, i));
    return QString::fromLatin1(plain.constData(), plain.size());
}

QString MeasurementRecordReader::decodeLine(RawLine raw, int limit) const
{
    return decodeBytes(raw.data, raw.size, m_scrambled, limit);
}

bool MeasurementRecordReader::atEnd() const
{
    if (!m_device || *m_lineTooLong)
        return true;
    if (m_blocks)
        return m_offset >= m_block.size() && (m_deviceDone || m_device->atEnd());
    return m_device->atEnd();
}

qint64 MeasurementRecordReader::position() const
{
    if (m_blocks)
        return m_blockStart + m_offset;
    return m_device ? m_device->pos() : 0;
}

void MeasurementRecordReader::rewind(qint64 position)
{
    // The index goes back at most to the start of the line it read last, which is still in
    // the block.
    if (m_blocks)
        m_offset = int(position - m_blockStart);
    else if (m_device)
        m_device->seek(position);
}

bool MeasurementRecordReader::fillBlock()
{
    if (!m_device || m_deviceDone)
        return false;
    // What was read goes; the unread rest moves to the front.
    const int rest = m_block.size() - m_offset;
    if (m_offset > 0) {
        std::memmove(m_block.data(), m_block.constData() + m_offset, size_t(rest));
        m_blockStart += m_offset;
        m_offset = 0;
    }
    qint64 wanted = IndexBlockSize;
    if (!m_device->isSequential())
        wanted = std::clamp(m_device->bytesAvailable(), SmallestBlockSize, wanted);
    m_block.resize(rest + int(wanted));
    const qint64 count = m_device->read(m_block.data() + rest, wanted);
    m_block.resize(rest + int(std::max<qint64>(count, 0)));
    if (count <= 0) {
        m_deviceDone = true;
        return false;
    }
    return true;
}

bool MeasurementRecordReader::nextBlockLine(const char **begin, int *length)
{
    const void *newline = nullptr;
    while (true) {
        const int available = m_block.size() - m_offset;
        newline = available > 0 ? std::memchr(m_block.constData() + m_offset, '\n', size_t(available)) : nullptr;
        if (newline)
            break;
        if (available > m_maxLineLength + 1) {
            *m_lineTooLong = true;
            return false;
        }
        // Filling moves the block: positions are taken again after it.
        if (!fillBlock())
            break;
    }
    const char *start = m_block.constData() + m_offset;
    int size = newline ? int(static_cast<const char *>(newline) - start) : m_block.size() - m_offset;
    m_offset += newline ? size + 1 : size;
    if (newline && size > 0 && start[size - 1] == '\r')
        --size;
    if (size > m_maxLineLength) {
        *m_lineTooLong = true;
        return false;
    }
    *begin = start;
    *length = size;
    return true;
}

MeasurementRecordReader::RawLine MeasurementRecordReader::rawLine()
{
    if (atEnd())
        return RawLine();
    if (m_blocks) {
        RawLine line;
        if (!nextBlockLine(&line.data, &line.size))
            return RawLine();
        return line;
    }
    QByteArray &raw = m_line;
    raw.clear();
    char chunk[16 * 1024];
    while (true) {
        const qint64 count = m_device->readLine(chunk, sizeof chunk);
        if (count <= 0)
            break;
        raw.append(chunk, int(count));
        if (raw.endsWith('\n'))
            break;
        if (raw.size() > m_maxLineLength) {
            *m_lineTooLong = true;
            return RawLine();
        }
    }
    if (raw.endsWith('\n')) {
        raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
    }
    if (raw.size() > m_maxLineLength) {
        *m_lineTooLong = true;
        return RawLine();
    }
    return RawLine { raw.constData(), raw.size() };
}

QString MeasurementRecordReader::nextLine()
{
    return decodeLine(rawLine());
}

bool MeasurementRecordReader::isBlank(RawLine raw) const
{
    if (!m_scrambled)
        return std::all_of(raw.data, raw.data + raw.size, [](char c) { return QChar(uchar(c)).isSpace(); });
    if (m_key.isEmpty())
        return true;
    const int pairs = raw.size / 2;
    for (int i = 0; i < pairs; ++i) {
        if (!QChar(descrambledByteAt(m_key, raw.data, i)).isSpace())
            return false;
    }
    return true;
}

bool MeasurementRecordReader::isEmptyLine(RawLine raw) const
{
    if (!m_scrambled)
        return raw.size == 0;
    return raw.size < 2 || m_key.isEmpty();
}

MeasurementRecordFormat::Tag MeasurementRecordReader::tagOf(RawLine raw) const
{
    // Tags are shorter than this: a tag line is recognised from its beginning alone, so the long
    // scan lines are not decoded only to be passed over.
    if (!m_scrambled) {
        const int limit = std::min(TagPrefixLength, raw.size);
        const void *close = limit > 0 ? std::memchr(raw.data, ']', size_t(limit)) : nullptr;
        if (!close)
            return MeasurementRecordFormat::Tag::None;
        return MeasurementRecordFormat::tagOf(raw.data, int(static_cast<const char *>(close) - raw.data) + 1);
    }
    // A tag line as it is written is known without descrambling it; any other line (a tag with
    // text after it, upper-case pairs) is known by its descrambled head, as every line was.
    const MeasurementRecordFormat::Tag written = MeasurementRecordFormat::tagOfScrambledLine(raw.data, raw.size);
    if (written != MeasurementRecordFormat::Tag::None)
        return written;
    char head[TagPrefixLength];
    const int length = descrambleHeadUntil(m_key, raw.data, raw.size, TagPrefixLength, ']', head);
    if (length < 0)
        return MeasurementRecordFormat::Tag::None;
    return MeasurementRecordFormat::tagOf(head, length);
}

qint64 MeasurementRecordReader::findRecord()
{
    while (!atEnd()) {
        const qint64 start = position();
        const RawLine raw = rawLine();
        // A line starts with "[timestamp]" exactly when its beginning through the first "]" is
        // that tag: the rule by which a record also ends in front of the next one.
        if (tagOf(raw) == MeasurementRecordFormat::Tag::Timestamp) {
            rewind(start);
            return start;
        }
        if (headerTags().contains(decodeLine(raw).trimmed().toLower()))
            rawLine();
    }
    return -1;
}

bool MeasurementRecordReader::readRecord(MeasurementData *record)
{
    using Tag = MeasurementRecordFormat::Tag;
    MeasurementData scratch;
    MeasurementData &target = record ? *record : scratch;
    auto value = [this]() -> QString { return decodeLine(rawLine()); };
    bool first = true;
    bool scanTaken = false;
    while (true) {
        qint64 start = position();
        RawLine raw = rawLine();
        if (isEmptyLine(raw)) {
            start = position();
            raw = rawLine();
            if (isEmptyLine(raw))
                return false;
        }
        const Tag tag = tagOf(raw);
        if (tag == Tag::Timestamp) {
            // A record also ends where the next one begins, so a record cut short is never
            // mixed with the one after it.
            if (!first) {
                rewind(start);
                return true;
            }
        } else if (tag == Tag::Scan && scanTaken) {
            // A record holds one scan: a further scan line is passed over with its value.
            rawLine();
            continue;
        }
        first = false;
        if (tag == Tag::Scan)
            scanTaken = true;
        if (!record) {
            // The index needs of the values only whether the time stamp is blank: the lines a
            // read takes are passed over undecoded.
            if (tag == Tag::End)
                return true;
            if (tag == Tag::Timestamp) {
                if (isBlank(rawLine()))
                    return false;
                continue;
            }
            for (int n = MeasurementRecordFormat::valueLineCount(tag); n > 0; --n)
                rawLine();
            continue;
        }
        const QString line = decodeLine(raw, TagPrefixLength);
        switch (MeasurementRecordFormat::applyLine(line, value, target)) {
        case MeasurementRecordFormat::Line::Failed:
            return false;
        case MeasurementRecordFormat::Line::RecordEnd:
            return true;
        default:
            break;
        }
    }
}
