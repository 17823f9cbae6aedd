// Saving the PDF report of an RVA project with N full areas through the file manager, beside
// its floor: drawing the same N area pictures and encoding them as PNG. N is 8 by default;
// "--areas=128" measures the large project.

#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regiontype.h"
#include "report/manager/pdfprojectmanager.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Read by each Project when it is built and by the counters, so main sets it before the benchmarks
// run.
int areaCount = 8;

// The areas get the factory's address. They are declared after it and therefore destroyed before
// it.
struct Project
{
    KRM_RVA_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    QVector<QSharedPointer<AreaObject>> areas;

    Project()
    {
        // Runs from 0 to N inclusive: N = 8 makes 9 areas. Area 0 gets no comment and no region
        // counts.
        for (int id = 0; id <= areaCount; ++id) {
            QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
            area->setId(id);
            area->setVersionType(1, SensorTypeInformation::RVA);
            area->setEnabled(true);
            if (id > 0) {
                area->setComment(QStringLiteral("Loading bay %1").arg(id));
                area->setRegionsCount(RegionType::ProtectionRegion, 1);
                area->setRegionsCount(RegionType::WarningRegion, 2);
            }
            areas << area;
        }
    }

    QVector<QPixmap> pictures() const
    {
        QVector<QPixmap> result;
        // Starts at 1 to leave out area 0, so N = 8 gives 8 pictures.
        for (int index = 1; index < areas.size(); ++index)
            result << areas.at(index)->toPixmap();
        return result;
    }
};

void BM_SaveRvaReport(benchmark::State &state)
{
    QTemporaryDir folder;
    Project project;
    // Declared after the project, so it goes away before the settings it points to.
    FileAreaManager files;
    files.setVersionType(1, SensorTypeInformation::RVA);
    files.setSensorSettings(&project.settings);
    files.setAllAreas(project.areas);
    files.setProjectDataOnly(true);
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Warm-up: fonts and the web engine are loaded once per process.
    files.setAreaImages(project.pictures());
    // The result is not looked at here; the same save is checked in the timed loop.
    files.save(path, false);
    for (auto _ : state) {
        // The pages draw the pictures before every save; that is part of the path.
        files.setAreaImages(project.pictures());
        if (!files.save(path, false))
            state.SkipWithError("the report was not saved");
    }
    state.counters["areas"] = areaCount;
}
BENCHMARK(BM_SaveRvaReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorPicturesAsPng(benchmark::State &state)
{
    Project project;
    // The pictures are drawn inside the loop, as in the save benchmark, so both times include the
    // drawing. Encoding goes to memory, which keeps the disk out of the floor.
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QPixmap &picture : project.pictures()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            bytes += png.size();
        }
        // Uses the sum, so the compiler cannot drop the work that produced it.
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["areas"] = areaCount;
}
BENCHMARK(BM_FloorPicturesAsPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when QApplication is built, so it has to be set before that. A
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--areas=", 8) == 0) {
            // The prefix has 8 characters, so the number starts at offset 8. Text that is not a
            // number gives 0 from atoi, and qMax raises that to 1.
            areaCount = qMax(1, std::atoi(argv[index] + 8));
            // Takes the option out of argv, because the benchmark library would report it as
            // unrecognized. Later arguments move down one place, and stepping index back makes the
            // loop look at the one that moved into this slot.
            for (int rest = index; rest + 1 < argc; ++rest)
                argv[rest] = argv[rest + 1];
            --argc;
            --index;
        }
    }
    TestProgram::ApplicationStart applicationStart;
    QApplication application(argc, argv);
    applicationStart.done();
    PluginsManager::instance()->setModelAndVersion(2, 1);
    PdfProjectManager::install();
    // Removes the library's own options from argv, so whatever is left afterwards is a mistake on
    // the command line.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
