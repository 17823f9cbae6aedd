/*
 * Tests how the protocol classes for RVA version types 1 and 2 build requests and turn decoded
 * replies into settings. Most tests build a Fixture, fire a decoder signal with a hand-made
 * payload and compare the settings object that the protocol fills, so the decoder's own framing
 * plays no part there. The encoder tests assemble fixed-width blocks from small helper functions
 * and replay them in order, because the effect of a block depends on the ones before it. Other
 * tests look at generated payloads, at the configuration identifiers and checksum blocks, and
 * finally at a complete parameter read against an emulated scanner over TCP and a pty.
 */
#include "device/frames/safetyprotocolformat.h"
#include "device/generators/requestarealist.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "model/areas/areatablemodel.h"
#include "model/areas/areaobject.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "sensor/information/sensorinformationdata.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"
#include "sensor/scan/safetyoperatingstatus.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// An RVA protocol whose recording the test fills as a read would.
class RecordingRvaProtocol : public SafetyProProtocol_t05_Ver1_1_X
{
public:
    using SafetyProProtocol_t05_Ver1_1_X::SafetyProProtocol_t05_Ver1_1_X;
    // Opens recordReply() to the test, so identifiers can be computed from chosen replies without
    // a connection. It has to be called between startRecording() and stopRecording(), as
    // identifierLeavesOutTheUnusedEncoderLayout() does.
    void record(const QByteArray &command, const QByteArray &data) { recordReply(command, data); }
};

// The protocol object of an RVA version type with its decoder, as the scanner handle
// connects them.
struct Fixture {
    // Version type 2 gets the 1.1 pair and any other number the 1.0 pair. Protocol and decoder
    // have to be of the same version, because the 1.1 classes read fields that 1.0 ignores, such
    // as the master/slave mode.
    explicit Fixture(int versionType)
    {
        if (versionType == 2) {
            protocol = std::make_unique<SafetyProProtocol_t05_Ver1_1_X>(nullptr);
            decoder = std::make_unique<SafetyProProtocolCommand_t05_Ver1_1_X>();
        } else {
            protocol = std::make_unique<SafetyProProtocol_t05_Ver1_0_X>(nullptr);
            decoder = std::make_unique<SafetyProProtocolCommand_t05_Ver1_0_X>();
        }
        // All three calls come before a test can touch the fixture: fileRequests() needs the
        // generator, emitted decoder signals reach the protocol only once the decoder is
        // connected, and a general settings reply changes the rows of the area table.
        protocol->createGenerator();
        protocol->connectCommandDecoder(decoder.get());
        protocol->setAreaModel(&table);
    }

    // The protocol owns this object and updates it when a decoder signal arrives, so a test emits
    // first and reads the values through this pointer afterwards.
    SafetyData::SafetySensorSettings *settings() const { return protocol->sensorSettings(); }
    // The request payloads of a settings file, in order.
    QList<QByteArray> fileRequests(bool excludeIp)
    {
        // Filled through a reference from inside the second callback, which therefore has to run
        // before settingsFileContent() returns. Both callbacks just join their lists; the file
        // text itself is discarded and only the payload list is kept.
        QList<QByteArray> requests;
        protocol->settingsFileContent([](const QList<QByteArray> &records) { return records.join(); },
                                      [&](const QList<QByteArray> &payloads) {
                                          requests = payloads;
                                          return payloads.join();
                                      },
                                      excludeIp);
        return requests;
    }

    // Members are destroyed in reverse order: first the decoder, then the protocol, then the
    // table. The protocol is handed a raw pointer to the table, so the table has to stay declared
    // ahead of it.
    AreaTableModel table;
    std::unique_ptr<SafetyProProtocol_t05_Ver1_0_X> protocol;
    std::unique_ptr<SafetyProProtocolCommand_t05_Ver1_0_X> decoder;
};

// One encoder reply as the decoder hands it on: the block kind, the pattern index and the payload.
struct EncoderReply {
    // Selects the decoder signal that encoderReplies() emits and the block size it demands. The
    // index is passed on only for the 2-input and 4-input kinds; the other two set it to 0.
    enum Kind { Comments, General, TwoInput, FourInput } kind;
    int index;
    QByteArray data;
};
using EncoderCheck = std::function<void(const EncoderInputSetting &)>;
using Ranges = QVector<EncoderSpeedArgs>;

// The cast folds a negative speed into 16-bit two's complement: -100 becomes FF9C and -2000
// becomes F830. Smaller numbers are filled with zeros, so 100 becomes 0064 and the field keeps its
// four characters.
QByteArray speedField(int value)
{
    return QByteArray::number(quint16(value), 16).toUpper().rightJustified(4, '0');
}

