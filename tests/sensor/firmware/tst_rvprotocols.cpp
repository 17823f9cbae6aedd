/*
 * Checks the RV protocol objects that makeRvProtocol builds for version types 0 to 8, with rows
 * that pin what differs from one generation to the next. The slots read block lists, watch the
 * requests a ScannerEmulator receives, build and parse settings files, or feed raw reply text to
 * the parser and look at the emitted signals. A slot with a twin ending in _data runs once per row
 * of that twin and fetches the columns by name. The helpers at the top build the expected bytes:
 * frames, CRC-terminated records, whole files and measurement text. Tests share no state, since
 * protocol, decoder and area table are created inside the slot that uses them.
 */
#include "device/frames/safetyprotocolformat.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "emulatorlink.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/generalsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/safetysensorsettings.h"
#include "rvprotocols.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {


// Wraps one payload as it travels on the link. "FS00" becomes STX, "000E", "FS00", "ADEF", ETX:
// the length field is hexadecimal and counts the whole frame, 1 + 4 + 4 + 4 + 1 = 14 characters.
QByteArray frame(const QByteArray &payload)
{
    // The format object is given a pointer to the calculator, so the calculator is declared first
    // and is destroyed last.
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    return format.encodeFrame(payload);
}

// Joins the frames without a separator, as STX and ETX already mark their ends. An empty list
// gives an empty array, which lets it serve as a callback when there is nothing to write.
QByteArray framed(const QList<QByteArray> &payloads)
{
    QByteArray out;
    for (const QByteArray &payload : payloads)
        out += frame(payload);
    return out;
}

// The checksum of the bytes alone, used for target records and for the end of a settings file. A
// new calculator per call means no checksum depends on an earlier one.
QByteArray crc16(const QByteArray &data)
{
    KCRC16Calculator crc;
    return crc.calculate(data, 4);
}

// Target records as the scanner handle writes them: each followed by its CRC-16.
QByteArray targetRecords(const QList<QByteArray> &records)
{
    QByteArray out;
    for (const QByteArray &record : records)
        out += record + crc16(record);
    return out;
}

// A settings file around a plain body: scrambled, then the CRC of the scrambled bytes.
QByteArray fileOf(const QByteArray &plain)
{
    const QByteArray scrambled = SafetyProtocolHelpers::scrambleFileContent(plain);
    return scrambled + crc16(scrambled);
}

// The 23 status characters every generation starts with: mode 1, area 0x21 (33), error
// flag, last error, lockout, the six flag pairs and encoder speed FFFF.
QByteArray commonStatus(const QByteArray &area, const QByteArray &lastError)
{
    // The length is 1 + 2 + 1 + 2 + 1 + 6 × 2 + 4 = 23 only if area and lastError have two
    // characters; another width would shift the fields behind them.
    return "1" + area + "1" + lastError + "1" + "10" + "01" + "11" + "00" + "10" + "01" + "FFFF";
}

// Text of count equal readings, four uppercase hexadecimal digits each: 1234 gives "04D2" and 500
// gives "01F4". A full scan of 1081 readings is 4324 characters. Keep value within 0 to 0xFFFF,
// because padding does not shorten a longer number and the following readings would lose their
// alignment.
QByteArray distances(int count, int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0').repeated(count);
}

// Turns the enumerators into a list of int, the type of the "blocks" column and of the lists
// compared with parameterTypes().
QList<int> blockList(std::initializer_list<int> blocks)
{
    return QList<int>(blocks);
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new test needs no registration
// beyond its declaration here. A name ending in _data is not run as a test but called to supply
// rows for the slot it is named after.
class TestRvProtocols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void identityAndBlocks_data();
    void identityAndBlocks();
    void readParametersOnTheWire_data();
    void readParametersOnTheWire();
    void readParametersWaitsBehindQueuedRequests();
    void readParametersWithoutGenerator();
    void checksumDataLeavesOutBlocks_data();
    void checksumDataLeavesOutBlocks();
    void settingsFile_data();
    void settingsFile();
    void settingsFileWithoutGenerator();
    void settingsFileRefusedBlock();
    void sdCardSettings_data();
    void sdCardSettings();
    void operatingStatus_data();
    void operatingStatus();
    void operationMode_data();
    void operationMode();
    void measurement_data();
    void measurement();
    void extendedFunctions_data();
    void extendedFunctions();
};

// Runs once before the tests. QSignalSpy keeps signal arguments as QVariant, so the argument types
// must be known to the meta-type system before a spy can record them and value<>() can give them
// back.
void TestRvProtocols::initTestCase()
{
    qRegisterMetaType<SafetyData::SafetyOperatingStatus>();
    qRegisterMetaType<MeasurementResponse>();
    qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>();
}

