/*
 * Drives a state graph that writes reference, protection, warning and muting regions in that
 * order, one region at a time. Each writing state starts the single-command machine, waits in its
 * entry slot until the write has ended, and is entered again when that machine finishes, so the
 * loop over regions lives in re-entry and in the member indices. When nothing is left,
 * finishTask() moves the graph on. setProtocol() must come before setAreas(), because it creates
 * the generator that takes the totals, and both must come before start().
 */
#include "sensor/machines/areascommandmachine.h"

#include "device/generators/safetycatcommnadgenerator.h"
#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "device/generators/safetycommandgenerator_t05_v02.h"
#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_1_x.h"
#include "device/link/kconnection.h"
#include "model/areas/areaobject.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/machines/singlecommandmachine.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFinalState>
#include <QState>

namespace {

// How many ids of the kind the step walks: the enabled regions, and the disabled ones in
// front of an enabled one, which go out empty so the scanner clears them; without them an
// enabled region behind a disabled one would never be written.
int regionBound(const AreaObject &area, int kind)
{
    // The result is an exclusive upper bound for ids counted from 0. With ids 0 and 1 disabled and
    // id 2 enabled, highestEnabled is 2 and both disabled ones count, so 1 + 2 = 3 lets the caller
    // visit ids 0 to 2. A disabled region behind the last enabled one adds nothing.
    int highestEnabled = -1;
    for (const auto &region : area) {
        if (region && region->zoneType() == kind && region->isEnabled())
            highestEnabled = qMax(highestEnabled, region->id());
    }
    int disabledInFront = 0;
    for (const auto &region : area) {
        if (region && region->zoneType() == kind && !region->isEnabled() && region->id() >= 0
            && region->id() < highestEnabled)
            ++disabledInFront;
    }
    return area.regionCount(kind) + disabledInFront;
}

} // namespace

AreasCommandMachine::AreasCommandMachine(QObject *parent)
    : QStateMachine(parent)
{
    // QStateMachine emits stopped() for stop() but finished() for a final state, so only an
    // aborted run reaches this slot.
    connect(this, &QStateMachine::stopped, this, &AreasCommandMachine::stopStateMachine);
}

AreasCommandMachine::~AreasCommandMachine() = default;

void AreasCommandMachine::setProtocol(SafetyProtocol *protocol)
{
    // The graph is built once: a machine serves one protocol object for its lifetime.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_singleCommandMachine = std::make_unique<SingleCommandMachine>();
    m_singleCommandMachine->setProtocol(protocol);
    m_generator = createGenerator();
    buildGraph();
}

// The area requests of each firmware generation. Where this table differs from the
// factory's, the region requests are the same or the pair is never written live.
SafetyCommandGenerator *AreasCommandMachine::createGenerator()
{
    // The generator becomes a QObject child of this machine, which deletes it; m_generator is only
    // a plain pointer to it.
    const int type = m_protocol->versionType();
    switch (m_protocol->sensorModel()) {
    case SensorTypeInformation::RV:
        switch (type) {
        case 2:
            return new SafetyCommandGenerator_t05_v02(this);
        case 3:
        case 4:
            return new SafetyCommandGenerator_t05_Ver2_1_X(this);
        case 5:
            return new SafetyCommandGenerator_t05_Ver2_3_X(this);
        case 6:
            return new SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(this);
        case 7:
            return new SafetyCommandGenerator_t05_Ver2_4_X(this);
        case 8:
            return new SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(this);
        // RV types without a case, for example 1 or 9, take the v01 generator, as do models
        // outside the outer switch.
        default:
            return new SafetyCommandGenerator_t05_v01(this);
        }
    case SensorTypeInformation::MZC:
        return new SafetyCatCommnadGenerator(this);
    case SensorTypeInformation::RVA:
        if (type == 2)
            return new SafetyProCommandGenerator_t05_Ver1_1_X(this);
        return new SafetyProCommandGenerator_t05_Ver1_0_X(this);
    }
    return new SafetyCommandGenerator_t05_v01(this);
}

