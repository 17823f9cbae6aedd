/*
 * Exercises the table of areas, in which each row pairs the edited local copy with the remote one
 * the scanner holds. The tests drive the model as views and editors do: changing rows and
 * settings, reading painted cells, copying, pasting, dragging and dropping. Many read a value,
 * change something and read again, because the model keeps texts, colours, sizes and validity
 * between reads and must drop them in time. Settings made before rows exist are stored and, with a
 * few exceptions, given to rows created later. Row numbers double as area numbers, so inserting,
 * removing and moving rows renumbers them.
 */
#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QFontMetrics>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "areatablefixture.h"
#include "model/regions/abstractregionfactory.h"
#include "model/regions/abstractregionobject.h"
#include "model/areas/abstractareapreview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

using namespace AreaTableFixture;

namespace {

// Reads the comments out of the text forms and not from the area objects, so a stale text kept by
// the table would show up in the result.
QStringList comments(const AreaTableModel &table, bool remote = false)
{
    QStringList result;
    for (int i = 0; i < table.rowCount(); ++i)
        result << areaItem(remote ? table.remoteAreaContent(i) : table.localAreaContent(i), QStringLiteral("Comment"));
    return result;
}

// Gives each copy a name of its own, L0, L1 and so on for local, R0, R1 for remote, which lets the
// move and drop tests see where a copy went. It also makes every row dirty. A failing QVERIFY
// leaves only this helper, not the calling test.
void nameRows(AreaTableModel &table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        QVERIFY(table.localArea(i)->setComment(QStringLiteral("L%1").arg(i)));
        QVERIFY(table.remoteArea(i)->setComment(QStringLiteral("R%1").arg(i)));
    }
}

// The local text of every row.
QStringList localTexts(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.localAreaContent(row);
    return texts;
}

// Seven area texts that differ from each other and from a fresh row: a comment each, the odd ones
// with a drawn protection region.
QStringList sourceTexts()
{
    // A table of its own supplies the texts; they are plain strings and outlive it.
    AreaTableModel source;
    setUp(source, 7);
    QStringList texts;
    for (int row = 0; row < source.rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = source.localArea(row);
        area->setComment(QStringLiteral("Source %1").arg(row));
        // Rows 1, 3 and 5 get outlines at 1100, 1300 and 1500, so no two texts share a drawing.
        if (row % 2)
            fillRegion(*area, 0, 1000 + 100 * row);
        texts << area->content();
    }
    return texts;
}

// While armed, notes the local texts of the table's rows each time the event loop runs, by
// posting itself an event again each time one arrives.
class EventTurns : public QObject
{
public:
    explicit EventTurns(const AreaTableModel &table)
        : m_table(table)
    {
    }
    // A posted event is delivered only when the event loop runs. If the code between arm() and
    // disarm() never lets it run, turns stays empty.
    void arm()
    {
        m_armed = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    void disarm()
    {
        m_armed = false;
        // One event is still queued at this point; it is taken back so that later runs of the loop
        // do not meet it.
        QCoreApplication::removePostedEvents(this, QEvent::User);
    }
    QList<QStringList> turns;

protected:
    bool event(QEvent *event) override
    {
        // Only the user event is counted. Others go to the base class, which needs them for timers
        // and deferred deletion.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (m_armed) {
            turns << localTexts(m_table);
            // An event posted from inside the handler waits for the next run of the loop, so each
            // run adds exactly one entry and the number of entries can be compared with the number
            // of reads.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
    }

private:
    // Held by reference, so the table has to outlive the watcher.
    const AreaTableModel &m_table;
    bool m_armed = false;
};

QStringList draggedTexts(const QMimeData *mime)
{
    QStringList texts;
    // The drag data is a plain sequence of QStrings without a leading count, so reading goes on
    // until the stream ends.
    QDataStream stream(mime->data(QStringLiteral("application/areas.list")));
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        texts << text;
    }
    return texts;
}


// Hands out German state texts for the area table, as a loaded translation would.
class GermanStateTexts : public QTranslator
{
public:
    // A null string means "not translated here" and lets Qt fall back to the source text, which
    // keeps every other context and text in English.
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        if (qstrcmp(context, "AreaTableModel") != 0)
            return QString();
        if (qstrcmp(text, "Area is valid") == 0)
            return QStringLiteral("Bereich ist gueltig");
        if (qstrcmp(text, "Area has error") == 0)
            return QStringLiteral("Bereich hat Fehler");
        return QString();
    }
    // The base class counts a translator without a loaded file as empty, and installTranslator()
    // then returns false and sends no language change. Saying false here makes Qt accept this one.
    bool isEmpty() const override { return false; }
};

// The roles a view asks of every cell when it paints the table.
const int PaintedRoles[] = {Qt::DisplayRole,   Qt::DecorationRole, Qt::FontRole,     Qt::TextAlignmentRole,
                            Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole, Qt::SizeHintRole,
                            Qt::ToolTipRole,    AbstractAreaTableModel::PreviewRole};

// Asks every painted role of every cell, as a repaint does.
void paintAll(const AreaTableModel &table)
{
    // The results are dropped on purpose: the point is to fill whatever the model keeps between
    // reads, so that a later wrong answer from an old value is noticed.
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            for (int role : PaintedRoles)
                table.data(table.index(row, column), role);
        }
    }
}

} // namespace

class TestAreaTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newModel();
    void lookAndFeelSettersAnnounceOnChange();
    void setItemCountBuildsConfiguredRows();
    void newRowsHoldTheirModelsRegions_data();
    void newRowsHoldTheirModelsRegions();
    void removeRowsRenumbers();
    void moveRows_data();
    void moveRows();
    void cleanAndReset();
    void cleanAndResetCopyTheWholeArea_data();
    void cleanAndResetCopyTheWholeArea();
    void snapshotHoldRecordsNothingUntilItEnds();
    void areaChangeHoldAnnouncesOnceWhenItEnds();
    void stateColoursAndTexts();
    void clearErrorsRepaintsOnlyRowsWithError();
    void dirtyStateFollowsEveryChange();
    void validityFollowsEveryChange_data();
    void validityFollowsEveryChange();
    void labelSizeFollowsFont();
    void labelFontFollowsChange();
    void stateColourAndLabelFollowChange();
    void stateTextsFollowLanguage();
    void copyCutAndPaste();
    void pasteBudget_data();
    void pasteBudget();
    void dragDataFormat();
    void dropRestoresRemoteCopiesByPosition_data();
    void dropRestoresRemoteCopiesByPosition();
    void refusedDropsChangeNothing_data();
    void refusedDropsChangeNothing();
    void broadcastsComparedStoredAndGivenToNewRows();
    void updateRegionFactoryKeepsFirstRow();
    void referenceAreaAndEnabledRange();
    void uniformMinDetectionWidth();
    void wholeTableTexts();
    void listedTextsReadAsTheirJoinedText_data();
    void listedTextsReadAsTheirJoinedText();
    void emptyAreas();
    void everyPaintedCellAfterChange_data();
    void everyPaintedCellAfterChange();
    void labelOfEveryAreaNumber();
};

void TestAreaTableModel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAreaTableModel::cleanupTestCase()
{
    PluginsManager::destroyInstance();
}

void TestAreaTableModel::newModel()
{
    AreaTableModel table;
    QCOMPARE(table.dirtyColor(), QColor(QStringLiteral("#8BC34A")));
    QCOMPARE(table.errorColor(), QColor(QStringLiteral("#F44336")));
    QCOMPARE(table.cleanColor(), QColor(Qt::white));
    QCOMPARE(table.stateFieldWidth(), 10);
    QCOMPARE(table.previewFieldWidth(), 100);
    QCOMPARE(table.maxUndoSize(), 50);
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 3);
    // The orientation is asked without a cell, so an invalid index must still get an answer for
    // this role.
    QCOMPARE(table.data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Vertical));
    QVERIFY(table.localArea(-1).isNull());
    // Rows outside the table give a null pointer, false or a null text, so callers may ask with a
    // row that has just gone.
    QVERIFY(table.localArea(0).isNull());
    QVERIFY(!table.hasAreaError(0));
    QCOMPARE(table.localAreaContent(0), QString());
    // An empty table holds no area that differs from the default, so the answer is true.
    QVERIFY(table.areAllAreasDefault());
    QCOMPARE(table.mimeTypes(), QStringList{QStringLiteral("application/areas.list")});
    QCOMPARE(table.supportedDropActions(), Qt::MoveAction);
    // The invalid index stands for the table itself. It has to accept drops, or a view could not
    // drop a row between two others.
    QVERIFY(table.flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));
}

void TestAreaTableModel::lookAndFeelSettersAnnounceOnChange()
{
    AreaTableModel table;
    table.setItemCount(3);
    // The spies come after the rows, so row insertion and setup do not count.
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QSignalSpy width(&table, &AbstractAreaTableModel::stateFieldWidthChanged);

    // 10 is the width the table starts with, so this call changes nothing and has to stay silent.
    table.setStateFieldWidth(10);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(width.count(), 0);

    table.setStateFieldWidth(12);
    QCOMPARE(changed.count(), 1);
    // One signal covers the state column from the first to the last row, and it names only the
    // role that changed, so views need not ask for the others again.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), table.index(0, 1));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), table.index(2, 1));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::SizeHintRole});
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.at(0).at(0).toInt(), 12);
    // The state field is square: one width serves as both sides.
    QCOMPARE(table.data(table.index(1, 1), Qt::SizeHintRole).toSize(), QSize(12, 12));

    changed.clear();
    table.setErrorColor(Qt::red);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::BackgroundRole});

    const QFont font(QStringLiteral("Liberation Sans"), 20);
    table.setLabelFieldFont(font);
    QCOMPARE(table.data(table.index(0, 0), Qt::FontRole).value<QFont>(), font);
    // The label column is measured with a fixed sample text, so its size depends on the font and
    // not on the labels shown.
    QCOMPARE(table.data(table.index(0, 0), Qt::SizeHintRole).toSize(),
             QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("AAAA")));
    // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128), given as a plain int.
    QCOMPARE(table.data(table.index(0, 0), Qt::TextAlignmentRole).toInt(), 132);
}

void TestAreaTableModel::setItemCountBuildsConfiguredRows()
{
    AreaTableModel table;
    // The tester listens to the model's signals and checks after each one that counts, indexes and
    // announcements agree, so it must exist before rows are added.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setVersionType(4, SensorTypeInformation::RV);
    table.setMinRange(50.0);
    table.setMaxRange(30000.0);
    // Setting the model leaves a row in the table. Going through zero drops it, so the three rows
    // checked below are all created after the settings were stored.
    table.setItemCount(0);
    table.setItemCount(3);

    QCOMPARE(table.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        for (const QSharedPointer<AreaObject> &area : {table.localArea(i), table.remoteArea(i)}) {
            QCOMPARE(area->id(), i);
            QVERIFY(area->isEnabled());
            QCOMPARE(area->onDelay(), 9);
            QCOMPARE(area->offDelay(), 2);
            QCOMPARE(area->minRange(), 50.0);
            QCOMPARE(area->maxRange(), 30000.0);
            QCOMPARE(area->versionType(), 4);
            QCOMPARE(area->sensorModel(), SensorTypeInformation::RV);
        }
        QCOMPARE(table.data(table.index(i, 0)).toString(), QString::number(i));
    }
    // The two copies are separate objects; were they one, a row could never be dirty.
    QVERIFY(table.localArea(1) != table.remoteArea(1));

    const QSharedPointer<AreaObject> first = table.localArea(0);
    table.setItemCount(1);
    QCOMPARE(table.rowCount(), 1);
    // Shrinking removes rows from the end and keeps the object of the first row, so pointers to it
    // stay in use.
    QCOMPARE(table.localArea(0), first);
}

