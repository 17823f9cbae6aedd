// The speed table of an encoder-input pattern with two encoders.

#include "gridcontents.h"
#include "model/records/encoderpatternsetting.h"
#include "report/tables/reportvariabletable2inputencodermodel.h"

#include <QtTest>

namespace {

// Feeds a list of speed ranges into a pattern, hands the pattern to the grid model and compares
// every cell's text and colour with the expected grid. The grid has one header row and then one
// row per range, in the order of the list. The fourth column stays empty in the header as in the
// other rows, so each expected row ends with an empty string.
const QStringList header{QStringLiteral("From velocity"), QStringLiteral("To velocity"), QStringLiteral("Area"), QString()};

} // namespace

class TestReportVariableTable2InputEncoderModel : public QObject
{
    Q_OBJECT

private slots:
    void oneRowPerSpeedRange_data();
    void oneRowPerSpeedRange();
};

void TestReportVariableTable2InputEncoderModel::oneRowPerSpeedRange_data()
{
    QTest::addColumn<QVector<EncoderSpeedArgs>>("speeds");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("no entries: header only") << QVector<EncoderSpeedArgs>() << QList<QStringList>{header};
    // The third argument is an area index counted from 0 and shown one higher, so 175 reads Area
    // 176. For -1 that sum would be 0, and the number is left out.
    QTest::newRow("area index 0 shows Area 1, -1 the word alone")
        << QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, -150, 0), EncoderSpeedArgs(-150, 150, -1),
                                     EncoderSpeedArgs(150, 2000, 175)}
        << QList<QStringList>{header,
                              {QStringLiteral("-2000 [cm/sec]"), QStringLiteral("-150 [cm/sec]"), QStringLiteral("Area 1"), QString()},
                              {QStringLiteral("-150 [cm/sec]"), QStringLiteral("150 [cm/sec]"), QStringLiteral("Area"), QString()},
                              {QStringLiteral("150 [cm/sec]"), QStringLiteral("2000 [cm/sec]"), QStringLiteral("Area 176"), QString()}};
    // 255 is no area: the scanner takes the range without one, so no area number is shown.
    QTest::newRow("no area shows dashes")
        << QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, 9, 255), EncoderSpeedArgs(10, 2000, 254)}
        << QList<QStringList>{header,
                              {QStringLiteral("-2000 [cm/sec]"), QStringLiteral("9 [cm/sec]"), QStringLiteral("--"), QString()},
                              {QStringLiteral("10 [cm/sec]"), QStringLiteral("2000 [cm/sec]"), QStringLiteral("Area 255"), QString()}};
}

void TestReportVariableTable2InputEncoderModel::oneRowPerSpeedRange()
{
    QFETCH(QVector<EncoderSpeedArgs>, speeds);
    QFETCH(QList<QStringList>, rows);

    EncoderPatternSetting pattern;
    pattern.setSpeeds(speeds);
    // Makes sure the pattern kept every range, so that a missing row below points to the grid
    // model.
    QCOMPARE(pattern.speeds().size(), speeds.size());
    ReportVariableTable2InputEncoderModel grid;
    // The model gets a pointer; the pattern is declared first and so outlives it.
    grid.setPattern(&pattern, false);
    // Compares the whole grid, header included. The limit lies between 254, which still shows Area
    // 255, and 255, which shows dashes.
    QCOMPARE(GridContents::texts(grid), rows);
    QCOMPARE(grid.minimumWidth(), 200);
    QList<QStringList> colours{QStringList{QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE")}};
    // Starts at 1 because row 0 is the grey header; with no ranges the loop does not run and the
    // header colours stand alone.
    for (int row = 1; row < rows.size(); ++row)
        colours << QStringList{QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")};
    QCOMPARE(GridContents::colours(grid), colours);
}

QTEST_MAIN(TestReportVariableTable2InputEncoderModel)
#include "tst_reportvariabletable2inputencodermodel.moc"
