// The RVA report classes over real records and areas: the sections they replace, compared row
// by row, and the pattern pages compared with the RV 2.4 report's HTML.

#include "reportfixture.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetyprojectreport05_ver2_4.h"
#include "report/project/safetyproprojectreport_v10x.h"
#include "report/project/safetyproprojectreport_v11x.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using ReportFixture::rowTexts;

namespace {

// Lists the text of the table cells, data and heading cells alike, in document order. The capture
// stops at the first tag, so a cell with further markup inside is left out altogether, and
// character entities stay encoded.
QStringList htmlCells(const QString &html)
{
    // The text part may be empty, so a blank cell still yields an empty string and keeps its place
    // in the list.
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>([^<]*)</t[dh]>"));
    QStringList cells;
    QRegularExpressionMatchIterator match = cell.globalMatch(html);
    while (match.hasNext())
        cells << match.next().captured(1);
    return cells;
}

// Builds an enabled area whose regions differ enough to be told apart in a report. The delay keys
// count up through the regions, protection first: one protection and two warnings get 1/2, 3/4 and
// 5/6, which the text table of setValueTexts for model 2 turns into 30/60, 90/120 and 150/180 ms.
// The expected rows of areaRows_data rest on this numbering.
QSharedPointer<AreaObject> rvaArea(AbstractRegionFactory *factory, int id, int protections, int warnings,
                                   bool rainFilter = false)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
    area->setId(id);
    area->setVersionType(1, SensorTypeInformation::RVA);
    area->setEnabled(true);
    area->setScanSkipCount(2);
    area->setRegionsCount(RegionType::ProtectionRegion, protections);
    area->setRegionsCount(RegionType::WarningRegion, warnings);
    int delay = 1;
    for (int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
        for (int region = 0; region < area->regionCount(kind); ++region) {
            // A region that is not found is skipped without using up its two delay keys, which
            // would shift the texts of the regions after it.
            if (RegionObject *object = area->findRegionObject(kind, region)) {
                object->setRainFilterEnable(rainFilter);
                // Key 3 reads 150 mm and key 4 reads 40 mm. The rain filter's own text table has
                // entries for keys 2 and 3 only, so the rain filter row of areaRows_data uses a
                // single protection region.
                object->setMinDetectionWidth(region == 0 ? 3 : 4);
                object->setOnDelay(delay++);
                object->setOffDelay(delay++);
            }
        }
    }
    return area;
}

} // namespace

// Each test fills the shared settings or builds areas, makes reports with make() and compares what
// they produce in one of two forms: table rows through rowTexts, or page markup through html() and
// htmlCells. The row form pins titles, values and block marks; the markup form also covers page
// breaks, table counts and escaping.
class TestSafetyProProjectReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sensingRows_data();
    void sensingRows();
    void contaminationLevel_data();
    void contaminationLevel();
    void v11xAddsThreeRows();
    void areaRows_data();
    void areaRows();
    void patternsWithoutEncoder34AreThe24Pages_data();
    void patternsWithoutEncoder34AreThe24Pages();
    void staticPattern_data();
    void staticPattern();
    void encoderGrid();
    void commentPrintsAsText();

private:
    template <typename Report>
    std::unique_ptr<Report> make();
    static QString html(const std::function<void(CreatePDF &)> &write);

    // One factory serves the areas of all tests; they get its address, so it has to outlive them.
    KRM_RVA_RegionFactory m_factory;
    // The reports work on this object through a plain pointer and see later changes to it, so a
    // report must not be used after init() has replaced it.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
};

void TestSafetyProProjectReport::initTestCase()
{
    // Sends the standard paths of Qt to test locations, so a run leaves the user's own settings
    // and data alone.
    QStandardPaths::setTestModeEnabled(true);
    // The manager is one instance for the whole process, so this choice of model and version holds
    // for every test that follows.
    PluginsManager::instance()->setModelAndVersion(2, 1);
}

