#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Tells the main window that serial devices came or went: polls the set of serial ports
// present and the device node of the open serial link about once a second and announces
// devicesChanged() when either changed. A pty is not listed among the system's serial ports,
// so the open link counts as gone when its device node has vanished.
class DeviceWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultIntervalMs = 1000;

    explicit DeviceWatcher(QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    // The device of the open serial link ("ttyUSB0" or a path); empty watches none.
    void watchDevice(const QString &deviceName);
    QString watchedDevice() const { return m_device; }

    // The node a port name stands for: a name without '/' lives under /dev.
    static QString deviceNodePath(const QString &deviceName);
    static bool deviceNodeExists(const QString &deviceName);

    // Tests only: a shorter polling interval.
    void setPollingInterval(int milliseconds);

public slots:
    // One look at the ports and the watched node.
    void poll();

signals:
    void devicesChanged();

private:
    static QStringList portNames();

    QTimer m_timer;
    QStringList m_ports;
    QString m_device;
    bool m_deviceExists = false;
};
