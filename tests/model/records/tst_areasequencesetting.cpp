// The area sequence table: rebuilds, their signals, row equality and copies.

#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"

#include <QSequentialIterable>
#include <QtTest>

// Tests of the table that holds one row per area. Expected tables come from cleanTable(), and
// signal spies tell whether a call changed the table or left it equal. Tables are handed out and
// taken back by value, so the tests edit a copy and then pass it to setDestination().
class TestAreaSequenceSetting : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void rebuild_data();
    void rebuild();
    void equalTableIsNoChange();
    void initRebuildsAndKeepsVisible();
    void rowEquality();
    void copyIsIndependent();
    void recordsOfTheDefaultCountStayApart_data();
    void recordsOfTheDefaultCountStayApart();
    void tableTravelsAsSequence();
};

namespace {

// Row i has area id i and no destinations, which is what a rebuild must produce. For a count of
// zero or less the loop does not run and the table is empty, so a count of -3 can be passed
// straight through from the rebuild rows.
QVector<AreaSequenceDestination> cleanTable(int count)
{
    QVector<AreaSequenceDestination> table;
    for (int i = 0; i < count; ++i)
        table.append(AreaSequenceDestination(nullptr, i));
    return table;
}

} // namespace

void TestAreaSequenceSetting::newRecord()
{
    // A new record already has its full table of 176 rows, numbered 0 to 175, without a call to
    // init().
    AreaSequenceSetting setting;
    const QVector<AreaSequenceDestination> table = setting.destination();
    QCOMPARE(table.size(), 176);
    QCOMPARE(table.last().areaId(), 175);
    QCOMPARE(table, cleanTable(176));
    QVERIFY(!setting.isEnabled());
    QVERIFY(!setting.visible());
}

void TestAreaSequenceSetting::rebuild_data()
{
    QTest::addColumn<int>("startCount");
    QTest::addColumn<bool>("enterDestination");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("emissions");

    QTest::newRow("shrink to 4") << 176 << false << 4 << 1;
    // The emission count follows from comparing tables, not from the call itself: rebuilding 4
    // clean rows gives an equal table and no signal. The next row has the same count but a
    // destination to clear, so it signals once.
    QTest::newRow("same count, clean table") << 4 << false << 4 << 0;
    QTest::newRow("same count clears destinations") << 4 << true << 4 << 1;
    QTest::newRow("to zero") << 4 << false << 0 << 1;
    // A negative count acts like zero: the 4 rows go, the table ends up empty and the change is
    // signalled once.
    QTest::newRow("negative count") << 4 << false << -3 << 1;
    QTest::newRow("grow") << 4 << false << 10 << 1;
}

void TestAreaSequenceSetting::rebuild()
{
    QFETCH(int, startCount);
    QFETCH(bool, enterDestination);
    QFETCH(int, newCount);
    QFETCH(int, emissions);

    AreaSequenceSetting setting;
    setting.setAreaCount(startCount);
    // The entry goes into row 2, so a data row that sets this flag needs a start count of at least
    // 3.
    if (enterDestination) {
        QVector<AreaSequenceDestination> table = setting.destination();
        table[2].setDestination({0, 3});
        setting.setDestination(table);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(setting.destination().at(2).destination(), (QVector<int>{0, 3}));
    }

    // The spies are created after the preparation, so the signals of the first setAreaCount() and
    // of setDestination() are not counted.
    QSignalSpy changed(&setting, &AreaSequenceSetting::destinationChanged);
    QSignalSpy enabled(&setting, &AreaSequenceSetting::enabledChanged);
    setting.setAreaCount(newCount);
    QCOMPARE(changed.count(), emissions);
    QCOMPARE(enabled.count(), 0);
    QCOMPARE(setting.destination(), cleanTable(newCount));
    // The signal carries the new table as its argument. This can be read only if there was an
    // emission, as first() on an empty spy is not allowed.
    if (emissions)
        QCOMPARE(changed.first().first().value<QVector<AreaSequenceDestination>>(), cleanTable(newCount));
}

