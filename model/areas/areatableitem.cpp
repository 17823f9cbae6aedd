/*
 * Holds one area twice, as a local and a remote AreaObject, each with an optional preview, and
 * compares the two by their text forms. Nearly all setters go through forAreas() or forPreviews(),
 * which pick the sides from the type flags and the order in which they run. The text of each side,
 * the dirty flag and the validity are cached; signals from the areas and every forAreas() call
 * drop what has gone out of date. Code that changes an area by another route has to rely on those
 * signals or call invalidateContent() itself.
 */
#include "model/areas/areatableitem.h"

#include "model/areas/abstractareapreview.h"

#include <QStringList>

namespace {

// The three values belong together and are set on an area as a group. In each layout the count
// less one is three quarters of the total, as 540 is of 720.
struct StepLayout
{
    double totalSteps;
    double stepsCount;
    int stepsFactor;
};

StepLayout stepLayout(AreaTableItem::AreaResolutionType resolution)
{
    switch (resolution) {
    case AreaTableItem::HalfResolution:
        return {720.0, 541.0, 2};
    case AreaTableItem::QuarterResolution:
        return {360.0, 271.0, 4};
    // Full resolution, and any value not listed above. The other rows divide it by their factor:
    // for 4, 1440 / 4 = 360 and 1080 / 4 + 1 = 271.
    default:
        return {1440.0, 1081.0, 1};
    }
}

// The text of an area id. Those the scanner numbers (two hexadecimal digits) come from the
// program's constant data: copies of them, which views take on every repaint, leave no
// reference count to keep.
QString idText(int id)
{
// Expands to the ten texts that share the leading digits: ZW_ID_TENS(24) yields "240" to "249".
#define ZW_ID_TENS(tens)                                                                                 \
    QStringLiteral(#tens "0"), QStringLiteral(#tens "1"), QStringLiteral(#tens "2"), QStringLiteral(#tens "3"), \
        QStringLiteral(#tens "4"), QStringLiteral(#tens "5"), QStringLiteral(#tens "6"),                      \
        QStringLiteral(#tens "7"), QStringLiteral(#tens "8"), QStringLiteral(#tens "9")
    // The index is the id, so the order matters: ten single digits, then 24 groups of ten up to
    // 249, then the last six. The assertion below checks only the number of entries, not their
    // order.
    static const QString texts[] = {
        QStringLiteral("0"),   QStringLiteral("1"),   QStringLiteral("2"),   QStringLiteral("3"),
        QStringLiteral("4"),   QStringLiteral("5"),   QStringLiteral("6"),   QStringLiteral("7"),
        QStringLiteral("8"),   QStringLiteral("9"),   ZW_ID_TENS(1),         ZW_ID_TENS(2),
        ZW_ID_TENS(3),         ZW_ID_TENS(4),         ZW_ID_TENS(5),         ZW_ID_TENS(6),
        ZW_ID_TENS(7),         ZW_ID_TENS(8),         ZW_ID_TENS(9),         ZW_ID_TENS(10),
        ZW_ID_TENS(11),        ZW_ID_TENS(12),        ZW_ID_TENS(13),        ZW_ID_TENS(14),
        ZW_ID_TENS(15),        ZW_ID_TENS(16),        ZW_ID_TENS(17),        ZW_ID_TENS(18),
        ZW_ID_TENS(19),        ZW_ID_TENS(20),        ZW_ID_TENS(21),        ZW_ID_TENS(22),
        ZW_ID_TENS(23),        ZW_ID_TENS(24),        QStringLiteral("250"), QStringLiteral("251"),
        QStringLiteral("252"), QStringLiteral("253"), QStringLiteral("254"), QStringLiteral("255"),
    };
#undef ZW_ID_TENS
    static_assert(sizeof(texts) / sizeof(texts[0]) == 256, "one text per id of two hexadecimal digits");
    // Ids outside the table are still given a text, made at run time: -1 gives "-1" and 300 gives
    // "300".
    return id >= 0 && id < 256 ? texts[id] : QString::number(id);
}

} // namespace

// The areas get no QObject parent because the shared pointers own them. The previews are created
// from the areas, and members are initialised in the order of their declaration, so the areas must
// stay declared before the previews.
AreaTableItem::AreaTableItem(QObject *parent, AbstractRegionFactory *factory)
    : AbstractAreaTableItem(parent)
    , m_localArea(new AreaObject(nullptr, factory))
    , m_remoteArea(new AreaObject(nullptr, factory))
    , m_localPreview(AbstractAreaPreview::create(m_localArea))
    , m_remotePreview(AbstractAreaPreview::create(m_remoteArea))
{
    registerMetaTypes();
    m_localArea->setEnabled(true);
    m_remoteArea->setEnabled(true);
    // Runs before the connections are made, so this initial setup is not announced by the item. It
    // has an effect only if the new remote area's id is at least 1, see setResolution().
    setResolution(FullResolution, AllAreaType);

    // The two sides differ here: a change of the local area also clears the error flag, a change
    // of the remote one does not.
    connect(m_localArea.data(), &AreaObject::areaChanged, this, &AreaTableItem::onLocalAreaChanged);
    connect(m_remoteArea.data(), &AreaObject::areaChanged, this, [this]() {
        invalidateContent(RemoteAreaType);
        emit areaChanged(RemoteAreaType);
    });
    connect(m_localArea.data(), &AreaObject::undoStackChanged, this, [this]() {
        // The cache is dropped before the signal goes out, so that a receiver asking for the text
        // or the dirty state gets the new one. The connection watchArea() makes to the same signal
        // comes later and would run too late for that.
        invalidateContent(LocalAreaType);
        emit undoStackChanged(LocalAreaType);
    });
    // A preview may be null, here and in forPreviews().
    if (m_localPreview)
        m_localPreview->connectPreviewChanged(this, [this]() { emit previewChanged(LocalAreaType); });
    if (m_remotePreview)
        m_remotePreview->connectPreviewChanged(this, [this]() { emit previewChanged(RemoteAreaType); });
    watchArea(m_localArea.data(), LocalAreaType);
    watchArea(m_remoteArea.data(), RemoteAreaType);
}

AreaTableItem::~AreaTableItem()
{
    // Each preview is released before the area it was made from. This gives up only the item's own
    // references: an area or preview handed out by area() or preview() lives on with its holder.
    m_remotePreview.reset();
    m_localPreview.reset();
    m_remoteArea.reset();
    m_localArea.reset();
}

void AreaTableItem::registerMetaTypes()
{
    // The static initialiser runs once per process, however many items are created. The type is
    // registered under both spellings because queued connections look an argument type up by its
    // name as written in the signal.
    static const bool registered = [] {
        qRegisterMetaType<AreaTableItem::AreaType>("AreaTableItem::AreaType");
        qRegisterMetaType<AreaTableItem::AreaType>("AreaType");
        return true;
    }();
    Q_UNUSED(registered)
}

// Besides areaChanged, the area announces a few changes of its text form through signals of
// their own, and some outside a batch; each of them makes the cached text out of date.
void AreaTableItem::watchArea(AreaObject *area, AreaType type)
{
    // These connections only drop the cache and emit nothing. With this item as context they end
    // when it is destroyed.
    auto drop = [this, type]() { invalidateContent(type); };
    connect(area, &AreaObject::enabledChanged, this, drop);
    connect(area, &AreaObject::onStepsFactorChanged, this, drop);
    connect(area, &AreaObject::undoStackChanged, this, drop);
}

// The error belongs to the content as it was, so an edit of the local area clears it. errorChanged
// goes out before areaChanged, so receivers of the latter already find the error gone.
void AreaTableItem::onLocalAreaChanged()
{
    invalidateContent(LocalAreaType);
    if (m_error) {
        m_error = false;
        emit errorChanged(false);
    }
    emit areaChanged(LocalAreaType);
}

void AreaTableItem::invalidateContent(AreaType type) const
{
    // The dirty flag compares both sides, so a change of either one makes it unknown. Validity is
    // worked out from the local area alone and survives a change of the remote one.
    m_dirtyKnown = false;
    if (type == RemoteAreaType) {
        m_remoteContentValid = false;
    } else {
        m_localContentValid = false;
        m_validKnown = false;
    }
}

// The reference is to the member for that side, and a later call for the same side can overwrite
// the text behind it. Copy it to keep it; holding one reference for each side at once, as
// isDirty() does, is fine.
const QString &AreaTableItem::cachedContent(AreaType type) const
{
    const bool remote = type == RemoteAreaType;
    bool &valid = remote ? m_remoteContentValid : m_localContentValid;
    QString &text = remote ? m_remoteContent : m_localContent;
    const AreaObject &area = *chosen(type);
    // Inside a batch the area's announcements are held back, so its text is taken afresh.
    if (!valid || area.updateDepth() > 0 || area.signalsBlocked()) {
        text = area.content();
        valid = true;
    }
    return text;
}

// Picks a single side: any value other than RemoteAreaType means the local area.
const QSharedPointer<AreaObject> &AreaTableItem::chosen(AreaType type) const
{
    return type == RemoteAreaType ? m_remoteArea : m_localArea;
}

// Runs func once on each side named in type, in the given order; with one side the order makes no
// difference. It is done when it returns, which is why callers can capture their arguments by
// reference.
void AreaTableItem::forAreas(AreaTypes type, const std::function<void(AreaObject &)> &func, Order order)
{
    const bool local = type.testFlag(LocalAreaType);
    const bool remote = type.testFlag(RemoteAreaType);
    auto run = [this, &func](AreaType side) {
        func(*chosen(side));
        // Needed after func even though the signals drop the cache too: a change may be made
        // without a signal, and a receiver may have filled the cache again while func was still
        // running.
        invalidateContent(side);
    };
    if (order == Order::RemoteFirst && remote)
        run(RemoteAreaType);
    if (local)
        run(LocalAreaType);
    if (order == Order::LocalFirst && remote)
        run(RemoteAreaType);
}

// Works like forAreas() but leaves the cached texts alone, as it touches only the previews. A side
// without a preview is skipped.
void AreaTableItem::forPreviews(AreaTypes type, const std::function<void(AbstractAreaPreview &)> &func, Order order)
{
    const bool local = type.testFlag(LocalAreaType) && m_localPreview;
    const bool remote = type.testFlag(RemoteAreaType) && m_remotePreview;
    if (order == Order::RemoteFirst && remote)
        func(*m_remotePreview);
    if (local)
        func(*m_localPreview);
    if (order == Order::LocalFirst && remote)
        func(*m_remotePreview);
}

void AreaTableItem::setError(bool error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged(error);
}

bool AreaTableItem::isForceValid() const
{
    return m_forceValid;
}

QSharedPointer<AreaObject> AreaTableItem::area(AreaType type) const
{
    return chosen(type);
}

QSharedPointer<AbstractAreaPreview> AreaTableItem::preview(AreaType type) const
{
    return type == RemoteAreaType ? m_remotePreview : m_localPreview;
}

QString AreaTableItem::content(AreaType type) const
{
    // Forces a fresh text, so changes the area did not announce are included. It also makes the
    // dirty flag unknown and, for the local side, the validity, which are then worked out again.
    invalidateContent(type);
    return cachedContent(type);
}

QString AreaTableItem::label(AreaType type) const
{
    return chosen(type)->label();
}

void AreaTableItem::keepIdLabel() const
{
    // The id is kept beside its text, so that a text made for an earlier id can be recognised.
    m_idLabelId = m_localArea->id();
    m_idLabel = idText(m_idLabelId);
}

int AreaTableItem::id(AreaType type) const
{
    return chosen(type)->id();
}

bool AreaTableItem::isEnabled(AreaType type) const
{
    return chosen(type)->isEnabled();
}

bool AreaTableItem::isNoLaserArea(AreaType type) const
{
    return chosen(type)->isNoLaserArea();
}

bool AreaTableItem::isDefault(AreaType type) const
{
    return chosen(type)->isDefault();
}

bool AreaTableItem::isChanged(AreaType type) const
{
    return chosen(type)->isChanged();
}

bool AreaTableItem::hasScanSkip(AreaType type) const
{
    return chosen(type)->hasScanSkip();
}

bool AreaTableItem::hasRainFilter(AreaType type) const
{
    return chosen(type)->hasRainFilter();
}

bool AreaTableItem::hasUniformMinDetectionWidth(int *width, AreaType type) const
{
    // The caller gets -1 if the area sets no width. The value is written whatever the result, and
    // width may be null when only the answer matters.
    int value = -1;
    const bool result = chosen(type)->hasUniformMinDetectionWidth(value);
    if (width)
        *width = value;
    return result;
}

bool AreaTableItem::canUndo(AreaType type) const
{
    const AreaObject &area = *chosen(type);
    // A disabled area offers no undo even if it has a history. undo() and redo() do not check this
    // themselves.
    return area.canUndo() && area.isEnabled();
}

bool AreaTableItem::canRedo(AreaType type) const
{
    const AreaObject &area = *chosen(type);
    return area.canRedo() && area.isEnabled();
}

bool AreaTableItem::isDirty() const
{
    // While either area is in a batch or has its signals blocked, a change would go unnoticed, so
    // the kept answer is not used and the texts are compared on every call.
    const bool batched = m_localArea->updateDepth() > 0 || m_remoteArea->updateDepth() > 0
                         || m_localArea->signalsBlocked() || m_remoteArea->signalsBlocked();
    if (!m_dirtyKnown || batched) {
        m_dirty = cachedContent(LocalAreaType) != cachedContent(RemoteAreaType);
        m_dirtyKnown = true;
    }
    return m_dirty;
}

void AreaTableItem::keepValidity() const
{
    m_valid = m_localArea->isValid();
    m_validKnown = true;
}

void AreaTableItem::setMaxUndoSize(int value, AreaTypes type)
{
    forAreas(type, [value](AreaObject &a) { a.setMaxUndoSize(value); });
}

void AreaTableItem::setSnapshotsHeld(bool held, AreaTypes type)
{
    forAreas(type, [held](AreaObject &a) { a.setSnapshotsHeld(held); });
}

void AreaTableItem::setFieldOfView(QPainterPath field, AreaTypes type)
{
    forAreas(type, [&field](AreaObject &a) { a.setFieldOfView(field); });
}

void AreaTableItem::setWarningRange(double range, AreaTypes type)
{
    forAreas(type, [range](AreaObject &a) { a.setWarningRange(range); });
}

void AreaTableItem::setProtectionRange(double range, AreaTypes type)
{
    forAreas(type, [range](AreaObject &a) { a.setProtectionRange(range); });
}

void AreaTableItem::setMinDetectionWidth(int value, AreaTypes type)
{
    forAreas(type, [value](AreaObject &a) { a.setMinDetectionWidth(value); });
}

void AreaTableItem::setIsRainFilter(bool isEnable, AreaTypes type)
{
    forAreas(type, [isEnable](AreaObject &a) { a.setRainFilterEnable(isEnable); });
}

void AreaTableItem::setMaxRange(double range, AreaTypes type)
{
    forAreas(type, [range](AreaObject &a) { a.setMaxRange(range); });
}

void AreaTableItem::setTolerance(int tolerance, AreaTypes type)
{
    forAreas(type, [tolerance](AreaObject &a) { a.setTolerance(tolerance); });
}

void AreaTableItem::setReferenceResponseTime(int value, AreaTypes type)
{
    forAreas(type, [value](AreaObject &a) { a.setReferenceResponseTime(value); });
}

void AreaTableItem::setMutingEnabled(bool enabled, AreaTypes type)
{
    forAreas(type, [enabled](AreaObject &a) { a.setMutingEnabled(enabled); });
}

// The index counts muting regions from 0, after the protection regions. Switching one off on a
// normal area does more than hide it: the region is reset as well.
void AreaTableItem::setMutingItemEnabled(int index, bool enabled, AreaTypes type)
{
    forAreas(type, [index, enabled](AreaObject &a) { a.setMutingItemEnabled(index, enabled); });
}

// This changes which regions a normal area holds: two protection regions when enabled, one
// protection and two warning regions when not. The text form changes with them.
void AreaTableItem::setDualProtectionEnabled(bool enabled, AreaTypes type)
{
    forAreas(type, [enabled](AreaObject &a) { a.setDualProtectionEnabled(enabled); });
}

void AreaTableItem::setMasterSlaveEnabled(bool enabled, AreaTypes type)
{
    forAreas(type, [enabled](AreaObject &a) { a.setMasterSlaveEnabled(enabled); });
}

void AreaTableItem::setVersionType(int versionType, SensorTypeInformation::SensorModel model, AreaTypes type)
{
    forAreas(type, [versionType, model](AreaObject &a) { a.setVersionType(versionType, model); });
}

void AreaTableItem::setCurrentDevice(bool index, AreaTypes type)
{
    forAreas(type, [index](AreaObject &a) { a.setCurrentDevice(index ? 1 : 0); });
}

void AreaTableItem::setSlaveOutputsUsed(bool enabled, AreaTypes type)
{
    forAreas(type, [enabled](AreaObject &a) { a.setSlaveOutputsUsed(enabled); });
}

void AreaTableItem::setScanSkipCount(int count, AreaTypes type)
{
    forAreas(type, [count](AreaObject &a) { a.setScanSkipCount(count); });
}

void AreaTableItem::setAreaType(AreaObject::AreaType areaType, AreaTypes type)
{
    forAreas(type, [areaType](AreaObject &a) { a.setAreaType(areaType); });
}

void AreaTableItem::setLabel(QString label, AreaTypes type)
{
    forAreas(type, [&label](AreaObject &a) { a.setLabel(label); });
}

void AreaTableItem::setEnabled(bool enabled, AreaTypes type)
{
    forAreas(type, [enabled](AreaObject &a) { a.setEnabled(enabled); });
}

// Only stored: no signal is emitted, and keepValidity() does not take it into account.
void AreaTableItem::setForceValid(bool enabled)
{
    m_forceValid = enabled;
}

void AreaTableItem::setOnDelay(int delay, AreaTypes type)
{
    forAreas(type, [delay](AreaObject &a) { a.setOnDelay(delay); });
}

void AreaTableItem::setOffDelay(int delay, AreaTypes type)
{
    forAreas(type, [delay](AreaObject &a) { a.setOffDelay(delay); });
}

void AreaTableItem::setNoLaserAreaNumber(int id, AreaTypes type)
{
    forAreas(type, [id](AreaObject &a) { a.setNoLaserAreaNumber(id); });
}

void AreaTableItem::setChangeState(bool state, AreaTypes type)
{
    forAreas(type, [state](AreaObject &a) { a.setChangeState(state); });
}

void AreaTableItem::setMinRange(double range, AreaTypes type)
{
    forAreas(type, [range](AreaObject &a) { a.setMinRange(range); });
}

void AreaTableItem::undo(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.undo(); });
}

void AreaTableItem::redo(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.redo(); });
}

