/*
 * Turns a settings record and the scanner's areas into a tree with three top rows: sensing,
 * functions and area configuration. rebuildTree makes the rows from the record and leaves the last
 * one empty; rebuildAreaDetails then fills that row for the area in use, so it has to run second.
 * Both work inside a Reset guard, which folds nested rebuilds into one model reset and sends the
 * response time signal after it. setAreaModel merely stores its pointer, and the tree follows at
 * the next rebuild. Optional rows appear when their visibility flag is set.
 */
#include "monitor/functiontree/functionmodel.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "monitor/functiontree/functionitem.h"

#include <QJsonArray>

namespace {

// Passed on as a plain int, because the header declares appendGroupRow without knowing this enum.
enum GroupKind { EdmGroup, InterlockGroup, MutingGroup };

QString protectionName(int index)
{
    return FunctionModel::tr("Protection") + QString::number(index + 1);
}

// Looks up the record of one protection for a group. A missing record counts as disabled, and a
// kind other than EDM or interlock is read as muting.
bool groupRecordEnabled(const SafetyData::SafetySensorSettings &settings, int kind, int index)
{
    const auto protection = ProtectionType(index);
    switch (kind) {
    case EdmGroup: {
        const EDMSetting *record = settings.edmSetting(protection);
        return record && record->enabled();
    }
    case InterlockGroup: {
        const InterlockSetting *record = settings.interlockSetting(protection);
        return record && record->enabled();
    }
    default: {
        const MutingSetting *record = settings.mutingSetting(protection);
        return record && record->enabled();
    }
    }
}

// Links the new node both ways: index() walks down the child list, parent() walks up the parent
// pointer. The node gets no QObject parent, so it lives until dropChildren or its parent node's
// destructor deletes it.
FunctionItem *addRow(FunctionItem *parent, const QString &name, const QVariant &value = QVariant())
{
    auto *item = new FunctionItem(parent, name, value);
    parent->addChild(item);
    return item;
}

} // namespace

// Nested rebuilds (clear runs both of them) announce one reset.
class FunctionModel::Reset
{
public:
    explicit Reset(FunctionModel *model)
        : m_model(model)
    {
        // The outermost guard alone begins the reset; a second beginResetModel inside a running
        // one would break Qt's begin and end pairing.
        if (m_model->m_resetDepth++ == 0)
            m_model->beginResetModel();
    }
    ~Reset()
    {
        if (--m_model->m_resetDepth != 0)
            return;
        m_model->endResetModel();
        // Views re-lay out on this signal: it goes out once the new nodes are announced.
        if (m_model->m_responseTimePending) {
            // Cleared before the signal, so a slot that starts another rebuild can set it again
            // for that rebuild's own signal.
            m_model->m_responseTimePending = false;
            emit m_model->responseTimeUpdated();
        }
    }
    Reset(const Reset &) = delete;
    Reset &operator=(const Reset &) = delete;

private:
    FunctionModel *m_model;
};

// Both records are QObject children of the model and go with it, while the root node is a child of
// the model's parent and has to be released by the destructor. The tree has no rows until a
// rebuild runs.
FunctionModel::FunctionModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_currentSettings(new SafetyData::SafetySensorSettings(this))
    , m_ownSettings(new SafetyData::SafetySensorSettings(this))
    , m_rootItem(new FunctionItem(nullptr, QString(), QVariant(), parent))
{
}

FunctionModel::~FunctionModel()
{
    m_rootItem->deleteLater();
}

SafetyData::SafetySensorSettings *FunctionModel::sensorSettings() const
{
    return m_currentSettings;
}

QModelIndex FunctionModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against rowCount and columnCount, which also refuses children
    // under column 1.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    FunctionItem *parentItem = parent.isValid() ? static_cast<FunctionItem *>(parent.internalPointer()) : m_rootItem;
    if (!parentItem)
        return QModelIndex();
    FunctionItem *child = parentItem->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FunctionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    auto *item = static_cast<FunctionItem *>(index.internalPointer());
    FunctionItem *parentItem = item ? item->parentItem() : nullptr;
    // The root is not shown, so its children are top rows and have an invalid parent, as Qt
    // expects.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int FunctionModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const FunctionItem *item = parent.isValid() ? static_cast<FunctionItem *>(parent.internalPointer()) : m_rootItem;
    return item ? item->childCount() : 0;
}

int FunctionModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant FunctionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const auto *item = static_cast<FunctionItem *>(index.internalPointer());
    return item ? item->data(index.column(), Qt::DisplayRole) : QVariant();
}

QVariant FunctionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == FunctionName)
        return tr("Name");
    if (section == FunctionValue)
        return tr("Value");
    return QVariant();
}

Qt::ItemFlags FunctionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}

// Goes back to the model's own record after calling init() on it, and so lets go of a record
// handed in by setSensorSettings. Area -1 is not an empty choice: rebuildAreaDetails turns it into
// row 0, the reference area, if the area model has that row.
void FunctionModel::clear()
{
    Reset reset(this);
    m_ownSettings->init();
    m_currentSettings = m_ownSettings;
    dropChildren(m_rootItem);
    if (m_areaId != -1)
        m_areaId = -1;
    rebuildTree();
    rebuildAreaDetails();
}

// Rebuilds the tree but not the area rows, so the last top row stays empty until a later call such
// as setArea or updateModel fills it. The area goes back to -1 so that a following setArea with
// the earlier number is not dropped as unchanged. A null record leaves the old tree standing.
void FunctionModel::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_areaId = -1;
    m_currentSettings = settings;
    rebuildTree();
}

void FunctionModel::setArea(int areaId)
{
    if (!m_rootItem || !m_currentSettings || areaId == m_areaId)
        return;
    m_areaId = areaId;
    rebuildAreaDetails();
}

void FunctionModel::setAreaModel(AreaTableModel *model)
{
    if (m_areaModel != model)
        m_areaModel = model;
}

void FunctionModel::updateModel()
{
    Reset reset(this);
    rebuildTree();
    rebuildAreaDetails();
}

// The sensor model changes texts in both parts of the tree, such as the display row's name and the
// response times, so both are built again.
void FunctionModel::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    Reset reset(this);
    m_versionType = versionType;
    m_sensorModel = int(model);
    rebuildTree();
    rebuildAreaDetails();
}

// Replaces the whole set of flags from an array of key and value pairs. Without such an array the
// set stays empty and the optional rows vanish. Entries lacking a key or a value are skipped, a
// value that is not a boolean counts as false, and for a repeated key the last entry wins. Keys
// are compared without regard to case.
void FunctionModel::setVisibleFlags(const QJsonObject &object)
{
    Reset reset(this);
    m_visibleFlags.clear();
    const QJsonValue flags = object.value(QStringLiteral("VisibleFlags"));
    if (flags.isArray()) {
        const QJsonArray entries = flags.toArray();
        for (const QJsonValue &entry : entries) {
            const QJsonObject pair = entry.toObject();
            if (!pair.contains(QStringLiteral("key")) || !pair.contains(QStringLiteral("value")))
                continue;
            m_visibleFlags.insert(pair.value(QStringLiteral("key")).toString().toLower(),
                pair.value(QStringLiteral("value")).toBool(false));
        }
    }
    rebuildTree();
    rebuildAreaDetails();
}

bool FunctionModel::isItemVisible(const QString &key) const
{
    return m_visibleFlags.value(key.toLower(), false);
}

QString FunctionModel::enabledText(bool enabled)
{
    return enabled ? tr("Enabled") : tr("Disabled");
}

// The index does not rise with the width: 0 means 30 mm, 4 means 40 mm and 1 means 50 mm. Negative
// indexes read as 30 mm, and those above 4 give an empty text.
QString FunctionModel::minDetectionWidthText(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("50 [mm]");
    case 2:
        return QStringLiteral("70 [mm]");
    case 3:
        return QStringLiteral("150 [mm]");
    case 4:
        return QStringLiteral("40 [mm]");
    default:
        return index <= 0 ? QStringLiteral("30 [mm]") : QString();
    }
}

