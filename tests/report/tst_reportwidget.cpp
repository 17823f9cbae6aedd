// The report page: which log tab may clear over which link, the four scanner requests and
// their refusals, the answers shown in the tables, the profile section, the full PDF report
// read back with poppler-utils, and the page's own default configuration.

#include "handletestsupport.h"
#include "pdftools.h"
#include "reportfixture.h"
#include "filemanagerfirstuse.h"
#include "reportviewcontents.h"
#include "scriptedprompts.h"

#include "areas/canvas/plotareaform.h"
#include "areas/regions/areaview.h"
#include "areas/table/areatableview.h"
#include "model/areas/areatablemodel.h"
#include "sensor/information/plxinformation.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/detectionlogview.h"
#include "report/logs/errorlogmodel.h"
#include "report/manager/pdfprojectmanager.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "report/pages/generalreportwidget.h"
#include "report/reportwidget.h"

#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Drives the report page through its buttons, tabs and setters, and compares what it shows, sends
// and prints. Tests that need a link use PageOnScanner: the page asks the handle, the handle asks
// the emulated scanner, and the answer comes back by signal into the page's update slots. Tests
// without a link hand log data and records to the page directly. Views made late are checked
// against a reference view that got the same calls at once, with both states written out as lists
// of text. Message boxes and file dialogs are answered by ScriptedPrompts, which therefore has to
// exist before the action that opens one.
Q_DECLARE_METATYPE(EmulatorFaults::Kind)

