// The grid of a static-input pattern: one row per velocity range the pattern checks.

#include "gridcontents.h"
#include "model/records/encoderpatternsetting.h"
#include "report/tables/reportvariabletalbestaticencoder.h"

#include <QtTest>

namespace {

// The first grid row of each case below. The fourth column has a blank title, and speedRow leaves
// the same column blank under it.
const QStringList header{QStringLiteral("Velocity monitoring"), QStringLiteral("From velocity"),
                         QStringLiteral("To velocity"), QString()};

QStringList speedRow(const QString &label, const QString &from, const QString &to)
{
    return {label, from, to, QString()};
}

// A pattern whose every range is told apart by its numbers.
void fillRanges(EncoderPatternSetting &pattern)
{
    // This pair serves two cases with two encoders: it is the range of Encoder1,2 when only the
    // speed is checked, and that of Encoder1 when the independent check is on as well.
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-500);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(500);
    pattern.setIndepend2_FromSpeed_2Input(-120);
    pattern.setIndepend2_ToSpeed_2Input(130);
    // From here on the two ends of a range differ in size as well as in sign, so a row that swaps
    // them or drops a sign does not match.
    pattern.setStatic1234_FromSpeed_4Input(-1000);
    pattern.setStatic1234_ToSpeed_4Input(1001);
    pattern.setIndepend1_FromSpeed_4Input(-11);
    pattern.setIndepend1_ToSpeed_4Input(12);
    pattern.setIndepend2_FromSpeed_4Input(-21);
    pattern.setIndepend2_ToSpeed_4Input(22);
    pattern.setIndepend3_FromSpeed_4Input(-31);
    pattern.setIndepend3_ToSpeed_4Input(32);
    pattern.setIndepend4_FromSpeed_4Input(-41);
    pattern.setIndepend4_ToSpeed_4Input(42);
    pattern.setStaticAngularFromSpeed_4Input(-90);
    pattern.setStaticAngularToSpeed_4Input(45);
}

} // namespace

// Sets a pattern with chosen checks on the grid and compares the texts with the rows expected for
// it. setPattern builds the grid at once from the pattern's flags and ranges, and which ranges it
// reads depends on the number of encoders. The finished cells do not need the pattern any more,
// but a later rebuild does.
class TestReportVariableTalbeStaticEncoder : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheChecks_data();
    void rowsFollowTheChecks();
    void everyCellIsCentred();
    void patternMayGoOnceBuilt();
    void noPatternNoGrid();
};

// Each case gives the number of encoders, three check flags and the whole grid expected. With two
// encoders the speed flag opens the rows and the independent flag only splits them in two; with
// four encoders each flag adds rows of its own.
void TestReportVariableTalbeStaticEncoder::rowsFollowTheChecks_data()
{
    QTest::addColumn<bool>("fourInput");
    QTest::addColumn<bool>("checkSpeed");
    QTest::addColumn<bool>("checkIndepend");
    QTest::addColumn<bool>("checkAngular");
    QTest::addColumn<QList<QStringList>>("rows");

    // The unit carries its leading space, so "-500" becomes "-500 [cm/sec]". Angular rows use
    // [deg/sec] instead.
    const QString cm = QStringLiteral(" [cm/sec]");
    QTest::newRow("two encoders, speed: encoders 1,2 together")
        << false << true << false << false
        << QList<QStringList>{header, speedRow(QStringLiteral("Encoder1,2"), QStringLiteral("-500 [cm/sec]"),
                                               QStringLiteral("500 [cm/sec]"))};
    QTest::newRow("two encoders, speed and independent: encoders 1 and 2")
        << false << true << true << false
        << QList<QStringList>{header,
                              speedRow(QStringLiteral("Encoder1"), QStringLiteral("-500") + cm, QStringLiteral("500") + cm),
                              speedRow(QStringLiteral("Encoder2"), QStringLiteral("-120") + cm, QStringLiteral("130") + cm)};
    QTest::newRow("two encoders, independent alone: header only")
        << false << false << true << false << QList<QStringList>{header};
    QTest::newRow("two encoders, angular flag is a four-encoder check")
        << false << false << false << true << QList<QStringList>{header};
    QTest::newRow("two encoders, no check: header only") << false << false << false << false << QList<QStringList>{header};
    // One header, one row for all encoders together, four single ones and one angular row: 1 + 1 +
    // 4 + 1 = 7.
    QTest::newRow("four encoders, every check: seven rows")
        << true << true << true << true
        << QList<QStringList>{header,
                              speedRow(QStringLiteral("Encoder1,2,3,4"), QStringLiteral("-1000") + cm, QStringLiteral("1001") + cm),
                              speedRow(QStringLiteral("Encoder1"), QStringLiteral("-11") + cm, QStringLiteral("12") + cm),
                              speedRow(QStringLiteral("Encoder2"), QStringLiteral("-21") + cm, QStringLiteral("22") + cm),
                              speedRow(QStringLiteral("Encoder3"), QStringLiteral("-31") + cm, QStringLiteral("32") + cm),
                              speedRow(QStringLiteral("Encoder4"), QStringLiteral("-41") + cm, QStringLiteral("42") + cm),
                              speedRow(QStringLiteral("Angular velocity monitoring"), QStringLiteral("-90 [deg/sec]"),
                                       QStringLiteral("45 [deg/sec]"))};
    // Unlike with two encoders, the independent flag alone is enough to get rows here.
    QTest::newRow("four encoders, independent alone shows the four ranges")
        << true << false << true << false
        << QList<QStringList>{header,
                              speedRow(QStringLiteral("Encoder1"), QStringLiteral("-11") + cm, QStringLiteral("12") + cm),
                              speedRow(QStringLiteral("Encoder2"), QStringLiteral("-21") + cm, QStringLiteral("22") + cm),
                              speedRow(QStringLiteral("Encoder3"), QStringLiteral("-31") + cm, QStringLiteral("32") + cm),
                              speedRow(QStringLiteral("Encoder4"), QStringLiteral("-41") + cm, QStringLiteral("42") + cm)};
    QTest::newRow("four encoders, angular alone")
        << true << false << false << true
        << QList<QStringList>{header, speedRow(QStringLiteral("Angular velocity monitoring"),
                                               QStringLiteral("-90 [deg/sec]"), QStringLiteral("45 [deg/sec]"))};
    QTest::newRow("four encoders, no check: header only") << true << false << false << false << QList<QStringList>{header};
}

