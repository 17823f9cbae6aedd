#include "files/measurement/measurementrecordformat.h"

#include "files/common/linescrambler.h"
#include "files/measurement/measurementtags.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>

#include <utility>
#include <vector>

using SafetyData::SafetyOperatingStatus;

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Tags whose flag is appended to a list of the status, in the order they are tested.
using FlagList = QList<bool> SafetyOperatingStatus::*;
const std::vector<std::pair<QString, FlagList>> &listTags()
{
    static const std::vector<std::pair<QString, FlagList>> tags = [] {
        std::vector<std::pair<QString, FlagList>> list;
        for (int k = 1; k <= MeasurementTags::MaxOssd; ++k)
            list.emplace_back(MeasurementTags::tagFor(QStringLiteral("ossd%1Status").arg(k)), &SafetyOperatingStatus::ossdStatus1);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("ossd1_1Status")), &SafetyOperatingStatus::ossdStatus1);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("ossd1_2Status")), &SafetyOperatingStatus::ossdStatus1);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("ossd2_1Status")), &SafetyOperatingStatus::ossdStatus2);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("ossd2_2Status")), &SafetyOperatingStatus::ossdStatus2);
        for (int k = 1; k <= MeasurementTags::MaxWarning; ++k)
            list.emplace_back(MeasurementTags::tagFor(QStringLiteral("warning%1Status").arg(k)), &SafetyOperatingStatus::warningStatus1);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("warning2_1Status")), &SafetyOperatingStatus::warningStatus2);
        list.emplace_back(MeasurementTags::tagFor(QStringLiteral("warning2_2Status")), &SafetyOperatingStatus::warningStatus2);
        for (int k = 1; k <= MeasurementTags::MaxMuting; ++k)
            list.emplace_back(MeasurementTags::tagFor(QStringLiteral("mutingStateOssd%1").arg(k)), &SafetyOperatingStatus::mutingStateOssd);
        for (int k = 1; k <= MeasurementTags::MaxReset; ++k)
            list.emplace_back(MeasurementTags::tagFor(QStringLiteral("resetRequest%1").arg(k)), &SafetyOperatingStatus::resetRequest);
        return list;
    }();
    return tags;
}

using IntField = int SafetyOperatingStatus::*;
const std::vector<std::pair<QString, IntField>> &intTags()
{
    static const std::vector<std::pair<QString, IntField>> tags {
        { MeasurementTags::tagFor(QStringLiteral("operationMode")), &SafetyOperatingStatus::operationMode },
        { MeasurementTags::tagFor(QStringLiteral("areaNumber")), &SafetyOperatingStatus::areaNumber },
        { MeasurementTags::tagFor(QStringLiteral("lastErrorNumber")), &SafetyOperatingStatus::lastErrorNumber },
        { MeasurementTags::tagFor(QStringLiteral("encoderSpeed")), &SafetyOperatingStatus::encoderSpeed },
        { MeasurementTags::tagFor(QStringLiteral("encoderAngleVelocity")), &SafetyOperatingStatus::encoderAngleVelocity },
        { MeasurementTags::tagFor(QStringLiteral("patternNumber")), &SafetyOperatingStatus::patternNumber },
    };
    return tags;
}

using BoolField = bool SafetyOperatingStatus::*;
const std::vector<std::pair<QString, BoolField>> &boolTags()
{
    static const std::vector<std::pair<QString, BoolField>> tags {
        { MeasurementTags::tagFor(QStringLiteral("errorStatus")), &SafetyOperatingStatus::errorStatus },
        { MeasurementTags::tagFor(QStringLiteral("lockoutStatus")), &SafetyOperatingStatus::lockoutStatus },
        { MeasurementTags::tagFor(QStringLiteral("laserOff")), &SafetyOperatingStatus::laserOff },
        { MeasurementTags::tagFor(QStringLiteral("standbyStatus")), &SafetyOperatingStatus::laserOff },
        { MeasurementTags::tagFor(QStringLiteral("contaminationStatus")), &SafetyOperatingStatus::contaminationStatus },
    };
    return tags;
}

// A record tag and, for the numbered kinds, its place in the list of its kind.
struct TagEntry {
    MeasurementRecordFormat::Tag tag = MeasurementRecordFormat::Tag::None;
    int index = 0;
};

