#include "areas/editor/areaeditionwidget.h"
#include "areas/table/areatableview.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"
#include "settings/function/functionselector.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "reportviewcontents.h"
#include "windowtestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace EditionWindowFixture;

namespace {

constexpr int AreaCount = 4;

// Everything of one row a user can see, save, transmit, undo or redo: both copies' text forms,
// their undo histories and the row's state.
QStringList rowState(const AreaTableModel &model, int row)
{
    QStringList state;
    for (const QSharedPointer<AreaObject> &area : {model.localArea(row), model.remoteArea(row)}) {
        state << area->content();
        const UndoRedoSupport::History history = area->history();
        state << QStringLiteral("history %1 of %2").arg(history.currentIndex).arg(history.snapshots.size());
        state << history.snapshots;
        state << QStringLiteral("enabled %1, id %2, laser off %3")
                     .arg(area->isEnabled())
                     .arg(area->id())
                     .arg(area->isNoLaserArea());
    }
    state << QStringLiteral("undo %1, redo %2, changed %3, dirty %4, valid %5")
                 .arg(model.canUndo(row))
                 .arg(model.canRedo(row))
                 .arg(model.isAreaChanged(row))
                 .arg(model.isAreaDirty(row))
                 .arg(model.isAreaValid(row));
    return state;
}

void compareTables(const AreaTableModel &opened, const AreaTableModel &reference)
{
    QCOMPARE(opened.rowCount(), reference.rowCount());
    for (int row = 0; row < opened.rowCount(); ++row) {
        const QStringList got = rowState(opened, row);
        const QStringList expected = rowState(reference, row);
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("row %1, value %2:\n%3\n%4").arg(row).arg(i).arg(got.at(i), expected.at(i))));
    }
}

// The area rows the Confirm page read and what its area view shows of each, row by row.
void compareConfirmPages(ConfirmWidget &opened, ConfirmWidget &reference, int rows)
{
    AreaReportWidget *openedView = opened.areaView();
    AreaReportWidget *referenceView = reference.areaView();
    const AreaTableModel *openedTable = openedView->areaTableModel();
    const AreaTableModel *referenceTable = referenceView->areaTableModel();
    QCOMPARE(openedTable->rowCount(), rows);
    QCOMPARE(openedTable->rowCount(), referenceTable->rowCount());
    QCOMPARE(openedTable->noLaserAreaNumber(), referenceTable->noLaserAreaNumber());
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(openedTable->localAreaContent(row), referenceTable->localAreaContent(row));
        QCOMPARE(openedTable->localArea(row)->isEnabled(), referenceTable->localArea(row)->isEnabled());
        openedView->areaTableView()->setCurrentSelectedIndex(row);
        referenceView->areaTableView()->setCurrentSelectedIndex(row);
        QCOMPARE(ReportViewContents::of(openedView), ReportViewContents::of(referenceView));
    }
}

// A project of AreaCount areas, each with a protection circle, written by the window's Save As
// after beforeSave has had its say.
bool writeProjectOfCircles(const QString &file, const std::function<void(Window &)> &beforeSave = {})
{
    Window w;
    w.newProject(SensorTypeInformation::MZC, 1);
    w.function->setDefinedArea(AreaCount);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id <= AreaCount; ++id) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, w.edition->areaModel()->regionFactory());
        area->setId(id);
        area->setVersionType(1, SensorTypeInformation::MZC);
        area->setEnabled(true);
        area->setRegionCount(1);
        if (id > 0) {
            area->setComment(QStringLiteral("Bay %1").arg(id));
            if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
                region->addCircle(QPointF(0, 0), 1500 + 40 * id);
        }
        areas << area;
    }
    w.edition->setAllAreas(areas);
    if (beforeSave)
        beforeSave(w);
    return w.saveAs(file);
}

} // namespace

