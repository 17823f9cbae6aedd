/*
 * Runs the state machine that takes a scanner back to its normal mode before a disconnection,
 * against an emulated scanner. The tests hand it a sensor handle through setupStates(), set the
 * measuring flag where a measurement runs, start it and wait for finished(). With the flag clear
 * it asks for the normal mode at once; with the flag set it waits for the measurement to stop
 * first. The emulator's record of requests shows what was sent and in which order. Failures must
 * end the machine as well, while a missing link leaves it waiting.
 */
#include "app/machines/disconnectionmachine.h"

#include "handletestsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestDisconnectionMachine : public QObject
{
    Q_OBJECT

private:
    // Counts the requests that begin with "NM", the command for the normal mode, in what the
    // emulator has recorded so far. Called in mid-run, it tells whether that request has already
    // gone out.
    static int normalModeRequests(const HandleOnEmulator &h)
    {
        int count = 0;
        for (const QByteArray &request : h.requests())
            count += request.startsWith("NM") ? 1 : 0;
        return count;
    }

private slots:
    void withoutSensorNothingIsBuilt()
    {
        DisconnectionMachine machine;
        // A null handle is allowed: no states are made, and the measuring flag keeps its clear
        // default.
        machine.setupStates(nullptr);
        QVERIFY(machine.findChildren<QAbstractState *>().isEmpty());
        QVERIFY(!machine.isMeasuring());
    }

    void flagClearRequestsNormalModeAtOnce()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        // The scanner is first put into the setting mode, so that the return to the normal mode is
        // a real change, checked below on the handle and on the device.
        QVERIFY(h.enterSettingMode());
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        // Connected before start(), since finished() is emitted only once and would otherwise be
        // missed.
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(normalModeRequests(h), 1);
        QVERIFY(h.sensor->isNormalMode());
        QVERIFY(!h.emulator->deviceState().inSettingMode());
    }

    // Both rows expect the same order of events; the second adds a second kind of polling that has
    // to end too.
    void flagSetWaitsForTheStoppedMeasurement_data()
    {
        QTest::addColumn<EmulatorModel>("model");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("information");

        QTest::newRow("RV") << EmulatorModel::RV << 7 << false;
        // The Area-edition step polls the information of a scanner that has it beside its scans.
        QTest::newRow("RVA polling its information") << EmulatorModel::RVA << 2 << true;
    }

    void flagSetWaitsForTheStoppedMeasurement()
    {
        QFETCH(EmulatorModel, model);
        QFETCH(int, versionType);
        QFETCH(bool, information);
        HandleOnEmulator h(model, versionType, false);
        QVERIFY(h.ready);
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        h.sensor->startMeasurement();
        // One scan must have arrived, so that a measurement is really under way when the machine
        // is started.
        QVERIFY(scans.wait(TestWaits::eventMs));
        if (information) {
            QSignalSpy informationRead(h.sensor.get(), &SafetySensor::sensorInformationReady);
            h.sensor->startSensorInformation();
            QVERIFY(informationRead.wait(TestWaits::eventMs));
            QVERIFY(h.sensor->isSensorInformationRunning());
        }
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        // The flag is given by the caller; here it is set to match the running measurement.
        machine.setMeasuring(true);
        QStringList order;
        connect(h.sensor.get(), &SafetySensor::measurementStopped, this, [&] {
            // The count is taken at the moment of the signal. "stopped:0" means that no normal
            // mode request had been sent by then; a request sent too early would give "stopped:1",
            // and a second stop a second entry.
            order << QStringLiteral("stopped:%1").arg(normalModeRequests(h));
        });
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(order, QStringList{"stopped:0"});
        // None before the stop and one in the end: the request came after it.
        QCOMPARE(normalModeRequests(h), 1);
        QVERIFY(!h.sensor->isMeasuring());
        QVERIFY(!h.sensor->isSensorInformationRunning());
    }

    void protocolFailureEndsTheMachine()
    {
        // The silent scanner's requests lapse as it drops them: the retries run out at once.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.lapseUnansweredRequests();
        // The fault stays until cleared, so each retry goes unanswered too and the handle gives up
        // with retryCountError.
        h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy failed(h.sensor.get(), &SafetySensor::retryCountError);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        // One failure is reported for the whole run of retries, not one for each.
        QCOMPARE(failed.count(), 1);
        QVERIFY(!machine.isRunning());
    }

    // A scanner that stops answering while its measurement is being stopped ends the machine
    // too (the window then closes the link), without asking for the normal mode.
    void failureWhileStoppingTheMeasurementEndsTheMachine()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        h.sensor->startMeasurement();
        QVERIFY(scans.wait(TestWaits::eventMs));
        // The next scan request, already on its way, is the one the scanner leaves unanswered.
        h.lapseUnansweredRequests();
        // Added only after a scan has come in, or the measurement would never have started.
        h.emulator->faults().addOnCommand("AR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        machine.setMeasuring(true);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy failed(h.sensor.get(), &SafetySensor::retryCountError);
        QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(failed.count(), 1);
        // The stop was never confirmed, so the step that asks for the normal mode is not reached.
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(normalModeRequests(h), 0);
        QVERIFY(!machine.isRunning());
    }

    void withoutLinkItWaitsUntilStopped()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        // The link is taken away before the states are set up, but the handle itself stays valid,
        // unlike the null case above.
        h.sensor->unsetConnection();
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        // start() takes effect only in the event loop, hence the wait.
        QTRY_VERIFY(machine.isRunning());
        // The machine moves only on the handle's replies and failures, and without a link the
        // handle sends nothing and gets nothing: once the queued events are handled it still
        // waits.
        QCoreApplication::processEvents();
        QVERIFY(!h.sensor->isConnected());
        QVERIFY(machine.isRunning());
        QCOMPARE(finished.count(), 0);
        QVERIFY(h.requests().isEmpty());
        // QStateMachine reports this end by stopped(), not finished(), and again only through the
        // event loop.
        machine.stop();
        QTRY_VERIFY(!machine.isRunning());
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestDisconnectionMachine)
#include "tst_disconnectionmachine.moc"
