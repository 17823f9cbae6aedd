/*
 * Checks the area chooser in its plain form and in the grid form, which puts a "--" entry before
 * the areas. Both forms are made by makeChooser and used through the base class, so the same test
 * bodies serve both. The inner function reaches the list inside the chooser, to read its texts and
 * tool tip and to act as a user picking an entry. Signal spies tell selections, which are
 * announced, from refills and comment updates, which must stay silent.
 */
#include "encoder/areachoice/rva_selectareacombobox.h"
#include "encoder/areachoice/selectareacombobox.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<SelectAreaComboBox> makeChooser(bool withNoArea)
{
    if (withNoArea)
        return std::unique_ptr<SelectAreaComboBox>(new RVA_SelectAreaComboBox);
    return std::unique_ptr<SelectAreaComboBox>(new SelectAreaComboBox);
}

// Finds the list by its object name, so the name here must stay the same as the one the widget
// sets.
QComboBox *inner(const SelectAreaComboBox &chooser)
{
    return chooser.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"));
}

QStringList listedTexts(const SelectAreaComboBox &chooser)
{
    QStringList texts;
    for (int i = 0; i < inner(chooser)->count(); ++i)
        texts << inner(chooser)->itemText(i);
    return texts;
}

} // namespace

class TestSelectAreaComboBox : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<bool>("withNoArea");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QStringList>("expected");
        // The first comment is empty and the third is missing; both must give a bare area name
        // without a dash.
        const QStringList dock = {QString(), QStringLiteral("Dock")};
        QTest::newRow("three areas, one comment") << false << 3 << dock << QStringList{"Area 1", "Area 2 - Dock", "Area 3"};
        QTest::newRow("grid: no area first") << true << 3 << dock << QStringList{"--", "Area 1", "Area 2 - Dock", "Area 3"};
        QTest::newRow("no areas") << false << 0 << dock << QStringList();
        QTest::newRow("grid without areas") << true << 0 << dock << QStringList{"--"};
        // The area count decides the number of entries, so the comment "B" has no area to go with
        // and is dropped.
        QTest::newRow("more comments than areas") << false << 1 << QStringList{"A", "B"} << QStringList{"Area 1 - A"};
    }

    void entries()
    {
        QFETCH(bool, withNoArea);
        QFETCH(int, count);
        QFETCH(QStringList, comments);
        QFETCH(QStringList, expected);
        auto chooser = makeChooser(withNoArea);
        QSignalSpy changed(chooser.get(), &SelectAreaComboBox::currentIndexChanged);
        chooser->setAreaComments(comments);
        chooser->setItemCount(count);
        QCOMPARE(listedTexts(*chooser), expected);
        QCOMPARE(chooser->count(), expected.size());
        QCOMPARE(chooser->currentIndex(), expected.isEmpty() ? -1 : 0);
        // A refill never announces a change, even when it moves the current entry.
        chooser->setCurrentIndex(expected.size() - 1);
        // Forgets the signals of the first fill and of the selection just made, so the check below
        // counts those of the refill alone.
        changed.clear();
        chooser->setItemCount(count);
        QCOMPARE(changed.count(), 0);
        // A refill goes back to the first entry: with four entries the current index falls from 3
        // to 0. An empty list has index -1.
        QCOMPARE(chooser->currentIndex(), expected.isEmpty() ? -1 : 0);
    }

    void currentEntry_data()
    {
        QTest::addColumn<bool>("withNoArea");
        QTest::newRow("areas") << false;
        QTest::newRow("grid") << true;
    }

    // Selecting follows the inner list; comment updates keep the entry and stay silent.
    void currentEntry()
    {
        QFETCH(bool, withNoArea);
        // Shifts entry numbers past "--": area 2 is entry 1 in the plain chooser and entry 2 in
        // the grid form.
        const int lead = withNoArea ? 1 : 0;
        auto chooser = makeChooser(withNoArea);
        chooser->setAreaComments({QStringLiteral("Gate"), QStringLiteral("Dock"), QString()});
        chooser->setItemCount(3);
        QSignalSpy changed(chooser.get(), &SelectAreaComboBox::currentIndexChanged);

        chooser->setCurrentIndex(lead + 1);
        QCOMPARE(changed.count(), 1);
        // Taking the signal out leaves the spy empty, so the next check sees the next
        // announcement.
        QCOMPARE(changed.takeFirst().at(0).toInt(), lead + 1);
        QCOMPARE(inner(*chooser)->toolTip(), QStringLiteral("Dock"));
        chooser->setCurrentIndex(-1);
        // With entries present, -1 does not clear the choice but selects entry 0, and the signal
        // carries 0 instead of the -1 asked for.
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(changed.takeFirst().at(0).toInt(), 0);
        // Entry 0 is area 1 ("Gate"), or "--", which belongs to no area.
        QCOMPARE(inner(*chooser)->toolTip(), withNoArea ? QString() : QStringLiteral("Gate"));

        // A user's pick through the inner list is announced the same way.
        inner(*chooser)->setCurrentIndex(lead + 2);
        QCOMPARE(changed.takeFirst().at(0).toInt(), lead + 2);
        // The third area's comment is empty, so the tool tip of the previous entry must go.
        QCOMPARE(inner(*chooser)->toolTip(), QString());

        chooser->setCurrentIndex(lead + 1);
        changed.clear();
        // Three kinds of update in turn: the same list, a changed comment for the current area,
        // and a list shorter than the area count. The last one must not remove the third area.
        chooser->setAreaComments({QStringLiteral("Gate"), QStringLiteral("Dock"), QString()});
        chooser->setAreaComments({QStringLiteral("Gate"), QStringLiteral("Yard"), QString()});
        chooser->setAreaComments({QStringLiteral("Gate"), QStringLiteral("Quay")});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(chooser->currentIndex(), lead + 1);
        QCOMPARE(chooser->count(), lead + 3);
        QCOMPARE(inner(*chooser)->itemText(lead + 1), QStringLiteral("Area 2 - Quay"));
        QCOMPARE(inner(*chooser)->toolTip(), QStringLiteral("Quay"));
    }

    void areaComment()
    {
        SelectAreaComboBox chooser;
        chooser.setAreaComments({QStringLiteral("A"), QStringLiteral("B")});
        // Comments can be read without any item count being set. The indexes -1 and 2 lie just
        // outside the two comments and give an empty string.
        QCOMPARE(chooser.areaComment(1), QStringLiteral("B"));
        QCOMPARE(chooser.areaComment(-1), QString());
        QCOMPARE(chooser.areaComment(2), QString());
        QCOMPARE(inner(chooser)->minimumWidth(), 200);
        QVERIFY(!inner(chooser)->isEditable());
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class
// it refers to.
QTEST_MAIN(TestSelectAreaComboBox)
#include "tst_selectareacombobox.moc"
