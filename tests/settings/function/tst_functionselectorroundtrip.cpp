/*
 * Copies a whole function configuration into a FunctionSelector, reads it back and compares the
 * two, for the shipped models and versions in an interlock and a muting variant. The encoder and
 * area sequence pages are swapped for ones that merely store values, so a reported difference does
 * not come from the editing logic of those two pages. They reach the selector through static
 * makers, which have to be set before the selector is constructed. The chosen model and version
 * are process-wide state too and are set before anything else.
 */
#include "settings/function/functionselector.h"

#include "../../common/functionconfiguration.h"
#include "../../common/scriptedprompts.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

namespace {

// Encoder input page that keeps what it is given and answers it back.
class KeepingEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    void setEncoderPulses(const QList<int> &value) override { pulses = value; }
    QList<int> encoderPulses() const override { return pulses; }
    void setErrorTolerance(int value) override { tolerance = value; }
    int errorTolerance() const override { return tolerance; }
    void setErrorTolerance34(int value) override { tolerance34 = value; }
    int errorTolerance34() const override { return tolerance34; }
    void setBaseLine(int value) override { base = value; }
    int baseLine() const override { return base; }
    void setPatternCount(int value) override { count = value; }
    int patternCount() const override { return count; }
    void setEncoderInput34Checked(bool value) override { use34 = value; }
    bool isEncoderInput34Checked() const override { return use34; }
    void setRightSide(int value) override { right = value; }
    // Like both input combinations below, this reads as 0 while the 3/4 group is off, but the
    // stored value stays. After setRightSide(2) and setEncoderInput34Checked(false) the answer is
    // 0, and checking the group again gives 2, so the order of the setter calls does not matter.
    int rightSide() const override { return use34 ? right : 0; }
    void setInputCombination3(int value) override { combination3 = value; }
    int inputCombination3() const override { return use34 ? combination3 : 0; }
    void setInputCombination4(int value) override { combination4 = value; }
    int inputCombination4() const override { return use34 ? combination4 : 0; }
    void setInputEEnabled(bool value) override { inputE = value; }
    bool isInputEEnabled() const override { return inputE; }
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &value) override { patterns = value; }
    QVector<EncoderPatternSetting> encoderPatternSettings() const override { return patterns; }

    QList<int> pulses;
    int tolerance = 0;
    int tolerance34 = 0;
    int base = 0;
    int count = 0;
    bool use34 = false;
    int right = 0;
    int combination3 = 0;
    int combination4 = 0;
    bool inputE = false;
    QVector<EncoderPatternSetting> patterns;
};

// Area sequence page that answers the rows last given to it, with no trimming to the number of
// active areas.
class KeepingSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    void setAreaSequence(const QVector<AreaSequenceDestination> &value) override { rows = value; }
    QVector<AreaSequenceDestination> actualAreaSequence() const override { return rows; }
    QVector<AreaSequenceDestination> rows;
};

// The makers pass the parent on, so Qt's parent ownership deletes the pages together with the
// selector's widgets.
AbstractEncoderInputSettingWidget *makeKeepingEncoder(QWidget *parent) { return new KeepingEncoderPage(parent); }
AbstractAreaSequenceSettingWidget *makeKeepingSequence(QWidget *parent) { return new KeepingSequencePage(parent); }

} // namespace

class TestFunctionSelectorRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // The choice lists of the definition files carry their texts per language; the editors show
    // the entries of the current one.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void cleanup()
    {
        // The makers are static and would otherwise shape selectors built later. Qt Test runs
        // cleanup after each data row, even when a failed check left the test body early.
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
    }

    void configuration_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("variant");
        for (const auto &pair : shippedVersions()) {
            // The variant travels as an int, so the enum needs no metatype registration;
            // configuration() casts it back.
            QTest::addRow("model %d version %d interlock", pair.first, pair.second) << pair.first << pair.second << int(FunctionConfiguration::InterlockVariant);
            QTest::addRow("model %d version %d muting", pair.first, pair.second) << pair.first << pair.second << int(FunctionConfiguration::MutingVariant);
        }
    }

    // A whole configuration copied in through the setters in the hub's order comes back out of
    // the queries record by record, on every shipped model and version.
    void configuration()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, variant);
        PluginsManager::instance()->setModelAndVersion(model, version);
        // Declared before the selector, so it is destroyed after it and is there for the whole
        // life of the selector.
        ScriptedPrompts prompts;
        FunctionSelector::setEncoderInputMaker(&makeKeepingEncoder);
        FunctionSelector::setAreaSequenceMaker(&makeKeepingSequence);
        FunctionSelector selector;
        FunctionConfiguration::applyDescriptions(selector);
        selector.setVersionType(version, SensorTypeInformation::SensorModel(model));
        // Clears what the setup may have set, so that the later isModified() check speaks for the
        // copied configuration alone.
        selector.setModified(false);

        const auto in = FunctionConfiguration::makeConfiguration(model, FunctionConfiguration::Variant(variant));
        FunctionConfiguration::applyInHubOrder(selector, *in, model);
        QVERIFY(selector.isModified());
        const auto out = FunctionConfiguration::collectWithHubRules(selector, model);
        // An empty list means that the two sides agree. Otherwise the entries are joined, and one
        // failure shows every difference instead of just the first.
        const QStringList changed = FunctionConfiguration::differences(FunctionConfiguration::functionFields(*in, model),
                                                                       FunctionConfiguration::functionFields(*out, model));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));

        // The hub clears the flag once the configuration is in; reading it back changes nothing.
        selector.setModified(false);
        // The result is dropped on purpose: the call matters for its side effects, because a query
        // that touched an editor could raise the modified flag.
        FunctionConfiguration::collectWithHubRules(selector, model);
        QVERIFY(!selector.isModified());
    }
};

QTEST_MAIN(TestFunctionSelectorRoundTrip)
#include "tst_functionselectorroundtrip.moc"
