// The manager of the report kind: which report class a model and firmware get, the value
// texts in English and German, what the report is handed, and real saves through the file
// manager read back with poppler-utils.

#include "filesizelimit.h"
#include "pdftools.h"

#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/manager/pdfprojectmanager.h"
#include "report/project/safetyprojectreport05_ver2_4.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A report of the real interface that records what it was handed instead of printing.
class RecordingReport : public SafetyProjectReport05_ver2_4
{
public:
    using SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4;

    // Notes the call as well as the picture, so a test can tell "never called" from "called with a
    // null picture". The real report still gets the picture and can print.
    void setReferenceImage(const QPixmap &picture) override
    {
        referenceSet = true;
        reference = picture;
        SafetyProjectReport05_ver2_4::setReferenceImage(picture);
    }
    void setAreaImages(const QVector<QPixmap> &pictures) override
    {
        areaPictures = pictures;
        SafetyProjectReport05_ver2_4::setAreaImages(pictures);
    }
    // Runs in a fixed order: note the file name, call the during hook, then either fail or print,
    // then call afterPrint. A run with succeed off returns early and never reaches afterPrint.
    bool generate(const QString &filename) override
    {
        generatedTo = filename;
        // The name is already stored, so the hook can read generatedTo. It runs before succeed is
        // tested, so failing runs call it as well.
        if (during)
            during();
        if (!succeed) {
            // A failed print may leave a partial file behind.
            QFile partial(filename);
            if (partial.open(QIODevice::WriteOnly))
                partial.write("%PDF-1.4 partial");
            return false;
        }
        bool done = false;
        if (printed.isEmpty()) {
            done = SafetyProjectReport05_ver2_4::generate(filename);
        } else {
            QFile file(filename);
            // flush makes a write error show up here and not at closing. The file is local to this
            // branch, so it is closed with all its bytes in place before afterPrint runs.
            done = file.open(QIODevice::WriteOnly) && file.write(printed) == printed.size() && file.flush();
        }
        if (afterPrint)
            afterPrint();
        return done;
    }

    // This flag and the hooks are copied in by RecordingManager::createReport as soon as the
    // report is built.
    bool succeed = true;
    std::function<void()> during;
    // When set, these bytes stand for the printed report.
    QByteArray printed;
    std::function<void()> afterPrint;
    bool referenceSet = false;
    QPixmap reference;
    QVector<QPixmap> areaPictures;
    QString generatedTo;
};

// Stands in for the real manager, changing only which report is built. Tests set succeed, the
// hooks and the bytes on the manager, and each new report takes a copy, so a change made while a
// report is printing affects only the next one.
class RecordingManager : public PdfProjectManager
{
public:
    using PdfProjectManager::PdfProjectManager;

    ISafetyProjectReport *createReport() override
    {
        ++created;
        last = new RecordingReport(this);
        last->succeed = succeed;
        last->during = during;
        last->printed = printed;
        last->afterPrint = afterPrint;
        // A QPointer turns null when the report is deleted, which tests use to see that a save
        // leaves no report behind. The plain pointer is for the hooks, which run while the report
        // is alive.
        lastPointer = last;
        return last;
    }

    // Also tells a test whether a save got as far as asking for a report at all.
    int created = 0;
    bool succeed = true;
    std::function<void()> during;
    QByteArray printed;
    std::function<void()> afterPrint;
    RecordingReport *last = nullptr;
    QPointer<RecordingReport> lastPointer;
};

// The width serves as the picture's identity: tests recognize a picture in the report by it.
QPixmap picture(int width)
{
    QPixmap pixmap(width, 20);
    pixmap.fill(Qt::red);
    return pixmap;
}

// A missing file and an empty one both give an empty array, so a comparison with known contents
// fails for either.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A report saved before at "kept.pdf" in a folder of its own, and a manager set up for an RV
// to save over it.
struct KeptReport {
    // The result is kept in written for the test to check, because a QVERIFY in a constructor
    // would not end the test function.
    KeptReport()
    {
        QFile file(path);
        written = file.open(QIODevice::WriteOnly) && file.write(previous) == previous.size();
        manager.setVersionType(7, SensorTypeInformation::RV);
        manager.setSensorSettings(&settings);
    }
    // The previous report is there as it was, alone in its folder.
    bool kept() const
    {
        // Hidden files are listed too, so a temporary file left beside the target counts as a
        // failure even when the report itself is unchanged.
        return readAll(path) == previous
            && QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"kept.pdf"};
    }

    QTemporaryDir folder;
    // Built from folder, so it has to be declared after it. Both, and previous, are ready before
    // the constructor body writes the file.
    const QString path = folder.filePath(QStringLiteral("kept.pdf"));
    const QByteArray previous{"%PDF-1.4 the previous report\n"};
    bool written = false;
    // Declared before the manager, which holds its address, so it outlives the manager.
    SafetyData::SafetySensorSettings settings;
    RecordingManager manager;
};

