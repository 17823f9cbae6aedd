/*
 * Builds the inputs and expected bytes for generator tests: padded fields, read replies, settings,
 * area lists and encoder patterns. Both list builders put a placeholder at index 0, so an area's
 * number is also its index.
 */
#include "generatortestsupport.h"

#include "model/areas/areaobject.h"
#include "model/records/encoderspeedargs.h"

namespace GeneratorTest {

QByteArray field128(const QByteArray &text)
{
    // Longer text comes back whole, since rightJustified does not truncate by default.
    return text.rightJustified(128, ' ');
}

QByteArray readBackOf(const QByteArray &write)
{
    QByteArray read = write;
    // "UW0012" becomes "UR000012": index 1 turns into R, then 00 goes in at index 4.
    read[1] = 'R';
    return read.insert(4, "00");
}

std::unique_ptr<SafetyData::SafetySensorSettings> settings(const SettingsSetup &setup)
{
    auto result = std::make_unique<SafetyData::SafetySensorSettings>();
    if (setup)
        setup(result.get());
    return result;
}

RequestAreaList::Area area(const QString &comment, int scanSkipCount)
{
    RequestAreaList::Area result;
    result.comment = comment;
    result.scanSkipCount = scanSkipCount;
    return result;
}

RequestAreaList numberedAreas(int count)
{
    RequestAreaList list;
    // Entry 0 has to come first, so that "A1" lands at index 1. The skip counts wrap: A6 gets 6,
    // A7 gets 0.
    list.appendMissing();
    for (int n = 1; n <= count; ++n)
        list.append(area(QStringLiteral("A%1").arg(n), n % 7));
    return list;
}

SafetyCommandGenerator::AreaList areaObjects(const QList<int> &scanSkipCounts)
{
    // Entry 0 is a null pointer, so code walking the list must not dereference it.
    SafetyCommandGenerator::AreaList list{QSharedPointer<AreaObject>()};
    for (int count : scanSkipCounts) {
        QSharedPointer<AreaObject> object(new AreaObject(nullptr, nullptr));
        object->setScanSkipCount(count);
        list.append(object);
    }
    return list;
}

EncoderPatternSetting staticPattern(int area, int from, int to, bool checkSpeed)
{
    EncoderPatternSetting pattern;
    pattern.setType(StaticInput);
    pattern.setStaticArea(area);
    pattern.setCheckSpeed(checkSpeed);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(from);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(to);
    return pattern;
}

EncoderPatternSetting encoderPattern(const QVector<EncoderSpeedArgs> &ranges)
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    pattern.setSpeeds(ranges);
    return pattern;
}

}
