/*
 * Exercises the import and export of XML area files on real AreaTableModel tables for the sensor
 * models RV, MZC and RVA. A typical test builds a table with readerTable, puts an XML text
 * together with normalArea and areasFile or names a fixture, runs importFile, and compares the
 * returned error and correction bits and the table's areas with expected values. Failure tests
 * take the table's text before the import and demand the same text afterwards. Round-trip tests
 * send the table through exportFile first. The tests share no fields, but the model and version
 * sit in the PluginsManager singleton, which readerTable sets, so a table has to be built for a
 * model before anything is imported for it.
 */
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

#include "files/xml/xmlfilehandler_mzc.h"
#include "files/xml/xmlfilehandler_rv.h"
#include "files/xml/xmlfilehandler_rva.h"
#include "files/xml/xmlsave_mzc.h"
#include "files/xml/xmlsave_rv.h"
#include "files/xml/xmlsave_rva.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"

#include <memory>

// Qt marks its SAX classes as deprecated, and mismatchedEndTag needs QXmlAttributes to call the
// handler directly. The matching QT_WARNING_POP stands at the end, after the last use.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Plain ints, so that the models can stand in int columns of the test data without registering the
// enum as a metatype. readerTable casts the value back to SensorModel.
constexpr int RV = SensorTypeInformation::RV;
constexpr int MZC = SensorTypeInformation::MZC;
constexpr int RVA = SensorTypeInformation::RVA;

// ZW_TEST_DATA_DIR has to be defined by the build as a string literal: it is joined with the next
// literal at compile time, inside QStringLiteral.
QString fixture(const QString &name)
{
    return QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/") + name;
}

// A value that is neither MZC nor RVA falls through to the RV handler. A further model therefore
// needs its own branch here and in writerFor, or its tests would quietly run with the RV classes.
std::unique_ptr<XmlFileHandler> handlerFor(int model)
{
    if (model == MZC)
        return std::make_unique<XmlFileHandler_MZC>();
    if (model == RVA)
        return std::make_unique<XmlFileHandler_RVA>();
    return std::make_unique<XmlFileHandler_RV>();
}

// Follows the same choice as handlerFor, with the same fall-through to RV. The two must agree on
// every model, since a round trip reads with the one what the other has written.
std::unique_ptr<AbstractXmlSaveManager> writerFor(int model)
{
    if (model == MZC)
        return std::make_unique<XmlSave_MZC>();
    if (model == RVA)
        return std::make_unique<XmlSave_RVA>();
    return std::make_unique<XmlSave_RV>();
}

// A table of the model: the reference area and further areas, three regions each, wide ranges.
std::unique_ptr<AreaTableModel> readerTable(int model, int rows = 4, int version = 7)
{
    // The singleton holds one model and version for the whole process, so the latest readerTable
    // call decides them. Tests that keep two tables at work build both for the same model;
    // mzcRaisesCounts turns to its RV table only once it has finished checking its MZC ones.
    PluginsManager::instance()->setModelAndVersion(model, version);
    auto table = std::make_unique<AreaTableModel>();
    table->updateRegionFactory();
    table->setVersionType(version, SensorTypeInformation::SensorModel(model));
    table->setRegionCount(3);
    // The rows include the reference area in row 0. The default of 4 therefore leaves the Ids 1 to
    // 3 for normal areas, and 4 is the first Id beyond the table.
    table->setItemCount(rows);
    table->setupReferenceArea(false);
    // A protection region's range follows its detection width.
    table->setMaxRange(20000.0);
    // Width 3 differs from the 2 that an RVA import puts in for a missing or refused width. A
    // region left untouched by the import can so be told from one that was given the fallback.
    table->setMinDetectionWidth(3);
    table->setWarningRange(20000.0);
    // An import refuses records for an area that is switched off, the reference area in row 0
    // included, so every row is enabled here. Tests of that refusal switch a row off again
    // afterwards.
    for (int row = 0; row < rows; ++row)
        table->setEnabled(row, true);
    return table;
}

// One text per row, the reference area first. Comparing two such lists is how the tests decide
// that an import left the table as it was; the position in the undo history is compared
// separately, through historyPositions.
QStringList contents(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.localContent(row));
    return texts;
}

// What one run of importFile reports. Errors and corrections are separate sets of bits: an error
// undoes the whole import, while a correction leaves the import in place with an adjusted value.
struct Outcome
{
    // False also when the file could not be opened, because parse is then not called at all.
    bool parsed = false;
    // Bits the tests expect: 0x01 for an Id that fits no row, 0x02 for a region record that cannot
    // be applied, 0x04 for a wrong file format. A record for a disabled area gives 0x01 on the MZC
    // but 0x02 on the RV.
    int errors = 0;
    // Bits the tests expect: 0x01 for a scan skip count the RV version type does not take, 0x08
    // for one out of range, 0x02 for a delay, 0x04 for a comment, 0x10 for a detection width.
    int corrections = 0;
};

// An import as the project manager runs it: snapshot, parse, results, undo on failure.
Outcome importFile(AreaTableModel &table, int model, int versionType, const QString &path)
{
    const std::unique_ptr<XmlFileHandler> handler = handlerFor(model);
    handler->setVersionType(versionType);
    // Handing over the table resets its areas for the import. The tests take their comparison
    // texts before importFile is called, so restoreSnapshot has to bring back the state from
    // before this call, not the reset one.
    handler->setAreaModel(&table);
    QFile file(path);
    Outcome outcome;
    // The && keeps parse from running on a file that did not open. In that case no root is seen
    // either, so the outcome carries the format error and the table is restored.
    outcome.parsed = file.open(QIODevice::ReadOnly) && handler->parse(&file);
    // Called after a failed parse too, and before the flags are read, so that whatever the results
    // add to the flags is part of the outcome.
    handler->resultAreas();
    outcome.errors = int(handler->importErrors());
    // A well-formed file with a foreign root gives the XML reader no reason to stop. The missing
    // root is turned into an error here, as the row "wrong root" expects with 0x04.
    if (!handler->isRootSeen())
        outcome.errors |= XmlFileHandler::FileFormatError;
    outcome.corrections = int(handler->unsupportErrors());
    // Corrections are left out of the condition on purpose of the contract tested below: an on
    // delay of 40 that became 30 stays in the table, whereas one bad Id takes every area back to
    // its snapshot.
    if (!outcome.parsed || outcome.errors)
        handler->restoreSnapshot();
    return outcome;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &body)
{
    // The file lies in the test's temporary directory and goes away with it. Opening for writing
    // truncates, so a second call with the same name replaces the earlier content.
    const QString path = dir.filePath(name);
    QFile file(path);
    // If the file cannot be opened the path is returned all the same, and importFile then reports
    // it as not parsed. On success the QFile closes when the function returns, so the bytes are
    // written out before an import opens the path.
    if (file.open(QIODevice::WriteOnly))
        file.write(body.toUtf8());
    return path;
}

// The local areas of the table written by the model's area file writer, as an export writes them.
QString exportFile(const QTemporaryDir &dir, const QString &name, int model, const AreaTableModel &table)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // The model's writer is only handed the areas, so the root element is put around them here.
    // Without it the import would report a format error for its own export.
    xml.writeStartElement(QStringLiteral("QVRZonewright"));
    QVector<QSharedPointer<AreaObject>> areas;
    // The shared pointers refer to the table's own areas, so what is written is the state at the
    // time of this call. Row 0 goes along, which is what lets the reference outline travel in the
    // file.
    for (int row = 0; row < table.rowCount(); ++row)
        areas.append(table.localArea(row));
    writerFor(model)->write(areas, &xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    // The stream writer puts UTF-8 into a byte array, and writeFile encodes the string as UTF-8
    // again. Decoding in between therefore gives back the same bytes.
    return writeFile(dir, name, QString::fromUtf8(bytes));
}

// A file with the given "Areas" content.
QString areasFile(const QTemporaryDir &dir, const QString &areas)
{
    // The content is inserted as raw XML without escaping. Tests use this to close "Areas" early
    // and open it again, which places an area outside the element. The file name is fixed, so each
    // import has to run before the same directory gets its next areas file.
    return writeFile(dir, QStringLiteral("areas.xml"),
                     QStringLiteral("<?xml version=\"1.0\"?>\n<QVRZonewright><Areas>%1</Areas></QVRZonewright>\n").arg(areas));
}

QString normalArea(int id, const QString &inner)
{
    // The Id is inserted first and the inner XML last, so a percent sign with a digit in the inner
    // text is not mistaken for a place marker of this template. The Id is not checked: 0, 4 and -3
    // are passed to provoke errors.
    return QStringLiteral("<Area Type=\"NormalArea\" Id=\"%1\">%2</Area>").arg(id).arg(inner);
}

// A drawn outline in every area, so that a reset shows and a restore can be checked.
void drawEverything(AreaTableModel &table)
{
    // Starts at row 0, so the reference area gets an outline as well.
    for (int row = 0; row < table.rowCount(); ++row) {
        AreaObject &area = *table.localArea(row);
        for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area.regionObjectAt(i);
            // A muting region takes its outline from its protection region.
            if (region->zoneType() == RegionType::MutingRegion)
                continue;
            // A local copy: the table changes only with setPoints below. The steps 100 to 199
            // exist on every grid the tests use, the coarsest having 271 points.
            QVector<RegionPoint> points = region->points();
            for (int p = 100; p < 200; ++p) {
                // The distance names its row and region: region 1 of row 2 gets 1000 + 20 + 1 =
                // 1021. An outline that came back in the wrong place would so change the compared
                // texts.
                points[p].setDistance(1000 + 10 * row + i);
                // Only the two ends of the drawn stretch are vertices; the 98 steps between them
                // are plain points.
                points[p].vertex = p == 100 || p == 199;
            }
            region->setPoints(points);
        }
        // The comments "keep1", "keep2" and so on belong to the normal areas alone; the reference
        // area in row 0 gets none. The failure test looks for "keep1" again after an undo.
        if (row > 0)
            area.setComment(QStringLiteral("keep%1").arg(row));
    }
}