// Takes 0 to 255, with FF standing for an empty entry. rightJustified() pads but does not cut, so
// a larger number would give three characters and shift the fields behind it.
QByteArray areaField(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// count 4-character fields, empty (7FFF) except the given leading values.
QByteArray speedRun(const QList<int> &values, int count)
{
    // The result is 4 * count characters whatever the length of the list, and values beyond count
    // are dropped. Since 7FFF marks an empty field, a test cannot use 32767 as a real speed; it
    // passes 0x7FFF to leave a gap between values.
    QByteArray run;
    for (int i = 0; i < count; ++i)
        run += speedField(i < values.size() ? values.at(i) : 0x7FFF);
    return run;
}

QByteArray areaRun(const QList<int> &values, int count)
{
    // Same scheme as speedRun() with two characters per entry and FF as the empty mark, so three
    // areas and a count of 128 give 256 characters.
    QByteArray run;
    for (int i = 0; i < count; ++i)
        run += areaField(i < values.size() ? values.at(i) : 0xFF);
    return run;
}

// The block holds eight pattern comments of 128 characters each, 1024 in total, padded with the
// byte 0x08. Text given here starts in the first pattern's field; to reach the second, it has to
// be 128 characters further on.
EncoderReply comments(const QByteArray &first)
{
    return {EncoderReply::Comments, 0, first + QByteArray(1024 - first.size(), '\x08')};
}

// A general encoder input block: pattern 1's checkSpeed and checkIndepend, and speed group
// values of pattern 1 by group number (1 to 12); every other group value is empty.
EncoderReply general(bool fourInput, bool checkSpeed, bool checkIndepend, const QMap<int, int> &groups)
{
    // The opening part is 30 characters long. The second character chooses the encoder layout,
    // 0032 and 0064 are the pulse values 50 and 100, two of each, and 0A is the error tolerance of
    // 10 that the scalar row expects.
    QByteArray data = QByteArray("1") + (fourInput ? "1" : "0") + "8000" + "0000" + "0032003200640064" + "0A14";
    data += "10000000" + QByteArray("00").repeated(8);
    // Two runs of flags, one character per pattern with only the first pattern's set by the
    // caller. Together with the 24 characters before them and the opening 30 they make 78.
    data += QByteArray(checkSpeed ? "1" : "0") + "0000000" + "00000000" + (checkIndepend ? "1" : "0") + "0000000";
    // Each group is a run of eight speeds, one per pattern, and a given value lands in the first.
    // Odd groups are from-speeds and even ones to-speeds. Twelve groups of 32 characters add 384
    // to the 78 before them, which gives the 462 that encoderReplies() checks.
    for (int g = 1; g <= 12; ++g)
        data += speedRun(groups.contains(g) ? QList<int>{groups.value(g)} : QList<int>(), 8);
    return {EncoderReply::General, 0, data};
}

// A 2-input block: the from, to and area runs of its first pattern, the second pattern empty.
EncoderReply twoInput(int first, const QList<int> &from, const QList<int> &to, const QList<int> &areas)
{
    // One pattern takes 128 from-speeds, 128 to-speeds and 128 areas: 512 + 512 + 256 = 1280
    // characters. A block carries two patterns, first and first + 1, hence 2560. This empty half
    // has the same size, because its 256 speeds cover both the from and the to run.
    const QByteArray empty = speedRun({}, 256) + areaRun({}, 128);
    return {EncoderReply::TwoInput, first, speedRun(from, 128) + speedRun(to, 128) + areaRun(areas, 128) + empty};
}

// A 4-input block: high and low speeds, angular low and high speeds, then 128 rows of 15 areas.
EncoderReply fourInput(int pattern, const QList<int> &high, const QList<int> &low,
                       const std::function<int(int, int)> &area)
{
    // The high speeds come before the low ones, although the resulting range starts with the low
    // one: high 1000 and low -1000 read back as -1000 to 1000. Both angular runs are left empty.
    // This head is 512 + 512 + 60 + 60 = 1144 characters.
    QByteArray data = speedRun(high, 128) + speedRun(low, 128) + speedRun({}, 15) + speedRun({}, 15);
    // Areas go out row by row, 15 to a row, so row 1, column 0 is the sixteenth entry. The 1920
    // entries add 3840 characters, 4984 with the head. The callback receives row first, then
    // column.
    for (int r = 0; r < 128; ++r) {
        for (int c = 0; c < 15; ++c)
            data += areaField(area(r, c));
    }
    return {EncoderReply::FourInput, pattern, data};
}

// Area callback for fourInput() that leaves the whole grid empty, for tests that are only about
// the speed ranges.
int noArea(int, int)
{
    return 0xFF;
}

// Cuts each payload to its four-character command, such as SW1B or SR00. The version tag is a
// payload without a command, so in a settings file it shows up as its own first four characters,
// VX30 or VX31.
QStringList commandsOf(const QList<QByteArray> &payloads)
{
    QStringList commands;
    for (const QByteArray &payload : payloads)
        commands << QString::fromLatin1(payload.left(4));
    return commands;
}
}

// QTest stores the data columns as QVariant, which needs both types declared to the meta-type
// system. The macro specialises a template of Qt's and so has to stand outside the anonymous
// namespace, after the types are complete.
Q_DECLARE_METATYPE(EncoderReply)
Q_DECLARE_METATYPE(EncoderCheck)

class TestRvaProtocols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identityAndBlocks_data();
    void identityAndBlocks();
    void settingsFileBlocks_data();
    void settingsFileBlocks();
    void identifierLeavesOutTheUnusedEncoderLayout_data();
    void identifierLeavesOutTheUnusedEncoderLayout();
    void checksumBlocks_data();
    void checksumBlocks();
    void textsReadBackAsWritten_data();
    void textsReadBackAsWritten();
    void referenceMonitor_data();
    void referenceMonitor();
    void masterSlave_data();
    void masterSlave();
    void tcpRetransmissionTime();
    void generalSettings_data();
    void generalSettings();
    void operatingStatus();
    void regionParameters();
    void extendedFunctions();
    void sensorInformation_data();
    void sensorInformation();
    void encoderReplies_data();
    void encoderReplies();
    void readParametersOnTheWire_data();
    void readParametersOnTheWire();
};

// QTest runs this once ahead of the other slots. QSignalSpy can only store signal arguments whose
// type is known to the meta-type system, so the registration has to come before a spy is created.
void TestRvaProtocols::initTestCase()
{
    qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>();
}

// The version tag is five characters and ten zeros, 15 in all. The two versions differ in a single
// character of it, but also in the last four characters before the closing byte of the frame, so a
// frame built with the other version's tag cannot match.
void TestRvaProtocols::identityAndBlocks_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("fileTag");
    // The literal is split after \x02 on purpose. A hexadecimal escape takes in all hex digits
    // that follow, so without the split the leading digits of the frame would become part of the
    // escape.
    QTest::newRow("1.0") << 1 << QByteArray("VX300") + QByteArray(10, '0')
                         << QByteArray("\x02" "0019VX30000000000000E5E" "\x03");
    QTest::newRow("1.1") << 2 << QByteArray("VX310") + QByteArray(10, '0')
                         << QByteArray("\x02" "0019VX31000000000008B0B" "\x03");
}