// Kind and id of every region of the area, in vector order ("3:0 4:0 4:1").
static QString regionLayout(const AreaObject &area)
{
    QStringList regions;
    for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
        const RegionObject *region = area.regionObjectAt(i);
        // A region that is not a RegionObject shows as "-" in place of a crash. The text does not
        // tell whether a region is enabled, so the caller checks that separately.
        regions << (region ? QStringLiteral("%1:%2").arg(int(region->zoneType())).arg(region->id()) : QStringLiteral("-"));
    }
    return regions.join(QLatin1Char(' '));
}

void TestAreaTableModel::newRowsHoldTheirModelsRegions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("regions");

    QTest::newRow("RV") << int(SensorTypeInformation::RV) << 7 << false << QStringLiteral("3:0 4:0 4:1");
    // Dual protection replaces the two warning regions by a second protection region, in new rows
    // as in existing ones.
    QTest::newRow("RV, dual protection") << int(SensorTypeInformation::RV) << 7 << true << QStringLiteral("3:0 3:1");
    QTest::newRow("RVA") << int(SensorTypeInformation::RVA) << 2 << false << QStringLiteral("3:0 4:0 4:1");
    // The MZC's areas share its regions: a new area holds one protection region, as a cleared one.
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << 1 << false << QStringLiteral("3:0");
}

// Rows added after the table was given its model and region count, as the area editor adds them
// when the area count is raised, hold the regions of their model, in both copies.
void TestAreaTableModel::newRowsHoldTheirModelsRegions()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, dual);
    QFETCH(QString, regions);

    const auto sensor = static_cast<SensorTypeInformation::SensorModel>(model);
    // The plugins manager is one instance for the whole process, so it is told the model of this
    // data row before the table is built.
    PluginsManager::instance()->setModelAndVersion(sensor, version);
    AreaTableModel table;
    table.setVersionType(version, sensor);
    table.setRegionCount(3);
    table.setDualProtectionEnabled(dual);
    // Called last: the new rows are built from the model, region count and dual protection stored
    // by the calls above.
    table.setItemCount(4);

    // Row 0 is left out. setVersionType() on a new table already leaves one row, so it is rows 1
    // to 3 that this call adds.
    for (int row = 1; row < 4; ++row) {
        for (const QSharedPointer<AreaObject> &area : {table.localArea(row), table.remoteArea(row)}) {
            QCOMPARE(area->sensorModel(), sensor);
            QCOMPARE(regionLayout(*area), regions);
            QVERIFY(area->isEnabled());
            QVERIFY(area->regionObjectAt(0)->isEnabled());
        }
        // A fresh row must not look edited, so both copies have to be built alike down to their
        // texts.
        QVERIFY(!table.isAreaDirty(row));
    }
    // A new MZC area is what clearing it leaves.
    if (sensor == SensorTypeInformation::MZC) {
        table.deleteLocalArea(2);
        QCOMPARE(regionLayout(*table.localArea(2)), regions);
    }
    // Drops the process-wide instance again, so the next data row does not start with this one's
    // model.
    PluginsManager::destroyInstance();
}

void TestAreaTableModel::removeRowsRenumbers()
{
    AreaTableModel table;
    table.setItemCount(4);
    const QSharedPointer<AreaObject> third = table.localArea(2);
    const QSharedPointer<AreaObject> fourth = table.localArea(3);
    // Both copies are disabled so that the check after the removal can show that renumbering
    // switches a normal area on again.
    fourth->setEnabled(false);
    table.remoteArea(3)->setEnabled(false);

    QVERIFY(!table.removeRows(-1, 1));
    // Rows 3 and 4 are asked for but the table ends at row 3; the request is refused whole and row
    // 3 is not removed alone.
    QVERIFY(!table.removeRows(3, 2));
    QVERIFY(!table.insertRows(-1, 1));
    QVERIFY(!table.insertRows(5, 1));
    QCOMPARE(table.rowCount(), 4);
    const QSharedPointer<AreaObject> second = table.localArea(1);
    // A QPointer turns null when its object is destroyed, which shows that the row is gone at once
    // and not merely taken out of the list.
    QPointer<AreaTableItem> removed;
    table.forEach([&removed, &second](AreaTableItem *row) {
        if (row->area(AreaTableItem::LocalAreaType) == second)
            removed = row;
    });
    QVERIFY(removed);

    QVERIFY(table.removeRows(1, 1));
    QCOMPARE(table.rowCount(), 3);
    // The removed row is let go: an edit of its area, which someone may still hold, reaches
    // no row of the table.
    QVERIFY(!removed);
    {
        // The inner scope ends this spy before the next one with the same name. The area is still
        // held by a shared pointer, so it can be edited after its row has been destroyed.
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        QVERIFY(second->setComment(QStringLiteral("gone")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(table.localArea(1)->comment(), QString());
    }
    QCOMPARE(table.localArea(1), third);
    QCOMPARE(table.localArea(2), fourth);
    // Ids follow the position: the area from row 2 is now number 1 and the one from row 3 is
    // number 2, in both copies.
    QCOMPARE(third->id(), 1);
    QCOMPARE(fourth->id(), 2);
    QCOMPARE(table.remoteArea(2)->id(), 2);
    QVERIFY(fourth->isEnabled());
    QVERIFY(table.remoteArea(2)->isEnabled());

    // The handlers of a row follow it to its new number.
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.setError(2, true);
    QCOMPARE(changed.count(), 1);
    // This row was created as number 3. Had its handlers kept the old number, the signal would
    // name a row that no longer exists.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), table.index(2, 1));
}

void TestAreaTableModel::moveRows_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    // The destination is the row where the area ends up, while Qt announces the row it is put in
    // front of, counted before the move. Going from 1 to 3 is therefore announced as 4, and going
    // from 3 to 1 as 1. A value of -1 marks a move that must be refused.
    QTest::addColumn<int>("announced");
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<int>("count");

    QTest::newRow("backward") << 3 << 1 << 1 << QVector<int>{0, 3, 1, 2, 4} << 1;
    QTest::newRow("forward") << 1 << 3 << 4 << QVector<int>{0, 2, 3, 1, 4} << 1;
    QTest::newRow("to the end") << 1 << 4 << 5 << QVector<int>{0, 2, 3, 4, 1} << 1;
    // Row 4 is the last of five, so 5 is no final position and the move is refused, although Qt
    // itself would know it as "behind the end".
    QTest::newRow("behind the end") << 1 << 5 << -1 << QVector<int>{0, 1, 2, 3, 4} << 1;
    // A move onto itself is refused as well: announcing it would break Qt's rules for
    // beginMoveRows().
    QTest::newRow("onto itself") << 2 << 2 << -1 << QVector<int>{0, 1, 2, 3, 4} << 1;
    QTest::newRow("no destination") << 2 << -1 << -1 << QVector<int>{0, 1, 2, 3, 4} << 1;
    QTest::newRow("source outside") << 5 << 1 << -1 << QVector<int>{0, 1, 2, 3, 4} << 1;
    // The views move one area at a time; a block is refused rather than half moved.
    QTest::newRow("two rows at once") << 1 << 3 << -1 << QVector<int>{0, 1, 2, 3, 4} << 2;
}

void TestAreaTableModel::moveRows()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, announced);
    QFETCH(QVector<int>, order);
    QFETCH(int, count);

    AreaTableModel table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setItemCount(5);
    QVector<QSharedPointer<AreaObject>> before;
    for (int i = 0; i < 5; ++i)
        before << table.localArea(i);

    QSignalSpy aboutToMove(&table, &QAbstractItemModel::rowsAboutToBeMoved);
    // The return value has to agree with the signal: a refused move returns false and must not
    // have announced anything, or a view would wait for the end of a move.
    const bool moved = table.moveRows(QModelIndex(), source, count, QModelIndex(), destination);
    QCOMPARE(moved, announced >= 0);
    if (moved) {
        QCOMPARE(aboutToMove.count(), 1);
        // The fifth argument of rowsAboutToBeMoved is the destination row.
        QCOMPARE(aboutToMove.at(0).at(4).toInt(), announced);
    } else {
        QCOMPARE(aboutToMove.count(), 0);
    }
    for (int i = 0; i < 5; ++i) {
        // order lists the old row for each new position. For 1 to 3 it is 0, 2, 3, 1, 4, so
        // position 1 now holds the area that was in row 2.
        QCOMPARE(table.localArea(i), before.at(order.at(i)));
        // The objects move and the numbers stay: after the move each area carries the number of
        // its new row, in both copies.
        QCOMPARE(table.localArea(i)->id(), i);
        QCOMPARE(table.remoteArea(i)->id(), i);
    }
}

void TestAreaTableModel::cleanAndReset()
{
    AreaTableModel table;
    setUp(table, 3);
    QVERIFY(!table.hasDirtyAreas());

    const QSharedPointer<AreaObject> local = table.localArea(1);
    const QSharedPointer<AreaObject> remote = table.remoteArea(1);
    // Changes a region and an area item, so the copy that follows has to carry both parts.
    fillRegion(*local, 0, 1000);
    QVERIFY(local->setComment(QStringLiteral("dock")));
    QVERIFY(table.isAreaDirty(1));
    QVERIFY(table.hasDirtyAreas());

    QSignalSpy action(&table, &AbstractAreaTableModel::actionStateChanged);
    table.cleanArea(1);
    QVERIFY(!table.isAreaDirty(1));
    QCOMPARE(table.remoteAreaContent(1), table.localAreaContent(1));
    QCOMPARE(areaItem(table.remoteAreaContent(1), QStringLiteral("Comment")), QStringLiteral("dock"));
    QVERIFY(!action.isEmpty());
    // Each of these signals must name row 1, whatever their number; one for another row would
    // update the wrong actions.
    for (const QList<QVariant> &signal : qAsConst(action))
        QCOMPARE(signal.at(0).value<QModelIndex>(), table.index(1, 0));

    // Cleaning equal copies changes nothing on the remote side.
    QSignalSpy remoteChanged(remote.data(), &AreaObject::areaChanged);
    // The texts are equal now, so the copy is skipped and the remote area emits nothing.
    table.cleanArea(1);
    QCOMPARE(remoteChanged.count(), 0);

    QVERIFY(local->setComment(QStringLiteral("edited")));
    fillRegion(*local, 0, 1500);
    QVERIFY(table.canUndo(1));
    QVERIFY(table.isAreaDirty(1));
    // The opposite direction from cleanArea(): the remote copy overwrites the local one and the
    // edits since the last cleaning are lost, beyond the reach of undo.
    table.resetArea(1);
    QCOMPARE(table.localAreaContent(1), table.remoteAreaContent(1));
    QCOMPARE(areaItem(table.localAreaContent(1), QStringLiteral("Comment")), QStringLiteral("dock"));
    QVERIFY(!table.canUndo(1));
    QVERIFY(!table.canRedo(1));
    QVERIFY(!remote->canUndo());
    // Both sides start a new history with one snapshot of the state they now share.
    QCOMPARE(local->snapshotCount(), 1);
    QCOMPARE(remote->snapshotCount(), 1);

    // Whole-table forms.
    QVERIFY(table.localArea(2)->setComment(QStringLiteral("two")));
    QVERIFY(local->setComment(QStringLiteral("one")));
    table.cleanAreas();
    QVERIFY(!table.hasDirtyAreas());
    // Row 0 was never named, so its comment stays empty while the other two arrive on the remote
    // side.
    QCOMPARE(comments(table, true), (QStringList{QString(), QStringLiteral("one"), QStringLiteral("two")}));
    QVERIFY(table.localArea(2)->setComment(QStringLiteral("changed")));
    table.resetAreas();
    QVERIFY(!table.hasDirtyAreas());
    QCOMPARE(comments(table), (QStringList{QString(), QStringLiteral("one"), QStringLiteral("two")}));
}

