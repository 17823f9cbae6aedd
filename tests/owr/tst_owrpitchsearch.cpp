/*
 * Checks the DA value search and the contamination table calculation with computed readings in
 * place of a scanner. runSearch drives OwrPitchSearch::begin and step and keeps each DA value it
 * measured, so the tests compare whole walks and not just results. The expected walks show the
 * scheme: a pitch is walked until the channels have crossed, the last value before the crossing is
 * recorded per channel, and the next, finer pitch starts from that record. The newTable rows feed
 * OwrContaminationTable::compute with one found value on eight channels and compare the table, its
 * legality and the limited channels.
 */
#include "owr/calculation/owrcontaminationtable.h"
#include "owr/calculation/owrpitchsearch.h"

#include <QtTest>

#include <functional>

namespace {

struct SearchRun {
    QList<int> measured;
    QMap<int, int> found;
    OwrPitchSearch::StepResult end = OwrPitchSearch::StepResult::MeasureAgain;
    // DA value after the last step. When the walk leaves the range, this is the value moved to but
    // not measured, so it differs from measured.last().
    int lastValue = 0;
};

// Runs a whole search with readings r = reading(channel, DA), as the machine does cycle by cycle.
SearchRun runSearch(int start, const QList<int> &pitches, int direction,
                    const std::function<int(int, int)> &reading, const std::function<bool(int)> &crossed)
{
    OwrPitchSearch::State state;
    state.pitches = pitches;
    // The first reading is taken at start itself; no pitch has been added yet.
    OwrPitchSearch::begin(state, start);
    SearchRun run;
    // The bound keeps a search that does not finish from hanging the test; end would then stay
    // MeasureAgain.
    for (int guard = 0; guard < 10000; ++guard) {
        run.measured << state.currentDAValue;
        QVector<int> averages;
        for (int channel = 0; channel < 8; ++channel)
            averages << reading(channel, state.currentDAValue);
        // step decides whether the DA value moves by calling its last argument. value(0) is the
        // pitch of the current stage: the expected walks go on in steps of 10 once the 100 stage
        // is done. At a change of stage the value can also jump back, as from 1100 to 1000 in the
        // first test.
        run.end = OwrPitchSearch::step(state, averages, crossed,
                                       [&] { state.currentDAValue += direction * state.pitches.value(0); });
        if (run.end != OwrPitchSearch::StepResult::MeasureAgain)
            break;
    }
    run.found = state.adjustedDAValues;
    run.lastValue = state.currentDAValue;
    return run;
}

QList<int> range(int from, int to, int step)
{
    // The end is included when the step lands on it: range(900, 960, 10) ends with 960. The sign
    // of step picks the comparison, so step must not be 0.
    QList<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step)
        values << v;
    return values;
}

QMap<int, int> allChannels(int value)
{
    QMap<int, int> map;
    for (int i = 0; i < 8; ++i)
        map.insert(i, value);
    return map;
}

QList<int> eight(int value)
{
    return QList<int>{value, value, value, value, value, value, value, value};
}

// Strictly below: a reading of exactly 470 has not crossed.
const auto below470 = [](int r) { return r < 470; };

} // namespace

class TestOwrPitchSearch : public QObject
{
    Q_OBJECT

private slots:
    void ascendingWalkRecordsTheValueBeforeTheCrossing()
    {
        // 1100 reads 400 and crosses, so the first stage records 1000. From there 1030 reads
        // exactly 470, which does not cross, and 1040 reads 460, which does; the record is 1030.
        const SearchRun run = runSearch(700, {100, 10}, 1, [](int, int da) { return 1500 - da; }, below470);
        QCOMPARE(run.end, OwrPitchSearch::StepResult::Finished);
        QCOMPARE(run.measured, (QList<int>{700, 800, 900, 1000, 1100, 1000, 1010, 1020, 1030, 1040}));
        QCOMPARE(run.found, allChannels(1030));
    }

    void secondStageStartsFromTheFirstStageRecord()
    {
        // The crossing at 1000 ends the first stage with 900 recorded, so 900 is measured a second
        // time as the start of the fine walk.
        const SearchRun run = runSearch(700, {100, 10}, 1, [](int, int da) { return da >= 960 ? 0 : 1000; }, below470);
        QCOMPARE(run.measured, (QList<int>{700, 800, 900, 1000} + range(900, 960, 10)));
        QCOMPARE(run.found, allChannels(950));
    }

