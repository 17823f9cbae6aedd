/*
 * Tests how FileAreaManager picks a project kind by file suffix and hands it the work of opening,
 * saving, importing or exporting. Most cases prepare a manager with the shared settings and table,
 * act on a file in a temporary folder, then check the result, the signals and the bytes left on
 * disk. Reading is checked through the signals, settings first and areas after them. Refused or
 * failed operations must announce nothing and leave existing files as they were. The last cases
 * check that values set on the manager reach its child managers and are kept.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "filesizelimit.h"
#include "files/common/linescrambler.h"
#include "files/managers/fileareamanager.h"
#include "files/managers/projectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "projectfilefixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

// The flags travel through the test tables as a QVariant, so addColumn and QFETCH need the type
// known to the meta-type system.
Q_DECLARE_METATYPE(FileAreaManager::OperationTypes)

namespace {

// Stands in for the report kind registered by the application: notes what it was asked.
class ReportKind : public ProjectManager
{
public:
    using ProjectManager::ProjectManager;
    QString suffix() const override { return QStringLiteral("pdf"); }
    OperationError save(const QString &fileName, bool) override
    {
        // Only the name is noted and no file is touched, which is why a save into a folder that
        // does not exist can succeed in reportKindIsRegistered.
        saved << fileName;
        return NoError;
    }
    OperationError load(const QString &, quint64 *) override
    {
        // Counted so that a test can prove the manager refuses to open this kind before reaching
        // it.
        ++loads;
        return NoError;
    }
    QStringList saved;
    int loads = 0;
};

} // namespace

// Opening and saving project files by suffix, in the calling order of the project kinds.
class TestFileAreaManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by the tests as the reference for comparisons; a test that needs other content uses a
    // table or settings of its own, so the order of the tests does not matter.
    AreaTableModel m_table;
    SafetySensorSettings m_settings;

    // A manager ready to save m_settings and m_table.
    void prepare(FileAreaManager &manager)
    {
        // The manager is given addresses of members, which outlive the managers local to each
        // test.
        manager.setSensorSettings(&m_settings);
        manager.setAreaModel(&m_table);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Two rows, the reference area and one more; row 1 is the one whose content is compared
        // after reopening.
        AreaTableFixture::setUp(m_table, 2);
        // The name serves twice: it must come back from a reopened file, and it must not be
        // readable in the stored bytes.
        m_settings.generalSetting()->setUserName(QStringLiteral("Grace"));
    }

    void cleanupTestCase()
    {
        // Runs after the last test, while the application object made by QTEST_MAIN still exists.
        PluginsManager::destroyInstance();
    }

    void operationsBySuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<FileAreaManager::OperationTypes>("operations");
        const FileAreaManager::OperationTypes both = FileAreaManager::OpenOperation | FileAreaManager::SaveOperation;
        QTest::newRow("rwm") << "rwm" << both;
        // Case does not matter in a suffix, as the rows RWM, Tpl and XML show.
        QTest::newRow("RWM") << "RWM" << both;
        QTest::newRow("rwt") << "rwt" << both;
        QTest::newRow("rwmkt") << "rwmkt" << both;
        QTest::newRow("tpl") << "Tpl" << both;
        // The explicit conversion is needed because a single enumerator has the enum's type, while
        // the column holds the flags type, and a row's values must match its columns exactly.
        QTest::newRow("rwmk opens only") << "rwmk" << FileAreaManager::OperationTypes(FileAreaManager::OpenOperation);
        QTest::newRow("nvb") << "nvb" << FileAreaManager::OperationTypes();
        QTest::newRow("pdf") << "pdf" << FileAreaManager::OperationTypes();
        // Area XML has its own pair of operations: it can be imported and exported, but neither
        // opened nor saved, so open() refuses it in refusedOperations.
        QTest::newRow("XML") << "XML" << (FileAreaManager::ImportOperation | FileAreaManager::ExportOperation);
        QTest::newRow("none") << "" << FileAreaManager::OperationTypes();
    }

    void operationsBySuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(FileAreaManager::OperationTypes, operations);
        QCOMPARE(FileAreaManager::operationsFor(suffix), operations);
    }

    void savedFileReopensEqual_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rwm") << "equal.rwm";
        QTest::newRow("upper-case RWM") << "EQUAL.RWM";
        QTest::newRow("rwt") << "equal.rwt";
        QTest::newRow("rwmkt") << "equal.rwmkt";
        QTest::newRow("tpl") << "equal.tpl";
    }

    void savedFileReopensEqual()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        FileAreaManager writer;
        prepare(writer);
        QVERIFY2(writer.save(path, false), qPrintable(writer.lastError()));

        AreaTableModel table;
        // One row only, fewer than the two saved, so equal row counts at the end prove that the
        // rows came from the file.
        AreaTableFixture::setUp(table, 1);
        FileAreaManager reader;
        reader.setAreaModel(&table);
        // Both handlers append to one list, which records the order across the two signals; two
        // separate spies would not show it.
        QStringList order;
        QString userName;
        int areaCount = -1;
        connect(&reader, &FileAreaManager::sensorSettingsChanged, this, [&](SafetySensorSettings *settings) {
            order << QStringLiteral("settings");
            // The name is copied while the signal is delivered, so the test does not depend on how
            // long the settings object lives afterwards.
            userName = settings->generalSetting()->userName();
        });
        connect(&reader, &FileAreaManager::allAreasChanged, this,
                [&](const QVector<QSharedPointer<AreaObject>> &areas) {
                    order << QStringLiteral("areas");
                    areaCount = areas.size();
                });
        // A value other than zero shows that open() itself writes the result: 77 must have become
        // 0.
        quint64 unsupported = 77;
        QVERIFY2(reader.open(path, unsupported), qPrintable(reader.lastError()));
        QCOMPARE(order, QStringList({ "settings", "areas" }));
        QCOMPARE(userName, QStringLiteral("Grace"));
        QCOMPARE(areaCount, m_table.rowCount());
        QCOMPARE(table.rowCount(), m_table.rowCount());
        QCOMPARE(table.localAreaContent(1), m_table.localAreaContent(1));
        QCOMPARE(unsupported, 0);

        // The project opened, changed and saved again under its name by the same manager.
        SafetySensorSettings changed;
        // Only the settings are replaced. The manager still has the area table it filled when
        // opening, so the second save must write those same areas under the new name.
        changed.generalSetting()->setUserName(QStringLiteral("Ada"));
        reader.setSensorSettings(&changed);
        QVERIFY2(reader.save(path, false), qPrintable(reader.lastError()));
        AreaTableModel again;
        AreaTableFixture::setUp(again, 1);
        // A third manager reads the file back, so nothing remembered by the one that saved can
        // hide a faulty write. The user name still holds "Grace" until the new signal replaces it
        // with "Ada".
        FileAreaManager next;
        next.setAreaModel(&again);
        connect(&next, &FileAreaManager::sensorSettingsChanged, this,
                [&](SafetySensorSettings *settings) { userName = settings->generalSetting()->userName(); });
        QVERIFY2(next.open(path, unsupported), qPrintable(next.lastError()));
        QCOMPARE(userName, QStringLiteral("Ada"));
        QCOMPARE(again.rowCount(), m_table.rowCount());
        QCOMPARE(again.localAreaContent(1), m_table.localAreaContent(1));
    }

    // Every line is scrambled; rwmkt files open with the marker, and only rwmk goes without trailer.
    void writtenLayout()
    {
        FileAreaManager manager;
        prepare(manager);
        const QString path = m_dir.filePath(QStringLiteral("marker.rwmkt"));
        QVERIFY(manager.save(path, false));
        // fileLines gives the lines in plain text here, while readBytes below gives them as
        // stored; the same headings must be found in one and be absent from the other.
        const QStringList lines = fileLines(path, true);
        QCOMPARE(lines.first(), QStringLiteral("[MadeByNewApp]"));
        QVERIFY(lines.contains(QStringLiteral("[CRC]")));
        const QByteArray bytes = readBytes(path);
        QVERIFY(!bytes.contains("[General]"));
        QVERIFY(!bytes.contains("Grace"));

        // Saved by the same manager right after the rwmkt file, which also shows that the marker
        // does not carry over to another kind.
        const QString plainKind = m_dir.filePath(QStringLiteral("nomarker.rwm"));
        QVERIFY(manager.save(plainKind, false));
        QVERIFY(!fileLines(plainKind, true).contains(QStringLiteral("[MadeByNewApp]")));
    }

    void refusedOperations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saving");
        // The second column chooses the direction: true calls save(), false calls open() on a file
        // placed there first, except for the missing one.
        QTest::newRow("saving rwmk") << "old.rwmk" << true;
        QTest::newRow("saving pdf") << "report.pdf" << true;
        QTest::newRow("saving without suffix") << "plain" << true;
        QTest::newRow("opening nvb") << "log.nvb" << false;
        QTest::newRow("opening xml") << "areas.xml" << false;
        QTest::newRow("opening pdf") << "report.pdf" << false;
        QTest::newRow("opening a missing rwm") << "missing.rwm" << false;
    }

    void refusedOperations()
    {
        QFETCH(QString, name);
        QFETCH(bool, saving);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        FileAreaManager manager;
        prepare(manager);
        QSignalSpy settings(&manager, &FileAreaManager::sensorSettingsChanged);
        QSignalSpy areas(&manager, &FileAreaManager::allAreasChanged);
        if (saving) {
            QVERIFY(!manager.save(path, false));
            // A refused save must not even leave an empty file behind.
            QVERIFY(!QFile::exists(path));
        } else {
            // Whatever the suffix, the content is that of a project file, so the refusal has to
            // come from the name and not from what is inside.
            if (!name.startsWith(QLatin1String("missing")))
                writeBytes(path, readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm"))));
            quint64 unsupported = 5;
            QVERIFY(!manager.open(path, unsupported));
            // A suffix that cannot be opened is turned away before the result is touched, so 5
            // stays. For the missing rwm the suffix is accepted and the result is cleared to 0
            // although opening then fails.
            QCOMPARE(unsupported, name.startsWith(QLatin1String("missing")) ? 0 : 5);
        }
        QCOMPARE(settings.count(), 0);
        QCOMPARE(areas.count(), 0);
    }

    // Older files carry no trailer; a version before 1.3 still opens.
    void olderFileWithoutTrailerOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("older.rwmk"));
        QByteArray bytes;
        // The lines are scrambled one at a time, so the key starts over on each, and the line feed
        // is added unscrambled. Hexadecimal digits contain no line feed, so it remains a clear
        // separator.
        for (const char *line : { "[General]", "User Name=Bob", "Application Version=App:Ver_1.2", "[Sensing]" })
            bytes += scrambleLine(lineScramblerKeyBytes(), line) + "\n";
        writeBytes(path, bytes);
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        FileAreaManager manager;
        manager.setAreaModel(&table);
        QString userName;
        connect(&manager, &FileAreaManager::sensorSettingsChanged, this,
                [&](SafetySensorSettings *settings) { userName = settings->generalSetting()->userName(); });
        quint64 unsupported = -1;
        QVERIFY2(manager.open(path, unsupported), qPrintable(manager.lastError()));
        QCOMPARE(userName, QStringLiteral("Bob"));
    }

    // A cut or changed file announces nothing: the window keeps the project it reset before.
    void damagedFileAnnouncesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.rwm"));
        QByteArray bytes = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        // Writes an 'a', or a 'b' where an 'a' already stands, so the byte is certain to change
        // and is still a hexadecimal digit. The damage is therefore in the content and not in the
        // form of the line.
        bytes[10] = bytes.at(10) == 'a' ? 'b' : 'a';
        writeBytes(path, bytes);
        FileAreaManager manager;
        QSignalSpy settings(&manager, &FileAreaManager::sensorSettingsChanged);
        quint64 unsupported = 0;
        QVERIFY(!manager.open(path, unsupported));
        QCOMPARE(settings.count(), 0);
    }

    // A configuration the format cannot hold is refused whole; the previous file stays byte for byte.
    void failedSaveKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.rwm"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        writeBytes(path, previous);
        SafetySensorSettings settings;
        // A setting takes one line in the file, as in "User Name=Bob", so a value with a line feed
        // in it cannot be stored.
        settings.generalSetting()->setUserName(QStringLiteral("two\nlines"));
        FileAreaManager manager;
        manager.setSensorSettings(&settings);
        manager.setAreaModel(&m_table);
        QVERIFY(!manager.save(path, false));
        QVERIFY(!manager.lastError().isEmpty());
        QCOMPARE(readBytes(path), previous);
        // The folder may hold the old file only; a leftover temporary file from the failed save
        // would show up here.
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.rwm") }));
    }

    // A device that fills up while the project is written: the save fails and the previous
    // file stays byte for byte, also when only the last bytes no longer fit.
    void saveOnAFullDeviceKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("missing");
        for (const QString &suffix : { QStringLiteral("rwm"), QStringLiteral("rwmkt") }) {
            // A negative number means that not a single byte may be written; a positive one is how
            // many bytes short of the complete file the limit falls.
            QTest::addRow("%s, nothing fits", qPrintable(suffix)) << suffix << -1;
            QTest::addRow("%s, the last byte does not fit", qPrintable(suffix)) << suffix << 1;
        }
    }

    void saveOnAFullDeviceKeepsThePreviousFile()
    {
        QFETCH(QString, suffix);
        QFETCH(int, missing);
        QTemporaryDir dir;
        FileAreaManager manager;
        prepare(manager);
        const QString complete = dir.filePath(QStringLiteral("complete.") + suffix);
        // The complete file is saved first to learn its size. The limit below is derived from it,
        // so the later save has to produce the same number of bytes: same data, same suffix.
        QVERIFY(manager.save(complete, false));
        const qint64 size = QFileInfo(complete).size();
        QVERIFY(size > 0);
        const QString path = dir.filePath(QStringLiteral("kept.") + suffix);
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        writeBytes(path, previous);

        // Both start at the value that fails the checks, so neither can pass unless the block
        // below has set it.
        bool limited = false;
        bool saved = true;
        {
            // With a complete size of 5000, missing = 1 allows 4999 bytes and missing = -1 allows
            // none. The limit ends with this block, and the results are checked only after it.
            FileSizeLimit full(missing < 0 ? 0 : rlim_t(size - missing));
            limited = full.isActive();
            saved = manager.save(path, false);
        }
        QVERIFY(limited);
        QVERIFY(!saved);
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(folderEntries(dir.path()),
                 QStringList({ QStringLiteral("complete.") + suffix, QStringLiteral("kept.") + suffix }));
    }

    void reportKindIsRegistered()
    {
        ProjectManager *made = nullptr;
        // The factory runs while a FileAreaManager is being constructed, so it has to be set
        // before the manager below is created; the lambda keeps the object made for inspection.
        FileAreaManager::setReportManagerFactory([&made](QObject *parent) {
            made = new ReportKind(parent);
            return made;
        });
        FileAreaManager manager;
        // Reset at once, because the factory is shared by all managers and refers to a local
        // variable of this test. Left in place, it would also add a seventh kind to the six
        // counted in broadcastReachesEveryManager.
        FileAreaManager::setReportManagerFactory(nullptr);
        // ReportKind has no Q_OBJECT macro, so qobject_cast cannot be used; the cast is right
        // because the factory above creates nothing else.
        auto *report = static_cast<ReportKind *>(made);
        QVERIFY(report);
        manager.setProductName(QStringLiteral("RV-T"));
        QCOMPARE(report->productName(), QStringLiteral("RV-T"));
        // The upper-case suffix still finds the kind, and the path must arrive exactly as given.
        QVERIFY(manager.save(QStringLiteral("/no/such/folder/Report.PDF"), false));
        QCOMPARE(report->saved, QStringList({ "/no/such/folder/Report.PDF" }));
        // Saved only: a report is never opened.
        quint64 unsupported = 0;
        QVERIFY(!manager.open(QStringLiteral("/no/such/folder/Report.pdf"), unsupported));
        QCOMPARE(report->loads, 0);
    }

    // Import and export only for area XML files: every other name is refused without a signal.
    void refusedImportsAndExports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rwm") << "p.rwm";
        QTest::newRow("pdf") << "p.pdf";
        // The whole name is "xml", but without a dot it is no suffix.
        QTest::newRow("no dot") << "xml";
        // Only the part after the last dot decides, here rwm.
        QTest::newRow("xml in the middle") << "p.xml.rwm";
    }

    void refusedImportsAndExports()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The content is area XML under each of the names, so again the name alone is the reason
        // for refusing it.
        writeBytes(path, "<?xml version=\"1.0\"?><QVRZonewright><Areas/></QVRZonewright>");
        FileAreaManager manager;
        prepare(manager);
        // Called on the spot to take a copy of the table's texts before the import; the same texts
        // are collected again at the end, so a partial import would be noticed.
        const QStringList before = [this] {
            QStringList texts;
            for (int row = 0; row < m_table.rowCount(); ++row)
                texts << m_table.localAreaContent(row);
            return texts;
        }();
        int emitted = 0;
        // The five signals can share one list because their member pointers have the same type.
        // One counter is enough, as none of them may be sent.
        for (const auto &signal : {&FileAreaManager::xmlFileImported, &FileAreaManager::xmlFileNotFound,
                                   &FileAreaManager::xmlFileImportFailed, &FileAreaManager::xmlFileExported,
                                   &FileAreaManager::xmlFileExportFailed})
            connect(&manager, signal, this, [&emitted] { ++emitted; });
        QSignalSpy areas(&manager, &FileAreaManager::allAreasChanged);
        quint64 unsupported = 3;
        QVERIFY(!manager.importFile(path, &unsupported));
        // The suffix is refused before the result is written, so the 3 put in above is still
        // there.
        QCOMPARE(unsupported, 3);
        const QByteArray bytes = readBytes(path);
        QVERIFY(!manager.exportFile(path, false));
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(emitted, 0);
        QCOMPARE(areas.count(), 0);
        QStringList after;
        for (int row = 0; row < m_table.rowCount(); ++row)
            after << m_table.localAreaContent(row);
        QCOMPARE(after, before);
    }

    void filename()
    {
        FileAreaManager manager;
        QCOMPARE(manager.filename(), QStringLiteral("*"));
        QSignalSpy changed(&manager, &FileAreaManager::filenameChanged);
        // Setting the name it already has sends no signal. Of the three calls in this test only
        // the first with "a.rwm" changes anything, hence a count of 1.
        manager.setFilename(QStringLiteral("*"));
        QCOMPARE(changed.count(), 0);
        manager.setFilename(QStringLiteral("a.rwm"));
        manager.setFilename(QStringLiteral("a.rwm"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("a.rwm"));
        QCOMPARE(manager.property("filename").toString(), QStringLiteral("a.rwm"));
    }

    // Every broadcast reaches every manager of the table.
    void broadcastReachesEveryManager()
    {
        FileAreaManager manager;
        // The kinds are direct children of the manager, so the test reaches them without an
        // accessor; deeper objects are left out.
        const QList<ProjectManager *> managers = manager.findChildren<ProjectManager *>(QString(), Qt::FindDirectChildrenOnly);
        QStringList suffixes;
        for (const ProjectManager *kind : managers)
            suffixes << kind->suffix();
        QVERIFY(suffixes.contains(QStringLiteral("xml")));
        // These are the kinds that operationsBySuffix lists with at least one operation: rwm, rwt,
        // rwmkt, tpl, rwmk and xml. A new kind changes this number.
        QCOMPARE(suffixes.size(), 6);

        SafetySensorSettings settings;
        AreaTableModel table;
        QHash<int, QHash<int, QString>> labels{{1, {{2, QStringLiteral("Lane")}}}};
        QHash<int, QHash<int, QString>> exLabels{{3, {{4, QStringLiteral("Dock")}}}};
        const SafetyErrorData ram({SafetyErrorItem(QStringLiteral("45"), QStringLiteral("ram"))});
        const SafetyErrorData flash({SafetyErrorItem(QStringLiteral("B1"), QStringLiteral("flash"))});
        const QDateTime errorTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QDateTime detectionTime(QDate(2026, 2, 3), QTime(4, 5, 6));
        QVector<DetectionLogData> logs(2);
        // Only the second entry is marked, so the check covers both the length of the list and the
        // order of its entries.
        logs[1].age = 42;
        QVector<QPixmap> images{QPixmap(3, 4)};
        // A null area is enough, since only the number of areas is compared.
        QVector<QSharedPointer<AreaObject>> areas{QSharedPointer<AreaObject>()};

        manager.setVersionType(4, SensorTypeInformation::MZC);
        manager.setProductName(QStringLiteral("RV-T"));
        manager.setFirmwareVersion(QStringLiteral("2.4"));
        manager.setSerialNumber(QStringLiteral("SN1"));
        manager.setRamErrorData(ram);
        manager.setFlashErrorData(flash);
        manager.setErrorLogUpdateTime(errorTime);
        manager.setDetectionLogs(logs);
        manager.setDetectionLogUpdateTime(detectionTime);
        manager.setSensorSettings(&settings);
        manager.setAreaImages(images);
        manager.setAreaModel(&table);
        manager.setAllAreas(areas);
        manager.setTotalSteps(1440);
        manager.setMaxRange(30000);
        manager.setEncoderPatternLabels(labels);
        manager.setEncoderPatternExLabels(exLabels);
        manager.setProjectDataOnly(true);
        manager.setProtectionCount(3);
        for (const ProjectManager *kind : managers) {
            // The byte array needs a name of its own: the pointer taken from it is the failure
            // message below and must stay valid through the loop body, telling which kind missed a
            // value.
            const QByteArray suffix = kind->suffix().toLatin1();
            const char *name = suffix.constData();
            QVERIFY2(kind->versionType() == 4 && kind->sensorModel() == SensorTypeInformation::MZC, name);
            QVERIFY2(kind->productName() == QLatin1String("RV-T") && kind->firmwareVersion() == QLatin1String("2.4")
                         && kind->serialNumber() == QLatin1String("SN1"),
                     name);
            QVERIFY2(kind->ramErrorData() == ram && kind->flashErrorData() == flash, name);
            QVERIFY2(kind->errorLogUpdateTime() == errorTime && kind->detectionLogUpdateTime() == detectionTime, name);
            QVERIFY2(kind->detectionLogs().size() == 2 && kind->detectionLogs().at(1).age == 42, name);
            // Compared by address: each kind must work on the caller's own settings and table, not
            // on copies.
            QVERIFY2(kind->sensorSettings() == &settings && kind->areaModel() == &table, name);
            QVERIFY2(kind->areaImages().size() == 1 && kind->allAreas().size() == 1, name);
            QVERIFY2(kind->totalSteps() == 1440 && kind->maxRange() == 30000, name);
            QVERIFY2(kind->encoderPatternLabels() == labels && kind->encoderPatternExLabels() == exLabels, name);
            QVERIFY2(kind->isProjectDataOnly() && kind->protectionCount() == 3, name);
        }
    }

    void scannerDataIsKept()
    {
        FileAreaManager manager;
        manager.setProductName(QStringLiteral("RV-T"));
        manager.setSerialNumber(QStringLiteral("SN1"));
        manager.setFirmwareVersion(QStringLiteral("2.4"));
        manager.setTotalSteps(1081);
        manager.setMaxRange(30000);
        // Set last on purpose in this order of calls: a new version and model must not reset the
        // name, serial number, steps or range given before.
        manager.setVersionType(7, SensorTypeInformation::RVA);
        QCOMPARE(manager.productName(), QStringLiteral("RV-T"));
        QCOMPARE(manager.serialNumber(), QStringLiteral("SN1"));
        QCOMPARE(manager.firmwareVersion(), QStringLiteral("2.4"));
        QCOMPARE(manager.totalSteps(), 1081);
        // The suffix L is needed because QCOMPARE wants the same type on both sides, and the range
        // is a long.
        QCOMPARE(manager.maxRange(), 30000L);
        QCOMPARE(manager.versionType(), 7);
        QCOMPARE(manager.sensorModel(), SensorTypeInformation::RVA);
    }
};

// Creates the application object before the tests run; the QPixmap in broadcastReachesEveryManager
// needs one.
QTEST_MAIN(TestFileAreaManager)
#include "tst_fileareamanager.moc"
