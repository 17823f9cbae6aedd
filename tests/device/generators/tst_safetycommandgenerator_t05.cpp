/*
 * Checks the requests that the t05 generator builds, byte by byte, against literal payloads.
 * Settings rows start from a default configuration, change it through a setup function and compare
 * both the write request and its read-back form; area rows do the same with outlines given as
 * points. Values that do not fit their field must give an empty request, a recorded reason and a
 * logged warning, never a cut number. Tests that provoke refusals mostly use a generator of their
 * own, since a recorded error would otherwise remain in the shared one. Further tables pin the
 * delay codes in both directions and the read requests.
 */
#include "generatortestsupport.h"

#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"

#include <QtTest>
#include <functional>
#include <limits>

using namespace GeneratorTest;
using Generator = SafetyCommandGenerator;
using Settings = SafetyData::SafetySensorSettings;
using Points = QVector<RequestRegion::Point>;
// Registering the types lets test tables carry them as columns and QFETCH read them back.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(RequestRegion)
using Build = std::function<QByteArray(SafetyCommandGenerator_t05 &)>;
// A column can thus hold a whole build step, which the test function runs later on a generator it
// has just created.
Q_DECLARE_METATYPE(Build)

namespace {
QByteArray rep(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

// A speed table of `count` areas: 7FFF except at the given areas.
QByteArray speeds(const QMap<int, QByteArray> &values, int count = 32)
{
    // Each area takes four hex digits, so a full table of 32 areas is 128 characters long. Area
    // numbers count from 0 here.
    QByteArray table;
    for (int a = 0; a < count; ++a)
        table += values.value(a, "7FFF");
    return table;
}

// The rows of a 32 x 32 area sequence block with the diagonal and the given extra flags set.
QByteArray sequenceRows(const QMap<int, QList<int>> &extra = {})
{
    // Each flag is two digits, which makes 32 * 32 * 2 = 2048 characters. The diagonal is set
    // whatever the argument holds, as an area is expected to be its own destination in all
    // sequence blocks.
    QByteArray rows;
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j)
            rows += (j == i || extra.value(i).contains(j)) ? "01" : "00";
    }
    return rows;
}

// Builds a region that is present; a default-constructed RequestRegion stands for an absent one.
// The kinds used below are 2 for reference, 3 for protection, 4 for warning and 19 for muting. A
// maxRange of 0 means that no range is known.
RequestRegion region(int kind, const Points &points, double maxRange = 0.0, bool enabled = true)
{
    RequestRegion result;
    result.present = true;
    result.enabled = enabled;
    result.zoneType = kind;
    result.maxRange = maxRange;
    result.points = points;
    return result;
}
}

class TestSafetyCommandGeneratorT05 : public QObject
{
    Q_OBJECT

private slots:
    void settingsBlocks_data();
    void settingsBlocks();
    void refusesFieldsThatDoNotFit();
    void refusalsAreReported_data();
    void refusalsAreReported();
    void refusesNumbersThatDoNotFit_data();
    void refusesNumbersThatDoNotFit();
    void codeTables_data();
    void codeTables();
    void readDispatch_data();
    void readDispatch();
    void encoderAreas();
    void regionData_data();
    void regionData();
    void areaRequests_data();
    void areaRequests();
    void mutingRegionFollowsItsMaster();
    void otherRequests();

private:
    // Shared by the tests that expect requests to succeed. Its recorded error outlives a single
    // call, so tests with refusals create a local generator to keep settingsBlocks' check for no
    // error meaningful.
    SafetyCommandGenerator_t05_v01 m_generator;
};

