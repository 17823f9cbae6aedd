/*
 * Drives the pattern editor through its own widgets and checks that the pages and the pattern
 * behind them stay equal. A test usually sets the number of active areas, loads a pattern, picks
 * two-input or four-input mode and a page, then types, clicks or pastes. The area count matters
 * first, because it limits both velocity counts and the areas a cell may hold. Loading is silent
 * and writes to the pattern where a value did not fit; user changes go straight into it. Further
 * tests cover the calculator dialog built on demand, the keys of the page in use and a change of
 * language.
 */
#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/grid/abstractencoderheaderstablemodel.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/grid/encoderheaderstable.h"
#include "encoder/grid/encoderheaderstabledelegate.h"
#include "encoder/grid/encodervelocityheader.h"
#include "encoder/patterns/angularvelocitycalculator.h"
#include "encoder/patterns/encoderfromtoinputwidget.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "encoder/speeds/encoderspeedtable.h"
#include "encoder/speeds/encoderspeedtablemodel.h"
#include "scriptedprompts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

using Pattern = QSharedPointer<EncoderPatternSetting>;

// Both paste buttons refuse with this text, and the tests compare it character for character.
const QString kFailureText = QStringLiteral("The clipboard has records exeeding the list capability");

// A shown editor, its widgets reached by their object names.
struct Editor
{
    // The number of areas is passed in because it sets the upper limit of the velocity counts. The
    // window must be active, not just visible, for typed keys and shortcuts to arrive.
    explicit Editor(int areas = 32)
    {
        editor.resize(700, 620);
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.selectAreaCountChanged(areas);
    }

    // The assertion names a missing widget at the lookup in a debug build, before a null pointer
    // is used further on.
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = editor.findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    // The plain names belong to the velocity table on page 2, the names ending in _2 to the grid
    // on page 3. The paste and copy buttons follow the same pattern.
    QSpinBox *speedCount() const { return child<QSpinBox>("speedDivisorSpinBox"); }
    QSpinBox *rowCount() const { return child<QSpinBox>("speedDivisorSpinBox_2"); }
    QSpinBox *columnCount() const { return child<QSpinBox>("angularSpeedDivisorSpinBox"); }
    QCheckBox *velocityBox() const { return child<QCheckBox>("VelocityMonitoringCheckBox"); }
    QCheckBox *independentBox() const { return child<QCheckBox>("IndependMonitoringCheckBox"); }
    QCheckBox *angularBox() const { return child<QCheckBox>("AngularVelocityMonitoringCheckBox"); }
    QLabel *velocityWarn() const { return child<QLabel>("velocityWarn"); }
    QLabel *independentWarn() const { return child<QLabel>("independentWarn"); }
    // Inputs are numbered 0 to 7: 0 and 1 serve two-input mode, 2 is the common velocity range of
    // four-input mode, 3 to 6 are its independent encoders, and 7 is the angular velocity.
    EncoderFromToInputWidget *input(int number) const { return editor.speedInput(number); }
    QSpinBox *from(int number) const { return input(number)->findChild<QSpinBox *>(QStringLiteral("FromSpinBox")); }
    QSpinBox *to(int number) const { return input(number)->findChild<QSpinBox *>(QStringLiteral("ToSpinBox")); }
    QString title(int number) const
    {
        return input(number)->findChild<QLabel *>(QStringLiteral("ContentLabel"))->text();
    }
    EncoderAngularSpeedTableModel *grid() const { return editor.angularSpeedTable()->gridModel(); }

    static void type(QSpinBox *box, int value)
    {
        // The focus and the selection make the digits replace the old number; Enter then commits
        // it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    EncoderPatternStackedWidget editor;
};

// The outer list holds columns and the inner lists hold rows, so {{3, 255}, {4, 0}, {255, 9}} is a
// grid of three columns and two rows. The speeds in a cell are set to 0, since a grid cell is used
// here for its area.
EncoderPatternSetting::AreaGrid gridOf(const QVector<QVector<int> > &columns)
{
    EncoderPatternSetting::AreaGrid grid;
    for (const QVector<int> &column : columns) {
        QVector<EncoderSpeedArgs> cells;
        for (int area : column)
            cells.append(EncoderSpeedArgs(0, 0, area));
        grid.append(cells);
    }
    return grid;
}

// The reverse of gridOf(): it strips the cells down to their areas so that a failed comparison
// deals in plain numbers.
QVector<QVector<int> > areasOf(const EncoderPatternSetting::AreaGrid &grid)
{
    QVector<QVector<int> > columns;
    for (const QVector<EncoderSpeedArgs> &column : grid) {
        QVector<int> areas;
        for (const EncoderSpeedArgs &cell : column)
            areas.append(cell.selectArea);
        columns.append(areas);
    }
    return columns;
}

// Reads what the grid shows. The model is asked by row and column, but the result is put together
// column first, in the same shape as areasOf() gives for the pattern.
QVector<QVector<int> > gridAreas(const EncoderAngularSpeedTableModel *model)
{
    QVector<QVector<int> > columns;
    for (int column = 0; column < model->columnCount(); ++column) {
        QVector<int> areas;
        for (int row = 0; row < model->rowCount(); ++row)
            areas.append(model->selectArea(row, column));
        columns.append(areas);
    }
    return columns;
}

// A pattern whose every field differs from its default and from the others.
Pattern richPattern()
{
    // Different values matter here: if loading mixed up two fields, or left one at its default,
    // the comparison would show it.
    Pattern p(new EncoderPatternSetting);
    p->setType(EncoderInput);
    p->setStaticArea(5);
    p->setCheckSpeed(true);
    p->setCheckIndepend(true);
    p->setCheckAngularSpeed(true);
    p->setIndepend1_or_Static12_FromSpeed_2Input(-1500);
    p->setIndepend1_or_Static12_ToSpeed_2Input(1400);
    p->setIndepend2_FromSpeed_2Input(-1300);
    p->setIndepend2_ToSpeed_2Input(1200);
    p->setStatic1234_FromSpeed_4Input(-1100);
    p->setStatic1234_ToSpeed_4Input(1000);
    p->setIndepend1_FromSpeed_4Input(-900);
    p->setIndepend1_ToSpeed_4Input(800);
    p->setIndepend2_FromSpeed_4Input(-700);
    p->setIndepend2_ToSpeed_4Input(600);
    // A range wholly above zero, and one wholly below it for the fourth encoder, so the inputs are
    // not tested with ranges around zero alone.
    p->setIndepend3_FromSpeed_4Input(500);
    p->setIndepend3_ToSpeed_4Input(1600);
    p->setIndepend4_FromSpeed_4Input(-1700);
    p->setIndepend4_ToSpeed_4Input(-20);
    p->setStaticAngularFromSpeed_4Input(-200);
    p->setStaticAngularToSpeed_4Input(150);
    p->setDivisorCount(3);
    // The rows join without gaps, each start one above the end before it, and reach from -2000 to
    // 2000. Loading therefore has nothing to put in order and must leave them as they are.
    p->setSpeeds({EncoderSpeedArgs(-2000, -100, 2), EncoderSpeedArgs(-99, 50, 7), EncoderSpeedArgs(51, 2000, 1)});
    p->setRowDivisorCount(2);
    p->setColumnDivisorCount(3);
    // Grid velocities run downward, so From is the larger number: 2000 to 10, then 9 to -2000. The
    // angular ranges below run upward.
    p->setSpeeds4Input({EncoderSpeedArgs(2000, 10, 0), EncoderSpeedArgs(9, -2000, 0)});
    p->setAngularSpeeds4Input(
        {EncoderSpeedArgs(-360, -50, 0), EncoderSpeedArgs(-49, 49, 0), EncoderSpeedArgs(50, 360, 0)});
    p->setSelectAreas4InputList(gridOf({{3, 255}, {4, 0}, {255, 9}}));
    return p;
}

// A braced list cannot be streamed into a data row by itself; this gives it the QList<int> type of
// the column.
QList<int> inputList(std::initializer_list<int> numbers)
{
    return QList<int>(numbers);
}

// What a calculator shows and holds: every label, box and list entry, and its velocity pair.
QStringList calculatorState(AngularVelocityCalculator *calculator)
{
    // The state is a list of texts, so that a failed comparison can point to the entry that
    // differs. Entries come in the order of the child objects, so two calculators match if their
    // children were also created in the same order.
    QStringList state;
    for (const QLabel *label : calculator->findChildren<QLabel *>())
        state << QStringLiteral("label ") + label->text();
    for (const QAbstractSpinBox *box : calculator->findChildren<QAbstractSpinBox *>())
        state << QStringLiteral("box %1 %2").arg(box->objectName(), box->text());
    for (const QComboBox *list : calculator->findChildren<QComboBox *>()) {
        for (int item = 0; item < list->count(); ++item)
            state << QStringLiteral("item ") + list->itemText(item);
        state << QStringLiteral("current %1").arg(list->currentIndex());
    }
    int velocity = 0;
    int angularVelocity = 0;
    // The pair is read from the calculator as well as from its boxes, since the stored pair can
    // differ from what the boxes round or limit.
    calculator->velocity(&velocity, &angularVelocity);
    state << QStringLiteral("velocity %1 %2").arg(velocity).arg(angularVelocity);
    state << QStringLiteral("visible %1").arg(calculator->isVisible());
    return state;
}

// The colour of every cell of the velocity by angular velocity grid, column by column.
QStringList cellColours(const EncoderAngularSpeedTableModel *model)
{
    // Colours are taken from the model's background role and not from the screen, so the editors
    // need not be shown for the comparison.
    QStringList colours;
    for (int column = 0; column < model->columnCount(); ++column) {
        for (int row = 0; row < model->rowCount(); ++row)
            colours << model->data(model->index(row, column), Qt::BackgroundRole).value<QColor>().name();
    }
    return colours;
}

} // namespace

class TestEncoderPatternStackedWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setPatternShowsAndKeepsEveryField();
    void setPatternClampsOutOfRangeValues();
    void nextPatternShowsRangesAboveThePrevious();
    void gridVelocityEditReachesThePattern();
    void bandNearZeroIsRed_data();
    void bandNearZeroIsRed();
    void setPatternStoresHeaderRangesAsShown_data();
    void setPatternStoresHeaderRangesAsShown();
    void visibility_data();
    void visibility();
    void areaCountClampsAreas();
    void velocityCountMaximum();
    void typedCountKeepsRows();
    void limitsFitTheTable();
    void gridPasteCheckRejects_data();
    void gridPasteCheckRejects();
    void gridPasteSetsCounts();
    void velocityPasteSetsCountBeforeRefusal();
    void velocityPasteKeepsFixedEnds_data();
    void velocityPasteKeepsFixedEnds();
    void keysActOnPageInUse();
    void calculatorSelectArea_data();
    void calculatorSelectArea();
    void calculatorBuiltLateMatchesOneBuiltFirst_data();
    void calculatorBuiltLateMatchesOneBuiltFirst();
    void languageChange();
};

void TestEncoderPatternStackedWidget::construction()
{
    EncoderPatternStackedWidget editor;
    QCOMPARE(editor.currentIndex(), 0);
    auto *notUsed = editor.currentWidget()->findChild<QLabel *>();
    QVERIFY(notUsed);
    QCOMPARE(notUsed->text(), QStringLiteral("Not Used"));
    for (const char *name : {"speedDivisorSpinBox", "speedDivisorSpinBox_2"}) {
        auto *box = editor.findChild<QSpinBox *>(QLatin1String(name));
        // With one active area the maximum of both velocity counts is 1. The column count does not
        // depend on the areas and already reaches 15.
        QCOMPARE(box->value(), 1);
        QCOMPARE(box->maximum(), 1);
    }
    QCOMPARE(editor.findChild<QSpinBox *>(QStringLiteral("angularSpeedDivisorSpinBox"))->maximum(), 15);
    QCOMPARE(editor.activeAreaCount(), 1);
    QCOMPARE(editor.angularSpeedTable()->gridModel()->rowCount(), 1);
    QCOMPARE(editor.angularSpeedTable()->gridModel()->columnCount(), 1);
    QCOMPARE(editor.speedTable()->rowCount(), 1);
    // This editor was never shown, so isVisible() would be false for all of its children.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(editor.findChild<QLabel *>(QStringLiteral("velocityWarn"))->isHidden());
    QVERIFY(editor.findChild<QLabel *>(QStringLiteral("independentWarn"))->isHidden());
    // One entry for each of 176 areas, all of them 255.
    QCOMPARE(EncoderPatternStackedWidget::emptySelectAreas(), QVector<int>(176, 255).toList());
    QCOMPARE(EncoderPatternStackedWidget::unusedSpeedValue(), 32767);
}

void TestEncoderPatternStackedWidget::setPatternShowsAndKeepsEveryField()
{
    Editor w;
    const Pattern pattern = richPattern();
    // A copy taken before loading. The pattern is shared with the editor, so comparing it with
    // itself afterwards would prove nothing.
    const EncoderPatternSetting before(*pattern);
    // All four spies are in place before setPattern(), two on the editor and two on the tables
    // inside it, to catch a signal that escapes from either level while the widgets are filled.
    QSignalSpy speedChanged(&w.editor, &EncoderPatternStackedWidget::encoderSpeedChanged);
    QSignalSpy areaChanged(&w.editor, &EncoderPatternStackedWidget::encoderAreaChanged);
    QSignalSpy tableSpeeds(w.editor.speedTable(), &EncoderSpeedTable::encoderSpeedChanged);
    QSignalSpy gridAreasSpy(w.editor.angularSpeedTable(), &EncoderAngularSpeedTable::encoderAreaChanged);

    w.editor.setPattern(pattern);

    // The tables were silent while they were filled.
    QCOMPARE(tableSpeeds.count(), 0);
    QCOMPARE(gridAreasSpy.count(), 0);
    QCOMPARE(speedChanged.count(), 0);
    QCOMPARE(areaChanged.count(), 0);
    // Since the ranges are in order and the counts fit 32 areas, loading must not write anything
    // different back.
    QVERIFY(*pattern == before);

    QCOMPARE(w.editor.areaSelector()->currentIndex(), 5);
    QVERIFY(w.velocityBox()->isChecked());
    QVERIFY(w.independentBox()->isChecked());
    QVERIFY(w.angularBox()->isChecked());
    // Listed by input number, so entry 0 is the first two-input range and entry 7 the angular
    // range.
    const QList<QPair<int, int> > shown{{-1500, 1400}, {-1300, 1200}, {-1100, 1000}, {-900, 800},
                                        {-700, 600},   {500, 1600},   {-1700, -20},  {-200, 150}};
    for (int number = 0; number < 8; ++number) {
        QCOMPARE(w.from(number)->value(), shown.at(number).first);
        QCOMPARE(w.to(number)->value(), shown.at(number).second);
    }
    QCOMPARE(w.speedCount()->value(), 3);
    QCOMPARE(w.editor.speedTable()->rowCount(), 3);
    QCOMPARE(w.editor.speedTable()->fromSpeeds(), (QList<qint32>{-2000, -99, 51}));
    QCOMPARE(w.editor.speedTable()->toSpeeds(), (QList<qint32>{-100, 50, 2000}));
    QCOMPARE(w.editor.speedTable()->selectAreas(), (QList<int>{2, 7, 1}));
    QCOMPARE(w.rowCount()->value(), 2);
    QCOMPARE(w.columnCount()->value(), 3);
    QCOMPARE(w.grid()->rowCount(), 2);
    QCOMPARE(w.grid()->columnCount(), 3);
    QCOMPARE(w.editor.angularSpeedTable()->velocitySpeeds(), before.speeds4Input());
    QCOMPARE(w.editor.angularSpeedTable()->angularVelocitySpeeds(), before.angularSpeeds4Input());
    QCOMPARE(gridAreas(w.grid()), (QVector<QVector<int> >{{3, 255}, {4, 0}, {255, 9}}));

    // A user change goes straight into the pattern.
    w.editor.setCurrentIndex(1);
    // Input 1 is the second encoder of two-input mode. Its From stands at -1300, so 1111 lies
    // within the bounds of its To box.
    Editor::type(w.to(1), 1111);
    QCOMPARE(pattern->independ2_ToSpeed_2Input(), 1111);
    w.editor.setCurrentIndex(2);
    // One count drives three things: the count in the pattern, the rows of the table and the
    // length of the pattern's speed list. All three must go from 3 to 4 together.
    Editor::type(w.speedCount(), 4);
    QCOMPARE(pattern->divisorCount_2input(), 4);
    QCOMPARE(w.editor.speedTable()->rowCount(), 4);
    QCOMPARE(pattern->speeds().size(), 4);
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    // Two more columns lengthen both the list of cell columns and the list of angular ranges in
    // the pattern; a mismatch would leave columns without a range.
    Editor::type(w.columnCount(), 5);
    QCOMPARE(pattern->columnDivisorCount(), 5);
    QCOMPARE(pattern->selectAreas4InputList().size(), 5);
    QCOMPARE(pattern->angularSpeeds4Input().size(), 5);

    // Pictures of the pages are saved when this variable names a folder; otherwise the step is
    // left out and the test is unaffected.
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        w.editor.setAreaComments({QStringLiteral("dock"), QStringLiteral("aisle")});
        for (int page = 1; page < 4; ++page) {
            // Page 2 holds the table of two-input mode, so four-input mode is switched off for it
            // and on for pages 1 and 3.
            w.editor.useEncoderInput34Checked(page != 2);
            w.editor.setCurrentIndex(page);
            QTest::qWait(50);
            QVERIFY(w.editor.grab().save(folder + QStringLiteral("/patterneditor%1.png").arg(page)));
        }
    }
}

