/*
 * Provides small concrete protocols for tests of the shared protocol code, and a log that turns
 * protocol signals into text. The protocols queue short fixed requests or return empty results
 * where a firmware class would do real work, so what a test sees comes from the base classes. The
 * log connects to a protocol when it is constructed and appends one string per signal in order of
 * arrival, which tests then count or search for problems.
 */
#include "safetyprotocoltestsupport.h"

// The error log request is a parameter because readErrorLog() sends it unchanged, which lets a
// test choose the form of the request.
PlainSafetyProtocol::PlainSafetyProtocol(QObject *parent, const QByteArray &errorLogRequest)
    : SafetyProtocol(parent)
    , m_errorLogRequest(errorLogRequest)
{
}

// Gives tests a way to queue any payload; the result is that of queueCommand().
bool PlainSafetyProtocol::request(const QByteArray &payload)
{
    return queueCommand(payload);
}

void PlainSafetyProtocol::record(const QByteArray &command, const QByteArray &data)
{
    recordReply(command, data);
}

// Fixed values: a test that emulates a scanner for this protocol has to choose RV with version
// type 5 to match.
int PlainSafetyProtocol::versionType() const
{
    return 5;
}

SensorTypeInformation::SensorModel PlainSafetyProtocol::sensorModel() const
{
    return SensorTypeInformation::RV;
}

void PlainSafetyProtocol::createGenerator()
{
}

bool PlainSafetyProtocol::requestNormalMode()
{
    return queueCommand("NM00");
}

void PlainSafetyProtocol::connectCommandDecoder(SafetyProtocolCommand *decoder)
{
    // The base class comes first and also gets a null decoder; only the extra connections below
    // need a real one.
    SafetyProtocol::connectCommandDecoder(decoder);
    if (!decoder)
        return;
    // What the firmware classes add: the second error-log form and the typed error reports.
    connect(decoder, &SafetyProtocolCommand::error02ReadCommandDone, this, &SafetyProtocol::onError02ReadCommandDone);
    connect(decoder, &AbstractProtocolCommand::errorDetected, this, &AbstractProtocol::onCommandErrorDetected);
}

void PlainSafetyProtocol::setMutingSettings(QList<MutingSetting *>)
{
}

// Queues nothing and reports that no request was made, so a version read has to be driven from
// outside this method.
bool PlainSafetyProtocol::readVersion()
{
    return false;
}

bool PlainSafetyProtocol::requestContaminationVersion()
{
    return queueCommand("CV00");
}

bool PlainSafetyProtocol::requestCollectionData(QByteArray subCode)
{
    return queueCommand("CR" + subCode);
}

void PlainSafetyProtocol::readAllAreas()
{
}

bool PlainSafetyProtocol::readParameters()
{
    return false;
}

QList<int> PlainSafetyProtocol::parameterTypes()
{
    return {};
}

// The joiner is called with an empty list, so the result is whatever the caller's joiner makes of
// no parts.
QByteArray PlainSafetyProtocol::areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *, AreaVector *)
{
    return joiner({});
}

QByteArray PlainSafetyProtocol::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *, AreaVector *)
{
    return joiner({});
}

QByteArray PlainSafetyProtocol::settingsFileContent(Joiner, Joiner, bool)
{
    return QByteArray();
}

SDCardSettings PlainSafetyProtocol::parseSdCardSettings(QByteArray)
{
    return SDCardSettings();
}

bool PlainSafetyProtocol::clearErrorLog()
{
    return queueCommand("EC00");
}

bool PlainSafetyProtocol::readErrorLog()
{
    return queueCommand(m_errorLogRequest);
}

bool PlainSafetyProtocol::requestCrcCalculation()
{
    return queueCommand("CC00");
}

bool PlainSafetyProtocol::clearDetectionLog()
{
    return queueCommand("DC00");
}

bool PlainSafetyProtocol::readDetectionLog()
{
    return queueCommand("DL00");
}

bool PlainSafetyProtocol::writeSensingSetting(SafetyData::SafetySensorSettings *)
{
    return false;
}

bool PlainSafetyProtocol::writeCorrectionData(QByteArray, QVector<int>)
{
    return false;
}

// The reply's content is ignored and default values are reported. While polling is on, each reply
// triggers the next measurement request, which keeps the cycle going without a timer. The flag is
// read after the signal, so a directly connected slot that clears it stops the cycle at once.
void PlainSafetyProtocol::fetchSensorReadData(QByteArray)
{
    emit sensorDataReady(MeasurementResponse(), SafetyData::SafetyOperatingStatus());
    if (polling)
        getMeasurementdata();
}

void PlainSafetyProtocol::fetchSensorInformationReadData(QByteArray)
{
    emit sensorInformationDataReady(SensorInformationData());
}

