/*
 * Queues reads, writes and log requests whose payloads mostly come from a command generator, and
 * applies the region replies to the scanner's areas. createGenerator has to run before the
 * operations that need a generator; until then they queue nothing. Replies come back as decoder
 * signals wired in connectCommandDecoder; region tables end in applyRegionData, which fills the
 * matching region of the area model. The muting settings, the dual-protection flag and the area
 * count decide what readAllAreas asks for, so they must be set before it. Region writes and their
 * read-back meet through the last written and last read data, with one flag marking a cleared
 * region.
 */
#include "sensor/protocol/safetyprotocol_t05.h"

#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "model/records/generalsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "sensor/protocol/versionreadmachine_t05_ver2_1_plus.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

using RegionWriteKey = std::array<int, 4>;

// Where a region reply of a read ("PR", "WR", "MR": slot digit, then area in two hex digits)
// stands in a write: first every area's protection regions, area by area; then, for the first
// and the second pass, each area's warning region (slot pass + 1) followed by its muting
// region (slot pass). False for any other reply.
bool regionWriteKey(const QByteArray &command, const QByteArray &data, RegionWriteKey &key)
{
    // One slot digit and two area digits are the least a region reply can carry; anything shorter
    // keeps its place in the read.
    if (data.size() < 3)
        return false;
    bool slotOk = false;
    bool areaOk = false;
    const int slot = data.left(1).toInt(&slotOk, 16);
    const int area = data.mid(1, 2).toInt(&areaOk, 16);
    if (!slotOk || !areaOk)
        return false;
    // The keys compare element by element, so the first number separates protection regions from
    // the rest. "PR" with "105" gives {0, 5, 1, 0}: area 5, second slot. "WR" with "105" gives {1,
    // 0, 5, 0} and "MR" with "005" gives {1, 0, 5, 1}, so the warning region of area 5 comes just
    // before its muting region, and both come before {1, 0, 6, 0} of area 6.
    if (command == "PR")
        key = {0, area, slot, 0};
    else if (command == "WR")
        key = {1, slot - 1, area, 0};
    else if (command == "MR")
        key = {1, slot, area, 1};
    else
        return false;
    return true;
}

// The region of a kind and id of an area, as the generators take it; null when absent. The same
// lookup as the write machines and the read, so that the checksum covers the region that goes on
// the wire.
QSharedPointer<AbstractRegionObject> regionOf(const AreaObject &area, int kind, int id)
{
    return area.findRegion(kind, id);
}

// Gives a muting region without a master the protection region of the same number.
void ensureMaster(const AreaObject &area, const QSharedPointer<AbstractRegionObject> &muting, int protection)
{
    // The cast gives null for a null pointer and for a region of another class, and both are left
    // alone. A master that is already set is kept.
    const auto *region = dynamic_cast<const RegionObject *>(muting.data());
    if (region && !region->masterRegion())
        muting->setMasterRegion(regionOf(area, RegionType::ProtectionRegion, protection));
}

// What stands for a cleared region on both sides of its verification; no reply data looks so.
const QByteArray clearedRegionMark = QByteArrayLiteral("(cleared region)");

} // namespace

// Sets up the version read as a delay followed by a state machine. The machine and the generator
// factory are children of this object, which therefore owns them.
SafetyProtocol_t05::SafetyProtocol_t05(QObject *parent)
    : SafetyProtocol(parent)
{
    auto *machine = new VersionReadMachine_t05_Ver2_1_plus(this);
    m_versionReadMachine = machine;
    m_generatorFactory = new SafetyCommandGeneratorFactory(this);
    machine->setProtocol(this);
    connect(machine, &VersionReadMachine::failed, this, &SafetyProtocol::versionReadFailed);
    // Stopped while reading: the read starts over.
    connect(machine, &QStateMachine::stopped, this, [this] { readVersion(); });

    m_versionReadDelay.setSingleShot(true);
    m_versionReadDelay.setTimerType(Qt::PreciseTimer);
    m_versionReadDelay.setInterval(versionReadDelayMs);
    connect(&m_versionReadDelay, &QTimer::timeout, this, [this] {
        // The machine may have been started by other means during the delay; a running one is not
        // started a second time.
        if (m_versionReadMachine && !m_versionReadMachine->isRunning())
            m_versionReadMachine->start();
    });
}

SafetyProtocol_t05::~SafetyProtocol_t05()
{
    // A machine that stops during destruction would otherwise call readVersion through the stopped
    // connection and start the delay again on an object that is going away.
    if (m_versionReadMachine)
        disconnect(m_versionReadMachine, nullptr, this, nullptr);
    m_versionReadDelay.stop();
}