void AreaTableItem::setSupportsDetached(bool state, AreaTypes type)
{
    forAreas(type, [state](AreaObject &a) { a.setSupportsDetached(state); });
}

void AreaTableItem::setContent(QString text, AreaTypes type)
{
    const QStringList exceptions{QStringLiteral("Area")};
    // With both sides named, the remote area already holds the new text when the local one
    // announces its change, so a receiver comparing the two then does not meet the old remote
    // content.
    forAreas(type, [&text, &exceptions](AreaObject &a) { a.setContent(text, exceptions); }, Order::RemoteFirst);
}

void AreaTableItem::reset(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.reset(); }, Order::RemoteFirst);
}

void AreaTableItem::setRotationOffset(double offset, AreaTypes type)
{
    // Rotation and mirroring concern only the previews, so they never make the item dirty.
    forPreviews(type, [offset](AbstractAreaPreview &p) { p.setRotationOffset(offset); });
}

void AreaTableItem::setMirrored(bool state, AreaTypes type)
{
    forPreviews(type, [state](AbstractAreaPreview &p) { p.setMirrored(state); });
}

void AreaTableItem::resetUndoOperation(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.resetHistory(); });
}

// Must be paired with an endUpdate() for the same sides. A side left in its batch keeps its
// announcements back and has its text built anew on every cachedContent() call.
void AreaTableItem::beginUpdate(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.beginUpdate(); });
}

