/*
 * Advances the check when the device answers and judges the collected readings. Each answer slot
 * ends in nextStateSignal, which moves the machine on by one state. The members fill m_lowAverages
 * and m_highAverages along the way and then call channelMeansPass, which has channelMeans refuse
 * incomplete lists before any threshold is applied.
 */
#include "owr/check/owrabstractdacheckmachine.h"

#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"

namespace {
const int daCheckModeChangeWaitMs = 100;
const int daCheckChannelCount = 8;
} // namespace

OWR_AbstractDACheckMachine::OWR_AbstractDACheckMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
}

OWR_AbstractDACheckMachine::~OWR_AbstractDACheckMachine() = default;

void OWR_AbstractDACheckMachine::settingModeReadySignal()
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::settingModeReadySignal"));
    // The pause precedes the signal, so the request of the next state is held back after the mode
    // change.
    OwrWait::pause(daCheckModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractDACheckMachine::normalModeReadySignal()
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::normalModeReadySignal"));
    OwrWait::pause(daCheckModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractDACheckMachine::configurationWriteDone()
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractDACheckMachine::setContamiAve(OWR_ContamiDetail detail)
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::setContamiAve"));
    // Stored before the signal because the append state reads it. The second reading of a cycle
    // replaces the first, so only the later one is appended.
    m_contamiAveDetail = detail;
    emit nextStateSignal();
}

bool OWR_AbstractDACheckMachine::isLowCheckOk(int avg)
{
    // The threshold itself passes: with 200, a mean of 200 is accepted and 199 is not.
    return avg >= m_lowCheckThreshold;
}

bool OWR_AbstractDACheckMachine::channelMeansPass(bool judgeLow)
{
    QVector<int> lowAvgs;
    QVector<int> highAvgs;
    if (!channelMeans(m_lowAverages, lowAvgs) || !channelMeans(m_highAverages, highAvgs))
        return false;
    bool isLowResult = true;
    bool isHighResult = true;
    // No early exit on a failure, so the results cover all channels. Success of channelMeans
    // guarantees the eight entries read here.
    for (int i = 0; i < daCheckChannelCount; ++i) {
        if (judgeLow)
            isLowResult &= isLowCheckOk(lowAvgs.at(i));
        isHighResult &= isHighCheckOk(highAvgs.at(i));
    }
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    if (judgeLow)
        logs->writeInt(QStringLiteral("m_lowCheckThreshold"), m_lowCheckThreshold);
    else
        logs->writeString(QStringLiteral("m_lowCheckThreshold"), QStringLiteral("[Low]No Check OK"));
    logs->writeIntVector(QStringLiteral("lowAvgs"), lowAvgs);
    logs->writeInt(QStringLiteral("m_highCheckThreshold"), m_highCheckThreshold);
    logs->writeIntVector(QStringLiteral("highAvgs"), highAvgs);
    if (judgeLow)
        logs->writeBool(QStringLiteral("isLowResult"), isLowResult);
    logs->writeBool(QStringLiteral("isHighResult"), isHighResult);
    return isLowResult && isHighResult;
}

bool OWR_AbstractDACheckMachine::channelMeans(const QList<QList<int>> &lists, QVector<int> &means)
{
    means.clear();
    if (lists.size() != daCheckChannelCount)
        return false;
    // All lists are checked before the first mean is computed, which leaves means empty on failure
    // and rules out a division by zero.
    for (const QList<int> &list : lists) {
        if (list.isEmpty())
            return false;
    }
    for (const QList<int> &list : lists) {
        qint64 sum = 0;
        for (int value : list)
            sum += value;
        // The fraction is dropped: readings 199 and 200 give 199, which misses a threshold of 200.
        means << int(sum / list.size());
    }
    return true;
}

// Creates the exact number of lists that channelMeans demands; a list still empty later marks a
// channel that was not read.
QList<QList<int>> OWR_AbstractDACheckMachine::emptyChannelLists()
{
    QList<QList<int>> lists;
    for (int i = 0; i < daCheckChannelCount; ++i)
        lists << QList<int>();
    return lists;
}
