/*
 * Tests the snapshot history of UndoRedoSupport through a small Document whose state is a single
 * string. A change sets the state and calls pushSnapshot(), which fetches the text through
 * currentSnapshot(). Undo and redo move the current index and hand a stored text to
 * restoreSnapshot(). The tests follow the index, the number of snapshots and the counters in
 * Document to see what was recorded, restored and announced.
 */
#include "model/support/undoredosupport.h"

#include <QtTest>

namespace {

// An object whose whole state is one text; like the area, it announces every restored state
// synchronously, which must not be recorded again.
class Document : public UndoRedoSupport
{
public:
    // The state has to be set before the push, because the push reads it. The initial text is
    // therefore not in the history unless a test calls pushSnapshot() first.
    void change(const QString &text)
    {
        state = text;
        pushSnapshot();
    }

    QString state = QStringLiteral("initial");
    bool enabled = true;
    int notifications = 0;
    int restores = 0;
    // Mutable because currentSnapshot() is const and still has to count its calls.
    mutable int snapshotsTaken = 0;

protected:
    QString currentSnapshot() const override
    {
        ++snapshotsTaken;
        return state;
    }
    void restoreSnapshot(const QString &snapshot) override
    {
        ++restores;
        state = snapshot;
        // Stands for an owner that reports each change, including a restored one. The history must
        // ignore this call while it is restoring.
        pushSnapshot();
    }
    bool isUndoRedoEnabled() const override { return enabled; }
    void undoHistoryChanged() override { ++notifications; }
};

} // namespace

class TestUndoRedoSupport : public QObject
{
    Q_OBJECT

private slots:
    void freshHistoryDoesNothingUntilFirstSnapshot();
    void unchangedStateIsRecordedOnce();
    void historyKeepsFiftySnapshots();
    void newChangeDiscardsRedoBranch();
    void unchangedStateKeepsRedoBranch_data();
    void unchangedStateKeepsRedoBranch();
    void restoringRecordsNothing();
    void disabledHistoryStillRecords();
    void smallerLimitTrimsOnNextRecord();
    void noHistoryKeepsNothing_data();
    void noHistoryKeepsNothing();
    void canUndoAndCanRedo();
    void resetKeepsOnlyPresentState();
    void assignmentCopiesHistory();
    void takenHistoryComesBackWhole();
};

void TestUndoRedoSupport::freshHistoryDoesNothingUntilFirstSnapshot()
{
    Document doc;
    doc.undo();
    doc.redo();
    // An index of -1 stands for an empty history.
    QCOMPARE(doc.currentIndex(), -1);
    QCOMPARE(doc.notifications, 0);
    QCOMPARE(doc.restores, 0);

    doc.pushSnapshot();
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(doc.snapshotCount(), 1);
    QCOMPARE(doc.notifications, 1);
}

void TestUndoRedoSupport::unchangedStateIsRecordedOnce()
{
    Document doc;
    doc.pushSnapshot();
    doc.pushSnapshot();
    QCOMPARE(doc.snapshotCount(), 1);
    QCOMPARE(doc.notifications, 1);
}

void TestUndoRedoSupport::historyKeepsFiftySnapshots()
{
    Document doc;
    // The texts run from 0 to 59. Only the newest 50 stay, 10 to 59, with the index on the last
    // one at 49, so 49 undos lead to the text 10 at index 0.
    for (int i = 0; i < 60; ++i)
        doc.change(QString::number(i));
    QCOMPARE(doc.snapshotCount(), 50);
    QCOMPARE(doc.currentIndex(), 49);

    for (int i = 0; i < 49; ++i)
        doc.undo();
    QCOMPARE(doc.state, QStringLiteral("10")); // the oldest state kept
    QVERIFY(!doc.canUndo());
    // Taken at the oldest state, to show that one more undo neither moves nor announces anything.
    const int notifications = doc.notifications;
    doc.undo();
    QCOMPARE(doc.state, QStringLiteral("10"));
    QCOMPARE(doc.currentIndex(), 0);
    QCOMPARE(doc.notifications, notifications);
}

void TestUndoRedoSupport::newChangeDiscardsRedoBranch()
{
    Document doc;
    for (const char *text : { "a", "b", "c", "d" })
        doc.change(QString::fromLatin1(text));
    doc.undo();
    doc.undo();
    QCOMPARE(doc.state, QStringLiteral("b"));
    QVERIFY(doc.canRedo());

    // After two undos the index is on b. The new text replaces c and d, which leaves a, b and e.
    doc.change(QStringLiteral("e"));
    QCOMPARE(doc.snapshotCount(), 3);
    QVERIFY(!doc.canRedo());
    doc.redo();
    QCOMPARE(doc.state, QStringLiteral("e"));
    doc.undo();
    QCOMPARE(doc.state, QStringLiteral("b"));
}

