// The report classes of RV firmware 2.0 to 2.4 and the encoder pages, run over one shared
// configuration: which rows each class prints, in which order.

#include "pdftools.h"
#include "reportfixture.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetyprojectreport05_ver2_0.h"
#include "report/project/safetyprojectreport05_ver2_1.h"
#include "report/project/safetyprojectreport05_ver2_3.h"
#include "report/project/safetyprojectreport05_ver2_3_lowcost.h"
#include "report/project/safetyprojectreport05_ver2_4.h"
#include "report/project/safetyprojectreport05_ver2_4_lowcost.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using ReportFixture::rowTexts;

namespace {

// Builds each report class by its text key, points it at one shared settings object, and compares
// the rows or HTML cells it produces with literal expectations. A data function supplies the key
// and the expected texts; the test of the same name fills the settings, calls make(), and then
// reads a single table through rowTexts() or the whole document through document() and
// cellTexts(). The settings object is replaced for every data row, so values do not carry over
// between rows. The last test goes the full way to a PDF on disk, with the English catalogue
// loaded.
typedef std::function<SafetyProjectReport05 *()> ReportMaker;

// The keys are the strings the data functions put in their "report" column. QHash::value() returns
// an empty std::function for a key missing here, and calling that throws std::bad_function_call,
// so a new report class needs its entry before a row can name it.
const QHash<QString, ReportMaker> &makers()
{
    // The table is built once, on the first call. Each entry makes a fresh object on every call
    // and hands over a raw pointer, which make() puts straight into a unique_ptr.
    static const QHash<QString, ReportMaker> table{
        {"05", [] { return new SafetyProjectReport05; }},
        {"2.0", [] { return new SafetyProjectReport05_ver2_0; }},
        {"2.1", [] { return new SafetyProjectReport05_ver2_1; }},
        {"2.3", [] { return new SafetyProjectReport05_ver2_3; }},
        {"2.3 low cost", [] { return new SafetyProjectReport05_ver2_3_Lowcost; }},
        {"2.4", [] { return new SafetyProjectReport05_ver2_4; }},
        {"2.4 low cost", [] { return new SafetyProjectReport05_ver2_4_Lowcost; }},
    };
    return table;
}

// The cell texts of an HTML fragment, in document order.
QStringList cellTexts(const QString &html)
{
    // Only cells holding plain text match: a cell with a nested tag is skipped, because [^<]* must
    // run right up to the closing tag. Entities stay encoded, so a printed <dock> comes back as
    // &lt;dock&gt;.
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>([^<]*)</t[dh]>"));
    QStringList cells;
    QRegularExpressionMatchIterator match = cell.globalMatch(html);
    // An empty cell is kept as an empty string, so positions in the list stay meaningful. Callers
    // depend on that when they look a fixed number of cells ahead.
    while (match.hasNext())
        cells << match.next().captured(1);
    return cells;
}

// All patterns share the same two speed ranges, -150 to 300 and -20 to 40, so a page that prints
// the wrong pair shows at once. The static area counts from zero: 2 is expected as "Area 3", while
// 255 is expected as "--".
EncoderPatternSetting pattern(UseType type, int staticArea, bool checkSpeed, bool checkIndepend, const QString &comment)
{
    EncoderPatternSetting result(nullptr, type, staticArea, checkSpeed, checkIndepend);
    result.setIndepend1_or_Static12_FromSpeed_2Input(-150);
    result.setIndepend1_or_Static12_ToSpeed_2Input(300);
    result.setIndepend2_FromSpeed_2Input(-20);
    result.setIndepend2_ToSpeed_2Input(40);
    result.setPatternComment(comment);
    return result;
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per data row, with
// init() before and cleanup() after every run. The two private helpers are not slots, so they are
// not taken for tests.
class TestSafetyProjectReportVersions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sensingBlock_data();
    void sensingBlock();
    void auxiliaryOutputKeys_data();
    void auxiliaryOutputKeys();
    void areaTable_data();
    void areaTable();
    void areaPagesFollowTheirAreas_data();
    void areaPagesFollowTheirAreas();
    void referenceMonitor_data();
    void referenceMonitor();
    void errorTables_data();
    void errorTables();
    void lowCost_data();
    void lowCost();
    void communicationErrors_data();
    void communicationErrors();
    void encoderSettingsTable_data();
    void encoderSettingsTable();
    void patternListAndPages_data();
    void patternListAndPages();
    void patternPagesStopAtTheCount_data();
    void patternPagesStopAtTheCount();
    void printedReport24();

private:
    std::unique_ptr<SafetyProjectReport05> make(const QString &name);
    QString document(SafetyProjectReport05 &report);

    // The temporary directory is deleted with the test object, which takes the PDFs written by
    // printedReport24() with it.
    QTemporaryDir m_folder;
    KRM_RV_RegionFactory m_factory;
    // Owned here; reports get only the raw pointer. Each test keeps its report in a local variable
    // or a temporary, so the report is gone before cleanup() frees the settings.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
};

// Runs once before all tests. Test mode moves the standard paths away from the user's real ones,
// and the model and version set on the plugins manager singleton stay in force for the whole run,
// since init() does not set them again.
void TestSafetyProjectReportVersions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

// A fresh object per data row is what lets a test set only the values it cares about and take
// defaults for the rest.
void TestSafetyProjectReportVersions::init()
{
    m_settings.reset(new SafetyData::SafetySensorSettings);
}

void TestSafetyProjectReportVersions::cleanup()
{
    m_settings.reset();
}

// Settings may still be changed after this call: referenceMonitor() and printedReport24() do so on
// a finished report and expect the new values, because the report reads through the pointer when
// it builds its output.
std::unique_ptr<SafetyProjectReport05> TestSafetyProjectReportVersions::make(const QString &name)
{
    std::unique_ptr<SafetyProjectReport05> report(makers().value(name)());
    ReportFixture::setValueTexts(*report);
    report->setSensorSettings(m_settings.get());
    return report;
}

// Returns the HTML that writeDocument() collected in the CreatePDF object. The file name only
// satisfies the constructor; the result comes from body() alone.
QString TestSafetyProjectReportVersions::document(SafetyProjectReport05 &report)
{
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    report.writeDocument(pdf);
    return pdf.body();
}

void TestSafetyProjectReportVersions::sensingBlock_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("rows");

