// The area matrix of an encoder-input pattern with four encoders: linear velocity ranges
// against angular velocity ranges.

#include "gridcontents.h"
#include "model/records/encoderpatternsetting.h"
#include "report/tables/reportvariabletable4inputencodermodel.h"

#include <QtTest>

// Builds a pattern from angular ranges, linear ranges and a grid of areas, hands it to the matrix
// model and compares size, texts and colours. Angular ranges run across the columns and linear
// ranges down the rows, each with its lower and upper bound in the two heading rows or columns.
// The areas come as one list per angular range, so the outer index picks the column and the inner
// one the row. The ranges alone fix the size of the matrix; an area grid that is too short only
// leaves cells with dashes.
typedef QVector<QVector<EncoderSpeedArgs>> AreaLists;
// Makes the type known to Qt's meta-type system, through which test data columns are stored and
// fetched. The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AreaLists)

namespace {

// One-letter names let the expected colours below be read as a picture of the grid: the first for
// the outer headings, the second for the inner ones, white for the areas and the empty last
// column.
const QString a = QStringLiteral("#E0E0F0");
const QString b = QStringLiteral("#E0F0E0");
const QString w = QStringLiteral("#FFFFFF");

// Area lists, one per angular range, each holding one entry per linear range.
AreaLists areaLists(const QList<QList<int>> &areas)
{
    AreaLists lists;
    for (const QList<int> &column : areas) {
        QVector<EncoderSpeedArgs> list;
        // Only the area matters here. The bounds stay 0, so a model that took its headings from
        // these entries instead of the range lists would show zeros and fail.
        for (int area : column)
            list.append(EncoderSpeedArgs(0, 0, area));
        lists.append(list);
    }
    return lists;
}

// The areas in the two range lists are all 0 and must not show up: a cell filled from them would
// read 1 where the tests expect other numbers or dashes.
const QVector<EncoderSpeedArgs> twoAngular{EncoderSpeedArgs(-360, -10, 0), EncoderSpeedArgs(-10, 360, 0)};
const QVector<EncoderSpeedArgs> threeLinear{EncoderSpeedArgs(-2000, -100, 0), EncoderSpeedArgs(-100, 100, 0),
                                            EncoderSpeedArgs(100, 2000, 0)};

} // namespace

class TestReportVariableTable4InputEncoderModel : public QObject
{
    Q_OBJECT

private slots:
    void matrixOfAreas_data();
    void matrixOfAreas();
};

