// The sections of the report of RV firmware before 2.0, over one configuration with real
// records, areas and detection-log entries, and the printed report read back from the PDF.

#include "pdftools.h"
#include "reportfixture.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetyprojectreport05.h"

#include <QTemporaryDir>
#include <QtTest>

using ReportFixture::rowTexts;

// Checks the tables and the printed PDF of SafetyProjectReport05 against expected row lists. Qt
// Test runs init() and cleanup() around each test and each data row, so a test starts with new
// settings and a new report that points at them. A test fills the settings, asks the report for
// one table, and compares it after rowTexts() has flattened it to strings such as "label | value".
// Two tests go further, to the body handed to CreatePDF and to text read back from a generated
// file. The connection type sits in the PluginsManager singleton instead, so cleanup() has to
// reset it.
class TestSafetyProjectReport05 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void productBlockPassesTextsOnForOneEscape();
    void operationMode_data();
    void operationMode();
    void protectionTables_data();
    void protectionTables();
    void mutingSequencesPerProtection();
    void areaSequence();
    void masterSlave_data();
    void masterSlave();
    void functionSummary();
    void areaTables();
    void detectionLog_data();
    void detectionLog();
    void interfaceRow_data();
    void interfaceRow();
    void printedDefaultReport_data();
    void printedDefaultReport();
    void reportsLeaveNothingOnTheirParent();

private:
    // Lives as long as the test object and removes itself with its contents at the end, so the
    // generated PDFs need no cleanup of their own.
    QTemporaryDir m_folder;
    KRM_RV_RegionFactory m_factory;
    // This pointer and m_report are valid only between init() and cleanup(). cleanup() deletes
    // them without setting them to null, so neither may be used in initTestCase() or kept across
    // tests.
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    SafetyProjectReport05 *m_report = nullptr;
};

void TestSafetyProjectReport05::initTestCase()
{
    // Test mode moves QStandardPaths locations to separate test directories, so what is written
    // there does not mix with the user's real files. It has to come before code that looks up such
    // a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    // The model and version are set once on the singleton and hold for the whole run; init() does
    // not set them again. A test that changed them would have to restore them itself.
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestSafetyProjectReport05::init()
{
    m_settings = new SafetyData::SafetySensorSettings;
    m_report = new SafetyProjectReport05;
    ReportFixture::setValueTexts(*m_report);
    // The report works on the settings object of the test, not on a snapshot: the tests change
    // m_settings after this call and expect the tables to show the new values.
    m_report->setSensorSettings(m_settings);
}

void TestSafetyProjectReport05::cleanup()
{
    // The report goes first because it still refers to the settings. The settings are deleted here
    // as well, so they stay the property of the caller; a report that deleted them itself would
    // cause a double delete.
    delete m_report;
    delete m_settings;
    // A failing QCOMPARE leaves the test function at once, so a reset at the end of interfaceRow()
    // could be skipped. cleanup() runs in that case too and keeps the connection type from
    // reaching the next test.
    PluginsManager::instance()->setConnectionType(NoConnectionType);
}

// Special characters must stay raw in the table and be escaped exactly once when the document is
// written. The first half compares the raw table rows, the second half the body produced from the
// same settings.
void TestSafetyProjectReport05::productBlockPassesTextsOnForOneEscape()
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setProductID(QStringLiteral("Line <A> & B"));
    general->setUserName(QStringLiteral("O'Neil & <zz"));
    general->setDate(QStringLiteral("2026/12/13"));
    general->setConfigurationID(QStringLiteral("ABCD"));
    general->setConfigurationIDNotFull(QStringLiteral("EF01"));
    general->setSensorModel(QStringLiteral("RV-1"));
    general->setFirmwareVersion(QStringLiteral("01.02"));
    general->setSerialNumber(QStringLiteral("S<1>"));

    const QStringList rows = rowTexts(m_report->generalSettingsTable());
    QCOMPARE(rows.mid(0, 6), (QStringList{"H Product information", "Product identity | Line <A> & B",
                                          "User name | O'Neil & <zz", "Date | 2026/12/13",
                                          "Configuration ID (Complete settings) | ABCD",
                                          "Configuration ID (Without IP configuration and Date) | EF01"}));
    QCOMPARE(rows.mid(6, 4), (QStringList{"H Sensor infomation", "Product name | RV-1", "Firmware version | 01.02",
                                          "Serial number | S<1>"}));
    QCOMPARE(rows.at(10), QStringLiteral("H Ethernet infomation"));
    // The total is six product rows, four sensor rows, the Ethernet heading and three rows below
    // it. The texts of those last three are not compared, only their number.
    QCOMPARE(rows.size(), 14);

    CreatePDF pdf(QStringLiteral("unused.pdf"));
    m_report->writeDocument(pdf);
    const QString body = pdf.body();
    QVERIFY(body.contains(QStringLiteral("Line &lt;A&gt; &amp; B")));
    QVERIFY(body.contains(QStringLiteral("O'Neil &amp; &lt;zz")));
    // Escaping twice would turn "<" first into "&lt;" and then into "&amp;lt;", so this text must
    // be absent. The next check covers the opposite error, where "<zz" arrives unescaped and would
    // be read as a tag.
    QVERIFY(!body.contains(QStringLiteral("&amp;lt;")));
    QVERIFY(!body.contains(QStringLiteral("<zz")));
}

