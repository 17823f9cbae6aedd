/*
 * Hands made-up version reports to a main window connected over TCP to an emulated scanner, and
 * checks what the window accepts, refuses and tells the user. Each test connects first and then
 * calls the window's version slots directly. The results are read back from the PluginsManager
 * singleton, the recorded prompts, the page on show and the connection state. An accepted report
 * leads to page 2, a refused one to page 0 and a closed connection.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

namespace {

// Compared whole with the recorded prompts, line break included, so a change of wording in the
// window has to be made here too.
const QString notSupported = QStringLiteral("The connected sensor is not supported.\nPlease check the sensor sepcification.");
const QString notCompatible = QStringLiteral(
    "This application is not compatible with the connected sensor version.\nUpdate the application to the latest version.");

// Seven fields: model, firmware, password, type flag, an empty one, serial number and another
// empty one. Model, firmware and serial number carry extra spaces, which must be gone in the
// status bar text that acceptedScannerShowsItsIdentity expects.
QByteArrayList versionList(const QByteArray &model, const QByteArray &firmware, const QByteArray &flag)
{
    return {model + "   ", firmware + "  ", "12345678", flag, "", " SN0042 ", ""};
}

// A version settings object offering the codes given.
QJsonObject versionSettings(const QList<int> &codes)
{
    QJsonArray versions;
    for (int code : codes)
        versions.append(QJsonObject{{QStringLiteral("value"), code}});
    return QJsonObject{{QStringLiteral("versions"), versions}};
}

} // namespace

// Prompts that deliver a second version report while the first warning is showing. Outside the
// anonymous namespace: the test class holds one.
namespace MainWindowVersionTest {

// Runs whileShowing once, at the next message, before the base class records it. For the window
// this is an event that arrives while its box is open: the call that raised the warning hasn't
// returned yet.
class ReenteringPrompts : public ScriptedPrompts
{
public:
    std::function<void()> whileShowing;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        if (whileShowing) {
            // Taken out and cleared before the call, since a message raised inside the callback
            // would otherwise start it again. The explicit null is needed because a moved-from
            // std::function may still hold something.
            auto call = std::move(whileShowing);
            whileShowing = nullptr;
            call();
        }
        // Recorded after the callback, so a message raised inside it would stand first in the
        // list.
        return ScriptedPrompts::message(parent, icon, title, text, buttons, defaultButton);
    }
};

} // namespace MainWindowVersionTest

class TestMainWindowVersion : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    MainWindowVersionTest::ReenteringPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    int currentPage() const
    {
        return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex();
    }
    void connectOverTcp()
    {
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
    }

private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
    }

    // The preferences are reset before the window is built, so nothing an earlier test stored is
    // there when it starts. The prompts are made before the window and deleted after it, so they
    // last its whole life.
    void init()
    {
        WindowTestSupport::resetPreferences();
        m_emulator = new ScannerEmulator;
        QVERIFY(m_emulator->start());
        m_prompts = new MainWindowVersionTest::ReenteringPrompts;
        m_window = new MainWindow;
    }

    void cleanup()
    {
        delete m_window;
        delete m_prompts;
        delete m_emulator;
    }

    // The version type a firmware gives under the offered list of the current model.
    void versionTypeFromTheOfferedList_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("versionType");
        const QList<int> withoutZero{1, 2, 3, 4, 5, 6, 7, 8};
        const QList<int> withZero{0, 1, 2, 3, 4, 5, 6, 7, 8};
        // The same firmware can give another type under another list: 1.0 gives 1 when 0 isn't
        // offered, while 1.00.00 gives 0 when it is. There the third part counts too, as 1.00.01
        // gives 1. The newest firmware here, 3.0, gives 7 although 8 is offered.
        QTest::newRow("02.01.05") << withoutZero << QByteArray("02.01.05") << 3;
        QTest::newRow("1.0") << withoutZero << QByteArray("1.0") << 1;
        QTest::newRow("3.0") << withoutZero << QByteArray("3.0") << 7;
        QTest::newRow("offered 0, 1.00.00") << withZero << QByteArray("1.00.00") << 0;
        QTest::newRow("offered 0, 1.00.01") << withZero << QByteArray("1.00.01") << 1;
        QTest::newRow("offered 0, 0.9") << withZero << QByteArray("0.9") << 0;
    }

    void versionTypeFromTheOfferedList()
    {
        QFETCH(QList<int>, offered);
        QFETCH(QByteArray, firmware);
        QFETCH(int, versionType);
        connectOverTcp();
        // The list has to be in place before the report arrives, because the type is chosen from
        // it.
        m_window->setupVersionList(versionSettings(offered));
        m_window->sensorVersionRead(versionList("VT7N-H05RV", firmware, "0"));
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(PluginsManager::instance()->model(), 0);
        QCOMPARE(PluginsManager::instance()->versionType(), versionType);
        QCOMPARE(m_window->currentMode(), 1);
        QCOMPARE(currentPage(), 2);
        QVERIFY(m_window->isSensorConnected());
    }

    void acceptedScannerShowsItsIdentity()
    {
        connectOverTcp();
        m_window->sensorVersionRead(versionList("vt7n-ha05rv", "1.1", "0"));
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(PluginsManager::instance()->model(), 2);
        QCOMPARE(PluginsManager::instance()->versionType(), 2);
        auto *monitor = m_window->findChild<SensorMonitorWidget *>();
        QCOMPARE(monitor->currentSensorSettings()->generalSetting()->password(), QStringLiteral("12345678"));
        QCOMPARE(m_window->findChild<SensorEditionWidget *>()->password(), QStringLiteral("12345678"));
        // The label isn't looked up by name: each label in the status bar is tried, and one exact
        // match is enough.
        bool shown = false;
        for (QLabel *label : m_window->statusBar()->findChildren<QLabel *>())
            shown = shown || label->text() == QStringLiteral("Product name: vt7n-ha05rv, Firmware version: 1.1, Serial number: SN0042");
        QVERIFY(shown);
        QVERIFY(modeBar()->isEnabled());
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArrayList>("version");
        QTest::addColumn<QString>("message");
        QTest::newRow("other family") << versionList("ab12-h05rv", "2.1", "0") << notSupported;
        // One letter too many is refused, so a model text that merely starts right isn't enough.
        QTest::newRow("longer model text") << versionList("vt7n-h05rvx", "2.1", "0") << notSupported;
        QTest::newRow("type flag 1") << versionList("vt7n-h05rv", "2.1", "1") << notSupported;
        QTest::newRow("mzc") << versionList("vt7n-hm05mzc", "1.0", "0") << notSupported;
        // Same model and firmware as the row for flag 1, so the flag alone decides which message
        // comes.
        QTest::newRow("type flag 2") << versionList("vt7n-h05rv", "2.1", "2") << notCompatible;
        QTest::newRow("rva 2.0") << versionList("vt7n-ha05rv", "2.0", "0") << notCompatible;
        QTest::newRow("firmware of one part") << versionList("vt7n-h05rv", "2", "0") << notCompatible;
    }

    void refusals()
    {
        QFETCH(QByteArrayList, version);
        QFETCH(QString, message);
        connectOverTcp();
        // Taken before the report, since the singleton outlives the window and still holds what
        // earlier tests and rows left in it.
        const int model = PluginsManager::instance()->model();
        const int versionType = PluginsManager::instance()->versionType();
        m_window->sensorVersionRead(version);
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});
        QCOMPARE(m_prompts->messages.first().title, QStringLiteral("QVR Zonewright"));
        QCOMPARE(currentPage(), 0);
        QVERIFY(!m_window->isSensorConnected());
        // Nothing of the refused scanner was applied.
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), versionType);
    }

    void secondReportDuringAWarningIsRefusedSilently()
    {
        connectOverTcp();
        // A report for a known model arrives inside the first warning. It must add no message,
        // leave page 0 on show and not start the monitor, or the window would go on with a scanner
        // while refusing one.
        m_prompts->whileShowing = [this] {
            m_window->sensorVersionRead(versionList("VT7N-H05RV", "2.4", "0"));
        };
        m_window->sensorVersionRead(versionList("ab12-h05rv", "2.1", "0"));
        QCOMPARE(m_prompts->messageTexts(), QStringList{notSupported});
        QCOMPARE(currentPage(), 0);
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(!m_window->findChild<SensorMonitorWidget *>()->monitorMachine()->isRunning());
    }

    void failedReads()
    {
        connectOverTcp();
        m_window->sensorVersionReadFailed();
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The connected sensor is not supported.")});
        QCOMPARE(currentPage(), 0);
        QVERIFY(!m_window->isSensorConnected());
        // Cleared so that just the second slot's message is compared. That slot is called with the
        // connection already closed and still has to warn.
        m_prompts->messages.clear();
        m_window->sensorVersionTypeFailed();
        QCOMPARE(m_prompts->messageTexts(), QStringList{notCompatible});
    }
};

QTEST_MAIN(TestMainWindowVersion)
#include "tst_mainwindowversion.moc"
