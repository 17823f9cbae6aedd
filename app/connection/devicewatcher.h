#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

// Tells the main window that serial devices came or went: polls the set of serial ports
// present and the device node of the open serial link about once a second and announces
// devicesChanged() when either changed. A pty is not listed among the system's serial ports,
// so the open link counts as gone when its device node has vanished. The timer's looks walk
// the system's devices on a thread of their own, so that the window (a live scan, say) is
// not held up for tens of milliseconds every second.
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
    // One look at the ports and the watched node, made at once.
    void poll();

signals:
    void devicesChanged();

private:
    using PortList = QList<QPair<QString, QString>>;

    static QStringList portNames(const PortList &ports);
    // The timer's look: in the background when the ports are walked, at once otherwise.
    void startLook();
    void lookFinished();
    void compare(const QStringList &ports);

    QTimer m_timer;
    QFutureWatcher<PortList> m_look;
    // Counts starts and stops: a look begun before either is dropped.
    int m_period = 0;
    int m_lookPeriod = 0;
    QStringList m_ports;
    QString m_device;
    bool m_deviceExists = false;
};
