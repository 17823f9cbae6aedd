// The grid of self-coloured cells: what each cell shows and the one size hint of them all.

#include "gridcontents.h"
#include "report/tables/reportvariabletablemodel.h"

#include <QtTest>

// Hands small grids of cells to the table model and reads back its counts, texts, colours,
// alignment and size hint. A cell is a value object with defaults of its own, and the model takes
// a grid as a whole, so a test builds the cells, sets the grid and then asks for roles by index.
// GridContents turns the model into plain lists of texts and colours for comparison. Each test
// makes its own model, so the tests share no state.
class TestReportVariableTableModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyGridHasNoCells();
    void cellsCarryTextColourAndAlignment();
    void cellBuiltFromTextAloneIsWhiteAndCentred();
    void sizeHintIsTheLongestTextRaisedToTheMinimum_data();
    void sizeHintIsTheLongestTextRaisedToTheMinimum();
    void unevenRowsTakeTheWidthOfTheFirst();
    void resetsOnEveryGrid();
    void titleColourSignalsOnlyAChange();
};

// A new model has no grid, so index(0, 0) lies outside it and must give an invalid value for the
// text. Setting an empty grid is a case of its own, because there is no first row to take the
// column count from.
void TestReportVariableTableModel::emptyGridHasNoCells()
{
    ReportVariableTableModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.minimumWidth(), -1);
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    model.setReportVariableTableArgs(ReportVariableTableGrid());
    QCOMPARE(model.columnCount(), 0);
}

