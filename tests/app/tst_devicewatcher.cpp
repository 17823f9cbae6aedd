#include "app/connection/devicewatcher.h"
#include "app/connection/serialportsource.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A pty pair. Its slave node exists while the master is open; the slave end held open keeps
// the pair's number from being freed when the master hangs up, so that no other process
// (tests run side by side) brings a node of that name back.
struct Pty {
    int master = -1;
    int slave = -1;
    QString slavePath;

    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) {
            slavePath = QString::fromLocal8Bit(ptsname(master));
            slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        }
    }
    ~Pty()
    {
        hangUp();
        if (slave >= 0)
            ::close(slave);
    }
    void hangUp()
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

// A lister callable on any thread, whose next look in the background can be held, as a slow
// walk of the devices would be: it waits until released and brings the ports it was given.
// Every other look brings the ports present.
class SlowLister
{
public:
    SlowLister()
    {
        SerialPortSource::setLister([this] { return look(); }, SerialPortSource::ListerThread::Any);
    }
    ~SlowLister()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
        SerialPortSource::setLister({});
    }

    void setPresent(const QList<QPair<QString, QString>> &ports)
    {
        const QMutexLocker locker(&m_mutex);
        m_present = ports;
    }
    void holdNextLook(const QList<QPair<QString, QString>> &found)
    {
        const QMutexLocker locker(&m_mutex);
        m_found = found;
        m_holdNext = true;
        m_released = false;
    }
    void release()
    {
        const QMutexLocker locker(&m_mutex);
        m_released = true;
        m_wake.wakeAll();
    }
    // Looks made in the background, and held looks that began.
    int started() const { return m_started.load(); }
    int held() const { return m_held.load(); }

private:
    QList<QPair<QString, QString>> look()
    {
        QMutexLocker locker(&m_mutex);
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return m_present;
        ++m_started;
        if (!m_holdNext)
            return m_present;
        m_holdNext = false;
        ++m_held;
        while (!m_released)
            m_wake.wait(&m_mutex);
        return m_found;
    }

    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<QPair<QString, QString>> m_present = {{QStringLiteral("ttyUSB0"), QString()}};
    QList<QPair<QString, QString>> m_found;
    bool m_holdNext = false;
    bool m_released = false;
    std::atomic<int> m_started{0};
    std::atomic<int> m_held{0};
};

// A lister callable on any thread whose looks in the background end only when the window's
// thread opens the gate after they began: no look can be over by the time the call that
// started it returns. Looks on the window's thread bring the ports present at once.
class GatedLister
{
public:
    GatedLister()
    {
        SerialPortSource::setLister([this] { return look(); }, SerialPortSource::ListerThread::Any);
    }
    ~GatedLister()
    {
        {
            const QMutexLocker locker(&m_mutex);
            m_closed = true;
            m_wake.wakeAll();
        }
        QThreadPool::globalInstance()->waitForDone();
        SerialPortSource::setLister({});
    }

