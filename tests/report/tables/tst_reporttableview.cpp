// The report table view: always exactly as high as its rows, refitted and announced after
// every change of its row count.

#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttableview.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringListModel>
#include <QtTest>

namespace {

// Checks a table view whose minimum and maximum height are both pinned to the sum of its row
// heights, with a signal that announces each refit. Every test function starts from a fresh, shown
// host widget with an empty view in it, drives the view through its own calls or through a model
// set on it, and then reads back heights, row counts and the number of signals. The helper gives
// the expected height: it adds up the rows of whichever model the view shows at that moment, so it
// also serves after another model is set and yields 0 for an empty one.
int rowHeightSum(const QTableView &view)
{
    int sum = 0;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        sum += view.rowHeight(row);
    return sum;
}

} // namespace

class TestReportTableView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test function, and around each data row of a data-driven
    // one, so no rows, flags or models carry over.
    void init();
    void cleanup();

    void newViewHasNoHeight();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it; renaming one
    // alone would leave the test without its rows.
    void everyAppendFitsTheHeightOnce_data();
    void everyAppendFitsTheHeightOnce();
    void bigTitleTakesEffectAtTheNextInsert();
    void bigTitleTakesEffectAtTheNextReset();
    void keyUpdateValueAndClearRefit();
    void textChangesKeepTheHeight();
    void forwardsToItsOwnModel();
    void laterModelDoesNotReplaceItsOwn();
    void shortTitlesKeepTheirMargins();
    void showsNoScrollBarAndAllowsNoEditing();
    void hiddenViewFitsItsRowsWhenShown_data();
    void hiddenViewFitsItsRowsWhenShown();

private:
    // Owns the view as its parent widget, so only the host is deleted.
    QWidget *m_host = nullptr;
    ReportTableView *m_view = nullptr;
};

void TestReportTableView::init()
{
    m_host = new QWidget;
    m_host->resize(420, 600);
    m_view = new ReportTableView(m_host);
    // Height 0 matches an empty view; any later height must come from the view's own refit.
    m_view->setGeometry(0, 0, 400, 0);
    m_host->show();
    // A view that is not shown yet puts off its refit, so without this wait the tests that expect
    // one signal per change could count none.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestReportTableView::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
}

void TestReportTableView::newViewHasNoHeight()
{
    // Built without a parent and never shown: the zero heights and the own model must be there
    // straight from construction.
    ReportTableView view;
    QCOMPARE(view.minimumHeight(), 0);
    QCOMPARE(view.maximumHeight(), 0);
    QCOMPARE(view.rowCount(), 0);
    QVERIFY(view.reportModel());
    // The view is the parent of its own model, so the model lives exactly as long as the view
    // unless it is deleted earlier.
    QCOMPARE(view.reportModel()->parent(), &view);
    QCOMPARE(view.model(), view.reportModel());
}

void TestReportTableView::everyAppendFitsTheHeightOnce_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("one row") << QStringList{QStringLiteral("Product")};
    // A title with a line break can make its row taller than its neighbours, which a sum over the
    // rows covers but a row count times one fixed height would not.
    QTest::newRow("three rows, one of two lines")
        << QStringList{QStringLiteral("Product"), QStringLiteral("Serial\nnumber"), QStringLiteral("Firmware")};
}

void TestReportTableView::everyAppendFitsTheHeightOnce()
{
    QFETCH(QStringList, titles);
    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    for (int index = 0; index < titles.size(); ++index) {
        // Alternates the two overloads: with three titles, rows 0 and 2 get a title alone and row
        // 1 also gets a value.
        if (index % 2 == 0)
            m_view->append(titles.at(index));
        else
            m_view->append(titles.at(index), QStringLiteral("value"));
        // The spy counts from the start of the test, so after the third append it must hold
        // exactly 3: one signal per append, delivered before the call returns.
        QCOMPARE(resized.count(), index + 1);
        QVERIFY(m_view->rowHeight(index) > 0);
        QCOMPARE(m_view->minimumHeight(), rowHeightSum(*m_view));
        QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
    }
    QCOMPARE(m_view->rowCount(), titles.size());
    // Row 0 was appended with a title alone, so its value reads as an empty string.
    QCOMPARE(m_view->value(0), QString());
    // No event loop runs in between: setting the height bounds has to resize the widget at once.
    QCOMPARE(m_view->height(), m_view->maximumHeight());
}

void TestReportTableView::bigTitleTakesEffectAtTheNextInsert()
{
    m_view->append(QStringLiteral("General settings"));
    const int normal = m_view->rowHeight(0);
    // Guards the test itself: if an ordinary row were already 39 high, the checks below could not
    // tell a big title from a plain one.
    QVERIFY(normal != 39);
    m_view->setBigTitle(true);
    QVERIFY(m_view->isBigTitle());
    // Setting the flag alone moves nothing; the row keeps its old height until the next refit.
    QCOMPARE(m_view->rowHeight(0), normal);

    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    m_view->append(QStringLiteral("Product"), QStringLiteral("RV"));
    QCOMPARE(resized.count(), 1);
    // Only the first row takes the big height, although the insert that triggered it added the
    // second. With an ordinary height of 24 the view would be 39 + 24 = 63 high.
    QCOMPARE(m_view->rowHeight(0), 39);
    QCOMPARE(m_view->rowHeight(1), normal);
    QCOMPARE(m_view->maximumHeight(), 39 + normal);
    QCOMPARE(m_view->minimumHeight(), 39 + normal);
}