    // The width and the delay are stored as choices rather than measures: the test sets width 2
    // and expects 70 [mm], and sets delay 1 and expects 120 [ms]. The number of active areas is
    // printed as it is set.
    const QStringList head{"H Sensing settings", "Min detection width | 70 [mm] (Max protection distance: 5.3 [m])",
                           "Active areas | 5", "Area input delay | 120 [ms]"};
    // From 2.0 on, two rows join the block, one on each side of the operation mode. The comparison
    // is exact, so their position matters as much as their text.
    const QStringList v20 = head + QStringList{"Laser off mode | Disabled", "Operation mode | Protection1, 2",
                                               "7 segment display | Upside down"};
    QTest::newRow("05") << "05" << head + QStringList{"Operation mode | Protection1, 2"};
    QTest::newRow("2.0") << "2.0" << v20;
    QTest::newRow("2.1") << "2.1" << v20;
    QTest::newRow("2.3") << "2.3" << v20;
    // Output key 3 prints the contamination warning and key 0 prints "None". The two blanks at the
    // end belong to the printed value and have to be kept in the expectation.
    QTest::newRow("2.4") << "2.4"
                         << v20 + QStringList{"Auxiliary Output1 | Window contamination warning  ",
                                              "Auxiliary Output2 | None  "};
}

void TestSafetyProjectReportVersions::sensingBlock()
{
    QFETCH(QString, report);
    QFETCH(QStringList, rows);

    SensingSetting *sensing = m_settings->sensingSetting();
    sensing->setMinimumDetectionWidth(2);
    sensing->setActiveAreas(5);
    sensing->setAreaInputDelay(1);
    sensing->setAuxOutput1(3);
    sensing->setAuxOutput2(0);
    // With dual protection on, the expected operation mode is "Protection1, 2" and mentions no
    // warning, although warning 2 is switched on just below.
    m_settings->auxiliarySetting()->setDualProtectionEnabled(true);
    m_settings->auxiliarySetting()->setWarning1Enabled(false);
    m_settings->auxiliarySetting()->setWarning2Enabled(true);
    m_settings->laserOffModeSetting()->setEnabled(false);
    m_settings->nanoSegDisplaySetting()->setEnabled(true);
    const auto printed = make(report);
    // appendSensingRows() adds to a table owned by the caller, so an empty one isolates the block
    // from whatever else a chapter prints around it.
    PdfTable table;
    printed->appendSensingRows(table);
    QCOMPARE(rowTexts(table), rows);
    // The function chapter opens with the same block.
    QCOMPARE(rowTexts(printed->functionSettingsTable()).mid(0, rows.size()), rows);
}