void TestRvaProtocols::identityAndBlocks()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, fileTag);

    Fixture f(versionType);
    QCOMPARE(f.protocol->versionType(), versionType);
    QCOMPARE(f.protocol->sensorModel(), SensorTypeInformation::RVA);
    QCOMPARE(f.protocol->versionTag(), tag);
    // The tag as a settings file carries it: the second frame, after the flash start.
    KCRC16Calculator crc;
    // The calculator is declared first so that it outlives the format object, which is given its
    // address.
    SafetyProtocolFormat format(&crc);
    const QList<QByteArray> requests = f.fileRequests(false);
    QVERIFY(requests.size() > 2);
    QCOMPARE(format.encodeFrame(requests.at(1)), fileTag);
    // The order counts as well as the content, since list comparison goes by position. The list
    // has 28 blocks and names both encoder layouts, whereas a settings file or a checksum carries
    // the tables of only one. readParametersOnTheWire() expects the same number of requests.
    const QList<int> expected{SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting,
                              SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::AuxiliaryOutput, SafetyCommandGenerator::ProjectInfo2, SafetyCommandGenerator::ProjectInfo3,
                              SafetyCommandGenerator::ProjectInfo4, SafetyCommandGenerator::AreaSequence1, SafetyCommandGenerator::AreaSequence2, SafetyCommandGenerator::AreaSequence3,
                              SafetyCommandGenerator::AreaSequence4, SafetyCommandGenerator::ExtendedFunctions2, SafetyCommandGenerator::EncoderPatternComment,
                              SafetyCommandGenerator::GeneralProEncoderInput, SafetyCommandGenerator::Pro2EncoderInputSetting1, SafetyCommandGenerator::Pro2EncoderInputSetting2,
                              SafetyCommandGenerator::Pro2EncoderInputSetting3, SafetyCommandGenerator::Pro2EncoderInputSetting4, SafetyCommandGenerator::Pro4EncoderInputSetting1,
                              SafetyCommandGenerator::Pro4EncoderInputSetting2, SafetyCommandGenerator::Pro4EncoderInputSetting3, SafetyCommandGenerator::Pro4EncoderInputSetting4,
                              SafetyCommandGenerator::ConfigurationID};
    QCOMPARE(f.protocol->parameterTypes(), expected);
    // Every block of the list has a read request on this scanner.
    for (int block : expected) {
        auto type = SafetyCommandGenerator::SensorParamType(block);
        QVERIFY2(!f.protocol->generator()->readSettingCommand(type).isEmpty(), qPrintable(QString::number(block)));
    }
}

// SW1B and SW1E belong to the 2-input tables, SW1F and SW22 to the 4-input tables, and SW09 is the
// IP address block. OW01 is expected in neither layout.
void TestRvaProtocols::settingsFileBlocks_data()
{
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<bool>("excludeIp");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("two inputs") << false << false << QStringList{"SW1B", "SW1E", "SW09"}
                                << QStringList{"SW1F", "SW22", "OW01"};
    QTest::newRow("four inputs") << true << false << QStringList{"SW1F", "SW22", "SW09"}
                                 << QStringList{"SW1B", "SW1E", "OW01"};
    QTest::newRow("without the IP address") << false << true << QStringList{"SW1B", "SW18"}
                                            << QStringList{"SW09", "SW1F"};
}

// Checks by command which blocks a settings file contains for the chosen encoder layout. The count
// check uses mid(), which stops at the end of the list, so it demands at least 22 payloads behind
// the flash start and the tag, or 21 when the IP address is left out.
void TestRvaProtocols::settingsFileBlocks()
{
    QFETCH(bool, encoder34Use);
    QFETCH(bool, excludeIp);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    for (int type : {1, 2}) {
        Fixture f(type);
        // The layout has to be set before the payloads are built, because it decides which encoder
        // tables go into them.
        f.settings()->encoderInputSetting()->setEncoder34Use(encoder34Use);
        const QStringList commands = commandsOf(f.fileRequests(excludeIp));
        QVERIFY2(!commands.isEmpty(), "no settings file");
        for (const QString &command : present)
            QVERIFY2(commands.contains(command), qPrintable(command));
        for (const QString &command : absent)
            QVERIFY2(!commands.contains(command), qPrintable(command));
        // Flash start, the tag, 21 or 22 blocks, then the areas and the flash end.
        QCOMPARE(commands.mid(2, excludeIp ? 21 : 22).size(), excludeIp ? 21 : 22);
        QCOMPARE(f.fileRequests(excludeIp).at(1), f.protocol->versionTag());
    }
}

void TestRvaProtocols::identifierLeavesOutTheUnusedEncoderLayout_data()
{
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<QByteArray>("used");   // sub-code of a block of the layout in use
    QTest::addColumn<QByteArray>("unused"); // sub-code of a block of the other layout

    // The two rows mirror each other: each takes one block from either layout, so both the first
    // and last sub-codes of the 2-input and 4-input tables (1B, 1E, 1F, 22) get used.
    QTest::newRow("two inputs") << false << QByteArray("1B") << QByteArray("1F");
    QTest::newRow("four inputs") << true << QByteArray("22") << QByteArray("1E");
}

// Works with three recordings. The first gives the identifiers for a common block and a block of
// the layout in use. Adding a block of the other layout must change nothing, while altering the
// block in use must change the result; without that last check, identifiers that ignored the
// encoder blocks altogether would pass too.
void TestRvaProtocols::identifierLeavesOutTheUnusedEncoderLayout()
{
    QFETCH(bool, encoder34Use);
    QFETCH(QByteArray, used);
    QFETCH(QByteArray, unused);

    RecordingRvaProtocol protocol(nullptr);
    protocol.createGenerator();
    protocol.sensorSettings()->encoderInputSetting()->setEncoder34Use(encoder34Use);
    using Replies = QList<QPair<QByteArray, QByteArray>>;
    // Runs one complete recording and returns both identifiers as a pair. Equality therefore
    // requires both to match, while the inequality at the end is already met when one of them
    // differs.
    auto identifiers = [&protocol](const Replies &replies) {
        protocol.startRecording();
        for (const auto &reply : replies)
            protocol.record(reply.first, reply.second);
        protocol.stopRecording();
        return qMakePair(protocol.configurationID(), protocol.configurationIDNotFull());
    };
    // Settings read replies: sub-code, status "00", then the block's data.
    auto reply = [](const QByteArray &subCode, char fill) {
        // For sub-code 1B and fill '1' the data is 1B00 followed by sixteen times '1'. The fill
        // character is all that separates two versions of the same block.
        return qMakePair(QByteArray("SR"), subCode + "00" + QByteArray(16, fill));
    };
    const auto inUse = identifiers({reply("00", '1'), reply(used, '1')});
    // The extra reply uses fill '2', so its content differs from the rest and would show in the
    // identifiers if it were counted.
    QCOMPARE(identifiers({reply("00", '1'), reply(used, '1'), reply(unused, '2')}), inUse);
    QVERIFY(identifiers({reply("00", '1'), reply(used, '2')}) != inUse);
}

void TestRvaProtocols::checksumBlocks_data()
{
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<QString>("last");
    QTest::newRow("2-input tables") << false << QStringLiteral("SR1E");
    QTest::newRow("4-input tables") << true << QStringLiteral("SR22");
}