// Every record tag by its text. A line's tag is found from the line's beginning through its
// first "]": a tag is a name in square brackets, so a line starts with a tag exactly when that
// beginning is the tag.
const QHash<QByteArray, TagEntry> &tagEntries()
{
    using Tag = MeasurementRecordFormat::Tag;
    static const QHash<QByteArray, TagEntry> entries = [] {
        QHash<QByteArray, TagEntry> map;
        auto add = [&map](const QString &tag, Tag kind, int index) {
            const QByteArray key = tag.toLatin1();
            if (!key.isEmpty() && !map.contains(key))
                map.insert(key, TagEntry { kind, index });
        };
        add(MeasurementTags::tagFor(QStringLiteral("timestamp")), Tag::Timestamp, 0);
        add(MeasurementTags::tagFor(QStringLiteral("logtime")), Tag::Logtime, 0);
        add(MeasurementTags::tagFor(QStringLiteral("scan")), Tag::Scan, 0);
        for (int i = 0; i < int(intTags().size()); ++i)
            add(intTags().at(i).first, Tag::Int, i);
        for (int i = 0; i < int(boolTags().size()); ++i)
            add(boolTags().at(i).first, Tag::Bool, i);
        for (int i = 0; i < int(listTags().size()); ++i)
            add(listTags().at(i).first, Tag::List, i);
        add(MeasurementTags::tagFor(QStringLiteral("detectionStep")), Tag::DetectionStep, 0);
        add(MeasurementTags::tagFor(QStringLiteral("endScanTag")), Tag::End, 0);
        return map;
    }();
    return entries;
}

// The record tags again, laid out for the index, which asks for the tag of nearly every line of
// a file: an open-addressed table over the same entries, searched without allocating. The hash
// only picks where a search starts; a tag is found by its length and bytes alone.
// What a search compares comes first and in the slot itself, so that a slot is read from one
// place in memory.
struct TagSlot {
    // The first and last (up to) eight bytes, which hold all of a tag of up to 16 bytes.
    quint64 first = 0;
    quint64 last = 0;
    int length = 0;
    TagEntry entry;
    QByteArray text;
};

// Over twice the number of tags, so that a search ends after a slot or two.
constexpr quint32 TagSlotCount = 128;
using TagSlots = std::array<TagSlot, TagSlotCount>;

// The first and the last (up to) eight bytes of a head, the rest of a word zero.
void headEnds(const char *head, int length, quint64 *first, quint64 *last)
{
    *first = 0;
    *last = 0;
    const int part = std::min(length, 8);
    std::memcpy(first, head, size_t(part));
    std::memcpy(last, head + length - part, size_t(part));
}

// From the length and both ends: numbered tags differ in one of them.
quint32 tagSlotOf(int length, quint64 first, quint64 last)
{
    const quint64 mixed = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ quint64(length);
    return quint32(mixed ^ (mixed >> 31)) % TagSlotCount;
}

// Every record tag under the text form (the tag itself, or the tag as a scrambled line).
template <typename Form>
TagSlots layOutTags(Form form)
{
    // A search ends at an empty slot: the table never fills.
    Q_ASSERT(quint32(tagEntries().size()) < TagSlotCount);
    TagSlots table {};
    for (auto it = tagEntries().cbegin(); it != tagEntries().cend(); ++it) {
        TagSlot slot;
        slot.text = form(it.key());
        slot.length = slot.text.size();
        slot.entry = it.value();
        if (slot.length == 0)
            continue;
        headEnds(slot.text.constData(), slot.length, &slot.first, &slot.last);
        quint32 at = tagSlotOf(slot.length, slot.first, slot.last);
        while (table[at].entry.tag != MeasurementRecordFormat::Tag::None)
            at = (at + 1) % TagSlotCount;
        table[at] = slot;
    }
    return table;
}

const TagSlots &tagSlots()
{
    static const TagSlots laidOut = layOutTags([](const QByteArray &tag) { return tag; });
    return laidOut;
}

// The tags as the scrambled lines a recording writes for them.
const TagSlots &scrambledTagSlots()
{
    static const TagSlots laidOut =
        layOutTags([](const QByteArray &tag) { return scrambleLine(lineScramblerKeyBytes(), tag); });
    return laidOut;
}