void TestSafetyCommandGeneratorT05::settingsBlocks_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<SettingsSetup>("setup");
    QTest::addColumn<RequestAreaList>("areas");
    QTest::addColumn<QByteArray>("expected");

    const RequestAreaList none;
    // After SW00 come four two-digit fields: detection width, active areas, input delay and dual
    // protection. The delay goes out as a table value, so key 0 gives 01.
    QTest::newRow("sensing defaults") << Generator::Sensing << SettingsSetup() << none << QByteArray("SW0000010100");
    // Delay key 3 stands for 34, which is hex 22, hence 03, 05, 22 and 01.
    QTest::newRow("sensing edge") << Generator::Sensing << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setMinimumDetectionWidth(3);
        s->sensingSetting()->setActiveAreas(5);
        s->sensingSetting()->setAreaInputDelay(3);
        s->auxiliarySetting()->setDualProtectionEnabled(true);
    }) << none << QByteArray("SW0003052201");
    QTest::newRow("sensing widest values") << Generator::Sensing << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setMinimumDetectionWidth(255);
        s->sensingSetting()->setActiveAreas(255);
    }) << none << QByteArray("SW00FFFF0100");
    // The function page without a width editor gives -1.
    QTest::newRow("sensing without a width editor") << Generator::Sensing << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setMinimumDetectionWidth(-1);
        s->sensingSetting()->setActiveAreas(1);
    }) << none << QByteArray("SW00FF010100");
    // A key the table lacks falls back to the value of key 0, so 9 gives 01 and is not reported as
    // an error.
    QTest::newRow("sensing unknown delay key") << Generator::Sensing << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setAreaInputDelay(9);
    }) << none << QByteArray("SW0000010100");

    // Two entries follow, each made of a flag, an on-delay and an off-delay of two digits. Both
    // default delays go out as 10, hex 0A.
    QTest::newRow("edm defaults") << Generator::EDM << SettingsSetup() << none << QByteArray("SW03000A0A000A0A");
    // The block keeps its length when entries are missing: an absent entry is sent as off with the
    // values of key 0, which are 3 for on and 10 for off. That differs from a default entry, whose
    // on-delay is 10.
    QTest::newRow("edm no entries") << Generator::EDM << SettingsSetup([](Settings *s) {
        s->setEdmSettings({});
    }) << none << QByteArray("SW0300030A00030A");
    // On-delay key 1 is 4 and off-delay key 2 is 12, giving 04 and 0C. The second half is the
    // filler for an absent entry.
    QTest::newRow("edm one entry") << Generator::EDM << SettingsSetup([](Settings *s) {
        s->setEdmSettings({new EDMSetting(s, true, 1, 2, false)});
    }) << none << QByteArray("SW0301040C00030A");
    // On-delay key 7 does not exist and becomes the value of key 0, 03, while off-delay key 1
    // gives 11, hex 0B.
    QTest::newRow("edm unknown on-delay key") << Generator::EDM << SettingsSetup([](Settings *s) {
        s->edmSettings().at(0)->setEnabled(true);
        s->edmSettings().at(0)->setOnDelay(7);
        s->edmSettings().at(0)->setOffDelay(1);
    }) << none << QByteArray("SW0301030B000A0A");

    QTest::newRow("interlock defaults") << Generator::Interlock << SettingsSetup() << none
                                        << QByteArray("SW04000022000022");
    // Each entry is a flag, a mode and a delay. The second one stays disabled, so its mode is sent
    // as 00 although it was set to 1, but its delay key 5 still goes out as 200, hex C8.
    QTest::newRow("interlock modes") << Generator::Interlock << SettingsSetup([](Settings *s) {
        s->interlockSettings().at(0)->setEnabled(true);
        s->interlockSettings().at(0)->setStartRestartMode(InterlockSetting::SRMode(1));
        s->interlockSettings().at(0)->setDelay(2);
        s->interlockSettings().at(1)->setStartRestartMode(InterlockSetting::SRMode(1));
        s->interlockSettings().at(1)->setDelay(5);
    }) << none << QByteArray("SW040101640000C8");
    QTest::newRow("interlock mode 0") << Generator::Interlock << SettingsSetup([](Settings *s) {
        s->interlockSettings().at(0)->setEnabled(true);
        s->interlockSettings().at(0)->setDelay(1);
    }) << none << QByteArray("SW04010043000022");
    // Mode 2 is sent as 01, just like mode 1 above, so the two cannot be told apart in the
    // request. The absent second entry is filled with zeros and the delay of key 0, 34 or hex 22.
    QTest::newRow("interlock one entry") << Generator::Interlock << SettingsSetup([](Settings *s) {
        s->setInterlockSettings({new InterlockSetting(s, true, InterlockSetting::SRMode(2), 0)});
    }) << none << QByteArray("SW04010122000022");

    QTest::newRow("reference defaults") << Generator::ReferenceMonitor << SettingsSetup() << none
                                        << QByteArray("SW05000064");
    // The tolerance is a plain number in four digits, not a table key: 2000 is 07D0.
    QTest::newRow("reference edge") << Generator::ReferenceMonitor << SettingsSetup([](Settings *s) {
        s->referenceMonitorSetting()->setEnabled(true);
        s->referenceMonitorSetting()->setTolerance(2000);
    }) << none << QByteArray("SW050107D0");
    QTest::newRow("reference widest tolerance") << Generator::ReferenceMonitor << SettingsSetup([](Settings *s) {
        s->referenceMonitorSetting()->setTolerance(65535);
    }) << none << QByteArray("SW0500FFFF");

    // The same two entries serve three rows, so the differences between those rows come from the
    // function switches alone.
    const SettingsSetup mutingEntries = [](Settings *s) {
        MutingSetting *first = s->mutingSettings().at(0);
        first->setEnabled(true);
        first->setInputSequence(2);
        first->setInputTimeDifference(1);
        first->setMaximumMutingPeriod(3);
        first->setMaximumOverridePeriod(2);
        s->mutingSettings().at(1)->setEnabled(true);
        s->mutingSettings().at(1)->setInputSequence(1);
    };
    // With the muting function off, the stored entries are ignored and both halves carry the
    // values of key 0: 0022 for 34, and 07D0 twice for 2000.
    QTest::newRow("muting function off") << Generator::Muting << mutingEntries << none
                                         << "SW06" + rep("0000002207D007D0", 2);
    // The first entry reads flag 01, sequence 02, input time key 1 as 0064 (100), muting period
    // key 3 as 0000 and override key 2 as 5DC0 (24000). Without dual protection the second entry
    // is sent as off, even though it is enabled in the settings.
    QTest::newRow("muting single") << Generator::Muting << SettingsSetup([=](Settings *s) {
        mutingEntries(s);
        s->auxiliarySetting()->setMutingEnabled(true);
    }) << none << QByteArray("SW06" "0102006400005DC0" "0000002207D007D0");
    // Dual protection brings in the second entry with its own flag and sequence; its untouched
    // times stay at key 0.
    QTest::newRow("muting dual") << Generator::Muting << SettingsSetup([=](Settings *s) {
        mutingEntries(s);
        s->auxiliarySetting()->setMutingEnabled(true);
        s->auxiliarySetting()->setDualProtectionEnabled(true);
    }) << none << QByteArray("SW06" "0102006400005DC0" "0101002207D007D0");

    QTest::newRow("master/slave defaults") << Generator::MasterSlave << SettingsSetup() << none
                                           << QByteArray("SW0700000101");
    // The four two-digit fields are the enable flag, the current device, the slave count and the
    // use of slave outputs.
    QTest::newRow("master/slave edge") << Generator::MasterSlave << SettingsSetup([](Settings *s) {
        s->masterSlaveSetting()->setEnabled(true);
        s->masterSlaveSetting()->setCurrentDevice(2);
        s->masterSlaveSetting()->setSlaveCount(3);
        s->masterSlaveSetting()->setSlaveOutputsUsed(false);
    }) << none << QByteArray("SW0701020300");

    QTest::newRow("ip defaults") << Generator::IPAddress << SettingsSetup() << none
                                 << QByteArray("SW09192168000010255255255000192168000254");
    QTest::newRow("ip short parts") << Generator::IPAddress << SettingsSetup([](Settings *s) {
        s->ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
        s->ipAddressSetting()->setDefaultGateway(QStringLiteral("0.0.0.0"));
    }) << none << QByteArray("SW09010001002003255255255000000000000000");

    // Setting the date keeps the expected bytes constant and independent of the record's own
    // default.
    const SettingsSetup dated = [](Settings *s) { s->generalSetting()->setDate(QStringLiteral("2026/12/12")); };
    const QByteArray header = field128("Undefined") + field128("2026/12/12") + field128("Undefined");
    // Three header texts and 32 area comments of 128 characters each make 35 * 128 = 4480
    // characters after the code.
    QTest::newRow("project defaults") << Generator::ProjectInfo << dated << none
                                      << "SW01" + header + field128().repeated(32);
    // The last Latin-1 letter is still one byte on the wire.
    QTest::newRow("project name ending in y with diaeresis")
        << Generator::ProjectInfo << SettingsSetup([=](Settings *s) {
               dated(s);
               s->generalSetting()->setProductID(QString::fromLatin1("Presse \xFF"));
           }) << none
        << "SW01" + field128("Presse \xFF") + field128("2026/12/12") + field128("Undefined") + field128().repeated(32);
    // The position in the list is the area number. Position 0 is a placeholder whose comment is
    // not written, which is why the list starts with a missing area.
    RequestAreaList commented;
    commented.appendMissing();
    commented.append(area(QStringLiteral("dock")));
    commented.appendMissing();
    commented.append(area(QStringLiteral("gate")));
    commented.append(area(QStringLiteral("beyond")));
    // With three active areas the block carries dock, a blank for the missing area 2, and gate.
    // The fourth comment lies beyond the active areas and is sent as blank, leaving 32 - 3 = 29
    // blank fields.
    QTest::newRow("project comments") << Generator::ProjectInfo << SettingsSetup([=](Settings *s) {
        dated(s);
        s->generalSetting()->setProductID(QStringLiteral("Press 4"));
        s->sensingSetting()->setActiveAreas(3);
    }) << commented
       << "SW01" + field128("Press 4") + field128("2026/12/12") + field128("Undefined") + field128("dock") + field128()
              + field128("gate") + field128().repeated(29);

    const SettingsSetup destinations = [](Settings *s) {
        QVector<AreaSequenceDestination> rows = s->areaSequenceSetting()->destination();
        // 40 is outside the 32 columns of the block and must be dropped without disturbing the
        // flag for 3.
        rows[1].setDestination({3, 40});
        s->areaSequenceSetting()->setDestination(rows);
    };
    QTest::newRow("area sequence defaults") << Generator::AreaSequence << SettingsSetup() << none
                                            << "SW0200" + sequenceRows();
    QTest::newRow("area sequence enabled") << Generator::AreaSequence << SettingsSetup([=](Settings *s) {
        destinations(s);
        s->areaSequenceSetting()->setEnabled(true);
    }) << none << "SW0201" + sequenceRows({{1, {3}}});
    // When the function is disabled, stored destinations are left out and the plain diagonal is
    // sent.
    QTest::newRow("area sequence disabled") << Generator::AreaSequence << destinations << none
                                            << "SW0200" + sequenceRows();
    // As read from the scanner: rows only for the areas that have destinations.
    QTest::newRow("area sequence read back") << Generator::AreaSequence << SettingsSetup([](Settings *s) {
        // The row comes from the area number in the record, not from its position in the list: the
        // first record fills row 3 and the second row 7. Rows without a record still get their
        // diagonal flag.
        s->areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, 3, {5}),
                                                  AreaSequenceDestination(nullptr, 7, {0, 1})});
        s->areaSequenceSetting()->setEnabled(true);
    }) << none << "SW0201" + sequenceRows({{3, {5}}, {7, {0, 1}}});

    // After the enable flag come two pulse counts of 50 (0032), the tolerance, eight bytes for the
    // flags and kinds of four patterns, four static areas set to FF for none, and eight speed
    // tables of 32 areas.
    QTest::newRow("encoder defaults") << Generator::EncoderInput << SettingsSetup() << none
                                      << "SW08" "00" "0032" "0032" "00" + rep("00", 8) + rep("FF", 4)
                                             + rep("7FFF", 256);
    QTest::newRow("encoder patterns") << Generator::EncoderInput << SettingsSetup([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        encoder->setEnabled(true);
        encoder->setEncoderPulse({100, 200});
        encoder->setErrorTolerance(5);
        // Kinds go out as 01 for static and 02 for encoder patterns, with 00 for the unused fourth
        // one. Area 4 occurs twice in the second pattern and its first range wins, so FE0C (-500)
        // and 01F4 (500) are expected, not 0 and 100. The third pattern is built with false: its
        // flag is 00, yet its area and speeds are still sent.
        encoder->setPatterns({staticPattern(3, -100, 200),
                              encoderPattern({EncoderSpeedArgs(-500, 500, 4), EncoderSpeedArgs(0, 100, 4),
                                              EncoderSpeedArgs(10, 20, 7)}),
                              staticPattern(5, 1, 2, false)});
    }) << none
       << "SW08" "01" "0064" "00C8" "05" "01000000" "01020100" "03FF05FF"
              + speeds({{3, "FF9C"}}) + speeds({{4, "FE0C"}, {7, "000A"}}) + speeds({{5, "0001"}}) + speeds({})
              + speeds({{3, "00C8"}}) + speeds({{4, "01F4"}, {7, "0014"}}) + speeds({{5, "0002"}}) + speeds({});

    // Speeds are 16-bit two's complement: -32768 is 8000; 32767 is the no-range mark 7FFF.
    QTest::newRow("encoder widest speeds") << Generator::EncoderInput << SettingsSetup([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        encoder->setEncoderPulse({65535, 0});
        encoder->setErrorTolerance(255);
        encoder->setPatterns({staticPattern(31, -32768, 32767)});
    }) << none
       << "SW08" "00" "FFFF" "0000" "FF" "01000000" "01000000" "1FFFFFFF"
              + speeds({{31, "8000"}}) + speeds({}).repeated(3) + speeds({{31, "7FFF"}}) + speeds({}).repeated(3);

    // As with the comments, position 0 is a placeholder. Area 1 has both protections, area 2 has
    // one without delays set, and the entry for area 3 is there to show that it is left out.
    RequestAreaList delays;
    delays.appendMissing();
    RequestAreaList::Area first;
    first.hasProtection[0] = first.hasProtection[1] = true;
    first.onDelay[0] = 5;
    first.offDelay[0] = 3;
    first.onDelay[1] = 7;
    first.offDelay[1] = 4;
    delays.append(first);
    RequestAreaList::Area withoutParameters;
    withoutParameters.hasProtection[0] = true;
    delays.append(withoutParameters);
    delays.append(first); // beyond the active areas
    const SettingsSetup twoActive = [](Settings *s) { s->sensingSetting()->setActiveAreas(2); };
    // For each protection the 32 off-delays precede the 32 on-delays. Area 1 gives 03 and 05 as
    // they stand, without a table conversion. Area 2 has protection but no parameters and gives
    // FF. Areas beyond the active ones, and the whole second half without dual protection, get the
    // fillers 02 and 09.
    QTest::newRow("response time single") << Generator::ResponseTime << twoActive << delays
                                          << "OW00" "03FF" + rep("02", 30) + "05FF" + rep("09", 30) + rep("02", 32)
                                                 + rep("09", 32);
    // Now the second half is filled for area 1, with 04 and 07. Area 2 has no second protection,
    // so it gets the fillers 02 and 09 there and not FF.
    QTest::newRow("response time dual") << Generator::ResponseTime << SettingsSetup([=](Settings *s) {
        twoActive(s);
        s->auxiliarySetting()->setDualProtectionEnabled(true);
    }) << delays
       << "OW00" "03FF" + rep("02", 30) + "05FF" + rep("09", 30) + "0402" + rep("02", 30) + "0709" + rep("09", 30);

    // These blocks have no write request in this generator. The result is empty but no error is
    // recorded, which sets an unsupported block apart from a refused one.
    for (Generator::SensorParamType block : {Generator::AreaCount, Generator::Udp, Generator::SlaveAddress,
                                             Generator::ExtendedFunctions, Generator::AuxiliaryOutput,
                                             Generator::ConfigurationID, Generator::TotalCount})
        QTest::addRow("not written: %d", int(block)) << block << SettingsSetup() << none << QByteArray();
}

