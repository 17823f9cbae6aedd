// Area texts read into an area. Input: the text form (area line, then region lines).
// Checks: what the area writes after reading reads back into a fresh area and writes the
// same text again; an area holding a disabled protection or warning region is not compared
// (the counts of the text cover enabled regions only, so its layout is not kept).
#include "areafuzzsupport.h"
#include "fuzzsupport.h"
#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"

namespace {

QSharedPointer<AreaObject> freshArea(AbstractRegionFactory *factory)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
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

    const QSharedPointer<AreaObject> area = freshArea(&factory);
    area->setContent(text);
    const QString written = area->content();

    const QSharedPointer<AreaObject> again = freshArea(&factory);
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
