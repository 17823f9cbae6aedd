/*
 * Exercises REzadOdo, a tool box with a row of header buttons per page, through its public calls
 * and through simulated mouse clicks. The tests fill a box with labelled pages, attach QSignalSpy
 * objects, act on the box, and then compare signal counts and arguments with the state the box
 * reports. Header buttons are reached through the box's child objects, since the clicks need the
 * real widgets. Spies are often cleared or created after the setup, so that signals sent while
 * filling the box do not count.
 */
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include "areas/regions/rezadodo.h"
#include "areas/regions/rezadodobutton.h"

namespace {

// A tool box with pages "A", "B", ... whose widgets ask for the given minimum heights.
void fillBox(REzadOdo &box, const QList<int> &heights)
{
    for (int i = 0; i < heights.size(); ++i) {
        auto *page = new QLabel(QString(QChar('A' + i)));
        page->setMinimumHeight(heights.at(i));
        // Index -1 appends, so the pages end up in the order of the list: heights {80, 30, 50}
        // give A, B, C at 0, 1, 2.
        box.insertItem(-1, page, QIcon(), QString(QChar('A' + i)));
    }
}

// The header buttons of one page in creation order: title, muting, remove, visibility, dead zone.
QList<REzadOdoButton *> headerOf(REzadOdo &box, int index)
{
    QList<REzadOdoButton *> titles;
    // The search stays with direct children, so buttons nested inside a page's own widget would
    // not be counted as headers.
    QList<REzadOdoButton *> buttons = box.findChildren<REzadOdoButton *>(QString(), Qt::FindDirectChildrenOnly);
    QList<REzadOdoButton *> result;
    int page = -1;
    for (REzadOdoButton *button : buttons) {
        // Each title button starts a new page, and the buttons after it belong to that page. Pages
        // are therefore counted in creation order, which matches the box index only while pages
        // have been appended. An index past the last page yields an empty list, which tests use to
        // show that a header is gone.
        if (button->objectName() == QLatin1String("qt_toolbox_toolboxbutton"))
            ++page;
        if (page == index)
            result.append(button);
    }
    return result;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Every slot builds its box locally, so no
// state passes from one to the next.
class TestREzadOdo : public QObject
{
    Q_OBJECT

private slots:
    void insertBeforeCurrentKeepsItsWidget();
    void removingPages();
    void deletedPageGoesWithoutRestyling();
    void headerClicks();
    void programToggleAndHiddenDeadZone();
    void destroyedWidgetRemovesItsPage();
    void minimumHeight();
};

void TestREzadOdo::insertBeforeCurrentKeepsItsWidget()
{
    REzadOdo box;
    QSignalSpy changed(&box, &REzadOdo::currentChanged);
    // The first page inserted becomes current by itself, hence one currentChanged for two
    // insertions.
    fillBox(box, {10, 10});
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.count(), 1);
    box.setCurrentIndex(1);
    QWidget *current = box.widget(1);
    changed.clear();

    auto *inserted = new QLabel(QStringLiteral("new"));
    QCOMPARE(box.insertItem(0, inserted, QIcon(), QStringLiteral("new")), 0);
    QCOMPARE(box.widget(0), inserted);
    // The same widget stays current, but its index moves from 1 to 2. The signal is still
    // expected, because listeners that keep the index would otherwise point at the wrong page.
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(box.widget(2), current);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(box.indexOf(current), 2);

    // Inserting after the current page changes nothing of it.
    changed.clear();
    box.insertItem(3, new QLabel, QIcon(), QStringLiteral("last"));
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(changed.count(), 0);
    // A null widget is refused, and the result is -1 instead of an index.
    QCOMPARE(box.insertItem(0, nullptr, QIcon(), QString()), -1);
}

void TestREzadOdo::removingPages()
{
    REzadOdo box;
    fillBox(box, {10, 10, 10});
    box.setCurrentIndex(2);
    QSignalSpy changed(&box, &REzadOdo::currentChanged);
    // QPointer turns null if the widget is destroyed, so it can tell removal from deletion later
    // on.
    QPointer<QWidget> removed = box.widget(2);

    box.removeItem(2);
    QCOMPARE(box.count(), 2);
    // Removing the current page 2 of 0 to 2 makes page 0 current, not the neighbour at 1.
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    // The widget is not deleted: it belongs to the tool box now.
    QVERIFY(removed);
    QCOMPARE(removed->parentWidget(), &box);

    // An index out of range is ignored.
    box.removeItem(5);
    QCOMPARE(box.count(), 2);
    box.removeItem(1);
    changed.clear();
    box.removeItem(0);
    QCOMPARE(box.count(), 0);
    // With the last page gone the current index is -1, and that change is signalled too.
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
}

void TestREzadOdo::deletedPageGoesWithoutRestyling()
{
    REzadOdo box;
    box.setStyleSheet(QStringLiteral("REzadOdo { background-color: rgb(226, 226, 226); }"));
    fillBox(box, {10, 10, 10});
    box.setCurrentIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QPointer<QWidget> dropped = box.widget(1);
    QWidget *scrollArea = dropped->parentWidget();
    auto *inside = new QLabel(QStringLiteral("inside"), dropped);
    inside->show();
    // Pending events from showing the label are handled before the filter goes in, so the count
    // starts from a settled state.
    QCoreApplication::processEvents();
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++count;
            // Returning false lets the event go on to the label, so counting does not alter its
            // behaviour.
            return false;
        }
    } styleChanges;
    inside->installEventFilter(&styleChanges);
    QSignalSpy changed(&box, &REzadOdo::currentChanged);

    box.deleteItem(1);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.indexOf(dropped), -1);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(headerOf(box, 2).size(), 0);
    // Not moved out from under the style sheet: nothing in it is styled again.
    QVERIFY(dropped);
    QVERIFY(!dropped->isVisible());
    QCOMPARE(dropped->parentWidget(), scrollArea);
    QCOMPARE(styleChanges.count, 0);
    // It goes with its scroll area at the next deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dropped);

    // A removed page, for comparison, is moved out and keeps its widget.
    QPointer<QWidget> removed = box.widget(1);
    box.removeItem(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(removed);
    QCOMPARE(removed->parentWidget(), &box);
    box.deleteItem(7);
    QCOMPARE(box.count(), 1);
}

