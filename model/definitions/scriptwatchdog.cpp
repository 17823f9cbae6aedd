/*
 * Runs a timer thread beside the engine's own. arm(), disarm() and the destructor change the
 * shared flags under one mutex, and run() sleeps on the condition variable until a flag or the
 * deadline concerns it.
 */
#include "model/definitions/scriptwatchdog.h"

#include <QJSEngine>

// The thread starts here, which works because m_thread is declared last, after the members run()
// uses.
ScriptWatchdog::ScriptWatchdog(QJSEngine *engine)
    : m_engine(engine)
    , m_thread(&ScriptWatchdog::run, this)
{
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ScriptWatchdog::arm(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        m_armed = true;
        m_fired = false;
    }
    m_wake.notify_one();
}

bool ScriptWatchdog::disarm()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_armed = false;
    const bool fired = m_fired;
    m_fired = false;
    if (fired)
        m_engine->setInterrupted(false);
    return fired;
}

void ScriptWatchdog::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (!m_armed) {
            m_wake.wait(lock);
            continue;
        }
        // The clock is checked again because arm() may have moved the deadline while this thread
        // was retaking the mutex.
        if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed && !m_fired
            && std::chrono::steady_clock::now() >= m_deadline) {
            // Documented as safe from another thread; the engine stops at its next check.
            m_engine->setInterrupted(true);
            m_fired = true;
        }
    }
}
