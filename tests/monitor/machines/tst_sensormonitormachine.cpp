#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/machines/sensormonitormachine.h"
#include "sensor/machines/sensorreadmachine.h"

#include "handletestsupport.h"
#include "monitortestsupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QStringList finalStates{QStringLiteral("FinishedState"), QStringLiteral("ErrorState"), QStringLiteral("CancelledState")};

// Which final state a finished run entered.
struct FinalWatch {
    explicit FinalWatch(const QStateMachine &machine)
    {
        for (const QString &name : finalStates)
            spies.append(new QSignalSpy(namedState(machine, name), &QAbstractState::entered));
    }
    ~FinalWatch() { qDeleteAll(spies); }
    QString entered() const
    {
        QStringList names;
        for (int i = 0; i < spies.size(); ++i) {
            for (int n = 0; n < spies.at(i)->count(); ++n)
                names.append(finalStates.at(i));
        }
        return names.join(QLatin1Char(','));
    }
    QList<QSignalSpy *> spies;
};

bool startScans(HandleOnEmulator &h)
{
    QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
    h.sensor->startMeasurement();
    return scans.wait(TestWaits::eventMs) && h.sensor->isMeasuring();
}

} // namespace

class TestSensorMonitorMachine : public QObject
{
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("measuring");
        QTest::addColumn<bool>("skipModeChange");
        QTest::addColumn<bool>("skipSettingRead");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("finalState");
        // NM: the normal-mode request; READ: the configuration read; AR: a measurement start.
        QTest::addColumn<QStringList>("steps");