QString FunctionModel::areaInputDelayText(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("120 [ms]");
    case 2:
        return QStringLiteral("270 [ms]");
    case 3:
        return QStringLiteral("1 ") + tr("[sec]");
    case 4:
        return QStringLiteral("2 ") + tr("[sec]");
    default:
        return QStringLiteral("30 [ms]");
    }
}

QString FunctionModel::contaminationWarningText(int level)
{
    if (level == 1)
        return tr("Medium");
    if (level == 2)
        return tr("High");
    return tr("Low");
}

// Kind 0 depends on the safety functions, and reset wins over muting: with both true and output 2
// the text is "Reset Request2". The other kinds ignore both flags, and an unknown kind gives an
// empty text.
QString FunctionModel::auxiliaryOutputText(int kind, bool reset, bool muting, int output)
{
    switch (kind) {
    case 0:
        if (reset)
            return QStringLiteral("Reset Request%1").arg(output);
        if (muting)
            return QStringLiteral("Muting Output%1").arg(output);
        return tr("None");
    case 1:
        return tr("Error");
    case 2:
        return tr("Window contamination error");
    case 3:
        return tr("Window contamination warning");
    case 4:
        return tr("Synchronous signal");
    default:
        return QString();
    }
}

QString FunctionModel::currentDeviceText(int device)
{
    if (device == 0)
        return tr("Master");
    return tr("Slave %1").arg(device);
}

QString FunctionModel::responseTimeText(int delayCount) const
{
    // One count stands for 30 ms, and the MZC model adds 20 ms on top: a count of 4 gives 120 ms,
    // or 140 ms on that model.
    const int milliseconds = delayCount * 30 + (m_sensorModel == SensorTypeInformation::MZC ? 20 : 0);
    return QString::number(milliseconds) + QStringLiteral(" [ms]");
}

// clearChildren unlinks the nodes without deleting them, so their pointers are gathered first and
// freed afterwards, each node taking its own subtree along. Callers hold a Reset, because views
// may still carry indexes to these nodes.
void FunctionModel::dropChildren(FunctionItem *item)
{
    QVector<FunctionItem *> children;
    for (int i = 0; i < item->childCount(); ++i)
        children.append(item->child(i));
    item->clearChildren();
    qDeleteAll(children);
}

// Adds a group with one row per protection, or just the value "Disabled" when no protection has
// the function on. With two protections and the second alone enabled, the group has no value and
// its rows read disabled and enabled. A protection count of 0 also ends as disabled.
// m_maxProtectionCount has to be set before the call.
void FunctionModel::appendGroupRow(FunctionItem *parent, const QString &name, int kind)
{
    FunctionItem *group = addRow(parent, name);
    const SafetyData::SafetySensorSettings &settings = *m_currentSettings;
    bool any = false;
    for (int i = 0; i < m_maxProtectionCount && !any; ++i)
        any = groupRecordEnabled(settings, kind, i);
    if (!any) {
        group->setValue(tr("Disabled"));
        return;
    }
    for (int i = 0; i < m_maxProtectionCount; ++i)
        addRow(group, protectionName(i), enabledText(groupRecordEnabled(settings, kind, i)));
}

