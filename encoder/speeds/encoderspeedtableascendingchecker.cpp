#include "encoder/speeds/encoderspeedtableascendingchecker.h"

#include "encoder/speeds/encoderspeedsections.h"

void EncoderSpeedTableAscendingChecker::splitSections(EncoderSpeedSections &s, const int &start)
{
    const int count = s.sectionCount();
    if (count < 2 || start >= count)
        return;
    for (int i = qMax(start, 1); i < count; ++i) {
        const int previousFrom = s.fromSpeed(i - 1);
        const int previousTo = s.toSpeed(i - 1);
        if (previousFrom == previousTo) {
            s.setFromSpeed(i, previousTo + 1, false);
            s.setToSpeed(i, previousTo + 1, false);
        } else {
            s.setToSpeed(i, previousTo, false);
            s.setToSpeed(i - 1, previousFrom, false);
            s.setFromSpeed(i, previousFrom + 1, false);
        }
        // One section grown into several: the first boundary goes next to zero.
        if (i == 1 && start == 1 && s.fromSpeed(0) < 11 && s.toSpeed(1) > 11) {
            s.setToSpeed(0, 11, false);
            s.setFromSpeed(1, 12, false);
        }
    }
}

// The mirror image of the descending fit.
void EncoderSpeedTableAscendingChecker::fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start)
{
    const int count = speeds.size();
    for (int i = qMax(start, 0); i < count; ++i) {
        EncoderSpeedArgs &range = speeds[i];
        const int reserve = highestReserve(i, count);
        int lower = 0;
        if (i == 0) {
            if (range.fromSpeed < minimumSpeed())
                range.fromSpeed = minimumSpeed();
            lower = range.fromSpeed;
        } else {
            lower = speeds.at(i - 1).toSpeed + 1;
        }
        if (lower > reserve) {
            range.fromSpeed = reserve;
            lower = reserve;
        }
        if (range.toSpeed < lower)
            range.toSpeed = lower;
        if (range.toSpeed > reserve)
            range.toSpeed = reserve;
        if (i > 0)
            range.fromSpeed = speeds.at(i - 1).toSpeed + 1;
    }
}

void EncoderSpeedTableAscendingChecker::adjustSections(EncoderSpeedSections &s, const int &start)
{
    const int count = s.sectionCount();
    for (int i = qMax(start, 0); i < s.sectionCount(); ++i) {
        s.setFromRange(i, minimumSpeed(), maximumSpeed());
        s.setToRange(i, minimumSpeed(), maximumSpeed());
        const int reserve = highestReserve(i, count);
        int lower = 0;
        if (i == 0) {
            // Announced: the holder's change handling runs (and this check with it).
            if (s.fromSpeed(0) < minimumSpeed())
                s.setFromSpeed(0, minimumSpeed(), true);
            lower = s.fromSpeed(0);
        } else {
            lower = s.toSpeed(i - 1) + 1;
        }
        if (lower > reserve) {
            s.setFromSpeed(i, reserve, false);
            lower = reserve;
        }
        if (s.toSpeed(i) < lower)
            s.setToSpeed(i, lower, false);
        if (s.toSpeed(i) > reserve)
            s.setToSpeed(i, reserve, false);
        if (i > 0)
            s.setFromSpeed(i, s.toSpeed(i - 1) + 1, false);
        s.setToRange(i, lower, reserve);
    }
    if (start == 0 && count >= 1)
        s.setFromRange(0, minimumSpeed(), maximumSpeed() - count + 1);
}

int EncoderSpeedTableAscendingChecker::sectionOf(const EncoderSpeedSections &s, const int &speed)
{
    for (int i = 0; i < s.sectionCount(); ++i) {
        if (s.fromSpeed(i) <= speed && speed <= s.toSpeed(i))
            return i;
    }
    return -1;
}
