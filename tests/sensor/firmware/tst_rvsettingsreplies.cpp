/*
 * Checks how the RV protocol objects turn scanner replies into stored settings, area rows and
 * notification signals. The reply tests build a fresh Fixture, emit a decoder signal with a
 * hand-made hex payload, and read the result back from the sensor settings, the area table and
 * signal spies. Tests that look at area rows first send the sensing reply, because it decides how
 * many rows and protection regions exist. The last test drives the whole path instead: blocks
 * committed in the emulator are read over TCP or a pty and must end up in the same settings.
 */
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "emulatorlink.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "rvprotocols.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Two upper-case hex digits, so 8 gives "08" and 128 gives "80". The value must lie between 0 and
// 255: padding does not shorten a longer number, and a third digit would shift every field after
// it.
QByteArray hex2(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// Pads to the fixed field width of the project texts. The count is in bytes, so callers encode to
// Latin-1 first; a text over 128 bytes is not cut and would push the following fields out of
// place.
QByteArray text128(const QByteArray &text)
{
    return text.leftJustified(128, ' ');
}

// Response-time lists: every entry of list n (0 to 3) holds the value n + 3.
QByteArray responseTimeLists(int areas)
{
    // Each entry is two hex digits, which makes 256 characters for 32 areas and 1024 for 128. A
    // different value per list lets a test tell which list filled which delay.
    QByteArray out;
    for (int list = 0; list < 4; ++list)
        out += hex2(list + 3).repeated(areas);
    return out;
}

// One object of a version type with its decoder and an area model, as the scanner handle
// connects them.
struct Fixture
{
    explicit Fixture(int versionType)
        : protocol(makeRvProtocol(versionType))
        , decoder(makeRvDecoder(versionType))
    {
        protocol->createGenerator();
        protocol->connectCommandDecoder(decoder.get());
        protocol->setAreaModel(&table);
    }

    SafetyData::SafetySensorSettings *settings() const { return protocol->sensorSettings(); }
    // The sensing reply that shapes the areas: `areas` active, dual or single protection.
    void sense(int areas, bool dual)
    {
        // For 8 areas with single protection this builds "02080000": detection width 2, area count
        // 08 in hex, a zero byte, then the dual protection flag.
        emit decoder->geneSettingReadCommandDone("02" + hex2(areas) + "00" + (dual ? "01" : "00"));
    }

    // The protocol gets only the address of this table, so the table is declared first: members
    // are destroyed in reverse order, and it outlives both the protocol and the decoder.
    AreaTableModel table;
    std::unique_ptr<SafetyProtocol_t05> protocol;
    std::unique_ptr<SafetyProtocolCommand_t05> decoder;
};

// Four hex digits in two's complement. The mask keeps the low 16 bits, so -50 becomes "FFCE"
// instead of a number with a minus sign.
QByteArray hex4(int value)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(4, '0');
}

// A speed table of `areas` entries: the given (area, speed) pairs, 0x7FFF elsewhere.
QByteArray speedTable(int areas, const QMap<int, int> &speeds)
{
    QByteArray out;
    // Entries follow the area number from 0 without gaps, four characters each, so a table for 32
    // areas takes 128 characters. A pair whose area is not below the area count is silently left
    // out.
    for (int area = 0; area < areas; ++area)
        out += hex4(speeds.value(area, 0x7FFF));
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the two names and the column names must stay in
// step.
class TestRvSettingsReplies : public QObject
{
    Q_OBJECT

private slots:
    void sensing_data();
    void sensing();
    void interlock_data();
    void interlock();
    void referenceMonitor_data();
    void referenceMonitor();
    void masterSlaveMirroredEvenWhenOff();
    void ipAddress_data();
    void ipAddress();
    void areaSequence_data();
    void areaSequence();
    void responseTimes_data();
    void responseTimes();
    void commentsAreLatin1();
    void configurationId_data();
    void configurationId();
    void encoderTables_data();
    void encoderTables();
    void extendedEncoderBlocks_data();
    void extendedEncoderBlocks();
    void writeReplies_data();
    void writeReplies();
    void readFromTheEmulator_data();
    void readFromTheEmulator();
};

void TestRvSettingsReplies::sensing_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("dual");

    QTest::newRow("v01, 32 areas, dual") << 0 << 32 << true;
    QTest::newRow("2.3, 8 areas, single") << 5 << 8 << false;
    QTest::newRow("2.4, 128 areas, dual") << 7 << 128 << true;
}

