/*
 * Checks the requests of the two generators for the RVA models, version types 1 and 2, against
 * literal payloads. Most tests come as a table and a function that builds one request per row,
 * often for both versions. The helpers at the top compose the long expected payloads from repeated
 * absent marks and a few values chosen to be distinct, so that swapped fields are noticed. The
 * tests cover settings blocks, read requests, the areas the encoders use and the region requests.
 * The last tests check that a value too wide for its field refuses the request and leaves a
 * reason.
 */
#include "generatortestsupport.h"

#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_1_x.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"

#include <QtTest>

#include <memory>

using namespace GeneratorTest;
using Generator = SafetyCommandGenerator;
using ProGenerator = SafetyProCommandGenerator_t05_Ver1_0_X;
using Settings = SafetyData::SafetySensorSettings;
using Points = QVector<RequestRegion::Point>;
using Build = std::function<QByteArray(ProGenerator &)>;
// A row can hold the function that builds its request. The type and the enumeration below must be
// registered before addColumn can use them as column types.
Q_DECLARE_METATYPE(Build)

Q_DECLARE_METATYPE(Generator::SensorParamType)

namespace {
QByteArray rep(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

// A text field of 128 characters padded in front with 0x08.
QByteArray padded(const QByteArray &text = QByteArray())
{
    // The fill goes in front, so the text ends at the last character of its field. A text longer
    // than 128 characters would be returned uncut, so the helper only suits texts that fit.
    return text.rightJustified(128, '\x08');
}

std::unique_ptr<ProGenerator> generatorOf(int versionType)
{
    // Only 2 selects the 1.1 generator; another number gives the 1.0 one. The tests work through
    // the base pointer, so they reach what version 1.1 changes only through virtual calls.
    if (versionType == 2)
        return std::make_unique<SafetyProCommandGenerator_t05_Ver1_1_X>();
    return std::make_unique<ProGenerator>();
}

// Encoder input on, with the header fields the general encoder block carries.
void encoderHeader(Settings *s, bool e34, int patternCount)
{
    // Each field gets a value of its own, apart from the few that are 1, to make swapped fields
    // visible. The right side and the base line are set in both layouts, although the two-input
    // header must not show them.
    EncoderInputSetting *encoder = s->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(e34);
    encoder->setInputPattern(patternCount);
    encoder->setRightSide(1);
    encoder->setEncoder3Tarminal(2);
    encoder->setEncoder4Tarminal(3);
    encoder->setBaseLine(0x1F4);
    encoder->setEncoderPulse({0x64, 0xC8, 0x12C, 0x190});
    encoder->setErrorTolerance(5);
    encoder->setErrorTolerance34(7);
}

// A static pattern on area 9 with every range of both layouts set to a value of its own.
EncoderPatternSetting fullStaticPattern(bool independent)
{
    // Static speeds start at 0x10, the four-input ranges at 0x20. Any number found in a payload
    // therefore tells which setter it came from, and so which layout was used.
    EncoderPatternSetting p = staticPattern(9, 0x10, 0x11);
    p.setCheckIndepend(independent);
    p.setCheckAngularSpeed(true);
    p.setIndepend2_FromSpeed_2Input(0x12);
    p.setIndepend2_ToSpeed_2Input(0x13);
    p.setStatic1234_FromSpeed_4Input(0x20);
    p.setStatic1234_ToSpeed_4Input(0x21);
    p.setStaticAngularFromSpeed_4Input(0x22);
    p.setStaticAngularToSpeed_4Input(0x23);
    p.setIndepend1_FromSpeed_4Input(0x24);
    p.setIndepend1_ToSpeed_4Input(0x25);
    p.setIndepend2_FromSpeed_4Input(0x26);
    p.setIndepend2_ToSpeed_4Input(0x27);
    p.setIndepend3_FromSpeed_4Input(0x28);
    p.setIndepend3_ToSpeed_4Input(0x29);
    p.setIndepend4_FromSpeed_4Input(0x2A);
    p.setIndepend4_ToSpeed_4Input(0x2B);
    return p;
}

// The 17 per-pattern groups of the general encoder block with pattern 0 given by `first`
// (its entry in each group) and no other pattern present.
QByteArray groupsWithFirst(const QList<QByteArray> &first)
{
    // The first five groups have their own absent marks: one digit each, except the area group
    // with two. The other twelve are speeds with the mark 7FFF. The list `first` must have 17
    // entries; each is followed by seven absent patterns.
    static const QList<QByteArray> absent = {"0", "FF", "0", "0", "0"};
    QByteArray out;
    for (int g = 0; g < 17; ++g)
        out += first.at(g) + (g < 5 ? absent.at(g).repeated(7) : rep("7FFF", 7));
    return out;
}

// Enabled, encoders 3 and 4 in use, pattern count, right side, two terminals, base line, four
// pulse counts and two tolerances. With two inputs the right side and base line are 0, whatever
// the settings say. The terminals, all four pulse counts and the second tolerance are written in
// both layouts.
const QByteArray header2Input = "1" "0" "1" "0" "2" "3" "0000" "0064" "00C8" "012C" "0190" "05" "07";
const QByteArray header4Input = "1" "1" "1" "1" "2" "3" "01F4" "0064" "00C8" "012C" "0190" "05" "07";

EncoderPatternSetting fourInputPattern()
{
    EncoderPatternSetting p;
    p.setType(EncoderInput);
    // The rows carry ranges only; their area argument is 0 and has no part in the table. The areas
    // of this layout come from the grid set below, one for each pair of speed range and angular
    // range.
    p.setSpeeds4Input({EncoderSpeedArgs(0x100, 0x200, 0), EncoderSpeedArgs(0x101, 0x201, 0)});
    p.setAngularSpeeds4Input({EncoderSpeedArgs(0x30, 0x40, 0)});
    // Column 0 holds rows 0 and 1, column 1 row 0 only.
    p.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{
        {EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 4)}, {EncoderSpeedArgs(0, 0, 5)}});
    return p;
}
}

