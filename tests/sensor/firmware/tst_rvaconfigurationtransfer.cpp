/*
 * Writes an RVA configuration to an emulated scanner through the write state machine, then checks
 * the requests sent, the blocks the emulator keeps and what a read machine brings back. Each data
 * row goes the same way: prepare builds the scanner, the settings and the areas, write runs the
 * machine to its end, the test body compares, and cleanup tears everything down. The steps share
 * the fixture's members, so write needs a finished prepare. A failed check inside a helper leaves
 * just that helper, so the tests ask currentTestFailed after each call.
 */
#include "device/generators/safetycommandgenerator.h"
#include "machinetestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/areasequencesetting.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "safetyprotocoltestsupport.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"

#include <QtTest>

#include <memory>

namespace {


constexpr int textWidth = 128;
// Two hex digits for each of the first three and one digit for the last: 5, 7, 3 and true give
// "05" "07" "03" "1", seven characters.
constexpr int rvaParameterWidth = 7; // on delay, off delay, width index, rain filter

// A text that fills its 128-character field, with Latin-1 letters beyond ASCII.
QString fullText(const char *utf8Start)
{
    QString text = QString::fromUtf8(utf8Start);
    // The filler starts at 'a' whatever the length of the start, and a start of 128 characters or
    // more comes back unchanged.
    for (int i = 0; text.size() < textWidth; ++i)
        text += QLatin1Char(char('a' + i % 26));
    return text;
}

// The settings sub-codes the write sends, in order: the read list of the scanner without the
// encoder tables of the layout not in use.
QList<QByteArray> writtenSubCodes(bool encoder34Use)
{
    QList<QByteArray> codes{"00", "01", "03", "04", "05", "06", "07", "09", "0C", "0D", "0E", "0F",
                            "10", "11", "12", "13", "14", "19", "1A"};
    if (encoder34Use)
        codes << "1F" << "20" << "21" << "22";
    else
        codes << "1B" << "1C" << "1D" << "1E";
    // 18 goes last, after the encoder tables, so the list is not in numeric order. Either layout
    // gives 24 codes.
    codes << "18";
    return codes;
}

// What the scanner holds after the write requests, by the emulator's storage keys: settings
// blocks by sub-code, reference outlines by type, and the outline and the parameters of each
// protection and warning region by region and area.
QMap<QByteArray, QByteArray> storedBy(const QList<QByteArray> &requests)
{
    // A later request for the same key replaces the earlier one. Read requests and the FS and FE
    // commands match neither branch and leave no entry.
    QMap<QByteArray, QByteArray> stored;
    for (const QByteArray &request : requests) {
        const QByteArray command = request.left(2);
        if (command == "SW" || command == "RW") {
            // "SW01" plus data is kept under "S01", "RW02" plus data under "R02".
            stored.insert(command.left(1) + request.mid(2, 2), request.mid(4));
        } else if (command == "PW" || command == "WW") {
            // "WW1000" plus data has the address "100", region 1 and area 00. The sixth character
            // goes into neither the key nor the value.
            const QByteArray address = request.mid(2, 3);
            const QByteArray body = request.mid(6);
            stored.insert(command.left(1) + address, body.mid(rvaParameterWidth));
            // The lower-case key holds the seven parameter characters and the upper-case one the
            // outline behind them, so one request fills both "w100" and "W100".
            stored.insert(command.left(1).toLower() + address, body.left(rvaParameterWidth));
        }
    }
    return stored;
}

// The parameters setRegion applies to one region, in the order in which a region request carries
// them.
struct RegionValues {
    int onDelay;
    int offDelay;
    int widthIndex;
    bool rainFilter;
};

} // namespace

// The fixture owns all that the state machine works on. The machine gets plain pointers to the
// protocol and the settings, so both have to outlive it.
class TestRvaConfigurationTransfer : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every data row, also after a failed one, so no row sees the members
    // of the row before.
    void cleanup();
    void writeSendsTheEncoderTablesInUse_data();
    void writeSendsTheEncoderTablesInUse();
    void readBackEqualsWritten_data();
    void readBackEqualsWritten();
    void refusedTextDiscardsTheWrite_data();
    void refusedTextDiscardsTheWrite();

