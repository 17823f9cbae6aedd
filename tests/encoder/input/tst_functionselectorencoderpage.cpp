#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patternlist/encoderpatterntable.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "settings/function/functionselector.h"

#include "../../common/functionconfiguration.h"
#include "../../common/scriptedprompts.h"
#include "model/definitions/pluginsmanager.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"

#include "settings/function/abstractareasequencesettingwidget.h"
#include "encoder/sequence/areasequencesettingwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace {

// The Function step of one shipped model and version, with the real Encoder input page.
struct Step
{
    Step(int model, int version, bool describe = true)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        EncoderInputSettingWidget::install();
        AreaSequenceSettingWidget::install();
        selector.reset(new FunctionSelector);
        if (!describe)
            return;
        for (const QJsonValue &value : PluginsManager::instance()->settingEditionModel()) {
            const QJsonObject block = value.toObject();
            const QString name = block.value(QStringLiteral("widget_name")).toString();
            if (name == QLatin1String("sensing"))
                selector->setSensingModel(block);
            else if (name == QLatin1String("encoder_input"))
                selector->setEncoderInputModel(block);
            else if (name == QLatin1String("master_slave"))
                selector->setMasterSlaveModel(block);
            else if (name == QLatin1String("interlock"))
                selector->setInterlockModel(block);
            else if (name == QLatin1String("function_selector"))
                selector->setFunctionSelectorModel(block);
        }
        selector->setVersionType(version, SensorTypeInformation::SensorModel(model));
    }
    EncoderInputSettingWidget *page() const
    {
        return selector->findChild<EncoderInputSettingWidget *>(QStringLiteral("encoderInput"));
    }

    AreaSequenceSettingWidget *sequence() const
    {
        return selector->findChild<AreaSequenceSettingWidget *>(QStringLiteral("areaSequence"));
    }
    QCheckBox *check(const char *name) const { return selector->findChild<QCheckBox *>(QLatin1String(name)); }
    // The wires of connector pins 3 to 20, in pin order.
    QStringList pins() const
    {
        QStringList texts;
        auto *table = selector->findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
        for (int row = 0; table && row < table->rowCount(); ++row)
            texts << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
        return texts;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<FunctionSelector> selector;
};

// Pins 3 to 20 of a table: the OSSD and warning wires of a single protection, then pins 7 to 18
// as given, and NC on the two auxiliary wires.
QStringList wires(const QStringList &pins7To18)
{
    return QStringList{"OSSD1", "OSSD2", "WARNING1", "WARNING2"} + pins7To18 + QStringList{"NC", "NC"};
}

// Every velocity inside the limit of pulses 240 (416 cm/s).
void fitStatics(EncoderPatternSetting &p)
{
    p.setIndepend1_or_Static12_FromSpeed_2Input(-400);
    p.setIndepend1_or_Static12_ToSpeed_2Input(300);
    p.setIndepend2_FromSpeed_2Input(-200);
    p.setIndepend2_ToSpeed_2Input(250);
    p.setStatic1234_FromSpeed_4Input(-350);
    p.setStatic1234_ToSpeed_4Input(350);
    p.setIndepend1_FromSpeed_4Input(-300);
    p.setIndepend1_ToSpeed_4Input(300);
    p.setIndepend2_FromSpeed_4Input(-250);
    p.setIndepend2_ToSpeed_4Input(250);
    p.setIndepend3_FromSpeed_4Input(-200);
    p.setIndepend3_ToSpeed_4Input(200);
    p.setIndepend4_FromSpeed_4Input(-150);
    p.setIndepend4_ToSpeed_4Input(150);
    p.setStaticAngularFromSpeed_4Input(-90);
    p.setStaticAngularToSpeed_4Input(90);
}

QVector<EncoderPatternSetting> patterns(int count)
{
    QVector<EncoderPatternSetting> list;
    for (int i = 0; i < count; ++i) {
        EncoderPatternSetting p(nullptr, UseType(i % 3), i % 4);
        fitStatics(p);
        p.setCheckIndepend(i % 2 == 1);
        p.setSpeeds({EncoderSpeedArgs(-416, -100, i % 4), EncoderSpeedArgs(-99, 416, (i + 1) % 4)});
        p.setDivisorCount(2);
        p.setSpeeds4Input({EncoderSpeedArgs(416, 10, 0), EncoderSpeedArgs(9, -416, 0)});
        p.setRowDivisorCount(2);
        p.setAngularSpeeds4Input({EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)});
        p.setColumnDivisorCount(2);
        p.setSelectAreas4InputList(EncoderPatternSetting::AreaGridList{
            {EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 255)}, {EncoderSpeedArgs(0, 0, 2), EncoderSpeedArgs(0, 0, 3)}});
        list.append(p);
    }
    return list;
}