// The scanner's copy of an area may differ from the edited one in more than its regions' points:
// its own items and the number of regions of each kind. Cleaning and resetting copy all of it,
// every region onto a region of its own kind.
void TestAreaTableModel::cleanAndResetCopyTheWholeArea_data()
{
    QTest::addColumn<QString>("items");  // area items given to the source side
    QTest::addColumn<int>("protections"); // region lines of each kind the copy must hold, -1 unchecked
    QTest::addColumn<int>("mutings");
    QTest::addColumn<int>("warnings");

    QTest::newRow("second protection region") << QStringLiteral("ProtectionCount=2|") << 2 << 0 << 2;
    QTest::newRow("one warning region") << QStringLiteral("WarningCount=1|") << 1 << 0 << 1;
    // Switching muting on through the text must also create the muting region, one for the single
    // protection region.
    QTest::newRow("muting") << QStringLiteral("Muting=1|") << 1 << 1 << 2;
    QTest::newRow("dual protection") << QStringLiteral("DualProtection=1|") << -1 << -1 << -1;
    // These three items belong together: half resolution has 360 x 2 = 720 steps in the circle,
    // 270 x 2 + 1 = 541 in the scan, and one step stands for two at full resolution.
    QTest::newRow("half resolution") << QStringLiteral("TotalSteps=720|StepsCount=541|StepsFactor=2|") << 1 << 0 << 2;
    QTest::newRow("reference type") << QStringLiteral("Type=1|") << -1 << -1 << -1;
    QTest::newRow("comment and scan skip") << QStringLiteral("Comment=dock|ScanSkipCount=3|") << 1 << 0 << 2;
}

void TestAreaTableModel::cleanAndResetCopyTheWholeArea()
{
    QFETCH(QString, items);
    QFETCH(int, protections);
    QFETCH(int, mutings);
    QFETCH(int, warnings);

    // The same difference is copied both ways: cleaning takes it from local to remote, resetting
    // from remote to local.
    for (const bool clean : {true, false}) {
        AreaTableModel table;
        setUp(table, 3);
        fillRegion(*table.localArea(1), 0, 1000);
        // Both copies get the same drawing, so the row starts clean and the items are the only
        // difference the copy has to carry.
        fillRegion(*table.remoteArea(1), 0, 1000);
        QVERIFY(!table.isAreaDirty(1));

        const QSharedPointer<AreaObject> source = clean ? table.localArea(1) : table.remoteArea(1);
        // The text holds area items only and no region lines; the area has to adjust its regions
        // to the new counts or flags itself.
        source->setContent(items + QLatin1Char('\n'), QStringList());
        QVERIFY(table.isAreaDirty(1));
        if (clean)
            table.cleanArea(1);
        else
            table.resetArea(1);

        const QString copy = clean ? table.remoteAreaContent(1) : table.localAreaContent(1);
        // Splits each "name=value" item at the equals sign and expects the same value in the
        // copy's text.
        for (const QString &item : items.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            QCOMPARE(areaItem(copy, item.section(QLatin1Char('='), 0, 0)), item.section(QLatin1Char('='), 1));
        if (protections >= 0) {
            // Kinds 3, 19 and 4 are protection, muting and warning regions. Counting lines in the
            // text catches a region copied onto one of another kind.
            QCOMPARE(regionLines(copy, 3), protections);
            QCOMPARE(regionLines(copy, 19), mutings);
            QCOMPARE(regionLines(copy, 4), warnings);
        }
        QCOMPARE(table.remoteAreaContent(1), table.localAreaContent(1));
        QVERIFY(!table.isAreaDirty(1));
        // The copy never takes over the number; both sides stay area 1.
        QCOMPARE(table.localArea(1)->id(), 1);
        QCOMPARE(table.remoteArea(1)->id(), 1);
    }
}

// A load holds the snapshots of every row, rows made meanwhile included, nested holds until the
// outermost ends; edits after it are recorded again and the reset the load ends with leaves one
// snapshot of the loaded state.
void TestAreaTableModel::snapshotHoldRecordsNothingUntilItEnds()
{
    AreaTableModel table;
    setUp(table, 2);
    const QSharedPointer<AreaObject> first = table.localArea(1);
    // Taken after the setup, so the test does not depend on how many snapshots that leaves.
    const int before = first->snapshotCount();
    {
        const AreaTableModel::SnapshotHold outer(&table);
        {
            const AreaTableModel::SnapshotHold inner(&table);
            QVERIFY(first->setComment(QStringLiteral("inner")));
        }
        // The inner hold has ended but the outer has not, so this edit must still go unrecorded. A
        // simple on/off flag in place of a counter would fail here.
        QVERIFY(first->setComment(QStringLiteral("held")));
        fillRegion(*first, 0, 1200);
        // Rows 2 and 3 are created while the hold is active and have to join it, although they did
        // not exist when it began.
        table.setItemCount(4);
        const QSharedPointer<AreaObject> added = table.localArea(3);
        QVERIFY(added);
        const int addedSnapshots = added->snapshotCount();
        QVERIFY(added->setComment(QStringLiteral("new row")));
        QCOMPARE(added->snapshotCount(), addedSnapshots);
        QCOMPARE(first->snapshotCount(), before);
        // Called inside the hold, as a load does: it replaces the histories by the loaded state
        // before recording resumes.
        table.resetUndoState();
    }
    QCOMPARE(first->snapshotCount(), 1);
    QVERIFY(!table.canUndo(1));
    // The one snapshot left has the last text set under the hold, not the one from before it.
    QCOMPARE(areaItem(first->currentSnapshot(), QStringLiteral("Comment")), QStringLiteral("held"));

    QVERIFY(first->setComment(QStringLiteral("edited")));
    // Recording works again: the loaded state and this edit make two snapshots, and one undo
    // returns to "held".
    QCOMPARE(first->snapshotCount(), 2);
    QVERIFY(table.canUndo(1));
    table.undo(1);
    QCOMPARE(areaItem(table.localAreaContent(1), QStringLiteral("Comment")), QStringLiteral("held"));
    const QSharedPointer<AreaObject> added = table.localArea(3);
    // The row created under the hold has been released too and records like the others.
    QVERIFY(added->setComment(QStringLiteral("after")));
    QVERIFY(table.canUndo(3));
}

// Areas read under a hold are announced once, when the outermost hold ends; a hold under
// which nothing changed announces nothing.
void TestAreaTableModel::areaChangeHoldAnnouncesOnceWhenItEnds()
{
    AreaTableModel table;
    setUp(table, 3);
    QSignalSpy areaChanged(&table, &AbstractAreaTableModel::areaChanged);
    {
        const AbstractAreaTableModel::AreaChangeHold outer(&table);
        {
            // Ending the inner hold must not announce anything, even though a region was drawn
            // inside it.
            const AbstractAreaTableModel::AreaChangeHold inner(&table);
            fillRegion(*table.localArea(1), 0, 1200);
        }
        QVERIFY(table.localArea(2)->setComment(QStringLiteral("held")));
        fillRegion(*table.remoteArea(2), 0, 1300);
        QCOMPARE(areaChanged.count(), 0);
        // Only the signal is held back. The changes themselves take effect at once, so state
        // queries answer with the new content.
        QVERIFY(table.isAreaDirty(1));
    }
    // Three edits in two rows and on both sides come out as a single announcement.
    QCOMPARE(areaChanged.count(), 1);

    {
        const AbstractAreaTableModel::AreaChangeHold idle(&table);
    }
    QCOMPARE(areaChanged.count(), 1);
    QVERIFY(table.localArea(1)->setComment(QStringLiteral("after")));
    // Without a hold an edit is announced straight away again.
    QVERIFY(areaChanged.count() > 1);
}

void TestAreaTableModel::stateColoursAndTexts()
{
    AreaTableModel table;
    setUp(table, 3);
    const QModelIndex state = table.index(1, AbstractAreaTableModel::StateColumn);

    // A protection region without any step is not valid.
    QVERIFY(!table.isAreaValid(1));
    // An area that is not valid shows the clean colour and no text.
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.cleanColor());
    QCOMPARE(table.data(state, Qt::ToolTipRole).toString(), QString());

    fillRegion(*table.localArea(1), 0, 1000);
    QVERIFY(table.isAreaValid(1));
    // Validity decides here: the table shows a valid area in the colour called dirtyColor().
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.dirtyColor());
    QCOMPARE(table.data(state, Qt::ToolTipRole).toString(), QStringLiteral("Area is valid"));

    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.setError(1, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), state);
    // The error mark takes precedence over validity: the area still has its outline but shows the
    // error colour and text.
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.errorColor());
    // The text is the same in each column of the row; this one is read from the label cell.
    QCOMPARE(table.data(table.index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("Area has error"));

    // Any edit of the local area removes the error mark.
    fillRegion(*table.localArea(1), 0, 1200);
    QVERIFY(!table.hasAreaError(1));
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.dirtyColor());

    // The base rule colours by the local/remote difference instead of validity.
    QVERIFY(table.isAreaDirty(1));
    // The qualified call skips the override and runs the base class version, which tells changed
    // from unchanged and does not look at validity.
    QCOMPARE(table.AbstractAreaTableModel::stateColor(1), table.dirtyColor());
    QCOMPARE(table.AbstractAreaTableModel::stateText(1), QStringLiteral("Area is changed"));
    table.cleanArea(1);
    QCOMPARE(table.AbstractAreaTableModel::stateColor(1), table.cleanColor());
    QCOMPARE(table.AbstractAreaTableModel::stateText(1), QString());
}

void TestAreaTableModel::clearErrorsRepaintsOnlyRowsWithError()
{
    AreaTableModel table;
    table.setItemCount(4);
    // Of four rows only this one has an error, so clearing must repaint row 2 and leave the other
    // three alone.
    table.setError(2, true);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QSignalSpy areaChanged(&table, &AbstractAreaTableModel::areaChanged);
    table.clearErrors();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), table.index(2, 1));
    QCOMPARE(areaChanged.count(), 1);
    QVERIFY(!table.hasAreaError(2));
}

