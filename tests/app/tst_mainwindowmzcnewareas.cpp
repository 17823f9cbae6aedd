#include "areas/editor/areaeditionwidget.h"
#include "areas/regions/areaview.h"
#include "areas/regions/rezadodo.h"
#include "areas/table/areatableview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

constexpr int MzcAreas = 176;

// Kind and id of every region of the area, in vector order ("3:0 4:0 4:1").
QString regionLayout(const AreaObject &area)
{
    QStringList regions;
    for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
        const RegionObject *region = area.regionObjectAt(i);
        regions << (region ? QStringLiteral("%1:%2").arg(int(region->zoneType())).arg(region->id()) : QStringLiteral("-"));
    }
    return regions.join(QLatin1Char(' '));
}

void typeAreaCount(AreaEditionWidget *editor, const QString &count)
{
    auto *areas = editor->findChild<QSpinBox *>(QStringLiteral("activeAreas"));
    QVERIFY(areas && areas->isEnabled());
    areas->setFocus();
    areas->selectAll();
    QTest::keyClicks(areas, count);
    QTest::keyClick(areas, Qt::Key_Return);
}

} // namespace

// The MZC shares its regions among its areas. An area the user counts up on the Area step holds
// the one protection region a cleared area keeps, as the first area of a new project does: the
// regions page, the remaining regions and the largest area count, the Confirm step, the device
// file and the project saved beside it all see that region and no other.
class TestMainWindowMzcNewAreas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpWindowTests();
    }

    void countedUpAreasHoldOneProtectionRegion_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("three areas") << QStringList{QStringLiteral("3")};
        QTest::newRow("two, then five areas") << QStringList{QStringLiteral("2"), QStringLiteral("5")};
        QTest::newRow("five, then two areas") << QStringList{QStringLiteral("5"), QStringLiteral("2")};
    }

    void countedUpAreasHoldOneProtectionRegion()
    {
        QFETCH(QStringList, typed);
        const int count = typed.last().toInt();
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        AreaEditionWidget *editor = w.areaEditor();
        for (const QString &areas : typed)
            typeAreaCount(editor, areas);
        QCOMPARE(editor->lastAreaRow(), count);

        const QSharedPointer<AreaTableModel> model = w.edition->areaModel();
        for (int row = 1; row <= count; ++row) {
            QCOMPARE(regionLayout(*model->localArea(row)), QStringLiteral("3:0"));
            QCOMPARE(regionLayout(*model->remoteArea(row)), QStringLiteral("3:0"));
        }
        // The last area's regions page: one page, both kinds offered, the regions left of the
        // shared budget and every area still allowed.
        editor->areaTable()->setCurrentSelectedIndex(count);
        auto *view = editor->findChild<AreaView *>();
        QVERIFY(view);
        QCOMPARE(view->findChild<REzadOdo *>()->count(), 1);
        QVERIFY(view->addAction(RegionType::ProtectionRegion)->isEnabled());
        QVERIFY(view->addAction(RegionType::WarningRegion)->isEnabled());
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("regionCountUpper"))->text(),
                 QStringLiteral("Remaining: %1").arg(MzcAreas - count));
        QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("activeAreasUpper"))->text(),
                 QStringLiteral("Max: %1").arg(MzcAreas));

        // The installer draws every area's protection field and nothing else.
        for (int row = 1; row <= count; ++row) {
            RegionObject *region = model->localArea(row)->findRegionObject(RegionType::ProtectionRegion, 0);
            QVERIFY(region);
            region->addCircle(QPointF(0, 0), 1500 + 100 * row);
        }
        w.click("confirmButton");
        auto *confirm = w.edition->findChild<ConfirmWidget *>();
        QVERIFY(confirm);
        for (const char *review : {"function", "areaConfig"})
            QTest::mouseClick(confirm->findChild<QToolButton *>(QLatin1String(review)), Qt::LeftButton);
        QVERIFY2(WindowTestSupport::stepButton(w.edition, "transmitButton")->isEnabled(),
                 qPrintable(texts(w.prompts.messages).join(QLatin1Char('|'))));
        w.prompts.buttonAnswers = {QMessageBox::Yes};
        w.click("transmitButton");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList shown = w.saveDeviceFiles(folder.path());
        QVERIFY2(shown.value(0) == QStringLiteral("Transmission succeeded."), qPrintable(shown.join(QLatin1Char('|'))));

        // The area-count block: one protection region, no warning region and no scan skip for
        // every area, those of the configuration as those beyond it.
        const QByteArray counts = "SW01" + QByteArray("01").repeated(MzcAreas) + QByteArray("00").repeated(MzcAreas)
                                  + QByteArray("00").repeated(MzcAreas);
        QCOMPARE(mzcDevicePayload(folder.filePath(QStringLiteral("foe_config.foe")), "SW01"), counts);
        // The project beside it holds the drawn region of every area and no other.
        const QStringList lines = projectLines(folder.filePath(QStringLiteral("foe_config.rwt")));
        for (int row = 1; row <= count; ++row) {
            const QStringList area = lines.filter(QRegularExpression(QStringLiteral("^Area=%1\\|").arg(row)));
            QCOMPARE(area.size(), 1);
            QVERIFY2(area.first().contains(QStringLiteral("|ProtectionCount=1|WarningCount=0|")), qPrintable(area.first().left(300)));
            const QStringList regions = area.first().split(QLatin1Char('\n')).mid(1);
            QCOMPARE(regions.size(), 1);
            QVERIFY(regions.first().startsWith(QStringLiteral("Type=3:Id=0:Enabled=1:")));
        }
    }
};

QTEST_MAIN(TestMainWindowMzcNewAreas)
#include "tst_mainwindowmzcnewareas.moc"