// When the shown Function step offers the encoder input, switches the function on and brings
// its page to the front as the user does; answers whether it was offered.
bool openEncoderPage(Step &step)
{
    FunctionSelector &selector = *step.selector;
    QCheckBox *check = step.check("encoderInputCheck");
    if (!check || !check->isVisible())
        return false;
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    if (auto *button = selector.findChild<QAbstractButton *>(QStringLiteral("encoderInputButton")))
        QTest::mouseClick(button, Qt::LeftButton);
    return selector.isEncoderInputChecked() && step.page() && step.page()->isVisible();
}

// The input-E check box of the Encoder input page; null when the page has none.
QCheckBox *inputEBox(EncoderInputSettingWidget *page)
{
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Use input E"))
            return box;
    }
    return nullptr;
}

} // namespace

class TestFunctionSelectorEncoderPage : public QObject
{
    Q_OBJECT

private slots:
    // The master/slave page lists its devices with the texts of the user's language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup()
    {
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
    }
    void configuration_data();
    void configuration();
    void encoderChoicesOnlyWhereCarried_data();
    void encoderChoicesOnlyWhereCarried();
    void roundTrip_data();
    void roundTrip();
    void rvaPatternCountSurvivesLoading_data();
    void rvaPatternCountSurvivesLoading();
    void edmDisablesInputE();
    void facadeAsksThePage();
    void wireTable_data();
    void wireTable();
    void encoderAreasDriveSequence();
    void loadedEncoderAreasDriveSequence_data();
    void loadedEncoderAreasDriveSequence();
    void fourInputAreasDriveSequence();
    void sameInputsRefusedForMasterOnly();
    void browsingPatternsChangesNothing();
};

void TestFunctionSelectorEncoderPage::configuration_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("variant");
    for (const auto &pair : shippedVersions()) {
        QTest::addRow("model %d version %d interlock", pair.first, pair.second)
            << pair.first << pair.second << int(FunctionConfiguration::InterlockVariant);
        QTest::addRow("model %d version %d muting", pair.first, pair.second)
            << pair.first << pair.second << int(FunctionConfiguration::MutingVariant);
    }
}

// A whole configuration, its encoder record included, put into the Function step in the edition
// hub's order comes back out of it unchanged with the real Encoder input and Area sequence pages.
void TestFunctionSelectorEncoderPage::configuration()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, variant);
    Step step(model, version, false);
    FunctionSelector &selector = *step.selector;
    FunctionConfiguration::applyDescriptions(selector);
    selector.setVersionType(version, SensorTypeInformation::SensorModel(model));
    selector.setModified(false);

    const auto in = FunctionConfiguration::makeConfiguration(model, FunctionConfiguration::Variant(variant));
    FunctionConfiguration::applyInHubOrder(selector, *in, model);
    QVERIFY(selector.isModified());
    const auto out = FunctionConfiguration::collectWithHubRules(selector, model);
    // The area sequence page has one row per active area: a record that lists every area it
    // knows (one never given a sequence) comes back with the rows of the active areas alone.
    QStringList expected = FunctionConfiguration::functionFields(*in, model);
    const int activeAreas = in->sensingSetting()->activeAreas();
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [activeAreas](const QString &line) {
                                      if (!line.startsWith(QLatin1String("areaSequence.")))
                                          return false;
                                      bool number = false;
                                      const int area = line.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0).toInt(&number);
                                      return number && area >= activeAreas;
                                  }),
                   expected.end());
    const QStringList changed = FunctionConfiguration::differences(expected, FunctionConfiguration::functionFields(*out, model));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    const QVector<EncoderPatternSetting> patterns = out->encoderInputSetting()->patterns();
    QCOMPARE(patterns.size(), in->encoderInputSetting()->patterns().size());
    for (int i = 0; i < patterns.size(); ++i)
        QVERIFY2(patterns.at(i) == in->encoderInputSetting()->patterns().at(i), qPrintable(QStringLiteral("pattern %1").arg(i)));

    selector.setModified(false);
    FunctionConfiguration::collectWithHubRules(selector, model);
    QVERIFY(!selector.isModified());
}