// Qt Test calls this before each test function and again before each data row, so a value set for
// one row cannot leak into the next.
void TestSafetyProProjectReport::init()
{
    m_settings.reset(new SafetyData::SafetySensorSettings);
}

// Makes a report of the named class, ready to print: value texts first, then the current settings.
// The class has to be given explicitly, since no argument lets the compiler deduce it. The caller
// owns the report, and m_settings must stay in place as long as the report is used.
template <typename Report>
std::unique_ptr<Report> TestSafetyProProjectReport::make()
{
    std::unique_ptr<Report> report(new Report);
    // Model 2 gives delay texts of plain multiples of 30 ms; only model 1 adds 20 ms to them.
    ReportFixture::setValueTexts(*report, 2);
    report->setSensorSettings(m_settings.get());
    return report;
}

// Runs the given writer on a CreatePDF of its own and returns the markup gathered in its body, so
// the output of two calls stays separate and can be compared directly.
QString TestSafetyProProjectReport::html(const std::function<void(CreatePDF &)> &write)
{
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    write(pdf);
    return pdf.body();
}

// The operation mode follows from three flags. Dual protection with both warnings gives the text
// of key 0, dual protection with fewer warnings that of key 1, and without dual protection the
// text is empty. The two trailing spaces belong to the expected cell, so the empty case still
// reads as two spaces.
void TestSafetyProProjectReport::sensingRows_data()
{
    QTest::addColumn<bool>("warning1");
    QTest::addColumn<bool>("warning2");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("operationMode");

    QTest::newRow("both warnings and dual") << true << true << true << "Protection1 + Warning1, 2  ";
    QTest::newRow("dual only") << false << false << true << "Protection1, 2  ";
    QTest::newRow("one warning and dual") << true << false << true << "Protection1, 2  ";
    QTest::newRow("neither") << false << true << false << "  ";
}

// Compares the whole sensing block, order included. The stored keys differ from what is printed:
// input delay 3 reads 1 second, auxiliary output 4 reads as the synchronous signal, output 1 as an
// error and contamination value 2 as High.
void TestSafetyProProjectReport::sensingRows()
{
    QFETCH(bool, warning1);
    QFETCH(bool, warning2);
    QFETCH(bool, dual);
    QFETCH(QString, operationMode);

    SensingSetting *sensing = m_settings->sensingSetting();
    // Key 2 has an entry in the width table, so a width row would have a text to show and would
    // break the comparison below.
    sensing->setMinimumDetectionWidth(2);
    sensing->setActiveAreas(7);
    sensing->setAreaInputDelay(3);
    sensing->setAuxOutput1(4);
    sensing->setAuxOutput2(1);
    sensing->setContamiWarningValue(2);
    m_settings->auxiliarySetting()->setWarning1Enabled(warning1);
    m_settings->auxiliarySetting()->setWarning2Enabled(warning2);
    m_settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    m_settings->laserOffModeSetting()->setEnabled(true);
    // A false display flag prints as Normal, the word of the orientation table, and not as
    // Disabled.
    m_settings->nanoSegDisplaySetting()->setEnabled(false);
    const auto report = make<SafetyProProjectReport_V10X>();
    PdfTable table;
    report->appendSensingRows(table);
    // No scanner-wide min detection width: the RVA prints it per protection region.
    QCOMPARE(rowTexts(table), (QStringList{"H Sensing settings", "Active areas | 7", "Area input delay | 1 [sec]",
                                           "Laser off mode | Enabled", "Operation mode | " + operationMode,
                                           "7 segment display | Normal  ", "Auxiliary Output1 | Synchronous signal  ",
                                           "Auxiliary Output2 | Error  ", "Contamination warning | High"}));
}

// Only 1 and 2 have levels of their own; 0 and values outside the range, on either side, fall back
// to Low.
void TestSafetyProProjectReport::contaminationLevel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Low";
    QTest::newRow("1") << 1 << "Medium";
    QTest::newRow("2") << 2 << "High";
    QTest::newRow("3") << 3 << "Low";
    QTest::newRow("-1") << -1 << "Low";
}

