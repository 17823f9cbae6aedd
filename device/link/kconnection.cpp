/*
 * Funnels both directions of a link's traffic through one report step, which masks the bytes, logs
 * them, emits info and returns the masked form. Each direction keeps its own masker, so
 * interleaved sends and receipts don't disturb each other's masking state.
 */
#include "device/link/kconnection.h"

Q_LOGGING_CATEGORY(lcDeviceFrames, "zw.device.frames", QtWarningMsg)

KConnection::KConnection(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<KConnectionType>("KConnectionType");
}

bool KConnection::captureEnabled() const
{
    return m_captureEnabled;
}

void KConnection::setCaptureEnabled(bool enabled)
{
    m_captureEnabled = enabled;
}

QByteArray KConnection::reportSent(const QByteArray &bytes)
{
    return report(QStringLiteral("send"), m_sendMasker, bytes);
}

quint64 KConnection::receivedDeliveryCount() const
{
    return m_receivedDeliveries;
}

QByteArray KConnection::reportReceived(const QByteArray &bytes)
{
    // Counted before info is emitted, so a directly connected slot already sees this delivery's
    // number.
    ++m_receivedDeliveries;
    return report(QStringLiteral("Recv"), m_receiveMasker, bytes);
}

QByteArray KConnection::report(const QString &header, SecretMasker &masker, const QByteArray &bytes)
{
    const QByteArray masked = masker.mask(bytes);
    const QString text = QString::fromLatin1(masked);
    qCDebug(lcDeviceFrames).noquote() << header << text;
    emit info(header, text);
    return masked;
}

void KConnection::resetTrafficMasking()
{
    // The delivery count is not reset here, so it keeps rising across connections.
    m_sendMasker = SecretMasker();
    m_receiveMasker = SecretMasker();
}