void TestSafetyProjectReport05::operationMode_data()
{
    QTest::addColumn<bool>("warning1");
    QTest::addColumn<bool>("warning2");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("text");

    // Both warnings together decide the text, whatever the dual flag says. With fewer than two
    // warnings only dual protection counts, so a single warning adds nothing to the text, and
    // without dual the value stays empty while the row itself is still printed.
    QTest::newRow("both warnings") << true << true << false << "Protection1 + Warning1, 2";
    QTest::newRow("both warnings and dual") << true << true << true << "Protection1 + Warning1, 2";
    QTest::newRow("one warning, dual") << true << false << true << "Protection1, 2";
    QTest::newRow("dual only") << false << false << true << "Protection1, 2";
    QTest::newRow("one warning") << false << true << false << "";
    QTest::newRow("nothing") << false << false << false << "";
}

void TestSafetyProjectReport05::operationMode()
{
    QFETCH(bool, warning1);
    QFETCH(bool, warning2);
    QFETCH(bool, dual);
    QFETCH(QString, text);

    m_settings->auxiliarySetting()->setWarning1Enabled(warning1);
    m_settings->auxiliarySetting()->setWarning2Enabled(warning2);
    m_settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    // The setters take codes, not the printed quantities: width code 1 prints as 50 mm and delay
    // code 3 as 1 sec. The active area count is printed as it is, so 12 stays 12.
    m_settings->sensingSetting()->setMinimumDetectionWidth(1);
    m_settings->sensingSetting()->setActiveAreas(12);
    m_settings->sensingSetting()->setAreaInputDelay(3);
    PdfTable table;
    m_report->appendSensingRows(table);
    QCOMPARE(rowTexts(table), (QStringList{"H Sensing settings",
                                           "Min detection width | 50 [mm] (Max protection distance: 3.3 [m])",
                                           "Active areas | 12", "Area input delay | 1 [sec]",
                                           "Operation mode | " + text}));
}

// The data rows carry the function that builds the table, so one test body serves three kinds of
// table. QTest::addColumn() stores values through the Qt meta-type system, which is why the alias
// is declared as a metatype at namespace scope.
typedef std::function<PdfTable(SafetyProjectReport05 &)> TableOf;
Q_DECLARE_METATYPE(TableOf)

void TestSafetyProjectReport05::protectionTables_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<TableOf>("tableOf");
    QTest::addColumn<QStringList>("rows");

    // The lambdas hide the different signatures, since edmTable() takes no index and the other two
    // do. They receive the report as an argument because m_report is replaced for each data row
    // and a pointer captured here would be stale.
    const TableOf interlock = [](SafetyProjectReport05 &r) { return r.interlockTable(0); };
    const TableOf edm = [](SafetyProjectReport05 &r) { return r.edmTable(); };
    const TableOf muting = [](SafetyProjectReport05 &r) { return r.mutingTable(0); };

    QTest::newRow("interlock, single") << false << interlock
                                       << QStringList{"H Interlock settings", "G Protection1", "Status | Enabled",
                                                      "Start / Restart setting | Auto / Auto", "Delay | 4 [sec]"};
    // Only protection 1 gets interlock values in the test, so protection 2 shows the disabled
    // form: its status and no further rows. Single mode leaves out the second block altogether,
    // heading included.
    QTest::newRow("interlock, dual") << true << interlock
                                     << QStringList{"H Interlock settings", "G Protection1", "Status | Enabled",
                                                    "Start / Restart setting | Auto / Auto", "Delay | 4 [sec]",
                                                    "H Protection2", "Status | Disabled"};
    QTest::newRow("edm, single") << false << edm
                                 << QStringList{"H EDM settings", "G Protection1", "Status | Enabled",
                                                "On delay | 300 [ms]", "Off delay | 330 [ms]"};
    QTest::newRow("edm, dual") << true << edm
                               << QStringList{"H EDM settings", "G Protection1", "Status | Enabled",
                                              "On delay | 300 [ms]", "Off delay | 330 [ms]", "H Protection2",
                                              "Status | Disabled"};
    // Muting is enabled on protection 2 only. Single mode must therefore not let that setting
    // through, and protection 1 prints just its disabled status.
    QTest::newRow("muting, single") << false << muting
                                    << QStringList{"H Muting settings", "G Protection1", "Status | Disabled"};
    QTest::newRow("muting, dual")
        << true << muting
        << QStringList{"H Muting settings",
                       "G Protection1",
                       "Status | Disabled",
                       "H Protection2",
                       "Status | Enabled",
                       "Muting input sequence | MUTING4 - MUTING3",
                       "Time interval between inputs | 10 [sec]",
                       "Maximum muting period | Unlimited",
                       "Maximum override period | 12 [min]"};
}

