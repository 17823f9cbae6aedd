#include "model/areas/arearegionlayout.h"

#include "model/regions/abstractregionfactory.h"
#include "model/regions/regionobject.h"

#include <QScopedValueRollback>

namespace {

// Whether one region line of the text form is the line of the region (type, id). Items are
// compared whole, so "Id=1" does not match "Id=10" nor "Type=1" match "Type=19".
bool isRegionLine(const QString &line, int type, int id)
{
    const QStringList items = line.split(QLatin1Char(':'));
    return items.contains(QStringLiteral("Type=%1").arg(type))
        && items.contains(QStringLiteral("Id=%1").arg(id));
}

} // namespace

AreaRegionLayout::AreaRegionLayout(AreaObject &area)
    : m_area(area)
{
}

QSharedPointer<AbstractRegionObject> AreaRegionLayout::addRegion(RegionType::RegionTypeEnum type)
{
    int n = 0;
    if (AreaObject::isCountedKind(type)) {
        n = m_area.regionCount(type);
        m_area.storeCount(type, n);
    }
    if (!m_area.m_regionFactory) {
        return {};
    }
    QSharedPointer<AbstractRegionObject> region(m_area.m_regionFactory->createRegion(n, type));
    if (!region) {
        m_area.updateCount(type);
        return {};
    }
    // One batch: a region taking over the new one's state announces nothing on its own.
    m_area.beginUpdate();
    region->setFieldOfView(m_area.m_fieldOfView);
    region->setTotalSteps(m_area.m_totalSteps);
    region->setStepCount(m_area.m_stepsCount);
    region->setStepsFactor(m_area.m_stepsFactor);
    if (type == RegionType::ProtectionRegion || type == RegionType::WarningRegion) {
        m_area.refreshParametersModel(region.data(), false);
        region->setOnDelayDefault(m_area.m_onDelay);
        region->setOffDelayDefault(m_area.m_offDelay);
        region->setOnDelay(m_area.m_onDelay);
        region->setOffDelay(m_area.m_offDelay);
    }
    const bool followsFirst = type == RegionType::ProtectionRegion || type == RegionType::MutingRegion;
    if (!m_area.isEmpty() && m_area.first()) {
        region->setMaxRange(followsFirst ? m_area.first()->maxRange() : m_area.m_maxRange);
        region->setMinRange(m_area.first()->minRange());
    } else if (m_area.m_maxRange > 0) {
        // The first region of an area takes the ranges the area was given before it held
        // regions; with none at all its outline could not survive a read of its text form.
        region->setMaxRange(m_area.m_maxRange);
        region->setMinRange(m_area.m_minRange);
    }
    if (followsFirst) {
        // Also for the first region of an area: a protection region's range always follows
        // the detection width, as it does once the region is read back from its text form.
        region->setMinDetectionWidth(m_area.m_minDetectionWidth);
    }

    if (type == RegionType::ProtectionRegion) {
        const QSharedPointer<AbstractRegionObject> present = m_area.regionAt(n);
        const bool takenOver = present && present->zoneType() == RegionType::ProtectionRegion;
        if (takenOver) {
            // A disabled protection region already holds this place: it takes over the new
            // region's state and stays the region the area (and its muting region) refers to.
            present->setContent(region->content(), QStringList());
            region = present;
        } else {
            m_area.connectRegion(region.data(), true);
            m_area.insert(n, region);
        }
        m_area.updateCount(RegionType::ProtectionRegion);
        if (!takenOver || !takeOverMutingRegion(region)) {
            m_area.addMutingRegion(region);
        }
    } else if (type == RegionType::MutingRegion) {
        m_area.connectRegion(region.data(), false);
        const int position = m_area.m_protectionCount + m_area.regionCount(RegionType::MutingRegion);
        m_area.insert(qBound(0, position, m_area.size()), region);
        m_area.resetHistoryWhenDone();
    } else {
        m_area.connectRegion(region.data(), true);
        m_area.append(region);
    }
    m_area.endUpdate();
    m_area.updateCount(type);
    return region;
}

