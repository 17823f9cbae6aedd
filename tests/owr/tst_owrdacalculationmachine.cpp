/*
 * Runs the four DA calculation state machines from an old table to a new one and checks the
 * result. A table has sixteen entries: the eight channels' low values, then their high values. A
 * test sets the old table, starts the machine and waits in the event loop for its success or
 * failure signal. CalcRelay answers the machine's requests in between; the last test puts an
 * emulated sensor behind command objects in that place. Requested DA values, request order, log
 * lines and the new table are compared with worked numbers. Singletons and the wait scale outlive
 * a test, so they are reset around each one.
 */
#include "handletestsupport.h"
#include "owr/calculation/owrdacalculationmachine_no1.h"
#include "owr/calculation/owrdacalculationmachine_no2.h"
#include "owr/calculation/owrdacalculationmachine_no3.h"
#include "owr/calculation/owrdacalculationmachine_no4.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using CalcMachine = OWR_VariablePitchBase;

// Plays the main machine and the dialog; a reading gives channel c the value reading(c, DA).
struct CalcRelay {
    // The handlers keep the address of this relay and use the machine as receiver, so a relay must
    // stay where it was built while its machine runs. A copy would leave the handlers writing to
    // the first object.
    explicit CalcRelay(CalcMachine &m)
        : machine(m)
    {
        // A zero timer delivers the answer from the event loop, after the machine's emit has
        // returned, so the machine is not re-entered from its own signal. With the machine as
        // timer context, a pending answer is dropped if the machine is destroyed first. The
        // handlers copy this lambda, because the local ends with the constructor.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        QObject::connect(&machine, &CalcMachine::changeSettingModeSignal, &machine, [this, later] {
            requests << "setting";
            later([this] { machine.changedSettingMode(); });
        });
        QObject::connect(&machine, &CalcMachine::changeNormalModeSignal, &machine, [this, later] {
            requests << "normal";
            later([this] { machine.changedNormalMode(); });
        });
        // Channel and DA writes are acknowledged through the same slot without an argument, so the
        // acknowledgement does not say which write it belongs to; the order of the requests has to
        // settle that.
        QObject::connect(&machine, &CalcMachine::setContamiChSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("ch %1").arg(value);
            later([this] { machine.configurationWriteDone(); });
        });
        QObject::connect(&machine, &CalcMachine::setContamiDaSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("da %1").arg(value);
            // Stored at the time of the request, so that readings asked for later are worked out
            // for this DA value. The das list keeps the search path free of the other requests.
            da = value;
            das << value;
            later([this] { machine.configurationWriteDone(); });
        });
        QObject::connect(&machine, &CalcMachine::getContamiDataSignal, &machine,
                         [this, later](OWR_ContamiDataMachine::ContamiDataGetType type) {
                             requests << QStringLiteral("read %1").arg(int(type));
                             QVector<int> values;
                             // Readings are worked out when they are asked for and go into the
                             // delayed answer by copy. Channels count from 0 here, so reading(0,
                             // da) belongs to what the tests' comments call channel 1.
                             for (int c = 0; c < 8; ++c)
                                 values << reading(c, da);
                             later([this, values] {
                                 OWR_ContamiDetail detail;
                                 detail.setContamiValues(values);
                                 machine.setContamiAve(detail);
                             });
                         });
    }

    CalcMachine &machine;
    QStringList requests;
    QList<int> das;
    int da = 0;
    // Returns 0 until a test sets its own function, so a machine that asks for a reading without
    // one still gets an answer.
    std::function<int(int, int)> reading = [](int, int) { return 0; };
};

// Gives the eight channels equal values: table(1000, 1300) holds 1000 at entries 0 to 7 and 1300
// at entries 8 to 15.
QVector<int> table(int low, int high)
{
    return QVector<int>(8, low) + QVector<int>(8, high);
}

