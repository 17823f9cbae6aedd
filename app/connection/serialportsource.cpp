#include "app/connection/serialportsource.h"

#include "device/link/serialportenumeration.h"

namespace {
SerialPortSource::Lister &installedLister()
{
    static SerialPortSource::Lister lister;
    return lister;
}
} // namespace

QList<QPair<QString, QString>> SerialPortSource::ports()
{
    const Lister &lister = installedLister();
    return lister ? lister() : enumerateSerialPorts();
}

void SerialPortSource::setLister(Lister lister)
{
    installedLister() = std::move(lister);
}
