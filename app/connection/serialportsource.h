#pragma once

#include <QFuture>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Where the connection pages get the (port name, description) pairs of the serial ports
// present: the system's enumeration unless another lister is installed.
class SerialPortSource
{
public:
    using Lister = std::function<QList<QPair<QString, QString>>()>;

    // Where an installed lister may be called.
    enum class ListerThread { CallersOnly, Any };

    static QList<QPair<QString, QString>> ports();
    // One look that does not hold up the caller: the system's enumeration (tens of
    // milliseconds: it walks every tty of the machine), or a lister callable on any thread,
    // runs on a thread of the global pool. A lister bound to the caller's thread, or an
    // open shared scan, answers at once: the future is finished on return.
    static QFuture<QList<QPair<QString, QString>>> portsInBackground();
    // An empty lister restores the system's enumeration.
    static void setLister(Lister lister, ListerThread thread = ListerThread::CallersOnly);

    // While one exists, every port list is the one found by one scan made in its lifetime:
    // the system's enumeration starts on a thread of its own when the first one opens, an
    // installed lister runs at the first request. A scan walks every tty of the machine
    // (milliseconds); start-up builds three port lists (welcome page, connection page,
    // welcome page shown) at one moment, where a port could not have come or gone between them.
    class SharedScan
    {
    public:
        SharedScan();
        ~SharedScan();
        SharedScan(const SharedScan &) = delete;
        SharedScan &operator=(const SharedScan &) = delete;
    };
};
