/*
 * Base of the version-reading machines, holding the success flag that subclasses set.
 */
#include "sensor/protocol/versionreadmachine.h"

VersionReadMachine::VersionReadMachine(QObject *parent)
    : QStateMachine(parent)
{
}

bool VersionReadMachine::success() const
{
    return m_success;
}

void VersionReadMachine::setSuccess(bool success)
{
    m_success = success;
}
