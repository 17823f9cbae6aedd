/*
 * Tests the encoder pattern list at two levels with Qt Test. The model tests drive a bare model
 * and count its signals with spies, while the window tests put model, delegate and table together
 * in a shown window and check selection, clicks and row heights. Every test builds its own model,
 * so no state passes from one to the next and they can run in any order. The window tests need a
 * platform on which a window can become exposed.
 */
#include "encoder/patternlist/encoderpatterndelegate.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patternlist/encoderpatterntable.h"

#include "laidoutheight.h"
#include "shippedlanguage.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The list as the encoder input page sets it up.
struct ListWindow
{
    // The window is filled, sized and exposed before a test uses it, because row rectangles, row
    // heights and simulated clicks depend on a table that is laid out and visible.
    explicit ListWindow(int patterns)
    {
        table.setModel(&model);
        table.setItemDelegate(&delegate);
        model.setPatternCount(patterns);
        table.resize(200, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }

    // The table does not own its model or delegate. Both are declared before it, so the table is
    // destroyed first and never points at a dead object.
    EncoderPatternModel model;
    EncoderPatternDelegate delegate;
    EncoderPatternTable table;
};

// A pattern as a new row must hold it (the defaults every new pattern starts from).
void verifyDefault(const EncoderPatternSetting &p)
{
    // A failed check returns from this helper only: the calling test is marked as failed but
    // carries on.
    QCOMPARE(int(p.type()), 0);
    QCOMPARE(p.staticArea(), 0);
    QVERIFY(p.checkSpeed());
    QVERIFY(!p.checkIndepend());
    QVERIFY(!p.checkAngularSpeed());
    QCOMPARE(p.independ1_or_Static12_FromSpeed_2Input(), -2000);
    QCOMPARE(p.independ4_ToSpeed_4Input(), 2000);
    QCOMPARE(p.staticAngularFromSpeed_4Input(), -360);
    QCOMPARE(p.staticAngularToSpeed_4Input(), 360);
    QCOMPARE(p.divisorCount_2input(), 1);
    QCOMPARE(p.speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, 2000, 0)});
    // The limits run from 2000 down to -2000 here, the reverse of speeds() above, so the two
    // defaults cannot be swapped.
    QCOMPARE(p.speeds4Input(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(2000, -2000, 0)});
    QCOMPARE(p.angularSpeeds4Input(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-360, 360, 255)});
    QCOMPARE(p.selectAreas4InputList(),
             QVector<QVector<EncoderSpeedArgs> >{QVector<EncoderSpeedArgs>{EncoderSpeedArgs(2000, -2000, 255)}});
    QVERIFY(p.patternComment().isEmpty());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and its
// partner then runs once per row.
class TestEncoderPatternModel : public QObject
{
    Q_OBJECT

private slots:
    void countKeepsExistingPatterns()
    {
        EncoderPatternModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setPatternCount(2);
        model.pattern(0)->setStaticArea(7);
        QSharedPointer<EncoderPatternSetting> first = model.pattern(0);
        QSharedPointer<EncoderPatternSetting> second = model.pattern(1);
        // Setting the count it already has must insert nothing, so the spy stays at the one
        // insertion made when the list grew from 0 to 2.
        model.setPatternCount(2);
        QCOMPARE(inserted.count(), 1);

        model.setPatternCount(4);
        QCOMPARE(model.rowCount(), 4);
        // Shared pointers compare by address, so this proves that growing keeps the same record
        // and not just an equal copy.
        QCOMPARE(model.pattern(0), first);
        QCOMPARE(model.pattern(1), second);
        QCOMPARE(first->staticArea(), 7);
        verifyDefault(*model.pattern(2));
        verifyDefault(*model.pattern(3));
        // New patterns are records of their own.
        QVERIFY(model.pattern(2) != model.pattern(3));
        model.pattern(2)->setStaticArea(3);
        QCOMPARE(model.pattern(3)->staticArea(), 0);

        model.setPatternCount(1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.pattern(0), first);
        QVERIFY(model.pattern(1).isNull());
        // A record an editor still holds stays alive after its row is gone.
        QCOMPARE(second->type(), NotUsed);
        model.setPatternCount(0);
        QCOMPARE(model.rowCount(), 0);
        // Each shrink is one removal however many rows go: 4 to 1 gives the first signal, 1 to 0
        // the second.
        QCOMPARE(removed.count(), 2);
        QVERIFY(model.pattern(0).isNull());
        QVERIFY(model.pattern(-1).isNull());
    }