void TestAreaSequenceSetting::equalTableIsNoChange()
{
    AreaSequenceSetting setting;
    setting.setAreaCount(3);
    QSignalSpy changed(&setting, &AreaSequenceSetting::destinationChanged);
    // The table passed in is a separate object with equal rows, so the missing signal shows a
    // comparison by value.
    setting.setDestination(cleanTable(3));
    QCOMPARE(changed.count(), 0);

    QVector<AreaSequenceDestination> other = cleanTable(3);
    // The flag alone makes a row different, even with the same area id and no destinations.
    other[1].setAllAssigned(true);
    setting.setDestination(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(setting.destination(), other);
}

void TestAreaSequenceSetting::initRebuildsAndKeepsVisible()
{
    AreaSequenceSetting setting;
    setting.setEnabled(true);
    setting.setVisible(true);
    // Ten rows instead of 176 give init() a table to change; otherwise there would be no
    // destinationChanged to count.
    setting.setAreaCount(10);

    QSignalSpy changed(&setting, &AreaSequenceSetting::destinationChanged);
    QSignalSpy enabled(&setting, &AreaSequenceSetting::enabledChanged);
    QSignalSpy visible(&setting, &AreaSequenceSetting::visibleChanged);
    setting.init();
    QVERIFY(!setting.isEnabled());
    QVERIFY(setting.visible());
    QCOMPARE(setting.destination(), cleanTable(176));
    QCOMPARE(changed.count(), 1);
    // The record goes from enabled to disabled without enabledChanged. Whoever displays the state
    // must read it again after init().
    QCOMPARE(enabled.count(), 0);
    QCOMPARE(visible.count(), 0);
}

void TestAreaSequenceSetting::rowEquality()
{
    const AreaSequenceDestination row(nullptr, 2, {1, 4}, false);
    QVERIFY(row == AreaSequenceDestination(nullptr, 2, {1, 4}, false));
    QVERIFY(row != AreaSequenceDestination(nullptr, 2, {1, 4}, true));
    QVERIFY(row != AreaSequenceDestination(nullptr, 3, {1, 4}, false));
    // The order of the destinations counts: {4, 1} is not equal to {1, 4}.
    QVERIFY(row != AreaSequenceDestination(nullptr, 2, {4, 1}, false));

    // The parent is declared before its children so that it is destroyed after them. In the
    // reverse order it would try to delete objects that live on the stack.
    QObject parent;
    AreaSequenceDestination source(&parent, 7, {1}, true);
    QSignalSpy sourceChanged(&source, &AreaSequenceDestination::destinationChanged);
    const AreaSequenceDestination copy(source);
    // A copy starts without a parent and still equals its source, so equality does not take the
    // parent into account.
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy == source);
    QCOMPARE(sourceChanged.count(), 0);

    // Assignment takes all three values and keeps its own parent.
    AreaSequenceDestination assigned(&parent);
    assigned = source;
    QCOMPARE(assigned.parent(), &parent);
    QCOMPARE(assigned.areaId(), 7);
    QCOMPARE(assigned.destination(), QVector<int>{1});
    QCOMPARE(assigned.allAssigned(), true);
}

