#pragma once

#include "files/xml/xmlfilehandler.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

// Shared by the area fuzz targets (header only).
namespace AreaFuzzSupport {

// Whether every protection and warning region of the area is enabled. The counts of an
// area's text cover enabled regions only, so an area holding a disabled one does not read
// back into the same layout.
inline bool countedRegionsEnabled(const AreaObject &area)
{
    for (const auto &region : area) {
        if (!region || region->isEnabled())
            continue;
        const int kind = int(region->zoneType());
        if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion)
            return false;
    }
    return true;
}

// Prints where two texts part, for a failed check.
inline void reportDifference(const QString &written, const QString &rewritten)
{
    if (written == rewritten)
        return;
    // ZW_DUMP_TEXTS=1 prints both texts whole, for a difference the excerpt does not explain.
    if (qEnvironmentVariableIsSet("ZW_DUMP_TEXTS"))
        qWarning("WRITTEN\n%s\nREWRITTEN\n%s", qPrintable(written), qPrintable(rewritten));
    int at = 0;
    while (at < written.size() && at < rewritten.size() && written.at(at) == rewritten.at(at))
        ++at;
    qWarning("differ at %d of %d/%d\nwritten   ...%s\nrewritten ...%s", at, int(written.size()), int(rewritten.size()),
             qPrintable(written.mid(qMax(0, at - 200), 300)), qPrintable(rewritten.mid(qMax(0, at - 200), 300)));
}

// The table an XML import reads into, one a model (0 RV, 1 MZC, 2 RVA), made on first use: four
// enabled rows of three regions, with the ranges the editor gives its areas, so that a reset
// area and its text agree.
inline AreaTableModel *xmlTable(int model)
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

// Every row's text.
inline QStringList tableTexts(const AreaTableModel &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.localContent(row));
    return texts;
}

// Every area's undo history: position and snapshots.
inline QList<QStringList> tableHistories(const AreaTableModel &table)
{
    QList<QStringList> histories;
    for (int row = 0; row < table.rowCount(); ++row) {
        const UndoRedoSupport::History history = table.localArea(row)->history();
        histories.append(QStringList(QString::number(history.currentIndex)) + history.snapshots);
    }
    return histories;
}

// Whether an imported area stays within what the area editor holds: its region counts and a
// full scan's steps a region.
inline bool withinEditorLimits(const AreaObject &area)
{
    const int protections = area.regionCount(RegionType::ProtectionRegion);
    if (protections > AreaObject::MaxProtectionRegions
        || area.regionCount(RegionType::WarningRegion) > AreaObject::MaxWarningRegions
        || area.regionCount(RegionType::MutingRegion) > protections)
        return false;
    for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
        const RegionObject *region = area.regionObjectAt(i);
        if (region && region->pointCount() > XmlFileHandler::FullSteps)
            return false;
    }
    return true;
}

} // namespace AreaFuzzSupport
