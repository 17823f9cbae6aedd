#pragma once

// The start-up benchmark's marker of a first shown window, shared by the application process it
// launches and the bare-window floor: at the first expose of the watched window the process
// prints "exposed peak_kib=<peak resident memory>" on a line of its own and quits. The launcher
// takes the time from starting the process to reading that line.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace firstexpose {

// Peak resident memory of this process in KiB, -1 when the kernel does not tell.
inline qint64 peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    const int at = text.indexOf("VmHWM:");
    if (at < 0)
        return -1;
    return text.mid(at + 6, text.indexOf('\n', at) - at - 6).replace("kB", "").trimmed().toLongLong();
}

// Installed on the application before any window exists, it watches every event for the first
// expose of a main window (a splash screen shown before does not count).
class Marker : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Expose && isExposedMainWindow(watched)) {
            m_done = true;
            std::printf("exposed peak_kib=%lld\n", static_cast<long long>(peakMemoryKib()));
            std::fflush(stdout);
            // The expose is handled (and painted) first; the process then quits.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    static bool isExposedMainWindow(QObject *watched)
    {
        if (!watched->isWindowType() || !static_cast<QWindow *>(watched)->isExposed())
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == watched)
                return widget->inherits("QMainWindow");
        }
        return false;
    }

    bool m_done = false;
};

} // namespace firstexpose
