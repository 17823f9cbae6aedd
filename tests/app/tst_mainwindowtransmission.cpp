// The installer's main road in the whole window on the emulator: connect, enter the edition
// page (read question, login password, setting mode, configuration taken over), edit, review
// on the confirm page, transmit, watch the rows and the restart wait, and land on the welcome
// page; a failed step on the same road; the defaults restore.
#include "app/connection/devicewatcher.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/mainwindow.h"

#include "handletestsupport.h"
#include "monitor/machines/sensormonitormachine.h"
#include "report/pages/areareportwidget.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "model/records/safetysensorsettings.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorwritemachine.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "windowtestsupport.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/progressstate.h"
#include "workflow/transmit/sensortransmitwidget.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString readQuestion = QStringLiteral("The application is transitioning to edition mode.\n\n"
                                            "Do you want to read settings from sensor?");

// A reference area and a drawn normal area with a protection and a warning region.
SafetySensor::AreaVector editedAreas(AbstractRegionFactory *factory, int model, int versionType)
{
    SafetySensor::AreaVector areas = smallConfiguration(factory);
    for (int i = 0; i < areas.size(); ++i) {
        const QSharedPointer<AreaObject> &area = areas.at(i);
        area->setVersionType(versionType, SensorTypeInformation::SensorModel(model));
        if (i == 0) {
            // Written only while reference monitoring is on.
            if (RegionObject *region = area->findRegionObject(RegionType::ReferenceRegion, 0))
                region->addCircle(QPointF(0, -3000), 600);
            continue;
        }
        area->setId(i);
        area->setComment(QStringLiteral("edited %1").arg(i));
        if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
            region->addCircle(QPointF(0, -1200), 300 + 50 * i);
        if (RegionObject *region = area->findRegionObject(RegionType::WarningRegion, 0))
            region->addCircle(QPointF(0, -2400), 500);
    }
    return areas;
}

// A reference outline as the scanner is given it: 4 hexadecimal digits per step, the distance
// moved by the offset (a step at 0 stays 0) and kept within 0 and the region's maximum range,
// bit 15 for a vertex.
QByteArray referenceWireSteps(const RegionObject &region, int offset)
{
    QByteArray steps;
    for (const RegionPoint &point : region.points()) {
        qint64 value = point.distance;
        if (value != 0)
            value += offset;
        value = qBound<qint64>(0, value, qint64(region.maxRange()));
        if (point.vertex)
            value |= 0x8000;
        steps += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    }
    return steps;
}

} // namespace