// Checks the mapping twice: directly on the V10X class and through the V11X report, where the
// level has to be the last row of the sensing block.
void TestSafetyProProjectReport::contaminationLevel()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(SafetyProProjectReport_V10X::contaminationLevelText(value), text);
    m_settings->sensingSetting()->setContamiWarningValue(value);
    PdfTable table;
    make<SafetyProProjectReport_V11X>()->appendSensingRows(table);
    QCOMPARE(rowTexts(table).last(), "Contamination warning | " + text);
}

// Uses the V10X output as the yardstick for V11X: each expected list is the older table plus one
// row at a known place. Both reports share one settings object, so a difference can only come from
// the report classes.
void TestSafetyProProjectReport::v11xAddsThreeRows()
{
    m_settings->sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
    m_settings->ipAddressSetting()->setTCPReTransmissonTime(150);
    MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(0);
    masterSlave->setRVCompatibleModeEnabled(true);
    const auto v10 = make<SafetyProProjectReport_V10X>();
    const auto v11 = make<SafetyProProjectReport_V11X>();

    PdfTable sensing10, sensing11, ethernet10, ethernet11;
    v10->appendSensingRows(sensing10);
    v11->appendSensingRows(sensing11);
    v10->appendEthernetInfoRows(ethernet10);
    v11->appendEthernetInfoRows(ethernet11);
    QStringList expected = rowTexts(sensing10);
    // Position 1 is right below the block header, ahead of the active areas row.
    expected.insert(1, SensingSetting::areaInputModeTitle() + " | " +
                           SensingSetting::inputModeTypeText(SensingSetting::FixedInputMode));
    QCOMPARE(rowTexts(sensing11), expected);
    // The expectation above takes its wording from SensingSetting itself, so this literal is what
    // pins the English text.
    QCOMPARE(rowTexts(sensing11).at(1), QStringLiteral("Area Input Mode | Fixed Input Mode"));

    expected = rowTexts(ethernet10);
    QCOMPARE(expected.first(), QStringLiteral("H Ethernet infomation"));
    expected << IPAddressSetting::tcpRetransmissionTitle() + " | " + IPAddressSetting::delayText(150);
    QCOMPARE(rowTexts(ethernet11), expected);

    expected = rowTexts(v10->masterSlaveTable());
    expected << MasterSlaveSetting::compatibilityModeTitle() + " | Enabled";
    QCOMPARE(rowTexts(v11->masterSlaveTable()), expected);
    // The V11X report made earlier has to show the new state without being made again, because it
    // reads the settings when the table is built.
    masterSlave->setRVCompatibleModeEnabled(false);
    QCOMPARE(rowTexts(v11->masterSlaveTable()).last(), MasterSlaveSetting::compatibilityModeTitle() + " | Disabled");
    masterSlave->setRVCompatibleModeEnabled(true);

    // The whole document differs by these three rows and nothing else.
    const QStringList cells10 = htmlCells(html([&](CreatePDF &pdf) { v10->writeDocument(pdf); }));
    QStringList cells11 = htmlCells(html([&](CreatePDF &pdf) { v11->writeDocument(pdf); }));
    // Three more rows with a title and a value each make six more cells.
    QCOMPARE(cells11.size(), cells10.size() + 6);
    for (const QString &title : {SensingSetting::areaInputModeTitle(), IPAddressSetting::tcpRetransmissionTitle(),
                                 MasterSlaveSetting::compatibilityModeTitle()}) {
        // Once the title is removed, its value moves up to the same index, so the second removal
        // at that index takes the value. The check before it stops the test when a title is
        // absent, as -1 is no valid position to remove.
        const int at = cells11.indexOf(title);
        QVERIFY2(at >= 0, qPrintable(title));
        cells11.removeAt(at);
        cells11.removeAt(at);
    }
    QCOMPARE(cells11, cells10);
}

