/*
 * Runs a whole configuration session between the RVA command generator, the protocol engine, the
 * reply decoder and the scanner emulator, over TCP and over a pty. The requests are built first as
 * one list, then queued on the engine, which sends them and hands the replies to the decoder.
 * Signal spies and recorders collect the results while the event loop runs. The test then checks
 * that each request was sent once and that regions and settings read after the write match what
 * was written.
 */
#include "device/generators/requestarealist.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "emulatorlink.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "protocoltestsupport.h"
#include "replyrecorder.h"
#include "scanneremulator.h"

#include <QtTest>

#include <memory>

namespace {
using Generator = SafetyCommandGenerator;
using Block = Generator::SensorParamType;

// The settings blocks of an RVA scanner, in the order a configuration is read.
const QList<Block> rvaBlocks{
    Generator::Sensing,        Generator::ProjectInfo,           Generator::EDM,
    Generator::Interlock,      Generator::ReferenceMonitor,      Generator::Muting,
    Generator::MasterSlave,    Generator::IPAddress,             Generator::ResponseTime,
    Generator::AuxiliaryOutput, Generator::ProjectInfo2,         Generator::ProjectInfo3,
    Generator::ProjectInfo4,   Generator::AreaSequence1,         Generator::AreaSequence2,
    Generator::AreaSequence3,  Generator::AreaSequence4,         Generator::ExtendedFunctions2,
    Generator::ConfigurationID, Generator::EncoderPatternComment, Generator::GeneralProEncoderInput,
    Generator::Pro2EncoderInputSetting1, Generator::Pro2EncoderInputSetting2, Generator::Pro2EncoderInputSetting3,
    Generator::Pro2EncoderInputSetting4, Generator::Pro4EncoderInputSetting1, Generator::Pro4EncoderInputSetting2,
    Generator::Pro4EncoderInputSetting3, Generator::Pro4EncoderInputSetting4};

// Type 2 gets the 1.1 decoder and any other value the 1.0 one. The result is held by the common
// t05 base type, whose signals the spies use.
std::unique_ptr<SafetyProtocolCommand_t05> decoderOf(int versionType)
{
    if (versionType == 2)
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_1_X>();
    return std::make_unique<SafetyProProtocolCommand_t05_Ver1_0_X>();
}

// A region with parameters of its own and a short outline.
RequestRegion parameterRegion(RegionType::RegionTypeEnum kind)
{
    RequestRegion region;
    region.present = true;
    region.enabled = true;
    region.zoneType = kind;
    // One point for each of the 1081 steps of a region. Steps 100 to 199 get the value 1500, with
    // the flag set on the two ends alone; the others keep their defaults.
    region.points.resize(1081);
    for (int i = 100; i < 200; ++i)
        region.points[i] = RequestRegion::Point{i == 100 || i == 199, 1500};
    region.onDelay = 3;
    region.offDelay = 12;
    region.minDetectionWidth = 2;
    region.rainFilter = true;
    return region;
}
}

class TestProDecoderAgainstEmulator : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

// Two version types over two kinds of link give four rows.
void TestProDecoderAgainstEmulator::roundTrip_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    for (int type : {1, 2}) {
        QTest::addRow("RVA type %d over TCP", type) << type << false;
        QTest::addRow("RVA type %d over the pty", type) << type << true;
    }
}

