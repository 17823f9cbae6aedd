/*
 * Turns the operations of the replacement into calls on the scanner handle. Plain requests are
 * dropped without notice when the sensor is missing or not connected, so a caller cannot tell from
 * the call whether anything was sent. Parameters are addressed by name: the configuration list
 * supplies the entry and its width, so the list has to be set before a parameter can be read or
 * written. Closing and reconnecting work on the link itself and report through signals of their
 * own.
 */
#include "owr/commands/owrabstractprodutcommand.h"

#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"

#include "device/link/kconnection.h"

#include <QTimer>

namespace {
constexpr int owrReconnectAttempts = 5;
constexpr int owrReconnectPauseMs = 1000;
}

OWR_AbstractProdutCommand::OWR_AbstractProdutCommand(QObject *parent)
    : QObject(parent)
{
}

OWR_AbstractProdutCommand::~OWR_AbstractProdutCommand() = default;

void OWR_AbstractProdutCommand::setSensor(QPointer<SafetySensor> sensor)
{
    if (m_sensor != sensor)
        m_sensor = sensor;
}

void OWR_AbstractProdutCommand::setConfigurationList(const QVector<SharpGeneralData> &list)
{
    m_configurationList = list;
}

void OWR_AbstractProdutCommand::setConfigurationData(const SharpGeneralData &entry)
{
    // Only the value of entries with the same id changes; an unknown id is ignored and the list
    // does not grow.
    for (SharpGeneralData &item : m_configurationList) {
        if (item.id == entry.id)
            item.value = entry.value;
    }
}

bool OWR_AbstractProdutCommand::isConnected() const
{
    // The QPointer becomes null when the handle is destroyed, so a sensor that has gone away
    // counts as not connected.
    return m_sensor && m_sensor->isConnected();
}

bool OWR_AbstractProdutCommand::hasProtocol() const
{
    return m_sensor && m_sensor->currentProtocol();
}

void OWR_AbstractProdutCommand::enqueueOnProtocol(const QByteArray &payload)
{
    if (hasProtocol() && isConnected())
        m_sensor->currentProtocol()->enqueueCommand(payload);
}

void OWR_AbstractProdutCommand::changeSettingMode()
{
    if (isConnected())
        m_sensor->requestSharpSettingMode();
}

void OWR_AbstractProdutCommand::changeNormalMode()
{
    if (isConnected())
        m_sensor->requestSharpNormalMode();
}

void OWR_AbstractProdutCommand::getInformation()
{
    if (isConnected())
        m_sensor->requestSharpInformation();
}

void OWR_AbstractProdutCommand::getConfigurationList()
{
    if (isConnected())
        m_sensor->requestSharpConfigurationList();
}

void OWR_AbstractProdutCommand::getContamiVersion()
{
    if (isConnected())
        m_sensor->requestContaminationVersion();
}

bool OWR_AbstractProdutCommand::commandError(QString header, ReceivedEventArgs receiveData, QByteArray status)
{
    Q_UNUSED(header)
    Q_UNUSED(status)
    if (receiveData.command != "CV")
        return false;
    // Nothing in this class clears the flag again, so one refused CV request is remembered for the
    // life of the object.
    m_contamiVersionRefused = true;
    return true;
}

void OWR_AbstractProdutCommand::writeStart()
{
    if (isConnected())
        m_sensor->startFlashWrite();
}

void OWR_AbstractProdutCommand::writeConfirm()
{
    if (isConnected())
        m_sensor->confirmFlashWrite();
}

void OWR_AbstractProdutCommand::writeConfirmWithOutReboot()
{
    if (isConnected())
        m_sensor->confirmFlashWriteWithoutReboot();
}

void OWR_AbstractProdutCommand::closeSensor(SafetyProtocolCommand::ConfirmStatus status)
{
    // With any other status the link stays open and closedSignal is not sent.
    if (status != SafetyProtocolCommand::Confirm)
        return;
    // Called from the handle's flash-write end announcement: the protocol finishes taking that
    // reply first, or the request would stay awaited on the reopened link.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when it is set, because the link or the handle may have
        // gone in between.
        if (isConnected())
            m_sensor->close();
        // Sent even if there was nothing left to close, so that a caller waiting for the close can
        // go on.
        emit closedSignal();
    });
}

