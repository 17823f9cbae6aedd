// The encoder section of the function report page: status and encoder tables over the
// encoder, master/slave and flag combinations, the pattern boxes with their grids, and the
// section's ownership of the widgets it puts into its host.

#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "report/pages/functionreportencoderwidget.h"
#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttableview.h"
#include "report/tables/reportvariabletable2inputencodermodel.h"
#include "report/tables/reportvariabletable4inputencodermodel.h"
#include "report/tables/reportvariabletableview.h"
#include "report/tables/reportvariabletalbestaticencoder.h"
#include "textcatalogue.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Flattens a table into one "title=value" string per row, in row order, so a single list
// comparison checks the row count, the order, the titles and the values together.
QStringList encoderRows(const ReportTableView *table)
{
    QStringList texts;
    const ReportTableModel *model = table->reportModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->title(row) + QLatin1Char('=') + model->value(row);
    return texts;
}

// A host page holding the section as the function report page does.
struct EncoderHost
{
    // Builds the section with the page as its argument, then puts the widget it creates into a
    // layout of the page. The lookups below need createWidget() to have run, since they search the
    // page for what it built.
    EncoderHost()
        : page(new QWidget)
        , section(new FunctionReportEncoderWidget(page.get()))
    {
        auto *layout = new QVBoxLayout(page.get());
        top = section->createWidget(page.get());
        layout->addWidget(top);
    }

    // Found by object name anywhere under the page. The result is null once the section's widgets
    // are gone, and the lookups built on this one dereference it, so they work only while the
    // section's box exists.
    QGroupBox *encoderInput() const { return page->findChild<QGroupBox *>(QStringLiteral("encoderinput")); }
    // Direct children only, because the pattern boxes are group boxes as well and sit deeper,
    // inside the pattern settings box. A recursive search would mix them into this list.
    QList<QGroupBox *> groups() const
    {
        return encoderInput()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The three boxes are told apart by their position among the children of the encoder input
    // box, so adding or reordering group boxes there shifts these indexes. value() yields null for
    // a missing box where at() would assert.
    QGroupBox *encoder12Box() const { return groups().value(0); }
    QGroupBox *encoder34Box() const { return groups().value(1); }
    QGroupBox *patternSettings() const { return groups().value(2); }
    // Restricted to direct children so that it picks the table lying beside the group boxes and
    // can't fall through to one inside them.
    ReportTableView *status() const
    {
        return encoderInput()->findChild<ReportTableView *>(QString(), Qt::FindDirectChildrenOnly);
    }
    ReportTableView *encoder12() const { return encoder12Box()->findChild<ReportTableView *>(); }
    ReportTableView *encoder34() const { return encoder34Box()->findChild<ReportTableView *>(); }
    // One box per pattern, with the list position taken as the pattern index: box 0 carries the
    // title "Pattern 1".
    QList<QGroupBox *> patternBoxes() const
    {
        return patternSettings()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // at() requires a valid index, so a test has to know that the box exists before asking for its
    // table or grid.
    ReportTableView *patternTable(int i) const { return patternBoxes().at(i)->findChild<ReportTableView *>(); }
    ReportVariableTableView *patternGrid(int i) const
    {
        return patternBoxes().at(i)->findChild<ReportVariableTableView *>();
    }
    // Uses isHidden() rather than isVisible(): the page is never shown, so isVisible() would be
    // false for every box. isHidden() looks at the box's own state, which means a box still counts
    // as shown here while its parent is hidden.
    QList<int> shownPatterns() const
    {
        QList<int> shown;
        const QList<QGroupBox *> boxes = patternBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            if (!boxes.at(i)->isHidden())
                shown << i;
        }
        return shown;
    }

    // Must stay declared before the section, because members are initialised in declaration order
    // and the section's initialiser calls page.get().
    std::unique_ptr<QWidget> page;
    // Plain pointer that the host never deletes itself; the destruction test deletes the section
    // through it to try the other order.
    FunctionReportEncoderWidget *section;
    QWidget *top = nullptr;
};

// Makes a pattern with static area 4, which the report prints as "Area=5" since it counts areas
// from one. The checks default to off, so a call names only what its case is about.
EncoderPatternSetting encoderPattern(UseType type, bool speed = false, bool independ = false, bool angular = false,
                              const QString &comment = QString())
{
    EncoderPatternSetting p;
    p.setType(type);
    p.setStaticArea(4);
    p.setCheckSpeed(speed);
    p.setCheckIndepend(independ);
    p.setCheckAngularSpeed(angular);
    p.setPatternComment(comment);
    return p;
}

// Settings with an enabled encoder input of the given patterns.
void fillEncoder(SafetyData::SafetySensorSettings &settings, bool fourInput, const QVector<EncoderPatternSetting> &patterns,
          int count = -1)
{
    // Edits the settings in place and always enables the input; a test that wants it off has to
    // switch it off afterwards.
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(fourInput);
    encoder->setPatterns(patterns);
    // A negative count means "as many as there are patterns". Passing a count explicitly lets it
    // disagree with the list, for example 8 with two stored patterns.
    encoder->setInputPattern(count < 0 ? patterns.size() : count);
}

// Translates three source texts under the context the section's titles are looked up in. "Encoder
// 1/2" stands without the word "settings", so the full box title comes out as "Drehgeber 1/2
// settings", half translated.
class EncoderCatalogue : public TextCatalogue
{
public:
    EncoderCatalogue()
        : TextCatalogue("AbstractFunctionReportSettingWidget",
                        {{QStringLiteral("Encoder input settings"), QStringLiteral("Drehgeber-Eingang")},
                         {QStringLiteral("Encoder 1/2"), QStringLiteral("Drehgeber 1/2")},
                         {QStringLiteral("Pattern settings"), QStringLiteral("Muster")}})
    {
    }
};

} // namespace

