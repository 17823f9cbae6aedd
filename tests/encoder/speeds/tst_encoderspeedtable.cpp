/*
 * Tests a table of speed ranges with an area per row, through its setters, its cell editors, the
 * clipboard text and a stored text form. The ranges are contiguous: a row starts one above the end
 * of the row before it, so a changed end moves later rows, and an end leaves at least one value
 * for each row below it. Two flags decide whether the start of the first range and the end of the
 * last one may be edited. Most tests compare the ranges as one text such as "-2000..10, 11..2000".
 */
#include "encoder/speeds/encoderspeedtable.h"

#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/speeds/encoderspeedtabledelegate.h"
#include "encoder/speeds/encoderspeedtablemodel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

using TableSetup = std::function<void(EncoderSpeedTable &)>;

// A shown table started as the host starts it: the two edit flags, one row, the limits
// -2000..2000, then the rows asked for.
struct SpeedWindow
{
    // The order matters: the limits are set while there is one row, which then spans -2000..2000,
    // and the second setRowCount() splits that range. With rows at 1 the second call repeats the
    // current count and does nothing.
    explicit SpeedWindow(bool minLow = false, bool maxHigh = false, int rows = 1)
    {
        table.setMinSpeedLowEnabled(minLow);
        table.setMaxSpeedHighEnabled(maxHigh);
        table.setRowCount(1);
        table.setSpeedRange(-2000, 2000);
        table.setRowCount(rows);
        table.resize(600, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }

    EncoderSpeedTableModel *model() const { return table.speedModel(); }
    QModelIndex cell(int row, int column) const { return model()->index(row, column); }

    // Makes a cell current with a click (which opens its editor) and returns the editor.
    QWidget *openEditor(int row, int column)
    {
        // Another cell is made current first, so that the click changes the current cell and opens
        // the editor even if the target was current already. For row 0, column 1 that other cell
        // is row 1, column 0.
        table.setCurrentIndex(cell(row == 0 ? 1 : 0, column == 0 ? 1 : 0));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell(row, column)).center());
        // An open editor is reported as the widget of its index; the result is null when none is
        // open.
        return table.indexWidget(cell(row, column));
    }

    // Types a value into a velocity cell and commits it with Return.
    void type(int row, int column, int value)
    {
        // The cast gives null for a missing editor as well as for one of another kind, such as the
        // area chooser.
        auto *box = qobject_cast<QSpinBox *>(openEditor(row, column));
        QVERIFY(box);
        // Selecting the old text lets the typed digits replace it instead of being inserted into
        // it.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
        // Closing the editor may take a turn of the event loop. Once the widget is gone, the
        // caller can rely on the table's values.
        QTRY_VERIFY(!table.indexWidget(cell(row, column)));
    }

    QString ranges() const
    {
        // Two rows split at 10 give "-2000..10, 11..2000"; a table without rows gives an empty
        // text.
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts << QStringLiteral("%1..%2").arg(table.fromSpeed(row)).arg(table.toSpeed(row));
        return texts.join(QStringLiteral(", "));
    }

    EncoderSpeedTable table;
};

// Contiguous, ascending, inside the limits.
bool holdsInvariant(const EncoderSpeedTable &table, QString *why)
{
    // Stops at the first row that breaks a rule and describes it in *why, which is left untouched
    // on success and must not be null. A table without rows passes.
    for (int row = 0; row < table.rowCount(); ++row) {
        const qint32 from = table.fromSpeed(row);
        const qint32 to = table.toSpeed(row);
        // Row 0 has no row before it, so contiguity is checked from row 1 on: after a row ending
        // at 10 the next must start at 11.
        if (to < from || from < table.minSpeed() || to > table.maxSpeed()
            || (row > 0 && from != table.toSpeed(row - 1) + 1)) {
            *why = QStringLiteral("row %1: %2..%3").arg(row).arg(from).arg(to);
            return false;
        }
    }
    return true;
}

} // namespace

// The test data stores the setup functions in variants, which requires a declared metatype.
Q_DECLARE_METATYPE(TableSetup)