void TestRvProtocols::identityAndBlocks_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<QByteArray>("tag");

    // The order matters, because the lists are compared element by element and the read requests
    // follow the same order: these 11 blocks correspond to SR00 to SR09 and then OR00.
    const QList<int> first = blockList({SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock,
                                        SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting, SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::EncoderInput,
                                        SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime});
    const QList<int> second = first + blockList({SafetyCommandGenerator::ExtendedFunctions});
    // Encoder input moves from ninth place to the end here, and its read request changes with it
    // from SR08 to SR0B.
    const QList<int> v23 = blockList({SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock,
                                      SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting, SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime,
                                      SafetyCommandGenerator::ExtendedFunctions, SafetyCommandGenerator::EncoderInput});
    // Keeps the first 11 of the 12 entries, which drops the encoder input at the end. Inserting a
    // block into v23 or reordering it therefore changes this list too.
    const QList<int> v23low = v23.mid(0, 11);
    const QList<int> v24 = blockList(
        {SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting, SafetyCommandGenerator::MasterSlave,
         SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime, SafetyCommandGenerator::AuxiliaryOutput, SafetyCommandGenerator::ProjectInfo2, SafetyCommandGenerator::ProjectInfo3, SafetyCommandGenerator::ProjectInfo4,
         SafetyCommandGenerator::AreaSequence1, SafetyCommandGenerator::AreaSequence2, SafetyCommandGenerator::AreaSequence3, SafetyCommandGenerator::AreaSequence4, SafetyCommandGenerator::ExtendedFunctions2,
         SafetyCommandGenerator::ExtendedEncoderInput1, SafetyCommandGenerator::ExtendedEncoderInput2, SafetyCommandGenerator::ExtendedEncoderInput3, SafetyCommandGenerator::ConfigurationID});
    // The IP block is still listed for the low-cost type although it is neither read nor written:
    // 13 blocks here, but 12 read requests in the wire test.
    const QList<int> v24low = blockList({SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor,
                                         SafetyCommandGenerator::Muting, SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime,
                                         SafetyCommandGenerator::AuxiliaryOutput, SafetyCommandGenerator::AreaSequence1, SafetyCommandGenerator::ExtendedFunctions2,
                                         SafetyCommandGenerator::ConfigurationID});
    // Marks a protocol that does not derive from SafetyProtocol_t05_Ver2_1_X. It has to differ
    // from the empty array of the 2.1 row, where the class matches but the tag is empty.
    const QByteArray none = "-";
    QTest::newRow("v01") << 0 << first << none;
    QTest::newRow("1.0") << 1 << first << none;
    QTest::newRow("v02") << 2 << second << none;
    QTest::newRow("2.1") << 3 << second << QByteArray();
    QTest::newRow("2.2") << 4 << second << QByteArray("VR22");
    QTest::newRow("2.3") << 5 << v23 << QByteArray("VX230") + QByteArray(10, '0');
    QTest::newRow("2.3 low-cost") << 6 << v23low << QByteArray("VX231") + QByteArray(10, '0');
    QTest::newRow("2.4") << 7 << v24 << QByteArray("VX240") + QByteArray(10, '0');
    QTest::newRow("2.4 low-cost") << 8 << v24low << QByteArray("VX241") + QByteArray(10, '0');
}

// Needs neither generator nor connection: the block list and the tag are available as soon as the
// protocol is built.
void TestRvProtocols::identityAndBlocks()
{
    QFETCH(int, versionType);
    QFETCH(QList<int>, blocks);
    QFETCH(QByteArray, tag);

    auto protocol = makeRvProtocol(versionType);
    QCOMPARE(protocol->versionType(), versionType);
    QCOMPARE(int(protocol->sensorModel()), 0);
    QCOMPARE(protocol->parameterTypes(), blocks);
    auto *tagged = qobject_cast<SafetyProtocol_t05_Ver2_1_X *>(protocol.get());
    // Both directions are checked: a "-" row fails if the cast succeeds, and a tagged row fails if
    // it does not.
    QCOMPARE(tagged != nullptr, tag != "-");
    if (tagged)
        QCOMPARE(tagged->versionTag(), tag);
}

