/*
 * Tests the area sequence page in two settings: alone in a window, where clicks and setters act on
 * it directly, and registered inside a FunctionSelector, as the Function step uses it. Rows are
 * turned into texts such as "1:0,2", source area 1 going to areas 0 and 2, so that whole tables
 * can be compared as string lists. The tests follow how the select-all box and the rows affect
 * each other, how loaded entries are matched to rows, and how the area count, the areaMaxCount
 * property and the encoder's static areas decide which rows exist. Makers registered with
 * FunctionSelector are shared static state, which cleanup() resets after every test.
 */
#include "encoder/sequence/areasequencesettingwidget.h"

#include "encoder/sequence/areasequencetable.h"
#include "encoder/sequence/areasequencetablemodel.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/functionselector.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// An encoder page whose patterns select the areas the test gives it statically.
class StaticAreasEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    // Returns whatever the test last put into the public list, so the static areas can change
    // after the page has been built.
    QList<int> staticAreas() const override { return areas; }
    QList<int> areas;
};

// The page made last by makeStaticAreasEncoder. Its parent owns it, so the pointer may be used
// only while the FunctionSelector that asked for the page is alive.
StaticAreasEncoderPage *g_staticAreasEncoder = nullptr;

AbstractEncoderInputSettingWidget *makeStaticAreasEncoder(QWidget *parent)
{
    g_staticAreasEncoder = new StaticAreasEncoderPage(parent);
    return g_staticAreasEncoder;
}

struct PageWindow
{
    PageWindow()
    {
        // The page is shown and waited for because clickBox() sends real mouse events, which need
        // a visible box with its final geometry.
        page.resize(500, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    // Both lookups go by object name and give null when it does not match, so renaming either
    // widget in the page breaks every test that uses them.
    QCheckBox *box() const { return page.findChild<QCheckBox *>(QStringLiteral("selectAllCheck")); }
    AreaSequenceTable *table() const { return page.findChild<AreaSequenceTable *>(QStringLiteral("areaSequenceTable")); }
    // Aims near the left edge, at the indicator. A check box reacts only on its indicator and
    // text, and the default click position, the centre, can fall beyond them when the box is
    // stretched.
    void clickBox() const { QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(5, box()->height() / 2)); }

    // Writes the page's rows in the form that entries() reads: a row to areas 1 and 2 becomes
    // "0:1,2" and a row without destinations "0:". The allAssigned flag is not part of the text,
    // so load() checks it separately.
    QStringList rows() const
    {
        QStringList texts;
        for (const AreaSequenceDestination &row : page.actualAreaSequence()) {
            QStringList areas;
            for (int area : row.destination())
                areas << QString::number(area);
            texts << QStringLiteral("%1:%2").arg(row.areaId()).arg(areas.join(QLatin1Char(',')));
        }
        return texts;
    }

    AreaSequenceSettingWidget page;
};

// Entries written as "area:destination,destination".
QVector<AreaSequenceDestination> entries(const QStringList &texts)
{
    QVector<AreaSequenceDestination> list;
    for (const QString &text : texts) {
        // "1:0,2" gives source area 1 with destinations {0, 2}. Skipping empty parts matters for
        // "1:": the empty text after the colon would otherwise be converted to 0 and add area 0 as
        // a destination.
        const QStringList parts = text.split(QLatin1Char(':'));
        QVector<int> destination;
        for (const QString &area : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            destination << area.toInt();
        list << AreaSequenceDestination(nullptr, parts.at(0).toInt(), destination);
    }
    return list;
}

QStringList rowTexts(const QVector<AreaSequenceDestination> &rows)
{
    QStringList texts;
    for (const AreaSequenceDestination &row : rows) {
        QStringList areas;
        for (int area : row.destination())
            areas << QString::number(area);
        texts << QStringLiteral("%1:%2").arg(row.areaId()).arg(areas.join(QLatin1Char(',')));
    }
    return texts;
}

} // namespace

class TestAreaSequenceSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row too, and also when a test stopped at a failed check, so a maker
    // registered by one test does not put its page into the next test's FunctionSelector.
    void cleanup()
    {
        FunctionSelector::setAreaSequenceMaker(nullptr);
        FunctionSelector::setEncoderInputMaker(nullptr);
    }

