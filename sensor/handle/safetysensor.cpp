/*
 * Binds one scanner link to a table of protocol objects, one for each pair of firmware version
 * type and sensor model, and relays their signals as the handle's own. The constructor builds and
 * wires the table once; setConnection gives the link to the table and to the '#' protocol,
 * setVersionType selects a pair, and unsetUnsupportConnection then detaches the rest. Lookups
 * search the table by the selected pair and give null when nothing matches, so callers must test
 * the result. Settings-file access falls back to a file writer for MZC. The two mode flags follow
 * the mode replies and are cleared with the link.
 */
#include "sensor/handle/safetysensor.h"

#include "device/frames/safetyprotocolformat.h"

#include "device/link/kconnection.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "device/sharp/sharpprotocol.h"
#include "device/sharp/sharpprotocolcommand.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/errors/errordetail_mzc.h"
#include "sensor/errors/errordetail_rv.h"
#include "sensor/errors/errordetail_rva.h"
#include "sensor/firmware/safetycatsettingsfile.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"
#include "sensor/firmware/safetyprotocol_t05_v01.h"
#include "sensor/firmware/safetyprotocol_t05_v02.h"
#include "sensor/firmware/safetyprotocol_t05_ver1_0_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_2_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x_lowcost.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/machines/singlecommandmachine.h"

namespace {

// The reply decoder of a protocol object's pair; none outside the protocol table.
SafetyProtocolCommand *makeDecoder(int versionType, SensorTypeInformation::SensorModel model, QObject *parent)
{
    // The version type alone does not identify a decoder, because the numbering restarts per
    // model: type 1 with RVA gives the Ver1_0_X decoder, while type 1 with RV falls through to the
    // switch and gives the t05_v01 one.
    if (model == SensorTypeInformation::RVA) {
        if (versionType == 1)
            return new SafetyProProtocolCommand_t05_Ver1_0_X(parent);
        if (versionType == 2)
            return new SafetyProProtocolCommand_t05_Ver1_1_X(parent);
        return nullptr;
    }
    if (model != SensorTypeInformation::RV)
        return nullptr;
    // Neighbouring version types share a decoder class, not a decoder object: types 3 to 6 each
    // get their own Ver2_3_X instance, since the constructor calls this once per protocol.
    switch (versionType) {
    case 0:
    case 1:
        return new SafetyProtocolCommand_t05_v01(parent);
    case 2:
        return new SafetyProtocolCommand_t05_v02(parent);
    case 3:
    case 4:
    case 5:
    case 6:
        return new SafetyProtocolCommand_t05_Ver2_3_X(parent);
    case 7:
    case 8:
        return new SafetyProtocolCommand_t05_Ver2_4_X(parent);
    default:
        return nullptr;
    }
}

// RV is the fallback for an unlisted model, so the result is never null, unlike that of
// makeDecoder. MZC has an error table here although it has no entry in the protocol table.
AbstractErrorDetail *makeErrorDetail(SensorTypeInformation::SensorModel model, QObject *parent)
{
    if (model == SensorTypeInformation::MZC)
        return new ErrorDetail_MZC(parent);
    if (model == SensorTypeInformation::RVA)
        return new ErrorDetail_RVA(parent);
    return new ErrorDetail_RV(parent);
}

// The argument types of the handle's signals, for queued connections and signal spies.
void registerSignalTypes()
{
    // The strings must match the type names in the signal signatures as Qt normalizes them,
    // including the space in "> >". A queued connection looks its argument types up by name and
    // cannot deliver a type that it does not find.
    qRegisterMetaType<KSensor::ActionMode>("KSensor::ActionMode");
    qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>("QVector<QSharedPointer<AreaObject> >");
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetyData::SafetySensorSettings*");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    SafetyLogData::registerMetaType();
    MeasurementResponse::registerMetaType();
    SafetyData::SafetyOperatingStatus::registerMetaType();
    SensorInformationData::registerMetaType();
    ErrorLogData::registerMetaType();
    DetectionLogData::registerMetaType();
    SDCardSettings::registerMetaType();
    SharpGeneralData::registerMetaTypes();
    SharpGTData::registerMetaTypes();
    ReceivedEventArgs::registerMetaType();
    ZoneDataArgs::registerMetaType();
    SafetyProtocolCommand::registerMetaTypes();
}

} // namespace