// QtTest runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. The class has no members: each test builds its own host and whatever
// settings it needs, so no test depends on another having run.
class TestFunctionReportEncoderWidget : public QObject
{
    Q_OBJECT

private slots:
    void createWidgetBuildsOnce();
    void statusAndEncoderTables_data();
    void statusAndEncoderTables();
    void terminalTexts_data();
    void terminalTexts();
    void patternRowsAndGrids_data();
    void patternRowsAndGrids();
    void patternBoxesAreReused();
    void countBeyondTheStoredPatternsShowsThoseThatExist();
    void nullSettingsEmptyTheFixedTables();
    void languageChangeRetitlesTheBoxes();
    void destructionInEitherOrder_data();
    void destructionInEitherOrder();
};

// A second createWidget() call must return the widget already built, even with a different parent
// argument. Before any settings are given the boxes exist with their titles, but the status table
// has no rows.
void TestFunctionReportEncoderWidget::createWidgetBuildsOnce()
{
    EncoderHost host;
    QVERIFY(host.top);
    QCOMPARE(host.top, host.encoderInput());
    QCOMPARE(host.top->parentWidget(), host.page.get());
    QCOMPARE(host.section->createWidget(nullptr), host.top);
    QCOMPARE(host.groups().size(), 3);
    QCOMPARE(host.encoderInput()->title(), QStringLiteral("Encoder input settings"));
    QCOMPARE(host.encoder12Box()->title(), QStringLiteral("Encoder 1/2 settings"));
    QCOMPARE(host.encoder34Box()->title(), QStringLiteral("Encoder 3/4 settings"));
    QCOMPARE(host.patternSettings()->title(), QStringLiteral("Pattern settings"));
    QCOMPARE(host.status()->rowCount(), 0);
}

