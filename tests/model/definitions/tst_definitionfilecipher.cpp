#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint64 testKey = 0x0123456789ABCDEFULL;
const QByteArray samplePayload = QByteArrayLiteral("{\"a\": 1}");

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
};

// Blocks enciphered with testKey and filler 0x5C by an independent implementation.
void TestDefinitionFileCipher::decodesFixedVectors_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("flags 0") << QByteArray::fromHex("0300b3058c64215e5d6dff");
    QTest::newRow("flags 1 compressed") << QByteArray::fromHex("0301b37ed55c330eb11ba225dae1d4a12e2ac5014fc48a");
    QTest::newRow("flags 2 checksum") << QByteArray::fromHex("0302b3e7ee1c597d7c478874a2");
    QTest::newRow("flags 4 digest") << QByteArray::fromHex("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973");
    QTest::newRow("flags 2+4 read as checksum") << QByteArray::fromHex("0306b3e7ee1c597d7c478874a2");
    QTest::newRow("flags 1+4") << QByteArray::fromHex("0305b3d2489618c759baa187d7c5b7bb9fcd33d8ceee85c0e3e205b087a5949bec5fe21f1894f3bf797abc");
}

void TestDefinitionFileCipher::decodesFixedVectors()
{
    QFETCH(QByteArray, block);
    QCOMPARE(DefinitionFileCipher(testKey).decode(block), samplePayload);
    QVERIFY(DefinitionFileCipher(testKey ^ 1).decode(block) != samplePayload);
}

void TestDefinitionFileCipher::rejectsDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version only") << QByteArray::fromHex("03");
    QTest::newRow("version and flags") << QByteArray::fromHex("0300");
    QTest::newRow("wrong version byte") << QByteArray::fromHex("0200b3058c64215e5d6dff");
    QTest::newRow("corrupt checksum") << QByteArray::fromHex("0302b3e6ee1c597d7c478874a2");
    QTest::newRow("corrupt digest") << QByteArray::fromHex("0304b39a9c5895041c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973");
    QTest::newRow("corrupt payload under digest") << QByteArray::fromHex("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010160ad5ad16973");
    QTest::newRow("checksum flag, no checksum") << QByteArray::fromHex("0302b3e7");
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
    const DefinitionFileCipher cipher(testKey);
    QCOMPARE(cipher.encode(samplePayload, 0, 0x5C).toHex(), QByteArray("0300b3058c64215e5d6dff"));
    QCOMPARE(cipher.encode(samplePayload, 2, 0x5C).toHex(), QByteArray("0302b3e7ee1c597d7c478874a2"));
    QCOMPARE(cipher.encode(samplePayload, 4, 0x5C).toHex(),
             QByteArray("0304b39a9c5895051c3330fe46f7fa65ceee1f82ffe53f010060ad5ad16973"));
    QCOMPARE(cipher.encode(samplePayload, 6, 0x5C).toHex(), QByteArray("0306b3e7ee1c597d7c478874a2"));
    QCOMPARE(cipher.decode(cipher.encode(samplePayload, 1, 0x5C)), samplePayload);
    QCOMPARE(qUncompress(cipher.encodeFile(samplePayload, 2, 0x5C)), cipher.encode(samplePayload, 2, 0x5C));
}

void TestDefinitionFileCipher::keyBytesAreLeastSignificantFirst()
{
    // One zero filler byte enciphers to key byte 0 alone: the lowest byte of the key.
    const QByteArray block = DefinitionFileCipher(0x1122334455667788ULL).encode(QByteArray(), 0, 0);
    QCOMPARE(block.toHex(), QByteArray("030088"));
}

void TestDefinitionFileCipher::roundTripsThroughTheTool_data()
{
    QTest::addColumn<QString>("flags");
    QTest::newRow("default flags") << QString();
    for (const char *flags : {"0", "1", "2", "4", "6", "0x7"})
        QTest::newRow(flags) << QString::fromLatin1(flags);
}

void TestDefinitionFileCipher::roundTripsThroughTheTool()
{
    QFETCH(QString, flags);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray source("// comment\n{ \"key\": \"\xc3\xa4 value\", \"list\": [1, 2, 3] }\n");
    source.append(QByteArray(3000, 'x')); // long enough to cross many key cycles
    QFile input(dir.filePath("source.json"));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(source);
    input.close();

    QStringList arguments;
    if (!flags.isEmpty())
        arguments << QStringLiteral("--flags") << flags;
    arguments << input.fileName() << dir.filePath("out.set");
    QProcess tool;
    tool.start(encipherTool(), arguments);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);

    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    QCOMPARE(cipher.readDefinitionFile(dir.filePath("out.set")), source);
    QVERIFY(DefinitionFileCipher(ZwKeys::definitionFileKey + 1).readDefinitionFile(dir.filePath("out.set")) != source);
}

void TestDefinitionFileCipher::toolRejectsBadArguments()
{
    QTemporaryDir dir;
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("only-one")},
        {QStringLiteral("--flags"), QStringLiteral("300"), QStringLiteral("a"), QStringLiteral("b")},
        {dir.filePath("missing.json"), dir.filePath("out.set")},
    };
    for (const QStringList &arguments : cases) {
        QProcess tool;
        tool.start(encipherTool(), arguments);
        QVERIFY(tool.waitForFinished(30000));
        QVERIFY2(tool.exitCode() != 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
    QVERIFY(!QFile::exists(dir.filePath("out.set")));
}

void TestDefinitionFileCipher::unreadableOrGarbageFilesAreEmpty()
{
    QTemporaryDir dir;
    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    QVERIFY(cipher.readDefinitionFile(dir.filePath("missing.set")).isEmpty());

    QFile garbage(dir.filePath("garbage.set"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("{ \"plain\": true }");
    garbage.close();
    QVERIFY(cipher.readDefinitionFile(garbage.fileName()).isEmpty());
}

QTEST_GUILESS_MAIN(TestDefinitionFileCipher)
#include "tst_definitionfilecipher.moc"
