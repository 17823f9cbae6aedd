/*
 * Runs the settings collection machine against an emulated scanner and checks what it holds when a
 * run ends. A run resets the areas it was given, stops a running measurement, waits out the read
 * delay and then reads the scanner. If that succeeds, the machine takes over the delivered
 * settings and areas and counts as collected; after a failure or a cancellation it does not. The
 * tests follow this through signal spies on the machine and on the sensor, and use emulator faults
 * to make a read fail.
 */
#include "app/machines/settingscollectionmachine.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"

#include "handletestsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An area in the state a read must undo.
QSharedPointer<AreaObject> editedArea(AbstractRegionFactory *factory)
{
    // Each value set here is the opposite of, or differs from, what verifyReset() expects, so a
    // reset that skips one of them is noticed.
    auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
    area->addRegion(RegionType::ProtectionRegion);
    area->setMutingEnabled(true);
    area->setEnabled(true);
    area->setRegionsEnabled(false);
    area->setProtectionRange(1200.0);
    return area;
}

// A failing QVERIFY leaves only this helper: the test is marked as failed, but the calling slot
// carries on.
void verifyReset(const QSharedPointer<AreaObject> &area)
{
    QVERIFY(!area->isMutingEnabled());
    QVERIFY(!area->isEnabled());
    RegionObject *region = area->regionObjectAt(0);
    QVERIFY(region);
    QVERIFY(region->isEnabled());
    QCOMPARE(region->maxRange(), 5300.0);
}

// A run that ended before its read: once its read delay has passed, the handle's marker reply
// follows whatever a read would have sent, and there was none. A timer of the read delay started
// now fires after any delay the machine started before.
void verifyNothingRead(HandleOnEmulator &h, const QSignalSpy &readStarted, const SettingsCollectionMachine &machine)
{
    bool delayPassed = false;
    QTimer::singleShot(SettingsCollectionMachine::readDelayMs, Qt::PreciseTimer, &machine,
                       [&delayPassed] { delayPassed = true; });
    // The time allowed goes well beyond the delay, so a slow machine does not fail the test; the
    // timer alone decides when the wait is over.
    QTRY_VERIFY_WITH_TIMEOUT(delayPassed, SettingsCollectionMachine::readDelayMs + 10000);
    QVERIFY(h.passMarker());
    QCOMPARE(readStarted.count(), 0);
    // A read could reach the scanner without readingStarted having been seen, so the requests that
    // were sent are searched too.
    for (const QByteArray &request : h.requestsBeforeMarker())
        QVERIFY2(!request.startsWith("SR"), request.constData());
    QVERIFY(!machine.isCollected());
}

} // namespace

class TestSettingsCollectionMachine : public QObject
{
    Q_OBJECT

private slots:
    void withoutSensorNothingIsBuilt()
    {
        QObject owner;
        SettingsCollectionMachine machine(&owner);
        machine.setupStates(nullptr);
        QVERIFY(machine.findChildren<QAbstractState *>().isEmpty());
        QVERIFY(machine.settings());
        // The settings belong to the machine's parent, not to the machine, so they can outlive it.
        QCOMPARE(machine.settings()->parent(), &owner);
        QVERIFY(machine.remoteAreas().isEmpty());
        QVERIFY(!machine.isCollected());
    }

    // Not measuring: straight on to reading, which starts a second later.
    void readsTheScannerOneSecondAfterEnteringRead()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        KRM_RV_RegionFactory factory;
        SettingsCollectionMachine machine;
        // The machine gets a plain pointer to the sensor. The handle is declared first and is
        // therefore destroyed last, after the machine that uses it.
        machine.setupStates(h.sensor.get());
        SafetyData::SafetySensorSettings *initial = machine.settings();
        const auto area = editedArea(&factory);
        // The null entry checks that the reset passes over missing areas.
        machine.setAllAreas({area, nullptr});
        QSignalSpy jumped(&machine, &SettingsCollectionMachine::jumpToNextTarget);
        QSignalSpy readStarted(h.sensor.get(), &SafetySensor::readingStarted);
        QSignalSpy delivered(h.sensor.get(), &SafetySensor::sensorSettingsReady);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QElapsedTimer clock;
        // Started ahead of the machine, the clock also covers the time before the read state, so
        // the delay can serve only as a lower bound.
        clock.start();
        machine.start();
        QTRY_COMPARE(jumped.count(), 1);
        verifyReset(area);
        // wait() notices only emissions that come after it is called; the read delay makes sure
        // that this one is still to come.
        QVERIFY(readStarted.wait(TestWaits::eventMs));
        QVERIFY2(clock.elapsed() >= SettingsCollectionMachine::readDelayMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(finished.wait(TestWaits::eventMs));
        QVERIFY(machine.isCollected());
        QCOMPARE(delivered.count(), 1);
        QVERIFY(machine.settings() != initial);
        // The machine hands out the very object the sensor delivered, not a copy of it.
        QCOMPARE(machine.settings(), delivered.first().first().value<SafetyData::SafetySensorSettings *>());
        const auto remote = machine.remoteAreas();
        QVERIFY(!remote.isEmpty());
        QCOMPARE(remote.size(), h.sensor->currentProtocol()->areaModel()->rowCount());
        // The sensor's area list replaced the handed-in one.
        QVERIFY(!machine.allAreas().contains(area));
    }

