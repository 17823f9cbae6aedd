// Error-log and detection-log replies into log records: empty fields, code offset, ages,
// where the detection log wraps, output bits, areas and steps.

#include "sensor/logs/logreplyparser.h"

#include <QtTest>

// A record is written as code and age, with -1 for an age the reply does not carry. Declaring the
// element type is enough, because Qt registers a QVector of a declared type by itself.
typedef QVector<ErrorLogData::ErrorLog> ErrorList;
Q_DECLARE_METATYPE(ErrorLogData::ErrorLog)

class TestLogReplyParser : public QObject
{
    Q_OBJECT

private slots:
    void errorLog_data();
    void errorLog();
    void errorLogTime();
    void detectionOrder_data();
    void detectionOrder();
    void detectionOutputBits_data();
    void detectionOutputBits();
    void detectionEntryLayout();
};

namespace {

// Fields laid out at the front of a list of count fields of width characters; the rest "0".
QByteArray fields(const QList<QByteArray> &values, int count, int width)
{
    QByteArray result;
    // Given values are appended as they are, without padding, so each must already have the full
    // width; values beyond count are dropped. A wrong width shows up in the size check of
    // errorLog().
    for (int i = 0; i < count; ++i)
        result += i < values.size() ? values.at(i) : QByteArray(width, '0');
    return result;
}

// Two lists of 64 four-character codes, RAM before flash: 2 * 64 * 4 = 512 characters.
QByteArray er01(const QList<QByteArray> &ram, const QList<QByteArray> &flash)
{
    return fields(ram, 64, 4) + fields(flash, 64, 4);
}

// The ages follow both code lists and belong to the RAM entries, slot by slot; flash entries have
// none. 512 + 64 * 8 = 1024 characters.
QByteArray er02(const QList<QByteArray> &ram, const QList<QByteArray> &flash, const QList<QByteArray> &ages)
{
    return fields(ram, 64, 4) + fields(flash, 64, 4) + fields(ages, 64, 8);
}

// The part of one device in an entry, 2 + 2 + 4 + 4 = 12 characters. Area, distance and step are
// hexadecimal while the output bits are decimal. The area counts from zero, so the default "00" is
// read as area 1.
struct Unit
{
    QByteArray area = "00";
    QByteArray bits = "00";
    QByteArray distance = "0000";
    QByteArray step = "0000";
};

// One detection-log entry: master, slaves 1 to 3, age.
QByteArray entry(const Unit &master, const QByteArray &distance2, const QByteArray &step2, const Unit &slave1,
                 const Unit &slave2, const Unit &slave3, const QByteArray &age)
{
    // The master has a second distance and step, which the slaves lack. That makes 12 + 8 for the
    // master, 3 * 12 for the slaves and 8 for the age, 64 characters in all; a field of another
    // width would shift everything behind it.
    QByteArray text = master.area + master.bits + master.distance + master.step + distance2 + step2;
    for (const Unit &slave : {slave1, slave2, slave3})
        text += slave.area + slave.bits + slave.distance + slave.step;
    return text + age;
}

// An entry that names itself through its master area number field (area = index + 1).
QByteArray numberedEntry(int index)
{
    Unit master;
    // The field takes two hexadecimal digits: index 29 becomes "1D", which the parser reads back
    // as area 30.
    master.area = QByteArray::number(index, 16).rightJustified(2, '0').toUpper();
    return entry(master, "0000", "0000", {}, {}, {}, "00000000");
}

// An entry starting with FFFF marks the place where the log wraps. The parser leaves it out of the
// result and starts with the entry behind it.
QByteArray markerEntry()
{
    return QByteArray("FFFF").leftJustified(64, '0');
}

} // namespace

