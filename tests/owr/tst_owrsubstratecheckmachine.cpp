/*
 * Checks how the RV and RVA machines settle on a substrate number. The RV machine looks at the
 * FPGA version stored in OWR_AdjustParameters: a new one decides at once without any request,
 * while an older or unreadable one starts a sweep over DA values whose last average on channel one
 * decides. The RVA machine sends nothing and compares the two stored contamination versions. Both
 * read the singleton, so the versions have to be stored before the start. The sweep is answered
 * first by a relay with invented readings and then by an emulated handle, where a second machine
 * collects the measurements behind each average.
 */
#include "handletestsupport.h"
#include "owr/check/owrrvasubstratecheckmachine.h"
#include "owr/check/owrrvsubstratecheckmachine.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrcontamidatamachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using SubstrateMachine = OWR_AbstractSubstrateCheckMachine;

// Plays the main machine and the dialog: records every request and answers it as the scanner
// would, a reading with the channel values the test's function gives for (DA value, index of
// the measurement at that DA value).
struct SubstrateRelay {
    explicit SubstrateRelay(SubstrateMachine &m)
        : machine(m)
    {
        // Replies are deferred to the event loop so that the machine has finished emitting its
        // request before the matching slot is called.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        QObject::connect(&machine, &SubstrateMachine::changeSettingModeSignal, &machine, [this, later] {
            requests << "setting";
            later([this] { machine.changedSettingMode(); });
        });
        QObject::connect(&machine, &SubstrateMachine::changeNormalModeSignal, &machine, [this, later] {
            requests << "normal";
            later([this] { machine.changedNormalMode(); });
        });
        // Channel and DA writes are both confirmed through the same slot, without saying which
        // write is meant. The machine has to know from its own state what was confirmed.
        QObject::connect(&machine, &SubstrateMachine::setContamiChSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("ch %1").arg(value);
            later([this] { machine.configurationWriteDone(); });
        });
        // A new DA value restarts the measurement index, so the reading function sees 0 for the
        // first and 1 for the second measurement at each value.
        QObject::connect(&machine, &SubstrateMachine::setContamiDaSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("da %1").arg(value);
            das << value;
            da = value;
            measurement = 0;
            later([this] { machine.configurationWriteDone(); });
        });
        QObject::connect(&machine, &SubstrateMachine::getContamiDataSignal, &machine,
                         [this, later](OWR_ContamiDataMachine::ContamiDataGetType type) {
                             requests << QStringLiteral("read %1").arg(int(type));
                             // The reading is worked out when the request is made, not when the
                             // reply is delivered, so it belongs to the DA value in force at that
                             // time.
                             const int channel1 = reading(da, measurement++);
                             later([this, channel1] {
                                 if (readingFails) {
                                     machine.failedContamiAveSignal();
                                     return;
                                 }
                                 OWR_ContamiDetail detail;
                                 // The seven other channels stay at zero, so a decision of No2 can
                                 // only come from channel one.
                                 detail.setContamiValues({channel1, 0, 0, 0, 0, 0, 0, 0});
                                 machine.setContamiAve(detail);
                             });
                         });
    }

    SubstrateMachine &machine;
    QStringList requests;
    QList<int> das;
    int da = 0;
    int measurement = 0;
    bool readingFails = false;
    // Tests may replace this before the start. By default each reading is zero, which lies on the
    // No1 side of the threshold.
    std::function<int(int, int)> reading = [](int, int) { return 0; };
};

// Stores the product name together with the version, so that the parameters describe an RV handle
// and not just a bare FPGA number.
void setRvFpga(const QString &fpga)
{
    OWR_AdjustParameters::instance()->setInformation(
        {OwrTest::informationEntry("product_name", "VT7N-H05RV"), OwrTest::informationEntry("fpga_version", fpga)});
}

// Both ends are included: (3000 - 1000) / 100 + 1 gives the 21 values that the request counts
// below are built on.
QList<int> sweepValues()
{
    QList<int> values;
    for (int da = 1000; da <= 3000; da += 100)
        values << da;
    return values;
}

} // namespace

