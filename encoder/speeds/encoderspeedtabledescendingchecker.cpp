#include "encoder/speeds/encoderspeedtabledescendingchecker.h"

#include "encoder/speeds/encoderspeedsections.h"

void EncoderSpeedTableDescendingChecker::splitSections(EncoderSpeedSections &s, const int &start)
{
    const int count = s.sectionCount();
    if (count < 2 || start >= count)
        return;
    for (int i = qMax(start, 1); i < count; ++i) {
        const int previousFrom = s.fromSpeed(i - 1);
        const int previousTo = s.toSpeed(i - 1);
        if (previousFrom == previousTo) {
            s.setFromSpeed(i, previousTo - 1, false);
            s.setToSpeed(i, previousTo - 1, false);
        } else {
            s.setToSpeed(i, previousTo, false);
            s.setToSpeed(i - 1, previousFrom, false);
            s.setFromSpeed(i, previousFrom - 1, false);
        }
        // One section grown into several: the first boundary goes next to zero.
        if (i == 1 && start == 1 && s.fromSpeed(0) > -11 && s.toSpeed(1) < -11) {
            s.setToSpeed(0, -11, false);
            s.setFromSpeed(1, -12, false);
        }
    }
}

void EncoderSpeedTableDescendingChecker::fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start)
{
    const int count = speeds.size();
    for (int i = qMax(start, 0); i < count; ++i) {
        EncoderSpeedArgs &range = speeds[i];
        const int reserve = lowestReserve(i, count);
        int upper = 0;
        if (i == 0) {
            if (range.fromSpeed > maximumSpeed())
                range.fromSpeed = maximumSpeed();
            upper = range.fromSpeed;
        } else {
            upper = speeds.at(i - 1).toSpeed - 1;
        }
        if (upper < reserve) {
            range.fromSpeed = reserve;
            upper = reserve;
        }
        if (range.toSpeed > upper)
            range.toSpeed = upper;
        if (range.toSpeed < reserve)
            range.toSpeed = reserve;
        if (i > 0)
            range.fromSpeed = speeds.at(i - 1).toSpeed - 1;
    }
}

void EncoderSpeedTableDescendingChecker::adjustSections(EncoderSpeedSections &s, const int &start)
{
    const int count = s.sectionCount();
    for (int i = qMax(start, 0); i < s.sectionCount(); ++i) {
        s.setFromRange(i, minimumSpeed(), maximumSpeed());
        s.setToRange(i, minimumSpeed(), maximumSpeed());
        const int reserve = lowestReserve(i, count);
        int upper = 0;
        if (i == 0) {
            // Announced: the holder's change handling runs (and this check with it).
            if (s.fromSpeed(0) > maximumSpeed())
                s.setFromSpeed(0, maximumSpeed(), true);
            upper = s.fromSpeed(0);
        } else {
            upper = s.toSpeed(i - 1) - 1;
        }
        if (upper < reserve) {
            s.setFromSpeed(i, reserve, false);
            upper = reserve;
        }
        if (s.toSpeed(i) > upper)
            s.setToSpeed(i, upper, false);
        if (s.toSpeed(i) < reserve)
            s.setToSpeed(i, reserve, false);
        if (i > 0)
            s.setFromSpeed(i, s.toSpeed(i - 1) - 1, false);
        s.setToRange(i, reserve, upper);
    }
    if (start == 0 && count >= 1)
        s.setFromRange(0, minimumSpeed() + count - 1, maximumSpeed());
}

int EncoderSpeedTableDescendingChecker::sectionOf(const EncoderSpeedSections &s, const int &speed)
{
    for (int i = 0; i < s.sectionCount(); ++i) {
        if (s.toSpeed(i) <= speed && speed <= s.fromSpeed(i))
            return i;
    }
    return -1;
}
