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

signals:
    void onSafetyDataReceived(QByteArray bytes);
    void onSharpDataReceived(QByteArray bytes);
    void warning(QString header, QString message);

public slots:
    void ondataReceived(QByteArray bytes);

private:
    AbstractProtocolFormat *formatWithFirstEnd(int *endAt) const;
    void dropOverflow();

    QPointer<KConnection> m_connection;
    QByteArray m_buffer;
    // The buffer up to here holds no end marker of any format; a new piece is searched
    // from here on instead of from the front.
    int m_searchedUpTo = 0;
    QVector<AbstractProtocolFormat *> m_formats;
    QVector<QByteArray> m_endMarkers; // of m_formats, in the same order
};