// Equal texts; the first difference is printed otherwise.
bool sameTexts(const QStringList &actual, const QStringList &expected)
{
    // The sizes are settled first, so the loop below can index both lists with the same number.
    // The result is returned instead of checked with QVERIFY here, because that macro leaves only
    // the function it stands in, not the calling test.
    if (actual.size() != expected.size()) {
        qWarning("%d texts instead of %d", int(actual.size()), int(expected.size()));
        return false;
    }
    for (int i = 0; i < actual.size(); ++i) {
        const QString &a = actual.at(i);
        const QString &b = expected.at(i);
        if (a == b)
            continue;
        // Length of the common beginning. If one text is the start of the other, the count stops
        // at the end of the shorter one.
        int at = 0;
        while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
            ++at;
        // Prints up to 120 characters of each text, beginning 60 before the difference: one at
        // position 100 shows the characters from 40 on. The qMax keeps the start at 0 for an early
        // difference.
        qWarning("row %d differs at %d:\n%s\n%s", i, at, qPrintable(a.mid(qMax(0, at - 60), 120)),
                 qPrintable(b.mid(qMax(0, at - 60), 120)));
        return false;
    }
    return true;
}

// Where every area stands in its undo history: position, length, and whether it can undo and redo.
QList<QVector<int>> historyPositions(const AreaTableModel &table)
{
    QList<QVector<int>> positions;
    for (int row = 0; row < table.rowCount(); ++row) {
        const AreaObject &area = *table.localArea(row);
        // The two booleans become 0 or 1 so that one vector holds all four values. Comparing the
        // lists shows a step added to or lost from an area's history, even if the area's present
        // content is equal.
        positions << QVector<int>{area.currentIndex(), area.snapshotCount(), area.canUndo(), area.canRedo()};
    }
    return positions;
}

QStringList distances(const RegionObject *region)
{
    // Distances only. Callers that care about vertices compare the control points, or their count,
    // beside this list.
    QStringList list;
    for (const RegionPoint &p : region->points())
        list.append(QString::number(p.distance));
    return list;
}

// The first region of the kind a record's type names ("Warning1", "Protection1").
const RegionObject *firstRegionNamed(const AreaObject &area, const QString &recordType)
{
    // Only the beginning of the name counts, its number is ignored, and whatever does not begin
    // with "Warning" is taken for a protection region. "Reference" must therefore not be passed;
    // emptyElements deals with it before it calls this. The area keeps ownership of the returned
    // region.
    const int kind = recordType.startsWith(QLatin1String("Warning")) ? RegionType::WarningRegion : RegionType::ProtectionRegion;
    return area.findRegionObject(kind, 0);
}

// One row a model, in the column "model".
void addEveryModel()
{
    // Adds the column as well as the rows, so it may only be called from a data function, and a
    // test fed by it fetches "model" as an int.
    QTest::addColumn<int>("model");
    QTest::newRow("RV") << RV;
    QTest::newRow("MZC") << MZC;
    QTest::newRow("RVA") << RVA;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase before and
// cleanupTestCase after all others, and calls a test once for every row its "_data" slot adds. The
// class has no fields: each test builds its own table and, where it writes a file, its own
// temporary directory. What outlives a test is the PluginsManager singleton, which the next
// readerTable call sets anew.
class TestXmlFileHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixturesPerModel_data();
    void fixturesPerModel();
    void commentFilter_data();
    void commentFilter();
    void scanSkipCount_data();
    void scanSkipCount();
    void delayDefaults();
    void emptyElements_data();
    void emptyElements();
    void delaysOutsideTheSet_data();
    void delaysOutsideTheSet();
    void pointLists_data();
    void pointLists();
    void reductionKeepsDroppedVertices();
    void reductionClearsVerticesUpToNinety();
    void reductionToQuarterResolution();
    void importFailuresRestoreEveryArea_data();
    void importFailuresRestoreEveryArea();
    void mzcRaisesCounts();
    void mzcTotalRegionLimit();
    void mzcTotalCountsEveryKind();
    void mzcRecordLimit_data();
    void mzcRecordLimit();
    void disabledReferenceRegion_data();
    void disabledReferenceRegion();
    void disabledRegion_data();
    void disabledRegion();
    void numberedLookupTakesTheLastMatch();
    void rvaWarningsFollowTheFirstProtection();
    void rvaWarningsTakeTheProtectionSettings_data();
    void rvaWarningsTakeTheProtectionSettings();
    void rvaMinDetectionWidth_data();
    void rvaMinDetectionWidth();
    void normalAreaWithoutId_data();
    void normalAreaWithoutId();
    void areaOutsideAreas();
    void strayElementsLeaveNoText_data();
    void strayElementsLeaveNoText();
    void roundTrips_data();
    void roundTrips();
    void referenceOutlineRoundTrips_data();
    void referenceOutlineRoundTrips();
    void referenceIntoTheOnlyRow_data();
    void referenceIntoTheOnlyRow();
    void textInPieces();
    void entities();
    void mismatchedEndTag();
};

void TestXmlFileHandler::initTestCase()
{
    // Moves the standard paths to test locations, so that a run does not touch the user's own
    // settings and data. It has to happen before the first table is built, because that is where
    // the singleton comes into being for these tests.
    QStandardPaths::setTestModeEnabled(true);
}

void TestXmlFileHandler::cleanupTestCase()
{
    // Done here rather than at program end, while the application object that QTEST_MAIN creates
    // still exists.
    PluginsManager::destroyInstance();
}

void TestXmlFileHandler::fixturesPerModel_data()
{
    // Each row names a fixture with the comment, scan skip count and correction bits that area 1
    // should show after the import.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("scanSkip");
    QTest::addColumn<int>("corrections");

    // RV 2.4 takes blanks in comments, as its area editor does.
    QTest::newRow("RV") << RV << "rv_area.xml" << "Ab cd" << 2 << 0x04;
    QTest::newRow("MZC") << MZC << "mzc_area.xml" << "Ab cd" << 3 << 0x04;
    // The bit 0x10 goes with the detection width 2 that the test expects for the RVA: 2 is the
    // value put in place of a refused width.
    QTest::newRow("RVA") << RVA << "rva_area.xml" << "Abcd" << 1 << (0x04 | 0x10);
}

void TestXmlFileHandler::fixturesPerModel()
{
    QFETCH(int, model);
    QFETCH(QString, file);
    QFETCH(QString, comment);
    QFETCH(int, scanSkip);
    QFETCH(int, corrections);

    const auto table = readerTable(model);
    // Every area gets an outline and the normal ones a comment before the import. Without that,
    // the checks that rows 2 and 3 were reset would hold even if nothing had been reset.
    drawEverything(*table);
    const Outcome outcome = importFile(*table, model, -1, fixture(file));
    QVERIFY(outcome.parsed);
    QCOMPARE(outcome.errors, 0);
    // The delay bit 0x02 is masked out, so this test makes no statement on corrected delays;
    // delaysOutsideTheSet covers them.
    QCOMPARE(outcome.corrections & ~0x02, corrections);
    AreaObject &area = *table->localArea(1);
    QCOMPARE(area.comment(), comment);
    QCOMPARE(area.scanSkipCount(), scanSkip);
    const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
    // 1081 points is the full grid, at resolution 0.25. The grids of 0.5 and 1.0 used further down
    // have 541 and 271 points over the same field.
    QCOMPARE(protection->pointCount(), 1081);
    QCOMPARE(protection->point(11).distance, 1210);
    QCOMPARE(protection->controlPoints(), (QVector<int>{10, 13}));
    // Everything the file does not name is reset.
    QVERIFY(table->localArea(2)->isDefault());
    QVERIFY(table->localArea(3)->comment().isEmpty());
    if (model == RVA) {
        QCOMPARE(protection->minDetectionWidth(), 2);
        QCOMPARE(area.findRegionObject(RegionType::WarningRegion, 0)->point(20).distance, 2500);
    } else {
        // Only for RV and MZC; on the RVA the outline of the first warning region is compared in
        // its place.
        const RegionObject *reference = table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
        QCOMPARE(reference->point(4).distance, 1500);
    }
    if (model == MZC) {
        const RegionObject *reference = table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
        QCOMPARE(reference->tolerance(), 150);
        QCOMPARE(reference->responseTime(), 1);
        QCOMPARE(area.findRegionObject(RegionType::ProtectionRegion, 1)->point(21).distance, 800);
    }
    if (model == RV)
        QCOMPARE(area.findRegionObject(RegionType::WarningRegion, 1)->point(21).distance, 2500);
}

void TestXmlFileHandler::commentFilter_data()
{
    // In every row the bit 0x04 is expected exactly when the text comes out different from what
    // the file holds, whether characters were dropped or the end was cut.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("corrections");

    // A comment keeps what the area editor takes for the version: every printable character
    // but "#" where the version extends comments (RV 2.3 and later, the RVA) and on the MZC,
    // else letters and digits only.
    const QString seventy = QString(70, QLatin1Char('x'));
    QTest::newRow("RV 2.4 blank and #") << RV << 7 << "Ab c#d" << "Ab cd" << 0x04;
    QTest::newRow("RV 2.1 blank and #") << RV << 3 << "Ab c#d" << "Abcd" << 0x04;
    QTest::newRow("RV 2.4 blank only") << RV << 7 << "Area one comment" << "Area one comment" << 0;
    QTest::newRow("RV 0.1 blank only") << RV << 0 << "Area one comment" << "Areaonecomment" << 0x04;
    QTest::newRow("RVA 1.1 blank and #") << RVA << 2 << "Ab c#d" << "Ab cd" << 0x04;
    QTest::newRow("MZC only #") << MZC << 7 << "Ab c#d" << "Ab cd" << 0x04;
    QTest::newRow("70 letters") << RV << 7 << seventy << seventy.left(64) << 0x04;
    QTest::newRow("64 letters") << MZC << 7 << seventy.left(64) << seventy.left(64) << 0;
    QTest::newRow("plain") << RVA << 7 << "Dock7" << "Dock7" << 0;
    QTest::newRow("empty element") << RV << 7 << "" << "" << 0;
    // The area's text form has no room for its separators.
    QTest::newRow("MZC separators") << MZC << 7 << "a=b|c" << "abc" << 0x04;
    QTest::newRow("RV 2.4 separators") << RV << 7 << "a=b|c" << "abc" << 0x04;
    // The ends of each range stay, the characters next to them go.
    QTest::newRow("RV 2.1 range ends") << RV << 3 << "/0:9@A[Z`a{z" << "09AZaz" << 0x04;
    QTest::newRow("RV 2.1 range ends only") << RV << 3 << "09AZaz" << "09AZaz" << 0;
    // "~" is the last printable ASCII character, the upper end of what the extended comments keep.
    QTest::newRow("MZC tilde") << MZC << 7 << "~Ab~" << "~Ab~" << 0;
}