// Rows name the first four characters of each request in sending order. The serial column picks
// the pty instead of TCP, so both kinds of link are covered without running every version over
// both.
void TestRvProtocols::readParametersOnTheWire_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QList<QByteArray>>("requests");

    const QList<QByteArray> first{"SR00", "SR01", "SR02", "SR03", "SR04", "SR05",
                                  "SR06", "SR07", "SR08", "SR09", "OR00"};
    QTest::newRow("v01 over TCP") << 0 << false << first;
    QTest::newRow("1.0 over the pty") << 1 << true << first;
    QTest::newRow("v02 over the pty") << 2 << true << first + QList<QByteArray>{"SR0A"};
    QTest::newRow("2.2 over TCP") << 4 << false << first + QList<QByteArray>{"SR0A"};
    QTest::newRow("2.3 over TCP") << 5 << false
                                  << QList<QByteArray>{"SR00", "SR01", "SR02", "SR03", "SR04", "SR05",
                                                       "SR06", "SR07", "SR09", "OR00", "SR0A", "SR0B"};
    // The 11 listed blocks give 10 requests, as SR09 for the IP block is left out.
    QTest::newRow("2.3 low-cost: no IP read")
        << 6 << false
        << QList<QByteArray>{"SR00", "SR01", "SR02", "SR03", "SR04", "SR05", "SR06", "SR07", "OR00", "SR0A"};
    // The 22 blocks give 22 requests. SR02 is gone, the area sequence being split over SR10 to
    // SR13, and the response time is read with OR01 instead of OR00.
    QTest::newRow("2.4 over TCP") << 7 << false
                                  << QList<QByteArray>{"SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07",
                                                       "SR09", "OR01", "SR0C", "SR0D", "SR0E", "SR0F", "SR10",
                                                       "SR11", "SR12", "SR13", "SR14", "SR15", "SR16", "SR17",
                                                       "SR18"};
    QTest::newRow("2.4 low-cost over the pty")
        << 8 << true
        << QList<QByteArray>{"SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "OR01", "SR0C", "SR10",
                             "SR14", "SR18"};
}

// Runs a complete parameter read against the emulator. The generator supplies the requests and the
// decoder takes the replies, so both are set up before the connection is attached and the first
// request goes out.
void TestRvProtocols::readParametersOnTheWire()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(QList<QByteArray>, requests);

    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, versionType));
    auto protocol = makeRvProtocol(versionType);
    auto decoder = makeRvDecoder(versionType);
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    // Created before the connection is attached, so that it also sees problems reported while the
    // link is being set up.
    ProtocolSignalLog log(protocol.get());

    std::unique_ptr<KConnection> link = openEmulatorLink(emulator, serial);
    QVERIFY(link);
    protocol->setConnection(link.get());

    QVERIFY(protocol->readParameters());
    // Requests and replies move while the event loop runs, which this macro does as it waits. The
    // wait ends when the queue is empty or after TestWaits::eventMs.
    QTRY_VERIFY_WITH_TIMEOUT(protocol->isQueueEmpty(), TestWaits::eventMs);
    QList<QByteArray> sent;
    // Cuts the requests down to the command, so the comparison covers which blocks are read and in
    // what order but not the rest of the request.
    for (const QByteArray &request : emulator.requests())
        sent << request.left(4);
    QCOMPARE(sent, requests);
    QCOMPARE(log.problems(), QStringList());
    // The link is declared after the protocol and so is destroyed before it. Detaching first keeps
    // the protocol from holding a pointer to a connection that is gone.
    protocol->detachConnection();
}

// A parameter read started while other requests are pending must line up behind them, neither
// replacing them nor being refused.
void TestRvProtocols::readParametersWaitsBehindQueuedRequests()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, 5));
    auto protocol = makeRvProtocol(5);
    auto decoder = makeRvDecoder(5);
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    KEthernetConnection socket;
    QVERIFY(socket.open(QStringLiteral("127.0.0.1"), emulator.tcpPort()));
    protocol->setConnection(&socket);

    QVERIFY(protocol->requestSettingMode(QStringLiteral("00000000")));
    QVERIFY(protocol->startFlashWrite());
    QVERIFY(protocol->readParameters());
    // Two requests were made before the 12 reads of version type 5. One of them has already left
    // the queue and the other still stands at index 0, so the reads begin at index 1. The check
    // comes before the event loop runs again, while this state still holds.
    QCOMPARE(protocol->sendQueue().size(), 1 + 12);
    QVERIFY(protocol->sendQueue().at(1).startsWith("SR00"));
    QTRY_VERIFY_WITH_TIMEOUT(protocol->isQueueEmpty(), TestWaits::eventMs);
    // The emulator must have seen all 14 requests, the one that had left the queue early included,
    // so nothing was lost or sent twice.
    QCOMPARE(emulator.requests().size(), 2 + 12);
    protocol->detachConnection();
}

// Without createGenerator() the read must fail as a whole: it returns false and leaves no partial
// list of requests in the queue.
void TestRvProtocols::readParametersWithoutGenerator()
{
    auto protocol = makeRvProtocol(7);
    QVERIFY(!protocol->readParameters());
    QVERIFY(protocol->sendQueue().isEmpty());
}

