// The report generator's chapter logic (over a report with canned tables) and the base rules
// every report class shares.

#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/edmsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/udpcommunicationsetting.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetyprojectreport.h"

#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

// A table of a single recognisable row. The tests write the marker in capitals, and searches are
// case-sensitive, so "INTERLOCK" is not confused with the heading "Interlock".
PdfTable cannedTable(const QString &text)
{
    PdfTable table;
    SafetyProjectReport::appendRow(table, text, QStringLiteral("value"));
    return table;
}

// A report whose sections are canned tables; the test sets which sections are in use.
class CannedReport : public SafetyProjectReport
{
public:
    using SafetyProjectReport::SafetyProjectReport;

    PdfTable applicationInfo = cannedTable(QStringLiteral("APPINFO"));
    PdfTable general = cannedTable(QStringLiteral("GENERAL"));
    PdfTable function = cannedTable(QStringLiteral("FUNCTION"));
    // Empty by default, unlike its neighbours, so that EDM can be enabled without having rows to
    // print.
    PdfTable edm;
    PdfTable interlock = cannedTable(QStringLiteral("INTERLOCK"));
    PdfTable interlockContinued = cannedTable(QStringLiteral("INTERLOCK-CONTINUED"));
    // Decides whether the continuation table is asked for; the canned continuation always has a
    // row, so its absence from the body shows that it was not requested.
    bool secondInterlock = false;
    PdfTable muting = cannedTable(QStringLiteral("MUTING"));
    PdfTable sequence = cannedTable(QStringLiteral("SEQUENCE"));
    PdfTable masterSlave = cannedTable(QStringLiteral("MASTERSLAVE"));
    // Keyed by log index. An index without an entry gives an empty table, which stands for a log
    // without rows.
    QHash<int, PdfTable> logTables;

    PdfTable applicationInfoTable() override { return applicationInfo; }
    PdfTable generalSettingsTable() override { return general; }
    PdfTable functionSettingsTable() override { return function; }
    PdfTable interlockTable(int part) override { return part == 0 ? interlock : interlockContinued; }
    bool hasSecondInterlockTable() override { return secondInterlock; }
    PdfTable mutingTable(int) override { return muting; }
    PdfTable areaSequenceTable() override { return sequence; }
    // The index goes into the marker, so the order of the area pages can be read from the body.
    PdfTable areaTable(int index) override { return cannedTable(QStringLiteral("AREA%1").arg(index)); }
    void writePattern(CreatePDF &, int) override {}
    PdfTable encoderPatternListTable() override { return PdfTable(); }
    PdfTable masterSlaveTable() override { return masterSlave; }
    // Always empty, yet the encoder section is still expected to print its heading, which sets it
    // apart from EDM.
    PdfTable encoderInputTable() override { return PdfTable(); }
    void writeNotUsedPattern(CreatePDF &, int) override {}
    void writeStaticInputPattern(CreatePDF &, int) override {}
    void writeEncoderInputPattern(CreatePDF &, int) override {}
    PdfTable edmTable() override { return edm; }
    PdfTable detectionLogTable(int index) override { return logTables.value(index); }
};

// A data row's changes to the report and its settings, kept as a function so that each row can
// carry its own.
typedef std::function<void(CannedReport &, SafetyData::SafetySensorSettings &)> ReportSetup;

// Writes a complete document for one setup and returns its HTML. The settings are declared before
// the report, so they are destroyed after it, and the setup runs last so that it can override what
// is set here.
QString bodyOf(const ReportSetup &setup)
{
    SafetyData::SafetySensorSettings settings;
    CannedReport report;
    report.setSensorSettings(&settings);
    report.setProductName(QStringLiteral("PRODUCT"));
    setup(report, settings);
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    report.writeDocument(pdf);
    return pdf.body();
}

// Puts each row into one string: headers start with "G " for kind 1 and "H " otherwise, and a data
// row of kind 2 ends in " (closes)". This lets a comparison cover the row kinds along with the
// cells.
QStringList tableRowTexts(const PdfTable &table)
{
    QStringList texts;
    for (const PdfTableRow &row : table) {
        QString text = row.header ? (row.kind == 1 ? QStringLiteral("G ") : QStringLiteral("H ")) : QString();
        text += row.cells.values().join(QStringLiteral(" | "));
        if (!row.header && row.kind == 2)
            text += QStringLiteral(" (closes)");
        texts << text;
    }
    return texts;
}