void AreasCommandMachine::buildGraph()
{
    auto *start = new QState(this);
    auto *reference = new QState(this);
    auto *preparation1 = new QState(this);
    auto *protection = new QState(this);
    auto *preparation2 = new QState(this);
    auto *warning = new QState(this);
    auto *preparation3 = new QState(this);
    auto *muting = new QState(this);
    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);

    SingleCommandMachine *single = m_singleCommandMachine.get();
    // All eight working states share these exits, so a cancel or an error ends the run from
    // wherever it stands.
    for (QState *state : {start, reference, preparation1, protection, preparation2, warning, preparation3, muting}) {
        state->addTransition(single, &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(single, &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(single, &SingleCommandMachine::failed, error);
        state->addTransition(this, &AreasCommandMachine::jumpToErrorState, error);
        state->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(m_protocol, &SafetyProtocol::retryCountError, error);
    }
    start->addTransition(this, &AreasCommandMachine::areasReady, reference);
    const QList<QPair<QState *, QAbstractState *>> steps = {
        {reference, preparation1}, {protection, preparation2}, {warning, preparation3}, {muting, end}};
    // A transition to its own state leaves and re-enters it, which emits entered() again and
    // writes the next region; currentTaskFinished is the only way forward to the next step.
    for (const auto &step : steps) {
        step.first->addTransition(single, &QStateMachine::finished, step.first);
        step.first->addTransition(this, &AreasCommandMachine::currentTaskFinished, step.second);
    }
    preparation1->addTransition(this, &AreasCommandMachine::preparationFinished, protection);
    preparation2->addTransition(this, &AreasCommandMachine::preparationFinished, warning);
    preparation3->addTransition(this, &AreasCommandMachine::preparationFinished, muting);
    setInitialState(start);

    connect(start, &QState::entered, this, &AreasCommandMachine::enterStartState);
    connect(reference, &QState::entered, this, &AreasCommandMachine::enterReferAreaState);
    for (QState *state : {preparation1, preparation2, preparation3})
        connect(state, &QState::entered, this, &AreasCommandMachine::enterPreparationState);
    connect(protection, &QState::entered, this, &AreasCommandMachine::enterProtectAreaState);
    connect(warning, &QState::entered, this, &AreasCommandMachine::enterWarningAreaState);
    connect(muting, &QState::entered, this, &AreasCommandMachine::enterMutingAreaState);
    connect(end, &QState::entered, this, &AreasCommandMachine::enterEndState);
    connect(cancel, &QState::entered, this, &AreasCommandMachine::enterCancelState);
    connect(error, &QState::entered, this, &AreasCommandMachine::enterErrorState);
}

void AreasCommandMachine::setAreas(const AreaList &areas)
{
    m_areas = areas;
    int protections = 0;
    int warnings = 0;
    for (int i = 1; i < m_areas.size(); ++i) {
        if (!m_areas.at(i))
            continue;
        protections += m_areas.at(i)->regionCount(RegionType::ProtectionRegion);
        warnings += m_areas.at(i)->regionCount(RegionType::WarningRegion);
    }
    if (m_generator) {
        m_generator->setTotalProtectionCount(protections);
        m_generator->setTotalWarningCount(warnings);
    }
}

SingleCommandMachine *AreasCommandMachine::singleCommandMachine() const
{
    return m_singleCommandMachine.get();
}

SafetyCommandGenerator *AreasCommandMachine::generator() const
{
    return m_generator;
}

bool AreasCommandMachine::isSucceeded() const
{
    return m_success;
}

void AreasCommandMachine::writeReferenceArea(int referenceType, const QSharedPointer<AbstractRegionObject> &region)
{
    if (!region || !m_generator || !m_singleCommandMachine || m_singleCommandMachine->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    auto type = SafetyCommandGenerator::ReferenceAreaType(referenceType);
    m_singleCommandMachine->setWriteCommand(m_generator->writeReferenceAreaCommand(region, type, false));
    m_singleCommandMachine->setReadCommand(m_generator->readReferenceAreaCommand(type));
    m_singleCommandMachine->setVerifyEnabled(true);
    m_singleCommandMachine->start();
    // Listeners get a count from 1: the first type, 0, is reported as 1.
    emit referenceAreaCountUpdated(referenceType + 1);
}

void AreasCommandMachine::writeAreaRegion(int regionNumber, int areaNumber,
                                          const QSharedPointer<AbstractRegionObject> &region)
{
    const auto *object = qobject_cast<const RegionObject *>(region.data());
    if (!object || !m_generator || !m_singleCommandMachine || m_singleCommandMachine->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    RegionType::RegionTypeEnum kind = region->zoneType();
    // A muting region takes every step it has no outline of its own for from its master; without
    // a master its request would carry no steps, and the scanner would clear the region.
    if (kind == RegionType::MutingRegion && !object->masterRegion()) {
        emit jumpToErrorState();
        return;
    }
    m_singleCommandMachine->setWriteCommand(m_generator->writeAreaCommand(regionNumber, areaNumber, region, false));
    m_singleCommandMachine->setReadCommand(
        m_generator->readAreaCommand(regionNumber, areaNumber, kind, object->stepsFactor()));
    m_singleCommandMachine->setVerifyEnabled(true);
    m_singleCommandMachine->start();
    const int id = region->id();
    // The write has already been started; an id outside 0 to 4 only goes without a progress
    // signal.
    if (id < 0 || id > 4)
        return;
    // The signals carry areaNumber as passed in, which writeNextRegion() counts from 0: element 1
    // of m_areas is reported as 0.
    if (kind == RegionType::ProtectionRegion)
        emit protectionAreaCountUpdated(areaNumber);
    else if (kind == RegionType::WarningRegion)
        emit warningAreaCountUpdated(areaNumber);
    else if (kind == RegionType::MutingRegion)
        emit mutingAreaCountUpdated(areaNumber);
}

// m_protocol is a QPointer and turns null when the protocol object is destroyed, so a vanished
// protocol counts as no link.
bool AreasCommandMachine::linkConnected() const
{
    KConnection *link = m_protocol ? m_protocol->connection() : nullptr;
    return link && link->isConnected();
}

// Holds the calling entry slot while events are still handled, so other slots, even a stop of this
// machine, can run inside it; the conditions are therefore tested anew on each pass. QStateMachine
// queues signals that trigger transitions until the entry slot returns, so the callers do nothing
// after this call.
void AreasCommandMachine::waitForWrite()
{
    QCoreApplication::processEvents();
    // A stopped run or a lost link waits no more: no reply would come.
    while (isRunning() && linkConnected()
           && ((m_singleCommandMachine && m_singleCommandMachine->isRunning())
               || (m_protocol && !m_protocol->isQueueEmpty())))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int AreasCommandMachine::currentTask() const
{
    return m_task;
}

void AreasCommandMachine::enterStartState()
{
    m_success = false;
    m_referenceIndex = 0;
    m_task = -1;
    // An empty list fails with m_task still -1, so enterErrorState() emits failed() without a
    // signal for a kind.
    if (m_areas.isEmpty())
        emit jumpToErrorState();
    else
        emit areasReady();
}

void AreasCommandMachine::enterReferAreaState()
{
    m_task = RegionType::ReferenceRegion;
    const QSharedPointer<AreaObject> area = m_areas.value(0);
    const QSharedPointer<AbstractRegionObject> region =
        (area && area->isEnabled() && area->isReferenceArea()) ? area->findRegion(RegionType::ReferenceRegion, 0)
                                                               : QSharedPointer<AbstractRegionObject>();
    // Nothing (more) to write: the step is over.
    if (m_referenceIndex > SafetyCommandGenerator::Max || !region) {
        finishTask();
        return;
    }
    writeReferenceArea(m_referenceIndex, region);
    // Advanced once per write, so the re-entries go through the types from 0 up to Max, and the
    // entry after that finishes the step.
    ++m_referenceIndex;
    waitForWrite();
}

void AreasCommandMachine::enterPreparationState()
{
    // Starts at 1 to pass over the reference area. Without this reset the next step would start
    // where the previous one ended, behind the last area, and write nothing.
    m_areaIndex = 1;
    m_regionIndex = 0;
    emit preparationFinished();
}

void AreasCommandMachine::enterProtectAreaState()
{
    enterRegionStep(RegionType::ProtectionRegion);
}

void AreasCommandMachine::enterWarningAreaState()
{
    enterRegionStep(RegionType::WarningRegion);
}

void AreasCommandMachine::enterMutingAreaState()
{
    enterRegionStep(RegionType::MutingRegion);
}

// Works as a resumable loop: both indices are members, so each call goes on behind the region
// handed over last. With ids 0 and 1 in element 1, the first call writes id 0, the second id 1,
// and the third moves on to element 2. True means a region was handed to writeAreaRegion(), which
// may still have emitted jumpToErrorState().
bool AreasCommandMachine::writeNextRegion(int kind)
{
    for (; m_areaIndex < m_areas.size(); ++m_areaIndex, m_regionIndex = 0) {
        const QSharedPointer<AreaObject> area = m_areas.at(m_areaIndex);
        if (!area || !area->isEnabled() || area->areaType() != AreaObject::NormalAreaType)
            continue;
        const int count = regionBound(*area, kind);
        while (m_regionIndex < count) {
            const int id = m_regionIndex++;
            const QSharedPointer<AbstractRegionObject> region = area->findRegion(kind, id);
            if (!region)
                continue;
            // A warning region goes out one higher than its id, so id 0 becomes 1, while the other
            // kinds use the id itself. Areas are numbered from 0 behind the reference area, so
            // element 1 is area 0.
            const int regionNumber = kind == RegionType::WarningRegion ? id + 1 : id;
            writeAreaRegion(regionNumber, m_areaIndex - 1, region);
            return true;
        }
    }
    return false;
}

// Runs once per region and once more when none is left; a step without any regions therefore still
// reports success.
void AreasCommandMachine::enterRegionStep(int kind)
{
    m_task = kind;
    if (writeNextRegion(kind))
        waitForWrite();
    else
        finishTask();
}

void AreasCommandMachine::finishTask()
{
    // Called from an entry slot, where QStateMachine holds the transition back until the slot
    // returns, so m_task still names the finished step in the switch below.
    emit currentTaskFinished();
    switch (m_task) {
    case RegionType::ReferenceRegion:
        emit referenceAreaWriteSucceeded();
        break;
    case RegionType::ProtectionRegion:
        emit protectAreaWriteSucceeded();
        break;
    case RegionType::WarningRegion:
        emit warningAreaWriteSucceeded();
        break;
    case RegionType::MutingRegion:
        emit mutingAreaWriteSucceeded();
        break;
    default:
        break;
    }
}

void AreasCommandMachine::enterEndState()
{
    m_success = true;
    emit succeeded();
}

void AreasCommandMachine::enterCancelState()
{
    // A cancelled run emits neither succeeded() nor failed(), so listeners have to handle
    // machineCancelled() as a third outcome.
    m_success = false;
    emit machineCancelled();
}

void AreasCommandMachine::enterErrorState()
{
    m_success = false;
    // The failure of the kind is reported first and the general failed() last. In a preparation
    // state m_task still names the step before, so an error there is reported for that kind.
    switch (m_task) {
    case RegionType::ReferenceRegion:
        emit referenceAreaWriteFailed();
        break;
    case RegionType::ProtectionRegion:
        emit protectAreaWriteFailed();
        break;
    case RegionType::WarningRegion:
        emit warningAreaWriteFailed();
        break;
    case RegionType::MutingRegion:
        emit mutingAreaWriteFailed();
        break;
    default:
        break;
    }
    emit failed();
}

// Stops the inner machine too, so that it does not go on with its command after the run has been
// stopped.
void AreasCommandMachine::stopStateMachine()
{
    if (m_singleCommandMachine && m_singleCommandMachine->isRunning())
        m_singleCommandMachine->stop();
}