// The class keeps no generator. Each test that needs one creates its own, so no build error can
// pass from one test or row to another.
class TestSafetyProCommandGenerator : public QObject
{
    Q_OBJECT

private slots:
    void settingPayloads_data();
    void settingPayloads();
    void readRequests_data();
    void readRequests();
    void subCodeHelpers_data();
    void subCodeHelpers();
    void encoderAreas_data();
    void encoderAreas();
    void encoderAreasOfTheLayoutInUse_data();
    void encoderAreasOfTheLayoutInUse();
    void areaRequests_data();
    void areaRequests();
    void overlongTextIsRefused();
    void readBackForm();
    void fieldLimits_data();
    void fieldLimits();
};

void TestSafetyProCommandGenerator::settingPayloads_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<SettingsSetup>("setup");
    QTest::addColumn<RequestAreaList>("areas");
    QTest::addColumn<QByteArray>("expected");

    const RequestAreaList none;
    // These rows must give the same bytes for both versions. The version is part of the row name
    // because QtTest rows need distinct names to be told apart.
    for (int type : {1, 2}) {
        const QByteArray v = QByteArray::number(type);
        // The empty payload is expected without a build error, since the test function checks for
        // an error first. A block the RVA does not have is left out quietly, not refused.
        QTest::addRow("ExtendedEncoderInput1 is not an RVA block, v%d", type)
            << type << Generator::ExtendedEncoderInput1 << SettingsSetup() << none << QByteArray();
        QTest::addRow("EncoderInput is not an RVA block, v%d", type)
            << type << Generator::EncoderInput << SettingsSetup() << none << QByteArray();
        // 286 speeds are 128 high and 128 low speeds plus 15 low and 15 high angular speeds. The
        // grid has 128 rows of 15 areas, 1920 in all. The table keeps this length even if the
        // pattern is absent.
        QTest::addRow("four-input table of an absent pattern, v%d", type)
            << type << Generator::Pro4EncoderInputSetting3 << SettingsSetup() << none
            << "SW21" + rep("7FFF", 286) + rep("FF", 1920);
        // The list has three areas but only two are active, so the third scan skip count is not
        // sent: 01, 02 and then 126 times 00. This block ends after the skip counts, because the
        // RVA carries the reference response time in the reference monitor block.
        QTest::addRow("laser-off area -1 is written as 00, v%d", type)
            << type << Generator::ExtendedFunctions2 << SettingsSetup([](Settings *s) {
                   s->nanoSegDisplaySetting()->setEnabled(true);
                   s->laserOffModeSetting()->setEnabled(true);
                   s->laserOffModeSetting()->setAreaNumber(-1);
                   s->sensingSetting()->setActiveAreas(2);
               })
            << numberedAreas(3) << "SW14" "11" "00" "0102" + rep("00", 126);
        // The enabled state, the tolerance 500 as 01F4 and the response time in the last pair.
        QTest::addRow("reference monitor with its response time, v%d", type)
            << type << Generator::ReferenceMonitor << SettingsSetup([](Settings *s) {
                   s->referenceMonitorSetting()->setEnabled(true);
                   s->referenceMonitorSetting()->setTolerance(0x1F4);
                   s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
               })
            << none << QByteArray("SW05" "01" "01F4" "01");
        // The block has a field for each of eight patterns, 1 + 1 + 6. An empty comment and a
        // pattern missing from the list give the same field.
        QTest::addRow("pattern comments padded with 0x08, v%d", type)
            << type << Generator::EncoderPatternComment << SettingsSetup([](Settings *s) {
                   QVector<EncoderPatternSetting> patterns(2);
                   patterns[1].setPatternComment(QStringLiteral("Gate"));
                   s->encoderInputSetting()->setPatterns(patterns);
               })
            << none << "SW19" + padded() + padded("Gate") + padded().repeated(6);
        // The right side is set to 1 and the base line to 1F4, but both are written as 0 without
        // encoders 3 and 4. The groups are 8 single digits, 8 area pairs, 3 * 8 digits and 12 * 8
        // speeds.
        QTest::addRow("general encoder input without patterns, v%d", type)
            << type << Generator::GeneralProEncoderInput
            << SettingsSetup([](Settings *s) { encoderHeader(s, false, 0); }) << none
            << "SW1A" + QByteArray("1" "0" "0" "0" "2" "3" "0000" "0064" "00C8" "012C" "0190" "05" "07")
                   + rep("0", 8) + rep("FF", 8) + rep("0", 24) + rep("7FFF", 96);
    }

    // General settings: the first digit is the input mode from 1.1 on.
    const SettingsSetup general = [](Settings *s) {
        s->sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
        s->sensingSetting()->setContamiWarningValue(3);
        s->sensingSetting()->setActiveAreas(0x20);
        s->sensingSetting()->setAreaInputDelay(2);
        s->auxiliarySetting()->setDualProtectionEnabled(true);
    };
    // The setup asks for the fixed input mode, but version 1 still writes 0 as the first digit.
    // Then follow the warning value 3 and the 32 active areas as 20. The input delay set to 2 goes
    // out as the code 09, not as its own number.
    QTest::newRow("general settings v1") << 1 << Generator::Sensing << general << none
                                         << QByteArray("SW00" "0" "3" "20" "09" "01");
    QTest::newRow("general settings v2") << 2 << Generator::Sensing << general << none
                                         << QByteArray("SW00" "1" "3" "20" "09" "01");

    const SettingsSetup masterSlave = [](Settings *s) {
        MasterSlaveSetting *m = s->masterSlaveSetting();
        m->setEnabled(true);
        m->setCurrentDevice(2);
        m->setSlaveCount(3);
        m->setSlaveOutputsUsed(true);
        m->setRVCompatibleModeEnabled(true);
    };
    // The last pair is the one that differs between the versions: version 1 writes 00 although the
    // mode is set, version 2 writes 10.
    QTest::newRow("master/slave v1 ignores the RV-compatible mode")
        << 1 << Generator::MasterSlave << masterSlave << none << QByteArray("SW07" "01" "02" "03" "01" "00");
    QTest::newRow("master/slave v2 carries the RV-compatible mode")
        << 2 << Generator::MasterSlave << masterSlave << none << QByteArray("SW07" "01" "02" "03" "01" "10");
    // Runs the common setup first and then takes back one value, in that order. The row shows that
    // the 10 of the row before comes from this setting and not from the version alone.
    QTest::newRow("master/slave v2 without the RV-compatible mode")
        << 2 << Generator::MasterSlave << SettingsSetup([=](Settings *s) {
               masterSlave(s);
               s->masterSlaveSetting()->setRVCompatibleModeEnabled(false);
           }) << none << QByteArray("SW07" "01" "02" "03" "01" "00");

    const SettingsSetup ip = [](Settings *s) {
        s->ipAddressSetting()->setIpAddress(QStringLiteral("192.168.0.10"));
        s->ipAddressSetting()->setSubnetMask(QStringLiteral("255.255.255.0"));
        s->ipAddressSetting()->setDefaultGateway(QStringLiteral("192.168.0.1"));
        s->ipAddressSetting()->setTCPReTransmissonTime(0x32);
    };
    // Each of the four numbers of an address is filled up to three decimal digits and written
    // without dots, 3 * 4 * 3 = 36 characters. The retransmission time is set here too but must
    // not appear in version 1.
    QTest::newRow("IP address v1: 36 characters")
        << 1 << Generator::IPAddress << ip << none << QByteArray("SW09" "192168000010" "255255255000" "192168000001");
    // Version 2 appends the retransmission time as two hexadecimal digits, 0x32 as 32, after the
    // same 36 characters.
    QTest::newRow("IP address v2: retransmission time")
        << 2 << Generator::IPAddress << ip << none
        << QByteArray("SW09" "192168000010" "255255255000" "192168000001" "32");

    // The user name is cleared, so its field consists of padding only. One of the two areas is
    // active, which leaves 31 empty comments after the first.
    QTest::newRow("project information texts padded with 0x08")
        << 1 << Generator::ProjectInfo << SettingsSetup([](Settings *s) {
               s->generalSetting()->setProductID(QStringLiteral("Line 4"));
               s->generalSetting()->setDate(QStringLiteral("2026-12-12"));
               s->generalSetting()->setUserName(QString());
               s->sensingSetting()->setActiveAreas(1);
           })
        << numberedAreas(2)
        << "SW01" + padded("Line 4") + padded("2026-12-12") + padded() + padded("A1") + padded().repeated(31);

    // A static pattern: the ranges that each layout uses.
    QTest::newRow("static pattern, two-input, speed check")
        << 1 << Generator::GeneralProEncoderInput << SettingsSetup([](Settings *s) {
               encoderHeader(s, false, 1);
               s->encoderInputSetting()->setPatterns({fullStaticPattern(false)});
           })
        << none
        << "SW1A" + header2Input
               + groupsWithFirst({"1", "09", "1", "0", "0", "0010", "0011", "7FFF", "7FFF", "7FFF", "7FFF",
                                  "7FFF", "7FFF", "7FFF", "7FFF", "7FFF", "7FFF"});
    // With the independent check on, the static range 0010 to 0011 moves from the pattern's speed
    // groups to those of the first encoder, and 0012 to 0013 follows for the second. The angular
    // check is set in the pattern but is written as 0, since two inputs have no angular speed.
    QTest::newRow("static pattern, two-input, independent")
        << 1 << Generator::GeneralProEncoderInput << SettingsSetup([](Settings *s) {
               encoderHeader(s, false, 1);
               s->encoderInputSetting()->setPatterns({fullStaticPattern(true)});
           })
        << none
        << "SW1A" + header2Input
               + groupsWithFirst({"1", "09", "1", "0", "1", "7FFF", "7FFF", "7FFF", "7FFF", "0010", "0011",
                                  "0012", "0013", "7FFF", "7FFF", "7FFF", "7FFF"});
    // With four inputs the values from 0x20 up are used and the two-input ones ignored. The common
    // speed range and the angular range are kept beside the four independent ranges, whereas the
    // two-input layout leaves the common range absent.
    QTest::newRow("static pattern, four-input, independent")
        << 1 << Generator::GeneralProEncoderInput << SettingsSetup([](Settings *s) {
               encoderHeader(s, true, 1);
               s->encoderInputSetting()->setPatterns({fullStaticPattern(true)});
           })
        << none
        << "SW1A" + header4Input
               + groupsWithFirst({"1", "09", "1", "1", "1", "0020", "0021", "0022", "0023", "0024", "0025",
                                  "0026", "0027", "0028", "0029", "002A", "002B"});
    // The pattern is in the list, but the count is 0. The count decides, so all groups must look
    // as if the list were empty. The replacement at position 2 changes the count digit in the
    // header.
    QTest::newRow("a pattern beyond patternCount is absent")
        << 1 << Generator::GeneralProEncoderInput << SettingsSetup([](Settings *s) {
               encoderHeader(s, false, 0);
               s->encoderInputSetting()->setPatterns({fullStaticPattern(false)});
           })
        << none << "SW1A" + QByteArray(header2Input).replace(2, 1, "0") + rep("0", 8) + rep("FF", 8) + rep("0", 24)
                       + rep("7FFF", 96);

    // The area sequence frees every area the counted patterns do not use; the RVA counts
    // patternCount patterns where RV firmware 2.4 counts four without input E.
    QByteArray sequence = "SW10" "00";
    // Row 3 allows only area 3 itself, since the fifth pattern uses it. The other 31 rows are all
    // ones because no counted pattern uses those areas.
    for (int s = 0; s < 32; ++s)
        sequence += s == 3 ? QByteArray(3, '0') + '1' + QByteArray(124, '0') : QByteArray(128, '1');
    // Input E is off on purpose. Only a generator that goes by the count of 5 reaches the static
    // pattern at index 4; one that stopped after four would free area 3 as well.
    QTest::newRow("area sequence with the fifth pattern counted")
        << 1 << Generator::AreaSequence1 << SettingsSetup([](Settings *s) {
               s->encoderInputSetting()->setEnabled(true);
               s->encoderInputSetting()->setInputEEnabled(false);
               s->encoderInputSetting()->setPatterns({EncoderPatternSetting(), EncoderPatternSetting(),
                                                      EncoderPatternSetting(), EncoderPatternSetting(),
                                                      staticPattern(3, 0, 1)});
               s->encoderInputSetting()->setInputPattern(5);
           })
        << none << sequence;

    // Pattern index 1 gives sub-code 20. The high speeds 0200 and 0201 stand before the low ones,
    // but for the angular speeds the low one comes first. The grid is held by column and written
    // by row: row 0 is 03 05, row 1 is 04, each filled with FF up to 15 entries.
    QTest::newRow("four-input table: high speeds before low ones, grid by row")
        << 1 << Generator::Pro4EncoderInputSetting2 << SettingsSetup([](Settings *s) {
               s->encoderInputSetting()->setPatterns({EncoderPatternSetting(), fourInputPattern()});
           })
        << none
        << "SW20" "0200" "0201" + rep("7FFF", 126) + "0100" "0101" + rep("7FFF", 126) + "0030" + rep("7FFF", 14)
               + "0040" + rep("7FFF", 14) + "03" "05" + rep("FF", 13) + "04" + rep("FF", 14) + rep("FF", 126 * 15);
    // A static pattern has its speeds in the general encoder block, so its four-input table is
    // sent as absent.
    QTest::newRow("four-input table of a static pattern")
        << 1 << Generator::Pro4EncoderInputSetting1
        << SettingsSetup([](Settings *s) { s->encoderInputSetting()->setPatterns({staticPattern(4, 1, 2)}); })
        << none << "SW1F" + rep("7FFF", 286) + rep("FF", 1920);
    // Sub-code 1C holds the patterns at index 2 and 3. The static one is written as absent. The
    // other has -0x10 as FFF0, 0x20 as 0020 and area 06; low speeds come first in this table,
    // unlike the four-input one.
    QTest::newRow("two-input tables of patterns 2 and 3")
        << 1 << Generator::Pro2EncoderInputSetting2 << SettingsSetup([](Settings *s) {
               s->encoderInputSetting()->setPatterns(
                   {EncoderPatternSetting(), EncoderPatternSetting(), staticPattern(4, 1, 2),
                    encoderPattern({EncoderSpeedArgs(-0x10, 0x20, 6)})});
           })
        << none
        << "SW1C" + rep("7FFF", 256) + rep("FF", 128) + "FFF0" + rep("7FFF", 127) + "0020" + rep("7FFF", 127)
               + "06" + rep("FF", 127);
}