ProtocolSignalLog::ProtocolSignalLog(SafetyProtocol *protocol)
{
    // A local helper that the slots below copy, since they outlive this constructor. It writes
    // through this, and the connections use the log as their context, so they end when it is
    // destroyed.
    auto add = [this](const QString &event) { events.append(event); };
    connect(protocol, &SafetyProtocol::normalModeShifted, this, [add] { add("normalModeShifted"); });
    // The flag is written as a number, so an incomplete shift is logged as "settingModeShifted(1)"
    // and a complete one as "settingModeShifted(0)".
    connect(protocol, &SafetyProtocol::settingModeShifted, this,
            [add](bool incomplete) { add(QStringLiteral("settingModeShifted(%1)").arg(incomplete)); });
    connect(protocol, &SafetyProtocol::settingModeFailed, this, [add] { add("settingModeFailed"); });
    connect(protocol, &SafetyProtocol::passwordChangeDone, this, [add] { add("passwordChangeDone"); });
    connect(protocol, &SafetyProtocol::defaultParamSetDone, this, [add] { add("defaultParamSetDone"); });
    // Logs how many entries came, not their text: seven entries give "versionReadDone(7)".
    connect(protocol, &SafetyProtocol::versionReadDone, this,
            [add](const QByteArrayList &version) { add(QStringLiteral("versionReadDone(%1)").arg(version.size())); });
    connect(protocol, &SafetyProtocol::versionTypeInvalid, this, [add] { add("versionTypeInvalid"); });
    connect(protocol, &SafetyProtocol::versionReadFailed, this, [add] { add("versionReadFailed"); });
    connect(protocol, &SafetyProtocol::flashWriteStarted, this, [add] { add("flashWriteStarted"); });
    // The status appears as its numeric enum value, so expected strings depend on the order of
    // that enum.
    connect(protocol, &SafetyProtocol::flashWriteEnded, this,
            [add](SafetyProtocolCommand::ConfirmStatus status) { add(QStringLiteral("flashWriteEnded(%1)").arg(status)); });
    connect(protocol, &SafetyProtocol::errorLogClearDone, this, [add] { add("errorLogClearDone"); });
    // The data is stored before the event is added, so whoever sees the event finds the matching
    // log in lastErrorLog. A later signal overwrites it.
    connect(protocol, &SafetyProtocol::errorLogReady, this, [this, add](const ErrorLogData &log) {
        lastErrorLog = log;
        add("errorLogReady");
    });
    connect(protocol, &SafetyProtocol::detectionLogClearDone, this, [add] { add("detectionLogClearDone"); });
    connect(protocol, &SafetyProtocol::detectionLogReady, this, [this, add](const QVector<DetectionLogData> &log) {
        lastDetectionLog = log;
        add("detectionLogReady");
    });
    connect(protocol, &SafetyProtocol::sensorDataReady, this, [add] { add("sensorDataReady"); });
    connect(protocol, &SafetyProtocol::flashUpdateIncompleted, this, [add] { add("flashUpdateIncompleted"); });
    connect(protocol, &SafetyProtocol::crcClaculated, this, [add] { add("crcClaculated"); });
    connect(protocol, &SafetyProtocol::contamiVersionReady, this,
            [add](const QByteArray &data) { add(QStringLiteral("contamiVersionReady(%1)").arg(QString::fromLatin1(data))); });
    connect(protocol, &SafetyProtocol::collectionDataReady, this,
            [add](const QVector<int> &data) { add(QStringLiteral("collectionDataReady(%1)").arg(data.size())); });
    connect(protocol, &SafetyProtocol::retryCountError, this, [add] { add("retryCountError"); });
    connect(protocol, &SafetyProtocol::behavingStrangeError, this, [add] { add("behavingStrangeError"); });
    connect(protocol, &SafetyProtocol::warning, this,
            [add](const QString &header, const QString &text) { add("warning:" + header + ':' + text); });
    connect(protocol, &SafetyProtocol::error, this,
            [add](const QString &header, const QString &text) { add("error:" + header + ':' + text); });
    // The received event itself is left out; the entry has the form "errorDetected:header:status".
    connect(protocol, &SafetyProtocol::errorDetected, this,
            [add](const QString &header, const ReceivedEventArgs &, const QByteArray &status) {
                add("errorDetected:" + header + ':' + QString::fromLatin1(status));
            });
}

// Compares whole strings, so an event with a value must be given in full: "versionReadDone" does
// not match "versionReadDone(7)".
int ProtocolSignalLog::count(const QString &event) const
{
    return events.count(event);
}

// Picks out warnings, errors and the two fatal signals, in order and with repeats. Events carrying
// a text are matched by prefix, the two without one by their whole name. Failures such as
// "settingModeFailed" or "versionReadFailed" are not included, so a test has to look for those
// itself.
QStringList ProtocolSignalLog::problems() const
{
    QStringList found;
    for (const QString &event : events) {
        if (event.startsWith("warning:") || event.startsWith("error:") || event.startsWith("errorDetected:")
            || event == "retryCountError" || event == "behavingStrangeError")
            found.append(event);
    }
    return found;
}

// Unlike PlainSafetyProtocol, the version type is chosen by the test, so code that branches on it
// can be run for different types.
PlainT05Protocol::PlainT05Protocol(int versionType, QObject *parent)
    : SafetyProtocol_t05(parent)
    , m_versionType(versionType)
{
}

int PlainT05Protocol::versionType() const
{
    return m_versionType;
}

SensorTypeInformation::SensorModel PlainT05Protocol::sensorModel() const
{
    return SensorTypeInformation::RV;
}

bool PlainT05Protocol::readParameters()
{
    return false;
}

QList<int> PlainT05Protocol::parameterTypes()
{
    return {};
}

// As in the other plain protocol, the joiner decides what an empty list of parts becomes.
QByteArray PlainT05Protocol::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *, AreaVector *)
{
    return joiner({});
}

QByteArray PlainT05Protocol::settingsFileContent(Joiner, Joiner, bool)
{
    return QByteArray();
}

SDCardSettings PlainT05Protocol::parseSdCardSettings(QByteArray)
{
    return SDCardSettings();
}

// Reports default data once per reply and, unlike PlainSafetyProtocol, does not ask for the next
// measurement here.
void PlainT05Protocol::fetchSensorReadData(QByteArray)
{
    emit sensorDataReady(MeasurementResponse(), SafetyData::SafetyOperatingStatus());
}

void PlainT05Protocol::fetchSensorInformationReadData(QByteArray)
{
    emit sensorInformationDataReady(SensorInformationData());
}
