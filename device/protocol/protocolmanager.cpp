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
    m_searchedUpTo.fill(0, m_formats.size());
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
    m_read = 0;
    m_searchedUpTo.fill(0);
}

int ProtocolManager::bufferedSize() const
{
    return m_buffer.size() - m_read;
}

quint64 ProtocolManager::frameDelivery() const
{
    return m_frameDelivery;
}

void ProtocolManager::ondataReceived(QByteArray bytes)
{
    m_buffer.append(bytes);
    const quint64 delivery = m_connection ? m_connection->receivedDeliveryCount() : 0;
    const QPointer<ProtocolManager> self(this);
    for (;;) {
        int endAt = -1;
        AbstractProtocolFormat *format = formatWithFirstEnd(&endAt);
        if (!format)
            break;
        m_frameDelivery = delivery;
        // Cuts the frame and everything before it by moving the read position past it; the
        // frame leaves through the format's CompleteCommand, which may run the whole reply
        // handling of the protocol (and even empty this buffer).
        format->takeFrame(m_buffer, &m_read, endAt);
        if (!self)
            return;
    }
    dropReadBytes();
    dropOverflow();
}

AbstractProtocolFormat *ProtocolManager::formatWithFirstEnd(int *endAt)
{
    AbstractProtocolFormat *chosen = nullptr;
    for (int i = 0; i < m_formats.size(); ++i) {
        const QByteArray &marker = m_endMarkers.at(i);
        // Resume where the last search for this marker stopped: before that point the unread
        // bytes hold none (a marker may straddle the end of what was searched).
        const int from = qMax(m_read, m_searchedUpTo.at(i) - (marker.size() - 1));
        const int at = AbstractProtocolFormat::find(m_buffer, marker, from, m_buffer.size());
        m_searchedUpTo[i] = at >= 0 ? at : m_buffer.size();
        // On equal positions the earlier format wins.
        if (at >= 0 && (!chosen || at < *endAt)) {
            chosen = m_formats.at(i);
            *endAt = at;
        }
    }
    return chosen;
}

void ProtocolManager::dropReadBytes()
{
    if (m_read == 0)
        return;
    if (m_read >= m_buffer.size()) {
        clearBuffer();
        return;
    }
    // Move what is left to the front once per delivery, not once per frame.
    m_buffer.remove(0, m_read);
    for (int &searched : m_searchedUpTo)
        searched = qMax(0, searched - m_read);
    m_read = 0;
}

void ProtocolManager::dropOverflow()
{
    if (bufferedSize() <= maxBufferSize)
        return;
    const int dropped = bufferedSize();
    clearBuffer();
    emit warning(QStringLiteral("Receive buffer"),
                 QStringLiteral("%1 bytes without a frame end dropped").arg(dropped));
}
