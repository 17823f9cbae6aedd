/*
 * Exercises the settings page for encoder inputs from outside: through its setters, its child
 * widgets found by object name, and the pattern objects its model hands out. Tests feed the page a
 * JSON description, an area count and pulse counts, load patterns by value, and read the page's
 * live patterns, which differ from the loaded ones where the page fitted speeds or areas. Order
 * matters: limits and area counts set before a load decide what the load changes. Switching
 * encoders 3 and 4 on opens a calculator dialog on a shown page, so many tests do it while the
 * page is hidden or close the dialog.
 */
#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patternlist/encoderpatterntable.h"
#include "encoder/patterns/encoderfromtoinputwidget.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <tuple>

namespace {

using Pattern = QSharedPointer<EncoderPatternSetting>;

// Choice lists of the encoder 3/4 input pairs: all three, without the reset pair (interlock),
// without the E pair (EDM), and input B alone (both).
const char *const kDescription = R"({
  "enable": true,
  "input_e_enable": {"widget_type": "CheckBox", "title": {"en": "Use input E", "de": "Eingang E"},
                     "default_value": false, "values": [], "visible": true},
  "pattern_comment": true,
  "tolerance_max": 45,
  "use_encoder_input_34": true,
  "input_combination": {
    "widget_type": "ComboBox",
    "condition": "function(interlock, edm) { if (interlock && edm) return 3; if (interlock) return 1; if (edm) return 2; return 0; }",
    "default_value": 0,
    "values": [
      {"id": 0, "model": [{"value": 0, "title": "Input B"}, {"value": 1, "title": "Input E"}, {"value": 2, "title": "Reset input"}]},
      {"id": 1, "model": [{"value": 0, "title": "Input B"}, {"value": 1, "title": "Input E"}]},
      {"id": 2, "model": [{"value": 0, "title": "Input B"}, {"value": 2, "title": "Reset input"}]},
      {"id": 3, "model": [{"value": 0, "title": "Input B"}]}
    ]
  },
  "speed_min_max_enabled": false,
  "slave_can_always_use_inputs": true,
  "input_e_enable_check_rv_compatible": true
})";

// Each key in changes replaces the whole value of that name, with no merging inside it. A null
// value removes the key, which gives a description without input E, for example.
QJsonObject description(const QJsonObject &changes = QJsonObject())
{
    QJsonObject json = QJsonDocument::fromJson(kDescription).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            json.remove(it.key());
        else
            json.insert(it.key(), it.value());
    }
    return json;
}

// Holds the page of one test. With shown false it stays hidden, which keeps the calculator closed
// when encoders 3 and 4 are switched on; tests that ask isVisible or click with the mouse need it
// shown.
struct Page
{
    explicit Page(bool shown = true)
    {
        page.resize(1200, 900);
        if (shown) {
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
        }
    }
    template <typename T>
    T *child(const char *name) const
    {
        // findChild searches the whole tree below the page, so a widget may move to another layout
        // as long as it keeps its name. Q_ASSERT stops a debug build at a name that is not found.
        T *widget = page.findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    QSpinBox *spin(const char *name) const { return child<QSpinBox>(name); }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    // The combo box is found through the widget that holds it, so it needs no object name of its
    // own.
    QComboBox *selector(const char *holder) const { return child<QWidget>(holder)->findChild<QComboBox *>(); }
    // The input-E box joins the tolerance row.
    QCheckBox *inputE() const
    {
        // hardwareInput can be in the same row, so the box wanted is the one with another name.
        // The result is null when the description offers no input E, which
        // descriptionWithoutInputE relies on.
        const QList<QCheckBox *> boxes = spin("errorTolerance")->parentWidget()->findChildren<QCheckBox *>();
        for (QCheckBox *b : boxes) {
            if (b->objectName() != QStringLiteral("hardwareInput"))
                return b;
        }
        return nullptr;
    }
    // Gives six cells, with "-" for a hidden column. The first three are the bits of the row
    // number inverted, lowest bit first, and the last three are their opposites: row 4 is binary
    // 100, which gives 1, 1, 0 and then 0, 0, 1.
    QStringList inputRow() const
    {
        QTableWidget *table = child<QTableWidget>("inputTable");
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << (table->isColumnHidden(column) ? QStringLiteral("-") : table->item(0, column)->text());
        return cells;
    }
    // Hands out the page's own pattern object and not a copy: a setter called on it changes what
    // the page holds.
    Pattern pattern(int row) const { return page.patternModel()->pattern(row); }
    // Works as a user does: focus, replace the old number, commit with Enter. Being static, it
    // also serves spin boxes that belong to the pattern editor.
    static void type(QSpinBox *box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }

    EncoderInputSettingWidget page;
};

// divisor is stored as given and not taken from the number of speeds. A load corrects it, as
// loadKeepsRowsAndDerivesCounts shows with 7 for a table of two rows.
EncoderPatternSetting encoderPattern(const QVector<EncoderSpeedArgs> &speeds, int divisor = 1)
{
    EncoderPatternSetting p(nullptr, EncoderInput);
    p.setSpeeds(speeds);
    p.setDivisorCount(divisor);
    return p;
}

// A row is from, to and, if given, an area. A missing area becomes 0, which is the first area;
// having no area is written as 255.
QVector<EncoderSpeedArgs> ranges(const QList<QList<int> > &rows)
{
    QVector<EncoderSpeedArgs> args;
    for (const QList<int> &row : rows)
        args.append(EncoderSpeedArgs(row.at(0), row.at(1), row.size() > 2 ? row.at(2) : 0));
    return args;
}

} // namespace

// Qt Test runs these slots in the order declared and finds the rows for a test by the suffix
// _data, so the two need not stand together. Each test builds its own Page, so no page state
// passes from one to the next.
class TestEncoderInputSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void hostSetters();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void inputColumns_data();
    void inputColumns();
    void inputRowFollowsSelectedPattern();
    void loadKeepsRowsAndDerivesCounts();
    void readBackRoundTrip();
    void commentIsFiltered();
    void calculatorOpensOnlyOnShownPage();
    void descriptionWithoutInputE();
    void conditionPicksChoices();
    void encoders34Unavailable_data();
    void encoders34Unavailable();
    void combinationLimitsPatternCount();
    void sameTerminalMovesEncoder3();
    void slaveRule();
    void rvCompatibleInputE();
    void inputESetsPatternCount();
    void emptySelectionKeepsEditor();
    void typeChosenByTheUser_data();
    void typeChosenByTheUser();
    void limits_data();
    void limits();
    void fitting();
    void flagsPinOrFreeTableEnds();
    void addedPatternsStartInsideLimits();
    void fourInputStaticsStayInsideLimits_data();
    void fourInputStaticsStayInsideLimits();
    void areaClamp();
    void areaClampReachesEveryGrid_data();
    void loadedStaticAreasBeyondTheCount();
    void loadedGridRangesFitTheLimits_data();
    void loadedGridRangesFitTheLimits();
    void areaClampReachesEveryGrid();
    void rangeVerdicts_data();
    void rangeVerdicts();
    void otherChecks();
    void encoderPatternsPastTheFourth();
    void speedLimitMismatch();
    void resetsReachTheOpenPattern_data();
    void resetsReachTheOpenPattern();
    void languageChangeKeepsValues();
};

void TestEncoderInputSettingWidget::construction()
{
    Page w;
    QCOMPARE(w.page.patternCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(w.pattern(row)->type(), NotUsed);
    QCOMPARE(w.page.currentPatternRow(), 0);
    QCOMPARE(w.page.patternList()->currentIndex().row(), 0);
    QCOMPARE(w.page.patternEditor()->currentIndex(), 0);
    // Four patterns need two input bits, so the third column of each group of three is hidden.
    QCOMPARE(w.inputRow(), (QStringList{"1", "1", "-", "0", "0", "-"}));
    QVERIFY(w.box("RightSide_1_2")->isChecked());
    QVERIFY(!w.box("RightSide_3_4")->isChecked());
    // The side reads 0 while encoders 3 and 4 are off, although the box for the pair 1, 2 is
    // checked. The values 1 and 2 name a pair only once those encoders are on.
    QCOMPARE(w.page.rightSide(), 0);
    QVERIFY(!w.page.isEncoderInput34Checked());
    QVERIFY(!w.child<QWidget>("EncoderParamWidget_3_4")->isEnabled());
    QVERIFY(w.child<QLabel>("encoderPulseWarn")->isHidden());
    QVERIFY(w.child<QLineEdit>("patternComment")->isHidden());
    QCOMPARE(w.child<QComboBox>("useType")->currentText(), QStringLiteral("Not Used"));
    QCOMPARE(w.page.encoderPulses(), (QList<int>{50, 50, 50, 50}));

    // The rest runs only when the environment names a folder: the page is then saved there as a
    // picture, with a description loaded and the first pattern set to static input.
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        w.page.setEncoderInputModel(description());
        w.page.setEncoderInput34Checked(true);
        w.page.patternEditor()->calculatorDialog()->close();
        w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 0)});
        // Gives the event loop time to lay out the widgets before they are drawn into the picture.
        QTest::qWait(50);
        QVERIFY(w.page.grab().save(folder + QStringLiteral("/encoderinputpage.png")));
    }
}