void TestXmlFileHandler::commentFilter()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    QFETCH(int, corrections);

    QTemporaryDir dir;
    // The version goes into the table and the singleton, and it is what the filter follows here.
    // The version type handed to importFile stays at -1 in every row.
    const auto table = readerTable(model, 4, version);
    // Gives area 2 the comment "keep2", so the row with an empty element shows that the earlier
    // comment is gone.
    drawEverything(*table);
    // Escaped, so that a comment holding "<" or "&" would reach the handler as text and not as
    // markup.
    const QString path = areasFile(dir, normalArea(2, QStringLiteral("<AreaComment>%1</AreaComment>").arg(comment.toHtmlEscaped())));
    const Outcome outcome = importFile(*table, model, -1, path);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, corrections);
    QCOMPARE(table->localArea(2)->comment(), expected);
}

void TestXmlFileHandler::scanSkipCount_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("corrections");

    // RV version types 0 and 1 do not take a scan skip count. A value other than 0 becomes 0 with
    // 0x01, and that decision comes before the range: 5 under type 1 gives 0x01, not 0x08. A 0
    // needs no correction.
    QTest::newRow("RV type 1, 2") << RV << 1 << "2" << 0 << 0x01;
    QTest::newRow("RV type 0, 0") << RV << 0 << "0" << 0 << 0;
    QTest::newRow("RV type -1, 2") << RV << -1 << "2" << 2 << 0;
    // The count runs from 0 to 3. Values outside, here 4, 5 and -1, become 0 instead of the
    // nearest limit and are reported with 0x08.
    QTest::newRow("RV type 7, 5") << RV << 7 << "5" << 0 << 0x08;
    QTest::newRow("RV type 1, 5") << RV << 1 << "5" << 0 << 0x01;
    QTest::newRow("RV type 2, 2") << RV << 2 << "2" << 2 << 0;
    QTest::newRow("RV type 7, 4") << RV << 7 << "4" << 0 << 0x08;
    QTest::newRow("RV type 7, 3") << RV << 7 << "3" << 3 << 0;
    QTest::newRow("RV type 7, -1") << RV << 7 << "-1" << 0 << 0x08;
    // The same version type 1 that refuses a count on the RV takes 3 on the MZC.
    QTest::newRow("MZC type 1, 3") << MZC << 1 << "3" << 3 << 0;
    QTest::newRow("MZC type 7, 4") << MZC << 7 << "4" << 0 << 0x08;
    QTest::newRow("RVA -1") << RVA << 7 << "-1" << 0 << 0x08;
    QTest::newRow("MZC -1") << MZC << 7 << "-1" << 0 << 0x08;
    // An empty element and letters both read as 0. As 0 is within the range, no correction is
    // reported.
    QTest::newRow("empty") << RVA << 7 << "" << 0 << 0;
    QTest::newRow("letters") << MZC << 7 << "two" << 0 << 0;
}

void TestXmlFileHandler::scanSkipCount()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(QString, value);
    QFETCH(int, expected);
    QFETCH(int, corrections);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    // No row expects 1, so the value read afterwards has to come from the import, be it the file's
    // number or the reset to 0.
    table->localArea(1)->setScanSkipCount(1);
    const QString path = areasFile(dir, normalArea(1, QStringLiteral("<ScanSkipCount>%1</ScanSkipCount>").arg(value)));
    const Outcome outcome = importFile(*table, model, versionType, path);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, corrections);
    QCOMPARE(table->localArea(1)->scanSkipCount(), expected);
}

void TestXmlFileHandler::delayDefaults()
{
    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    // Both regions get what the reader applies; the region's own parameters judge it.
    const QString path = areasFile(dir,
        QStringLiteral("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\"/></Regions></Area>")
        + normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection1\"><OffDelay/></Region>"
                                       "<Region Type=\"Protection2\"/></Regions>")));
    const Outcome outcome = importFile(*table, MZC, 7, path);
    QCOMPARE(outcome.errors, 0);
    // The reference record has no child elements at all, so the tolerance of 100 and the response
    // time of 0 are the defaults for absent elements.
    const RegionObject *reference = table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
    QCOMPARE(reference->tolerance(), 100);
    QCOMPARE(reference->responseTime(), 0);

    // What a region makes of the defaults, as if set directly: 9 on, 2 for the empty element, 5 when absent.
    const auto probe = readerTable(MZC);
    // A region from a second, untouched table works out the expected values. Each setter is read
    // back before the next call changes the same region, and its result says whether the region
    // took the value as it was.
    RegionObject *first = probe->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    const bool onTaken = first->setOnDelay(9);
    const int on = first->onDelay();
    const bool emptyTaken = first->setOffDelay(2);
    const int offEmpty = first->offDelay();
    const bool absentTaken = first->setOffDelay(5);
    const int offAbsent = first->offDelay();

    const AreaObject &area = *table->localArea(1);
    // Protection1 has no on delay element, hence 9, and an empty off delay element, hence 2.
    // Protection2 has no off delay element, hence 5. Empty and absent are two different cases for
    // the off delay.
    QCOMPARE(area.findRegionObject(RegionType::ProtectionRegion, 0)->onDelay(), on);
    QCOMPARE(area.findRegionObject(RegionType::ProtectionRegion, 0)->offDelay(), offEmpty);
    QCOMPARE(area.findRegionObject(RegionType::ProtectionRegion, 1)->offDelay(), offAbsent);
    // The delay bit must be set exactly when the region refused at least one of the three
    // defaults.
    QCOMPARE(bool(outcome.corrections & 0x02), !(onTaken && emptyTaken && absentTaken));
    // An implication written with "or": if the region took both 2 and 5 unchanged, the two results
    // must differ. Otherwise the test could not tell an empty element from a missing one.
    QVERIFY(offEmpty != offAbsent || !absentTaken || !emptyTaken);
}

void TestXmlFileHandler::emptyElements_data()
{
    // A value of -1 marks what the row's region is not checked for: the reference row has no
    // delays, the others no tolerance or response time. The test branches on the region, so -1 is
    // not compared with anything.
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("responseTime");

    // An empty element stands for 9 on, 2 off, a tolerance of 100 mm and response time 0.
    QTest::newRow("on delay") << "Protection1" << "<OnDelay/><OffDelay>3</OffDelay>" << 9 << 3 << -1 << -1;
    QTest::newRow("warning on delay") << "Warning1" << "<OnDelay></OnDelay><OffDelay>4</OffDelay>" << 9 << 4 << -1 << -1;
    QTest::newRow("both delays") << "Protection1" << "<OnDelay/><OffDelay/>" << 9 << 2 << -1 << -1;
    QTest::newRow("reference") << "Reference" << "<Tolerance/><ResponseTime/>" << -1 << -1 << 100 << 0;
}

// The MZC reads every one of these elements, the reference region's among them.
void TestXmlFileHandler::emptyElements()
{
    QFETCH(QString, region);
    QFETCH(QString, elements);
    QFETCH(int, on);
    QFETCH(int, off);
    QFETCH(int, tolerance);
    QFETCH(int, responseTime);

    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    // Both strings go in with one arg call, which fills the two markers at once; a percent sign in
    // the first cannot swallow the second.
    const QString record = QStringLiteral("<Regions><Region Type=\"%1\">%2</Region></Regions>").arg(region, elements);
    // The reference record has to stand in an area of type "ReferenceArea", which carries no Id,
    // while the delay rows go into area 1.
    const QString xml = region == QLatin1String("Reference")
        ? QStringLiteral("<Area Type=\"ReferenceArea\">%1</Area>").arg(record)
        : normalArea(1, record);
    const Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, 0);
    if (region == QLatin1String("Reference")) {
        const RegionObject *reference = table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
        QVERIFY(reference);
        QCOMPARE(reference->tolerance(), tolerance);
        QCOMPARE(reference->responseTime(), responseTime);
        // Leaves before the delay checks, whose columns hold -1 for this row.
        return;
    }
    const RegionObject *read = firstRegionNamed(*table->localArea(1), region);
    QVERIFY(read);
    QCOMPARE(read->onDelay(), on);
    QCOMPARE(read->offDelay(), off);
}

void TestXmlFileHandler::delaysOutsideTheSet_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("delays");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("corrections");

    // Every model's regions take the delay indices 0 to 30; a larger one becomes 30, the nearest,
    // and the import says so.
    QTest::newRow("MZC protection on 40") << MZC << "Protection1" << "<OnDelay>40</OnDelay><OffDelay>3</OffDelay>" << 30 << 3 << 0x02;
    QTest::newRow("MZC protection off 31") << MZC << "Protection1" << "<OnDelay>12</OnDelay><OffDelay>31</OffDelay>" << 12 << 30 << 0x02;
    QTest::newRow("MZC warning on 35") << MZC << "Warning1" << "<OnDelay>35</OnDelay><OffDelay>4</OffDelay>" << 30 << 4 << 0x02;
    QTest::newRow("RV protection on 99") << RV << "Protection1" << "<OnDelay>99</OnDelay><OffDelay>6</OffDelay>" << 30 << 6 << 0x02;
    QTest::newRow("RVA protection off 64") << RVA << "Protection1" << "<OnDelay>11</OnDelay><OffDelay>64</OffDelay>" << 11 << 30 << 0x02;
    QTest::newRow("RVA warning on 31") << RVA << "Warning1" << "<OnDelay>31</OnDelay><OffDelay>7</OffDelay>" << 30 << 7 << 0x02;
    // The two ends of the set, 30 and 0, pass unchanged and without a correction.
    QTest::newRow("MZC both in the set") << MZC << "Protection1" << "<OnDelay>30</OnDelay><OffDelay>0</OffDelay>" << 30 << 0 << 0;
}

// A delay the region has no entry for is corrected, never taken silently.
void TestXmlFileHandler::delaysOutsideTheSet()
{
    QFETCH(int, model);
    QFETCH(QString, region);
    QFETCH(QString, delays);
    QFETCH(int, on);
    QFETCH(int, off);
    QFETCH(int, corrections);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    const QString path = areasFile(dir, normalArea(1, QStringLiteral("<Regions><Region Type=\"%1\">%2</Region></Regions>").arg(region, delays)));
    const Outcome outcome = importFile(*table, model, 7, path);
    // A corrected delay is not an error. importFile therefore does not restore the snapshot, and
    // the replaced value can be read from the region below.
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, corrections);
    const RegionObject *read = firstRegionNamed(*table->localArea(1), region);
    QVERIFY(read);
    QCOMPARE(read->onDelay(), on);
    QCOMPARE(read->offDelay(), off);
}