void TestSafetyProCommandGenerator::settingPayloads()
{
    QFETCH(int, versionType);
    QFETCH(Generator::SensorParamType, block);
    QFETCH(SettingsSetup, setup);
    QFETCH(RequestAreaList, areas);
    QFETCH(QByteArray, expected);

    const std::unique_ptr<ProGenerator> generator = generatorOf(versionType);
    const auto config = settings(setup);
    const QByteArray payload = generator->writeSettingBlock(block, config.get(), areas, false);
    // Checked before the payload, because a refused block is empty too and would pass in the rows
    // that expect nothing.
    QVERIFY2(!generator->hasBuildError(), qPrintable(generator->buildError()));
    // Finds the first position where the payloads differ. The payloads run to thousands of
    // characters, so the message gives the sizes and 24 bytes from that position. They are shown
    // in hexadecimal because the padding 0x08 cannot be printed.
    int at = 0;
    while (at < payload.size() && at < expected.size() && payload.at(at) == expected.at(at))
        ++at;
    QVERIFY2(payload == expected, qPrintable(QStringLiteral("sizes %1/%2, first difference at %3: %4 / %5")
                                                 .arg(payload.size())
                                                 .arg(expected.size())
                                                 .arg(at)
                                                 .arg(QString::fromLatin1(payload.mid(at, 24).toHex()),
                                                      QString::fromLatin1(expected.mid(at, 24).toHex()))));
}

