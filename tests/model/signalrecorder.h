#pragma once

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Watches every signal that the given objects declare beyond QObject's own and tells which were
// emitted, so a test can say "nothing at all was emitted".
class SignalRecorder
{
public:
    explicit SignalRecorder(const QList<QObject *> &objects);

    int count() const;
    // "Class::signalName" of every emission, in no particular order.
    QStringList emitted() const;
    int count(const QObject *object, const char *signalName) const;
    void clear();

private:
    struct Watch {
        const QObject *object;
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Watch> m_watches;
};