void TestEncoderPatternStackedWidget::nextPatternShowsRangesAboveThePrevious()
{
    Editor w;
    w.editor.setPattern(richPattern());
    // Every range of the next pattern starts above where the shown one ends.
    const Pattern next(new EncoderPatternSetting(*richPattern()));
    // Input 0 shows -1500 to 1400 at this point. From cannot exceed To in these boxes, so writing
    // 1450 while To still stands at 1400 would be cut to 1400. Loading must open the old bounds
    // before it sets the new values.
    next->setIndepend1_or_Static12_FromSpeed_2Input(1450);
    next->setIndepend1_or_Static12_ToSpeed_2Input(1900);
    next->setIndepend2_FromSpeed_2Input(1250);
    next->setIndepend2_ToSpeed_2Input(1800);
    next->setStatic1234_FromSpeed_4Input(1050);
    next->setStatic1234_ToSpeed_4Input(1700);
    next->setIndepend1_FromSpeed_4Input(850);
    next->setIndepend1_ToSpeed_4Input(1600);
    next->setIndepend2_FromSpeed_4Input(650);
    next->setIndepend2_ToSpeed_4Input(1500);
    next->setIndepend3_FromSpeed_4Input(1650);
    next->setIndepend3_ToSpeed_4Input(1950);
    // The shown range ends at -20, so even this small range of 30 to 40 lies completely above it.
    next->setIndepend4_FromSpeed_4Input(30);
    next->setIndepend4_ToSpeed_4Input(40);
    next->setStaticAngularFromSpeed_4Input(200);
    next->setStaticAngularToSpeed_4Input(300);
    const EncoderPatternSetting before(*next);

    w.editor.setPattern(next);

    const QList<QPair<int, int> > shown{{1450, 1900}, {1250, 1800}, {1050, 1700}, {850, 1600},
                                        {650, 1500},  {1650, 1950}, {30, 40},     {200, 300}};
    for (int number = 0; number < 8; ++number) {
        QCOMPARE(w.from(number)->value(), shown.at(number).first);
        QCOMPARE(w.to(number)->value(), shown.at(number).second);
    }
    // A value cut by a stale bound could also have been written back, so the pattern is compared
    // as well as the boxes.
    QVERIFY(*next == before);
}

void TestEncoderPatternStackedWidget::gridVelocityEditReachesThePattern()
{
    Editor w;
    const Pattern pattern = richPattern();
    w.editor.setPattern(pattern);
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);

    // The user types a new end for the first velocity row of the grid.
    EncoderHeadersTable *cell = w.editor.angularSpeedTable()->velocityHeader()->cell(0);
    // Each velocity row has a small header table of its own, in which From and To are separate
    // parts of one row.
    const QModelIndex part = cell->headersModel()->index(0, AbstractEncoderHeadersTableModel::ToPart);
    // The double click opens the part for editing, which puts a spin box over the cell. The click
    // goes to the viewport, because the item positions are given in its coordinates.
    QTest::mouseDClick(cell->viewport(), Qt::LeftButton, {}, cell->visualRect(part).center());
    auto *box = qobject_cast<QSpinBox *>(cell->indexWidget(part));
    QVERIFY(box);
    box->selectAll();
    // Replaces the row's end of 10 with 500. The next row started at 9 and has to move up with it.
    QTest::keyClicks(box, QStringLiteral("500"));
    QTest::keyClick(box, Qt::Key_Return);

    // The row below starts one under the new end; the pattern keeps what the grid shows.
    QList<QPair<int, int> > stored;
    // Just the two speeds are compared, as pairs; the area held in the range type plays no part in
    // a header.
    for (const EncoderSpeedArgs &range : pattern->speeds4Input())
        stored << qMakePair(int(range.fromSpeed), int(range.toSpeed));
    QCOMPARE(stored, (QList<QPair<int, int> >{{2000, 500}, {499, -2000}}));
}

void TestEncoderPatternStackedWidget::setPatternStoresHeaderRangesAsShown_data()
{
    using Ranges = QVector<EncoderSpeedArgs>;
    QTest::addColumn<Ranges>("velocity");
    QTest::addColumn<Ranges>("angular");
    QTest::addColumn<Ranges>("shownVelocity");
    QTest::addColumn<Ranges>("shownAngular");
    // These are the ranges expected after loading. The end of the first range is kept and the
    // start of the next one is moved beside it: one below for velocities, which run downward, and
    // one above for angles, which run upward.
    const Ranges velocity{EncoderSpeedArgs(2000, 100, 0), EncoderSpeedArgs(99, -2000, 0)};
    const Ranges angular{EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)};
    // 2000 to 100 is followed by 50, so 51 to 99 would belong to no row. The second start becomes
    // 99.
    QTest::newRow("velocity gap") << Ranges{EncoderSpeedArgs(2000, 100, 0), EncoderSpeedArgs(50, -2000, 0)}
                                  << angular << velocity << angular;
    // 500 lies inside the first row, so 101 to 500 would belong to two rows. The second start
    // becomes 99 here too, since the first end decides.
    QTest::newRow("velocity overlap") << Ranges{EncoderSpeedArgs(2000, 100, 0), EncoderSpeedArgs(500, -2000, 0)}
                                      << angular << velocity << angular;
    // The first column ends at 0 and the next starts at 90, so its start becomes 1.
    QTest::newRow("angular gap") << velocity << Ranges{EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(90, 360, 0)}
                                 << velocity << angular;
    // Ranges that already join pass through unchanged, which guards against an ordering step that
    // always shifts something.
    QTest::newRow("in order") << velocity << angular << velocity << angular;
}

void TestEncoderPatternStackedWidget::setPatternStoresHeaderRangesAsShown()
{
    QFETCH(QVector<EncoderSpeedArgs>, velocity);
    QFETCH(QVector<EncoderSpeedArgs>, angular);
    QFETCH(QVector<EncoderSpeedArgs>, shownVelocity);
    QFETCH(QVector<EncoderSpeedArgs>, shownAngular);
    Editor w;
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    // Ranges from a record made elsewhere: the headers put them in order, and the pattern keeps
    // the ranges the headers show, so no velocity falls between two of them unseen.
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    // The counts match the two ranges in each list, so what changes in this test is the order of
    // the ranges and not their number.
    pattern->setRowDivisorCount(2);
    pattern->setColumnDivisorCount(2);
    pattern->setSpeeds4Input(velocity);
    pattern->setAngularSpeeds4Input(angular);
    w.editor.setPattern(pattern);

    QCOMPARE(w.editor.angularSpeedTable()->velocitySpeeds(), shownVelocity);
    QCOMPARE(w.editor.angularSpeedTable()->angularVelocitySpeeds(), shownAngular);
    // Checking the headers alone would not do: had the pattern kept the old gap, the screen and
    // the stored data would disagree.
    QCOMPARE(pattern->speeds4Input(), shownVelocity);
    QCOMPARE(pattern->angularSpeeds4Input(), shownAngular);
}

