// Export and import of a full area table: 177 areas (the reference area and 176 areas), each
// region drawn at all of its 1081 steps. Measured: the RV writer into a file and the RV reader
// of that file into the table, beside the floor: QXmlStreamReader reading the same file token
// by token.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

#include "files/xml/xmlfilehandler_rv.h"
#include "files/xml/xmlsave_rv.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

// Silences deprecation warnings for the code up to the matching QT_WARNING_POP; the earlier
// warning state returns there.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

constexpr int kAreas = 177;

// Holds the filled table and the temporary directory with its file, so both benchmarks work on the
// same data. The directory is removed together with the object.
struct FullTable
{
    FullTable()
    {
        PluginsManager::instance()->setModelAndVersion(0, 7);
        table.updateRegionFactory();
        table.setVersionType(7, SensorTypeInformation::RV);
        table.setRegionCount(3);
        table.setItemCount(kAreas);
        table.setupReferenceArea(false);
        table.setMaxRange(20000.0);
        table.setMinDetectionWidth(3);
        table.setWarningRange(20000.0);
        for (int row = 0; row < kAreas; ++row) {
            table.setEnabled(row, true);
            AreaObject &area = *table.localArea(row);
            for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
                RegionObject *region = area.regionObjectAt(i);
                QVector<RegionPoint> points = region->points();
                for (int p = 0; p < points.size(); ++p) {
                    // The distances run from 1000 to 3999, well inside the range of 20000 set
                    // above. Adding the row makes neighbouring areas differ: step 300 of row 5
                    // gives 3905 % 3000 = 905, so 1905.
                    points[p].setDistance(1000 + (p * 13 + row) % 3000);
                    // Marks every 60th step, which for 1081 steps gives 19 vertices, from step 0
                    // to step 1080.
                    points[p].vertex = p % 60 == 0;
                }
                region->setPoints(points);
            }
        }
        path = dir.filePath(QStringLiteral("areas.xml"));
    }

    // The file is closed when the function returns, so its content is complete for a reader that
    // opens it next.
    void exportFile()
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("QVRZonewright"));
        QVector<QSharedPointer<AreaObject>> areas;
        for (int row = 0; row < kAreas; ++row)
            areas.append(table.localArea(row));
        XmlSave_RV saver;
        saver.write(areas, &writer);
        writer.writeEndElement();
        writer.writeEndDocument();
    }

    bool importFile()
    {
        XmlFileHandler_RV handler;
        handler.setAreaModel(&table);
        QFile file(path);
        // parse() runs only if the file could be opened; otherwise the import counts as failed.
        const bool parsed = file.open(QIODevice::ReadOnly) && handler.parse(&file);
        handler.resultAreas();
        return parsed && !handler.importErrors();
    }

    QTemporaryDir dir;
    QString path;
    AreaTableModel table;
};

FullTable &fullTable()
{
    // Built on the first call, which happens inside a benchmark and therefore after main() has
    // created the application. Both benchmarks make that call before their timed loop, so filling
    // the table is not measured.
    static FullTable table;
    return table;
}

void BM_ExportAndImport(benchmark::State &state)
{
    FullTable &table = fullTable();
    for (auto _ : state) {
        table.exportFile();
        if (!table.importFile())
            state.SkipWithError("import failed");
    }
    // Counts the file once per round although it is both written and read, so the rate uses the
    // same byte count as the token benchmark.
    state.SetBytesProcessed(state.iterations() * QFile(table.path).size());
}
BENCHMARK(BM_ExportAndImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadTokensFloor(benchmark::State &state)
{
    FullTable &table = fullTable();
    // Writes the file itself, outside the timed loop, so this benchmark also works when a filter
    // runs it alone.
    table.exportFile();
    for (auto _ : state) {
        QFile file(table.path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        int tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        // Keeps the compiler from dropping the token count, whose value is used nowhere else.
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * QFile(table.path).size());
}
BENCHMARK(BM_ReadTokensFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

QT_WARNING_POP

int main(int argc, char **argv)
{
    // Redirects the standard paths to test locations before the application exists, away from the
    // user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    TestProgram::ApplicationStart applicationStart;
    QGuiApplication app(argc, argv);
    applicationStart.done();
    // Takes the benchmark options out of argv. QGuiApplication has already removed its own, so
    // what remains is unknown and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
