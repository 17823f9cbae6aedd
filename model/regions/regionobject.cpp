/*
 * Keeps the outline of a region as a list of points, one per angle step, together with the data
 * derived from it: the control point indices, the strategy of its kind and the drawn paths. Most
 * changes run inside a Batch, which silences the object and ends with one regionChanged. Edits
 * replace the points through the strategy, then applyMaxRange() lowers them to the range, collects
 * the control points again and marks the paths stale. The paths are rebuilt on the next request. A
 * region that follows a master listens to the master's regionChanged and realigns its points each
 * time.
 */
#include "model/regions/regionobject.h"

#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionparams.h"
#include "model/regions/regionstepgrid.h"
#include "model/regions/regiontextform.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QScopedValueRollback>
#include <QtGlobal>
#include <QtMath>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Opens a batch on construction and closes it on every way out of the scope.
class Batch
{
public:
    explicit Batch(BatchUpdateSupport &object)
        : m_object(object)
    {
        m_object.beginUpdate();
    }
    // Closing the batch is what leads to regionChanged, so slots connected to it run after the
    // other statements of the scope and see the finished state.
    ~Batch() { m_object.endUpdate(); }
    // A copy would close the same batch a second time.
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

private:
    BatchUpdateSupport &m_object;
};

// Steps factors beyond this would make the staircase drawing multiply every step that often.
constexpr int MaxStepsFactor = 64;

// An absolute tolerance, since a relative comparison does not work around zero.
constexpr double PlaneEpsilon = 1e-12;

bool isAtOrigin(const QPointF &p)
{
    return qAbs(p.x()) <= PlaneEpsilon && qAbs(p.y()) <= PlaneEpsilon;
}

// Cuts off the fraction, so 4999.9 becomes 4999. Values from the largest int upwards are held
// there, because converting a double outside the int range is undefined.
int truncatedRange(double range)
{
    if (range >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(range);
}

} // namespace

RegionObject::RegionObject(QObject *parent)
    : AbstractRegionObject(parent)
{
    // A static local is initialised once, so the type is registered by the first region created
    // and not again. The registered name lets signals carrying this pointer type pass through
    // queued connections.
    static const int registered = qRegisterMetaType<RegionParams *>("RegionParams*");
    Q_UNUSED(registered)
    resampleSteps();
}

RegionObject::~RegionObject() = default;

// ---------------------------------------------------------------- batches and identity

void RegionObject::batchStarted()
{
    // This silences the signals of each setter called during the batch, not just regionChanged.
    blockSignals(true);
}

void RegionObject::batchEnded()
{
    // Unblocking has to come first, otherwise regionChanged would be swallowed as well.
    blockSignals(false);
    emit regionChanged();
}

bool RegionObject::isRegionKind(int kind)
{
    return kind == RegionType::ReferenceRegion || kind == RegionType::ProtectionRegion
        || kind == RegionType::WarningRegion || kind == RegionType::MutingRegion;
}

int RegionObject::id() const
{
    return m_id;
}

void RegionObject::setId(int value)
{
    // The label and the colour of a warning region are derived from the number when the kind is
    // set and are not derived again here, so the number has to be set before the kind.
    Batch batch(*this);
    m_id = value;
}

bool RegionObject::isEnabled() const
{
    return m_enabled;
}

void RegionObject::setEnabled(bool isEnabled)
{
    m_enabled = isEnabled;
    m_dirty = true;
}

RegionType::RegionTypeEnum RegionObject::zoneType() const
{
    return m_zoneType;
}

bool RegionObject::changeState() const
{
    return m_changeState;
}

void RegionObject::setChangeState(bool state)
{
    m_changeState = state;
}

void RegionObject::setDirty()
{
    m_dirty = true;
    emit regionChanged();
}

void RegionObject::paramsChanged()
{
    // Nothing is changed here: closing the empty batch is enough to announce the region as
    // changed.
    Batch batch(*this);
}

// ---------------------------------------------------------------- kind, label and colour

void RegionObject::setLabel(QString arg)
{
    if (arg == m_label)
        return;
    {
        Batch batch(*this);
        m_label = arg;
    }
    // Emitted after the inner scope has closed the batch, because the signal would be lost while
    // signals are blocked. The other setters with such an inner scope follow the same order.
    emit onLabelChanged();
}