TagEntry findTag(const TagSlots &table, const char *head, int length)
{
    if (length <= 0)
        return TagEntry();
    quint64 first = 0;
    quint64 last = 0;
    headEnds(head, length, &first, &last);
    for (quint32 at = tagSlotOf(length, first, last);; at = (at + 1) % TagSlotCount) {
        const TagSlot &slot = table[at];
        if (slot.entry.tag == MeasurementRecordFormat::Tag::None)
            return TagEntry();
        // Both ends cover a head of up to 16 bytes; a longer one is compared between them too.
        if (slot.length == length && slot.first == first && slot.last == last
            && (length <= 16 || std::memcmp(slot.text.constData() + 8, head + 8, size_t(length - 16)) == 0))
            return slot.entry;
    }
}

TagEntry tagEntryOf(const QString &line)
{
    const int close = line.indexOf(QLatin1Char(']'));
    if (close < 0)
        return TagEntry();
    return tagEntries().value(line.left(close + 1).toLatin1());
}

void appendNumbered(QStringList &lines, const QString &pattern, const QList<bool> &values, int limit)
{
    for (int k = 0; k < values.size() && k < limit; ++k) {
        lines << MeasurementTags::tagFor(pattern.arg(k + 1)) << flag(values.at(k));
    }
}

} // namespace

int MeasurementRecordFormat::decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString MeasurementRecordFormat::scanLine(const MeasurementData &record)
{
    if (record.distances.isEmpty())
        return QString();
    const QList<qint32> &distances = record.distances.first();
    const QList<qint32> intensities = record.intensities.value(0);
    QStringList steps;
    steps.reserve(distances.size());
    // A step without an intensity is written as its distance alone, so a shorter intensity
    // list reads back as it was.
    for (int j = 0; j < distances.size(); ++j) {
        if (j >= intensities.size())
            steps.append(QString::number(distances.at(j)));
        else
            steps.append(QStringLiteral("%1|%2").arg(distances.at(j)).arg(intensities.at(j)));
    }
    return steps.join(QLatin1Char(';'));
}

void MeasurementRecordFormat::readScanLine(const QString &value, MeasurementData &record)
{
    QList<qint32> distances;
    QList<qint32> intensities;
    const QVector<QStringRef> parts = value.splitRef(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QStringRef &part : parts) {
        if (part.contains(QLatin1Char('|'))) {
            const QVector<QStringRef> pieces = part.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            if (pieces.size() < 2)
                continue;
            distances.append(pieces.at(0).toInt());
            intensities.append(pieces.at(1).toInt());
        } else {
            distances.append(part.toInt());
        }
    }
    if (!distances.isEmpty())
        record.distances.append(distances);
    if (!intensities.isEmpty())
        record.intensities.append(intensities);
}