class TestEncoderSpeedTable : public QObject
{
    Q_OBJECT

private slots:
    void resize_data()
    {
        QTest::addColumn<bool>("maxHigh");
        QTest::addColumn<TableSetup>("setup");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("ranges");
        // For cases that start from the single range the window sets up.
        const TableSetup none = [](EncoderSpeedTable &) {};
        // With a fixed end, new rows are cut from the top, one value each: two rows leave 2000 for
        // the last, and three leave 1999 and 2000.
        QTest::newRow("1 to 2") << false << none << QList<int>{2} << "-2000..1999, 2000..2000";
        // The split at 10 is kept. The added row goes before the last one with the single value
        // 11, and the last row then starts at 12.
        QTest::newRow("two to 3") << false << TableSetup([](EncoderSpeedTable &t) {
            t.setRowCount(2);
            t.setToSpeed(0, 10);
        }) << QList<int>{3} << "-2000..10, 11..11, 12..2000";
        QTest::newRow("1 to 3") << false << none << QList<int>{3} << "-2000..1998, 1999..1999, 2000..2000";
        // Four rows end at 1997, 1998, 1999 and 2000. Cutting back to two keeps the first, and the
        // row that is now last is stretched to 2000.
        QTest::newRow("1 to 4 to 2") << false << none << QList<int>{4, 2} << "-2000..1997, 1998..2000";
        // When the last end is editable and the single range passes 10, the first row is cut at 10
        // and the last row keeps the old end of 500.
        QTest::newRow("last to editable") << true << TableSetup([](EncoderSpeedTable &t) { t.setToSpeed(0, 500); })
                                          << QList<int>{2} << "-2000..10, 11..500";
        // A range that ends at 10 leaves nothing above 10 for a second row, so its last value is
        // split off instead.
        QTest::newRow("single range to 10 split") << true << TableSetup([](EncoderSpeedTable &t) { t.setToSpeed(0, 10); })
                                                  << QList<int>{2} << "-2000..9, 10..10";
        // The new last range ends where the old last one ended.
        QTest::newRow("two to 3, last to editable") << true << TableSetup([](EncoderSpeedTable &t) {
            t.setToSpeed(0, 500);
            t.setRowCount(2);
        }) << QList<int>{3} << "-2000..10, 11..11, 12..500";
        // This range lies wholly below 10, so the cut falls one below its end: the rows end at
        // -1501 and -1500.
        QTest::newRow("low single range split") << true << TableSetup([](EncoderSpeedTable &t) { t.setToSpeed(0, -1500); })
                                                << QList<int>{2} << "-2000..-1501, -1500..-1500";
        // Zero rows are allowed and give an empty range text.
        QTest::newRow("to none") << false << none << QList<int>{0} << "";
    }

    void resize()
    {
        QFETCH(bool, maxHigh);
        QFETCH(TableSetup, setup);
        QFETCH(QList<int>, counts);
        QFETCH(QString, ranges);
        SpeedWindow w(false, maxHigh);
        // Runs before the spies exist, so its own changes are not counted.
        setup(w.table);
        QSignalSpy speeds(&w.table, &EncoderSpeedTable::encoderSpeedChanged);
        QSignalSpy areas(&w.table, &EncoderSpeedTable::encoderAreaChanged);
        for (int count : counts)
            w.table.setRowCount(count);
        QCOMPARE(w.ranges(), ranges);
        // At least one signal of both kinds per count in the list; a change of count may announce
        // more than once.
        QVERIFY(speeds.count() >= counts.size());
        QVERIFY(areas.count() >= counts.size());
        QCOMPARE(w.model()->divisorCount(), counts.last());
    }

