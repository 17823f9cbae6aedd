/*
 * Checks the XML that the area writers of three sensor models produce. Each test builds a small
 * table, changes some areas or regions, writes it into a byte array and reads the result back with
 * QXmlStreamReader rather than with the program's own importer, so an error shared by writer and
 * importer cannot hide. Three readers give different views of the text: the element structure, all
 * texts of one element name, or one text of one region. The table helper sets the model in a
 * process-wide manager, so each test builds its table before it writes.
 */
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include "files/xml/xmlsave_mzc.h"
#include "files/xml/xmlsave_rv.h"
#include "files/xml/xmlsave_rva.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"

#include <memory>

namespace {

// A model other than MZC and RVA gets the RV writer.
std::unique_ptr<AbstractXmlSaveManager> saverFor(int model)
{
    if (model == SensorTypeInformation::MZC)
        return std::make_unique<XmlSave_MZC>();
    if (model == SensorTypeInformation::RVA)
        return std::make_unique<XmlSave_RVA>();
    return std::make_unique<XmlSave_RV>();
}

// A table of the model with the reference area and rows areas in all, three regions each.
std::unique_ptr<AreaTableModel> writerTable(int model, int rows)
{
    // The manager is one object for the whole process and still holds the model of the previous
    // test, so it is set before the table and its region factory.
    PluginsManager::instance()->setModelAndVersion(model, 7);
    auto table = std::make_unique<AreaTableModel>();
    table->updateRegionFactory();
    table->setVersionType(7, SensorTypeInformation::SensorModel(model));
    table->setRegionCount(3);
    table->setItemCount(rows);
    table->setupReferenceArea(false);
    table->setMaxRange(20000.0);
    table->setMinDetectionWidth(3);
    table->setWarningRange(20000.0);
    for (int row = 0; row < rows; ++row)
        table->setEnabled(row, true);
    return table;
}

// Collects the areas in row order, which is the order the tests expect in the XML. The pointers
// are shared with the table, so later changes to an area show in the next document.
QVector<QSharedPointer<AreaObject>> localAreas(const AreaTableModel &table)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < table.rowCount(); ++row)
        areas.append(table.localArea(row));
    return areas;
}

// The document as the project manager writes it around the writer.
QByteArray document(AbstractXmlSaveManager &saver, const QVector<QSharedPointer<AreaObject>> &areas)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("QVRZonewright"));
    saver.write(areas, &writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// Every element below "Areas" as "name attribute=value ..." with two blanks per level, in order;
// the texts of "Points" and "Vertices" are left out (see pointsOf).
QStringList outline(const QByteArray &xml)
{
    // The depth counts open elements. The root is at 0 and "Areas" at 1, so an "Area" starts at 2
    // with four blanks, which mid(4) removes. Only lines with a depth above 2 after counting are
    // kept, which drops the two outer elements.
    QStringList lines;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QString line = QString(depth * 2, QLatin1Char(' ')) + reader.name().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                line += QStringLiteral(" %1=%2").arg(a.name().toString(), a.value().toString());
            ++depth;
            if (depth > 2)
                lines.append(line.mid(4));
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A malformed document yields its error text as the only line, so the comparison fails with
    // the reason in its message.
    return reader.hasError() ? QStringList{reader.errorString()} : lines;
}

// The texts of the elements with that name, in order.
QStringList textsOf(const QByteArray &xml, const QString &name)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            texts.append(reader.readElementText());
    }
    return texts;
}

// The text of the element of that name in the region of that type of the area with that id.
QString regionText(const QByteArray &xml, int areaId, const QString &regionType, const QString &name)
{
    QXmlStreamReader reader(xml);
    // Starts at -1 so that nothing matches before the first "Area". An area without an "Id", as
    // the reference area is written, counts as 0.
    int area = -1;
    QString region;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("Area"))
            area = reader.attributes().hasAttribute(QStringLiteral("Id"))
                ? reader.attributes().value(QStringLiteral("Id")).toInt() : 0;
        else if (reader.name() == QLatin1String("Region"))
            region = reader.attributes().value(QStringLiteral("Type")).toString();
        else if (reader.name() == name && area == areaId && region == regionType)
            return reader.readElementText();
    }
    // Tells a missing element from an empty one, which returns an empty string.
    return QStringLiteral("(none)");
}

// Draws steps 10 to 19 of the first protection region with distances 1010 to 1019 and marks the
// two ends as vertices. The points are a copy, so they must be set back into the region to take
// effect.
void drawProtection(AreaObject &area)
{
    RegionObject *region = area.findRegionObject(RegionType::ProtectionRegion, 0);
    QVector<RegionPoint> points = region->points();
    for (int i = 10; i < 20; ++i) {
        points[i].setDistance(1000 + i);
        points[i].vertex = i == 10 || i == 19;
    }
    region->setPoints(points);
}

} // namespace

