// The scanner information record: defaults, key matching, typed conversions and filling from
// the definition files of every model.

#include "model/definitions/pluginsmanager.h"
#include "sensor/information/plxinformation.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QtTest>

// The typedef gives the pair list a name without a comma. Q_DECLARE_METATYPE would otherwise split
// the type into two macro arguments. A list rather than a map keeps the order of the entries, on
// which the rows about the first match depend.
typedef QList<QPair<QString, QString>> Entries;
Q_DECLARE_METATYPE(Entries)

class TestPlxInformation : public QObject
{
    Q_OBJECT

private slots:
    void getter_data();
    void getter();
    void writeMatchesWholeKeyReadMatchesPrefix();
    void clearRestoresDefaults();
    void addDefinitions();
    void filledFromEveryModelsDefinitions_data();
    void filledFromEveryModelsDefinitions();
};

namespace {

// Calls a getter through the meta-object system, as the pages do, and gives its result as text.
QString callGetter(PlxInformation &record, const QByteArray &name)
{
    const QMetaObject *meta = record.metaObject();
    // indexOfMethod looks for a normalized signature, so "maxRange" is searched as "maxRange()". A
    // getter that is not invokable or takes parameters gives -1.
    const int index = meta->indexOfMethod((name + "()").constData());
    // The missing getter is returned as text, so the comparison in getter() fails with its name in
    // the message.
    if (index < 0)
        return QStringLiteral("<no invokable %1>").arg(QString::fromLatin1(name));
    const QMetaMethod method = meta->method(index);
    // The type named in Q_RETURN_ARG has to match the return type of the method, or invoke fails.
    // Whatever does not return a QString is called as an int getter here.
    if (method.returnType() == QMetaType::QString) {
        QString text;
        method.invoke(&record, Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        return text;
    }
    // The start value stays in place when invoke fails. No row expects -12345, so a failed call
    // cannot pass for a result.
    int value = -12345;
    method.invoke(&record, Qt::DirectConnection, Q_RETURN_ARG(int, value));
    return QString::number(value);
}

} // namespace

// A row lists the entries to store, the getter to call and its result as text; integer results are
// written in decimal, as callGetter returns them.
void TestPlxInformation::getter_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("getter");
    QTest::addColumn<QString>("result");

    // Without entries the getters fall back to their defaults. The resolution defaults to 1 rather
    // than 0 because it is a factor of the ranges, and the default limit 1048575 is 0xFFFFF.
    const Entries none;
    QTest::newRow("default product name") << none << QByteArray("productName") << "Not set";
    QTest::newRow("default serial number") << none << QByteArray("serialNumber") << "Not set";
    QTest::newRow("default firmware") << none << QByteArray("firmwareVersion") << "Not set";
    QTest::newRow("default max areas") << none << QByteArray("maxAreas") << "0";
    QTest::newRow("default max regions") << none << QByteArray("maxRegions") << "0";
    QTest::newRow("default front step") << none << QByteArray("frontStep") << "0";
    QTest::newRow("default total steps") << none << QByteArray("totalSteps") << "0";
    QTest::newRow("default field of view") << none << QByteArray("fieldOfView") << "0";
    QTest::newRow("default range resolution") << none << QByteArray("rangeResolution") << "1";
    QTest::newRow("default max range") << none << QByteArray("maxRange") << "0";
    QTest::newRow("default threshold") << none << QByteArray("errDistThreshold") << "10000";
    QTest::newRow("default limit") << none << QByteArray("errDistLimit") << "1048575";

    // Ranges are stored in units of the resolution and multiplied on reading: 500 * 10 = 5000, 20
    // * 10 = 200 and 3 * 10 = 30.
    const Entries ranges{{"max_range", "500"}, {"area_max_range", "20"}, {"min_range", "3"}, {"range_resolution", "10"}};
    QTest::newRow("max range times resolution") << ranges << QByteArray("maxRange") << "5000";
    QTest::newRow("area max range times resolution") << ranges << QByteArray("areaMaxRange") << "200";
    QTest::newRow("min range times resolution") << ranges << QByteArray("minRange") << "30";
    // A resolution that is present but unreadable makes the range 0. The default of 1 applies to a
    // missing key, which would have given 500 here.
    QTest::newRow("resolution not decimal")
        << Entries{{"max_range", "500"}, {"range_resolution", "ten"}} << QByteArray("maxRange") << "0";
    QTest::newRow("resolution in hex is not decimal")
        << Entries{{"max_range", "500"}, {"range_resolution", "A"}} << QByteArray("maxRange") << "0";
    // 2000000000 * 2 = 4000000000 does not fit a signed 32-bit integer; less 4294967296 it reads
    // -294967296.
    QTest::newRow("range wraps in 32 bits")
        << Entries{{"max_range", "2000000000"}, {"range_resolution", "2"}} << QByteArray("maxRange") << "-294967296";

