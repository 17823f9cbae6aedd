/*
 * Operates the draw tool frame as a user does: it clicks tool buttons, types into the numeric
 * forms that pop up and presses shortcuts, then checks the resulting signals, button states and
 * limits. ToolWindow shows a frame in a window; its open() clicks a numeric button and hands back
 * the form, typeInto() and clickSet() fill it in and confirm it, and spies on the frame see the
 * points arrive in canvas coordinates. The forms are looked for among the application's windows,
 * not below the frame. The last test compares pop-ups built on first opening with stand-alone
 * forms given the same limits.
 */
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "areas/drawtools/circledrawform.h"
#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/linedrawform.h"
#include "areas/drawtools/multilinedrawform.h"
#include "areas/drawtools/multilinetablemodel.h"
#include "areas/drawtools/squaredrawform.h"

namespace {

// A shown window holding the frame on its right, as the canvas panel places it.
struct ToolWindow
{
    // The layout makes the frame a child of the window, which deletes it. The stretch pushes the
    // strip to the right edge, and the window's place leaves room on its left, where the forms
    // open. A failed QVERIFY leaves just the constructor: the test that builds the window still
    // goes on.
    ToolWindow()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addStretch(1);
        frame = new DrawToolFrame;
        layout->addWidget(frame);
        window.resize(300, 560);
        window.move(420, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QToolButton *button(const char *name) const { return frame->findChild<QToolButton *>(QLatin1String(name)); }

    // The pop-ups are top-level windows, not children of the frame.
    template<typename Form>
    static Form *findForm()
    {
        // Takes the first form of the type it finds, so it suits tests with one frame and no other
        // form of that type alive.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<Form *>(w))
                return form;
        }
        return nullptr;
    }

    // Clicks the numeric button of a tool and returns the form it opened.
    template<typename Form>
    Form *open(const char *editButton)
    {
        QTest::mouseClick(button(editButton), Qt::LeftButton);
        auto *form = findForm<Form>();
        if (form && !QTest::qWaitForWindowExposed(form))
            return nullptr;
        return form;
    }

