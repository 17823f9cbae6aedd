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

void AbstractEncoderSpeedTableChecker::setSpeedRange(const int &minimum, const int &maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void AbstractEncoderSpeedTableChecker::speedRange(int *minimum, int *maximum) const
{
    if (minimum)
        *minimum = m_minimum;
    if (maximum)
        *maximum = m_maximum;
}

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
