#include "device/generators/safetycommandgenerator.h"
#include "handletestsupport.h"
#include "machinetestsupport.h"
#include "model/areas/areaobject.h"
#include "model/records/safetysensorsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regiontype.h"
#include "sensor/machines/areascommandmachine.h"
#include "sensor/machines/parameterscommandmachine.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/machines/singlecommandmachine.h"

#include <QtTest>

namespace {

// Blocks of the 2.4 firmware's write list.
constexpr int blockCount = 22;


// What a scanner of that firmware receives in a write of the small configuration.
QList<QByteArray> faultFreeWriteOrder(EmulatorModel model, int versionType)
{
    PluginsManager::instance()->setModelAndVersion(model == EmulatorModel::RVA ? SensorTypeInformation::RVA
                                                                               : SensorTypeInformation::RV,
                                                   versionType);
    EmulatedScanner scanner(versionType, false, model);
    if (!scanner.ready)
        return {};
    KRM_RV_RegionFactory rvFactory;
    KRM_RVA_RegionFactory rvaFactory;
    SafetyData::SafetySensorSettings settings;
    SensorWriteMachine machine;
    machine.setProtocol(scanner.protocol.get());
    machine.setSensorSettings(&settings);
    machine.setAreas(smallConfiguration(model == EmulatorModel::RVA ? static_cast<AbstractRegionFactory *>(&rvaFactory)
                                                            : &rvFactory));
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    if (!finished.wait(TestWaits::operationMs) || !machine.isSucceeded())
        return {};
    return scanner.requests();
}

} // namespace


class TestSensorWriteMachine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void completeWrite_data();
    void completeWrite();
    void mismatchInSecondBlockDiscards();
    void retryLimitInStart();
    void retryLimitInAreas();
    void endsWhenNothingIsInFlight_data();
    void endsWhenNothingIsInFlight();
    void cancelDiscardsLast_data();
    void cancelDiscardsLast();
    void cancelAtEveryBoundary_data();
    void cancelAtEveryBoundary();
    void cancelAfterTheConfirmationComesTooLate();
    void failureAfterACancelledWriteIsTold();
    void startWaitsForTheLinkToBeFree();

private:
    // The write machine's signals in the order they came ("finished(2)" for an FE reply).
    void recordSignals();
    void startWrite(bool serial, const std::function<void(EmulatedScanner &)> &faults = {});

    KRM_RV_RegionFactory m_factory;
    std::unique_ptr<EmulatedScanner> m_scanner;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<SensorWriteMachine> m_machine;
    SensorWriteMachine::AreaList m_areas;
    QStringList m_signals;
};

void TestSensorWriteMachine::recordSignals()
{
    m_signals.clear();
    const QList<QPair<void (SensorWriteMachine::*)(), QString>> named = {
        {&SensorWriteMachine::flashWriteStarted, "started"},
        {&SensorWriteMachine::parameterWriteSucceeded, "parameters ok"},
        {&SensorWriteMachine::referenceAreaWriteSucceeded, "reference ok"},
        {&SensorWriteMachine::protectAreaWriteSucceeded, "protection ok"},
        {&SensorWriteMachine::warningAreaWriteSucceeded, "warning ok"},
        {&SensorWriteMachine::mutingAreaWriteSucceeded, "muting ok"},
        {&SensorWriteMachine::flashWriteStartFailed, "start failed"},
        {&SensorWriteMachine::flashWriteEndFailed, "end failed"},
        {&SensorWriteMachine::parameterWriteFailed, "parameters failed"},
        {&SensorWriteMachine::referenceAreaWriteFailed, "reference failed"},
        {&SensorWriteMachine::protectAreaWriteFailed, "protection failed"},
        {&SensorWriteMachine::warningAreaWriteFailed, "warning failed"},
        {&SensorWriteMachine::mutingAreaWriteFailed, "muting failed"}};
    for (const auto &entry : named) {
        const QString name = entry.second;
        connect(m_machine.get(), entry.first, this, [this, name] { m_signals << name; });
    }
    connect(m_machine.get(), &SensorWriteMachine::flashWriteFinished, this,
            [this](SafetyProtocolCommand::ConfirmStatus status) {
                m_signals << QStringLiteral("finished(%1)").arg(int(status));
            });
}