// Crosses three encoder states with master or slave and with the extra status rows on or off,
// giving 3 x 2 x 2 = 12 rows.
void TestFunctionReportEncoderWidget::statusAndEncoderTables_data()
{
    QTest::addColumn<int>("use");   // 0 off, 1 on without 3/4, 2 on with 3/4
    QTest::addColumn<bool>("slave");
    QTest::addColumn<bool>("rowsFlag");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QStringList>("encoder34");

    // Tolerance and pulse counts are the same for both devices. The two input terminals and the
    // AGV width are filled in for the master and printed as "--" for the slave.
    const QStringList enc34Master = {"Tolerance=20 [%]", "Encoder 3 pulse count=53 [count/cm]",
                                     "Encoder 4 pulse count=54 [count/cm]", "Input for Encoder 3=IN_E",
                                     "Input for Encoder 4=RESET", "AGV Width=60 [cm]"};
    const QStringList enc34Slave = {"Tolerance=20 [%]", "Encoder 3 pulse count=53 [count/cm]",
                                    "Encoder 4 pulse count=54 [count/cm]", "Input for Encoder 3=--",
                                    "Input for Encoder 4=--", "AGV Width=--"};
    for (bool slave : {false, true}) {
        for (bool flag : {false, true}) {
            const QByteArray tag = QByteArray(slave ? "slave" : "master") + (flag ? " rows" : " no rows");
            // When the input is off, neither the device nor the flag matters: the status table
            // shrinks to its first row and the encoder 3/4 table is empty.
            QTest::newRow(("off " + tag).constData()) << 0 << slave << flag << QStringList{"Status=Disabled"}
                                                      << QStringList();
            // The flag only adds rows to the status table: the 3/4 use and, when 3/4 is in use,
            // the right side encoder. The encoder 3/4 table is expected to be the same with and
            // without it.
            QStringList on = {"Status=Enabled", "Pattern count=2"};
            QTest::newRow(("12 " + tag).constData())
                << 1 << slave << flag << (flag ? on + QStringList{"Encoder3,4 use=Disabled"} : on) << QStringList();
            const QString right = slave ? QStringLiteral("Right side encoder=--")
                                        : QStringLiteral("Right side encoder=Encoder 3/4");
            QTest::newRow(("1234 " + tag).constData())
                << 2 << slave << flag << (flag ? on + QStringList{"Encoder3,4 use=Enabled", right} : on)
                << (slave ? enc34Slave : enc34Master);
        }
    }
}

void TestFunctionReportEncoderWidget::statusAndEncoderTables()
{
    QFETCH(int, use);
    QFETCH(bool, slave);
    QFETCH(bool, rowsFlag);
    QFETCH(QStringList, encoder34);

    // Declared before the host, so it is destroyed after it and the pointer given to the section
    // stays valid for the section's whole life.
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, use == 2, {encoderPattern(StaticInput), encoderPattern(EncoderInput)});
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    // Overrides the enabling done by fillEncoder() for the "off" rows, where use is 0.
    encoder->setEnabled(use > 0);
    encoder->setErrorTolerance(10);
    encoder->setErrorTolerance34(20);
    // Four different pulse counts, like the two different tolerances, make a swapped encoder show
    // up: 51 and 52 belong in the first table, 53 and 54 in the second.
    encoder->setEncoderPulse({51, 52, 53, 54});
    encoder->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_E);
    encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_RESET);
    encoder->setBaseLine(60);
    // Enabled for both devices, so the master rows come from current device 0 and not from the
    // feature being switched off.
    settings.masterSlaveSetting()->setEnabled(true);
    settings.masterSlaveSetting()->setCurrentDevice(slave ? 1 : 0);

    EncoderHost host;
    // Set before the settings are handed over, so the tables are filled with the flag already in
    // place.
    host.section->setEncoder34UseVisible(rowsFlag);
    host.section->setSensorSettings(&settings);

    QTEST(encoderRows(host.status()), "status");
    QCOMPARE(host.encoder12Box()->isHidden(), use == 0);
    QCOMPARE(host.patternSettings()->isHidden(), use == 0);
    QCOMPARE(host.encoder34Box()->isHidden(), use != 2);
    // A section that has only ever seen a disabled input builds no pattern boxes at all. Boxes
    // that already exist are treated differently, as patternBoxesAreReused() shows.
    if (use == 0) {
        QCOMPARE(host.encoder12()->rowCount(), 0);
        QVERIFY(host.patternBoxes().isEmpty());
    } else {
        QCOMPARE(encoderRows(host.encoder12()), QStringList({"Tolerance=10 [%]", "Encoder 1 pulse count=51 [count/cm]",
                                                      "Encoder 2 pulse count=52 [count/cm]"}));
        QCOMPARE(host.shownPatterns(), QList<int>({0, 1}));
    }
    // Checked in every case, so a hidden encoder 3/4 box must also have an empty table rather than
    // stale rows.
    QCOMPARE(encoderRows(host.encoder34()), encoder34);
}

void TestFunctionReportEncoderWidget::terminalTexts_data()
{
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("text");
    QTest::newRow("input B") << 0 << "IN_B";
    QTest::newRow("input E") << 1 << "IN_E";
    QTest::newRow("reset") << 2 << "RESET";
    // A terminal number with no text of its own falls back to the text of input B.
    QTest::newRow("other") << 7 << "IN_B";
}