void TestSafetyCommandGeneratorT05::settingsBlocks()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(SettingsSetup, setup);
    QFETCH(RequestAreaList, areas);
    QFETCH(QByteArray, expected);

    const auto s = settings(setup);
    QCOMPARE(m_generator.writeSettingBlock(block, s.get(), areas, false), expected);
    // The same builder makes the form in which the scanner returns the block. An empty result has
    // no such form and is compared as it is.
    QCOMPARE(m_generator.writeSettingBlock(block, s.get(), areas, true),
             expected.isEmpty() ? expected : readBackOf(expected));
    // The generator is shared by all rows, so this also makes sure that no earlier row has left an
    // error behind.
    QVERIFY(!m_generator.hasBuildError());
}

void TestSafetyCommandGeneratorT05::refusesFieldsThatDoNotFit()
{
    SafetyCommandGenerator_t05_v01 generator;
    Generator::SensorParamType block = Generator::ProjectInfo;
    RequestAreaList areas;
    areas.appendMissing();
    // Exactly 128 characters, the widest comment that still fits; together with a product ID of
    // the same length it tests the upper limit of the block.
    areas.append(area(QString(128, QLatin1Char('c'))));

    const auto s = settings([](Settings *s) { s->generalSetting()->setProductID(QString(128, QLatin1Char('p'))); });
    QCOMPARE(generator.writeSettingBlock(block, s.get(), areas, false).size(), 4 + 4480);
    QVERIFY(!generator.hasBuildError());

    // One character too many in a single field refuses the whole block, so no partial project
    // information is sent.
    s->generalSetting()->setProductID(QString(129, QLatin1Char('p')));
    QCOMPARE(generator.writeSettingBlock(block, s.get(), areas, false), QByteArray());
    QVERIFY(generator.hasBuildError());
    generator.clearBuildError();

    s->generalSetting()->setProductID(QStringLiteral("ok"));
    areas.append(area(QStringLiteral("\u20ac")));
    // The euro sign is in the comment of area 2. With fewer active areas that comment would not be
    // written, and so not refused.
    s->sensingSetting()->setActiveAreas(2);
    QCOMPARE(generator.writeSettingBlock(block, s.get(), areas, false), QByteArray());
    QVERIFY(generator.hasBuildError());
    generator.clearBuildError();

    block = Generator::IPAddress;
    // The second part has four digits and cannot fit its three-digit column. Letting it through
    // would shift all digits after it.
    s->ipAddressSetting()->setSubnetMask(QStringLiteral("255.2555.0.0"));
    QCOMPARE(generator.writeSettingBlock(block, s.get(), areas, false), QByteArray());
    QVERIFY(generator.hasBuildError());
}

