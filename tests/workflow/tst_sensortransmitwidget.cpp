/*
 * Plays a configuration write against SensorTransmitWidget by calling its completion, progress and
 * failure methods directly, then checks the row states and titles, the overall bar, the state
 * line, the signals and the message box. A Transmission builds the settings and areas and starts
 * the page in its constructor, so a test can report steps at once. Steps are plain numbers 0 to 7,
 * cast to StateType and used as indexes into the two text lists. The write start is completed
 * first, the last area step leads to the write end, and a confirmed write end opens the restart
 * wait, which is counted in ticks.
 */
#include "workflow/transmit/sensortransmitwidget.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regiontype.h"
#include "scriptedprompts.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

// Titles of a waiting, running or failed row, with the step number as index. They are compared
// literally, spelling and spacing included, so an edited text in the widget needs the same edit
// here.
const QStringList runningTexts = {"Initiating the transmission process...",
                                  "Transmitting and verifying funtional settings...",
                                  "Transmitting and verifying reference area...",
                                  "Transmitting and verifying protection areas...",
                                  "Transmitting and verifying warning areas...",
                                  "Transmitting and verifying  muting areas...",
                                  "Completing the transmission process.",
                                  "Restarting the sensor. Please wait."};
// Titles of completed rows, in the same step order as runningTexts. Both lists must keep eight
// entries in step order, because the tests look up the two with one index.
const QStringList doneTexts = {"Transmission process initiated.",
                               "Fuctional settings transmission completed.",
                               "Reference area settings transmission completed.",
                               "Protection area settings transmission completed.",
                               "Warning area settings transmission completed.",
                               "Muting area settings transmission completed.",
                               "Transmission process completed.",
                               "Sensor is restarted."};

// Where warning regions stand in the area table.
enum class Warnings { NormalArea, RowZeroOnly, ReferenceOnly, None };

// Settings and a four-row area table: row 0 and row 2 as the table gives them, row 1 a
// reference area, row 3 a normal area; warning regions and muting as asked.
struct Transmission {
    // The constructor ends with a started transmission, so a test that needs another area layout
    // has to ask for it through these arguments.
    Transmission(bool reference, Warnings warnings, bool muting)
    {
        settings.referenceMonitorSetting()->setEnabled(reference);
        // Areas of an RV 2.4 table, which draws their regions.
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        // The table is given the same sensor type and version as the plugins manager before rows
        // are added and regions drawn. The manager is a shared instance, so its setting outlasts
        // this object.
        areas.setVersionType(7, SensorTypeInformation::RV);
        // Tops the table up to four rows whatever number it starts with: a table that starts with
        // one row gets three more. The fixed indexes 0 to 3 below rely on this.
        areas.insertRows(areas.rowCount(), 4 - areas.rowCount());
        for (int row = 0; row < 4; ++row) {
            const QSharedPointer<AreaObject> area = areas.localArea(row);
            area->setAreaType(row == 1 ? AreaObject::ReferenceAreaType : AreaObject::NormalAreaType);
            area->setEnabled(true);
        }
        // Maps the placement to a row: NormalArea gives 3, RowZeroOnly 0, ReferenceOnly 1 and None
        // -1, which adds no region. Row 0 is a normal area too, yet the tests expect no warning
        // step from it, so the two cases need different rows.
        const int warningRow = warnings == Warnings::NormalArea ? 3 : warnings == Warnings::RowZeroOnly ? 0
            : warnings == Warnings::ReferenceOnly ? 1 : -1;
        if (warningRow >= 0)
            areas.localArea(warningRow)->addRegion(RegionType::WarningRegion);
        // Muting goes on row 3, the area that also carries the warning region for NormalArea, so
        // one area can call for both optional steps.
        if (muting)
            areas.localArea(3)->setMutingEnabled(true);
        // Comes last because the set of rows follows from the settings and areas as they stand
        // when the transmission starts.
        page.startTransmission(&settings, &areas);
    }