// The index counts the areas that follow the reference area at the front of the list: index 0 is
// the second entry and prints as Area1. Protection regions give a width row and a response time
// row, warning regions only the response time.
void TestSafetyProProjectReport::areaRows_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("rainFilter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("rows");

    const QStringList head{"H Area1", "Area comment | Dock", "Scan skip count | 2"};
    QTest::newRow("single protection")
        << 1 << 2 << false << 0
        << head + QStringList{"Protection1 Min detection width | 150 [mm] (Max protection distance: 5.3 [m])",
                              "Protection1 Response time | On: 30 [ms] Off: 60 [ms]",
                              "Warning1 Response time | On: 90 [ms] Off: 120 [ms]",
                              "Warning2 Response time | On: 150 [ms] Off: 180 [ms]"};
    // The second protection region has width key 4, hence 40 mm, and goes on with delay keys 3 and
    // 4, hence 90 and 120 ms.
    QTest::newRow("dual protection")
        << 2 << 0 << false << 0
        << head + QStringList{"Protection1 Min detection width | 150 [mm] (Max protection distance: 5.3 [m])",
                              "Protection1 Response time | On: 30 [ms] Off: 60 [ms]",
                              "Protection2 Min detection width | 40 [mm] (Max protection distance: 2.8 [m])",
                              "Protection2 Response time | On: 90 [ms] Off: 120 [ms]"};
    // The rain filter shortens the reach of 150 mm to 2.5 m.
    QTest::newRow("single protection, rain filter")
        << 1 << 2 << true << 0
        << head + QStringList{"Protection1 Min detection width | 150 [mm] (Max protection distance: 2.5 [m])",
                              "Protection1 Response time | On: 30 [ms] Off: 60 [ms]",
                              "Warning1 Response time | On: 90 [ms] Off: 120 [ms]",
                              "Warning2 Response time | On: 150 [ms] Off: 180 [ms]"};
    // The list holds the reference and one area, so index 1 points past its end and only the
    // header, Area2, is left.
    QTest::newRow("no such area") << 1 << 0 << false << 1 << QStringList{"H Area2"};
}

// Runs each row through both report versions, which must print the same area table. The V11X
// report fits into the list because it derives from the V10X one.
void TestSafetyProProjectReport::areaRows()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, rainFilter);
    QFETCH(int, index);
    QFETCH(QStringList, rows);

    QSharedPointer<AreaObject> reference(new AreaObject(nullptr, &m_factory));
    reference->setVersionType(1, SensorTypeInformation::RVA);
    // This comment would show up in the rows if a report took the reference for the first area.
    reference->setComment(QStringLiteral("Reference"));
    QSharedPointer<AreaObject> first = rvaArea(&m_factory, 1, protections, warnings, rainFilter);
    first->setComment(QStringLiteral("Dock"));
    // rvaArea skips missing regions silently, so wrong counts are caught here instead of as
    // puzzling text differences.
    QCOMPARE(first->regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(first->regionCount(RegionType::WarningRegion), warnings);
    std::vector<std::unique_ptr<SafetyProProjectReport_V10X>> reports;
    reports.push_back(make<SafetyProProjectReport_V10X>());
    reports.push_back(make<SafetyProProjectReport_V11X>());
    for (const auto &report : reports) {
        report->setAllAreas({reference, first});
        QCOMPARE(rowTexts(report->areaTable(index)), rows);
        // With no areas at all, not even a reference, the table shrinks to its header, which is
        // the first expected row.
        report->setAllAreas({});
        QCOMPARE(rowTexts(report->areaTable(index)), rows.mid(0, 1));
    }
}

void TestSafetyProProjectReport::patternsWithoutEncoder34AreThe24Pages_data()
{
    QTest::addColumn<int>("useType");
    QTest::newRow("static input") << int(StaticInput);
    QTest::newRow("encoder input") << int(EncoderInput);
}