void TestRvProtocols::checksumDataLeavesOutBlocks_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QList<QByteArray>>("commands");

    QTest::newRow("2.3 low-cost: no IP block")
        << 6 << QList<QByteArray>{"SR00", "SR01", "SR02", "SR03", "SR04", "SR05", "SR06", "SR07", "OR00", "SR0A"};
    // The 22 blocks lose SR18, the configuration ID, which leaves 21 commands. The IP block SR09
    // stays in for this type.
    QTest::newRow("2.4: no configuration ID")
        << 7 << QList<QByteArray>{"SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "SR09", "OR01", "SR0C",
                                  "SR0D", "SR0E", "SR0F", "SR10", "SR11", "SR12", "SR13", "SR14", "SR15", "SR16",
                                  "SR17"};
    // From the 13 blocks both the IP block and the configuration ID drop out, leaving 11 commands.
    QTest::newRow("2.4 low-cost: neither")
        << 8 << QList<QByteArray>{"SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "OR01", "SR0C", "SR10",
                                  "SR14"};
}

// Takes the payload list from the callback that would otherwise turn it into bytes, so the blocks
// can be examined before they are joined. The empty return value is enough, as the result of
// parametersData is not used.
void TestRvProtocols::checksumDataLeavesOutBlocks()
{
    QFETCH(int, versionType);
    QFETCH(QList<QByteArray>, commands);

    auto protocol = makeRvProtocol(versionType);
    protocol->createGenerator();
    SafetyData::SafetySensorSettings settings;
    // Left empty so that the list holds settings blocks without area data; areas would add
    // payloads that the expected commands do not contain.
    SafetyProtocol::AreaVector areas;
    QList<QByteArray> payloads;
    protocol->parametersData(
        [&](const QList<QByteArray> &list) {
            payloads = list;
            return QByteArray();
        },
        &settings, &areas);
    QList<QByteArray> heads;
    for (const QByteArray &payload : payloads)
        heads << payload.left(4);
    // The checksum form of a write is the read reply it should give back.
    QCOMPARE(heads, commands);
}

// The second column is text that must occur in the frame right after FS00: the version tag for
// generations that write one, otherwise the sensing block SW00.
void TestRvProtocols::settingsFile_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("excludeIp");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("ipBlock");

    QTest::newRow("v01: sensing second") << 0 << false << QByteArray("SW00") << true;
    QTest::newRow("v01: IP excluded") << 0 << true << QByteArray("SW00") << false;
    QTest::newRow("v02: sensing second") << 2 << false << QByteArray("SW00") << true;
    QTest::newRow("v02: IP excluded") << 2 << true << QByteArray("SW00") << false;
    QTest::newRow("2.1: no tag") << 3 << false << QByteArray("SW00") << true;
    QTest::newRow("2.1: IP excluded") << 3 << true << QByteArray("SW00") << false;
    // The literal is split after "\x02" because a hexadecimal escape takes in the digits that
    // follow it. The length 000E is 14 for a four-character tag; the 15-character tags below give
    // 1 + 4 + 15 + 4 + 1 = 25, or 0019.
    QTest::newRow("2.2 tag") << 4 << false << QByteArray("\x02" "000EVR222430" "\x03") << true;
    QTest::newRow("2.3 tag") << 5 << false << QByteArray("\x02" "0019VX23000000000008C1D" "\x03") << true;
    // excludeIp is false here and the IP block must still be missing, so its absence comes from
    // the version type and not from the argument.
    QTest::newRow("2.3 low-cost: never IP") << 6 << false << QByteArray("VX231") << false;
    QTest::newRow("2.4 tag") << 7 << false << QByteArray("\x02" "0019VX24000000000000E85" "\x03") << true;
    QTest::newRow("2.4 IP excluded") << 7 << true << QByteArray("VX240") << false;
    QTest::newRow("2.4 low-cost tag, never IP")
        << 8 << false << QByteArray("\x02" "0019VX24100000000005B14" "\x03") << false;
}

