#include <QtTest>

#include "files/common/linescrambler.h"

// Known pairs are worked out by hand from the key "Wrelb" (0x57 0x72 0x65 0x6c 0x62).
class TestLineScrambler : public QObject
{
    Q_OBJECT

private slots:
    void keyIsTheBuildSetting()
    {
        QCOMPARE(lineScramblerKeyBytes(), QByteArray("Wrelb"));
    }

    void knownLines_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("crc header") << QByteArray("[CRC]") << QByteArray("0c31372f3f");
        QTest::newRow("general header") << QByteArray("[General]") << QByteArray("0c3500020725130931");
        QTest::newRow("key restarts after five bytes") << QByteArray("\0\0\0\0\0\0", 6)
                                                       << QByteArray("5772656c6257");
        QTest::newRow("line feed inside") << QByteArray("a\nb") << QByteArray("367807");
        QTest::newRow("high bytes") << QByteArray("\xff\x80", 2) << QByteArray("a8f2");
    }

    void knownLines()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(scrambleLine(lineScramblerKeyBytes(), plain), scrambled);
        QCOMPARE(descrambleLine(lineScramblerKeyBytes(), scrambled), plain);
    }

    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QByteArray scrambled = scrambleLine(lineScramblerKeyBytes(), all);
        QCOMPARE(scrambled.size(), 512);
        QCOMPARE(scrambled, scrambled.toLower());
        for (const char c : scrambled)
            QVERIFY2(hexDigitValue(c) >= 0, "only hexadecimal digits are written");
        QCOMPARE(descrambleLine(lineScramblerKeyBytes(), scrambled), all);
    }

    void lenientDescrambling_data()
    {
        QTest::addColumn<QByteArray>("scrambled");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("upper-case digits") << QByteArray("0C31372F3F") << QByteArray("[CRC]");
        QTest::newRow("odd length drops the last character")
            << QByteArray("0c31372f3f0") << QByteArray("[CRC]");
        QTest::newRow("not hexadecimal gives the key byte") << QByteArray("zz") << QByteArray("W");
        QTest::newRow("second position") << QByteArray("00zz") << QByteArray("Wr");
    }

    void lenientDescrambling()
    {
        QFETCH(QByteArray, scrambled);
        QFETCH(QByteArray, plain);
        QCOMPARE(descrambleLine(lineScramblerKeyBytes(), scrambled), plain);
    }

    void emptyKeyGivesNothing()
    {
        QVERIFY(scrambleLine(QByteArray(), "abc").isEmpty());
        QVERIFY(descrambleLine(QByteArray(), "0c31").isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLineScrambler)
#include "tst_linescrambler.moc"
