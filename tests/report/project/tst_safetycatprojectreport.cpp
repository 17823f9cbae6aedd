// The report of the MZC model over one configuration: n protections four per table, the FSoE
// and UDP blocks, warning-region rows, the reference region's values and n-protection
// detection logs; and the printed report.

#include "pdftools.h"
#include "reportfixture.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/edmsetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"
#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetycatprojectreport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ReportFixture::rowTexts;

// Tests fill m_settings, get a report from make() and then compare either single tables, turned
// into strings by rowTexts(), or the HTML body that document() collects. Only printedReport() goes
// all the way to a PDF on disk and reads it back through PdfTools.
class TestSafetyCatProjectReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void interlockTables_data();
    void interlockTables();
    void mutingUsesTheFirstSequenceTable();
    void interlockSignalRowsReadTheirOwnInput();
    void interlockOnProtection3WritesTheSection();
    void generalBlocks_data();
    void generalBlocks();
    void auxiliaryOutputsNeedTheHardwareInput_data();
    void auxiliaryOutputsNeedTheHardwareInput();
    void commentWrap_data();
    void commentWrap();
    void areaTableWithWarnings();
    void referenceMonitor();
    void detectionLog_data();
    void detectionLog();
    void errorsAndSummary();
    void printedReport();

private:
    std::unique_ptr<SafetyCatProjectReport> make(int protections);
    QString document(SafetyCatProjectReport &report);

    // Holds the PDF that printedReport() writes; the directory is deleted together with the test
    // object.
    QTemporaryDir m_folder;
    // Areas built by the tests are given this factory by address, so it lives in the test object
    // and outlasts them.
    KRM_MZC_RegionFactory m_factory;
    // The report from make() reads these settings through a raw pointer, so they must stay alive
    // for as long as the report is used.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
};

void TestSafetyCatProjectReport::initTestCase()
{
    // Test mode redirects the standard paths, which keeps a run away from the user's own
    // configuration files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    // The plugins manager is one shared instance, so the model chosen here holds for all tests of
    // this program.
    PluginsManager::instance()->setModelAndVersion(1, 0);
}

void TestSafetyCatProjectReport::init()
{
    // Qt Test calls init() before each data row too, so a protection enabled for one row cannot
    // leak into the next.
    m_settings.reset(new SafetyData::SafetySensorSettings);
}

void TestSafetyCatProjectReport::cleanup()
{
    m_settings.reset();
}

// Builds a report over m_settings with the given number of protections. Settings changed after
// this call are still seen by the report, which referenceMonitor() relies on.
std::unique_ptr<SafetyCatProjectReport> TestSafetyCatProjectReport::make(int protections)
{
    std::unique_ptr<SafetyCatProjectReport> report(new SafetyCatProjectReport);
    ReportFixture::setValueTexts(*report, 1);
    // Labels for the signal rows, keyed by whether the protection uses its hardware input: false
    // prints EtherCAT, true prints hardware IO.
    report->setEtherCatTexts({{false, QStringLiteral("Use EtherCAT communication")},
                              {true, QStringLiteral("Use hardware IO")}});
    report->setSensorSettings(m_settings.get());
    report->setProtectionCount(protections);
    return report;
}

QString TestSafetyCatProjectReport::document(SafetyCatProjectReport &report)
{
    // The file name only satisfies the constructor: the body is read from memory and nothing is
    // printed here.
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    report.writeDocument(pdf);
    return pdf.body();
}