// Each search starts behind the previous match, so a text listed twice must also occur twice. An
// empty list counts as in order.
bool inOrder(const QString &body, const QStringList &texts)
{
    int from = 0;
    for (const QString &text : texts) {
        const int at = body.indexOf(text, from);
        if (at < 0)
            return false;
        from = at + text.size();
    }
    return true;
}

// Protections are counted from 0 in these helpers: 0 is protection 1 and 2 is protection 3.
void enableEdm(SafetyData::SafetySensorSettings &settings, int protection)
{
    settings.edmSetting(ProtectionType(protection))->setEnabled(true);
}

void enableInterlock(SafetyData::SafetySensorSettings &settings, int protection)
{
    settings.interlockSetting(ProtectionType(protection))->setEnabled(true);
}

void enableMuting(SafetyData::SafetySensorSettings &settings, int protection)
{
    settings.mutingSetting(ProtectionType(protection))->setEnabled(true);
}

// Copies of the markup CreatePDF writes for a page break and for the start of a table. They are
// compared character by character and have to change together with it.
const QString pageBreak = QStringLiteral(
    "<p class=\"printLayout\" /><div align=\"right\"><img src=\"sensor://logo.png\" class=\"logo\" left=\"0\" "
    "width=\"200\"></div>");
const QString mainTable = QStringLiteral("<table border=\"1\" class=\"main\">");

} // namespace

// Qt Test stores column values by meta type, so the function type must be declared before it can
// be used as a column.
Q_DECLARE_METATYPE(ReportSetup)

class TestSafetyProjectReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chapters_data();
    void chapters();
    void frontPageProductName_data();
    void frontPageProductName();
    void continuationFollowsOnItsOwnPage();
    void dualProtectionGatesProtection2_data();
    void dualProtectionGatesProtection2();
    void errorTables_data();
    void errorTables();
    void referenceMonitorTable();
    void valueTexts();
    void udpTexts();
};

