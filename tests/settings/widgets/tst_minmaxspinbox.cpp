/*
 * Checks the editor for an integer range, two spin boxes with a dash between them, through direct
 * calls and real key presses. JSON text becomes the descriptions given to setup(), and a
 * QSignalSpy on localValueChanged counts how often the pair is announced. Typed numbers have to be
 * confirmed and keep the pair in order, while a pair set by code is only brought into each box's
 * limits. The spy is connected after setup() where the announcement made by setup itself must not
 * be counted, and before it where that announcement is the subject.
 */
#include "settings/widgets/minmaxspinbox.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// Text that does not parse, or whose top level is not an array, gives an empty array and no error.
// A typo in a test's JSON therefore shows up as a setup without descriptions.
QJsonArray array(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

QVariantList pair(int lower, int upper)
{
    return QVariantList{lower, upper};
}

// The same limits for both boxes. They start above 0 so that a value can be cut at either end: 70
// becomes 50 and 3 becomes 10.
const char *bothBoxes = R"([{"min": 10, "max": 50}, {"min": 10, "max": 50}])";

} // namespace

// The range pair on a shown page, as the setting row places it.
struct RangePage
{
    // The editor has no parent when the manager creates it. Adding it to the layout makes it a
    // child of the page, so it is shown together with the window.
    RangePage()
        : manager(&widget, nullptr)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(manager.widget());
        widget.resize(240, 60);
        widget.show();
    }

    // Declared before the manager because the manager's constructor takes its address. Members are
    // destroyed in reverse order, so the manager goes while the window still exists.
    QWidget widget;
    MinMaxSpinBox manager;
};

class TestMinMaxSpinBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row as well as after plain tests. Deletions asked for with
    // deleteLater() normally wait for the event loop, so they are carried out here before the next
    // test builds its own widgets.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Builds the manager without RangePage, whose layout would already have given the container a
    // parent.
    void editorIsTwoBoxesAroundADash()
    {
        QWidget page;
        MinMaxSpinBox manager(&page, nullptr);
        QWidget *container = manager.widget();
        QVERIFY(!container->parentWidget());
        QLayout *layout = container->layout();
        QCOMPARE(layout->count(), 3);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->itemAt(0)->widget(), manager.lowerBox());
        QCOMPARE(qobject_cast<QLabel *>(layout->itemAt(1)->widget())->text(), QStringLiteral("-"));
        QCOMPARE(layout->itemAt(2)->widget(), manager.upperBox());
        // Before setup() both boxes run from 0 to 0, unlike a plain QSpinBox, which goes up to 99.
        // Other tests read a maximum of 0 as the sign that a box was not configured.
        QCOMPARE(manager.lowerBox()->maximum(), 0);
        QCOMPARE(manager.upperBox()->maximum(), 0);
        QCOMPARE(manager.localValue(), QVariant(pair(0, 0)));
    }

    // The first box is described by one object, the second by an array of objects whose entries
    // add up: the maximum 90 comes from one and the minimum 5 from the other. The default is given
    // as doubles, as JSON numbers arrive, and comes back as the integers 10 and 20.
    void setupConfiguresEachBox()
    {
        RangePage page;
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        page.manager.setup(array(R"([{"min": 0, "max": 30, "step": 2}, [{"max": 90}, {"min": 5}]])"), QVariantList{10.0, 20.0});
        QCOMPARE(page.manager.lowerBox()->minimum(), 0);
        QCOMPARE(page.manager.lowerBox()->maximum(), 30);
        QCOMPARE(page.manager.lowerBox()->singleStep(), 2);
        QCOMPARE(page.manager.upperBox()->minimum(), 5);
        QCOMPARE(page.manager.upperBox()->maximum(), 90);
        QCOMPARE(page.manager.localValue(), QVariant(pair(10, 20)));
        QCOMPARE(page.manager.localText(), QStringLiteral("10 - 20"));
        // The spy was there before setup(), so a count of 1 means that both boxes were filled
        // under a single announcement and not one for each.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(pair(10, 20)));
    }

    // A number typed into one box counts once it is confirmed (Return, or the focus leaving the
    // box): it then moves the other box along when it passes it, and one announcement carries
    // the pair. The digits on the way count for nothing: typing 40 into the upper box of 25 - 30
    // passes 4 on its way, which must not pull the lower box down to 4.
    void typedNumberCountsOnceConfirmed_data()
    {
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<QVariantList>("start");
        QTest::addColumn<bool>("lower");
        // 0: the whole text is selected and typed over; n: n characters are deleted from the end.
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("confirm");
        QTest::addColumn<QVariantList>("result");
        // The limits column holds a QByteArray, and QtTest stores a bare literal as a QString, so
        // the text is converted before it goes into a row.
        const QByteArray within = bothBoxes;
        // With a minimum of 0 the 4 of "40" is already a permitted value. With a minimum of 10 a
        // spin box treats it as an unfinished entry, so only limits like these can show a digit
        // being taken too early.
        const QByteArray fromZero = R"([{"min": 0, "max": 100}, {"min": 0, "max": 100}])";
        // On the way to -55 the text reads -5, which is within these limits and above the upper
        // value of -10. Taken too early, it would push the upper box to -5.
        const QByteArray signedLimits = R"([{"min": -100, "max": 100}, {"min": -100, "max": 100}])";
        QTest::newRow("lower raised above the upper") << within << pair(10, 20) << true << 0 << "25"
                                                      << int(Qt::Key_Return) << pair(25, 25);
        QTest::newRow("lower within") << within << pair(10, 20) << true << 0 << "15" << int(Qt::Key_Return)
                                      << pair(15, 20);
        // 12 is below the lower value of 14, so the lower box follows down and the pair becomes 12
        // and 12.
        QTest::newRow("upper lowered below the lower") << within << pair(14, 20) << false << 0 << "12"
                                                       << int(Qt::Key_Return) << pair(12, 12);
        QTest::newRow("upper raised, its first digit below the lower")
            << fromZero << pair(25, 30) << false << 0 << "40" << int(Qt::Key_Return) << pair(25, 40);
        QTest::newRow("upper raised, focus leaving")
            << fromZero << pair(25, 30) << false << 0 << "40" << int(Qt::Key_Tab) << pair(25, 40);
        QTest::newRow("lower raised above the upper from zero")
            << fromZero << pair(10, 20) << true << 0 << "25" << int(Qt::Key_Return) << pair(25, 25);
        // One Backspace turns 30 into 3, which is below the lower value of 20, and the 5 then
        // makes it 35. The lower box has to stay at 20 throughout.
        QTest::newRow("upper's last digit deleted and retyped")
            << fromZero << pair(20, 30) << false << 1 << "5" << int(Qt::Key_Return) << pair(20, 35);
        QTest::newRow("negative lower, its first digit above the upper")
            << signedLimits << pair(-50, -10) << true << 0 << "-55" << int(Qt::Key_Return) << pair(-55, -10);
        QTest::newRow("negative lower, focus leaving")
            << signedLimits << pair(-50, -10) << true << 0 << "-55" << int(Qt::Key_Tab) << pair(-55, -10);
    }

    void typedNumberCountsOnceConfirmed()
    {
        QFETCH(QByteArray, limits);
        QFETCH(QVariantList, start);
        QFETCH(bool, lower);
        QFETCH(int, deleted);
        QFETCH(QString, typed);
        QFETCH(int, confirm);
        QFETCH(QVariantList, result);
        RangePage page;
        // Somewhere for the focus to go when it leaves the pair.
        auto *next = new QSpinBox(&page.widget);
        page.widget.layout()->addWidget(next);
        next->show();
        // Keyboard focus is only given to widgets in the active window, so the window is activated
        // and waited for before any box asks for focus.
        QApplication::setActiveWindow(&page.widget);
        QVERIFY(QTest::qWaitForWindowActive(&page.widget));
        // Done before the spy is created, so that only the typing is counted further down.
        page.manager.setup(array(limits.constData()), start);
        QCOMPARE(page.manager.localValue(), QVariant(start));
        QSpinBox *box = lower ? page.manager.lowerBox() : page.manager.upperBox();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        if (deleted == 0) {
            // The first typed character replaces the selected text, so "25" does not end up
            // appended to the old number.
            box->selectAll();
        } else {
            // End drops any selection first. Otherwise one Backspace would remove the whole
            // selected text and not just the last character.
            QTest::keyClick(box, Qt::Key_End);
            for (int i = 0; i < deleted; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
        }
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key(confirm));
        // Return leaves the focus in the box and Tab takes it away. This proves that the Tab rows
        // were confirmed by the focus leaving and by nothing else.
        QCOMPARE(box->hasFocus(), confirm == Qt::Key_Return);
        const QString shown = QStringLiteral("%1 - %2").arg(result.at(0).toInt()).arg(result.at(1).toInt());
        // Reads the visible text of both boxes, so what the user sees is held against localText()
        // and localValue(). A negative pair reads "-55 - -10".
        QCOMPARE(page.manager.lowerBox()->text() + QStringLiteral(" - ") + page.manager.upperBox()->text(), shown);
        QCOMPARE(page.manager.localText(), shown);
        QCOMPARE(page.manager.localValue(), QVariant(result));
        // Neither the digits on the way nor the box that was moved along may add an announcement
        // of their own.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(result));
    }

    // Code sets the pair as given: out of order, and announced even when nothing changed.
    void setLocalValueTakesThePairAsItIs()
    {
        RangePage page;
        page.manager.setup(array(bothBoxes), QVariantList{10, 20});
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        // Typing 40 into the lower box would have pulled the upper one up to 40. Set by code, 40
        // and 30 stay out of order.
        page.manager.setLocalValue(pair(40, 30));
        QCOMPARE(page.manager.lowerBox()->value(), 40);
        QCOMPARE(page.manager.upperBox()->value(), 30);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(pair(40, 30)));

        page.manager.setLocalValue(pair(40, 30));
        QCOMPARE(changes.count(), 2);

        // Brought into each box's range; a list shorter than two changes nothing.
        page.manager.setLocalValue(QVariantList{70, 3, 99});
        // 70 is cut to the maximum of 50, 3 is raised to the minimum of 10 and the third element
        // is ignored. The result stays out of order.
        QCOMPARE(page.manager.localValue(), QVariant(pair(50, 10)));
        page.manager.setLocalValue(QVariantList{12});
        page.manager.setLocalValue(12);
        // The third announcement belongs to the list of three. The list of one and the plain
        // number announced nothing.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(page.manager.localValue(), QVariant(pair(50, 10)));
    }

    // A default that is not two numbers, or fewer than two descriptions, configures nothing.
    void unusableSetupLeavesTheBoxesUnconfigured_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::newRow("default 5") << QByteArray(bothBoxes) << QVariant(5);
        QTest::newRow("default of one") << QByteArray(bothBoxes) << QVariant(QVariantList{10});
        // This list has the right length, so the row shows that the elements themselves must be
        // numbers.
        QTest::newRow("default of texts") << QByteArray(bothBoxes)
                                          << QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")});
        QTest::newRow("default invalid") << QByteArray(bothBoxes) << QVariant();
        // Here the default is usable and the descriptions are short by one, so neither box may
        // take the limits 10 to 50.
        QTest::newRow("one description") << QByteArray(R"([{"min": 10, "max": 50}])") << QVariant(QVariantList{10, 20});
    }

    void unusableSetupLeavesTheBoxesUnconfigured()
    {
        QFETCH(QByteArray, values);
        QFETCH(QVariant, defaultValue);
        RangePage page;
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        page.manager.setup(array(values.constData()), defaultValue);
        QCOMPARE(page.manager.lowerBox()->maximum(), 0);
        QCOMPARE(page.manager.upperBox()->maximum(), 0);
        // The pair is still announced once, although no box was configured.
        QCOMPARE(changes.count(), 1);
        // The default is committed exactly as it was given, even when it is a plain number, a list
        // of texts or an invalid variant.
        QCOMPARE(page.manager.remoteValue(), defaultValue);
    }

    // A single object cannot describe two boxes, so the limits of 10 to 50 and the values 10 and
    // 20 from the first setup stay. The call still replaces the default with 1 and 2 and makes one
    // announcement.
    void objectFormKeepsLimitsAndValues()
    {
        RangePage page;
        page.manager.setup(array(bothBoxes), QVariantList{10, 20});
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        page.manager.setup(QJsonDocument::fromJson(R"({"min": 0, "max": 5})").object(), QVariantList{1, 2});
        QCOMPARE(page.manager.lowerBox()->minimum(), 10);
        QCOMPARE(page.manager.upperBox()->maximum(), 50);
        QCOMPARE(page.manager.localValue(), QVariant(pair(10, 20)));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(page.manager.defaultValue(), QVariant(QVariantList{1, 2}));
    }

    // The text is formed from the first two elements of the committed list. With fewer than two,
    // or with something that is no list, it is empty.
    void remoteText_data()
    {
        QTest::addColumn<QVariant>("remote");
        QTest::addColumn<QString>("text");
        QTest::newRow("pair") << QVariant(pair(10, 20)) << "10 - 20";
        QTest::newRow("doubles") << QVariant(QVariantList{10.0, 20.0}) << "10 - 20";
        QTest::newRow("longer list") << QVariant(QVariantList{1, 2, 3}) << "1 - 2";
        QTest::newRow("one element") << QVariant(QVariantList{1}) << "";
        QTest::newRow("number") << QVariant(7) << "";
        QTest::newRow("empty") << QVariant() << "";
    }

    // No setup() is run, so the boxes still go from 0 to 0. A text of "10 - 20" can therefore only
    // come from the committed value and not from the boxes.
    void remoteText()
    {
        QFETCH(QVariant, remote);
        RangePage page;
        page.manager.setRemoteValue(remote);
        QTEST(page.manager.remoteText(), "text");
    }

    void laterSetupKeepsTheValues()
    {
        RangePage page;
        page.manager.setup(array(bothBoxes), QVariantList{10, 20});
        // These descriptions have no "min", so the minimum of 10 stays. The values 10 and 20 fit
        // the new limits and are kept, and the new default of 1 and 2 is not loaded into the
        // boxes.
        page.manager.setup(array(R"([{"max": 15}, {"max": 40}])"), QVariantList{1, 2});
        QCOMPARE(page.manager.localValue(), QVariant(pair(10, 20)));
        QCOMPARE(page.manager.lowerBox()->maximum(), 15);
        // The new maximum of 8 lies below the minimum of 10. A QSpinBox then lowers its minimum to
        // match, which leaves the range 8 to 8 and turns the value 10 into 8.
        page.manager.setup(array(R"([{"max": 8}, {"max": 40}])"), QVariantList{1, 2});
        // The lower box's own minimum moved along with its new maximum.
        QCOMPARE(page.manager.lowerBox()->value(), 8);
    }
};

// The class is declared in a source file, so the generated meta-object code has to be included
// after it; without that include the test would not link.
QTEST_MAIN(TestMinMaxSpinBox)
#include "tst_minmaxspinbox.moc"
