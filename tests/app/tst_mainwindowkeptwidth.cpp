#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/sharedhelpers.h"
#include "model/regions/regionobject.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontype.h"
#include "settings/function/functionselector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QJsonArray>
#include <QJsonObject>
#include "app/mainwindow/mainwindow.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

// The minimum detection width a configuration names is the one its areas carry: in a template,
// a new project and a reopened file, no protection region reaches past the range of that width.
class TestMainWindowKeptWidth : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The areas agree with the Function page: each protection region has its width, and none
    // reaches past that width's range.
    static void verifyAreasFollowTheWidth(Window &w, const QString &where)
    {
        const int width = w.function->minDetectWidth();
        QVERIFY2(width >= 0, qPrintable(where));
        const QList<RegionObject *> regions = w.protectionRegions();
        QVERIFY2(!regions.isEmpty(), qPrintable(where));
        for (RegionObject *region : regions) {
            QVERIFY2(region->minDetectionWidth() == width,
                     qPrintable(QStringLiteral("%1: region width %2, Function page %3")
                                    .arg(where)
                                    .arg(region->minDetectionWidth())
                                    .arg(width)));
            QVERIFY2(region->maxRange() <= maxProtectionDistanceMm(width),
                     qPrintable(QStringLiteral("%1: region range %2 past %3")
                                    .arg(where)
                                    .arg(region->maxRange())
                                    .arg(maxProtectionDistanceMm(width))));
        }
    }


