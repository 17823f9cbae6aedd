#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class JSConsole;
class ScriptWatchdog;
class QJSEngine;
class QObject;

// Evaluates the small functions carried as text by field descriptions and calls them with
// values from the application. A script error comes back as the engine's error value, as
// does an evaluation that runs past the time limit (it is interrupted) and a function text
// that names one of the engine's built-in functions (they are never called from here).
class FunctionExecutionSupport
{
public:
    explicit FunctionExecutionSupport(QObject *parent = nullptr);
    virtual ~FunctionExecutionSupport();

    FunctionExecutionSupport(const FunctionExecutionSupport &) = delete;
    FunctionExecutionSupport &operator=(const FunctionExecutionSupport &) = delete;

    // The one evaluator of the process, created on first use.
    static FunctionExecutionSupport *instance();

    static constexpr int defaultTimeLimit = 1000; // milliseconds per call
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    // Tests only: the limit of every evaluator made from now on and of the shared one, so that
    // a machine too busy to run a short function within a second does not interrupt it.
    static void setDefaultTimeLimitForTests(int milliseconds);
    int timeLimit() const { return m_timeLimit; }

    QJSValue callFunction(const QString &function, const QVariant &value, const QString &extra = QString());
    QJSValue callFunctionWithList(const QString &function, const QVariant &value,
                                  const QList<QVariant> &values, const QString &extra = QString());

private:
    QJSValue toScriptValue(const QVariant &value) const;

    QPointer<QJSEngine> m_engine;
    QPointer<JSConsole> m_console;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
    QJSValue m_calls;
    QJSValue m_isBuiltIn;
    QJSValue m_callThrough;
    int m_timeLimit;
    int m_callDepth = 0;
};
