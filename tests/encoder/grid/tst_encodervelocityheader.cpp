/*
 * Exercises a table header that splits a speed range into sections, each with a cell widget
 * holding a from, a separator and a to. HeaderWindow puts such a header on a shown table; the
 * behaviour tests change it through setSectionCount, setSpeeds or a cell's editor and read the
 * result back with speeds(). Signal spies check that one change gives one dataChanged, however
 * many cells it touches. The size tests do without that window: they compare a parentless cell
 * with the header or the static size functions, under application-wide fonts and style sheets that
 * are put back afterwards.
 */
#include "encoder/grid/abstractencoderheaderstablemodel.h"
#include "encoder/grid/encoderheaderstable.h"
#include "encoder/grid/encoderheaderstabledelegate.h"
#include "encoder/grid/encodervelocityheader.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

using Ranges = QVector<QPair<int, int> >;

// Gives every pair area 0, and toRanges drops the area again: the header tests compare speeds
// only.
QVector<EncoderSpeedArgs> toArgs(const Ranges &ranges)
{
    QVector<EncoderSpeedArgs> args;
    for (const auto &range : ranges)
        args.append(EncoderSpeedArgs(range.first, range.second, 0));
    return args;
}

// The casts to int give the pairs the type of the literals in the tests, whatever integer type the
// record's fields have.
Ranges toRanges(const QVector<EncoderSpeedArgs> &args)
{
    Ranges ranges;
    for (const EncoderSpeedArgs &range : args)
        ranges.append(qMakePair(int(range.fromSpeed), int(range.toSpeed)));
    return ranges;
}

// A header on a shown table with the given number of rows or columns, set up as the grid sets
// up its two headers.
struct HeaderWindow
{
    // The model has its sections in the header's direction and a single line across: a vertical
    // header with 3 sections sits on 3 rows and 1 column.
    HeaderWindow(Qt::Orientation orientation, int sections)
        : model(orientation == Qt::Vertical ? sections : 1, orientation == Qt::Horizontal ? sections : 1)
    {
        // The view is the header's parent and owns it; the raw pointer kept here is good as long
        // as the view lives.
        header = new EncoderVelocityHeader(orientation, orientation == Qt::Vertical ? 1 : 0, &view);
        if (orientation == Qt::Vertical) {
            // Only the vertical header gets the band from -9 to 9, so the test for red values uses
            // that orientation.
            header->setSpeedRange(-2000, 2000);
            header->setBandCheck(true, -9, 9);
            view.setVerticalHeader(header);
        } else {
            header->setSpeedRange(-360, 360);
            view.setHorizontalHeader(header);
        }
        view.setModel(&model);
        view.resize(900, 500);
        view.show();
        // QVERIFY returns from the constructor if the window does not appear, so it stands last,
        // when header and model are already in place.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    AbstractEncoderHeadersTableModel *partModel(int section) const { return header->cell(section)->headersModel(); }
    // The three parts of a cell lie in one row in a vertical header and in one column in a
    // horizontal one: part 2 is index (0, 2) or (2, 0).
    QModelIndex part(int section, int which) const
    {
        const bool vertical = header->orientation() == Qt::Vertical;
        return partModel(section)->index(vertical ? 0 : which, vertical ? which : 0);
    }

    // Double-clicks a part of a section's cell and returns the editor it opened, if any.
    QSpinBox *open(int section, int which)
    {
        EncoderHeadersTable *cell = header->cell(section);
        // visualRect answers in viewport coordinates, so the double click is sent to the viewport
        // and not to the cell itself.
        const QPoint at = cell->visualRect(part(section, which)).center();
        QTest::mouseDClick(cell->viewport(), Qt::LeftButton, {}, at);
        // indexWidget gives null where no editor opened and qobject_cast passes null on, so
        // callers can tell an editable part from a locked one by the result.
        return qobject_cast<QSpinBox *>(cell->indexWidget(part(section, which)));
    }

    // Declared before the view, the model is destroyed after it, so the view never outlives its
    // model.
    QStandardItemModel model;
    QTableView view;
    EncoderVelocityHeader *header = nullptr;
};

} // namespace