namespace {

// The kind's name and the region's number counted from one, written in one allocation: every
// region of every row of a table is labelled so when the table is built.
QString numberedLabel(const QString &name, int id)
{
    // Widened before adding one, so the largest int does not overflow. Number 0 is shown as 1, and
    // the initial -1 as 0.
    const QString number = QString::number(qint64(id) + 1);
    QString label;
    label.reserve(name.size() + 1 + number.size());
    label += name;
    label += QLatin1Char(' ');
    label += number;
    return label;
}

} // namespace

void RegionObject::setZoneLabel(RegionType::RegionTypeEnum type)
{
    switch (type) {
    case RegionType::ReferenceRegion:
        setLabel(tr("Reference area"));
        break;
    case RegionType::ProtectionRegion:
        setLabel(numberedLabel(tr("Protection"), m_id));
        break;
    case RegionType::WarningRegion:
        setLabel(numberedLabel(tr("Warning"), m_id));
        break;
    // Muting regions end up here too and carry an empty label.
    default:
        setLabel(QString());
        break;
    }
}

void RegionObject::setZoneType(RegionType::RegionTypeEnum arg)
{
    // Setting up the kind's strategy comes back here with the same kind: its label and colour
    // are in place by then.
    if (!m_settingZoneType || arg != m_zoneTypeBeingSet) {
        // Both values are restored on leaving the scope, so a slot that sets a different kind
        // meanwhile gets its own nested pass and the outer one goes on with its own values.
        const QScopedValueRollback<bool> setting(m_settingZoneType, true);
        const QScopedValueRollback<RegionType::RegionTypeEnum> kind(m_zoneTypeBeingSet, arg);
        setZoneLabel(arg);
        applyZoneColor(arg);
    }
    // When the nested call from setRegionType() has already stored the kind, the outer call finds
    // it equal here, so the signal goes out once.
    if (arg != m_zoneType) {
        m_zoneType = arg;
        emit onZoneTypeChanged(arg);
    }
}

void RegionObject::applyZoneColor(RegionType::RegionTypeEnum kind)
{
    switch (kind) {
    case RegionType::ReferenceRegion:
        setColor(QColor(170, 255, 127));
        break;
    case RegionType::ProtectionRegion:
        setColor(QColor(Qt::red));
        break;
    case RegionType::WarningRegion:
        // The number counts from zero, so yellow belongs to the region labelled 2; warning regions
        // with another number are orange.
        setColor(m_id == 1 ? QColor(Qt::yellow) : QColor(255, 170, 0));
        break;
    case RegionType::MutingRegion:
        setColor(QColor(255, 170, 255));
        break;
    default:
        setColor(QColor(Qt::black));
        break;
    }
    // Colouring also sets up the strategy: this is the way by which setZoneType() reaches
    // setRegionType(). If the strategy already has this kind, the call returns at once.
    setRegionType(kind);
}

void RegionObject::setNamedColor(QString name)
{
    if (name.isEmpty())
        return;
    QColor color;
    color.setNamedColor(name);
    setColor(color);
}

void RegionObject::setRegionType(RegionType::RegionTypeEnum kind)
{
    if (m_regionType && m_regionType->type() == kind)
        return;
    // A kind without strategy re-enters here from setZoneType(); the first call finishes it.
    if (m_settingKind)
        return;

    QSharedPointer<RegionType> strategy;
    // For a value that is no region kind the strategy stays null, and the region then has no
    // outline path and ignores shape edits.
    if (isRegionKind(kind))
        strategy = RegionType::create(kind);
    if (strategy)
        syncStrategy(*strategy);
    // The strategy is in place before setZoneType() runs, so the call that comes back through
    // applyZoneColor() finds the kind already set. Without a strategy, m_settingKind stops it
    // instead.
    m_regionType = strategy;

    m_settingKind = true;
    setZoneType(kind);
    m_settingKind = false;

    m_dirty = true;
    if (!m_regionType)
        return;
    if (m_masterRegion && (kind & RegionType::MasterFollowerBit)) {
        // A following region starts as a copy of its master's outline. The strategy needs the
        // master's data first, as normalizePoints() below works with it.
        takeMasterInto(*m_regionType);
        m_points = masterPoints();
    }
    // The kind's rules may change points, so they run before the range is applied and the control
    // points are collected.
    normalizePoints();
    applyMaxRange();
}

// The strategy holds its own settings, and the setters pass on later changes one by one. A new
// setting therefore has to be added both here and in its setter, or it would be lost when the kind
// changes.
void RegionObject::syncStrategy(RegionType &strategy) const
{
    strategy.setTolerance(m_tolerance);
    strategy.setResolution(m_resolution);
    strategy.setMaxRange(maxRange());
    strategy.setMinRange(minRange());
    strategy.setStepsFactor(m_stepsFactor);
}

