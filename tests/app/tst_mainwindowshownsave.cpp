#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"

#include "editionwindowfixture.h"
#include "windowtestsupport.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

// A protection circle in every area the new project uses, as the installer draws them.
void drawProtectionFields(const QSharedPointer<AreaTableModel> &model)
{
    for (int row = 1; row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        if (!area || !area->isEnabled())
            continue;
        if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
            region->addCircle(QPointF(0, 0), 1500);
    }
}

// A click the user can make: on a widget shown in the window and enabled.
void clickReachable(Window &w, QWidget *widget, const QString &name)
{
    const QString refused = w.unreachable(widget, name);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The window taken from a new project through the Function, Area and Confirm steps, every
// area viewed on the Confirm step, to the Transmit step, which shows the file page offline.
void enterTransmitStep(Window &w)
{
    w.click("functionButton");
    w.click("editionButton");
    QVERIFY(w.edition->isAreaEditionStepChecked());
    drawProtectionFields(w.edition->areaModel());
    w.click("confirmButton");
    auto *confirm = w.edition->findChild<ConfirmWidget *>();
    QVERIFY(confirm);
    for (const char *review : {"function", "areaConfig"})
        clickReachable(w, confirm->findChild<QToolButton *>(QLatin1String(review)), QLatin1String(review));
    AreaReportWidget *areas = confirm->areaView();
    QVERIFY(areas);
    for (int shown = 0; areas->nextButton()->isEnabled() && shown < 200; ++shown)
        clickReachable(w, areas->nextButton(), QStringLiteral("next area"));
    QVERIFY(confirm->isAllAreasVerified());
    w.prompts.messages.clear();
    w.click("transmitButton");
    // Every area viewed: the save page comes without a question.
    QCOMPARE(w.prompts.messageTexts(), QStringList());
    QVERIFY(w.edition->isTransmitStepChecked());
}

} // namespace

// The Transmit step's device-file save of a main window shown on screen, reached through the
// steps the user clicks, and the window fixture's save step, which types into and clicks only
// what the user can reach.
class TestMainWindowShownSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpWindowTests();
    }

    void shownWindowSavesThroughTheUsersSteps_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("RV: SD card") << 0 << 7 << QStringList{"sd-conf.qvr", "sd_conf.rwmkt"};
        QTest::newRow("MZC: FoE folder") << 1 << 1 << QStringList{"foe_config.foe", "foe_config.rwt"};
        QTest::newRow("RVA: SD card") << 2 << 2 << QStringList{"sd-conf.qvr", "sd_conf.rwmkt"};
    }

    void shownWindowSavesThroughTheUsersSteps()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, files);
        Window w;
        w.newProject(model, version);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        enterTransmitStep(w);
        if (QTest::currentTestFailed())
            return;

        auto *page = w.edition->findChild<FileTransmitWidget *>();
        QVERIFY(page && page->isVisible());
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("deviceTable"));
        QVERIFY(table);
        auto *serial = qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0));
        auto *password = qobject_cast<QLineEdit *>(table->cellWidget(0, 1));
        QVERIFY(serial && password);
        clickReachable(w, serial->lineEdit(), QStringLiteral("serial number"));
        QTest::keyClicks(serial->lineEdit(), QStringLiteral("1234567"));
        clickReachable(w, password, QStringLiteral("password"));
        QTest::keyClicks(password, QStringLiteral("12345678"));
        QCOMPARE(serial->text(), QStringLiteral("1234567"));
        QCOMPARE(password->text(), QStringLiteral("12345678"));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        w.prompts.fileAnswers = QStringList{folder.path()};
        clickReachable(w, page->findChild<QPushButton *>(QStringLiteral("saveButton")), QStringLiteral("save"));
        QCOMPARE(w.prompts.messageTexts(), QStringList{QStringLiteral("Transmission succeeded.")});
        QVERIFY(w.prompts.fileAnswers.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        for (const QString &file : files)
            QVERIFY2(QFileInfo(folder.filePath(file)).size() > 0, qPrintable(file));
    }

    void fixtureRefusesWhatTheUserCannotReach_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("leaveStep");
        QTest::addColumn<QString>("refusal");
        const QString hidden = QStringLiteral("file page, serial number of row 0: hidden, the user cannot reach it");
        const QString disabled = QStringLiteral("file page, save button: disabled, a click does nothing");
        QTest::newRow("Transmit step left, window never shown") << false << true << hidden;
        QTest::newRow("Transmit step left, window shown") << true << true << hidden;
        QTest::newRow("second device row empty, window never shown") << false << false << disabled;
        QTest::newRow("second device row empty, window shown") << true << false << disabled;
    }

    // A file page the Transmit step no longer shows still saves when its hidden button is
    // clicked, and a save button left disabled by an empty row swallows the click without a
    // word: the fixture says so instead of typing or clicking.
    void fixtureRefusesWhatTheUserCannotReach()
    {
        QFETCH(bool, shown);
        QFETCH(bool, leaveStep);
        QFETCH(QString, refusal);
        Window w;
        w.newProject(0, 7);
        if (shown) {
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        }
        enterTransmitStep(w);
        if (QTest::currentTestFailed())
            return;
        auto *page = w.edition->findChild<FileTransmitWidget *>();
        QVERIFY(page);
        if (leaveStep) {
            w.click("confirmButton");
            QVERIFY(!w.edition->isTransmitStepChecked());
        } else {
            auto *count = page->findChild<QSpinBox *>(QStringLiteral("deviceCount"));
            QVERIFY(count);
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("2"));
            QTest::keyClick(count, Qt::Key_Return);
            QCOMPARE(page->findChild<QTableWidget *>(QStringLiteral("deviceTable"))->rowCount(), 2);
        }

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        w.prompts.messages.clear();
        QCOMPARE(w.saveDeviceFiles(folder.path()), QStringList{refusal});
        QCOMPARE(w.prompts.messageTexts(), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void fixtureRefusesAStepButtonTheUserCannotClick_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("Transmit step not yet open") << false << QByteArray("transmitButton");
        QTest::newRow("step bar left for the start page") << true << QByteArray("functionButton");
    }

    // The Transmit step of a new project stays closed until the Confirm step has run; after a
    // save the window shows its start page and the step bar with the edition page is out of
    // reach. The fixture's click on such a step button fails the test instead of clicking.
    void fixtureRefusesAStepButtonTheUserCannotClick()
    {
        QFETCH(bool, saveFirst);
        QFETCH(QByteArray, step);
        Window w;
        w.newProject(0, 7);
        if (saveFirst) {
            enterTransmitStep(w);
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            QCOMPARE(w.saveDeviceFiles(folder.path()), QStringList{QStringLiteral("Transmission succeeded.")});
            QVERIFY(!w.edition->isVisibleTo(&w.window));
        }
        const bool transmitBefore = w.edition->isTransmitStepChecked();
        // The refusal is the expected failure; a click made all the same passes the check after
        // it while the failure is still expected, which fails the test.
        QEXPECT_FAIL("", "the step button is out of the user's reach", Continue);
        w.click(step.constData());
        QCOMPARE(w.edition->isTransmitStepChecked(), transmitBefore);
    }
};

QTEST_MAIN(TestMainWindowShownSave)
#include "tst_mainwindowshownsave.moc"
