#pragma once

#include "device/frames/abstractprotocolformat.h"
#include "model/records/kconnectiontype.h"

#include <QString>

// The STX/ETX frame of the two-letter command set:
//   STX, 4 hex digits of the whole frame size (payload + 10), payload,
//   4 hex digits of the CRC-16 of length field and payload, ETX.
class SafetyProtocolFormat : public AbstractProtocolFormat
{
    Q_OBJECT

public:
    explicit SafetyProtocolFormat(KCRCCalculator *calculator);

    QByteArray encodeFrame(const QByteArray &payload) override;
    ReceivedEventArgs decodeFrame(const QByteArray &frame) override;

    // What the reply CRC rule needs to know about the link and the connected scanner. A
    // new link type starts a new connection: the waiver warning is given again.
    void setConnectionType(KConnectionType type);
    void setDeviceTexts(const QString &model, const QString &firmware);
    KConnectionType connectionType() const;
    bool isSensorSupported() const;

    static constexpr int minimumFrameSize = 12;

private:
    bool checkCrc(QByteArray &frame);
    bool checkCommandSize(QByteArray &frame);
    bool isCrcCheckRequired(QByteArray frame);
    void updateSensorSupported();

    KConnectionType m_connectionType = NoConnectionType;
    QString m_deviceModel;
    QString m_deviceFirmware;
    bool m_sensorSupported = true;
    bool m_waiverReported = false;
};

// Hexadecimal field helpers of the frame and field layer. A field is exactly its width of
// digits 0-9, A-F or a-f; anything else (a sign, blank, "0x", NUL, too few characters, a
// value that does not fit) reads 0. Frame length fields must also be upper case.
QByteArray toUpperHex(int value, int width);
int hexToInt(const QByteArray &text, int width, bool fromRight);
long hexToLong(const QByteArray &text);
qlonglong hexToLongLong(const QByteArray &text);
short hexToShort(const QByteArray &text);
