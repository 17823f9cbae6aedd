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

// A table as the area editor holds one (RV unless said otherwise): the reference area and
// further areas with three regions each and wide ranges, every area enabled and drawn, so that
// a reset shows.
void prepareTable(AreaTableModel &table, int rows, SensorTypeInformation::SensorModel model = SensorTypeInformation::RV)
{
    PluginsManager::instance()->setModelAndVersion(model, 7);
    table.updateRegionFactory();
    table.setVersionType(7, model);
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

// A project as the user leaves it after some edits: every area's history starts at the drawn
// areas and holds two comment edits; Undo was pressed once in area 1, which can also redo.
void editWithHistory(AreaTableModel &table)
{
    table.resetUndoState();
    for (int row = 1; row < table.rowCount(); ++row) {
        table.localArea(row)->setComment(QStringLiteral("First%1").arg(row));
        table.localArea(row)->setComment(QStringLiteral("Second%1").arg(row));
    }
    table.localArea(1)->undo();
}

// What an area's undo history holds and gives: its position and length, and the states Undo
// and Redo lead to (taken by stepping there and back).
QStringList historyOf(AreaObject &area)
{
    QStringList history{QString::number(area.currentIndex()), QString::number(area.snapshotCount()),
                        area.canUndo() ? QStringLiteral("can undo") : QStringLiteral("no undo"),
                        area.canRedo() ? QStringLiteral("can redo") : QStringLiteral("no redo")};
    if (area.canUndo()) {
        area.undo();
        history << area.content();
        area.redo();
    }
    if (area.canRedo()) {
        area.redo();
        history << area.content();
        area.undo();
    }
    return history;
}

QList<QStringList> histories(const AreaTableModel &table)
{
    QList<QStringList> list;
    for (int row = 0; row < table.rowCount(); ++row)
        list << historyOf(*table.localArea(row));
    return list;
}

// An area file of the given size whose one comment refers n times to one entity of n
// characters, n chosen so that the whole file has about the given size: no entity nests in
// another, so only its expansion, n * n characters, makes it large.
QByteArray entityFile(int kilobytes)
{
    const int n = kilobytes * 1024 / 4;
    QByteArray file = "<?xml version=\"1.0\"?>\n<!DOCTYPE QVRZonewright [\n<!ENTITY e \"";
    file += QByteArray(n, 'a');
    file += "\">\n]>\n<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"1\"><AreaComment>";
    file += QByteArray("&e;").repeated(n);
    file += "</AreaComment></Area></Areas></QVRZonewright>\n";
    return file;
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
    void refusedImportKeepsEveryAreaAndItsHistory_data();
    void refusedImportKeepsEveryAreaAndItsHistory();
    void acceptedImportIsOneStepOfTheHistory();
    void elementTextBound_data();
    void elementTextBound();
    void exportedEmptyTable();
    void exportRoundTrip();
    void exportIntoMissingFolder();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void mzcExportReadWithRv();
    void exportWritesTheModelsElements_data();
    void exportWritesTheModelsElements();
    void importReadsWithTheModelsRules_data();
    void importReadsWithTheModelsRules();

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
    quint64 unsupported = 9;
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
    quint64 unsupported = 0;
    const bool imported = manager.importFile(path, &unsupported);
    // The signals arrive before the call returns.
    QCOMPARE(order.names, signalOrder);
    QCOMPARE(imported, result);
    QCOMPARE(localContents(table) == before, restored);
    // RV 2.4 takes blanks in comments, as its area editor does; the "#" goes.
    if (!restored)
        QCOMPARE(table.localArea(1)->comment(), QStringLiteral("Ab cd"));
}

// A refused file leaves every area as it was, its undo and redo history included: no entity
// is expanded (a declaration alone refuses the file, as malformed), a region an MZC area cannot
// keep is no region, and an area beyond the table refuses the file with the areas read before.
void TestXmlProjectManager::refusedImportKeepsEveryAreaAndItsHistory_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("signalOrder");

    const QByteArray head = "<?xml version=\"1.0\"?>\n";
    const QStringList malformed{"failed"};
    for (const int kilobytes : {30, 120, 240})
        QTest::newRow(qPrintable(QStringLiteral("entity of %1 KB").arg(kilobytes))) << 0 << entityFile(kilobytes) << QString() << malformed;
    QTest::newRow("nested entities") << 0 << QByteArray() << "entity_expansion.xml" << malformed;
    QTest::newRow("external entity") << 2 << QByteArray() << "external_entity.xml" << malformed;
    QTest::newRow("document type alone") << 0
        << head + "<!DOCTYPE QVRZonewright>\n<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"1\"><AreaComment>Abc</AreaComment></Area></Areas></QVRZonewright>"
        << QString() << malformed;
    QTest::newRow("undeclared entity") << 1
        << head + "<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"1\"><AreaComment>A&e;c</AreaComment></Area></Areas></QVRZonewright>"
        << QString() << malformed;
    QTest::newRow("Id beyond the table") << 0 << head + "<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"9\"/></Areas></QVRZonewright>"
                                         << QString() << QStringList{"importErrors 1"};
    QTest::newRow("read before the Id beyond") << 0
        << head + "<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"2\"><AreaComment>Read</AreaComment>"
                  "<Regions><Region Type=\"Protection1\"><Points>0,900,900</Points></Region></Regions></Area>"
                  "<Area Type=\"NormalArea\" Id=\"9\"/></Areas></QVRZonewright>"
        << QString() << QStringList{"importErrors 1"};
    // MZC areas grow to the region numbers a file uses, but not beyond the five protection
    // regions the editor keeps: it would cut the area back and drop the outline.
    QTest::newRow("MZC Protection12") << 1
        << head + "<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"1\"><Regions><Region Type=\"Protection12\">"
                  "<OnDelay>9</OnDelay><OffDelay>5</OffDelay><Points>0,800,800,800</Points><Vertices>1,3</Vertices>"
                  "</Region></Regions></Area></Areas></QVRZonewright>"
        << QString() << QStringList{"importErrors 2"};
    QTest::newRow("malformed") << 0 << QByteArray() << "mismatched_end.xml" << malformed;
    QTest::newRow("wrong root") << 2 << QByteArray() << "wrong_root.xml" << QStringList{"importErrors 4"};
}