// One RVA area with the given protection and warning regions, their delays and widths.
QSharedPointer<AreaObject> rvaArea(AbstractRegionFactory *factory, int id, int protections, int warnings, int width,
                                   int onDelay, int offDelay)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
    area->setId(id);
    area->setVersionType(1, SensorTypeInformation::RVA);
    area->setEnabled(true);
    area->setComment(QStringLiteral("Forklift lane"));
    // The counts come first because the loop below fetches the regions by index.
    area->setRegionsCount(RegionType::ProtectionRegion, protections);
    area->setRegionsCount(RegionType::WarningRegion, warnings);
    // Every region of both kinds gets the same values. They are keys of the report's text tables,
    // not millimetres or milliseconds: width 3 prints as 150 mm, and delay 9 as 270 ms.
    for (int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
        for (int region = 0; region < area->regionCount(kind); ++region) {
            if (RegionObject *object = area->findRegionObject(kind, region)) {
                object->setMinDetectionWidth(width);
                object->setOnDelay(onDelay);
                object->setOffDelay(offDelay);
            }
        }
    }
    return area;
}

} // namespace

class TestPdfProjectManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test and cleanupTestCase after the last one; the others
    // are tests or their tables.
    void initTestCase();
    void cleanupTestCase();
    void reportClass_data();
    void reportClass();
    void valueTexts_data();
    void valueTexts();
    void responseTimesFollowTheModel();
    void germanCatalogue();
    void pictureSplit_data();
    void pictureSplit();
    void failedGenerationKeepsTheTarget();
    void reportOnAFullDeviceKeepsTheTarget();
    void printOnAFullDeviceKeepsTheTarget();
    void saveDuringSaveIsRefused();
    void missingFolderWritesNothing();
    void savedReportHasTheFilePermissions_data();
    void savedReportHasTheFilePermissions();
    void printedRvaReport_data();
    void printedRvaReport();

private:
    // Shared by several tests for the whole run, so each of them uses its own file name. Tests
    // that list a folder's contents make a folder of their own.
    QTemporaryDir m_folder;
};

void TestPdfProjectManager::initTestCase()
{
    // Sends the standard paths to test locations, so a run does not touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    PluginsManager::instance()->setModelAndVersion(2, 1);
}

void TestPdfProjectManager::cleanupTestCase()
{
    // The factory is static and would otherwise stay set after a test has installed it.
    FileAreaManager::setReportManagerFactory(nullptr);
}

// An empty class name means that the combination has no report.
void TestPdfProjectManager::reportClass_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");

    // MZC gets the same class whatever the version, even when it is unset.
    QTest::newRow("MZC, version unset") << 1 << -1 << "SafetyCatProjectReport";
    QTest::newRow("MZC 0") << 1 << 0 << "SafetyCatProjectReport";
    QTest::newRow("MZC 7") << 1 << 7 << "SafetyCatProjectReport";
    QTest::newRow("RVA 1") << 2 << 1 << "SafetyProProjectReport_V10X";
    QTest::newRow("RVA 2") << 2 << 2 << "SafetyProProjectReport_V11X";
    // RVA has classes for versions 1 and 2 only; the neighbours 0 and 3 check both ends.
    QTest::newRow("RVA 0") << 2 << 0 << "";
    QTest::newRow("RVA 3") << 2 << 3 << "";
    // The position in the list is the firmware version. Versions 0 and 1 share a class, as do 3
    // and 4, and the empty last entry says that version 9 has none.
    const QStringList rv{"SafetyProjectReport05",
                         "SafetyProjectReport05",
                         "SafetyProjectReport05_ver2_0",
                         "SafetyProjectReport05_ver2_1",
                         "SafetyProjectReport05_ver2_1",
                         "SafetyProjectReport05_ver2_3",
                         "SafetyProjectReport05_ver2_3_Lowcost",
                         "SafetyProjectReport05_ver2_4",
                         "SafetyProjectReport05_ver2_4_Lowcost",
                         ""};
    // Models 0 and -1 follow the same table. Version -1 cannot index the list, so it gets a row of
    // its own.
    for (int model : {0, -1}) {
        for (int version = 0; version <= 9; ++version)
            QTest::addRow("model %d, version %d", model, version) << model << version << rv.at(version);
        QTest::addRow("model %d, version -1", model) << model << -1 << "";
    }
}