namespace {

// Expected times are built with this format for the page's labels, the error tables and the PDF
// text alike.
const QString timeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

// Finds a widget of the form by its object name. Name and type must both match, otherwise the
// result is null, and callers mostly use it without a check.
template <typename T>
T *child(const ReportWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

QPushButton *button(const ReportWidget &page, const char *name)
{
    return child<QPushButton>(page, name);
}

// Reads the display text of each column of one row. The number of columns counts too: the
// placeholder of an empty error log is expected as a list with the single text "No Errors", so the
// model then has one column.
QStringList rowTexts(const QAbstractItemModel *model, int row)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Builds the expected value of a list setting; repeated(8, 0) gives a list of eight zeros. The
// conversion to QList matters because the settings return that type and QCOMPARE wants the same
// type on both sides.
template <typename T>
QList<T> repeated(int count, T value)
{
    return QVector<T>(count, value).toList();
}

// A file that cannot be opened gives an empty array, which then differs from the bytes a test
// expects.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the rows a table shows, one line per row; hidden rows are left out.
QStringList shownRows(const QTableView *table)
{
    QStringList rows;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Cells are joined with '|', so a row and its column borders fit in one string. A hidden
        // row is skipped, because these tests ask what the user can see.
        if (!table->isRowHidden(row))
            rows << rowTexts(model, row).join(QLatin1Char('|'));
    }
    return rows;
}

// Selects a tab as the user does, by clicking its title.
void clickTab(ReportWidget &page, int index)
{
    // The click goes to the middle of the tab's rectangle, so the page runs through the tab bar's
    // own signals and not through a direct call of setCurrentIndex.
    QTabBar *bar = page.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Text that is not valid JSON, or whose top level is not an array, gives an empty array and so no
// profile at all.
QJsonArray profiles(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// The ways a log read ends without an answer: the scanner refuses it, leaves it unanswered or
// drops the link.
QList<QPair<const char *, EmulatorFaults::Kind>> failedReads()
{
    // The text goes into the name of the test row and the kind is handed to the emulator's fault
    // list. Both data functions for unread logs use this list, so a new kind added here reaches
    // both.
    return {{"refused by the scanner", EmulatorFaults::Kind::Refuse},
            {"unanswered", EmulatorFaults::Kind::Silence},
            {"link lost", EmulatorFaults::Kind::Disconnect}};
}

// A page on a handle of the emulated scanner, shown, with the General tab current.
struct PageOnScanner {
    // Builds the link first and the page afterwards, in the order in which the members are
    // declared. The tests check h.ready themselves, since a constructor cannot fail a test in a
    // way that stops it.
    PageOnScanner(int versionType, bool serial)
        : h(EmulatorModel::RV, versionType, serial)
    {
        // After a clear the page keeps Refresh locked for this interval; the small value keeps the
        // tests that wait for the unlock short.
        page.setRefreshLockInterval(80);
        page.setVersionType(versionType, SensorTypeInformation::RV);
        page.setSensor(h.sensor.get());
        // The answers reach the page as the main window connects them.
        SafetySensor *sensor = h.sensor.get();
        // The four answers are connected before a tab is selected, so the answer to the first read
        // already reaches the page.
        QObject::connect(sensor, &SafetySensor::errorLogReady, &page, &ReportWidget::updateErrorLog);
        QObject::connect(sensor, &SafetySensor::errorLogCleared, &page, &ReportWidget::clearErrorLog);
        QObject::connect(sensor, &SafetySensor::detectionLogReady, &page, &ReportWidget::updateDetectionLog);
        QObject::connect(sensor, &SafetySensor::detectionLogCleared, &page, &ReportWidget::clearDetectionLog);
        page.resize(1200, 800);
        page.show();
        page.showGeneralPage();
        // Drops what was recorded while the link was set up, so that the requests a test looks at
        // are those caused by the page from here on.
        h.emulator->clearRecords();
    }
    // The handle is declared before the page and so destroyed after it: the page never outlives
    // the sensor it points to.
    HandleOnEmulator h;
    ReportWidget page;
};

// One log tab of a page on a scanner: the scanner's logs, the spies on the handle's reads and
// what the page shows of the tab's log.
struct LogTabProbe {
    // Makes the spies before the test selects the tab, then fills the emulator's two logs. Both
    // logs get an entry whichever tab is probed, so a good read has something to show on either.
    LogTabProbe(PageOnScanner &on, int logTab)
        : s(on)
        , tab(logTab)
        , command(logTab == 1 ? "ER" : "DL")
        , errorRead(on.h.sensor.get(), &SafetySensor::errorLogReady)
        , detectionRead(on.h.sensor.get(), &SafetySensor::detectionLogReady)
        , retriesFailed(on.h.sensor.get(), &SafetySensor::retryCountError)
        , dropped(on.h.sensor.get(), &KSensor::disconnected)
        , read(logTab == 1 ? errorRead : detectionRead)
    {
        s.h.emulator->liveData().setErrorLog({{5, 60}}, {{113, 0}});
        // The neighbouring literals join first and the zeros are added to the result, which gives
        // one entry of 20 + 36 + 8 = 64 characters.
        const QByteArray entry = "00" "02" "05DC" "0438" "09C4" "0708" + QByteArray(36, '0') + "0000000A";
        s.h.emulator->liveData().setDetectionLog({entry});
    }
    // The rows of the tab's tables and its update time, as shown.
    QStringList shown() const
    {
        // An unread error log gives three empty strings: RAM rows, flash rows and update time. The
        // detection log gives two, rows and update time. Rows are joined with '/', so an empty
        // table and a table with a placeholder row give different strings.
        if (tab == 1)
            return QStringList{shownRows(child<QTableView>(s.page, "ramErrorTable")).join(QLatin1Char('/')),
                               shownRows(child<QTableView>(s.page, "flashErrorTable")).join(QLatin1Char('/')),
                               child<QLabel>(s.page, "updateTimeLabel")->text()};
        DetectionLogReportWidget *detections = s.page.detectionLogReport();
        return QStringList{shownRows(detections->logView()).join(QLatin1Char('/')), detections->updateTimeText()};
    }
    // The read has ended without an answer: the handle refused it (and said so), gave up on it,
    // or the link went.
    bool failed(const ScriptedPrompts &prompts) const
    {
        // Adds up three kinds of evidence, since each way of failing leaves a different one: a
        // message box, a retry error or a lost link. Before a second failure is awaited all three
        // must be cleared, or the old one already counts.
        return prompts.messages.size() + retriesFailed.count() + dropped.count() > 0;
    }

    PageOnScanner &s;
    const int tab;
    const QByteArray command;
    QSignalSpy errorRead;
    QSignalSpy detectionRead;
    QSignalSpy retriesFailed;
    QSignalSpy dropped;
    // Refers to one of the two spies above, so clearing or counting it acts on the spy itself. It
    // stands after them, as members are set up in the order of declaration.
    QSignalSpy &read;
};

// The restore of the process's current directory, which the save dialog changes.
struct CurrentDirectory {
    CurrentDirectory()
        : path(QDir::currentPath())
    {
    }
    // Runs on each way out of a test, also when a failed check returns early, so the next test
    // starts in the directory the process had before.
    ~CurrentDirectory() { QDir::setCurrent(path); }
    QString path;
};

// What an Area view holds and shows, line by line: its table's rows and ranges, the legend, the
// plot's posture and ranges, what it was told of the records, and its visible texts and tables.
QStringList areaViewState(AreaReportWidget *view)
{
    // Writes the state as lines of text, so that a comparison of two views reports the first line
    // that differs, with its values. A property added to the view is covered by the comparison
    // only once it has a line here.
    QStringList state;
    AreaTableModel *table = view->areaTableModel();
    state << QStringLiteral("rows %1 regions %2 no-laser %3 mirrored %4 rotation %5 protection %6")
                 .arg(table->rowCount())
                 .arg(table->regionCount())
                 .arg(table->noLaserAreaNumber())
                 .arg(table->isMirrored())
                 .arg(table->rotationOffset())
                 .arg(table->protectionRange());
    for (int row = 0; row < table->rowCount(); ++row) {
        // A row can have no area. It is then written with false, -1 and "none", so that such rows
        // compare as well and no null pointer is followed.
        const QSharedPointer<AreaObject> area = table->localArea(row);
        state << QStringLiteral("row %1 enabled %2 valid %3 seen %4 muting %5 ranges %6-%7: %8")
                     .arg(row)
                     .arg(area ? area->isEnabled() : false)
                     .arg(area ? area->isValid() : false)
                     .arg(table->isForceValid(row))
                     .arg(area ? area->isMutingEnabled() : false)
                     .arg(area ? area->minRange() : -1)
                     .arg(area ? area->maxRange() : -1)
                     .arg(area ? area->content() : QStringLiteral("none"));
    }
    PlotAreaForm *plot = view->plot();
    state << QStringLiteral("legend %1 zoom %2 rotation %3 flipped %4 selected %5")
                 .arg(view->legend()->currentIndex())
                 .arg(plot->zoomLevel())
                 .arg(plot->sensorRotation())
                 .arg(plot->isSensorFlipped())
                 .arg(view->areaTableView()->currentSelectedIndex());
    // These values come from setVersionType, the encoder calls and the confirmation of the areas,
    // and they need not be visible in any label.
    state << QStringLiteral("version %1 model %2 encoder %3 patterns %4 verified %5")
                 .arg(view->versionType())
                 .arg(view->sensorModel())
                 .arg(view->isEncoderInput())
                 .arg(view->encoderPatterns().size())
                 .arg(view->isAllAreasVerified());
    state << QStringLiteral("warning '%1' %2 back %3 next %4 shown area %5")
                 .arg(view->mutingWarning()->text())
                 .arg(view->mutingWarning()->isHidden())
                 .arg(view->backButton()->isEnabled())
                 .arg(view->nextButton()->isEnabled())
                 .arg(view->areaView()->area() ? view->areaView()->area()->comment() : QStringLiteral("none"));
    // The labels are listed in the order of the child objects, so the legend's texts must agree in
    // order as well as in wording.
    for (QLabel *label : view->legend()->findChildren<QLabel *>())
        state << QStringLiteral("legend '%1'").arg(label->text());
    return state + ReportViewContents::of(view);
}

// What a detection-log view holds and shows: its log table, its own area rows, the plot and the
// markers.
QStringList detectionViewState(DetectionLogReportWidget *view)
{
    // Works like areaViewState: one line per fact, with the view's own area rows first, then the
    // plot and the selected entry, then the log table.
    QStringList state;
    AreaTableModel *table = view->areaTable();
    state << QStringLiteral("rows %1 regions %2 mirrored %3 rotation %4 protection %5")
                 .arg(table->rowCount())
                 .arg(table->regionCount())
                 .arg(table->isMirrored())
                 .arg(table->rotationOffset())
                 .arg(table->protectionRange());
    for (int row = 0; row < table->rowCount(); ++row) {
        // The tolerance is written here as well, with -1 standing for a row without an area.
        const QSharedPointer<AreaObject> area = table->localArea(row);
        state << QStringLiteral("row %1 enabled %2 muting %3 tolerance %4 ranges %5-%6: %7")
                     .arg(row)
                     .arg(area ? area->isEnabled() : false)
                     .arg(area ? area->isMutingEnabled() : false)
                     .arg(area ? area->tolerance() : -1)
                     .arg(area ? area->minRange() : -1)
                     .arg(area ? area->maxRange() : -1)
                     .arg(area ? area->content() : QStringLiteral("none"));
    }
    PlotAreaForm *plot = view->plot();
    // The selected entry is identified by its age. The test data gives its entries the ages 10 and
    // 20, so a different selection shows up in this line.
    state << QStringLiteral("time '%1' plot hidden %2 zoom %3 rotation %4 flipped %5 selected %6 shown area %7")
                 .arg(view->updateTimeText())
                 .arg(plot->isHidden())
                 .arg(plot->zoomLevel())
                 .arg(plot->sensorRotation())
                 .arg(plot->isSensorFlipped())
                 .arg(view->selectedLog().age)
                 .arg(view->areaView()->area() ? view->areaView()->area()->comment() : QStringLiteral("none"));
    state << QStringLiteral("reference '%1'").arg(view->stashedReferenceArea());
    const QAbstractItemModel *logs = view->logView()->model();
    // The column count gets a line of its own, because the joined rows alone would not show it for
    // a table without rows.
    state << QStringLiteral("log columns %1").arg(logs->columnCount());
    for (int row = 0; row < logs->rowCount(); ++row)
        state << QStringLiteral("log row %1: %2").arg(row).arg(rowTexts(logs, row).join(QLatin1Char('|')));
    return state;
}

// A detection-log entry of the given area with both protections' nearest points.
DetectionLogData detection(int area, qint64 age, int distance)
{
    DetectionLogData log;
    log.master.areaNumber = area;
    log.master.outputStates = {{0, false}, {1, true}};
    // The second protection's point lies 500 farther away: a distance of 1500 gives 1500 for
    // protection 0 and 2000 for protection 1, so the two cannot be mixed up unnoticed.
    log.master.minDistances = {{0, distance}, {1, distance + 500}};
    log.master.steps = {{0, 540}, {1, 900}};
    log.age = age;
    // A fixed read time, so that entries made at different moments of a test are alike in this
    // field.
    log.readTime = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    return log;
}

// A scanner record with the given number of areas and regions.
void describeScanner(SafetySensor *sensor, int areas, int regions, int areaMaxRange)
{
    PluginsManager *profiles = PluginsManager::instance();
    PlxInformation *information = sensor->plxInformation();
    // The definitions of the current product go in first, and the values of this particular
    // scanner are then set on top of them. All values are handed over as text, also the numbers.
    information->addDefinitions(profiles->productName(), profiles->information());
    information->setValue(QStringLiteral("max_areas"), QString::number(areas));
    information->setValue(QStringLiteral("max_regions"), QString::number(regions));
    information->setValue(QStringLiteral("min_range"), QStringLiteral("70"));
    information->setValue(QStringLiteral("area_max_range"), QString::number(areaMaxRange));
    information->setValue(QStringLiteral("max_range"), QStringLiteral("30000"));
    information->setValue(QStringLiteral("range_resolution"), QStringLiteral("1"));
}

} // namespace

// Tests build their own page, or a PageOnScanner holding one, and share only the region factory
// and what initTestCase sets up for the process.
class TestReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultConfiguration();
    void tabGating_data();
    void tabGating();
    void refusals_data();
    void refusals();
    void notConnectedDoesNothing();
    void errorLogAnswers_data();
    void errorLogAnswers();
    void errorLogClearLocksRefresh();
    void errorRowsKeepTheirWholeText_data();
    void errorRowsKeepTheirWholeText();
    void errorTextsFollowTheModel_data();
    void errorTextsFollowTheModel();
    void detectionLogAnswers();
    void detectionLogClearLocksRefresh();
    void unreadLogsClaimNothing_data();
    void unreadLogsClaimNothing();
    void unreadLogsPrintNoPlaceholder_data();
    void unreadLogsPrintNoPlaceholder();
    void logsStayWithTheirScanner_data();
    void logsStayWithTheirScanner();
    void profileDispatch();
    void languageChangeReadsTheCurrentLogAgain();
    void nullSensorKeepsTheScanner();
    void toolButtonsSelectTheirView();
    void viewsWaitUntilShown();
    void functionViewFirstUse_data();
    void functionViewFirstUse();
    void generalViewFirstUse_data();
    void generalViewFirstUse();
    void generalViewMadeAsThePageShows();
    void builtViewsFollowAtOnce();
    void fileManagerFirstUse_data();
    void fileManagerFirstUse();
    void areaAndDetectionViewsFirstUse_data();
    void areaAndDetectionViewsFirstUse();
    void pdfErrorData();
    void pdfPictures_data();
    void pdfPictures();
    void pdfReport();
    void pdfTargetNotReplaceable();
    void failedReportKeepsTheOldFile();
    void screenshot();

private:
    // Passed to ReportFixture::makeArea by each test that needs areas. As a member of the test
    // object it stays alive longer than the areas made with it inside a test.
    KRM_RV_RegionFactory m_factory;
};

void TestReportWidget::initTestCase()
{
    // Sends Qt's standard locations to test folders, so that settings of the user running the
    // tests are neither read nor changed.
    QStandardPaths::setTestModeEnabled(true);
    // The log types travel through signals that the spies record, and the tests take them out
    // again with value<T>(), so both types are registered before the first spy is made.
    ErrorLogData::registerMetaType();
    DetectionLogData::registerMetaType();
    // Sets the process-wide product profile to model 0 and version type 7, the pair the error text
    // test calls RV. describeScanner and the PDF test read this profile.
    PluginsManager::instance()->setModelAndVersion(0, 7);
    // As the application does at start-up: file managers save "pdf" through the report manager.
    PdfProjectManager::install();
}

// A fresh page shows its own configuration with the defaults of the report mode.
void TestReportWidget::defaultConfiguration()
{
    ReportWidget page;
    SafetyData::SafetySensorSettings *settings = page.sensorSettings();
    QVERIFY(settings);
    // A fresh page stands on the error log tab, index 1, and not on the General tab at index 0.
    // Tests that go to tab 1 on a linked page therefore use showGeneralPage() first, as
    // PageOnScanner does.
    QCOMPARE(page.currentIndex(), 1);
    QCOMPARE(settings->generalSetting()->date(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QCOMPARE(settings->generalSetting()->productID(), QStringLiteral("Undefined"));
    QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(settings->sensingSetting()->minimumDetectionWidth(), 0);
    QCOMPARE(settings->sensingSetting()->areaInputDelay(), 0);
    QVERIFY(settings->auxiliarySetting()->warning1Enabled());
    QVERIFY(settings->auxiliarySetting()->warning2Enabled());
    QVERIFY(!settings->auxiliarySetting()->dualProtectionEnabled());
    // Both protections have an interlock and a muting record of their own, so the same defaults
    // are checked twice.
    for (ProtectionType type : {Protection1, Protection2}) {
        QVERIFY(!settings->interlockSetting(type)->enabled());
        QCOMPARE(int(settings->interlockSetting(type)->startRestartMode()), 0);
        QCOMPARE(settings->interlockSetting(type)->delay(), 0);
        const MutingSetting *muting = settings->mutingSetting(type);
        QVERIFY(!muting->enabled());
        QCOMPARE(muting->inputSequence() + muting->inputTimeDifference() + muting->maximumMutingPeriod()
                     + muting->maximumOverridePeriod(),
                 0);
    }
    QVERIFY(!settings->referenceMonitorSetting()->enabled());
    QCOMPARE(settings->referenceMonitorSetting()->tolerance(), 100);
    QCOMPARE(int(settings->referenceMonitorSetting()->responseTime()), 0);
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    QVERIFY(!encoder->enabled());
    QCOMPARE(encoder->encoderPulse(), (QList<int>{50, 50}));
    QCOMPARE(encoder->errorTolerance(), 0);
    QCOMPARE(encoder->useType(), repeated<UseType>(8, NotUsed));
    QCOMPARE(encoder->staticArea(), repeated(8, 0));
    QCOMPARE(encoder->speedMonitorChecked(), repeated(8, true));
    QCOMPARE(encoder->staticSpeedLow(), repeated<qint32>(8, -2000));
    QCOMPARE(encoder->staticSpeedHigh(), repeated<qint32>(8, 2000));
    QVERIFY(encoder->encoderAreas().isEmpty());
    QCOMPARE(encoder->speedLow().size(), 8);
    // Each of the 8 slots has 128 low and 128 high limits. Only the first entry holds a range,
    // -2000 to 2000; the other 127 are 32767 in both lists.
    QList<qint32> low = repeated<qint32>(128, 32767);
    low[0] = -2000;
    QList<qint32> high = repeated<qint32>(128, 32767);
    high[0] = 2000;
    for (int slot = 0; slot < 8; ++slot) {
        QCOMPARE(encoder->speedLow().at(slot), low);
        QCOMPARE(encoder->speedHigh().at(slot), high);
    }
    // The "not available" texts stay hidden until a tab is selected on a link.
    QVERIFY(child<QLabel>(page, "errorClearDisabledMessage")->isHidden());
    QVERIFY(child<QLabel>(page, "detectionClearDisabledMessage")->isHidden());
}

void TestReportWidget::tabGating_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("clearAllowed");

    // Each fragment starts with a comma, because it is put right behind the widget name inside the
    // JSON object. The empty fragment leaves the flag out altogether.
    const QList<QPair<const char *, QByteArray>> flags{{"absent", ""},
                                                       {"true", R"(, "isClearEnableByEtherConnected": true)"},
                                                       {"string", R"(, "isClearEnableByEtherConnected": "true")"}};
    for (bool serial : {true, false}) {
        for (const auto &flag : flags) {
            for (int tab : {1, 2}) {
                // A serial link always allows clearing. Over ethernet only the JSON value true
                // does; the string "true" counts like no flag. With two links, three flags and two
                // tabs there are 12 cases.
                const bool allowed = serial || QByteArray(flag.first) == "true";
                QTest::addRow("%s, flag %s, %s tab", serial ? "serial" : "ethernet", flag.first,
                              tab == 1 ? "error" : "detection")
                    << serial << flag.second << tab << allowed;
            }
        }
    }
}

void TestReportWidget::tabGating()
{
    QFETCH(bool, serial);
    QFETCH(QByteArray, profile);
    QFETCH(int, tab);
    QFETCH(bool, clearAllowed);

    PageOnScanner s(7, serial);
    QVERIFY(s.h.ready);
    const QByteArray name = tab == 1 ? "errorlog" : "detectionlog";
    // The flag of the other tab is set, so that only this tab's own flag counts.
    const QByteArray other = tab == 1 ? "detectionlog" : "errorlog";
    // The profile is applied before the tab is selected, because selecting the tab is what settles
    // the state of the Clear button and its message.
    s.page.applyWidgetProfiles(profiles(QByteArray("[{\"widget_name\": \"") + name + "\"" + profile
                                        + "}, {\"widget_name\": \"" + other
                                        + "\", \"isClearEnableByEtherConnected\": true}]"));
    // The spies are made before the click, since the click already sends the read.
    QSignalSpy errorRead(s.h.sensor.get(), &SafetySensor::errorLogReady);
    QSignalSpy detectionRead(s.h.sensor.get(), &SafetySensor::detectionLogReady);
    clickTab(s.page, tab);
    QCOMPARE(s.page.currentIndex(), tab);

    QLabel *message = child<QLabel>(s.page, tab == 1 ? "errorClearDisabledMessage" : "detectionClearDisabledMessage");
    QPushButton *clear = button(s.page, tab == 1 ? "clearErrorLog" : "clearDetectionLog");
    QPushButton *refresh = button(s.page, tab == 1 ? "refreshErrorLog" : "refreshDetectionLog");
    // Message and button are opposites: where clearing is not allowed the text explains why the
    // button is grey.
    QCOMPARE(message->isVisible(), !clearAllowed);
    QCOMPARE(clear->isEnabled(), clearAllowed);
    // The log is read at once; the answer gives Refresh back.
    QVERIFY(!refresh->isEnabled());
    QVERIFY((tab == 1 ? errorRead : detectionRead).wait(TestWaits::eventMs));
    QVERIFY(refresh->isEnabled());
    // One read; a reply later than the reply time-out (a loaded machine) has it sent again.
    const QList<QByteArray> requests = s.h.requests();
    QVERIFY(!requests.isEmpty());
    for (const QByteArray &request : requests)
        QCOMPARE(request, requests.first());
    // Selecting one log tab must not read the log of the other one.
    QCOMPARE((tab == 1 ? detectionRead : errorRead).count(), 0);
}

// The button's name also selects the tab: a name that contains "Error" belongs to tab 1, the
// others to tab 2.
void TestReportWidget::refusals_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("text");

    QTest::newRow("read error log") << "refreshErrorLog" << "Sensor couldn't read the error log.";
    QTest::newRow("clear error log") << "clearErrorLog" << "Sensor couldn't clear the error log.";
    QTest::newRow("read detection log") << "refreshDetectionLog" << "Sensor couldn't read the detection log.";
    QTest::newRow("clear detection log") << "clearDetectionLog" << "Sensor couldn't clear the detection log.";
}

// The handle refuses a request for a pair it holds no protocol of: one box, the button stays
// disabled until the tab is selected again.
void TestReportWidget::refusals()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, text);

    // Made before the page, so that it already answers when the page opens its first box; a real
    // box would block the test.
    ScriptedPrompts prompts;
    PageOnScanner s(7, true);
    QVERIFY(s.h.ready);
    const int tab = buttonName.contains(QLatin1String("Error")) ? 1 : 2;
    s.page.setCurrentIndex(tab);
    QSignalSpy errorRead(s.h.sensor.get(), &SafetySensor::errorLogReady);
    QSignalSpy detectionRead(s.h.sensor.get(), &SafetySensor::detectionLogReady);
    // The first read has to finish normally. Only then are the buttons enabled again, and the box
    // counted later must belong to the click.
    QVERIFY((tab == 1 ? errorRead : detectionRead).wait(TestWaits::eventMs));
    QVERIFY(prompts.messages.isEmpty());

    // The handle has no protocol for version type 99, so it refuses the request itself and nothing
    // is sent to the scanner. The page still has its version type 7.
    s.h.sensor->setVersionType(99, SensorTypeInformation::RV);
    QPushButton *pushed = button(s.page, buttonName.toLatin1().constData());
    QVERIFY(pushed->isEnabled());
    QTest::mouseClick(pushed, Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, text);
    QCOMPARE(prompts.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(prompts.messages.first().title, QCoreApplication::applicationName());
    QCOMPARE(prompts.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // No answer will come after a refusal, so no answer can enable the button again; it stays grey
    // until the tab is entered anew.
    QVERIFY(!pushed->isEnabled());

    // Selecting the tab again gives the buttons back and reads the log once more.
    s.page.setCurrentIndex(0);
    // The good version type is put back before the tab is selected, because that selection reads
    // the log at once and would be refused again otherwise.
    s.h.sensor->setVersionType(7, SensorTypeInformation::RV);
    errorRead.clear();
    detectionRead.clear();
    s.page.setCurrentIndex(tab);
    QVERIFY((tab == 1 ? errorRead : detectionRead).wait(TestWaits::eventMs));
    QVERIFY(pushed->isEnabled());
    // Still the one box from the click: the good read after the tab change adds none.
    QCOMPARE(prompts.messages.size(), 1);
}

void TestReportWidget::notConnectedDoesNothing()
{
    ScriptedPrompts prompts;
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    // The link is closed while the page still holds the sensor, so each action meets a handle that
    // exists but is not connected.
    s.h.link->close();
    QVERIFY(!s.h.sensor->isConnected());
    for (const char *name : {"refreshErrorLog", "clearErrorLog", "refreshDetectionLog", "clearDetectionLog"}) {
        QPushButton *pushed = button(s.page, name);
        // Enabled by hand, because the page itself may have disabled it and a disabled button
        // ignores the click.
        pushed->setEnabled(true);
        s.page.setCurrentIndex(QByteArray(name).contains("Error") ? 1 : 2);
        QTest::mouseClick(pushed, Qt::LeftButton);
        // A request on a live link would have disabled the button. That it is still enabled shows
        // that the page stopped before asking the handle.
        QVERIFY2(pushed->isEnabled(), name);
    }
    s.page.refreshReport();
    QVERIFY(prompts.messages.isEmpty());
    // Nothing was sent by the four clicks, the tab changes or refreshReport(), counted since
    // PageOnScanner cleared the records.
    QVERIFY(s.h.requests().isEmpty());
}

// Version type 7 reports ages, so the RAM table has a third column with the time. Version type 2
// has none and the table keeps two columns.
void TestReportWidget::errorLogAnswers_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("ramColumns");

    QTest::newRow("with ages") << 7 << 3;
    QTest::newRow("without ages") << 2 << 2;
}

