/*
 * Implements a record of network values in which a change to one of the three texts is announced
 * by a signal while the retransmission time changes silently. Two paths lead back to the defaults:
 * restoreDefaults goes through the setters, so listeners hear of each text that really changed,
 * whereas init writes the fields directly, resets the time as well and emits nothing. The texts
 * are stored as given, with no check of their form.
 */
#include "model/records/ipaddresssetting.h"

QString IPAddressSetting::initialIpAddress()
{
    return QStringLiteral("192.168.0.10");
}

QString IPAddressSetting::initialSubnetMask()
{
    return QStringLiteral("255.255.255.0");
}

QString IPAddressSetting::initialDefaultGateway()
{
    return QStringLiteral("192.168.0.254");
}

bool IPAddressSetting::differsFromDefaults() const
{
    return m_ipAddress != initialIpAddress() || m_subnetMask != initialSubnetMask()
        || m_defaultGateway != initialDefaultGateway();
}

void IPAddressSetting::restoreDefaults()
{
    // Each setter emits as soon as its own value changes, so a directly connected slot that hears
    // of the new address still reads the old mask and gateway.
    setIpAddress(initialIpAddress());
    setSubnetMask(initialSubnetMask());
    setDefaultGateway(initialDefaultGateway());
}

QString IPAddressSetting::delayText(int value)
{
    // Widening before the multiplication keeps a large int from overflowing.
    const qint64 milliseconds = qint64(value) * 10;
    if (milliseconds < 1000)
        return QStringLiteral("%1 %2").arg(milliseconds).arg(tr("ms"));
    // Integer division keeps whole seconds only: 100 steps give "1 s", and 250 steps, which are
    // 2500 ms, give "2 s".
    return QStringLiteral("%1 %2").arg(milliseconds / 1000).arg(tr("s"));
}

QString IPAddressSetting::tcpReTransmissionLabel()
{
    return tr("TCP Retransmission time out");
}

QString IPAddressSetting::tcpRetransmissionTitle()
{
    return tcpReTransmissionLabel();
}

IPAddressSetting::IPAddressSetting(QObject *parent,
    const QString &ipAddress,
    const QString &subnetMask,
    const QString &defaultGateway,
    int tcpReTransmissonTime)
    : QObject(parent)
    , m_ipAddress(ipAddress)
    , m_subnetMask(subnetMask)
    , m_defaultGateway(initialDefaultGateway())
    , m_tcpReTransmissonTime(tcpReTransmissonTime)
{
    Q_UNUSED(defaultGateway)
}

IPAddressSetting::~IPAddressSetting() = default;

void IPAddressSetting::copyValuesFrom(const IPAddressSetting &other)
{
    if (&other == this)
        return;
    m_ipAddress = other.m_ipAddress;
    m_subnetMask = other.m_subnetMask;
    m_defaultGateway = other.m_defaultGateway;
    m_tcpReTransmissonTime = other.m_tcpReTransmissonTime;
}

QString IPAddressSetting::ipAddress() const
{
    return m_ipAddress;
}

QString IPAddressSetting::subnetMask() const
{
    return m_subnetMask;
}

QString IPAddressSetting::defaultGateway() const
{
    return m_defaultGateway;
}

int IPAddressSetting::tcpReTransmissonTime() const
{
    return m_tcpReTransmissonTime;
}

void IPAddressSetting::init()
{
    m_ipAddress = initialIpAddress();
    m_subnetMask = initialSubnetMask();
    m_defaultGateway = initialDefaultGateway();
    m_tcpReTransmissonTime = DefaultTcpReTransmissonTime;
}

void IPAddressSetting::setIpAddress(const QString &ipAddress)
{
    if (m_ipAddress == ipAddress)
        return;
    m_ipAddress = ipAddress;
    emit ipAddressChanged(m_ipAddress);
}

void IPAddressSetting::setSubnetMask(const QString &subnetMask)
{
    if (m_subnetMask == subnetMask)
        return;
    m_subnetMask = subnetMask;
    emit subnetMaskChanged(m_subnetMask);
}

void IPAddressSetting::setDefaultGateway(const QString &defaultGateway)
{
    if (m_defaultGateway == defaultGateway)
        return;
    m_defaultGateway = defaultGateway;
    emit defaultGatewayChanged(m_defaultGateway);
}

void IPAddressSetting::setTCPReTransmissonTime(int tcpReTransmissonTime)
{
    if (m_tcpReTransmissonTime == tcpReTransmissonTime)
        return;
    m_tcpReTransmissonTime = tcpReTransmissonTime;
}