void TestPdfProjectManager::reportClass()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, className);

    PdfProjectManager manager;
    manager.setVersionType(version, SensorTypeInformation::SensorModel(model));
    QPointer<ISafetyProjectReport> report = manager.createReport();
    if (className.isEmpty()) {
        QVERIFY(!report);
        // The save answers "no such report" and writes nothing.
        const QString path = m_folder.filePath(QStringLiteral("none.pdf"));
        // Without a report class the save ends with FileAccessError before a file appears at the
        // path.
        QCOMPARE(int(manager.save(path, false)), int(ProjectManager::FileAccessError));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY(report);
    // Compares the exact class name. A cast would also accept a subclass, and several of these
    // versions could then pass for one another.
    QCOMPARE(QString::fromLatin1(report->metaObject()->className()), className);
    // The manager owns the report. Deleting it here is still fine, as a QObject takes itself out
    // of its parent.
    QCOMPARE(report->parent(), &manager);
    delete report;
}

// Each table is checked at its keys, and many also just past the last one, where an empty text
// shows that the table ends there.
void TestPdfProjectManager::valueTexts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // Names each row after its table and key, so a failure says which entry is wrong. The C
    // strings are stored as QString, the type the columns declare.
    const auto row = [](const char *table, int key, const char *text) {
        QTest::addRow("%s %d", table, key) << table << key << text;
    };
    row("inputSource", 0, "Use EtherCAT communication");
    row("inputSource", 1, "Use hardware IO");
    row("areaInputDelay", 0, "30 [ms]");
    row("areaInputDelay", 1, "120 [ms]");
    row("areaInputDelay", 2, "270 [ms]");
    // From this key on the unit is seconds: the step after 270 ms is 1 s.
    row("areaInputDelay", 3, "1 [sec]");
    row("areaInputDelay", 4, "2 [sec]");
    row("areaInputDelay", 5, "");
    row("operationMode", 0, "Protection1 + Warning1, 2");
    row("operationMode", 1, "Protection1, 2");
    row("operationMode", 2, "");
    row("mutingInputInterval", 0, "1 [sec]");
    row("mutingInputInterval", 1, "3 [sec]");
    row("mutingInputInterval", 2, "5 [sec]");
    row("mutingInputInterval", 3, "10 [sec]");
    row("mutingInputInterval", 4, "");
    row("interlockDelay", 0, "1 [sec]");
    row("interlockDelay", 1, "2 [sec]");
    row("interlockDelay", 2, "3 [sec]");
    row("interlockDelay", 3, "4 [sec]");
    row("interlockDelay", 4, "5 [sec]");
    row("interlockDelay", 5, "6 [sec]");
    row("interlockDelay", 6, "");
    row("startRestart", 0, "Manual / Auto");
    row("startRestart", 1, "Manual / Manual");
    row("startRestart", 2, "Auto / Auto");
    row("startRestart", 3, "");
    row("maxMutingPeriod", 0, "1 [min]");
    row("maxMutingPeriod", 1, "6 [min]");
    row("maxMutingPeriod", 2, "12 [min]");
    row("maxMutingPeriod", 3, "Unlimited");
    row("maxOverridePeriod", 0, "1 [min]");
    row("maxOverridePeriod", 1, "6 [min]");
    row("maxOverridePeriod", 2, "12 [min]");
    row("maxOverridePeriod", 3, "");
    row("minDetectionWidth", 0, "30 [mm] (Max protection distance: 2.1 [m])");
    row("minDetectionWidth", 1, "50 [mm] (Max protection distance: 3.3 [m])");
    row("minDetectionWidth", 2, "70 [mm] (Max protection distance: 5.3 [m])");
    row("minDetectionWidth", 3, "150 [mm] (Max protection distance: 5.3 [m])");
    // The keys do not follow the size: 40 mm has key 4, after 150 mm. Sorting the texts by width
    // would break the link to the stored values.
    row("minDetectionWidth", 4, "40 [mm] (Max protection distance: 2.8 [m])");
    row("minDetectionWidth", 5, "");
    row("auxiliaryOutput", 0, "None");
    row("auxiliaryOutput", 1, "Error");
    row("auxiliaryOutput", 2, "Window contamination error");
    row("auxiliaryOutput", 3, "Window contamination warning");
    row("auxiliaryOutput", 4, "Synchronous signal");
    row("auxiliaryOutput", 5, "");
    // The keys jump from 4 to 16 and 32, so this table cannot be treated as a list running from 0.
    row("auxiliaryOutput", 16, "Reset Request1");
    row("auxiliaryOutput", 17, "Reset Request2");
    row("auxiliaryOutput", 32, "Muting Output1");
    row("auxiliaryOutput", 33, "Muting Output2");
    row("mutingSequence1", 0, "MUTING1 - MUTING2");
    row("mutingSequence1", 1, "MUTING2 - MUTING1");
    row("mutingSequence2", 0, "MUTING3 - MUTING4");
    row("mutingSequence2", 1, "MUTING4 - MUTING3");
    row("mutingSequence2", 2, "");
    // These two tables are keyed by bool; the test turns any key other than 0 into true.
    row("enabled", 1, "Enabled");
    row("enabled", 0, "Disabled");
    row("displayDirection", 1, "Upside down");
    row("displayDirection", 0, "Normal");
    // For this model the text is the key times 30: 9 gives 270 and 99 gives 2970. Key 100 is past
    // the end.
    row("responseTime", 0, "0 [ms]");
    row("responseTime", 9, "270 [ms]");
    row("responseTime", 99, "2970 [ms]");
    row("responseTime", 100, "");
    row("edmOnDelay", 0, "90 [ms]");
    row("edmOnDelay", 1, "120 [ms]");
    row("edmOnDelay", 2, "300 [ms]");
    row("edmOnDelay", 3, "");
    row("edmOffDelay", 0, "300 [ms]");
    row("edmOffDelay", 1, "330 [ms]");
    row("edmOffDelay", 2, "360 [ms]");
    row("edmOffDelay", 3, "");
}