// Picks the generator by firmware type and sensor model. Both come from virtual functions, so this
// must not be called from a constructor, where the override of a subclass is not reached yet. Call
// it again when either value changes, as the generator held is not updated otherwise.
void SafetyProtocol_t05::createGenerator()
{
    if (!m_generatorFactory)
        return;
    int type = versionType();
    SensorTypeInformation::SensorModel model = sensorModel();
    m_generator = m_generatorFactory->createGenerator(type, model, this);
}

SafetyCommandGenerator *SafetyProtocol_t05::generator()
{
    return m_generator;
}

VersionReadMachine *SafetyProtocol_t05::versionReadMachine() const
{
    return m_versionReadMachine;
}

// True means that the delay before a fresh read has started. False means either that there is no
// machine or that a running one was told to stop; in the second case the stopped signal calls this
// method again, which then finds the machine idle and starts the delay.
bool SafetyProtocol_t05::readVersion()
{
    if (!m_versionReadMachine)
        return false;
    if (m_versionReadMachine->isRunning()) {
        // Its stopped signal asks for the read again.
        m_versionReadMachine->stop();
        return false;
    }
    // Starting a running timer begins its interval anew, so several calls within the delay lead to
    // one start of the machine, counted from the last call.
    m_versionReadDelay.start();
    return true;
}

void SafetyProtocol_t05::cancelVersionRead()
{
    // The signal belongs to the machine and is raised from here on its behalf; an idle machine
    // gets none.
    if (m_versionReadMachine && m_versionReadMachine->isRunning())
        emit m_versionReadMachine->cancelled();
}

void SafetyProtocol_t05::connectCommandDecoder(SafetyProtocolCommand *decoder)
{
    // Unique: a second call must not report each frame error twice.
    if (AbstractProtocolFormat *frames = format()) {
        // Qt can recognise a duplicate only for connections to member functions, not to lambdas,
        // so these targets have to stay named slots or signals for the unique flag to work.
        connect(frames, &AbstractProtocolFormat::errorDetected, this, &SafetyProtocol_t05::onFormatErrorDetected,
                Qt::UniqueConnection);
        connect(frames, &AbstractProtocolFormat::error, this, &AbstractProtocol::error, Qt::UniqueConnection);
        connect(frames, &AbstractProtocolFormat::info, this, &AbstractProtocol::info, Qt::UniqueConnection);
    }
    // A null decoder detaches the current one and stops here, since the connections below need a
    // sender. The frame connections above are made in either case.
    if (!decoder) {
        setProtocolCommand(nullptr);
        return;
    }
    // The base wires the replies common to all generations first; what follows adds to that and
    // does not replace it.
    SafetyProtocol::connectCommandDecoder(decoder);

    using Decoder = SafetyProtocolCommand;
    // The base has connected the first error-log form already: one log per reply.
    connect(decoder, &Decoder::error02ReadCommandDone, this, &SafetyProtocol::onError02ReadCommandDone);
    connect(decoder, &AbstractProtocolCommand::errorDetected, this, &AbstractProtocol::onCommandErrorDetected);
    // Refused settings writes and refused area writes are passed on as separate signals, so that a
    // listener can tell which half of a configuration write failed.
    connect(decoder, &Decoder::settingWriteCommanderrorDetected, this, &SafetyProtocol::parametersWriteFailed);
    connect(decoder, &Decoder::areaWriteCommanderrorDetected, this, &SafetyProtocol::areasWriteFailed);
    connect(decoder, &Decoder::warnAreaWriteCommandDone, this, &SafetyProtocol_t05::onWarnAreaWriteCommandDone);
    connect(decoder, &Decoder::protAreaWriteCommandDone, this, &SafetyProtocol_t05::onProtAreaWriteCommandDone);
    connect(decoder, &Decoder::mutAreaWriteCommandDone, this, &SafetyProtocol_t05::onMutAreaWriteCommandDone);
    connect(decoder, &Decoder::refAreaWriteCommandDone, this, &SafetyProtocol_t05::onRefAreaWriteCommandDone);
    connect(decoder, &Decoder::warnAreaReadCommandDone, this, &SafetyProtocol_t05::onWarnAreaReadCommandDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::protAreaReadCommandDone, this, &SafetyProtocol_t05::onProtAreaReadCommandDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::mutAreaReadCommandDone, this, &SafetyProtocol_t05::onMutAreaReadCommandDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::refAreaReadCommandDone, this, &SafetyProtocol_t05::onRefAreaReadCommandDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::warningZoneReadDone, this, &SafetyProtocol_t05::onWarningZoneReadDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::protectionZoneReadDone, this, &SafetyProtocol_t05::onProtectionZoneReadDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::mutingZoneReadDone, this, &SafetyProtocol_t05::onMutingZoneReadDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::referenceZoneReadDone, this, &SafetyProtocol_t05::onReferenceZoneReadDone,
            Qt::UniqueConnection);
    connect(decoder, &Decoder::correctionDataWriteCommandDone, this,
            &SafetyProtocol_t05::correctionDataWriteCommandDone, Qt::UniqueConnection);
    connect(decoder, &Decoder::nanoSegLaserOffReadCommandDone, this,
            &SafetyProtocol_t05::onExtendedFunctionReadCommandDone, Qt::UniqueConnection);
    connectSettingsReplies(decoder);
}

