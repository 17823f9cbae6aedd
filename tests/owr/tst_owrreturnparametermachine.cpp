/*
 * Checks the run that hands a scanner back after contamination calibration: the requests a
 * return-parameter machine makes, their order, and how the run ends. Most tests pair a machine
 * with ReturnRelay, which records each request and feeds the answer back through the event loop,
 * so a test starts the machine and waits for its success or failure signal. Two tests use a real
 * command object on an emulated scanner instead. Two roads are covered: the normal end, which
 * writes thresholds and clears settings, and the error road, which first restores a saved table
 * and verifies it by reading it back.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/machines/owrreturnparametermachine.h"
#include "owr/machines/owrreturnparametermachine_no1.h"
#include "owr/machines/owrreturnparametermachine_no2.h"
#include "owr/machines/owrreturnparametermachine_no3.h"
#include "owr/machines/owrreturnparametermachine_no4.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using ReturnMachine = OWR_AbstractReturnParameterMachine;

// Builds 16 distinct values in steps of 0x71, so a shifted or swapped value shows up in a
// comparison: 0x200, 0x271, 0x2E2 and so on to 0x200 + 15 * 0x71 = 0x89F. The emulator test spells
// the same sequence out as hex text, so the two must change together.
QVector<int> savedTable()
{
    QVector<int> table;
    for (int i = 0; i < 16; ++i)
        table << 0x200 + i * 0x71;
    return table;
}

// Extends a table to the given size with zeros, since QVector::resize value-initializes added
// ints; a size below the head's would cut it short. The tests use it to make a 1024-value
// read-back whose first 16 values are the saved ones.
QVector<int> padded(const QVector<int> &head, int size)
{
    QVector<int> all = head;
    all.resize(size);
    return all;
}

// Maps the test rows' substrate number to a machine: 0 to 3 give No1 to No4, and any other number
// gives the general machine, which the rows request as 4.
std::unique_ptr<ReturnMachine> machineFor(int substrate)
{
    switch (substrate) {
    case 0:
        return std::make_unique<OWR_ReturnParameterMachine_No1>();
    case 1:
        return std::make_unique<OWR_ReturnParameterMachine_No2>();
    case 2:
        return std::make_unique<OWR_ReturnParameterMachine_No3>();
    case 3:
        return std::make_unique<OWR_ReturnParameterMachine_No4>();
    default:
        return std::make_unique<OWR_ReturnParameterMachine>();
    }
}

// Puts the product name into the shared OWR_AdjustParameters instance: 1 selects the RVA name and
// any other value the RV name. Call it before the machine runs, because errorRoad() shows the same
// machine class sending different requests depending on this setting.
void setModelType(int modelType)
{
    OWR_AdjustParameters::instance()->setInformation(
        {OwrTest::informationEntry("product_name", modelType == 1 ? "VT7N-HA05RV" : "VT7N-H05RV")});
}

// Plays the main machine, the dialog and the command set of an RV (or RVA) scanner: records
// each request as the command set sends it and answers it as the handle reports it.
struct ReturnRelay {
    // The rva flag selects just the entry names that are recorded; it does not change what the
    // machine does. The connected lambdas capture this, so the relay has to stay at its address
    // for as long as the machine may emit.
    ReturnRelay(ReturnMachine &m, bool rva)
        : machine(m)
    {
        // A zero timer delivers the answer from the event loop, after the machine's emit has
        // returned, as a real scanner's reply would arrive. With the machine as context object, a
        // pending answer is dropped if the machine is destroyed first.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        // Records a configuration write as four upper-case hex digits and then confirms it. For
        // example 430 is 1AE in hex and is logged as 01AE, while 50 becomes 0032.
        const auto write = [this, later](const QString &name, int value) {
            requests << QStringLiteral("CW%1=%2").arg(name, QString::number(value, 16).toUpper().rightJustified(4, '0'));
            later([this] { machine.configurationWriteDone(); });
        };
        // Logs the request at once but postpones the answer, so the list keeps the order in which
        // the machine asked.
        const auto simple = [this, later](const QString &request, std::function<void()> answer) {
            requests << request;
            later(answer);
        };
        // The reconnect member is looked up when the answer is due, not when the connection is
        // made. A test can therefore replace it after constructing the relay to play a failed
        // reopen; reboot works the same way.
        QObject::connect(&machine, &ReturnMachine::reConnectSignal, &machine,
                         [this, simple] { simple("reopen", [this] { reconnect(); }); });
        QObject::connect(&machine, &ReturnMachine::changeSettingModeSignal, &machine,
                         [this, simple] { simple("PD", [this] { machine.changedSettingMode(); }); });
        QObject::connect(&machine, &ReturnMachine::flashWriteStartSignal, &machine,
                         [this, simple] { simple("FS00", [this] { machine.flashWriteStartRedadySignal(); }); });
        // Keeps the table as the machine sent it, so that a test can compare it with the saved
        // one; it stays empty on a run that writes no table.
        QObject::connect(&machine, &ReturnMachine::writeContamiTable, &machine, [this, simple](QVector<int> datas) {
            written = datas;
            simple("CW table", [this] { machine.correctionWriteDone("00"); });
        });
        // Answers with whatever readBack holds at that moment. It is independent of the written
        // table, which lets a test stage a read-back that does not match.
        QObject::connect(&machine, &ReturnMachine::getContamiTableSignal, &machine,
                         [this, simple] { simple("CR table", [this] { machine.receiveContamiTable(readBack); }); });
        QObject::connect(&machine, &ReturnMachine::crcCalculation, &machine,
                         [this, simple] { simple("CC00", [this] { machine.crcCalculationDone(); }); });
        // The request text carries the enum's integer value, which is why the expected lists end
        // in "reboot 2".
        QObject::connect(&machine, &ReturnMachine::rebootRequestSignal, &machine, [this, simple](RebootType type) {
            simple(QStringLiteral("reboot %1").arg(int(type)), [this] { reboot(); });
        });
        // The two scanner families use different entry names for the same signals. The low
        // threshold and the developer mode have one name for both, so they are written out
        // directly in their connections below.
        const QString high = rva ? QStringLiteral("contami_error_value") : QStringLiteral("reserved_2");
        const QString incomplete = rva ? QStringLiteral("contami_calibration_incomplete") : QStringLiteral("s_reserved_02");
        const QString ch = rva ? QStringLiteral("contami_channel_select") : QStringLiteral("reserved_4");
        const QString da = rva ? QStringLiteral("contami_da_select") : QStringLiteral("reserved_5");
        const QString average = rva ? QStringLiteral("contami_average_count") : QStringLiteral("reserved_3");
        QObject::connect(&machine, &ReturnMachine::setContamiLowThresholdSignal, &machine,
                         [write](int value) { write(QStringLiteral("reserved_1"), value); });
        QObject::connect(&machine, &ReturnMachine::setContamiHighThresholdSignal, &machine,
                         [write, high](int value) { write(high, value); });
        QObject::connect(&machine, &ReturnMachine::setContamiChSignal, &machine, [write, ch](int value) { write(ch, value); });
        QObject::connect(&machine, &ReturnMachine::setContamiDaSignal, &machine, [write, da](int value) { write(da, value); });
        QObject::connect(&machine, &ReturnMachine::setContamiAverageCountSignal, &machine,
                         [write, average](int value) { write(average, value); });
        QObject::connect(&machine, &ReturnMachine::setDeveloperModeSignal, &machine,
                         [write](int value) { write(QStringLiteral("developer_mode"), value); });
        QObject::connect(&machine, &ReturnMachine::setContamiIncompleteSignal, &machine,
                         [write, incomplete](bool flag) { write(incomplete, flag ? 1 : 0); });
        // By default both the reopen and the reboot succeed; the failure tests overwrite one of
        // these after construction.
        reconnect = [this] { machine.reConnectSuccess(); };
        reboot = [this] { machine.rebooted(); };
    }

    ReturnMachine &machine;
    QStringList requests;
    QVector<int> written;
    // What the relay returns for the table read; set it before starting a machine on the error
    // road, or the machine receives an empty table.
    QVector<int> readBack;
    std::function<void()> reconnect;
    std::function<void()> reboot;
};

} // namespace

// Each data-driven test takes its rows from the slot of the same name ending in _data. The
// machines run asynchronously, so each test attaches its signal spies before start() and then lets
// the event loop turn until a result signal is counted.
class TestOwrReturnParameterMachine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a product name set by one
    // row cannot leak into the next.
    void init()
    {
        OwrTest::resetSingletons();
        OwrWait::setScaleForTests(0.1);
    }
    // Runs after a failed test as well, which makes it the right place to put the wait scale back
    // to 1.0: some tests lower it further than init() does.
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // The machines differ in their thresholds alone: No1 writes 0x32 = 50 twice, No2 50 and 0x1AE
    // = 430, No3 0x19 = 25 and 0xD7 = 215. No4 writes a single value, 10, and the general machine
    // writes none.
    void normalEnd_data()
    {
        QTest::addColumn<int>("substrate");
        QTest::addColumn<QStringList>("thresholds");
        QTest::newRow("No1") << 0 << QStringList{"CWreserved_1=0032", "CWreserved_2=0032"};
        QTest::newRow("No2") << 1 << QStringList{"CWreserved_1=0032", "CWreserved_2=01AE"};
        QTest::newRow("No3") << 2 << QStringList{"CWreserved_1=0019", "CWreserved_2=00D7"};
        QTest::newRow("No4") << 3 << QStringList{"CWcontami_error_value=000A"};
        QTest::newRow("general") << 4 << QStringList();
    }
    // Without the table flag the machine takes the normal road, so neither a table write nor a
    // read-back may appear among the requests.
    void normalEnd()
    {
        QFETCH(int, substrate);
        QFETCH(QStringList, thresholds);
        const bool rva = substrate == 3;
        setModelType(rva ? 1 : 0);
        std::unique_ptr<ReturnMachine> machine = machineFor(substrate);
        ReturnRelay relay(*machine, rva);
        machine->initializeParameter();
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        machine->start();
        QTRY_COMPARE(succeeded.count(), 1);
        // The order is part of what is checked: reopen, setting mode and flash start come before
        // any write, and the CRC calculation and reboot follow the last one. The whole list is
        // compared, so an extra request fails the test too.
        QStringList expected{"reopen", "PD", "FS00"};
        expected << thresholds;
        if (rva)
            expected << QStringList{"CWcontami_channel_select=0000", "CWcontami_da_select=0000",
                                    "CWcontami_average_count=0000", "CWdeveloper_mode=0000",
                                    "CWcontami_calibration_incomplete=0000"};
        else
            expected << QStringList{"CWreserved_4=0000", "CWreserved_5=0000", "CWreserved_3=0000",
                                    "CWdeveloper_mode=0000", "CWs_reserved_02=0000"};
        expected << "CC00"
                 << "reboot 2";
        QCOMPARE(relay.requests, expected);
        QVERIFY(relay.written.isEmpty());
    }

    // The rows differ in one request. With the RVA product name the machine goes from the
    // developer mode straight to the CRC calculation, leaving the incomplete flag as it was; with
    // the RV name it writes 0 to the flag first.
    void errorRoad_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("RVA keeps the incomplete flag") << 1 << QStringList{"CC00", "reboot 2"};
        QTest::newRow("RV clears the incomplete flag") << 0 << QStringList{"CWs_reserved_02=0000", "CC00", "reboot 2"};
    }
    // Runs the general machine with a saved table to restore and a read-back that starts with the
    // same 16 values.
    void errorRoad()
    {
        QFETCH(int, modelType);
        QFETCH(QStringList, tail);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        setModelType(modelType);
        OWR_ReturnParameterMachine machine;
        // The relay uses RV entry names in both rows, even with the RVA product name set. The rows
        // thus show that the product name decides whether the flag is written, whatever the
        // entries are called.
        ReturnRelay relay(machine, false);
        relay.readBack = padded(savedTable(), 1024);
        machine.initializeParameter();
        // Both setters come after initializeParameter(), which clears the flag and the table; in
        // the other order the run would take the normal road.
        machine.setWriteContamiTableFlag(true);
        machine.setWriteContamiTableValue(savedTable());
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        QStringList expected{"reopen", "PD", "FS00", "CW table", "CR table", "CWreserved_4=0000", "CWreserved_5=0000",
                             "CWreserved_3=0000", "CWdeveloper_mode=0000"};
        QCOMPARE(relay.requests, expected + tail);
        QCOMPARE(relay.written, savedTable());
        const QStringList log = OwrTest::currentLogMessages();
        QVERIFY(log.contains(QStringLiteral("[isResult]true")));
        // Ties the log line to the skipped write: it has to be present for the RVA name and absent
        // for the RV name.
        QCOMPARE(log.contains(QStringLiteral("not write setContamiIncompleteSignal")), modelType == 1);
    }

    // Two rows fail after the read-back and two before the first request. An expected list that is
    // empty means that not even the reopen is asked for.
    void errorRoadStops_data()
    {
        QTest::addColumn<QVector<int>>("table");
        QTest::addColumn<QVector<int>>("readBack");
        QTest::addColumn<QStringList>("requests");
        QVector<int> differing = padded(savedTable(), 1024);
        // Changes the first value from 0x200 to 0x201, so a difference of one in a single value
        // must be enough to stop the run.
        differing[0] += 1;
        const QStringList written{"reopen", "PD", "FS00", "CW table", "CR table"};
        QTest::newRow("read-back differs") << savedTable() << differing << written;
        // The 16 values match here, yet the run must fail: a read-back has to be longer than the
        // saved table to be accepted.
        QTest::newRow("read-back no longer than the table") << savedTable() << savedTable() << written;
        QTest::newRow("empty saved table") << QVector<int>() << padded({}, 1024) << QStringList();
        // One value short of 16, though the read-back begins with the same 15 values; the table is
        // refused for its length before anything is sent.
        QTest::newRow("15-value saved table") << savedTable().mid(0, 15) << padded(savedTable(), 1024) << QStringList();
    }
    // A failed run must emit the failure signal and also finish the state machine, once each.
    void errorRoadStops()
    {
        QFETCH(QVector<int>, table);
        QFETCH(QVector<int>, readBack);
        QFETCH(QStringList, requests);
        setModelType(0);
        OWR_ReturnParameterMachine_No1 machine;
        ReturnRelay relay(machine, false);
        relay.readBack = readBack;
        machine.initializeParameter();
        machine.setWriteContamiTableFlag(true);
        machine.setWriteContamiTableValue(table);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        QSignalSpy finished(&machine, &QState::finished);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to write parameter."));
        // No threshold, channel or developer-mode request follows.
        QCOMPARE(relay.requests, requests);
    }

    // When the reopen fails, the run ends with an empty error message. The explanation comes from
    // the command object, as refusedReopenOnTheEmulator() shows with its error signal.
    void failedReopenIsAnErrorOfNoText()
    {
        setModelType(0);
        OWR_ReturnParameterMachine_No2 machine;
        ReturnRelay relay(machine, false);
        relay.reconnect = [&] { machine.reConnectFailed(); };
        machine.initializeParameter();
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QString());
        QCOMPARE(relay.requests, QStringList{"reopen"});
    }

    // The reboot is the last step, so all writes have been confirmed by then; a failure there must
    // still turn the run into a failed one with its own message.
    void failedRebootEndsTheRun()
    {
        setModelType(0);
        OWR_ReturnParameterMachine machine;
        ReturnRelay relay(machine, false);
        relay.reboot = [&] { machine.errorRebooted(); };
        machine.initializeParameter();
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        // Waits for whichever result comes first, so that a wrong success is reported by the next
        // check at once and not after a timeout.
        QTRY_COMPARE(failed.count() + succeeded.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Calibration failed. Please try again.\nIf it fails "
                                                        "repeatedly, contact the help desk."));
        QCOMPARE(relay.requests.last(), QStringLiteral("reboot 2"));
    }

    // A machine object can be initialized again after a run. The second call must restore No2's
    // thresholds and drop the tables and the flag, or a later normal end would write the old table
    // again.
    void initializeParameterAfterAnErrorRoadRun()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        setModelType(0);
        OWR_ReturnParameterMachine_No2 machine;
        ReturnRelay relay(machine, false);
        relay.readBack = padded(savedTable(), 1024);
        machine.initializeParameter();
        machine.setWriteContamiTableFlag(true);
        machine.setWriteContamiTableValue(savedTable());
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        // The relay returned 1024 values, but the machine keeps just the first 16, as many as the
        // saved table holds.
        QCOMPARE(machine.readContamiTableValue(), savedTable());
        machine.initializeParameter();
        QCOMPARE(machine.lowThreshold(), 50);
        QCOMPARE(machine.highThreshold(), 430);
        QVERIFY(machine.writeContamiTableValue().isEmpty());
        QVERIFY(machine.readContamiTableValue().isEmpty());
        QVERIFY(!machine.writeContamiTableFlag());
        QVERIFY(OwrTest::currentLogMessages().contains(
            QStringLiteral("OWR_ReturnParameterMachine_No2::initializeParameter")));
    }

    void refusedReopenOnTheEmulator()
    {
        OwrWait::setScaleForTests(0.01);
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        setModelType(0);
        OWR_RVProdutCommand command;
        command.setSensor(handle.sensor.get());
        // The scanner drops the link on the next information read and refuses new
        // connections until the test is over, however long the command set keeps trying.
        handle.emulator->setRestartTime(600000);
        handle.emulator->faults().addOnCommand("IN", EmulatorFaults::Kind::RefuseReconnect);
        // The index is taken before the read that triggers the fault, so the final check sees the
        // "IN" request and anything sent after it.
        const int before = handle.requests().size();
        command.getInformation();
        // The request must have reached the emulator before the machine starts, because receiving
        // it is what triggers the dropped link.
        QTRY_VERIFY(handle.requests().size() > before);
        OWR_ReturnParameterMachine_No1 machine;
        connect(&machine, &ReturnMachine::reConnectSignal, &command, &OWR_AbstractProdutCommand::reConnect);
        // The setting mode is connected although the run should stop earlier: if the machine went
        // on after the refused reopen, a further request could reach the scanner and break the
        // last comparison.
        connect(&machine, &ReturnMachine::changeSettingModeSignal, &command, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(&command, &OWR_AbstractProdutCommand::reConnectSuccess, &machine, &ReturnMachine::reConnectSuccess);
        connect(&command, &OWR_AbstractProdutCommand::reConnectFailed, &machine, &ReturnMachine::reConnectFailed);
        QSignalSpy commandError(&command, &OWR_AbstractProdutCommand::error);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.initializeParameter();
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QString());
        // The command reports the failure once and carries the readable text as its second
        // argument, while the machine's own message stays empty.
        QCOMPARE(commandError.count(), 1);
        QCOMPARE(commandError.at(0).at(1).toString(), QStringLiteral("Could not connect to sensor."));
        QCOMPARE(handle.requests().mid(before), QList<QByteArray>{"IN"});
    }

    // These lists hold what the scanner received, so the reopen does not appear and FE01 stands
    // where the relay would log the reboot. Each configuration write is followed by a read of the
    // same entry, which the relay does not play.
    void onTheEmulator_data()
    {
        QTest::addColumn<int>("substrate");
        QTest::addColumn<bool>("errorRoad");
        QTest::addColumn<QList<QByteArray>>("requests");
        QTest::newRow("RV No1 normal end")
            << 0 << false
            << QList<QByteArray>{"PD",           "FS00",
                                 "CWreserved_1=0032", "CRreserved_1",      "CWreserved_2=0032", "CRreserved_2",
                                 "CWreserved_4=0000", "CRreserved_4",      "CWreserved_5=0000", "CRreserved_5",
                                 "CWreserved_3=0000", "CRreserved_3",      "CWdeveloper_mode=0000",
                                 "CRdeveloper_mode",  "CWs_reserved_02=0000", "CRs_reserved_02", "CC00", "FE01"};
        // The general machine has no thresholds, and the incomplete flag is missing from this list
        // on purpose: the error road leaves it alone on an RVA scanner.
        QTest::newRow("RVA general error road")
            << 4 << true
            << QList<QByteArray>{"PD",
                                 "FS00",
                                 "CW14",
                                 "CR14",
                                 "CWcontami_channel_select=0000",
                                 "CRcontami_channel_select",
                                 "CWcontami_da_select=0000",
                                 "CRcontami_da_select",
                                 "CWcontami_average_count=0000",
                                 "CRcontami_average_count",
                                 "CWdeveloper_mode=0000",
                                 "CRdeveloper_mode",
                                 "CC00",
                                 "FE01"};
    }
    // Wires a machine, a real command object, the sensor and a reboot machine together in place of
    // the main machine and dialog, then compares both the requests and the scanner's resulting
    // state.
    void onTheEmulator()
    {
        QFETCH(int, substrate);
        QFETCH(bool, errorRoad);
        QFETCH(QList<QByteArray>, requests);
        OwrWait::setScaleForTests(0.01);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        // One column serves for both choices, as the error-road row is also the RVA row. A row for
        // an RVA normal end or an RV error road would need a column of its own.
        const bool rva = errorRoad;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        QVERIFY(handle.ready);
        handle.emulator->setRestartTime(50);
        setModelType(rva ? 1 : 0);
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        SafetySensor *sensor = handle.sensor.get();
        OWR_AbstractProdutCommand *c = command.get();
        c->setSensor(sensor);
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        // The command object receives the scanner's configuration list before the machine starts;
        // the wait below makes sure it has arrived.
        connect(sensor, &SafetySensor::configurationListDone, c, &OWR_AbstractProdutCommand::setConfigurationList);
        c->getConfigurationList();
        QVERIFY(list.wait(TestWaits::eventMs));
        if (rva) {
            // The procedure had set the incomplete flag; the error road must leave it set.
            handle.emulator->setSharpEntry("contami_calibration_incomplete", "0001");
            handle.emulator->setSharpEntry("contami_error_value", "0000");
        }

        std::unique_ptr<ReturnMachine> machine = machineFor(substrate);
        ReturnMachine *m = machine.get();
        OWR_RebootMachine reboot(nullptr, false);
        // The main machine's relay.
        connect(m, &ReturnMachine::reConnectSignal, c, &OWR_AbstractProdutCommand::reConnect);
        connect(m, &ReturnMachine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(m, &ReturnMachine::flashWriteStartSignal, c, &OWR_AbstractProdutCommand::writeStart);
        connect(m, &ReturnMachine::writeContamiTable, c, &OWR_AbstractProdutCommand::writeContamiTable);
        connect(m, &ReturnMachine::getContamiTableSignal, c, &OWR_AbstractProdutCommand::getContamiTable);
        connect(m, &ReturnMachine::setContamiLowThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiLowThreshold);
        connect(m, &ReturnMachine::setContamiHighThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiHighThreshold);
        connect(m, &ReturnMachine::setContamiChSignal, c, &OWR_AbstractProdutCommand::setContamiCh);
        connect(m, &ReturnMachine::setContamiDaSignal, c, &OWR_AbstractProdutCommand::setContamiDa);
        connect(m, &ReturnMachine::setContamiAverageCountSignal, c, &OWR_AbstractProdutCommand::setContamiAverageCount);
        connect(m, &ReturnMachine::setDeveloperModeSignal, c, &OWR_AbstractProdutCommand::setDeveloperMode);
        connect(m, &ReturnMachine::setContamiIncompleteSignal, c, &OWR_AbstractProdutCommand::setContamiIncomplete);
        connect(m, &ReturnMachine::crcCalculation, c, &OWR_AbstractProdutCommand::crcCalculation);
        // A reconnect report is passed on just while no reboot is running; otherwise the return
        // machine could take it for the answer to its own reopen request. The failure report is
        // guarded in the same way.
        connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, m, [&] {
            if (!reboot.isRunning())
                m->reConnectSuccess();
        });
        connect(c, &OWR_AbstractProdutCommand::reConnectFailed, m, [&] {
            if (!reboot.isRunning())
                m->reConnectFailed();
        });
        connect(sensor, &SafetySensor::settingModeReady, m, &ReturnMachine::changedSettingMode);
        connect(sensor, &SafetySensor::flashWriteStarted, m, &ReturnMachine::flashWriteStartRedadySignal);
        connect(sensor, &SafetySensor::correctionDataWriteDone, m, &ReturnMachine::correctionWriteDone);
        connect(sensor, &SafetySensor::collectionDataReady, m, &ReturnMachine::receiveContamiTable);
        // The machine advances on the write confirmation, whereas the data of the read that
        // follows each write goes to the command object.
        connect(sensor, &SafetySensor::configurationWriteDone, m, &ReturnMachine::configurationWriteDone);
        connect(sensor, &SafetySensor::configurationReadDone, c, &OWR_AbstractProdutCommand::setConfigurationData);
        connect(sensor, &SafetySensor::crcCalculationDone, m, &ReturnMachine::crcCalculationDone);
        // The dialog's reboot handling.
        connect(&reboot, &OWR_AbstractRebootMachine::writeConfirmSignal, c, &OWR_AbstractProdutCommand::writeConfirm);
        connect(c, &OWR_AbstractProdutCommand::closedSignal, &reboot, &OWR_AbstractRebootMachine::closeSuccess);
        // The command is told to close the sensor with the confirm status whether or not a reboot
        // is running. Its closedSignal then reaches the reboot machine, whose finish is reported
        // to the return machine as rebooted.
        connect(sensor, &SafetySensor::flashWriteEnded, &reboot, [&](SafetyProtocolCommand::ConfirmStatus status) {
            c->closeSensor(status);
            if (reboot.isRunning())
                reboot.receiveFlashEndCommand(status);
        });
        connect(m, &ReturnMachine::rebootRequestSignal, &reboot, [&](RebootType type) {
            // A failed QCOMPARE returns from this lambda alone, so the reboot would not start and
            // the run would end in the timeout below.
            QCOMPARE(type, NotConnectReboot);
            reboot.start();
        });
        connect(&reboot, &QState::finished, m, &ReturnMachine::rebooted);
        connect(&reboot, &OWR_AbstractMachine::failureSignal, m, &ReturnMachine::errorRebooted);

        m->initializeParameter();
        if (errorRoad) {
            m->setWriteContamiTableFlag(true);
            m->setWriteContamiTableValue(savedTable());
        }
        QSignalSpy succeeded(m, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(m, &OWR_AbstractMachine::failureSignal);
        const int before = handle.requests().size();
        m->start();
        // The outcome is stored and not checked at once, so that the requests sent so far can be
        // printed if the run hangs.
        const bool ended = QTest::qWaitFor([&] { return succeeded.count() + failed.count() == 1; }, TestWaits::eventMs);
        QList<QByteArray> sent = handle.requests().mid(before);
        QVERIFY2(ended, sent.join(' ').left(400).constData());
        QVERIFY2(succeeded.count() == 1, qPrintable(m->errorMessage()));
        // Table requests are cut to their first four characters, because CW14 carries the table
        // data; the data itself is checked in the scanner's memory below. Entry names begin with a
        // letter, so the other CW and CR requests stay whole.
        for (QByteArray &request : sent) {
            if (request.startsWith("CW1") || request.startsWith("CR1"))
                request = request.left(4);
        }
        QCOMPARE(sent, requests);
        QCOMPARE(handle.emulator->sharpEntry("developer_mode"), QByteArray("0000"));
        if (rva) {
            // Both entries must still hold the values seeded before the run, which shows that the
            // error road touched neither of them.
            QCOMPARE(handle.emulator->sharpEntry("contami_calibration_incomplete"), QByteArray("0001"));
            QCOMPARE(handle.emulator->sharpEntry("contami_error_value"), QByteArray("0000"));
            // Sixteen values of four hex digits make the 64 characters compared: 0200, 0271, 02E2
            // up to 089F, the same as savedTable().
            QCOMPARE(handle.emulator->deviceState().block("C14").left(64),
                     QByteArray("0200027102E2035303C4043504A60517058805F9066A06DB074C07BD082E089F"));
        } else {
            QCOMPARE(handle.emulator->sharpEntry("reserved_1"), QByteArray("0032"));
            QCOMPARE(handle.emulator->sharpEntry("reserved_2"), QByteArray("0032"));
            QCOMPARE(handle.emulator->sharpEntry("s_reserved_02"), QByteArray("0000"));
        }
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that its meta-object code would not be linked in.
QTEST_MAIN(TestOwrReturnParameterMachine)
#include "tst_owrreturnparametermachine.moc"
