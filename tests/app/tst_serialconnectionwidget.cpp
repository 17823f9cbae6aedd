/*
 * Drives the serial connection panel through its public calls and its buttons, and checks the port
 * list, the baud rate, the button states and the widths. A list passed to setDeviceList() is
 * sorted and shown, and the selection made from it decides the port name and the rate that a
 * connect request carries. The panel only emits requests; the tests play its owner and answer with
 * setConnected() or a new list. Child widgets are looked up by object name, so those names are
 * part of what the tests depend on.
 */
#include "app/connection/serialconnectionwidget.h"

#include <QComboBox>
#include <QToolButton>
#include <QtTest>

namespace {

// Reads the list as the user sees it, tags and hint text included, whereas currentDeviceName()
// returns the port without its tag.
QStringList entries(SerialConnectionWidget &panel)
{
    auto *combo = panel.findChild<QComboBox *>("device_combobox_");
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

} // namespace

class TestSerialConnectionWidget : public QObject
{
    Q_OBJECT

private slots:
    void ordersPorts_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("listed");
        // A plain text sort would put COM10 ahead of COM3; the number at the end has to be
        // compared as a number.
        QTest::newRow("COM numbers")
            << QStringList{"COM10 [QVR]", "COM3 [QVR]", "COM9 [QVR]"}
            << QStringList{"COM3 [QVR]", "COM9 [QVR]", "COM10 [QVR]"};
        QTest::newRow("tagged before untagged")
            << QStringList{"COM1", "COM7 [QVR]"} << QStringList{"COM7 [QVR]", "COM1"};
        // The tag does not hide the digits before it. The keys here are 10, 2, 2 and 7: the two
        // paths ending in 2 come first, ordered by name, then 7, then 10.
        QTest::newRow("device paths by trailing digits, then name")
            << QStringList{"/dev/ttyACM10 [QVR]", "/dev/ttyUSB2 [QVR]", "/dev/ttyACM2 [QVR]", "/dev/pts/7 [QVR]"}
            << QStringList{"/dev/ttyACM2 [QVR]", "/dev/ttyUSB2 [QVR]", "/dev/pts/7 [QVR]", "/dev/ttyACM10 [QVR]"};
        QTest::newRow("empty entries dropped") << QStringList{"", "COM2 [QVR]"} << QStringList{"COM2 [QVR]"};
    }