class TestEncoderVelocityHeader : public QObject
{
    Q_OBJECT

private slots:
    // The halves do not meet at 0: the boundaries are -11 and -12, or 11 and 12, so none falls
    // between -9 and 9. Velocity falls and angular velocity rises; either way the second from lies
    // one unit past the first to.
    void sectionCountSplitsTheWholeRange_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<Ranges>("one");
        QTest::addColumn<Ranges>("two");
        QTest::newRow("velocity, descending") << int(Qt::Vertical) << Ranges{{2000, -2000}}
                                              << Ranges{{2000, -11}, {-12, -2000}};
        QTest::newRow("angular velocity, ascending") << int(Qt::Horizontal) << Ranges{{-360, 360}}
                                                     << Ranges{{-360, 11}, {12, 360}};
    }

    void sectionCountSplitsTheWholeRange()
    {
        QFETCH(int, orientation);
        QFETCH(Ranges, one);
        QFETCH(Ranges, two);
        // Starting with 2 sections makes setSectionCount(1) a real change, so the two calls below
        // account for two announcements.
        HeaderWindow w(Qt::Orientation(orientation), 2);
        QSignalSpy changed(w.header, &EncoderVelocityHeader::dataChanged);
        w.header->setSectionCount(1);
        QCOMPARE(toRanges(w.header->speeds()), one);
        w.header->setSectionCount(2);
        QCOMPARE(toRanges(w.header->speeds()), two);
        QCOMPARE(changed.count(), 2);
        // The same count again changes and announces nothing.
        w.header->setSectionCount(2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(toRanges(w.header->speeds()), two);
        // Shrinking drops the last section.
        w.header->setSectionCount(1);
        QCOMPARE(w.header->sectionCount(), 1);
        // QCOMPARE needs the same type on both sides; a record built from the expected number
        // supplies the field's own type.
        QCOMPARE(w.header->speeds().first().fromSpeed, EncoderSpeedArgs(two.first().first, 0).fromSpeed);
    }

    void setSpeedsReplacesCellsFromTheFront()
    {
        HeaderWindow w(Qt::Vertical, 3);
        w.header->setSpeeds(toArgs({{2000, 100}, {99, -100}, {-101, -2000}}));
        EncoderHeadersTable *second = w.header->cell(1);
        EncoderHeadersTable *third = w.header->cell(2);
        QSignalSpy changed(w.header, &EncoderVelocityHeader::dataChanged);
        // Two ranges for three cells: the surplus cell goes from the front, so the former second
        // and third cells move up to 0 and 1. setSectionCount, in contrast, drops cells from the
        // end.
        w.header->setSpeeds(toArgs({{1500, 20}, {19, -1500}}));
        QCOMPARE(w.header->sectionCount(), 2);
        QCOMPARE(w.header->cell(0), second);
        QCOMPARE(w.header->cell(1), third);
        QCOMPARE(toRanges(w.header->speeds()), (Ranges{{1500, 20}, {19, -1500}}));
        // Removing one cell and refilling two others still counts as a single change.
        QCOMPARE(changed.count(), 1);
        // Only the first from and every to are editable afterwards.
        QVERIFY(w.partModel(0)->flags(w.part(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(!(w.partModel(1)->flags(w.part(1, 0)) & Qt::ItemIsEditable));
        QVERIFY(w.partModel(1)->flags(w.part(1, 2)) & Qt::ItemIsEditable);
    }

    void editingAToRederivesTheFollowingSections()
    {
        HeaderWindow w(Qt::Vertical, 3);
        w.header->setSpeeds(toArgs({{2000, 100}, {99, -100}, {-101, -2000}}));
        QSignalSpy changed(w.header, &EncoderVelocityHeader::dataChanged);
        QSignalSpy secondCell(w.header->cell(1), &EncoderHeadersTable::speedChanged);
        QSignalSpy thirdCell(w.header->cell(2), &EncoderHeadersTable::speedChanged);

        QSpinBox *box = w.open(0, AbstractEncoderHeadersTableModel::ToPart);
        QVERIFY(box);
        // The editor of the first to leaves one unit for each of the two sections below.
        QCOMPARE(box->minimum(), -1998);
        // The minimum above is -2000 plus one unit for each section below. The maximum is the
        // section's own from, so a range can shrink to one value but not turn round.
        QCOMPARE(box->maximum(), 2000);
        // With everything selected, the typed number replaces the shown one instead of adding
        // digits to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-1500"));
        QTest::keyClick(box, Qt::Key_Return);

        // The second range ended at -100, above its new from of -1501, so it shrinks to the single
        // value -1501. The third then starts at -1502 and keeps its own to of -2000.
        QCOMPARE(toRanges(w.header->speeds()), (Ranges{{2000, -1500}, {-1501, -1501}, {-1502, -2000}}));
        QCOMPARE(changed.count(), 1);
        // The cells that the header rewrites stay silent themselves, which leaves the header's one
        // signal as the only announcement.
        QCOMPARE(secondCell.count(), 0);
        QCOMPARE(thirdCell.count(), 0);
        // Every editor range follows the new boundaries.
        EncoderHeadersTableDelegate *second = w.header->cell(1)->headersDelegate();
        // One section lies below the second cell, which gives -2000 + 1 = -1999; the upper end is
        // its new from.
        QCOMPARE(second->toMinimum(), -1999);
        QCOMPARE(second->toMaximum(), -1501);
        EncoderHeadersTableDelegate *third = w.header->cell(2)->headersDelegate();
        // Nothing lies below the last section, so its minimum is the limit itself.
        QCOMPARE(third->toMinimum(), -2000);
        QCOMPARE(third->toMaximum(), -1502);
    }

    void bandValuesAreRedAndLockedPartsGrey()
    {
        HeaderWindow w(Qt::Vertical, 2);
        // The last to of 5 lies in the band from -9 to 9 and shows red; the from of 99 beside it
        // gets no colour of its own.
        w.header->setSpeeds(toArgs({{2000, 100}, {99, 5}}));
        AbstractEncoderHeadersTableModel *second = w.partModel(1);
        QCOMPARE(second->data(w.part(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!second->data(w.part(1, 0), Qt::ForegroundRole).isValid());

        QSpinBox *box = w.open(1, AbstractEncoderHeadersTableModel::ToPart);
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("10"));
        QTest::keyClick(box, Qt::Key_Return);
        // 10 is the first value above the band, so the index that gave red before has no
        // foreground colour any more.
        QCOMPARE(w.header->speeds().last().toSpeed, 10);
        QVERIFY(!second->data(w.part(1, 2), Qt::ForegroundRole).isValid());

        // The second from follows the first to: grey and closed to editing; "~" never opens.
        QCOMPARE(second->data(w.part(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#C0C0C0")));
        QCOMPARE(second->data(w.part(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QVERIFY(!w.open(1, AbstractEncoderHeadersTableModel::FromPart));
        QVERIFY(!w.open(1, AbstractEncoderHeadersTableModel::SeparatorPart));
        QCOMPARE(second->data(w.part(1, 1), Qt::DisplayRole).toString(), QStringLiteral("~"));
    }

    void sectionCenter_data()
    {
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("center");
        // The center is (from + to) / 2 in whole numbers: (-12 - 2000) / 2 is -1006, and (3 - 2) /
        // 2 is 0. An index without a section, negative or too large, gives 0.
        QTest::newRow("far below zero") << Ranges{{2000, -11}, {-12, -2000}} << 1 << -1006;
        QTest::newRow("truncated toward zero") << Ranges{{2000, 4}, {3, -2}, {-3, -2000}} << 1 << 0;
        QTest::newRow("no such section") << Ranges{{2000, -2000}} << 1 << 0;
        QTest::newRow("negative section") << Ranges{{2000, -2000}} << -1 << 0;
    }

    void sectionCenter()
    {
        QFETCH(Ranges, ranges);
        QFETCH(int, section);
        QFETCH(int, center);
        // There are as many sections as ranges, and the ranges are read back first: the center
        // means something only if the header took them unchanged.
        HeaderWindow w(Qt::Vertical, ranges.size());
        w.header->setSpeeds(toArgs(ranges));
        QCOMPARE(toRanges(w.header->speeds()), ranges);
        QCOMPARE(w.header->sectionCenter(section), center);
    }

    // A cell opened and left without typing changes nothing and tells nobody: neither the
    // Return key nor a click elsewhere commits a change.
    void leavingACellUntouchedAnnouncesNothing_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("clickAway");
        const int from = AbstractEncoderHeadersTableModel::FromPart;
        const int to = AbstractEncoderHeadersTableModel::ToPart;
        // Each of the five parts is left in both ways, which makes ten rows.
        for (bool away : {false, true}) {
            const char *how = away ? "click away" : "return";
            QTest::addRow("speed, first from, %s", how) << int(Qt::Vertical) << 0 << from << away;
            QTest::addRow("speed, first to, %s", how) << int(Qt::Vertical) << 0 << to << away;
            QTest::addRow("speed, last to, %s", how) << int(Qt::Vertical) << 2 << to << away;
            QTest::addRow("angle, first from, %s", how) << int(Qt::Horizontal) << 0 << from << away;
            QTest::addRow("angle, second to, %s", how) << int(Qt::Horizontal) << 1 << to << away;
        }
    }

    void leavingACellUntouchedAnnouncesNothing()
    {
        QFETCH(int, orientation);
        QFETCH(int, section);
        QFETCH(int, which);
        QFETCH(bool, clickAway);
        const bool vertical = orientation == Qt::Vertical;
        HeaderWindow w(Qt::Orientation(orientation), 3);
        const Ranges ranges = vertical ? Ranges{{2000, 100}, {99, -100}, {-101, -2000}}
                                       : Ranges{{-360, -100}, {-99, 100}, {101, 360}};
        w.header->setSpeeds(toArgs(ranges));
        // Keyboard focus needs an active window; without one, a click elsewhere would not take the
        // focus from the editor.
        QApplication::setActiveWindow(&w.view);
        QVERIFY(QTest::qWaitForWindowActive(&w.view));
        // The spies are made after setSpeeds, so that the announcement of that call is not
        // counted.
        QSignalSpy changed(w.header, &EncoderVelocityHeader::dataChanged);
        QSignalSpy cell(w.header->cell(section), &EncoderHeadersTable::speedChanged);

        EncoderHeadersTable *table = w.header->cell(section);
        const QPoint at = table->visualRect(w.part(section, which)).center();
        // A single click is enough to open an editor here, where HeaderWindow::open uses a double
        // click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        auto *box = qobject_cast<QSpinBox *>(table->indexWidget(w.part(section, which)));
        QVERIFY(box);
        if (clickAway) {
            QTest::mouseClick(w.view.viewport(), Qt::LeftButton, {}, w.view.viewport()->rect().center());
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        }
        // The view deletes a closed editor through the event loop, so its disappearance is awaited
        // instead of read at once.
        QTRY_VERIFY(!table->indexWidget(w.part(section, which)));
        QCOMPARE(toRanges(w.header->speeds()), ranges);
        QCOMPARE(cell.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    // The sections take the size of a cell made without a parent, whatever font the application
    // gives the tables: each header is compared with such a cell made here.
    void sectionsTakeTheSizeOfAParentlessCell_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pointSize");
        // Size 0 leaves the application font as it is; the other sizes replace it.
        for (const int size : {0, 6, 14, 24}) {
            const QByteArray font = size ? QByteArray::number(size) + " pt" : QByteArray("application font");
            QTest::newRow(("horizontal, " + font).constData()) << int(Qt::Horizontal) << size;
            QTest::newRow(("vertical, " + font).constData()) << int(Qt::Vertical) << size;
        }
    }

    void sectionsTakeTheSizeOfAParentlessCell()
    {
        QFETCH(int, orientation);
        QFETCH(int, pointSize);
        // Restoring in a destructor also covers a failed QCOMPARE, which returns from the test at
        // once and would otherwise leave the next rows with this font.
        struct FontKept
        {
            const QFont font = QApplication::font();
            ~FontKept() { QApplication::setFont(font); }
        } kept;
        if (pointSize) {
            QFont font = kept.font;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
        const auto direction = Qt::Orientation(orientation);
        const EncoderHeadersTable cell(direction, nullptr);
        const EncoderVelocityHeader header(direction, direction == Qt::Vertical ? 1 : 0, nullptr);
        // The static function computes the size without being handed a cell, so it is checked
        // against a real one before the header is.
        QCOMPARE(EncoderHeadersTable::parentlessSize(direction), cell.size());
        // Along the header the cell gives the section size. Across it, minimum and maximum are
        // both the cell's size, which fixes the header's thickness.
        if (direction == Qt::Horizontal) {
            QCOMPARE(header.defaultSectionSize(), cell.width());
            QCOMPARE(header.minimumHeight(), cell.height());
            QCOMPARE(header.maximumHeight(), cell.height());
        } else {
            QCOMPARE(header.defaultSectionSize(), cell.height());
            QCOMPARE(header.minimumWidth(), cell.width());
            QCOMPARE(header.maximumWidth(), cell.width());
        }
    }

    // Fonts given to classes of widgets (as a platform theme gives them, or a program) and an
    // application style sheet: the row height found without a table view equals the one of a
    // plain table view, and the section size the one of a real cell, under each of them. A font
    // given to every widget changes the height (a widget under construction takes it); a header's
    // or a table's class font, taken only when the widget is polished, does not.
    void sectionsTakeTheSizeOfAParentlessCellUnderClassFonts_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QByteArray>("fontClass");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("changesHeight");
        const QString sheet = QStringLiteral("QWidget { font-size: 40pt; }");
        // The bool tells whether the plain row height differs from the one before any change. The
        // widget font alone changes it; together with the style sheet the usual height is expected
        // again.
        const QList<std::tuple<const char *, const char *, QString, bool> > cases{
            {"widget font", "QWidget", QString(), true},
            {"header font", "QHeaderView", QString(), false},
            {"item view font", "QAbstractItemView", QString(), false},
            {"table font", "QTableView", QString(), false},
            {"style sheet", "", sheet, false},
            {"widget font and style sheet", "QWidget", sheet, false}};
        for (const auto &c : cases) {
            for (const int orientation : {int(Qt::Horizontal), int(Qt::Vertical)}) {
                const QByteArray name = QByteArray(std::get<0>(c)) + (orientation == Qt::Horizontal ? ", horizontal" : ", vertical");
                QTest::newRow(name.constData()) << orientation << QByteArray(std::get<1>(c)) << std::get<2>(c)
                                                << std::get<3>(c);
            }
        }
    }

    void sectionsTakeTheSizeOfAParentlessCellUnderClassFonts()
    {
        QFETCH(int, orientation);
        QFETCH(QByteArray, fontClass);
        QFETCH(QString, styleSheet);
        QFETCH(bool, changesHeight);
        // Taken before any font or sheet is set, as the height that plainRow is compared with.
        const int usualRow = QTableView().verticalHeader()->defaultSectionSize();
        struct Kept
        {
            // Setting the application font again also drops every font given to a class.
            const QFont font = QApplication::font();
            const QString sheet = qApp->styleSheet();
            ~Kept()
            {
                QApplication::setFont(font);
                qApp->setStyleSheet(sheet);
            }
        } kept;
        if (!fontClass.isEmpty()) {
            QFont font = kept.font;
            // pointSize() is -1 for a font given in pixels, so a fixed size then takes the place
            // of the tripled one.
            font.setPointSize(kept.font.pointSize() > 0 ? kept.font.pointSize() * 3 : 30);
            QApplication::setFont(font, fontClass.constData());
        }
        qApp->setStyleSheet(styleSheet);

        const int plainRow = QTableView().verticalHeader()->defaultSectionSize();
        // Makes sure that the font really had, or had not, an effect; otherwise the next
        // comparison could pass on two unchanged heights.
        QCOMPARE(plainRow != usualRow, changesHeight);
        QCOMPARE(EncoderHeadersTable::plainTableRowHeight(), plainRow);
        const auto direction = Qt::Orientation(orientation);
        const EncoderHeadersTable cell(direction, nullptr);
        QCOMPARE(EncoderHeadersTable::parentlessSize(direction), cell.size());
    }

    void cellsFollowTheirSections()
    {
        HeaderWindow w(Qt::Horizontal, 3);
        w.header->setSectionCount(3);
        // Across the header a cell fills the whole height; along it, the loop compares each cell's
        // position with that of its section.
        QCOMPARE(w.header->height(), w.header->cell(0)->height());
        for (int section = 0; section < 3; ++section) {
            // Cells may become visible only after events are handled, hence the wait before the
            // position is read.
            QTRY_VERIFY(w.header->cell(section)->isVisible());
            QCOMPARE(w.header->cell(section)->x(), w.header->sectionViewportPosition(section));
        }
    }
};

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEncoderVelocityHeader)
#include "tst_encodervelocityheader.moc"
