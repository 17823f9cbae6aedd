// The two-column title/value table of the report pages: rows by position and by key, the
// signals each operation gives, and what every cell shows.

#include "gridcontents.h"
#include "report/tables/reporttablemodel.h"

#include <QtTest>

#include <functional>

// A test step as a value, so that data rows can carry code. Qt Test needs the metatype declaration
// to store it in a column, and a lambda has to be wrapped in this type explicitly because the
// column type is checked against the type streamed in.
typedef std::function<void(ReportTableModel &)> TableOperation;
Q_DECLARE_METATYPE(TableOperation)

namespace {

// Every signal of the model as one line of text.
class SignalLog
{
public:
    // The connections belong to the model and capture this object, so they outlast the log if the
    // model does. The model must not be changed once the log is gone.
    explicit SignalLog(ReportTableModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex &, int first, int last) { lines << QStringLiteral("inserted %1-%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex &, int first, int last) { lines << QStringLiteral("removed %1-%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this]() { lines << QStringLiteral("reset"); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                             // A change of a single cell reads "changed 1,0"; a larger range adds
                             // its last cell. Any role list other than exactly the display role is
                             // marked, including an empty one, which in Qt means that all roles
                             // may have changed.
                             QString line = QStringLiteral("changed %1,%2").arg(from.row()).arg(from.column());
                             if (to != from)
                                 line += QStringLiteral(" to %1,%2").arg(to.row()).arg(to.column());
                             if (roles != QVector<int>{Qt::DisplayRole})
                                 line += QStringLiteral(" other roles");
                             lines << line;
                         });
        QObject::connect(&model, &ReportTableModel::titleColorChanged, &model,
                         [this](const QColor &colour) { lines << QStringLiteral("titleColor ") + colour.name(); });
        QObject::connect(&model, &ReportTableModel::maxWidthChanged, &model,
                         [this](int width) { lines << QStringLiteral("maxWidth %1").arg(width); });
    }

    QStringList lines;
};

// Reads through title() and value(), which return the stored texts without the leading space that
// the cells show. An empty row reads as a lone bar.
QStringList rowsOf(const ReportTableModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.title(row) + QLatin1Char('|') + model.value(row);
    return rows;
}

// Puts keys 10, 20 and 30 on rows 0, 1 and 2. The keys differ from the row numbers, so code that
// confuses the two gives a visibly wrong result.
void threeKeyedRows(ReportTableModel &model)
{
    model.keyAppend(10, QStringLiteral("A"), QStringLiteral("1"));
    model.keyAppend(20, QStringLiteral("B"), QStringLiteral("2"));
    model.keyAppend(30, QStringLiteral("C"), QStringLiteral("3"));
}

} // namespace

class TestReportTableModel : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void cellsShowTextsAndColours();
    void rowsOutsideTheTableReadNothing();
    void titleSizeHintMeasuresTheWidestLine();
    void insertAndRemoveRefuseOutOfRange_data();
    void insertAndRemoveRefuseOutOfRange();
    void clearDropsDisabledMarks();
};

