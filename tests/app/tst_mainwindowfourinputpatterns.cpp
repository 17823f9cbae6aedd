// The RVA keeps the velocity and area grids of its first four encoder patterns only while
// encoders 3 and 4 are in use: an encoder input pattern past the fourth is refused on the way
// to the Confirm step, in the whole window connected to the emulator, and the configurations
// it can carry are written.
#include "app/mainwindow/mainwindow.h"

#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patternlist/encoderpatterntable.h"
#include "editionwindowfixture.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/records/encoderpatternsetting.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "typedcount.h"
#include "windowtestsupport.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/sensortransmitwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A reference area and one drawn area with a protection and a warning region.
SafetySensor::AreaVector drawnAreas(AbstractRegionFactory *factory)
{
    SafetySensor::AreaVector areas = smallConfiguration(factory);
    for (int i = 0; i < areas.size(); ++i) {
        const QSharedPointer<AreaObject> &area = areas.at(i);
        area->setVersionType(2, SensorTypeInformation::RVA);
        if (i == 0)
            continue;
        area->setId(i);
        if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
            region->addCircle(QPointF(0, -1200), 300 + 50 * i);
        if (RegionObject *region = area->findRegionObject(RegionType::WarningRegion, 0))
            region->addCircle(QPointF(0, -2400), 500);
    }
    return areas;
}

// The pattern (counted from 1) picked in the list of the Encoder input page and given the use
// type in the pattern editor.
void chooseType(EncoderInputSettingWidget *page, int pattern, int type, bool fourInputs)
{
    EncoderPatternTable *list = page->patternList();
    const QModelIndex entry = list->model()->index(pattern - 1, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    QCOMPARE(list->currentIndex().row(), pattern - 1);
    auto *typeBox = page->findChild<QComboBox *>(QStringLiteral("useType"));
    QVERIFY(typeBox && typeBox->isEnabled());
    typeBox->setFocus();
    QTest::keyClick(typeBox, Qt::Key_Home);
    for (int i = 0; i < type; ++i)
        QTest::keyClick(typeBox, Qt::Key_Down);
    const QSharedPointer<EncoderPatternSetting> chosen = page->patternModel()->pattern(pattern - 1);
    QCOMPARE(int(chosen->type()), type);
    if (type != EncoderInput)
        return;
    // Whatever the scanner held: one velocity range, or one cell, selecting area 1.
    if (fourInputs) {
        chosen->setSpeeds4Input({EncoderSpeedArgs(2000, -2000, 0)});
        chosen->setRowDivisorCount(1);
        chosen->setAngularSpeeds4Input({EncoderSpeedArgs(-360, 360, 255)});
        chosen->setColumnDivisorCount(1);
        chosen->setSelectAreas4InputList(EncoderPatternSetting::AreaGridList{{EncoderSpeedArgs(2000, -2000, 0)}});
    } else {
        chosen->setSpeeds({EncoderSpeedArgs(-2000, 2000, 0)});
        chosen->setDivisorCount(1);
    }
}

// On the Function step of an RVA: the scanner made a slave, which takes up to 8 patterns with
// encoders 3 and 4 in use; the encoder input on, encoders 3 and 4 used or not, 5 patterns,
// pattern 1 an encoder input pattern and the pattern (counted from 1) given the use type.
void chooseSlavePattern(FunctionSelector *function, bool fourInputs, int pattern, int type)
{
    function->setMasterSlaveChecked(true);
    function->setCurrentDevice(1);
    QVERIFY(function->isSlave());
    auto *encoderCheck = function->findChild<QCheckBox *>(QStringLiteral("encoderInputCheck"));
    QVERIFY(encoderCheck && encoderCheck->isEnabled());
    QTest::mouseClick(encoderCheck, Qt::LeftButton, {}, QPoint(5, encoderCheck->height() / 2));
    QVERIFY(function->isEncoderInputChecked());
    auto *page = function->findChild<EncoderInputSettingWidget *>(QStringLiteral("encoderInput"));
    QVERIFY(page);
    auto *encoders34 = page->findChild<QGroupBox *>(QStringLiteral("EncoderGroup_2"));
    QVERIFY(encoders34 && encoders34->isCheckable() && encoders34->isEnabled());
    if (encoders34->isChecked() != fourInputs) {
        encoders34->setFocus();
        QTest::keyClick(encoders34, Qt::Key_Space);
    }
    QCOMPARE(encoders34->isChecked(), fourInputs);
    typeCount(page->findChild<QSpinBox *>(QStringLiteral("PatternCountSpinBox")), 5);
    QCOMPARE(page->patternModel()->rowCount(), 5);

    // Pattern 1 an encoder input pattern, then the pattern of the test given its type.
    chooseType(page, 1, EncoderInput, fourInputs);
    chooseType(page, pattern, type, fourInputs);
}

const QString pastTheFourth = QStringLiteral("Encoder input setting is incomplete.\n"
                                             "With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder "
                                             "input patterns.\n"
                                             "Please check the configuration.");

} // namespace

class TestMainWindowFourInputPatterns : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    void step(const char *name) { QTest::mouseClick(WindowTestSupport::stepButton(edition(), name), Qt::LeftButton); }
    void review(const char *name)
    {
        QTest::mouseClick(edition()->findChild<ConfirmWidget *>()->findChild<QToolButton *>(QLatin1String(name)),
                          Qt::LeftButton);
    }
    int editionPage() const
    {
        return edition()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex();
    }

