/*
 * Checks the panel in which the user enters a scanner's address and port and asks for a
 * connection. The panel only raises requests; its owner carries them out and reports the outcome
 * through setConnected(), which switches the controls and, on success, stores the address. The
 * tests click the buttons or call the panel and watch its signals with spies. The stored address
 * lives in a settings file that init() deletes, so each test starts from the defaults.
 */
#include "app/connection/ethernetconnectionwidget.h"
#include "files/common/settingsfile.h"

#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

class TestEthernetConnectionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations away from the user's own, so the tests do not
        // touch real settings. It and the names below are set before a path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    }

    void init()
    {
        // A file that does not exist makes remove() return false, which does no harm here.
        QFile::remove(settingsFilePath());
    }

    // The address and port read like the rest of the panel and the serial panel beside it.
    void fieldsUseThePanelFont()
    {
        EthernetConnectionWidget panel;
        const QFont panelFont = panel.font();
        for (QWidget *field : {static_cast<QWidget *>(panel.findChild<QLineEdit *>(QStringLiteral("address_lineedit_"))),
                               static_cast<QWidget *>(panel.findChild<QSpinBox *>(QStringLiteral("port_spinbox_")))}) {
            // findChild() gives null for an unknown name, so this guards the next line and also
            // pins the object names.
            QVERIFY(field);
            QCOMPARE(field->font().pointSizeF(), panelFont.pointSizeF());
        }
    }

    // The rows fix what counts as an address. Empty parts are skipped, so "1..2.3.4" still has
    // four; more than four are accepted, fewer are not. Each part must be a number from 0 to 255,
    // and at least one must differ from zero.
    void checksTheAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "192.168.0.10" << true;
        QTest::newRow("private") << "10.0.0.1" << true;
        QTest::newRow("leading zeros") << "192.168.000.010" << true;
        QTest::newRow("doubled dot") << "1..2.3.4" << true;
        QTest::newRow("five parts") << "1.2.3.4.5" << true;
        QTest::newRow("parts of 255") << "10.255.0.255" << true;
        QTest::newRow("all zero") << "0.0.0.0" << false;
        // The parts are judged by value, not by spelling: "00" and "000" are zero as well.
        QTest::newRow("all zero written long") << "0.00.0.000" << false;
        QTest::newRow("three parts") << "192.168.0" << false;
        QTest::newRow("above 255") << "256.1.1.1" << false;
        QTest::newRow("negative") << "1.2.3.-4" << false;
        QTest::newRow("letters") << "a.b.c.d" << false;
        // Twenty digits do not fit even a 64-bit integer; the overflow must count as invalid and
        // not wrap round to a small number.
        QTest::newRow("huge part") << "99999999999999999999.1.1.1" << false;
        // A part holding a space is not empty, so it is not skipped like the one in "1..2.3.4",
        // and it is no number either.
        QTest::newRow("blank part") << "1. .2.3" << false;
        QTest::newRow("empty") << "" << false;
    }

    // A valid address is requested as typed; an invalid one only raises ipAddressError.
    void checksTheAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        EthernetConnectionWidget panel;
        panel.setAddress(address);
        panel.setPort(4321);
        QSignalSpy requests(&panel, &EthernetConnectionWidget::connectRequest);
        QSignalSpy errors(&panel, &EthernetConnectionWidget::ipAddressError);
        QSignalSpy enabled(&panel, &EthernetConnectionWidget::connectButtonEnabled);
        QSignalSpy disconnectEnabled(&panel, &EthernetConnectionWidget::disconnectButtonEnabled);
        auto *connectButton = panel.findChild<QToolButton *>("connect_button_");
        // The click runs the handler directly, so the signals can be counted right after it.
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QCOMPARE(panel.isAddressValid(), valid);
        QCOMPARE(errors.count(), valid ? 0 : 1);
        QCOMPARE(requests.count(), valid ? 1 : 0);
        // After a valid request the button is off, which keeps a second click from asking again;
        // after an error it stays on for another try.
        QCOMPARE(connectButton->isEnabled(), !valid);
        if (valid) {
            // The first argument tells connecting (true) from disconnecting (false); address and
            // port follow.
            QCOMPARE(requests.first().at(0).toBool(), true);
            QCOMPARE(requests.first().at(1).toString(), address);
            QCOMPARE(requests.first().at(2).value<ushort>(), ushort(4321));
            QCOMPARE(enabled.count(), 1);
            QCOMPARE(enabled.first().first().toBool(), false);
            // Neither action is offered until the owner reports the outcome.
            QCOMPARE(disconnectEnabled.count(), 1);
            QCOMPARE(disconnectEnabled.first().first().toBool(), false);
        } else {
            QCOMPARE(enabled.count(), 0);
            QCOMPARE(disconnectEnabled.count(), 0);
        }
    }

    void storesTheAddressOnlyWhenConnected()
    {
        {
            EthernetConnectionWidget panel;
            // With no settings file the panel starts from this built-in address.
            QCOMPARE(panel.address(), QStringLiteral("192.168.0.10"));
            panel.setAddress(QStringLiteral("10.1.2.3"));
            // A failed or ended connection must not store the address, so a mistyped one is not
            // offered next time.
            panel.setConnected(false);
            QVERIFY(!QSettings(settingsFilePath(), QSettings::IniFormat).contains("LastSelectedIPAdress"));
            panel.setConnected(true);
            QCOMPARE(QSettings(settingsFilePath(), QSettings::IniFormat).value("LastSelectedIPAdress").toString(),
                     QStringLiteral("10.1.2.3"));
        }
        // A new panel, made after the first is gone, can know the address only from the file.
        EthernetConnectionWidget next;
        QCOMPARE(next.address(), QStringLiteral("10.1.2.3"));
    }

    void mirrorsTheConnectionState()
    {
        EthernetConnectionWidget panel;
        auto *connectButton = panel.findChild<QToolButton *>("connect_button_");
        auto *disconnectButton = panel.findChild<QToolButton *>("disconnect_button_");
        auto *address = panel.findChild<QLineEdit *>("address_lineedit_");
        QVERIFY(connectButton->isEnabled());
        QVERIFY(!disconnectButton->isEnabled());
        QSignalSpy disconnectEnabled(&panel, &EthernetConnectionWidget::disconnectButtonEnabled);
        panel.setConnected(true);
        QVERIFY(!connectButton->isEnabled());
        QVERIFY(!address->isEnabled());
        QVERIFY(disconnectButton->isEnabled());
        QCOMPARE(disconnectEnabled.last().first().toBool(), true);

        QSignalSpy requests(&panel, &EthernetConnectionWidget::connectRequest);
        // The address is checked only for connecting; an unusable text must not keep the user from
        // disconnecting.
        panel.setAddress(QStringLiteral("not an address"));
        panel.disconnectIfEnabled();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toBool(), false);
        // No state has been reported since the first request, so the repeated call sends nothing.
        panel.disconnectIfEnabled();
        QCOMPARE(requests.count(), 1);
    }

    void portRangeIsSixteenBits()
    {
        EthernetConnectionWidget panel;
        auto *port = panel.findChild<QSpinBox *>("port_spinbox_");
        QCOMPARE(port->value(), 10940);
        // 65535 is the largest value that fits the ushort in which connectRequest carries the
        // port.
        QCOMPARE(port->maximum(), 65535);
        QCOMPARE(port->minimum(), 0);
    }
};

QTEST_MAIN(TestEthernetConnectionWidget)
#include "tst_ethernetconnectionwidget.moc"
