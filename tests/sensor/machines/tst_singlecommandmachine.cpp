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
    void blocksOfAnEarlierRunNeverVerify_data();
    void blocksOfAnEarlierRunNeverVerify();
    void withdrawnExchangeSendsNothing_data();
    void withdrawnExchangeSendsNothing();
    void startWaitsForTheLinkToBeFree();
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

// The machine set up for one exchange of the given requests over the protocol.
void prepare(SingleCommandMachine &machine, SafetyProtocol *protocol, const Requests &requests)
{
    machine.setProtocol(protocol);
    machine.setWriteCommand(requests.write);
    machine.setReadCommand(requests.read);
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
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy succeeded(&machine, &SingleCommandMachine::succeeded);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));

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
    prepare(machine, scanner.protocol.get(), requests);
    machine.setVerifyEnabled(false);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(machine.isSucceeded());
    // Nothing went out: a marker request is the first the scanner sees.
    QVERIFY(scanner.roundTripMarker());
    QCOMPARE(scanner.requests(), QList<QByteArray>{"CC00"});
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
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(scanner.roundTripMarker());
    QCOMPARE(scanner.requests(), QList<QByteArray>{"CC00"});
}

void TestSingleCommandMachine::retryLimitEndsInError()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    scanner.shortenReplyTimeout();
    scanner.emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    SingleCommandMachine machine;
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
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
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Write error:"));
    QVERIFY(scanner.requests().isEmpty());
}

void TestSingleCommandMachine::blocksOfAnEarlierRunNeverVerify_data()
{
    // The requests of the second run swapped for ones whose replies carry no block of their
    // step's kind ("CC00" carries none at all), and which side the failed verification then
    // reports empty.
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<bool>("writtenEmpty");
    QTest::addColumn<bool>("readEmpty");
    QTest::newRow("the write answered with a read-back") << "write" << true << false;
    QTest::newRow("the read-back answered with a write") << "read" << false << true;
    QTest::newRow("neither answered with a block") << "both" << true << true;
}

// A second run whose replies carry no echo or no read-back (requests of another kind in their
// place) must not pass on what the first run left behind, and a reply without a block
// verifies nothing.
void TestSingleCommandMachine::blocksOfAnEarlierRunNeverVerify()
{
    QFETCH(QString, swapped);
    QFETCH(bool, writtenEmpty);
    QFETCH(bool, readEmpty);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    SingleCommandMachine machine;
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(machine.isSucceeded());

    if (swapped == QLatin1String("write")) {
        machine.setWriteCommand(requests.read);
    } else if (swapped == QLatin1String("read")) {
        machine.setReadCommand(requests.write);
    } else {
        machine.setWriteCommand("CC00");
        machine.setReadCommand("CC00");
    }
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Verification error:"));
    const QString message = errors.first().at(1).toString();
    QVERIFY2(message.startsWith(QStringLiteral("write: read:")) == writtenEmpty, qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral(" read:")) == readEmpty, qPrintable(message));
}

void TestSingleCommandMachine::withdrawnExchangeSendsNothing_data()
{
    QTest::addColumn<bool>("writeQueued");
    // Started from the event loop: withdrawn in between, it must not send when it begins.
    QTest::newRow("withdrawn before it begins") << false;
    // Its write waits behind another request: taken out of the queue before it goes.
    QTest::newRow("withdrawn with its write queued") << true;
}

void TestSingleCommandMachine::withdrawnExchangeSendsNothing()
{
    QFETCH(bool, writeQueued);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    SingleCommandMachine machine;
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy cancelled(&machine, &SingleCommandMachine::singleCommandCancelled);
    if (writeQueued) {
        // Another request in flight, answered late but well within its time-out: long enough
        // for the write to be queued behind it on a loaded machine.
        scanner.protocol->setReplyTimeoutForTests(AbstractProtocol::replyTimeoutMs);
        scanner.emulator->faults().addOnCommand("CC", EmulatorFaults::Kind::Late, 1, "1500");
        QVERIFY(scanner.protocol->requestCrcCalculation());
        machine.start();
        QTRY_VERIFY(scanner.protocol->sendQueue().contains(requests.write));
    } else {
        machine.start();
        QVERIFY(!machine.isRunning());
    }
    machine.withdraw();
    QVERIFY(!scanner.protocol->sendQueue().contains(requests.write));
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    QCOMPARE(cancelled.count(), 1);
    // The scanner saw nothing of the exchange: the next thing it sees is a marker request.
    QVERIFY(scanner.roundTripMarker());
    const QList<QByteArray> seen = writeQueued ? QList<QByteArray>{"CC00", "CC00"} : QList<QByteArray>{"CC00"};
    QCOMPARE(scanner.requests(), seen);

    // Released, the next run writes and verifies as usual.
    machine.release();
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(machine.isSucceeded());
    QCOMPARE(scanner.requests().mid(scanner.requests().size() - 2), (QList<QByteArray>{requests.write, requests.read}));
}

// Started while the engine waits out the answer to a request taken back, the exchange's write
// goes out once that wait is over, and the exchange ends as the scanner answers it.
void TestSingleCommandMachine::startWaitsForTheLinkToBeFree()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const Requests requests = sensingRequests(scanner.protocol.get());
    QVERIFY(scanner.awaitWithdrawnAnswer());

    SingleCommandMachine machine;
    prepare(machine, scanner.protocol.get(), requests);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy errors(scanner.protocol.get(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(machine.isSucceeded());
    QVERIFY(errors.isEmpty());
    QCOMPARE(scanner.requests(), (QList<QByteArray>{"CC00", requests.write, requests.read}));
}

QTEST_GUILESS_MAIN(TestSingleCommandMachine)
#include "tst_singlecommandmachine.moc"
