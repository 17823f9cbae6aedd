#include "model/definitions/functionexecutionsupport.h"

#include "model/definitions/jsconsole.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>

namespace {

FunctionExecutionSupport *s_instance = nullptr;
bool s_tearingDown = false;

void destroyInstance()
{
    s_tearingDown = true;
    delete s_instance;
    s_instance = nullptr;
    s_tearingDown = false;
}

// Deferred while events still run (a script may be on the stack), immediate once the
// application is shutting down and no event loop will deliver the deletion.
void release(QObject *object)
{
    if (!object)
        return;
    if (!s_tearingDown && QCoreApplication::instance() && !QCoreApplication::closingDown())
        object->deleteLater();
    else
        delete object;
}

} // namespace

FunctionExecutionSupport::FunctionExecutionSupport(QObject *parent)
    : m_engine(new QJSEngine(parent))
    , m_console(new JSConsole(parent))
{
    QQmlEngine::setObjectOwnership(m_console, QQmlEngine::CppOwnership);
    m_engine->globalObject().setProperty(QStringLiteral("console"), m_engine->newQObject(m_console));
}

FunctionExecutionSupport::~FunctionExecutionSupport()
{
    release(m_engine);
    release(m_console);
}

FunctionExecutionSupport *FunctionExecutionSupport::instance()
{
    if (!s_instance) {
        s_instance = new FunctionExecutionSupport(nullptr);
        // Torn down with the application object, while Qt is still there for the engine.
        qAddPostRoutine(destroyInstance);
    }
    return s_instance;
}

QJSValue FunctionExecutionSupport::callFunction(const QString &function, const QVariant &value, const QString &extra)
{
    return callFunctionWithList(function, value, QList<QVariant>(), extra);
}

QJSValue FunctionExecutionSupport::callFunctionWithList(const QString &function, const QVariant &value,
                                                        const QList<QVariant> &values, const QString &extra)
{
    QJSValue callee;
    if (m_engine)
        callee = m_engine->evaluate(QLatin1Char('(') + function + QLatin1Char(')'), QString(), 1);

    QJSValueList arguments;
    arguments.append(toScriptValue(value));
    for (const QVariant &further : values)
        arguments.append(toScriptValue(further));
    if (!extra.isEmpty())
        arguments.append(QJSValue(extra));

    if (callee.isError())
        return callee;
    return callee.call(arguments);
}

QJSValue FunctionExecutionSupport::toScriptValue(const QVariant &value) const
{
    switch (value.type()) {
    case QVariant::Double:
        return QJSValue(value.toDouble());
    case QVariant::String: {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("0x"))) {
            bool ok = false;
            const int number = text.toInt(&ok, 0);
            if (ok)
                return QJSValue(number);
        }
        return QJSValue(text);
    }
    default:
        return QJSValue(value.toInt());
    }
}
