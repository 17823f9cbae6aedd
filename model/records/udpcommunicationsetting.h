/*
 * Describes one UDP output configuration as a QObject whose eight values are Qt properties, each
 * with a getter, a setter slot and a change signal. Property bindings and ordinary connections can
 * therefore both follow it. Resetting with init and copying with copyValuesFrom are bulk
 * operations outside this notification scheme.
 */
#pragma once

#include <QObject>
#include <QString>

// UDP output of scan data.
class UdpCommunicationSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(CommunicationModeType communicationMode READ communicationMode WRITE setCommunicationMode NOTIFY communicationModeChanged)
    Q_PROPERTY(CommunicationDataType communicationData READ communicationData WRITE setCommunicationData NOTIFY communicationDataChanged)
    Q_PROPERTY(int portNumber READ portNumber WRITE setPortNumber NOTIFY portNumberChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString gateway READ gateway WRITE setGateway NOTIFY gatewayChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    enum CommunicationModeType {
        OnRequestMode = 0,
        TargetMode = 1,
    };
    // Lets the communicationMode property be read and written by enumerator name through the
    // meta-object system.
    Q_ENUM(CommunicationModeType)

    enum CommunicationDataType {
        // The numbers are fixed explicitly, so inserting an entry must not shift the existing ones
        // if their integer values are used outside the program.
        StatusOnly_XR00 = 0,
        StatusDistance_AR02 = 1,
        StatusDistanceIntensity_AR04 = 2,
        StatusDistanceFull_AR07 = 3,
    };
    Q_ENUM(CommunicationDataType)

    explicit UdpCommunicationSetting(QObject *parent,
        bool enabled,
        CommunicationModeType communicationMode,
        CommunicationDataType communicationData,
        int portNumber,
        const QString &ipAddress,
        const QString &subnetMask,
        const QString &gateway,
        int interval);
    ~UdpCommunicationSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const UdpCommunicationSetting &other);

    bool enabled() const;
    CommunicationModeType communicationMode() const;
    CommunicationDataType communicationData() const;
    int portNumber() const;
    // Returned by value; Qt strings share their data until one is changed, so the call is cheap
    // and the caller cannot alter the record through the result.
    QString ipAddress() const;
    QString subnetMask() const;
    QString gateway() const;
    int interval() const;

public slots:
    // Being a slot, it can be connected directly to a signal such as a button's clicked.
    void init();
    void setEnabled(bool enabled);
    void setCommunicationMode(CommunicationModeType communicationMode);
    void setCommunicationData(CommunicationDataType communicationData);
    void setPortNumber(int portNumber);
    void setIpAddress(const QString &ipAddress);
    void setSubnetMask(const QString &subnetMask);
    void setGateway(const QString &gateway);
    void setInterval(int interval);

signals:
    void enabledChanged(bool enabled);
    // The unqualified type name is part of the signature text, and registerMetaTypes has to
    // register that same spelling.
    void communicationModeChanged(CommunicationModeType communicationMode);
    void communicationDataChanged(CommunicationDataType communicationData);
    void portNumberChanged(int portNumber);
    void ipAddressChanged(const QString &ipAddress);
    void subnetMaskChanged(const QString &subnetMask);
    void gatewayChanged(const QString &gateway);
    void intervalChanged(int interval);

private:
    static void registerMetaTypes();

    // The constructor's initialiser list follows this order; move a field in both places, since
    // declaration order decides the real order of initialisation.
    bool m_enabled;
    CommunicationModeType m_communicationMode;
    CommunicationDataType m_communicationData;
    int m_portNumber;
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_gateway;
    int m_interval;
};