QStringList MeasurementRecordFormat::recordLines(const MeasurementData &record, int model)
{
    const SafetyOperatingStatus &status = record.status;
    QStringList lines;
    lines << MeasurementTags::tagFor(QStringLiteral("timestamp")) << QString::number(record.timestamp);
    lines << MeasurementTags::tagFor(QStringLiteral("logtime")) << record.logtime;
    lines << MeasurementTags::tagFor(QStringLiteral("scan")) << scanLine(record);
    lines << MeasurementTags::tagFor(QStringLiteral("operationMode")) << (status.operationMode == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    lines << MeasurementTags::tagFor(QStringLiteral("areaNumber")) << QString::number(status.areaNumber);
    lines << MeasurementTags::tagFor(QStringLiteral("errorStatus")) << flag(status.errorStatus);
    lines << MeasurementTags::tagFor(QStringLiteral("lastErrorNumber")) << QString::number(status.lastErrorNumber);
    lines << MeasurementTags::tagFor(QStringLiteral("lockoutStatus")) << flag(status.lockoutStatus);
    lines << MeasurementTags::tagFor(QStringLiteral("encoderSpeed")) << QString::number(status.encoderSpeed);
    lines << MeasurementTags::tagFor(QStringLiteral("encoderAngleVelocity")) << QString::number(status.encoderAngleVelocity);
    lines << MeasurementTags::tagFor(QStringLiteral("patternNumber")) << QString::number(status.patternNumber);
    lines << MeasurementTags::tagFor(QStringLiteral("laserOff")) << flag(status.laserOff);
    lines << MeasurementTags::tagFor(QStringLiteral("contaminationStatus")) << flag(status.contaminationStatus);
    if (model == 1) {
        appendNumbered(lines, QStringLiteral("ossd%1Status"), status.ossdStatus1, MeasurementTags::MaxOssd);
        appendNumbered(lines, QStringLiteral("warning%1Status"), status.warningStatus1, MeasurementTags::MaxWarning);
    } else {
        // The fixed layout carries two entries of each list; a missing entry is written as "0".
        const std::pair<const char *, const QList<bool> *> fixed[] = {
            { "ossd1_1Status", &status.ossdStatus1 }, { "ossd1_2Status", &status.ossdStatus1 },
            { "warning1Status", &status.warningStatus1 }, { "warning2Status", &status.warningStatus1 },
            { "ossd2_1Status", &status.ossdStatus2 }, { "ossd2_2Status", &status.ossdStatus2 },
            { "warning2_1Status", &status.warningStatus2 }, { "warning2_2Status", &status.warningStatus2 },
        };
        for (int i = 0; i < 8; ++i)
            lines << MeasurementTags::tagFor(QString::fromLatin1(fixed[i].first)) << flag(fixed[i].second->value(i % 2, false));
    }
    appendNumbered(lines, QStringLiteral("mutingStateOssd%1"), status.mutingStateOssd, MeasurementTags::MaxMuting);
    appendNumbered(lines, QStringLiteral("resetRequest%1"), status.resetRequest, MeasurementTags::MaxReset);
    if (model == 2) {
        lines << MeasurementTags::tagFor(QStringLiteral("detectionStep"));
        for (const int step : status.detectionStep)
            lines << QString::number(step);
    }
    lines << MeasurementTags::tagFor(QStringLiteral("endScanTag"));
    return lines;
}

MeasurementRecordFormat::Tag MeasurementRecordFormat::tagOf(const QByteArray &head)
{
    return tagOf(head.constData(), head.size());
}

MeasurementRecordFormat::Tag MeasurementRecordFormat::tagOf(const char *head, int length)
{
    return findTag(tagSlots(), head, length).tag;
}

MeasurementRecordFormat::Tag MeasurementRecordFormat::tagOfScrambledLine(const char *line, int length)
{
    return findTag(scrambledTagSlots(), line, length).tag;
}

int MeasurementRecordFormat::valueLineCount(Tag tag)
{
    switch (tag) {
    case Tag::None:
    case Tag::End:
        return 0;
    case Tag::DetectionStep:
        return int(std::tuple_size<decltype(SafetyOperatingStatus::detectionStep)>::value);
    default:
        return 1;
    }
}

MeasurementRecordFormat::Line MeasurementRecordFormat::applyLine(const QString &line,
    const std::function<QString()> &nextLine, MeasurementData &record)
{
    SafetyOperatingStatus &status = record.status;
    auto value = [&nextLine] { return nextLine().trimmed(); };
    const TagEntry entry = tagEntryOf(line);
    switch (entry.tag) {
    case Tag::Timestamp: {
        const QString text = value();
        if (text.isEmpty())
            return Line::Failed;
        bool ok = false;
        const qint64 stamp = text.toLongLong(&ok, 10);
        record.timestamp = ok ? stamp : 0;
        return Line::RecordStart;
    }
    // The recorder writes an empty log time and an empty scan line for a scan without them:
    // both are part of a record, not the sign of a failed read.
    case Tag::Logtime:
        record.logtime = value();
        return Line::Field;
    case Tag::Scan:
        readScanLine(value(), record);
        return Line::Field;
    case Tag::Int:
        status.*intTags().at(size_t(entry.index)).second = MeasurementRecordFormat::decimal(value());
        return Line::Field;
    case Tag::Bool:
        status.*boolTags().at(size_t(entry.index)).second = value() == QLatin1String("1");
        return Line::Field;
    case Tag::List:
        (status.*listTags().at(size_t(entry.index)).second).append(value() == QLatin1String("1"));
        return Line::Field;
    case Tag::DetectionStep:
        for (int &step : status.detectionStep)
            step = MeasurementRecordFormat::decimal(value());
        return Line::Field;
    case Tag::End:
        return Line::RecordEnd;
    case Tag::None:
        break;
    }
    return Line::Skipped;
}