void TestXmlFileHandler::pointLists_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("vertices");
    QTest::addColumn<QStringList>("expected"); // "step:distance" probes, "count" first
    QTest::addColumn<QString>("expectedVertices");

    // 540 entries match none of the shorter grids, which have 541 and 271. The list is laid from
    // step 0 on, so entry 539 stays at step 539, and the steps from 540 to 1080 are filled with 0.
    QStringList p540;
    for (int i = 0; i < 540; ++i)
        p540.append(QString::number(1000 + i));
    QTest::newRow("540 padded") << RVA << p540.join(',') << "0,539" << QStringList{"1081", "0:1000", "539:1539", "540:0", "1080:0"} << "0,539";
    // 2000 entries are cut to the 1081 the region has. Vertex 1080 is the last step and stays;
    // 1500 lies beyond and is dropped.
    QStringList p2000;
    for (int i = 0; i < 2000; ++i)
        p2000.append(QString::number(i));
    QTest::newRow("2000 cut") << RVA << p2000.join(',') << "1080,1500" << QStringList{"1081", "1080:1080"} << "1080";
    // -5 becomes 0, 99999 the region's largest range, and "x" reads as 0. The empty entry between
    // the two commas takes no step of its own, so 7 lands on step 3, not 4. Of the named vertices,
    // 1 and 3 remain: steps 0, 2 and 4 hold distance 0, and "x" and -1 name no further one.
    QTest::newRow("clamped and not numbers") << RV << "-5,99999,x,,7" << "0,1,2,3,4,x,-1" << QStringList{"1081", "0:0", "1:max", "2:0", "3:7"} << "1,3";
    QTest::newRow("empty") << RV << "" << "" << QStringList{"1081", "0:0", "1080:0"} << "";
    // The list of a region of half or quarter resolution (an MZC file of many areas) read into a
    // region of full resolution: its outline spans the whole field, the steps between its own
    // stepping towards the next distance.
    QStringList half;
    // Entry i of the 541 lands on step 2i. Step 1 lies between 1000 and 1002 and gets 1001; step
    // 1079 lies between 2078 and 2080 and gets 2079. The vertices move the same way: 270 to step
    // 540, 540 to step 1080.
    for (int i = 0; i < 541; ++i)
        half.append(QString::number(1000 + 2 * i));
    const QStringList halfProbes{"1081", "0:1000", "1:1001", "540:1540", "541:1541", "1079:2079", "1080:2080"};
    QTest::newRow("MZC half resolution spans the field") << MZC << half.join(',') << "0,270,540" << halfProbes << "0,540,1080";
    QTest::newRow("RVA half resolution spans the field") << RVA << half.join(',') << "0,270,540" << halfProbes << "0,540,1080";
    QTest::newRow("RV half resolution spans the field") << RV << half.join(',') << "0,270,540" << halfProbes << "0,540,1080";
    // Entry i of the 271 lands on step 4i. Step 1077 follows step 1076, which holds entry 269 with
    // 2076, and gets 2077. Vertex 135 moves to step 540 and 270 to step 1080.
    QStringList quarter;
    for (int i = 0; i < 271; ++i)
        quarter.append(QString::number(1000 + 4 * i));
    QTest::newRow("MZC quarter resolution spans the field") << MZC << quarter.join(',') << "0,135,270"
        << QStringList{"1081", "0:1000", "3:1003", "540:1540", "1077:2077", "1080:2080"} << "0,540,1080";
}

void TestXmlFileHandler::pointLists()
{
    QFETCH(int, model);
    QFETCH(QString, points);
    QFETCH(QString, vertices);
    QFETCH(QStringList, expected);
    QFETCH(QString, expectedVertices);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    const QString path = areasFile(dir, normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection1\"><Points>%1</Points><Vertices>%2</Vertices></Region></Regions>").arg(points, vertices)));
    QCOMPARE(importFile(*table, model, 7, path).errors, 0);
    const RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(region->pointCount(), expected.first().toInt());
    // Each probe is split at the colon into step and distance. "max" stands for the range the
    // region itself reports, so the row does not have to know a number that depends on the
    // region's settings.
    for (const QString &probe : expected.mid(1))
        QCOMPARE(region->point(probe.section(':', 0, 0).toInt()).distance,
                 probe.section(':', 1) == QLatin1String("max") ? int(region->maxRange()) : probe.section(':', 1).toInt());
    QStringList found;
    for (int step : region->controlPoints())
        found.append(QString::number(step));
    QCOMPARE(found.join(','), expectedVertices);
}

void TestXmlFileHandler::reductionKeepsDroppedVertices()
{
    QTemporaryDir dir;
    const auto table = readerTable(RV);
    // Full-resolution entries into a region of half resolution: every second entry is kept.
    QStringList points;
    // Entries 0 to 9 are 50, the others 1000 plus their index. A kept entry is thus recognisable
    // by its distance: entry 22 shows as 1022.
    for (int i = 0; i < 1081; ++i)
        points.append(QString::number(i < 10 ? 50 : 1000 + i));
    // Vertex 3 lies between kept entries 2 and 4 (distance 50: no vertex, cleared); vertex 21
    // between 20 and 22 (22 becomes a vertex with its distance); vertex 1080 is the last entry.
    const QString xml = normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection1\"><Points>%1</Points><Vertices>3,21,40,1080</Vertices></Region></Regions>").arg(points.join(',')));
    // Set on the region itself before the import, which leaves 541 points. Entry 2k of the file
    // then becomes point k.
    table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->setResolution(0.5);
    const QString path = areasFile(dir, xml);
    // setAreaModel resets the area; the region keeps its grid.
    QCOMPARE(importFile(*table, RV, 7, path).errors, 0);
    const RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(region->pointCount(), 541);
    QCOMPARE(region->point(2).distance, 0);   // entry 4: vertex of 3 at distance 50 -> cleared
    QVERIFY(!region->point(2).vertex);
    // Vertex 21 is not kept itself and moves forward to entry 22, which is point 11.
    QCOMPARE(region->point(11).distance, 1022); // entry 22
    QVERIFY(region->point(11).vertex);
    QVERIFY(region->point(20).vertex);        // entry 40 kept as it is
    QVERIFY(region->point(540).vertex);
    // Point 10 is entry 20, the kept neighbour on the other side of vertex 21. It must stay a
    // plain point, because a dropped vertex moves forward only.
    QVERIFY(!region->point(10).vertex);
}

// A vertex dropped by the reduction moves to the next kept entry when its distance is above 90;
// at 90 and below that entry is cleared.
void TestXmlFileHandler::reductionClearsVerticesUpToNinety()
{
    QTemporaryDir dir;
    const auto table = readerTable(RV);
    QStringList points;
    // One entry exactly at the limit and one just above: 90 is cleared to 0, 91 keeps its distance
    // and becomes the vertex.
    for (int i = 0; i < 1081; ++i)
        points.append(QString::number(i == 4 ? 90 : i == 8 ? 91 : 1000));
    // Vertices 3 and 7 lie between kept entries: entry 4 (90) and entry 8 (91) follow them.
    const QString xml = normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection1\"><Points>%1</Points><Vertices>3,7</Vertices></Region></Regions>").arg(points.join(',')));
    table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->setResolution(0.5);
    QCOMPARE(importFile(*table, RV, 7, areasFile(dir, xml)).errors, 0);
    const RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(region->pointCount(), 541);
    QCOMPARE(region->point(2).distance, 0);
    QVERIFY(!region->point(2).vertex);
    QCOMPARE(region->point(4).distance, 91);
    QVERIFY(region->point(4).vertex);
    // Entry 8 is point 4. It is the only vertex left of the two in the file.
    QCOMPARE(region->controlPoints(), (QVector<int>{4}));
}

// Into a region of quarter resolution every fourth entry is kept: a vertex on any of the three
// entries between two kept ones moves to the next kept entry.
void TestXmlFileHandler::reductionToQuarterResolution()
{
    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    QStringList points;
    for (int i = 0; i < 1081; ++i)
        points.append(QString::number(1000 + i));
    // 5 lies between kept entries 4 and 8, 10 between 8 and 12.
    const QString xml = normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection1\"><Points>%1</Points><Vertices>0,5,10,1080</Vertices></Region></Regions>").arg(points.join(',')));
    // Resolution 1.0 gives 271 points, so point k holds entry 4k with the distance 1000 + 4k.
    table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->setResolution(1.0);
    QCOMPARE(importFile(*table, MZC, 7, areasFile(dir, xml)).errors, 0);
    const RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(region->pointCount(), 271);
    // Vertex 0 is kept as it is, 5 moves to entry 8 and so to point 2, 10 to entry 12 and point 3,
    // and 1080 is the last point, 270.
    QCOMPARE(region->controlPoints(), (QVector<int>{0, 2, 3, 270}));
    QCOMPARE(region->point(1).distance, 1004);
    QCOMPARE(region->point(2).distance, 1008);
    QCOMPARE(region->point(3).distance, 1012);
    QCOMPARE(region->point(270).distance, 2080);
}