// The slots ending in _data supply the rows for the test of the same name, which then runs once
// per row.
class TestAbstractXmlSaveManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void elementsPerModel_data();
    void elementsPerModel();
    void valuesOfAnArea();
    void skippedAreasAndRegions();
    void mutingRegions_data();
    void mutingRegions();
    void pointResolution_data();
    void pointResolution();
    void emptyTable();
};

void TestAbstractXmlSaveManager::initTestCase()
{
    // Keeps the standard paths of the user out of the test run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestAbstractXmlSaveManager::cleanupTestCase()
{
    // Removes the process-wide manager that writerTable() has used, after the last test has run.
    PluginsManager::destroyInstance();
}

void TestAbstractXmlSaveManager::elementsPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("expected");

    // Every normal area holds one protection and two warning regions: the RV and RVA tables lay
    // them out, the MZC area is given its warning regions as its page adds them. The reference
    // area holds its one reference region.
    const QStringList referenceRegion{"    Region Type=Reference"};
    const QStringList normalHead{"Area Type=NormalArea Id=1", "  AreaComment", "  ScanSkipCount", "  Regions"};
    // These two lines end each region in all three models; only the elements before them differ.
    const QStringList tail{"      Points", "      Vertices"};
    const QString delays = QStringLiteral("      OnDelay|      OffDelay");

    const QStringList referenceHead{"Area Type=ReferenceArea", "  Regions"};
    QStringList rv = referenceHead;
    rv << referenceRegion << tail;
    // RV writes the delays for the protection region alone, while MZC and RVA below write them for
    // the warning regions too. The split turns the joined text into two separate lines.
    rv << normalHead << "    Region Type=Protection1" << delays.split('|') << tail
       << "    Region Type=Warning1" << tail << "    Region Type=Warning2" << tail;
    QTest::newRow("RV") << int(SensorTypeInformation::RV) << rv;

    QStringList mzc = referenceHead;
    // The additional lines of the reference region are expected for MZC only.
    mzc << referenceRegion << "      Tolerance" << "      ResponseTime" << tail;
    mzc << normalHead << "    Region Type=Protection1" << delays.split('|') << tail << "    Region Type=Warning1"
        << delays.split('|') << tail << "    Region Type=Warning2" << delays.split('|') << tail;
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << mzc;

    QStringList rva = referenceHead;
    rva << referenceRegion << tail;
    // The minimum detection width is expected for RVA only, and there only in the protection
    // region.
    rva << normalHead << "    Region Type=Protection1" << delays.split('|') << "      MinDetectionWidth"
        << tail << "    Region Type=Warning1" << delays.split('|') << tail << "    Region Type=Warning2"
        << delays.split('|') << tail;
    QTest::newRow("RVA") << int(SensorTypeInformation::RVA) << rva;
}

void TestAbstractXmlSaveManager::elementsPerModel()
{
    QFETCH(int, model);
    QFETCH(QStringList, expected);
    const auto table = writerTable(model, 2);
    // Two warning regions are added to area 1 so that it has the same three regions as in the
    // other models and the expected lists stay comparable.
    if (model == SensorTypeInformation::MZC) {
        for (int i = 0; i < 2; ++i)
            QVERIFY(table->localArea(1)->addRegion(RegionType::WarningRegion));
    }
    const auto saver = saverFor(model);
    saver->setVersionType(7);
    const QByteArray xml = document(*saver, localAreas(*table));
    QCOMPARE(outline(xml), expected);
    // outline() builds its own indentation and drops the outer elements, so the declaration, the
    // line breaks and the four blanks per level are checked on the raw text.
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QVRZonewright>\n    <Areas>\n"));
}