void AreaTableItem::endUpdate(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.endUpdate(); });
}

void AreaTableItem::setId(int index, AreaTypes type)
{
    forAreas(type, [index](AreaObject &a) {
        a.setId(index);
        // The type is asked only after the new id is set. Areas of another type keep their enabled
        // state.
        if (a.areaType() == AreaObject::NormalAreaType)
            a.setEnabled(true);
    });
}

void AreaTableItem::copyArea(AreaObject &from, AreaObject &to, AreaType target)
{
    // Equal texts mean there is nothing to copy, so the target stays untouched and announces
    // nothing.
    if (from.content() == to.content())
        return;
    // One batch, so that the two steps of the copy and the restored enabled state are announced as
    // a single change.
    to.beginUpdate();
    // Whether the target is enabled is its own matter: the state is noted before the copy and put
    // back after it.
    const bool enabled = to.isEnabled();
    // The assignment copies the regions position by position but leaves the area's own items
    // behind (type, comment, scan skip count, muting, dual protection, steps and the number of
    // regions of each kind), yet all of them belong to what the scanner stores. The text form
    // brings them over first, so that every region lands on a region of its own kind.
    to.setContent(from.content(), QStringList{QStringLiteral("Area")});
    to = from;
    to.setEnabled(enabled);
    to.endUpdate();
    invalidateContent(target);
}