void TestXmlProjectManager::refusedImportKeepsEveryAreaAndItsHistory()
{
    QFETCH(int, model);
    QFETCH(QByteArray, content);
    QFETCH(QString, fixture);
    QFETCH(QStringList, signalOrder);

    const QString path = fixture.isEmpty() ? m_dir.filePath(QStringLiteral("refused.xml")) : xmlFixture(fixture);
    if (fixture.isEmpty())
        writeFile(path, content);
    const auto sensorModel = SensorTypeInformation::SensorModel(model);
    AreaTableModel table;
    prepareTable(table, 4, sensorModel);
    editWithHistory(table);
    const QStringList before = localContents(table);
    const QList<QStringList> historiesBefore = histories(table);
    QVector<bool> undoable;
    for (int row = 0; row < table.rowCount(); ++row)
        undoable << table.canUndo(row);
    QVERIFY(undoable.contains(true));
    QVERIFY(table.localArea(1)->canRedo());

    FileAreaManager manager;
    manager.setVersionType(7, sensorModel);
    manager.setAreaModel(&table);
    SignalOrder order(manager);
    quint64 unsupported = 0;
    QVERIFY(!manager.importFile(path, &unsupported));
    QCOMPARE(order.names, signalOrder);
    QCOMPARE(localContents(table), before);
    QCOMPARE(histories(table), historiesBefore);
    for (int row = 0; row < table.rowCount(); ++row)
        QCOMPARE(table.canUndo(row), undoable.at(row));
    // Undo gives the edit before, never the empty area of the import's start.
    table.localArea(2)->undo();
    QCOMPARE(table.localArea(2)->comment(), QStringLiteral("First2"));
    QVERIFY(table.localArea(2)->findRegionObject(RegionType::ProtectionRegion, 0)->controlPointCount() > 0);
}

// An accepted import is one change of every area: Undo gives the area as it was before the
// import, Redo the imported one.
void TestXmlProjectManager::acceptedImportIsOneStepOfTheHistory()
{
    AreaTableModel table;
    prepareTable(table, 4);
    editWithHistory(table);
    const QStringList before = localContents(table);
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);
    quint64 unsupported = 0;
    QVERIFY(manager.importFile(xmlFixture(QStringLiteral("rv_area.xml")), &unsupported));
    const QStringList imported = localContents(table);
    // RV 2.4 takes blanks in comments, as its editor does.
    QCOMPARE(table.localArea(1)->comment(), QStringLiteral("Ab cd"));
    for (int row = 1; row < table.rowCount(); ++row) {
        AreaObject &area = *table.localArea(row);
        QVERIFY(area.canUndo());
        QVERIFY(!area.canRedo());
        area.undo();
        QCOMPARE(area.content(), before.at(row));
        area.redo();
        QCOMPARE(area.content(), imported.at(row));
    }
}

