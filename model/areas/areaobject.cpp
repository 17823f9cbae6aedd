/*
 * Holds one area as a vector of shared regions, together with its label, ranges, parameters and
 * undo history, and keeps these in step. Changes run in batches: the area's own signals are
 * blocked while one is open, and closing it emits areaChanged, whose handler ties muting regions
 * to their masters and then records a snapshot or restarts the history. Signals from connected
 * regions and from the parameters feed into the same path. Work on the region list goes to
 * AreaRegionLayout and the text form to AreaTextForm; undo and redo restore an area by reading
 * such a text back.
 */
#include "model/areas/areaobject.h"

#include "model/regions/abstractregionfactory.h"
#include "model/areas/areapicture.h"
#include "model/areas/arearegionlayout.h"
#include "model/areas/areatextform.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QJsonArray>

namespace {

bool anyKind(int) { return true; }
// Muting regions take the range of the protection regions: setProtectionRange reaches both kinds
// through this predicate.
bool protectionOrMuting(int t) { return t == RegionType::ProtectionRegion || t == RegionType::MutingRegion; }
bool warningOnly(int t) { return t == RegionType::WarningRegion; }
bool referenceOnly(int t) { return t == RegionType::ReferenceRegion; }

} // namespace

AreaObject::AreaObject(QObject *parent, AbstractRegionFactory *factory)
    : QObject(parent)
    , m_regionFactory(factory)
{
    connect(&m_params, &SafetyAreaParams::paramsChanged, this, &AreaObject::paramsChanged);
    // Connected at construction because Qt calls slots in the order of connection: the muting ties
    // and the snapshot are done before a listener connected later hears of the change.
    connect(this, &AreaObject::areaChanged, this, &AreaObject::onAreaChanged);
}

AreaObject::~AreaObject()
{
    // Regions may outlive the area through other shared pointers; they must not call back.
    for (const auto &region : qAsConst(*this)) {
        if (region) {
            // This also drops the rain filter lambdas of connectRegion, since they were connected
            // with the area as their context object.
            disconnect(region.data(), nullptr, this, nullptr);
        }
    }
    clear();
}

// ---------------------------------------------------------------------------------------------
// Assignment

AreaObject &AreaObject::operator=(const AreaObject &other)
{
    assignFrom(other, true);
    return *this;
}

// An area assigned through its undo part is still copied whole, history included. Another kind of
// object hands over only what the base class holds.
UndoRedoSupport &AreaObject::operator=(const UndoRedoSupport &other)
{
    if (const auto *area = dynamic_cast<const AreaObject *>(&other)) {
        assignFrom(*area, true);
    } else {
        UndoRedoSupport::operator=(other);
    }
    return *this;
}

// Here an area is copied without its history: the target keeps its own, and the copied state
// reaches it as one more change when the batch closes. An object that is not an area changes
// nothing.
BatchUpdateSupport &AreaObject::operator=(const BatchUpdateSupport &other)
{
    if (const auto *area = dynamic_cast<const AreaObject *>(&other)) {
        assignFrom(*area, false);
    }
    return *this;
}

void AreaObject::assignFrom(const AreaObject &other, bool withHistory)
{
    // Leaving before the batch opens means that a self-assignment announces nothing and records no
    // snapshot.
    if (&other == this) {
        return;
    }
    beginUpdate();
    if (withHistory) {
        UndoRedoSupport::operator=(other);
    }
    m_id = other.m_id;
    m_fieldSeparator = other.m_fieldSeparator;
    m_paramSeparator = other.m_paramSeparator;
    m_enabled = other.m_enabled;
    m_fieldOfView = other.m_fieldOfView;
    m_maxRange = other.m_maxRange;
    m_minRange = other.m_minRange;
    m_label = other.m_label;
    m_regionFactory = other.m_regionFactory;
    setRegionCount(other.size());
    // Region contents are copied pair by pair into the objects this area already holds, so the
    // copy shares no region with its source. The smaller size bounds the loop in case the layout
    // ends up with a different number of regions than was asked for; a null on either side is
    // passed over.
    const int common = qMin(size(), other.size());
    for (int i = 0; i < common; ++i) {
        if (at(i) && other.at(i)) {
            at(i)->copyFrom(other.at(i).data());
        }
    }
    endUpdate();
}

