/*
 * Runs a ControlsTable against a real RegionObject and judges the result by the region's control
 * points rather than by the table alone. The helpers write an outline into the region as (step,
 * distance) pairs and read it back. In between, the tests act as a user would, through clipboard
 * text, mouse clicks on cells and keys typed into the spin box editors. Edits flow from editor to
 * model to region, and region changes flow back into the rows, selection and editor limits. Widget
 * tests show the table and wait for the window before they click or type.
 */
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "areas/points/controlstable.h"
#include "areas/points/spinboxdelegate.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

#include <memory>

namespace {

// The caller owns the region. The tests declare it ahead of the table, so the table is destroyed
// first, except where a test resets the region on purpose.
std::unique_ptr<RegionObject> tableRegion()
{
    RegionFactory factory;
    auto *region = qobject_cast<RegionObject *>(factory.createRegion(0, RegionType::WarningRegion));
    region->setMinRange(0.0);
    region->setMaxRange(6000.0);
    region->setCenter(QPoint(0, 0));
    return std::unique_ptr<RegionObject>(region);
}

// Replaces the whole outline, so an empty list leaves a region without control points. Steps are
// used as indices and must lie within the region's points; if a step is listed twice, the last
// distance wins.
void putVertices(RegionObject &region, const QVector<QPair<int, int>> &stepsAndDistances)
{
    QVector<RegionPoint> points = region.points();
    for (RegionPoint &p : points) {
        p.setDistance(0);
        p.vertex = false;
    }
    for (const auto &entry : stepsAndDistances) {
        points[entry.first].setDistance(entry.second);
        points[entry.first].vertex = true;
    }
    // The outline is built on a local copy and handed over in one call, so the region does not
    // pass through half-built states.
    region.setPoints(points);
}

// The control points as (step, distance) pairs.
QVector<QPair<int, int>> vertices(const RegionObject &region)
{
    QVector<QPair<int, int>> result;
    for (int step : region.controlPoints())
        result.append({step, region.point(step).distance});
    return result;
}

// The same steps; distances within the millimetre the region truncates to.
bool sameVertices(const QVector<QPair<int, int>> &a, const QVector<QPair<int, int>> &b)
{
    if (a.size() != b.size())
        return false;
    // Entries are compared by position, so both lists must be in the same order. At one step, 1499
    // against 1500 passes and 1498 does not.
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).first != b.at(i).first || qAbs(a.at(i).second - b.at(i).second) > 1)
            return false;
    }
    return true;
}

// The result is in viewport coordinates, which is why the mouse events are sent to
// table.viewport() and not to the table.
QPoint cellCentre(ControlsTable &table, int row, int column)
{
    return table.visualRect(table.model()->index(row, column)).center();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row with a new region and table; the clipboard is shared
// by all of them.
class TestControlsTable : public QObject
{
    Q_OBJECT

private slots:
    void copyAndPasteBack();
    void pasteKeepsTheOutlineWithoutPoints_data();
    void pasteKeepsTheOutlineWithoutPoints();
    void editorRanges_data();
    void editorRanges();
    void editsThroughTheDelegate();
    void tabMovesTheEditorOn_data();
    void tabMovesTheEditorOn();
    void typedPolarPointKeepsItsDistance_data();
    void typedPolarPointKeepsItsDistance();
    void selectedRowSurvivesRegionChanges();
    void forgetsDestroyedRegion();
};

// Round trip in both coordinate types: copy, clear the region, paste, compare. The rotation makes
// sure that pasting undoes the turn that copying applied.
void TestControlsTable::copyAndPasteBack()
{
    const auto region = tableRegion();
    putVertices(*region, {{100, 1500}, {540, 1000}, {800, 2345}});
    ControlsTable table;
    table.setRegion(region.get());
    table.setRotation(30.0);
    const QVector<QPair<int, int>> before = vertices(*region);

    table.copy();
    const QString text = QApplication::clipboard()->text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5); // three points, the add row, the final line feed
    QVERIFY(text.endsWith(QStringLiteral("\n0\t0\n")));
    QCOMPARE(lines.at(1).split(QLatin1Char('\t')).size(), 2);
    // Full precision: the second point, 1000 mm straight ahead, seen turned by 30 degrees.
    const QStringList second = lines.at(1).split(QLatin1Char('\t'));
    // X is -1000 * sin 30 = -500, hence the plus sign, and Y is about 866.0254. Text rounded to
    // whole millimetres would miss the tolerance on Y.
    QVERIFY(qAbs(second.at(0).toDouble() + 500.0) < 1e-9);
    QVERIFY(qAbs(second.at(1).toDouble() - 1000.0 * qCos(qDegreesToRadians(30.0))) < 1e-9);

    // With the outline gone, only the paste can bring the points back.
    region->clearPoints();
    QVERIFY(table.paste());
    QVERIFY(sameVertices(vertices(*region), before));

    // Polar text the same way.
    table.setCoordinateType(ControlsTableModel::PolarCoordinate);
    // Copied again after the switch, because the text carries plain numbers and is read in the
    // table's current coordinate type.
    table.copy();
    region->clearPoints();
    QVERIFY(table.pasteContent(QApplication::clipboard()->text()));
    QVERIFY(sameVertices(vertices(*region), before));
}