// Builds the whole object table up front, so that later selecting a pair is only a change of two
// values. The link passed in is just remembered here; handing it to the protocols and listening to
// its signals is the work of setConnection. The RV error table matches the default pair, version
// type 1 with RV.
SafetySensor::SafetySensor(KConnection *link, QObject *parent)
    : KSensor(parent)
    , m_ownAreaModel(new AreaTableModel(this))
    , m_link(link)
    , m_errorDetail(new ErrorDetail_RV(this))
{
    registerSignalTypes();
    // The position in this list is also the index of the pair's slot in m_writeMachines, so the
    // list must not be reordered or resized after construction.
    m_protocols = {new SafetyProtocol_t05_v01(this),
                   new SafetyProtocol_t05_Ver1_0_X(this),
                   new SafetyProtocol_t05_v02(this),
                   new SafetyProtocol_t05_Ver2_1_X(this),
                   new SafetyProtocol_t05_Ver2_2_X(this),
                   new SafetyProtocol_t05_Ver2_3_X(this),
                   new SafetyProtocol_t05_Ver2_3_X_Lowcost(this),
                   new SafetyProtocol_t05_Ver2_4_X(this),
                   new SafetyProtocol_t05_Ver2_4_X_Lowcost(this),
                   new SafetyProProtocol_t05_Ver1_0_X(this),
                   new SafetyProProtocol_t05_Ver1_1_X(this)};

    // The '#' protocol stands outside m_protocols, so a loop over the table does not reach it.
    // Connecting, detaching and clearing queues each need a separate call for it.
    m_sharpProtocol = new SharpProtocol(this);
    m_sharpProtocol->setSharpProtocolCommand(new SharpProtocolCommand(this));

    // The own rows take what the scanner (or a replayed file) holds and are never undone: they
    // keep no undo history, which would hold a whole text copy of every area per change.
    m_ownAreaModel->setMaxUndoSize(0);

    m_readMachines.reserve(m_protocols.size());
    // A pair's write machine is built when that pair first writes (see currentWriteMachine).
    m_writeMachines.fill(nullptr, m_protocols.size());
    for (SafetyProtocol *protocol : qAsConst(m_protocols)) {
        m_ownAreaModel->updateRegionFactory();
        protocol->setAreaModel(m_ownAreaModel);
        // A protocol whose pair has no decoder skips only this step; it still gets its generator,
        // its signal connections and its read machine.
        if (SafetyProtocolCommand *decoder = makeDecoder(protocol->versionType(), protocol->sensorModel(), this))
            protocol->connectCommandDecoder(decoder);
        protocol->createGenerator();
        connectProtocol(protocol);
        addReadMachine(protocol);
    }
    connectSharpProtocol();

    // MZC configurations go to files only: the writer gets no connection and no machines.
    m_catSettingsFile = new SafetyCatSettingsFile(this);
    // The file writer starts on the same area model as the protocols, and setAreaModel later moves
    // both together, so a settings file is built from the same areas whichever object serves it.
    m_catSettingsFile->setAreaModel(m_ownAreaModel);
    m_catSettingsFile->createGenerator();

    m_singleCommandMachine = std::make_unique<SingleCommandMachine>();
    m_singleCommandMachine->setProtocol(m_sharpProtocol);
    // Both ways of failing end in the same slot, so listeners of the handle need not tell them
    // apart. Success is taken from finished, which Qt emits when the machine reaches a top-level
    // final state and not when it is stopped.
    connect(m_singleCommandMachine.get(), &SingleCommandMachine::failed, this, &SafetySensor::configurationWriteError);
    connect(m_singleCommandMachine.get(), &SingleCommandMachine::jumpToErrorState, this,
            &SafetySensor::configurationWriteError);
    connect(m_singleCommandMachine.get(), &QStateMachine::finished, this, &SafetySensor::configurationWriteSucceeded);
    trackStart(m_singleCommandMachine.get());
}

// The single-command machine goes with the members, right after this body, while the protocols and
// the other machines are Qt children and go later in the QObject destructor. The machine is
// therefore gone before the '#' protocol it works on.
SafetySensor::~SafetySensor()
{
    // The machine is no Qt child: it must not report into a handle being torn down.
    if (m_singleCommandMachine) {
        disconnect(m_singleCommandMachine.get(), nullptr, this, nullptr);
        if (m_singleCommandMachine->isRunning())
            m_singleCommandMachine->stop();
    }
    // The link is not owned and may have been deleted first; the QPointer is then null and there
    // is nothing left to disconnect.
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
}