void TestSafetyProjectReport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The front page tests need a model with a product name; frontPageProductName() checks that
    // this one has it.
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void TestSafetyProjectReport::chapters_data()
{
    // A row gives the setup, the texts that must follow one another in the body and the texts that
    // must not occur at all.
    QTest::addColumn<ReportSetup>("setup");
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QStringList>("absent");

    const auto none = [](CannedReport &, SafetyData::SafetySensorSettings &) {};
    // The baseline: no function is enabled, so chapter 3 has no numbered sections. The logs were
    // never read, so their placeholder text must be absent.
    QTest::newRow("full report, nothing in use")
        << ReportSetup(none)
        << QStringList{"Sensor Report", "1. Application Information", "APPINFO", "2. General settings", "GENERAL",
                       "3. Function settings", "FUNCTION", "4. Error logs", "5. Detection logs", "Details"}
        << QStringList{"Settings Report", "3-1.", "3. Areas", "No detection logs"};
    // EDM is enabled but its table is empty: the heading is dropped while number 3-1 stays used
    // up, so interlock begins at 3-2.
    QTest::newRow("empty edm table still takes its number")
        << ReportSetup([](CannedReport &, SafetyData::SafetySensorSettings &s) {
               enableEdm(s, 0);
               enableInterlock(s, 0);
               enableMuting(s, 0);
               s.areaSequenceSetting()->setEnabled(true);
               s.masterSlaveSetting()->setEnabled(true);
           })
        << QStringList{"3-2. Interlock", "INTERLOCK", "3-3. Muting", "MUTING", "3-4. Area sequence", "SEQUENCE",
                       "3-5. Master slave", "MASTERSLAVE"}
        << QStringList{"3-1. EDM", "3-1."};
    // Functions that are not in use take no number, so master slave follows EDM directly as 3-2.
    QTest::newRow("edm with rows")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &s) {
               r.edm = cannedTable(QStringLiteral("EDMROWS"));
               enableEdm(s, 0);
               s.masterSlaveSetting()->setEnabled(true);
           })
        << QStringList{"3-1. EDM", "EDMROWS", "3-2. Master slave"} << QStringList{"3-3."};
    // The encoder table is empty here, yet its heading is printed and takes 3-2. The tolerance row
    // comes from the base class's own reference monitor table, which CannedReport does not
    // replace.
    QTest::newRow("encoder heading and reference monitor take the next numbers")
        << ReportSetup([](CannedReport &, SafetyData::SafetySensorSettings &s) {
               enableMuting(s, 0);
               s.encoderInputSetting()->setEnabled(true);
               s.referenceMonitorSetting()->setEnabled(true);
               s.referenceMonitorSetting()->setTolerance(150);
           })
        << QStringList{"3-1. Muting", "3-2. Encoder input", "3-3. Reference monitor settings", "Tolerance",
                       "150 [mm]"}
        << QStringList{"3-4."};
    // Only the general table is emptied, and the application information goes with it although its
    // own table has a row. Chapter 3 keeps its number.
    QTest::newRow("empty general table drops chapters 1 and 2")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) { r.general.clear(); })
        << QStringList{"Sensor Report", "3. Function settings"}
        << QStringList{"1. Application Information", "APPINFO", "2. General settings"};
    // In this mode the title changes to "Settings Report" and the document stops before the error
    // logs. Areas count from 0 but their pictures from 1, so AREA0 goes with area1.png.
    QTest::newRow("project data only ends after the area pages")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) {
               r.setProjectDataOnly(true);
               r.setAreaImages({QPixmap(4, 4), QPixmap(4, 4)});
           })
        << QStringList{"Settings Report", "3. Function settings", "3. Areas", "AREA0", "area://area1.png", "AREA1",
                       "area://area2.png"}
        << QStringList{"Sensor Report", "4. Error logs", "5. Detection logs", "Update time"};
    // Area pages depend on the pictures, not on the areas: two entries without pictures print
    // nothing.
    QTest::newRow("areas without pictures give no areas heading")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) {
               r.setAllAreas({QSharedPointer<AreaObject>(), QSharedPointer<AreaObject>()});
           })
        << QStringList{"3. Function settings", "4. Error logs"} << QStringList{"3. Areas", "AREA0", "area://"};
    // Three logs are set but entry 0 has no table. The chapter heading is written with entry 0's
    // page, so it disappears while the later logs are still printed.
    QTest::newRow("empty table of entry 0 drops its page and the chapter heading")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) {
               r.setDetectionLogs(QVector<DetectionLogData>(3));
               r.logTables.insert(1, cannedTable(QStringLiteral("LOG-B")));
               r.logTables.insert(2, cannedTable(QStringLiteral("LOG-C")));
           })
        << QStringList{"4. Error logs", "LOG-B", "LOG-C"}
        << QStringList{"5. Detection logs", "No detection logs"};
    // With rows in entry 0 the heading and the update time come first, and the following log adds
    // no second heading.
    QTest::newRow("entry 0 carries the chapter heading")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) {
               r.setDetectionLogs(QVector<DetectionLogData>(2));
               r.logTables.insert(0, cannedTable(QStringLiteral("LOG-A")));
               r.logTables.insert(1, cannedTable(QStringLiteral("LOG-B")));
               r.setDetectionLogUpdateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
           })
        << QStringList{"5. Detection logs", "Update time: 2026/03/04 05:06:07", "LOG-A", "LOG-B"}
        << QStringList{"No detection logs"};
    // No update time is set, so nothing stands between the label and the closing tag. The label is
    // listed twice because the error logs and the detection logs each print one.
    QTest::newRow("null update times print the label only")
        << ReportSetup(none) << QStringList{"4. Error logs", "Update time: </a>", "5. Detection logs",
                                            "Update time: </a>", "Details"}
        << QStringList{"No detection logs"};
    // A valid update time without entries means that the log was read and found empty; only then
    // is "No detection logs" printed. The baseline row, with a null time, must not show it.
    QTest::newRow("a detection log read empty prints its placeholder row")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &) {
               r.setDetectionLogUpdateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
           })
        << QStringList{"5. Detection logs", "Update time: 2026/03/04 05:06:07", "Details", "No detection logs"}
        << QStringList{};
    // Losing the chapter heading does not affect the sections below it: interlock still gets 3-1.
    QTest::newRow("function chapter dropped without rows, sections still numbered")
        << ReportSetup([](CannedReport &r, SafetyData::SafetySensorSettings &s) {
               r.function.clear();
               enableInterlock(s, 0);
           })
        << QStringList{"3-1. Interlock"} << QStringList{"3. Function settings"};
}