private:
    // serial comes before encoder34Use here, while the data tables have them the other way round.
    // Both are bool, so swapped arguments would still compile.
    void prepare(int versionType, bool serial, bool encoder34Use);
    void setRegion(RegionObject *region, const RegionValues &values, int distance);
    void write(bool expectSuccess = true);

    std::unique_ptr<EmulatedScanner> m_scanner;
    std::unique_ptr<AreaTableModel> m_written;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<SensorWriteMachine> m_machine;
    // Shared pointers to the reference area, at 0, and the normal area, at 1, of m_written. The
    // read-back test compares against them after the write.
    SensorWriteMachine::AreaList m_areas;
    // The numbers parameterCountUpdated reported, in order of arrival. write appends and does not
    // clear, so the list fits one write per row.
    QList<int> m_counts;
};

void TestRvaConfigurationTransfer::cleanup()
{
    // The machine goes first because it was given pointers into the scanner and the settings. The
    // area list is dropped before the model its areas came from.
    m_machine.reset();
    m_scanner.reset();
    m_areas.clear();
    m_written.reset();
    m_settings.reset();
    m_counts.clear();
}

void TestRvaConfigurationTransfer::setRegion(RegionObject *region, const RegionValues &values, int distance)
{
    QVERIFY(region);
    region->setRainFilterEnable(values.rainFilter);
    region->setMinDetectionWidth(values.widthIndex);
    // The setter's result and the value read back are both checked, so a delay that was refused or
    // adjusted fails here and not later as a puzzling difference in the requests.
    QVERIFY(region->setOnDelay(values.onDelay));
    QVERIFY(region->setOffDelay(values.offDelay));
    QCOMPARE(region->onDelay(), values.onDelay);
    QCOMPARE(region->offDelay(), values.offDelay);
    // This is a copy, so the edits below take effect only through setPoints at the end.
    QVector<RegionPoint> points = region->points();
    // Guards the indexes up to 700 used below.
    QVERIFY(points.size() > 800);
    // Each of the 601 points gets a distance of its own, so an outline shifted by one step is
    // noticed. With 900 the distances run from 1000 at point 100 to 1600 at point 700.
    for (int i = 100; i <= 700; ++i)
        points[i].setDistance(distance + i);
    // The two ends of the changed stretch become vertices, so the read-back can compare the vertex
    // flag as well as the distance.
    points[100].vertex = true;
    points[700].vertex = true;
    region->setPoints(points);
}