void TestFunctionReportEncoderWidget::terminalTexts()
{
    QFETCH(int, terminal);
    QFETCH(QString, text);
    SafetyData::SafetySensorSettings settings;
    // Four-encoder use has to be on, otherwise the encoder 3/4 table has no rows to read the
    // terminals from.
    fillEncoder(settings, true, {encoderPattern(NotUsed)});
    settings.encoderInputSetting()->setEncoder3Tarminal(terminal);
    settings.encoderInputSetting()->setEncoder4Tarminal(terminal);
    settings.encoderInputSetting()->setRightSide(EncoderInputSetting::ENCODER_12_ARE_RIGHT);
    EncoderHost host;
    host.section->setEncoder34UseVisible(true);
    host.section->setSensorSettings(&settings);
    // Rows 0 to 2 hold the tolerance and the two pulse counts, so the terminals of encoders 3 and
    // 4 are rows 3 and 4.
    QCOMPARE(host.encoder34()->keyValue(3), text);
    QCOMPARE(host.encoder34()->keyValue(4), text);
    // Row 3 of the status table exists only because the extra rows were made visible above;
    // without them the table ends after the pattern count in row 1.
    QCOMPARE(host.status()->keyValue(3), QStringLiteral("Encoder 1/2"));
}

// Covers when a grid appears. With two encoders a static pattern shows it only if speed is
// checked; with four, any one of the three checks is enough. An encoder input pattern shows it
// without any check, and an unused pattern never does.
void TestFunctionReportEncoderWidget::patternRowsAndGrids_data()
{
    QTest::addColumn<bool>("fourInput");
    QTest::addColumn<EncoderPatternSetting>("pattern");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("gridShown");
    QTest::addColumn<QByteArray>("gridClass");

    const QStringList head = {"Pattern type=Static input", "Pattern comment=dock"};
    const QStringList area = {"Area=5"};
    QTest::newRow("not used") << false << encoderPattern(NotUsed, true, true, false, "dock")
                              << QStringList{"Pattern type=Not used", "Pattern comment=dock"} << false << QByteArray();
    // The independent and angular checks are set here on purpose: with two encoders and no speed
    // check they add no row and don't bring up the grid.
    QTest::newRow("static 2 no speed")
        << false << encoderPattern(StaticInput, false, true, true, "dock")
        << head + area + QStringList{"Velocity monitoring=Disabled"} << false
        << QByteArray("ReportVariableTalbeStaticEncoder");
    QTest::newRow("static 2 speed")
        << false << encoderPattern(StaticInput, true, false, false, "dock")
        << head + area + QStringList{"Velocity monitoring=Enabled", "Independent check=Disabled"} << true
        << QByteArray("ReportVariableTalbeStaticEncoder");
    EncoderPatternSetting noArea = encoderPattern(StaticInput, true, false, false, "dock");
    // Area 255 is printed as "--" instead of a number, while the grid stays shown because that
    // depends on the checks alone.
    noArea.setStaticArea(255);
    QTest::newRow("static 2 without area")
        << false << noArea
        << head + QStringList{"Area=--", "Velocity monitoring=Enabled", "Independent check=Disabled"} << true
        << QByteArray("ReportVariableTalbeStaticEncoder");
    const QStringList four = head + area;
    QTest::newRow("static 4 none")
        << true << encoderPattern(StaticInput, false, false, false, "dock")
        << four + QStringList{"Velocity monitoring=Disabled", "Independent check=Disabled",
                              "Angular velocity monitoring=Disabled"}
        << false << QByteArray("ReportVariableTalbeStaticEncoder");
    QTest::newRow("static 4 speed")
        << true << encoderPattern(StaticInput, true, false, false, "dock")
        << four + QStringList{"Velocity monitoring=Enabled", "Independent check=Disabled",
                              "Angular velocity monitoring=Disabled"}
        << true << QByteArray("ReportVariableTalbeStaticEncoder");
    QTest::newRow("static 4 independent")
        << true << encoderPattern(StaticInput, false, true, false, "dock")
        << four + QStringList{"Velocity monitoring=Disabled", "Independent check=Enabled",
                              "Angular velocity monitoring=Disabled"}
        << true << QByteArray("ReportVariableTalbeStaticEncoder");
    QTest::newRow("static 4 angular")
        << true << encoderPattern(StaticInput, false, false, true, "dock")
        << four + QStringList{"Velocity monitoring=Disabled", "Independent check=Disabled",
                              "Angular velocity monitoring=Enabled"}
        << true << QByteArray("ReportVariableTalbeStaticEncoder");
    QTest::newRow("encoder 2") << false << encoderPattern(EncoderInput, false, false, false, "dock")
                               << QStringList{"Pattern type=Encoder input", "Pattern comment=dock"} << true
                               << QByteArray("ReportVariableTable2InputEncoderModel");
    // The same pattern as the row before; only the four-encoder setting differs, and it selects
    // the other grid model.
    QTest::newRow("encoder 4") << true << encoderPattern(EncoderInput, false, false, false, "dock")
                               << QStringList{"Pattern type=Encoder input", "Pattern comment=dock"} << true
                               << QByteArray("ReportVariableTable4InputEncoderModel");
}

