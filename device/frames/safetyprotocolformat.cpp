/*
 * Builds and decodes STX/ETX frames that carry a length field and a CRC, and reads hexadecimal
 * fields. decodeFrame takes the content without markers and passes one working copy through
 * checkCrc, which removes the CRC digits, and then through checkCommandSize, which removes the
 * length field, so this order is fixed. Whether a CRC mismatch counts depends on the link type and
 * the device texts, which the setters turn into m_sensorSupported. Failures are reported by
 * signals and yield an empty result.
 */
#include "device/frames/safetyprotocolformat.h"

#include "device/link/kcrccalculator.h"
#include "device/link/secretmasker.h"
#include "model/definitions/pluginsmanager.h"

#include <QList>

#include <algorithm>
#include <limits>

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
    // The length covers the whole frame, markers included: a payload of 4 bytes gives 14, sent as
    // 000E.
    body.append(toUpperHex(payload.size() + frameOverhead, lengthWidth));
    body.append(payload);

    QByteArray frame = startMarker();
    frame.append(body);
    // The CRC covers length field and payload but not STX, which is why body is kept apart from
    // frame until here.
    frame.append(calculator()->calculate(body, crcWidth));
    frame.append(endMarker());
    return frame;
}

ReceivedEventArgs SafetyProtocolFormat::decodeFrame(const QByteArray &frame)
{
    ReceivedEventArgs result;
    // The frame arrives without its markers, so 12 bytes leave at least 4 for the payload beside
    // the length field and the CRC.
    if (frame.size() < minimumFrameSize) {
        emit errorDetected(CommandMinError, frame);
        return result;
    }
    // A frame holds one start marker, the one before it: a further one inside means a broken
    // frame ran into the next, and the log masker (which restarts at every start marker)
    // would no longer cut the frame where the decoder does.
    if (frame.contains(startMarker())) {
        emit error(QStringLiteral("Commandsize error"),
                   QStringLiteral("start marker inside a frame of %1 bytes").arg(frame.size()));
        emit errorDetected(CommandSizeError, frame);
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
    // Kept whole because frame loses its CRC digits next, while the error signals carry the bytes
    // as received.
    const QByteArray received = frame;
    const QByteArray receivedCrc = frame.right(crcWidth);
    frame.chop(crcWidth);
    // Without a calculator nothing can be verified: every frame fails the comparison.
    const QByteArray computedCrc = calculator() ? calculator()->calculate(frame, crcWidth) : QByteArray();

    // isCrcCheckRequired runs first, so its waiver warning can appear even for a frame whose CRC
    // matches. It sees the frame without the CRC but still with the length field.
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
    // The length field is written in upper-case digits like the CRC; a lower-case one is not ours.
    const QByteArray lengthField = frame.left(lengthWidth);
    const bool upperCase = std::none_of(lengthField.cbegin(), lengthField.cend(),
                                        [](char c) { return c >= 'a' && c <= 'f'; });
    // A rejected length field counts as 0, which asks for a size of -6 and cannot match. For 4
    // payload bytes the field reads 14, and 14 - 6 equals the 8 bytes of length field and payload
    // left here.
    const int length = upperCase ? hexToInt(lengthField, 0, false) : 0;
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

// An unsupported sensor waives the check at once. Otherwise it stays required, except that on
// Ethernet a VR reply of 117 to 125 bytes is judged by the model and firmware texts it carries
// itself.
bool SafetyProtocolFormat::isCrcCheckRequired(QByteArray frame)
{
    bool required = true;
    if (!m_sensorSupported) {
        required = false;
    } else if (m_connectionType == EthernetConnectionType && frame.mid(4, 2) == "VR"
               && frame.size() >= 117 && frame.size() <= 125) {
        // Offset 10 counts from the start of the length field. Empty items are skipped, and with
        // fewer than two texts left the check stays required.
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

    // The warning is given once until setConnectionType clears the flag; setDeviceTexts leaves the
    // flag as it is.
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

// Pads with zeros on the left and does not cut: 10 with width 4 gives 000A, while a value that
// needs more digits comes out longer than width.
QByteArray toUpperHex(int value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

namespace {

// The one reader of hexadecimal fields: a field is exactly its characters, every one of
// them 0-9, A-F or a-f (no sign, blank, prefix or NUL), and its value must fit in max.
// Anything else is not a number.
bool readHexField(const QByteArray &field, quint64 max, quint64 *value)
{
    if (field.isEmpty())
        return false;
    quint64 result = 0;
    for (const char c : field) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        // Tested before multiplying, so result cannot overflow. With a max of 0x7FFFFFFF, 7FFFFFFF
        // passes, while 80000000 fails at its last digit because 0x8000000 exceeds 0x7FFFFFF.
        if (result > (max - quint64(digit)) / 16)
            return false;
        result = result * 16 + quint64(digit);
    }
    *value = result;
    return true;
}

template<typename T>
T hexValue(const QByteArray &field)
{
    quint64 value = 0;
    return readHexField(field, quint64(std::numeric_limits<T>::max()), &value) ? T(value) : T(0);
}

} // namespace

// A width of 0 takes the whole text; with a positive width, a shorter text reads 0 instead of
// being read in part.
int hexToInt(const QByteArray &text, int width, bool fromRight)
{
    if (width > 0 && text.size() < width)
        return 0;
    const QByteArray digits = width > 0 ? (fromRight ? text.right(width) : text.left(width)) : text;
    return hexValue<int>(digits);
}

long hexToLong(const QByteArray &text)
{
    return hexValue<long>(text);
}

qlonglong hexToLongLong(const QByteArray &text)
{
    return hexValue<qlonglong>(text);
}

short hexToShort(const QByteArray &text)
{
    // Keeps the low 16 bits and reads them as a signed number: FFFF becomes -1 and 8000 becomes
    // -32768.
    return short(quint16(hexToLong(text) & 0xFFFF));
}
