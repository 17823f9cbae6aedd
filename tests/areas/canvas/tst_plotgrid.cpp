/*
 * Checks the arithmetic behind the plot grid with table-driven tests: which line spacings suit a
 * visible extent, which lines get a label, how a label is worded and where the first line lies.
 * Each test is paired with a _data function, which Qt Test runs first; it then calls the test once
 * per row, and QFETCH picks the values up by column name. Many rows sit on either side of a
 * switching point, so a shifted limit fails under a telling name.
 */
#include <QtTest>

#include "areas/canvas/plotgrid.h"

class TestPlotGrid : public QObject
{
    Q_OBJECT

private slots:
    void spacingFollowsTheVisibleExtent_data();
    void spacingFollowsTheVisibleExtent();
    void labelledLines_data();
    void labelledLines();
    void labelText_data();
    void labelText();
    void alignedStartKeepsTheSignOfTheEdge_data();
    void alignedStartKeepsTheSignOfTheEdge();
};

void TestPlotGrid::spacingFollowsTheVisibleExtent_data()
{
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("finest");
    QTest::addColumn<int>("levels");

    // With a factor of ten between levels, each row ends at 100000 mm: 100 with four levels, 1000
    // with three, and so on. An extent of zero must still give a usable spacing.
    QTest::newRow("nothing visible") << 0.0 << 100 << 4;
    QTest::newRow("3499 mm, four levels from 100 mm") << 3499.0 << 100 << 4;
    QTest::newRow("3500 mm switches to 1000 mm") << 3500.0 << 1000 << 3;
    QTest::newRow("34999 mm") << 34999.0 << 1000 << 3;
    QTest::newRow("35000 mm switches to 10000 mm") << 35000.0 << 10000 << 2;
    QTest::newRow("349999 mm") << 349999.0 << 10000 << 2;
    QTest::newRow("350000 mm switches to 100000 mm") << 350000.0 << 100000 << 1;
    QTest::newRow("far beyond") << 5.0e7 << 100000 << 1;
}

void TestPlotGrid::spacingFollowsTheVisibleExtent()
{
    QFETCH(double, extent);
    QFETCH(int, finest);
    QFETCH(int, levels);

    const PlotGrid::Spacing spacing = PlotGrid::spacingFor(extent);
    QCOMPARE(spacing.finest, finest);
    QCOMPARE(spacing.levels, levels);
}

void TestPlotGrid::labelledLines_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QVector<int>>("labelled");

    QTest::newRow("six columns: every line") << 0 << 600 << 100 << QVector<int>{0, 100, 200, 300, 400, 500};
    QTest::newRow("seven columns: multiples of five spacings")
        << 0 << 700 << 100 << QVector<int>{0, 500};
    QTest::newRow("negative side, many columns")
        << -2000 << 1200 << 100 << QVector<int>{-2000, -1500, -1000, -500, 0, 500, 1000};
    QTest::newRow("negative side, few columns") << -3000 << 0 << 1000 << QVector<int>{-3000, -2000, -1000};
    // The width decides, not the number of lines: (7500 - 1000) / 1000 is 6.5, still below seven
    // columns, so all seven lines from 1000 to 7000 are labelled.
    QTest::newRow("end not on a line, six columns")
        << 1000 << 7500 << 1000 << QVector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000};
    QTest::newRow("seven columns, none a multiple of five")
        << 6000 << 13000 << 1000 << QVector<int>{10000};
    QTest::newRow("empty range") << 400 << 400 << 100 << QVector<int>{};
    // A spacing of zero has to yield an empty list instead of a division by zero or an endless
    // walk.
    QTest::newRow("no spacing") << 0 << 400 << 0 << QVector<int>{};
}

void TestPlotGrid::labelledLines()
{
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, spacing);
    QFETCH(QVector<int>, labelled);

    QCOMPARE(PlotGrid::labelledLines(first, end, spacing), labelled);
}

void TestPlotGrid::labelText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // The unit follows the magnitude, so the sign never changes it: 1000 and up is shown in
    // metres, 10 and up in centimetres, the rest in millimetres.
    QTest::newRow("origin") << 0.0 << "0mm";
    QTest::newRow("minus one metre") << -1000.0 << "-1m";
    QTest::newRow("just below a metre") << 999.0 << "99.9cm";
    QTest::newRow("two and a half metres") << 2500.0 << "2.5m";
    QTest::newRow("five centimetres") << 50.0 << "5cm";
    QTest::newRow("ten millimetres are a centimetre") << 10.0 << "1cm";
    QTest::newRow("nine millimetres") << 9.0 << "9mm";
    QTest::newRow("minus five millimetres") << -5.0 << "-5mm";
    QTest::newRow("minus twenty centimetres") << -200.0 << "-20cm";
    QTest::newRow("a hundred metres") << 100000.0 << "100m";
    QTest::newRow("six significant digits") << 1234567.0 << "1234.57m";
}

void TestPlotGrid::labelText()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(PlotGrid::labelText(value), text);
}

void TestPlotGrid::alignedStartKeepsTheSignOfTheEdge_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("start");

    QTest::newRow("positive edge: line before it") << 1234 << 1000 << 1000;
    // The result is cut toward zero, not rounded down: -1234 / 1000 * 1000 gives -1000, which lies
    // inside the visible range.
    QTest::newRow("negative edge: line after it") << -1234 << 1000 << -1000;
    QTest::newRow("on a line") << -3000 << 1000 << -3000;
    QTest::newRow("zero") << 0 << 100 << 0;
}

void TestPlotGrid::alignedStartKeepsTheSignOfTheEdge()
{
    QFETCH(int, edge);
    QFETCH(int, spacing);
    QFETCH(int, start);

    QCOMPARE(PlotGrid::alignedStart(edge, spacing), start);
}

QTEST_GUILESS_MAIN(TestPlotGrid)
#include "tst_plotgrid.moc"