// Each row names a setup whose signals are not recorded, the operation under test, the rows left
// afterwards, the exact signals in order, and key lookups written as key=value. Nothing after the
// equals sign means that the key reads empty, whether it is unknown or its row has been cut off.
void TestReportTableModel::operations_data()
{
    QTest::addColumn<TableOperation>("setup");
    QTest::addColumn<TableOperation>("operation");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("signalLines");
    QTest::addColumn<QStringList>("keyValues");

    const TableOperation nothing = [](ReportTableModel &) {};
    QTest::newRow("append to an empty table")
        << nothing << TableOperation([](ReportTableModel &m) { m.append(QStringLiteral("A"), QStringLiteral("1")); })
        << QStringList{QStringLiteral("A|1")} << QStringList{QStringLiteral("inserted 0-0")} << QStringList();
    // A keyed append first inserts an empty row and then writes title and value, hence three
    // signals where a plain append gives one.
    QTest::newRow("keyAppend with a new key appends")
        << TableOperation([](ReportTableModel &m) { m.keyAppend(10, QStringLiteral("A"), QStringLiteral("1")); })
        << TableOperation([](ReportTableModel &m) { m.keyAppend(20, QStringLiteral("B"), QStringLiteral("2")); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2")}
        << QStringList{QStringLiteral("inserted 1-1"), QStringLiteral("changed 1,0"), QStringLiteral("changed 1,1")}
        << QStringList{QStringLiteral("10=1"), QStringLiteral("20=2"), QStringLiteral("30=")};
    // The key's row becomes the last one: key 10 sits on row 0, so rows 1 and 2 go before the two
    // cells are rewritten. Filling a table again from its first key thus drops leftovers of a
    // longer earlier filling.
    QTest::newRow("keyAppend with a known key rewrites its row and cuts the rows after it")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) { m.keyAppend(10, QStringLiteral("X"), QStringLiteral("9")); })
        << QStringList{QStringLiteral("X|9")}
        << QStringList{QStringLiteral("removed 1-2"), QStringLiteral("changed 0,0"), QStringLiteral("changed 0,1")}
        << QStringList{QStringLiteral("10=9"), QStringLiteral("20="), QStringLiteral("30=")};
    // Row 2 is already the last row, so the count stays at 3 and no row is inserted or removed.
    QTest::newRow("keyAppend of the last key rewrites it in place")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) { m.keyAppend(30, QStringLiteral("Z"), QStringLiteral("7")); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("Z|7")}
        << QStringList{QStringLiteral("changed 2,0"), QStringLiteral("changed 2,1")}
        << QStringList{QStringLiteral("30=7")};
    // Shrinking keeps the link from key to row. Key 30 still means row 2, so rows 1 and 2 are
    // inserted and row 1 stays blank; key 20 points at that blank row and reads empty.
    QTest::newRow("keyAppend of a cut-off key grows the table back to its row")
        << TableOperation([](ReportTableModel &m) { threeKeyedRows(m); m.setRowCount(1); })
        << TableOperation([](ReportTableModel &m) { m.keyAppend(30, QStringLiteral("C"), QStringLiteral("5")); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("|"), QStringLiteral("C|5")}
        << QStringList{QStringLiteral("inserted 1-2"), QStringLiteral("changed 2,0"), QStringLiteral("changed 2,1")}
        << QStringList{QStringLiteral("20="), QStringLiteral("30=5")};
    // Unlike keyAppend, the update calls do not grow the table, even though the key still
    // remembers its row.
    QTest::newRow("keyUpdateValue of a cut-off key changes nothing")
        << TableOperation([](ReportTableModel &m) { threeKeyedRows(m); m.setRowCount(1); })
        << TableOperation([](ReportTableModel &m) { m.keyUpdateValue(30, QStringLiteral("z")); })
        << QStringList{QStringLiteral("A|1")} << QStringList() << QStringList{QStringLiteral("30=")};
    QTest::newRow("keyUpdateValue")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) { m.keyUpdateValue(20, QStringLiteral("22")); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|22"), QStringLiteral("C|3")}
        << QStringList{QStringLiteral("changed 1,1")} << QStringList{QStringLiteral("20=22")};
    QTest::newRow("keyUpdateTitle")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) { m.keyUpdateTitle(30, QStringLiteral("Third")); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("Third|3")}
        << QStringList{QStringLiteral("changed 2,0")} << QStringList{QStringLiteral("30=3")};
    // An unknown key adds no row in any of the three update forms, and it stays unknown
    // afterwards.
    QTest::newRow("keyUpdate of an unknown key changes nothing")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) {
               m.keyUpdate(40, QStringLiteral("D"), QStringLiteral("4"));
               m.keyUpdateTitle(40, QStringLiteral("D"));
               m.keyUpdateValue(40, QStringLiteral("4"));
           })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("C|3")} << QStringList()
        << QStringList{QStringLiteral("40=")};
    QTest::newRow("keyUpdate of a known key")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) { m.keyUpdate(10, QStringLiteral("a"), QStringLiteral("x")); })
        << QStringList{QStringLiteral("a|x"), QStringLiteral("B|2"), QStringLiteral("C|3")}
        << QStringList{QStringLiteral("changed 0,0"), QStringLiteral("changed 0,1")} << QStringList{QStringLiteral("10=x")};
    // Of the four calls only the first hits a row. Rows 3, 5 and -1 are outside a table of three
    // rows and give no signal. Key 20 reads the new value, because a key leads to a row and not to
    // a copy of its text.
    QTest::newRow("update and updateTitle/Value by position, outside the table nothing")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) {
               m.update(1, QStringLiteral("b"), QStringLiteral("y"));
               m.updateTitle(3, QStringLiteral("none"));
               m.updateValue(-1, QStringLiteral("none"));
               m.update(5, QStringLiteral("none"), QStringLiteral("none"));
           })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("b|y"), QStringLiteral("C|3")}
        << QStringList{QStringLiteral("changed 1,0"), QStringLiteral("changed 1,1")} << QStringList{QStringLiteral("20=y")};
    QTest::newRow("setRowCount with the current count emits nothing")
        << TableOperation(threeKeyedRows) << TableOperation([](ReportTableModel &m) { m.setRowCount(3); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("C|3")} << QStringList()
        << QStringList{QStringLiteral("30=3")};
    // A negative count is ignored and not taken as 0, which would have emptied the table.
    QTest::newRow("setRowCount negative changes nothing")
        << TableOperation(threeKeyedRows) << TableOperation([](ReportTableModel &m) { m.setRowCount(-1); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("C|3")} << QStringList()
        << QStringList{QStringLiteral("10=1")};
    QTest::newRow("setRowCount grows with empty rows")
        << TableOperation([](ReportTableModel &m) { m.append(QStringLiteral("A"), QStringLiteral("1")); })
        << TableOperation([](ReportTableModel &m) { m.setRowCount(3); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("|"), QStringLiteral("|")}
        << QStringList{QStringLiteral("inserted 1-2")} << QStringList();
    // The rows go in one block, reported by one signal for rows 0 to 2.
    QTest::newRow("setRowCount shrinks, keys of cut rows read empty")
        << TableOperation(threeKeyedRows) << TableOperation([](ReportTableModel &m) { m.setRowCount(0); })
        << QStringList() << QStringList{QStringLiteral("removed 0-2")}
        << QStringList{QStringLiteral("10="), QStringLiteral("30=")};
    // Clearing forgets the key links as well, unlike shrinking: key 20 now gets row 0 and not its
    // former row 1. The later signals come from the new keyed append.
    QTest::newRow("clear empties rows and keys in one reset")
        << TableOperation(threeKeyedRows)
        << TableOperation([](ReportTableModel &m) {
               m.clear();
               m.keyAppend(20, QStringLiteral("New"), QStringLiteral("n"));
           })
        << QStringList{QStringLiteral("New|n")}
        << QStringList{QStringLiteral("reset"), QStringLiteral("inserted 0-0"), QStringLiteral("changed 0,0"),
                       QStringLiteral("changed 0,1")}
        << QStringList{QStringLiteral("10="), QStringLiteral("20=n"), QStringLiteral("30=")};
    // The first colour and the width 50 are the values a new table already has, so setting them is
    // silent, as is the second 80. Only two of the five calls signal.
    QTest::newRow("title colour and maximum width signal only a change")
        << nothing
        << TableOperation([](ReportTableModel &m) {
               m.setTitleColor(QColor(QStringLiteral("#eeeeee")));
               m.setTitleColor(QColor(QStringLiteral("#123456")));
               m.setMaxWidth(50);
               m.setMaxWidth(80);
               m.setMaxWidth(80);
           })
        << QStringList() << QStringList{QStringLiteral("titleColor #123456"), QStringLiteral("maxWidth 80")}
        << QStringList();
    // The mark changes the background of a cell, yet the model does not announce it, so a view
    // already showing the row learns nothing from this call.
    QTest::newRow("setRowDisabled emits nothing")
        << TableOperation(threeKeyedRows) << TableOperation([](ReportTableModel &m) { m.setRowDisabled(1); })
        << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"), QStringLiteral("C|3")} << QStringList()
        << QStringList();
}

// Runs one data row on a fresh model.
void TestReportTableModel::operations()
{
    QFETCH(TableOperation, setup);
    QFETCH(TableOperation, operation);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, signalLines);
    QFETCH(QStringList, keyValues);

    ReportTableModel model;
    setup(model);
    // Attached after the setup, so that only the signals of the operation are recorded.
    SignalLog log(model);
    operation(model);

    QCOMPARE(rowsOf(model), rows);
    QCOMPARE(log.lines, signalLines);
    QCOMPARE(model.columnCount(), 2);
    // The text is split at the first equals sign: "20=22" looks up key 20 and expects 22, while
    // "30=" expects an empty text. QCOMPARE treats a null and an empty string as equal, so either
    // may come back.
    for (const QString &pair : keyValues) {
        const int key = pair.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(model.keyValue(key), pair.section(QLatin1Char('='), 1));
    }
}

// Checks what a view gets through data(). Texts carry a leading space, so an empty value shows as
// one space. The title column is coloured in every row, the value column only in a disabled one.
void TestReportTableModel::cellsShowTextsAndColours()
{
    ReportTableModel model;
    model.append(QStringLiteral("Protection 1"), QStringLiteral("Enabled"));
    model.append(QStringLiteral("Muting"), QString());
    model.append(QStringLiteral("Interlock"), QStringLiteral("Disabled"));
    model.setRowDisabled(2);

    QCOMPARE(GridContents::texts(model),
             (QList<QStringList>{{QStringLiteral(" Protection 1"), QStringLiteral(" Enabled")},
                                 {QStringLiteral(" Muting"), QStringLiteral(" ")},
                                 {QStringLiteral(" Interlock"), QStringLiteral(" Disabled")}}));
    QCOMPARE(GridContents::colours(model),
             (QList<QStringList>{{QStringLiteral("#EEEEEE"), QStringLiteral("-")},
                                 {QStringLiteral("#EEEEEE"), QStringLiteral("-")},
                                 {QStringLiteral("#EEEEEE"), QStringLiteral("#EEEEEE")}}));
    QVERIFY(model.isRowDisabled(2));
    QVERIFY(!model.isRowDisabled(1));

    // The shaded value cell follows the title colour; there is no separate colour for disabled
    // rows.
    model.setTitleColor(QColor(10, 20, 30));
    QCOMPARE(model.data(model.index(2, 1), Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // 129 is Qt's left alignment, 1, plus vertical centring, 128.
            QCOMPARE(model.data(model.index(row, column), Qt::TextAlignmentRole).toInt(), 129);
            QVERIFY(!model.data(model.index(row, column), Qt::ToolTipRole).isValid());
            QVERIFY(!model.data(model.index(row, column), Qt::FontRole).isValid());
        }
        // Each title cell reports the size of the widest title, so the column width does not
        // depend on which row a view asks. Value cells give no hint.
        QCOMPARE(model.data(model.index(row, 0), Qt::SizeHintRole).toSize(), model.titleSizeHint());
        QVERIFY(!model.data(model.index(row, 1), Qt::SizeHintRole).isValid());
    }
}

// Reading outside the table must give an invalid variant, an empty text or false. The setup ends
// with one row, after key 2 and a disabled mark were put on row 1 and another mark on row 7, which
// never existed.
void TestReportTableModel::rowsOutsideTheTableReadNothing()
{
    ReportTableModel model;
    model.keyAppend(1, QStringLiteral("A"), QStringLiteral("1"));
    model.keyAppend(2, QStringLiteral("B"), QStringLiteral("2"));
    model.setRowDisabled(1);
    model.setRowDisabled(7);
    model.setRowCount(1);

    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(1, 1), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
    QCOMPARE(model.title(1), QString());
    QCOMPARE(model.value(-1), QString());
    // Key 2 is known but its row is cut off, whereas key 3 was never added; both read the same.
    QCOMPARE(model.keyValue(2), QString());
    QCOMPARE(model.keyValue(3), QString());
    QVERIFY(!model.isRowDisabled(1));
    QVERIFY(!model.isRowDisabled(7));
    // The mark of row 1 is still there when the row comes back.
    model.setRowCount(2);
    QVERIFY(model.isRowDisabled(1));
}

// The hint is the size of the widest single line among the titles, with titles split at line
// breaks and values left out. An empty table gives the size of an empty line.
void TestReportTableModel::titleSizeHintMeasuresTheWidestLine()
{
    // Has to be the same font as the model measures with. Where Arial is not installed, both sides
    // get the same substitute and still agree.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    ReportTableModel model;
    QCOMPARE(model.titleSizeHint(), metrics.size(Qt::TextSingleLine, QString()));

    model.append(QStringLiteral("Medium title text"), QStringLiteral("value"));
    model.append(QStringLiteral("Short\nA much longer second line"), QStringLiteral("v"));
    model.append(QStringLiteral("Tiny"), QStringLiteral("a very long value that is never measured"));
    const QSize expected = metrics.size(Qt::TextSingleLine, QStringLiteral("A much longer second line"));
    // Proves that the second line really is the wider one in the font at hand; otherwise the
    // comparison below could not tell which line was chosen.
    QVERIFY(expected.width() > metrics.size(Qt::TextSingleLine, QStringLiteral("Medium title text")).width());
    QCOMPARE(model.titleSizeHint(), expected);
    // Measured as one line: the two-line title is not two lines high.
    QCOMPARE(model.titleSizeHint().height(), metrics.size(Qt::TextSingleLine, QStringLiteral("Tiny")).height());
}

// The table starts with two rows. Inserting is allowed at 0 to 2, the end included, while removing
// needs the whole block inside the table: row 1 with count 2 would reach row 2, so it is refused
// as a whole and not shortened. A count of 0 is refused in both directions.
void TestReportTableModel::insertAndRemoveRefuseOutOfRange_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("insert at the end") << true << 2 << 2 << true << 4;
    QTest::newRow("insert at the front") << true << 0 << 1 << true << 3;
    QTest::newRow("insert past the end") << true << 3 << 1 << false << 2;
    QTest::newRow("insert before the front") << true << -1 << 1 << false << 2;
    QTest::newRow("insert no rows") << true << 0 << 0 << false << 2;
    QTest::newRow("remove all") << false << 0 << 2 << true << 0;
    QTest::newRow("remove the last") << false << 1 << 1 << true << 1;
    QTest::newRow("remove past the end") << false << 1 << 2 << false << 2;
    QTest::newRow("remove before the front") << false << -1 << 1 << false << 2;
    QTest::newRow("remove no rows") << false << 0 << 0 << false << 2;
}