// ---------------------------------------------------------------- step settings

void RegionObject::setStepCount(double value)
{
    if (value == m_stepCount)
        return;
    {
        Batch batch(*this);
        // The value is just stored and announced; resampleSteps() works out the grid from the
        // field of view and the resolution.
        m_stepCount = value;
    }
    emit onStepCountChanged(value);
}

// The value counts steps on a full circle, whatever the field of view: 1440 gives 360 / 1440 =
// 0.25 degrees, 720 gives 0.5 degrees. The negated comparison below also turns away NaN, which a
// plain test for zero or less would let through.
void RegionObject::setTotalSteps(double value)
{
    if (value == m_totalSteps || !(value > 0))
        return;
    // A grid the points cannot take is refused whole: total steps and resolution stay.
    if (RegionStepGrid::intervals(m_fieldOfView, 360.0 / value) < 0)
        return;
    {
        Batch batch(*this);
        m_totalSteps = value;
        setResolution(360.0 / value);
    }
    emit onTotalStepsChanged(value);
}

void RegionObject::setResolution(double resolution)
{
    // A step angle that is not a positive number has no grid.
    if (!(resolution > 0) || !std::isfinite(resolution))
        return;
    // This comparison is relative and unsuited to zero; the check above has already ruled zero
    // out.
    if (qFuzzyCompare(resolution, m_resolution))
        return;
    if (RegionStepGrid::intervals(m_fieldOfView, resolution) < 0)
        return;
    {
        Batch batch(*this);
        m_resolution = resolution;
        // The strategy must know the new step angle before the points are resampled, because
        // resampleSteps() ends by applying the kind's rules.
        if (m_regionType)
            m_regionType->setResolution(resolution);
        resampleSteps();
    }
    emit resolutionChanged(resolution);
}

void RegionObject::setFieldOfView(double fieldOfView)
{
    if (qFuzzyCompare(fieldOfView, m_fieldOfView))
        return;
    // The points stay on their present grid; the new angle counts from the next resampleSteps()
    // on, while expandedPoints() uses it at once.
    m_fieldOfView = fieldOfView;
    emit fieldOfViewChanged(fieldOfView);
}

void RegionObject::setStepsFactor(int stepsFactor)
{
    if (stepsFactor == m_stepsFactor || stepsFactor < 1 || stepsFactor > MaxStepsFactor)
        return;
    {
        Batch batch(*this);
        m_stepsFactor = stepsFactor;
        if (m_regionType)
            m_regionType->setStepsFactor(stepsFactor);
        m_dirty = true;
    }
    emit onStepsFactorChanged(stepsFactor);
}

void RegionObject::setTolerance(int arg)
{
    if (arg == m_tolerance)
        return;
    Batch batch(*this);
    m_tolerance = arg;
    if (m_regionType)
        m_regionType->setTolerance(arg);
    m_dirty = true;
}

void RegionObject::setResponseTime(int index)
{
    if (index == m_responseTime)
        return;
    Batch batch(*this);
    m_responseTime = index;
    m_dirty = true;
}

void RegionObject::setCenter(QPoint center)
{
    if (center == m_center)
        return;
    m_center = center;
    emit centerChanged(center);
}

void RegionObject::setMinRangePath(QPainterPath minRangePath)
{
    if (minRangePath == m_minRangePath)
        return;
    m_minRangePath = minRangePath;
    emit minRangePathChanged(minRangePath);
}

void RegionObject::setRangePoints(QVector<QPair<QPointF, QPointF>> rangePoints)
{
    if (rangePoints != m_rangePoints)
        m_rangePoints = rangePoints;
}

void RegionObject::setFieldSeparator(QString fieldSeparator)
{
    m_fieldSeparator = fieldSeparator;
}

void RegionObject::maxRangeSet(double range)
{
    onMaxRangeChanged(range);
}

void RegionObject::minRangeSet(double range)
{
    onMinRangeChanged(range);
}

void RegionObject::onMaxRangeChanged(double range)
{
    if (m_regionType)
        m_regionType->setMaxRange(range);
    applyMaxRange();
    emit regionChanged();
}

void RegionObject::onMinRangeChanged(double range)
{
    if (m_regionType)
        m_regionType->setMinRange(range);
    // Storing the circle does not mark the paths stale. The applyMaxRange() that follows does, so
    // the next regionPath() cuts out the new circle.
    updateMinRangePath(range);
    applyMaxRange();
    emit regionChanged();
}

