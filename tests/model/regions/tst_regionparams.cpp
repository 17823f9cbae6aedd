/*
 * Checks a parameter set that is built from a JSON array of definitions. setModel turns named
 * definitions into keys with a current value, a default and a list of allowed values; setValue,
 * text lines of the form key=value and copyFrom then change the values. A value can also link to
 * another parameter through its field entry, and several tests follow that link. Tests with a
 * _data partner run once for each of its rows. The number and order of signals are checked too, so
 * a change in how often the set announces shows up here.
 */
#include "model/definitions/jsonvaluetovariant.h"
#include "model/regions/regionparams.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Text that is not valid JSON, or whose top level is not an array, gives an empty array here, so a
// slip in a model shows up as missing parameters and not as a parse error.
QJsonArray parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// On and off delays as a model of the definition files gives them, one of them inside a group.
const char *DelayModel = R"([
    { "name": "OnDelay", "default_value": 0,
      "values": [ { "value": 0 }, { "value": 100 }, { "value": 200 } ] },
    { "title": "Off", "items": [
        { "name": "OffDelay", "default_value": 2,
          "values": { "items_count": 5, "offset": 0, "multiple": 1, "use": "value" } }
    ] },
    "not a definition",
    { "name": 12, "default_value": 1 }
])";

// The value of HysteresisType selects through field which other parameter carries the number: mm
// goes with HysteresisMm, % with HysteresisPercent.
const char *HysteresisModel = R"([
    { "name": "HysteresisType", "default_value": "mm",
      "values": [ { "value": "mm", "field": "HysteresisMm" }, { "value": "%", "field": "HysteresisPercent" } ] },
    { "name": "HysteresisMm", "default_value": 0, "values": [ { "value": 0 }, { "value": 50 } ] },
    { "name": "HysteresisPercent", "default_value": 0,
      "values": [ { "value": 0 }, { "value": 64 }, { "value": 128 } ] }
])";

} // namespace

class TestRegionParams : public QObject
{
    Q_OBJECT

private slots:
    void readsModelWithGroups();
    void setValueRoundsDownToAllowedValue_data();
    void setValueRoundsDownToAllowedValue();
    void unknownOrCurrentValueIsAccepted();
    void generatedRanges_data();
    void generatedRanges();
    void largeRangeCountsAreCapped_data();
    void largeRangeCountsAreCapped();
    void hexadecimalDefaults_data();
    void hexadecimalDefaults();
    void textFormRoundTrip();
    void malformedLinesAreIgnored();
    void valuesOfAnotherTypeThanTheDefaultReadBack();
    void legacyHysteresisLines();
    void linkedFieldFollowsValue();
    void setModelKeepsSurvivingValues();
    void nestedBatchesAnnounceOnce();
    void copyFromAndReset();
    void modelsReadAgainGiveTheirOwnParameters();
    void storedValuesLinkTheFieldOfTheFirstDefinition_data();
    void storedValuesLinkTheFieldOfTheFirstDefinition();
};

void TestRegionParams::readsModelWithGroups()
{
    RegionParams params;
    params.setModel(parse(DelayModel));
    // Keys come in model order with the group flattened; the bare text and the entry whose name is
    // a number add none.
    QCOMPARE(params.keys(), (QStringList { QStringLiteral("OnDelay"), QStringLiteral("OffDelay") }));
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 0);
    QCOMPARE(params.value(QStringLiteral("OffDelay")).toInt(), 2);
    QCOMPARE(params.value(QStringLiteral("Missing"), 7).toInt(), 7);
    QCOMPARE(params.allowedValues(QStringLiteral("OffDelay")).size(), 5);
    QVERIFY(params.isDefault());
}

void TestRegionParams::setValueRoundsDownToAllowedValue_data()
{
    QTest::addColumn<QVariant>("requested");
    // False says that the request itself was not taken; the value may still have changed to a
    // lower allowed one.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("announcements");

    QTest::newRow("allowed") << QVariant(200) << true << 200 << 1;
    QTest::newRow("allowed as text") << QVariant(QStringLiteral("100")) << true << 100 << 1;
    // The counts fit a walk up the allowed values that stores each one not above the request: from
    // 50, a request of 150 stores 0 and then 100, two announcements; 250 goes on to 200, three. A
    // request below 0 stores nothing and leaves the default 50.
    QTest::newRow("between") << QVariant(150) << false << 100 << 2;
    QTest::newRow("above all") << QVariant(250.0) << false << 200 << 3;
    QTest::newRow("below all") << QVariant(-5) << false << 50 << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << false << 50 << 0;
}