// Makes a round trip: settingsFileContent builds a file through the two callbacks,
// parseSdCardSettings takes it apart, and the parts are compared with what went in. The payloads
// are kept on the way so that the parsed frames can be matched one by one.
void TestRvProtocols::settingsFile()
{
    QFETCH(int, versionType);
    QFETCH(bool, excludeIp);
    QFETCH(QByteArray, second);
    QFETCH(bool, ipBlock);

    auto protocol = makeRvProtocol(versionType);
    protocol->createGenerator();
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    // Three rows stand for two areas, since row 0 is not an area. This is where the count of two
    // protection writes further down comes from.
    table.setItemCount(3);
    protocol->setAreaModel(&table);
    // Targets by identifier (15-character records) on odd types, by address (24) on even ones.
    const bool shortTargets = versionType % 2 == 1;
    // A record is an identifier followed by an eight-character password: 7 + 8 = 15 or 16 + 8 = 24
    // characters. The lengths must be exact, because the expected pair is cut out by position.
    const QByteArrayList targets = shortTargets
        ? QByteArrayList{"RV00001" "PASSWORD", "RV00002" "pass1234"}
        : QByteArrayList{"192.168.001.0101" "PASSWORD", "192.168.001.0102" "pass1234"};
    protocol->setSdCardInfo(targets);

    QList<QByteArray> requests;
    const QByteArray content = protocol->settingsFileContent(
        [](const QList<QByteArray> &records) { return targetRecords(records); },
        [&](const QList<QByteArray> &payloads) {
            requests = payloads;
            return framed(payloads);
        },
        excludeIp);

    const SDCardSettings read = protocol->parseSdCardSettings(content);
    QVERIFY(read.valid);
    const int identifier = shortTargets ? 7 : 16;
    QCOMPARE(read.targets.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(read.targets.at(i), qMakePair(targets.at(i).left(identifier), targets.at(i).right(8)));
    QCOMPARE(read.frames.size(), requests.size());
    // The start and end frames are spelled out as bytes, because the comparison with frame() below
    // uses the same encoder as the file and could not notice a change in the encoding itself.
    QCOMPARE(read.frames.first(), QByteArray("\x02" "000EFS00ADEF" "\x03"));
    QCOMPARE(read.frames.last(), QByteArray("\x02" "000EFE00FEA3" "\x03"));
    QVERIFY2(read.frames.at(1).contains(second), read.frames.at(1).constData());
    bool hasIp = false;
    // SW09 is the write form of the IP block that is read with SR09. The payloads are searched
    // rather than one index, as its place differs between generations.
    for (const QByteArray &payload : requests)
        hasIp = hasIp || payload.startsWith("SW09");
    QCOMPARE(hasIp, ipBlock);
    for (int i = 0; i < requests.size(); ++i)
        QCOMPARE(read.frames.at(i), frame(requests.at(i)));
    // A file writes: its settings blocks and regions go in their write form, never in the form of
    // the read replies the checksum takes; each of the two areas sends its protection region.
    const QByteArrayList replyForms{"SR", "OR", "PR", "WR", "MR", "RR"};
    int protectionWrites = 0;
    for (const QByteArray &payload : requests) {
        QVERIFY2(!replyForms.contains(payload.left(2)), payload.left(8).constData());
        protectionWrites += payload.startsWith("PW") ? 1 : 0;
    }
    QCOMPARE(protectionWrites, 2);

    // The same content once more: the file is built from the records alone.
    const QByteArray again = protocol->settingsFileContent(
        [](const QList<QByteArray> &records) { return targetRecords(records); },
        [](const QList<QByteArray> &payloads) { return framed(payloads); }, excludeIp);
    QCOMPARE(again, content);
}

// Without a generator the file still carries the target records but has no frames.
void TestRvProtocols::settingsFileWithoutGenerator()
{
    auto protocol = makeRvProtocol(5);
    protocol->setSdCardInfo({"RV00001PASSWORD"});
    // Starts at -1 so that a callback that was never called can be told from one called with an
    // empty list, which sets 0.
    int joined = -1;
    const QByteArray content = protocol->settingsFileContent(
        [](const QList<QByteArray> &records) { return targetRecords(records); },
        [&](const QList<QByteArray> &payloads) {
            joined = payloads.size();
            return QByteArray();
        },
        false);
    QCOMPARE(joined, 0);
    QCOMPARE(content, fileOf(targetRecords({"RV00001PASSWORD"})));
}

// Shows that a block the generator cannot encode makes the whole file fail, with an empty array as
// the result.
void TestRvProtocols::settingsFileRefusedBlock()
{
    auto protocol = makeRvProtocol(7);
    protocol->createGenerator();
    // One function serves as both callbacks. No targets are set in this test, so the form of the
    // records does not matter.
    auto join = [](const QList<QByteArray> &payloads) { return framed(payloads); };
    // The same protocol must deliver a file before the name is changed; otherwise the empty result
    // below could have another cause.
    QVERIFY(!protocol->settingsFileContent(join, join, false).isEmpty());
    // A configuration name wider than its field: no file rather than one without the block.
    protocol->sensorSettings()->generalSetting()->setProductID(QString(129, QLatin1Char('N')));
    QCOMPARE(protocol->settingsFileContent(join, join, false), QByteArray());
}

// Feeds hand-built files to the parser. The expected counts are what remains after parsing, and
// the rows show which defects reject the file and which cost one element.
void TestRvProtocols::sdCardSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("valid");

    const QByteArray start = frame("FS00");
    const QByteArray end = frame("FE00");
    const QByteArray record15 = "RV00001PASSWORD";
    const QByteArray record24 = "0123456789ABCDEFpassword";
    QTest::newRow("24-character records") << fileOf(targetRecords({record24, record24}) + start + end) << 2 << 2
                                          << true;
    // The second record has "0000" where its CRC belongs. It is dropped, while the first target
    // and both frames are kept and the file stays valid.
    QTest::newRow("a record with a wrong CRC skipped")
        << fileOf(targetRecords({record15}) + record15 + "0000" + start + end) << 1 << 2 << true;
    // With no target record in front, FS00 lies at position 0. The file is then invalid and its
    // frames are not returned either, although they are well formed.
    QTest::newRow("flash start at 0") << fileOf(start + frame("SW00") + end) << 0 << 0 << false;
    QTest::newRow("no flash start") << fileOf(targetRecords({record15}) + end) << 0 << 0 << false;
    QByteArray wrongCrc = fileOf(targetRecords({record15}) + start + end);
    // Replaces the last character by one that surely differs, whatever the CRC happens to be, so
    // the row stays wrong if the content above is edited.
    wrongCrc[wrongCrc.size() - 1] = wrongCrc.endsWith('0') ? '1' : '0';
    QTest::newRow("wrong file CRC") << wrongCrc << 0 << 0 << false;
    // The closing ETX is missing from the second frame. Parsing stops there, keeps the FS00 frame
    // and still reports the file as valid.
    QTest::newRow("STX without ETX ends the frames")
        << fileOf(targetRecords({record15}) + start + "\x02" "0010SW00") << 1 << 1 << true;
    // Shorter than the four characters of a CRC, so there is no checksum to split off.
    QTest::newRow("three characters") << QByteArray("ABC") << 0 << 0 << false;
    // The CRC is correct for an empty body, so this row is refused for its missing content and not
    // for its checksum.
    QTest::newRow("only a CRC") << crc16(QByteArray()) << 0 << 0 << false;
}

