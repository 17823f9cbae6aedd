#include "model/regions/regiontextform.h"

#include "model/regions/regionobject.h"
#include "model/regions/regionstepgrid.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Digits of the largest int plus a sign.
constexpr int MaxIntChars = 11;

QChar *writeText(QChar *out, const QString &text)
{
    std::memcpy(static_cast<void *>(out), text.constData(), sizeof(QChar) * size_t(text.size()));
    return out + text.size();
}

// The decimal digits of 0 to 99, two characters each.
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int digitCount(unsigned int value)
{
    int count = 1;
    for (;;) {
        if (value < 10u)
            return count;
        if (value < 100u)
            return count + 1;
        if (value < 1000u)
            return count + 2;
        if (value < 10000u)
            return count + 3;
        value /= 10000u;
        count += 4;
    }
}

inline QChar *writeInt(QChar *out, int value)
{
    // Through unsigned arithmetic, so that the smallest int has a magnitude too.
    unsigned int magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    if (value < 0)
        *out++ = QLatin1Char('-');
    // Written from the last digits back, two at a time, straight into place.
    QChar *const end = out + digitCount(magnitude);
    QChar *digit = end;
    while (magnitude >= 100u) {
        const unsigned int pair = 2u * (magnitude % 100u);
        magnitude /= 100u;
        digit -= 2;
        digit[0] = QLatin1Char(DigitPairs[pair]);
        digit[1] = QLatin1Char(DigitPairs[pair + 1]);
    }
    if (magnitude >= 10u) {
        digit[-2] = QLatin1Char(DigitPairs[2u * magnitude]);
        digit[-1] = QLatin1Char(DigitPairs[2u * magnitude + 1]);
    } else {
        digit[-1] = QLatin1Char(char('0' + magnitude));
    }
    return end;
}

// The point groups of a clear grid of count points ("|0,0" each with the usual separators),
// made once per thread and form: every region of a new area table writes them, and each
// snapshot of an area writes them again.
const QString &clearPointsText(int count, QChar group, QChar part)
{
    struct Text
    {
        int count;
        QChar group;
        QChar part;
        QString text;
    };
    thread_local std::vector<Text> texts;
    for (const Text &text : texts) {
        if (text.count == count && text.group == group && text.part == part)
            return text.text;
    }
    if (texts.size() >= 8)
        texts.erase(texts.begin());
    QString text(4 * count, Qt::Uninitialized);
    QChar *cursor = text.data();
    for (int i = 0; i < count; ++i) {
        *cursor++ = group;
        *cursor++ = QLatin1Char('0');
        *cursor++ = part;
        *cursor++ = QLatin1Char('0');
    }
    texts.push_back({count, group, part, text});
    return texts.back().text;
}

// The next non-empty part of [position, end) split at one character, as PartScanner finds it
// for a one-character separator; false when none is left.
inline bool nextPart(const QChar *&position, const QChar *end, QChar separator, QStringView &part)
{
    while (position < end && *position == separator)
        ++position;
    if (position == end)
        return false;
    const QChar *const begin = position;
    while (position < end && *position != separator)
        ++position;
    part = QStringView(begin, position);
    return true;
}

// Applies one group's flag and distance to its point; without positions the distance is stored
// and the position left as it was.
inline void applyGroup(RegionPoint &point, bool flagSet, int distance, bool positions)
{
    if (distance >= 0) {
        if (positions) {
            point.setDistance(distance);
        } else if (distance != point.distance) {
            point.distance = distance;
            point.derived = false;
        }
    }
    point.vertex = flagSet && point.distance >= 1;
}

// Whether applying the group to the point would change any of the point's fields, found by
// applying it to a copy.
inline bool groupChanges(const RegionTextForm::PointGroup &group, const RegionPoint &point, bool positions)
{
    if (group.state == RegionTextForm::PointGroup::Skip)
        return false;
    RegionPoint applied = point;
    applyGroup(applied, group.state == RegionTextForm::PointGroup::FlagSet, group.distance, positions);
    return applied.vertex != point.vertex || applied.derived != point.derived || applied.distance != point.distance
        || std::memcmp(&applied.position, &point.position, sizeof point.position) != 0;
}