void RegionObject::updateMinRangePath(double range)
{
    // Every region of a table gets the same few minimum ranges: their circles are made once per
    // thread and shared.
    struct Circle
    {
        double range;
        QPainterPath path;
    };
    thread_local std::vector<Circle> circles;
    for (const Circle &circle : circles) {
        // Comparing the bytes finds the exact same value: a NaN matches itself, which == would
        // deny, and 0.0 and -0.0 count as two entries.
        if (std::memcmp(&circle.range, &range, sizeof range) == 0) {
            setMinRangePath(circle.path);
            return;
        }
    }
    QPainterPath path;
    // The circle lies around the origin: a range of 50 gives a square from -50 to 50 on both axes.
    path.addEllipse(QRectF(-range, -range, 2 * range, 2 * range));
    // At most eight circles are kept per thread. The one added first goes first, however often it
    // was used.
    if (circles.size() >= 8)
        circles.erase(circles.begin());
    circles.push_back({range, path});
    setMinRangePath(path);
}

// ---------------------------------------------------------------- step grid

void RegionObject::resampleSteps()
{
    // A negative count means that the field of view and the step angle give no usable grid. Either
    // refusal leaves the control points and paths as they are. With the initial values, 270
    // degrees at 0.25 degrees make 1080 intervals, or 1081 points.
    const int count = RegionStepGrid::intervals(m_fieldOfView, m_resolution);
    if (count < 0 || !RegionStepGrid::resample(m_points, count, m_resolution))
        return;
    // The new grid's points follow the kind's rules, as points read or drawn do.
    normalizePoints();
    // Control points are indices into m_points, so the old ones mean nothing on a new grid.
    rebuildControlPoints();
    m_dirty = true;
}

QVector<RegionPoint> RegionObject::refineSteps(int count, const QVector<RegionPoint> &points) const
{
    return RegionStepGrid::refine(count, points, m_resolution);
}

// For example, 1081 points over 270 degrees and a target of 2160 give steps of 0.125 degrees and
// 2160 / 1080 - 1 = 1 inserted point between neighbours. The region itself is not changed.
QVector<RegionPoint> RegionObject::expandedPoints(int target) const
{
    // This also keeps zero out of the division below.
    if (target < 1)
        return {};
    if (m_points.size() == target + 1)
        return m_points;
    // The inserted points take the angles of the finer grid.
    return RegionStepGrid::refine(target, m_points, m_fieldOfView / target);
}

// ---------------------------------------------------------------- points

RegionPoint RegionObject::point(int index) const
{
    if (index < 0 || index >= m_points.size())
        return RegionPoint();
    return m_points.at(index);
}

RegionPoint &RegionObject::pointRef(int index)
{
    if (index < 0 || index >= m_points.size()) {
        qWarning("RegionObject::pointRef: index %d outside 0..%d", index, m_points.size() - 1);
        // Reset on each miss, so that values written after an earlier miss do not show up in this
        // one.
        m_scratchPoint = RegionPoint();
        return m_scratchPoint;
    }
    // Marked stale in advance, because the caller writes after this method has returned.
    m_dirty = true;
    // Non-const access detaches the shared vector, so copies handed out by points() keep their
    // values. The reference holds only until m_points is replaced or resized.
    return m_points[index];
}

void RegionObject::refreshControlPoints()
{
    Batch batch(*this);
    rebuildControlPoints();
    m_dirty = true;
}

bool RegionObject::hasClearGrid() const
{
    return RegionStepGrid::isSharedEmptyGrid(m_points);
}

void RegionObject::normalizePoints()
{
    if (!m_regionType)
        return;
    // A clear grid is normal for every kind; only one following a master brings it into line
    // with the master's points.
    if (!m_regionType->followsMaster() && hasClearGrid())
        return;
    m_regionType->normalizeInPlace(m_points);
}

void RegionObject::rebuildControlPoints()
{
    m_controlPoints.clear();
    // A clear grid has no vertex.
    if (hasClearGrid())
        return;
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points.at(i).vertex)
            m_controlPoints.append(i);
    }
}

QPointF RegionObject::controlPoint(int index) const
{
    if (index < 0 || index >= m_controlPoints.size())
        return QPointF(0, 0);
    return point(m_controlPoints.at(index)).position;
}

bool RegionObject::isEmpty() const
{
    for (const RegionPoint &p : m_points) {
        if (p.distance != 0)
            return false;
    }
    return true;
}

