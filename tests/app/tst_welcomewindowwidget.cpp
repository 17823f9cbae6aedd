/*
 * Drives a WelcomeWindowWidget the way its window and its user do: through its public functions,
 * through child widgets looked up by object name, and through the signals it emits. Each test
 * builds a page of its own, changes its language, templates, device or profile, and then checks
 * the page's state or spies on what it hands on. The pages see a fixed list of two serial ports
 * from a replaced lister, which also counts the scans. That counter, the stored settings and the
 * PluginsManager instance outlive a single test, so tests set or measure them anew where they
 * matter.
 */
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/connection/serialportsource.h"
#include "app/welcome/welcomewindowwidget.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/selectors/modelselectionwidget.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Each entry carries a key beside file and title ("extra", "note"), so a test can tell the whole
// entry being handed on from one rebuilt out of the known keys.
const QByteArray templates = R"([
    {"file": "a.tpl", "title": {"en": "Conveyor", "ja": "コンベア"}, "extra": [1, 2]},
    {"file": "b.tpl", "title": {"en": "Door", "ja": "ドア"}, "note": "kept"}])";

// Keeps the menu's order, so comparing the result checks the order of the entries as well as their
// texts.
QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TestWelcomeWindowWidget : public QObject
{
    Q_OBJECT

    int m_scans = 0;

private slots:
    void initTestCase()
    {
        // Test mode and the two names come before the first QSettings() here, since a
        // default-constructed QSettings finds its store by the names.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        // The lister counts its calls in m_scans and offers one port of each kind: a plain one,
        // which the page is expected to leave out, and one with the QVR description, which it is
        // expected to list.
        SerialPortSource::setLister([this] {
            ++m_scans;
            return QList<QPair<QString, QString>>{{QStringLiteral("/dev/ttyS0"), QStringLiteral("Communications Port")},
                                                  {QStringLiteral("/dev/ttyACM3"), QStringLiteral("QVR USB Device Driver")}};
        });
    }

    void cleanupTestCase()
    {
        // The installed lambda holds a pointer to this test object, so it is dropped while the
        // object still exists.
        SerialPortSource::setLister(nullptr);
        PluginsManager::destroyInstance();
    }

    void templateTitlesFollowTheLanguage()
    {
        WelcomeWindowWidget page;
        page.updateTemplateComboBox(QJsonDocument::fromJson(templates).array());
        QMenu *menu = page.findChild<QPushButton *>("newButton")->menu();
        QVERIFY(menu);
        QCOMPARE(actionTexts(menu), (QStringList{"Conveyor", "Door"}));

        // Changing the default locale tells no widget about it, so the event is sent by hand.
        // sendEvent returns only after the page has handled it, which is why the default can go
        // back to C at once; the Japanese titles and the code "ja" must have been stored by then.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&page, &change);
        QLocale::setDefault(QLocale::c());
        // The menu must be refilled, not replaced: the pointer taken before the change is still
        // the button's menu.
        QCOMPARE(page.findChild<QPushButton *>("newButton")->menu(), menu);
        QCOMPARE(actionTexts(menu), (QStringList{QString::fromUtf8("コンベア"), QString::fromUtf8("ドア")}));
        QCOMPARE(page.languageCode(), QStringLiteral("ja"));
    }

    void formIsTranslatedAgain()
    {
        WelcomeWindowWidget page;
        QTranslator japanese;
        // A translation that cannot be loaded fails here, rather than as a timeout in the wait for
        // the Japanese text.
        QVERIFY(japanese.load(QStringLiteral(":/translations_tavo/ja.qm")));
        QCoreApplication::installTranslator(&japanese);
        // The application posts the language change to its windows.
        QTRY_COMPARE(page.findChild<QPushButton *>("newButton")->text(), QString::fromUtf8("新規"));
        QCOMPARE(page.findChild<QTabWidget *>("connectionTab")->tabText(0), QString::fromUtf8("シリアル"));
        // Removing the translator causes another language change, so the way back to the source
        // text is tested too, and later tests start untranslated.
        QCoreApplication::removeTranslator(&japanese);
        QTRY_COMPARE(page.findChild<QPushButton *>("newButton")->text(), QStringLiteral("New"));
    }

    void emptyTemplateListKeepsThePreviousMenu()
    {
        WelcomeWindowWidget page;
        auto *button = page.findChild<QPushButton *>("newButton");
        // On a page that never had templates an empty list must create no menu, because the button
        // then has to work as a plain one: its click emits newButtonClicked.
        page.updateTemplateComboBox(QJsonArray());
        QVERIFY(!button->menu());
        QSignalSpy fresh(&page, &WelcomeWindowWidget::newButtonClicked);
        button->click();
        QCOMPARE(fresh.count(), 1);

        page.updateTemplateComboBox(QJsonDocument::fromJson(templates).array());
        QMenu *menu = button->menu();
        // After a filled list the same call must leave the existing menu in place.
        page.updateTemplateComboBox(QJsonArray());
        QCOMPARE(button->menu(), menu);
    }

    void pickingATemplateHandsOnTheWholeEntry()
    {
        WelcomeWindowWidget page;
        const QJsonArray entries = QJsonDocument::fromJson(templates).array();
        page.updateTemplateComboBox(entries);
        QSignalSpy opened(&page, &WelcomeWindowWidget::templateFileOpened);
        // Triggering the action directly needs no open popup. Index 1 is the "Door" entry, whose
        // "note" must come through in the signal's object; taking the second entry also shows that
        // the position is respected.
        page.findChild<QPushButton *>("newButton")->menu()->actions().at(1)->trigger();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().value<QJsonObject>(), entries.at(1).toObject());
    }

    // Switching between the Serial and Ethernet tabs moves nothing: the tab widget keeps
    // the width of its widest page, so the centred connection block stays where it is.
    void connectionBlockKeepsItsPlaceAcrossTabs()
    {
        WelcomeWindowWidget page;
        page.resize(1200, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *tabs = page.findChild<QTabWidget *>("connectionTab");
        auto *connect = page.findChild<QPushButton *>("connectButton");
        page.setCurrentDevice(true);
        QTRY_COMPARE(tabs->currentIndex(), 0);
        // Layout changes are posted, not done at once. Delivering them before reading a geometry
        // makes both measurements settled ones; otherwise a shift caused by the tab change could
        // go unseen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect serialTabs = tabs->geometry();
        const QRect serialButton = connect->geometry();
        page.setCurrentDevice(false);
        QCOMPARE(tabs->currentIndex(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(tabs->geometry(), serialTabs);
        QCOMPARE(connect->geometry(), serialButton);
        // Every page fits the width kept.
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->widget(i)->width() >= tabs->widget(i)->minimumSizeHint().width());
    }

    void serialConnectRequestHandsOnAndHides()
    {
        // Removes what an earlier run or test stored, so the "Serial" read at the end can only
        // come from this test.
        QSettings().remove(QStringLiteral("ConnectionTypeOnWelcome"));
        WelcomeWindowWidget page;
        page.show();
        page.setCurrentDevice(true);
        QCOMPARE(page.findChild<QTabWidget *>("connectionTab")->currentIndex(), 0);
        QSignalSpy serial(&page, &WelcomeWindowWidget::connectToSerialSensor);
        page.findChild<QPushButton *>("connectButton")->click();
        QCOMPARE(serial.count(), 1);
        // The test picks no port: the request carries the one port the panel lists.
        QCOMPARE(serial.first().at(0).toString(), QStringLiteral("/dev/ttyACM3"));
        QVERIFY(!page.isVisible());
        auto *panel = page.findChild<SerialConnectionWidget *>("serialWidget");
        // The page only asks for a connection. Its own panel must not count as connected and must
        // keep its button enabled, so that it can be used when the page is shown again.
        QVERIFY(!panel->isConnected());
        QVERIFY(panel->findChild<QToolButton *>("connect_button_")->isEnabled());
        QCOMPARE(QSettings().value(QStringLiteral("ConnectionTypeOnWelcome")).toString(), QStringLiteral("Serial"));
    }

    void ethernetConnectRequestHandsOn()
    {
        WelcomeWindowWidget page;
        page.show();
        page.setCurrentDevice(false);
        auto *panel = page.findChild<EthernetConnectionWidget *>("ethernetWidget");
        panel->setAddress(QStringLiteral("127.0.0.1"));
        QSignalSpy ethernet(&page, &WelcomeWindowWidget::connectToEthernetSensor);
        page.findChild<QPushButton *>("connectButton")->click();
        QCOMPARE(ethernet.count(), 1);
        QCOMPARE(ethernet.first().at(0).toString(), QStringLiteral("127.0.0.1"));
        // Only the address was set, so the port in the request is the one the panel held already.
        QCOMPARE(ethernet.first().at(1).value<ushort>(), ushort(10940));
        QVERIFY(!page.isVisible());
        QCOMPARE(QSettings().value(QStringLiteral("ConnectionTypeOnWelcome")).toString(), QStringLiteral("Ethernet"));
    }

    void emptyAddressIsAnError()
    {
        WelcomeWindowWidget page;
        page.show();
        page.setCurrentDevice(false);
        page.findChild<EthernetConnectionWidget *>("ethernetWidget")->setAddress(QString());
        // Both signals are watched, since the error has to replace the request, not accompany it.
        // The page also stays visible, so the address can be corrected.
        QSignalSpy error(&page, &WelcomeWindowWidget::ipAddressError);
        QSignalSpy ethernet(&page, &WelcomeWindowWidget::connectToEthernetSensor);
        page.findChild<QPushButton *>("connectButton")->click();
        QCOMPARE(error.count(), 1);
        QCOMPARE(ethernet.count(), 0);
        QVERIFY(page.isVisible());
    }

    void portsAreRescannedOnConstructionAndShow()
    {
        // Pages of earlier tests have been counted too, so only the difference matters:
        // construction makes it before + 1, the first show + 2, hiding adds nothing, and the
        // second show makes it + 3.
        const int before = m_scans;
        WelcomeWindowWidget page;
        QCOMPARE(m_scans, before + 1);
        auto *ports = page.findChild<SerialConnectionWidget *>("serialWidget")->findChild<QComboBox *>("device_combobox_");
        // Two ports are offered and one is listed: /dev/ttyS0 is left out, and the other's
        // description is shortened to "[QVR]".
        QCOMPARE(ports->count(), 1);
        QCOMPARE(ports->itemText(0), QStringLiteral("/dev/ttyACM3 [QVR]"));
        page.show();
        QCOMPARE(m_scans, before + 2);
        page.hide();
        page.show();
        QCOMPARE(m_scans, before + 3);
    }

    void selectorsAndPictureFollowTheProfile()
    {
        WelcomeWindowWidget page;
        QSignalSpy models(&page, &WelcomeWindowWidget::modelSelectionChanged);
        QSignalSpy versions(&page, &WelcomeWindowWidget::versionTypeChanged);
        PluginsManager *profile = PluginsManager::instance();
        page.updateSensorModelComboBox(profile->sensorList());
        page.updateSensorVersionComboBox(profile->versionSettings());
        QCOMPARE(page.findChild<ModelSelectionWidget *>("modelSelection")->findChild<QComboBox *>()->count(), 3);
        // Filling the selectors may already have emitted these signals; clearing the spies leaves
        // only what the two setters below cause.
        models.clear();
        versions.clear();
        page.setSensorModel(SensorTypeInformation::RVA);
        QCOMPARE(models.count(), 1);
        QCOMPARE(models.first().first().value<SensorTypeInformation::SensorModel>(), SensorTypeInformation::RVA);
        page.setVersionType(7);
        QCOMPARE(versions.count(), 1);
        QCOMPARE(versions.first().first().toInt(), 7);

        page.setupWelcomeWindowLogs();
        QVERIFY(!page.findChild<QLabel *>("logo")->pixmap(Qt::ReturnByValue).isNull());
        for (int model : {0, 1, 2}) {
            // The profile has to change first, since updateSensorPicture() takes no argument and
            // the picture follows the profile's current model.
            profile->setModelAndVersion(model, -1);
            page.updateSensorPicture();
            QVERIFY2(!page.findChild<QLabel *>("sensorIcon")->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(profile->sensorImagePath()));
        }
    }

    void quitEndsTheEventLoop()
    {
        WelcomeWindowWidget page;
        page.show();
        // A zero timer fires only once the event loop runs, so the click happens inside exec(),
        // where quitting has an effect.
        QTimer::singleShot(0, &page, [&page] { page.findChild<QToolButton *>("quitButton")->click(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        // If the button fails to end the loop, this ends it after five seconds with code 7, so the
        // comparison with 0 fails instead of the test hanging.
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        failsafe.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!page.isVisible());
    }
};

QTEST_MAIN(TestWelcomeWindowWidget)
#include "tst_welcomewindowwidget.moc"