    void badRowsAreRefused_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        // The model under test has three rows, 0 to 2. Appending would use row 3, so row 4 is the
        // first position past the end.
        QTest::newRow("insert past the end") << true << 4 << 1;
        QTest::newRow("insert before the start") << true << -1 << 1;
        // Row 2 exists, but a count of two would also take row 3, so the whole request is refused
        // and row 2 stays.
        QTest::newRow("remove two from the last row") << false << 2 << 2;
        QTest::newRow("remove before the start") << false << -1 << 1;
    }

    void badRowsAreRefused()
    {
        QFETCH(bool, insert);
        QFETCH(int, row);
        QFETCH(int, count);
        EncoderPatternModel model;
        model.setPatternCount(3);
        // The "about to" signals come first in any change, so a count of zero shows that the
        // refusal happens before views are told anything.
        QSignalSpy changes(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QVERIFY(!(insert ? model.insertRows(row, count) : model.removeRows(row, count)));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(changes.count() + removals.count(), 0);
    }

    void useTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("not used") << 0 << "Pattern 2\nNot Used";
        QTest::newRow("static") << 1 << "Pattern 2\nStatic input";
        QTest::newRow("encoder") << 2 << "Pattern 2\nEncoder input";
        // A value with no known type leaves the second line empty, yet the line break stays. The
        // number shown is the row plus one, so row 1 reads "Pattern 2".
        QTest::newRow("unknown") << 7 << "Pattern 2\n";
    }

    void useTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        EncoderPatternModel model;
        model.setPatternCount(4);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy typeChanged(model.pattern(1).data(), &EncoderPatternSetting::typeChanged);
        model.setUseType(1, UseType(type));
        QCOMPARE(model.index(1, 0).data().toString(), text);
        // A new pattern already has type 0, so setting 0 again changes nothing in the record. The
        // model still reports dataChanged once in every case.
        QCOMPARE(typeChanged.count(), type == 0 ? 0 : 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(1, 0));
        QCOMPARE(changed.first().at(2).value<QVector<int> >(), QVector<int>{Qt::DisplayRole});
        QCOMPARE(model.index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // Outside the list nothing happens.
        model.setUseType(4, StaticInput);
        model.setUseType(-1, StaticInput);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.index(4, 0).data().isValid());
    }

    void currentRow()
    {
        ListWindow w(4);
        QSignalSpy current(&w.table, &EncoderPatternTable::currentSelectionChanged);
        w.table.setCurrentSelectedIndex(2);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.last().at(0).toInt(), 2);
        // With four rows, 4 is out of range and is ignored: no signal, and row 2 stays current.
        // Compare -1 below, which clears the selection and is reported.
        w.table.setCurrentSelectedIndex(4);
        QCOMPARE(current.count(), 1);
        QCOMPARE(w.table.currentIndex().row(), 2);
        // visualRect() is in viewport coordinates, so the click must go to the viewport and not to
        // the table itself.
        QTest::mouseClick(w.table.viewport(), Qt::LeftButton, {}, w.table.visualRect(w.model.index(0, 0)).center());
        QCOMPARE(current.last().at(0).toInt(), 0);
        QVERIFY(w.table.selectionModel()->isRowSelected(0, QModelIndex()));
        w.table.setCurrentSelectedIndex(-1);
        QCOMPARE(current.last().at(0).toInt(), -1);
        QVERIFY(!w.table.currentIndex().isValid());
        // Read only: a double click opens nothing.
        QTest::mouseDClick(w.table.viewport(), Qt::LeftButton, {}, w.table.visualRect(w.model.index(1, 0)).center());
        QVERIFY(!w.table.indexWidget(w.model.index(1, 0)));
    }

    void entriesShowTwoLines()
    {
        ListWindow w(3);
        w.model.setUseType(2, EncoderInput);
        const QSize hint = w.model.index(0, 0).data(Qt::SizeHintRole).toSize();
        QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
        QCOMPARE(hint.height(), 2 * metrics.height());
        // The hint is a lower bound, as the row may grow beyond it.
        QVERIFY(w.table.rowHeight(0) >= hint.height());
        QCOMPARE(w.table.rowHeight(2), w.table.rowHeight(0));
        // The picture is saved only when this variable names a folder; otherwise the test ends
        // here.
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            w.model.setUseType(1, StaticInput);
            w.table.setCurrentSelectedIndex(1);
            QTest::qWait(50);
            QVERIFY(w.table.grab().save(folder + QStringLiteral("/patternlist.png")));
        }
    }

    // Both lines of every entry are shown whole in each language of the application, in the
    // list's own font: the entries grow where its script needs taller lines than the model's
    // measure gives.
    void entriesShowBothLinesInTheListsFont_data() { ShippedLanguage::rows(); }

    void entriesShowBothLinesInTheListsFont()
    {
        QFETCH(QString, language);
        QFETCH(bool, switched);
        ShippedLanguage catalogue(language);
        QVERIFY(catalogue.isLoaded());
        // The language is chosen either before the window is filled or after it, so rows must also
        // fit when the text changes under a visible list.
        if (!switched)
            QVERIFY(catalogue.choose());
        ListWindow w(3);
        w.model.setUseType(1, StaticInput);
        w.model.setUseType(2, EncoderInput);
        if (switched)
            QVERIFY(catalogue.choose());
        // Cut rows are collected and reported together, so one run names every entry that does not
        // fit.
        QStringList cut;
        // The row height includes the grid line, which text cannot use: a 40 px row with a grid
        // leaves 39 px.
        const int grid = w.table.showGrid() ? 1 : 0;
        for (int row = 0; row < w.model.rowCount(); ++row) {
            const QString text = w.model.index(row, 0).data().toString();
            QCOMPARE(text.count(QLatin1Char('\n')), 1);
            const qreal needed = laidOutHeight(w.table.font(), text);
            if (needed > w.table.rowHeight(row) - grid)
                cut << QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(text).arg(needed).arg(w.table.rowHeight(row) - grid);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

// The class is declared in a source file, so its generated moc code has to be included below it.
QTEST_MAIN(TestEncoderPatternModel)
#include "tst_encoderpatternmodel.moc"