// Output 1 goes with protection 1 and output 2 with protection 2, numbered 0 and 1 in the lists.
// For each output an enabled interlock wins over an enabled muting, and the stored key counts only
// when neither is on.
void TestSafetyProjectReportVersions::auxiliaryOutputKeys_data()
{
    QTest::addColumn<QList<int>>("interlocks");
    QTest::addColumn<QList<int>>("mutings");
    QTest::addColumn<int>("aux2");
    QTest::addColumn<QStringList>("rows");

    // Both functions are on for protection 1, so output 1 prints the reset request. Protection 2
    // has neither, so output 2 falls back to its stored key 3.
    QTest::newRow("interlock beats muting") << QList<int>{0} << QList<int>{0} << 3
                                            << QStringList{"Auxiliary Output1 | Reset Request1  ",
                                                           "Auxiliary Output2 | Window contamination warning  "};
    // The interlock of protection 2 is honoured even though dual protection is off: its reset
    // request replaces stored key 3 on output 2.
    QTest::newRow("muting, then protection 2 interlock without dual")
        << QList<int>{1} << QList<int>{0} << 3
        << QStringList{"Auxiliary Output1 | Muting Output1  ", "Auxiliary Output2 | Reset Request2  "};
    // Output 1 has nothing to override it and shows its stored key 4, "Synchronous signal"; the
    // muting of protection 2 replaces stored key 1 on output 2.
    QTest::newRow("muting of protection 2") << QList<int>{} << QList<int>{1} << 1
                                            << QStringList{"Auxiliary Output1 | Synchronous signal  ",
                                                           "Auxiliary Output2 | Muting Output2  "};
    // Key 9 has no text, yet the row is still printed. What remains after the separator is just
    // the two trailing blanks.
    QTest::newRow("key without text") << QList<int>{} << QList<int>{} << 9
                                      << QStringList{"Auxiliary Output1 | Synchronous signal  ",
                                                     "Auxiliary Output2 |   "};
}

void TestSafetyProjectReportVersions::auxiliaryOutputKeys()
{
    QFETCH(QList<int>, interlocks);
    QFETCH(QList<int>, mutings);
    QFETCH(int, aux2);
    QFETCH(QStringList, rows);

    m_settings->auxiliarySetting()->setDualProtectionEnabled(false);
    // Key 4 is the same in all rows, so "Synchronous signal" in an expectation means that neither
    // interlock nor muting took over output 1.
    m_settings->sensingSetting()->setAuxOutput1(4);
    m_settings->sensingSetting()->setAuxOutput2(aux2);
    for (int protection : interlocks)
        m_settings->interlockSetting(ProtectionType(protection))->setEnabled(true);
    for (int protection : mutings)
        m_settings->mutingSetting(ProtectionType(protection))->setEnabled(true);
    for (const QString name : {"2.4", "2.4 low cost"}) {
        const auto printed = make(name);
        PdfTable table;
        // The hook is called through the 2.0 class. The cast is unchecked, so the keys used here
        // must name classes derived from it; the plain "05" report would not qualify.
        static_cast<SafetyProjectReport05_ver2_0 &>(*printed).appendAuxiliaryOutputRows(table);
        QCOMPARE(rowTexts(table), rows);
    }
    // Before 2.4 the hook prints nothing.
    PdfTable none;
    const auto before = make(QStringLiteral("2.3"));
    static_cast<SafetyProjectReport05_ver2_0 &>(*before).appendAuxiliaryOutputRows(none);
    QVERIFY(none.isEmpty());
}

void TestSafetyProjectReportVersions::areaTable_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("rows");

    const QString response = QStringLiteral("Protection1 Response time | On: 270 [ms] Off: 60 [ms]");
    QTest::newRow("05") << "05" << QStringList{"H Area1", "Area comment | Dock", response};
    // The scan skip count arrives with 2.0 and sits between the comment and the response time. The
    // 05 row above leaves it out.
    for (const QString name : {"2.0", "2.1", "2.3", "2.4", "2.4 low cost"})
        QTest::newRow(qPrintable(name)) << name
                                        << QStringList{"H Area1", "Area comment | Dock", "Scan skip count | 0",
                                                       response};
}

void TestSafetyProjectReportVersions::areaTable()
{
    QFETCH(QString, report);
    QFETCH(QStringList, rows);

    const auto printed = make(report);
    // Entry 0 is the slot of the reference area and is left null here, so table index 0 reads
    // entry 1. Index 1 points past the end of the list and must yield the bare heading "Area2"
    // instead of reading out of range.
    printed->setAllAreas({QSharedPointer<AreaObject>(),
                          ReportFixture::makeArea(&m_factory, 1, QStringLiteral("Dock"), 1, 9, 2)});
    QCOMPARE(rowTexts(printed->areaTable(0)), rows);
    QCOMPARE(rowTexts(printed->areaTable(1)), QStringList{"H Area2"});
}

void TestSafetyProjectReportVersions::areaPagesFollowTheirAreas_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QStringList>("pages");

    // The callers picture each enabled detection area in area order; the laser-off area is
    // switched off and has no picture.
    QTest::newRow("all areas pictured") << "2.4" << false << QList<bool>{true, true, true}
                                        << QStringList{"Area1", "Dock", "Area2", "Gate", "Area3", "Yard"};
    // With area 1 off there are two pictures for three areas: picture 0 belongs to Area2 and
    // picture 1 to Area3. A report that used the area number as picture index would pair them
    // wrongly, and the expected headings and comments guard against that.
    QTest::newRow("first area off, 2.4") << "2.4" << false << QList<bool>{false, true, true}
                                         << QStringList{"Area2", "Gate", "Area3", "Yard"};
    QTest::newRow("first area off, 05") << "05" << false << QList<bool>{false, true, true}
                                        << QStringList{"Area2", "Gate", "Area3", "Yard"};
    QTest::newRow("middle area off") << "2.0" << false << QList<bool>{true, false, true}
                                     << QStringList{"Area1", "Dock", "Area3", "Yard"};
    // The reference area in entry 0 is never pictured as a detection area.
    QTest::newRow("first area off, reference area") << "2.4" << true << QList<bool>{false, true, true}
                                                    << QStringList{"Area2", "Gate", "Area3", "Yard"};
}