void TestUndoRedoSupport::unchangedStateKeepsRedoBranch_data()
{
    QTest::addColumn<int>("undos");
    QTest::newRow("one step undone") << 1;
    QTest::newRow("two steps undone") << 2;
}

// A change announced after some undos that leaves the state as it is keeps the steps to redo.
void TestUndoRedoSupport::unchangedStateKeepsRedoBranch()
{
    QFETCH(int, undos);
    Document doc;
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (const QString &text : texts)
        doc.change(text);
    for (int i = 0; i < undos; ++i)
        doc.undo();
    // With three texts, one undo leads to index 3 - 1 - 1 = 1, which is b, and two undos lead to
    // a.
    QCOMPARE(doc.state, texts.at(texts.size() - 1 - undos));
    const int notifications = doc.notifications;

    // The state equals the snapshot at the current index, so this push must add nothing, announce
    // nothing and leave the later snapshots alone.
    doc.pushSnapshot();
    QCOMPARE(doc.snapshotCount(), texts.size());
    QCOMPARE(doc.notifications, notifications);
    for (int i = undos; i > 0; --i) {
        QVERIFY(doc.canRedo());
        doc.redo();
        // After two undos, i = 2 expects index 1, which is b, and i = 1 expects index 2, which is
        // c.
        QCOMPARE(doc.state, texts.at(texts.size() - i));
    }
    QVERIFY(!doc.canRedo());
}

void TestUndoRedoSupport::restoringRecordsNothing()
{
    Document doc;
    doc.change(QStringLiteral("a"));
    doc.change(QStringLiteral("b"));
    doc.change(QStringLiteral("c"));

    // restoreSnapshot() announces the change through pushSnapshot(); the redo branch must survive.
    doc.undo();
    QCOMPARE(doc.restores, 1);
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(doc.snapshotCount(), 3);
    QVERIFY(!doc.isRestoring());
    doc.redo();
    QCOMPARE(doc.state, QStringLiteral("c"));
    QCOMPARE(doc.snapshotCount(), 3);
}

void TestUndoRedoSupport::disabledHistoryStillRecords()
{
    Document doc;
    doc.change(QStringLiteral("a"));
    doc.change(QStringLiteral("b"));
    // Switching off blocks undo and redo and makes canUndo() false, but changes go on being
    // recorded.
    doc.enabled = false;
    const int notifications = doc.notifications;

    doc.undo();
    doc.redo();
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(doc.notifications, notifications);
    QVERIFY(!doc.canUndo());

    doc.change(QStringLiteral("c"));
    QCOMPARE(doc.snapshotCount(), 3);
    QCOMPARE(doc.currentIndex(), 2);
}

void TestUndoRedoSupport::smallerLimitTrimsOnNextRecord()
{
    Document doc;
    for (int i = 0; i < 30; ++i)
        doc.change(QString::number(i));
    // A smaller limit does not cut the 30 snapshots at once. All of them can still be reached
    // until the next change is recorded.
    doc.setMaxUndoSize(10);
    QCOMPARE(doc.snapshotCount(), 30);

    for (int i = 0; i < 29; ++i)
        doc.undo();
    QCOMPARE(doc.state, QStringLiteral("0"));
    for (int i = 0; i < 29; ++i)
        doc.redo();
    QCOMPARE(doc.state, QStringLiteral("29"));

    // The 31st snapshot triggers the cut to the newest ten, 21 to 30, with the index at 9.
    doc.change(QStringLiteral("30"));
    QCOMPARE(doc.snapshotCount(), 10);
    QCOMPARE(doc.currentIndex(), 9);
    // More undos than there are steps. The extra ones stop at the oldest text, 21.
    for (int i = 0; i < 20; ++i)
        doc.undo();
    QCOMPARE(doc.state, QStringLiteral("21"));
}

void TestUndoRedoSupport::noHistoryKeepsNothing_data()
{
    QTest::addColumn<int>("earlierChanges");
    QTest::addColumn<int>("limit");
    QTest::newRow("from the start") << 0 << 0;
    QTest::newRow("after a history") << 3 << 0;
    // A negative limit has to behave like 0.
    QTest::newRow("negative limit") << 2 << -1;
}

