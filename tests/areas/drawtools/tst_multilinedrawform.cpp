/*
 * Drives the polyline pop-up as a user would, through clicks and typed keys, and checks the points
 * its table model keeps and the segments the tool frame sends out. Nearly all tests build their
 * own fixture, call its open step before typing, and then read results back through the view's
 * model or through signal spies. One test works on a bare model without a window. Rows have to be
 * filled from the top, since filling the last row is what creates the next one.
 */
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/multilinedrawform.h"
#include "areas/drawtools/multilinetablemodel.h"

namespace {

// The polyline pop-up, opened by its button on a shown tool frame.
struct PolylineWindow
{
    PolylineWindow()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addStretch(1);
        frame = new DrawToolFrame;
        layout->addWidget(frame);
        window.resize(300, 560);
        window.move(420, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The form is looked up among the application's top-level widgets, not below the frame.
        // With several such forms alive the last one listed would win, so a test should hold one
        // fixture at a time.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *f = qobject_cast<MultiLineDrawForm *>(w))
                form = f;
        }
        QVERIFY(form);
        view = form->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(view);
    }

    // Can be called again after the form was closed; the same form object is then shown once more.
    void open()
    {
        QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("multiLineEditButton")), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // Types into a cell through the view's own editor: double click, type, Enter.
    void type(int row, int column, const QString &text)
    {
        const QModelIndex index = view->model()->index(row, column);
        // Scrolling comes first because visualRect is in viewport coordinates, which change with
        // the scroll position.
        view->scrollTo(index);
        const QPoint centre = view->visualRect(index).center();
        // The single click makes the cell current before the double click asks for its editor.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The view gives keyboard focus to the editor it opens. The ancestor check stops the keys
        // from going to some other focused widget.
        QWidget *editor = QApplication::focusWidget();
        QVERIFY2(editor && view->isAncestorOf(editor), "no editor opened");
        // Selecting the old value makes the typed text replace it; otherwise typing 5 over 0 could
        // leave both digits in the field.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(editor))
            box->selectAll();
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Enter);
        // The view disposes of a closed editor through the event loop, so the wait is needed
        // before the next click.
        QTRY_VERIFY(!view->indexWidget(index));
    }

    // A cell without a valid value also reads as 0 here, so the origin alone does not prove that a
    // row exists.
    QPointF point(int row) const
    {
        const QAbstractItemModel *m = view->model();
        return QPointF(m->index(row, 0).data().toDouble(), m->index(row, 1).data().toDouble());
    }

    QString rowHeader(int row) const
    {
        return view->model()->headerData(row, Qt::Vertical).toString();
    }

    // The layout makes the frame a child of this window, which deletes it. The pointers below own
    // nothing.
    QWidget window;
    DrawToolFrame *frame = nullptr;
    MultiLineDrawForm *form = nullptr;
    QTableView *view = nullptr;
};

// The tolerance is far finer than the model's thousandths, so an unrounded 99.6125 does not pass
// for 99.613.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestMultiLineDrawForm : public QObject
{
    Q_OBJECT

private slots:
    void typedPointsAreStoredOnTheGrid_data();
    void typedPointsAreStoredOnTheGrid();
    void filledRowGetsANumberAndANewEmptyRow();
    void editToTheOriginKeepsTheOldPoint();
    void modelAnswersOnlyItsRolesAndCells();
    void setSendsChainedSegments();
    void oneFilledRowSendsNothing();
    void reopeningShowsAnEmptyTable();
    void maxRangeFollowsTheFrame();
};