void OWR_AbstractProdutCommand::reConnect()
{
    // Without a handle or a connection there is nothing to retry: this fails at once and, unlike
    // the end of the loop, without the error text.
    if (!m_sensor || !m_sensor->connection()) {
        emit reConnectFailed();
        return;
    }
    // A request the old link took with it is answered on no link: left awaited, it would hold
    // back every request sent on the new one. Dropped before the link opens again, which forgets
    // the answers still owed to it, so that none of them is taken for a new request's.
    m_sensor->clearCommandQueues();
    for (int attempt = 0; attempt < owrReconnectAttempts; ++attempt) {
        // The handle may go while a pause runs its nested event loop.
        if (!m_sensor || !m_sensor->connection())
            break;
        // The first attempt is made without delay. Each failed one, the fifth included, is
        // followed by a pause of 1000 ms, so giving up takes at least about five seconds.
        if (m_sensor->connection()->reopen()) {
            emit reConnectSuccess();
            return;
        }
        OwrWait::pause(owrReconnectPauseMs);
    }
    emit error(tr("Open Error"), tr("Could not connect to sensor."));
    emit reConnectFailed();
}

void OWR_AbstractProdutCommand::setDeveloperMode(int value)
{
    setParameter(QStringLiteral("developer_mode"), value);
}

void OWR_AbstractProdutCommand::getContamiData()
{
    if (isConnected())
        m_sensor->requestSharpMeasurement();
}

void OWR_AbstractProdutCommand::writeCorrectionDatas(QByteArray dataType, QVector<int> datas)
{
    if (isConnected())
        m_sensor->writeCorrectionData(dataType, datas);
}

void OWR_AbstractProdutCommand::crcCalculation()
{
    if (isConnected())
        m_sensor->requestCrcCalculation();
}

const SharpGeneralData *OWR_AbstractProdutCommand::findEntry(const QString &name) const
{
    for (const SharpGeneralData &entry : m_configurationList) {
        // The name is compared with the entry's id, and the first match wins. The pointer returned
        // leads into m_configurationList and must not be kept once the list is replaced.
        if (entry.id == name)
            return &entry;
    }
    return nullptr;
}

QString OWR_AbstractProdutCommand::formatParameterValue(const QString &width, int value)
{
    // The width comes from the scanner: two decimal digits, 01 to 08, nothing else.
    if (width.size() != 2 || !width.at(0).isDigit() || !width.at(1).isDigit()
        || width.at(0).unicode() > 0x7F || width.at(1).unicode() > 0x7F)
        return QString();
    // isDigit also accepts digits of other scripts; the tests against 0x7F have removed those
    // before the text is converted.
    const int digits = width.toInt();
    if (width.at(0) != QLatin1Char('0') || digits < 1 || digits > 8)
        return QString();
    // Value 200 at width "04" becomes "00C8". The cast gives a negative value its unsigned 32-bit
    // form, so -1 at width "08" becomes "FFFFFFFF".
    return QStringLiteral("%1").arg(uint(value), digits, 16, QLatin1Char('0')).toUpper();
}

void OWR_AbstractProdutCommand::getParameter(const QString &name)
{
    const SharpGeneralData *entry = findEntry(name);
    if (!entry) {
        emit parameterRequestNotSent(name);
        return;
    }
    // A missing link ends the request silently; parameterRequestNotSent is kept for entries that
    // the list cannot supply.
    if (!hasProtocol() || !isConnected())
        return;
    m_sensor->requestSharpConfiguration(*entry);
}

void OWR_AbstractProdutCommand::setParameter(const QString &name, int value)
{
    const SharpGeneralData *found = findEntry(name);
    if (!found) {
        emit parameterRequestNotSent(name);
        return;
    }
    // Working on a copy leaves the stored list at its old value; it changes only through
    // setConfigurationData or a new list.
    SharpGeneralData entry = *found;
    const QString text = formatParameterValue(entry.suffix, value);
    if (text.isEmpty()) {
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        logs->writeLog(QStringLiteral("OWR_AbstractProdutCommand::setParameter"));
        logs->writeString(QStringLiteral("Error/ParameterWidth"),
                          entry.id + QLatin1Char(',') + entry.name + entry.suffix);
        emit parameterRequestNotSent(name);
        return;
    }
    entry.value = text;
    if (!hasProtocol() || !isConnected())
        return;
    m_sensor->writeSharpConfiguration(entry);
}

void OWR_AbstractProdutCommand::readCorrectionData(const QByteArray &code)
{
    if (isConnected())
        m_sensor->readCollectionData(code);
}