void AreaRegionLayout::addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject)
{
    if (!m_area.m_muting || !m_area.m_regionFactory) {
        return;
    }
    const int n = m_area.regionCount(RegionType::MutingRegion);
    m_area.m_mutingCount = n;
    QSharedPointer<AbstractRegionObject> region(
        m_area.m_regionFactory->createRegion(n, RegionType::MutingRegion));
    if (!region) {
        return;
    }
    region->setMasterRegion(masterObject);
    region->setFieldOfView(m_area.m_fieldOfView);
    region->setTotalSteps(m_area.m_totalSteps);
    region->setStepCount(m_area.m_stepsCount);
    region->setStepsFactor(m_area.m_stepsFactor);
    if (masterObject) {
        region->setMaxRange(masterObject->maxRange());
        region->setMinRange(masterObject->minRange());
    }
    m_area.connectRegion(region.data(), false);
    m_area.insert(qBound(0, m_area.m_protectionCount + n, m_area.size()), region);
    m_area.resetHistoryWhenDone();
    m_area.updateCount(RegionType::MutingRegion);
}

bool AreaRegionLayout::takeOverMutingRegion(const QSharedPointer<AbstractRegionObject> &master)
{
    if (!m_area.m_muting || !master) {
        return false;
    }
    // The disabled muting region of a protection region that takes its place again is that
    // region's muting region: it follows it again, instead of a second muting region made for
    // it under a number another muting region holds. It is the one tied to the protection
    // region, or, before the ties are made, the one of the protection region's number.
    for (const auto &present : qAsConst(m_area)) {
        RegionObject *muting = AreaObject::regionObject(present);
        if (!muting || muting->zoneType() != RegionType::MutingRegion || muting->isEnabled()) {
            continue;
        }
        const QSharedPointer<AbstractRegionObject> followed = muting->masterRegion();
        if (followed != master && (followed || muting->id() != master->id())) {
            continue;
        }
        const int n = m_area.regionCount(RegionType::MutingRegion);
        muting->setId(n);
        muting->setZoneLabel(RegionType::MutingRegion);
        muting->setMasterRegion(master);
        muting->setEnabled(true);
        m_area.resetHistoryWhenDone();
        m_area.updateCount(RegionType::MutingRegion);
        return true;
    }
    return false;
}

void AreaRegionLayout::removeRegion(int position)
{
    if (position < 0 || position >= m_area.size()) {
        return;
    }
    // One batch: removing the muting region of a protection region is part of this change.
    m_area.beginUpdate();
    const QSharedPointer<AbstractRegionObject> region = m_area.takeAt(position);
    if (!region) {
        m_area.endUpdate();
        return;
    }
    const int type = region->zoneType();
    const int removedId = region->id();
    renumberAfterRemoval(type, removedId, m_area.regionCount(type));

    // Cut the region off first, so that resetting it is not announced as a change of the area.
    m_area.detachRegion(region.data());
    region->reset();

    if (m_area.m_muting && type == RegionType::ProtectionRegion) {
        if (RegionObject *muting = m_area.findRegionObject(RegionType::MutingRegion, removedId)) {
            muting->setMasterRegion(QSharedPointer<AbstractRegionObject>());
            m_area.removeRegion(RegionType::MutingRegion, removedId);
        }
    }
    if (type == RegionType::MutingRegion) {
        m_area.resetHistoryWhenDone();
    }
    m_area.updateCount(type);
    m_area.endUpdate();
}

void AreaRegionLayout::renumberAfterRemoval(int type, int removedId, int remaining)
{
    if (remaining <= 0 || !AreaObject::isCountedKind(type)) {
        return;
    }
    // Every later region of the kind moves down by one id, whatever the number left, so that
    // the ids keep running 0, 1, 2, ... in vector order.
    for (const auto &region : qAsConst(m_area)) {
        if (!region || region->zoneType() != type || region->id() <= removedId) {
            continue;
        }
        region->setId(region->id() - 1);
        // The label and the colour follow the new number: the second warning region that
        // becomes the first takes the first one's colour, as it has when the area is read back.
        if (RegionObject *object = AreaObject::regionObject(region)) {
            object->setZoneType(object->zoneType());
        }
    }
}