void TestXmlFileHandler::importFailuresRestoreEveryArea_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("file"); // a fixture name, or the "Areas" content
    QTest::addColumn<int>("errors");
    // Beyond a row to switch off, the column has two special values: -1 leaves the table as it is,
    // and -2 turns muting on for the table.
    QTest::addColumn<int>("disabledRow");

    // The template brings its own "Regions" element, so it fits one record. Rows with several
    // records write the element themselves or join two templates.
    const QString region = QStringLiteral("<Regions><Region Type=\"%1\"><Points>0,900</Points></Region></Regions>");
    QTest::newRow("Id 0") << RV << normalArea(0, QString()) << 0x01 << -1;
    QTest::newRow("Id letters") << RVA << QStringLiteral("<Area Type=\"NormalArea\" Id=\"one\"/>") << 0x01 << -1;
    QTest::newRow("Id beyond the rows") << MZC << normalArea(4, QString()) << 0x01 << -1;
    QTest::newRow("Id negative") << RV << normalArea(-3, QString()) << 0x01 << -1;
    QTest::newRow("wrong root") << RV << "wrong_root.xml" << 0x04 << -1;
    QTest::newRow("nested same name") << RVA << "nested_same.xml" << 0x04 << -1;
    // Joins two templates into one "Regions" element: the closing tag is removed from the first,
    // and mid(9) skips the nine characters of "<Regions>" in the second. The area has a single
    // protection region, so the second record has no target.
    QTest::newRow("RV Protection2 of one") << RV << normalArea(1, region.arg("Protection1").replace("</Regions>", "") + region.arg("Protection2").mid(9)) << 0x02 << -1;
    QTest::newRow("RV Warning3 of two") << RV << normalArea(2, QStringLiteral("<Regions><Region Type=\"Warning1\"/><Region Type=\"Warning2\"/><Region Type=\"Warning3\"/></Regions>")) << 0x02 << -1;
    QTest::newRow("RV muting without muting") << RV << normalArea(2, region.arg("Muting1")) << 0x02 << -1;
    QTest::newRow("MZC six records") << MZC
        << normalArea(1, QStringLiteral("<Regions>%1</Regions>").arg(QString(QStringLiteral("<Region Type=\"Protection1\"/>")).repeated(6))) << 0x02 << -1;
    QTest::newRow("MZC Protection17") << MZC << normalArea(1, region.arg("Protection17")) << 0x02 << -1;
    // Numbers an MZC area could hold but the editor cuts back (5 protection, 4 warning regions).
    // Number 1 is looked up first and finds the last type holding the digit 1.
    QTest::newRow("MZC Protection12") << MZC << normalArea(1, region.arg("Protection12")) << 0x02 << -1;
    QTest::newRow("MZC Protection16") << MZC << normalArea(3, region.arg("Protection16")) << 0x02 << -1;
    QTest::newRow("MZC Warning14") << MZC << normalArea(2, region.arg("Warning14")) << 0x02 << -1;
    // With muting on, an MZC area takes ten records, so these six are not too many. What is
    // refused is number 6, one above the five protection regions an area keeps.
    QString sixth;
    for (int number = 1; number <= 6; ++number)
        sixth += QStringLiteral("<Region Type=\"Protection%1\"/>").arg(number);
    QTest::newRow("MZC Protection6 with muting") << MZC << normalArea(1, QStringLiteral("<Regions>%1</Regions>").arg(sixth)) << 0x02 << -2;
    // The lowest int: one less is no int.
    QTest::newRow("RV Protection of the lowest number") << RV << normalArea(1, region.arg("Protection-2147483648")) << 0x02 << -1;
    QTest::newRow("MZC Warning of the lowest number") << MZC << normalArea(1, region.arg("Warning-2147483648")) << 0x02 << -1;
    QTest::newRow("MZC Muting1") << MZC << normalArea(1, region.arg("Muting1")) << 0x02 << -1;
    // The same content for a disabled area is an area error, 0x01, on the MZC, and a region error,
    // 0x02, on the RV in the next row.
    QTest::newRow("MZC disabled area") << MZC << normalArea(2, QStringLiteral("<AreaComment>x</AreaComment>")) << 0x01 << 2;
    QTest::newRow("RV disabled area") << RV << normalArea(2, QStringLiteral("<AreaComment>x</AreaComment>")) << 0x02 << 2;
    QTest::newRow("RV disabled reference area") << RV
        << QStringLiteral("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\"><Points>0,900</Points></Region></Regions></Area>")
        << 0x02 << 0;
    QTest::newRow("MZC eleven records with muting") << MZC
        << normalArea(1, QStringLiteral("<Regions>%1</Regions>").arg(QString(QStringLiteral("<Region Type=\"Protection1\"/>")).repeated(11))) << 0x02 << -2;
    // The Id is checked even for an area outside "Areas": 9 is beyond the rows and fails the
    // import. areaOutsideAreas shows the other side, where a valid Id there goes through and
    // nothing is taken.
    QTest::newRow("area outside Areas") << RV << QStringLiteral("</Areas><Area Type=\"NormalArea\" Id=\"9\"/><Areas>") << 0x01 << -1;
}

void TestXmlFileHandler::importFailuresRestoreEveryArea()
{
    QFETCH(int, model);
    QFETCH(QString, file);
    QFETCH(int, errors);
    QFETCH(int, disabledRow);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    // Rows are switched off and muting is turned on before the drawing, so both belong to the
    // state that the restore has to reproduce.
    if (disabledRow >= 0)
        table->setEnabled(disabledRow, false);
    if (disabledRow == -2)
        table->setMutingEnabled(true);
    drawEverything(*table);
    // The drawing is one step of every area's history, a comment edit the next.
    table->resetUndoState();
    // From row 1 on, since only the normal areas were given a comment to edit. The edit makes one
    // undo step on top of the drawing.
    for (int row = 1; row < table->rowCount(); ++row)
        table->localArea(row)->setComment(QStringLiteral("Edited%1").arg(row));
    // Text and history are taken after the last change and before the import. A further edit
    // between here and importFile would show up as a failed restore.
    const QStringList before = contents(*table);
    const QList<QVector<int>> historyBefore = historyPositions(*table);
    // Guards the rows with muting. Without it the six records would be refused for their number,
    // with the same 0x02, and the row would pass without testing region number 6.
    if (disabledRow == -2)
        QVERIFY(table->localArea(1)->isMutingEnabled());
    // The column holds either a fixture's name or XML content; the ending ".xml" tells them apart.
    const QString path = file.endsWith(QLatin1String(".xml")) ? fixture(file) : areasFile(dir, file);
    const Outcome outcome = importFile(*table, model, 7, path);
    QCOMPARE(outcome.errors, errors);
    QVERIFY(sameTexts(contents(*table), before));
    // The history too is as before: Undo gives the drawing without the edit.
    QCOMPARE(historyPositions(*table), historyBefore);
    // The restore must not leave a step of its own in the history. If it did, this undo would take
    // back the import and show "Edited1" instead of "keep1".
    table->localArea(1)->undo();
    QCOMPARE(table->localArea(1)->comment(), QStringLiteral("keep1"));
    // The undo took back the comment edit alone; the outline drawn before is still there.
    QVERIFY(!table->localArea(1)->isDefault());
}

void TestXmlFileHandler::mzcRaisesCounts()
{
    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    drawEverything(*table);
    // Protection2 in an area of one protection region: the count grows and the record applies.
    const QString raised = normalArea(2, QStringLiteral("<Regions><Region Type=\"Protection1\"/><Region Type=\"Protection2\"><Points>0,0,700,700</Points><Vertices>2,3</Vertices></Region></Regions>"));
    Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, raised));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(table->localArea(2)->protectionCount(), 2);
    const RegionObject *second = table->localArea(2)->findRegionObject(RegionType::ProtectionRegion, 1);
    QVERIFY(second);
    // Where the new region's range is below 700 the distance is held at that range, so the
    // expected value is the smaller of the two.
    QCOMPARE(second->point(3).distance, qMin(700, int(second->maxRange())));
    // With a range of 0 both distances would be 0, and points at distance 0 are not kept as
    // vertices.
    QCOMPARE(second->controlPointCount(), second->maxRange() > 0 ? 2 : 0);

    // Up to the five protection regions the editor keeps.
    const auto fifth = readerTable(MZC);
    outcome = importFile(*fifth, MZC, 7, areasFile(dir, normalArea(3, QStringLiteral(
        "<Regions><Region Type=\"Protection1\"/><Region Type=\"Protection2\"/><Region Type=\"Protection3\"/>"
        "<Region Type=\"Protection4\"/><Region Type=\"Protection5\"><Points>0,0,700,700</Points><Vertices>2,3</Vertices></Region></Regions>"))));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(fifth->localArea(3)->protectionCount(), AreaObject::MaxProtectionRegions);
    const RegionObject *last = fifth->localArea(3)->findRegionObject(RegionType::ProtectionRegion, 4);
    QVERIFY(last);
    QCOMPARE(last->point(3).distance, qMin(700, int(last->maxRange())));

    // The same, then a failure: the counts come back with the snapshot.
    const auto failing = readerTable(MZC);
    drawEverything(*failing);
    const QStringList before = contents(*failing);
    const int count = failing->localArea(2)->protectionCount();
    // Area 2 is raised to two protection regions first, and only then does the area with Id 0 fail
    // the file. The restore has to undo a change in the number of regions, not just in their
    // values.
    outcome = importFile(*failing, MZC, 7, areasFile(dir, raised + normalArea(0, QString())));
    QCOMPARE(outcome.errors, 0x01);
    QCOMPARE(failing->localArea(2)->protectionCount(), count);
    QVERIFY(sameTexts(contents(*failing), before));

    // RV: the same record fails and the area's later records are not applied.
    const auto rv = readerTable(RV);
    const QString later = normalArea(1, QStringLiteral("<Regions><Region Type=\"Protection2\"/><Region Type=\"Warning1\"><Points>0,900</Points></Region></Regions>"));
    // The handler is run by hand because importFile would restore the snapshot after the error,
    // and the state the failed record left behind could no longer be seen.
    const std::unique_ptr<XmlFileHandler> handler = handlerFor(RV);
    handler->setAreaModel(rv.get());
    QFile in(areasFile(dir, later));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(handler->parse(&in));
    QCOMPARE(int(handler->importErrors()), 0x02);
    // Warning1 comes after the failed Protection2 in the same area. Had it been applied, step 1
    // would hold 900.
    QCOMPARE(rv->localArea(1)->findRegionObject(RegionType::WarningRegion, 0)->point(1).distance, 0);
}

void TestXmlFileHandler::mzcTotalRegionLimit()
{
    QTemporaryDir dir;
    // 37 rows are the reference area and the normal areas 1 to 36.
    const int rows = 37;
    const auto table = readerTable(MZC, rows);
    QString areas;
    QString five;
    for (int k = 1; k <= 5; ++k)
        five += QStringLiteral("<Region Type=\"Protection%1\"/>").arg(k);
    for (int id = 1; id <= 35; ++id)
        areas += normalArea(id, QStringLiteral("<Regions>%1</Regions>").arg(five));
    // 35 areas of 5 regions: 175, within the limit.
    Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, areas));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(table->localArea(35)->regionCount(AreaObject::AllRegions), 5);

    // Two more regions in area 36: 177.
    const QStringList before = contents(*table);
    // The file grows by area 36 and still holds the 35 others, since each import begins from reset
    // areas. Area 36 alone would stay far below the limit.
    areas += normalArea(36, QStringLiteral("<Regions><Region Type=\"Protection1\"/><Region Type=\"Protection2\"/></Regions>"));
    outcome = importFile(*table, MZC, 7, areasFile(dir, areas));
    QCOMPARE(outcome.errors, 0x02);
    QVERIFY(sameTexts(contents(*table), before));
}