// An element's text is bounded while it is read: up to the bound the file is read as ever (a
// comment is cut to what an area takes), beyond it the file is refused as malformed.
void TestXmlProjectManager::elementTextBound_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("comment at the bound") << "AreaComment" << XmlFileHandler::MaxElementText << true;
    QTest::newRow("comment beyond") << "AreaComment" << XmlFileHandler::MaxElementText + 1 << false;
    QTest::newRow("points at the bound") << "Points" << XmlFileHandler::MaxElementText << true;
    QTest::newRow("points beyond") << "Points" << XmlFileHandler::MaxElementText + 1 << false;
    QTest::newRow("vertices far beyond") << "Vertices" << 4 * XmlFileHandler::MaxElementText << false;
}

void TestXmlProjectManager::elementTextBound()
{
    QFETCH(QString, element);
    QFETCH(int, length);
    QFETCH(bool, accepted);

    // A text of numbers and commas, its last two characters given as a character reference
    // and a CDATA section: the pieces of one text add up.
    QByteArray body;
    while (body.size() < length - 2)
        body += "1234,";
    body.truncate(length - 2);
    const QByteArray text = body + "&#49;<![CDATA[2]]>";
    const QByteArray region = element == QLatin1String("AreaComment")
        ? "<AreaComment>" + text + "</AreaComment>"
        : "<Regions><Region Type=\"Protection1\"><" + element.toLatin1() + ">" + text + "</" + element.toLatin1()
            + "><Vertices>1,1079</Vertices></Region></Regions>";
    const QString path = m_dir.filePath(QStringLiteral("long.xml"));
    writeFile(path, "<?xml version=\"1.0\"?>\n<QVRZonewright><Areas><Area Type=\"NormalArea\" Id=\"1\">" + region
                        + "</Area></Areas></QVRZonewright>\n");
    AreaTableModel table;
    prepareTable(table, 3);
    const QStringList before = localContents(table);
    FileAreaManager manager;
    manager.setVersionType(7, SensorTypeInformation::RV);
    manager.setAreaModel(&table);
    SignalOrder order(manager);
    quint64 unsupported = 0;
    QCOMPARE(manager.importFile(path, &unsupported), accepted);
    if (!accepted) {
        QCOMPARE(order.names, QStringList{"failed"});
        QCOMPARE(localContents(table), before);
    } else if (element == QLatin1String("AreaComment")) {
        QCOMPARE(table.localArea(1)->comment().size(), XmlFileHandler::MaxCommentLength);
    } else {
        // Every point but the outline's ends is the list's 1234.
        QCOMPARE(table.localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->point(5).distance, 1234);
    }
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
    quint64 unsupported = 0;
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

void TestXmlProjectManager::failedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("limit");
    // The document outgrows the file's write buffer: a write call itself fails.
    QTest::newRow("large export") << 4 << 512;
    // The whole document still waits in the file's write buffer when the writing ends.
    QTest::newRow("small export") << 0 << 0;
}

// A write that fails once the file is open (the file-size limit of a child process) reports
// the failure and leaves the previous file as it was.
void TestXmlProjectManager::failedWriteKeepsThePreviousFile()
{
    QFETCH(int, rows);
    QFETCH(int, limit);
    AreaTableModel table;
    if (rows > 0)
        prepareTable(table, rows);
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
        const rlimit fileSize{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &fileSize);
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
    QVERIFY(fileBytes(path).size() > limit);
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
    quint64 unsupported = 0;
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

// Each model's import applies its own rules: RV before version type 2 takes no scan skip
// count, RVA resets a minimum detection width it does not know, MZC refuses an area that is
// disabled in the table.
void TestXmlProjectManager::importReadsWithTheModelsRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("reports");
    const QByteArray skipCount = "<Area Type=\"NormalArea\" Id=\"1\"><ScanSkipCount>2</ScanSkipCount><Regions/></Area>";
    const QByteArray width = "<Area Type=\"NormalArea\" Id=\"1\"><Regions><Region Type=\"Protection1\">"
                             "<MinDetectionWidth>9</MinDetectionWidth></Region></Regions></Area>";
    const QByteArray second = "<Area Type=\"NormalArea\" Id=\"2\"><Regions/></Area>";
    QTest::newRow("RV version 0, scan skip count") << int(SensorTypeInformation::RV) << 0 << skipCount
                                                   << int(ProjectManager::NoError) << QStringList{"unsupported 1"};
    QTest::newRow("RVA, unknown detection width") << int(SensorTypeInformation::RVA) << 7 << width
                                                  << int(ProjectManager::NoError) << QStringList{"unsupported 16"};
    QTest::newRow("RV, detection width") << int(SensorTypeInformation::RV) << 7 << width
                                         << int(ProjectManager::NoError) << QStringList{};
    QTest::newRow("MZC, disabled area") << int(SensorTypeInformation::MZC) << 7 << second
                                        << int(ProjectManager::ImportFailError) << QStringList{"importErrors 1"};
    QTest::newRow("RVA, disabled area") << int(SensorTypeInformation::RVA) << 7 << second
                                        << int(ProjectManager::ImportFailError) << QStringList{"importErrors 2"};
}

