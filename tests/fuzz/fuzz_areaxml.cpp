// Area XML files imported into a small area table. Input: a selector byte (model: value % 3;
// version type: bit 2 gives 1, else -1), then the file's bytes.
// Checks: the reader hands the handler no more text than the file's bytes give (no entity is
// expanded), and the import takes memory and time in proportion to the file; a refused import
// leaves every area's text and its undo and redo history as they were; an accepted one is one
// step of each area's history and leaves every area within the editor's limits (protection,
// warning and muting regions per area, points per region).
#include "areafuzzsupport.h"
#include "fuzzsupport.h"
#include "files/xml/xmlfilehandler_mzc.h"
#include "files/xml/xmlfilehandler_rv.h"
#include "files/xml/xmlfilehandler_rva.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QBuffer>
#include <QStandardPaths>

#include <memory>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// A handler of the model that counts the characters the reader gives it.
template <class Handler>
class CountingXmlHandler : public Handler
{
public:
    bool characters(const QString &text) override
    {
        delivered += text.size();
        return Handler::characters(text);
    }
    long long delivered = 0;
};

struct XmlHandlerRun
{
    std::unique_ptr<XmlFileHandler> handler;
    long long *delivered = nullptr;
};

template <class Handler>
XmlHandlerRun countingHandler()
{
    auto handler = std::make_unique<CountingXmlHandler<Handler>>();
    long long *delivered = &handler->delivered;
    return {std::move(handler), delivered};
}

XmlHandlerRun xmlHandler(int model)
{
    if (model == 1)
        return countingHandler<XmlFileHandler_MZC>();
    if (model == 2)
        return countingHandler<XmlFileHandler_RVA>();
    return countingHandler<XmlFileHandler_RV>();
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
    // Every run starts from the same areas, whatever the run before left, with a history to
    // keep: area 1 has a step to undo and one to redo.
    for (int row = 0; row < table->rowCount(); ++row)
        table->localArea(row)->reset();
    table->localArea(1)->setComment(QStringLiteral("Kept"));
    table->localArea(1)->setComment(QStringLiteral("Undone"));
    table->localArea(1)->undo();
    const QStringList before = AreaFuzzSupport::tableTexts(*table);
    const QList<QStringList> historiesBefore = AreaFuzzSupport::tableHistories(*table);

    const XmlHandlerRun run = xmlHandler(model);
    XmlFileHandler &handler = *run.handler;
    handler.setVersionType((data[0] & 0x04) ? 1 : -1);
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    const FuzzSupport::HeapWatch heap;
    const double started = FuzzSupport::threadMilliseconds();
    handler.setAreaModel(table);
    const bool parsed = handler.parse(&buffer);
    handler.resultAreas();
    const bool failed = !parsed || handler.importErrors() || !handler.isRootSeen();
    if (failed)
        handler.restoreSnapshot();
    else
        handler.recordImport();
    const double spent = FuzzSupport::threadMilliseconds() - started;

    // No more text than the file holds (a few characters per byte at most, as some encodings
    // give): nothing is expanded.
    FuzzSupport::require(*run.delivered <= 4LL * bytes.size());
    // Memory and time in proportion to the file, beyond what a table of four areas takes.
    FuzzSupport::require(heap.peakGrowth() <= 8LL * 1024 * 1024 + 16LL * bytes.size());
    FuzzSupport::require(spent <= 2000.0 + 0.2 * bytes.size());

    if (failed) {
        FuzzSupport::require(AreaFuzzSupport::tableTexts(*table) == before);
        FuzzSupport::require(AreaFuzzSupport::tableHistories(*table) == historiesBefore);
    } else {
        for (int row = 0; row < table->rowCount(); ++row) {
            AreaObject &area = *table->localArea(row);
            FuzzSupport::require(AreaFuzzSupport::withinEditorLimits(area));
            // Undo gives the area as it was before the import.
            const QString imported = table->localContent(row);
            if (imported != before.at(row)) {
                area.undo();
                FuzzSupport::require(table->localContent(row) == before.at(row));
                area.redo();
                FuzzSupport::require(table->localContent(row) == imported);
            }
        }
    }
    return 0;
}

QT_WARNING_POP