void TestSafetyCatProjectReport::interlockTables_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("continued");

    // Expected blocks for the settings made in interlockTables(). The delay is stored as an index,
    // so 2 prints as 3 [sec] and 0 as 1 [sec]; start/restart mode 1 prints Manual / Manual and
    // mode 2 Auto / Auto.
    const QStringList p1{"H Protection1", "Status | Enabled", "Reset/RES_REQ signal | Use hardware IO",
                         "Start / Restart setting | Manual / Manual", "Delay | 3 [sec]"};
    const QStringList p2{"H Protection2", "Status | Disabled (closes)"};
    // No signal row is expected here although the third hardware input is set: protection 3 runs
    // in mode 2, while protection 1 in mode 1 does print one.
    const QStringList p3{"H Protection3", "Status | Enabled", "Start / Restart setting | Auto / Auto",
                         "Delay | 1 [sec]"};
    const QStringList p4{"H Protection4", "Status | Disabled (closes)"};
    const QStringList p5{"H Protection5", "Status | Disabled (closes)"};
    const QStringList p6{"H Protection6", "Status | Disabled (closes)"};
    // The last row of a protection's block carries the closing mark. For an enabled protection
    // that is the delay row, for a disabled one the status row, which has the mark written in
    // already.
    QStringList closing1 = p1;
    closing1.last() += QStringLiteral(" (closes)");
    QStringList closing3 = p3;
    closing3.last() += QStringLiteral(" (closes)");

    // Four protections fill the first table, so 5 and 6 go to the continuation, which starts
    // without the "Interlock settings" heading.
    QTest::newRow("six") << 6 << true << QStringList{"H Interlock settings"} + closing1 + p2 + closing3 + p4
                         << p5 + p6;
    // The boundary case: with exactly four protections the second table is reported as present,
    // yet it has no rows.
    QTest::newRow("four") << 4 << true << QStringList{"H Interlock settings"} + closing1 + p2 + closing3 + p4
                          << QStringList{};
    // Protection 3 is enabled in the settings but lies beyond a count of two, so it must not
    // appear.
    QTest::newRow("two") << 2 << false << QStringList{"H Interlock settings"} + closing1 + p2 << QStringList{};
    QTest::newRow("none") << 0 << false << QStringList{"H Interlock settings"} << QStringList{};
}

void TestSafetyCatProjectReport::interlockTables()
{
    QFETCH(int, protections);
    QFETCH(bool, second);
    QFETCH(QStringList, first);
    QFETCH(QStringList, continued);

    // The list is indexed from 0, so its entries stand for protections 1, 2 and 3.
    m_settings->sensingSetting()->setInterlockHardwareInputUsed({true, false, true});
    InterlockSetting *p1 = m_settings->interlockSetting(Protection1);
    p1->setEnabled(true);
    p1->setStartRestartMode(InterlockSetting::SRMode(1));
    p1->setDelay(2);
    InterlockSetting *p3 = m_settings->interlockSetting(Protection3);
    p3->setEnabled(true);
    p3->setStartRestartMode(InterlockSetting::SRMode(2));
    p3->setDelay(0);
    const auto report = make(protections);
    QCOMPARE(report->hasSecondInterlockTable(), second);
    QCOMPARE(rowTexts(report->interlockTable(0)), first);
    QCOMPARE(rowTexts(report->interlockTable(1)), continued);

    if (protections == 6) {
        // The continuation follows on its own page, with no heading and no number.
        const QString body = document(*report);
        QVERIFY(body.contains(QStringLiteral("3-1. Interlock")));
        // The angle brackets tie the search to a table cell's whole text; protection 6 coming
        // after protection 4 shows that the continuation follows the first table.
        QVERIFY(body.indexOf(QStringLiteral(">Protection6<")) > body.indexOf(QStringLiteral(">Protection4<")));
        QVERIFY(!body.contains(QStringLiteral("3-2.")));
    }
}

void TestSafetyCatProjectReport::mutingUsesTheFirstSequenceTable()
{
    // Protection 1 is left on EtherCAT and protection 2 gets the hardware input, so their signal
    // rows must differ.
    m_settings->sensingSetting()->setMutingHardwareInputUsed({false, true});
    for (ProtectionType protection : {Protection1, Protection2}) {
        MutingSetting *muting = m_settings->mutingSetting(protection);
        muting->setEnabled(true);
        // These values are selections, not quantities: sequence 1 prints MUTING2 - MUTING1, time
        // difference 0 prints 1 [sec], muting period 1 prints 6 [min] and override period 0 prints
        // 1 [min].
        muting->setInputSequence(1);
        muting->setInputTimeDifference(0);
        muting->setMaximumMutingPeriod(1);
        muting->setMaximumOverridePeriod(0);
    }
    const auto report = make(3);
    // Three protections fit into the first table, so no continuation may be announced.
    QVERIFY(!report->hasSecondMutingTable());
    const QStringList enabledRows{"Muting input sequence | MUTING2 - MUTING1", "Time interval between inputs | 1 [sec]",
                                  "Maximum muting period | 6 [min]", "Maximum override period | 1 [min] (closes)"};
    const QStringList expected = QStringList{"H Muting settings", "H Protection1", "Status | Enabled",
                         "MUTING/OVERRIDE signal | Use EtherCAT communication"}
                 + enabledRows
                 + QStringList{"H Protection2", "Status | Enabled", "MUTING/OVERRIDE signal | Use hardware IO"}
                 + enabledRows + QStringList{"H Protection3", "Status | Disabled (closes)"};
    QCOMPARE(rowTexts(report->mutingTable(0)), expected);
}

