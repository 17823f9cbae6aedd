/*
 * Drives the area sequence table through its setters and through synthetic mouse and key events,
 * then compares destinations, check states, texts and signals. A row stands for one source area
 * and holds a list of destination areas; the row's check state, its text and the table's combined
 * state are derived from that list. Ticks made in a destination editor stay there until it
 * commits, while a click on a row's check box changes the row at once. Area ids count from 0 in
 * the calls and from 1 in the texts, so area 2 reads as "Area 3".
 */
#include "encoder/sequence/areasequencetable.h"

#include "encoder/sequence/areasequencetabledelegate.h"
#include "encoder/sequence/areasequencetablemodel.h"
#include "encoder/sequence/kcheckcombobox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A shown table, its cells reached as a user reaches them.
struct SequenceWindow
{
    // The table starts without rows; a test adds them through the setters. The window has to be
    // active before key events are sent, hence the wait.
    SequenceWindow()
    {
        table.resize(600, 400);
        table.show();
        table.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table));
    }

    AreaSequenceTableModel *model() const { return table.sequenceModel(); }
    QModelIndex cell(int row, int column) const { return model()->index(row, column); }
    // visualRect() answers in viewport coordinates, which is why the clicks below are sent to the
    // viewport and not to the table.
    QPoint centre(int row, int column) const { return table.visualRect(cell(row, column)).center(); }

    // Toggles a cell by a mouse release or by Space on the current cell.
    void toggle(int row, int column, bool byKey)
    {
        // Space carries no position and acts on the current index, so the cell must be made
        // current first. A click brings its own position and needs no such step.
        if (byKey) {
            table.setCurrentIndex(cell(row, column));
            QTest::keyClick(table.viewport(), Qt::Key_Space);
        } else {
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre(row, column));
        }
    }

    QStringList rowHeaders() const
    {
        // An empty result means a table without rows, which is how rows() recognises an area set
        // too small for a sequence.
        QStringList headers;
        for (int row = 0; row < model()->rowCount(); ++row)
            headers << model()->headerData(row, Qt::Vertical).toString();
        return headers;
    }

    // Opens the destination editor of a row: a click on the cell, then a double click.
    KCheckComboBox *openEditor(int row)
    {
        const QPoint at = centre(row, AreaSequenceTableModel::DestinationColumn);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
        // Item editors are children of the viewport. The result is null when no editor opened, so
        // callers check it before use.
        return table.viewport()->findChild<KCheckComboBox *>();
    }

    AreaSequenceTable table;
};

