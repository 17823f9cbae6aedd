// Area XML import and export through the file area manager: what an import replaces, undoes
// and reports, and that an export never leaves a partial file in place of a good one.

#include <QtTest>

#include "areatablefixture.h"
#include "files/managers/fileareamanager.h"
#include "files/managers/xmlprojectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"

#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString xmlFixture(const QString &name)
{
    return QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/") + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QStringList localContents(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.localAreaContent(row);
    return texts;
}

// An RV table as the area editor holds one: the reference area and further areas with three
// regions each and wide ranges, every area enabled and drawn, so that a reset shows.
void prepareTable(AreaTableModel &table, int rows)
{
    table.updateRegionFactory();
    table.setVersionType(7, SensorTypeInformation::RV);
    table.setRegionCount(3);
    table.setItemCount(rows);
    table.setupReferenceArea(false);
    table.setMaxRange(20000.0);
    table.setMinDetectionWidth(3);
    table.setWarningRange(20000.0);
    for (int row = 0; row < rows; ++row) {
        table.setEnabled(row, true);
        AreaTableFixture::fillRegion(*table.localArea(row), 0, 1800 + row);
    }
}

QString elementText(const QDomDocument &document)
{
    QString text;
    QTextStream stream(&text);
    document.documentElement().save(stream, -1);
    return text;
}

// The names of the signals of the manager in the order they came.
struct SignalOrder {
    explicit SignalOrder(FileAreaManager &manager)
    {
        QObject::connect(&manager, &FileAreaManager::currentAreasUnsupported, [this](XmlFileHandler::AreaUnsupportErrors e) {
            names << QStringLiteral("unsupported %1").arg(int(e));
        });
        QObject::connect(&manager, &FileAreaManager::xmlFileImportErrors, [this](XmlFileHandler::ImportFailErrors e) {
            names << QStringLiteral("importErrors %1").arg(int(e));
        });
        QObject::connect(&manager, &FileAreaManager::allAreasChanged, [this](const QVector<QSharedPointer<AreaObject>> &a) {
            names << QStringLiteral("areas %1").arg(a.size());
        });
        QObject::connect(&manager, &FileAreaManager::xmlFileImported, [this] { names << QStringLiteral("imported"); });
        QObject::connect(&manager, &FileAreaManager::xmlFileImportFailed, [this] { names << QStringLiteral("failed"); });
        QObject::connect(&manager, &FileAreaManager::xmlFileNotFound, [this] { names << QStringLiteral("notFound"); });
        QObject::connect(&manager, &FileAreaManager::xmlFileExported, [this] { names << QStringLiteral("exported"); });
        QObject::connect(&manager, &FileAreaManager::xmlFileExportFailed, [this] { names << QStringLiteral("exportFailed"); });
    }
    QStringList names;
};

} // namespace

class TestXmlProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kind();
    void emptyAreasResetEveryArea();
    void importOutcomes_data();
    void importOutcomes();
    void exportedEmptyTable();
    void exportRoundTrip();
    void exportIntoMissingFolder();
    void failedWriteKeepsThePreviousFile();
    void mzcExportReadWithRv();

private:
    QTemporaryDir m_dir;
};

void TestXmlProjectManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void TestXmlProjectManager::kind()
{
    XmlProjectManager manager;
    QCOMPARE(manager.suffix(), QStringLiteral("xml"));
    QCOMPARE(manager.description(), QStringLiteral("XML File"));
}

void TestXmlProjectManager::emptyAreasResetEveryArea()
{
    AreaTableModel table;
    prepareTable(table, 4);
    const QString path = m_dir.filePath(QStringLiteral("empty.xml"));
    writeFile(path, "<?xml version=\"1.0\"?>\n<QVRZonewright><Areas/></QVRZonewright>\n");
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);
    SignalOrder order(manager);
    int unsupported = 9;
    QVERIFY(manager.importFile(path, &unsupported));
    QCOMPARE(unsupported, 9);
    QCOMPARE(order.names, QStringList({"areas 4", "imported"}));
    for (int row = 1; row < table.rowCount(); ++row)
        QVERIFY(table.localArea(row)->isDefault());
}

void TestXmlProjectManager::importOutcomes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("signalOrder");
    QTest::addColumn<bool>("restored");

    // Area 1 is read before the area whose Id lies beyond the table: it is undone too.
    const QByteArray beyond = "<?xml version=\"1.0\"?><QVRZonewright><Areas>"
                              "<Area Type=\"NormalArea\" Id=\"1\"><AreaComment>First</AreaComment><Regions/></Area>"
                              "<Area Type=\"NormalArea\" Id=\"40\"><Regions/></Area>"
                              "</Areas></QVRZonewright>";
    QTest::newRow("id beyond the table") << beyond << QString() << false << QStringList{"importErrors 1"} << true;
    QTest::newRow("malformed") << QByteArray() << "mismatched_end.xml" << false << QStringList{"failed"} << true;
    QTest::newRow("wrong root") << QByteArray() << "wrong_root.xml" << false << QStringList{"importErrors 4"} << true;
    QTest::newRow("corrections only") << QByteArray() << "rv_area.xml" << true
                                      << QStringList{"unsupported 4", "areas 4", "imported"} << false;
    QTest::newRow("missing") << QByteArray() << "no such file.xml" << false << QStringList{"notFound"} << true;
}