    void splitKeepsFirstRangeInOrder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ranges");
        // The cut at 10 would put the first end below its start of 500, so the first row keeps
        // just its start value.
        QTest::newRow("first range above 10") << 500 << 1000 << 2 << "500..500, 501..1000";
        // One value cannot fill two rows, so the range grows upwards to -1499.
        QTest::newRow("single value") << -1500 << -1500 << 2 << "-1500..-1500, -1499..-1499";
        // There is no room above 2000, so the first row moves down to 1999 instead.
        QTest::newRow("single value at the top") << 2000 << 2000 << 2 << "1999..1999, 2000..2000";
        // Three rows need three values and two are given, so the start drops by one to 1998.
        QTest::newRow("near the top into three") << 1999 << 2000 << 3 << "1998..1998, 1999..1999, 2000..2000";
        QTest::newRow("across 10") << -500 << 1000 << 2 << "-500..10, 11..1000";
    }

    // Both ends open: the one range the user typed is split without turning upside down.
    void splitKeepsFirstRangeInOrder()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);
        QFETCH(QString, ranges);
        SpeedWindow w(true, true);
        // The end is typed while the start is still -2000, so any end inside the limits is
        // accepted. The start's editor then has that end as its maximum.
        w.type(0, EncoderSpeedTableModel::ToSpeedColumn, to);
        w.type(0, EncoderSpeedTableModel::FromSpeedColumn, from);
        // Confirms that both values arrived before the split is judged.
        QCOMPARE(w.ranges(), QStringLiteral("%1..%2").arg(from).arg(to));
        w.table.setRowCount(count);
        QCOMPARE(w.ranges(), ranges);
        QString why;
        QVERIFY2(holdsInvariant(w.table, &why), qPrintable(why));
    }

    void equalCountIsSilent()
    {
        SpeedWindow w(false, false, 2);
        QSignalSpy speeds(&w.table, &EncoderSpeedTable::encoderSpeedChanged);
        QSignalSpy areas(&w.table, &EncoderSpeedTable::encoderAreaChanged);
        // The window already has two rows, so this call must emit nothing.
        w.table.setRowCount(2);
        // The marker: an area change that must be the only signal seen.
        w.table.setSelectArea(1, 1);
        QCOMPARE(speeds.count(), 1); // the model announces the area cell as a change
        QCOMPARE(areas.count(), 1);
        // The area change left the ranges as the split had made them.
        QCOMPARE(w.ranges(), QStringLiteral("-2000..1999, 2000..2000"));
    }

    void invariantOverCounts_data()
    {
        QTest::addColumn<bool>("minLow");
        QTest::addColumn<bool>("maxHigh");
        QTest::newRow("fixed ends") << false << false;
        QTest::newRow("open low end") << true << false;
        QTest::newRow("open high end") << false << true;
        QTest::newRow("both open") << true << true;
    }

    void invariantOverCounts()
    {
        QFETCH(bool, minLow);
        QFETCH(bool, maxHigh);
        SpeedWindow w(minLow, maxHigh);
        // Mixes large jumps, small steps and returns to 1. One table goes through the whole list,
        // so a count starts from the ranges the previous one left.
        const QList<int> counts = {2, 5, 32, 1, 32, 31, 3, 17, 2, 1, 8, 4, 32, 16, 1, 2, 3, 4, 5, 6};
        for (int count : counts) {
            w.table.setRowCount(count);
            QCOMPARE(w.table.rowCount(), count);
            QString why;
            QVERIFY2(holdsInvariant(w.table, &why), qPrintable(QStringLiteral("%1 rows: %2").arg(count).arg(why)));
            // A fixed end has to stay on its limit through growth and shrinking. With an open end
            // the invariant alone is checked.
            if (!minLow)
                QCOMPARE(w.table.fromSpeed(0), -2000);
            if (!maxHigh)
                QCOMPARE(w.table.toSpeed(count - 1), 2000);
            for (int row = 0; row < count; ++row) {
                // The largest end leaves one value for each later row: with 5 rows, row 1 may
                // reach 2000 - 3 = 1997 and the last row 2000.
                QCOMPARE(w.table.getToSpeedMax(row), 2000 - (count - 1 - row));
                QCOMPARE(w.table.getToSpeedMin(row), w.table.fromSpeed(row));
            }
        }
        // Outside the table the limits are the delegate's speeds.
        QCOMPARE(w.table.getFromSpeedMin(99), -2000);
        QCOMPARE(w.table.getToSpeedMax(-1), 2000);
        // A missing row reads as -1.
        QCOMPARE(w.table.fromSpeed(99), -1);
    }

    // A to typed into a row moves every later row along.
    void cascade()
    {
        SpeedWindow w(true, true, 3);
        // Just the ends are given. The starts follow from them: -500 and 0 give -499 and 1.
        w.table.setToSpeeds({-500, 0, 2000});
        QCOMPARE(w.ranges(), QStringLiteral("-2000..-500, -499..0, 1..2000"));
        w.type(0, EncoderSpeedTableModel::ToSpeedColumn, 100);
        // Row 1 now starts at 101, above its old end of 0, so that end is lifted to 101. Row 2
        // starts at 102 and keeps its end.
        QCOMPARE(w.ranges(), QStringLiteral("-2000..100, 101..101, 102..2000"));
        w.type(1, EncoderSpeedTableModel::ToSpeedColumn, 1500);
        // Here the later row still has room, so its start alone moves, to 1501.
        QCOMPARE(w.ranges(), QStringLiteral("-2000..100, 101..1500, 1501..2000"));
        // The editors keep each to at or above its from.
        auto *box = qobject_cast<QSpinBox *>(w.openEditor(2, EncoderSpeedTableModel::ToSpeedColumn));
        QVERIFY(box);
        // The minimum is the row's own start, which came from the end typed into the row above.
        QCOMPARE(box->minimum(), 1501);
        QCOMPARE(box->maximum(), 2000);
    }

    void singleRowFromFollowsTo()
    {
        SpeedWindow w(true, true, 1);
        // The values go up and down on one table. An end of -300 is accepted after 500 because the
        // start is still -2000.
        for (int to : {500, -300, 1999}) {
            w.type(0, EncoderSpeedTableModel::ToSpeedColumn, to);
            QCOMPARE(w.table.toSpeed(0), to);
            auto *box = qobject_cast<QSpinBox *>(w.openEditor(0, EncoderSpeedTableModel::FromSpeedColumn));
            QVERIFY(box);
            QCOMPARE(box->maximum(), to);
            // Escape closes the editor without changing the start, so the next end is typed
            // against the same start.
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    void locks_data()
    {
        QTest::addColumn<bool>("minLow");
        QTest::addColumn<bool>("maxHigh");
        QTest::addColumn<QString>("locked"); // from and to column of each row, "x" locked
        // A mark pair is a row: in "x. x. xx" the first two rows have an editable end and the last
        // row has both cells locked. Starts after the first row are locked in all four cases,
        // because they follow from the row above.
        QTest::newRow("fixed ends") << false << false << "x. x. xx";
        QTest::newRow("first from open") << true << false << ".. x. xx";
        QTest::newRow("last to open") << false << true << "x. x. x.";
        QTest::newRow("both open") << true << true << ".. x. x.";
    }

    void locks()
    {
        QFETCH(bool, minLow);
        QFETCH(bool, maxHigh);
        QFETCH(QString, locked);
        // Three rows are the fewest with a first, a middle and a last one.
        SpeedWindow w(minLow, maxHigh, 3);
        QStringList rows;
        const QColor grey(QStringLiteral("#C0C0C0"));
        for (int row = 0; row < 3; ++row) {
            QString marks;
            for (int column = 0; column < 2; ++column) {
                const QModelIndex cell = w.cell(row, column);
                const bool editable = w.model()->flags(cell).testFlag(Qt::ItemIsEditable);
                const QVariant background = cell.data(Qt::BackgroundRole);
                // Grey is tied to the lock: a locked cell has a background and an editable one has
                // none.
                QCOMPARE(background.isValid(), !editable);
                if (!editable)
                    QCOMPARE(background.value<QColor>(), grey);
                marks += editable ? QLatin1Char('.') : QLatin1Char('x');
            }
            // The flags for the two ends do not affect the area column, which stays editable in
            // all cases.
            QVERIFY(w.model()->flags(w.cell(row, 2)).testFlag(Qt::ItemIsEditable));
            rows << marks;
        }
        QCOMPARE(rows.join(QLatin1Char(' ')), locked);
    }

    void warnings_data()
    {
        QTest::addColumn<QList<int>>("froms");
        QTest::addColumn<QList<int>>("tos");
        QTest::addColumn<QString>("red"); // per cell of the from and to columns
        // The pairs mark start and end per row. Of the starts, just that of the first row can turn
        // red, so the later starts are without a mark even when they are near 0.
        QTest::newRow("first from 5") << QList<int>{5, 21, 41} << QList<int>{20, 40, 2000} << "x. .. ..";
        QTest::newRow("last to -9") << QList<int>{-2000, -100, -50} << QList<int>{-101, -51, -9} << ".. .. .x";
        // An end of -10 is red although a first start of -10 is not, as the last case shows. The
        // row that follows starts at -9.
        QTest::newRow("middle to -10") << QList<int>{-2000, -100, -9} << QList<int>{-101, -10, 2000} << ".. .x ..";
        QTest::newRow("first from 9") << QList<int>{9, 21, 41} << QList<int>{20, 40, 2000} << "x. .. ..";
        QTest::newRow("first from -9") << QList<int>{-9, 21, 41} << QList<int>{20, 40, 2000} << "x. .. ..";
        // An end of 9 is still red, while 10 in the next case is not, which fixes the upper edge.
        QTest::newRow("middle to 9") << QList<int>{-2000, -100, 10} << QList<int>{-101, 9, 2000} << ".. .x ..";
        QTest::newRow("middle to 10, middle from 0") << QList<int>{-2000, 0, 11} << QList<int>{-20, 10, 2000} << ".. .. ..";
        // The ends -1 and 4 are red; the middle start 0 and the last start 5 are not, because they
        // are not in the first row.
        QTest::newRow("first from -10, last to 10") << QList<int>{-10, 0, 5} << QList<int>{-1, 4, 10} << ".x .x ..";
    }

    void warnings()
    {
        QFETCH(QList<int>, froms);
        QFETCH(QList<int>, tos);
        QFETCH(QString, red);
        SpeedWindow w(true, true, 3);
        QVector<EncoderSpeedArgs> rows;
        for (int i = 0; i < froms.size(); ++i)
            rows << EncoderSpeedArgs(froms.at(i), tos.at(i));
        // The pairs go straight to the model, which allows a case such as -20 followed by 0 that
        // is not contiguous.
        w.model()->setSpeedArgs(rows);
        QStringList marks;
        for (int row = 0; row < 3; ++row) {
            QString cellMarks;
            for (int column = 0; column < 2; ++column) {
                const QVariant foreground = w.cell(row, column).data(Qt::ForegroundRole);
                // A foreground of another colour counts as no warning, the same as none.
                cellMarks += foreground.isValid() && foreground.value<QColor>() == QColor(Qt::red) ? QLatin1Char('x') : QLatin1Char('.');
            }
            marks << cellMarks;
        }
        QCOMPARE(marks.join(QLatin1Char(' ')), red);
    }

    void copy()
    {
        SpeedWindow w(false, false, 2);
        w.table.setAreaCount(3);
        w.table.setToSpeed(0, 10);
        w.table.setSelectAreas({0, 1});
        // A line holds start, end and area, separated by tabs, without a line feed at the end. The
        // area is written one higher than its index, so 0 and 1 become 1 and 2.
        QCOMPARE(w.table.clipboardText(), QStringLiteral("-2000\t10\t1\n11\t2000\t2"));
        // The system clipboard carries the text to an equal table.
        QGuiApplication::clipboard()->setText(w.table.clipboardText());
        // The second table has the same number of rows and areas but other ranges and choices, so
        // the comparison shows that the paste carried both.
        SpeedWindow other(false, false, 2);
        other.table.setAreaCount(3);
        QVERIFY(other.table.pasteClipboardText(QGuiApplication::clipboard()->text()));
        QCOMPARE(other.table.clipboardText(), w.table.clipboardText());
    }

    void paste_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QList<int>>("areas");
        // Before the paste: rows from -2000..-1001 upwards in steps of 1000 (last up to 2000), areas 0.
        QTest::newRow("empty") << 2 << "" << true << "-2000..-1001, -1000..2000" << QList<int>{0, 0};
        // Three lines do not fit two rows. The whole text is refused, so the first two lines are
        // not applied either.
        QTest::newRow("too many lines") << 2 << "1;2;3\n4;5;6\n7;8;9" << false << "-2000..-1001, -1000..2000" << QList<int>{0, 0};
        // The line with four fields uses up no row, so the second line goes to row 0. Row 1 asks
        // for 2000 but gets 1999, because row 2 below it needs a value; row 2 got no line and
        // keeps its area. Comma, semicolon and tab all separate fields.
        QTest::newRow("four fields skipped") << 3 << "-2000,10,2,4\n-2000;0;3\n1\t2000\t2" << true << "-2000..0, 1..1999, 2000..2000"
                                             << QList<int>{2, 1, 0};
        // The first start is raised to -2000. The later starts 77 and 99 are ignored, since they
        // follow from the ends above: -499 and 1.
        QTest::newRow("from below the minimum, later froms follow") << 3 << "-9000,-500,1\n77,0,1\n99,2000,1" << true
                                                                    << "-2000..-500, -499..0, 1..2000" << QList<int>{0, 0, 0};
        // In the middle row 5000 is cut to 1999, which leaves 2000 for the last row; there 6000 is
        // cut to 2000.
        QTest::newRow("to above the maximum") << 3 << "-2000,-1000,1\n-999,5000,1\n5000,6000,1" << true
                                              << "-2000..-1000, -999..1999, 2000..2000" << QList<int>{0, 0, 0};
        // An end below its start is raised to the start, which makes a range of one value, and the
        // next row starts at -1999.
        QTest::newRow("to below its from") << 2 << "-2000,-3000,1\n0,2000,1" << true << "-2000..-2000, -1999..2000"
                                           << QList<int>{0, 0};
        // With three areas the numbers 0 and 4 are outside and "word" is no number, so all three
        // rows keep their area while the speeds are still taken.
        QTest::newRow("areas outside or unreadable") << 3 << "-2000,-1000,0\n-999,0,word\n1,2000,4" << true
                                                     << "-2000..-1000, -999..0, 1..2000" << QList<int>{0, 0, 0};
        // Fields are judged one by one: "x" keeps the start -2000 while the end and area of that
        // line are used, and "y" keeps the end 2000.
        QTest::newRow("unreadable speeds keep their cells") << 2 << "x,-1500,2\n-10,y,3" << true << "-2000..-1500, -1499..2000"
                                                            << QList<int>{1, 2};
        // The start is cut to 1999, not 2000, because the second row needs a value of its own.
        QTest::newRow("first from above the maximum") << 2 << "9000,9000,1\n0,0,1" << true << "1999..1999, 2000..2000"
                                                      << QList<int>{0, 0};
    }

    void paste()
    {
        QFETCH(int, rows);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, ranges);
        QFETCH(QList<int>, areas);
        // Both ends are open, so that the first start and the last end can be changed by a paste.
        SpeedWindow w(true, true, rows);
        w.table.setAreaCount(3);
        QList<qint32> tos;
        // Three rows get the ends -1001, -1 and 2000, with the last row reaching the limit
        // whatever the row count.
        for (int row = 0; row < rows; ++row)
            tos << (row == rows - 1 ? 2000 : -1001 + 1000 * row);
        w.table.setToSpeeds(tos);
        QCOMPARE(w.table.pasteClipboardText(text), accepted);
        QCOMPARE(w.ranges(), ranges);
        QCOMPARE(w.table.selectAreas(), areas);
        QString why;
        // Checked for refused and accepted texts alike: bad input must not leave a gap or an
        // upside-down range.
        QVERIFY2(holdsInvariant(w.table, &why), qPrintable(why));
    }

    // Area numbers 1 and the area count are the ends of what a paste may choose.
    void pasteAreaNumbersAtTheEnds()
    {
        SpeedWindow w(true, true, 2);
        w.table.setAreaCount(3);
        // The starting choices differ from what the first paste asks for, so a row left unchanged
        // would be noticed.
        w.table.setSelectAreas({2, 1});
        QVERIFY(w.table.pasteClipboardText(QStringLiteral("-2000,0,1\n1,2000,3")));
        QCOMPARE(w.table.selectAreas(), (QList<int>{0, 2}));
        QVERIFY(w.table.pasteClipboardText(QStringLiteral("-2000,0,3\n1,2000,4")));
        // Area 3 is the last valid number and gives index 2. Area 4 is refused, so row 1 keeps the
        // index 2 from the paste before.
        QCOMPARE(w.table.selectAreas(), (QList<int>{2, 2}));
    }

    // A paste shorter than the table leaves room for the rows below it.
    void shortPasteStaysInside()
    {
        SpeedWindow w(true, true, 3);
        w.table.setToSpeeds({-1000, 0, 2000});
        QCOMPARE(w.ranges(), QStringLiteral("-2000..-1000, -999..0, 1..2000"));
        QVERIFY(w.table.pasteClipboardText(QStringLiteral("-2000,2000,1")));
        // The line asks for 2000, but two rows follow, so row 0 stops at 1998 and they get one
        // value each.
        QCOMPARE(w.ranges(), QStringLiteral("-2000..1998, 1999..1999, 2000..2000"));
    }

    void textForm_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QList<int>>("areas");
        // One line is one row, with fields split at colons. SelectArea is the index counted from 0
        // here, unlike the clipboard text, where it counts from 1.
        const QString example = QStringLiteral("FromSpeed=-2000:ToSpeed=10:SelectArea=0\nFromSpeed=11:ToSpeed=2000:SelectArea=1");
        QTest::newRow("example") << example << "-2000..10, 11..2000" << QList<int>{0, 1};
        // The empty line after the last line feed becomes a third row with the defaults, the full
        // limits and area 0. Rows read from this form are therefore not forced to be contiguous.
        QTest::newRow("trailing line feed") << example + QLatin1Char('\n') << "-2000..10, 11..2000, -2000..2000" << QList<int>{0, 1, 0};
        // An empty text still is one line, so it gives one default row and not an empty table.
        QTest::newRow("empty") << "" << "-2000..2000" << QList<int>{0};
        // Spaces around keys and values are dropped, an unknown key and a field without "=" are
        // skipped, and an unreadable area leaves the default 0.
        QTest::newRow("spaces, other keys, unreadable values") << " ToSpeed = 40 : Colour=red : Plain : SelectArea=x" << "-2000..40"
                                                              << QList<int>{0};
        QTest::newRow("keys are case-sensitive") << "tospeed=5:TOSPEED=6" << "-2000..2000" << QList<int>{0};
    }

    void textForm()
    {
        QFETCH(QString, content);
        QFETCH(QString, ranges);
        QFETCH(QList<int>, areas);
        SpeedWindow w(true, true, 4);
        QSignalSpy speeds(&w.table, &EncoderSpeedTable::encoderSpeedChanged);
        w.table.setContent(content);
        QCOMPARE(w.ranges(), ranges);
        QCOMPARE(w.table.selectAreas(), areas);
        QVERIFY(!speeds.isEmpty());
        // The text replaces the four rows but not the divisor count, which follows setRowCount()
        // and not setContent().
        QCOMPARE(w.model()->divisorCount(), 4);
    }

    void areaColumn()
    {
        SpeedWindow w(true, true, 2);
        w.table.setAreaCount(4);
        // Comments are matched by area index. The third belongs to area index 2, and index 3 has
        // no entry, so row 1 shows the plain "Area 4".
        w.table.setAreaComments({QString(), QString(), QStringLiteral("Dock")});
        w.table.setSelectAreas({2, 3});
        QCOMPARE(w.cell(0, 2).data().toString(), QStringLiteral("Area 3 - Dock"));
        QCOMPARE(w.cell(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("Dock"));
        QCOMPARE(w.cell(1, 2).data().toString(), QStringLiteral("Area 4"));
        // Clearing the comments changes the text of a row that is already filled, so the text is
        // made from the current comments.
        w.table.setAreaComments({});
        QCOMPARE(w.cell(0, 2).data().toString(), QStringLiteral("Area 3"));

        // The chooser's pick reaches the row at once.
        w.table.setAreaComments({QStringLiteral("Gate")});
        auto *chooser = qobject_cast<SelectAreaComboBox *>(w.openEditor(1, EncoderSpeedTableModel::AreaColumn));
        QVERIFY(chooser);
        // One entry per area, opened on the row's current choice, index 3.
        QCOMPARE(chooser->count(), 4);
        QCOMPARE(chooser->currentIndex(), 3);
        QSignalSpy areas(&w.table, &EncoderSpeedTable::encoderAreaChanged);
        // The chooser holds its list in an inner combo box; changing that one acts as the user's
        // pick.
        auto *inner = chooser->findChild<QComboBox *>();
        inner->setCurrentIndex(0);
        // The row changes while the editor is still open, without Return, and this gives exactly
        // one signal.
        QCOMPARE(w.table.selectAreas(), (QList<int>{2, 0}));
        QCOMPARE(areas.count(), 1);
        QCOMPARE(w.cell(1, 2).data().toString(), QStringLiteral("Area 1 - Gate"));

        // Writes a picture just when the variable names a folder; the rows are changed for it
        // after the last comparison.
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            w.table.setRowCount(4);
            w.table.setToSpeeds({-5, 300, 1200, 2000});
            w.table.resize(520, 180);
            QVERIFY(w.table.grab().save(folder + QStringLiteral("/velocitytable.png")));
        }
    }

    void header()
    {
        EncoderSpeedTableModel model;
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("From velocity [cm/sec]"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("To velocity [cm/sec]"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Select area"));
        // The rows have no header text of their own.
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        // Rows outside the table are ignored.
        model.setFromSpeed(0, 5);
        model.setToSpeed(-1, 5);
        model.setSelectArea(3, 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.setData(model.index(0, 0), 5));
    }
};

QTEST_MAIN(TestEncoderSpeedTable)
#include "tst_encoderspeedtable.moc"