void TestSafetyProjectReportVersions::areaPagesFollowTheirAreas()
{
    QFETCH(QString, report);
    QFETCH(bool, reference);
    QFETCH(QList<bool>, enabled);
    QFETCH(QStringList, pages);

    const QStringList comments{"Dock", "Gate", "Yard"};
    // Whether or not a reference area exists, entry 0 is filled, so the detection areas start at
    // entry 1 in both cases.
    QVector<QSharedPointer<AreaObject>> areas{
        reference ? ReportFixture::makeArea(&m_factory, 0, QStringLiteral("Reference"), 1, 0, 0)
                  : QSharedPointer<AreaObject>()};
    QVector<QPixmap> pictures;
    for (int id = 1; id <= 3; ++id) {
        areas << ReportFixture::makeArea(&m_factory, id, comments.at(id - 1), 1, 9, 2);
        areas.last()->setEnabled(enabled.at(id - 1));
        // Only the number and order of the pictures matter, so blank pixmaps will do. Skipping the
        // disabled areas is what makes the picture index differ from the area index.
        if (enabled.at(id - 1))
            pictures << QPixmap(4, 4);
    }
    const auto printed = make(report);
    printed->setProjectDataOnly(true);
    printed->setAllAreas(areas);
    printed->setAreaImages(pictures);

    // Each area page: its heading and, two cells on, its comment.
    const QStringList cells = cellTexts(document(*printed));
    // The pattern is anchored and allows no blank, which keeps out the label "Area comment" and
    // texts such as "Area 3".
    static const QRegularExpression heading(QStringLiteral("^Area\\d+$"));
    QStringList printedPages;
    for (int at = 0; at < cells.size(); ++at) {
        // For "Area1", "Area comment", "Dock" the comment is two cells after the heading. value()
        // gives an empty string past the end, so a truncated page fails the comparison rather than
        // the index check.
        if (heading.match(cells.at(at)).hasMatch())
            printedPages << cells.at(at) << cells.value(at + 2);
    }
    QCOMPARE(printedPages, pages);
}

void TestSafetyProjectReportVersions::referenceMonitor_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("responseTime");
    QTest::addColumn<QStringList>("rows");

    // 2.0 prints the tolerance only; the response time row starts with 2.1. Value 0 reads "1 sec",
    // 1 reads "Off response time", and a value without a text, such as 5, keeps its row with an
    // empty cell.
    const QStringList base{"H Reference area", "Tolerance | 120 [mm]"};
    QTest::newRow("2.0") << "2.0" << 1 << base;
    QTest::newRow("2.1, one second") << "2.1" << 0 << base + QStringList{"Response time | 1 sec"};
    QTest::newRow("2.1, active") << "2.1" << 1 << base + QStringList{"Response time | Off response time"};
    QTest::newRow("2.4, other") << "2.4" << 5 << base + QStringList{"Response time | "};
}

void TestSafetyProjectReportVersions::referenceMonitor()
{
    QFETCH(QString, report);
    QFETCH(int, responseTime);
    QFETCH(QStringList, rows);

    ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting();
    reference->setTolerance(120);
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(responseTime));
    const auto printed = make(report);
    // While the monitor is disabled the table has to be empty, even though tolerance and response
    // time are already set. The same report object is then asked again after enabling.
    QVERIFY(printed->referenceMonitorTable().isEmpty());
    reference->setEnabled(true);
    QCOMPARE(rowTexts(printed->referenceMonitorTable()), rows);
}

void TestSafetyProjectReportVersions::errorTables_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<SafetyErrorData>("errors");
    QTest::addColumn<QStringList>("ram");

    const SafetyErrorData two(QVector<SafetyErrorItem>{{"1", "Overcurrent", "2026/01/02 03:04:05"}, {"2", "Laser", ""}});
    // The first item alone decides: its empty details turn the whole table into "No Errors",
    // although the second item has a text. A list with no items at all gives a table without rows.
    const SafetyErrorData noErrors(QVector<SafetyErrorItem>{{"1", "", ""}, {"2", "Laser", "t"}});
    QTest::newRow("2.1 two columns") << "2.1" << two << QStringList{"H No. | Details", "1 | Overcurrent", "2 | Laser"};
    // The timestamp column is added in 2.3. An item without a time still gets its third cell, left
    // empty.
    QTest::newRow("2.3 three columns")
        << "2.3" << two
        << QStringList{"H No. | Details | Timestamp", "1 | Overcurrent | 2026/01/02 03:04:05", "2 | Laser | "};
    QTest::newRow("2.4 three columns")
        << "2.4" << two
        << QStringList{"H No. | Details | Timestamp", "1 | Overcurrent | 2026/01/02 03:04:05", "2 | Laser | "};
    QTest::newRow("2.3 no errors") << "2.3" << noErrors << QStringList{"H Details", "No Errors"};
    QTest::newRow("2.3 empty") << "2.3" << SafetyErrorData() << QStringList{};
}