void TestFunctionReportEncoderWidget::patternRowsAndGrids()
{
    QFETCH(bool, fourInput);
    QFETCH(EncoderPatternSetting, pattern);
    QFETCH(bool, gridShown);
    QFETCH(QByteArray, gridClass);
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, fourInput, {pattern});
    EncoderHost host;
    host.section->setSensorSettings(&settings);

    QCOMPARE(host.patternBoxes().size(), 1);
    QCOMPARE(host.patternBoxes().at(0)->title(), QStringLiteral("Pattern 1"));
    QTEST(encoderRows(host.patternTable(0)), "rows");
    ReportVariableTableView *grid = host.patternGrid(0);
    QCOMPARE(!grid->isHidden(), gridShown);
    // An empty class name marks a pattern without a grid. Either no model or a model without rows
    // is accepted.
    if (gridClass.isEmpty()) {
        QVERIFY(!grid->variableModel() || grid->variableModel()->rowCount() == 0);
    } else {
        QVERIFY(grid->variableModel());
        // Compares the exact runtime class, which a cast couldn't do as it also accepts derived
        // classes. A hidden grid is checked too: "static 2 no speed" still expects a model with
        // rows.
        QCOMPARE(QByteArray(grid->variableModel()->metaObject()->className()), gridClass);
        QVERIFY(grid->variableModel()->rowCount() > 0);
        auto *encoderGrid = qobject_cast<ReportVariableTalbeBaseEncoder *>(grid->variableModel());
        QVERIFY(encoderGrid);
        QCOMPARE(encoderGrid->isFourInput(), fourInput);
    }
}

void TestFunctionReportEncoderWidget::patternBoxesAreReused()
{
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, false,
         {encoderPattern(StaticInput, true, false, false, "a"), encoderPattern(EncoderInput, false, false, false, "b"),
          encoderPattern(StaticInput, false, false, false, "c"), encoderPattern(EncoderInput, false, false, false, "d")});
    EncoderHost host;
    host.section->setSensorSettings(&settings);
    // These are pointers, so the list comparisons below prove that the same box objects are kept,
    // not merely equal ones built anew.
    const QList<QGroupBox *> boxes = host.patternBoxes();
    QCOMPARE(boxes.size(), 4);
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1, 2, 3}));

    // Lowering the count from 4 to 2 hides the last two boxes without deleting them.
    settings.encoderInputSetting()->setInputPattern(2);
    host.section->setSensorSettings(&settings);
    QCOMPARE(host.patternBoxes(), boxes);
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1}));

    QVector<EncoderPatternSetting> changed = settings.encoderInputSetting()->patterns();
    // Changes the fourth pattern while its box is hidden, from an encoder input to a static one
    // without speed check. When the count returns to 4, the box must show the new type and comment
    // and its grid must now be hidden.
    changed[3] = encoderPattern(StaticInput, false, false, false, "fresh");
    settings.encoderInputSetting()->setPatterns(changed);
    settings.encoderInputSetting()->setInputPattern(4);
    host.section->setSensorSettings(&settings);
    QCOMPARE(host.patternBoxes(), boxes);
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(host.patternBoxes().at(3)->title(), QStringLiteral("Pattern 4"));
    QCOMPARE(host.patternTable(3)->keyValue(0), QStringLiteral("Static input"));
    QCOMPARE(host.patternTable(3)->keyValue(1), QStringLiteral("fresh"));
    QVERIFY(host.patternGrid(3)->isHidden());

    // Disabling the input hides the pattern section but keeps its boxes as they were.
    settings.encoderInputSetting()->setEnabled(false);
    host.section->setSensorSettings(&settings);
    QVERIFY(host.patternSettings()->isHidden());
    // The boxes keep their own shown state although their parent is hidden, so all four are still
    // listed.
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1, 2, 3}));
}

