#include "device/generators/safetycommandgenerator.h"
#include "machinetestsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regiontype.h"
#include "rvprotocols.h"
#include "sensor/machines/sensorreadmachine.h"
#include "emulatordevicestate.h"
#include "scanneremulator.h"

#include <QtTest>

class TestSensorReadMachine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsWholeConfiguration_data();
    void readsWholeConfiguration();
    void timeoutsEndInError();
    void readWithoutRequestsEndsInError_data();
    void readWithoutRequestsEndsInError();
    void areaSequenceKeptFromTheLastBlock_data();
    void areaSequenceKeptFromTheLastBlock();
    void readAfterAStoppedRead();
    void clearedReadEndsThere();

private:
    void prepare(int versionType, bool serial);

    std::unique_ptr<EmulatedScanner> m_scanner;
    std::unique_ptr<AreaTableModel> m_model;
    std::unique_ptr<SensorReadMachine> m_machine;
};

void TestSensorReadMachine::cleanup()
{
    m_machine.reset();
    m_scanner.reset();
    m_model.reset();
}

void TestSensorReadMachine::prepare(int versionType, bool serial)
{
    PluginsManager::instance()->setModelAndVersion(0, versionType);
    m_scanner = std::make_unique<EmulatedScanner>(versionType, serial);
    QVERIFY(m_scanner->ready);
    m_model = std::make_unique<AreaTableModel>();
    m_model->updateRegionFactory();
    m_model->setRegionCount(3);
    m_model->setItemCount(3);
    m_model->setupReferenceArea(false);
    m_scanner->protocol->setAreaModel(m_model.get());
    m_machine = std::make_unique<SensorReadMachine>();
    m_machine->setProtocol(m_scanner->protocol.get());
}

void TestSensorReadMachine::readsWholeConfiguration_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    // The interlock block: before 2.4 two groups of enable values and delay code; from 2.4
    // also the communication-error pairs, and "02"/"02" is a start/restart mode of its own.
    QTest::addColumn<QByteArray>("interlock");
    QTest::addColumn<int>("firstMode");
    QTest::addColumn<int>("firstDelay");
    QTest::addColumn<bool>("communicationError");
    QTest::newRow("2.3 over tcp") << 5 << false << QByteArray("010164" "010022") << 1 << 2 << false;
    QTest::newRow("2.4 over the pty") << 7 << true << QByteArray("020286" "010022" "0101" "0000") << 2 << 3 << true;
    QTest::newRow("2.4 low-cost over tcp") << 8 << false << QByteArray("020286" "010022" "0101" "0000") << 2 << 3
                                           << true;
}