void TestControlsTable::pasteKeepsTheOutlineWithoutPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << QStringLiteral("abc\ndef;ghi\n");
    // The same text that copy() writes for the add row, so it must not count as a point.
    QTest::newRow("only the origin") << QStringLiteral("0\t0\n");
    // X 10 and Y 10 lie about 14.1 mm from the origin, below the 90 mm the test sets as the
    // shortest range.
    QTest::newRow("too near") << QStringLiteral("10,10\n");
}

// Text without a usable point must make both paste calls return false and leave the region as it
// was.
void TestControlsTable::pasteKeepsTheOutlineWithoutPoints()
{
    QFETCH(QString, text);
    const auto region = tableRegion();
    putVertices(*region, {{100, 1500}, {540, 1000}});
    ControlsTable table;
    table.setRegion(region.get());
    table.setMinSensorRange(90.0);
    // Keeps every step, not just the control points, so a change to any distance or vertex flag
    // shows up.
    const QVector<RegionPoint> before = region->points();

    QApplication::clipboard()->setText(text);
    QVERIFY(!table.paste());
    QCOMPARE(region->points(), before);
    QVERIFY(!table.pasteContent(text));
    QCOMPARE(region->points(), before);

    // A usable line replaces the outline.
    table.pasteContent(text + QStringLiteral("\n0;3000\n"));
    // The unusable lines in front are skipped one by one and do not spoil the paste. Both old
    // points are gone, leaving X 0, Y 3000, which is step 540.
    QCOMPARE(region->controlPointCount(), 1);
    QCOMPARE(region->point(540).distance, 3000);

    // A point right at the shortest range is usable on its own: 90 mm straight ahead.
    QVERIFY(table.pasteContent(QStringLiteral("0;90\n")));
    QCOMPARE(region->controlPointCount(), 1);
    QCOMPARE(region->point(540).distance, 90);
}

// Type 0 is Cartesian and 1 is polar. X and Y run to the maximum range on either side, R starts at
// 0, and Th stops at the last four-decimal value short of a full turn.
void TestControlsTable::editorRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");

    QTest::newRow("X") << 0 << 1 << -6000.0 << 6000.0 << 4;
    QTest::newRow("Y") << 0 << 2 << -6000.0 << 6000.0 << 4;
    QTest::newRow("R") << 1 << 1 << 0.0 << 6000.0 << 0;
    QTest::newRow("Th") << 1 << 2 << -359.9999 << 359.9999 << 4;
}

void TestControlsTable::editorRanges()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);

    const auto region = tableRegion();
    // A minimum other than 0 tells the two limits apart: the delegate reports 150, while the R
    // editor still starts at 0.
    region->setMinRange(150.0);
    putVertices(*region, {{540, 1000}});
    ControlsTable table;
    table.setRegion(region.get());
    table.setCoordinateType(ControlsTableModel::CoordinateType(type));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.spinBoxDelegate()->minimum(), 150.0);
    QCOMPARE(table.spinBoxDelegate()->maximum(), 6000.0);

    // The item view opens an editor only when the double-clicked cell is also the one pressed
    // last; without this click the double click would count as a plain press.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, column));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, column));
    // Editors are children of the viewport, and with a single one open the first spin box found is
    // the right one.
    auto *editor = table.viewport()->findChild<QDoubleSpinBox *>();
    QVERIFY(editor);
    QCOMPARE(editor->minimum(), minimum);
    QCOMPARE(editor->maximum(), maximum);
    QCOMPARE(editor->decimals(), decimals);
    QCOMPARE(editor->geometry(), table.visualRect(table.model()->index(0, column)));

    // The range follows the region.
    region->setMaxRange(4000.0);
    QCOMPARE(table.spinBoxDelegate()->maximum(), 4000.0);
}

