// Opening a project through the main window as a user does (the import selector confirmed, then
// the Function and Area steps clicked) until the Area page has painted, beside its floor: the
// same file read by the project file object into a bare area table. The project is an MZC one
// with the reference area and 176 areas (the most the MZC's region budget allows), each with
// its protection region drawn,
// written by the window's own Save As.

#include "areas/editor/areaeditionwidget.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "settings/function/functionselector.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "paintcounter.h"
#include "windowtestsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int AreaCount = 176;

QVector<QSharedPointer<AreaObject>> drawnAreas(AbstractRegionFactory *factory)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id <= AreaCount; ++id) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
        area->setId(id);
        area->setVersionType(1, SensorTypeInformation::MZC);
        area->setEnabled(true);
        area->setRegionCount(1);
        if (id > 0) {
            area->setComment(QStringLiteral("Loading bay %1").arg(id));
            if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
                region->addCircle(QPointF(0, 0), 1500 + 5 * id);
        }
        areas << area;
    }
    return areas;
}

struct OpenedProject {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<EditionWindowFixture::Window> window;
    PaintCounter painted;
    QString failure;

    OpenedProject()
    {
        path = dir.filePath(QStringLiteral("bays.rwm"));
        {
            EditionWindowFixture::Window writer;
            writer.newProject(SensorTypeInformation::MZC, 1);
            writer.function->setDefinedArea(AreaCount);
            writer.edition->setAllAreas(drawnAreas(writer.edition->areaModel()->regionFactory()));
            if (!writer.saveAs(path))
                failure = QStringLiteral("the project was not written");
        }
        window.reset(new EditionWindowFixture::Window);
        window->window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        window->window.show();
    }

    // One open through the window until the Area page has painted; false when it did not.
    bool open()
    {
        window->open(path);
        window->click("functionButton");
        window->click("editionButton");
        AreaEditionWidget *editor = window->areaEditor();
        if (!editor || !editor->isVisible())
            return false;
        painted.watch(editor);
        const int before = painted.of(editor);
        const QDeadlineTimer deadline(60000);
        while (painted.of(editor) == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return painted.of(editor) > before;
    }

    int loadedAreas() const
    {
        const QSharedPointer<AreaTableModel> model = window->edition->areaModel();
        int drawn = 0;
        for (int row = 1; model && row < model->rowCount(); ++row) {
            const QSharedPointer<AreaObject> area = model->localArea(row);
            RegionObject *region = area ? area->findRegionObject(RegionType::ProtectionRegion, 0) : nullptr;
            if (area && area->isEnabled() && region && !region->points().isEmpty())
                ++drawn;
        }
        return drawn;
    }
};

// Made on first use and deleted before the application object.
std::unique_ptr<OpenedProject> theProject;

OpenedProject &project()
{
    if (!theProject)
        theProject.reset(new OpenedProject);
    return *theProject;
}

void BM_OpenThroughWindow(benchmark::State &state)
{
    OpenedProject &opened = project();
    if (!opened.failure.isEmpty()) {
        state.SkipWithError(qPrintable(opened.failure));
        return;
    }
    // One untimed open first: the first one of a process pays for memory the later ones reuse.
    if (!opened.open()) {
        state.SkipWithError("the Area page was not painted");
        return;
    }
    for (auto _ : state) {
        if (!opened.open()) {
            state.SkipWithError("the Area page was not painted");
            return;
        }
    }
    const int drawn = opened.loadedAreas();
    if (drawn != AreaCount)
        state.SkipWithError(qPrintable(QStringLiteral("%1 areas drawn, not %2").arg(drawn).arg(AreaCount)));
    state.counters["areas"] = drawn;
}
BENCHMARK(BM_OpenThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the file read into a bare area table.
void BM_FloorFileIntoBareTable(benchmark::State &state)
{
    OpenedProject &opened = project();
    if (!opened.failure.isEmpty()) {
        state.SkipWithError(qPrintable(opened.failure));
        return;
    }
    AreaTableModel table;
    table.updateRegionFactory();
    table.setVersionType(1, SensorTypeInformation::MZC);
    table.setRegionCount(2);
    table.setItemCount(1);
    const auto read = [&opened, &table] {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&table);
        const bool ok = file.open(opened.path, true) && file.readSettings() && file.readAreas().size() == AreaCount + 1;
        return file.close() && ok;
    };
    if (!read()) {
        state.SkipWithError("the file was not read");
        return;
    }
    for (auto _ : state) {
        if (!read()) {
            state.SkipWithError("the file was not read");
            return;
        }
    }
}
BENCHMARK(BM_FloorFileIntoBareTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    WindowTestSupport::setUpApplication();
    WindowTestSupport::resetPreferences();
    EditionWindowFixture::installApplicationFactories();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theProject.reset();
    return 0;
}