// The scanner holds a configuration that differs from the defaults, written here as the
// scanner's own block text; the read brings every field back with the value that text means.
void TestSensorReadMachine::readsWholeConfiguration()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(QByteArray, interlock);
    QFETCH(int, firstMode);
    QFETCH(int, firstDelay);
    QFETCH(bool, communicationError);
    prepare(versionType, serial);
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    EmulatorDeviceState &state = m_scanner->emulator->deviceState();

    // Sensing: minimum detection width 3, 5 active areas, input delay code 09, dual protection.
    state.setCommittedBlock("S00", "03050901");
    // Project information: configuration name, date and author, then 32 empty comments.
    state.setCommittedBlock("S01", QByteArray("Line 7 cell").leftJustified(128, ' ')
                                       + QByteArray("2026-12-13 04:05").leftJustified(128, ' ')
                                       + QByteArray("Ona").leftJustified(128, ' ')
                                       + QByteArray(32 * 128, ' '));
    // EDM: first pair on with on-delay code 0A and off-delay code 0B; second pair off.
    state.setCommittedBlock("S03", "010A0B" "00030A");
    state.setCommittedBlock("S04", interlock);
    // Reference monitor on with a tolerance of 0x00C8.
    state.setCommittedBlock("S05", "0100C8");
    // Muting: first pair on, sequence 2, input interval 0x0064, muting period 0x2EE0, override
    // period 0x5DC0; second pair off with the first code of every table.
    state.setCommittedBlock("S06", "0102" "0064" "2EE0" "5DC0" "0000" "0022" "07D0" "07D0");
    // Master/slave on: device 2 of 3 slaves, slave outputs used.
    state.setCommittedBlock("S07", "01020301");
    const bool addressRead = versionType != 8;
    if (addressRead)
        state.setCommittedBlock("S09", "010001002003" "255255240000" "010001002254");

    // The pause of the profile the read starts with.
    const int pause = serial ? 0 : PluginsManager::instance()->etherConnectedReadIntervalWaitTime();
    QVERIFY(serial || pause > 0);
    QList<int> intervals;
    connect(m_scanner->emulator.get(), &ScannerEmulator::requestReceived, this,
            [&] { intervals << protocol->commandInterval(); });
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(m_machine->isSucceeded());

    // Settings reads first, in block order, then the areas.
    const QList<QByteArray> requests = m_scanner->requests();
    QList<QByteArray> seeded{"SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07"};
    if (addressRead)
        seeded << "SR09";
    int previous = -1;
    for (const QByteArray &read : qAsConst(seeded)) {
        const int position = requests.indexOf(read);
        QVERIFY2(position > previous, read.constData());
        previous = position;
    }
    QVERIFY(requests.size() > seeded.size());
    QVERIFY(!requests.last().startsWith("S"));

    const SafetyData::SafetySensorSettings *read = m_machine->settings();
    QCOMPARE(read->sensingSetting()->minimumDetectionWidth(), 3);
    QCOMPARE(read->sensingSetting()->activeAreas(), 5);
    QCOMPARE(read->sensingSetting()->areaInputDelay(), 2);
    QVERIFY(read->auxiliarySetting()->dualProtectionEnabled());

    QCOMPARE(read->generalSetting()->productID(), QStringLiteral("Line 7 cell"));
    QCOMPARE(read->generalSetting()->date(), QStringLiteral("2026-12-13 04:05"));
    QCOMPARE(read->generalSetting()->userName(), QStringLiteral("Ona"));

    QVERIFY(read->edmSetting(Protection1)->enabled());
    QCOMPARE(read->edmSetting(Protection1)->onDelay(), 2);
    QCOMPARE(read->edmSetting(Protection1)->offDelay(), 1);
    QVERIFY(!read->edmSetting(Protection2)->enabled());
    QCOMPARE(read->edmSetting(Protection2)->onDelay(), 0);
    QCOMPARE(read->edmSetting(Protection2)->offDelay(), 0);

    QVERIFY(read->interlockSetting(Protection1)->enabled());
    QCOMPARE(int(read->interlockSetting(Protection1)->startRestartMode()), firstMode);
    QCOMPARE(read->interlockSetting(Protection1)->delay(), firstDelay);
    QVERIFY(read->interlockSetting(Protection2)->enabled());
    QCOMPARE(int(read->interlockSetting(Protection2)->startRestartMode()), 0);
    QCOMPARE(read->interlockSetting(Protection2)->delay(), 0);
    QCOMPARE(read->interlockSetting(Protection1)->communicationError(), communicationError);
    QCOMPARE(read->interlockSetting(Protection1)->commErrRestartMode(), communicationError ? 1 : 0);
    QVERIFY(!read->interlockSetting(Protection2)->communicationError());

    QVERIFY(read->referenceMonitorSetting()->enabled());
    QCOMPARE(read->referenceMonitorSetting()->tolerance(), 200);

    QVERIFY(read->mutingSetting(Protection1)->enabled());
    QCOMPARE(read->mutingSetting(Protection1)->inputSequence(), 2);
    QCOMPARE(read->mutingSetting(Protection1)->inputTimeDifference(), 1);
    QCOMPARE(read->mutingSetting(Protection1)->maximumMutingPeriod(), 1);
    QCOMPARE(read->mutingSetting(Protection1)->maximumOverridePeriod(), 2);
    QVERIFY(!read->mutingSetting(Protection2)->enabled());
    QCOMPARE(read->mutingSetting(Protection2)->inputSequence(), 0);
    QCOMPARE(read->mutingSetting(Protection2)->maximumOverridePeriod(), 0);

    QVERIFY(read->masterSlaveSetting()->enabled());
    QCOMPARE(read->masterSlaveSetting()->currentDevice(), 2);
    QCOMPARE(read->masterSlaveSetting()->slaveCount(), 3);
    QVERIFY(read->masterSlaveSetting()->slaveOutputsUsed());

    if (addressRead) {
        QCOMPARE(read->ipAddressSetting()->ipAddress(), QStringLiteral("10.1.2.3"));
        QCOMPARE(read->ipAddressSetting()->subnetMask(), QStringLiteral("255.255.240.0"));
        QCOMPARE(read->ipAddressSetting()->defaultGateway(), QStringLiteral("10.1.2.254"));
    }
    // The result holds the protocol's own records, those of every protection too.
    QCOMPARE(m_machine->settings()->generalSetting(), protocol->sensorSettings()->generalSetting());
    QCOMPARE(read->edmSettings(), protocol->sensorSettings()->edmSettings());
    QCOMPARE(read->interlockSettings(), protocol->sensorSettings()->interlockSettings());
    QCOMPARE(read->mutingSettings(), protocol->sensorSettings()->mutingSettings());

    // Ethernet reads pause before every request; serial reads never do; both end at 0.
    QCOMPARE(intervals, QVector<int>(requests.size(), pause).toList());
    QCOMPARE(protocol->commandInterval(), 0);
    QVERIFY(!protocol->isRecording());
    QVERIFY(protocol->recordedReplies().isEmpty());
}