void TestXmlFileHandler::mzcRecordLimit_data()
{
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("errors");

    // The limit from both sides: five and six records without muting, ten and eleven with it. Six
    // records pass or fail depending on muting alone.
    QTest::newRow("5 without muting") << false << 5 << 0;
    QTest::newRow("6 without muting") << false << 6 << 0x02;
    QTest::newRow("6 with muting") << true << 6 << 0;
    QTest::newRow("10 with muting") << true << 10 << 0;
    QTest::newRow("11 with muting") << true << 11 << 0x02;
}

// An MZC area takes five region records, ten with muting; beyond that none of them.
void TestXmlFileHandler::mzcRecordLimit()
{
    QFETCH(bool, muting);
    QFETCH(int, records);
    QFETCH(int, errors);

    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    table->setMutingEnabled(muting);
    // Checks that the table's setting reached the area, since the record limit is judged for the
    // area.
    QCOMPARE(table->localArea(1)->isMutingEnabled(), muting);
    // Of the records of one number the last applies.
    const QString regions = QString(QStringLiteral("<Region Type=\"Protection1\"/>")).repeated(records - 1)
        + QStringLiteral("<Region Type=\"Protection1\"><Points>0,1200</Points><Vertices>1</Vertices></Region>");
    const Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, normalArea(1, QStringLiteral("<Regions>%1</Regions>").arg(regions))));
    QCOMPARE(outcome.errors, errors);
    if (errors == 0)
        QCOMPARE(table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->point(1).distance, 1200);
}

void TestXmlFileHandler::disabledReferenceRegion_data()
{
    addEveryModel();
}

// A reference record for a reference region that is switched off fails the import, whatever
// the model.
void TestXmlFileHandler::disabledReferenceRegion()
{
    QFETCH(int, model);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    drawEverything(*table);
    // Switches off the region and leaves its area on. The next line confirms the latter, so the
    // refusal below cannot come from a disabled area.
    table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0)->setEnabled(false);
    QVERIFY(table->localArea(0)->isEnabled());
    const QStringList before = contents(*table);
    const QString xml = QStringLiteral("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">"
                                       "<Points>0,900,900</Points><Vertices>1,2</Vertices></Region></Regions></Area>");
    const Outcome outcome = importFile(*table, model, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0x02);
    QVERIFY(sameTexts(contents(*table), before));
}

// The region budget counts warning regions as well as protection regions.
void TestXmlFileHandler::mzcTotalCountsEveryKind()
{
    QTemporaryDir dir;
    const int rows = 37;
    const auto table = readerTable(MZC, rows);
    QString areas;
    // Three protection and two warning regions, again five an area, so the sums match those of
    // mzcTotalRegionLimit: 35 times 5 and 1 for the cleared area 36 make 176.
    const QString five = QStringLiteral("<Region Type=\"Protection1\"/><Region Type=\"Protection2\"/><Region Type=\"Protection3\"/>"
                                        "<Region Type=\"Warning1\"/><Region Type=\"Warning2\"/>");
    for (int id = 1; id <= 35; ++id)
        areas += normalArea(id, QStringLiteral("<Regions>%1</Regions>").arg(five));
    // 35 areas of 5 regions and area 36 with the protection region of a cleared area: 176.
    Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, areas));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(table->localArea(35)->warningCount(), 2);

    // A warning region more in area 36: 177.
    const QStringList before = contents(*table);
    // Only a warning region is named, yet area 36 counts two, because its protection region is
    // there without a record. That makes 177.
    areas += normalArea(36, QStringLiteral("<Regions><Region Type=\"Warning1\"/></Regions>"));
    outcome = importFile(*table, MZC, 7, areasFile(dir, areas));
    QCOMPARE(outcome.errors, 0x02);
    QVERIFY(sameTexts(contents(*table), before));
}

void TestXmlFileHandler::disabledRegion_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record");

    QTest::newRow("RV protection") << RV << int(RegionType::ProtectionRegion) << "Protection1";
    QTest::newRow("RV warning") << RV << int(RegionType::WarningRegion) << "Warning1";
    QTest::newRow("RVA protection") << RVA << int(RegionType::ProtectionRegion) << "Protection1";
    QTest::newRow("RVA warning") << RVA << int(RegionType::WarningRegion) << "Warning1";
}

// A record for a region that is switched off fails the import: the outline is not taken
// without a word.
void TestXmlFileHandler::disabledRegion()
{
    QFETCH(int, model);
    QFETCH(int, kind);
    QFETCH(QString, record);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    drawEverything(*table);
    RegionObject *region = table->localArea(1)->findRegionObject(kind, 0);
    QVERIFY(region);
    // The area itself stays enabled. The texts are taken after this line, so they include the
    // region's disabled state and the restore has to keep it.
    region->setEnabled(false);
    const QStringList before = contents(*table);
    const QString xml = normalArea(1, QStringLiteral("<Regions><Region Type=\"%1\"><Points>0,900,900</Points>"
                                                     "<Vertices>1,2</Vertices></Region></Regions>").arg(record));
    // Steps 1 and 2 would get 900 if the record were applied. The unchanged texts below show that
    // they did not.
    const Outcome outcome = importFile(*table, model, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0x02);
    QVERIFY(sameTexts(contents(*table), before));
}

void TestXmlFileHandler::numberedLookupTakesTheLastMatch()
{
    QTemporaryDir dir;
    // Of two records of one number, the last applies.
    const auto table = readerTable(MZC, 3);
    const QString twice = normalArea(1, QStringLiteral(
        "<Regions><Region Type=\"Warning1\"><Points>0,100,100</Points><Vertices>1,2</Vertices></Region>"
        "<Region Type=\"Warning1\"><Points>0,1100,1100</Points><Vertices>1,2</Vertices></Region></Regions>"));
    Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, twice));
    QCOMPARE(outcome.errors, 0);
    const AreaObject &area = *table->localArea(1);
    // Two records of the same number do not make two regions: the count stays at 1, and the second
    // record's 1100 replaces the first one's 100.
    QCOMPARE(area.warningCount(), 1);
    const RegionObject *first = area.findRegionObject(RegionType::WarningRegion, 0);
    QVERIFY(first);
    QCOMPARE(first->point(1).distance, qMin(1100, int(first->maxRange())));

    // Number 1 finds "Warning11", the last type holding the digit 1: region 11, more than an
    // area keeps, so the file is refused (with "Warning1" alone it is taken).
    const auto refusing = readerTable(MZC, 3);
    drawEverything(*refusing);
    const QStringList before = contents(*refusing);
    // Differs from the accepted file above in the second record's number, 11 instead of 1. The
    // refusal can so be put down to the lookup and not to the two records.
    const QString eleven = normalArea(1, QStringLiteral(
        "<Regions><Region Type=\"Warning1\"><Points>0,100,100</Points><Vertices>1,2</Vertices></Region>"
        "<Region Type=\"Warning11\"><Points>0,1100,1100</Points><Vertices>1,2</Vertices></Region></Regions>"));
    outcome = importFile(*refusing, MZC, 7, areasFile(dir, eleven));
    QCOMPARE(outcome.errors, 0x02);
    QVERIFY(sameTexts(contents(*refusing), before));
}

void TestXmlFileHandler::rvaWarningsFollowTheFirstProtection()
{
    for (bool compatible : {false, true}) {
        QTemporaryDir dir;
        const auto table = readerTable(RVA);
        // The mode is a setting of the table and has to be in place before the import, which
        // decides by it whether the warning regions get the protection region's delays.
        table->setMasterSlave_RVCompatibleModeEnabled(compatible);
        const QString xml = normalArea(1, QStringLiteral(
            "<Regions><Region Type=\"Protection1\"><OnDelay>9</OnDelay><OffDelay>2</OffDelay>"
            "<MinDetectionWidth>3</MinDetectionWidth></Region>"
            "<Region Type=\"Warning1\"><OnDelay>9</OnDelay><OffDelay>5</OffDelay></Region></Regions>"));
        const Outcome outcome = importFile(*table, RVA, 7, areasFile(dir, xml));
        QCOMPARE(outcome.errors, 0);
        const AreaObject &area = *table->localArea(1);
        const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
        QCOMPARE(protection->minDetectionWidth(), 3);
        QVERIFY(!protection->isRainFilterEnabled());
        // Runs over every warning region, including those the file has no record for; they follow
        // the protection region as well.
        for (int id = 0; id < area.warningCount(); ++id) {
            const RegionObject *warning = area.findRegionObject(RegionType::WarningRegion, id);
            QCOMPARE(warning->minDetectionWidth(), 3);
            QCOMPARE(warning->isRainFilterEnabled(), false);
        }
        // The warning's own off delay of 5, as such a region takes it, unless the protection's is copied.
        const auto probe = readerTable(RVA);
        // A region of a second table shows what a warning region makes of an off delay of 5, so
        // the test does not depend on whether the value is taken unchanged.
        RegionObject *fresh = probe->localArea(1)->findRegionObject(RegionType::WarningRegion, 0);
        fresh->setOffDelay(5);
        const RegionObject *warning = area.findRegionObject(RegionType::WarningRegion, 0);
        // In the compatible mode the protection region's off delay replaces the warning's own,
        // although the file gives that one as 5.
        QCOMPARE(warning->offDelay(), compatible ? protection->offDelay() : fresh->offDelay());
    }
}

void TestXmlFileHandler::rvaWarningsTakeTheProtectionSettings_data()
{
    QTest::addColumn<bool>("compatible");
    QTest::newRow("own delays") << false;
    QTest::newRow("RV compatible") << true;
}