    QWidget window;
    DrawToolFrame *frame = nullptr;
};

// selectAll makes the new text replace the old value instead of joining it, and Tab leaves the
// field, which makes the spin box finish the entry. Key presses go through the box's validator, so
// a digit that would leave the range is refused.
void type(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void typeInto(QWidget *form, const char *field, double value)
{
    auto *box = form->findChild<QAbstractSpinBox *>(QLatin1String(field));
    QVERIFY2(box, field);
    // QString::number writes at most six significant digits, which holds the values typed here in
    // full: 10.13 stays 10.13 and 12000 stays 12000, while a million would become 1e+06.
    type(box, QString::number(value));
}

void clickSet(QWidget *form)
{
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

QPointF pointArg(const QVariant &v)
{
    return v.toPointF();
}

// German, except that the copy shortcut moves elsewhere: shows that shortcuts are read again.
class MovedShortcutTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        if (qstrcmp(sourceText, "Ctrl+Shift+C") == 0)
            return QStringLiteral("Ctrl+Alt+K");
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

} // namespace

class TestDrawToolFrame : public QObject
{
    Q_OBJECT

private slots:
    void newFrame();
    void numericButtonOpensItsFormBesideTheStrip_data();
    void numericButtonOpensItsFormBesideTheStrip();
    void lineFormSendsCanvasPoints();
    void squareFormSendsTheClosedOutline();
    void circleFormSnapsTheOpening_data();
    void circleFormSnapsTheOpening();
    void snappingRoundsHalvesTowardsZero_data();
    void snappingRoundsHalvesTowardsZero();
    void emptyOpeningKeepsTheCircleFormOpen();
    void maxRangeLimitsEveryForm();
    void valuesSurviveReopening();
    void addAndRemoveToggleEachOther();
    void teachingTakesTheHandAndLocksTheClipboard();
    void shortcutsTriggerTheRegionSignals_data();
    void shortcutsTriggerTheRegionSignals();
    void languageChangeSetsTextsAndShortcutsAgain();
    void popupsBuiltWhenFirstOpenedTakeTheLimitsGiven_data();
    void popupsBuiltWhenFirstOpenedTakeTheLimitsGiven();
};

void TestDrawToolFrame::newFrame()
{
    ToolWindow w;
    QVERIFY(w.button("handButton")->isChecked());
    QVERIFY(w.button("removeButton")->isChecked());
    QVERIFY(!w.button("addButton")->isChecked());
    QVERIFY(!w.button("teachingButton")->isEnabled());
    QVERIFY(!w.frame->isTeachingChecked());
    QVERIFY(!w.button("cursorButton")->isVisible());
    QVERIFY(w.button("lineButton")->isVisible());
    for (const char *name : {"lineButton", "multiLineButton", "squareButton", "circleButton"})
        QVERIFY2(!w.button(name)->isChecked(), name);
    QCOMPARE(w.button("copyButton")->toolTip(), QStringLiteral("Copy (Ctrl+Shift+C)"));
    QCOMPARE(w.button("deleteButton")->toolTip(), QStringLiteral("Delete (Ctrl+Shift+Del)"));
    QCOMPARE(w.button("deleteButton")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    QCOMPARE(w.button("handButton")->toolTip(), QStringLiteral("Move"));
    QCOMPARE(w.button("handButton")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!w.button("squareButton")->icon().isNull());
    QVERIFY(!w.button("undoButton")->icon().isNull());
}

void TestDrawToolFrame::numericButtonOpensItsFormBesideTheStrip_data()
{
    QTest::addColumn<QString>("editButton");
    QTest::addColumn<QString>("toolButton");
    QTest::addColumn<QString>("toolSignal");
    // How many button heights above the reference point p the form opens: 1 for line and polyline,
    // 2 for the rectangle, 3 for the circle.
    QTest::addColumn<int>("k");
    QTest::newRow("line") << "lineEditButton" << "lineButton" << "lineEnabled" << 1;
    QTest::newRow("polyline") << "multiLineEditButton" << "multiLineButton" << "multiLineEnabled" << 1;
    QTest::newRow("rectangle") << "squareEditButton" << "squareButton" << "squareEnabled" << 2;
    QTest::newRow("circle") << "circleEditButton" << "circleButton" << "circleEnabled" << 3;
}

void TestDrawToolFrame::numericButtonOpensItsFormBesideTheStrip()
{
    QFETCH(QString, editButton);
    QFETCH(QString, toolButton);
    QFETCH(QString, toolSignal);
    QFETCH(int, k);
    ToolWindow w;
    QSignalSpy hand(w.frame, &DrawToolFrame::handEnabled);
    // A signal named at run time has to be given as the SIGNAL macro would write it, with a 2 in
    // front of the signature, for example 2lineEnabled(bool).
    const QByteArray signature = "2" + toolSignal.toLatin1() + "(bool)";
    QSignalSpy tool(w.frame, signature.constData());

    QTest::mouseClick(w.button(editButton.toLatin1().constData()), Qt::LeftButton);

    QVERIFY(w.button(toolButton.toLatin1().constData())->isChecked());
    QVERIFY(!w.button("handButton")->isChecked());
    QCOMPARE(hand.count(), 1);
    QCOMPARE(hand.at(0).at(0).toBool(), false);
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.at(0).at(0).toBool(), true);

    QWidget *form = QApplication::activePopupWidget();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QToolButton *button = w.button(toolButton.toLatin1().constData());
    // mapToGlobal gets the button's position within its parent, so p is the button's corner on the
    // screen moved on by that position once more. The expected place counts from there: with p.x
    // at 700, a form 200 wide starts at 700 - 199 - 4 = 497.
    const QPoint p = button->mapToGlobal(button->pos());
    // The form is placed by its outer corner; the offscreen platform gives windows a frame that
    // Qt's widget geometry does not count.
    const QMargins frame = form->windowHandle()->frameMargins();
    QCOMPARE(form->pos() - QPoint(frame.left(), frame.top()),
             QPoint(p.x() - (form->width() - 1) - 4, p.y() - k * button->height()));
    // Left of the strip.
    QVERIFY(form->geometry().right() < w.frame->mapToGlobal(QPoint(0, 0)).x() + button->x() + button->width());
    form->close();
}

void TestDrawToolFrame::lineFormSendsCanvasPoints()
{
    ToolWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::lineReady);
    auto *form = w.open<LineDrawForm>("lineEditButton");
    QVERIFY(form);
    typeInto(form, "startX", 100);
    typeInto(form, "startY", 200);
    typeInto(form, "endX", 300);
    typeInto(form, "endY", -50);
    clickSet(form);

    QCOMPARE(ready.count(), 1);
    // The user's X runs towards negative canvas y and the user's Y along positive canvas x, so (x,
    // y) becomes (y, -x): (100, 200) gives (200, -100) and (300, -50) gives (-50, -300).
    QCOMPARE(pointArg(ready.at(0).at(0)), QPointF(200, -100));
    QCOMPARE(pointArg(ready.at(0).at(1)), QPointF(-50, -300));
    QVERIFY(!form->isVisible());
}

void TestDrawToolFrame::squareFormSendsTheClosedOutline()
{
    ToolWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::squareReady);
    auto *form = w.open<SquareDrawForm>("squareEditButton");
    QVERIFY(form);
    typeInto(form, "startX", 1000);
    typeInto(form, "startY", 0);
    typeInto(form, "width", 400);
    typeInto(form, "height", 200);
    clickSet(form);

