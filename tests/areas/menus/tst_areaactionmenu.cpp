/*
 * Drives an area action menu against a real area table and reads back which of its actions are
 * enabled. The states depend on the current row, on what is drawn in the table, on the copy
 * buffer, on the laser-off area and on the switch that allows actions at all; states() turns them
 * into a string of seven digits to compare. Several tests set a state behind the menu's back, so
 * that whether it survives tells whether a refresh ran. The rest cover triggering, a destroyed or
 * replaced model and a language change.
 */
#include <QAction>
#include <QEvent>
#include <QSignalSpy>
#include <QtTest>

#include "areas/menus/areaactionmenu.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <memory>

namespace {

// Rows run from 0 to 5; truthTable passes kRows itself as a row just past the end.
constexpr int kRows = 6;

std::unique_ptr<AreaTableModel> menuTable()
{
    auto table = std::make_unique<AreaTableModel>();
    table->updateRegionFactory();
    table->setRegionCount(3);
    table->setItemCount(kRows);
    table->setRestRegions(30);
    table->setWarningRange(5000.0);
    return table;
}

// Fills points 100 to 300 of region 1, 201 points at distance 1000 with a vertex at each end, so
// that the area no longer counts as empty. The points are changed in a local vector, so nothing
// reaches the region before setPoints.
void drawInto(AreaTableModel &table, int row)
{
    RegionObject *region = table.localArea(row)->regionObjectAt(1);
    QVector<RegionPoint> points = region->points();
    for (int i = 100; i <= 300; ++i) {
        points[i].setDistance(1000);
        points[i].vertex = i == 100 || i == 300;
    }
    region->setPoints(points);
}

// Enabled states of the seven actions as a string of 0 and 1, Undo first.
QString states(const AreaActionMenu &menu)
{
    QString result;
    // Counts through the enum values, which have to stay consecutive from Undo to Delete All. An
    // empty area gives 1111000: Undo, Redo, Copy and Cut on, Paste, Delete and Delete All off.
    for (int key = AreaActionMenu::UndoAction; key <= AreaActionMenu::DeleteAllAction; ++key)
        result += menu.action(AreaActionMenu::AreaAction(key))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return result;
}

} // namespace

class TestAreaActionMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void actionsTextsAndShortcuts();
    void truthTable_data();
    void truthTable();
    void pasteFollowsCopyOfTheCurrentRow();
    void refreshOnlyForTheCurrentRow();
    void triggersActOnTheCurrentArea();
    void goneModel();
    void languageChange();
};

// QTest calls this once after the last test, when the local tables and menus are gone; the plugins
// manager is a shared instance that is destroyed only here.
void TestAreaActionMenu::cleanupTestCase()
{
    PluginsManager::destroyInstance();
}

void TestAreaActionMenu::actionsTextsAndShortcuts()
{
    AreaActionMenu menu;
    QCOMPARE(states(menu), QStringLiteral("0000000"));
    const QStringList texts{"Undo", "Redo", "Copy", "Cut", "Paste", "Delete", "Delete All"};
    const QStringList tips{"Undo changes", "Redo changes", "Copy the current Area", "Cut the current Area",
                           "Paste into the current Area", "Delete the current Area", "Delete All Areas"};
    const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_X),
                                   QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_Delete),
                                   QKeySequence(Qt::CTRL | Qt::Key_Delete)};
    for (int key = 0; key < 7; ++key) {
        QAction *action = menu.action(AreaActionMenu::AreaAction(key));
        QVERIFY(action);
        QCOMPARE(action->text(), texts.at(key));
        QCOMPARE(action->toolTip(), tips.at(key));
        QCOMPARE(action->shortcut(), keys.at(key));
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(menu.action(AreaActionMenu::AreaAction(7)), nullptr);
    // In menu order, with the separator before Delete.
    const QList<QAction *> listed = menu.actions();
    QCOMPARE(listed.size(), 8);
    QVERIFY(listed.at(5)->isSeparator());
    QCOMPARE(listed.at(6), menu.action(AreaActionMenu::DeleteAction));
}

