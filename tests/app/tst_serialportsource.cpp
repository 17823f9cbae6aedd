/*
 * Checks when a request for the port list scans again and when it is served from an earlier scan.
 * A counting lister replaces the system's enumeration, so each test can change the ports present
 * and see whether a scan took place. SharedScan objects mark the stretch during which one result
 * is reused. The lister is state shared by the whole program, so init() installs it and cleanup()
 * takes it out around each test.
 */
#include "app/connection/serialportsource.h"
#include "device/link/serialportenumeration.h"

#include <QtTest>

#include <optional>

namespace {

using Ports = QList<QPair<QString, QString>>;

} // namespace

// The port lists of the connection pages, alone and while a shared scan is open.
class TestSerialPortSource : public QObject
{
    Q_OBJECT

    int m_scans = 0;
    // The lister reads this at each scan, so a port appended in mid-test shows up only if a new
    // scan really happens.
    Ports m_present;

    void installCountingLister()
    {
        SerialPortSource::setLister([this] {
            ++m_scans;
            return m_present;
        });
    }

private slots:
    void init()
    {
        m_scans = 0;
        m_present = {{QStringLiteral("/dev/ttyACM0"), QStringLiteral("QVR USB Device Driver")}};
        installCountingLister();
    }

    void cleanup()
    {
        // The installed listers capture this object, and one of them a local variable too, so none
        // may stay behind after its test.
        SerialPortSource::setLister(nullptr);
    }

    void everyRequestScansWithoutASharedScan()
    {
        SerialPortSource::ports();
        m_present.append({QStringLiteral("/dev/ttyACM1"), QStringLiteral("QVR USB Device Driver")});
        QCOMPARE(SerialPortSource::ports().size(), 2);
        QCOMPARE(m_scans, 2);
    }

    void aSharedScanServesEveryRequestUntilTheLastOneCloses()
    {
        const Ports first = m_present;
        // The optional lets the test close the outer scan at a chosen point, with reset(), instead
        // of at the end of a block.
        std::optional<SerialPortSource::SharedScan> outer(std::in_place);
        QCOMPARE(m_scans, 0);
        QCOMPARE(SerialPortSource::ports(), first);
        m_present.append({QStringLiteral("/dev/ttyACM1"), QStringLiteral("QVR USB Device Driver")});
        {
            const SerialPortSource::SharedScan inner;
            QCOMPARE(SerialPortSource::ports(), first);
        }
        // Closing the inner scan leaves the shared result in place, as the outer one is still
        // open; the appended port stays unseen.
        QCOMPARE(SerialPortSource::ports(), first);
        QCOMPARE(m_scans, 1);

        outer.reset();
        QCOMPARE(SerialPortSource::ports(), m_present);
        QCOMPARE(SerialPortSource::ports(), m_present);
        // One scan served the whole shared stretch, and the two requests after it scanned once
        // each: 1 + 2 = 3.
        QCOMPARE(m_scans, 3);
    }

    void aNewListerIsAskedAtOnce()
    {
        const SerialPortSource::SharedScan shared;
        SerialPortSource::ports();
        const Ports other = {{QStringLiteral("/dev/ttyUSB4"), QStringLiteral("Communications Port")}};
        SerialPortSource::setLister([other] { return other; });
        // The result fetched from the former lister is dropped even though the shared scan is
        // still open.
        QCOMPARE(SerialPortSource::ports(), other);
    }

    void theSystemScanRunsAheadAndServesTheRequests()
    {
        SerialPortSource::setLister(nullptr);
        const Ports direct = SerialPortEnumeration::ports();
        {
            const SerialPortSource::SharedScan shared;
            // Compares against the real ports of the machine, so they must not change while this
            // test runs.
            QCOMPARE(SerialPortSource::ports(), direct);
            QCOMPARE(SerialPortSource::ports(), direct);
        }
        // A shared scan that nobody asked waits for its scan and drops it.
        { const SerialPortSource::SharedScan unused; }
        QCOMPARE(SerialPortSource::ports(), direct);
    }

    void aListerInstalledBeforeTheSharedScanRunsOnTheCallersThread()
    {
        QThread *caller = nullptr;
        SerialPortSource::setLister([this, &caller] {
            caller = QThread::currentThread();
            ++m_scans;
            return m_present;
        });
        const SerialPortSource::SharedScan shared;
        // With an installed lister, opening the shared scan starts nothing; the first request does
        // the scan.
        QCOMPARE(m_scans, 0);
        QCOMPARE(SerialPortSource::ports(), m_present);
        QCOMPARE(caller, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestSerialPortSource)
#include "tst_serialportsource.moc"