// An RVA configuration that differs from a fresh scanner's everywhere this test looks: full
// Latin-1 texts, encoder patterns of both layouts (encoder34Use as asked), an area sequence,
// and one area with a protection and a warning region whose parameters are not their defaults.
void TestRvaConfigurationTransfer::prepare(int versionType, bool serial, bool encoder34Use)
{
    // The model and version belong to a shared instance, so each row sets them again before it
    // builds anything.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, versionType);
    m_scanner = std::make_unique<EmulatedScanner>(versionType, serial, EmulatorModel::RVA);
    QVERIFY(m_scanner->ready);

    m_settings = std::make_unique<SafetyData::SafetySensorSettings>();
    GeneralSetting *general = m_settings->generalSetting();
    // The literal is split after \x9f because a hex escape takes in every hex digit that follows:
    // the "e" would otherwise become part of it. The pattern comments below are split for the same
    // reason before "d" and "e".
    general->setProductID(fullText("Anlage M\xc3\xbcller \xc2\xa9 Stra\xc3\x9f" "e 7 "));
    general->setDate(QStringLiteral("2026/12/12"));
    // Spaces at either end are part of the text.
    general->setUserName(QString::fromUtf8(" J\xc3\xbcrgen M\xc3\xbcller  "));
    m_settings->sensingSetting()->setActiveAreas(1);
    // The fields this scanner has beyond the RV's blocks (some on version type 2 only).
    m_settings->sensingSetting()->setContamiWarningValue(3);
    m_settings->sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
    IPAddressSetting *address = m_settings->ipAddressSetting();
    address->setIpAddress(QStringLiteral("192.168.1.20"));
    address->setSubnetMask(QStringLiteral("255.255.255.0"));
    address->setDefaultGateway(QStringLiteral("192.168.1.1"));
    address->setTCPReTransmissonTime(0x32);
    MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveCount(2);
    masterSlave->setSlaveOutputsUsed(true);
    masterSlave->setRVCompatibleModeEnabled(true);
    ReferenceMonitorSetting *monitor = m_settings->referenceMonitorSetting();
    monitor->setEnabled(true);
    monitor->setTolerance(150);
    monitor->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    m_settings->nanoSegDisplaySetting()->setEnabled(true);
    m_settings->laserOffModeSetting()->setEnabled(true);
    m_settings->laserOffModeSetting()->setAreaNumber(0);
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(encoder34Use);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // The read-back compares eight patterns and the refusal test changes the one at index 7, so
    // the list must be longer than the five patterns filled here.
    patterns.resize(EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE);
    patterns[0].setPatternComment(fullText("Tor S\xc3\xbc" "d "));
    patterns[1].setPatternComment(QString::fromUtf8("\xc3\x84u\xc3\x9f" "eres Tor"));
    // Patterns 1 to 4 follow the encoders with their tables of both layouts, pattern 5 is a
    // static one with its speed checks.
    for (int k = 0; k < 4; ++k) {
        EncoderPatternSetting &p = patterns[k];
        p.setType(UseType::EncoderInput);
        // The numbers move with k so that no two patterns are alike. For k = 2 the entries are
        // -302 to 402 with area 3 and 402 to 900 with area 4.
        p.setSpeeds({EncoderSpeedArgs(-300 - k, 400 + k, k + 1), EncoderSpeedArgs(400 + k, 900, k + 2)});
        p.setSpeeds4Input({EncoderSpeedArgs(600 + k, -500, 3), EncoderSpeedArgs(1200, 600 + k, 4)});
        p.setAngularSpeeds4Input({EncoderSpeedArgs(-90, 45 + k, 0)});
        // 15 columns of two cells. The third number goes up by one with column, row and pattern
        // and wraps at 7: column 3, row 1 of the third pattern gets (3 + 1 + 2) % 7 = 6.
        EncoderPatternSetting::AreaGrid grid(15, QVector<EncoderSpeedArgs>(2));
        for (int c = 0; c < 15; ++c) {
            for (int r = 0; r < 2; ++r)
                grid[c][r] = EncoderSpeedArgs(0, 0, (c + r + k) % 7);
        }
        p.setSelectAreas4InputList(grid);
    }
    EncoderPatternSetting &stat = patterns[4];
    stat.setType(UseType::StaticInput);
    stat.setStaticArea(100);
    stat.setCheckSpeed(true);
    stat.setCheckAngularSpeed(true);
    stat.setCheckIndepend(true);
    // All the limits from here on differ from one another, so a reader that mixes up two of the
    // fields sent gives a different block when the request is built again.
    stat.setStatic1234_FromSpeed_4Input(-700);
    stat.setStatic1234_ToSpeed_4Input(800);
    stat.setIndepend1_or_Static12_FromSpeed_2Input(-650);
    stat.setIndepend1_or_Static12_ToSpeed_2Input(750);
    stat.setIndepend2_FromSpeed_2Input(-150);
    stat.setIndepend2_ToSpeed_2Input(250);
    stat.setStaticAngularFromSpeed_4Input(-30);
    stat.setStaticAngularToSpeed_4Input(60);
    stat.setIndepend1_FromSpeed_4Input(-110);
    stat.setIndepend1_ToSpeed_4Input(120);
    stat.setIndepend2_FromSpeed_4Input(-210);
    stat.setIndepend2_ToSpeed_4Input(220);
    stat.setIndepend3_FromSpeed_4Input(-310);
    stat.setIndepend3_ToSpeed_4Input(320);
    stat.setIndepend4_FromSpeed_4Input(-410);
    stat.setIndepend4_ToSpeed_4Input(420);
    // Matches the five patterns filled above, indexes 0 to 4.
    encoder->setInputPattern(5);
    encoder->setEncoderPulse({50, 60, 70, 80});
    encoder->setErrorTolerance(12);
    // patterns is a local copy, so it is handed back only once all five entries are filled.
    encoder->setPatterns(patterns);
    // Rows of the areas the encoder uses, in the first and the fourth sequence block.
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    sequence->setEnabled(true);
    sequence->setDestination(
        {AreaSequenceDestination(nullptr, 3, {1, 5}), AreaSequenceDestination(nullptr, 100, {0, 127})});

    m_written = std::make_unique<AreaTableModel>();
    m_written->updateRegionFactory();
    // One protection region and two warning regions, which is why an area later gives one PW and
    // two WW requests.
    m_written->setRegionCount(3);
    // Item 0 is the reference area and item 1 the one normal area.
    m_written->setItemCount(2);
    m_written->setupReferenceArea(false);
    QSharedPointer<AreaObject> reference = m_written->localArea(0);
    QSharedPointer<AreaObject> area = m_written->localArea(1);
    QVERIFY(reference && area);
    reference->setEnabled(true);
    area->setEnabled(true);
    area->setComment(fullText("Zone \xc3\xb6stlich "));
    setRegion(area->findRegionObject(RegionType::ProtectionRegion, 0), {5, 7, 3, true}, 900);
    // The second warning region keeps the values the model gave it. It is written all the same, as
    // WW2000.
    setRegion(area->findRegionObject(RegionType::WarningRegion, 0), {12, 0, 1, false}, 1800);
    m_areas = {reference, area};
}

