/*
 * Runs a plain function on a private QThread and passes on that thread's finished signal. Stopping
 * is cooperative: a flag is raised, and the function has to poll it and return.
 */
#include "model/support/thread.h"

#include <QThread>

class ThreadWorker : public QThread
{
public:
    ThreadWorker(Thread::Function function, void *context)
        : m_function(function)
        , m_context(context)
    {
    }

protected:
    void run() override
    {
        if (m_function)
            m_function(m_context);
    }

private:
    Thread::Function m_function;
    void *m_context;
};

Thread::Thread(Function function, void *context)
    : m_worker(new ThreadWorker(function, context))
{
    connect(m_worker, &QThread::finished, this, &Thread::finished);
}

Thread::~Thread()
{
    if (m_worker->isRunning())
        wait();
    delete m_worker;
}

void Thread::start()
{
    // Clears a stop left from an earlier run before the worker can poll it.
    m_stopRequested = false;
    m_worker->start(QThread::InheritPriority);
}

bool Thread::isRunning() const
{
    return m_worker->isRunning();
}

bool Thread::wait()
{
    // Raised before blocking: a function that loops until told to stop would otherwise never
    // return.
    m_stopRequested = true;
    return m_worker->wait();
}

void Thread::requestStop()
{
    m_stopRequested = true;
}

bool Thread::isStopRequested() const
{
    return m_stopRequested;
}
