/*
 * Reads the scanner in two steps, settings first and then areas, and collects the records the
 * protocol delivers into one settings record. setProtocol builds the states and connects the
 * record signals; records then arrive independently of the active state, while allCommandsReceived
 * moves the run from step to step. Command interval, noted commands and recording are set up on
 * the protocol during a run and undone in sensorReadFinished or sensorReadError. Some setters only
 * complete a record that is already there, so the order of replies matters.
 */
#include "sensor/machines/sensorreadmachine.h"

#include "device/link/kconnection.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/kconnectiontype.h"
#include "model/records/protectiontype.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QFinalState>
#include <QState>

namespace {
// The extended-encoder block whose values belong to the encoder record.
constexpr int encoderPatternBlock = 5;
// Newer firmware announces its area-sequence blocks from areas 0, 32, 64 and 96.
constexpr int fourthAreaSequenceBlock = 96;
} // namespace

// The settings record is never replaced, only reset by init() at the start of a run, so a pointer
// taken from settings() loses the old values once the next run begins.
SensorReadMachine::SensorReadMachine(QObject *parent)
    : QStateMachine(parent)
    , m_settings(new SafetyData::SafetySensorSettings(parent ? parent : this))
{
    // A run stopped from outside (a lost link, a cancelled page) leaves the protocol as an
    // ended run does: no command interval, no replies recorded for the next read.
    connect(this, &QStateMachine::stopped, this, &SensorReadMachine::sensorReadError);
}

void SensorReadMachine::setProtocol(SafetyProtocol *protocol)
{
    // A second call would connect the record signals twice and add a second set of states.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_versionType = protocol->versionType();
    m_sensorModel = protocol->sensorModel();
    buildGraph();
    connectRecords();
}

void SensorReadMachine::buildGraph()
{
    auto *start = new QState(this);
    auto *parameterRead = new QState(this);
    auto *areasRead = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cleared = new QFinalState(this);

    // started is emitted once the initial state has been entered, so parameterInitialized has
    // prepared the protocol before parameterRead sends the first request.
    start->addTransition(this, &QStateMachine::started, parameterRead);
    // Both steps end with the same signal. Just the active state's transition reacts, so the first
    // emission leads to the areas and the second ends the run.
    parameterRead->addTransition(m_protocol, &SafetyProtocol::allCommandsReceived, areasRead);
    areasRead->addTransition(m_protocol, &SafetyProtocol::allCommandsReceived, finished);
    // A cancel has a final state of its own but runs the same handler as an error, so isSucceeded
    // is false after either.
    for (QState *state : {start, parameterRead, areasRead}) {
        state->addTransition(this, &SensorReadMachine::errorStateCleared, cleared);
        state->addTransition(m_protocol, &SafetyProtocol::retryCountError, error);
        state->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(this, &SensorReadMachine::jumpToErrorState, error);
    }
    setInitialState(start);

    connect(start, &QState::entered, this, &SensorReadMachine::parameterInitialized);
    connect(parameterRead, &QState::entered, this, &SensorReadMachine::settingReadEntered);
    connect(areasRead, &QState::entered, this, &SensorReadMachine::allAreasReadEntered);
    connect(finished, &QState::entered, this, &SensorReadMachine::sensorReadFinished);
    connect(error, &QState::entered, this, &SensorReadMachine::sensorReadError);
    connect(cleared, &QState::entered, this, &SensorReadMachine::sensorReadError);
}

