#pragma once

#include <QObject>

#include <atomic>

class ThreadWorker;

// Runs one plain function on a worker thread of its own. The owner starts it, asks it to stop
// and waits for it from the GUI thread; the function polls isStopRequested() through its
// context and returns once its remaining work is done. finished() arrives through the owner's
// event loop after the function has returned.
class Thread : public QObject
{
    Q_OBJECT

public:
    using Function = int (*)(void *context);

    Thread(Function function, void *context);
    // Stops and waits for a function that is still running before the worker goes away.
    ~Thread() override;

    void start();
    bool isRunning() const;
    // Requests the stop, then blocks until the function has returned.
    bool wait();
    // Only sets the stop flag; the running function may call it on itself.
    void requestStop();
    bool isStopRequested() const;

signals:
    void finished();

private:
    std::atomic_bool m_stopRequested { false };
    ThreadWorker *m_worker = nullptr;
};
