/*
 * Checks that a point group keeps its child dots and places them anew for each scan instead of
 * making new ones. Each test feeds setPoints a made-up scan and reads the children back through
 * dots(): first their identity, position and visibility, then how a colour or a size set on the
 * group reaches them. Order matters here, because the colour reaches dots already made while the
 * size waits for the next setPoints.
 */
#include <QGraphicsScene>
#include <QtTest>

#include "areas/items/qgraphicspointgroup.h"
#include "areas/items/qgraphicspointiem.h"

namespace {

// Point i lies at (100 i + shift, -50 i + 0.5), so no two points of a scan coincide and a non-zero
// shift moves every one of them: a dot left at its old place shows in a position check.
QVector<QPointF> scanPoints(int count, double shift = 0.0)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(100.0 * i + shift, -50.0 * i + 0.5));
    return points;
}

// The cast gives null for a child of another item type; the null stays in the list, so the size
// still counts every child.
QList<QGraphicsPointIem *> dots(const QGraphicsPointGroup &group)
{
    QList<QGraphicsPointIem *> found;
    const QList<QGraphicsItem *> children = group.childItems();
    for (QGraphicsItem *child : children)
        found.append(qgraphicsitem_cast<QGraphicsPointIem *>(child));
    return found;
}

} // namespace

class TestQGraphicsPointGroup : public QObject
{
    Q_OBJECT

private slots:
    void dotsAreReusedAndSurplusHidden_data();
    void dotsAreReusedAndSurplusHidden();
    void colourRecoloursEveryDot();
    void sizeAppliesToDotsPlacedAfterwards();
};

void TestQGraphicsPointGroup::dotsAreReusedAndSurplusHidden_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("fewer points") << 5 << 3;
    QTest::newRow("empty scan hides all") << 5 << 0;
    QTest::newRow("more points grow the group") << 3 << 7;
    QTest::newRow("as many again") << 4 << 4;
    QTest::newRow("from nothing") << 0 << 2;
}

void TestQGraphicsPointGroup::dotsAreReusedAndSurplusHidden()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QGraphicsScene scene;
    auto *group = new QGraphicsPointGroup;
    scene.addItem(group);

    group->setPoints(scanPoints(first));
    const QList<QGraphicsPointIem *> before = dots(*group);
    QCOMPARE(before.size(), first);
    const QVector<QPointF> next = scanPoints(second, 7.25);
    group->setPoints(next);

    const QList<QGraphicsPointIem *> after = dots(*group);
    // With 5 points and then 3, five dots remain: 0 to 2 visible at their new places, 3 and 4
    // hidden.
    QCOMPARE(after.size(), qMax(first, second));
    for (int i = 0; i < after.size(); ++i) {
        QVERIFY(after.at(i));
        if (i < first)
            QCOMPARE(after.at(i), before.at(i));
        QCOMPARE(after.at(i)->isVisible(), i < second);
        if (i < second)
            QCOMPARE(after.at(i)->pos(), next.at(i));
    }

    // Hidden dots come back for a later, larger scan.
    const QVector<QPointF> last = scanPoints(qMax(first, second), -3.0);
    group->setPoints(last);
    const QList<QGraphicsPointIem *> again = dots(*group);
    QCOMPARE(again, after);
    for (int i = 0; i < again.size(); ++i) {
        QVERIFY(again.at(i)->isVisible());
        QCOMPARE(again.at(i)->pos(), last.at(i));
    }
}

void TestQGraphicsPointGroup::colourRecoloursEveryDot()
{
    QGraphicsPointGroup group;
    group.setPoints(scanPoints(4));
    // Without a colour of the group the dots keep their own.
    for (QGraphicsPointIem *dot : dots(group))
        QCOMPARE(dot->color(), QColor(0, 138, 255));

    // Two of the four dots are hidden before the colour is set: they must take it too, as must the
    // two that setPoints adds for six points.
    group.setPoints(scanPoints(2));
    group.setColor(Qt::red);
    for (QGraphicsPointIem *dot : dots(group))
        QCOMPARE(dot->color(), QColor(Qt::red));
    group.setPoints(scanPoints(6));
    for (QGraphicsPointIem *dot : dots(group))
        QCOMPARE(dot->color(), QColor(Qt::red));
}

void TestQGraphicsPointGroup::sizeAppliesToDotsPlacedAfterwards()
{
    QGraphicsPointGroup group;
    group.setPoints(scanPoints(3));
    group.setSize(7.0f);
    for (QGraphicsPointIem *dot : dots(group))
        QCOMPARE(dot->size(), 4.0f);

    group.setPoints(scanPoints(2));
    const QList<QGraphicsPointIem *> placed = dots(group);
    QCOMPARE(placed.at(0)->size(), 7.0f);
    QCOMPARE(placed.at(1)->size(), 7.0f);
    QCOMPARE(placed.at(2)->size(), 4.0f); // hidden, not placed
    QCOMPARE(placed.at(0)->boundingRect(), QRectF(-3.5, -3.5, 7, 7));
}

QTEST_MAIN(TestQGraphicsPointGroup)
#include "tst_qgraphicspointgroup.moc"
