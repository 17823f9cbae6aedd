#include "app/connection/serialportsource.h"

#include "device/link/serialportenumeration.h"

#include <QFutureInterface>
#include <QtConcurrent/QtConcurrentRun>

#include <future>
#include <optional>

namespace {
SerialPortSource::Lister &installedLister()
{
    static SerialPortSource::Lister lister;
    return lister;
}

SerialPortSource::ListerThread &installedListerThread()
{
    static SerialPortSource::ListerThread thread = SerialPortSource::ListerThread::CallersOnly;
    return thread;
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

QFuture<QList<QPair<QString, QString>>> SerialPortSource::portsInBackground()
{
    const Lister &lister = installedLister();
    if (sharedScan().open == 0 && (!lister || installedListerThread() == ListerThread::Any))
        return QtConcurrent::run([lister] { return lister ? lister() : enumerateSerialPorts(); });
    QFutureInterface<QList<QPair<QString, QString>>> answered;
    answered.reportStarted();
    answered.reportResult(ports());
    answered.reportFinished();
    return answered.future();
}

void SerialPortSource::setLister(Lister lister, ListerThread thread)
{
    installedLister() = std::move(lister);
    installedListerThread() = thread;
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