void TestSensorWriteMachine::init()
{
    auto reference = QSharedPointer<AreaObject>::create(nullptr, &m_factory);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setEnabled(true);
    reference->addRegion(RegionType::ReferenceRegion);
    auto normal = QSharedPointer<AreaObject>::create(nullptr, &m_factory);
    normal->setAreaType(AreaObject::NormalAreaType);
    normal->setEnabled(true);
    normal->addRegion(RegionType::ProtectionRegion);
    normal->addRegion(RegionType::WarningRegion);
    m_areas = {reference, normal};
    m_settings = std::make_unique<SafetyData::SafetySensorSettings>();
}

void TestSensorWriteMachine::cleanup()
{
    m_machine.reset();
    m_scanner.reset();
    m_areas.clear();
}

void TestSensorWriteMachine::startWrite(bool serial, const std::function<void(EmulatedScanner &)> &faults)
{
    m_scanner = std::make_unique<EmulatedScanner>(7, serial);
    QVERIFY(m_scanner->ready);
    if (faults)
        faults(*m_scanner);
    m_machine = std::make_unique<SensorWriteMachine>();
    m_machine->setProtocol(m_scanner->protocol.get());
    m_machine->setSensorSettings(m_settings.get());
    m_machine->setAreas(m_areas);
    recordSignals();
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::operationMs));
}

void TestSensorWriteMachine::completeWrite_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

void TestSensorWriteMachine::completeWrite()
{
    QFETCH(bool, serial);
    QMap<QByteArray, QByteArray> committedAtFe01;
    QMap<QByteArray, QByteArray> committedBefore;
    startWrite(serial, [&](EmulatedScanner &scanner) {
        committedBefore = scanner.emulator->deviceState().committed();
        QObject::connect(scanner.emulator.get(), &ScannerEmulator::requestReceived, [&](QByteArray payload) {
            if (payload == "FE01")
                committedAtFe01 = scanner.emulator->deviceState().committed();
        });
    });
    QVERIFY(m_machine->isSucceeded());
    const QList<QByteArray> requests = m_scanner->requests();
    // "FS00", a write and a read per block, six region pairs (reference three times, one
    // protection and one warning region), then the end requests.
    QCOMPARE(requests.size(), 1 + 2 * blockCount + 2 * 5 + 2);
    QCOMPARE(requests.first(), QByteArray("FS00"));
    QList<QByteArray> blocks;
    SafetyCommandGenerator *generator = m_scanner->protocol->generator();
    for (int type : m_scanner->protocol->parameterTypes()) {
        auto block = SafetyCommandGenerator::SensorParamType(type);
        blocks << generator->writeSettingCommand(block, m_settings.get(), m_areas, false)
               << generator->readSettingCommand(block);
    }
    QCOMPARE(requests.mid(1, 2 * blockCount), blocks);
    QCOMPARE(requests.mid(requests.size() - 2), QList<QByteArray>({"FE00", "FE01"}));
    QCOMPARE(m_signals,
             QStringList({"started", "parameters ok", "reference ok", "protection ok", "warning ok", "muting ok",
                          "finished(0)", "finished(1)"}));
    // Nothing reached the scanner's memory before the confirmation.
    QCOMPARE(committedAtFe01, committedBefore);
    QVERIFY(m_scanner->emulator->deviceState().committed() != committedBefore);
}

void TestSensorWriteMachine::mismatchInSecondBlockDiscards()
{
    // Request 4 is the write of the second block.
    startWrite(false, [](EmulatedScanner &scanner) {
        scanner.emulator->faults().addAtRequest(4, EmulatorFaults::Kind::WrongEcho);
    });
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(m_signals, QStringList({"started", "parameters failed", "end failed"}));
    // The reply to the discard still arrives and is relayed.
    QTRY_COMPARE(m_signals.size(), 4);
    QCOMPARE(m_signals.last(), QStringLiteral("finished(2)"));
    const QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.size(), 6);
    QCOMPARE(requests.last(), QByteArray("FE02"));
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
}