    void channelCrossedAtTheStartIsRecordedThere()
    {
        // Channel 0 has no value before its crossing, so the start value 700 is its record. The
        // second stage then has two start values, 700 and 900; the walk from 700 ends after one
        // reading because channel 0 crosses there again.
        const SearchRun run = runSearch(
            700, {100, 10}, 1, [](int channel, int da) { return channel == 0 || da >= 960 ? 0 : 1000; }, below470);
        QCOMPARE(run.measured, (QList<int>{700, 800, 900, 1000, 700} + range(900, 960, 10)));
        QMap<int, int> expected = allChannels(950);
        expected[0] = 700;
        QCOMPARE(run.found, expected);
    }

    void startValuesAreSearchedSmallestFirst()
    {
        // The coarse walk goes on to 1300 until channels 4 to 7 have crossed too, leaving records
        // of 900 and 1200. Each fine walk waits only for the channels that share its start value:
        // the one from 900 stops at 960 although channels 4 to 7 have not crossed there.
        const SearchRun run = runSearch(
            700, {100, 10}, 1, [](int channel, int da) { return da >= (channel < 4 ? 960 : 1250) ? 0 : 1000; },
            below470);
        QCOMPARE(run.measured,
                 (QList<int>{700, 800, 900, 1000, 1100, 1200, 1300} + range(900, 960, 10) + range(1200, 1250, 10)));
        QMap<int, int> expected = allChannels(1240);
        for (int i = 0; i < 4; ++i)
            expected[i] = 950;
        QCOMPARE(run.found, expected);
    }

    void threeStagesDownward()
    {
        // A reading below 10 means a DA value below 2010. The stages record 2100, then 2010 (1980
        // crosses), and the last one measures 2010 and 2000 and keeps 2010.
        const SearchRun run = runSearch(3000, {100, 30, 10}, -1, [](int, int da) { return da - 2000; },
                                        [](int r) { return r < 10; });
        QCOMPARE(run.measured, (range(3000, 2000, -100) + range(2100, 1980, -30) + QList<int>{2010, 2000}));
        QCOMPARE(run.found, allChannels(2010));
    }