    void protocolFailureEndsInError()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false, 40);
        QVERIFY(h.ready);
        KRM_RV_RegionFactory factory;
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        SafetyData::SafetySensorSettings *initial = machine.settings();
        const auto area = editedArea(&factory);
        machine.setAllAreas({area});
        // From the first request on the emulator gives no answer, so the read fails with one
        // reported error instead of delivering settings.
        h.emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        QSignalSpy errors(&machine, &SettingsCollectionMachine::errorOccurred);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!machine.isCollected());
        QCOMPARE(machine.settings(), initial);
        // The reset comes before the read, so the areas are cleared even when the read fails.
        verifyReset(area);
    }

    // A read whose link goes away ends without a protocol error and without a configuration:
    // the run finishes uncollected and keeps the settings it had.
    void readLosingItsLinkIsNotCollected()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        SafetyData::SafetySensorSettings *initial = machine.settings();
        QVERIFY(h.emulator->faults().addFromText(QStringLiteral("disconnect:SR+2")));
        QSignalSpy errors(&machine, &SettingsCollectionMachine::errorOccurred);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        // The machine also finishes after a failed read, so finished() says nothing about success;
        // isCollected() has to be asked.
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(errors.count(), 0);
        QVERIFY(!machine.isCollected());
        QCOMPARE(machine.settings(), initial);
    }

    // Each run starts uncollected: a run that fails after a collected one is not taken for
    // another collection.
    void failedRunAfterACollectedOneIsNotCollected_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::addColumn<int>("errors");

        QTest::newRow("protocol failure") << false << 1;
        // A lost link makes the run fail without errorOccurred, hence the 0: counting errors alone
        // would take this run for a good one.
        QTest::newRow("link lost during the read") << true << 0;
    }

    void failedRunAfterACollectedOneIsNotCollected()
    {
        QFETCH(bool, linkLost);
        QFETCH(int, errors);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        // The first run has to succeed, since only then is there a collected state that the second
        // run could wrongly keep. The fault is therefore added after it.
        QVERIFY(machine.isCollected());

        if (linkLost) {
            QVERIFY(h.emulator->faults().addFromText(QStringLiteral("disconnect:SR+2")));
        } else {
            h.lapseUnansweredRequests();
            h.emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        }
        QSignalSpy failures(&machine, &SettingsCollectionMachine::errorOccurred);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        // This spy spans both runs, while the failures spy was created between them and counts the
        // second run only.
        QCOMPARE(finished.count(), 2);
        QCOMPARE(failures.count(), errors);
        QVERIFY(!machine.isCollected());
    }

    void measuringScannerIsPausedFirst()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        h.sensor->startMeasurement();
        // A first scan proves that the measurement is really running before the machine starts;
        // otherwise the run could take the short way past the pause.
        QVERIFY(scans.wait(TestWaits::eventMs));
        QSignalSpy jumped(&machine, &SettingsCollectionMachine::jumpToNextTarget);
        QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
        QSignalSpy readStarted(h.sensor.get(), &SafetySensor::readingStarted);
        machine.start();
        QVERIFY(stopped.wait(TestWaits::eventMs));
        QVERIFY(!h.sensor->isMeasuring());
        QVERIFY(readStarted.wait(TestWaits::eventMs));
        // No jump was made: the run came to its read by way of the stopped measurement, not by the
        // shortcut taken when nothing is measuring.
        QCOMPARE(jumped.count(), 0);
        machine.stop();
    }

    void cancelledRunReadsNothing()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy readStarted(h.sensor.get(), &SafetySensor::readingStarted);
        machine.start();
        // start() takes effect only in the event loop, so the test waits until the machine runs
        // before it cancels.
        QTRY_VERIFY(machine.isRunning());
        emit machine.stateMachineCancelled();
        QTRY_COMPARE(finished.count(), 1);
        verifyNothingRead(h, readStarted, machine);
    }

    // Cancelled while it waits for the scanner's measurement to stop, the run ends there: the
    // stopped measurement that follows starts no read.
    void cancelWhileStoppingTheMeasurementReadsNothing()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        h.sensor->startMeasurement();
        QVERIFY(scans.wait(TestWaits::eventMs));
        // Cancels right on the sensor's pause signal, which arrives before the run has moved on to
        // reading. With the machine as context object the connection ends when the machine is
        // destroyed.
        connect(h.sensor.get(), &SafetySensor::measurementPaused, &machine,
                [&machine] { emit machine.stateMachineCancelled(); });
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
        QSignalSpy readStarted(h.sensor.get(), &SafetySensor::readingStarted);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        // The measurement may stop before or after the machine finishes, so the count is polled
        // rather than waited for as a new signal.
        QTRY_COMPARE(stopped.count(), 1);
        verifyNothingRead(h, readStarted, machine);
    }

    // A run stopped in its read step and started again at once reads once, when its own delay
    // is over: the delay of the stopped run neither starts a read for it nor stops the new
    // run's read by asking for a second one.
    void runStartedAgainReadsOnce()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SettingsCollectionMachine machine;
        machine.setupStates(h.sensor.get());
        // Found by its object name, the state lets the test stop the run just as the read step is
        // entered, while the delay is still pending.
        auto *settingRead = machine.findChild<QAbstractState *>(QStringLiteral("SettingRead"));
        QVERIFY(settingRead);
        QSignalSpy entered(settingRead, &QAbstractState::entered);
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy readStarted(h.sensor.get(), &SafetySensor::readingStarted);
        machine.start();
        QVERIFY(entered.wait(TestWaits::eventMs));
        machine.stop();
        // A state machine that is still running ignores start(), so the stop has to be complete
        // before the second run can begin.
        QTRY_VERIFY(!machine.isRunning());
        machine.start();
        QTRY_COMPARE(entered.count(), 2);
        // Stopping a state machine emits stopped(), not finished(), so this wait can be met only
        // by the second run.
        QVERIFY(finished.wait(TestWaits::eventMs));
        QVERIFY(machine.isCollected());
        QCOMPARE(readStarted.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSettingsCollectionMachine)
#include "tst_settingscollectionmachine.moc"
