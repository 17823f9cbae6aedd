#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

// Interrupts a script engine whose evaluation runs past a time limit, so a function text
// that never returns cannot hang the application. One thread per watchdog waits for the
// deadline of the evaluation in progress; arm() and disarm() bracket each evaluation.
class ScriptWatchdog
{
public:
    explicit ScriptWatchdog(QJSEngine *engine);
    ~ScriptWatchdog();

    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;

    void arm(int milliseconds);
    // Ends the evaluation; the engine runs scripts again. Returns whether it was interrupted.
    bool disarm();

private:
    void run();

    QJSEngine *m_engine;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_fired = false;
    bool m_stopping = false;
    std::thread m_thread;
};