        for (const auto &pair : {qMakePair(int(EmulatorModel::RV), 7), qMakePair(int(EmulatorModel::RVA), 2)}) {
            const QByteArray name = pair.first == int(EmulatorModel::RV) ? "RV7" : "RVA2";
            QTest::newRow((name + " measuring, full run").constData()) << pair.first << pair.second << true << false << false << true
                                                         << "FinishedState" << QStringList{"NM", "READ", "AR"};
            QTest::newRow((name + " idle, full run").constData()) << pair.first << pair.second << false << false << false << true
                                                    << "FinishedState" << QStringList{"NM", "READ", "AR"};
            QTest::newRow((name + " both skips, idle").constData()) << pair.first << pair.second << false << true << true << true
                                                      << "FinishedState" << QStringList{"AR"};
        }
        QTest::newRow("mode change skipped, read kept")
            << int(EmulatorModel::RV) << 7 << false << true << false << true << "FinishedState" << QStringList{"READ", "AR"};
        QTest::newRow("read skipped, mode change kept")
            << int(EmulatorModel::RV) << 7 << true << false << true << true << "FinishedState" << QStringList{"NM", "AR"};
        QTest::newRow("not connected at the read")
            << int(EmulatorModel::RV) << 7 << false << true << false << false << "CancelledState" << QStringList{};
        QTest::newRow("not connected, both skips")
            << int(EmulatorModel::RVA) << 2 << false << true << true << false << "CancelledState" << QStringList{};
    }

    void runs()
    {
        QFETCH(int, model);
        QFETCH(int, versionType);
        QFETCH(bool, measuring);
        QFETCH(bool, skipModeChange);
        QFETCH(bool, skipSettingRead);
        QFETCH(bool, connected);
        QFETCH(QString, finalState);
        QFETCH(QStringList, steps);

        HandleOnEmulator h(EmulatorModel(model), versionType, false);
        QVERIFY(h.ready);
        if (measuring)
            QVERIFY(startScans(h));
        if (!connected)
            h.sensor->unsetConnection();

        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        machine.setSkipModeChange(skipModeChange);
        machine.setSkipSettingRead(skipSettingRead);
        FinalWatch watch(machine);
        QSignalSpy readStarted(&machine, &SensorMonitorMachine::readSettingStarted);
        QSignalSpy finished(&machine, &QState::finished);
        QSignalSpy areasRead(h.sensor.get(), &SafetySensor::allAreasReady);
        QSignalSpy paused(h.sensor.get(), &SafetySensor::measurementPaused);
        QSignalSpy started(h.sensor.get(), &SafetySensor::measurementStarted);
        // The polls of the running measurement stop with the pause; what the run asks for
        // comes after them.
        h.emulator->clearRecords();
        machine.start();
        QVERIFY(finished.wait(TestWaits::operationMs));
        QCOMPARE(watch.entered(), finalState);
        QCOMPARE(paused.count(), measuring ? 1 : 0);
        QCOMPARE(readStarted.count(), steps.contains("READ") ? 1 : 0);
        QCOMPARE(areasRead.count(), steps.contains("READ") ? 1 : 0);
        QCOMPARE(started.count(), steps.contains("AR") ? 1 : 0);

        if (!connected) {
            QVERIFY(h.emulator->requests().isEmpty());
            QVERIFY(!machine.skipModeChange());
            QVERIFY(!machine.skipSettingRead());
            return;
        }
        // The measurement start's own scan is the last thing of the run; the marker comes
        // after whatever else went out.
        h.sensor->pauseMeasurement();
        QVERIFY(h.passMarker());
        QList<QByteArray> sent = h.requestsBeforeMarker();
        // Scans of the measurement before the pause took effect.
        if (measuring) {
            while (!sent.isEmpty() && sent.first() == "AR00")
                sent.removeFirst();
        }
        QStringList seen;
        for (const QByteArray &request : qAsConst(sent)) {
            QString step;
            if (request == "NM00")
                step = QStringLiteral("NM");
            else if (request == "AR00")
                step = QStringLiteral("AR");
            else
                step = QStringLiteral("READ");
            if (seen.isEmpty() || seen.last() != step)
                seen.append(step);
        }
        // Scans requested after the start are polls of the stream it started.
        while (seen.size() > 1 && seen.last() == QLatin1String("AR") && seen.at(seen.size() - 2) == QLatin1String("AR"))
            seen.removeLast();
        QCOMPARE(seen, steps);
        QCOMPARE(sent.count("NM00"), steps.contains("NM") ? 1 : 0);
        QVERIFY(h.sensor->isMeasuring() || steps.contains("AR"));
    }

    // Every working state leaves on a communication error, and the error clears both skip flags.
    void errors_data()
    {
        QTest::addColumn<QString>("waitingIn");
        QTest::addColumn<bool>("retry");
        QTest::newRow("measurement stop, retry") << "MeasurementStopState" << true;
        QTest::newRow("mode change, retry") << "MonitorModeChangeState" << true;
        QTest::newRow("setting read, retry") << "SettingReadState" << true;
        QTest::newRow("measurement start, retry") << "MeasurementStartState" << true;
        QTest::newRow("mode change, strange") << "MonitorModeChangeState" << false;
        QTest::newRow("measurement start, strange") << "MeasurementStartState" << false;
    }

    void errors()
    {
        QFETCH(QString, waitingIn);
        QFETCH(bool, retry);
        // A silent scanner's requests lapse as it drops them; the answered ones keep the ample
        // time-out, so the run reaches the state it is to fail in.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        h.lapseUnansweredRequests();
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        machine.setSkipModeChange(waitingIn == QLatin1String("SettingReadState") || waitingIn == QLatin1String("MeasurementStartState"));
        machine.setSkipSettingRead(waitingIn == QLatin1String("MeasurementStartState"));
        FinalWatch watch(machine);
        QSignalSpy finished(&machine, &QState::finished);
        QSignalSpy retries(h.sensor.get(), &SafetySensor::retryCountError);

        if (waitingIn == QLatin1String("MeasurementStopState")) {
            // A link that went down under a running measurement: the pause says nothing.
            QVERIFY(startScans(h));
            h.link->close();
        } else if (waitingIn == QLatin1String("MeasurementStartState")) {
            // The link goes down as the run reaches the start: the start sends nothing.
            connect(namedState(machine, QStringLiteral("SettingReadState")), &QAbstractState::exited, h.link.get(),
                [&h] { h.link->close(); });
        } else {
            // The scanner stops answering the state's request.
            h.emulator->faults().addOnCommand(waitingIn == QLatin1String("MonitorModeChangeState") ? "NM" : "SR",
                retry ? EmulatorFaults::Kind::Silence : EmulatorFaults::Kind::WrongCommand, EmulatorFaults::untilCleared);
            // Answered with another command, the request waits out its time-outs: short ones
            // here, where it is the run's first request and no answer can come late.
            if (!retry)
                h.setReplyTimeout(40);
        }
        // Entering the state is seen as it happens: a scanner's lapsing requests may carry the run
        // on through it to its end between two looks at the machine.
        QSignalSpy entered(namedState(machine, waitingIn), &QAbstractState::entered);
        machine.start();
        QTRY_VERIFY(entered.count() > 0 || finished.count() > 0);
        QVERIFY(entered.count() > 0);
        const bool fromScanner = waitingIn == QLatin1String("MonitorModeChangeState") || waitingIn == QLatin1String("SettingReadState");
        if (!fromScanner) {
            QVERIFY(inState(machine, waitingIn));
            // No link, no protocol: the handle's own error signals stand for the protocol's.
            if (retry)
                emit h.sensor->retryCountError();
            else
                emit h.sensor->behavingStrangeError();
        }
        QVERIFY(finished.count() == 1 || finished.wait(TestWaits::eventMs));
        QCOMPARE(watch.entered(), QStringLiteral("ErrorState"));
        if (fromScanner && retry)
            QVERIFY(retries.count() >= 1);
        QVERIFY(!machine.skipModeChange());
        QVERIFY(!machine.skipSettingRead());
    }

    void modeChanges()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        QSignalSpy ready(&machine, &SensorMonitorMachine::monitorModeChangeReady);

        // Normal mode while no run is going on.
        emit h.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().value<KSensor::ActionMode>(), KSensor::NormalMode);

        // Setting mode in the mode change still moves on, silently.
        h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Swallow, EmulatorFaults::untilCleared);
        machine.setSkipSettingRead(true);
        FinalWatch watch(machine);
        QSignalSpy finished(&machine, &QState::finished);
        machine.start();
        QTRY_VERIFY(inState(machine, QStringLiteral("MonitorModeChangeState")));
        QCOMPARE(finished.count(), 0);
        ready.clear();
        emit h.sensor->modeChanged(KSensor::SettingMode, false);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(watch.entered(), QStringLiteral("FinishedState"));
        QCOMPARE(ready.count(), 0);

        // setSensor again: one set of states and one mode connection.
        machine.setSensor(h.sensor.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
        emit h.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 1);
    }

    // The window attaches its scanner again on every change of model: a machine that has run
    // keeps its states, and runs again on them.
    void attachingAgainAfterARunKeepsTheStates()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        const QList<QAbstractState *> states = machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(states.size(), 8);
        QSignalSpy finished(&machine, &QState::finished);
        for (int run = 1; run <= 3; ++run) {
            machine.setSkipModeChange(true);
            machine.setSkipSettingRead(run == 2);
            FinalWatch watch(machine);
            machine.start();
            // Attached again as it starts, twice, as the window does.
            machine.setSensor(h.sensor.get());
            machine.setSensor(h.sensor.get());
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), run, TestWaits::eventMs);
            QCOMPARE(watch.entered(), QStringLiteral("FinishedState"));
            h.sensor->pauseMeasurement();
            QTRY_VERIFY(!h.sensor->isMeasuring());
            machine.setSensor(h.sensor.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly), states);
        }
    }

    // Another scanner is never put under a running machine: it stops, and takes the scanner
    // once stopped; the next run talks to the new scanner only.
    void anotherScannerWaitsForTheStop()
    {
        HandleOnEmulator first(EmulatorModel::RV, 7, false);
        HandleOnEmulator second(EmulatorModel::RVA, 2, false);
        QVERIFY(first.ready);
        QVERIFY(second.ready);
        SensorMonitorMachine machine;
        machine.setSensor(first.sensor.get());
        const QList<QAbstractState *> states = machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
        first.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Swallow, EmulatorFaults::untilCleared);
        machine.setSkipSettingRead(true);
        QSignalSpy stopped(&machine, &QStateMachine::stopped);
        machine.start();
        QTRY_VERIFY(inState(machine, QStringLiteral("MonitorModeChangeState")));
        machine.setSensor(second.sensor.get());
        QVERIFY(stopped.wait(TestWaits::eventMs));
        QCOMPARE(machine.sensor(), second.sensor.get());
        QCOMPARE(machine.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly), states);

        // The first scanner's signals move the machine no more; the second's do.
        QSignalSpy ready(&machine, &SensorMonitorMachine::monitorModeChangeReady);
        emit first.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 0);
        emit second.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 1);
        first.emulator->clearRecords();
        second.emulator->clearRecords();
        FinalWatch watch(machine);
        QSignalSpy finished(&machine, &QState::finished);
        machine.setSkipModeChange(false);
        machine.setSkipSettingRead(true);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(watch.entered(), QStringLiteral("FinishedState"));
        QVERIFY(second.emulator->requests().contains("NM00"));
        QVERIFY(!first.emulator->requests().contains("NM00"));
    }

    // A scanner handed over and taken back before the run has stopped: the machine stays on
    // the scanner it had, and the other one's signals never move it.
    void scannerTakenBackBeforeTheStopStaysAttached()
    {
        HandleOnEmulator first(EmulatorModel::RV, 7, false);
        HandleOnEmulator second(EmulatorModel::RVA, 2, false);
        QVERIFY(first.ready);
        QVERIFY(second.ready);
        SensorMonitorMachine machine;
        machine.setSensor(first.sensor.get());
        first.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Swallow, EmulatorFaults::untilCleared);
        machine.setSkipSettingRead(true);
        QSignalSpy stopped(&machine, &QStateMachine::stopped);
        machine.start();
        QTRY_VERIFY(inState(machine, QStringLiteral("MonitorModeChangeState")));
        machine.setSensor(second.sensor.get());
        machine.setSensor(first.sensor.get());
        QVERIFY(stopped.wait(TestWaits::eventMs));
        QCOMPARE(machine.sensor(), first.sensor.get());

        QSignalSpy ready(&machine, &SensorMonitorMachine::monitorModeChangeReady);
        emit second.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 0);
        emit first.sensor->modeChanged(KSensor::NormalMode, false);
        QCOMPARE(ready.count(), 1);
    }

    void cancelBeforeARunDoesNotReachTheNext()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        machine.setSkipModeChange(true);
        machine.setSkipSettingRead(true);
        emit machine.stateMachineCancelled();
        FinalWatch watch(machine);
        QSignalSpy finished(&machine, &QState::finished);
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(watch.entered(), QStringLiteral("FinishedState"));
    }

    void cancelInARunClearsTheFlags()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        machine.setSkipSettingRead(true);
        h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Swallow, EmulatorFaults::untilCleared);
        FinalWatch watch(machine);
        QSignalSpy finished(&machine, &QState::finished);
        machine.start();
        QTRY_VERIFY(inState(machine, QStringLiteral("MonitorModeChangeState")));
        QCOMPARE(finished.count(), 0);
        emit machine.stateMachineCancelled();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(watch.entered(), QStringLiteral("CancelledState"));
        QVERIFY(!machine.skipSettingRead());
    }

    // A run that ends while the configuration read it asked for still goes on (cancelled from
    // the overlay, or stopped to be started again) ends that read with it: the next run's read
    // is a read of its own, not the stop of the one left behind, and the run reaches the live
    // scans.
    void endedRunEndsItsRead_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("stopped") << false;
    }

    void endedRunEndsItsRead()
    {
        QFETCH(bool, cancel);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        SensorMonitorMachine machine;
        machine.setSensor(h.sensor.get());
        machine.setSkipModeChange(true);
        SensorReadMachine *read = h.sensor->currentReadMachine();
        QVERIFY(read);
        // A slow scanner: the read is still going when the run ends.
        h.emulator->setReplyDelay(200);
        QSignalSpy finished(&machine, &QState::finished);
        QSignalSpy stopped(&machine, &QStateMachine::stopped);
        machine.start();
        QTRY_VERIFY(inState(machine, QStringLiteral("SettingReadState")) && read->isRunning());
        if (cancel)
            emit machine.stateMachineCancelled();
        else
            machine.stop();
        QTRY_COMPARE(finished.count() + stopped.count(), 1);

        // The next run asks for a read; the scanner answers at once from then on.
        connect(&machine, &SensorMonitorMachine::readSettingStarted, h.emulator.get(),
            [&h] { h.emulator->setReplyDelay(0); });
        FinalWatch watch(machine);
        QSignalSpy areas(h.sensor.get(), &SafetySensor::allAreasReady);
        finished.clear();
        machine.setSkipModeChange(true);
        machine.start();
        QVERIFY(finished.wait(TestWaits::operationMs));
        QCOMPARE(watch.entered(), QStringLiteral("FinishedState"));
        QCOMPARE(areas.count(), 1);
        QVERIFY(h.sensor->isMeasuring());
    }

    void versionInfo_data()
    {
        QTest::addColumn<QByteArrayList>("version");
        QTest::addColumn<bool>("written");
        QTest::newRow("seven items") << QByteArrayList{" RV-X ", " 2.40 ", "a", "b", "c", " SN123 ", "d"} << true;
        QTest::newRow("six items") << QByteArrayList{"RV-X", "2.40", "a", "b", "c", "SN123"} << false;
    }

    void versionInfo()
    {
        QFETCH(QByteArrayList, version);
        QFETCH(bool, written);
        SensorMonitorMachine machine;
        QSignalSpy changed(&machine, &SensorMonitorMachine::sensorSettingsChanged);
        GeneralSetting *general = machine.sensorSettings()->generalSetting();
        const QString firmware = general->firmwareVersion();
        QVERIFY(QMetaObject::invokeMethod(&machine, "changeVersionInfo", Q_ARG(QByteArrayList, version)));
        QCOMPARE(changed.count(), written ? 1 : 0);
        if (written) {
            QCOMPARE(changed.first().first().value<SafetyData::SafetySensorSettings *>(), machine.sensorSettings());
            QCOMPARE(general->sensorModel(), QStringLiteral("RV-X"));
            QCOMPARE(general->firmwareVersion(), QStringLiteral("2.40"));
            QCOMPARE(general->serialNumber(), QStringLiteral("SN123"));
        } else {
            QCOMPARE(general->firmwareVersion(), firmware);
        }
    }

    void nullSensorBuildsNothing()
    {
        SensorMonitorMachine machine;
        machine.setSensor(nullptr);
        QVERIFY(machine.findChildren<QAbstractState *>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSensorMonitorMachine)
#include "tst_sensormonitormachine.moc"