void TestEncoderInputSettingWidget::hostSetters()
{
    Page w;
    QSignalSpy pulse1(&w.page, &EncoderInputSettingWidget::actualPulse1Changed);
    w.page.setEncoderPulses({300, 400, 500, 600});
    QCOMPARE(w.page.encoderPulses(), (QList<int>{300, 400, 500, 600}));
    QCOMPARE(pulse1.count(), 1);
    // A single value is no usable set, so every encoder falls back to 50, even the first. Of three
    // values the first two are taken and the third is dropped: {100, 200, 300} gives 100, 200, 50,
    // 50.
    w.page.setEncoderPulses({700});
    QCOMPARE(w.page.encoderPulses(), (QList<int>{50, 50, 50, 50}));
    w.page.setEncoderPulses({100, 200, 300});
    QCOMPARE(w.page.encoderPulses(), (QList<int>{100, 200, 50, 50}));
    // A model with encoders 1 and 2 only gives two pulses.
    w.page.setEncoderPulses({120, 130});
    QCOMPARE(w.page.encoderPulses(), (QList<int>{120, 130, 50, 50}));

    w.page.setEncoderInput34Checked(true);
    w.page.setRightSide(2);
    QCOMPARE(w.page.rightSide(), 2);
    // Only 1 and 2 name a pair; 3 and -1 are ignored and leave the choice on the pair 3, 4.
    w.page.setRightSide(3);
    w.page.setRightSide(-1);
    QVERIFY(w.box("RightSide_3_4")->isChecked());
    QVERIFY(!w.box("RightSide_1_2")->isChecked());
    // A click on the checked box swaps the pair.
    QTest::mouseClick(w.box("RightSide_3_4"), Qt::LeftButton);
    QVERIFY(w.box("RightSide_1_2")->isChecked());
    QVERIFY(!w.box("RightSide_3_4")->isChecked());
    QCOMPARE(w.page.rightSide(), 1);
    // Without encoders 3 and 4 there is no side to choose, so the value goes back to 0 from
    // whichever pair was checked.
    w.page.setEncoderInput34Checked(false);
    QCOMPARE(w.page.rightSide(), 0);

    // This maximum belongs to encoders 1 and 2 alone: the spin box and the label for encoders 3
    // and 4 stay at 80.
    w.page.setErrorToleMaximum(45);
    QCOMPARE(w.spin("errorTolerance")->maximum(), 45);
    QCOMPARE(w.child<QLabel>("errTolelabel")->text(), QStringLiteral("0 - 45 [%]"));
    QCOMPARE(w.spin("errorTolerance_3_4")->maximum(), 80);
    QCOMPARE(w.child<QLabel>("label_12")->text(), QStringLiteral("0 - 80 [%]"));
    w.page.setErrorTolerance(40);
    // True means that the tolerance lies above the given limit: 40 is above 30, but 40 is not
    // above 40.
    QVERIFY(w.page.checkErrorToleranceLimit(30));
    QVERIFY(!w.page.checkErrorToleranceLimit(40));
    w.page.setBaseLine(250);
    QCOMPARE(w.page.baseLine(), 250);

    // The flag is set on the pattern and read through the page, which looks it up in the pattern
    // of that row.
    w.pattern(1)->setCheckIndepend(true);
    QVERIFY(w.page.isIndependentChecked(1));
    QVERIFY(!w.page.isIndependentChecked(0));
    // No pattern, no check: the fifth of four patterns, or none at all.
    QVERIFY(!w.page.isIndependentChecked(4));
    QVERIFY(!w.page.isIndependentChecked(-1));

    // Inputs A and B select four patterns; a fifth needs input E.
    QVERIFY(!w.page.isInputEUsed());
    w.page.setPatternCount(5);
    QVERIFY(w.page.isInputEUsed());
}

void TestEncoderInputSettingWidget::spinBoxRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    // Both tolerances go up to 80 here, as no description with a tolerance_max of its own is
    // loaded.
    QTest::newRow("error tolerance") << "errorTolerance" << 0 << 80 << 0;
    QTest::newRow("error tolerance 3,4") << "errorTolerance_3_4" << 0 << 80 << 0;
    QTest::newRow("pulse 1") << "pulse1" << 50 << 1000 << 50;
    QTest::newRow("pulse 2") << "pulse2" << 50 << 1000 << 50;
    QTest::newRow("pulse 3") << "pulse3" << 50 << 1000 << 50;
    QTest::newRow("pulse 4") << "pulse4" << 50 << 1000 << 50;
    QTest::newRow("base line") << "BaseLine" << 10 << 500 << 100;
    QTest::newRow("pattern count") << "PatternCountSpinBox" << 1 << 8 << 4;
}

// Each number the page sends stays inside its range: a step past either end keeps the end.
void TestEncoderInputSettingWidget::spinBoxRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    Page w(false);
    // The encoders 3,4 rows take input only while their group is checked; checked on a hidden
    // page, the group leaves the calculator closed.
    w.page.setEncoderInput34Checked(true);
    w.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.page));
    // The temporary from toLatin1() lives until the end of the statement, which is long enough for
    // the search by name.
    QSpinBox *box = w.spin(name.toLatin1().constData());
    QCOMPARE(box->value(), initial);
    // The maximum comes first, so that typing the minimum later is a real change even for the
    // boxes that start at their minimum, such as the pulses.
    Page::type(box, maximum);
    QCOMPARE(box->value(), maximum);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), maximum);
    Page::type(box, minimum);
    QCOMPARE(box->value(), minimum);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), minimum);
    // For the pattern count, the page itself has to follow the spin box down to 1.
    if (name == QStringLiteral("PatternCountSpinBox"))
        QCOMPARE(w.page.patternCount(), minimum);
}

void TestEncoderInputSettingWidget::inputColumns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // One pattern needs no input bit, two need one, up to four need two and up to eight need
    // three. Each bit shows one column in both groups of three.
    QTest::newRow("1 pattern") << 1 << 0 << QStringList{"-", "-", "-", "-", "-", "-"};
    QTest::newRow("2 patterns, row 1") << 2 << 1 << QStringList{"0", "-", "-", "1", "-", "-"};
    QTest::newRow("5 patterns, row 4") << 5 << 4 << QStringList{"1", "1", "0", "0", "0", "1"};
    QTest::newRow("8 patterns, row 5") << 8 << 5 << QStringList{"0", "1", "0", "1", "0", "1"};
}

void TestEncoderInputSettingWidget::inputColumns()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    Page w;
    w.page.setPatternCount(count);
    QCOMPARE(w.page.patternCount(), count);
    // The count is set before the row is selected, since rows 4 and 5 exist only after the list
    // has grown.
    w.page.patternList()->setCurrentSelectedIndex(row);
    QCOMPARE(w.inputRow(), cells);
    QTableWidget *table = w.child<QTableWidget>("inputTable");
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Not Used"));
    // With the six bit columns hidden, the type column stretches over the width of the table.
    if (count == 1)
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(6), QHeaderView::Stretch);
}

// Selecting a pattern shows its row bits and its type in the input table, the first six columns
// equally wide.
void TestEncoderInputSettingWidget::inputRowFollowsSelectedPattern()
{
    Page w;
    w.page.setPatternCount(8);
    w.pattern(3)->setType(StaticInput);
    w.pattern(6)->setType(EncoderInput);
    QTableWidget *table = w.child<QTableWidget>("inputTable");
    const QComboBox *useType = w.child<QComboBox>("useType");
    // Row 6 is visited twice with an unused pattern in between, so returning to a pattern has to
    // rewrite the cells just as the first visit does.
    const QList<std::tuple<int, QStringList, QString> > visits{
        {3, {"0", "0", "1", "1", "1", "0"}, "Static input"},
        {6, {"1", "0", "0", "0", "1", "1"}, "Encoder input"},
        {1, {"0", "1", "1", "1", "0", "0"}, "Not Used"},
        {6, {"1", "0", "0", "0", "1", "1"}, "Encoder input"}};
    for (const auto &visit : visits) {
        w.page.patternList()->setCurrentSelectedIndex(std::get<0>(visit));
        QCOMPARE(w.inputRow(), std::get<1>(visit));
        QCOMPARE(useType->currentText(), std::get<2>(visit));
        QCOMPARE(table->item(0, 6)->text(), std::get<2>(visit));
        // Columns that all had width 0 would also be equal, so the first one is checked to have a
        // width at all.
        QVERIFY(table->columnWidth(0) > 0);
        for (int column = 1; column < 6; ++column)
            QCOMPARE(table->columnWidth(column), table->columnWidth(0));
    }
}

void TestEncoderInputSettingWidget::loadKeepsRowsAndDerivesCounts()
{
    Page w;
    // With eight active areas, the static areas 6 and 3 used here are in range; with too few, the
    // page would change them to 0.
    w.page.setActiveAreaCount(8);
    w.pattern(2)->setStaticArea(6);
    // Keeping the shared pointer lets the test check that the load left the same object in row 3,
    // not merely an equal one.
    const Pattern row3 = w.pattern(3);
    row3->setType(StaticInput);
    w.page.patternList()->setCurrentSelectedIndex(2);

    // Two ranges with a divided count of 7: the load takes the count from the table, so 2 comes
    // out. The ends lie on the limits of the default pulses, -2000 and 2000, and so the speeds
    // come back unchanged.
    EncoderPatternSetting first = encoderPattern(ranges({{-2000, -100, 1}, {-99, 2000, 2}}), 7);
    EncoderPatternSetting second(nullptr, StaticInput, 3);
    w.page.setEncoderPatternSetting({first, second});

    QCOMPARE(w.page.currentPatternRow(), 0);
    QCOMPARE(w.pattern(0)->type(), EncoderInput);
    QCOMPARE(w.pattern(0)->speeds(), first.speeds());
    // The divided count follows the table.
    QCOMPARE(w.pattern(0)->divisorCount_2input(), 2);
    QCOMPARE(w.pattern(1)->staticArea(), 3);
    QCOMPARE(w.pattern(2)->staticArea(), 6);
    QCOMPARE(w.pattern(3), row3);
    QCOMPARE(row3->type(), StaticInput);
    // Page 2 of the editor is the velocity table, which serves encoder input while encoders 3 and
    // 4 are off.
    QCOMPARE(w.page.patternEditor()->currentIndex(), 2);
    QCOMPARE(w.page.patternEditor()->pattern(), w.pattern(0));

    // Patterns beyond the rows are ignored.
    w.page.setPatternCount(1);
    w.page.setEncoderPatternSetting({second, first});
    QCOMPARE(w.page.patternCount(), 1);
    QCOMPARE(w.pattern(0)->type(), StaticInput);
}

void TestEncoderInputSettingWidget::readBackRoundTrip()
{
    Page w(false);
    // Every value below survives a load: areas are under 16 or 255, speeds lie within the default
    // limits of 2000, and divided counts equal the number of rows. A value outside these would be
    // fitted, and the comparison with the original would fail.
    w.page.setActiveAreaCount(16);
    w.page.setPatternCount(3);
    EncoderPatternSetting a = encoderPattern(ranges({{-2000, -11, 4}, {-10, 500, 5}, {501, 2000, 6}}), 3);
    a.setPatternComment(QStringLiteral("dock"));
    a.setRowDivisorCount(2);
    a.setSpeeds4Input(ranges({{2000, 10}, {9, -2000}}));
    a.setAngularSpeeds4Input(ranges({{-360, 360, 255}}));
    // Cells carry only their areas from record to record.
    a.setSelectAreas4InputList(EncoderPatternSetting::AreaGridList{{EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 255)}});
    EncoderPatternSetting b(nullptr, StaticInput, 9, true, true);
    b.setIndepend2_FromSpeed_2Input(-700);
    b.setStatic1234_ToSpeed_4Input(1500);
    EncoderPatternSetting c(nullptr, NotUsed);
    w.page.setEncoderPatternSetting({a, b, c});

    const QVector<EncoderPatternSetting> back = w.page.encoderPatternSettings();
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0), a);
    QCOMPARE(back.at(1), b);
    QCOMPARE(back.at(2), c);
    // 255 means no area, which is what the encoder pattern and the unused one have as their static
    // area.
    QCOMPARE(w.page.staticAreas(), (QList<int>{255, 9, 255}));
    QCOMPARE(w.page.selectAreasList().at(0), (QList<int>{4, 5, 6}));
    QCOMPARE(w.page.selectAreasList().at(1).size(), 176);
    w.page.updatePatternAreas();
    // The areas come from the velocity table of the first pattern and the static area of the
    // second. Area 3 of the grid is absent while encoders 3 and 4 are off, and 255 is left out.
    // Sorting makes the test independent of the order in which they are collected.
    QList<int> areas = w.page.patternAreas();
    std::sort(areas.begin(), areas.end());
    QCOMPARE(areas, (QList<int>{4, 5, 6, 9}));
}