void TestReportVariableTableModel::cellsCarryTextColourAndAlignment()
{
    ReportVariableTableArgs right(QStringLiteral("right"), QColor(QStringLiteral("#E0F0E0")));
    ReportVariableTableModel model;
    model.setReportVariableTableArgs({{ReportVariableTableArgs(QStringLiteral("From"), QColor(QStringLiteral("#E0E0F0"))),
                                       right},
                                      {ReportVariableTableArgs(QStringLiteral("1")), ReportVariableTableArgs()}});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(GridContents::texts(model),
             (QList<QStringList>{{QStringLiteral("From"), QStringLiteral("right")}, {QStringLiteral("1"), QString()}}));
    QCOMPARE(GridContents::colours(model),
             (QList<QStringList>{{QStringLiteral("#E0E0F0"), QStringLiteral("#E0F0E0")},
                                 {QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")}}));
    // The grid is 2 by 2, so row 2 and column 2 are the first positions outside it.
    QVERIFY(!model.data(model.index(2, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    QVERIFY(!model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
}

void TestReportVariableTableModel::cellBuiltFromTextAloneIsWhiteAndCentred()
{
    const ReportVariableTableArgs cell(QStringLiteral("Area 1"));
    QCOMPARE(cell.text(), QStringLiteral("Area 1"));
    QCOMPARE(cell.color(), QColor(255, 255, 255, 255));
    // 132 is Qt's centre alignment as a number: AlignHCenter is 4, AlignVCenter is 128, and 4 +
    // 128 = 132.
    QCOMPARE(cell.alignment(), 132);
    const ReportVariableTableArgs empty;
    QCOMPARE(empty.color(), QColor(255, 255, 255, 255));
    QCOMPARE(empty.alignment(), 132);
    // The copy must be independent: after its text and colour change, the first cell still reads
    // Area 1.
    ReportVariableTableArgs changed(cell);
    changed.setText(QStringLiteral("--"));
    changed.setColor(Qt::red);
    QCOMPARE(changed.text(), QStringLiteral("--"));
    QCOMPARE(changed.color(), QColor(Qt::red));
    QCOMPARE(cell.text(), QStringLiteral("Area 1"));

    ReportVariableTableModel model;
    model.setReportVariableTableArgs({{cell}});
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Area 1"));
}

void TestReportVariableTableModel::sizeHintIsTheLongestTextRaisedToTheMinimum_data()
{
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QString>("longest");
    // True where the minimum of 200 exceeds the text's own width, so the hint must be 200 wide.
    QTest::addColumn<bool>("raised");

    QTest::newRow("short texts, minimum 200") << 200 << QStringLiteral("From velocity") << true;
    QTest::newRow("short texts, no minimum") << -1 << QStringLiteral("From velocity") << false;
    QTest::newRow("long text over the minimum")
        << 200 << QStringLiteral("Angular velocity monitoring of every encoder of the vehicle") << false;
}

void TestReportVariableTableModel::sizeHintIsTheLongestTextRaisedToTheMinimum()
{
    QFETCH(int, minimumWidth);
    QFETCH(QString, longest);
    QFETCH(bool, raised);

    const QSize natural = QFontMetrics(QFont(QStringLiteral("Arial"), 12)).size(Qt::TextSingleLine, longest);
    // Checks the test data against the fonts of the machine before the model is judged. The short
    // text must be narrower than 200 with or without a minimum, and the long one must reach 200 or
    // more.
    QCOMPARE(natural.width() < 200, raised || minimumWidth == -1);

    ReportVariableTableModel model;
    model.setMinimumWidth(minimumWidth);
    model.setReportVariableTableArgs({{ReportVariableTableArgs(QStringLiteral("To")), ReportVariableTableArgs(longest)},
                                      {ReportVariableTableArgs(QStringLiteral("1")), ReportVariableTableArgs(QStringLiteral("Area"))}});
    // Only the width is raised; the height remains that of one line of the text.
    const QSize expected(raised ? 200 : natural.width(), natural.height());
    QCOMPARE(model.cellSizeHint(), expected);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            QCOMPARE(model.data(model.index(row, column), Qt::SizeHintRole).toSize(), expected);
}

// Rows of 3, 1 and 4 cells go in, and the first row fixes the count at 3. The short row is filled
// up with blank white cells, and the fourth cell of the last row is dropped.
void TestReportVariableTableModel::unevenRowsTakeTheWidthOfTheFirst()
{
    ReportVariableTableModel model;
    model.setReportVariableTableArgs(
        {{ReportVariableTableArgs(QStringLiteral("a")), ReportVariableTableArgs(QStringLiteral("b")),
          ReportVariableTableArgs(QStringLiteral("c"))},
         {ReportVariableTableArgs(QStringLiteral("short"))},
         {ReportVariableTableArgs(QStringLiteral("1")), ReportVariableTableArgs(QStringLiteral("2")),
          ReportVariableTableArgs(QStringLiteral("3")), ReportVariableTableArgs(QStringLiteral("a very long cut-off text"))}});
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(GridContents::texts(model),
             (QList<QStringList>{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                 {QStringLiteral("short"), QString(), QString()},
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}}));
    QCOMPARE(GridContents::colours(model).at(1),
             (QStringList{QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")}));
    QCOMPARE(model.data(model.index(1, 2), Qt::TextAlignmentRole).toInt(), 132);
    // The cut-off text is longer than "short", yet the hint must come from "short", so only cells
    // inside the three columns are measured.
    QCOMPARE(model.cellSizeHint(),
             QFontMetrics(QFont(QStringLiteral("Arial"), 12)).size(Qt::TextSingleLine, QStringLiteral("short")));
}

void TestReportVariableTableModel::resetsOnEveryGrid()
{
    ReportVariableTableModel model;
    // The spy is made before the first grid, so it counts both resets. The second comes from
    // resetReportVariableTableArgs, which announces a reset but keeps the one row.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setReportVariableTableArgs({{ReportVariableTableArgs(QStringLiteral("x"))}});
    QCOMPARE(reset.count(), 1);
    model.resetReportVariableTableArgs();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 1);
}

void TestReportVariableTableModel::titleColourSignalsOnlyAChange()
{
    ReportVariableTableModel model;
    QCOMPARE(model.titleColor(), QColor(QStringLiteral("#eeeeee")));
    QSignalSpy changed(&model, &ReportVariableTableModel::titleColorChanged);
    // Setting the colour the model already has must stay silent; the count reaches 1 only with
    // blue.
    model.setTitleColor(QColor(QStringLiteral("#eeeeee")));
    QCOMPARE(changed.count(), 0);
    model.setTitleColor(Qt::blue);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.titleColor(), QColor(Qt::blue));
}

QTEST_MAIN(TestReportVariableTableModel)
#include "tst_reportvariabletablemodel.moc"
