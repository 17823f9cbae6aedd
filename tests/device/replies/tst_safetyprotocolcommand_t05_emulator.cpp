#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "device/link/kethernetconnection.h"
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "linktestsupport.h"
#include "model/records/safetysensorsettings.h"
#include "protocoltestsupport.h"
#include "replyrecorder.h"
#include "scanneremulator.h"

#include <QHash>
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
    case 5:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::IPAddress, Generator::ResponseTime, Generator::ExtendedFunctions,
                Generator::EncoderInput};
    case 6:
        return {Generator::Sensing, Generator::ProjectInfo, Generator::AreaSequence, Generator::EDM,
                Generator::Interlock, Generator::ReferenceMonitor, Generator::Muting, Generator::MasterSlave,
                Generator::IPAddress, Generator::ResponseTime, Generator::ExtendedFunctions};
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

QByteArray steps(int count)
{
    QByteArray table;
    for (int step = 0; step < count; ++step)
        table += QByteArray::number(500 + step % 4000, 16).toUpper().rightJustified(4, '0');
    return table;
}

// The scanner's answer to an area read, from the reply layout: the request's addressing
// characters echoed (region, area, on firmware 2.4 the resolution digit), status "00", the
// step table of the resolution.
QByteArray areaReply(const QByteArray &request)
{
    const QByteArray address = request.mid(2);
    int count = 1081;
    if (address.size() == 4)
        count = address.at(3) == '1' ? 541 : address.at(3) == '2' ? 271 : 1081;
    return request.left(2) + address + "00" + steps(count);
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
    for (int type = 0; type <= 8; ++type)
        QTest::addRow("RV type %d", type) << type;
}

void TestT05DecoderAgainstEmulator::everyReplyAccepted()
{
    QFETCH(int, versionType);

    QObject owner;
    int type = versionType;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::RV;
    Generator *generator = SafetyCommandGeneratorFactory().createGenerator(type, model, &owner);
    QVERIFY(generator);
    SafetyData::SafetySensorSettings settings;

    // Requests as the landed generator builds them, and the scanner's replies.
    QList<QByteArray> requests;
    QHash<QByteArray, QByteArray> replies;
    auto add = [&](const QByteArray &request, const QByteArray &reply) {
        QVERIFY2(!request.isEmpty(), "the generator refused a request");
        requests << request;
        replies.insert(request, reply);
    };
    add(SafetyProtocolCommand::settingModeCommand(QStringLiteral("12345678")), "SM1234567800");
    for (Block block : blocksOf(versionType)) {
        const QByteArray request = generator->readSettingCommand(block);
        // The block as a successful read reply: the generator's own form of it.
        add(request, generator->writeSettingCommand(block, &settings, Generator::AreaList(), true));
    }
    for (int factor : {1, 2, 4}) {
        for (RegionType::RegionTypeEnum kind : {RegionType::ProtectionRegion, RegionType::WarningRegion, RegionType::MutingRegion}) {
            const QByteArray request = generator->readAreaCommand(kind == RegionType::WarningRegion ? 1 : 0, 1, kind, factor);
            if (!replies.contains(request))
                add(request, areaReply(request));
        }
    }
    for (Generator::ReferenceAreaType reference : {Generator::Center, Generator::Min, Generator::Max}) {
        const QByteArray request = generator->readReferenceAreaCommand(reference);
        add(request, request + "00" + steps(1081));
    }
    const QByteArray errorLog = generator->readErrorLogCommand();
    add(errorLog, errorLog + "00" + steps(errorLog.endsWith("02") ? 256 : 128));
    Generator::DetectionLogType logType = Generator::DetectionLog;
    const QByteArray detectionLog = generator->readDetectionLogCommand(logType);
    add(detectionLog, detectionLog + "00" + steps(480));
    add(generator->clearDetectionLogCommand(), generator->clearDetectionLogCommand() + "00");
    add(generator->errorClearCommand(), generator->errorClearCommand() + "00");
    add(SafetyProtocolCommand::sensorDataCommand(), "AR0000" + QByteArray(4363, '0'));
    add(generator->normalModeCommand(), generator->normalModeCommand() + "00");

    std::unique_ptr<ScannerEmulator> emulator = startEmulator();
    QVERIFY(emulator);
    for (const QByteArray &request : qAsConst(requests)) {
        emulator->setHandler(request.left(2), [&replies](const QByteArray &payload) {
            return QList<QByteArray>{replies.value(payload)};
        });
    }
    KEthernetConnection link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), emulator->tcpPort()));
    StxTestProtocol engine;
    engine.setReplyTimeoutForTests(2000);
    std::unique_ptr<SafetyProtocolCommand_t05> decoder = decoderOf(versionType);
    engine.setProtocolCommand(decoder.get());
    connect(decoder.get(), &AbstractProtocolCommand::errorDetected, &engine, &AbstractProtocol::onCommandErrorDetected);
    ReplyRecorder recorder(decoder.get());
    EngineRecorder events(&engine);
    engine.setConnection(&link);

    for (const QByteArray &request : qAsConst(requests))
        engine.enqueueCommand(request);
    QTRY_VERIFY_WITH_TIMEOUT(events.count(QStringLiteral("allCommandsSent")) == 1, 20000);

    // One reply each, every one accepted the first time.
    QCOMPARE(emulator->requests(), requests);
    const QString lines = recorder.lines.join(QLatin1Char('\n'));
    QVERIFY2(events.warnings().isEmpty(), qPrintable(events.warnings().join('\n') + '\n' + lines));
    QVERIFY2(!lines.contains(QLatin1String("errorDetected(")) && !lines.contains(QLatin1String("error(")),
             qPrintable(lines));
    QCOMPARE(recorder.lines.size(), requests.size());
}

QTEST_GUILESS_MAIN(TestT05DecoderAgainstEmulator)
#include "tst_safetyprotocolcommand_t05_emulator.moc"
