/*
 * Feeds version lists, a disconnection and a language change to a SensorInformation dialog and
 * reads the results from its labels. The dialog starts with "Not Available", takes over a list of
 * exactly seven entries, and shows dashes once it is told of the disconnection. Each test uses a
 * new dialog and does not show it, so the checks rely on label texts, fonts and hidden flags.
 */
#include "app/dialogs/sensorinformation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QtTest>

namespace {

// Gives the first entries of an eight-item list, so 7 drops the last one. Items 0, 1 and 5 are the
// product name, firmware version and serial number, padded with spaces or a tab to show that the
// dialog trims them.
QByteArrayList versionList(int entries)
{
    QByteArrayList list{"  VT7N-H05RV  ", " 2.4.00 ", "00000000", "0", "", "\tSN0042 ", "x", "y"};
    return list.mid(0, entries);
}

QString labelText(const SensorInformation &dialog, const char *name)
{
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    // A missing label gives a text with its name in it, so the comparison fails with a readable
    // message instead of using a null pointer.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace

class TestSensorInformation : public QObject
{
    Q_OBJECT

private slots:
    void startsNotAvailable()
    {
        SensorInformation dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sensor information"));
        QCOMPARE(dialog.size(), QSize(400, 200));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // The scanner's own values stand out; the two states read like their captions.
        for (const char *name : {"productNameLabel", "serialNumberLabel", "firmwareVersionLabel"}) {
            QCOMPARE(labelText(dialog, name), QStringLiteral("Not Available"));
            QCOMPARE(dialog.findChild<QLabel *>(QLatin1String(name))->font().pointSize(), 14);
        }
        for (const char *name : {"sensorStatusLabel", "sdCardStatusLabel"}) {
            QCOMPARE(labelText(dialog, name), QStringLiteral("Not Available"));
            // Each caption label has the name of its value label with _text added, which is how
            // the pairs are found.
            const QString caption = QLatin1String(name) + QStringLiteral("_text");
            const QFont value = dialog.findChild<QLabel *>(QLatin1String(name))->font();
            const QFont captionFont = dialog.findChild<QLabel *>(caption)->font();
            QCOMPARE(value.pointSizeF(), captionFont.pointSizeF());
            QCOMPARE(value.weight(), captionFont.weight());
            QCOMPARE(value.family(), captionFont.family());
        }
        QCOMPARE(labelText(dialog, "productNameLabel_text"), QStringLiteral("Product name"));
        QCOMPARE(labelText(dialog, "sdCardStatusLabel_text"), QStringLiteral("SD card status"));
    }

    void onlySevenEntriesCount_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("six") << 6;
        QTest::newRow("eight") << 8;
        QTest::newRow("none") << 0;
    }

    void onlySevenEntriesCount()
    {
        QFETCH(int, entries);
        SensorInformation dialog;
        dialog.onVersionInfoReady(versionList(7));
        // The second list has a wrong length and must be ignored as a whole, leaving the values of
        // the first. The six-entry row still contains SN9 at position 5, so a dialog that read it
        // without checking the length would show it.
        dialog.onVersionInfoReady(QByteArrayList{"other", "1.0", "", "", "", "SN9", "z", "w"}.mid(0, entries));
        QCOMPARE(labelText(dialog, "productNameLabel"), QStringLiteral("VT7N-H05RV"));
        QCOMPARE(dialog.serialNumber(), QStringLiteral("SN0042"));
    }

    void sevenEntriesShownTrimmed()
    {
        SensorInformation dialog;
        dialog.onVersionInfoReady(versionList(7));
        QCOMPARE(labelText(dialog, "productNameLabel"), QStringLiteral("VT7N-H05RV"));
        QCOMPARE(labelText(dialog, "firmwareVersionLabel"), QStringLiteral("2.4.00"));
        QCOMPARE(labelText(dialog, "serialNumberLabel"), QStringLiteral("SN0042"));
        // Without a connected scanner the values come with the disconnected state.
        QCOMPARE(labelText(dialog, "sensorStatusLabel"), QStringLiteral("Disconnection state"));
        QCOMPARE(labelText(dialog, "sdCardStatusLabel"), QStringLiteral("Not Available"));
    }

    void disconnectionStateShowsDashes()
    {
        SensorInformation dialog;
        dialog.onVersionInfoReady(versionList(7));
        dialog.disconnectionState();
        // A list was shown before, so the dashes also prove that the old values are cleared.
        QCOMPARE(labelText(dialog, "productNameLabel"), QStringLiteral("--"));
        QCOMPARE(labelText(dialog, "firmwareVersionLabel"), QStringLiteral("--"));
        QCOMPARE(labelText(dialog, "serialNumberLabel"), QStringLiteral("--"));
        QCOMPARE(labelText(dialog, "sensorStatusLabel"), QStringLiteral("Disconnection state"));
    }

    void languageChangeWithoutScanner()
    {
        SensorInformation dialog;
        dialog.setSdCardStatusVisible(false);
        QEvent change(QEvent::LanguageChange);
        // No list has arrived, yet the event changes the values from "Not Available" to dashes and
        // the state to disconnected. The SD card status keeps its text.
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(labelText(dialog, "productNameLabel"), QStringLiteral("--"));
        QCOMPARE(labelText(dialog, "sensorStatusLabel"), QStringLiteral("Disconnection state"));
        QCOMPARE(labelText(dialog, "sdCardStatusLabel"), QStringLiteral("Not Available"));
        // The labels hidden earlier must stay hidden after the texts are set again. isHidden()
        // reports the explicit hiding, while isVisible() would be false anyway in a dialog that is
        // not shown.
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("sdCardStatusLabel"))->isHidden());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("sdCardStatusLabel_text"))->isHidden());
    }
};

QTEST_MAIN(TestSensorInformation)
#include "tst_sensorinformation.moc"