void SafetyProtocol_t05::connectSettingsReplies(SafetyProtocolCommand *decoder)
{
    using Decoder = SafetyProtocolCommand;
    // Used for all the connections below, so calling this again with the same decoder does not
    // make a reply arrive twice in its slot.
    const auto unique = Qt::UniqueConnection;
    connect(decoder, &Decoder::geneSettingReadCommandDone, this, &SafetyProtocol_t05::onSensingReadCommandReady, unique);
    connect(decoder, &Decoder::projInfoReadCommandDone, this, &SafetyProtocol_t05::onProjInfoReadCommandReady, unique);
    connect(decoder, &Decoder::areaSeqReadCommandDone, this, &SafetyProtocol_t05::onAreaSeqReadCommandReady, unique);
    connect(decoder, &Decoder::areaSeq2ReadCommandDone, this, &SafetyProtocol_t05::onAreaSeq2ReadCommandReady, unique);
    connect(decoder, &Decoder::edmReadCommandDone, this, &SafetyProtocol_t05::onEdmReadCommandReady, unique);
    connect(decoder, &Decoder::interlockReadCommandDone, this, &SafetyProtocol_t05::onInterlockReadCommandReady, unique);
    connect(decoder, &Decoder::refMoniReadCommandDone, this, &SafetyProtocol_t05::onRefMoniReadCommandReady, unique);
    connect(decoder, &Decoder::mutingReadCommandDone, this, &SafetyProtocol_t05::onMutingReadCommandReady, unique);
    connect(decoder, &Decoder::masSlaReadCommandDone, this, &SafetyProtocol_t05::onMasSlaReadCommandReady, unique);
    connect(decoder, &Decoder::addressReadCommandDone, this, &SafetyProtocol_t05::onAddressReadCommandReady, unique);
    connect(decoder, &Decoder::respTimeReadCommandDone, this, &SafetyProtocol_t05::onRespTimeReadCommandDone, unique);
    connect(decoder, &Decoder::configIdReadCommandDone, this, &SafetyProtocol_t05::onConfigurationIdReadCommandReady, unique);
    connect(decoder, &Decoder::auxOutputReadCommandDone, this, &SafetyProtocol_t05::onAuxiliaryOutputReadCommandReady, unique);
    connect(decoder, &Decoder::encInputReadCommandDone, this, &SafetyProtocol_t05::onEncInputReadCommandReady, unique);
    connect(decoder, &Decoder::extendedEncoderReadCommandDone, this, &SafetyProtocol_t05::onExtendedEncoderReadCommandReady, unique);
    connect(decoder, &Decoder::extendedEncoder1ReadCommandDone, this, &SafetyProtocol_t05::onExtendedEncoder1ReadCommandReady,
            unique);
    connect(decoder, &Decoder::encoderPatternCommentCommandDone, this, &SafetyProtocol_t05::onEncoderPatternCommentReadDone, unique);
    connect(decoder, &Decoder::generalEncoderInputCommandDone, this, &SafetyProtocol_t05::onGeneralEncoderInputSettingReadDone, unique);
    connect(decoder, &Decoder::encoder2InputSettingCommandDone, this, &SafetyProtocol_t05::onEncoder2InputSettingReadDone, unique);
    connect(decoder, &Decoder::encoder4InputSettingCommandDone, this, &SafetyProtocol_t05::onEncoder4InputSettingReadDone, unique);
    connect(decoder, &Decoder::settingWriteCommandDone, this, &SafetyProtocol_t05::onSettingWriteCommandDone, unique);
    connect(decoder, &Decoder::respTimeWriteCommandDone, this, &SafetyProtocol_t05::onRespTimeWriteCommandDone, unique);
}