void TestSensorWriteMachine::retryLimitInStart()
{
    startWrite(false, [](EmulatedScanner &scanner) {
        scanner.shortenReplyTimeout();
        scanner.emulator->faults().addOnCommand("FS", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    });
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(m_signals, QStringList({"start failed", "finished(2)"}));
    QCOMPARE(m_scanner->requests().count("FS00"), AbstractProtocol::defaultMaxRetryCount);
    QCOMPARE(m_scanner->requests().last(), QByteArray("FE02"));
}

void TestSensorWriteMachine::retryLimitInAreas()
{
    // The first region write goes unanswered, with every retry.
    const int firstRegionWrite = 2 + 2 * blockCount;
    startWrite(false, [&](EmulatedScanner &scanner) {
        scanner.lapseUnansweredRequests();
        scanner.emulator->faults().addAtRequest(firstRegionWrite, EmulatorFaults::Kind::Silence,
                                                AbstractProtocol::defaultMaxRetryCount);
    });
    QVERIFY(!m_machine->isSucceeded());
    // The failed kind is told as the run leaves the step, before the discard is answered,
    // though the area machine waits for the link inside its step.
    QCOMPARE(m_signals,
             QStringList({"started", "parameters ok", "reference failed", "finished(2)", "end failed"}));
    QCOMPARE(m_scanner->requests().last(), QByteArray("FE02"));
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
}

void TestSensorWriteMachine::endsWhenNothingIsInFlight_data()
{
    QTest::addColumn<QByteArray>("silenced");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QByteArray>("lastRequest");
    QTest::addColumn<int>("sent"); // times the silenced request went out
    QTest::addColumn<bool>("linkError");
    QTest::addColumn<QByteArray>("awaited"); // a request left unanswered as the link closes

    const QStringList written = {"started", "parameters ok", "reference ok", "protection ok", "warning ok",
                                 "muting ok"};
    // The end request given up may or may not have taken effect: the discard that follows
    // is harmless either way and leaves no flash write open.
    QTest::newRow("end request unanswered")
        << QByteArray("FE00") << (written + QStringList{"finished(2)", "end failed"}) << QByteArray("FE02")
        << AbstractProtocol::defaultMaxRetryCount << false << QByteArray();
    // The scanner restarts on the confirmation: the link goes with the lost reply, and with
    // it anything that could be discarded.
    QTest::newRow("confirmation lost in the restart")
        << QByteArray("FE01") << (written + QStringList{"finished(0)", "end failed"}) << QByteArray("FE01") << 1
        << true << QByteArray();
    QTest::newRow("link closed before the start")
        << QByteArray() << QStringList{"start failed"} << QByteArray() << 0 << true << QByteArray();
    // The engine still waits for the answer of a request sent before the link went: the
    // start request that cannot go out is no request on its way all the same.
    QTest::newRow("link closed with an earlier request unanswered")
        << QByteArray() << QStringList{"start failed"} << QByteArray("CC00") << 0 << true << QByteArray("CC00");
}

// A request given up after the retry limit, one that never reached the link, or one whose
// link went leaves nothing that could answer: the run must still end, as failed.
void TestSensorWriteMachine::endsWhenNothingIsInFlight()
{
    QFETCH(QByteArray, silenced);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, lastRequest);
    QFETCH(int, sent);
    QFETCH(bool, linkError);
    QFETCH(QByteArray, awaited);
    QStringList errorHeaders;
    startWrite(false, [&](EmulatedScanner &scanner) {
        QObject::connect(scanner.protocol.get(), &AbstractProtocol::error,
                         [&](const QString &header) { errorHeaders << header; });
        if (silenced.isEmpty()) {
            if (!awaited.isEmpty()) {
                scanner.emulator->faults().addOnCommand(awaited, EmulatorFaults::Kind::Silence,
                                                        EmulatorFaults::untilCleared);
                scanner.protocol->enqueueCommand(awaited);
                QTRY_COMPARE(scanner.requests(), QList<QByteArray>{awaited});
                QCOMPARE(scanner.protocol->awaitingList(), QList<QByteArray>{awaited});
            }
            scanner.link->close();
        } else {
            scanner.lapseUnansweredRequests();
            scanner.emulator->faults().addOnCommand(silenced, EmulatorFaults::Kind::Silence,
                                                    EmulatorFaults::untilCleared);
        }
    });
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(m_signals, expected);
    const QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.isEmpty() ? QByteArray() : requests.last(), lastRequest);
    QCOMPARE(requests.count("FE02"), lastRequest == "FE02" ? 1 : 0);
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
    QCOMPARE(silenced.isEmpty() ? 0 : requests.count(silenced), sent);
    QCOMPARE(errorHeaders.contains(QStringLiteral("Write error:")), linkError);
}