    // The limit is read in base 16 with or without the 0x prefix, so 1F is 31. The threshold
    // further down is decimal, where "25" stays 25.
    QTest::newRow("limit hex 1F") << Entries{{"error_dist_limit", "1F"}} << QByteArray("errDistLimit") << "31";
    QTest::newRow("limit hex 0x1f") << Entries{{"error_dist_limit", "0x1f"}} << QByteArray("errDistLimit") << "31";
    // Unreadable, empty and too large limits give the default instead of 0. 1FFFFFFFF needs 33
    // bits, so it counts as unreadable too.
    QTest::newRow("limit not hex") << Entries{{"error_dist_limit", "zz"}} << QByteArray("errDistLimit") << "1048575";
    QTest::newRow("limit empty") << Entries{{"error_dist_limit", ""}} << QByteArray("errDistLimit") << "1048575";
    QTest::newRow("limit beyond 32 bits")
        << Entries{{"error_dist_limit", "1FFFFFFFF"}} << QByteArray("errDistLimit") << "1048575";
    QTest::newRow("threshold decimal") << Entries{{"error_dist_threshold", "25"}} << QByteArray("errDistThreshold") << "25";

    // Blanks and tabs are cut from the ends of the serial number but not from its middle. The
    // firmware version in the next row keeps its blanks.
    QTest::newRow("serial number trimmed")
        << Entries{{"serial_number", "  SN 0042\t "}} << QByteArray("serialNumber") << "SN 0042";
    QTest::newRow("firmware kept as stored")
        << Entries{{"firmware_version", " 2.4.1 "}} << QByteArray("firmwareVersion") << " 2.4.1 ";
    QTest::newRow("front step decimal") << Entries{{"front_step", "540"}} << QByteArray("frontStep") << "540";
    QTest::newRow("front step not decimal") << Entries{{"front_step", "54x"}} << QByteArray("frontStep") << "0";
    // Reading takes the first stored key that begins with the wanted one. "max_range_extended" was
    // stored first, so maxRange() gives its 7 and not 500; with the entries the other way round
    // the result would be 500.
    QTest::newRow("read matches a longer key first")
        << Entries{{"max_range_extended", "7"}, {"max_range", "500"}} << QByteArray("maxRange") << "7";
    QTest::newRow("read takes the first of several")
        << Entries{{"max_areas", "32"}, {"max_areas_total", "64"}} << QByteArray("maxAreas") << "32";
    QTest::newRow("read is case-sensitive")
        << Entries{{"Max_Areas", "32"}} << QByteArray("maxAreas") << "0";
}

void TestPlxInformation::getter()
{
    QFETCH(Entries, entries);
    QFETCH(QByteArray, getter);
    QFETCH(QString, result);

    PlxInformation record;
    // The entries go in one by one in the order of the row, since the result of a prefix match
    // depends on it.
    for (const auto &entry : entries)
        record.setValue(entry.first, entry.second);
    QCOMPARE(callGetter(record, getter), result);
}

void TestPlxInformation::writeMatchesWholeKeyReadMatchesPrefix()
{
    PlxInformation record;
    record.setValue("max_range", "500");
    record.setValue("max_range_extended", "7"); // not the same key: appended
    // The exact key was stored first and is found first, so the longer key behind it does not hide
    // it.
    QCOMPARE(record.maxRange(), 500);
    QCOMPARE(record.getValue("max_range_extended"), "7");

    // The new value has to take the old place in the list. Were the key removed and appended
    // again, the prefix match would meet "max_range_extended" first and maxRange() would give 7.
    record.setValue("max_range", "600"); // replaces the exact key only
    QCOMPARE(record.maxRange(), 600);
    QCOMPARE(record.getValue("max_range_extended"), "7");

    record.setProductName("RV");
    record.setProductName("RVA");
    QCOMPARE(record.productName(), "RVA");
    // The shorter text "product" finds the name through the same prefix match, and the second
    // setProductName has replaced "RV" instead of standing behind it.
    QCOMPARE(record.getValue("product"), "RVA");
    QCOMPARE(record.getValue("missing"), QString());
    QCOMPARE(record.getValue("missing", "fallback"), "fallback");
}

