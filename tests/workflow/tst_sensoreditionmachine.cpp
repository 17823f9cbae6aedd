/*
 * Drives the machine that stops a scanner's polling and measurement, asks for a password and waits
 * for setting mode, with an emulator playing the scanner. A HandleOnEmulator supplies the sensor,
 * buildStates attaches the machine to it, and signal spies record what follows. Once the password
 * is requested the machine waits in EditModeChange, until a mode report, a retry error or a cancel
 * moves it on. States are looked up by name, so buildStates has to come before a spy on a state.
 * The machine works through the event loop, which is why the tests wait for signals before they
 * count them.
 */
#include "workflow/machines/sensoreditionmachine.h"

#include "handletestsupport.h"

#include <QFinalState>
#include <QSignalSpy>
#include <QState>
#include <QtTest>

#include <functional>

namespace {

// Searches the machine's children by object name, so it finds nothing before buildStates has
// created the states. The names are part of what these tests rely on: renaming a state in the
// machine makes this return null and leaves the spies without a sender.
QAbstractState *namedState(SensorEditionMachine &machine, const char *name)
{
    return machine.findChild<QAbstractState *>(QLatin1String(name));
}

// How a test holds the machine in one state and cancels it there.
using CancelPoint = std::function<void(HandleOnEmulator &, SensorEditionMachine &)>;

} // namespace

// Lets a std::function travel through the test data table, since addColumn and QFETCH need a type
// known to Qt's meta-type system. The macro has to stand at global scope, hence its place after
// the anonymous namespace.
Q_DECLARE_METATYPE(CancelPoint)

class TestSensorEditionMachine : public QObject
{
    Q_OBJECT

private slots:
    // Covers the four combinations of the two activities, so that each pause is seen both
    // happening and being skipped.
    void order_data()
    {
        QTest::addColumn<bool>("polling");
        QTest::addColumn<bool>("measuring");
        QTest::newRow("polling and measuring") << true << true;
        QTest::newRow("polling only") << true << false;
        QTest::newRow("measuring only") << false << true;
        QTest::newRow("neither") << false << false;
    }

    // Polling stops, then the measurement, then the password is asked for; whatever runs not is
    // passed at once.
    void order()
    {
        QFETCH(bool, polling);
        QFETCH(bool, measuring);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        if (polling)
            h.sensor->startSensorInformation();
        if (measuring)
            h.sensor->startMeasurement();
        // Confirms the starting point before the machine exists. Without it a row could pass
        // although the sensor had not begun to poll or measure and there was nothing to stop.
        QCOMPARE(h.sensor->isSensorInformationRunning(), polling);
        QCOMPARE(h.sensor->isMeasuring(), measuring);
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        // One list takes the events of both the sensor and the machine, in order of arrival.
        // Separate spies would give counts but could not show that the information pause comes
        // before the measurement pause.
        QStringList events;
        connect(h.sensor.get(), &SafetySensor::sensorInformationPaused, this, [&] { events << "information paused"; });
        connect(h.sensor.get(), &SafetySensor::measurementPaused, this, [&] { events << "measurement paused"; });
        // A polling reply still on its way may report the mode and move the run on afterwards, so
        // the state is taken when the password is asked for.
        bool askedInEditModeChange = false;
        // The configuration is read inside the handler, at the moment of the request.
        // EditModeChange must already be active then, because whoever answers the password request
        // may bring about the mode change at once.
        connect(&machine, &SensorEditionMachine::passwordRequired, this, [&] {
            events << "password";
            askedInEditModeChange = machine.configuration().contains(namedState(machine, "EditModeChange"));
        });
        machine.start();
        QTRY_VERIFY(events.contains(QLatin1String("password")));
        QStringList expected;
        if (polling)
            expected << "information paused";
        if (measuring)
            expected << "measurement paused";
        // Comparing the whole list also rules out a pause signal for an activity that was not
        // running. For "measuring only" the expected list is "measurement paused", "password"; for
        // "neither" it is "password" alone.
        QCOMPARE(events, expected << "password");
        QVERIFY(!h.sensor->isSensorInformationRunning());
        QVERIFY(!h.sensor->isMeasuring());
        QVERIFY(askedInEditModeChange);
    }

    void settingModeEndsTheRun_data()
    {
        QTest::addColumn<bool>("areaStep");
        QTest::newRow("area step: measurement restarted") << true;
        QTest::newRow("other step") << false;
    }

