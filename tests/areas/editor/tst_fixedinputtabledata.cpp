/*
 * Checks the table that gives each area of a layout its input pattern, a number with exactly half
 * of its lines set. The first data-driven test fixes how many lines a number of areas needs, the
 * second fixes single patterns and the zero returned for input out of range. The last one compares
 * the whole table with numbers computed here by brute force.
 */
#include <QtTest>

#include <algorithm>

#include "areas/editor/fixedinputtabledata.h"

namespace {

// Every n-bit number with n/2 bits set, largest first, worked out here from the coding rule.
QList<int> halfSetNumbers(int lines)
{
    QList<int> numbers;
    // Counting down gives the falling order without sorting. For 4 lines it runs from 15 to 1 and
    // keeps 12, 10, 9, 6, 5 and 3.
    for (int value = (1 << lines) - 1; value > 0; --value) {
        int bits = 0;
        for (int v = value; v; v >>= 1)
            bits += v & 1;
        if (bits == lines / 2)
            numbers << value;
    }
    return numbers;
}

} // namespace

class TestFixedInputTableData : public QObject
{
    Q_OBJECT

private slots:
    void inputLineCount_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<int>("lines");
        // The steps lie where the half-set numbers run out: 2 lines give 2, 4 give 6, 6 give 20
        // and 8 give 70. Beyond that the count stays at 10.
        const QList<QPair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 4}, {6, 4}, {7, 6}, {20, 6},
                                              {21, 8}, {70, 8}, {71, 10}, {128, 10}, {129, 10}, {1000, 10}};
        for (const auto &c : cases)
            QTest::addRow("%d areas", c.first) << c.first << c.second;
    }

    void inputLineCount()
    {
        QFETCH(int, areas);
        QFETCH(int, lines);
        QCOMPARE(FixedInputTableData::inputLineCount(areas), lines);
    }

    void patterns_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("pattern");
        QTest::newRow("6 areas, first") << 6 << 1 << 12;
        QTest::newRow("6 areas, last") << 6 << 6 << 3;
        QTest::newRow("2 areas") << 2 << 2 << 1;
        QTest::newRow("128 areas, first") << 128 << 1 << 992;
        // Of the 10-bit numbers with five bits set, 126 have the top bit; 496 is the 127th and 488
        // the 128th.
        QTest::newRow("128 areas, last") << 128 << 128 << 488;
        QTest::newRow("150 areas, beyond the table") << 150 << 129 << 0;
        QTest::newRow("one area") << 1 << 1 << 0;
        QTest::newRow("area 0") << 6 << 0 << 0;
        QTest::newRow("area beyond the map") << 6 << 7 << 0;
        QTest::newRow("negative area") << 20 << -1 << 0;
    }

    void patterns()
    {
        QFETCH(int, areas);
        QFETCH(int, area);
        QFETCH(int, pattern);
        FixedInputTableData table;
        QCOMPARE(table.fixedInputPattern(areas, area), pattern);
    }

    // Every entry is the k-th largest number of its line count with half its bits set.
    void everyEntryFollowsTheRule()
    {
        FixedInputTableData table;
        const QList<QPair<int, int>> tables = {{2, 2}, {6, 4}, {20, 6}, {70, 8}, {128, 10}};
        int entries = 0;
        for (const auto &t : tables) {
            const QList<int> numbers = halfSetNumbers(t.second);
            QVERIFY(numbers.size() >= t.first);
            for (int k = 1; k <= t.first; ++k) {
                QCOMPARE(table.fixedInputPattern(t.first, k), numbers.at(k - 1));
                ++entries;
            }
            QCOMPARE(table.fixedInputPattern(t.first, t.first + 1), 0);
        }
        // 2 + 6 + 20 + 70 + 128 = 226, so a loop that skipped entries would be noticed.
        QCOMPARE(entries, 226);
    }
};

QTEST_MAIN(TestFixedInputTableData)
#include "tst_fixedinputtabledata.moc"
