/*
 * Checks the enciphered definition format from single blocks up to whole files on disk. Fixed
 * blocks tie decode() and encode() to the same bytes, so the two cannot drift together unnoticed,
 * and an external program then writes files that readDefinitionFile() has to restore. Damaged,
 * missing or wrongly sized input is expected to come back as an empty array. Methods ending in
 * _data fill a table, and Qt Test runs the method of the same name without that ending once per
 * row.
 */
#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QProcess>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The eight key bytes all differ, so a wrong byte order or a skipped key byte changes the result.
constexpr quint64 testKey = 0x0123456789ABCDEFULL;
// Eight bytes long. With the filler byte in front, nine bytes are enciphered, one more than the
// key has, so the key has to start over within the block.
const QByteArray samplePayload = QByteArrayLiteral("{\"a\": 1}");

// ZW_BINARY_DIR is a string macro that the build must define; it joins the literal at compile
// time. The program has to be built before these tests run.
QString encipherTool()
{
    return QStringLiteral(ZW_BINARY_DIR "/bin/zw_encipher");
}

} // namespace

class TestDefinitionFileCipher : public QObject
{
    Q_OBJECT

private slots:
    void decodesFixedVectors_data();
    void decodesFixedVectors();
    void rejectsDamagedBlocks_data();
    void rejectsDamagedBlocks();
    void encodesTheSameVectors();
    void keyBytesAreLeastSignificantFirst();
    void roundTripsThroughTheTool_data();
    void roundTripsThroughTheTool();
    void toolRejectsBadArguments();
    void unreadableOrGarbageFilesAreEmpty();
    void layersMustHoldTheSizeTheyDeclare_data();
    void layersMustHoldTheSizeTheyDeclare();
};

// Blocks enciphered with testKey and filler 0x5C by an independent implementation.
void TestDefinitionFileCipher::decodesFixedVectors_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("flags 0") << QByteArray::fromHex("0300b3058c64215e5d6dff");
    QTest::newRow("flags 1 compressed") << QByteArray::fromHex("0301b37ed55c330eb11ba225dae1d4a12e2ac5014fc48a");
    QTest::newRow("flags 2 checksum") << QByteArray::fromHex("0302b3e7ee1c597d7c478874a2");
    // This block is 20 bytes longer than the one with flags 0, which is the room the digest takes.
    // The checksum block above is 2 bytes longer.
    QTest::newRow("flags 4 digest") << QByteArray::fromHex("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973");
    // With both bits set the checksum wins: apart from the flags byte, this is the block with
    // flags 2.
    QTest::newRow("flags 2+4 read as checksum") << QByteArray::fromHex("0306b3e7ee1c597d7c478874a2");
    QTest::newRow("flags 1+4") << QByteArray::fromHex("0305b3d2489618c759baa187d7c5b7bb9fcd33d8ceee85c0e3e205b087a5949bec5fe21f1894f3bf797abc");
}

void TestDefinitionFileCipher::decodesFixedVectors()
{
    QFETCH(QByteArray, block);
    QCOMPARE(DefinitionFileCipher(testKey).decode(block), samplePayload);
    // Compared with the payload rather than with an empty array, because a block with flags 0
    // carries nothing that could expose a wrong key; it just decodes to other bytes.
    QVERIFY(DefinitionFileCipher(testKey ^ 1).decode(block) != samplePayload);
}

void TestDefinitionFileCipher::rejectsDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version only") << QByteArray::fromHex("03");
    QTest::newRow("version and flags") << QByteArray::fromHex("0300");
    QTest::newRow("wrong version byte") << QByteArray::fromHex("0200b3058c64215e5d6dff");
    // Differs from the valid checksum block in a single byte, e7 to e6. The two digest rows below
    // are also one byte away from a valid block.
    QTest::newRow("corrupt checksum") << QByteArray::fromHex("0302b3e6ee1c597d7c478874a2");
    QTest::newRow("corrupt digest") << QByteArray::fromHex("0304b39a9c5895041c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973");
    QTest::newRow("corrupt payload under digest") << QByteArray::fromHex("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010160ad5ad16973");
    // One byte follows the filler, where the checksum needs two.
    QTest::newRow("checksum flag, no checksum") << QByteArray::fromHex("0302b3e7");
    // Twelve bytes follow the filler, where the digest needs 20. The length has to be checked
    // before the digest is cut off.
    QTest::newRow("digest flag, short digest") << QByteArray::fromHex("0304b39a9c5895051c3330fe46f7fa");
    QTest::newRow("compressed flag, nothing to uncompress") << QByteArray::fromHex("0301b3");
}

