#include "model/definitions/functionexecutionsupport.h"

#include "model/definitions/jsconsole.h"
#include "model/definitions/scriptwatchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>

namespace {

FunctionExecutionSupport *s_instance = nullptr;
bool s_tearingDown = false;
int s_defaultTimeLimit = FunctionExecutionSupport::defaultTimeLimit;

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

// Built before any field function runs, so later scripts cannot change what it holds: the
// set of the engine's built-in functions (those reachable from the global object: its
// functions, their prototypes' methods, and the methods of objects such as Math), and a
// caller that calls a function from inside a script, where every function has a caller.
const char callsScript[] = R"((function (global) {
    var apply = Reflect.apply, has = Set.prototype.has, builtIns = new Set();
    function collect(object, depth) {
        if (object === null || object === undefined || depth > 2)
            return;
        var names = Object.getOwnPropertyNames(object);
        for (var i = 0; i < names.length; ++i) {
            var d = Object.getOwnPropertyDescriptor(object, names[i]);
            var values = d ? [d.value, d.get, d.set] : [];
            for (var j = 0; j < values.length; ++j) {
                var v = values[j];
                if (typeof v === 'function' && !builtIns.has(v)) {
                    builtIns.add(v);
                    collect(v, depth + 1);
                    collect(v.prototype, depth + 1);
                } else if (v !== null && typeof v === 'object' && depth === 0) {
                    collect(v, depth + 1);
                }
            }
        }
    }
    collect(global, 0);
    return {
        isBuiltIn: function (f) { return apply(has, builtIns, [f]); },
        call: function (f, args) { return apply(f, undefined, args); }
    };
}))";

} // namespace

FunctionExecutionSupport::FunctionExecutionSupport(QObject *parent)
    : m_engine(new QJSEngine(parent))
    , m_console(new JSConsole(parent))
    , m_timeLimit(s_defaultTimeLimit)
{
    QQmlEngine::setObjectOwnership(m_console, QQmlEngine::CppOwnership);
    m_engine->globalObject().setProperty(QStringLiteral("console"), m_engine->newQObject(m_console));
    m_watchdog = std::make_unique<ScriptWatchdog>(m_engine);
    m_calls = m_engine->evaluate(QLatin1String(callsScript)).call({m_engine->globalObject()});
    m_isBuiltIn = m_calls.property(QStringLiteral("isBuiltIn"));
    m_callThrough = m_calls.property(QStringLiteral("call"));
}

FunctionExecutionSupport::~FunctionExecutionSupport()
{
    m_watchdog.reset();
    release(m_engine);
    release(m_console);
}

void FunctionExecutionSupport::setDefaultTimeLimitForTests(int milliseconds)
{
    s_defaultTimeLimit = milliseconds;
    if (s_instance)
        s_instance->setTimeLimit(milliseconds);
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
    if (!m_engine)
        return QJSValue();

    QJSValueList arguments;
    arguments.append(toScriptValue(value));
    for (const QVariant &further : values)
        arguments.append(toScriptValue(further));
    if (!extra.isEmpty())
        arguments.append(QJSValue(extra));

    // The watchdog times the outermost call only: evaluating and calling together.
    if (m_callDepth++ == 0)
        m_watchdog->arm(m_timeLimit);
    QJSValue result = m_engine->evaluate(QLatin1Char('(') + function + QLatin1Char(')'), QString(), 1);
    if (!result.isError()) {
        // Built-in functions (eval, Function, bound natives …) are not meant to be called with
        // field values, and some of them break the engine when called from outside a script.
        if (result.isCallable() && m_isBuiltIn.call({result}).toBool()) {
            result = m_engine->newErrorObject(QJSValue::TypeError,
                                              QStringLiteral("a built-in function cannot be a field function"));
        } else {
            QJSValue list = m_engine->newArray(uint(arguments.size()));
            for (int i = 0; i < arguments.size(); ++i)
                list.setProperty(quint32(i), arguments.at(i));
            result = m_callThrough.call({result, list});
        }
    }
    if (--m_callDepth == 0 && m_watchdog->disarm())
        result = m_engine->newErrorObject(QJSValue::RangeError,
                                          QStringLiteral("the function ran longer than %1 ms").arg(m_timeLimit));
    return result;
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