void AreaRegionLayout::removeRegion(int type, int id)
{
    const int n = type == AreaObject::AllRegions ? m_area.size() : m_area.regionCount(type);
    if (n <= 0 || id < 0 || id >= n) {
        return;
    }
    int position = m_area.regionIndexOffset(type) + id;
    if (type != AreaObject::AllRegions) {
        const QSharedPointer<AbstractRegionObject> expected = m_area.regionAt(position);
        if (!expected || int(expected->zoneType()) != type || expected->id() != id) {
            // The layout is not the usual one: remove the region itself, never a neighbour.
            position = m_area.indexOf(m_area.findRegion(type, id));
        }
    }
    if (position >= 0) {
        m_area.removeRegion(position);
    }
    const int after = type == AreaObject::AllRegions ? m_area.size() : m_area.regionCount(type);
    if (after == n) {
        removeByTextForm(type, id);
    }
}

void AreaRegionLayout::removeByTextForm(int type, int id)
{
    // The text read back brings the counts of its kinds to those it holds, which can call for
    // the same removal that failed: that one is not tried through the text form again, else the
    // read and the removal would call each other without end. The removal then removes
    // nothing, as the count loops expect of a removal that finds nothing.
    if (m_area.m_removingByTextForm) {
        return;
    }
    const QScopedValueRollback<bool> removing(m_area.m_removingByTextForm, true);
    const QStringList lines = m_area.content().split(m_area.m_fieldSeparator, Qt::KeepEmptyParts);
    QString text;
    for (const QString &line : lines) {
        if (!isRegionLine(line, type, id)) {
            text += line + m_area.m_fieldSeparator;
        }
    }
    m_area.setContent(text, QStringList());
}

void AreaRegionLayout::setRegionsCount(int type, int count)
{
    // One batch: the regions added or removed are one change, announced and recorded once.
    m_area.beginUpdate();
    bringToCount(type, count, nullptr);
    if (AreaObject::isCountedKind(type)) {
        m_area.storeCount(type, m_area.regionCount(type));
    }
    m_area.endUpdate();
}

void AreaRegionLayout::bringToCount(int type, int target, void (*added)(AreaObject &, AbstractRegionObject &))
{
    int number = m_area.regionCount(type);
    while (number > target) {
        m_area.removeRegion(type, number - 1);
        const int after = m_area.regionCount(type);
        if (after >= number) {
            break;
        }
        number = after;
    }
    // Regions are added by kind; "all regions" can only be brought down.
    while (number < target && type != AreaObject::AllRegions) {
        const QSharedPointer<AbstractRegionObject> region =
            m_area.addRegion(static_cast<RegionType::RegionTypeEnum>(type));
        if (!region) {
            break;
        }
        if (added) {
            added(m_area, *region);
        }
        const int after = m_area.regionCount(type);
        if (after <= number) {
            break;
        }
        number = after;
    }
}

void AreaRegionLayout::setRegionCount(int count)
{
    count = qMax(0, count);
    // The scanner's region count is what a normal area may hold. Area 0 holds its one reference
    // region whatever the count: the scanner is given a single reference outline (its centre,
    // and its minimum and maximum areas widened by the tolerance), and the write, the read, the
    // files and the editor's page must all mean the same region.
    if (m_area.m_id < 1) {
        count = qMin(count, 1);
    }
    if (m_area.size() == count) {
        return;
    }
    m_area.beginUpdate();
    while (m_area.size() > count) {
        m_area.removeLast();
    }
    while (m_area.size() < count) {
        if (m_area.m_sensorModel == SensorTypeInformation::MZC) {
            const auto kind = m_area.m_id > 0 ? RegionType::ProtectionRegion : RegionType::ReferenceRegion;
            if (!m_area.addRegion(kind)) {
                break;
            }
        } else if (m_area.m_id < 1) {
            if (!m_area.addRegion(RegionType::ReferenceRegion)) {
                break;
            }
        } else {
            if (!m_area.addRegion(RegionType::ProtectionRegion)) {
                break;
            }
            if (m_area.m_dualProtection) {
                m_area.addRegion(RegionType::ProtectionRegion);
            } else {
                m_area.addRegion(RegionType::WarningRegion);
                m_area.addRegion(RegionType::WarningRegion);
            }
        }
    }
    if (m_area.m_regionFactory) {
        m_area.m_regionFactory->initializeFirstRegion(m_area.m_id, m_area);
    }
    m_area.endUpdate();
}

