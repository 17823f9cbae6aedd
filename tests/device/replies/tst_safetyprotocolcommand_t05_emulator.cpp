/*
 * Sends a whole configuration read and write through the real protocol engine over a local TCP
 * connection and checks that the decoder accepts each answer. The generator for a version type
 * builds the requests, the emulator answers as a scanner of that type, and the matching decoder
 * turns the answers into signals. The version type selects blocks, generator, emulator and decoder
 * alike, so these four have to agree. Requests are built and checked first, then the link and the
 * recorders are set up, and only then is the queue filled.
 */
#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "device/link/kethernetconnection.h"
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "model/records/safetysensorsettings.h"
#include "protocoltestsupport.h"
#include "replyrecorder.h"
#include "scanneremulator.h"

#include <QtTest>

#include <memory>

namespace {
using Generator = SafetyCommandGenerator;
using Block = Generator::SensorParamType;

// The settings blocks each RV firmware generation reads, in its order.
QList<Block> blocksOf(int versionType)
{
    switch (versionType) {
    case 0:
    case 1:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::EncoderInput, Generator::IPAddress, Generator::ResponseTime};
    case 2:
    case 3:
    case 4:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::EncoderInput, Generator::IPAddress, Generator::ResponseTime,
                Generator::ExtendedFunctions};
    // Type 5 differs from 2 to 4 only in order, with the encoder input moved to the end. Type 6
    // has the same start and no encoder input at all.
    case 5:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::IPAddress, Generator::ResponseTime, Generator::ExtendedFunctions,
                Generator::EncoderInput};
    case 6:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::IPAddress, Generator::ResponseTime, Generator::ExtendedFunctions};
    // From here on the plain area sequence, encoder input and extended functions blocks give way
    // to numbered ones. Type 8 keeps just the first area sequence and drops the further project
    // and encoder blocks.
    case 7:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::EDM, Generator::Interlock,
                Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave, Generator::IPAddress,
                Generator::ResponseTime, Generator::AuxiliaryOutput, Generator::ProjectInfo2,
                Generator::ProjectInfo3, Generator::ProjectInfo4, Generator::AreaSequence1,
                Generator::AreaSequence2, Generator::AreaSequence3, Generator::AreaSequence4,
                Generator::ExtendedFunctions2, Generator::ExtendedEncoderInput1, Generator::ExtendedEncoderInput2,
                Generator::ExtendedEncoderInput3, Generator::ConfigurationID};
    default:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::EDM, Generator::Interlock,
                Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave, Generator::IPAddress,
                Generator::ResponseTime, Generator::AuxiliaryOutput, Generator::AreaSequence1,
                Generator::ExtendedFunctions2, Generator::ConfigurationID};
    }
}

// The decoder the scanner handle installs for an RV version type.
std::unique_ptr<SafetyProtocolCommand_t05> decoderOf(int versionType)
{
    if (versionType <= 1)
        return std::make_unique<SafetyProtocolCommand_t05_v01>();
    if (versionType == 2)
        return std::make_unique<SafetyProtocolCommand_t05_v02>();
    if (versionType <= 6)
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    return std::make_unique<SafetyProtocolCommand_t05_Ver2_4_X>();
}

}

class TestT05DecoderAgainstEmulator : public QObject
{
    Q_OBJECT

private slots:
    void everyReplyAccepted_data();
    void everyReplyAccepted();
};

void TestT05DecoderAgainstEmulator::everyReplyAccepted_data()
{
    QTest::addColumn<int>("versionType");
    // The upper limit must grow with a new version type. Otherwise type 9 would fall into the
    // default branches above without being tested.
    for (int type = 0; type <= 8; ++type)
        QTest::addRow("RV type %d", type) << type;
}

