#include <QtTest>

#include "files/common/linescrambler.h"
#include "files/project/projectlineoutput.h"
#include "emulatorframing.h"

#include <QBuffer>

namespace {

// The stored form of one line, byte by byte: Latin-1 ("?" for anything else), each byte
// combined with the key restarting at the line's start and written as two lower-case digits.
QByteArray storedLine(const QString &line, bool scrambled)
{
    QByteArray plain;
    for (const QChar c : line)
        plain.append(c.unicode() > 0xFF ? '?' : char(c.unicode()));
    if (!scrambled || plain.isEmpty())
        return plain + '\n';
    const QByteArray key = lineScramblerKeyBytes();
    QByteArray stored;
    for (int i = 0; i < plain.size(); ++i) {
        const quint8 value = quint8(plain.at(i)) ^ quint8(key.at(i % key.size()));
        stored.append("0123456789abcdef"[value >> 4]);
        stored.append("0123456789abcdef"[value & 0x0F]);
    }
    return stored + '\n';
}

QString patternLine(int size, int seed)
{
    QString line(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        line[i] = QChar(ushort(32 + (i * 7 + seed) % 224));
    return line;
}

} // namespace

// Lines reach the device as the file format stores them, with the trailer's CRC over exactly
// those bytes, however the lines fall on the buffer's and the CRC groups' edges.
class TestProjectLineOutput : public QObject
{
    Q_OBJECT

private slots:
    void storesLinesAndTheirCrc_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<QStringList>("lines");
        const QStringList mixed{ "[General]", QString(), patternLine(16, 1), patternLine(37, 2),
            QStringLiteral("Comment=\u5c71x"), patternLine(1, 3) };
        // Lines longer than the buffer go out in pieces, the key running on across them.
        const QStringList longLines{ patternLine(ProjectLineOutput::BufferSize + 12345, 4), "[CRC]",
            patternLine(ProjectLineOutput::BufferSize / 2 + 3, 5) };
        QStringList manyLines;
        for (int i = 0; i < 40; ++i)
            manyLines.append(patternLine(23000 + i, i));
        QTest::newRow("scrambled, short lines") << true << mixed;
        QTest::newRow("plain, short lines") << false << mixed;
        QTest::newRow("scrambled, lines beyond the buffer") << true << longLines;
        QTest::newRow("plain, lines beyond the buffer") << false << longLines;
        QTest::newRow("scrambled, area-sized lines") << true << manyLines;
    }

    void storesLinesAndTheirCrc()
    {
        QFETCH(bool, scrambled);
        QFETCH(QStringList, lines);
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        ProjectLineOutput out(&device, scrambled);
        QByteArray expected;
        for (const QString &line : lines) {
            QVERIFY(out.addLine(line));
            expected += storedLine(line, scrambled);
        }
        QVERIFY(out.flush());
        QCOMPARE(device.data().size(), expected.size());
        QVERIFY(device.data() == expected);
        QCOMPARE(quint16(out.crcRegister()), EmulatorFraming::crc16Kermit(expected));
        QVERIFY(!out.hasFailed());
    }

    void crcOfStoredBytes()
    {
        // Lengths around the sixteen-byte steps, bytes of every value.
        for (const int size : { 0, 1, 2, 15, 16, 17, 31, 32, 33, 1000, 4099 }) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (int i = 0; i < size; ++i)
                bytes[i] = char((i * 131 + size) & 0xFF);
            QCOMPARE(ProjectLineOutput::trailerCrc(bytes.constData(), bytes.size()), EmulatorFraming::crc16Kermit(bytes));
        }
    }

    void failedWriteStopsEveryLineAfterIt()
    {
        QBuffer device;
        device.open(QIODevice::ReadOnly);
        ProjectLineOutput out(&device, true);
        QVERIFY(out.addLine(QStringLiteral("[General]")));
        QVERIFY(!out.flush());
        QVERIFY(out.hasFailed());
        QVERIFY(!out.addLine(QStringLiteral("[Areas]")));
        QVERIFY(!out.flush());
        QVERIFY(device.data().isEmpty());
    }
};

QTEST_MAIN(TestProjectLineOutput)
#include "tst_projectlineoutput.moc"