void TestRvSettingsReplies::sensing()
{
    QFETCH(int, versionType);
    QFETCH(int, areas);
    QFETCH(bool, dual);

    Fixture f(versionType);
    // The spies are connected before the reply is sent; a signal raised earlier than its spy would
    // not be counted.
    QSignalSpy sensing(f.protocol.get(), &SafetyProtocol::sensingSettingReady);
    QSignalSpy auxiliary(f.protocol.get(), &SafetyProtocol::auxiliarySettingReady);
    f.sense(areas, dual);
    QCOMPARE(sensing.count(), 1);
    // One sensing reply has to announce both settings, because its dual protection flag is stored
    // in the auxiliary setting as well.
    QCOMPARE(auxiliary.count(), 1);
    QCOMPARE(f.protocol->areaCount(), areas);
    // The table holds one row more than the scanner has areas: row 0 comes in addition, and the
    // scanner's areas are rows 1 to the area count.
    QCOMPARE(f.table.rowCount(), areas + 1);
    QCOMPARE(f.settings()->sensingSetting()->activeAreas(), areas);
    QCOMPARE(f.settings()->sensingSetting()->minimumDetectionWidth(), 2);
    QCOMPARE(f.protocol->isDualProtectionEnabled(), dual);
    QCOMPARE(f.settings()->auxiliarySetting()->dualProtectionEnabled(), dual);
    // The first and last area stand for the whole range, so an off-by-one in shaping the rows
    // shows up at either end.
    for (int row : {1, areas}) {
        const QSharedPointer<AreaObject> area = f.table.remoteArea(row);
        QCOMPARE(area->protectionCount(), dual ? 2 : 1);
        // Region (3, 1) exists only with dual protection and region (4, 1) only with single
        // protection, so each area must have exactly one of the two.
        QCOMPARE(area->findRegionObject(3, 1) != nullptr, dual);
        QCOMPARE(area->findRegionObject(4, 1) != nullptr, !dual);
    }
}

void TestRvSettingsReplies::interlock_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QList<bool>>("commErrors");
    QTest::addColumn<QList<int>>("commModes");

    const QList<bool> no{false, false};
    const QList<int> zero{0, 0};
    // Each protection takes three bytes, and the mode follows from the first two together. The
    // first byte is non-zero when the interlock is on, so both 01 and 02 count as enabled.
    QTest::newRow("before 2.4: 01/02 is 1, 00/00 off") << 5 << QByteArray("010200" "000000") << QList<bool>{true, false}
                                                       << QList<int>{1, 0} << no << zero;
    QTest::newRow("before 2.4: 01/00 is 0") << 3 << QByteArray("010000" "020200") << QList<bool>{true, true}
                                            << QList<int>{0, 1} << no << zero;
    // The same bytes 01/02 that mean mode 1 before 2.4 mean mode 0 here. Two further pairs follow,
    // one per protection, with the communication error flag and its restart mode: "0101" gives on
    // with mode 1, "0100" on with mode 0.
    QTest::newRow("2.4: 01/02 is 0, 02/02 is 2")
        << 7 << QByteArray("010200" "020200" "0101" "0100") << QList<bool>{true, true} << QList<int>{0, 2}
        << QList<bool>{true, true} << QList<int>{1, 0};
    QTest::newRow("2.4 low-cost: 01/01 is 1, no comm error")
        << 8 << QByteArray("010100" "000000" "0000" "0000") << QList<bool>{true, false} << QList<int>{1, 0} << no
        << zero;
}

void TestRvSettingsReplies::interlock()
{
    QFETCH(int, versionType);
    QFETCH(QByteArray, data);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<int>, modes);
    QFETCH(QList<bool>, commErrors);
    QFETCH(QList<int>, commModes);

    Fixture f(versionType);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::interlockReady);
    emit f.decoder->interlockReadCommandDone(data);
    QCOMPARE(ready.count(), 1);
    for (int k = 0; k < 2; ++k) {
        InterlockSetting *interlock = f.settings()->interlockSetting(ProtectionType(k));
        QCOMPARE(interlock->enabled(), enabled.at(k));
        QCOMPARE(int(interlock->startRestartMode()), modes.at(k));
        QCOMPARE(interlock->communicationError(), commErrors.at(k));
        QCOMPARE(interlock->commErrRestartMode(), commModes.at(k));
    }
}