void TestXmlProjectManager::importOutcomes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fixture);
    QFETCH(bool, result);
    QFETCH(QStringList, signalOrder);
    QFETCH(bool, restored);

    QString path = fixture.isEmpty() ? m_dir.filePath(QStringLiteral("import.xml")) : xmlFixture(fixture);
    if (fixture.isEmpty())
        writeFile(path, content);
    AreaTableModel table;
    prepareTable(table, 4);
    const QStringList before = localContents(table);
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);
    SignalOrder order(manager);
    int unsupported = 0;
    const bool imported = manager.importFile(path, &unsupported);
    // The signals arrive before the call returns.
    QCOMPARE(order.names, signalOrder);
    QCOMPARE(imported, result);
    QCOMPARE(localContents(table) == before, restored);
    // RV 2.4 takes blanks in comments, as its area editor does; the "#" goes.
    if (!restored)
        QCOMPARE(table.localArea(1)->comment(), QStringLiteral("Ab cd"));
}

// The export of an empty table is the document with an empty "Areas" element.
void TestXmlProjectManager::exportedEmptyTable()
{
    AreaTableModel table;
    FileAreaManager manager;
    manager.setAreaModel(&table);
    SignalOrder order(manager);
    const QString path = m_dir.filePath(QStringLiteral("OUT.XML"));
    QVERIFY(manager.exportFile(path, false));
    QCOMPARE(order.names, QStringList{"exported"});
    QDomDocument written;
    QVERIFY(written.setContent(fileBytes(path)));
    QDomDocument expected;
    QVERIFY(expected.setContent(QByteArray("<?xml version=\"1.0\"?><QVRZonewright><Areas/></QVRZonewright>")));
    QCOMPARE(elementText(written), elementText(expected));
}

// Exported and imported again: every enabled area keeps its points and delays; the remote
// copy is never written.
void TestXmlProjectManager::exportRoundTrip()
{
    AreaTableModel table;
    prepareTable(table, 3);
    RegionObject *protection = table.localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    protection->setOnDelay(4);
    table.localArea(2)->setEnabled(false);
    FileAreaManager writer;
    writer.setVersionType(7, SensorTypeInformation::RV);
    writer.setAreaModel(&table);
    const QString path = m_dir.filePath(QStringLiteral("round.xml"));
    QVERIFY(writer.exportFile(path, true));

    AreaTableModel copy;
    prepareTable(copy, 3);
    FileAreaManager reader;
    reader.setVersionType(7, SensorTypeInformation::RV);
    reader.setAreaModel(&copy);
    int unsupported = 0;
    QVERIFY(reader.importFile(path, &unsupported));
    const RegionObject *read = copy.localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(read->onDelay(), 4);
    QCOMPARE(read->point(0).distance, protection->point(0).distance);
    QVERIFY(copy.localArea(2)->isDefault());
}

void TestXmlProjectManager::exportIntoMissingFolder()
{
    AreaTableModel table;
    prepareTable(table, 2);
    XmlProjectManager manager;
    manager.setAreaModel(&table);
    const QString path = m_dir.filePath(QStringLiteral("missing/areas.xml"));
    QCOMPARE(manager.save(path, false), ProjectManager::FileAccessError);
    FileAreaManager files;
    files.setAreaModel(&table);
    SignalOrder order(files);
    QVERIFY(!files.exportFile(path, false));
    QCOMPARE(order.names, QStringList{"exportFailed"});
    QVERIFY(!QFile::exists(path));
}

// A write that fails once the file is open (the file-size limit of a child process) reports
// the failure and leaves the previous file as it was.
void TestXmlProjectManager::failedWriteKeepsThePreviousFile()
{
    AreaTableModel table;
    prepareTable(table, 4);
    const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
    const QByteArray previous = "<?xml version=\"1.0\"?><QVRZonewright><Areas/></QVRZonewright>";
    writeFile(path, previous);
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        int failed = 0;
        QObject::connect(&manager, &FileAreaManager::xmlFileExportFailed, [&failed] { ++failed; });
        const bool exported = manager.exportFile(path, false);
        _exit(!exported && failed == 1 ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(fileBytes(path), previous);
    // The full export is larger than the limit.
    QVERIFY(manager.exportFile(path, false));
    QVERIFY(fileBytes(path).size() > 512);
}

// An MZC export read with the RV model: the reference tolerance and response time of the MZC
// file are not RV settings and change nothing.
void TestXmlProjectManager::mzcExportReadWithRv()
{
    AreaTableModel table;
    prepareTable(table, 3);
    AreaTableModel fresh;
    prepareTable(fresh, 3);
    fresh.localArea(0)->reset();
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);
    int unsupported = 0;
    // The reference area of an MZC export, with the elements only MZC writes.
    const QString path = m_dir.filePath(QStringLiteral("from-mzc.xml"));
    writeFile(path, "<?xml version=\"1.0\"?><QVRZonewright><Areas><Area Type=\"ReferenceArea\"><Regions>"
                    "<Region Type=\"Reference\"><Tolerance>150</Tolerance><ResponseTime>1</ResponseTime>"
                    "<Points>0,0,0,1500,1500,1500,0</Points><Vertices>3,5</Vertices></Region></Regions></Area>"
                    "</Areas></QVRZonewright>");
    QVERIFY(manager.importFile(path, &unsupported));
    const QSharedPointer<AreaObject> reference = table.localArea(0);
    QVERIFY(reference->tolerance() != 150);
    QCOMPARE(reference->tolerance(), fresh.localArea(0)->tolerance());
    QCOMPARE(reference->responseTime(), fresh.localArea(0)->responseTime());
    const RegionObject *read = reference->findRegionObject(RegionType::ReferenceRegion, 0);
    const RegionObject *reset = fresh.localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(read && reset);
    QCOMPARE(read->tolerance(), reset->tolerance());
    QCOMPARE(read->responseTime(), reset->responseTime());
}

QTEST_MAIN(TestXmlProjectManager)
#include "tst_xmlprojectmanager.moc"
