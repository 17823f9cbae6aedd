/*
 * Checks how a check box editor turns loosely typed values into a checked state, a text and change
 * signals. Tests that need the box in a window take a CheckPage, call setup with a description and
 * a default, then set a value or click and compare the box with what the manager reports. The
 * point where a QSignalSpy is made matters: after setup it counts just the change under test,
 * before setup it also records what setup announces.
 */
#include "settings/widgets/checkboxmanager.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

// A check box in a page's layout, as the setting row places it.
struct CheckPage
{
    CheckPage()
        : manager(&widget, nullptr)
    {
        auto *layout = new QVBoxLayout(&widget);
        // The box has no parent until the layout takes it in, which makes the page its parent.
        layout->addWidget(manager.widget());
        widget.show();
    }

    // The window comes before the manager because members are built in this order and the manager
    // is given the window's address; they are destroyed in reverse, manager first.
    QWidget widget;
    CheckBoxManager manager;
};

class TestCheckBoxManager : public QObject
{
    Q_OBJECT

private slots:
    // Editors without a parent go with their manager, later.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void editorIsAnUnparentedCheckBoxInNormalWeight()
    {
        QWidget page;
        CheckBoxManager manager(&page, nullptr);
        auto *box = qobject_cast<QCheckBox *>(manager.widget());
        QVERIFY(box);
        QVERIFY(!box->parentWidget());
        QCOMPARE(box->font().weight(), int(QFont::Normal));
        QVERIFY(box->text().isEmpty());
        manager.setText(QStringLiteral("Laser off"));
        QCOMPARE(box->text(), QStringLiteral("Laser off"));
        QVERIFY(manager.currentField().isEmpty());
        QCOMPARE(manager.itemCount(), 0);
    }

    // A change by code is announced by the box itself and then by the manager.
    void setLocalValueEmitsTheBoolThenTheInt()
    {
        CheckPage page;
        page.manager.setup(QJsonArray(), 0);
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        page.manager.setLocalValue(true);
        QCOMPARE(changes.count(), 2);
        // QVariant's == converts between bool and int, so true and 1 would compare equal; the type
        // is checked apart to tell the two signals from each other.
        QCOMPARE(changes.at(0).at(0).type(), QVariant::Bool);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).type(), QVariant::Int);
        QCOMPARE(changes.at(1).at(0).toInt(), 1);
        QCOMPARE(page.manager.localValue().type(), QVariant::Int);
        QCOMPARE(page.manager.localValue().toInt(), 1);
        QVERIFY(page.manager.checkBox()->isChecked());

        changes.clear();
        // 1 is already the held value, so neither the box nor the manager has a change to
        // announce.
        page.manager.setLocalValue(1);
        QCOMPARE(changes.count(), 0);
    }

    void valuesAndTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("remoteText");
        QTest::newRow("1") << QVariant(1) << true << "Checked";
        QTest::newRow("2 checks, but reads as not 1") << QVariant(2) << true << "Unchecked";
        QTest::newRow("true") << QVariant(true) << true << "Checked";
        QTest::newRow("0") << QVariant(0) << false << "Unchecked";
        // QVariant::toBool is true for -1 and for "yes", so this row and the text row would fail
        // if the box went by that conversion.
        QTest::newRow("-1") << QVariant(-1) << false << "Unchecked";
        QTest::newRow("1.0") << QVariant(1.0) << true << "Checked";
        QTest::newRow("text") << QVariant(QStringLiteral("yes")) << false << "Unchecked";
    }

    void valuesAndTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, checked);
        CheckPage page;
        page.manager.setup(QJsonArray(), 0);
        page.manager.setLocalValue(value);
        QCOMPARE(page.manager.checkBox()->isChecked(), checked);
        // The local text follows the box, the remote text the value itself: 2 gives "Checked" here
        // and "Unchecked" below.
        QCOMPARE(page.manager.localText(), checked ? QStringLiteral("Checked") : QStringLiteral("Unchecked"));
        page.manager.setRemoteValue(value);
        QTEST(page.manager.remoteText(), "remoteText");
    }

    // Both forms take the default and ignore the description.
    void setupShowsTheDefault_data()
    {
        QTest::addColumn<bool>("arrayForm");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<bool>("checked");
        QTest::newRow("object, 1") << false << QVariant(1) << true;
        QTest::newRow("array, 1") << true << QVariant(1) << true;
        QTest::newRow("object, 0") << false << QVariant(0) << false;
        QTest::newRow("array, 0.0") << true << QVariant(0.0) << false;
        QTest::newRow("array, true") << true << QVariant(true) << true;
    }

    void setupShowsTheDefault()
    {
        QFETCH(bool, arrayForm);
        QFETCH(QVariant, defaultValue);
        QFETCH(bool, checked);
        CheckPage page;
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        if (arrayForm)
            page.manager.setup(QJsonDocument::fromJson(R"([{"max": 1}])").array(), defaultValue);
        else
            page.manager.setup(QJsonDocument::fromJson(R"({"max": 1})").object(), defaultValue);
        QCOMPARE(page.manager.checkBox()->isChecked(), checked);
        // A new QCheckBox is unchecked, so a default of 0 changes nothing on screen, yet setup has
        // to announce it too.
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().at(0), QVariant(checked ? 1 : 0));
        QCOMPARE(page.manager.remoteValue(), defaultValue);
    }

    void userClickIsAnnouncedAsABool()
    {
        CheckPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        page.manager.setup(QJsonArray(), 0);
        QSignalSpy changes(&page.manager, &WidgetManager::localValueChanged);
        QCheckBox *box = page.manager.checkBox();
        // A check box takes clicks on its indicator and text, not across its whole width. This one
        // has no text and may be stretched by the layout, so the click aims near the left edge
        // instead of the default centre.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(true));
        page.manager.reset();
        QVERIFY(!box->isChecked());
    }
};

QTEST_MAIN(TestCheckBoxManager)
#include "tst_checkboxmanager.moc"
