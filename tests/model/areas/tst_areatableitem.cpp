/*
 * Checks a table row that pairs two copies of one area, a local and a remote one. Most setters
 * take a side and reach both copies when none is given, and the row passes on its areas' signals
 * tagged with their side, 1 for local and 2 for remote. An edit of the local copy also clears the
 * row's error mark. The tests further cover copying between the sides, which compares the texts,
 * and what an area number changes in resolution and enabled state.
 */
#include <QSignalSpy>
#include <QtTest>

#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"

class TestAreaTableItem : public QObject
{
    Q_OBJECT

private slots:
    void newItem();
    void resolutionNeedsAnAreaNumber();
    void masksChooseTheCopies();
    void setContentKeepsTheAreaNumber();
    void localEditClearsTheError();
    void relaysTaggedBySide();
    void copiesBetweenSides();
    void setIdEnablesNormalAreasOnly();
};

void TestAreaTableItem::newItem()
{
    AreaTableItem item(nullptr, nullptr);
    QVERIFY(item.isEnabled(AreaTableItem::LocalAreaType));
    QVERIFY(item.isEnabled(AreaTableItem::RemoteAreaType));
    QVERIFY(!item.error());
    QVERIFY(item.isForceValid());
    QVERIFY(item.area(AreaTableItem::LocalAreaType) != item.area(AreaTableItem::RemoteAreaType));
    // A full circle at full resolution: 360 degrees with four steps each make 1440.
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->totalSteps(), 1440.0);
    QVERIFY(!item.isDirty());
    QCOMPARE(item.label(AreaTableItem::LocalAreaType), QStringLiteral("0"));
    // Without an installed thumbnail factory a row has no previews.
    QVERIFY(item.preview(AreaTableItem::LocalAreaType).isNull());
    // The enum is registered under its short and its qualified name. Both must lead to the same
    // type id, or a signal argument declared one way could not be read the other way.
    QVERIFY(QMetaType::type("AreaType") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("AreaType"), QMetaType::type("AreaTableItem::AreaType"));
}

void TestAreaTableItem::resolutionNeedsAnAreaNumber()
{
    AreaTableItem item(nullptr, nullptr);
    // Only the local side gets a number here, and the resolution set afterwards reaches neither
    // side: both stay at 1440 steps.
    item.setId(3, AreaTableItem::LocalAreaType);
    item.setResolution(AreaTableItem::QuarterResolution);
    for (auto side : {AreaTableItem::LocalAreaType, AreaTableItem::RemoteAreaType}) {
        QCOMPARE(item.area(side)->totalSteps(), 1440.0);
        QCOMPARE(item.area(side)->stepsFactor(), 1);
    }

    item.setId(3);
    item.setResolution(AreaTableItem::HalfResolution);
    for (auto side : {AreaTableItem::LocalAreaType, AreaTableItem::RemoteAreaType}) {
        QCOMPARE(item.area(side)->totalSteps(), 720.0);
        // The scan covers 270 degrees with both end points counted: 270 x 2 + 1 = 541 at half
        // resolution, 270 x 4 + 1 = 1081 at full and 270 + 1 = 271 at quarter.
        QCOMPARE(item.area(side)->stepsCount(), 541.0);
        QCOMPARE(item.area(side)->stepsFactor(), 2);
    }
    // Naming a side changes that copy alone, so the two copies of a row can differ in resolution.
    item.setResolution(AreaTableItem::QuarterResolution, AreaTableItem::RemoteAreaType);
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->stepsCount(), 271.0);
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->stepsCount(), 541.0);
    // Back to full resolution: a quarter of a degree per step, one scan step per grid step.
    item.setResolution(AreaTableItem::FullResolution);
    for (auto side : {AreaTableItem::LocalAreaType, AreaTableItem::RemoteAreaType}) {
        QCOMPARE(item.area(side)->totalSteps(), 1440.0);
        QCOMPARE(item.area(side)->stepsCount(), 1081.0);
        QCOMPARE(item.area(side)->stepsFactor(), 1);
    }
}

void TestAreaTableItem::masksChooseTheCopies()
{
    AreaTableItem item(nullptr, nullptr);
    item.setOnDelay(3, AreaTableItem::LocalAreaType);
    item.setOffDelay(6, AreaTableItem::RemoteAreaType);
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->onDelay(), 3);
    // The side not named keeps its starting value, 9 for the on delay and 2 for the off delay.
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->onDelay(), 9);
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->offDelay(), 2);
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->offDelay(), 6);

    item.setCurrentDevice(true);
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->currentDevice(), 1);
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->currentDevice(), 1);

    QVERIFY(item.area(AreaTableItem::LocalAreaType)->setComment(QStringLiteral("keep")));
    QVERIFY(item.area(AreaTableItem::RemoteAreaType)->setComment(QStringLiteral("drop")));
    item.reset(AreaTableItem::RemoteAreaType);
    QCOMPARE(item.area(AreaTableItem::LocalAreaType)->comment(), QStringLiteral("keep"));
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->comment(), QString());
}