// Runs once per protocol at construction, not on selection, so changing the pair needs no
// reconnecting. The relays do not check which pair sent a signal. Calling this twice for the same
// protocol would deliver its signals twice.
void SafetySensor::connectProtocol(SafetyProtocol *p)
{
    connect(p, &SafetyProtocol::passwordChangeDone, this, &SafetySensor::passwordChangeCompleted);
    connect(p, &SafetyProtocol::defaultParamSetDone, this, &SafetySensor::defaultSettingDone);
    connect(p, &SafetyProtocol::versionReadDone, this, &SafetySensor::versionReadDone);
    connect(p, &SafetyProtocol::versionReadFailed, this, &SafetySensor::versionReadFailed);
    connect(p, &SafetyProtocol::versionTypeInvalid, this, &SafetySensor::versionTypeFailed);
    connect(p, &SafetyProtocol::sensingSettingWrote, this, &SafetySensor::sensingWriteDone);
    connect(p, &SafetyProtocol::crcClaculated, this, &SafetySensor::crcCalculationDone);
    connect(p, &SafetyProtocol::errorLogClearDone, this, &SafetySensor::errorLogCleared);
    connect(p, &SafetyProtocol::errorLogReady, this, &SafetySensor::errorLogReady);
    connect(p, &SafetyProtocol::detectionLogClearDone, this, &SafetySensor::detectionLogCleared);
    connect(p, &SafetyProtocol::detectionLogReady, this, &SafetySensor::detectionLogReady);
    connect(p, &SafetyProtocol::flashUpdateIncompleted, this, &SafetySensor::flashUpdateIncompleted);
    connect(p, &AbstractProtocol::info, this, &SafetySensor::info);
    connect(p, &AbstractProtocol::warning, this, &SafetySensor::warning);
    connect(p, &AbstractProtocol::error, this, &SafetySensor::error);
    connect(p, &AbstractProtocol::retryCountError, this, &SafetySensor::retryCountError);
    connect(p, &AbstractProtocol::behavingStrangeError, this, &SafetySensor::behavingStrangeError);
    connect(p, &AbstractProtocol::errorDetected, this, &SafetySensor::errorDetected);
    connect(p, &SafetyProtocol::contamiVersionReady, this, &SafetySensor::contamiVersionReady);
    connect(p, &SafetyProtocol::collectionDataReady, this, &SafetySensor::collectionDataReady);
    connect(p, &SafetyProtocol::masterSlaveReady, this, &SafetySensor::masterSlaveReady);
    connect(p, &SafetyProtocol::correctionDataWriteDone, this, &SafetySensor::correctionDataWriteDone);
    // A listener gets two signals for one flash event. Qt runs connections in the order they were
    // made, so with direct connections flashWriteStarted comes before writingStarted, and
    // flashWriteEnded before writingEnded.
    connect(p, &SafetyProtocol::flashWriteStarted, this, &SafetySensor::flashWriteStarted);
    connect(p, &SafetyProtocol::flashWriteEnded, this, &SafetySensor::flashWriteEnded);
    // Every flash write's start and end is a write's start and end too, whether the pair's
    // write machine runs it, has not run yet or is not built yet.
    connect(p, &SafetyProtocol::flashWriteStarted, this, &SafetySensor::writingStarted);
    connect(p, &SafetyProtocol::flashWriteEnded, this, &SafetySensor::writingEnded);

    // The mode replies go through slots instead of straight to signals because the handle must
    // update its own mode flags before it tells listeners.
    connect(p, &SafetyProtocol::normalModeShifted, this, &SafetySensor::shift2normalMode);
    connect(p, &SafetyProtocol::settingModeShifted, this, &SafetySensor::shift2settingMode);
    connect(p, &SafetyProtocol::settingModeFailed, this, &SafetySensor::failSettingMode);
    connect(p, &SafetyProtocol::sensorDataReady, this, &SafetySensor::measurmentAvailable);
    connect(p, &SafetyProtocol::sensorInformationDataReady, this, &SafetySensor::sensorInformationAvailable);
    connect(p, &SafetyProtocol::parametersWriteFailed, this, &SafetySensor::failParameterWrite);
    connect(p, &SafetyProtocol::areasWriteFailed, this, &SafetySensor::failAreaWrite);
}