void TestEncoderInputSettingWidget::commentIsFiltered()
{
    Page w;
    w.page.setEncoderInputModel(description());
    QLineEdit *edit = w.child<QLineEdit>("patternComment");
    QVERIFY(!edit->isHidden());
    QSignalSpy stored(w.pattern(0).data(), &EncoderPatternSetting::patternCommentChanged);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a#b-c"));
    // The # and the - are dropped as they are typed, and the cursor stays behind the last letter
    // kept: five keys, position 3.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(edit->cursorPosition(), 3);
    // Typing alone stores nothing in the pattern. Only Return does, and then once.
    QCOMPARE(stored.count(), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.pattern(0)->patternComment(), QStringLiteral("abc"));
    QCOMPARE(stored.count(), 1);
}

void TestEncoderInputSettingWidget::calculatorOpensOnlyOnShownPage()
{
    {
        Page hidden(false);
        hidden.page.setEncoderInput34Checked(true);
        QVERIFY(!hidden.page.patternEditor()->calculatorDialog()->isVisible());
    }
    Page w;
    QSignalSpy checked(&w.page, &EncoderInputSettingWidget::actualEncoder34InputCheckChanged);
    QGroupBox *group = w.child<QGroupBox>("EncoderGroup_2");
    // The check box of a checkable group box sits at the left of its title.
    QStyleOptionGroupBox option;
    // The style works out the place of the check box from this option, so the option has to carry
    // the title and name the check box among its sub-controls.
    option.initFrom(group);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.text = group->title();
    option.features = QStyleOptionFrame::None;
    const QRect boxRect = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    QTest::mouseClick(group, Qt::LeftButton, {}, boxRect.center());
    QVERIFY(group->isChecked());
    QCOMPARE(checked.count(), 1);
    QVERIFY(w.page.patternEditor()->calculatorDialog()->isVisible());
    QVERIFY(w.child<QWidget>("EncoderParamWidget_3_4")->isEnabled());
    w.page.patternEditor()->calculatorDialog()->close();
}

void TestEncoderInputSettingWidget::descriptionWithoutInputE()
{
    Page w;
    QJsonObject json = description({{QStringLiteral("input_e_enable"), QJsonValue::Null}});
    w.page.setEncoderInputModel(json);
    QVERIFY(!w.inputE());
    QVERIFY(!w.page.isInputEEnabled());
    // There is no box to check or disable, so both setters leave input E off and the pattern count
    // at 4.
    w.page.setInputEEnabled(true);
    w.page.setInputEEnableAvailable(false);
    QVERIFY(!w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 4);

    // A default without "values" hands nothing over: the box keeps its state.
    Page other;
    // This description writes the widget type in lower case and gives the title as one string
    // instead of one for each language; the box is built from it all the same.
    QJsonObject inputE{{QStringLiteral("widget_type"), QStringLiteral("checkbox")},
                       {QStringLiteral("title"), QStringLiteral("Use input E")},
                       {QStringLiteral("default_value"), true},
                       {QStringLiteral("visible"), true}};
    other.page.setEncoderInputModel(description({{QStringLiteral("input_e_enable"), inputE}}));
    QVERIFY(other.inputE());
    QCOMPARE(other.inputE()->text(), QStringLiteral("Use input E"));
    QVERIFY(!other.inputE()->isChecked());
    QVERIFY(!other.page.isInputEEnabled());
}

void TestEncoderInputSettingWidget::conditionPicksChoices()
{
    Page w;
    w.page.setEncoderInputModel(description());
    // The selectors are refilled and not replaced when the choices change, so these two pointers
    // are still used after the description is loaded a second time.
    QComboBox *three = w.selector("InputCombination3");
    QComboBox *four = w.selector("InputCombination4");
    QVERIFY(three && four);
    QCOMPARE(three->count(), 3);
    // The first two arguments are the interlock and EDM. An interlock alone makes the condition
    // return 1, and list 1 holds input B and input E, so the second entry carries the value 1.
    w.page.updateInputCombination(true, false, false, false);
    QCOMPARE(three->count(), 2);
    QCOMPARE(four->itemData(1).toInt(), 1);

    // An id without a list leaves both selectors empty.
    QJsonObject json = description();
    QJsonObject combination = json.value(QStringLiteral("input_combination")).toObject();
    combination.insert(QStringLiteral("condition"), QStringLiteral("function(interlock, edm) { return 9; }"));
    // combination is a copy, so it has to be put back into the outer object; otherwise the new
    // condition would not reach the page.
    json.insert(QStringLiteral("input_combination"), combination);
    w.page.setEncoderInputModel(json);
    QCOMPARE(three->count(), 0);
    QCOMPARE(four->count(), 0);
}

void TestEncoderInputSettingWidget::encoders34Unavailable_data()
{
    QTest::addColumn<bool>("interlock");
    QTest::addColumn<bool>("edm");
    QTest::addColumn<bool>("rvCompatible");
    QTest::addColumn<bool>("available");
    // Interlock and EDM together leave only input B, one choice for two encoders that must not
    // share an input. Compatibility mode rules the pair out by itself, while an interlock alone
    // still leaves two choices.
    QTest::newRow("interlock and EDM") << true << true << false << false;
    QTest::newRow("compatibility mode") << false << false << true << false;
    QTest::newRow("interlock only") << true << false << false << true;
}

void TestEncoderInputSettingWidget::encoders34Unavailable()
{
    QFETCH(bool, interlock);
    QFETCH(bool, edm);
    QFETCH(bool, rvCompatible);
    QFETCH(bool, available);
    Page w;
    w.page.setEncoderInputModel(description());
    // The encoders are switched on first, so the update has something to take back: for an
    // unavailable pair the page itself clears the check.
    w.page.setEncoderInput34Checked(true);
    w.page.patternEditor()->calculatorDialog()->close();
    w.page.updateInputCombination(interlock, edm, rvCompatible, false);
    QCOMPARE(w.page.isEncoderInput34Checked(), available);
    QCOMPARE(w.child<QWidget>("EncoderWidget_2")->isEnabled(), available);
}

void TestEncoderInputSettingWidget::combinationLimitsPatternCount()
{
    Page w(false);
    w.page.setEncoderInputModel(description());
    w.page.setEncoderInput34Checked(true);
    // The values are those of the description: 0 is input B, 1 input E and 2 the reset input. B
    // with the reset input allows 2 patterns, E with the reset input allows 4, and without
    // encoders 3 and 4 the limit is 8 again.
    w.page.setInputCombination3(0);
    w.page.setInputCombination4(2);
    QCOMPARE(w.page.inputCombination3(), 0);
    QCOMPARE(w.page.inputCombination4(), 2);
    QCOMPARE(w.spin("PatternCountSpinBox")->maximum(), 2);
    // The count stood at 4 and is cut together with the range of the spin box.
    QCOMPARE(w.page.patternCount(), 2);
    QVERIFY(w.page.hasInputCombination2());
    QVERIFY(!w.page.hasSameInputCombination34());
    w.page.setInputCombination3(1);
    QCOMPARE(w.spin("PatternCountSpinBox")->maximum(), 4);
    QVERIFY(w.page.isInputEUsed());
    w.page.setEncoderInput34Checked(false);
    QCOMPARE(w.spin("PatternCountSpinBox")->maximum(), 8);
    // Switched off, encoder 3 reads 0 although its selector was last set to 1.
    QCOMPARE(w.page.inputCombination3(), 0);
}

void TestEncoderInputSettingWidget::sameTerminalMovesEncoder3()
{
    Page w(false);
    w.page.setEncoderInputModel(description());
    w.page.setEncoderInput34Checked(true);
    // A record with both encoders on input E: the value set for encoder 4 moves encoder 3.
    w.page.setInputCombination3(1);
    w.page.setInputCombination4(1);
    QCOMPARE(w.page.inputCombination4(), 1);
    // Encoder 4 keeps the value set last. Encoder 3 gives way and moves to 2, which neither of
    // them had.
    QCOMPARE(w.page.inputCombination3(), 2);
    QVERIFY(!w.page.hasSameInputCombination34());

    // With an interlock only inputs B and E are offered: the one other choice is the first.
    w.page.updateInputCombination(true, false, false, false);
    w.page.setInputCombination3(0);
    QCOMPARE(w.page.inputCombination4(), 1);
    // Now encoder 3 is the one set last, so encoder 4 moves instead, from 1 to 0. The value just
    // set wins in either direction.
    w.page.setInputCombination3(1);
    QCOMPARE(w.page.inputCombination3(), 1);
    QCOMPARE(w.page.inputCombination4(), 0);
    QVERIFY(!w.page.hasSameInputCombination34());

    // Encoders 3 and 4 switched off use no input, whatever their selectors hold.
    w.page.setInputCombination4(1);
    QCOMPARE(w.page.inputCombination4(), 1);
    w.page.setEncoderInput34Checked(false);
    QCOMPARE(w.page.inputCombination3(), 0);
    QCOMPARE(w.page.inputCombination4(), 0);
}

