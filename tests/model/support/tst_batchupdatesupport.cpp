/*
 * Tests the depth counting of BatchUpdateSupport through a subclass that logs its two hooks in the
 * order they run.
 */
#include "model/support/batchupdatesupport.h"

#include <QtTest>

namespace {

class Counter : public BatchUpdateSupport
{
public:
    QStringList events;

protected:
    void batchStarted() override { events << QStringLiteral("started"); }
    void batchEnded() override { events << QStringLiteral("ended"); }
};

} // namespace

class TestBatchUpdateSupport : public QObject
{
    Q_OBJECT

private slots:
    void nestedBatchesRunEachHookOnce();
    void unmatchedEndRunsNothing();
    void assignmentKeepsTargetDepth();
};

void TestBatchUpdateSupport::nestedBatchesRunEachHookOnce()
{
    Counter counter;
    counter.beginUpdate();
    counter.beginUpdate();
    // The second begin only raises the depth. The first end lowers it from 2 to 1, so the log must
    // still be unchanged after it.
    QCOMPARE(counter.events, QStringList { QStringLiteral("started") });
    counter.endUpdate();
    QCOMPARE(counter.events, QStringList { QStringLiteral("started") });
    counter.endUpdate();
    QCOMPARE(counter.events, (QStringList { QStringLiteral("started"), QStringLiteral("ended") }));
    QCOMPARE(counter.updateDepth(), 0);
}

void TestBatchUpdateSupport::unmatchedEndRunsNothing()
{
    Counter counter;
    // The depth has to stay at 0. At -1 the next begin would only bring it back to 0.
    counter.endUpdate();
    QVERIFY(counter.events.isEmpty());
    QCOMPARE(counter.updateDepth(), 0);

    // The next batch still announces normally.
    counter.beginUpdate();
    counter.endUpdate();
    QCOMPARE(counter.events.size(), 2);
}

void TestBatchUpdateSupport::assignmentKeepsTargetDepth()
{
    Counter source;
    source.beginUpdate();
    Counter target;
    // The cast picks the base class assignment, so the event log is not copied and the target
    // starts with an empty one.
    static_cast<BatchUpdateSupport &>(target) = source;
    QCOMPARE(target.updateDepth(), 0);
    target.beginUpdate();
    target.endUpdate();
    QCOMPARE(target.events.size(), 2);
    // Closes the batch the source still had open.
    source.endUpdate();
}

QTEST_GUILESS_MAIN(TestBatchUpdateSupport)
#include "tst_batchupdatesupport.moc"