// The calculation of the second (2), third (3) or fourth (4) scanner board.
std::unique_ptr<CalcMachine> memberMachine(int member)
{
    if (member == 2)
        return std::make_unique<OWR_DACalculationMachine_No2>();
    if (member == 3)
        return std::make_unique<OWR_DACalculationMachine_No3>();
    // Any number other than 2 or 3 ends here. The data rows that use this helper pass 2, 3 or 4;
    // tests of the first board build its machine directly.
    return std::make_unique<OWR_DACalculationMachine_No4>();
}

} // namespace

// A slot whose name ends in _data fills the rows for the slot named without that ending, which Qt
// Test then runs once per row. init and cleanup run around each row as well.
class TestOwrDACalculationMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        OwrTest::resetSingletons();
        OwrWait::setScaleForTests(0.01);
    }
    // Qt Test also calls this after a failed check has left the test early, so the 0.01 scale does
    // not carry over into the next test.
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // The reading 1500 - DA is 500 at 1000 and 400 at 1100, so the coarse walk by 100 first passes
    // below 470 at 1100 and goes back to 1000. The walk by 10 meets exactly 470 at 1030, which
    // does not count as below, and 460 at 1040. The found value is the last one before the
    // crossing, 1030.
    void no1SearchAndTableWithItsLog()
    {
        QTemporaryDir dir;
        // The log goes into a temporary directory, which has to outlive the run because the lines
        // are read back at the end of the test.
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_DACalculationMachine_No1 machine;
        machine.setContamiTable(table(1000, 1300));
        CalcRelay relay(machine);
        relay.reading = [](int, int da) { return 1500 - da; };
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        // Spins the event loop until the count is reached; without it neither the state machine
        // nor the relay's zero timers would run.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QCOMPARE(relay.das, (QList<int>{700, 800, 900, 1000, 1100, 1000, 1010, 1020, 1030, 1040}));
        // One search step in full: setting mode, channel, DA value, normal mode, then two readings
        // at the same DA value.
        QCOMPARE(relay.requests.mid(0, 6), (QStringList{"setting", "ch 0", "da 700", "normal", "read 0", "read 0"}));
        // Low is 1030 - 200 = 830. High keeps the old ratio of high to found value: 1030 x 1300 /
        // (1000 + 200) = 1115.8, truncated to 1115.
        QCOMPARE(machine.newContamiTable(), table(830, 1115));
        const QStringList log = OwrTest::currentLogMessages();
        const int block = log.indexOf(QStringLiteral("--- Adjust table value(No offset) ---"));
        // indexOf gives -1 for a missing line, and 0 would leave no line before the block, so both
        // have to be ruled out before block - 1 is used.
        QVERIFY(block > 0);
        QCOMPARE(log.at(block - 1), QStringLiteral("OWR_DACalculationMachine_No1::entryHighDAValueCalculateState_Func"));
        // The block shows the sum by which the table is made: 1030 + (-200) = 830 and 1115 + 0 =
        // 1115. Lists end with a comma and a space, which belong to the expected text.
        const QStringList expected{
            "--- Adjust table value(No offset) ---",
            "[newLow_NoOffset ]1030, 1030, 1030, 1030, 1030, 1030, 1030, 1030, ",
            "[newHigh_NoOffset]1115, 1115, 1115, 1115, 1115, 1115, 1115, 1115, ",
            "------",
            "--- Offset value ---",
            "[m_lowDAValueOffset]-200, -200, -200, -200, -200, -200, -200, -200, ",
            "[m_highDAValueOffset]0, 0, 0, 0, 0, 0, 0, 0, ",
            "------",
            "--- No offset + Offset = Write table value ---",
            "[m_newContamiTable]830, 830, 830, 830, 830, 830, 830, 830, 1115, 1115, 1115, 1115, 1115, 1115, 1115, 1115, ",
            "------",
            "[isResult]true"};
        QCOMPARE(log.mid(block, expected.size()), expected);
        const int constants = log.indexOf(QStringLiteral("[m_lowStartValue]700"));
        QVERIFY(constants > 0);
        // These seven lines must follow one another without a gap. They fix the constants behind
        // the numbers above: start 700, target 470, the two offsets, the legal range 0 to 4095 and
        // the pitches 100 and 10.
        QCOMPARE(log.mid(constants, 7),
                 (QStringList{"[m_lowStartValue]700", "[m_adjustTargetValue]470",
                              "[m_lowDAValueOffset]-200, -200, -200, -200, -200, -200, -200, -200, ",
                              "[m_highDAValueOffset]0, 0, 0, 0, 0, 0, 0, 0, ", "[m_minContamiDAValue]0",
                              "[m_maxContamiDAValue]4095", "[m_adjustPichList]100, 10, "}));
    }

    // Channel 1 crosses below 470 at 760, the others at 960; every channel has its own old low and
    // high value, so a reading or a table entry taken from another channel changes the result.
    void eachChannelKeepsItsOwnReadingAndTableEntries()
    {
        OWR_DACalculationMachine_No1 machine;
        // The sums old low + 200 run from 1000 to 1700 in steps of 100, so each channel divides by
        // a number of its own and a mixed-up entry shows in the result.
        machine.setContamiTable(QVector<int>{800, 900, 1000, 1100, 1200, 1300, 1400, 1500,
                                             1500, 1375, 1200, 1950, 700, 1125, 2400, 3400});
        CalcRelay relay(machine);
        // A step from 1000 to 0 passes the target 470 at one exact DA value, so the found value
        // depends on the crossing alone and not on a slope.
        relay.reading = [](int channel, int da) { return da >= (channel == 0 ? 760 : 960) ? 0 : 1000; };
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        // The coarse walk goes on until the last channel has crossed: channel 1 at 800, the others
        // at 1000. The fine walk then starts once from 700 for channel 1 and once from 900 for the
        // seven others, which share their steps. Channel 2 shows the truncation in the table
        // below: 950 x 1375 / 1100 = 1187.5 becomes 1187.
        QCOMPARE(relay.das, (QList<int>{700, 800, 900, 1000, 700, 710, 720, 730, 740, 750, 760, 900, 910, 920, 930,
                                        940, 950, 960}));
        // Found: channel 1 at 750, the others at 950. Low = found - 200; high = found x old high /
        // (old low + 200), truncated: 750 x 1.5, 950 x 1.25, 950 x 1, 950 x 1.5, 950 x 0.5,
        // 950 x 0.75, 950 x 1.5, 950 x 2.
        QCOMPARE(machine.newContamiTable(), (QVector<int>{550, 750, 750, 750, 750, 750, 750, 750,
                                                          1125, 1187, 950, 1425, 475, 712, 1425, 1900}));
    }

    // This member has no offsets, so the high value would be 2000 x 2000 / 1000 = 4000. That lies
    // inside the DA range, but the member holds high values at 3800 and still succeeds.
    void no4LimitsHighValues()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_DACalculationMachine_No4 machine;
        machine.setContamiTable(table(1000, 2000));
        CalcRelay relay(machine);
        // Falls below 10 from 1990 down: found 2000 after three stages.
        relay.reading = [](int, int da) { return da - 1990; };
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        // Entry 4 follows setting mode, channel, DA value and normal mode, so it is the first
        // reading. Type 9 is asked for here, where the first board asks for type 0.
        QCOMPARE(relay.requests.at(4), QStringLiteral("read 9"));
        QCOMPARE(machine.newContamiTable(), table(2000, 3800));
        const QStringList log = OwrTest::currentLogMessages();
        // The log counts channels from 1. With equal channels the limit has to be applied, and
        // logged, eight times.
        for (int c = 1; c <= 8; ++c)
            QVERIFY(log.contains(QStringLiteral("[CH%1]Force set value.").arg(c)));
        // The loop above has shown that the CH8 line exists, so its index is not -1, and the
        // comparison really proves that the limit comes before the final result line.
        QVERIFY(log.indexOf(QStringLiteral("[CH8]Force set value.")) < log.indexOf(QStringLiteral("[isResult]true")));
        QVERIFY(log.contains(QStringLiteral("[m_adjustPichList]100, 30, 10, ")));
    }

    // Each member's own start value, target, walk direction, pitches, offsets and acquisition type.
    // Channel 1 reads exactly the target at the DA value where the other channels just cross it, so
    // it is found one pitch further on.
    void memberSearchAndTable_data()
    {
        // A row's channel1Base is the base for channel 1 only; the test adds one for the other
        // channels. For No2 that gives 2200 - 1730 = 470 on channel 1, not yet above the target,
        // and 471 on the others, which is. So channel 1 is found at 1730 and the others at 1740.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("channel1Base");
        QTest::addColumn<QVector<int>>("oldTable");
        // The complete search path of the run. A skipped, repeated or reordered step fails the row
        // even when the table comes out right. In the No4 row the recorded values are 2000 and
        // 2100 after pitch 100, 2000 and 2010 after pitch 30, and the same again after pitch 10.
        QTest::addColumn<QList<int>>("das");
        QTest::addColumn<int>("readType");
        // Channel 8 has a ratio of its own in the No2 and No4 rows. For No2 it is 1740 x 1500 /
        // 2000 = 1305, plus 240 makes 1545; the offset is taken off the old high value before the
        // ratio and added back after it.
        QTest::addColumn<QVector<int>>("newTable");
        // No2: reading = base - DA, crossed above 470, walking down from 2100 by 100, then by 10.
        // Found: channel 1 at 1730, the others at 1740. Low = found - 500; high = found x (old high
        // - 240) / (old low + 500), truncated, + 240: ratio 1 except channel 8 (1500 / 2000).
        QTest::newRow("No2") << 2 << 2200
                             << QVector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1500,
                                             1740, 1740, 1740, 1740, 1740, 1740, 1740, 1740}
                             << QList<int>{2100, 2000, 1900, 1800, 1700, 1800, 1790, 1780, 1770, 1760, 1750,
                                           1740, 1730, 1720}
                             << 0
                             << QVector<int>{1230, 1240, 1240, 1240, 1240, 1240, 1240, 1240,
                                             1970, 1980, 1980, 1980, 1980, 1980, 1980, 1545};
        // No3: reading = base - DA, crossed above 235, walking down from 2500. Stage 1 ends with
        // channel 1 at 2000 and the others at 2100; stage 2 searches 2000 first. Found: channel 1
        // at 2000, the others at 2010. Low = found - 500; high offsets 400 on channels 1 and 8,
        // 240 on the others, all ratios 1 (1500 / 1500).
        QTest::newRow("No3") << 3 << 2235
                             << QVector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                             1900, 1740, 1740, 1740, 1740, 1740, 1740, 1900}
                             << QList<int>{2500, 2400, 2300, 2200, 2100, 2000, 1900, 2000, 1990, 2100, 2090,
                                           2080, 2070, 2060, 2050, 2040, 2030, 2020, 2010, 2000}
                             << 9
                             << QVector<int>{1500, 1510, 1510, 1510, 1510, 1510, 1510, 1510,
                                             2400, 2250, 2250, 2250, 2250, 2250, 2250, 2410};
        // No4: reading = DA - base, crossed below 10, walking down from 3000 by 100, 30, then 10.
        // Found: channel 1 at 2000, the others at 2010. No offsets; high = found x 1.5, channel 8
        // found x 2 = 4020, held at 3800.
        QTest::newRow("No4") << 4 << 1990
                             << QVector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                             1500, 1500, 1500, 1500, 1500, 1500, 1500, 2000}
                             << QList<int>{3000, 2900, 2800, 2700, 2600, 2500, 2400, 2300, 2200, 2100, 2000,
                                           1900, 2000, 1970, 2100, 2070, 2040, 2010, 1980, 2000, 1990, 2010,
                                           2000}
                             << 9
                             << QVector<int>{2000, 2010, 2010, 2010, 2010, 2010, 2010, 2010,
                                             3000, 3015, 3015, 3015, 3015, 3015, 3015, 3800};
    }
    void memberSearchAndTable()
    {
        QFETCH(int, member);
        QFETCH(int, channel1Base);
        QFETCH(QVector<int>, oldTable);
        QFETCH(QList<int>, das);
        QFETCH(int, readType);
        QFETCH(QVector<int>, newTable);
        const std::unique_ptr<CalcMachine> machine = memberMachine(member);
        machine->setContamiTable(oldTable);
        CalcRelay relay(*machine);
        // The other channels' base is one further: past the target where channel 1 is on it.
        const bool down = member == 4;
        // The three members walk down, but No4 sees its reading fall on the way while No2 and No3
        // see it rise, hence the two signs. The lambda holds its values by copy, as the relay
        // calls it later from the event loop.
        relay.reading = [channel1Base, down](int channel, int da) {
            const int base = channel == 0 ? channel1Base : channel1Base + 1;
            return down ? da - base : base - da;
        };
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        machine->start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QCOMPARE(relay.das, das);
        // The first DA request must be the member's own start value, taken from the head of the
        // row's path, and the reading type must be the same in both readings of the step.
        QCOMPARE(relay.requests.mid(0, 6), (QStringList{"setting", "ch 0", QStringLiteral("da %1").arg(das.first()),
                                                        "normal", QStringLiteral("read %1").arg(readType),
                                                        QStringLiteral("read %1").arg(readType)}));
        QCOMPARE(machine->newContamiTable(), newTable);
    }

    // Channel 1 of No2 and No3 is found at 500 (low value 0), channel 2 at 2100 with old values 524
    // and 2120: 2100 x (2120 - 240) / (524 + 500) = 3855.47, truncated 3855, + 240 = 4095. The
    // other channels are found at 1500 with a ratio of 1. Channel 1 of No4 walks down to DA 0.
    void rangeEndsAreLegal_data()
    {
        // The bases put each crossing between two fine steps. For No2, base 965 reads 465 at DA
        // 500 and 475 at 490, so channel 1 is found at 500. Its low value is 500 - 500 = 0, the
        // lowest legal one, and its high value 500 x 1500 / 1500 + 240 = 740.
        QTest::addColumn<int>("member");
        QTest::addColumn<QVector<int>>("bases");
        QTest::addColumn<QVector<int>>("oldTable");
        // Both ends of the range 0 to 4095 occur as results in the No2 and No3 rows and must be
        // accepted. A check that left out either end would turn these rows into failures.
        QTest::addColumn<QVector<int>>("newTable");
        // Reading = base - DA, crossed above 470.
        QTest::newRow("No2") << 2 << QVector<int>{965, 2565, 1965, 1965, 1965, 1965, 1965, 1965}
                             << QVector<int>{1000, 524, 1000, 1000, 1000, 1000, 1000, 1000,
                                             1740, 2120, 1740, 1740, 1740, 1740, 1740, 1740}
                             << QVector<int>{0, 1600, 1000, 1000, 1000, 1000, 1000, 1000,
                                             740, 4095, 1740, 1740, 1740, 1740, 1740, 1740};
        // Reading = base - DA, crossed above 235; high offsets 400 on channels 1 and 8.
        QTest::newRow("No3") << 3 << QVector<int>{730, 2330, 1730, 1730, 1730, 1730, 1730, 1730}
                             << QVector<int>{1000, 524, 1000, 1000, 1000, 1000, 1000, 1000,
                                             1900, 2120, 1740, 1740, 1740, 1740, 1740, 1900}
                             << QVector<int>{0, 1600, 1000, 1000, 1000, 1000, 1000, 1000,
                                             900, 4095, 1740, 1740, 1740, 1740, 1740, 1900};
        // Reading = DA - base, crossed below 10. Channel 1 (base 45) crosses first at DA 0 with
        // pitch 100 (recorded 100), then at 40 with pitch 30 (recorded 70), then at 50 with pitch
        // 10: found 60. The others are found at 2000. No offsets; high = found x 1.5.
        QTest::newRow("No4") << 4 << QVector<int>{45, 1990, 1990, 1990, 1990, 1990, 1990, 1990}
                             << QVector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                             1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500}
                             << QVector<int>{60, 2000, 2000, 2000, 2000, 2000, 2000, 2000,
                                             90, 3000, 3000, 3000, 3000, 3000, 3000, 3000};
    }
    void rangeEndsAreLegal()
    {
        QFETCH(int, member);
        QFETCH(QVector<int>, bases);
        QFETCH(QVector<int>, oldTable);
        QFETCH(QVector<int>, newTable);
        const std::unique_ptr<CalcMachine> machine = memberMachine(member);
        machine->setContamiTable(oldTable);
        CalcRelay relay(*machine);
        const bool down = member == 4;
        relay.reading = [bases, down](int channel, int da) {
            return down ? da - bases.at(channel) : bases.at(channel) - da;
        };
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        // Both signals are watched, so a wrongly refused table ends the wait at once instead of
        // running into the timeout.
        QSignalSpy failed(machine.get(), &OWR_AbstractMachine::failureSignal);
        machine->start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        // Compared before the success count, so that a failing row prints the machine's own text
        // and not just a wrong number.
        QCOMPARE(machine->errorMessage(), QString());
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(machine->newContamiTable(), newTable);
    }

    void illegalTableFails_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<QVector<int>>("oldTable");
        // The low half that is expected although the run fails. In the No2 row the high value
        // would be legal, 400 x (1000 - 240) / 2500 = 121, plus 240 makes 361, so the low value
        // -100 is the sole reason for the failure.
        QTest::addColumn<QVector<int>>("newLows");
        // Rises above 470 below 400: found 400, low value 400 - 500 illegal.
        QTest::newRow("No2, low value below 0") << 2 << table(2000, 1000) << QVector<int>(8, -100);
        // Falls below 10 below 2000: found 2000. Channel 3's old low value 0 equals its offset, so
        // its high value has no ratio to keep.
        QTest::newRow("No4, old low value 0")
            << 4
            << QVector<int>{1000, 1000, 0, 1000, 1000, 1000, 1000, 1000,
                            1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500}
            << QVector<int>(8, 2000);
    }
    void illegalTableFails()
    {
        QFETCH(int, member);
        QFETCH(QVector<int>, oldTable);
        QFETCH(QVector<int>, newLows);
        const std::unique_ptr<CalcMachine> machine = memberMachine(member);
        machine->setContamiTable(oldTable);
        CalcRelay relay(*machine);
        // The No2 row needs a crossing far below its start value: the coarse walk passes it at
        // 300, the fine walk at 390, which leaves 400 as the found value.
        if (member == 2)
            relay.reading = [](int, int da) { return da < 400 ? 1000 : 0; };
        else
            relay.reading = [](int, int da) { return da - 1990; };
        QSignalSpy failed(machine.get(), &OWR_AbstractMachine::failureSignal);
        machine->start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(machine->errorMessage(), QStringLiteral("Adjusted parameters are illegal."));
        // The computed low values stay readable after the failure. The high half is not compared,
        // since the No4 row has a channel whose divisor, old low plus offset, is 0.
        QCOMPARE(machine->newContamiTable().mid(0, 8), newLows);
    }

    // A constant reading of 1000 does not fall below 470, so the first run walks up from 700 by
    // 100 until the next step, 4100, would pass the upper end 4095.
    void walkOutOfRangeFailsAndSecondRunStartsAfresh()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_DACalculationMachine_No1 machine;
        machine.setContamiTable(table(1000, 1300));
        CalcRelay relay(machine);
        relay.reading = [](int, int) { return 1000; };
        // The wait below is for finished and not for the failure signal, because a QStateMachine
        // ignores start() while it is still running.
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TestWaits::operationMs);
        QCOMPARE(failed.count(), 1);
        // The range is checked before the request goes out: 4000 is the last DA value sent, and
        // 4100 appears in the log but not among the requests.
        QCOMPARE(relay.das.last(), 4000);
        QVERIFY(OwrTest::currentLogMessages().contains(QStringLiteral("[Error m_currentDAValue]4100")));
        QCOMPARE(machine.errorMessage(), QStringLiteral("Adjusted parameters are illegal."));
        // The walk broke off before any channel could be calculated, so there is no partial table
        // either.
        QVERIFY(machine.newContamiTable().isEmpty());

        relay.das.clear();
        relay.reading = [](int, int da) { return 1500 - da; };
        // The old text is removed by hand before the second run. The old table is not set again,
        // so this run also shows that the machine still has it.
        machine.clearErrorMessage();
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        // The path begins at the start value 700 again and not near 4100, so the search position
        // of the failed run is gone.
        QCOMPARE(relay.das.first(), 700);
        QCOMPARE(machine.newContamiTable(), table(830, 1115));
    }

    void shortTableIsRefused()
    {
        OWR_DACalculationMachine_No3 machine;
        // Fifteen entries leave channel 8 without a high value. The machine has to refuse this
        // before its first request, as the empty request list below shows.
        machine.setContamiTable(QVector<int>(15, 1000));
        CalcRelay relay(machine);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Adjusted parameters are illegal."));
        QVERIFY(relay.requests.isEmpty());
        QVERIFY(machine.newContamiTable().isEmpty());
    }

    void searchOnTheEmulator_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<QList<int>>("crossing");
        QTest::addColumn<QVector<int>>("oldTable");
        // The No3 row has two high offsets. Channels 1 and 8: 1770 x (1500 - 400) / (1800 + 500) =
        // 846.5, truncated 846, plus 400 makes 1246. The others: 1770 x 1260 / 2300 = 969.7,
        // truncated 969, plus 240 makes 1209.
        QTest::addColumn<QVector<int>>("newTable");
        // No1 walks up until a channel reads 0 (crossing at 1035: found 1030).
        QTest::newRow("No1 on an RV") << 1 << QVector<int>(8, 1035).toList() << table(1000, 1300) << table(830, 1115);
        // No3 walks down until a channel reads 0x0FFF (below its crossing 1770: found 1770).
        QTest::newRow("No3 on an RVA") << 3 << QVector<int>(8, 1770).toList() << table(1800, 1500)
                                       << (QVector<int>(8, 1270)
                                           + QVector<int>{1246, 1209, 1209, 1209, 1209, 1209, 1209, 1246});
    }
    void searchOnTheEmulator()
    {
        QFETCH(int, member);
        QFETCH(QList<int>, crossing);
        QFETCH(QVector<int>, oldTable);
        QFETCH(QVector<int>, newTable);
        const bool rva = member == 3;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        QVERIFY(handle.ready);
        handle.emulator->setContaminationCrossing(crossing);
        // A plain pointer for the connections; the handle keeps the sensor and must outlive the
        // objects connected to it.
        SafetySensor *sensor = handle.sensor.get();
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        command->setSensor(sensor);
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        // The command object must have received the configuration list before the machine asks for
        // its first channel or DA write, so the test waits for the list before it goes on.
        connect(sensor, &SafetySensor::configurationListDone, command.get(), &OWR_AbstractProdutCommand::setConfigurationList);
        command->getConfigurationList();
        QVERIFY(list.wait(TestWaits::eventMs));

        std::unique_ptr<CalcMachine> machine;
        if (rva)
            machine = std::make_unique<OWR_DACalculationMachine_No3>();
        else
            machine = std::make_unique<OWR_DACalculationMachine_No1>();
        machine->setContamiTable(oldTable);
        OWR_ContamiDataMachine data;
        CalcMachine *m = machine.get();
        OWR_AbstractProdutCommand *c = command.get();
        connect(m, &CalcMachine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(m, &CalcMachine::changeNormalModeSignal, c, &OWR_AbstractProdutCommand::changeNormalMode);
        connect(m, &CalcMachine::setContamiChSignal, c, &OWR_AbstractProdutCommand::setContamiCh);
        connect(m, &CalcMachine::setContamiDaSignal, c, &OWR_AbstractProdutCommand::setContamiDa);
        // A request does not go straight to the sensor. The data machine is given the type first
        // and started after that, then asks the command object for measurements and collects the
        // replies until it reports an average.
        connect(m, &CalcMachine::getContamiDataSignal, &data, [&](OWR_ContamiDataMachine::ContamiDataGetType type) {
            data.setContamiGetType(type);
            data.start();
        });
        connect(&data, &OWR_ContamiDataMachine::getContamiDataSignal, c, &OWR_AbstractProdutCommand::getContamiData);
        connect(sensor, &SafetySensor::measurementDataReady, &data, &OWR_ContamiDataMachine::setContamiData);
        connect(&data, &OWR_AbstractMachine::successSignal, m, [&] {
            // The data machine stops after its success signal; the next request starts it again.
            QTimer::singleShot(0, m, [&] { m->setContamiAve(data.contamiAverageDetail()); });
        });
        // Mode changes and write acknowledgements go from the sensor directly to the calculation
        // machine; the command object and the data machine are not involved on the way back.
        connect(sensor, &SafetySensor::settingModeReady, m, &CalcMachine::changedSettingMode);
        connect(sensor, &SafetySensor::normalModeReady, m, &CalcMachine::changedNormalMode);
        connect(sensor, &SafetySensor::configurationWriteDone, m, &CalcMachine::configurationWriteDone);
        connect(sensor, &SafetySensor::retryCountError, m, &CalcMachine::commandRetryCountError);

        QSignalSpy succeeded(m, &OWR_AbstractMachine::successSignal);
        m->start();
        QVERIFY(succeeded.wait(TestWaits::operationMs));
        QCOMPARE(m->newContamiTable(), newTable);
        // The found value and the low value differ by the member's low offset: 1030 and 830 for
        // the first board, 1770 and 1270 for the third.
        QCOMPARE(m->adjustedDAValues().first(), newTable.first() + (rva ? 500 : 200));
        // The third board's row ends here; the table write is checked on the RV. In its payload
        // 830 is 033E and 1115 is 045B in hexadecimal. Sixteen values take 64 digits, and 4032
        // zeros fill the data up to 4096 digits.
        if (rva)
            return;
        // The new table as the table write sends it: sixteen 4-digit values, the rest of the
        // correction data zero.
        const QByteArray payload = "CW10" + QByteArray("033E").repeated(8) + QByteArray("045B").repeated(8)
                                   + QByteArray(4032, '0');
        // Counted just before the write, so that the entry at this index is the first request the
        // write causes.
        const int before = handle.requests().size();
        c->writeContamiTable(m->newContamiTable());
        QTRY_VERIFY(handle.requests().size() > before);
        QCOMPARE(handle.requests().at(before), payload);
    }
};

// Supplies main(), so this test is a program of its own. The moc output is included after the
// class because a class with Q_OBJECT in a source file needs its generated code in the same file.
QTEST_MAIN(TestOwrDACalculationMachine)
#include "tst_owrdacalculationmachine.moc"