void TestDefinitionFileCipher::rejectsDamagedBlocks()
{
    QFETCH(QByteArray, block);
    QVERIFY(DefinitionFileCipher(testKey).decode(block).isEmpty());
}

void TestDefinitionFileCipher::encodesTheSameVectors()
{
    // The filler is passed in as 0x5C because it changes the enciphered bytes; a fixed value makes
    // the output repeatable.
    const DefinitionFileCipher cipher(testKey);
    QCOMPARE(cipher.encode(samplePayload, 0, 0x5C).toHex(), QByteArray("0300b3058c64215e5d6dff"));
    QCOMPARE(cipher.encode(samplePayload, 2, 0x5C).toHex(), QByteArray("0302b3e7ee1c597d7c478874a2"));
    QCOMPARE(cipher.encode(samplePayload, 4, 0x5C).toHex(),
             QByteArray("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973"));
    QCOMPARE(cipher.encode(samplePayload, 6, 0x5C).toHex(), QByteArray("0306b3e7ee1c597d7c478874a2"));
    // Compressed bytes may differ between zlib builds, so this case is checked by a round trip and
    // not against a fixed block.
    QCOMPARE(cipher.decode(cipher.encode(samplePayload, 1, 0x5C)), samplePayload);
    // encodeFile() adds one more layer around the block of encode(): a qCompress() container,
    // which qUncompress() takes off again.
    QCOMPARE(qUncompress(cipher.encodeFile(samplePayload, 2, 0x5C)), cipher.encode(samplePayload, 2, 0x5C));
}

void TestDefinitionFileCipher::keyBytesAreLeastSignificantFirst()
{
    // One zero filler byte enciphers to key byte 0 alone: the lowest byte of the key.
    const QByteArray block = DefinitionFileCipher(0x1122334455667788ULL).encode(QByteArray(), 0, 0);
    // 03 is the version, 00 the flags and 88 the lowest byte of 0x1122334455667788. The empty
    // payload adds nothing after the filler.
    QCOMPARE(block.toHex(), QByteArray("030088"));
}

void TestDefinitionFileCipher::roundTripsThroughTheTool_data()
{
    QTest::addColumn<QString>("flags");
    // An empty string stands for leaving out the --flags option, so this row runs the program with
    // its own default.
    QTest::newRow("default flags") << QString();
    // The last entry is written in hexadecimal, so the program has to accept that notation as well
    // as decimal.
    for (const char *flags : {"0", "1", "2", "4", "6", "0x7"})
        QTest::newRow(flags) << QString::fromLatin1(flags);
}

void TestDefinitionFileCipher::roundTripsThroughTheTool()
{
    QFETCH(QString, flags);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space after \xa4 ends the escape. A hexadecimal digit in that place would be taken as
    // part of it.
    QByteArray source("// comment\n{ \"key\": \"\xc3\xa4 value\", \"list\": [1, 2, 3] }\n");
    source.append(QByteArray(3000, 'x')); // long enough to cross many key cycles
    QFile input(dir.filePath("source.json"));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(source);
    // Closing flushes the text to disk before the other process opens the file.
    input.close();

    QStringList arguments;
    if (!flags.isEmpty())
        arguments << QStringLiteral("--flags") << flags;
    arguments << input.fileName() << dir.filePath("out.set");
    QProcess tool;
    tool.start(encipherTool(), arguments);
    QVERIFY(tool.waitForFinished(TestWaits::programMs));
    QCOMPARE(tool.exitCode(), 0);

    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    QCOMPARE(cipher.readDefinitionFile(dir.filePath("out.set")), source);
    // The wrong key may give an empty array or other bytes, depending on the flags in the file.
    // Either is accepted as long as it is not the source.
    QVERIFY(DefinitionFileCipher(ZwKeys::definitionFileKey + 1).readDefinitionFile(dir.filePath("out.set")) != source);
}

