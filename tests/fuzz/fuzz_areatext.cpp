// Area texts read into an area. Input: the text form (area line, then region lines).
// Checks: what the area writes after reading reads back into a fresh area and writes the
// same text again; an area holding a disabled protection or warning region is not compared
// (the counts of the text cover enabled regions only, so its layout is not kept). The undo
// snapshot the read leaves is exactly what the area writes (the read may keep its own text as
// the snapshot only when it is those characters).
#include "areafuzzsupport.h"
#include "fuzzsupport.h"
#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"

namespace {

// An area that keeps the last undo snapshot it gave.
class SnapshotArea : public AreaObject
{
public:
    using AreaObject::AreaObject;

    QString currentSnapshot() const override
    {
        m_last = AreaObject::currentSnapshot();
        m_taken = true;
        return m_last;
    }

    mutable QString m_last;
    mutable bool m_taken = false;
};

QSharedPointer<SnapshotArea> freshArea(AbstractRegionFactory *factory)
{
    QSharedPointer<SnapshotArea> area(new SnapshotArea(nullptr, factory));
    area->setId(1);
    area->setVersionType(7, SensorTypeInformation::RV);
    area->setRegionCount(3);
    area->setEnabled(true);
    return area;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static KRM_RV_RegionFactory factory;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    const QSharedPointer<SnapshotArea> area = freshArea(&factory);
    area->m_taken = false;
    area->setContent(text);
    const QString written = area->content();
    if (area->m_taken)
        FuzzSupport::require(area->m_last == written);

    const QSharedPointer<SnapshotArea> again = freshArea(&factory);
    again->setContent(written);
    const QString rewritten = again->content();
    const bool countedRegionsEnabled = AreaFuzzSupport::countedRegionsEnabled(*area);
    if (countedRegionsEnabled)
        AreaFuzzSupport::reportDifference(written, rewritten);
    if (countedRegionsEnabled)
        FuzzSupport::require(rewritten == written);
    FuzzSupport::require(area->regionCount(RegionType::ProtectionRegion) <= AreaObject::MaxRegionsOfKind);
    FuzzSupport::require(area->regionCount(RegionType::WarningRegion) <= AreaObject::MaxRegionsOfKind);
    return 0;
}
