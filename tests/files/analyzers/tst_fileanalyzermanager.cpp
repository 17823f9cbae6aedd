/*
 * Checks which model, version, format and file type the analyzer manager reports for a path, and
 * when it refuses one. The tests write small scrambled files into a temporary folder through
 * writeFile, pass the path to analyze and then read the four answers. The expected rows show the
 * order of decisions: the suffix comes first, then the keys of the general section, then fallback
 * answers when no key was found. Several tests reuse one manager for two files, because its
 * answers must be reset by each analysis.
 */
#include "files/analyzers/fileanalyzermanager.h"
#include "files/common/linescrambler.h"

#include <QTemporaryDir>
#include <QtTest>

// Files are written as the project managers write them: every non-empty line scrambled with
// the build's key, empty lines left empty.
class TestFileAnalyzerManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Returns the full path, or an empty string if the file can't be opened. Truncating lets many
    // rows reuse a name such as a.rwm without leftovers from the row before.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = m_folder.filePath(name);
        // The file is closed when it leaves scope, so its content is written out before the caller
        // analyzes the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        for (const QString &line : lines) {
            if (!line.isEmpty())
                file.write(scrambleLine(lineScramblerKeyBytes(), line.toLatin1()));
            // The line break stays unscrambled, which keeps the lines separable.
            file.write("\n");
        }
        return path;
    }

