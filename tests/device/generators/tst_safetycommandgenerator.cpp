/*
 * Checks the request builder that the sensor-specific generators inherit from: its hex and text
 * field helpers, its fixed requests, the index arithmetic for pattern parts and the numbering of
 * its block enum. CommentGenerator overrides the virtual requests with stubs, so the base can be
 * created and driven without a real sensor, and adds one builder that joins a text field to a hex
 * flag. Helper tests are table-driven and call the functions directly; the others go through a
 * generator object, whose recorded build error stays set until clearBuildError is called.
 */
#include "device/generators/safetycommandgenerator.h"

#include <QtTest>

// The smallest generator: the base's own requests plus one text-field builder, so the
// base's refusal of oversized texts can be seen from a builder.
class CommentGenerator : public SafetyCommandGenerator
{
public:
    QByteArray commentCommand(const QString &comment)
    {
        const QByteArray field = textField(comment, ConfigurationName_Size, QStringLiteral("Configuration name"));
        // An empty field can only mean a refusal, because even an empty text is padded to the full
        // width. Stopping here keeps a payload without its text field, "SW07" and the flag alone,
        // from being returned; the reason is already recorded in the generator.
        if (field.isEmpty())
            return QByteArray();
        // The layout is the four-character code, 128 characters of text and a two-digit flag, 134
        // bytes in all.
        return "SW07" + field + toFixedHex(1, Enable_Size);
    }

    QByteArray readSettingCommand(SensorParamType) override { return QByteArray(); }
    QByteArray writeAreaCommand(int, int, const RegionPointer &, bool) override { return QByteArray(); }
    QByteArray readAreaCommand(int, int, RegionType::RegionTypeEnum &, int) override { return QByteArray(); }
    QByteArray writeReferenceAreaCommand(const RegionPointer &, ReferenceAreaType &, bool) override
    {
        return QByteArray();
    }
    QByteArray readReferenceAreaCommand(ReferenceAreaType &) override { return QByteArray(); }
    QByteArray clearDetectionLogCommand() override { return QByteArray(); }
    QByteArray readDetectionLogCommand(DetectionLogType &) override { return QByteArray(); }
    QByteArray sensingCommand(SafetyData::SafetySensorSettings *, const AreaList &, bool) override
    {
        return QByteArray();
    }
    void setTotalProtectionCount(int) override {}
    void setTotalWarningCount(int) override {}
    // The stub conversions return the value unchanged in both directions, so no code table plays a
    // part in these tests.
    int convertInputDelay(int value, Direction) override { return value; }
    int convertEdmOnDelay(int value, Direction) override { return value; }
    int convertEdmOffDelay(int value, Direction) override { return value; }
    int convertAreaOnDelay(int value, Direction) override { return value; }
    int convertAreaOffDelay(int value, Direction) override { return value; }
    int convertInterlockDelay(int value, Direction) override { return value; }
    int convertMutingInputTime(int value, Direction) override { return value; }
    int convertMaxMutingPeriod(int value, Direction) override { return value; }
    int convertMaxOverridePeriod(int value, Direction) override { return value; }
    QByteArray writeCorrectionDataCommand(const QByteArray &, const QVector<int> &) override { return QByteArray(); }
};

class TestSafetyCommandGenerator : public QObject
{
    Q_OBJECT

private slots:
    void fixedHex_data();
    void fixedHex();
    void textField_data();
    void textField();
    void builderRefusesOversizedText();
    void fixedRequests();
    void patternIndexOfPart_data();
    void patternIndexOfPart();
    void baseWritesNoSettingsBlock();
    void enumValues();
};