void SensorReadMachine::connectRecords()
{
    SafetyProtocol *p = m_protocol;
    connect(p, &SafetyProtocol::generalSettingReady, this, &SensorReadMachine::setGeneral);
    connect(p, &SafetyProtocol::sensingSettingReady, this, &SensorReadMachine::setSensing);
    connect(p, &SafetyProtocol::auxiliarySettingReady, this, &SensorReadMachine::setAuxiliarySettings);
    connect(p, &SafetyProtocol::areaSequenceReady, this,
            qOverload<AreaSequenceSetting *, FromAreaType>(&SensorReadMachine::setAreaSequence));
    connect(p, &SafetyProtocol::edmReady, this, &SensorReadMachine::setEdm);
    connect(p, &SafetyProtocol::interlockReady, this, &SensorReadMachine::setInterlock);
    connect(p, &SafetyProtocol::UdpCommunicationReady, this, &SensorReadMachine::setUdpComm);
    connect(p, &SafetyProtocol::referenceMonitorReady, this, &SensorReadMachine::setReferenceMonitor);
    connect(p, &SafetyProtocol::mutingReady, this, &SensorReadMachine::setMuting);
    connect(p, &SafetyProtocol::masterSlaveReady, this, &SensorReadMachine::setMasterSlave);
    connect(p, &SafetyProtocol::encoderInputReady, this, &SensorReadMachine::setEncoderInput);
    connect(p, &SafetyProtocol::extendedEncoderInputReady, this, &SensorReadMachine::setExtendedEncoderInput);
    connect(p, &SafetyProtocol::configurationIdReady, this, &SensorReadMachine::setConfigrationId);
    connect(p, &SafetyProtocol::addressReady, this, &SensorReadMachine::setAddress);
    connect(p, &SafetyProtocol::nanoSegDisplayReady, this, &SensorReadMachine::set7SegDisplay);
    connect(p, &SafetyProtocol::laserOffModeReady, this, &SensorReadMachine::setLaserOffMode);
    connect(p, &SafetyProtocol::auxiliaryOutputReady, this, &SensorReadMachine::setAuxiliaryOutput);
    connect(p, &SafetyProtocol::referenceResponseTimeReady, this,
            [this](ReferenceMonitorSetting::ResponseTimeType type) {
                // The response time is a field of the reference monitor record, so it is dropped
                // when there is no such record.
                if (ReferenceMonitorSetting *record = m_settings->referenceMonitorSetting())
                    record->setResponseTime(type);
            });
    connect(p, &SafetyProtocol::zoneReadReady, this, &SensorReadMachine::zoneReadUpdate);
}

void SensorReadMachine::setMaxRange(int range)
{
    m_maxRange = range;
}

void SensorReadMachine::setMinRange(int range)
{
    m_minRange = range;
}

int SensorReadMachine::maxRange() const
{
    return m_maxRange;
}

int SensorReadMachine::minRange() const
{
    return m_minRange;
}

void SensorReadMachine::setAreas(const AreaList &areas)
{
    m_areas = areas;
}

SensorReadMachine::AreaList SensorReadMachine::areas() const
{
    return m_areas;
}

SafetyData::SafetySensorSettings *SensorReadMachine::settings() const
{
    return m_settings;
}

int SensorReadMachine::versionType() const
{
    return m_versionType;
}

SensorTypeInformation::SensorModel SensorReadMachine::sensorModel() const
{
    return m_sensorModel;
}

bool SensorReadMachine::isSucceeded() const
{
    return m_success;
}

void SensorReadMachine::setSensing(SensingSetting *data)
{
    m_settings->setSensingSetting(data);
}

void SensorReadMachine::setAuxiliarySettings(AuxiliarySetting *data)
{
    m_settings->setAuxiliarySetting(data);
}

void SensorReadMachine::setGeneral(GeneralSetting *data)
{
    m_settings->setGeneralSetting(data);
}

int SensorReadMachine::lastAreaSequenceBlock() const
{
    // The 2.4 low-cost firmware reads a single area-sequence block, announced from area 0.
    if (m_sensorModel == SensorTypeInformation::RV && m_versionType == 8)
        return 0;
    // Also returned for firmware with a single block; setAreaSequence tests for that before it
    // compares.
    return fourthAreaSequenceBlock;
}

void SensorReadMachine::setAreaSequence(AreaSequenceSetting *data, FromAreaType type)
{
    // Firmware that delivers the sequence in several blocks completes it with its last one.
    const bool singleBlock = m_sensorModel == SensorTypeInformation::MZC
        || (m_sensorModel == SensorTypeInformation::RV && m_versionType < 7);
    // Single-block firmware is taken whatever block it announces. For RV, version 7 passes over
    // blocks 0, 32 and 64 and stores the record at 96, while version 8 stores it at 0.
    if (singleBlock || type == lastAreaSequenceBlock())
        m_settings->setAreaSequenceSetting(data);
}