void TestEncoderInputSettingWidget::slaveRule()
{
    Page w(false);
    w.page.setEncoderInputModel(description());
    // Eight patterns are set while encoders 3 and 4 are off. Under the slave rule that count has
    // to survive switching them on, where the chosen inputs would otherwise limit it as in
    // combinationLimitsPatternCount.
    w.page.setPatternCount(8);
    QSignalSpy slave(&w.page, &EncoderInputSettingWidget::slaveEnabledChanged);
    w.page.setSlaveEnabled(true);
    w.page.setEncoderInput34Checked(true);
    w.page.setInputCombination3(0);
    QCOMPARE(w.page.inputCombination3(), 0);
    QCOMPARE(slave.count(), 1);
    QCOMPARE(w.spin("PatternCountSpinBox")->maximum(), 8);
    QCOMPARE(w.page.patternCount(), 8);
    // Eight patterns would normally need input E. Under the slave rule no input counts as used,
    // and the controls for the right side and the base line are disabled.
    QVERIFY(!w.page.isInputEUsed());
    QVERIFY(!w.page.hasInputCombination2());
    QVERIFY(!w.box("RightSide_1_2")->isEnabled());
    QVERIFY(!w.child<QWidget>("BaseLine")->isEnabled());

    // Without the rule in the description nothing changes.
    Page other(false);
    other.page.setEncoderInputModel(description({{QStringLiteral("slave_can_always_use_inputs"), false}}));
    QSignalSpy none(&other.page, &EncoderInputSettingWidget::slaveEnabledChanged);
    other.page.setSlaveEnabled(true);
    QCOMPARE(none.count(), 0);
}

void TestEncoderInputSettingWidget::rvCompatibleInputE()
{
    Page w;
    w.page.setEncoderInputModel(description());
    w.page.setPatternCount(6);
    // The third argument is the compatibility mode. Six patterns need input E, so the page
    // switches it on and raises the count to 8. The count field is hidden in this mode; the box
    // for input E decides between 4 and 8.
    w.page.updateInputCombination(false, false, true, false);
    QVERIFY(w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 8);
    QVERIFY(!w.inputE()->isHidden());
    QVERIFY(w.child<QWidget>("PatternCountWidget_2")->isHidden());

    w.page.setPatternCount(3);
    // The same arguments again are no empty call: each update looks at the count as it is then.
    // Three patterns go up to 4, and input E is switched off.
    w.page.updateInputCombination(false, false, true, false);
    QVERIFY(!w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 4);

    // Four patterns need no input E; five do.
    w.page.updateInputCombination(false, false, true, false);
    QVERIFY(!w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 4);
    w.page.setPatternCount(5);
    w.page.updateInputCombination(false, false, true, false);
    QVERIFY(w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 8);
}

void TestEncoderInputSettingWidget::inputESetsPatternCount()
{
    Page w;
    w.page.setEncoderInputModel(description());
    QVERIFY(w.inputE());
    w.inputE()->setFocus();
    // Space toggles the box as a user would, and the count follows: 8 with input E, 4 without.
    QTest::keyClick(w.inputE(), Qt::Key_Space);
    QVERIFY(w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 8);
    QVERIFY(w.page.isInputEUsed());
    QTest::keyClick(w.inputE(), Qt::Key_Space);
    QCOMPARE(w.page.patternCount(), 4);
    w.page.setInputEEnabled(true);
    // Making input E unavailable does two things to a checked box: it clears the check and
    // disables the box.
    w.page.setInputEEnableAvailable(false);
    QVERIFY(!w.page.isInputEEnabled());
    QVERIFY(!w.inputE()->isEnabled());
}

void TestEncoderInputSettingWidget::emptySelectionKeepsEditor()
{
    Page w;
    // The pointer is kept, so the comparison below asks for the same pattern object in the editor
    // and not for an equal one.
    const Pattern held = w.page.patternEditor()->pattern();
    QVERIFY(held);
    // -1 clears the selection, but the editor goes on holding the last pattern. The loop at the
    // end checks that the type box no longer reaches that pattern or another one.
    w.page.patternList()->setCurrentSelectedIndex(-1);
    QCOMPARE(w.page.currentPatternRow(), -1);
    QCOMPARE(w.page.patternEditor()->pattern(), held);
    // A type chosen without a pattern changes none.
    w.child<QComboBox>("useType")->setCurrentIndex(1);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(w.pattern(row)->type(), NotUsed);
}

void TestEncoderInputSettingWidget::typeChosenByTheUser_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("encoders34");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("editorPage");
    QTest::addColumn<QString>("text");
    // steps is the number of Down keys from Not Used: one reaches static input, two reach encoder
    // input. Encoder input opens editor page 2, the table, or page 3, the grid, when encoders 3
    // and 4 are on.
    QTest::newRow("pattern 1, static input") << 0 << false << 1 << int(StaticInput) << 1 << "Static input";
    QTest::newRow("pattern 1, encoder input, velocity table") << 0 << false << 2 << int(EncoderInput) << 2
                                                              << "Encoder input";
    QTest::newRow("pattern 4, encoder input, velocity grid") << 3 << true << 2 << int(EncoderInput) << 3
                                                             << "Encoder input";
}

// The type the user picks lands in the selected pattern and nowhere else, and the editor, the
// input table and the pattern list show it.
void TestEncoderInputSettingWidget::typeChosenByTheUser()
{
    QFETCH(int, row);
    QFETCH(bool, encoders34);
    QFETCH(int, steps);
    QFETCH(int, type);
    QFETCH(int, editorPage);
    QFETCH(QString, text);
    Page w(false);
    // Done while the page is hidden, so no calculator opens that could take the focus from the
    // type box.
    w.page.setEncoderInput34Checked(encoders34);
    w.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.page));
    w.page.patternList()->setCurrentSelectedIndex(row);
    QCOMPARE(w.page.currentPatternRow(), row);
    QSignalSpy changed(&w.page, &EncoderInputSettingWidget::useTypeChanged);
    QComboBox *useType = w.child<QComboBox>("useType");
    useType->setFocus();
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(useType, Qt::Key_Down);
    QCOMPARE(useType->currentText(), text);
    // Every Down selects and announces one type, so encoder input costs two signals: static input
    // on the way, then encoder input itself.
    QCOMPARE(changed.count(), steps);
    for (int other = 0; other < 4; ++other)
        QCOMPARE(int(w.pattern(other)->type()), other == row ? type : int(NotUsed));
    QCOMPARE(w.page.patternEditor()->currentIndex(), editorPage);
    QCOMPARE(w.page.patternEditor()->pattern(), w.pattern(row));
    QCOMPARE(w.child<QTableWidget>("inputTable")->item(0, 6)->text(), text);
    QCOMPARE(w.page.patternModel()->index(row, 0).data().toString(),
             QStringLiteral("Pattern %1\n%2").arg(row + 1).arg(text));
}

void TestEncoderInputSettingWidget::limits_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    // Each limit is 100000 divided by the larger of the two pulse counts, with the fraction cut
    // off: 100000 / 300 gives 333, and 100000 / 77 gives 1298. The smaller count has no influence.
    QTest::newRow("50, 50") << 50 << 50 << "-2000" << "2000";
    QTest::newRow("300, 50") << 300 << 50 << "-333" << "333";
    QTest::newRow("50, 1000") << 50 << 1000 << "-100" << "100";
    QTest::newRow("77, 77") << 77 << 77 << "-1298" << "1298";
}

void TestEncoderInputSettingWidget::limits()
{
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    Page w;
    Page::type(w.spin("pulse1"), p1);
    Page::type(w.spin("pulse2"), p2);
    QCOMPARE(w.child<QLabel>("minSpeedValue")->text(), minimum);
    QCOMPARE(w.child<QLabel>("maxSpeedValue")->text(), maximum);
    QCOMPARE(w.page.speedLimit12(), maximum.toInt());
    // Encoders 3 and 4 get the same counts and have to arrive at the same limit through their own
    // fields, which take input only while their group is checked.
    w.page.setEncoderInput34Checked(true);
    w.page.patternEditor()->calculatorDialog()->close();
    Page::type(w.spin("pulse3"), p1);
    Page::type(w.spin("pulse4"), p2);
    QCOMPARE(w.child<QLabel>("minSpeedValue_3_4")->text(), minimum);
    QCOMPARE(w.child<QLabel>("maxSpeedValue_3_4")->text(), maximum);
    QCOMPARE(w.page.speedLimit34(), maximum.toInt());
}

void TestEncoderInputSettingWidget::fitting()
{
    Page w(false);
    w.page.setActiveAreaCount(8);
    // The patterns cover different cases: three ranges that have to make room for one another, one
    // range alone, a table whose start lies above the lower limit, and static values.
    EncoderPatternSetting three = encoderPattern(ranges({{-2000, -1000}, {-999, 500}, {501, 2000}}), 3);
    EncoderPatternSetting one = encoderPattern(ranges({{-2000, 2000}}));
    EncoderPatternSetting late = encoderPattern(ranges({{-500, 0}, {1, 2000}}), 2);
    EncoderPatternSetting statics(nullptr, StaticInput);
    statics.setIndepend1_or_Static12_FromSpeed_2Input(-1500);
    statics.setIndepend1_or_Static12_ToSpeed_2Input(1800);
    w.page.setEncoderPatternSetting({three, one, late, statics});
    QSignalSpy toSpeed(w.pattern(3).data(), &EncoderPatternSetting::toSpeed1Changed);

    // In the first table only the last to lies above 1000 and is cut. The static to comes down
    // from 1800 and announces that once.
    w.page.applyMaxSpeed(1000);
    QCOMPARE(w.pattern(0)->speeds(), ranges({{-2000, -1000}, {-999, 500}, {501, 1000}}));
    QCOMPARE(w.pattern(3)->independ1_or_Static12_ToSpeed_2Input(), 1000);
    QCOMPARE(toSpeed.count(), 1);
    // The limit now falls below the from of the last range. That range shrinks to the single value
    // 400, and the one before it ends at 399 instead of 500, so the two still meet without
    // overlapping.
    w.page.applyMaxSpeed(400);
    QCOMPARE(w.pattern(0)->speeds(), ranges({{-2000, -1000}, {-999, 399}, {400, 400}}));
    w.page.applyMaxSpeed(100);
    QCOMPARE(w.pattern(1)->speeds(), ranges({{-2000, 100}}));

    // The low flag off pins the start to the limit; on, the start stays. Gaps are closed.
    w.pattern(2)->setSpeeds(ranges({{-500, 0}, {100, 2000}}));
    // The start moves from -500 to -2000, and the second from drops from 100 to 1, one unit after
    // the to of 0.
    w.page.applyMinSpeed(-2000);
    QCOMPARE(w.pattern(2)->speeds(), ranges({{-2000, 0}, {1, 2000}}));
    w.page.setMinSpeedLowEnabled(true);
    w.pattern(2)->setSpeeds(ranges({{-500, 0}, {1, 100}}));
    w.page.applyMinSpeed(-2000);
    QCOMPARE(w.pattern(2)->speeds().first().fromSpeed, -500);

    // Higher pulses: every table, static speed and grid header fits the new limits.
    w.pattern(0)->setRowDivisorCount(2);
    w.pattern(0)->setSpeeds4Input(ranges({{2000, 10}, {9, -2000}}));
    w.pattern(0)->setIndepend3_ToSpeed_4Input(2000);
    // 100000 / 200 gives 500 for encoders 3 and 4. Grid ranges fall, so the first from is cut to
    // 500 and the last to raised to -500; the inner boundary at 10 and 9 lies inside and stays.
    w.page.setEncoderPulses({50, 50, 200, 100});
    QCOMPARE(w.page.speedLimit34(), 500);
    QCOMPARE(w.pattern(0)->speeds4Input(), ranges({{500, 10}, {9, -500}}));
    QCOMPARE(w.pattern(0)->independ3_ToSpeed_4Input(), 500);
    // 100000 / 400 gives 250. The static from goes from -1500 to -250, while its to stays at the
    // 100 that applyMaxSpeed(100) left: static values are limited but not pinned to the limits.
    w.page.setEncoderPulses({400, 50, 50, 50});
    QCOMPARE(w.page.speedLimit12(), 250);
    QCOMPARE(w.pattern(3)->independ1_or_Static12_FromSpeed_2Input(), -250);
    QCOMPARE(w.pattern(3)->independ1_or_Static12_ToSpeed_2Input(), 100);
    for (int row = 0; row < 3; ++row) {
        const QVector<EncoderSpeedArgs> speeds = w.pattern(row)->speeds();
        // The low flag is on, so a start may lie above -250. The high flag is off, so these three
        // tables end exactly at 250, even though an earlier call had cut them to 100.
        QVERIFY(speeds.first().fromSpeed >= -250);
        QCOMPARE(speeds.last().toSpeed, 250);
        for (int i = 1; i < speeds.size(); ++i)
            QCOMPARE(speeds.at(i).fromSpeed, speeds.at(i - 1).toSpeed + 1);
    }
}