void TestRvProtocols::sdCardSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(int, targets);
    QFETCH(int, frames);
    QFETCH(bool, valid);

    // One version type parses records of 15 and of 24 characters, so the record length is not tied
    // to the generation.
    auto protocol = makeRvProtocol(7);
    const SDCardSettings read = protocol->parseSdCardSettings(content);
    QCOMPARE(read.targets.size(), targets);
    QCOMPARE(read.frames.size(), frames);
    QCOMPARE(read.valid, valid);
    // The expected password belongs to the 24-character row, the one whose identifier has 16
    // characters; the guard also avoids first() on an empty list.
    if (targets > 0 && read.targets.first().first.size() == 16)
        QCOMPARE(read.targets.first().second, QByteArray("password"));
}

void TestRvProtocols::operatingStatus_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("areaNumber");
    QTest::addColumn<int>("lastError");
    // Values in a row must have exactly the column's type, hence the LL suffix on the counters; a
    // plain int would fail the type check of Qt Test.
    QTest::addColumn<qlonglong>("counter");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<bool>("contamination");
    QTest::addColumn<int>("pattern");

    // Follows the common status in later generations: an eight-digit counter, 0x12C = 300, two
    // flags and a pattern digit. Older types get it as well and must leave the fields they do not
    // know at 0, false and -1.
    const QByteArray tail = "0000012C" "1" "1" "5";
    // Area 0x21 = 33 is above the limit of 32 for this type and reads as 0, while error 0xBF = 191
    // is still accepted. The next row is the mirror image: area 0x20 = 32 is kept and error 0xC0 =
    // 192 becomes 0.
    QTest::newRow("v01: area 33 ignored") << 0 << commonStatus("21", "BF") + tail << 0 << 191 << 0LL << false
                                          << false << -1;
    QTest::newRow("v01: area 32, error 192 ignored") << 1 << commonStatus("20", "C0") << 32 << 0 << 0LL << false
                                                     << false << -1;
    QTest::newRow("v02: counter and laser off") << 2 << commonStatus("05", "10") + tail << 5 << 16 << 300LL << true
                                                << false << -1;
    QTest::newRow("2.1: contamination") << 3 << commonStatus("05", "10") + tail << 5 << 16 << 300LL << true << true
                                        << -1;
    QTest::newRow("2.3 low-cost: area 33 ignored") << 6 << commonStatus("21", "10") + tail << 0 << 16 << 300LL
                                                   << true << true << -1;
    QTest::newRow("2.4: area 33 and pattern") << 7 << commonStatus("21", "10") + tail << 33 << 16 << 300LL << true
                                              << true << 5;
    // 0x80 = 128 is the highest area accepted by version type 7; the next row has 0x81 = 129,
    // which reads as 0 while the other fields are still taken over.
    QTest::newRow("2.4: area 128") << 7 << commonStatus("80", "10") + tail << 128 << 16 << 300LL << true << true
                                   << 5;
    QTest::newRow("2.4: area 129 ignored") << 7 << commonStatus("81", "10") + tail << 0 << 16 << 300LL << true
                                           << true << 5;
    QTest::newRow("2.4 low-cost: area 33, no pattern") << 8 << commonStatus("21", "10") + tail << 33 << 16
                                                       << 300LL << true << true << -1;
}

void TestRvProtocols::operationMode_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("expected");

    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("X") << QByteArray("X") << 0;
}

