/*
 * Runs OWR_LogsManager against real temporary folders and checks the names and bytes it leaves
 * there. The manager is a singleton, so the tests share its state: folder and serial number are
 * set, the log is opened, lines or a restoration table are written, and closing forgets the lot.
 * Text is stored as two bytes per UTF-8 byte, scrambled with a key whose position runs on from one
 * line to the next. Expected values are either literal bytes, which hold for one key only and are
 * skipped under another, or come from the OwrTest helpers.
 */
#include "owr/replacement/owrlogsmanager.h"
#include "filesizelimit.h"
#include "owrtestsupport.h"
#include "zwkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lets expected bytes be written in readable pairs: "00 16" loses its space and becomes the two
// bytes 0x00 and 0x16.
QByteArray fromHex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Guards the literal byte examples. A build with another line key scrambles to other bytes, so
// those checks are skipped instead of failing.
bool shippedKey()
{
    return QByteArray(ZwKeys::lineScramblerKey) == "Wrelb";
}

// Hidden files are listed too, so a temporary or probe file left behind under a dotted name still
// breaks a comparison. Sorting by name keeps the result stable.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened gives the same empty result as an empty file, so callers that care
// about existence must check it separately.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates what was there. The file is closed when the local QFile goes out of scope,
// so the manager can open it right after the call.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOwrLogsManager : public QObject
{
    Q_OBJECT

private slots:
    // The manager outlives a single test, so an open log or a set folder would leak into the next
    // one. Resetting on both sides also covers a test that stopped halfway at a failed check.
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    // The key position goes in and comes out again, modulo the key length of five: starting at 4,
    // the first character uses position 4, the second wraps to 0, and 1 is left for the next call.
    // Empty text must leave the position alone.
    void scramblesAsBytePairs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("positionAfter");
        QTest::newRow("AB from 0") << "AB" << 0 << fromHex("00 16 00 30") << 2;
        QTest::newRow("AB from 4 wraps") << "AB" << 4 << fromHex("00 23 00 15") << 1;
        QTest::newRow("empty") << "" << 3 << QByteArray() << 3;
    }
    void scramblesAsBytePairs()
    {
        if (!shippedKey())
            QSKIP("the byte examples are those of the shipped key");
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QByteArray, expected);
        QFETCH(int, positionAfter);
        // encodeLine advances the position it is handed, so the order matters: the position is
        // compared only after the call.
        QCOMPARE(OWR_LogsManager::instance()->encodeLine(text, position), expected);
        QCOMPARE(position, positionAfter);
    }

    void scramblesAWholeLogLine()
    {
        if (!shippedKey())
            QSKIP("the byte examples are those of the shipped key");
        int position = 0;
        const QByteArray bytes
            = OWR_LogsManager::instance()->encodeLine(QStringLiteral("[2024/01/02 03:04:05.6] [LogStart]\n"), position);
        // The line has 35 characters including the line feed, all of them ASCII, and each one
        // becomes a pair: 35 * 2 = 70 bytes.
        QCOMPARE(bytes.size(), 70);
        QVERIFY(bytes.startsWith(fromHex("00 0C 00 40 00 55 00 5E 00 56 00 78")));
        // 35 is a multiple of the key length, so the position comes back to 0.
        QCOMPARE(position, 35 % 5);
        QCOMPARE(OwrTest::decodeFile(bytes), QByteArray("[2024/01/02 03:04:05.6] [LogStart]\n"));
    }

    void logFileDecodesFromItsFirstByte()
    {
        QTemporaryDir dir;
        // The version has to be set before the log is opened, because opening already writes it as
        // one of the three header lines.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN0042")));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        // Line lengths that are no multiple of five carry the key position across lines.
        QVERIFY(logs->writeLog(QStringLiteral("abc")));
        QVERIFY(logs->writeBool(QStringLiteral("flag"), true));
        QVERIFY(logs->writeInt(QStringLiteral("n"), -12));
        QVERIFY(logs->writeBytes(QStringLiteral("data"), QByteArray("0102")));
        QVERIFY(logs->writeIntList(QStringLiteral("list"), {4, 5}));
        QVERIFY(logs->writeIntVector(QStringLiteral("vector"), {1, 2, 3}));
        QVERIFY(logs->writeIntVector(QStringLiteral("none"), {}));
        QVERIFY(logs->writeString(QStringLiteral("text"), QStringLiteral("Grüße 日本")));

        const QString path = logs->detailLogPath();
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("SN0042_")));
        QVERIFY(QFileInfo(path).fileName().endsWith(QStringLiteral("_detail.log")));
        // The time stamp cannot be predicted, so only the length of the name is compared with its
        // pattern.
        QCOMPARE(QFileInfo(path).fileName().size(), QStringLiteral("SN0042_yyyyMMdd_HHmmss_detail.log").size());
        bool pairs = false;
        const QByteArray plain = OwrTest::readDecoded(path, &pairs);
        QVERIFY(pairs);
        // Counted in UTF-8 bytes, not in characters: the umlaut and the Japanese text take several
        // bytes each, and each byte takes its own pair.
        QCOMPARE(fileBytes(path).size(), 2 * plain.size());
        // The list writers put ", " after each value, the last one included, and an empty vector
        // leaves just its tag. The first three lines come from opening the log.
        QCOMPARE(OwrTest::logMessages(path),
                 (QStringList{"[LogStart]", "[AppVersion]9.8.7", "[SerialNumber]SN0042", "abc", "[flag]true",
                              "[n]-12", "[data]0102", "[list]4, 5, ", "[vector]1, 2, 3, ", "[none]",
                              QStringLiteral("[text]Grüße 日本")}));
        // The class reads its own files back the same way.
        QCOMPARE(logs->decodeData(fileBytes(path)), QString::fromUtf8(plain));
    }

    // Preparing the names is not enough to write: until openLog succeeds the writers refuse and no
    // file appears. After closeLog the manager is back in that state, with paths, serial number
    // and folder emptied, so a new log needs them set again.
    void writersAnswerFalseWhileClosed()
    {
        QTemporaryDir dir;
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        logs->setFolder(dir.path());
        logs->prepareLogFiles(QStringLiteral("SN1"));
        QVERIFY(!logs->writeLog(QStringLiteral("x")));
        QVERIFY(!logs->writeBool(QStringLiteral("x"), true));
        QVERIFY(!logs->writeIntVector(QStringLiteral("x"), {1}));
        QVERIFY(!logs->closeLog());
        QCOMPARE(filesIn(dir.path()), QStringList());

        QVERIFY(logs->openLog());
        const QString path = logs->detailLogPath();
        QVERIFY(logs->recoveryFileSave({7}));
        QVERIFY(logs->closeLog());
        QVERIFY(logs->detailLogPath().isEmpty());
        QVERIFY(logs->recoveryFilePath().isEmpty());
        QVERIFY(logs->serialNumber().isEmpty());
        QVERIFY(logs->folder().isEmpty());
        QVERIFY(!logs->recoveryFileSaved());
        // The content is compared around the refused write, since a false answer alone would not
        // prove that nothing was appended.
        const QByteArray before = fileBytes(path);
        QVERIFY(!logs->writeLog(QStringLiteral("after close")));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!logs->closeLog());
    }

    void unusableSerialNumbersNameNoFile_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("empty") << QString();
        QTest::newRow("slash") << "../x";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots") << "..";
        QTest::newRow("sub folder") << "sub/SN1";
        QTest::newRow("control") << QStringLiteral("SN\n1");
    }
    void unusableSerialNumbersNameNoFile()
    {
        QFETCH(QString, serial);
        QTemporaryDir dir;
        // The log folder sits one level down, so that a serial number such as "../x" would drop
        // its file in the outer temporary folder, where the check below sees it. The sub folder
        // exists for the same reason: "sub/SN1" would otherwise fail merely for want of a folder.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("inner")));
        const QString folder = dir.path() + QStringLiteral("/inner");
        QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
        QVERIFY(!OwrTest::openLogIn(folder, serial));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        QVERIFY(!logs->recoveryFileSave({1, 2}));
        QVERIFY(!logs->recoveryFileExists());
        QCOMPARE(filesIn(dir.path()), QStringList());
        QCOMPARE(filesIn(folder), QStringList());
        QCOMPARE(filesIn(folder + QStringLiteral("/sub")), QStringList());
    }

    void savesAndReadsTheRestorationFile()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN7")));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        QVERIFY(!logs->recoveryFileExists());
        QVERIFY(logs->recoveryFileSave({1, 2, 3}));
        const QString path = dir.path() + QStringLiteral("/SN7.csv");
        QCOMPARE(logs->recoveryFilePath(), path);
        const QByteArray bytes = fileBytes(path);
        // Each value is quoted and followed by a comma, the last one too: three values make 12
        // characters and so 24 bytes. The file starts at key position 0, independent of the log.
        QCOMPARE(bytes, OwrTest::scramble("\"1\",\"2\",\"3\","));
        QCOMPARE(bytes.size(), 24);
        if (shippedKey())
            QVERIFY(bytes.startsWith(fromHex("00 75 00 43")));
        QVERIFY(logs->recoveryFileExists());
        QCOMPARE(logs->getContamiRecoveryTableValue(), (QVector<int>{1, 2, 3}));
        // Saving and reading back both report to the log, and the read's result line must be the
        // last one.
        const QStringList lines = OwrTest::currentLogMessages();
        QVERIFY2(lines.contains(QStringLiteral("[RecoveryContamiTableValue]1, 2, 3, ")), qPrintable(lines.join('|')));
        QVERIFY(lines.contains(QStringLiteral("File Saved / OK")));
        QCOMPARE(lines.last(), QStringLiteral("[result]true"));
    }

    void restorationFileOnAFullDeviceIsNotSaved()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN6")));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        const QString logName = QFileInfo(logs->detailLogPath()).fileName();
        bool limited = false;
        bool saved = true;
        {
            FileSizeLimit full;
            // Records whether the limit really took hold. Without that check a platform that
            // ignores it would make the failed save meaningless.
            limited = full.isActive();
            saved = logs->recoveryFileSave({1, 2, 3});
        }
        QVERIFY(limited);
        QVERIFY(!saved);
        QVERIFY(!logs->recoveryFileSaved());
        // No table under the name, and no piece of one: the file is written once only, so the
        // next save must still find the name free.
        QCOMPARE(filesIn(dir.path()), QStringList{logName});
        QVERIFY(logs->recoveryFileSave({1, 2, 3}));
        QCOMPARE(logs->getContamiRecoveryTableValue(), (QVector<int>{1, 2, 3}));
    }

    // An empty table is refused, so no file appears that would later read as a restoration table
    // without values.
    void emptyTableWritesNoFile()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN8")));
        QVERIFY(!OWR_LogsManager::instance()->recoveryFileSave({}));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/SN8.csv")));
    }

    void existingRestorationFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/SN9.csv");
        // The old table is shorter than the new one and has other values, so neither a kept file
        // nor an appended one could pass the byte comparison.
        const QByteArray old = OwrTest::scramble("\"5\",\"6\",");
        QVERIFY(writeFile(path, old));
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN9")));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        QVERIFY(logs->recoveryFileSave({1, 2, 3}));
        QCOMPARE(fileBytes(path), OwrTest::scramble("\"1\",\"2\",\"3\","));
        QVERIFY(logs->recoveryFileSaved());
        QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("[fi.exists()]true")));
        QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("File Saved / OK")));
        QCOMPARE(logs->getContamiRecoveryTableValue(), (QVector<int>{1, 2, 3}));
        const QString logName = QFileInfo(logs->detailLogPath()).fileName();
        QCOMPARE(logs->createdFilesMessage(), QStringLiteral("Created files\n - SN9.csv\n - ") + logName);
    }

    void damagedRestorationFileReadsEmpty_data()
    {
        QTest::addColumn<QByteArray>("scrambled");
        QTest::addColumn<QVector<int>>("expected");
        // One bad part voids the whole table: the result is empty, not 1 and 3. A partly read
        // table must not pass for a complete one.
        QTest::newRow("letter") << OwrTest::scramble("\"1\",\"x2\",\"3\",") << QVector<int>();
        QTest::newRow("hex") << OwrTest::scramble("\"0x10\",") << QVector<int>();
        // Quotes and the closing comma are optional when reading, and empty parts, quoted or not,
        // are passed over.
        QTest::newRow("empty parts skipped") << OwrTest::scramble(",,\"4\",\"\",5") << QVector<int>{4, 5};
        // A lone byte at the end forms no pair and is ignored, while the values before it still
        // count.
        QTest::newRow("odd last byte") << OwrTest::scramble("\"1\",").append('\x01') << QVector<int>{1};
        QTest::newRow("empty file") << QByteArray() << QVector<int>();
        QTest::newRow("plain text") << QByteArray("\"1\",\"2\",") << QVector<int>();
    }
    void damagedRestorationFileReadsEmpty()
    {
        QFETCH(QByteArray, scrambled);
        QFETCH(QVector<int>, expected);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path() + QStringLiteral("/SN5.csv"), scrambled));
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN5")));
        QCOMPARE(OWR_LogsManager::instance()->getContamiRecoveryTableValue(), expected);
    }

    void createdFilesMessage()
    {
        QTemporaryDir dir;
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        logs->setFolder(dir.path());
        logs->prepareLogFiles(QStringLiteral("SN3"));
        // Before the log is opened there is nothing to report, so the message is empty and has no
        // heading either.
        QCOMPARE(logs->createdFilesMessage(), QString());
        QVERIFY(logs->openLog());
        QVERIFY(logs->recoveryFileSave({9, 8}));
        const QString logName = QFileInfo(logs->detailLogPath()).fileName();
        QCOMPARE(logs->createdFilesMessage(), QStringLiteral("Created files\n - SN3.csv\n - ") + logName);
    }

    // The writability probe must neither overwrite a user's file nor leave one of its own. An
    // existing Test.txt keeps its content, and an empty folder stays empty.
    void probeLeavesTheFolderAsItWas()
    {
        QTemporaryDir dir;
        const QString userFile = dir.path() + QStringLiteral("/Test.txt");
        QVERIFY(writeFile(userFile, "user data"));
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        QVERIFY(logs->isWritableFolder(dir.path()));
        QCOMPARE(fileBytes(userFile), QByteArray("user data"));
        QCOMPARE(filesIn(dir.path()), QStringList{"Test.txt"});

        QTemporaryDir empty;
        QVERIFY(logs->isWritableFolder(empty.path()));
        QCOMPARE(filesIn(empty.path()), QStringList());

        // A missing folder must not be created by the probe, and a path that names a file is no
        // folder even if the file can be written.
        QVERIFY(!logs->isWritableFolder(dir.path() + QStringLiteral("/missing")));
        QVERIFY(!logs->isWritableFolder(userFile));
        QVERIFY(!logs->isWritableFolder(QString()));
        QCOMPARE(filesIn(dir.path()), QStringList{"Test.txt"});
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc source has to be
// included after it.
QTEST_MAIN(TestOwrLogsManager)
#include "tst_owrlogsmanager.moc"
