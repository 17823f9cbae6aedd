#include "app/connection/serialportsource.h"

#include "device/link/serialportenumeration.h"

#include <future>
#include <optional>

namespace {
SerialPortSource::Lister &installedLister()
{
    static SerialPortSource::Lister lister;
    return lister;
}

// Open shared scans, the system scan started when the first of them opened, and the ports
// their first scan found.
struct SharedScanState
{
    int open = 0;
    std::future<QList<QPair<QString, QString>>> systemScan;
    std::optional<QList<QPair<QString, QString>>> ports;

    void dropSystemScan()
    {
        if (systemScan.valid())
            systemScan.get();
    }
};

SharedScanState &sharedScan()
{
    static SharedScanState state;
    return state;
}

QList<QPair<QString, QString>> scan()
{
    const SerialPortSource::Lister &lister = installedLister();
    return lister ? lister() : enumerateSerialPorts();
}
} // namespace

QList<QPair<QString, QString>> SerialPortSource::ports()
{
    SharedScanState &shared = sharedScan();
    if (shared.open == 0)
        return scan();
    if (!shared.ports)
        shared.ports = shared.systemScan.valid() ? shared.systemScan.get() : scan();
    return *shared.ports;
}

void SerialPortSource::setLister(Lister lister)
{
    installedLister() = std::move(lister);
    SharedScanState &shared = sharedScan();
    shared.dropSystemScan();
    shared.ports.reset();
}

SerialPortSource::SharedScan::SharedScan()
{
    SharedScanState &shared = sharedScan();
    // The system's enumeration reads files only: it runs beside whatever the caller builds
    // until the first port list needs it. An installed lister runs when asked, on the
    // caller's thread.
    if (shared.open++ == 0 && !installedLister())
        shared.systemScan = std::async(std::launch::async, &enumerateSerialPorts);
}

SerialPortSource::SharedScan::~SharedScan()
{
    SharedScanState &shared = sharedScan();
    if (--shared.open > 0)
        return;
    shared.dropSystemScan();
    shared.ports.reset();
}