void TestReportVariableTalbeStaticEncoder::rowsFollowTheChecks()
{
    QFETCH(bool, fourInput);
    QFETCH(bool, checkSpeed);
    QFETCH(bool, checkIndepend);
    QFETCH(bool, checkAngular);
    QFETCH(QList<QStringList>, rows);

    EncoderPatternSetting pattern;
    fillRanges(pattern);
    // The flags are set before setPattern, since the grid is built during that call.
    pattern.setCheckSpeed(checkSpeed);
    pattern.setCheckIndepend(checkIndepend);
    pattern.setCheckAngularSpeed(checkAngular);

    ReportVariableTalbeStaticEncoder grid;
    QSignalSpy reset(&grid, &QAbstractItemModel::modelReset);
    grid.setPattern(&pattern, fourInput);
    // One reset for the whole grid, so a view rebuilds once and not row by row.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(grid.isFourInput(), fourInput);
    QCOMPARE(GridContents::texts(grid), rows);
    // The 200 comes from this grid class; a plain ReportVariableTableModel starts with -1.
    QCOMPARE(grid.minimumWidth(), 200);

    QList<QStringList> colours;
    colours << QStringList{QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE")};
    // Row 0 is the header in #EEEEEE; the rows from 1 on are white.
    for (int row = 1; row < rows.size(); ++row)
        colours << QStringList{QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")};
    QCOMPARE(GridContents::colours(grid), colours);
}

void TestReportVariableTalbeStaticEncoder::everyCellIsCentred()
{
    EncoderPatternSetting pattern;
    // With the speed check on, the loops below meet both the header and a range row.
    pattern.setCheckSpeed(true);
    ReportVariableTalbeStaticEncoder grid;
    grid.setPattern(&pattern, false);
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            QCOMPARE(grid.data(grid.index(row, column), Qt::TextAlignmentRole).toInt(), 132);
}

void TestReportVariableTalbeStaticEncoder::patternMayGoOnceBuilt()
{
    ReportVariableTalbeStaticEncoder grid;
    {
        EncoderPatternSetting pattern;
        fillRanges(pattern);
        pattern.setCheckSpeed(true);
        grid.setPattern(&pattern, false);
    }
    // The header and the Encoder1,2 row are still there after the pattern was destroyed, so the
    // cells hold texts of their own.
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.data(grid.index(1, 1)).toString(), QStringLiteral("-500 [cm/sec]"));
    // Built again without the pattern: nothing to show, nothing read.
    grid.createReportVariableTableArgs();
    QCOMPARE(grid.rowCount(), 0);
}

void TestReportVariableTalbeStaticEncoder::noPatternNoGrid()
{
    ReportVariableTalbeStaticEncoder grid;
    // A null pattern is accepted and gives no header either, while the minimum width of 200 stays.
    grid.setPattern(nullptr, true);
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.columnCount(), 0);
    QCOMPARE(grid.minimumWidth(), 200);
}

QTEST_MAIN(TestReportVariableTalbeStaticEncoder)
#include "tst_reportvariabletalbestaticencoder.moc"