void TestSafetyCommandGenerator::fixedHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("text");

    // The width is exact: short numbers get leading zeros, long ones lose their leftmost digits.
    // 255 at width 4 gives 00FF, while 256 (hex 100) at width 2 gives 00. The helper reports
    // nothing when it cuts, so range checks belong to its callers.
    QTest::newRow("255/2") << 255 << 2 << QByteArray("FF");
    QTest::newRow("255/4") << 255 << 4 << QByteArray("00FF");
    QTest::newRow("256/2 cut to the right") << 256 << 2 << QByteArray("00");
    // 70000 is hex 11170; the rightmost four digits are 1170.
    QTest::newRow("70000/4 cut") << 70000 << 4 << QByteArray("1170");
    QTest::newRow("-1/4") << -1 << 4 << QByteArray("FFFF");
    // Negative values go out as two's complement: 65536 - 2000 = 63536, which is F830.
    QTest::newRow("-2000/4") << -2000 << 4 << QByteArray("F830");
    QTest::newRow("-1/8") << -1 << 8 << QByteArray("FFFFFFFF");
    QTest::newRow("min int/8") << std::numeric_limits<int>::min() << 8 << QByteArray("80000000");
    // The pattern is 32 bits wide and is not sign-extended beyond that, so the two extra places
    // are filled with zeros and not with F.
    QTest::newRow("-1/10 pads the pattern") << -1 << 10 << QByteArray("00FFFFFFFF");
    QTest::newRow("0/2") << 0 << 2 << QByteArray("00");
    QTest::newRow("no range marker") << 0x7FFF << 4 << QByteArray("7FFF");
    QTest::newRow("boolean") << 1 << 2 << QByteArray("01");
    QTest::newRow("one digit") << 11 << 1 << QByteArray("B");
}

void TestSafetyCommandGenerator::fixedHex()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QByteArray, text);
    QCOMPARE(toFixedHex(value, width), text);
}

void TestSafetyCommandGenerator::textField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("refused");

    QTest::newRow("padded on the left") << QStringLiteral("Line 3") << 10 << QByteArray("    Line 3") << false;
    QTest::newRow("exact width") << QStringLiteral("abcd") << 4 << QByteArray("abcd") << false;
    QTest::newRow("empty") << QString() << 3 << QByteArray("   ") << false;
    // One character becomes one byte, so five letters need one space of padding at width 6. The
    // literal is split before the e because a hex escape takes in all hex digits that follow it.
    QTest::newRow("latin-1 kept") << QStringLiteral("Gr\u00FC\u00DFe") << 6 << QByteArray(" Gr\xFC\xDF" "e")
                                  << false;
    QTest::newRow("too long") << QStringLiteral("abcde") << 4 << QByteArray() << true;
    // The width of 128 in this and the following rows leaves ample room, so the refusal comes from
    // the characters and not from the length.
    QTest::newRow("outside latin-1") << QStringLiteral("\u6E2C\u5B9A") << 128 << QByteArray() << true;
    QTest::newRow("end marker inside") << QStringLiteral("a\u0003b") << 128 << QByteArray() << true;
    QTest::newRow("line feed inside") << QStringLiteral("two\nlines") << 128 << QByteArray() << true;
    QTest::newRow("euro sign") << QStringLiteral("5 \u20AC") << 128 << QByteArray() << true;
}

void TestSafetyCommandGenerator::textField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QFETCH(bool, refused);

    QString error;
    QCOMPARE(fixedTextField(text, width, ' ', &error), field);
    // The error text is what tells a refusal apart: it must be set exactly when the row expects
    // one, and stay empty for accepted texts, including the empty one.
    QCOMPARE(!error.isEmpty(), refused);
    if (!refused)
        QCOMPARE(field.size(), width);
}

void TestSafetyCommandGenerator::builderRefusesOversizedText()
{
    CommentGenerator generator;
    const QByteArray good = generator.commentCommand(QStringLiteral("Press 1"));
    QCOMPARE(good.size(), 4 + 128 + 2);
    // The text sits directly before the flag, so "Press 1" followed by 01 reads as "Press 101".
    // The two spaces in front show that the padding is on the left.
    QVERIFY(good.endsWith("  Press 101"));
    QVERIFY(!generator.hasBuildError());

    // One character above the field width is enough for a refusal. The message must name the field
    // and give the offending length.
    QVERIFY(generator.commentCommand(QString(129, QLatin1Char('x'))).isEmpty());
    QVERIFY(generator.hasBuildError());
    QVERIFY(generator.buildError().startsWith(QLatin1String("Configuration name: ")));
    QVERIFY(generator.buildError().contains(QLatin1String("129")));

    // Without this reset the checks below could be looking at the message left by the
    // 129-character text.
    generator.clearBuildError();
    QVERIFY(generator.commentCommand(QStringLiteral("\u2603")).isEmpty());
    QVERIFY(generator.buildError().contains(QStringLiteral("\u2603")));

    // The unchecked helper keeps its never-cut behaviour.
    QCOMPARE(justifyRight("abcde", 4, ' '), QByteArray("abcde"));
    QCOMPARE(justifyRight("ab", 4, '0'), QByteArray("00ab"));
}