void TestAreaActionMenu::truthTable_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("laserOffArea");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected"); // Undo Redo Copy Cut Paste Delete DeleteAll

    // Delete All looks at the whole table and so can be on with no current row; Delete needs the
    // current row itself to be drawn.
    QTest::newRow("none current, all empty") << -1 << -1 << false << false << true << "0000000";
    QTest::newRow("none current, one drawn") << -1 << -1 << false << true << true << "0000001";
    QTest::newRow("empty area") << 2 << -1 << false << false << true << "1111000";
    QTest::newRow("drawn area") << 2 << -1 << false << true << true << "1111011";
    QTest::newRow("drawn area, copy buffer") << 2 << -1 << true << true << true << "1111111";
    // The laser-off row 2 loses everything but Delete All, though it is drawn and the buffer is
    // full.
    QTest::newRow("laser-off area") << 2 << 2 << true << true << true << "0000001";
    QTest::newRow("reference area") << 0 << -1 << false << false << true << "1111000";
    QTest::newRow("not allowed") << 2 << -1 << true << true << false << "0000000";
    // Row 6 is treated like no current row, so only Delete All stays on.
    QTest::newRow("row beyond") << kRows << -1 << true << true << true << "0000001";
}

void TestAreaActionMenu::truthTable()
{
    QFETCH(int, current);
    QFETCH(int, laserOffArea);
    QFETCH(bool, copied);
    QFETCH(bool, drawn);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);

    const auto table = menuTable();
    table->setNoLaserAreaNumber(laserOffArea);
    if (drawn)
        drawInto(*table, 2);
    if (copied) {
        drawInto(*table, 4);
        table->copyArea(4);
        QVERIFY(!table->isCopyBufferEmpty());
    }
    AreaActionMenu menu;
    menu.setModel(table.get());
    menu.initializeActions();
    menu.setActionsEnabled(enabled);
    menu.setCurrentIndex(current);
    QCOMPARE(states(menu), expected);
}

void TestAreaActionMenu::pasteFollowsCopyOfTheCurrentRow()
{
    const auto table = menuTable();
    drawInto(*table, 3);
    AreaActionMenu menu;
    menu.setModel(table.get());
    menu.initializeActions();
    QCOMPARE(states(menu), QStringLiteral("0000001"));

    menu.setCurrentIndex(0);
    QCOMPARE(states(menu), QStringLiteral("1111001"));
    // Copy is offered on area 0 but copies nothing there.
    menu.action(AreaActionMenu::CopyAction)->trigger();
    QVERIFY(table->isCopyBufferEmpty());
    QCOMPARE(states(menu), QStringLiteral("1111001"));

    menu.setCurrentIndex(3);
    QCOMPARE(states(menu), QStringLiteral("1111011"));
    menu.action(AreaActionMenu::CopyAction)->trigger();
    // Paste turns on without a new current row: the copy has to reach the menu by itself.
    QCOMPARE(states(menu), QStringLiteral("1111111"));

    menu.setActionsEnabled(false);
    QCOMPARE(states(menu), QStringLiteral("0000000"));
    // Unchanged: no refresh, so a state set meanwhile stays.
    menu.action(AreaActionMenu::UndoAction)->setEnabled(true);
    menu.setActionsEnabled(false);
    QVERIFY(menu.action(AreaActionMenu::UndoAction)->isEnabled());
    menu.initializeActions(); // only the first call refreshes
    QVERIFY(menu.action(AreaActionMenu::UndoAction)->isEnabled());
}

