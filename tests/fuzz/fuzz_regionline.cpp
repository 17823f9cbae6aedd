// Region lines read into a region of each kind. Input: a kind selector byte, then the line.
// Checks: what a region writes after reading reads back into a fresh region made as the
// first one was and writes the same text again (text -> region -> text -> region -> text).
#include "fuzzsupport.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"

#include <memory>

namespace {

// A region as an area gets it: from the factory. A protection region's range then follows
// its detection width, as after any read of a line (the factory leaves the range at 0).
std::unique_ptr<RegionObject> makeRegion(RegionType::RegionTypeEnum kind)
{
    static KRM_RV_RegionFactory factory;
    std::unique_ptr<AbstractRegionObject> region(factory.createRegion(0, kind));
    auto *object = dynamic_cast<RegionObject *>(region.get());
    FuzzSupport::require(object);
    region.release();
    object->setMinDetectionWidth(object->minDetectionWidth());
    return std::unique_ptr<RegionObject>(object);
}

const RegionType::RegionTypeEnum kinds[] = {RegionType::ProtectionRegion, RegionType::WarningRegion,
                                            RegionType::ReferenceRegion, RegionType::MutingRegion};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const RegionType::RegionTypeEnum kind = kinds[data[0] % 4];
    const bool preserve = data[0] & 0x10;
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const std::unique_ptr<RegionObject> region = makeRegion(kind);
    region->setContent(line, preserve ? QStringList{QStringLiteral("preserve")} : QStringList());
    const QString written = region->content();

    const std::unique_ptr<RegionObject> again = makeRegion(kind);
    again->setContent(written);
    const QString rewritten = again->content();
    if (rewritten != written) {
        int at = 0;
        while (at < written.size() && at < rewritten.size() && written.at(at) == rewritten.at(at))
            ++at;
        qWarning("differ at %d of %d/%d\nwritten   ...%s\nrewritten ...%s", at, int(written.size()),
                 int(rewritten.size()), qPrintable(written.mid(qMax(0, at - 200), 300)),
                 qPrintable(rewritten.mid(qMax(0, at - 200), 300)));
    }
    FuzzSupport::require(rewritten == written);
    return 0;
}