void SafetyProtocol_t05::onFormatErrorDetected(AbstractProtocolFormat::FormatErrorType error, QByteArray receiveData)
{
    QString header;
    switch (error) {
    case AbstractProtocolFormat::STXLackError:
        header = QStringLiteral("STXLackError");
        break;
    case AbstractProtocolFormat::CRCError:
        header = QStringLiteral("CRCError");
        break;
    case AbstractProtocolFormat::CommandSizeError:
        header = QStringLiteral("CommandSizeError");
        break;
    case AbstractProtocolFormat::CommandMinError:
        header = QStringLiteral("CommandMinError");
        break;
    default:
        // A value of 0 that matches none of the named cases is dropped without a signal. Any other
        // unnamed value is still reported, with an empty header.
        if (int(error) == 0)
            return;
        break;
    }
    ReceivedEventArgs args;
    args.data = receiveData;
    emit errorDetected(header, args, QByteArray());
}

void SafetyProtocol_t05::correctionDataWriteCommandDone(QByteArray receiveData)
{
    emit correctionDataWriteDone(receiveData);
}

// The four zone slots are connected but empty: a zone reply that ends here changes neither the
// areas nor the data kept for verification.
void SafetyProtocol_t05::onProtectionZoneReadDone(ZoneDataArgs)
{
}

void SafetyProtocol_t05::onWarningZoneReadDone(ZoneDataArgs)
{
}

void SafetyProtocol_t05::onMutingZoneReadDone(ZoneDataArgs)
{
}

void SafetyProtocol_t05::onReferenceZoneReadDone(ZoneDataArgs)
{
}

bool SafetyProtocol_t05::queueGenerated(const QByteArray &payload)
{
    // An empty payload means that the generator produced no command for the request. It is
    // answered with false and does not take a place in the queue.
    if (payload.isEmpty())
        return false;
    return queueCommand(payload);
}

bool SafetyProtocol_t05::requestNormalMode()
{
    // The generator is tested first, so a call before createGenerator returns false without
    // touching it. The one-line requests below rely on the same short circuit.
    return m_generator && queueGenerated(m_generator->normalModeCommand());
}

bool SafetyProtocol_t05::requestContaminationVersion()
{
    return m_generator && queueGenerated(m_generator->contaminationVersionCommand());
}

bool SafetyProtocol_t05::requestCollectionData(QByteArray subCode)
{
    // The payload is built here and not by the generator, so this request also works before
    // createGenerator. A sub-code "01" is sent as "CR01".
    return queueGenerated("CR" + subCode);
}

bool SafetyProtocol_t05::clearErrorLog()
{
    return m_generator && queueGenerated(m_generator->errorClearCommand());
}

bool SafetyProtocol_t05::readErrorLog()
{
    return m_generator && queueGenerated(m_generator->readErrorLogCommand());
}

bool SafetyProtocol_t05::requestCrcCalculation()
{
    return m_generator && queueGenerated(m_generator->crcCalculationCommand());
}

bool SafetyProtocol_t05::clearDetectionLog()
{
    return m_generator && queueGenerated(m_generator->clearDetectionLogCommand());
}

bool SafetyProtocol_t05::readDetectionLog()
{
    if (!m_generator)
        return false;
    SafetyCommandGenerator::DetectionLogType type = SafetyCommandGenerator::DetectionLog;
    return queueGenerated(m_generator->readDetectionLogCommand(type));
}

bool SafetyProtocol_t05::writeSensingSetting(SafetyData::SafetySensorSettings *settings)
{
    if (!m_generator || !settings)
        return false;
    // Has to be read before queueing, which may itself fill the queue. The result is true only
    // when the write met an empty queue. False therefore also covers a write that was queued
    // behind others and is still waiting for its turn, so a caller must not take it as a reason to
    // queue the write again.
    const bool wasEmpty = sendQueue().isEmpty();
    const bool queued = queueGenerated(m_generator->sensingCommand(settings, SafetyCommandGenerator::AreaList(), false));
    return queued && wasEmpty;
}

bool SafetyProtocol_t05::writeCorrectionData(QByteArray subCode, QVector<int> values)
{
    if (!m_generator)
        return false;
    // The same rule as in writeSensingSetting: true needs an empty queue beforehand, and a write
    // that waits behind others is reported as false.
    const bool wasEmpty = sendQueue().isEmpty();
    const bool queued = queueGenerated(m_generator->writeCorrectionDataCommand(subCode, values));
    return queued && wasEmpty;
}

