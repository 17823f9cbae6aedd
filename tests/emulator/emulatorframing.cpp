/*
 * Builds the two kinds of frame, cuts received bytes into frame contents and checks them.
 * cutFrames() looks only at markers, so each Cut still needs payloadOf() or sharpPayloadOf(),
 * chosen by its kind, to check the CRC.
 */
#include "emulatorframing.h"

quint16 EmulatorFraming::crc16Kermit(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        // Without the cast, a byte from 0x80 up could be sign-extended into the high half of the
        // CRC.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? quint16((crc >> 1) ^ 0x8408u) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray EmulatorFraming::crcText(const QByteArray &data)
{
    return QByteArray::number(crc16Kermit(data), 16).toUpper().rightJustified(4, '0');
}

QByteArray EmulatorFraming::stxFrame(const QByteArray &payload)
{
    // The 10 stands for two markers, four length digits and four CRC digits: a 4-byte payload
    // gives 14, written 000E.
    const QByteArray body = QByteArray::number(payload.size() + 10, 16).toUpper().rightJustified(4, '0') + payload;
    return QByteArray(1, stx) + body + crcText(body) + QByteArray(1, etx);
}

QByteArray EmulatorFraming::sharpFrame(const QByteArray &payload)
{
    const QByteArray body = QByteArray(1, sharp) + payload;
    return body + crcText(body) + QByteArray(1, lineFeed);
}

bool EmulatorFraming::payloadOf(const QByteArray &content, QByteArray *payload)
{
    if (content.size() < 12)
        return false;
    const QByteArray body = content.left(content.size() - 4);
    if (crcText(body) != content.right(4))
        return false;
    bool ok = false;
    const int length = content.left(4).toInt(&ok, 16);
    // The content lacks both markers, hence + 2: 12 characters match 000E.
    if (!ok || length != content.size() + 2)
        return false;
    *payload = body.mid(4);
    return true;
}

bool EmulatorFraming::sharpPayloadOf(const QByteArray &content, QByteArray *payload)
{
    if (content.size() < 6)
        return false;
    // The CRC covers the '#', which the cutter removed.
    const QByteArray body = QByteArray(1, sharp) + content.left(content.size() - 4);
    if (crcText(body) != content.right(4))
        return false;
    *payload = body.mid(1);
    return true;
}

QList<EmulatorFraming::Cut> EmulatorFraming::cutFrames(QByteArray &buffer)
{
    QList<Cut> cuts;
    for (;;) {
        const int etxAt = buffer.indexOf(etx);
        const int lfAt = buffer.indexOf(lineFeed);
        if (etxAt < 0 && lfAt < 0)
            break;
        // The end marker that comes first decides the kind.
        const bool stxKind = etxAt >= 0 && (lfAt < 0 || etxAt <= lfAt);
        const int end = stxKind ? etxAt : lfAt;
        const char start = stxKind ? stx : sharp;

        int first = buffer.indexOf(start);
        if (first < 0 || first > end) {
            buffer.remove(0, end + 1);
            continue;
        }
        const int second = buffer.indexOf(start, first + 1);
        if (second >= 0 && second < end)
            first = second;
        cuts.append({stxKind ? Kind::StxEtx : Kind::Sharp, buffer.mid(first + 1, end - first - 1)});
        // Bytes after the last end marker stay in the buffer for the next call.
        buffer.remove(0, end + 1);
    }
    return cuts;
}
