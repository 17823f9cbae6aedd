#include "device/protocol/protocolmanager.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/frames/sharpprotocolformat.h"
#include "device/link/kconnection.h"
#include "device/protocol/abstractprotocol.h"

ProtocolManager::ProtocolManager(AbstractProtocol *parent)
    : QObject(parent)
{
    auto *safety = new SafetyProtocolFormat(nullptr);
    auto *sharp = new SharpProtocolFormat(nullptr);
    connect(safety, &AbstractProtocolFormat::CompleteCommand, this, &ProtocolManager::onSafetyDataReceived);
    connect(sharp, &AbstractProtocolFormat::CompleteCommand, this, &ProtocolManager::onSharpDataReceived);
    m_formats = {safety, sharp};
    for (AbstractProtocolFormat *format : qAsConst(m_formats))
        m_endMarkers.append(format->endMarker());
}

ProtocolManager::~ProtocolManager()
{
    qDeleteAll(m_formats);
}

void ProtocolManager::setConnection(KConnection *connection)
{
    if (m_connection) {
        disconnect(m_connection, nullptr, this, nullptr);
        m_connection = nullptr;
    }
    clearBuffer();
    if (connection) {
        m_connection = connection;
        connect(connection, &KConnection::dataReceived, this, &ProtocolManager::ondataReceived,
                Qt::UniqueConnection);
    }
}

void ProtocolManager::clearBuffer()
{
    m_buffer.clear();
    m_searchedUpTo = 0;
}

int ProtocolManager::bufferedSize() const
{
    return m_buffer.size();
}

void ProtocolManager::ondataReceived(QByteArray bytes)
{
    m_buffer.append(bytes);
    const QPointer<ProtocolManager> self(this);
    for (;;) {
        int endAt = -1;
        AbstractProtocolFormat *format = formatWithFirstEnd(&endAt);
        if (!format) {
            m_searchedUpTo = m_buffer.size();
            break;
        }
        const int before = m_buffer.size();
        // Cuts the frame and everything before it; the frame leaves through the format's
        // CompleteCommand, which may run the whole reply handling of the protocol.
        format->extractFrame(m_buffer, true);
        if (!self)
            return;
        if (m_buffer.size() == before)
            m_buffer.remove(0, endAt + format->endMarker().size());
        m_searchedUpTo = 0;
    }
    dropOverflow();
}

AbstractProtocolFormat *ProtocolManager::formatWithFirstEnd(int *endAt) const
{
    AbstractProtocolFormat *chosen = nullptr;
    for (int i = 0; i < m_formats.size(); ++i) {
        const QByteArray &marker = m_endMarkers.at(i);
        const int from = qMax(0, m_searchedUpTo - (marker.size() - 1));
        const int at = marker.size() == 1 ? m_buffer.indexOf(marker.at(0), from) : m_buffer.indexOf(marker, from);
        // On equal positions the earlier format wins.
        if (at >= 0 && (!chosen || at < *endAt)) {
            chosen = m_formats.at(i);
            *endAt = at;
        }
    }
    return chosen;
}

void ProtocolManager::dropOverflow()
{
    if (m_buffer.size() <= maxBufferSize)
        return;
    const int dropped = m_buffer.size();
    clearBuffer();
    emit warning(QStringLiteral("Receive buffer"),
                 QStringLiteral("%1 bytes without a frame end dropped").arg(dropped));
}