void RegionObject::setPoints(QVector<RegionPoint> points)
{
    // The sharing test is a quick pointer comparison that spares comparing the points one by one
    // when both are the same data.
    if (points.isSharedWith(m_points) || points == m_points)
        return;
    Batch batch(*this);
    // The points are taken as given, without the kind's rules; just distances above the maximum
    // range are lowered.
    m_points = points;
    applyMaxRange();
}

void RegionObject::clearPoints()
{
    Batch batch(*this);
    // Points already clear are left alone, so an empty grid shared with other regions stays shared.
    if (!hasClearGrid()) {
        for (int i = 0; i < m_points.size(); ++i) {
            // Reading through at() does not detach the vector; operator[] below does, and is used
            // just for points that are not clear yet.
            const RegionPoint &p = m_points.at(i);
            if (p.distance != 0 || !p.derived || p.vertex)
                m_points[i].setDistance(0);
        }
    }
    normalizePoints();
    m_dirty = true;
    applyMaxRange();
}

// The common last step of edits, to be called once m_points is final. With a maximum range of
// 4000.7 the limit is 4000: a distance of 5200 becomes 4000 and 3999 stays. Cut distances are not
// remembered, so raising the range later does not bring them back. No regionChanged is sent from
// here; callers use a batch or emit it themselves.
void RegionObject::applyMaxRange()
{
    setChangeState(true);
    // A maximum range of 0 means no limit, and a clear grid has nothing to lower. Writing to it
    // would also end its sharing.
    if (maxRange() > 0 && !hasClearGrid()) {
        // Lowered to the range and collected as control points in one pass over the steps.
        const int limit = truncatedRange(maxRange());
        m_controlPoints.clear();
        for (int i = 0; i < m_points.size(); ++i) {
            if (m_points.at(i).distance > limit)
                m_points[i].setDistance(limit);
            if (m_points.at(i).vertex)
                m_controlPoints.append(i);
        }
    } else {
        rebuildControlPoints();
    }
    m_dirty = true;
}

double RegionObject::maxExtent() const
{
    double extent = 0;
    for (const RegionPoint &p : m_points)
        extent = qMax(extent, double(p.distance));
    // The tolerance is added before the limit is applied: a longest distance of 3000 with
    // tolerance 100 gives 3100, but 3050 if that is the maximum range. Without distances a
    // reference region still reports its tolerance, within that limit.
    if (m_zoneType == RegionType::ReferenceRegion)
        extent += m_tolerance;
    if (maxRange() > 0)
        extent = qMin(extent, maxRange());
    return extent;
}

// ---------------------------------------------------------------- master region

bool RegionObject::followsMaster() const
{
    // Having a master is not enough, the kind must follow one too. A true result also guarantees a
    // strategy, which followMaster() and rebuildPaths() rely on when they dereference it.
    return m_masterRegion && m_regionType && m_regionType->followsMaster();
}

QVector<RegionPoint> RegionObject::masterPoints() const
{
    const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data());
    return master ? master->points() : QVector<RegionPoint>();
}

void RegionObject::takeMasterInto(RegionType &strategy) const
{
    const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data());
    if (!master)
        return;
    strategy.setMasterPoints(master->points());
    strategy.setMasterType(master->regionType());
}

void RegionObject::setMasterRegion(QSharedPointer<AbstractRegionObject> masterRegion)
{
    // A region cannot follow itself, directly or through the masters of its master: its own
    // change would start its next change, and the regions would hold each other for ever.
    if (masterRegion == m_masterRegion || leadsBackHere(masterRegion))
        return;
    // Without this the former master's changes would still reach this region.
    if (m_masterRegion)
        disconnect(m_masterRegion.data(), nullptr, this, nullptr);
    // The shared pointer keeps the master alive for as long as it is followed.
    m_masterRegion = masterRegion;
    if (m_masterRegion) {
        connect(m_masterRegion.data(), &AbstractRegionObject::regionChanged, this,
                &RegionObject::masterRegionChanged, Qt::UniqueConnection);
        masterRegionChanged();
    }
    // On first following, the master's points are taken whole instead of the old outline brought
    // into line. Setting a null master skips this and leaves the points as they last were.
    if (followsMaster()) {
        Batch batch(*this);
        m_points = masterPoints();
        applyMaxRange();
    }
}

// Walks from the proposed master to its master and so on. If A follows B and B is now to follow A,
// the walk from A reaches B, which is this region, and the master is refused. The walk ends
// because this check runs before each new link and so keeps the chains free of loops.
bool RegionObject::leadsBackHere(const QSharedPointer<AbstractRegionObject> &masterRegion) const
{
    for (const AbstractRegionObject *link = masterRegion.data(); link;) {
        if (link == this)
            return true;
        const auto *region = qobject_cast<const RegionObject *>(link);
        link = region ? region->m_masterRegion.data() : nullptr;
    }
    return false;
}