void TestMultiLineDrawForm::typedPointsAreStoredOnTheGrid_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QPointF>("stored");
    // An empty y means that the second cell is not typed at all.
    QTest::newRow("length limited") << "30000" << QString() << QPointF(20000, 0);
    // The length 141.492 is kept while the angle moves from 45.029 to 45.25 degrees, giving 99.613
    // and 100.486.
    QTest::newRow("angle stepped down") << "100" << "100.1" << QPointF(99.613, 100.486);
    // The mirrored input lands on exactly 45 degrees below the axis, so the angle step goes the
    // same way round on both sides of it instead of mirroring.
    QTest::newRow("below the x axis") << "100" << "-100.1" << QPointF(100.05, -100.05);
    QTest::newRow("on the grid") << "-250" << "0" << QPointF(-250, 0);
    // The x is stored first as (20000, 0). Adding y makes the length 28284, which is cut to 20000,
    // or 14142.136 on each axis.
    QTest::newRow("far on a diagonal") << "20000" << "20000" << QPointF(14142.136, 14142.136);
}

void TestMultiLineDrawForm::typedPointsAreStoredOnTheGrid()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPointF, stored);
    PolylineWindow w;
    w.open();
    QSignalSpy changed(w.view->model(), &QAbstractItemModel::dataChanged);
    w.type(0, 0, x);
    if (!y.isEmpty())
        w.type(0, 1, y);
    // The grid may move both coordinates of the point: both cells of its row are announced.
    QVERIFY(!changed.isEmpty());
    // The last signal is the one checked, because typing x and then y announces the row more than
    // once.
    QCOMPARE(changed.last().at(0).toModelIndex(), w.view->model()->index(0, 0));
    QCOMPARE(changed.last().at(1).toModelIndex(), w.view->model()->index(0, 1));
    QVERIFY2(samePoint(w.point(0), stored),
             qPrintable(QStringLiteral("%1, %2").arg(w.point(0).x(), 0, 'f', 6).arg(w.point(0).y(), 0, 'f', 6)));
    QCOMPARE(w.view->model()->rowCount(), 2);
    QCOMPARE(w.point(1), QPointF(0, 0));
}

void TestMultiLineDrawForm::filledRowGetsANumberAndANewEmptyRow()
{
    PolylineWindow w;
    w.open();
    QCOMPARE(w.view->model()->rowCount(), 1);
    QCOMPARE(w.rowHeader(0), QStringLiteral("+"));
    QCOMPARE(w.view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    QCOMPARE(w.view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Y"));

    QSignalSpy inserted(w.view->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy header(w.view->model(), &QAbstractItemModel::headerDataChanged);
    w.type(0, 0, QStringLiteral("30000"));
    QCOMPARE(w.view->model()->rowCount(), 2);
    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: the empty row goes below the filled one.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    // Row 0 changes its label from "+" to "1", which a view learns from this signal.
    QCOMPARE(header.count(), 1);
    QCOMPARE(w.rowHeader(0), QStringLiteral("1"));
    QCOMPARE(w.rowHeader(1), QStringLiteral("+"));

    // Editing a filled row adds no further row.
    w.type(0, 1, QStringLiteral("5"));
    QCOMPARE(w.view->model()->rowCount(), 2);
    QCOMPARE(inserted.count(), 1);
}

void TestMultiLineDrawForm::editToTheOriginKeepsTheOldPoint()
{
    PolylineWindow w;
    w.open();
    w.type(0, 0, QStringLiteral("100"));
    w.type(0, 0, QStringLiteral("0"));
    QCOMPARE(w.point(0), QPointF(100, 0));
    // A point that would round to the origin is refused as well.
    QVERIFY(w.view->model()->setData(w.view->model()->index(1, 0), 0.0004));
    // setData returned true although nothing was stored: 0.0004 rounds to 0.000, so the row stays
    // empty and no row is added.
    QCOMPARE(w.view->model()->rowCount(), 2);
    QCOMPARE(w.point(1), QPointF(0, 0));
    QCOMPARE(w.rowHeader(1), QStringLiteral("+"));
    // Here the point (100, -0.0004) is not near the origin; it falls back to the grid point (100,
    // 0).
    QVERIFY(w.view->model()->setData(w.view->model()->index(0, 1), -0.0004));
    QCOMPARE(w.point(0), QPointF(100, 0));
    // The empty row typed to zero stays the empty row.
    w.type(1, 1, QStringLiteral("0"));
    QCOMPARE(w.view->model()->rowCount(), 2);
}

void TestMultiLineDrawForm::modelAnswersOnlyItsRolesAndCells()
{
    MultiLineTableModel model;
    model.setMaxRange(20000);
    QVERIFY(model.setData(model.index(0, 0), 100.0));
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toDouble(), 100.0);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toDouble(), 100.0);
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.setData(model.index(0, 1), 5.0, Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), 5.0));
    // The refused write with DisplayRole left the cell untouched.
    QCOMPARE(model.data(model.index(0, 1)).toDouble(), 0.0);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    QCOMPARE(model.columnCount(), 2);
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
    // One filled point has no partner, so there is no segment yet.
    QVERIFY(model.lines().isEmpty());
    QVERIFY(model.setData(model.index(1, 1), 200.0));
    // Row 1 exists because filling row 0 added it. The empty row 2 adds no segment back to the
    // origin.
    QCOMPARE(model.lines(), (QVector<QLineF>{QLineF(100, 0, 0, 200)}));
}

