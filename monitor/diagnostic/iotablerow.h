#pragma once

#include <QMetaType>
#include <QQueue>
#include <QString>

// One terminal of the I/O table: its fixed name, the signal the configuration gives it,
// whether it is an output, its state and its last states (oldest first).
struct IOTableRow {
    QString terminal;
    QString signal;
    bool output = false;
    bool state = false;
    QQueue<bool> history;

    bool operator==(const IOTableRow &other) const
    {
        return terminal == other.terminal && signal == other.signal && output == other.output
            && state == other.state && history == other.history;
    }
    bool operator!=(const IOTableRow &other) const { return !(*this == other); }

    // Registers the history type under the name "QQueue<bool>".
    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(QQueue<bool>)