void TestReportWidget::errorLogAnswers()
{
    QFETCH(int, versionType);
    QFETCH(int, ramColumns);

    PageOnScanner s(versionType, false);
    QVERIFY(s.h.ready);
    // Narrow, so that the stretch of the last column does not widen it beyond its width.
    s.page.resize(300, 700);
    // Two RAM entries and one flash entry. The second number of a RAM entry is its age in seconds,
    // which the last column turns into a time.
    s.h.emulator->liveData().setErrorLog({{5, 60}, {113, 3661}}, {{113, 0}});
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::errorLogReady);
    s.page.setCurrentIndex(1);
    QVERIFY(read.wait(TestWaits::eventMs));
    // The time of the read is taken from the signal the page itself got, so no clock is read twice
    // and the compared texts cannot differ by a second.
    const ErrorLogData log = read.first().first().value<ErrorLogData>();

    auto *ramTable = child<QTableView>(s.page, "ramErrorTable");
    auto *flashTable = child<QTableView>(s.page, "flashErrorTable");
    QCOMPARE(ramTable->model()->rowCount(), 2);
    QCOMPARE(ramTable->model()->columnCount(), ramColumns);
    QCOMPARE(ramTable->columnWidth(ramColumns - 1), 300);
    QCOMPARE(flashTable->model()->columnCount(), 2);
    QCOMPARE(flashTable->columnWidth(1), 300);
    // The code shown is the scanner's number plus 64, in hexadecimal: 5 + 64 = 69, which is 45.
    QCOMPARE(rowTexts(ramTable->model(), 0).first(), QStringLiteral("45"));
    // The time shown is the read time less the age: 3661 seconds are 1 hour, 1 minute and 1 second
    // before the update time.
    if (ramColumns == 3)
        QCOMPARE(rowTexts(ramTable->model(), 1).last(), log.updateTime().addSecs(-3661).toString(timeFormat));
    QCOMPARE(child<QLabel>(s.page, "updateTimeLabel")->text(),
             QStringLiteral("Update time: ") + log.updateTime().toString(timeFormat));
    QCOMPARE(s.page.errorLogUpdateTime(), log.updateTime());
    QVERIFY(button(s.page, "refreshErrorLog")->isEnabled());
}

void TestReportWidget::errorLogClearLocksRefresh()
{
    PageOnScanner s(7, true);
    QVERIFY(s.h.ready);
    s.h.emulator->liveData().setErrorLog({{5, 60}}, {{113, 0}});
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::errorLogReady);
    QSignalSpy cleared(s.h.sensor.get(), &SafetySensor::errorLogCleared);
    s.page.setCurrentIndex(1);
    QVERIFY(read.wait(TestWaits::eventMs));

    QPushButton *clear = button(s.page, "clearErrorLog");
    QPushButton *refresh = button(s.page, "refreshErrorLog");
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clear is grey while its answer is awaited. The check comes before the event loop runs, so
    // the answer cannot have arrived yet.
    QVERIFY(!clear->isEnabled());
    // The update time after a clear is the moment of clearing, so it has to lie between two clock
    // readings. One second is taken off the lower one as a margin.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(cleared.wait(TestWaits::eventMs));
    const QDateTime after = QDateTime::currentDateTime();
    // A cleared log counts as read and empty, so both tables show the placeholder, unlike a log
    // that was never read.
    for (ErrorLogModel *model : {s.page.ramErrorModel(), s.page.flashErrorModel()})
        QCOMPARE(rowTexts(model, 0), QStringList{"No Errors"});
    QVERIFY(s.page.errorLogUpdateTime() >= before && s.page.errorLogUpdateTime() <= after);
    QCOMPARE(child<QLabel>(s.page, "updateTimeLabel")->text(),
             QStringLiteral("Update time: ") + s.page.errorLogUpdateTime().toString(timeFormat));
    QVERIFY(clear->isEnabled());
    // Clear comes back with the answer, while Refresh waits for the lock interval of 80 set in
    // PageOnScanner. Both states are checked before the wait, as the lock may end during it.
    QVERIFY(!refresh->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), TestWaits::eventMs);
}

void TestReportWidget::errorRowsKeepTheirWholeText_data()
{
    QTest::addColumn<int>("versionType");

    QTest::newRow("with ages") << 7;
    QTest::newRow("without ages") << 2;
}

// Each error row stays as high as its wrapped explanation when the page is made narrower after
// the read: no cause or remedy line is cut off at the bottom of its row.
void TestReportWidget::errorRowsKeepTheirWholeText()
{
    QFETCH(int, versionType);

    PageOnScanner s(versionType, false);
    QVERIFY(s.h.ready);
    // Scanner errors 7, 27 and 106: codes 71 (internal), 91 (encoder velocity) and 170
    // (distance to the reference object), one and two long lines; enough of them that both
    // tables scroll before and after.
    QList<EmulatorLiveData::ErrorEntry> ram;
    QList<EmulatorLiveData::ErrorEntry> flash;
    // Four rounds of three errors give 12 entries for each table. The RAM ages fall from 60 to 49,
    // as the size is taken before each entry is added.
    for (int round = 0; round < 4; ++round) {
        for (int error : {7, 27, 106}) {
            ram.append({error, quint32(60 - ram.size())});
            flash.append({error, 0});
        }
    }
    s.h.emulator->liveData().setErrorLog(ram, flash);
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::errorLogReady);
    clickTab(s.page, 1);
    QVERIFY(read.wait(TestWaits::eventMs));

    // The page is made narrower only after the read. The rows were fitted to the wider column, so
    // they have to be fitted again for the text that now wraps into more lines.
    s.page.resize(420, 800);
    for (const char *name : {"ramErrorTable", "flashErrorTable"}) {
        auto *table = child<QTableView>(s.page, name);
        const QAbstractItemModel *model = table->model();
        QCOMPARE(model->rowCount(), 12);
        // Qt's item delegate keeps this margin on both sides of a cell's text, so the width left
        // for the text is the column width less twice the margin.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 1).data().toString();
            // Makes sure the text really has more than one line, since a one-line text would fit
            // without any fitting of rows.
            QVERIFY(text.contains(QLatin1Char('\n')));
            // The height the explanation takes, wrapped at the width of its column as it is now.
            const auto needed = [&]() {
                return metrics.boundingRect(QRect(0, 0, table->columnWidth(1) - 2 * margin, 100000),
                                            Qt::AlignLeft | Qt::TextWordWrap, text).height();
            };
            // Height and need are both worked out again on every try, because the column's width
            // may still change until the layout has settled.
            QTRY_VERIFY2(table->rowHeight(row) >= needed(),
                         qPrintable(QStringLiteral("%1 row %2: %3 px for %4 px (column %6 px) of '%5'")
                                        .arg(QLatin1String(name)).arg(row).arg(table->rowHeight(row))
                                        .arg(needed()).arg(text).arg(table->columnWidth(1))));
        }
    }
}

// In each case the model known before the link differs from the scanner's own. A text looked up
// for the earlier model would be a different one or none.
void TestReportWidget::errorTextsFollowTheModel_data()
{
    QTest::addColumn<EmulatorModel>("scanner");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("earlierModel");
    QTest::addColumn<int>("earlierVersionType");
    QTest::addColumn<int>("errorNumber"); // the scanner's own number: the code less 64
    QTest::addColumn<QString>("text");

    QTest::newRow("RV before, RVA code 79") << EmulatorModel::RVA << 1 << 0 << 7 << 15
                                            << "Encoder is unstable, please check the noise or the connection state of the encoder.";
    QTest::newRow("MZC before, RV code 100")
        << EmulatorModel::RV << 7 << 1 << 1 << 36
        << "Communication error between the master and slave units.\nCheck the master/slave connection.";
    QTest::newRow("MZC before, RVA code 205")
        << EmulatorModel::RVA << 2 << 1 << 1 << 141
        << "Encoder pattern setting is different on master and slave, please check the device configuration";
    QTest::newRow("RVA before, RV code 183") << EmulatorModel::RV << 7 << 2 << 2 << 119
                                             << "Optical window is contaminated.\nClean the optical window.";
}

// The page gets the scanner while the handle still has the model chosen before the link, and
// the scanner's own model afterwards, as the main window hands them on: the handle first, then
// the page. The error log then reads with the texts of the scanner's model.
void TestReportWidget::errorTextsFollowTheModel()
{
    QFETCH(EmulatorModel, scanner);
    QFETCH(int, versionType);
    QFETCH(int, earlierModel);
    QFETCH(int, earlierVersionType);
    QFETCH(int, errorNumber);
    QFETCH(QString, text);

    HandleOnEmulator h(scanner, versionType, false);
    QVERIFY(h.ready);
    SafetySensor *sensor = h.sensor.get();
    const auto earlier = SensorTypeInformation::SensorModel(earlierModel);
    const SensorTypeInformation::SensorModel current = handleModel(scanner);
    ReportWidget page;
    // Handle and page first get the earlier pair and then the sensor is set. The change to the
    // scanner's pair follows without a second setSensor, so setVersionType alone has to switch the
    // texts.
    sensor->setVersionType(earlierVersionType, earlier);
    page.setVersionType(earlierVersionType, earlier);
    page.setSensor(sensor);
    sensor->setVersionType(versionType, current);
    page.setVersionType(versionType, current);
    QObject::connect(sensor, &SafetySensor::errorLogReady, &page, &ReportWidget::updateErrorLog);

    h.emulator->liveData().setErrorLog({{errorNumber, 30}}, {{errorNumber, 0}});
    QSignalSpy read(sensor, &SafetySensor::errorLogReady);
    // The read goes straight through the handle; the page is never shown and only receives the
    // answer through the connection above.
    QVERIFY(sensor->readErrorLog());
    QVERIFY(read.wait(TestWaits::eventMs));
    // The same rule as for the scanner's own numbers: 15 + 64 = 79 is shown as 4F, and 141 + 64 =
    // 205 as CD.
    const QString code = QString::number(errorNumber + 64, 16).toUpper();
    for (ErrorLogModel *model : {page.ramErrorModel(), page.flashErrorModel()}) {
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), code);
        QCOMPARE(model->index(0, 1).data().toString(), text);
    }
}

