/*
 * Runs each operation through the shared in-order routine with a direction of 1, meaning upwards,
 * and passes sections, speeds and start on unchanged. The direction is the one thing decided here.
 */
#include "encoder/speeds/encoderspeedtableascendingchecker.h"

void EncoderSpeedTableAscendingChecker::splitSections(EncoderSpeedSections &sections, const int &start)
{
    splitSectionsInOrder(sections, start, 1);
}

void EncoderSpeedTableAscendingChecker::fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start)
{
    fitSpeedsInOrder(speeds, start, 1);
}

void EncoderSpeedTableAscendingChecker::adjustSections(EncoderSpeedSections &sections, const int &start)
{
    adjustSectionsInOrder(sections, start, 1);
}

int EncoderSpeedTableAscendingChecker::sectionOf(const EncoderSpeedSections &sections, const int &speed)
{
    return sectionOfInOrder(sections, speed, 1);
}