void TestRvSettingsReplies::referenceMonitor_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("tolerance");

    // A reply that says off ends after its flag and carries no tolerance, so the decoder's
    // receiver must not expect four more digits; the setting stays at 100.
    QTest::newRow("off: tolerance kept at 100") << QByteArray("00") << false << 100;
    // The tolerance is a four-digit hex number: 00C8 is 200.
    QTest::newRow("on: tolerance read") << QByteArray("01" "00C8") << true << 200;
}

void TestRvSettingsReplies::referenceMonitor()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, enabled);
    QFETCH(int, tolerance);

    Fixture f(5);
    // Starts from the opposite state, so the last check passes only if the reply itself changed
    // the protocol's flag.
    f.protocol->setReferenceMonitorEnabled(!enabled);
    emit f.decoder->refMoniReadCommandDone(data);
    QCOMPARE(f.settings()->referenceMonitorSetting()->enabled(), enabled);
    QCOMPARE(f.settings()->referenceMonitorSetting()->tolerance(), tolerance);
    QCOMPARE(f.protocol->isReferenceMonitorEnabled(), enabled);
}

void TestRvSettingsReplies::masterSlaveMirroredEvenWhenOff()
{
    Fixture f(5);
    f.sense(2, false);
    // Switches the function on first, so that area 1 carries the flag and the short "00" reply has
    // something to clear.
    emit f.decoder->masSlaReadCommandDone("01" "01" "02" "01");
    QVERIFY(f.table.remoteArea(1)->isMasterSlaveEnabled());
    // Created after the first reply, so it counts only the signal of the switch-off.
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::masterSlaveReady);
    emit f.decoder->masSlaReadCommandDone("00");
    QCOMPARE(ready.count(), 1);
    QVERIFY(!f.settings()->masterSlaveSetting()->enabled());
    QVERIFY(!f.table.remoteArea(1)->isMasterSlaveEnabled());
}

void TestRvSettingsReplies::ipAddress_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");

    // Each address is twelve characters without dots, cut into groups of three: "010001002254"
    // splits into 010, 001, 002 and 254 and reads as 10.1.2.254. The groups are decimal, so a
    // leading zero must not turn them into octal.
    QTest::newRow("groups without leading zeros")
        << QByteArray("010001002003" "255255255000" "010001002254") << "10.1.2.3" << "255.255.255.0" << "10.1.2.254";
    // A group that is no decimal number reads as 0, and so does a negative one.
    QTest::newRow("a hexadecimal prefix") << QByteArray("010001002003" "255255255000" "0x1001002254")
                                          << "10.1.2.3" << "255.255.255.0" << "0.1.2.254";
    // The second group of the address is "-01" and the last group of the gateway is "-54". Only
    // the group concerned becomes 0; its neighbours keep their values.
    QTest::newRow("a minus sign") << QByteArray("010-01002003" "255255255000" "010001002-54")
                                  << "10.0.2.3" << "255.255.255.0" << "10.1.2.0";
}

void TestRvSettingsReplies::ipAddress()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);

    Fixture f(2);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::addressReady);
    emit f.decoder->addressReadCommandDone(payload);
    QCOMPARE(ready.count(), 1);
    IPAddressSetting *address = f.settings()->ipAddressSetting();
    QCOMPARE(address->ipAddress(), ip);
    QCOMPARE(address->subnetMask(), mask);
    QCOMPARE(address->defaultGateway(), gateway);
}

void TestRvSettingsReplies::areaSequence_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("areas");

    QTest::newRow("32 areas") << 5 << 32;
    QTest::newRow("128 areas") << 7 << 128;
}