void TestRegionParams::setValueRoundsDownToAllowedValue()
{
    QFETCH(QVariant, requested);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    QFETCH(int, announcements);

    RegionParams params;
    // The default 50 is not among the allowed values, so a result of 50 can only mean that no
    // allowed value was stored.
    params.setModel(parse(R"([ { "name": "OnDelay", "default_value": 50,
                                "values": [ { "value": 0 }, { "value": 100 }, { "value": 200 } ] } ])"));
    QSignalSpy spy(&params, &RegionParams::parametersChanged);
    QCOMPARE(params.setValue(QStringLiteral("OnDelay"), requested), accepted);
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), stored);
    QCOMPARE(spy.count(), announcements);
}

void TestRegionParams::unknownOrCurrentValueIsAccepted()
{
    RegionParams params;
    params.setModel(parse(DelayModel));
    QSignalSpy spy(&params, &RegionParams::parametersChanged);
    // True with no announcement: an unknown key and a value already held both count as accepted,
    // so callers cannot use the result to find out whether a key exists.
    QVERIFY(params.setValue(QStringLiteral("Unknown"), 5));
    QVERIFY(params.setValue(QStringLiteral("OnDelay"), 0));
    QCOMPARE(spy.count(), 0);

    // A parameter without allowed values cannot be changed.
    params.setModel(parse(R"([ { "name": "Free", "default_value": 3 } ])"));
    QVERIFY(!params.setValue(QStringLiteral("Free"), 4));
    QCOMPARE(params.value(QStringLiteral("Free")).toInt(), 3);

    // A definition without a default starts at the int 0.
    params.setModel(parse(R"([ { "name": "Bare", "values": [ { "value": 0 }, { "value": 7 } ] } ])"));
    QCOMPARE(params.value(QStringLiteral("Bare")), QVariant(0));
    QVERIFY(params.isDefault());

    // A generated range in a list of values is one list value, no number to round down to:
    // a number not allowed changes nothing.
    params.setModel(parse(R"([ { "name": "Ranged", "default_value": 1, "values": [ { "items_count": 3 } ] } ])"));
    QVERIFY(!params.setValue(QStringLiteral("Ranged"), 2));
    QCOMPARE(params.value(QStringLiteral("Ranged")), QVariant(1.0));

    // Setting a default to the value it has announces nothing.
    spy.clear();
    params.setDefaultValue(QStringLiteral("Ranged"), 1.0);
    QCOMPARE(spy.count(), 0);
}

void TestRegionParams::generatedRanges_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QVariantList>("allowed");

    // A value is offset plus multiple times the index, and the index here starts at index_offset:
    // 10 + 5 * 1 = 15, then 20 and 25.
    QTest::newRow("values") << R"({ "items_count": 3, "offset": 10, "multiple": 5, "index_offset": 1, "use": "value" })"
                            << QVariantList { 15, 20, 25 };
    // Without use the list holds the indexes themselves, so offset and multiple have no effect.
    QTest::newRow("indexes without use") << R"({ "items_count": 3, "offset": 10, "multiple": 5, "index_offset": 1 })"
                                         << QVariantList { 1, 2, 3 };
    QTest::newRow("use index, any case") << R"({ "items_count": 2, "multiple": 5, "use": " Index " })"
                                         << QVariantList { 0, 1 };
    // value_offset replaces offset, and index_multiple spaces the indexes to 0 and 2: 100 + 10 * 0
    // = 100, 100 + 10 * 2 = 120.
    QTest::newRow("value_offset wins") << R"({ "items_count": 2, "offset": 1, "value_offset": 100, "multiple": 10,
                                              "index_multiple": 2, "use": "v" })"
                                       << QVariantList { 100, 120 };
    QTest::newRow("no items") << R"({ "items_count": 0, "use": "value" })" << QVariantList {};
    QTest::newRow("negative count") << R"({ "items_count": -3 })" << QVariantList {};
    // Casting a double outside the range of int to int is undefined in C++, so such a count has to
    // be told apart first. It gives an empty list, unlike a count that fits an int but is too
    // large, which largeRangeCountsAreCapped covers.
    QTest::newRow("count beyond any int") << R"({ "items_count": 1e26 })" << QVariantList {};
    QTest::newRow("count far below any int") << R"({ "items_count": -1e26 })" << QVariantList {};
    QTest::newRow("fractional count") << R"({ "items_count": 2.9 })" << QVariantList { 0, 1 };
    // The empty object and the bare 3 give no value, which leaves 7 and the nested list.
    QTest::newRow("range inside a list is one value")
        << R"([ { "value": 7 }, { "items_count": 2, "use": "value", "multiple": 1 }, {}, 3 ])"
        << QVariantList { 7, QVariant(QVariantList { 0, 1 }) };
}

