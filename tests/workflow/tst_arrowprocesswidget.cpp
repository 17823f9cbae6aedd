/*
 * Drives a bar of seven step buttons through clicks and setters and checks which step is current,
 * which buttons are enabled, and what texts and highlight they carry. Buttons are looked up by
 * object name, so the cases can be written as tables of names. A recorder turns the step signals
 * into one list of strings, which lets a test compare their order as well as their number. Every
 * test function builds a fresh bar, brings it to a starting state, attaches the recorder where
 * signals matter, and only then acts.
 */
#include "workflow/steps/arrowprocesswidget.h"

#include "handletestsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The order here fixes the order of the names in the string enabledSteps() returns, so the
// expected strings below must list their buttons in the same order.
const char *const stepNames[] = {"readFromSensorButton", "generalButton", "functionButton", "editionButton",
                                 "detailedButton",       "confirmButton", "transmitButton"};

// Gives null for a name no button carries, and the callers use the result directly, so names must
// match the object names exactly.
QPushButton *stepButton(ArrowProcessWidget &bar, const QString &name)
{
    return bar.findChild<QPushButton *>(name);
}

// Every step signal in arrival order, as "button:state".
struct StepSignals {
    // The lambdas write through this, so the recorder must stay where it was built, and the bar
    // must send no step signal once the recorder is gone.
    explicit StepSignals(ArrowProcessWidget &bar)
    {
        const QList<QPair<void (ArrowProcessWidget::*)(bool), QString>> steps = {
            {&ArrowProcessWidget::readFromSensorToggled, "readFromSensorButton"},
            {&ArrowProcessWidget::generalToggled, "generalButton"},
            {&ArrowProcessWidget::functionToggled, "functionButton"},
            {&ArrowProcessWidget::editionToggled, "editionButton"},
            {&ArrowProcessWidget::detailedToggled, "detailedButton"},
            {&ArrowProcessWidget::confirmToggled, "confirmButton"},
            {&ArrowProcessWidget::transmitToggled, "transmitButton"}};
        for (const auto &step : steps) {
            // The name is captured as a copy because the list of pairs ends with the constructor,
            // while the lambdas live on with their connections.
            const QString name = step.second;
            QObject::connect(&bar, step.first, &bar, [this, name](bool state) {
                events << name + (state ? QStringLiteral(":true") : QStringLiteral(":false"));
            });
        }
    }
    QStringList events;
};

// Checks the button as a user would; the hidden Detailed button through its checking operation.
void checkStep(ArrowProcessWidget &bar, const QString &name)
{
    // The second argument false means "not silent": the step's rule runs and the signals go out,
    // just as a click does it for the other buttons.
    if (name == QLatin1String("detailedButton"))
        bar.setDetailedChecked(true, false);
    else
        QTest::mouseClick(stepButton(bar, name), Qt::LeftButton);
}