void TestSafetyCatProjectReport::interlockSignalRowsReadTheirOwnInput()
{
    // Protection 1 takes its reset over EtherCAT, protection 2 from the hardware input.
    m_settings->sensingSetting()->setInterlockHardwareInputUsed({false, true});
    // Both protections get identical interlock settings, so the signal row is the only one that
    // can tell them apart. A report that read the same input for both would fail the comparison.
    for (ProtectionType protection : {Protection1, Protection2}) {
        InterlockSetting *interlock = m_settings->interlockSetting(protection);
        interlock->setEnabled(true);
        interlock->setStartRestartMode(InterlockSetting::SRMode(1));
        interlock->setDelay(2);
    }
    const auto report = make(2);
    QVERIFY(!report->hasSecondInterlockTable());
    const QStringList enabledRows{"Start / Restart setting | Manual / Manual", "Delay | 3 [sec] (closes)"};
    const QStringList expected = QStringList{"H Interlock settings", "H Protection1", "Status | Enabled",
                                             "Reset/RES_REQ signal | Use EtherCAT communication"}
                                 + enabledRows
                                 + QStringList{"H Protection2", "Status | Enabled",
                                               "Reset/RES_REQ signal | Use hardware IO"}
                                 + enabledRows;
    QCOMPARE(rowTexts(report->interlockTable(0)), expected);
}

void TestSafetyCatProjectReport::interlockOnProtection3WritesTheSection()
{
    // Protections 3 and 5 are deliberate: the shared base rule looks at the first two protections
    // only, while this report has to count each one up to its protection count.
    m_settings->interlockSetting(Protection3)->setEnabled(true);
    m_settings->mutingSetting(Protection5)->setEnabled(true);
    const auto report = make(6);
    QVERIFY(report->isInterlockUsed());
    QVERIFY(report->isMutingUsed());
    const QString body = document(*report);
    QVERIFY(body.contains(QStringLiteral("3-1. Interlock")));
    QVERIFY(body.contains(QStringLiteral("3-2. Muting")));
    const QStringList summary = rowTexts(report->functionSettingsTable());
    QVERIFY(summary.contains(QStringLiteral("Interlock settings | Enabled")));
    QVERIFY(summary.contains(QStringLiteral("Muting settings | Enabled")));

    // Beyond the protection count nothing counts.
    const auto two = make(2);
    // The settings are the same as above, so the lower count alone switches both sections off.
    QVERIFY(!two->isInterlockUsed());
    QVERIFY(!two->isMutingUsed());
}

void TestSafetyCatProjectReport::generalBlocks_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("text");

    // The address prints in upper-case hex, padded to four digits: 10 becomes 0x000A. A wider
    // value keeps all its digits, so 0x12345 is neither cut nor padded.
    QTest::newRow("1") << 1 << "0x0001";
    QTest::newRow("10") << 10 << "0x000A";
    QTest::newRow("255") << 255 << "0x00FF";
    QTest::newRow("wide") << 0x12345 << "0x12345";
}

void TestSafetyCatProjectReport::generalBlocks()
{
    QFETCH(int, address);
    QFETCH(QString, text);

    m_settings->generalSetting()->setSlaveAddress(address);
    m_settings->generalSetting()->setDate(QStringLiteral("2026/12/13"));
    m_settings->nanoSegDisplaySetting()->setEnabled(false);
    const auto report = make(2);
    const QStringList rows = rowTexts(report->generalSettingsTable());
    // Product identity and user name are read back from the settings, so the comparison does not
    // depend on their defaults. Both configuration ID rows are expected to be present with empty
    // values.
    QCOMPARE(rows.mid(0, 7), (QStringList{"H Product information", "Product identity | " + m_settings->generalSetting()->productID(),
                                          "User name | " + m_settings->generalSetting()->userName(),
                                          "Date | 2026/12/13", "FSoE slave address | " + text,
                                          "Configuration ID (Complete settings) | ",
                                          "Configuration ID (Without IP configuration and Date) | "}));
    QVERIFY(!rows.contains(QStringLiteral("H Ethernet infomation")));
    // indexOf() gives -1 when the heading is absent, so the check below has to come before the
    // offset is used.
    const int sensing = rows.indexOf(QStringLiteral("H Sensing settings"));
    QVERIFY(sensing > 0);
    // Offset 4 skips the heading and the three rows after it. mid() without a length runs to the
    // end, so a row added after the UDP block breaks this comparison as well. The trailing blanks
    // belong to the printed values.
    QCOMPARE(rows.mid(sensing + 4),
             (QStringList{"LCD | Normal  ", "Auxiliary Output1 | None  ", "Auxiliary Output2 | None  ",
                          "Reference monitor | Disabled", "H UDP settings", "Communication mode | Deactivate",
                          "IP address | 192.168.0.10", "Port number | 10940", "Cycle | 0",
                          "Data type | Status only (XR00)"}));
}

