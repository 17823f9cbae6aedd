#include "owrabstractmachine.h"

#include "owr/replacement/owrlogsmanager.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace {
double owrWaitScale = 1.0;
}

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
    if (!m_errorMessage.isEmpty())
        m_errorMessage += QLatin1Char('\n');
    m_errorMessage += text;
}

void OWR_AbstractMachine::clearErrorMessage()
{
    m_errorMessage = QString();
}

void OWR_AbstractMachine::setWaitScaleForTests(double scale)
{
    owrWaitScale = scale > 0 ? scale : 1.0;
}

int OWR_AbstractMachine::scaledWait(int milliseconds)
{
    return int(std::lround(milliseconds * owrWaitScale));
}

void OWR_AbstractMachine::waitInLocalLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(scaledWait(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

void OWR_AbstractMachine::log(const QString &line)
{
    OWR_LogsManager::instance()->writeLog(line);
}

void OWR_AbstractMachine::commandRetryCountError()
{
    log(QStringLiteral("OWR_AbstractMachine::commandRetryCountError"));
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