void TestSafetyCommandGeneratorT05::refusalsAreReported_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("reason");

    // The slot is written as one hex digit, so 15 is the highest and 16 is refused.
    QTest::newRow("region slot out of range") << Build([](SafetyCommandGenerator_t05 &g) {
        return g.writeWarningAreaCommand(region(RegionType::WarningRegion, {{true, 100}}), 16, 0, false);
    }) << "region slot 16";
    // The index has two hex digits, which ends at 255.
    QTest::newRow("area index out of range") << Build([](SafetyCommandGenerator_t05 &g) {
        return g.readProtectionAreaCommand(1, 256);
    }) << "area index 256";
    QTest::newRow("correction data too long") << Build([](SafetyCommandGenerator_t05 &g) {
        return g.writeCorrectionDataCommand("05", QVector<int>(1025, 0));
    }) << "1025 values";
    // A missing record is reported like any other refusal and must not be dereferenced.
    QTest::newRow("no record") << Build([](SafetyCommandGenerator_t05 &g) {
        return g.edmCommand(nullptr, false);
    }) << "The EDM request is not built";
    QTest::newRow("address part too long") << Build([](SafetyCommandGenerator_t05 &g) {
        const auto s = settings([](Settings *s) { s->ipAddressSetting()->setSubnetMask(QStringLiteral("255.2555.0.0")); });
        return g.ipAddressCommand(s.get(), false);
    }) << "255.2555.0.0";
    // Each of these would give a block shorter than 36 digits or with other characters.
    for (const char *address : {"", "10.1.2", "10.1.2.3.4", "10.1..3", "10.a.2.3", "10.1.2.256", "+1.2.3.4",
                                " 1.2.3.4", "1.2.3.0x1"}) {
        // The pointer is captured by value and refers to a string literal, so it is still valid
        // when the test function runs the build later.
        QTest::addRow("gateway \"%s\"", address) << Build([address](SafetyCommandGenerator_t05 &g) {
            const auto s = settings([address](Settings *s) {
                s->ipAddressSetting()->setDefaultGateway(QString::fromLatin1(address));
            });
            return g.ipAddressCommand(s.get(), false);
        }) << QStringLiteral("Address %1:").arg(QLatin1String(address));
    }
}

