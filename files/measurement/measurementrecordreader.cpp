#include "files/measurement/measurementrecordreader.h"

#include "files/common/linescrambler.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/measurementtags.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>

namespace {

// Tags are shorter than this: a tag line is recognised from its beginning alone, so the long
// scan lines are not decoded only to be passed over.
constexpr int TagPrefixLength = 64;

const QString &timestampTag()
{
    static const QString tag = MeasurementTags::tagFor(QStringLiteral("timestamp"));
    return tag;
}

const QString &scanTag()
{
    static const QString tag = MeasurementTags::tagFor(QStringLiteral("scan"));
    return tag;
}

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
    bool *lineTooLong)
    : m_device(device)
    , m_scrambled(scrambled)
    , m_maxLineLength(maxLineLength)
    , m_lineTooLong(lineTooLong)
{
}

QString MeasurementRecordReader::decode(const QByteArray &raw, bool scrambled, int limit)
{
    if (!scrambled || raw.isEmpty()) {
        const int length = limit < 0 ? raw.size() : std::min(limit, raw.size());
        return QString::fromLatin1(raw.constData(), length);
    }
    const QByteArray &key = lineScramblerKeyBytes();
    if (key.isEmpty())
        return QString();
    const int pairs = raw.size() / 2;
    const int length = limit < 0 ? pairs : std::min(limit, pairs);
    // Sizes are given: a NUL byte is content here, as in a plain line.
    if (length == pairs) {
        const QByteArray plain = descrambleLine(key, raw);
        return QString::fromLatin1(plain.constData(), plain.size());
    }
    QByteArray plain(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        plain[i] = char(descrambledByteAt(key, raw, i));
    return QString::fromLatin1(plain.constData(), plain.size());
}

bool MeasurementRecordReader::atEnd() const
{
    return !m_device || *m_lineTooLong || m_device->atEnd();
}

QByteArray MeasurementRecordReader::rawLine()
{
    if (atEnd())
        return QByteArray();
    QByteArray raw;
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
            return QByteArray();
        }
    }
    if (raw.endsWith('\n')) {
        raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
    }
    if (raw.size() > m_maxLineLength) {
        *m_lineTooLong = true;
        return QByteArray();
    }
    return raw;
}

QString MeasurementRecordReader::nextLine()
{
    return decode(rawLine(), m_scrambled);
}

bool MeasurementRecordReader::isBlank(const QByteArray &raw) const
{
    if (!m_scrambled)
        return std::all_of(raw.cbegin(), raw.cend(), [](char c) { return QChar(uchar(c)).isSpace(); });
    const QByteArray &key = lineScramblerKeyBytes();
    if (key.isEmpty())
        return true;
    const int pairs = raw.size() / 2;
    for (int i = 0; i < pairs; ++i) {
        if (!QChar(descrambledByteAt(key, raw, i)).isSpace())
            return false;
    }
    return true;
}

qint64 MeasurementRecordReader::findRecord()
{
    while (!atEnd()) {
        const qint64 start = m_device->pos();
        const QByteArray raw = rawLine();
        const QString line = decode(raw, m_scrambled);
        if (line.startsWith(timestampTag())) {
            m_device->seek(start);
            return start;
        }
        if (headerTags().contains(line.trimmed().toLower()))
            rawLine();
    }
    return -1;
}

bool MeasurementRecordReader::readRecord(MeasurementData *record)
{
    MeasurementData scratch;
    MeasurementData &target = record ? *record : scratch;
    // The index needs of a value only whether it is blank (an empty time stamp fails the record).
    auto value = [this, record]() -> QString {
        const QByteArray raw = rawLine();
        if (record)
            return decode(raw, m_scrambled);
        return isBlank(raw) ? QString() : QStringLiteral("0");
    };
    bool first = true;
    bool scanTaken = false;
    while (true) {
        qint64 start = m_device ? m_device->pos() : 0;
        QString line = decode(rawLine(), m_scrambled, TagPrefixLength);
        if (line.isEmpty()) {
            start = m_device ? m_device->pos() : 0;
            line = decode(rawLine(), m_scrambled, TagPrefixLength);
            if (line.isEmpty())
                return false;
        }
        if (line.startsWith(timestampTag())) {
            // A record also ends where the next one begins, so a record cut short is never
            // mixed with the one after it.
            if (!first) {
                m_device->seek(start);
                return true;
            }
        } else if (line.startsWith(scanTag()) && scanTaken) {
            // A record holds one scan: a further scan line is passed over with its value.
            rawLine();
            continue;
        }
        first = false;
        if (line.startsWith(scanTag()))
            scanTaken = true;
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
