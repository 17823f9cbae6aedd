#pragma once

#include "device/frames/receivedeventargs.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>

// Interface of the reply decoders: a decoder checks one reply against what its command
// requires, emits what it carries and answers whether the engine may move on.
class AbstractProtocolCommand : public QObject
{
    Q_OBJECT

public:
    enum CommandErrorType {
        NoError = -1,
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5,
    };
    Q_ENUM(CommandErrorType)

    explicit AbstractProtocolCommand(QObject *parent = nullptr);

    // True when the reply was recognised and accepted; false makes the engine count a
    // reception failure and send the request again.
    virtual bool decodeReply(const ReceivedEventArgs &reply) = 0;

    // The name under which an error kind is reported; empty for NoError.
    static QString errorName(CommandErrorType error);

    static void registerMetaTypes();

signals:
    void errorDetected(AbstractProtocolCommand::CommandErrorType error, ReceivedEventArgs receiveData,
                       QByteArray status);
};

Q_DECLARE_METATYPE(AbstractProtocolCommand::CommandErrorType)