// Changes an existing point and then adds one, both by typing into a cell's editor.
void TestControlsTable::editsThroughTheDelegate()
{
    const auto region = tableRegion();
    putVertices(*region, {{540, 1000}});
    ControlsTable table;
    table.resize(400, 300);
    table.setRegion(region.get());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // Y of the point ahead, 1000 -> 2500 mm.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, 2));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, 2));
    auto *editor = table.viewport()->findChild<QDoubleSpinBox *>();
    QVERIFY(editor);
    QCOMPARE(editor->value(), 1000.0);
    // Selecting all makes the typed digits replace the old value instead of being inserted into
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2500"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit may come after the key event has returned, so the check polls while events are
    // processed.
    QTRY_COMPARE(region->point(540).distance, 2500);
    QCOMPARE(region->controlPointCount(), 1);
    QVERIFY(region->point(540).vertex);

    // The add row through the editor: X = -2000 adds a point to the scanner's left.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 1));
    // With one control point in row 0, the add row is row 1.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 1));
    editor = table.viewport()->findChild<QDoubleSpinBox *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-2000"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(region->controlPointCount(), 2);
    // X -2000 with Y 0 points 90 degrees left of ahead, which is 360 quarter-degree steps: 540 +
    // 360 = 900.
    QCOMPARE(region->point(900).distance, 2000);
}

void TestControlsTable::tabMovesTheEditorOn_data()
{
    QTest::addColumn<int>("type");
    // Between points at steps 100 and 1000, the point edited first (row 1); none: the add row.
    QTest::addColumn<int>("startDistance");
    QTest::addColumn<int>("startStep");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("moveKey");
    // The row the point has after the first edit. Rows follow the steps, so a point added through
    // row 2 turns up in row 1 when its step lies between 100 and 1000.
    QTest::addColumn<int>("secondRow");
    QTest::addColumn<int>("secondColumn");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<int>("finishKey");
    // The state expected of the edited point after the finish key: its step, and its distance in
    // millimetres.
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("distance");

    // Steps of a quarter degree, step 540 straight ahead, step 900 to the left.
    // R 1000 -> 2000, then Th 90 -> 45: to the front right, 180 steps right of ahead.
    QTest::newRow("R tab Th") << 1 << 1000 << 540 << 1 << "2000" << int(Qt::Key_Tab) << 1 << 2 << "45"
                              << int(Qt::Key_Return) << 360 << 2000.0;
    // Th 90 -> 135, then back to R 1000 -> 3000: to the front left.
    QTest::newRow("Th backtab R") << 1 << 1000 << 540 << 2 << "135" << int(Qt::Key_Backtab) << 1 << 1
                                  << "3000" << int(Qt::Key_Return) << 720 << 3000.0;
    // X -2000 -> -3000 (still to the left), then Y 0 -> 3000: to the front left, 3000 * sqrt(2).
    QTest::newRow("X tab Y") << 0 << 2000 << 900 << 1 << "-3000" << int(Qt::Key_Tab) << 1 << 2 << "3000"
                             << int(Qt::Key_Return) << 720 << 3000.0 * M_SQRT2;
    // Escape on the next cell drops what was typed there; the first value stays.
    QTest::newRow("R tab Th escape") << 1 << 1000 << 540 << 1 << "2000" << int(Qt::Key_Tab) << 1 << 2
                                     << "45" << int(Qt::Key_Escape) << 540 << 2000.0;
    // Th 90 -> 210 takes the point past the one at step 1000, to step 1020: the editor follows
    // it to row 2 and the point it passed keeps its distance.
    QTest::newRow("Th past a point") << 1 << 1000 << 540 << 2 << "210" << int(Qt::Key_Backtab) << 2 << 1
                                     << "3000" << int(Qt::Key_Return) << 1020 << 3000.0;
    // R 2000 in the add row adds a point straight ahead, between the two others; Th goes to it.
    QTest::newRow("add row R tab Th") << 1 << 0 << 0 << 1 << "2000" << int(Qt::Key_Tab) << 1 << 2 << "45"
                                      << int(Qt::Key_Return) << 360 << 2000.0;
}

