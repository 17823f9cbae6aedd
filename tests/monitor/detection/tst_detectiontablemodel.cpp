/*
 * Checks the detection table's model by handing it lists of rows and reading them back through the
 * standard model interface: names, status, history, alignment and headers. The tests also count
 * model resets, because a list equal to the current one must cause none while any real difference
 * must cause exactly one. The last test delivers a list through a queued call, which depends on
 * the row types being registered first. Model testers attached in two of the tests watch the
 * model's signals for breaches of the Qt model rules.
 */
#include "monitor/detection/detectionstatusitem.h"
#include "monitor/detection/detectiontablemodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {

DetectionStatusItem detectionRow(DetectionTableModel::OperationStatusType type, int number, bool status,
    const QQueue<qint64> &history = {})
{
    DetectionStatusItem item;
    item.type = type;
    item.number = number;
    item.status = status;
    item.history = history;
    return item;
}

// Full of one value, so two separately built histories are equal in content without sharing data.
QQueue<qint64> constantHistory(qint64 value, int length)
{
    QQueue<qint64> history;
    for (int i = 0; i < length; ++i)
        history.enqueue(value);
    return history;
}

} // namespace

class TestDetectionTableModel : public QObject
{
    Q_OBJECT

private slots:
    // Types 0 to 5 have names; -1 and 6 lie just outside on either side and must give an empty
    // name. Lockout and clean come with number 0, and their names carry no number.
    void names_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << -1 << 1 << "";
        QTest::newRow("protection") << 0 << 1 << "Protection1";
        QTest::newRow("warning") << 1 << 2 << "Warning2";
        QTest::newRow("muting") << 2 << 1 << "Muting1";
        QTest::newRow("reset") << 3 << 2 << "Reset2";
        QTest::newRow("lockout") << 4 << 0 << "Lockout";
        QTest::newRow("clean") << 5 << 0 << "Clean!";
        QTest::newRow("beyond") << 6 << 1 << "";
    }

    void names()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, name);
        DetectionTableModel model;
        model.setDetectionList({detectionRow(DetectionTableModel::OperationStatusType(type), number, false)});
        QCOMPARE(model.index(0, 0).data().toString(), name);
    }

    void roles()
    {
        DetectionTableModel model;
        // Follows the model's signals from here on and fails the running test through QtTest when
        // the model breaks the rules, so it is attached before the first list is set.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QQueue<qint64> history;
        history << 0 << 1 << 1;
        model.setDetectionList({detectionRow(DetectionTableModel::OSSDStatusType, 1, true, history),
            detectionRow(DetectionTableModel::LockoutStatusType, 0, false)});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.index(0, 1).data(), QVariant(true));
        QCOMPARE(model.index(1, 1).data(), QVariant(false));
        const QVariant graph = model.index(0, 2).data();
        // The type name is pinned because a reader that asks the variant for a queue of qint64
        // depends on that exact type.
        QCOMPARE(graph.typeName(), "QQueue<qlonglong>");
        QCOMPARE(graph.value<QQueue<qint64>>(), history);
        // The history reads as a sequence too.
        QVERIFY(graph.canConvert<QVariantList>());
        QCOMPARE(graph.value<QSequentialIterable>().size(), 3);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), 0x81);
            // Only the status column asks for a size of its own; the other two leave it to the
            // view.
            QCOMPARE(model.index(0, column).data(Qt::SizeHintRole),
                column == 1 ? QVariant(QSize(80, 40)) : QVariant());
            QVERIFY(!model.index(0, column).data(Qt::DecorationRole).isValid());
        }
        // Two rows were set, so row 2 is one past the end: its index is invalid and must yield no
        // data.
        QVERIFY(!model.index(2, 0).data().isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Graph"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    }

    // Each step hands over a list that differs from the last one in a single respect, and the
    // reset count goes up by one for each real change: 1 for the first list, still 1 for its
    // equal, then 2, 3, 4 and 5.
    void resetsOnlyOnChange()
    {
        DetectionTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A view is attached so that the resets pass through a real consumer as well as the spy.
        QTableView view;
        view.setModel(&model);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVector<DetectionStatusItem> rows;
        for (int i = 1; i <= 12; ++i)
            rows.append(detectionRow(DetectionTableModel::OSSDStatusType, i, false, constantHistory(0, 100)));
        model.setDetectionList(rows);
        QCOMPARE(resets.count(), 1);

        // An equal list built anew (full constant histories): no reset.
        QVector<DetectionStatusItem> same;
        for (int i = 1; i <= 12; ++i)
            same.append(detectionRow(DetectionTableModel::OSSDStatusType, i, false, constantHistory(0, 100)));
        model.setDetectionList(same);
        QCOMPARE(resets.count(), 1);

        // Only the status of one row in the middle changes; its history stays the same.
        QVector<DetectionStatusItem> status = same;
        status[5].status = true;
        model.setDetectionList(status);
        QCOMPARE(resets.count(), 2);

        QVector<DetectionStatusItem> history = status;
        // One value out and one in keeps the length at 100, so the change shows only by comparing
        // the values, and here only in the last one of the last row.
        history[11].history.dequeue();
        history[11].history.enqueue(1);
        model.setDetectionList(history);
        QCOMPARE(resets.count(), 3);
        QCOMPARE(model.index(11, 2).data().value<QQueue<qint64>>().last(), qint64(1));

        // The 11 rows left equal the first 11 of the old list; the length alone must count as a
        // change.
        QVector<DetectionStatusItem> shorter = history.mid(0, 11);
        model.setDetectionList(shorter);
        QCOMPARE(resets.count(), 4);
        QCOMPARE(model.rowCount(), 11);

        model.clear();
        QCOMPARE(resets.count(), 5);
        QCOMPARE(model.rowCount(), 0);
    }

    void queuedSignalsCarryTheRows()
    {
        // A queued call stores a copy of its argument by type name, so the types must be
        // registered before the call is posted.
        DetectionStatusItem::registerMetaTypes();
        DetectionTableModel model;
        QObject sender;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVERIFY(QMetaObject::invokeMethod(&model, "setDetectionList", Qt::QueuedConnection,
            Q_ARG(QVector<DetectionStatusItem>, QVector<DetectionStatusItem>{detectionRow(DetectionTableModel::CleanStatusType, 0, true)})));
        // The call runs only once the event loop turns, which this wait does; until then the model
        // is still empty.
        QVERIFY(resets.wait(TestWaits::eventMs));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Clean!"));
    }
};

QTEST_MAIN(TestDetectionTableModel)
#include "tst_detectiontablemodel.moc"
