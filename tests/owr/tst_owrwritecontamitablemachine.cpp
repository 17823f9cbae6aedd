/*
 * Drives OWR_WriteContamiTableMachine through its whole sequence: setting mode, flash write start,
 * table write, CRC calculation, reboot and read-back, where the table read must prove the table
 * written. WriteRelay answers the requests in the scripted tests, and the emulator test wires the
 * machine to a command set, a sensor and the reboot machines. The restoration table in
 * OWR_AdjustParameters is shared state that tests set before a run, because its survival or
 * removal is part of the result. Waits are scaled down through OwrWait, also shared, so cleanup
 * restores the scale.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/machines/owrwithoutrebootmachine.h"
#include "owr/machines/owrwritecontamitablemachine.h"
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

using WriteMachine = OWR_WriteContamiTableMachine;

// Sixteen rising values from 256 (0x100) in steps of 63 (0x3F) up to 1201 (0x4B1). All differ and
// lie within 0 to 4095, so the machine accepts them and a value in the wrong place is noticed.
QVector<int> writeTable()
{
    QVector<int> table;
    for (int i = 0; i < 16; ++i)
        table << 0x100 + i * 0x3F;
    return table;
}

// Plays the main machine, the dialog and the command set: records each request and answers
// it as the handle would report it.
struct WriteRelay {
    // The connections capture this, so the relay must stay where it was built and must live as
    // long as the machine is still handling events. Each test declares it right after its machine.
    explicit WriteRelay(WriteMachine &m)
        : machine(m)
    {
        // Answers are posted to the event loop, so the machine has finished emitting a request
        // before the reply reaches it. With the machine as context, a pending answer is dropped
        // when the machine is destroyed.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        // The helper is a local of this constructor, so every connection keeps its own copy of it.
        // A capture by reference would dangle as soon as the constructor returned.
        QObject::connect(&machine, &WriteMachine::changeSettingModeSignal, &machine, [this, later] {
            requests << "PD";
            later([this] { machine.settingModeReadySignal(); });
        });
        QObject::connect(&machine, &WriteMachine::flashWriteStartSignal, &machine, [this, later] {
            requests << "FS00";
            later([this] { machine.flashWriteStartRedadySignal(); });
        });
        QObject::connect(&machine, &WriteMachine::writeContamiTable, &machine, [this, later](QVector<int> datas) {
            requests << "CW10";
            written = datas;
            later([this] { machine.correctionWriteDone("CW1000"); });
        });
        QObject::connect(&machine, &WriteMachine::crcCalculation, &machine, [this, later] {
            requests << "CC00";
            later([this] { machine.crcCalculationDone(); });
        });
        QObject::connect(&machine, &WriteMachine::rebootRequestSignal, &machine, [this, later](RebootType type) {
            requests << QStringLiteral("reboot %1").arg(int(type));
            // The function is looked up when the timer fires, so a test may replace it after the
            // relay has been built, as failedRebootEndsTheRun does.
            later([this] { reboot(); });
        });
        QObject::connect(&machine, &WriteMachine::getContamiTableSignal, &machine, [this, later] {
            requests << "CR10";
            later([this] { machine.receiveContamiTable(readBack); });
        });
        reboot = [this] { machine.rebooted(); };
    }

    WriteMachine &machine;
    QStringList requests;
    // The table as the machine sent it with its write request, kept so that tests can compare it
    // with the one they set.
    QVector<int> written;
    // The answer to the read request. It is read when the reply is delivered, so a test can change
    // it between two runs.
    QVector<int> readBack;
    std::function<void()> reboot;
};

// Appends zeros up to the given size, because resize fills new int elements with 0. With 1024 this
// imitates a whole correction block that holds the table at its head.
QVector<int> padded(const QVector<int> &head, int size)
{
    QVector<int> all = head;
    all.resize(size);
    return all;
}

// Builds the stored form of a correction block: four upper-case hex digits per value, then '0' up
// to 4096 characters, which is room for 1024 values. The value 256 becomes 0100 and 1201 becomes
// 04B1, so 16 values fill the first 64 characters.
QByteArray hexBlock(const QVector<int> &values)
{
    QByteArray block;
    for (int value : values)
        block += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    return block.leftJustified(4096, '0');
}

} // namespace

class TestOwrWriteContamiTableMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        OwrTest::resetSingletons();
        // Shortens the waits of the machines to a tenth. The scale outlives a test, so cleanup
        // sets it back to 1.0.
        OwrWait::setScaleForTests(0.1);
    }
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // The read-back has to be longer than the written table and to begin with it. Sixteen values
    // that all match are therefore still refused, and so are eight.
    void verification_data()
    {
        QTest::addColumn<QVector<int>>("readBack");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("isResult");
        QTest::newRow("head of a 1024-value block matches") << padded(writeTable(), 1024) << true << "true";
        QTest::newRow("no more values than written") << writeTable() << false << "false";
        QVector<int> differing = padded(writeTable(), 1024);
        // Index 15 is the last value that is compared: 1201 becomes 1202, which catches a
        // comparison that stops one short.
        differing[15] += 1;
        QTest::newRow("last value differs") << differing << false << "false";
        QTest::newRow("fewer values than written") << writeTable().mid(0, 8) << false << "false";
    }
    void verification()
    {
        QFETCH(QVector<int>, readBack);
        QFETCH(bool, written);
        QFETCH(QString, isResult);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        // A restoration table is put in place first, otherwise the check of hasRecoveryTable below
        // could not tell a cleared table from one that was not there.
        OWR_AdjustParameters::instance()->setRecoveryTable(writeTable(), WithOutReboot);
        WriteMachine machine;
        WriteRelay relay(machine);
        relay.readBack = readBack;
        machine.setWriteContamiTableValue(writeTable());
        machine.setRebootType(WithOutReboot);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), written ? 1 : 0);
        // The requests are the same in every row, because the outcome is decided after the
        // read-back has arrived.
        QCOMPARE(relay.requests, (QStringList{"PD", "FS00", "CW10", "CC00", "reboot 1", "CR10"}));
        QCOMPARE(relay.written, writeTable());
        QVERIFY(OwrTest::currentLogMessages().contains("[isResult]" + isResult));
        // Only a proved table clears the restoration table.
        QCOMPARE(OWR_AdjustParameters::instance()->hasRecoveryTable(), !written);
        QCOMPARE(machine.errorMessage(), written ? QString() : QStringLiteral("Failed to write parameter."));
        // A read-back that is too short is not kept, not even in part. The differing row has 1024
        // values and is left out of this check.
        if (readBack.size() <= 16)
            QVERIFY(machine.readContamiTableValue().isEmpty());
    }

    void rebootKindAsRequested_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("ConfirmReboot") << int(ConfirmReboot);
        QTest::newRow("WithOutReboot") << int(WithOutReboot);
        QTest::newRow("NotConnectReboot") << int(NotConnectReboot);
    }
    void rebootKindAsRequested()
    {
        QFETCH(int, type);
        WriteMachine machine;
        WriteRelay relay(machine);
        relay.readBack = padded(writeTable(), 1024);
        machine.setWriteContamiTableValue(writeTable());
        machine.setRebootType(RebootType(type));
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        // Index 4 is the reboot request, after PD, FS00, CW10 and CC00.
        QCOMPARE(relay.requests.at(4), QStringLiteral("reboot %1").arg(type));
    }

    // Starts the same machine twice, with a good read-back and then a short one, to show that a
    // run clears what the run before it had read.
    void secondRunStartsWithAnEmptyReadTable()
    {
        WriteMachine machine;
        WriteRelay relay(machine);
        relay.readBack = padded(writeTable(), 1024);
        machine.setWriteContamiTableValue(writeTable());
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        QCOMPARE(machine.readContamiTableValue(), writeTable());
        // The second read-back is too short: nothing of the first run may stand in for it.
        relay.readBack = writeTable();
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(machine.readContamiTableValue().isEmpty());
        // The count is still that of the first run, so the second one did not report success as
        // well as failure.
        QCOMPARE(succeeded.count(), 1);
    }

    // 0 and 4095 are the ends of the DA range and are both written.
    void tableAtTheRangeEndsIsWritten()
    {
        // The table ends in 0 and is followed by padding zeros, so the length of the table has to
        // come from what was written and not from the content of the block.
        const QVector<int> table{0, 4095, 0, 4095, 0, 4095, 0, 4095, 4095, 0, 4095, 0, 4095, 0, 4095, 0};
        WriteMachine machine;
        WriteRelay relay(machine);
        relay.readBack = padded(table, 1024);
        machine.setWriteContamiTableValue(table);
        machine.setRebootType(WithOutReboot);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(relay.requests, (QStringList{"PD", "FS00", "CW10", "CC00", "reboot 1", "CR10"}));
        QCOMPARE(relay.written, table);
        QCOMPARE(machine.errorMessage(), QString());
    }

    // Rows for a wrong number of values (0, 15 and 17) and for a single value just outside the
    // range (4096 and -1). In the last two the count is right, so it is the range check that must
    // refuse them.
    void unwritableTableIsRefused_data()
    {
        QTest::addColumn<QVector<int>>("table");
        QTest::newRow("empty") << QVector<int>();
        QTest::newRow("15 values") << writeTable().mid(0, 15);
        QTest::newRow("17 values") << (writeTable() << 1);
        QVector<int> high = writeTable();
        high[3] = 4096;
        QTest::newRow("value above 4095") << high;
        QVector<int> negative = writeTable();
        negative[0] = -1;
        QTest::newRow("negative value") << negative;
    }
    void unwritableTableIsRefused()
    {
        QFETCH(QVector<int>, table);
        OWR_AdjustParameters::instance()->setRecoveryTable(writeTable(), ConfirmReboot);
        WriteMachine machine;
        WriteRelay relay(machine);
        // The read-back begins with the same table, so a machine that wrote it anyway would be
        // proved right by the comparison and the missing failure would show.
        relay.readBack = padded(table, 1024);
        machine.setWriteContamiTableValue(table);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // The machine must also reach its final state, not just emit its failure signal.
        QSignalSpy finished(&machine, &QState::finished);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 1);
        // The refusal comes before the first request, so the handle is not even put into setting
        // mode, and the restoration table stays available.
        QCOMPARE(relay.requests, QStringList());
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to write parameter."));
        QVERIFY(OWR_AdjustParameters::instance()->hasRecoveryTable());
    }

    void failedRebootEndsTheRun()
    {
        WriteMachine machine;
        WriteRelay relay(machine);
        // Replaces the relay's default answer, so the reboot request is met with an error.
        relay.reboot = [&] { machine.errorRebooted(); };
        machine.setWriteContamiTableValue(writeTable());
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Calibration failed. Please try again.\nIf it fails "
                                                        "repeatedly, contact the help desk."));
        // The reboot request being the last one shows that no read-back follows a failed reboot.
        // No reboot type was set on this machine, and it asks for kind 0.
        QCOMPARE(relay.requests.last(), QStringLiteral("reboot 0"));
    }

    // Each row lists the commands expected on the line. The kind of reboot shows in the FE
    // request, and the model in the block, C10 for RV and C14 for RVA. After the confirmed reboot
    // IN is expected twice, along with the one not-ready read set on the emulator.
    void writesAndProvesOnTheEmulator_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QByteArray>>("requests");
        QTest::addColumn<bool>("differ");
        QTest::newRow("RV without reboot") << 0 << int(WithOutReboot)
                                           << QList<QByteArray>{"PD", "FS00", "CW10", "CC00", "FE03", "CR10"} << false;
        QTest::newRow("RVA confirmed reboot")
            << 1 << int(ConfirmReboot) << QList<QByteArray>{"PD", "FS00", "CW14", "CC00", "FE01", "IN", "IN", "CR14"}
            << false;
        QTest::newRow("RV read-back differs") << 0 << int(WithOutReboot)
                                              << QList<QByteArray>{"PD", "FS00", "CW10", "CC00", "FE03", "CR10"} << true;
    }
    void writesAndProvesOnTheEmulator()
    {
        QFETCH(int, modelType);
        QFETCH(int, type);
        QFETCH(QList<QByteArray>, requests);
        QFETCH(bool, differ);
        // Overrides the scale from init with a still shorter one, as this test runs the real
        // reboot machines with their waits.
        OwrWait::setScaleForTests(0.01);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        const bool rva = modelType == 1;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        QVERIFY(handle.ready);
        handle.emulator->setRestartTime(50);
        handle.emulator->setNotReadyReads(1);
        OWR_AdjustParameters::instance()->setInformation(
            {OwrTest::informationEntry("product_name", rva ? "VT7N-HA05RV" : "VT7N-H05RV")});
        OWR_AdjustParameters::instance()->setRecoveryTable(writeTable(), RebootType(type));
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        SafetySensor *sensor = handle.sensor.get();
        OWR_AbstractProdutCommand *c = command.get();
        c->setSensor(sensor);
        // The spy is created before the request so that the answer cannot be missed. The test then
        // waits for the configuration list, which the command set receives through the connection
        // below.
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        connect(sensor, &SafetySensor::configurationListDone, c, &OWR_AbstractProdutCommand::setConfigurationList);
        c->getConfigurationList();
        QVERIFY(list.wait(TestWaits::eventMs));
        if (differ) {
            // The scanner's stored table changes in its head before it is read back.
            connect(handle.emulator.get(), &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
                if (payload.startsWith("CR10")) {
                    QByteArray block = handle.emulator->deviceState().block("C10");
                    // Each value takes four characters, so index 5 is the second digit of the
                    // second value. That value is 319, stored as 013F, and turns into 003F, which
                    // is 63. A second CR10 would flip the digit back, so the row relies on a
                    // single read.
                    block[5] = block[5] == '0' ? '1' : '0';
                    handle.emulator->deviceState().setBlock("C10", block);
                }
            });
        }

        WriteMachine machine;
        // The main machine's relay.
        connect(&machine, &WriteMachine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(&machine, &WriteMachine::flashWriteStartSignal, c, &OWR_AbstractProdutCommand::writeStart);
        connect(&machine, &WriteMachine::writeContamiTable, c, &OWR_AbstractProdutCommand::writeContamiTable);
        connect(&machine, &WriteMachine::crcCalculation, c, &OWR_AbstractProdutCommand::crcCalculation);
        connect(&machine, &WriteMachine::getContamiTableSignal, c, &OWR_AbstractProdutCommand::getContamiTable);
        // Requests pass from the machine through the command set, while the answers come straight
        // from the sensor to the machine's slots.
        connect(sensor, &SafetySensor::settingModeReady, &machine, &WriteMachine::settingModeReadySignal);
        connect(sensor, &SafetySensor::flashWriteStarted, &machine, &WriteMachine::flashWriteStartRedadySignal);
        connect(sensor, &SafetySensor::correctionDataWriteDone, &machine, &WriteMachine::correctionWriteDone);
        connect(sensor, &SafetySensor::crcCalculationDone, &machine, &WriteMachine::crcCalculationDone);
        connect(sensor, &SafetySensor::collectionDataReady, &machine, &WriteMachine::receiveContamiTable);
        connect(sensor, &SafetySensor::retryCountError, &machine, &WriteMachine::commandRetryCountError);
        // The dialog's reboot handling.
        std::unique_ptr<OWR_AbstractRebootMachine> reboot;
        connect(&machine, &WriteMachine::rebootRequestSignal, this, [&](RebootType kind) {
            // The reboot machine is created when the request arrives, since its class depends on
            // the kind. The owning pointer lies outside the lambda, so the machine lives on after
            // the lambda returns.
            if (kind == WithOutReboot)
                reboot = std::make_unique<OWR_WithOutRebootMachine>();
            else
                reboot = std::make_unique<OWR_RebootMachine>(nullptr, kind == ConfirmReboot);
            OWR_AbstractRebootMachine *r = reboot.get();
            connect(r, &OWR_AbstractRebootMachine::writeConfirmSignal, c, &OWR_AbstractProdutCommand::writeConfirm);
            connect(r, &OWR_AbstractRebootMachine::writeConfirmWithOutRebootSignal, c, &OWR_AbstractProdutCommand::writeConfirmWithOutReboot);
            connect(r, &OWR_AbstractRebootMachine::reConnectSignal, c, &OWR_AbstractProdutCommand::reConnect);
            connect(r, &OWR_AbstractRebootMachine::getInformationSignal, c, &OWR_AbstractProdutCommand::getInformation);
            connect(c, &OWR_AbstractProdutCommand::closedSignal, r, &OWR_AbstractRebootMachine::closeSuccess);
            connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, r, &OWR_AbstractRebootMachine::reConnectSuccess);
            connect(c, &OWR_AbstractProdutCommand::reConnectFailed, r, &OWR_AbstractRebootMachine::reConnectFaild);
            // The command set is told to close the sensor for each ended flash write, but the
            // status is passed on only while the reboot machine runs. The lambda captures the raw
            // pointers by value because c and r outlive the call, whereas r as a variable does
            // not.
            connect(sensor, &SafetySensor::flashWriteEnded, r, [c, r](SafetyProtocolCommand::ConfirmStatus status) {
                c->closeSensor(status);
                if (r->isRunning())
                    r->receiveFlashEndCommand(status);
            });
            // Information can also arrive when the reboot machine is not running, and is then
            // dropped.
            connect(sensor, &SafetySensor::infoReadDone, r, [r](const QVector<SharpGeneralData> &info) {
                if (r->isRunning())
                    r->infoRead(info);
            });
            // The end of the reboot machine is what lets the write machine go on to its read-back.
            // A failure is reported through the separate slot below.
            connect(r, &QState::finished, &machine, &WriteMachine::rebooted);
            connect(r, &OWR_AbstractMachine::failureSignal, &machine, &WriteMachine::errorRebooted);
            r->start();
        });

        machine.setWriteContamiTableValue(writeTable());
        machine.setRebootType(RebootType(type));
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        // Taken after the configuration list was read, so the comparison below covers just the
        // requests of this run.
        const int before = handle.requests().size();
        machine.start();
        // Waits without a macro so that, on a timeout, the requests sent so far can be shown in
        // the failure message, cut to 400 characters.
        const bool ended = QTest::qWaitFor([&] { return succeeded.count() + failed.count() == 1; }, TestWaits::eventMs);
        QList<QByteArray> sent = handle.requests().mid(before);
        QVERIFY2(ended, sent.join(' ').left(400).constData());
        // Keeps the command and its code and drops the data that follows, such as the table after
        // CW10. Shorter requests such as PD and IN stay whole.
        for (QByteArray &request : sent)
            request = request.left(4);
        QCOMPARE(sent, requests);
        const QByteArray code = rva ? "C14" : "C10";
        const QByteArray stored = handle.emulator->deviceState().block(code);
        // The requests were already compared above, so this row has gone through the full sequence
        // and fails on the read-back alone.
        if (differ) {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to write parameter."));
            QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("[isResult]false")));
            QVERIFY(OWR_AdjustParameters::instance()->hasRecoveryTable());
            return;
        }
        QVERIFY2(succeeded.count() == 1, qPrintable(machine.errorMessage()));
        // The scanner holds the table followed by zeros over its whole correction block.
        QCOMPARE(stored, hexBlock(writeTable()));
        // The machine keeps the 16 values it compared and not the whole block of 1024.
        QCOMPARE(machine.readContamiTableValue(), writeTable());
        QVERIFY(!OWR_AdjustParameters::instance()->hasRecoveryTable());
    }
};

QTEST_MAIN(TestOwrWriteContamiTableMachine)
#include "tst_owrwritecontamitablemachine.moc"