// A mode character that is not a digit, such as "X", must read as 0, and the data is still
// delivered by one sensorDataReady signal.
void TestRvProtocols::operationMode()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, expected);

    auto protocol = makeRvProtocol(1);
    QSignalSpy ready(protocol.get(), &SafetyProtocol::sensorDataReady);
    // mid(1) removes the fixed mode "1" from the common status, so the mode under test takes its
    // place and the length stays at 23.
    protocol->fetchSensorReadData(mode + commonStatus("01", "00").mid(1) + distances(1081, 1234));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(1).value<SafetyData::SafetyOperatingStatus>().operationMode, expected);
}

// Sends status and scan through fetchSensorReadData and reads both back from one signal: argument
// 0 is the measurement, argument 1 the status.
void TestRvProtocols::operatingStatus()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, status);
    QFETCH(int, areaNumber);
    QFETCH(int, lastError);
    QFETCH(qlonglong, counter);
    QFETCH(bool, laserOff);
    QFETCH(bool, contamination);
    QFETCH(int, pattern);

    auto protocol = makeRvProtocol(versionType);
    QSignalSpy ready(protocol.get(), &SafetyProtocol::sensorDataReady);
    protocol->fetchSensorReadData(status + distances(1081, 1234));
    QCOMPARE(ready.count(), 1);
    const auto parsed = ready.first().at(1).value<SafetyData::SafetyOperatingStatus>();
    const auto scan = ready.first().at(0).value<MeasurementResponse>();
    // Checked together with the status because the status length varies between rows. A wrong
    // start position would give another first distance than 1234.
    QCOMPARE(scan.distances.size(), 1081);
    QCOMPARE(scan.distances.first(), 1234);

    QCOMPARE(parsed.operationMode, 1);
    QCOMPARE(parsed.areaNumber, areaNumber);
    QVERIFY(parsed.errorStatus);
    QCOMPARE(parsed.lastErrorNumber, lastError);
    QVERIFY(parsed.lockoutStatus);
    // The six pairs in commonStatus are "10", "01", "11", "00", "10", "01". They are compared one
    // after the other in that order, so two swapped fields show up unless their values are equal.
    QCOMPARE(parsed.ossdStatus1, (QList<bool>{true, false}));
    QCOMPARE(parsed.warningStatus1, (QList<bool>{false, true}));
    QCOMPARE(parsed.ossdStatus2, (QList<bool>{true, true}));
    QCOMPARE(parsed.warningStatus2, (QList<bool>{false, false}));
    QCOMPARE(parsed.mutingStateOssd, (QList<bool>{true, false}));
    QCOMPARE(parsed.resetRequest, (QList<bool>{false, true}));
    // The text FFFF must be read as a signed 16-bit value, which gives -1 and not 65535.
    QCOMPARE(parsed.encoderSpeed, -1);
    QCOMPARE(parsed.statusCounter, counter);
    QCOMPARE(parsed.laserOff, laserOff);
    QCOMPARE(parsed.contaminationStatus, contamination);
    QCOMPARE(parsed.patternNumber, pattern);
}

void TestRvProtocols::measurement_data()
{
    QTest::addColumn<QByteArray>("data");
    // The limits in the rows carry the suffix L because the column type is long.
    QTest::addColumn<long>("limit");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");

    const QByteArray full = distances(1081, 500);
    // 1081 × 4 = 4324 characters are not enough: at least one character must precede the
    // distances, as the next row with 4325 shows. Too little data gives an empty scan that still
    // counts as valid.
    QTest::newRow("4324 characters: no distances") << full << 1048575L << 10000 << 0 << true;
    QTest::newRow("4325 characters") << "X" + full << 1048575L << 10000 << 1081 << true;
    const QByteArray two = "X" + distances(2, 0xFFFF) + distances(1079, 500);
    const QByteArray one = "X" + distances(1, 0xFFFF) + distances(1080, 500);
    // Two readings equal to the limit reach the threshold of 2 and make the scan invalid, so both
    // comparisons include equality. The 1081 distances are returned all the same.
    QTest::newRow("two at the limit, threshold 2") << two << 65535L << 2 << 1081 << false;
    QTest::newRow("one at the limit, threshold 2") << one << 65535L << 2 << 1081 << true;
    // The same data is valid under this limit, because four hexadecimal digits reach at most
    // 65535, far below 1048575.
    QTest::newRow("two below the default limit") << two << 1048575L << 2 << 1081 << true;
}

void TestRvProtocols::measurement()
{
    QFETCH(QByteArray, data);
    QFETCH(long, limit);
    QFETCH(int, threshold);
    QFETCH(int, count);
    QFETCH(bool, valid);

    auto protocol = makeRvProtocol(7);
    protocol->setErrDistLimit(limit);
    protocol->setErrDistThreshold(threshold);
    const MeasurementResponse scan = protocol->parseMeasurement(data);
    QCOMPARE(scan.distances.size(), count);
    QCOMPARE(scan.valid, valid);
}

