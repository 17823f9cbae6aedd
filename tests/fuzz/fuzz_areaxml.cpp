// Area XML files imported into a small area table. Input: a selector byte (model: value % 3;
// version type: bit 2 gives 1, else -1), then the file's bytes. Checks: a failed import leaves
// every area as it was before; no area grows beyond the regions a kind can hold.
#include "fuzzsupport.h"
#include "files/xml/xmlfilehandler_mzc.h"
#include "files/xml/xmlfilehandler_rv.h"
#include "files/xml/xmlfilehandler_rva.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"

#include <QBuffer>
#include <QStandardPaths>

#include <memory>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

std::unique_ptr<XmlFileHandler> xmlHandler(int model)
{
    if (model == 1)
        return std::make_unique<XmlFileHandler_MZC>();
    if (model == 2)
        return std::make_unique<XmlFileHandler_RVA>();
    return std::make_unique<XmlFileHandler_RV>();
}

AreaTableModel *xmlTable(int model)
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
        table->setMaxRange(20000.0);
        table->setMinDetectionWidth(3);
        table->setWarningRange(20000.0);
        for (int row = 0; row < 4; ++row)
            table->setEnabled(row, true);
        tables[model] = table;
    }
    return tables[model];
}

QStringList tableTexts(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.localContent(row));
    return texts;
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
    AreaTableModel *table = xmlTable(model);
    // Every run starts from the same areas, whatever the run before left.
    for (int row = 0; row < table->rowCount(); ++row)
        table->localArea(row)->reset();
    const QStringList before = tableTexts(*table);

    const std::unique_ptr<XmlFileHandler> handler = xmlHandler(model);
    handler->setVersionType((data[0] & 0x04) ? 1 : -1);
    handler->setAreaModel(table);
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlInputSource source(&buffer);
    QXmlSimpleReader reader;
    reader.setContentHandler(handler.get());
    reader.setErrorHandler(handler.get());
    const bool parsed = reader.parse(&source);
    handler->resultAreas();
    const bool failed = !parsed || handler->importErrors() || !handler->isRootSeen();
    if (failed) {
        handler->restoreSnapshot();
        FuzzSupport::require(tableTexts(*table) == before);
    }
    for (int row = 0; row < table->rowCount(); ++row)
        FuzzSupport::require(table->localArea(row)->regionCount(AreaObject::AllRegions) <= 3 * AreaObject::MaxRegionsOfKind);
    return 0;
}

QT_WARNING_POP
