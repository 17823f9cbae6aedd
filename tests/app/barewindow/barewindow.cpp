// The floor of the start-up benchmark: a process that links Qt Widgets and nothing of the
// application, shows an empty main window, lets the event loop paint it once, prints its peak
// memory and quits.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Peak resident memory of this process in KiB.
qint64 peakMemoryKib()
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        std::printf("peak_kib=%lld\n", static_cast<long long>(peakMemoryKib()));
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