void TestSafetyProjectReportVersions::errorTables()
{
    QFETCH(QString, report);
    QFETCH(SafetyErrorData, errors);
    QFETCH(QStringList, ram);

    const auto printed = make(report);
    printed->setRamErrorData(errors);
    printed->setFlashErrorData(errors);
    QCOMPARE(rowTexts(printed->ramErrorTable()), ram);
    // The flash table keeps the base's two columns.
    const QString body = document(*printed);
    // The cut begins at the first "4-2. ", so the RAM table, which does have a "Timestamp" heading
    // from 2.3 on, stays out of the two checks below.
    const QString flash = body.mid(body.indexOf(QStringLiteral("4-2. ")));
    QCOMPARE(flash.contains(QStringLiteral("Timestamp")), false);
    // The right side is true for the two-error data only. For the "No Errors" data the first
    // details are empty, and for the empty list the size test fails first, so at(0) is not
    // reached. The angle brackets require the text to fill its whole cell.
    QCOMPARE(flash.contains(QStringLiteral(">Overcurrent<")), errors.size() == 2 && !errors.at(0).details.isEmpty());
}

void TestSafetyProjectReportVersions::lowCost_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("lowCost");

    QTest::newRow("2.3") << "2.3" << false;
    QTest::newRow("2.3 low cost") << "2.3 low cost" << true;
    QTest::newRow("2.4") << "2.4" << false;
    QTest::newRow("2.4 low cost") << "2.4 low cost" << true;
}

// The encoder input is enabled for every class, so where its row and chapter are absent the cause
// is the low cost class and not the setting.
void TestSafetyProjectReportVersions::lowCost()
{
    QFETCH(QString, report);
    QFETCH(bool, lowCost);

    m_settings->encoderInputSetting()->setEnabled(true);
    m_settings->referenceMonitorSetting()->setEnabled(true);
    m_settings->interlockSetting(Protection1)->setEnabled(true);
    const auto printed = make(report);
    const QStringList general = rowTexts(printed->generalSettingsTable());
    QCOMPARE(general.at(5), lowCost ? QStringLiteral("Configuration ID (Without the date) | ")
                                    : QStringLiteral("Configuration ID (Without IP configuration and Date) | "));
    // The heading has to be spelled exactly as the report prints it. A corrected spelling on one
    // side only would still pass for the low cost classes, where its absence is expected.
    QCOMPARE(general.contains(QStringLiteral("H Ethernet infomation")), !lowCost);
    QCOMPARE(general.contains(QStringLiteral("H Sensing settings")), lowCost);
    // The low cost classes print the sensing block as the last rows of the general table. Taking
    // as many rows from the end as the block has checks its place and its content together.
    if (lowCost) {
        PdfTable sensing;
        printed->appendSensingRows(sensing);
        QCOMPARE(general.mid(general.size() - sensing.size()), rowTexts(sensing));
    }
    const bool encoderRow = rowTexts(printed->functionSettingsTable()).contains(QStringLiteral("Encoder input settings | Enabled"));
    QCOMPARE(encoderRow, !lowCost);

    const QString body = document(*printed);
    QVERIFY(body.contains(QStringLiteral("3-1. Interlock")));
    // Chapters are numbered by what is actually printed: without the encoder chapter the reference
    // monitor moves up from 3-3 to 3-2 and leaves no gap.
    QCOMPARE(body.contains(QStringLiteral("3-2. Encoder input")), !lowCost);
    QVERIFY(body.contains(lowCost ? QStringLiteral("3-2. Reference monitor settings")
                                  : QStringLiteral("3-3. Reference monitor settings")));
}

void TestSafetyProjectReportVersions::communicationErrors_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<bool>("communicationError");
    QTest::addColumn<QStringList>("tail");

    // These rows come from mode 0, printed as "Manual / Auto", and delay choice 1, printed as 2
    // [sec]. The data rows differ only in what follows.
    const QStringList base{"Status | Enabled", "Start / Restart setting | Manual / Auto", "Delay | 2 [sec]"};
    // The extra rows need a 2.4 report and an enabled master/slave setting. The flag then decides
    // whether the separate restart mode is printed too; when it is off, only "Disabled" appears.
    QTest::newRow("2.4, flag on") << "2.4" << true << true
                                  << base + QStringList{"Independent setting for master/slave communication error | Enabled",
                                                        "Start / Restart setting | Auto / Auto"};
    QTest::newRow("2.4, flag off") << "2.4" << true << false
                                   << base + QStringList{"Independent setting for master/slave communication error | Disabled"};
    QTest::newRow("2.4, no master/slave") << "2.4" << false << true << base;
    QTest::newRow("2.3, flag on") << "2.3" << true << true << base;
}