    QCOMPARE(ready.count(), 1);
    // startX and startY are the centre: (1000, 0) is (0, -1000) on the canvas. Width lies along
    // the user's X and so along the canvas's y, 200 to each side, giving -1200 to -800; height
    // lies along the canvas's x, 100 to each side. The first corner is repeated to close the
    // outline.
    const QVector<QPointF> expected{QPointF(-100, -1200), QPointF(100, -1200), QPointF(100, -800),
                                    QPointF(-100, -800), QPointF(-100, -1200)};
    QCOMPARE(ready.at(0).at(0).value<QVector<QPointF>>(), expected);
    QVERIFY(!form->isVisible());
}

void TestDrawToolFrame::circleFormSnapsTheOpening_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("sceneStart");
    QTest::addColumn<double>("sceneEnd");
    // The scene angle is the snapped one minus 90 degrees, and the arc is widened by 0.001 at both
    // ends. With 1440 steps the grid is 360 / 1440 = 0.25: 10.12 is 40.48 steps, rounds to 40 and
    // so to 10.0, which gives -80.001; 10.13 is 40.52 steps, rounds to 41 and so to 10.25, which
    // gives -79.751.
    QTest::newRow("quarter") << 0.0 << 90.0 << 1440 << -90.001 << 0.001;
    QTest::newRow("10.12 rounds down") << 10.12 << 90.0 << 1440 << -80.001 << 0.001;
    QTest::newRow("10.13 rounds up") << 10.13 << 90.0 << 1440 << -79.751 << 0.001;
    QTest::newRow("negative start") << -45.1 << 45.0 << 1440 << -135.001 << -44.999;
    QTest::newRow("coarse grid") << 0.6 << 90.0 << 360 << -89.001 << 0.001;
}

void TestDrawToolFrame::circleFormSnapsTheOpening()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, steps);
    QFETCH(double, sceneStart);
    QFETCH(double, sceneEnd);
    ToolWindow w;
    w.frame->setTotalSteps(steps);
    QSignalSpy ready(w.frame, &DrawToolFrame::arcReady);
    auto *form = w.open<CircleDrawForm>("circleEditButton");
    QVERIFY(form);
    typeInto(form, "startX", 500);
    typeInto(form, "startY", -300);
    typeInto(form, "radius", 1500);
    typeInto(form, "startDeg", start);
    typeInto(form, "endDeg", end);
    clickSet(form);

    QCOMPARE(ready.count(), 1);
    QCOMPARE(pointArg(ready.at(0).at(0)), QPointF(-300, -500));
    QCOMPARE(ready.at(0).at(1).toDouble(), 1500.0);
    QVERIFY2(qAbs(ready.at(0).at(2).toDouble() - sceneStart) < 1e-9, qPrintable(ready.at(0).at(2).toString()));
    QVERIFY2(qAbs(ready.at(0).at(3).toDouble() - sceneEnd) < 1e-9, qPrintable(ready.at(0).at(3).toString()));
    // The spin box keeps what was typed.
    QCOMPARE(form->findChild<QDoubleSpinBox *>(QStringLiteral("startDeg"))->value(), start);
    QVERIFY(!form->isVisible());
}