void TestMultiLineDrawForm::setSendsChainedSegments()
{
    PolylineWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::lineReady);
    w.open();
    w.type(0, 0, QStringLiteral("1000"));
    w.type(1, 1, QStringLiteral("2000"));
    w.type(2, 0, QStringLiteral("-500"));
    // Three filled rows and the empty one.
    QCOMPARE(w.view->model()->rowCount(), 4);
    QTest::mouseClick(w.form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(ready.count(), 2);
    // The frame sends a table point (x, y) as (y, -x): (1000, 0) becomes (0, -1000), and (0, 2000)
    // becomes (2000, 0).
    QCOMPARE(ready.at(0).at(0).toPointF(), QPointF(0, -1000));
    QCOMPARE(ready.at(0).at(1).toPointF(), QPointF(2000, 0));
    // Each segment starts where the previous one ended, so three points make two signals.
    QCOMPARE(ready.at(1).at(0).toPointF(), ready.at(0).at(1).toPointF());
    QCOMPARE(ready.at(1).at(1).toPointF(), QPointF(0, 500));
    QVERIFY(!w.form->isVisible());
}

void TestMultiLineDrawForm::oneFilledRowSendsNothing()
{
    PolylineWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::lineReady);
    w.open();
    w.type(0, 0, QStringLiteral("1000"));
    QTest::mouseClick(w.form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    // A single point makes no segment, yet the button still closes the form.
    QCOMPARE(ready.count(), 0);
    QVERIFY(!w.form->isVisible());
}

void TestMultiLineDrawForm::reopeningShowsAnEmptyTable()
{
    PolylineWindow w;
    w.open();
    w.type(0, 0, QStringLiteral("1000"));
    w.type(1, 0, QStringLiteral("2000"));
    QCOMPARE(w.view->model()->rowCount(), 3);
    w.form->close();
    w.open();
    // The two filled rows are gone, and the one left is the empty row.
    QCOMPARE(w.view->model()->rowCount(), 1);
    QCOMPARE(w.point(0), QPointF(0, 0));
    QCOMPARE(w.rowHeader(0), QStringLiteral("+"));
}

void TestMultiLineDrawForm::maxRangeFollowsTheFrame()
{
    PolylineWindow w;
    // The limit is set on the frame before opening and has to reach the form's model: (0, -9000)
    // is shortened to 5000 with its direction kept.
    w.frame->setMaxRange(5000);
    w.open();
    w.type(0, 1, QStringLiteral("-9000"));
    QCOMPARE(w.point(0), QPointF(0, -5000));
}

QTEST_MAIN(TestMultiLineDrawForm)
#include "tst_multilinedrawform.moc"