void TestSafetyProjectReportVersions::communicationErrors()
{
    QFETCH(QString, report);
    QFETCH(bool, masterSlave);
    QFETCH(bool, communicationError);
    QFETCH(QStringList, tail);

    m_settings->masterSlaveSetting()->setEnabled(masterSlave);
    m_settings->auxiliarySetting()->setDualProtectionEnabled(false);
    InterlockSetting *interlock = m_settings->interlockSetting(Protection1);
    interlock->setEnabled(true);
    interlock->setStartRestartMode(InterlockSetting::SRMode(0));
    interlock->setDelay(1);
    interlock->setCommunicationError(communicationError);
    // Mode 2, "Auto / Auto", is set in every case and differs from the normal mode 0, so the two
    // restart rows cannot be confused and a row printed by mistake would be noticed.
    interlock->setCommErrRestartMode(2);
    // The temporary report lives until the end of this statement, long enough for rowTexts() to
    // turn the table into strings.
    const QStringList rows = rowTexts(make(report)->interlockTable(0));
    const QStringList expected = QStringList{"H Interlock settings", "G Protection1"} + tail;
    QCOMPARE(rows, expected);
}

void TestSafetyProjectReportVersions::encoderSettingsTable_data()
{
    QTest::addColumn<bool>("use34");
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("rows");

    const QStringList head{"H Encoder input settings", "Status | Enabled", "Pattern count | 4"};
    const QStringList pair12{"G Encoder 1/2 settings", "Tolerance | 30 [%]", "Encoder1 pulse count | 60 [count/cm]",
                             "Encoder2 pulse count | 70 [count/cm]"};
    // The test sets three pulse counts, 60, 70 and 80. The 50 expected for encoder 4 is what
    // prints for the entry that was not given.
    const QStringList pair34{"H Encoder 3/4 settings", "Tolerance | 40 [%]", "Encoder3 pulse count | 80 [count/cm]",
                             "Encoder4 pulse count | 50 [count/cm]"};
    QTest::newRow("two encoders") << false << 0 << head + pair12;
    QTest::newRow("four encoders, master")
        << true << 0
        << head + QStringList{"Encoder 3/4 use | Enabled", "Right side encoder | Encoder 3/4"} + pair12 + pair34
               + QStringList{"Input for Encoder3 | IN_E", "Input for Encoder4 | RESET", "Base line | 150 [cm]"};
    // On a slave the right side, both inputs and the base line show "--", while the tolerances and
    // pulse counts are still printed.
    QTest::newRow("four encoders, slave")
        << true << 1
        << head + QStringList{"Encoder 3/4 use | Enabled", "Right side encoder | --"} + pair12 + pair34
               + QStringList{"Input for Encoder3 | --", "Input for Encoder4 | --", "Base line | --"};
}

void TestSafetyProjectReportVersions::encoderSettingsTable()
{
    QFETCH(bool, use34);
    QFETCH(int, device);
    QFETCH(QStringList, rows);

    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setInputPattern(4);
    encoder->setErrorTolerance(30);
    encoder->setErrorTolerance34(40);
    encoder->setEncoderPulse({60, 70, 80});
    encoder->setEncoder34Use(use34);
    // With encoders 3/4 in use, this value is expected to print as "Encoder 3/4";
    // ENCODER_12_ARE_RIGHT, set further down, prints as "Encoder 1/2".
    encoder->setRightSide(EncoderInputSetting::ENCODER_34_NOT_USED);
    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_E);
    encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_RESET);
    encoder->setBaseLine(150);
    // Device 0 is combined with master/slave switched off, so the "master" row describes a unit
    // working alone. Only device 1 runs with the setting on.
    m_settings->masterSlaveSetting()->setEnabled(device != 0);
    m_settings->masterSlaveSetting()->setCurrentDevice(device);
    QCOMPARE(rowTexts(make(QStringLiteral("2.1"))->encoderInputTable()), rows);

    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
    encoder->setRightSide(EncoderInputSetting::ENCODER_12_ARE_RIGHT);
    const QStringList changed = rowTexts(make(QStringLiteral("05"))->encoderInputTable());
    // The changed texts show up only with four encoders on a unit that is not a slave; the other
    // rows print "--" or leave these lines out. The second report is the plain 05 class, so both
    // ends of the choice are tried on a different class than above.
    if (use34 && device == 0) {
        QVERIFY(changed.contains(QStringLiteral("Input for Encoder3 | IN_B")));
        QVERIFY(changed.contains(QStringLiteral("Right side encoder | Encoder 1/2")));
    }
}