void TestSafetyProjectReport05::protectionTables()
{
    QFETCH(bool, dual);
    QFETCH(TableOf, tableOf);
    QFETCH(QStringList, rows);

    // All three functions are filled for each data row although only one table is read. An
    // expected list thus also shows that values of the other functions do not leak into that
    // table.
    m_settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    InterlockSetting *interlock = m_settings->interlockSetting(Protection1);
    interlock->setEnabled(true);
    interlock->setStartRestartMode(InterlockSetting::SRMode(2));
    // Codes again differ from the printed values: interlock delay 3 gives 4 sec, EDM on delay 2
    // gives 300 ms, EDM off delay 1 gives 330 ms. For muting, time difference 3 gives 10 sec,
    // muting period 3 gives Unlimited and override period 2 gives 12 min.
    interlock->setDelay(3);
    // Master/slave on: this firmware adds nothing after "Delay".
    m_settings->masterSlaveSetting()->setEnabled(true);
    EDMSetting *edm = m_settings->edmSetting(Protection1);
    edm->setEnabled(true);
    edm->setOnDelay(2);
    edm->setOffDelay(1);
    MutingSetting *muting = m_settings->mutingSetting(Protection2);
    muting->setEnabled(true);
    muting->setInputSequence(1);
    muting->setInputTimeDifference(3);
    muting->setMaximumMutingPeriod(3);
    muting->setMaximumOverridePeriod(2);

    QCOMPARE(rowTexts(tableOf(*m_report)), rows);
}

void TestSafetyProjectReport05::mutingSequencesPerProtection()
{
    // The same sequence code names the first pair for protection 1 and the second for protection 2.
    m_settings->auxiliarySetting()->setDualProtectionEnabled(true);
    for (ProtectionType protection : {Protection1, Protection2}) {
        MutingSetting *muting = m_settings->mutingSetting(protection);
        muting->setEnabled(true);
        muting->setInputSequence(1);
    }
    // One call returns the blocks of both protections, and filter() keeps their order. The
    // comparison therefore fixes which pair belongs to which protection as well as the two texts.
    const QStringList rows = rowTexts(m_report->mutingTable(0));
    QCOMPARE(rows.filter(QStringLiteral("Muting input sequence")),
             (QStringList{"Muting input sequence | MUTING2 - MUTING1", "Muting input sequence | MUTING4 - MUTING3"}));
}

void TestSafetyProjectReport05::areaSequence()
{
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    // The feature is off in new settings, and then the table ends after the status row without the
    // heading for the destinations.
    QCOMPARE(rowTexts(m_report->areaSequenceTable()), (QStringList{"H Area sequence settings", "Status | Disabled"}));

    sequence->setEnabled(true);
    // Area numbers are stored from 0 and printed from 1. {0, 1, 2, 4} becomes 1, 2, 3, 5 and the
    // consecutive run is shortened to "1-3, 5". {7, 6} prints as "8, 7": it is neither sorted nor
    // joined to a range. An empty list keeps its row with an empty value, and the rows follow the
    // order of the list, here areas 1, 4, 2.
    sequence->setDestination({AreaSequenceDestination(nullptr, 0, {0, 1, 2, 4}, false),
                              AreaSequenceDestination(nullptr, 3, {}, false),
                              AreaSequenceDestination(nullptr, 1, {7, 6}, false)});
    QCOMPARE(rowTexts(m_report->areaSequenceTable()),
             (QStringList{"H Area sequence settings", "Status | Enabled", "H From areas | To areas",
                          "From\nArea 1 | 1-3, 5", "From\nArea 4 | ", "From\nArea 2 | 8, 7"}));
}