void TestLogReplyParser::errorLog_data()
{
    QTest::addColumn<bool>("second"); // ER02 instead of ER01
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<ErrorList>("ram");
    QTest::addColumn<ErrorList>("flash");

    QTest::newRow("ER01 empty") << false << er01({}, {}) << 1 << ErrorList{} << ErrorList{};
    // The parser adds 64 to the code in the reply: 0x41 is 65, and 65 + 64 = 129.
    QTest::newRow("ER01 0041 is 129") << false << er01({"0041"}, {}) << 1 << ErrorList{{129, -1}} << ErrorList{};
    // The code 1200 counts as 0 and gives 64. In an ER01 reply it remains a record, whereas the
    // RAM list of ER02 treats it as an empty slot.
    QTest::newRow("ER01 1200 is 64") << false << er01({"1200"}, {}) << 1 << ErrorList{{64, -1}} << ErrorList{};
    // Empty slots leave no gap in the result. 0xC1 is 193 and gives 257; the lower-case 000a is 10
    // and gives 74.
    QTest::newRow("ER01 keeps order, skips 0000")
        << false << er01({"0001", "0000", "0002"}, {"0000", "00C1", "000a"}) << 1 << ErrorList{{65, -1}, {66, -1}}
        << ErrorList{{257, -1}, {74, -1}};
    // An unreadable field still makes a record with code 0 + 64, unlike "0000", which is skipped.
    QTest::newRow("ER01 not hexadecimal reads 0") << false << er01({"00ZZ"}, {}) << 1 << ErrorList{{64, -1}}
                                                  << ErrorList{};
    // A code in the 64th slot of each list shows that the loops reach the end and that the flash
    // list starts right behind the RAM list.
    QTest::newRow("ER01 last field of each list")
        << false << er01(QVector<QByteArray>(63, "0000").toList() << "0003", QVector<QByteArray>(63, "0000").toList() << "0004") << 1
        << ErrorList{{67, -1}} << ErrorList{{68, -1}};

    QTest::newRow("ER02 empty") << true << er02({}, {}, {}) << 1 << ErrorList{} << ErrorList{};
    QTest::newRow("ER02 1200 in RAM is empty") << true << er02({"1200"}, {}, {"00000005"}) << 1 << ErrorList{}
                                               << ErrorList{};
    QTest::newRow("ER02 1200 in flash is 64") << true << er02({}, {"1200"}, {}) << 1 << ErrorList{}
                                              << ErrorList{{64, -1}};
    // 0x3C is 60. The age is multiplied by the given multiple, so a multiple of 10 makes it 600 in
    // the next row.
    QTest::newRow("ER02 age 3C") << true << er02({"0041"}, {}, {"0000003C"}) << 1 << ErrorList{{129, 60}}
                                 << ErrorList{};
    QTest::newRow("ER02 age 3C times 10") << true << er02({"0041"}, {}, {"0000003C"}) << 10 << ErrorList{{129, 600}}
                                          << ErrorList{};
    // 4294967295 * 10 = 42949672950 is beyond 32 bits, so the product has to be formed in 64 bits.
    QTest::newRow("ER02 largest age in 64 bits") << true << er02({"0041"}, {}, {"FFFFFFFF"}) << 10
                                                 << ErrorList{{129, 42949672950LL}} << ErrorList{};
    // The age is taken from the slot of the code and not from the position in the result: slots 2
    // and 4 give 0x0A = 10 and 0x14 = 20, and the ages of the empty slots are dropped.
    QTest::newRow("ER02 ages stay with their entry")
        << true << er02({"0000", "0041", "0000", "0042"}, {}, {"00000001", "0000000A", "00000003", "00000014"}) << 1
        << ErrorList{{129, 10}, {130, 20}} << ErrorList{};
    QTest::newRow("ER02 lower case") << true << er02({"00ff"}, {"00fe"}, {"0000001f"}) << 1 << ErrorList{{319, 31}}
                                     << ErrorList{{318, -1}};
}

void TestLogReplyParser::errorLog()
{
    QFETCH(bool, second);
    QFETCH(QByteArray, data);
    QFETCH(int, multiple);
    QFETCH(ErrorList, ram);
    QFETCH(ErrorList, flash);

    // Checks the test data itself, so that a mistyped field is not taken for a parser error.
    QCOMPARE(data.size(), second ? 1024 : 512);
    const ErrorLogData log = second ? LogReplyParser::errorLog02(data, multiple) : LogReplyParser::errorLog01(data);
    // Both lists must be present even when the reply holds no error, and no further list may
    // appear.
    QVERIFY(log.errorLists().contains(ErrorLogData::RamList));
    QVERIFY(log.errorLists().contains(ErrorLogData::FlashList));
    QCOMPARE(log.errorLists().size(), 2);
    QCOMPARE(log.errorList(ErrorLogData::RamList), ram);
    QCOMPARE(log.errorList(ErrorLogData::FlashList), flash);
}

