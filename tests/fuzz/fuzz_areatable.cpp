// Pastes, whole-table texts and drops into an area table. Input: a control byte, then three
// parts cut at 0x01: an area text that is copied and pasted, a whole-table text, and the
// strings of a drop (cut at 0x02).
// Checks: a pasted or dropped area writes back and reads back equal; a refused drop changes
// nothing; an accepted one adds exactly its areas.
#include "areafuzzsupport.h"
#include "fuzzsupport.h"
#include "model/areas/abstractareatablemodel.h"
#include "model/areas/areatablemodel.h"

#include <QDataStream>
#include <QMimeData>

namespace {

// A row's area text read back into the row gives the same text. The counts of an area's
// text cover enabled regions only, so an area holding a disabled protection or warning
// region does not keep its layout; it is not compared.
void requireRoundTrip(AreaTableModel &table, int row)
{
    if (!AreaFuzzSupport::countedRegionsEnabled(*table.localArea(row)))
        return;
    const QString text = table.localAreaContent(row);
    table.setLocalAreaContent(row, text);
    AreaFuzzSupport::reportDifference(text, table.localAreaContent(row));
    FuzzSupport::require(table.localAreaContent(row) == text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const int control = data[0];
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data + 1, size - 1), 3);

    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(4);
    table.setDropRemovalGrace(0);

    // Copy and paste.
    table.setLocalAreaContent(1, QString::fromUtf8(parts.at(0)));
    table.copyArea(1);
    table.setRestRegions(control & 7);
    table.pasteArea(2);
    requireRoundTrip(table, 1);
    requireRoundTrip(table, 2);

    // Whole-table text.
    if (control & 0x80)
        table.setRemoteContent(QString::fromUtf8(parts.at(1)));
    else
        table.setLocalContent(QString::fromUtf8(parts.at(1)));

    // A drop.
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    const QList<QByteArray> strings = parts.at(2).split('\x02');
    for (const QByteArray &string : strings)
        stream << QString::fromUtf8(string);
    QMimeData mime;
    mime.setData(QString::fromLatin1(AbstractAreaTableModel::MimeType), payload);
    const int rowsBefore = table.rowCount();
    const QString localBefore = table.localContent();
    const int row = ((control >> 3) & 7) - 1;
    if (table.dropMimeData(&mime, Qt::MoveAction, row, 0, QModelIndex())) {
        FuzzSupport::require(table.rowCount() == rowsBefore + strings.size());
        for (int i = 0; i < strings.size(); ++i)
            requireRoundTrip(table, row + i);
    } else {
        FuzzSupport::require(table.rowCount() == rowsBefore);
        FuzzSupport::require(table.localContent() == localBefore);
    }
    QCoreApplication::processEvents();
    return 0;
}