    void ordersPorts()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, listed);
        SerialConnectionWidget panel;
        panel.setDeviceList(given);
        QCOMPARE(entries(panel), listed);
    }

    void keepsTheSelectionAcrossRefills()
    {
        SerialConnectionWidget panel;
        panel.setDeviceList({"COM3 [QVR]", "COM9 [QVR]"});
        // The port can be selected by its bare name although the entry carries a tag;
        // selectDevice() takes the tagged text as well.
        panel.selectDevice(QStringLiteral("COM9"));
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM9"));
        panel.setDeviceList({"COM10 [QVR]", "COM9 [QVR]", "COM3 [QVR]"});
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM9"));
        panel.setDeviceList({"COM10 [QVR]", "COM3 [QVR]"});
        // COM9 is gone, so the first entry after sorting is selected. That is COM3, not the COM10
        // that was handed in first.
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM3"));
    }

    void withoutPortsAsksForARescan()
    {
        SerialConnectionWidget panel;
        // The spies are set up before the first list is handed in, because filling the list is
        // what announces the button states.
        QSignalSpy enabled(&panel, &SerialConnectionWidget::connectButtonEnabled);
        QSignalSpy disconnectEnabled(&panel, &SerialConnectionWidget::disconnectButtonEnabled);
        panel.setDeviceList({"COM3 [QVR]"});
        QCOMPARE(enabled.last().first().toBool(), true);
        QVERIFY(panel.findChild<QToolButton *>("connect_button_")->isEnabled());
        // Not connected, there is nothing to disconnect.
        QCOMPARE(disconnectEnabled.count(), 1);
        QCOMPARE(disconnectEnabled.last().first().toBool(), false);
        QVERIFY(!panel.findChild<QToolButton *>("disconnect_button_")->isEnabled());
        panel.setDeviceList({});
        // The hint is an ordinary entry of the list, so the list is never empty here; disabling
        // the list and the connect button keeps the hint from being used as a port.
        QCOMPARE(entries(panel), QStringList{"-- press rescan --"});
        QCOMPARE(enabled.last().first().toBool(), false);
        QVERIFY(!panel.findChild<QToolButton *>("connect_button_")->isEnabled());
        QVERIFY(!panel.findChild<QComboBox *>("device_combobox_")->isEnabled());
    }

    void taggedEntriesForceTheScannerRate()
    {
        SerialConnectionWidget panel;
        panel.setBaudRateVisible(true);
        auto *baud = panel.findChild<QComboBox *>("baude_combobox_");
        panel.setDeviceList({"COM4"});
        panel.selectBaudRate(460800);
        QCOMPARE(panel.currentBaudRate(), 460800);
        QVERIFY(baud->isEnabled());
        panel.setDeviceList({"COM4", "COM5 [QVR]"});
        // Tagged COM5 is sorted to the top, but the refill keeps COM4 selected, and with it the
        // chosen 460800. The rate follows the selected entry, not the mere presence of a scanner
        // port.
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM4"));
        QCOMPARE(panel.currentBaudRate(), 460800);
        panel.selectDevice(QStringLiteral("COM5 [QVR]"));
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM5"));
        QCOMPARE(panel.currentBaudRate(), 115200);
        QVERIFY(!baud->isEnabled());
        // A rate that is not offered changes nothing.
        panel.selectBaudRate(9600);
        QCOMPARE(panel.currentBaudRate(), 115200);
        // A refill that loses the selected port selects the first entry, a scanner port here,
        // at the scanner's rate.
        panel.setDeviceList({"COM4"});
        QVERIFY(baud->isEnabled());
        panel.selectBaudRate(460800);
        panel.setDeviceList({"COM6 [QVR]"});
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("COM6"));
        QCOMPARE(panel.currentBaudRate(), 115200);
        QVERIFY(!baud->isEnabled());
    }

    void connectRequestsThePortAlone()
    {
        SerialConnectionWidget panel;
        panel.setDeviceList({"/dev/pts/4 [QVR]"});
        // Created after the list was filled, the spies count only what the click sets off; this is
        // why exactly one disconnectButtonEnabled is expected below.
        QSignalSpy requests(&panel, &SerialConnectionWidget::connectRequest);
        QSignalSpy connectEnabled(&panel, &SerialConnectionWidget::connectButtonEnabled);
        QSignalSpy disconnectEnabled(&panel, &SerialConnectionWidget::disconnectButtonEnabled);
        QSignalSpy connectClicks(&panel, &SerialConnectionWidget::connectClicked);
        QTest::mouseClick(panel.findChild<QToolButton *>("connect_button_"), Qt::LeftButton);
        QCOMPARE(connectClicks.count(), 1);
        QVERIFY(!panel.findChild<QToolButton *>("disconnect_button_")->isEnabled());
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toBool(), true);
        QCOMPARE(requests.first().at(1).toString(), QStringLiteral("/dev/pts/4"));
        // The signal's third argument is unpacked as long, so the expected value needs the L
        // suffix for QCOMPARE to see two equal types.
        QCOMPARE(requests.first().at(2).value<long>(), 115200L);
        QCOMPARE(connectEnabled.last().first().toBool(), false);
        QCOMPARE(disconnectEnabled.count(), 1);
        QCOMPARE(disconnectEnabled.last().first().toBool(), false);
        // The connect button goes off with the request itself, before any answer, so a second
        // click cannot ask twice. The disconnect button waits for setConnected(true).
        QVERIFY(!panel.findChild<QToolButton *>("connect_button_")->isEnabled());

        panel.setConnected(true);
        QCOMPARE(connectEnabled.last().first().toBool(), false);
        QCOMPARE(disconnectEnabled.last().first().toBool(), true);
        QVERIFY(panel.findChild<QToolButton *>("disconnect_button_")->isEnabled());
        QVERIFY(!panel.findChild<QToolButton *>("rescan_button_")->isEnabled());
        // A refill while connected keeps the port and leaves the buttons as they are.
        panel.setDeviceList({"/dev/pts/5 [QVR]", "/dev/pts/4 [QVR]"});
        QCOMPARE(panel.currentDeviceName(), QStringLiteral("/dev/pts/4"));
        QVERIFY(panel.findChild<QToolButton *>("disconnect_button_")->isEnabled());
        QVERIFY(!panel.findChild<QToolButton *>("connect_button_")->isEnabled());
        QVERIFY(!panel.findChild<QComboBox *>("device_combobox_")->isEnabled());
        panel.connectIfEnabled();
        // The count stays at 1: connectIfEnabled() follows the state of the button and does
        // nothing while that is disabled.
        QCOMPARE(requests.count(), 1);
        panel.disconnectIfEnabled();
        QCOMPARE(requests.count(), 2);
        QCOMPARE(requests.last().at(0).toBool(), false);
        // Disconnected, the panel offers to connect again.
        panel.setConnected(false);
        QCOMPARE(connectEnabled.last().first().toBool(), true);
        QCOMPARE(disconnectEnabled.last().first().toBool(), false);
        panel.connectIfEnabled();
        QCOMPARE(requests.count(), 3);
        QCOMPARE(requests.last().at(0).toBool(), true);
        QCOMPARE(requests.last().at(1).toString(), QStringLiteral("/dev/pts/4"));
    }

    void baudListHiddenNarrowsThePanel()
    {
        SerialConnectionWidget panel;
        panel.setDeviceList({QStringLiteral("COM3 [QVR]")});
        auto *list = panel.findChild<QComboBox *>("device_combobox_");
        // The panel is never shown, so isVisible() would be false in either case; isVisibleTo()
        // tells whether the child would appear along with the panel.
        QVERIFY(!panel.findChild<QComboBox *>("baude_combobox_")->isVisibleTo(&panel));
        panel.setBaudRateVisible(true);
        QCOMPARE(panel.maximumWidth(), 420);
        QCOMPARE(list->maximumWidth(), 150);
        panel.setBaudRateVisible(false);
        QCOMPARE(panel.maximumWidth(), 270);
        QCOMPARE(list->maximumWidth(), 150);
    }

    // An entry longer than the list's 150 pixels (the hint in some languages) widens the list to
    // show it whole, and the panel by as much; a list that fits again narrows them back.
    void longEntriesWidenTheList()
    {
        SerialConnectionWidget panel;
        panel.setBaudRateVisible(false);
        auto *list = panel.findChild<QComboBox *>("device_combobox_");
        const QString wide = QStringLiteral("/dev/serial/by-id/usb-QVR_USB_Device_Driver-if00 [QVR]");
        panel.setDeviceList({wide});
        const int grown = list->maximumWidth();
        // The lower bound is taken from the list's own font, so it holds on systems with other
        // fonts: a text 400 pixels wide asks for more than 150 + 200 = 350.
        QVERIFY2(grown > 150 + list->fontMetrics().horizontalAdvance(wide) / 2, qPrintable(QString::number(grown)));
        // The panel gains exactly what the list gains beyond 150, on top of either base width. A
        // list of 420 pixels is 270 wider, giving a panel of 540 without the baud list and 690
        // with it.
        QCOMPARE(panel.maximumWidth() - 270, grown - 150);
        panel.setBaudRateVisible(true);
        QCOMPARE(panel.maximumWidth() - 420, grown - 150);
        panel.setDeviceList({QStringLiteral("COM3 [QVR]")});
        QCOMPARE(list->maximumWidth(), 150);
        QCOMPARE(panel.maximumWidth(), 420);
    }

    void rescanIsOnlyARequest()
    {
        SerialConnectionWidget panel;
        QSignalSpy rescans(&panel, &SerialConnectionWidget::rescanRequest);
        QTest::mouseClick(panel.findChild<QToolButton *>("rescan_button_"), Qt::LeftButton);
        QCOMPARE(rescans.count(), 1);
        // The click changes nothing in the panel: a new one already shows the hint, and the list
        // stays so until its owner calls setDeviceList().
        QCOMPARE(entries(panel), QStringList{"-- press rescan --"});
    }
};

// Widgets need a QApplication, which the guiless variant of this macro does not create.
QTEST_MAIN(TestSerialConnectionWidget)
#include "tst_serialconnectionwidget.moc"
