/*
 * Tests the two machines that end a flash write. One confirms with FE01, waits for the restart,
 * reconnects and polls device_state until it reads 3; the other sends FE03 and ends after a short
 * wait with the link kept. A machine emits requests as signals and moves on when its answering
 * methods are called. RebootScript gives those answers by hand and records the order of requests,
 * while the emulator tests use wireAsTheDialog to join the machine to a command set and a sensor.
 * Waits run at a global scale that init shrinks and cleanup restores.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/machines/owrwithoutrebootmachine.h"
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

// Builds a reply of product_name followed by one device_state entry per string. Two strings give a
// reply with a repeated entry, and an empty list gives one without device_state.
QVector<SharpGeneralData> deviceStateReply(const QStringList &states)
{
    QVector<SharpGeneralData> reply{OwrTest::informationEntry("product_name", "VT7N-H05RV")};
    for (const QString &state : states)
        reply.append(OwrTest::informationEntry("device_state", state, "d"));
    return reply;
}

// Plays the dialog and the command set by hand: the flash-write end closes at once, the
// reconnection succeeds, and each information request is answered with the next reply.
struct RebootScript {
    // The connections live as long as the machine but their lambdas use this script, so the
    // machine must not run on after the script is gone.
    explicit RebootScript(OWR_AbstractRebootMachine &m)
        : machine(m)
    {
        // Answers come from a zero timer, after the emitting call has returned. A direct answer
        // would re-enter the machine in the middle of the step that asked for it.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        QObject::connect(&machine, &OWR_AbstractRebootMachine::writeConfirmSignal, &machine, [this, later] {
            events << "FE01";
            later([this] { machine.closeSuccess(); });
        });
        QObject::connect(&machine, &OWR_AbstractRebootMachine::writeConfirmWithOutRebootSignal, &machine,
                         [this, later] {
                             events << "FE03";
                             later([this] { machine.receiveFlashEndCommand(SafetyProtocolCommand::Discard); });
                         });
        QObject::connect(&machine, &OWR_AbstractRebootMachine::reConnectSignal, &machine, [this, later] {
            events << "reconnect";
            later([this] { machine.reConnectSuccess(); });
        });
        QObject::connect(&machine, &OWR_AbstractRebootMachine::getInformationSignal, &machine, [this, later] {
            events << "IN";
            // Once the prepared replies are used up, the answer is state 1, which means not ready.
            // A machine that misread a reply therefore goes on polling and does not hang without
            // an answer.
            const QVector<SharpGeneralData> reply = replies.isEmpty() ? deviceStateReply({"1"}) : replies.takeFirst();
            // The reply is captured by value, since the local variable is gone when the timer
            // fires.
            later([this, reply] { machine.infoRead(reply); });
        });
    }
    OWR_AbstractRebootMachine &machine;
    // Used from the front, one for each information request. Fill it before the machine starts.
    QList<QVector<SharpGeneralData>> replies;
    QStringList events;
};

// The dialog's wiring of a reboot machine to the command set and the handle.
void wireAsTheDialog(OWR_AbstractRebootMachine &machine, OWR_AbstractProdutCommand &command, SafetySensor &sensor)
{
    // The command set is captured by reference further down, so it has to outlive the machine. The
    // tests ensure this by declaring it first.
    QObject::connect(&machine, &OWR_AbstractRebootMachine::writeConfirmSignal, &command, &OWR_AbstractProdutCommand::writeConfirm);
    QObject::connect(&machine, &OWR_AbstractRebootMachine::writeConfirmWithOutRebootSignal, &command, &OWR_AbstractProdutCommand::writeConfirmWithOutReboot);
    QObject::connect(&machine, &OWR_AbstractRebootMachine::reConnectSignal, &command, &OWR_AbstractProdutCommand::reConnect);
    QObject::connect(&machine, &OWR_AbstractRebootMachine::getInformationSignal, &command, &OWR_AbstractProdutCommand::getInformation);
    QObject::connect(&command, &OWR_AbstractProdutCommand::closedSignal, &machine, &OWR_AbstractRebootMachine::closeSuccess);
    QObject::connect(&command, &OWR_AbstractProdutCommand::reConnectSuccess, &machine, &OWR_AbstractRebootMachine::reConnectSuccess);
    QObject::connect(&command, &OWR_AbstractProdutCommand::reConnectFailed, &machine, &OWR_AbstractRebootMachine::reConnectFaild);
    // One reply serves two receivers. closeSensor acts on Confirm and announces the close later,
    // from the event loop, so the machine hears of the flash end before it hears of the close. The
    // running check keeps a late reply away from a machine that has already ended.
    QObject::connect(&sensor, &SafetySensor::flashWriteEnded, &machine,
                     [&machine, &command](SafetyProtocolCommand::ConfirmStatus status) {
                         command.closeSensor(status);
                         if (machine.isRunning())
                             machine.receiveFlashEndCommand(status);
                     });
    // The sensor reports information reads whoever asked for them, so they are passed on just
    // while the machine runs.
    QObject::connect(&sensor, &SafetySensor::infoReadDone, &machine, [&machine](const QVector<SharpGeneralData> &info) {
        if (machine.isRunning())
            machine.infoRead(info);
    });
}

} // namespace

class TestOwrRebootMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        OwrTest::resetSingletons();
        // At this scale the restart wait of 15 seconds takes 150 ms. Tests that measure or
        // interrupt a wait set a larger scale themselves.
        OwrWait::setScaleForTests(0.01);
    }
    void cleanup()
    {
        // The scale is shared by the whole process, so it is put back even when a test has failed.
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // Each inner list holds the device_state values of one reply, and polls is the number of
    // information requests expected before the machine ends.
    void pollsTheDeviceState_data()
    {
        QTest::addColumn<QList<QStringList>>("states");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("polls");
        QTest::newRow("3 at once") << QList<QStringList>{{"3"}} << true << 1;
        // A leading zero does not matter, so 03 ends the polling just as 3 does.
        QTest::newRow("03") << QList<QStringList>{{"03"}} << true << 1;
        QTest::newRow("1, 1, 3") << QList<QStringList>{{"1"}, {"1"}, {"3"}} << true << 3;
        // Neither another number nor text that is no number ends the polling or counts as a
        // failure.
        QTest::newRow("2 and x poll again") << QList<QStringList>{{"2"}, {"x"}, {"3"}} << true << 3;
        // The first reply holds 3 and then 1, so it counts as 1 and another poll follows. The
        // second ends with 3 and succeeds, which makes two polls.
        QTest::newRow("last entry wins") << QList<QStringList>{{"3", "1"}, {"1", "3"}} << true << 2;
        // With no state ever received there is nothing to judge, and the machine fails on the
        // first reply without asking again.
        QTest::newRow("no entry") << QList<QStringList>{{}} << false << 1;
        // The second reply brings no state, so the 1 from the first still holds and polling
        // continues to the third. A missing entry is fatal only when no state came before it.
        QTest::newRow("no entry after one") << QList<QStringList>{{"1"}, {}, {"3"}} << true << 3;
        // An empty value is treated like a missing entry.
        QTest::newRow("empty value") << QList<QStringList>{{""}} << false << 1;
    }
    void pollsTheDeviceState()
    {
        QFETCH(QList<QStringList>, states);
        QFETCH(bool, succeeds);
        QFETCH(int, polls);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        // True selects the reboot that reconnects and polls afterwards; false ends after the
        // close.
        OWR_RebootMachine machine(nullptr, true);
        RebootScript script(machine);
        for (const QStringList &reply : states)
            script.replies << deviceStateReply(reply);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // Waits for either outcome, so a wrong one is reported by the next check at once and not
        // as a timeout.
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
        QStringList expected{"FE01", "reconnect"};
        for (int i = 0; i < polls; ++i)
            expected << "IN";
        QCOMPARE(script.events, expected);
        QCOMPARE(machine.errorMessage(), succeeds ? QString() : QStringLiteral("Failed to obtain parameters."));
        const QStringList log = OwrTest::currentLogMessages();
        // The three messages before these belong to the log's opening. The reboot type has to be
        // logged between the entries of the two states.
        QCOMPARE(log.mid(3, 3), (QStringList{"OWR_RebootMachine::entryStartState", "RebootType : ConfirmReboot",
                                             "OWR_RebootMachine::entrySendFEState"}));
        QVERIFY(log.contains(QStringLiteral("reConnectSignal")));
    }

    // Information replies as the scanner frames them ("name,kind=value" fields, the CRC digits
    // right after the last field, which may be empty), through the real decoder: what the
    // adjustment parameters keep of all of them in turn, and how a reboot polling with them ends.
    void informationRepliesAsTheScannerSendsThem_data()
    {
        // Each row feeds the same replies first to the adjustment parameters and then to a reboot
        // machine, so the columns hold what both are expected to make of them.
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<bool>("rebootSucceeds");
        QTest::addColumn<int>("polls");
        const QByteArray all = "IN00:product_name,s=VT7N-HA05RV:serial_number,s=SN77:firmware_version,s=1.01:"
                               "fpga_version,s=1.00:device_state,d=3";
        // The trailing colon adds an empty last field. The entry before it must still be read
        // whole, and the empty one must not disturb the result.
        QTest::newRow("every entry, empty last field")
            << QList<QByteArray>{all + ":"} << 1 << "SN77" << "1.01" << "1.00" << true << 1;
        QTest::newRow("every entry, \"device_state\" last") << QList<QByteArray>{all} << 1 << "SN77" << "1.01"
                                                                << "1.00" << true << 1;
        // The product name is in lower case and still has to give model type 0.
        QTest::newRow("another order, \"product_name\" last")
            << QList<QByteArray>{"IN00:device_state,d=3:fpga_version,s=21190000:serial_number,s=SN78:"
                                 "firmware_version,s=2.04:product_name,s=vt7n-h05rv"}
            << 0 << "SN78" << "2.04" << "21190000" << true << 1;
        QTest::newRow("another order, empty last field")
            << QList<QByteArray>{"IN00:firmware_version,s=2.04:device_state,d=3:product_name,s=VT7N-H05RV:"
                                 "serial_number,s=SN78:"}
            << 0 << "SN78" << "2.04" << "" << true << 1;
        // One unknown entry stands in the middle and one at the end. Both are passed over, and the
        // state before the last one still counts.
        QTest::newRow("an unknown entry")
            << QList<QByteArray>{"IN00:product_name,s=VT7N-H05RV:board_temperature,d=41:serial_number,s=SN79:"
                                 "device_state,d=3:operating_hours,d=1200"}
            << 0 << "SN79" << "" << "" << true << 1;
        // The second reply has no product name, so model type 1 from the first one stays while the
        // serial number moves on to SN81. State 2 and then 3 makes two polls.
        QTest::newRow("without \"product_name\" after one with it")
            << QList<QByteArray>{"IN00:product_name,s=VT7N-HA05RV:serial_number,s=SN80:device_state,d=2",
                                 "IN00:serial_number,s=SN81:device_state,d=3:"}
            << 1 << "SN81" << "" << "" << true << 2;
        // 3 is the model type as long as no product name has been received.
        QTest::newRow("never \"product_name\"")
            << QList<QByteArray>{"IN00:serial_number,s=SN82:device_state,d=3"} << 3 << "SN82" << "" << "" << true << 1;
        QTest::newRow("\"device_state\" 2, then 3")
            << QList<QByteArray>{"IN00:product_name,s=VT7N-H05RV:device_state,d=2:",
                                 "IN00:product_name,s=VT7N-H05RV:device_state,d=2",
                                 "IN00:product_name,s=VT7N-H05RV:device_state,d=3"}
            << 0 << "" << "" << "" << true << 3;
        QTest::newRow("without \"device_state\"")
            << QList<QByteArray>{"IN00:product_name,s=VT7N-H05RV:serial_number,s=SN83"} << 0 << "SN83" << ""
            << "" << false << 1;
        // The decoder's own example: entries the replacement does not know.
        QTest::newRow("entries a and d") << QList<QByteArray>{"IN00:a,b=c:d,e=f"} << 3 << "" << "" << "" << false << 1;
    }
    void informationRepliesAsTheScannerSendsThem()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, modelType);
        QFETCH(QString, serial);
        QFETCH(QString, firmware);
        QFETCH(QString, fpga);
        QFETCH(bool, rebootSucceeds);
        QFETCH(int, polls);
        // Decoding is finished before anything is compared, so a reply the decoder refuses is
        // reported as such and not as a wrong value later.
        QList<QVector<SharpGeneralData>> decoded;
        for (const QByteArray &reply : replies) {
            bool accepted = false;
            decoded << OwrTest::decodeInformation(reply, &accepted);
            QVERIFY2(accepted, reply.constData());
        }

        // A singleton that init has reset, so the values below come from this row alone. The
        // replies are applied in turn on top of one another, as they would be while polling.
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        for (const QVector<SharpGeneralData> &entries : qAsConst(decoded))
            parameters->setInformation(entries);
        QCOMPARE(parameters->modelType(), modelType);
        QCOMPARE(parameters->serialNumber(), serial);
        QCOMPARE(parameters->firmwareVersion(), firmware);
        QCOMPARE(parameters->fpgaVersion(), fpga);

        OWR_RebootMachine machine(nullptr, true);
        RebootScript script(machine);
        script.replies = decoded;
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // A reply read wrongly leaves the machine polling the script's "not ready" answers up to its
        // bound, which ends it too.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        QVERIFY2(succeeded.count() == (rebootSucceeds ? 1 : 0), qPrintable(machine.errorMessage()));
        // Counts the requests as well as the outcome: a reply that was misread and made good by a
        // later one would show as an extra poll.
        QCOMPARE(script.events.count(QStringLiteral("IN")), polls);
        if (rebootSucceeds)
            QCOMPARE(machine.currentDeviceState(), QStringLiteral("3"));
        else
            QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
    }

    void pollingIsBounded()
    {
        // The script gets no replies, so it answers not ready each time and the limit of the
        // machine itself has to end the run.
        OWR_RebootMachine machine(nullptr, true);
        RebootScript script(machine);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::operationMs);
        // The last permitted poll is still sent and answered; one more or one fewer would break
        // this equality.
        QCOMPARE(script.events.count(QStringLiteral("IN")), OWR_RebootMachine::maxPolls);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
    }

    void notConnectRebootEndsAfterTheClose()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_RebootMachine machine(nullptr, false);
        RebootScript script(machine);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy notReconnect(&machine, &OWR_AbstractRebootMachine::notReConnectSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        // The run is over once the close is reported: no reconnection and no information request
        // may follow FE01.
        QCOMPARE(script.events, QStringList{"FE01"});
        QCOMPARE(notReconnect.count(), 1);
        QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("RebootType : NotConnectReboot")));
        QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("notReConnectSignal")));
    }

    void flashEndReplyDoesNotMoveTheRebootMachine()
    {
        OWR_RebootMachine machine(nullptr, true);
        QStringList events;
        connect(&machine, &OWR_AbstractRebootMachine::writeConfirmSignal, &machine, [&] {
            QTimer::singleShot(0, &machine, [&] {
                // The flash-end reply comes just before the close, the same order in which the
                // dialog's wiring delivers them.
                machine.receiveFlashEndCommand(SafetyProtocolCommand::Confirm);
                events << "close";
                machine.closeSuccess();
            });
        });
        connect(&machine, &OWR_AbstractRebootMachine::reConnectSignal, &machine, [&] {
            events << "reconnect";
            QTimer::singleShot(0, &machine, [&] {
                events << "reconnected";
                machine.reConnectSuccess();
            });
        });
        connect(&machine, &OWR_AbstractRebootMachine::getInformationSignal, &machine, [&] {
            events << "IN";
            // Stops at the first information request, since the order up to this point is all the
            // test needs.
            machine.stop();
        });
        machine.start();
        // Had the flash-end reply moved the machine on, the close would have skipped the
        // reconnection's answer and asked for the information first.
        QTRY_COMPARE(events, (QStringList{"close", "reconnect", "reconnected", "IN"}));
    }

    void forcedDisconnectionDuringTheRestartWait()
    {
        OwrWait::setScaleForTests(0.05); // 750 ms restart wait
        OWR_RebootMachine machine(nullptr, true);
        RebootScript script(machine);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // The disconnection comes on the first turn of the event loop once the restart wait
        // has begun, which runs that wait's own loop: inside the wait at any speed.
        QTimer disconnection;
        // A zero interval fires on each turn of the event loop, so the check below runs again as
        // soon as a wait opens its own loop.
        disconnection.setInterval(0);
        bool inTheWait = false;
        connect(&disconnection, &QTimer::timeout, &machine, [&] {
            // Pauses shorter than the restart wait do not reach this sum, so passing it means that
            // the restart wait itself has begun.
            if (OwrWait::pausedMilliseconds() < OwrWait::scaled(OWR_RebootMachine::restartWaitMs))
                return;
            // Stopped before the error is raised: the timer would otherwise fire again and report
            // a second disconnection.
            disconnection.stop();
            inTheWait = true;
            machine.forceDisconnectedError();
        });
        // A second receiver next to the script's own. The script still records FE01 and reports
        // the close, which leads the machine into the restart wait.
        connect(&machine, &OWR_AbstractRebootMachine::writeConfirmSignal, &machine, [&] {
            // The counter is global, so pauses made earlier must be cleared or the disconnection
            // would come before the wait.
            OwrWait::resetPausedMilliseconds();
            disconnection.start();
        });
        machine.start();
        QVERIFY(QTest::qWaitFor([&] { return failed.count() > 0; }, TestWaits::eventMs));
        QVERIFY(inTheWait);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
        // The wait runs in an event loop of its own, below the one that brought the failure
        // here: it is over, and it asked for no reconnection when it ended.
        QVERIFY(!machine.isRunning());
        // A wait that did not notice the failure would add a reconnect entry here when it ran out.
        QCOMPARE(script.events, QStringList{"FE01"});
    }

    void withOutRebootEndsAfterTheFlashEnd_data()
    {
        // The machine ends for each of these statuses alike. It needs the flash end to arrive and
        // does not depend on how the write ended.
        QTest::addColumn<int>("status");
        QTest::newRow("complete") << int(SafetyProtocolCommand::Complete);
        QTest::newRow("discard") << int(SafetyProtocolCommand::Discard);
        QTest::newRow("without restart") << int(SafetyProtocolCommand::ConfirmWithoutRestart);
    }
    void withOutRebootEndsAfterTheFlashEnd()
    {
        QFETCH(int, status);
        // The wait after the flash end is 300 ms unscaled. Half of it is still long enough to be
        // measured.
        OwrWait::setScaleForTests(0.5); // 150 ms
        OWR_WithOutRebootMachine machine;
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QElapsedTimer clock;
        connect(&machine, &OWR_AbstractRebootMachine::writeConfirmWithOutRebootSignal, &machine, [&] {
            QTimer::singleShot(0, &machine, [&, status] {
                // Started right before the reply, so the time taken to start the machine does not
                // count towards the 150 ms.
                clock.start();
                machine.receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus(status));
            });
        });
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        QVERIFY(clock.elapsed() >= 150);
        // A late reply after the end changes nothing.
        machine.receiveFlashEndCommand(SafetyProtocolCommand::Confirm);
        // The machine has already ended when the late reply arrives, so it must not report success
        // a second time.
        QCOMPARE(succeeded.count(), 1);
    }

    void confirmRebootOnTheEmulator_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("serial");
        QTest::newRow("RV") << 0 << false;
        QTest::newRow("RVA") << 1 << false;
        QTest::newRow("RV over the pty") << 0 << true;
    }
    void confirmRebootOnTheEmulator()
    {
        QFETCH(int, modelType);
        QFETCH(bool, serial);
        const bool rva = modelType == 1;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, serial);
        QVERIFY(handle.ready);
        handle.emulator->setRestartTime(100);
        // Two reads answer not ready and the third is ready, which explains the three IN requests
        // expected further down.
        handle.emulator->setNotReadyReads(2);
        QVERIFY(handle.enterSettingMode());
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        command->setSensor(handle.sensor.get());
        QSignalSpy started(handle.sensor.get(), &SafetySensor::writingStarted);
        command->writeStart();
        // The scanner has to be writing before the machine sends its confirmation, so the start is
        // awaited here and the machine is created afterwards.
        QVERIFY(started.wait(TestWaits::eventMs));

        OWR_RebootMachine machine(nullptr, true);
        wireAsTheDialog(machine, *command, *handle.sensor);
        QSignalSpy disconnected(handle.emulator.get(), &ScannerEmulator::tcpClientDisconnected);
        QSignalSpy connected(handle.emulator.get(), &ScannerEmulator::tcpClientConnected);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // Counted after FS00 has gone out, so the comparison begins with the machine's own FE01.
        const int before = handle.requests().size();
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        QVERIFY2(succeeded.count() == 1, qPrintable(machine.errorMessage()));
        QCOMPARE(handle.requests().mid(before), (QList<QByteArray>{"FE01", "IN", "IN", "IN"}));
        // The two spies watch TCP clients, so they have nothing to count when the link is the pty.
        if (!serial) {
            QVERIFY(disconnected.count() >= 1);
            // The spies were created after the first connection, so the single count is the
            // reconnection. A higher count would mean that the link was opened more than once.
            QCOMPARE(connected.count(), 1);
        }
        QCOMPARE(machine.currentDeviceState(), QStringLiteral("3"));
        QVERIFY(handle.sensor->isConnected());
    }

    void reconnectionFailsOnTheEmulator()
    {
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        // Keeps the emulator away far longer than the attempts last, which at this scale are about
        // 10 ms apart.
        handle.emulator->setRestartTime(60000);
        QVERIFY(handle.enterSettingMode());
        OWR_RVProdutCommand command;
        command.setSensor(handle.sensor.get());
        QSignalSpy started(handle.sensor.get(), &SafetySensor::writingStarted);
        command.writeStart();
        QVERIFY(started.wait(TestWaits::eventMs));
        OWR_RebootMachine machine(nullptr, true);
        wireAsTheDialog(machine, command, *handle.sensor);
        QSignalSpy errors(&command, &OWR_AbstractProdutCommand::error);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        const int before = handle.requests().size();
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        // The five attempts together give one error message.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Open Error"));
        // The machine adds no text of its own here; the message to show has already come from the
        // command set.
        QCOMPARE(machine.errorMessage(), QString());
        // No information request may follow when the link could not be restored.
        QCOMPARE(handle.requests().mid(before), QList<QByteArray>{"FE01"});
    }

    void withOutRebootOnTheEmulator()
    {
        // The wait after the flash end becomes 30 ms.
        OwrWait::setScaleForTests(0.1);
        HandleOnEmulator handle(EmulatorModel::RVA, 2, false);
        QVERIFY(handle.ready);
        QVERIFY(handle.enterSettingMode());
        OWR_RVAProdutCommand command;
        command.setSensor(handle.sensor.get());
        QSignalSpy started(handle.sensor.get(), &SafetySensor::writingStarted);
        command.writeStart();
        QVERIFY(started.wait(TestWaits::eventMs));
        OWR_WithOutRebootMachine machine;
        // The wiring is the same as for the reboot, so the flash-end reply passes through
        // closeSensor here too. Its status is not Confirm, and the sensor has to stay open.
        wireAsTheDialog(machine, command, *handle.sensor);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy closed(&command, &OWR_AbstractProdutCommand::closedSignal);
        const int before = handle.requests().size();
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(handle.requests().mid(before), QList<QByteArray>{"FE03"});
        // The machine reaches its end without a close being announced, so it may not wait for one.
        QCOMPARE(closed.count(), 0);
        QVERIFY(handle.sensor->isConnected());
    }
};

// The tests need a running application object, as both the script's answers and the emulator's
// replies are delivered by its event loop.
QTEST_MAIN(TestOwrRebootMachine)
#include "tst_owrrebootmachine.moc"