void TestRvSettingsReplies::areaSequence()
{
    QFETCH(int, versionType);
    QFETCH(int, areas);

    // Area 0: own position only; area 1: every area; area 2: areas 0 and 5 (and its own); the
    // last area of every block of 32: area 0.
    const int width = areas == 32 ? 2 : 1;
    // Builds one matrix row with a 1 at each listed area. The entry -1 is no area but a marker
    // that sets the whole row.
    auto row = [&](const QList<int> &ones) {
        QByteArray out;
        for (int k = 0; k < areas; ++k)
            out += QByteArray(width - 1, '0') + (ones.contains(k) || ones.contains(-1) ? "1" : "0");
        return out;
    };
    QByteArray matrix = row({0}) + row({-1}) + row({0, 2, 5});
    // Continues at 3 because areas 0 to 2 are already in the matrix. Areas 31, 63, 95 and 127 get
    // a destination, so every block of 32 contributes at least one entry.
    for (int i = 3; i < areas; ++i)
        matrix += row(i % 32 == 31 ? QList<int>{0} : QList<int>{});
    Fixture f(versionType);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::areaSequenceReady);
    if (areas == 32) {
        emit f.decoder->areaSeqReadCommandDone("01" + matrix);
    } else {
        const int rowSize = areas;
        // The large matrix arrives in blocks of 32 rows, each with its own enable flag and the
        // number of its first area. With 128 areas that is four replies of 4096 matrix characters,
        // starting at 0, 32, 64 and 96.
        for (int from = 0; from < areas; from += 32)
            emit f.decoder->areaSeq2ReadCommandDone("01" + matrix.mid(from * rowSize, 32 * rowSize), from);
    }
    QCOMPARE(ready.count(), areas / 32);
    AreaSequenceSetting *sequence = f.settings()->areaSequenceSetting();
    QVERIFY(sequence->enabled());
    const QVector<AreaSequenceDestination> table = sequence->destination();
    // Areas without a destination other than themselves get no entry. That leaves areas 1 and 2
    // plus one area per block: 3 entries for 32 areas, 6 for 128. The later blocks must add to the
    // entries of the earlier ones, not replace them.
    QCOMPARE(table.size(), 2 + areas / 32);
    QCOMPARE(table.at(0).areaId(), 1);
    // The area's own position is not a destination, so a full row yields one entry fewer than
    // there are areas and still counts as all assigned.
    QCOMPARE(table.at(0).destination().size(), areas - 1);
    QVERIFY(table.at(0).allAssigned());
    QCOMPARE(table.at(1).areaId(), 2);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments.
    QCOMPARE(table.at(1).destination(), (QVector<int>{0, 5}));
    QVERIFY(!table.at(1).allAssigned());
    for (int block = 0; block < areas / 32; ++block) {
        QCOMPARE(table.at(2 + block).areaId(), 32 * block + 31);
        QCOMPARE(table.at(2 + block).destination(), QVector<int>{0});
        QVERIFY(!table.at(2 + block).allAssigned());
    }
}

void TestRvSettingsReplies::responseTimes_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("dualLater");

    QTest::newRow("32-area list, 8 areas, single") << 5 << 8 << false << false;
    QTest::newRow("32-area list, 8 areas, dual") << 3 << 8 << true << false;
    QTest::newRow("128-area list, 40 areas, single") << 7 << 40 << false << false;
    // Dual protection switched on after the areas were shaped.
    QTest::newRow("dual switched on later") << 7 << 8 << false << true;
}

void TestRvSettingsReplies::responseTimes()
{
    QFETCH(int, versionType);
    QFETCH(int, areas);
    QFETCH(bool, dual);
    QFETCH(bool, dualLater);

    Fixture f(versionType);
    f.sense(areas, dual);
    // The areas were shaped with single protection, so this call has to create the second
    // protection regions before the reply arrives; otherwise lists 2 and 3 would have nowhere to
    // go.
    if (dualLater)
        f.protocol->setDualProtectionEnabled(true);
    // One row more than the scanner's areas: its entries are defaults.
    f.table.setItemCount(areas + 2);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::responseTimeReady);
    // The reply covers the 32 or 128 areas of the protocol version, whatever number is active, so
    // it has entries beyond the last active area too.
    emit f.decoder->respTimeReadCommandDone(responseTimeLists(versionType == 7 ? 128 : 32));
    QCOMPARE(ready.count(), 1);

    RegionObject *protection = f.table.remoteArea(areas)->findRegionObject(3, 0);
    // The lists arrive as off delay and on delay of the first protection, then the same pair for
    // the second. With n + 3 in list n that gives 3 and 4 here, and 5 and 6 for the second region.
    QCOMPARE(protection->offDelay(), 3);
    QCOMPARE(protection->onDelay(), 4);
    // A single-protection area has no second protection region: it is skipped, not touched.
    RegionObject *second = f.table.remoteArea(areas)->findRegionObject(3, 1);
    dual = dual || dualLater;
    QCOMPARE(second != nullptr, dual);
    if (dual) {
        QCOMPARE(second->offDelay(), 5);
        QCOMPARE(second->onDelay(), 6);
    }
    // The row beyond the scanner's areas was never shaped: it has no second protection
    // region, which the dual lists skip.
    QCOMPARE(f.table.remoteArea(areas + 1)->findRegionObject(3, 1), nullptr);
    RegionObject *beyond = f.table.remoteArea(areas + 1)->findRegionObject(3, 0);
    if (beyond) {
        // 2 and 9 are default delays. The reply does hold an entry at this position, with 3 and 4,
        // and it must not be applied.
        QCOMPARE(beyond->offDelay(), 2);
        QCOMPARE(beyond->onDelay(), 9);
    }
}

