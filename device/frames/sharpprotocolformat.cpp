/*
 * Builds and decodes '#' frames that end with a line feed and carry four CRC digits before it.
 * encodeFrame computes the CRC over the start marker too, so checkCrc puts that marker back in
 * front of the content the base class cut out. On a mismatch checkCrc emits the texts and
 * decodeFrame the error code.
 */
#include "device/frames/sharpprotocolformat.h"

#include "device/link/kcrccalculator.h"

SharpProtocolFormat::SharpProtocolFormat(KCRCCalculator *calculator)
    : AbstractProtocolFormat(QByteArray("#"), QByteArray(1, '\n'), calculator)
{
}

QByteArray SharpProtocolFormat::encodeFrame(const QByteArray &payload)
{
    // A format that only cuts frames has no calculator and cannot build one.
    if (!calculator())
        return QByteArray();
    QByteArray frame = startMarker() + payload;
    frame.append(calculator()->calculate(frame, crcWidth));
    frame.append(endMarker());
    return frame;
}

ReceivedEventArgs SharpProtocolFormat::decodeFrame(const QByteArray &frame)
{
    if (frame.size() < minimumFrameSize) {
        emit errorDetected(CommandMinError, frame);
        return ReceivedEventArgs();
    }
    if (!checkCrc(frame)) {
        emit errorDetected(CRCError, frame);
        return ReceivedEventArgs();
    }
    return ReceivedEventArgs(frame.left(2), frame);
}

bool SharpProtocolFormat::checkCrc(const QByteArray &content)
{
    const QByteArray framed = startMarker() + content;
    // For a content of VR00 and four CRC digits, framed has 9 bytes and checked is #VR00.
    const QByteArray checked = framed.left(qMax(0, framed.size() - crcWidth));
    const QByteArray received = content.right(crcWidth);
    // Without a calculator nothing can be verified: every frame fails the comparison.
    const QByteArray computed = calculator() ? calculator()->calculate(checked, crcWidth) : QByteArray();
    // The size test matters to direct callers, as decodeFrame already demands 8 bytes.
    if (content.size() >= crcWidth && received == computed)
        return true;
    emit error(QStringLiteral("CheckData"), QString::fromLatin1(checked));
    emit error(QStringLiteral("CRC error"), QStringLiteral("raw:%1, correct:%2")
                                                .arg(QString::fromLatin1(received), QString::fromLatin1(computed)));
    return false;
}