void TestReportTableView::bigTitleTakesEffectAtTheNextReset()
{
    QStringListModel other({QStringLiteral("a"), QStringLiteral("b")});
    m_view->setModel(&other);
    const int normal = m_view->rowHeight(0);
    QVERIFY(normal != 39);
    m_view->setBigTitle(true);
    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    // Replacing the string list resets the model rather than inserting rows, so this covers the
    // other way in which a row count can change, here from 2 to 3.
    other.setStringList({QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
    QCOMPARE(resized.count(), 1);
    QCOMPARE(m_view->rowHeight(0), 39);
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
    // Rows 1 and 2 each hold a single letter and count as equally high; only row 0 differs.
    QCOMPARE(m_view->maximumHeight(), 39 + 2 * m_view->rowHeight(1));
}

void TestReportTableView::keyUpdateValueAndClearRefit()
{
    m_view->keyAppend(1, QStringLiteral("Comment"), QStringLiteral("short"));
    m_view->keyAppend(2, QStringLiteral("User"), QStringLiteral("name"));
    // Created after the two appends, so their signals are not counted and the numbers below start
    // from zero.
    QSignalSpy resized(m_view, &ReportTableView::rowsResized);

    m_view->keyUpdateValue(1, QStringLiteral("Loading bay"));
    // Updating a value by key refits although the row count stays at 2, unlike updateValue by row,
    // which textChangesKeepTheHeight expects to stay silent.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(m_view->keyValue(1), QStringLiteral("Loading bay"));
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));

    // A key not in the table changes no text but still refits.
    m_view->keyUpdateValue(9, QStringLiteral("x"));
    QCOMPARE(resized.count(), 2);

    m_view->clear();
    // Only a lower bound: at least one signal must come from clear, but the test does not fix how
    // many.
    QVERIFY(resized.count() >= 3);
    QCOMPARE(m_view->rowCount(), 0);
    QCOMPARE(m_view->minimumHeight(), 0);
    QCOMPARE(m_view->maximumHeight(), 0);
    // The keys go with the rows, so a key that was valid before now yields an empty string.
    QCOMPARE(m_view->keyValue(1), QString());
}

void TestReportTableView::textChangesKeepTheHeight()
{
    m_view->append(QStringLiteral("A"), QStringLiteral("1"));
    m_view->append(QStringLiteral("B"), QStringLiteral("2"));
    const int height = m_view->maximumHeight();
    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    // None of these five calls changes the row count, and none may refit or emit. The last update
    // overwrites the value set first, which is why row 0 ends up with Y.
    m_view->updateValue(0, QStringLiteral("changed"));
    m_view->updateTitle(1, QStringLiteral("Changed"));
    m_view->update(0, QStringLiteral("X"), QStringLiteral("Y"));
    m_view->setRowDisabled(1);
    m_view->setWidth(120);
    QCOMPARE(resized.count(), 0);
    QCOMPARE(m_view->maximumHeight(), height);
    QCOMPARE(m_view->value(0), QStringLiteral("Y"));
    QVERIFY(m_view->reportModel()->isRowDisabled(1));
    // The width is handed on to the model as its maximum width; it does not alter the height of
    // the view.
    QCOMPARE(m_view->reportModel()->maxWidth(), 120);
}

void TestReportTableView::forwardsToItsOwnModel()
{
    m_view->keyAppend(5, QStringLiteral("Title"));
    m_view->keyUpdateTitle(5, QStringLiteral("New title"));
    // Replaces the title set just before as well as the value, so the checks see only this last
    // state.
    m_view->keyUpdate(5, QStringLiteral("Newer"), QStringLiteral("v"));
    QCOMPARE(m_view->reportModel()->title(0), QStringLiteral("Newer"));
    QCOMPARE(m_view->keyValue(5), QStringLiteral("v"));

    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    // Grows from 1 row to 4 in one step: the three new rows bring one signal together, not one
    // each.
    m_view->setRowCount(4);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(m_view->rowCount(), 4);
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
    m_view->setRowCount(1);
    QCOMPARE(resized.count(), 2);
    QCOMPARE(m_view->maximumHeight(), m_view->rowHeight(0));

    // Sets both bounds directly, regardless of the rows, and emits nothing; the one remaining row
    // does not pull the height back.
    m_view->setHeight(77);
    QCOMPARE(resized.count(), 2);
    QCOMPARE(m_view->minimumHeight(), 77);
    QCOMPARE(m_view->maximumHeight(), 77);
}

