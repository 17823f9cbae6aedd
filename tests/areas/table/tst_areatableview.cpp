/*
 * Runs AreaTableView in a shown window over a model of six areas, either directly or transposed by
 * InverterProxyModel, and checks selection, hidden areas, fixed width, context menu, first show
 * and drop indicator. TableWindow ties model, proxy, view and layout together; a test calls show()
 * before it asks for cell positions, because these depend on the laid out view.
 * ResettableAreaTable lets a test trigger a model reset, and RecordingStyle sits beneath the
 * table's style to catch the rectangle that reaches it.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "areas/areapreview.h"
#include "areas/menus/areaactionmenu.h"
#include "areas/table/areatableview.h"
#include "areas/table/areatableviewstyle.h"
#include "model/areas/areatablemodel.h"
#include "model/areas/inverterproxymodel.h"

namespace {

// The area model as the pages fill it, able to announce a reset as any model may.
class ResettableAreaTable : public AreaTableModel
{
public:
    // Resets without changing any data, so whatever differs afterwards comes from how the view
    // handles the reset. The two calls are protected in the Qt model, hence the subclass.
    void announceReset()
    {
        beginResetModel();
        endResetModel();
    }
};

// Paints into an image and remembers the rectangle of the drop indicator it was asked for.
class RecordingStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorItemViewItemDrop)
            rects.append(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const in QStyle and still has to record.
    mutable QVector<QRect> rects;
};

struct TableWindow
{
    explicit TableWindow(bool transposed)
    {
        // Installed before the model gets its areas and before the view asks for previews.
        AreaPreview::installAsAreaTablePreview();
        model.setItemCount(6);
        proxy.setSourceModel(&model);
        view = new AreaTableView(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        // The cast gives both branches of the choice one pointer type.
        view->setModel(transposed ? static_cast<QAbstractItemModel *>(&proxy) : &model);
        window.resize(600, 500);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QPoint cellCentre(int area) const
    {
        // An area is a row in the vertical table and a column in the transposed one; the first
        // cell of it stands for the whole area. The result is in viewport coordinates, as
        // mouseClick on the viewport needs.
        const bool vertical = view->isVertical();
        const QModelIndex index = view->model()->index(vertical ? area : 0, vertical ? 0 : area);
        return view->visualRect(index).center();
    }

    // Declared before the window, so they are destroyed after it: the view, a child of the window,
    // goes first while its models still exist.
    ResettableAreaTable model;
    InverterProxyModel proxy;
    QWidget window;
    AreaTableView *view = nullptr;
};

} // namespace

class TestAreaTableView : public QObject
{
    Q_OBJECT

private slots:
    void clickReportsTheArea_data();
    void clickReportsTheArea();
    void selectingBeyondTheCountDoesNothing();
    void firstAreaVisibilitySurvivesReset_data();
    void firstAreaVisibilitySurvivesReset();
    void verticalWidthIsFixedToContent();
    void contextMenuWithoutUndoRedo();
    void firstShowLeavesVirginOnce();
    void dropIndicatorSpansTheWidth();
};

void TestAreaTableView::clickReportsTheArea_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::newRow("areas in rows") << false;
    QTest::newRow("areas in columns") << true;
}

void TestAreaTableView::clickReportsTheArea()
{
    QFETCH(bool, transposed);
    TableWindow w(transposed);
    AreaActionMenu menu;
    w.view->setActionMenu(&menu);
    w.show();
    QCOMPARE(w.view->isVertical(), !transposed);
    QCOMPARE(w.view->itemCount(), 6);
    QSignalSpy selected(w.view, &AreaTableView::currentSelectionChanged);
    QTest::mouseClick(w.view->viewport(), Qt::LeftButton, Qt::NoModifier, w.cellCentre(3));
    // One click gives one signal, and the attached menu follows to the same area.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    QCOMPARE(w.view->currentSelectedIndex(), 3);
    QCOMPARE(menu.currentIndex(), 3);

    // Selecting from code signals as a click does. Area 5 is row 5 in the vertical table and
    // column 5 in the transposed one.
    w.view->setCurrentSelectedIndex(5);
    QCOMPARE(selected.last().at(0).toInt(), 5);
    QCOMPARE(w.view->currentIndex().row(), transposed ? 0 : 5);
    QCOMPARE(w.view->currentIndex().column(), transposed ? 5 : 0);
}

void TestAreaTableView::selectingBeyondTheCountDoesNothing()
{
    TableWindow w(false);
    w.show();
    w.view->setCurrentSelectedIndex(2);
    // The spy starts after area 2 was selected, so a count of 0 means that nothing was signalled
    // from here on.
    QSignalSpy selected(w.view, &AreaTableView::currentSelectionChanged);
    // With six areas the last index is 5: 6 is the first one beyond, 60 is far beyond.
    w.view->setCurrentSelectedIndex(6);
    w.view->setCurrentSelectedIndex(60);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(w.view->currentSelectedIndex(), 2);
    // Minus one clears the selection, but without a signal.
    w.view->setCurrentSelectedIndex(-1);
    QCOMPARE(w.view->currentSelectedIndex(), -1);
    QCOMPARE(selected.count(), 0);
}

void TestAreaTableView::firstAreaVisibilitySurvivesReset_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("visible");
    QTest::newRow("rows, hidden") << false << false;
    QTest::newRow("rows, shown") << false << true;
    QTest::newRow("columns, hidden") << true << false;
}

void TestAreaTableView::firstAreaVisibilitySurvivesReset()
{
    QFETCH(bool, transposed);
    QFETCH(bool, visible);
    TableWindow w(transposed);
    w.show();
    w.view->setItemVisible(0, visible);
    QCOMPARE(w.view->isItemHidden(0), !visible);
    // Visibility was set through the view and must outlast the reset. Area 1 is checked too, so
    // that hiding does not spread to a neighbour.
    w.model.announceReset();
    QCOMPARE(w.view->isItemHidden(0), !visible);
    QVERIFY(!w.view->isItemHidden(1));
}

void TestAreaTableView::verticalWidthIsFixedToContent()
{
    TableWindow w(false);
    w.show();
    // Room for the vertical scroll bar, the frame on both sides, the columns and the row header.
    // Minimum and maximum both equal this sum, so the layout cannot stretch the view sideways.
    const int expected = w.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * w.view->frameWidth()
        + w.view->horizontalHeader()->length() + w.view->verticalHeader()->width();
    QCOMPARE(w.view->minimumWidth(), expected);
    QCOMPARE(w.view->maximumWidth(), expected);
    QCOMPARE(w.view->width(), expected);
    // The columns take the model's widths.
    for (int column = 0; column < w.model.columnCount(); ++column)
        QCOMPARE(w.view->columnWidth(column), w.model.headerData(column, Qt::Vertical, Qt::SizeHintRole).toSize().width());
    // The height follows the layout.
    QVERIFY(w.view->maximumHeight() > 10000);
    // The view started in a window 500 high, so a height above 500 shows that it grew. The new
    // layout may arrive with a later event, hence the retry.
    w.window.resize(600, 700);
    QTRY_VERIFY(w.view->height() > 500);
}

void TestAreaTableView::contextMenuWithoutUndoRedo()
{
    TableWindow w(false);
    AreaActionMenu menu;
    menu.setModel(&w.model);
    w.view->setActionMenu(&menu);
    w.show();
    QAction *undo = menu.action(AreaActionMenu::UndoAction);
    QAction *redo = menu.action(AreaActionMenu::RedoAction);
    QVERIFY(undo && redo);
    // Each flag starts with the opposite of the expected value, so a callback that never runs
    // makes the test fail.
    bool undoShown = true;
    bool redoShown = true;
    bool copyShown = false;
    bool ran = false;
    // Queued before the request because the emit below does not return until the menu is closed;
    // the timer fires while the menu is open, reads the actions and closes it.
    QTimer::singleShot(0, &menu, [&] {
        ran = menu.isVisible();
        undoShown = undo->isVisible();
        redoShown = redo->isVisible();
        copyShown = menu.action(AreaActionMenu::CopyAction)->isVisible();
        menu.close();
    });
    emit w.view->customContextMenuRequested(w.cellCentre(1));
    QVERIFY(ran);
    QVERIFY(!undoShown);
    QVERIFY(!redoShown);
    QVERIFY(copyShown);
    // Undo and redo are hidden for this one opening only: they are visible again once the menu has
    // closed.
    QVERIFY(undo->isVisible());
    QVERIFY(redo->isVisible());

    // Without a menu a right click does nothing.
    w.view->setActionMenu(nullptr);
    emit w.view->customContextMenuRequested(w.cellCentre(1));
}

void TestAreaTableView::firstShowLeavesVirginOnce()
{
    TableWindow w(false);
    // Attached before the first show, which is the moment under test. Hiding and showing again
    // must not signal, while setting the flag back by hand does.
    QSignalSpy virgin(w.view, &AreaTableView::isVirginChanged);
    QVERIFY(w.view->isVirgin());
    w.show();
    QCOMPARE(virgin.count(), 1);
    QCOMPARE(virgin.at(0).at(0).toBool(), false);
    w.window.hide();
    w.show();
    QCOMPARE(virgin.count(), 1);
    w.view->setVirgin(true);
    QCOMPARE(virgin.count(), 2);
}

void TestAreaTableView::dropIndicatorSpansTheWidth()
{
    TableWindow w(false);
    w.show();
    auto *beneath = new RecordingStyle;
    AreaTableViewStyle style(beneath);
    QStyleOption option;
    option.rect = QRect(30, 40, 50, 2);
    // The painter only needs some device here; the recorded rectangles matter, not the pixels.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, w.view);
    // A null rectangle has to pass through as it is, not widened to the view.
    option.rect = QRect();
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, w.view);
    painter.end();
    QCOMPARE(beneath->rects.size(), 2);
    QCOMPARE(beneath->rects.at(0).left(), 0);
    // QRect::right() is inclusive, so a rectangle from 0 to width() is one pixel wider than the
    // view. The image further down is one pixel wider for the same reason.
    QCOMPARE(beneath->rects.at(0).right(), w.view->width());
    QCOMPARE(beneath->rects.at(0).top(), 40);
    QCOMPARE(beneath->rects.at(1), QRect());
    // The view's own style draws the indicator across its width.
    QImage viewImage(w.view->width() + 1, 60, QImage::Format_ARGB32);
    viewImage.fill(Qt::transparent);
    QPainter viewPainter(&viewImage);
    option.rect = QRect(30, 40, 50, 2);
    w.view->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &viewPainter, w.view);
    viewPainter.end();
    // Both columns lie outside the original rectangle, which covers x from 30 to 79, so paint
    // there proves the widening. Row 50 lies below the indicator and must stay transparent.
    QVERIFY(qAlpha(viewImage.pixel(2, 40)) > 0);
    QVERIFY(qAlpha(viewImage.pixel(w.view->width() - 3, 40)) > 0);
    QCOMPARE(qAlpha(viewImage.pixel(2, 50)), 0);
}

QTEST_MAIN(TestAreaTableView)
#include "tst_areatableview.moc"