// Every warning region of an imported RVA area takes the detection width of the first protection
// region, and in the RV-compatible mode its delays too; none keeps a rain filter, and the
// protection region's outline is held within the range of its new width.
void TestXmlFileHandler::rvaWarningsTakeTheProtectionSettings()
{
    QFETCH(bool, compatible);

    QTemporaryDir dir;
    const auto table = readerTable(RVA);
    table->setMasterSlave_RVCompatibleModeEnabled(compatible);
    AreaObject &area = *table->localArea(1);
    // The file names only Warning1. A second warning region is needed to see that regions without
    // a record are treated too.
    QVERIFY(area.warningCount() >= 2);
    // Switched on in every region, so that finding it off after the import means something.
    for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i)
        area.regionObjectAt(i)->setRainFilterEnable(true);
    // The start value is 3 and the file gives 1, so the second warning region can only have its
    // new width from the protection region.
    QCOMPARE(area.findRegionObject(RegionType::WarningRegion, 1)->minDetectionWidth(), 3);
    // The distance 4000 lies beyond the 3300 mm that width 1 allows and 1000 lies within it. The
    // first has to be cut and the second left alone.
    const QString xml = normalArea(1, QStringLiteral(
        "<Regions><Region Type=\"Protection1\"><OnDelay>12</OnDelay><OffDelay>3</OffDelay>"
        "<MinDetectionWidth>1</MinDetectionWidth><Points>0,4000,1000</Points><Vertices>1,2</Vertices></Region>"
        "<Region Type=\"Warning1\"><OnDelay>20</OnDelay><OffDelay>7</OffDelay></Region></Regions>"));
    const Outcome outcome = importFile(*table, RVA, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0);
    // Neither cutting the outline to the range nor copying settings to the warning regions counts
    // as a correction.
    QCOMPARE(outcome.corrections, 0);

    const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(protection->minDetectionWidth(), 1);
    QVERIFY(!protection->isRainFilterEnabled());
    // Width 1 without the rain filter reaches 3300 mm.
    QCOMPARE(protection->maxRange(), 3300.0);
    QCOMPARE(protection->point(1).distance, 3300);
    QCOMPARE(protection->point(2).distance, 1000);
    QCOMPARE(protection->onDelay(), 12);
    QCOMPARE(protection->offDelay(), 3);
    for (int id = 0; id < area.warningCount(); ++id) {
        const RegionObject *warning = area.findRegionObject(RegionType::WarningRegion, id);
        QVERIFY(warning);
        QCOMPARE(warning->minDetectionWidth(), 1);
        QVERIFY(!warning->isRainFilterEnabled());
        // Holds for the first warning region too: its own 20 and 7 from the file give way to the
        // protection region's 12 and 3.
        if (compatible) {
            QCOMPARE(warning->onDelay(), 12);
            QCOMPARE(warning->offDelay(), 3);
        }
    }
    if (!compatible) {
        const RegionObject *first = area.findRegionObject(RegionType::WarningRegion, 0);
        // Without the compatible mode the first warning region keeps the delays of its own record.
        // The regions without a record are not checked for delays here.
        QCOMPARE(first->onDelay(), 20);
        QCOMPARE(first->offDelay(), 7);
    }
}

void TestXmlFileHandler::rvaMinDetectionWidth_data()
{
    QTest::addColumn<QString>("element"); // the whole element, or none
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("range"); // without the rain filter
    QTest::addColumn<int>("corrections");

    // The width is an index from 0 to 4, and the range does not grow with it: 0 gives 2100, 1
    // gives 3300, 2 gives 5300 and 4 gives 2800.
    QTest::newRow("0") << "<MinDetectionWidth>0</MinDetectionWidth>" << 0 << 2100.0 << 0;
    QTest::newRow("4") << "<MinDetectionWidth>4</MinDetectionWidth>" << 4 << 2800.0 << 0;
    // A number outside 0 to 4 becomes 2 and is reported with 0x10. A missing or empty element
    // leads to the same 2, but without a correction.
    QTest::newRow("5") << "<MinDetectionWidth>5</MinDetectionWidth>" << 2 << 5300.0 << 0x10;
    QTest::newRow("-1") << "<MinDetectionWidth>-1</MinDetectionWidth>" << 2 << 5300.0 << 0x10;
    QTest::newRow("empty element") << "<MinDetectionWidth/>" << 2 << 5300.0 << 0;
    QTest::newRow("absent") << "" << 2 << 5300.0 << 0;
    // Letters read as 0, which is a valid width, so the region gets 0 and not the fallback 2, and
    // no correction is reported.
    QTest::newRow("letters") << "<MinDetectionWidth>two</MinDetectionWidth>" << 0 << 2100.0 << 0;
}

// The table's regions have width 3 before the import: what the file gives, or 2, takes its place
// in the protection region and every warning region, and the protection range follows it.
void TestXmlFileHandler::rvaMinDetectionWidth()
{
    QFETCH(QString, element);
    QFETCH(int, width);
    QFETCH(double, range);
    QFETCH(int, corrections);

    QTemporaryDir dir;
    const auto table = readerTable(RVA);
    // The record names Protection1 only, so the width of the warning regions checked below can
    // come from nowhere but the protection region.
    const QString xml = normalArea(2, QStringLiteral("<Regions><Region Type=\"Protection1\"><OnDelay>11</OnDelay>"
                                                     "<OffDelay>7</OffDelay>%1</Region></Regions>").arg(element));
    const Outcome outcome = importFile(*table, RVA, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, corrections);
    const AreaObject &area = *table->localArea(2);
    const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(protection->minDetectionWidth(), width);
    QCOMPARE(protection->maxRange(), range);
    QVERIFY(area.warningCount() > 0);
    for (int id = 0; id < area.warningCount(); ++id)
        QCOMPARE(area.findRegionObject(RegionType::WarningRegion, id)->minDetectionWidth(), width);
}

void TestXmlFileHandler::normalAreaWithoutId_data()
{
    addEveryModel();
}

// A normal area without its number belongs to no row: it is passed over, the import goes on and
// the numbered area is taken.
void TestXmlFileHandler::normalAreaWithoutId()
{
    QFETCH(int, model);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    drawEverything(*table);
    // The area without an Id comes first in the file. If it stopped the import or left something
    // behind, the numbered area after it would show it.
    const QString xml = QStringLiteral("<Area Type=\"NormalArea\"><AreaComment>Lost</AreaComment><ScanSkipCount>1</ScanSkipCount>"
                                       "<Regions><Region Type=\"Protection1\"><Points>0,800</Points></Region></Regions></Area>")
        + normalArea(2, QStringLiteral("<AreaComment>Kept</AreaComment><ScanSkipCount>2</ScanSkipCount>"));
    const Outcome outcome = importFile(*table, model, 7, areasFile(dir, xml));
    QVERIFY(outcome.parsed);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, 0);
    QCOMPARE(table->localArea(2)->comment(), QStringLiteral("Kept"));
    QCOMPARE(table->localArea(2)->scanSkipCount(), 2);
    // The neighbours of row 2 were drawn on beforehand. They have to be reset like any area the
    // file does not name, and hold neither the comment "Lost" nor the 800 at step 1.
    for (int row : {1, 3}) {
        const AreaObject &area = *table->localArea(row);
        QVERIFY(area.comment().isEmpty());
        QCOMPARE(area.scanSkipCount(), 0);
        QCOMPARE(area.findRegionObject(RegionType::ProtectionRegion, 0)->point(1).distance, 0);
    }
}

// An area outside "Areas" is no area of the file: at most its number is checked, nothing of it
// is taken.
void TestXmlFileHandler::areaOutsideAreas()
{
    QTemporaryDir dir;
    const auto table = readerTable(RV);
    // Closes the "Areas" element that areasFile opens, puts an area with a valid Id beside it, and
    // opens "Areas" again for the rest. The number passes the check, so no error is expected.
    const QString xml = QStringLiteral("</Areas><Area Type=\"NormalArea\" Id=\"1\"><AreaComment>Out</AreaComment>"
                                       "<ScanSkipCount>2</ScanSkipCount><Regions><Region Type=\"Protection1\">"
                                       "<Points>0,800</Points></Region></Regions></Area><Areas>")
        + normalArea(2, QStringLiteral("<AreaComment>In</AreaComment>"));
    const Outcome outcome = importFile(*table, RV, 7, areasFile(dir, xml));
    QVERIFY(outcome.parsed);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, 0);
    const AreaObject &outside = *table->localArea(1);
    QVERIFY(outside.comment().isEmpty());
    QCOMPARE(outside.scanSkipCount(), 0);
    // The stray area's points would have put 800 at step 1.
    QCOMPARE(outside.findRegionObject(RegionType::ProtectionRegion, 0)->point(1).distance, 0);
    QCOMPARE(table->localArea(2)->comment(), QStringLiteral("In"));
}

void TestXmlFileHandler::strayElementsLeaveNoText_data()
{
    QTest::addColumn<QString>("stray");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const QString points = QStringLiteral("<Points>900,800</Points><Vertices>0,1</Vertices>");
    // The region's element of the same name comes first.
    QTest::newRow("off delay") << "<OffDelay>1</OffDelay>" << "<OffDelay>2</OffDelay><OnDelay>12</OnDelay>" + points << 12 << 2 << 900 << 800;
    // The region's on delay is empty and has to give the default 9. A stray 3 that lingered would
    // be read in its place.
    QTest::newRow("empty on delay") << "<OnDelay>3</OnDelay>" << "<OnDelay/><OffDelay>4</OffDelay>" + points << 9 << 4 << 900 << 800;
    QTest::newRow("points") << "<Points>1,2</Points>" << points + "<OnDelay>12</OnDelay><OffDelay>4</OffDelay>" << 12 << 4 << 900 << 800;
}

// An element of a region's value that stands in the area outside its regions is taken by no
// region: the region's own element of that name gives the region its value.
void TestXmlFileHandler::strayElementsLeaveNoText()
{
    QFETCH(QString, stray);
    QFETCH(QString, elements);
    QFETCH(int, on);
    QFETCH(int, off);
    QFETCH(int, first);
    QFETCH(int, second);

    QTemporaryDir dir;
    const auto table = readerTable(MZC);
    // The stray element stands in the area before "Regions", so it has been read completely by the
    // time the region's own element begins.
    const QString xml = normalArea(1, stray + QStringLiteral("<Regions><Region Type=\"Protection1\">%1</Region></Regions>").arg(elements));
    const Outcome outcome = importFile(*table, MZC, 7, areasFile(dir, xml));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, 0);
    const RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(region->onDelay(), on);
    QCOMPARE(region->offDelay(), off);
    QCOMPARE(region->point(0).distance, first);
    QCOMPARE(region->point(1).distance, second);
    QCOMPARE(region->controlPoints(), (QVector<int>{0, 1}));
}