void TestRvSettingsReplies::commentsAreLatin1()
{
    Fixture f(5);
    f.sense(2, false);
    // In Latin-1 each of these letters is one byte. In UTF-8 the umlauts would take two, and
    // decoding the reply that way would spoil the text.
    const QByteArray latin = QStringLiteral("Presse Süd Größe").toLatin1();
    QByteArray data = text128(latin) + text128("2026/12/12") + text128(QStringLiteral("Jürgen").toLatin1());
    // The area comments start after three leading fields: product ID, date and user name. Only two
    // areas were shaped, so "beyond" has no scanner area to go to and must do no harm.
    data += text128(QStringLiteral("Zone Nord à gauche").toLatin1()) + text128("second") + text128("beyond");
    // Fills up to 32 area comments: three texts and 29 blank fields. With the leading fields the
    // reply has 35 fields, or 4480 bytes.
    data += text128("").repeated(29);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::generalSettingReady);
    emit f.decoder->projInfoReadCommandDone(data, 0);
    QCOMPARE(ready.count(), 1);
    // The comparison is exact, so the padding blanks must have been removed while the blanks
    // between the words remain.
    QCOMPARE(f.settings()->generalSetting()->productID(), QStringLiteral("Presse Süd Größe"));
    QCOMPARE(f.settings()->generalSetting()->userName(), QStringLiteral("Jürgen"));
    QCOMPARE(f.table.remoteArea(1)->comment(), QStringLiteral("Zone Nord à gauche"));
    QCOMPARE(f.table.remoteArea(2)->comment(), QStringLiteral("second"));
}

void TestRvSettingsReplies::configurationId_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("notFull");

    // The reply is two fields of eight characters. A field without "0x" gets it in front, which
    // makes ten characters; one that already has it, as in the next row, stays at eight.
    QTest::newRow("prefix added") << QByteArray("1A2B3C4D" "00FF00FF") << "0x1A2B3C4D" << "0x00FF00FF";
    QTest::newRow("prefix kept") << QByteArray("0x1A2B3C" "0x00FF00") << "0x1A2B3C" << "0x00FF00";
}

void TestRvSettingsReplies::configurationId()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, full);
    QFETCH(QString, notFull);

    Fixture f(7);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::configurationIdReady);
    emit f.decoder->configIdReadCommandDone(data);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(f.settings()->generalSetting()->configurationID(), full);
    QCOMPARE(f.settings()->generalSetting()->configurationIDNotFull(), notFull);
}

using SpeedRow = QList<int>; // fromSpeed, toSpeed, selectArea
using SpeedMap = QMap<int, int>;

void TestRvSettingsReplies::encoderTables_data()
{
    QTest::addColumn<SpeedMap>("lower");
    QTest::addColumn<SpeedMap>("upper");
    QTest::addColumn<QList<SpeedRow>>("speeds");

    // Areas 1, 3 and 0 have the lower speeds 100, 200 and 300, so the list comes out in that
    // order. Area 2 has no speed in either map and must not appear.
    QTest::newRow("sorted by lower speed") << QMap<int, int>{{0, 300}, {1, 100}, {3, 200}}
                                           << QMap<int, int>{{0, 900}, {1, 700}, {3, 800}}
                                           << QList<SpeedRow>{{100, 700, 1}, {200, 800, 3}, {300, 900, 0}};
    // Areas 2 and 4 share the lower speed 100, so the area number decides between them. Area 7
    // shows that a negative speed sorts first and that an upper speed of 0 is a real value, not an
    // empty entry.
    QTest::newRow("equal speeds: lower area first") << QMap<int, int>{{4, 100}, {2, 100}, {7, -50}}
                                                    << QMap<int, int>{{4, 400}, {2, 300}, {7, 0}}
                                                    << QList<SpeedRow>{{-50, 0, 7}, {100, 300, 2}, {100, 400, 4}};
}

