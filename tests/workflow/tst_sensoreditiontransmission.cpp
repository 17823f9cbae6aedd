// The edition page's scanner side on the emulator: edit mode and the take-over of the scanner's
// configuration, the default restore, the transmit question and the write to the scanner with
// its progress table, failure texts and the refused start.
#include "workflow/sensoreditionwidget.h"

#include "answeringfunctionpages.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "reportviewcontents.h"
#include "scriptedprompts.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/protocol/safetyprotocol_t05.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/steps/arrowprocesswidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/progressstate.h"
#include "workflow/transmit/sensortransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"
#include "workflow/transmit/transmitwidget.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using Edition = SensorEditionWidget;

// The edition page on a scanner handle of the emulator, with scripted boxes. The reply time-out
// leaves a loaded machine time to answer, so no request is sent twice unless a test asks.
struct Bench {
    explicit Bench(EmulatorModel model = EmulatorModel::RV, int versionType = 7, int replyTimeoutMs = 2000)
        : h(model, versionType, false, replyTimeoutMs)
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
        scanner()->setRestartTickIntervalForTests(5);
    }
    ~Bench()
    {
        h.sensor->stopMachines();
        hub.reset();
    }

    QPushButton *button(const char *name) { return hub->findChild<QPushButton *>(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickConfirm(const char *name)
    {
        QTest::mouseClick(hub->findChild<ConfirmWidget *>()->findChild<QToolButton *>(QLatin1String(name)),
                          Qt::LeftButton);
    }
    int pageIndex() { return hub->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)->currentIndex(); }
    TransmitWidget *transmit() { return hub->findChild<TransmitWidget *>(); }
    SensorTransmitWidget *scanner() { return hub->findChild<SensorTransmitWidget *>(); }
    int rowState(StateType step)
    {
        ProgressState *row = scanner()->rowOf(step);
        return row ? row->state() : -1;
    }
    QStringList texts() const { return prompts.messageTexts(); }
    // Through General, Function, Area and Confirm, then the General, Function and Area views
    // of the confirm page, with viewAll every area shown in turn; the Transmit step is then
    // open. With settingsFirst the settings reach the page before the areas, as an opened
    // project's do.
    bool reachTransmit(int normalAreas = 1, bool viewAll = false,
                       SafetyData::SafetySensorSettings *settings = nullptr, bool settingsFirst = false)
    {
        SafetySensor::AreaVector areas = smallConfiguration(factory.get());
        for (int i = 1; i < normalAreas; ++i)
            areas << smallConfiguration(factory.get()).at(1);
        // Drawn regions make valid areas, which the review has to show; the reference region
        // counts only while reference monitoring is on.
        if (RegionObject *reference = areas.first()->findRegionObject(RegionType::ReferenceRegion, 0))
            reference->addCircle(QPointF(0, -2000), 400);
        for (int i = 1; i < areas.size(); ++i) {
            areas.at(i)->setId(i);
            for (int type : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
                if (RegionObject *region = areas.at(i)->findRegionObject(type, 0))
                    region->addCircle(QPointF(0, type == RegionType::ProtectionRegion ? -1500 : -2500), 400);
            }
        }
        if (settings && settingsFirst)
            hub->applySettingsToWidgets(settings);
        hub->setAllAreas(areas);
        // The areas as drawn: every drawn region, the reference outline too, must reach the scanner.
        sentAreas = areas;
        if (settings && !settingsFirst)
            hub->applySettingsToWidgets(settings);
        click("functionButton");
        click("editionButton");
        click("confirmButton");
        if (pageIndex() != Edition::ConfirmPage) {
            return false;
        }
        clickConfirm("function");
        clickConfirm("areaConfig");
        AreaReportWidget *review = hub->findChild<ConfirmWidget *>()->findChild<AreaReportWidget *>();
        for (int i = 0; viewAll && review && i < areas.size() && review->nextButton()->isEnabled(); ++i)
            QTest::mouseClick(review->nextButton(), Qt::LeftButton);
        return button("transmitButton")->isEnabled();
    }

    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    HandleOnEmulator h;
    std::unique_ptr<AbstractRegionFactory> factory;
    std::unique_ptr<SensorEditionWidget> hub;
    SafetySensor::AreaVector sentAreas;
};

const QString restartText = QStringLiteral("\nPlease restart the sensor.");