void TestPdfProjectManager::valueTexts()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, text);

    PdfProjectManager manager;
    // The response times depend on the model, so it is set before any table is read.
    manager.setVersionType(1, SensorTypeInformation::RVA);
    // Maps the table name of a row to a call on the manager. The lambdas hold references to
    // manager and key, so they are valid only within this function. Only the one that is looked up
    // runs.
    const QHash<QString, std::function<QString()>> lookups{
        {"inputSource", [&] { return manager.inputSourceTexts().value(key != 0); }},
        {"areaInputDelay", [&] { return manager.areaInputDelayTexts().value(key); }},
        {"operationMode", [&] { return manager.operationModeTexts().value(key); }},
        {"mutingInputInterval", [&] { return manager.mutingInputIntervalTexts().value(key); }},
        {"interlockDelay", [&] { return manager.interlockDelayTexts().value(key); }},
        {"startRestart", [&] { return manager.startRestartTexts().value(key); }},
        {"maxMutingPeriod", [&] { return manager.maxMutingPeriodTexts().value(key); }},
        {"maxOverridePeriod", [&] { return manager.maxOverridePeriodTexts().value(key); }},
        {"minDetectionWidth", [&] { return manager.minDetectionWidthTexts().value(key); }},
        {"auxiliaryOutput", [&] { return manager.auxiliaryOutputTexts().value(key); }},
        {"mutingSequence1", [&] { return manager.mutingSequenceTexts().value(0).value(key); }},
        {"mutingSequence2", [&] { return manager.mutingSequenceTexts().value(1).value(key); }},
        {"enabled", [&] { return manager.enabledTexts().value(key != 0); }},
        {"displayDirection", [&] { return manager.displayDirectionTexts().value(key != 0); }},
        {"responseTime", [&] { return manager.responseTimeTexts().value(key); }},
        {"edmOnDelay", [&] { return manager.edmOnDelayTexts().value(key); }},
        {"edmOffDelay", [&] { return manager.edmOffDelayTexts().value(key); }},
    };
    // An unknown name would give an empty function, and calling that throws. This check reports a
    // mistyped table name instead.
    QVERIFY(lookups.contains(table));
    QCOMPARE(lookups.value(table)(), text);
}

