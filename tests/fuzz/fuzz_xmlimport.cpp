// Area XML files imported through the project manager of the kind, from a file as the area
// editor's menu reads them. Input: a selector byte (model: value % 3), then the file's bytes.
// Checks: a refused or unreadable file leaves every area as it was and announces no areas; an
// accepted one announces the areas once, one per row; import errors come only with a refusal.
#include "fuzzsupport.h"
#include "files/managers/xmlprojectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

AreaTableModel *importTable(int model)
{
    static AreaTableModel *tables[3] = {nullptr, nullptr, nullptr};
    if (!tables[model]) {
        PluginsManager::instance()->setModelAndVersion(model, 7);
        auto *table = new AreaTableModel;
        table->updateRegionFactory();
        table->setVersionType(7, SensorTypeInformation::SensorModel(model));
        table->setRegionCount(3);
        table->setItemCount(4);
        table->setupReferenceArea(false);
        // The ranges the editor gives its areas, so that a reset area and its text agree.
        table->setMaxRange(20000.0);
        table->setMinDetectionWidth(3);
        table->setWarningRange(20000.0);
        for (int row = 0; row < 4; ++row)
            table->setEnabled(row, true);
        tables[model] = table;
    }
    return tables[model];
}

QStringList importTexts(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.localContent(row));
    return texts;
}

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const int model = data[0] % 3;
    AreaTableModel *table = importTable(model);
    for (int row = 0; row < table->rowCount(); ++row)
        table->localArea(row)->reset();
    const QStringList before = importTexts(*table);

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
    int flags = 0;
    const ProjectManager::OperationError result = manager.load(path, &flags);
    FuzzSupport::require(flags == 0);
    if (result == ProjectManager::NoError) {
        FuzzSupport::require(announced == 1 && announcedRows == table->rowCount());
        FuzzSupport::require(refusals == 0);
    } else {
        FuzzSupport::require(announced == 0);
        FuzzSupport::require(importTexts(*table) == before);
        FuzzSupport::require(refusals == (result == ProjectManager::ImportFailError ? 1 : 0));
    }
    return 0;
}