void TestRvSettingsReplies::encoderTables()
{
    // The alias is needed here: the comma in QMap<int, int> would be taken as a separator between
    // macro arguments.
    QFETCH(SpeedMap, lower);
    QFETCH(SpeedMap, upper);
    QFETCH(QList<SpeedRow>, speeds);

    // Four patterns: encoder input, static input (area 5: 50 to 150), two unused.
    QByteArray data = "01" "0032" "0064" "05";
    data += "01" "01" "00" "00";
    data += "02" "01" "00" "00";
    data += "00" "00" "00" "00";
    // All the lower speed tables come first, one per pattern, and then all the upper ones. A
    // pattern's two speeds thus lie four tables apart, which is 512 characters.
    data += speedTable(32, lower) + speedTable(32, {{5, 50}}) + speedTable(32, {}) + speedTable(32, {});
    data += speedTable(32, upper) + speedTable(32, {{5, 150}}) + speedTable(32, {}) + speedTable(32, {});
    // Guards the hand-made payload: 12 characters of header, three rows of 8, and eight tables of
    // 128.
    QCOMPARE(data.size(), 1060);

    Fixture f(0);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::encoderInputReady);
    emit f.decoder->encInputReadCommandDone(data);
    QCOMPARE(ready.count(), 1);
    EncoderInputSetting *encoder = f.settings()->encoderInputSetting();
    QVERIFY(encoder->enabled());
    QCOMPARE(encoder->encoderPulse(), (QList<int>{50, 100}));
    QCOMPARE(encoder->errorTolerance(), 5);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QCOMPARE(patterns.size(), 4);
    const QVector<EncoderSpeedArgs> got = patterns.at(0).speeds();
    // The list may be longer than the number of used areas, so only the leading entries are
    // compared.
    QVERIFY(got.size() >= speeds.size());
    for (int e = 0; e < speeds.size(); ++e) {
        QCOMPARE(got.at(e).fromSpeed, speeds.at(e).at(0));
        QCOMPARE(got.at(e).toSpeed, speeds.at(e).at(1));
        QCOMPARE(got.at(e).selectArea, speeds.at(e).at(2));
    }
    QCOMPARE(patterns.at(1).staticArea(), 5);
    QCOMPARE(patterns.at(1).independ1_or_Static12_FromSpeed_2Input(), 50);
    QCOMPARE(patterns.at(1).independ1_or_Static12_ToSpeed_2Input(), 150);
}

void TestRvSettingsReplies::extendedEncoderBlocks_data()
{
    QTest::addColumn<bool>("enabled");

    QTest::newRow("enabled") << true;
    QTest::newRow("disabled: patterns kept") << false;
}