// The blocks a write sends and a read gets back: the response times are never read and the
// tables of the other encoder layout never written, so neither may count.
void TestRvaProtocols::checksumBlocks()
{
    // The 28 readable blocks shrink to 23 here: the four tables of the other layout drop out, and
    // so does SR18. With 2-input tables the list ends in SR1B to SR1E, with 4-input tables in SR1F
    // to SR22.
    QFETCH(bool, encoder34Use);
    QFETCH(QString, last);
    Fixture f(1);
    QList<QByteArray> payloads;
    // A separate settings object, not the fixture's: parametersData() works on the settings and
    // areas passed to it, so the layout has to be set on this one.
    SafetyData::SafetySensorSettings settings;
    settings.encoderInputSetting()->setEncoder34Use(encoder34Use);
    SafetyProtocol::AreaVector areas;
    f.protocol->parametersData(
        [&](const QList<QByteArray> &list) {
            payloads = list;
            return list.join();
        },
        &settings, &areas);
    const QStringList commands = commandsOf(payloads);
    QCOMPARE(commands.size(), 23);
    QVERIFY(!commands.contains(QStringLiteral("OR01")));
    QVERIFY(!commands.contains(QStringLiteral("SR18")));
    QCOMPARE(commands.first(), QStringLiteral("SR00"));
    // Index 18 is the general encoder input block. The first 19 entries are common to both
    // layouts, and the four encoder tables take the places 19 to 22.
    QCOMPARE(commands.at(18), QStringLiteral("SR1A"));
    QCOMPARE(commands.last(), last);
}

void TestRvaProtocols::textsReadBackAsWritten_data()
{
    // Each field is exactly 128 characters, for example 121 padding bytes and the seven characters
    // of the text. Only the byte 0x08 counts as padding; spaces belong to the text and have to
    // survive.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // This application pads in front; the scanner's own tools pad behind.
    QTest::newRow("padded in front") << QByteArray(121, '\x08') + "Press 7" << QStringLiteral("Press 7");
    QTest::newRow("padded behind") << QByteArray("ABC") + QByteArray(125, '\x08') << QStringLiteral("ABC");
    QTest::newRow("no padding, spaces kept") << QByteArray("ABC").leftJustified(128, ' ')
                                             << QString::fromLatin1(QByteArray("ABC").leftJustified(128, ' '));
    QTest::newRow("all padding") << QByteArray(128, '\x08') << QString();
}

void TestRvaProtocols::textsReadBackAsWritten()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);

    for (int type : {1, 2}) {
        Fixture f(type);
        // The block is 35 fields of 128 characters, 4480 in all. The first is the product ID and
        // the second the date; the other 33 are pure padding, so the user name has to come out
        // empty.
        emit f.decoder->projInfoReadCommandDone(field + field + QByteArray(128 * 33, '\x08'), 0);
        QCOMPARE(f.settings()->generalSetting()->productID(), text);
        QCOMPARE(f.settings()->generalSetting()->date(), text);
        QCOMPARE(f.settings()->generalSetting()->userName(), QString());
    }

    // The generator's own block, fed back as the scanner echoes it.
    Fixture f(1);
    // Written from a settings object of its own, so the values found in the fixture afterwards can
    // only have come through the reply.
    SafetyData::SafetySensorSettings written;
    written.generalSetting()->setProductID(QStringLiteral("Line 4"));
    written.generalSetting()->setUserName(QString::fromUtf8("J\xc3\xbcrgen M\xc3\xbcller"));
    SafetyCommandGenerator::SensorParamType block = SafetyCommandGenerator::ProjectInfo;
    // The payload is the four-character command and the same 4480 characters as a reply. The size
    // has to hold even though the user name contains non-ASCII letters. The command is cut off
    // below, because the decoder signal carries the data alone.
    const QByteArray payload = f.protocol->generator()->writeSettingCommand(block, &written, SafetyCommandGenerator::AreaList(), false);
    QCOMPARE(payload.size(), 4 + 4480);
    emit f.decoder->projInfoReadCommandDone(payload.mid(4), 0);
    QCOMPARE(f.settings()->generalSetting()->productID(), QStringLiteral("Line 4"));
    QCOMPARE(f.settings()->generalSetting()->userName(), QString::fromUtf8("J\xc3\xbcrgen M\xc3\xbcller"));
}

void TestRvaProtocols::referenceMonitor_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("responseTime");

    // 01 switches the monitor on, 01F4 is a tolerance of 500 and the last 01 is the response time.
    // The values of the next row equal the record's defaults, so this is the row that proves both
    // fields are really read.
    QTest::newRow("enabled, active response time") << QByteArray("0101F401") << true << 500 << 1;
    QTest::newRow("enabled, one second") << QByteArray("01006400") << true << 100 << 0;
    // The rest of a disabled monitor stays at the record's defaults.
    QTest::newRow("disabled") << QByteArray("00FFFF01") << false << 100 << 0;
}

// Feeds an eight-character reply. In the disabled row the tolerance field holds FFFF and the
// response time 01, yet 100 and 0 are expected, so the protocol must not take over these fields
// when the first one is 00.
void TestRvaProtocols::referenceMonitor()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, enabled);
    QFETCH(int, tolerance);
    QFETCH(int, responseTime);

    Fixture f(1);
    emit f.decoder->refMoniReadCommandDone(data);
    const ReferenceMonitorSetting *monitor = f.settings()->referenceMonitorSetting();
    QCOMPARE(monitor->enabled(), enabled);
    QCOMPARE(monitor->tolerance(), tolerance);
    QCOMPARE(int(monitor->responseTime()), responseTime);
}

void TestRvaProtocols::masterSlave_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("rvCompatible");

    // The first two rows send identical data, and only the version type decides whether the
    // closing 10 counts as the mode. In front of it stand enabled (01), device 2, three slaves and
    // the used slave outputs (01).
    QTest::newRow("1.0 ignores the mode") << 1 << QByteArray("0102030110") << false;
    QTest::newRow("1.1 with the mode") << 2 << QByteArray("0102030110") << true;
    QTest::newRow("1.1 without the mode") << 2 << QByteArray("0102030100") << false;
}

void TestRvaProtocols::masterSlave()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, data);
    QFETCH(bool, rvCompatible);

    Fixture f(versionType);
    emit f.decoder->masSlaReadCommandDone(data);
    const MasterSlaveSetting *masterSlave = f.settings()->masterSlaveSetting();
    QVERIFY(masterSlave->enabled());
    QCOMPARE(masterSlave->currentDevice(), 2);
    QCOMPARE(masterSlave->slaveCount(), 3);
    QVERIFY(masterSlave->slaveOutputsUsed());
    QCOMPARE(masterSlave->rvCompatibleModeEnabled(), rvCompatible);
}