void SafetyProtocol_t05::setMutingSettings(QList<MutingSetting *> settings)
{
    // Applied even when the list is the one held: the sensing block of a read switches the
    // areas' muting off, and the muting block that follows must switch it on again, or the
    // areas have no muting region for the replies of the muting reads.
    m_mutingSettings = settings;
    // Without a model only the list is kept. Its pointers are not owned here and readAllAreas
    // follows them later, so the settings must stay alive until another list replaces them.
    AreaTableModel *model = areaModel();
    if (!model)
        return;
    // A null entry counts as switched off. With the entries off and on, the model's muting is on,
    // item 0 is off, item 1 is on, and every remote area has muting on, because one enabled entry
    // is enough for the areas.
    bool anyEnabled = false;
    for (const MutingSetting *setting : settings)
        anyEnabled = anyEnabled || (setting && setting->enabled());
    model->setMutingEnabled(anyEnabled);
    for (int i = 0; i < settings.size(); ++i)
        model->setMutingItemEnabled(i, settings.at(i) && settings.at(i)->enabled());
    for (const QSharedPointer<AreaObject> &area : areas(AreaTableItem::RemoteAreaType)) {
        if (area)
            area->setMutingEnabled(anyEnabled);
    }
}

QList<MutingSetting *> SafetyProtocol_t05::mutingSettings() const
{
    return m_mutingSettings;
}

// Calls init() on the general setting before handing it out, so a caller must fetch it before
// filling in values, not between two fills. Null when there are no sensor settings or they hold no
// general setting.
GeneralSetting *SafetyProtocol_t05::initGeneralSetting()
{
    GeneralSetting *general = sensorSettings() ? sensorSettings()->generalSetting() : nullptr;
    if (general)
        general->init();
    return general;
}

void SafetyProtocol_t05::setDualProtectionEnabled(bool enabled)
{
    // The flag is kept as well as passed to the areas present now, because readAllAreas uses it to
    // choose between second protection regions and warning regions.
    m_dualProtectionEnabled = enabled;
    for (const QSharedPointer<AreaObject> &area : areas(AreaTableItem::RemoteAreaType)) {
        if (area)
            area->setDualProtectionEnabled(enabled);
    }
}

bool SafetyProtocol_t05::isDualProtectionEnabled() const
{
    return m_dualProtectionEnabled;
}

void SafetyProtocol_t05::setAreaCount(int count)
{
    // Sets how many areas readAllAreas asks for and, through stepsFactorOf, at which resolution.
    // Requests already queued are not changed by it.
    m_areaCount = count;
}

void SafetyProtocol_t05::orderRepliesAsWritten(ReplyList &replies)
{
    // A read asks for one kind and slot of region over all areas at a time; only the region
    // replies move, among the places they hold.
    QVector<int> places;
    // Filled in step with the places, so both lists have the same length and entry i of one
    // belongs to entry i of the other.
    QVector<QPair<RegionWriteKey, Reply>> regions;
    for (int i = 0; i < replies.size(); ++i) {
        RegionWriteKey key;
        if (regionWriteKey(replies.at(i).first, replies.at(i).second, key)) {
            places.append(i);
            regions.append(qMakePair(key, replies.at(i)));
        }
    }
    // Stable, so two replies for the same region keep the order in which they arrived.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const QPair<RegionWriteKey, Reply> &a, const QPair<RegionWriteKey, Reply> &b) {
                         return a.first < b.first;
                     });
    // The sorted replies go back into the places that region replies held. With "PR" 000, "PR"
    // 001, another block, then "PR" 100, the places are 0, 1 and 3; sorting gives 000, 100, 001,
    // so place 1 now holds 100 and place 3 holds 001, while the other block stays at 2.
    for (int i = 0; i < places.size(); ++i)
        replies[places.at(i)] = regions.at(i).second;
}

int SafetyProtocol_t05::areaCount() const
{
    return m_areaCount;
}

// Up to 32 areas are read at full resolution, 33 to 64 with factor 2 and more with factor 4. These
// are the factors that applyRegionData gives an area with 1440, 720 and 360 steps.
int SafetyProtocol_t05::stepsFactorOf(int areaCount)
{
    if (areaCount <= 32)
        return 1;
    return areaCount <= 64 ? 2 : 4;
}

// The first argument is the slot: 0 and 1 for protection and muting regions, 1 and 2 for warning
// regions. Areas count from 0 here. The generator is not tested, so the caller has to do that.
void SafetyProtocol_t05::queueAreaReads(int first, RegionType::RegionTypeEnum kind, int stepsFactor)
{
    for (int area = 0; area < m_areaCount; ++area)
        queueGenerated(m_generator->readAreaCommand(first, area, kind, stepsFactor));
}

