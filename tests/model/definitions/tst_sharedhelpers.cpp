/*
 * Pins down the results of a set of free helper functions, covering JSON lookups, number and
 * address formatting, distances and colours. Where a slot has a partner ending in `_data`, Qt Test
 * runs the partner first to build a table, then calls the slot once per row, and QFETCH and QTEST
 * read the current row by column name. Slots share no state, so they can run singly or in any
 * order. Many slots bear the name of the helper they call, so the leading `::` is needed to reach
 * the global function instead of the member.
 */
#include "model/definitions/sharedhelpers.h"

#include <QtTest>

class TestSharedHelpers : public QObject
{
    Q_OBJECT

private slots:
    void jsonDefaultValue_data();
    void jsonDefaultValue();
    void modelArrayById();
    void findItemByName();
    void hexText_data();
    void hexText();
    void maxProtectionDistanceMm_data();
    void maxProtectionDistanceMm();
    void regionColours();
    void numberRangesText_data();
    void numberRangesText();
    void normalizeIpAddress_data();
    void normalizeIpAddress();
};

void TestSharedHelpers::jsonDefaultValue_data()
{
    QTest::addColumn<QJsonObject>("description");
    QTest::addColumn<QVariant>("expected");
    // A leading 0 selects base 8, so "010" is 1 * 8 + 0 = 8, not ten.
    QTest::newRow("octal text") << QJsonObject{{"default_value", "010"}} << QVariant(8);
    QTest::newRow("hex text") << QJsonObject{{"default_value", "0x10"}} << QVariant(16);
    QTest::newRow("decimal text") << QJsonObject{{"default_value", "42"}} << QVariant(42);
    QTest::newRow("other text") << QJsonObject{{"default_value", "abc"}} << QVariant(QStringLiteral("abc"));
    // JSON numbers arrive as doubles, hence 3.0 here, while numeric text gives an int.
    QTest::newRow("number") << QJsonObject{{"default_value", 3}} << QVariant(3.0);
    QTest::newRow("bool") << QJsonObject{{"default_value", true}} << QVariant(true);
    QTest::newRow("array") << QJsonObject{{"default_value", QJsonArray{1, "a"}}} << QVariant(QVariantList{1.0, QStringLiteral("a")});
    // A missing key yields the int 0, whereas the explicit null in the next row yields an invalid
    // QVariant.
    QTest::newRow("absent") << QJsonObject{{"name", "x"}} << QVariant(0);
    QTest::newRow("null gives no value") << QJsonObject{{"default_value", QJsonValue::Null}} << QVariant();
}

void TestSharedHelpers::jsonDefaultValue()
{
    QFETCH(QJsonObject, description);
    QFETCH(QVariant, expected);
    const QVariant value = ::jsonDefaultValue(description);
    QCOMPARE(value, expected);
    // QVariant equality converts between numeric types, so 3 and 3.0 would compare equal; only the
    // type check tells them apart.
    QCOMPARE(value.userType(), expected.userType());
}

void TestSharedHelpers::modelArrayById()
{
    // For id 1 the search must pass over a non-object, an id given as text and a model that is not
    // an array before it reaches "first"; the later duplicate is ignored.
    const QJsonArray descriptions{
        17,
        QJsonObject{{"id", "1"}, {"model", QJsonArray{"text id"}}},
        QJsonObject{{"id", 1}, {"model", QJsonObject{}}},
        QJsonObject{{"id", 1}, {"model", QJsonArray{"first"}}},
        QJsonObject{{"id", 1}, {"model", QJsonArray{"second"}}},
        QJsonObject{{"id", 2.0}, {"model", QJsonArray{"two"}}},
    };
    QCOMPARE(::modelArrayById(descriptions, 1), QJsonArray{"first"});
    QCOMPARE(::modelArrayById(descriptions, 2), QJsonArray{"two"});
    QCOMPARE(::modelArrayById(descriptions, 3), QJsonArray());

    // Ids that are no whole int are no other id, 0 least of all.
    const QJsonArray odd{
        QJsonObject{{"id", 0.5}, {"model", QJsonArray{"half"}}},
        QJsonObject{{"id", 4294967296.0}, {"model", QJsonArray{"beyond int"}}},
        QJsonObject{{"id", 0}, {"model", QJsonArray{"zero"}}},
    };
    // Truncating 0.5, or keeping the low 32 bits of 4294967296 (2 to the power 32), would give 0
    // and match ahead of the real entry.
    QCOMPARE(::modelArrayById(odd, 0), QJsonArray{"zero"});
    QCOMPARE(::modelArrayById(QJsonArray{odd.at(0), odd.at(1)}, 0), QJsonArray());
}

void TestSharedHelpers::findItemByName()
{
    // Sits one level below the group's own items, so looking up "deep" shows that nested groups
    // are not searched.
    const QJsonObject inner{{"name", "deep"}};
    const QJsonObject group{{"items", QJsonArray{
        "text", QJsonObject{{"name", 5}}, QJsonObject{{"name", "Input"}, {"n", 1}},
        QJsonObject{{"name", "Input"}, {"n", 2}}, QJsonObject{{"items", QJsonArray{inner}}}}}};
    QCOMPARE(::findItemByName(group, "Input").value("n").toInt(), 1);
    QVERIFY(::findItemByName(group, "input").isEmpty());
    QVERIFY(::findItemByName(group, "deep").isEmpty());
    QVERIFY(::findItemByName(QJsonObject{{"items", QJsonObject{{"name", "Input"}}}}, "Input").isEmpty());
}

