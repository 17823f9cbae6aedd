#include "owrdacheckmachine_no4.h"

#include "owr/replacement/owrlogsmanager.h"

namespace {
const int no4CheckChannelCount = 8;
}

OWR_DACheckMachine_No4::OWR_DACheckMachine_No4(QObject *parent)
    : OWR_DACheckMachine_No3(parent)
{
    m_lowCheckThreshold = -1;
    m_highCheckThreshold = 200;
}

OWR_DACheckMachine_No4::~OWR_DACheckMachine_No4() = default;

bool OWR_DACheckMachine_No4::isLowCheckOk(int)
{
    return true;
}

bool OWR_DACheckMachine_No4::isHighCheckOk(int avg)
{
    return avg >= m_highCheckThreshold;
}

void OWR_DACheckMachine_No4::entryCheckAverageState_Func()
{
    log(QStringLiteral("OWR_DACheckMachine_No4::entryCheckAverageState_Func"));
    const QString message = tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                            + tr("If it fails repeatedly, contact the help desk.");
    QVector<int> lowAvgs;
    QVector<int> highAvgs;
    if (!channelMeans(m_lowAverages, lowAvgs) || !channelMeans(m_highAverages, highAvgs)) {
        failCheck(message);
        return;
    }
    bool isHighResult = true;
    for (int i = 0; i < no4CheckChannelCount; ++i)
        isHighResult &= isHighCheckOk(highAvgs.at(i));
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeString(QStringLiteral("m_lowCheckThreshold"), QStringLiteral("[Low]No Check OK"));
    logs->writeIntVector(QStringLiteral("lowAvgs"), lowAvgs);
    logs->writeInt(QStringLiteral("m_highCheckThreshold"), m_highCheckThreshold);
    logs->writeIntVector(QStringLiteral("highAvgs"), highAvgs);
    logs->writeBool(QStringLiteral("isHighResult"), isHighResult);
    if (isHighResult) {
        emit nextStateSignal();
        return;
    }
    failCheck(message);
}
