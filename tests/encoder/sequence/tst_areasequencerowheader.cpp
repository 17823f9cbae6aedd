/*
 * Gives two AreaSequenceTable widgets the same changes, one with an AreaSequenceRowHeader and one
 * with a plain QHeaderView, and expects no difference in size or look. TablePair holds both tables
 * in one window; apply() sends one step to both, and difference() returns the first mismatch as
 * text, so an empty text means they agree. The data test takes its steps either with the window
 * already shown, comparing after each one, or hidden, comparing once at the end. A separate test
 * checks the row header that a fresh table comes with.
 */
#include "encoder/sequence/areasequencerowheader.h"
#include "encoder/sequence/areasequencetable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

namespace {

// Two area sequence tables side by side in one window: one with its own row header, which
// keeps the titles' measured sizes, and one with a plain row header set up as the table's.
struct TablePair
{
    TablePair()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&measured);
        layout->addWidget(&plain);
        // Both row headers are put in the same way, so that they differ in their class alone.
        install(measured, new AreaSequenceRowHeader);
        // A bare QHeaderView starts with clickable and highlighted sections off, while QTableView
        // switches both on for the row header it makes itself. Without these two settings the
        // plain side would not stand for a table's usual header.
        auto *header = new QHeaderView(Qt::Vertical);
        header->setSectionsClickable(true);
        header->setHighlightSections(true);
        install(plain, header);
        // Neither takes the focus (and with it a current row) when the window is shown.
        measured.setFocusPolicy(Qt::NoFocus);
        plain.setFocusPolicy(Qt::NoFocus);
        window.resize(900, 300);
    }

    // The order matters: setVerticalHeader makes the header a child of the table, and stackUnder
    // works only between siblings, so it has to come second. The table replaces the row header it
    // had, so each call needs a header of its own. The resize mode is set for the whole header,
    // which covers rows added later as well.
    static void install(AreaSequenceTable &table, QHeaderView *header)
    {
        table.setVerticalHeader(header);
        header->stackUnder(table.horizontalHeader());
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }

    // What differs between the two tables, or an empty text.
    QString difference()
    {
        // The checks run from coarse to fine, so a failure is reported by its likely cause, such
        // as a row height, before the pixels that follow from it. The counts are compared first
        // because the loop asks both headers for the same row numbers.
        const QHeaderView *ours = measured.verticalHeader();
        const QHeaderView *theirs = plain.verticalHeader();
        if (ours->count() != theirs->count())
            return QStringLiteral("rows %1 and %2").arg(ours->count()).arg(theirs->count());
        for (int row = 0; row < ours->count(); ++row) {
            if (ours->sectionSize(row) != theirs->sectionSize(row))
                return QStringLiteral("row %1 height %2 and %3").arg(row).arg(ours->sectionSize(row)).arg(theirs->sectionSize(row));
        }
        if (ours->sizeHint() != theirs->sizeHint() || ours->geometry() != theirs->geometry())
            return QStringLiteral("row header width %1 and %2").arg(ours->width()).arg(theirs->width());
        if (measured.verticalScrollBar()->maximum() != plain.verticalScrollBar()->maximum())
            return QStringLiteral("scroll range %1 and %2")
                .arg(measured.verticalScrollBar()->maximum())
                .arg(plain.verticalScrollBar()->maximum());
        for (int column = 0; column < 3; ++column) {
            if (measured.columnWidth(column) != plain.columnWidth(column))
                return QStringLiteral("column %1 width %2 and %3").arg(column).arg(measured.columnWidth(column)).arg(plain.columnWidth(column));
        }
        // grab() paints the whole table with its headers and scroll bars, so this catches what the
        // measurements above cannot, such as text position, colours or the painted state of a
        // section.
        if (measured.grab().toImage() != plain.grab().toImage())
            return QStringLiteral("pixels");
        return QString();
    }

    // The first word of a step picks the change and the rest are its arguments: "static 2 9 15 99"
    // sets the static areas {2, 9, 15, 99} and turns the encoder on. Both tables have the change
    // before the caller compares them. An unknown first word changes nothing, so a new kind of
    // step needs its own branch here.
    void apply(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        for (AreaSequenceTable *table : {&measured, &plain}) {
            if (words.first() == QLatin1String("count")) {
                table->setAreaCount(words.at(1).toInt());
            } else if (words.first() == QLatin1String("static")) {
                QList<int> areas;
                for (int i = 1; i < words.size(); ++i)
                    areas << words.at(i).toInt();
                table->setStaticAreas(areas);
                table->setEncoderEnabled(true);
            } else if (words.first() == QLatin1String("font")) {
                // Works on a copy of the header's own font and hands it back to the header, so the
                // cells keep their font and only the row titles have to be measured again.
                QFont font = table->verticalHeader()->font();
                font.setPointSize(words.at(1).toInt());
                table->verticalHeader()->setFont(font);
            } else if (words.first() == QLatin1String("family")) {
                QFont font = table->verticalHeader()->font();
                font.setFamily(words.at(1));
                table->verticalHeader()->setFont(font);
            } else if (words.first() == QLatin1String("style")) {
                table->setStyleSheet(QStringLiteral("QHeaderView::section { padding: %1px; }").arg(words.at(1)));
            } else if (words.first() == QLatin1String("enabled")) {
                table->setEnabled(words.at(1) == QLatin1String("1"));
            } else if (words.first() == QLatin1String("direction")) {
                table->setLayoutDirection(words.at(1) == QLatin1String("rtl") ? Qt::RightToLeft : Qt::LeftToRight);
            }
        }
    }

    // The window must stay declared before the tables. The layout makes the tables its children,
    // and members are destroyed in reverse order, so the tables leave the window before it goes.
    // The other way round, the window would delete children that are not on the heap.
    QWidget window;
    AreaSequenceTable measured;
    AreaSequenceTable plain;
};

} // namespace