void TestXmlFileHandler::roundTrips_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("resolution");
    QTest::newRow("RV") << RV << 0.25;
    QTest::newRow("RV half resolution") << RV << 0.5;
    QTest::newRow("MZC") << MZC << 0.25;
    QTest::newRow("MZC half resolution") << MZC << 0.5;
    QTest::newRow("RVA") << RVA << 0.25;
}

void TestXmlFileHandler::roundTrips()
{
    QFETCH(int, model);
    QFETCH(double, resolution);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    // The table's resolution, which regions made later follow too.
    if (resolution == 0.5)
        table->setResolution(AreaTableItem::HalfResolution);
    for (int row = 1; row < table->rowCount(); ++row) {
        AreaObject &area = *table->localArea(row);
        // Rows 1 to 3 get the counts 1 to 3, all valid and none 0, so a count lost on the way
        // would be noticed.
        area.setScanSkipCount(row % 4);
        for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area.regionObjectAt(i);
            // Confirms the grid before drawing. A resolution that did not reach the regions would
            // otherwise turn the half-resolution rows into repeats of the full ones.
            QCOMPARE(region->pointCount(), resolution == 0.5 ? 541 : 1081);
            QVector<RegionPoint> points = region->points();
            for (int p = 50; p < 250; ++p) {
                // The row is part of the distance: step 50 holds 900 + 200 + 1 = 1101 in row 1 and
                // 1102 in row 2, so swapped areas do not compare equal.
                points[p].setDistance(900 + 4 * p + row);
                points[p].vertex = p == 50 || p == 120 || p == 249;
            }
            region->setPoints(points);
            region->setOnDelay(9);
        }
    }
    const QStringList before = contents(*table);

    const QString path = exportFile(dir, QStringLiteral("trip.xml"), model, *table);

    // Collected before the import, because the import goes into this same table and resets it
    // first. What is found afterwards comes from the file.
    QStringList outlines;
    for (int row = 1; row < table->rowCount(); ++row) {
        const AreaObject &area = *table->localArea(row);
        for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i)
            outlines.append(distances(area.regionObjectAt(i)).join(',') + QLatin1Char('/')
                            + QString::number(area.regionObjectAt(i)->controlPointCount()));
    }
    const Outcome outcome = importFile(*table, model, 7, path);
    QCOMPARE(outcome.errors, 0);
    QStringList after;
    for (int row = 1; row < table->rowCount(); ++row) {
        const AreaObject &area = *table->localArea(row);
        QCOMPARE(area.scanSkipCount(), row % 4);
        for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i)
            after.append(distances(area.regionObjectAt(i)).join(',') + QLatin1Char('/')
                         + QString::number(area.regionObjectAt(i)->controlPointCount()));
    }
    QVERIFY(sameTexts(after, outlines));
    // MZC files carry no detection width of warning regions: the rest of the text is whole.
    if (resolution == 0.25 && model != MZC)
        QVERIFY(sameTexts(contents(*table), before));
}

// The reference outline drawn on the region the area page shows leaves in the area file and
// comes back there, with the tolerance and response time of an MZC reference region.
void TestXmlFileHandler::referenceOutlineRoundTrips_data()
{
    addEveryModel();
}

void TestXmlFileHandler::referenceOutlineRoundTrips()
{
    QFETCH(int, model);

    QTemporaryDir dir;
    const auto table = readerTable(model);
    const QSharedPointer<AreaObject> reference = table->localArea(0);
    QVERIFY(reference->isReferenceArea());
    // The area page shows the area's enabled regions one page each, the first page first.
    RegionObject *shown = nullptr;
    for (int i = 0; i < reference->size() && !shown; ++i) {
        RegionObject *region = reference->regionObjectAt(i);
        if (region && region->isEnabled())
            shown = region;
    }
    QVERIFY(shown);
    QCOMPARE(shown->zoneType(), RegionType::ReferenceRegion);
    QVector<RegionPoint> points = shown->points();
    for (int p = 300; p < 700; ++p) {
        // Distances from 2100 at step 300 to 2499 at step 699, different at every step, so an
        // outline shifted by one step would not compare equal.
        points[p].setDistance(1800 + p);
        points[p].vertex = p == 300 || p == 500 || p == 699;
    }
    shown->setPoints(points);
    if (model == MZC) {
        // 150 and 1 differ from the defaults 100 and 0 that an import uses when the elements are
        // missing, so they have to come from the file.
        shown->setTolerance(150);
        shown->setResponseTime(1);
    }
    const QStringList drawn = distances(shown);

    const QString path = exportFile(dir, QStringLiteral("reference.xml"), model, *table);

    // A second table without any drawing. The outline found in it can only have come through the
    // file.
    const auto fresh = readerTable(model);
    const Outcome outcome = importFile(*fresh, model, 7, path);
    QVERIFY(outcome.parsed);
    QCOMPARE(outcome.errors, 0);
    const AreaObject &read = *fresh->localArea(0);
    // Every region the area page of the imported project shows holds the drawn outline.
    int pages = 0;
    for (int i = 0; i < read.size(); ++i) {
        const RegionObject *region = read.regionObjectAt(i);
        if (!region || !region->isEnabled())
            continue;
        ++pages;
        // Compared with the distances taken before the export, step by step over the whole grid.
        QVERIFY2(distances(region) == drawn, qPrintable(QStringLiteral("region %1").arg(i)));
        QCOMPARE(region->controlPoints(), (QVector<int>{300, 500, 699}));
        if (model == MZC) {
            QCOMPARE(region->tolerance(), 150);
            QCOMPARE(region->responseTime(), 1);
        }
    }
    // Exactly one enabled region. With none, the checks inside the loop would not have run and the
    // test would have shown nothing.
    QCOMPARE(pages, 1);
}

void TestXmlFileHandler::referenceIntoTheOnlyRow_data()
{
    addEveryModel();
}

// A table of the reference area alone takes a reference outline as a larger table does.
void TestXmlFileHandler::referenceIntoTheOnlyRow()
{
    QFETCH(int, model);

    QTemporaryDir dir;
    // A single row is the reference area alone; there is no normal area, and no valid Id either.
    const auto table = readerTable(model, 1);
    QCOMPARE(table->rowCount(), 1);
    // Of two reference records, the last applies.
    const QString path = areasFile(dir, QStringLiteral(
        "<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">"
        "<Points>0,900,900,900</Points><Vertices>1,3</Vertices></Region><Region Type=\"Reference\">"
        "<Points>0,0,1400,1400,1400,0</Points><Vertices>2,4</Vertices></Region></Regions></Area>"));
    const Outcome outcome = importFile(*table, model, 7, path);
    QCOMPARE(outcome.errors, 0);
    const RegionObject *reference = table->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    // The first record has 900 at step 1 and the second 0. A 0 here shows that the second replaced
    // the first completely and was not laid over it.
    QCOMPARE(reference->point(1).distance, 0);
    QCOMPARE(reference->point(2).distance, 1400);
    QCOMPARE(reference->point(4).distance, 1400);
    // The list's last entry. The outline ends behind step 4, the second vertex.
    QCOMPARE(reference->point(5).distance, 0);
    QCOMPARE(reference->controlPoints(), (QVector<int>{2, 4}));
}

void TestXmlFileHandler::textInPieces()
{
    const auto table = readerTable(RV);
    // An XML reader may hand over the text of one element in several calls, for example around a
    // CDATA section or an entity. The comment has to be all the pieces joined, not the last one.
    const Outcome outcome = importFile(*table, RV, 7, fixture(QStringLiteral("cdata_comment.xml")));
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.corrections, 0);
    // The "&" belongs to the characters this version's comments keep, so the text arrives whole
    // and without a correction.
    QCOMPARE(table->localArea(1)->comment(), QStringLiteral("Abcd&e"));
}

void TestXmlFileHandler::entities()
{
    const auto table = readerTable(RV);
    drawEverything(*table);
    const QStringList before = contents(*table);
    Outcome outcome = importFile(*table, RV, 7, fixture(QStringLiteral("entity_expansion.xml")));
    // The refusal comes from the parser and not from an import error, and importFile restores the
    // table on that alone.
    QVERIFY(!outcome.parsed);
    QVERIFY(sameTexts(contents(*table), before));

    // An area file declares no entities: one that does is refused, whatever it refers to.
    outcome = importFile(*table, RV, 7, fixture(QStringLiteral("external_entity.xml")));
    QVERIFY(!outcome.parsed);
    QVERIFY(sameTexts(contents(*table), before));
}

void TestXmlFileHandler::mismatchedEndTag()
{
    const auto table = readerTable(RVA);
    drawEverything(*table);
    const QStringList before = contents(*table);
    const Outcome outcome = importFile(*table, RVA, 7, fixture(QStringLiteral("mismatched_end.xml")));
    // Qt's reader stops at the tag itself; either way the import is refused and undone.
    QVERIFY(!outcome.parsed || (outcome.errors & XmlFileHandler::FileFormatError));
    QVERIFY(sameTexts(contents(*table), before));

    // The handler's own check, with the callbacks as a reader that let it through would call them.
    const auto direct = readerTable(RVA);
    XmlFileHandler_RVA handler;
    handler.setAreaModel(direct.get());
    const QXmlAttributes none;
    // Only the qualified name is filled in, so the handler has to tell the elements apart by it.
    // Root and "Areas" are opened in the order a real file has them.
    handler.startElement(QString(), QString(), QStringLiteral("QVRZonewright"), none);
    handler.startElement(QString(), QString(), QStringLiteral("Areas"), none);
    // "Areas" is the element still open, so an end tag "Area" does not fit and sets the format
    // error.
    handler.endElement(QString(), QString(), QStringLiteral("Area"));
    QCOMPARE(int(handler.importErrors()), int(XmlFileHandler::FileFormatError));
    // Nothing more is taken once an import error is set.
    handler.startElement(QString(), QString(), QStringLiteral("Area"), none);
    // An area without a type or Id follows, and the flags are still the format error alone.
    QCOMPARE(int(handler.importErrors()), int(XmlFileHandler::FileFormatError));
}

QT_WARNING_POP

QTEST_MAIN(TestXmlFileHandler)
#include "tst_xmlfilehandler.moc"
