#pragma once

#include <QObject>
#include <QString>

// The scanner's own Ethernet interface: address, mask, gateway and the TCP retransmission
// time (in steps of 10 ms, without property or signal).
class IPAddressSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString defaultGateway READ defaultGateway WRITE setDefaultGateway NOTIFY defaultGatewayChanged)

public:
    enum { DefaultTcpReTransmissonTime = 200 };

    explicit IPAddressSetting(QObject *parent,
        const QString &ipAddress,
        const QString &subnetMask,
        const QString &defaultGateway,
        int tcpReTransmissonTime);
    ~IPAddressSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const IPAddressSetting &other);

    QString ipAddress() const;
    QString subnetMask() const;
    QString defaultGateway() const;
    int tcpReTransmissonTime() const;

    static QString initialIpAddress();
    static QString initialSubnetMask();
    static QString initialDefaultGateway();

    // Whether the address, the mask or the gateway differs from its factory default.
    bool differsFromDefaults() const;
    // Puts the address, the mask and the gateway back to their factory defaults through their
    // setters; the retransmission time stays.
    void restoreDefaults();

    // A time in steps of 10 ms as display text: "990 ms", "2 s".
    static QString delayText(int value);
    static QString tcpReTransmissionLabel();
    static QString tcpRetransmissionTitle();

public slots:
    void init();
    void setIpAddress(const QString &ipAddress);
    void setSubnetMask(const QString &subnetMask);
    void setDefaultGateway(const QString &defaultGateway);
    void setTCPReTransmissonTime(int tcpReTransmissonTime);

signals:
    void ipAddressChanged(const QString &ipAddress);
    void subnetMaskChanged(const QString &subnetMask);
    void defaultGatewayChanged(const QString &defaultGateway);

private:
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_defaultGateway;
    int m_tcpReTransmissonTime;
};