// With the flags on, the table ends stay where the user put them within the limits; switched off,
// they go to the limits. The page announces every change of a pattern's table, and none without
// a change.
void TestEncoderInputSettingWidget::flagsPinOrFreeTableEnds()
{
    Page w;
    w.page.setActiveAreaCount(8);
    // The flags are set before the load, which would otherwise pin the ends -800 and 900 to the
    // limits of 2000.
    w.page.setMinSpeedLowEnabled(true);
    w.page.setMaxSpeedHighEnabled(true);
    EncoderPatternSetting loaded = encoderPattern(ranges({{-800, 0}, {1, 900}}), 2);
    loaded.setSpeeds4Input(ranges({{800, 10}, {9, -800}}));
    w.page.setEncoderPatternSetting({loaded});
    // The editor shows another pattern: pattern 0 changes only through the page.
    w.page.patternList()->setCurrentSelectedIndex(3);
    const Pattern p = w.pattern(0);
    QSignalSpy speeds(p.data(), &EncoderPatternSetting::speedsChanged);
    // 100000 / 100 gives 1000, which is beyond both ends of the table, so nothing moves and
    // nothing is announced.
    Page::type(w.spin("pulse1"), 100);
    QCOMPARE(w.page.speedLimit12(), 1000);
    QCOMPARE(p->speeds(), ranges({{-800, 0}, {1, 900}}));
    QCOMPARE(speeds.count(), 0);

    // Switching a flag off takes effect at once: 900 goes to the limit of 1000 without another
    // change of the pulses.
    w.page.setMaxSpeedHighEnabled(false);
    QCOMPARE(p->speeds(), ranges({{-800, 0}, {1, 1000}}));
    QCOMPARE(speeds.count(), 1);
    w.page.setMinSpeedLowEnabled(false);
    QCOMPARE(p->speeds(), ranges({{-1000, 0}, {1, 1000}}));
    QCOMPARE(speeds.count(), 2);
    // The signal carries the table as its argument, and the last one has to match what the pattern
    // holds after both ends have moved.
    QCOMPARE(speeds.last().at(0).value<QVector<EncoderSpeedArgs> >(), p->speeds());

    // Pinned ends follow a lower limit.
    Page::type(w.spin("pulse2"), 125);
    // 100000 / 125 gives 800, and 125 is now the larger count. Both ends move with the limit, and
    // the number of signals goes from 2 to 4, one for each end.
    QCOMPARE(w.page.speedLimit12(), 800);
    QCOMPARE(p->speeds(), ranges({{-800, 0}, {1, 800}}));
    QCOMPARE(w.child<QLabel>("minSpeedValue")->text(), QStringLiteral("-800"));
    QVERIFY(!w.page.hasSpeedLimitMismatch());
    QCOMPARE(speeds.count(), 4);

    // Freed ends inside a higher limit stay, and differ from the limits shown.
    w.page.setMinSpeedLowEnabled(true);
    w.page.setMaxSpeedHighEnabled(true);
    Page::type(w.spin("pulse2"), 50);
    // 100 is the larger count again, so the limit goes back to 1000. Free ends do not grow with
    // it, and the mismatch check reports the difference between 800 and 1000.
    QCOMPARE(w.page.speedLimit12(), 1000);
    QCOMPARE(p->speeds(), ranges({{-800, 0}, {1, 800}}));
    QCOMPARE(speeds.count(), 4);
    QVERIFY(w.page.hasSpeedLimitMismatch());
}

void TestEncoderInputSettingWidget::fourInputStaticsStayInsideLimits_data()
{
    QTest::addColumn<QList<int> >("pulses");
    QTest::addColumn<QList<int> >("before");
    QTest::addColumn<QList<int> >("after");
    // Static 1234, then independent 1 to 4: from and to each. Pulses of 1000 give 100 cm/s; 50
    // and 500 give 2000 cm/s for encoders 1 and 2 and 200 cm/s for encoders 3 and 4.
    QTest::newRow("ranges above the limit")
        << QList<int>{1000, 1000, 1000, 1000} << QList<int>{300, 400, 150, 2000, 50, 60, 120, 130, 101, 101}
        << QList<int>{100, 100, 100, 100, 50, 60, 100, 100, 100, 100};
    // The same on the negative side: of -400 to -300 both ends land on -100, while -60 to -50 lies
    // inside and stays.
    QTest::newRow("ranges below the limit")
        << QList<int>{1000, 1000, 1000, 1000} << QList<int>{-400, -300, -2000, -150, -60, -50, -130, -120, -101, -101}
        << QList<int>{-100, -100, -100, -100, -60, -50, -100, -100, -100, -100};
    // Independent 1 and 2 keep their values under the limit of 2000, and independent 3 and 4 are
    // cut at 200. Static 1234 takes the smaller of the two limits, so 250 to 300 becomes 200 to
    // 200.
    QTest::newRow("encoders 3 and 4 only")
        << QList<int>{50, 50, 500, 500} << QList<int>{250, 300, 250, 300, -300, -250, 250, 300, -300, -250}
        << QList<int>{200, 200, 250, 300, -300, -250, 200, 200, -200, -200};
}

// A higher pulse count leaves every four-input static range inside the new limits and never
// reversed: a range that lay wholly beyond a limit ends on that limit.
void TestEncoderInputSettingWidget::fourInputStaticsStayInsideLimits()
{
    QFETCH(QList<int>, pulses);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    Page w(false);
    w.page.setActiveAreaCount(8);
    EncoderPatternSetting statics(nullptr, StaticInput, 1);
    statics.setStatic1234_FromSpeed_4Input(before.at(0));
    statics.setStatic1234_ToSpeed_4Input(before.at(1));
    statics.setIndepend1_FromSpeed_4Input(before.at(2));
    statics.setIndepend1_ToSpeed_4Input(before.at(3));
    statics.setIndepend2_FromSpeed_4Input(before.at(4));
    statics.setIndepend2_ToSpeed_4Input(before.at(5));
    statics.setIndepend3_FromSpeed_4Input(before.at(6));
    statics.setIndepend3_ToSpeed_4Input(before.at(7));
    statics.setIndepend4_FromSpeed_4Input(before.at(8));
    statics.setIndepend4_ToSpeed_4Input(before.at(9));
    // The values are loaded while the pulses still allow 2000, so they arrive unchanged and only
    // the new pulses cut them. The pattern lies in row 1 while the editor shows row 0, so the page
    // has to fit it without the editor's help.
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, NotUsed), statics});
    w.page.setEncoderPulses(pulses);
    const Pattern p = w.pattern(1);
    // The order has to match the data columns: static 1234 first, then independent 1 to 4, each
    // from before its to.
    const QList<int> values{int(p->static1234_FromSpeed_4Input()), int(p->static1234_ToSpeed_4Input()),
                            int(p->independ1_FromSpeed_4Input()),  int(p->independ1_ToSpeed_4Input()),
                            int(p->independ2_FromSpeed_4Input()),  int(p->independ2_ToSpeed_4Input()),
                            int(p->independ3_FromSpeed_4Input()),  int(p->independ3_ToSpeed_4Input()),
                            int(p->independ4_FromSpeed_4Input()),  int(p->independ4_ToSpeed_4Input())};
    QCOMPARE(values, after);
}

// Patterns the count adds start inside the limits the pulses set; the others stay as they are.
void TestEncoderInputSettingWidget::addedPatternsStartInsideLimits()
{
    Page w;
    w.page.setActiveAreaCount(8);
    // The larger count of each pair decides: 100000 / 240 gives 416 with the fraction cut off, and
    // 100000 / 400 gives 250.
    w.page.setEncoderPulses({50, 240, 50, 400});
    QCOMPARE(w.page.speedLimit12(), 416);
    QCOMPARE(w.page.speedLimit34(), 250);
    // Going down to 2 drops rows 2 and 3 first, so rows 2 to 5 are all new when the count rises to
    // 6.
    Page::type(w.spin("PatternCountSpinBox"), 2);
    w.pattern(1)->setIndepend2_ToSpeed_2Input(100);
    // This is a copy by value, so any later change to the live pattern shows in the comparison.
    const EncoderPatternSetting kept = *w.pattern(1);
    Page::type(w.spin("PatternCountSpinBox"), 6);
    QCOMPARE(w.page.patternCount(), 6);
    QVERIFY(*w.pattern(1) == kept);
    for (int row = 2; row < 6; ++row) {
        const Pattern p = w.pattern(row);
        // The table goes by the limit of 416 and the grid by 250, from high to low. Of the
        // four-input values, independent 1 uses the first limit, independent 4 the second, and
        // static 1234 the smaller of the two.
        QCOMPARE(p->speeds(), ranges({{-416, 416}}));
        QCOMPARE(p->independ1_or_Static12_FromSpeed_2Input(), -416);
        QCOMPARE(p->independ2_ToSpeed_2Input(), 416);
        QCOMPARE(p->speeds4Input(), ranges({{250, -250}}));
        QCOMPARE(p->static1234_FromSpeed_4Input(), -250);
        QCOMPARE(p->independ1_ToSpeed_4Input(), 416);
        QCOMPARE(p->independ4_FromSpeed_4Input(), -250);
    }
    QVERIFY(!w.page.hasSpeedLimitMismatch());
}

