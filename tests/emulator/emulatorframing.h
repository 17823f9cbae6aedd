#pragma once

#include <QByteArray>
#include <QList>

// The scanner's side of the framing, written from the wire description alone (a bitwise
// CRC, its own frame cutter), so that tests of the application's framing do not compare
// the application's code with itself.
class EmulatorFraming
{
public:
    static constexpr char stx = 0x02;
    static constexpr char etx = 0x03;
    static constexpr char sharp = '#';
    static constexpr char lineFeed = 0x0A;

    enum class Kind { StxEtx, Sharp };
    struct Cut {
        Kind kind;
        QByteArray content; // between the markers
    };

    // CRC-16/KERMIT computed bit by bit: reflected 0x1021 (0x8408), start 0, no final XOR.
    static quint16 crc16Kermit(const QByteArray &data);
    static QByteArray crcText(const QByteArray &data);

    // STX, 4 hex digits of payload size + 10, payload, CRC of length and payload, ETX.
    static QByteArray stxFrame(const QByteArray &payload);
    // '#', payload, CRC of '#' and payload, LF.
    static QByteArray sharpFrame(const QByteArray &payload);

    // The payload of a well-formed STX/ETX frame content, or false.
    static bool payloadOf(const QByteArray &content, QByteArray *payload);
    // The payload (command and text, CRC cut) of a well-formed '#' content, or false.
    static bool sharpPayloadOf(const QByteArray &content, QByteArray *payload);

    // Cuts every complete frame of either kind from the front of the buffer, in order;
    // bytes before a start marker and ends without a start are dropped, and a repeated
    // start marker restarts the frame.
    static QList<Cut> cutFrames(QByteArray &buffer);
};
