#pragma once

#include "device/link/secretmasker.h"
#include "model/records/kconnectiontype.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcDeviceFrames)

// A byte link to a scanner. It moves bytes only: framing, checksums and the request queue
// belong to the protocol classes. Every byte that passes is reported through info() with
// the device password masked.
class KConnection : public QObject
{
    Q_OBJECT

public:
    explicit KConnection(QObject *parent = nullptr);

    Q_INVOKABLE virtual bool reopen() = 0;
    Q_INVOKABLE virtual bool open(const QString &device) = 0;
    Q_INVOKABLE virtual bool open(const QString &device, long extra) = 0;
    Q_INVOKABLE virtual void close() = 0;
    Q_INVOKABLE virtual bool isConnected() = 0;
    Q_INVOKABLE virtual qlonglong send(const QByteArray &data) = 0;
    Q_INVOKABLE virtual void flush() = 0;
    Q_INVOKABLE virtual KConnectionType connectionType() = 0;
    Q_INVOKABLE virtual QString deviceName() = 0;
    Q_INVOKABLE virtual long deviceExtra() = 0;
    virtual QString errorString() = 0;
    virtual void debugWrite(const QString &text) = 0;

    // How many deliveries of received bytes (dataReceived) have begun on this link. A request
    // written during the delivery numbered N cannot be answered by a frame of deliveries up to N.
    quint64 receivedDeliveryCount() const;

    // Diagnostic capture files of the serial link; off unless switched on by hand.
    bool captureEnabled() const;
    void setCaptureEnabled(bool enabled);

signals:
    void connected();
    void connecting();
    void disconnected();
    void disconnecting();
    void connectionFailed();
    void dataReceived(QByteArray bytes);
    void dataSentCount(qlonglong count);
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);

protected:
    // Both return the bytes with the password masked, after reporting them as "send" or
    // "Recv"; the masked form is also what goes into capture files. Links call
    // reportReceived right before they deliver the bytes with dataReceived.
    QByteArray reportSent(const QByteArray &bytes);
    QByteArray reportReceived(const QByteArray &bytes);
    // A new connection starts both streams outside any frame.
    void resetTrafficMasking();

private:
    QByteArray report(const QString &header, SecretMasker &masker, const QByteArray &bytes);

    bool m_captureEnabled = false;
    quint64 m_receivedDeliveries = 0;
    SecretMasker m_sendMasker;
    SecretMasker m_receiveMasker;
};
