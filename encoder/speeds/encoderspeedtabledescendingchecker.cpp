/*
 * Runs each operation through the same in-order routines as the ascending checker, but with a
 * direction of -1, meaning downwards. The caller's sections, speeds and start are passed on
 * unchanged.
 */
#include "encoder/speeds/encoderspeedtabledescendingchecker.h"

void EncoderSpeedTableDescendingChecker::splitSections(EncoderSpeedSections &sections, const int &start)
{
    splitSectionsInOrder(sections, start, -1);
}

void EncoderSpeedTableDescendingChecker::fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start)
{
    fitSpeedsInOrder(speeds, start, -1);
}

void EncoderSpeedTableDescendingChecker::adjustSections(EncoderSpeedSections &sections, const int &start)
{
    adjustSectionsInOrder(sections, start, -1);
}

int EncoderSpeedTableDescendingChecker::sectionOf(const EncoderSpeedSections &sections, const int &speed)
{
    return sectionOfInOrder(sections, speed, -1);
}