void TestReportWidget::detectionLogAnswers()
{
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::detectionLogReady);
    DetectionLogReportWidget *detections = s.page.detectionLogReport();

    // Empty: no plot, the table's placeholder.
    s.h.emulator->liveData().setDetectionLog({});
    s.page.setCurrentIndex(2);
    QVERIFY(read.wait(TestWaits::eventMs));
    QVERIFY(detections->plot()->isHidden());
    // The one row is the placeholder and not an entry, which is why the page's own list is checked
    // to be empty further down.
    QCOMPARE(detections->logView()->model()->rowCount(), 1);
    QCOMPARE(detections->logView()->model()->index(0, 0).data().toString(), QStringLiteral("No detection logs"));
    QVERIFY(s.page.detectionLogs().isEmpty());

    // Entries: the plot shows and the first entry is selected and drawn.
    const QByteArray entry1 = "00" "02" "05DC" "0438" "09C4" "0708" + QByteArray(36, '0') + "0000000A";
    const QByteArray entry2 = "01" "03" "03E8" "0438" "03E8" "0438" + QByteArray(36, '0') + "00000014";
    s.h.emulator->liveData().setDetectionLog({entry1, entry2});
    // Empties the spy, so that first() below gives the answer to the click and not the empty log
    // read before.
    read.clear();
    QTest::mouseClick(button(s.page, "refreshDetectionLog"), Qt::LeftButton);
    QVERIFY(read.wait(TestWaits::eventMs));
    // The page's contents are compared with the data from the signal, so the test does not repeat
    // how an entry is decoded.
    const QVector<DetectionLogData> logs = read.first().first().value<QVector<DetectionLogData>>();
    QCOMPARE(logs.size(), 2);
    QCOMPARE(s.page.detectionLogs().size(), 2);
    QVERIFY(!detections->plot()->isHidden());
    // Area number and age together identify the selected entry as the first of the two.
    QCOMPARE(detections->selectedLog().master.areaNumber, logs.first().master.areaNumber);
    QCOMPARE(detections->selectedLog().age, logs.first().age);
    QVERIFY(s.page.detectionLogUpdateTime().isValid());
    QVERIFY(button(s.page, "refreshDetectionLog")->isEnabled());
}

void TestReportWidget::detectionLogClearLocksRefresh()
{
    PageOnScanner s(7, true);
    QVERIFY(s.h.ready);
    const QByteArray entry = "00" "02" "05DC" "0438" "09C4" "0708" + QByteArray(36, '0') + "0000000A";
    s.h.emulator->liveData().setDetectionLog({entry});
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::detectionLogReady);
    QSignalSpy cleared(s.h.sensor.get(), &SafetySensor::detectionLogCleared);
    s.page.setCurrentIndex(2);
    QVERIFY(read.wait(TestWaits::eventMs));
    // One entry has to be on the page first, otherwise the empty list after the clear would prove
    // nothing.
    QCOMPARE(s.page.detectionLogs().size(), 1);

    QPushButton *clear = button(s.page, "clearDetectionLog");
    QPushButton *refresh = button(s.page, "refreshDetectionLog");
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(cleared.wait(TestWaits::eventMs));
    QVERIFY(s.page.detectionLogs().isEmpty());
    // Clearing takes away the plot as well as the rows, as it has no entry left to draw.
    QVERIFY(s.page.detectionLogReport()->plot()->isHidden());
    QCOMPARE(s.page.detectionLogReport()->logView()->model()->index(0, 0).data().toString(),
             QStringLiteral("No detection logs"));
    QVERIFY(clear->isEnabled());
    QVERIFY(!refresh->isEnabled());
    // Waiting for the unlock is also needed for the next step: a click on the grey button would be
    // ignored and the read would never come.
    QTRY_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), TestWaits::eventMs);
    // The scanner's own log is empty now: a read gives nothing back.
    read.clear();
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(read.wait(TestWaits::eventMs));
    QVERIFY(read.first().first().value<QVector<DetectionLogData>>().isEmpty());
}

void TestReportWidget::unreadLogsClaimNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("handleRefuses");
    // A column of this type needs the meta type declaration near the top of the file. In the rows
    // refused by the handle the value is only a filler, since the test then does not set a fault.
    QTest::addColumn<EmulatorFaults::Kind>("fault");

    const QList<QPair<const char *, EmulatorFaults::Kind>> faults = failedReads();
    for (int tab : {1, 2}) {
        const char *log = tab == 1 ? "error log" : "detection log";
        for (const auto &fault : faults)
            QTest::addRow("%s, %s", log, fault.first) << tab << false << fault.second;
        // The handle holds no protocol for the pair and refuses to send the read at all.
        QTest::addRow("%s, refused by the handle", log) << tab << true << EmulatorFaults::Kind::Silence;
    }
}