void TestAreaSequenceSetting::copyIsIndependent()
{
    AreaSequenceSetting source;
    source.setEnabled(true);
    source.setVisible(true);
    source.setAreaCount(5);
    QVector<AreaSequenceDestination> table = source.destination();
    table[0].setDestination({1, 2});
    source.setDestination(table);

    AreaSequenceSetting copy(source);
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy.isEnabled());
    QVERIFY(copy.visible());
    QCOMPARE(copy.destination(), source.destination());

    // Changing the copy's row 0 to {4} must leave {1, 2} in the source, so the two records may not
    // share an editable table.
    QVector<AreaSequenceDestination> other = copy.destination();
    other[0].setDestination({4});
    copy.setDestination(other);
    QCOMPARE(source.destination().at(0).destination(), (QVector<int>{1, 2}));

    // The copy carries the area count too: an unchanged count still clears only.
    copy.setAreaCount(5);
    QCOMPARE(copy.destination(), cleanTable(5));

    // Assignment takes the same values and keeps its own parent.
    QObject parent;
    AreaSequenceSetting assigned(&parent, false);
    assigned = source;
    QCOMPARE(assigned.parent(), &parent);
    QVERIFY(assigned.isEnabled());
    QVERIFY(assigned.visible());
    QCOMPARE(assigned.destination(), source.destination());
}

void TestAreaSequenceSetting::recordsOfTheDefaultCountStayApart_data()
{
    // Each row names a different way to reach the 176-row table; the lambda in the test carries it
    // out.
    QTest::addColumn<QString>("start");
    QTest::newRow("new records") << "new";
    QTest::newRow("records set back") << "init";
    QTest::newRow("records given the default count") << "count";
}

// Records that start with the table of the default count: an entry entered in one of them,
// by any road, shows in no other record, made before or after it.
void TestAreaSequenceSetting::recordsOfTheDefaultCountStayApart()
{
    QFETCH(QString, start);
    // For "new" nothing is done. For "init" the record first shrinks to 3 rows, so init() really
    // has to restore the large table. For "count" the default count is set on a record that
    // already has it.
    const auto started = [&start](AreaSequenceSetting &setting) {
        if (start == QLatin1String("init")) {
            setting.setAreaCount(3);
            setting.init();
        } else if (start == QLatin1String("count")) {
            setting.setAreaCount(AreaSequenceSetting::DefaultAreaCount);
        }
    };
    AreaSequenceSetting first;
    started(first);
    AreaSequenceSetting second;
    started(second);

    QVector<AreaSequenceDestination> table = first.destination();
    table[5].setDestination({1, 7});
    table[175].setAllAssigned(true);
    first.setDestination(table);
    // This record passes through copy construction, assignment and two setter calls, the last of
    // which enters the edited table again.
    AreaSequenceSetting copied(second);
    copied = first;
    copied.setDestination(cleanTable(176));
    copied.setDestination(table);

    // Created only after the edits, so a default table altered in place would show up here, while
    // the second record covers one made before them.
    AreaSequenceSetting later;
    started(later);
    for (const AreaSequenceSetting *other : {&second, &later}) {
        QCOMPARE(other->destination(), cleanTable(176));
        QCOMPARE(other->destination().at(5).destination(), QVector<int>());
        QVERIFY(!other->destination().at(175).allAssigned());
    }
    QCOMPARE(first.destination().at(5).destination(), (QVector<int>{1, 7}));
    QVERIFY(first.destination().at(175).allAssigned());
    QCOMPARE(copied.destination(), first.destination());

    // Set back, the edited record has the clean table again; the others stay as they were.
    first.init();
    QCOMPARE(first.destination(), cleanTable(176));
    QCOMPARE(copied.destination().at(5).destination(), (QVector<int>{1, 7}));
}

void TestAreaSequenceSetting::tableTravelsAsSequence()
{
    AreaSequenceSetting setting;
    setting.setAreaCount(3);
    // Generic code can walk the table through QVariant without knowing the row type.
    const QVariant value = QVariant::fromValue(setting.destination());
    QVERIFY(value.canConvert<QVariantList>());
    // The iterable refers to the container inside the variant and does not copy it, so the variant
    // has to outlive it.
    const QSequentialIterable rows = value.value<QSequentialIterable>();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2).value<AreaSequenceDestination>().areaId(), 2);
}

QTEST_GUILESS_MAIN(TestAreaSequenceSetting)
#include "tst_areasequencesetting.moc"