void TestEncoderInputSettingWidget::areaClamp()
{
    Page w(false);
    w.page.setActiveAreaCount(8);
    EncoderPatternSetting table = encoderPattern(ranges({{-2000, 0, 5}, {1, 2000, 2}}), 2);
    EncoderPatternSetting statics(nullptr, StaticInput, 255);
    w.page.setEncoderPatternSetting({table, statics});
    QSignalSpy staticArea(w.pattern(1).data(), &EncoderPatternSetting::staticAreaChanged);
    // Areas count from 0, so four areas are 0 to 3: 5 becomes 0 and 2 stays. A static pattern
    // without an area, 255, also goes to 0 here, whereas a grid cell keeps 255, as
    // areaClampReachesEveryGrid shows.
    w.page.setActiveAreaCount(4);
    QCOMPARE(w.pattern(0)->selectAreas(), (QList<int>{0, 2}));
    QCOMPARE(w.pattern(1)->staticArea(), 0);
    QCOMPARE(staticArea.count(), 1);
}

// Patterns loaded into a page with fewer active areas than their static areas name take area 1
// for them, as after a smaller area count: the area selector shows what the pattern sends, also
// for a pattern opened later. No area stays no area.
void TestEncoderInputSettingWidget::loadedStaticAreasBeyondTheCount()
{
    Page w;
    w.page.setActiveAreaCount(4);
    // With four areas, 3 is the last valid one: 5 and 4 become 0, and 3 stays. The fourth pattern
    // takes encoder input and keeps its 255.
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 5),
                                     EncoderPatternSetting(nullptr, StaticInput, 4),
                                     EncoderPatternSetting(nullptr, StaticInput, 3),
                                     EncoderPatternSetting(nullptr, EncoderInput, 255)});
    QComboBox *selector = w.page.patternEditor()->areaSelector()->findChild<QComboBox *>();
    QVERIFY(selector);
    QCOMPARE(w.page.currentPatternRow(), 0);
    QCOMPARE(selector->count(), 4);
    // The selector names areas from 1 while the pattern counts from 0, so Area 1 stands for 0 and
    // Area 4 for 3.
    QCOMPARE(selector->currentText(), QStringLiteral("Area 1"));
    QCOMPARE(w.pattern(0)->staticArea(), 0);
    QCOMPARE(w.pattern(1)->staticArea(), 0);
    QCOMPARE(w.pattern(2)->staticArea(), 3);
    QCOMPARE(w.pattern(3)->staticArea(), 255);

    // Row 1 held 0 before it was ever shown; opening it must display that value and write nothing
    // else back.
    w.page.patternList()->setCurrentSelectedIndex(1);
    QCOMPARE(selector->currentText(), QStringLiteral("Area 1"));
    QCOMPARE(w.pattern(1)->staticArea(), 0);
    w.page.patternList()->setCurrentSelectedIndex(2);
    QCOMPARE(selector->currentText(), QStringLiteral("Area 4"));
    QCOMPARE(w.pattern(2)->staticArea(), 3);
}

void TestEncoderInputSettingWidget::loadedGridRangesFitTheLimits_data()
{
    QTest::addColumn<QVector<EncoderSpeedArgs> >("loaded");
    QTest::addColumn<QVector<EncoderSpeedArgs> >("fitted");
    // Pulse counts of 1000 allow -100 ... 100 cm/s.
    QTest::newRow("past both limits") << ranges({{2500, 50}, {49, -3000}}) << ranges({{100, 50}, {49, -100}});
    // The second from always follows the to before it: after -20 it has to be -21, so the loaded
    // -10 is replaced. The outer ends are cut to 100 and -100.
    QTest::newRow("overlap") << ranges({{2000, -20}, {-10, -2000}}) << ranges({{100, -20}, {-21, -100}});
    // Here 20 leaves values out after 40 and becomes 39. The ends 80 and -50 lie inside the limits
    // and stay, as a grid's ends are not pinned the way a table's are.
    QTest::newRow("gap") << ranges({{80, 40}, {20, -50}}) << ranges({{80, 40}, {39, -50}});
    // The first from is already the lower limit of -100, but one unit has to remain for the second
    // range. The first therefore becomes -99 to -99 and the second -100 to -100.
    QTest::newRow("rising instead of falling") << ranges({{-100, -11}, {-10, 100}})
                                               << ranges({{-99, -99}, {-100, -100}});
    QTest::newRow("at the limits") << ranges({{100, 0}, {-1, -100}}) << ranges({{100, 0}, {-1, -100}});
}

// Patterns loaded into the page keep their grid's velocity ranges inside the limits of the pulse
// counts and in order, as the grid shows them: a pattern never opened sends what it would show,
// where it sent the ranges as loaded, past the limits or overlapping.
void TestEncoderInputSettingWidget::loadedGridRangesFitTheLimits()
{
    QFETCH(QVector<EncoderSpeedArgs>, loaded);
    QFETCH(QVector<EncoderSpeedArgs>, fitted);
    Page w;
    w.page.setActiveAreaCount(8);
    // The pulses are set before the load, so the load itself has to do the fitting. Set
    // afterwards, they would cause the refit that follows a change of pulses.
    w.page.setEncoderPulses({1000, 1000, 1000, 1000});
    w.page.setEncoderInput34Checked(true);
    EncoderPatternSetting grid(nullptr, EncoderInput);
    grid.setSpeeds4Input(loaded);
    grid.setAngularSpeeds4Input(ranges({{-360, 360}}));
    grid.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 2)}});
    grid.setStatic1234_FromSpeed_4Input(-2000);
    grid.setStatic1234_ToSpeed_4Input(2000);
    // The static pattern in row 0 takes the editor, which leaves the grid pattern in row 1
    // unopened for the checks that follow.
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 0), grid});
    QCOMPARE(w.page.currentPatternRow(), 0);
    QCOMPARE(w.pattern(1)->speeds4Input(), fitted);
    QCOMPARE(w.pattern(1)->static1234_FromSpeed_4Input(), -100);
    QCOMPARE(w.pattern(1)->static1234_ToSpeed_4Input(), 100);

    // Opened, the grid shows the same ranges and the pattern keeps them.
    w.page.patternList()->setCurrentSelectedIndex(1);
    QCOMPARE(w.page.currentPatternRow(), 1);
    QCOMPARE(w.page.patternEditor()->angularSpeedTable()->velocitySpeeds(), fitted);
    QCOMPARE(w.pattern(1)->speeds4Input(), fitted);
}

void TestEncoderInputSettingWidget::areaClampReachesEveryGrid_data()
{
    QTest::addColumn<int>("shownRow");
    QTest::newRow("grid pattern not shown") << 0;
    QTest::newRow("grid pattern shown") << 1;
}

// Fewer active areas leave no grid cell of any pattern on an area that is gone: such a cell
// selects area 1 instead, as a velocity table row does, and a cell without an area keeps none.
void TestEncoderInputSettingWidget::areaClampReachesEveryGrid()
{
    QFETCH(int, shownRow);
    Page w(false);
    w.page.setActiveAreaCount(8);
    w.page.setEncoderInput34Checked(true);
    EncoderPatternSetting grid(nullptr, EncoderInput);
    grid.setSpeeds4Input(ranges({{2000, -11}, {-12, -2000}}));
    grid.setRowDivisorCount(2);
    grid.setAngularSpeeds4Input(ranges({{-360, 11, 255}, {12, 360, 255}}));
    grid.setColumnDivisorCount(2);
    // The outer list holds columns and the inner ones their cells. For four areas, 6 and 4 are out
    // of range, 3 is the last valid area, and 255 is no area.
    grid.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{
        {EncoderSpeedArgs(0, 0, 6), EncoderSpeedArgs(0, 0, 255)}, {EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 4)}});
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 1), grid});
    w.page.patternList()->setCurrentSelectedIndex(shownRow);
    QCOMPARE(w.page.currentPatternRow(), shownRow);

    w.page.setActiveAreaCount(4);
    QList<int> areas;
    for (const QVector<EncoderSpeedArgs> &column : w.pattern(1)->selectAreas4InputList()) {
        for (const EncoderSpeedArgs &cell : column)
            areas << cell.selectArea;
    }
    QCOMPARE(areas, (QList<int>{0, 255, 3, 0}));
    // Area 0 now stands in two cells, but they are in different columns, and that is no duplicate.
    QVERIFY(!w.page.hasDuplicateAreas());

    // The pattern shows what it holds when it is opened again.
    w.page.patternList()->setCurrentSelectedIndex(1 - shownRow);
    // If row 1 was shown, the call above moved away from it and this one opens it again. If it was
    // not, the call above has already opened it and this one changes nothing.
    w.page.patternList()->setCurrentSelectedIndex(1);
    const QList<QList<EncoderSpeedArgs> > shown = w.page.patternEditor()->angularSpeedTable()->selectAreasList();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).at(0).selectArea, 0);
    QCOMPARE(shown.at(0).at(1).selectArea, 255);
    QCOMPARE(shown.at(1).at(0).selectArea, 3);
    QCOMPARE(shown.at(1).at(1).selectArea, 0);
}