void FunctionModel::rebuildTree()
{
    if (!m_rootItem || !m_currentSettings)
        return;
    Reset reset(this);
    const SafetyData::SafetySensorSettings &settings = *m_currentSettings;

    // The areas can differ in their number of protection regions; the largest one sets the rows
    // per group, so counts of 1, 2 and 1 give two rows.
    m_maxProtectionCount = 0;
    if (m_areaModel) {
        const int rows = m_areaModel->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QSharedPointer<AreaObject> area = m_areaModel->remoteArea(row);
            if (area)
                m_maxProtectionCount = qMax(m_maxProtectionCount, area->regionCount(RegionType::ProtectionRegion));
        }
    }

    dropChildren(m_rootItem);

    // Without a sensing record the row is still added; entries that come from other records, such
    // as the laser off mode, do not need it.
    const SensingSetting *sensing = settings.sensingSetting();
    FunctionItem *sensingRow = addRow(m_rootItem, tr("Sensing"));
    if (sensing) {
        if (isItemVisible(QStringLiteral("isSensingMinDetectionWidthVisible")))
            addRow(sensingRow, tr("Min detection width"), minDetectionWidthText(sensing->minimumDetectionWidth()));
        if (isItemVisible(QStringLiteral("isInputModeTypeVisible")))
            addRow(sensingRow, SensingSetting::areaInputModeTitle(), SensingSetting::inputModeTypeText(sensing->inputModeType()));
        addRow(sensingRow, tr("Active areas"), sensing->activeAreas());
        addRow(sensingRow, tr("Area input delay"), areaInputDelayText(sensing->areaInputDelay()));
    }
    if (isItemVisible(QStringLiteral("isSensingLaserOffModeVisible"))) {
        const LaserOffModeSetting *laserOff = settings.laserOffModeSetting();
        addRow(sensingRow, tr("Laser off mode"), enabledText(laserOff && laserOff->enabled()));
    }
    if (isItemVisible(QStringLiteral("isOperationModeVisible"))) {
        const AuxiliarySetting *auxiliary = settings.auxiliarySetting();
        addRow(sensingRow, tr("Operation mode"),
            auxiliary && auxiliary->dualProtectionEnabled() ? tr("Protection1, 2") : tr("Protection1 + Waring1, 2"));
    }
    if (sensing && isItemVisible(QStringLiteral("isContamiWarningVisible")))
        addRow(sensingRow, tr("Contamination warning"), contaminationWarningText(sensing->contamiWarningValue()));
    if (isItemVisible(QStringLiteral("isDisplayUpSideVisible"))) {
        const QString name = m_sensorModel == SensorTypeInformation::MZC ? QStringLiteral("LCD") : tr("7 segment display");
        FunctionItem *display = addRow(sensingRow, name);
        const NanoSegDisplaySetting *nanoSeg = settings.nanoSegDisplaySetting();
        addRow(display, tr("Upside down configuration"), enabledText(nanoSeg && nanoSeg->enabled()));
    }
    if (sensing && isItemVisible(QStringLiteral("isAuxiliaryOutputVisible"))) {
        FunctionItem *outputs = addRow(sensingRow, tr("Auxiliary outputs"));
        const bool mzc = m_sensorModel == SensorTypeInformation::MZC;
        const int kinds[2] = {sensing->auxOutput1(), sensing->auxOutput2()};
        const QList<bool> interlockInputs = sensing->interlockHardwareInputUsed();
        const QList<bool> mutingInputs = sensing->mutingHardwareInputUsed();
        // Output n belongs to protection index n - 1, so output 2 reads the second interlock and
        // muting records and element 1 of the input lists.
        for (int n = 1; n <= 2; ++n) {
            bool reset = groupRecordEnabled(settings, InterlockGroup, n - 1);
            bool muting = groupRecordEnabled(settings, MutingGroup, n - 1);
            // On the MZC model a function also needs its hardware input in use. An interlock
            // enabled without that input gives no reset text, so muting may name the output
            // instead. value() with a default covers lists that are too short.
            if (mzc) {
                reset = reset && interlockInputs.value(n - 1, false);
                muting = muting && mutingInputs.value(n - 1, false);
            }
            const QString name = n == 1 ? tr("Auxiliary output1") : tr("Auxiliary output2");
            addRow(outputs, name, auxiliaryOutputText(kinds[n - 1], reset, muting, n));
        }
    }

    FunctionItem *functionRow = addRow(m_rootItem, tr("Function"));
    if (isItemVisible(QStringLiteral("isEdmVisible")))
        appendGroupRow(functionRow, tr("EDM"), EdmGroup);
    appendGroupRow(functionRow, tr("Interlock"), InterlockGroup);
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    addRow(functionRow, tr("Reference monitor"), enabledText(reference && reference->enabled()));
    appendGroupRow(functionRow, tr("Muting"), MutingGroup);
    const AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    addRow(functionRow, tr("Area sequence"), enabledText(sequence && sequence->isEnabled()));
    if (isItemVisible(QStringLiteral("isMasterSlaveVisible"))) {
        const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
        const bool enabled = masterSlave && masterSlave->enabled();
        FunctionItem *row = addRow(functionRow, tr("Master slave"), enabledText(enabled));
        // The details appear only with the function enabled, which also proves masterSlave is not
        // null.
        if (enabled) {
            const int device = masterSlave->currentDevice();
            addRow(row, tr("Current device"), currentDeviceText(device));
            if (device == 0)
                addRow(row, tr("Slave count"), masterSlave->slaveCount());
            else
                addRow(row, tr("Use the OSSD output"), enabledText(masterSlave->slaveOutputsUsed()));
            if (isItemVisible(QStringLiteral("isRVCompatibleModeVisible")))
                addRow(row, MasterSlaveSetting::compatibilityModeTitle(), enabledText(masterSlave->rvCompatibleModeEnabled()));
        }
    }
    if (isItemVisible(QStringLiteral("isEncoderVisible"))) {
        const EncoderInputSetting *encoder = settings.encoderInputSetting();
        addRow(functionRow, tr("Encoder input"), enabledText(encoder && encoder->enabled()));
    }

    // Has to stay the last top row: rebuildAreaDetails finds it by position, not by name.
    addRow(m_rootItem, tr("Area configuration"));
}