class TestMainWindowTransmission : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }
    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString indicator() const { return WindowTestSupport::connectionIndicator(m_window); }
    void step(const char *name)
    {
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), name), Qt::LeftButton);
    }
    void review(const char *name)
    {
        QTest::mouseClick(edition()->findChild<ConfirmWidget *>()->findChild<QToolButton *>(QLatin1String(name)),
                          Qt::LeftButton);
    }

    // Connected, in the edition page in setting mode with the scanner's configuration taken
    // over, the General page edited and the areas in place, and the review done: the Transmit
    // step is open.
    void reachTransmit(EmulatorModel model, int versionType, AbstractRegionFactory *factory,
                       bool referenceMonitoring = false, bool serial = false, const QString &tolerance = QString())
    {
        QVERIFY(m_emulator->emulateScanner(model, versionType));
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy mode(m_window->sensor(), &SafetySensor::modeChanged);
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        QVERIFY(version.wait(TestWaits::eventMs));
        // The window takes a new connection into normal mode first; the edition road follows.
        QTRY_COMPARE_WITH_TIMEOUT(mode.count(), 1, TestWaits::eventMs);
        QSignalSpy password(edition(), &SensorEditionWidget::loginPasswordRequired);
        QSignalSpy taken(edition(), &SensorEditionWidget::editionReadSettingFinished);
        QSignalSpy finished(edition(), &SensorEditionWidget::editionModeMachineFinished);
        QSignalSpy collected(m_window->collectionMachine(), &QStateMachine::finished);
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        action("actionEdition")->trigger();
        QCOMPARE(m_prompts->messageTexts(), QStringList({readQuestion}));
        QTRY_COMPARE(password.count(), 1);
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_COMPARE(finished.count(), 1);
        // Taken over from the monitoring run when it had read the configuration; entered while
        // that run still read, the configuration is read from the scanner in setting mode.
        if (taken.count() == 0) {
            QVERIFY(collected.count() > 0 || collected.wait(TestWaits::operationMs));
            QVERIFY(m_window->collectionMachine()->isCollected());
        }
        QCOMPARE(taken.count() + collected.count(), 1);
        QVERIFY(m_window->sensor()->isSettingMode());
        // The monitoring run begun at the connection ended when the edition took the scanner:
        // it no longer waits on the scanner's signals to restart the measurement.
        const SensorMonitorMachine *monitorMachine = m_window->findChild<SensorMonitorMachine *>();
        QVERIFY(monitorMachine);
        QVERIFY(!monitorMachine->isRunning());
        QCOMPARE(currentPage(), 1);
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Line 4"));
        edition()->setAllAreas(editedAreas(factory, int(handleModel(model)), versionType));
        if (referenceMonitoring) {
            SafetyData::SafetySensorSettings *settings = edition()->collectSettingsFromWidgets();
            settings->referenceMonitorSetting()->setEnabled(true);
            edition()->applySettingsToWidgets(settings);
        }
        // The scanner's own Ethernet settings (all 0.0.0.0) do not let the General step be left.
        for (const auto &field : {std::make_pair("ipAddress", "192.168.0.10"), std::make_pair("subnetMask", "255.255.255.0"),
                                  std::make_pair("defaultGateway", "192.168.0.1")}) {
            QLineEdit *edit = edition()->findChild<GeneralSettingWidget *>()->findChild<QLineEdit *>(QLatin1String(field.first));
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QLatin1String(field.second));
        }
        step("functionButton");
        QVERIFY(edition()->isFunctionStepChecked());
        if (!tolerance.isEmpty()) {
            // Typed on the Function step's reference monitor page.
            QTest::mouseClick(edition()->findChild<QToolButton *>(QStringLiteral("referenceButton")), Qt::LeftButton);
            auto *page = edition()->findChild<ReferenceMonitorSettingWidget *>(QStringLiteral("reference"));
            QVERIFY(page);
            auto *spin = page->findChild<QSpinBox *>(QStringLiteral("tolerance"));
            QVERIFY(spin);
            spin->selectAll();
            QTest::keyClicks(spin, tolerance);
            QTest::keyClick(spin, Qt::Key_Enter);
            QCOMPARE(spin->text(), tolerance);
        }
        step("editionButton");
        QVERIFY(edition()->isAreaEditionStepChecked());
        step("confirmButton");
        QVERIFY(WindowTestSupport::stepButton(edition(), "confirmButton")->isChecked());
        QCOMPARE(edition()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), int(SensorEditionWidget::ConfirmPage));
        review("function");
        review("areaConfig");
        // With the reference area monitored, every area is shown once, as in the other rows.
        AreaReportWidget *areas = edition()->findChild<ConfirmWidget *>()->findChild<AreaReportWidget *>();
        if (referenceMonitoring && areas) {
            for (int i = 0; i < 4 && areas->nextButton()->isEnabled(); ++i)
                QTest::mouseClick(areas->nextButton(), Qt::LeftButton);
        }
        edition()->findChild<SensorTransmitWidget *>()->setRestartTickIntervalForTests(5);
        m_prompts->messages.clear();
        QVERIFY(WindowTestSupport::stepButton(edition(), "transmitButton")->isEnabled());
    }

    // After a transmission whose scanner went away: disconnected with the status bar saying
    // so, on the configuration page (at its General step once a write began) with the edits of
    // reachTransmit and their change marks, and the menus, the mode bar, the step bar and the
    // file commands usable.
    void checkEditsKeptDisconnected(bool writeBegan = true)
    {
        QTRY_VERIFY(!m_window->isSensorConnected());
        // The window lets go of the scanner once the write's failure has been told.
        QTRY_COMPARE_WITH_TIMEOUT(indicator(), QStringLiteral("Sensor disconnected"), TestWaits::eventMs);
        QCOMPARE(currentPage(), 1);
        if (writeBegan)
            QVERIFY(edition()->isGeneralStepChecked());
        QVERIFY(edition()->isStepBarEnabled());
        QVERIFY(edition()->isEditorDirty());
        QCOMPARE(edition()->findChild<GeneralSettingWidget *>()->findChild<QLineEdit *>(QStringLiteral("userName"))->text(),
                 QStringLiteral("Line 4"));
        const SafetySensor::AreaVector areas = edition()->allAreas();
        QVERIFY(areas.size() > 1);
        QCOMPARE(areas.at(1)->comment(), QStringLiteral("edited 1"));
        for (const char *name : {"menu_File", "menuEdition", "menuConnections", "menuOptions", "menuLanguage",
                                 "menuHelp", "menuManual"})
            QVERIFY2(m_window->findChild<QMenu *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("mode"))->isEnabled());
        for (const char *name : {"action_New", "action_Open", "action_Save", "actionSave_As", "actionHome"})
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        // A machine stopped from outside ends once control is back in the event loop.
        QTRY_VERIFY(!m_window->sensor()->currentWriteMachine()->isRunning());
        // The scanner keeps what it had and no flash write stays open.
        QTRY_VERIFY(!m_emulator->deviceState().flashWriteOpen());
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void init()
    {
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        m_emulator->setRestartTime(200);
    }

    void cleanup()
    {
        if (m_window)
            m_window->sensor()->stopMachines();
        WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window);
    }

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
        std::unique_ptr<AbstractRegionFactory> factory;
        if (EmulatorModel(model) == EmulatorModel::RVA)
            factory.reset(new KRM_RVA_RegionFactory);
        else
            factory.reset(new KRM_RV_RegionFactory);
        reachTransmit(EmulatorModel(model), versionType, factory.get());
        if (QTest::currentTestFailed())
            return;
        const QMap<QByteArray, QByteArray> before = m_emulator->deviceState().committed();
        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        SensorTransmitWidget *rows = edition()->findChild<SensorTransmitWidget *>();
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        // The window is locked for the write.
        QVERIFY(!edition()->isStepBarEnabled());
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("mode"))->isEnabled());
        for (StateType s : {WriteStartProcess, ParametersWrite, ProtectAreaWrite})
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowOf(s)->state(), int(ProgressState::Success), TestWaits::eventMs);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QCOMPARE(m_prompts->messageTexts(), QStringList({QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                                              QStringLiteral("Transmission succeeded.")}));
        // Back at the welcome page; the scanner holds the new configuration.
        QTRY_COMPARE(currentPage(), 0);
        QTRY_VERIFY(!m_emulator->isRestarting());
        QVERIFY(m_emulator->deviceState().committed() != before);
        QVERIFY(!m_emulator->deviceState().flashWriteOpen());
    }

    // With reference monitoring on, the reference outline the area page shows is what the
    // scanner keeps as its centre reference area, and narrowed and widened by the tolerance as
    // its minimum and maximum reference areas.
    void referenceOutlineReachesTheScanner_data()
    {
        // The tolerance as the user leaves or types it, and the reference monitor block's fields
        // (enabled, the tolerance in 4 hexadecimal digits).
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("tolerance as it was") << QString() << 100 << QByteArray("010064");
        QTest::newRow("tolerance typed") << QStringLiteral("250") << 250 << QByteArray("0100FA");
    }

    void referenceOutlineReachesTheScanner()
    {
        QFETCH(QString, typed);
        QFETCH(int, tolerance);
        QFETCH(QByteArray, block);
        KRM_RV_RegionFactory factory;
        reachTransmit(EmulatorModel::RV, 7, &factory, true, false, typed);
        if (QTest::currentTestFailed())
            return;
        const SafetySensor::AreaVector areas = edition()->allAreas();
        QVERIFY(!areas.isEmpty() && areas.first() && areas.first()->isReferenceArea());
        // The area page shows the area's enabled regions one page each, the first page first.
        const RegionObject *shown = nullptr;
        for (int i = 0; i < areas.first()->size() && !shown; ++i) {
            const RegionObject *region = areas.first()->regionObjectAt(i);
            if (region && region->isEnabled())
                shown = region;
        }
        QVERIFY(shown);
        QCOMPARE(shown->zoneType(), RegionType::ReferenceRegion);
        QVERIFY(!shown->isEmpty());
        const QByteArray centre = referenceWireSteps(*shown, 0);
        const QByteArray minimum = referenceWireSteps(*shown, -tolerance);
        const QByteArray maximum = referenceWireSteps(*shown, tolerance);
        QVERIFY(minimum != centre && maximum != centre);

        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QTRY_VERIFY(!m_emulator->deviceState().flashWriteOpen());
        const QMap<QByteArray, QByteArray> committed = m_emulator->deviceState().committed();
        QCOMPARE(committed.value("R00"), centre);
        QCOMPARE(committed.value("R01"), minimum);
        QCOMPARE(committed.value("R02"), maximum);
        QCOMPARE(committed.value("S05"), block);
    }

    // A step whose read-back does not match what was written fails the write: the user reads
    // that step's own text, the window returns to the welcome page, and the scanner keeps what
    // it had, with no flash write left open.
    void failingSteps_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("failedStep");
        QTest::newRow("settings") << "wrong-echo:SW03"
                                  << "Transmission failed while configuring the functional settings." << int(ParametersWrite);
        QTest::newRow("reference area") << "wrong-echo:RW" << "Transmission failed while configuring the reference area."
                                        << int(ReferenceAreaWrite);
        QTest::newRow("protection areas") << "wrong-echo:PW"
                                          << "Transmission failed while configuring the protection areas."
                                          << int(ProtectAreaWrite);
        QTest::newRow("warning areas") << "wrong-echo:WW" << "Transmission failed while configuring the warning areas."
                                       << int(WarningAreaWrite);
    }

    void failingSteps()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        QFETCH(int, failedStep);
        KRM_RV_RegionFactory factory;
        // Reference monitoring on, so the reference area is written too.
        reachTransmit(EmulatorModel::RV, 7, &factory, true);
        if (QTest::currentTestFailed())
            return;
        const QMap<QByteArray, QByteArray> before = m_emulator->deviceState().committed();
        QVERIFY(m_emulator->faults().addFromText(fault));
        QSignalSpy failed(edition(), &SensorEditionWidget::transmissionFailed);
        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QTRY_COMPARE(currentPage(), 0);
        // The write has ended, and nothing of it is told after the step's text.
        QTRY_VERIFY(!m_window->sensor()->currentWriteMachine()->isRunning());
        QTRY_VERIFY(!m_emulator->deviceState().flashWriteOpen());
        QCOMPARE(m_prompts->messageTexts(), QStringList({QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                                              text + QStringLiteral("\nPlease restart the sensor.")}));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(m_emulator->deviceState().committed(), before);
        // The progress table tells the steps that were done, the one that failed, and none after
        // it as done.
        const SensorTransmitWidget *rows = edition()->findChild<SensorTransmitWidget *>();
        for (int s = WriteStartProcess; s <= SensorRestart; ++s) {
            const ProgressState *row = rows->rowOf(StateType(s));
            // No area is muted: that step has no row.
            if (s == MutingAreaWrite) {
                QVERIFY(!row);
                continue;
            }
            QVERIFY(row);
            const int expected = s < failedStep ? ProgressState::Success
                : s == failedStep                ? ProgressState::Failure
                                                 : -1;
            if (expected >= 0)
                QCOMPARE(row->state(), expected);
            else
                QVERIFY2(row->state() != ProgressState::Success, qPrintable(row->title()));
        }

        // Restarted as the user is told, the scanner takes the next write whole.
        m_prompts->messages.clear();
        reachTransmit(EmulatorModel::RV, 7, &factory, true);
        if (QTest::currentTestFailed())
            return;
        const QMap<QByteArray, QByteArray> second = m_emulator->deviceState().committed();
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QCOMPARE(failed.count(), 1);
        for (int s = WriteStartProcess; s <= SensorRestart; ++s) {
            if (s != MutingAreaWrite)
                QCOMPARE(rows->rowOf(StateType(s))->state(), int(ProgressState::Success));
        }
        QTRY_VERIFY(!m_emulator->deviceState().flashWriteOpen());
        QVERIFY(m_emulator->deviceState().committed() != second);
    }

    // In the window a protection-area write the scanner keeps refusing exhausts the retries: the
    // window reports the lost connection, lets the scanner go and keeps the edits on the
    // configuration page; the scanner keeps what it had. The scanner still answers, so the
    // flash write is thrown away by its discard before the link is let go, over either link: it
    // is not left open (a pty gives no sign of the release) nor abandoned with the link.
    void refusedWriteKeepsTheEdits_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("tcp") << false;
        QTest::newRow("pty") << true;
    }

    void refusedWriteKeepsTheEdits()
    {
        QFETCH(bool, serial);
        KRM_RV_RegionFactory factory;
        reachTransmit(EmulatorModel::RV, 7, &factory, false, serial);
        if (QTest::currentTestFailed())
            return;
        const QMap<QByteArray, QByteArray> before = m_emulator->deviceState().committed();
        QVERIFY(m_emulator->faults().addFromText(QStringLiteral("refuse:PW*")));
        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSensorConnected(), TestWaits::eventMs);
        checkEditsKeptDisconnected();
        QCOMPARE(m_prompts->messageTexts(), QStringList({QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                                              QStringLiteral("Connection failed.\nPlease restart the sensor.")}));
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(m_emulator->deviceState().committed(), before);
        QVERIFY(!m_emulator->deviceState().flashIncomplete());
        // The kept edits are saved as a project.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kept.rwm"));
        m_prompts->fileAnswers << file;
        action("action_Save")->trigger();
        QVERIFY(QFile::exists(file));
    }

    // The scanner goes away at each phase of a transmission: while the Transmit step waits,
    // at the write start, in the settings blocks, in the areas and at the write end. The user
    // reads one failure; the window is disconnected and keeps the edits (as after a pulled
    // adapter); the scanner keeps what it had.
    void scannerLostDuringTransmission_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        const QString tail = QStringLiteral("\nPlease restart the sensor.");
        const QList<QStringList> phases = {
            {"before the write start", "", "Connection failed." + tail},
            {"at the write start", "FS", "Transmission failed while starting communication." + tail},
            {"in the first settings block", "SW", "Transmission failed."},
            {"in the settings blocks", "SW+2", "Transmission failed."},
            {"in the protection areas", "PW", "Transmission failed."},
            {"in the warning areas", "WW", "Transmission failed."},
            {"at the write end", "FE", "Transmission failed."},
        };
        for (const QStringList &phase : phases) {
            QTest::addRow("tcp, %s", qPrintable(phase.at(0)))
                << false << (phase.at(1).isEmpty() ? QString() : QStringLiteral("refuse-reconnect:") + phase.at(1))
                << phase.at(2);
            QTest::addRow("pty, %s", qPrintable(phase.at(0)))
                << true << (phase.at(1).isEmpty() ? QString() : QStringLiteral("hang-up:") + phase.at(1))
                << phase.at(2);
        }
    }

    void scannerLostDuringTransmission()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        QFETCH(QString, text);
        const QString unplugged =
            QStringLiteral("The sensor is unpluged from the computer.\nThe application is closing the connection.");
        m_emulator->setRestartTime(600000);
        m_window->deviceWatcher()->setPollingInterval(20);
        KRM_RV_RegionFactory factory;
        reachTransmit(EmulatorModel::RV, 7, &factory, false, serial);
        if (QTest::currentTestFailed())
            return;
        const QMap<QByteArray, QByteArray> before = m_emulator->deviceState().committed();
        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        const QString question = QStringLiteral("Transmission will be started.\n\nDo you want to continue?");
        if (fault.isEmpty()) {
            // Gone while the Transmit step waits for the user.
            if (serial)
                m_emulator->hangUpPty();
            else
                m_emulator->disconnectClients();
            QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->messages.isEmpty(), TestWaits::eventMs);
            QCOMPARE(m_prompts->messageTexts(), QStringList{serial ? unplugged : text});
        } else {
            QVERIFY(m_emulator->faults().addFromText(fault));
            m_prompts->buttonAnswers = {QMessageBox::Yes};
            QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
            // The write tells of its failure, also where the device watcher saw the adapter go
            // first.
            QTRY_VERIFY_WITH_TIMEOUT(m_prompts->messages.size() >= 2, TestWaits::eventMs);
            QCOMPARE(m_prompts->messageTexts(), QStringList({question, text}));
        }
        checkEditsKeptDisconnected(!fault.isEmpty());
        if (!fault.isEmpty()) {
            // The progress table shows neither the write's end nor the restart as done.
            const SensorTransmitWidget *rows = edition()->findChild<SensorTransmitWidget *>();
            for (StateType s : {WriteEndProcess, SensorRestart}) {
                QVERIFY(rows->rowOf(s));
                QVERIFY2(rows->rowOf(s)->state() != ProgressState::Success, qPrintable(rows->rowOf(s)->title()));
            }
        }
        QCOMPARE(m_prompts->messages.size(), fault.isEmpty() ? 1 : 2);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(m_emulator->deviceState().committed(), before);
        // The restarted scanner is connected afresh.
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
    }
};

QTEST_MAIN(TestMainWindowTransmission)
#include "tst_mainwindowtransmission.moc"