    void setPresent(const QList<QPair<QString, QString>> &ports)
    {
        const QMutexLocker locker(&m_mutex);
        m_present = ports;
    }
    void openGate()
    {
        const QMutexLocker locker(&m_mutex);
        ++m_generation;
        m_wake.wakeAll();
    }

private:
    QList<QPair<QString, QString>> look()
    {
        QMutexLocker locker(&m_mutex);
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return m_present;
        const int generation = m_generation;
        while (!m_closed && m_generation == generation)
            m_wake.wait(&m_mutex);
        return m_present;
    }

    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<QPair<QString, QString>> m_present = {{QStringLiteral("ttyUSB0"), QString()}};
    int m_generation = 0;
    bool m_closed = false;
};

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

    // A pty is never among the listed ports: its vanished node is what counts.
    void vanishedPtyNodeIsAnnouncedByTheTimer()
    {
        Pty pty;
        QVERIFY(!pty.slavePath.isEmpty());
        QVERIFY(pty.slave >= 0);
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
        pty.hangUp();
        QVERIFY(!QFileInfo::exists(pty.slavePath));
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

    // The timer's look walks the devices off the window's thread: while a slow walk goes
    // on, events keep flowing and no second walk starts on top of it; what it found is
    // announced when it ends.
    void timerLooksDoNotHoldUpTheWindow()
    {
        SlowLister lister;
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        const QList<QPair<QString, QString>> found = {{QStringLiteral("ttyUSB0"), QString()},
                                                      {QStringLiteral("ttyUSB1"), QString()}};
        lister.holdNextLook(found);
        QVERIFY(QTest::qWaitFor([&lister] { return lister.held() == 1; }, TestWaits::eventMs));
        const int started = lister.started();
        QVERIFY(passedTimerTick(10));
        QVERIFY(passedTimerTick(10));
        QCOMPARE(lister.started(), started);
        QCOMPARE(spy.count(), 0);
        lister.setPresent(found);
        lister.release();
        QVERIFY(spy.wait(TestWaits::eventMs));
        QVERIFY(passedTimerTick(10));
        QCOMPARE(spy.count(), 1);
    }

    // The watcher runs from the start; the device is named once a link opens on it. Its node is
    // taken as present then, and its going away is announced.
    void deviceWatchedWhileRunning()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString node = dir.filePath(QStringLiteral("ttyZW1"));
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DeviceWatcher watcher;
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        watcher.watchDevice(node);
        watcher.poll();
        QCOMPARE(spy.count(), 0);
        QVERIFY(QFile::remove(node));
        watcher.poll();
        QCOMPARE(spy.count(), 1);
    }

    // A stopped watcher's timer makes no more looks: a port set that changes afterwards is not
    // announced.
    void stoppedWatcherLooksNoMore()
    {
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        watcher.stop();
        QVERIFY(!watcher.isActive());
        m_ports.append({QStringLiteral("ttyUSB1"), QString()});
        QVERIFY(passedTimerTick(10));
        QVERIFY(passedTimerTick(10));
        QCOMPARE(spy.count(), 0);
        // Started again, it looks and announces as before.
        watcher.start();
        watcher.poll();
        QCOMPARE(spy.count(), 0);
        m_ports.removeLast();
        QVERIFY(spy.wait(TestWaits::eventMs));
    }

    // A look of the timer that ends after the call that started it is still compared: a port
    // that came or went is announced.
    void backgroundLooksAreCompared()
    {
        GatedLister lister;
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        lister.setPresent({{QStringLiteral("ttyUSB0"), QString()}, {QStringLiteral("ttyUSB1"), QString()}});
        QTimer gate;
        gate.setInterval(10);
        connect(&gate, &QTimer::timeout, this, [&lister] { lister.openGate(); });
        gate.start();
        QVERIFY(spy.wait(TestWaits::eventMs));
        QCOMPARE(spy.count(), 1);
        lister.setPresent({});
        QVERIFY(spy.wait(TestWaits::eventMs));
        QCOMPARE(spy.count(), 2);
    }

    // A look begun before the watcher stopped (or started again) compares nothing.
    void aLookBegunBeforeAStopIsDropped_data()
    {
        QTest::addColumn<bool>("startAgain");
        QTest::newRow("stopped") << false;
        QTest::newRow("started again") << true;
    }

    void aLookBegunBeforeAStopIsDropped()
    {
        QFETCH(bool, startAgain);
        SlowLister lister;
        DeviceWatcher watcher;
        watcher.setPollingInterval(10);
        QSignalSpy spy(&watcher, &DeviceWatcher::devicesChanged);
        watcher.start();
        lister.holdNextLook({{QStringLiteral("ttyUSB7"), QString()}});
        QVERIFY(QTest::qWaitFor([&lister] { return lister.held() == 1; }, TestWaits::eventMs));
        watcher.stop();
        if (startAgain) {
            lister.setPresent({{QStringLiteral("ttyUSB3"), QString()}});
            watcher.start();
        }
        lister.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        if (startAgain) {
            // Later looks compare as usual.
            lister.setPresent({});
            QVERIFY(spy.wait(TestWaits::eventMs));
        }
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
