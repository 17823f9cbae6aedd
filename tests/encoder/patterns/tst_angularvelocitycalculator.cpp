/*
 * Checks a calculator that turns two wheel speeds into a velocity and an angular velocity, and
 * back again. The forward tests type into the wheel boxes like a user and read the stored pair,
 * the displays and the picture; the backward tests set the pair from code and read the wheels. The
 * base line links both directions, so it is set before the values or changed afterwards to force a
 * new result. The two directions also differ in signals: typing and base line changes are
 * announced, while setting a pair is silent. The remaining tests cover the area request, the wheel
 * labels and a change of language.
 */
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include "encoder/patterns/angularvelocitycalculator.h"

namespace {

// A shown calculator with its wheel, display and picture widgets at hand.
struct CalculatorWindow
{
    // A failed check here is recorded and leaves the constructor; the test function that made the
    // window still goes on.
    CalculatorWindow()
    {
        calculator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    }

    // The widgets are looked up by object name at each call. Renaming one in the calculator makes
    // its lookup return null, which shows up here as a crash and not as a failed comparison.
    QSpinBox *left() const { return calculator.findChild<QSpinBox *>(QStringLiteral("LeftSpeedSpinBox")); }
    QSpinBox *right() const { return calculator.findChild<QSpinBox *>(QStringLiteral("RightSpeedSpinBox")); }
    QDoubleSpinBox *velocityDisplay() const
    {
        return calculator.findChild<QDoubleSpinBox *>(QStringLiteral("VelocitySpinBox"));
    }
    QDoubleSpinBox *angularDisplay() const
    {
        return calculator.findChild<QDoubleSpinBox *>(QStringLiteral("AngularVelocitySpinBox"));
    }
    QLabel *picture() const { return calculator.findChild<QLabel *>(QStringLiteral("AGVicon")); }
    QLabel *leftLabel() const { return calculator.findChild<QLabel *>(QStringLiteral("LeftEncoderLabel")); }
    QLabel *rightLabel() const { return calculator.findChild<QLabel *>(QStringLiteral("RightEncoderLabel")); }
    QComboBox *areas() const { return calculator.findChild<QComboBox *>(QStringLiteral("selectAreaComboBox")); }