private slots:
    void initTestCase() { EditionWindowFixture::setUpWindowTests(); }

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

    // A project saved with such a pattern keeps it as it was made; opened again, it is refused on
    // the way to the Confirm step as well.
    void openedProjectWithAPatternPastTheFourth()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("four-inputs.rwm"));
        {
            EditionWindowFixture::Window w;
            w.newProject(SensorTypeInformation::RVA, 2);
            w.click("functionButton");
            chooseSlavePattern(w.function, true, 5, EncoderInput);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(w.saveAs(file));
        }
        EditionWindowFixture::Window w;
        w.open(file);
        QCOMPARE(w.window.currentProjectFile(), file);
        const QVector<EncoderPatternSetting> patterns = w.function->encoderPatternSetting();
        QCOMPARE(patterns.size(), 5);
        QCOMPARE(patterns.at(4).type(), EncoderInput);
        const EncoderPatternSetting::AreaGridList grid = patterns.at(4).selectAreas4InputAsList();
        QCOMPARE(grid.size(), 1);
        QCOMPARE(grid.first().size(), 1);
        QCOMPARE(grid.first().first().selectArea, 0);
        w.prompts.messages.clear();
        w.click("functionButton");
        w.click("editionButton");
        QCOMPARE(EditionWindowFixture::texts(w.prompts.messages), QStringList{pastTheFourth});
        QVERIFY(!w.edition->isAreaEditionStepChecked());
        QVERIFY(!WindowTestSupport::stepButton(w.edition, "transmitButton")->isEnabled());
    }

    void encoderPatternsPastTheFourth_data()
    {
        QTest::addColumn<bool>("fourInputs");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("refused");
        // Patterns counted from 1, as the pattern list shows them.
        QTest::newRow("four inputs, pattern 4 encoder input") << true << 4 << int(EncoderInput) << false;
        QTest::newRow("four inputs, pattern 5 encoder input") << true << 5 << int(EncoderInput) << true;
        QTest::newRow("four inputs, pattern 5 static input") << true << 5 << int(StaticInput) << false;
        QTest::newRow("two inputs, pattern 5 encoder input") << false << 5 << int(EncoderInput) << false;
    }

    // A slave RVA takes up to 8 patterns with encoders 3 and 4 in use. The user gives one pattern
    // its use type on the Encoder input page and goes on towards the Confirm step.
    void encoderPatternsPastTheFourth()
    {
        QFETCH(bool, fourInputs);
        QFETCH(int, pattern);
        QFETCH(int, type);
        QFETCH(bool, refused);
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RVA, 2));
        QVERIFY(WindowTestSupport::enterSettingMode(m_emulator, m_prompts, m_window, false, QMessageBox::Yes));
        QCOMPARE(m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(), 1);
        KRM_RVA_RegionFactory factory;
        edition()->setAllAreas(drawnAreas(&factory));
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

        FunctionSelector *function = edition()->findChild<FunctionSelector *>();
        QVERIFY(function);
        chooseSlavePattern(function, fourInputs, pattern, type);
        if (QTest::currentTestFailed())
            return;

        const QMap<QByteArray, QByteArray> before = m_emulator->deviceState().committed();
        m_prompts->messages.clear();
        step("editionButton");
        if (refused) {
            QCOMPARE(m_prompts->messageTexts(), QStringList{pastTheFourth});
            QCOMPARE(editionPage(), int(SensorEditionWidget::FunctionPage));
            QVERIFY(!edition()->isAreaEditionStepChecked());
            QVERIFY(!WindowTestSupport::stepButton(edition(), "transmitButton")->isEnabled());
            QCOMPARE(m_emulator->deviceState().committed(), before);
            return;
        }
        QVERIFY2(m_prompts->messages.isEmpty(), qPrintable(m_prompts->messageTexts().join(QLatin1Char('|'))));
        QVERIFY(edition()->isAreaEditionStepChecked());
        step("confirmButton");
        QVERIFY2(m_prompts->messages.isEmpty(), qPrintable(m_prompts->messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(editionPage(), int(SensorEditionWidget::ConfirmPage));
        review("function");
        review("areaConfig");
        edition()->findChild<SensorTransmitWidget *>()->setRestartTickIntervalForTests(5);
        QVERIFY(WindowTestSupport::stepButton(edition(), "transmitButton")->isEnabled());
        QSignalSpy succeeded(edition(), &SensorEditionWidget::transmissionSucceeded);
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        step("transmitButton");
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::operationMs);
        QCOMPARE(m_prompts->messageTexts(), QStringList({QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                                                         QStringLiteral("Transmission succeeded.")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_emulator->isRestarting(), TestWaits::operationMs);
        QVERIFY(m_emulator->deviceState().committed() != before);

        // Read back from the restarted scanner: the pattern as it was made.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSensorConnected(), TestWaits::operationMs);
        QVERIFY(WindowTestSupport::enterSettingMode(m_emulator, m_prompts, m_window, false, QMessageBox::Yes));
        const QVector<EncoderPatternSetting> read = edition()->findChild<FunctionSelector *>()->encoderPatternSetting();
        QCOMPARE(read.size(), 5);
        const EncoderPatternSetting &back = read.at(pattern - 1);
        QCOMPARE(int(back.type()), type);
        if (type == EncoderInput && fourInputs) {
            // The scanner's grid holds every column and row; the first cell is the one made.
            const EncoderPatternSetting::AreaGridList grid = back.selectAreas4InputAsList();
            QVERIFY(!grid.isEmpty() && !grid.first().isEmpty());
            QCOMPARE(grid.first().first().selectArea, 0);
            QCOMPARE(back.speeds4Input().size(), 1);
            QCOMPARE(back.angularSpeeds4Input().size(), 1);
        } else if (type == EncoderInput) {
            QCOMPARE(back.speeds(), QVector<EncoderSpeedArgs>({EncoderSpeedArgs(-2000, 2000, 0)}));
        }
    }
};

QTEST_MAIN(TestMainWindowFourInputPatterns)
#include "tst_mainwindowfourinputpatterns.moc"