void TestSensorReadMachine::timeoutsEndInError()
{
    prepare(7, false);
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    // The third settings read never gets an answer.
    m_scanner->lapseUnansweredRequests();
    m_scanner->emulator->faults().addAtRequest(3, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!m_machine->isSucceeded());
    // Two answered reads, then the silent third one sent five times.
    QCOMPARE(m_scanner->requests().size(), 7);
    QCOMPARE(protocol->commandInterval(), 0);
    QVERIFY(!protocol->isRecording());
    QVERIFY(protocol->recordedReplies().isEmpty());
}

void TestSensorReadMachine::readWithoutRequestsEndsInError_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("settingsRead");
    QTest::newRow("a protocol without requests") << "no generator" << false;
    QTest::newRow("the link closed") << "closed link" << false;
    QTest::newRow("a scanner without active areas") << "no areas" << true;
    QTest::newRow("the link dropped in the read") << "dropped link" << true;
}

// A step that puts nothing on the link gets neither a reply nor a time-out: the read must
// end in Error at once, with its reason, instead of waiting for ever.
void TestSensorReadMachine::readWithoutRequestsEndsInError()
{
    QFETCH(QString, situation);
    QFETCH(bool, settingsRead);
    prepare(7, false);
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    std::unique_ptr<SafetyProtocol_t05> bare;
    if (situation == QLatin1String("no generator")) {
        protocol->detachConnection();
        bare = makeRvProtocol(7);
        bare->connectCommandDecoder(m_scanner->decoder.get());
        bare->setConnection(m_scanner->link.get());
        protocol = bare.get();
        m_machine = std::make_unique<SensorReadMachine>();
        m_machine->setProtocol(protocol);
    } else if (situation == QLatin1String("closed link")) {
        m_scanner->link->close();
    } else if (situation == QLatin1String("dropped link")) {
        m_scanner->emulator->faults().addAtRequest(3, EmulatorFaults::Kind::Disconnect);
    } else {
        SafetyData::SafetySensorSettings held;
        held.sensingSetting()->setActiveAreas(0);
        auto block = SafetyCommandGenerator::Sensing;
        const QByteArray payload = protocol->generator()->writeSettingCommand(block, &held, {}, false);
        m_scanner->emulator->deviceState().setCommittedBlock("S" + payload.mid(2, 2), payload.mid(4));
    }

    QSignalSpy errors(protocol, &AbstractProtocol::error);
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Read error:"));
    QVERIFY(!protocol->isRecording());
    QVERIFY(protocol->recordedReplies().isEmpty());
    QCOMPARE(protocol->commandInterval(), 0);

    const QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(!requests.isEmpty(), settingsRead);
    // The read stopped before the areas.
    RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion;
    const QByteArray areaRead = m_scanner->protocol->generator()->readAreaCommand(0, 0, kind, 1).left(2);
    QVERIFY(!areaRead.isEmpty());
    for (const QByteArray &request : requests)
        QVERIFY2(!request.startsWith(areaRead), request.constData());
    m_machine.reset();
}

