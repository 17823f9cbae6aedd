/*
 * Turns requests to the safety scanner into queued commands and passes the decoded replies on as
 * signals. A request method gets its payload from SafetyProtocolCommand and hands it to
 * queueCommand() or queuePoll(); the answer arrives later through the decoder wired up in
 * connectCommandDecoder(), so a return value of true does not mean that the scanner has answered.
 * Replies kept by the recording feed the two configuration identifiers. The class also holds the
 * sensor settings, the area model and the timestamp multiple used when log replies are parsed.
 */
#include "sensor/protocol/safetyprotocol.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/link/kconnection.h"
#include "device/protocol/protocolmanager.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/logs/logreplyparser.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

namespace {

// Replies that neither configuration identifier covers; the short one leaves out the
// address block as well.
const QList<QByteArray> &fullIdentifierExclusions()
{
    static const QList<QByteArray> prefixes{"NM00", "SR18"};
    return prefixes;
}

const QList<QByteArray> &shortIdentifierExclusions()
{
    static const QList<QByteArray> prefixes{"NM00", "SR18", "SR09"};
    return prefixes;
}

} // namespace

// The settings object is given to the parent when there is one, so it can outlive this protocol;
// without a parent it goes with the protocol. Registering the record types lets Qt carry them as
// arguments of queued signals.
SafetyProtocol::SafetyProtocol(QObject *parent)
    : AbstractProtocol(parent)
    , m_settings(new SafetyData::SafetySensorSettings(parent ? parent : this))
{
    MeasurementResponse::registerMetaType();
    SafetyData::SafetyOperatingStatus::registerMetaType();
    SensorInformationData::registerMetaType();
    SDCardSettings::registerMetaType();
    ErrorLogData::registerMetaType();
    DetectionLogData::registerMetaType();
    SafetyProtocolCommand::registerMetaTypes();
    setFormat(new SafetyProtocolFormat(nullptr));
}

SafetyProtocol::~SafetyProtocol() = default;

// The base class takes the connection first, and the protocol manager is asked for only
// afterwards. The unique connection keeps a repeated call with the same manager from delivering
// each reply twice. Null is passed on to the base and connects nothing.
void SafetyProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    if (connection) {
        connect(protocolManager(), &ProtocolManager::onSafetyDataReceived, this, &SafetyProtocol::ondataRecived,
                Qt::UniqueConnection);
    }
}

// Starts from an empty recording, so an identifier computed later does not mix in replies of an
// earlier read. stopRecording() clears nothing, which leaves the replies available for the
// identifiers.
void SafetyProtocol::startRecording()
{
    setRecording(true);
    clearRecordedReplies();
}

void SafetyProtocol::stopRecording()
{
    setRecording(false);
}

// Works on a local list, so the recording itself stays complete and both identifiers can be
// computed from it in turn. Replies are removed first, then ordered, then encoded into frames and
// joined; the identifier depends on the bytes and their order, so a change to any of these steps
// changes its value.
QByteArray SafetyProtocol::identifierStream(const QList<QByteArray> &excluded)
{
    ReplyList replies = recordedReplies();
    removeRepliesWithPrefixes(excluded + identifierSkippedReplies(), replies);
    orderRepliesAsWritten(replies);
    return SafetyProtocolHelpers::frameStream(replies, [this](const QByteArray &payload) { return encode(payload); });
}

// Adds nothing to the caller's exclusions at this level.
QList<QByteArray> SafetyProtocol::identifierSkippedReplies()
{
    return {};
}

// Keeps the recorded order at this level.
void SafetyProtocol::orderRepliesAsWritten(ReplyList &)
{
}

// Covers the recorded replies except those starting with "NM00" or "SR18".
QString SafetyProtocol::configurationID()
{
    return SafetyProtocolHelpers::configurationIdentifier(identifierStream(fullIdentifierExclusions()));
}

// Leaves out "SR09" as well and reduces the remaining stream before computing, so its value is not
// comparable with that of configurationID().
QString SafetyProtocol::configurationIDNotFull()
{
    return SafetyProtocolHelpers::configurationIdentifier(
        SafetyProtocolHelpers::reduceIdentifierStream(identifierStream(shortIdentifierExclusions())));
}

// Restarts the clock only when the list of awaited replies has grown, for example from 0 to 1. A
// call that put nothing new on that list leaves the clock running from the earlier request, which
// keeps the time logged by onTimeout() meaningful.
bool SafetyProtocol::SendCommand()
{
    const int awaited = awaitingList().size();
    const bool result = AbstractProtocol::SendCommand();
    if (awaitingList().size() > awaited)
        m_elapsedClock.start();
    return result;
}

void SafetyProtocol::cancelVersionRead()
{
}

SafetyCommandGenerator *SafetyProtocol::generator()
{
    return nullptr;
}

