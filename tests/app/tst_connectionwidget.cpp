/*
 * Drives a connection page and its two panels, serial and Ethernet, against an emulated scanner
 * that can be reached over a pty and over TCP on the loopback address. init() builds a new
 * emulator, page and pair of panels for each test. A test then starts an attempt with
 * connectDevice(), where 0 takes the serial link and 1 the Ethernet one, or by clicking a panel's
 * button, and judges it by signal spies and by which controls are enabled. The retry count in
 * QSettings and the SerialPortSource lister are shared by the whole process, so cleanup() resets
 * both.
 */
#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/connection/serialportsource.h"

#include "refusingport.h"
#include "scanneremulator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestConnectionWidget : public QObject
{
    Q_OBJECT

private:
    // All four are created in init() and deleted by hand in cleanup(), which Qt Test also runs
    // after a test function that failed a check and returned early.
    ScannerEmulator *m_emulator = nullptr;
    ConnectionWidget *m_page = nullptr;
    SerialConnectionWidget *m_serialPanel = nullptr;
    EthernetConnectionWidget *m_ethernetPanel = nullptr;

    // An invalid QVariant removes the key, which is not the same as storing 0: a stored 0 makes an
    // attempt fail without a single open. The count is stored after the page is built, so the
    // tests rely on it being read when an attempt starts.
    void setRetries(const QVariant &retries)
    {
        if (retries.isValid())
            QSettings().setValue(QStringLiteral("ConnectionRetries"), retries);
        else
            QSettings().remove(QStringLiteral("ConnectionRetries"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A default-constructed QSettings finds its store by these two names, so they have to be
        // set before init() first calls setRetries().
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    }

    void init()
    {
        m_emulator = new ScannerEmulator;
        QVERIFY(m_emulator->start());
        const QString pty = m_emulator->ptyPath();
        // The path is captured by value because the lister is called after init() has returned.
        // The scanner's entry stands between two other ports, so a choice made by position alone
        // would pick the wrong one.
        SerialPortSource::setLister([pty] {
            return QList<QPair<QString, QString>>{{QStringLiteral("/dev/ttyS0"), QStringLiteral("Communications Port")},
                                                  {pty, QStringLiteral("QVR USB Device Driver")},
                                                  {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial")}};
        });
        m_page = new ConnectionWidget;
        m_serialPanel = new SerialConnectionWidget;
        m_ethernetPanel = new EthernetConnectionWidget;
        m_page->setSerialConnectionWidget(m_serialPanel);
        m_page->setEthernetConnectionWidget(m_ethernetPanel);
        m_page->setAddress(QStringLiteral("127.0.0.1"));
        m_page->setPort(m_emulator->tcpPort());
        setRetries(3);
    }

    void cleanup()
    {
        // The page goes first, while the panels it was given still exist. The panels are deleted
        // here as well, so the page must not own them.
        delete m_page;
        delete m_serialPanel;
        delete m_ethernetPanel;
        delete m_emulator;
        // Left in place, the lister would go on offering the pty path of an emulator that is gone.
        SerialPortSource::setLister(nullptr);
        setRetries(QVariant());
    }

    void rescanListsOnlyScannerPorts()
    {
        // No rescan is requested here: the list is already filled by the end of init(), which is
        // why the lister is set before the panels are built. A pty at /dev/pts/3 would read
        // "/dev/pts/3 [QVR]", and cutting that at the first blank gives the path back.
        auto *combo = m_serialPanel->findChild<QComboBox *>("device_combobox_");
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), m_emulator->ptyPath() + QStringLiteral(" [QVR]"));
    }

    void connectsOverTcp()
    {
        QSignalSpy ready(m_page, &ConnectionWidget::connexionReady);
        QSignalSpy info(m_page, &ConnectionWidget::information);
        // Two spies cannot tell which signal came first, so both handlers append to one list.
        QStringList order;
        connect(m_page, &ConnectionWidget::information, this, [&order] { order << "information"; });
        connect(m_page, &ConnectionWidget::connexionReady, this, [&order] { order << "ready"; });
        m_page->connectDevice(1);
        QCOMPARE(order, (QStringList{"information", "ready"}));
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first().at(0).toString(), QStringLiteral("open"));
        QCOMPARE(info.first().at(1).toString(),
                 QStringLiteral("device:127.0.0.1 port:%1").arg(m_emulator->tcpPort()));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().value<KConnection *>(), m_page->ethernetConnection());
        QCOMPARE(m_page->currentConnection(), m_page->ethernetConnection());
        // The client's side can count as connected before the emulator has accepted the socket, so
        // this check lets events run until it has.
        QTRY_COMPARE(m_emulator->tcpClientCount(), 1);
        QVERIFY(!m_serialPanel->isEnabled());
        QVERIFY(m_page->isEthernetSelected());
        QVERIFY(!m_page->progressOverlay()->isVisible());
    }

    // Each part of an address counts as a decimal number, leading zeros and all: the link
    // reaches the scanner at the address the panel accepted, not where the zeros would take it
    // when read as octal (0127 would be 87).
    void leadingZerosKeepTheAddressDecimal()
    {
        setRetries(1);
        auto *field = m_ethernetPanel->findChild<QLineEdit *>("address_lineedit_");
        field->clear();
        // Typed key by key, the text passes through the field's input checks; setText() would
        // bypass a validator.
        QTest::keyClicks(field, QStringLiteral("0127.000.000.001"));
        QSignalSpy ready(m_page, &ConnectionWidget::connexionReady);
        QSignalSpy errors(m_page, &ConnectionWidget::connexionError);
        QSignalSpy info(m_page, &ConnectionWidget::information);
        QTest::mouseClick(m_ethernetPanel->findChild<QToolButton *>("connect_button_"), Qt::LeftButton);
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first().at(1).toString(),
                 QStringLiteral("device:0127.000.000.001 port:%1").arg(m_emulator->tcpPort()));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(ready.count(), 1);
        QTRY_COMPARE(m_emulator->tcpClientCount(), 1);
        QVERIFY(m_ethernetPanel->findChild<QToolButton *>("disconnect_button_")->isEnabled());
        QCOMPARE(m_ethernetPanel->address(), QStringLiteral("0127.000.000.001"));
    }

    void connectsOverThePty()
    {
        QSignalSpy ready(m_page, &ConnectionWidget::connexionReady);
        QSignalSpy info(m_page, &ConnectionWidget::information);
        m_page->connectDevice(0);
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first().at(1).toString(), QStringLiteral("device:%1 baude:115200").arg(m_emulator->ptyPath()));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().value<KConnection *>(), m_page->serialConnection());
        QVERIFY(m_serialPanel->isConnected());
        QVERIFY(!m_ethernetPanel->isEnabled());

        // Bytes reach the emulator over the link handed out.
        QVERIFY(m_page->serialConnection()->send(QByteArrayLiteral("ping")) > 0);
        QTRY_VERIFY(m_emulator->rawReceived().contains("ping"));

        QSignalSpy lost(m_page, &ConnectionWidget::connexionLost);
        // This call is checked only for announcing the loss. The closed port and the idle panel
        // are checked after setSerialConnected(false).
        m_page->disconnectCurrentDevice();
        QCOMPARE(lost.count(), 1);
        m_page->setSerialConnected(false);
        QVERIFY(!m_page->serialConnection()->isConnected());
        QVERIFY(!m_serialPanel->isConnected());
    }

    // A port that cannot be opened leaves the serial panel ready for another try.
    void failedPortAttemptLeavesThePanelIdle()
    {
        setRetries(1);
        // A port name is cut at its first blank: the folder's name has none.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zw-port-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("ttyGone"));
        QVERIFY(!missing.contains(QLatin1Char(' ')));
        SerialPortSource::setLister([missing] {
            return QList<QPair<QString, QString>>{{missing, QStringLiteral("QVR USB Device Driver")}};
        });
        // The new lister has to be in place first, since the rescan is what brings the missing
        // port into the list.
        m_page->rescanAndSelect(missing);
        QCOMPARE(m_serialPanel->currentDeviceName(), missing);
        QSignalSpy ready(m_page, &ConnectionWidget::connexionReady);
        QSignalSpy errors(m_page, &ConnectionWidget::connexionError);
        QTest::mouseClick(m_serialPanel->findChild<QToolButton *>("connect_button_"), Qt::LeftButton);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!m_serialPanel->isConnected());
        QVERIFY(m_serialPanel->findChild<QToolButton *>("connect_button_")->isEnabled());
        QVERIFY(!m_serialPanel->findChild<QToolButton *>("disconnect_button_")->isEnabled());
        QVERIFY(m_ethernetPanel->isEnabled());
    }

    void triesAsOftenAsConfigured_data()
    {
        QTest::addColumn<QVariant>("retries");
        QTest::addColumn<int>("opens");
        // The setting counts all opens, not the extra ones after a first failure: 3 gives three
        // refusals, not four.
        QTest::newRow("three") << QVariant(3) << 3;
        QTest::newRow("zero fails at once") << QVariant(0) << 0;
        QTest::newRow("negative fails at once") << QVariant(-2) << 0;
    }

    void triesAsOftenAsConfigured()
    {
        QFETCH(QVariant, retries);
        QFETCH(int, opens);
        setRetries(retries);
        const RefusingPort refusing;
        m_page->setPort(refusing.port());
        // The link signals each refused open, while the page signals the whole attempt once. With
        // 0 or -2 there is no refusal at all, yet still one error.
        QSignalSpy refused(m_page->ethernetConnection(), &KConnection::connectionFailed);
        QSignalSpy errors(m_page, &ConnectionWidget::connexionError);
        QSignalSpy ready(m_page, &ConnectionWidget::connexionReady);
        m_page->connectDevice(1);
        QCOMPARE(refused.count(), opens);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!QSettings(QString(), QString()).contains("LastSelectedIPAdress"));
        // Idle again: the user can try once more.
        QVERIFY(m_serialPanel->isEnabled());
        QVERIFY(m_ethernetPanel->findChild<QWidget *>("connect_button_")->isEnabled());
    }

    void cancelStopsBeforeTheNextOpen()
    {
        setRetries(5);
        const RefusingPort refusing;
        m_page->setPort(refusing.port());
        auto *cancel = m_page->progressOverlay()->findChild<QPushButton *>("CancelBtn");
        QVERIFY(cancel);
        QSignalSpy refused(m_page->ethernetConnection(), &KConnection::connectionFailed);
        QSignalSpy errors(m_page, &ConnectionWidget::connexionError);
        bool overlayShown = false;
        // connectDevice() returns only when the attempt is over, so the click has to come from a
        // handler that runs during it. The overlay is read before the click, while it should still
        // be up; a maximum of 0 makes the progress bar a busy indicator.
        connect(m_page->ethernetConnection(), &KConnection::connectionFailed, cancel, [&] {
            overlayShown = m_page->progressOverlay()->isVisible() && cancel->isVisible()
                && m_page->progressOverlay()->findChild<QLabel *>("label")->text() == QLatin1String("Connecting to sensor...")
                && m_page->progressOverlay()->findChild<QProgressBar *>("progress")->maximum() == 0;
            cancel->click();
        });
        m_page->connectDevice(1);
        QVERIFY(overlayShown);
        // One refusal out of five allowed: the click during the first failure prevents the second
        // open, and the cancelled attempt still ends in one error.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!m_page->progressOverlay()->isVisible());
    }

    // The connecting overlay opens over the middle of the window the page lives in, not at
    // a corner of the screen.
    void connectingOverlayIsCentredOnTheWindow()
    {
        setRetries(1);
        const RefusingPort refusing;
        m_page->setPort(refusing.port());
        QWidget host;
        host.setGeometry(300, 200, 900, 700);
        m_page->setParent(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPoint overlayCentre;
        QPoint hostCentre;
        bool seen = false;
        // Positions are taken during the failure, because the overlay is hidden again once the
        // attempt ends.
        connect(m_page->ethernetConnection(), &KConnection::connectionFailed, m_page, [&] {
            seen = m_page->progressOverlay()->isVisible();
            overlayCentre = m_page->progressOverlay()->frameGeometry().center();
            hostCentre = host.frameGeometry().center();
        });
        m_page->connectDevice(1);
        // A parent widget deletes its children, so the page is taken back before host goes out of
        // scope; otherwise cleanup() would delete it a second time.
        m_page->setParent(nullptr);
        QVERIFY(seen);
        // One pixel off in both directions gives 1 + 1 = 2 and passes; two and one give 3 and
        // fail.
        QVERIFY2((overlayCentre - hostCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("overlay centre %1,%2; window centre %3,%4")
                                .arg(overlayCentre.x()).arg(overlayCentre.y()).arg(hostCentre.x()).arg(hostCentre.y())));
    }

    void lostLinkIsReconnectedOnce()
    {
        setRetries(2);
        m_page->connectDevice(1);
        KEthernetConnection *link = m_page->ethernetConnection();
        QCOMPARE(m_page->currentConnection(), link);
        QSignalSpy lost(m_page, &ConnectionWidget::connexionLost);
        QSignalSpy errors(m_page, &ConnectionWidget::connexionError);
        QSignalSpy failures(link, &KConnection::connectionFailed);

        m_emulator->stop();
        // Once the link has noticed the hang-up, the send below is sure to meet a closed link
        // instead of going into a socket that still looks open.
        QTRY_VERIFY(!link->isConnected());
        link->send(QByteArrayLiteral("x"));

        QCOMPARE(lost.count(), 1);
        QCOMPARE(lost.first().first().value<KConnection *>(), static_cast<KConnection *>(link));
        // The failed send, then the two refused tries of the one new attempt.
        QCOMPARE(failures.count(), 3);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!m_page->currentConnection());
        QVERIFY(m_page->isEthernetSelected());
    }

    void withoutReconnectALostLinkIsOnlyReported()
    {
        m_page->connectDevice(1);
        // init() left three retries configured, so a reconnect would show as 1 + 3 = 4 failures
        // and a new information signal.
        m_page->setReconnectOnLoss(false);
        KEthernetConnection *link = m_page->ethernetConnection();
        QSignalSpy lost(m_page, &ConnectionWidget::connexionLost);
        QSignalSpy failures(link, &KConnection::connectionFailed);
        QSignalSpy info(m_page, &ConnectionWidget::information);
        m_emulator->stop();
        QTRY_VERIFY(!link->isConnected());
        link->send(QByteArrayLiteral("x"));
        QCOMPARE(lost.count(), 1);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(info.count(), 0);
        QVERIFY(m_serialPanel->isEnabled());
    }

    void disconnectRequestReportsTheLink()
    {
        m_page->connectDevice(1);
        QSignalSpy lost(m_page, &ConnectionWidget::connexionLost);
        QSignalSpy info(m_page, &ConnectionWidget::information);
        m_ethernetPanel->disconnectIfEnabled();
        QCOMPARE(info.count(), 1);
        // A disconnect request also reports "open" as its first argument, so that word alone does
        // not tell connecting from disconnecting.
        QCOMPARE(info.first().at(0).toString(), QStringLiteral("open"));
        QCOMPARE(lost.count(), 1);
        m_page->closeTcpDevice();
        QVERIFY(!m_page->ethernetConnection()->isConnected());
        QVERIFY(m_serialPanel->isEnabled());
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestConnectionWidget)
#include "tst_connectionwidget.moc"
