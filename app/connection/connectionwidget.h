#pragma once

#include "settings/shared/operationprogress.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class EthernetConnectionWidget;
class SerialConnectionWidget;

// The connection page: owns the serial and the TCP link for the whole run, turns the panels'
// requests into connection attempts with the configured number of tries, keeps the panels'
// states in line with the links and announces ready, lost and failed links.
class ConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultSerialTries = 40;
    static constexpr int defaultEthernetTries = 15;
    static constexpr int retryIntervalMs = 500;
    static constexpr ushort scannerPort = 10940;
    static constexpr const char *disconnectAddress = "192.168.0.10";
    static constexpr const char *scannerPortDescription = "QVR USB Device Driver";

    // The scanner ports present, as the serial panels list them ("<port> [QVR]").
    static QStringList scannerPortEntries();

    explicit ConnectionWidget(QWidget *parent = nullptr);
    ~ConnectionWidget() override;

    void setSerialConnectionWidget(SerialConnectionWidget *panel);
    void setEthernetConnectionWidget(EthernetConnectionWidget *panel);
    void setBusyIndicator(QWidget *indicator);
    void connectDevice(int kind);
    void disconnectCurrentDevice();
    void setSerialConnected(bool connected);
    bool isSerialSelected() const { return m_selectedKind == 0; }
    bool isEthernetSelected() const { return m_selectedKind != 0; }
    void setConnectionKind(int kind) { m_selectedKind = kind; }
    void setReconnectOnLoss(bool reconnect) { m_reconnectOnLoss = reconnect; }
    void selectBaudRate(int rate);
    void setAddress(const QString &address);
    void setPort(ushort port);
    void rescanAndSelect(const QString &port);

    KConnection *currentConnection() const { return m_current; }
    KSerialConnection *serialConnection() { return &m_serial; }
    KEthernetConnection *ethernetConnection() { return &m_ethernet; }
    OperationProgress *progressOverlay() { return &m_progress; }

public slots:
    void closeTcpDevice();
    void cancelOperation();

signals:
    void connexionReady(KConnection *connection);
    void connexionLost(KConnection *connection);
    void connexionError(QString reason);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);

private slots:
    void rescanPressed();
    void serialConnectPressed(bool connection, const QString &device, long baude);
    void ethernetConnectPressed(bool connection, const QString &device, ushort port);
    void deviceConnected(KConnection *con);
    void deviceConnectFailed(KConnection *con);
    void disconnectEthernet();
    void disconnectSerial();
    void lostEthernet();
    void lostSerial();

private:
    // Tries to open the link; true when it opened. One attempt runs at a time.
    bool runAttempt(KConnection *link, const QString &device, long extra, int defaultTries);
    void showConnectingProgress();
    void centreProgressOnWindow();
    void setBusy(bool busy);

    QPointer<EthernetConnectionWidget> m_ethernetPanel;
    QPointer<SerialConnectionWidget> m_serialPanel;
    QPointer<KConnection> m_current;
    QPointer<QWidget> m_busyIndicator;
    bool m_cancel = false;
    int m_selectedKind = 0;
    bool m_reconnectOnLoss = true;
    bool m_attemptRunning = false;
    OperationProgress m_progress;
    KSerialConnection m_serial;
    KEthernetConnection m_ethernet;
};