// Read machines are built for the whole table at once, in table order, while write machines wait
// for their first use. currentReadMachine finds them by version type and model, not by position.
void SafetySensor::addReadMachine(SafetyProtocol *protocol)
{
    auto *machine = new SensorReadMachine(this);
    machine->setProtocol(protocol);
    // In Qt a machine emits either finished, on reaching its final state, or stopped, after a call
    // to stop. A stopped read therefore does not run finishReadMachine through this connection.
    connect(machine, &QStateMachine::finished, this, &SafetySensor::finishReadMachine);
    connect(machine, &QStateMachine::started, this, &SafetySensor::readingStarted);
    // The current machine is looked up when the signal arrives, so it may differ from the sender
    // if the pair has changed since. When the two are the same, it is no longer running by then,
    // so the call to stop is not repeated.
    connect(machine, &QStateMachine::stopped, this, [this] {
        SensorReadMachine *current = currentReadMachine();
        if (current && current->isRunning())
            current->stop();
    });
    connect(machine, &SensorReadMachine::zoneReadUpdate, this, &SafetySensor::zoneReadReady);
    trackStart(machine);
    m_readMachines.append(machine);
}

// The caller must store the result in the pair's slot. A second machine for the same protocol
// would also be wired to the handle, and its progress and failure signals would arrive beside
// those of the first.
SensorWriteMachine *SafetySensor::addWriteMachine(SafetyProtocol *protocol)
{
    auto *m = new SensorWriteMachine(this);
    m->setProtocol(protocol);
    // Its flashWriteStarted and flashWriteFinished pass on the protocol's signals, which reach
    // the handle's writingStarted and writingEnded directly (connectProtocol).
    connect(m, &SensorWriteMachine::parameterWriteSucceeded, this, &SafetySensor::parameterWriteSucceeded);
    connect(m, &SensorWriteMachine::referenceAreaWriteSucceeded, this, &SafetySensor::referenceAreaWriteSucceeded);
    connect(m, &SensorWriteMachine::protectAreaWriteSucceeded, this, &SafetySensor::protectAreaWriteSucceeded);
    connect(m, &SensorWriteMachine::warningAreaWriteSucceeded, this, &SafetySensor::warningAreaWriteSucceeded);
    connect(m, &SensorWriteMachine::mutingAreaWriteSucceeded, this, &SafetySensor::mutingAreaWriteSucceeded);
    connect(m, &SensorWriteMachine::parameterCountUpdated, this, &SafetySensor::parameterCountUpdated);
    connect(m, &SensorWriteMachine::referenceAreaCountUpdated, this, &SafetySensor::referenceAreaCountUpdated);
    connect(m, &SensorWriteMachine::protectionAreaCountUpdated, this, &SafetySensor::protectionAreaCountUpdated);
    connect(m, &SensorWriteMachine::warningAreaCountUpdated, this, &SafetySensor::warningAreaCountUpdated);
    connect(m, &SensorWriteMachine::mutingAreaCountUpdated, this, &SafetySensor::mutingAreaCountUpdated);
    connect(m, &SensorWriteMachine::flashWriteStartFailed, this, &SafetySensor::writingStartFailed);
    connect(m, &SensorWriteMachine::flashWriteEndFailed, this, &SafetySensor::writingEndFailed);
    connect(m, &SensorWriteMachine::parameterWriteFailed, this, &SafetySensor::parameterWriteFailed);
    connect(m, &SensorWriteMachine::referenceAreaWriteFailed, this, &SafetySensor::referenceAreaWriteFailed);
    connect(m, &SensorWriteMachine::protectAreaWriteFailed, this, &SafetySensor::protectAreaWriteFailed);
    connect(m, &SensorWriteMachine::warningAreaWriteFailed, this, &SafetySensor::warningAreaWriteFailed);
    connect(m, &SensorWriteMachine::mutingAreaWriteFailed, this, &SafetySensor::mutingAreaWriteFailed);
    trackStart(m);
    return m;
}