    void walksEndAtTheRangeLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("lastMeasured");
        QTest::addColumn<int>("outside");
        // Both limits, 0 and 4095, are still measured; the walk ends with the first value beyond
        // them. From 700 in steps of 100 that is 4100, after 4000.
        QTest::newRow("up from 700") << 700 << 1 << 4000 << 4100;
        QTest::newRow("up to 4095 exactly") << 3995 << 1 << 4095 << 4195;
        QTest::newRow("down to 0 exactly") << 300 << -1 << 0 << -100;
        QTest::newRow("down from 2100") << 2100 << -1 << 0 << -100;
    }
    void walksEndAtTheRangeLimits()
    {
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(int, lastMeasured);
        QFETCH(int, outside);
        const SearchRun run = runSearch(start, {100, 10}, direction, [](int, int) { return 1000; }, below470);
        QCOMPARE(run.end, OwrPitchSearch::StepResult::OutOfRange);
        QCOMPARE(run.measured.last(), lastMeasured);
        QCOMPARE(run.lastValue, outside);
        // No channel crossed, so nothing may be recorded, not even the start value.
        QVERIFY(run.found.isEmpty());
    }

    void newTable_data()
    {
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("oldLow");
        QTest::addColumn<int>("oldHigh");
        QTest::addColumn<QList<int>>("lowOffset");
        QTest::addColumn<QList<int>>("highOffset");
        QTest::addColumn<int>("highLimit");
        QTest::addColumn<QVector<int>>("table");
        QTest::addColumn<bool>("legal");
        QTest::addColumn<QList<int>>("limited");
        const QList<int> none;
        const QList<int> no3High{400, 240, 240, 240, 240, 240, 240, 400};
        // The expected low is found + lowOffset, and the high is (oldHigh - highOffset) * found /
        // (oldLow - lowOffset) + highOffset with the fraction dropped. Here 1030 * 1300 / 1200
        // gives 1115.
        QTest::newRow("No1 1030") << 1030 << 1000 << 1300 << eight(-200) << eight(0) << -1
                                  << (QVector<int>(8, 830) + QVector<int>(8, 1115)) << true << none;
        QTest::newRow("No2 1234") << 1234 << 2000 << 1000 << eight(-500) << eight(240) << -1
                                  << (QVector<int>(8, 734) + QVector<int>(8, 615)) << true << none;
        // An illegal value stays in the table as calculated: 400 - 500 is -100, while the high of
        // 361 is within range.
        QTest::newRow("No2 400 low illegal") << 400 << 2000 << 1000 << eight(-500) << eight(240) << -1
                                             << (QVector<int>(8, -100) + QVector<int>(8, 361)) << false << none;
        QTest::newRow("No3 1770") << 1770 << 1800 << 1500 << eight(-500) << no3High << -1
                                  << (QVector<int>(8, 1270)
                                      + QVector<int>{1246, 1209, 1209, 1209, 1209, 1209, 1209, 1246})
                                  << true << none;
        // The high would be 2000 * 2000 / 1000 = 4000. A highLimit of 3800 cuts it and lists the
        // channel as limited, and the table stays legal; -1 in the other rows means no limit.
        QTest::newRow("No4 2000 limited") << 2000 << 1000 << 2000 << eight(0) << eight(0) << 3800
                                          << (QVector<int>(8, 2000) + QVector<int>(8, 3800)) << true
                                          << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("No1 4000 high 4333 illegal") << 4000 << 1000 << 1300 << eight(-200) << eight(0) << -1
                                                    << (QVector<int>(8, 3800) + QVector<int>(8, 4333)) << false
                                                    << none;
        QTest::newRow("No1 low at 0, the lowest legal value")
            << 200 << 1000 << 1200 << eight(-200) << eight(0) << -1
            << (QVector<int>(8, 0) + QVector<int>(8, 200)) << true << none;
        QTest::newRow("No1 high at 4095, the highest legal value")
            << 4095 << 1000 << 1200 << eight(-200) << eight(0) << -1
            << (QVector<int>(8, 3895) + QVector<int>(8, 4095)) << true << none;
        // oldLow - lowOffset is the divisor and is 0 here. The high is then reported as 0 and the
        // table as illegal.
        QTest::newRow("No1 low equal to its offset") << 1000 << -200 << 1300 << eight(-200) << eight(0) << -1
                                                     << (QVector<int>(8, 800) + QVector<int>(8, 0)) << false << none;
        QTest::newRow("No4 low equal to its offset, not limited")
            << 1000 << 0 << 1300 << eight(0) << eight(0) << 3800 << (QVector<int>(8, 1000) + QVector<int>(8, 0))
            << false << none;
        // The divisor is 1, so the high would be 4000 * 2000000000, too large for an int; it must
        // end as 0 and illegal instead of wrapping round.
        QTest::newRow("high beyond the integer range")
            << 4000 << -199 << 2000000000 << eight(-200) << eight(0) << -1
            << (QVector<int>(8, 3800) + QVector<int>(8, 0)) << false << none;
    }
    void newTable()
    {
        QFETCH(int, found);
        QFETCH(int, oldLow);
        QFETCH(int, oldHigh);
        QFETCH(QList<int>, lowOffset);
        QFETCH(QList<int>, highOffset);
        QFETCH(int, highLimit);
        QFETCH(QVector<int>, table);
        QFETCH(bool, legal);
        QFETCH(QList<int>, limited);
        OwrContaminationTable::Input input;
        input.found = allChannels(found);
        input.oldLow = allChannels(oldLow);
        input.oldHigh = allChannels(oldHigh);
        input.lowOffset = lowOffset;
        input.highOffset = highOffset;
        input.highLimit = highLimit;
        const OwrContaminationTable::Result result = OwrContaminationTable::compute(input);
        QCOMPARE(result.table, table);
        QCOMPARE(result.legal, legal);
        QCOMPARE(result.limitedChannels, limited);
        // The found values come back without any offset, also for illegal tables.
        QCOMPARE(result.newLowNoOffset, QVector<int>(8, found));
    }

    void missingChannelOrOffsetsAreIllegal()
    {
        OwrContaminationTable::Input input;
        input.found = allChannels(1000);
        // Seven of eight channels are not enough for a legal table.
        input.found.remove(3);
        input.oldLow = allChannels(1000);
        input.oldHigh = allChannels(1000);
        input.lowOffset = eight(0);
        input.highOffset = eight(0);
        QVERIFY(!OwrContaminationTable::compute(input).legal);
        input.found = allChannels(1000);
        // All channels are present again, so the two-entry offset list alone has to cause the
        // refusal, this time with no table at all.
        input.highOffset = {0, 0};
        const OwrContaminationTable::Result result = OwrContaminationTable::compute(input);
        QVERIFY(!result.legal);
        QVERIFY(result.table.isEmpty());
    }
};

// The .moc include has to follow the class, because the generated code refers to it and Q_OBJECT
// is used in a .cpp here.
QTEST_MAIN(TestOwrPitchSearch)
#include "tst_owrpitchsearch.moc"