void TestFunctionSelectorEncoderPage::encoderChoicesOnlyWhereCarried_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("inputE");
    QTest::addColumn<bool>("independent");
    // The low-cost firmware keeps no encoder block among its settings; firmware before 2.0 does,
    // but its version files do not offer the function. The encoder block of the RV firmware
    // before 2.3 carries four patterns and no input E, and only that of firmware 2.4 the
    // independent monitoring of encoder 2; the RVA chooses its pattern count without the box,
    // and neither the MZC nor the RVA files offer the independent monitoring.
    QTest::newRow("RV 1.00") << 0 << 0 << false << false << false;
    QTest::newRow("RV 1.0.X") << 0 << 1 << false << false << false;
    QTest::newRow("RV 2.0.X") << 0 << 2 << true << false << false;
    QTest::newRow("RV 2.1.X") << 0 << 3 << true << false << false;
    QTest::newRow("RV 2.2.X") << 0 << 4 << true << false << false;
    QTest::newRow("RV 2.3.X") << 0 << 5 << true << true << false;
    QTest::newRow("RV 2.3.X low-cost") << 0 << 6 << false << false << false;
    QTest::newRow("RV 2.4.X") << 0 << 7 << true << true << true;
    QTest::newRow("RV 2.4.X low-cost") << 0 << 8 << false << false << false;
    QTest::newRow("MZC 1.0.X") << 1 << 1 << true << true << false;
    QTest::newRow("RVA 1.0.X") << 2 << 1 << true << false << false;
    QTest::newRow("RVA 1.1.X") << 2 << 2 << true << false << false;
}

// The Function step offers the encoder input, the input E (and with it patterns 5 to 8) and the
// independent monitoring of a static pattern only where the scanner's settings carry them: an
// encoder configuration that is never written would leave the areas switched other than the
// installer chose, without input E the scanner would get the first four patterns alone, and
// without the independent monitoring it would watch both encoders against encoder 1's range.
// Where they are offered, the user's clicks reach the settings.
void TestFunctionSelectorEncoderPage::encoderChoicesOnlyWhereCarried()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, encoder);
    QFETCH(bool, inputE);
    QFETCH(bool, independent);
    Step step(model, version);
    QVERIFY(step.page());
    step.selector->show();
    QVERIFY(QTest::qWaitForWindowExposed(step.selector.get()));
    QCOMPARE(openEncoderPage(step), encoder);
    QCOMPARE(step.selector->isEncoderInputChecked(), encoder);

    auto *independentBox = step.page()->findChild<QCheckBox *>(QStringLiteral("IndependMonitoringCheckBox"));
    QVERIFY(independentBox);
    QCOMPARE(encoder && !independentBox->isHidden(), independent);

    QCheckBox *box = inputEBox(step.page());
    QCOMPARE(encoder && box && box->isVisible(), inputE);
    if (!inputE)
        return;
    QVERIFY(!step.selector->isInputEEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(step.selector->isInputEEnabled());
    QCOMPARE(step.selector->encoderPatternCount(), 8);
}

void TestFunctionSelectorEncoderPage::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    for (const auto &pair : shippedVersions())
        QTest::addRow("model %d version %d", pair.first, pair.second) << pair.first << pair.second;
}

// An encoder record loaded in the Function step's order comes back out of the facade unchanged.
void TestFunctionSelectorEncoderPage::roundTrip()
{
    QFETCH(int, model);
    QFETCH(int, version);
    Step step(model, version);
    QVERIFY(step.page());
    const QJsonObject block = currentEditionBlock(QStringLiteral("encoder_input"));
    const bool use34 = block.value(QStringLiteral("use_encoder_input_34")).toBool();
    const bool rva = model == 2;
    step.selector->editFinishedAreaCountNotifi(5);

    EncoderInputSetting record;
    record.setEncoderPulse({120, 240, 60, 80});
    record.setErrorTolerance(40);
    record.setErrorTolerance34(30);
    record.setEncoder34Use(use34);
    record.setRightSide(use34 ? 2 : 0);
    record.setEncoder3Tarminal(use34 ? 2 : 0);
    record.setEncoder4Tarminal(use34 ? 1 : 0);
    record.setBaseLine(150);
    const bool hasInputE = block.contains(QStringLiteral("input_e_enable"));
    const int count = rva ? 3 : (hasInputE ? 8 : 4);
    record.setInputEEnabled(!rva && hasInputE);
    record.setInputPattern(count);
    record.setPatterns(patterns(count));
    step.selector->setEncoderInputSetting(&record);

    QCOMPARE(step.selector->encoderPulse(), record.encoderPulse());
    QCOMPARE(step.selector->encoderErrorTolerance(), 40);
    QCOMPARE(step.selector->encoderErrorTolerance34(), 30);
    QCOMPARE(step.selector->isEncoderInput34Checked(), use34);
    QCOMPARE(step.selector->encoderRightSide(), record.rightSide());
    QCOMPARE(step.selector->inputCombination3(), record.encoder3Tarminal());
    QCOMPARE(step.selector->inputCombination4(), record.encoder4Tarminal());
    QCOMPARE(step.selector->encoderBaseLine(), 150);
    QCOMPARE(step.selector->encoderPatternCount(), count);
    QCOMPARE(step.selector->isInputEEnabled(), record.inputEEnabled());
    const QVector<EncoderPatternSetting> back = step.selector->encoderPatternSetting();
    QCOMPARE(back.size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(back.at(i) == record.patterns().at(i), qPrintable(QStringLiteral("pattern %1").arg(i)));
}

void TestFunctionSelectorEncoderPage::rvaPatternCountSurvivesLoading_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("count");
    for (int version : {1, 2}) {
        for (int count = 1; count <= 8; ++count)
            QTest::addRow("version %d, %d patterns", version, count) << version << count;
    }
}