// The state queries answer from cached text forms; every way of changing an area must drop them.
void TestAreaTableModel::dirtyStateFollowsEveryChange()
{
    AreaTableModel table;
    setUp(table, 3);
    const QSharedPointer<AreaObject> local = table.localArea(1);
    QVERIFY(!table.isAreaDirty(1));

    fillRegion(*local, 0, 900);
    // This query also fills the cached texts, so the answers after the following changes can only
    // be right if those were dropped.
    QVERIFY(table.isAreaDirty(1));
    table.cleanArea(1);
    QVERIFY(!table.isAreaDirty(1));

    local->setEnabled(false);
    QVERIFY(table.isAreaDirty(1));
    local->setEnabled(true);
    // Switching back makes the row clean again: the state comes from comparing the copies and is
    // not a flag that remembers an edit.
    QVERIFY(!table.isAreaDirty(1));

    QVERIFY(local->setComment(QStringLiteral("x")));
    QVERIFY(table.isAreaDirty(1));
    // Undo and redo act on the area directly and not through the table, and must still reach its
    // cached state.
    local->undo();
    QVERIFY(!table.isAreaDirty(1));
    local->redo();
    QVERIFY(table.isAreaDirty(1));
    table.cleanArea(1);
    QVERIFY(!table.isAreaDirty(1));

    // An id given to one side only.
    table.forEach([](AreaTableItem *row) {
        if (row->id(AreaTableItem::LocalAreaType) == 2)
            row->setId(7, AreaTableItem::LocalAreaType);
    });
    QVERIFY(table.isAreaDirty(2));
    table.setAreaId(2, 2);
    QVERIFY(!table.isAreaDirty(2));

    // Row 1 carries a drawing and a comment while row 2 is fresh. Writing the text of row 2 to one
    // side makes the copies differ, and writing it to the other side makes them equal again.
    table.setRemoteAreaContent(1, table.localAreaContent(2));
    QVERIFY(table.isAreaDirty(1));
    table.setLocalAreaContent(1, table.localAreaContent(2));
    QVERIFY(!table.isAreaDirty(1));
}

// Validity and the state colour are cached per row as well: after a cached read, every way of
// changing the local area must show in the next one.
void TestAreaTableModel::validityFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // Each change has to turn validity round, so the state after it is always the opposite of this
    // column.
    QTest::addColumn<bool>("validBefore");

    QTest::newRow("region filled") << QStringLiteral("fill") << false;
    QTest::newRow("region cleared") << QStringLiteral("clear") << true;
    QTest::newRow("area text of an empty row") << QStringLiteral("text") << true;
    QTest::newRow("undo of the fill") << QStringLiteral("undo") << true;
    // The outline is drawn at 1000 and the minimum range then raised to 5000, so nothing drawn is
    // left within the permitted range.
    QTest::newRow("minimum range beyond the outline") << QStringLiteral("minRange") << true;
    QTest::newRow("reset to the remote copy") << QStringLiteral("reset") << true;
}

void TestAreaTableModel::validityFollowsEveryChange()
{
    QFETCH(QString, change);
    QFETCH(bool, validBefore);

    AreaTableModel table;
    setUp(table, 3);
    const QSharedPointer<AreaObject> local = table.localArea(1);
    if (validBefore)
        fillRegion(*local, 0, 1000);
    const QModelIndex state = table.index(1, AbstractAreaTableModel::StateColumn);
    // A valid area is shown in dirtyColor() and an invalid one in cleanColor(); the two swap with
    // the change.
    const QColor colourBefore = validBefore ? table.dirtyColor() : table.cleanColor();
    const QColor colourAfter = validBefore ? table.cleanColor() : table.dirtyColor();
    // These reads are part of the test: they put validity and colour into the cache, which the
    // change below must invalidate.
    QCOMPARE(table.isAreaValid(1), validBefore);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), colourBefore);

    if (change == QLatin1String("fill"))
        fillRegion(*local, 0, 1000);
    else if (change == QLatin1String("clear"))
        local->regionObjectAt(0)->clearPoints();
    else if (change == QLatin1String("text"))
        table.setLocalAreaContent(1, table.localAreaContent(2));
    else if (change == QLatin1String("undo"))
        table.undo(1);
    else if (change == QLatin1String("minRange"))
        table.setMinRange(5000);
    else if (change == QLatin1String("reset"))
        table.resetArea(1);

    // Fails as well when a data row names a change that the chain above does not know, since
    // nothing would have happened then.
    QCOMPARE(table.isAreaValid(1), !validBefore);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), colourAfter);
    QCOMPARE(table.data(state, Qt::ToolTipRole).toString(),
             validBefore ? QString() : QStringLiteral("Area is valid"));
}

// The label size is measured once per font; a new font after a read must show.
void TestAreaTableModel::labelSizeFollowsFont()
{
    AreaTableModel table;
    table.setItemCount(2);
    const QModelIndex label = table.index(1, AbstractAreaTableModel::LabelColumn);
    // Sizes go up and then down, so a measurement kept from an earlier font is wrong at each step.
    for (int points : {12, 30, 8}) {
        const QFont font(QStringLiteral("Liberation Sans"), points);
        table.setLabelFieldFont(font);
        const QSize expected = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("AAAA"));
        QCOMPARE(table.data(label, Qt::SizeHintRole).toSize(), expected);
        // The header answers with the same size as the cells; if only one of them followed the
        // font, the column would no longer fit its labels.
        QCOMPARE(table.headerData(AbstractAreaTableModel::LabelColumn, Qt::Vertical, Qt::SizeHintRole).toSize(),
                 expected);
    }
}

void TestAreaTableModel::labelFontFollowsChange()
{
    AreaTableModel table;
    table.setItemCount(2);
    const QModelIndex label = table.index(1, AbstractAreaTableModel::LabelColumn);
    for (int points : {12, 30, 8}) {
        const QFont font(QStringLiteral("Liberation Sans"), points);
        table.setLabelFieldFont(font);
        QCOMPARE(table.data(label, Qt::FontRole).value<QFont>(), font);
        // The font belongs to the whole table, so the other row must show it too.
        QCOMPARE(table.data(table.index(0, AbstractAreaTableModel::LabelColumn), Qt::FontRole).value<QFont>(), font);
    }
}

// The state colours and the label shown are handed out as kept values; a new colour, id or
// label after a read must show in the next one.
void TestAreaTableModel::stateColourAndLabelFollowChange()
{
    AreaTableModel table;
    setUp(table, 3);
    fillRegion(*table.localArea(1), 0, 1000);
    const QModelIndex state = table.index(1, AbstractAreaTableModel::StateColumn);
    // Row 2 has no outline and shows the clean colour, row 1 is valid and shows the dirty one, so
    // both setters have a cell to prove themselves on.
    const QModelIndex empty = table.index(2, AbstractAreaTableModel::StateColumn);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.dirtyColor());
    QCOMPARE(table.data(empty, Qt::BackgroundRole).value<QColor>(), table.cleanColor());
    table.setDirtyColor(Qt::blue);
    table.setCleanColor(Qt::gray);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(table.data(empty, Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    table.setError(1, true);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), table.errorColor());
    // Changes the colour while the error is on display, so the value handed out a line earlier
    // must not be used again.
    table.setErrorColor(Qt::darkRed);
    QCOMPARE(table.data(state, Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkRed));
    // Only the state column is coloured; other columns answer with an invalid value, which leaves
    // the background to the view.
    QVERIFY(!table.data(table.index(1, AbstractAreaTableModel::LabelColumn), Qt::BackgroundRole).isValid());

    const QModelIndex label = table.index(1, AbstractAreaTableModel::LabelColumn);
    const QString first = table.data(label, Qt::DisplayRole).toString();
    QCOMPARE(first, table.localArea(1)->label());
    // A row without a label of its own shows its number, so a new number has to change the text.
    table.setAreaId(1, 41);
    QCOMPARE(table.data(label, Qt::DisplayRole).toString(), table.localArea(1)->label());
    QVERIFY(table.data(label, Qt::DisplayRole).toString() != first);
    table.localArea(1)->setLabel(QStringLiteral("Hall"));
    QCOMPARE(table.data(label, Qt::DisplayRole).toString(), QStringLiteral("Hall"));
    // An empty label removes the row's own one and brings back the label derived from the number.
    table.localArea(1)->setLabel(QString());
    QCOMPARE(table.data(label, Qt::DisplayRole).toString(), table.localArea(1)->label());
    QVERIFY(!table.data(table.index(1, AbstractAreaTableModel::StateColumn), Qt::DisplayRole).isValid());

    // Cells outside the table have no index and no data.
    QVERIFY(!table.index(3, 0).isValid());
    QVERIFY(!table.index(0, AbstractAreaTableModel::ColumnCount).isValid());
    // A table has no children, so an index below another cell is invalid even for row 0 and column
    // 0.
    QVERIFY(!table.index(0, 0, table.index(0, 0)).isValid());
    // The model's own index() must give the same result as the base class version, which the
    // qualified call reaches.
    QCOMPARE(table.index(2, 2), table.QAbstractTableModel::index(2, 2));
}

// A translator installed or removed after the texts were shown changes them.
void TestAreaTableModel::stateTextsFollowLanguage()
{
    AreaTableModel table;
    setUp(table, 3);
    fillRegion(*table.localArea(1), 0, 1000);
    // Sets up one valid row and one with an error, so both translated texts can be seen, in two
    // different columns.
    table.setError(2, true);
    const QModelIndex valid = table.index(1, AbstractAreaTableModel::StateColumn);
    const QModelIndex error = table.index(2, AbstractAreaTableModel::LabelColumn);
    QCOMPARE(table.data(valid, Qt::ToolTipRole).toString(), QStringLiteral("Area is valid"));
    QCOMPARE(table.data(error, Qt::ToolTipRole).toString(), QStringLiteral("Area has error"));

    GermanStateTexts translator;
    // Nothing tells the table to repaint or reset here; the language change alone has to replace
    // texts already shown.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(table.data(valid, Qt::ToolTipRole).toString(), QStringLiteral("Bereich ist gueltig"));
    QCOMPARE(table.data(error, Qt::ToolTipRole).toString(), QStringLiteral("Bereich hat Fehler"));

    // The translator lives on this function's stack and is taken out again before the last two
    // checks and before it is destroyed.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(table.data(valid, Qt::ToolTipRole).toString(), QStringLiteral("Area is valid"));
    QCOMPARE(table.data(error, Qt::ToolTipRole).toString(), QStringLiteral("Area has error"));
}

