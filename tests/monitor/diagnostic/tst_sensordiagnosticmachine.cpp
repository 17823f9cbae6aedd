/*
 * Drives the diagnosis state machine owned by a SensorDiagnosticWidget, mostly against an emulated
 * scanner, and checks how it starts, stops and ends. A test gives the page a sensor, attaches its
 * signal spies, and only then calls startDiagnosis, because a spy misses whatever was emitted
 * before it existed. Closing the link first holds the machine in its waiting state, which makes
 * stops and failures repeatable. The last two tests need no scanner: one checks the page without a
 * sensor, the other feeds it a record directly.
 */
#include "monitor/diagnostic/contaminationdiagnosticwidget.h"
#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"
#include "monitor/diagnostic/encoderdiagnosticwidget.h"
#include "monitor/diagnostic/iotable.h"
#include "monitor/diagnostic/sensordiagnosticmachine.h"
#include "monitor/sensordiagnosticwidget.h"

#include "handletestsupport.h"
#include "monitortestsupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts over everything the emulator has recorded so far, so the result is a running total.
int informationRequests(const HandleOnEmulator &h)
{
    return h.emulator->requests().count("SI00");
}

} // namespace

class TestSensorDiagnosticMachine : public QObject
{
    Q_OBJECT

private slots:
    void startsThePolling()
    {
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorDiagnosticWidget page;
        page.setSensor(h.sensor.get());
        SensorDiagnosticMachine *machine = page.machine();
        QVERIFY(machine);
        QSignalSpy finished(machine, &QState::finished);
        QSignalSpy done(namedState(*machine, "finishedState"), &QAbstractState::entered);
        QSignalSpy records(h.sensor.get(), &SafetySensor::sensorInformationReady);
        page.startDiagnosis();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(done.count(), 1);
        QVERIFY(!page.isDiagnosisRunning());
        // The polling goes on in the handle.
        QVERIFY(records.wait(TestWaits::eventMs));
        QVERIFY(records.count() >= 1);

        // A finished machine starts again from its initial state.
        QSignalSpy initial(namedState(*machine, "initState"), &QAbstractState::entered);
        // The initial spy was created after the first run, so it counts only this one and expects
        // 1. The done spy has been listening since before the first run and therefore expects 2.
        page.startDiagnosis();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(initial.count(), 1);
        QCOMPARE(done.count(), 2);
        // Polling outlives the machine's run, so it is paused explicitly before the handle is torn
        // down.
        h.sensor->pauseSensorInformation();
    }

    // Follows start, stop, start, stop on one machine that cannot get past its waiting state. A
    // stopped machine emits stopped but not finished, so the counts end at two stops and no
    // finish, and with the link closed no information request reaches the emulator.
    void withoutALinkItWaitsUntilToggled()
    {
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorDiagnosticWidget page;
        page.setSensor(h.sensor.get());
        SensorDiagnosticMachine *machine = page.machine();
        h.link->close();
        QSignalSpy finished(machine, &QState::finished);
        QSignalSpy stopped(machine, &QStateMachine::stopped);
        QSignalSpy started(machine, &QStateMachine::started);
        page.startDiagnosis();
        // The machine enters its states through the event loop, so the state has to be polled for
        // instead of checked right after the call.
        QTRY_VERIFY(inState(*machine, "informationStartState"));
        QVERIFY(page.isDiagnosisRunning());
        // A second call while it is still starting stops it; a third starts it again.
        page.startDiagnosis();
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(!page.isDiagnosisRunning());
        page.startDiagnosis();
        QTRY_COMPARE(started.count(), 2);
        QVERIFY(inState(*machine, "informationStartState"));
        page.stopDiagnosis();
        QTRY_COMPARE(stopped.count(), 2);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(informationRequests(h), 0);
    }

    // Both scanner errors share one final state, while cancelling has its own, so the final state
    // tells a failure from a cancellation.
    void endings_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("finalState");
        QTest::newRow("retry count") << "retry" << "errorState";
        QTest::newRow("behaving strangely") << "strange" << "errorState";
        QTest::newRow("cancelled") << "cancel" << "cancelledState";
    }

    void endings()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, finalState);
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorDiagnosticWidget page;
        page.setSensor(h.sensor.get());
        SensorDiagnosticMachine *machine = page.machine();
        // No link: the start sends nothing and the machine waits for the scanner.
        h.link->close();
        QSignalSpy finished(machine, &QState::finished);
        QSignalSpy reached(namedState(*machine, finalState), &QAbstractState::entered);
        page.startDiagnosis();
        // The trigger is emitted only once the waiting state is active, since a state machine
        // reacts to a signal only through transitions of its active states.
        QTRY_VERIFY(inState(*machine, "informationStartState"));
        if (trigger == "retry")
            emit h.sensor->retryCountError();
        else if (trigger == "strange")
            emit h.sensor->behavingStrangeError();
        else
            emit machine->stateMachineCancelled();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(reached.count(), 1);
    }

    void onlyTheRvaIsPolled()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorDiagnosticWidget page;
        page.setSensor(h.sensor.get());
        QSignalSpy started(page.machine(), &QStateMachine::started);
        page.startDiagnosis();
        // That something does not happen cannot be waited for, so the marker sets the end point:
        // the requests that came before it are the ones searched for SI00.
        QVERIFY(h.passMarker());
        QCOMPARE(started.count(), 0);
        QVERIFY(!page.isDiagnosisRunning());
        QCOMPARE(h.requestsBeforeMarker().count("SI00"), 0);
    }

    void nothingBeforeTheScanner()
    {
        SensorDiagnosticWidget page;
        QVERIFY(!page.machine()->isBuilt());
        page.startDiagnosis();
        // Gives a start queued in the event loop the chance to run, so the check below would
        // notice it.
        QCoreApplication::processEvents();
        QVERIFY(!page.isDiagnosisRunning());
        page.stopDiagnosis();
        page.setSensor(nullptr);
        QVERIFY(!page.machine()->isBuilt());
    }

    // Each value is chosen to differ from what an untouched panel shows: the encoder item goes
    // from "--" to "2", and input state 2 appears as row 6 of the I/O table, so the two indexes
    // are not interchangeable.
    void recordsReachThePanels()
    {
        SensorDiagnosticWidget page;
        QCOMPARE(page.encoderPanel()->group(EncoderDiagnosticWidget::AgvStatusGroup)->itemValue(0), QStringLiteral("--"));
        SensorInformationData record;
        record.encoderPulseCounts = {{5, 65535, 65535, 65535}};
        record.encoderValue = 2;
        record.inputStates[2] = true; // IN_A
        record.contaminationLevels[0] = 2;
        page.setSensorInformation(record);
        QCOMPARE(page.encoderPanel()->group(EncoderDiagnosticWidget::AgvStatusGroup)->itemValue(0), QStringLiteral("2"));
        QVERIFY(page.ioTable()->rows().at(6).state);
        QCOMPARE(page.contaminationPanel()->channelStates()[0], 2);
        QCOMPARE(page.sensorInformation().encoderValue, 2);
    }
};

QTEST_MAIN(TestSensorDiagnosticMachine)
#include "tst_sensordiagnosticmachine.moc"