void TestSafetyProCommandGenerator::readRequests_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("general") << Generator::Sensing << QByteArray("SR00");
    QTest::newRow("response time") << Generator::ResponseTime << QByteArray("OR01");
    QTest::newRow("extended functions") << Generator::ExtendedFunctions2 << QByteArray("SR14");
    QTest::newRow("pattern comments") << Generator::EncoderPatternComment << QByteArray("SR19");
    QTest::newRow("two-input 3") << Generator::Pro2EncoderInputSetting3 << QByteArray("SR1D");
    QTest::newRow("four-input 4") << Generator::Pro4EncoderInputSetting4 << QByteArray("SR22");
    // The RVA reads its encoder blocks with the sub-codes 19 to 22. The three blocks of these rows
    // have no request, and the result must be empty and not a neighbouring sub-code.
    QTest::newRow("no extended encoder") << Generator::ExtendedEncoderInput2 << QByteArray();
    QTest::newRow("no area sequence 02") << Generator::AreaSequence << QByteArray();
    QTest::newRow("no encoder 08") << Generator::EncoderInput << QByteArray();

    // The rest of the scanner's block table: each block is read with its own sub-code.
    const QList<QPair<Generator::SensorParamType, QByteArray>> table = {
        {Generator::ProjectInfo, "SR01"},
        {Generator::EDM, "SR03"},
        {Generator::Interlock, "SR04"},
        {Generator::ReferenceMonitor, "SR05"},
        {Generator::Muting, "SR06"},
        {Generator::MasterSlave, "SR07"},
        {Generator::IPAddress, "SR09"},
        {Generator::AuxiliaryOutput, "SR0C"},
        {Generator::ProjectInfo2, "SR0D"},
        {Generator::ProjectInfo3, "SR0E"},
        {Generator::ProjectInfo4, "SR0F"},
        {Generator::AreaSequence1, "SR10"},
        {Generator::AreaSequence2, "SR11"},
        {Generator::AreaSequence3, "SR12"},
        {Generator::AreaSequence4, "SR13"},
        {Generator::ConfigurationID, "SR18"},
        {Generator::GeneralProEncoderInput, "SR1A"},
        {Generator::Pro2EncoderInputSetting1, "SR1B"},
        {Generator::Pro2EncoderInputSetting2, "SR1C"},
        {Generator::Pro2EncoderInputSetting4, "SR1E"},
        {Generator::Pro4EncoderInputSetting1, "SR1F"},
        {Generator::Pro4EncoderInputSetting2, "SR20"},
        {Generator::Pro4EncoderInputSetting3, "SR21"},
    };
    for (const auto &entry : table)
        QTest::addRow("block %d", int(entry.first)) << entry.first << entry.second;
}