void TestLogReplyParser::errorLogTime()
{
    // The parser stamps the log with the current time, so the clock is read on both sides and the
    // stamp has to lie between the two.
    const QDateTime before = QDateTime::currentDateTime();
    const ErrorLogData first = LogReplyParser::errorLog01(er01({}, {}));
    const ErrorLogData second = LogReplyParser::errorLog02(er02({}, {}, {}), 1);
    const QDateTime after = QDateTime::currentDateTime();
    for (const ErrorLogData &log : {first, second}) {
        QVERIFY(log.updateTime().isValid());
        QVERIFY(before.msecsTo(log.updateTime()) >= 0);
        QVERIFY(log.updateTime().msecsTo(after) >= 0);
        QCOMPARE(log.updateTime().timeSpec(), Qt::LocalTime);
    }
    QVERIFY(ErrorLogData().errorList(ErrorLogData::RamList).isEmpty());
}

void TestLogReplyParser::detectionOrder_data()
{
    QTest::addColumn<QList<int>>("markers"); // entry indexes 0 to 29 that are markers
    QTest::addColumn<QList<int>>("areas");   // area numbers of the result, in order

    QList<int> all;
    for (int i = 1; i <= 30; ++i)
        all << i;
    QTest::newRow("no marker") << QList<int>{} << all;
    // The entries behind the marker are the older ones and come first: areas 6 to 30, then 1 to 4.
    // Area 5 is missing because the marker stands in its slot.
    QTest::newRow("marker at entry 5") << QList<int>{4} << all.mid(5) + all.mid(0, 4);
    QTest::newRow("marker first") << QList<int>{0} << all.mid(1);
    QTest::newRow("marker last") << QList<int>{29} << all.mid(0, 29);
    // The first marker decides where the result starts; the second is just left out. Indexes 2 and
    // 9 give areas 4 to 9, 11 to 30, then 1 and 2.
    QTest::newRow("two markers") << QList<int>{2, 9} << all.mid(3, 6) + all.mid(10) + all.mid(0, 2);
    QList<int> every;
    for (int i = 0; i < 30; ++i)
        every << i;
    QTest::newRow("all markers") << every << QList<int>{};
}

void TestLogReplyParser::detectionOrder()
{
    QFETCH(QList<int>, markers);
    QFETCH(QList<int>, areas);

    QByteArray data;
    for (int i = 0; i < 30; ++i)
        data += markers.contains(i) ? markerEntry() : numberedEntry(i);
    // The reply has a fixed size of 30 entries of 64 characters, markers included.
    QCOMPARE(data.size(), 1920);

    QList<int> result;
    for (const DetectionLogData &log : LogReplyParser::detectionLog(data, 1))
        result << log.master.areaNumber;
    QCOMPARE(result, areas);
}

void TestLogReplyParser::detectionOutputBits_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<bool>("state0");
    QTest::addColumn<bool>("state1");

    // The two outputs are crossed against the bits: bit 1 gives output 0 and bit 0 gives output 1,
    // so "02" turns on output 0 alone.
    QTest::newRow("03") << QByteArray("03") << true << true;
    QTest::newRow("02") << QByteArray("02") << true << false;
    QTest::newRow("01") << QByteArray("01") << false << true;
    QTest::newRow("00") << QByteArray("00") << false << false;
    // Ten is binary 1010, whose low two bits turn on output 0. Read as hexadecimal the field would
    // be 16, with both outputs off.
    QTest::newRow("10 is decimal ten") << QByteArray("10") << true << false;
    QTest::newRow("not decimal") << QByteArray("0A") << false << false;
    // Only digits are decimal: a sign or a blank makes the field unreadable, both outputs off.
    QTest::newRow("minus one") << QByteArray("-1") << false << false;
    QTest::newRow("plus three") << QByteArray("+3") << false << false;
    QTest::newRow("blank then three") << QByteArray(" 3") << false << false;
}

