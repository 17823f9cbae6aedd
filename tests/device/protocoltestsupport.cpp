/*
 * Test helpers for the protocol engine: an engine on the STX/ETX format, a decoder that judges
 * replies by their last two characters, a link that refuses writes, and a recorder of the engine's
 * signals. A test gives the engine a decoder and a connection, queues commands and then reads the
 * plain lists the helpers fill. The lists grow in order of arrival and are not cleared here.
 */
#include "protocoltestsupport.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/protocol/protocolmanager.h"

StxTestProtocol::StxTestProtocol(QObject *parent)
    : AbstractProtocol(parent)
{
    setFormat(new SafetyProtocolFormat(nullptr));
}

void StxTestProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    if (connection) {
        // UniqueConnection matters when a connection is set again on the same engine: a second
        // plain connect would deliver each received frame twice. A null connection adds no wiring.
        connect(protocolManager(), &ProtocolManager::onSafetyDataReceived, this, &StxTestProtocol::ondataRecived,
                Qt::UniqueConnection);
    }
}

void StxTestProtocol::startRecording()
{
    setRecording(true);
    clearRecordedReplies();
}

void StxTestProtocol::stopRecording()
{
    setRecording(false);
}

StatusDecoder::StatusDecoder(QObject *parent)
    : AbstractProtocolCommand(parent)
{
}

bool StatusDecoder::decodeReply(const ReceivedEventArgs &reply)
{
    decoded.append(reply.command + reply.data);
    // right(2) returns the whole text when it is shorter, so an empty or one-character reply fails
    // the test for "00" and is rejected.
    const QByteArray status = reply.data.right(2);
    if (status != "00") {
        emit errorDetected(StatusError, reply, status);
        return false;
    }
    emit accepted(reply.command);
    return true;
}

RefusingConnection::RefusingConnection(QObject *parent)
    : KConnection(parent)
{
}

bool RefusingConnection::reopen()
{
    return true;
}

bool RefusingConnection::open(const QString &)
{
    return true;
}

bool RefusingConnection::open(const QString &, long)
{
    return true;
}

void RefusingConnection::close()
{
}

bool RefusingConnection::isConnected()
{
    return true;
}

qlonglong RefusingConnection::send(const QByteArray &data)
{
    // The frame is kept before it is refused, so a test can count the attempts although send()
    // reports -1 each time.
    attempts.append(data);
    return -1;
}

void RefusingConnection::flush()
{
}

KConnectionType RefusingConnection::connectionType()
{
    return SerialConnectionType;
}

QString RefusingConnection::deviceName()
{
    return QStringLiteral("refusing");
}

long RefusingConnection::deviceExtra()
{
    return 0;
}

QString RefusingConnection::errorString()
{
    return QStringLiteral("Input/output error");
}

void RefusingConnection::debugWrite(const QString &text)
{
    debugLines.append(text);
}

EngineRecorder::EngineRecorder(AbstractProtocol *protocol)
    : QObject(protocol)
{
    connect(protocol, &AbstractProtocol::retryCountError, this, [this] { events << QStringLiteral("retryCountError"); });
    connect(protocol, &AbstractProtocol::allCommandsSent, this, [this] { events << QStringLiteral("allCommandsSent"); });
    connect(protocol, &AbstractProtocol::allCommandsReceived, this,
            [this] { events << QStringLiteral("allCommandsReceived"); });
    connect(protocol, &AbstractProtocol::warning, this, [this](const QString &header, const QString &text) {
        events << QStringLiteral("warning:%1:%2").arg(header, text);
    });
    connect(protocol, &AbstractProtocol::errorDetected, this,
            [this](const QString &header, const ReceivedEventArgs &reply, const QByteArray &status) {
                // The multi-argument arg() fills the places in one pass, so a "%1" inside reply
                // data stays as it is.
                events << QStringLiteral("errorDetected:%1:%2%3:%4")
                              .arg(header, QString::fromLatin1(reply.command), QString::fromLatin1(reply.data),
                                   QString::fromLatin1(status));
            });
}

QStringList EngineRecorder::warnings() const
{
    QStringList found;
    for (const QString &event : events) {
        // 8 is the length of "warning:", so "warning:Link:No reply" is returned as "Link:No
        // reply".
        if (event.startsWith(QLatin1String("warning:")))
            found << event.mid(8);
    }
    return found;
}

int EngineRecorder::count(const QString &event) const
{
    // Matches whole entries: a bare name finds signals recorded without texts, while a warning
    // needs its header and text too.
    return events.count(event);
}