// Compares the complete markup, not just the cell texts, of the RV 2.4 report and the RVA report
// when encoders 3 and 4 are off. Both read the same settings and value texts. Both page writers
// run for either use type, so a page that one report leaves out has to be missing from the other
// too.
void TestSafetyProProjectReport::patternsWithoutEncoder34AreThe24Pages()
{
    QFETCH(int, useType);
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEncoder34Use(false);
    EncoderPatternSetting pattern(nullptr, UseType(useType), 3, true, true, true);
    pattern.setPatternComment(QStringLiteral("Gate"));
    pattern.setSpeeds({EncoderSpeedArgs(-100, 100, 2), EncoderSpeedArgs(100, 500, 255)});
    encoder->setPatterns({pattern});
    encoder->setInputPattern(1);
    const auto rva = make<SafetyProProjectReport_V10X>();
    std::unique_ptr<SafetyProjectReport05_ver2_4> rv(new SafetyProjectReport05_ver2_4);
    ReportFixture::setValueTexts(*rv, 2);
    rv->setSensorSettings(m_settings.get());
    const QString expected = html([&](CreatePDF &pdf) {
        rv->writeStaticInputPattern(pdf, 0);
        rv->writeEncoderInputPattern(pdf, 0);
    });
    // Two empty bodies would also be equal, so the reference must be shown to contain something.
    QVERIFY(!htmlCells(expected).isEmpty());
    QCOMPARE(html([&](CreatePDF &pdf) {
                 rva->writeStaticInputPattern(pdf, 0);
                 rva->writeEncoderInputPattern(pdf, 0);
             }),
             expected);
}

// The three flags choose which speed lines follow the heading, in a fixed order: the line for all
// encoders, the four single ones, then the angular one. Without a flag the heading goes as well.
// The speeds run from 10 to 14 so that a mix-up between encoders is visible.
void TestSafetyProProjectReport::staticPattern_data()
{
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("independ");
    QTest::addColumn<bool>("angular");
    QTest::addColumn<QStringList>("speedCells");

    const QStringList heading{"Monitoring", "From velocity", "To velocity"};
    const QStringList all{"Encoder1,2,3,4", "-10", "10"};
    const QStringList independent{"Encoder1", "-11", "11", "Encoder2", "-12", "12",
                                  "Encoder3", "-13", "13", "Encoder4", "-14", "14"};
    const QStringList angular{"Angular velocity monitoring", "-90", "90"};
    QTest::newRow("angular only") << false << false << true << heading + angular;
    QTest::newRow("speed only") << true << false << false << heading + all;
    QTest::newRow("all three") << true << true << true << heading + all + independent + angular;
    QTest::newRow("none") << false << false << false << QStringList{};
}

// Prints one static pattern with four encoders in use and checks the settings cells followed by
// the speed cells of the data row.
void TestSafetyProProjectReport::staticPattern()
{
    QFETCH(bool, speed);
    QFETCH(bool, independ);
    QFETCH(bool, angular);
    QFETCH(QStringList, speedCells);

    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEncoder34Use(true);
    // Area 255 stands for no area and prints as two dashes.
    EncoderPatternSetting pattern(nullptr, StaticInput, 255, speed, independ, angular);
    pattern.setPatternComment(QStringLiteral("Ramp"));
    pattern.setStatic1234_FromSpeed_4Input(-10);
    pattern.setStatic1234_ToSpeed_4Input(10);
    pattern.setIndepend1_FromSpeed_4Input(-11);
    pattern.setIndepend1_ToSpeed_4Input(11);
    pattern.setIndepend2_FromSpeed_4Input(-12);
    pattern.setIndepend2_ToSpeed_4Input(12);
    pattern.setIndepend3_FromSpeed_4Input(-13);
    pattern.setIndepend3_ToSpeed_4Input(13);
    pattern.setIndepend4_FromSpeed_4Input(-14);
    pattern.setIndepend4_ToSpeed_4Input(14);
    pattern.setStaticAngularFromSpeed_4Input(-90);
    pattern.setStaticAngularToSpeed_4Input(90);
    // The default pattern in front moves the tested one to index 1, which prints as Pattern 2.
    encoder->setPatterns({EncoderPatternSetting(), pattern});
    encoder->setInputPattern(2);
    const auto report = make<SafetyProProjectReport_V11X>();
    const QString body = html([&](CreatePDF &pdf) { report->writeStaticInputPattern(pdf, 1); });
    const auto enabled = [](bool flag) { return flag ? QStringLiteral("Enabled") : QStringLiteral("Disabled"); };
    const QStringList settingCells{"Pattern 2",           "Pattern select",     "StaticUse",
                                   "Pattern comment",     "Ramp",               "Select area",
                                   "--",                  "Velocity monitoring", enabled(speed),
                                   "Independent check",   enabled(independ),    "Angular velocity monitoring",
                                   enabled(angular)};
    QCOMPARE(htmlCells(body), settingCells + speedCells);
    // Each pattern opens a page, and the speeds are a table of three columns even when empty.
    QCOMPARE(body.count(QStringLiteral("printLayout")), 1);
    // htmlCells cannot see a table without cells, so the markup itself is counted.
    QCOMPARE(body.count(QStringLiteral("<table")), 2);
}