void TestPlxInformation::clearRestoresDefaults()
{
    PlxInformation record;
    record.setValue("range_resolution", "10");
    record.setValue("max_range", "500");
    record.setProductName("RV");
    // After clear() the resolution must be back at its default 1, not at 0 and not at the 10 set
    // above.
    record.clear();
    QCOMPARE(record.productName(), "Not set");
    QCOMPARE(record.rangeResolution(), 1);
    QCOMPARE(record.maxRange(), 0);
}

void TestPlxInformation::addDefinitions()
{
    // Usable definitions are mixed with ones to pass over: a title alone, a name without a value,
    // a value without a name and a bare number. "max_areas" comes twice, and the later 64 must
    // replace 128.
    const QJsonArray information{
        QJsonObject{{"title", "RV"}},
        QJsonObject{{"name", "max_areas"}, {"value", 128}},
        QJsonObject{{"name", "firmware_version"}, {"value", "2.4"}},
        QJsonObject{{"name", "serial_number"}, {"value", true}},
        QJsonObject{{"name", "max_regions"}},
        QJsonObject{{"value", 9}},
        QJsonValue(5),
        QJsonObject{{"name", "max_areas"}, {"value", 64}},
    };

    PlxInformation record;
    // The value set beforehand shows the difference between a skipped entry and one stored as
    // empty text: only a skipped one leaves 3.
    record.setValue("max_regions", "3");
    record.addDefinitions("RV", information);
    QCOMPARE(record.productName(), "RV");
    QCOMPARE(record.maxAreas(), 64);
    QCOMPARE(record.firmwareVersion(), "2.4");
    QCOMPARE(record.serialNumber(), QString()); // a value of another type stores empty text
    QCOMPARE(record.maxRegions(), 3);           // entries without a value are skipped

    // An empty product name leaves the default in place; the "title" entry of the definitions is
    // not used as a substitute.
    PlxInformation unnamed;
    unnamed.addDefinitions(QString(), information);
    QCOMPARE(unnamed.productName(), "Not set");
}

void TestPlxInformation::filledFromEveryModelsDefinitions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("product");
    QTest::newRow("RV") << 0 << "RV";
    QTest::newRow("MZC") << 1 << "MZC";
    QTest::newRow("RVA") << 2 << "RVA";
}

void TestPlxInformation::filledFromEveryModelsDefinitions()
{
    QFETCH(int, model);
    QFETCH(QString, product);

    PluginsManager::setPluginsFolderOverride(QString());
    PluginsManager *manager = PluginsManager::instance();
    manager->setModelAndVersion(model, -1);

    PlxInformation record;
    record.addDefinitions(manager->productName(), manager->information());
    // The manager goes before the checks, so the record has to hold what it needs by itself.
    PluginsManager::destroyInstance();

    QCOMPARE(record.productName(), product);
    // With 1440 steps to a full turn a step is a quarter of a degree. Steps 0 to 1080 span 270
    // degrees, and the front step 540 lies in their middle.
    QCOMPARE(record.frontStep(), 540);
    QCOMPARE(record.totalSteps(), 1440);
    QCOMPARE(record.firstStep(), 0);
    QCOMPARE(record.lastStep(), 1080);
    // The field of view is the measured steps' span.
    QCOMPARE(record.fieldOfView() * record.totalSteps(), (record.lastStep() - record.firstStep()) * 360);
    QVERIFY(record.maxAreas() > 0);
    QVERIFY(record.maxRegions() > 0);
    QVERIFY(record.minRange() >= 0);
    // The strict comparison also catches an unreadable resolution, which would turn both ranges
    // into 0.
    QVERIFY(record.minRange() < record.areaMaxRange());
    QVERIFY(record.areaMaxRange() <= record.maxRange());
    QVERIFY(record.errDistThreshold() > 0);
    // No scan distance (four hexadecimal digits) counts as an error distance.
    QVERIFY(record.errDistLimit() > 0xFFFF);
    // The definitions describe a model and not a single device, so the serial number must still be
    // at its default.
    QCOMPARE(record.serialNumber(), "Not set");
}

QTEST_GUILESS_MAIN(TestPlxInformation)
#include "tst_plxinformation.moc"