// A configuration away from the defaults in the parts the editors carry: the General page,
// the sensing, EDM, interlock and reference monitor settings of the Function page.
void changeConfiguration(SafetyData::SafetySensorSettings &edited)
{
    edited.generalSetting()->setProductID(QStringLiteral("Line 9"));
    edited.generalSetting()->setUserName(QStringLiteral("Installer 4"));
    edited.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    edited.ipAddressSetting()->setSubnetMask(QStringLiteral("255.255.240.0"));
    edited.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.1.2.254"));
    edited.sensingSetting()->setAreaInputDelay(2);
    edited.edmSetting(Protection1)->setEnabled(true);
    edited.edmSetting(Protection1)->setOnDelay(2);
    edited.edmSetting(Protection1)->setOffDelay(1);
    edited.referenceMonitorSetting()->setEnabled(true);
    edited.referenceMonitorSetting()->setTolerance(150);
    edited.interlockSetting(Protection1)->setEnabled(true);
    edited.interlockSetting(Protection1)->setDelay(2);
}

// Reads the whole configuration back from the scanner through the handle: the settings record
// the read filled, and the areas into `areas`; null when the read failed.
SafetyData::SafetySensorSettings *readBack(HandleOnEmulator &h, int areaCount, SafetySensor::AreaVector &areas)
{
    AreaTableModel *table = h.sensor->areaModel();
    if (!table)
        return nullptr;
    table->setRegionCount(3);
    table->setItemCount(areaCount);
    table->setupReferenceArea(false);
    QSignalSpy settings(h.sensor.get(), &SafetySensor::sensorSettingsReady);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
    h.sensor->readConfiguration();
    if (!ended.wait(TestWaits::operationMs) || settings.isEmpty())
        return nullptr;
    areas = h.sensor->areas();
    return settings.first().first().value<SafetyData::SafetySensorSettings *>();
}

// The region writes of the areas, as the scanner's own command set words them.
QList<QByteArray> regionWireForm(SafetyProtocol *protocol, SafetyData::SafetySensorSettings *settings,
                                 SafetySensor::AreaVector areas)
{
    auto *t05 = qobject_cast<SafetyProtocol_t05 *>(protocol);
    return t05 ? t05->areaWriteCommands(settings, &areas, false) : QList<QByteArray>();
}

QList<QByteArray> defaultRequests(const HandleOnEmulator &h)
{
    QList<QByteArray> found;
    for (const QByteArray &request : h.requests())
        if (request.startsWith("DS"))
            found << request;
    return found;
}

// With the link closed, the Transmit step's file page saves a set of SD-card files for one
// device into a folder of its own.
void saveFilesWithoutScanner(Bench &b)
{
    b.h.link->close();
    QVERIFY(b.reachTransmit(1, true));
    b.click("transmitButton");
    QCOMPARE(b.transmit()->currentIndex(), 1);
    auto *files = b.hub->findChild<FileTransmitWidget *>();
    auto *table = files->findChild<QTableWidget *>(QStringLiteral("deviceTable"));
    QLineEdit *serial = qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0))->lineEdit();
    auto *password = qobject_cast<QLineEdit *>(table->cellWidget(0, 1));
    serial->setFocus();
    QTest::keyClicks(serial, QStringLiteral("1234567"));
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("12345678"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    b.prompts.fileAnswers << folder.path();
    QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(b.texts().last(), QStringLiteral("Transmission succeeded."));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

} // namespace