void TestSafetyProjectReport::chapters()
{
    QFETCH(ReportSetup, setup);
    QFETCH(QStringList, inOrder);
    QFETCH(QStringList, absent);

    const QString body = bodyOf(setup);
    // The qualified name is needed because the fetched variable inOrder hides the function. On
    // failure the whole body is printed.
    QVERIFY2(::inOrder(body, inOrder), qPrintable(body));
    for (const QString &text : absent)
        QVERIFY2(!body.contains(text), qPrintable(text));
}

// A caller's product name goes on the front page; a caller without one (an empty name, as the
// report page's file manager has) gets the current model's.
void TestSafetyProjectReport::frontPageProductName_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");

    const QString model = PluginsManager::instance()->productName();
    QTest::newRow("caller's name") << true << QStringLiteral("QVR-RV 300") << QStringLiteral("QVR-RV 300");
    // An empty name that was set and a name that was never set must both fall back to the model's
    // name.
    QTest::newRow("empty name") << true << QString() << model;
    QTest::newRow("no name given") << false << QString() << model;
}

void TestSafetyProjectReport::frontPageProductName()
{
    QFETCH(bool, given);
    QFETCH(QString, name);
    QFETCH(QString, printed);
    // Guards the fallback rows: with an empty model name they would compare against an empty
    // heading and prove nothing.
    QVERIFY(!PluginsManager::instance()->productName().isEmpty());

    SafetyData::SafetySensorSettings settings;
    CannedReport report;
    report.setSensorSettings(&settings);
    if (given)
        report.setProductName(name);
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    report.writeDocument(pdf);
    // The line is matched as a whole, so the name must stand alone in the title block and not
    // merely occur somewhere in the document.
    const QString line = QStringLiteral("<div align=\"center\"><span class=\"top\"><br><br></br></br>%1</span></div>");
    QVERIFY2(pdf.body().contains(line.arg(printed)), qPrintable(pdf.body().left(600)));
}

void TestSafetyProjectReport::continuationFollowsOnItsOwnPage()
{
    const QString body = bodyOf([](CannedReport &r, SafetyData::SafetySensorSettings &s) {
        r.secondInterlock = true;
        enableInterlock(s, 0);
        enableMuting(s, 0);
    });
    // The closing tag keeps this search from stopping at "INTERLOCK-CONTINUED", which begins with
    // the same word.
    const int first = body.indexOf(QStringLiteral("INTERLOCK</td>"));
    const int continued = body.indexOf(QStringLiteral("INTERLOCK-CONTINUED"));
    QVERIFY(first > 0);
    QVERIFY(continued > first);
    // Between the two tables: a page break and the next table, no heading.
    const QString between = body.mid(first, continued - first);
    // The three pieces have to be adjacent: the first table ends, a page break follows and the
    // next table starts at once.
    QVERIFY2(between.contains(QStringLiteral("</table>") + pageBreak + mainTable), qPrintable(between));
    QVERIFY(!between.contains(QStringLiteral("<h3>")));
    // Muting getting 3-2 shows that the continuation used up no section number.
    QVERIFY(body.indexOf(QStringLiteral("3-2. Muting")) > continued);
    QVERIFY(!body.contains(QStringLiteral("3-3.")));

    // Without a second table the continuation is never asked for.
    const QString single = bodyOf([](CannedReport &, SafetyData::SafetySensorSettings &s) { enableInterlock(s, 0); });
    QVERIFY(!single.contains(QStringLiteral("INTERLOCK-CONTINUED")));
}

void TestSafetyProjectReport::dualProtectionGatesProtection2_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("protection");
    QTest::addColumn<bool>("used");

    // The protection column counts from 0. Protection 1 counts with or without dual protection,
    // protection 2 only when it is enabled.
    QTest::newRow("protection 1, single") << false << 0 << true;
    QTest::newRow("protection 2, single") << false << 1 << false;
    QTest::newRow("protection 2, dual") << true << 1 << true;
    QTest::newRow("protection 1, dual") << true << 0 << true;
}