void SafetyProtocol_t05::readAllAreas()
{
    if (!m_generator)
        return;
    // Treats a list that is too short and a null entry as switched off, so the two fixed lookups
    // below need no check of their size.
    auto enabledAt = [this](int index) {
        return index < m_mutingSettings.size() && m_mutingSettings.at(index) && m_mutingSettings.at(index)->enabled();
    };
    const bool muting1 = enabledAt(0);
    const bool muting2 = enabledAt(1);
    bool anyMuting = false;
    for (int i = 0; i < m_mutingSettings.size(); ++i)
        anyMuting = anyMuting || enabledAt(i);

    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    const LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    // The setting counts its area from 0 and the model takes the number one higher: area 0 is
    // passed as 1.
    if (laserOff && laserOff->enabled() && areaModel())
        areaModel()->setNoLaserAreaNumber(laserOff->areaNumber() + 1);

    if (isReferenceMonitorEnabled()) {
        // Max has to stay last, because its reply is what raises referenceAreaReadCompleted.
        for (SafetyCommandGenerator::ReferenceAreaType type :
             {SafetyCommandGenerator::Center, SafetyCommandGenerator::Min, SafetyCommandGenerator::Max})
            queueGenerated(m_generator->readReferenceAreaCommand(type));
    }
    const int factor = stepsFactorOf(m_areaCount);
    queueAreaReads(0, RegionType::ProtectionRegion, factor);
    // With dual protection the second protection region is read in place of both warning regions.
    if (m_dualProtectionEnabled) {
        queueAreaReads(1, RegionType::ProtectionRegion, factor);
    } else {
        queueAreaReads(1, RegionType::WarningRegion, factor);
        queueAreaReads(2, RegionType::WarningRegion, factor);
    }
    if (anyMuting) {
        // Muting is asked for last and at full resolution. The replies before it have by then set
        // the step factor by which applyRegionData thins the muting table, and have filled the
        // protection regions with which onMutAreaReadCommandDone compares it.
        if (muting1)
            queueAreaReads(0, RegionType::MutingRegion, 1);
        if (m_dualProtectionEnabled && muting2)
            queueAreaReads(1, RegionType::MutingRegion, 1);
    }
}

void SafetyProtocol_t05::applyStepValue(RegionPoint &point, int value)
{
    // The low 15 bits are the distance and the top bit marks a vertex; the angle stays. 0x83E8
    // gives distance 1000 with the mark, 0x03E8 the same distance without it. 0x8000 has distance
    // 0, and a point at 0 is not marked.
    point.setPolar(value & 0x7FFF, point.angle);
    point.vertex = (value & 0x8000) != 0 && point.distance >= 1;
}

void SafetyProtocol_t05::applyRegionData(int regionKind, RegionDataArgs args)
{
    // Kept for the verification of a region write whether or not a table takes the region.
    const bool cleared = std::all_of(args.regionData.cbegin(), args.regionData.cend(), [](char c) { return c == '0'; });
    // After a cleared region was written, keepRegionWritten has stored the mark as the written
    // data. A read-back of zeros is stored as the same mark so that the two compare equal;
    // anything else is stored raw and differs from it.
    setLastReadData(m_clearedRegionWritten && cleared ? clearedRegionMark : args.rawData);
    // The flag serves one read only. It is dropped before the early returns below, since a
    // leftover would turn the next region that happens to be all zeros into the mark.
    m_clearedRegionWritten = false;
    AreaTableModel *model = areaModel();
    if (!model || args.areaIndex >= model->rowCount())
        return;
    // The index in the reply counts from 0, while remoteArea takes a number one higher.
    const QSharedPointer<AreaObject> area = remoteArea(args.areaIndex + 1);
    if (!area)
        return;
    area->setEnabled(true);
    // A muting table always holds every step and names no resolution. On an area whose
    // protection and warning regions came at a coarser one it takes every stride-th step,
    // so that it never switches the area and resamples what was read before it.
    const bool mutingOnCoarserArea = regionKind == RegionType::MutingRegion && area->stepsFactor() > 1;
    const int stride = mutingOnCoarserArea ? area->stepsFactor() : 1;
    if (!mutingOnCoarserArea) {
        // The two calls go together: resolution 0 gives 1440 steps with factor 1, resolution 1
        // gives 720 with 2, and resolution 2 gives 360 with 4.
        area->setTotalSteps(args.resolution <= 0 ? 1440 : args.resolution == 1 ? 720 : 360);
        area->setStepsFactor(args.resolution == 1 ? 2 : args.resolution == 2 ? 4 : 1);
    }
    RegionObject *region = area->findRegionObject(regionKind, args.regionId);
    // The area has no such region, for example a muting region while its muting is off. The raw
    // data is already stored, so a verification still works.
    if (!region)
        return;
    applyRegionParameters(region, args);
    const QByteArray &table = args.regionData;
    // Each step takes four hex digits, and an incomplete group at the end is ignored. With stride
    // 2, a muting table of 1440 steps (5760 characters) gives points 0 to 719, point i taking step
    // 2i; with stride 4 it gives 360 points.
    for (int i = 0; (i * stride + 1) * 4 <= table.size(); ++i)
        applyStepValue(region->pointRef(i), hexToInt(table.mid(i * stride * 4, 4), 0, false));
    region->refreshControlPoints();
    region->setEnabled(true);
}