inline bool isDigit(QChar c)
{
    return unsigned(c.unicode()) - unsigned('0') < 10u;
}

// Reads the group at position (a character that is no group separator) when it has the form
// every writer produces: one flag character, the part separator and one to nine digits, up to
// the next group separator or the end. Then the position moves behind the digits; for any
// other form it stays and false is returned. The separators must be no digits.
inline bool readPlainGroup(const QChar *&position, const QChar *end, QChar groupSeparator,
                           QChar partSeparator, QChar &flag, int &distance)
{
    const QChar *const group = position;
    if (end - group < 3 || group[1] != partSeparator || group[0] == partSeparator)
        return false;
    const QChar *const digits = group + 2;
    const QChar *const limit = end - digits > 9 ? digits + 9 : end;
    const QChar *cursor = digits;
    int value = 0;
    while (cursor < limit && isDigit(*cursor)) {
        value = value * 10 + int(cursor->unicode() - '0');
        ++cursor;
    }
    if (cursor == digits || (cursor < end && *cursor != groupSeparator))
        return false;
    flag = group[0];
    distance = value;
    position = cursor;
    return true;
}

// A group of its flag and distance texts.
inline RegionTextForm::PointGroup groupOf(QStringView flag, QStringView distanceText)
{
    const bool set = flag.size() == 1 && flag.front() == QLatin1Char('1');
    return RegionTextForm::PointGroup{RegionTextForm::truncatedDistance(distanceText),
                                      set ? RegionTextForm::PointGroup::FlagSet : RegionTextForm::PointGroup::FlagClear};
}

} // namespace

QString RegionTextForm::write(const RegionObject &region)
{
    QString out;
    append(region, out);
    return out;
}

int RegionTextForm::lineCapacity(const RegionObject &region)
{
    // Room for the items (their values are short numbers and the separators) and exactly the
    // room the point groups take.
    return ItemsRoom + pointsLength(region.m_points, region.m_pointSeparator, region.m_valueSeparator);
}

int RegionTextForm::pointsLength(const QVector<RegionPoint> &points, const QString &pointSeparator,
                                 const QString &valueSeparator)
{
    const int fixed = pointSeparator.size() + 1 + valueSeparator.size();
    qint64 length = qint64(fixed) * points.size();
    if (RegionStepGrid::isSharedEmptyGrid(points))
        return int(qMin<qint64>(length + points.size(), std::numeric_limits<int>::max() / 2));
    for (const RegionPoint &point : points) {
        const int value = point.distance;
        length += value < 0 ? 1 + digitCount(0u - unsigned(value)) : digitCount(unsigned(value));
    }
    return int(qMin<qint64>(length, std::numeric_limits<int>::max() / 2));
}

int RegionTextForm::pointsLength(const RegionObject &region)
{
    return pointsLength(region.m_points, region.m_pointSeparator, region.m_valueSeparator);
}

void RegionTextForm::append(const RegionObject &region, QString &out, int known)
{
    if (!region.regionType())
        return;
    // The point groups are counted once, for the room and for the writing.
    const int pointsChars = known >= 0 ? known : pointsLength(region);
    const int needed = out.size() + ItemsRoom + pointsChars;
    if (out.capacity() < needed)
        out.reserve(out.isEmpty() ? needed : qMax(needed, 2 * out.size()));
    appendItems(region, out);
    appendPoints(out, region.m_points, region.m_pointSeparator, region.m_valueSeparator, pointsChars);
}