// Runs one write to its end and checks its outcome against expectSuccess, so a write that succeeds
// where a refusal is expected fails too.
void TestRvaConfigurationTransfer::write(bool expectSuccess)
{
    m_machine = std::make_unique<SensorWriteMachine>();
    m_machine->setProtocol(m_scanner->protocol.get());
    m_machine->setSensorSettings(m_settings.get());
    m_machine->setAreas(m_areas);
    connect(m_machine.get(), &SensorWriteMachine::parameterCountUpdated, this, [this](int n) { m_counts << n; });
    ProtocolSignalLog log(m_scanner->protocol.get());
    // The log and the spy are set up before the start so that no signal of the run is missed.
    QSignalSpy finished(m_machine.get(), &QStateMachine::finished);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::operationMs));
    // The log is compared before the success flag so that a failure shows the problems themselves.
    // A run that is meant to be refused is not held to an empty log.
    if (expectSuccess)
        QCOMPARE(log.problems(), QStringList());
    QCOMPARE(m_machine->isSucceeded(), expectSuccess);
}

void TestRvaConfigurationTransfer::writeSendsTheEncoderTablesInUse_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<bool>("serial");
    // The values streamed into a row must follow the order of the columns: version type, encoder
    // layout, serial. Both layouts run over tcp for each type, while the pty gets one row per
    // type.
    for (int type : {1, 2}) {
        QTest::addRow("type %d, 2 inputs, tcp", type) << type << false << false;
        QTest::addRow("type %d, 4 inputs, tcp", type) << type << true << false;
    }
    QTest::newRow("type 2, 4 inputs, pty") << 2 << true << true;
    QTest::newRow("type 1, 2 inputs, pty") << 1 << false << true;
}