void TestAreaTableItem::setContentKeepsTheAreaNumber()
{
    AreaTableItem item(nullptr, nullptr);
    item.setId(2);
    QString text = item.content(AreaTableItem::LocalAreaType);
    // Puts a foreign area number into the text. setContent() must take over the comment but leave
    // both sides at number 2, since the number belongs to the row.
    text.replace(QStringLiteral("Area=2|"), QStringLiteral("Area=7|"));
    text.replace(QStringLiteral("Comment=|"), QStringLiteral("Comment=dock|"));
    item.setContent(text);
    QCOMPARE(item.id(AreaTableItem::LocalAreaType), 2);
    QCOMPARE(item.id(AreaTableItem::RemoteAreaType), 2);
    QCOMPARE(item.area(AreaTableItem::RemoteAreaType)->comment(), QStringLiteral("dock"));
}

void TestAreaTableItem::localEditClearsTheError()
{
    AreaTableItem item(nullptr, nullptr);
    // Set before the connections are made, so the list starts with the signals of the edit.
    item.setError(true);
    QStringList events;
    connect(&item, &AreaTableItem::errorChanged, this,
            [&events](bool error) { events << QStringLiteral("error %1").arg(error); });
    connect(&item, &AreaTableItem::areaChanged, this,
            [&events](AreaTableItem::AreaType type) { events << QStringLiteral("area %1").arg(type); });

    QVERIFY(item.area(AreaTableItem::LocalAreaType)->setComment(QStringLiteral("a")));
    // The order matters: the error is gone before the area change is announced, so a listener that
    // repaints on areaChanged already sees the row without it. The second edit finds no error and
    // announces only the area.
    QCOMPARE(events, (QStringList{"error 0", "area 1"}));
    QVERIFY(item.area(AreaTableItem::LocalAreaType)->setComment(QStringLiteral("b")));
    QCOMPARE(events, (QStringList{"error 0", "area 1", "area 1"}));

    // A remote change leaves the error alone.
    item.setError(true);
    events.clear();
    QVERIFY(item.area(AreaTableItem::RemoteAreaType)->setComment(QStringLiteral("c")));
    QCOMPARE(events, QStringList{"area 2"});
    QVERIFY(item.error());
}

void TestAreaTableItem::relaysTaggedBySide()
{
    AreaTableItem item(nullptr, nullptr);
    QSignalSpy undo(&item, &AreaTableItem::undoStackChanged);
    QVERIFY(item.area(AreaTableItem::RemoteAreaType)->setComment(QStringLiteral("remote")));
    // Undo news is passed on for the local side only; a remote edit changes that area but stays
    // silent here.
    QCOMPARE(undo.count(), 0);
    QVERIFY(item.area(AreaTableItem::LocalAreaType)->setComment(QStringLiteral("local")));
    QVERIFY(undo.count() > 0);
    QCOMPARE(undo.last().at(0).value<AreaTableItem::AreaType>(), AreaTableItem::LocalAreaType);
}

void TestAreaTableItem::copiesBetweenSides()
{
    AreaTableItem item(nullptr, nullptr);
    item.setId(1);
    const QSharedPointer<AreaObject> local = item.area(AreaTableItem::LocalAreaType);
    const QSharedPointer<AreaObject> remote = item.area(AreaTableItem::RemoteAreaType);

    QSignalSpy remoteChanged(remote.data(), &AreaObject::areaChanged);
    item.localToRemoteArea();
    // Equal copies are recognised and left alone, so nothing is announced.
    QCOMPARE(remoteChanged.count(), 0);

    QVERIFY(local->setComment(QStringLiteral("edited")));
    QVERIFY(item.isDirty());
    // Disables the remote copy to show that copying takes over the text and not the enabled state.
    // The single signal counted below comes from the copy, so disabling emits no areaChanged.
    remote->setEnabled(false);
    item.localToRemoteArea();
    QCOMPARE(remoteChanged.count(), 1);
    QCOMPARE(remote->comment(), QStringLiteral("edited"));
    QVERIFY(!remote->isEnabled());
    // The enabled state counts towards the dirty state, so it has to match again before the row
    // can be clean.
    remote->setEnabled(true);
    QVERIFY(!item.isDirty());

    // Copying back clears both histories, even when nothing differs.
    QVERIFY(local->setComment(QStringLiteral("again")));
    QVERIFY(item.canUndo(AreaTableItem::LocalAreaType));
    item.remoteToLocalArea();
    QCOMPARE(local->comment(), QStringLiteral("edited"));
    QVERIFY(!item.canUndo(AreaTableItem::LocalAreaType));
    QCOMPARE(local->snapshotCount(), 1);
    // Sets the comment it already has. The call still reports success, and the two sides stay
    // equal for the copy that follows.
    QVERIFY(local->setComment(QStringLiteral("edited")));
    item.remoteToLocalArea();
    QCOMPARE(remote->snapshotCount(), 1);
    QCOMPARE(local->snapshotCount(), 1);
}

void TestAreaTableItem::setIdEnablesNormalAreasOnly()
{
    AreaTableItem item(nullptr, nullptr);
    // A new number switches both copies of a normal area on again.
    item.setEnabled(false);
    item.setId(4);
    QVERIFY(item.isEnabled(AreaTableItem::LocalAreaType));
    QVERIFY(item.isEnabled(AreaTableItem::RemoteAreaType));

    item.setAreaType(AreaObject::ReferenceAreaType);
    // The same steps with a reference area: the number is taken, but the row stays disabled.
    item.setEnabled(false);
    item.setId(5);
    QVERIFY(!item.isEnabled(AreaTableItem::LocalAreaType));
    QCOMPARE(item.id(AreaTableItem::RemoteAreaType), 5);
}

QTEST_MAIN(TestAreaTableItem)
#include "tst_areatableitem.moc"