// Checks the return value, the row count and the signals together, since a refused call must leave
// no trace in any of them.
void TestReportTableModel::insertAndRemoveRefuseOutOfRange()
{
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(int, rowsAfter);

    ReportTableModel model;
    model.append(QStringLiteral("A"), QStringLiteral("1"));
    model.append(QStringLiteral("B"), QStringLiteral("2"));
    SignalLog log(model);
    QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), accepted);
    QCOMPARE(model.rowCount(), rowsAfter);
    // An accepted call has to signal and a refused one must stay silent, as a view would otherwise
    // adjust to rows that did not change.
    QCOMPARE(log.lines.isEmpty(), !accepted);
}

// Disabled marks belong to row numbers, not to texts. Shrinking keeps them, but clear() must drop
// them, or the new first row would come up shaded because of the old one.
void TestReportTableModel::clearDropsDisabledMarks()
{
    ReportTableModel model;
    model.append(QStringLiteral("A"), QStringLiteral("1"));
    model.setRowDisabled(0);
    QVERIFY(model.isRowDisabled(0));
    model.clear();
    model.append(QStringLiteral("B"), QStringLiteral("2"));
    QVERIFY(!model.isRowDisabled(0));
    QVERIFY(!model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
}

// Font metrics need a GUI application object, which this macro sets up before the tests.
QTEST_MAIN(TestReportTableModel)
#include "tst_reporttablemodel.moc"