class TestSensorEditionTransmission : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<StateType>("StateType");
    }

    // Edit mode: the machine ends in setting mode or by a cancel; only a reading run that took
    // the scanner into setting mode takes the configuration over into the editors.
    void editModeTakeOver_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<bool>("cancel");
        // The normal areas of the list the run carries; its record counts one active area.
        QTest::addColumn<int>("normalAreas");
        QTest::newRow("not reading") << false << false << 1;
        QTest::newRow("reading") << true << false << 1;
        QTest::newRow("reading, cancelled") << true << true << 1;
        // The list decides: two areas come in as two active areas.
        QTest::newRow("reading two areas, the record counting one") << true << false << 2;
    }

    void editModeTakeOver()
    {
        QFETCH(bool, reading);
        QFETCH(bool, cancel);
        QFETCH(int, normalAreas);
        Bench b;
        QVERIFY(b.h.ready);
        SafetyData::SafetySensorSettings read;
        read.generalSetting()->setUserName(QStringLiteral("Night shift"));
        read.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
        read.sensingSetting()->setActiveAreas(1);
        SafetySensor::AreaVector areas = smallConfiguration(b.factory.get());
        for (int i = 1; i < normalAreas; ++i)
            areas << smallConfiguration(b.factory.get()).at(1);
        auto *general = b.hub->findChild<GeneralSettingWidget *>();
        const QString userBefore = general->userName();
        QSignalSpy password(b.hub.get(), &Edition::loginPasswordRequired);
        QSignalSpy ready(b.hub.get(), &Edition::editModeChangeReady);
        QSignalSpy taken(b.hub.get(), &Edition::editionReadSettingFinished);
        QSignalSpy finished(b.hub.get(), &Edition::editionModeMachineFinished);

        const QStringList areasBefore = areaOutlines(b.hub->allAreas());
        b.hub->startEditionModeMachine(areas, &read, reading, true);
        QVERIFY(b.hub->isEditionMachineRunning());
        // A second start while the first runs changes nothing.
        b.hub->startEditionModeMachine({}, nullptr, !reading, false);
        QVERIFY(password.wait(TestWaits::eventMs));
        if (cancel) {
            b.hub->cancelReadOperation();
        } else {
            QVERIFY(b.h.enterSettingMode());
            QCOMPARE(ready.count(), 1);
        }
        QTRY_COMPARE(finished.count(), 1);
        const bool takenOver = reading && !cancel;
        QCOMPARE(finished.first().at(0).toBool(), takenOver);
        QCOMPARE(finished.first().at(1).toBool(), true);
        QVERIFY(!b.hub->isEditionMachineRunning());
        QCOMPARE(password.count(), 1);
        QCOMPARE(taken.count(), takenOver ? 1 : 0);
        if (takenOver) {
            QCOMPARE(general->userName(), QStringLiteral("Night shift"));
            QCOMPARE(general->ipAddress(), QStringLiteral("10.1.2.3"));
            QCOMPARE(b.hub->allAreas().size(), areas.size());
            QCOMPARE(areaOutlines(b.hub->allAreas(), areas), areaOutlines(areas));
            // The Function page counts the areas of the list, and so do the record taken over
            // and the configuration collected from the page.
            QCOMPARE(b.hub->findChild<FunctionSelector *>()->definedAreaCount(), normalAreas);
            QCOMPARE(read.sensingSetting()->activeAreas(), normalAreas);
            QCOMPARE(b.hub->collectSettingsFromWidgets()->sensingSetting()->activeAreas(), normalAreas);
        } else {
            QCOMPARE(general->userName(), userBefore);
            QCOMPARE(areaOutlines(b.hub->allAreas()), areasBefore);
        }
    }

    void stoppedEditModeSaysNothing()
    {
        Bench b;
        QVERIFY(b.h.ready);
        QSignalSpy password(b.hub.get(), &Edition::loginPasswordRequired);
        QSignalSpy finished(b.hub.get(), &Edition::editionModeMachineFinished);
        b.hub->startEditionModeMachine({}, nullptr, true, false);
        QVERIFY(password.wait(TestWaits::eventMs));
        b.hub->stopEditionMachines();
        QVERIFY(!b.hub->isEditionMachineRunning());
        // The scanner's mode report after the stop moves nothing; the marker's reply comes after it.
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.h.passMarker());
        QCOMPARE(finished.count(), 0);
    }

    void passwordChangeIsAnnounced()
    {
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.h.sensor->changePassword(QStringLiteral("NEWPASS1")));
        QTRY_COMPARE(b.texts(), QStringList({QStringLiteral("Changing Password succeeded.")}));
    }

    void defaults_data()
    {
        QTest::addColumn<bool>("settingMode");
        QTest::addColumn<QByteArray>("subCode");
        QTest::newRow("normal mode: refused at once") << false << QByteArray("01");
        QTest::newRow("setting mode, with Ethernet") << true << QByteArray("01");
        QTest::newRow("setting mode, all") << true << QByteArray("00");
    }

    void defaults()
    {
        QFETCH(bool, settingMode);
        QFETCH(QByteArray, subCode);
        Bench b;
        QVERIFY(b.h.ready);
        if (settingMode)
            QVERIFY(b.h.enterSettingMode());
        b.h.emulator->clearRecords();
        QSignalSpy finished(b.hub.get(), &Edition::defaultMachineFinished);
        b.hub->startSensorDefaultMachine(subCode);
        if (!settingMode) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.first().first().toBool(), false);
            QVERIFY(b.h.passMarker());
            QVERIFY(defaultRequests(b.h).isEmpty());
            return;
        }
        QVERIFY(b.hub->isDefaultMachineRunning());
        // A second start while the first runs is refused at once and leaves the run alone.
        b.hub->startSensorDefaultMachine("00");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(b.hub->isDefaultMachineRunning());
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.last().first().toBool(), true);
        QCOMPARE(defaultRequests(b.h), QList<QByteArray>({"DS" + subCode}));
        QVERIFY(!b.hub->isDefaultMachineRunning());
    }

    void cancelledDefaultsFail()
    {
        // The scanner holds its answer to the restore until the next request comes in: the
        // cancel comes before it, whatever the machine's speed.
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        b.h.emulator->faults().addOnCommand("DS00", EmulatorFaults::Kind::Late, 1, "+1");
        QSignalSpy finished(b.hub.get(), &Edition::defaultMachineFinished);
        b.hub->startSensorDefaultMachine("00");
        QTRY_VERIFY(!defaultRequests(b.h).isEmpty());
        b.hub->cancelDefaultOperation();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // The late answer changes nothing: the scanner answers in order, so once a later
        // request is answered the restore's answer has come or never will.
        QVERIFY(b.h.passMarker());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(defaultRequests(b.h), QList<QByteArray>({"DS00"}));
    }

    // The question before a write or a save, by connection and verification.
    void transmitQuestion_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("normalAreas");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::newRow("connected, all verified")
            << true << 1 << "Transmission will be started.\n\nDo you want to continue?" << "";
        QTest::newRow("connected, not all verified")
            << true << 2
            << "Transmission will be started.\n\nVerification is not complete for all areas.\nDo you want to continue?"
            << "";
        QTest::newRow("files, all verified") << false << 1 << "" << "";
        QTest::newRow("files, not all verified")
            << false << 2 << "Save will be started."
            << "Verification is not complete for all areas.\nDo you want to continue?";
    }

    void transmitQuestion()
    {
        QFETCH(bool, connected);
        QFETCH(int, normalAreas);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.reachTransmit(normalAreas));
        QCOMPARE(b.hub->findChild<ConfirmWidget *>()->isAllAreasVerified(), normalAreas == 1);
        if (!connected)
            b.h.link->close();
        b.h.emulator->clearRecords();
        QSignalSpy types(b.hub.get(), &Edition::editionTypeChanged);
        b.prompts.buttonAnswers << QMessageBox::No;
        b.click("transmitButton");
        if (text.isEmpty()) {
            // Files with every area verified: the file page at once.
            QVERIFY(b.prompts.messages.isEmpty());
            QCOMPARE(b.pageIndex(), int(Edition::TransmitPage));
            QCOMPARE(b.transmit()->currentIndex(), 1);
            return;
        }
        QCOMPARE(b.prompts.messages.size(), 1);
        const ScriptedPrompts::Message box = b.prompts.messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, text);
        QCOMPARE(box.informativeText, informative);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        // No: back to the review, nothing written.
        QCOMPARE(b.pageIndex(), int(Edition::ConfirmPage));
        QVERIFY(b.hub->findChild<ArrowProcessWidget *>()->isConfirmChecked());
        QVERIFY(!b.button("transmitButton")->isEnabled());
        QCOMPARE(int(types.last().first().value<Edition::ConfigurationTypes>()), int(Edition::Transmit));
        if (connected) {
            QVERIFY(b.h.passMarker());
            for (const QByteArray &request : b.h.requestsBeforeMarker())
                QVERIFY2(!request.startsWith("FS"), request.constData());
        }
        // Yes on the file road opens the file page.
        if (!connected) {
            b.prompts.buttonAnswers << QMessageBox::Yes;
            b.clickConfirm("function");
            b.clickConfirm("areaConfig");
            b.click("transmitButton");
            QCOMPARE(b.pageIndex(), int(Edition::TransmitPage));
            QCOMPARE(b.transmit()->currentIndex(), 1);
        }
    }

    // A write on the emulator, RV and RVA: rows complete in order, the restart wait ends in
    // success, and the scanner holds a new configuration.
    void transmits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("versionType");
        QTest::newRow("RV 7") << int(EmulatorModel::RV) << 7;
        QTest::newRow("RVA 2") << int(EmulatorModel::RVA) << 2;
    }

    void transmits()
    {
        QFETCH(int, model);
        QFETCH(int, versionType);
        Bench b(EmulatorModel(model), versionType);
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        SafetyData::SafetySensorSettings edited;
        changeConfiguration(edited);
        QVERIFY(b.reachTransmit(1, true, &edited));
        QVERIFY(b.hub->findChild<ConfirmWidget *>()->isAllAreasVerified());
        const QMap<QByteArray, QByteArray> before = b.h.emulator->deviceState().committed();
        QSignalSpy started(b.hub.get(), &Edition::transmissionStarted);
        QSignalSpy waiting(b.hub.get(), &Edition::sensorWaitingStarted);
        QSignalSpy succeeded(b.hub.get(), &Edition::transmissionSucceeded);
        QSignalSpy failed(b.hub.get(), &Edition::transmissionFailed);
        b.prompts.buttonAnswers << QMessageBox::Yes;
        ScriptedPrompts *prompts = &b.prompts;
        prompts->onMessage = [prompts, &succeeded] {
            if (prompts->messages.last().text == QLatin1String("Transmission succeeded."))
                QCOMPARE(succeeded.count(), 0);
        };
        b.click("transmitButton");
        QCOMPARE(started.count(), 1);
        QCOMPARE(b.pageIndex(), int(Edition::TransmitPage));
        QCOMPARE(b.hub->currentStep(), Edition::Transmit);
        QVERIFY(!b.hub->isStepBarEnabled());
        QCOMPARE(b.rowState(WriteStartProcess), int(ProgressState::Loading));
        // The rows complete in the order of the write.
        for (StateType step : {WriteStartProcess, ParametersWrite, ProtectAreaWrite})
            QTRY_COMPARE_WITH_TIMEOUT(b.rowState(step), int(ProgressState::Success), TestWaits::eventMs);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::operationMs);
        QCOMPARE(waiting.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(b.rowState(WriteEndProcess), int(ProgressState::Success));
        // Each step's report completed its own row: every row of the table ends succeeded, the
        // warning row of the configuration's warning regions among them.
        QCOMPARE(b.rowState(WarningAreaWrite), int(ProgressState::Success));
        for (StateType step : {WriteStartProcess, ParametersWrite, ReferenceAreaWrite, ProtectAreaWrite,
                               WarningAreaWrite, MutingAreaWrite, WriteEndProcess, SensorRestart}) {
            if (b.rowState(step) != -1)
                QCOMPARE(b.rowState(step), int(ProgressState::Success));
        }
        QCOMPARE(b.texts(), QStringList({QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                                         QStringLiteral("Transmission succeeded.")}));
        QVERIFY(b.h.requests().contains("FE01"));
        QTRY_VERIFY(!b.h.emulator->isRestarting());
        QVERIFY(b.h.emulator->deviceState().committed() != before);

        // The scanner's new configuration, read back, field by field against the edited one.
        SafetyData::SafetySensorSettings *sent = b.hub->collectSettingsFromWidgets();
        QVERIFY(b.h.reconnect());
        QVERIFY(b.h.enterSettingMode());
        SafetySensor::AreaVector areas;
        SafetyData::SafetySensorSettings *read = readBack(b.h, b.sentAreas.size(), areas);
        QVERIFY(read);
        QCOMPARE(read->generalSetting()->productID(), QStringLiteral("Line 9"));
        QCOMPARE(read->generalSetting()->userName(), QStringLiteral("Installer 4"));
        QCOMPARE(read->ipAddressSetting()->ipAddress(), QStringLiteral("10.1.2.3"));
        QCOMPARE(read->ipAddressSetting()->subnetMask(), QStringLiteral("255.255.240.0"));
        QCOMPARE(read->ipAddressSetting()->defaultGateway(), QStringLiteral("10.1.2.254"));
        QCOMPARE(read->sensingSetting()->areaInputDelay(), 2);
        QVERIFY(read->edmSetting(Protection1)->enabled());
        QCOMPARE(read->edmSetting(Protection1)->onDelay(), 2);
        QCOMPARE(read->edmSetting(Protection1)->offDelay(), 1);
        QVERIFY(read->interlockSetting(Protection1)->enabled());
        QCOMPARE(read->interlockSetting(Protection1)->delay(), 2);
        QVERIFY(read->referenceMonitorSetting()->enabled());
        QCOMPARE(read->referenceMonitorSetting()->tolerance(), 150);
        // Every settings block the page sent, the identifiers and stamps included, is what
        // the scanner now keeps.
        const QMap<QByteArray, QByteArray> committed = b.h.emulator->deviceState().committed();
        int blocks = 0;
        for (const QByteArray &request : b.h.requests()) {
            const QByteArray command = request.left(2);
            if (command.at(1) != 'W' || QByteArray("RPWM").contains(command.at(0)))
                continue;
            ++blocks;
            const QByteArray key = command == "SW" ? "S" + request.mid(2, 2)
                : command == "OW"                  ? QByteArray("O")
                                                   : "G" + command + request.mid(2, 2);
            QVERIFY2(committed.contains(key), request.constData());
            QCOMPARE(committed.value(key), request.mid(4));
        }
        QVERIFY(blocks > 0);
        SafetyProtocol *protocol = b.h.sensor->currentProtocol();
        QCOMPARE(areas.size(), b.sentAreas.size());
        const QList<QByteArray> regions = regionWireForm(protocol, read, areas);
        QVERIFY(!regions.isEmpty());
        // Each region the page sent comes back from the scanner at the same distances; a
        // region the page left out comes back as the scanner had it.
        const QList<QByteArray> drawn = regionWireForm(protocol, sent, b.sentAreas);
        QVERIFY(!drawn.isEmpty());
        for (const QByteArray &region : drawn)
            QVERIFY2(regions.contains(region), region.left(8).constData());
    }

    void transmitsTheConfirmedAreaCount_data()
    {
        QTest::addColumn<int>("normalAreas");
        // Dual protection with muting on both protections: with paired inputs the Function
        // page selects at most two areas, and its count box stops there.
        QTest::addColumn<bool>("dualMuting");
        // The Function page's count when the Transmit step is taken.
        QTest::addColumn<int>("pageCount");
        QTest::newRow("one area, the record counting three") << 1 << false << 1;
        QTest::newRow("three areas, the Function page stopping at two") << 3 << true << 2;
    }

    // A configuration whose active area count disagrees with its area list, its settings put
    // into the page before its areas: the Confirm step counts the areas of the list, shows that
    // count and takes it into the identifiers, and the write sends that configuration, not the
    // count the Function page holds.
    void transmitsTheConfirmedAreaCount()
    {
        QFETCH(int, normalAreas);
        QFETCH(bool, dualMuting);
        QFETCH(int, pageCount);
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        SafetyData::SafetySensorSettings opened;
        opened.sensingSetting()->setActiveAreas(3);
        if (dualMuting) {
            opened.auxiliarySetting()->setDualProtectionEnabled(true);
            opened.auxiliarySetting()->setMutingEnabled(true);
            opened.mutingSetting(Protection1)->setEnabled(true);
            opened.mutingSetting(Protection2)->setEnabled(true);
        }
        QVERIFY(b.reachTransmit(normalAreas, true, &opened, true));
        QCOMPARE(b.hub->findChild<FunctionSelector *>()->definedAreaCount(), pageCount);
        auto *confirm = b.hub->findChild<ConfirmWidget *>();
        QCOMPARE(ReportViewContents::valueBeside(confirm->functionView(), QStringLiteral("Active areas")),
                 QString::number(normalAreas));
        QSignalSpy succeeded(b.hub.get(), &Edition::transmissionSucceeded);
        b.prompts.buttonAnswers << QMessageBox::Yes;
        b.click("transmitButton");
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::operationMs);
        QTRY_VERIFY(!b.h.emulator->isRestarting());

        QVERIFY(b.h.reconnect());
        QVERIFY(b.h.enterSettingMode());
        SafetySensor::AreaVector areas;
        SafetyData::SafetySensorSettings *read = readBack(b.h, b.sentAreas.size(), areas);
        QVERIFY(read);
        QCOMPARE(read->sensingSetting()->activeAreas(), normalAreas);
    }

    // The scanner keeps the configuration identifiers the Confirm step showed for the
    // configuration written, also when SD-card files were saved from the page before, while no
    // scanner was connected.
    void writeKeepsTheShownIdentifiers_data()
    {
        QTest::addColumn<bool>("filesFirst");
        QTest::newRow("write") << false;
        QTest::newRow("SD-card files, then a write") << true;
    }

    void writeKeepsTheShownIdentifiers()
    {
        QFETCH(bool, filesFirst);
        Bench b;
        QVERIFY(b.h.ready);
        b.hub->updateConfirmSettingsModel(PluginsManager::instance()->reportModel());
        b.hub->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.hub.get()));
        if (filesFirst) {
            saveFilesWithoutScanner(b);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(b.h.reconnect());
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.reachTransmit(1, true));
        auto *confirm = b.hub->findChild<ConfirmWidget *>();
        const QString shown = confirm->configurationID();
        const QString shownNotFull = confirm->configurationIDNotFull();
        QVERIFY(!shown.isEmpty() && !shownNotFull.isEmpty());
        QSignalSpy succeeded(b.hub.get(), &Edition::transmissionSucceeded);
        b.prompts.buttonAnswers << QMessageBox::Yes;
        b.click("transmitButton");
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::operationMs);
        QTRY_VERIFY(!b.h.emulator->isRestarting());
        // The identifier block "18" carries the rightmost 8 characters of each identifier.
        QCOMPARE(b.h.emulator->deviceState().committed().value("S18"),
                 (shown.right(8) + shownNotFull.right(8)).toLatin1());
    }

    // A failing step: its row fails and the step's own text is told once, then
    // transmissionFailed(); the discarded flash write and the end of the run that follow add
    // nothing. A failure at the write end shows its own text once and goes back to the General
    // page.
    void failingSteps_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("reference");
        const auto told = [](const char *text) { return QStringList({QLatin1String(text) + restartText}); };
        QTest::newRow("start refused") << "refuse:FS00*" << int(WriteStartProcess)
                                       << told("Transmission failed while starting communication.") << true;
        QTest::newRow("settings refused") << "refuse:SW*" << int(ParametersWrite)
                                          << told("Transmission failed while configuring the functional settings.")
                                          << true;
        QTest::newRow("settings mismatch") << "wrong-echo:SW03" << int(ParametersWrite)
                                           << told("Transmission failed while configuring the functional settings.")
                                           << true;
        QTest::newRow("reference refused") << "refuse:RW*" << int(ReferenceAreaWrite)
                                           << told("Transmission failed while configuring the reference area.") << true;
        QTest::newRow("protection areas refused") << "refuse:PW*" << int(ProtectAreaWrite)
                                                  << told("Transmission failed while configuring the protection areas.")
                                                  << true;
        QTest::newRow("protection area mismatch") << "wrong-echo:PW" << int(ProtectAreaWrite)
                                                  << told("Transmission failed while configuring the protection areas.")
                                                  << true;
        QTest::newRow("warning areas unanswered") << "silence:WW*" << int(WarningAreaWrite)
                                                  << told("Transmission failed while configuring the warning areas.")
                                                  << true;
        QTest::newRow("write end refused") << "refuse:FE00*" << int(WriteEndProcess)
                                           << told("Transmission failed while finishing communication.") << true;
        // The write still reports the reference and muting steps, which have no row here.
        QTest::newRow("write end refused, no reference monitoring")
            << "refuse:FE00*" << int(WriteEndProcess) << told("Transmission failed while finishing communication.")
            << false;
    }

    void failingSteps()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(QStringList, boxes);
        QFETCH(bool, reference);
        // An unanswered step's requests lapse as the scanner drops them and run out of retries
        // at once; the answered ones keep the ample time-out.
        Bench b;
        QVERIFY(b.h.ready);
        b.h.lapseUnansweredRequests();
        QVERIFY(b.h.enterSettingMode());
        // With reference monitoring on, the reference area is written before the protection areas.
        SafetyData::SafetySensorSettings settings;
        settings.referenceMonitorSetting()->setEnabled(reference);
        QVERIFY(b.reachTransmit(1, false, &settings));
        const QMap<QByteArray, QByteArray> before = b.h.emulator->deviceState().committed();
        QVERIFY(b.h.emulator->faults().addFromText(fault));
        QSignalSpy failed(b.hub.get(), &Edition::transmissionFailed);
        QSignalSpy types(b.hub.get(), &Edition::editionTypeChanged);
        b.prompts.buttonAnswers << QMessageBox::Yes;
        // The main window learns of the failure after the user has read the step's text.
        ScriptedPrompts *prompts = &b.prompts;
        prompts->onMessage = [prompts, &failed] {
            if (prompts->messages.last().text.startsWith(QLatin1String("Transmission failed while")))
                QCOMPARE(failed.count(), 0);
        };
        b.click("transmitButton");
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(b.texts().mid(1, 1), boxes.mid(0, 1));
        // The run ends with the discard, whose reply comes before the marker's.
        QTRY_VERIFY(!b.h.requests().isEmpty() && b.h.requests().last() == "FE02");
        QTRY_VERIFY(!b.h.sensor->currentWriteMachine()->isRunning());
        QVERIFY(b.h.passMarker());
        QCOMPARE(b.texts().mid(1), boxes);
        QCOMPARE(failed.count(), 1);
        if (b.scanner()->rowOf(StateType(step)))
            QCOMPARE(b.rowState(StateType(step)), int(ProgressState::Failure));
        QCOMPARE(b.rowState(WriteEndProcess), int(ProgressState::Failure));
        QVERIFY(!b.scanner()->isWaitingForRestart());
        // The overall bar counts the steps done, short of its end.
        int done = 0;
        for (int row = 0; row < 8; ++row)
            done += b.rowState(StateType(row)) == int(ProgressState::Success) ? 1 : 0;
        auto *overall = b.scanner()->findChild<QProgressBar *>(QStringLiteral("progress"));
        QCOMPARE(overall->value(), done);
        QVERIFY(overall->value() < overall->maximum());
        QCOMPARE(b.h.emulator->deviceState().committed(), before);
        QVERIFY(!b.h.emulator->deviceState().flashWriteOpen());
        if (step == WriteEndProcess) {
            QCOMPARE(b.pageIndex(), int(Edition::GeneralPage));
            QCOMPARE(b.hub->currentStep(), Edition::General);
            QCOMPARE(int(types.last().first().value<Edition::ConfigurationTypes>()), int(Edition::General));
        } else {
            // The main window takes over from here; the hub stays on the progress table.
            QCOMPARE(b.pageIndex(), int(Edition::TransmitPage));
            QCOMPARE(b.hub->currentStep(), Edition::Transmit);
        }
    }

    // A write the handle refuses (another one runs) fails its start row at once.
    void refusedStartFails()
    {
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.reachTransmit());
        b.h.emulator->setReplyDelay(400);
        SafetyData::SafetySensorSettings other;
        QVERIFY(b.h.sensor->writeConfiguration(smallConfiguration(b.factory.get()), &other));
        QSignalSpy started(b.hub.get(), &Edition::transmissionStarted);
        QSignalSpy failed(b.hub.get(), &Edition::transmissionFailed);
        b.prompts.buttonAnswers << QMessageBox::Yes;
        b.click("transmitButton");
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(b.rowState(WriteStartProcess), int(ProgressState::Failure));
        QCOMPARE(b.texts().mid(1),
                 QStringList({"Transmission failed while starting communication." + restartText}));
    }

    void restartWaitFailureText()
    {
        Bench b;
        QSignalSpy failed(b.hub.get(), &Edition::transmissionFailed);
        QVERIFY(QMetaObject::invokeMethod(b.hub.get(), "failTransmission", Q_ARG(StateType, SensorRestart)));
        QCOMPARE(b.texts(), QStringList({"Transmission failed." + restartText}));
        QCOMPARE(failed.count(), 1);
    }

    // Write signals while the Transmit step is not shown do not reach the progress table.
    void writeOutsideTransmitIsDropped()
    {
        Bench b;
        QVERIFY(b.h.ready);
        QVERIFY(b.h.enterSettingMode());
        QVERIFY(b.reachTransmit());
        b.transmit()->startTransmission(0, b.hub->collectSettingsFromWidgets(), b.hub->areaModel().data());
        QCOMPARE(b.rowState(WriteStartProcess), int(ProgressState::Loading));
        SafetyData::SafetySensorSettings other;
        QSignalSpy ended(b.h.sensor.get(), &SafetySensor::writingEnded);
        QSignalSpy succeeded(b.hub.get(), &Edition::transmissionSucceeded);
        QVERIFY(b.h.sensor->writeConfiguration(smallConfiguration(b.factory.get()), &other));
        QVERIFY(ended.wait(TestWaits::eventMs));
        QCOMPARE(b.rowState(WriteStartProcess), int(ProgressState::Loading));
        QCOMPARE(b.rowState(ParametersWrite), int(ProgressState::Waiting));
        QVERIFY(!b.scanner()->isWaitingForRestart());
        QCOMPARE(succeeded.count(), 0);
    }
};

QTEST_MAIN(TestSensorEditionTransmission)
#include "tst_sensoreditiontransmission.moc"