    void selectAllBox_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<QList<int>>("assignedRows"); // rows given every other area first
        QTest::addColumn<QList<int>>("partialRows");  // rows given one other area first
        QTest::addColumn<int>("boxBefore");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<int>("boxAfter");
        QTest::addColumn<int>("changes");
        // With three areas a full row lists the two others and never its own area, so row 1 is
        // "1:0,2".
        const QStringList full = {"0:1,2", "1:0,2", "2:0,1"};
        const QStringList empty = {"0:", "1:", "2:"};
        QTest::newRow("nothing assigned") << 3 << QList<int>() << QList<int>() << int(Qt::Unchecked) << full << int(Qt::Checked) << 2;
        // Row 1 is full while rows 0 and 2 are empty, which makes the combined state partial; the
        // click then fills the remaining rows instead of clearing row 1.
        QTest::newRow("one row assigned") << 3 << QList<int>{1} << QList<int>() << int(Qt::PartiallyChecked) << full << int(Qt::Checked) << 2;
        QTest::newRow("one area of one row") << 3 << QList<int>() << QList<int>{2} << int(Qt::PartiallyChecked) << full << int(Qt::Checked) << 2;
        QTest::newRow("everything assigned") << 3 << QList<int>{0, 1, 2} << QList<int>() << int(Qt::Checked) << empty << int(Qt::Unchecked) << 2;
        // Without rows the table's combined state is checked, whatever the click.
        QTest::newRow("no rows") << 0 << QList<int>() << QList<int>() << int(Qt::Checked) << QStringList() << int(Qt::Checked) << 2;
    }

    void selectAllBox()
    {
        QFETCH(int, areas);
        QFETCH(QList<int>, assignedRows);
        QFETCH(QList<int>, partialRows);
        QFETCH(int, boxBefore);
        QFETCH(QStringList, rowsAfter);
        QFETCH(int, boxAfter);
        QFETCH(int, changes);
        PageWindow w;
        w.page.setActiveAreaCount(areas);
        for (int row : assignedRows)
            w.table()->setSelectAll(row, Qt::Checked);
        // Picks the next area and wraps at the end, so row 2 of 3 goes to area 0 and no row names
        // itself. The case without rows has an empty list here and never reaches the division by
        // zero.
        for (int row : partialRows)
            w.table()->setDestination(row, {(row + 1) % areas});
        // The table's own setters do not announce; the page's box follows the next change.
        emit w.table()->areaSequenceChanged();
        QCOMPARE(int(w.box()->checkState()), boxBefore);
        // Created after the setup, so that only signals caused by the click are counted.
        QSignalSpy changed(&w.page, &AbstractAreaSequenceSettingWidget::actualAreaSequenceChanged);
        w.clickBox();
        QCOMPARE(w.rows(), rowsAfter);
        QCOMPARE(int(w.box()->checkState()), boxAfter);
        QCOMPARE(changed.count(), changes);
        if (areas == 0) {
            w.clickBox();
            QCOMPARE(int(w.box()->checkState()), int(Qt::Checked));
        }
    }

    // Once the box has shown a partial choice, a click on it cleared again passes through the
    // partial state; it still gives every row every other area.
    void clickAfterPartialChoiceClearedSelectsAll()
    {
        PageWindow w;
        w.page.setActiveAreaCount(3);
        // Showing the partial state makes a QCheckBox tristate, and it stays so after going back
        // to unchecked. The next click therefore steps to partial and not straight to checked,
        // which is the path this test takes.
        w.table()->setDestination(2, {0});
        emit w.table()->areaSequenceChanged();
        QCOMPARE(w.box()->checkState(), Qt::PartiallyChecked);
        w.table()->setDestination(2, {});
        emit w.table()->areaSequenceChanged();
        QCOMPARE(w.box()->checkState(), Qt::Unchecked);
        w.clickBox();
        QCOMPARE(w.rows(), (QStringList{"0:1,2", "1:0,2", "2:0,1"}));
        QCOMPARE(w.box()->checkState(), Qt::Checked);
    }

    void boxFollowsTheRows()
    {
        PageWindow w;
        w.page.setActiveAreaCount(3);
        QSignalSpy changed(&w.page, &AbstractAreaSequenceSettingWidget::actualAreaSequenceChanged);
        // Every row gets both other areas, so the load alone has to bring the box to checked,
        // without a signal sent by hand as in selectAllBox().
        w.page.setAreaSequence({AreaSequenceDestination(nullptr, 0, {1, 2}), AreaSequenceDestination(nullptr, 1, {0, 2}),
                                AreaSequenceDestination(nullptr, 2, {0, 1})});
        QCOMPARE(w.box()->checkState(), Qt::Checked);
        QVERIFY(w.page.hasDestinationInEveryRow());
        QCOMPARE(changed.count(), 3);
        // Unchecking from code clears the rows just as a click on a checked box does.
        w.page.setSelectAllChecked(false);
        QCOMPARE(w.rows(), (QStringList{"0:", "1:", "2:"}));
        QVERIFY(!w.page.hasDestinationInEveryRow());
    }

    // Entries go to the row of their area; the row set follows the number of entries. A row
    // takes each other row once.
    void load()
    {
        PageWindow w;
        // No area count is set here, and four entries give the rows 0 to 3. The entry for area 9
        // has no row and is dropped, row 2 has no entry and stays empty, and {3, 3} is reduced to
        // a single 3.
        QVector<AreaSequenceDestination> entries = {AreaSequenceDestination(nullptr, 3, {0}),
                                                    AreaSequenceDestination(nullptr, 0, {1, 2, 3}, true),
                                                    AreaSequenceDestination(nullptr, 9, {0, 1}),
                                                    AreaSequenceDestination(nullptr, 1, {3, 3})};
        w.page.setAreaSequence(entries);
        QCOMPARE(w.rows(), (QStringList{"0:1,2,3", "1:3", "2:", "3:0"}));
        QVERIFY(w.page.actualAreaSequence().at(0).allAssigned());
        QVERIFY(!w.page.actualAreaSequence().at(1).allAssigned());
        QCOMPARE(w.box()->checkState(), Qt::PartiallyChecked);

        // One active area keeps the rows; the page still reports the count.
        w.page.setActiveAreaCount(1);
        QCOMPARE(w.page.activeAreaCount(), 1);
        QCOMPARE(w.rows(), (QStringList{"0:1,2,3", "1:3", "2:", "3:0"}));

        // With the encoder on the entries keep the static rows.
        w.page.setStaticAreas({2, 5});
        w.page.setEncoderEnabled(true);
        QCOMPARE(w.page.staticAreas(), (QList<int>{2, 5}));
        w.page.setAreaSequence({AreaSequenceDestination(nullptr, 5, {2}), AreaSequenceDestination(nullptr, 3, {2}),
                                AreaSequenceDestination(nullptr, 0, {2})});
        QCOMPARE(w.rows(), (QStringList{"2:", "5:2"}));
    }

    // A configuration lists the areas that have a destination (as read from a scanner) or one
    // entry for every area the record knows; the rows stay those of the active areas, and each
    // row takes its own entry or goes nowhere.
    void loadIntoTheActiveAreas_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("rows");
        // Unlike in load(), the area count is set before the entries arrive, so two entries still
        // leave all four rows, and rows 1 and 3 are empty.
        QTest::newRow("areas with a destination only") << 4 << QStringList() << QStringList{"0:1", "2:3"}
                                                       << QStringList{"0:1", "1:", "2:3", "3:"};
        // The first load fills every row. The second names only area 2, so rows 0, 1 and 3 must
        // lose their old destinations instead of keeping them.
        QTest::newRow("after another configuration")
            << 4 << QStringList{"0:1,2,3", "1:0,2,3", "2:0,1,3", "3:0,1,2"} << QStringList{"2:0"}
            << QStringList{"0:", "1:", "2:0", "3:"};
        // Builds 176 entries, all empty but the one for area 1. With three active areas, those for
        // areas 3 to 175 must not add rows.
        QStringList everyArea;
        for (int area = 0; area < 176; ++area)
            everyArea << QStringLiteral("%1:").arg(area);
        everyArea[1] = QStringLiteral("1:0,2");
        QTest::newRow("every area of the record") << 3 << QStringList() << everyArea << QStringList{"0:", "1:0,2", "2:"};
    }

    void loadIntoTheActiveAreas()
    {
        QFETCH(int, areas);
        QFETCH(QStringList, before);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, rows);
        AreaSequenceSettingWidget::install();
        // The page has to be registered before the selector is built, as the calls below count on
        // it being there already.
        FunctionSelector selector;
        // As the edit flow loads a configuration: the active count first, then the table.
        selector.editFinishedAreaCountNotifi(areas);
        if (!before.isEmpty())
            selector.setAreaSequenceSetting(entries(before));
        selector.setAreaSequenceSetting(entries(loaded));
        QCOMPARE(rowTexts(selector.areaSequenceSetting()), rows);
        // Entering the Function step hands the same count again: nothing is lost.
        selector.editFinishedAreaCountNotifi(areas);
        QCOMPARE(rowTexts(selector.areaSequenceSetting()), rows);
    }

    void areaMaxCount()
    {
        PageWindow w;
        QCOMPARE(w.page.activeAreaCount(), 1);
        w.page.setActiveAreaCount(4);
        w.page.setAreaSequence({AreaSequenceDestination(nullptr, 0, {1}), AreaSequenceDestination(nullptr, 1, {0}),
                                AreaSequenceDestination(nullptr, 2, {}), AreaSequenceDestination(nullptr, 3, {0})});
        // setProperty returns true only for a property declared with Q_PROPERTY. A misspelt or
        // removed name would become a dynamic property and return false, so this also checks the
        // declaration.
        QVERIFY(w.page.setProperty("areaMaxCount", 4));
        QCOMPARE(w.page.property("areaMaxCount").toInt(), 4);
        // Brings the active count below the stored maximum of 4, so the next write can tell the
        // cases apart: if an unchanged value were applied again, the count would jump from 2 back
        // to 4.
        w.page.setActiveAreaCount(2);
        // Writing the stored value again changes nothing, not even the active count.
        QSignalSpy changed(&w.page, &AbstractAreaSequenceSettingWidget::actualAreaSequenceChanged);
        w.page.setProperty("areaMaxCount", 4);
        QCOMPARE(w.page.activeAreaCount(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.rows(), (QStringList{"0:", "1:"}));
        // A value that differs from the stored one is applied to the active count as well, which
        // goes from 2 to 3 and adds an empty row 2.
        w.page.setProperty("areaMaxCount", 3);
        QCOMPARE(w.page.activeAreaCount(), 3);
        QCOMPARE(w.rows(), (QStringList{"0:", "1:", "2:"}));
    }

    void form()
    {
        AreaSequenceSettingWidget page;
        QCOMPARE(page.objectName(), QStringLiteral("areaSequence"));
        auto *group = page.findChild<QGroupBox *>(QStringLiteral("groupBox"));
        QCOMPARE(group->title(), QStringLiteral("Area sequence settings (Enabled)"));
        QVERIFY(group->font().bold());
        auto *table = page.findChild<AreaSequenceTable *>(QStringLiteral("areaSequenceTable"));
        // A child widget inherits its parent's font unless it sets its own, so the bold of the
        // group title would reach the cells if the table did not undo it.
        QVERIFY(!table->font().bold());
        QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("selectAllCheck"))->text(), QStringLiteral("Select all combinations"));
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        // No limit: a fully assigned row stays editable and unshaded.
        page.setActiveAreaCount(2);
        // Row 0 of two areas is now full with its single possible destination, area 1. An invalid
        // background value means that the model asks for no shading.
        table->setAllCombination(Qt::Checked);
        const QModelIndex destination = table->sequenceModel()->index(0, AreaSequenceTableModel::DestinationColumn);
        QVERIFY(table->sequenceModel()->flags(destination).testFlag(Qt::ItemIsEditable));
        QVERIFY(!destination.data(Qt::BackgroundRole).isValid());
    }

    // The Function step with the page registered drives the rows.
    void functionStep()
    {
        // Both makers are set before the selector is constructed, because the page is looked up in
        // it straight afterwards. The selector also has to outlive each use of
        // g_staticAreasEncoder below.
        AreaSequenceSettingWidget::install();
        FunctionSelector::setEncoderInputMaker(&makeStaticAreasEncoder);
        FunctionSelector selector;
        auto *page = qobject_cast<AreaSequenceSettingWidget *>(selector.findChild<QWidget *>(QStringLiteral("areaSequence")));
        QVERIFY(page);
        auto *table = page->findChild<AreaSequenceTable *>();
        selector.editFinishedAreaCountNotifi(3);
        QCOMPARE(table->sequenceModel()->rowCount(), 3);
        // All three rows are still empty, and the step counts as complete only once each row has a
        // destination.
        QVERIFY(!selector.isAreaSequenceComplete());
        selector.setAreaSequenceSetting({AreaSequenceDestination(nullptr, 0, {1}), AreaSequenceDestination(nullptr, 1, {2}),
                                         AreaSequenceDestination(nullptr, 2, {0})});
        QVERIFY(selector.isAreaSequenceComplete());
        QCOMPARE(selector.areaSequenceSetting().at(2).destination(), QVector<int>{0});

        // Set before the encoder is switched on, since that is when the rows are taken from this
        // list. {5, 2, 255} gives two rows in ascending order: area 2, titled "From area 3"
        // because titles count from one, and area 5, titled "From area 6". 255 gets no row.
        g_staticAreasEncoder->areas = {5, 2, 255};
        selector.setModified(false);
        selector.setEncoderInputChecked(true);
        QVERIFY(selector.isEncoderInputChecked());
        QCOMPARE(table->sequenceModel()->rowCount(), 2);
        QCOMPARE(table->sequenceModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("From area 3"));
        QCOMPARE(table->sequenceModel()->headerData(1, Qt::Vertical).toString(), QStringLiteral("From area 6"));
        QVERIFY(!selector.isAreaSequenceComplete());

        // An edit on the page marks the step changed.
        selector.setModified(false);
        // No signal is sent by hand here, unlike after setSelectAll and setDestination in the
        // tests above: this change reaches the selector by itself. Each of the two rows gets the
        // other's area, which completes the step.
        table->setAllCombination(Qt::Checked);
        QVERIFY(selector.isModified());
        QVERIFY(selector.isAreaSequenceComplete());

        // Runs only when the variable names a folder, which must already exist, as saving an image
        // does not create one. The encoder is switched off first so that the rows follow the area
        // count of 6 again. The entries mix full, partial and empty rows to show each state in one
        // picture.
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            selector.setEncoderInputChecked(false);
            selector.editFinishedAreaCountNotifi(6);
            selector.setAreaSequenceSetting({AreaSequenceDestination(nullptr, 0, {1, 2, 3, 5}), AreaSequenceDestination(nullptr, 1, {0}),
                                             AreaSequenceDestination(nullptr, 2, {0, 1, 3, 4, 5}), AreaSequenceDestination(nullptr, 3, {}),
                                             AreaSequenceDestination(nullptr, 4, {5}), AreaSequenceDestination(nullptr, 5, {0, 1, 2, 3, 4})});
            selector.setAreaSequenceChecked(true);
            selector.findChild<QWidget *>(QStringLiteral("areaSequenceButton"))->setProperty("checked", true);
            selector.resize(1100, 640);
            selector.show();
            QVERIFY(QTest::qWaitForWindowExposed(&selector));
            QVERIFY(selector.grab().save(folder + QStringLiteral("/areasequencepage.png")));
        }
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAreaSequenceSettingWidget)
#include "tst_areasequencesettingwidget.moc"