RegionObject *AreaObject::regionObject(const QSharedPointer<AbstractRegionObject> &region)
{
    return qobject_cast<RegionObject *>(region.data());
}

bool AreaObject::isCountedKind(int type)
{
    return type == RegionType::ProtectionRegion || type == RegionType::WarningRegion
        || type == RegionType::MutingRegion;
}

// ---------------------------------------------------------------------------------------------
// Mix-in hooks

QString AreaObject::textFormLike(const QString &text) const
{
    // An empty text stands for nothing having been read, so it goes straight to the written form.
    if (!text.isEmpty() && AreaTextForm::matches(*this, text))
        return text;
    return content();
}

QString AreaObject::currentSnapshot() const
{
    // At the end of a read the text just read is kept as the snapshot (shared, not copied) when
    // writing the area gives exactly its characters; anything else is stored as written. Either
    // way the snapshot is exactly the area's text form.
    return textFormLike(m_readText);
}

QString AreaObject::currentSnapshotAtReset(const QString &latest) const
{
    // After a held load the text read last is the likely state; otherwise an area whose history
    // starts anew often has not changed since its last snapshot.
    return textFormLike(m_readText.isEmpty() ? latest : m_readText);
}

void AreaObject::restoreSnapshot(const QString &snapshot)
{
    // Whether an area is in use is the table's to say (the laser-off area, reference
    // monitoring), not a step of the area's history: undo and redo leave it as it is.
    const bool enabled = m_enabled;
    setContent(snapshot, QStringList());
    if (m_enabled != enabled) {
        // setEnabled opens no batch of its own when it switches the area off. This one makes sure
        // that areaChanged follows in both directions.
        beginUpdate();
        setEnabled(enabled);
        endUpdate();
    }
}

bool AreaObject::isUndoRedoEnabled() const
{
    return m_id != m_noLaserAreaNumber;
}

void AreaObject::undoHistoryChanged()
{
    // The text read last serves only until the history next changes. After that a snapshot is
    // written afresh unless another text has been read.
    m_readText.clear();
    emit undoStackChanged();
}

void AreaObject::batchStarted()
{
    // Signals emitted by the area while they are blocked are lost, not queued, so a signal that
    // listeners must hear belongs after the batch. Signals of the regions still arrive, because
    // only the area as a sender is blocked.
    blockSignals(true);
}

void AreaObject::batchEnded()
{
    blockSignals(false);
    // Has to come after the unblocking, or neither the listeners nor onAreaChanged would be called
    // and no snapshot would be taken.
    emit areaChanged();
}

void AreaObject::onAreaChanged()
{
    // Tying a muting region to its master may make that region signal a change. The flag makes
    // onRegionChanged and paramsChanged ignore this, as they would otherwise open a new batch and
    // lead back here. The ties come before the snapshot so that it records them.
    m_inAfterChange = true;
    tieMutingRegions();
    m_inAfterChange = false;
    // While snapshots are held this way, a pending history reset and the text read last stay in
    // place for the first change after the hold.
    if (m_holdSnapshot) {
        return;
    }
    // One region in continuous operation is enough to keep the state out of the history. Of ten
    // changes during such an operation none is pushed; the first change announced after it has
    // ended records the result as a single step.
    bool continuous = false;
    for (const auto &region : qAsConst(*this)) {
        if (region && region->continuousOperation()) {
            continuous = true;
            break;
        }
    }
    // A pending reset takes precedence over a push and is carried out even when snapshots are held
    // by m_snapshotsHeld or a region is in continuous operation.
    if (m_historyResetPending) {
        m_historyResetPending = false;
        resetHistory();
    } else if (!m_snapshotsHeld && !continuous) {
        pushSnapshot();
    }
    // The text read last has served its snapshot, or the area has changed since it was read.
    m_readText.clear();
}

