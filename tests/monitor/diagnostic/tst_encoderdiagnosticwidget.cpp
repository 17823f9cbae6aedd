/*
 * Checks what the encoder panel shows: records go in through setSensorInformation, and the texts
 * of its four groups of four cells are read back through group() and itemValue(). Records are
 * either built by hand with encoderRecord or decoded from the replies of an emulated scanner.
 * Further tests cover titles, clearing, language switches, the look of the title labels and
 * whether texts fit their labels. An encoder whose pulse count is 65535 counts as not in use
 * throughout. Language changes reach the panel as events, so the tests that install a translator
 * wait for languageChanged before they read the translated texts.
 */
#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"
#include "monitor/diagnostic/encoderdiagnosticwidget.h"

#include "handletestsupport.h"
#include "monitortestsupport.h"
#include "shippedlanguage.h"
#include "textcatalogue.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A small German catalogue of the panel's texts.
class EncoderCatalogue : public TextCatalogue
{
public:
    // The context must equal the one the panel translates its texts under, or no lookup would
    // match. The panel puts the cell's number after the translated "Encoder", so the second cell's
    // title becomes "Geber2".
    EncoderCatalogue()
        : TextCatalogue("EncoderDiagnosticWidget", {{QStringLiteral("Encoder input"), QStringLiteral("Encodereingang")},
                                                    {QStringLiteral("Encoder"), QStringLiteral("Geber")},
                                                    {QStringLiteral("NA"), QStringLiteral("n. v.")}})
    {
    }
};

// Gives all four encoders the same values, so that a test can hold every cell of a group against
// one expected text. A pulse of 65535 makes the encoders count as not in use. The pattern and the
// final speeds keep their defaults; tests that need them set them afterwards.
SensorInformationData encoderRecord(int pulse, int status, int speed)
{
    SensorInformationData data;
    for (int i = 0; i < 4; ++i) {
        data.encoderPulseCounts[i] = pulse;
        data.encoderDirections[i] = status;
        data.encoderSpeeds[i] = speed;
    }
    return data;
}

QString cell(const EncoderDiagnosticWidget &panel, int group, int item)
{
    return panel.group(group)->itemValue(item);
}

// The height a label's text takes as the painter lays it out in the label's font, from the top.
int paintedHeight(const QLabel *label)
{
    // The room is far larger than the panel's texts, so lines break only at the newlines in the
    // text itself. "\r\n40 [cm/sec]" therefore measures two lines, although the first one is
    // empty.
    const QRect room(0, 0, 100000, 100000);
    const int flags = int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    return label->fontMetrics().boundingRect(room, flags, label->text()).height();
}

} // namespace

// Every test builds its own panel, so no record is carried from one test to the next. Installed
// translators and the default locale belong to the whole process, which is why the tests that
// change them put them back at the end.
class TestEncoderDiagnosticWidget : public QObject
{
    Q_OBJECT

private slots:
    // For an encoder in use, statuses 0 to 2 show the speed, 3 shows it in brackets and -1, 4 and
    // 5 leave the velocity empty. For one not in use, only status 0 reads NA; any other status is
    // reported as invalid with the speed in brackets, even 1 and 2, which are directions for an
    // encoder in use.
    void encoderTexts_data()
    {
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("velocity");

        // The plain speed follows a line break and the bracketed one follows "--" and a line
        // break, so in both forms the number stands on the second line.
        const QString speed = "-25 [cm/sec]";
        QTest::newRow("used, -1") << true << -1 << "Invalid(-1)" << "";
        QTest::newRow("used, 0") << true << 0 << "Invalid(0)" << "\r\n" + speed;
        QTest::newRow("used, 1") << true << 1 << "Forward(+)" << "\r\n" + speed;
        QTest::newRow("used, 2") << true << 2 << "Reverse(-)" << "\r\n" + speed;
        QTest::newRow("used, 3") << true << 3 << "Invalid(3)" << "--\r\n(" + speed + ")";
        QTest::newRow("used, 4") << true << 4 << "Invalid(4)" << "";
        QTest::newRow("used, 5") << true << 5 << "Invalid(5)" << "";
        QTest::newRow("unused, -1") << false << -1 << "Invalid(-1)" << "--\r\n(" + speed + ")";
        QTest::newRow("unused, 0") << false << 0 << "NA" << "NA";
        QTest::newRow("unused, 1") << false << 1 << "Invalid(1)" << "--\r\n(" + speed + ")";
        QTest::newRow("unused, 2") << false << 2 << "Invalid(2)" << "--\r\n(" + speed + ")";
        QTest::newRow("unused, 3") << false << 3 << "Invalid(3)" << "--\r\n(" + speed + ")";
        QTest::newRow("unused, 4") << false << 4 << "Invalid(4)" << "--\r\n(" + speed + ")";
        QTest::newRow("unused, 5") << false << 5 << "Invalid(5)" << "--\r\n(" + speed + ")";
    }