void TestSensorReadMachine::areaSequenceKeptFromTheLastBlock_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<int>("kept");

    QTest::newRow("2.3: every record") << 6 << QList<int>({0, 32}) << 32;
    QTest::newRow("2.4: the fourth block") << 7 << QList<int>({0, 32, 64, 96}) << 96;
    QTest::newRow("2.4: not before the fourth block") << 7 << QList<int>({0, 32, 64}) << -1;
    QTest::newRow("2.4 low-cost: its only block") << 8 << QList<int>({0}) << 0;
}

void TestSensorReadMachine::areaSequenceKeptFromTheLastBlock()
{
    QFETCH(int, versionType);
    QFETCH(QList<int>, announced);
    QFETCH(int, kept);
    prepare(versionType, false);
    QObject owner;
    AreaSequenceSetting *last = nullptr;
    AreaSequenceSetting *const before = m_machine->settings()->areaSequenceSetting();
    for (int block : announced) {
        auto *record = new AreaSequenceSetting(&owner);
        if (block == kept)
            last = record;
        emit m_scanner->protocol->areaSequenceReady(record, block);
    }
    QCOMPARE(m_machine->settings()->areaSequenceSetting(), last ? last : before);
}

// A read stopped while a reply is awaited leaves nothing of itself on the link: the next
// read records only its own replies, so its configuration identifier is that of a read
// never interrupted.
void TestSensorReadMachine::readAfterAStoppedRead()
{
    prepare(5, false);
    QVERIFY(PluginsManager::instance()->isReCalculationConfigurationID());
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(m_machine->isSucceeded());
    const GeneralSetting *general = m_machine->settings()->generalSetting();
    const QString identifier = general->configurationID();
    const QString shortIdentifier = general->configurationIDNotFull();
    QVERIFY(!identifier.isEmpty());

    // The third read of the next run goes unanswered; the run is stopped while it waits.
    m_scanner->emulator->faults().addAtRequest(3, EmulatorFaults::Kind::Silence);
    QSignalSpy received(m_scanner->emulator.get(), &ScannerEmulator::requestReceived);
    m_machine->start();
    QTRY_VERIFY_WITH_TIMEOUT(received.size() == 3, TestWaits::eventMs);
    m_machine->stop();
    QTRY_VERIFY(!m_machine->isRunning());
    finished.clear();
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(m_machine->isSucceeded());
    QCOMPARE(m_machine->settings()->generalSetting()->configurationID(), identifier);
    QCOMPARE(m_machine->settings()->generalSetting()->configurationIDNotFull(), shortIdentifier);
}

// A read cleared from outside ends there, not succeeded: the reads it still had queued never
// go out, and the protocol is left as after any other ended read.
void TestSensorReadMachine::clearedReadEndsThere()
{
    prepare(7, false);
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    bool cleared = false;
    connect(m_scanner->emulator.get(), &ScannerEmulator::requestReceived, this, [&] {
        if (!cleared && m_scanner->requests().size() == 3) {
            cleared = true;
            emit m_machine->errorStateCleared();
        }
    });
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(cleared);
    QVERIFY(!m_machine->isSucceeded());
    QVERIFY(!protocol->isRecording());
    QVERIFY(protocol->recordedReplies().isEmpty());
    QCOMPARE(protocol->commandInterval(), 0);

    // A marker request answered now comes after everything the read sent.
    QVERIFY(m_scanner->roundTripMarker());
    QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.takeLast(), QByteArray("CC00"));
    QCOMPARE(requests.size(), 3);
    for (const QByteArray &request : qAsConst(requests))
        QVERIFY2(request.startsWith("SR"), request.constData());
}

QTEST_GUILESS_MAIN(TestSensorReadMachine)
#include "tst_sensorreadmachine.moc"