void SafetySensor::connectSharpProtocol()
{
    SharpProtocol *s = m_sharpProtocol;
    // These replies pass straight through as signals of the handle, except the configuration
    // reply, which goes to the configurationRead slot.
    connect(s, &SharpProtocol::onSharpINCommandDone, this, &SafetySensor::infoReadDone);
    connect(s, &SharpProtocol::onSharpPDReadCommandDone, this, &SafetySensor::settingModeReady);
    connect(s, &SharpProtocol::onSharpPEReadCommandDone, this, &SafetySensor::normalModeReady);
    connect(s, &SharpProtocol::onSharpCLReadCommandDone, this, &SafetySensor::configurationListDone);
    connect(s, &SharpProtocol::onSharpGTReadCommandDone, this, &SafetySensor::measurementDataReady);
    connect(s, &SharpProtocol::onSharpCRCommandDone, this, &SafetySensor::configurationRead);
    connect(s, &AbstractProtocol::retryCountError, this, &SafetySensor::retryCountError);
    connect(s, &AbstractProtocol::errorDetected, this, &SafetySensor::errorDetected);
}

// Link

void SafetySensor::setConnection(KConnection *con)
{
    // The former link is closed and dropped before the new one is handed out. This also removes
    // the old signal connections, so setting the same link again does not double them. Passing
    // null ends with the protocols holding no link and m_link null.
    unsetConnection();
    for (SafetyProtocol *protocol : qAsConst(m_protocols)) {
        // The whole table gets the link, not just the selected pair, so the pair can still be
        // chosen afterwards. unsetUnsupportConnection narrows it down once the choice is made.
        protocol->setConnection(con);
        // The frame checker learns the link type, which arms the one waiver of the reply CRC:
        // the version reply of the excluded model and firmware pair on an Ethernet link. The
        // device texts stay unset, so every other reply keeps its CRC comparison.
        if (auto *format = qobject_cast<SafetyProtocolFormat *>(protocol->format()))
            format->setConnectionType(con ? con->connectionType() : NoConnectionType);
    }
    m_sharpProtocol->setConnection(con);
    if (!con)
        return;
    m_link = con;
    connect(con, &KConnection::connected, this, &KSensor::connected, Qt::UniqueConnection);
    connect(con, &KConnection::disconnected, this, &KSensor::disconnected, Qt::UniqueConnection);
    // Qt cannot apply UniqueConnection to a lambda, so this connection stays single only because
    // unsetConnection has cut everything between the old link and this handle.
    connect(con, &KConnection::disconnected, this, [this] { failSharpWriteOfLostLink(); });
    // A link that is already open emitted its connected signal before the handle was listening, so
    // the handle reports it here itself.
    if (con->isConnected())
        emit connected();
}

void SafetySensor::unsetConnection()
{
    // Closing comes before the disconnect at the end, so a disconnected signal emitted during the
    // close still reaches the handle and its listeners.
    close();
    // Both flags false means that the mode is not known. They are cleared without a modeChanged
    // signal, so listeners have to take this from the loss of the link.
    m_settingMode = false;
    m_normalMode = false;
    // A hold belongs to the link it was taken on: released without a link it could not be
    // cleared, and the next scanner's streams would stop after their first reply.
    m_measurementHold = false;
    m_sensorInformationHold = false;
    for (SafetyProtocol *protocol : qAsConst(m_protocols)) {
        protocol->cancelVersionRead();
        protocol->detachConnection();
        if (auto *format = qobject_cast<SafetyProtocolFormat *>(protocol->format()))
            format->setConnectionType(NoConnectionType);
    }
    m_sharpProtocol->detachConnection();
    if (m_link) {
        // Passing null for signal and slot removes every connection from the link to this handle,
        // including the lambda, whose context object is the handle. The link object itself is left
        // to its owner.
        disconnect(m_link, nullptr, this, nullptr);
        m_link = nullptr;
    }
}

void SafetySensor::unsetUnsupportConnection()
{
    // Does nothing without an open link. Call it after setVersionType, since it compares against
    // the selected pair. To use another pair later, setConnection must run again, because the
    // other protocols have lost the link.
    if (!linkOpen())
        return;
    for (SafetyProtocol *protocol : qAsConst(m_protocols)) {
        // Both values must match for a protocol to keep the link. With version type 1 and RV
        // selected, the RVA protocol of version type 1 is detached too. The '#' protocol is not in
        // this table and keeps its link.
        if (protocol->versionType() != m_versionType || protocol->sensorModel() != m_sensorModel)
            protocol->detachConnection();
    }
}