void TestSafetyCatProjectReport::auxiliaryOutputsNeedTheHardwareInput_data()
{
    QTest::addColumn<QList<bool>>("interlockInputs");
    QTest::addColumn<QList<bool>>("mutingInputs");
    QTest::addColumn<QStringList>("rows");

    // The auxiliary output settings are 1 and 4 in each data row; only the hardware input lists
    // vary. Without such inputs the same two settings print Error and Synchronous signal instead
    // of reset or muting outputs.
    QTest::newRow("no hardware inputs") << QList<bool>{} << QList<bool>{}
                                        << QStringList{"Auxiliary Output1 | Error  ", "Auxiliary Output2 | Synchronous signal  "};
    QTest::newRow("interlock inputs") << QList<bool>{true, true} << QList<bool>{}
                                      << QStringList{"Auxiliary Output1 | Reset Request1  ",
                                                     "Auxiliary Output2 | Reset Request2  "};
    // The interlock list is filled with false here rather than left empty; either way the
    // interlock inputs count as unused.
    QTest::newRow("muting inputs") << QList<bool>{false, false} << QList<bool>{true, true}
                                   << QStringList{"Auxiliary Output1 | Muting Output1  ",
                                                  "Auxiliary Output2 | Muting Output2  "};
}

void TestSafetyCatProjectReport::auxiliaryOutputsNeedTheHardwareInput()
{
    QFETCH(QList<bool>, interlockInputs);
    QFETCH(QList<bool>, mutingInputs);
    QFETCH(QStringList, rows);

    m_settings->sensingSetting()->setAuxOutput1(1);
    m_settings->sensingSetting()->setAuxOutput2(4);
    m_settings->sensingSetting()->setInterlockHardwareInputUsed(interlockInputs);
    m_settings->sensingSetting()->setMutingHardwareInputUsed(mutingInputs);
    // Interlock and muting are both enabled for both protections, so a difference between data
    // rows can only come from the hardware input lists.
    for (ProtectionType protection : {Protection1, Protection2}) {
        m_settings->interlockSetting(protection)->setEnabled(true);
        m_settings->mutingSetting(protection)->setEnabled(true);
    }
    PdfTable table;
    // The rows are appended to the caller's table, which starts empty, so nothing else shows up in
    // the comparison. The temporary report lives until the end of this statement.
    make(2)->appendAuxiliaryOutputRows(table);
    QCOMPARE(rowTexts(table), rows);
}

void TestSafetyCatProjectReport::commentWrap_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("printed");

    const QString seventy = QString(70, QLatin1Char('x'));
    // A comment is cut every 32 characters: 70 gives pieces of 32, 32 and 6.
    QTest::newRow("70 characters") << seventy << seventy.left(32) + "\n" + seventy.mid(32, 32) + "\n" + seventy.mid(64);
    QTest::newRow("32 characters") << QString(32, QLatin1Char('y')) << QString(32, QLatin1Char('y'));
    // An exact multiple must not leave a trailing break: 64 characters give two pieces and one
    // break.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('z'))
                                   << QString(32, QLatin1Char('z')) + "\n" + QString(32, QLatin1Char('z'));
    // The break counts raw characters: "&" does not move it.
    const QString withAmpersand = QString(30, QLatin1Char('a')) + "&b" + QString(5, QLatin1Char('c'));
    // 30 letters and "&b" make exactly 32 characters, so the break falls right after the b.
    // Counting the escaped "&amp;" instead would reach 35 within the entity and move the break
    // into it.
    QTest::newRow("a&b") << withAmpersand << withAmpersand.left(32) + "\n" + withAmpersand.mid(32);
    QTest::newRow("empty") << QString() << QString();
}