// One manager is switched between models, so the texts have to follow the current model and not
// the one set first.
void TestPdfProjectManager::responseTimesFollowTheModel()
{
    PdfProjectManager manager;
    QCOMPARE(manager.mutingSequenceTexts().size(), 2);
    for (int model : {0, 2}) {
        manager.setVersionType(1, SensorTypeInformation::SensorModel(model));
        QCOMPARE(manager.responseTimeTexts().size(), 100);
        QCOMPARE(manager.responseTimeTexts().value(99), QStringLiteral("2970 [ms]"));
    }
    // MZC adds 20 to every step checked here: key 0 gives 20 instead of 0, and key 99 gives 2970 +
    // 20 = 2990.
    manager.setVersionType(1, SensorTypeInformation::MZC);
    QCOMPARE(manager.responseTimeTexts().value(0), QStringLiteral("20 [ms]"));
    QCOMPARE(manager.responseTimeTexts().value(99), QStringLiteral("2990 [ms]"));
}

void TestPdfProjectManager::germanCatalogue()
{
    // The catalogue is compiled during the test, so the tool has to be on the search path; without
    // it the test fails with a clear message.
    const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    QVERIFY2(!lrelease.isEmpty(), "lrelease is needed to build the test catalogue");
    const QString ts = m_folder.filePath(QStringLiteral("de_test.ts"));
    const QString qm = m_folder.filePath(QStringLiteral("de_test.qm"));
    {
        // Lives in its own block so that it is closed, and its contents written out, before
        // lrelease reads it.
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The catalogue does translate Reset Request1 and Muting Output1. The checks below expect
        // those two in English all the same, which means something only because a translation is
        // on offer.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>ProjectManager</name>
<message><source>[ms]</source><translation>[Millisek.]</translation></message>
<message><source>Enabled</source><translation>Aktiviert</translation></message>
<message><source>Reset Request1</source><translation>Rücksetzanforderung1</translation></message>
<message><source>Muting Output1</source><translation>Muting-Ausgang1</translation></message>
<message><source>%0 [ms]</source><translation>%0 [Millisek.]</translation></message>
</context>
</TS>
)");
    }
    QProcess release;
    release.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // A tool that hangs fails the test after the time limit instead of blocking the run.
    QVERIFY(release.waitForFinished(TestWaits::programMs));
    QCOMPARE(release.exitCode(), 0);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    PdfProjectManager manager;
    // All texts are fetched while the translator is installed and compared after it is gone, which
    // shows that they were translated when they were asked for.
    const QHash<int, QString> delays = manager.areaInputDelayTexts();
    const QHash<int, QString> aux = manager.auxiliaryOutputTexts();
    const QString enabled = manager.enabledTexts().value(true);
    const QString response = manager.responseTimeTexts().value(9);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(delays.value(0), QStringLiteral("30 [Millisek.]"));
    QCOMPARE(enabled, QStringLiteral("Aktiviert"));
    QCOMPARE(response, QStringLiteral("270 [Millisek.]"));
    // The auxiliary outputs stay in English although the catalogue has German texts for both.
    QCOMPARE(aux.value(16), QStringLiteral("Reset Request1"));
    QCOMPARE(aux.value(32), QStringLiteral("Muting Output1"));
    // Without the catalogue the texts are English again.
    QCOMPARE(manager.areaInputDelayTexts().value(0), QStringLiteral("30 [ms]"));
}

// With monitoring on, the first picture is the reference and the rest belong to areas. With it
// off, all of them belong to areas. With no picture there is no reference either, even when
// monitoring is on.
void TestPdfProjectManager::pictureSplit_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("referenceWidth");
    QTest::addColumn<QList<int>>("areaWidths");

    QTest::newRow("monitoring on, 3 pictures") << true << 3 << 10 << QList<int>{11, 12};
    QTest::newRow("monitoring off, 3 pictures") << false << 3 << 0 << QList<int>{10, 11, 12};
    QTest::newRow("monitoring on, no picture") << true << 0 << 0 << QList<int>{};
}

