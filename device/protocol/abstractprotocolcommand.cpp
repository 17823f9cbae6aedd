/*
 * Gives the reply decoders their shared base: constructing one registers the types its error
 * signal carries, and an error kind is turned into the name it is reported under.
 */
#include "device/protocol/abstractprotocolcommand.h"

AbstractProtocolCommand::AbstractProtocolCommand(QObject *parent)
    : QObject(parent)
{
    registerMetaTypes();
}

QString AbstractProtocolCommand::errorName(CommandErrorType error)
{
    switch (error) {
    case StatusError:
        return QStringLiteral("StatusError");
    case CommandLengthError:
        return QStringLiteral("CommandLengthError");
    case ParameterWrong:
        return QStringLiteral("ParameterWrong");
    case MismatchAreaCrc:
        return QStringLiteral("MismatchAreaCrc");
    case UnknownSubHeader:
        return QStringLiteral("UnknownSubHeader");
    case UnknownCommand:
        return QStringLiteral("UnknownCommand");
    case NoError:
        break;
    }
    // A value outside the enumeration ends here too, as a null string.
    return QString();
}

void AbstractProtocolCommand::registerMetaTypes()
{
    // The static runs the lambda once, however many decoders are built; queued connections need
    // both types registered.
    static const bool registered = [] {
        qRegisterMetaType<AbstractProtocolCommand::CommandErrorType>("AbstractProtocolCommand::CommandErrorType");
        ReceivedEventArgs::registerMetaType();
        return true;
    }();
    Q_UNUSED(registered)
}
