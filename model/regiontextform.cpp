/*
 * Converts region points to and from text in which each point is a flag and a distance. Writing
 * sizes the string once for the worst case and fills it through a raw cursor. Reading runs on
 * PartScanner, whose next() hands out views into the caller's text, so that text must outlive the
 * parts. readPoints() nests two scanners, one over the groups and one inside each group.
 */
#include "model/regiontextform.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Digits of the largest int plus a sign.
constexpr int MaxIntChars = 11;

QChar *writeText(QChar *out, const QString &text)
{
    std::memcpy(static_cast<void *>(out), text.constData(), sizeof(QChar) * size_t(text.size()));
    return out + text.size();
}

// Digits come out lowest first, so they are buffered and copied backwards: 120 is stored as 0, 2,
// 1. The do loop gives zero its one digit.
QChar *writeInt(QChar *out, int value)
{
    char digits[MaxIntChars];
    int count = 0;
    // Through unsigned arithmetic, so that the smallest int has a magnitude too.
    unsigned int magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[count++] = char('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    if (value < 0)
        *out++ = QLatin1Char('-');
    while (count > 0)
        *out++ = QLatin1Char(digits[--count]);
    return out;
}

} // namespace

RegionTextForm::PartScanner::PartScanner(QStringView text, QStringView separator)
    : m_text(text)
    , m_separator(separator)
{
}

bool RegionTextForm::PartScanner::next(QStringView &part)
{
    const qsizetype size = m_text.size();
    while (m_position <= size) {
        qsizetype end = m_separator.isEmpty() ? -1 : m_text.indexOf(m_separator, m_position);
        if (end < 0)
            end = size;
        const qsizetype start = m_position;
        // Moves on by at least 1, so that after the last part the position lies beyond size and
        // the next call returns false.
        m_position = end + qMax<qsizetype>(m_separator.size(), 1);
        // Empty parts are skipped: "a;;b" split at ";" yields a, then b.
        if (end > start) {
            part = m_text.mid(start, end - start);
            return true;
        }
    }
    return false;
}

bool RegionTextForm::splitItem(QStringView item, QStringView &key, QStringView &value)
{
    // Exactly two non-empty parts are needed: a=b passes, a=b=c and a= fail. On failure key and
    // value may already be overwritten.
    PartScanner scanner(item, u"=");
    QStringView extra;
    return scanner.next(key) && scanner.next(value) && !scanner.next(extra);
}

void RegionTextForm::appendPoints(QString &out, const QVector<RegionPoint> &points,
                                  const QString &pointSeparator, const QString &valueSeparator)
{
    // Upper bound per point: both separators, one flag character and the longest int. The cursor
    // writes unchecked, so a longer form needs a larger bound.
    const int perPoint = pointSeparator.size() + 1 + valueSeparator.size() + MaxIntChars;
    const int start = out.size();
    out.resize(start + perPoint * points.size());
    QChar *const begin = out.data();
    QChar *cursor = begin + start;
    for (const RegionPoint &point : points) {
        cursor = writeText(cursor, pointSeparator);
        *cursor++ = QLatin1Char(point.vertex ? '1' : '0');
        cursor = writeText(cursor, valueSeparator);
        cursor = writeInt(cursor, point.distance);
    }
    out.truncate(int(cursor - begin));
}

int RegionTextForm::countGroups(QStringView list, QStringView pointSeparator)
{
    PartScanner scanner(list, pointSeparator);
    QStringView group;
    int count = 0;
    while (scanner.next(group))
        ++count;
    return count;
}

int RegionTextForm::truncatedDistance(QStringView text)
{
    // Plain digits, the form every writer produces, are read directly.
    if (text.size() <= 9) {
        // Nine digits reach at most 999999999, which fits an int. Empty text gives 0.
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
    // Limits come before the cast, which is undefined for a double outside int's range; 12.7
    // becomes 12.
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (number <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(number);
}

void RegionTextForm::readPoints(QStringView list, QVector<RegionPoint> &points,
                                QStringView pointSeparator, QStringView valueSeparator)
{
    PartScanner groups(list, pointSeparator);
    QStringView group;
    for (int i = 0; i < points.size() && groups.next(group); ++i) {
        PartScanner parts(group, valueSeparator);
        QStringView flag;
        QStringView distanceText;
        // An incomplete group leaves its point untouched but still uses up its index.
        if (!parts.next(flag) || !parts.next(distanceText))
            continue;
        RegionPoint &point = points[i];
        const int distance = truncatedDistance(distanceText);
        if (distance >= 0)
            point.setDistance(distance);
        if (distance <= 0)
            point.vertex = false;
        point.vertex = flag == u"1" && point.distance >= 1;
    }
}