void TestREzadOdo::headerClicks()
{
    REzadOdo box;
    fillBox(box, {10, 10, 10});
    box.show();
    QSignalSpy clicked(&box, &REzadOdo::currentClicked);
    QSignalSpy deadZone(&box, &REzadOdo::deadZoneToggled);
    QSignalSpy muting(&box, &REzadOdo::mutingButtonClicked);
    QSignalSpy removed(&box, &REzadOdo::removeButtonClicked);
    QSignalSpy changed(&box, &REzadOdo::currentChanged);

    // Title of the current page: the dead zone of the current page off, then the click.
    QTest::mouseClick(headerOf(box, 0).at(0), Qt::LeftButton);
    QCOMPARE(deadZone.count(), 1);
    // The arguments are the page index and the new checked state.
    QCOMPARE(deadZone.at(0), (QList<QVariant>{0, false}));
    QCOMPARE(clicked.count(), 1);
    // The arguments are the page index and the button id, 0 for the title.
    QCOMPARE(clicked.at(0), (QList<QVariant>{0, 0}));
    QCOMPARE(changed.count(), 0);

    // Muting click, the page then made current by its receiver: button id 1, once.
    connect(&box, &REzadOdo::mutingButtonClicked, &box, &REzadOdo::setCurrentIndex);
    QTest::mouseClick(headerOf(box, 1).at(1), Qt::LeftButton);
    QCOMPARE(muting.count(), 1);
    QCOMPARE(muting.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.last(), (QList<QVariant>{1, 1}));
    QCOMPARE(changed.last().at(0).toInt(), 1);
    QTest::mouseClick(headerOf(box, 1).at(0), Qt::LeftButton);
    QCOMPARE(deadZone.last(), (QList<QVariant>{1, false}));
    QCOMPARE(clicked.last(), (QList<QVariant>{1, 0}));

    // Remove: the page goes first, then the signal.
    QWidget *third = box.widget(2);
    // The check runs inside the signal, so it proves that the page has already left the box at
    // that moment. The signal still carries the page's former index, 2.
    connect(&box, &REzadOdo::removeButtonClicked, this, [&](int) { QCOMPARE(box.indexOf(third), -1); });
    QTest::mouseClick(headerOf(box, 2).at(2), Qt::LeftButton);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(box.count(), 2);
}

