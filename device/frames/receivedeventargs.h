#pragma once

#include <QByteArray>
#include <QMetaType>

// One decoded reply: its two-letter command and the rest of its payload. A frame that
// failed the format's checks decodes to an empty command.
class ReceivedEventArgs
{
public:
    ReceivedEventArgs(const QByteArray &command = QByteArray(), const QByteArray &data = QByteArray());

    QByteArray command;
    QByteArray data;

    static void registerMetaType();
};

Q_DECLARE_METATYPE(ReceivedEventArgs)
