/*
 * Finds the signals of each object through its meta-object, attaches one QSignalSpy to each, and
 * answers all questions by going through those spies.
 */
#include "signalrecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(const QList<QObject *> &objects)
{
    for (QObject *object : objects) {
        const QMetaObject *meta = object->metaObject();
        // Method indexes start with the inherited ones, so beginning at QObject's own count skips
        // signals such as destroyed().
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // Only the bare name is kept, so count() by name adds up overloads of a signal.
            m_watches.push_back({object, QString::fromLatin1(method.name()),
                std::make_unique<QSignalSpy>(object, method)});
        }
    }
}

int SignalRecorder::count() const
{
    int total = 0;
    for (const Watch &watch : m_watches)
        total += watch.spy->count();
    return total;
}

QStringList SignalRecorder::emitted() const
{
    QStringList names;
    for (const Watch &watch : m_watches) {
        // Reads the class name from the object, which must therefore still exist.
        for (int i = 0; i < watch.spy->count(); ++i)
            names.append(QString::fromLatin1(watch.object->metaObject()->className()) + "::" + watch.name);
    }
    return names;
}

int SignalRecorder::count(const QObject *object, const char *signalName) const
{
    int total = 0;
    for (const Watch &watch : m_watches) {
        if (watch.object == object && watch.name == QLatin1String(signalName))
            total += watch.spy->count();
    }
    return total;
}

void SignalRecorder::clear()
{
    for (Watch &watch : m_watches)
        watch.spy->clear();
}