void TestSafetyProjectReport05::masterSlave_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<QStringList>("rows");

    // Device 0 is the master and a higher number n prints as "Slave n". The last row depends on
    // the role: the master shows the slave count, a slave shows whether its outputs are used. The
    // outputs flag is true in the master case too and must not appear there.
    QTest::newRow("master") << 0 << true
                            << QStringList{"H Master slave settings", "Status | Enabled", "Current device | Master",
                                           "Slave count | 3"};
    QTest::newRow("slave") << 2 << true
                           << QStringList{"H Master slave settings", "Status | Enabled", "Current device | Slave 2",
                                          "Use slave outputs | Enabled"};
    QTest::newRow("slave, own outputs") << 1 << false
                                        << QStringList{"H Master slave settings", "Status | Enabled",
                                                       "Current device | Slave 1", "Use slave outputs | Disabled"};
}

void TestSafetyProjectReport05::masterSlave()
{
    QFETCH(int, device);
    QFETCH(bool, outputs);
    QFETCH(QStringList, rows);

    MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setSlaveCount(3);
    masterSlave->setSlaveOutputsUsed(outputs);
    masterSlave->setCurrentDevice(device);
    QCOMPARE(rowTexts(m_report->masterSlaveTable()), rows);
}

void TestSafetyProjectReport05::functionSummary()
{
    // Enabling EDM on protection 1 alone is enough for the summary to call the function enabled.
    m_settings->edmSetting(Protection1)->setEnabled(true);
    m_settings->areaSequenceSetting()->setEnabled(true);
    const QStringList rows = rowTexts(m_report->functionSettingsTable());
    // The first five rows of this table are not compared here. Index 5 is the function heading, so
    // EDM is row 6 and master/slave is row 10, which is where the later mid(10, 2) starts.
    QCOMPARE(rows.mid(5), (QStringList{"H Function settings", "EDM settings | Enabled", "Interlock settings | Disabled",
                                       "Muting settings | Disabled", "Area sequence settings | Enabled",
                                       "Master slave settings | Disabled", "Encoder input settings | Disabled",
                                       "Reference monitor settings | Disabled"}));

    // Master/slave on, encoder input still off: each row follows its own function.
    m_settings->masterSlaveSetting()->setEnabled(true);
    const QStringList withMasterSlave = rowTexts(m_report->functionSettingsTable());
    QCOMPARE(withMasterSlave.mid(10, 2),
             (QStringList{"Master slave settings | Enabled", "Encoder input settings | Disabled"}));
}

void TestSafetyProjectReport05::areaTables()
{
    // Entry 0 is the reference area; picture 0 belongs to entry 1.
    m_report->setAllAreas({ReportFixture::makeArea(&m_factory, 0, QStringLiteral("reference"), 1, 0, 0),
                           ReportFixture::makeArea(&m_factory, 1, QStringLiteral("Dock <1> & gate"), 1, 9, 2),
                           QSharedPointer<AreaObject>()});
    QCOMPARE(rowTexts(m_report->areaTable(0)),
             (QStringList{"H Area1", "Area comment | Dock <1> & gate",
                          "Protection1 Response time | On: 270 [ms] Off: 60 [ms]"}));
    // Picture 1 belongs to entry 2, the null pointer, and picture 4 would need entry 5, past the
    // end of the list. Both must give the bare heading, numbered from the picture index plus one,
    // without a crash.
    QCOMPARE(rowTexts(m_report->areaTable(1)), QStringList{"H Area2"});
    QCOMPARE(rowTexts(m_report->areaTable(4)), QStringList{"H Area5"});
}

void TestSafetyProjectReport05::detectionLog_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QStringList>("rows");

    // "(closes)" marks the last row of the step block. It sits on protection 1 in single mode and
    // moves to protection 2 in dual mode, even when the value before it is "--".
    QTest::newRow("single protection")
        << false
        << QStringList{"H Log1",
                       "Timestamp | 2026/12/13 09:58:20",
                       "G IO",
                       "Area | 7",
                       "Protection1 | ON",
                       "H Min distance",
                       "Protection1 | -- [mm]",
                       "H Step",
                       "Protection1 | -- (closes)"};
    QTest::newRow("dual protection")
        << true
        << QStringList{"H Log1",
                       "Timestamp | 2026/12/13 09:58:20",
                       "G IO",
                       "Area | 7",
                       "Protection1 | ON",
                       "Protection2 | OFF",
                       "H Min distance",
                       "Protection1 | -- [mm]",
                       "Protection2 | -- [mm]",
                       "H Step",
                       "Protection1 | --",
                       "Protection2 | 540 (closes)"};
}