void TestAreaActionMenu::refreshOnlyForTheCurrentRow()
{
    // The report below covers rows 3 to 5. Row 2 lies just outside, and 3, 4 and 5 check both ends
    // and the middle. Paste is off by right, as the buffer is empty, so a refresh clears the
    // forced state.
    for (int current : {2, 3, 4, 5}) {
        const auto table = menuTable();
        AreaActionMenu menu;
        menu.setModel(table.get());
        menu.setCurrentIndex(current);
        QCOMPARE(states(menu), QStringLiteral("1111000"));
        // A state set behind the menu's back shows whether a report refreshed it.
        menu.action(AreaActionMenu::PasteAction)->setEnabled(true);
        emit table->actionStateChanged(table->index(3, 0), table->index(5, 0));
        const bool refreshed = current >= 3 && current <= 5;
        QCOMPARE(menu.action(AreaActionMenu::PasteAction)->isEnabled(), !refreshed);
        // Invalid indexes never refresh.
        menu.action(AreaActionMenu::PasteAction)->setEnabled(true);
        emit table->actionStateChanged(QModelIndex(), QModelIndex());
        QVERIFY(menu.action(AreaActionMenu::PasteAction)->isEnabled());
    }
}

void TestAreaActionMenu::triggersActOnTheCurrentArea()
{
    const auto table = menuTable();
    drawInto(*table, 2);
    drawInto(*table, 4);
    AreaActionMenu menu;
    menu.setModel(table.get());
    menu.initializeActions();
    menu.setCurrentIndex(2);

    // The steps build on each other: the cut empties row 2 and fills the buffer, undo and redo
    // move the area back and forth, and the paste then needs what the cut left in the buffer.
    menu.action(AreaActionMenu::CutAction)->trigger();
    QVERIFY(table->isAreaEmpty(2));
    QVERIFY(!table->isCopyBufferEmpty());
    menu.action(AreaActionMenu::UndoAction)->trigger();
    QVERIFY(!table->isAreaEmpty(2));
    menu.action(AreaActionMenu::RedoAction)->trigger();
    QVERIFY(table->isAreaEmpty(2));
    menu.action(AreaActionMenu::PasteAction)->trigger();
    QVERIFY(!table->isAreaEmpty(2));
    menu.action(AreaActionMenu::DeleteAction)->trigger();
    QVERIFY(table->isAreaEmpty(2));
    QVERIFY(!table->isAreaEmpty(4));
    menu.action(AreaActionMenu::DeleteAllAction)->trigger();
    QVERIFY(table->areAllAreasEmpty());
    // Paste stays on because deleting leaves the copy buffer alone; Delete and Delete All are off
    // with nothing left to delete.
    QCOMPARE(states(menu), QStringLiteral("1111100"));

    // The page's rest of regions reaches the model.
    menu.setRestRegions(0);
    QCOMPARE(table->restRegions(), 0);
}

void TestAreaActionMenu::goneModel()
{
    auto table = menuTable();
    AreaActionMenu menu;
    menu.setModel(table.get());
    menu.setCurrentIndex(2);
    QCOMPARE(states(menu), QStringLiteral("1111000"));
    // Destroys the model while the menu is still set to it. The menu has to notice, give null from
    // model() and take triggers and setters without touching the table.
    table.reset();
    QCOMPARE(menu.model(), nullptr);
    for (int key = 0; key < 7; ++key)
        menu.action(AreaActionMenu::AreaAction(key))->trigger();
    menu.setRestRegions(3);
    menu.setCurrentIndex(2);
    QCOMPARE(states(menu), QStringLiteral("0000000"));

    // A replaced model no longer reaches the menu.
    auto first = menuTable();
    auto second = menuTable();
    menu.setModel(first.get());
    menu.setModel(second.get());
    menu.setCurrentIndex(3);
    // The first table reports rows 0 to 5, which include the current row 3; if it were still
    // connected, the refresh would clear this forced state.
    menu.action(AreaActionMenu::PasteAction)->setEnabled(true);
    emit first->actionStateChanged(first->index(0, 0), first->index(5, 0));
    QVERIFY(menu.action(AreaActionMenu::PasteAction)->isEnabled());
}

void TestAreaActionMenu::languageChange()
{
    AreaActionMenu menu;
    QAction *undo = menu.action(AreaActionMenu::UndoAction);
    undo->setText(QStringLiteral("x"));
    undo->setToolTip(QStringLiteral("y"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the texts can be checked on the next line. With no translator
    // installed here the source texts come back.
    QCoreApplication::sendEvent(&menu, &change);
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo changes"));
}

QTEST_MAIN(TestAreaActionMenu)
#include "tst_areaactionmenu.moc"