bool RegionTextForm::appendItems(const RegionObject &region, QString &out)
{
    const QSharedPointer<RegionType> strategy = region.regionType();
    if (!strategy)
        return false;
    const int kind = strategy->type();
    const QString &separator = region.m_fieldSeparator;
    RegionTextForm::appendItem(out, QLatin1String("Type="), kind, separator);
    RegionTextForm::appendItem(out, QLatin1String("Id="), region.id(), separator);
    RegionTextForm::appendItem(out, QLatin1String("Enabled="), region.isEnabled() ? 1 : 0, separator);
    RegionTextForm::appendItem(out, QLatin1String("OnDelay="), region.onDelay(), separator);
    RegionTextForm::appendItem(out, QLatin1String("OffDelay="), region.offDelay(), separator);
    RegionTextForm::appendItem(out, QLatin1String("Tolerance="), region.tolerance(), separator);
    RegionTextForm::appendItem(out, QLatin1String("TotalSteps="), region.totalSteps(), separator);
    RegionTextForm::appendItem(out, QLatin1String("StepCount="), region.stepCount(), separator);
    RegionTextForm::appendItem(out, QLatin1String("StepsFactor="), region.stepsFactor(), separator);
    RegionTextForm::appendItem(out, QLatin1String("MinRange="), region.minRange(), separator);
    RegionTextForm::appendItem(out, QLatin1String("MaxRange="), region.maxRange(), separator);
    RegionTextForm::appendItem(out, QLatin1String("ResponseTime="), region.responseTime(), separator);
    if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion) {
        RegionTextForm::appendItem(out, QLatin1String("RainFilter="), region.isRainFilterEnabled() ? 1 : 0, separator);
        RegionTextForm::appendItem(out, QLatin1String("MinDetectionWidth="), region.minDetectionWidth(), separator);
    }
    out += QLatin1String("Points=");
    return true;
}

qsizetype RegionTextForm::matchPoints(QStringView text, const RegionObject &region)
{
    return matchPoints(text, region.m_points, region.m_pointSeparator, region.m_valueSeparator);
}

qsizetype RegionTextForm::matchPoints(QStringView text, const QVector<RegionPoint> &points,
                                      const QString &pointSeparator, const QString &valueSeparator)
{
    if (pointSeparator.size() != 1 || valueSeparator.size() != 1) {
        // Separators of another length are rare: their groups are written and compared.
        QString written;
        appendPoints(written, points, pointSeparator, valueSeparator);
        return text.startsWith(written) ? written.size() : -1;
    }
    if (RegionStepGrid::isSharedEmptyGrid(points)) {
        const QString &clear = clearPointsText(points.size(), pointSeparator.front(), valueSeparator.front());
        return text.startsWith(clear) ? clear.size() : -1;
    }
    // The groups are written as appendPoints() writes them, a chunk at a time into a buffer on
    // the stack, and each chunk is compared with the text at its place: no text is allocated,
    // and the comparison runs over whole chunks instead of character by character.
    const QChar group = pointSeparator.front();
    const QChar part = valueSeparator.front();
    constexpr int ChunkChars = 512;
    constexpr int GroupChars = 3 + MaxIntChars;
    QChar chunk[ChunkChars];
    const QChar *const begin = text.data();
    const qsizetype size = text.size();
    qsizetype matched = 0;
    const RegionPoint *point = points.constData();
    const RegionPoint *const last = point + points.size();
    while (point != last) {
        QChar *cursor = chunk;
        for (; point != last && cursor - chunk <= ChunkChars - GroupChars; ++point) {
            *cursor++ = group;
            *cursor++ = QLatin1Char(point->vertex ? '1' : '0');
            *cursor++ = part;
            cursor = writeInt(cursor, point->distance);
        }
        const qsizetype length = cursor - chunk;
        if (size - matched < length
            || std::memcmp(begin + matched, chunk, sizeof(QChar) * size_t(length)) != 0)
            return -1;
        matched += length;
    }
    return matched;
}

