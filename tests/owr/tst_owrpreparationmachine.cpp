/*
 * Drives OWR_PreparationMachine through its request sequence and checks the order, the error
 * messages and the log. The sequence is setting mode, reading the thresholds, setting the
 * incomplete flag, writing new thresholds, reboot, lockout query, setting mode again and developer
 * mode. Most tests answer through PreparationRelay, which records requests and replies from the
 * event loop; a test replaces its settingMode or reboot function to bring in a failure or a stray
 * reply. requestOrderOnTheEmulator instead joins the command, sensor and reboot classes to an
 * emulated scanner and compares the requests that reached it. Singletons and the wait scale are
 * reset around each test.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrpreparationmachine.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Plays the main machine, the dialog and the command set: records every request as the
// command set would send it and answers it as the scanner's handle reports it.
struct PreparationRelay {
    // The connected lambdas keep this, so the relay must not move and must exist as long as the
    // machine's events are processed. The rva argument has to match the type given to
    // setModelType, because it selects the entry names used in the records and replies.
    explicit PreparationRelay(OWR_PreparationMachine &m, bool rva)
        : machine(m)
    {
        const QString low = QStringLiteral("reserved_1");
        const QString high = rva ? QStringLiteral("contami_error_value") : QStringLiteral("reserved_2");
        const QString incomplete = rva ? QStringLiteral("contami_calibration_incomplete") : QStringLiteral("s_reserved_02");
        // Replying from a zero timer lets the emitting code of the machine return first, so the
        // answer arrives as an event of its own and not nested inside the request. With the
        // machine as context object, a reply still pending when the machine is destroyed is
        // dropped.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        // settingMode is looked up when the timer fires, not when the connection is made, so a
        // test can replace it after building the relay. The same holds for reboot below.
        QObject::connect(&machine, &OWR_PreparationMachine::changeSettingModeSignal, &machine, [this, later] {
            requests << "PD";
            later([this] { settingMode(); });
        });
        // The RVA sequence has no low threshold request; if the machine sent one, CRreserved_1
        // would appear in requests and break the comparison.
        QObject::connect(&machine, &OWR_PreparationMachine::getContamiLowSignal, &machine, [this, later, low] {
            requests << "CR" + low;
            later([this, low] { machine.setConfigurationData(SharpGeneralData(low, "0123")); });
        });
        QObject::connect(&machine, &OWR_PreparationMachine::getContamiHighSignal, &machine, [this, later, high] {
            requests << "CR" + high;
            later([this, high] { machine.setConfigurationData(SharpGeneralData(high, "0456")); });
        });
        // Values are recorded as four uppercase hex digits, so 500 becomes 1F4 and then 01F4. Each
        // connection below stores its own copy of write, which lets it be used after the
        // constructor has returned.
        const auto write = [this, later](const QString &name, int value) {
            requests << QStringLiteral("CW%1=%2").arg(name, QString::number(value, 16).toUpper().rightJustified(4, '0'));
            later([this] { machine.configurationWriteDone(); });
        };
        QObject::connect(&machine, &OWR_PreparationMachine::setContamiIncompleteSignal, &machine,
                         [write, incomplete](bool flag) { write(incomplete, flag ? 1 : 0); });
        QObject::connect(&machine, &OWR_PreparationMachine::setContamiLowThresholdSignal, &machine,
                         [write, low](int value) { write(low, value); });
        QObject::connect(&machine, &OWR_PreparationMachine::setContamiHighThresholdSignal, &machine,
                         [write, high](int value) { write(high, value); });
        QObject::connect(&machine, &OWR_PreparationMachine::setDeveloperModeSignal, &machine,
                         [write](int value) { write(QStringLiteral("developer_mode"), value); });
        QObject::connect(&machine, &OWR_PreparationMachine::rebootRequestSignal, &machine, [this, later](RebootType type) {
            requests << QStringLiteral("reboot %1").arg(int(type));
            later([this] { reboot(); });
        });
        // lockout is read when the answer is sent, so setting it after construction still takes
        // effect.
        QObject::connect(&machine, &OWR_PreparationMachine::getLockoutStateSignal, &machine, [this, later] {
            requests << "AR00";
            later([this] { machine.setLockoutState(lockout); });
        });
        // The default answers report success. A replacement must itself call one of the machine's
        // slots, or the machine gets no answer to that request.
        settingMode = [this] { machine.changedSettingMode(); };
        reboot = [this] { machine.rebooted(); };
    }

    OWR_PreparationMachine &machine;
    QStringList requests;
    bool lockout = false;
    std::function<void()> settingMode;
    std::function<void()> reboot;
};

void setModelType(int modelType)
{
    // The tests choose the model only through the product name in this singleton. Any modelType
    // other than 1 gives the RV name.
    OWR_AdjustParameters::instance()->setInformation(
        {OwrTest::informationEntry("product_name", modelType == 1 ? "VT7N-HA05RV" : "VT7N-H05RV")});
}

} // namespace

class TestOwrPreparationMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each data row. The product name set by an earlier row
        // would otherwise still be there for the row that needs none.
        OwrTest::resetSingletons();
        // Shortens the machine's pauses to a tenth: the 100 ms after a setting mode answer become
        // about 10 ms.
        OwrWait::setScaleForTests(0.1);
    }
    void cleanup()
    {
        // The scale outlives a single test. Qt Test calls cleanup after a failed test too, so a
        // changed scale does not reach the next one.
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    void requestOrder_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("threshold");
        // RV has two thresholds. Both are read before the incomplete flag is written, and only
        // then are they replaced, low with 0 and high with 500 (01F4 in hex). The last column is
        // the high value in decimal, as the log shows it.
        QTest::newRow("RV") << 0
                            << QStringList{"PD",
                                           "CRreserved_1",
                                           "CRreserved_2",
                                           "CWs_reserved_02=0001",
                                           "CWreserved_1=0000",
                                           "CWreserved_2=01F4",
                                           "reboot 0",
                                           "AR00",
                                           "PD",
                                           "CWdeveloper_mode=0009"}
                            << 500;
        // RVA has a single threshold, handled through the high signals: it is read once and set to
        // 0, so the sequence is two requests shorter than for RV.
        QTest::newRow("RVA") << 1
                             << QStringList{"PD",
                                            "CRcontami_error_value",
                                            "CWcontami_calibration_incomplete=0001",
                                            "CWcontami_error_value=0000",
                                            "reboot 0",
                                            "AR00",
                                            "PD",
                                            "CWdeveloper_mode=0009"}
                             << 0;
        QTest::newRow("unsupported type as RV") << 3
                                                << QStringList{"PD",
                                                               "CRreserved_1",
                                                               "CRreserved_2",
                                                               "CWs_reserved_02=0001",
                                                               "CWreserved_1=0000",
                                                               "CWreserved_2=01F4",
                                                               "reboot 0",
                                                               "AR00",
                                                               "PD",
                                                               "CWdeveloper_mode=0009"}
                                                << 500;
    }
    void requestOrder()
    {
        QFETCH(int, modelType);
        QFETCH(QStringList, requests);
        QFETCH(int, threshold);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        // For type 3 no product name is set after the reset in init, and the machine has to fall
        // back to the RV sequence.
        if (modelType != 3)
            setModelType(modelType);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, modelType == 1);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        // The wait also runs the event loop, without which none of the relay's timers would fire.
        QTRY_COMPARE(succeeded.count(), 1);
        QCOMPARE(relay.requests, requests);
        const QStringList log = OwrTest::currentLogMessages();
        QVERIFY(log.contains(QStringLiteral("[writeThresholdValue]%1").arg(threshold)));
        QCOMPARE(log.count(QStringLiteral("[m_lockoutState]false")), 2);
        // One entry for each PD: at the start and again after the lockout answer.
        QCOMPARE(log.count(QStringLiteral("OWR_PreparationMachine::entryChangeSettingModeState")), 2);
        // Only the RV sequence reads reserved_1; 0123 is the relay's fixed reply to it.
        if (modelType != 1)
            QVERIFY(log.contains(QStringLiteral("[reserved_1]0123")));
    }

    void lockedOutScannerIsRefused()
    {
        setModelType(0);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, false);
        // The relay now answers AR00 with a lockout, the one difference from a successful RV run.
        relay.lockout = true;
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Sensor is in lockout state.\nCan not start adjustment."));
        // The refusal comes from the answer to AR00, so the flag, the thresholds and the reboot
        // have already been sent by then.
        QCOMPARE(relay.requests.last(), QStringLiteral("AR00"));
        // A second PD would mean that the machine went on towards developer mode in spite of the
        // lockout.
        QCOMPARE(relay.requests.count(QStringLiteral("PD")), 1);
    }

    void failedRebootEndsTheStep()
    {
        setModelType(1);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, true);
        // The reboot request is still recorded; only its answer changes from rebooted to
        // errorRebooted.
        relay.reboot = [&] { machine.errorRebooted(); };
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Calibration failed. Please try again.\nIf it fails "
                                                        "repeatedly, contact the help desk."));
        QCOMPARE(relay.requests.last(), QStringLiteral("reboot 0"));
        // The lockout query follows a successful reboot only, so it must be absent here.
        QVERIFY(!relay.requests.contains(QStringLiteral("AR00")));
    }

    void strayLockoutScanChangesNothing_data()
    {
        QTest::addColumn<bool>("afterTheAnswer");
        QTest::newRow("while waiting for the reboot") << false;
        QTest::newRow("while waiting for setting mode after the lockout answer") << true;
    }
    void strayLockoutScanChangesNothing()
    {
        QFETCH(bool, afterTheAnswer);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        setModelType(0);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, false);
        // Two live scans reporting lockout arrive while the machine waits for the reboot, or for
        // the second switch to setting mode once the lockout request has been answered.
        const auto strayScans = [&] {
            machine.setLockoutState(true);
            machine.setLockoutState(true);
        };
        int settingModes = 0;
        relay.settingMode = [&] {
            // The first PD opens the sequence and the second follows the AR00 answer. At the
            // second one the machine has already accepted "not locked out", and a late true must
            // not turn that into a refusal.
            if (++settingModes == 2 && afterTheAnswer)
                strayScans();
            machine.changedSettingMode();
        };
        relay.reboot = [&] {
            if (!afterTheAnswer)
                strayScans();
            // The stray scans come before this call, while the machine is still waiting for the
            // reboot. Sent after it, they could meet the lockout query, where a true is a real
            // answer.
            machine.rebooted();
        };
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        // Skips the six RV requests before the reboot: PD, two reads and three writes. The rest
        // must look the same as without stray scans, with a single AR00.
        QCOMPARE(relay.requests.mid(6), (QStringList{"reboot 0", "AR00", "PD", "CWdeveloper_mode=0009"}));
        // Both scans have to be logged as ignored; taking one of them as the answer would end in
        // the failure that lockedOutScannerIsRefused expects.
        QCOMPARE(OwrTest::currentLogMessages().count(QStringLiteral("[ignored/m_lockoutState]true")), 2);
    }

    void unaskedConfigurationReplyIsAnError()
    {
        setModelType(0);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, false);
        // The machine is waiting for changedSettingMode and gets a configuration entry instead.
        // The entry name is one RV does read later, so it is the moment that makes the reply
        // wrong, not the name.
        relay.settingMode = [&] { machine.setConfigurationData(SharpGeneralData("reserved_2", "0001")); };
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        // This failure carries no text, unlike the lockout, reboot and retry errors.
        QCOMPARE(machine.errorMessage(), QString());
        // The machine stops at once: neither the first read nor anything after it is sent.
        QCOMPARE(relay.requests, QStringList{"PD"});
    }

    void settingModeAnswersWaitTheirPause()
    {
        OwrWait::setScaleForTests(1.0); // the 100 ms pause itself
        setModelType(1);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, true);
        QList<qint64> developerModeAfter;
        QElapsedTimer clock;
        // The clock restarts at each setting mode answer, so both times below are measured from
        // the latest answer and not from the start of the machine.
        relay.settingMode = [&] {
            clock.start();
            machine.changedSettingMode();
        };
        // For RVA the high threshold read is the first request after the first PD, and the
        // developer mode write is the first after the second PD. Together they cover the pause at
        // both places.
        connect(&machine, &OWR_PreparationMachine::getContamiHighSignal, &machine,
                [&] { developerModeAfter << clock.elapsed(); });
        connect(&machine, &OWR_PreparationMachine::setDeveloperModeSignal, &machine,
                [&] { developerModeAfter << clock.elapsed(); });
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        // One time from each signal. The size is checked first because at() needs a valid index.
        QCOMPARE(developerModeAfter.size(), 2);
        QVERIFY(developerModeAfter.at(0) >= 100);
        QVERIFY(developerModeAfter.at(1) >= 100);
    }

    void requestOrderOnTheEmulator_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QList<QByteArray>>("requests");
        // Seen from the scanner, each write is followed by a read of the same entry, which the
        // relay sequences do not show. The reboot appears as FE01 and two IN requests in place of
        // "reboot 0".
        QTest::newRow("RV") << 0
                            << QList<QByteArray>{"PD",
                                                 "CRreserved_1",
                                                 "CRreserved_2",
                                                 "CWs_reserved_02=0001",
                                                 "CRs_reserved_02",
                                                 "CWreserved_1=0000",
                                                 "CRreserved_1",
                                                 "CWreserved_2=01F4",
                                                 "CRreserved_2",
                                                 "FE01",
                                                 "IN",
                                                 "IN",
                                                 "AR00",
                                                 "PD",
                                                 "CWdeveloper_mode=0009",
                                                 "CRdeveloper_mode"};
        // The same pattern with one threshold: contami_error_value is read, written, and read
        // again after the write.
        QTest::newRow("RVA") << 1
                             << QList<QByteArray>{"PD",
                                                  "CRcontami_error_value",
                                                  "CWcontami_calibration_incomplete=0001",
                                                  "CRcontami_calibration_incomplete",
                                                  "CWcontami_error_value=0000",
                                                  "CRcontami_error_value",
                                                  "FE01",
                                                  "IN",
                                                  "IN",
                                                  "AR00",
                                                  "PD",
                                                  "CWdeveloper_mode=0009",
                                                  "CRdeveloper_mode"};
    }
    void requestOrderOnTheEmulator()
    {
        QFETCH(int, modelType);
        QFETCH(QList<QByteArray>, requests);
        // Replaces the 0.1 set by init; cleanup restores the normal scale.
        OwrWait::setScaleForTests(0.01);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        const bool rva = modelType == 1;
        // Declared before the command and both machines and therefore destroyed after them, which
        // matters because sensor below is a plain pointer into it.
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        QVERIFY(handle.ready);
        handle.emulator->setRestartTime(50);
        // One not-ready read goes with the two IN requests that the expected lists hold after
        // FE01; another count here would need other lists.
        handle.emulator->setNotReadyReads(1);
        setModelType(modelType);
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        SafetySensor *sensor = handle.sensor.get();
        command->setSensor(sensor);
        // wait() below returns true only for a signal emitted after it is called, so the list has
        // to arrive through the event loop. Spy and connection are both in place before the
        // request goes out.
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        connect(sensor, &SafetySensor::configurationListDone, command.get(), &OWR_AbstractProdutCommand::setConfigurationList);
        // Loads the configuration list into the command before the machine sends its first
        // request. These requests are not part of the expected sequence and are cut off later with
        // before.
        command->getConfigurationList();
        QVERIFY(list.wait(TestWaits::eventMs));

        // The main machine's relay and the dialog's reboot handling.
        OWR_PreparationMachine machine;
        OWR_RebootMachine reboot(nullptr, true);
        OWR_AbstractProdutCommand *c = command.get();
        connect(&machine, &OWR_PreparationMachine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(&machine, &OWR_PreparationMachine::getContamiLowSignal, c, &OWR_AbstractProdutCommand::getContamiLowThreshold);
        connect(&machine, &OWR_PreparationMachine::getContamiHighSignal, c, &OWR_AbstractProdutCommand::getContamiHighThreshold);
        connect(&machine, &OWR_PreparationMachine::setContamiIncompleteSignal, c, &OWR_AbstractProdutCommand::setContamiIncomplete);
        connect(&machine, &OWR_PreparationMachine::setContamiLowThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiLowThreshold);
        connect(&machine, &OWR_PreparationMachine::setContamiHighThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiHighThreshold);
        connect(&machine, &OWR_PreparationMachine::getLockoutStateSignal, c, &OWR_AbstractProdutCommand::getLockoutState);
        connect(&machine, &OWR_PreparationMachine::setDeveloperModeSignal, c, &OWR_AbstractProdutCommand::setDeveloperMode);
        connect(sensor, &SafetySensor::settingModeReady, &machine, &OWR_PreparationMachine::changedSettingMode);
        // The command gets the entry first. The machine may react by sending its next request
        // through the same command, which should have the new value by then.
        connect(sensor, &SafetySensor::configurationReadDone, &machine, [&](const SharpGeneralData &entry) {
            c->setConfigurationData(entry);
            machine.setConfigurationData(entry);
        });
        connect(sensor, &SafetySensor::configurationWriteDone, &machine, &OWR_PreparationMachine::configurationWriteDone);
        // Every measurement is passed on, whether or not the machine has asked for the lockout
        // state; strayLockoutScanChangesNothing covers the ones it did not ask for.
        connect(sensor, &SafetySensor::measurmentReady, &machine,
                [&](const SafetyLogData &scan) { machine.setLockoutState(scan.status.lockoutStatus); });
        connect(&reboot, &OWR_AbstractRebootMachine::writeConfirmSignal, c, &OWR_AbstractProdutCommand::writeConfirm);
        connect(&reboot, &OWR_AbstractRebootMachine::reConnectSignal, c, &OWR_AbstractProdutCommand::reConnect);
        connect(&reboot, &OWR_AbstractRebootMachine::getInformationSignal, c, &OWR_AbstractProdutCommand::getInformation);
        connect(c, &OWR_AbstractProdutCommand::closedSignal, &reboot, &OWR_AbstractRebootMachine::closeSuccess);
        connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, &reboot, &OWR_AbstractRebootMachine::reConnectSuccess);
        connect(c, &OWR_AbstractProdutCommand::reConnectFailed, &reboot, &OWR_AbstractRebootMachine::reConnectFaild);
        // The command handles the end of the flash write first, through closeSensor. The reboot
        // machine is told only while it runs, because these sensor signals can also come outside a
        // reboot.
        connect(sensor, &SafetySensor::flashWriteEnded, &reboot, [&](SafetyProtocolCommand::ConfirmStatus status) {
            c->closeSensor(status);
            if (reboot.isRunning())
                reboot.receiveFlashEndCommand(status);
        });
        // Information replies matter to the reboot machine only between its start and its end.
        connect(sensor, &SafetySensor::infoReadDone, &reboot, [&](const QVector<SharpGeneralData> &info) {
            if (reboot.isRunning())
                reboot.infoRead(info);
        });
        connect(&machine, &OWR_PreparationMachine::rebootRequestSignal, &reboot, [&](RebootType type) {
            // On a mismatch QCOMPARE leaves only this lambda. The reboot is then not started, and
            // the test goes on to the wait below, which runs into its timeout.
            QCOMPARE(type, ConfirmReboot);
            reboot.start();
        });
        // These two connections take the place of the relay's reboot function: the end of the
        // reboot machine lets the preparation go on, its failure ends the preparation.
        connect(&reboot, &QState::finished, &machine, &OWR_PreparationMachine::rebooted);
        connect(&reboot, &OWR_AbstractMachine::failureSignal, &machine, &OWR_PreparationMachine::errorRebooted);

        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // Number of requests already sent for connecting and for the configuration list;
        // mid(before) leaves only those of the machine.
        const int before = handle.requests().size();
        machine.start();
        // Waits for either outcome, so a failure is reported at once with its message and not only
        // after the timeout. If neither comes, the requests sent so far are printed to show where
        // the sequence stopped.
        const bool ended = QTest::qWaitFor([&] { return succeeded.count() + failed.count() == 1; }, TestWaits::eventMs);
        QVERIFY2(ended, handle.requests().mid(before).join(' ').constData());
        QVERIFY2(succeeded.count() == 1, qPrintable(machine.errorMessage()));
        QCOMPARE(handle.requests().mid(before), requests);
        // The request list shows that the write was sent; this shows that the emulated scanner
        // stored it.
        QCOMPARE(handle.emulator->sharpEntry("developer_mode"), QByteArray("0009"));
    }

    void retryErrorWhileWaiting()
    {
        setModelType(0);
        OWR_PreparationMachine machine;
        PreparationRelay relay(machine, false);
        // The command gives up in place of a reboot answer. The expected text differs from that of
        // errorRebooted, so the two causes stay distinguishable for the user.
        relay.reboot = [&] { machine.commandRetryCountError(); };
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
    }
};

// QTEST_MAIN supplies main() with an application object, which the timers and queued events of
// these tests need.
QTEST_MAIN(TestOwrPreparationMachine)
#include "tst_owrpreparationmachine.moc"