void TestAreaTableModel::copyCutAndPaste()
{
    AreaTableModel table;
    setUp(table, 4);
    // Allows three more regions, which is what the area of row 2 needs: one protection and two
    // warning regions.
    table.setRestRegions(3);
    fillRegion(*table.localArea(2), 0, 1000);
    QVERIFY(table.localArea(2)->setComment(QStringLiteral("two")));

    table.copyArea(0);
    // Row 0 is the reference area and is not copied, so the buffer stays empty.
    QVERIFY(table.isCopyBufferEmpty());

    table.localArea(3)->setEnabled(false);
    table.copyArea(3);
    QVERIFY(table.isCopyBufferEmpty());
    // Nor is a disabled area cut: it keeps what it holds.
    QVERIFY(table.localArea(3)->setComment(QStringLiteral("three")));
    table.cutArea(3);
    QVERIFY(table.isCopyBufferEmpty());
    QCOMPARE(table.localArea(3)->comment(), QStringLiteral("three"));

    QSignalSpy action(&table, &AbstractAreaTableModel::actionStateChanged);
    table.copyArea(2);
    QVERIFY(!table.isCopyBufferEmpty());
    QCOMPARE(action.count(), 1);
    // The budget of 3 covers the whole area, so the text to paste is the copied one, unshortened.
    QCOMPARE(table.pasteContent(), table.localAreaContent(2));

    // A disabled area takes no paste, nor does the reference area.
    const QString disabled = table.localAreaContent(3);
    table.pasteArea(3);
    // A refused paste has to leave the complete text as it was, not just the regions.
    QCOMPARE(table.localAreaContent(3), disabled);
    const QString reference = table.localAreaContent(0);
    table.pasteArea(0);
    QCOMPARE(table.localAreaContent(0), reference);

    table.pasteArea(1);
    QCOMPARE(areaItem(table.localAreaContent(1), QStringLiteral("Comment")), QStringLiteral("two"));
    // The target keeps its own number, although the copied text says area 2.
    QCOMPARE(areaItem(table.localAreaContent(1), QStringLiteral("Area")), QStringLiteral("1"));
    QCOMPARE(table.localArea(1)->regionAt(0)->content(), table.localArea(2)->regionAt(0)->content());

    // Cutting copies first and clears afterwards, so the buffer still has the comment while the
    // area is back at its default.
    table.cutArea(2);
    QVERIFY(table.localArea(2)->isDefault());
    QCOMPARE(areaItem(table.pasteContent(), QStringLiteral("Comment")), QStringLiteral("two"));

    // No budget: nothing to paste.
    table.setRestRegions(0);
    QCOMPARE(table.pasteContent(), QString());
    const QString before = table.localAreaContent(2);
    table.pasteArea(2);
    QCOMPARE(table.localAreaContent(2), before);

    // An empty paste text and an empty buffer are different things: with no budget the copy is
    // still kept, and only this call removes it.
    table.resetCopy();
    QVERIFY(table.isCopyBufferEmpty());
}

void TestAreaTableModel::pasteBudget_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<bool>("muting");
    // The number of regions still free for pasting, as set with setRestRegions(). Protection
    // regions are served first, each together with its muting region, and warning regions take
    // what is left.
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("pastedProtections");
    QTest::addColumn<int>("pastedMutings");
    QTest::addColumn<int>("pastedWarnings");

    // Every area here carries two warning regions.
    QTest::newRow("fits") << 2 << false << 4 << 2 << 0 << 2;
    // Two protection regions use 2 of the 3 places, so one warning region fits and the other is
    // dropped.
    QTest::newRow("one warning short") << 2 << false << 3 << 2 << 0 << 1;
    // With muting each protection region takes two places: 4 / 2 = 2 of them, with 2 muting
    // regions, and no place is left for a warning.
    QTest::newRow("muting halves the protection slots") << 2 << true << 4 << 2 << 2 << 0;
    QTest::newRow("twelve protections, one warning left") << 12 << false << 13 << 12 << 0 << 1;
    // Eleven regions do not fit into ten places, so the last protection region is cut and the
    // warnings are dropped altogether.
    QTest::newRow("eleven protections cut to ten") << 11 << false << 10 << 10 << 0 << 0;
    // Three protections with their muting regions, then the two warnings: the slots take two
    // protections, their two muting regions follow, and the fifth place holds no warning.
    QTest::newRow("muting, more protections than slots") << 3 << true << 5 << 2 << 2 << 0;
}