void TestRvSettingsReplies::extendedEncoderBlocks()
{
    QFETCH(bool, enabled);

    // Patterns 1 and 8 use the encoder input; pattern 1's independent speeds are -2000 (F830)
    // and 32767.
    QByteArray first = (enabled ? "01" : "00") + QByteArray("01" "0032" "0064" "05");
    first += "01" + QByteArray("00").repeated(7);
    // One byte per pattern again, now for eight patterns: the first and the last are set to
    // encoder input.
    first += "02" + QByteArray("00").repeated(6) + "02";
    first += QByteArray("00").repeated(8) + QByteArray("00").repeated(8);
    first += "F830" + QByteArray("0000").repeated(7);
    first += "7FFF" + QByteArray("0000").repeated(7);
    QCOMPARE(first.size(), 142);
    // Eight tables of 128 areas, 4096 characters. The middle six are unused, and the last belongs
    // to pattern 8, so a wrong table offset would show in its speeds.
    QByteArray lower = speedTable(128, {{100, 300}, {40, 100}, {127, 200}}) + speedTable(128, {}).repeated(6)
        + speedTable(128, {{5, 250}});
    // The upper speeds sit at other areas than the lower ones on purpose. Lower speeds sorted are
    // 100, 200 and 300 for areas 40, 127 and 100; upper speeds sorted are 700, 800, 900 and 1000.
    // They are joined by rank, and 1000 finds no partner.
    QByteArray upper = speedTable(128, {{1, 900}, {2, 700}, {3, 800}, {4, 1000}}) + speedTable(128, {}).repeated(6)
        + speedTable(128, {{6, 650}});

    Fixture f(7);
    QSignalSpy ready(f.protocol.get(), &SafetyProtocol::extendedEncoderInputReady);
    // Taken before any reply, to have the pattern count that a disabled reply must leave alone.
    const QVector<EncoderPatternSetting> before = f.settings()->encoderInputSetting()->patterns();
    emit f.decoder->extendedEncoder1ReadCommandDone(first, 0);
    // The general part has to come before the speed blocks, since it sets up the patterns they
    // fill. Number 4 carries the lower speeds here and number 5 the upper ones.
    emit f.decoder->extendedEncoder1ReadCommandDone(lower, 4);
    emit f.decoder->extendedEncoder1ReadCommandDone(upper, 5);
    // Each block is announced separately, even when the encoder input is disabled.
    QCOMPARE(ready.count(), 3);
    EncoderInputSetting *encoder = f.settings()->encoderInputSetting();
    QCOMPARE(encoder->enabled(), enabled);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    if (!enabled) {
        QCOMPARE(patterns.size(), before.size());
        return;
    }
    QCOMPARE(patterns.size(), 8);
    QCOMPARE(encoder->inputPattern(), 8);
    QCOMPARE(patterns.at(0).independ2_FromSpeed_2Input(), -2000);
    const QVector<EncoderSpeedArgs> speeds = patterns.at(0).speeds();
    // Three lower speeds grow the list from its one entry; upper speeds fill only those.
    QCOMPARE(speeds.size(), 3);
    QCOMPARE(speeds.at(0).fromSpeed, 100);
    QCOMPARE(speeds.at(0).selectArea, 40);
    QCOMPARE(speeds.at(1).selectArea, 127);
    QCOMPARE(speeds.at(2).fromSpeed, 300);
    QCOMPARE(speeds.at(2).selectArea, 100);
    QCOMPARE(speeds.at(0).toSpeed, 700);
    QCOMPARE(speeds.at(1).toSpeed, 800);
    QCOMPARE(speeds.at(2).toSpeed, 900);
    // The last pattern's tables are the last of each block.
    const QVector<EncoderSpeedArgs> last = patterns.at(7).speeds();
    QCOMPARE(last.size(), 1);
    QCOMPARE(last.at(0).fromSpeed, 250);
    // The selected area comes from the lower table. The upper speed 650 was sent for area 6 and
    // still joins this entry, as both are first in their order.
    QCOMPARE(last.at(0).selectArea, 5);
    QCOMPARE(last.at(0).toSpeed, 650);
}

void TestRvSettingsReplies::writeReplies_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("signal");

    // The header names the block that was written. Only 00 and 08 may raise one of the two watched
    // signals.
    QTest::newRow("00 sensing") << QByteArray("00") << "sensingSettingWrote";
    QTest::newRow("08 encoder") << QByteArray("08") << "encoderInputSettingWrote";
    QTest::newRow("09 IP address: nothing") << QByteArray("09") << "";
    QTest::newRow("0A: no sensing signal") << QByteArray("0A") << "";
    QTest::newRow("18: nothing") << QByteArray("18") << "";
}

void TestRvSettingsReplies::writeReplies()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, signal);

    Fixture f(7);
    ProtocolSignalLog log(f.protocol.get());
    QSignalSpy errors(f.protocol.get(), &AbstractProtocol::errorDetected);
    QSignalSpy sensing(f.protocol.get(), &SafetyProtocol::sensingSettingWrote);
    QSignalSpy encoder(f.protocol.get(), &SafetyProtocol::encoderInputSettingWrote);
    SafetyProtocolCommand::SendData sent;
    sent.header = header;
    sent.data = "0123";
    emit f.decoder->settingWriteCommandDone(sent);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(sensing.count(), signal == "sensingSettingWrote" ? 1 : 0);
    QCOMPARE(encoder.count(), signal == "encoderInputSettingWrote" ? 1 : 0);
    // The written data is kept for every header, including those that raise neither signal.
    QCOMPARE(f.protocol->lastWrittenData(), QByteArray("0123"));
}