void TestPdfProjectManager::pictureSplit()
{
    QFETCH(bool, monitoring);
    QFETCH(int, pictures);
    QFETCH(int, referenceWidth);
    QFETCH(QList<int>, areaWidths);

    SafetyData::SafetySensorSettings settings;
    settings.referenceMonitorSetting()->setEnabled(monitoring);
    RecordingManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setSensorSettings(&settings);
    QVector<QPixmap> stored;
    // Three pictures get the widths 10, 11 and 12, so the widths in the table say which picture
    // went where.
    for (int index = 0; index < pictures; ++index)
        stored << picture(10 + index);
    manager.setAreaImages(stored);
    manager.succeed = false; // no printing needed to see what the report received
    // The checks run inside the save, because the report exists only that long. A failing QCOMPARE
    // leaves just the hook, but Qt Test still records the failure.
    manager.during = [&] {
        RecordingReport *report = manager.last;
        QCOMPARE(report->referenceSet, referenceWidth > 0);
        // A pixmap that was never set is null and has width 0, which is what the table expects
        // when there is no reference.
        QCOMPARE(report->reference.width(), referenceWidth);
        QList<int> widths;
        for (const QPixmap &area : report->areaPictures)
            widths << area.width();
        QCOMPARE(widths, areaWidths);
    };
    manager.save(m_folder.filePath(QStringLiteral("split.pdf")), false);
    // Shows that a report was created. If it was not, the hook and its checks would have been
    // skipped without a word.
    QCOMPARE(manager.created, 1);
    // The stored pictures stay as they were for the next save.
    QCOMPARE(manager.areaImages().size(), pictures);
}