void TestRvaConfigurationTransfer::writeSendsTheEncoderTablesInUse()
{
    QFETCH(int, versionType);
    QFETCH(bool, encoder34Use);
    QFETCH(bool, serial);
    prepare(versionType, serial, encoder34Use);
    if (QTest::currentTestFailed())
        return;
    write();
    if (QTest::currentTestFailed())
        return;

    const QList<QByteArray> requests = m_scanner->requests();
    QList<QByteArray> settingsRequests;
    for (const QByteArray &request : requests) {
        if (request.startsWith("SW") || request.startsWith("SR"))
            settingsRequests << request.left(4);
    }
    QList<QByteArray> expected;
    // Each block is written and then read back at once, so the 24 codes give 48 requests: SW00,
    // SR00, SW01, SR01 and so on.
    for (const QByteArray &code : writtenSubCodes(encoder34Use))
        expected << "SW" + code << "SR" + code;
    QCOMPARE(settingsRequests, expected);
    QCOMPARE(requests.first(), QByteArray("FS00"));
    // mid returns fewer entries when the list is too short, so this keeps the at() calls below
    // within range.
    QCOMPARE(requests.mid(1, expected.size()).size(), expected.size());
    // The comparison above ignores requests in between. This one shows that the 48 follow FS00
    // directly, with nothing among them.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(requests.at(1 + i).left(4), expected.at(i));
    // The reference outline three times, the protection and the two warning regions of the
    // area, then the end.
    QStringList regionRequests;
    // Protection and warning requests are cut after their address, six characters, and the others
    // after the sub-code, so the data does not enter the comparison.
    for (const QByteArray &request : requests.mid(1 + expected.size()))
        regionRequests << QString::fromLatin1(request.left(request.startsWith("P") || request.startsWith("W") ? 6 : 4));
    QCOMPARE(regionRequests, QStringList({"RW00", "RR00", "RW01", "RR01", "RW02", "RR02", "PW0000", "PR0000",
                                          "WW1000", "WR1000", "WW2000", "WR2000", "FE00", "FE01"}));

    // Every entry of the write list is counted, the tables left out as well.
    QList<int> counts;
    // The count reported for a block is its number plus one, in the order of the protocol's list.
    for (int block : m_scanner->protocol->parameterTypes())
        counts << block + 1;
    QCOMPARE(m_counts, counts);

    // The scanner took every block as written, and nothing else, into its memory.
    const QMap<QByteArray, QByteArray> committed = m_scanner->emulator->deviceState().committed();
    // The keys are compared first because a differing list names the entry, while two unequal maps
    // just fail.
    QCOMPARE(committed.keys(), storedBy(requests).keys());
    QCOMPARE(committed, storedBy(requests));
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
    // The region parameters went in front of the outlines.
    QCOMPARE(committed.value("p000"), QByteArray("0507031"));
    // 12 is written in hex as 0C, the off delay 0 as 00, the width index 1 as 01 and the rain
    // filter, off, as 0.
    QCOMPARE(committed.value("w100"), QByteArray("0C00010"));
    // Area 3, which the encoder selects, may only stay or go to areas 1 and 5.
    QByteArray row(128, '0');
    // One flag per target area. Flag 3 is the area itself, flags 1 and 5 are the destinations set
    // in prepare.
    row[1] = row[3] = row[5] = '1';
    // The block starts with two characters ahead of the rows of 128 flags, so the row of area 3
    // begins at 2 + 384 = 386.
    QCOMPARE(committed.value("S10").mid(2 + 3 * 128, 128), row);
    // Area 0 lies only in the four-input grids, area 5 only in the two-input tables: the
    // layout in use restricts its own, the other is free to go anywhere.
    const auto only = [](int area) {
        // Areas 0 and 5 have no destinations in the sequence, so a restricted row holds just the
        // area's own flag.
        QByteArray flags(128, '0');
        flags[area] = '1';
        return flags;
    };
    const QByteArray free(128, '1');
    QCOMPARE(committed.value("S10").mid(2, 128), encoder34Use ? only(0) : free);
    QCOMPARE(committed.value("S10").mid(2 + 5 * 128, 128), encoder34Use ? free : only(5));
}

void TestRvaConfigurationTransfer::readBackEqualsWritten_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<bool>("serial");
    QTest::newRow("type 1, 4 inputs, tcp") << 1 << true << false;
    QTest::newRow("type 2, 2 inputs, tcp") << 2 << false << false;
    QTest::newRow("type 2, 4 inputs, pty") << 2 << true << true;
}

