/*
 * Checks SensorDefaultMachine, which sends a defaults request ("DS" and a sub code), against an
 * emulated scanner. A test waits for the handle to be ready, enters setting mode unless the
 * refusal is its subject, builds the machine's states on the handle and starts it. It then reads
 * the outcome from the states entered, isOk() and the requests recorded. The machine finishes
 * after a failure or a cancel as well, so the finished signal alone does not mean success.
 */
#include "workflow/machines/sensordefaultmachine.h"

#include "handletestsupport.h"

#include <QAbstractState>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The name is the state's object name. The states can be found only once buildStates() has run, so
// the spies on them come after it.
QAbstractState *defaultState(SensorDefaultMachine &machine, const char *name)
{
    return machine.findChild<QAbstractState *>(QLatin1String(name));
}

// Keeps the requests that start with DS, in the order sent, so that scan requests such as AR00 do
// not disturb the counts.
QList<QByteArray> defaultRequests(const HandleOnEmulator &h)
{
    QList<QByteArray> found;
    for (const QByteArray &request : h.requests())
        if (request.startsWith("DS"))
            found << request;
    return found;
}

} // namespace

class TestSensorDefaultMachine : public QObject
{
    Q_OBJECT

private slots:
    void subCodesInTurn()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QVERIFY(h.enterSettingMode());
        SensorDefaultMachine machine;
        QCOMPARE(machine.subCode(), QByteArray("00"));
        machine.buildStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        // Both runs use the same built states. 01 goes first, so that the 00 of the second run
        // shows the sub code being replaced: 00 is also what a new machine starts with.
        for (const QByteArray &code : {QByteArray("01"), QByteArray("00")}) {
            machine.setSubCode(code);
            machine.start();
            QVERIFY(finished.wait(TestWaits::eventMs));
            QVERIFY(machine.isOk());
        }
        QCOMPARE(defaultRequests(h), QList<QByteArray>({"DS01", "DS00"}));
    }

    void measurementPausedFirst_data()
    {
        QTest::addColumn<bool>("measuring");
        QTest::newRow("not measuring: at once") << false;
        QTest::newRow("measuring: after the last scan") << true;
    }

    void measurementPausedFirst()
    {
        QFETCH(bool, measuring);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QVERIFY(h.enterSettingMode());
        if (measuring) {
            h.sensor->startMeasurement();
            // Two scan requests show that measuring is under way before the machine starts;
            // otherwise there might be nothing to pause.
            QTRY_VERIFY(h.requests().count("AR00") >= 2);
        }
        SensorDefaultMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy paused(h.sensor.get(), &SafetySensor::measurementPaused);
        QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
        QSignalSpy defaulting(defaultState(machine, "Defaulting"), &QAbstractState::entered);
        QSignalSpy end(defaultState(machine, "End"), &QAbstractState::entered);
        h.emulator->clearRecords();
        machine.setSubCode("01");
        machine.start();
        QTRY_COMPARE(end.count(), 1);
        // An idle sensor gives neither signal, so the machine must not wait for one. A measuring
        // sensor gives each once.
        QCOMPARE(paused.count(), measuring ? 1 : 0);
        QCOMPARE(stopped.count(), measuring ? 1 : 0);
        QVERIFY(!h.sensor->isMeasuring());
        // The defaults request is the last thing sent; no scan is asked for after it.
        QCOMPARE(h.requests().last(), QByteArray("DS01"));
        QCOMPARE(defaultRequests(h).size(), 1);
        QVERIFY(machine.isOk());
    }

    void communicationErrorEndsInError_data()
    {
        QTest::addColumn<bool>("succeededBefore");
        QTest::newRow("first run") << false;
        // A run that fails after one that succeeded is no success: every run starts without one.
        QTest::newRow("after a successful run") << true;
    }

    void communicationErrorEndsInError()
    {
        QFETCH(bool, succeededBefore);
        // The silent scanner's requests lapse as it drops them: the retries run out at once.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.lapseUnansweredRequests();
        QVERIFY(h.enterSettingMode());
        SensorDefaultMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy error(defaultState(machine, "Error"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        if (succeededBefore) {
            machine.start();
            QVERIFY(finished.wait(TestWaits::eventMs));
            QVERIFY(machine.isOk());
        }
        // A run that succeeded before has already left a DS request, so this run's requests are
        // counted as a difference: more than 1 means at least one retry.
        const int sentBefore = defaultRequests(h).size();
        // The silence lasts until cleared. If it covered only the first request, a retry could be
        // answered and the run would succeed.
        h.emulator->faults().addOnCommand("DS", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(error.count(), 1);
        QVERIFY(!machine.isOk());
        QVERIFY(defaultRequests(h).size() - sentBefore > 1);
    }

    void refusedRequestEndsInError()
    {
        // Not in setting mode: the handle does not send the request.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorDefaultMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy error(defaultState(machine, "Error"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(error.count(), 1);
        QVERIFY(!machine.isOk());
        // Nothing went out, so the error comes from the refusal itself and not from retries
        // running out.
        QVERIFY(defaultRequests(h).isEmpty());
    }

    void cancelWhileWaiting()
    {
        // The scanner holds its answer to the first defaults request until the next request
        // comes in: the cancelled run's answer arrives while the next run waits for its own.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QVERIFY(h.enterSettingMode());
        // The fault is set for DS00, so the next run's DS01 releases the held answer without being
        // held itself.
        h.emulator->faults().addOnCommand("DS00", EmulatorFaults::Kind::Late, 1, "+1");
        SensorDefaultMachine machine;
        machine.buildStates(h.sensor.get());
        QSignalSpy cancelled(defaultState(machine, "Cancelled"), &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy done(h.sensor.get(), &SafetySensor::defaultSettingDone);
        QList<QByteArray> sentAtEnd;
        int ends = 0;
        // The requests are copied the moment End is entered, so that one sent later cannot hide a
        // run that ended too early.
        connect(defaultState(machine, "End"), &QAbstractState::entered, this, [&] {
            ++ends;
            sentAtEnd = defaultRequests(h);
        });
        machine.start();
        // The cancel waits until the request has reached the scanner; without that there would be
        // no late answer to mix up.
        QTRY_COMPARE(defaultRequests(h).size(), 1);
        emit machine.stateMachineCancelled();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!machine.isOk());

        // The next run ends on the answer to its own request; the late answer to the cancelled
        // run's request is not taken for it.
        machine.setSubCode("01");
        machine.start();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(ends, 1);
        QVERIFY(machine.isOk());
        QCOMPARE(sentAtEnd, (QList<QByteArray>{"DS00", "DS01"}));
        QVERIFY(h.passMarker());
        QCOMPARE(done.count(), 1);
        QCOMPARE(ends, 1);
    }
};

QTEST_MAIN(TestSensorDefaultMachine)
#include "tst_sensordefaultmachine.moc"