void RegionObject::masterRegionChanged()
{
    followMaster();
}

void RegionObject::followMaster()
{
    if (!followsMaster())
        return;
    // Closing this batch sends regionChanged, through which regions that follow this one are
    // realigned in turn.
    Batch batch(*this);
    // A master on another step grid (its grid was rebuilt) hands over its points whole, as
    // when it was first followed; the points of the same grid are brought into line with it.
    const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data());
    if (master && master->points().size() != m_points.size())
        m_points = master->points();
    takeMasterInto(*m_regionType);
    m_regionType->normalizeInPlace(m_points);
    applyMaxRange();
}

// ---------------------------------------------------------------- parameter set

void RegionObject::setParametersManager(RegionParams *manager)
{
    // Resetting the shared pointer to the object it already holds would delete that object.
    if (manager == m_parameters.data())
        return;
    // The old set may live on, shared through sharedParametersManager(), so the connections are
    // cut in both directions.
    if (m_parameters) {
        disconnect(m_parameters.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_parameters.data(), nullptr);
    }
    // The region becomes an owner of the set: the caller must not delete it, nor pass a pointer
    // that another shared pointer already owns.
    m_parameters.reset(manager);
    if (manager) {
        // The present model is passed directly, since the connection below covers later changes
        // only.
        manager->setModel(parametersModel());
        connect(this, &AbstractRegionObject::parametersModelChanged, manager, &RegionParams::setModel);
        connect(manager, &RegionParams::parametersChanged, this, &AbstractRegionObject::regionChanged);
    }
    emit regionChanged();
    emit parametersManagerChanged(manager);
}

int RegionObject::onDelay() const
{
    // Without a parameter set the answer is -1, as for the off delay.
    return m_parameters ? m_parameters->value(QStringLiteral("OnDelay")).toInt() : -1;
}

int RegionObject::offDelay() const
{
    return m_parameters ? m_parameters->value(QStringLiteral("OffDelay")).toInt() : -1;
}

bool RegionObject::setOnDelay(int value)
{
    // Without a parameter set the value is dropped and the call still reports success.
    return m_parameters ? m_parameters->setValue(QStringLiteral("OnDelay"), value) : true;
}

bool RegionObject::setOffDelay(int value)
{
    return m_parameters ? m_parameters->setValue(QStringLiteral("OffDelay"), value) : true;
}

void RegionObject::setOnDelayDefault(int value)
{
    if (m_parameters)
        m_parameters->setDefaultValue(QStringLiteral("OnDelay"), value);
}

void RegionObject::setOffDelayDefault(int value)
{
    if (m_parameters)
        m_parameters->setDefaultValue(QStringLiteral("OffDelay"), value);
}

QStringList RegionObject::parametersContent() const
{
    return m_parameters ? m_parameters->parametersContent() : QStringList();
}

void RegionObject::setParametersContent(QStringList list)
{
    if (m_parameters)
        m_parameters->setParametersContent(list);
}

bool RegionObject::isDefault() const
{
    if (m_parameters && !m_parameters->isDefault())
        return false;
    // These numbers match the initial member values and those that reset() restores; the three
    // places have to change together.
    if (m_tolerance != 100 || m_responseTime != 0)
        return false;
    for (const RegionPoint &p : m_points) {
        if (p.distance > 0)
            return false;
    }
    return true;
}

void RegionObject::reset()
{
    Batch batch(*this);
    if (m_parameters)
        m_parameters->reset();
    // Depending on this setting, tolerance and response time may survive a reset, and isDefault()
    // can then still answer false.
    if (PluginsManager::instance()->isReferenceSettingToArea()) {
        setTolerance(100);
        setResponseTime(0);
    }
    setRainFilterEnable(false);
    clearPoints();
}

// ---------------------------------------------------------------- outline, validity, paths

bool RegionObject::isValid() const
{
    // A region without a kind has no rules to check against and counts as not valid.
    return m_regionType ? m_regionType->isValid(m_points, minRange()) : false;
}