void TestReportTableView::laterModelDoesNotReplaceItsOwn()
{
    ReportTableModel *own = m_view->reportModel();
    QStringListModel other({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QSignalSpy resized(m_view, &ReportTableView::rowsResized);
    m_view->setModel(&other);
    // Setting a model counts as a change of rows in itself and refits at once.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(m_view->model(), &other);
    QCOMPARE(m_view->reportModel(), own);
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));

    // Forwarding still reaches the own model, and its rows no longer move the view.
    m_view->append(QStringLiteral("Hidden"), QStringLiteral("row"));
    QCOMPARE(own->rowCount(), 1);
    // The view's rowCount reports its own model, here 1, while model()->rowCount() reports the
    // shown one with 3. Code that sizes the view must use the latter.
    QCOMPARE(m_view->rowCount(), 1);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(m_view->model()->rowCount(), 3);

    // The view follows the model it shows.
    other.insertRows(3, 2);
    // The two rows went in at the end, behind the existing three, as one insert, so there is one
    // more signal for both.
    QCOMPARE(resized.count(), 2);
    QCOMPARE(m_view->maximumHeight(), rowHeightSum(*m_view));
}

void TestReportTableView::showsNoScrollBarAndAllowsNoEditing()
{
    // Framed as the report pages frame it: not at all.
    m_view->setFrameShape(QFrame::NoFrame);
    for (int row = 0; row < 30; ++row)
        m_view->append(QStringLiteral("Title %1").arg(row), QStringLiteral("Value"));
    QCOMPARE(m_view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m_view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(m_view->wordWrap());
    QVERIFY(!m_view->verticalHeader()->isVisible());
    QVERIFY(!m_view->horizontalHeader()->isVisible());
    QTRY_COMPARE(m_view->height(), m_view->maximumHeight());
    // The height equals the bare sum of the rows, so a frame would take its width from the
    // viewport and the last row would no longer fit.
    QVERIFY(!m_view->verticalScrollBar()->isVisible());
}

void TestReportTableView::shortTitlesKeepTheirMargins()
{
    m_view->append(QStringLiteral("Status"), QStringLiteral("Disabled"));
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    m_view->resizeColumnsToContents();
    // The delegate draws the text inside these margins: the column holds them on top of the
    // measured title, whichever of the measuring and the drawing font is the wider.
    const int textMargin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    const int drawn = m_view->fontMetrics().horizontalAdvance(QStringLiteral("Status"));
    // The margin counts on both sides: a text 40 wide with a margin of 3 needs a column of at
    // least 46.
    const int needed = qMax(drawn, m_view->reportModel()->titleSizeHint().width()) + 2 * textMargin;
    QVERIFY2(m_view->columnWidth(0) >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(m_view->columnWidth(0)).arg(needed)));
}

void TestReportTableView::hiddenViewFitsItsRowsWhenShown_data()
{
    QTest::addColumn<bool>("bigTitle");
    QTest::newRow("plain rows") << false;
    QTest::newRow("big title") << true;
}

void TestReportTableView::hiddenViewFitsItsRowsWhenShown()
{
    QFETCH(bool, bigTitle);
    // The same rows go to the shown view and to one on a page not shown yet.
    const auto fill = [bigTitle](ReportTableView *view) {
        // Set before the first append, so the flag is already in force when row 0 arrives.
        view->setBigTitle(bigTitle);
        view->append(QStringLiteral("General settings"));
        view->append(QStringLiteral("Serial number"), QStringLiteral("value"));
        view->keyAppend(3, QStringLiteral("Firmware"));
        view->keyUpdateValue(3, QStringLiteral("1.2"));
    };
    QWidget host;
    host.resize(420, 600);
    auto *hidden = new ReportTableView(&host);
    hidden->setGeometry(0, 0, 400, 0);
    QSignalSpy resized(hidden, &ReportTableView::rowsResized);
    fill(hidden);
    fill(m_view);
    // The same four changes reach a hidden view without a single signal; the refit waits until the
    // view is shown.
    QCOMPARE(resized.count(), 0);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Being shown brings one refit for all the pending changes together.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(hidden->rowCount(), 3);
    // Compares two truth values, so the plain case also fails if row 0 happens to be 39 high.
    QCOMPARE(hidden->rowHeight(0) == 39, bigTitle);
    QCOMPARE(hidden->minimumHeight(), rowHeightSum(*hidden));
    QCOMPARE(hidden->maximumHeight(), rowHeightSum(*hidden));
    // The late refit must give row by row what the view shown from the start got step by step.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(hidden->rowHeight(row), m_view->rowHeight(row));
    QCOMPARE(hidden->maximumHeight(), m_view->maximumHeight());
    QTRY_COMPARE(hidden->height(), hidden->maximumHeight());

    // Shown, it fits every change at once again.
    hidden->append(QStringLiteral("Checksum"), QStringLiteral("ABCD"));
    QCOMPARE(resized.count(), 2);
    QCOMPARE(hidden->maximumHeight(), rowHeightSum(*hidden));
}

// Supplies main with an application object, which widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestReportTableView)
#include "tst_reporttableview.moc"
