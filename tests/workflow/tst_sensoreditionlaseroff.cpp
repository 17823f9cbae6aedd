// The laser-off mode of a configuration taken over into the edition page whose area is not
// area 1: cut away by the area count, or switched off on the Function page. The RV and the RVA
// write to the emulator; the MZC, whose blocks carry no laser-off mode, is checked up to the
// configuration its Confirm step collects.
#include "workflow/sensoreditionwidget.h"

#include "answeringfunctionpages.h"
#include "areas/editor/areaeditionwidget.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "settings/function/functionselector.h"
#include "testwaits.h"
#include "typedcount.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/transmit/sensortransmitwidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

SafetySensor::AreaVector fiveAreas(AbstractRegionFactory *factory);

// The edition page, shown, on a scanner handle of the emulator in setting mode.
struct Bench {
    Bench(EmulatorModel model, int versionType)
        : h(model, versionType, false)
    {
        PluginsManager::instance()->setModelAndVersion(handleModel(model), versionType);
        if (model == EmulatorModel::RVA)
            factory.reset(new KRM_RVA_RegionFactory);
        else
            factory.reset(new KRM_RV_RegionFactory);
        hub = std::make_unique<SensorEditionWidget>();
        hub->setVersionType(versionType, handleModel(model));
        hub->setEditionSensor(h.sensor.get());
        h.emulator->setRestartTime(200);
        // The wait for the scanner's restart after a write looks every 5 ms, not every second.
        hub->findChild<SensorTransmitWidget *>()->setRestartTickIntervalForTests(5);
        hub->show();
        QApplication::setActiveWindow(hub.get());
    }
    ~Bench()
    {
        h.sensor->stopMachines();
        hub.reset();
    }

    void click(const char *name) { QTest::mouseClick(hub->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton); }
    FunctionSelector *function() const { return hub->findChild<FunctionSelector *>(); }
    AreaEditionWidget *editor() const { return hub->findChild<AreaEditionWidget *>(); }

    // Five areas, each with a drawn protection field, taken over with laser-off mode on in the
    // area counted from 0 as the scanner's record counts it.
    void takeOver(int laserOffArea)
    {
        settings.sensingSetting()->setActiveAreas(5);
        settings.laserOffModeSetting()->setEnabled(true);
        settings.laserOffModeSetting()->setAreaNumber(laserOffArea);
        hub->applySettingsToWidgets(&settings);
        hub->setAllAreas(fiveAreas(factory.get()));
    }

    // Confirm, the views the Transmit step asks to be seen, and the write; true once the
    // scanner has taken the configuration and restarted.
    bool confirmAndTransmit()
    {
        click("confirmButton");
        if (hub->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)->currentIndex()
            != SensorEditionWidget::ConfirmPage)
            return false;
        auto *confirm = hub->findChild<ConfirmWidget *>();
        QTest::mouseClick(confirm->findChild<QToolButton *>(QStringLiteral("function")), Qt::LeftButton);
        QTest::mouseClick(confirm->findChild<QToolButton *>(QStringLiteral("areaConfig")), Qt::LeftButton);
        QSignalSpy succeeded(hub.get(), &SensorEditionWidget::transmissionSucceeded);
        prompts.buttonAnswers << QMessageBox::Yes;
        click("transmitButton");
        if (!QTest::qWaitFor([&succeeded] { return succeeded.count() == 1; }, TestWaits::operationMs))
            return false;
        return QTest::qWaitFor([this] { return !h.emulator->isRestarting(); }, TestWaits::operationMs);
    }

    // The scanner's laser-off block: its enabled digit, then the area number in hex.
    QByteArray laserOffBlock() const { return h.emulator->deviceState().committed().value("S14").left(4); }

    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    HandleOnEmulator h;
    std::unique_ptr<AbstractRegionFactory> factory;
    std::unique_ptr<SensorEditionWidget> hub;
    SafetyData::SafetySensorSettings settings;
};

// Five areas, each with a drawn protection field, made by the model's factory.
SafetySensor::AreaVector fiveAreas(AbstractRegionFactory *factory)
{
    SafetySensor::AreaVector areas = smallConfiguration(factory);
    for (int i = 1; i < 5; ++i)
        areas << smallConfiguration(factory).at(1);
    for (int i = 1; i < areas.size(); ++i) {
        areas.at(i)->setId(i);
        if (RegionObject *region = areas.at(i)->findRegionObject(RegionType::ProtectionRegion, 0))
            region->addCircle(QPointF(0, -1500), 400 + 100 * i);
    }
    return areas;
}

} // namespace