void TestRvProtocols::extendedFunctions_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("responseTimeSignals");
    QTest::addColumn<int>("responseTime");
    QTest::addColumn<int>("laserOffArea");

    // Display on, laser off on, area 0x0C, skip counts 1, 2, 3, ... of the areas.
    QByteArray skips32;
    // Counts are taken modulo 16 and written with two digits: area 1 gets "01", area 15 "0F", area
    // 16 "00". The 32 counts make 64 characters, 68 with the four in front.
    for (int n = 1; n <= 32; ++n)
        skips32 += QByteArray::number(n % 16, 16).toUpper().rightJustified(2, '0');
    QByteArray skips128 = skips32.repeated(4);
    QTest::newRow("v02: 68 characters") << 2 << "110C" + skips32 << 0 << -1 << 12;
    QTest::newRow("2.1: active response time") << 3 << "110C" + skips32 + "01" << 1 << 1 << 12;
    // The last two characters are the response time. "ZZ" is no number and gives 0, but the signal
    // is still emitted once; the v02 rows have no such field and expect no signal.
    QTest::newRow("2.3: one second when not a number") << 5 << "110C" + skips32 + "ZZ" << 1 << 0 << 12;
    QTest::newRow("2.4: 128 skip counts") << 7 << "110C" + skips128 + "02" << 1 << 1 << 12;
    // An area number that is not two hexadecimal digits reads as area 0.
    QTest::newRow("v02: area minus one") << 2 << "11-1" + skips32 << 0 << -1 << 0;
    // An ordinary number conversion accepts a sign or a leading blank and would turn "+C" into 12.
    // These rows demand 0, so both characters must be checked to be hexadecimal digits before
    // converting.
    QTest::newRow("2.4: area with a sign") << 7 << "11+C" + skips128 + "02" << 1 << 1 << 0;
    QTest::newRow("2.1: area after a blank") << 3 << "11 C" + skips32 + "01" << 1 << 1 << 0;
    QTest::newRow("2.3: one second after a blank") << 5 << "110C" + skips32 + " 1" << 1 << 0 << 12;
}

// Hands a reply to the protocol through the decoder's signal, with no connection or generator
// involved. The slots run during the emit, so the results can be checked straight afterwards
// without waiting.
void TestRvProtocols::extendedFunctions()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, data);
    QFETCH(int, responseTimeSignals);
    QFETCH(int, responseTime);
    QFETCH(int, laserOffArea);

    auto protocol = makeRvProtocol(versionType);
    auto decoder = makeRvDecoder(versionType);
    protocol->connectCommandDecoder(decoder.get());
    AreaTableModel table;
    // Rows 0 to 32, so that area 32 exists. With version type 7 the reply holds 128 counts, far
    // more than there are rows, and the surplus must be ignored.
    table.setItemCount(33);
    protocol->setAreaModel(&table);
    // The count expected for area 32 at the end is 0. Starting from 5 proves that the reply wrote
    // it and that it is not simply the initial value.
    table.remoteArea(32)->setScanSkipCount(5);
    QSignalSpy display(protocol.get(), &SafetyProtocol::nanoSegDisplayReady);
    QSignalSpy laser(protocol.get(), &SafetyProtocol::laserOffModeReady);
    QSignalSpy reference(protocol.get(), &SafetyProtocol::referenceResponseTimeReady);

    emit decoder->nanoSegLaserOffReadCommandDone(data);
    QCOMPARE(display.count(), 1);
    QCOMPARE(laser.count(), 1);
    QCOMPARE(reference.count(), responseTimeSignals);
    // The v02 rows expect no signal, and first() must not be called on an empty spy.
    if (responseTimeSignals)
        QCOMPARE(reference.first().at(0).toInt(), responseTime);
    SafetyData::SafetySensorSettings *settings = protocol->sensorSettings();
    QVERIFY(settings->nanoSegDisplaySetting()->enabled());
    QVERIFY(settings->laserOffModeSetting()->enabled());
    QCOMPARE(settings->laserOffModeSetting()->areaNumber(), laserOffArea);
    // Row n takes the n-th count; row 0 and counts beyond the rows are dropped.
    QCOMPARE(table.remoteArea(1)->scanSkipCount(), 1);
    QCOMPARE(table.remoteArea(3)->scanSkipCount(), 3);
    // Every generation carries at least 32 counts: area 32 takes the 32nd, 32 % 16 = 0.
    QCOMPARE(table.remoteArea(32)->scanSkipCount(), 0);
}

// Supplies main() with an application object, which the sockets and the waiting macros need for
// their event loop. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestRvProtocols)
#include "tst_rvprotocols.moc"
