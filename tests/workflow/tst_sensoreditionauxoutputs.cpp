// The auxiliary outputs on the Function page of the edition page, driven by clicks: a function
// (interlock, muting) that takes an output over and lets go of it again gives the output back
// the value it had, and that value is the one collected into the configuration.
#include "workflow/sensoreditionwidget.h"

#include "answeringfunctionpages.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/interlocksetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "scriptedprompts.h"
#include "settings/function/functionselector.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// The edition page of a shipped model and version, its Function page set up from the
// version's definitions.
struct AuxOutputPage {
    // The model and version are chosen first, because the page is built and then filled from the
    // definitions they select. The child editors are looked up last, once those definitions are in
    // place.
    AuxOutputPage(int model, int version)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        hub.reset(new SensorEditionWidget);
        hub->setVersionType(version, SensorTypeInformation::SensorModel(model));
        hub->updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
        // findChild gives null when nothing matches. output() goes through sensing and the
        // function steps go through selector, so a test must have found them before it runs steps.
        selector = hub->findChild<FunctionSelector *>();
        sensing = hub->findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
    }

    // Finds the list of output 1 or 2 through the row widget around it: number 2 looks for
    // "auxOutput2Widget" and takes the combo box inside. Gives null when the row or its box is
    // missing.
    QComboBox *output(int number) const
    {
        QWidget *row = sensing->findChild<QWidget *>(QStringLiteral("auxOutput%1Widget").arg(number));
        return row ? row->findChild<QComboBox *>() : nullptr;
    }

    // One step of a sequence: "interlock" and "muting" click the function's box, "dual" and
    // "single" the operation modes, "aux1=n" and "aux2=n" pick row n of an output with the keys.
    bool step(const QString &name)
    {
        // The step name doubles as the start of the object name: "interlock" finds
        // "interlockCheck".
        if (name == QLatin1String("interlock") || name == QLatin1String("muting")) {
            auto *box = selector->findChild<QCheckBox *>(name + QLatin1String("Check"));
            // A click on a disabled box would do nothing, so the step fails here and the test can
            // name it.
            if (!box || !box->isEnabled())
                return false;
            const bool was = box->isChecked();
            // The click lands near the left edge, on the indicator. The middle of a wide box can
            // lie beyond its text, where a click does not toggle it.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            // Success means the state changed, not that the box is on. The same step therefore
            // switches a function on the first time and off the second.
            return box->isChecked() != was;
        }
        if (name == QLatin1String("dual") || name == QLatin1String("single")) {
            auto *mode = sensing->findChild<QRadioButton *>(name == QLatin1String("dual") ? QStringLiteral("dualProtect_output")
                                                                                           : QStringLiteral("warning_output"));
            if (!mode || !mode->isEnabled())
                return false;
            QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(4, mode->height() / 2));
            // Unlike the boxes above, a mode that was already chosen counts as success, since
            // clicking a checked radio button leaves it checked.
            return mode->isChecked();
        }
        // Whatever is not a function or a mode is read by position: in "aux2=3" character 3 gives
        // output 2 and the text from character 5 gives row 3.
        QComboBox *box = output(name.mid(3, 1).toInt());
        const int row = name.mid(5).toInt();
        if (!box || !box->isEnabled() || row >= box->count())
            return false;
        // Home makes the start independent of the current row, so row 3 is Home and then three
        // times Down.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        // Down passes over disabled entries, so the row reached can differ from the number of key
        // presses. Such a step fails.
        return box->currentIndex() == row;
    }

    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    // Declared after prompts and pages, so the page is destroyed before them and their answers
    // last as long as it does. It is filled in the constructor body, after the model is chosen.
    std::unique_ptr<SensorEditionWidget> hub;
    // Both point into the widget tree owned by hub and must not be deleted here.
    FunctionSelector *selector = nullptr;
    SensingSettingWidget *sensing = nullptr;
};

} // namespace

class TestSensorEditionAuxOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The shipped entry titles are per language; the tests read them in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Runs once after the last row, when the pages built inside the test functions are gone. The
    // plugin manager is shared by all rows and is released only here.
    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::c());
        PluginsManager::destroyInstance();
    }

    void functionsGiveTheOutputsBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        struct Sequence {
            const char *name;
            QStringList steps;
            int output;
            int value;
            const char *text;
            // False keeps the sequence to the first entry of the version list, RV 7.
            bool everyVersion;
        };
        // After a function has let go, value is the row picked at the start: "aux1=3" ends as 3.
        // While a function still holds the output, value is the function's own entry: "aux1=2"
        // followed by "interlock" ends as 16.
        const QList<Sequence> sequences = {
            {"not used, interlock on and off", {"aux1=0", "interlock", "interlock"}, 1, 0, "Not used", true},
            {"error output, muting on and off", {"aux1=1", "muting", "muting"}, 1, 1, "Error output", true},
            {"warning output, interlock on and off", {"aux1=3", "interlock", "interlock"}, 1, 3, "Window contamination warning", false},
            {"contamination output, muting on and off twice",
             {"aux1=2", "muting", "muting", "muting", "muting"}, 1, 2, "Contamination output", false},
            {"error output, interlock on and off, then muting on and off",
             {"aux1=1", "interlock", "interlock", "muting", "muting"}, 1, 1, "Error output", false},
            {"while interlock holds it", {"aux1=2", "interlock"}, 1, 16, "Reset Request1", false},
            {"while muting holds it", {"aux1=2", "muting"}, 1, 32, "Muting Output1", false},
            {"output 2 not used, interlock, protection 2 off",
             {"dual", "aux2=0", "interlock", "single"}, 2, 0, "Not used", false},
            {"output 2 contamination, interlock, protection 2 off",
             {"dual", "aux2=2", "interlock", "single"}, 2, 2, "Contamination output", true},
            {"output 2 error output, muting on and off", {"dual", "aux2=1", "muting", "muting"}, 2, 1, "Error output", true},
            {"output 1 error output, dual interlock, single, interlock off",
             {"aux1=1", "dual", "interlock", "single", "interlock"}, 1, 1, "Error output", true},
        };
        const QList<QPair<int, int>> versions = {{SensorTypeInformation::RV, 7},
                                                 {SensorTypeInformation::RV, 8},
                                                 {SensorTypeInformation::RVA, 1},
                                                 {SensorTypeInformation::RVA, 2}};
        // Every sequence on the first version, the main ones on every other shipped version
        // with auxiliary outputs (they share one entry list).
        for (const auto &version : versions) {
            // All 11 sequences run on RV 7 and the 5 marked for every version run on the other
            // three, which makes 26 rows.
            for (const Sequence &sequence : sequences) {
                if (version != versions.first() && !sequence.everyVersion)
                    continue;
                // The model and version in front keep the row names distinct, as in "RV 8: error
                // output, muting on and off".
                const QString name = QStringLiteral("%1 %2: %3")
                                         .arg(version.first == SensorTypeInformation::RV ? "RV" : "RVA")
                                         .arg(version.second)
                                         .arg(QLatin1String(sequence.name));
                QTest::newRow(qPrintable(name)) << version.first << version.second << sequence.steps << sequence.output
                                                << sequence.value << QString::fromLatin1(sequence.text);
            }
        }
    }

    void functionsGiveTheOutputsBack()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, steps);
        QFETCH(int, output);
        QFETCH(int, value);
        QFETCH(QString, text);
        // Each row builds a page of its own, so no choice or held output carries over from the row
        // before.
        AuxOutputPage page(model, version);
        QVERIFY(page.selector && page.sensing);
        QVERIFY(page.output(1) && page.output(2));
        for (const QString &step : steps)
            QVERIFY2(page.step(step), qPrintable(step));
        // The shown text is compared before the settings are collected, so collecting cannot
        // influence what is checked here.
        QCOMPARE(page.output(output)->currentText(), text);
        const SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        const SensingSetting *sensing = collected->sensingSetting();
        // The output column must be 1 or 2; any value but 1 reads output 2.
        QCOMPARE(output == 1 ? sensing->auxOutput1() : sensing->auxOutput2(), value);
    }

    // A configuration put into the page: its output value is shown as soon as the function
    // state it belongs to is, whatever the page showed before; a function that holds the
    // output from the start gives back the block's default.
    void loadedValuesWaitForTheirEntries_data()
    {
        // The steps in "before" run ahead of the load and those in "after" follow it; text and
        // value describe output 1 at the very end.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("interlock");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Interlock holds the output when a record with interlock off and value 3 arrives. The
        // output must end on the loaded 3, not on interlock's 16.
        QTest::newRow("warning output loaded over interlock")
            << QStringList{"interlock"} << false << 3 << QStringList() << 3 << "Window contamination warning";
        QTest::newRow("interlock's output loaded") << QStringList() << true << 16 << QStringList() << 16 << "Reset Request1";
        QTest::newRow("interlock's output loaded, then interlock off")
            << QStringList() << true << 16 << QStringList{"interlock"} << 0 << "Not used";
        // Row 3 was picked before the load. Switching interlock off afterwards must give 0, not 3,
        // so a value remembered from the earlier configuration must not survive the load.
        QTest::newRow("interlock's output loaded over interlock, then interlock off")
            << QStringList{"aux1=3", "interlock"} << true << 16 << QStringList{"interlock"} << 0 << "Not used";
    }

    void loadedValuesWaitForTheirEntries()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, interlock);
        QFETCH(int, loaded);
        QFETCH(QStringList, after);
        QFETCH(int, value);
        QFETCH(QString, text);
        // One RV and one RVA version run within the same row. A failed check returns from the
        // function, so a failure on the RV leaves the RVA untested.
        for (const auto &version : QList<QPair<int, int>>{{SensorTypeInformation::RV, 7}, {SensorTypeInformation::RVA, 2}}) {
            AuxOutputPage page(version.first, version.second);
            QVERIFY(page.output(1));
            for (const QString &step : before)
                QVERIFY2(page.step(step), qPrintable(step));
            // A new record for each version; only the interlock of the first protection and output
            // 1 are set, and the rest stays as constructed.
            SafetyData::SafetySensorSettings record;
            record.interlockSetting(Protection1)->setEnabled(interlock);
            record.sensingSetting()->setAuxOutput1(loaded);
            page.hub->applySettingsToWidgets(&record);
            for (const QString &step : after)
                QVERIFY2(page.step(step), qPrintable(step));
            QCOMPARE(page.output(1)->currentText(), text);
            // Collected again from the editors, so this checks what the page now holds, not the
            // record that was put in.
            QCOMPARE(page.hub->collectSettingsFromWidgets()->sensingSetting()->auxOutput1(), value);
        }
    }
};

// Supplies a main with the application object that widgets need. The moc file is included below
// because the test class is declared in a source file.
QTEST_MAIN(TestSensorEditionAuxOutputs)
#include "tst_sensoreditionauxoutputs.moc"
