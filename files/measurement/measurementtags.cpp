/*
 * Builds the lookup from a key to the tag line that stands for it in a measurement file. The table
 * is made once, from the header keys plus the record keys, and later lookups share it. The list of
 * header keys serves twice: it feeds the table, and it fixes the order in which
 * SafetyMeasureFile05 writes the header.
 */
#include "files/measurement/measurementtags.h"

namespace {

QHash<QString, QString> buildMap()
{
    QStringList keys = MeasurementTags::headerKeys();
    keys << QStringLiteral("udpCommunication") << QStringLiteral("timestamp") << QStringLiteral("logtime")
         << QStringLiteral("scan") << QStringLiteral("operationMode") << QStringLiteral("areaNumber")
         << QStringLiteral("errorStatus") << QStringLiteral("lastErrorNumber") << QStringLiteral("lockoutStatus")
         << QStringLiteral("encoderSpeed") << QStringLiteral("encoderAngleVelocity")
         << QStringLiteral("patternNumber") << QStringLiteral("standbyStatus") << QStringLiteral("contaminationStatus")
         << QStringLiteral("laserOff") << QStringLiteral("ossd1_1Status") << QStringLiteral("ossd1_2Status")
         << QStringLiteral("ossd2_1Status") << QStringLiteral("ossd2_2Status") << QStringLiteral("warning2_1Status")
         << QStringLiteral("warning2_2Status") << QStringLiteral("detectionStep") << QStringLiteral("endScanTag");
    // The limits are inclusive and counting begins at 1: MaxOssd = 8 gives ossd1Status to
    // ossd8Status. These are separate from keys such as ossd1_1Status above.
    for (int k = 1; k <= MeasurementTags::MaxOssd; ++k)
        keys << QStringLiteral("ossd%1Status").arg(k);
    for (int k = 1; k <= MeasurementTags::MaxWarning; ++k)
        keys << QStringLiteral("warning%1Status").arg(k);
    for (int k = 1; k <= MeasurementTags::MaxMuting; ++k)
        keys << QStringLiteral("mutingStateOssd%1").arg(k);
    for (int k = 1; k <= MeasurementTags::MaxReset; ++k)
        keys << QStringLiteral("resetRequest%1").arg(k);
    QHash<QString, QString> map;
    for (const QString &key : qAsConst(keys))
        map.insert(key, QLatin1Char('[') + key + QLatin1Char(']'));
    // insert() replaces the entry the loop made, so these lines must come after it: version is
    // first [version] and then [versionType].
    map.insert(QStringLiteral("version"), QStringLiteral("[versionType]"));
    map.insert(QStringLiteral("versionName"), QStringLiteral("[versionTypeName]"));
    map.insert(QStringLiteral("detectArea"), QStringLiteral("[detectAreaOnly]"));
    map.insert(QStringLiteral("contaminationStatus"), QStringLiteral("[ContaminationStatus]"));
    map.insert(QStringLiteral("udpCommunication"), QStringLiteral("[UdpCommunication]"));
    return map;
}

} // namespace

const QHash<QString, QString> &MeasurementTags::map()
{
    // Built on the first call; C++11 makes this initialisation safe when several threads call at
    // once.
    static const QHash<QString, QString> tags = buildMap();
    return tags;
}

QString MeasurementTags::tagFor(const QString &key)
{
    return map().value(key);
}

const QStringList &MeasurementTags::headerKeys()
{
    // The order must match the values array in SafetyMeasureFile05::writeHeader, which pairs the
    // two by index. A key added, removed or moved here needs the same change there.
    static const QStringList keys { QStringLiteral("appVersion"), QStringLiteral("model"), QStringLiteral("modelName"),
        QStringLiteral("serialNumber"), QStringLiteral("startStep"), QStringLiteral("endStep"),
        QStringLiteral("frontStep"), QStringLiteral("minDistance"), QStringLiteral("maxDistance"),
        QStringLiteral("totalSteps"), QStringLiteral("scanMsec"), QStringLiteral("captureMode"),
        QStringLiteral("motorSpeed"), QStringLiteral("grouping"), QStringLiteral("version"),
        QStringLiteral("versionName"), QStringLiteral("detectArea") };
    return keys;
}