// Edits one cell, leaves it with Tab or Backtab, edits the other cell of the same point and
// finishes with Return or Escape. The editor has to stay with the point even when the first edit
// changes its row.
void TestControlsTable::tabMovesTheEditorOn()
{
    QFETCH(int, type);
    QFETCH(int, startDistance);
    QFETCH(int, startStep);
    QFETCH(int, firstColumn);
    QFETCH(QString, firstText);
    QFETCH(int, moveKey);
    QFETCH(int, secondRow);
    QFETCH(int, secondColumn);
    QFETCH(QString, secondText);
    QFETCH(int, finishKey);
    QFETCH(int, step);
    QFETCH(double, distance);

    const auto region = tableRegion();
    if (startDistance > 0)
        putVertices(*region, {{100, 1500}, {startStep, startDistance}, {1000, 2500}});
    else
        putVertices(*region, {{100, 1500}, {1000, 2500}});
    // Points at 100, the start step and 1000 fill rows 0 to 2, so the start point is row 1.
    // Without it there are two points and row 2 is the add row.
    const int firstRow = startDistance > 0 ? 1 : 2;
    ControlsTable table;
    table.resize(400, 300);
    table.setRegion(region.get());
    table.setCoordinateType(ControlsTableModel::CoordinateType(type));
    table.show();
    // Keys go to the application's focus widget, which exists only while the window is active.
    QApplication::setActiveWindow(&table);
    QVERIFY(QTest::qWaitForWindowActive(&table));

    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, firstRow, firstColumn));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, firstRow, firstColumn));
    QTRY_VERIFY(qobject_cast<QDoubleSpinBox *>(QApplication::focusWidget()));
    // Nothing is selected by hand here, so this relies on the editor opening with its value
    // selected; otherwise 2000 would mix with the old digits.
    QTest::keyClicks(QApplication::focusWidget(), firstText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(moveKey));

    // The editor waits on the next cell of the same point, with the keyboard focus.
    const QModelIndex next = table.model()->index(secondRow, secondColumn);
    QTRY_VERIFY(table.indexWidget(next));
    // Looked up by cell, not with findChild, so that the first editor cannot be mistaken for this
    // one.
    auto *editor = qobject_cast<QDoubleSpinBox *>(table.indexWidget(next));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(table.currentIndex(), next);
    QVERIFY(table.selectionModel()->isRowSelected(secondRow, QModelIndex()));

    QTest::keyClicks(QApplication::focusWidget(), secondText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(finishKey));
    // The index is made anew at each poll, since the commit resets the model.
    QTRY_VERIFY(!table.indexWidget(table.model()->index(secondRow, secondColumn)));
    QTRY_VERIFY(table.hasFocus());

    // Three points in either case: three from the start, or two and the one from the add row. A
    // move that left a copy behind would give four.
    QCOMPARE(region->controlPointCount(), 3);
    QVERIFY(region->point(step).vertex);
    // Distances are stored as whole millimetres: 3000 * sqrt(2) is 4242.64 and is kept as 4242.
    QVERIFY(qAbs(region->point(step).distance - distance) <= 1.0);
    QCOMPARE(region->point(100).distance, 1500);
    QCOMPARE(region->point(1000).distance, 2500);
}

void TestControlsTable::typedPolarPointKeepsItsDistance_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("theta");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("distance");
    // Th is the user angle from the right towards ahead: Th 90 is step 540, and a quarter
    // degree less turns one step towards step 0 (behind on the right), so step = (Th + 45) * 4.
    QTest::newRow("2000 mm at -29.5 degrees") << "2000" << "-29.5" << 62 << 2000;
    QTest::newRow("1000 mm at -32.25 degrees") << "1000" << "-32.25" << 51 << 1000;
    QTest::newRow("3000 mm at -28.5 degrees") << "3000" << "-28.5" << 66 << 3000;
    QTest::newRow("2500 mm at 44.25 degrees") << "2500" << "44.25" << 357 << 2500;
    QTest::newRow("5300 mm at 24.5 degrees") << "5300" << "24.5" << 278 << 5300;
    QTest::newRow("4500 mm at 106.5 degrees") << "4500" << "106.5" << 606 << 4500;
}

