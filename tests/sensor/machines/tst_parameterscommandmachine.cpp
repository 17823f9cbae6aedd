/*
 * Runs a settings write against an emulated scanner and checks both the signals and the exact
 * requests that result. The first test covers the full write for three version and link
 * combinations, the second injects a wrong echo partway, and the third uses a protocol with
 * nothing to write. Each test builds its own protocol and machine, attaches its spies before
 * starting, then waits for the machine to finish.
 */
#include "device/generators/safetycommandgenerator.h"
#include "machinetestsupport.h"
#include "safetyprotocoltestsupport.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/machines/parameterscommandmachine.h"

#include <QtTest>

namespace {
using Type = SafetyCommandGenerator::SensorParamType;
} // namespace

class TestParametersCommandMachine : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryBlockVerified_data();
    void writesEveryBlockVerified();
    void mismatchStopsTheWrite();
    void emptyWriteListFails();
};

void TestParametersCommandMachine::writesEveryBlockVerified_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("serial");

    // The counts are compared in order, so the 12 after 15 and the jump from 1 to 5 are both
    // required.
    QTest::newRow("2.3 over tcp") << 5 << QList<int>({1, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 12}) << false;
    QTest::newRow("2.4 over the pty")
        << 7 << QList<int>({1, 5, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 26, 27, 28, 29, 30, 32, 33, 34, 62}) << true;
    QTest::newRow("2.4 low-cost over tcp") << 8 << QList<int>({1, 5, 7, 8, 9, 10, 11, 13, 14, 16, 26, 30, 62}) << false;
}

void TestParametersCommandMachine::writesEveryBlockVerified()
{
    QFETCH(int, versionType);
    QFETCH(QList<int>, counts);
    QFETCH(bool, serial);
    // Locals are destroyed in reverse order, so the scanner and the settings outlive the machine
    // that was given pointers to them.
    EmulatedScanner scanner(versionType, serial);
    QVERIFY(scanner.ready);
    SafetyData::SafetySensorSettings settings;
    ParametersCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setSensorSettings(&settings);
    QCOMPARE(machine.versionType(), versionType);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy progress(&machine, &ParametersCommandMachine::parameterCountUpdated);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::operationMs));

    // The text names the last reported count less one, so 7 gives "block 6". With no error
    // recorded, value() yields empty defaults instead of indexing past the end.
    QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("block %1: %2")
                                              .arg(progress.isEmpty() ? 0 : progress.last().at(0).toInt() - 1)
                                              .arg(errors.value(0).value(1).toString())));
    QVERIFY(machine.isSucceeded());
    QList<int> seen;
    for (const QList<QVariant> &arguments : progress)
        seen << arguments.at(0).toInt();
    QCOMPARE(seen, counts);
    // Each block: its write, then its read.
    SafetyCommandGenerator *generator = scanner.protocol->generator();
    QList<QByteArray> expected;
    for (int type : scanner.protocol->parameterTypes()) {
        auto block = Type(type);
        expected << generator->writeSettingCommand(block, &settings, {}, false) << generator->readSettingCommand(block);
    }
    // Comparing whole lists also rejects a repeated, extra or reordered request.
    QCOMPARE(scanner.requests(), expected);
}

void TestParametersCommandMachine::mismatchStopsTheWrite()
{
    EmulatedScanner scanner(5, false);
    QVERIFY(scanner.ready);
    // Requests run write, read, write, read, so the third is the second block's write. Its read
    // still goes out, which is why two counts are expected below.
    scanner.emulator->faults().addAtRequest(3, EmulatorFaults::Kind::WrongEcho);
    ParametersCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy failed(&machine, &ParametersCommandMachine::failed);
    QSignalSpy progress(&machine, &ParametersCommandMachine::parameterCountUpdated);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Verification error:"));
    // Marker: a read queued now goes out after anything the stopped write could still send.
    scanner.protocol->enqueueCommand("ER01");
    QTRY_VERIFY(scanner.requests().contains("ER01"));
    const QList<QByteArray> requests = scanner.requests();
    // Index 4 means exactly four requests came before the marker: two writes and their two reads.
    QCOMPARE(requests.indexOf("ER01"), 4);
}

void TestParametersCommandMachine::emptyWriteListFails()
{
    // A protocol object without a write list: nothing can be written or verified.
    PlainT05Protocol protocol(7);
    // With a generator present, the failure cannot come from lacking one.
    protocol.createGenerator();
    ParametersCommandMachine machine;
    machine.setProtocol(&protocol);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy failed(&machine, &ParametersCommandMachine::failed);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!machine.isSucceeded());
    // No emulator is attached here, so the send queue is inspected instead of received requests.
    QVERIFY(protocol.sendQueue().isEmpty());
}

QTEST_GUILESS_MAIN(TestParametersCommandMachine)
#include "tst_parameterscommandmachine.moc"