void RegionTextForm::read(RegionObject &region, QStringView content, const QStringList &exceptions)
{
    const bool preserve = exceptions.contains(QStringLiteral("preserve"));
    // MinRange and MaxRange apply only after a Type item of a protection or muting kind.
    bool rangesApply = false;
    // Ranges, the detection width and the points interact: they are taken at the end, in the
    // order they are written, so that the result never depends on the order of the items.
    std::optional<int> minRange;
    std::optional<int> maxRange;
    std::optional<int> rainFilter;
    std::optional<int> minDetectionWidth;
    std::optional<QStringView> points;
    // A points item as every writer produces it ("Points=" and a value that starts with no
    // "=") is taken without searching its thousands of characters for a further "="; the point
    // reader reports one, and the line's points item is then taken strictly.
    const bool quickPoints = !region.m_pointSeparator.contains(QLatin1Char('='))
        && !region.m_valueSeparator.contains(QLatin1Char('='));
    bool pointsUnchecked = false;
    bool converted = false;
    PartScanner items(content, region.m_fieldSeparator);
    QStringView item;
    while (items.next(item)) {
        if (quickPoints && item.size() > 7 && item.startsWith(u"Points=") && item.at(7) != QLatin1Char('=')) {
            points = item.mid(7);
            pointsUnchecked = true;
            continue;
        }
        QStringView key;
        QStringView value;
        if (!splitItem(item, key, value))
            continue;
        if (key == u"Points") {
            points = value;
            pointsUnchecked = false;
            continue;
        }
        int number = 0;
        if (!readNumber(value, number))
            continue; // a value that is no number leaves its field as it is
        if (key == u"Type") {
            // A value naming no region kind is not taken: the region keeps its kind.
            if (preserve || !RegionObject::isRegionKind(number))
                continue;
            converted = converted || number != int(region.zoneType());
            region.setRegionType(static_cast<RegionType::RegionTypeEnum>(number));
            rangesApply = number == RegionType::ProtectionRegion || number == RegionType::MutingRegion;
        } else if (key == u"Id") {
            if (!preserve)
                region.setId(number);
        } else if (key == u"Enabled") {
            region.setEnabled(number == 1);
        } else if (key == u"OnDelay") {
            region.setOnDelay(number);
        } else if (key == u"OffDelay") {
            region.setOffDelay(number);
        } else if (key == u"Tolerance") {
            region.setTolerance(number);
        } else if (key == u"TotalSteps") {
            region.setTotalSteps(number);
        } else if (key == u"StepCount") {
            region.setStepCount(number);
        } else if (key == u"StepsFactor") {
            region.setStepsFactor(number);
        } else if (key == u"MinRange") {
            if (rangesApply && !preserve)
                minRange = number;
        } else if (key == u"MaxRange") {
            if (rangesApply && !preserve)
                maxRange = number;
        } else if (key == u"ResponseTime") {
            region.setResponseTime(number);
        } else if (key == u"RainFilter") {
            rainFilter = number;
        } else if (key == u"MinDetectionWidth") {
            minDetectionWidth = number;
        }
    }
    // Only when the line leaves the region of a kind that has ranges.
    if (!rangesApply) {
        minRange.reset();
        maxRange.reset();
    }
    if (minRange)
        region.setMinRange(*minRange);
    if (rainFilter)
        region.setRainFilterEnable(*rainFilter == 1);
    // The detection width (with the rain filter) limits a protection region's maximum range, and
    // its setter moves the range to that limit: the width is taken first, whatever the order of
    // the items, and the range the line names after it. A line that sets the range or the rain
    // filter, or makes the region a protection region, without naming the width keeps the width
    // the region has.
    const bool protection = region.zoneType() == RegionType::ProtectionRegion;
    if (minDetectionWidth)
        region.setMinDetectionWidth(*minDetectionWidth);
    else if ((maxRange || rainFilter || converted) && protection)
        region.setMinDetectionWidth(region.minDetectionWidth());
    if (maxRange) {
        // A protection region never reaches past the range of its width, whatever the line says.
        const double limit = protection
            ? AbstractRegionObject::maxRangeForMinDetectionWidth(region.minDetectionWidth(), region.isRainFilterEnabled())
            : double(*maxRange);
        region.setMaxRange(qMin(double(*maxRange), limit));
    }
    if (!points)
        return;
    PointGroups groups;
    if (readGroups(*points, region.m_pointSeparator, region.m_valueSeparator, groups) && pointsUnchecked) {
        points = strictPoints(content, region.m_fieldSeparator);
        if (!points)
            return;
        readGroups(*points, region.m_pointSeparator, region.m_valueSeparator, groups);
    }
    region.readPointList(groups);
}

std::optional<QStringView> RegionTextForm::strictPoints(QStringView content, QStringView fieldSeparator)
{
    std::optional<QStringView> points;
    PartScanner items(content, fieldSeparator);
    QStringView item;
    while (items.next(item)) {
        QStringView key;
        QStringView value;
        if (splitItem(item, key, value) && key == u"Points")
            points = value;
    }
    return points;
}

