/*
 * Turns the scanner's replies into transitions while its parameters are given back. Most slots
 * just log and emit nextStateSignal, some of them after a pause; which request comes next is
 * decided by the states of the derived machine. The table read back is collected here for a later
 * comparison.
 */
#include "owr/machines/owrabstractreturnparametermachine.h"

#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owr/machines/owrcontamitablecheck.h"

OWR_AbstractReturnParameterMachine::OWR_AbstractReturnParameterMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    // Counting the starts gives each run its own number, which pauseWithinRun compares.
    connect(this, &QStateMachine::started, this, [this] { ++m_run; });
}

OWR_AbstractReturnParameterMachine::~OWR_AbstractReturnParameterMachine() = default;

void OWR_AbstractReturnParameterMachine::initializeParameter()
{
    // -1 means that no threshold was given; the error road of OWR_Machine tests for a negative
    // value and fills in its own.
    m_lowThreshold = -1;
    m_highThreshold = -1;
    m_writeContamiTableValue.clear();
    m_readContamiTableValue.clear();
    m_writeContamiTableFlag = false;
}

bool OWR_AbstractReturnParameterMachine::pauseWithinRun()
{
    // The number is taken before the pause. If run 3 is stopped and started again meanwhile,
    // isRunning() is true but m_run is 4, so the old reply does not move the new run on.
    const quint64 run = m_run;
    OwrWait::pause(waitMs);
    return isRunning() && run == m_run;
}

void OWR_AbstractReturnParameterMachine::changedSettingMode()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::changedSettingMode"));
    if (pauseWithinRun())
        emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::flashWriteStartRedadySignal()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::flashWriteStartRedadySignal"));
    if (pauseWithinRun())
        emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::configurationWriteDone()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::crcCalculationDone()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::crcCalculationDone"));
    if (pauseWithinRun())
        emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::rebooted()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::rebooted"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::errorRebooted()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::errorRebooted"));
    // Added before errorSignal, so that the text is there when the error state is entered.
    appendErrorMessage(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                       + tr("If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

void OWR_AbstractReturnParameterMachine::correctionWriteDone(QByteArray receiveData)
{
    Q_UNUSED(receiveData)
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::correctionWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::receiveContamiTable(QVector<int> datas)
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::receiveContamiTable"));
    // Appends, so the vector has to be empty before a read. With 16 values written, a reply of 18
    // adds its first 16, while a reply of 16 or fewer adds nothing.
    m_readContamiTableValue += OwrContamiTable::readBackHead(m_writeContamiTableValue, datas);
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_readContamiTableValue"), m_readContamiTableValue);
    // The machine moves on whatever came back; this slot does not judge the table.
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::reConnectSuccess()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::reConnectSuccess"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::reConnectFailed()
{
    log(QStringLiteral("OWR_AbstractReturnParameterMachine::reConnectFailed"));
    emit errorSignal();
}