// Does its work only after a change, so repeated requests cost nothing. Callers must have checked
// that there is a strategy, because it is dereferenced here.
void RegionObject::rebuildPaths()
{
    if (!m_dirty)
        return;
    // The strategy gets the master's present points before it draws, not those from the last
    // alignment.
    if (followsMaster())
        takeMasterInto(*m_regionType);
    m_outlinePath = m_regionType->painterPath(m_points);
    // The part nearer than the minimum range is cut out of the region; m_outlinePath keeps the
    // full shape. With no circle the costly subtraction is skipped.
    m_regionPath = m_minRangePath.isEmpty() ? m_outlinePath : m_outlinePath.subtracted(m_minRangePath);
    m_dirty = false;
}

QPainterPath RegionObject::regionPath()
{
    if (!m_regionType)
        return QPainterPath();
    rebuildPaths();
    return m_regionPath;
}

QPainterPath RegionObject::outlinePath()
{
    if (!m_regionType)
        return QPainterPath();
    rebuildPaths();
    return m_outlinePath;
}

// ---------------------------------------------------------------- shape edits and drags

template <typename Edit>
void RegionObject::applyEdit(Edit edit)
{
    if (!m_regionType)
        return;
    Batch batch(*this);
    // The strategy returns a new list instead of changing this one, so the edit reads consistent
    // points until the assignment.
    m_points = edit(*m_regionType, m_points);
    applyMaxRange();
}

void RegionObject::addControlPoint(QPointF p)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.addControlPoint(pts, p); });
}

void RegionObject::addLine(QLineF line)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.addLine(pts, line); });
}

void RegionObject::addSquare(QVector<QPointF> corners)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.addSquare(pts, corners); });
}

void RegionObject::addCircle(QPointF centre, double radius)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.addCircle(pts, centre, radius); });
}

void RegionObject::addArc(QPointF centre, double radius, double startAngle, double endAngle)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) {
        return s.addArc(pts, centre, radius, startAngle, endAngle);
    });
}

void RegionObject::removeControlPoint(int index)
{
    if (index < 0 || index >= m_controlPoints.size())
        return;
    // The index counts control points, not steps: with control points at steps 0, 40 and 90, index
    // 1 means step 40. The strategy identifies the point by position, copied here before the edit
    // replaces both lists.
    const QPointF position = point(m_controlPoints.at(index)).position;
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.removeControlPoint(pts, position); });
}

void RegionObject::removeLine(QLineF line)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.removeLine(pts, line); });
}

void RegionObject::removeSquare(QVector<QPointF> corners)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.removeSquare(pts, corners); });
}

void RegionObject::removeCircle(QPointF centre, double radius)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) { return s.removeCircle(pts, centre, radius); });
}

void RegionObject::removeArc(QPointF centre, double radius, double startAngle, double endAngle)
{
    applyEdit([&](RegionType &s, const QVector<RegionPoint> &pts) {
        return s.removeArc(pts, centre, radius, startAngle, endAngle);
    });
}

void RegionObject::selectControlPoint(int index)
{
    Q_UNUSED(index)
    if (!m_regionType)
        return;
    // Starts a drag. The whole outline is kept, whichever control point was picked, so
    // moveControlPoint() must follow this call; with an empty snapshot it does nothing.
    m_snapshotPoints = m_points;
    m_snapshotControlPoints = m_controlPoints;
}

void RegionObject::moveControlPoint(int index, QPointF p)
{
    const QPointF target = clampAndSnap(p);
    if (index < 0 || index >= m_snapshotControlPoints.size() || !m_regionType)
        return;
    // The index refers to the list kept at the start of the drag, because applyMaxRange() rebuilds
    // m_controlPoints on each move and may number the points differently.
    int step = m_snapshotControlPoints.at(index);
    // Each move starts from the kept outline, so intermediate positions of the drag leave no trace
    // in the result.
    m_points = m_regionType->moveControlPoint(m_snapshotPoints, step, target);
    applyMaxRange();
}

void RegionObject::setControlPoint(int index, QPointF p)
{
    const QPointF target = clampAndSnap(p);
    if (index < 0 || index >= m_controlPoints.size() || !m_regionType)
        return;
    int step = m_controlPoints.at(index);
    // Unlike a drag, this builds on the present points, so successive calls add up, and it
    // announces the change itself.
    m_points = m_regionType->moveControlPoint(m_points, step, target);
    applyMaxRange();
    emit regionChanged();
}

QPointF RegionObject::clampAndSnap(QPointF p) const
{
    // The origin has no direction, so it can neither be stretched to the minimum range nor turned
    // to a step.
    if (isAtOrigin(p))
        return p;
    QLineF line(QPointF(0, 0), p);
    // With ranges of 50 and 4000, a point at distance 20 moves out to 50 and one at 5000 comes in
    // to 4000, both in their own direction. If the two limits contradict each other, the maximum
    // wins, being applied last.
    if (line.length() < minRange())
        line.setLength(minRange());
    // Without a maximum range (0) there is nothing to lower to, as in applyMaxRange().
    if (maxRange() > 0 && line.length() > maxRange())
        line.setLength(maxRange());
    return snapToStep(line.p2());
}