void TestSafetyCommandGeneratorT05::refusalsAreReported()
{
    QFETCH(Build, build);
    QFETCH(QString, reason);

    // A new generator for each row makes sure that the reason comes from this build and not from
    // an earlier row.
    SafetyCommandGenerator_t05_v01 generator;
    // This does more than silence the log: the test fails if the expected warning does not appear,
    // so it also checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    QCOMPARE(build(generator), QByteArray());
    QVERIFY2(generator.buildError().contains(reason), qPrintable(generator.buildError()));
}

void TestSafetyCommandGeneratorT05::refusesNumbersThatDoNotFit_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("reason");

    // A settings block through the scanner control's entry, on a configuration changed by setup.
    const auto block = [](Generator::SensorParamType type, const SettingsSetup &setup) {
        // Type and setup are captured by value because the build runs after this data function has
        // returned.
        return Build([type, setup](SafetyCommandGenerator_t05 &g) {
            const auto s = settings(setup);
            return g.writeSettingCommand(type, s.get(), Generator::AreaList(), false);
        });
    };
    // Cut to their rightmost digits these would be 00, FE, 0064, 00, 00, 0000, 00 and 00.
    QTest::newRow("active areas 256") << block(Generator::Sensing, [](Settings *s) {
        s->sensingSetting()->setActiveAreas(256);
    }) << "Active areas: the value 256";
    QTest::newRow("detection width -2") << block(Generator::Sensing, [](Settings *s) {
        s->sensingSetting()->setMinimumDetectionWidth(-2);
    }) << "Minimum detection width: the value -2";
    QTest::newRow("tolerance 65636") << block(Generator::ReferenceMonitor, [](Settings *s) {
        s->referenceMonitorSetting()->setTolerance(65636);
    }) << "Reference tolerance: the value 65636";
    QTest::newRow("muting sequence 256") << block(Generator::Muting, [](Settings *s) {
        // Muting has to be on, since otherwise the stored entry is replaced by defaults and the
        // value 256 is never looked at.
        s->auxiliarySetting()->setMutingEnabled(true);
        s->mutingSettings().at(0)->setInputSequence(256);
    }) << "Muting input sequence: the value 256";
    QTest::newRow("slave count 256") << block(Generator::MasterSlave, [](Settings *s) {
        s->masterSlaveSetting()->setSlaveCount(256);
    }) << "Slave count: the value 256";
    // The message counts the pulse values from 1, so the second one is reported as number 2. The
    // largest count that fits is 65535.
    QTest::newRow("pulse count 65536") << block(Generator::EncoderInput, [](Settings *s) {
        s->encoderInputSetting()->setEncoderPulse({100, 65536});
    }) << "Encoder pulse count 2: the value 65536";
    QTest::newRow("error tolerance 256") << block(Generator::EncoderInput, [](Settings *s) {
        s->encoderInputSetting()->setErrorTolerance(256);
    }) << "Encoder error tolerance: the value 256";
    QTest::newRow("static area 256") << block(Generator::EncoderInput, [](Settings *s) {
        s->encoderInputSetting()->setPatterns({staticPattern(256, -100, 100)});
    }) << "Static area of pattern 1: the value 256";
    // Cut to 4 digits, 32768 would be 8000 (-32768) and -32769 would be 7FFF (no range at all).
    QTest::newRow("speed 32768") << block(Generator::EncoderInput, [](Settings *s) {
        s->encoderInputSetting()->setPatterns({staticPattern(3, -100, 100),
                                               encoderPattern({EncoderSpeedArgs(-100, 32768, 2)})});
    }) << "Speed of pattern 2: the value 32768";
    QTest::newRow("speed -32769") << block(Generator::EncoderInput, [](Settings *s) {
        s->encoderInputSetting()->setPatterns({staticPattern(3, -32769, 100)});
    }) << "Speed of pattern 1: the value -32769";

    // Response-time delays: -1 (no parameter set) is FF; -2 would be FE and 256 would be 00.
    for (int delay : {-2, 256}) {
        QTest::addRow("response time %d", delay) << Build([delay](SafetyCommandGenerator_t05 &g) {
            RequestAreaList areas;
            areas.appendMissing();
            RequestAreaList::Area first;
            first.hasProtection[0] = true;
            first.onDelay[0] = 9;
            // The on-delay of 9 is valid, so the off-delay must be the value that is refused.
            first.offDelay[0] = delay;
            areas.append(first);
            const auto s = settings();
            return g.responseTimeCommand(s.get(), areas, false);
        }) << QStringLiteral("Response time of area 1: the value %1").arg(delay);
    }
    // Correction values are 16 bits with or without sign; 65536 would be 0000, -32769 7FFF.
    for (int value : {65536, -32769}) {
        QTest::addRow("correction value %d", value) << Build([value](SafetyCommandGenerator_t05 &g) {
            // The 1 in front is acceptable. One bad value is enough to refuse the whole request.
            return g.writeCorrectionDataCommand("05", {1, value});
        }) << QStringLiteral("Correction value: the value %1").arg(value);
    }
}

// Refused as any other request that cannot be built: no bytes, the reason kept and logged.
void TestSafetyCommandGeneratorT05::refusesNumbersThatDoNotFit()
{
    // QFETCH reads from the data row of the running test function, so the shared body sees this
    // test's own table. Both tables must therefore keep the column names build and reason.
    refusalsAreReported();
}

void TestSafetyCommandGeneratorT05::codeTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wire");

    // The position in each list is the key and the number is the value on the wire. For instance,
    // area-on key 5 is 14 and interlock key 2 is 100.
    const QList<QPair<QString, QList<int>>> tables = {
        {"input delay", {1, 4, 9, 34, 67}},
        {"edm on", {3, 4, 10}},
        {"edm off", {10, 11, 12}},
        {"area on", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        {"area off", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"interlock delay", {34, 67, 100, 134, 167, 200}},
        {"muting input time", {34, 100, 167, 334}},
        {"max muting period", {2000, 12000, 24000, 0}},
        {"max override period", {2000, 12000, 24000}},
    };
    for (const auto &table : tables) {
        for (int key = 0; key < table.second.size(); ++key)
            QTest::addRow("%s %d", qPrintable(table.first), key) << table.first << key << table.second.at(key);
    }
}