void TestSensorWriteMachine::cancelDiscardsLast_data()
{
    QTest::addColumn<QByteArray>("cancelAt"); // the request whose arrival at the scanner cancels
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("callerDiscards"); // the caller queues its own "FE02" with the cancel

    const QStringList written = {"started", "parameters ok", "reference ok", "protection ok", "warning ok",
                                 "muting ok"};
    // The scanner has a started flash write to throw away: the reply to "FE00" must not end it.
    QTest::newRow("after FE00") << QByteArray("FE00")
                                << (written + QStringList{"finished(0)", "finished(2)", "end failed"}) << false;
    // One discard is enough.
    QTest::newRow("after FE00, the caller discarding")
        << QByteArray("FE00") << (written + QStringList{"finished(0)", "finished(2)", "end failed"}) << true;
    // The write of a settings block and of a region is in flight: its read-back must stay home.
    QTest::newRow("settings block in flight")
        << QByteArray("SW") << QStringList{"started", "finished(2)", "end failed"} << false;
    QTest::newRow("region in flight")
        << QByteArray("RW") << QStringList{"started", "parameters ok", "finished(2)", "end failed"} << false;
}

// A cancel from outside ends with "FE02" on the wire and nothing of the write after it.
void TestSensorWriteMachine::cancelDiscardsLast()
{
    QFETCH(QByteArray, cancelAt);
    QFETCH(QStringList, expected);
    QFETCH(bool, callerDiscards);
    QMap<QByteArray, QByteArray> committedBefore;
    bool cancelled = false;
    startWrite(false, [&](EmulatedScanner &scanner) {
        committedBefore = scanner.emulator->deviceState().committed();
        QObject::connect(scanner.emulator.get(), &ScannerEmulator::requestReceived, [&](QByteArray payload) {
            if (!cancelled && payload.startsWith(cancelAt)) {
                cancelled = true;
                m_machine->clearErrorState();
                if (callerDiscards)
                    scanner.protocol->endFlashWrite(SafetyProtocolCommand::Discard);
            }
        });
    });
    QVERIFY(cancelled);
    QVERIFY(!m_machine->isSucceeded());
    // Replies still on their way are relayed after the run ended; a marker request answered
    // now comes after every one of them.
    QTRY_COMPARE(m_scanner->emulator->deviceState().flashWriteOpen(), false);
    QVERIFY(m_scanner->roundTripMarker());
    QCOMPARE(m_signals.mid(0, expected.size()), expected);
    QVERIFY(!m_signals.contains("finished(1)"));
    QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.takeLast(), QByteArray("CC00"));
    QCOMPARE(requests.count("FE02"), 1);
    QCOMPARE(requests.last(), QByteArray("FE02"));
    QVERIFY(!requests.contains("FE01"));
    QCOMPARE(m_scanner->emulator->deviceState().committed(), committedBefore);
}

