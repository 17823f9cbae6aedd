#include "app/machines/disconnectionmachine.h"

#include "handletestsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestDisconnectionMachine : public QObject
{
    Q_OBJECT

private:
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
        machine.setupStates(nullptr);
        QVERIFY(machine.findChildren<QAbstractState *>().isEmpty());
        QVERIFY(!machine.isMeasuring());
    }

    void flagClearRequestsNormalModeAtOnce()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QVERIFY(h.enterSettingMode());
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(normalModeRequests(h), 1);
        QVERIFY(h.sensor->isNormalMode());
        QVERIFY(!h.emulator->deviceState().inSettingMode());
    }

    void flagSetWaitsForTheStoppedMeasurement()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        h.sensor->startMeasurement();
        QVERIFY(scans.wait(TestWaits::eventMs));
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        machine.setMeasuring(true);
        QStringList order;
        connect(h.sensor.get(), &SafetySensor::measurementStopped, this, [&] {
            order << QStringLiteral("stopped:%1").arg(normalModeRequests(h));
        });
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(order, QStringList{"stopped:0"});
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
        h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy failed(h.sensor.get(), &SafetySensor::retryCountError);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!machine.isRunning());
    }

    void withoutLinkItWaitsUntilStopped()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.sensor->unsetConnection();
        DisconnectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QTRY_VERIFY(machine.isRunning());
        // The machine moves only on the handle's replies and failures, and without a link the
        // handle sends nothing and gets nothing: once the queued events are handled it still
        // waits.
        QCoreApplication::processEvents();
        QVERIFY(!h.sensor->isConnected());
        QVERIFY(machine.isRunning());
        QCOMPARE(finished.count(), 0);
        QVERIFY(h.requests().isEmpty());
        machine.stop();
        QTRY_VERIFY(!machine.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestDisconnectionMachine)
#include "tst_disconnectionmachine.moc"