void TestSafetyCommandGeneratorT05::codeTables()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(int, wire);

    SafetyCommandGenerator_t05_v01 &g = m_generator;
    // The names must match those in the data table. An unknown name would yield an empty
    // std::function, and calling that throws.
    const QHash<QString, std::function<int(int, Generator::Direction)>> conversions = {
        {"input delay", [&](int v, Generator::Direction d) { return g.convertInputDelay(v, d); }},
        {"edm on", [&](int v, Generator::Direction d) { return g.convertEdmOnDelay(v, d); }},
        {"edm off", [&](int v, Generator::Direction d) { return g.convertEdmOffDelay(v, d); }},
        {"area on", [&](int v, Generator::Direction d) { return g.convertAreaOnDelay(v, d); }},
        {"area off", [&](int v, Generator::Direction d) { return g.convertAreaOffDelay(v, d); }},
        {"interlock delay", [&](int v, Generator::Direction d) { return g.convertInterlockDelay(v, d); }},
        {"muting input time", [&](int v, Generator::Direction d) { return g.convertMutingInputTime(v, d); }},
        {"max muting period", [&](int v, Generator::Direction d) { return g.convertMaxMutingPeriod(v, d); }},
        {"max override period", [&](int v, Generator::Direction d) { return g.convertMaxOverridePeriod(v, d); }},
    };
    const auto convert = conversions.value(table);
    QCOMPARE(convert(key, Generator::Application_To_Sensor), wire);
    // The way back requires the values within a table to be distinct. The maximum muting period
    // holds a real 0, which belongs to key 3 and must not be taken for an unknown value.
    QCOMPARE(convert(wire, Generator::Sensor_To_Application), key);
    // A key the table lacks goes out as the value of key 0; a wire value it lacks comes back as 0.
    QCOMPARE(convert(99, Generator::Application_To_Sensor), convert(0, Generator::Application_To_Sensor));
    QCOMPARE(convert(-5, Generator::Sensor_To_Application), 0);
}

void TestSafetyCommandGeneratorT05::readDispatch_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<QByteArray>("expected");

    // Read codes replace the W of the write code by R: SW03 becomes SR03 and OW00 becomes OR00.
    // Follow-up parts such as ProjectInfo2 and AreaSequence1 have no request of their own here and
    // give an empty one.
    const QList<QPair<Generator::SensorParamType, QByteArray>> table = {
        {Generator::Sensing, "SR00"},          {Generator::ProjectInfo, "SR01"}, {Generator::AreaSequence, "SR02"},
        {Generator::EDM, "SR03"},              {Generator::Interlock, "SR04"},   {Generator::ReferenceMonitor, "SR05"},
        {Generator::Muting, "SR06"},           {Generator::MasterSlave, "SR07"}, {Generator::EncoderInput, "SR08"},
        {Generator::IPAddress, "SR09"},        {Generator::ResponseTime, "OR00"},
        {Generator::ExtendedFunctions, ""},    {Generator::ConfigurationID, ""}, {Generator::AreaCount, ""},
        {Generator::ProjectInfo2, ""},         {Generator::AreaSequence1, ""},   {Generator::TotalCount, ""},
    };
    for (const auto &row : table)
        QTest::addRow("%d", int(row.first)) << row.first << row.second;
}

void TestSafetyCommandGeneratorT05::readDispatch()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(QByteArray, expected);
    QCOMPARE(m_generator.readSettingCommand(block), expected);
}

void TestSafetyCommandGeneratorT05::encoderAreas()
{
    EncoderInputSetting encoder;
    encoder.init();
    // The rows mix what the list has to cope with: areas out of order, area 4 twice in one
    // pattern, a default pattern that adds nothing, and a fifth pattern that depends on input E.
    encoder.setPatterns({staticPattern(9, 0, 1),
                         encoderPattern({EncoderSpeedArgs(0, 1, 4), EncoderSpeedArgs(1, 2, 2),
                                         EncoderSpeedArgs(2, 3, 4)}),
                         EncoderPatternSetting(), staticPattern(2, 0, 1), staticPattern(30, 0, 1)});
    // The patterns are in place but the encoder input is not yet enabled, so no area counts as
    // used.
    QCOMPARE(m_generator.encoderAreas(&encoder), QList<int>());
    encoder.setEnabled(true);
    // The result is sorted and free of duplicates. Area 30 is absent because the fifth pattern
    // counts only once input E is enabled.
    QCOMPARE(m_generator.encoderAreas(&encoder), QList<int>({2, 4, 9}));
    encoder.setInputEEnabled(true);
    QCOMPARE(m_generator.encoderAreas(&encoder), QList<int>({2, 4, 9, 30}));
    QCOMPARE(m_generator.encoderAreas(nullptr), QList<int>());
}

