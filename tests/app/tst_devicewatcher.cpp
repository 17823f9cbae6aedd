#include "app/connection/devicewatcher.h"
#include "app/connection/serialportsource.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A pty pair's master; its slave node exists while the master is open.
struct Pty {
    int master = -1;
    QString slavePath;

    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slavePath = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty() { close(); }
    void close()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
};

// Marker for a timer started before this call with the same interval: a timer of that
// interval started now has ticked twice, so the earlier one has ticked at least once.
bool passedTimerTick(int intervalMs)
{
    QTimer marker;
    marker.setTimerType(Qt::PreciseTimer);
    marker.setInterval(intervalMs);
    int ticks = 0;
    QObject::connect(&marker, &QTimer::timeout, [&ticks] { ++ticks; });
    marker.start();
    return QTest::qWaitFor([&ticks] { return ticks >= 2; }, TestWaits::eventMs);
}

} // namespace

class TestDeviceWatcher : public QObject
{
    Q_OBJECT

private:
    QList<QPair<QString, QString>> m_ports;

private slots:
    void init()
    {
        m_ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("QVR USB Device Driver")}};
        SerialPortSource::setLister([this] { return m_ports; });
    }

    void cleanup()
    {
        SerialPortSource::setLister({});
    }

    void nodePaths()
    {
        QCOMPARE(DeviceWatcher::deviceNodePath(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(DeviceWatcher::deviceNodePath(QStringLiteral("/dev/pts/3")), QStringLiteral("/dev/pts/3"));
        QVERIFY(DeviceWatcher::deviceNodeExists(QStringLiteral("null")));
        QVERIFY(!DeviceWatcher::deviceNodeExists(QString()));
        QVERIFY(!DeviceWatcher::deviceNodeExists(QStringLiteral("ttyZW-none")));
    }

    void portSetChangesAreAnnounced()
    {
        DeviceWatcher watcher;
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        watcher.poll();
        QCOMPARE(spy.count(), 0);
        m_ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("other")});
        watcher.poll();
        QCOMPARE(spy.count(), 1);
        watcher.poll();
        QCOMPARE(spy.count(), 1);
        m_ports.removeFirst();
        watcher.poll();
        QCOMPARE(spy.count(), 2);
        // The same ports in another order are the same set.
        m_ports = {{QStringLiteral("ttyUSB2"), QString()}, {QStringLiteral("ttyUSB1"), QString()}};
        watcher.poll();
        QCOMPARE(spy.count(), 3);
        std::reverse(m_ports.begin(), m_ports.end());
        watcher.poll();
        QCOMPARE(spy.count(), 3);
    }

    // A pty is never among the listed ports: its vanished node is what counts. Its freed
    // number may be taken at once by another process (tests run side by side), so the
    // second half watches a node of its own that nobody else can bring back.
    void vanishedPtyNodeIsAnnouncedByTheTimer()
    {
        Pty pty;
        QVERIFY(!pty.slavePath.isEmpty());
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        watcher.watchDevice(pty.slavePath);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        QVERIFY(watcher.isActive());
        // While the node is there, no look announces anything: two looks by hand, and at least
        // one by the timer (a later timer of the same interval fires after the watcher's).
        watcher.poll();
        watcher.poll();
        QVERIFY(passedTimerTick(10));
        QCOMPARE(spy.count(), 0);
        pty.close();
        QVERIFY(spy.wait(TestWaits::eventMs));
    }

    void vanishedNodeIsAnnouncedOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString node = dir.filePath(QStringLiteral("ttyZW0"));
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        watcher.watchDevice(node);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        watcher.poll();
        QVERIFY(passedTimerTick(10));
        QCOMPARE(spy.count(), 0);
        QVERIFY(QFile::remove(node));
        QVERIFY(spy.wait(TestWaits::eventMs));
        QCOMPARE(spy.count(), 1);
        // A node that stays away is announced once: further looks, by hand and by the timer,
        // add nothing.
        watcher.poll();
        QVERIFY(passedTimerTick(10));
        QCOMPARE(spy.count(), 1);
    }

    void watchingNothingAnnouncesNoNode()
    {
        DeviceWatcher watcher;
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.watchDevice(QStringLiteral("ttyZW-none"));
        watcher.start();
        watcher.poll();
        watcher.watchDevice(QString());
        watcher.poll();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(DeviceWatcher::defaultIntervalMs, 1000);
    }
};

QTEST_GUILESS_MAIN(TestDeviceWatcher)
#include "tst_devicewatcher.moc"