void TestSafetyProjectReport::dualProtectionGatesProtection2()
{
    QFETCH(bool, dual);
    QFETCH(int, protection);
    QFETCH(bool, used);

    SafetyData::SafetySensorSettings settings;
    settings.auxiliarySetting()->setDualProtectionEnabled(dual);
    // All three functions are enabled for the same protection, so one data row checks that EDM,
    // interlock and muting follow the same rule.
    enableEdm(settings, protection);
    enableInterlock(settings, protection);
    enableMuting(settings, protection);
    CannedReport report;
    report.setSensorSettings(&settings);
    QCOMPARE(report.isEdmUsed(), used);
    QCOMPARE(report.isInterlockUsed(), used);
    QCOMPARE(report.isMutingUsed(), used);

    // A third protection never counts for this rule.
    SafetyData::SafetySensorSettings third;
    // Dual protection is on, so the negative result below comes from the protection's index and
    // not from the gate.
    third.auxiliarySetting()->setDualProtectionEnabled(true);
    enableInterlock(third, 2);
    report.setSensorSettings(&third);
    QVERIFY(!report.isInterlockUsed());
}

void TestSafetyProjectReport::errorTables_data()
{
    QTest::addColumn<SafetyErrorData>("data");
    QTest::addColumn<QStringList>("rows");

    // No items at all give an empty table, not even a heading; this differs from a first item
    // without details.
    QTest::newRow("no rows") << SafetyErrorData() << QStringList();
    // The first item's empty details make the table print "No Errors" and hide the second item.
    QTest::newRow("empty first details, more rows")
        << SafetyErrorData({{"1", ""}, {"2", "Overcurrent", "t"}}, QStringLiteral("kept"))
        << QStringList{"H Details", "No Errors"};
    // The table holds the raw text; the angle brackets are escaped only when the document is
    // written.
    QTest::newRow("errors") << SafetyErrorData({{"1", "Overcurrent", "2026/01/01"}, {"2", "Window <dirty>", ""}})
                            << QStringList{"H No. | Details", "1 | Overcurrent", "2 | Window <dirty>"};
}

void TestSafetyProjectReport::errorTables()
{
    QFETCH(SafetyErrorData, data);
    QFETCH(QStringList, rows);

    CannedReport report;
    report.setRamErrorData(data);
    QCOMPARE(tableRowTexts(report.ramErrorTable()), rows);

    // The flash table follows the same rule in the document.
    report.setFlashErrorData(data);
    // The RAM table gets a text of its own, so that the flash part can be shown to use the flash
    // data.
    report.setRamErrorData(SafetyErrorData(QVector<SafetyErrorItem>{{"9", "RAM ONLY"}}));
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    report.writeDocument(pdf);
    const QString body = pdf.body();
    // Everything from the flash heading on. Were the heading missing, indexOf() would give -1 and
    // mid() the whole body, so the "RAM ONLY" check below would fail.
    const QString flash = body.mid(body.indexOf(QStringLiteral("4-2. ")));
    QVERIFY(!flash.contains(QStringLiteral("RAM ONLY")));
    QCOMPARE(flash.contains(QStringLiteral("No Errors")), rows.contains(QStringLiteral("No Errors")));
    // Only the "errors" data has three rows, a heading and two items, and only there the escaped
    // text is expected.
    QCOMPARE(flash.contains(QStringLiteral("Window &lt;dirty&gt;")), rows.size() == 3);
}

void TestSafetyProjectReport::referenceMonitorTable()
{
    SafetyData::SafetySensorSettings settings;
    CannedReport report;
    report.setSensorSettings(&settings);
    // Setting a tolerance is not enough: the table stays empty until the monitor is enabled.
    settings.referenceMonitorSetting()->setTolerance(200);
    QVERIFY(report.referenceMonitorTable().isEmpty());
    QVERIFY(!report.isReferenceMonitorUsed());

    settings.referenceMonitorSetting()->setEnabled(true);
    QVERIFY(report.isReferenceMonitorUsed());
    // The base class prints the tolerance from the settings, so 200 shows up without any area
    // being set.
    QCOMPARE(tableRowTexts(report.referenceMonitorTable()), (QStringList{"H Reference area", "Tolerance | 200 [mm]"}));
}