void TestSafetyProjectReportVersions::patternListAndPages_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("cells");

    // The list has three cells per pattern: name, use type and comment. Pattern 2 is unused and
    // keeps its row with an empty comment, but it gets no page of its own below.
    const QStringList list{"Pattern select", "Use type", "Pattern comment", "Pattern 1", "Static use", "<dock>",
                           "Pattern 2", "Not use", "", "Pattern 3", "Encoder use", "fast", "Pattern 4",
                           "Static use", "gate", "Pattern 5", "Static use", "yard"};
    // An encoder pattern prints one line per speed range. Area value 2 becomes "Area 3" and 255
    // becomes "--", the same counting as for static patterns.
    const QStringList encoderPage{"Pattern 3", "From velocity", "To velocity", "Selected area",
                                  "-2000", "0", "Area 3", "0", "2000", "--"};
    // The 05 page ignores the independence flag: Pattern 1 has it on and still prints a single
    // "Encoder1,2" line, without the second range of -20 to 40.
    QTest::newRow("05") << "05"
                        << list
                               + QStringList{"Pattern 1", "Pattern select", "Static use", "Pattern comment", "<dock>",
                                             "Select area", "Area 3", "Velocity monitoring", "Enabled",
                                             "Monitoring", "From velocity", "To velocity", "Encoder1,2", "-150",
                                             "300"}
                               + encoderPage
                               + QStringList{"Pattern 4", "Pattern select", "Static use", "Pattern comment", "gate",
                                             "Select area", "--", "Velocity monitoring", "Disabled"}
                               + QStringList{"Pattern 5", "Pattern select", "Static use", "Pattern comment", "yard",
                                             "Select area", "Area 1", "Velocity monitoring", "Enabled", "Monitoring",
                                             "From velocity", "To velocity", "Encoder1,2", "-150", "300"};
    // From the same settings 2.4 prints the independent check and, where it is on, one line per
    // encoder. Pattern 4 has the check on but velocity monitoring off, so its page ends there. The
    // pages say "StaticUse" while the list keeps "Static use"; no catalogue is loaded, so the
    // source texts are visible.
    QTest::newRow("2.4") << "2.4"
                         << list
                                + QStringList{"Pattern 1", "Pattern select", "StaticUse", "Pattern comment", "<dock>",
                                              "Select area", "Area 3", "Velocity monitoring", "Enabled",
                                              "Independent check", "Enabled", "Velocity monitoring", "From velocity",
                                              "To velocity", "Encoder1", "-150", "300", "Encoder2", "-20", "40"}
                                + encoderPage
                                + QStringList{"Pattern 4", "Pattern select", "StaticUse", "Pattern comment", "gate",
                                              "Select area", "--", "Velocity monitoring", "Disabled"}
                                + QStringList{"Pattern 5", "Pattern select", "StaticUse", "Pattern comment", "yard",
                                              "Select area", "Area 1", "Velocity monitoring", "Enabled",
                                              "Independent check", "Disabled", "Velocity monitoring", "From velocity",
                                              "To velocity", "Encoder1,2", "-150", "300"};
}

void TestSafetyProjectReportVersions::patternListAndPages()
{
    QFETCH(QString, report);
    QFETCH(QStringList, cells);

    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    EncoderPatternSetting fast = pattern(EncoderInput, 0, true, false, QStringLiteral("fast"));
    fast.setSpeeds({EncoderSpeedArgs(-2000, 0, 2), EncoderSpeedArgs(0, 2000, 255)});
    // Six patterns counted, five in the list: the sixth gets neither a row nor a page.
    encoder->setPatterns({pattern(StaticInput, 2, true, true, QStringLiteral("<dock>")),
                          pattern(NotUsed, 0, true, true, QString()), fast,
                          pattern(StaticInput, 255, false, true, QStringLiteral("gate")),
                          pattern(StaticInput, 0, true, false, QStringLiteral("yard"))});
    // Set after the patterns and larger than their number. The two checks below make sure that the
    // count is not cut down to 5 and that the list is not padded to 6.
    encoder->setInputPattern(6);
    QCOMPARE(encoder->patternCount(), 6);
    QCOMPARE(encoder->patterns().size(), 5);

    const auto printed = make(report);
    const QString body = document(*printed);
    // The search starts at the linked chapter title, which keeps the cells of earlier chapters out
    // of the comparison.
    const int start = body.indexOf(QStringLiteral("Encoder input</a>"));
    QVERIFY(start > 0);
    QStringList found = cellTexts(body.mid(start));
    // Drop the encoder settings table in front of the list.
    found = found.mid(found.indexOf(QStringLiteral("Pattern select")));
    // The cells of the error chapter are cut off if its heading is found. indexOf() gives -1
    // otherwise, and then everything up to the end is kept.
    const int end = found.indexOf(QStringLiteral("Error logs"));
    QStringList expected = cells;
    // The expectations are written as a user would type them; the document body holds the escaped
    // form, so they are converted before comparing.
    expected.replaceInStrings(QStringLiteral("<dock>"), QStringLiteral("&lt;dock&gt;"));
    // Only as many cells as expected are compared, so surplus output would slip through here. The
    // two checks that follow catch the likely cases: a sixth pattern, and area value 255 counted
    // up to "Area 256".
    QCOMPARE(found.mid(0, end < 0 ? found.size() : end).mid(0, cells.size()), expected);
    QVERIFY(!body.contains(QStringLiteral("Pattern 6")));
    QVERIFY(!body.contains(QStringLiteral("Area 256")));
}

