// Text pasted into the point table of a full-resolution region. Input: a mode byte (bit 0 the
// coordinate type, bit 1 the sensor flip, bits 2-7 the rotation in 6-degree steps), then the
// pasted text. Checks: the region keeps its grid, no step lies beyond the maximum range, no
// control point without distance, and the table shows one row per control point plus at most
// the add row.
#include "fuzzsupport.h"
#include "areas/points/controlstablemodel.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    RegionFactory factory;
    std::unique_ptr<RegionObject> region(qobject_cast<RegionObject *>(
        factory.createRegion(0, (data[0] & 0x04) ? RegionType::ProtectionRegion : RegionType::WarningRegion)));
    FuzzSupport::require(region != nullptr);
    region->setMinRange(0.0);
    region->setMaxRange(5300.0);
    const int steps = region->pointCount();

    ControlsTableModel model;
    model.setRegion(region.get());
    model.setCoordinateType((data[0] & 0x01) ? ControlsTableModel::PolarCoordinate
                                             : ControlsTableModel::CartesianCoordinate);
    model.setFlipped(data[0] & 0x02);
    model.setRotation((data[0] >> 2) * 6.0);
    model.setMinSensorRange(90.0);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    model.pasteContent(text);

    FuzzSupport::require(region->pointCount() == steps);
    FuzzSupport::require(region->controlPointCount() <= steps);
    for (const RegionPoint &p : region->points()) {
        FuzzSupport::require(p.distance >= 0 && p.distance <= 5300);
        FuzzSupport::require(!p.vertex || p.distance > 0);
    }
    const int rows = model.rowCount();
    FuzzSupport::require(rows == region->controlPointCount() + (region->controlPointCount() < steps ? 1 : 0));
    for (int row = 0; row < rows; ++row)
        FuzzSupport::require(model.data(model.index(row, 1), Qt::EditRole).isValid());
    return 0;
}