void TestPdfProjectManager::failedGenerationKeepsTheTarget()
{
    KeptReport target;
    QVERIFY(target.written);
    RecordingManager &manager = target.manager;
    const QString &path = target.path;
    manager.succeed = false;
    QString printedTo;
    // The name is copied out during the save because the report is deleted before save returns.
    manager.during = [&] { printedTo = manager.last->generatedTo; };
    QCOMPARE(int(manager.save(path, false)), int(ProjectManager::ExtensionNotSupportedError));
    // The report is deleted after a failure too, not kept until the manager goes.
    QVERIFY(manager.lastPointer.isNull());
    QVERIFY(target.kept());
    // The report printed to a file of its own beside the target, removed after the failure.
    QCOMPARE(QFileInfo(printedTo).absolutePath(), QFileInfo(path).absolutePath());
    QVERIFY(printedTo != path);

    // The next save of the same manager works and replaces the file.
    manager.succeed = true;
    QCOMPARE(int(manager.save(path, false)), int(ProjectManager::NoError));
    // Every save builds a new report; the failed one is not used again.
    QCOMPARE(manager.created, 2);
    QVERIFY(manager.lastPointer.isNull());
    // The previous contents also start with %PDF, so the header alone would not prove that the
    // file was replaced.
    QVERIFY(readAll(path) != target.previous);
    QVERIFY(readAll(path).startsWith("%PDF"));
    QVERIFY(PdfTools::pageCount(path) > 0);
    // The successful save leaves no temporary file either.
    QCOMPARE(QDir(target.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
}

// The device fills up once the report is printed: the report does not take the target's
// place, and the previous one stays as it was.
void TestPdfProjectManager::reportOnAFullDeviceKeepsTheTarget()
{
    KeptReport target;
    QVERIFY(target.written);
    RecordingManager &manager = target.manager;
    const QString &path = target.path;
    // Fixed bytes replace the real print, so printing is sure to be over before the limit begins
    // and only the steps after it can fail.
    manager.printed = "%PDF-1.4 a short report\n%%EOF\n";
    // Holds the limit so that it can start inside the hook and end at a chosen point, or at the
    // end of the test at the latest.
    std::unique_ptr<FileSizeLimit> full;
    manager.afterPrint = [&full] { full = std::make_unique<FileSizeLimit>(); };
    const int result = manager.save(path, false);
    const bool limited = full && full->isActive();
    // Lifted before the checks so that they run without it; whether it was active has to be read
    // before this.
    full.reset();
    // If the limit was not active, the device was never full and the result below would prove
    // nothing.
    QVERIFY(limited);
    QCOMPARE(result, int(ProjectManager::ExtensionNotSupportedError));
    QVERIFY(target.kept());
}

// The device is full while the report is printed: the cut print does not take the target's
// place, and the previous report stays as it was.
void TestPdfProjectManager::printOnAFullDeviceKeepsTheTarget()
{
    KeptReport target;
    QVERIFY(target.written);
    RecordingManager &manager = target.manager;
    const QString &path = target.path;
    std::unique_ptr<FileSizeLimit> full;
    bool limited = false;
    // Starts the limit just before the real report prints. Whether it is active is noted at once,
    // because the other hook removes it before save returns.
    manager.during = [&full, &limited] {
        full = std::make_unique<FileSizeLimit>(2048);
        limited = full->isActive();
    };
    // Lifts the limit as soon as printing ends, so the later steps of the save have room again.
    // The save must therefore notice the cut print itself and cannot rely on a later write
    // failing.
    manager.afterPrint = [&full] { full.reset(); };
    const int result = manager.save(path, false);
    // Does nothing after the hook has run; it covers a save that ended before reaching it.
    full.reset();
    QVERIFY(limited);
    QCOMPARE(result, int(ProjectManager::ExtensionNotSupportedError));
    QVERIFY(target.kept());
}

// The hook starts a second save on the manager while the first is still printing.
void TestPdfProjectManager::saveDuringSaveIsRefused()
{
    QTemporaryDir folder;
    SafetyData::SafetySensorSettings settings;
    RecordingManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setSensorSettings(&settings);
    manager.succeed = false;
    // Stays -1 if the hook never runs, which the comparison below would report.
    int inner = -1;
    const QString second = folder.filePath(QStringLiteral("second.pdf"));
    manager.during = [&] {
        // Keeps a second report, should one be created, from starting yet another save. The
        // running hook is the report's own copy, so clearing the manager's does not destroy the
        // function in the middle of its work.
        manager.during = nullptr;
        inner = manager.save(second, false);
    };
    manager.save(folder.filePath(QStringLiteral("first.pdf")), false);
    QCOMPARE(inner, int(ProjectManager::FileAccessError));
    // The inner save is turned away before it asks for a report, so only the outer one is counted.
    QCOMPARE(manager.created, 1);
    QVERIFY(!QFile::exists(second));
}

void TestPdfProjectManager::missingFolderWritesNothing()
{
    // A target in a missing folder: no temporary file can be made, the save fails.
    SafetyData::SafetySensorSettings settings;
    PdfProjectManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setSensorSettings(&settings);
    const QString path = m_folder.filePath(QStringLiteral("missing/report.pdf"));
    // This is the answer of a failed print, unlike the FileAccessError given when there is no
    // report class or a save is already running.
    QCOMPARE(int(manager.save(path, false)), int(ProjectManager::ExtensionNotSupportedError));
    QVERIFY(!QFile::exists(path));
}

void TestPdfProjectManager::savedReportHasTheFilePermissions_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("permissions");
    // The 0 is not used: for a new file the expected permissions are found during the test.
    QTest::newRow("new file") << false << 0;
    QTest::newRow("replaced, readable by all") << true
                                               << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                      | QFile::ReadOther);
    // The usual umask of 022 takes group write away from new files, so this row passes only if the
    // permissions of the replaced file are carried over.
    QTest::newRow("replaced, group may write") << true
                                               << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                      | QFile::WriteGroup);
}

void TestPdfProjectManager::savedReportHasTheFilePermissions()
{
    QFETCH(bool, existing);
    QFETCH(int, permissions);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QFile::Permissions expected;
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 the previous report\n");
        file.close();
        // Set explicitly after writing, so the umask of the run has no influence on them.
        QVERIFY(file.setPermissions(QFile::Permissions(permissions)));
        expected = QFile::Permissions(permissions);
    } else {
        // A new report gets what any new file in that folder gets.
        QFile other(folder.filePath(QStringLiteral("other.txt")));
        // Opening for writing creates the file, and its permissions then show what the current
        // umask leaves, for example rw-r--r-- with 022.
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        expected = QFileInfo(other.fileName()).permissions();
    }
    SafetyData::SafetySensorSettings settings;
    PdfProjectManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setSensorSettings(&settings);
    QCOMPARE(int(manager.save(path, false)), int(ProjectManager::NoError));
    QVERIFY(PdfTools::pageCount(path) > 0);
    // Owner, group and others; the bits of the running user follow from them.
    const int classes = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                            | QFile::ExeOther);
    // What is read back also has bits for the running user, which the expected value of a replaced
    // file lacks; without the mask the two would differ.
    QCOMPARE(int(QFileInfo(path).permissions()) & classes, int(expected) & classes);
}