void TestRvaProtocols::tcpRetransmissionTime()
{
    Fixture f(2);
    // Each address is twelve decimal digits, three to a group, and the leading zeros have to go:
    // 010 reads as 10. The retransmission time at the end is hexadecimal instead, so 32 means 50.
    emit f.decoder->addressReadCommandDone("192168000010" "255255255000" "192168000001" "32");
    const IPAddressSetting *address = f.settings()->ipAddressSetting();
    QCOMPARE(address->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(address->defaultGateway(), QStringLiteral("192.168.0.1"));
    QCOMPARE(address->tcpReTransmissonTime(), 0x32);
}

// The first character is the input mode and the second the contamination warning value. Version
// 1.0 has to skip the mode but still read the 7 behind it, which is why both versions share the
// same data.
void TestRvaProtocols::generalSettings_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("inputMode");

    // "X" is no hexadecimal digit: the input mode reads 0.
    QTest::newRow("1.0") << 1 << QByteArray("X7" "05" "10" "01") << 0;
    QTest::newRow("1.1, letter") << 2 << QByteArray("X7" "05" "10" "01") << 0;
    QTest::newRow("1.1, fixed input mode") << 2 << QByteArray("17" "05" "10" "01") << 1;
    QTest::newRow("1.0 ignores the mode") << 1 << QByteArray("17" "05" "10" "01") << 0;
}

void TestRvaProtocols::generalSettings()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, data);
    QFETCH(int, inputMode);

    Fixture f(versionType);
    // One reply reaches several places: the sensing settings, the auxiliary settings and the
    // protocol's own area count, which has to agree with the number of active areas.
    emit f.decoder->geneSettingReadCommandDone(data);
    const SensingSetting *sensing = f.settings()->sensingSetting();
    QCOMPARE(sensing->minimumDetectionWidth(), 2);
    QCOMPARE(sensing->contamiWarningValue(), 7);
    QCOMPARE(sensing->activeAreas(), 5);
    QCOMPARE(f.protocol->areaCount(), 5);
    QVERIFY(f.settings()->auxiliarySetting()->dualProtectionEnabled());
    QCOMPARE(int(sensing->inputModeType()), inputMode);
}

// The RVA fields begin at character 34 with a signed angular velocity. After one more character,
// the eight detection steps start at 39 with four characters each: 34 + 4 + 1 + 32 = 71.
void TestRvaProtocols::operatingStatus()
{
    // The 34 status characters of firmware 2.4, then the RVA fields.
    const QByteArray data = QByteArray(34, '0') + "FFFF" "0" "FFFF" "0001" "0002" "0003" "0004" "0005" "0006" "8000";
    QCOMPARE(data.size(), 71);
    Fixture f(1);
    const SafetyData::SafetyOperatingStatus status = f.protocol->parseOperatingStatus(data);
    QCOMPARE(status.encoderAngleVelocity, -1);
    // Unlike the angular velocity, detection steps are unsigned. FFFF is -1 in the velocity field
    // but 65535 here, and 8000 stays 32768 instead of turning negative.
    const std::array<int, 8> steps{{65535, 1, 2, 3, 4, 5, 6, 0x8000}};
    QCOMPARE(status.detectionStep, steps);
}

void TestRvaProtocols::regionParameters()
{
    Fixture f(1);
    // The active areas have to be known before a region is read. This reply announces two of them,
    // and the row count check ends the test early if they did not reach the table.
    emit f.decoder->geneSettingReadCommandDone("00" "02" "00" "00");
    QVERIFY(f.table.rowCount() > 1);
    // A protection region read of area 1: parameters, then the step table.
    QByteArray steps = QByteArray("0000").repeated(1081);
    // Each step takes four characters, so offset 40 is step 10. In 85DC the top bit marks a vertex
    // and the remaining 05DC is the distance 1500.
    steps.replace(40, 4, "85DC");
    emit f.decoder->protAreaReadCommandDone(RegionDataArgs(0, 0, steps, 0, 3, 12, true, 1, "030C011" + steps));
    const RegionObject *region = f.protocol->remoteArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(region);
    QVERIFY(region->isRainFilterEnabled());
    QCOMPARE(region->minDetectionWidth(), 1);
    QCOMPARE(region->points().at(10).distance, 1500);
    QVERIFY(region->points().at(10).vertex);
    QCOMPARE(f.protocol->remoteArea(1)->stepsFactor(), 1);
}

void TestRvaProtocols::extendedFunctions()
{
    Fixture f(1);
    // Two active areas are needed, because the scan skip counts below are read from area 1 and
    // area 2.
    emit f.decoder->geneSettingReadCommandDone("00" "02" "00" "00");
    QSignalSpy responseTime(f.protocol.get(), &SafetyProtocol::referenceResponseTimeReady);
    QSignalSpy laserOff(f.protocol.get(), &SafetyProtocol::laserOffModeReady);
    // After the leading 10 comes the laser-off area 3, then one two-character skip count per area:
    // 7 and 5 for the first two and 126 zeros, 128 in all.
    emit f.decoder->nanoSegLaserOffReadCommandDone("10" "03" "07" "05" + QByteArray("00").repeated(126));
    QVERIFY(f.settings()->nanoSegDisplaySetting()->enabled());
    QVERIFY(!f.settings()->laserOffModeSetting()->enabled());
    // The area number is taken although the laser-off mode is disabled. The reference monitor
    // behaves differently and leaves its other fields alone when it is off.
    QCOMPARE(f.settings()->laserOffModeSetting()->areaNumber(), 3);
    QCOMPARE(f.protocol->remoteArea(1)->scanSkipCount(), 7);
    QCOMPARE(f.protocol->remoteArea(2)->scanSkipCount(), 5);
    // The reply has to announce the laser-off mode exactly once and must not pass for a reference
    // response time, hence the second spy.
    QCOMPARE(laserOff.count(), 1);
    QCOMPARE(responseTime.count(), 0);
}

