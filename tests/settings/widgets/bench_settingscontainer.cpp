// The refresh pass of the settings container: the same 32-row description given again, each
// row with one rule on the row before it. Beside it, its floor: the same 32 rule scripts
// called straight through the evaluator with the same arguments.
#include "model/definitions/functionexecutionsupport.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks use this count for their work and for the items they report, so their times per
// row can be compared directly.
constexpr int rowCount = 32;

// The row number in the text makes 32 different scripts instead of one repeated. With values from
// 0 to 31 the condition is true in every row, so the rules keep the rows enabled.
QString ruleScript(int row)
{
    return QStringLiteral("function (own, before) { return before + %1 >= 0; }").arg(row);
}

QJsonArray description()
{
    QJsonArray rows;
    for (int row = 0; row < rowCount; ++row) {
        QJsonObject block{{"name", QStringLiteral("row%1").arg(row)},
                          {"widget_type", "spinbox"},
                          {"values", QJsonObject{{"min", 0}, {"max", 1000}}},
                          {"default_value", row}};
        // The rows form a ring, so the first one has a rule too: row 5 depends on row 4, row 0 on
        // (0 + 31) % 32 = 31. Adding rowCount avoids the negative remainder that -1 % 32 gives in
        // C++.
        const QString before = QStringLiteral("row%1").arg((row + rowCount - 1) % rowCount);
        block.insert(QStringLiteral("onValueChanged"),
                     QJsonArray{QJsonObject{{"dependsOn", before}, {"setEnabled", ruleScript(row)}}});
        rows.append(block);
    }
    return rows;
}

} // namespace

static void BM_ContainerRefreshPass(benchmark::State &state)
{
    // Declared before the container and so destroyed after it: the page owns the layout that the
    // container fills.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    SettingsContainerWidget container;
    container.setTargetLayout(layout);
    const QJsonArray model = description();
    // The first call builds the rows and stays outside the timed loop, which then measures only
    // the same description given again.
    container.setModel(model);
    if (container.parameterRecords().size() != rowCount) {
        state.SkipWithError("the description did not build every row");
        return;
    }
    for (auto _ : state)
        container.setModel(model);
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_ContainerRefreshPass)->Unit(benchmark::kMicrosecond);

// The floor: each rule script once, with the row's own value and the value before it.
static void BM_RuleScriptsDirect(benchmark::State &state)
{
    // Taken from the container class, so that both benchmarks run their scripts through the same
    // evaluator.
    FunctionExecutionSupport *evaluator = SettingsContainerWidget::sharedFunctionExecution();
    QStringList scripts;
    for (int row = 0; row < rowCount; ++row)
        scripts << ruleScript(row);
    for (auto _ : state) {
        for (int row = 0; row < rowCount; ++row) {
            // The arguments equal the default values in the description: row 0 is called with 0
            // and 31, row 5 with 5 and 4.
            const QJSValue result = evaluator->callFunctionWithList(scripts.at(row), row,
                                                                    {(row + rowCount - 1) % rowCount});
            benchmark::DoNotOptimize(result.toBool());
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_RuleScriptsDirect)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Sends the standard paths to Qt's test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    // Has to be set before QApplication is constructed, which is when the platform is chosen. A
    // platform already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    // Runs after QApplication has taken its own options out of argc and argv, leaving the
    // benchmark ones.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
