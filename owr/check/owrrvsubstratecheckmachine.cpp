/*
 * Finds the substrate number of an RV in one of two ways. A new enough FPGA version settles it at
 * once; otherwise the machine repeats a pass of setting mode, channel, DA value, normal mode and
 * two measurements, with the DA value rising from 1000 to 3000 in steps of 100, which makes 21
 * passes. m_da holds the position of the sweep and m_ave the latest reading, of which only the one
 * left by the last pass is compared with the threshold. The slots that request something do not
 * move the machine on themselves; it waits for nextStateSignal or errorSignal.
 */
#include "owr/check/owrrvsubstratecheckmachine.h"

#include "owr/machines/owrstatebuilder.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"

namespace {
// The bound is inclusive: 0x211A itself already counts as No3.
const int rvSubstrateFirstNo3Fpga = 0x211A;
}

OWR_RVSubstrateCheckMachine::OWR_RVSubstrateCheckMachine(QObject *parent)
    : OWR_AbstractSubstrateCheckMachine(parent)
{
    buildStateMachine();
}

OWR_RVSubstrateCheckMachine::~OWR_RVSubstrateCheckMachine() = default;

void OWR_RVSubstrateCheckMachine::buildStateMachine()
{
    QState *start = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryStartState);
    QState *fpga = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryCheckFpgaVersionState);
    QState *setting = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryChangeSettingModeState);
    QState *channel = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entrySetChannelState);
    QState *da = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entrySetDaState);
    QState *normal = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryChangeNormalModeState);
    // Two states share one slot, so each pass measures twice at the same DA value.
    QState *average1 = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryCalcAverageState);
    QState *average2 = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryCalcAverageState);
    QState *check = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entryCheckState);
    QState *select = OwrStates::addState(this, &OWR_RVSubstrateCheckMachine::entrySelectState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_RVSubstrateCheckMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_RVSubstrateCheckMachine::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, fpga);
    // The short way out: a version that settles the substrate skips the whole sweep.
    fpga->addTransition(this, &OWR_RVSubstrateCheckMachine::fpgaConfirmSignal, end);
    fpga->addTransition(this, &OWR_AbstractMachine::nextStateSignal, setting);
    setting->addTransition(this, &OWR_AbstractMachine::nextStateSignal, channel);
    channel->addTransition(this, &OWR_AbstractMachine::nextStateSignal, da);
    da->addTransition(this, &OWR_AbstractMachine::nextStateSignal, normal);
    normal->addTransition(this, &OWR_AbstractMachine::nextStateSignal, average1);
    average1->addTransition(this, &OWR_AbstractMachine::nextStateSignal, average2);
    average2->addTransition(this, &OWR_AbstractMachine::nextStateSignal, check);
    // A pass ends in normal mode, so the next one has to begin with setting mode again before the
    // channel and the DA value are sent.
    check->addTransition(this, &OWR_AbstractMachine::returnStateSignal, setting);
    check->addTransition(this, &OWR_AbstractMachine::nextStateSignal, select);
    select->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    // Every state except the two final ones can end in the error state, so a failed request stops
    // the sweep at whatever step it has reached.
    for (QState *state : {start, fpga, setting, channel, da, normal, average1, average2, check, select})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

void OWR_RVSubstrateCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryStartState"));
    // Restarting from m_startDa lets a second run sweep the full range again instead of staying at
    // the maximum the first one reached.
    m_da = m_startDa;
    m_substrateNumber = NoSelect;
}

void OWR_RVSubstrateCheckMachine::entryCheckFpgaVersionState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryCheckFpgaVersionState"));
    const QString fpgaStr = OWR_AdjustParameters::instance()->fpgaVersion();
    OWR_LogsManager::instance()->writeString(QStringLiteral("fpgaStr"), fpgaStr);
    bool ok = false;
    int version = fpgaStr.left(4).toInt(&ok, 16);
    // Only the first four characters are read, as hexadecimal: "211A05" gives 0x211A. A text that
    // does not parse, an empty one included, counts as 0 and so goes through the sweep.
    if (!ok)
        version = 0;
    if (version >= rvSubstrateFirstNo3Fpga) {
        // The number is stored before the signal because the end state writes it to the log.
        m_substrateNumber = No3;
        emit fpgaConfirmSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_RVSubstrateCheckMachine::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_RVSubstrateCheckMachine::entrySetChannelState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entrySetChannelState"));
    emit setContamiChSignal(1);
}

void OWR_RVSubstrateCheckMachine::entrySetDaState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entrySetDaState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("m_da"), m_da);
    emit setContamiDaSignal(m_da);
}

void OWR_RVSubstrateCheckMachine::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_RVSubstrateCheckMachine::entryCalcAverageState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryCalcAverageState"));
    // Dropping the previous reading means that the second measurement of a pass replaces the
    // first, and that a measurement without values leaves the list empty for entrySelectState to
    // notice.
    m_ave.clear();
    emit getContamiDataSignal(OWR_ContamiDataMachine::FixedType_Ch1);
}

void OWR_RVSubstrateCheckMachine::entryCheckState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryCheckState"));
    // The test comes before the step: at 2900 the value becomes 3000 and one more pass runs, at
    // 3000 the sweep is over. The step has to divide the range evenly for the last pass to fall
    // exactly on m_maxDa.
    if (m_da < m_maxDa) {
        m_da += m_daStep;
        emit returnStateSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_RVSubstrateCheckMachine::entrySelectState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entrySelectState"));
    // A measurement without channel values cannot tell the substrates apart.
    if (m_ave.isEmpty()) {
        appendErrorMessage(tr("The sensor is unpluged from the computer."));
        emit errorSignal();
        return;
    }
    OWR_LogsManager::instance()->writeInt(QStringLiteral("m_ave[0]"), m_ave.at(0));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("m_threshold"), m_threshold);
    // The comparison is strict: a reading of 400 gives No1, 401 gives No2.
    m_substrateNumber = m_ave.at(0) > m_threshold ? No2 : No1;
    emit nextStateSignal();
}

void OWR_RVSubstrateCheckMachine::entryEndState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryEndState"));
    OWR_LogsManager::instance()->writeString(QStringLiteral("m_substrateNumber"), substrateText(m_substrateNumber));
    emit successSignal();
}

void OWR_RVSubstrateCheckMachine::entryErrorState()
{
    log(QStringLiteral("OWR_RVSubstrateCheckMachine::entryErrorState"));
    emit failureSignal();
}
