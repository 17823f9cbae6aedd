/*
 * Drives the sensor once a link exists: it opens the connection, polls for scans and sensor
 * information, and reads and writes configurations. Plain requests go straight to the current
 * protocol object and report false when there is none. Polling has no timer here: the handler of
 * each answer publishes the data and sends the next request, unless a pause or hold flag stops the
 * loop. Longer jobs run in state machines, which are started through startMachine() so that
 * isBusy() sees them from the moment of the call, and their outcomes go out as signals.
 */
#include "sensor/handle/safetysensor.h"

#include "device/link/kconnection.h"
#include "device/link/kserialconnection.h"
#include "device/sharp/sharpprotocol.h"
#include "model/records/kconnectiontype.h"
#include "model/records/mutingsetting.h"
#include "model/records/protectiontype.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/machines/singlecommandmachine.h"
#include "sensor/protocol/safetyprotocol.h"

namespace {
// Muting settings a configuration holds.
constexpr int mutingSettingCount = 8;
} // namespace

// Link

bool SafetySensor::open(QString device, long extra)
{
    // The value in extra serves twice: the link gets it on opening, and on a serial link it is
    // also the baud rate to try first. Other links are ready as soon as they are open, while a
    // serial link counts as open only when one of the rates was accepted.
    if (!m_link)
        return false;
    if (!m_link->open(device, extra))
        return false;
    if (m_link->connectionType() != SerialConnectionType)
        return true;
    return applySerialRates(extra);
}

bool SafetySensor::applySerialRates(long extra)
{
    // The cast gives null when the link is not a KSerialConnection; there is then no rate to set,
    // which counts as success.
    auto *port = qobject_cast<KSerialConnection *>(m_link.data());
    if (!port)
        return true;
    // The requested rate first; the port keeps the first rate it accepts.
    QList<int> rates{115200, 19200, 38400};
    // Swaps the wanted rate with the first one, so that all three are still tried. With extra at
    // 38400 the order becomes 38400, 19200, 115200; any other value, 115200 included, leaves the
    // list as it stands.
    if (extra == 19200 || extra == 38400) {
        const int at = rates.indexOf(int(extra));
        rates[at] = rates.first();
        rates[0] = int(extra);
    }
    for (int rate : qAsConst(rates)) {
        if (port->setBaudRate(rate))
            return true;
    }
    return false;
}

// Must be connected for a machine before startMachine() is used on it: these signals are what
// takes it out of m_startingMachines, and without them isBusy() would stay true for good. Removing
// a machine that is no longer in the set does nothing, so several of the signals may arrive for
// one run.
void SafetySensor::trackStart(QStateMachine *machine)
{
    const auto settled = [this, machine] { m_startingMachines.remove(machine); };
    connect(machine, &QStateMachine::started, this, settled);
    connect(machine, &QStateMachine::stopped, this, settled);
    connect(machine, &QStateMachine::finished, this, settled);
}

void SafetySensor::startMachine(QStateMachine *machine)
{
    // QStateMachine::start() returns before the machine is running, as the start itself waits for
    // the event loop. The entry made first covers that gap, in which isRunning() is still false
    // and a second start could slip in.
    m_startingMachines.insert(machine);
    machine->start();
}

// The machine must not be null; callers that may have none test for it before they ask.
bool SafetySensor::isBusy(QStateMachine *machine) const
{
    return machine->isRunning() || m_startingMachines.contains(machine);
}

// Modes, password and defaults

bool SafetySensor::requestNormalMode()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->requestNormalMode();
}

bool SafetySensor::requestSettingMode(QString password)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->requestSettingMode(password);
}

// Works in setting mode only. Scan polling is paused before the new password is sent, and it is
// not resumed here: a later startMeasurement() has to do that.
bool SafetySensor::changePassword(QString password)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol || !isSettingMode())
        return false;
    if (isMeasuring())
        pauseMeasurement();
    return protocol->changePassword(password);
}

bool SafetySensor::restoreDefaultSettings(QByteArray data)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol || !isSettingMode())
        return false;
    return protocol->restoreDefaultSettings(data);
}

