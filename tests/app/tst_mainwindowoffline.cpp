#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "settings/shared/operationprogress.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "settings/pages/generalsettingwidget.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "areas/editor/areaeditionwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"
#include "workflow/transmit/transmitwidget.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"
#include "areatestsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString loadingQuestion = QStringLiteral("The application is loading settings from file.");
const QString sdCardFailure = QStringLiteral("SD card settings could not be opened.");
const QString foeFailure = QStringLiteral("FoE settings could not be opened.");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool progressShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<OperationProgress *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

// The read command of the edition page without a scanner: SD-card sets and FoE folders loaded
// through the window, answered through scripted prompts.
class TestMainWindowOffline : public QObject
{
    Q_OBJECT

private:
    QString m_startFolder;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;
    // The project the window names before each read, and its bytes.
    QString m_earlier;
    QByteArray m_earlierBytes;

    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    int currentPage() const
    {
        return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex();
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // The General page, whose user name the projects carry.
    GeneralSettingWidget *general() const { return edition()->findChild<GeneralSettingWidget *>(); }


    // A project file of the set, holding the user name.
    void writeProject(const QString &name, const QString &userName)
    {
        const QString kept = general()->userName();
        const bool changed = general()->changeState();
        general()->setUserName(userName);
        QVERIFY(m_window->saveProjectToFile(path(name)));
        general()->setUserName(kept);
        general()->setChangeState(changed);
    }

    // A device information file with the targets, as the window's scanner control reads it.
    void writeInfo(const QString &name, const QByteArrayList &targets)
    {
        SafetySensor writer;
        writer.setVersionType(m_window->sensor()->versionType(), m_window->sensor()->sensorModel());
        SafetyData::SafetySensorSettings settings;
        writer.setSensorSettings(&settings);
        writer.setSdCardInfo(targets);
        QVERIFY(writer.writeSettingsFile(path(name), false));
    }

    void writeGarbage(const QString &name)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a settings file");
    }

    // The edition page at its transmit step with unsaved edits; the read then asks its question.
    void editAtTransmitStep()
    {
        modeBar()->setConfigurationChecked(true, true);
        m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->setCurrentIndex(1);
        edition()->setArrowTransmitEnabled(true);
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        QCOMPARE(edition()->currentStep(), SensorEditionWidget::Transmit);
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Installer"));
        general()->setUserName(QStringLiteral("Current"));
        m_prompts->messages.clear();
    }

    // Nothing was loaded: the page, its step, its project and the named file are as before.
    void verifyStepRestored()
    {
        // Restored: the bar enabled, the General page shown for the stored transmit step, which
        // stays the current step.
        QVERIFY(edition()->isStepBarEnabled());
        QVERIFY(edition()->isGeneralStepChecked());
        QCOMPARE(edition()->currentStep(), SensorEditionWidget::Transmit);
        QCOMPARE(currentPage(), 1);
        QVERIFY(edition()->isReadFromSensorEnabled());
        QVERIFY(edition()->sdCardInfo().targets.isEmpty());
        QVERIFY(!progressShown());
    }

    // Save writes the named file no more: it asks for a new name, and the earlier file stays.
    void verifySaveAsks()
    {
        QVERIFY(m_window->currentProjectFile().isEmpty());
        QVERIFY(!m_window->windowTitle().contains(QStringLiteral("earlier")));
        m_prompts->fileAnswers = QStringList{path(QStringLiteral("renamed.rwm"))};
        m_window->saveTriggered();
        QVERIFY(m_prompts->fileAnswers.isEmpty());
        QVERIFY(QFile::exists(path(QStringLiteral("renamed.rwm"))));
        QCOMPARE(readAll(m_earlier), m_earlierBytes);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        m_startFolder = QDir::currentPath();
        WindowTestSupport::listNoPorts();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_window = std::make_unique<MainWindow>();
        // The profile outlives the window: each test starts from RV.
        m_window->applyModelAndVersion(0, 7);
        // The window's scanner control reads the device information files of its model.
        QVERIFY(m_window->sensor()->currentProtocol());
        modeBar()->setConfigurationChecked(true, true);
        // The project as opened: its user name, no edit.
        general()->setUserName(QStringLiteral("Current"));
        general()->setChangeState(false);
        m_earlier = path(QStringLiteral("earlier.rwm"));
        m_prompts->fileAnswers = QStringList{m_earlier};
        m_window->saveAsTriggered();
        QCOMPARE(m_window->currentProjectFile(), m_earlier);
        m_earlierBytes = readAll(m_earlier);
        QVERIFY(!m_earlierBytes.isEmpty());
    }

