#pragma once

#include <QWidget>

namespace Ui {
class EthernetConnectionWidgetForm;
}

// The Ethernet connection panel: the scanner's IPv4 address, its TCP port (normally hidden)
// and connect / disconnect. The last address connected to is kept in Settings.ini.
class EthernetConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *defaultAddress = "192.168.0.10";

    explicit EthernetConnectionWidget(QWidget *parent = nullptr);
    ~EthernetConnectionWidget() override;

    void setAddress(const QString &address);
    QString address() const;
    void setPort(ushort port);
    ushort port() const;
    void setPortVisible(bool visible);
    bool isAddressValid() const;
    void setConnected(bool connected);
    void loadLastAddress();
    void saveLastAddress();
    void connectDevice();
    void connectIfEnabled();
    void disconnectIfEnabled();

signals:
    void ipAddressError();
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void connectRequest(bool connection, QString address, ushort port);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void connectPressed();
    void disconnectPressed();

private:
    void request(bool connection);

    Ui::EthernetConnectionWidgetForm *ui;
};
