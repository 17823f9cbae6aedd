/*
 * Runs the start check state machine against a scripted relay and then against a command object
 * that talks to an emulated handle. In both setups the machine emits one request signal, the reply
 * comes back through one of its slots, and only then does the next request follow: information,
 * contamination version, master/slave setting, configuration list, incomplete flag. The outcome is
 * read from the success or failure signal, the error message, the log and the OWR_AdjustParameters
 * singleton. That singleton outlives the machine, so it is reset around each test and preset
 * before each start.
 */
#include "handletestsupport.h"
#include "model/records/masterslavesetting.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrstartcheckmachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owrtestsupport.h"

#include "sensor/protocol/safetyprotocol.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Plays the main machine's relay: answers each request of the start check with a reply built
// as the scanner's handle delivers it, and records the requests.
struct StartCheckRelay {
    // The connections made here use the machine as their context while the lambdas hold a pointer
    // to the relay. Destroying the relay therefore does not cut them, so the relay has to stay
    // alive for as long as events are processed for the machine.
    explicit StartCheckRelay(OWR_StartCheckMachine &m)
        : machine(m)
        , masterSlave(nullptr, false, 0, 0, true, false, false)
    {
        // Takes the address of the answer member instead of a copy, so a test can still replace an
        // answer after construction. The function is looked up when the request arrives.
        const auto on = [this](auto signal, const char *name, std::function<void()> *answer) {
            QObject::connect(&machine, signal, &machine, [this, name, answer] {
                // The request is recorded even if its answer is empty and no reply follows. The
                // reply goes through a zero timer, so the machine's slot is called from the event
                // loop once the signal emission has returned, as with a real scanner, and not from
                // inside the emission.
                requests << QString::fromLatin1(name);
                if (*answer)
                    QTimer::singleShot(0, &machine, *answer);
            });
        };
        // The tags are the leading letters of the commands that the emulator test below sees on
        // the wire, for example CV for CV00 and SR for SR07.
        on(&OWR_StartCheckMachine::getInformationSignal, "IN", &information);
        on(&OWR_StartCheckMachine::getContamiVersionSignal, "CV", &version);
        on(&OWR_StartCheckMachine::getMSSettingSignal, "SR", &msSetting);
        on(&OWR_StartCheckMachine::getConfigurationListSignal, "CL", &configurationList);
        on(&OWR_StartCheckMachine::getContamiIncompleteSignal, "CR", &incomplete);
        information = [this] { machine.setInformation(); };
        version = [this] { machine.receiveContamiVersionSignal("0102"); };
        msSetting = [this] { machine.receiveMSSetting(&masterSlave); };
        configurationList = [this] { machine.setConfigurationList(); };
        // Reads the flag member when the reply is delivered, so a value assigned to the relay
        // after construction is the one that reaches the machine.
        incomplete = [this] {
            machine.setConfigurationDataSignal(SharpGeneralData(QStringLiteral("s_reserved_02"), flag));
        };
    }

    OWR_StartCheckMachine &machine;
    MasterSlaveSetting masterSlave;
    QString flag = QStringLiteral("0000");
    QStringList requests;
    std::function<void()> information, version, msSetting, configurationList, incomplete;
};

} // namespace

