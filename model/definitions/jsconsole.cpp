/*
 * Lets scripts call console.log without error, while writing nothing anywhere.
 */
#include "model/definitions/jsconsole.h"

JSConsole::JSConsole(QObject *parent)
    : QObject(parent)
{
}

void JSConsole::log(QString msg)
{
    Q_UNUSED(msg)
}