void TestSensorWriteMachine::cancelAtEveryBoundary_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("afterReply"); // the reply whose arrival cancels; 0: a start cancels
    QTest::addColumn<QString>("atStart"); // the machine whose start cancels
    QTest::addColumn<int>("startNumber"); // which of its starts (1: the first)

    struct Firmware {
        EmulatorModel model;
        int versionType;
        const char *name;
    };
    for (const Firmware &firmware : {Firmware{EmulatorModel::RV, 7, "RV 7"}, Firmware{EmulatorModel::RVA, 2, "RVA 2"}}) {
        const QList<QByteArray> order = faultFreeWriteOrder(firmware.model, firmware.versionType);
        QVERIFY2(order.size() > 10 && order.last() == "FE01", firmware.name);
        // Every reply but the confirmation's, which ends the write.
        for (int reply = 1; reply < order.size(); ++reply) {
            QTest::addRow("%s, on the reply to %s (%d)", firmware.name, order.at(reply - 1).left(5).constData(), reply)
                << firmware.model << firmware.versionType << reply << QString() << 0;
        }
        // Started, not yet begun: the step machines start from the event loop.
        const QList<QPair<QString, int>> starts = {{"parameters", 1}, {"block exchange", 1}, {"block exchange", 3},
                                                   {"areas", 1},      {"region exchange", 1}, {"region exchange", 2}};
        for (const auto &start : starts) {
            QTest::addRow("%s, at start %d of the %s", firmware.name, start.second, qPrintable(start.first))
                << firmware.model << firmware.versionType << 0 << start.first << start.second;
        }
    }
}

// However a cancel falls into the write order, "FE02" is the last request on the wire, its
// reply is reported, and the scanner keeps the configuration it had, byte for byte.
void TestSensorWriteMachine::cancelAtEveryBoundary()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(int, afterReply);
    QFETCH(QString, atStart);
    QFETCH(int, startNumber);

    const bool rva = model == EmulatorModel::RVA;
    PluginsManager::instance()->setModelAndVersion(rva ? SensorTypeInformation::RVA : SensorTypeInformation::RV,
                                                   versionType);
    KRM_RVA_RegionFactory rvaFactory;
    if (rva)
        m_areas = smallConfiguration(&rvaFactory);
    m_scanner = std::make_unique<EmulatedScanner>(versionType, false, model);
    QVERIFY(m_scanner->ready);
    const QMap<QByteArray, QByteArray> committedBefore = m_scanner->emulator->deviceState().committed();
    m_machine = std::make_unique<SensorWriteMachine>();
    m_machine->setProtocol(m_scanner->protocol.get());
    m_machine->setSensorSettings(m_settings.get());
    m_machine->setAreas(m_areas);
    recordSignals();

    bool cancelled = false;
    const auto cancel = [&] {
        if (!cancelled) {
            cancelled = true;
            m_machine->clearErrorState();
        }
    };
    int replies = 0;
    if (afterReply > 0) {
        // Each reply ends with one ETX: the cancel comes as the reply arrives, before the
        // write has sent anything in answer to it.
        m_scanner->watchRepliesFirst([&](const QByteArray &bytes) {
            replies += bytes.count('\x03');
            if (replies >= afterReply)
                cancel();
        });
    } else {
        QStateMachine *machine = nullptr;
        if (atStart == "parameters")
            machine = m_machine->parametersMachine();
        else if (atStart == "areas")
            machine = m_machine->areasMachine();
        else if (atStart == "block exchange")
            machine = m_machine->parametersMachine()->singleCommandMachine();
        else
            machine = m_machine->areasMachine()->singleCommandMachine();
        QVERIFY(machine);
        auto starts = std::make_shared<int>(0);
        connect(machine, &QStateMachine::started, this, [&, starts] {
            if (++*starts == startNumber)
                cancel();
        });
    }
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::operationMs));
    QVERIFY(cancelled);
    QVERIFY(!m_machine->isSucceeded());
    // Cancelled before the answer to "FS00" was handled, the start is what failed.
    QVERIFY(m_signals.contains(afterReply == 1 ? "start failed" : "end failed"));
    // The discard's reply is reported, and nothing of the write follows it: a marker
    // request answered now is the next thing on the wire.
    QTRY_VERIFY(m_signals.contains("finished(2)"));
    QVERIFY(m_scanner->roundTripMarker());
    QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.takeLast(), QByteArray("CC00"));
    QCOMPARE(requests.last(), QByteArray("FE02"));
    QCOMPARE(requests.count("FE02"), 1);
    QVERIFY(!requests.contains("FE01"));
    QVERIFY(!m_signals.contains("finished(1)"));
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
    QCOMPARE(m_scanner->emulator->deviceState().committed(), committedBefore);
    if (m_machine->parametersMachine()->singleCommandMachine())
        QVERIFY(!m_machine->parametersMachine()->singleCommandMachine()->isRunning());
}

