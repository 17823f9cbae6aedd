/*
 * Searches the machine's whole object tree, since transitions are children of their source states;
 * a null argument changes nothing.
 */
#include "sensor/machines/transitionsenders.h"

#include <QSignalTransition>
#include <QStateMachine>

void TransitionSenders::replace(QStateMachine *machine, const QObject *sender)
{
    if (!machine || !sender)
        return;
    for (QSignalTransition *transition : machine->findChildren<QSignalTransition *>()) {
        if (transition->senderObject() != machine)
            transition->setSenderObject(sender);
    }
}
