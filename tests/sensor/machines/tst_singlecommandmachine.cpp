#include "device/generators/safetycommandgenerator.h"
#include "machinetestsupport.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/machines/singlecommandmachine.h"

#include <QtTest>

class TestSingleCommandMachine : public QObject
{
    Q_OBJECT

private slots:
    void verifiedWrite_data();
    void verifiedWrite();
    void nothingSentWhenVerifyDisabled();
    void emptyRequestEndsInError_data();
    void emptyRequestEndsInError();
    void retryLimitEndsInError();
    void closedLinkEndsInError();
    void blocksOfAnEarlierRunNeverVerify();
};

namespace {

struct Requests {
    QByteArray write;
    QByteArray read;
};

// The settings-write and settings-read requests of the sensing block of a version type 7 scanner.
Requests sensingRequests(SafetyProtocol *protocol)
{
    SafetyData::SafetySensorSettings settings;
    auto type = SafetyCommandGenerator::Sensing;
    return {protocol->generator()->writeSettingCommand(type, &settings, {}, false),
            protocol->generator()->readSettingCommand(type)};
}

} // namespace

void TestSingleCommandMachine::verifiedWrite_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("echoDiffers");

    QTest::newRow("tcp, echo equal") << false << false;
    QTest::newRow("pty, echo equal") << true << false;
    QTest::newRow("tcp, echo differs") << false << true;
    QTest::newRow("pty, echo differs") << true << true;
}

void TestSingleCommandMachine::verifiedWrite()
{
    QFETCH(bool, serial);
    QFETCH(bool, echoDiffers);
    EmulatedScanner scanner(7, serial);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    QVERIFY(requests.write.startsWith("SW"));
    if (echoDiffers)
        scanner.emulator->faults().addOnCommand("SW", EmulatorFaults::Kind::WrongEcho);

    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy succeeded(&machine, &SingleCommandMachine::succeeded);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(5000));

    QCOMPARE(scanner.requests(), QList<QByteArray>({requests.write, requests.read}));
    QCOMPARE(machine.isSucceeded(), !echoDiffers);
    QCOMPARE(succeeded.count(), echoDiffers ? 0 : 1);
    QCOMPARE(cancelled.count(), echoDiffers ? 1 : 0);
    if (!echoDiffers) {
        QVERIFY(errors.isEmpty());
        QVERIFY(!scanner.protocol->lastWrittenData().isEmpty());
        return;
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Verification error:"));
    const QString written = QString::fromLatin1(scanner.protocol->lastWrittenData());
    const QString read = QString::fromLatin1(scanner.protocol->lastReadData());
    QVERIFY(written != read);
    QCOMPARE(written.size(), read.size());
    QCOMPARE(errors.first().at(1).toString(), QStringLiteral("write:") + written + QStringLiteral(" read:") + read);
}

void TestSingleCommandMachine::nothingSentWhenVerifyDisabled()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
    machine.setVerifyEnabled(false);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(2000));
    QVERIFY(machine.isSucceeded());
    // Give a stray request the time to arrive.
    QTest::qWait(50);
    QVERIFY(scanner.requests().isEmpty());
}

void TestSingleCommandMachine::emptyRequestEndsInError_data()
{
    QTest::addColumn<bool>("emptyWrite");
    QTest::newRow("no write request") << true;
    QTest::newRow("no read request") << false;
}

void TestSingleCommandMachine::emptyRequestEndsInError()
{
    QFETCH(bool, emptyWrite);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(emptyWrite ? QByteArray() : requests.write);
    machine.setReadCommand(emptyWrite ? requests.read : QByteArray());
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    machine.start();
    QVERIFY(finished.wait(2000));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(cancelled.count(), 1);
    QTest::qWait(50);
    QVERIFY(scanner.requests().isEmpty());
}

void TestSingleCommandMachine::retryLimitEndsInError()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    scanner.emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    machine.start();
    QVERIFY(finished.wait(5000));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(scanner.requests().count(requests.read), AbstractProtocol::defaultMaxRetryCount);
}

// A request that never reaches the link is never answered nor timed out: the exchange must
// end at once instead of waiting for ever.
void TestSingleCommandMachine::closedLinkEndsInError()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    scanner.link->close();
    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(2000));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Write error:"));
    QVERIFY(scanner.requests().isEmpty());
}

// A second run whose "write" is answered without an echo (a read request in its place) must
// not pass on the echo and read-back the first run left behind.
void TestSingleCommandMachine::blocksOfAnEarlierRunNeverVerify()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    SingleCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(5000));
    QVERIFY(machine.isSucceeded());

    machine.setWriteCommand(requests.read);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(5000));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().at(1).toString().startsWith(QStringLiteral("write: read:")));
}

QTEST_GUILESS_MAIN(TestSingleCommandMachine)
#include "tst_singlecommandmachine.moc"