void TestRegionParams::generatedRanges()
{
    QFETCH(QString, values);
    QFETCH(QVariantList, allowed);

    const QByteArray json = "[ { \"name\": \"P\", \"values\": " + values.toUtf8() + " } ]";
    RegionParams params;
    params.setModel(QJsonDocument::fromJson(json).array());
    QCOMPARE(params.allowedValues(QStringLiteral("P")), allowed);
}

void TestRegionParams::largeRangeCountsAreCapped_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("fifty million") << "5e7";
    QTest::newRow("just past the cap") << QString::number(RegionParams::maxGeneratedItems + 1);
    QTest::newRow("int max") << "2147483647";
}

void TestRegionParams::largeRangeCountsAreCapped()
{
    QFETCH(QString, count);
    const QByteArray json = "[ { \"name\": \"P\", \"values\": { \"items_count\": " + count.toUtf8()
        + ", \"use\": \"value\", \"multiple\": 2 } } ]";
    RegionParams params;
    params.setModel(QJsonDocument::fromJson(json).array());
    const QVariantList allowed = params.allowedValues(QStringLiteral("P"));
    // The cap shortens the list and does not reject it: the items from the start are kept. Item i
    // has the value 2 * i, so the last kept one is twice maxGeneratedItems - 1.
    QCOMPARE(allowed.size(), RegionParams::maxGeneratedItems);
    QCOMPARE(allowed.last().toDouble(), 2.0 * (RegionParams::maxGeneratedItems - 1));
}

void TestRegionParams::hexadecimalDefaults_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QVariant>("expected");

    // Text with a lower-case 0x and hex digits after it becomes an int: 0x1F is 1 * 16 + 15 = 31.
    // The next three rows each miss one of these conditions and stay text, the leading zero of 010
    // included.
    QTest::newRow("0x1F") << R"("0x1F")" << QVariant(31);
    QTest::newRow("0x1G stays text") << R"("0x1G")" << QVariant(QStringLiteral("0x1G"));
    QTest::newRow("0X1F stays text") << R"("0X1F")" << QVariant(QStringLiteral("0X1F"));
    QTest::newRow("decimal text stays text") << R"("010")" << QVariant(QStringLiteral("010"));
    QTest::newRow("number") << "2" << QVariant(2.0);
    QTest::newRow("bool") << "true" << QVariant(true);
}

void TestRegionParams::hexadecimalDefaults()
{
    QFETCH(QString, json);
    QFETCH(QVariant, expected);

    const QJsonValue value = QJsonDocument::fromJson("[" + json.toUtf8() + "]").array().at(0);
    const QVariant converted = jsonValueToVariant(value);
    // QVariant can call an int and a double of the same number equal, so the type is compared on
    // its own.
    QCOMPARE(converted.userType(), expected.userType());
    QCOMPARE(converted, expected);

    RegionParams params;
    params.setModel(QJsonDocument::fromJson("[ { \"name\": \"P\", \"default_value\": " + json.toUtf8() + " } ]").array());
    QCOMPARE(params.value(QStringLiteral("P")), expected);
}

