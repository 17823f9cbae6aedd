/*
 * Exercises a two-file replacement against real files in a fresh temporary folder for each run.
 * The tests follow one path: build the object from two target paths, prepare it, write the new
 * contents to the temporary paths it hands out, then commit. Afterwards they check both the bytes
 * of the targets and the complete folder listing, so a leftover file fails a test just as wrong
 * contents do. Test functions share no state.
 */
#include "workflow/transmit/filepairreplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file. The comparisons
// here all expect non-empty text, so a missing target still fails them.
QByteArray pairFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly creates the file or truncates an existing one. The local QFile closes on return, so
// the bytes are out of its buffer before the next step.
bool writePairFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of the folder, hidden ones included.
QStringList pairFolderEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The expected lists rely on this plain code-point order: "sd-conf.qvr" comes before
    // "sd_conf.rwmkt" because '-' (0x2D) sorts below '_' (0x5F).
    names.sort();
    return names;
}

} // namespace

// Two files of one folder replaced together on a real temporary folder: a placement that fails
// half-way puts the old pair back and leaves nothing else behind.
class TestFilePairReplacement : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with replacesBoth() by the _data suffix and runs that test once per
    // row.
    void replacesBoth_data()
    {
        QTest::addColumn<bool>("oldPair");
        QTest::newRow("new pair") << false;
        QTest::newRow("over an old pair") << true;
    }

    void replacesBoth()
    {
        QFETCH(bool, oldPair);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("sd-conf.qvr"));
        const QString second = dir.filePath(QStringLiteral("sd_conf.rwmkt"));
        if (oldPair) {
            QVERIFY(writePairFileBytes(first, "old scanner file"));
            QVERIFY(writePairFileBytes(second, "old project file"));
        }
        FilePairReplacement pair(first, second);
        QVERIFY(pair.prepare());
        // Index 0 belongs to the first constructor path and 1 to the second; each temporary name
        // must keep the extension of its target.
        QVERIFY(pair.temporaryPath(0).endsWith(QLatin1String(".qvr")));
        QVERIFY(pair.temporaryPath(1).endsWith(QLatin1String(".rwmkt")));
        QVERIFY(writePairFileBytes(pair.temporaryPath(0), "new scanner file"));
        QVERIFY(writePairFileBytes(pair.temporaryPath(1), "new project file"));
        QVERIFY(pair.commit());
        QCOMPARE(pairFolderEntries(dir.path()), QStringList({"sd-conf.qvr", "sd_conf.rwmkt"}));
        QCOMPARE(pairFileBytes(first), QByteArray("new scanner file"));
        QCOMPARE(pairFileBytes(second), QByteArray("new project file"));
    }

    // A folder that does not exist takes no temporary file: nothing is prepared or committed.
    void missingFolderPreparesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FilePairReplacement pair(dir.filePath(QStringLiteral("gone/sd-conf.qvr")),
                                 dir.filePath(QStringLiteral("gone/sd_conf.rwmkt")));
        QVERIFY(!pair.prepare());
        QVERIFY(pair.temporaryPath(0).isEmpty());
        QVERIFY(pair.temporaryPath(1).isEmpty());
        QVERIFY(!pair.commit());
        // An empty listing also shows that the failed calls did not create the "gone" folder.
        QCOMPARE(pairFolderEntries(dir.path()), QStringList());
    }

    void failedPlacementKeepsTheOldPair_data()
    {
        QTest::addColumn<bool>("oldPair");
        QTest::addColumn<int>("lost");
        QTest::newRow("first lost, old pair") << true << 0;
        QTest::newRow("second lost, old pair") << true << 1;
        QTest::newRow("first lost, no old pair") << false << 0;
        QTest::newRow("second lost, no old pair") << false << 1;
    }

    // One written file is gone before the commit: its placement fails after the old files have
    // stepped aside (and, for the second, after the first new file took its place).
    void failedPlacementKeepsTheOldPair()
    {
        QFETCH(bool, oldPair);
        QFETCH(int, lost);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("foe_config.foe"));
        const QString second = dir.filePath(QStringLiteral("foe_config.rwt"));
        if (oldPair) {
            QVERIFY(writePairFileBytes(first, "old scanner file"));
            QVERIFY(writePairFileBytes(second, "old project file"));
        }
        FilePairReplacement pair(first, second);
        QVERIFY(pair.prepare());
        QVERIFY(writePairFileBytes(pair.temporaryPath(0), "new scanner file"));
        QVERIFY(writePairFileBytes(pair.temporaryPath(1), "new project file"));
        // The row picks the file to lose: with lost = 1 the first new file is still there, so the
        // commit must also undo a placement that could succeed.
        QVERIFY(QFile::remove(pair.temporaryPath(lost)));
        QVERIFY(!pair.commit());
        if (oldPair) {
            QCOMPARE(pairFolderEntries(dir.path()), QStringList({"foe_config.foe", "foe_config.rwt"}));
            QCOMPARE(pairFileBytes(first), QByteArray("old scanner file"));
            QCOMPARE(pairFileBytes(second), QByteArray("old project file"));
        } else {
            // With no old pair, going back means an empty folder: the surviving new file must not
            // stay under its target or temporary name.
            QCOMPARE(pairFolderEntries(dir.path()), QStringList());
        }
    }
};

QTEST_MAIN(TestFilePairReplacement)
#include "tst_filepairreplacement.moc"
