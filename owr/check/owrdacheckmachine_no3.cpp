/*
 * Runs the signal check as a series of state entry slots, where a slot logs its name and then
 * emits a request or an outcome. The start empties both average lists, the next states ask for
 * channel 0 and DA value 0, and each reading is then filed as low or high by the flag it carries.
 * Once both lists hold a reading, the means are judged and the check ends in success or failure.
 */
#include "owr/check/owrdacheckmachine_no3.h"

#include "owr/replacement/owrlogsmanager.h"

namespace {
const int no3CheckChannelCount = 8;
const int no3CheckHighLowFlagIndex = 11;
} // namespace

OWR_DACheckMachine_No3::OWR_DACheckMachine_No3(QObject *parent)
    : OWR_AbstractDACheckMachine(parent)
{
    m_lowCheckThreshold = 100;
    m_highCheckThreshold = 200;
    // During construction this virtual call resolves to this class's version, even when the object
    // being built is of a derived class.
    buildStateMachine();
}

OWR_DACheckMachine_No3::~OWR_DACheckMachine_No3() = default;

void OWR_DACheckMachine_No3::buildStateMachine()
{
    buildCheckStates(this, RepeatFrom::SecondReading);
}

bool OWR_DACheckMachine_No3::isHighCheckOk(int avg)
{
    return avg <= m_highCheckThreshold;
}

void OWR_DACheckMachine_No3::failCheck(const QString &message)
{
    // The message is added first, so whatever reacts to the error signal runs after it is in
    // place.
    appendErrorMessage(message);
    emit errorSignal();
}

void OWR_DACheckMachine_No3::entryStartState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryStartState"));
    m_lowAverages = emptyChannelLists();
    m_highAverages = emptyChannelLists();
}

void OWR_DACheckMachine_No3::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_DACheckMachine_No3::entryChangeChannelState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeChannelState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiChSignal"), 0);
    emit setContamiChSignal(0);
}

void OWR_DACheckMachine_No3::entryChangeDAValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeDAValueState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiDaSignal"), 0);
    emit setContamiDaSignal(0);
}

void OWR_DACheckMachine_No3::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_DACheckMachine_No3::entryGetContamiValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryGetContamiValueState"));
    emit getContamiDataSignal(OWR_ContamiDataMachine::HighLowSignalCheckType);
}

void OWR_DACheckMachine_No3::entryContamiAverageAppendState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryContamiAverageAppendState"));
    const int flag = m_contamiAveDetail.gtValue(no3CheckHighLowFlagIndex);
    const QVector<int> values = m_contamiAveDetail.contamiValues();
    // A reading without its eight channel values cannot be kept; it is not repeated.
    if (values.size() < no3CheckChannelCount) {
        failCheck(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                  + tr("If it fails repeatedly, contact the help desk."));
        // Leaving here keeps the loop below from indexing past the end of a short list.
        return;
    }
    // Flag 1 files the reading as low; any other value files it as high.
    QList<QList<int>> &target = flag == 1 ? m_lowAverages : m_highAverages;
    // Only the first reading of a phase is kept: with flags 1, 1, 0 the second reading is dropped
    // and the third completes the pair.
    if (target[0].isEmpty()) {
        for (int i = 0; i < no3CheckChannelCount; ++i)
            target[i].append(values.at(i));
    }
    // Channel 0 stands for all eight here, because the loop above fills the eight lists together.
    if (m_lowAverages[0].isEmpty() || m_highAverages[0].isEmpty())
        emit returnStateSignal();
    else
        emit nextStateSignal();
}

void OWR_DACheckMachine_No3::entryCheckAverageState()
{
    // The slot only forwards to a virtual function, so a derived check can replace the judgement
    // and keep the states as they are.
    entryCheckAverageState_Func();
}

void OWR_DACheckMachine_No3::entryCheckAverageState_Func()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryCheckAverageState_Func"));
    const QString message = tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                            + tr("If it fails repeatedly, contact the help desk.");
    if (!channelMeansPass()) {
        failCheck(message);
        return;
    }
    emit nextStateSignal();
}

void OWR_DACheckMachine_No3::entryEndState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryEndState"));
    emit successSignal();
}

void OWR_DACheckMachine_No3::entryErrorState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryErrorState"));
    emit failureSignal();
}