void TestEncoderPatternStackedWidget::setPatternClampsOutOfRangeValues()
{
    Editor w(3);
    Pattern pattern(new EncoderPatternSetting);
    // With three areas the selector has the indexes 0 to 2. 255 is none of them, so the selector
    // falls back to 0 and the pattern takes that over.
    pattern->setStaticArea(255);
    // Three areas allow three velocity ranges at most, so 20 and 9 both become 3. The 40 columns
    // are cut by a fixed limit of 15 that has nothing to do with the areas.
    pattern->setDivisorCount(20);
    pattern->setRowDivisorCount(9);
    pattern->setColumnDivisorCount(40);
    w.editor.setPattern(pattern);

    QCOMPARE(w.editor.areaSelector()->currentIndex(), 0);
    QCOMPARE(pattern->staticArea(), 0);
    // Counts beyond a spin box's range are stored as the box shows them, so the table and the
    // pattern agree.
    QCOMPARE(w.speedCount()->value(), 3);
    QCOMPARE(pattern->divisorCount_2input(), 3);
    QCOMPARE(w.editor.speedTable()->rowCount(), 3);
    QCOMPARE(pattern->rowDivisorCount(), 3);
    QCOMPARE(w.grid()->rowCount(), 3);
    QCOMPARE(pattern->columnDivisorCount(), 15);
    QCOMPARE(w.grid()->columnCount(), 15);
    // Header ranges of another count than the grid's are fitted to it.
    QCOMPARE(w.editor.angularSpeedTable()->velocitySpeeds().size(), 3);
    // The pattern was given no header ranges at all. The grid makes up ranges for its 3 rows and
    // 15 columns, and these must reach the pattern too.
    QCOMPARE(pattern->speeds4Input(), w.editor.angularSpeedTable()->velocitySpeeds());
    QCOMPARE(pattern->angularSpeeds4Input().size(), 15);
    QCOMPARE(pattern->angularSpeeds4Input(), w.editor.angularSpeedTable()->angularVelocitySpeeds());

    // A null pattern holds nothing: the widgets still work, the old pattern is left alone.
    w.editor.setPattern(Pattern());
    QVERIFY(!w.editor.pattern());
    w.editor.setCurrentIndex(2);
    // With no pattern set, the table still has to follow the count, and the count of 3 in the
    // pattern shown before must not change.
    Editor::type(w.speedCount(), 1);
    QCOMPARE(w.editor.speedTable()->rowCount(), 1);
    QCOMPARE(pattern->divisorCount_2input(), 3);
}

void TestEncoderPatternStackedWidget::bandNearZeroIsRed_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("red");
    // The band includes its ends, so -10 and 9 turn red while the numbers next to them do not. It
    // reaches one further below zero than above.
    QTest::newRow("-10..9, the band's ends") << -10 << 9 << true;
    QTest::newRow("-11..10, just outside") << -11 << 10 << false;
}

// The seven velocity inputs mark the band -10..9 around zero in red; the angular input has no
// band.
void TestEncoderPatternStackedWidget::bandNearZeroIsRed()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, red);
    const QString redSheet = QStringLiteral("QSpinBox{color: red;}");
    const QString normalSheet = QStringLiteral("QSpinBox{color: none;}");
    Editor w;
    Pattern pattern = Pattern::create(nullptr, StaticInput);
    pattern->setIndepend1_or_Static12_FromSpeed_2Input(from);
    pattern->setIndepend1_or_Static12_ToSpeed_2Input(to);
    pattern->setIndepend2_FromSpeed_2Input(from);
    pattern->setIndepend2_ToSpeed_2Input(to);
    pattern->setStatic1234_FromSpeed_4Input(from);
    pattern->setStatic1234_ToSpeed_4Input(to);
    pattern->setIndepend1_FromSpeed_4Input(from);
    pattern->setIndepend1_ToSpeed_4Input(to);
    pattern->setIndepend2_FromSpeed_4Input(from);
    pattern->setIndepend2_ToSpeed_4Input(to);
    pattern->setIndepend3_FromSpeed_4Input(from);
    pattern->setIndepend3_ToSpeed_4Input(to);
    pattern->setIndepend4_FromSpeed_4Input(from);
    pattern->setIndepend4_ToSpeed_4Input(to);
    pattern->setStaticAngularFromSpeed_4Input(from);
    pattern->setStaticAngularToSpeed_4Input(to);
    w.editor.setPattern(pattern);
    for (int number = 0; number < 8; ++number) {
        QCOMPARE(w.from(number)->value(), from);
        QCOMPARE(w.to(number)->value(), to);
        // The same pair was loaded into all eight inputs. Inputs 0 to 6 follow the row, while
        // input 7 stays normal even at -10 and 9.
        const QString expected = red && number < 7 ? redSheet : normalSheet;
        QCOMPARE(w.from(number)->styleSheet(), expected);
        QCOMPARE(w.to(number)->styleSheet(), expected);
    }
}

void TestEncoderPatternStackedWidget::visibility_data()
{
    QTest::addColumn<bool>("fourInputs");
    QTest::addColumn<bool>("velocity");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<bool>("angular");
    // The numbers of the inputs not hidden; the next column names those among them that are greyed
    // out.
    QTest::addColumn<QList<int> >("shown");
    QTest::addColumn<QList<int> >("disabled");
    QTest::addColumn<bool>("independentEnabled");
    QTest::addColumn<bool>("velocityWarn");
    QTest::addColumn<bool>("independentWarn");
    QTest::addColumn<QString>("title0");

    // In two-input mode clearing velocity monitoring also clears independent monitoring.
    QTest::newRow("2: none") << false << false << false << false << inputList({0}) << inputList({0}) << false
                             << true << false << "Encoder velocity";
    // Velocity monitoring alone uses one range for both encoders, so input 0 is enabled and input
    // 1 stays hidden. With independent monitoring added, input 0 becomes Encoder1, input 1 appears
    // and the second warning shows.
    QTest::newRow("2: V") << false << true << false << false << inputList({0}) << inputList({}) << true << false
                          << false << "Encoder velocity";
    QTest::newRow("2: V I") << false << true << true << false << inputList({0, 1}) << inputList({}) << true
                            << false << true << "Encoder1";
    // Ends in the same state as the row with nothing checked: input 0 is greyed out, and the
    // independent box is cleared and disabled.
    QTest::newRow("2: I then V cleared") << false << false << true << false << inputList({0}) << inputList({0})
                                         << false << true << false << "Encoder velocity";
    // Four-input mode greys out its common range in the same way, but it shows no warning and
    // leaves the independent box usable.
    QTest::newRow("4: none") << true << false << false << false << inputList({2}) << inputList({2}) << true
                             << false << false << "Encoder velocity";
    QTest::newRow("4: V") << true << true << false << false << inputList({2}) << inputList({}) << true << false
                          << false << "Encoder velocity";
    // In four-input mode independent monitoring works without velocity monitoring. The four
    // encoder inputs 3 to 6 then take the place of input 2.
    QTest::newRow("4: I") << true << false << true << false << inputList({3, 4, 5, 6}) << inputList({}) << true
                          << false << false << "Encoder1";
    QTest::newRow("4: A") << true << false << false << true << inputList({7}) << inputList({}) << true << false
                          << false << "Encoder velocity";
    // With all three checked, the common range, the four encoder ranges and the angular range are
    // shown side by side. Input 0 is hidden here, yet its title still follows independent
    // monitoring.
    QTest::newRow("4: V I A") << true << true << true << true << inputList({2, 3, 4, 5, 6, 7}) << inputList({})
                              << true << false << false << "Encoder1";
}

