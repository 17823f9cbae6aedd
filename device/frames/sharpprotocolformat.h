#pragma once

#include "device/frames/abstractprotocolformat.h"

// The '#' frame of the text command set: '#', payload, 4 upper-case hex digits of the
// CRC-16 of '#' and payload, line feed. A decoded reply keeps the whole content (command,
// status, text and CRC digits) as its data.
class SharpProtocolFormat : public AbstractProtocolFormat
{
    Q_OBJECT

public:
    explicit SharpProtocolFormat(KCRCCalculator *calculator);

    QByteArray encodeFrame(const QByteArray &payload) override;
    ReceivedEventArgs decodeFrame(const QByteArray &frame) override;
    bool checkCrc(const QByteArray &content);

    static constexpr int minimumFrameSize = 8; // command, status, CRC
    static constexpr int crcWidth = 4;
};