private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    // ---- the minimum detection width ----

    void templateWidthIsTheConfigurations_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::newRow("RV 0.1") << int(SensorTypeInformation::RV) << 0;
        QTest::newRow("RV 2.1") << int(SensorTypeInformation::RV) << 3;
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7;
        QTest::newRow("RVA 1.1") << int(SensorTypeInformation::RVA) << 2;
        QTest::newRow("MZC 1.0") << int(SensorTypeInformation::MZC) << 1;
    }

    // New › a template: the Function page shows the template's width, the areas carry it, a
    // drawn protection region stops at its range, and the saved file opens with the same width.
    void templateWidthIsTheConfigurations()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        Window w;
        w.edition->clearEditorDirtyFlags();
        w.window.applyModelAndVersion(model, version);
        const QJsonArray templates = PluginsManager::instance()->templates();
        QVERIFY(!templates.isEmpty());
        const QJsonObject entry = templates.first().toObject();
        const int templateWidth = entry.value(QStringLiteral("defaultMinDetectionWidth")).toInt(2);
        w.window.welcomeTemplateOpenTriggered(entry);
        QVERIFY2(!texts(w.prompts.messages).contains(QStringLiteral("Template file could not be opened.")),
                 qPrintable(texts(w.prompts.messages).join(QLatin1Char('\n'))));
        QCOMPARE(w.function->minDetectWidth(), templateWidth);
        verifyAreasFollowTheWidth(w, QStringLiteral("template"));

        // A rectangle drawn past the range is cut at the range.
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        RegionObject *drawn = w.protectionRegions().value(1, w.protectionRegions().value(0));
        QVERIFY(drawn);
        drawn->addSquare({QPointF(-1000, 1500), QPointF(1000, 1500), QPointF(1000, 7500), QPointF(-1000, 7500)});
        const int range = maxProtectionDistanceMm(w.function->minDetectWidth());
        int farthest = 0;
        for (const RegionPoint &point : drawn->points())
            farthest = qMax(farthest, point.distance);
        QVERIFY(farthest > 0);
        QVERIFY2(farthest <= range, qPrintable(QStringLiteral("%1 past %2").arg(farthest).arg(range)));

        const QString file = m_dir.filePath(QStringLiteral("template-%1-%2.rwm").arg(model).arg(version));
        QVERIFY(w.saveAs(file));
        const QStringList lines = projectLines(file);
        QVERIFY2(lines.contains(QStringLiteral("DetectionObjectMinWidth=%1").arg(templateWidth)),
                 qPrintable(lines.filter(QStringLiteral("DetectionObjectMinWidth")).join(QLatin1Char(' '))));
        for (const QString &line : lines.filter(QStringLiteral("Type=3:"))) {
            QVERIFY2(line.contains(QStringLiteral(":MinDetectionWidth=%1:").arg(templateWidth)), qPrintable(line.left(300)));
        }

        // Opened again, by another window: the same width.
        Window reopened;
        reopened.window.applyModelAndVersion(model, version);
        reopened.open(file);
        QCOMPARE(reopened.function->minDetectWidth(), templateWidth);
        verifyAreasFollowTheWidth(reopened, QStringLiteral("reopened"));
        QVERIFY2(!anySupportBox(reopened.prompts.messages), qPrintable(texts(reopened.prompts.messages).join('\n')));
    }

    // A new project of every shipped version: the areas carry the Function page's width, also
    // after the width is changed on the page and a new project started again.
    void newProjectAreasFollowTheWidth()
    {
        Window w;
        for (const Pair &pair : shippedPairs()) {
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            w.newProject(pair.first, pair.second);
            verifyAreasFollowTheWidth(w, where);
            // The width chosen on the page reaches the areas, and a new project starts over.
            auto *combo = w.function->findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))
                              ->findChild<QComboBox *>();
            QVERIFY2(combo, qPrintable(where));
            combo->setCurrentIndex(combo->count() - 1);
            verifyAreasFollowTheWidth(w, where + QStringLiteral(", widest"));
            w.newProject(pair.first, pair.second);
            verifyAreasFollowTheWidth(w, where + QStringLiteral(", new again"));
        }
    }

    void laserOffAreaKeepsItsOwnWidth_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("laserOffWidth");
        // The widest choice of the definitions (150 mm) and the laser-off area's own width.
        QTest::newRow("RV 2.1") << int(SensorTypeInformation::RV) << 3 << 3 << 0;
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7 << 3 << 0;
        QTest::newRow("RV 2.4 low-cost") << int(SensorTypeInformation::RV) << 8 << 3 << 0;
        QTest::newRow("MZC 1.0") << int(SensorTypeInformation::MZC) << 1 << 3 << 0;
    }

    // The widest width chosen on the Function page, then laser-off mode switched on: the saved project
    // opens without a correction, with that width on the page and on every area, and the
    // laser-off area keeps the width of its own.
    void laserOffAreaKeepsItsOwnWidth()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, widest);
        QFETCH(int, laserOffWidth);
        Window w;
        w.newProject(model, version);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click("functionButton");
        // Three areas: the first becomes the laser-off area, the others keep protecting.
        auto *count = w.function->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"));
        QVERIFY(count && count->isVisible() && count->maximum() >= 3);
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("3"));
        QTest::keyClick(count, Qt::Key_Tab);
        QCOMPARE(w.edition->areaModel()->rowCount(), 4);
        auto *combo = w.function->findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_End);
        QCOMPARE(w.function->minDetectWidth(), widest);
        auto *laserOff = w.function->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"));
        QVERIFY(laserOff);
        QVERIFY(laserOff->isVisibleTo(w.function) && laserOff->isEnabled() && !laserOff->isChecked());
        QTest::mouseClick(laserOff, Qt::LeftButton, {}, QPoint(5, laserOff->height() / 2));
        QVERIFY(laserOff->isChecked());
        const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();
        QVERIFY(areas);
        const int laserOffRow = areas->noLaserAreaNumber();
        QVERIFY(laserOffRow > 0);
        verifyAreasFollowTheWidth(w, QStringLiteral("before saving"));

        const QString file = m_dir.filePath(QStringLiteral("laser-off-%1-%2.rwm").arg(model).arg(version));
        w.prompts.messages.clear();
        QVERIFY(w.saveAs(file));
        w.window.hide();

        Window reopened;
        reopened.window.applyModelAndVersion(model, version);
        reopened.open(file);
        QCOMPARE(reopened.window.currentProjectFile(), file);
        QCOMPARE(reopened.function->minDetectWidth(), widest);
        QCOMPARE(reopened.edition->collectSettingsFromWidgets()->sensingSetting()->minimumDetectionWidth(), widest);
        QVERIFY2(!anySupportBox(reopened.prompts.messages),
                 qPrintable(texts(reopened.prompts.messages).join(QLatin1Char('\n'))));
        verifyAreasFollowTheWidth(reopened, QStringLiteral("reopened"));
        const QSharedPointer<AreaTableModel> reopenedAreas = reopened.edition->areaModel();
        QCOMPARE(reopenedAreas->noLaserAreaNumber(), laserOffRow);
        const QSharedPointer<AreaObject> laserOffArea = reopenedAreas->localArea(laserOffRow);
        QVERIFY(laserOffArea);
        int protections = 0;
        for (int i = 0; i < laserOffArea->regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = laserOffArea->regionObjectAt(i);
            if (region && region->zoneType() == RegionType::ProtectionRegion) {
                ++protections;
                QCOMPARE(region->minDetectionWidth(), laserOffWidth);
            }
        }
        QVERIFY(protections > 0);
    }
};

QTEST_MAIN(TestMainWindowKeptWidth)
#include "tst_mainwindowkeptwidth.moc"