void TestAreaTableModel::pasteBudget()
{
    QFETCH(int, protections);
    QFETCH(bool, muting);
    QFETCH(int, budget);
    QFETCH(int, pastedProtections);
    QFETCH(int, pastedMutings);
    QFETCH(int, pastedWarnings);

    AreaTableModel table;
    setUp(table, 4);
    const QSharedPointer<AreaObject> source = table.localArea(2);
    source->setRegionsCount(RegionType::ProtectionRegion, protections);
    source->setMutingEnabled(muting);
    // Makes sure of the starting point, so a wrong source is not mistaken for a wrong budget.
    QCOMPARE(source->regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(source->regionCount(RegionType::WarningRegion), 2);
    table.copyArea(2);

    table.setRestRegions(budget);
    // The budget is applied when the text is asked for and not when copying, so setting it after
    // copyArea() works.
    const QString text = table.pasteContent();
    QCOMPARE(regionLines(text, 3), pastedProtections);
    QCOMPARE(regionLines(text, 19), pastedMutings);
    QCOMPARE(regionLines(text, 4), pastedWarnings);
    // The counts in the area line must be rewritten along with the dropped region lines; otherwise
    // the target would build regions for which the text has no content.
    QCOMPARE(areaItem(text, QStringLiteral("ProtectionCount")), QString::number(pastedProtections));
    QCOMPARE(areaItem(text, QStringLiteral("WarningCount")), QString::number(pastedWarnings));

    // The pasted area is built with the rewritten counts.
    table.pasteArea(3);
    const QSharedPointer<AreaObject> target = table.localArea(3);
    QCOMPARE(target->regionCount(RegionType::ProtectionRegion), pastedProtections);
    QCOMPARE(target->regionCount(RegionType::WarningRegion), pastedWarnings);
    // Pasting an area of another row never changes the number of the target.
    QCOMPARE(target->id(), 3);
}

void TestAreaTableModel::dragDataFormat()
{
    AreaTableModel table;
    setUp(table, 5);
    nameRows(table);

    QScopedPointer<QMimeData> mime(
        table.mimeData({table.index(2, 0), table.index(3, 1), QModelIndex(), table.index(2, 2)}));
    QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/areas.list")});
    const QStringList texts = draggedTexts(mime.data());
    QCOMPARE(texts.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(texts.at(i), table.remoteAreaContent(2 + i) + QStringLiteral("\n\n") + table.localAreaContent(2 + i));

    // Row 5 is behind the last of five rows and is a legal place to drop.
    QVERIFY(table.canDropMimeData(mime.data(), Qt::MoveAction, 5, 0, QModelIndex()));
    QVERIFY(table.canDropMimeData(mime.data(), Qt::MoveAction, 1, 0, QModelIndex()));
    // Row -1 with a valid parent means a drop onto a cell. Areas go between rows, never into one,
    // so it is refused.
    QVERIFY(!table.canDropMimeData(mime.data(), Qt::MoveAction, -1, -1, table.index(1, 0)));
    QMimeData other;
    // Text that looks like an area is still refused when it does not come in the table's own
    // format.
    other.setText(QStringLiteral("Area=1|"));
    QVERIFY(!table.canDropMimeData(&other, Qt::MoveAction, 5, 0, QModelIndex()));
    QVERIFY(!table.dropMimeData(&other, Qt::MoveAction, 5, 0, QModelIndex()));

    // The laser-off area is neither dragged nor dropped before.
    table.setNoLaserAreaNumber(3);
    QVERIFY(!table.flags(table.index(3, 0)).testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(table.flags(table.index(2, 0)).testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(!table.canDropMimeData(mime.data(), Qt::MoveAction, 3, 0, QModelIndex()));

    // By Qt's convention an ignored drop counts as handled: it returns true but inserts nothing.
    QVERIFY(table.dropMimeData(mime.data(), Qt::IgnoreAction, 5, 0, QModelIndex()));
    QCOMPARE(table.rowCount(), 5);
}

void TestAreaTableModel::dropRestoresRemoteCopiesByPosition_data()
{
    QTest::addColumn<int>("source");
    // The row before which the area is dropped, counted while the source row is still in place.
    // Dropping row 1 before 5 therefore puts L1 in front of L5, at position 4 once the source is
    // gone.
    QTest::addColumn<int>("dropRow");
    // Whether the view removes the source row before the event loop runs, or only after the
    // restore has come due.
    QTest::addColumn<bool>("removeBeforeRestore");
    QTest::addColumn<QStringList>("localOrder");

    QTest::newRow("backward, view removes first")
        << 5 << 2 << true << QStringList{"L0", "L1", "L5", "L2", "L3", "L4"};
    QTest::newRow("forward, view removes first")
        << 1 << 5 << true << QStringList{"L0", "L2", "L3", "L4", "L1", "L5"};
    QTest::newRow("forward, restore due before the view removes")
        << 1 << 5 << false << QStringList{"L0", "L2", "L3", "L4", "L1", "L5"};
    // Six is the number of rows, so the area goes to the very end.
    QTest::newRow("behind the last row")
        << 2 << 6 << true << QStringList{"L0", "L1", "L3", "L4", "L5", "L2"};
}

void TestAreaTableModel::dropRestoresRemoteCopiesByPosition()
{
    QFETCH(int, source);
    QFETCH(int, dropRow);
    QFETCH(bool, removeBeforeRestore);
    QFETCH(QStringList, localOrder);

    AreaTableModel table;
    setUp(table, 6);
    nameRows(table);
    // The remote copies show what the scanner holds at each number. Moving a local area must not
    // move them, so this whole text has to come back.
    const QString remoteBefore = table.remoteContent();

    QScopedPointer<QMimeData> mime(table.mimeData({table.index(source, 0)}));
    QVERIFY(table.dropMimeData(mime.data(), Qt::MoveAction, dropRow, 0, QModelIndex()));
    // For a moment the area exists twice: inserted at the new place while the old row waits to be
    // removed.
    QCOMPARE(table.rowCount(), 7);
    // The dropped row carries both copies of the dragged area.
    QCOMPARE(areaItem(table.remoteAreaContent(dropRow), QStringLiteral("Comment")), QStringLiteral("R%1").arg(source));

    // What the view does after a move: remove the source row, wherever it now stands.
    const int sourceNow = source >= dropRow ? source + 1 : source;
    if (removeBeforeRestore) {
        QVERIFY(table.removeRows(sourceNow, 1));
    } else {
        // The restore comes due (the zero-delay turn) before the view removes the row; with a
        // long grace it waits for that removal.
        table.setDropRemovalGrace(60000);
        QCoreApplication::processEvents();
        // The restore was due but had to wait: with seven rows the remote copies cannot yet be
        // matched to their positions.
        QVERIFY(table.remoteContent() != remoteBefore);
        QVERIFY(table.removeRows(sourceNow, 1));
    }
    // The restore does not happen inside removeRows() itself, so this waits with the event loop
    // running until it is done.
    QTRY_COMPARE(table.remoteContent(), remoteBefore);

    QCOMPARE(comments(table), localOrder);
    // After the detour over seven rows the area numbers must match the rows again.
    for (int i = 0; i < table.rowCount(); ++i)
        QCOMPARE(areaItem(table.localAreaContent(i), QStringLiteral("Area")), QString::number(i));
}

void TestAreaTableModel::refusedDropsChangeNothing_data()
{
    QTest::addColumn<int>("copies");      // of the dragged area's string
    QTest::addColumn<QString>("extra");   // a further string, when not empty
    QTest::addColumn<int>("dropRow");

    // With five rows the last legal place is 5, behind the end, so 6 is the first that is refused.
    QTest::newRow("past the end") << 1 << QString() << 6;
    QTest::newRow("far past the end") << 1 << QString() << 1000;
    // One area more than the limit makes the whole drop fail; it is not cut down to the permitted
    // number.
    QTest::newRow("more areas than a scanner numbers") << AbstractAreaTableModel::MaxDroppedAreas + 1 << QString() << 2;
    // The good areas come first in the data, so this checks that all strings are examined before
    // any row is inserted.
    QTest::newRow("a malformed area among good ones") << 2 << QStringLiteral("Area=1|") << 2;
    QTest::newRow("nothing but a malformed area") << 0 << QStringLiteral("x\n\ny\n\nz") << 2;
    // The format is the right one but the data is empty. This is a refusal and not a successful
    // drop of nothing.
    QTest::newRow("no area at all") << 0 << QString() << 2;
}

void TestAreaTableModel::refusedDropsChangeNothing()
{
    QFETCH(int, copies);
    QFETCH(QString, extra);
    QFETCH(int, dropRow);

    AreaTableModel table;
    setUp(table, 5);
    nameRows(table);
    const QString local = table.localContent();
    const QString remote = table.remoteContent();
    // Takes the string of a real drag, so the copies are well formed and the refusal has to come
    // from the data row's own defect.
    const QStringList dragged = draggedTexts(QScopedPointer<QMimeData>(table.mimeData({table.index(2, 0)})).data());

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (int i = 0; i < copies; ++i)
        stream << dragged.first();
    if (!extra.isEmpty())
        stream << extra;
    QMimeData mime;
    mime.setData(QString::fromLatin1(AbstractAreaTableModel::MimeType), payload);

    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
    QVERIFY(!table.dropMimeData(&mime, Qt::MoveAction, dropRow, 0, QModelIndex()));
    // Counting the signals catches a row that was inserted and removed again, which the comparison
    // of the texts would miss.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.localContent(), local);
    QCOMPARE(table.remoteContent(), remote);
}

void TestAreaTableModel::broadcastsComparedStoredAndGivenToNewRows()
{
    AreaTableModel table;
    table.setVersionType(3, SensorTypeInformation::RV);
    // Drops the row that setVersionType() leaves, so all settings up to the next setItemCount()
    // are made on an empty table and can reach the areas only through what it stores.
    table.setItemCount(0);
    table.setRegionCount(3);
    QPainterPath field;
    field.addEllipse(QPointF(0, 0), 100, 100);
    table.setMaxUndoSize(7);
    table.setFieldOfView(field);
    table.setMinRange(100.0);
    table.setMaxRange(20000.0);
    table.setMinDetectionWidth(2);
    table.setMutingEnabled(true);
    table.setOnDelay(5);
    table.setOffDelay(4);
    table.setDualProtectionEnabled(true);
    table.setProtectionRange(2500.0);
    table.setSupportsDetached(true);
    table.setNoLaserAreaNumber(4);
    // The rows are created here, after the last setting, and have to be given the stored values.
    table.setItemCount(3);

    QCOMPARE(table.maxUndoSize(), 7);
    QCOMPARE(table.protectionRange(), 2500.0);
    QVERIFY(table.supportsDetached());
    QCOMPARE(table.noLaserAreaNumber(), 4);
    for (int i = 0; i < 3; ++i) {
        for (const QSharedPointer<AreaObject> &area : {table.localArea(i), table.remoteArea(i)}) {
            QCOMPARE(area->maxUndoSize(), 7);
            QCOMPARE(area->fieldOfView(), field);
            QCOMPARE(area->minRange(), 100.0);
            QCOMPARE(area->maxRange(), 20000.0);
            QCOMPARE(area->minDetectionWidth(), 2);
            QVERIFY(area->isMutingEnabled());
            QCOMPARE(area->onDelay(), 5);
            QCOMPARE(area->offDelay(), 4);
            QVERIFY(area->isDualProtectionEnabled());
            QCOMPARE(area->versionType(), 3);
            // Not given to new rows: detached support, the protection range, the laser-off area.
            QVERIFY(!area->supportsDetached());
            QCOMPARE(area->noLaserAreaNumber(), -1);
        }
    }
    const QSharedPointer<AbstractRegionObject> protection =
        table.localArea(1)->findRegion(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    // Confirms that the protection range of 2500 did not reach the new row, so the next call is a
    // real change for it.
    QVERIFY(protection->maxRange() != 2500.0);

    // Compared settings reach the areas only when they change; the others always.
    QSignalSpy areaChanged(table.localArea(1).data(), &AreaObject::areaChanged);
    table.setProtectionRange(3000.0);
    QVERIFY(areaChanged.count() > 0);
    QCOMPARE(protection->maxRange(), 3000.0);
    // From here on the same values are set again, and none of the four calls may touch the areas.
    areaChanged.clear();
    table.setProtectionRange(3000.0);
    table.setMinRange(100.0);
    table.setMaxUndoSize(7);
    table.setMutingEnabled(true);
    QCOMPARE(areaChanged.count(), 0);
    table.setTolerance(120);
    const int afterFirst = areaChanged.count();
    QVERIFY(afterFirst > 0);
    // The tolerance is not compared: the same 120 is handed on again and announced once more.
    table.setTolerance(120);
    QVERIFY(areaChanged.count() > afterFirst);

    QSignalSpy rotation(&table, &AreaTableModel::rotationOffsetChanged);
    table.setRotationOffset(90.0);
    table.setRotationOffset(90.0);
    QCOMPARE(rotation.count(), 1);
    QSignalSpy resolution(&table, &AreaTableModel::resolutionChanged);
    // Value 1 is half resolution: a step factor of 2 and 360 x 2 = 720 steps in the circle. The
    // second call is ignored.
    table.setResolution(1);
    table.setResolution(1);
    QCOMPARE(resolution.count(), 1);
    QCOMPARE(table.localArea(2)->stepsFactor(), 2);
    // Row 0 keeps full resolution, as only areas with a number above 0 follow the setting.
    QCOMPARE(table.localArea(0)->stepsFactor(), 1);

    // Stored settings are given to rows created later.
    table.setItemCount(4);
    QCOMPARE(table.localArea(3)->stepsFactor(), 2);
    QCOMPARE(table.localArea(3)->totalSteps(), 720.0);
    QCOMPARE(table.localArea(3)->onDelay(), 5);
    // With two arguments the first is the row: area 1 gets the delay 7 on both sides, and the
    // table's own value of 5 stays for the others.
    table.setOnDelay(1, 7);
    table.setOffDelay(1, 3);
    for (const QSharedPointer<AreaObject> &area : {table.localArea(1), table.remoteArea(1)}) {
        QCOMPARE(area->onDelay(), 7);
        QCOMPARE(area->offDelay(), 3);
    }
    QCOMPARE(table.localArea(2)->onDelay(), 5);
    QCOMPARE(table.remoteArea(2)->offDelay(), 4);
    // Takes the row back to the table's values, 5 and 4, and not to the 9 and 2 a new area starts
    // with.
    table.resetDefaultOnOffDelay(1);
    QCOMPARE(table.localArea(1)->onDelay(), 5);
    QCOMPARE(table.remoteArea(1)->offDelay(), 4);

    table.setMasterSlave_RVCompatibleModeEnabled(true);
    QVERIFY(table.getMasterSlave_RVCompatibleModeEnabled());

    // The master/slave device reaches both copies of every row; any slave is device 1.
    table.setMasterSlaveCurrentDevice(2);
    for (int i = 0; i < table.rowCount(); ++i) {
        QCOMPARE(table.localArea(i)->currentDevice(), 1);
        QCOMPARE(table.remoteArea(i)->currentDevice(), 1);
    }
    table.setMasterSlaveCurrentDevice(0);
    QCOMPARE(table.remoteArea(3)->currentDevice(), 0);

    // Every broadcast reaches both copies of the rows that already exist.
    QPainterPath wider;
    wider.addEllipse(QPointF(0, 0), 200, 200);
    table.setMaxUndoSize(9);
    table.setFieldOfView(wider);
    table.setMaxRange(25000.0);
    table.setMutingEnabled(false);
    table.setMutingItemEnabled(1, true);
    table.setMasterSlaveEnabled(true);
    table.setMasterSlave_SlaveOutputsUsed(false);
    // The table has held true since before its rows were made, and they did not get it. Going
    // through false makes the second call a change, so that it reaches them.
    table.setSupportsDetached(false);
    table.setSupportsDetached(true);
    table.setIsRainFilter(true);
    table.setOnDelay(8);
    table.setOffDelay(6);
    table.setScanSkipCount(2);
    table.setDualProtectionEnabled(false);
    // Comes after dual protection is switched off, since that brings warning regions back; one
    // region per area is left at the end.
    table.setRegionCount(1);
    for (int i = 0; i < table.rowCount(); ++i) {
        for (const QSharedPointer<AreaObject> &area : {table.localArea(i), table.remoteArea(i)}) {
            QCOMPARE(area->maxUndoSize(), 9);
            QCOMPARE(area->fieldOfView(), wider);
            QCOMPARE(area->maxRange(), 25000.0);
            QVERIFY(!area->isMutingEnabled());
            QVERIFY(area->isMutingItemEnabled(1));
            QVERIFY(area->isMasterSlaveEnabled());
            QVERIFY(!area->isSlaveOutputsUsed());
            QVERIFY(area->supportsDetached());
            QCOMPARE(area->onDelay(), 8);
            QCOMPARE(area->offDelay(), 6);
            QCOMPARE(area->scanSkipCount(), 2);
            QVERIFY(!area->isDualProtectionEnabled());
            QCOMPARE(area->regionCount(AreaObject::AllRegions), 1);
            // Row 0 is left out of the rain filter check.
            if (i > 0)
                QVERIFY(area->hasRainFilter());
        }
    }
}

void TestAreaTableModel::updateRegionFactoryKeepsFirstRow()
{
    AreaTableModel table;
    table.setVersionType(1, SensorTypeInformation::RV);
    // Giving a new table its model creates the factory and one row.
    QCOMPARE(table.rowCount(), 1);
    table.setRegionCount(3);
    table.setItemCount(10);
    const QSharedPointer<AreaObject> local = table.localArea(0);
    const QSharedPointer<AreaObject> remote = table.remoteArea(0);
    // Guards the old factory with a QPointer, so the test can tell that it was really deleted and
    // not just replaced.
    QPointer<AbstractRegionFactory> oldFactory = table.regionFactory();
    QVERIFY(oldFactory);

    table.updateRegionFactory();
    // All rows but the first are dropped. That row keeps its two area objects, to which others may
    // hold pointers.
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.localArea(0), local);
    QCOMPARE(table.remoteArea(0), remote);
    QVERIFY(table.regionFactory());
    QVERIFY(oldFactory.isNull());
    // Both areas of the kept row build their regions with the new factory (the old one is gone).
    for (const QSharedPointer<AreaObject> &area : {local, remote}) {
        // Changes the number of regions in both areas, for which they need the factory they now
        // point to.
        area->setRegionsCount(RegionType::WarningRegion, 1);
        QCOMPARE(area->regionCount(RegionType::WarningRegion), 1);
    }

    // The callers set the number of areas again; the new rows get the new factory.
    table.setItemCount(3);
    QCOMPARE(table.localArea(2)->regionCount(RegionType::ProtectionRegion), 1);

    // The same model keeps factory and rows.
    AbstractRegionFactory *factory = table.regionFactory();
    table.setVersionType(2, SensorTypeInformation::RV);
    QCOMPARE(table.rowCount(), 3);
    // Only the version changes, so the factory and the three rows stay and the rows are merely
    // told the new version.
    QCOMPARE(table.regionFactory(), factory);
    QCOMPARE(table.remoteArea(2)->versionType(), 2);
}

void TestAreaTableModel::referenceAreaAndEnabledRange()
{
    AreaTableModel table;
    // There is no row 0 yet, so this must do nothing rather than fail.
    table.setupReferenceArea(false);
    QCOMPARE(table.firstEnabledAreaIndex(), -1);
    QCOMPARE(table.lastEnabledAreaIndex(), -1);

    setUp(table, 4);
    table.setupReferenceArea(true);
    QVERIFY(table.localArea(0)->isReferenceArea());
    QVERIFY(table.remoteArea(0)->isReferenceArea());
    QVERIFY(!table.localArea(1)->isReferenceArea());
    // The argument chooses how the label of area 0 is written: stacked in three lines with true,
    // in one line with false.
    QCOMPARE(table.data(table.index(0, 0)).toString(), QStringLiteral("R\nE\nF"));
    table.setupReferenceArea(false);
    QCOMPARE(table.data(table.index(0, 0)).toString(), QStringLiteral("R E F"));

    QCOMPARE(table.firstEnabledAreaIndex(), 0);
    QCOMPARE(table.lastEnabledAreaIndex(), 3);
    for (int i = 0; i < 4; ++i)
        table.setEnabled(i, false);
    // With all areas disabled there is no first enabled one, which is reported as -1 just as for
    // an empty table.
    QCOMPARE(table.firstEnabledAreaIndex(), -1);
    table.setNoLaserAreaNumber(3);
    // The laser-off area counts as enabled here although it was disabled with the others, so it is
    // both the first and the last.
    QCOMPARE(table.firstEnabledAreaIndex(), 3);
    QCOMPARE(table.lastEnabledAreaIndex(), 3);
}

void TestAreaTableModel::uniformMinDetectionWidth()
{
    AreaTableModel table;
    // Starts with a value that the call must overwrite: an empty table is uniform but has no
    // width, which is reported as -1.
    int width = 7;
    QVERIFY(table.hasUniformMinDetectionWidth(&width));
    QCOMPARE(width, -1);

    setUp(table, 4);
    table.setupReferenceArea(false);
    table.setMinDetectionWidth(2);
    QVERIFY(table.hasUniformMinDetectionWidth(&width));
    QCOMPARE(width, 2);

    // The area comes first and the width second: area 3 gets 1 while the others stay at 2. The
    // call then answers false but still reports the 2.
    table.setMinDetectionWidth(3, 1);
    QVERIFY(!table.hasUniformMinDetectionWidth(&width));
    QCOMPARE(width, 2);

    // The laser-off area does not count.
    table.setNoLaserAreaNumber(3);
    // Area 3 was the only one to differ. As the laser-off area it is left out of the comparison,
    // and the rest is uniform at 2.
    QVERIFY(table.hasUniformMinDetectionWidth(&width));
    // Gives the area the table's width of 2 again in place of its own 1.
    table.resetDefaultMinDetection(3);
    QCOMPARE(table.localArea(3)->minDetectionWidth(), 2);
}

void TestAreaTableModel::wholeTableTexts()
{
    AreaTableModel table;
    setUp(table, 5);
    nameRows(table);
    table.copyArea(2);
    QVERIFY(!table.isCopyBufferEmpty());

    AreaTableModel other;
    setUp(other, 3);
    // Three texts meet five rows. The first three rows are overwritten, the last two keep their
    // names, and no row is added or removed.
    table.setLocalContent(other.localContent());
    QCOMPARE(comments(table), (QStringList{QString(), QString(), QString(), "L3", "L4"}));
    // Replacing the table's content also throws away what was copied from the old one.
    QVERIFY(table.isCopyBufferEmpty());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(areaItem(table.localAreaContent(i), QStringLiteral("Area")), QString::number(i));

    table.setRemoteContent(other.remoteContent());
    QCOMPARE(comments(table, true), (QStringList{QString(), QString(), QString(), "R3", "R4"}));
}

void TestAreaTableModel::listedTextsReadAsTheirJoinedText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("rows");
    // How many texts are really read: the non-empty parts of the joined text, but never more than
    // there are rows.
    QTest::addColumn<int>("reads");

    const QStringList t = sourceTexts();
    const QString emptyLine = QStringLiteral("\n\n");
    const QString lineFeed = QStringLiteral("\n");
    QTest::newRow("a text per row") << QStringList(t.mid(0, 5)) << 5 << 5;
    QTest::newRow("no texts") << QStringList() << 5 << 0;
    QTest::newRow("fewer texts than rows") << QStringList(t.mid(0, 2)) << 5 << 2;
    // Seven texts for five rows: the last two are ignored.
    QTest::newRow("more texts than rows") << t << 5 << 5;
    QTest::newRow("no rows") << QStringList(t.mid(0, 3)) << 0 << 0;
    // An empty text takes no row. The next one moves up, so t[1] goes to row 0 and t[2] to row 1.
    QTest::newRow("empty text first") << QStringList{QString(), t[1], t[2]} << 5 << 2;
    QTest::newRow("empty texts in the middle") << QStringList{t[0], QString(), t[2], QString(), t[4], t[5]} << 5 << 4;
    QTest::newRow("empty texts at the end") << QStringList{t[0], t[1], QString(), QString()} << 5 << 2;
    QTest::newRow("only empty texts") << QStringList{QString(), QString()} << 5 << 0;
    QTest::newRow("a text holding an empty line")
        << QStringList{t[0], t[1] + emptyLine + t[2], t[3]} << 5 << 4;
    QTest::newRow("a text holding three line feeds")
        << QStringList{t[0], t[1] + emptyLine + lineFeed + t[2], t[3]} << 5 << 4;
    QTest::newRow("a text ending in a line feed") << QStringList{t[0], t[1] + lineFeed, t[2]} << 5 << 3;
    QTest::newRow("a text starting with a line feed") << QStringList{t[0], lineFeed + t[1], t[2]} << 5 << 3;
    // A lone line feed has no content of its own, so three of the four entries are read.
    QTest::newRow("a text that is a line feed") << QStringList{t[0], lineFeed, t[2], t[3]} << 5 << 3;
    QTest::newRow("a text that is an empty line") << QStringList{t[0], emptyLine, t[2]} << 5 << 2;
    // The third entry falls into two parts, which makes four, but the table has three rows and the
    // second half is left unread.
    QTest::newRow("a cut text beyond the rows") << QStringList{t[0], t[1], t[2] + emptyLine + t[3]} << 3 << 3;
}

// Texts handed over as a list are read exactly as their joined text (each followed by an empty
// line) is: the same parts into the same rows, the rows without a part as they were, the copy
// buffer emptied, and the event loop let run before each read with the rows as far as read.
void TestAreaTableModel::listedTextsReadAsTheirJoinedText()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rows);
    QFETCH(int, reads);

    AreaTableModel listed;
    AreaTableModel joined;
    QString content;
    // Builds the joined form with the table's own separator, so the test follows if that should
    // change.
    for (const QString &text : texts)
        content += text + joined.tableSeparator();
    QList<QStringList> turns;
    // Both tables go through the same preparation and differ only in the call that reads the
    // texts. The listed one comes first, because its record is what the joined one is compared
    // with.
    for (AreaTableModel *table : {&listed, &joined}) {
        setUp(*table, rows);
        nameRows(*table);
        table->copyArea(0);
        EventTurns watch(*table);
        // Armed only around the reading, so events handled during the preparation are not counted.
        watch.arm();
        if (table == &listed)
            table->setLocalContents(texts);
        else
            table->setLocalContent(content);
        watch.disarm();
        QVERIFY(table->isCopyBufferEmpty());
        // One turn of the event loop for each text read, so a window stays responsive during a
        // long load.
        QCOMPARE(watch.turns.size(), reads);
        if (table == &listed)
            turns = watch.turns;
        else
            QCOMPARE(turns, watch.turns);
    }
    QCOMPARE(listed.rowCount(), rows);
    QCOMPARE(localTexts(listed), localTexts(joined));
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(listed.remoteAreaContent(row), joined.remoteAreaContent(row));
        for (int column = 0; column < listed.columnCount(); ++column) {
            // Compares what a view would show, which includes the values the tables keep besides
            // the texts.
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole)})
                QCOMPARE(listed.index(row, column).data(role), joined.index(row, column).data(role));
        }
    }
    // The rows read hold texts of their own, not the names they had.
    for (int row = 0; row < reads; ++row)
        QVERIFY(areaItem(listed.localAreaContent(row), QStringLiteral("Comment")) != QStringLiteral("L%1").arg(row));
}

