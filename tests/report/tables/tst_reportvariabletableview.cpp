// The report grid view: as high as its rows without any further call, no scroll bars, and the
// model it shows is its own to delete.

#include "report/tables/reportvariabletablemodel.h"
#include "report/tables/reportvariabletableview.h"

#include <QHeaderView>
#include <QtTest>

namespace {

// Adds up the heights the view really gives its rows, so the tests compare the view's fixed height
// with its own layout and not with a constant. A model without rows gives 0. The view must have a
// model, as it is used without a check.
int rowHeightSum(const QTableView &view)
{
    int sum = 0;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        sum += view.rowHeight(row);
    return sum;
}

// All cells share one text, so the rows need the same height. With 0 rows the loop does not run
// and the grid is empty.
ReportVariableTableGrid gridOf(int rows, int columns, const QString &text = QStringLiteral("cell"))
{
    ReportVariableTableGrid grid;
    for (int row = 0; row < rows; ++row)
        grid.append(QVector<ReportVariableTableArgs>(columns, ReportVariableTableArgs(text)));
    return grid;
}

} // namespace

// Each test gets a fresh view inside a shown host window, made in init() and deleted in cleanup().
// A grid reaches the view through its own model or through a model set from outside, and in both
// cases the minimum and maximum height must follow the rows at once.
class TestReportVariableTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyGridHasNoHeight();
    void newGridRefitsAtOnce_data();
    void newGridRefitsAtOnce();
    void columnsAreAsWideAsTheSizeHint_data();
    void columnsAreAsWideAsTheSizeHint();
    void deletesTheModelItShows();
    void replacedModelIsDisconnectedAndKept();
    void hasNoScrollBars();

private:
    // The host owns the view as its parent, so deleting the host deletes the view too; both
    // pointers must then be set to null together.
    QWidget *m_host = nullptr;
    ReportVariableTableView *m_view = nullptr;
};

void TestReportVariableTableView::init()
{
    m_host = new QWidget;
    m_host->resize(900, 700);
    m_view = new ReportVariableTableView(m_host);
    // The view starts with height 0, so the height seen later comes from the fit to the rows.
    m_view->setGeometry(0, 0, 880, 0);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestReportVariableTableView::cleanup()
{
    // A test may already have deleted the host and set it to null; deleting a null pointer does
    // nothing.
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
}

void TestReportVariableTableView::emptyGridHasNoHeight()
{
    QVERIFY(m_view->variableModel());
    QCOMPARE(m_view->variableModel()->parent(), m_view);
    QCOMPARE(m_view->rowCount(), 0);
    QCOMPARE(m_view->minimumHeight(), 0);
    QCOMPARE(m_view->maximumHeight(), 0);
    // Filling the view first shows that an empty grid takes the height back to 0, and that 0 is
    // not just the starting value.
    m_view->setReportVariableArgs(gridOf(2, 2));
    m_view->setReportVariableArgs(ReportVariableTableGrid());
    QCOMPARE(m_view->maximumHeight(), 0);
    QCOMPARE(m_view->minimumHeight(), 0);
}

void TestReportVariableTableView::newGridRefitsAtOnce_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one row") << 1;
    QTest::newRow("seven rows") << 7;
}

void TestReportVariableTableView::newGridRefitsAtOnce()
{
    QFETCH(int, rows);
    m_view->setReportVariableArgs(gridOf(rows, 4));
    QCOMPARE(m_view->rowCount(), rows);
    QVERIFY(m_view->rowHeight(0) > 0);
    QCOMPARE(m_view->minimumHeight(), rowHeightSum(*m_view));
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
    // Each row is one line of the size hint high.
    QCOMPARE(m_view->rowHeight(rows - 1), m_view->rowHeight(0));
    // The height was set to 0 in init(); equal minimum and maximum force it to the sum of the
    // rows.
    QCOMPARE(m_view->height(), m_view->maximumHeight());
}

void TestReportVariableTableView::columnsAreAsWideAsTheSizeHint_data()
{
    QTest::addColumn<int>("minimumWidth");
    QTest::newRow("minimum 200") << 200;
    QTest::newRow("no minimum") << -1;
}

void TestReportVariableTableView::columnsAreAsWideAsTheSizeHint()
{
    QFETCH(int, minimumWidth);
    auto *model = new ReportVariableTableModel(m_view);
    model->setMinimumWidth(minimumWidth);
    model->setReportVariableTableArgs(gridOf(3, 4, QStringLiteral("[cm/s]")));
    m_view->setModel(model);
    const int natural = QFontMetrics(QFont(QStringLiteral("Arial"), 12)).size(Qt::TextSingleLine, QStringLiteral("[cm/s]")).width();
    QVERIFY(natural < 200);
    // The table adds its grid line to every column.
    const int gridLine = m_view->showGrid() ? 1 : 0;
    // With the minimum of 200 and the grid line drawn a column is 201 wide; without a minimum it
    // is the text's own width plus 1.
    const int expected = (minimumWidth == -1 ? natural : 200) + gridLine;
    QTRY_COMPARE(m_view->columnWidth(0), expected);
    QCOMPARE(m_view->columnWidth(2), expected);
    // The last column takes the rest.
    QVERIFY(m_view->columnWidth(3) > expected);
}

void TestReportVariableTableView::deletesTheModelItShows()
{
    // The holder is the model's parent and outlives the host in this test, so when the model is
    // gone after the host, it was the view that deleted it and not the holder.
    QObject holder;
    QPointer<ReportVariableTableModel> shown = new ReportVariableTableModel(&holder);
    QPointer<ReportVariableTableModel> own = m_view->variableModel();
    m_view->setModel(shown);
    QCOMPARE(m_view->variableModel(), shown.data());
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
    QVERIFY(!shown);
    QVERIFY(!own);
}

void TestReportVariableTableView::replacedModelIsDisconnectedAndKept()
{
    auto *first = new ReportVariableTableModel(m_view);
    auto *second = new ReportVariableTableModel(m_view);
    first->setReportVariableTableArgs(gridOf(2, 2));
    m_view->setModel(first);
    const int two = m_view->maximumHeight();
    QCOMPARE(two, rowHeightSum(*m_view));

    second->setReportVariableTableArgs(gridOf(1, 2));
    m_view->setModel(second);
    const int one = m_view->maximumHeight();
    QVERIFY(one < two);

    // A model that is no longer shown must not resize the view: it grows to six rows while the
    // view stays at the height of one.
    first->setReportVariableTableArgs(gridOf(6, 2));
    QCOMPARE(m_view->maximumHeight(), one);
    QCOMPARE(first->rowCount(), 6);
    QCOMPARE(first->parent(), m_view);

    second->setReportVariableTableArgs(gridOf(3, 2));
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
    QVERIFY(m_view->maximumHeight() > one);
}

void TestReportVariableTableView::hasNoScrollBars()
{
    m_view->setReportVariableArgs(gridOf(12, 6, QStringLiteral("a rather long cell text")));
    QCOMPARE(m_view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(!m_view->verticalHeader()->isVisible());
    QVERIFY(!m_view->horizontalHeader()->isVisible());
}

QTEST_MAIN(TestReportVariableTableView)
#include "tst_reportvariabletableview.moc"