void TestDefinitionFileCipher::toolRejectsBadArguments()
{
    QTemporaryDir dir;
    // In turn: no arguments, one path where two are needed, a flags value above 255 that does not
    // fit the single flags byte, and an input file that does not exist.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("only-one")},
        {QStringLiteral("--flags"), QStringLiteral("300"), QStringLiteral("a"), QStringLiteral("b")},
        {dir.filePath("missing.json"), dir.filePath("out.set")},
    };
    for (const QStringList &arguments : cases) {
        QProcess tool;
        tool.start(encipherTool(), arguments);
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QVERIFY2(tool.exitCode() != 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
    // Only the last case names this path, so a failed read of the input must not leave an output
    // file behind.
    QVERIFY(!QFile::exists(dir.filePath("out.set")));
}

void TestDefinitionFileCipher::unreadableOrGarbageFilesAreEmpty()
{
    QTemporaryDir dir;
    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    QVERIFY(cipher.readDefinitionFile(dir.filePath("missing.set")).isEmpty());

    QFile garbage(dir.filePath("garbage.set"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // Read as a size header, the first four characters would declare about two billion bytes, and
    // no compressed data follows them.
    garbage.write("{ \"plain\": true }");
    garbage.close();
    QVERIFY(cipher.readDefinitionFile(garbage.fileName()).isEmpty());
}

namespace {

// A compressed-data block whose first four bytes declare another size than the data's.
QByteArray withDeclaredSize(const QByteArray &compressed, quint32 declared)
{
    QByteArray patched = compressed;
    // qCompress() puts the uncompressed size in front of its data as four big-endian bytes. data()
    // detaches the copy, so the caller's array keeps its true size. The array must hold at least
    // four bytes.
    qToBigEndian<quint32>(declared, patched.data());
    return patched;
}

// An enciphered block (layers 2 to 4) whose compressed payload declares another size.
QByteArray blockWithInnerSize(const DefinitionFileCipher &cipher, const QByteArray &payload, quint32 declared)
{
    // Encode uncompressed, then put the patched compressed payload in its place.
    const QByteArray inner = withDeclaredSize(qCompress(payload), declared);
    QByteArray block = cipher.encode(inner, 0, 0x5C);
    // Byte 1 holds the flags. They can be changed after encoding because flags 0 adds no checksum
    // or digest that would have to match.
    block[1] = char(DefinitionFileCipher::Compressed);
    return block;
}

} // namespace

void TestDefinitionFileCipher::layersMustHoldTheSizeTheyDeclare_data()
{
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("declared");

    // Small files that unpack to megabytes: a lenient reader keeps growing its buffer.
    const int big = 8 * 1024 * 1024;
    QTest::newRow("outer layer declares 1 byte") << true << big << qint64(1);
    QTest::newRow("outer layer declares half") << true << big << qint64(big / 2);
    QTest::newRow("outer layer declares more") << true << 1000 << qint64(1001);
    QTest::newRow("outer layer declares zero") << true << 1000 << qint64(0);
    // One byte more than the reader allows, so the declared size alone has to be enough to refuse
    // the file.
    QTest::newRow("outer layer past the cap")
        << true << 1000 << qint64(DefinitionFileCipher::maxUncompressedSize + 1);
    QTest::newRow("inner layer declares 1 byte") << false << big << qint64(1);
    QTest::newRow("inner layer declares more") << false << 1000 << qint64(4000);
}

void TestDefinitionFileCipher::layersMustHoldTheSizeTheyDeclare()
{
    QFETCH(bool, outer);
    QFETCH(int, size);
    QFETCH(qint64, declared);

    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    // Exactly size bytes, for example 998 spaces and two brackets for 1000. The size must be at
    // least 2.
    const QByteArray payload = "[" + QByteArray(size - 2, ' ') + "]";
    QTemporaryDir dir;
    QFile file(dir.filePath("bomb.set"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (outer)
        file.write(withDeclaredSize(cipher.encodeFile(payload, 0, 0x5C), quint32(declared)));
    else
        file.write(qCompress(blockWithInnerSize(cipher, payload, quint32(declared))));
    file.close();
    // Shows that the large rows really are small on disk: 8 MiB in less than 64 KiB is a ratio
    // above 128 to 1.
    QVERIFY(file.size() < 64 * 1024);

    QVERIFY(cipher.readDefinitionFile(file.fileName()).isEmpty());

    // The same file with its true sizes reads whole.
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (outer)
        file.write(cipher.encodeFile(payload, 0, 0x5C));
    else
        file.write(qCompress(blockWithInnerSize(cipher, payload, quint32(size))));
    file.close();
    QCOMPARE(cipher.readDefinitionFile(file.fileName()), payload);
}

QTEST_GUILESS_MAIN(TestDefinitionFileCipher)
#include "tst_definitionfilecipher.moc"