void SensorReadMachine::setAreaSequence(AreaSequenceSetting *data)
{
    // Counts as block 0, so the record is kept for single-block firmware and RV version 8 and
    // ignored for the rest.
    setAreaSequence(data, 0);
}

void SensorReadMachine::setEdm(QList<EDMSetting *> data)
{
    // The position in the list is the ProtectionType, so its order matters. A list of two sets
    // types 0 and 1 and leaves the others as they were; an empty one changes nothing.
    for (int i = 0; i < data.size(); ++i)
        m_settings->setEdmSetting(ProtectionType(i), data.at(i));
}

void SensorReadMachine::setInterlock(QList<InterlockSetting *> data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setInterlockSetting(ProtectionType(i), data.at(i));
}

void SensorReadMachine::setReferenceMonitor(ReferenceMonitorSetting *data)
{
    m_settings->setReferenceMonitorSetting(data);
}

void SensorReadMachine::setMuting(QList<MutingSetting *> data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setMutingSetting(ProtectionType(i), data.at(i));
}

void SensorReadMachine::setMasterSlave(MasterSlaveSetting *data)
{
    m_settings->setMasterSlaveSetting(data);
}

void SensorReadMachine::setEncoderInput(EncoderInputSetting *data)
{
    m_settings->setEncoderInputSetting(data);
}

void SensorReadMachine::setExtendedEncoderInput(EncoderInputSetting *data, EncoderParameterType type)
{
    EncoderInputSetting *record = m_settings->encoderInputSetting();
    if (type != encoderPatternBlock || !data || !record)
        return;
    // Copied field by field into the existing record: storing data itself would replace the values
    // that setEncoderInput brought and this block does not carry over.
    record->setEnabled(data->enabled());
    record->setInputEEnabled(data->inputEEnabled());
    record->setInputPattern(data->inputPattern());
    record->setEncoderPulse(data->encoderPulse());
    record->setErrorTolerance(data->errorTolerance());
    record->setPatterns(data->patterns());
    m_settings->setEncoderInputSetting(record);
}

void SensorReadMachine::setConfigrationId(GeneralSetting *data)
{
    GeneralSetting *record = m_settings->generalSetting();
    if (!data || !record)
        return;
    // Just the two ID fields are taken over; storing data itself would replace the rest of the
    // general record.
    record->setConfigurationID(data->configurationID());
    record->setConfigurationIDNotFull(data->configurationIDNotFull());
    m_settings->setGeneralSetting(record);
}

void SensorReadMachine::setAddress(IPAddressSetting *data)
{
    m_settings->setIpAddressSetting(data);
}

void SensorReadMachine::set7SegDisplay(NanoSegDisplaySetting *data)
{
    m_settings->setNanoSegDisplaySetting(data);
}

void SensorReadMachine::setLaserOffMode(LaserOffModeSetting *data)
{
    m_settings->setLaserOffModeSetting(data);
}

void SensorReadMachine::setAuxiliaryOutput(SensingSetting *data)
{
    SensingSetting *record = m_settings->sensingSetting();
    if (!data || !record)
        return;
    // The outputs are merged into the sensing record, which has to be there first; without it they
    // are dropped.
    record->setAuxOutput1(data->auxOutput1());
    record->setAuxOutput2(data->auxOutput2());
    m_settings->setSensingSetting(record);
}

void SensorReadMachine::setVersionType(int versionType)
{
    // Overrides the version taken from the protocol, but a later setProtocol overwrites it again.
    // setAreaSequence uses it to decide which block completes the sequence.
    m_versionType = versionType;
}

void SensorReadMachine::setVersionType(int versionType, SensorTypeInformation::SensorModel sensorModel)
{
    m_versionType = versionType;
    m_sensorModel = sensorModel;
}

void SensorReadMachine::setUdpComm(UdpCommunicationSetting *data)
{
    m_settings->setUdpCommunicationSetting(data);
}