// Every painted role of every cell of a row, read after each step (so that whatever the table
// keeps between repaints is in use), answers after the last step as a fresh table would.
void TestAreaTableModel::everyPaintedCellAfterChange_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("stateWidth");
    QTest::addColumn<int>("previewWidth");

    const QString none;
    const QString valid = QStringLiteral("Area is valid");
    const QString error = QStringLiteral("Area has error");
    const QColor clean(Qt::white);
    const QColor green(QStringLiteral("#8BC34A"));
    const QColor red(QStringLiteral("#F44336"));
    const QFont arial(QStringLiteral("Arial"), 12);
    // Fills in the font and the two field widths a table starts with, since most rows do not touch
    // them; the last two data rows state their own.
    auto row = [&](const char *name, const QStringList &steps, int row, const QString &label, const QString &tip,
                   const QColor &colour) {
        QTest::newRow(name) << steps << row << label << tip << colour << arial << 10 << 100;
    };
    row("fresh row", {}, 1, QStringLiteral("1"), none, clean);
    row("region filled", {"fill"}, 1, QStringLiteral("1"), valid, green);
    // The batch is still open when the cells are read, so changes must show before endUpdate().
    row("filled inside a batch", {"batch", "fill"}, 1, QStringLiteral("1"), valid, green);
    row("error marked", {"fill", "error"}, 1, QStringLiteral("1"), error, red);
    row("error gone with an edit", {"fill", "error", "refill"}, 1, QStringLiteral("1"), valid, green);
    row("errors cleared", {"fill", "error", "clearErrors"}, 1, QStringLiteral("1"), valid, green);
    row("fill undone", {"fill", "undo"}, 1, QStringLiteral("1"), none, clean);
    row("fill redone", {"fill", "undo", "redo"}, 1, QStringLiteral("1"), valid, green);
    // Disabling changes neither validity nor colour: a filled area stays valid.
    row("disabled", {"fill", "disable"}, 1, QStringLiteral("1"), valid, green);
    row("id changed", {"id41"}, 1, QStringLiteral("41"), none, clean);
    row("renamed", {"fill", "rename"}, 1, QStringLiteral("Hall"), valid, green);
    row("own label removed", {"rename", "unname"}, 1, QStringLiteral("1"), none, clean);
    row("reset to the remote copy", {"fill", "reset"}, 1, QStringLiteral("1"), none, clean);
    row("whole table reset", {"fill", "resetAll"}, 1, QStringLiteral("1"), none, clean);
    // Cleaning copies the local side to the remote one and leaves the local drawing, so the row
    // stays valid and green.
    row("cleaned", {"fill", "clean"}, 1, QStringLiteral("1"), valid, green);
    row("local copy deleted", {"fill", "delete"}, 1, QStringLiteral("1"), none, clean);
    row("local text of a filled row", {"fillTwo", "copyTextOfTwo"}, 1, QStringLiteral("1"), valid, green);
    row("language changed", {"fill", "german"}, 1, QStringLiteral("1"), QStringLiteral("Bereich ist gueltig"), green);
    row("language changed back", {"fill", "error", "german", "english"}, 1, QStringLiteral("1"), error, red);
    // The filled row moves down to 2 and the new, empty one takes its place, so nothing kept for
    // row 1 may survive.
    row("row inserted above", {"fill", "insertAtOne"}, 1, QStringLiteral("1"), none, clean);
    // The reverse case: the filled row 2 becomes row 1 and has to bring its state with it.
    row("row removed above", {"fillTwo", "removeFirst"}, 1, QStringLiteral("1"), valid, green);
    // Giving the model drops the filled row, and the row 1 checked here is a new one.
    row("model given", {"fill", "model"}, 1, QStringLiteral("1"), none, clean);
    row("reference row", {"reference", "errorFirst"}, 0, QStringLiteral("R E F"), error, red);
    row("reference row stacked", {"reference", "stacked", "errorFirst"}, 0, QStringLiteral("R\nE\nF"), error, red);
    row("state colour changed", {"fill", "blue"}, 1, QStringLiteral("1"), valid, QColor(Qt::blue));
    // The row has no outline, so the error text and colour come from the mark alone.
    row("error colour changed", {"error", "darkRed"}, 1, QStringLiteral("1"), error, QColor(Qt::darkRed));
    row("clean colour changed", {"gray"}, 1, QStringLiteral("1"), none, QColor(Qt::gray));
    QTest::newRow("font changed") << QStringList{"font"} << 1 << QStringLiteral("1") << none << clean
                                  << QFont(QStringLiteral("Liberation Sans"), 30) << 10 << 100;
    QTest::newRow("field widths changed") << QStringList{"widths"} << 1 << QStringLiteral("1") << none << clean
                                          << arial << 14 << 80;
}

