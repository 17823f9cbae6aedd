/*
 * Tests the sensing settings page: how its sections appear or vanish with the JSON block, how the
 * area limits follow the chosen functions, and which signals each change sends. A block goes in
 * through applyConfiguration, then setters, clicks or key presses change the page, and getters,
 * spies and named child widgets show the result. Signal counts are compared exactly in many
 * places, so an added or dropped emission fails a test even when the final value is right. Later
 * tests repeat the checks on the definitions that come with the program, in several languages.
 */
#include "settings/pages/sensingsettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "pagefixture.h"
#include "testwaits.h"
#include "settings/pages/addresslineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {

QJsonObject sensingJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The aux output of the shipped definitions: id 0 codes 0-4, id 1 "Reset Request", id 2 "Muting Output".
QByteArray auxDescription(int n, const char *title = "Auxiliary Output")
{
    // In the condition the first flag wins: i gives list 1 even if m is set too, m alone gives
    // list 2, neither gives list 0. The single entries of lists 1 and 2 carry a value that depends
    // on the output number: 16 and 32 for output 1, 17 and 33 for output 2.
    return QByteArray(R"({"widget_type": "ComboBox", "title": ")") + title + QByteArray::number(n)
        + R"(", "default_value": 0, "condition": "function(i, m){ return i ? 1 : (m ? 2 : 0); }",
        "values": [{"id": 0, "model": [{"value": 0, "title": "Not used"}, {"value": 1, "title": "Error"},
            {"value": 2, "title": "Contamination"}, {"value": 3, "title": "Warning"}, {"value": 4, "title": "Protection"}]},
        {"id": 1, "model": [{"value": )" + QByteArray::number(15 + n) + R"(, "title": "Reset Request)" + QByteArray::number(n) + R"("}]},
        {"id": 2, "model": [{"value": )" + QByteArray::number(31 + n) + R"(, "title": "Muting Output)" + QByteArray::number(n) + R"("}]}]})";
}

QByteArray fullBlock()
{
    // The width codes do not follow the size, since code 4 is 40 mm and lies between codes 0 and
    // 1. The width row, both auxiliary outputs and the fixed input mode are all present, which the
    // tests that use those sections rely on.
    return R"({"widget_name": "sensing",
        "minimum_detection_width": {"widget_type": "combobox", "title": {"en": "Minimum detection width", "de": "Breite"},
            "default_value": 0, "values": [{"value": 0, "title": "30 mm"}, {"value": 1, "title": "50 mm"},
            {"value": 2, "title": "70 mm"}, {"value": 3, "title": "150 mm"}, {"value": 4, "title": "40 mm"}]},
        "laserOffMode": true, "nano_segment_display": {"visible": true, "title": "7-segment display"},
        "auxiliary_output1": )" + auxDescription(1) + R"(, "auxiliary_output2": )" + auxDescription(2) + R"(,
        "maxAreaEncoderEnableCheck": true, "contamiWarningVisible": true, "InputFixedModeVisible": true})";
}

