#include "app/connection/devicewatcher.h"

#include "app/connection/serialportsource.h"

#include <QFileInfo>

DeviceWatcher::DeviceWatcher(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(defaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DeviceWatcher::poll);
}

void DeviceWatcher::start()
{
    m_ports = portNames();
    m_deviceExists = !m_device.isEmpty() && deviceNodeExists(m_device);
    m_timer.start();
}

void DeviceWatcher::stop()
{
    m_timer.stop();
}

void DeviceWatcher::watchDevice(const QString &deviceName)
{
    m_device = deviceName;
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
    bool changed = false;
    const QStringList ports = portNames();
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

QStringList DeviceWatcher::portNames()
{
    QStringList names;
    const auto ports = SerialPortSource::ports();
    for (const auto &port : ports)
        names << port.first;
    names.sort();
    return names;
}