// The confirmation is on the wire: the scanner takes the new configuration whatever the
// cancel says, so the write ends as the scanner answers, in success.
void TestSensorWriteMachine::cancelAfterTheConfirmationComesTooLate()
{
    QMap<QByteArray, QByteArray> committedBefore;
    bool cancelled = false;
    startWrite(false, [&](EmulatedScanner &scanner) {
        committedBefore = scanner.emulator->deviceState().committed();
        QObject::connect(scanner.emulator.get(), &ScannerEmulator::requestReceived, [&](QByteArray payload) {
            if (!cancelled && payload == "FE01") {
                cancelled = true;
                m_machine->clearErrorState();
            }
        });
    });
    QVERIFY(cancelled);
    QVERIFY(m_machine->isSucceeded());
    QCOMPARE(m_signals.mid(m_signals.size() - 2), (QStringList{"finished(0)", "finished(1)"}));
    QVERIFY(!m_signals.contains("end failed"));
    QCOMPARE(m_scanner->requests().last(), QByteArray("FE01"));
    QVERIFY(!m_scanner->requests().contains("FE02"));
    QVERIFY(m_scanner->emulator->deviceState().committed() != committedBefore);
}

// A cancelled write leaves nothing of itself to the next one: when a settings block of the
// next write is refused, the user is told that the settings failed, as after any other write.
void TestSensorWriteMachine::failureAfterACancelledWriteIsTold()
{
    bool cancelled = false;
    startWrite(false, [&](EmulatedScanner &scanner) {
        QObject::connect(scanner.emulator.get(), &ScannerEmulator::requestReceived, [&](QByteArray payload) {
            if (!cancelled && payload.startsWith("SW")) {
                cancelled = true;
                m_machine->clearErrorState();
            }
        });
    });
    QVERIFY(cancelled);
    QVERIFY(!m_machine->isSucceeded());
    QVERIFY(!m_signals.contains("parameters failed"));
    QTRY_COMPARE(m_scanner->emulator->deviceState().flashWriteOpen(), false);
    QVERIFY(m_scanner->roundTripMarker());

    // The next write: "FS00", the first block's write and read, then the second block's
    // write, echoed wrong.
    m_scanner->emulator->faults().addAtRequest(4, EmulatorFaults::Kind::WrongEcho);
    m_signals.clear();
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::operationMs));
    QVERIFY(!m_machine->isSucceeded());
    QCOMPARE(m_signals, QStringList({"started", "parameters failed", "end failed"}));
}

// A request taken back while the scanner still owed its answer leaves the engine waiting that
// answer out: a write started meanwhile has its "FS00" queued, not yet sent. It goes out once
// the wait is over, and the write runs as on a free link.
void TestSensorWriteMachine::startWaitsForTheLinkToBeFree()
{
    startWrite(false, [](EmulatedScanner &scanner) { QVERIFY(scanner.awaitWithdrawnAnswer()); });
    QVERIFY(m_machine->isSucceeded());
    QCOMPARE(m_signals,
             QStringList({"started", "parameters ok", "reference ok", "protection ok", "warning ok", "muting ok",
                          "finished(0)", "finished(1)"}));
    const QList<QByteArray> requests = m_scanner->requests();
    QCOMPARE(requests.mid(0, 2), QList<QByteArray>({"CC00", "FS00"}));
    QCOMPARE(requests.count("FS00"), 1);
    QCOMPARE(requests.mid(requests.size() - 2), QList<QByteArray>({"FE00", "FE01"}));
    QVERIFY(!requests.contains("FE02"));
}

QTEST_GUILESS_MAIN(TestSensorWriteMachine)
#include "tst_sensorwritemachine.moc"
