/*
 * Checks how a group of beams follows one scan after another. Each setLines call reuses the child
 * lines already there, adds what is lacking and hides the surplus, so the child count never
 * shrinks in these tests. The tests compare the child pointers before and after a call, and check
 * that a new colour leaves existing lines alone.
 */
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QtTest>

#include "areas/items/qgraphicslinegroup.h"

namespace {

// Ends differ from beam to beam, and the shift moves a whole scan, so a line left at its old end
// is noticed.
QVector<QPointF> beamEnds(int count, double shift = 0.0)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(1000.0 + 10.0 * i + shift, -20.0 * i));
    return points;
}

QList<QGraphicsLineItem *> lines(const QGraphicsLineGroup &group)
{
    QList<QGraphicsLineItem *> found;
    const QList<QGraphicsItem *> children = group.childItems();
    // The cast gives null for a child that is not a line; the reuse test checks for that.
    for (QGraphicsItem *child : children)
        found.append(qgraphicsitem_cast<QGraphicsLineItem *>(child));
    return found;
}

} // namespace

class TestQGraphicsLineGroup : public QObject
{
    Q_OBJECT

private slots:
    void linesAreReusedAndSurplusHidden_data();
    void linesAreReusedAndSurplusHidden();
    void colourReachesOnlyNewLines();
};

void TestQGraphicsLineGroup::linesAreReusedAndSurplusHidden_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("fewer beams") << 6 << 2;
    QTest::newRow("empty scan hides all") << 3 << 0;
    QTest::newRow("more beams grow the group") << 2 << 5;
    QTest::newRow("as many again") << 4 << 4;
}

void TestQGraphicsLineGroup::linesAreReusedAndSurplusHidden()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QGraphicsScene scene;
    // The scene takes ownership in addItem, so the group is not deleted here.
    auto *group = new QGraphicsLineGroup;
    scene.addItem(group);

    group->setLines(beamEnds(first));
    const QList<QGraphicsLineItem *> before = lines(*group);
    QCOMPARE(before.size(), first);
    const QVector<QPointF> next = beamEnds(second, 3.5);
    group->setLines(next);

    const QList<QGraphicsLineItem *> after = lines(*group);
    // With 6 and then 2 beams, six lines remain, of which the first two are visible.
    QCOMPARE(after.size(), qMax(first, second));
    for (int i = 0; i < after.size(); ++i) {
        QVERIFY(after.at(i));
        if (i < first)
            QCOMPARE(after.at(i), before.at(i));
        QCOMPARE(after.at(i)->isVisible(), i < second);
        if (i < second)
            QCOMPARE(after.at(i)->line(), QLineF(QPointF(0, 0), next.at(i)));
        QVERIFY(after.at(i)->pen().isCosmetic());
    }

    // A scan as large as the group has to bring hidden lines back without creating new ones.
    group->setLines(beamEnds(after.size()));
    QCOMPARE(lines(*group), after);
    for (QGraphicsLineItem *line : after)
        QVERIFY(line->isVisible());
}

void TestQGraphicsLineGroup::colourReachesOnlyNewLines()
{
    QGraphicsLineGroup group;
    QCOMPARE(group.color(), QColor(Qt::green));
    group.setLines(beamEnds(3));
    group.setColor(Qt::blue);
    group.setLines(beamEnds(5));

    const QList<QGraphicsLineItem *> all = lines(group);
    QCOMPARE(all.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(all.at(i)->pen().color(), QColor(i < 3 ? Qt::green : Qt::blue));
}

QTEST_MAIN(TestQGraphicsLineGroup)
#include "tst_qgraphicslinegroup.moc"