class TestSensorEditionLaserOff : public QObject
{
    Q_OBJECT

private slots:
    // Fewer areas on the Function page: a laser-off area among those left keeps the mode, one
    // cut away takes it off, and the scanner gets no laser-off mode in an area it does not have.
    void areaCountCutsTheLaserOffArea_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("laserOffArea");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QByteArray>("sent");
        for (const auto &[name, model, version] :
             {std::tuple<const char *, EmulatorModel, int>{"RV", EmulatorModel::RV, 7}, {"RVA", EmulatorModel::RVA, 2}}) {
            QTest::addRow("%s, area 4 cut", name) << int(model) << version << 3 << false << QByteArray("00");
            QTest::addRow("%s, area 2 kept", name) << int(model) << version << 1 << true << QByteArray("0101");
            QTest::addRow("%s, area 1 kept", name) << int(model) << version << 0 << true << QByteArray("0100");
        }
    }

    void areaCountCutsTheLaserOffArea()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, laserOffArea);
        QFETCH(bool, kept);
        QFETCH(QByteArray, sent);
        Bench b(EmulatorModel(model), version);
        QVERIFY(b.h.ready);
        QVERIFY(QTest::qWaitForWindowActive(b.hub.get()));
        QVERIFY(b.h.enterSettingMode());
        b.takeOver(laserOffArea);
        QCOMPARE(b.editor()->noLaserAreaNumber(), laserOffArea + 1);

        b.click("functionButton");
        typeCount(b.function()->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount")), 2);
        QCOMPARE(b.hub->areaModel()->rowCount(), 3);
        auto *box = b.function()->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"));
        QVERIFY(box);
        QCOMPARE(box->isChecked(), kept);
        QCOMPARE(b.editor()->noLaserAreaNumber(), kept ? laserOffArea + 1 : -1);

        b.click("editionButton");
        QVERIFY(b.confirmAndTransmit());
        QVERIFY2(b.laserOffBlock().startsWith(sent), b.laserOffBlock().constData());
    }

    // Laser-off mode switched off on the Function page gives the taken-over laser-off area back
    // to the configuration, which the scanner then gets; area 1 keeps its delays.
    void switchedOffInAnotherArea_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::newRow("RV") << int(EmulatorModel::RV) << 7;
        QTest::newRow("RVA") << int(EmulatorModel::RVA) << 2;
    }

    void switchedOffInAnotherArea()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        Bench b(EmulatorModel(model), version);
        QVERIFY(b.h.ready);
        QVERIFY(QTest::qWaitForWindowActive(b.hub.get()));
        QVERIFY(b.h.enterSettingMode());
        b.takeOver(3);
        const QSharedPointer<AreaTableModel> areas = b.hub->areaModel();
        RegionObject *first = areas->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(first);
        first->setOnDelay(first->onDelay() + 3);
        first->setOffDelay(first->offDelay() + 2);
        const int onDelay = first->onDelay();
        const int offDelay = first->offDelay();

        b.click("functionButton");
        auto *box = b.function()->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"));
        QVERIFY(box && box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(b.editor()->noLaserAreaNumber(), -1);
        QVERIFY(areas->localArea(4)->isEnabled());
        first = areas->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QCOMPARE(first->onDelay(), onDelay);
        QCOMPARE(first->offDelay(), offDelay);

        b.click("editionButton");
        // Area 4 is an area of the configuration again: it needs a field of its own.
        RegionObject *fourth = areas->localArea(4)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(fourth);
        fourth->addCircle(QPointF(0, -1500), 900);
        QVERIFY(b.confirmAndTransmit());
        QVERIFY2(b.laserOffBlock().startsWith("00"), b.laserOffBlock().constData());
        const QByteArray protection = model == int(EmulatorModel::RVA) ? QByteArray("p003") : QByteArray("P003");
        QVERIFY(b.h.emulator->deviceState().committed().contains(protection));
    }

    // The MZC counts its areas on its Area step. Cut there, the laser-off area takes the mode
    // with it when the Confirm step collects the configuration, as the project file saved with
    // the FoE files then holds it.
    void areaStepCutsTheLaserOffArea_data()
    {
        QTest::addColumn<int>("laserOffArea");
        QTest::addColumn<bool>("kept");
        QTest::newRow("area 4 cut") << 3 << false;
        QTest::newRow("area 2 kept") << 1 << true;
    }

    void areaStepCutsTheLaserOffArea()
    {
        QFETCH(int, laserOffArea);
        QFETCH(bool, kept);
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1);
        ScriptedPrompts prompts;
        AnsweringFunctionPages pages;
        KRM_MZC_RegionFactory factory;
        SafetySensor sensor;
        sensor.setVersionType(1, SensorTypeInformation::MZC);
        SensorEditionWidget hub;
        hub.setVersionType(1, SensorTypeInformation::MZC);
        hub.updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
        hub.setEditionSensor(&sensor);
        hub.show();
        QApplication::setActiveWindow(&hub);
        QVERIFY(QTest::qWaitForWindowActive(&hub));

        SafetyData::SafetySensorSettings opened;
        opened.sensingSetting()->setActiveAreas(5);
        opened.laserOffModeSetting()->setEnabled(true);
        opened.laserOffModeSetting()->setAreaNumber(laserOffArea);
        hub.applySettingsToWidgets(&opened);
        hub.setAllAreas(fiveAreas(&factory));
        auto *editor = hub.findChild<AreaEditionWidget *>();
        QCOMPARE(editor->noLaserAreaNumber(), laserOffArea + 1);

        auto click = [&hub](const char *name) {
            QTest::mouseClick(hub.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        };
        click("functionButton");
        click("editionButton");
        typeCount(editor->findChild<QSpinBox *>(QStringLiteral("activeAreas")), 2);
        QCOMPARE(hub.areaModel()->rowCount(), 3);
        click("confirmButton");
        QCOMPARE(hub.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)->currentIndex(),
                 int(SensorEditionWidget::ConfirmPage));

        auto *box = hub.findChild<FunctionSelector *>()->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"));
        QVERIFY(box);
        QCOMPARE(box->isChecked(), kept);
        QCOMPARE(editor->noLaserAreaNumber(), kept ? laserOffArea + 1 : -1);
        // What the Confirm step collected, as the editors still hold it.
        const SafetyData::SafetySensorSettings *confirmed = hub.collectSettingsFromWidgets();
        QVERIFY(confirmed);
        QCOMPARE(confirmed->laserOffModeSetting()->enabled(), kept);
        if (kept)
            QCOMPARE(confirmed->laserOffModeSetting()->areaNumber(), laserOffArea);
    }
};

QTEST_MAIN(TestSensorEditionLaserOff)
#include "tst_sensoreditionlaseroff.moc"