void TestDrawToolFrame::snappingRoundsHalvesTowardsZero_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("snapped");
    // A half goes to the grid line nearer zero: at 0.25 a step, 10.125 is 40.5 steps and becomes
    // 40, and -10.125 becomes -40. What is past the half goes outwards, so 10.126 (40.504 steps)
    // becomes 10.25.
    QTest::newRow("half above") << 10.125 << 1440 << 10.0;
    QTest::newRow("half below zero") << -10.125 << 1440 << -10.0;
    QTest::newRow("just past half") << 10.126 << 1440 << 10.25;
    QTest::newRow("negative past half") << -10.13 << 1440 << -10.25;
    QTest::newRow("on the grid") << 270.0 << 1440 << 270.0;
    // Zero steps gives no grid to snap to, and the angle comes back unchanged.
    QTest::newRow("no steps") << 10.13 << 0 << 10.13;
}

void TestDrawToolFrame::snappingRoundsHalvesTowardsZero()
{
    QFETCH(double, angle);
    QFETCH(int, steps);
    QFETCH(double, snapped);
    QVERIFY(qAbs(CircleDrawForm::snapAngle(angle, steps) - snapped) < 1e-9);
}

void TestDrawToolFrame::emptyOpeningKeepsTheCircleFormOpen()
{
    ToolWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::arcReady);
    auto *form = w.open<CircleDrawForm>("circleEditButton");
    QVERIFY(form);
    typeInto(form, "startDeg", 90);
    typeInto(form, "endDeg", 90);
    // Start and end are equal, so there is no arc to send: OK neither emits nor closes the form,
    // and the entry can be corrected.
    clickSet(form);
    QCOMPARE(ready.count(), 0);
    QVERIFY(form->isVisible());

    // After snapping the opening is empty as well.
    typeInto(form, "startDeg", 45.1);
    // On a grid of quarter degrees, say, 45.1 is 180.4 steps and 45.05 is 180.2; both round to
    // 180, which is 45 degrees.
    typeInto(form, "endDeg", 45.05);
    clickSet(form);
    QCOMPARE(ready.count(), 0);
    QVERIFY(form->isVisible());
    form->close();
}