// The tests compare substrate numbers as integers: 0 to 3 are No1 to No4, and 4 means that none
// was found.
class TestOwrSubstrateCheckMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        OwrTest::resetSingletons();
        // The scale is shared by the whole process. It shortens the waits to a hundredth, and
        // cleanup puts it back to 1.0 even when a test has failed.
        OwrWait::setScaleForTests(0.01);
    }
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // Version 211A is already new enough to give No3. The relay must stay unused and the state
    // that switches to setting mode must not be entered.
    void newFpgaIsNo3AtOnce()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        setRvFpga(QStringLiteral("211A0000"));
        OWR_RVSubstrateCheckMachine machine;
        SubstrateRelay relay(machine);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count(), 1);
        QCOMPARE(int(machine.substrateNumber()), 2);
        QVERIFY(relay.requests.isEmpty());
        const QStringList log = OwrTest::currentLogMessages();
        const int fpga = log.indexOf(QStringLiteral("[fpgaStr]211A0000"));
        // A missing message would give index -1. The following line then demands that the decision
        // was logged after the version it rests on.
        QVERIFY(fpga > 0);
        QVERIFY(log.indexOf(QStringLiteral("[m_substrateNumber]No3")) > fpga);
        QVERIFY(!log.contains(QStringLiteral("OWR_RVSubstrateCheckMachine::entryChangeSettingModeState")));
    }

    void olderFpgaSweepsChannelOne_data()
    {
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<int>("lastAverage");
        QTest::addColumn<int>("substrate");
        // The threshold of 400 belongs to No1, and 401 is the first value that gives No2. Version
        // 2119 is the last one below 211A, so it still sweeps, with or without the four trailing
        // zeros.
        QTest::newRow("2119, 400 -> No1") << "21190000" << 400 << 0;
        QTest::newRow("2119, 401 -> No2") << "2119" << 401 << 1;
        // A version that is empty or cannot be read as hexadecimal is not an error. It is handled
        // like an old one and leads to the sweep.
        QTest::newRow("empty -> sweep") << "" << 0 << 0;
        QTest::newRow("not hexadecimal -> sweep") << "zz" << 5000 << 1;
        QTest::newRow("landed 1.00 -> sweep") << "1.00" << 400 << 0;
    }
    void olderFpgaSweepsChannelOne()
    {
        QFETCH(QString, fpga);
        QFETCH(int, lastAverage);
        QFETCH(int, substrate);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        setRvFpga(fpga);
        OWR_RVSubstrateCheckMachine machine;
        SubstrateRelay relay(machine);
        // Every other reading points the other way: only the second measurement at 3000 counts.
        const int other = lastAverage > 400 ? 0 : 4095;
        // All readings but the deciding one argue for the opposite result. With 400 as the last
        // average the others are 4095, so a machine that used the first reading at 3000, or the
        // mean of the two, (4095 + 400) / 2 = 2247, would answer No2 where No1 is expected.
        relay.reading = [&](int da, int index) { return da == 3000 && index == 1 ? lastAverage : other; };
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QCOMPARE(int(machine.substrateNumber()), substrate);
        QCOMPARE(relay.das, sweepValues());
        // One step of the sweep takes six requests. Setting mode is entered again for each DA
        // value, the channel is written each time, and both readings are taken in normal mode.
        QStringList oneStep{"setting", "ch 1", "da 1000", "normal", "read 1", "read 1"};
        QCOMPARE(relay.requests.mid(0, 6), oneStep);
        // 21 DA values with six requests each make 126. Since the last one is a reading, the
        // machine does not switch modes again before it finishes.
        QCOMPARE(relay.requests.size(), 21 * 6);
        QCOMPARE(relay.requests.last(), QStringLiteral("read 1"));
        const QStringList log = OwrTest::currentLogMessages();
        QVERIFY(log.contains(QStringLiteral("[fpgaStr]%1").arg(fpga)));
        QCOMPARE(log.count(QStringLiteral("[m_da]3000")), 1);
        // The other readings are 0 or 4095 and differ from the last average in each row, so this
        // message can only stem from the deciding measurement. The threshold must come right after
        // it and the decision later.
        const int average = log.indexOf(QStringLiteral("[m_ave[0]]%1").arg(lastAverage));
        QVERIFY(average > 0);
        QCOMPARE(log.at(average + 1), QStringLiteral("[m_threshold]400"));
        QVERIFY(log.indexOf(QStringLiteral("[m_substrateNumber]%1").arg(substrate == 0 ? "No1" : "No2")) > average);
    }

    // No4 needs 01 in both halves. One differing half, or no version at all, gives none.
    void rvaDecidesByContaminationVersions_data()
    {
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<int>("substrate");
        QTest::newRow("01/01 -> No4") << QByteArray("0101") << 3;
        QTest::newRow("01/02 -> none") << QByteArray("0102") << 4;
        QTest::newRow("02/01 -> none") << QByteArray("0201") << 4;
        QTest::newRow("no reply -> none") << QByteArray() << 4;
    }
    void rvaDecidesByContaminationVersions()
    {
        QFETCH(QByteArray, versions);
        QFETCH(int, substrate);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_AdjustParameters::instance()->setContamiVersion(versions);
        OWR_RVASubstrateCheckMachine machine;
        SubstrateRelay relay(machine);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(int(machine.substrateNumber()), substrate);
        // Finding no substrate is reported through the failure signal, but with an empty error
        // message, so the caller has to tell this case from a communication error by the missing
        // text.
        QCOMPARE(succeeded.count(), substrate == 3 ? 1 : 0);
        QVERIFY(relay.requests.isEmpty());
        QVERIFY(machine.errorMessage().isEmpty());
        const QStringList log = OwrTest::currentLogMessages();
        // The first two characters are logged as the CPU version and the next two as the FPGA
        // version. For an empty reply both messages still appear, with nothing after the bracket.
        QVERIFY(log.contains(QStringLiteral("[cpuContamiVersion]%1").arg(QString::fromLatin1(versions.left(2)))));
        QVERIFY(log.contains(QStringLiteral("[fpgaContamiVersion]%1").arg(QString::fromLatin1(versions.mid(2, 2)))));
        QCOMPARE(log.contains(QStringLiteral("[m_substrateNumber]No4")), substrate == 3);
    }

    void secondRunStartsAfresh()
    {
        setRvFpga(QStringLiteral("2119"));
        OWR_RVSubstrateCheckMachine rv;
        SubstrateRelay relay(rv);
        relay.reading = [](int, int) { return 1000; };
        // Uses the finished signal because the first run succeeds and the second fails. When it is
        // emitted the machine is no longer running, so it can be started again.
        QSignalSpy finished(&rv, &QStateMachine::finished);
        rv.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TestWaits::eventMs);
        QCOMPARE(int(rv.substrateNumber()), 1);
        // The second run fails its first reading: the number is back to none, the DA to 1000.
        relay.das.clear();
        // Set only now, so that the first run completes and leaves behind a substrate number and a
        // DA value of 3000 for the second run to clear.
        relay.readingFails = true;
        rv.start();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(int(rv.substrateNumber()), 4);
        // A single write of 1000 shows both that the sweep began again at its lower end and that
        // the failed reading stopped it before the next value.
        QCOMPARE(relay.das, QList<int>{1000});

        OWR_AdjustParameters::instance()->setContamiVersion("0101");
        OWR_RVASubstrateCheckMachine rva;
        QSignalSpy rvaFinished(&rva, &QStateMachine::finished);
        rva.start();
        QTRY_COMPARE(rvaFinished.count(), 1);
        QCOMPARE(int(rva.substrateNumber()), 3);
        // The same RVA object found No4 a moment ago. With 01/00 it must fall back to none instead
        // of keeping the earlier result.
        OWR_AdjustParameters::instance()->setContamiVersion("0100");
        rva.start();
        QTRY_COMPARE(rvaFinished.count(), 2);
        QCOMPARE(int(rva.substrateNumber()), 4);
    }

    void errorSlotsEndTheSweep_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("message");
        // A failed average has its own message, while exhausted retries and a lost link share one.
        // In each case the failure ends the sweep without a number.
        QTest::newRow("failed average") << 0 << "The sensor is unpluged from the computer.";
        QTest::newRow("retries exhausted") << 1 << "Failed to obtain parameters.";
        QTest::newRow("link lost") << 2 << "Failed to obtain parameters.";
    }
    void errorSlotsEndTheSweep()
    {
        QFETCH(int, slot);
        QFETCH(QString, message);
        // 1000 is below 211A, so the machine sweeps and gets as far as asking for a reading, which
        // is where the error is injected.
        setRvFpga(QStringLiteral("1000"));
        OWR_RVSubstrateCheckMachine machine;
        SubstrateRelay relay(machine);
        // The reply to the first reading never comes; the error arrives instead.
        QObject::disconnect(&machine, &SubstrateMachine::getContamiDataSignal, &machine, nullptr);
        // The disconnect above removes the relay's handler because the relay registered it with
        // the machine as receiver. Its handlers for the mode changes and the two writes remain,
        // and they carry the machine up to this request.
        connect(&machine, &SubstrateMachine::getContamiDataSignal, &machine, [&] {
            QTimer::singleShot(0, &machine, [&] {
                if (slot == 0)
                    machine.failedContamiAveSignal();
                else if (slot == 1)
                    machine.commandRetryCountError();
                else
                    machine.forceDisconnectedError();
            });
        });
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(machine.errorMessage(), message);
        QCOMPARE(int(machine.substrateNumber()), 4);
        QVERIFY(!machine.isRunning());
    }

    void rvSweepOnTheEmulator_data()
    {
        QTest::addColumn<QByteArray>("fpga");
        QTest::addColumn<int>("crossing");
        QTest::addColumn<int>("substrate");
        QTest::addColumn<int>("requests");
        QTest::newRow("211A -> No3") << QByteArray("211A") << 2000 << 2 << 0;
        // With the crossing at 2000, channel one reads dark at DA 3000 and the average stays
        // within 400. With the crossing at 3100 in the next row, 3000 is still on the bright side.
        // Each DA value costs 26 requests: six for modes, writes and read-backs, and 20
        // measurements.
        QTest::newRow("landed 1.00, dark at 3000 -> No1") << QByteArray("1.00") << 2000 << 0 << 21 * 26;
        QTest::newRow("1.00, bright at 3000 -> No2") << QByteArray("1.00") << 3100 << 1 << 21 * 26;
    }
    void rvSweepOnTheEmulator()
    {
        QFETCH(QByteArray, fpga);
        QFETCH(int, crossing);
        QFETCH(int, substrate);
        QFETCH(int, requests);
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        handle.emulator->setSharpFpgaVersion(fpga);
        handle.emulator->setContaminationCrossing({crossing, 100, 100, 100, 100, 100, 100, 100});
        SafetySensor *sensor = handle.sensor.get();
        OWR_RVProdutCommand command;
        command.setSensor(sensor);
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        // The command and the spy receive the same emission, so the command already holds the list
        // when the wait below returns.
        connect(sensor, &SafetySensor::configurationListDone, &command, &OWR_AbstractProdutCommand::setConfigurationList);
        command.getConfigurationList();
        QVERIFY(list.wait(TestWaits::eventMs));
        QSignalSpy info(sensor, &SafetySensor::infoReadDone);
        command.getInformation();
        QVERIFY(info.wait(TestWaits::eventMs));
        // The test passes the information on itself, since no dialog is there to do it. Without
        // this step the machine would find no FPGA version and would sweep in the 211A row as
        // well.
        OWR_AdjustParameters::instance()->setInformation(info.first().first().value<QVector<SharpGeneralData>>());
        QCOMPARE(OWR_AdjustParameters::instance()->fpgaVersion(), QString::fromLatin1(fpga));

        // The main machine's relay and the dialog's contamination data machine.
        OWR_RVSubstrateCheckMachine machine;
        OWR_ContamiDataMachine data;
        connect(&machine, &OWR_AbstractSubstrateCheckMachine::changeSettingModeSignal, &command, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(&machine, &OWR_AbstractSubstrateCheckMachine::changeNormalModeSignal, &command, &OWR_AbstractProdutCommand::changeNormalMode);
        connect(&machine, &OWR_AbstractSubstrateCheckMachine::setContamiChSignal, &command, &OWR_AbstractProdutCommand::setContamiCh);
        connect(&machine, &OWR_AbstractSubstrateCheckMachine::setContamiDaSignal, &command, &OWR_AbstractProdutCommand::setContamiDa);
        // One request of the substrate machine starts a complete run of the data machine, which
        // takes several measurements and hands back a single average. The type has to be set
        // before the start.
        connect(&machine, &OWR_AbstractSubstrateCheckMachine::getContamiDataSignal, &data, [&](OWR_ContamiDataMachine::ContamiDataGetType type) {
            data.setContamiGetType(type);
            data.start();
        });
        connect(&data, &OWR_ContamiDataMachine::getContamiDataSignal, &command, &OWR_AbstractProdutCommand::getContamiData);
        connect(sensor, &SafetySensor::measurementDataReady, &data, &OWR_ContamiDataMachine::setContamiData);
        connect(&data, &OWR_AbstractMachine::successSignal, &machine, [&] {
            // The data machine stops after its success signal; the next request starts it again.
            QTimer::singleShot(0, &machine, [&] { machine.setContamiAve(data.contamiAverageDetail()); });
        });
        connect(sensor, &SafetySensor::settingModeReady, &machine, &OWR_AbstractSubstrateCheckMachine::changedSettingMode);
        connect(sensor, &SafetySensor::normalModeReady, &machine, &OWR_AbstractSubstrateCheckMachine::changedNormalMode);
        connect(sensor, &SafetySensor::configurationWriteDone, &machine, &OWR_AbstractSubstrateCheckMachine::configurationWriteDone);
        connect(sensor, &SafetySensor::retryCountError, &machine, &OWR_AbstractSubstrateCheckMachine::commandRetryCountError);

        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        const int before = handle.requests().size();
        machine.start();
        // Starting a state machine only queues its first step, so even the immediate No3 decision
        // is signalled after this wait has begun.
        QVERIFY(succeeded.wait(TestWaits::operationMs));
        QCOMPARE(int(machine.substrateNumber()), substrate);
        const QList<QByteArray> sent = handle.requests().mid(before);
        QCOMPARE(sent.size(), requests);
        if (requests == 0)
            return;
        // Each write is followed by a read of the same entry, and the values travel as four
        // hexadecimal digits: DA 1000 is sent as 03E8. Measuring begins only after PE.
        QCOMPARE(sent.mid(0, 7), (QList<QByteArray>{"PD", "CWreserved_4=0001", "CRreserved_4", "CWreserved_5=03E8",
                                                     "CRreserved_5", "PE", "GT0"}));
        // Two averages at each of the 21 DA values with ten measurements each make 420.
        QCOMPARE(sent.count("GT0"), 21 * 20);
        // The last DA value, 3000 or 0BB8, stays in the scanner after the sweep. The machine does
        // not restore the earlier entry.
        QCOMPARE(handle.emulator->sharpEntry("reserved_5"), QByteArray("0BB8"));
        QCOMPARE(handle.emulator->sharpEntry("reserved_4"), QByteArray("0001"));
    }

    void rvaVersionsOnTheEmulator_data()
    {
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<int>("substrate");
        QTest::newRow("landed 0102 -> none") << QByteArray("0102") << 4;
        QTest::newRow("0101 -> No4") << QByteArray("0101") << 3;
    }
    void rvaVersionsOnTheEmulator()
    {
        QFETCH(QByteArray, versions);
        QFETCH(int, substrate);
        HandleOnEmulator handle(EmulatorModel::RVA, 2, false);
        QVERIFY(handle.ready);
        // For 0102 the emulator keeps the version it starts with, so that row also depends on this
        // being the emulator's own default.
        if (versions != "0102")
            handle.emulator->liveData().setContaminationVersion(versions);
        OWR_RVAProdutCommand command;
        command.setSensor(handle.sensor.get());
        QSignalSpy version(handle.sensor.get(), &SafetySensor::contamiVersionReady);
        command.getContamiVersion();
        QVERIFY(version.wait(TestWaits::eventMs));
        OWR_AdjustParameters::instance()->setContamiVersion(version.first().first().toByteArray());
        OWR_RVASubstrateCheckMachine machine;
        // The row without a substrate ends in failure, so the test waits for the machine to finish
        // and not for success.
        QSignalSpy finished(&machine, &QStateMachine::finished);
        const int before = handle.requests().size();
        machine.start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QCOMPARE(int(machine.substrateNumber()), substrate);
        // To show that nothing was sent, a marker is passed to the emulator first. A request from
        // the machine would then stand in the list ahead of it.
        QVERIFY(handle.passSharpMarker());
        QCOMPARE(handle.requestsBeforeMarker().mid(before), QList<QByteArray>());
    }
};

QTEST_MAIN(TestOwrSubstrateCheckMachine)
#include "tst_owrsubstratecheckmachine.moc"