bool RegionTextForm::readNumber(QStringView text, int &number)
{
    // Whole numbers, fractions and exponents (the writer's 'g' form turns 1234567 into
    // 1.23457e+06); truncated towards zero and held within the range of int. Up to nine
    // digits with or without a minus, the form of nearly every item, are read directly.
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    const QStringView digits = negative ? text.mid(1) : text;
    if (!digits.isEmpty() && digits.size() <= 9) {
        int value = 0;
        bool plain = true;
        for (const QChar c : digits) {
            if (!isDigit(c)) {
                plain = false;
                break;
            }
            value = value * 10 + int(c.unicode() - '0');
        }
        if (plain) {
            number = negative ? -value : value;
            return true;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || std::isnan(value))
        return false;
    if (value >= double(std::numeric_limits<int>::max()))
        number = std::numeric_limits<int>::max();
    else if (value <= double(std::numeric_limits<int>::min()))
        number = std::numeric_limits<int>::min();
    else
        number = int(value);
    return true;
}

RegionTextForm::PartScanner::PartScanner(QStringView text, QStringView separator)
    : m_text(text)
    , m_separator(separator)
{
}

qsizetype RegionTextForm::PartScanner::findSeparator() const
{
    if (m_separator.size() == 1) {
        // The usual one-character separators: Qt's vectorised character search.
        return m_position >= m_text.size() ? -1 : m_text.indexOf(m_separator.front(), m_position);
    }
    return m_separator.isEmpty() ? -1 : m_text.indexOf(m_separator, m_position);
}

bool RegionTextForm::PartScanner::next(QStringView &part)
{
    const qsizetype size = m_text.size();
    while (m_position <= size) {
        qsizetype end = findSeparator();
        if (end < 0)
            end = size;
        const qsizetype start = m_position;
        m_position = end + qMax<qsizetype>(m_separator.size(), 1);
        if (end > start) {
            part = m_text.mid(start, end - start);
            return true;
        }
    }
    return false;
}

bool RegionTextForm::splitItem(QStringView item, QStringView &key, QStringView &value)
{
    PartScanner scanner(item, u"=");
    QStringView extra;
    return scanner.next(key) && scanner.next(value) && !scanner.next(extra);
}

void RegionTextForm::appendPoints(QString &out, const QVector<RegionPoint> &points,
                                  const QString &pointSeparator, const QString &valueSeparator, int known)
{
    if (pointSeparator.size() == 1 && valueSeparator.size() == 1 && RegionStepGrid::isSharedEmptyGrid(points)) {
        // A clear grid's groups are the same for every region on it.
        out += clearPointsText(points.size(), pointSeparator.front(), valueSeparator.front());
        return;
    }
    // Sized exactly first, so that the text is allocated at the size it takes.
    const int start = out.size();
    const int length = known >= 0 ? known : pointsLength(points, pointSeparator, valueSeparator);
    if (out.capacity() < start + length)
        out.reserve(start + length);
    out.resize(start + length);
    QChar *const begin = out.data();
    QChar *cursor = begin + start;
    if (pointSeparator.size() == 1 && valueSeparator.size() == 1) {
        // The separators every writer uses: one character each, stored without a copy call.
        const QChar group = pointSeparator.front();
        const QChar part = valueSeparator.front();
        for (const RegionPoint &point : points) {
            *cursor++ = group;
            *cursor++ = QLatin1Char(point.vertex ? '1' : '0');
            *cursor++ = part;
            cursor = writeInt(cursor, point.distance);
        }
    } else {
        for (const RegionPoint &point : points) {
            cursor = writeText(cursor, pointSeparator);
            *cursor++ = QLatin1Char(point.vertex ? '1' : '0');
            cursor = writeText(cursor, valueSeparator);
            cursor = writeInt(cursor, point.distance);
        }
    }
    Q_ASSERT(cursor == begin + start + length);
}

int RegionTextForm::truncatedDistance(QStringView text)
{
    // Plain digits, the form every writer produces, are read directly.
    if (text.size() <= 9) {
        int value = 0;
        bool plain = true;
        for (QChar c : text) {
            const ushort u = c.unicode();
            if (u < '0' || u > '9') {
                plain = false;
                break;
            }
            value = value * 10 + int(u - '0');
        }
        if (plain)
            return value;
    }
    const double number = text.toDouble();
    if (std::isnan(number))
        return 0;
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (number <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(number);
}

bool RegionTextForm::readGroups(QStringView list, QStringView pointSeparator, QStringView valueSeparator,
                                PointGroups &groups)
{
    groups.clear();
    bool equalsSign = false;
    if (pointSeparator.size() == 1 && valueSeparator.size() == 1) {
        // The separators every writer uses: one pass over the characters, a group per turn.
        const QChar groupSeparator = pointSeparator.front();
        const QChar partSeparator = valueSeparator.front();
        const bool plainForm = !isDigit(groupSeparator) && !isDigit(partSeparator);
        const QChar *position = list.data();
        const QChar *const end = position + list.size();
        for (;;) {
            while (position < end && *position == groupSeparator)
                ++position;
            if (position == end)
                break;
            QChar flag;
            int distance = 0;
            if (plainForm && readPlainGroup(position, end, groupSeparator, partSeparator, flag, distance)) {
                // Only the flag of a plain group can be a "=".
                equalsSign = equalsSign || flag == QLatin1Char('=');
                groups.append(PointGroup{distance, flag == QLatin1Char('1') ? PointGroup::FlagSet : PointGroup::FlagClear});
                continue;
            }
            QStringView group;
            nextPart(position, end, groupSeparator, group);
            equalsSign = equalsSign || group.contains(QLatin1Char('='));
            const QChar *part = group.data();
            const QChar *const groupEnd = part + group.size();
            QStringView flagText;
            QStringView distanceText;
            if (nextPart(part, groupEnd, partSeparator, flagText) && nextPart(part, groupEnd, partSeparator, distanceText))
                groups.append(groupOf(flagText, distanceText));
            else
                groups.append(PointGroup{0, PointGroup::Skip});
        }
        return equalsSign;
    }
    PartScanner scanner(list, pointSeparator);
    QStringView group;
    while (scanner.next(group)) {
        PartScanner parts(group, valueSeparator);
        QStringView flagText;
        QStringView distanceText;
        if (parts.next(flagText) && parts.next(distanceText))
            groups.append(groupOf(flagText, distanceText));
        else
            groups.append(PointGroup{0, PointGroup::Skip});
    }
    return list.contains(QLatin1Char('='));
}

void RegionTextForm::applyGroups(const PointGroups &groups, QVector<RegionPoint> &points, bool positions)
{
    const int count = qMin(groups.size(), points.size());
    int first = 0;
    if (!points.isDetached()) {
        // Points shared with a copy of the region or with a clear grid are copied only when a
        // group changes one of them: a line that reads back the values they hold, as the copies
        // of an area do, leaves them shared. The leading groups that change nothing are passed.
        const RegionPoint *const held = points.constData();
        while (first < count && !groupChanges(groups[first], held[first], positions))
            ++first;
        if (first == count)
            return;
    }
    RegionPoint *const point = points.data();
    for (int i = first; i < count; ++i) {
        const PointGroup &group = groups[i];
        if (group.state != PointGroup::Skip)
            applyGroup(point[i], group.state == PointGroup::FlagSet, group.distance, positions);
    }
}

// Six significant digits, as the files have always held them; values of a million and
// more (far beyond any scanner's range, but a text can ask for them) keep every digit,
// so that what was read writes back and reads back the same.
QString RegionTextForm::numberText(double value)
{
    return QString::number(value, 'g', std::abs(value) < 1e6 ? 6 : 17);
}

void RegionTextForm::appendNumber(QString &out, int value)
{
    QChar digits[MaxIntChars];
    const QChar *const end = writeInt(digits, value);
    out.append(digits, int(end - digits));
}

void RegionTextForm::appendNumber(QString &out, double value)
{
    // A whole number below a million (and not -0) has no other form than its digits.
    if (std::abs(value) < 1e6 && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        appendNumber(out, int(value));
        return;
    }
    out += numberText(value);
}

void RegionTextForm::appendItem(QString &out, QLatin1String key, int value, const QString &separator)
{
    out += key;
    appendNumber(out, value);
    out += separator;
}

void RegionTextForm::appendItem(QString &out, QLatin1String key, double value, const QString &separator)
{
    out += key;
    appendNumber(out, value);
    out += separator;
}