void AreaTableItem::localToRemoteArea()
{
    copyArea(*m_localArea, *m_remoteArea, RemoteAreaType);
}

void AreaTableItem::remoteToLocalArea()
{
    copyArea(*m_remoteArea, *m_localArea, LocalAreaType);
    // Content taken from the remote side is a new starting point, so undo cannot go back behind
    // it. Both histories are cleared even when the texts were equal and copyArea() did nothing;
    // localToRemoteArea() leaves them alone.
    m_localArea->resetHistory();
    m_remoteArea->resetHistory();
}

void AreaTableItem::setRegionCount(int count, AreaTypes type)
{
    // Each side applies the count by its own id: an area with an id below 1 is held to one region.
    // On a normal, empty area without muting or dual protection, and not of model MZC, a count of
    // 3 gives one protection and two warning regions.
    forAreas(type, [count](AreaObject &a) { a.setRegionCount(count); });
}

void AreaTableItem::setRegionParametersModel(AreaTypes type)
{
    forAreas(type, [](AreaObject &a) { a.setRegionParametersModel(); });
}

void AreaTableItem::setRegionFactory(AbstractRegionFactory *factory, AreaTypes type)
{
    // Without a factory an area cannot add regions: its attempts to add one then return an empty
    // pointer.
    forAreas(type, [factory](AreaObject &a) { a.setRegionFactory(factory); }, Order::RemoteFirst);
}

void AreaTableItem::setPreviewDisabledCondition(std::function<bool(AreaObject *)> func, AreaTypes type)
{
    forPreviews(type, [&func](AbstractAreaPreview &p) { p.setDisabledCondition(func); }, Order::RemoteFirst);
}

void AreaTableItem::setResolution(AreaTableItem::AreaResolutionType resolution, AreaTypes type)
{
    // The remote area's id decides for both sides, even when type names only the local one. A
    // resolution set while that id is below 1 is dropped, not remembered, so give the remote area
    // its id first.
    if (m_remoteArea->id() < 1)
        return;
    const StepLayout layout = stepLayout(resolution);
    forAreas(type, [&layout](AreaObject &a) {
        a.setTotalSteps(layout.totalSteps);
        a.setStepsCount(layout.stepsCount);
        a.setStepsFactor(layout.stepsFactor);
    }, Order::RemoteFirst);
}