void SafetySensor::withdrawDefaultSettings(const QByteArray &data)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->withdrawDefaultSettings(data);
}

// Scan polling: each reply asks for the next scan

void SafetySensor::startMeasurement()
{
    // Without a protocol object of the pair no scan would ever answer.
    if (!linkOpen() || !currentProtocol())
        return;
    // Cleared before the request goes out, so that the handler of the answer finds polling
    // allowed. A hold is left as it is: with one set, a single scan is fetched and the loop ends
    // again.
    m_measurementPaused = false;
    getMeasurementData();
    emit measurementStarted();
}

// Only sets the flag; a request already sent is still answered. measurementPaused therefore comes
// at once, and measurementStopped follows when measurmentAvailable() has delivered that last scan.
void SafetySensor::pauseMeasurement()
{
    if (!linkOpen())
        return;
    m_measurementPaused = true;
    emit measurementPaused();
}

// A hold is kept apart from the pause, so that releasing it does not restart a measurement that
// was paused on its own account. While paused, the hold changes its flag and emits nothing.
void SafetySensor::setMeasurementHold(bool hold)
{
    if (!linkOpen())
        return;
    m_measurementHold = hold;
    if (hold && !m_measurementPaused)
        emit measurementPaused();
    else if (!hold && !m_measurementPaused)
        startMeasurement();
}

// Looks at the pause alone: during a hold the answer is still true.
bool SafetySensor::isMeasuring()
{
    return !m_measurementPaused;
}

bool SafetySensor::getMeasurementData()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->getMeasurementdata();
}

// Takes both arguments by value, so the converter and the shifted error number affect only what is
// published. The scan is emitted before the flags are read: a directly connected receiver that
// pauses measurement in its slot stops the loop with this very scan.
void SafetySensor::measurmentAvailable(MeasurementResponse response, SafetyData::SafetyOperatingStatus status)
{
    response.setConverter(converter());
    status.lastErrorNumber += 64;
    emit measurmentReady(SafetyLogData(response, status));
    if (m_measurementPaused || m_measurementHold) {
        emit measurementStopped();
        return;
    }
    getMeasurementData();
    emit measurementStarted();
}

// Sensor-information polling

void SafetySensor::sendSensorInformationRequest()
{
    m_sensorInformationPaused = false;
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->requestSensorInformation();
    emit sensorInformationStarted();
}

void SafetySensor::startSensorInformation()
{
    if (linkOpen() && currentProtocol())
        sendSensorInformationRequest();
}

void SafetySensor::pauseSensorInformation()
{
    if (!linkOpen())
        return;
    m_sensorInformationPaused = true;
    emit sensorInformationPaused();
}

// Follows the same rule as setMeasurementHold(): releasing the hold starts polling again only if
// it was not paused.
void SafetySensor::setSensorInformationHold(bool hold)
{
    if (!linkOpen())
        return;
    m_sensorInformationHold = hold;
    if (hold && !m_sensorInformationPaused)
        emit sensorInformationPaused();
    else if (!hold && !m_sensorInformationPaused && linkOpen())
        sendSensorInformationRequest();
}

bool SafetySensor::isSensorInformationRunning()
{
    return !m_sensorInformationPaused;
}

// Publishes first and decides afterwards, like the scan handler, so the last answer after a pause
// is still delivered.
void SafetySensor::sensorInformationAvailable(SensorInformationData status)
{
    emit sensorInformationReady(status);
    if (m_sensorInformationPaused || m_sensorInformationHold) {
        emit sensorInformationStopped();
        return;
    }
    sendSensorInformationRequest();
}

// Configuration read and write

