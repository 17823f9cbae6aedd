/*
 * Measures the sixteen table entries one after another and judges them at the end. m_step is the
 * position in the table, while m_channel runs from 1 to 8 twice beside it, first for the low
 * values and then for the high ones. The append state advances both and returns to setting mode
 * until the table is used up; only then does entryCheckAverageState compare the means.
 */
#include "owr/check/owrdacheckmachine_no1.h"

#include "owr/replacement/owrlogsmanager.h"

namespace {
const int no1CheckTableSize = 16;
const int no1CheckChannelCount = 8;
} // namespace

OWR_DACheckMachine_No1::OWR_DACheckMachine_No1(QObject *parent)
    : OWR_AbstractDACheckMachine(parent)
{
    m_lowCheckThreshold = 200;
    m_highCheckThreshold = 0;
    buildStateMachine();
}

OWR_DACheckMachine_No1::~OWR_DACheckMachine_No1() = default;

void OWR_DACheckMachine_No1::buildStateMachine()
{
    buildCheckStates(this, RepeatFrom::SettingMode);
}

bool OWR_DACheckMachine_No1::isHighCheckOk(int avg)
{
    // An exact match, unlike the low check: with the threshold at 0, a mean of 1 already fails.
    return avg == m_highCheckThreshold;
}

void OWR_DACheckMachine_No1::failCheck()
{
    appendErrorMessage(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                       + tr("If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

// Channel and step must restart together, since the append state advances them in parallel and
// never realigns them. Fresh lists matter too, because a filled list takes no further reading.
void OWR_DACheckMachine_No1::entryStartState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryStartState"));
    m_channel = 1;
    m_step = 0;
    m_lowAverages = emptyChannelLists();
    m_highAverages = emptyChannelLists();
    // Each channel needs its low and its high value: any other table leaves channels unread.
    if (m_contamiTable.size() != no1CheckTableSize) {
        OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_contamiTable"), m_contamiTable);
        failCheck();
    }
}

void OWR_DACheckMachine_No1::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_DACheckMachine_No1::entryChangeChannelState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeChannelState"));
    emit setContamiChSignal(m_channel);
}

void OWR_DACheckMachine_No1::entryChangeDAValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeDAValueState"));
    // Step 9, for example, sends the high value of channel 2, the channel selected just before.
    emit setContamiDaSignal(m_contamiTable.value(m_step));
}

void OWR_DACheckMachine_No1::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_DACheckMachine_No1::entryGetContamiValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryGetContamiValueState"));
    requestContamiData();
}

void OWR_DACheckMachine_No1::requestContamiData()
{
    // The channel number is cast directly to the get type, so the values of that enum have to
    // match channels 1 to 8.
    emit getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType(m_channel));
}

void OWR_DACheckMachine_No1::entryContamiAverageAppendState()
{
    entryContamiAverageAppendState_Func();
}

void OWR_DACheckMachine_No1::entryContamiAverageAppendState_Func()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryContamiAverageAppendState_Func"));
    // Channels count from 1, the lists and the reading from 0.
    const int index = m_channel - 1;
    const QVector<int> values = m_contamiAveDetail.contamiValues();
    // Steps 0 to 7 fill the low lists, steps 8 to 15 the high ones.
    QList<QList<int>> &target = m_step < no1CheckChannelCount ? m_lowAverages : m_highAverages;
    // Only the first reading of a channel in each phase is kept. If the reading lacks this
    // channel, the list stays empty and channelMeansPass later fails the check.
    if (index >= 0 && index < target.size() && index < values.size() && target[index].isEmpty())
        target[index].append(values.at(index));
    // After channel 8 at step 7 this wraps to channel 1 for step 8, the first high value.
    m_channel = (m_channel >= 1 && m_channel <= 7) ? m_channel + 1 : 1;
    m_step += 1;
    // Tested after the increment: step 15 still loops back for the last entry, and 16 ends the
    // measuring.
    if (m_contamiTable.size() > m_step)
        emit returnStateSignal();
    else
        emit nextStateSignal();
}

void OWR_DACheckMachine_No1::entryCheckAverageState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryCheckAverageState"));
    // A channel without a reading (the table did not cover it) fails as a mean out of range.
    if (!channelMeansPass()) {
        failCheck();
        // Without this return, nextStateSignal would follow the errorSignal sent by failCheck.
        return;
    }
    emit nextStateSignal();
}

void OWR_DACheckMachine_No1::entryEndState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryEndState"));
    emit successSignal();
}

void OWR_DACheckMachine_No1::entryErrorState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryErrorState"));
    emit failureSignal();
}
