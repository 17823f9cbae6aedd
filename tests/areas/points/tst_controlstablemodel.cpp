/*
 * Exercises ControlsTableModel, which shows a region's control points as an editable table: a
 * numbered label and two coordinates per point, then a "+" row for adding one. The tests build a
 * warning region, bind a model to it, act on one side and check the other: cell edits and pastes
 * have to arrive in the region, and changes of the region have to show in the model. Values pass
 * between region coordinates and the user's, which depend on rotation, flip and coordinate type.
 * The tests own the regions; the model only refers to them.
 */
#include <QSignalSpy>
#include <QtTest>

#include "areas/points/controlstablemodel.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

#include <cmath>
#include <memory>

namespace {

constexpr double StepAngle = 0.25;

// Steps count downwards in angle from 135 degrees at step 0. Straight ahead (0 degrees) is (135 -
// 0) / 0.25 = step 540, and -90 degrees is step 900. Rounding absorbs floating point error, so the
// result can serve as an index.
int stepOfAngle(double angle)
{
    return qRound((135.0 - angle) / StepAngle);
}

// A warning region as an area gets it, with a 5 m range and no point yet.
std::unique_ptr<RegionObject> makeWarningRegion()
{
    RegionFactory factory;
    auto *region = qobject_cast<RegionObject *>(factory.createRegion(0, RegionType::WarningRegion));
    region->setMinRange(0.0);
    region->setMaxRange(5000.0);
    region->setCenter(QPoint(0, 0));
    // The factory ends with this function while the region lives on, so the caller's pointer is
    // what keeps the region alive and deletes it.
    return std::unique_ptr<RegionObject>(region);
}

// Control points at the given steps and distances, every other step empty.
void setVertices(RegionObject &region, const QVector<QPair<int, int>> &stepsAndDistances)
{
    // The list is changed as a copy and handed back by a single setPoints, so a bound model sees
    // one change; regionChangesAndDestruction counts exactly one reset per call. Each step given
    // must be a valid index of the list. The order of the entries does not matter, as the region
    // numbers its control points by step.
    QVector<RegionPoint> points = region.points();
    for (RegionPoint &p : points) {
        p.setDistance(0);
        p.vertex = false;
    }
    for (const auto &entry : stepsAndDistances) {
        points[entry.first].setDistance(entry.second);
        points[entry.first].vertex = true;
    }
    region.setPoints(points);
}

QVariant cell(const ControlsTableModel &model, int row, int column, int role)
{
    // Takes a new index for every read, because a model reset invalidates indexes obtained before
    // it.
    return model.data(model.index(row, column), role);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the table for its
// namesake, which then runs once per row. No state is shared: every test makes its own regions and
// model.
class TestControlsTableModel : public QObject
{
    Q_OBJECT

private slots:
    void conversionsAndWayBack_data();
    void conversionsAndWayBack();
    void angleRange_data();
    void angleRange();
    void headersAlignmentAndFlags();
    void rows();
    void editsOfRows();
    void addRowInEachCoordinateType();
    void pasteContent();
    void settersAnnounceOnChange();
    void regionChangesAndDestruction();
};

// Without flip, Th is 90 - regionAngle + rotation: straight ahead gives 90, and a rotation of 90
// makes it 180. The columns are fetched by name and type in the test, so both must match there.
void TestControlsTableModel::conversionsAndWayBack_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("regionAngle");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QVariant>("r");
    QTest::addColumn<QVariant>("th");

    // Region (1000, 0) lies straight ahead of the scanner.
    QTest::newRow("ahead") << 0.0 << false << 0.0 << 1000 << QVariant(0) << QVariant(1000) << QVariant(1000)
                           << QVariant(90.0);
    QTest::newRow("ahead, turned 90") << 90.0 << false << 0.0 << 1000 << QVariant(-1000) << QVariant(0)
                                      << QVariant(1000) << QVariant(180.0);
    // Region (0, 500), to the scanner's right, mirrored onto the user X axis.
    QTest::newRow("right, flipped") << 0.0 << true << -90.0 << 500 << QVariant(500) << QVariant(0)
                                    << QVariant(500) << QVariant(0.0);
    // A quarter step off ahead: the display rounds X and Y, keeps Th's fraction.
    QTest::newRow("quarter step") << 0.0 << false << -0.25 << 1000 << QVariant(-4) << QVariant(1000)
                                  << QVariant(1000) << QVariant(90.25);
}

void TestControlsTableModel::conversionsAndWayBack()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(double, regionAngle);
    QFETCH(int, distance);
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QVariant, r);
    QFETCH(QVariant, th);

    const auto region = makeWarningRegion();
    setVertices(*region, {{stepOfAngle(regionAngle), distance}});
    const QVector<RegionPoint> before = region->points();
    const QPointF point = region->controlPoint(0);
    // R is checked against the length of the point the region reports, not against the distance
    // the row asked for.
    const QLineF ray(QPointF(0, 0), point);

    ControlsTableModel model;
    model.setRegion(region.get());
    model.setRotation(rotation);
    model.setFlipped(flipped);

    // Cartesian: display rounded ints, edit role the exact values.
    QCOMPARE(cell(model, 0, 1, Qt::DisplayRole), x);
    QCOMPARE(cell(model, 0, 2, Qt::DisplayRole), y);
    const double exactX = cell(model, 0, 1, Qt::EditRole).toDouble();
    const double exactY = cell(model, 0, 2, Qt::EditRole).toDouble();
    // QVariant compares an int and a double by their number, so only the type itself proves that
    // the edit role gives an unrounded value.
    QCOMPARE(cell(model, 0, 1, Qt::EditRole).userType(), int(QMetaType::Double));
    QVERIFY(qAbs(exactX - x.toDouble()) <= 0.5);
    QVERIFY(qAbs(exactY - y.toDouble()) <= 0.5);
    QVERIFY(qAbs(std::hypot(exactX, exactY) - ray.length()) < 1e-6);

    // Each coordinate is written separately and combined with the one the row already has. Writing
    // back the exact values has to leave every point as it was, yet setData still answers true.
    QVERIFY(model.setData(model.index(0, 1), exactX));
    QVERIFY(model.setData(model.index(0, 2), exactY));
    QCOMPARE(region->points(), before);

    // The same two columns now mean R and Th. R is shown as a whole number, whereas Th stays a
    // double so that quarter degrees remain visible.
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    QCOMPARE(cell(model, 0, 1, Qt::DisplayRole), r);
    QCOMPARE(cell(model, 0, 2, Qt::DisplayRole).userType(), int(QMetaType::Double));
    QVERIFY(qAbs(cell(model, 0, 2, Qt::DisplayRole).toDouble() - th.toDouble()) < 1e-9);
    const double exactR = cell(model, 0, 1, Qt::EditRole).toDouble();
    const double exactTh = cell(model, 0, 2, Qt::EditRole).toDouble();
    QVERIFY(qAbs(exactR - ray.length()) < 1e-9);

    QVERIFY(model.setData(model.index(0, 1), exactR));
    QVERIFY(model.setData(model.index(0, 2), exactTh));
    QCOMPARE(region->points(), before);
}

