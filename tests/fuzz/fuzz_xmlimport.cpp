// Area XML files imported through the project manager of the kind, from a file as the area
// editor's menu reads them. Input: a selector byte (model: value % 3), then the file's bytes.
// Checks: the import takes memory and time in proportion to the file; a refused or unreadable
// file leaves every area's text and its undo and redo history as they were and announces no
// areas; an accepted one announces the areas once, one per row, is one step of each area's
// history and leaves every area within the editor's limits (regions of each kind per area,
// points per region); import errors come only with a refusal.
#include "areafuzzsupport.h"
#include "fuzzsupport.h"
#include "files/managers/xmlprojectmanager.h"
#include "files/xml/xmlfilehandler.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QTemporaryDir &importFolder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    QStandardPaths::setTestModeEnabled(true);
    FuzzSupport::ensureGuiApplication(argc, argv);
    FuzzSupport::HeapWatch::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const int model = data[0] % 3;
    AreaTableModel *table = AreaFuzzSupport::xmlTable(model);
    // The same areas every run, with a history to keep: a step to undo and one to redo.
    for (int row = 0; row < table->rowCount(); ++row)
        table->localArea(row)->reset();
    table->localArea(2)->setComment(QStringLiteral("Kept"));
    table->localArea(2)->setComment(QStringLiteral("Undone"));
    table->localArea(2)->undo();
    const QStringList before = AreaFuzzSupport::tableTexts(*table);
    const QList<QStringList> historiesBefore = AreaFuzzSupport::tableHistories(*table);

    const QString path = importFolder().filePath(QStringLiteral("input.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    XmlProjectManager manager;
    manager.setVersionType(7, SensorTypeInformation::SensorModel(model));
    manager.setAreaModel(table);
    int announced = 0;
    int announcedRows = -1;
    int refusals = 0;
    QObject::connect(&manager, &ProjectManager::allAreasChanged, [&](const QVector<QSharedPointer<AreaObject>> &areas) {
        ++announced;
        announcedRows = areas.size();
    });
    QObject::connect(&manager, &ProjectManager::xmlFileImportErrors, [&refusals] { ++refusals; });
    quint64 flags = 0;
    const FuzzSupport::HeapWatch heap;
    const double started = FuzzSupport::threadMilliseconds();
    const ProjectManager::OperationError result = manager.load(path, &flags);
    const double spent = FuzzSupport::threadMilliseconds() - started;
    const long long fileSize = (long long)(size - 1);
    FuzzSupport::require(heap.peakGrowth() <= 8LL * 1024 * 1024 + 16LL * fileSize);
    FuzzSupport::require(spent <= 2000.0 + 0.2 * double(fileSize));
    FuzzSupport::require(flags == 0);
    if (result == ProjectManager::NoError) {
        FuzzSupport::require(announced == 1 && announcedRows == table->rowCount());
        FuzzSupport::require(refusals == 0);
        for (int row = 0; row < table->rowCount(); ++row) {
            AreaObject &area = *table->localArea(row);
            FuzzSupport::require(AreaFuzzSupport::withinEditorLimits(area));
            const QString imported = table->localContent(row);
            if (imported != before.at(row)) {
                area.undo();
                FuzzSupport::require(table->localContent(row) == before.at(row));
                area.redo();
                FuzzSupport::require(table->localContent(row) == imported);
            }
        }
    } else {
        FuzzSupport::require(announced == 0);
        FuzzSupport::require(AreaFuzzSupport::tableTexts(*table) == before);
        FuzzSupport::require(AreaFuzzSupport::tableHistories(*table) == historiesBefore);
        FuzzSupport::require(refusals == (result == ProjectManager::ImportFailError ? 1 : 0));
    }
    return 0;
}
