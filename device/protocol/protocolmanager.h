#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class AbstractProtocol;
class AbstractProtocolFormat;
class KConnection;

// Collects the bytes of one link and cuts complete frames of both command sets out of
// them: STX/ETX frames leave as onSafetyDataReceived, '#' frames as onSharpDataReceived,
// each with the content between its markers, in the order they arrived.
class ProtocolManager : public QObject
{
    Q_OBJECT

public:
    explicit ProtocolManager(AbstractProtocol *parent);
    ~ProtocolManager() override;

    void setConnection(KConnection *connection);
    void clearBuffer();
    int bufferedSize() const;

    // A peer that never sends an end marker cannot grow the buffer past this; the largest
    // frame of either set is below 5 KiB.
    static constexpr int maxBufferSize = 64 * 1024;

    // The link's delivery (KConnection::receivedDeliveryCount) that completed the frame now
    // being handed on; 0 without a link.
    quint64 frameDelivery() const;

signals:
    void onSafetyDataReceived(QByteArray bytes);
    void onSharpDataReceived(QByteArray bytes);
    void warning(QString header, QString message);

public slots:
    void ondataReceived(QByteArray bytes);

private:
    AbstractProtocolFormat *formatWithFirstEnd(int *endAt);
    void dropReadBytes();
    void dropOverflow();

    QPointer<KConnection> m_connection;
    quint64 m_frameDelivery = 0;
    // Received bytes; those before m_read are cut into frames already. Frames advance the read
    // position, and the bytes are moved to the front only once a delivery is handled.
    QByteArray m_buffer;
    int m_read = 0;
    // Per format: the buffer up to here holds no end marker of that format after the read
    // position (or its first one starts here), so the next search resumes here.
    QVector<int> m_searchedUpTo;
    QVector<AbstractProtocolFormat *> m_formats;
    QVector<QByteArray> m_endMarkers; // of m_formats, in the same order
};