    // Callers use the result without a null check, so ask only for a step that has a row in the
    // current transmission.
    ProgressState *row(int step) { return page.rowOf(StateType(step)); }
    QString stateLine() { return page.findChild<QLabel *>(QStringLiteral("stateLabel"))->text(); }
    int overall() { return page.findChild<QProgressBar *>(QStringLiteral("progress"))->value(); }
    QTableWidget *table() { return page.findChild<QTableWidget *>(QStringLiteral("progressTable")); }
    // Reads the steps back from the table by matching each row's widget in column 0 with the
    // page's own row for each step. The result is in table order, so comparing it with a list
    // checks the order as well as the presence of steps.
    QList<int> presentSteps()
    {
        QList<int> steps;
        for (int row = 0; row < table()->rowCount(); ++row) {
            for (int step = 0; step < 8; ++step)
                if (page.rowOf(StateType(step)) == table()->cellWidget(row, 0))
                    steps << step;
        }
        return steps;
    }
    // Calls the counting method by name through the meta-object, so it must stay invokable under
    // that name. Page and caller share a thread, so the call has finished when tick returns. A
    // failed QVERIFY here leaves only tick, not the calling test.
    void tick() { QVERIFY(QMetaObject::invokeMethod(&page, "countSensorWaitInterval")); }

    // Members are destroyed in reverse order, so the page, declared last, goes first, while the
    // settings and areas whose addresses it was given still exist. The prompts are in place before
    // the page is built and outlast it.
    ScriptedPrompts prompts;
    SafetyData::SafetySensorSettings settings;
    AreaTableModel areas;
    SensorTransmitWidget page;
};

using Operation = std::function<void(SensorTransmitWidget &)>;

} // namespace

// Lets QTest store these types in data columns and hand them back through QFETCH. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Warnings)
Q_DECLARE_METATYPE(Operation)