void TestDrawToolFrame::maxRangeLimitsEveryForm()
{
    ToolWindow w;
    // Nothing has been opened yet: a ToolWindow's frame builds its pop-ups along with itself, so
    // the limits can be read and set on the closed forms.
    auto *line = ToolWindow::findForm<LineDrawForm>();
    auto *square = ToolWindow::findForm<SquareDrawForm>();
    auto *circle = ToolWindow::findForm<CircleDrawForm>();
    QVERIFY(line && square && circle);
    auto box = [](QWidget *form, const char *name) {
        return form->findChild<QAbstractSpinBox *>(QLatin1String(name));
    };
    auto range = [&](QWidget *form, const char *name) {
        auto *b = box(form, name);
        if (auto *i = qobject_cast<QSpinBox *>(b))
            return qMakePair(double(i->minimum()), double(i->maximum()));
        auto *d = qobject_cast<QDoubleSpinBox *>(b);
        return qMakePair(d->minimum(), d->maximum());
    };
    // Before any call the range is 20000: coordinates run to both sides of zero, the radius starts
    // at zero, and the width goes to twice the range, from one edge to the other.
    QCOMPARE(range(line, "endY"), qMakePair(-20000.0, 20000.0));
    QCOMPARE(range(square, "width"), qMakePair(0.0, 40000.0));
    QCOMPARE(range(circle, "radius"), qMakePair(0.0, 20000.0));

    w.frame->setMaxRange(5000);
    for (const char *name : {"startX", "startY", "endX", "endY"})
        QCOMPARE(range(line, name), qMakePair(-5000.0, 5000.0));
    QCOMPARE(range(square, "startX"), qMakePair(-5000.0, 5000.0));
    QCOMPARE(range(square, "startY"), qMakePair(-5000.0, 5000.0));
    QCOMPARE(range(square, "width"), qMakePair(0.0, 10000.0));
    QCOMPARE(range(square, "height"), qMakePair(0.0, 10000.0));
    QCOMPARE(range(circle, "startX"), qMakePair(-5000.0, 5000.0));
    QCOMPARE(range(circle, "radius"), qMakePair(0.0, 5000.0));
    QCOMPARE(range(circle, "startDeg"), qMakePair(-359.0, 360.0));

    // A typed value beyond the range stops at it.
    auto *form = w.open<SquareDrawForm>("squareEditButton");
    typeInto(form, "width", 12000);
    // The box refuses the key that would make 12000, as that lies beyond 10000, so the four digits
    // before it stay: 1200.
    QCOMPARE(qobject_cast<QSpinBox *>(box(form, "width"))->value(), 1200);
    form->close();

    // The same range again leaves every field as it is.
    qobject_cast<QSpinBox *>(box(line, "startX"))->setMaximum(10);
    qobject_cast<QSpinBox *>(box(square, "width"))->setMaximum(10);
    qobject_cast<QSpinBox *>(box(circle, "radius"))->setMaximum(10);
    // The maxima of 10 are marks set without the frame's knowledge. If 5000 were applied to the
    // fields a second time, they would be gone.
    w.frame->setMaxRange(5000);
    QCOMPARE(range(line, "startX"), qMakePair(-5000.0, 10.0));
    QCOMPARE(range(square, "width"), qMakePair(0.0, 10.0));
    QCOMPARE(range(circle, "radius"), qMakePair(0.0, 10.0));
}

void TestDrawToolFrame::valuesSurviveReopening()
{
    ToolWindow w;
    QSignalSpy ready(w.frame, &DrawToolFrame::lineReady);
    auto *form = w.open<LineDrawForm>("lineEditButton");
    typeInto(form, "startX", 10);
    typeInto(form, "endY", 700);
    clickSet(form);
    QCOMPARE(ready.count(), 1);

    form = w.open<LineDrawForm>("lineEditButton");
    QVERIFY(form->isVisible());
    QCOMPARE(form->findChild<QSpinBox *>(QStringLiteral("startX"))->value(), 10);
    QCOMPARE(form->findChild<QSpinBox *>(QStringLiteral("endY"))->value(), 700);
    clickSet(form);
    QCOMPARE(ready.count(), 2);
    // No field was typed again, so equal arguments show that all four values were kept, the
    // untouched ones included.
    QCOMPARE(ready.at(1), ready.at(0));
}

void TestDrawToolFrame::addAndRemoveToggleEachOther()
{
    ToolWindow w;
    QSignalSpy add(w.frame, &DrawToolFrame::addOperation);
    QSignalSpy remove(w.frame, &DrawToolFrame::removeOperation);
    w.frame->setAddChecked(true);
    QVERIFY(w.button("addButton")->isChecked());
    QVERIFY(!w.button("removeButton")->isChecked());
    QCOMPARE(add.count(), 1);
    QCOMPARE(add.at(0).at(0).toBool(), true);
    QCOMPARE(remove.count(), 1);
    QCOMPARE(remove.at(0).at(0).toBool(), false);

    QTest::mouseClick(w.button("removeButton"), Qt::LeftButton);
    QCOMPARE(add.count(), 2);
    QCOMPARE(add.at(1).at(0).toBool(), false);
    QCOMPARE(remove.count(), 2);
    QCOMPARE(remove.at(1).at(0).toBool(), true);

    // Unchecking add hands the choice to remove; unchecking it again changes nothing.
    w.frame->setAddChecked(true);
    w.frame->setAddChecked(false);
    QVERIFY(w.button("removeButton")->isChecked());
    QVERIFY(!w.button("addButton")->isChecked());
    // Two more switches since the last count of 2: on gives 3, off gives 4. The call after that
    // finds add off already and emits nothing.
    QCOMPARE(add.count(), 4);
    QCOMPARE(remove.count(), 4);
    w.frame->setAddChecked(false);
    QCOMPARE(add.count(), 4);
}

