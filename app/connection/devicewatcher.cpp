/*
 * Keeps a baseline of sorted port names and of whether the watched device node exists, and signals
 * when a fresh look differs from it. start() takes the baseline, then each timer tick calls
 * startLook, which passes its result to compare at once or later through lookFinished. poll()
 * takes the direct way to the same comparison.
 */
#include "app/connection/devicewatcher.h"

#include "app/connection/serialportsource.h"

#include <QFileInfo>

DeviceWatcher::DeviceWatcher(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(defaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DeviceWatcher::startLook);
    connect(&m_look, &QFutureWatcher<PortList>::finished, this, &DeviceWatcher::lookFinished);
}

void DeviceWatcher::start()
{
    ++m_period;
    // The state at the start becomes the baseline, so devices already present are not announced.
    m_ports = portNames(SerialPortSource::ports());
    m_deviceExists = !m_device.isEmpty() && deviceNodeExists(m_device);
    m_timer.start();
}

void DeviceWatcher::stop()
{
    ++m_period;
    m_timer.stop();
}

void DeviceWatcher::watchDevice(const QString &deviceName)
{
    m_device = deviceName;
    // Retaking the node's state here keeps a mere change of the watched device from counting as a
    // device event.
    m_deviceExists = !m_device.isEmpty() && deviceNodeExists(m_device);
}

QString DeviceWatcher::deviceNodePath(const QString &deviceName)
{
    if (deviceName.isEmpty() || deviceName.contains(QLatin1Char('/')))
        return deviceName;
    return QStringLiteral("/dev/") + deviceName;
}

bool DeviceWatcher::deviceNodeExists(const QString &deviceName)
{
    const QString path = deviceNodePath(deviceName);
    return !path.isEmpty() && QFileInfo::exists(path);
}

void DeviceWatcher::setPollingInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void DeviceWatcher::poll()
{
    compare(portNames(SerialPortSource::ports()));
}

void DeviceWatcher::startLook()
{
    // A walk that takes longer than the interval is not started again on top of itself.
    if (m_look.isRunning())
        return;
    const QFuture<PortList> look = SerialPortSource::portsInBackground();
    if (look.isFinished()) {
        compare(portNames(look.result()));
        return;
    }
    m_lookPeriod = m_period;
    m_look.setFuture(look);
}

void DeviceWatcher::lookFinished()
{
    // The period differs if start() or stop() was called while the look ran; its result would be
    // measured against the wrong baseline.
    if (m_lookPeriod != m_period || m_look.isCanceled())
        return;
    compare(portNames(m_look.result()));
}

void DeviceWatcher::compare(const QStringList &ports)
{
    bool changed = false;
    if (ports != m_ports) {
        m_ports = ports;
        changed = true;
    }
    const bool exists = !m_device.isEmpty() && deviceNodeExists(m_device);
    if (exists != m_deviceExists) {
        m_deviceExists = exists;
        changed = true;
    }
    if (changed)
        emit devicesChanged();
}

QStringList DeviceWatcher::portNames(const PortList &ports)
{
    QStringList names;
    for (const auto &port : ports)
        names << port.first;
    // Sorted names make the comparison ignore the order in which the system lists the ports.
    names.sort();
    return names;
}
