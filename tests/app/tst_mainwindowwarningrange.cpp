#include "areas/editor/areaeditionwidget.h"
#include "areas/points/controlstable.h"
#include "areas/regions/areaview.h"
#include "areas/regions/regionview.h"
#include "areas/regions/rezadodo.h"
#include "areas/table/areatableview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "settings/function/functionselector.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "windowtestsupport.h"

#include <QClipboard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

int farthestPoint(const RegionObject &region)
{
    int farthest = 0;
    for (const RegionPoint &point : region.points())
        farthest = qMax(farthest, point.distance);
    return farthest;
}

// The first warning region of the row's local area.
RegionObject *warningRegion(const QSharedPointer<AreaTableModel> &model, int row)
{
    const QSharedPointer<AreaObject> area = model ? model->localArea(row) : QSharedPointer<AreaObject>();
    return area ? area->findRegionObject(RegionType::WarningRegion, 0) : nullptr;
}

// Chooses the area in the area table and the region's page on the regions page, then pastes the
// points (R and Th in mm and degrees, one point a line) into its polar point table.
void pastePolarPoints(AreaEditionWidget *editor, int row, RegionObject *region, const QString &points)
{
    editor->areaTable()->setCurrentSelectedIndex(row);
    auto *page = editor->findChild<AreaView *>();
    QVERIFY(page);
    RegionView *view = nullptr;
    for (RegionView *candidate : page->findChildren<RegionView *>()) {
        if (candidate->region() == region)
            view = candidate;
    }
    QVERIFY2(view, qPrintable(QStringLiteral("no page shows the warning region of area %1").arg(row)));
    REzadOdo *toolBox = page->toolBox();
    int index = -1;
    for (QWidget *widget = view; widget && index < 0; widget = widget->parentWidget())
        index = toolBox->indexOf(widget);
    QVERIFY(index >= 0);
    toolBox->setCurrentIndex(index);
    QTRY_VERIFY(view->isEnabled());
    auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *paste = view->findChild<QToolButton *>(QStringLiteral("pasteButton"));
    QVERIFY(tabs && paste);
    tabs->setCurrentWidget(tabs->widget(1));
    QVERIFY(tabs->currentWidget()->isAncestorOf(view->rthTable()));
    QApplication::clipboard()->setText(points);
    QTest::mouseClick(paste, Qt::LeftButton);
}

} // namespace

// A warning field reaches as far as the scanner lets an area reach, whichever area holds it: the
// first area of a new project takes no farther field than an area counted up later, and the
// project saved with it opens with the very field that was drawn.
class TestMainWindowWarningRange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpWindowTests();
    }

    void warningFieldsReachAsFarInEveryArea_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7;
        QTest::newRow("RV 0.1") << int(SensorTypeInformation::RV) << 0;
        QTest::newRow("RVA 1.1") << int(SensorTypeInformation::RVA) << 2;
    }

    void warningFieldsReachAsFarInEveryArea()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("warning.rwm"));
        QList<int> drawn;
        {
            Window w;
            w.newProject(model, version);
            w.window.show();
            QApplication::setActiveWindow(&w.window);
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
            w.click("functionButton");
            // A second area, counted up on the Function page.
            auto *count = w.function->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"));
            QVERIFY(count && count->isVisible() && count->maximum() >= 2);
            count->setFocus();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("2"));
            QTest::keyClick(count, Qt::Key_Tab);
            w.click("editionButton");
            QVERIFY(w.edition->isAreaEditionStepChecked());
            const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();
            QCOMPARE(areas->rowCount(), 3);

            // Both areas get a protection field and a warning field typed out to 25 m.
            for (int row = 1; row <= 2; ++row) {
                RegionObject *protection = areas->localArea(row)->findRegionObject(RegionType::ProtectionRegion, 0);
                QVERIFY(protection);
                protection->addCircle(QPointF(0, 0), 1500);
                RegionObject *warning = warningRegion(areas, row);
                QVERIFY(warning);
                pastePolarPoints(w.areaEditor(), row, warning, QStringLiteral("25000\t60\n25000\t120\n"));
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(warning->controlPointCount(), 2);
                drawn << farthestPoint(*warning);
            }
            // No farther than the scanner lets an area reach, in either area.
            const PlxInformation *information = w.window.sensor()->plxInformation();
            QVERIFY(information && information->areaMaxRange() > 0);
            for (int farthest : qAsConst(drawn)) {
                QVERIFY2(farthest > 0 && farthest <= information->areaMaxRange(),
                         qPrintable(QStringLiteral("%1 mm past %2 mm").arg(farthest).arg(information->areaMaxRange())));
            }
            QVERIFY2(drawn.at(0) == drawn.at(1),
                     qPrintable(QStringLiteral("area 1 reaches %1 mm, area 2 %2 mm").arg(drawn.at(0)).arg(drawn.at(1))));
            QVERIFY(w.saveAs(file));
            w.window.hide();
        }

        Window reopened;
        reopened.window.applyModelAndVersion(model, version);
        reopened.open(file);
        QCOMPARE(reopened.window.currentProjectFile(), file);
        const QSharedPointer<AreaTableModel> areas = reopened.edition->areaModel();
        QCOMPARE(areas->rowCount(), 3);
        for (int row = 1; row <= 2; ++row) {
            RegionObject *warning = warningRegion(areas, row);
            QVERIFY(warning);
            QCOMPARE(farthestPoint(*warning), drawn.at(row - 1));
        }
    }
};

QTEST_MAIN(TestMainWindowWarningRange)
#include "tst_mainwindowwarningrange.moc"