void TestRegionParams::textFormRoundTrip()
{
    RegionParams params;
    params.setModel(parse(R"([
        { "name": "OnDelay", "default_value": 2, "values": [ { "value": 0 }, { "value": 2 } ] },
        { "name": "OffDelay", "default_value": 0, "values": [ { "value": 0 }, { "value": 4 } ] },
        { "name": "Pair", "default_value": [1, "a"], "values": [ { "value": [3, "b"] } ] }
    ])"));
    QCOMPARE(params.parametersContent(),
             (QStringList { QStringLiteral("OnDelay=2"), QStringLiteral("OffDelay=0"), QStringLiteral("Pair=1,a") }));

    // Spaces around key and value are dropped, and 3,b turns back into a number and a text, which
    // is what the allowed value holds.
    params.setParametersContent({ QStringLiteral(" OffDelay = 4 "), QStringLiteral("Pair=3,b") });
    QCOMPARE(params.value(QStringLiteral("OffDelay")).toInt(), 4);
    QCOMPARE(params.value(QStringLiteral("Pair")), QVariant(QVariantList { 3.0, QStringLiteral("b") }));
    QVERIFY(!params.isDefault());

    // A list of another length converts to nothing the set accepts.
    params.setParametersContent({ QStringLiteral("Pair=1,a,x") });
    // The pair from the step before remains, not the default of 1 and a, so reading lines does not
    // reset the set first.
    QCOMPARE(params.value(QStringLiteral("Pair")), QVariant(QVariantList { 3.0, QStringLiteral("b") }));
}

void TestRegionParams::malformedLinesAreIgnored()
{
    RegionParams params;
    params.setModel(parse(DelayModel));
    // In turn: no equals sign, no key, no value, two equals signs, a key the model does not have.
    // 100 and 200 are allowed values of OnDelay, so taking either from the fourth line would show.
    params.setParametersContent({ QStringLiteral("OnDelay"), QStringLiteral("=100"), QStringLiteral("OnDelay="),
                                  QStringLiteral("OnDelay=100=200"), QStringLiteral("Unknown=1") });
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 0);
    QVERIFY(params.isDefault());
}

void TestRegionParams::valuesOfAnotherTypeThanTheDefaultReadBack()
{
    // No default: the value starts as the number 0 while the allowed values are texts.
    const QJsonArray model = parse(R"([ { "name": "Unit", "values": [ { "value": "mm" }, { "value": "%" } ] },
                                        { "name": "Mode", "default_value": "a", "values": [ { "value": 1 },
                                                                                          { "value": "a" } ] } ])");
    RegionParams params;
    params.setModel(model);
    QVERIFY(params.setValue(QStringLiteral("Unit"), QStringLiteral("%")));
    QVERIFY(params.setValue(QStringLiteral("Mode"), 1.0));
    const QStringList written = params.parametersContent();
    QCOMPARE(written, (QStringList { QStringLiteral("Unit=%"), QStringLiteral("Mode=1") }));

    RegionParams again;
    again.setModel(model);
    // Converting % to the number type of the start value could not bring the text back; the line
    // has to be matched with an allowed value.
    again.setParametersContent(written);
    QCOMPARE(again.parametersContent(), written);
    QCOMPARE(again.value(QStringLiteral("Unit")), QVariant(QStringLiteral("%")));
}