QString SafetySensor::errorString()
{
    return m_link ? m_link->errorString() : QString();
}

void SafetySensor::close()
{
    if (linkOpen())
        m_link->close();
}

bool SafetySensor::isConnected()
{
    return linkOpen();
}

// Tests the pointer first: m_link is null before a link is set, after unsetConnection, and once
// the link object has been deleted elsewhere.
bool SafetySensor::linkOpen()
{
    return m_link && m_link->isConnected();
}

KConnection *SafetySensor::connection()
{
    return m_link;
}

// The pair

void SafetySensor::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // The values are stored unchecked. A pair that is not in the table, such as one with MZC, is
    // allowed and makes currentProtocol and the machine lookups return null.
    m_versionType = type;
    m_sensorModel = model;
    // Only the handle's own area model is told of the new pair; a model handed in through
    // setAreaModel is not updated here.
    if (m_ownAreaModel)
        m_ownAreaModel->setVersionType(type, model);
    // The error table depends on the model alone, so going from version type 3 to 4 within RV
    // keeps the existing object.
    if (m_errorDetail && m_errorDetail->sensorModel() == int(model))
        return;
    // The old table is deleted at once. Pointers obtained earlier from errorDetail become invalid
    // when the model changes, so fetch them again after a selection.
    delete m_errorDetail;
    m_errorDetail = makeErrorDetail(model, this);
}

// Searches for the object that matches both version type and model. The model is needed because RV
// and RVA both use version types 1 and 2.
SafetyProtocol *SafetySensor::currentProtocol() const
{
    for (SafetyProtocol *protocol : m_protocols) {
        if (protocol->versionType() == m_versionType && protocol->sensorModel() == m_sensorModel)
            return protocol;
    }
    return nullptr;
}

SensorReadMachine *SafetySensor::currentReadMachine() const
{
    for (SensorReadMachine *machine : m_readMachines) {
        if (machine->versionType() == m_versionType && machine->sensorModel() == m_sensorModel)
            return machine;
    }
    return nullptr;
}

// Builds the pair's write machine on the first call and keeps it in the slot at the protocol's
// index, so later calls return the same one. With no matching protocol, indexOf searches for null,
// finds none and gives -1, and the result is null.
SensorWriteMachine *SafetySensor::currentWriteMachine()
{
    const int index = m_protocols.indexOf(currentProtocol());
    if (index < 0)
        return nullptr;
    if (!m_writeMachines.at(index))
        m_writeMachines[index] = addWriteMachine(m_protocols.at(index));
    return m_writeMachines.at(index);
}

// Never builds a machine, which suits callers that only ask about or stop a write: null means that
// the pair has no protocol or has not written yet.
SensorWriteMachine *SafetySensor::builtWriteMachine() const
{
    const int index = m_protocols.indexOf(currentProtocol());
    return index < 0 ? nullptr : m_writeMachines.at(index);
}

int SafetySensor::versionType() const
{
    return m_versionType;
}

SensorTypeInformation::SensorModel SafetySensor::sensorModel() const
{
    return m_sensorModel;
}

QVector<SafetyProtocol *> SafetySensor::protocols() const
{
    return m_protocols;
}

SharpProtocol *SafetySensor::sharpProtocol() const
{
    return m_sharpProtocol;
}

SingleCommandMachine *SafetySensor::singleCommandMachine() const
{
    return m_singleCommandMachine.get();
}

QHash<int, QString> SafetySensor::errorDetails() const
{
    return m_errorDetail ? m_errorDetail->errorDetails() : QHash<int, QString>();
}

AbstractErrorDetail *SafetySensor::errorDetail() const
{
    return m_errorDetail;
}

// Empties the queues of the whole table, not only the selected pair's, so requests queued before a
// change of pair are dropped as well.
void SafetySensor::clearCommandQueues()
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->clearCommandQueue();
    m_sharpProtocol->clearCommandQueue();
}

// Gives the model the selected protocol is using, which can be another than ownAreaModel after
// setAreaModel, and null for a pair outside the protocol table, even when the MZC file writer
// serves it.
AreaTableModel *SafetySensor::areaModel() const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaModel() : nullptr;
}