// The RVA chooses any number of patterns from 1 to 8 on the Encoder input page; a record saved
// with that number shows it again when it is loaded, as often as the edition hub loads it.
void TestFunctionSelectorEncoderPage::rvaPatternCountSurvivesLoading()
{
    QFETCH(int, version);
    QFETCH(int, count);
    Step step(2, version);
    EncoderInputSettingWidget *page = step.page();
    QVERIFY(page);
    step.selector->editFinishedAreaCountNotifi(5);

    // The user sets the count with the page's spin box; the hidden input-E box stays as it was.
    QSpinBox *countBox = page->findChild<QSpinBox *>(QStringLiteral("PatternCountSpinBox"));
    QVERIFY(countBox);
    countBox->setValue(count);
    QCOMPARE(step.selector->encoderPatternCount(), count);

    EncoderInputSetting record;
    record.setEncoderPulse({120, 240, 60, 80});
    record.setInputPattern(step.selector->encoderPatternCount());
    record.setInputEEnabled(step.selector->isInputEEnabled());
    record.setPatterns(patterns(count));
    for (int load = 0; load < 2; ++load) {
        step.selector->setEncoderInputSetting(&record);
        QCOMPARE(step.selector->encoderPatternCount(), count);
        QCOMPARE(countBox->value(), count);
        const QVector<EncoderPatternSetting> back = step.selector->encoderPatternSetting();
        QCOMPARE(back.size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY2(back.at(i) == record.patterns().at(i), qPrintable(QStringLiteral("pattern %1").arg(i)));
    }
}

void TestFunctionSelectorEncoderPage::edmDisablesInputE()
{
    Step step(0, 5);
    EncoderInputSettingWidget *page = step.page();
    QVERIFY(page);
    step.selector->setEncoderInputChecked(true);
    step.selector->setInputEChecked(true);
    QVERIFY(page->isInputEEnabled());
    step.selector->setEDMChecked(true);
    QVERIFY(!page->isInputEEnabled());
    const QList<QCheckBox *> boxes = page->findChildren<QCheckBox *>();
    bool disabledBoxFound = false;
    for (QCheckBox *box : boxes)
        disabledBoxFound = disabledBoxFound || (box->objectName().isEmpty() && !box->isEnabled());
    QVERIFY(disabledBoxFound);
}

void TestFunctionSelectorEncoderPage::facadeAsksThePage()
{
    Step step(2, 2);
    EncoderInputSettingWidget *page = step.page();
    QVERIFY(page);
    step.selector->editFinishedAreaCountNotifi(5);
    EncoderPatternSetting duplicate(nullptr, EncoderInput);
    duplicate.setSpeeds({EncoderSpeedArgs(-2000, -5, 3), EncoderSpeedArgs(-4, 2000, 3)});
    page->setEncoderPatternSetting({duplicate, EncoderPatternSetting(nullptr, StaticInput, 1)});
    QCOMPARE(step.selector->encoderSpeedRangeError(), int(EncoderInputSettingWidget::FromMinus10ToPlus9Error));
    QVERIFY(step.selector->hasDuplicatedEncoderArea());
    QVERIFY(step.selector->hasEncoderInputPattern());
    QVERIFY(step.selector->hasEncoderArea());
    // The unsupported-settings checks ask whether a table ends short of the limits.
    QVERIFY(!step.selector->hasUnsupportedEncoderSpeed());
    page->setMinSpeedLowEnabled(true);
    page->patternModel()->pattern(0)->setSpeeds({EncoderSpeedArgs(-1500, -5, 3), EncoderSpeedArgs(-4, 2000, 3)});
    QVERIFY(step.selector->hasUnsupportedEncoderSpeed());
    page->setEncoderInput34Checked(true);
    page->patternModel()->pattern(0)->setSelectAreas4InputList(
        EncoderPatternSetting::AreaGridList{{EncoderSpeedArgs(0, 0, 255)}});
    QVERIFY(!step.selector->hasEncoderArea());
    page->setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 1), EncoderPatternSetting()});
    QVERIFY(!step.selector->hasEncoderInputPattern());
    QVERIFY(!step.selector->hasDuplicatedEncoderArea());
}