// Angular ranges form the columns and velocity ranges the rows, while the area list is nested the
// other way round: outer index for the column, inner for the row. Areas print one higher than
// stored, so 0, 4 and 15 in the first row read 1, 5 and 16. In the second row 255 gives dashes, 9
// reads 10, and the absent third entry gives dashes as well.
void TestSafetyProProjectReport::encoderGrid()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEncoder34Use(true);
    EncoderPatternSetting pattern(nullptr, EncoderInput);
    pattern.setAngularSpeeds4Input({EncoderSpeedArgs(-360, -10), EncoderSpeedArgs(-10, 10), EncoderSpeedArgs(10, 360)});
    pattern.setSpeeds4Input({EncoderSpeedArgs(-2000, 0), EncoderSpeedArgs(0, 2000)});
    // Angular range 2 lacks the entry of the second velocity range.
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{
        {EncoderSpeedArgs(0, 0, 0), EncoderSpeedArgs(0, 0, 255)},
        {EncoderSpeedArgs(0, 0, 4), EncoderSpeedArgs(0, 0, 9)},
        {EncoderSpeedArgs(0, 0, 15)}});
    encoder->setPatterns({pattern});
    encoder->setInputPattern(1);
    const auto report = make<SafetyProProjectReport_V10X>();
    const QString body = html([&](CreatePDF &pdf) { report->writeEncoderInputPattern(pdf, 0); });
    QCOMPARE(htmlCells(body), (QStringList{"Pattern 1",
                                           "From", "deg/s", "-360", "-10", "10",
                                           "cm/s", "To", "-10", "10", "360",
                                           "-2000", "0", "1", "5", "16",
                                           "0", "2000", "--", "10", "--"}));
    QCOMPARE(body.count(QStringLiteral("printLayout")), 1);
}

// A comment typed by the user may contain markup characters. The whole document is written, and
// the comment has to appear escaped exactly once.
void TestSafetyProProjectReport::commentPrintsAsText()
{
    QSharedPointer<AreaObject> first = rvaArea(&m_factory, 1, 1, 0);
    // The area may refuse a comment, and the checks below mean something only if this one was
    // accepted.
    QVERIFY(first->setComment(QStringLiteral("<b>Dock</b> & <img>http://example.com/x.png")));
    const auto report = make<SafetyProProjectReport_V10X>();
    report->setAllAreas({QSharedPointer<AreaObject>(new AreaObject(nullptr, &m_factory)), first});
    report->setAreaImages({first->toPixmap()});
    const QString body = html([&](CreatePDF &pdf) { report->writeDocument(pdf); });
    QVERIFY(body.contains(QStringLiteral("&lt;b&gt;Dock&lt;/b&gt; &amp; &lt;img&gt;http://example.com/x.png")));
    QVERIFY(!body.contains(QStringLiteral("<b>Dock")));
    // An escaped ampersand in front of an entity name would mean that the text was escaped twice.
    QVERIFY(!body.contains(QStringLiteral("&amp;lt;")));
}

// The area pixmap needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestSafetyProProjectReport)
#include "tst_safetyproprojectreport.moc"