void TestREzadOdo::programToggleAndHiddenDeadZone()
{
    REzadOdo box;
    fillBox(box, {10, 10});
    // isVisible() is false for every child of a window that is not shown, so the visibility checks
    // below need this.
    box.show();
    QSignalSpy toggled(&box, &REzadOdo::itemToggled);
    QSignalSpy deadZone(&box, &REzadOdo::deadZoneToggled);

    box.setItemChecked(1, false);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0), (QList<QVariant>{1, false}));
    // Setting the state it already has emits nothing, so the count stays at 1.
    box.setItemChecked(1, false);
    QCOMPARE(toggled.count(), 1);
    QTest::mouseClick(headerOf(box, 1).at(3), Qt::LeftButton);
    QCOMPARE(toggled.last(), (QList<QVariant>{1, true}));

    box.setDeadZoneChecked(0, false);
    QCOMPARE(deadZone.last(), (QList<QVariant>{0, false}));
    box.setMutingText(QStringLiteral("Muting"));
    box.setDeadZoneToolTip(QStringLiteral("dead"));
    for (int page = 0; page < 2; ++page) {
        QVERIFY(headerOf(box, page).at(0)->isVisible());
        QVERIFY(!headerOf(box, page).at(4)->isVisible());
        QCOMPARE(headerOf(box, page).at(1)->text(), QStringLiteral("Muting"));
        QCOMPARE(headerOf(box, page).at(0)->index(), page);
    }
    box.setMutingButtonVisible(0, false);
    box.setRemoveButtonVisible(1, false);
    QVERIFY(!headerOf(box, 0).at(1)->isVisible());
    QVERIFY(!headerOf(box, 1).at(2)->isVisible());
    box.setItemCheckEnabled(0, false);
    QVERIFY(!headerOf(box, 0).at(3)->isEnabled());

    // Only the current page's content shows.
    QVERIFY(box.widget(0)->isVisible());
    QVERIFY(!box.widget(1)->isVisible());
    box.setCurrentWidget(box.widget(1));
    QVERIFY(!box.widget(0)->isVisible());
    QVERIFY(box.widget(1)->isVisible());
}

void TestREzadOdo::destroyedWidgetRemovesItsPage()
{
    REzadOdo box;
    fillBox(box, {10, 10});
    box.setCurrentIndex(1);
    QSignalSpy changed(&box, &REzadOdo::currentChanged);
    // The widget is destroyed behind the box's back; the box has to drop the page and its header
    // and choose a new current page.
    delete box.widget(1);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.last().at(0).toInt(), 0);
    QCOMPARE(headerOf(box, 1).size(), 0);
}

void TestREzadOdo::minimumHeight()
{
    REzadOdo empty;
    QCOMPARE(empty.minimumHeight(), 0);
    empty.setMutingText(QStringLiteral("Muting"));
    QCOMPARE(empty.minimumHeight(), 0);

    REzadOdo box;
    fillBox(box, {80, 30, 50});
    int rows = 0;
    for (int page = 0; page < 3; ++page) {
        int tallest = 0;
        // The box is never shown here, so isHidden() is used: it reports only buttons hidden
        // explicitly. Each header row counts as high as its tallest button.
        for (REzadOdoButton *button : headerOf(box, page))
            tallest = qMax(tallest, button->isHidden() ? 0 : qMax(button->minimumSizeHint().height(), button->minimumHeight()));
        rows += tallest;
    }
    // The smallest page minimum, 30, counts on top of the header rows, not the current page's 80
    // or the 50 of the third page.
    QVERIFY(box.minimumHeight() >= 30 + rows);
    QVERIFY(box.minimumHeight() < 50 + rows);

    // All pages gone again (every region of an area disabled): nothing demanded.
    for (int i = 2; i >= 0; --i)
        box.removeItem(i);
    // Changing the text after the last removal must not bring back a height for headers that no
    // longer exist.
    box.setMutingText(QStringLiteral("again"));
    QCOMPARE(box.minimumHeight(), 0);
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestREzadOdo)
#include "tst_rezadodo.moc"