void SafetySensor::readConfiguration()
{
    SensorReadMachine *machine = currentReadMachine();
    SafetyProtocol *protocol = currentProtocol();
    if (!machine || !protocol)
        return;
    // A call during a read acts as a cancel: it stops the running read and starts no new one.
    if (isBusy(machine)) {
        machine->stop();
        return;
    }
    if (SafetyData::SafetySensorSettings *settings = protocol->sensorSettings()) {
        // The muting settings go through init() and back to the protocol before the machine
        // starts, so the read does not begin on top of the previous ones. Types without a setting
        // are skipped.
        for (int i = 0; i < mutingSettingCount; ++i) {
            MutingSetting *muting = settings->mutingSetting(ProtectionType(i));
            if (!muting)
                continue;
            muting->init();
            settings->setMutingSetting(ProtectionType(i), muting);
        }
        protocol->setMutingSettings(settings->mutingSettings());
    }
    machine->setMaxRange(m_information.maxRange());
    machine->setMinRange(m_information.minRange());
    machine->setAreas(areas());
    startMachine(machine);
}

// readingEnded is emitted after success and failure alike, and after the data signals, so a
// receiver waiting for the end already has the areas and settings.
void SafetySensor::finishReadMachine()
{
    // A read that ended in error has filled part of the records at most: nothing of it is
    // published as a configuration.
    SensorReadMachine *machine = currentReadMachine();
    if (machine && machine->isSucceeded()) {
        emit allAreasReady(machine->areas());
        emit sensorSettingsReady(machine->settings());
    }
    emit readingEnded();
}

// True means that the write was started, not that it succeeded. Settings and areas must be handed
// over before the start.
bool SafetySensor::writeConfiguration(AreaVector areas, SafetyData::SafetySensorSettings *settings)
{
    SensorWriteMachine *machine = currentWriteMachine();
    // A running write keeps what it was given: it is refused before anything is handed over.
    if (!linkOpen() || !machine || isBusy(machine))
        return false;
    machine->setSensorSettings(settings);
    machine->setAreas(areas);
    startMachine(machine);
    return true;
}

void SafetySensor::cancelWriting()
{
    SensorWriteMachine *machine = builtWriteMachine();
    if (machine && machine->isRunning())
        machine->clearErrorState();
}

void SafetySensor::stopMachines()
{
    if (SensorWriteMachine *machine = builtWriteMachine(); machine && machine->isRunning())
        machine->stop();
    if (SensorReadMachine *machine = currentReadMachine(); machine && machine->isRunning())
        machine->stop();
}

bool SafetySensor::writeSensingSetting(SafetyData::SafetySensorSettings *settings)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->writeSensingSetting(settings);
}

// Checks all write machines, not just the current one, and counts one that is still starting as
// busy. The signal is thus left to parameter writes made outside a configuration write.
void SafetySensor::failParameterWrite()
{
    // Inside a configuration write a refused settings block is sent again: the write machine
    // tells whether the step failed, once, in its order. A word on every refused reply would
    // report a failure for a write that may still succeed.
    for (SensorWriteMachine *machine : qAsConst(m_writeMachines)) {
        if (machine && isBusy(machine))
            return;
    }
    emit parameterWriteFailed();
}

void SafetySensor::failAreaWrite()
{
    emit areaWriteFailed();
}

// Flash write

bool SafetySensor::startFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->startFlashWrite();
}

// Common path of the four calls below, which differ in the status they send.
bool SafetySensor::endFlashWrite(SafetyProtocolCommand::ConfirmStatus status)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->endFlashWrite(status);
}

bool SafetySensor::completeFlashWrite()
{
    return endFlashWrite(SafetyProtocolCommand::Complete);
}

bool SafetySensor::confirmFlashWrite()
{
    return endFlashWrite(SafetyProtocolCommand::Confirm);
}

bool SafetySensor::discardFlashWrite()
{
    // A write still running is called off first, so that it does not go on while the discard is
    // requested.
    cancelWriting();
    return endFlashWrite(SafetyProtocolCommand::Discard);
}

bool SafetySensor::confirmFlashWriteWithoutReboot()
{
    return endFlashWrite(SafetyProtocolCommand::ConfirmWithoutRestart);
}

// Logs and checks

bool SafetySensor::clearErrorLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->clearErrorLog();
}

bool SafetySensor::readErrorLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->readErrorLog();
}

bool SafetySensor::requestCrcCalculation()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->requestCrcCalculation();
}

bool SafetySensor::clearDetectionLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->clearDetectionLog();
}

bool SafetySensor::readDetectionLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->readDetectionLog();
}