void TestFunctionSelectorEncoderPage::wireTable_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("use34");
    QTest::addColumn<int>("terminal3");
    QTest::addColumn<int>("terminal4");
    QTest::addColumn<bool>("inputE");
    QTest::addColumn<int>("patterns");
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("RVA, encoders 1 and 2, 2 patterns")
        << 2 << 2 << false << 0 << 0 << false << 2 << 0
        << wires({"IN_A", "NC", "ENC1_A", "ENC1_B", "NC", "IN_A(Inv)", "NC", "ENC2_A", "ENC2_B", "NC", "NC", "NC"});
    QTest::newRow("RVA, encoder 3 on reset, 4 on E, 4 patterns")
        << 2 << 2 << true << 2 << 1 << false << 4 << 0
        << wires({"IN_A", "IN_B", "ENC1_A", "ENC1_B", "ENC4_A", "IN_A(Inv)", "IN_B(Inv)", "ENC2_A", "ENC2_B", "ENC4_B",
                  "ENC3_A", "ENC3_B"});
    QTest::newRow("RVA, encoder 3 on B, 4 on reset, 2 patterns")
        << 2 << 1 << true << 0 << 2 << false << 2 << 0
        << wires({"IN_A", "ENC3_A", "ENC1_A", "ENC1_B", "NC", "IN_A(Inv)", "ENC3_B", "ENC2_A", "ENC2_B", "NC", "ENC4_A",
                  "ENC4_B"});
    QTest::newRow("RVA, encoder 3 on E, 4 on B, 2 patterns")
        << 2 << 2 << true << 1 << 0 << false << 2 << 0
        << wires({"IN_A", "ENC4_A", "ENC1_A", "ENC1_B", "ENC3_A", "IN_A(Inv)", "ENC4_B", "ENC2_A", "ENC2_B", "ENC3_B",
                  "NC", "NC"});
    // A slave leaves pattern and encoder inputs to its master.
    QTest::newRow("RVA slave, 8 patterns")
        << 2 << 2 << true << 2 << 1 << false << 8 << 1
        << wires({"NC", "NC", "NC", "NC", "NC", "NC", "NC", "NC", "NC", "NC", "NC", "NC"});
    QTest::newRow("RV, input E, 8 patterns")
        << 0 << 5 << false << 0 << 0 << true << 8 << 0
        << wires({"IN_A", "IN_B", "ENC1_A", "ENC1_B", "IN_E", "IN_A(Inv)", "IN_B(Inv)", "ENC2_A", "ENC2_B", "IN_E(Inv)",
                  "NC", "NC"});
    QTest::newRow("RV, 4 patterns")
        << 0 << 5 << false << 0 << 0 << false << 4 << 0
        << wires({"IN_A", "IN_B", "ENC1_A", "ENC1_B", "NC", "IN_A(Inv)", "IN_B(Inv)", "ENC2_A", "ENC2_B", "NC", "NC",
                  "NC"});
}

// The wire table names the encoders' wires where the real page puts them.
void TestFunctionSelectorEncoderPage::wireTable()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, use34);
    QFETCH(int, terminal3);
    QFETCH(int, terminal4);
    QFETCH(bool, inputE);
    QFETCH(int, patterns);
    QFETCH(int, device);
    QFETCH(QStringList, expected);
    Step step(model, version);
    step.selector->setDefinedArea(2);
    if (device != 0) {
        step.selector->setMasterSlaveChecked(true);
        step.selector->setOwnOutputsUsed(true);
        step.selector->setCurrentDevice(device);
        QCOMPARE(step.selector->currentDevice(), device);
    }
    EncoderInputSetting record;
    record.setEncoder34Use(use34);
    record.setRightSide(use34 ? 1 : 0);
    record.setEncoder3Tarminal(terminal3);
    record.setEncoder4Tarminal(terminal4);
    record.setInputEEnabled(inputE);
    record.setInputPattern(patterns);
    step.selector->setEncoderInputSetting(&record);
    step.selector->setEncoderInputChecked(true);
    QCOMPARE(step.selector->encoderPatternCount(), patterns);
    QCOMPARE(step.pins(), expected);
}