class TestOwrStartCheckMachine : public QObject
{
    Q_OBJECT

private slots:
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    // The incomplete column is the value expected in the parameters after a successful run. The
    // requests column shows how far the check got before it ended.
    void checksTheScanner_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<QStringList>("requests");
        const QStringList all{"IN", "CV", "SR", "CL", "CR"};
        const QString obtain = QStringLiteral("Failed to obtain parameters.");
        // Only texts that read as the number one set the flag: 1, 01 and 0001. The rows with 10,
        // 2, an empty text and zz clear it, and none of them makes the check fail.
        QTest::newRow("flag 1") << "" << "1" << QByteArray("0102") << true << "" << true << "01" << "02" << all;
        QTest::newRow("flag 01") << "" << "01" << QByteArray("0102") << true << "" << true << "01" << "02" << all;
        // The version reply is cut into two pairs of characters: 0A0B gives 0A for the CPU and 0B
        // for the FPGA.
        QTest::newRow("flag 0001") << "" << "0001" << QByteArray("0A0B") << true << "" << true << "0A" << "0B" << all;
        QTest::newRow("flag 10") << "" << "10" << QByteArray("0102") << true << "" << false << "01" << "02" << all;
        QTest::newRow("flag 2") << "" << "2" << QByteArray("0102") << true << "" << false << "01" << "02" << all;
        QTest::newRow("flag empty") << "" << "" << QByteArray("0102") << true << "" << false << "01" << "02" << all;
        QTest::newRow("flag zz") << "" << "zz" << QByteArray("0102") << true << "" << false << "01" << "02" << all;
        // A reply of the wrong length leaves both versions empty, just as a refused request does
        // in the next row. The version is not essential to this check, so all five requests are
        // still made.
        QTest::newRow("version 3 bytes") << "" << "1" << QByteArray("010") << true << "" << true << "" << "" << all;
        QTest::newRow("version refused") << "refused" << "1" << QByteArray() << true << "" << true << "" << ""
                                         << all;
        // An enabled master/slave function ends the check at the third reply, so the configuration
        // list and the flag are not requested.
        QTest::newRow("master/slave on")
            << "master/slave" << "1" << QByteArray("0102") << false
            << "Disable the master-slave function before the adjustment by this application." << false << "01"
            << "02" << QStringList{"IN", "CV", "SR"};
        // A parameter reply that arrives while the machine waits for the master/slave setting ends
        // the run as a failure, with no message to show.
        QTest::newRow("stray parameter reply") << "stray" << "1" << QByteArray("0102") << false << "" << false
                                               << "01" << "02" << QStringList{"IN", "CV", "SR"};
        // Exhausted retries and a forced disconnection lead to the same message. Both arrive in
        // place of the configuration list, so CL is the last request recorded.
        QTest::newRow("retry error") << "retry" << "1" << QByteArray("0102") << false << obtain << false << "01"
                                     << "02" << QStringList{"IN", "CV", "SR", "CL"};
        QTest::newRow("forced disconnection") << "disconnect" << "1" << QByteArray("0102") << false << obtain
                                              << false << "01" << "02" << QStringList{"IN", "CV", "SR", "CL"};
    }
    void checksTheScanner()
    {
        QFETCH(QString, variant);
        QFETCH(QString, flag);
        QFETCH(QByteArray, version);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        QFETCH(bool, incomplete);
        QFETCH(QString, cpu);
        QFETCH(QString, fpga);
        QFETCH(QStringList, requests);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        // Presets the opposite of the expected value, so the comparison after the run can pass
        // only if the machine itself wrote the flag.
        parameters->setContamiIncomplete(!incomplete);

        OWR_StartCheckMachine machine;
        StartCheckRelay relay(machine);
        relay.flag = flag;
        if (variant == QLatin1String("refused"))
            relay.version = [&] { machine.setContamiVersionPass(); };
        else
            relay.version = [&, version] { machine.receiveContamiVersionSignal(version); };
        if (variant == QLatin1String("master/slave"))
            relay.masterSlave.setEnabled(true);
        // The reply to the third request is swapped for the one that belongs to the fifth, which
        // puts it in the wrong state.
        if (variant == QLatin1String("stray"))
            relay.msSetting = [&] { machine.setConfigurationDataSignal(SharpGeneralData("s_reserved_02", "0001")); };
        if (variant == QLatin1String("retry"))
            relay.configurationList = [&] { machine.commandRetryCountError(); };
        if (variant == QLatin1String("disconnect"))
            relay.configurationList = [&] { machine.forceDisconnectedError(); };

        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // Waiting for the sum of both signals ends the wait on either outcome, so a run that
        // finishes the wrong way fails at the next comparison and not by timeout.
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
        QCOMPARE(machine.errorMessage(), message);
        QCOMPARE(relay.requests, requests);
        // A failed run ends before the flag reply is handled, so the flag is compared for
        // successful runs only. The versions below are compared for failed runs too, because their
        // reply comes before the point of failure.
        if (succeeds)
            QCOMPARE(parameters->contamiIncomplete(), incomplete);
        QCOMPARE(parameters->cpuContamiVersion(), cpu);
        QCOMPARE(parameters->fpgaContamiVersion(), fpga);
        const QStringList log = OwrTest::currentLogMessages();
        QVERIFY(log.contains(QStringLiteral("OWR_StartCheckMachine::entrySensorInfoState")));
        // The last log message must be the entry of the closing state, which shows that no further
        // state was entered after it.
        QCOMPARE(log.last(), succeeds ? QStringLiteral("OWR_StartCheckMachine::entryEndState")
                                      : QStringLiteral("OWR_StartCheckMachine::entryErrorState"));
        if (variant == QLatin1String("master/slave"))
            QVERIFY(log.contains(QStringLiteral("[MasterSlaveSetting/Enable]true")));
        if (succeeds)
            QVERIFY(log.contains(QStringLiteral("[s_reserved_02]") + flag));
    }

    void runsOnTheEmulator_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::newRow("RV") << 0;
        QTest::newRow("RVA") << 1;
    }
    void runsOnTheEmulator()
    {
        QFETCH(int, modelType);
        const bool rva = modelType == 1;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        QVERIFY(handle.ready);
        // The two models keep the incomplete flag under different entry names. The machine does
        // not name the entry; the command object chooses it, as the CR request compared at the end
        // shows.
        const QByteArray flagName = rva ? "contami_calibration_incomplete" : "s_reserved_02";
        handle.emulator->setSharpEntry(flagName, "0001");
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        SafetySensor *sensor = handle.sensor.get();
        command->setSensor(sensor);
        // Cleared first, so that the true value expected at the end has to come from the
        // emulator's entry.
        OWR_AdjustParameters::instance()->setContamiIncomplete(false);

        // The relay as the dialog and the main machine make it.
        OWR_StartCheckMachine machine;
        using SC = OWR_StartCheckMachine;
        connect(&machine, &SC::getInformationSignal, command.get(), &OWR_AbstractProdutCommand::getInformation);
        connect(&machine, &SC::getContamiVersionSignal, command.get(), &OWR_AbstractProdutCommand::getContamiVersion);
        connect(&machine, &SC::getMSSettingSignal, command.get(), &OWR_AbstractProdutCommand::getMSSetting);
        connect(&machine, &SC::getConfigurationListSignal, command.get(), &OWR_AbstractProdutCommand::getConfigurationList);
        connect(&machine, &SC::getContamiIncompleteSignal, command.get(), &OWR_AbstractProdutCommand::getContamiIncompleteFlag);
        connect(sensor, &SafetySensor::infoReadDone, &machine, [&] { machine.setInformation(); });
        connect(sensor, &SafetySensor::contamiVersionReady, &machine, &SC::receiveContamiVersionSignal);
        // An error that the command object claims as its own counts as a refused version request,
        // and the check moves on without a version. Other errors have no effect on the machine
        // here.
        connect(sensor, &SafetySensor::errorDetected, &machine,
                [&](const QString &header, const ReceivedEventArgs &reply, const QByteArray &status) {
                    if (command->commandError(header, reply, status))
                        machine.setContamiVersionPass();
                });
        // This signal belongs to the protocol object and not to the sensor, so the connection
        // holds for the protocol that is current at this moment.
        connect(sensor->currentProtocol(), &SafetyProtocol::masterSlaveReady, &machine, &SC::receiveMSSetting);
        // The command stores the list before the machine is told. The machine's reaction is to
        // request the flag, and that request goes back to this same command.
        connect(sensor, &SafetySensor::configurationListDone, &machine, [&](const QVector<SharpGeneralData> &list) {
            command->setConfigurationList(list);
            machine.setConfigurationList();
        });
        connect(sensor, &SafetySensor::configurationReadDone, &machine, [&](const SharpGeneralData &entry) {
            command->setConfigurationData(entry);
            machine.setConfigurationDataSignal(entry);
        });

        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // Opening the handle has already produced requests, so only those sent after this count
        // are compared.
        const int before = handle.requests().size();
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        QVERIFY2(succeeded.count() == 1, qPrintable(machine.errorMessage()));
        QCOMPARE(handle.requests().mid(before), (QList<QByteArray>{"IN", "CV00", "SR07", "CL", "CR" + flagName}));
        QVERIFY(OWR_AdjustParameters::instance()->contamiIncomplete());
    }
};

QTEST_MAIN(TestOwrStartCheckMachine)
#include "tst_owrstartcheckmachine.moc"
