// The detection-log table widget offscreen: selecting rows with the mouse hands on the entry
// the plot can draw, and the last column is fitted to the view.

#include "model/records/masterslavesetting.h"
#include "report/logs/detectionlogview.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds two entries that differ only in area number and first distance. 20000 and 20001 sit on
// either side of a limit: the first comes back as it is, the second as 0. Index 1 has its output
// on and yet carries 800, which must not be handed on, and index 2 has no output state at all.
QVector<DetectionLogData> entries()
{
    QVector<DetectionLogData> logs;
    for (int index = 0; index < 2; ++index) {
        DetectionLogData log;
        log.master.areaNumber = index + 1;
        log.master.outputStates = {{0, false}, {1, true}};
        log.master.minDistances = {{0, index == 0 ? 20000 : 20001}, {1, 800}, {2, 900}};
        log.readTime = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
        logs << log;
    }
    return logs;
}

} // namespace

class TestDetectionLogView : public QObject
{
    Q_OBJECT

private slots:
    void selectingARowHandsOnItsEntry();
    void slaveRowAndPlaceholderHandOnAnEmptyEntry();
    void lastColumnFitsButKeeps150Pixels();
};

void TestDetectionLogView::selectingARowHandsOnItsEntry()
{
    DetectionLogView view;
    view.resize(900, 300);
    // entries() leaves flagA and flagB alone, so the flag checks below see what the view itself
    // adds to an entry on its way out.
    view.setDualProtectEnabled(true);
    view.setReferenceMonitorEnabled(true);
    view.setDetectionDataLogs(entries());
    view.show();
    // The clicks below are aimed with visualRect, so the rows need their final geometry first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Made after the view is filled and shown, so signals from the set-up are not counted.
    QSignalSpy handed(&view, &DetectionLogView::currentLogChanged);

    // Item views take mouse events on their viewport, and visualRect answers in viewport
    // coordinates. The click lands in column 2, so selection must work away from the first column
    // too.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(0, 2)).center());
    QCOMPARE(handed.count(), 1);
    DetectionLogData log = handed.last().first().value<DetectionLogData>();
    QCOMPARE(log.master.areaNumber, 1);
    QVERIFY(log.flagA);
    QVERIFY(log.flagB);
    // 20000 is a distance; protection 2's output is ON, so it has none; every index is filled.
    QCOMPARE(log.master.minDistances.value(0, -1), 20000);
    QCOMPARE(log.master.minDistances.value(1, -1), 0);
    QCOMPARE(log.master.minDistances.value(2, -1), 900);
    // The entry has no index 4, and a missing key would give -1 here. The 0 shows that the gap was
    // filled.
    QCOMPARE(log.master.minDistances.value(4, -1), 0);
    QVERIFY(view.selectionModel()->isRowSelected(0, QModelIndex()));
    QCOMPARE(view.logModel()->currentRow(), 0);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 0)).center());
    QCOMPARE(handed.count(), 2);
    log = handed.last().first().value<DetectionLogData>();
    QCOMPARE(log.master.areaNumber, 2);
    // 20001 is one past the limit, so it arrives as 0 although the output at index 0 is off.
    QCOMPARE(log.master.minDistances.value(0, -1), 0);
    QCOMPARE(view.logModel()->currentRow(), 1);
    // The second click replaces the selection instead of adding to it.
    QVERIFY(!view.selectionModel()->isRowSelected(0, QModelIndex()));
}

void TestDetectionLogView::slaveRowAndPlaceholderHandOnAnEmptyEntry()
{
    // Declared before the view, which gets its address, so it is destroyed after the view.
    MasterSlaveSetting masterSlave(nullptr, false, 1, 0, true, true, false);
    masterSlave.setEnabled(true);
    masterSlave.setSlaveCount(1);
    DetectionLogView view;
    view.resize(900, 300);
    view.setMasterSlaveSettings(&masterSlave);
    view.setSlaveIOVisible(true);
    view.setDetectionDataLogs(entries());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Each of the two entries takes a master row and a slave row, so row 1 is the slave row of the
    // first entry.
    QCOMPARE(view.model()->rowCount(), 4);
    QSignalSpy handed(&view, &DetectionLogView::currentLogChanged);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 1)).center());
    QCOMPARE(handed.count(), 1);
    DetectionLogData log = handed.last().first().value<DetectionLogData>();
    // entries() numbers its areas 1 and 2, so 0 with a null time can only come from an empty
    // entry.
    QCOMPARE(log.master.areaNumber, 0);
    QVERIFY(log.readTime.isNull());

    view.clear();
    QCOMPARE(view.model()->rowCount(), 1);
    // Asks for the placeholder row directly, without a click. The signal must still go out,
    // carrying an empty entry.
    view.emitLogAt(0);
    QCOMPARE(handed.count(), 2);
    log = handed.last().first().value<DetectionLogData>();
    QCOMPARE(log.master.areaNumber, 0);
    QVERIFY(!log.flagA);
}

void TestDetectionLogView::lastColumnFitsButKeeps150Pixels()
{
    DetectionLogView view;
    view.setDetectionDataLogs(entries());
    view.resize(600, 300);
    for (int column = 0; column < 5; ++column)
        view.setColumnWidth(column, 80);
    view.setColumnWidth(5, 400);
    view.fitLastColumn();
    // 600 - 2 - 400 leaves 198, which is above the minimum of 150, so the last column shrinks from
    // 400 to exactly that.
    QCOMPARE(view.columnWidth(5), 600 - 2 - 5 * 80);

    for (int column = 0; column < 5; ++column)
        view.setColumnWidth(column, 120);
    view.setColumnWidth(5, 400);
    view.fitLastColumn();
    // Five columns of 120 already take 600, so nothing is left and the minimum of 150 applies,
    // even though the row is then wider than the view.
    QCOMPARE(view.columnWidth(5), 150);

    // Columns that fit stay as they are.
    view.setColumnWidth(5, 100);
    view.resize(1200, 300);
    view.fitLastColumn();
    // 5 * 120 + 100 = 700 fits into 1200. The column is neither stretched nor raised to 150: the
    // minimum counts only when a column has to shrink.
    QCOMPARE(view.columnWidth(5), 100);
}

QTEST_MAIN(TestDetectionLogView)
#include "tst_detectionlogview.moc"
