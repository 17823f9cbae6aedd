/*
 * Implements the section rules once for both sort orders: multiplying speeds by a step of +1 or -1
 * makes falling speeds compare like rising ones. splitSectionsInOrder gives new sections a share
 * of the one before, without regard to the limits. fitSpeedsInOrder, on a plain list, and
 * adjustSectionsInOrder, on sections with editing ranges, then press values into the limits and
 * join each section to its predecessor. The walks from a later start read the section before it,
 * which must already be in order.
 */
#include "encoder/speeds/abstractencoderspeedtablechecker.h"

#include "encoder/speeds/encoderspeedsections.h"
#include "encoder/speeds/encoderspeedtableascendingchecker.h"
#include "encoder/speeds/encoderspeedtabledescendingchecker.h"

AbstractEncoderSpeedTableChecker *AbstractEncoderSpeedTableChecker::create(int sortOrder, QObject *parent)
{
    if (sortOrder != 0)
        return new EncoderSpeedTableDescendingChecker(parent);
    return new EncoderSpeedTableAscendingChecker(parent);
}

AbstractEncoderSpeedTableChecker::AbstractEncoderSpeedTableChecker(QObject *parent)
    : QObject(parent)
{
}

AbstractEncoderSpeedTableChecker::~AbstractEncoderSpeedTableChecker() = default;