void TestDrawToolFrame::teachingTakesTheHandAndLocksTheClipboard()
{
    ToolWindow w;
    QSignalSpy teaching(w.frame, &DrawToolFrame::teachingOperation);
    QSignalSpy square(w.frame, &DrawToolFrame::squareEnabled);
    w.frame->setTeachingButtonEnabled(true);
    QTest::mouseClick(w.button("squareButton"), Qt::LeftButton);
    QVERIFY(w.button("squareButton")->isChecked());

    QTest::mouseClick(w.button("teachingButton"), Qt::LeftButton);
    QVERIFY(w.frame->isTeachingChecked());
    QCOMPARE(teaching.count(), 1);
    QCOMPARE(teaching.at(0).at(0).toBool(), true);
    QVERIFY(w.button("handButton")->isChecked());
    QCOMPARE(square.count(), 2);
    QCOMPARE(square.at(1).at(0).toBool(), false);
    for (const char *name : {"copyButton", "cutButton", "pasteButton"})
        QVERIFY2(!w.button(name)->isEnabled(), name);
    QVERIFY(w.button("deleteButton")->isEnabled());

    w.frame->setTeachingChecked(false);
    QCOMPARE(teaching.count(), 2);
    QCOMPARE(teaching.at(1).at(0).toBool(), false);
    for (const char *name : {"copyButton", "cutButton", "pasteButton"})
        QVERIFY2(w.button(name)->isEnabled(), name);
    // Leaving teaching gives the clipboard back but not the tool: the hand stays chosen, not the
    // square tool used before.
    QVERIFY(w.button("handButton")->isChecked());
}

void TestDrawToolFrame::shortcutsTriggerTheRegionSignals_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("whileTeaching");
    QTest::newRow("copy") << int(Qt::Key_C) << "zoneCopied" << false;
    QTest::newRow("cut") << int(Qt::Key_X) << "zoneCut" << false;
    QTest::newRow("paste") << int(Qt::Key_V) << "zonePasted" << false;
    QTest::newRow("delete") << int(Qt::Key_Delete) << "zoneDeleted" << true;
}