void TestLogReplyParser::detectionOutputBits()
{
    QFETCH(QByteArray, bits);
    QFETCH(bool, state0);
    QFETCH(bool, state1);

    Unit unit;
    unit.bits = bits;
    QByteArray data = entry(unit, "0000", "0000", unit, unit, unit, "00000000");
    // Markers fill the reply up to its fixed size without adding records, so the one entry in
    // front is the whole result.
    while (data.size() < 1920)
        data += markerEntry();
    const QVector<DetectionLogData> logs = LogReplyParser::detectionLog(data, 1);
    QCOMPARE(logs.size(), 1);
    const QHash<int, bool> expected{{0, state0}, {1, state1}};
    QCOMPARE(logs.first().master.outputStates, expected);
    for (int slave = 1; slave <= 3; ++slave)
        QCOMPARE(logs.first().slaves.value(slave).outputStates, expected);
}

void TestLogReplyParser::detectionEntryLayout()
{
    // The fields hold different values, so a reader that is off by one field gives a wrong number.
    // Steps are halved and rounded down: 0x0439 is 1081 and gives 540, 0x0005 gives 2 and 0xFFFF
    // gives 32767.
    const Unit master{"00", "00", "01F4", "0439"};
    const Unit slave1{"01", "00", "0064", "0002"};
    const Unit slave2{"7F", "00", "00c8", "0005"};
    const Unit slave3{"FE", "00", "ffff", "FFFF"};
    QByteArray data = entry(master, "03E8", "0010", slave1, slave2, slave3, "0000003C");
    data += numberedEntry(9);
    while (data.size() < 1920)
        data += markerEntry();

    const QDateTime before = QDateTime::currentDateTime();
    // The multiple 10 turns the age 0x3C, which is 60, into 600.
    const QVector<DetectionLogData> logs = LogReplyParser::detectionLog(data, 10);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(logs.size(), 2);
    const DetectionLogData &log = logs.first();

    QCOMPARE(log.master.areaNumber, 1);
    QCOMPARE(log.master.minDistances, (QHash<int, int>{{0, 500}, {1, 1000}}));
    QCOMPARE(log.master.steps, (QHash<int, int>{{0, 540}, {1, 8}}));
    QCOMPARE(log.slaves.keys().size(), 3);
    QCOMPARE(log.slaves.value(1).areaNumber, 2);
    QCOMPARE(log.slaves.value(1).minDistance, 100);
    QCOMPARE(log.slaves.value(1).step, 1);
    QCOMPARE(log.slaves.value(2).areaNumber, 128);
    QCOMPARE(log.slaves.value(2).minDistance, 200);
    QCOMPARE(log.slaves.value(2).step, 2);
    QCOMPARE(log.slaves.value(3).areaNumber, 255);
    QCOMPARE(log.slaves.value(3).minDistance, 65535);
    QCOMPARE(log.slaves.value(3).step, 32767);
    QCOMPARE(log.age, 600);
    QVERIFY(!log.flagA);
    QVERIFY(!log.flagB);
    QVERIFY(before.msecsTo(log.readTime) >= 0 && log.readTime.msecsTo(after) >= 0);
    // The second entry was built with index 9, so its area is 10; its zero age stays 0 whatever
    // the multiple.
    QCOMPARE(logs.at(1).master.areaNumber, 10);
    QCOMPARE(logs.at(1).age, 0);

    // A record that was not filled by the parser has no slaves and a null read time, which tells
    // it from a parsed one.
    const DetectionLogData blank;
    QCOMPARE(blank.master.areaNumber, 0);
    QVERIFY(blank.slaves.isEmpty());
    QCOMPARE(blank.age, 0);
    QVERIFY(blank.readTime.isNull());
}

QTEST_GUILESS_MAIN(TestLogReplyParser)
#include "tst_logreplyparser.moc"