// A project opened through the window gives its areas exactly as the edition page takes them
// when they are handed to it directly: the text of both copies of every row, the undo history
// and the state of every row, before and after the Area step, and after an edit, its undo and
// its redo.
class TestMainWindowOpenedAreas : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    void openedAsHandedOver_data()
    {
        QTest::addColumn<bool>("laserOff");
        QTest::newRow("areas") << false;
        QTest::newRow("laser-off mode") << true;
    }

    void openedAsHandedOver()
    {
        QFETCH(bool, laserOff);
        const QString file = m_dir.filePath(QStringLiteral("opened-%1.rwm").arg(laserOff));
        QVERIFY(writeProjectOfCircles(file, [laserOff](Window &w) { w.function->setLaserOffMode(laserOff); }));

        // Opened as a user opens it.
        Window opened;
        opened.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        opened.open(file);
        QVERIFY2(opened.prompts.messages.isEmpty(), qPrintable(texts(opened.prompts.messages).join('\n')));

        // The same file's settings and areas handed to a page directly, as the file object reads them.
        Window reference;
        reference.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        reference.newProject(SensorTypeInformation::MZC, 1);
        AreaTableModel read;
        read.updateRegionFactory();
        read.setVersionType(1, SensorTypeInformation::MZC);
        read.setRegionCount(reference.edition->areaModel()->regionCount());
        SafetyProjectFile05 project(SafetyProjectFile05::ReadMode);
        project.setAreaModel(&read);
        QVERIFY(project.open(file, true));
        SafetyData::SafetySensorSettings *settings = project.readSettings();
        QVERIFY(settings);
        const QVector<QSharedPointer<AreaObject>> areas = project.readAreas();
        QCOMPARE(areas.size(), AreaCount + 1);
        reference.edition->applySettingsToWidgets(settings);
        reference.edition->setAllAreas(areas);
        QVERIFY(project.close());

        const QSharedPointer<AreaTableModel> openedModel = opened.edition->areaModel();
        const QSharedPointer<AreaTableModel> referenceModel = reference.edition->areaModel();
        QCOMPARE(opened.areaEditor()->noLaserAreaNumber(), laserOff ? 1 : -1);
        compareTables(*openedModel, *referenceModel);

        // The Confirm page shows the areas opened as a page handed the same areas directly shows
        // them, row by row and cell by cell.
        Window confirmReference;
        confirmReference.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        confirmReference.newProject(SensorTypeInformation::MZC, 1);
        confirmReference.edition->applySettingsToWidgets(settings);
        auto *referenceConfirm = confirmReference.edition->findChild<ConfirmWidget *>();
        auto *openedConfirm = opened.edition->findChild<ConfirmWidget *>();
        QVERIFY(referenceConfirm && openedConfirm);
        referenceConfirm->setAllAreas(areas);
        compareConfirmPages(*openedConfirm, *referenceConfirm, AreaCount + 1);

        // One area's regions left with another tolerance than the Function page's: entering
        // the Area step hands the page's tolerance down as a change of its own, which undo
        // takes back.
        const QString pageTolerance = QStringLiteral("Tolerance=%1").arg(opened.function->referenceMonitorTolerance());
        const QString otherTolerance = QStringLiteral("Tolerance=%1").arg(opened.function->referenceMonitorTolerance() + 50);
        for (Window *window : {&opened, &reference}) {
            const QSharedPointer<AreaTableModel> model = window->edition->areaModel();
            QString text = model->localAreaContent(AreaCount - 1);
            QVERIFY(text.contains(pageTolerance));
            model->setLocalAreaContent(AreaCount - 1, text.replace(pageTolerance, otherTolerance));
            QVERIFY(model->localAreaContent(AreaCount - 1).contains(otherTolerance));
        }
        for (Window *window : {&opened, &reference}) {
            window->click("functionButton");
            window->click("editionButton");
        }
        compareTables(*openedModel, *referenceModel);
        const UndoRedoSupport::History retolerated = openedModel->localArea(AreaCount - 1)->history();
        QCOMPARE(retolerated.snapshots.size(), 2);
        QCOMPARE(retolerated.currentIndex, 1);
        QVERIFY(retolerated.snapshots.first().contains(otherTolerance));
        QCOMPARE(retolerated.snapshots.last(), openedModel->localAreaContent(AreaCount - 1));
        QVERIFY(!retolerated.snapshots.last().contains(otherTolerance));
        // The other areas took nothing new.
        for (int row = 0; row <= AreaCount; ++row) {
            if (row == AreaCount - 1)
                continue;
            const UndoRedoSupport::History history = openedModel->localArea(row)->history();
            QCOMPARE(history.snapshots, QStringList{openedModel->localAreaContent(row)});
        }

        // An edit of the last area, its undo and its redo.
        for (Window *window : {&opened, &reference}) {
            const QSharedPointer<AreaTableModel> model = window->edition->areaModel();
            QString text = model->localAreaContent(AreaCount);
            QVERIFY(text.contains(QStringLiteral("Bay %1").arg(AreaCount)));
            text.replace(QStringLiteral("Bay %1").arg(AreaCount), QStringLiteral("Edited bay"));
            model->setLocalAreaContent(AreaCount, text);
        }
        QVERIFY(openedModel->canUndo(AreaCount));
        compareTables(*openedModel, *referenceModel);
        for (Window *window : {&opened, &reference})
            window->edition->areaModel()->undo(AreaCount);
        QVERIFY(openedModel->canRedo(AreaCount));
        compareTables(*openedModel, *referenceModel);
        for (Window *window : {&opened, &reference})
            window->edition->areaModel()->redo(AreaCount);
        compareTables(*openedModel, *referenceModel);
    }

    void areaStepHandsDownTheRange_data()
    {
        QTest::addColumn<int>("changedRow"); // -1: every region keeps the range it was read with
        QTest::addColumn<bool>("remote");
        QTest::newRow("every region has the range") << -1 << false;
        QTest::newRow("one area with another range") << 2 << false;
        QTest::newRow("the remote copy of one area with another range") << 3 << true;
        QTest::newRow("the last area with another range") << AreaCount << false;
    }

    // Entering the Area step hands the Function page's range down to every protection region.
    // An area whose region held another range records the change in its history, which undo
    // takes back; every other area's history holds its text alone.
    void areaStepHandsDownTheRange()
    {
        QFETCH(int, changedRow);
        QFETCH(bool, remote);
        const QString file = m_dir.filePath(QStringLiteral("range.rwm"));
        if (!QFile::exists(file))
            QVERIFY(writeProjectOfCircles(file));
        Window opened;
        opened.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        opened.open(file);
        QVERIFY2(opened.prompts.messages.isEmpty(), qPrintable(texts(opened.prompts.messages).join('\n')));
        const QSharedPointer<AreaTableModel> model = opened.edition->areaModel();
        QCOMPARE(model->rowCount(), AreaCount + 1);

        QString before;
        QString handedRange;
        if (changedRow >= 0) {
            const QSharedPointer<AreaObject> area = remote ? model->remoteArea(changedRow) : model->localArea(changedRow);
            RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0);
            QVERIFY(region);
            const double range = region->maxRange();
            QVERIFY(range > 0);
            handedRange = QStringLiteral("MaxRange=%1").arg(range);
            QVERIFY(area->content().contains(handedRange));
            region->setMaxRange(range - 100);
            before = area->content();
            QVERIFY(!before.contains(handedRange));
            QVERIFY(before.contains(QStringLiteral("MaxRange=%1").arg(range - 100)));
        }
        opened.click("functionButton");
        opened.click("editionButton");

        for (int row = 0; row <= AreaCount; ++row) {
            for (const bool remoteCopy : {false, true}) {
                const QSharedPointer<AreaObject> area = remoteCopy ? model->remoteArea(row) : model->localArea(row);
                const UndoRedoSupport::History history = area->history();
                const QString where = QStringLiteral("row %1%2").arg(row).arg(remoteCopy ? QStringLiteral(", remote") : QString());
                if (row == changedRow && remoteCopy == remote) {
                    QVERIFY2(area->content().contains(handedRange), qPrintable(where));
                    QVERIFY2(history.snapshots == (QStringList{before, area->content()}), qPrintable(where));
                    QCOMPARE(history.currentIndex, 1);
                } else {
                    QVERIFY2(history.snapshots == QStringList{area->content()}, qPrintable(where));
                    QCOMPARE(history.currentIndex, 0);
                }
            }
        }
        if (changedRow >= 0 && !remote) {
            QVERIFY(model->canUndo(changedRow));
            model->undo(changedRow);
            QCOMPARE(model->localAreaContent(changedRow), before);
            model->redo(changedRow);
            QVERIFY(model->localAreaContent(changedRow).contains(handedRange));
        }
    }
};

QTEST_MAIN(TestMainWindowOpenedAreas)
#include "tst_mainwindowopenedareas.moc"
