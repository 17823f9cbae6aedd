/*
 * Reports the traffic of a byte link. Each chunk passes through the masker of its own direction,
 * and the masked text goes to the debug log, to the info signal and back to the caller. Replacing
 * both maskers for a new connection drops whatever state the old streams left in them.
 */
#include "kconnection.h"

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
    const QByteArray masked = m_sendMasker.mask(bytes);
    const QString text = QString::fromLatin1(masked);
    qCDebug(lcDeviceFrames).noquote() << "send" << text;
    emit info(QStringLiteral("send"), text);
    return masked;
}

QByteArray KConnection::reportReceived(const QByteArray &bytes)
{
    const QByteArray masked = m_receiveMasker.mask(bytes);
    const QString text = QString::fromLatin1(masked);
    qCDebug(lcDeviceFrames).noquote() << "Recv" << text;
    emit info(QStringLiteral("Recv"), text);
    return masked;
}

void KConnection::resetTrafficMasking()
{
    m_sendMasker = SecretMasker();
    m_receiveMasker = SecretMasker();
}