// Sections already set are not touched; they meet the new limits when they are next fitted or
// adjusted.
void AbstractEncoderSpeedTableChecker::setSpeedRange(const int &minimum, const int &maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void AbstractEncoderSpeedTableChecker::speedRange(int *minimum, int *maximum) const
{
    // Either pointer may be null if the caller wants one limit alone.
    if (minimum)
        *minimum = m_minimum;
    if (maximum)
        *maximum = m_maximum;
}

// Tests the ends alone: for the band -10..10, a range of -50..50 counts as outside. An empty list
// gives true.
bool AbstractEncoderSpeedTableChecker::isOutsideBand(const QVector<EncoderSpeedArgs> &speeds, const int &low,
                                                     const int &high)
{
    for (const EncoderSpeedArgs &range : speeds) {
        if ((range.fromSpeed >= low && range.fromSpeed <= high) || (range.toSpeed >= low && range.toSpeed <= high))
            return false;
    }
    return true;
}

void AbstractEncoderSpeedTableChecker::markBandErrors(EncoderSpeedSections &sections, const int &low, const int &high)
{
    for (int i = 0; i < sections.sectionCount(); ++i) {
        // Cleared in the same pass, which works because a section flags only itself or the one
        // above it, whose flags were cleared a round earlier.
        sections.setFromError(i, false);
        sections.setToError(i, false);
        const int from = sections.fromSpeed(i);
        if (from >= low && from <= high) {
            // A later from cannot be edited: it follows the to above it, which takes the flag.
            if (i == 0)
                sections.setFromError(0, true);
            else
                sections.setToError(i - 1, true);
        }
        const int to = sections.toSpeed(i);
        if (to >= low && to <= high)
            sections.setToError(i, true);
    }
}

void AbstractEncoderSpeedTableChecker::updateEditableCells(EncoderSpeedSections &sections)
{
    const int count = sections.sectionCount();
    for (int i = 0; i < count; ++i) {
        sections.setFromEditable(i, false);
        sections.setToEditable(i, true);
    }
    if (count > 0)
        sections.setFromEditable(0, true);
}

void AbstractEncoderSpeedTableChecker::splitSectionsInOrder(EncoderSpeedSections &s, int start, int step)
{
    const int count = s.sectionCount();
    if (count < 2 || start >= count)
        return;
    for (int i = qMax(start, 1); i < count; ++i) {
        const int previousFrom = s.fromSpeed(i - 1);
        const int previousTo = s.toSpeed(i - 1);
        // A predecessor of a single value has nothing to share, so the new section becomes the
        // next value: after 20..20 comes 21..21.
        if (previousFrom == previousTo) {
            s.setFromSpeed(i, previousTo + step, false);
            s.setToSpeed(i, previousTo + step, false);
        } else {
            // The new section takes the old end and the predecessor shrinks to its first value:
            // rising, 12..100 becomes 12..12 and 13..100.
            s.setToSpeed(i, previousTo, false);
            s.setToSpeed(i - 1, previousFrom, false);
            s.setFromSpeed(i, previousFrom + step, false);
        }
        // One section grown into several: the first boundary goes next to zero.
        if (i == 1 && start == 1 && step * s.fromSpeed(0) < 11 && step * s.toSpeed(1) > 11) {
            s.setToSpeed(0, 11 * step, false);
            s.setFromSpeed(1, 12 * step, false);
        }
    }
}

void AbstractEncoderSpeedTableChecker::fitSpeedsInOrder(QVector<EncoderSpeedArgs> &speeds, int start, int step)
{
    const int count = speeds.size();
    const int firstLimit = step > 0 ? minimumSpeed() : maximumSpeed();
    for (int i = qMax(start, 0); i < count; ++i) {
        EncoderSpeedArgs &range = speeds[i];
        // With 3 rising sections and a maximum of 2000, the ends may reach 1998, 1999 and 2000.
        const int reserve = step > 0 ? highestReserve(i, count) : lowestReserve(i, count);
        int bound = 0;
        if (i == 0) {
            if (step * range.fromSpeed < step * firstLimit)
                range.fromSpeed = firstLimit;
            bound = range.fromSpeed;
        } else {
            bound = speeds.at(i - 1).toSpeed + step;
        }
        if (step * bound > step * reserve) {
            range.fromSpeed = reserve;
            bound = reserve;
        }
        // Rising, 0..50 followed by 60..40 gives a bound of 51 for the second section: its end is
        // lifted to 51 and its start is then set to 51.
        if (step * range.toSpeed < step * bound)
            range.toSpeed = bound;
        if (step * range.toSpeed > step * reserve)
            range.toSpeed = reserve;
        if (i > 0)
            range.fromSpeed = speeds.at(i - 1).toSpeed + step;
    }
}

void AbstractEncoderSpeedTableChecker::adjustSectionsInOrder(EncoderSpeedSections &s, int start, int step)
{
    const int count = s.sectionCount();
    const int firstLimit = step > 0 ? minimumSpeed() : maximumSpeed();
    for (int i = qMax(start, 0); i < s.sectionCount(); ++i) {
        // The ranges are opened to the full limits before the values move; the narrow range
        // follows at the end of the round, when bound and reserve are known.
        s.setFromRange(i, minimumSpeed(), maximumSpeed());
        s.setToRange(i, minimumSpeed(), maximumSpeed());
        const int reserve = step > 0 ? highestReserve(i, count) : lowestReserve(i, count);
        int bound = 0;
        if (i == 0) {
            // Announced: the holder's change handling runs (and this check with it).
            if (step * s.fromSpeed(0) < step * firstLimit)
                s.setFromSpeed(0, firstLimit, true);
            bound = s.fromSpeed(0);
        } else {
            bound = s.toSpeed(i - 1) + step;
        }
        if (step * bound > step * reserve) {
            s.setFromSpeed(i, reserve, false);
            bound = reserve;
        }
        if (step * s.toSpeed(i) < step * bound)
            s.setToSpeed(i, bound, false);
        if (step * s.toSpeed(i) > step * reserve)
            s.setToSpeed(i, reserve, false);
        if (i > 0)
            s.setFromSpeed(i, s.toSpeed(i - 1) + step, false);
        // The range setter takes the lower value first, so the two change places for falling
        // speeds.
        if (step > 0)
            s.setToRange(i, bound, reserve);
        else
            s.setToRange(i, reserve, bound);
    }
    // The first start must leave one unit for every later section: 3 rising sections with a
    // maximum of 2000 allow it up to 1998.
    if (start == 0 && count >= 1) {
        if (step > 0)
            s.setFromRange(0, minimumSpeed(), maximumSpeed() - count + 1);
        else
            s.setFromRange(0, minimumSpeed() + count - 1, maximumSpeed());
    }
}

int AbstractEncoderSpeedTableChecker::sectionOfInOrder(const EncoderSpeedSections &s, int speed, int step) const
{
    for (int i = 0; i < s.sectionCount(); ++i) {
        // With step -1, speed 75 lies in the section 100..50, since -100 <= -75 <= -50.
        if (step * s.fromSpeed(i) <= step * speed && step * speed <= step * s.toSpeed(i))
            return i;
    }
    return -1;
}
