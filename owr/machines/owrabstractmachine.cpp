/*
 * Collects the error text of one run and gives the machines their common error slots. Each of
 * those slots logs, adds its text and then emits errorSignal, which the machines use as the
 * trigger of their error transitions.
 */
#include "owr/machines/owrabstractmachine.h"

#include "owr/replacement/owrlogsmanager.h"


OWR_AbstractMachine::OWR_AbstractMachine(QObject *parent)
    : QStateMachine(parent)
{
}

OWR_AbstractMachine::~OWR_AbstractMachine() = default;

void OWR_AbstractMachine::initializeParameter()
{
}

void OWR_AbstractMachine::appendErrorMessage(const QString &text)
{
    // The line break goes between messages only: "A" and then "B" gives "A", a line break and "B",
    // with none at the start.
    if (!m_errorMessage.isEmpty())
        m_errorMessage += QLatin1Char('\n');
    m_errorMessage += text;
}

void OWR_AbstractMachine::clearErrorMessage()
{
    m_errorMessage = QString();
}

void OWR_AbstractMachine::log(const QString &line)
{
    OWR_LogsManager::instance()->writeLog(line);
}

void OWR_AbstractMachine::commandRetryCountError()
{
    log(QStringLiteral("OWR_AbstractMachine::commandRetryCountError"));
    // The text must be added before the signal, because the error state may be entered, and the
    // text read, during the emit.
    appendErrorMessage(tr("Failed to obtain parameters."));
    emit errorSignal();
}

void OWR_AbstractMachine::forceDisconnectedError()
{
    log(QStringLiteral("OWR_AbstractMachine::forceDisconnectedError"));
    appendErrorMessage(tr("Failed to obtain parameters."));
    emit errorSignal();
}

void OWR_AbstractMachine::failedContamiAveSignal()
{
    log(QStringLiteral("OWR_AbstractSubstrateCheckMachine::failedContamiAveSignal"));
    appendErrorMessage(tr("The sensor is unpluged from the computer."));
    emit errorSignal();
}
