/*
 * Holds a decoded reply and registers its type so that queued Qt signals can carry it.
 */
#include "device/frames/receivedeventargs.h"

ReceivedEventArgs::ReceivedEventArgs(const QByteArray &command, const QByteArray &data)
    : command(command)
    , data(data)
{
}

void ReceivedEventArgs::registerMetaType()
{
    qRegisterMetaType<ReceivedEventArgs>("ReceivedEventArgs");
}