// A log whose read failed shows neither entries nor the placeholder of an empty log, on the
// page or in the report data; a failed refresh after a good read keeps that read with its time.
void TestReportWidget::unreadLogsClaimNothing()
{
    QFETCH(int, tab);
    QFETCH(bool, handleRefuses);
    QFETCH(EmulatorFaults::Kind, fault);

    ScriptedPrompts prompts;
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    SafetySensor *sensor = s.h.sensor.get();
    LogTabProbe probe(s, tab);
    const QByteArray &command = probe.command;
    QSignalSpy &read = probe.read;
    const auto shown = [&] { return probe.shown(); };
    // What the page hands to the report.
    const auto reportRows = [&] {
        // Takes the rows from the data for the PDF and not from the tables, so the page and the
        // report are checked separately. It covers the error lists only; the detection log is
        // compared through its own list.
        QStringList rows;
        for (const SafetyErrorData &data : {s.page.ramErrorData(), s.page.flashErrorData()}) {
            for (const SafetyErrorItem &item : data.items())
                rows << item.number + QLatin1Char('|') + item.details + QLatin1Char('|') + item.timestamp;
        }
        return rows;
    };
    // Two places to fail: version type 99 makes the handle refuse before anything is sent, while a
    // fault makes the emulator fail the command each time until it is cleared. The second matters
    // because an unanswered read is sent again.
    const auto breakReads = [&] {
        if (handleRefuses)
            sensor->setVersionType(99, SensorTypeInformation::RV);
        else
            s.h.emulator->faults().addOnCommand(command, fault, EmulatorFaults::untilCleared);
    };
    const auto failed = [&] { return probe.failed(prompts); };

    // Never read: the read fails the first time the tab asks for it.
    breakReads();
    s.h.lapseUnansweredRequests();
    s.page.setCurrentIndex(tab);
    // Several resends may pass before the handle gives up, so the wait is four times the usual
    // one.
    QTRY_VERIFY_WITH_TIMEOUT(failed(), TestWaits::eventMs * 4);
    QCOMPARE(read.count(), 0);
    if (tab == 1) {
        // Each part is empty, also the time. A placeholder row would give a text here and so claim
        // that the log had been read and was empty.
        QCOMPARE(shown(), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(reportRows(), QStringList());
        QVERIFY(!s.page.errorLogUpdateTime().isValid());
    } else {
        QCOMPARE(shown(), (QStringList{QString(), QString()}));
        QVERIFY(s.page.detectionLogs().isEmpty());
        QVERIFY(!s.page.detectionLogUpdateTime().isValid());
    }

    // A good read, then a refresh that fails: the good read stays, under its own time.
    s.h.emulator->faults().clear();
    // Undoes either kind of failure: the faults are cleared, the version type is put back, and the
    // link is opened again only where the fault had dropped it.
    sensor->setVersionType(7, SensorTypeInformation::RV);
    if (!s.h.sensor->isConnected())
        QVERIFY(s.h.reconnect());
    // Clears the evidence of the first failure. Otherwise failed() would already be true below and
    // the wait for the second failure would end before it happened.
    prompts.messages.clear();
    probe.retriesFailed.clear();
    probe.dropped.clear();
    // Leaving the tab and coming back makes the page read the log again and gives the buttons
    // back.
    s.page.setCurrentIndex(0);
    s.page.setCurrentIndex(tab);
    QVERIFY(read.wait(TestWaits::eventMs));
    const QStringList good = shown();
    QVERIFY(!good.first().isEmpty());
    // The state to be kept must hold real entries, so that "unchanged" later does not merely mean
    // that a placeholder is still there.
    QVERIFY(!good.first().contains(QLatin1String("No Errors")) && !good.first().contains(QLatin1String("No detection logs")));
    const QStringList goodRows = reportRows();
    const QDateTime goodTime = tab == 1 ? s.page.errorLogUpdateTime() : s.page.detectionLogUpdateTime();
    const int goodLogs = s.page.detectionLogs().size();
    QVERIFY(goodTime.isValid());
    breakReads();
    QTest::mouseClick(button(s.page, tab == 1 ? "refreshErrorLog" : "refreshDetectionLog"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(failed(), TestWaits::eventMs * 4);
    // Rows and time are compared together: old rows under a new time would say that the failed
    // refresh had succeeded.
    QCOMPARE(shown(), good);
    QCOMPARE(reportRows(), goodRows);
    QCOMPARE(tab == 1 ? s.page.errorLogUpdateTime() : s.page.detectionLogUpdateTime(), goodTime);
    QCOMPARE(s.page.detectionLogs().size(), goodLogs);
}

void TestReportWidget::unreadLogsPrintNoPlaceholder_data()
{
    QTest::addColumn<bool>("read");

    QTest::newRow("never read") << false;
    QTest::newRow("read empty") << true;
}

// The report prints the placeholders of an empty log only for a log that was read.
void TestReportWidget::unreadLogsPrintNoPlaceholder()
{
    QFETCH(bool, read);

    // Restores the directory the save dialog leaves behind, also if a check below ends the test
    // early.
    CurrentDirectory restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedPrompts prompts;
    // The scripted name has no suffix, and the file is looked for as logs.pdf, so the page has to
    // add the suffix itself.
    prompts.fileAnswers << folder.filePath(QStringLiteral("logs"));
    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    const QDateTime readTime(QDate(2026, 5, 6), QTime(7, 8, 9));
    // No scanner is involved: handing an empty log to the page counts as a read, and leaving the
    // calls out is the state of never having read.
    if (read) {
        ErrorLogData log;
        log.setUpdateTime(readTime);
        page.updateErrorLog(log);
        page.updateDetectionLog({});
    }
    // The placeholder stands in the number field with empty details, so an empty log still gives a
    // list of one item, while an unread log gives no item.
    const QVector<SafetyErrorItem> placeholder{SafetyErrorItem(QStringLiteral("No Errors"), QString())};
    QCOMPARE(page.ramErrorData().items(), read ? placeholder : QVector<SafetyErrorItem>());
    QCOMPARE(page.flashErrorData().items(), read ? placeholder : QVector<SafetyErrorItem>());

    QTest::mouseClick(child<QPushButton>(page, "outputDetectionPDF"), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, QStringLiteral("Report file was saved."));
    const QString text = PdfTools::text(folder.filePath(QStringLiteral("logs.pdf")));
    QVERIFY2(!text.isEmpty(), qPrintable(PdfTools::error()));
    // Both chapters are there either way, with the time of the read or a blank one.
    QVERIFY(text.contains(QLatin1String("Error logs")));
    QVERIFY(text.contains(QLatin1String("Detection logs")));
    QCOMPARE(text.contains(QLatin1String("Update time: ") + readTime.toString(timeFormat)), read);
    // Two after a read, one for the RAM list and one for the flash list. The detection log has a
    // placeholder text of its own.
    QCOMPARE(text.count(QLatin1String("No Errors")), read ? 2 : 0);
    QCOMPARE(text.contains(QLatin1String("No detection logs")), read);
}

void TestReportWidget::logsStayWithTheirScanner_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("sameScanner");
    QTest::addColumn<EmulatorFaults::Kind>("fault");

    const QList<QPair<const char *, EmulatorFaults::Kind>> faults = failedReads();
    for (int tab : {1, 2}) {
        const char *log = tab == 1 ? "error log" : "detection log";
        for (const auto &fault : faults)
            QTest::addRow("%s, another scanner, %s", log, fault.first) << tab << false << fault.second;
        // For the same scanner one kind of failure is tried; the expectation is the opposite,
        // since its logs are to be kept.
        QTest::addRow("%s, the same scanner again, refused by the scanner", log)
            << tab << true << EmulatorFaults::Kind::Refuse;
    }
}

// The logs on the page and in the report data are those of the scanner they were read from.
// When another scanner (another serial number) is connected and its first read fails, the page
// shows no rows and no time, and the report gets none of the scanner before; its own read then
// shows its own logs. The same scanner linked again keeps its logs when a read fails.
void TestReportWidget::logsStayWithTheirScanner()
{
    QFETCH(int, tab);
    QFETCH(bool, sameScanner);
    QFETCH(EmulatorFaults::Kind, fault);

    ScriptedPrompts prompts;
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    SafetySensor *sensor = s.h.sensor.get();
    // The scanner's model, firmware and serial number, as the main window hands them over once
    // it has read the scanner's version.
    const auto identify = [&] {
        // Reads the identity from whichever emulator the handle is on at the moment of the call,
        // so the same lambda identifies the second scanner after the exchange.
        const EmulatorFirmware &firmware = s.h.emulator->firmware();
        GeneralSetting scanner;
        scanner.setSensorModel(QString::fromLatin1(firmware.modelText).trimmed());
        scanner.setFirmwareVersion(QString::fromLatin1(firmware.firmwareText).trimmed());
        scanner.setSerialNumber(QString::fromLatin1(s.h.emulator->deviceState().serialNumber()));
        s.page.setVersionInfo(&scanner);
    };
    identify();
    LogTabProbe probe(s, tab);
    const QByteArray &command = probe.command;
    QSignalSpy &read = probe.read;
    DetectionLogReportWidget *detections = s.page.detectionLogReport();
    const auto shown = [&] { return probe.shown(); };
    // What the page hands to the PDF report of the log of the tab.
    const auto reported = [&] {
        QStringList rows;
        if (tab == 1) {
            for (const SafetyErrorData &data : {s.page.ramErrorData(), s.page.flashErrorData()}) {
                for (const SafetyErrorItem &item : data.items())
                    rows << item.number + QLatin1Char('|') + item.details + QLatin1Char('|') + item.timestamp;
                // The further text of each list is added as a line of its own. With the time at
                // the end an error log without entries therefore gives three empty strings.
                rows << data.text();
            }
            rows << s.page.errorLogUpdateTime().toString(timeFormat);
        } else {
            for (const DetectionLogData &log : s.page.detectionLogs())
                rows << QString::number(log.master.areaNumber) + QLatin1Char('|') + QString::number(log.age);
            rows << s.page.detectionLogUpdateTime().toString(timeFormat);
        }
        return rows;
    };

    s.page.setCurrentIndex(tab);
    QVERIFY(read.wait(TestWaits::eventMs));
    const QStringList firstShown = shown();
    const QStringList firstReported = reported();
    QVERIFY(!firstShown.first().isEmpty());
    // The first scanner's time has to be on the page as well, or its absence later would not show
    // that it was taken away.
    QVERIFY(!firstShown.last().isEmpty());
    // Leaves the log tab, so that entering it again after the change of scanner starts a new read.
    s.page.setCurrentIndex(0);

    // The user lets the scanner go and links the next one, whose log reads fail.
    auto other = std::make_unique<ScannerEmulator>();
    // The second emulator gets its own serial number and logs before it takes the first one's
    // place. After the swap the first lives on in this variable until the test ends.
    if (!sameScanner) {
        QVERIFY(other->start());
        QVERIFY(other->emulateScanner(EmulatorModel::RV, 7));
        other->setRestartTime(20);
        other->deviceState().setSerialNumber("SN20269999");
        // The page tells scanners apart by their serial number, so the case rests on the two being
        // different.
        QVERIFY(other->deviceState().serialNumber() != s.h.emulator->deviceState().serialNumber());
        other->liveData().setErrorLog({{9, 30}}, {});
        const QByteArray second = "00" "03" "05DC" "0438" "09C4" "0708" + QByteArray(36, '0') + "00000014";
        other->liveData().setDetectionLog({second});
        // The handle's link is opened to the other scanner from now on.
        std::swap(s.h.emulator, other);
    }
    // The order is that of a new connection: the link, then the sensor, then the identity. The
    // handle object is the same one as before, so only the identity tells the page that the
    // scanner changed.
    QVERIFY(s.h.reconnect());
    s.page.setSensor(sensor);
    identify();
    s.h.emulator->faults().addOnCommand(command, fault, EmulatorFaults::untilCleared);
    s.h.lapseUnansweredRequests();
    // Drops the good read of the first scanner, so the count of 0 below speaks of this scanner
    // alone.
    read.clear();
    s.page.setCurrentIndex(tab);
    QTRY_VERIFY_WITH_TIMEOUT(probe.failed(prompts), TestWaits::eventMs * 4);
    QCOMPARE(read.count(), 0);
    if (sameScanner) {
        // The serial number is unchanged, so the rows and the time of the earlier read are still
        // true of this scanner and stay.
        QCOMPARE(shown(), firstShown);
        QCOMPARE(reported(), firstReported);
        return;
    }
    // Nothing read: neither rows nor a time, on the page and for the report.
    const QStringList nothingShown = tab == 1 ? QStringList{QString(), QString(), QString()} : QStringList{QString(), QString()};
    // For the error log these are the two further texts and the time; for the detection log only
    // the time is left when there are no entries.
    const QStringList nothingReported = tab == 1 ? QStringList{QString(), QString(), QString()} : QStringList{QString()};
    QCOMPARE(shown(), nothingShown);
    QCOMPARE(reported(), nothingReported);
    QVERIFY(detections->plot()->isHidden());

    // The next scanner's own read shows its own logs.
    s.h.emulator->faults().clear();
    // Only the fault that drops the link needs this; after a refusal or a silence the link is
    // still there.
    if (!sensor->isConnected())
        QVERIFY(s.h.reconnect());
    s.page.setCurrentIndex(0);
    s.page.setCurrentIndex(tab);
    QVERIFY(read.wait(TestWaits::eventMs));
    QVERIFY(!shown().first().isEmpty());
    // Compares with the first scanner's rows, as rows that merely came back would also be
    // non-empty. The second scanner holds error 9 in place of 5 and another detection entry.
    QVERIFY(shown().first() != firstShown.first());
    QVERIFY(reported() != firstReported);
}

// Names are matched trimmed and in any case; an object without a name is skipped, and the
// slave flag reaches the detection table.
void TestReportWidget::profileDispatch()
{
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    s.page.applyWidgetProfiles(profiles(R"([{"isClearEnableByEtherConnected": false},
        {"widget_name": " ErrorLog ", "isClearEnableByEtherConnected": true},
        {"widget_name": "DETECTIONLOG", "isSlaveIOVisible": true},
        {"widget_name": "somethingelse", "isClearEnableByEtherConnected": false}])"));
    QSignalSpy errorRead(s.h.sensor.get(), &SafetySensor::errorLogReady);
    s.page.setCurrentIndex(1);
    // Checked right after the selection, since the state of Clear depends on the profile and not
    // on the answer to the read.
    QVERIFY(button(s.page, "clearErrorLog")->isEnabled());
    QVERIFY(child<QLabel>(s.page, "errorClearDisabledMessage")->isHidden());
    QVERIFY(errorRead.wait(TestWaits::eventMs));

    // One master and one slave: with the slave flag each entry takes two rows.
    SafetyData::SafetySensorSettings host;
    host.masterSlaveSetting()->setEnabled(true);
    host.masterSlaveSetting()->setCurrentDevice(0);
    host.masterSlaveSetting()->setSlaveCount(1);
    s.page.setSensorSettings(&host);
    // One default entry is enough, as only the number of table rows matters: the master and one
    // slave make two.
    s.page.updateDetectionLog(QVector<DetectionLogData>(1));
    const int withSlaves = s.page.detectionLogReport()->logView()->model()->rowCount();
    // The string "true" is not the JSON value true, so this profile turns the slave rows off
    // again. The log is handed over once more, because the rows are counted after a new log.
    s.page.applyWidgetProfiles(profiles(R"([{"widget_name": "detectionlog", "isSlaveIOVisible": "true"}])"));
    s.page.updateDetectionLog(QVector<DetectionLogData>(1));
    QCOMPARE(withSlaves, 2);
    QCOMPARE(s.page.detectionLogReport()->logView()->model()->rowCount(), 1);

    // A later profile without the error tab's flag puts it back to false.
    s.page.applyWidgetProfiles(profiles(R"([{"widget_name": "errorlog"}])"));
    // The profile takes effect on the Clear button when the tab is selected, so the test leaves
    // the tab and returns.
    s.page.setCurrentIndex(0);
    s.page.setCurrentIndex(1);
    QVERIFY(!button(s.page, "clearErrorLog")->isEnabled());
    QVERIFY(!child<QLabel>(s.page, "errorClearDisabledMessage")->isHidden());
}

void TestReportWidget::languageChangeReadsTheCurrentLogAgain()
{
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    QSignalSpy errorRead(s.h.sensor.get(), &SafetySensor::errorLogReady);
    QSignalSpy detectionRead(s.h.sensor.get(), &SafetySensor::detectionLogReady);
    s.page.setCurrentIndex(2);
    QVERIFY(detectionRead.wait(TestWaits::eventMs));
    // The event lives on the stack and is sent directly, so it is handled before sendEvent returns
    // and can be used again below.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&s.page, &change);
    QVERIFY(detectionRead.wait(TestWaits::eventMs));
    // One read for the tab and one for the language change. The error log stays at 0, since only
    // the log of the current tab is read again.
    QCOMPARE(detectionRead.count(), 2);
    QCOMPARE(errorRead.count(), 0);
    QCOMPARE(s.page.tabText(2), QStringLiteral("Detection log report"));

    s.page.setCurrentIndex(1);
    QVERIFY(errorRead.wait(TestWaits::eventMs));
    QVERIFY(!child<QLabel>(s.page, "updateTimeLabel")->text().isEmpty());
    QCoreApplication::sendEvent(&s.page, &change);
    // The form's texts come back, which empties the update time until the answer.
    QVERIFY(child<QLabel>(s.page, "updateTimeLabel")->text().isEmpty());
    QVERIFY(errorRead.wait(TestWaits::eventMs));
    QCOMPARE(errorRead.count(), 2);
    QCOMPARE(detectionRead.count(), 2);
}

void TestReportWidget::nullSensorKeepsTheScanner()
{
    PageOnScanner s(7, false);
    QVERIFY(s.h.ready);
    // A null sensor is ignored and does not detach the page: the next selection of the tab must
    // still read through the old handle.
    s.page.setSensor(nullptr);
    QCOMPARE(s.page.sensor(), s.h.sensor.get());
    QSignalSpy read(s.h.sensor.get(), &SafetySensor::errorLogReady);
    s.page.setCurrentIndex(1);
    QVERIFY(read.wait(TestWaits::eventMs));
}

void TestReportWidget::toolButtonsSelectTheirView()
{
    ReportWidget page;
    page.show();
    page.showGeneralPage();
    QCOMPARE(page.currentIndex(), 0);
    // The stack's order is General 0, Function 1 and Area 2, and the three tool buttons must keep
    // to it.
    auto *stack = child<QStackedWidget>(page, "stackedWidget");
    QVERIFY(child<QToolButton>(page, "general")->isChecked());
    QCOMPARE(stack->currentIndex(), 0);
    QTest::mouseClick(child<QToolButton>(page, "areaConfig"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 2);
    QVERIFY(!child<QToolButton>(page, "general")->isChecked());
    QTest::mouseClick(child<QToolButton>(page, "function"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(page.functionReport()));
}

// Neither the General nor the Function view is made while the page waits hidden or shows a log
// tab; the view on show is made as it is shown, the other one when it is shown in its turn.
void TestReportWidget::viewsWaitUntilShown()
{
    SafetyData::SafetySensorSettings host;
    // A page whose views are made with it, as they were before they waited, beside the page.
    ReportWidget eager;
    // Asking for a view through its accessor makes it. That is used on purpose for this page, and
    // the other page is looked at with findChild, which makes nothing.
    QVERIFY(eager.generalReport() && eager.functionReport());
    ReportWidget page;
    // Both pages get the same calls in the same order; the only difference is whether their views
    // exist at that time.
    for (ReportWidget *each : {&eager, &page}) {
        each->setVersionType(7, SensorTypeInformation::RV);
        each->setSensorSettings(&host);
        each->setProtectionCount(2);
        each->applyWidgetProfiles(profiles(R"([{"widget_name": "functionmodel"}, {"widget_name": "generalmodel"}])"));
    }
    QVERIFY(!page.findChild<GeneralReportWidget *>());
    QVERIFY(!page.findChild<FunctionReportWidget *>());
    for (ReportWidget *each : {&eager, &page}) {
        each->resize(1000, 700);
        each->show();
        QVERIFY(QTest::qWaitForWindowExposed(each));
    }
    // Showing a page leaves it on the error log tab, so no view of the General tab is on show and
    // none may have been made.
    QCOMPARE(page.currentIndex(), 1);
    QVERIFY(!page.findChild<GeneralReportWidget *>());
    QVERIFY(!page.findChild<FunctionReportWidget *>());

    clickTab(eager, 0);
    clickTab(page, 0);
    auto *stack = child<QStackedWidget>(page, "stackedWidget");
    auto *general = page.findChild<GeneralReportWidget *>();
    QVERIFY(general);
    QVERIFY(general->isVisible());
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(general));
    QCOMPARE(stack->indexOf(general), 0);
    // The count stays at 3 before and after a view is made, so the views keep their places and the
    // indices used by the buttons stay valid.
    QCOMPARE(stack->count(), 3);
    QVERIFY(!page.findChild<FunctionReportWidget *>());

    QTest::mouseClick(child<QToolButton>(eager, "function"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(page, "function"), Qt::LeftButton);
    auto *function = page.findChild<FunctionReportWidget *>();
    QVERIFY(function);
    QVERIFY(function->isVisible());
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(function));
    QCOMPARE(stack->indexOf(function), 1);
    QCOMPARE(stack->count(), 3);
    QCOMPARE(page.functionReport(), function);
    QCOMPARE(page.generalReport(), general);
    // The accessors above must return the view that is already there; a second one would show up
    // in this count.
    QCOMPARE(page.findChildren<FunctionReportWidget *>().size(), 1);
    QCOMPARE(page.findChildren<GeneralReportWidget *>().size(), 1);
    // The views take the stack's normal weight and the room they took before.
    QCOMPARE(function->font(), eager.functionReport()->font());
    QCOMPARE(general->font(), eager.generalReport()->font());
    QCOMPARE(function->sizeHint(), eager.functionReport()->sizeHint());
    QCOMPARE(general->sizeHint(), eager.generalReport()->sizeHint());
    QCOMPARE(general->minimumSizeHint(), eager.generalReport()->minimumSizeHint());
    // Compared once both views exist: making a view late must not leave the page with a smaller
    // size than a page that had it from the start.
    QCOMPARE(page.sizeHint(), eager.sizeHint());
    QCOMPARE(page.minimumSizeHint(), eager.minimumSizeHint());
    QCOMPARE(ReportViewContents::of(function), ReportViewContents::of(eager.functionReport()));
    QCOMPARE(ReportViewContents::of(general), ReportViewContents::of(eager.generalReport()));
}

void TestReportWidget::functionViewFirstUse_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("byButton");

    // The names are replayed one by one in the test. The reversed order and the doubled list check
    // that the late view depends on the last value of each kind and not on the order of the calls.
    const QStringList all{"profile", "version", "settings", "areas", "protections", "language"};
    const QStringList reversed{"language", "protections", "areas", "settings", "version", "profile"};
    for (bool byButton : {false, true}) {
        const char *how = byButton ? "shown" : "asked for";
        QTest::addRow("nothing given, %s", how) << QStringList() << byButton;
        QTest::addRow("in order, %s", how) << all << byButton;
        QTest::addRow("reversed, %s", how) << reversed << byButton;
        QTest::addRow("given twice, %s", how) << all + all << byButton;
    }
}

// The Function view made late shows, cell by cell, what a view given every call at once shows.
void TestReportWidget::functionViewFirstUse()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, byButton);

    SafetyData::SafetySensorSettings host;
    host.sensingSetting()->setMinimumDetectionWidth(2);
    host.nanoSegDisplaySetting()->setEnabled(true);
    host.interlockSettings().at(0)->setEnabled(true);
    host.mutingSettings().at(1)->setEnabled(true);
    host.referenceMonitorSetting()->setEnabled(true);
    const QJsonObject profile{{"widget_name", "functionmodel"},
                              {"isUdpSettingVisible", true},
                              {"isEdmSettingVisible", false},
                              {"isLaserOffModeVisible", true}};
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 3; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("area %1").arg(id), 1, 0, 0);
    // Rises by one after each use, so that a list given twice hands over 2 and then 3 and only the
    // last value is right.
    int protections = 2;

    ReportWidget page;
    // The view the page had before: made with the page and given the page's own record.
    FunctionReportWidget reference;
    // Without any call the view shows the page's own default record, so the reference starts from
    // that record and not from an empty one.
    reference.setSensorSettings(page.sensorSettings());
    QEvent change(QEvent::LanguageChange);
    for (const QString &call : calls) {
        if (call == QLatin1String("profile")) {
            page.applyWidgetProfiles(QJsonArray{profile});
            reference.applyProfile(profile);
        } else if (call == QLatin1String("version")) {
            page.setVersionType(7, SensorTypeInformation::MZC);
            reference.setVersionType(7, SensorTypeInformation::MZC);
        } else if (call == QLatin1String("settings")) {
            page.setSensorSettings(&host);
            reference.setSensorSettings(&host);
        } else if (call == QLatin1String("areas")) {
            page.setAllAreas(areas);
            // The count leaves out the area with number 0, so three areas give 2.
            reference.setAreaCount(areas.size() - 1);
            // Added after the hand-over. The page must go by the areas it was given at the call,
            // and a second round then hands over one area more than the first.
            areas << ReportFixture::makeArea(&m_factory, areas.size(), QStringLiteral("late"), 1, 0, 0);
        } else if (call == QLatin1String("protections")) {
            page.setProtectionCount(protections);
            reference.setProtectionCount(protections);
            ++protections;
        } else if (call == QLatin1String("language")) {
            QCoreApplication::sendEvent(&page, &change);
            QCoreApplication::sendEvent(&reference, &change);
        }
    }
    // None of the calls may have made the view. findChild is needed for this check, as the
    // accessor would make it.
    QVERIFY(!page.findChild<FunctionReportWidget *>());

    FunctionReportWidget *view = nullptr;
    // Two ways to the first use: the button on a shown page, or the accessor on a page that was
    // never shown. Both must give the same contents.
    if (byButton) {
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.showGeneralPage();
        QTest::mouseClick(child<QToolButton>(page, "function"), Qt::LeftButton);
        view = page.findChild<FunctionReportWidget *>();
        QVERIFY(view);
        QVERIFY(view->isVisible());
    } else {
        view = page.functionReport();
        QVERIFY(view);
    }
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->indexOf(view), 1);
    QCOMPARE(page.functionReport(), view);
    const QStringList contents = ReportViewContents::of(view);
    QCOMPARE(contents, ReportViewContents::of(&reference));

    // The checks below rest on the host's record, which the page has only in the rows with this
    // call.
    if (!calls.contains(QLatin1String("settings")))
        return;
    // What the calls asked for, known without a view.
    const QString display = calls.contains(QLatin1String("version")) ? QStringLiteral("LCD") : QStringLiteral("7 segment display");
    QCOMPARE(ReportViewContents::valueBeside(view, display), QStringLiteral("Upside down"));
    // Two are taken off: area 0 and the area added after the last call. With one round the list
    // ends with 4, and 4 - 2 = 2 is the three areas given less one; with two rounds 5 - 2 = 3.
    // Without areas the text is -1.
    QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Active areas")),
             calls.contains(QLatin1String("areas")) ? QString::number(areas.size() - 2) : QStringLiteral("-1"));
    QVERIFY(ReportViewContents::valueBeside(view, QStringLiteral("Min detection width")).startsWith(QLatin1String("70 [mm]")));
    QVERIFY(!contents.filter(QStringLiteral("Tolerance|")).isEmpty());
}

