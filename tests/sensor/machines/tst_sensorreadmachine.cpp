#include "device/generators/safetycommandgenerator.h"
#include "machinetestsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regiontype.h"
#include "rvprotocols.h"
#include "sensor/machines/sensorreadmachine.h"

#include <QElapsedTimer>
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
    QTest::newRow("2.3 over tcp") << 5 << false;
    QTest::newRow("2.4 over the pty") << 7 << true;
    QTest::newRow("2.4 low-cost over tcp") << 8 << false;
}

// The scanner holds a configuration that differs from the defaults; the read brings every
// settings block back as the scanner holds it.
void TestSensorReadMachine::readsWholeConfiguration()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    prepare(versionType, serial);
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    SafetyCommandGenerator *generator = protocol->generator();

    SafetyData::SafetySensorSettings held;
    held.generalSetting()->setUserName(QStringLiteral("Ona"));
    held.edmSetting(Protection1)->setEnabled(true);
    held.edmSetting(Protection1)->setOnDelay(300);
    QList<SafetyCommandGenerator::SensorParamType> written;
    for (int type : protocol->parameterTypes()) {
        auto block = SafetyCommandGenerator::SensorParamType(type);
        const QByteArray payload = generator->writeSettingCommand(block, &held, {}, false);
        if (!payload.startsWith("SW") || block == SafetyCommandGenerator::ConfigurationID)
            continue;
        // The low-cost firmware reads no address block with the configuration.
        if (versionType == 8 && block == SafetyCommandGenerator::IPAddress)
            continue;
        m_scanner->emulator->deviceState().setCommittedBlock("S" + payload.mid(2, 2), payload.mid(4));
        written << block;
    }
    QVERIFY(written.size() > 5);

    QList<int> intervals;
    connect(m_scanner->emulator.get(), &ScannerEmulator::requestReceived, this,
            [&] { intervals << protocol->commandInterval(); });
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(30000));
    QVERIFY(m_machine->isSucceeded());

    // Settings reads first, in list order, then the areas.
    const QList<QByteArray> requests = m_scanner->requests();
    QVERIFY(requests.size() > written.size());
    int previous = -1;
    for (SafetyCommandGenerator::SensorParamType block : written) {
        const int position = requests.indexOf(generator->readSettingCommand(block));
        QVERIFY2(position > previous, qPrintable(QString::number(block)));
        previous = position;
    }
    QVERIFY(requests.last().left(1) != "S");
    for (SafetyCommandGenerator::SensorParamType block : written) {
        QCOMPARE(generator->writeSettingCommand(block, m_machine->settings(), {}, false),
                 generator->writeSettingCommand(block, &held, {}, false));
    }
    // The result holds the protocol's own records.
    QCOMPARE(m_machine->settings()->generalSetting(), protocol->sensorSettings()->generalSetting());

    // Ethernet reads pause before every request; serial reads never do; both end at 0.
    const int pause = serial ? 0 : PluginsManager::instance()->etherConnectedReadIntervalWaitTime();
    QVERIFY(serial || pause > 0);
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
    m_scanner->emulator->faults().addAtRequest(3, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(30000));
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(m_scanner->requests().size(), 2 + AbstractProtocol::defaultMaxRetryCount);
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
    QVERIFY(finished.wait(10000));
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

QTEST_GUILESS_MAIN(TestSensorReadMachine)
#include "tst_sensorreadmachine.moc"