// Null is stored too and ends the call. The connections are not unique ones, so connecting the
// same decoder twice would deliver each of its signals twice.
void SafetyProtocol::connectCommandDecoder(SafetyProtocolCommand *decoder)
{
    setProtocolCommand(decoder);
    if (!decoder)
        return;
    using Decoder = SafetyProtocolCommand;
    connect(decoder, &Decoder::error, this, &SafetyProtocol::error);
    connect(decoder, &Decoder::normalModeCommandDone, this, &SafetyProtocol::normalModeShifted);
    connect(decoder, &Decoder::settingModeCommandDone, this, &SafetyProtocol::settingModeShifted);
    connect(decoder, &Decoder::settingModeCommandFailed, this, &SafetyProtocol::settingModeFailed);
    connect(decoder, &Decoder::passwordChangeCommandDone, this, &SafetyProtocol::onPasswordChangeCommandDone);
    connect(decoder, &Decoder::defaultSensorCommandDone, this, &SafetyProtocol::onDefaultSensorCommandDone);
    connect(decoder, &Decoder::versionReadCommandDone, this, &SafetyProtocol::versionReadDone);
    connect(decoder, &Decoder::versionTypeInvalid, this, &SafetyProtocol::versionTypeInvalid);
    connect(decoder, &Decoder::flashStartCommandDone, this, &SafetyProtocol::onFlashStartCommandDone);
    connect(decoder, &Decoder::flashEndCommandDone, this, &SafetyProtocol::onFlashEndCommandDone);
    connect(decoder, &Decoder::errorClearCommandDone, this, &SafetyProtocol::errorLogClearDone);
    connect(decoder, &Decoder::error01ReadCommandDone, this, &SafetyProtocol::onError01ReadCommandDone);
    connect(decoder, &Decoder::detectionLogClearCommandDone, this, &SafetyProtocol::detectionLogClearDone);
    connect(decoder, &Decoder::detectionLogReadCommandDone, this, &SafetyProtocol::fetchDetectionLogData);
    connect(decoder, &Decoder::sensorDataReadCommandDone, this, &SafetyProtocol::fetchSensorReadData);
    connect(decoder, &Decoder::sensorInformationDataReadCommandDone, this,
            &SafetyProtocol::fetchSensorInformationReadData);
    connect(decoder, &Decoder::flashUpdateIncompleted, this, &SafetyProtocol::flashUpdateIncompleted);
    connect(decoder, &Decoder::crcCalculationCommandDone, this, &SafetyProtocol::crcClaculated);
    connect(decoder, &Decoder::contamiVersionDataReadCommandDone, this, &SafetyProtocol::contamiVersionReady);
    connect(decoder, &Decoder::collectionDataReadCommandDone, this, &SafetyProtocol::collectionDataReady);
}

// The queue is emptied before the signal goes out, so listeners that react to it find no old
// request waiting. Machines such as SingleCommandMachine take this signal as their way to the
// error state.
void SafetyProtocol::abortCommunication()
{
    clearCommandQueue();
    emit behavingStrangeError();
}

// Sends at once only if nothing was waiting. Otherwise the request is just appended behind the
// others and true means queued, not sent.
bool SafetyProtocol::queueCommand(const QByteArray &payload)
{
    // Must be read before the append, after which the queue would no longer look empty.
    const bool wasEmpty = sendQueue().isEmpty();
    appendCommand(payload);
    return wasEmpty ? SendCommand() : true;
}

// For requests that are repeated regularly: a payload already waiting is not added again, so three
// calls behind another waiting request leave one copy in the queue. Only the send queue is
// searched, not the requests already awaiting a reply.
bool SafetyProtocol::queuePoll(const QByteArray &payload)
{
    const QList<QByteArray> waiting = sendQueue();
    if (waiting.isEmpty()) {
        appendCommand(payload);
        return SendCommand();
    }
    if (!waiting.contains(payload))
        appendCommand(payload);
    return true;
}

bool SafetyProtocol::requestSettingMode(const QString &password)
{
    return queueCommand(SafetyProtocolCommand::settingModeCommand(password));
}

bool SafetyProtocol::changePassword(const QString &password)
{
    return queueCommand(SafetyProtocolCommand::passwordChangeCommand(password));
}

bool SafetyProtocol::restoreDefaultSettings(const QByteArray &argument)
{
    return queueCommand(SafetyProtocolCommand::defaultSettingsCommand(argument));
}

// The request is rebuilt from the argument, so it has to be the same one that was given to
// restoreDefaultSettings().
void SafetyProtocol::withdrawDefaultSettings(const QByteArray &argument)
{
    withdrawCommands({SafetyProtocolCommand::defaultSettingsCommand(argument)});
}

bool SafetyProtocol::startFlashWrite()
{
    return queueCommand(SafetyProtocolCommand::flashStartCommand());
}

// The status selects which end request is sent; the scanner's reply comes back through
// onFlashEndCommandDone() with a status of its own.
bool SafetyProtocol::endFlashWrite(SafetyProtocolCommand::ConfirmStatus status)
{
    return queueCommand(SafetyProtocolCommand::flashEndCommand(status));
}

bool SafetyProtocol::getMeasurementdata()
{
    debugLine(QStringLiteral("SafetyProtocol::getMeasurementdata"));
    return queuePoll(SafetyProtocolCommand::sensorDataCommand());
}

