/*
 * Drives a MonitorToolBox against an emulated scanner and checks its pages, the signals it relays
 * from its child widgets and when it locks them. Each test builds its own box, acts through a
 * child's button or signal, and reads the outcome back from the box. Tests that only need a
 * working scanner share m_handle, which lives from initTestCase() to cleanupTestCase(); tests that
 * cut the link create a handle of their own. Dialogs are answered from ScriptedPrompts, so an
 * answer has to be in fileAnswers before the click that opens the dialog.
 */
#include <QtTest>

#include "handletestsupport.h"
#include "logtestsupport.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "scriptedprompts.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using SafetyData::SafetyOperatingStatus;

namespace {

using Emitter = std::function<void(MonitorToolBox &)>;

// Prompts whose folder dialog, as the file dialog, runs the hook before it answers.
class FolderHookPrompts : public ScriptedPrompts
{
public:
    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override
    {
        // The hook runs before the base class gives the answer, so whatever it does to the scanner
        // has already happened when the widget receives its folder. With no hook set, the scripted
        // answer is returned directly.
        if (onFileDialog)
            onFileDialog();
        return ScriptedPrompts::existingFolder(parent, caption, folder);
    }
};

} // namespace

// Lets a QVariant hold an Emitter, which addColumn() and QFETCH need in relays_data() and
// relays(). The macro specialises a Qt template and therefore has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Emitter)