// The texts include the placeholder at index 0, so a box offering three areas yields four texts.
QStringList itemTexts(const KCheckComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

QStandardItemModel *listModel(const KCheckComboBox &box)
{
    // The cast gives access to the items and their flags; it yields null if the box holds another
    // kind of model.
    return qobject_cast<QStandardItemModel *>(box.model());
}

// Clicks an item of the open list of an editor.
void clickItem(KCheckComboBox &box, int item, Qt::MouseButton button)
{
    // The list has to be open, since the click position comes from the laid-out item rectangle.
    // Item numbers count the placeholder as 0.
    QAbstractItemView *view = box.view();
    const QPoint at = view->visualRect(box.model()->index(item, 0)).center();
    QTest::mouseClick(view->viewport(), button, {}, at);
}

Qt::CheckState itemState(const KCheckComboBox &box, int item)
{
    // An item without a check state gives an invalid variant, which converts to 0 and so reads as
    // Unchecked. To tell "no box" from "not ticked", test the variant with isValid(), as rows()
    // does for the placeholder.
    return Qt::CheckState(box.model()->index(item, 0).data(Qt::CheckStateRole).toInt());
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of the slot that has the
// same name plus "_data".
class TestAreaSequenceTable : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<bool>("encoder");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("staticAreas");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("firstRowChoices");
        // With the encoder off the rows come from the count, and the static areas 2, 5 and 9 are
        // ignored: three rows for ids 0 to 2.
        QTest::newRow("three areas") << false << 3 << QList<int>{2, 5, 9} << QStringList{"From area 1", "From area 2", "From area 3"}
                                     << QStringList{"--Select area--", "Area 2", "Area 3"};
        // With the encoder on the roles swap: the ids 2, 5 and 9 become the rows "3", "6" and
        // "10", and row 0 offers the two ids other than its own.
        QTest::newRow("static areas of the encoder") << true << 3 << QList<int>{2, 5, 9}
                                                     << QStringList{"From area 3", "From area 6", "From area 10"}
                                                     << QStringList{"--Select area--", "Area 6", "Area 10"};
        // One area has no other area to lead to, so no row appears.
        QTest::newRow("one area") << false << 1 << QList<int>() << QStringList() << QStringList();
        // The count of 5 would give five rows, but in encoder mode the single static area decides,
        // and it is too few.
        QTest::newRow("one static area") << true << 5 << QList<int>{4} << QStringList() << QStringList();
    }

    void rows()
    {
        QFETCH(bool, encoder);
        QFETCH(int, count);
        QFETCH(QList<int>, staticAreas);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, firstRowChoices);
        SequenceWindow w;
        w.table.setEncoderEnabled(encoder);
        w.table.setAreaCount(count);
        w.table.setStaticAreas(staticAreas);
        QCOMPARE(w.rowHeaders(), headers);
        // Without rows there is no cell to open an editor on.
        if (headers.isEmpty())
            return;
        KCheckComboBox *editor = w.openEditor(0);
        QVERIFY(editor);
        QCOMPARE(itemTexts(*editor), firstRowChoices);
        QCOMPARE(editor->currentText(), QStringLiteral("--Select area--"));
        // The placeholder can be neither chosen nor ticked.
        QStandardItem *placeholder = listModel(*editor)->item(0);
        // Empty flags leave the item neither enabled, selectable nor checkable. Its id of -1
        // cannot be mistaken for an area, since ids start at 0.
        QCOMPARE(placeholder->flags(), Qt::ItemFlags());
        QCOMPARE(placeholder->data(Qt::UserRole).toInt(), -1);
        QVERIFY(!placeholder->data(Qt::CheckStateRole).isValid());
    }

    // Fewer than two areas leave the rows as they are; any other change of the row set
    // starts every row empty.
    void rowSetChanges()
    {
        SequenceWindow w;
        w.table.setAreaCount(4);
        w.table.setDestination(0, {1, 2});
        w.table.setDestination(3, {0});
        // Kept as the reference for the two calls below, which must not alter the rows.
        const QVector<AreaSequenceDestination> four = w.table.actualAreaSequence();
        QCOMPARE(four.size(), 4);
        QSignalSpy changed(&w.table, &AreaSequenceTable::areaSequenceChanged);
        // Counts of 1 and 0 leave all four rows with their destinations and emit nothing, yet
        // areaCount() reports the 0. The stored count and the number of rows can therefore differ.
        w.table.setAreaCount(1);
        w.table.setAreaCount(0);
        QCOMPARE(w.table.actualAreaSequence(), four);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.table.areaCount(), 0);

        w.table.setAreaCount(5);
        // Row 4 gets all four other areas, so the shrink below starts from a table holding a full
        // row and has something to clear.
        w.table.setDestination(4, {0, 1, 2, 3});
        QSignalSpy combination(&w.table, &AreaSequenceTable::allCombinationChanged);
        changed.clear();
        w.table.setAreaCount(3);
        QCOMPARE(w.rowHeaders(), (QStringList{"From area 1", "From area 2", "From area 3"}));
        for (const AreaSequenceDestination &row : w.table.actualAreaSequence()) {
            QVERIFY(row.destination().isEmpty());
            QVERIFY(!row.allAssigned());
        }
        // Only a lower bound is checked here, so the table may announce one row set change with
        // more than one signal.
        QVERIFY(changed.count() >= 1);
        // Three empty rows give Unchecked, where the full row 4 among empty ones had given
        // PartiallyChecked.
        QCOMPARE(combination.last().at(0).value<Qt::CheckState>(), Qt::Unchecked);

        // The same row set again keeps the destinations.
        w.table.setDestination(1, {0});
        // No static areas are set, so encoder mode has fewer than two areas and the rows stay.
        // Switching back yields the same three areas again, and row 1 keeps its {0}.
        w.table.setEncoderEnabled(true);
        w.table.setEncoderEnabled(false);
        QCOMPARE(w.table.actualAreaSequence().at(1).destination(), QVector<int>{0});
    }

    void derivedStates_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVector<int>>("destination");
        QTest::addColumn<int>("rowState");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("allAssigned");
        // The destination goes to row 0. With three rows there are two other areas, so two entries
        // make the row Checked; the ids 1 and 2 are shown one higher and joined to "2-3".
        QTest::newRow("every other area") << 3 << QVector<int>{1, 2} << int(Qt::Checked) << "2-3" << true;
        QTest::newRow("one of two others") << 3 << QVector<int>{2} << int(Qt::PartiallyChecked) << "3" << false;
        QTest::newRow("none") << 3 << QVector<int>() << int(Qt::Unchecked) << "" << false;
        // The count alone decides, whatever the list holds.
        QTest::newRow("two foreign areas") << 3 << QVector<int>{7, 8} << int(Qt::Checked) << "8-9" << true;
        // Consecutive ids are joined to a range: 1, 2, 3 become "2-4" and the lone 6 becomes "7".
        // Four of seven other areas leave the row partly checked.
        QTest::newRow("ranges") << 8 << QVector<int>{1, 2, 3, 6} << int(Qt::PartiallyChecked) << "2-4, 7" << false;
        // The list is neither sorted nor freed of duplicates, in storage or in the text.
        QTest::newRow("stored as given") << 8 << QVector<int>{6, 1, 1} << int(Qt::PartiallyChecked) << "7, 2, 2" << false;
    }

    void derivedStates()
    {
        QFETCH(int, rows);
        QFETCH(QVector<int>, destination);
        QFETCH(int, rowState);
        QFETCH(QString, shown);
        QFETCH(bool, allAssigned);
        SequenceWindow w;
        w.table.setAreaCount(rows);
        w.table.setDestination(0, destination);
        QCOMPARE(w.model()->data(w.cell(0, 0), Qt::CheckStateRole).toInt(), rowState);
        QCOMPARE(w.model()->data(w.cell(0, 2)).toString(), shown);
        // The edit role of the destination column hands out the list itself, which is what an
        // editor starts from; the column after it holds the text.
        QCOMPARE(w.model()->data(w.cell(0, 1), Qt::EditRole).value<QVector<int>>(), destination);
        QCOMPARE(w.table.actualAreaSequence().at(0).allAssigned(), allAssigned);
        QCOMPARE(w.table.actualAreaSequence().at(0).destination(), destination);
        // Just row 0 was given destinations, so the other rows are empty. For the same reason the
        // combined state below cannot exceed PartiallyChecked, even when row 0 is full.
        QVERIFY(!w.table.hasDestinationInEveryRow());
        QCOMPARE(w.table.allCombinationState(), destination.isEmpty() ? Qt::Unchecked : Qt::PartiallyChecked);
    }

    void emptyAndFullTables()
    {
        // No events are sent here, so the table need not be shown.
        AreaSequenceTable table;
        // Without rows the conditions "every row is full" and "every row has a destination" hold
        // trivially, so both answers are positive.
        QCOMPARE(table.allCombinationState(), Qt::Checked);
        QVERIFY(table.hasDestinationInEveryRow());
        table.setAreaCount(3);
        table.setAllCombination(Qt::Checked);
        QCOMPARE(table.allCombinationState(), Qt::Checked);
        QVERIFY(table.hasDestinationInEveryRow());
        // Filling a row leaves out its own area: row 1 of three gets 0 and 2.
        QCOMPARE(table.actualAreaSequence().at(1).destination(), (QVector<int>{0, 2}));
        // Emptying one of three full rows is enough to lose both the Checked state and the
        // destination in every row.
        table.setSelectAll(1, Qt::Unchecked);
        QCOMPARE(table.allCombinationState(), Qt::PartiallyChecked);
        QVERIFY(!table.hasDestinationInEveryRow());
        // Rows and areas outside the table are ignored.
        table.setSelectAll(3, Qt::Checked);
        table.setDestination(7, {0});
        // setData() reports a refusal by returning false: here for a missing row, then for text in
        // the destination column, then for a check state in the text column.
        QVERIFY(!table.sequenceModel()->setData(table.sequenceModel()->index(5, 0), int(Qt::Checked), Qt::CheckStateRole));
        QVERIFY(!table.sequenceModel()->setData(table.sequenceModel()->index(0, 1), QStringLiteral("1,2"), Qt::EditRole));
        QVERIFY(!table.sequenceModel()->setData(table.sequenceModel()->index(0, 2), int(Qt::Checked), Qt::CheckStateRole));
        // The refused calls added no row and left row 1 as empty as setSelectAll() had made it.
        QCOMPARE(table.actualAreaSequence().size(), 3);
        QVERIFY(table.actualAreaSequence().at(1).destination().isEmpty());
    }

    // The combined state of the rows, after every step of a sequence of changes, is the one
    // their destinations give: checked when every row has every other area (or there is no
    // row), unchecked when no row has any, partly otherwise; and the table announces it.
    void combinedStateFollowsEveryChange_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("finalState");
        // Steps: "count n", "static a b c" (rows of the encoder's areas), "encoder 0|1",
        // "to <area> <areas...>", "all <row> 0|2", "alls 0|2", "cell <row> 0|2".
        QTest::newRow("rows filled one by one") << QStringList{"count 4", "to 0 1 2 3", "to 1 0 2 3", "to 2 0 1 3", "to 3 0 1 2"}
                                                << int(Qt::Checked);
        // "to 0" names no areas, so row 0 receives an empty list. Row 1 then has one of its two
        // areas, which makes the table partly checked.
        QTest::newRow("a full row emptied again") << QStringList{"count 3", "to 0 1 2", "to 0", "to 1 2"}
                                                  << int(Qt::PartiallyChecked);
        QTest::newRow("every row emptied") << QStringList{"count 3", "alls 2", "all 1 0", "all 0 0", "all 2 0"}
                                           << int(Qt::Unchecked);
        QTest::newRow("cells clicked") << QStringList{"count 3", "cell 0 2", "cell 1 2", "cell 2 2", "cell 1 0"}
                                       << int(Qt::PartiallyChecked);
        // Growing from 3 to 5 rows empties the full rows, so the result is Unchecked and not
        // partly checked.
        QTest::newRow("row set changed after a full table") << QStringList{"count 3", "alls 2", "count 5"}
                                                            << int(Qt::Unchecked);
        // With two rows one destination already fills row 0. The third row set empties it again,
        // and then row 2 alone is full.
        QTest::newRow("row set grown under a partial table") << QStringList{"count 2", "to 0 1", "count 3", "to 2 0 1"}
                                                             << int(Qt::PartiallyChecked);
        // "to 4 1 5" names area 4, which is the second of three rows: setDestination() looks a row
        // up by its area id, not by its position.
        QTest::newRow("static areas of the encoder")
            << QStringList{"count 6", "static 1 4 5", "encoder 1", "to 4 1 5", "to 1 4 5", "to 5 1 4"} << int(Qt::Checked);
        // Switching the encoder off changes the areas from {0, 2} to {0, 1, 2}; the two full rows
        // are dropped, and row 1 then gets one area.
        QTest::newRow("encoder switched off again")
            << QStringList{"count 3", "static 0 2", "encoder 1", "alls 2", "encoder 0", "to 1 0"} << int(Qt::PartiallyChecked);
        // Neither area 7 nor row 5 exists in a table of three, so both steps leave the rows empty.
        // The count step alone supplies the announcement that the test asks for at its end.
        QTest::newRow("areas of no row") << QStringList{"count 3", "to 7 0 1", "all 5 2"} << int(Qt::Unchecked);
        QTest::newRow("one row left of two") << QStringList{"count 2", "to 0 1", "to 1 0", "alls 0"} << int(Qt::Unchecked);
    }

    // Plays the steps on one table and recomputes the combined state from the stored destinations
    // after each of them, so a state that is updated incrementally cannot drift unnoticed.
    void combinedStateFollowsEveryChange()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, finalState);
        AreaSequenceTable table;
        QSignalSpy announced(&table, &AreaSequenceTable::allCombinationChanged);
        // Number of announcements seen up to the previous step; a larger count means the current
        // step announced something.
        int told = 0;
        for (const QString &step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            QVector<int> numbers;
            for (int i = 1; i < words.size(); ++i)
                numbers << words.at(i).toInt();
            const QString verb = words.first();
            if (verb == QLatin1String("count")) {
                table.setAreaCount(numbers.at(0));
            } else if (verb == QLatin1String("static")) {
                table.setStaticAreas(QList<int>(numbers.cbegin(), numbers.cend()));
            } else if (verb == QLatin1String("encoder")) {
                table.setEncoderEnabled(numbers.at(0) != 0);
            } else if (verb == QLatin1String("to")) {
                // mid(1) drops the area itself and is empty when no destinations follow, which
                // clears the row.
                table.setDestination(numbers.at(0), numbers.mid(1));
            } else if (verb == QLatin1String("all")) {
                table.setSelectAll(numbers.at(0), Qt::CheckState(numbers.at(1)));
            } else if (verb == QLatin1String("alls")) {
                table.setAllCombination(Qt::CheckState(numbers.at(0)));
            } else if (verb == QLatin1String("cell")) {
                AreaSequenceTableModel *model = table.sequenceModel();
                // Writes the check state as an int through the model, the route a delegate takes,
                // instead of through a table setter.
                QVERIFY(model->setData(model->index(numbers.at(0), AreaSequenceTableModel::SelectAllColumn),
                                       numbers.at(1), Qt::CheckStateRole));
            } else {
                // A misspelt verb must fail, since it would otherwise pass as a step without
                // effect.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
            // The state the rows' destinations give, row by row.
            const QVector<AreaSequenceDestination> rows = table.actualAreaSequence();
            // A row is full when its entries plus itself equal the number of rows: with 4 rows
            // that takes 3 entries. The contents are not looked at, in line with the rule in
            // derivedStates_data().
            int full = 0;
            int empty = 0;
            for (const AreaSequenceDestination &row : rows) {
                if (row.destination().size() + 1 == rows.size())
                    ++full;
                else if (row.destination().isEmpty())
                    ++empty;
            }
            // Full is tested before empty, because without rows both comparisons are 0 == 0 and
            // the state has to be Checked.
            const Qt::CheckState expected = full == rows.size() ? Qt::Checked
                : empty == rows.size()                          ? Qt::Unchecked
                                                                : Qt::PartiallyChecked;
            QVERIFY2(table.allCombinationState() == expected, qPrintable(QStringLiteral("after ") + step));
            // A step the table announces tells the state it leaves.
            if (announced.count() > told)
                QCOMPARE(announced.last().at(0).value<Qt::CheckState>(), table.allCombinationState());
            told = announced.count();
        }
        QCOMPARE(int(table.allCombinationState()), finalState);
        QVERIFY(!announced.isEmpty());
    }

    void selectAllCells_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse release") << false;
        QTest::newRow("space") << true;
    }

    // The "Select all" box of a row toggles between every other area and none.
    void selectAllCells()
    {
        QFETCH(bool, byKey);
        SequenceWindow w;
        w.table.setAreaCount(3);
        // Row 1 starts partly filled, so the first toggle also shows that a partial row becomes
        // full instead of empty.
        w.table.setDestination(1, {2});
        QSignalSpy active(&w.table, &AreaSequenceTable::itemActiveStateChanged);
        w.toggle(1, 0, byKey);
        QCOMPARE(w.table.actualAreaSequence().at(1).destination(), (QVector<int>{0, 2}));
        QVERIFY(w.table.actualAreaSequence().at(1).allAssigned());
        // One toggle gives exactly one signal. The spy was created after setDestination(), so that
        // call is not counted.
        QCOMPARE(active.count(), 1);
        w.toggle(1, 0, byKey);
        QVERIFY(w.table.actualAreaSequence().at(1).destination().isEmpty());
        QVERIFY(!w.table.actualAreaSequence().at(1).allAssigned());
        QCOMPARE(active.count(), 2);
    }

    // Items of the open list toggle on a left release or Space; the row takes the ticks only
    // when the editor commits.
    void destinationEditor()
    {
        SequenceWindow w;
        w.table.setAreaCount(4);
        w.table.setDestination(1, {0});
        // Row 1 leaves out its own area, so item and area numbers shift apart: item 1 is area 0,
        // item 2 is area 2 and item 3 is area 3.
        KCheckComboBox *editor = w.openEditor(1);
        QVERIFY(editor);
        QCOMPARE(itemTexts(*editor), (QStringList{"--Select area--", "Area 1", "Area 3", "Area 4"}));
        QCOMPARE(itemState(*editor, 1), Qt::Checked);
        editor->showPopup();
        // Created after the editor was filled, so the tick that comes from the row's stored
        // destination is not counted.
        QSignalSpy ticks(editor, &KCheckComboBox::currentCheckStatesChanged);

        clickItem(*editor, 2, Qt::RightButton);
        QCOMPARE(itemState(*editor, 2), Qt::Unchecked);
        QCOMPARE(ticks.count(), 0);
        clickItem(*editor, 2, Qt::LeftButton);
        QCOMPARE(itemState(*editor, 2), Qt::Checked);
        // Space toggles the current item of the list, so item 3 is made current first.
        editor->view()->setCurrentIndex(editor->model()->index(3, 0));
        QTest::keyClick(editor->view(), Qt::Key_Space);
        QCOMPARE(itemState(*editor, 3), Qt::Checked);
        clickItem(*editor, 0, Qt::LeftButton);
        QCOMPARE(editor->checkedAreas(), (QVector<int>{0, 2, 3}));
        // One left click and one Space make two changes; the right click and the click on the
        // placeholder add none.
        QCOMPARE(ticks.count(), 2);
        // Pictures are written just when this variable names a folder. The list is grabbed
        // separately because it opens in a window of its own.
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(w.table.grab().save(folder + QStringLiteral("/areasequenceeditor.png")));
            QVERIFY(editor->view()->window()->grab().save(folder + QStringLiteral("/areasequencelist.png")));
        }
        // Nothing reaches the row before the editor commits.
        QCOMPARE(w.table.actualAreaSequence().at(1).destination(), QVector<int>{0});

        // Watches the table from here on, so the signal checked at the end belongs to the commit.
        QSignalSpy changed(&w.table, &AreaSequenceTable::areaSequenceChanged);
        // The list is closed first, so that Return reaches the editor and not the list.
        editor->hidePopup();
        // Return commits through a queued call of the delegate.
        QTest::keyClick(editor, Qt::Key_Return);
        // The commit arrives through the event loop, so the test polls. It waits until the row is
        // neither empty nor the old {0}, and the exact list is compared afterwards.
        QTRY_VERIFY(!w.table.actualAreaSequence().at(1).destination().isEmpty()
                    && w.table.actualAreaSequence().at(1).destination() != QVector<int>{0});
        QCOMPARE(w.table.actualAreaSequence().at(1).destination(), (QVector<int>{0, 2, 3}));
        QVERIFY(w.table.actualAreaSequence().at(1).allAssigned());
        QCOMPARE(w.model()->data(w.cell(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(changed.count() >= 1);
    }

    void ownAreaIsNeverADestination()
    {
        KCheckComboBox box;
        box.setAreaNumbers({0, 1, 2, 3});
        // Area 9 is not among the offered areas, so it gets no tick and does not come back from
        // checkedAreas().
        box.setDestinationArgs({1, 2, 9});
        QCOMPARE(box.checkedAreas(), (QVector<int>{1, 2}));
        QCOMPARE(box.checkedAreasExcept(2), QVector<int>{1});
        // A refill starts unticked.
        box.setAreaNumbers({0, 1});
        QVERIFY(box.checkedAreas().isEmpty());
        // Two areas and the placeholder.
        QCOMPARE(box.count(), 3);

        AreaSequenceTableDelegate delegate;
        // The hash maps a row to its area id, and a row's choices are the other ids: row 1 is area
        // 5, which leaves 2 and 9.
        delegate.setAreaIdHash({{0, 2}, {1, 5}, {2, 9}});
        QCOMPARE(delegate.selectableAreas(1), (QVector<int>{2, 9}));
        QCOMPARE(delegate.selectableAreas(0), (QVector<int>{5, 9}));
        // Row 7 is not in the hash, so there is no own area to leave out and all three ids remain.
        QCOMPARE(delegate.selectableAreas(7), (QVector<int>{2, 5, 9}));
    }

    void header()
    {
        // The model works without a view; its three headings and columns exist before it has rows.
        AreaSequenceTableModel model;
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Select all"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("To areas"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Areas"));
        QCOMPARE(model.columnCount(), 3);
        model.setAreaIdHash({{0, 0}, {1, 1}});
        // The three columns differ in use: the first is ticked, the second opens an editor and the
        // third is derived text that cannot be edited.
        QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
    }
};

// The class has Q_OBJECT in a source file, so the moc output is included below, after the class it
// refers to.
QTEST_MAIN(TestAreaSequenceTable)
#include "tst_areasequencetable.moc"
