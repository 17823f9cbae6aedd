#include "device/frames/safetyprotocolformat.h"

#include "device/link/kcrccalculator.h"
#include "device/link/secretmasker.h"
#include "model/definitions/pluginsmanager.h"

#include <QList>

namespace {
constexpr int crcWidth = 4;
constexpr int lengthWidth = 4;
constexpr int frameOverhead = 10;   // STX, length field, CRC, ETX
constexpr int markerAndCrcSize = 6; // STX, CRC, ETX

QString maskedText(const QByteArray &frame)
{
    return QString::fromLatin1(SecretMasker::maskSecrets(frame));
}
}

SafetyProtocolFormat::SafetyProtocolFormat(KCRCCalculator *calculator)
    : AbstractProtocolFormat(QByteArray(1, '\x02'), QByteArray(1, '\x03'), calculator)
{
}

QByteArray SafetyProtocolFormat::encodeFrame(const QByteArray &payload)
{
    // A format that only cuts frames has no calculator and cannot build one.
    if (!calculator())
        return QByteArray();
    QByteArray body;
    body.reserve(payload.size() + frameOverhead);
    body.append(toUpperHex(payload.size() + frameOverhead, lengthWidth));
    body.append(payload);

    QByteArray frame = startMarker();
    frame.append(body);
    frame.append(calculator()->calculate(body, crcWidth));
    frame.append(endMarker());
    return frame;
}

ReceivedEventArgs SafetyProtocolFormat::decodeFrame(const QByteArray &frame)
{
    ReceivedEventArgs result;
    if (frame.size() < minimumFrameSize) {
        emit errorDetected(CommandMinError, frame);
        return result;
    }
    QByteArray rest = frame;
    if (!checkCrc(rest))
        return result;
    if (!checkCommandSize(rest))
        return result;
    result.command = rest.left(2);
    result.data = rest.mid(2);
    return result;
}

bool SafetyProtocolFormat::checkCrc(QByteArray &frame)
{
    const QByteArray received = frame;
    const QByteArray receivedCrc = frame.right(crcWidth);
    frame.chop(crcWidth);
    // Without a calculator nothing can be verified: every frame fails the comparison.
    const QByteArray computedCrc = calculator() ? calculator()->calculate(frame, crcWidth) : QByteArray();

    if (isCrcCheckRequired(frame) && receivedCrc != computedCrc) {
        emit error(QStringLiteral("data"), maskedText(received));
        emit error(QStringLiteral("CRC error"), QStringLiteral("raw:%1, correct:%2")
                                                    .arg(QString::fromLatin1(receivedCrc),
                                                         QString::fromLatin1(computedCrc)));
        emit errorDetected(CRCError, received);
        return false;
    }
    return true;
}

bool SafetyProtocolFormat::checkCommandSize(QByteArray &frame)
{
    const int length = hexToInt(frame.left(lengthWidth), 0, false);
    if (frame.size() == length - markerAndCrcSize) {
        frame.remove(0, lengthWidth);
        return true;
    }
    emit error(QStringLiteral("data"), maskedText(frame));
    emit error(QStringLiteral("Commandsize error"), QStringLiteral("cmd:%0 raw:%1 correct:%2")
                                                        .arg(maskedText(frame), QString::number(length),
                                                             QString::number(length - markerAndCrcSize)));
    emit errorDetected(CommandSizeError, frame);
    return false;
}

bool SafetyProtocolFormat::isCrcCheckRequired(QByteArray frame)
{
    bool required = true;
    if (!m_sensorSupported) {
        required = false;
    } else if (m_connectionType == EthernetConnectionType && frame.mid(4, 2) == "VR"
               && frame.size() >= 117 && frame.size() <= 125) {
        const QList<QByteArray> items = frame.mid(10, 59).split(',');
        QList<QByteArray> parts;
        for (const QByteArray &item : items) {
            if (!item.isEmpty())
                parts.append(item);
        }
        if (parts.size() >= 2)
            required = PluginsManager::isSupportedModelFirmware(QString::fromLatin1(parts.at(0).trimmed()),
                                                                QString::fromLatin1(parts.at(1).trimmed()));
    }

    if (!required && !m_waiverReported) {
        m_waiverReported = true;
        emit warn(QStringLiteral("CRC check waived"),
                  QStringLiteral("Reply checksums of %1 firmware %2 are not compared on this Ethernet link; "
                                 "only the frame length is checked")
                      .arg(QLatin1String(PluginsManager::UnsupportedModel),
                           QLatin1String(PluginsManager::UnsupportedFirmware)));
    }
    return required;
}

void SafetyProtocolFormat::setConnectionType(KConnectionType type)
{
    m_connectionType = type;
    m_waiverReported = false;
    updateSensorSupported();
}

void SafetyProtocolFormat::setDeviceTexts(const QString &model, const QString &firmware)
{
    m_deviceModel = model;
    m_deviceFirmware = firmware;
    updateSensorSupported();
}

KConnectionType SafetyProtocolFormat::connectionType() const
{
    return m_connectionType;
}

bool SafetyProtocolFormat::isSensorSupported() const
{
    return m_sensorSupported;
}

void SafetyProtocolFormat::updateSensorSupported()
{
    m_sensorSupported = PluginsManager::isSupportedOnLink(m_connectionType, m_deviceModel, m_deviceFirmware);
}

QByteArray toUpperHex(int value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

int hexToInt(const QByteArray &text, int width, bool fromRight)
{
    QByteArray digits = text;
    if (width > 0)
        digits = fromRight ? text.right(width) : text.left(width);
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : 0;
}

long hexToLong(const QByteArray &text)
{
    bool ok = false;
    const long value = text.toLong(&ok, 16);
    return ok ? value : 0;
}

qlonglong hexToLongLong(const QByteArray &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 16);
    return ok ? value : 0;
}

short hexToShort(const QByteArray &text)
{
    return short(quint16(hexToLong(text) & 0xFFFF));
}
