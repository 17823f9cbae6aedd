#pragma once

#include "device/replies/safetyprotocolcommand.h"

#include <QObject>
#include <QStringList>

// Every signal of an STX/ETX reply decoder as one line, in the order they come:
// "name(arguments)". Byte arrays longer than 24 characters show as "<N>" (their length);
// area records as "area,id,resolution,dual,<N>"; write echoes as "header|<N>"; error
// reports as "errorDetected(kind,status)".
class ReplyRecorder : public QObject
{
    Q_OBJECT

public:
    explicit ReplyRecorder(SafetyProtocolCommand *decoder);

    QStringList lines;
    // The payloads the signals carried, whole, in the order of the lines that have one.
    QList<QByteArray> payloads;

private:
    template <typename... Args>
    void record(void (SafetyProtocolCommand::*signal)(Args...), const char *name);

    QString describe(const QByteArray &bytes);
    QString describe(int value);
    QString describe(bool value);
    QString describe(const RegionDataArgs &args);
    QString describe(const ZoneDataArgs &args);
    QString describe(const SafetyProtocolCommand::SendData &sendData);
    QString describe(SafetyProtocolCommand::ConfirmStatus status);
    QString describe(const QVector<int> &values);
    QString describe(const QByteArrayList &list);
    QString describe(const QString &text);

    SafetyProtocolCommand *m_decoder;
};