// The tool box of the log pages: its pages, its relays and how it locks the pages.
class TestMonitorToolBox : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HandleOnEmulator> m_handle;

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them
        // runs without a folder or a ready scanner.
        QVERIFY(m_dir.isValid());
        m_handle = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
        QVERIFY(m_handle->ready);
    }

    void cleanupTestCase()
    {
        // Released by hand because the member would otherwise outlive this function, and its
        // sensor would then be destroyed after destroyInstance() instead of before it.
        m_handle.reset();
        PluginsManager::destroyInstance();
    }

    void pages()
    {
        MonitorToolBox box;
        QCOMPARE(box.objectName(), QStringLiteral("MonitorToolBox"));
        QCOMPARE(box.count(), 3);
        // No page has been chosen yet, so this pins the event recorder as the page shown at start.
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(box.itemText(0), QStringLiteral("Recorder"));
        QCOMPARE(box.itemText(1), QStringLiteral("Event Recorder"));
        QCOMPARE(box.itemText(2), QStringLiteral("Player"));
        // Comparing the child found inside each page with the accessor ties the page order to
        // recorder(), eventRecorder() and player(): swapping two pages fails here even if their
        // titles stay right.
        QCOMPARE(box.widget(0)->findChild<LogRecorderWidget *>(), box.recorder());
        QCOMPARE(box.widget(1)->findChild<EventLogRecorderWidget *>(), box.eventRecorder());
        QCOMPARE(box.widget(2)->findChild<LogPlayerWidget *>(), box.player());
        QCOMPARE(box.recorder()->objectName(), QStringLiteral("logRecorder"));
        QCOMPARE(box.eventRecorder()->objectName(), QStringLiteral("eventLogRecorder"));
        QCOMPARE(box.player()->objectName(), QStringLiteral("logPlayer"));
    }

    void languageChangeKeepsThePage()
    {
        MonitorToolBox box;
        box.setCurrentIndex(2);
        // The title is spoilt first, so that finding "Recorder" again proves the event set the
        // texts anew; an ignored event would leave "x".
        box.setItemText(0, QStringLiteral("x"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns and takes no ownership, so the event can live on
        // the stack and the checks can follow at once.
        QCoreApplication::sendEvent(&box, &change);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("Recorder"));
        QCOMPARE(box.itemText(2), QStringLiteral("Player"));
    }

    // Recording with the continuous recorder locks only the event recorder; arming the event
    // recorder locks the other two and unlocks them at its stop, whatever they were before.
    void locking()
    {
        ScriptedPrompts prompts;
        MonitorToolBox box;
        box.show();
        box.setSensor(m_handle->sensor.get());
        QSignalSpy started(&box, &MonitorToolBox::recordStarted);
        QSignalSpy stopped(&box, &MonitorToolBox::recordStopped);

        prompts.fileAnswers << m_dir.filePath(QStringLiteral("locked.nvb"));
        QTest::mouseClick(box.recorder()->findChild<QPushButton *>(QStringLiteral("recordStartButton")),
            Qt::LeftButton);
        QTRY_VERIFY(box.isRecording());
        QCOMPARE(started.count(), 1);
        QVERIFY(!box.eventRecorder()->isEnabled());
        QVERIFY(box.recorder()->isEnabled());
        QVERIFY(box.player()->isEnabled());
        box.stopRecording();
        QVERIFY(!box.isRecording());
        // Only a lower bound: the test does not fix how often a single stop is announced. That is
        // why the second half compares with stopsBefore rather than with a total.
        QVERIFY(stopped.count() >= 1);
        QVERIFY(box.eventRecorder()->isEnabled());
        // The sensor is shared with other tests, so any measuring still going on is paused here
        // and not carried into the event recording.
        m_handle->sensor->pauseMeasurement();

        // The player is disabled beforehand so that the check after the stop can tell unlocking
        // from restoring: it must end up enabled although it was not when the recording began.
        box.setPlayerEnabled(false);
        // The event recorder asks for a folder, so the answer is the directory itself and not a
        // file in it.
        prompts.fileAnswers << m_dir.path();
        QTest::mouseClick(box.eventRecorder()->findChild<QPushButton *>(QStringLiteral("eventStartButton")),
            Qt::LeftButton);
        QTRY_VERIFY(box.isRecording());
        QCOMPARE(started.count(), 2);
        QVERIFY(!box.recorder()->isEnabled());
        QVERIFY(!box.player()->isEnabled());
        QVERIFY(box.eventRecorder()->isEnabled());
        const int stopsBefore = stopped.count();
        box.stopRecording();
        QVERIFY(!box.isRecording());
        QVERIFY(stopped.count() > stopsBefore);
        QVERIFY(box.recorder()->isEnabled());
        QVERIFY(box.player()->isEnabled());
        m_handle->sensor->pauseMeasurement();
    }

    // The scanner goes while the user chooses where to record: the choice made afterwards
    // starts no recording, which would run with nothing to record and lock the pages.
    void linkLostWhileChoosingStartsNothing_data()
    {
        QTest::addColumn<QString>("startButton");
        QTest::addColumn<QString>("answer");
        QTest::newRow("recorder") << QStringLiteral("recordStartButton") << QStringLiteral("lost.nvb");
        QTest::newRow("event recorder") << QStringLiteral("eventStartButton") << QString();
    }

    void linkLostWhileChoosingStartsNothing()
    {
        QFETCH(QString, startButton);
        QFETCH(QString, answer);
        // This test stops its emulator for good, which would leave m_handle useless to the tests
        // that run later.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        FolderHookPrompts prompts;
        MonitorToolBox box;
        box.show();
        box.setSensor(h.sensor.get());
        QSignalSpy started(&box, &MonitorToolBox::recordStarted);
        bool lost = false;
        // Runs nested inside the mouse click, while the dialog counts as open. Stopping the
        // emulator is not enough: the wait keeps events running until the sensor has noticed the
        // loss, so the answer comes back to a box whose scanner is already gone.
        prompts.onFileDialog = [&] {
            h.emulator->stop();
            lost = QTest::qWaitFor([&] { return !h.sensor->isConnected(); }, TestWaits::eventMs);
        };
        // A row without an answer gets the folder itself, as the event recorder expects; otherwise
        // the name becomes a file path inside that folder.
        prompts.fileAnswers << (answer.isEmpty() ? m_dir.path() : m_dir.filePath(answer));
        auto *start = box.findChild<QPushButton *>(startButton);
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        // Also proves that the dialog was opened: had the click never reached it, the hook would
        // not have run and lost would still be false, and the checks below would pass for the
        // wrong reason.
        QVERIFY(lost);
        QCOMPARE(started.count(), 0);
        QVERIFY(!box.isRecording());
        QVERIFY(box.recorder()->isEnabled());
        QVERIFY(box.player()->isEnabled());
        QVERIFY(start->isEnabled());
    }

    // The link goes during a recording: the window stops it and switches the recorders off.
    // The writer ends on its own thread and its end arrives after that; it must not switch
    // the other recorder on again, with no scanner left to record. The player stays usable.
    void lostLinkLeavesRecordersOff_data()
    {
        QTest::addColumn<bool>("eventFile");
        QTest::newRow("recording") << false;
        QTest::newRow("event file being written") << true;
    }

    void lostLinkLeavesRecordersOff()
    {
        QFETCH(bool, eventFile);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        ScriptedPrompts prompts;
        MonitorToolBox box;
        // isVisible() is true only when the ancestors are shown as well, and the wait for
        // recordingLabel below relies on it.
        box.show();
        box.setSensor(h.sensor.get());
        box.setVersionType(7, SensorTypeInformation::RV);
        if (eventFile) {
            const QString folder = m_dir.filePath(QStringLiteral("lost-link-events"));
            QVERIFY(QDir().mkpath(folder));
            prompts.fileAnswers << folder;
            QTest::mouseClick(box.eventRecorder()->findChild<QPushButton *>(QStringLiteral("eventStartButton")),
                Qt::LeftButton);
            QTRY_VERIFY(box.isRecording());
            // Protection output 1 turns off: an event file is being written.
            SafetyLogData scan = LogTestSupport::numberedScan(0, 3);
            // The two scans differ in one value only, the first of ossdStatus1, which goes from
            // false to true. numberedScan() sets both values to true, so both are overwritten
            // here.
            scan.status.ossdStatus1 = { false, false };
            box.addData(scan);
            scan.status.ossdStatus1 = { true, false };
            box.addData(scan);
            // The link may be cut only after this point; earlier, the row would cover a recorder
            // that is armed but has no event file open.
            QTRY_VERIFY(box.eventRecorder()->findChild<QLabel *>(QStringLiteral("recordingLabel"))->isVisible());
        } else {
            prompts.fileAnswers << m_dir.filePath(QStringLiteral("lost-link.nvb"));
            QTest::mouseClick(box.recorder()->findChild<QPushButton *>(QStringLiteral("recordStartButton")),
                Qt::LeftButton);
            QTRY_VERIFY(box.isRecording());
        }

        // The test plays the window's part, and the order matters: the loss is noticed, the
        // recording is stopped, and the recorders are switched off last. Anything a writer still
        // announces then arrives after the switching off, which is the case under test.
        h.emulator->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!h.sensor->isConnected(), TestWaits::eventMs);
        box.stopRecording();
        box.setRecordersEnabled(false);
        // The writers have ended: what they announced is delivered now.
        QCoreApplication::sendPostedEvents();
        // sendPostedEvents() has just delivered the signals queued for this thread, so the checks
        // from here on see the state after the writer's late end.
        QVERIFY(!box.isRecording());

        QVERIFY(!box.recorder()->isEnabled());
        QVERIFY(!box.eventRecorder()->isEnabled());
        QVERIFY(!box.recorder()->findChild<QPushButton *>(QStringLiteral("recordStartButton"))->isEnabled());
        QVERIFY(!box.eventRecorder()->findChild<QPushButton *>(QStringLiteral("eventStartButton"))->isEnabled());
        QVERIFY(box.player()->isEnabled());
    }

    void nullSensorChangesNothing()
    {
        MonitorToolBox box;
        auto *recorderStart = box.recorder()->findChild<QPushButton *>(QStringLiteral("recordStartButton"));
        auto *eventStart = box.eventRecorder()->findChild<QPushButton *>(QStringLiteral("eventStartButton"));
        box.setSensor(m_handle->sensor.get());
        QVERIFY(recorderStart->isEnabled());
        QVERIFY(eventStart->isEnabled());
        // A null sensor is ignored and does not act as a detach. To take the recorders out of use,
        // callers need setRecordersEnabled(false), as in lostLinkLeavesRecordersOff().
        box.setSensor(nullptr);
        QVERIFY(recorderStart->isEnabled());
        QVERIFY(eventStart->isEnabled());
    }

    void relays_data()
    {
        QTest::addColumn<Emitter>("emitChild");
        QTest::addColumn<QByteArray>("relay");
        // The expected first argument of the relay. An invalid QVariant means that only the number
        // of emissions is checked, as for signals without arguments and for those carrying
        // pointers, lists or scan data.
        QTest::addColumn<QVariant>("argument");
        // A relay may have another name than the child's signal: stopButtonTriggered comes out as
        // logReplayStopped, and further down readingStarted as measurementStarted.
        QTest::newRow("stopButtonTriggered") << Emitter([](MonitorToolBox &b) { emit b.player()->stopButtonTriggered(); })
                                             << QByteArray(SIGNAL(logReplayStopped())) << QVariant();
        // Both recorders feed the same pair of relays, so each needs its own row: a missing
        // connection to one would not show through the other.
        QTest::newRow("recorder recordStopped")
            << Emitter([](MonitorToolBox &b) { emit b.recorder()->recordStopped(); })
            << QByteArray(SIGNAL(recordStopped())) << QVariant();
        QTest::newRow("event recorder recordStopped")
            << Emitter([](MonitorToolBox &b) { emit b.eventRecorder()->recordStopped(); })
            << QByteArray(SIGNAL(recordStopped())) << QVariant();
        QTest::newRow("recorder recordStarted")
            << Emitter([](MonitorToolBox &b) { emit b.recorder()->recordStarted(); })
            << QByteArray(SIGNAL(recordStarted())) << QVariant();
        QTest::newRow("event recorder recordStarted")
            << Emitter([](MonitorToolBox &b) { emit b.eventRecorder()->recordStarted(); })
            << QByteArray(SIGNAL(recordStarted())) << QVariant();
        QTest::newRow("measurementFileOpened")
            << Emitter([](MonitorToolBox &b) { emit b.player()->measurementFileOpened(); })
            << QByteArray(SIGNAL(measureFileOpened())) << QVariant();
        QTest::newRow("readingStarted") << Emitter([](MonitorToolBox &b) { emit b.player()->readingStarted(); })
                                        << QByteArray(SIGNAL(measurementStarted())) << QVariant();
        QTest::newRow("readingStopped") << Emitter([](MonitorToolBox &b) { emit b.player()->readingStopped(); })
                                        << QByteArray(SIGNAL(measurementStopped())) << QVariant();
        QTest::newRow("allAreasReady")
            << Emitter([](MonitorToolBox &b) { emit b.player()->allAreasReady({}); })
            << QByteArray(SIGNAL(allAreasReady(QVector<QSharedPointer<AreaObject>>))) << QVariant();
        QTest::newRow("sensorSettingsReady")
            << Emitter([](MonitorToolBox &b) { emit b.player()->sensorSettingsReady(nullptr); })
            << QByteArray(SIGNAL(sensorSettingsReady(SafetyData::SafetySensorSettings *))) << QVariant();
        QTest::newRow("measurementAvailable")
            << Emitter([](MonitorToolBox &b) {
                   MeasurementResponse response;
                   response.timestamp = 77;
                   emit b.player()->measurementAvailable(response, SafetyOperatingStatus());
               })
            << QByteArray(SIGNAL(playerMeasurementReady(MeasurementResponse, SafetyData::SafetyOperatingStatus)))
            << QVariant();
        QTest::newRow("measSensorDataReady")
            << Emitter([](MonitorToolBox &b) { emit b.player()->measSensorDataReady(QStringLiteral("data")); })
            << QByteArray(SIGNAL(measSensorDataReady(QString))) << QVariant(QStringLiteral("data"));
        QTest::newRow("versionTypeChanged")
            << Emitter([](MonitorToolBox &b) { emit b.player()->versionTypeChanged(5); })
            << QByteArray(SIGNAL(versionTypeChanged(int))) << QVariant(5);
        QTest::newRow("sensorModelChanged")
            << Emitter([](MonitorToolBox &b) { emit b.player()->sensorModelChanged(SensorTypeInformation::RVA); })
            << QByteArray(SIGNAL(sensorModelChanged(SensorTypeInformation::SensorModel))) << QVariant();
        QTest::newRow("versionTypeNameChanged")
            << Emitter([](MonitorToolBox &b) { emit b.player()->versionTypeNameChanged(QStringLiteral("2.4")); })
            << QByteArray(SIGNAL(versionTypeNameChanged(QString))) << QVariant(QStringLiteral("2.4"));
        QTest::newRow("sensorModelNameChanged")
            << Emitter([](MonitorToolBox &b) { emit b.player()->sensorModelNameChanged(QStringLiteral("RV-X")); })
            << QByteArray(SIGNAL(sensorModelNameChanged(QString))) << QVariant(QStringLiteral("RV-X"));
        QTest::newRow("serialNumberChanged")
            << Emitter([](MonitorToolBox &b) { emit b.player()->serialNumberChanged(QStringLiteral("S1")); })
            << QByteArray(SIGNAL(serialNumberChanged(QString))) << QVariant(QStringLiteral("S1"));
    }

    void relays()
    {
        QFETCH(Emitter, emitChild);
        QFETCH(QByteArray, relay);
        QFETCH(QVariant, argument);
        MonitorToolBox box;
        QSignalSpy spy(&box, relay.constData());
        // The relay is looked up by its signature text at run time, so a renamed signal or changed
        // parameter type still compiles; it shows up here as an invalid spy.
        QVERIFY(spy.isValid());
        emitChild(box);
        // Exactly one: zero means the relay is not connected or is queued, since no events are
        // processed after the emit, and two means it is connected twice.
        QCOMPARE(spy.count(), 1);
        // The outer first() is the first emission and the inner one its first argument, for
        // example 5 for versionTypeChanged(5). The condition also keeps relays without arguments
        // from reading an empty list.
        if (argument.isValid())
            QCOMPARE(spy.first().first(), argument);
    }

    void handsValuesDown()
    {
        MonitorToolBox box;
        // Scans reach the recorders only while they record: nothing is recorded here.
        box.addData(SafetyLogData());
        QVERIFY(!box.isRecording());
        // The player's open button comes back through the tool box.
        QTest::mouseClick(box.player()->findChild<QToolButton *>(QStringLiteral("openButton")), Qt::LeftButton);
        // The click leaves the button disabled until enableLogFileOpen() is called, so whoever
        // handles the request must call it to make another opening possible.
        QVERIFY(!box.player()->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled());
        box.enableLogFileOpen();
        QVERIFY(box.player()->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled());
        box.setRecordersEnabled(false);
        QVERIFY(!box.recorder()->isEnabled());
        QVERIFY(!box.eventRecorder()->isEnabled());
        box.setRecordersEnabled(true);
        QVERIFY(box.recorder()->isEnabled());
        // A file the player cannot open answers false through the tool box.
        ScriptedPrompts prompts;
        QVERIFY(!box.openLogFile(m_dir.filePath(QStringLiteral("absent.nvb"))));
        // The failed opening is reported to the user exactly once, and prompts has to exist before
        // the call to collect that message.
        QCOMPARE(prompts.messages.size(), 1);
    }
};

// QTEST_MAIN provides the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMonitorToolBox)
#include "tst_monitortoolbox.moc"