void TestReportWidget::generalViewFirstUse_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("byShow");

    const QStringList all{"profile", "settings", "version", "language"};
    const QStringList reversed{"language", "version", "settings", "profile"};
    for (bool byShow : {false, true}) {
        const char *how = byShow ? "shown" : "asked for";
        QTest::addRow("nothing given, %s", how) << QStringList() << byShow;
        QTest::addRow("in order, %s", how) << all << byShow;
        QTest::addRow("reversed, %s", how) << reversed << byShow;
        QTest::addRow("given twice, %s", how) << all + all << byShow;
    }
}

// The General view made late shows, cell by cell, what a view given every call at once shows.
void TestReportWidget::generalViewFirstUse()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, byShow);

    SafetyData::SafetySensorSettings host;
    host.generalSetting()->setProductID(QStringLiteral("Press 9"));
    host.generalSetting()->setUserName(QStringLiteral("Line 4"));
    host.generalSetting()->setSlaveAddress(0x2A);
    host.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    const QJsonObject profile{{"widget_name", "generalmodel"},
                              {"isFSoESlaveAddressVisible", true},
                              {"isTCPRetransmissonTimeVisible", true}};
    // Rises with each version call, so a list given twice hands over SN4711 and then SN4712.
    int serial = 4711;

    ReportWidget page;
    GeneralReportWidget reference;
    // Mirrors what the page starts with: the product and network parts of its own record.
    reference.setProductInfo(page.sensorSettings()->generalSetting());
    reference.setEthernetInfo(page.sensorSettings()->ipAddressSetting());
    QEvent change(QEvent::LanguageChange);
    for (const QString &call : calls) {
        if (call == QLatin1String("profile")) {
            page.applyWidgetProfiles(QJsonArray{profile});
            reference.applyProfile(profile);
        } else if (call == QLatin1String("settings")) {
            page.setSensorSettings(&host);
            reference.setProductInfo(host.generalSetting());
            reference.setEthernetInfo(host.ipAddressSetting());
        } else if (call == QLatin1String("version")) {
            // Exists only inside this branch, so the page has to keep the values and not the
            // pointer: the view that shows them is made after this object is gone.
            GeneralSetting scanner;
            scanner.setSensorModel(QStringLiteral("RV-SCANNER-%1").arg(serial));
            scanner.setFirmwareVersion(QStringLiteral("2.4.00"));
            scanner.setSerialNumber(QStringLiteral("SN%1").arg(serial++));
            page.setVersionInfo(&scanner);
            reference.setVersionInfo(scanner);
        } else if (call == QLatin1String("language")) {
            QCoreApplication::sendEvent(&page, &change);
            QCoreApplication::sendEvent(&reference, &change);
        }
    }
    QVERIFY(!page.findChild<GeneralReportWidget *>());

    GeneralReportWidget *view = nullptr;
    if (byShow) {
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Showing the page is not enough, since it stands on a log tab; the view comes with
        // showGeneralPage().
        QVERIFY(!page.findChild<GeneralReportWidget *>());
        page.showGeneralPage();
        view = page.findChild<GeneralReportWidget *>();
        QVERIFY(view);
        QVERIFY(view->isVisible());
    } else {
        view = page.generalReport();
        QVERIFY(view);
    }
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->indexOf(view), 0);
    QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(&reference));
    QCOMPARE(view->sensorModelText(), reference.sensorModelText());
    QCOMPARE(view->serialNumberText(), reference.serialNumberText());
    QCOMPARE(view->configurationID(), reference.configurationID());

    if (calls.contains(QLatin1String("version")))
        QCOMPARE(view->serialNumberText().trimmed(), QStringLiteral("SN%1").arg(serial - 1));
    if (calls.contains(QLatin1String("profile")) && calls.contains(QLatin1String("settings"))) {
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Product identity")), QStringLiteral("Press 9"));
        // The address 0x2A is shown with four hexadecimal digits.
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("FSoE slave address")), QStringLiteral("0x002A"));
    }
}

// As the main window enters report mode: the General view chosen while the page is hidden is made
// when the page shows, with what the page was given.
void TestReportWidget::generalViewMadeAsThePageShows()
{
    SafetyData::SafetySensorSettings host;
    host.generalSetting()->setProductID(QStringLiteral("Press 12"));
    ReportWidget page;
    page.applyWidgetProfiles(profiles(R"([{"widget_name": "generalmodel"}])"));
    page.setSensorSettings(&host);
    // Chosen while the page is still hidden: the choice is kept, but the view must wait for the
    // page to show.
    page.showGeneralPage();
    QVERIFY(!page.findChild<GeneralReportWidget *>());
    page.resize(1000, 700);
    page.show();
    // Looked up straight after show(), without waiting for the window, because the view has to be
    // made during that call.
    auto *general = page.findChild<GeneralReportWidget *>();
    QVERIFY(general);
    QVERIFY(general->isVisible());
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget(), static_cast<QWidget *>(general));
    QCOMPARE(ReportViewContents::valueBeside(general, QStringLiteral("Product identity")), QStringLiteral("Press 12"));
    QVERIFY(!page.findChild<FunctionReportWidget *>());
}

// The report's file manager is made when it is first asked for or a report is written: every
// project manager in it then holds the areas and the protection count a manager made with the
// page holds.
void TestReportWidget::fileManagerFirstUse_data()
{
    FileManagerFirstUse::addRows();
}

void TestReportWidget::fileManagerFirstUse()
{
    QFETCH(QStringList, calls);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 4; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("area %1").arg(id), 1, 0, 0);
    // The shared helper replays the calls and gets the accessor of this page's file manager as a
    // member pointer.
    FileManagerFirstUse::check(calls, areas, &ReportWidget::fileAreaManager);
}