void TestSafetyCatProjectReport::commentWrap()
{
    QFETCH(QString, comment);
    QFETCH(QString, printed);

    const auto report = make(1);
    auto area = ReportFixture::makeArea(&m_factory, 1, QString(), 1, 9, 2, SensorTypeInformation::MZC);
    area->setComment(comment);
    // The area itself keeps the comment unwrapped, so the breaks checked below are made by the
    // report.
    QCOMPARE(area->comment(), comment);
    // Entry 0 is the place of the reference area and may be null; areaTable(0) therefore describes
    // entry 1.
    report->setAllAreas({QSharedPointer<AreaObject>(), area});
    // Row 0 is the heading. value() yields an empty string if the row is missing, so the
    // comparison fails instead of asserting.
    QCOMPARE(rowTexts(report->areaTable(0)).value(1), QStringLiteral("Area comment | ") + printed);

    // In the document every piece is escaped once, the break stays where it was.
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    pdf.writeTable(report->areaTable(0), 2);
    QVERIFY(pdf.body().contains(printed.toHtmlEscaped()));
}

void TestSafetyCatProjectReport::areaTableWithWarnings()
{
    auto area = ReportFixture::makeArea(&m_factory, 1, QStringLiteral("Dock"), 1, 9, 2, SensorTypeInformation::MZC);
    area->setRegionsCount(RegionType::WarningRegion, 2);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
    for (int id = 0; id < 2; ++id) {
        RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, id);
        QVERIFY(warning);
        // Delays are stored as steps, and the expected times fit 20 + 30 * value: on delays 0 and
        // 1 give 20 and 50 ms, off delay 3 gives 110 ms. The 9 and 2 passed to makeArea() match
        // the protection's 290 and 80 ms in the same way.
        warning->setOnDelay(id);
        warning->setOffDelay(3);
    }
    const auto report = make(1);
    report->setAllAreas({QSharedPointer<AreaObject>(), area});
    QCOMPARE(rowTexts(report->areaTable(0)),
             (QStringList{"H Area1", "Area comment | Dock", "Scan skip count | 0",
                          "Protection1 Response time | On: 290 [ms] Off: 80 [ms]",
                          "Warning1 Response time | On: 20 [ms] Off: 110 [ms]",
                          "Warning2 Response time | On: 50 [ms] Off: 110 [ms]"}));
    // An index without an area still yields its numbered heading, but no rows.
    QCOMPARE(rowTexts(report->areaTable(1)), QStringList{"H Area2"});
}

void TestSafetyCatProjectReport::referenceMonitor()
{
    const auto report = make(1);
    QVERIFY(report->referenceMonitorTable().isEmpty());
    m_settings->referenceMonitorSetting()->setEnabled(true);
    // This tolerance must not be printed: the report takes the value from the reference region,
    // and without a reference area only the heading is left.
    m_settings->referenceMonitorSetting()->setTolerance(999);
    QCOMPARE(rowTexts(report->referenceMonitorTable()), QStringList{"H Reference area"});

    QSharedPointer<AreaObject> reference(new AreaObject(nullptr, &m_factory));
    reference->setVersionType(0, SensorTypeInformation::MZC);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setRegionsCount(RegionType::ReferenceRegion, 1);
    reference->setEnabled(true);
    RegionObject *region = reference->findRegionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(region);
    region->setTolerance(100);
    region->setResponseTime(1);
    // The reference area goes to entry 0, the slot the other tests leave null.
    report->setAllAreas({reference});
    QCOMPARE(rowTexts(report->referenceMonitorTable()),
             (QStringList{"H Reference area", "Tolerance | 100 [mm]", "Response time | Off response time"}));
    // The region is changed after setAllAreas(); the report shares the area object and must show
    // the new value without being given it again.
    region->setResponseTime(0);
    QCOMPARE(rowTexts(report->referenceMonitorTable()).value(2), QStringLiteral("Response time | 1 sec"));
}

void TestSafetyCatProjectReport::detectionLog_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<QStringList>("rows");

    // Protections 2 and 6 are ON, so they have no distance or step and print "--". Protection 3 is
    // OFF but its 20001 lies above the 20000 limit and prints "--" too, while its step stays 0.
    // Values that were not logged print 0.
    QTest::newRow("six") << 6
                         << QStringList{"H Log1", "Timestamp | 2026/12/13 09:59:50", "G IO", "Area | 3",
                                        "Protection1 | OFF", "Protection2 | ON", "Protection3 | OFF",
                                        "Protection4 | OFF", "Protection5 | OFF", " | ON", "H Min distance",
                                        "Protection1 | 1200 [mm]", "Protection2 | -- [mm]", "Protection3 | -- [mm]",
                                        "Protection4 | 0 [mm]", "Protection5 | 0 [mm]", " | -- [mm]", "H Step",
                                        "Protection1 | 44", "Protection2 | --", "Protection3 | 0",
                                        "Protection4 | 0", "Protection5 | 0", " | -- (closes)"};
    // Without protections the three block headings stay, each with no protection rows below it.
    QTest::newRow("none") << 0
                          << QStringList{"H Log1", "Timestamp | 2026/12/13 09:59:50", "G IO", "Area | 3",
                                         "H Min distance", "H Step"};
}

