/*
 * Cuts frames out of a receive buffer for the concrete formats, which build and decode them.
 * extractFrame looks for the first end marker itself, while takeFrame is handed its position; both
 * go through cutFrame and emit CompleteCommand before they return the content. The markers are
 * fixed at construction, whereas the calculator can be replaced.
 */
#include "device/frames/abstractprotocolformat.h"

#include <cstring>

AbstractProtocolFormat::AbstractProtocolFormat(const QByteArray &startMarker, const QByteArray &endMarker,
                                               KCRCCalculator *calculator)
    : QObject(nullptr)
    , m_calculator(calculator)
    , m_startMarker(startMarker)
    , m_endMarker(endMarker)
{
}

void AbstractProtocolFormat::setCalculator(KCRCCalculator *calculator)
{
    m_calculator = calculator;
}

KCRCCalculator *AbstractProtocolFormat::calculator() const
{
    return m_calculator;
}

QByteArray AbstractProtocolFormat::startMarker() const
{
    return m_startMarker;
}

QByteArray AbstractProtocolFormat::endMarker() const
{
    return m_endMarker;
}

QByteArray AbstractProtocolFormat::extractFrame(QByteArray &buffer, bool consume)
{
    const int end = buffer.indexOf(m_endMarker);
    if (end < 0)
        return QByteArray();

    int consumed = 0;
    QByteArray content;
    // Without a start marker the bytes up to and including the end marker go even when consume is
    // false; otherwise the next call would stop at the same end marker.
    if (!cutFrame(buffer, &consumed, end, &content)) {
        // The tail of a frame whose start was lost: drop it.
        buffer.remove(0, consumed);
        return QByteArray();
    }
    if (consume)
        buffer.remove(0, consumed);
    emit CompleteCommand(content);
    return content;
}

QByteArray AbstractProtocolFormat::takeFrame(const QByteArray &buffer, int *read, int end)
{
    QByteArray content;
    if (!cutFrame(buffer, read, end, &content))
        return QByteArray();
    emit CompleteCommand(content);
    return content;
}

int AbstractProtocolFormat::find(const QByteArray &bytes, const QByteArray &marker, int from, int lastStart)
{
    // Clamped so that a whole marker still fits, which also covers an empty or too short array.
    lastStart = qMin(lastStart, bytes.size() - marker.size());
    if (from > lastStart)
        return -1;
    if (marker.size() == 1) {
        const char *const data = bytes.constData();
        const void *found = std::memchr(data + from, marker.at(0), size_t(lastStart - from + 1));
        return found ? int(static_cast<const char *>(found) - data) : -1;
    }
    // fromRawData copies nothing. The window ends one marker length past lastStart, so a later
    // match cannot be found.
    const QByteArray window = QByteArray::fromRawData(bytes.constData() + from, lastStart - from + marker.size());
    const int at = window.indexOf(marker);
    return at < 0 ? -1 : from + at;
}

bool AbstractProtocolFormat::cutFrame(const QByteArray &buffer, int *read, int end, QByteArray *content) const
{
    const int from = *read;
    *read = end + m_endMarker.size();
    const int start = find(buffer, m_startMarker, from, end);
    if (start < 0)
        return false;
    // A repeated start marker means the frame before it broke off; one step only.
    const int second = find(buffer, m_startMarker, start + m_startMarker.size(), end - 1);
    // With STX A B STX C D ETX, end is 6 and second is 3, so the content is the two bytes from 4,
    // C D. A third start marker would stay in the content.
    const int contentStart = (second >= 0 ? second : start) + m_startMarker.size();
    *content = buffer.mid(contentStart, end - contentStart);
    return true;
}

void AbstractProtocolFormat::registerMetaTypes()
{
    qRegisterMetaType<AbstractProtocolFormat::FormatErrorType>("AbstractProtocolFormat::FormatErrorType");
    ReceivedEventArgs::registerMetaType();
}