    void cleanup()
    {
        m_window.reset();
        m_prompts.reset();
        m_dir.reset();
        QDir::setCurrent(m_startFolder);
    }

    void anSdCardSetLoads_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("project");
        QTest::newRow("sd-conf") << "sd-conf.qvr"
                                 << "sd_conf.rwmkt";
        QTest::newRow("unit3") << "unit3.qvr"
                               << "unit3.rwmkt";
        QTest::newRow("cut at the first full stop") << "a.b.qvr"
                                                    << "a.rwmkt";
    }

    void anSdCardSetLoads()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, project);
        // A project under the chosen file's full name is not the one of the set (unless they agree).
        writeProject(QFileInfo(chosen).completeBaseName() + QStringLiteral(".rwmkt"), QStringLiteral("Decoy"));
        writeProject(project, QStringLiteral("From card"));
        writeInfo(chosen, {"RV00001" "PASSWORD", "RV00002" "pass1234"});
        editAtTransmitStep();
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_prompts->fileAnswers = QStringList{path(chosen)};

        emit edition()->readFromSensorTriggered();

        // The question and nothing else: the load has no unsupported settings to report.
        QCOMPARE(m_prompts->messageTexts(), QStringList{loadingQuestion});
        QCOMPARE(general()->userName(), QStringLiteral("From card"));
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isConfigurationChecked());
        // The load shows the General step; no restore brings the transmit step back.
        QVERIFY(edition()->isGeneralStepChecked());
        QCOMPARE(edition()->currentStep(), SensorEditionWidget::General);
        QVERIFY(edition()->isReadFromSensorEnabled());
        QVERIFY(!progressShown());
        // The SD-card information reaches the target table of the transmit step.
        const SDCardSettings info = edition()->sdCardInfo();
        QVERIFY(info.valid);
        QCOMPARE(info.targets.size(), 2);
        QCOMPARE(info.targets.at(0), qMakePair(QByteArray("RV00001"), QByteArray("PASSWORD")));
        QCOMPARE(info.targets.at(1), qMakePair(QByteArray("RV00002"), QByteArray("pass1234")));
        verifySaveAsks();
    }

    void aFailedSdCardSetIsReported_data()
    {
        QTest::addColumn<bool>("projectPresent");
        QTest::addColumn<bool>("infoValid");
        QTest::newRow("rwmkt missing") << false << true;
        QTest::newRow("qvr invalid") << true << false;
        QTest::newRow("both wrong") << false << false;
    }

    void aFailedSdCardSetIsReported()
    {
        QFETCH(bool, projectPresent);
        QFETCH(bool, infoValid);
        if (projectPresent)
            writeProject(QStringLiteral("unit3.rwmkt"), QStringLiteral("From card"));
        else
            writeProject(QStringLiteral("sd_conf.rwmkt"), QStringLiteral("Other set"));
        if (infoValid)
            writeInfo(QStringLiteral("unit3.qvr"), {"RV00001" "PASSWORD"});
        else
            writeGarbage(QStringLiteral("unit3.qvr"));
        editAtTransmitStep();
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_prompts->fileAnswers = QStringList{path(QStringLiteral("unit3.qvr"))};

        emit edition()->readFromSensorTriggered();

        QCOMPARE(m_prompts->messageTexts(), (QStringList{loadingQuestion, sdCardFailure}));
        const ScriptedPrompts::Message warning = m_prompts->messages.last();
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.title, QStringLiteral("QVR Zonewright"));
        verifyStepRestored();
        // The page was reset for the load (and holds the set's project when only the information
        // failed): it must not be saved over the file the window named.
        if (projectPresent)
            QCOMPARE(general()->userName(), QStringLiteral("From card"));
        verifySaveAsks();
    }

    // Model code 1 reads an FoE folder; every other model an SD-card file. The same folder answer
    // tells them apart by the failure each reports.
    void theModelChoosesTheRoad_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("failure");
        QTest::newRow("MZC: FoE folder without its rwt") << 1 << foeFailure;
        QTest::newRow("RV: SD card") << 0 << sdCardFailure;
        QTest::newRow("RVA: SD card") << 2 << sdCardFailure;
    }

    void theModelChoosesTheRoad()
    {
        QFETCH(int, model);
        QFETCH(QString, failure);
        m_window->applyModelAndVersion(model, -1);
        QCOMPARE(PluginsManager::instance()->model(), model);
        writeGarbage(QStringLiteral("foe_config.foe"));
        editAtTransmitStep();
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_prompts->fileAnswers = QStringList{m_dir->path()};

        emit edition()->readFromSensorTriggered();

        QVERIFY(m_prompts->fileAnswers.isEmpty());
        QCOMPARE(m_prompts->messageTexts(), (QStringList{loadingQuestion, failure}));
        verifyStepRestored();
        QVERIFY(m_window->currentProjectFile().isEmpty());
    }

    void aCancelledReadRestoresTheStep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("answersLeft");
        QTest::newRow("file dialog cancelled") << 0 << int(QMessageBox::No) << QStringList() << 0;
        QTest::newRow("folder dialog cancelled") << 1 << int(QMessageBox::No) << QStringList() << 0;
        QTest::newRow("save question cancelled")
            << 0 << int(QMessageBox::Cancel) << QStringList{"sd-conf.qvr"} << 1;
    }

    void aCancelledReadRestoresTheStep()
    {
        QFETCH(int, model);
        QFETCH(int, answer);
        QFETCH(QStringList, answers);
        QFETCH(int, answersLeft);
        writeProject(QStringLiteral("sd_conf.rwmkt"), QStringLiteral("From card"));
        writeInfo(QStringLiteral("sd-conf.qvr"), {"RV00001" "PASSWORD"});
        m_window->applyModelAndVersion(model, -1);
        editAtTransmitStep();
        const QString named = m_window->currentProjectFile();
        m_prompts->buttonAnswers = {QMessageBox::StandardButton(answer)};
        for (const QString &name : answers)
            m_prompts->fileAnswers << path(name);

        emit edition()->readFromSensorTriggered();

        QCOMPARE(m_prompts->fileAnswers.size(), answersLeft);
        QCOMPARE(m_prompts->messageTexts(), QStringList{loadingQuestion});
        verifyStepRestored();
        QCOMPARE(general()->userName(), QStringLiteral("Current"));
        QCOMPARE(m_window->currentProjectFile(), named);
        QVERIFY(edition()->isEditorDirty());
    }

    // Without unsaved edits the read goes on unasked.
    // A set saved by the transmit step's file page loads back through the window's read command.
    void aSavedSetLoadsBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("MZC: FoE folder") << 1 << 1 << QStringList{"foe_config.foe", "foe_config.rwt"};
        QTest::newRow("RV: SD card") << 0 << 7 << QStringList{"sd-conf.qvr", "sd_conf.rwmkt"};
    }

    void aSavedSetLoadsBack()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, files);
        m_window->applyModelAndVersion(model, version);
        QCOMPARE(m_window->sensor()->sensorModel(), SensorTypeInformation::SensorModel(model));
        QTemporaryDir card;
        QVERIFY(card.isValid());

        auto *transmit = edition()->findChild<TransmitWidget *>();
        QVERIFY(transmit);
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("From page"));
        AreaTableModel areas;
        areas.setVersionType(version, SensorTypeInformation::SensorModel(model));
        areas.updateRegionFactory();
        areas.setRegionCount(3);
        areas.setItemCount(2);
        transmit->startTransmission(1, &settings, &areas);
        FileTransmitWidget *page = transmit->filePage();
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("deviceTable"));
        page->findChild<QSpinBox *>(QStringLiteral("deviceCount"))->setValue(2);
        QTest::keyClicks(qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0))->lineEdit(), QStringLiteral("1234567"));
        QTest::keyClicks(qobject_cast<QLineEdit *>(table->cellWidget(0, 1)), QStringLiteral("12345678"));
        QTest::keyClicks(qobject_cast<SerialNumberWidget *>(table->cellWidget(1, 0))->lineEdit(), QStringLiteral("7654321"));
        QTest::keyClicks(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("87654321"));
        QSignalSpy saved(edition(), &SensorEditionWidget::sdCardSaveSucceeded);
        m_prompts->messages.clear();
        m_prompts->fileAnswers = QStringList{card.path()};
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->messageTexts().value(0), QStringLiteral("Transmission succeeded."));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(QDir(card.path()).entryList(QDir::Files | QDir::Hidden), files);

        editAtTransmitStep();
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_prompts->fileAnswers = QStringList{model == 1 ? card.path() : card.filePath(files.first())};
        emit edition()->readFromSensorTriggered();

        QCOMPARE(m_prompts->messageTexts(), QStringList{loadingQuestion});
        QCOMPARE(general()->userName(), QStringLiteral("From page"));
        const SDCardSettings info = edition()->sdCardInfo();
        QCOMPARE(info.targets.size(), 2);
        QCOMPARE(info.targets.at(0), qMakePair(QByteArray("1234567"), QByteArray("12345678")));
        QCOMPARE(info.targets.at(1), qMakePair(QByteArray("7654321"), QByteArray("87654321")));
        // The file page shows the card's serial numbers.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(qobject_cast<SerialNumberWidget *>(table->cellWidget(1, 0))->text(), QStringLiteral("7654321"));
    }

    // An SD-card set the previous application wrote, with the laser off in one of its areas:
    // the areas the set draws come in as drawn, and the laser goes off in the set's area only.
    void anOlderSdCardSetKeepsItsAreas_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("laser off in area 1") << 0;
        QTest::newRow("laser off in area 2") << 1;
    }

    void anOlderSdCardSetKeepsItsAreas()
    {
        QFETCH(int, number);
        // The previous layout: every line scrambled on its own, the region lines of an area
        // inside its line, no marker line and no trailer.
        const QByteArray plain = "[General]\nUser Name=Old card\n[Sensing]\nActiveAreas=3\n[LaserOffMode]\n"
                                 "LaserOffModeEnable=1\nLaserOffModeAreaNumber=" + QByteArray::number(number) + "\n"
                                 "[Areas]\nArea=0|Type=1|Enabled=0|Comment=ref|\n"
                                 "Area=1|Type=2|Enabled=1|Comment=one|\nZType=0:Id=1:Enabled=1:Points=1,400|1,500|1,600\n"
                                 "Area=2|Type=2|Enabled=1|Comment=two|\nZType=0:Id=1:Enabled=1:Points=1,700|1,800|1,900\n"
                                 "Area=3|Type=2|Enabled=1|Comment=three|\nZType=0:Id=1:Enabled=1:Points=1,900|1,900|1,900";
        QVERIFY(EditionWindowFixture::writePreviousLayout(path(QStringLiteral("sd_conf.rwmkt")), plain));
        writeInfo(QStringLiteral("sd-conf.qvr"), {"RV00001" "PASSWORD"});
        editAtTransmitStep();
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_prompts->fileAnswers = QStringList{path(QStringLiteral("sd-conf.qvr"))};

        emit edition()->readFromSensorTriggered();

        QCOMPARE(m_prompts->messageTexts().value(0), loadingQuestion);
        QCOMPARE(general()->userName(), QStringLiteral("Old card"));
        auto *editor = edition()->findChild<AreaEditionWidget *>();
        QVERIFY(editor);
        QCOMPARE(editor->noLaserAreaNumber(), number + 1);
        const QSharedPointer<AreaTableModel> model = edition()->areaModel();
        QCOMPARE(model->rowCount(), 4);
        const QStringList comments({"ref", "one", "two", "three"});
        const QStringList drawn({QString(), "1,400|1,500|1,600", "1,700|1,800|1,900", "1,900|1,900|1,900"});
        const QVector<QSharedPointer<AreaObject>> areas = edition()->allAreas();
        QCOMPARE(areas.size(), 4);
        for (int row = 1; row < 4; ++row) {
            // The laser-off area is cleared and switched off; every other area is the set's.
            const bool laserOff = row == number + 1;
            const QSharedPointer<AreaObject> area = model->localArea(row);
            QCOMPARE(area->comment(), laserOff ? QString() : comments.at(row));
            QCOMPARE(AreaTestSupport::vertexText(area->findRegionObject(RegionType::ProtectionRegion, 0), 3),
                     laserOff ? QStringLiteral("0|0|0") : drawn.at(row));
            QCOMPARE(areas.at(row)->isEnabled(), !laserOff);
            if (!laserOff)
                QCOMPARE(areas.at(row)->content(), area->content());
        }
    }

    void aReadWithoutEditsAsksNothing()
    {
        writeProject(QStringLiteral("sd_conf.rwmkt"), QStringLiteral("From card"));
        writeInfo(QStringLiteral("sd-conf.qvr"), {"RV00001" "PASSWORD"});
        editAtTransmitStep();
        edition()->clearEditorDirtyFlags();
        m_prompts->fileAnswers = QStringList{path(QStringLiteral("sd-conf.qvr"))};

        emit edition()->readFromSensorTriggered();

        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(general()->userName(), QStringLiteral("From card"));
        QCOMPARE(edition()->sdCardInfo().targets.size(), 1);
    }
};

QTEST_MAIN(TestMainWindowOffline)
#include "tst_mainwindowoffline.moc"