void TestSafetyCommandGeneratorT05::regionData_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // Each point is 16 bits: the top bit marks a vertex and the lower 15 hold the distance. 500 is
    // 01F4, and with the vertex bit 81F4.
    QTest::newRow("vertex bit") << Points{{true, 500}, {false, 500}} << 5300.0 << 0 << QByteArray("81F4" "01F4");
    // Both distances are limited to 30000, hex 7530; the vertex bit is added after the limit,
    // giving F530.
    QTest::newRow("clamped to the range") << Points{{false, 40000}, {true, 30001}} << 30000.0 << 0
                                          << QByteArray("7530" "F530");
    // The range is cut to 2999, hex 0BB7, and not rounded up, so an outline never exceeds the real
    // range.
    QTest::newRow("fractional range truncated") << Points{{false, 3000}} << 2999.9 << 0 << QByteArray("0BB7");
    QTest::newRow("no range yet: no limit") << Points{{false, 5000}, {false, 0}} << 0.0 << 0
                                           << QByteArray("1388" "0000");
    // Even without a range, distances stop at 32767 (7FFF). Otherwise 40000, hex 9C40, would set
    // the top bit and be read as a vertex.
    QTest::newRow("never into the vertex bit") << Points{{false, 40000}, {true, 33000}} << 0.0 << 0
                                              << QByteArray("7FFF" "FFFF");
    QTest::newRow("range above the vertex bit") << Points{{false, 40000}} << 50000.0 << 0 << QByteArray("7FFF");
    // Ranges too large for an int must be limited before they are converted, as such a conversion
    // is undefined in C++. The same holds for the infinite and not-a-number rows.
    QTest::newRow("range beyond any int") << Points{{false, 40000}, {true, 1}} << 1e10 << 0 << QByteArray("7FFF" "8001");
    QTest::newRow("range just past int max") << Points{{false, 40000}} << 2147483648.0 << 0 << QByteArray("7FFF");
    QTest::newRow("infinite range") << Points{{false, 40000}} << qInf() << 0 << QByteArray("7FFF");
    QTest::newRow("range not a number") << Points{{false, 40000}} << qQNaN() << 0 << QByteArray("7FFF");
    QTest::newRow("negative distance") << Points{{false, -20}} << 100.0 << 0 << QByteArray("0000");
    // The offset is added to the distance and the result is kept at 0 or above: 60 - 100 gives 0
    // and 500 - 100 gives 400, hex 0190.
    QTest::newRow("min tolerance") << Points{{false, 0}, {false, 60}, {false, 500}} << 3000.0 << -100
                                   << QByteArray("0000" "0000" "0190");
    // A distance of 0 stays 0 and does not become 100, so steps without an outline do not gain
    // one. 500 becomes 600 (0258), and 2950 + 100 is limited to 3000 (0BB8).
    QTest::newRow("max tolerance") << Points{{false, 0}, {false, 500}, {false, 2950}} << 3000.0 << 100
                                   << QByteArray("0000" "0258" "0BB8");
    QTest::newRow("empty outline") << Points{} << 3000.0 << 0 << QByteArray();
}

void TestSafetyCommandGeneratorT05::regionData()
{
    QFETCH(Points, points);
    QFETCH(double, maxRange);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    QCOMPARE(SafetyCommandGenerator_t05::regionData(points, maxRange, offset), expected);
}

void TestSafetyCommandGeneratorT05::areaRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<RequestRegion>("region");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");

    const Points outline{{true, 500}, {false, 40000}, {false, 0}};
    const RequestRegion protection = region(3, outline, 30000.0);
    // The address is one hex digit for the slot and two for the index, so slot 1 and index 31 give
    // 11F. The three points follow as 81F4, 7530 (40000 limited to 30000) and 0000.
    QTest::newRow("protection") << "protection" << protection << 1 << 31 << QByteArray("PW11F" "81F475300000");
    // A disabled region still yields a request: the address without any points. A region of the
    // wrong kind and an absent one are treated alike, so all three rows expect PW002.
    QTest::newRow("protection disabled") << "protection" << region(3, outline, 30000.0, false) << 0 << 2
                                         << QByteArray("PW002");
    QTest::newRow("protection given a warning region") << "protection" << region(4, outline, 30000.0) << 0 << 2
                                                       << QByteArray("PW002");
    QTest::newRow("protection absent") << "protection" << RequestRegion() << 0 << 2 << QByteArray("PW002");
    QTest::newRow("warning") << "warning" << region(4, outline, 30000.0) << 2 << 0
                             << QByteArray("WW200" "81F475300000");
    QTest::newRow("warning disabled") << "warning" << region(4, outline, 30000.0, false) << 2 << 0
                                      << QByteArray("WW200");
    QTest::newRow("warning given a protection region") << "warning" << protection << 2 << 0
                                                       << QByteArray("WW200");
    // An address that does not fit gives no request at all. Cut to one digit, slot 16 would
    // address slot 0 instead.
    QTest::newRow("slot beyond one digit") << "protection" << protection << 16 << 0 << QByteArray();
    QTest::newRow("index beyond two digits") << "warning" << region(4, outline) << 0 << 256 << QByteArray();
    QTest::newRow("negative index") << "protection" << protection << 0 << -1 << QByteArray();

    // The two digits after RW choose the outline: 00 for the centre, 01 with the tolerance
    // subtracted and 02 with it added. For 500 and a tolerance of 100 that gives 500, 400 and 600,
    // the last limited to the range of 550 (0226).
    RequestRegion reference = region(2, {{false, 0}, {false, 60}, {false, 500}}, 550.0);
    reference.tolerance = 100;
    QTest::newRow("reference centre") << "center" << reference << 0 << 0 << QByteArray("RW00" "0000003C01F4");
    QTest::newRow("reference min") << "min" << reference << 0 << 0 << QByteArray("RW01" "000000000190");
    QTest::newRow("reference max") << "max" << reference << 0 << 0 << QByteArray("RW02" "000000A00226");
    // The smallest int as tolerance: Min adds 2^31 (limited to 550, 0226), Max takes it away (0).
    RequestRegion widest = reference;
    // Negating this value overflows an int, so the offset has to be worked out in a wider type for
    // the two rows below to hold.
    widest.tolerance = std::numeric_limits<int>::min();
    QTest::newRow("reference min, smallest tolerance") << "min" << widest << 0 << 0
                                                       << QByteArray("RW01" "000002260226");
    QTest::newRow("reference max, smallest tolerance") << "max" << widest << 0 << 0
                                                       << QByteArray("RW02" "000000000000");
    QTest::newRow("reference disabled") << "min" << region(2, outline, 0.0, false) << 0 << 0 << QByteArray("RW01");
}