void TestSafetyProCommandGenerator::readRequests()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(QByteArray, expected);
    // The two versions share the whole table of read requests.
    for (int type : {1, 2})
        QCOMPARE(generatorOf(type)->readSettingCommand(block), expected);
}

void TestSafetyProCommandGenerator::subCodeHelpers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("pro2");
    QTest::addColumn<QByteArray>("pro4");

    // A two-input block covers two patterns, so the even indexes 0, 2, 4 and 6 give 1B to 1E. A
    // four-input block covers one, so 0 to 3 give 1F to 22, counted in hexadecimal: 20 follows 1F.
    QTest::newRow("0") << 0 << QByteArray("1B") << QByteArray("1F");
    QTest::newRow("1") << 1 << QByteArray("1B") << QByteArray("20");
    QTest::newRow("2") << 2 << QByteArray("1C") << QByteArray("21");
    // Index 3 is the second pattern of its pair and does not give the code of the pair, 1C, but
    // the fallback 1B. A caller has to pass the index of the first pattern.
    QTest::newRow("3") << 3 << QByteArray("1B") << QByteArray("22");
    QTest::newRow("4") << 4 << QByteArray("1D") << QByteArray("1F");
    QTest::newRow("6") << 6 << QByteArray("1E") << QByteArray("1F");
    // An index outside the table gives the first code of the respective group, not an empty text.
    QTest::newRow("-1") << -1 << QByteArray("1B") << QByteArray("1F");
}

void TestSafetyProCommandGenerator::subCodeHelpers()
{
    QFETCH(int, index);
    QFETCH(QByteArray, pro2);
    QFETCH(QByteArray, pro4);
    QCOMPARE(ProGenerator::pro2EncoderSubCode(index), pro2);
    QCOMPARE(ProGenerator::pro4EncoderSubCode(index), pro4);
}

void TestSafetyProCommandGenerator::encoderAreas_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("patternCount");
    QTest::addColumn<QList<int>>("expected");

    // The encoder input must be on for any area to count as used, even with patterns present.
    QTest::newRow("disabled") << false << 3 << QList<int>();
    QTest::newRow("no patterns counted") << true << 0 << QList<int>();
    QTest::newRow("negative count") << true << -1 << QList<int>();
    QTest::newRow("first pattern only") << true << 1 << QList<int>{7};
    // The first three patterns give 7, then 5, 2 and 7 again, then nothing for the unused one. The
    // result is in rising order with 7 only once.
    QTest::newRow("sorted without repetitions") << true << 3 << QList<int>{2, 5, 7};
    // Eight patterns are looked at on the RVA even without input E; the list has four.
    QTest::newRow("count beyond the list") << true << 8 << QList<int>{2, 5, 7, 11};
}

void TestSafetyProCommandGenerator::encoderAreas()
{
    QFETCH(bool, enabled);
    QFETCH(int, patternCount);
    QFETCH(QList<int>, expected);

    EncoderInputSetting encoder;
    encoder.setEnabled(enabled);
    encoder.setInputEEnabled(false);
    // The unused pattern has a static area. Area 30 appears in none of the expected lists, so the
    // type decides whether the area counts.
    EncoderPatternSetting unused;
    unused.setType(UseType(0));
    unused.setStaticArea(30);
    encoder.setPatterns({staticPattern(7, 0, 1),
                         encoderPattern({EncoderSpeedArgs(0, 1, 5), EncoderSpeedArgs(2, 3, 2),
                                         EncoderSpeedArgs(4, 5, 7)}),
                         unused, staticPattern(11, 0, 1)});
    encoder.setInputPattern(patternCount);
    // Input E was switched off above, which must not shorten the search: the row with count 8
    // still finds area 11 at index 3.
    QCOMPARE(ProGenerator().encoderAreas(&encoder), expected);
}

void TestSafetyProCommandGenerator::encoderAreasOfTheLayoutInUse_data()
{
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<QList<int>>("expected");

    // The two-input tables: area 9, and 0 from the default table of the fifth pattern.
    QTest::newRow("two inputs") << false << QList<int>{0, 7, 9};
    // The grid cells of the ranges in use (column 1 lies beyond the one angular range); the
    // fifth pattern has no four-input table.
    QTest::newRow("four inputs") << true << QList<int>{3, 4, 7};
}

// The area sequence restricts the areas the encoders select: those of the table the scanner
// works with, never those of the layout it does not receive.
void TestSafetyProCommandGenerator::encoderAreasOfTheLayoutInUse()
{
    QFETCH(bool, encoder34Use);
    QFETCH(QList<int>, expected);

    // This pattern has areas in both layouts: 9 in its two-input table and 3, 4 and 5 in its grid.
    // The result shows which table was read.
    EncoderPatternSetting grid = fourInputPattern();
    grid.setSpeeds({EncoderSpeedArgs(0, 1, 9)});
    EncoderPatternSetting fifth = fourInputPattern();
    // Area 12 stands only in the grid of the fifth pattern. It must not turn up with four inputs,
    // because there are four-input blocks for the first four patterns only.
    fifth.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(0, 0, 12)}});
    EncoderPatternSetting unused;
    unused.setType(UseType(0));
    EncoderInputSetting encoder;
    encoder.setEnabled(true);
    encoder.setEncoder34Use(encoder34Use);
    // The two unused patterns push the last one to index 4. The static pattern at index 0 counts
    // in both layouts, so 7 is expected in both rows.
    encoder.setPatterns({staticPattern(7, 0, 1), grid, unused, unused, fifth});
    encoder.setInputPattern(5);
    QCOMPARE(ProGenerator().encoderAreas(&encoder), expected);
}