void SensorReadMachine::parameterInitialized()
{
    if (!m_protocol)
        return;
    if (AreaTableModel *model = m_protocol->areaModel())
        model->updateRegionFactory();
    // Stays 0 unless the link is Ethernet, where the configured wait time becomes the command
    // interval.
    int delay = 0;
    KConnection *link = m_protocol->connection();
    if (link && link->connectionType() == EthernetConnectionType)
        delay = PluginsManager::instance()->etherConnectedReadIntervalWaitTime();
    // This runs at the start of each run; the unique connection keeps repeated runs from reporting
    // one loss several times.
    if (link)
        connect(link, &KConnection::disconnected, this, &SensorReadMachine::linkLost, Qt::UniqueConnection);
    m_protocol->setCommandInterval(delay);
    // Noting begins before the first request goes out, so a run that breaks off can withdraw its
    // requests.
    m_protocol->startNotingCommands();
    m_settings->init();
    m_success = false;
}

void SensorReadMachine::settingReadEntered()
{
    // Recording has to be on before the requests go out, so that their replies fall into it.
    m_protocol->startRecording();
    const bool requested = m_protocol->readParameters();
    failWhenNothingInFlight(requested, QStringLiteral("settings"));
}

void SensorReadMachine::allAreasReadEntered()
{
    m_protocol->readAllAreas();
    // No result of readAllAreas is looked at, so true leaves the decision to the check for a
    // request on its way.
    failWhenNothingInFlight(true, QStringLiteral("areas"));
}

void SensorReadMachine::failWhenNothingInFlight(bool requested, const QString &what)
{
    // Only a reply or a time-out moves a read on; without a request on the link neither comes.
    if (requested && m_protocol->hasRequestOnItsWay())
        return;
    m_protocol->reportError(QStringLiteral("Read error:"),
                            QStringLiteral("no %1 request could be sent to the scanner").arg(what));
    emit jumpToErrorState();
}

void SensorReadMachine::linkLost()
{
    // The engine keeps no time-out for a request of a lost link. Looked at once the reply
    // that came before the loss has moved the machine on: a scanner that restarts after a
    // confirmed write drops the link right after its answer.
    QMetaObject::invokeMethod(this, [this] {
        // The machine may have finished by now, and the loss is then no error. The connection also
        // outlives the run, so a loss between runs ends here.
        if (!isRunning() || !m_protocol)
            return;
        m_protocol->reportError(QStringLiteral("Read error:"), QStringLiteral("the link to the scanner was lost"));
        emit jumpToErrorState();
    }, Qt::QueuedConnection);
}

void SensorReadMachine::sensorReadFinished()
{
    // With recalculation on, the ID held by the protocol replaces the one in the collected general
    // record.
    if (PluginsManager::instance()->isReCalculationConfigurationID()) {
        if (GeneralSetting *record = m_settings->generalSetting()) {
            record->setConfigurationID(m_protocol->configurationID());
            record->setConfigurationIDNotFull(m_protocol->configurationIDNotFull());
        }
    }
    m_protocol->setCommandInterval(0);
    // The returned list is dropped: the replies are in, so nothing has to be withdrawn.
    m_protocol->takeNotedCommands();
    m_protocol->stopRecording();
    m_protocol->clearRecordedReplies();
    // Reaching a final state emits finished and not stopped, so sensorReadError does not run
    // afterwards and the flag stays true until the next run.
    m_success = true;
}

void SensorReadMachine::stop()
{
    // QStateMachine::stop() takes effect once control is back in the event loop, so the requests
    // are withdrawn here at once. The base slot is not virtual: a stop through a QStateMachine
    // pointer skips this and withdraws when stopped arrives.
    if (isRunning())
        withdrawOwnRequests();
    QStateMachine::stop();
}

void SensorReadMachine::withdrawOwnRequests()
{
    if (m_protocol)
        m_protocol->withdrawCommands(m_protocol->takeNotedCommands());
}

void SensorReadMachine::sensorReadError()
{
    // A run that failed or was stopped leaves none of its requests behind.
    withdrawOwnRequests();
    // The protocol may have been destroyed during the run; the QPointer is then null and just the
    // flag is left to clear.
    if (m_protocol) {
        m_protocol->setCommandInterval(0);
        m_protocol->stopRecording();
        m_protocol->clearRecordedReplies();
    }
    m_success = false;
}