template <class T>
T *child(const QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

bool shown(const QWidget &page, const char *name)
{
    // Reads only the widget's own hidden flag: a child that was not hidden itself counts as shown
    // even inside a hidden group or an unshown page.
    return !child<QWidget>(page, name)->isHidden();
}

QComboBox *auxBox(const QWidget &page, const char *row)
{
    // The list box is built inside the named row, so the result is null when the row got no editor
    // of that kind; the row itself has to exist.
    return child<QWidget>(page, row)->findChild<QComboBox *>();
}

// Makes the row the current one of a closed list box with the keys a user presses.
void chooseByKeys(QComboBox *box, int row)
{
    // Home gives a fixed starting point, so the number of Down presses equals the row: row 3 takes
    // Home and three presses. The rows in between become current on the way.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

class TestSensingSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void maximumActiveAreas_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("edm");
        QTest::addColumn<bool>("muting");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("encoder");
        QTest::addColumn<int>("maximum");
        // With paired inputs the limit is 32, EDM lowers it to 16 and muting to 4 whether or not
        // EDM is on. Dual protection halves the muting limit to 2 but changes nothing without
        // muting.
        QTest::newRow("pair") << false << false << false << false << false << 32;
        QTest::newRow("pair edm") << false << true << false << false << false << 16;
        QTest::newRow("pair muting") << false << false << true << false << false << 4;
        QTest::newRow("pair muting edm") << false << true << true << false << false << 4;
        QTest::newRow("pair muting dual") << false << false << true << true << false << 2;
        // The encoder overrides the other functions: with EDM, muting and dual protection all on,
        // the limit is still 128.
        QTest::newRow("pair encoder") << false << true << true << true << true << 128;
        QTest::newRow("pair dual") << false << false << false << true << false << 32;
        // In fixed mode the limit falls with each function that counts: 128 with none, 70 or 20
        // with one, 6 with two and 2 with three. Dual protection again counts only together with
        // muting, so "fixed dual" stays at 128 and "fixed dual edm" at 70.
        QTest::newRow("fixed") << true << false << false << false << false << 128;
        QTest::newRow("fixed edm") << true << true << false << false << false << 70;
        QTest::newRow("fixed muting") << true << false << true << false << false << 20;
        QTest::newRow("fixed muting edm") << true << true << true << false << false << 6;
        QTest::newRow("fixed muting dual") << true << false << true << true << false << 6;
        QTest::newRow("fixed all three") << true << true << true << true << false << 2;
        QTest::newRow("fixed dual") << true << false << false << true << false << 128;
        QTest::newRow("fixed dual edm") << true << true << false << true << false << 70;
    }

    void maximumActiveAreas()
    {
        QFETCH(bool, fixed);
        QFETCH(bool, edm);
        QFETCH(bool, muting);
        QFETCH(bool, dual);
        QFETCH(bool, encoder);
        SensingSettingWidget page;
        // The page is shown because the fixed mode is chosen with a real mouse click, and the
        // block must come first, as it decides whether that button is there to be clicked.
        page.show();
        page.applyConfiguration(sensingJson(fullBlock()));
        if (fixed)
            QTest::mouseClick(child<QRadioButton>(page, "InputFixedRadioButton"), Qt::LeftButton);
        page.applyEdmUse(edm);
        page.applyMutingUse(muting);
        if (dual)
            page.resetDualProtection(true);
        // Set last, so that the encoder rows check that it lifts limits already lowered by the
        // other functions.
        page.setEncoderInput(encoder);
        QTEST(child<QSpinBox>(page, "areaDefinedCount")->maximum(), "maximum");
    }

    void countClampedWhenEdmSwitchesOn()
    {
        SensingSettingWidget page;
        page.show();
        QSpinBox *count = child<QSpinBox>(page, "areaDefinedCount");
        count->setFocus();
        // Selecting the old number makes the typed 32 replace it, and Return ends the edit, so the
        // page starts from the highest count allowed without EDM.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("32"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(page.definedAreaCount(), 32);
        QSignalSpy editing(&page, &SensingSettingWidget::activeAreaCountEditing);
        QSignalSpy finished(&page, &SensingSettingWidget::activeAreaCountEditFinished);
        // The new limit of 16 pulls the count of 32 down. Listeners hear of it just as they do of
        // a user's edit: the editing signal carries 16 and a single finished signal closes it.
        page.applyEdmUse(true);
        QCOMPARE(page.definedAreaCount(), 16);
        QCOMPARE(editing.last().at(0).toInt(), 16);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.last().at(0).toInt(), 16);
    }

    void fixedInputCounts_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("high");
        // Each step is tested on both sides. The limits equal the number of ways to set half of
        // the inputs high: 2 of 4 gives 6, 3 of 6 gives 20 and 4 of 8 gives 70. So 6 areas need 4
        // inputs and the seventh needs 6; from 71 on, 10 inputs serve up to 128.
        const QList<std::tuple<int, int, int>> rows = {{1, 0, 0}, {2, 2, 1}, {6, 4, 2}, {7, 6, 3}, {20, 6, 3},
                                                       {21, 8, 4}, {70, 8, 4}, {71, 10, 5}, {128, 10, 5}};
        for (const auto &row : rows)
            QTest::addRow("%d", std::get<0>(row)) << std::get<0>(row) << QString::number(std::get<1>(row))
                                                 << QString::number(std::get<2>(row));
    }

    void fixedInputCounts()
    {
        QFETCH(int, areas);
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        page.setInputModeType(SensingSetting::FixedInputMode);
        page.setDefinedArea(areas);
        QTEST(child<QLabel>(page, "InputFixed_InputCount")->text(), "inputs");
        QTEST(child<QLabel>(page, "InputFixed_HighCount")->text(), "high");

        QSignalSpy editing(&page, &SensingSettingWidget::activeAreaCountEditing);
        const QString before = child<QLabel>(page, "InputFixed_InputCount")->text();
        // With the second argument true the count changes quietly: no editing signal and no new
        // input figures. The test needs a different count to show this: going from 20 areas to 5
        // would turn the 6 inputs into 4 if the label were refreshed.
        page.setDefinedArea(areas == 5 ? 6 : 5, true);
        QCOMPARE(editing.count(), 0);
        QCOMPARE(child<QLabel>(page, "InputFixed_InputCount")->text(), before);
    }

    void distanceLabel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Code -1, which is also what the page returns when it has no width editor, reads like
        // code 0. Codes 2 and 3 share one distance, and a code outside the table, such as 5,
        // leaves the label empty.
        QTest::newRow("-1") << -1 << "Max protection distance: 2.1 m";
        QTest::newRow("0") << 0 << "Max protection distance: 2.1 m";
        QTest::newRow("1") << 1 << "Max protection distance: 3.3 m";
        QTest::newRow("2") << 2 << "Max protection distance: 5.3 m";
        QTest::newRow("3") << 3 << "Max protection distance: 5.3 m";
        QTest::newRow("4") << 4 << "Max protection distance: 2.8 m";
        QTest::newRow("5") << 5 << "";
    }

    void distanceLabel()
    {
        QFETCH(int, code);
        SensingSettingWidget page;
        // A spin box from -1 to 5 is used because it can take codes that the usual list of 0 to 4
        // does not hold.
        page.applyConfiguration(sensingJson(R"({"minimum_detection_width": {"widget_type": "spinbox",
            "values": [{"min": -1}, {"max": 5}], "default_value": 1}})"));
        // Starts from a different code so that the next call is a change and sends exactly one
        // signal: code 1 is reached from 2, the others from 1.
        page.setMinDetectWidth(code == 1 ? 2 : 1);
        QSignalSpy spy(&page, &SensingSettingWidget::actualMinDetWidthChanged);
        page.setMinDetectWidth(code);
        QCOMPARE(page.minDetectWidth(), code);
        QCOMPARE(spy.count(), 1);
        QTEST(child<QLabel>(page, "maxProtectDist")->text(), "text");
    }

    void auxOutputs()
    {
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        QVERIFY(shown(page, "auxOutputGroupBox"));
        QCOMPARE(auxBox(page, "auxOutput1Widget")->count(), 5);
        page.setAuxOutput1(3);
        QCOMPARE(page.auxOutput1Text(), QStringLiteral("Warning"));
        // An output counts as assigned when it carries a function picked from list 0, such as 3;
        // the fixed reset and muting entries tested below do not count.
        QVERIFY(page.isAuxOutput1Assigned());

        // Interlock picks list 1, muting list 2; the condition gets both flags.
        page.configureAuxOutput1(true, false, false);
        QCOMPARE(auxBox(page, "auxOutput1Widget")->count(), 1);
        // List 1 has one entry, 15 + 1 for this output, so the earlier 3 cannot stay and the page
        // takes 16. Output 2 gets 31 + 2 = 33 from list 2 in the same way.
        QCOMPARE(page.auxOutput1(), 16);
        QCOMPARE(page.auxOutput1Text(), QStringLiteral("Reset Request1"));
        QVERIFY(!page.isAuxOutput1Assigned());
        page.configureAuxOutput2(false, true, false);
        QCOMPARE(page.auxOutput2(), 33);
        QVERIFY(!page.isAuxOutput2Assigned());

        // Back to list 0 with a value it holds: kept.
        page.configureAuxOutput1(false, false, false);
        // The value must be set after the return to list 0, the only list that holds a 4. Applying
        // the same flags again then leaves it alone.
        page.setAuxOutput1(4);
        page.configureAuxOutput1(false, false, false);
        QCOMPARE(page.auxOutput1(), 4);

        QSignalSpy resets(&page, &SensingSettingWidget::auxSettingReseted);
        QSignalSpy output1(&page, &SensingSettingWidget::auxOutput1Changed);
        // Clears output 2 beforehand, so that output 1 with its 4 is the only one with something
        // to lose and the counts below belong to it.
        page.configureAuxOutput2(false, false, false);
        page.setAuxOutput2(0);
        page.setAuxOutputsEnabled(false);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(output1.count(), 1);
        QCOMPARE(page.auxOutput1(), 0);
        QVERIFY(!child<QWidget>(page, "auxOutput1Widget")->isEnabled());
        // Both outputs are already at 0, so disabling again has nothing to clear and must send
        // neither signal.
        page.setAuxOutputsEnabled(false);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(output1.count(), 1);
    }

    void disablingClearsEveryFunction_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("error") << 1;
        QTest::newRow("contamination") << 2;
        QTest::newRow("warning") << 3;
        QTest::newRow("synchronous signal") << 4;
    }

    // Disabled outputs carry no function: whatever either one held goes back to 0, once reported.
    void disablingClearsEveryFunction()
    {
        QFETCH(int, value);
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        page.setAuxOutput1(value);
        page.setAuxOutput2(value);
        // Makes sure that both outputs really held the value, since a 0 after disabling would
        // otherwise prove nothing.
        QCOMPARE(page.auxOutput1(), value);
        QCOMPARE(page.auxOutput2(), value);
        QSignalSpy resets(&page, &SensingSettingWidget::auxSettingReseted);
        page.setAuxOutputsEnabled(false);
        QCOMPARE(page.auxOutput1(), 0);
        QCOMPARE(page.auxOutput2(), 0);
        // Two outputs are cleared, but the reset is announced once for the page and not once per
        // output.
        QCOMPARE(resets.count(), 1);
    }

    // The checkers ask whether the chosen width lies above a limit: the same width is not above it.
    void minimumWidthAbove()
    {
        SensingSettingWidget page;
        QVERIFY(!page.isMinDetectWidthAbove(-1));
        page.applyConfiguration(sensingJson(fullBlock()));
        page.setMinDetectWidth(2);
        QCOMPARE(page.minDetectWidth(), 2);
        QVERIFY(page.isMinDetectWidthAbove(1));
        QVERIFY(!page.isMinDetectWidthAbove(2));
        QVERIFY(!page.isMinDetectWidthAbove(3));
    }

    void failingConditionGivesFirstList_data()
    {
        QTest::addColumn<QByteArray>("condition");
        // The three rows fail in different ways: a function that throws because the name missing
        // is not defined, a text that evaluates to a number, and a JSON null in place of a text.
        QTest::newRow("throws") << QByteArray(R"("function(i, m){ return missing.value; }")");
        QTest::newRow("not a function") << QByteArray(R"("7")");
        QTest::newRow("missing") << QByteArray("null");
    }

    void failingConditionGivesFirstList()
    {
        QFETCH(QByteArray, condition);
        SensingSettingWidget page;
        QJsonObject description = sensingJson(auxDescription(1));
        // QJsonDocument expects an array or object at the top level, so the bare value is wrapped
        // in brackets and taken out again as element 0.
        description.insert(QStringLiteral("condition"), QJsonDocument::fromJson("[" + condition + "]").array().at(0));
        QJsonObject block;
        block.insert(QStringLiteral("auxiliary_output1"), description);
        page.applyConfiguration(block);
        // With a working condition these flags would pick list 1 and its single entry; five
        // entries show that the page fell back to list 0.
        page.configureAuxOutput1(true, true, false);
        QCOMPARE(auxBox(page, "auxOutput1Widget")->count(), 5);
        // One described output is enough to show the group, while the row of the output without a
        // description stays hidden.
        QVERIFY(shown(page, "auxOutputGroupBox"));
        QVERIFY(!shown(page, "auxOutput2Widget"));
    }

    void blockTable()
    {
        SensingSettingWidget page;
        QSignalSpy modes(&page, &SensingSettingWidget::actualInputModeTypeChanged);
        QSignalSpy contamination(child<QComboBox>(page, "contamiWarningComboBox"),
                                 QOverload<int>::of(&QComboBox::currentIndexChanged));
        page.setContamiWarningValue(2);
        // Each key is present with the wrong type: a number and a text for booleans, an array for
        // an object, and null. The page has to treat them like switched-off or missing sections.
        page.applyConfiguration(sensingJson(R"({"laserOffMode": 1, "contamiWarningVisible": "true",
            "minimum_detection_width": [1], "InputFixedModeVisible": null})"));
        QVERIFY(!shown(page, "minWidthWidget"));
        QCOMPARE(page.minDetectWidth(), -1);
        // The page reports -1 here, which is a larger number than -5, yet without an editor no
        // width is chosen and the answer is no for any limit.
        QVERIFY(!page.isMinDetectWidthAbove(-5));
        // There is no editor to hold the value, so the setter has no effect.
        page.setMinDetectWidth(2);
        QCOMPARE(page.minDetectWidth(), -1);
        QVERIFY(!shown(page, "laserOffCheckBox"));
        QVERIFY(!shown(page, "contamiWarningGroupBox"));
        QCOMPARE(page.contamiWarningValue(), 0);
        // The single signal comes from setting 2 before the block arrived; the return to 0 when
        // the group is hidden adds none.
        QCOMPARE(contamination.count(), 1);
        QVERIFY(!shown(page, "InputFixedGroupBox"));
        QCOMPARE(page.inputModeType(), 0);
        QCOMPARE(modes.count(), 0);
        // The display group works the other way round from the rest: a block without its key
        // leaves it shown under the title "LCD", and only an explicit false hides it, as the block
        // further down does.
        QVERIFY(shown(page, "nanoSegGroupBox"));
        QCOMPARE(child<QGroupBox>(page, "nanoSegGroupBox")->title(), QStringLiteral("LCD"));
        QVERIFY(!shown(page, "auxOutputGroupBox"));
        QCOMPARE(page.auxOutput1(), 0);

        // Fixed mode shown, then hidden by a later block: pair mode, silently.
        page.applyConfiguration(sensingJson(fullBlock()));
        page.setInputModeType(SensingSetting::FixedInputMode);
        // Drops the signal for choosing fixed mode, so that the count checks only what the next
        // block causes.
        modes.clear();
        page.applyConfiguration(sensingJson(R"({"nano_segment_display": {"visible": false}})"));
        QCOMPARE(page.inputModeType(), 0);
        QCOMPARE(modes.count(), 0);
        QVERIFY(!shown(page, "nanoSegGroupBox"));
        // An editor stays with its value while its row is hidden.
        QCOMPARE(page.minDetectWidth(), 0);
    }

    void titlesComeFromTheFirstBlock()
    {
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        QJsonObject second = sensingJson(fullBlock());
        // The second description would give the title "Other1". The label must keep the first
        // text, so applying another block is no way to rename a row.
        second.insert(QStringLiteral("auxiliary_output1"), sensingJson(auxDescription(1, "Other")));
        page.applyConfiguration(second);
        QCOMPARE(child<QLabel>(page, "auxOutput1Label")->text(), QStringLiteral("Auxiliary Output1"));
        QCOMPARE(child<QGroupBox>(page, "nanoSegGroupBox")->title(), QStringLiteral("7-segment display"));
    }

    void unknownEditorKind()
    {
        SensingSettingWidget page;
        // An editor kind that is not known is treated as if the row were not described: the row is
        // hidden and the getters give -1 for the width and 0 for the output.
        page.applyConfiguration(sensingJson(R"({"minimum_detection_width": {"widget_type": "dial", "values": []},
            "auxiliary_output1": {"widget_type": "knob", "values": []}})"));
        QVERIFY(!shown(page, "minWidthWidget"));
        QCOMPARE(page.minDetectWidth(), -1);
        QVERIFY(!shown(page, "auxOutputGroupBox"));
        QCOMPARE(page.auxOutput1(), 0);
        QVERIFY(!page.isAuxOutput1Assigned());
    }

    void laserOffSignals()
    {
        SensingSettingWidget page;
        QSignalSpy spy(&page, &SensingSettingWidget::laserOffCheckToggled);
        page.setLaserOffMode(true);
        // Switching the mode on sends the signal twice, and setting the same state again sends it
        // once more, hence 2 and then 3. A listener has to cope with repeats.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(child<QCheckBox>(page, "laserOffCheckBox")->text(), QStringLiteral("Laser off mode (Enabled)"));
        page.setLaserOffMode(true);
        QCOMPARE(spy.count(), 3);
        QVERIFY(page.isLaserOffMode());
    }

    void languageChange()
    {
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        // The values are set away from 0, so that a list losing its selection during the language
        // change would be noticed.
        page.setInputDelay(3);
        page.setContamiWarningValue(2);
        page.setMinDetectWidth(1);
        page.setUpsideDownConfig(true);
        QSignalSpy delays(&page, &SensingSettingWidget::actualAreaInpDelayChanged);
        QSignalSpy widths(&page, &SensingSettingWidget::actualMinDetWidthChanged);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The language change is posted to the windows, so it takes effect only when events run.
        // The texts must be read before the translator is removed, as the page would then turn
        // back.
        QApplication::processEvents();
        const QString minimumTitle = child<QLabel>(page, "minDetectWidthLabel")->text();
        const QString caption = child<QCheckBox>(page, "upsideDownCheckBox")->text();
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(page.areaInputDelayIndex(), 3);
        QCOMPARE(page.contamiWarningValue(), 2);
        QCOMPARE(delays.count(), 0);
        // The width is announced once although it stays at 1, while the input delay keeps its
        // index without any signal.
        QCOMPARE(widths.count(), 1);
        QCOMPARE(page.minDetectWidth(), 1);
        QCOMPARE(minimumTitle, QStringLiteral("Breite"));
        // Checks only that the caption has left English, so the test does not depend on the exact
        // German wording.
        QVERIFY(caption != QStringLiteral("Upside down configuration (Enabled)"));
        QVERIFY(page.isUpsideDownConfig());
    }

    void modes()
    {
        SensingSettingWidget page;
        page.applyConfiguration(sensingJson(fullBlock()));
        QSignalSpy modeSpy(&page, &SensingSettingWidget::actualInputModeTypeChanged);
        QSignalSpy finished(&page, &SensingSettingWidget::activeAreaCountEditFinished);
        page.setInputModeType(SensingSetting::FixedInputMode);
        QCOMPARE(modeSpy.count(), 1);
        QCOMPARE(modeSpy.at(0).at(0).value<SensingSetting::InputModeType>(), SensingSetting::FixedInputMode);
        // A change of input mode also ends an area count edit, so listeners get the count again
        // together with the new mode.
        QCOMPARE(finished.count(), 1);
        QVERIFY(shown(page, "InputFixedDetailWidget"));
        QCOMPARE(page.inputModeType(), 1);

        QSignalSpy dual(&page, &SensingSettingWidget::actualDualProtectSelected);
        page.resetDualProtection(true);
        QVERIFY(page.isDualProtection());
        // Forgets the signals from switching dual protection on, so that the two counted below
        // come from disabling it.
        dual.clear();
        // Disabling takes away both the check mark and the choice itself and greys out the button.
        // Two signals follow, the first of them carrying false.
        page.setDualProtectionEnabled(false);
        QVERIFY(!page.isDualProtectChecked());
        QVERIFY(!page.isDualProtection());
        QVERIFY(!child<QRadioButton>(page, "dualProtect_output")->isEnabled());
        QCOMPARE(dual.count(), 2);
        QCOMPARE(dual.at(0).at(0).toBool(), false);

        dual.clear();
        QSignalSpy maximum(&page, &SensingSettingWidget::activeAreaMaxChanged);
        // Checking the block is not the same as choosing dual protection: the mark is set, but the
        // protection stays off and neither a selection nor a new area limit is reported.
        page.setDualProtectionBlockChecked(true);
        QVERIFY(page.isDualProtectChecked());
        QVERIFY(!page.isDualProtection());
        QCOMPARE(dual.count(), 0);
        QCOMPARE(maximum.count(), 0);
    }

    void udpSection()
    {
        SensingSettingWidget page;
        page.show();
        QCOMPARE(page.communicationMode(), 0);
        QCOMPARE(page.dataType(), 0);
        QCOMPARE(page.ipAddress(), QStringLiteral("192.168.0.10"));
        QCOMPARE(page.portNumber(), 10940);
        QCOMPARE(page.dataInterval(), 0);
        QCOMPARE(child<QLineEdit>(page, "gateway")->text(), QStringLiteral("0.0.0.0"));
        QVERIFY(!shown(page, "groupBox"));
        // The enabled states are polled because they may settle only after events have run.
        QTRY_VERIFY(!child<QWidget>(page, "ipWidget")->isEnabled());
        QVERIFY(!child<QWidget>(page, "cycleWidget")->isEnabled());
        QVERIFY(!child<QWidget>(page, "dataTypeGroup")->isEnabled());

        // The section is hidden: its buttons are driven through their clicks.
        QSignalSpy modeSpy(&page, &SensingSettingWidget::communicationModeChanged);
        child<QRadioButton>(page, "targetmode")->click();
        QTRY_VERIFY(child<QWidget>(page, "ipWidget")->isEnabled());
        page.setIpAddress(QStringLiteral("10.0.0.2"));
        page.setPortNumber(2000);
        page.setDataType(3);
        // A second click on the mode already chosen must keep the address, port and data type just
        // set. It still counts as a mode signal, which is why four clicks give four signals below.
        child<QRadioButton>(page, "targetmode")->click();
        QCOMPARE(page.ipAddress(), QStringLiteral("10.0.0.2"));
        QCOMPARE(page.portNumber(), 2000);
        // Changing to this mode puts the address and port back to their defaults and locks them,
        // but keeps data type 3. Only the deactivate button further down sets the data type back
        // to 0 as well.
        child<QRadioButton>(page, "onrequest")->click();
        QCOMPARE(page.ipAddress(), QStringLiteral("192.168.0.10"));
        QCOMPARE(page.portNumber(), 10940);
        QCOMPARE(page.dataType(), 3);
        QTRY_VERIFY(!child<QWidget>(page, "ipWidget")->isEnabled());
        QVERIFY(child<QWidget>(page, "cycleWidget")->isEnabled());
        child<QRadioButton>(page, "deactivate")->click();
        QCOMPARE(page.dataType(), 0);
        QCOMPARE(modeSpy.count(), 4);
        QCOMPARE(modeSpy.last().at(0).toInt(), 0);

        modeSpy.clear();
        page.setIpAddress(QStringLiteral("10.0.0.3"));
        page.setCommunicationMode(2);
        QTRY_VERIFY(child<QWidget>(page, "dataTypeGroup")->isEnabled());
        QVERIFY(child<QWidget>(page, "ipWidget")->isEnabled());
        QCOMPARE(page.ipAddress(), QStringLiteral("10.0.0.3"));
        QCOMPARE(modeSpy.count(), 0);
        // A mode outside the known range is taken as 0, which disables the fields again.
        page.setCommunicationMode(7);
        QCOMPARE(page.communicationMode(), 0);
        QTRY_VERIFY(!child<QWidget>(page, "cycleWidget")->isEnabled());
    }

    void addressLineEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::newRow("address") << "192.168.0.10" << "192.168.0.10" << int(QValidator::Acceptable);
        QTest::newRow("zeros") << "0.0.0.0" << "0.0.0.0" << int(QValidator::Acceptable);
        QTest::newRow("broadcast") << "255.255.255.255" << "255.255.255.255" << int(QValidator::Acceptable);
        QTest::newRow("leading zeros") << "1.02.003.4" << "1.02.003.4" << int(QValidator::Acceptable);
        // The 6 is refused because 256 exceeds an octet, but typing goes on with the dot, which
        // leaves 25.1.1.1.
        QTest::newRow("256") << "256.1.1.1" << "25.1.1.1" << int(QValidator::Acceptable);
        QTest::newRow("letters") << "1a.2b.3c.4d" << "1.2.3.4" << int(QValidator::Acceptable);
        // An incomplete address can stand in the field while typing and is only Intermediate; a
        // dot after the fourth octet, as in the next row, is refused outright.
        QTest::newRow("three octets") << "10.1.2" << "10.1.2" << int(QValidator::Intermediate);
        QTest::newRow("fifth dot") << "10.1.2.3." << "10.1.2.3" << int(QValidator::Acceptable);
    }

    void addressLineEdit()
    {
        QFETCH(QString, typed);
        QWidget parent;
        AddressLineEdit edit(&parent);
        parent.show();
        edit.setFocus();
        // Typing key by key matters: the validator judges each character as it arrives, whereas
        // setText would put the text in without asking it.
        QTest::keyClicks(&edit, typed);
        QTEST(edit.text(), "shown");
        // validate takes both arguments by reference and may change them, so it needs local
        // variables.
        QString text = edit.text();
        int position = 0;
        QTEST(int(edit.validator()->validate(text, position)), "state");
    }

    void shippedDefinitions_data() { addShippedVersionRows(); }

    void shippedDefinitions()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        // The model and version are given only to this object, which has to exist before the block
        // is fetched and stays alive until the test ends.
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("sensing"));
        QVERIFY(!block.isEmpty());
        SensingSettingWidget page;
        page.applyConfiguration(block);
        QVERIFY(shown(page, "minWidthWidget"));
        // Without an editor the width would be -1, so this proves that the definition produced a
        // usable one.
        QVERIFY(page.minDetectWidth() >= 0);
        // Not each definition needs auxiliary outputs; where the key is missing the whole group
        // must be hidden. Where it is present, the same codes 16 and 33 are expected as in the
        // block written by hand above.
        const bool aux = block.contains(QStringLiteral("auxiliary_output1"));
        QCOMPARE(shown(page, "auxOutputGroupBox"), aux);
        if (aux) {
            QCOMPARE(auxBox(page, "auxOutput1Widget")->count(), 5);
            page.configureAuxOutput1(true, false, false);
            QCOMPARE(page.auxOutput1(), 16);
            page.configureAuxOutput2(false, true, false);
            QCOMPARE(page.auxOutput2(), 33);
        }
        QCOMPARE(shown(page, "InputFixedGroupBox"), model == 2 && version == 2);
        QCOMPARE(shown(page, "contamiWarningGroupBox"), model == 2);
    }

    // Each entry of the shipped auxiliary-output lists names the function its value gives the
    // output (0 none, 1 error, 2 window contamination error, 3 window contamination warning,
    // 4 synchronous signal), in every language of the files.
    void shippedAuxiliaryOutputEntries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        // A text's place in its list is the value it must give: index 3 is the contamination
        // warning in each of the four languages.
        const QList<QPair<QString, QStringList>> languages = {
            {QStringLiteral("en_US"),
             {"Not used", "Error output", "Contamination output", "Window contamination warning", "Synchronous signal"}},
            {QStringLiteral("de_DE"),
             {"Nicht verwendet", "Fehlerausgang", "Verschmutzungsausgang", "Fensterverschmutzungswarnung", "Synchronsignal"}},
            {QStringLiteral("ja_JP"),
             {QStringLiteral("未使用"), QStringLiteral("エラー出力"), QStringLiteral("汚れ出力"), QStringLiteral("窓汚れ警告"),
              QStringLiteral("同期信号")}},
            {QStringLiteral("zh_CN"),
             {QStringLiteral("未使用"), QStringLiteral("错误输出"), QStringLiteral("污染输出"), QStringLiteral("窗口污染警告"),
              QStringLiteral("同步信号")}},
        };
        const QList<QPair<int, int>> versions = {{0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};
        // Five versions, two outputs and four languages make 40 rows, each with its own name, so a
        // failure points to one list in one language.
        for (const auto &version : versions) {
            for (int output = 1; output <= 2; ++output) {
                for (const auto &language : languages)
                    QTest::addRow("%d/%d output %d %s", version.first, version.second, output, qPrintable(language.first))
                        << version.first << version.second << output << language.first << language.second;
            }
        }
    }

    void shippedAuxiliaryOutputEntries()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, output);
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        const ShippedDefinition shipped(model, version);
        // The locale has to be set before the block is applied, as it decides which language the
        // entries appear in; no translator is installed here.
        QLocale::setDefault(QLocale(locale));
        const QJsonObject block = currentEditionBlock(QStringLiteral("sensing"));
        QVERIFY(block.contains(output == 1 ? QStringLiteral("auxiliary_output1") : QStringLiteral("auxiliary_output2")));
        SensingSettingWidget page;
        page.applyConfiguration(block);
        page.show();
        // The box must be truly visible for the check below, which a page that was never shown
        // cannot satisfy.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QComboBox *box = auxBox(page, output == 1 ? "auxOutput1Widget" : "auxOutput2Widget");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->count(), texts.size());
        // Goes from the highest value down, so that 0 is reached as a change from 1 and is not
        // just the value the page started with.
        for (int value = texts.size() - 1; value >= 0; --value) {
            // The row is looked up by its text, because the order of the entries in a definition
            // need not follow their values.
            const int row = box->findText(texts.at(value));
            QVERIFY2(row >= 0, qPrintable(texts.at(value)));
            chooseByKeys(box, row);
            QCOMPARE(box->currentText(), texts.at(value));
            QCOMPARE(output == 1 ? page.auxOutput1() : page.auxOutput2(), value);
            QCOMPARE(output == 1 ? page.auxOutput1Text() : page.auxOutput2Text(), texts.at(value));
        }
    }

    // A page that goes while the user is in its area count box loses the box's focus in its own
    // destruction: the box's end of editing must not reach the half-destroyed page.
    void destroyedWhileEditingTheAreaCount()
    {
        // Created with new so that the test itself decides when the page is destroyed, while the
        // spy on it lives on.
        auto *page = new SensingSettingWidget;
        page->show();
        // Only an active window gives its box the keyboard focus, and without focus there would be
        // none to lose during destruction.
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSpinBox *count = child<QSpinBox>(*page, "areaDefinedCount");
        QTest::mouseClick(count, Qt::LeftButton);
        QTRY_VERIFY(count->hasFocus());
        // Leaves an edit open: the count has been stepped but neither Return nor a change of focus
        // has ended it.
        QTest::keyClick(count, Qt::Key_Up);
        QSignalSpy finished(page, &SensingSettingWidget::activeAreaCountEditFinished);
        delete page;
        // The spy is no child of the page and keeps its record after the sender is gone, so it can
        // still be read here.
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_MAIN(TestSensingSettingWidget)
#include "tst_sensingsettingwidget.moc"