void TestEncoderPatternStackedWidget::visibility()
{
    QFETCH(bool, fourInputs);
    QFETCH(bool, velocity);
    QFETCH(bool, independent);
    QFETCH(bool, angular);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, disabled);
    QFETCH(bool, independentEnabled);
    QFETCH(bool, velocityWarn);
    QFETCH(bool, independentWarn);
    QFETCH(QString, title0);

    Editor w;
    // All three monitoring flags start off, so the state checked below comes from the clicks
    // alone.
    Pattern pattern(new EncoderPatternSetting(nullptr, StaticInput, 0, false, false, false));
    // The independent box has to be available, because the test works it with real clicks.
    w.editor.setIndependentCheckModel(QJsonObject{{QStringLiteral("visible"), true}});
    w.editor.useEncoderInput34Checked(fourInputs);
    w.editor.setPattern(pattern);
    w.editor.setCurrentIndex(1);
    QVERIFY(!w.independentBox()->isHidden());
    // Angular monitoring belongs to four-input mode, so its box is hidden in the other one.
    QCOMPARE(w.angularBox()->isHidden(), !fourInputs);

    // Independent monitoring can be checked in two-input mode only while velocity monitoring
    // is: it is checked first, then velocity monitoring is cleared again where asked.
    if (velocity || independent)
        Editor::click(w.velocityBox());
    if (independent)
        Editor::click(w.independentBox());
    if (angular)
        Editor::click(w.angularBox());
    // True for rows that want independent without velocity monitoring. The velocity box was
    // clicked above to unlock the other one and is now clicked off again.
    if (!velocity && (velocity || independent))
        Editor::click(w.velocityBox());

    for (int number = 0; number < 8; ++number) {
        // The enabled state is compared for shown inputs only, because a row says nothing about
        // the hidden ones.
        QCOMPARE(!w.input(number)->isHidden(), shown.contains(number));
        if (shown.contains(number))
            QCOMPARE(!w.input(number)->isEnabled(), disabled.contains(number));
    }
    QCOMPARE(w.independentBox()->isEnabled(), independentEnabled);
    QCOMPARE(!w.velocityWarn()->isHidden(), velocityWarn);
    QCOMPARE(!w.independentWarn()->isHidden(), independentWarn);
    QCOMPARE(w.title(0), title0);
    QCOMPARE(w.title(1), QStringLiteral("Encoder2"));
    QCOMPARE(w.title(7), QStringLiteral("Angular velocity"));
    QCOMPARE(pattern->checkSpeed(), velocity);
    QCOMPARE(pattern->checkIndepend(), w.independentBox()->isChecked());
    // In two-input mode the pattern must lose its independent flag as soon as velocity monitoring
    // is cleared, even though the user did not touch that box.
    QCOMPARE(pattern->checkIndepend(), fourInputs ? independent : velocity && independent);
    QCOMPARE(pattern->checkAngularSpeed(), angular);
}

void TestEncoderPatternStackedWidget::areaCountClampsAreas()
{
    Editor w(176);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    pattern->setDivisorCount(3);
    // With three areas left, 0 to 2 stay valid. The areas are picked around that edge: 1 is
    // inside, 3 is just outside and 255 is far outside.
    pattern->setSpeeds({EncoderSpeedArgs(-2000, -10, 1), EncoderSpeedArgs(-9, 9, 3), EncoderSpeedArgs(10, 2000, 255)});
    pattern->setRowDivisorCount(2);
    pattern->setColumnDivisorCount(2);
    pattern->setSpeeds4Input({EncoderSpeedArgs(2000, 0, 0), EncoderSpeedArgs(-1, -2000, 0)});
    pattern->setAngularSpeeds4Input({EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)});
    pattern->setSelectAreas4InputList(gridOf({{2, 3}, {254, 255}}));
    pattern->setStaticArea(2);
    w.editor.setPattern(pattern);
    QCOMPARE(w.editor.speedTable()->selectAreas(), (QList<int>{1, 3, 255}));

    QSignalSpy areaChanged(&w.editor, &EncoderPatternStackedWidget::encoderAreaChanged);
    // Made after loading, so both spies count what the single area change below causes.
    QSignalSpy speedsChanged(pattern.data(), &EncoderPatternSetting::speedsChanged);
    w.editor.selectAreaCountChanged(3);

    // The table has no cell without an area: 3 and also 255 become 0.
    QCOMPARE(w.editor.speedTable()->selectAreas(), (QList<int>{1, 0, 0}));
    QCOMPARE(pattern->selectAreas(), (QList<int>{1, 0, 0}));
    // The grid treats 255 differently: 3 and 254 become 0, but 255 stays, since it marks a cell
    // without an area there.
    QCOMPARE(gridAreas(w.grid()), (QVector<QVector<int> >{{2, 0}, {0, 255}}));
    QCOMPARE(areasOf(pattern->selectAreas4InputList()), (QVector<QVector<int> >{{2, 0}, {0, 255}}));
    // The static area still exists and stays.
    QCOMPARE(pattern->staticArea(), 2);
    QCOMPARE(w.editor.areaSelector()->count(), 3);
    QCOMPARE(w.editor.areaSelector()->currentIndex(), 2);
    // One pass: the table's areas are stored once and one change is announced.
    QCOMPARE(speedsChanged.count(), 1);
    QCOMPARE(areaChanged.count(), 1);
    // Asking for the dialog builds it if need be, and its list must hold the current number of
    // areas either way.
    auto *calculatorAreas = w.editor.calculatorDialog()->findChild<QComboBox *>();
    QVERIFY(calculatorAreas);
    QCOMPARE(calculatorAreas->count(), 3);

    // Now 0 and 1 are left, so static area 2 is gone and the pattern falls back to 0.
    w.editor.selectAreaCountChanged(2);
    QCOMPARE(pattern->staticArea(), 0);
}