// The areas the encoder's patterns switch to are the rows of the area sequence, and the user's
// changes on the Encoder input page move them.
void TestFunctionSelectorEncoderPage::encoderAreasDriveSequence()
{
    Step step(0, 5);
    EncoderInputSettingWidget *page = step.page();
    AreaSequenceSettingWidget *sequence = step.sequence();
    QVERIFY(page && sequence);
    QCheckBox *sequenceCheck = step.check("areaSequenceCheck");
    step.selector->setDefinedArea(5);
    step.selector->editFinishedAreaCountNotifi(5);
    EncoderPatternSetting moving(nullptr, EncoderInput);
    moving.setSpeeds({EncoderSpeedArgs(-2000, -11, 4), EncoderSpeedArgs(-10, 2000, 1)});
    page->setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 3), EncoderPatternSetting(nullptr, StaticInput, 3),
                                    moving, EncoderPatternSetting(nullptr, NotUsed, 2)});
    step.selector->setEncoderInputChecked(true);
    QCOMPARE(sequence->staticAreas(), QList<int>({1, 3, 4}));
    QVERIFY(sequenceCheck->isEnabled());
    QVector<int> rows;
    for (const AreaSequenceDestination &row : sequence->actualAreaSequence())
        rows << row.areaId();
    QCOMPARE(rows, QVector<int>({1, 3, 4}));

    // The user moves the first pattern's static area from area 4 (index 3) to area 1.
    step.selector->setModified(false);
    QComboBox *areaBox = page->patternEditor()->findChild<QWidget *>(QStringLiteral("selectArea"))->findChild<QComboBox *>();
    QVERIFY(areaBox);
    QCOMPARE(areaBox->currentIndex(), 3);
    areaBox->setFocus();
    QTest::keyClick(areaBox, Qt::Key_Home);
    QCOMPARE(page->patternModel()->pattern(0)->staticArea(), 0);
    QCOMPARE(sequence->staticAreas(), QList<int>({0, 1, 3, 4}));
    QVERIFY(step.selector->isModified());

    // The encoder pattern becomes unused: its areas leave the sequence; one static area left over
    // leaves nothing to sequence.
    page->setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 2), EncoderPatternSetting(nullptr, StaticInput, 2)});
    page->patternList()->setCurrentSelectedIndex(2);
    QComboBox *typeBox = page->findChild<QComboBox *>(QStringLiteral("useType"));
    QCOMPARE(typeBox->currentIndex(), int(EncoderInput));
    typeBox->setFocus();
    QTest::keyClick(typeBox, Qt::Key_Home);
    QCOMPARE(page->patternModel()->pattern(2)->type(), NotUsed);
    QCOMPARE(sequence->staticAreas(), QList<int>({2}));
    QVERIFY(!sequenceCheck->isEnabled());
    QVERIFY(!sequenceCheck->isChecked());
}

void TestFunctionSelectorEncoderPage::loadedEncoderAreasDriveSequence_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("staticFirst");
    QTest::newRow("RV 2.4, static pattern first") << 0 << 7 << true;
    QTest::newRow("RV 2.4, encoder pattern first") << 0 << 7 << false;
    QTest::newRow("MZC, encoder pattern first") << 1 << 1 << false;
    QTest::newRow("RVA, encoder pattern first") << 2 << 2 << false;
}

