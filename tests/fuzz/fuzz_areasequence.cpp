// Area sequence rows loaded from a file or a scanner. Input: an area count byte, a flag byte
// (bit 0 the encoder function), a count byte n and n static area bytes (handed over ascending,
// without duplicates and without 255, as the function page gathers them from the encoder
// patterns), then entries of an area id byte, a length byte and that many destination bytes. The page takes the counts and
// entries, gets one click on "Select all combinations" and hands its rows back. Checks: every
// row id belongs to the table and stands once per row; a loaded row goes only to other rows,
// each once, in the order of its entry; after the click every destination is a
// row's area; the box shows the table's combined state; the editor's area list never reaches
// past the rows.
#include "fuzzsupport.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "encoder/sequence/areasequencetable.h"
#include "encoder/sequence/areasequencetabledelegate.h"
#include "encoder/sequence/areasequencetablemodel.h"

#include <QCheckBox>
#include <QSet>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 16 * 1024)
        return 0;
    size_t at = 0;
    const int areaCount = data[at++] % 177;
    const bool encoder = data[at++] & 0x01;
    const int staticCount = data[at++];
    QList<int> staticAreas;
    for (int i = 0; i < staticCount && at < size; ++i) {
        const int area = data[at++];
        if (area != 255 && !staticAreas.contains(area))
            staticAreas << area;
    }
    std::sort(staticAreas.begin(), staticAreas.end());
    QVector<AreaSequenceDestination> entries;
    while (at + 2 <= size) {
        const int areaId = data[at++];
        const int length = data[at++];
        QVector<int> destination;
        for (int i = 0; i < length && at < size; ++i)
            destination << data[at++];
        entries << AreaSequenceDestination(nullptr, areaId, destination);
    }

    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(areaCount);
    page.setStaticAreas(staticAreas);
    page.setEncoderEnabled(encoder);
    page.setAreaSequence(entries);

    auto *table = page.findChild<AreaSequenceTable *>();
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("selectAllCheck"));
    FuzzSupport::require(table && box);
    AreaSequenceTableModel *model = table->sequenceModel();
    auto *delegate = qobject_cast<AreaSequenceTableDelegate *>(table->itemDelegate());
    FuzzSupport::require(delegate);

    const QVector<AreaSequenceDestination> loaded = page.actualAreaSequence();
    QList<int> rowIds;
    for (const AreaSequenceDestination &row : loaded)
        rowIds << row.areaId();
    const QSet<int> rowSet(rowIds.begin(), rowIds.end());
    // Entries of areas that are rows carry their lists in their order, each other row's area
    // once; their own area, repeats and areas that are no row are left out.
    for (const AreaSequenceDestination &entry : entries) {
        const int row = rowIds.indexOf(entry.areaId());
        if (row >= 0 && rowIds.count(entry.areaId()) == 1) {
            bool later = false;
            for (int i = entries.indexOf(entry) + 1; i < entries.size(); ++i)
                later = later || entries.at(i).areaId() == entry.areaId();
            QVector<int> kept;
            for (int area : entry.destination()) {
                if (area != entry.areaId() && rowSet.contains(area) && !kept.contains(area))
                    kept << area;
            }
            if (!later)
                FuzzSupport::require(loaded.at(row).destination() == kept);
        }
    }
    for (const AreaSequenceDestination &row : loaded) {
        FuzzSupport::require(!row.destination().contains(row.areaId()));
        for (int area : row.destination())
            FuzzSupport::require(rowSet.contains(area) && row.destination().count(area) == 1);
    }
    for (int row = -1; row <= loaded.size(); ++row) {
        const QVector<int> choices = delegate->selectableAreas(row);
        FuzzSupport::require(choices.size() <= loaded.size());
        for (int area : choices)
            FuzzSupport::require(rowSet.contains(area));
    }

    box->click();
    const QVector<AreaSequenceDestination> rows = page.actualAreaSequence();
    FuzzSupport::require(rows.size() == loaded.size());
    for (int i = 0; i < rows.size(); ++i) {
        FuzzSupport::require(rows.at(i).areaId() == rowIds.at(i));
        for (int area : rows.at(i).destination())
            FuzzSupport::require(rowSet.contains(area));
        FuzzSupport::require(rows.at(i).allAssigned() == (rows.at(i).destination().size() + 1 == rows.size()));
    }
    FuzzSupport::require(box->checkState() == model->allCombinationState());
    FuzzSupport::require(page.hasDestinationInEveryRow() == model->hasDestinationInEveryRow());
    return 0;
}
