/*
 * Pins down the hexadecimal scrambling of file lines: a byte is XORed with the key byte for its
 * position, the key starting over once used up, and written as two lower-case digits. Hand-worked
 * pairs go through scrambling and back, then descrambling alone is fed input the writer does not
 * produce. A further group descrambles only up to a stop character and expects the length with
 * that character counted. The expected values rest on the key bytes checked first.
 */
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
        // Zero bytes leave the key itself in the output, so the sixth pair, 57 again, shows the
        // key starting over. The explicit size is needed because a bare literal would end at its
        // first zero.
        QTest::newRow("key restarts after five bytes") << QByteArray("\0\0\0\0\0\0", 6)
                                                       << QByteArray("5772656c6257");
        // The line feed is scrambled like any other byte, 0x0a ^ 0x72 = 0x78, so the output stays
        // a single line.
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
        // Two digits per byte: 256 * 2 = 512.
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
        // A pair that is not hexadecimal counts as 00, and 00 ^ 0x57 is 'W'; no error is reported.
        QTest::newRow("not hexadecimal gives the key byte") << QByteArray("zz") << QByteArray("W");
        QTest::newRow("second position") << QByteArray("00zz") << QByteArray("Wr");
        // The characters right beside 0-9, a-f and A-F in ASCII are no digits either.
        QTest::newRow("neighbours of the digits") << QByteArray("/0:0@0G0`0g0") << QByteArray("WrelbW");
    }

    void lenientDescrambling()
    {
        QFETCH(QByteArray, scrambled);
        QFETCH(QByteArray, plain);
        QCOMPARE(descrambleLine(lineScramblerKeyBytes(), scrambled), plain);
    }

    // "[a]" is 0c 13 38 under the key; "X]" is 0f 2f, pairs whose digits make 0x0F when or-ed.
    // The stored bytes run on past the size given, as they do inside a file's buffer.
    void headUntilTheStop_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("stop found") << QByteArray("0c13380c") << 8 << 64 << 3 << QByteArray("[a]");
        QTest::newRow("upper-case pairs") << QByteArray("0F2F") << 4 << 64 << 2 << QByteArray("X]");
        // The size counts stored digits: 4 covers only 0c 13, so the ']' in the third pair is out
        // of reach and the result is -1.
        QTest::newRow("stop beyond the size") << QByteArray("0c1338") << 4 << 64 << -1 << QByteArray();
        // The limit counts plain characters, so 2 ends the search one short of the stop.
        QTest::newRow("stop beyond the limit") << QByteArray("0c1338") << 6 << 2 << -1 << QByteArray();
        QTest::newRow("stop at the limit") << QByteArray("0c1338") << 6 << 3 << 3 << QByteArray("[a]");
    }

    void headUntilTheStop()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, length);
        QFETCH(QByteArray, head);
        // As large as the highest limit in the table, 64; a row with a higher limit needs a larger
        // buffer.
        char out[64] = {};
        QCOMPARE(descrambleHeadUntil(lineScramblerKeyBytes(), stored.constData(), size, limit, ']', out), length);
        if (length > 0)
            QCOMPARE(QByteArray(out, length), head);
    }

    void emptyKeyGivesNothing()
    {
        QVERIFY(scrambleLine(QByteArray(), "abc").isEmpty());
        QVERIFY(descrambleLine(QByteArray(), "0c31").isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLineScrambler)
#include "tst_linescrambler.moc"
