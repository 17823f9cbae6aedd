/*
 * Stores the UDP output settings and reports changes to them. The constructor takes the values as
 * given and registers the enumerations with Qt. Each setter compares first and emits its signal
 * only when the value differs, whereas init and copyValuesFrom write the fields directly and emit
 * nothing. Code that watches a record through its signals therefore has to read it again after
 * either of those two.
 */
#include "model/records/udpcommunicationsetting.h"


void UdpCommunicationSetting::registerMetaTypes()
{
    // Initialising a function-local static runs the lambda once per process, even with several
    // threads, so later constructor calls pass straight through. The flag has no other use.
    static const bool registered = [] {
        const QByteArray prefix = QByteArray(staticMetaObject.className()) + "::";
        qRegisterMetaType<UdpCommunicationSetting::CommunicationModeType>((prefix + "CommunicationModeType").constData());
        // The signals name their argument types without the class, and a queued connection looks
        // the type up by that text, so the bare name is registered beside the qualified one.
        qRegisterMetaType<UdpCommunicationSetting::CommunicationModeType>("CommunicationModeType");
        qRegisterMetaType<UdpCommunicationSetting::CommunicationDataType>((prefix + "CommunicationDataType").constData());
        qRegisterMetaType<UdpCommunicationSetting::CommunicationDataType>("CommunicationDataType");
        return true;
    }();
    Q_UNUSED(registered)
}

UdpCommunicationSetting::UdpCommunicationSetting(QObject *parent,
    bool enabled,
    CommunicationModeType communicationMode,
    CommunicationDataType communicationData,
    int portNumber,
    const QString &ipAddress,
    const QString &subnetMask,
    const QString &gateway,
    int interval)
    : QObject(parent)
    , m_enabled(enabled)
    , m_communicationMode(communicationMode)
    , m_communicationData(communicationData)
    , m_portNumber(portNumber)
    , m_ipAddress(ipAddress)
    , m_subnetMask(subnetMask)
    , m_gateway(gateway)
    , m_interval(interval)
{
    // Done in the constructor so that the types are known before this object can emit a signal
    // carrying them.
    registerMetaTypes();
}

UdpCommunicationSetting::~UdpCommunicationSetting() = default;

void UdpCommunicationSetting::copyValuesFrom(const UdpCommunicationSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_communicationMode = other.m_communicationMode;
    m_communicationData = other.m_communicationData;
    m_portNumber = other.m_portNumber;
    m_ipAddress = other.m_ipAddress;
    m_subnetMask = other.m_subnetMask;
    m_gateway = other.m_gateway;
    m_interval = other.m_interval;
}

bool UdpCommunicationSetting::enabled() const
{
    return m_enabled;
}

UdpCommunicationSetting::CommunicationModeType UdpCommunicationSetting::communicationMode() const
{
    return m_communicationMode;
}

UdpCommunicationSetting::CommunicationDataType UdpCommunicationSetting::communicationData() const
{
    return m_communicationData;
}

int UdpCommunicationSetting::portNumber() const
{
    return m_portNumber;
}

QString UdpCommunicationSetting::ipAddress() const
{
    return m_ipAddress;
}

QString UdpCommunicationSetting::subnetMask() const
{
    return m_subnetMask;
}

QString UdpCommunicationSetting::gateway() const
{
    return m_gateway;
}

int UdpCommunicationSetting::interval() const
{
    return m_interval;
}

// Sets fixed defaults with the output switched off. The constructor does not call it, so a new
// record holds its arguments until init is asked for.
void UdpCommunicationSetting::init()
{
    m_enabled = false;
    m_communicationMode = OnRequestMode;
    m_communicationData = StatusOnly_XR00;
    m_portNumber = 10940;
    // Addresses are held as text and are not parsed in this class.
    m_ipAddress = QStringLiteral("192.168.0.10");
    m_subnetMask = QStringLiteral("0.0.0.0");
    m_gateway = QStringLiteral("0.0.0.0");
    m_interval = 0;
}

void UdpCommunicationSetting::setEnabled(bool enabled)
{
    // Stops feedback loops: when two objects set each other through their signals, the second call
    // finds the value unchanged and ends the chain. After init, setPortNumber(10940) emits
    // nothing.
    if (m_enabled == enabled)
        return;
    // Stored before the signal goes out, so a slot that calls enabled() already sees the new
    // value. The other setters keep this order too.
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void UdpCommunicationSetting::setCommunicationMode(CommunicationModeType communicationMode)
{
    if (m_communicationMode == communicationMode)
        return;
    m_communicationMode = communicationMode;
    emit communicationModeChanged(m_communicationMode);
}

void UdpCommunicationSetting::setCommunicationData(CommunicationDataType communicationData)
{
    if (m_communicationData == communicationData)
        return;
    m_communicationData = communicationData;
    emit communicationDataChanged(m_communicationData);
}

void UdpCommunicationSetting::setPortNumber(int portNumber)
{
    if (m_portNumber == portNumber)
        return;
    m_portNumber = portNumber;
    emit portNumberChanged(m_portNumber);
}

void UdpCommunicationSetting::setIpAddress(const QString &ipAddress)
{
    if (m_ipAddress == ipAddress)
        return;
    m_ipAddress = ipAddress;
    // Passes a reference to the member itself. If a directly connected slot sets another address,
    // the receivers called after it in this emission see that newer text.
    emit ipAddressChanged(m_ipAddress);
}

void UdpCommunicationSetting::setSubnetMask(const QString &subnetMask)
{
    if (m_subnetMask == subnetMask)
        return;
    m_subnetMask = subnetMask;
    emit subnetMaskChanged(m_subnetMask);
}

void UdpCommunicationSetting::setGateway(const QString &gateway)
{
    if (m_gateway == gateway)
        return;
    m_gateway = gateway;
    emit gatewayChanged(m_gateway);
}

void UdpCommunicationSetting::setInterval(int interval)
{
    if (m_interval == interval)
        return;
    m_interval = interval;
    emit intervalChanged(m_interval);
}