bool SafetyProtocol::requestSensorInformation()
{
    return queuePoll(SafetyProtocolCommand::sensorInformationCommand());
}

// Replaces the pointer only; the previous settings object is not deleted here.
void SafetyProtocol::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

SafetyData::SafetySensorSettings *SafetyProtocol::sensorSettings() const
{
    return m_settings;
}

// Read at the moment a log reply is parsed, so it must be set before the log is requested; logs
// already delivered do not change.
void SafetyProtocol::setTimestampMultiple(int multiple)
{
    m_timestampMultiple = multiple;
}

int SafetyProtocol::timestampMultiple() const
{
    return m_timestampMultiple;
}

void SafetyProtocol::setErrDistThreshold(int threshold)
{
    m_errDistThreshold = threshold;
}

int SafetyProtocol::errDistThreshold() const
{
    return m_errDistThreshold;
}

void SafetyProtocol::setErrDistLimit(long limit)
{
    m_errDistLimit = limit;
}

long SafetyProtocol::errDistLimit() const
{
    return m_errDistLimit;
}

void SafetyProtocol::setSdCardInfo(const QByteArrayList &info)
{
    m_sdCardInfo = info;
}

QByteArrayList SafetyProtocol::sdCardInfo() const
{
    return m_sdCardInfo;
}

void SafetyProtocol::setReferenceMonitorEnabled(bool enabled)
{
    m_referenceMonitorEnabled = enabled;
}

bool SafetyProtocol::isReferenceMonitorEnabled() const
{
    return m_referenceMonitorEnabled;
}

void SafetyProtocol::setAreaModel(AreaTableModel *model)
{
    if (m_areaModel == model)
        return;
    m_areaModel = model;
}

AreaTableModel *SafetyProtocol::areaModel() const
{
    return m_areaModel;
}

int SafetyProtocol::areaRowCount() const
{
    return m_areaModel ? m_areaModel->rowCount() : 0;
}

// Valid indexes run from 0 to rowCount() - 1: with 4 rows, index 4 gives a null pointer, as does a
// missing model. Callers must check the result.
QSharedPointer<AreaObject> SafetyProtocol::remoteArea(int index) const
{
    if (!m_areaModel || index < 0 || index >= m_areaModel->rowCount())
        return QSharedPointer<AreaObject>();
    return m_areaModel->remoteArea(index);
}

// Any type other than RemoteAreaType yields the local areas, one entry per row in row order.
// Without a model the list is empty.
SafetyProtocol::AreaVector SafetyProtocol::areas(int areaType) const
{
    AreaVector result;
    if (!m_areaModel)
        return result;
    if (areaType == AreaTableItem::RemoteAreaType)
        return m_areaModel->remoteAreas();
    const int rows = m_areaModel->rowCount();
    result.reserve(rows);
    for (int row = 0; row < rows; ++row)
        result.append(m_areaModel->localArea(row));
    return result;
}

// The leading :: calls the global function of the same name; without it this method would call
// itself.
int SafetyProtocol::hexToInt(const QByteArray &text, int width, bool fromRight)
{
    return ::hexToInt(text, width, fromRight);
}

qlonglong SafetyProtocol::hexToLongLong(const QByteArray &text)
{
    return ::hexToLongLong(text);
}

int SafetyProtocol::hexToShort(const QByteArray &text)
{
    return ::hexToShort(text);
}

void SafetyProtocol::onPasswordChangeCommandDone()
{
    emit passwordChangeDone();
}

void SafetyProtocol::onDefaultSensorCommandDone()
{
    emit defaultParamSetDone();
}

void SafetyProtocol::onFlashStartCommandDone()
{
    emit flashWriteStarted();
}

void SafetyProtocol::onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status)
{
    emit flashWriteEnded(status);
}

void SafetyProtocol::onError01ReadCommandDone(QByteArray data)
{
    emit errorLogReady(LogReplyParser::errorLog01(data));
}

void SafetyProtocol::onError02ReadCommandDone(QByteArray data)
{
    emit errorLogReady(LogReplyParser::errorLog02(data, m_timestampMultiple));
}

void SafetyProtocol::fetchDetectionLogData(QByteArray receiveData)
{
    emit detectionLogReady(LogReplyParser::detectionLog(receiveData, m_timestampMultiple));
}

void SafetyProtocol::onConnected()
{
    AbstractProtocol::onConnected();
}

void SafetyProtocol::onTimeout()
{
    debugLine(QStringLiteral("SafetyProtocol::onTimeOut"));
    // An elapsed timer that was never started has no defined reading, so 0 is logged instead. The
    // time is taken before handleTimeout() runs, so that it belongs to the wait that has just
    // ended.
    const qint64 elapsed = m_elapsedClock.isValid() ? m_elapsedClock.elapsed() : 0;
    debugLine(QStringLiteral("elapsed time: %1 ms").arg(elapsed));
    handleTimeout();
}

// Without a connection the line is dropped.
void SafetyProtocol::debugLine(const QString &line)
{
    if (KConnection *link = connection())
        link->debugWrite(line);
}
