// The start-up warm-up grows the heap by the start's size and makes it resident before the
// main thread writes it: a helper program writes six megabytes of small blocks with and without
// the warm-up and reports the page faults each took.
#include <QProcess>
#include <QtTest>

class TestStartupWarmUp : public QObject
{
    Q_OBJECT

private:
    // What the helper prints for a run; empty when it failed.
    static QByteArray probe(const QString &mode)
    {
        QProcess probe;
        probe.start(QStringLiteral(ZW_HEAP_PROBE_PROGRAM), {mode});
        if (!probe.waitForFinished(TestWaits::programMs) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return QByteArray();
        return probe.readAllStandardOutput().trimmed();
    }

    // The faults the helper reports for a run, or -1 when the kernel cannot do it.
    static long probeFaults(const QString &mode)
    {
        const QByteArray out = probe(mode);
        if (out == "unsupported")
            return -1;
        bool ok = false;
        const long faults = out.toLong(&ok);
        return ok ? faults : -2;
    }

private slots:
    void heapWrittenAfterTheWarmUpTakesAlmostNoFaults()
    {
        const long cold = probeFaults(QStringLiteral("cold"));
        if (cold == -1)
            QSKIP("the kernel cannot make a range resident in one go (Linux before 5.14)");
        QVERIFY2(cold >= 0, "the helper failed");
        // Six megabytes are some 1,500 pages, each first written once.
        QVERIFY2(cold > 1000, qPrintable(QString::number(cold)));
        const long warm = probeFaults(QStringLiteral("warm"));
        QVERIFY2(warm >= 0, "the helper failed");
        QVERIFY2(warm < cold / 10, qPrintable(QStringLiteral("warm %1, cold %2").arg(warm).arg(cold)));
    }

    // The warm-up's thread reads the range the heap grew by: a large free meanwhile must not
    // give that range back to the system, and once the thread is joined the heap is trimmed as
    // usual again.
    void grownHeapStaysMappedUntilJoined()
    {
        const QByteArray out = probe(QStringLiteral("trim"));
        if (out == "unsupported")
            QSKIP("the kernel cannot make a range resident in one go (Linux before 5.14)");
        QCOMPARE(out, QByteArray("kept given"));
    }
};

QTEST_MAIN(TestStartupWarmUp)
#include "tst_startupwarmup.moc"