// Called once the region is found and before its steps are filled in; there is nothing to apply
// here.
void SafetyProtocol_t05::applyRegionParameters(RegionObject *, const RegionDataArgs &)
{
}

void SafetyProtocol_t05::onProtAreaReadCommandDone(RegionDataArgs args)
{
    // Protection regions are numbered by the dual flag: 0 for the first, 1 for the second. Warning
    // replies below keep the number they came with.
    args.regionId = args.dual ? 1 : 0;
    applyRegionData(RegionType::ProtectionRegion, args);
}

void SafetyProtocol_t05::onWarnAreaReadCommandDone(RegionDataArgs args)
{
    applyRegionData(RegionType::WarningRegion, args);
}

void SafetyProtocol_t05::onMutAreaReadCommandDone(RegionDataArgs args)
{
    args.regionId = args.dual ? 1 : 0;
    applyRegionData(RegionType::MutingRegion, args);

    // Steps the muting region shares with its master travel as the master's: clear them.
    const QSharedPointer<AreaObject> area = remoteArea(args.areaIndex + 1);
    // Looked up again because applyRegionData may have returned early without telling, for
    // instance when the area has no muting region.
    RegionObject *muting = area ? area->findRegionObject(RegionType::MutingRegion, args.regionId) : nullptr;
    if (!muting || muting->points().isEmpty())
        return;
    const auto *master = dynamic_cast<const RegionObject *>(muting->masterRegion().data());
    if (!master)
        return;
    // Points are compared by index, so the master must have been read at the area's present
    // resolution before its muting region arrives; readAllAreas queues the reads in that order.
    const QVector<RegionPoint> masterPoints = master->points();
    const int count = qMin(masterPoints.size(), muting->points().size());
    for (int i = 0; i < count; ++i) {
        RegionPoint &point = muting->pointRef(i);
        // With the master at 3000, a muting step of 3000 becomes 0 and loses its vertex mark,
        // while a step of 2000 is kept.
        if (point.distance == masterPoints.at(i).distance) {
            point.setPolar(0, point.angle);
            point.vertex = false;
        }
    }
}

void SafetyProtocol_t05::onRefAreaReadCommandDone(int dataType, QByteArray data)
{
    RegionDataArgs args(-1, dataType, data);
    args.rawData = data;
    // Stored for all three types, because only Center goes on to applyRegionData. Min has no
    // further effect, and Max ends the read.
    setLastReadData(data);
    if (dataType == SafetyCommandGenerator::Center)
        applyRegionData(RegionType::ReferenceRegion, args);
    else if (dataType == SafetyCommandGenerator::Max)
        emit referenceAreaReadCompleted();
}

void SafetyProtocol_t05::keepRegionWritten(const SafetyProtocolCommand::SendData &sendData)
{
    // The write being answered: its command, the addressing the reply repeats, then its steps.
    // A region sent with its steps and echoed without them was not taken: the empty echo
    // stays empty and verifies nothing.
    const QByteArray request = awaitingList().value(0);
    // Two command characters plus the repeated addressing are all that a write without steps
    // holds. With a header of 3 characters, a request of 5 is a cleared region, while a longer one
    // carried steps. An empty awaiting list gives an empty request, which does not count as
    // cleared.
    const bool sentWithoutSteps = !request.isEmpty() && request.size() <= 2 + sendData.header.size();
    m_clearedRegionWritten = sendData.data.isEmpty() && sentWithoutSteps;
    setLastWrittenData(m_clearedRegionWritten ? clearedRegionMark : sendData.data);
}

void SafetyProtocol_t05::onProtAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    // Stored before the signal goes out, so that a slot which starts the verification at once
    // finds the data of this write.
    keepRegionWritten(sendData);
    // A copy, as takeBytes removes what it returns. The slot digit has to be taken before the two
    // area digits: "105" gives dual and area 5, "01F" gives the first region of area 31.
    QByteArray header = sendData.header;
    const bool dual = hexToInt(takeBytes(header, 1), 0, false) == 1;
    emit protectRegionWrote(hexToInt(takeBytes(header, 2), 0, false), dual);
}

void SafetyProtocol_t05::onWarnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    keepRegionWritten(sendData);
    QByteArray header = sendData.header;
    const int warningId = hexToInt(takeBytes(header, 1), 0, false);
    emit warningRegionWrote(hexToInt(takeBytes(header, 2), 0, false), warningId);
}