void TestSafetyCommandGenerator::fixedRequests()
{
    CommentGenerator generator;
    QCOMPARE(generator.flashStartCommand(), QByteArray("FS00"));
    QCOMPARE(generator.sxCommand(), QByteArray("SX04030403"));
    QCOMPARE(generator.readErrorLogCommand(), QByteArray("ER01"));
    QCOMPARE(generator.normalModeCommand(), QByteArray("NM00"));
    QCOMPARE(generator.contaminationVersionCommand(), QByteArray("CV00"));
    QCOMPARE(generator.errorClearCommand(), QByteArray("EC00"));
    QCOMPARE(generator.crcCalculationCommand(), QByteArray("CC00"));
    QCOMPARE(generator.flashEndCommand(0), QByteArray("FE00"));
    QCOMPARE(generator.flashEndCommand(1), QByteArray("FE01"));
    QCOMPARE(generator.flashEndCommand(2), QByteArray("FE02"));
    QCOMPARE(generator.flashEndCommand(3), QByteArray("FE03"));
}

void TestSafetyCommandGenerator::patternIndexOfPart_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("index");
    // Parts count from 1 and each covers four patterns, starting over after eight parts: part 5
    // gives (5 - 1) * 4 = 16, and part 9 is back at 0. Parts outside 1 to 16, such as 0, 17 and
    // -3, give 0.
    for (const auto &row : {std::pair<int, int>{0, 0}, {1, 0}, {2, 4}, {5, 16}, {8, 28}, {9, 0}, {10, 4},
                            {16, 28}, {17, 0}, {-3, 0}})
        QTest::addRow("part %d", row.first) << row.first << row.second;
}

void TestSafetyCommandGenerator::patternIndexOfPart()
{
    QFETCH(int, part);
    QFETCH(int, index);
    CommentGenerator generator;
    QCOMPARE(generator.patternIndexOfPart(part), index);
}

void TestSafetyCommandGenerator::baseWritesNoSettingsBlock()
{
    CommentGenerator generator;
    for (int block = 0; block < SafetyCommandGenerator::TotalCount; ++block) {
        auto type = SafetyCommandGenerator::SensorParamType(block);
        // The settings pointer is null on purpose: the base has to answer with an empty request
        // for all block numbers without touching the settings.
        QVERIFY(generator.writeSettingCommand(type, nullptr, {}, false).isEmpty());
        QVERIFY(generator.writeSettingCommand(type, nullptr, {}, true).isEmpty());
    }
}

void TestSafetyCommandGenerator::enumValues()
{
    // These numbers are fixed points in the enum. Inserting a block in the middle shifts the ones
    // after it and shows up here.
    QCOMPARE(int(SafetyCommandGenerator::Comment6), 24);
    QCOMPARE(int(SafetyCommandGenerator::AreaSequence1), 25);
    QCOMPARE(int(SafetyCommandGenerator::EncoderPatternComment), 34);
    QCOMPARE(int(SafetyCommandGenerator::EncoderBasic), 44);
    QCOMPARE(int(SafetyCommandGenerator::EncoderSpeedHigh8), 60);
    QCOMPARE(int(SafetyCommandGenerator::TotalCount), 62);
    const QMetaEnum blocks = QMetaEnum::fromType<SafetyCommandGenerator::SensorParamType>();
    // The lookup by name depends on the enum being registered with Qt's meta-object system.
    QCOMPARE(blocks.keyToValue("ConfigurationID"), 61);
}

QTEST_GUILESS_MAIN(TestSafetyCommandGenerator)
#include "tst_safetycommandgenerator.moc"