void TestReportVariableTable4InputEncoderModel::matrixOfAreas_data()
{
    QTest::addColumn<QVector<EncoderSpeedArgs>>("angular");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("linear");
    QTest::addColumn<AreaLists>("areas");
    QTest::addColumn<QList<QStringList>>("texts");
    QTest::addColumn<QList<QStringList>>("colours");

    // Five rows are two headings plus three linear ranges; five columns are two for the bounds,
    // two angular ranges and the empty last one.
    const QList<QStringList> twoByThreeColours{{a, a, a, a, w}, {a, b, b, b, w}, {a, b, w, w, w}, {a, b, w, w, w},
                                               {a, b, w, w, w}};
    // The first inner list fills the column for -360 to -10 from top to bottom: 0, 1, 255 become
    // 1, 2 and dashes. The second gives 5, dashes and 176 for -10 to 360. Swapping the two indexes
    // would put the 5 below the 1 instead of beside it.
    QTest::newRow("2 angular x 3 linear, 255 is no area")
        << twoAngular << threeLinear << areaLists({{0, 1, 255}, {4, 255, 175}})
        << QList<QStringList>{{QStringLiteral("From"), QStringLiteral("[deg/s]"), QStringLiteral("-360"), QStringLiteral("-10"), QString()},
                              {QStringLiteral("[cm/s]"), QStringLiteral("To"), QStringLiteral("-10"), QStringLiteral("360"), QString()},
                              {QStringLiteral("-2000"), QStringLiteral("-100"), QStringLiteral("1"), QStringLiteral("5"), QString()},
                              {QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("2"), QStringLiteral("--"), QString()},
                              {QStringLiteral("100"), QStringLiteral("2000"), QStringLiteral("--"), QStringLiteral("176"), QString()}}
        << twoByThreeColours;
    // Covers both kinds of gap: the first list ends after one entry, shown as 3, and the second
    // list is missing altogether. The other five cells show dashes.
    QTest::newRow("area grid shorter than the ranges: missing entries show --")
        << twoAngular << threeLinear << areaLists({{2}})
        << QList<QStringList>{{QStringLiteral("From"), QStringLiteral("[deg/s]"), QStringLiteral("-360"), QStringLiteral("-10"), QString()},
                              {QStringLiteral("[cm/s]"), QStringLiteral("To"), QStringLiteral("-10"), QStringLiteral("360"), QString()},
                              {QStringLiteral("-2000"), QStringLiteral("-100"), QStringLiteral("3"), QStringLiteral("--"), QString()},
                              {QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("--"), QStringLiteral("--"), QString()},
                              {QStringLiteral("100"), QStringLiteral("2000"), QStringLiteral("--"), QStringLiteral("--"), QString()}}
        << twoByThreeColours;
    // With an empty outer list even the first column has nothing to look up, yet the 1 by 1 matrix
    // keeps its full size of three rows and four columns.
    QTest::newRow("no area grid at all")
        << QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-5, 5, 0)} << QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-7, 7, 0)}
        << AreaLists()
        << QList<QStringList>{{QStringLiteral("From"), QStringLiteral("[deg/s]"), QStringLiteral("-5"), QString()},
                              {QStringLiteral("[cm/s]"), QStringLiteral("To"), QStringLiteral("5"), QString()},
                              {QStringLiteral("-7"), QStringLiteral("7"), QStringLiteral("--"), QString()}}
        << QList<QStringList>{{a, a, a, w}, {a, b, b, w}, {a, b, w, w}};
    // The headings do not depend on the ranges: 0 + 2 rows and 0 + 3 columns remain.
    QTest::newRow("no ranges: the two corner rows")
        << QVector<EncoderSpeedArgs>() << QVector<EncoderSpeedArgs>() << AreaLists()
        << QList<QStringList>{{QStringLiteral("From"), QStringLiteral("[deg/s]"), QString()},
                              {QStringLiteral("[cm/s]"), QStringLiteral("To"), QString()}}
        << QList<QStringList>{{a, a, w}, {a, b, w}};
}

void TestReportVariableTable4InputEncoderModel::matrixOfAreas()
{
    QFETCH(QVector<EncoderSpeedArgs>, angular);
    QFETCH(QVector<EncoderSpeedArgs>, linear);
    QFETCH(AreaLists, areas);
    QFETCH(QList<QStringList>, texts);
    QFETCH(QList<QStringList>, colours);

    EncoderPatternSetting pattern;
    pattern.setAngularSpeeds4Input(angular);
    pattern.setSpeeds4Input(linear);
    pattern.setSelectAreas4InputList(areas);
    QCOMPARE(pattern.angularSpeeds4Input().size(), angular.size());
    QCOMPARE(pattern.speeds4Input().size(), linear.size());
    // The pattern must keep a short area grid as it is, neither padded nor cut, or the cases with
    // gaps would not reach the model.
    QCOMPARE(pattern.selectAreas4InputList().size(), areas.size());

    ReportVariableTable4InputEncoderModel grid;
    // Only the pointer is handed over, so the pattern has to stay alive while the grid is read
    // below.
    grid.setPattern(&pattern, true);
    QCOMPARE(grid.rowCount(), linear.size() + 2);
    QCOMPARE(grid.columnCount(), angular.size() + 3);
    QCOMPARE(GridContents::texts(grid), texts);
    QCOMPARE(GridContents::colours(grid), colours);
    // Unlike the table for two encoders, which asks for 200, this one reports -1.
    QCOMPARE(grid.minimumWidth(), -1);
}

QTEST_MAIN(TestReportVariableTable4InputEncoderModel)
#include "tst_reportvariabletable4inputencodermodel.moc"