// What one run writes, the next read brings back: the region parameters, the outlines, every
// text at full length with its Latin-1 letters, and every settings block, the encoder tables
// and the area sequence that depends on them included.
void TestRvaConfigurationTransfer::readBackEqualsWritten()
{
    QFETCH(int, versionType);
    QFETCH(bool, encoder34Use);
    QFETCH(bool, serial);
    prepare(versionType, serial, encoder34Use);
    if (QTest::currentTestFailed())
        return;
    write();
    if (QTest::currentTestFailed())
        return;

    QVERIFY(m_scanner->reconnect());
    // Taken after the reconnect, so that it is the object in use now, whether or not the reconnect
    // made a new one.
    SafetyProtocol_t05 *protocol = m_scanner->protocol.get();
    AreaTableModel read;
    read.updateRegionFactory();
    read.setRegionCount(3);
    read.setItemCount(3);
    read.setupReferenceArea(false);
    // The protocol belongs to the scanner and outlives this local model, which must stay alive for
    // as long as the read fills it.
    protocol->setAreaModel(&read);
    SensorReadMachine machine;
    machine.setProtocol(protocol);
    ProtocolSignalLog log(protocol);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QCOMPARE(log.problems(), QStringList());
    QVERIFY(machine.isSucceeded());

    const SafetyData::SafetySensorSettings *got = machine.settings();
    QCOMPARE(got->generalSetting()->productID(), m_settings->generalSetting()->productID());
    QCOMPARE(got->generalSetting()->date(), m_settings->generalSetting()->date());
    QCOMPARE(got->generalSetting()->userName(), m_settings->generalSetting()->userName());
    QCOMPARE(got->sensingSetting()->activeAreas(), 1);
    QCOMPARE(got->referenceMonitorSetting()->responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
    // These three values are compared on version type 2 alone, although prepare sets them for both
    // types.
    if (versionType == 2) {
        QCOMPARE(got->ipAddressSetting()->tcpReTransmissonTime(), 0x32);
        QVERIFY(got->masterSlaveSetting()->rvCompatibleModeEnabled());
        QCOMPARE(got->sensingSetting()->inputModeType(), SensingSetting::FixedInputMode);
    }
    const QVector<EncoderPatternSetting> gotPatterns = got->encoderInputSetting()->patterns();
    const QVector<EncoderPatternSetting> wrotePatterns = m_settings->encoderInputSetting()->patterns();
    QCOMPARE(gotPatterns.size(), 8);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(gotPatterns.at(k).patternComment(), wrotePatterns.at(k).patternComment());
    QCOMPARE(got->encoderInputSetting()->encoder34Use(), encoder34Use);

    // The read puts its areas among the model's remote ones, while the area written came from the
    // local ones.
    const QSharedPointer<AreaObject> area = read.remoteArea(1);
    QVERIFY(area);
    // The length is checked against the constant as well: had the model shortened the text before
    // the write, both comments would still be equal.
    QCOMPARE(area->comment().size(), textWidth);
    QCOMPARE(area->comment(), m_areas.at(1)->comment());
    for (int kind : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
        const RegionObject *wrote = m_areas.at(1)->findRegionObject(kind, 0);
        const RegionObject *back = area->findRegionObject(kind, 0);
        QVERIFY(back);
        QCOMPARE(back->onDelay(), wrote->onDelay());
        QCOMPARE(back->offDelay(), wrote->offDelay());
        QCOMPARE(back->minDetectionWidth(), wrote->minDetectionWidth());
        QCOMPARE(back->isRainFilterEnabled(), wrote->isRainFilterEnabled());
        // Equal sizes are needed before the loop indexes both lists.
        QCOMPARE(back->points().size(), wrote->points().size());
        for (int i = 0; i < wrote->points().size(); ++i) {
            QCOMPARE(back->points().at(i).distance, wrote->points().at(i).distance);
            QCOMPARE(back->points().at(i).vertex, wrote->points().at(i).vertex);
        }
    }

    // Every settings block the write sent reads back into the same request; the configuration
    // identifier is worked out anew from what was read.
    SafetyCommandGenerator *generator = protocol->generator();
    const QList<QByteArray> sent = writtenSubCodes(encoder34Use);
    for (int block : protocol->parameterTypes()) {
        auto type = SafetyCommandGenerator::SensorParamType(block);
        // The sub-code is taken from the read request, "SR1B" giving "1B". Blocks that were not
        // written, such as the tables of the other encoder layout, are skipped.
        if (type == SafetyCommandGenerator::ConfigurationID || !sent.contains(generator->readSettingCommand(type).mid(2, 2)))
            continue;
        const QByteArray written = generator->writeSettingCommand(type, m_settings.get(), m_areas, false);
        // Both requests get the same areas, so a difference can only come from the settings that
        // were read.
        const QByteArray again = generator->writeSettingCommand(type, machine.settings(), m_areas, false);
        QVERIFY2(again == written, qPrintable(QStringLiteral("block %1").arg(block)));
    }
    // Detached while the local model and machine still exist, since the protocol itself lives on
    // until cleanup.
    protocol->detachConnection();
}

using SettingsChange = std::function<void(SafetyData::SafetySensorSettings *)>;
// QtTest needs a metatype for a column type, and the declaration has to come before the first
// addColumn and QFETCH of it.
Q_DECLARE_METATYPE(SettingsChange)

void TestRvaConfigurationTransfer::refusedTextDiscardsTheWrite_data()
{
    QTest::addColumn<SettingsChange>("change");
    QTest::addColumn<QByteArray>("refused"); // the block that is never sent
    QTest::newRow("configuration name of 129 characters")
        << SettingsChange([](SafetyData::SafetySensorSettings *s) {
               // fullText gives exactly 128 characters, 7 of the start and 121 of filler, so the
               // added letter makes the text one too long.
               s->generalSetting()->setProductID(fullText("Anlage ") + QLatin1Char('z'));
           })
        << QByteArray("SW01");
    QTest::newRow("pattern comment outside Latin-1")
        << SettingsChange([](SafetyData::SafetySensorSettings *s) {
               QVector<EncoderPatternSetting> patterns = s->encoderInputSetting()->patterns();
               // The euro sign is U+20AC, beyond Latin-1, which ends at U+00FF. Index 7 lies past
               // the five patterns prepare fills, so the comments of the others count as well.
               patterns[7].setPatternComment(QString::fromUtf8("Preis 5 \xe2\x82\xac"));
               s->encoderInputSetting()->setPatterns(patterns);
           })
        << QByteArray("SW19");
}

// A text the scanner cannot hold stops the write before its block: the flash write is
// discarded and the scanner keeps what it held.
void TestRvaConfigurationTransfer::refusedTextDiscardsTheWrite()
{
    QFETCH(SettingsChange, change);
    QFETCH(QByteArray, refused);
    // Version type 2 over tcp with the four-input layout. The change must come after this call,
    // because prepare creates the settings it alters.
    prepare(2, false, true);
    if (QTest::currentTestFailed())
        return;
    change(m_settings.get());
    // Has to be announced before the write. QtTest also fails the test when the expected warning
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("request is not built")));
    const QMap<QByteArray, QByteArray> before = m_scanner->emulator->deviceState().committed();
    write(false);
    if (QTest::currentTestFailed())
        return;
    const QList<QByteArray> requests = m_scanner->requests();
    // The flash write was already open when the text was refused, which is why it has to be
    // discarded.
    QCOMPARE(requests.first(), QByteArray("FS00"));
    // The machine can finish before the scanner has recorded the last request, so the list is
    // fetched anew until FE02 arrives.
    QTRY_COMPARE(m_scanner->requests().last(), QByteArray("FE02"));
    for (const QByteArray &request : m_scanner->requests()) {
        QVERIFY2(!request.startsWith(refused), request.left(4).constData());
        // FE00 and FE01 end a successful write, so neither may appear in a discarded one.
        QVERIFY(request != "FE00" && request != "FE01");
    }
    QCOMPARE(m_scanner->emulator->deviceState().committed(), before);
    QVERIFY(!m_scanner->emulator->deviceState().flashWriteOpen());
}

// Timers, sockets and state machines need an event loop but no display, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestRvaConfigurationTransfer)
#include "tst_rvaconfigurationtransfer.moc"
