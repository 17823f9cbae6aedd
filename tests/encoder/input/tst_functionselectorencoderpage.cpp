#include "encoder/input/encoderinputsettingwidget.h"
#include "settings/function/functionselector.h"

#include "../../common/scriptedprompts.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QtTest>

namespace {

// Every (model, version) pair of the shipped definitions.
const QList<QPair<int, int> > kShipped{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                       {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};

QJsonObject editionBlock(const QString &name)
{
    for (const QJsonValue &element : PluginsManager::instance()->settingEditionModel()) {
        const QJsonObject block = element.toObject();
        if (block.value(QStringLiteral("widget_name")).toString() == name)
            return block;
    }
    return QJsonObject();
}

// The Function step of one shipped model and version, with the real Encoder input page.
struct Step
{
    Step(int model, int version)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        EncoderInputSettingWidget::install();
        selector.reset(new FunctionSelector);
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

    ScriptedPrompts prompts;
    std::unique_ptr<FunctionSelector> selector;
};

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

} // namespace

class TestFunctionSelectorEncoderPage : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void edmDisablesInputE();
    void facadeAsksThePage();
};

void TestFunctionSelectorEncoderPage::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    for (const auto &pair : kShipped)
        QTest::addRow("model %d version %d", pair.first, pair.second) << pair.first << pair.second;
}

// An encoder record loaded in the Function step's order comes back out of the facade unchanged.
void TestFunctionSelectorEncoderPage::roundTrip()
{
    QFETCH(int, model);
    QFETCH(int, version);
    Step step(model, version);
    QVERIFY(step.page());
    const QJsonObject block = editionBlock(QStringLiteral("encoder_input"));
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
    page->setEncoderInput34Checked(true);
    page->patternModel()->pattern(0)->setSelectAreas4InputList(
        EncoderPatternSetting::AreaGridList{{EncoderSpeedArgs(0, 0, 255)}});
    QVERIFY(!step.selector->hasEncoderArea());
    page->setEncoderPatternSetting({EncoderPatternSetting(nullptr, StaticInput, 1), EncoderPatternSetting()});
    QVERIFY(!step.selector->hasEncoderInputPattern());
    QVERIFY(!step.selector->hasDuplicatedEncoderArea());
}

QTEST_MAIN(TestFunctionSelectorEncoderPage)
#include "tst_functionselectorencoderpage.moc"
