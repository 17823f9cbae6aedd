#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class GeneralSetting;
class IPAddressSetting;
class QGroupBox;
class ReportTableView;

// The read-only general view of a configuration: product, sensor and Ethernet information in
// three titled tables. The page never owns nor writes the records its host passes; it reads
// them again on every refresh, profile application and language change.
class GeneralReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralReportWidget(QWidget *parent = nullptr);

    void applyProfile(const QJsonObject &profile);

    // The records read again on a profile or language change, without reading them now: a host
    // that makes the view late hands it the records it would have kept.
    void keepRecords(GeneralSetting *general, IPAddressSetting *ethernet);
    GeneralSetting *keptGeneralRecord() const { return m_general; }
    IPAddressSetting *keptEthernetRecord() const { return m_ethernet; }

    // The texts on show, for the hosts' PDF reports.
    QString configurationID() const;
    QString configurationIDNotFull() const;
    QString sensorModelText() const;
    QString firmwareVersionText() const;
    QString serialNumberText() const;

public slots:
    void setProductInfo(GeneralSetting *general);
    void setVersionInfo(const GeneralSetting &arg);
    // The sensor rows read "--" again, as before any scanner.
    void resetVersionInfo();
    void setEthernetInfo(IPAddressSetting *arg);

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    enum ProductKey {
        ProductIdentityKey = 0,
        UserNameKey = 1,
        DateKey = 2,
        SlaveAddressKey = 3,
        ConfigurationIdKey = 4,
        ConfigurationIdNotFullKey = 5,
    };
    enum EthernetKey { IpAddressKey = 0, SubnetMaskKey = 1, GatewayKey = 2, RetransmissionKey = 3 };

    QString productTitle(int key) const;
    QString sensorTitle(int key) const;
    QString ethernetTitle(int key) const;
    void retranslate();

    QPointer<ReportTableView> m_productTable;
    QPointer<ReportTableView> m_sensorTable;
    QPointer<ReportTableView> m_ethernetTable;
    QPointer<QGroupBox> m_productBox;
    QPointer<QGroupBox> m_sensorBox;
    QPointer<QGroupBox> m_ethernetBox;
    GeneralSetting *m_general = nullptr;
    IPAddressSetting *m_ethernet = nullptr;
    bool m_isFSoESlaveAddressVisible = false;
    bool m_isEthernetInformationVisible = true;
    bool m_isTCPRetransmissonTimeVisible = false;
};