// Fills the last top row with the delays of the area in use. Before the first rebuildTree the root
// has no children, and nothing happens.
void FunctionModel::rebuildAreaDetails()
{
    if (!m_rootItem || !m_rootItem->hasChildren())
        return;
    Reset reset(this);
    FunctionItem *target = m_rootItem->child(m_rootItem->childCount() - 1);
    // Row 0 is the reference area; the rows are counted in 64 bits, since a replayed file may
    // hold any area number.
    const qint64 row = qint64(m_areaId) + 1;
    // Area 0 is row 1 and area -1 is row 0. A row outside the table gives a null area, and the
    // rows already shown are then left as they are.
    const QSharedPointer<AreaObject> area = m_areaModel && row >= 0 && row < m_areaModel->rowCount()
        ? m_areaModel->remoteArea(int(row))
        : QSharedPointer<AreaObject>();
    if (area) {
        dropChildren(target);
        if (isItemVisible(QStringLiteral("isScanSkipCountVisible")))
            addRow(target, tr("Scan skip count"), area->scanSkipCount());
        const auto addDelays = [this](FunctionItem *parent, const RegionObject *region) {
            addRow(parent, tr("On") + QStringLiteral(":"), responseTimeText(region->onDelay()));
            addRow(parent, tr("Off") + QStringLiteral(":"), responseTimeText(region->offDelay()));
        };
        const int protections = area->regionCount(RegionType::ProtectionRegion);
        for (int i = 0; i < protections; ++i) {
            const RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, i);
            // A missing region is skipped without closing the gap in the numbering: if index 0 is
            // missing, the first row is still named for protection 2.
            if (!region)
                continue;
            FunctionItem *regionRow = addRow(target, protectionName(i));
            if (isItemVisible(QStringLiteral("isRainFilterVisible")))
                addRow(regionRow, tr("Rain/Dist filter"), enabledText(region->isRainFilterEnabled()));
            if (isItemVisible(QStringLiteral("isAreaConfigMinDetectionWidthVisible")))
                addRow(regionRow, tr("Min detection width"), minDetectionWidthText(region->minDetectionWidth()));
            addDelays(regionRow, region);
        }
        if (isItemVisible(QStringLiteral("isWarningResponseTimeVisible"))) {
            const int warnings = area->regionCount(RegionType::WarningRegion);
            for (int i = 0; i < warnings; ++i) {
                const RegionObject *region = area->findRegionObject(RegionType::WarningRegion, i);
                if (!region)
                    continue;
                addDelays(addRow(target, tr("Warning") + QString::number(i + 1)), region);
            }
        }
    }
    // Set with or without an area. The outermost guard reads the flag when it closes, so it has to
    // be set while the guard above is still alive.
    m_responseTimePending = true;
}
