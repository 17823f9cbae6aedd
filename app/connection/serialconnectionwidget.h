#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class SerialConnectionWidgetForm;
}

// The serial (USB virtual COM port) connection panel: scanner ports, rescan, baud rate and
// connect / disconnect. It requests; its owner connects and reports back with setConnected.
class SerialConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SerialConnectionWidget(QWidget *parent = nullptr);
    ~SerialConnectionWidget() override;

    void setDeviceList(const QStringList &entries);
    void selectDevice(const QString &name);
    void selectBaudRate(int rate);
    void setBaudRateVisible(bool visible);
    void setConnected(bool connected);
    bool isConnected() const { return m_connected; }
    QString currentDeviceName() const;
    // Whether the list holds a device (without one it shows a hint).
    bool hasDevice() const { return !m_noDevice; }
    int currentBaudRate() const;
    void connectDevice();
    void connectIfEnabled();
    void disconnectIfEnabled();

    // Port order of the device list: tagged entries first, then by port number, then name.
    static bool portLessThan(const QString &a, const QString &b);

public slots:
    void rescanPressed();

signals:
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void connectRequest(bool connection, QString device, long baude);
    void rescanRequest();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void connectPressed();
    void disconnectPressed();
    void deviceChanged(int index);

private:
    void request(bool connection);
    QString hintEntry() const;
    // Widens the port list (and the panel with it) beyond its usual width when an entry needs it.
    void fitDeviceList();

    Ui::SerialConnectionWidgetForm *ui;
    // The panel's width limit before the port list grows.
    int m_panelMaximumWidth = 0;
    bool m_connected = false;
    bool m_noDevice = true;
};