// Once made, the views follow what the page is given at once.
void TestReportWidget::builtViewsFollowAtOnce()
{
    SafetyData::SafetySensorSettings host;
    ReportWidget page;
    FunctionReportWidget *function = page.functionReport();
    GeneralReportWidget *general = page.generalReport();
    // The page has no areas yet, so the count is 0 - 1 = -1; five areas below give 4.
    QCOMPARE(ReportViewContents::valueBeside(function, QStringLiteral("Active areas")), QStringLiteral("-1"));
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 5; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("area %1").arg(id), 1, 0, 0);
    page.setAllAreas(areas);
    QCOMPARE(ReportViewContents::valueBeside(function, QStringLiteral("Active areas")), QStringLiteral("4"));
    // The record is changed before it is handed over, and the built views must show it after the
    // one call of setSensorSettings, without being asked for again.
    host.nanoSegDisplaySetting()->setEnabled(true);
    host.ipAddressSetting()->setIpAddress(QStringLiteral("10.9.8.7"));
    page.setSensorSettings(&host);
    QCOMPARE(ReportViewContents::valueBeside(function, QStringLiteral("7 segment display")), QStringLiteral("Upside down"));
    QCOMPARE(ReportViewContents::valueBeside(general, QStringLiteral("IP address")), QStringLiteral("10.9.8.7"));
    GeneralSetting scanner;
    scanner.setSerialNumber(QStringLiteral("SN99"));
    page.setVersionInfo(&scanner);
    QCOMPARE(general->serialNumberText().trimmed(), QStringLiteral("SN99"));
    page.applyWidgetProfiles(profiles(R"([{"widget_name": "functionmodel", "isUdpSettingVisible": true}])"));
    QVERIFY(!function->findChild<QGroupBox *>(QStringLiteral("udp"))->isHidden());
    QCOMPARE(page.findChildren<FunctionReportWidget *>().size(), 1);
    QCOMPARE(page.findChildren<GeneralReportWidget *>().size(), 1);
}

void TestReportWidget::areaAndDetectionViewsFirstUse_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<bool>("japanese");

    // The order matters for the first list: the smaller scanner comes before the areas and the
    // larger one after the logs, so a view has to cope with a scanner that changes late.
    const QStringList all{"profile", "version", "scanner", "settings", "areas", "protections",
                          "posture", "refresh", "logs", "larger scanner", "language"};
    QStringList reversed = all;
    std::reverse(reversed.begin(), reversed.end());
    for (bool byClick : {false, true}) {
        const char *how = byClick ? "shown" : "asked for";
        QTest::addRow("nothing given, %s", how) << QStringList() << byClick << false;
        QTest::addRow("in order, %s", how) << all << byClick << false;
        QTest::addRow("reversed, %s", how) << reversed << byClick << false;
        QTest::addRow("given twice, %s", how) << all + all << byClick << false;
        // The areas arrive once before any scanner is known and once after the larger one, so the
        // views must also fit areas to a scanner that comes later.
        QTest::addRow("areas before the scanner, %s", how)
            << QStringList{"profile", "version", "settings", "areas", "scanner", "refresh", "logs", "clear",
                           "larger scanner", "areas", "language"}
            << byClick << false;
        QTest::addRow("log cleared, %s", how) << QStringList{"scanner", "areas", "logs", "clear"} << byClick << false;
        QTest::addRow("switched to Japanese, %s", how) << all << byClick << true;
    }
}

// The Area and detection-log views made late hold and show, row by row and cell by cell, what
// views given every call as it came hold and show, though the records, the areas and the scanner
// changed after they were handed over.
void TestReportWidget::areaAndDetectionViewsFirstUse()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, byClick);
    QFETCH(bool, japanese);

    // The language the language change switches to; the views made late are made in it.
    QTranslator translator;
    if (japanese)
        QVERIFY(translator.load(QStringLiteral("ja"), QStringLiteral(":/translations_tavo")));
    // Declared before the page and the references and so run after they are gone: removing the
    // translator no longer reaches them. Removing one that was never installed does nothing.
    struct Uninstall {
        QTranslator *translator;
        ~Uninstall() { QCoreApplication::removeTranslator(translator); }
    } uninstall{&translator};

    SafetyData::SafetySensorSettings host;
    host.sensingSetting()->setMinimumDetectionWidth(2);
    host.mutingSettings().at(0)->setEnabled(true);
    host.referenceMonitorSetting()->setEnabled(true);
    host.referenceMonitorSetting()->setTolerance(250);
    host.laserOffModeSetting()->setEnabled(true);
    host.laserOffModeSetting()->setAreaNumber(2);
    host.auxiliarySetting()->setDualProtectionEnabled(true);
    const QJsonArray profile{QJsonObject{{"widget_name", "areamodel"},
                                         {"isWarningResponseVisible", true},
                                         {"isScanSkipCountVisible", true},
                                         {"isMinDetectionWidthVisible", true}},
                             QJsonObject{{"widget_name", "detectionlog"}, {"isSlaveIOVisible", true}}};
    // The two scanners differ in areas, regions and area range, 5, 2 and 9000 against 9, 3 and
    // 12000, so a view that still follows the first one is found out.
    SafetySensor small;
    describeScanner(&small, 5, 2, 9000);
    SafetySensor large;
    describeScanner(&large, 9, 3, 12000);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 4; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("area %1").arg(id), 1, 0, 0);
    const QVector<DetectionLogData> logs{detection(2, 10, 1500), detection(3, 20, 2500)};

    ReportWidget page;
    // The views as the page had them before they waited: made with the page, given the page's
    // own record, then every call as it came.
    AreaReportWidget area;
    DetectionLogReportWidget detections;
    // Hands a record to both references in the parts they take. The page does this itself inside
    // setSensorSettings.
    const auto settingsToReference = [&](SafetyData::SafetySensorSettings *settings) {
        area.setMutingSettings(settings->mutingSettings());
        area.setReferenceMonitor(settings->referenceMonitorSetting());
        area.setEncoderInput(settings->encoderInputSetting()->enabled());
        area.setEncoderPatterns(settings->encoderInputSetting()->patterns());
        area.setLaserOffModeSetting(settings->laserOffModeSetting());
        detections.setSensorSettings(settings);
    };
    // The references start with the page's own record, so the rows without a settings call compare
    // like with like.
    settingsToReference(page.sensorSettings());
    QEvent change(QEvent::LanguageChange);
    // Each name is replayed on the page and on the references at the same moment. Only the
    // references have views that take the call at once; the page has to remember what it needs.
    for (const QString &call : calls) {
        if (call == QLatin1String("profile")) {
            page.applyWidgetProfiles(profile);
            area.applyProfile(profile.at(0).toObject());
            detections.setSlaveIOVisible(true);
        } else if (call == QLatin1String("version")) {
            page.setVersionType(7, SensorTypeInformation::RV);
            area.setVersionType(7, SensorTypeInformation::RV);
        } else if (call == QLatin1String("scanner") || call == QLatin1String("larger scanner")) {
            SafetySensor *sensor = call == QLatin1String("scanner") ? &small : &large;
            page.setSensor(sensor);
            area.setSensor(sensor);
            detections.setSensor(sensor);
        } else if (call == QLatin1String("settings")) {
            page.setSensorSettings(&host);
            settingsToReference(&host);
        } else if (call == QLatin1String("areas")) {
            page.setAllAreas(areas);
            area.setAllAreas(areas);
            // The muting items and the no-laser area refer to areas, so they are set again after
            // the areas have been replaced.
            area.applyMutingItems();
            area.setLaserOffModeSetting(page.sensorSettings()->laserOffModeSetting());
            detections.setAllAreas(areas);
        } else if (call == QLatin1String("protections")) {
            page.setProtectionCount(2);
            detections.setProtectionCount(2);
        } else if (call == QLatin1String("posture")) {
            page.setSensorRotation(30.0);
            page.setSensorFlipped(true);
            page.setZoomLevel(200);
            area.setSensorRotation(30.0);
            area.setSensorFlipped(true);
            area.setZoomLevel(200);
            detections.setSensorRotation(30.0);
            detections.setSensorFlipped(true);
        } else if (call == QLatin1String("refresh")) {
            page.refreshReport();
            area.resetConfirmation();
        } else if (call == QLatin1String("logs")) {
            // The page goes first, because its update time is then copied to the reference; two
            // separate clock readings could differ.
            page.updateDetectionLog(logs);
            detections.setReferenceMonitorEnabled(page.sensorSettings()->referenceMonitorSetting()->enabled());
            detections.setDualProtectEnabled(page.sensorSettings()->auxiliarySetting()->dualProtectionEnabled());
            detections.setMasterSlaveSettings(page.sensorSettings()->masterSlaveSetting());
            detections.setAreaVisible(true);
            detections.setUpdateTimeText(page.detectionLogUpdateTime());
            detections.setDetectionDataLogs(logs);
            // The page selects the first entry of a new log, so the reference has to be told to do
            // so as well.
            detections.selectFirstLog();
        } else if (call == QLatin1String("clear")) {
            page.clearDetectionLog();
            // Here too the time is taken from the page after its own clear, to get the same moment
            // on both sides.
            detections.setUpdateTimeText(page.detectionLogUpdateTime());
            detections.clear();
            detections.setAreaVisible(false);
        } else if (call == QLatin1String("language")) {
            if (japanese) {
                // Installed, the catalogue tells every window; the page and both references
                // take the change here.
                QCoreApplication::installTranslator(&translator);
                // The translator posts its language change, so the events are delivered here,
                // before the next call is replayed.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            } else {
                QCoreApplication::sendEvent(&page, &change);
                QCoreApplication::sendEvent(&area, &change);
            }
            // The page hands its record over again, as it does on every language change.
            settingsToReference(page.sensorSettings());
        }
        // What was handed over counts: later changes to the records, the areas and the scanners
        // reach the views only through further calls. (The reference monitor's record is kept
        // and read by the Area view itself.)
        host.mutingSettings().at(0)->setEnabled(!host.mutingSettings().at(0)->enabled());
        // Moves the number on within 1 to 3: 2 becomes 3, 3 becomes 1 and 1 becomes 2. It never
        // stays the same, so a late look at the record gives a wrong area.
        host.laserOffModeSetting()->setAreaNumber(host.laserOffModeSetting()->areaNumber() % 3 + 1);
        // The pointers are shared with whoever was given the areas, so this changes the very
        // objects that were handed over.
        for (const QSharedPointer<AreaObject> &each : qAsConst(areas))
            each->setComment(each->comment() + QLatin1Char('+'));
        small.plxInformation()->setValue(QStringLiteral("max_areas"),
                                         QString::number(small.plxInformation()->maxAreas() + 1));
        small.plxInformation()->setValue(QStringLiteral("area_max_range"),
                                         QString::number(small.plxInformation()->areaMaxRange() + 100));
    }
    // After all calls neither view may exist, or the comparison would not speak of views made
    // late.
    QVERIFY(!page.findChild<AreaReportWidget *>());
    QVERIFY(!page.findChild<DetectionLogReportWidget *>());

    AreaReportWidget *areaView = nullptr;
    DetectionLogReportWidget *detectionView = nullptr;
    if (byClick) {
        // The Area view's strip makes its pictures as it is painted: the reference shows too.
        for (QWidget *shown : {static_cast<QWidget *>(&page), static_cast<QWidget *>(&area)}) {
            shown->resize(1000, 700);
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
        }
        clickTab(page, 0);
        // Entering the first tab shows the General view only; the Area view waits for its own
        // button.
        QVERIFY(!page.findChild<AreaReportWidget *>());
        QTest::mouseClick(child<QToolButton>(page, "areaConfig"), Qt::LeftButton);
        areaView = page.findChild<AreaReportWidget *>();
        QVERIFY(areaView);
        QVERIFY(areaView->isVisible());
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget(), static_cast<QWidget *>(areaView));
        QVERIFY(!page.findChild<DetectionLogReportWidget *>());
        clickTab(page, 2);
        detectionView = page.findChild<DetectionLogReportWidget *>();
        QVERIFY(detectionView);
        QVERIFY(detectionView->isVisible());
    } else {
        areaView = page.areaReport();
        detectionView = page.detectionLogReport();
        QVERIFY(areaView && detectionView);
    }
    // Pictures the views let go of are gone, as the reference's went while it was shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->indexOf(areaView), 2);
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->count(), 3);
    // The view is put into the form's widget of the same name and not into the stack, which still
    // has three pages.
    QCOMPARE(detectionView->parentWidget(), child<QWidget>(page, "detectionLogReport"));
    QCOMPARE(page.areaReport(), areaView);
    QCOMPARE(page.detectionLogReport(), detectionView);
    QCOMPARE(page.findChildren<AreaReportWidget *>().size(), 1);
    QCOMPARE(page.findChildren<DetectionLogReportWidget *>().size(), 1);
    // The main comparison: text lines of the late view against those of the view that took each
    // call as it came.
    QCOMPARE(areaViewState(areaView), areaViewState(&area));
    QStringList detectionState = detectionViewState(detectionView);
    QStringList referenceState = detectionViewState(&detections);
    if (japanese && calls.contains(QLatin1String("logs"))) {
        // The view made after the switch writes the time of the last read in the language
        // shown; a view made before keeps the words of the read until the next one.
        const QString shown = DetectionLogReportWidget::tr("Update time") + QStringLiteral(": ");
        QVERIFY(detectionView->updateTimeText().startsWith(shown));
        QVERIFY(shown != QLatin1String("Update time: "));
        // Puts the English words back for the comparison, so that the rest of the line, above all
        // the time itself, is still compared.
        detectionState.replaceInStrings(shown, QStringLiteral("Update time: "));
    }
    QCOMPARE(detectionState, referenceState);
    // Both views keep the record itself and read it later, so this compares the same pointer and
    // not equal contents.
    QCOMPARE(areaView->referenceMonitor(), area.referenceMonitor());
    if (japanese) {
        QStringList legend;
        for (QLabel *label : areaView->legend()->findChildren<QLabel *>())
            legend << label->text();
        // Guards the check below: if the catalogue had no translation, the untranslated text would
        // pass it as well.
        QVERIFY(AreaReportWidget::tr("Protection") != QLatin1String("Protection"));
        QVERIFY(legend.contains(AreaReportWidget::tr("Protection")));
    }

    // Once made, the views follow at once.
    page.setSensorRotation(-15.0);
    QCOMPARE(areaView->plot()->sensorRotation(), -15.0);
    QCOMPARE(detectionView->plot()->sensorRotation(), -15.0);
    // One entry replaces the two given before, or none, so the row count of 1 shows that the built
    // view took the new log.
    page.updateDetectionLog({detection(1, 40, 900)});
    QCOMPARE(detectionView->logView()->model()->rowCount(), 1);
}

