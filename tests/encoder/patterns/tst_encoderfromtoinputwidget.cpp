/*
 * Checks a pair of speed boxes that form a range, where the value of each box bounds the other.
 * Values enter by typing, by setters that announce the change, or by silent setters. The announced
 * way also moves the other box's bound and colours the text against a band near zero; the silent
 * way does neither. Lowering the outer limits can change a value, and that change is then
 * announced like the others.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "encoder/patterns/encoderfromtoinputwidget.h"

namespace {

// Compared with the widget's style sheet character for character, so both texts must change
// together with the widget.
const QString kRed = QStringLiteral("QSpinBox{color: red;}");
const QString kNormal = QStringLiteral("QSpinBox{color: none;}");

// A shown speed range with its two boxes at hand.
struct RangeWindow
{
    RangeWindow()
    {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    QSpinBox *from() const { return widget.findChild<QSpinBox *>(QStringLiteral("FromSpinBox")); }
    QSpinBox *to() const { return widget.findChild<QSpinBox *>(QStringLiteral("ToSpinBox")); }

    static void type(QSpinBox *box, int value)
    {
        // The digits must replace the old number, hence the selection, and Return commits the
        // result.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }

    EncoderFromToInputWidget widget;
};

} // namespace

class TestEncoderFromToInputWidget : public QObject
{
    Q_OBJECT

private slots:
    void newWidget();
    void boxesBoundEachOther();
    void bandColoursTheText_data();
    void bandColoursTheText();
    void silentSetKeepsColourAndSignals();
    void lowerLimitClampsAndPassesOn();
};

void TestEncoderFromToInputWidget::newWidget()
{
    RangeWindow w;
    QCOMPARE(w.from()->minimum(), -2000);
    QCOMPARE(w.from()->maximum(), 2000);
    QCOMPARE(w.to()->minimum(), -2000);
    QCOMPARE(w.to()->maximum(), 2000);
    w.widget.setContentText(QStringLiteral("Static 1"));
    w.widget.setFromLabelText(QStringLiteral("From [cm/s]"));
    w.widget.setToLabelText(QStringLiteral("To [cm/s]"));
    QCOMPARE(w.widget.findChild<QLabel *>(QStringLiteral("ContentLabel"))->text(), QStringLiteral("Static 1"));
    QCOMPARE(w.widget.findChild<QLabel *>(QStringLiteral("FromLabel"))->text(), QStringLiteral("From [cm/s]"));
    QCOMPARE(w.widget.findChild<QLabel *>(QStringLiteral("ToLabel"))->text(), QStringLiteral("To [cm/s]"));
    // Without the band check nothing turns red.
    RangeWindow::type(w.from(), 0);
    RangeWindow::type(w.from(), 5);
    QCOMPARE(w.from()->styleSheet(), kNormal);
}

void TestEncoderFromToInputWidget::boxesBoundEachOther()
{
    RangeWindow w;
    QSignalSpy from(&w.widget, &EncoderFromToInputWidget::fromSpeedChanged);
    QSignalSpy to(&w.widget, &EncoderFromToInputWidget::toSpeedChanged);
    // With false the setter announces the value and moves the other box's bound; true is the
    // silent form.
    w.widget.setFromSpeed(100, false);
    w.widget.setToSpeed(500, false);
    QCOMPARE(from.last().at(0).toInt(), 100);
    QCOMPARE(to.last().at(0).toInt(), 500);
    QCOMPARE(w.from()->maximum(), 500);
    QCOMPARE(w.to()->minimum(), 100);

    // Typed values beyond the other box's bound are refused.
    RangeWindow::type(w.from(), 600);
    // Which of the digits the box accepts decides the number left in it, so the bound is checked
    // and not an exact value.
    QVERIFY(w.from()->value() <= 500);
    RangeWindow::type(w.to(), 50);
    QVERIFY(w.to()->value() >= w.from()->value());
    // To goes first, so that From's maximum is 500 when 100 is typed.
    RangeWindow::type(w.to(), 500);
    RangeWindow::type(w.from(), 100);
    QCOMPARE(w.from()->value(), 100);
    QCOMPARE(w.to()->value(), 500);

    RangeWindow::type(w.to(), 700);
    QCOMPARE(w.from()->maximum(), 700);
    // 650 was out of reach while To stood at 500; with To at 700 it is taken and becomes To's new
    // minimum.
    w.widget.setFromSpeed(650, false);
    QCOMPARE(w.from()->value(), 650);
    QCOMPARE(w.to()->minimum(), 650);
}

void TestEncoderFromToInputWidget::bandColoursTheText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("red");
    // Both ends belong to the band: -10 and 9 are red, their outer neighbours -11 and 10 are not.
    QTest::newRow("-11") << -11 << false;
    QTest::newRow("-10") << -10 << true;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("10") << 10 << false;
}

void TestEncoderFromToInputWidget::bandColoursTheText()
{
    QFETCH(int, value);
    QFETCH(bool, red);
    RangeWindow w;
    w.widget.setBandCheck(true, -10, 9);
    // Moves the box to another number first so that the set below is a real change. A new box may
    // already show the row's value, and setting it again would leave the colour untouched.
    w.widget.setFromSpeed(value == 100 ? 99 : 100, false);
    w.widget.setFromSpeed(value, false);
    QCOMPARE(w.from()->styleSheet(), red ? kRed : kNormal);
    w.widget.setToSpeed(value == 100 ? 99 : 100, false);
    w.widget.setToSpeed(value, false);
    QCOMPARE(w.to()->styleSheet(), red ? kRed : kNormal);

    // Switched off, the next change shows the normal colour again.
    w.widget.setBandCheck(false, -10, 9);
    // One lower than the row's value, again to force a change. For the row 10 this is 9, inside
    // the band, and still shown in the normal colour.
    w.widget.setFromSpeed(value - 1, false);
    QCOMPARE(w.from()->styleSheet(), kNormal);
}

void TestEncoderFromToInputWidget::silentSetKeepsColourAndSignals()
{
    RangeWindow w;
    w.widget.setBandCheck(true, -10, 9);
    w.widget.setFromSpeed(100, false);
    w.widget.setToSpeed(300, false);
    QSignalSpy from(&w.widget, &EncoderFromToInputWidget::fromSpeedChanged);
    QSignalSpy to(&w.widget, &EncoderFromToInputWidget::toSpeedChanged);
    const QString colour = w.from()->styleSheet();

    // 5 lies in the band of -10 to 9, yet the text keeps the colour it got at 100, and To's
    // minimum stays at 100.
    w.widget.setFromSpeed(5, true);
    QCOMPARE(w.from()->value(), 5);
    QCOMPARE(w.from()->styleSheet(), colour);
    QCOMPARE(w.to()->minimum(), 100);
    // Even a silent value is held at the box's own limit: 3000 becomes 2000. From's maximum keeps
    // the 300 of the last announced value.
    w.widget.setToSpeed(3000, true);
    QCOMPARE(w.to()->value(), 2000);
    QCOMPARE(w.from()->maximum(), 300);
    QCOMPARE(from.count(), 0);
    QCOMPARE(to.count(), 0);
    // The silence lasts for the call alone; signals left blocked would lose the user's next
    // change.
    QVERIFY(!w.from()->signalsBlocked());
    QVERIFY(!w.to()->signalsBlocked());
}

void TestEncoderFromToInputWidget::lowerLimitClampsAndPassesOn()
{
    RangeWindow w;
    w.widget.setFromSpeed(200, false);
    w.widget.setToSpeed(800, false);
    QSignalSpy to(&w.widget, &EncoderFromToInputWidget::toSpeedChanged);
    QSignalSpy from(&w.widget, &EncoderFromToInputWidget::fromSpeedChanged);

    // To stands at 800, above the new limit, so it drops to 400, announces that once and takes
    // From's maximum along. From's 200 lies inside -500 to 400 and stays without a signal.
    w.widget.setSpeedLimits(-500, 400);
    QCOMPARE(w.to()->maximum(), 400);
    QCOMPARE(w.to()->value(), 400);
    QCOMPARE(to.count(), 1);
    QCOMPARE(to.at(0).at(0).toInt(), 400);
    QCOMPARE(w.from()->maximum(), 400);
    QCOMPARE(w.from()->minimum(), -500);
    QCOMPARE(w.from()->value(), 200);
    QCOMPARE(from.count(), 0);

    // Limits above the values leave them as they are.
    w.widget.setSpeedLimits(-2000, 2000);
    // Wider limits do not bring back the 800 that was cut.
    QCOMPARE(w.to()->value(), 400);
    QCOMPARE(to.count(), 1);
}

QTEST_MAIN(TestEncoderFromToInputWidget)
#include "tst_encoderfromtoinputwidget.moc"