// The status table reports the configured count as it stands, 8, while boxes are made only for the
// two patterns actually stored.
void TestFunctionReportEncoderWidget::countBeyondTheStoredPatternsShowsThoseThatExist()
{
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, true, {encoderPattern(StaticInput, true), encoderPattern(EncoderInput)}, 8);
    EncoderHost host;
    host.section->setSensorSettings(&settings);
    QCOMPARE(host.status()->keyValue(1), QStringLiteral("8"));
    QCOMPARE(host.patternBoxes().size(), 2);
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1}));
}

void TestFunctionReportEncoderWidget::nullSettingsEmptyTheFixedTables()
{
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, true, {encoderPattern(StaticInput, true), encoderPattern(EncoderInput)});
    EncoderHost host;
    host.section->setSensorSettings(&settings);
    // Makes sure there are rows to lose, so that the zero counts below show a real clearing.
    QVERIFY(host.encoder34()->rowCount() > 0);

    // Null empties the status and both encoder tables but leaves the pattern boxes alone: both
    // stay shown and the first still holds its old rows.
    host.section->setSensorSettings(nullptr);
    QCOMPARE(host.status()->rowCount(), 0);
    QCOMPARE(host.encoder12()->rowCount(), 0);
    QCOMPARE(host.encoder34()->rowCount(), 0);
    QCOMPARE(host.shownPatterns(), QList<int>({0, 1}));
    QCOMPARE(host.patternTable(0)->keyValue(0), QStringLiteral("Static input"));
}

void TestFunctionReportEncoderWidget::languageChangeRetitlesTheBoxes()
{
    EncoderHost host;
    QSignalSpy changed(host.section, &FunctionReportEncoderWidget::languageChanged);
    EncoderCatalogue catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the titles are rebuilt while the
    // catalogue is still installed. The translated strings stay in the boxes after it is removed,
    // and one event must give exactly one languageChanged signal.
    QCoreApplication::sendEvent(host.section, &change);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(host.encoderInput()->title(), QStringLiteral("Drehgeber-Eingang"));
    QCOMPARE(host.encoder12Box()->title(), QStringLiteral("Drehgeber 1/2 settings"));
    QCOMPARE(host.patternSettings()->title(), QStringLiteral("Muster"));
}

// Deletes the host page first, the section first, or the section first after one of its pattern
// boxes has already been deleted from outside.
void TestFunctionReportEncoderWidget::destructionInEitherOrder_data()
{
    QTest::addColumn<bool>("sectionFirst");
    QTest::addColumn<bool>("patternBoxDeleted");
    QTest::newRow("host first") << false << false;
    QTest::newRow("section first") << true << false;
    QTest::newRow("section first, one box gone") << true << true;
}

void TestFunctionReportEncoderWidget::destructionInEitherOrder()
{
    QFETCH(bool, sectionFirst);
    QFETCH(bool, patternBoxDeleted);
    SafetyData::SafetySensorSettings settings;
    fillEncoder(settings, true, {encoderPattern(StaticInput, true), encoderPattern(EncoderInput)});
    EncoderHost host;
    host.section->setSensorSettings(&settings);
    // Guarded pointers turn null when their object is destroyed, so they have to be taken before
    // anything is deleted.
    QPointer<QWidget> top = host.top;
    QPointer<QGroupBox> firstBox = host.patternBoxes().at(0);
    // The section isn't told beforehand that this box goes away, so its later destruction must not
    // delete the box a second time.
    if (patternBoxDeleted)
        delete host.patternBoxes().at(1);
    if (sectionFirst) {
        delete host.section;
        // The section took every widget it built with it, the host's layout stays usable.
        QVERIFY(top.isNull());
        QVERIFY(firstBox.isNull());
        QVERIFY(host.page->findChildren<QGroupBox *>().isEmpty());
        // Makes the page's layout compute its size again, which would touch the removed widget if
        // the layout still held an item for it.
        host.page->adjustSize();
    }
    // In the host-first case this is what destroys the section's widgets. In the others they are
    // already gone, and the page must still be destroyed cleanly without them.
    host.page.reset();
    QVERIFY(top.isNull());
}

// Supplies main() with an application object, which widgets need before they can be created. The
// moc include after it is required because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestFunctionReportEncoderWidget)
#include "tst_functionreportencoderwidget.moc"