QPointF RegionObject::snapToStep(QPointF p) const
{
    QLineF line(QPointF(0, 0), p);
    const double angle = line.angle();
    const double rest = std::fmod(angle, m_resolution);
    // Goes to the nearer multiple of the step angle; an exact half goes down. At 0.25 degrees,
    // 10.2 leaves a rest of 0.2, above 0.125, and becomes 10.25, while 10.1 leaves 0.1 and becomes
    // 10.0.
    line.setAngle(rest > m_resolution / 2 ? angle + (m_resolution - rest) : angle - rest);
    // Lengths are brought to whole units, so 1234.6 becomes 1235.
    line.setLength(qRound(line.length()));
    return line.p2();
}

// ---------------------------------------------------------------- copying

AbstractRegionObject *RegionObject::copyFrom(AbstractRegionObject *region)
{
    if (region == this)
        return this;
    AbstractRegionObject::copyFrom(region);
    // A source of another class passes on just what the base class copies.
    if (auto *other = qobject_cast<RegionObject *>(region)) {
        Batch batch(*this);
        copyRegionPart(other);
    }
    return this;
}

RegionObject *RegionObject::copyFrom(RegionObject *region)
{
    if (region == this)
        return this;
    AbstractRegionObject::copyFrom(region);
    if (region) {
        Batch batch(*this);
        copyRegionPart(region);
    }
    return this;
}

void RegionObject::copyRegionPart(RegionObject *other)
{
    // Without a strategy of its own the region takes neither the other's strategy nor its points,
    // but still the fields below.
    if (m_regionType) {
        if (other->m_regionType) {
            // Each region needs a strategy object of its own: with a shared one, a tolerance set
            // on one region would change the other.
            QSharedPointer<RegionType> strategy = RegionType::create(other->m_regionType->type());
            if (strategy) {
                *strategy = *other->m_regionType;
                m_regionType = strategy;
            }
        }
        m_points = other->m_points;
        rebuildControlPoints();
    }
    // The values are copied between the two sets, not the set itself, so the regions stay
    // independently adjustable. If either has none, nothing is copied.
    if (m_parameters && other->m_parameters)
        m_parameters->copyFrom(other->m_parameters.data());
    // Assigned directly instead of through the setters, so there are no separate label or centre
    // signals; the caller's batch announces the change.
    m_fieldSeparator = other->m_fieldSeparator;
    m_pointSeparator = other->m_pointSeparator;
    m_valueSeparator = other->m_valueSeparator;
    m_label = other->m_label;
    m_rangePoints = other->m_rangePoints;
    m_center = other->m_center;
    m_dirty = true;
}

// ---------------------------------------------------------------- text form

QString RegionObject::content() const
{
    return RegionTextForm::write(*this);
}

void RegionObject::setContent(QString content)
{
    setContent(content, QStringList());
}

void RegionObject::setContent(QString content, QStringList exceptions)
{
    // One batch around the whole line, so the many setters a line may touch end in a single
    // announcement.
    Batch batch(*this);
    RegionTextForm::read(*this, content, exceptions);
}

void RegionObject::readLine(QStringView line)
{
    Batch batch(*this);
    RegionTextForm::read(*this, line, QStringList());
}

void RegionObject::readPointList(const RegionTextForm::PointGroups &groups)
{
    // The new grid comes from the field of view and the resolution, not from the number of groups,
    // so both must be set before the points are read.
    if (groups.size() != m_points.size())
        resampleSteps();
    // A kind whose normalize() sets every distance derives every position there: reading
    // stores the distances only.
    const bool positions = !m_regionType || !m_regionType->normalizeSetsEveryPoint();
    RegionTextForm::applyGroups(groups, m_points, positions);
    m_dirty = true;
    // Without a kind there are no rules or range to apply, just the control points to collect.
    if (!m_regionType) {
        rebuildControlPoints();
        return;
    }
    // The range reactions are signal connections, silent inside this batch.
    m_regionType->setMaxRange(maxRange());
    m_regionType->setMinRange(minRange());
    // Called directly instead of through normalizePoints(), so the rules are applied to a clear
    // grid as well.
    m_regionType->normalizeInPlace(m_points);
    applyMaxRange();
}