void TestEncoderInputSettingWidget::rangeVerdicts_data()
{
    QTest::addColumn<bool>("fourInputs");
    QTest::addColumn<QVector<EncoderPatternSetting> >("patterns");
    QTest::addColumn<int>("flags");
    // The expected flags add up within a pattern: 1 is for the outer ends of a table and for grid
    // values, 2 for the inner boundaries of a table and for static values. A table that starts at
    // -5 and has an inner to of 0 therefore gives 3.
    const auto table = [](const QList<QList<int> > &rows) { return encoderPattern(ranges(rows), rows.size()); };
    const auto grid = [](const QList<QList<int> > &rows) {
        EncoderPatternSetting p(nullptr, EncoderInput);
        p.setSpeeds4Input(ranges(rows));
        return p;
    };
    const auto statics = [](int from) {
        EncoderPatternSetting p(nullptr, StaticInput);
        p.setIndepend1_or_Static12_FromSpeed_2Input(from);
        return p;
    };
    using Patterns = QVector<EncoderPatternSetting>;
    QTest::newRow("-5..100") << false << Patterns{table({{-5, 100}, {101, 2000}})} << 1;
    QTest::newRow("-2000..-5") << false << Patterns{table({{-2000, -5}, {-4, 2000}})} << 2;
    // An inner boundary counts with both its sides. A to of -10 lies outside the band but puts the
    // next from at -9, so -11 is the first one accepted below; above, 10 and the 11 after it are
    // both clear.
    QTest::newRow("-2000..-11") << false << Patterns{table({{-2000, -11}, {-10, 2000}})} << 0;
    QTest::newRow("-2000..9") << false << Patterns{table({{-2000, 9}, {10, 2000}})} << 2;
    QTest::newRow("-2000..10") << false << Patterns{table({{-2000, 10}, {11, 2000}})} << 0;
    QTest::newRow("one row 5..2000") << false << Patterns{table({{5, 2000}})} << 1;
    QTest::newRow("one row -2000..2000") << false << Patterns{table({{-2000, 2000}})} << 0;
    // In a falling grid the next from lies one lower: 10 is followed by 9, which is in the band.
    // The boundary in the next row, 11 and 10, is the first one accepted.
    QTest::newRow("header 2000..10") << true << Patterns{grid({{2000, 10}, {9, -2000}})} << 1;
    QTest::newRow("header 2000..11") << true << Patterns{grid({{2000, 11}, {10, -2000}})} << 0;
    QTest::newRow("static 0") << false << Patterns{statics(0)} << 2;
    QTest::newRow("static 10") << false << Patterns{statics(10)} << 0;
    QTest::newRow("static 9") << false << Patterns{statics(9)} << 2;
    QTest::newRow("-5 start, then clean") << false
                                          << Patterns{table({{-5, 2000}}), table({{-2000, -11}, {-10, 2000}})} << 1;
    // Flags are not collected over several patterns: behind a pattern that gives 1, a static 0
    // adds no 2. With the two kinds in the opposite order, as in the next row, the answer is 2
    // alone.
    QTest::newRow("static after a 1") << false << Patterns{table({{-5, 2000}}), statics(0)} << 1;
    QTest::newRow("stops at the first 2") << false << Patterns{statics(0), table({{-5, 2000}})} << 2;

    // The edges of each band: -9 and 9 lie in it, -10 and 10 (the ends of a table, a header row)
    // or -11 and 10 (an inner boundary, a static value) do not.
    QTest::newRow("first from -10") << false << Patterns{table({{-10, 2000}})} << 0;
    QTest::newRow("first from -9") << false << Patterns{table({{-9, 2000}})} << 1;
    QTest::newRow("first from 9") << false << Patterns{table({{9, 2000}})} << 1;
    QTest::newRow("first from 10") << false << Patterns{table({{10, 2000}})} << 0;
    QTest::newRow("last to -10") << false << Patterns{table({{-2000, -10}})} << 0;
    QTest::newRow("last to -9") << false << Patterns{table({{-2000, -9}})} << 1;
    QTest::newRow("last to 9") << false << Patterns{table({{-2000, 9}})} << 1;
    QTest::newRow("last to 10") << false << Patterns{table({{-2000, 10}})} << 0;
    QTest::newRow("-2000..-10") << false << Patterns{table({{-2000, -10}, {-9, 2000}})} << 2;
    QTest::newRow("first from -5, inner to 0") << false << Patterns{table({{-5, 0}, {1, 2000}})} << 3;
    QTest::newRow("header to -9") << true << Patterns{grid({{2000, -9}})} << 1;
    QTest::newRow("header to -10") << true << Patterns{grid({{2000, -10}})} << 0;
    QTest::newRow("header from -9") << true << Patterns{grid({{-9, -2000}})} << 1;
    QTest::newRow("header to 9") << true << Patterns{grid({{2000, 9}})} << 1;
    // A static value is judged like an inner to: -10 is reported and -11 is not, while on the
    // other side 9 is reported and 10 is not.
    QTest::newRow("static -10") << false << Patterns{statics(-10)} << 2;
    QTest::newRow("static -11") << false << Patterns{statics(-11)} << 0;

    // Which static values count: the from and to of encoders 1 and 2, or of encoders 1 to 4 with
    // encoders 3 and 4 in use; the independent ranges only while independent monitoring is on.
    using Setter = void (EncoderPatternSetting::*)(qint32);
    // The setter comes in as a member pointer, so a row changes a single value and leaves the
    // others at their defaults.
    const auto staticAt = [](Setter setter, qint32 value, bool independent) {
        EncoderPatternSetting p(nullptr, StaticInput);
        p.setCheckIndepend(independent);
        (p.*setter)(value);
        return p;
    };
    QTest::newRow("static to 5") << false
                                 << Patterns{staticAt(&EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input, 5, false)}
                                 << 2;
    QTest::newRow("independent 2 from 0") << false
                                          << Patterns{staticAt(&EncoderPatternSetting::setIndepend2_FromSpeed_2Input, 0, true)}
                                          << 2;
    QTest::newRow("independent 2 to -3") << false
                                         << Patterns{staticAt(&EncoderPatternSetting::setIndepend2_ToSpeed_2Input, -3, true)}
                                         << 2;
    QTest::newRow("independent 2 from 0, monitoring off")
        << false << Patterns{staticAt(&EncoderPatternSetting::setIndepend2_FromSpeed_2Input, 0, false)} << 0;
    QTest::newRow("four inputs: static from 0") << true
                                                << Patterns{staticAt(&EncoderPatternSetting::setStatic1234_FromSpeed_4Input, 0, false)}
                                                << 2;
    QTest::newRow("four inputs: static to 9") << true
                                              << Patterns{staticAt(&EncoderPatternSetting::setStatic1234_ToSpeed_4Input, 9, false)}
                                              << 2;
    // The value belongs to the other mode and is not looked at: four inputs ignore the two-input
    // static speed, and in the next row two inputs ignore the four-input one.
    QTest::newRow("four inputs: two-input static 0") << true << Patterns{statics(0)} << 0;
    QTest::newRow("two inputs: four-input static 0")
        << false << Patterns{staticAt(&EncoderPatternSetting::setStatic1234_FromSpeed_4Input, 0, false)} << 0;
    const QList<QPair<const char *, Setter>> independents = {
        {"independent 1 from", &EncoderPatternSetting::setIndepend1_FromSpeed_4Input},
        {"independent 1 to", &EncoderPatternSetting::setIndepend1_ToSpeed_4Input},
        {"independent 2 from", &EncoderPatternSetting::setIndepend2_FromSpeed_4Input},
        {"independent 2 to", &EncoderPatternSetting::setIndepend2_ToSpeed_4Input},
        {"independent 3 from", &EncoderPatternSetting::setIndepend3_FromSpeed_4Input},
        {"independent 3 to", &EncoderPatternSetting::setIndepend3_ToSpeed_4Input},
        {"independent 4 from", &EncoderPatternSetting::setIndepend4_FromSpeed_4Input},
        {"independent 4 to", &EncoderPatternSetting::setIndepend4_ToSpeed_4Input}};
    // Eight setters give sixteen rows. The value 1 lies in the band each time, but it counts only
    // in the rows with monitoring on.
    for (const auto &independent : independents) {
        QTest::addRow("four inputs: %s 1", independent.first) << true << Patterns{staticAt(independent.second, 1, true)} << 2;
        QTest::addRow("four inputs: %s 1, monitoring off", independent.first)
            << true << Patterns{staticAt(independent.second, 1, false)} << 0;
    }
}

void TestEncoderInputSettingWidget::rangeVerdicts()
{
    QFETCH(bool, fourInputs);
    QFETCH(QVector<EncoderPatternSetting>, patterns);
    QFETCH(int, flags);
    Page w(false);
    w.page.setActiveAreaCount(8);
    // The switch decides whether two-input or four-input values are judged; the page stays hidden,
    // so no calculator opens.
    w.page.setEncoderInput34Checked(fourInputs);
    w.page.setEncoderPatternSetting(patterns);
    // The page's own limits would refit the tables: the verdict is asked of the patterns as
    // loaded.
    for (int row = 0; row < patterns.size(); ++row) {
        // The load pins the outer ends of a table while the flags for free ends are off: -5 to
        // 2000 would be held as -2000 to 2000 and give 0 instead of 1. Writing to the live pattern
        // goes round that fitting.
        w.pattern(row)->setSpeeds(patterns.at(row).speeds());
        w.pattern(row)->setSpeeds4Input(patterns.at(row).speeds4Input());
    }
    QCOMPARE(w.page.speedRangeError(), flags);
}

void TestEncoderInputSettingWidget::otherChecks()
{
    Page w(false);
    w.page.setActiveAreaCount(4);
    QVERIFY(!w.page.hasEncoderInputPattern());
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput)});
    QVERIFY(!w.page.hasEncoderInputPattern());
    // Both rows select area 3, the last of the four active ones, so the repeat counts.
    w.page.setEncoderPatternSetting({encoderPattern(ranges({{-2000, 0, 3}, {1, 2000, 3}}), 2)});
    QVERIFY(w.page.hasEncoderInputPattern());
    QVERIFY(w.page.hasDuplicateAreas());
    QVERIFY(w.page.hasAreaIn4InputPatterns());

    // Rows with no area or with an area beyond the count are not marked (and read nothing
    // outside the marks).
    w.pattern(0)->setSpeeds(ranges({{-2000, 0, 255}, {1, 5, 255}, {6, 10, 9}, {11, 2000, 9}}));
    QVERIFY(!w.page.hasDuplicateAreas());
    // The first area counts like any other.
    w.pattern(0)->setSpeeds(ranges({{-2000, 0, 0}, {1, 2000, 0}}));
    QVERIFY(w.page.hasDuplicateAreas());

    w.page.setEncoderInput34Checked(true);
    w.pattern(0)->setSelectAreas4InputList(
        EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(0, 0, 255), EncoderSpeedArgs(0, 0, 255)}});
    // The pattern's table still names area 0 twice, but with encoders 3 and 4 on only the grid is
    // looked at, and its cells have no area.
    QVERIFY(!w.page.hasDuplicateAreas());
    QVERIFY(!w.page.hasAreaIn4InputPatterns());
    w.pattern(0)->setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{
        {EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 1)}, {EncoderSpeedArgs(0, 0, 200), EncoderSpeedArgs(0, 0, 200)}});
    // Area 1 repeated in the first column is enough; the two cells with 200 lie beyond the four
    // active areas.
    QVERIFY(w.page.hasDuplicateAreas());
    QVERIFY(w.page.hasAreaIn4InputPatterns());
    // A grid read from a file may hold areas beyond the active count (4): they take no part, in a
    // line of their own or beside areas in range.
    w.pattern(0)->setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{
        {EncoderSpeedArgs(0, 0, 4), EncoderSpeedArgs(0, 0, 4)}, {EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 175)},
        {EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 175)}});
    // Area 3 stands in two columns but only once in each: an area counts as a duplicate only
    // within one column.
    QVERIFY(!w.page.hasDuplicateAreas());
    w.pattern(0)->setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{
        {EncoderSpeedArgs(0, 0, 175), EncoderSpeedArgs(0, 0, 2), EncoderSpeedArgs(0, 0, 2)}});
    // Area 2 repeats within its column and is found although the cell before it, 175, is out of
    // range: such a cell is skipped and does not end the search.
    QVERIFY(w.page.hasDuplicateAreas());

    // An area may serve once in each pattern.
    Page two(false);
    two.page.setActiveAreaCount(4);
    two.page.setEncoderPatternSetting({encoderPattern(ranges({{-2000, 0, 2}, {1, 2000, 3}}), 2),
                                       encoderPattern(ranges({{-2000, 0, 3}, {1, 2000, 2}}), 2)});
    QVERIFY(!two.page.hasDuplicateAreas());
    // The repeat is in the second pattern while the first has none, so the check must not stop
    // after the first.
    two.pattern(1)->setSpeeds(ranges({{-2000, 0, 1}, {1, 2000, 1}}));
    QVERIFY(two.page.hasDuplicateAreas());
}