private slots:
    void analyzesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("fileType");

        // These lines follow another section header, so the model key in them must not be picked
        // up.
        const QStringList tail = {"[Area]", "Sensor Model=1"};
        // Format 4 is expected as soon as one of the two keys gives a number. The section before
        // the general one is passed over.
        QTest::newRow("both keys") << "a.rwm"
                                   << QStringList{"[CRC]", "[General]", "Name=x", "Sensor Model=2", "Sensor Version=3"}
                                   << 2 << 3 << 4 << 1;
        // A key that is absent leaves its answer at -1 and doesn't trigger the fallback.
        QTest::newRow("version key only") << "a.rwm" << QStringList{"[General]", "Sensor Version=5"} << -1 << 5 << 4
                                          << 1;
        // The blank line ends the search for keys, so the fallback decides: a UDP section gives
        // model 1, version 1 and format 2. The model key with value 2 is not used.
        QTest::newRow("blank line hides keys, udp section") << "a.rwm"
                                                            << QStringList{"[General]", "", "Sensor Model=2",
                                                                           "[UdpCommunication]", "Port=1"}
                                                            << 1 << 1 << 2 << 1;
        // Without a UDP section the fallback is model 2, version 1 and format 3, although the
        // hidden keys say 0 and 3.
        QTest::newRow("blank line hides keys, no udp section") << "a.rwm"
                                                               << QStringList{"[General]", "", "Sensor Model=0",
                                                                              "Sensor Version=3"}
                                                               << 2 << 1 << 3 << 1;
        QTest::newRow("keys end at the next section") << "a.rwm"
                                                      << (QStringList{"[General]", "Name=x"} + tail) << 2 << 1 << 3
                                                      << 1;
        // Model 2 is also the fallback answer here, so it is format 3 that proves the key went
        // unread.
        QTest::newRow("lower-case key ignored") << "a.rwm" << QStringList{"[General]", "sensor model=2"} << 2 << 1 << 3
                                                << 1;
        QTest::newRow("value not a number") << "a.rwm" << QStringList{"[General]", "Sensor Model=RVA", "Sensor Version=4"}
                                            << -1 << 4 << 4 << 1;
        // An empty value doesn't use up the key: the next line with the same key still supplies
        // model 1.
        QTest::newRow("lines without a value skipped")
            << "a.rwm" << QStringList{"[General]", "Comment", "Sensor Model=", "Sensor Model=1", "Sensor Version=4"} << 1
            << 4 << 4 << 1;
        QTest::newRow("two-digit decimal values") << "a.rwm" << QStringList{"[General]", "Sensor Model=02", "Sensor Version=12"}
                                                  << 2 << 12 << 4 << 1;
        QTest::newRow("spaced key ignored") << "a.rwm" << QStringList{"[General]", "Sensor Model =2"} << 2 << 1 << 3
                                            << 1;
        // Section headers are matched without regard to case or surrounding blanks, unlike the
        // keys.
        QTest::newRow("lower-case header with blanks") << "a.rwm"
                                                       << QStringList{"  [general] ", "Sensor Model=0", "Sensor Version=7"}
                                                       << 0 << 7 << 4 << 1;
        QTest::newRow("upper-case suffix") << "B.RWM" << QStringList{"[General]", "Sensor Model=2", "Sensor Version=1"}
                                           << 2 << 1 << 4 << 1;
        QTest::newRow("measurement file") << "m.nvb" << QStringList{"[General]", "Sensor Model=0", "Sensor Version=8"}
                                          << 0 << 8 << 4 << 2;
        QTest::newRow("empty file") << "e.rwm" << QStringList{} << 2 << 1 << 3 << 1;
        // For this suffix the answers are fixed at model 0, version 7 and format 1, so the key
        // with value 2 has no effect.
        QTest::newRow("previous layout, content ignored") << "p.rwmk" << QStringList{"[General]", "Sensor Model=2"}
                                                          << 0 << 7 << 1 << 1;
        QTest::newRow("previous measurement layout") << "p.nvbj" << QStringList{"anything"} << 0 << 7 << 1 << 2;
    }

    void analyzesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        const QString path = writeFile(name, lines);
        QVERIFY(!path.isEmpty());

        FileAnalyzerManager manager;
        QVERIFY(manager.analyze(path));
        // QTEST compares with the column of the given name in the current row, so the names must
        // match those added in the data function.
        QTEST(manager.model(), "model");
        QTEST(manager.version(), "version");
        QTEST(manager.fileFormat(), "format");
        QTEST(manager.fileType(), "fileType");
    }

    void refusesWhatItCannotAnalyse_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing rwm") << m_folder.filePath("missing.rwm");
        QTest::newRow("missing nvb") << m_folder.filePath("missing.nvb");
        // Readable content doesn't help when the suffix is unknown. The next row has no dot in its
        // name, so rwm there isn't a suffix.
        QTest::newRow("unknown suffix") << writeFile("notes.txt", {"[General]", "Sensor Model=2"});
        QTest::newRow("no suffix") << writeFile("rwm", {"[General]", "Sensor Model=2"});
    }

    // A failed analysis also forgets the previous file's answers.
    void refusesWhatItCannotAnalyse()
    {
        QFETCH(QString, path);
        FileAnalyzerManager manager;
        // A successful analysis comes first, so that the reset values below can't be mistaken for
        // those of a new manager.
        QVERIFY(manager.analyze(writeFile("ok.rwm", {"[General]", "Sensor Model=2", "Sensor Version=3"})));
        QCOMPARE(manager.model(), 2);
        QVERIFY(!manager.analyze(path));
        QCOMPARE(manager.model(), -1);
        QCOMPARE(manager.version(), -1);
        QCOMPARE(manager.fileType(), 0);
        QCOMPARE(manager.fileFormat(), 0);
    }

    void missingPreviousLayoutFileIsAnswered()
    {
        FileAnalyzerManager manager;
        // The file is never created. Its suffix alone settles the answers, whereas a missing rwm
        // or nvb file is refused.
        QVERIFY(manager.analyze(m_folder.filePath("gone.rwmk")));
        QCOMPARE(manager.model(), 0);
        QCOMPARE(manager.version(), 7);
        QCOMPARE(manager.fileFormat(), 1);
    }

    // A second file starts from a clean result: a key of the first must not leak into it.
    void eachAnalysisStartsClean()
    {
        FileAnalyzerManager manager;
        QVERIFY(manager.analyze(writeFile("one.rwm", {"[General]", "Sensor Model=0", "Sensor Version=3"})));
        QVERIFY(manager.analyze(writeFile("two.rwm", {"[General]", "Sensor Version=5"})));
        // The second file has no model key, so a 0 here would be the first file's model carried
        // over.
        QCOMPARE(manager.model(), -1);
        QCOMPARE(manager.version(), 5);
        QCOMPARE(manager.fileFormat(), 4);
    }

    // A project file as the project file class writes it (no model keys, no UDP section).
    void readsAWrittenProjectFile()
    {
        FileAnalyzerManager manager;
        // The macro has to expand to a string literal, because the compiler joins it to the rest
        // of the path.
        QVERIFY(manager.analyze(QStringLiteral(ZW_TEST_DATA_DIR "/files/alice-scrambled.rwm")));
        QCOMPARE(manager.fileType(), 1);
        QCOMPARE(manager.fileFormat(), 3);
        QCOMPARE(manager.model(), 2);
        QCOMPARE(manager.version(), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFileAnalyzerManager)
#include "tst_fileanalyzermanager.moc"