    // Types a wheel speed as a user does: select, type, confirm.
    static void type(QSpinBox *box, int value)
    {
        // Selecting the old text first makes the typed digits replace it instead of being inserted
        // beside it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::pair<int, int> stored() const
    {
        // Starts from -1 so that an output the calculator did not write cannot pass for the 0, 0
        // of a new one.
        int v = -1;
        int w = -1;
        calculator.velocity(&v, &w);
        return {v, w};
    }

    AngularVelocityCalculator calculator;
};

// Both sides of a picture comparison are brought to this one format, because images of different
// formats do not compare equal even when they look the same.
QImage resourceImage(const QString &name)
{
    return QImage(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The vehicle with the arrow drawn over it, composed independently of the dialog.
QImage expectedPicture(const QString &arrow)
{
    // The size of the picture label's pixmap. Its middle is at 60, 81 and an arrow is 101 x 101,
    // so the arrow's top left corner lands at 10, 31. An empty arrow name leaves the bare vehicle.
    QImage picture(121, 162, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), QImage(QStringLiteral(":/agv/AGV")));
    if (!arrow.isEmpty())
        painter.drawImage(QPoint(60 - 50, 81 - 50), QImage(arrow));
    // The painter has to let go of the picture before it is returned.
    painter.end();
    return picture;
}

} // namespace

class TestAngularVelocityCalculator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is no test itself: it
    // fills the table of rows for the slot of the same name, which then runs once per row.
    void newCalculator();
    void forward_data();
    void forward();
    void baseLineRecomputes();
    void zeroBaseLineGivesNoTurn();
    void backward_data();
    void backward();
    void roundingAwayFromZero_data();
    void roundingAwayFromZero();
    void setAsksForTheChosenArea();
    void rightEncoderRelabelsTheWheels();
    void languageChangeKeepsValues();
};

void TestAngularVelocityCalculator::newCalculator()
{
    CalculatorWindow w;
    QCOMPARE(w.left()->minimum(), -2000);
    QCOMPARE(w.right()->maximum(), 2000);
    QCOMPARE(w.left()->value(), 0);
    // Wheels at rest give 0, 0 at once, before anything has been typed or announced.
    QCOMPARE(w.stored(), std::make_pair(0, 0));
    QCOMPARE(w.rightLabel()->text(), QStringLiteral("Encoder 1, 2 Velocity"));
    QCOMPARE(w.leftLabel()->text(), QStringLiteral("Encoder 3, 4 Velocity"));
    QCOMPARE(w.calculator.findChild<QLabel *>(QStringLiteral("BaseLineLabel"))->text(), QStringLiteral("100"));
    QVERIFY(!(w.calculator.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!w.calculator.isModal());
    QCOMPARE(w.picture()->pixmap(Qt::ReturnByValue).size(), QSize(121, 162));
    QVERIFY(!QPixmap(QStringLiteral(":/agv/calculator")).isNull());
}

void TestAngularVelocityCalculator::forward_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("baseLine");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("angular");
    QTest::addColumn<QString>("arrow");
    // The velocity is the mean of the wheels, and the angular velocity is (left - right) / base
    // line in degrees, cut toward zero. For 100 and 50 on a base line of 100 that is 75 and 0.5
    // rad = 28.6, stored as 28.
    QTest::newRow("left faster") << 100 << 50 << 100 << 75 << 28 << ":/agv/forward_right";
    // Half the base line doubles the turn: 50 / 50 = 1 rad = 57.3, stored as 57.
    QTest::newRow("narrow vehicle") << 100 << 50 << 50 << 75 << 57 << ":/agv/forward_right";
    // The arrow follows the wheels and not the sign of the turn: 100, 50 gives 28 and -100, -50
    // gives -28, yet both arrows point right.
    QTest::newRow("backward") << -100 << -50 << 100 << -75 << -28 << ":/agv/backward_right";
    QTest::newRow("right faster backward") << -50 << -100 << 100 << -75 << 28 << ":/agv/backward_left";
    QTest::newRow("left at rest") << 0 << 10 << 100 << 5 << -5 << ":/agv/forward_left";
    QTest::newRow("turn on the spot right") << 0 << -10 << 100 << -5 << 5 << ":/agv/right";
    QTest::newRow("turn on the spot left") << -10 << 10 << 100 << 0 << -11 << ":/agv/left";
    QTest::newRow("straight on") << 40 << 40 << 100 << 40 << 0 << ":/agv/forward";
    QTest::newRow("straight back") << -40 << -40 << 100 << -40 << 0 << ":/agv/backward";
    QTest::newRow("standing") << 0 << 0 << 100 << 0 << 0 << "";
    // 600 / 100 = 6 rad = 343.8, stored as 343: the angle is neither limited nor wrapped at 180.
    QTest::newRow("spinning") << 300 << -300 << 100 << 0 << 343 << ":/agv/right";
}

void TestAngularVelocityCalculator::forward()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, baseLine);
    QFETCH(int, velocity);
    QFETCH(int, angular);
    QFETCH(QString, arrow);
    CalculatorWindow w;
    w.calculator.setBaseLine(baseLine);
    // Start from elsewhere so that both typed values are changes.
    w.left()->setValue(1);
    w.right()->setValue(1);
    QSignalSpy updated(&w.calculator, &AngularVelocityCalculator::updateVelosity);

    CalculatorWindow::type(w.left(), left);
    // The left wheel was typed while the right one still stood at 1, so a pair in between was
    // stored first. The checks below see the pair after both.
    CalculatorWindow::type(w.right(), right);

    QCOMPARE(w.stored(), std::make_pair(velocity, angular));
    QCOMPARE(int(w.velocityDisplay()->value()), velocity);
    QCOMPARE(int(w.angularDisplay()->value()), angular);
    // A lower bound, since a spin box may also report the numbers passed through while typing,
    // such as 1 and 10 on the way to 100.
    QVERIFY(updated.count() >= 2);
    // The arrow is checked on its own first, so that a wrong choice of arrow can be told from a
    // wrong composition of the picture below.
    const QPixmap direction = AngularVelocityCalculator::directionPixmap(left, right);
    if (arrow.isEmpty()) {
        // Two wheels at rest have no direction: the pixmap is null and the picture shows the
        // vehicle alone.
        QVERIFY(direction.isNull());
    } else {
        QCOMPARE(direction.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), resourceImage(arrow));
        QCOMPARE(direction.size(), QSize(101, 101));
    }
    QCOMPARE(w.picture()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expectedPicture(arrow));
}

