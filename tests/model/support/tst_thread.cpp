/*
 * Runs small worker functions on a Thread and checks its start, stop, wait and finished()
 * behaviour. The workers get their job through a context pointer and report back through atomic
 * counters, which the tests poll while the function runs. Job and Thread need each other, so each
 * test builds the job first, passes its address to the thread, and sets job.thread before start().
 */
#include "model/support/thread.h"

#include <QAtomicInt>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A worker like the log writer: loops until asked to stop, then finishes its remaining work.
struct Job
{
    Thread *thread = nullptr;
    QAtomicInt runs;
    QAtomicInt loops;
    QAtomicInt returned;
    QAtomicInt stopSeenAtStart;
    // Not atomic, so the test reads it only after wait() has returned.
    Qt::HANDLE workerThread = nullptr;

    static int run(void *context)
    {
        auto *job = static_cast<Job *>(context);
        job->workerThread = QThread::currentThreadId();
        // Records whether an old stop request was still set when the function began.
        job->stopSeenAtStart = job->thread->isStopRequested() ? 1 : 0;
        job->runs.ref();
        while (!job->thread->isStopRequested()) {
            job->loops.ref();
            QThread::msleep(1);
        }
        // Counted as the last act before returning, so a value of 1 shows that the function ran to
        // its end.
        job->returned.ref();
        return 0;
    }
};

// A worker that ends itself: every third loop it asks for its own stop and returns when it
// sees the flag.
struct SelfStoppingJob
{
    Thread *thread = nullptr;
    QAtomicInt loops;

    static int run(void *context)
    {
        auto *job = static_cast<SelfStoppingJob *>(context);
        while (!job->thread->isStopRequested()) {
            // fetchAndAddRelaxed() gives the value before the addition, hence the + 1. The stop is
            // requested in loops 3, 6 and so on.
            if ((job->loops.fetchAndAddRelaxed(1) + 1) % 3 == 0)
                job->thread->requestStop();
        }
        return 0;
    }
};

} // namespace

class TestThread : public QObject
{
    Q_OBJECT

private slots:
    void waitWithoutStartReturnsAtOnce();
    void runsUntilStopAndFinishesOnGuiThread();
    void restartsAfterFinishing();
    void destructorStopsRunningFunction();
    void functionStopsItself();
};

void TestThread::waitWithoutStartReturnsAtOnce()
{
    Job job;
    Thread thread(&Job::run, &job);
    job.thread = &thread;
    QVERIFY(!thread.isRunning());
    QVERIFY(thread.wait());
    // wait() leaves the stop request set even though nothing was ever started.
    QVERIFY(thread.isStopRequested());
    QCOMPARE(job.runs.loadRelaxed(), 0);
}

void TestThread::runsUntilStopAndFinishesOnGuiThread()
{
    Job job;
    Thread thread(&Job::run, &job);
    job.thread = &thread;

    Qt::HANDLE receivedOn = nullptr;
    int returnedWhenReceived = -1;
    connect(&thread, &Thread::finished, this, [&] {
        receivedOn = QThread::currentThreadId();
        returnedWhenReceived = job.returned.loadRelaxed();
    });
    QSignalSpy spy(&thread, &Thread::finished);

    thread.start();
    QVERIFY(thread.isRunning());
    QTRY_VERIFY(job.loops.loadRelaxed() >= 3);
    // Job::run ends only on a stop request and the test makes none itself, so wait() has to make
    // it.
    QVERIFY(thread.wait());
    QVERIFY(!thread.isRunning());
    QCOMPARE(job.returned.loadRelaxed(), 1);
    QCOMPARE(job.stopSeenAtStart.loadRelaxed(), 0);

    // finished() comes through the GUI thread's event loop, after the function returned.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(receivedOn, QThread::currentThreadId());
    QVERIFY(receivedOn != job.workerThread);
    QCOMPARE(returnedWhenReceived, 1);
}

void TestThread::restartsAfterFinishing()
{
    Job job;
    Thread thread(&Job::run, &job);
    job.thread = &thread;
    QSignalSpy spy(&thread, &Thread::finished);

    for (int round = 1; round <= 2; ++round) {
        thread.start();
        // The wait() of the round before left the stop request set. start() must clear it, or the
        // function would return without looping.
        QVERIFY(!thread.isStopRequested());
        QTRY_COMPARE(job.runs.loadRelaxed(), round);
        QCOMPARE(job.stopSeenAtStart.loadRelaxed(), 0);
        QVERIFY(thread.wait());
        QCOMPARE(job.returned.loadRelaxed(), round);
        QTRY_COMPARE(spy.count(), round);
    }
}

void TestThread::destructorStopsRunningFunction()
{
    Job job;
    {
        Thread thread(&Job::run, &job);
        job.thread = &thread;
        thread.start();
        // Makes sure the function is really looping when the scope ends and the thread is
        // destroyed. The job is declared outside, so it outlives the worker.
        QTRY_VERIFY(job.loops.loadRelaxed() >= 1);
    }
    QCOMPARE(job.returned.loadRelaxed(), 1);
}

void TestThread::functionStopsItself()
{
    SelfStoppingJob job;
    Thread thread(&SelfStoppingJob::run, &job);
    job.thread = &thread;
    QSignalSpy finished(&thread, &Thread::finished);
    thread.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!thread.isRunning());
    QVERIFY(thread.isStopRequested());
    QCOMPARE(job.loops.loadRelaxed(), 3);
    // A later start clears the flag again.
    thread.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    // The job keeps its counter, so the second run goes from 3 to 6 and stops there.
    QCOMPARE(job.loops.loadRelaxed(), 6);
}

QTEST_GUILESS_MAIN(TestThread)
#include "tst_thread.moc"