void TestEncoderPatternStackedWidget::typedCountKeepsRows()
{
    Editor w(32);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    pattern->setDivisorCount(3);
    pattern->setSpeeds(
        {EncoderSpeedArgs(-2000, -100, 4), EncoderSpeedArgs(-99, 500, 5), EncoderSpeedArgs(501, 2000, 6)});
    pattern->setRowDivisorCount(3);
    pattern->setColumnDivisorCount(3);
    // Nine different areas, so a cell that is lost or moved while the grid grows can be
    // recognised.
    pattern->setSelectAreas4InputList(gridOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    w.editor.setPattern(pattern);

    // Typing 12 passes through 1 on the way: only the number entered counts, so the rows and
    // columns the pattern has stay.
    w.editor.setCurrentIndex(2);
    Editor::type(w.speedCount(), 12);
    QCOMPARE(w.editor.speedTable()->rowCount(), 12);
    // Were the 1 of 12 applied on the way, the table would shrink to one row and the areas 5 and 6
    // would be lost before it grew again.
    QCOMPARE(pattern->selectAreas().mid(0, 2), (QList<int>{4, 5}));
    QCOMPARE(pattern->speeds().at(0), EncoderSpeedArgs(-2000, -100, 4));

    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    // 10 and 11 both begin with 1, the worst case for the grid: acting on the first digit would
    // leave a single row or column.
    Editor::type(w.rowCount(), 10);
    Editor::type(w.columnCount(), 11);
    QCOMPARE(w.grid()->rowCount(), 10);
    QCOMPARE(w.grid()->columnCount(), 11);
    QCOMPARE(gridAreas(w.grid()).at(0).mid(0, 3), (QVector<int>{1, 2, 3}));
    QCOMPARE(gridAreas(w.grid()).at(2).mid(0, 3), (QVector<int>{7, 8, 9}));
    // The same column is read from the pattern, since the grid could be right while the stored
    // cells were cut.
    QCOMPARE(areasOf(pattern->selectAreas4InputList()).at(2).mid(0, 3), (QVector<int>{7, 8, 9}));
}

void TestEncoderPatternStackedWidget::velocityCountMaximum()
{
    Editor w(176);
    Pattern pattern(new EncoderPatternSetting);
    w.editor.setPattern(pattern);
    // The maximum of both velocity counts is the smaller of this number and the number of areas:
    // 32 of 176 gives 32, later 5 areas give 5, and a limit of 2 then gives 2.
    w.editor.setDivisorMaximum(32);
    QCOMPARE(w.speedCount()->maximum(), 32);
    QCOMPARE(w.rowCount()->maximum(), 32);
    // Two different counts, 10 and 12, both above the coming limit of 5, so that the table and the
    // grid each have to be cut.
    w.editor.setSpeedDivisor(10);
    w.editor.setSpeedDivisor4Input(12);
    w.editor.selectAreaCountChanged(5);
    QCOMPARE(w.speedCount()->maximum(), 5);
    QCOMPARE(w.rowCount()->maximum(), 5);
    // The counts follow the lower maximum, in the tables and in the pattern.
    QCOMPARE(w.editor.speedTable()->rowCount(), 5);
    QCOMPARE(pattern->divisorCount_2input(), 5);
    QCOMPARE(w.grid()->rowCount(), 5);
    QCOMPARE(pattern->rowDivisorCount(), 5);
    w.editor.setDivisorMaximum(2);
    QCOMPARE(w.speedCount()->maximum(), 2);
    QCOMPARE(pattern->divisorCount_2input(), 2);
}

void TestEncoderPatternStackedWidget::limitsFitTheTable()
{
    Editor w;
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    pattern->setDivisorCount(3);
    // The outer ends stop short at -1500 and 1900, so that the steps below can be seen pulling
    // them out to the limits.
    pattern->setSpeeds({EncoderSpeedArgs(-1500, -100, 0), EncoderSpeedArgs(-99, 500, 1),
                        EncoderSpeedArgs(501, 1900, 2)});
    w.editor.setPattern(pattern);
    EncoderSpeedTable *table = w.editor.speedTable();

    w.editor.updateMaxSpeed(2000);
    // Every row below needs room for at least one speed, so the highest end allowed drops by one
    // per row from the bottom: 2000, 1999, 1998.
    QCOMPARE(table->getToSpeedMax(0), 1998);
    QCOMPARE(table->getToSpeedMax(1), 1999);
    QCOMPARE(table->getToSpeedMax(2), 2000);
    QCOMPARE(table->getFromSpeedMax(2), 2000);
    // The last row's end moves from 1900 to 2000: as long as the high flag is off, it is tied to
    // the maximum.
    QCOMPARE(table->toSpeeds(), (QList<qint32>{-100, 500, 2000}));
    QCOMPARE(pattern->highSpeeds(), (QList<qint32>{-100, 500, 2000}));

    // A gap and an overlap are closed row by row; the first row starts at the minimum.
    table->speedModel()->setFromSpeed(1, 0);
    table->speedModel()->setFromSpeed(2, 400);
    w.editor.initMinSpeed(-2000);
    QCOMPARE(table->fromSpeeds(), (QList<qint32>{-2000, -99, 501}));
    QCOMPARE(table->getFromSpeedMin(0), -2000);
    QCOMPARE(table->getToSpeedMin(0), -2000);
    QCOMPARE(pattern->lowSpeeds(), (QList<qint32>{-2000, -99, 501}));

    // With the low flag on, a start above the minimum stays.
    w.editor.setMinSpeedLowEnabled(true);
    // The low flag frees the first start. The call below would have pulled -500 back to -2000
    // without it.
    table->setFromSpeed(0, -500);
    w.editor.initMinSpeed(-2000);
    QCOMPARE(table->fromSpeed(0), -500);
    // A lower maximum pulls the ranges in from the top.
    w.editor.setMaxSpeedHighEnabled(true);
    // Working from the bottom, the last end drops from 2000 to 400 and its start from 501 to 400.
    // Row 1 must then end at 399 and not at 500; its start of -99 still fits and stays.
    w.editor.updateMaxSpeed(400);
    QCOMPARE(table->toSpeeds(), (QList<qint32>{-100, 399, 400}));
    QCOMPARE(table->fromSpeeds(), (QList<qint32>{-500, -99, 400}));
    QCOMPARE(pattern->highSpeeds(), (QList<qint32>{-100, 399, 400}));
}

void TestEncoderPatternStackedWidget::gridPasteCheckRejects_data()
{
    QTest::addColumn<QString>("text");
    // Grid text begins with two lines for the angular From and To, each with two empty fields in
    // front, and needs at least one velocity row after them. The empty lines at the end do not
    // count as rows.
    QTest::newRow("two lines") << QStringLiteral("\t\t-360\n\t\t360\n\n");
    // Three velocity rows, but the editor of this test has two areas and so allows two rows.
    QTest::newRow("more rows than areas") << QStringLiteral("\t\t-360\n\t\t360\n2000\t1\t1\n0\t-1\t1\n-2\t-2000\t1");
    // The first line splits into an empty field and -360. The two leading fields of the layout
    // alone use that up, so no column is left.
    QTest::newRow("two fields") << QStringLiteral("\t-360\n\t360\n2000\t-2000");
    // 17 commas make 18 fields. Without the two leading ones that is 16 columns, one more than the
    // limit of 15.
    QTest::newRow("sixteen columns") << QStringLiteral("%1\n\t\t360\n2000\t-2000\t1").arg(QString(17, QLatin1Char(',')));
}

void TestEncoderPatternStackedWidget::gridPasteCheckRejects()
{
    QFETCH(QString, text);
    // Has to exist before the click, because the refusal is read from the messages it collects.
    ScriptedPrompts prompts;
    Editor w(2);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    w.editor.setPattern(pattern);
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    QGuiApplication::clipboard()->setText(text);
    // The check comes before any change: a refused text must not touch the counts in the pattern,
    // not even for a moment.
    QSignalSpy counts(pattern.data(), &EncoderPatternSetting::divisorCountChanged);

    Editor::click(w.child<QToolButton>("pasteButton_2"));

    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(prompts.messages.first().title, QCoreApplication::applicationName());
    QCOMPARE(prompts.messages.first().text, kFailureText);
    QCOMPARE(prompts.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(counts.count(), 0);
    QCOMPARE(w.rowCount()->value(), 1);
    QCOMPARE(w.columnCount()->value(), 1);
    // The same check asked directly, without the button, gives the same answer.
    QVERIFY(!w.editor.pasteFromClipBoard4Input_CheckRowColumn(text));
}

void TestEncoderPatternStackedWidget::gridPasteSetsCounts()
{
    ScriptedPrompts prompts;
    Editor w(4);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    w.editor.setPattern(pattern);
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    // Semicolons and commas separate fields as tabs do; empty lines are left out.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("\t\t-360;0\n\n\t\t-1,360\n2000\t100\t1\t2\n99\t-2000\t--\t4\n"));

    Editor::click(w.child<QToolButton>("pasteButton_2"));

    QVERIFY(prompts.messages.isEmpty());
    // Four lines are left once the empty one is dropped; two of them are the angular header, so
    // two rows remain. Each line has four fields, of which the first two are the velocity range,
    // so two columns remain.
    QCOMPARE(w.rowCount()->value(), 2);
    QCOMPARE(w.columnCount()->value(), 2);
    // The boxes, the pattern and the grid are checked in turn, as the count has to travel through
    // all three before the cells can be filled.
    QCOMPARE(pattern->rowDivisorCount(), 2);
    QCOMPARE(pattern->columnDivisorCount(), 2);
    QCOMPARE(w.grid()->rowCount(), 2);
    QCOMPARE(w.grid()->columnCount(), 2);
}

void TestEncoderPatternStackedWidget::velocityPasteKeepsFixedEnds_data()
{
    QTest::addColumn<bool>("lowEnabled");
    QTest::addColumn<bool>("highEnabled");
    QTest::addColumn<QList<qint32> >("lows");
    QTest::addColumn<QList<qint32> >("highs");
    // The text in the test runs from -500 to 500. The flags decide whether these two outer ends
    // are taken or replaced by -2000 and 2000; the inner ends 100 and 101 are taken in each row.
    QTest::newRow("both ends fixed") << false << false << QList<qint32>{-2000, 101} << QList<qint32>{100, 2000};
    QTest::newRow("low end free") << true << false << QList<qint32>{-500, 101} << QList<qint32>{100, 2000};
    QTest::newRow("high end free") << false << true << QList<qint32>{-2000, 101} << QList<qint32>{100, 500};
    QTest::newRow("both ends free") << true << true << QList<qint32>{-500, 101} << QList<qint32>{100, 500};
}

void TestEncoderPatternStackedWidget::velocityPasteKeepsFixedEnds()
{
    QFETCH(bool, lowEnabled);
    QFETCH(bool, highEnabled);
    QFETCH(QList<qint32>, lows);
    QFETCH(QList<qint32>, highs);
    ScriptedPrompts prompts;
    Editor w(4);
    // The flags are set before the pattern is loaded and before the paste, which is where they
    // take effect.
    w.editor.setMinSpeedLowEnabled(lowEnabled);
    w.editor.setMaxSpeedHighEnabled(highEnabled);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    w.editor.setPattern(pattern);
    w.editor.setCurrentIndex(2);

    // A fixed end cannot be edited: a pasted table keeps it at its limit.
    QGuiApplication::clipboard()->setText(QStringLiteral("-500\t100\t1\n101\t500\t2\n"));
    Editor::click(w.child<QToolButton>("pasteButton"));
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(w.editor.speedTable()->fromSpeeds(), lows);
    QCOMPARE(w.editor.speedTable()->toSpeeds(), highs);
    QCOMPARE(pattern->lowSpeeds(), lows);
    QCOMPARE(pattern->highSpeeds(), highs);
    // Areas in the text count from 1 as the user sees them, but are stored from 0: 1 and 2 become
    // 0 and 1.
    QCOMPARE(pattern->selectAreas(), (QList<int>{0, 1}));
}

void TestEncoderPatternStackedWidget::velocityPasteSetsCountBeforeRefusal()
{
    ScriptedPrompts prompts;
    Editor w(2);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    w.editor.setPattern(pattern);
    w.editor.setCurrentIndex(2);

    // Three lines for at most two rows: the count goes to its maximum, then the table refuses.
    QGuiApplication::clipboard()->setText(QStringLiteral("-2000\t0\t1\n1\t5\t2\n6\t2000\t1\n"));
    Editor::click(w.child<QToolButton>("pasteButton"));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, kFailureText);
    // Unlike the grid paste, which checks first, this one leaves a mark: the count went from 1 to
    // 2 although the text was refused.
    QCOMPARE(w.speedCount()->value(), 2);
    QCOMPARE(pattern->divisorCount_2input(), 2);
    QCOMPARE(w.editor.speedTable()->rowCount(), 2);

    // Two rows fit the count. The empty line between them is skipped and must not count as a
    // third.
    QGuiApplication::clipboard()->setText(QStringLiteral("-2000\t-50\t2\n\n-49\t2000\t1\n"));
    Editor::click(w.child<QToolButton>("pasteButton"));
    // Still the one message from the first paste, so this one was taken without a prompt.
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(pattern->lowSpeeds(), (QList<qint32>{-2000, -49}));
    QCOMPARE(pattern->highSpeeds(), (QList<qint32>{-50, 2000}));
    QCOMPARE(pattern->selectAreas(), (QList<int>{1, 0}));
}

void TestEncoderPatternStackedWidget::keysActOnPageInUse()
{
    ScriptedPrompts prompts;
    Editor w(4);
    Pattern pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    // The two pages get different counts, 3 and 2, so the copied text shows which of them answered
    // the key.
    pattern->setRowDivisorCount(3);
    pattern->setDivisorCount(2);
    w.editor.setPattern(pattern);
    QClipboard *clipboard = QGuiApplication::clipboard();

    // A button clicks shortly after its shortcut.
    w.editor.useEncoderInput34Checked(true);
    w.editor.setCurrentIndex(3);
    // The focus goes into the page itself, as the keys are meant to work from there without a
    // button being clicked.
    w.editor.currentWidget()->setFocus();
    // While the grid is in use, the table's buttons must not hold the shortcuts. After the change
    // of page below the same is checked the other way round.
    QVERIFY(w.child<QToolButton>("copyButton")->shortcut().isEmpty());
    QVERIFY(w.child<QToolButton>("pasteButton")->shortcut().isEmpty());
    // Emptied first, so that text from an earlier step cannot satisfy the check below.
    clipboard->clear();
    QTest::keySequence(w.editor.windowHandle(), QKeySequence::Copy);
    QTRY_COMPARE(clipboard->text(), w.editor.angularSpeedTable()->clipboardText());
    // Two lines of angular ranges and three velocity rows.
    QCOMPARE(clipboard->text().split(QLatin1Char('\n')).size(), 5);
    // One velocity row and three columns, so both counts of the grid change, from 3 to 1 and from
    // 1 to 3.
    clipboard->setText(QStringLiteral("\t\t-360\t0\t1\n\t\t-1\t0\t360\n2000\t-2000\t1\t2\t3\n"));
    QTest::keySequence(w.editor.windowHandle(), QKeySequence::Paste);
    QTRY_COMPARE(w.columnCount()->value(), 3);
    QCOMPARE(w.rowCount()->value(), 1);
    // The velocity table on the other page must not react to the same key.
    QCOMPARE(w.speedCount()->value(), 2);

    w.editor.useEncoderInput34Checked(false);
    w.editor.setCurrentIndex(2);
    w.editor.currentWidget()->setFocus();
    QVERIFY(w.child<QToolButton>("copyButton_2")->shortcut().isEmpty());
    QVERIFY(w.child<QToolButton>("pasteButton_2")->shortcut().isEmpty());
    clipboard->clear();
    QTest::keySequence(w.editor.windowHandle(), QKeySequence::Copy);
    QTRY_COMPARE(clipboard->text(), w.editor.speedTable()->clipboardText());
    // The velocity table has no header lines, so its two rows give two lines.
    QCOMPARE(clipboard->text().split(QLatin1Char('\n')).size(), 2);
    clipboard->setText(QStringLiteral("-2000\t0\t1\n1\t5\t2\n6\t2000\t1\n"));
    QTest::keySequence(w.editor.windowHandle(), QKeySequence::Paste);
    QTRY_COMPARE(w.speedCount()->value(), 3);
    // Now it is the grid that must stay as the earlier paste left it.
    QCOMPARE(w.columnCount()->value(), 3);
    QVERIFY(prompts.messages.isEmpty());
}

void TestEncoderPatternStackedWidget::calculatorSelectArea_data()
{
    QTest::addColumn<bool>("fourInputs");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("area");
    // The area is stored when both conditions hold: four-input mode and a pattern of encoder type.
    // Each row below breaks one of them and expects the cell to keep its 255.
    QTest::newRow("4 inputs, encoder input") << true << int(EncoderInput) << 2;
    QTest::newRow("2 inputs, encoder input") << false << int(EncoderInput) << 255;
    QTest::newRow("4 inputs, static input") << true << int(StaticInput) << 255;
    QTest::newRow("4 inputs, not used") << true << int(NotUsed) << 255;
}

void TestEncoderPatternStackedWidget::calculatorSelectArea()
{
    QFETCH(bool, fourInputs);
    QFETCH(int, type);
    QFETCH(int, area);
    Editor w(4);
    Pattern pattern(new EncoderPatternSetting(nullptr, UseType(type)));
    pattern->setRowDivisorCount(2);
    pattern->setColumnDivisorCount(2);
    pattern->setSpeeds4Input({EncoderSpeedArgs(2000, 0, 0), EncoderSpeedArgs(-1, -2000, 0)});
    pattern->setAngularSpeeds4Input({EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)});
    // All cells start at 255, so that a stored 2 stands out, and so does a wrong neighbour.
    pattern->setSelectAreas4InputList(gridOf({{255, 255}, {255, 255}}));
    w.editor.setPattern(pattern);
    w.editor.useEncoderInput34Checked(fourInputs);

    // Velocity -500 lies in the second row, angular velocity 100 in the second column.
    w.editor.setCalculatorSelectArea(-500, 100, 2);
    QCOMPARE(w.grid()->selectArea(1, 1), area);
    // The model takes row, then column, while the pattern is indexed by column first. Here both
    // are 1, so the order does not show.
    QCOMPARE(pattern->selectAreas4InputList().at(1).at(1).selectArea, area);
    // The row above in the same column covers 2000 to 0 and must stay untouched.
    QCOMPARE(w.grid()->selectArea(0, 1), 255);
}