// A configuration loaded in the edition hub's order gives the area sequence a row for every area
// its encoder patterns select, and each row keeps its loaded destinations up to the request.
void TestFunctionSelectorEncoderPage::loadedEncoderAreasDriveSequence()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, staticFirst);
    Step step(model, version);
    AreaSequenceSettingWidget *sequence = step.sequence();
    QVERIFY(sequence);
    // Area 3 (index 2) statically, areas 4 and 5 by velocity.
    EncoderPatternSetting moving(nullptr, EncoderInput);
    moving.setSpeeds({EncoderSpeedArgs(-2000, -11, 3), EncoderSpeedArgs(-10, 2000, 4)});
    const EncoderPatternSetting fixed(nullptr, StaticInput, 2);
    const EncoderPatternSetting unused(nullptr, NotUsed, 0);
    auto record = std::make_unique<SafetyData::SafetySensorSettings>();
    record->sensingSetting()->setActiveAreas(6);
    EncoderInputSetting *encoder = record->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setInputPattern(4);
    encoder->setPatterns(staticFirst ? QVector<EncoderPatternSetting>{fixed, moving, unused, unused}
                                     : QVector<EncoderPatternSetting>{moving, fixed, unused, unused});
    record->areaSequenceSetting()->setEnabled(true);
    record->areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, 2, {3}),
                                                   AreaSequenceDestination(nullptr, 3, {2, 4}),
                                                   AreaSequenceDestination(nullptr, 4, {2})});
    FunctionConfiguration::applyInHubOrder(*step.selector, *record, model);
    QCOMPARE(sequence->staticAreas(), QList<int>({2, 3, 4}));
    QVERIFY(step.selector->isAreaSequenceChecked());

    const auto collected = FunctionConfiguration::collectWithHubRules(*step.selector, model);
    QStringList rows;
    for (const AreaSequenceDestination &row : collected->areaSequenceSetting()->destination()) {
        QStringList areas;
        for (int area : row.destination())
            areas << QString::number(area);
        rows << QStringLiteral("%1:%2").arg(row.areaId()).arg(areas.join(QLatin1Char(',')));
    }
    QCOMPARE(rows, (QStringList{"2:3", "3:2,4", "4:2"}));
    if (model != 0)
        return;
    // "SW10", the switch, then 128 flags per source area: the areas the encoder selects go only
    // to their own area and their destinations, every other area anywhere.
    SafetyCommandGenerator_t05_Ver2_4_X generator;
    const QByteArray request = generator.areaSequenceCommand(collected.get(), 0, false);
    auto row = [&request](int source) { return request.mid(6 + 128 * source, 128); };
    QCOMPARE(row(2), QByteArray("0011") + QByteArray(124, '0'));
    QCOMPARE(row(3), QByteArray("00111") + QByteArray(123, '0'));
    QCOMPARE(row(4), QByteArray("00101") + QByteArray(123, '0'));
    QCOMPARE(row(5), QByteArray(128, '1'));
}

// With encoders 3 and 4 the RVA receives the four-input grids of its patterns and none of
// their two-input tables: the area sequence has a row for each area of a grid's ranges in use,
// and the request carries each row's destinations for that area.
void TestFunctionSelectorEncoderPage::fourInputAreasDriveSequence()
{
    Step step(2, 2);
    AreaSequenceSettingWidget *sequence = step.sequence();
    QVERIFY(sequence);
    // Two-input ranges of areas 1 and 2, a grid of two velocity ranges and one angular range
    // with areas 4 and 5 (its second column lies beyond the angular ranges); a static area 3.
    EncoderPatternSetting moving(nullptr, EncoderInput);
    moving.setSpeeds({EncoderSpeedArgs(-2000, -11, 0), EncoderSpeedArgs(-10, 2000, 1)});
    moving.setSpeeds4Input({EncoderSpeedArgs(2000, 10, 0), EncoderSpeedArgs(9, -2000, 0)});
    moving.setAngularSpeeds4Input({EncoderSpeedArgs(-360, 360, 0)});
    moving.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{{EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 4)},
                                                                     {EncoderSpeedArgs(0, 0, 5), EncoderSpeedArgs(0, 0, 5)}});
    const EncoderPatternSetting unused(nullptr, NotUsed, 0);
    auto record = std::make_unique<SafetyData::SafetySensorSettings>();
    record->sensingSetting()->setActiveAreas(6);
    EncoderInputSetting *encoder = record->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(true);
    encoder->setEncoder3Tarminal(2);
    encoder->setInputPattern(4);
    encoder->setPatterns({moving, EncoderPatternSetting(nullptr, StaticInput, 2), unused, unused});
    record->areaSequenceSetting()->setEnabled(true);
    record->areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, 2, {3}),
                                                   AreaSequenceDestination(nullptr, 3, {2, 4}),
                                                   AreaSequenceDestination(nullptr, 4, {3})});
    FunctionConfiguration::applyInHubOrder(*step.selector, *record, 2);
    QVERIFY(step.selector->isEncoderInput34Checked());
    QCOMPARE(sequence->staticAreas(), QList<int>({2, 3, 4}));

    const auto collected = FunctionConfiguration::collectWithHubRules(*step.selector, 2);
    QVERIFY(collected->encoderInputSetting()->encoder34Use());
    SafetyProCommandGenerator_t05_Ver1_0_X generator;
    const QByteArray request = generator.areaSequenceCommand(collected.get(), 0, false);
    // "SW10", the switch, then 128 flags per source area.
    auto row = [&request](int source) { return request.mid(6 + 128 * source, 128); };
    QCOMPARE(row(2), QByteArray("0011") + QByteArray(124, '0'));
    QCOMPARE(row(3), QByteArray("00111") + QByteArray(123, '0'));
    QCOMPARE(row(4), QByteArray("00011") + QByteArray(123, '0'));
    QCOMPARE(row(0), QByteArray(128, '1'));

    // Without encoders 3 and 4 the two-input tables select the areas again.
    step.selector->setEncoderInput34Checked(false);
    QCOMPARE(sequence->staticAreas(), QList<int>({0, 1, 2}));
}