// A new base line recomputes the pair from the wheels shown. The velocity stays at 75, as the mean
// does not depend on the base line, while the turn goes from 28 to 57.
void TestAngularVelocityCalculator::baseLineRecomputes()
{
    CalculatorWindow w;
    CalculatorWindow::type(w.left(), 100);
    CalculatorWindow::type(w.right(), 50);
    QCOMPARE(w.stored(), std::make_pair(75, 28));
    // Both spies are made after the typing, so they count what setBaseLine() sends: one new pair
    // and one parameter change carrying the new base line.
    QSignalSpy updated(&w.calculator, &AngularVelocityCalculator::updateVelosity);
    QSignalSpy parameter(&w.calculator, &AngularVelocityCalculator::parameterChanged);
    w.calculator.setBaseLine(50);
    QCOMPARE(w.stored(), std::make_pair(75, 57));
    QCOMPARE(int(w.angularDisplay()->value()), 57);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(parameter.count(), 1);
    QCOMPARE(parameter.at(0).at(0).toInt(), 50);
    QCOMPARE(w.calculator.findChild<QLabel *>(QStringLiteral("BaseLineLabel"))->text(), QStringLiteral("50"));
}

// The turn is a quotient by the base line, so zero is a case of its own: the turn becomes 0, the
// mean stays, and the new pair is still announced once.
void TestAngularVelocityCalculator::zeroBaseLineGivesNoTurn()
{
    CalculatorWindow w;
    CalculatorWindow::type(w.left(), 100);
    CalculatorWindow::type(w.right(), 50);
    QSignalSpy updated(&w.calculator, &AngularVelocityCalculator::updateVelosity);
    w.calculator.setBaseLine(0);
    QCOMPARE(w.stored(), std::make_pair(75, 0));
    QCOMPARE(updated.count(), 1);

    // Backward, every velocity pair gives equal wheels.
    w.calculator.setVelocity(60, 90);
    QCOMPARE(w.left()->value(), 60);
    QCOMPARE(w.right()->value(), 60);
    // The pair is kept as it was given. Working it out again from two wheels of 60 would have
    // replaced the 90 with 0.
    QCOMPARE(w.stored(), std::make_pair(60, 90));
}

void TestAngularVelocityCalculator::backward_data()
{
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("angular");
    QTest::addColumn<int>("baseLine");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("arrow");
    // Each wheel is the velocity plus or minus half the base line times the angle in radians: 28
    // degrees is 0.4887 rad, half of 48.87 is 24.43, so the wheels are 50.57 and 99.43. Rounded
    // away from zero they are 51 and 100.
    QTest::newRow("turning right") << 75 << 28 << 100 << 51 << 100 << ":/agv/forward_right";
    // 90 degrees gives 157.08, half of it 78.54, so the wheels are -79 and 79.
    QTest::newRow("on the spot") << 0 << 90 << 100 << -79 << 79 << ":/agv/right";
    QTest::newRow("backward") << -75 << -28 << 100 << -51 << -100 << ":/agv/backward_right";
    // The wheel boxes stop at 2000, but the stored pair and the display keep 3000.
    QTest::newRow("beyond the wheels") << 3000 << 0 << 100 << 2000 << 2000 << ":/agv/forward";
    QTest::newRow("straight") << 120 << 0 << 100 << 120 << 120 << ":/agv/forward";
}

void TestAngularVelocityCalculator::backward()
{
    QFETCH(int, velocity);
    QFETCH(int, angular);
    QFETCH(int, baseLine);
    QFETCH(int, right);
    QFETCH(int, left);
    QFETCH(QString, arrow);
    CalculatorWindow w;
    w.calculator.setBaseLine(baseLine);
    QSignalSpy updated(&w.calculator, &AngularVelocityCalculator::updateVelosity);
    QSignalSpy parameter(&w.calculator, &AngularVelocityCalculator::parameterChanged);

    w.calculator.setVelocity(velocity, angular);

    QCOMPARE(w.right()->value(), right);
    QCOMPARE(w.left()->value(), left);
    // The wheels were rounded or limited to their boxes, but the pair is not worked out again from
    // them.
    QCOMPARE(w.stored(), std::make_pair(velocity, angular));
    QCOMPARE(int(w.velocityDisplay()->value()), velocity);
    QCOMPARE(int(w.angularDisplay()->value()), angular);
    // Setting the pair from code is silent, so a caller that sets it does not get its own values
    // sent back.
    QCOMPARE(updated.count(), 0);
    QCOMPARE(parameter.count(), 0);
    // The silence must end with the call, or later typing would go unannounced.
    QVERIFY(!w.calculator.signalsBlocked());
    QCOMPARE(w.picture()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expectedPicture(arrow));
}

void TestAngularVelocityCalculator::roundingAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("50.58") << 50.58 << 51;
    QTest::newRow("-50.58") << -50.58 << -51;
    QTest::newRow("50.0") << 50.0 << 50;
    // A fraction of any size moves to the next whole number away from zero, so 0.1 becomes 1,
    // while 50.0 and -0.0 have no fraction and stay.
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("-0.0") << -0.0 << 0;
    QTest::newRow("-78.5") << -78.5 << -79;
    // A double outside the range of int is held at the nearest end, as the plain conversion would
    // be undefined.
    QTest::newRow("beyond int") << 1e12 << INT_MAX;
    QTest::newRow("below int") << -1e12 << INT_MIN;
}