    void encoderTexts()
    {
        QFETCH(bool, used);
        QFETCH(int, status);
        QFETCH(QString, direction);
        QFETCH(QString, velocity);
        EncoderDiagnosticWidget panel;
        // The pulse count alone decides whether an encoder is in use: 37 shows as a count, while
        // 65535 shows as NA whatever the status is.
        panel.setSensorInformation(encoderRecord(used ? 37 : 65535, status, -25));
        for (int encoder = 0; encoder < 4; ++encoder) {
            QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, encoder), direction);
            QCOMPARE(cell(panel, EncoderDiagnosticWidget::VelocityGroup, encoder), velocity);
            QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, encoder),
                used ? QStringLiteral("37 [count/scan]") : QStringLiteral("NA"));
        }
    }

    void agvStatus()
    {
        EncoderDiagnosticWidget panel;
        panel.show();
        // The AGV status group has three values, so its fourth cell stays hidden. isVisibleTo asks
        // about the cell relative to the panel, so the answer does not depend on the window being
        // on the screen yet.
        QVERIFY(!panel.findChild<QWidget *>("Item4Widget")->isVisibleTo(&panel));
        QCOMPARE(panel.group(EncoderDiagnosticWidget::AgvStatusGroup)->itemTitle(0), QStringLiteral("Pattern"));
        QCOMPARE(panel.group(EncoderDiagnosticWidget::AgvStatusGroup)->itemTitle(1), QStringLiteral("Final Velocity"));
        QCOMPARE(panel.group(EncoderDiagnosticWidget::AgvStatusGroup)->itemTitle(2), QStringLiteral("Final Angular Velocity"));

        // With all four encoders out of use, the pattern 3 and the speed 40 in the record must not
        // be shown: the three AGV status cells read NA.
        SensorInformationData none = encoderRecord(65535, 0, 0);
        none.encoderValue = 3;
        none.speed = 40;
        panel.setSensorInformation(none);
        for (int item = 0; item < 3; ++item)
            QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, item), QStringLiteral("NA"));

        // A single encoder in use, here the third, is enough for the common values to appear.
        // Pattern 0 is then a value like any other and shows as "0", not as NA, while the pulse
        // counts of the other encoders keep their NA.
        SensorInformationData one = none;
        one.encoderPulseCounts[2] = 12;
        one.encoderValue = 0;
        one.speed = 40;
        one.angularSpeed = -5;
        panel.setSensorInformation(one);
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 0), QStringLiteral("0"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 1), QStringLiteral("\r\n40 [cm/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 2), QStringLiteral("-5 [deg/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 2), QStringLiteral("12 [count/scan]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 1), QStringLiteral("NA"));
    }

    void titlesAndClearing()
    {
        EncoderDiagnosticWidget panel;
        const QStringList groups{"AGV status", "Direction", "Pulse Count", "Velocity"};
        for (int group = 0; group < 4; ++group)
            QCOMPARE(panel.group(group)->title(), groups.at(group));
        for (int group = 1; group < 4; ++group) {
            for (int item = 0; item < 4; ++item)
                QCOMPARE(panel.group(group)->itemTitle(item), QStringLiteral("Encoder%1").arg(item + 1));
        }
        // Index 4 is one past the last group, for which group() returns null.
        QVERIFY(!panel.group(4));
        panel.clearValues();
        // Clearing writes "--" into all four cells of each group, including the hidden fourth cell
        // of the AGV status group.
        for (int group = 0; group < 4; ++group) {
            for (int item = 0; item < 4; ++item)
                QCOMPARE(cell(panel, group, item), QStringLiteral("--"));
        }
        // Cells outside the four are ignored.
        panel.group(0)->setItemValue(4, "x");
        panel.group(0)->setItemTitle(-1, "x");
        panel.group(0)->setItemVisible(7, false);
        QCOMPARE(panel.group(0)->itemValue(4), QString());

        // setLanguage writes the values of the stored record again.
        panel.setSensorInformation(encoderRecord(10, 1, 3));
        // Clearing empties the cells but keeps the stored record, so the language change below
        // brings status 1 back as "Forward(+)". setLanguage emits languageChanged before it
        // returns, so nothing has to be waited for here.
        panel.clearValues();
        QSignalSpy changed(&panel, &EncoderDiagnosticWidget::languageChanged);
        panel.setLanguage("ja");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("ja"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, 0), QStringLiteral("Forward(+)"));
    }

    // The grey ground of the item titles looks, pixel for pixel and in size, as the style sheet
    // "background-color: rgb(220, 220, 220)" on the same label draws it, enabled and disabled.
    void titleGroundAsAStyleSheetDrawsIt_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    void titleGroundAsAStyleSheetDrawsIt()
    {
        QFETCH(bool, enabled);
        EncoderDiagnosticWidget panel;
        panel.resize(700, 400);
        panel.setEnabled(enabled);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QList<QLabel *> titles = panel.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Item\\d+TitleLabel$")));
        // Four groups of four cells give 16 title labels, the hidden ones included.
        QCOMPARE(titles.size(), 16);
        int compared = 0;
        for (QLabel *title : titles) {
            // Titles of hidden cells are not drawn.
            if (!title->isVisibleTo(&panel))
                continue;
            ++compared;
            QWidget *cell = title->parentWidget();
            // What the cell shows where the title is, with the title and then with a label of
            // the same text drawn by the style sheet over it.
            const QImage shown = cell->grab(title->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
            // A pixel near the label's corner stands for the ground rather than for the text.
            QCOMPARE(shown.pixelColor(1, 1), QColor(220, 220, 220));
            // The reference takes its text, font, alignment and geometry from the title, which
            // leaves the ground as the thing being compared. The cell is its parent and so
            // destroys it if a failing check leaves the test before the delete.
            auto *reference = new QLabel(title->text(), cell);
            reference->setFont(title->font());
            reference->setStyleSheet(QStringLiteral("background-color: rgb(220, 220, 220);"));
            reference->setFrameShape(QFrame::NoFrame);
            reference->setAlignment(title->alignment());
            reference->setGeometry(title->geometry());
            QCOMPARE(title->sizeHint(), reference->sizeHint());
            QCOMPARE(title->minimumSizeHint(), reference->minimumSizeHint());
            // Laid over the title, which its ground covers.
            reference->show();
            reference->raise();
            const QImage drawn = cell->grab(title->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, drawn);
            delete reference;
        }
        // Keeps the test from passing because the loop skipped the titles. With only the fourth
        // AGV status cell hidden, 15 of the 16 are compared.
        QVERIFY(compared >= 12);
    }

    // Every title and value is shown whole in each language of the application, the velocities
    // of two lines too: the groups grow where a language's script needs taller lines.
    void cellsShowTheirWholeTexts_data() { ShippedLanguage::rows(); }

    void cellsShowTheirWholeTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, switched);
        // With switched false the language is chosen before the panel is built, so its texts are
        // translated from the start. With switched true the panel is already shown and has to
        // change its texts and grow its groups afterwards.
        ShippedLanguage catalogue(language);
        QVERIFY(catalogue.isLoaded());
        if (!switched)
            QVERIFY(catalogue.choose());
        EncoderDiagnosticWidget panel;
        // Encoders not in use with an invalid status: every velocity takes two lines.
        panel.setSensorInformation(encoderRecord(65535, 5, -25));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        if (switched) {
            QVERIFY(catalogue.choose());
            // Changed texts only post layout requests. Delivering them now gives the labels their
            // new sizes before they are measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        // Makes sure of the two-line case: "--\r\n(-25 [cm/sec])" holds exactly one newline in
        // every language.
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::VelocityGroup, 0).count(QLatin1Char('\n')), 1);
        // Texts that do not fit are collected instead of failing at the first one, so that one run
        // names every label that is too small.
        QStringList cut;
        int measured = 0;
        for (int group = 0; group < EncoderDiagnosticWidget::GroupCount; ++group) {
            for (QLabel *label : panel.group(group)->findChildren<QLabel *>()) {
                if (!label->isVisible())
                    continue;
                const int needed = paintedHeight(label);
                if (needed > label->contentsRect().height())
                    cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4 px")
                               .arg(label->objectName(), label->text())
                               .arg(needed)
                               .arg(label->contentsRect().height());
                ++measured;
            }
        }
        // Each visible cell has a title label and a value label. Three groups show all their cells
        // and the AGV status group shows three, so four cells a group make 2 * (3 * 4 + 3) = 30
        // labels. Another count means that the loop measured the wrong set.
        QCOMPARE(measured, 2 * (3 * EncoderDiagnosticOnceWidget::CellCount + 3));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void languageChange()
    {
        EncoderDiagnosticWidget panel;
        panel.setSensorInformation(encoderRecord(65535, 0, 0));
        QSignalSpy changed(&panel, &EncoderDiagnosticWidget::languageChanged);
        const QLocale before;
        // The default locale is changed before the translator goes in, so it is already German
        // when the language event arrives; the signal is expected to carry "de".
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        EncoderCatalogue catalogue;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        // Installing a translator posts the language event to the top-level widgets, so the panel
        // reacts only once the event loop runs.
        QTRY_VERIFY(changed.count() > 0);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("de"));
        QCOMPARE(panel.findChild<QGroupBox *>("encoderDiagnosticGroupBox")->title(), QStringLiteral("Encodereingang"));
        QCOMPARE(panel.group(EncoderDiagnosticWidget::DirectionGroup)->itemTitle(1), QStringLiteral("Geber2"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 0), QStringLiteral("n. v."));
        QCoreApplication::removeTranslator(&catalogue);
        QLocale::setDefault(before);
    }

    // A language change before the first record keeps the cleared cells: the panel's default
    // record holds no scanner's values. After a record it writes that record's values again.
    void languageChangeShowsOnlyValuesTheScannerSent()
    {
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorInformationScript script;
        script.statuses[0] = 2;
        script.pattern = 4;
        script.pulses[0] = 9;
        script.speeds[0] = 15;
        // The handler holds its own copy of the script, so the values must be set before this
        // line. Fields not set keep the script's defaults.
        h.emulator->setHandler("SI", [script](const QByteArray &) { return QList<QByteArray>{script.reply()}; });
        EncoderDiagnosticWidget panel;
        panel.clearValues();
        connect(h.sensor.get(), &SafetySensor::sensorInformationReady, &panel, &EncoderDiagnosticWidget::setSensorInformation);
        QSignalSpy changed(&panel, &EncoderDiagnosticWidget::languageChanged);

        EncoderCatalogue catalogue;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QTRY_VERIFY(changed.count() > 0);
        QCOMPARE(panel.group(EncoderDiagnosticWidget::DirectionGroup)->itemTitle(0), QStringLiteral("Geber1"));
        for (int group = 0; group < EncoderDiagnosticWidget::GroupCount; ++group) {
            for (int item = 0; item < EncoderDiagnosticOnceWidget::CellCount; ++item)
                QCOMPARE(cell(panel, group, item), QStringLiteral("--"));
        }

        QSignalSpy records(h.sensor.get(), &SafetySensor::sensorInformationReady);
        h.sensor->startSensorInformation();
        QVERIFY(records.wait(TestWaits::eventMs));
        // Paused so that the values checked after the next language change come from the stored
        // record and not from a newer one.
        h.sensor->pauseSensorInformation();
        // Removing a translator is a language change too. The count taken before it tells the new
        // signal from the earlier ones.
        const int changesBefore = changed.count();
        QCoreApplication::removeTranslator(&catalogue);
        QTRY_VERIFY(changed.count() > changesBefore);
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 0), QStringLiteral("4"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, 0), QStringLiteral("Reverse(-)"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 0), QStringLiteral("9 [count/scan]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::VelocityGroup, 0), QStringLiteral("\r\n15 [cm/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 1), QStringLiteral("NA"));
    }

    // Records decoded from the scanner's replies.
    void recordsFromTheScanner()
    {
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorInformationScript script;
        // The first encoder runs in reverse; the second has status 3, so its speed 44 appears in
        // brackets. The third and fourth keep the script's defaults and are expected to show as
        // not in use.
        script.statuses[0] = 2;
        script.statuses[1] = 3;
        script.pattern = 5;
        script.pulses[0] = 120;
        script.pulses[1] = 7;
        script.speeds[0] = -30;
        script.speeds[1] = 44;
        script.finalSpeed = -28;
        script.angularSpeed = 9;
        h.emulator->setHandler("SI", [script](const QByteArray &) { return QList<QByteArray>{script.reply()}; });
        EncoderDiagnosticWidget panel;
        panel.clearValues();
        connect(h.sensor.get(), &SafetySensor::sensorInformationReady, &panel, &EncoderDiagnosticWidget::setSensorInformation);
        // The spy is in place before the sensor starts, so the first record cannot slip by unseen.
        QSignalSpy records(h.sensor.get(), &SafetySensor::sensorInformationReady);
        h.sensor->startSensorInformation();
        QVERIFY(records.wait(TestWaits::eventMs));
        h.sensor->pauseSensorInformation();
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 0), QStringLiteral("5"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 1), QStringLiteral("\r\n-28 [cm/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::AgvStatusGroup, 2), QStringLiteral("9 [deg/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, 0), QStringLiteral("Reverse(-)"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::VelocityGroup, 0), QStringLiteral("\r\n-30 [cm/sec]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 0), QStringLiteral("120 [count/scan]"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, 1), QStringLiteral("Invalid(3)"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::VelocityGroup, 1), QStringLiteral("--\r\n(44 [cm/sec])"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::DirectionGroup, 2), QStringLiteral("NA"));
        QCOMPARE(cell(panel, EncoderDiagnosticWidget::PulseCountGroup, 3), QStringLiteral("NA"));
    }
};

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestEncoderDiagnosticWidget)
#include "tst_encoderdiagnosticwidget.moc"