// R typed into the add row of the polar table, then Th into the point it added: the point
// lies at the typed whole distance on the step of the typed angle.
void TestControlsTable::typedPolarPointKeepsItsDistance()
{
    QFETCH(QString, radius);
    QFETCH(QString, theta);
    QFETCH(int, step);
    QFETCH(int, distance);

    const auto region = tableRegion();
    // No control points, so row 0 is the add row.
    putVertices(*region, {});
    ControlsTable table;
    table.resize(400, 300);
    table.setRegion(region.get());
    table.setCoordinateType(ControlsTableModel::PolarCoordinate);
    table.show();
    QApplication::setActiveWindow(&table);
    QVERIFY(QTest::qWaitForWindowActive(&table));

    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, 1));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 0, 1));
    QTRY_VERIFY(qobject_cast<QDoubleSpinBox *>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), radius);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Straight ahead first, at the typed distance.
    QTRY_COMPARE(region->controlPointCount(), 1);
    // A point added from R alone gets Th 90, step 540. It takes row 0 and pushes the add row to
    // row 1, so the Th cell is looked up in row 0.
    QCOMPARE(region->point(540).distance, distance);

    const QModelIndex thetaCell = table.model()->index(0, 2);
    QTRY_VERIFY(table.indexWidget(thetaCell));
    QTRY_VERIFY(table.indexWidget(thetaCell)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), theta);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!table.indexWidget(thetaCell));

    QCOMPARE(region->controlPointCount(), 1);
    QVERIFY(region->point(step).vertex);
    // Exact, without the millimetre allowed elsewhere: a length that came out as 1999.9999 on the
    // way would be truncated to 1999 and fail here.
    QCOMPARE(region->point(step).distance, distance);
    // The step the point left is back to 0, so the point was moved and not copied.
    QCOMPARE(region->point(540).distance, 0);
}

// A region change resets the rows, and the table has to restore the current row, its selection and
// the column sizing by itself.
void TestControlsTable::selectedRowSurvivesRegionChanges()
{
    const auto region = tableRegion();
    putVertices(*region, {{100, 1500}, {540, 1000}, {800, 2000}});
    ControlsTable table;
    table.setRegion(region.get());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy activated(&table, &ControlsTable::cellActivated);
    QSignalSpy keys(&table, &ControlsTable::keyPressed);

    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 1));
    QCOMPARE(table.currentIndex().row(), 1);
    QVERIFY(!activated.isEmpty());
    QCOMPARE(activated.last().at(0).toInt(), 1);
    QCOMPARE(activated.last().at(1).toInt(), 1);

    putVertices(*region, {{100, 1500}, {540, 1100}, {800, 2000}});
    QCOMPARE(table.currentIndex().row(), 1);
    // Only the row is kept: the click was in column 1, and the restored index is in column 0.
    QCOMPARE(table.currentIndex().column(), 0);
    QVERIFY(table.selectionModel()->isRowSelected(1, QModelIndex()));
    QCOMPARE(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QCOMPARE(table.horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);

    // Moving down from row 1 to row 2 shows that keyboard navigation continues from the restored
    // row. The key must be reported exactly once.
    QTest::keyClick(table.viewport(), Qt::Key_Down);
    QCOMPARE(table.currentIndex().row(), 2);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Down));
}

// The region is destroyed while the table still points to it. From then on the table has no rows,
// not even the add row, and paste and copy must cope without a region.
void TestControlsTable::forgetsDestroyedRegion()
{
    auto region = tableRegion();
    putVertices(*region, {{540, 1000}});
    ControlsTable table;
    table.setRegion(region.get());
    region.reset();
    QCOMPARE(table.region(), nullptr);
    QCOMPARE(table.model()->rowCount(), 0);
    QVERIFY(!table.pasteContent(QStringLiteral("1;1000")));
    table.copy();
    // In a full run the clipboard still holds text from an earlier test, so an empty result shows
    // that copy() replaced it.
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

// Creates the QApplication that the widgets and the clipboard need. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestControlsTable)
#include "tst_controlstable.moc"