void TestDrawToolFrame::shortcutsTriggerTheRegionSignals()
{
    QFETCH(int, key);
    QFETCH(QString, signal);
    QFETCH(bool, whileTeaching);
    ToolWindow w;
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const QByteArray signature = "2" + signal.toLatin1() + "()";
    QSignalSpy spy(w.frame, signature.constData());
    // The marker: a shortcut of another button, pressed after the keys that must do nothing.
    // A button clicks shortly after its shortcut, in the order the shortcuts came.
    const bool markerIsCopy = key == Qt::Key_Delete;
    // The marker must not be the key under test, so delete is marked by copy and the others by
    // delete. The others also need it later while teaching, when copy is locked.
    QSignalSpy marker(w.frame, markerIsCopy ? SIGNAL(zoneCopied()) : SIGNAL(zoneDeleted()));
    const auto pressMarker = [&] {
        QTest::keyClick(&w.window, markerIsCopy ? Qt::Key_C : Qt::Key_Delete,
                        Qt::ControlModifier | Qt::ShiftModifier);
    };

    QTest::keyClick(&w.window, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(spy.count(), 1);

    // Without Shift the key is no shortcut of the frame. Once the marker has clicked, a click from
    // the earlier key would have come too, so an unchanged count is proof and no fixed wait is
    // needed.
    QTest::keyClick(&w.window, Qt::Key(key), Qt::ControlModifier);
    pressMarker();
    QTRY_COMPARE(marker.count(), 1);
    QCOMPARE(spy.count(), 1);

    // While teaching only delete still works.
    w.frame->setTeachingButtonEnabled(true);
    w.frame->setTeachingChecked(true);
    QTest::keyClick(&w.window, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    if (whileTeaching) {
        QTRY_COMPARE(spy.count(), 2);
    } else {
        pressMarker();
        QTRY_COMPARE(marker.count(), 2);
        QCOMPARE(spy.count(), 1);
    }
}

void TestDrawToolFrame::languageChangeSetsTextsAndShortcutsAgain()
{
    ToolWindow w;
    MovedShortcutTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // The language change reaches the widgets through posted events, so they have to be processed
    // before the texts are read; the same holds after the removal.
    QCoreApplication::processEvents();
    const QString squareTip = w.button("squareButton")->toolTip();
    const QString copyTip = w.button("copyButton")->toolTip();
    const QString lineTitle = ToolWindow::findForm<LineDrawForm>()->findChild<QGroupBox *>()->title();
    const QKeySequence copyKeys = w.button("copyButton")->shortcut();
    const QKeySequence deleteKeys = w.button("deleteButton")->shortcut();
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();

    QCOMPARE(squareTip, QStringLiteral("Rechteck"));
    // The tip still names Ctrl+Shift+C although the shortcut itself is now Ctrl+Alt+K: its text is
    // translated on its own and not built from the shortcut.
    QCOMPARE(copyTip, QStringLiteral("Kopieren (Ctrl+Shift+C)"));
    QCOMPARE(lineTitle, QStringLiteral("Linie numerisch eingeben"));
    QCOMPARE(copyKeys, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    QCOMPARE(deleteKeys, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    QCOMPARE(w.button("copyButton")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(w.button("squareButton")->toolTip(), QStringLiteral("Square"));
    QCOMPARE(w.button("copyButton")->toolTip(), QStringLiteral("Copy (Ctrl+Shift+C)"));
}

namespace {

// Every numeric field of a form: its limits and its value, by name.
QStringList fieldStates(const QWidget *form)
{
    // One line per box, such as startX -5000..5000 = 0, in the order findChildren gives. Two forms
    // of one class build their children alike, so their lists can be compared as they are.
    QStringList states;
    const QList<QAbstractSpinBox *> boxes = form->findChildren<QAbstractSpinBox *>();
    for (const QAbstractSpinBox *box : boxes) {
        if (const auto *spin = qobject_cast<const QSpinBox *>(box))
            states << QStringLiteral("%1 %2..%3 = %4").arg(spin->objectName()).arg(spin->minimum()).arg(spin->maximum()).arg(spin->value());
        else if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(box))
            states << QStringLiteral("%1 %2..%3 = %4").arg(spin->objectName()).arg(spin->minimum()).arg(spin->maximum()).arg(spin->value());
    }
    return states;
}

// Sets the value directly, without focus or keys, so it works on a form that is not shown. The box
// cuts the value to its limits, an int field drops the fraction, and a name that fits no field
// does nothing.
void setField(QWidget *form, const char *field, double value)
{
    if (auto *spin = form->findChild<QSpinBox *>(QLatin1String(field)))
        spin->setValue(int(value));
    else if (auto *spin = form->findChild<QDoubleSpinBox *>(QLatin1String(field)))
        spin->setValue(value);
}

// The model's cells after a point far beyond every limit is typed into its first row.
QStringList farPointCells(MultiLineTableModel *model)
{
    model->setData(model->index(0, 0), 50000.0);
    model->setData(model->index(0, 1), 30000.0);
    // The rows are counted after both cells are set, so a row the model adds in answer is part of
    // the result. Whether it cuts or refuses such a point, two models with the same limits should
    // give the same cells.
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->data(model->index(row, column)).toString();
    }
    return cells;
}

} // namespace

void TestDrawToolFrame::popupsBuiltWhenFirstOpenedTakeTheLimitsGiven_data()
{
    QTest::addColumn<QVector<int>>("ranges");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("builtAtOnce");
    QTest::newRow("no limits") << QVector<int>() << 0 << false;
    QTest::newRow("one range") << QVector<int>{3000} << 360 << false;
    // Order matters here: a smaller range can cut a value that a later, larger one does not bring
    // back, so a pop-up built late has to hold what 500 followed by 3000 leaves, not what 3000
    // alone would.
    QTest::newRow("a smaller range first") << QVector<int>{500, 3000} << 1440 << false;
    QTest::newRow("the forms' own range") << QVector<int>{20000} << 720 << false;
    // With a range below zero the frame does not put off the building: all four pop-ups exist
    // before one is opened.
    QTest::newRow("a range below zero") << QVector<int>{3000, -5, 2000} << 720 << true;
    QTest::newRow("zero range") << QVector<int>{0} << 90 << false;
}

// The canvas panel's strip builds its pop-ups when the first opens: each then holds what one
// built with the frame holds, given the same limits in the same order.
void TestDrawToolFrame::popupsBuiltWhenFirstOpenedTakeTheLimitsGiven()
{
    QFETCH(QVector<int>, ranges);
    QFETCH(int, steps);
    QFETCH(bool, builtAtOnce);

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->addStretch(1);
    auto *frame = new DrawToolFrame(nullptr, DrawToolFrame::PopupBuilding::WhenFirstOpened);
    layout->addWidget(frame);
    window.resize(300, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // These forms are not part of the window; they take the same calls as the frame and show what
    // each pop-up should hold.
    LineDrawForm line;
    MultiLineDrawForm multiLine;
    SquareDrawForm square;
    CircleDrawForm circle;
    for (int range : qAsConst(ranges)) {
        frame->setMaxRange(range);
        line.setMaxRange(range);
        multiLine.setMaxRange(range);
        square.setMaxRange(range);
        circle.setMaxRange(range);
    }
    if (steps > 0) {
        frame->setTotalSteps(steps);
        circle.setTotalSteps(steps);
    }
    int popups = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The reference forms are top-level widgets too, but not of type Popup, so the count
        // leaves them out.
        if (w->windowType() == Qt::Popup)
            ++popups;
    }
    QCOMPARE(popups, builtAtOnce ? 4 : 0);

    const struct
    {
        const char *button;
        QWidget *reference;
    } forms[] = {{"lineEditButton", &line}, {"squareEditButton", &square}, {"circleEditButton", &circle}};
    for (const auto &form : forms) {
        QTest::mouseClick(frame->findChild<QToolButton *>(QLatin1String(form.button)), Qt::LeftButton);
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY2(popup, form.button);
        QCOMPARE(popup->metaObject(), form.reference->metaObject());
        // Two empty lists would compare equal, so the fields must have been found first.
        QVERIFY(!fieldStates(popup).isEmpty());
        QCOMPARE(fieldStates(popup), fieldStates(form.reference));
        if (form.reference == &circle) {
            // The angle grid of the arc it sends is the one given.
            QSignalSpy sent(frame, &DrawToolFrame::arcReady);
            QSignalSpy expected(&circle, &CircleDrawForm::arcReady);
            // Both forms get the same entries. The grid shows in the angle: 10.13 snaps to 10.25
            // with 1440 steps, to 10 with 360 and to 12 with 90, before the turn into scene
            // angles.
            for (QWidget *target : {popup, static_cast<QWidget *>(&circle)}) {
                setField(target, "startX", 500);
                setField(target, "startY", -300);
                setField(target, "radius", 1500);
                setField(target, "startDeg", 10.13);
                setField(target, "endDeg", 90.3);
                target->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            }
            QCOMPARE(sent.count(), 1);
            QCOMPARE(sent.at(0), expected.at(0));
        }
        // Closed before the next round, as activePopupWidget returns whichever pop-up is open.
        popup->close();
    }
    QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("multiLineEditButton")), Qt::LeftButton);
    // The polyline form keeps its points in a table model, so it is compared through the model's
    // cells and not with fieldStates.
    auto *popup = qobject_cast<MultiLineDrawForm *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(farPointCells(popup->model()), farPointCells(multiLine.model()));
    popup->close();
}

QTEST_MAIN(TestDrawToolFrame)
#include "tst_drawtoolframe.moc"
