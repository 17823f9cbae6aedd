#pragma once

#include <QObject>
#include <QString>

// The configuration as a whole: the scanner it was made for, who made it and when, its
// identifiers and the FSoE slave address. Also a value type.
class GeneralSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sensorModel READ sensorModel WRITE setSensorModel NOTIFY sensorModelChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(QString appVersion READ appVersion WRITE setAppVersion NOTIFY appVersionChanged)
    Q_PROPERTY(QString productID READ productID WRITE setProductID NOTIFY productIDChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString configurationID READ configurationID WRITE setConfigurationID NOTIFY configurationIDChanged)
    Q_PROPERTY(QString configurationIDNotFull READ configurationIDNotFull WRITE setConfigurationIDNotFull NOTIFY configurationIDNotFullChanged)
    Q_PROPERTY(int slaveAddress READ slaveAddress WRITE setSlaveAddress NOTIFY slaveAddressChanged)

public:
    explicit GeneralSetting(QObject *parent = nullptr,
        const QString &sensorModel = QString(),
        const QString &serialNumber = QString(),
        const QString &firmwareVersion = QString(),
        const QString &appVersion = QString(),
        const QString &productID = QString(),
        const QString &userName = QString(),
        const QString &date = QString(),
        const QString &password = QString(),
        const QString &configurationID = QString(),
        const QString &configurationIDNotFull = QString(),
        int slaveAddress = 1);
    // A copy has no parent and takes every value of the source; nothing is emitted.
    GeneralSetting(const GeneralSetting &other);
    // Copies every value and keeps the parent; nothing is emitted.
    GeneralSetting &operator=(const GeneralSetting &other);
    ~GeneralSetting() override;

    bool operator==(const GeneralSetting &other) const;
    bool operator!=(const GeneralSetting &other) const;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const GeneralSetting &other);

    QString sensorModel() const;
    QString serialNumber() const;
    QString firmwareVersion() const;
    QString appVersion() const;
    QString productID() const;
    QString userName() const;
    QString date() const;
    QString password() const;
    QString configurationID() const;
    QString configurationIDNotFull() const;
    int slaveAddress() const;

    // Today's local date as "yyyy/MM/dd", the default of the date.
    static QString todayText();
    // "Ver_3.1.0:Rev_2663": the application version this application writes into every
    // configuration it saves, sends or records.
    static QString currentAppVersion();

public slots:
    void init();
    void setSensorModel(const QString &sensorModel);
    void setSerialNumber(const QString &serialNumber);
    void setFirmwareVersion(const QString &firmwareVersion);
    void setAppVersion(const QString &appVersion);
    void setProductID(const QString &productID);
    void setUserName(const QString &userName);
    void setDate(const QString &date);
    void setPassword(const QString &password);
    void setConfigurationID(const QString &configurationID);
    void setConfigurationIDNotFull(const QString &configurationIDNotFull);
    void setSlaveAddress(int slaveAddress);

signals:
    void sensorModelChanged(const QString &sensorModel);
    void serialNumberChanged(const QString &serialNumber);
    void firmwareVersionChanged(const QString &firmwareVersion);
    void appVersionChanged(const QString &appVersion);
    void productIDChanged(const QString &productID);
    void userNameChanged(const QString &userName);
    void dateChanged(const QString &date);
    void passwordChanged(const QString &password);
    void configurationIDChanged(const QString &configurationID);
    void configurationIDNotFullChanged(const QString &configurationIDNotFull);
    void slaveAddressChanged(int slaveAddress);

private:
    static void registerMetaTypes();

    QString m_sensorModel;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_appVersion;
    QString m_productID;
    QString m_userName;
    QString m_date;
    QString m_password;
    QString m_configurationID;
    QString m_configurationIDNotFull;
    int m_slaveAddress;
};

Q_DECLARE_METATYPE(GeneralSetting)