// The error tables as the PDF gets them: with ages code, details and time per row; without,
// code and details with the update-time line as the further text; the flash list never
// carries one.
void TestReportWidget::pdfErrorData()
{
    const QDateTime read(QDate(2026, 3, 4), QTime(5, 6, 7));
    ReportWidget page;
    ErrorLogData withAges;
    withAges.setUpdateTime(read);
    // The codes are decimal here and shown in hexadecimal: 69 is 45 and 177 is B1. The second
    // number is the age in seconds, and -1 stands for an entry without one.
    withAges.setErrorList(ErrorLogData::RamList, {{69, 60}, {177, 10}});
    withAges.setErrorList(ErrorLogData::FlashList, {{177, -1}});
    page.updateErrorLog(withAges);
    SafetyErrorData ram = page.ramErrorData();
    QCOMPARE(ram.size(), 2);
    QCOMPARE(ram.at(0).number, QStringLiteral("45"));
    QVERIFY(!ram.at(0).details.isEmpty());
    QCOMPARE(ram.at(0).timestamp, read.addSecs(-60).toString(timeFormat));
    // With a time in each row the update-time line is not needed, so the further text stays empty.
    QVERIFY(ram.text().isEmpty());
    const SafetyErrorData flash = page.flashErrorData();
    QCOMPARE(flash.size(), 1);
    QCOMPARE(flash.at(0).number, QStringLiteral("B1"));
    QVERIFY(flash.at(0).timestamp.isEmpty() && flash.text().isEmpty());

    ErrorLogData withoutAges;
    withoutAges.setUpdateTime(read);
    withoutAges.setErrorList(ErrorLogData::RamList, {{69, -1}});
    page.updateErrorLog(withoutAges);
    ram = page.ramErrorData();
    QCOMPARE(ram.size(), 1);
    QCOMPARE(ram.at(0).number, QStringLiteral("45"));
    QVERIFY(ram.at(0).timestamp.isEmpty());
    // Without ages no row has a time, so the time of the read is given once as the further text.
    QCOMPARE(ram.text(), QStringLiteral("Update time: 2026/03/04 05:06:07"));
    // An empty flash list gives its placeholder row.
    QCOMPARE(page.flashErrorData().items(), QVector<SafetyErrorItem>{SafetyErrorItem(QStringLiteral("No Errors"), QString())});
}

void TestReportWidget::pdfPictures_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<QList<int>>("pictured");

    // Of the four areas number 2 is disabled and never pictured. Area 0 is the reference area and
    // gets a picture only with monitoring on.
    QTest::newRow("reference monitoring off") << false << QList<int>{1, 3};
    QTest::newRow("reference monitoring on") << true << QList<int>{0, 1, 3};
}

void TestReportWidget::pdfPictures()
{
    QFETCH(bool, monitoring);
    QFETCH(QList<int>, pictured);

    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 4; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("area %1").arg(id), 1 + id % 2, 0, 0);
    areas[2]->setEnabled(false);
    SafetyData::SafetySensorSettings host;
    host.referenceMonitorSetting()->setEnabled(monitoring);
    ReportWidget page;
    page.setSensorSettings(&host);
    page.setAllAreas(areas);
    const QVector<QPixmap> images = page.areaImages();
    QCOMPARE(images.size(), pictured.size());
    // Compares the pictures pixel by pixel with the area's own, so a wrong order fails as well as
    // a wrong number.
    for (int index = 0; index < pictured.size(); ++index)
        QCOMPARE(images.at(index).toImage(), areas.at(pictured.at(index))->toPixmap().toImage());
}

// The full report through the page's file manager, read back; the host's record unchanged.
void TestReportWidget::pdfReport()
{
    CurrentDirectory restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScriptedPrompts prompts;
    // The name holds a space and no suffix; both have to survive the way from the dialog to the
    // file.
    prompts.fileAnswers << folder.filePath(QStringLiteral("sensor report"));

    SafetyData::SafetySensorSettings host;
    host.generalSetting()->setSensorModel(QStringLiteral("host model"));
    host.generalSetting()->setSerialNumber(QStringLiteral("host serial"));
    host.generalSetting()->setProductID(QStringLiteral("Press 7"));
    // A copy made before the page gets the record, to be compared at the end, since the report
    // prints the scanner's identity in place of the host's.
    const SafetyData::SafetySensorSettings before(host);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 3; ++id)
        areas << ReportFixture::makeArea(&m_factory, id, QStringLiteral("lane %1").arg(id), 1, 0, 0);

    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setSensorSettings(&host);
    page.setAllAreas(areas);
    page.setProtectionCount(1);
    // Differs from the host's model and serial number in each text, so the PDF shows which of the
    // two was printed.
    GeneralSetting scanner;
    scanner.setSensorModel(QStringLiteral("RV-SCANNER-7"));
    scanner.setFirmwareVersion(QStringLiteral("2.4.00"));
    scanner.setSerialNumber(QStringLiteral("SN4711"));
    page.setVersionInfo(&scanner);
    ErrorLogData log;
    log.setUpdateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    log.setErrorList(ErrorLogData::RamList, {{69, 60}});
    page.updateErrorLog(log);
    const QDateTime read = QDateTime::currentDateTime();
    // One protection only, matching the protection count of 1: its output state, distance and step
    // all use key 0.
    QHash<int, bool> outputs{{0, false}};
    page.updateDetectionLog({ReportFixture::logEntry(1, outputs, {{0, 1500}}, {{0, 540}}, 30, read)});

    QTest::mouseClick(child<QPushButton>(page, "outputErrorPDF"), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, QStringLiteral("Report file was saved."));
    QCOMPARE(prompts.messages.first().icon, QMessageBox::Information);
    const QString pdf = folder.filePath(QStringLiteral("sensor report.pdf"));
    QVERIFY(QFile::exists(pdf));
    // The page moves the process into the chosen folder. The canonical path is used because the
    // temporary folder may be reached through a link.
    QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    QCOMPARE(page.windowFilePath(), pdf);

    const QString text = PdfTools::text(pdf);
    QVERIFY2(!text.isEmpty(), qPrintable(PdfTools::error()));
    for (const char *expected : {"Sensor Report", "Error logs", "Detection logs", "RV-SCANNER-7", "SN4711", "Press 7"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The entry is 60 seconds old, so 03:04:05 becomes 03:03:05 in the report.
    QVERIFY(text.contains(log.updateTime().addSecs(-60).toString(timeFormat)));
    QVERIFY(!text.contains(QLatin1String("host model")));
    // The front page names the current model's product, as the profile gives it.
    const QString product = PluginsManager::instance()->productName();
    QVERIFY(!product.isEmpty());
    QStringList frontLines;
    // Reads the first page only and compares whole trimmed lines, so the product name inside a
    // longer line or on a later page does not count.
    for (const QString &line : PdfTools::text(pdf, 1, 1).split(QLatin1Char('\n')))
        frontLines << line.trimmed();
    QVERIFY2(frontLines.contains(product), qPrintable(frontLines.join(QLatin1Char('|'))));
    // One area picture per enabled area; the reference area is left out (monitoring is off).
    // Area pictures are drawn scaled and square; the logo and the legend swatches are small and wide.
    int pictures = 0;
    QStringList sizes;
    for (const QSize &size : PdfTools::images(pdf)) {
        // Counts square pictures at least 200 wide, which leaves out the logo and the legend.
        // Areas 1 and 2 make the two expected.
        pictures += size.width() == size.height() && size.width() >= 200 ? 1 : 0;
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    QVERIFY2(pictures == 2, qPrintable(sizes.join(QLatin1Char(' '))));

    // The host's record is as it was.
    QCOMPARE(host.generalSetting()->sensorModel(), before.generalSetting()->sensorModel());
    QCOMPARE(host.generalSetting()->serialNumber(), before.generalSetting()->serialNumber());
    QCOMPARE(host.generalSetting()->firmwareVersion(), before.generalSetting()->firmwareVersion());
}

// A folder of the target's name cannot be replaced: the failure box, the folder as it was.
void TestReportWidget::pdfTargetNotReplaceable()
{
    CurrentDirectory restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder is not empty, so it cannot be replaced by a plain file or removed by a simple
    // delete.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("taken.pdf/inside")));
    ScriptedPrompts prompts;
    prompts.fileAnswers << folder.filePath(QStringLiteral("taken.pdf"));
    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    QTest::mouseClick(child<QPushButton>(page, "outputPDF"), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, QStringLiteral("Report file could not be saved."));
    QCOMPARE(prompts.messages.first().icon, QMessageBox::Warning);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.pdf/inside"))).isDir());
    // Only the folder is left: a failed save must not leave a temporary file beside the target,
    // hidden ones included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"taken.pdf"});
}

// A report that cannot be printed (no report class for the firmware) leaves an existing PDF
// byte for byte; a cancelled dialog does nothing.
void TestReportWidget::failedReportKeepsTheOldFile()
{
    CurrentDirectory restore;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The suffix is in capitals and must be accepted as it stands; the folder listing at the end
    // would show a second file with another suffix.
    const QString target = folder.filePath(QStringLiteral("old.PDF"));
    const QByteArray old = "%PDF-1.4 the previous report";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    ScriptedPrompts prompts;
    ReportWidget page;
    // There is no report for this pair, so the printing fails after the dialog has been answered.
    page.setVersionType(3, SensorTypeInformation::RVA);
    // No answer is scripted yet, which stands for a cancelled dialog: no box and no file.
    QTest::mouseClick(child<QPushButton>(page, "outputDetectionPDF"), Qt::LeftButton);
    QVERIFY(prompts.messages.isEmpty());

    prompts.fileAnswers << target;
    QTest::mouseClick(child<QPushButton>(page, "outputDetectionPDF"), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, QStringLiteral("Report file could not be saved."));
    // The old bytes must be whole, so the target may be touched only after the new report has been
    // written completely.
    QCOMPARE(readAll(target), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"old.PDF"});
}

void TestReportWidget::screenshot()
{
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    // Without the variable the test is skipped and not failed, so a normal run writes no pictures.
    if (folder.isEmpty())
        QSKIP("screenshots only on request (ZW_SCREENSHOT_DIR)");
    ReportWidget page;
    page.resize(1200, 800);
    ErrorLogData log;
    log.setUpdateTime(QDateTime::currentDateTime());
    log.setErrorList(ErrorLogData::RamList, {{69, 60}, {177, 3600}});
    log.setErrorList(ErrorLogData::FlashList, {{177, -1}});
    page.updateErrorLog(log);
    page.show();
    for (int tab = 0; tab < 3; ++tab) {
        page.setCurrentIndex(tab);
        if (tab == 0)
            page.showGeneralPage();
        // Gives the event loop time to lay out and paint the tab before it is grabbed.
        QTest::qWait(50);
        QVERIFY(page.grab().save(QDir(folder).filePath(QStringLiteral("reportwidget_%1.png").arg(tab))));
    }
}

QTEST_MAIN(TestReportWidget)
#include "tst_reportwidget.moc"