void TestSafetyProjectReportVersions::patternPagesStopAtTheCount_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("05") << "05";
    QTest::newRow("2.4") << "2.4";
}

void TestSafetyProjectReportVersions::patternPagesStopAtTheCount()
{
    QFETCH(QString, report);

    // Two patterns stored, one counted: the second gets neither a row nor a page.
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setPatterns({pattern(StaticInput, 2, true, false, QStringLiteral("dock")),
                          pattern(StaticInput, 0, true, false, QStringLiteral("yard"))});
    encoder->setInputPattern(1);
    QCOMPARE(encoder->patternCount(), 1);

    const auto printed = make(report);
    const QString body = document(*printed);
    const int start = body.indexOf(QStringLiteral("Encoder input</a>"));
    QVERIFY(start > 0);
    const QStringList found = cellTexts(body.mid(start));
    // Once in the list and once as the page heading. A count of 1 would mean that one of the two
    // is absent.
    QCOMPARE(found.count(QStringLiteral("Pattern 1")), 2);
    QVERIFY(found.contains(QStringLiteral("dock")));
    QVERIFY(!body.contains(QStringLiteral("Pattern 2")));
    QVERIFY(!body.contains(QStringLiteral("yard")));
}

void TestSafetyProjectReportVersions::printedReport24()
{
    // The other tests compare untranslated source texts. Here both static-use texts become "Static
    // input", so the PDF cannot tell which one a page used; patternListAndPages() covers that
    // difference.
    ReportFixture::EnglishCatalogue english;
    QVERIFY(english.isLoaded());
    QCOMPARE(QObject::tr("StaticUse"), QStringLiteral("Static input"));
    QCOMPARE(QObject::tr("Static use"), QStringLiteral("Static input"));

    // No settings are changed before the first PDF, so the texts checked below are the defaults of
    // a new settings object.
    const auto printed = make(QStringLiteral("2.4"));
    const QString file = m_folder.filePath(QStringLiteral("rv24.pdf"));
    QVERIFY(printed->generate(file));
    QCOMPARE(PdfTools::pageCount(file), 5);
    // simplified() turns line breaks and runs of blanks into single blanks, so the checks do not
    // depend on how the text is laid out on the page.
    const QString text = PdfTools::text(file).simplified();
    QVERIFY2(text.contains(QStringLiteral("Min detection width 30 [mm] (Max protection distance: 2.1 [m])")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Auxiliary Output1 None")));
    QVERIFY(text.contains(QStringLiteral("Laser off mode Disabled")));

    // With encoder patterns: the catalogue prints both static-use texts as "Static input".
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    EncoderPatternSetting fast = pattern(EncoderInput, 0, true, false, QStringLiteral("fast"));
    fast.setSpeeds({EncoderSpeedArgs(-2000, 0, 2), EncoderSpeedArgs(0, 2000, 255)});
    encoder->setPatterns({pattern(StaticInput, 2, true, true, QStringLiteral("dock & <gate>")), fast});
    encoder->setInputPattern(2);
    const QString withEncoder = m_folder.filePath(QStringLiteral("rv24-encoder.pdf"));
    // The same report object is used again and has to pick up the encoder settings changed since
    // the first PDF. The document grows from 5 to 8 pages.
    QVERIFY(printed->generate(withEncoder));
    QCOMPARE(PdfTools::pageCount(withEncoder), 8);
    const QString encoderText = PdfTools::text(withEncoder).simplified();
    // The comment must come out of the PDF with its & and angle brackets intact: escaped once in
    // the HTML and decoded once on rendering. Text escaped twice, or not at all, would read
    // differently.
    QVERIFY2(encoderText.contains(QStringLiteral("Pattern 1 Static input dock & <gate>")), qPrintable(encoderText));
    QVERIFY(encoderText.contains(QStringLiteral("Pattern select Static input")));
    QVERIFY(encoderText.contains(QStringLiteral("Encoder1 -150 300 Encoder2 -20 40")));
    QVERIFY(encoderText.contains(QStringLiteral("0 2000 --")));
}

// Supplies main() with the application object that pixmaps and PDF output need. The generated moc
// source is included below because the Q_OBJECT class is defined in a .cpp file, and it must come
// after that class.
QTEST_MAIN(TestSafetyProjectReportVersions)
#include "tst_safetyprojectreportversions.moc"