void TestRvaProtocols::sensorInformation_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("area");

    // 88 of the record's 91 characters, the same for both rows. The first three, a status value
    // and the two-character area, are put in front so that only the area differs.
    const QByteArray rest = "0" "21" "1" "0" "10"                 // parts 3 to 7
                            "0021" "0801" "0003"                  // outputs, inputs, second inputs
                            "1221" "5"                            // directions, value
                            "0001" "0002" "0003" "FFFF"           // pulse counts
                            "0064" "FF9C" "0000" "F830"           // speeds
                            "0032" "FFFF"                         // speed, angular speed
                            "0102030405060708"                    // contamination levels
                            "0000012C";                           // counter
    // 80 is hexadecimal for 128, the highest area accepted. The next row sends 81, which is 129,
    // and expects 0 in its place while the other fields are still read.
    QTest::newRow("area 128") << "1" "80" + rest << 128;
    // An area above 128 is not taken.
    QTest::newRow("area 129") << "1" "81" + rest << 0;
}

// Parses the record directly, without decoder or signal, and compares it part by part. As the
// parts have fixed widths, a width read wrongly shifts the ones behind it and shows in later
// comparisons too.
void TestRvaProtocols::sensorInformation()
{
    QFETCH(QByteArray, data);
    QFETCH(int, area);
    QCOMPARE(data.size(), 91);

    Fixture f(1);
    const SensorInformationData info = f.protocol->parseSensorInformation(data);
    QCOMPARE(info.statusValues, (std::array<int, 4>{{1, area, 0, 0x21}}));
    QCOMPARE(info.flags, (std::array<bool, 4>{{true, false, true, false}}));
    // Bit 5 first: 0x21 sets the first and the last of the six.
    QCOMPARE(info.outputStates, (std::array<bool, 6>{{true, false, false, false, false, true}}));
    // Twelve inputs with bit 11 first: 0801 has bits 11 and 0 and so sets the first and the last
    // entry. The second inputs carry 0003, bits 1 and 0, which are the last two entries.
    QCOMPARE(info.inputStates,
             (std::array<bool, 12>{{true, false, false, false, false, false, false, false, false, false, false, true}}));
    QCOMPARE(info.secondInputStates,
             (std::array<bool, 12>{{false, false, false, false, false, false, false, false, false, false, true, true}}));
    QCOMPARE(info.encoderDirections, (std::array<int, 4>{{1, 2, 2, 1}}));
    QCOMPARE(info.encoderValue, 5);
    // Pulse counts are unsigned and speeds signed. FFFF therefore reads 65535 here but -1 as the
    // angular speed, and F830 among the encoder speeds is -2000.
    QCOMPARE(info.encoderPulseCounts, (std::array<int, 4>{{1, 2, 3, 65535}}));
    QCOMPARE(info.encoderSpeeds, (std::array<int, 4>{{100, -100, 0, -2000}}));
    QCOMPARE(info.speed, 50);
    QCOMPARE(info.angularSpeed, -1);
    QCOMPARE(info.contaminationLevels, (std::array<int, 8>{{1, 2, 3, 4, 5, 6, 7, 8}}));
    QCOMPARE(info.counter, qint64(300));
}