void TestEncoderPatternStackedWidget::calculatorBuiltLateMatchesOneBuiltFirst_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("rightIs34");
    // -1 leaves a step out, for the base line as well as for the picked row.
    QTest::addColumn<int>("baseLine");
    QTest::addColumn<int>("pickedRow");

    QTest::newRow("untouched") << 1 << false << -1 << -1;
    QTest::newRow("areas and right side") << 6 << true << -1 << -1;
    QTest::newRow("right side back") << 3 << false << -1 << -1;
    QTest::newRow("base line") << 4 << false << 250 << -1;
    QTest::newRow("grid cell picked") << 5 << true << -1 << 1;
    // Has both steps, so a late calculator must take over the picked cell and the later base line
    // together.
    QTest::newRow("cell picked, then base line") << 2 << false << 40 << 1;
}

// The calculator dialog is built when it is first needed. Everything the editor told it or
// did through it before must be the same as with a calculator built together with the editor.
void TestEncoderPatternStackedWidget::calculatorBuiltLateMatchesOneBuiltFirst()
{
    QFETCH(int, areas);
    QFETCH(bool, rightIs34);
    QFETCH(int, baseLine);
    QFETCH(int, pickedRow);

    // The common parent owns both editors and their calculators and deletes them at the end of the
    // test.
    QWidget holder;
    auto *early = new EncoderPatternStackedWidget(&holder);
    // Asking for the dialog builds it. The first editor therefore has its calculator before any of
    // the steps below, and the second one gets it after them.
    AngularVelocityCalculator *earlyCalculator = early->calculatorDialog();
    QVERIFY(earlyCalculator);
    auto *late = new EncoderPatternStackedWidget(&holder);

    Pattern earlyPattern(new EncoderPatternSetting(nullptr, EncoderInput));
    Pattern latePattern(new EncoderPatternSetting(nullptr, EncoderInput));
    // Two patterns of equal content but separate objects; a shared one would let one editor's
    // change appear in the other.
    for (const Pattern &pattern : {earlyPattern, latePattern}) {
        pattern->setRowDivisorCount(2);
        pattern->setColumnDivisorCount(2);
        pattern->setSpeeds4Input({EncoderSpeedArgs(2000, 0, 0), EncoderSpeedArgs(-1, -2000, 0)});
        pattern->setAngularSpeeds4Input({EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)});
        pattern->setSelectAreas4InputList(gridOf({{0, 0}, {0, 0}}));
    }
    const QList<QPair<EncoderPatternStackedWidget *, Pattern> > editors{{early, earlyPattern}, {late, latePattern}};
    for (const auto &entry : editors) {
        EncoderPatternStackedWidget *editor = entry.first;
        // Each step is applied to the first editor and then to the second, in the same order, so
        // the moment the calculator is built is the one difference.
        editor->selectAreaCountChanged(areas);
        editor->setPattern(entry.second);
        editor->useEncoderInput34Checked(true);
        editor->setEncoderRightSideText(rightIs34 ? AngularVelocityCalculator::ENCODER_34_RIGHT
                                                  : AngularVelocityCalculator::ENCODER_12_RIGHT);
        if (pickedRow >= 0) {
            EncoderAngularSpeedTable *grid = editor->angularSpeedTable();
            // Picks a cell in column 1 of the grid, as a click would. This is one of the steps
            // that passes values to the calculator.
            grid->setCurrentIndex(grid->model()->index(pickedRow, 1));
        }
        if (baseLine >= 0)
            editor->setCalculatorBaseLine(baseLine);
    }

    // What the grid shows of the calculator, before the late one is asked for.
    QCOMPARE(cellColours(late->angularSpeedTable()->gridModel()), cellColours(early->angularSpeedTable()->gridModel()));
    AngularVelocityCalculator *lateCalculator = late->calculatorDialog();
    QVERIFY(lateCalculator);
    QVERIFY(lateCalculator != earlyCalculator);
    // A second request returns the same dialog, so its contents are not lost between uses.
    QCOMPARE(late->calculatorDialog(), lateCalculator);
    // The dialog belongs to the editor's parent and not to the editor itself.
    QCOMPARE(lateCalculator->parentWidget(), &holder);
    QCOMPARE(calculatorState(lateCalculator), calculatorState(earlyCalculator));
    QCOMPARE(lateCalculator->findChild<QComboBox *>()->count(), areas);

    // Both go on alike: the calculator's Set button marks the picked cell in both grids.
    for (AngularVelocityCalculator *calculator : {earlyCalculator, lateCalculator}) {
        // Chooses the last area, index areas - 1, which is valid for every row, even for the one
        // with a single area.
        calculator->findChild<QComboBox *>()->setCurrentIndex(areas - 1);
        calculator->selectAreaButtonPressed(true);
    }
    QCOMPARE(gridAreas(late->angularSpeedTable()->gridModel()), gridAreas(early->angularSpeedTable()->gridModel()));
    QCOMPARE(areasOf(latePattern->selectAreas4InputList()), areasOf(earlyPattern->selectAreas4InputList()));
    // Compared again after use, since a difference in a hidden connection may show up only once
    // the Set button has acted.
    QCOMPARE(calculatorState(lateCalculator), calculatorState(earlyCalculator));
}