void AreaObject::resetHistoryWhenDone()
{
    // A state taken back by undo or redo is in the history already, and the history being
    // walked must stay whole, whatever layouts the text passes through on the way.
    if (isRestoring()) {
        return;
    }
    // Inside a batch the area may be half changed, so the reset is only noted here and
    // onAreaChanged carries it out on the finished state.
    if (updateDepth() > 0) {
        m_historyResetPending = true;
    } else {
        resetHistory();
    }
}

void AreaObject::tieMutingRegions()
{
    if (!m_muting) {
        return;
    }
    // Pairs regions by id: muting region 0 gets protection region 0, muting region 1 gets
    // protection region 1. This relies on the enabled muting regions having ids from 0 up to the
    // count. An existing master is kept, and a muting region without a matching protection region
    // stays untied.
    const int count = regionCount(RegionType::MutingRegion);
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<AbstractRegionObject> protection = findRegion(RegionType::ProtectionRegion, i);
        RegionObject *muting = findRegionObject(RegionType::MutingRegion, i);
        if (protection && muting && !muting->masterRegion()) {
            muting->setMasterRegion(protection);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Region queries

int AreaObject::regionCount(int type) const
{
    // AllRegions gives the length of the list, null and disabled entries included, whereas a count
    // by type takes enabled regions only. The sum over the types can therefore be smaller than
    // this number.
    if (type == AllRegions) {
        return size();
    }
    int count = 0;
    for (const auto &region : *this) {
        if (region && region->isEnabled() && region->zoneType() == type) {
            ++count;
        }
    }
    return count;
}

QSharedPointer<AbstractRegionObject> AreaObject::regionAt(int position) const
{
    if (position < 0 || position >= size()) {
        return {};
    }
    return at(position);
}

RegionObject *AreaObject::regionObjectAt(int position) const
{
    return regionObject(regionAt(position));
}

QSharedPointer<AbstractRegionObject> AreaObject::findRegion(int type, int id) const
{
    // The search runs from the back, so of several regions with the same type and id the last one
    // is returned. Disabled regions are found too, unlike in regionCount.
    for (int i = size() - 1; i >= 0; --i) {
        const auto &region = at(i);
        if (region && region->zoneType() == type && region->id() == id) {
            return region;
        }
    }
    return {};
}

RegionObject *AreaObject::findRegionObject(int type, int id) const
{
    return regionObject(findRegion(type, id));
}

// Gives the position at which the regions of a type begin, in the order protection, muting,
// warning. Each protection region is taken to have one muting region while muting is on: with 2
// protection regions, muting starts at 2 and warning at 4, or at 2 without muting.
int AreaObject::regionIndexOffset(int type) const
{
    const int protections = regionCount(RegionType::ProtectionRegion);
    if (type == RegionType::MutingRegion) {
        return protections;
    }
    if (type == RegionType::WarningRegion) {
        return m_muting ? 2 * protections : protections;
    }
    return 0;
}

// Translates an index that counts protection and then warning regions into a position in the list,
// where the muting regions lie between them. With muting on, 2 protection regions and a warning
// region, index 1 stays 1 and index 2 becomes 4. Without warning regions there is nothing to skip
// to, and index 2 stays 2, the first muting region.
int AreaObject::regionPosition(int index) const
{
    if (!m_muting) {
        return index;
    }
    const int protections = regionCount(RegionType::ProtectionRegion);
    if (index < protections) {
        return index;
    }
    return regionCount(RegionType::WarningRegion) > 0 ? index + protections : index;
}

int AreaObject::regionIndexFromPage(int pageIndex) const
{
    return regionPosition(pageIndex);
}

// ---------------------------------------------------------------------------------------------
// Aggregate queries

bool AreaObject::isValid() const
{
    for (const auto &region : *this) {
        if (!region || !region->isEnabled()) {
            continue;
        }
        // An enabled region that is not a RegionObject cannot be asked, and makes the area
        // invalid. Null and disabled regions have no say, so an area without enabled regions is
        // valid.
        const RegionObject *object = regionObject(region);
        if (!object || !object->isValid()) {
            return false;
        }
    }
    return true;
}

bool AreaObject::hasUniformMinDetectionWidth(int &width) const
{
    // The width stays -1 when the result is true but there is nothing to measure: in the no-laser
    // area or without protection regions. When the widths differ, it holds that of the first
    // protection region.
    width = -1;
    if (isNoLaserArea()) {
        return true;
    }
    bool first = true;
    for (const auto &region : *this) {
        if (!region || region->zoneType() != RegionType::ProtectionRegion) {
            continue;
        }
        if (first) {
            width = region->minDetectionWidth();
            first = false;
        } else if (region->minDetectionWidth() != width) {
            return false;
        }
    }
    return true;
}

bool AreaObject::hasRainFilter() const
{
    for (const auto &region : *this) {
        if (region && region->isRainFilterEnabled()) {
            return true;
        }
    }
    return false;
}

bool AreaObject::isRainFilterEnabled() const
{
    return hasRainFilter();
}

bool AreaObject::isDefault() const
{
    for (const auto &region : *this) {
        if (region && !region->isDefault()) {
            return false;
        }
    }
    // The comment belongs to the area, not to a region, so it has to be checked separately.
    return comment().isEmpty();
}

bool AreaObject::isChanged() const
{
    for (const auto &region : *this) {
        if (region && region->changeState()) {
            return true;
        }
    }
    return false;
}

bool AreaObject::hasScanSkip() const
{
    return scanSkipCount() != 0;
}

bool AreaObject::isNoLaserArea() const
{
    return m_id == m_noLaserAreaNumber;
}

bool AreaObject::isNoLaserAreaNumber(int id) const
{
    // A stored number of -1 means that no such area has been set, so an id of -1 does not match
    // it.
    return id == m_noLaserAreaNumber && m_noLaserAreaNumber != -1;
}

QPixmap AreaObject::toPixmap() const
{
    return AreaPicture::render(*this);
}

bool AreaObject::isCommentAcceptable(const QString &text) const
{
    if (!SafetyAreaParams::isCommentAcceptable(text)) {
        return false;
    }
    for (const QString &separator : { m_keyValueSeparator, m_paramSeparator, m_fieldSeparator }) {
        // A separator inside the comment could not be told from one that divides the area's text.
        // An empty separator is passed over because QString finds the empty string in every text,
        // which would refuse every comment.
        if (!separator.isEmpty() && text.contains(separator)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Fan-out setters

template<typename Predicate, typename Operation>
void AreaObject::forRegions(Predicate predicate, Operation operation)
{
    // The batch turns the many region changes into one areaChanged and at most one snapshot. It is
    // opened even if the predicate picks no region, so the announcement comes either way.
    beginUpdate();
    // Iterate a copy: a region reacting to the change must not invalidate the loop.
    const RegionVector regions = *this;
    for (const auto &region : regions) {
        if (region && predicate(region->zoneType())) {
            operation(region.data());
        }
    }
    endUpdate();
}

// Does nothing for an equal value: no batch, no announcement, no undo step. The result tells the
// caller whether to emit its own signal, which it does after the batch here has closed and signals
// pass again. The operation runs before the call returns, so it may capture local values by
// reference.
template<typename T, typename Operation>
bool AreaObject::storeAndFanOut(T &member, const T &value, Operation operation)
{
    if (member == value) {
        return false;
    }
    member = value;
    forRegions(anyKind, operation);
    return true;
}

void AreaObject::setTotalSteps(double steps)
{
    storeAndFanOut(m_totalSteps, steps, [steps](AbstractRegionObject *r) { r->setTotalSteps(steps); });
}

void AreaObject::setStepsCount(double stepsCount)
{
    storeAndFanOut(m_stepsCount, stepsCount,
                   [stepsCount](AbstractRegionObject *r) { r->setStepCount(stepsCount); });
}

void AreaObject::setStepsFactor(int stepsFactor)
{
    if (storeAndFanOut(m_stepsFactor, stepsFactor,
                       [stepsFactor](AbstractRegionObject *r) { r->setStepsFactor(stepsFactor); })) {
        emit onStepsFactorChanged(stepsFactor);
    }
}

// Unlike the setters built on storeAndFanOut, this one does not compare first: each call reaches
// the regions again and announces the area, even for an unchanged value.
void AreaObject::setTolerance(int tolerance)
{
    m_tolerance = tolerance;
    forRegions(anyKind, [tolerance](AbstractRegionObject *r) { r->setTolerance(tolerance); });
}

void AreaObject::setResponseTime(int value)
{
    storeAndFanOut(m_responseTime, value, [value](AbstractRegionObject *r) { r->setResponseTime(value); });
}

void AreaObject::setReferenceResponseTime(int value)
{
    // Looks before it writes, because forRegions would announce the area even if no value changed.
    // One reference region that differs, or that is not a RegionObject and cannot be compared, is
    // enough to write them all.
    bool differs = false;
    for (const auto &region : qAsConst(*this)) {
        if (!region || !referenceOnly(region->zoneType()))
            continue;
        const auto *object = qobject_cast<const RegionObject *>(region.data());
        if (!object || object->responseTime() != value)
            differs = true;
    }
    if (differs)
        forRegions(referenceOnly, [value](AbstractRegionObject *r) { r->setResponseTime(value); });
}

void AreaObject::setOnDelay(int delay)
{
    m_onDelay = delay;
    forRegions(anyKind, [delay](AbstractRegionObject *r) {
        r->setOnDelay(delay);
        // The default moves along with the delay, so both carry the same value afterwards.
        r->setOnDelayDefault(delay);
    });
}

void AreaObject::setOffDelay(int delay)
{
    m_offDelay = delay;
    forRegions(anyKind, [delay](AbstractRegionObject *r) {
        r->setOffDelay(delay);
        r->setOffDelayDefault(delay);
    });
}

void AreaObject::setMaxRange(double maxRange)
{
    storeAndFanOut(m_maxRange, maxRange, [maxRange](AbstractRegionObject *r) { r->setMaxRange(maxRange); });
}

void AreaObject::setMinRange(double minRange)
{
    storeAndFanOut(m_minRange, minRange, [minRange](AbstractRegionObject *r) { r->setMinRange(minRange); });
}

void AreaObject::setProtectionRange(double range)
{
    // The range goes to the regions only; m_maxRange keeps the value given to setMaxRange.
    forRegions(protectionOrMuting, [range](AbstractRegionObject *r) { r->setMaxRange(range); });
}

void AreaObject::setWarningRange(double range)
{
    forRegions(warningOnly, [range](AbstractRegionObject *r) { r->setMaxRange(range); });
}

void AreaObject::setMinDetectionWidth(int value)
{
    m_minDetectionWidth = value;
    forRegions(isCountedKind, [value](AbstractRegionObject *r) { r->setMinDetectionWidth(value); });
}

void AreaObject::setRainFilterEnable(bool isEnable)
{
    // Reference regions are left out, as they are in setMinDetectionWidth.
    forRegions(isCountedKind, [isEnable](AbstractRegionObject *r) { r->setRainFilterEnable(isEnable); });
}

void AreaObject::setFieldOfView(QPainterPath field)
{
    if (storeAndFanOut(m_fieldOfView, field,
                       [&field](AbstractRegionObject *r) { r->setFieldOfView(field); })) {
        emit fieldOfViewChanged(field);
    }
}

void AreaObject::setSupportsDetached(bool state)
{
    if (storeAndFanOut(m_supportsDetached, state,
                       [state](AbstractRegionObject *r) { r->setSupportsDetached(state); })) {
        emit supportsDetachedChanged(state);
    }
}

// ---------------------------------------------------------------------------------------------
// Other slots

void AreaObject::setNoLaserAreaNumber(int id)
{
    if (m_noLaserAreaNumber == id) {
        return;
    }
    m_noLaserAreaNumber = id;
    // Whether the area is the no-laser area depends on this number, so the change is announced
    // even though no region was touched.
    emit areaChanged();
}

void AreaObject::setRegionParametersModel()
{
    updateRegionParamsModel();
}

AbstractRegionFactory *AreaObject::regionFactory() const
{
    return m_regionFactory.data();
}

void AreaObject::setRegionFactory(AbstractRegionFactory *factory)
{
    m_regionFactory = factory;
}

void AreaObject::setContent(QString content)
{
    setContent(content, QStringList());
}

void AreaObject::updateTranslation()
{
    for (const auto &region : qAsConst(*this)) {
        if (RegionObject *object = regionObject(region)) {
            object->setZoneLabel(object->zoneType());
        }
    }
}

void AreaObject::paramsChanged()
{
    if (m_inAfterChange) {
        return;
    }
    // An empty batch is enough: closing it announces the area and records the state. Inside an
    // outer batch it merges into that one, so the parameter change adds no announcement of its
    // own.
    beginUpdate();
    endUpdate();
}

void AreaObject::onRegionChanged()
{
    if (m_inAfterChange) {
        return;
    }
    beginUpdate();
    // A muting region reacts to its master's change only after the area does: it catches up
    // here, inside the change, so that the one snapshot holds the master and its muting region
    // as they end up, not the new master beside the old muting outline.
    if (const auto *changed = qobject_cast<const AbstractRegionObject *>(sender())) {
        // sender() is null when the slot is called directly, and then only the batch remains. The
        // copy of the list keeps the regions alive and the loop valid while followers react.
        const RegionVector regions = *this;
        for (const auto &region : regions) {
            RegionObject *follower = regionObject(region);
            if (follower && follower->masterRegion().data() == changed) {
                follower->followMaster();
            }
        }
    }
    endUpdate();
}

void AreaObject::setMasterSlaveEnabled(bool enabled)
{
    if (m_masterSlaveEnabled != enabled) {
        m_masterSlaveEnabled = enabled;
        updateRegionParamsModel();
    }
}

void AreaObject::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
    updateRegionParamsModel();
}

void AreaObject::setCurrentDevice(int index)
{
    if (m_currentDevice != index) {
        m_currentDevice = index;
        updateRegionParamsModel();
    }
}

void AreaObject::setSlaveOutputsUsed(bool enabled)
{
    if (m_slaveOutputsUsed != enabled) {
        m_slaveOutputsUsed = enabled;
        updateRegionParamsModel();
    }
}

void AreaObject::setRegionsEnabled(bool enabled)
{
    // One batch: one announcement and one snapshot, so the table's cached text, its dirty
    // state and the undo history follow.
    beginUpdate();
    for (const auto &region : qAsConst(*this)) {
        if (RegionObject *object = regionObject(region)) {
            object->setEnabled(enabled);
        }
    }
    endUpdate();
}

void AreaObject::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Switching on sets the regions by area type and muting. Switching off leaves the regions' own
    // enabled flags alone.
    if (enabled) {
        applyEnableRules();
    }
    emit enabledChanged(enabled);
}

void AreaObject::onParametersChanged()
{
    if (isEmpty() || !first()) {
        return;
    }
    // The first region is the model for all the others. Without it there is nothing to copy.
    const QStringList values = first()->parametersContent();
    for (const auto &region : qAsConst(*this)) {
        if (!region || region->parametersContent() == values) {
            continue;
        }
        // With its signals blocked, a region does not call onRegionChanged, so this loop opens no
        // batch and takes no snapshot per region. The earlier blocking state is put back, not
        // simply cleared, in case someone else had set it.
        const bool blocked = region->blockSignals(true);
        region->setParametersContent(values);
        region->blockSignals(blocked);
    }
}

void AreaObject::setFieldSeparator(QString fieldSeparator)
{
    // Stored without a batch, so that a new separator neither announces the area nor adds an undo
    // step.
    m_fieldSeparator = fieldSeparator;
}

void AreaObject::setParamSeparator(QString paramSeparator)
{
    m_paramSeparator = paramSeparator;
}

void AreaObject::setRegionColor(int id, QColor color)
{
    // The id is used as a position in the list. Position 0 is refused just like one past the end.
    if (id < 1 || id >= size() || !at(id)) {
        return;
    }
    at(id)->setColor(color);
}

void AreaObject::setProtectionCount(int count)
{
    // Out-of-range counts are clamped, not refused: -3 becomes 0 and anything larger becomes
    // MaxRegionsOfKind.
    count = qBound(0, count, MaxRegionsOfKind);
    if (count == m_protectionCount) {
        return;
    }
    setRegionsCount(RegionType::ProtectionRegion, count);
    m_protectionCount = count;
}

void AreaObject::setWarningCount(int count)
{
    count = qBound(0, count, MaxRegionsOfKind);
    if (count == m_warningCount) {
        return;
    }
    setRegionsCount(RegionType::WarningRegion, count);
    m_warningCount = count;
}

void AreaObject::setLabel(QString arg)
{
    if (m_label == arg) {
        return;
    }
    m_label = arg;
    // A label change has its own signal and opens no batch, so it takes no snapshot by itself.
    emit onLabelChanged(arg);
}

bool AreaObject::setComment(QString text)
{
    if (!isCommentAcceptable(text)) {
        return false;
    }
    m_params.setComment(text);
    // The area has no change flag of its own, since isChanged asks the regions. A new comment is
    // therefore marked on each of them.
    setChangeState(true);
    return true;
}

void AreaObject::setScanSkipCount(int count)
{
    if (count == m_params.scanSkipCount()) {
        return;
    }
    // One batch, so that the change is announced and recorded once, with the parameter
    // models that belong to the new count already in place.
    beginUpdate();
    // The count has to be stored first, because refreshParametersModel reads it back through
    // scanSkipCount().
    m_params.setScanSkipCount(count);
    updateRegionParamsModel();
    endUpdate();
}

void AreaObject::setAreaType(AreaObject::AreaType type)
{
    if (m_areaType == type) {
        return;
    }
    beginUpdate();
    // applyEnableRules decides by the stored type, so the type must be set before the call.
    m_areaType = type;
    applyEnableRules();
    endUpdate();
}

void AreaObject::setId(int id)
{
    m_id = id;
}

void AreaObject::setChangeState(bool state)
{
    for (const auto &region : qAsConst(*this)) {
        if (region) {
            region->setChangeState(state);
        }
    }
}

int AreaObject::updateRegionCount(RegionType::RegionTypeEnum type)
{
    return updateCount(type);
}

int AreaObject::updateCount(int type)
{
    // For other kinds the result is 0 and no stored count is touched, even if regions of that kind
    // exist.
    if (!isCountedKind(type)) {
        return 0;
    }
    const int count = regionCount(type);
    storeCount(type, count);
    return count;
}

void AreaObject::storeCount(int type, int count)
{
    if (type == RegionType::ProtectionRegion) {
        m_protectionCount = count;
    } else if (type == RegionType::WarningRegion) {
        m_warningCount = count;
    } else if (type == RegionType::MutingRegion) {
        m_mutingCount = count;
    }
}

// ---------------------------------------------------------------------------------------------
// Enable rules and parameter models

void AreaObject::applyEnableRules()
{
    beginUpdate();
    // In a reference area only the reference regions are enabled; in any other area they are off
    // while protection and warning regions are on. Muting regions also need muting to be switched
    // on. Regions switched off stay in the list, but regionCount no longer counts them.
    const bool reference = m_areaType == ReferenceAreaType;
    for (const auto &region : qAsConst(*this)) {
        RegionObject *object = regionObject(region);
        if (!object) {
            continue;
        }
        switch (object->zoneType()) {
        case RegionType::ReferenceRegion:
            object->setEnabled(reference);
            break;
        case RegionType::ProtectionRegion:
        case RegionType::WarningRegion:
            object->setEnabled(!reference);
            break;
        case RegionType::MutingRegion:
            object->setEnabled(!reference && m_muting);
            break;
        default:
            break;
        }
    }
    endUpdate();
}

void AreaObject::updateRegionParamsModel()
{
    beginUpdate();
    const RegionVector regions = *this;
    for (const auto &region : regions) {
        if (region) {
            refreshParametersModel(region.data(), region->isRainFilterEnabled());
        }
    }
    endUpdate();
}

void AreaObject::refreshParametersModel(AbstractRegionObject *region, bool rainFilter)
{
    const QJsonArray model = PluginsManager::instance()->responseTimeData(scanSkipCount(), rainFilter);
    // An empty answer leaves the region with the parameter model it already has.
    if (!model.isEmpty()) {
        region->setParametersModel(model);
    }
}

void AreaObject::connectRegion(AbstractRegionObject *region, bool followRainFilter)
{
    connect(region, &AbstractRegionObject::regionChanged, this, &AreaObject::onRegionChanged);
    if (followRainFilter) {
        // The new state is taken from the signal's argument. The raw region pointer is valid in
        // the lambda because the region itself is the sender, and the connection ends when either
        // the region or the area is destroyed.
        connect(region, &AbstractRegionObject::onRainFilterEnableChanged, this,
                [this, region](bool isEnable) { refreshParametersModel(region, isEnable); });
    }
}

void AreaObject::detachRegion(AbstractRegionObject *region)
{
    disconnect(region, nullptr, this, nullptr);
}


// ---------------------------------------------------------------------------------------------
// Region layout and text form

QSharedPointer<AbstractRegionObject> AreaObject::addRegion(RegionType::RegionTypeEnum type)
{
    // The layout helper is built anew for each call and works on this area by reference, so
    // whatever must last between calls has to be kept in the area.
    return AreaRegionLayout(*this).addRegion(type);
}

void AreaObject::addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject)
{
    AreaRegionLayout(*this).addMutingRegion(masterObject);
}

void AreaObject::removeRegion(int id)
{
    AreaRegionLayout(*this).removeRegion(id);
}

void AreaObject::removeRegion(int type, int id)
{
    AreaRegionLayout(*this).removeRegion(type, id);
}

void AreaObject::setRegionsCount(int type, int count)
{
    AreaRegionLayout(*this).setRegionsCount(type, count);
}

void AreaObject::setRegionCount(int count)
{
    AreaRegionLayout(*this).setRegionCount(count);
}

void AreaObject::setDualProtectionEnabled(bool enabled)
{
    AreaRegionLayout(*this).setDualProtectionEnabled(enabled);
}

void AreaObject::setMutingEnabled(bool enabled)
{
    AreaRegionLayout(*this).setMutingEnabled(enabled);
}

void AreaObject::setMutingItemEnabled(int index, bool enabled)
{
    AreaRegionLayout(*this).setMutingItemEnabled(index, enabled);
}

void AreaObject::reset()
{
    AreaRegionLayout(*this).reset();
}

QStringList AreaObject::contents(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QStringList texts;
    texts.reserve(areas.size());
    // A null area contributes an empty text, so that the position of each text still matches that
    // of its area.
    for (const QSharedPointer<AreaObject> &area : areas)
        texts.append(area ? area->content() : QString());
    return texts;
}

QString AreaObject::content() const
{
    return AreaTextForm::write(*this);
}

void AreaObject::setContent(QString content, QStringList exceptions)
{
    // The area honours no exception word; region lines are always read in full.
    Q_UNUSED(exceptions)
    AreaTextForm::read(*this, content);
}