void TestSafetyProCommandGenerator::areaRequests_data()
{
    QTest::addColumn<int>("onDelay");
    QTest::addColumn<int>("offDelay");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rain");
    QTest::addColumn<int>("stepsFactor");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QByteArray>("head");

    // A delay of -1 means that the region has no value of its own and goes out as FF. The head is
    // the set digit, area 05, resolution digit 0, the two delays, the width and the rain filter.
    QTest::newRow("no region parameters") << -1 << -1 << 0 << false << 1 << false << QByteArray("PW" "0" "05" "0" "FF" "FF" "00" "0");
    QTest::newRow("parameters, steps factor 4 still 0")
        << 3 << 12 << 2 << true << 4 << false << QByteArray("PW" "0" "05" "0" "03" "0C" "02" "1");
    // The steps factor 2 must not change the digit after the area number, which stays 0 on the
    // RVA, as in the row with factor 4.
    QTest::newRow("warning region") << 1 << 2 << 1 << false << 2 << true << QByteArray("WW" "2" "05" "0" "01" "02" "01" "0");
}

void TestSafetyProCommandGenerator::areaRequests()
{
    QFETCH(int, onDelay);
    QFETCH(int, offDelay);
    QFETCH(int, width);
    QFETCH(bool, rain);
    QFETCH(int, stepsFactor);
    QFETCH(bool, warning);
    QFETCH(QByteArray, head);

    RequestRegion region;
    region.present = true;
    region.enabled = true;
    region.zoneType = warning ? RegionType::WarningRegion : RegionType::ProtectionRegion;
    region.stepsFactor = stepsFactor;
    // 1081 vertices, of which only the first is set. An unset vertex is 0000, and the first is the
    // flag 8000 plus 0x123, so 8123.
    region.points = Points(1081);
    region.points[0] = RequestRegion::Point{true, 0x123};
    region.onDelay = onDelay;
    region.offDelay = offDelay;
    region.minDetectionWidth = width;
    region.rainFilter = rain;
    const QByteArray outline = "8123" + rep("0000", 1080);

    for (int type : {1, 2}) {
        const std::unique_ptr<ProGenerator> generator = generatorOf(type);
        const QByteArray payload = warning ? generator->writeWarningAreaCommand(region, 2, 5, false)
                                           : generator->writeProtectionAreaCommand(region, 0, 5, false);
        QCOMPARE(payload, head + outline);
        // 2 letters, 4 digits of header, then 2 + 2 + 2 + 1 = 7 digits of parameters and 1081 * 4
        // = 4324 of outline, together 4331.
        QCOMPARE(payload.size(), 2 + 4 + 4331);
        // The read request carries the resolution digit 0 whatever the number of areas.
        RegionType::RegionTypeEnum kind = RegionType::RegionTypeEnum(region.zoneType);
        // The factor 4 is passed here, and the last digit still has to be 0.
        QCOMPARE(generator->readAreaCommand(1, 5, kind, 4), QByteArray(warning ? "WR1050" : "PR1050"));
    }
    // A disabled region clears the region on the scanner: no outline and no parameters.
    region.enabled = false;
    // The delays and the outline are still in the region, so only the enabled flag can have
    // removed them. The header alone is sent.
    QCOMPARE(ProGenerator().writeProtectionAreaCommand(region, 0, 5, false), QByteArray("PW0050"));
}

void TestSafetyProCommandGenerator::overlongTextIsRefused()
{
    // A text wider than its field would shift every later field: the block is refused.
    ProGenerator generator;
    // 130 characters are two more than the field holds. The text must not be shortened silently to
    // 128.
    const auto config = settings([](Settings *s) { s->generalSetting()->setProductID(QString(130, QLatin1Char('x'))); });
    Generator::SensorParamType block = Generator::ProjectInfo;
    QCOMPARE(generator.writeSettingBlock(block, config.get(), RequestAreaList(), false), QByteArray());
    // The reason has to name the field, so that the user can find the text to shorten.
    QVERIFY(generator.buildError().contains(QLatin1String("Configuration name")));
}

void TestSafetyProCommandGenerator::readBackForm()
{
    // The checksum form: "SR", the sub-code, "00", then the same data.
    SafetyProCommandGenerator_t05_Ver1_1_X generator;
    const auto config = settings([](Settings *s) { s->masterSlaveSetting()->setRVCompatibleModeEnabled(true); });
    // One short block with a value that differs from the default, and one table made of absent
    // marks. The test makes sure the write form is not empty, as two empty results would prove
    // nothing.
    for (Generator::SensorParamType block : {Generator::MasterSlave, Generator::Pro2EncoderInputSetting4}) {
        const QByteArray write = generator.writeSettingBlock(block, config.get(), RequestAreaList(), false);
        QVERIFY(!write.isEmpty());
        QCOMPARE(generator.writeSettingBlock(block, config.get(), RequestAreaList(), true), readBackOf(write));
    }
}