// Relies on isEnabled(), which does not depend on the bar being shown, so the hidden Detailed
// button is listed too once it is enabled.
QString enabledSteps(ArrowProcessWidget &bar)
{
    QStringList names;
    for (const char *name : stepNames)
        if (stepButton(bar, QLatin1String(name))->isEnabled())
            names << QLatin1String(name);
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestArrowProcessWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ArrowProcessWidget bar;
        QVERIFY(bar.isGeneralChecked());
        QCOMPARE(enabledSteps(bar), QStringLiteral("readFromSensorButton generalButton functionButton"));
        QVERIFY(stepButton(bar, "detailedButton")->isHidden());
        QCOMPARE(stepButton(bar, "readFromSensorButton")->text(), QStringLiteral("Load from SD card"));
        QCOMPARE(stepButton(bar, "transmitButton")->text(), QStringLiteral("Save to SD card"));
        // An untouched bar has an empty style, which is not the same as the "background-color:
        // none" style that remains after the highlight is cleared; reset() must bring back the
        // empty one.
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), QString());
        // Six arrows, each with its picture; the one after Detailed Function hidden with it.
        const QList<QLabel *> arrows = bar.findChildren<QLabel *>();
        QCOMPARE(arrows.size(), 6);
        // isHidden() tells an explicitly hidden arrow from the others; isVisible() would be false
        // for all six, because the bar itself is never shown.
        int hidden = 0;
        for (QLabel *arrow : arrows) {
            QVERIFY(!arrow->pixmap(Qt::ReturnByValue).isNull());
            hidden += arrow->isHidden() ? 1 : 0;
        }
        QCOMPARE(hidden, 1);
        bar.setDetailedVisible();
        QVERIFY(stepButton(bar, "detailedButton")->isHidden());
    }

    void stepRules_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("enabled");
        // The three strings are named after the steps missing from the full list of seven, so a
        // row reads as "what this step leaves disabled".
        const QString noConfirm = QStringLiteral("readFromSensorButton generalButton functionButton editionButton "
                                                 "detailedButton transmitButton");
        const QString noTransmit = QStringLiteral("readFromSensorButton generalButton functionButton editionButton "
                                                  "detailedButton confirmButton");
        const QString noConfirmTransmit = QStringLiteral("readFromSensorButton generalButton functionButton "
                                                         "editionButton detailedButton");
        // Starts from Function because checking General while it is current would send nothing.
        // Its rule closes Edition, Detailed and Transmit, which stepRules() had enabled just
        // before.
        QTest::newRow("general") << "functionButton" << false << "generalButton"
                                 << "readFromSensorButton generalButton functionButton";
        QTest::newRow("function") << "generalButton" << false << "functionButton" << noConfirmTransmit;
        // This row and the next expect the same result, since the Area step swaps Transmit for
        // Confirm with or without the lock. The two Detailed rows differ: locked, Confirm stays
        // off and Transmit stays on.
        QTest::newRow("area") << "generalButton" << false << "editionButton" << noTransmit;
        QTest::newRow("area while locked") << "generalButton" << true << "editionButton" << noTransmit;
        QTest::newRow("detailed") << "generalButton" << false << "detailedButton" << noTransmit;
        QTest::newRow("detailed while locked") << "generalButton" << true << "detailedButton" << noConfirm;
        QTest::newRow("read") << "generalButton" << false << "readFromSensorButton" << noConfirm;
        QTest::newRow("transmit") << "generalButton" << false << "transmitButton" << noConfirm;
    }

    // Before the check every button but Confirm is enabled; the lock as given.
    void stepRules()
    {
        QFETCH(QString, from);
        QFETCH(bool, locked);
        QFETCH(QString, target);
        QFETCH(QString, enabled);
        ArrowProcessWidget bar;
        // A new bar already stands on General, so a click on it would change nothing.
        if (from != QLatin1String("generalButton"))
            checkStep(bar, from);
        if (locked)
            bar.lockSteps();
        // Confirm stays disabled as built; the lock is off unless lockSteps set it.
        bar.setEditionEnabled(true);
        bar.setDetailedEnabled(true);
        bar.setTransmitEnabled(true);
        QVERIFY(!stepButton(bar, "confirmButton")->isEnabled());

        // Attached after the setup so that the signals of the starting step are not in the list.
        StepSignals steps(bar);
        checkStep(bar, target);
        // The button losing its check reports first. The row "area" gives "generalButton:false"
        // and then "editionButton:true".
        QCOMPARE(steps.events, QStringList({from + ":false", target + ":true"}));
        QCOMPARE(enabledSteps(bar), enabled);
    }

    void silentCheckReportsOnlyTheUncheckedButton()
    {
        ArrowProcessWidget bar;
        checkStep(bar, "functionButton");
        bar.setEditionEnabled(true);
        bar.setTransmitEnabled(true);
        // Edition and Transmit are on at this point. The General rule would turn both off, so an
        // unchanged list afterwards shows that the silent check did not run the rule.
        const QString before = enabledSteps(bar);
        StepSignals steps(bar);
        bar.setGeneralChecked(true, true);
        QCOMPARE(steps.events, QStringList{"functionButton:false"});
        QVERIFY(bar.isGeneralChecked());
        QCOMPARE(enabledSteps(bar), before);
        // A button left with blocked signals would stay mute for later clicks too, so the block
        // has to end with the call.
        QVERIFY(!stepButton(bar, "generalButton")->signalsBlocked());

        // Not silent: as a click, the Function step's rule runs and both buttons report.
        steps.events.clear();
        bar.setFunctionChecked(true, false);
        QCOMPARE(steps.events, QStringList({"generalButton:false", "functionButton:true"}));
        QVERIFY(!stepButton(bar, "transmitButton")->isEnabled());
    }

    // The bar must have one current step at all times: neither a click on the checked button nor
    // unchecking it from code, silent or not, takes the check away or sends a signal.
    void theCurrentStepStaysChecked()
    {
        ArrowProcessWidget bar;
        StepSignals steps(bar);
        QTest::mouseClick(stepButton(bar, "generalButton"), Qt::LeftButton);
        bar.setGeneralChecked(false, false);
        bar.setGeneralChecked(false, true);
        QVERIFY(bar.isGeneralChecked());
        QCOMPARE(steps.events, QStringList());
    }

    void confirmLock_data()
    {
        // The action is a list of words separated by spaces and carried out from left to right,
        // and the last word decides the lock: "lockSteps enable" ends unlocked, "disable" alone
        // ends locked.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("detailedEnablesConfirm");
        QTest::newRow("none") << "" << true;
        QTest::newRow("lockSteps") << "lockSteps" << false;
        QTest::newRow("setConfirmEnabled(false)") << "disable" << false;
        QTest::newRow("lockSteps, then setConfirmEnabled(true)") << "lockSteps enable" << true;
        QTest::newRow("setConfirmEnabled(true)") << "enable" << true;
    }

    void confirmLock()
    {
        QFETCH(QString, action);
        QFETCH(bool, detailedEnablesConfirm);
        ArrowProcessWidget bar;
        // The empty action must give no words at all. With empty parts kept it would give one
        // empty word, which is not "enable" and would therefore lock Confirm in the row "none".
        for (const QString &step : action.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("lockSteps"))
                bar.lockSteps();
            else
                bar.setConfirmEnabled(step == QLatin1String("enable"));
        }
        if (action.contains(QLatin1String("lockSteps")))
            QCOMPARE(enabledSteps(bar), QStringLiteral("readFromSensorButton generalButton functionButton")
                                            + (action.endsWith(QLatin1String("enable")) ? " confirmButton" : ""));
        // The General rule turns Confirm off again and leaves the lock as the actions set it.
        checkStep(bar, "functionButton");
        // Function was checked first so that this is a real change of step. It leaves Confirm off
        // in every row, so only the Detailed step can turn it on below.
        checkStep(bar, "generalButton");
        bar.setDetailedEnabled(true);
        bar.setTransmitEnabled(true);
        checkStep(bar, "detailedButton");
        // Exactly one of the two buttons is enabled here: an unlocked Detailed step trades
        // Transmit for Confirm, a locked one leaves both as they were.
        QCOMPARE(stepButton(bar, "confirmButton")->isEnabled(), detailedEnablesConfirm);
        QCOMPARE(stepButton(bar, "transmitButton")->isEnabled(), !detailedEnablesConfirm);
        // The Area rule ignores the lock.
        bar.setEditionEnabled(true);
        checkStep(bar, "editionButton");
        QVERIFY(stepButton(bar, "confirmButton")->isEnabled());
    }

    // Yellow needs both conditions, dirty data and another step being current. The remaining rows
    // expect an explicit "none" background, not an empty style.
    void functionHighlight_data()
    {
        QTest::addColumn<bool>("functionChecked");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("style");
        const QString yellow = QStringLiteral("QPushButton{background-color: yellow;}");
        const QString none = QStringLiteral("QPushButton{background-color: none;}");
        QTest::newRow("elsewhere, dirty") << false << true << yellow;
        QTest::newRow("elsewhere, clean") << false << false << none;
        QTest::newRow("on Function, dirty") << true << true << none;
        QTest::newRow("on Function, clean") << true << false << none;
    }

    void functionHighlight()
    {
        QFETCH(bool, functionChecked);
        QFETCH(bool, dirty);
        QFETCH(QString, style);
        ArrowProcessWidget bar;
        if (functionChecked)
            checkStep(bar, "functionButton");
        bar.setFunctionDirty(dirty);
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), style);
        QCOMPARE(stepButton(bar, "generalButton")->styleSheet(), QString());
    }

    void highlightClearedOnlyByCheckingFunction()
    {
        const QString yellow = QStringLiteral("QPushButton{background-color: yellow;}");
        const QString none = QStringLiteral("QPushButton{background-color: none;}");
        ArrowProcessWidget bar;
        bar.setFunctionDirty(true);
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), yellow);
        checkStep(bar, "functionButton");
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), none);
        // Leaving Function does not bring the yellow back, so the check has really ended the dirty
        // mark; another setFunctionDirty(true) is needed to show it again.
        checkStep(bar, "generalButton");
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), none);
        bar.setFunctionDirty(true);
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), yellow);
    }

    void modeTexts()
    {
        ArrowProcessWidget bar;
        // Sensor texts go first because a new bar already carries the file texts, and setting
        // those first would prove nothing.
        bar.setSensorModeTexts();
        QCOMPARE(stepButton(bar, "readFromSensorButton")->text(), QStringLiteral("Read from sensor"));
        QCOMPARE(stepButton(bar, "transmitButton")->text(), QStringLiteral("Transmit to sensor"));
        bar.setFileModeTexts();
        QCOMPARE(stepButton(bar, "readFromSensorButton")->text(), QStringLiteral("Load from SD card"));
        QCOMPARE(stepButton(bar, "transmitButton")->text(), QStringLiteral("Save to SD card"));
    }

    void languageChangeChoosesTextsByConnection_data()
    {
        QTest::addColumn<QString>("scanner");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("write");
        QTest::newRow("none") << "none" << "Load from SD card" << "Save to SD card";
        QTest::newRow("disconnected") << "disconnected" << "Load from SD card" << "Save to SD card";
        QTest::newRow("connected") << "connected" << "Read from sensor" << "Transmit to sensor";
        QTest::newRow("connection dropped") << "dropped" << "Load from SD card" << "Save to SD card";
    }

    void languageChangeChoosesTextsByConnection()
    {
        QFETCH(QString, scanner);
        QFETCH(QString, read);
        QFETCH(QString, write);
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        ArrowProcessWidget bar;
        // "disconnected" drops the connection before the bar gets the sensor and "dropped" after
        // it, so the second case shows that the connection is looked up at the language change and
        // not remembered from setSensor().
        if (scanner == QLatin1String("disconnected"))
            handle.sensor->unsetConnection();
        if (scanner != QLatin1String("none"))
            bar.setSensor(handle.sensor.get());
        if (scanner == QLatin1String("dropped"))
            handle.sensor->unsetConnection();
        // In the row "none" the sensor is connected but the bar was never given it, so the file
        // texts there come from the missing sensor and not from a lost connection.
        QCOMPARE(handle.sensor->isConnected(), scanner == QLatin1String("connected") || scanner == QLatin1String("none"));
        // The hub chose sensor mode (connected) or file mode (disconnected) before.
        if (scanner == QLatin1String("connected"))
            bar.setFileModeTexts();
        else
            bar.setSensorModeTexts();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&bar, &change);
        QCOMPARE(stepButton(bar, "readFromSensorButton")->text(), read);
        QCOMPARE(stepButton(bar, "transmitButton")->text(), write);
        QCOMPARE(stepButton(bar, "generalButton")->text(), QStringLiteral("General"));
    }

    void resetReturnsToTheBuiltState()
    {
        ArrowProcessWidget bar;
        checkStep(bar, "functionButton");
        bar.setEditionEnabled(true);
        checkStep(bar, "editionButton");
        bar.setTransmitEnabled(true);
        // Puts on the lock, then makes Function current and dirty, so that reset() has a step,
        // enabled buttons, a style and a lock to undo.
        bar.lockSteps();
        checkStep(bar, "functionButton");
        bar.setFunctionDirty(true);
        StepSignals steps(bar);
        bar.reset();
        // Only the button that lost its check reports; General becomes current without a signal of
        // its own, as with a silent check.
        QCOMPARE(steps.events, QStringList{"functionButton:false"});
        QVERIFY(bar.isGeneralChecked());
        QCOMPARE(enabledSteps(bar), QStringLiteral("readFromSensorButton generalButton functionButton"));
        QCOMPARE(stepButton(bar, "functionButton")->styleSheet(), QString());
        // The confirm lock is off again.
        bar.setDetailedEnabled(true);
        // With the lock still on, the Detailed step would leave Confirm disabled, so this check
        // makes the lock visible.
        checkStep(bar, "detailedButton");
        QVERIFY(stepButton(bar, "confirmButton")->isEnabled());
    }
};

QTEST_MAIN(TestArrowProcessWidget)
#include "tst_arrowprocesswidget.moc"