void TestSafetyProjectReport::valueTexts()
{
    // 20000 is the largest distance printed as a number, and 0 is a valid one. With the second
    // argument true the distance does not matter: 15 gives "--".
    QCOMPARE(SafetyProjectReport::distanceText(20000, false), QStringLiteral("20000"));
    QCOMPARE(SafetyProjectReport::distanceText(20001, false), QStringLiteral("--"));
    QCOMPARE(SafetyProjectReport::distanceText(0, false), QStringLiteral("0"));
    QCOMPARE(SafetyProjectReport::distanceText(15, true), QStringLiteral("--"));
    QCOMPARE(SafetyProjectReport::onOffText(true), QStringLiteral("ON"));
    QCOMPARE(SafetyProjectReport::onOffText(false), QStringLiteral("OFF"));

    // Device 0 is the master; higher numbers are printed as the slave's own number, so 3 is "Slave
    // 3".
    QCOMPARE(SafetyProjectReport::deviceText(0), QStringLiteral("Master"));
    QCOMPARE(SafetyProjectReport::deviceText(1), QStringLiteral("Slave 1"));
    QCOMPARE(SafetyProjectReport::deviceText(3), QStringLiteral("Slave 3"));

    // Levels outside 0 to 2 fall back to "Low", tested with 3 and -1.
    const QStringList levels{"Low", "Medium", "High", "Low", "Low"};
    const QList<int> values{0, 1, 2, 3, -1};
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(SafetyProjectReport::levelText(values.at(i)), levels.at(i));

    CannedReport report;
    // Label texts come from the caller, so a value without one gives an empty string, both before
    // any are set and when only the other value has a label.
    QCOMPARE(report.enabledText(true), QString());
    report.setEnabledTexts({{true, QStringLiteral("Enabled")}, {false, QStringLiteral("Disabled")}});
    report.setOrientationTexts({{true, QStringLiteral("Upside down")}});
    QCOMPARE(report.enabledText(false), QStringLiteral("Disabled"));
    QCOMPARE(report.orientationText(true), QStringLiteral("Upside down"));
    QCOMPARE(report.orientationText(false), QString());
}

void TestSafetyProjectReport::udpTexts()
{
    SafetyData::SafetySensorSettings settings;
    UdpCommunicationSetting &udp = *settings.udpCommunicationSetting();
    // Mode 1 is chosen while UDP is off: "Deactivate" must win over the stored mode, which shows
    // up as "Target mode" once UDP is enabled.
    udp.setEnabled(false);
    udp.setCommunicationMode(UdpCommunicationSetting::CommunicationModeType(1));
    QCOMPARE(SafetyProjectReport::udpModeText(udp), QStringLiteral("Deactivate"));
    udp.setEnabled(true);
    QCOMPARE(SafetyProjectReport::udpModeText(udp), QStringLiteral("Target mode"));
    udp.setCommunicationMode(UdpCommunicationSetting::CommunicationModeType(0));
    QCOMPARE(SafetyProjectReport::udpModeText(udp), QStringLiteral("On request"));

    // Data types 0 to 3 have texts; values on either side, 4 and -1, give an empty string.
    QCOMPARE(SafetyProjectReport::udpDataText(0), QStringLiteral("Status only (XR00)"));
    QCOMPARE(SafetyProjectReport::udpDataText(1), QStringLiteral("Status + Distance (AR02)"));
    QCOMPARE(SafetyProjectReport::udpDataText(2), QStringLiteral("Status + Distance + Intensity (AR04)"));
    QCOMPARE(SafetyProjectReport::udpDataText(3), QStringLiteral("Status + Full step distance (AR07)"));
    QCOMPARE(SafetyProjectReport::udpDataText(4), QString());
    QCOMPARE(SafetyProjectReport::udpDataText(-1), QString());
}

QTEST_MAIN(TestSafetyProjectReport)
#include "tst_safetyprojectreport.moc"