// With encoders 3 and 4 in use the scanner takes the area grids of patterns 1 to 4 only.
void TestEncoderInputSettingWidget::encoderPatternsPastTheFourth()
{
    Page w(false);
    w.page.setActiveAreaCount(8);
    // No description is loaded here. The six rows remain when encoders 3 and 4 are switched on,
    // and the test goes on changing rows 4 and 5 after that.
    w.page.setPatternCount(6);
    QCOMPARE(w.page.patternModel()->rowCount(), 6);
    for (int row = 0; row < 4; ++row)
        w.pattern(row)->setType(EncoderInput);
    // A static pattern needs no grid, so it may stand in the fifth row; only encoder input there
    // is reported.
    w.pattern(4)->setType(StaticInput);
    w.page.setEncoderInput34Checked(true);
    QVERIFY(!w.page.hasEncoderInputPatternWithout4InputGrid());
    w.pattern(5)->setType(EncoderInput);
    QVERIFY(w.page.hasEncoderInputPatternWithout4InputGrid());
    // Row 5 is cleared before row 4 takes encoder input, so each of the two rows is seen to be
    // enough by itself.
    w.pattern(5)->setType(NotUsed);
    w.pattern(4)->setType(EncoderInput);
    QVERIFY(w.page.hasEncoderInputPatternWithout4InputGrid());
    // Encoders 1 and 2 alone take every pattern's table.
    w.page.setEncoderInput34Checked(false);
    // Row 4 still has encoder input; only the switch for encoders 3 and 4 has changed the answer.
    QVERIFY(!w.page.hasEncoderInputPatternWithout4InputGrid());
}

void TestEncoderInputSettingWidget::speedLimitMismatch()
{
    Page w(false);
    w.page.setEncoderInputModel(description());
    w.page.setActiveAreaCount(8);
    w.page.setPatternCount(5);
    // Five equal patterns with their ends on the default limits of -2000 and 2000, so there is no
    // mismatch to begin with.
    QVector<EncoderPatternSetting> patterns(5, encoderPattern(ranges({{-2000, 2000}})));
    w.page.setEncoderPatternSetting(patterns);
    QVERIFY(!w.page.hasSpeedLimitMismatch());
    w.pattern(4)->setSpeeds(ranges({{-1000, 2000}}));
    // The fifth pattern now starts at -1000 and not at the limit, but while the box for input E is
    // unchecked it takes no part in the comparison.
    QVERIFY(!w.page.hasSpeedLimitMismatch());
    // Checking input E raises the count from 5 to 8 and brings the fifth pattern into the
    // comparison. Its table is not refitted on the way, or the mismatch would be gone.
    w.page.setInputEEnabled(true);
    QVERIFY(w.page.isInputEEnabled());
    QCOMPARE(w.page.patternCount(), 8);
    QVERIFY(w.page.hasSpeedLimitMismatch());
}

void TestEncoderInputSettingWidget::resetsReachTheOpenPattern_data()
{
    QTest::addColumn<bool>("resetChecks");
    QTest::addColumn<bool>("resetSpeeds");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The last three columns are the state expected after the reset. The pattern starts with
    // monitoring on and -700 to 800: resetting the checks leaves the speeds alone, and resetting
    // the speeds to the full range leaves the check alone.
    QTest::newRow("independent monitoring") << true << false << false << -700 << 800;
    QTest::newRow("encoder 2 range") << false << true << true << -2000 << 2000;
    QTest::newRow("both") << true << true << false << -2000 << 2000;
}

// The resets a configuration for another scanner calls for reach the pattern the editor shows:
// it shows what the record holds, and a value typed afterwards leaves the rest of the record as
// shown.
void TestEncoderInputSettingWidget::resetsReachTheOpenPattern()
{
    QFETCH(bool, resetChecks);
    QFETCH(bool, resetSpeeds);
    QFETCH(bool, independent);
    QFETCH(int, from);
    QFETCH(int, to);
    // The page has to be shown, because isVisible is false for every widget inside a hidden
    // window.
    Page w;
    w.page.setEncoderInputModel(description({{"independent_check", QJsonObject{{"visible", true}}}}));
    w.page.setActiveAreaCount(8);
    EncoderPatternSetting statics(nullptr, StaticInput, 4, true, true);
    statics.setIndepend2_FromSpeed_2Input(-700);
    statics.setIndepend2_ToSpeed_2Input(800);
    w.page.setEncoderPatternSetting({statics});
    EncoderPatternStackedWidget *editor = w.page.patternEditor();
    QCheckBox *independentBox = editor->findChild<QCheckBox *>(QStringLiteral("IndependMonitoringCheckBox"));
    QWidget *warning = editor->findChild<QWidget *>(QStringLiteral("independentWarn"));
    // Index 1 is encoder 2, whose from and to are visible only while independent monitoring is on.
    EncoderFromToInputWidget *encoder2 = editor->speedInput(1);
    QSpinBox *fromBox = encoder2->findChild<QSpinBox *>(QStringLiteral("FromSpinBox"));
    QSpinBox *toBox = encoder2->findChild<QSpinBox *>(QStringLiteral("ToSpinBox"));
    QVERIFY(independentBox->isChecked());
    QVERIFY(encoder2->isVisible());

    if (resetChecks)
        w.page.resetIndependentChecks();
    if (resetSpeeds)
        w.page.resetEncoder2StaticSpeed();

    const Pattern shown = w.pattern(0);
    QCOMPARE(shown->checkIndepend(), independent);
    QCOMPARE(independentBox->isChecked(), independent);
    QCOMPARE(warning->isVisible(), independent);
    QCOMPARE(encoder2->isVisible(), independent);
    QCOMPARE(shown->independ2_FromSpeed_2Input(), qint32(from));
    QCOMPARE(shown->independ2_ToSpeed_2Input(), qint32(to));
    QCOMPARE(fromBox->value(), from);
    QCOMPARE(toBox->value(), to);

    // Typing one value makes the editor write to the record. If the editor still held the speeds
    // from before the reset, the old to of 800 could come back together with the new from.
    if (independent) {
        Page::type(fromBox, -600);
        QCOMPARE(shown->independ2_FromSpeed_2Input(), qint32(-600));
        QCOMPARE(shown->independ2_ToSpeed_2Input(), qint32(toBox->value()));
    }
}

void TestEncoderInputSettingWidget::languageChangeKeepsValues()
{
    Page w;
    w.page.setEncoderInputModel(description());
    w.page.setActiveAreaCount(8);
    w.page.setEncoderPulses({120, 240, 60, 80});
    w.page.setErrorTolerance(30);
    w.page.setBaseLine(220);
    w.page.setPatternCount(3);
    w.page.setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 5)});
    // Row 2 is neither the first row nor the one loaded, so a language change that falls back to
    // row 0 shows in the checks at the end.
    w.page.patternList()->setCurrentSelectedIndex(2);
    QSignalSpy language(&w.page, &EncoderInputSettingWidget::languageChanged);

    const QLocale previous;
    // The default locale is changed before the translator is installed: installing it sends out
    // the language change, and code that asks for the default locale then finds German already
    // set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // Widgets get the language change as a posted event, so their texts are read only after the
    // events have been processed.
    QCoreApplication::processEvents();
    // The German texts are only collected here and compared after English is back. A failed
    // QCOMPARE returns at once and would otherwise leave the process with the German locale and
    // translator.
    const QString title = w.child<QGroupBox>("groupBox_2")->title();
    const QString type = w.child<QComboBox>("useType")->itemText(1);
    const QString tolerance = w.child<QLabel>("errTolelabel")->text();
    const QString inputE = w.inputE()->text();
    const QString column = w.child<QTableWidget>("inputTable")->horizontalHeaderItem(6)->text();
    QCoreApplication::removeTranslator(&german);
    QLocale::setDefault(previous);
    QCoreApplication::processEvents();

    QCOMPARE(title, QStringLiteral("Musterauswahl"));
    QCOMPARE(type, QStringLiteral("Statischer Eingang"));
    // The label is built again with the maximum of 45 from the description and not with the
    // built-in 80. The text for input E in the next line also comes from the description, which
    // carries its own German title.
    QCOMPARE(tolerance, QStringLiteral("0 - 45 [%]"));
    QCOMPARE(inputE, QStringLiteral("Eingang E"));
    QCOMPARE(column, QStringLiteral("Musterauswahl"));
    // Going back to English may announce a second change, so the count is checked as a minimum and
    // only the first signal has to name German.
    QVERIFY(language.count() >= 1);
    QCOMPARE(language.first().at(0).toString(), QStringLiteral("de"));
    QCOMPARE(w.page.encoderPulses(), (QList<int>{120, 240, 60, 80}));
    QCOMPARE(w.page.errorTolerance(), 30);
    QCOMPARE(w.page.baseLine(), 220);
    QCOMPARE(w.page.patternCount(), 3);
    QCOMPARE(w.page.currentPatternRow(), 2);
    QCOMPARE(w.pattern(0)->staticArea(), 5);
    QCOMPARE(w.child<QComboBox>("useType")->itemText(1), QStringLiteral("Static input"));
}

QTEST_MAIN(TestEncoderInputSettingWidget)
#include "tst_encoderinputsettingwidget.moc"
