/*
 * Checks InputOutputWidget, a strip with OSSD, warning and auxiliary lamps and labels for area,
 * error, speed and pattern. The tests call its setters and find its parts by object name, then
 * compare visibility, text and the lamps' pictures pixel by pixel with a resource picture carrying
 * a caption. Several tests compare two strips instead: one that got its calls before the first
 * show against one that got them after, or one given a list of lamps against one given them
 * singly. stripState and layoutHints turn a strip into lists of text for this, so that a
 * difference can be read in the failure message.
 */
#include "monitor/iopanel/inputoutputwidget.h"
#include "monitortestsupport.h"
#include "paintcounter.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLayoutItem>
#include <QtTest>

#include <functional>

using AuxLamps = QVector<QPair<int, bool>>;
using PanelCalls = std::function<void(InputOutputWidget &)>;
// Test data is stored in a QVariant, which needs this declaration for a std::function type, and it
// has to stand outside the unnamed namespace. The vector of pairs needs none, but its alias keeps
// the comma of the pair out of macros such as QFETCH.
Q_DECLARE_METATYPE(PanelCalls)

namespace {

// Searches the whole tree below the panel and gives null when no part has the name. The object
// names are thus part of what the tests rely on: renaming one in the widget breaks them.
QWidget *part(const QWidget &panel, const char *name)
{
    return panel.findChild<QWidget *>(QLatin1String(name));
}

QString textOf(const QWidget &panel, const char *name)
{
    // A label that is not found gives "<missing>", so it cannot be taken for a label with an empty
    // text.
    const auto *label = panel.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

bool shown(const QWidget &panel, const char *name)
{
    // Asks whether the part would be visible if the panel were, so it also works on a panel that
    // is not on screen. A part inside a hidden group counts as not shown, whatever its own state,
    // and so does a name that is not found.
    const QWidget *widget = part(panel, name);
    return widget && widget->isVisibleTo(&panel);
}

QImage lampImage(const QWidget &panel, const char *name)
{
    // A label without a picture, or no label at all, gives a null image. The tests use this to
    // tell a lamp that was never painted from a painted one.
    const auto *label = panel.findChild<QLabel *>(QLatin1String(name));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// The colour of the lamp: the picture's middle row, away from the caption, sampled at the side.
QString lampColour(const QWidget &panel, const char *name)
{
    const QImage image = lampImage(panel, name);
    if (image.isNull())
        return QStringLiteral("none");
    // The sample lies in the middle column, five rows below the top edge: for a picture 50 pixels
    // wide that is (25, 5).
    const QRgb pixel = image.pixel(image.width() / 2, 5);
    // The colours need a clear lead: red 200 against green 100 is "red", while a lead of 60 or
    // less is not. A gray lamp has the two within 20 of each other and is not fully transparent.
    // What falls between these gives "?", which matches no expected colour.
    if (qRed(pixel) > qGreen(pixel) + 60)
        return QStringLiteral("red");
    if (qGreen(pixel) > qRed(pixel) + 60)
        return QStringLiteral("green");
    if (qAbs(qRed(pixel) - qGreen(pixel)) < 20 && qAlpha(pixel) > 0)
        return QStringLiteral("gray");
    return QStringLiteral("?");
}

const char *const lampNames[] = {"output0", "output1", "output2", "lockoutOutput", "mutResetOutput0",
    "mutResetOutput1", "cleanOutput"};

// What a user can tell of the strip: each lamp's picture and whether it is on show, each
// label's text, and the hints the page lays the strip out by.
QStringList stripState(InputOutputWidget &panel)
{
    QStringList state;
    for (const char *name : lampNames) {
        const QImage image = lampImage(panel, name);
        // Copies the raw pixels. For a null image the size is 0 and the bytes are empty, so an
        // unpainted lamp is recorded as well.
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
        // The dimensions go in beside the pixels because the same bytes could belong to another
        // shape. Base64 contains no percent sign, so the arg calls that follow cannot mistake a
        // part of it for a placeholder.
        state << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(shown(panel, name))
                     .arg(QString::fromLatin1(bits.toBase64()))
                     .arg(image.isNull() ? QStringLiteral("null") : QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
    }
    // Labels that show a picture have an empty text and are left out here; the lamps are already
    // covered above. The children come in the same order for two panels built alike, so the lists
    // can be compared entry by entry.
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            state << label->objectName() + QLatin1Char('=') + label->text();
    }
    state << QStringLiteral("hint %1x%2 min %3x%4").arg(panel.sizeHint().width()).arg(panel.sizeHint().height())
                 .arg(panel.minimumSizeHint().width()).arg(panel.minimumSizeHint().height());
    return state;
}

// The hints a layout takes of each part of the strip.
QStringList layoutHints(InputOutputWidget &panel)
{
    QStringList hints;
    hints << QStringLiteral("strip %1x%2 %3x%4").arg(panel.sizeHint().width()).arg(panel.sizeHint().height())
                 .arg(panel.minimumSizeHint().width()).arg(panel.minimumSizeHint().height());
    for (QWidget *part : panel.findChildren<QWidget *>()) {
        // A temporary layout item around the part, which it does not own. It answers as a layout
        // would see the part, with size policy and limits applied, and reports an empty size for a
        // part that has been hidden.
        const QWidgetItem item(part);
        hints << QStringLiteral("%1 %2x%3 %4x%5 %6x%7").arg(part->objectName())
                     .arg(item.sizeHint().width()).arg(item.sizeHint().height())
                     .arg(item.minimumSize().width()).arg(item.minimumSize().height())
                     .arg(item.maximumSize().width()).arg(item.maximumSize().height());
    }
    return hints;
}

} // namespace

// The tests share no state: each builds its own panel, and the slots ending in _data feed the slot
// of the same name.
class TestInputOutputWidget : public QObject
{
    Q_OBJECT

private slots:
    // Fixes what a new strip looks like before a call reaches it: area number 0, three gray output
    // lamps, and the error, speed, pattern and auxiliary parts hidden.
    void construction()
    {
        InputOutputWidget panel;
        panel.show();
        QCOMPARE(panel.objectName(), QStringLiteral("InputOutputWidget"));
        QCOMPARE(panel.windowTitle(), QStringLiteral("IOControl"));
        QCOMPARE(panel.minimumHeight(), 75);
        QCOMPARE(textOf(panel, "areaNumber"), QStringLiteral("0"));
        QVERIFY(shown(panel, "areaNumberWidget"));
        QVERIFY(!shown(panel, "errorNumberWidget"));
        QVERIFY(!shown(panel, "errMessageGroupBox"));
        QVERIFY(!shown(panel, "speedGroupBox"));
        QVERIFY(!shown(panel, "patternGroupBox"));
        for (const char *lamp : {"lockoutOutput", "mutResetOutput0", "mutResetOutput1", "cleanOutput"})
            QVERIFY(!shown(panel, lamp));
        for (const char *lamp : {"output0", "output1", "output2"}) {
            QVERIFY(shown(panel, lamp));
            // The size is read after show, once the layout has placed the lamps.
            QCOMPARE(part(panel, lamp)->size(), QSize(50, 50));
            QCOMPARE(lampColour(panel, lamp), QStringLiteral("gray"));
        }
        // Compares the complete picture, caption included, where lampColour above looks at a
        // single pixel.
        QCOMPARE(lampImage(panel, "output0"), captionedLamp(":/InputOutputWidget/gray", "OSSD\n1/2"));
        QCOMPARE(lampImage(panel, "output1"), captionedLamp(":/InputOutputWidget/gray", "WARN\n1"));
        QCOMPARE(textOf(panel, "areaNumberTitle"), QStringLiteral("Area number"));
        QCOMPARE(textOf(panel, "errorMessageTitle"), QStringLiteral("Error detail"));
        QCOMPARE(textOf(panel, "patternNumberTitle"), QStringLiteral("Pattern number"));
    }

    // Each row names a branch in calls(), the number passed to it, a widget with its expected
    // visibility and a label with its expected text. Checking both shows where a setter hides a
    // part without clearing its text, or the reverse.
    void calls_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");

        // Errors 0 and 64 show dashes. From 65 the number appears in hexadecimal: 65 is 4 x 16 +
        // 1, so "41", and 198 is 12 x 16 + 6, so "C6".
        QTest::newRow("error 64") << "error" << 64 << "errorNumberWidget" << true << "errorNumber" << "--";
        QTest::newRow("error 0") << "error" << 0 << "errorNumberWidget" << true << "errorNumber" << "--";
        QTest::newRow("error 65") << "error" << 65 << "errorNumberWidget" << true << "errorNumber" << "41";
        QTest::newRow("error 198") << "error" << 198 << "errorNumberWidget" << true << "errorNumber" << "C6";
        // calls() sets error 198 beforehand. With -1 the widget is hidden but its label keeps the
        // old "C6", unlike area -1 below, which hides the widget and also writes dashes.
        QTest::newRow("error -1") << "error" << -1 << "errorNumberWidget" << false << "errorNumber" << "C6";
        QTest::newRow("area -1") << "area" << -1 << "areaNumberWidget" << false << "areaNumber" << "--";
        QTest::newRow("area 0") << "area" << 0 << "areaNumberWidget" << true << "areaNumber" << "0";
        QTest::newRow("area 31") << "area" << 31 << "areaNumberWidget" << true << "areaNumber" << "31";
        QTest::newRow("velocity") << "velocity" << 120 << "speedGroupBox" << true << "velocity" << "120 [cm/sec]";
        // With the flag false the number is not written either; the label stays empty. The same
        // holds for the hidden pattern number.
        QTest::newRow("velocity hidden") << "velocity hidden" << 120 << "speedGroupBox" << false << "velocity" << "";
        // The angular velocity shows only when both the profile and the call allow it. The label
        // takes the text in all three cases, even while it is hidden.
        QTest::newRow("angular, both flags") << "angular both" << -15 << "angleVelocityWidget" << true << "angleVelocity" << "-15 [deg/sec]";
        QTest::newRow("angular, call only") << "angular call" << 7 << "angleVelocityWidget" << false << "angleVelocity" << "7 [deg/sec]";
        QTest::newRow("angular, profile only") << "angular profile" << 7 << "angleVelocityWidget" << false << "angleVelocity" << "7 [deg/sec]";
        // Pattern numbers come in counted from 0 and are shown counted from 1, so 7 reads "8".
        QTest::newRow("pattern 0") << "pattern" << 0 << "patternGroupBox" << true << "patternNumber" << "1";
        QTest::newRow("pattern 7") << "pattern" << 7 << "patternGroupBox" << true << "patternNumber" << "8";
        QTest::newRow("pattern hidden") << "pattern hidden" << 7 << "patternGroupBox" << false << "patternNumber" << "";
        // setErrorDetails and setDetails share one box and differ in the title they put on it.
        QTest::newRow("error details") << "errorDetails" << 0 << "errMessageGroupBox" << true << "errorMessageTitle" << "Error details";
        QTest::newRow("error details text") << "errorDetails" << 0 << "errMessageGroupBox" << true << "errorMessage" << "text";
        QTest::newRow("no error details") << "noErrorDetails" << 0 << "errMessageGroupBox" << false << "errorMessage" << "";
        QTest::newRow("details") << "details" << 0 << "errMessageGroupBox" << true << "errorMessageTitle" << "Details";
        // An empty text closes the box when it goes to setErrorDetails, but setDetails ignores it
        // and leaves the earlier text standing.
        QTest::newRow("empty details keep the box") << "emptyDetails" << 0 << "errMessageGroupBox" << true << "errorMessage" << "text";
    }

    void calls()
    {
        QFETCH(QString, call);
        QFETCH(int, value);
        QFETCH(QString, widget);
        QFETCH(bool, visible);
        QFETCH(QString, label);
        QFETCH(QString, text);
        InputOutputWidget panel;
        panel.show();
        if (call == "error") {
            // Leaves a known text behind, so that the case with -1 can show whether it is cleared.
            panel.setErrorNumber(198);
            panel.setErrorNumber(value);
        } else if (call == "area") {
            panel.setAreaNumber(value);
        } else if (call == "velocity") {
            panel.setVelocity(value, true);
        } else if (call == "velocity hidden") {
            panel.setVelocity(value, false);
        } else if (call.startsWith("angular")) {
            // Opens the speed group first: shown() looks at the parents too, and the angular part
            // could not count as visible inside a hidden group.
            panel.setVelocity(1, true);
            panel.applyProfile(QJsonObject{{"isVisible", true},
                {"isEncoderAngleVelocitySpeedVisibleEnable", call != "angular call"}});
            // The two comparisons with the call name give the three cases: "angular both" passes
            // true twice, "angular call" turns off the profile's flag, and "angular profile" turns
            // off the argument.
            panel.setAngularVelocity(value, call != "angular profile");
        } else if (call == "pattern") {
            panel.setPatternNumber(value, true);
        } else if (call == "pattern hidden") {
            panel.setPatternNumber(value, false);
        } else if (call == "errorDetails") {
            panel.setErrorDetails("text");
        } else if (call == "noErrorDetails") {
            panel.setErrorDetails("text");
            panel.setErrorDetails(QString());
        } else if (call == "details") {
            panel.setErrorDetails("text");
            panel.setDetails("more");
        } else if (call == "emptyDetails") {
            panel.setErrorDetails("text");
            panel.setDetails(QString());
        }
        // qPrintable points into a temporary that lives to the end of the full expression, long
        // enough for the lookup.
        QCOMPARE(shown(panel, qPrintable(widget)), visible);
        QCOMPARE(textOf(panel, qPrintable(label)), text);
    }

    void lamps()
    {
        InputOutputWidget panel;
        panel.show();
        // On is red and off is green for both kinds of lamp. OSSD lamp 0 is output0, while the
        // warning lamps 0 and 1 are output1 and output2.
        panel.setOssdLamp(0, true);
        panel.setWarningLamp(0, false);
        panel.setWarningLamp(1, true);
        QCOMPARE(lampImage(panel, "output0"), captionedLamp(":/InputOutputWidget/red", "OSSD\n1/2"));
        QCOMPARE(lampImage(panel, "output1"), captionedLamp(":/InputOutputWidget/green", "WARN\n1"));
        QCOMPARE(lampImage(panel, "output2"), captionedLamp(":/InputOutputWidget/red", "WARN\n2"));
        // Indexes outside the pair change nothing.
        const QImage before = lampImage(panel, "output1");
        // The valid indexes are 0 and 1, so 2 and -1 lie just outside on either side.
        panel.setOssdLamp(2, true);
        panel.setWarningLamp(-1, true);
        QCOMPARE(lampImage(panel, "output1"), before);

        // Dual protection: the third lamp goes, the second shows the second OSSD pair.
        panel.dualProtectionEnabled(true);
        QVERIFY(panel.isDualProtection());
        QVERIFY(!shown(panel, "output2"));
        // In dual protection output1 changes its role: it was the first warning lamp and now takes
        // OSSD lamp 1, caption included.
        panel.setOssdLamp(1, false);
        QCOMPARE(lampImage(panel, "output1"), captionedLamp(":/InputOutputWidget/green", "OSSD\n3/4"));
        // A reset must also end dual protection: the third lamp returns and output1 gets its
        // warning caption back, both in gray.
        panel.resetIndicators();
        QVERIFY(shown(panel, "output2"));
        QCOMPARE(lampImage(panel, "output2"), captionedLamp(":/InputOutputWidget/gray", "WARN\n2"));
        QCOMPARE(lampImage(panel, "output1"), captionedLamp(":/InputOutputWidget/gray", "WARN\n1"));
    }

    // Whichever state a new panel shows first, and whatever follows, each lamp is its colour's
    // picture with its caption.
    void lampsWhateverComesFirst_data()
    {
        // The steps are words separated by spaces, applied in order by the test below. The
        // expected resources are listed for output0, output1 and output2; a lamp that no step
        // touches stays gray.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString red = QStringLiteral(":/InputOutputWidget/red");
        const QString green = QStringLiteral(":/InputOutputWidget/green");
        const QString gray = QStringLiteral(":/InputOutputWidget/gray");
        QTest::newRow("ossd off first") << "ossd-off warn-on" << QStringList{green, red, gray};
        QTest::newRow("ossd on first") << "ossd-on warn-off" << QStringList{red, green, gray};
        QTest::newRow("warning off first") << "warn2-off ossd-off" << QStringList{green, gray, green};
        // An auxiliary lamp is painted before the output lamps are, so the pictures of the two
        // groups must not get mixed up.
        QTest::newRow("aux lamp first") << "aux warn2-off ossd-on" << QStringList{red, gray, green};
        QTest::newRow("off twice") << "ossd-off ossd-off" << QStringList{green, gray, gray};
    }

    void lampsWhateverComesFirst()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        InputOutputWidget panel;
        panel.show();
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            // Both words of a pair share one branch and the ending decides the state: "ossd-on"
            // passes true, "ossd-off" false.
            if (step == QLatin1String("ossd-on") || step == QLatin1String("ossd-off"))
                panel.setOssdLamp(0, step.endsWith(QLatin1String("on")));
            else if (step == QLatin1String("warn-on") || step == QLatin1String("warn-off"))
                panel.setWarningLamp(0, step.endsWith(QLatin1String("on")));
            else if (step == QLatin1String("warn2-off"))
                panel.setWarningLamp(1, false);
            else if (step == QLatin1String("aux"))
                panel.setAuxLamp(InputOutputWidget::Clean, true);
        }
        QCOMPARE(lampImage(panel, "output0"), captionedLamp(expected.at(0), "OSSD\n1/2"));
        QCOMPARE(lampImage(panel, "output1"), captionedLamp(expected.at(1), "WARN\n1"));
        QCOMPARE(lampImage(panel, "output2"), captionedLamp(expected.at(2), "WARN\n2"));
        // The auxiliary lamp has its own caption and is red when switched on.
        if (steps.contains(QLatin1String("aux")))
            QCOMPARE(lampImage(panel, "cleanOutput"), captionedLamp(QStringLiteral(":/InputOutputWidget/red"), "Clean!"));
    }

    // Calls a strip takes before its first show leave it, once shown, as the same calls made
    // after its first show do.
    void callsBeforeFirstShow_data()
    {
        // The calls are stored as functions that take a panel, so that the very same calls can be
        // made on two panels.
        QTest::addColumn<PanelCalls>("calls");
        QTest::newRow("none") << PanelCalls([](InputOutputWidget &) {});
        QTest::newRow("reset again") << PanelCalls([](InputOutputWidget &p) { p.resetIndicators(); });
        QTest::newRow("ossd on") << PanelCalls([](InputOutputWidget &p) { p.setOssdLamp(0, true); });
        // The reset has to take back what was set before the first show, not just what has already
        // been painted.
        QTest::newRow("warning off, then reset") << PanelCalls([](InputOutputWidget &p) {
            p.setWarningLamp(1, false);
            p.resetIndicators();
        });
        QTest::newRow("reset, then warnings") << PanelCalls([](InputOutputWidget &p) {
            p.resetIndicators();
            p.setWarningLamp(0, true);
            p.setWarningLamp(1, false);
        });
        // Changes which lamps are on show and what output1 means, both before the strip has been
        // shown.
        QTest::newRow("dual protection") << PanelCalls([](InputOutputWidget &p) {
            p.dualProtectionEnabled(true);
            p.setOssdLamp(1, false);
        });
        // Mixes the list form with a single call, and switches off a lamp that was never on.
        QTest::newRow("aux lamps") << PanelCalls([](InputOutputWidget &p) {
            p.setAuxLamps({{InputOutputWidget::Muting1, true}, {InputOutputWidget::Clean, true}});
            p.setAuxLamp(InputOutputWidget::Lockout, false);
        });
        QTest::newRow("values") << PanelCalls([](InputOutputWidget &p) {
            p.setAreaNumber(4);
            p.setErrorNumber(178);
            p.setErrorDetails(QStringLiteral("text"));
        });
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // enough.
        QTest::newRow("language change") << PanelCalls([](InputOutputWidget &p) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&p, &change);
        });
    }

    void callsBeforeFirstShow()
    {
        QFETCH(PanelCalls, calls);
        // The first panel takes the calls before show, the second after it; that order is the only
        // difference between them.
        InputOutputWidget early;
        calls(early);
        early.show();
        InputOutputWidget late;
        late.show();
        calls(late);
        // Lets posted events, such as pending layout requests, run for both panels before their
        // states and hints are read.
        QCoreApplication::processEvents();
        QCOMPARE(stripState(early), stripState(late));
        // Two strips without pictures would also compare equal, so this makes sure that the lamps
        // have really been painted.
        QCOMPARE(lampImage(early, "output0").isNull(), false);
    }

    // Before its first show the strip lays out as it does once shown: the lamps' pictures
    // change none of the hints its page and its layouts take.
    void hintsBeforeFirstShow()
    {
        // Stays unshown. The other panel is shown and hidden again, so at the comparison both are
        // off screen and differ only in having been shown once.
        InputOutputWidget hidden;
        InputOutputWidget shownOnce;
        shownOnce.show();
        shownOnce.hide();
        // Makes the comparison mean something: the lamps of this panel do hold pictures by now.
        QVERIFY(!lampImage(shownOnce, "output0").isNull());
        QCOMPARE(layoutHints(hidden), layoutHints(shownOnce));
    }

    void auxLamps_data()
    {
        // There are six kinds but four labels: kinds 0 and 2 share mutResetOutput0, and kinds 1
        // and 3 share mutResetOutput1, told apart by their captions alone.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("muting 1") << 0 << "mutResetOutput0" << "Muting\n1";
        QTest::newRow("muting 2") << 1 << "mutResetOutput1" << "Muting\n2";
        QTest::newRow("reset 1") << 2 << "mutResetOutput0" << "Reset\n1";
        QTest::newRow("reset 2") << 3 << "mutResetOutput1" << "Reset\n2";
        QTest::newRow("clean") << 4 << "cleanOutput" << "Clean!";
        QTest::newRow("lockout") << 5 << "lockoutOutput" << "Lockout";
    }

    void auxLamps()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        InputOutputWidget panel;
        panel.show();
        panel.setAuxLamp(kind, true);
        QVERIFY(shown(panel, qPrintable(label)));
        QCOMPARE(lampImage(panel, qPrintable(label)), captionedLamp(":/InputOutputWidget/red", caption));
        // Switching off hides the lamp and leaves its red picture as it was, unlike an output
        // lamp, which turns green.
        panel.setAuxLamp(kind, false);
        QVERIFY(!shown(panel, qPrintable(label)));
        QCOMPARE(lampImage(panel, qPrintable(label)), captionedLamp(":/InputOutputWidget/red", caption));
    }

    // The order within a list matters because muting and reset of one number share a label. An
    // entry that is on paints and shows it; one that is off only hides it.
    void auxLampsTogether_data()
    {
        QTest::addColumn<AuxLamps>("lamps");
        using L = AuxLamps;
        QTest::newRow("muting and reset 1 on") << L{{0, true}, {2, true}};
        // Muting paints the shared lamp and reset then hides it, so the lamp ends hidden with the
        // muting picture still on it.
        QTest::newRow("muting on, reset off") << L{{0, true}, {2, false}};
        QTest::newRow("muting off, reset on") << L{{0, false}, {2, true}};
        // The first label is painted by muting 1 and hidden by reset 1; the second is hidden by
        // muting 2 and then shown with the caption of reset 2.
        QTest::newRow("dual: both pairs") << L{{0, true}, {1, false}, {2, false}, {3, true}};
        QTest::newRow("reset before muting") << L{{2, true}, {0, false}};
        QTest::newRow("clean and lockout") << L{{4, true}, {5, false}, {0, true}};
        // Kind 6 is none of the six and acts on all four lamps. It hides them in the middle of the
        // list, and reset 1 then brings its own lamp back.
        QTest::newRow("all four among them") << L{{0, true}, {6, false}, {2, true}};
        // An empty list must leave the lamps as they are.
        QTest::newRow("none") << L{};
    }

    // Together the lamps end as one call after the other leaves them.
    void auxLampsTogether()
    {
        QFETCH(AuxLamps, lamps);
        InputOutputWidget together;
        InputOutputWidget oneByOne;
        together.show();
        oneByOne.show();
        together.setAuxLamps(lamps);
        // The single calls define the expected result, in the order of the list; the picture is
        // compared even for lamps that end up hidden.
        for (const QPair<int, bool> &lamp : lamps)
            oneByOne.setAuxLamp(lamp.first, lamp.second);
        for (const char *lamp : {"mutResetOutput0", "mutResetOutput1", "cleanOutput", "lockoutOutput"}) {
            QCOMPARE(shown(together, lamp), shown(oneByOne, lamp));
            QCOMPARE(lampImage(together, lamp), lampImage(oneByOne, lamp));
        }
    }

    // Muting 1 and reset 1 share a lamp: a scan reporting both again leaves it as it was and
    // does not paint it again.
    void sharedLampPaintedOnce()
    {
        InputOutputWidget panel;
        panel.show();
        // Paint events come only once the window is exposed, so counting has to wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto *lamp = panel.findChild<QLabel *>(QStringLiteral("mutResetOutput0"));
        auto *area = panel.findChild<QLabel *>(QStringLiteral("areaNumber"));
        QVERIFY(lamp && area);
        PaintCounter paints;
        paints.watch(lamp);
        const QVector<QPair<int, bool>> both{{InputOutputWidget::Muting1, true}, {InputOutputWidget::Reset1, true}};
        panel.setAuxLamps(both);
        // Waits until the first painting has happened, so that it does not fall into the counts of
        // the loop.
        QTRY_VERIFY(paints.of(lamp) > 0);
        const QImage shownLamp = lampImage(panel, "mutResetOutput0");
        // Starts at 1 because a new strip already shows area 0; each pass then changes the area
        // number and is sure to cause a repaint.
        for (int scan = 1; scan <= 3; ++scan) {
            const int lampPaints = paints.of(lamp);
            panel.setAuxLamps(both);
            // The area number changes with the same scan; the window's repaint that paints it
            // would hold the lamp's had it changed.
            panel.setAreaNumber(scan);
            // Waits for a repaint of the window that covers the area label. Without it, an
            // unchanged count could simply mean that nothing had been painted yet.
            QVERIFY(paints.windowRepainted(area));
            QCOMPARE(paints.of(lamp), lampPaints);
            // The picture is checked as well as the count, since a lamp switched from one caption
            // to the other and back would end up looking the same only if reset 1 came last again.
            QCOMPARE(lampImage(panel, "mutResetOutput0"), shownLamp);
        }
    }

    // A kind outside 0 to 5, on either side, shows or hides all four auxiliary labels at once.
    void otherAuxKindSetsAllFour()
    {
        InputOutputWidget panel;
        panel.show();
        panel.setAuxLamp(6, true);
        for (const char *lamp : {"lockoutOutput", "mutResetOutput0", "mutResetOutput1", "cleanOutput"}) {
            QVERIFY(shown(panel, lamp));
            // Shown without being painted.
            QVERIFY(lampImage(panel, lamp).isNull());
        }
        panel.setAuxLamp(-1, false);
        for (const char *lamp : {"lockoutOutput", "mutResetOutput0", "mutResetOutput1", "cleanOutput"})
            QVERIFY(!shown(panel, lamp));
    }

    // The groups and the angular flag must be real booleans in the JSON. A missing entry or the
    // string "true" reads as false, as QJsonValue does not convert strings.
    void profile_data()
    {
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("angular");
        QTest::newRow("visible") << QJsonObject{{"isVisible", true}, {"isEncoderAngleVelocitySpeedVisibleEnable", true}} << true << true;
        QTest::newRow("no isVisible") << QJsonObject{{"widget_name", "inputoutputwidget"}} << false << false;
        QTest::newRow("isVisible a string") << QJsonObject{{"isVisible", "true"}, {"isEncoderAngleVelocitySpeedVisibleEnable", "true"}} << false << false;
        QTest::newRow("hidden") << QJsonObject{{"isVisible", false}} << false << false;
    }

    void profile()
    {
        QFETCH(QJsonObject, profile);
        QFETCH(bool, groups);
        QFETCH(bool, angular);
        InputOutputWidget panel;
        panel.show();
        // The angular flag of an earlier profile does not survive.
        panel.applyProfile(QJsonObject{{"isVisible", true}, {"isEncoderAngleVelocitySpeedVisibleEnable", true}});
        // The second profile replaces the first one completely: a flag it does not mention falls
        // back to false instead of keeping its earlier value.
        panel.applyProfile(profile);
        QCOMPARE(shown(panel, "outputGroupBox"), groups);
        QCOMPARE(shown(panel, "auxGroupBox"), groups);
        QCOMPARE(panel.isAngularVelocityVisible(), angular);
    }

    // The encoder input opens and closes the speed and pattern groups together, without a speed or
    // pattern having been set.
    void encoderAndDetails()
    {
        InputOutputWidget panel;
        panel.show();
        panel.encoderInputEnabled(true);
        QVERIFY(shown(panel, "speedGroupBox"));
        QVERIFY(shown(panel, "patternGroupBox"));
        panel.encoderInputEnabled(false);
        QVERIFY(!shown(panel, "speedGroupBox"));
        QVERIFY(!shown(panel, "patternGroupBox"));
    }

    // Errors 177 to 184 and 185 to 192 use the same eight pictures, so 185 repeats 177 and 192
    // repeats 184. Error 193 has a picture of its own, and 176 and 194 are the nearest numbers
    // outside, which have none.
    void contaminationPictures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("resource");
        QTest::newRow("177") << 177 << "contami0";
        QTest::newRow("185") << 185 << "contami0";
        QTest::newRow("178") << 178 << "contami30";
        QTest::newRow("186") << 186 << "contami30";
        QTest::newRow("184") << 184 << "contami240";
        QTest::newRow("192") << 192 << "contami240";
        QTest::newRow("193") << 193 << "contami_all";
        QTest::newRow("176") << 176 << "";
        QTest::newRow("194") << 194 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void contaminationPictures()
    {
        QFETCH(int, error);
        QFETCH(QString, resource);
        // The picture is asked for directly, so the panel need not be shown.
        InputOutputWidget panel;
        const QPixmap picture = panel.contaminationPixmap(error);
        if (resource.isEmpty()) {
            QVERIFY(picture.isNull());
            return;
        }
        // The expected picture is scaled from the same resource with the same aspect and smoothing
        // options, because another scaling mode would give other pixels.
        const QPixmap source(":/InputOutputWidget/" + resource);
        QCOMPARE(source.size(), QSize(256, 256));
        QCOMPARE(picture.size(), QSize(98, 98));
        QCOMPARE(picture.toImage(), source.scaled(98, 98, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    }

    void contaminationPicturesDiffer()
    {
        InputOutputWidget panel;
        QSet<QByteArray> seen;
        // Takes the first run of eight error numbers. Equal pictures would fall together in the
        // set, so a size of 8 proves that no two are alike, including those whose resources are
        // not named in the test above.
        for (int error = 177; error <= 184; ++error) {
            const QImage image = panel.contaminationPixmap(error).toImage();
            seen.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
        }
        QCOMPARE(seen.size(), 8);
    }

    void lampPictures()
    {
        // A resource that cannot be loaded gives an empty pixmap with size 0 x 0, so the size
        // check also proves that the pictures are there.
        for (const char *name : {":/InputOutputWidget/red", ":/InputOutputWidget/green", ":/InputOutputWidget/gray",
                 ":/SensorMonitorWidget/on", ":/SensorMonitorWidget/off"})
            QCOMPARE(QPixmap(QLatin1String(name)).size(), QSize(32, 32));
    }

    void languageChange()
    {
        InputOutputWidget panel;
        panel.setAreaNumber(3);
        // Sent to a panel that has not been shown. The titles are set again, while the area number
        // 3 set before is lost until somebody sets it anew.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(textOf(panel, "areaNumberTitle"), QStringLiteral("Area number"));
        // The value labels take empty texts until the next scan.
        QCOMPARE(textOf(panel, "areaNumber"), QString());
    }
};

// Provides the application object that the widgets and pixmaps need. The moc file follows the
// class because the class is defined in this source file.
QTEST_MAIN(TestInputOutputWidget)
#include "tst_inputoutputwidget.moc"