void TestRegionParams::legacyHysteresisLines()
{
    RegionParams split;
    split.setModel(parse(HysteresisModel));
    // The model has no key Hysteresis. The number is turned into two values: the type becomes %
    // and the percent parameter gets 128, a ratio of 128 / 6.25 = 20.48. HysteresisMm is not
    // touched.
    split.setParametersContent({ QStringLiteral("Hysteresis=6.25") });
    QCOMPARE(split.value(QStringLiteral("HysteresisType")).toString(), QStringLiteral("%"));
    QCOMPARE(split.value(QStringLiteral("HysteresisPercent")).toInt(), 128);
    QCOMPARE(split.value(QStringLiteral("HysteresisMm")).toInt(), 0);

    // 3.17 * 20.48 is about 64.9, which ends at the allowed 64 and not at 128.
    split.setParametersContent({ QStringLiteral("Hysteresis=3.17") });
    QCOMPARE(split.value(QStringLiteral("HysteresisPercent")).toInt(), 64);

    RegionParams single;
    single.setModel(parse(R"([ { "name": "Hysteresis", "default_value": 0,
                                 "values": [ { "value": 0 }, { "value": 64 }, { "value": 128 } ] } ])"));
    // Where the model has the key itself, the same ratio applies: 3.125 * 20.48 = 64. Taken as a
    // plain number, 3.125 would round down to 0.
    single.setParametersContent({ QStringLiteral("Hysteresis=3.125") });
    QCOMPARE(single.value(QStringLiteral("Hysteresis")).toInt(), 64);
    single.setParametersContent({ QStringLiteral("Hysteresis=6.25") });
    QCOMPARE(single.value(QStringLiteral("Hysteresis")).toInt(), 128);

    // Only the key Hysteresis is read so: another unknown key changes nothing.
    RegionParams other;
    other.setModel(parse(HysteresisModel));
    const QStringList before = other.parametersContent();
    other.setParametersContent({ QStringLiteral("Hysteresis2=128") });
    QCOMPARE(other.parametersContent(), before);
}

