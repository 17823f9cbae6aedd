#pragma once

#include "device/frames/receivedeventargs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class KCRCCalculator;

// Base of the frame formats: a frame is the bytes between a start marker and an end
// marker. The base cuts frames out of a receive buffer; subclasses build and check them.
class AbstractProtocolFormat : public QObject
{
    Q_OBJECT

public:
    enum FormatErrorType {
        STXLackError = 1,
        CRCError = 2,
        CommandSizeError = 3,
        CommandMinError = 4,
    };
    Q_ENUM(FormatErrorType)

    // The calculator is not owned; it may be null for a format that only cuts frames.
    AbstractProtocolFormat(const QByteArray &startMarker, const QByteArray &endMarker, KCRCCalculator *calculator);

    void setCalculator(KCRCCalculator *calculator);
    KCRCCalculator *calculator() const;
    QByteArray startMarker() const;
    QByteArray endMarker() const;

    virtual QByteArray encodeFrame(const QByteArray &payload) = 0;
    // Returns the content of the first complete frame in the buffer (markers excluded), or
    // an empty array. With consume set, the frame and everything before it leave the buffer.
    virtual QByteArray extractFrame(QByteArray &buffer, bool consume);
    // The same cut for a buffer read from a position, which is not moved: the frame whose end
    // marker was found at end, with the unread bytes starting at *read. Moves *read past that
    // end marker, then, when a start marker precedes it, emits CompleteCommand with the content
    // and returns it; otherwise returns an empty array and emits nothing.
    QByteArray takeFrame(const QByteArray &buffer, int *read, int end);

    // First position in from..lastStart at which the marker starts within bytes, or -1.
    static int find(const QByteArray &bytes, const QByteArray &marker, int from, int lastStart);
    virtual ReceivedEventArgs decodeFrame(const QByteArray &frame) = 0;

    static void registerMetaTypes();

signals:
    void errorDetected(AbstractProtocolFormat::FormatErrorType error, QByteArray receiveData);
    void info(QString header, QString message);
    void warn(QString header, QString message);
    void error(QString header, QString message);
    void CompleteCommand(QByteArray command);

private:
    // Finds the frame ending at end in buffer from *read on and moves *read past its end marker;
    // false when no start marker lies before that end.
    bool cutFrame(const QByteArray &buffer, int *read, int end, QByteArray *content) const;

    KCRCCalculator *m_calculator;
    QByteArray m_startMarker;
    QByteArray m_endMarker;
};

Q_DECLARE_METATYPE(AbstractProtocolFormat::FormatErrorType)