void TestRvaProtocols::encoderReplies_data()
{
    QTest::addColumn<QList<EncoderReply>>("replies");
    QTest::addColumn<EncoderCheck>("check");

    const Ranges defaultSpeeds{EncoderSpeedArgs(-2000, 2000, 0)};
    // Gives pattern 1 values that differ from its defaults: speed check off, independent check on
    // and three group speeds. If the comments reply did not reset them, the first row would find
    // them again.
    const EncoderReply dirty = general(true, false, true, {{1, 100}, {3, -90}, {9, 300}});

    // A comments reply starts the encoder record afresh, which is why the later rows begin with
    // one. Apart from its text, pattern 1 has to show defaults, and the other seven have to equal
    // a newly built pattern.
    QTest::newRow("comments return every field to its default") << QList<EncoderReply>{dirty, comments("Gate")}
        << EncoderCheck([=](const EncoderInputSetting &e) {
               const QVector<EncoderPatternSetting> p = e.patterns();
               QCOMPARE(p.size(), 8);
               QCOMPARE(p.at(0).patternComment(), QStringLiteral("Gate"));
               QCOMPARE(p.at(0).checkSpeed(), true);
               QCOMPARE(p.at(0).checkIndepend(), false);
               QCOMPARE(p.at(0).static1234_FromSpeed_4Input(), -2000);
               QCOMPARE(p.at(0).staticAngularFromSpeed_4Input(), -360);
               QCOMPARE(p.at(0).independ3_FromSpeed_4Input(), -2000);
               QCOMPARE(p.at(0).speeds(), defaultSpeeds);
               QCOMPARE(p.at(0).speeds4Input(), Ranges{EncoderSpeedArgs(2000, -2000, 0)});
               QCOMPARE(p.at(0).angularSpeeds4Input(), Ranges{EncoderSpeedArgs(-360, 360, 255)});
               QCOMPARE(p.at(0).selectAreas4InputList(), EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(2000, -2000, 255)}});
               for (int i = 1; i < 8; ++i)
                   QCOMPARE(p.at(i), EncoderPatternSetting());
           });
    // The first text fills the end of its 128-character field and the second the start of the
    // next, so they touch in the data: 124 + 4, then 4 + 124. Only cutting at the fixed width
    // keeps them apart.
    QTest::newRow("comments padded at either end")
        << QList<EncoderReply>{comments(QByteArray(124, '\x08') + "Dock" + "Left" + QByteArray(124, '\x08'))}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).patternComment(), QStringLiteral("Dock"));
               QCOMPARE(e.patterns().at(1).patternComment(), QStringLiteral("Left"));
               QCOMPARE(e.patterns().at(2).patternComment(), QString());
           });
    QTest::newRow("general scalars") << QList<EncoderReply>{comments({}), general(true, true, false, {})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.enabled(), true);
               QCOMPARE(e.encoder34Use(), true);
               QCOMPARE(e.patternCount(), 8);
               QCOMPARE(e.encoderPulse(), (QList<int>{50, 50, 100, 100}));
               QCOMPARE(e.errorTolerance(), 10);
               QCOMPARE(e.patterns().at(0).type(), UseType(1));
           });
    // In the 2-input layout group 1 is the from-speed of the 2-input range and leaves the 4-input
    // speeds at -2000. Group 5 carries 200, but with both checks off it must not replace the 100.
    QTest::newRow("2-input: G1 without independent check")
        << QList<EncoderReply>{comments({}), general(false, false, false, {{1, 100}, {5, 200}})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).independ1_or_Static12_FromSpeed_2Input(), 100);
               QCOMPARE(e.patterns().at(0).static1234_FromSpeed_4Input(), -2000);
               QCOMPARE(e.patterns().at(0).independ1_FromSpeed_4Input(), -2000);
           });
    // The same groups as in the row before, now with the speed check on: group 5 writes to the
    // same field after group 1, so 200 wins over 100.
    QTest::newRow("2-input: G5 overwrites G1 with speed check")
        << QList<EncoderReply>{comments({}), general(false, true, false, {{1, 100}, {5, 200}})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).independ1_or_Static12_FromSpeed_2Input(), 200);
           });
    // Group 2 is not treated like group 1, since its value goes into both the 4-input and the
    // 2-input to-speed. Group 8 is sent too, but the second independent to-speed has to keep its
    // default of 2000.
    QTest::newRow("2-input: G2 writes both to-speeds")
        << QList<EncoderReply>{comments({}), general(false, false, false, {{2, 150}, {8, 400}})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).static1234_ToSpeed_4Input(), 150);
               QCOMPARE(e.patterns().at(0).independ1_or_Static12_ToSpeed_2Input(), 150);
               QCOMPARE(e.patterns().at(0).independ2_ToSpeed_2Input(), 2000);
           });
    // Group 1 here sets the 4-input from-speed and no longer touches the 2-input one, which stays
    // at -2000. Groups 5 to 12 are from and to pairs of the four independent speeds, so group 12
    // is the last to-speed.
    QTest::newRow("4-input: groups go to the 4-input speeds")
        << QList<EncoderReply>{comments({}), general(true, true, false, {{1, 100}, {4, 90}, {5, -50}, {12, 700}})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               const EncoderPatternSetting &p = e.patterns().at(0);
               QCOMPARE(p.static1234_FromSpeed_4Input(), 100);
               QCOMPARE(p.staticAngularToSpeed_4Input(), 90);
               QCOMPARE(p.independ1_FromSpeed_4Input(), -50);
               QCOMPARE(p.independ4_ToSpeed_4Input(), 700);
               QCOMPARE(p.independ1_or_Static12_FromSpeed_2Input(), -2000);
           });
    // A block for index 0 also covers index 1. With nothing but empty fields both lose even their
    // default range, while index 2 lies outside the block and keeps one default entry.
    QTest::newRow("2-input p = 0 all empty")
        << QList<EncoderReply>{comments({}), general(false, true, false, {}), twoInput(0, {}, {}, {})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).speeds(), Ranges());
               QCOMPARE(e.patterns().at(1).speeds(), Ranges());
               QCOMPARE(e.patterns().at(2).speeds(), Ranges{EncoderSpeedArgs()});
           });
    // The three runs are closed up separately before they are combined: from -100, 300; to 500,
    // 600; areas 3, 4, 5. The longest run sets the number of ranges, so area 5, which has no
    // speeds left, gets the defaults -2000 and 2000.
    QTest::newRow("2-input p = 0 closes up")
        << QList<EncoderReply>{comments({}), general(false, true, false, {}),
                               twoInput(0, {0x7FFF, -100, 0x7FFF, 300}, {500, 0x7FFF, 600}, {0xFF, 3, 4, 0xFF, 5})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(0).speeds(), (Ranges{EncoderSpeedArgs(-100, 500, 3), EncoderSpeedArgs(300, 600, 4),
                                                              EncoderSpeedArgs(-2000, 2000, 5)}));
           });
    // For index 2 a second block overwrites entry by entry instead of replacing the list. After
    // closing up it has three ranges, which replace the first three; the fourth and fifth of the
    // earlier block, (40, 41, 4) and (50, 51, 5), remain.
    QTest::newRow("2-input p = 2 keeps the later entries")
        << QList<EncoderReply>{comments({}), general(false, true, false, {}),
                               twoInput(2, {10, 20, 30, 40, 50}, {11, 21, 31, 41, 51}, {1, 2, 3, 4, 5}),
                               twoInput(2, {0x7FFF, 12, 22, 32}, {13, 23, 33}, {6, 7, 8})}
        << EncoderCheck([](const EncoderInputSetting &e) {
               QCOMPARE(e.patterns().at(2).speeds(),
                        (Ranges{EncoderSpeedArgs(12, 13, 6), EncoderSpeedArgs(22, 23, 7), EncoderSpeedArgs(32, 33, 8),
                                EncoderSpeedArgs(40, 41, 4), EncoderSpeedArgs(50, 51, 5)}));
           });
    QTest::newRow("2-input block ignored in 4-input mode")
        << QList<EncoderReply>{comments({}), general(true, true, false, {}), twoInput(0, {10}, {20}, {1})}
        << EncoderCheck([=](const EncoderInputSetting &e) { QCOMPARE(e.patterns().at(0).speeds(), defaultSpeeds); });
    // The layout changes between the two blocks. Index 1 is read while four inputs are set and
    // keeps -900 to 900. Index 0 arrives after the change to two inputs, so its 1000 and -1000 are
    // not taken and it receives fixed ranges instead.
    QTest::newRow("4-input q = 0 in 2-input mode")
        << QList<EncoderReply>{comments({}), general(true, true, false, {}), fourInput(1, {900}, {-900}, noArea),
                               general(false, true, false, {}), fourInput(0, {1000}, {-1000}, noArea)}
        << EncoderCheck([](const EncoderInputSetting &e) {
               const EncoderPatternSetting &p = e.patterns().at(0);
               QCOMPARE(p.speeds4Input(), Ranges{EncoderSpeedArgs(-2000, 2000, 0)});
               QCOMPARE(p.angularSpeeds4Input(), Ranges{EncoderSpeedArgs(-360, 360, 0)});
               QCOMPARE(p.selectAreas4InputList(), EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(0, 0, 255)}});
               QCOMPARE(e.patterns().at(1).speeds4Input(), Ranges{EncoderSpeedArgs(-900, 900, 0)});
           });
    // Counterpart of the row before: with four inputs set, index 0 does take its speeds from the
    // block, and its empty angular runs leave an empty list. Index 4, which no block addressed,
    // keeps the default, whose from-speed is the higher one.
    QTest::newRow("4-input q = 0 in 4-input mode")
        << QList<EncoderReply>{comments({}), general(true, true, false, {}), fourInput(0, {1000}, {-1000}, noArea)}
        << EncoderCheck([](const EncoderInputSetting &e) {
               const EncoderPatternSetting &p = e.patterns().at(0);
               QCOMPARE(p.speeds4Input(), Ranges{EncoderSpeedArgs(-1000, 1000, 0)});
               QCOMPARE(p.angularSpeeds4Input(), Ranges());
               QCOMPARE(e.patterns().at(4).speeds4Input(), Ranges{EncoderSpeedArgs(2000, -2000, 0)});
           });
    // The data runs by rows, but the result is indexed by column first: grid.at(0).at(1) is row 1,
    // column 0 and holds 15, while row 0, column 1 holds 1. The remainder by 255 keeps the values
    // at 0 to 254, so none is mistaken for the empty mark FF.
    QTest::newRow("4-input grid of 15 x 128")
        << QList<EncoderReply>{comments({}), general(true, true, false, {}),
                               fourInput(3, {}, {}, [](int r, int c) { return (r * 15 + c) % 255; })}
        << EncoderCheck([](const EncoderInputSetting &e) {
               const EncoderPatternSetting::AreaGrid grid = e.patterns().at(3).selectAreas4InputList();
               QCOMPARE(grid.size(), 15);
               for (int c = 0; c < 15; ++c) {
                   QCOMPARE(grid.at(c).size(), 128);
                   for (int r = 0; r < 128; ++r)
                       QCOMPARE(grid.at(c).at(r).selectArea, (r * 15 + c) % 255);
               }
               // With no speeds sent, the first entry keeps the default range with its higher
               // from-speed, whereas the entries added behind it run from -2000 to 2000. Both
               // still take their area from the block.
               QCOMPARE(grid.at(0).at(0), EncoderSpeedArgs(2000, -2000, 0));
               QCOMPARE(grid.at(0).at(1), EncoderSpeedArgs(-2000, 2000, 15));
           });
}