void TestPdfProjectManager::printedRvaReport_data()
{
    QTest::addColumn<bool>("rainFilter");
    QTest::addColumn<QString>("width");
    QTest::newRow("rain filter off") << false << "150 [mm] (Max protection distance: 5.3 [m])";
    // The rain filter shortens the reach of 150 mm, as the region's outline limit does.
    QTest::newRow("rain filter on") << true << "150 [mm] (Max protection distance: 2.5 [m])";
}

void TestPdfProjectManager::printedRvaReport()
{
    QFETCH(bool, rainFilter);
    QFETCH(QString, width);
    // Must come before the file manager is built, since the factory is cleared again right after
    // that.
    PdfProjectManager::install();
    KRM_RVA_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    // With monitoring on, the only picture would be taken as the reference and none would be left
    // for the area.
    settings.referenceMonitorSetting()->setEnabled(false);
    QVector<QSharedPointer<AreaObject>> areas;
    QSharedPointer<AreaObject> reference(new AreaObject(nullptr, &factory));
    reference->setId(0);
    reference->setVersionType(1, SensorTypeInformation::RVA);
    // One protection region and no warning regions, with width key 3 for 150 mm, on delay 9 for
    // 270 ms and off delay 2 for 60 ms. These are the texts looked for below.
    areas << reference << rvaArea(&factory, 1, 1, 0, 3, 9, 2);
    if (rainFilter) {
        RegionObject *protection = areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        protection->setRainFilterEnable(true);
        protection->setMinDetectionWidth(3);
        // The region's own limit of 2500 mm is the 2.5 m the report has to print, so outline and
        // text agree.
        QCOMPARE(protection->maxRange(), 2500.0);
    }

    FileAreaManager files;
    // Cleared after files was built: the save below has to work without the factory still being
    // set.
    FileAreaManager::setReportManagerFactory(nullptr);
    files.setVersionType(1, SensorTypeInformation::RVA);
    files.setSensorSettings(&settings);
    files.setAllAreas(areas);
    files.setProjectDataOnly(true);
    // One picture, for area 1; the reference area gets none.
    files.setAreaImages({areas.at(1)->toPixmap()});

    const QString path = m_folder.filePath(QStringLiteral("RVA Report.pdf"));
    QVERIFY(files.save(path, false));
    const QString text = PdfTools::text(path);
    // An empty text can also mean that the tool failed, so its error message is shown.
    QVERIFY2(!text.isEmpty(), qPrintable(PdfTools::error()));
    for (const char *expected : {"Settings Report", "Area1", "Protection1 Min detection width",
                                 "On: 270 [ms] Off: 60 [ms]", "Contamination warning"}) {
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }
    QVERIFY2(text.contains(width), qPrintable(text));
    // The reach for the other filter state must be absent, since a report that printed both would
    // pass the check above.
    QVERIFY(!text.contains(QLatin1String(rainFilter ? "5.3 [m]" : "2.5 [m]")));
    // The file manager was limited to project data, so this heading must not appear.
    QVERIFY(!text.contains(QLatin1String("Sensor Report")));
    const QList<QSize> images = PdfTools::images(path);
    QVERIFY2(!images.isEmpty(), qPrintable(PdfTools::error()));
    // Area pictures are drawn scaled, square; the logo and the legend swatches are small and wide.
    int areaPictures = 0;
    QStringList sizes;
    for (const QSize &size : images) {
        // Counts square images at least 200 pixels wide: 400x400 would count, 120x40 would not.
        areaPictures += size.width() == size.height() && size.width() >= 200 ? 1 : 0;
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    // Exactly one, since one area was given one picture. The list of sizes goes into the failure
    // message, because a bare count would not show which image was missing or extra.
    QVERIFY2(areaPictures == 1, qPrintable(sizes.join(QLatin1Char(' '))));
    // The folder is removed at the end of the run, so this keeps a copy to look at. QFile::copy
    // does not overwrite, so a file already at that path stays as it is.
    if (qEnvironmentVariableIsSet("ZW_KEEP_REPORT"))
        QFile::copy(path, QString::fromLocal8Bit(qgetenv("ZW_KEEP_REPORT")));
}

QTEST_MAIN(TestPdfProjectManager)
#include "tst_pdfprojectmanager.moc"