// Encoders 3 and 4 on one input refuse the step for a master; a slave takes its encoder inputs
// from the master, so the check is skipped there.
void TestFunctionSelectorEncoderPage::sameInputsRefusedForMasterOnly()
{
    Step step(2, 2);
    EncoderInputSettingWidget *page = step.page();
    QVERIFY(page);
    step.selector->setMasterSlaveChecked(true);
    // Interlock and EDM leave both encoders only input B; a record read from a file still asks
    // for encoders 3 and 4.
    step.selector->setInterlockChecked(true);
    step.selector->changeInterlockEnabled(Protection1, true);
    step.selector->setEDMChecked(true);
    step.selector->changeEDM1Enabled(true);
    EncoderInputSetting record;
    record.setEncoder34Use(true);
    record.setEncoder3Tarminal(0);
    record.setEncoder4Tarminal(0);
    record.setInputPattern(2);
    step.selector->setEncoderInputSetting(&record);
    step.selector->setEncoderInputChecked(true);
    QVERIFY(page->isEncoderInput34Checked());
    QCOMPARE(page->inputCombination3(), 0);
    QCOMPARE(page->inputCombination4(), 0);

    QCOMPARE(step.selector->currentDevice(), 0);
    QVERIFY(!step.selector->isSlave());
    QVERIFY(step.selector->isEncoder34InputSame());

    step.selector->setCurrentDevice(1);
    QCOMPARE(step.selector->currentDevice(), 1);
    QVERIFY(step.selector->isSlave());
    QVERIFY(page->hasSameInputCombination34());
    QVERIFY(!step.selector->isEncoder34InputSame());

    // Master/slave off: the device number left on the page makes no slave.
    step.selector->setMasterSlaveChecked(false);
    QVERIFY(!step.selector->isSlave());
    QVERIFY(step.selector->isEncoder34InputSame());
}

// Looking through the patterns, each shown in the editor in turn, leaves every pattern as it
// was, the one the load did not fill included.
void TestFunctionSelectorEncoderPage::browsingPatternsChangesNothing()
{
    Step step(2, 2);
    EncoderInputSettingWidget *page = step.page();
    QVERIFY(page);
    step.selector->setDefinedArea(5);
    step.selector->editFinishedAreaCountNotifi(5);
    EncoderInputSetting record;
    record.setEnabled(true);
    record.setEncoderPulse({120, 240, 60, 80});
    record.setEncoder34Use(true);
    record.setEncoder3Tarminal(2);
    record.setEncoder4Tarminal(1);
    record.setInputPattern(4);
    EncoderPatternSetting grid(nullptr, EncoderInput);
    grid.setSpeeds({EncoderSpeedArgs(-416, -11, 1), EncoderSpeedArgs(-10, 416, 2)});
    grid.setSpeeds4Input({EncoderSpeedArgs(416, 10, 0), EncoderSpeedArgs(9, -416, 0)});
    record.setPatterns({EncoderPatternSetting(nullptr, StaticInput, 3), grid, grid});
    step.selector->setEncoderInputSetting(&record);
    step.selector->setEncoderInputChecked(true);
    const QVector<EncoderPatternSetting> before = step.selector->encoderPatternSetting();
    for (int row : {1, 2, 3, 0})
        page->patternList()->setCurrentSelectedIndex(row);
    QCOMPARE(page->currentPatternRow(), 0);
    const QVector<EncoderPatternSetting> after = step.selector->encoderPatternSetting();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QStringLiteral("pattern %1").arg(i)));
    QCOMPARE(after.at(1).speeds4Input(), grid.speeds4Input());
    QCOMPARE(after.at(0).staticArea(), 3);
}

QTEST_MAIN(TestFunctionSelectorEncoderPage)
#include "tst_functionselectorencoderpage.moc"