void TestAbstractXmlSaveManager::valuesOfAnArea()
{
    const auto table = writerTable(SensorTypeInformation::RVA, 3);
    AreaObject &area = *table->localArea(2);
    QVERIFY(area.setComment(QStringLiteral("Dock2")));
    area.setScanSkipCount(3);
    drawProtection(area);
    area.findRegionObject(RegionType::ProtectionRegion, 0)->setMinDetectionWidth(4);
    // The reference area gets a comment to show that it is not written: the list below has entries
    // for areas 1 and 2 only.
    QVERIFY(table->localArea(0)->setComment(QStringLiteral("ref")));

    XmlSave_RVA saver;
    const QByteArray xml = document(saver, localAreas(*table));
    QCOMPARE(textsOf(xml, "AreaComment"), (QStringList{"", "Dock2"}));
    // Area 1 was left alone and gives 0, area 2 gives the 3 set above.
    QCOMPARE(textsOf(xml, "ScanSkipCount"), (QStringList{"0", "3"}));
    // The region's own value 4 is written, not the 3 given to the whole table.
    QCOMPARE(regionText(xml, 2, "Protection1", "MinDetectionWidth"), QStringLiteral("4"));
    QCOMPARE(regionText(xml, 2, "Protection1", "Vertices"), QStringLiteral("10,19"));
    // A region without drawn vertices still has the element, with an empty text; a missing one
    // would return "(none)".
    QCOMPARE(regionText(xml, 2, "Warning1", "Vertices"), QString());
    const QStringList points = regionText(xml, 2, "Protection1", "Points").split(',');
    const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(points.size(), protection->pointCount());
    QCOMPARE(points.at(10), QString::number(protection->point(10).distance));
    // Step 15 was drawn with 1000 + 15, while step 20 lies just behind the drawn part and stays 0.
    QCOMPARE(points.at(15), QStringLiteral("1015"));
    QCOMPARE(points.at(20), QStringLiteral("0"));
    // The delays come from the region's parameters, as the region reports them.
    QCOMPARE(regionText(xml, 2, "Protection1", "OnDelay"), QString::number(protection->onDelay()));
    QCOMPARE(regionText(xml, 2, "Protection1", "OffDelay"), QString::number(protection->offDelay()));
    // Makes sure that the delays compared above are real values and not the -1 that stands for a
    // missing parameter set.
    QVERIFY(protection->onDelay() >= 0);

    // A region without parameter set writes -1.
    area.findRegionObject(RegionType::WarningRegion, 1)->setParametersManager(nullptr);
    const QByteArray again = document(saver, localAreas(*table));
    QCOMPARE(regionText(again, 2, "Warning2", "OnDelay"), QStringLiteral("-1"));
    QCOMPARE(regionText(again, 2, "Warning2", "OffDelay"), QStringLiteral("-1"));
}

void TestAbstractXmlSaveManager::skippedAreasAndRegions()
{
    // Each of the areas 1 to 4 shows another case: a disabled area, an area of type 0, an area
    // with all regions disabled, and an area with one region disabled.
    const auto table = writerTable(SensorTypeInformation::RV, 5);
    table->setEnabled(1, false);
    table->localArea(2)->setAreaType(AreaObject::AreaType(0));
    for (int i = 0; i < table->localArea(3)->regionCount(AreaObject::AllRegions); ++i)
        table->localArea(3)->regionObjectAt(i)->setEnabled(false);
    table->localArea(4)->regionObjectAt(1)->setEnabled(false);

    XmlSave_RV saver;
    const QStringList lines = outline(document(saver, localAreas(*table)));
    // Areas 1 and 2 are left out entirely. The others keep the number of their row as "Id"; they
    // are not renumbered to close the gap.
    QCOMPARE(lines.filter(QStringLiteral("Area Type=")),
             (QStringList{"Area Type=ReferenceArea", "Area Type=NormalArea Id=3", "Area Type=NormalArea Id=4"}));
    const int area3 = lines.indexOf(QStringLiteral("Area Type=NormalArea Id=3"));
    // An enabled area without enabled regions is still written, and the next area follows directly
    // after its empty "Regions".
    QCOMPARE(lines.mid(area3, 5), (QStringList{"Area Type=NormalArea Id=3", "  AreaComment", "  ScanSkipCount",
                                              "  Regions", "Area Type=NormalArea Id=4"}));
    const int area4 = lines.indexOf(QStringLiteral("Area Type=NormalArea Id=4"));
    // The region at index 1 is the first warning region. The second one keeps the name Warning2
    // although Warning1 is missing.
    QCOMPARE(lines.mid(area4).filter(QStringLiteral("Region Type")),
             (QStringList{"    Region Type=Protection1", "    Region Type=Warning2"}));
}

void TestAbstractXmlSaveManager::mutingRegions_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("RV") << int(SensorTypeInformation::RV);
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC);
}

