// Project files loaded through the manager of their kind, the correction for a model and
// firmware included. Input: a control byte (bits 0-2 the kind: rwm, rwt, tpl, rwmk, rwmkt;
// bits 3-6 the firmware: RV version types 0 to 8, then MZC 1, RVA 1 and 2, and a model without
// a checker), then the file's bytes.
// Checks: no crash; a load that succeeds announces settings and areas exactly once each, and a
// second load of the same file gives the same correction bits.
#include "fuzzsupport.h"
#include "files/managers/rwmkprojectmanager.h"
#include "files/managers/rwmktprojectmanager.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/managers/rwtprojectmanager.h"
#include "files/managers/tplprojectmanager.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir &managersFolder()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<ProjectManager> managerOfKind(int kind)
{
    switch (kind) {
    case 0:
        return std::make_unique<RwmProjectManager>();
    case 1:
        return std::make_unique<RwtProjectManager>();
    case 2:
        return std::make_unique<TplProjectManager>();
    case 3:
        return std::make_unique<RwmkProjectManager>();
    default:
        return std::make_unique<RwmktProjectManager>();
    }
}

// (model, version type) of the firmware choice.
QPair<int, int> firmware(int choice)
{
    if (choice <= 8)
        return { 0, choice };
    switch (choice) {
    case 9:
        return { 1, 1 };
    case 10:
        return { 2, 1 };
    case 11:
        return { 2, 2 };
    default:
        return { 3, 0 };
    }
}

struct ManagerLoad {
    ProjectManager::OperationError result = ProjectManager::NoError;
    quint64 flags = 0;
    int settings = 0;
    int areas = 0;
};

ManagerLoad loadOnce(int kind, const QString &path)
{
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(1);
    std::unique_ptr<ProjectManager> manager = managerOfKind(kind);
    manager->setAreaModel(&table);
    ManagerLoad load;
    QObject::connect(manager.get(), &ProjectManager::sensorSettingsChanged, [&load] { ++load.settings; });
    QObject::connect(manager.get(), &ProjectManager::allAreasChanged, [&load] { ++load.areas; });
    load.result = manager->load(path, &load.flags);
    return load;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    UnSupportCheckerFactory::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    static const char *const suffixes[] = { "rwm", "rwt", "tpl", "rwmk", "rwmkt" };
    const int kind = (data[0] & 7) % 5;
    const QPair<int, int> pair = firmware((data[0] >> 3) & 15);
    PluginsManager::instance()->setModelAndVersion(pair.first, pair.second);

    const QString path = managersFolder().filePath(QStringLiteral("input.") + QLatin1String(suffixes[kind]));
    {
        QFile file(path);
        const QByteArray bytes = FuzzSupport::bytes(data + 1, size - 1);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }
    const ManagerLoad first = loadOnce(kind, path);
    if (first.result != ProjectManager::NoError && first.result != ProjectManager::ExtensionNotSupportedError) {
        FuzzSupport::require(first.settings == 0 && first.areas == 0);
        return 0;
    }
    FuzzSupport::require(first.settings == 1 && first.areas == 1);
    const ManagerLoad second = loadOnce(kind, path);
    FuzzSupport::require(second.result == first.result && second.flags == first.flags);
    return 0;
}