// Replays the replies of a row in order on a new fixture for each version type, then hands the
// encoder record to the row's check.
void TestRvaProtocols::encoderReplies()
{
    QFETCH(QList<EncoderReply>, replies);
    QFETCH(EncoderCheck, check);

    for (int type : {1, 2}) {
        Fixture f(type);
        QSignalSpy ready(f.protocol.get(), &SafetyProtocol::encoderInputReady);
        // The sizes are checked before the signal goes out, so a mistake in one of the block
        // builders shows up as such and not as a wrong setting later on.
        for (const EncoderReply &reply : replies) {
            switch (reply.kind) {
            case EncoderReply::Comments:
                QCOMPARE(reply.data.size(), 1024);
                emit f.decoder->encoderPatternCommentCommandDone(reply.data);
                break;
            case EncoderReply::General:
                QCOMPARE(reply.data.size(), 462);
                emit f.decoder->generalEncoderInputCommandDone(reply.data);
                break;
            case EncoderReply::TwoInput:
                QCOMPARE(reply.data.size(), 2560);
                emit f.decoder->encoder2InputSettingCommandDone(reply.data, reply.index);
                break;
            case EncoderReply::FourInput:
                QCOMPARE(reply.data.size(), 4984);
                emit f.decoder->encoder4InputSettingCommandDone(reply.data, reply.index);
                break;
            }
        }
        // Each reply has to report the record once, including a block that is ignored because it
        // belongs to the other encoder layout.
        QCOMPARE(ready.count(), replies.size());
        check(*f.settings()->encoderInputSetting());
        // A failed QCOMPARE inside the check only returns from that lambda. Without this query the
        // loop would go on to the next version type after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestRvaProtocols::readParametersOnTheWire_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    for (int type : {1, 2}) {
        QTest::addRow("RVA type %d over TCP", type) << type << false;
        QTest::addRow("RVA type %d over the pty", type) << type << true;
    }
}

// Here the requests come from the protocol and the replies from the emulator, so the generator,
// the link and the decoder all take part, unlike in the tests that emit decoder signals
// themselves.
void TestRvaProtocols::readParametersOnTheWire()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);

    // The emulator has to be started and told its model and version before the links are opened
    // below, as they take the pty path and the TCP port from it. Declared first, it is also
    // destroyed last.
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RVA, versionType));
    Fixture f(versionType);
    ProtocolSignalLog log(f.protocol.get());
    QSignalSpy encoderReady(f.protocol.get(), &SafetyProtocol::encoderInputReady);
    std::unique_ptr<KConnection> link;
    if (serial) {
        auto port = std::make_unique<KSerialConnection>();
        // open() is called on the concrete type, because a serial port takes a path and a baud
        // rate and a socket a host and a port. Only the open link moves into the common base
        // pointer.
        QVERIFY(port->open(emulator.ptyPath(), 115200));
        link = std::move(port);
    } else {
        auto socket = std::make_unique<KEthernetConnection>();
        QVERIFY(socket->open(QStringLiteral("127.0.0.1"), emulator.tcpPort()));
        link = std::move(socket);
    }
    // The protocol gets a raw pointer and the link stays with the test. As link is declared after
    // the fixture it is destroyed first, so the protocol is detached at the end while the link
    // still exists.
    f.protocol->setConnection(link.get());

    QVERIFY(f.protocol->readParameters());
    // readParameters() only starts the exchange. The macro keeps the event loop running until the
    // queue has emptied, so the counts below are compared after the last reply and not in the
    // middle of the read.
    QTRY_VERIFY_WITH_TIMEOUT(f.protocol->isQueueEmpty(), TestWaits::eventMs);
    QStringList sent;
    for (const QByteArray &request : emulator.requests())
        sent << QString::fromLatin1(request);
    // One request for each of the 28 blocks in parameterTypes(), with the tables of both encoder
    // layouts among them. SR18 is read last, although checksumBlocks() expects it to stay out of
    // the checksum.
    QCOMPARE(sent.size(), 28);
    QCOMPARE(sent.first(), QStringLiteral("SR00"));
    QCOMPARE(sent.last(), QStringLiteral("SR18"));
    QVERIFY(!sent.contains(QStringLiteral("OR01")));
    QCOMPARE(log.problems(), QStringList());
    // Comments, general input, four 2-input and four 4-input blocks each deliver the record.
    QCOMPARE(encoderReady.count(), 10);
    QCOMPARE(f.settings()->encoderInputSetting()->patterns().size(), 8);
    f.protocol->detachConnection();
}

// The tests need an event loop but no window system, so a main function with a core application is
// enough. The class is declared in this source file, which is why its moc output is included at
// the end.
QTEST_GUILESS_MAIN(TestRvaProtocols)
#include "tst_rvaprotocols.moc"