void TestRvSettingsReplies::readFromTheEmulator_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");

    QTest::newRow("v01 over TCP") << 0 << false;
    QTest::newRow("v02 over the pty") << 2 << true;
    QTest::newRow("2.3 over TCP") << 5 << false;
    QTest::newRow("2.3 low-cost over the pty") << 6 << true;
    QTest::newRow("2.4 over TCP") << 7 << false;
    QTest::newRow("2.4 over the pty") << 7 << true;
    QTest::newRow("2.4 low-cost over TCP") << 8 << false;
}

void TestRvSettingsReplies::readFromTheEmulator()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);

    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, versionType));
    // Types 7 and 8 are the 2.4 scanners; they use the longer interlock block and its other mode
    // coding.
    const bool v24 = versionType >= 7;
    EmulatorDeviceState &state = emulator.deviceState();
    // The same layout as the sensing reply in the fixture: width 3, hex 10 for 16 areas, then dual
    // protection on.
    state.setCommittedBlock("S00", "0310" "00" "01");
    state.setCommittedBlock("S03", "010203" "000000");
    state.setCommittedBlock("S05", "01" "01F4");
    state.setCommittedBlock("S07", "01" "02" "03" "01");
    state.setCommittedBlock("S09", "192168001010" "255255000000" "192168001001");
    // Only the 2.4 block has the last two pairs. "0202" switches the communication error on for
    // the second protection, and the first bytes 02/02 mean mode 2, but mode 1 before 2.4.
    state.setCommittedBlock("S04", v24 ? QByteArray("020200" "010100" "0000" "0202") : QByteArray("020200" "010100"));

    Fixture f(versionType);
    std::unique_ptr<KConnection> link = openEmulatorLink(emulator, serial);
    QVERIFY(link);
    f.protocol->setConnection(link.get());
    ProtocolSignalLog log(f.protocol.get());
    QVERIFY(f.protocol->readParameters());
    // Reading goes through a command queue. The macro keeps the event loop running until the queue
    // is empty, or fails after the timeout, so the settings below are checked only once the
    // replies are in.
    QTRY_VERIFY_WITH_TIMEOUT(f.protocol->isQueueEmpty(), TestWaits::eventMs);
    QCOMPARE(log.problems(), QStringList());

    SafetyData::SafetySensorSettings *settings = f.settings();
    QCOMPARE(settings->sensingSetting()->minimumDetectionWidth(), 3);
    QCOMPARE(settings->sensingSetting()->activeAreas(), 16);
    QCOMPARE(f.table.rowCount(), 17);
    QVERIFY(f.protocol->isDualProtectionEnabled());
    QVERIFY(settings->edmSetting(ProtectionType(0))->enabled());
    QVERIFY(settings->referenceMonitorSetting()->enabled());
    QCOMPARE(settings->referenceMonitorSetting()->tolerance(), 500);
    QVERIFY(settings->masterSlaveSetting()->enabled());
    QCOMPARE(settings->masterSlaveSetting()->currentDevice(), 2);
    QCOMPARE(settings->masterSlaveSetting()->slaveCount(), 3);
    QCOMPARE(int(settings->interlockSetting(ProtectionType(0))->startRestartMode()), v24 ? 2 : 1);
    QCOMPARE(settings->interlockSetting(ProtectionType(1))->communicationError(), v24);
    // The low-cost scanners never read their IP address block back.
    const bool lowCost = versionType == 6 || versionType == 8;
    // For the low-cost types the check is reversed: the address must differ from the committed
    // one, which shows that the block was not read.
    QCOMPARE(settings->ipAddressSetting()->ipAddress() == QStringLiteral("192.168.1.10"), !lowCost);
    // The link is declared after the fixture and so is destroyed before it, while the protocol was
    // given just a raw pointer. Detaching here happens while both still exist.
    f.protocol->detachConnection();
}

// Supplies main() and runs the slots. The moc file has to be included below it because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestRvSettingsReplies)
#include "tst_rvsettingsreplies.moc"
