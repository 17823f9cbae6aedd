#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class JSConsole;
class QJSEngine;
class QObject;

// Evaluates the small functions carried as text by field descriptions and calls them with
// values from the application. A script error comes back as the engine's error value.
class FunctionExecutionSupport
{
public:
    explicit FunctionExecutionSupport(QObject *parent = nullptr);
    virtual ~FunctionExecutionSupport();

    FunctionExecutionSupport(const FunctionExecutionSupport &) = delete;
    FunctionExecutionSupport &operator=(const FunctionExecutionSupport &) = delete;

    // The one evaluator of the process, created on first use.
    static FunctionExecutionSupport *instance();

    QJSValue callFunction(const QString &function, const QVariant &value, const QString &extra = QString());
    QJSValue callFunctionWithList(const QString &function, const QVariant &value,
                                  const QList<QVariant> &values, const QString &extra = QString());

private:
    QJSValue toScriptValue(const QVariant &value) const;

    QPointer<QJSEngine> m_engine;
    QPointer<JSConsole> m_console;
};