class TestAreaSequenceRowHeader : public QObject
{
    Q_OBJECT

private slots:
    void installedAsRowHeader()
    {
        AreaSequenceTable table;
        // Gives the header sections to ask about, since sectionResizeMode(0) below needs an
        // existing row.
        table.setAreaCount(3);
        auto *header = qobject_cast<AreaSequenceRowHeader *>(table.verticalHeader());
        QVERIFY(header);
        QCOMPARE(header->orientation(), Qt::Vertical);
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::ResizeToContents);
        QVERIFY(header->sectionsClickable());
        QVERIFY(header->highlightSections());
        // Laid out and shown before the column header, as the table's own row header is.
        const QObjectList children = table.children();
        QVERIFY(children.indexOf(header) < children.indexOf(table.horizontalHeader()));
    }

    // After every step, the table with the kept sizes looks and measures as the plain one:
    // rows, header width, scroll range, columns and pixels.
    void sameAsPlainHeader_data()
    {
        QTest::addColumn<QStringList>("steps");
        // True compares after every step; false lets the steps pile up on a hidden window and
        // compares only once it is shown.
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("rows given hidden") << QStringList{"count 40"} << false;
        QTest::newRow("rows given shown") << QStringList{"count 40"} << true;
        QTest::newRow("fewer rows, then more") << QStringList{"count 40", "count 3", "count 60"} << true;
        QTest::newRow("titles of static areas") << QStringList{"count 8", "static 2 9 15 99"} << true;
        QTest::newRow("larger font") << QStringList{"count 20", "font 17"} << true;
        QTest::newRow("larger font while hidden") << QStringList{"count 20", "font 17"} << false;
        QTest::newRow("larger font, more rows") << QStringList{"count 5", "font 17", "count 9"} << true;
        QTest::newRow("other font family") << QStringList{"count 20", "family Liberation Mono"} << true;
        QTest::newRow("style sheet padding") << QStringList{"count 20", "style 9"} << true;
        QTest::newRow("disabled and enabled") << QStringList{"count 12", "enabled 0", "count 30", "enabled 1"} << true;
        QTest::newRow("right to left") << QStringList{"count 12", "direction rtl", "count 14"} << true;
    }

    void sameAsPlainHeader()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shownFirst);
        TablePair pair;
        if (shownFirst) {
            pair.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        }
        for (const QString &step : steps) {
            pair.apply(step);
            // A hidden window is left out here, as its layout is not brought up to date until it
            // is shown. For a visible one the comparison is retried, because item views put off
            // part of their layout to the event loop.
            if (pair.window.isVisible())
                QTRY_COMPARE_WITH_TIMEOUT(pair.difference(), QString(), TestWaits::eventMs);
        }
        if (!shownFirst) {
            pair.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        }
        QTRY_COMPARE_WITH_TIMEOUT(pair.difference(), QString(), TestWaits::eventMs);
        // Two tables without rows would also agree, so this makes sure that the comparison had
        // rows to look at.
        QVERIFY(pair.measured.verticalHeader()->count() > 0);
    }
};

QTEST_MAIN(TestAreaSequenceRowHeader)
#include "tst_areasequencerowheader.moc"