void SafetyProtocol_t05::onMutAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    keepRegionWritten(sendData);
    QByteArray header = sendData.header;
    const bool dual = hexToInt(takeBytes(header, 1), 0, false) == 1;
    emit mutingRegionWrote(hexToInt(takeBytes(header, 2), 0, false), dual);
}

void SafetyProtocol_t05::onRefAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    // Reference writes do not use the mark, so a flag left by an earlier region write must not
    // affect the read that follows.
    m_clearedRegionWritten = false;
    setLastWrittenData(sendData.data);
    QByteArray header = sendData.header;
    const int type = hexToInt(takeBytes(header, 2), 0, false);
    emit referenceRegionWrote(type);
    // areaWriteCommands puts Max last, so its answer closes the group of three.
    if (type == SafetyCommandGenerator::Max)
        emit referenceAreaWrote();
}

QList<QByteArray> SafetyProtocol_t05::areaWriteCommands(SafetyData::SafetySensorSettings *settings, AreaVector *areas,
                                                        bool flag)
{
    QList<QByteArray> payloads;
    // Without a generator, settings or areas the list stays empty, and areaWriteData still hands
    // it to the joiner.
    if (!m_generator || !settings || !areas)
        return payloads;
    auto append = [&payloads](const QByteArray &payload) {
        if (!payload.isEmpty())
            payloads.append(payload);
    };
    // The editor keeps the laser-off area switched off; the scanner still gets its regions.
    // The record counts that area from 0, the vector holds the reference area first.
    const LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    // Area 0 of the record is element 1 of the vector. -1 stands for no setting, and the lower
    // bound of 1 in the test below keeps the reference area out. The area is switched on in the
    // caller's own object and is not switched back afterwards.
    const int laserOffElement = laserOff ? laserOff->areaNumber() + 1 : -1;
    if (laserOff && laserOff->enabled() && laserOffElement >= 1 && laserOffElement < areas->size()
        && areas->at(laserOffElement) && !areas->at(laserOffElement)->isEnabled())
        areas->at(laserOffElement)->setEnabled(true);
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceMonitor = reference && reference->enabled();

    // Pass 1: reference regions, then every protection region.
    for (int element = 0; element < areas->size(); ++element) {
        const QSharedPointer<AreaObject> &area = areas->at(element);
        if (!area || !area->isEnabled())
            continue;
        if (area->isReferenceArea()) {
            const auto region = regionOf(*area, RegionType::ReferenceRegion, 0);
            if (referenceMonitor && region) {
                // The same order as in readAllAreas; onRefAreaWriteCommandDone depends on Max
                // being the last.
                for (SafetyCommandGenerator::ReferenceAreaType type :
                     {SafetyCommandGenerator::Center, SafetyCommandGenerator::Min, SafetyCommandGenerator::Max})
                    append(m_generator->writeReferenceAreaCommand(region, type, flag));
            }
        } else if (area->areaType() == AreaObject::NormalAreaType) {
            for (int d = 0; d < area->protectionCount(); ++d) {
                const auto region = regionOf(*area, RegionType::ProtectionRegion, d);
                // The element is lowered by one because the reference area comes first: element 1
                // goes out as area 0.
                if (region)
                    append(m_generator->writeAreaCommand(d, element - 1, region, flag));
            }
        }
        // Keeps the application responsive during a long build. Pending events run in the middle
        // of the loop, so nothing they trigger may resize the vector or delete the settings while
        // the payloads are being collected.
        QCoreApplication::processEvents();
    }

    // Passes 2 and 3: the first, then the second warning and muting regions.
    for (int pass = 0; pass < 2; ++pass) {
        for (int element = 0; element < areas->size(); ++element) {
            const QSharedPointer<AreaObject> &area = areas->at(element);
            if (!area || !area->isEnabled() || area->areaType() != AreaObject::NormalAreaType)
                continue;
            const auto warning = regionOf(*area, RegionType::WarningRegion, pass);
            if (warning)
                append(m_generator->writeAreaCommand(pass + 1, element - 1, warning, flag));
            const auto muting = regionOf(*area, RegionType::MutingRegion, pass);
            if (area->isMutingEnabled() && muting) {
                // Has to come before the payload is generated, so that the generator sees the
                // muting region with its master. Muting region 0 gets protection region 0, and 1
                // gets 1.
                ensureMaster(*area, muting, pass);
                append(m_generator->writeAreaCommand(pass, element - 1, muting, flag));
            }
            QCoreApplication::processEvents();
        }
    }
    return payloads;
}

QByteArray SafetyProtocol_t05::areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                             AreaVector *areas)
{
    // The joiner is called even for an empty list and must hold a function, as calling an empty
    // std::function throws.
    return joiner(areaWriteCommands(settings, areas, true));
}