void TestProDecoderAgainstEmulator::roundTrip()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);

    QObject owner;
    int type = versionType;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::RVA;
    auto *generator =
        qobject_cast<SafetyProCommandGenerator_t05_Ver1_0_X *>(SafetyCommandGeneratorFactory().createGenerator(type, model, &owner));
    // The cast yields null if the factory picks a generator of another family, so the test stops
    // here before the pointer is used.
    QVERIFY(generator);

    // A configuration with texts and an encoder pattern of each layout.
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setProductID(QStringLiteral("Press 7"));
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.2"));
    settings.ipAddressSetting()->setSubnetMask(QStringLiteral("255.0.0.0"));
    settings.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.0.0.1"));
    settings.masterSlaveSetting()->setRVCompatibleModeEnabled(true);
    // One pattern with a speed range and a comment and one static pattern, so that the encoder
    // blocks carry real content for both input types.
    EncoderPatternSetting moving;
    moving.setType(EncoderInput);
    moving.setSpeeds({EncoderSpeedArgs(-100, 100, 2)});
    moving.setPatternComment(QStringLiteral("Forward"));
    EncoderPatternSetting still;
    still.setType(StaticInput);
    still.setStaticArea(1);
    settings.encoderInputSetting()->setEnabled(true);
    settings.encoderInputSetting()->setPatterns({still, moving});
    settings.encoderInputSetting()->setInputPattern(2);

    const RequestRegion region = parameterRegion(RegionType::ProtectionRegion);
    // The order of this list is the order of the session: setting mode, a first read of the
    // blocks, the writes between flash start and flash end, the reads that check them, and normal
    // mode last. The later checks rely on it, since they take the last signal of a kind as the
    // state after the write.
    QList<QByteArray> requests{SafetyProtocolCommand::settingModeCommand(QStringLiteral("00000000"))};
    for (Block block : rvaBlocks)
        requests << generator->readSettingCommand(block);
    requests << generator->flashStartCommand();
    for (Block block : rvaBlocks)
        requests << generator->writeSettingBlock(block, &settings, RequestAreaList(), false);
    // The protection region is written with index 0 and the warning region with index 1, both for
    // area 1. The reads below must use the same pairs to fetch what was written.
    requests << generator->writeProtectionAreaCommand(region, 0, 1, false)
             << generator->writeWarningAreaCommand(parameterRegion(RegionType::WarningRegion), 1, 1, false);
    for (RegionType::RegionTypeEnum kind : {RegionType::ProtectionRegion, RegionType::WarningRegion})
        requests << generator->readAreaCommand(kind == RegionType::WarningRegion ? 1 : 0, 1, kind, 4);
    // The texts and tables written read back as they were sent.
    for (Block block : {Generator::ProjectInfo, Generator::EncoderPatternComment, Generator::Pro2EncoderInputSetting1})
        requests << generator->readSettingCommand(block);
    requests << SafetyProtocolCommand::sensorDataCommand() << SafetyProtocolCommand::sensorInformationCommand()
             << generator->contaminationVersionCommand() << generator->flashEndCommand(SafetyProtocolCommand::Discard)
             << generator->normalModeCommand();
    // An empty request means the generator could not build it. Checking here reports its build
    // error instead of a failure in the exchange.
    for (const QByteArray &request : qAsConst(requests))
        QVERIFY2(!request.isEmpty(), qPrintable(generator->buildError()));

    // The order of these locals matters at the end of the test: they are destroyed in reverse, so
    // the recorders and spies go first, then the decoder, the engine, the link and at last the
    // emulator.
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RVA, versionType));
    std::unique_ptr<KConnection> link = openEmulatorLink(emulator, serial);
    QVERIFY(link);
    StxTestProtocol engine;
    engine.setReplyTimeoutForTests(2000);
    std::unique_ptr<SafetyProtocolCommand_t05> decoder = decoderOf(versionType);
    engine.setProtocolCommand(decoder.get());
    connect(decoder.get(), &AbstractProtocolCommand::errorDetected, &engine, &AbstractProtocol::onCommandErrorDetected);
    ReplyRecorder recorder(decoder.get());
    EngineRecorder events(&engine);
    // The spies must exist before commands are queued, or signals of early replies would be
    // missed.
    QSignalSpy regions(decoder.get(), &SafetyProtocolCommand::protAreaReadCommandDone);
    QSignalSpy warnings(decoder.get(), &SafetyProtocolCommand::warnAreaReadCommandDone);
    QSignalSpy projects(decoder.get(), &SafetyProtocolCommand::projInfoReadCommandDone);
    QSignalSpy comments(decoder.get(), &SafetyProtocolCommand::encoderPatternCommentCommandDone);
    QSignalSpy tables(decoder.get(), &SafetyProtocolCommand::encoder2InputSettingCommandDone);
    // Setting the connection also wires the receive stream to the engine, so it comes after the
    // decoder and recorders are in place.
    engine.setConnection(link.get());

    for (const QByteArray &request : qAsConst(requests))
        engine.enqueueCommand(request);
    // The wait runs the event loop, which the exchange needs to make progress. It ends as soon as
    // allCommandsSent is recorded, or fails after the time limit.
    QTRY_VERIFY_WITH_TIMEOUT(events.count(QStringLiteral("allCommandsSent")) == 1, TestWaits::eventMs);

    // One reply each, every one accepted the first time.
    const QString lines = recorder.lines.join(QLatin1Char('\n'));
    const QString tail = recorder.lines.mid(qMax(0, recorder.lines.size() - 6)).join(QLatin1Char('\n'));
    QVERIFY2(events.warnings().isEmpty(), qPrintable(events.warnings().join('\n') + '\n' + tail));
    QVERIFY2(!lines.contains(QLatin1String("errorDetected(")) && !lines.contains(QLatin1String("error(")),
             qPrintable(lines));
    // Compares content and order, so a request repeated after a lost or refused reply would show
    // up as an extra entry.
    QCOMPARE(emulator.requests(), requests);
    // Each reply must leave exactly one recorded line, so a reply that raised no signal, or two,
    // changes the count.
    QCOMPARE(recorder.lines.size(), requests.size());

    // The region and its parameters come back as written.
    QCOMPARE(regions.count(), 1);
    QCOMPARE(warnings.count(), 1);
    // mid(6) drops the two-character command and the four-character area header. What remains
    // starts with the seven parameter characters, followed by the region. Both regions were built
    // with the same parameters and outline, so this one text serves for the protection and the
    // warning reply.
    const QByteArray written = generator->writeProtectionAreaCommand(region, 0, 1, false).mid(6);
    for (const RegionDataArgs &args : {regions.first().first().value<RegionDataArgs>(),
                                       warnings.first().first().value<RegionDataArgs>()}) {
        QCOMPARE(args.areaIndex, 1);
        QCOMPARE(args.onDelay, 3);
        QCOMPARE(args.offDelay, 12);
        QCOMPARE(args.minDetectionWidth, 2);
        QCOMPARE(args.rainFilter, true);
        QCOMPARE(args.rawData, written);
        // Skipping the seven parameter characters leaves the region alone, which the decoder
        // reports apart from the raw data.
        QCOMPARE(args.regionData, written.mid(7));
    }
    // The warning region requested with index 1 is reported as region 0.
    QCOMPARE(warnings.first().first().value<RegionDataArgs>().regionId, 0);

    // The blocks written come back byte for byte: their read replies carry the data sent.
    auto writeOf = [&](Block block) { return generator->writeSettingBlock(block, &settings, RequestAreaList(), false).mid(4); };
    // The project signal also fires during the first read, before the write, so last() picks the
    // reply to the read made afterwards. writeOf cuts four characters, the command and the
    // sub-code, to leave the payload for comparison.
    QCOMPARE(projects.last().at(0).toByteArray(), writeOf(Generator::ProjectInfo));
    QCOMPARE(comments.last().at(0).toByteArray(), writeOf(Generator::EncoderPatternComment));
    // The first read raises this signal for four blocks; the later one asks for the first block
    // again, so last() belongs to Pro2EncoderInputSetting1.
    QCOMPARE(tables.last().at(0).toByteArray(), writeOf(Generator::Pro2EncoderInputSetting1));
    // The literal is split because a hex escape takes in as many hex digits as follow: in
    // "\x08Forward" the F would become part of the escape.
    QVERIFY(comments.last().at(0).toByteArray().contains("\x08" "Forward"));
}

QTEST_GUILESS_MAIN(TestProDecoderAgainstEmulator)
#include "tst_safetyproprotocolcommand_t05_emulator.moc"