void TestEncoderPatternStackedWidget::languageChange()
{
    Editor w(4);
    // Velocity and independent monitoring are both on, which makes input 0 carry its Encoder1
    // title; static area 2 and the count of 3 are values a rebuild of the texts could reset.
    Pattern pattern(new EncoderPatternSetting(nullptr, StaticInput, 2, true, true));
    pattern->setDivisorCount(3);
    w.editor.setIndependentCheckModel(QJsonObject{{QStringLiteral("visible"), true}});
    w.editor.setPattern(pattern);
    w.editor.setAreaComments({QStringLiteral("dock")});
    QSignalSpy languageChanged(&w.editor, &EncoderPatternStackedWidget::languageChanged);

    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // The windows learn of the new language through the event loop, so the texts below are read
    // after it has run.
    QCoreApplication::processEvents();
    const QString notUsed = w.editor.widget(0)->findChild<QLabel *>()->text();
    const QString velocityBox = w.velocityBox()->text();
    const QString title0 = w.title(0);
    const QString title7 = w.title(7);
    const QString fromLabel = w.input(0)->findChild<QLabel *>(QStringLiteral("FromLabel"))->text();
    const QString countLabel = w.child<QLabel>("speedDivisorLabel")->text();
    const QString tip = w.child<QToolButton>("copyButton")->toolTip();
    const int count = w.speedCount()->value();
    // The old language is restored before any comparison, because a failed one returns at once and
    // would leave the following tests in German.
    QCoreApplication::removeTranslator(&german);
    QLocale::setDefault(previous);
    QCoreApplication::processEvents();

    QCOMPARE(notUsed, QStringLiteral("Nicht verwendet"));
    QCOMPARE(velocityBox, QStringLiteral("Geschwindigkeitsüberwachung"));
    QCOMPARE(title0, QStringLiteral("Encoder 1"));
    QCOMPARE(title7, QStringLiteral("Winkelgeschwindigkeit"));
    QCOMPARE(fromLabel, QStringLiteral("Von Geschwindigkeit [cm/s]"));
    QCOMPARE(countLabel, QStringLiteral("Anzahl der Geschwindigkeitsbereiche"));
    QCOMPARE(tip, QStringLiteral("Kopieren (Strg+C)"));
    // Read while German was active: the count must survive the change itself, not just the return
    // to English.
    QCOMPARE(count, 3);
    // One signal for installing the translator and one for removing it; the first carries the
    // language code de.
    QCOMPARE(languageChanged.count(), 2);
    QCOMPARE(languageChanged.first().at(0).toString(), QStringLiteral("de"));
    QCOMPARE(w.speedCount()->value(), 3);
    QCOMPARE(pattern->divisorCount_2input(), 3);
    QCOMPARE(pattern->staticArea(), 2);
    // The area list is filled with new texts on each change and must return to the area it had
    // chosen.
    QCOMPARE(w.editor.areaSelector()->currentIndex(), 2);
    // The titles follow back to English, where the name is written without a space, unlike the
    // German Encoder 1 above.
    QCOMPARE(w.title(0), QStringLiteral("Encoder1"));
}

QTEST_MAIN(TestEncoderPatternStackedWidget)
#include "tst_encoderpatternstackedwidget.moc"
