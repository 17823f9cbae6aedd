/*
 * Turns the results of closing and reconnecting into transitions, and remembers in m_aborted that
 * an error was signalled.
 */
#include "owr/machines/owrabstractrebootmachine.h"

OWR_AbstractRebootMachine::OWR_AbstractRebootMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    // Listening to the signal itself also catches errors raised by the base class slots.
    connect(this, &OWR_AbstractMachine::errorSignal, this, [this] { m_aborted = true; });
}

OWR_AbstractRebootMachine::~OWR_AbstractRebootMachine() = default;

void OWR_AbstractRebootMachine::closeSuccess()
{
    emit nextStateSignal();
}

void OWR_AbstractRebootMachine::reConnectSuccess()
{
    emit nextStateSignal();
}

void OWR_AbstractRebootMachine::reConnectFaild()
{
    emit errorSignal();
}