void AreaRegionLayout::setDualProtectionEnabled(bool enabled)
{
    if (m_area.m_dualProtection == enabled) {
        return;
    }
    m_area.beginUpdate();
    m_area.m_dualProtection = enabled;
    const bool normal = m_area.m_id > 0;
    const struct {
        RegionType::RegionTypeEnum type;
        int target;
    } targets[] = {
        { RegionType::ProtectionRegion, normal ? (enabled ? 2 : 1) : 0 },
        { RegionType::WarningRegion, normal && !enabled ? 2 : 0 },
        { RegionType::ReferenceRegion, normal ? 0 : 1 },
    };
    for (const auto &target : targets) {
        if (target.target == 0) {
            removeEveryRegion(target.type);
            continue;
        }
        // Warning regions added here take the detection width and rain filter of the first region.
        bringToCount(target.type, target.target, [](AreaObject &area, AbstractRegionObject &region) {
            if (region.zoneType() == RegionType::WarningRegion && !area.isEmpty() && area.first()) {
                region.setMinDetectionWidth(area.first()->minDetectionWidth());
                region.setRainFilterEnable(area.first()->isRainFilterEnabled());
            }
        });
    }
    m_area.applyEnableRules();
    m_area.endUpdate();
}

void AreaRegionLayout::removeEveryRegion(int type)
{
    // A region the area's kind has disabled is not counted, yet it is written with the area:
    // left behind, it would come back as a stray region when the text is read.
    for (int position = m_area.size() - 1; position >= 0; --position) {
        const QSharedPointer<AbstractRegionObject> region = m_area.at(position);
        if (region && region->zoneType() == type) {
            m_area.removeRegion(position);
        }
    }
}

void AreaRegionLayout::setMutingEnabled(bool enabled)
{
    if (m_area.m_muting == enabled) {
        return;
    }
    m_area.beginUpdate();
    m_area.m_muting = enabled;
    if (enabled) {
        const int protections = m_area.regionCount(RegionType::ProtectionRegion);
        if (m_area.regionCount(RegionType::MutingRegion) == 0 && protections > 0) {
            for (int i = 0; i < protections; ++i) {
                m_area.addRegion(RegionType::MutingRegion);
            }
        }
    } else {
        removeEveryRegion(RegionType::MutingRegion);
    }
    m_area.applyEnableRules();
    m_area.endUpdate();
}

void AreaRegionLayout::setMutingItemEnabled(int index, bool enabled)
{
    if (m_area.m_mutingItems.value(index, false) == enabled) {
        return;
    }
    m_area.m_mutingItems.insert(index, enabled);
    m_area.beginUpdate();
    if (m_area.m_areaType == AreaObject::NormalAreaType && !enabled) {
        const QSharedPointer<AbstractRegionObject> region = m_area.regionAt(m_area.m_protectionCount + index);
        if (region && region->zoneType() == RegionType::MutingRegion) {
            region->reset();
        }
    }
    m_area.applyEnableRules();
    m_area.endUpdate();
}

void AreaRegionLayout::reset()
{
    m_area.beginUpdate();
    m_area.m_params.setComment(QString());
    m_area.setChangeState(true);
    if (m_area.m_sensorModel == SensorTypeInformation::MZC && m_area.m_id > 0) {
        m_area.setRegionsCount(RegionType::WarningRegion, 0);
        m_area.setRegionsCount(RegionType::ProtectionRegion, 1);
    }
    const AreaObject::RegionVector regions = m_area;
    for (const auto &region : regions) {
        if (region) {
            region->reset();
        }
    }
    if (m_area.scanSkipCount() != 0) {
        m_area.m_params.setScanSkipCount(0);
        m_area.updateRegionParamsModel();
    }
    m_area.endUpdate();
}