void TestSafetyCommandGeneratorT05::areaRequests()
{
    QFETCH(QString, request);
    QFETCH(RequestRegion, region);
    QFETCH(int, slot);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);

    SafetyCommandGenerator_t05_v01 generator;
    // Both forms are built from one generator and one expected payload. A refused request must be
    // empty in both.
    for (bool readBack : {false, true}) {
        QByteArray payload;
        if (request == QLatin1String("protection")) {
            payload = generator.writeProtectionAreaCommand(region, slot, index, readBack);
        } else if (request == QLatin1String("warning")) {
            payload = generator.writeWarningAreaCommand(region, slot, index, readBack);
        } else {
            Generator::ReferenceAreaType type = request == QLatin1String("min")   ? Generator::Min
                                                : request == QLatin1String("max") ? Generator::Max
                                                                                  : Generator::Center;
            payload = generator.referenceAreaWrite(region, type, readBack);
        }
        // Read back, the code's second letter is R and the status 00 follows the address.
        QByteArray want = expected;
        if (readBack && !want.isEmpty()) {
            want[1] = 'R';
            // The status goes in after five characters for protection and warning requests
            // (PW11F), but after four for reference requests (RW00), which carry no index.
            want.insert(request == QLatin1String("protection") || request == QLatin1String("warning") ? 5 : 4, "00");
        }
        QCOMPARE(payload, want);
    }
}

void TestSafetyCommandGeneratorT05::mutingRegionFollowsItsMaster()
{
    // A muting distance of 0 means that the master's distance is used, while 300 in step 1 is kept
    // although the master has 2000 there. In step 2 the master's 3000 is limited to 2500, hex
    // 09C4, and with the vertex bit becomes 89C4.
    RequestRegion muting = region(19, {{false, 0}, {true, 300}, {true, 0}, {true, 0}, {false, 0}}, 2500.0);
    muting.hasMaster = true;
    muting.masterPoints = {{false, 1000}, {false, 2000}, {false, 3000}, {false, -1}};
    // Steps 0 and 2 take the master's distance (step 2 clamped), step 3 keeps no outline and
    // loses its vertex, step 4 lies beyond the master's outline.
    QCOMPARE(m_generator.writeMutingAreaCommand(muting, 1, 3, false),
             QByteArray("MW103" "03E8" "812C" "89C4" "0000" "0000"));
    QCOMPARE(m_generator.writeMutingAreaCommand(muting, 1, 3, true),
             QByteArray("MR10300" "03E8" "812C" "89C4" "0000" "0000"));

    // On a grid of every second step each step is held over the scanner step after it; the
    // last one stands alone, and only the held steps' own positions keep their vertex.
    RequestRegion coarse = region(19, {{true, 500}, {false, 600}, {true, 700}}, 2500.0);
    coarse.hasMaster = true;
    coarse.stepsFactor = 2;
    QCOMPARE(m_generator.writeMutingAreaCommand(coarse, 0, 1, false),
             QByteArray("MW001" "81F4" "01F4" "0258" "0258" "82BC"));

    // Without a master, or when disabled, the region is sent as its address alone.
    muting.hasMaster = false;
    QCOMPARE(m_generator.writeMutingAreaCommand(muting, 0, 0, false), QByteArray("MW000"));
    muting.hasMaster = true;
    muting.enabled = false;
    QCOMPARE(m_generator.writeMutingAreaCommand(muting, 0, 0, false), QByteArray("MW000"));
}

// The oversized correction request at the end leaves an error recorded in the shared generator.
// This test is therefore best kept last among the slots, after settingsBlocks has checked that
// there is none.
void TestSafetyCommandGeneratorT05::otherRequests()
{
    QCOMPARE(m_generator.readProtectionAreaCommand(1, 31), QByteArray("PR11F"));
    QCOMPARE(m_generator.readWarningAreaCommand(2, 5), QByteArray("WR205"));
    QCOMPARE(m_generator.readMutingAreaCommand(0, 255), QByteArray("MR0FF"));
    // The kind is passed by non-const reference and so needs a variable; it is set again before
    // each group of calls.
    RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion;
    QCOMPARE(m_generator.readAreaCommand(1, 31, kind, 4), QByteArray("PR11F"));
    kind = RegionType::WarningRegion;
    QCOMPARE(m_generator.readAreaCommand(1, 0, kind, 2), QByteArray("WR100"));
    kind = RegionType::MutingRegion;
    QCOMPARE(m_generator.readAreaCommand(1, 0, kind, 2), QByteArray("MR100"));
    kind = RegionType::ReferenceRegion;
    // For a reference region the first argument selects centre, minimum or maximum, and the index
    // 7 does not appear in the request. There is no type 3, so the next call gives nothing.
    QCOMPARE(m_generator.readAreaCommand(2, 7, kind, 1), QByteArray("RR02"));
    QCOMPARE(m_generator.readAreaCommand(3, 7, kind, 1), QByteArray());
    kind = RegionType::PolygonRegion;
    QCOMPARE(m_generator.readAreaCommand(0, 0, kind, 1), QByteArray());
    QCOMPARE(m_generator.writeAreaCommand(0, 0, Generator::RegionPointer(), false), QByteArray());

    QCOMPARE(m_generator.clearDetectionLogCommand(), QByteArray("DC00"));
    Generator::DetectionLogType log = Generator::DetectionLog;
    QCOMPARE(m_generator.readDetectionLogCommand(log), QByteArray("DL00"));
    // A log type other than DetectionLog has no read request here and gives an empty one.
    log = Generator::DetectionLogType(1);
    QCOMPARE(m_generator.readDetectionLogCommand(log), QByteArray());
    QCOMPARE(m_generator.readErrorLogCommand(), QByteArray("ER01"));

    // The data part has a fixed size of 1024 values of four digits, 4096 characters. Missing
    // values are filled with zeros, down to an empty list.
    QCOMPARE(m_generator.writeCorrectionDataCommand("00", {}), "CW00" + QByteArray(4096, '0'));
    QCOMPARE(m_generator.writeCorrectionDataCommand("05", {1, -1}), "CW05" "0001FFFF" + QByteArray(4088, '0'));
    // Signed and unsigned 16-bit values are both accepted, from -32768 to 65535. As -1 and 65535
    // both become FFFF, the request does not show which one was meant.
    QCOMPARE(m_generator.writeCorrectionDataCommand("05", {-32768, 65535}), "CW05" "8000FFFF" + QByteArray(4088, '0'));
    QCOMPARE(m_generator.writeCorrectionDataCommand("05", QVector<int>(1024, 0x1234)).size(), 4 + 4096);
    QCOMPARE(m_generator.writeCorrectionDataCommand("05", QVector<int>(1025, 0)), QByteArray());
}

QTEST_GUILESS_MAIN(TestSafetyCommandGeneratorT05)
#include "tst_safetycommandgenerator_t05.moc"
