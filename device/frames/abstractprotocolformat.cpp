#include "device/frames/abstractprotocolformat.h"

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

    const int removeUpTo = end + m_endMarker.size();
    int start = buffer.indexOf(m_startMarker);
    if (start < 0 || start > end) {
        // The tail of a frame whose start was lost: drop it.
        buffer.remove(0, removeUpTo);
        return QByteArray();
    }

    // A repeated start marker means the frame before it broke off; one step only.
    const int second = buffer.indexOf(m_startMarker, start + m_startMarker.size());
    if (second >= 0 && second < end)
        start = second;

    const int contentStart = start + m_startMarker.size();
    const QByteArray content = buffer.mid(contentStart, end - contentStart);
    if (consume)
        buffer.remove(0, removeUpTo);
    emit CompleteCommand(content);
    return content;
}

void AbstractProtocolFormat::registerMetaTypes()
{
    qRegisterMetaType<AbstractProtocolFormat::FormatErrorType>("AbstractProtocolFormat::FormatErrorType");
    ReceivedEventArgs::registerMetaType();
}
