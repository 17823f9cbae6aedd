/*
 * Drives the grid of velocity rows and angular velocity columns as a shown widget and checks its
 * ranges, cell areas, colours, cell editor, speed announcements and clipboard text. Most tests
 * build a GridWindow, act on its table and read the outcome back from the model, as a stored area
 * number or as shown text. Stored areas count from 0 while the shown names count from 1, so 0 is
 * "Area 1"; 255 means no area and shows as "--". Cells are addressed by row, then column, but
 * lists of areas are given column by column.
 */
#include "encoder/areachoice/rva_selectareacombobox.h"
#include "encoder/grid/abstractencoderheaderstablemodel.h"
#include "encoder/grid/angularspeedtablecornerwidget.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/grid/encoderheaderstable.h"
#include "encoder/grid/encoderheaderstabledelegate.h"
#include "encoder/grid/encodervelocityheader.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Ranges = QVector<QPair<int, int> >;

// The third argument is the area, which plays no part in a header range: cells still read 255
// after a GridWindow has set its headers this way.
QVector<EncoderSpeedArgs> toArgs(const Ranges &ranges)
{
    QVector<EncoderSpeedArgs> args;
    for (const auto &range : ranges)
        args.append(EncoderSpeedArgs(range.first, range.second, 0));
    return args;
}

// Drops the area and converts both ends to int, so that ranges can be compared as plain pairs.
Ranges toRanges(const QVector<EncoderSpeedArgs> &args)
{
    Ranges ranges;
    for (const EncoderSpeedArgs &range : args)
        ranges.append(qMakePair(int(range.fromSpeed), int(range.toSpeed)));
    return ranges;
}

// Velocity rows 2000..100, 99..-100, -101..-2000 against angular velocity columns -360..-100,
// -99..99, 100..360: the zero row and the zero column are both the middle ones.
const Ranges threeRows{{2000, 100}, {99, -100}, {-101, -2000}};
// Columns ascend while rows descend: the from value is the lowest speed of a column but the
// highest of a row. Neighbouring sections differ by 1, so no whole speed is left out or covered
// twice.
const Ranges threeColumns{{-360, -100}, {-99, 99}, {100, 360}};

// A shown grid started as the pattern editor starts it: one row and one column, then the shape
// and the ranges asked for.
struct GridWindow
{
    GridWindow(const Ranges &rows, const Ranges &columns, int areas)
    {
        table.setRowCount(1);
        table.setColumnCount(1);
        table.setAreaCount(areas);
        // The counts come before the ranges, so that there is a section for each range handed over
        // below.
        table.setRowCount(rows.size());
        table.setColumnCount(columns.size());
        table.setVelocitySpeeds(toArgs(rows));
        table.setAngularVelocitySpeeds(toArgs(columns));
        table.resize(900, 500);
        table.show();
        // QVERIFY returns from the constructor when it fails, so it stands last, after the table
        // is fully set up.
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }

    EncoderAngularSpeedTableModel *model() const { return table.gridModel(); }
    QModelIndex cell(int row, int column) const { return model()->index(row, column); }
    QColor color(int row, int column) const { return cell(row, column).data(Qt::BackgroundRole).value<QColor>(); }
    // Lists the cells row by row: with three columns, cell (1, 2) is entry 1 * 3 + 2 = 5.
    QStringList areaTexts() const
    {
        QStringList texts;
        for (int row = 0; row < model()->rowCount(); ++row)
            for (int column = 0; column < model()->columnCount(); ++column)
                texts << cell(row, column).data().toString();
        return texts;
    }

    EncoderAngularSpeedTable table;
};

} // namespace