bool SafetySensor::requestContaminationVersion()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->requestContaminationVersion();
}

bool SafetySensor::readCollectionData(QByteArray data)
{
    SafetyProtocol *protocol = currentProtocol();
    return linkOpen() && protocol && protocol->requestCollectionData(data);
}

bool SafetySensor::writeCorrectionData(QByteArray dataType, QVector<int> datas)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->writeCorrectionData(dataType, datas);
}

bool SafetySensor::readVersion()
{
    SafetyProtocol *protocol = currentProtocol();
    return linkOpen() && protocol && protocol->readVersion();
}

// The '#' command set

void SafetySensor::requestSharpInformation()
{
    m_sharpProtocol->enqueueCommand("IN");
}

void SafetySensor::requestSharpConfigurationList()
{
    m_sharpProtocol->enqueueCommand("CL");
}

void SafetySensor::requestSharpConfiguration(SharpGeneralData item)
{
    // Only the id is used, the value is ignored: an id of "12" queues "CR12".
    m_sharpProtocol->enqueueCommand("CR" + item.id.toLatin1());
}

void SafetySensor::requestSharpMeasurement()
{
    m_sharpProtocol->enqueueCommand("GT0");
}

void SafetySensor::requestSharpSettingMode()
{
    m_sharpProtocol->enqueueCommand("PD");
}

void SafetySensor::requestSharpNormalMode()
{
    m_sharpProtocol->enqueueCommand("PE");
}

void SafetySensor::writeSharpConfiguration(SharpGeneralData item)
{
    SingleCommandMachine *machine = m_singleCommandMachine.get();
    if (isBusy(machine)) {
        emit error(item.id + item.value, QStringLiteral("isRunning"));
        return;
    }
    // With id "12" and value "3" the write command is "CW12=3" and the read-back "CR12". Both
    // arguments are filled in by one arg() call, so a percent sign in the id is not taken for a
    // placeholder.
    machine->setWriteCommand(QStringLiteral("CW%1=%2").arg(item.id, item.value).toLatin1());
    machine->setReadCommand("CR" + item.id.toLatin1());
    machine->setVerifyEnabled(true);
    // Reset before the start, so that this write can report its own outcome once.
    m_sharpWriteReported = false;
    startMachine(machine);
}

void SafetySensor::configurationRead(SharpGeneralData sharpCRData)
{
    // While a verified write runs, the read-back belongs to it.
    if (isBusy(m_singleCommandMachine.get()))
        return;
    emit configurationReadDone(sharpCRData);
}

// Can be reached while the machine still runs; it is then stopped with verification off. Signals
// that follow from the stop may lead here again, which reportSharpWrite() absorbs.
void SafetySensor::configurationWriteSucceeded()
{
    SingleCommandMachine *machine = m_singleCommandMachine.get();
    if (machine->isRunning()) {
        machine->setVerifyEnabled(false);
        machine->stop();
    }
    // The machine also finishes in its error state (a failed read-back, the retry limit).
    reportSharpWrite(machine->isSucceeded());
}

void SafetySensor::configurationWriteError()
{
    SingleCommandMachine *machine = m_singleCommandMachine.get();
    if (machine->isRunning()) {
        machine->setVerifyEnabled(false);
        machine->stop();
    }
    reportSharpWrite(false);
}

void SafetySensor::failSharpWriteOfLostLink()
{
    // The engine keeps no time-out for a request of a lost link, so nothing would end the
    // write. Looked at once the answer that came before the loss has moved the write on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, not when the link is lost: a write that has ended
            // by then keeps its own result.
            if (m_singleCommandMachine && m_singleCommandMachine->isRunning())
                configurationWriteError();
        },
        Qt::QueuedConnection);
}

// The first outcome of a write wins; later ones are dropped until writeSharpConfiguration() clears
// the flag.
void SafetySensor::reportSharpWrite(bool succeeded)
{
    if (m_sharpWriteReported)
        return;
    m_sharpWriteReported = true;
    if (succeeded)
        emit configurationWriteDone();
    else
        emit error(QStringLiteral("configuration"), QStringLiteral("WriteError"));
}