void TestSafetyCatProjectReport::detectionLog()
{
    QFETCH(int, protections);
    QFETCH(QStringList, rows);

    const auto report = make(protections);
    // Keys count protections from 0. The entry lies 10 seconds before the 10:00:00 given here,
    // hence the expected 09:59:50.
    report->setDetectionLogs({ReportFixture::logEntry(3, {{1, true}, {5, true}},
                                                      {{0, 1200}, {2, 20001}}, {{0, 44}}, 10,
                                                      QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)))});
    QCOMPARE(rowTexts(report->detectionLogTable(0)), rows);
    // An index past the last log gives an empty table rather than a heading.
    QVERIFY(report->detectionLogTable(1).isEmpty());
}

void TestSafetyCatProjectReport::errorsAndSummary()
{
    // EDM and master slave are switched on in the settings on purpose: this report must leave both
    // out, whatever the settings say.
    m_settings->edmSetting(Protection1)->setEnabled(true);
    m_settings->masterSlaveSetting()->setEnabled(true);
    const auto report = make(2);
    QVERIFY(!report->isEdmUsed());
    report->setRamErrorData(SafetyErrorData(QVector<SafetyErrorItem>{{"1", "Laser", "2026/01/01 00:00:00"}}));
    QCOMPARE(rowTexts(report->ramErrorTable()), (QStringList{"H No. | Details", "1 | Laser"}));
    // The first item decides: with its details empty the table prints "No Errors", even though the
    // second item has a text.
    report->setRamErrorData(SafetyErrorData(QVector<SafetyErrorItem>{{"1", "", ""}, {"2", "Laser", ""}}));
    QCOMPARE(rowTexts(report->ramErrorTable()), (QStringList{"H Details", "No Errors"}));

    const QStringList summary = rowTexts(report->functionSettingsTable());
    QVERIFY(!summary.contains(QStringLiteral("EDM settings | Enabled")));
    QVERIFY(!summary.filter(QStringLiteral("EDM settings")).size());
    QVERIFY(!summary.filter(QStringLiteral("Master slave settings")).size());
    const QString body = document(*report);
    // The search text starts at the dot, so it catches the heading under any section number.
    QVERIFY(!body.contains(QStringLiteral(". EDM")));
    QVERIFY(!body.contains(QStringLiteral(". Master slave")));
}

void TestSafetyCatProjectReport::printedReport()
{
    // A named local, so that it lasts until the printed text has been checked.
    ReportFixture::EnglishCatalogue english;
    m_settings->interlockSetting(Protection3)->setEnabled(true);
    m_settings->generalSetting()->setSlaveAddress(10);
    const auto report = make(6);
    // The comment has 44 characters, so the break at 32 leaves "mmmmmmmm&<zz" as the second line,
    // which is searched for below. The special characters must come out of the PDF unescaped.
    report->setAllAreas({QSharedPointer<AreaObject>(),
                         ReportFixture::makeArea(&m_factory, 1, QString(40, QLatin1Char('m')) + QStringLiteral("&<zz"), 1, 9,
                                                 2, SensorTypeInformation::MZC)});
    report->setAreaImages({QPixmap(500, 500)});
    const QString file = m_folder.filePath(QStringLiteral("mzc.pdf"));
    QVERIFY(report->generate(file));
    // An unreadable file gives -1 and fails this check as well.
    QVERIFY(PdfTools::pageCount(file) >= 5);
    // simplified() turns each run of blanks and line breaks into one blank, so a label and its
    // value from neighbouring columns can be searched as one text.
    const QString text = PdfTools::text(file).simplified();
    QVERIFY2(text.contains(QStringLiteral("FSoE slave address")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("UDP settings")));
    QVERIFY(text.contains(QStringLiteral("LCD Normal")));
    QVERIFY(text.contains(QStringLiteral("FSoE slave address 0x000A")));
    QVERIFY(text.contains(QStringLiteral("Protection6")));
    QVERIFY(text.contains(QStringLiteral("mmmmmmmm&<zz")));
}

QTEST_MAIN(TestSafetyCatProjectReport)
#include "tst_safetycatprojectreport.moc"