void TestSafetyProjectReport05::detectionLog()
{
    QFETCH(bool, dual);
    QFETCH(QStringList, rows);

    m_settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    const QDateTime read(QDate(2026, 12, 13), QTime(10, 0, 0));
    // The entry's age of 100 seconds is taken off the read time: 10:00:00 minus 1 min 40 s gives
    // 09:58:20. Protection 1 is on, so its distance 350 and step 12 are replaced by "--".
    // Protection 2 is off and prints step 540, but its distance 20001 is above the highest
    // printable value, 20000, and becomes "--".
    m_report->setDetectionLogs(
        {ReportFixture::logEntry(7, {{0, true}, {1, false}}, {{0, 350}, {1, 20001}}, {{0, 12}, {1, 540}}, 100, read),
         ReportFixture::logEntry(2, {}, {{0, 20000}}, {}, 0, read)});
    QCOMPARE(rowTexts(m_report->detectionLogTable(0)), rows);

    // Missing states count as off, missing steps as 0; 20000 still prints.
    const QStringList second = rowTexts(m_report->detectionLogTable(1));
    QCOMPARE(second.at(0), QStringLiteral("H Log2"));
    QCOMPARE(second.at(1), QStringLiteral("Timestamp | 2026/12/13 10:00:00"));
    QVERIFY(second.contains(QStringLiteral("Protection1 | OFF")));
    QVERIFY(second.contains(QStringLiteral("Protection1 | 20000 [mm]")));
    // This body runs for both data rows, so the closing step row may belong to either protection:
    // protection 1 in single mode, protection 2 in dual mode.
    QVERIFY(second.contains(QStringLiteral("Protection1 | 0 (closes)")) || second.contains(QStringLiteral("Protection2 | 0 (closes)")));

    // Index 2 is one past the two entries and -1 is below the first. Both give an empty table,
    // unlike areaTable(), which keeps its heading for a missing area.
    QVERIFY(m_report->detectionLogTable(2).isEmpty());
    QVERIFY(m_report->detectionLogTable(-1).isEmpty());

    // Both outputs off: each protection prints its own distance and step.
    m_report->setDetectionLogs(
        {ReportFixture::logEntry(3, {{0, false}, {1, false}}, {{0, 1200}, {1, 800}}, {{0, 40}, {1, 27}}, 0, read)});
    // Setting new logs replaces the earlier ones: index 0 now gives the entry for area 3. Its age
    // is 0, so the timestamp equals the read time.
    const QStringList off = rowTexts(m_report->detectionLogTable(0));
    const QStringList head{"H Log1", "Timestamp | 2026/12/13 10:00:00", "G IO", "Area | 3", "Protection1 | OFF"};
    if (dual) {
        QCOMPARE(off, (head + QStringList{"Protection2 | OFF", "H Min distance", "Protection1 | 1200 [mm]",
                                          "Protection2 | 800 [mm]", "H Step", "Protection1 | 40",
                                          "Protection2 | 27 (closes)"}));
    } else {
        QCOMPARE(off, (head + QStringList{"H Min distance", "Protection1 | 1200 [mm]", "H Step",
                                          "Protection1 | 40 (closes)"}));
    }
}

void TestSafetyProjectReport05::interfaceRow_data()
{
    QTest::addColumn<bool>("projectDataOnly");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("text");

    // A report of project data only hides the connection, even though a serial one is set. The
    // same "--" appears when there is no connection at all.
    QTest::newRow("project data only, serial") << true << 1 << "--";
    QTest::newRow("serial") << false << 1 << "Serial connection";
    QTest::newRow("ethernet") << false << 2 << "Ethernet connection";
    QTest::newRow("none") << false << 0 << "--";
}