void TestUndoRedoSupport::noHistoryKeepsNothing()
{
    QFETCH(int, earlierChanges);
    QFETCH(int, limit);
    Document doc;
    for (int i = 0; i < earlierChanges; ++i)
        doc.change(QString::number(i));
    doc.setMaxUndoSize(limit);
    const int notified = doc.notifications;
    const int taken = doc.snapshotsTaken;

    doc.change(QStringLiteral("next"));
    // The repeated text is deliberate. With a history an unchanged state is not announced, but
    // without one each of these three calls is.
    doc.change(QStringLiteral("next"));
    doc.resetHistory();
    QCOMPARE(doc.snapshotCount(), 0);
    QCOMPARE(doc.currentIndex(), -1);
    QVERIFY(!doc.canUndo());
    QVERIFY(!doc.canRedo());
    // Every record still announces the (empty) history, but no state is taken to be dropped.
    QCOMPARE(doc.notifications, notified + 3);
    QCOMPARE(doc.snapshotsTaken, taken);
    doc.undo();
    doc.redo();
    QCOMPARE(doc.restores, 0);
    QCOMPARE(doc.state, QStringLiteral("next"));

    // A limit again records from the present state on.
    doc.setMaxUndoSize(5);
    doc.change(QStringLiteral("after"));
    doc.change(QStringLiteral("last"));
    // The text next was set while nothing was kept, so it is missing here and only after and last
    // are stored.
    QCOMPARE(doc.snapshotCount(), 2);
    doc.undo();
    QCOMPARE(doc.state, QStringLiteral("after"));
}

void TestUndoRedoSupport::canUndoAndCanRedo()
{
    Document doc;
    // Records the initial text, which gives the later undo something to return to.
    doc.pushSnapshot();
    QVERIFY(!doc.canUndo());
    QVERIFY(!doc.canRedo());
    doc.change(QStringLiteral("next"));
    QVERIFY(doc.canUndo());
    QVERIFY(!doc.canRedo());
    doc.undo();
    QVERIFY(!doc.canUndo());
    QVERIFY(doc.canRedo());
    QCOMPARE(doc.state, QStringLiteral("initial"));
}

void TestUndoRedoSupport::resetKeepsOnlyPresentState()
{
    Document doc;
    doc.change(QStringLiteral("a"));
    doc.change(QStringLiteral("b"));
    // Drops a and b and starts again with the present text as the only snapshot.
    doc.resetHistory();
    QCOMPARE(doc.snapshotCount(), 1);
    QCOMPARE(doc.currentIndex(), 0);
    QVERIFY(!doc.canUndo());
}

void TestUndoRedoSupport::assignmentCopiesHistory()
{
    Document source;
    source.setMaxUndoSize(5);
    source.change(QStringLiteral("a"));
    source.change(QStringLiteral("b"));
    Document target;
    // The cast assigns only the history part. The target's own text stays as it was until undo()
    // restores a from the copied snapshots.
    static_cast<UndoRedoSupport &>(target) = source;
    QCOMPARE(target.snapshotCount(), 2);
    QCOMPARE(target.currentIndex(), 1);
    QCOMPARE(target.maxUndoSize(), 5);
    target.undo();
    QCOMPARE(target.state, QStringLiteral("a"));
}

// A history taken and put back after changes: the changes leave no step, undo and redo reach
// what they reached before, the redo branch included, and the change of history is announced.
void TestUndoRedoSupport::takenHistoryComesBackWhole()
{
    Document doc;
    doc.change(QStringLiteral("a"));
    doc.change(QStringLiteral("b"));
    doc.change(QStringLiteral("c"));
    doc.undo();
    // Taken in the middle of the history, on b, so that c is still there to redo.
    const UndoRedoSupport::History taken = doc.history();
    QCOMPARE(taken.currentIndex, 1);
    QCOMPARE(taken.snapshots, QStringList({"a", "b", "c"}));

    doc.change(QStringLiteral("reset"));
    // The change before it cut off c, which gives a, b, reset, b. The second b is recorded
    // although the text occurs earlier, because it differs from the current snapshot. It also
    // brings the text back to what the taken history has at its index.
    doc.change(QStringLiteral("b"));
    QCOMPARE(doc.snapshotCount(), 4);
    const int notified = doc.notifications;
    doc.setHistory(taken);
    QCOMPARE(doc.notifications, notified + 1);
    QCOMPARE(doc.currentIndex(), 1);
    QCOMPARE(doc.snapshotCount(), 3);
    QVERIFY(doc.canRedo());
    doc.redo();
    QCOMPARE(doc.state, QStringLiteral("c"));
    // From c at index 2, two undos go through b to a.
    doc.undo();
    doc.undo();
    QCOMPARE(doc.state, QStringLiteral("a"));

    // An index beyond the snapshots is kept within them.
    doc.setHistory({7, {QStringLiteral("x")}});
    QCOMPARE(doc.currentIndex(), 0);
    // With no snapshots the index returns to -1, as in a fresh history.
    doc.setHistory({});
    QCOMPARE(doc.currentIndex(), -1);
    QVERIFY(!doc.canUndo() && !doc.canRedo());
}

// The tests need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestUndoRedoSupport)
#include "tst_undoredosupport.moc"