// With muting on, an area's muting region is written after its protection region, with its
// outline and no values of its own.
void TestAbstractXmlSaveManager::mutingRegions()
{
    QFETCH(int, model);
    const auto table = writerTable(model, 2);
    // Switched on for the whole table; the checks that follow confirm that area 1 has taken it
    // over and has a muting region before anything is written.
    table->setMutingEnabled(true);
    AreaObject &area = *table->localArea(1);
    QVERIFY(area.isMutingEnabled());
    // The MZC area gets a warning region here because the expected order ends with Warning1.
    if (model == SensorTypeInformation::MZC)
        QVERIFY(area.addRegion(RegionType::WarningRegion));
    QVERIFY(area.findRegionObject(RegionType::MutingRegion, 0));

    const auto saver = saverFor(model);
    const QByteArray xml = document(*saver, localAreas(*table));
    const QStringList lines = outline(xml);
    const int area1 = lines.indexOf(QStringLiteral("Area Type=NormalArea Id=1"));
    // Index 0 belongs to the reference area, so a found normal area must come later; -1 for a
    // missing one fails here too.
    QVERIFY(area1 > 0);
    // Only the first three regions are compared, because an RV area goes on with its second
    // warning region.
    QCOMPARE(lines.mid(area1).filter(QStringLiteral("Region Type")).mid(0, 3),
             (QStringList{"    Region Type=Protection1", "    Region Type=Muting1", "    Region Type=Warning1"}));
    const int muting = lines.indexOf(QStringLiteral("    Region Type=Muting1"));
    // The points follow directly after the region line, which shows that no delays are written for
    // muting.
    QCOMPARE(lines.mid(muting, 4), (QStringList{"    Region Type=Muting1", "      Points", "      Vertices", "    Region Type=Warning1"}));
    QCOMPARE(regionText(xml, 1, "Muting1", "Points").split(',').size(),
             area.findRegionObject(RegionType::MutingRegion, 0)->pointCount());
}

void TestAbstractXmlSaveManager::pointResolution_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("written");

    // The region spans 270 degrees, so a resolution of 0.5 gives 270 / 0.5 + 1 = 541 points. RV is
    // expected to write 1081 for it, and MZC keeps 541.
    QTest::newRow("RV 541 expands") << int(SensorTypeInformation::RV) << 0.5 << 1081;
    QTest::newRow("RV 1081 stays") << int(SensorTypeInformation::RV) << 0.25 << 1081;
    // A resolution of 270 / 599 gives exactly 600 points, a count that RV must pass on unchanged.
    QTest::newRow("RV 600 stays") << int(SensorTypeInformation::RV) << 270.0 / 599 << 600;
    QTest::newRow("MZC 541 stays") << int(SensorTypeInformation::MZC) << 0.5 << 541;
}

void TestAbstractXmlSaveManager::pointResolution()
{
    QFETCH(int, model);
    QFETCH(double, resolution);
    QFETCH(int, written);

    const auto table = writerTable(model, 2);
    RegionObject *region = table->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    region->setResolution(resolution);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        // Neighbouring points differ by 2, so the mean of two of them is a whole number and needs
        // no rounding.
        points[i].setDistance(1000 + 2 * i);
        points[i].vertex = i == 3 || i == points.size() - 1;
    }
    region->setPoints(points);
    // Read back from the region, so the expected values follow what it really holds after
    // setPoints().
    const QVector<RegionPoint> own = region->points();

    const auto saver = saverFor(model);
    const QByteArray xml = document(*saver, localAreas(*table));
    const QStringList distances = regionText(xml, 1, "Protection1", "Points").split(',');
    QCOMPARE(distances.size(), written);
    // The number of written steps per own step: 1080 / 540 = 2 for the expanded case and 1 for the
    // others. Counting the gaps instead of the points keeps the first and last points aligned.
    const int factor = (written - 1) / (own.size() - 1);
    QStringList expectedVertices;
    for (int i = 0; i < own.size(); ++i) {
        QCOMPARE(distances.at(i * factor).toInt(), own.at(i).distance);
        if (own.at(i).vertex)
            expectedVertices.append(QString::number(i * factor));
    }
    // An inserted point lies halfway between its neighbours. Written step 7 falls between own
    // steps 3 and 4, so 1006 and 1008 give 1007.
    if (factor == 2)
        QCOMPARE(distances.at(7).toInt(), (own.at(3).distance + own.at(4).distance) / 2);
    QCOMPARE(regionText(xml, 1, "Protection1", "Vertices"), expectedVertices.join(','));
}

void TestAbstractXmlSaveManager::emptyTable()
{
    XmlSave_MZC saver;
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    saver.write({}, &writer);
    // No areas still produce an "Areas" element. The text is trimmed because automatic formatting
    // may put line breaks around it.
    QCOMPARE(bytes.trimmed(), QByteArray("<Areas/>"));
    // A null writer must be tolerated; the check is simply that the call returns.
    saver.write({}, nullptr);
}

QTEST_MAIN(TestAbstractXmlSaveManager)
#include "tst_abstractxmlsavemanager.moc"