// Th is reported above -90 and up to 270. With a rotation of -90, region angle 89 gives 90 - 89 -
// 90 = -89 and is kept, while region angle 90 gives -90, which reads as 270. The last two rows
// thus sit on either side of the wrap.
void TestControlsTableModel::angleRange_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("regionAngle");
    QTest::addColumn<double>("th");

    QTest::newRow("user X axis") << 0.0 << 90.0 << 0.0;
    QTest::newRow("-45") << 0.0 << 135.0 << -45.0;
    QTest::newRow("271 reads -89") << -90.0 << 89.0 << -89.0;
    QTest::newRow("270 stays") << -90.0 << 90.0 << 270.0;
}

void TestControlsTableModel::angleRange()
{
    QFETCH(double, rotation);
    QFETCH(double, regionAngle);
    QFETCH(double, th);

    const auto region = makeWarningRegion();
    setVertices(*region, {{stepOfAngle(regionAngle), 2000}});
    ControlsTableModel model;
    model.setRegion(region.get());
    model.setRotation(rotation);
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    QVERIFY(qAbs(cell(model, 0, 2, Qt::EditRole).toDouble() - th) < 1e-9);
}

void TestControlsTableModel::headersAlignmentAndFlags()
{
    const auto region = makeWarningRegion();
    setVertices(*region, {{540, 1000}});
    ControlsTableModel model;
    // Before a region is set the table has three columns but no row, so this index lies outside
    // it; flags still has to answer, with selectable and not editable.
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 3);
    model.setRegion(region.get());

    // The lambda holds the model by reference, so the same calls read the new titles after the
    // coordinate type changes.
    const auto header = [&](int section) { return model.headerData(section, Qt::Horizontal).toString(); };
    QCOMPARE(header(0), QStringLiteral("Pt"));
    QCOMPARE(header(1), QStringLiteral("X [mm]"));
    QCOMPARE(header(2), QStringLiteral("Y [mm]"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(50, 0));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    QCOMPARE(header(1), QStringLiteral("R [mm]"));
    QCOMPARE(header(2), QStringLiteral("Th [deg]"));

    // 132 is Qt::AlignVCenter (128) plus Qt::AlignHCenter (4), for the label; 130 is
    // Qt::AlignVCenter plus Qt::AlignRight (2), for the coordinates. With one control point, row 1
    // is the add row, which is aligned and editable like the others.
    QCOMPARE(cell(model, 0, 0, Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(cell(model, 0, 1, Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(cell(model, 1, 2, Qt::TextAlignmentRole).toInt(), 130);
    QVERIFY(!cell(model, 0, 0, Qt::EditRole).isValid());
    QVERIFY(!cell(model, 0, 1, Qt::ToolTipRole).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
}

void TestControlsTableModel::rows()
{
    const auto region = makeWarningRegion();
    ControlsTableModel model;
    model.setRegion(region.get());

    // No point: only the add row.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(cell(model, 0, 0, Qt::DisplayRole), QVariant(QStringLiteral("+")));
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
        QCOMPARE(cell(model, 0, 1, role), QVariant(0));
        QCOMPARE(cell(model, 0, 2, role), QVariant(0));
    }

    // The region is changed behind the model's back: the row count follows without another
    // setRegion. Two points and the add row make three.
    setVertices(*region, {{100, 1000}, {540, 1200}});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(cell(model, 0, 0, Qt::DisplayRole), QVariant(1));
    QCOMPARE(cell(model, 1, 0, Qt::DisplayRole), QVariant(2));
    QCOMPARE(cell(model, 2, 0, Qt::DisplayRole), QVariant(QStringLiteral("+")));

    // A control point at every step: no add row.
    QVector<QPair<int, int>> all;
    for (int step = 0; step < region->pointCount(); ++step)
        all.append({step, 1000});
    setVertices(*region, all);
    // Makes sure that the region counts every step as a control point, since otherwise the missing
    // add row would prove nothing.
    QCOMPARE(region->controlPointCount(), region->pointCount());
    QCOMPARE(model.rowCount(), region->pointCount());
    QCOMPARE(cell(model, model.rowCount() - 1, 0, Qt::DisplayRole), QVariant(region->pointCount()));
    // Once its cells are read (as a view reads them), the full region still shows no add row.
    QCOMPARE(model.rowCount(), region->pointCount());
}

void TestControlsTableModel::editsOfRows()
{
    const auto region = makeWarningRegion();
    // Region (0, 500): user (-500, 0).
    setVertices(*region, {{900, 500}, {540, 1000}});
    ControlsTableModel model;
    model.setRegion(region.get());
    const QVector<RegionPoint> before = region->points();
    // Step 900 comes after step 540, so the point at region (0, 500) is row 1 although it was
    // listed first.
    const int row = 1;
    QCOMPARE(cell(model, row, 1, Qt::DisplayRole), QVariant(-500));

    // Onto the centre: refused.
    QVERIFY(!model.setData(model.index(row, 1), 0.0));
    QCOMPARE(region->points(), before);
    // Other roles, the label column and rows beyond the add row: refused.
    QVERIFY(!model.setData(model.index(row, 1), -700.0, Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(row, 0), 3));
    QVERIFY(!model.setData(QModelIndex(), 10.0));
    QCOMPARE(region->points(), before);

    // A real move: the Y value changes, X stays.
    QVERIFY(model.setData(model.index(row, 2), 500.0));
    QCOMPARE(region->controlPointCount(), 2);
    bool found = false;
    for (int i = 0; i < region->controlPointCount(); ++i) {
        const QPointF user = model.toUser(region->controlPoint(i));
        if (qAbs(user.x() + 500.0) < 5.0 && qAbs(user.y() - 500.0) < 5.0)
            found = true;
    }
    QVERIFY(found);

    // The add row: too near to the scanner adds nothing; farther adds one point. Never true.
    model.setMinSensorRange(300.0);
    const QVector<RegionPoint> moved = region->points();
    // Row 2 is the add row, and X alone leaves Y at 0, so the distance is 200, below the minimum
    // of 300. The second try at 2000 does add a point but also returns false, so the result cannot
    // tell the two apart; the point count can.
    QVERIFY(!model.setData(model.index(2, 1), 200.0));
    QCOMPARE(region->points(), moved);
    QVERIFY(!model.setData(model.index(2, 1), 2000.0));
    QCOMPARE(region->controlPointCount(), 3);
}

void TestControlsTableModel::addRowInEachCoordinateType()
{
    // Polar: R alone lands at Th 90 (the empty row reads as the origin); Cartesian: X alone at Y 0.
    for (auto type : {ControlsTableModel::PolarCoordinate, ControlsTableModel::CartesianCoordinate}) {
        // A new region for each type makes row 0 the add row again. After the edit, row 0 is the
        // new point, and the reads below rely on that.
        const auto region = makeWarningRegion();
        ControlsTableModel model;
        model.setRegion(region.get());
        model.setCoordinateType(type);
        QVERIFY(!model.setData(model.index(0, 1), 1000.0));
        QCOMPARE(region->controlPointCount(), 1);
        const QPointF p = region->controlPoint(0);
        if (type == ControlsTableModel::PolarCoordinate) {
            QVERIFY(qAbs(p.x() - 1000.0) < 1.0 && qAbs(p.y()) < 1.0);
            QVERIFY(qAbs(cell(model, 0, 2, Qt::EditRole).toDouble() - 90.0) < 1e-6);
        } else {
            // Without rotation and flip, user X is the negated region y, so X 1000 is found at
            // region y -1000.
            QVERIFY(qAbs(p.x()) < 1.0 && qAbs(p.y() + 1000.0) < 1.0);
            QCOMPARE(cell(model, 0, 1, Qt::DisplayRole), QVariant(1000));
            QCOMPARE(cell(model, 0, 2, Qt::DisplayRole), QVariant(0));
        }
    }
}

void TestControlsTableModel::pasteContent()
{
    const auto region = makeWarningRegion();
    ControlsTableModel model;
    model.setRegion(region.get());

    // Semicolon, comma and tab all separate fields, even mixed within one paste, and the blank
    // line does not make the result false.
    QVERIFY(model.pasteContent(QStringLiteral("100;200\n\n300,400\n500\t600\n")));
    QCOMPARE(region->controlPointCount(), 3);
    QVector<QPointF> expected{{500, 600}, {300, 400}, {100, 200}}; // by step, Th falling
    for (int i = 0; i < 3; ++i) {
        const QPointF user = model.toUser(region->controlPoint(i));
        // Points sit on steps 0.25 degrees apart, so a pasted one can be off by half a step. For
        // (500, 600), about 781 mm out, 0.125 degrees is roughly 1.7 mm, which the limit of 3 mm
        // allows.
        QVERIFY2(QLineF(user, expected.at(i)).length() < 3.0, qPrintable(QStringLiteral("row %1").arg(i)));
    }

    // Empty lines before the first point are dropped like any other.
    region->clearPoints();
    QVERIFY(model.pasteContent(QStringLiteral("\n100;200\n300,400\n")));
    QCOMPARE(region->controlPointCount(), 2);
    for (const QPointF &pasted : {QPointF(100, 200), QPointF(300, 400)}) {
        QVERIFY(QLineF(model.toUser(region->controlPoint(0)), pasted).length() < 3.0
                || QLineF(model.toUser(region->controlPoint(1)), pasted).length() < 3.0);
    }

    // Letters count as 0 and make the result false; lines of one field do not count.
    region->clearPoints();
    QVERIFY(!model.pasteContent(QStringLiteral("abc,200\n17\n")));
    QCOMPARE(region->controlPointCount(), 1);
    QVERIFY(QLineF(model.toUser(region->controlPoint(0)), QPointF(0, 200)).length() < 3.0);
    // The result tells whether the fields were numbers, not whether a point was added: the origin
    // parses well and gives true, but adds nothing.
    QVERIFY(model.pasteContent(QStringLiteral("one field\n0\t0\n")));
    QCOMPARE(region->controlPointCount(), 1);
    // Not a finite number either.
    QVERIFY(!model.pasteContent(QStringLiteral("nan;inf\n")));
    QCOMPARE(region->controlPointCount(), 1);

    // A full region takes no further point.
    QVector<RegionPoint> full = region->points();
    for (RegionPoint &p : full) {
        p.setDistance(1000);
        p.vertex = true;
    }
    region->setPoints(full);
    // The pasted point is about 3002 mm away, well inside the 5000 mm range, so it is the lack of
    // a free step that keeps it out. The result is still true.
    QVERIFY(model.pasteContent(QStringLiteral("100;3000\n")));
    QCOMPARE(region->points(), full);
}

void TestControlsTableModel::settersAnnounceOnChange()
{
    const auto region = makeWarningRegion();
    setVertices(*region, {{540, 1000}});
    ControlsTableModel model;
    model.setRegion(region.get());
    // The spies start after setRegion, so whatever binding the region emits is not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy rotation(&model, &ControlsTableModel::rotationChanged);
    QSignalSpy flipped(&model, &ControlsTableModel::flippedChanged);
    QSignalSpy type(&model, &ControlsTableModel::coordinateTypeChanged);
    QSignalSpy range(&model, &ControlsTableModel::minSensorRangeChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    // These are the values the model starts with, and setting them again must emit nothing.
    model.setRotation(0.0);
    model.setFlipped(false);
    model.setCoordinateType(ControlsTableModel::CartesianCoordinate);
    model.setMinSensorRange(0.0);
    QCOMPARE(changed.count() + rotation.count() + flipped.count() + type.count() + range.count(), 0);

    model.setRotation(10.0);
    model.setFlipped(true);
    // Region (1000, 0) seen turned by 10 degrees to the left: X = -1000 sin 10, R 1000, Th 100.
    QVERIFY(qAbs(cell(model, 0, 1, Qt::EditRole).toDouble() + 1000.0 * std::sin(qDegreesToRadians(10.0))) < 1e-6);
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    // Values read before the switch are not kept: the columns now read R and Th.
    QVERIFY(qAbs(cell(model, 0, 1, Qt::EditRole).toDouble() - 1000.0) < 1e-6);
    QVERIFY(qAbs(cell(model, 0, 2, Qt::EditRole).toDouble() - 100.0) < 1e-6);
    model.setMinSensorRange(90.0);
    // Rotation, flip and coordinate type each emit dataChanged once; the minimum range alters no
    // cell and emits only its own signal. The announced area is both coordinate columns from the
    // point in row 0 to the add row 1, leaving out the labels.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 2));
    QCOMPARE(rotation.takeFirst().at(0).toDouble(), 10.0);
    QCOMPARE(flipped.takeFirst().at(0).toBool(), true);
    QCOMPARE(type.count(), 1);
    QCOMPARE(range.takeFirst().at(0).toDouble(), 90.0);
    QCOMPARE(headers.count(), 0);
}

void TestControlsTableModel::regionChangesAndDestruction()
{
    auto region = makeWarningRegion();
    setVertices(*region, {{540, 1000}});
    ControlsTableModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRegion(region.get());
    QCOMPARE(reset.count(), 1);
    // Setting the region already bound is no change and must not reset.
    model.setRegion(region.get());
    QCOMPARE(reset.count(), 1);

    // A change of the region's own resets once; an edit of the model's own resets once too.
    setVertices(*region, {{540, 1000}, {600, 1000}});
    QCOMPARE(reset.count(), 2);
    // The model hears of its own edit through the region as well, so a second reset would mean
    // that the edit was announced twice.
    QVERIFY(model.setData(model.index(0, 1), -100.0));
    QCOMPARE(reset.count(), 3);
    model.clear();
    QCOMPARE(reset.count(), 4);
    // Clearing the model empties the region itself, not just the table.
    QVERIFY(region->isEmpty());

    // A region left behind no longer reaches the model.
    auto other = makeWarningRegion();
    model.setRegion(other.get());
    // Binding the other region resets the model too, so the spy is emptied before the old region
    // is changed.
    reset.clear();
    setVertices(*region, {{540, 1000}});
    QCOMPARE(reset.count(), 0);

    // The region is deleted while still bound. The model has to drop its pointer, show no rows and
    // let the calls below pass without effect.
    other.reset();
    QCOMPARE(model.region(), nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.setData(model.index(0, 1), 1.0));
    model.appendPoint(QPointF(1000, 0));
    QVERIFY(!model.pasteContent(QStringLiteral("a,1")));
}

// Supplies main with an application object and runs the slots in the order of their declaration.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestControlsTableModel)
#include "tst_controlstablemodel.moc"