AreaTableModel *SafetySensor::ownAreaModel() const
{
    return m_ownAreaModel;
}

// The protocol table comes first; the MZC writer is used only when the selected version type
// equals its own. Code that talks to the scanner should use currentProtocol, because the writer
// has no connection.
SafetyProtocol *SafetySensor::settingsFileProtocol() const
{
    if (SafetyProtocol *protocol = currentProtocol())
        return protocol;
    if (m_sensorModel == SensorTypeInformation::MZC && m_catSettingsFile
        && m_catSettingsFile->versionType() == m_versionType)
        return m_catSettingsFile;
    return nullptr;
}

QByteArrayList SafetySensor::sdCardInfo() const
{
    SafetyProtocol *protocol = settingsFileProtocol();
    return protocol ? protocol->sdCardInfo() : QByteArrayList();
}

// Geometry and records

Converter SafetySensor::converter()
{
    return m_scanGeometry;
}

void SafetySensor::refreshConverter()
{
    // The converter is a snapshot of four values of the information record. Whoever changes the
    // record must call this afterwards, or converter keeps returning the geometry of the previous
    // values.
    m_scanGeometry = Converter(m_information.frontStep(), m_information.totalSteps(), m_information.firstStep(),
                               m_information.lastStep());
}

// Points into the handle itself: the caller must not delete it or keep it longer than the handle.
// Changes made through it do not refresh the converter.
PlxInformation *SafetySensor::plxInformation()
{
    return &m_information;
}

QRectF SafetySensor::emptyRect()
{
    return QRectF(0, 0, 0, 0);
}

// Settings handed to the protocols

void SafetySensor::setMeasurmentType(KSensor::MeasurementType)
{
}

void SafetySensor::setSdCardInfo(QByteArrayList info)
{
    // Without an object for the selected pair the records are dropped silently, so select the pair
    // before setting them. The same holds for setSensorSettings.
    if (SafetyProtocol *protocol = settingsFileProtocol())
        protocol->setSdCardInfo(info);
}

SafetyData::SafetySensorSettings *SafetySensor::sensorSettings() const
{
    SafetyProtocol *protocol = settingsFileProtocol();
    return protocol ? protocol->sensorSettings() : nullptr;
}

void SafetySensor::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (SafetyProtocol *protocol = settingsFileProtocol())
        protocol->setSensorSettings(settings);
}

// Reaches the selected pair only, as does setTimestampMultiple. After another pair is selected,
// the value has to be set again for it.
void SafetySensor::setMaxRetryCount(int maxCount)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setMaxRetryCount(maxCount);
}

void SafetySensor::setTimestampMultiple(int value)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setTimestampMultiple(value);
}

// Goes to the whole table, as does setErrDistLimit, so the value still holds after a change of
// pair.
void SafetySensor::setErrDistThreshold(int threshold)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistThreshold(threshold);
}

void SafetySensor::setErrDistLimit(long value)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistLimit(value);
}

// Replaces the model in the whole table and in the MZC file writer. The handle's own model stays
// alive and is still returned by ownAreaModel, so it can be put back by passing it here.
void SafetySensor::setAreaModel(AreaTableModel *model)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setAreaModel(model);
    if (m_catSettingsFile)
        m_catSettingsFile->setAreaModel(model);
}

// Mode replies

void SafetySensor::shift2normalMode()
{
    // The flags are set before the signal, so a listener that calls isNormalMode or isSettingMode
    // from its slot already sees the new mode.
    m_settingMode = false;
    m_normalMode = true;
    emit modeChanged(NormalMode, false);
}

void SafetySensor::shift2settingMode(bool flashIncompleted)
{
    m_settingMode = true;
    m_normalMode = false;
    emit modeChanged(SettingMode, flashIncompleted);
}

// Only the setting flag is cleared. If the scanner was in normal mode when the request failed,
// isNormalMode stays true, and no modeChanged is emitted.
void SafetySensor::failSettingMode()
{
    m_settingMode = false;
    emit settingModeChangeFailed();
}

bool SafetySensor::isSettingMode()
{
    return m_settingMode;
}

bool SafetySensor::isNormalMode()
{
    return m_normalMode;
}