void TestSafetyProCommandGenerator::fieldLimits_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("expected"); // empty: the request is refused for the reason
    QTest::addColumn<QString>("reason");

    // A settings block through the scanner control's entry, on a configuration changed by setup.
    const auto block = [](Generator::SensorParamType type, const SettingsSetup &setup) {
        // The function stored in the row runs later, in fieldLimits, with the generator of that
        // row. It captures the block type and the setup by value and creates the settings only
        // then.
        return Build([=](ProGenerator &g) {
            const auto s = settings(setup);
            return g.writeSettingCommand(type, s.get(), Generator::AreaList(), false);
        });
    };

    const auto general = [](int inputMode, int contamination, int activeAreas) {
        return SettingsSetup([=](Settings *s) {
            // The casts allow numbers outside the enumeration, which the field limits need.
            s->sensingSetting()->setInputModeType(SensingSetting::InputModeType(inputMode));
            s->sensingSetting()->setContamiWarningValue(contamination);
            s->sensingSetting()->setActiveAreas(activeAreas);
        });
    };
    // Input mode and warning value have one digit each, so 15 is the largest value and goes out as
    // F. The number of areas has two, up to 255 as FF. Version 2 is used because version 1 does
    // not send the input mode.
    QTest::newRow("general widest values") << 2 << block(Generator::Sensing, general(1, 15, 255))
                                           << QByteArray("SW00" "1" "F" "FF" "01" "00") << QString();
    // Cut to their rightmost digits these would be 0, 0 and 00.
    QTest::newRow("input mode 16") << 2 << block(Generator::Sensing, general(16, 0, 1)) << QByteArray()
                                   << "Area switching input mode: the value 16";
    QTest::newRow("contamination warning 16") << 1 << block(Generator::Sensing, general(0, 16, 1)) << QByteArray()
                                              << "Contamination warning: the value 16";
    QTest::newRow("active areas 256") << 1 << block(Generator::Sensing, general(0, 0, 256)) << QByteArray()
                                      << "Active areas: the value 256";
    // The sensing request the scanner control sends on its own.
    QTest::newRow("general request alone") << 1 << Build([=](ProGenerator &g) {
        // Calls sensingCommand directly and not through the settings entry. The same refusal has
        // to come from here, with the same reason and an empty result.
        const auto s = settings(general(0, 0, 256));
        return g.sensingCommand(s.get(), Generator::AreaList(), false);
    }) << QByteArray() << "Active areas: the value 256";

    // Tolerance has four digits and response time two, hence the limits 65535 and 255. The monitor
    // is not switched on here, so the state pair stays 00 while both numbers are still written and
    // checked.
    const auto monitor = [](int tolerance, int responseTime) {
        return SettingsSetup([=](Settings *s) {
            s->referenceMonitorSetting()->setTolerance(tolerance);
            s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(responseTime));
        });
    };
    QTest::newRow("reference monitor widest") << 1 << block(Generator::ReferenceMonitor, monitor(65535, 255))
                                              << QByteArray("SW05" "00" "FFFF" "FF") << QString();
    QTest::newRow("reference tolerance 65536") << 1 << block(Generator::ReferenceMonitor, monitor(65536, 0))
                                               << QByteArray() << "Reference tolerance: the value 65536";
    QTest::newRow("reference response time 256") << 1 << block(Generator::ReferenceMonitor, monitor(100, 256))
                                                 << QByteArray() << "Reference response time: the value 256";

    const auto retransmission = [](int time) {
        return SettingsSetup([=](Settings *s) { s->ipAddressSetting()->setTCPReTransmissonTime(time); });
    };
    // Only version 2 writes this time, so both rows use it. The largest value is 255 as FF.
    QTest::newRow("retransmission time widest") << 2 << block(Generator::IPAddress, retransmission(255))
                                                << QByteArray("SW09" "192168000010" "255255255000" "192168000254" "FF")
                                                << QString();
    QTest::newRow("retransmission time 256") << 2 << block(Generator::IPAddress, retransmission(256)) << QByteArray()
                                             << "TCP retransmission time: the value 256";
    // Nothing here switches the laser-off mode on. The area number is part of the block in any
    // case, so its limit applies in any case.
    QTest::newRow("laser-off area 256") << 1 << block(Generator::ExtendedFunctions2, [](Settings *s) {
        s->laserOffModeSetting()->setAreaNumber(256);
    }) << QByteArray() << "Laser-off area number: the value 256";

    // The general encoder block with encoders 3 and 4 and one static pattern, changed by `change`.
    const auto encoder = [](const std::function<void(EncoderInputSetting *, EncoderPatternSetting &)> &change) {
        return SettingsSetup([=](Settings *s) {
            // Encoders 3 and 4 are in use because the right side, base line and angular speeds are
            // only written then. With two inputs the wrong values would be replaced by 0 or an
            // absent mark and never refused.
            encoderHeader(s, true, 1);
            EncoderPatternSetting p = fullStaticPattern(false);
            change(s->encoderInputSetting(), p);
            // The pattern goes into the settings after the change. Set earlier, the list would
            // hold a copy without it.
            s->encoderInputSetting()->setPatterns({p});
        });
    };
    const Generator::SensorParamType general4 = Generator::GeneralProEncoderInput;
    // The count is a single digit, so 16 is the first value too large. Cut to one digit it would
    // be 0 and drop the pattern from the block.
    QTest::newRow("pattern count 16") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setInputPattern(16);
    })) << QByteArray() << "Encoder pattern count: the value 16";
    QTest::newRow("right side 16") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setRightSide(16);
    })) << QByteArray() << "Right-side encoders: the value 16";
    QTest::newRow("terminal 16") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setEncoder4Tarminal(16);
    })) << QByteArray() << "Input terminal of encoder 4: the value 16";
    QTest::newRow("base line 65536") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setBaseLine(65536);
    })) << QByteArray() << "Base line: the value 65536";
    // The third of the four counts is wrong, and the reason must name it as number 3, counted from
    // 1.
    QTest::newRow("pulse count 65536") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setEncoderPulse({1, 1, 65536, 1});
    })) << QByteArray() << "Encoder pulse count 3: the value 65536";
    QTest::newRow("error tolerance 34 256") << 1 << block(general4, encoder([](auto *e, auto &) {
        e->setErrorTolerance34(256);
    })) << QByteArray() << "Error tolerance of encoders 3 and 4: the value 256";
    QTest::newRow("static area 256") << 1 << block(general4, encoder([](auto *, auto &p) {
        p.setStaticArea(256);
    })) << QByteArray() << "Static area of pattern 1: the value 256";
    // The independent check is off in this setup, so it is the common four-input speed range that
    // must be checked. The angular range below has the same 16-bit limits but a name of its own in
    // the reason.
    QTest::newRow("static speed 32768") << 1 << block(general4, encoder([](auto *, auto &p) {
        p.setStatic1234_FromSpeed_4Input(32768);
    })) << QByteArray() << "Speed of pattern 1: the value 32768";
    QTest::newRow("angular speed -32769") << 1 << block(general4, encoder([](auto *, auto &p) {
        p.setStaticAngularToSpeed_4Input(-32769);
    })) << QByteArray() << "Angular speed of pattern 1: the value -32769";

    // Two-input speed table of patterns 1 and 2: pattern 1 is an encoder pattern of one row.
    const auto twoInput = [](int from, int to, int area) {
        return SettingsSetup([=](Settings *s) {
            s->encoderInputSetting()->setPatterns({encoderPattern({EncoderSpeedArgs(from, to, area)})});
        });
    };
    const Generator::SensorParamType table2 = Generator::Pro2EncoderInputSetting1;
    // Low speeds, high speeds and areas of pattern 1, then the same for the absent pattern 2. The
    // values go up to the last ones below the absent marks: 32766 as 7FFE and area 254 as FE.
    QTest::newRow("two-input table widest") << 1 << block(table2, twoInput(-32768, 32766, 254))
                                            << "SW1B" "8000" + rep("7FFF", 127) + "7FFE" + rep("7FFF", 127) + "FE"
                                                   + rep("FF", 127) + rep("7FFF", 256) + rep("FF", 128)
                                            << QString();
    QTest::newRow("two-input speed 32768") << 1 << block(table2, twoInput(32768, 32767, 3)) << QByteArray()
                                           << "Speed of pattern 1: the value 32768";
    // An area takes two digits. Cut to them, 256 would be 00 and select area 0 at that speed.
    QTest::newRow("two-input area 256") << 1 << block(table2, twoInput(0, 10, 256)) << QByteArray()
                                        << "Area of pattern 1: the value 256";

    // Four-input tables of pattern 1, an encoder pattern.
    const auto fourInput = [](const std::function<void(EncoderPatternSetting &)> &change) {
        return SettingsSetup([=](Settings *s) {
            // Starts from a pattern that fits and lets the row replace one part of it: the speeds,
            // the angular speeds or the grid. The other parts stay valid, so the reason can only
            // come from the replaced one.
            EncoderPatternSetting p = fourInputPattern();
            change(p);
            s->encoderInputSetting()->setPatterns({p});
        });
    };
    const Generator::SensorParamType table4 = Generator::Pro4EncoderInputSetting1;
    QTest::newRow("four-input speed 32768") << 1 << block(table4, fourInput([](EncoderPatternSetting &p) {
        p.setSpeeds4Input({EncoderSpeedArgs(0, 32768, 0)});
    })) << QByteArray() << "Speed of pattern 1: the value 32768";
    QTest::newRow("four-input angular speed -32769") << 1 << block(table4, fourInput([](EncoderPatternSetting &p) {
        p.setAngularSpeeds4Input({EncoderSpeedArgs(-32769, 0, 0)});
    })) << QByteArray() << "Angular speed of pattern 1: the value -32769";
    // A grid of one cell, so the refused area can be found nowhere else.
    QTest::newRow("four-input area 256") << 1 << block(table4, fourInput([](EncoderPatternSetting &p) {
        p.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{{EncoderSpeedArgs(0, 0, 256)}});
    })) << QByteArray() << "Area of pattern 1: the value 256";

    // The parameters of a protection region in front of its outline (one vertex at 0x123).
    const auto region = [](int onDelay, int offDelay, int width) {
        return Build([=](ProGenerator &g) {
            RequestRegion r;
            // Both flags are needed: a disabled region gives only the header, and none of the
            // parameters would be checked.
            r.present = r.enabled = true;
            r.zoneType = RegionType::ProtectionRegion;
            r.points = Points{RequestRegion::Point{true, 0x123}};
            r.onDelay = onDelay;
            r.offDelay = offDelay;
            r.minDetectionWidth = width;
            r.rainFilter = true;
            return g.writeProtectionAreaCommand(r, 0, 5, false);
        });
    };
    // The value 255 and the value -1 both go out as FF. The outline has just the one vertex given,
    // so it is not filled up to a fixed number of points.
    QTest::newRow("region widest values") << 1 << region(255, -1, -1) << QByteArray("PW0050" "FF" "FF" "FF" "1" "8123")
                                          << QString();
    // Without its parameters the request would clear the region on the scanner.
    QTest::newRow("on delay 256") << 1 << region(256, 2, 0) << QByteArray() << "On delay: the value 256";
    // Of the negative numbers only -1 has a meaning as a delay. The value -2 is refused, although
    // its last two digits FE would fit the field.
    QTest::newRow("off delay -2") << 1 << region(9, -2, 0) << QByteArray() << "Off delay: the value -2";
    QTest::newRow("detection width 256") << 2 << region(9, 2, 256) << QByteArray()
                                         << "Minimum detection width: the value 256";
}

// A number its field cannot hold refuses the request, as any other request that cannot be
// built: no bytes, the reason kept and logged.
void TestSafetyProCommandGenerator::fieldLimits()
{
    QFETCH(int, versionType);
    QFETCH(Build, build);
    QFETCH(QByteArray, expected);
    QFETCH(QString, reason);

    const std::unique_ptr<ProGenerator> generator = generatorOf(versionType);
    // The warning must be announced before the request is built. If a refusal is not logged, the
    // announced message stays outstanding and the test fails.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    // Runs the stored function, so settings blocks, the single sensing request and region requests
    // all go through the same three checks.
    QCOMPARE(build(*generator), expected);
    QCOMPARE(generator->hasBuildError(), expected.isEmpty());
    QVERIFY2(generator->buildError().contains(reason), qPrintable(generator->buildError()));
}

QTEST_GUILESS_MAIN(TestSafetyProCommandGenerator)
#include "tst_safetyprocommandgenerator_t05.moc"