void TestAreaTableModel::everyPaintedCellAfterChange()
{
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, tip);
    QFETCH(QColor, colour);
    QFETCH(QFont, font);
    QFETCH(int, stateWidth);
    QFETCH(int, previewWidth);

    // Without a thumbnail factory (this library has none) no cell shows a preview.
    QVERIFY(!AbstractAreaPreview::hasFactory());
    AreaTableModel table;
    setUp(table, 3);
    GermanStateTexts german;
    bool batched = false;
    // Painted once before the first step, so that even a single step meets values the table has
    // already kept.
    paintAll(table);
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("fill"))
            fillRegion(*table.localArea(1), 0, 1000);
        else if (step == QLatin1String("refill"))
            fillRegion(*table.localArea(1), 0, 1200);
        else if (step == QLatin1String("fillTwo"))
            fillRegion(*table.localArea(2), 0, 1000);
        else if (step == QLatin1String("batch")) {
            // Left open until all cells have been compared; the matching endUpdate() is at the end
            // of the function.
            table.beginUpdate();
            batched = true;
        }
        else if (step == QLatin1String("error"))
            table.setError(1, true);
        else if (step == QLatin1String("errorFirst"))
            table.setError(0, true);
        else if (step == QLatin1String("clearErrors"))
            table.clearErrors();
        else if (step == QLatin1String("undo"))
            table.undo(1);
        else if (step == QLatin1String("redo"))
            table.redo(1);
        else if (step == QLatin1String("disable"))
            table.setEnabled(1, false);
        else if (step == QLatin1String("id41"))
            table.setAreaId(1, 41);
        else if (step == QLatin1String("rename"))
            table.localArea(1)->setLabel(QStringLiteral("Hall"));
        else if (step == QLatin1String("unname"))
            table.localArea(1)->setLabel(QString());
        else if (step == QLatin1String("reset"))
            table.resetArea(1);
        else if (step == QLatin1String("resetAll"))
            table.resetAreas();
        else if (step == QLatin1String("clean"))
            table.cleanArea(1);
        else if (step == QLatin1String("delete"))
            table.deleteLocalArea(1);
        else if (step == QLatin1String("copyTextOfTwo"))
            table.setLocalAreaContent(1, table.localAreaContent(2));
        else if (step == QLatin1String("german"))
            QVERIFY(QCoreApplication::installTranslator(&german));
        else if (step == QLatin1String("english"))
            QVERIFY(QCoreApplication::removeTranslator(&german));
        else if (step == QLatin1String("insertAtOne"))
            QVERIFY(table.insertRows(1, 1));
        else if (step == QLatin1String("removeFirst"))
            QVERIFY(table.removeRows(0, 1));
        else if (step == QLatin1String("model")) {
            table.setVersionType(1, SensorTypeInformation::RV);
            // Setting the model leaves one row, so the others have to be added again before row 1
            // can be painted.
            QCOMPARE(table.rowCount(), 1);
            table.setItemCount(3);
        } else if (step == QLatin1String("reference"))
            table.setupReferenceArea(false);
        else if (step == QLatin1String("stacked"))
            table.setupReferenceArea(true);
        else if (step == QLatin1String("blue"))
            table.setDirtyColor(Qt::blue);
        else if (step == QLatin1String("darkRed"))
            table.setErrorColor(Qt::darkRed);
        else if (step == QLatin1String("gray"))
            table.setCleanColor(Qt::gray);
        else if (step == QLatin1String("font"))
            table.setLabelFieldFont(QFont(QStringLiteral("Liberation Sans"), 30));
        else if (step == QLatin1String("widths")) {
            table.setStateFieldWidth(14);
            table.setPreviewFieldWidth(80);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        paintAll(table);
    }

    // What each cell of the row shows; a role missing from a column's list shows nothing.
    const QVariant tipValue = QVariant::fromValue(tip);
    // One map per column, in the order label, state, preview.
    const QMap<int, QVariant> expected[] = {
        {{Qt::DisplayRole, QVariant::fromValue(label)},
         {Qt::FontRole, QVariant::fromValue(font)},
         {Qt::TextAlignmentRole, QVariant::fromValue(int(Qt::AlignHCenter | Qt::AlignVCenter))},
         {Qt::SizeHintRole,
          QVariant::fromValue(QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("AAAA")))},
         {Qt::ToolTipRole, tipValue}},
        {{Qt::BackgroundRole, QVariant::fromValue(colour)},
         {Qt::SizeHintRole, QVariant::fromValue(QSize(stateWidth, stateWidth))},
         {Qt::ToolTipRole, tipValue}},
        {{Qt::SizeHintRole, QVariant::fromValue(QSize(previewWidth, previewWidth))}, {Qt::ToolTipRole, tipValue}},
    };
    for (int column = 0; column < AbstractAreaTableModel::ColumnCount; ++column) {
        for (int role : PaintedRoles) {
            const QVariant shown = table.data(table.index(row, column), role);
            // A role missing from the map gives an invalid QVariant, so the cell is required to
            // answer with nothing.
            const QVariant wanted = expected[column].value(role);
            // Column and role number go into the failure message, since one data row runs through
            // every cell and role.
            const QByteArray where = QByteArray::number(column) + '/' + QByteArray::number(role);
            // The type is checked on its own, because comparing two QVariants may convert one to
            // the other and call an int and a text equal.
            QVERIFY2(shown.userType() == wanted.userType(), where.constData());
            QVERIFY2(shown == wanted, where.constData());
            // A row without a state text still answers a text, an empty one.
            if (role == Qt::ToolTipRole)
                QVERIFY2(shown.toString().isNull() == tip.isNull(), where.constData());
        }
    }
    if (batched)
        table.endUpdate();
    // Data rows that end in German leave the translator installed; without this the next one would
    // start in the wrong language. For the others the call finds nothing to remove.
    QCoreApplication::removeTranslator(&german);
}

// A row without a label of its own shows its area number, for every number the scanner has and
// for numbers beyond them.
void TestAreaTableModel::labelOfEveryAreaNumber()
{
    AreaTableModel table;
    // 257 rows have the numbers 0 to 256, which goes one past the range of a byte.
    table.setItemCount(257);
    for (int row = 0; row < table.rowCount(); ++row) {
        const QVariant shown = table.data(table.index(row, AbstractAreaTableModel::LabelColumn));
        // The label is handed out as a text and not as a number, so views do not format it in
        // their own way.
        QCOMPARE(shown.userType(), int(QMetaType::QString));
        QCOMPARE(shown.toString(), QString::number(row));
    }
    const QModelIndex label = table.index(1, AbstractAreaTableModel::LabelColumn);
    // Large, small and negative numbers take turns on the same row, so a label kept for the
    // previous number or looked up outside a prepared range would show.
    for (int id : {300, 255, 256, -1, 0, 1000000}) {
        table.setAreaId(1, id);
        QCOMPARE(table.data(label).toString(), QString::number(id));
    }
}

QTEST_MAIN(TestAreaTableModel)
#include "tst_areatablemodel.moc"

void TestAreaTableModel::emptyAreas()
{
    AreaTableModel empty;
    QVERIFY(empty.areAllAreasEmpty());
    // The two questions treat a missing row differently: a table without rows counts as empty
    // altogether, but a single row that does not exist does not.
    QVERIFY(!empty.isAreaEmpty(0));

    AreaTableModel table;
    setUp(table, 3);
    QVERIFY(!table.isAreaEmpty(-1));
    QVERIFY(!table.isAreaEmpty(3));
    for (int row = 0; row < 3; ++row)
        QVERIFY(table.isAreaEmpty(row));
    QVERIFY(table.areAllAreasEmpty());

    // Position 1 is a warning region. Drawing in any region makes the area non-empty, while
    // validity depends on the protection region.
    fillRegion(*table.localArea(1), 1, 800);
    QVERIFY(!table.isAreaEmpty(1));
    QVERIFY(table.isAreaEmpty(2));
    QVERIFY(!table.areAllAreasEmpty());

    table.deleteLocalArea(1);
    QVERIFY(table.isAreaEmpty(1));
    // A comment is enough: the area has nothing drawn but no longer counts as empty, so it is not
    // treated as a blank one.
    QVERIFY(table.localArea(2)->setComment(QStringLiteral("c")));
    QVERIFY(!table.isAreaEmpty(2));
    QVERIFY(!table.areAllAreasEmpty());
}