void TestSharedHelpers::hexText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // The width counts digits only, without prefix or sign: 31 is 1F, padded to four digits as
    // 001F.
    QTest::newRow("padded") << 31 << 4 << "0x001F";
    QTest::newRow("never truncated") << 0x12345 << 2 << "0x12345";
    QTest::newRow("zero width") << 10 << 0 << "0xA";
    QTest::newRow("negative") << -31 << 4 << "-0x001F";
    QTest::newRow("negative, never truncated") << -0x12345 << 2 << "-0x12345";
    // The magnitude 2147483648 does not fit in an int, so negating the value as an int would
    // overflow.
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << 4 << "-0x80000000";
}

void TestSharedHelpers::hexText()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QTEST(::hexText(value, width), "expected");
    QCOMPARE(withHexPrefix("1F"), QStringLiteral("0x1F"));
    // An "0x" anywhere in the text suppresses the prefix, even at the end; the match is
    // case-sensitive, so "0X1F" still gets one.
    QCOMPARE(withHexPrefix("120x"), QStringLiteral("120x"));
    QCOMPARE(withHexPrefix("0X1F"), QStringLiteral("0x0X1F"));
}

void TestSharedHelpers::maxProtectionDistanceMm_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    // An index below zero gives the same distance as index 0.
    QTest::newRow("-1") << -1 << 2100;
    QTest::newRow("0") << 0 << 2100;
    QTest::newRow("1") << 1 << 3300;
    QTest::newRow("2") << 2 << 5300;
    QTest::newRow("3") << 3 << 5300;
    // Distances do not rise steadily with the index, so this one cannot be derived from its
    // neighbours.
    QTest::newRow("4") << 4 << 2800;
    QTest::newRow("5") << 5 << 5300;
}

void TestSharedHelpers::maxProtectionDistanceMm()
{
    QFETCH(int, index);
    QTEST(::maxProtectionDistanceMm(index), "expected");
}

void TestSharedHelpers::regionColours()
{
    // The fourth component is alpha; QCOMPARE includes it, so a change of opacity alone fails too.
    QCOMPARE(protectionAreaColor(), QColor(255, 0, 0, 150));
    QCOMPARE(warningAreaColor(), QColor(255, 255, 0, 150));
    QCOMPARE(warning1AreaColor(), QColor(255, 170, 0, 150));
    QCOMPARE(mutingAreaColor(), QColor(255, 170, 255, 150));
    QCOMPARE(referenceAreaColor(), QColor(170, 255, 127, 150));
}

void TestSharedHelpers::numberRangesText_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("example") << QList<int>{1, 2, 3, 5, 7, 8} << 0 << "1-3, 5, 7-8";
    // The offset is added to the numbers as printed: 0, 1, 3 become 1, 2, 4, and the run 1-2 is
    // joined.
    QTest::newRow("offset") << QList<int>{0, 1, 3} << 1 << "1-2, 4";
    // Only a step of exactly one extends a run, so duplicates are listed separately.
    QTest::newRow("equal neighbours") << QList<int>{4, 4} << 0 << "4, 4";
    QTest::newRow("single") << QList<int>{9} << 0 << "9";
    QTest::newRow("empty") << QList<int>{} << 0 << "";
    QTest::newRow("run at the end") << QList<int>{1, 5, 6} << 0 << "1, 5-6";
}

void TestSharedHelpers::numberRangesText()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, offset);
    QTEST(::numberRangesText(numbers, offset), "expected");
}

void TestSharedHelpers::normalizeIpAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("result");
    QTest::newRow("leading zeros") << "192.168.000.010" << true << "192.168.0.10";
    // The text is rewritten even though the result is false, unlike the rows with too few parts or
    // a non-number, which leave it as it was.
    QTest::newRow("all zero") << "0.0.00.0" << false << "0.0.0.0";
    QTest::newRow("three parts") << "192.168.1" << false << "192.168.1";
    // Splitting gives five parts, one of them empty; four remain once it is dropped, which is
    // enough.
    QTest::newRow("empty parts dropped") << "10..0.0.1" << true << "10.0.0.1";
    QTest::newRow("not a number") << "10.0.x.1" << false << "10.0.x.1";
    QTest::newRow("no range check") << "300.1.1.1" << true << "300.1.1.1";
    QTest::newRow("five parts") << "1.2.3.4.5" << true << "1.2.3.4.5";
    QTest::newRow("empty") << "" << false << "";
}

void TestSharedHelpers::normalizeIpAddress()
{
    QFETCH(QString, text);
    // The call edits `text` in place, so it has to come before the comparison with the "result"
    // column.
    QTEST(::normalizeIpAddress(text), "ok");
    QTEST(text, "result");
}

// Runs on a QCoreApplication, so no display is needed; QColor is a plain value type and works
// without a GUI application.
QTEST_GUILESS_MAIN(TestSharedHelpers)
#include "tst_sharedhelpers.moc"