void TestXmlProjectManager::importReadsWithTheModelsRules()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QByteArray, area);
    QFETCH(int, result);
    QFETCH(QStringList, reports);
    const auto sensorModel = SensorTypeInformation::SensorModel(model);
    AreaTableModel table;
    prepareTable(table, 3, sensorModel);
    table.setEnabled(2, false);
    const QString path = m_dir.filePath(QStringLiteral("rules.xml"));
    writeFile(path, "<?xml version=\"1.0\"?><QVRZonewright><Areas>" + area + "</Areas></QVRZonewright>");
    XmlProjectManager manager;
    manager.setVersionType(version, sensorModel);
    manager.setAreaModel(&table);
    QStringList got;
    connect(&manager, &ProjectManager::currentAreasUnsupported, this,
        [&got](XmlFileHandler::AreaUnsupportErrors e) { got << QStringLiteral("unsupported %1").arg(int(e)); });
    connect(&manager, &ProjectManager::xmlFileImportErrors, this,
        [&got](XmlFileHandler::ImportFailErrors e) { got << QStringLiteral("importErrors %1").arg(int(e)); });
    QCOMPARE(int(manager.load(path, nullptr)), result);
    QCOMPARE(got, reports);
}

// Each model's export carries its own region elements: RV the delays of protection regions
// only, MZC also the tolerance and response time of the reference region, RVA the delays of
// warning regions too and the minimum detection width of protection regions.
void TestXmlProjectManager::exportWritesTheModelsElements_data()
{
    // The enabled regions of the reference area and of area 1, each with its elements in order.
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("regions");
    QTest::newRow("RV") << int(SensorTypeInformation::RV)
                        << QStringList{"Reference: Points Vertices", "Protection1: OnDelay OffDelay Points Vertices",
                                       "Warning1: Points Vertices", "Warning2: Points Vertices"};
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC)
                         << QStringList{"Reference: Tolerance ResponseTime Points Vertices",
                                        "Protection1: OnDelay OffDelay Points Vertices"};
    QTest::newRow("RVA") << int(SensorTypeInformation::RVA)
                         << QStringList{"Reference: Points Vertices",
                                        "Protection1: OnDelay OffDelay MinDetectionWidth Points Vertices",
                                        "Warning1: OnDelay OffDelay Points Vertices",
                                        "Warning2: OnDelay OffDelay Points Vertices"};
}

void TestXmlProjectManager::exportWritesTheModelsElements()
{
    QFETCH(int, model);
    QFETCH(QStringList, regions);
    const auto sensorModel = SensorTypeInformation::SensorModel(model);
    AreaTableModel table;
    prepareTable(table, 2, sensorModel);
    XmlProjectManager manager;
    manager.setVersionType(7, sensorModel);
    manager.setAreaModel(&table);
    const QString path = m_dir.filePath(QStringLiteral("model%1.xml").arg(model));
    QCOMPARE(manager.save(path, false), ProjectManager::NoError);
    QDomDocument written;
    QVERIFY(written.setContent(fileBytes(path)));
    QStringList found;
    const QDomNodeList areas = written.elementsByTagName(QStringLiteral("Area"));
    for (int a = 0; a < areas.size(); ++a) {
        const QDomElement area = areas.at(a).toElement();
        if (area.attribute(QStringLiteral("Type")) != QLatin1String("ReferenceArea")
            && area.attribute(QStringLiteral("Id")) != QLatin1String("1"))
            continue;
        const QDomNodeList list = area.elementsByTagName(QStringLiteral("Region"));
        for (int r = 0; r < list.size(); ++r) {
            const QDomElement region = list.at(r).toElement();
            QStringList names;
            for (QDomElement child = region.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                names << child.tagName();
            found << region.attribute(QStringLiteral("Type")) + QStringLiteral(": ") + names.join(QLatin1Char(' '));
        }
    }
    QCOMPARE(found, regions);
}

QTEST_MAIN(TestXmlProjectManager)
#include "tst_xmlprojectmanager.moc"