class TestEncoderAngularSpeedTable : public QObject
{
    Q_OBJECT

private slots:
    // The velocity rows mark -9..9 in red, -10 and 10 not. A from value is marked on the to of the
    // row above, which it follows: a to of 10 is red for the 9 after it.
    void velocityBandNearZeroIsRed_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<bool>("red");
        // Here the second row starts at -10, outside the band, so it is the to value itself that
        // is red.
        QTest::newRow("to -9") << -9 << true;
        QTest::newRow("to -10, from -11") << -10 << false;
        QTest::newRow("to 10, from 9") << 10 << true;
        QTest::newRow("to 11, from 10") << 11 << false;
    }

    void velocityBandNearZeroIsRed()
    {
        QFETCH(int, boundary);
        QFETCH(bool, red);
        GridWindow w({{2000, boundary}, {boundary - 1, -2000}}, {{-360, 360}}, 3);
        // Makes sure the grid took the ranges unchanged; adjusted ends would make the colour
        // checks below meaningless.
        QCOMPARE(toRanges(w.table.velocitySpeeds()), (Ranges{{2000, boundary}, {boundary - 1, -2000}}));
        // A header section has a model of its own, with from and to as columns of row 0. A part
        // without a foreground colour gives an invalid variant and counts as not marked.
        const auto marked = [&w](int section, int part) {
            AbstractEncoderHeadersTableModel *model = w.table.velocityHeader()->cell(section)->headersModel();
            const QVariant colour = model->data(model->index(0, part), Qt::ForegroundRole);
            return colour.isValid() && colour.value<QColor>() == QColor(Qt::red);
        };
        QVERIFY(!marked(0, AbstractEncoderHeadersTableModel::FromPart));
        QCOMPARE(marked(0, AbstractEncoderHeadersTableModel::ToPart), red);
        // Stays unmarked even when the from value is 9, because the mark for it sits on the row
        // above.
        QVERIFY(!marked(1, AbstractEncoderHeadersTableModel::FromPart));
        QVERIFY(!marked(1, AbstractEncoderHeadersTableModel::ToPart));
    }

    // A cell holding area 1 (index 0) takes another area like any other cell.
    void firstAreaCellTakesAnother()
    {
        GridWindow w(threeRows, threeColumns, 4);
        w.table.setSelectArea(1, 2, 0);
        // Index 0 is a real area and must not be mistaken for an empty cell, which holds 255.
        QCOMPARE(w.model()->selectArea(1, 2), 0);
        w.table.setSelectArea(1, 2, 3);
        QCOMPARE(w.model()->selectArea(1, 2), 3);
        QCOMPARE(w.cell(1, 2).data().toString(), QStringLiteral("Area 4"));
        w.table.setSelectArea(1, 2, 0);
        QCOMPARE(w.model()->selectArea(1, 2), 0);
        QCOMPARE(w.cell(1, 2).data().toString(), QStringLiteral("Area 1"));
    }

    void shapeFollowsTheCounts()
    {
        EncoderAngularSpeedTable empty;
        // An untouched table has a row but no column, which is why GridWindow sets both counts to
        // 1 first.
        QCOMPARE(empty.gridModel()->rowCount(), 1);
        QCOMPARE(empty.gridModel()->columnCount(), 0);

        GridWindow w({{2000, 10}, {9, -2000}}, {{-360, 360}}, 3);
        QCOMPARE(w.areaTexts(), (QStringList{"--", "--"}));
        w.table.setSelectArea(0, 0, 2);
        w.table.setSelectArea(1, 0, 0);
        QSignalSpy areas(&w.table, &EncoderAngularSpeedTable::encoderAreaChanged);
        w.table.setRowCount(3);
        // Adding a row announces an area change by itself, though no area was chosen.
        QVERIFY(!areas.isEmpty());
        QCOMPARE(w.areaTexts(), (QStringList{"Area 3", "Area 1", "--"}));
        QCOMPARE(w.table.velocitySpeeds().size(), 3);
        w.table.setColumnCount(2);
        // The new column is added on the right. Areas stay in column 0, so in the row-by-row list
        // a "--" now follows each of them.
        QCOMPARE(w.areaTexts(), (QStringList{"Area 3", "--", "Area 1", "--", "--", "--"}));
        w.table.setRowCount(1);
        w.table.setColumnCount(1);
        // Shrinking cuts rows from the bottom and columns from the right, so the top-left cell
        // keeps its area.
        QCOMPARE(w.areaTexts(), (QStringList{"Area 3"}));
        QCOMPARE(w.table.velocitySpeeds().size(), 1);
        QCOMPARE(w.table.angularVelocitySpeeds().size(), 1);
    }

    void commentsShowInCells()
    {
        GridWindow w({{2000, -2000}}, {{-360, 0}, {1, 360}}, 3);
        w.table.setAreaComments({"dock", ""});
        // The list fills one column from the top; the second argument is the column.
        w.table.setSelectAreas(QList<int>{0}, 0);
        w.table.setSelectAreas(QList<int>{1}, 1);
        // Area 2 has an empty comment and shows its bare name.
        QCOMPARE(w.areaTexts(), (QStringList{"Area 1 - dock", "Area 2"}));
        QCOMPARE(w.cell(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("dock"));
    }

    void colours()
    {
        GridWindow w(threeRows, threeColumns, 3);
        const QColor white(QStringLiteral("#FFFFFF"));
        const QColor line(QStringLiteral("#F5FAF3"));
        const QColor zero(QStringLiteral("#EDEFEF"));
        const QColor calculation(QStringLiteral("#f0e68c"));
        // Row 1 and column 1 contain speed zero. A cell on one of them gets the line colour, the
        // cell where they cross gets the zero colour, and the corners stay white.
        const QVector<QVector<QColor> > expected{
            {white, line, white}, {line, zero, line}, {white, line, white}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                QCOMPARE(w.color(row, column), expected[row][column]);

        // The calculator's point wins, even on the zero row.
        w.table.setCalculationSpeed(true, -50, 200);
        // Velocity -50 lies in row 1 (99 to -100) and angular velocity 200 in column 2 (100 to
        // 360).
        QCOMPARE(w.color(1, 2), calculation);
        QCOMPARE(w.color(1, 1), zero);
        // The mark follows the sections when a header changes.
        w.table.setVelocitySpeeds(toArgs({{2000, -60}, {-61, -100}, {-101, -2000}}));
        // Row 0 now runs from 2000 to -60 and takes in -50, so the mark moves up. It also contains
        // zero, which makes it the zero row for the check that follows.
        QCOMPARE(w.color(0, 2), calculation);
        QCOMPARE(w.color(0, 1), zero);
        w.table.setCalculationSpeed(false, 0, 0);
        // Without the mark the cell falls back to the colour of the zero row.
        QCOMPARE(w.color(0, 2), line);

        // A velocity outside every section marks nothing.
        GridWindow other({{2000, 100}, {99, 0}}, threeColumns, 3);
        // The rows end at 0, so -500 has no row, although angular velocity 0 does have a column. A
        // mark needs both.
        other.table.setVelocityMinimum(0);
        other.table.setCalculationSpeed(true, -500, 0);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                QVERIFY(other.color(row, column) != calculation);
    }

    void editorEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("stored");
        // Entry 0 stores 255; an entry n above it stores n - 1.
        QTest::newRow("no area") << 0 << 255;
        QTest::newRow("first area") << 1 << 0;
        QTest::newRow("third entry") << 2 << 1;
    }

    void editorEntries()
    {
        QFETCH(int, entry);
        QFETCH(int, stored);
        GridWindow w(threeRows, threeColumns, 3);
        w.table.setSelectArea(2, 1, 2);
        // Puts the current cell elsewhere first, so the click below really moves it to the cell
        // under test.
        w.table.setCurrentIndex(w.cell(0, 0));
        QTest::mouseClick(w.table.viewport(), Qt::LeftButton, {}, w.table.visualRect(w.cell(2, 1)).center());
        auto *chooser = qobject_cast<RVA_SelectAreaComboBox *>(w.table.indexWidget(w.cell(2, 1)));
        QVERIFY(chooser);
        // "--" and the three areas; the cell's area is chosen.
        auto *combo = chooser->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        // Stored area 2 is entry 3, because "--" takes entry 0.
        QCOMPARE(combo->currentIndex(), 3);
        QSignalSpy areas(&w.table, &EncoderAngularSpeedTable::encoderAreaChanged);
        // The choice is stored at once, without closing the editor. No data row uses entry 3: it
        // is already current, so a QComboBox would report no change.
        combo->setCurrentIndex(entry);
        QCOMPARE(w.model()->selectArea(2, 1), stored);
        QVERIFY(!areas.isEmpty());
    }

    void currentCellAnnouncesMiddleSpeeds()
    {
        GridWindow w(threeRows, threeColumns, 3);
        w.table.setFocus();
        QSignalSpy speeds(&w.table, &EncoderAngularSpeedTable::setTableToCalclationSpeed);
        w.table.selectionModel()->setCurrentIndex(w.cell(0, 0), QItemSelectionModel::NoUpdate);
        // Making the top-left cell current at the start announces nothing, unlike the return to it
        // further down.
        QCOMPARE(speeds.count(), 0);
        QTest::mouseClick(w.table.viewport(), Qt::LeftButton, {}, w.table.visualRect(w.cell(2, 0)).center());
        QCOMPARE(speeds.count(), 1);
        // The middle of -101 and -2000 is -1050.5, expected as -1050, so halves are cut towards
        // zero. The middle of -360 and -100 is -230.
        QCOMPARE(speeds.last(), (QList<QVariant>{-1050, -230}));
        w.table.selectionModel()->setCurrentIndex(w.cell(1, 2), QItemSelectionModel::NoUpdate);
        // Row 1 has its middle at -0.5, which becomes 0; 100 and 360 give 230.
        QCOMPARE(speeds.last(), (QList<QVariant>{0, 230}));
        // Back to the top-left cell from another one is announced too.
        w.table.selectionModel()->setCurrentIndex(w.cell(0, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(speeds.last(), (QList<QVariant>{1050, -230}));
        // No cell at all: no section, middle speeds 0.
        w.table.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QCOMPARE(speeds.last(), (QList<QVariant>{0, 0}));
    }

    void selectAreaAtSpeed_data()
    {
        QTest::addColumn<int>("velocity");
        QTest::addColumn<int>("angularVelocity");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Section ends belong to their section: -101 is the top of row 2 and 99 the end of column
        // 1.
        QTest::newRow("inside") << -101 << 99 << 2 << 1;
        QTest::newRow("section ends") << 2000 << -360 << 0 << 0;
        // One step past the outer limits. Row and column -1 match no cell, so the test then
        // expects 255 in the whole grid.
        QTest::newRow("velocity outside") << 2001 << 0 << -1 << -1;
        QTest::newRow("angular velocity outside") << 0 << 361 << -1 << -1;
    }

    void selectAreaAtSpeed()
    {
        QFETCH(int, velocity);
        QFETCH(int, angularVelocity);
        QFETCH(int, row);
        QFETCH(int, column);
        GridWindow w(threeRows, threeColumns, 3);
        w.table.setSelectAreaAtSpeed(velocity, angularVelocity, 1);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(w.model()->selectArea(r, c), r == row && c == column ? 1 : 255);
    }

    void setSelectAreasCoversWhatItHolds()
    {
        GridWindow w(threeRows, threeColumns, 5);
        // The outer list holds columns and the inner ones rows, with the area as third argument.
        // Two of three columns are given, one of them empty, and the cells not covered must stay
        // "--".
        QList<QList<EncoderSpeedArgs> > partial{{EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 2)}, {}};
        w.table.setSelectAreas(partial);
        QCOMPARE(w.areaTexts(), (QStringList{"Area 2", "--", "--", "Area 3", "--", "--", "--", "--", "--"}));
        // Five values for a column of three rows: the last two have no cell and are ignored.
        QList<int> column{4, 3, 2, 1, 0};
        QSignalSpy areas(&w.table, &EncoderAngularSpeedTable::encoderAreaChanged);
        w.table.setSelectAreas(column, 2);
        // Filling a column counts as one change, not one per cell.
        QCOMPARE(areas.count(), 1);
        QCOMPARE(w.model()->selectArea(0, 2), 4);
        QCOMPARE(w.model()->selectArea(2, 2), 2);
        QCOMPARE(w.table.selectAreasList().size(), 3);
        // The list that comes back is also ordered by column, then row: this is column 2, row 1.
        QCOMPARE(w.table.selectAreasList().at(2).at(1).selectArea, 3);
    }

    void copyText()
    {
        GridWindow w({{2000, 10}}, {{-360, 0}, {1, 360}}, 3);
        w.table.setSelectArea(0, 0, 0);
        // Two header lines hold the from and the to values of the columns, after two empty fields
        // that leave room for the row ends. A row line gives from, to and its areas; areas are
        // written counting from 1, so stored 0 becomes 1, and no area becomes "--".
        QCOMPARE(w.table.clipboardText(), QStringLiteral("\t\t-360\t1\n\t\t0\t360\n2000\t10\t1\t--"));
    }

    void copyAndPasteBack()
    {
        GridWindow w(threeRows, threeColumns, 4);
        w.table.setSelectAreas(QList<int>{3, 255, 0}, 0);
        // Just two values for three rows, so the last cell of this column stays empty and is
        // copied as "--".
        w.table.setSelectAreas(QList<int>{1, 2}, 2);
        QGuiApplication::clipboard()->setText(w.table.clipboardText());

        // Same shape and area count but different ranges, so matching headers afterwards can come
        // from the paste alone.
        GridWindow other({{2000, -2000}, {1, 1}, {0, 0}}, {{-360, 0}, {1, 2}, {3, 360}}, 4);
        QSignalSpy areas(&other.table, &EncoderAngularSpeedTable::encoderAreaChanged);
        QVERIFY(other.table.pasteClipboardText(QGuiApplication::clipboard()->text()));
        QVERIFY(!areas.isEmpty());
        QCOMPARE(toRanges(other.table.velocitySpeeds()), threeRows);
        QCOMPARE(toRanges(other.table.angularVelocitySpeeds()), threeColumns);
        QCOMPARE(other.areaTexts(), w.areaTexts());
        // Spelled out as well, since two grids that went wrong in the same way would still equal
        // each other.
        QCOMPARE(other.areaTexts(), (QStringList{"Area 4", "--", "Area 2", "--", "--", "Area 3", "Area 1", "--", "--"}));
    }

    void pastedAreas_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // Pasted areas count from 1, so 0 is none of them, and 4 is above the three areas of this
        // grid.
        QTest::newRow("zero") << "0" << "--";
        QTest::newRow("word") << "area" << "--";
        QTest::newRow("above the area count") << "4" << "--";
        QTest::newRow("negative") << "-1" << "--";
        QTest::newRow("last area") << "3" << "Area 3";
        QTest::newRow("padded") << " 2 " << "Area 2";
    }

    void pastedAreas()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        GridWindow w({{2000, -2000}}, {{-360, 360}}, 3);
        // Starts the cell with an area, so a "--" afterwards shows that an unusable value clears
        // it and does not leave the old one.
        w.table.setSelectArea(0, 0, 0);
        // Commas, semicolons and tabs are all taken as separators, even when they differ from line
        // to line.
        QVERIFY(w.table.pasteClipboardText(QStringLiteral(",,-360\n;;360\n2000\t-2000\t") + value));
        QCOMPARE(w.areaTexts(), QStringList{shown});
    }

    void textWithGapsReadsThemAsUnreadable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("columns");
        QTest::addColumn<QStringList>("areas");
        // The second column has no from value and continues at 11, one above the first column's to
        // of 10.
        QTest::newRow("short first line") << "\t\t-360\n\t\t10\t360\n2000\t-2000\t1\t2"
                                          << Ranges{{-360, 10}, {11, 360}} << QStringList{"Area 1", "Area 2"};
        // Without to values, the expected ranges end at the given from values, -360 and 100. The
        // second from then moves to -359, to follow the first column without a gap.
        QTest::newRow("no second line") << "\t\t-360\t100" << Ranges{{-360, -360}, {-359, 100}}
                                        << QStringList{"--", "--"};
        QTest::newRow("empty lines") << "\t\t-360\t0\n\n\n" << Ranges{{-360, -360}, {-359, 0}}
                                     << QStringList{"--", "--"};
        QTest::newRow("short row") << "\t\t-360\t0\n\t\t-1\t360\n2000" << Ranges{{-360, -1}, {0, 360}}
                                   << QStringList{"--", "--"};
        QTest::newRow("empty text") << "" << Ranges{{0, 0}, {1, 1}} << QStringList{"--", "--"};
    }

    void textWithGapsReadsThemAsUnreadable()
    {
        QFETCH(QString, text);
        QFETCH(Ranges, columns);
        QFETCH(QStringList, areas);
        GridWindow w({{2000, -2000}}, {{-360, 0}, {1, 360}}, 3);
        // Fills both cells beforehand, so that the "--" expected in most cases proves the old
        // areas were removed.
        w.table.setSelectAreas(QList<int>{0}, 0);
        w.table.setSelectAreas(QList<int>{1}, 1);
        // Even an empty text counts as pasted, and the grid's shape does not follow the number of
        // lines or fields in it.
        QVERIFY(w.table.pasteClipboardText(text));
        QCOMPARE(w.model()->rowCount(), 1);
        QCOMPARE(w.model()->columnCount(), 2);
        QCOMPARE(toRanges(w.table.angularVelocitySpeeds()), columns);
        QCOMPARE(w.areaTexts(), areas);
        // The single velocity row stays inside the limits, in order.
        const EncoderSpeedArgs row = w.table.velocitySpeeds().first();
        QVERIFY(row.fromSpeed <= 2000 && row.toSpeed >= -2000 && row.toSpeed <= row.fromSpeed);
    }

    void cornerFollowsTheHeaders()
    {
        GridWindow w(threeRows, threeColumns, 3);
        AngularSpeedTableCornerWidget *corner = w.table.cornerWidget();
        QVERIFY(corner);
        // Retried until it holds, because the layout may still be settling after the window is
        // shown. The corner fills the space left of the column header and above the row header.
        QTRY_COMPARE(corner->size(), QSize(w.table.velocityHeader()->width(), w.table.angularVelocityHeader()->height()));
        QVERIFY(corner->isVisible());
        QVERIFY(corner->findChild<QLabel *>());
        QCOMPARE(corner->findChild<QLabel *>()->text(), QStringLiteral("Velocity Range"));

        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        // The picture is made just when the variable names a folder; otherwise the test ends with
        // the checks above.
        if (!folder.isEmpty()) {
            w.table.setAreaComments({"dock"});
            w.table.setSelectAreas(QList<int>{0, 1, 255}, 0);
            w.table.setSelectAreas(QList<int>{2, 0, 1}, 1);
            // The second row starts at 4, inside the red band, so the picture shows a marked to
            // value of 5 on the row above.
            w.table.setVelocitySpeeds(toArgs({{2000, 5}, {4, -100}, {-101, -2000}}));
            // Marks row 2, column 2: -500 lies between -101 and -2000, and 200 between 100 and
            // 360.
            w.table.setCalculationSpeed(true, -500, 200);
            w.table.resize(760, 260);
            QTest::qWait(50);
            QVERIFY(w.table.grab().save(folder + QStringLiteral("/velocitygrid.png")));
        }
    }
};

QTEST_MAIN(TestEncoderAngularSpeedTable)
#include "tst_encoderangularspeedtable.moc"