void TestT05DecoderAgainstEmulator::everyReplyAccepted()
{
    QFETCH(int, versionType);

    QObject owner;
    // A named copy, so versionType itself stays untouched for choosing the blocks, the emulator
    // and the decoder further down.
    int type = versionType;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::RV;
    Generator *generator = SafetyCommandGeneratorFactory().createGenerator(type, model, &owner);
    QVERIFY(generator);
    SafetyData::SafetySensorSettings settings;

    // The requests of a configuration read and write, as the landed generator builds them,
    // in setting mode; the write is discarded at the end.
    QList<QByteArray> requests{SafetyProtocolCommand::settingModeCommand(QStringLiteral("00000000"))};
    for (Block block : blocksOf(versionType))
        requests << generator->readSettingCommand(block);
    for (int factor : {1, 2, 4}) {
        for (RegionType::RegionTypeEnum kind :
             {RegionType::ProtectionRegion, RegionType::WarningRegion, RegionType::MutingRegion}) {
            // Warning areas are asked for with region 1, the two other kinds with region 0.
            const QByteArray request =
                generator->readAreaCommand(kind == RegionType::WarningRegion ? 1 : 0, 1, kind, factor);
            // Where a generator builds the same bytes for two factors, the request is queued once.
            // The duplicates would not fail by themselves, but they add nothing.
            if (!requests.contains(request))
                requests << request;
        }
    }
    for (Generator::ReferenceAreaType reference : {Generator::Center, Generator::Min, Generator::Max})
        requests << generator->readReferenceAreaCommand(reference);
    Generator::DetectionLogType logType = Generator::DetectionLog;
    requests << generator->readErrorLogCommand() << generator->readDetectionLogCommand(logType)
             << SafetyProtocolCommand::sensorDataCommand() << generator->clearDetectionLogCommand()
             << generator->errorClearCommand() << generator->flashStartCommand();
    // The writes stand between flash start and flash end, and use default settings with an empty
    // area list. The order of the list is the order of sending.
    for (Block block : blocksOf(versionType))
        requests << generator->writeSettingCommand(block, &settings, Generator::AreaList(), false);
    requests << generator->flashEndCommand(SafetyProtocolCommand::Discard) << generator->normalModeCommand();
    // An empty request is a build that failed. Checking here gives the generator's own reason,
    // instead of a timeout later on.
    for (const QByteArray &request : qAsConst(requests))
        QVERIFY2(!request.isEmpty(), qPrintable(generator->buildError()));

    // The emulator is a scanner of that generation, written from the reply layouts on its own.
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, versionType));
    // Declared before the engine and so destroyed after it, which keeps the connection alive for
    // as long as the engine may use it.
    KEthernetConnection link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), emulator.tcpPort()));
    StxTestProtocol engine;
    engine.setReplyTimeoutForTests(2000);
    std::unique_ptr<SafetyProtocolCommand_t05> decoder = decoderOf(versionType);
    engine.setProtocolCommand(decoder.get());
    // The engine has to hear about decoding errors itself, or a refused reply would leave no
    // warning for the check at the end.
    connect(decoder.get(), &AbstractProtocolCommand::errorDetected, &engine, &AbstractProtocol::onCommandErrorDetected);
    // Both recorders are attached before the first request is queued, so that the first reply
    // can't slip by unrecorded.
    ReplyRecorder recorder(decoder.get());
    EngineRecorder events(&engine);
    engine.setConnection(&link);

    for (const QByteArray &request : qAsConst(requests))
        engine.enqueueCommand(request);
    // Replies arrive through the event loop, which this macro keeps running until the count is 1
    // or the time is up. A plain comparison here would run before the first answer.
    QTRY_VERIFY_WITH_TIMEOUT(events.count(QStringLiteral("allCommandsSent")) == 1, TestWaits::operationMs);

    // One reply each, every one accepted the first time.
    const QString lines = recorder.lines.join(QLatin1Char('\n'));
    // The decoder lines are added to the message because a warning alone does not tell which reply
    // led to it.
    QVERIFY2(events.warnings().isEmpty(), qPrintable(events.warnings().join('\n') + '\n' + lines));
    // Searching the joined text also catches names that merely end in errorDetected, such as the
    // write errors, wherever they stand in the list.
    QVERIFY2(!lines.contains(QLatin1String("errorDetected(")) && !lines.contains(QLatin1String("error(")),
             qPrintable(lines));
    // Equal lists prove order and number at once: a request sent again after a timeout would
    // appear twice in the emulator's list.
    QCOMPARE(emulator.requests(), requests);
    // A reply refused without a signal passes the error search above, but leaves the count one
    // short here. The check also depends on each request in the list giving exactly one line.
    QCOMPARE(recorder.lines.size(), requests.size());
    // The bracket is left open since the argument depends on the status of the reply, and either
    // value is fine.
    QVERIFY(recorder.lines.first().startsWith(QLatin1String("settingModeCommandDone(")));
}

QTEST_GUILESS_MAIN(TestT05DecoderAgainstEmulator)
#include "tst_safetyprotocolcommand_t05_emulator.moc"
