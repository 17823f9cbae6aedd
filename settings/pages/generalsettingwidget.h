#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QLineEdit;
class WidgetManager;

namespace Ui {
class GeneralSettingWidget;
}

// The General step's page: product identity, user name, date and FSoE slave address, the
// scanner's Ethernet address and the TCP retransmission time. Which parts show comes from the
// "general" block of the version definition.
class GeneralSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralSettingWidget(QWidget *parent = nullptr);
    ~GeneralSettingWidget() override;

    void setModel(const QJsonObject &block);

    QString productId() const;
    void setProductId(const QString &text);
    QString userName() const;
    void setUserName(const QString &text);

    QString ipAddress() const;
    void setIpAddress(const QString &text);
    QString subnetMask() const;
    void setSubnetMask(const QString &text);
    QString defaultGateway() const;
    void setDefaultGateway(const QString &text);

    int etherReTransmitTime() const;
    void setEtherReTransmitTime(int value);

    int fsoeAddress() const;
    void setFsoeAddress(int address);

    // Normalises the three address fields and tests them as one usable IPv4 set-up; the
    // normalised texts are written back whatever the outcome.
    bool isEthernetAddressValid();
    bool isEthernetAddressChanged() const;
    void resetEthernetAddress();

    bool changeState() const { return m_changeState; }
    void setChangeState(bool changed) { m_changeState = changed; }

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);

public slots:
    void setDate(const QString &text);
    void productIdTextEdited(const QString &text);
    void productIdEditFinished();
    void userNameTextEdited(const QString &text);
    void userNameEditFinished();
    void fsoeSpinBoxChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void markChanged() { m_changeState = true; }
    void resetFsoeAddress();
    void updateFsoeHexText();
    void initEthernetFields();
    void initEtherReTransmitTimeModel(const QJsonObject &block);
    void createEtherReTransmitTimeEditor(const QJsonObject &block);
    void retransmitTimeChanged(const QVariant &value);
    void updateReTransmitTimeWarning();
    void filterTyped(QLineEdit *field, const QString &text);
    QString finishedText(QLineEdit *field);

    std::unique_ptr<Ui::GeneralSettingWidget> ui;
    bool m_changeState = false;
    QPointer<WidgetManager> m_reTransmitTimeEditor;
    // The retransmission time last seen, so that only a real change marks the page.
    int m_reTransmitTime = 200;
    bool m_buildingEditor = false;
};