void TestAngularVelocityCalculator::roundingAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(AngularVelocityCalculator::roundAwayFromZero(value), rounded);
}

void TestAngularVelocityCalculator::setAsksForTheChosenArea()
{
    CalculatorWindow w;
    QSignalSpy select(&w.calculator, &AngularVelocityCalculator::setSelectArea);
    QPushButton *set = w.calculator.findChild<QPushButton *>(QStringLiteral("selectAreaButton"));
    QVERIFY(set);
    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(select.count(), 1);
    // No area count has been given yet, so no area is chosen and the index is -1. The request is
    // sent all the same, and the receiver has to deal with -1.
    QCOMPARE(select.at(0).at(2).toInt(), -1);

    w.calculator.setAreaCount(3);
    QCOMPARE(w.areas()->count(), 3);
    QCOMPARE(w.areas()->itemText(0), QStringLiteral("Area 1"));
    QCOMPARE(w.areas()->itemText(2), QStringLiteral("Area 3"));
    w.areas()->setCurrentIndex(1);
    w.calculator.setVelocity(75, 28);
    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(select.count(), 2);
    QCOMPARE(select.at(1).at(0).toInt(), 75);
    QCOMPARE(select.at(1).at(1).toInt(), 28);
    // The request carries the velocity, the turn and a zero-based index: 1 stands for the entry
    // shown as Area 2.
    QCOMPARE(select.at(1).at(2).toInt(), 1);
}

void TestAngularVelocityCalculator::rightEncoderRelabelsTheWheels()
{
    CalculatorWindow w;
    // The marker shows whether the labels are written: setting the side that is already in use
    // must leave it standing.
    w.rightLabel()->setText(QStringLiteral("marker"));
    w.calculator.setRightEncoder(AngularVelocityCalculator::ENCODER_12_RIGHT);
    QCOMPARE(w.rightLabel()->text(), QStringLiteral("marker"));

    w.calculator.setRightEncoder(AngularVelocityCalculator::ENCODER_34_RIGHT);
    QCOMPARE(w.rightLabel()->text(), QStringLiteral("Encoder 3, 4 Velocity"));
    QCOMPARE(w.leftLabel()->text(), QStringLiteral("Encoder 1, 2 Velocity"));
}

void TestAngularVelocityCalculator::languageChangeKeepsValues()
{
    CalculatorWindow w;
    w.calculator.setBaseLine(80);
    w.calculator.setAreaCount(4);
    w.areas()->setCurrentIndex(2);
    w.calculator.setRightEncoder(AngularVelocityCalculator::ENCODER_34_RIGHT);
    CalculatorWindow::type(w.left(), 100);

    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // The language change reaches the window through the event loop, so the texts are read after
    // this call.
    QCoreApplication::processEvents();
    const QString area = w.areas()->itemText(3);
    const int count = w.areas()->count();
    const int current = w.areas()->currentIndex();
    const QString rightLabel = w.rightLabel()->text();
    const QString baseLine = w.calculator.findChild<QLabel *>(QStringLiteral("BaseLineLabel"))->text();
    const QString title = w.calculator.windowTitle();
    // The German texts were copied into locals so that the old language and locale are back before
    // the first comparison. A failed comparison returns at once and would otherwise leave later
    // tests in German.
    QCoreApplication::removeTranslator(&german);
    QLocale::setDefault(previous);
    QCoreApplication::processEvents();

    QCOMPARE(count, 4);
    QCOMPARE(current, 2);
    QCOMPARE(area, QStringLiteral("Bereich 4"));
    QCOMPARE(rightLabel, QStringLiteral("Geschwindigkeit Encoder 3, 4"));
    QCOMPARE(baseLine, QStringLiteral("80"));
    QCOMPARE(title, QStringLiteral("Winkelgeschwindigkeitsrechner"));
    QCOMPARE(w.left()->value(), 100);
    // Left 100 and right 0 on the base line of 80 give a mean of 50 and 1.25 rad = 71.6, stored as
    // 71.
    QCOMPARE(w.stored(), std::make_pair(50, 71));
    QCOMPARE(w.areas()->itemText(3), QStringLiteral("Area 4"));
}

// Makes a main() with an application object that runs the class. The moc file is included below
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAngularVelocityCalculator)
#include "tst_angularvelocitycalculator.moc"