class TestSensorTransmitWidget : public QObject
{
    Q_OBJECT

private slots:
    // Two reference choices, four warning placements and two muting choices give 16 data rows.
    // With a reference area, warnings only in row 0 and muting on, the expected steps are 0, 1, 2,
    // 3, 5, 6, 7.
    void rowSets_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<Warnings>("warnings");
        QTest::addColumn<bool>("muting");
        QTest::addColumn<QList<int>>("steps");
        const QList<QPair<Warnings, QString>> placements = {{Warnings::NormalArea, "warnings in a normal area"},
                                                           {Warnings::RowZeroOnly, "warnings only in row 0"},
                                                           {Warnings::ReferenceOnly, "warnings only in the reference area"},
                                                           {Warnings::None, "no warnings"}};
        for (bool reference : {true, false}) {
            for (const auto &placement : placements) {
                for (bool muting : {true, false}) {
                    QList<int> steps = {0, 1};
                    if (reference)
                        steps << 2;
                    steps << 3;
                    // Only a warning region in row 3 brings in the warning step; regions in row 0
                    // or in the reference area must not.
                    if (placement.first == Warnings::NormalArea)
                        steps << 4;
                    if (muting)
                        steps << 5;
                    steps << 6 << 7;
                    const QString name = QStringLiteral("%1, %2, %3")
                                             .arg(reference ? "reference" : "no reference", placement.second,
                                                  muting ? "muting" : "no muting");
                    QTest::newRow(qPrintable(name)) << reference << placement.first << muting << steps;
                }
            }
        }
    }

    // The rows of the steps taking part, in order, titled and sized for their step; each
    // completion makes the next present row run.
    void rowSets()
    {
        QFETCH(bool, reference);
        QFETCH(Warnings, warnings);
        QFETCH(bool, muting);
        QFETCH(QList<int>, steps);
        Transmission t(reference, warnings, muting);
        QCOMPARE(t.presentSteps(), steps);
        QCOMPARE(t.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Details"));
        // Expected progress range for each step. Step 0 has no entry, and since it always takes
        // row 0, the loop leaves the first row's maximum unchecked.
        const QHash<int, int> maxima = {{1, 62}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 1}, {7, 10}};
        for (int row = 0; row < steps.size(); ++row) {
            ProgressState *state = t.row(steps.at(row));
            QCOMPARE(state->title(), runningTexts.at(steps.at(row)));
            QCOMPARE(state->state(), int(row == 0 ? ProgressState::Loading : ProgressState::Waiting));
            if (row > 0)
                QCOMPARE(state->maximum(), maxima.value(steps.at(row)));
            const QPalette palette = state->palette();
            // Odd table rows take the darker background. This goes by position, not step number:
            // without a reference area, step 3 moves from row 3 to row 2 and loses the shade.
            if (row % 2)
                QCOMPARE(palette.color(QPalette::Active, QPalette::Base), palette.color(QPalette::Active, QPalette::Dark));
        }
        using Complete = void (SensorTransmitWidget::*)();
        // Holds the completions that take no argument. The write end needs the scanner's answer as
        // a parameter and so does not fit this pointer type; plainWrite and the discard tests
        // cover it.
        const QHash<int, Complete> completions = {{0, &SensorTransmitWidget::completeWriteStartProcess},
                                                  {1, &SensorTransmitWidget::completeParametersWrite},
                                                  {2, &SensorTransmitWidget::completeReferenceAreaWrite},
                                                  {3, &SensorTransmitWidget::completeProtectAreaWrite},
                                                  {4, &SensorTransmitWidget::completeWarningAreaWrite},
                                                  {5, &SensorTransmitWidget::completeMutingAreaWrite}};
        // Stops at step 6, which is in each expected list, so steps.at(i + 1) stays in range. For
        // {0, 1, 3, 6, 7} the loop completes 0, 1 and 3, and the last pass finds row 6 running.
        for (int i = 0; steps.at(i) < 6; ++i) {
            (t.page.*completions.value(steps.at(i)))();
            QCOMPARE(t.row(steps.at(i))->state(), int(ProgressState::Success));
            QCOMPARE(t.row(steps.at(i))->title(), doneTexts.at(steps.at(i)));
            QCOMPARE(t.row(steps.at(i + 1))->state(), int(ProgressState::Loading));
            QCOMPARE(t.stateLine(), "Progress: " + runningTexts.at(steps.at(i + 1)));
        }
    }

    void plainWrite()
    {
        // The smallest set of rows: no reference, warning or muting step, which leaves five rows
        // and three steps whose reports must be ignored.
        Transmission t(false, Warnings::None, false);
        QCOMPARE(t.presentSteps(), QList<int>({0, 1, 3, 6, 7}));
        QCOMPARE(t.overall(), 0);
        QCOMPARE(t.stateLine(), QStringLiteral("Progress: Initiating the transmission process..."));
        QSignalSpy waiting(&t.page, &SensorTransmitWidget::sensorWaitingStarted);
        QSignalSpy succeeded(&t.page, &SensorTransmitWidget::transmissionSucceeded);
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        // Collects the overall bar after each completed step that has a row, so the whole
        // progression can be compared at once.
        QList<int> bars;
        t.page.completeWriteStartProcess();
        bars << t.overall();
        t.page.updateParametersProgress(30);
        QCOMPARE(t.row(1)->value(), 30);
        t.page.completeParametersWrite();
        bars << t.overall();
        // The write reports its every step, also those without a row: they count for nothing.
        t.page.completeReferenceAreaWrite();
        QCOMPARE(t.overall(), bars.last());
        QCOMPARE(t.row(3)->state(), int(ProgressState::Loading));
        t.page.completeProtectAreaWrite();
        bars << t.overall();
        t.page.completeWarningAreaWrite();
        t.page.completeMutingAreaWrite();
        // Completing the protection step already set the write end running, since no warning or
        // muting row stands between them. The two extra reports must neither move the bar nor
        // advance another row.
        QCOMPARE(t.overall(), bars.last());
        QCOMPARE(t.row(6)->state(), int(ProgressState::Loading));
        QCOMPARE(waiting.count(), 0);
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Confirm);
        bars << t.overall();
        // The bar runs one behind the completed steps: 0 after the write start, 1 after the
        // parameters, 2 after the protection areas and 3 after the write end.
        QCOMPARE(bars, QList<int>({0, 1, 2, 3}));
        QCOMPARE(waiting.count(), 1);
        QVERIFY(t.page.isWaitingForRestart());
        QCOMPARE(t.row(7)->state(), int(ProgressState::Loading));

        QList<int> ticks;
        // The ticks are called by hand without returning to the event loop, so the page's own
        // timer cannot slip in a count between two readings.
        for (int i = 0; i < 10; ++i) {
            t.tick();
            ticks << t.row(7)->value();
        }
        QCOMPARE(ticks, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(t.prompts.messages.isEmpty());
        // Starts at -1 so that a callback that never ran cannot pass for a count of 0.
        int succeededAtBox = -1;
        t.prompts.onMessage = [&] { succeededAtBox = succeeded.count(); };
        // The tenth tick only fills the bar; the eleventh ends the wait. The message box comes
        // first and transmissionSucceeded follows, which is why the callback must see a count of 0
        // and the check after the tick a count of 1.
        t.tick();
        QCOMPARE(t.prompts.messages.size(), 1);
        QCOMPARE(t.prompts.messages.first().text, QStringLiteral("Transmission succeeded."));
        QCOMPARE(t.prompts.messages.first().icon, QMessageBox::Information);
        QCOMPARE(t.prompts.messages.first().title, QCoreApplication::applicationName());
        QCOMPARE(succeededAtBox, 0);
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!t.page.isWaitingForRestart());
        QCOMPARE(t.row(7)->state(), int(ProgressState::Success));
        QCOMPARE(t.row(7)->title(), QStringLiteral("Sensor is restarted."));
        for (int step : {0, 1, 3, 6})
            QCOMPARE(t.row(step)->title(), doneTexts.at(step));
        QCOMPARE(t.stateLine(), QStringLiteral("Progress: Sensor is restarted."));
        // The finished restart takes the bar from 3 straight to 5, its maximum, which equals the
        // number of rows present.
        QCOMPARE(t.overall(), 5);
        QCOMPARE(t.page.findChild<QProgressBar *>(QStringLiteral("progress"))->maximum(), 5);
    }

    void restartWaitOnTheTimer()
    {
        Transmission t(false, Warnings::None, false);
        QSignalSpy succeeded(&t.page, &SensorTransmitWidget::transmissionSucceeded);
        // Shortens the interval before the write end is confirmed, since that confirmation starts
        // the wait. The test then relies on the real timer instead of tick.
        t.page.setRestartTickIntervalForTests(10);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        t.page.completeProtectAreaWrite();
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Confirm);
        // Runs the event loop until the signal arrives or the time limit passes. The signal comes
        // after the message box, so the prompt can be counted right away.
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(t.row(7)->value(), 10);
        QCOMPARE(t.prompts.messages.size(), 1);
    }

    void failures_data()
    {
        // Operation holds lambdas and member function pointers alike; a std::function taking the
        // widget by reference calls a member pointer on that widget. Prepare completes the steps
        // before the failing one, so that it is the running step when fail is called.
        QTest::addColumn<Operation>("prepare");
        QTest::addColumn<Operation>("fail");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        // Value expected on the overall bar after the failure. For "parameters" it is 1, while
        // plainWrite expects 0 after the same single completion: a failure brings the bar up to
        // the number of completed steps.
        QTest::addColumn<int>("completed");
        auto none = [](SensorTransmitWidget &) {};
        QTest::newRow("write start") << Operation(none) << Operation(&SensorTransmitWidget::failWriteStartProcess) << 0 << 1 << 0;
        QTest::newRow("parameters") << Operation(&SensorTransmitWidget::completeWriteStartProcess)
                                    << Operation(&SensorTransmitWidget::failParametersWrite) << 1 << 2 << 1;
        QTest::newRow("reference") << Operation([](SensorTransmitWidget &p) {
            p.completeWriteStartProcess();
            p.completeParametersWrite();
        }) << Operation(&SensorTransmitWidget::failReferenceAreaWrite) << 2 << 3 << 2;
        auto toProtection = [](SensorTransmitWidget &p) {
            p.completeWriteStartProcess();
            p.completeParametersWrite();
            p.completeReferenceAreaWrite();
        };
        QTest::newRow("protection") << Operation(toProtection) << Operation(&SensorTransmitWidget::failProtectAreaWrite) << 3 << 4 << 3;
        // The helper is captured by value because these operations are kept as test data and run
        // after this function has returned; a reference to the local would dangle.
        QTest::newRow("warning") << Operation([toProtection](SensorTransmitWidget &p) {
            toProtection(p);
            p.completeProtectAreaWrite();
        }) << Operation(&SensorTransmitWidget::failWarningAreaWrite) << 4 << 5 << 4;
        QTest::newRow("muting") << Operation([toProtection](SensorTransmitWidget &p) {
            toProtection(p);
            p.completeProtectAreaWrite();
            p.completeWarningAreaWrite();
        }) << Operation(&SensorTransmitWidget::failMutingAreaWrite) << 5 << 6 << 5;
    }

    // Every step present: the failing row shows the error with its running text, the next row
    // waits, the overall bar stays and the step is announced.
    void failures()
    {
        QFETCH(Operation, prepare);
        QFETCH(Operation, fail);
        QFETCH(int, step);
        QFETCH(int, next);
        QFETCH(int, completed);
        // With the reference, warning and muting steps present, the rows are 0 to 7 without gaps,
        // so the next row is the failing step plus one.
        Transmission t(true, Warnings::NormalArea, true);
        prepare(t.page);
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        fail(t.page);
        QCOMPARE(t.row(step)->state(), int(ProgressState::Failure));
        QCOMPARE(t.row(step)->title(), runningTexts.at(step));
        QCOMPARE(t.row(next)->state(), int(ProgressState::Waiting));
        QCOMPARE(t.row(next)->title(), runningTexts.at(next));
        // The bar shows the steps completed; the failed one does not count.
        QCOMPARE(t.overall(), completed);
        QCOMPARE(t.stateLine(), "Progress: " + runningTexts.at(step));
        QCOMPARE(failed.count(), 1);
        // The signal carries the failed step as a StateType, which lets a receiver name the step
        // without asking the page.
        QCOMPARE(failed.first().first().value<StateType>(), StateType(step));
        // The page reports a failed step through the signal alone; unlike success, it opens no
        // message box.
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void failedWriteEndIsLeftToTheHub()
    {
        Transmission t(false, Warnings::None, false);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        t.page.completeProtectAreaWrite();
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        // A failed write end marks its row and state line like other failures but emits no
        // transmissionFailed, so telling the user is up to the caller.
        t.page.failWriteEndProcess();
        QCOMPARE(t.row(6)->state(), int(ProgressState::Failure));
        QCOMPARE(t.row(6)->title(), runningTexts.at(6));
        QCOMPARE(t.stateLine(), "Progress: " + runningTexts.at(6));
        QCOMPARE(failed.count(), 0);
    }

    void discardedWrite_data()
    {
        QTest::addColumn<bool>("stepFailedFirst");
        QTest::newRow("discard after a failed protection step") << true;
        QTest::newRow("discard alone") << false;
    }

    // The scanner threw the configuration away: the write-end row fails, the restart waits
    // suspended, and the failure is announced once.
    void discardedWrite()
    {
        QFETCH(bool, stepFailedFirst);
        Transmission t(false, Warnings::None, false);
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        QSignalSpy waiting(&t.page, &SensorTransmitWidget::sensorWaitingStarted);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        // Either report leaves the write end to be answered next, so the discard below arrives in
        // both cases. Only the first case has already announced a failure by then.
        if (stepFailedFirst)
            t.page.failProtectAreaWrite();
        else
            t.page.completeProtectAreaWrite();
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Discard);
        QCOMPARE(failed.count(), 1);
        // The one signal names whatever failed first: the protection step if it failed, otherwise
        // the write end that the discard made fail.
        QCOMPARE(failed.first().first().value<StateType>(), stepFailedFirst ? ProtectAreaWrite : WriteEndProcess);
        QCOMPARE(t.row(6)->state(), int(ProgressState::Failure));
        QCOMPARE(t.row(6)->title(), runningTexts.at(6));
        // A discarded write leads to no restart, so the last row never starts running: it stays
        // waiting under a title of its own, and sensorWaitingStarted is not emitted.
        QCOMPARE(t.row(7)->state(), int(ProgressState::Waiting));
        QCOMPARE(t.row(7)->title(), QStringLiteral("Sensor restart was suspended."));
        QVERIFY(!t.page.isWaitingForRestart());
        QCOMPARE(waiting.count(), 0);
        // A later start is a new transmission that reports its own discard.
        t.page.startTransmission(&t.settings, &t.areas);
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Discard);
        // The count rises from 1 to 2 although this page had already announced a failure, so
        // startTransmission must clear that memory.
        QCOMPARE(failed.count(), 2);
    }

    // The window told the user why the write fails (the scanner stopped answering): the rows
    // still follow the write to its discard, and nothing more is announced; a later start is a
    // new transmission that announces its own failures.
    void failureToldElsewhere()
    {
        Transmission t(false, Warnings::None, false);
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        QVERIFY(!t.page.hasFailureBeenTold());
        t.page.noteFailureToldElsewhere();
        QVERIFY(t.page.hasFailureBeenTold());
        // Being told elsewhere and having a failed step are separate states: the note silences
        // later announcements without marking a step as failed.
        QVERIFY(!t.page.hasStepFailed());
        t.page.failProtectAreaWrite();
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Discard);
        QCOMPARE(t.page.rowOf(ProtectAreaWrite)->state(), int(ProgressState::Failure));
        QCOMPARE(t.row(6)->state(), int(ProgressState::Failure));
        QCOMPARE(t.row(7)->title(), QStringLiteral("Sensor restart was suspended."));
        // Both the failed step and the discard changed their rows, yet neither was announced,
        // because the note was made before them.
        QCOMPARE(failed.count(), 0);
        QVERIFY(t.prompts.messages.isEmpty());

        t.page.startTransmission(&t.settings, &t.areas);
        QVERIFY(!t.page.hasFailureBeenTold());
        t.page.completeWriteStartProcess();
        t.page.failParametersWrite();
        // The spy has watched since before the first run, so a count of 1 also proves that the
        // first run stayed silent.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<StateType>(), ParametersWrite);
    }

    // The handle may report the failed step after the discard that ended the run: its row
    // fails, and the failure already told is not told again.
    void stepFailureAfterTheDiscard()
    {
        Transmission t(false, Warnings::None, false);
        QSignalSpy failed(&t.page, &SensorTransmitWidget::transmissionFailed);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        // The discard arrives while the protection step is still running, so the write end is the
        // first failure and the one announced.
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Discard);
        t.page.failProtectAreaWrite();
        QCOMPARE(t.page.rowOf(ProtectAreaWrite)->state(), int(ProgressState::Failure));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<StateType>(), WriteEndProcess);
    }

    void countUpdates()
    {
        Transmission t(false, Warnings::None, false);
        // The parameters row is still waiting for the write start to complete, so this count is
        // dropped and not kept for later: the row reads 0 until the update is sent again.
        t.page.updateParametersProgress(10);
        QCOMPARE(t.row(1)->value(), 0);
        t.page.completeWriteStartProcess();
        t.page.updateParametersProgress(10);
        QCOMPARE(t.row(1)->value(), 10);
        // One above the row's maximum of 62. The value is ignored rather than cut to 62, so the
        // row keeps 10.
        t.page.updateParametersProgress(63);
        QCOMPARE(t.row(1)->value(), 10);
        // A step without a row changes nothing.
        t.page.updateReferenceAreasProgress(2);
        t.page.completeReferenceAreaWrite();
        QCOMPARE(t.presentSteps(), QList<int>({0, 1, 3, 6, 7}));
        // The report for the absent reference step must not be taken as completing the running
        // one: the parameters row goes on loading.
        QCOMPARE(t.row(1)->state(), int(ProgressState::Loading));
    }

    void languageChangeDuringTheWait()
    {
        Transmission t(false, Warnings::None, false);
        t.page.completeWriteStartProcess();
        t.page.completeParametersWrite();
        t.page.completeProtectAreaWrite();
        t.page.completeWriteEndProcess(SafetyProtocolCommand::Confirm);
        // Taken before the language change so that the later comparison shows the message
        // surviving it.
        const QString message = t.page.currentMessage();
        // Overwrites the titles so that the checks pass only if the event really sets them again.
        // No translation is loaded, so the rebuilt texts equal the original ones.
        for (int step : {0, 1, 3, 6, 7})
            t.row(step)->setTitle(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the titles can be checked without
        // running the event loop.
        QCoreApplication::sendEvent(&t.page, &change);
        for (int step : {0, 1, 3, 6})
            QCOMPARE(t.row(step)->title(), doneTexts.at(step));
        // Titles are rebuilt from each row's state: completed steps get their done text back,
        // while the restart row is still counting and gets its running text.
        QCOMPARE(t.row(7)->title(), runningTexts.at(7));
        QCOMPARE(t.page.currentMessage(), message);
        QCOMPARE(t.stateLine(), "Progress: " + message);
    }
};

// Supplies main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSensorTransmitWidget)
#include "tst_sensortransmitwidget.moc"