void TestSafetyProjectReport05::interfaceRow()
{
    QFETCH(bool, projectDataOnly);
    QFETCH(int, connection);
    QFETCH(QString, text);

    // The column holds a plain int, which Qt Test can store without a metatype declaration for the
    // enum, so it is cast back here.
    PluginsManager::instance()->setConnectionType(KConnectionType(connection));
    m_report->setProjectDataOnly(projectDataOnly);
    const QStringList rows = rowTexts(m_report->applicationInfoTable());
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0), QStringLiteral("H Application information"));
    QCOMPARE(rows.at(1), QStringLiteral("Application name | ") + QCoreApplication::applicationName());
    QCOMPARE(rows.at(2), QStringLiteral("Application version | ") + QCoreApplication::applicationVersion());
    QCOMPARE(rows.at(3), QStringLiteral("Interface | ") + text);
}

void TestSafetyProjectReport05::printedDefaultReport_data()
{
    QTest::addColumn<bool>("projectDataOnly");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("inOrder");

    // The repeated "Disabled" entries are deliberate: each follows a function name, and the search
    // in the test moves on after each hit. The short report ends with the function summary and
    // leaves out the log sections, hence 3 pages instead of 5.
    QTest::newRow("full") << false << 5
                          << QStringList{"Safety Laser Scanner", "Sensor Report", "1. Application Information",
                                         "2. General settings", "EDM settings", "Disabled", "Interlock settings",
                                         "Disabled", "Muting settings", "Disabled", "Area sequence settings",
                                         "Disabled", "Master slave settings", "Disabled", "Encoder input settings",
                                         "Disabled", "Reference monitor settings", "Disabled", "4. Error logs",
                                         "5. Detection logs", "Details"};
    QTest::newRow("project data only") << true << 3
                                       << QStringList{"Safety Laser Scanner", "Settings Report",
                                                      "1. Application Information", "2. General settings",
                                                      "Reference monitor settings", "Disabled"};
}

void TestSafetyProjectReport05::printedDefaultReport()
{
    QFETCH(bool, projectDataOnly);
    QFETCH(int, pages);
    QFETCH(QStringList, inOrder);

    ReportFixture::EnglishCatalogue english;
    // The expected texts are English, so a catalogue that failed to load stops the test here and
    // not later with a misleading missing text. The object stays in scope until the PDF has been
    // written and read.
    QVERIFY(english.isLoaded());
    m_report->setProjectDataOnly(projectDataOnly);
    // The folder is shared by both data rows. Putting the flag into the name gives each its own
    // file, so one row cannot read the PDF of the other.
    const QString file = m_folder.filePath(QStringLiteral("default-%1.pdf").arg(projectDataOnly));
    QVERIFY(m_report->generate(file));

    QCOMPARE(PdfTools::pageCount(file), pages);
    const QString text = PdfTools::text(file);
    int from = 0;
    for (const QString &expected : inOrder) {
        const int at = text.indexOf(expected, from);
        QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" missing after ") + QString::number(from) + "\n" + text));
        // The next search starts behind the text just found. A "Disabled" that has already been
        // matched cannot count again for a later function, and sections printed in the wrong order
        // fail even if all their texts are present.
        from = at + expected.size();
    }
    QCOMPARE(text.contains(QStringLiteral("4. Error logs")), !projectDataOnly);
    // No log was read for this report: nothing tells of an empty one.
    QVERIFY(!text.contains(QStringLiteral("No detection logs")));
    QVERIFY(!text.contains(QStringLiteral("No Errors")));
}

void TestSafetyProjectReport05::reportsLeaveNothingOnTheirParent()
{
    // The parent has to be declared before the report on the stack further down. Locals are
    // destroyed in reverse order, so that report detaches itself first; the other way round the
    // parent would try to delete a stack object.
    QObject parent;
    for (int i = 0; i < 100; ++i) {
        auto *report = new SafetyProjectReport05(&parent);
        report->setSensorSettings(m_settings);
        // Deleting a report takes it off the parent's child list, so a child remaining after the
        // loop would be a helper that the report had attached to the parent instead of to itself.
        // The shared m_settings must also survive all 100 deletions, because cleanup() still
        // deletes it.
        delete report;
    }
    QVERIFY(parent.children().isEmpty());

    // A report without settings of the caller still prints its placeholder's defaults.
    SafetyProjectReport05 report(&parent);
    // setSensorSettings() is left out on purpose here. The table must still be built from the
    // report's own defaults and not follow a null pointer.
    ReportFixture::setValueTexts(report);
    QVERIFY(rowTexts(report.functionSettingsTable()).contains(QStringLiteral("Interlock settings | Disabled")));
}

// The macro creates the application object before the test object, so the application name and
// version can be read in interfaceRow(). The moc include below is needed because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestSafetyProjectReport05)
#include "tst_safetyprojectreport05.moc"