    void settingModeEndsTheRun()
    {
        QFETCH(bool, areaStep);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.sensor->startMeasurement();
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        // Two null area pointers are enough here: the machine only has to hand the list back. The
        // comparison further down is by pointer, so it checks for two entries that are both still
        // null.
        QVector<QSharedPointer<AreaObject>> areas(2);
        machine.setAreas(areas);
        machine.setReading(true);
        machine.setMonitor(false);
        // This flag alone separates the two rows. It decides whether the run goes through a
        // measurement restart after setting mode has been reported or ends without one.
        machine.setRestartMeasurement(areaStep);
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
        // The spies on Done and finished are set before the start, since the end of the run can
        // follow the mode report directly and a later spy could miss it.
        QSignalSpy done(namedState(machine, "Done"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        // Created only after the password request, when the machine has already stopped the
        // measurement. Whatever it records is therefore a restart and not the startMeasurement
        // call from the beginning of the test.
        QSignalSpy started(h.sensor.get(), &SafetySensor::measurementStarted);
        QVERIFY(h.enterSettingMode());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
        // The two sides are negated alike: with areaStep true the spy must hold a signal, so
        // isEmpty() is false and equals !true. With areaStep false nothing may have started.
        QCOMPARE(started.isEmpty(), !areaStep);
        QCOMPARE(h.sensor->isMeasuring(), areaStep);
        // The restart request is used up by the run, in both rows. If it stayed set, the next run
        // would restart the measurement without having been asked to.
        QVERIFY(!machine.restartMeasurement());
        // What came in goes back out.
        QCOMPARE(machine.areas(), areas);
        QVERIFY(machine.isReading() && !machine.isMonitor());
    }

    // A scanner reporting normal mode while the run waits for setting mode has not taken it:
    // the run ends in Error, and only setting mode is passed on as ready.
    void otherModeEndsTheRunInError()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        // The scanner is put into setting mode first, so that the later request for normal mode is
        // a real change and gets reported. The ready spy does not exist yet, so this change is not
        // counted against the run.
        QVERIFY(h.enterSettingMode());
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
        QSignalSpy done(namedState(machine, "Done"), &QAbstractState::entered);
        QSignalSpy error(namedState(machine, "Error"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        // Set up after the password request, so its first entry is the answer to the normal-mode
        // request below. The mode in it is checked as well, which shows that the run ended because
        // of normal mode and not because of some other report.
        QSignalSpy mode(h.sensor.get(), &SafetySensor::modeChanged);
        QVERIFY(h.sensor->requestNormalMode());
        QVERIFY(mode.wait(TestWaits::eventMs));
        QCOMPARE(mode.first().at(0).value<KSensor::ActionMode>(), KSensor::NormalMode);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(done.count(), 0);
        // The ready signal tells its receivers that editing may begin, so a report of normal mode
        // must not produce it even though the mode did change.
        QCOMPARE(ready.count(), 0);
        QVERIFY(!machine.isSucceeded());
    }

    void retryErrorWhileWaitingEndsInError()
    {
        // The silent scanner's requests lapse as it drops them: the retries run out at once.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.lapseUnansweredRequests();
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        // Set although this run cannot reach the restart: the last check of the test shows that
        // ending in Error clears the flag too, and that needs it to be true beforehand.
        machine.setRestartMeasurement(true);
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy error(namedState(machine, "Error"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        // The scanner stops answering: the setting-mode request runs out of retries.
        h.emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        QSignalSpy retries(h.sensor.get(), &SafetySensor::retryCountError);
        // The emulator's own password is sent, so the request is a valid one and the scanner's
        // silence is what makes it fail.
        QVERIFY(h.sensor->requestSettingMode(QString::fromLatin1(h.emulator->deviceState().password())));
        QVERIFY(retries.wait(TestWaits::eventMs));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(error.count(), 1);
        QVERIFY(!machine.restartMeasurement());
    }

    void cancel_data()
    {
        QTest::addColumn<CancelPoint>("point");
        QTest::addColumn<QString>("state");
        // Cancels from within the entered signal of Init, the earliest state that can be caught.
        // The connection has to be made before start(), and with the machine as its context it
        // ends together with the machine.
        QTest::newRow("init") << CancelPoint([](HandleOnEmulator &, SensorEditionMachine &machine) {
            connect(namedState(machine, "Init"), &QAbstractState::entered, &machine,
                    [&machine] { emit machine.stateMachineCancelled(); });
            machine.start();
        }) << "Init";
        // Waits for the password request first, which means the machine has arrived in
        // EditModeChange, and cancels it there from outside a state handler. The spy may be local
        // to the function because the machine is started inside it as well.
        QTest::newRow("edit mode change") << CancelPoint([](HandleOnEmulator &, SensorEditionMachine &machine) {
            QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
            machine.start();
            QVERIFY(password.wait(TestWaits::eventMs));
            emit machine.stateMachineCancelled();
        }) << "EditModeChange";
    }

    void cancel()
    {
        QFETCH(CancelPoint, point);
        QFETCH(QString, state);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        // Watches the state named in the row being left. Exactly one exit proves that the machine
        // really was in that state when the cancel came and did not return to it.
        QSignalSpy left(machine.findChild<QAbstractState *>(state), &QAbstractState::exited);
        QSignalSpy cancelled(namedState(machine, "Cancelled"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        point(h, machine);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(left.count(), 1);
        QVERIFY(!machine.restartMeasurement());
    }

    // The Area step was shown, so the measurement is to restart; the link went with the mode
    // report, so the machine waits in MeasurementStart until it is cancelled.
    void cancelWhileWaitingForTheRestart()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorEditionMachine machine;
        // Connected before the machine's own transitions, so the link is gone when it moves on.
        connect(h.sensor.get(), &SafetySensor::modeChanged, &machine, [&h] { h.link->close(); });
        // The order matters: Qt calls the receivers of a signal in the order they were connected,
        // so the link is closed by the handler above before the machine reacts to the same mode
        // report.
        machine.buildStates(h.sensor.get());
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy started(h.sensor.get(), &SafetySensor::measurementStarted);
        QSignalSpy waiting(namedState(machine, "MeasurementStart"), &QAbstractState::entered);
        QSignalSpy cancelled(namedState(machine, "Cancelled"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.setRestartMeasurement(true);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        QSignalSpy changed(h.sensor.get(), &SafetySensor::modeChanged);
        QVERIFY(h.sensor->requestSettingMode(QString::fromLatin1(h.emulator->deviceState().password())));
        QVERIFY(changed.wait(TestWaits::eventMs));
        // The wait is for the state to be entered, as the machine may handle the mode report only
        // on a later turn of the event loop.
        QTRY_COMPARE(waiting.count(), 1);
        QVERIFY(!h.sensor->isConnected());
        QVERIFY(machine.configuration().contains(namedState(machine, "MeasurementStart")));
        // The run must still be going at this point. Otherwise the cancel below would meet a
        // machine that had already ended, and the test would show nothing about leaving
        // MeasurementStart.
        QCOMPARE(finished.count(), 0);
        emit machine.stateMachineCancelled();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(started.count(), 0);
        QVERIFY(!machine.restartMeasurement());
    }

    void settingModeWhileIdleIsPassedOn()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
        QSignalSpy changed(&machine, &SensorEditionMachine::passwordChangeCompleted);
        QVERIFY(h.enterSettingMode());
        // Counted without waiting: by the time enterSettingMode returns, the report has been
        // passed on. The relay depends on buildStates only and not on a running machine, as the
        // isRunning check below confirms.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
        QCOMPARE(ready.first().at(1).toBool(), false);
        QVERIFY(!machine.isRunning());
        // A password change is relayed as well.
        QVERIFY(h.sensor->changePassword(QStringLiteral("NEWPASS1")));
        QVERIFY(changed.wait(TestWaits::eventMs));
    }

    // Attached again while it waits for the password, the run goes on as it was; another
    // scanner stops it first and is the one the next run follows.
    void buildingWhileRunningKeepsTheRun()
    {
        HandleOnEmulator first(EmulatorModel::RV, 7, false);
        HandleOnEmulator second(EmulatorModel::RV, 7, false);
        QVERIFY(first.ready);
        QVERIFY(second.ready);
        SensorEditionMachine machine;
        machine.buildStates(first.sensor.get());
        // Remembers the state objects themselves. Comparing this list later shows that building
        // for another scanner keeps the same states in the same order and creates none anew.
        const QList<QAbstractState *> states = machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy stopped(&machine, &QStateMachine::stopped);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        machine.buildStates(first.sensor.get());
        QVERIFY(machine.isRunning());
        QVERIFY(machine.configuration().contains(namedState(machine, "EditModeChange")));
        machine.buildStates(second.sensor.get());
        // Stopping goes through the event loop, so it is waited for. A QStateMachine reports
        // stopped when it is halted from outside and finished when it reaches a final state, hence
        // the finished count of 0 next.
        QVERIFY(stopped.wait(TestWaits::eventMs));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly), states);

        // The first scanner's setting mode moves nothing now; the second's ends the next run.
        QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
        QVERIFY(first.enterSettingMode());
        QCOMPARE(ready.count(), 0);
        machine.start();
        // The same spy serves both runs, because wait() looks for a new emission after the call
        // and disregards the one from the first run.
        QVERIFY(password.wait(TestWaits::eventMs));
        QVERIFY(second.enterSettingMode());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(ready.count(), 1);
    }

    void buildingTwiceKeepsOneSet()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorEditionMachine machine;
        machine.buildStates(h.sensor.get());
        // A build without a sensor stands between the two real ones, to show that detaching and
        // attaching again neither adds states nor loses the ones that are there.
        machine.buildStates(nullptr);
        machine.buildStates(h.sensor.get());
        // Eight direct child states make up one set; a build that added its own would bring the
        // number to sixteen or more.
        QCOMPARE(machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
        QSignalSpy password(&machine, &SensorEditionMachine::passwordRequired);
        QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(password.wait(TestWaits::eventMs));
        QVERIFY(h.enterSettingMode());
        QTRY_COMPARE(finished.count(), 1);
        // The counts of 1 are the point here. A connection or transition left over from the first
        // build would show up as a second password request or a second ready signal.
        QCOMPARE(password.count(), 1);
        QCOMPARE(ready.count(), 1);
    }
};

// Supplies main() with the application object, which the event loop behind the state machine
// needs. The moc output is included afterwards because the test class is declared in a source
// file.
QTEST_MAIN(TestSensorEditionMachine)
#include "tst_sensoreditionmachine.moc"