void TestRegionParams::linkedFieldFollowsValue()
{
    RegionParams params;
    params.setModel(parse(HysteresisModel));
    QCOMPARE(params.linkedField(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisMm"));

    // The key names the selector, but 50 is stored in the parameter its current value links to.
    params.setValueForField(QStringLiteral("HysteresisType"), 50);
    QCOMPARE(params.value(QStringLiteral("HysteresisMm")).toInt(), 50);

    QSignalSpy spy(&params, &RegionParams::parametersChanged);
    // The type has to change before the number is stored: with mm still selected, 64 would go to
    // HysteresisMm and round down to 50. Both changes share one announcement.
    params.setValueWithField(QStringLiteral("HysteresisType"), QStringLiteral("%"), 64);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(params.linkedField(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisPercent"));
    QCOMPARE(params.value(QStringLiteral("HysteresisPercent")).toInt(), 64);
}

void TestRegionParams::setModelKeepsSurvivingValues()
{
    RegionParams params;
    params.setModel(parse(DelayModel));
    params.setValue(QStringLiteral("OnDelay"), 200);
    params.setValue(QStringLiteral("OffDelay"), 4);

    QStringList order;
    connect(&params, &RegionParams::parametersChanged, this, [&] { order << QStringLiteral("parameters"); });
    connect(&params, &RegionParams::modelChanged, this, [&] { order << QStringLiteral("model"); });

    params.setModel(parse(DelayModel));
    QVERIFY(order.isEmpty());

    // OnDelay survives with a value the new model still allows; OffDelay's 4 is out of range now.
    params.setModel(parse(R"([
        { "name": "OnDelay", "default_value": 0, "values": [ { "value": 0 }, { "value": 200 } ] },
        { "name": "OffDelay", "default_value": 1, "values": [ { "value": 1 }, { "value": 3 } ] },
        { "name": "Tolerance", "default_value": 100, "values": [ { "value": 100 } ] }
    ])"));
    // One setModel announces values on both sides of modelChanged, so a listener must cope with
    // parametersChanged coming more than once.
    QCOMPARE(order, (QStringList { QStringLiteral("parameters"), QStringLiteral("model"),
                                   QStringLiteral("parameters") }));
    QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 200);
    // 4 rounds down to 3, the largest allowed value below it, and does not fall back to the
    // default 1.
    QCOMPARE(params.value(QStringLiteral("OffDelay")).toInt(), 3);
    QCOMPARE(params.value(QStringLiteral("Tolerance")).toInt(), 100);
}

void TestRegionParams::nestedBatchesAnnounceOnce()
{
    RegionParams params;
    params.setModel(parse(DelayModel));
    QSignalSpy spy(&params, &RegionParams::parametersChanged);
    params.beginUpdate();
    params.setValue(QStringLiteral("OnDelay"), 100);
    params.setValue(QStringLiteral("OffDelay"), 3);
    // The reset puts 100 back to 0 and 3 back to 2, the values from before the batch, yet
    // endUpdate still announces once: the batch notes that something changed and does not compare
    // the outcome.
    params.reset();
    QCOMPARE(spy.count(), 0);
    params.endUpdate();
    QCOMPARE(spy.count(), 1);
}

void TestRegionParams::copyFromAndReset()
{
    RegionParams source;
    source.setModel(parse(DelayModel));
    source.setValue(QStringLiteral("OnDelay"), 100);
    // The model text gives 2 as the default, but the reset of target below ends at 3, so copyFrom
    // must bring along a default changed after the model was read.
    source.setDefaultValue(QStringLiteral("OffDelay"), 3);

    RegionParams target;
    QSignalSpy modelSpy(&target, &RegionParams::modelChanged);
    target.copyFrom(&source);
    // copyFrom gives target another model without sending modelChanged, so what listens to that
    // signal alone does not learn of a copy.
    QCOMPARE(modelSpy.count(), 0);
    QCOMPARE(target.model(), source.model());
    QCOMPARE(target.parametersContent(), source.parametersContent());

    target.reset();
    QCOMPARE(target.value(QStringLiteral("OnDelay")).toInt(), 0);
    QCOMPARE(target.value(QStringLiteral("OffDelay")).toInt(), 3);
    QVERIFY(target.isDefault());
    QCOMPARE(source.value(QStringLiteral("OnDelay")).toInt(), 100);

    // The links of the current values come along.
    RegionParams linkedSource;
    linkedSource.setModel(parse(HysteresisModel));
    linkedSource.setValueWithField(QStringLiteral("HysteresisType"), QStringLiteral("%"), 64);
    RegionParams linkedTarget;
    linkedTarget.copyFrom(&linkedSource);
    // The default mm links HysteresisMm, so a target that took over only the definitions would
    // answer with that field.
    QCOMPARE(linkedTarget.linkedField(QStringLiteral("HysteresisType")), QStringLiteral("HysteresisPercent"));
}


// Regions are handed the same few models over and over, each time as an array read anew: every
// one of them gives the parameters its own definitions name, however many other models came
// between.
void TestRegionParams::modelsReadAgainGiveTheirOwnParameters()
{
    // Five models, one more than are kept read: the first is dropped and read again later.
    const auto model = [](int number) {
        // For number 1, OnDelay starts at 1 and allows 1 and 900, while Only1 starts at 2 and
        // allows 0, 1 and 2. OnDelay is in every model with a default of its own, so values from
        // the wrong model would show. The temporary bytes behind constData live until the full
        // expression ends, after parse has copied them.
        return parse(QString::fromLatin1(R"([
            { "name": "OnDelay", "default_value": %1, "values": [ { "value": %1 }, { "value": 900 } ] },
            { "name": "Only%1", "default_value": %2,
              "values": { "items_count": %3, "offset": 0, "multiple": 1, "use": "value" } }
        ])").arg(number).arg(number + 1).arg(number + 2).toUtf8().constData());
    };
    // 1 to 4 have all come up before 5 does, and 1 follows 5 at once, when it may just have been
    // dropped. The later pair 1, 1 asks for the same model twice in a row.
    const QVector<int> order {1, 2, 1, 3, 4, 2, 5, 1, 3, 1, 1, 5};
    for (int number : order) {
        RegionParams params;
        params.setModel(model(number));
        const QString only = QStringLiteral("Only%1").arg(number);
        QCOMPARE(params.keys(), (QStringList {QStringLiteral("OnDelay"), only}));
        QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), number);
        QCOMPARE(params.value(only).toInt(), number + 1);
        QCOMPARE(params.allowedValues(QStringLiteral("OnDelay")).size(), 2);
        QCOMPARE(params.allowedValues(only).size(), number + 2);
        QVERIFY(params.isDefault());
        // A value of the model is taken, and only where the model allows it.
        QVERIFY(params.setValue(QStringLiteral("OnDelay"), 900));
        QCOMPARE(params.value(QStringLiteral("OnDelay")).toInt(), 900);
        QVERIFY(!params.isDefault());
    }
    // A region that changed its values leaves the next region of the same model at the defaults.
    RegionParams again;
    again.setModel(model(1));
    QCOMPARE(again.value(QStringLiteral("OnDelay")).toInt(), 1);
    QVERIFY(again.isDefault());
}

namespace {

// A model that defines "Mode" twice, first inside a group, then again with other linked fields;
// the marker makes each model a model of its own, read afresh.
QJsonArray twiceDefinedMode(const QString &marker, const QString &firstPrefix = QStringLiteral("First"))
{
    // The second definition links SecondA and SecondB in every model, so either name in a result
    // means that the wrong definition was used. The two-argument arg fills both places in one
    // pass, so a percent sign in marker is not taken for another place.
    return parse(QString::fromLatin1(R"([
        { "name": "%1", "default_value": 0 },
        { "title": "Group", "items": [
            { "name": "Mode", "default_value": "a",
              "values": [ { "value": "a", "field": "%2A" }, { "value": "b", "field": "%2B" } ] }
        ] },
        { "name": "Mode", "default_value": "a",
          "values": [ { "value": "a", "field": "SecondA" }, { "value": "b", "field": "SecondB" } ] }
    ])").arg(marker, firstPrefix).toUtf8().constData());
}

enum class ModelRoad { ReadAfresh, ReadBefore, CopiedFrom, AfterAnotherModel, BeforeAnotherModel };

} // namespace

// QVariant carries the test column, so the enum has to be a known meta type before addColumn uses
// it. The macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(ModelRoad)

void TestRegionParams::storedValuesLinkTheFieldOfTheFirstDefinition_data()
{
    QTest::addColumn<ModelRoad>("road");
    QTest::addColumn<QString>("linkedToA");
    QTest::addColumn<QString>("linkedToB");
    QTest::newRow("read afresh") << ModelRoad::ReadAfresh << "FirstA" << "FirstB";
    QTest::newRow("read by another region before") << ModelRoad::ReadBefore << "FirstA" << "FirstB";
    QTest::newRow("copied from another region") << ModelRoad::CopiedFrom << "FirstA" << "FirstB";
    QTest::newRow("after another model") << ModelRoad::AfterAnotherModel << "FirstA" << "FirstB";
    QTest::newRow("another model after it") << ModelRoad::BeforeAnotherModel << "OtherA" << "OtherB";
}

// Whichever way a region got its model, a value stored later links the field that the name's
// first definition in the model gives that value.
void TestRegionParams::storedValuesLinkTheFieldOfTheFirstDefinition()
{
    QFETCH(ModelRoad, road);
    QFETCH(QString, linkedToA);
    QFETCH(QString, linkedToB);
    // The tag makes the model differ from row to row, so no row meets a model that an earlier row
    // has already had read; the spaces go because the marker becomes a parameter name.
    const QString marker = QStringLiteral("Marker%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    const QJsonArray model = twiceDefinedMode(marker);
    const QJsonArray other = twiceDefinedMode(marker + QStringLiteral("Other"), QStringLiteral("Other"));

    RegionParams source;
    RegionParams params;
    switch (road) {
    case ModelRoad::ReadAfresh:
        params.setModel(model);
        break;
    case ModelRoad::ReadBefore:
        source.setModel(model);
        params.setModel(model);
        break;
    case ModelRoad::CopiedFrom:
        source.setModel(model);
        // setModel is not called on params here, so the links for values stored later must come
        // with the copy.
        params.copyFrom(&source);
        break;
    case ModelRoad::AfterAnotherModel:
        params.setModel(other);
        params.setModel(model);
        break;
    case ModelRoad::BeforeAnotherModel:
        params.setModel(model);
        params.setModel(other);
        break;
    }
    const QString mode = QStringLiteral("Mode");
    // The value b comes first because a is already held: storing a at once would change nothing,
    // and the link set along with the model would be enough to pass.
    QVERIFY(params.setValue(mode, QStringLiteral("b")));
    QCOMPARE(params.value(mode).toString(), QStringLiteral("b"));
    QCOMPARE(params.linkedField(mode), linkedToB);
    QVERIFY(params.setValue(mode, QStringLiteral("a")));
    QCOMPARE(params.linkedField(mode), linkedToA);
}

QTEST_GUILESS_MAIN(TestRegionParams)
#include "tst_regionparams.moc"
