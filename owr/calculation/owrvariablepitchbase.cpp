/*
 * Drives OwrPitchSearch with a Qt state machine: the entry functions send requests, and
 * nextStateSignal, returnStateSignal or errorSignal picks the following state. m_search carries
 * the walk from cycle to cycle, while m_contamiSamples holds the readings of the current DA value
 * only. entryCheckAverageState decides whether to loop back for another DA value or go on to the
 * table calculation. Both final states report the outcome through successSignal or failureSignal.
 */
#include "owr/calculation/owrvariablepitchbase.h"

#include "owr/machines/owrstatebuilder.h"
#include "owr/replacement/owrlogsmanager.h"

namespace {
const int pitchBaseChannelCount = 8;
const int pitchBaseTableSize = 16;
} // namespace

OWR_VariablePitchBase::OWR_VariablePitchBase(QObject *parent)
    : OWR_AbstractDACalculationMachine(parent)
{
    // During construction this call reaches the version in this class, not an override further
    // down. The members' constants are fetched later, in entryStartState, when their virtual
    // functions can be reached.
    buildStateMachine();
}

OWR_VariablePitchBase::~OWR_VariablePitchBase() = default;

void OWR_VariablePitchBase::buildStateMachine()
{
    QState *start = OwrStates::addState(this, &OWR_VariablePitchBase::entryStartState);
    QState *setting = OwrStates::addState(this, &OWR_VariablePitchBase::entryChangeSettingModeState);
    QState *channel = OwrStates::addState(this, &OWR_VariablePitchBase::entryChangeChannelState);
    QState *da = OwrStates::addState(this, &OWR_VariablePitchBase::entrySetDaState);
    QState *normal = OwrStates::addState(this, &OWR_VariablePitchBase::entryChangeNormalModeState);
    QState *get1 = OwrStates::addState(this, &OWR_VariablePitchBase::entryGetContamiState);
    // Two states share one entry function, so each cycle requests two readings in a row;
    // m_contamiAverages is taken over once, after the second.
    QState *get2 = OwrStates::addState(this, &OWR_VariablePitchBase::entryGetContamiState);
    QState *contamiCheck = OwrStates::addState(this, &OWR_VariablePitchBase::entryContamiCheckState);
    QState *checkAverage = OwrStates::addState(this, &OWR_VariablePitchBase::entryCheckAverageState);
    QState *calculate = OwrStates::addState(this, &OWR_VariablePitchBase::entryHighDAValueCalculateState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_VariablePitchBase::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_VariablePitchBase::entryErrorState);
    setInitialState(start);
    // Qt emits started after the initial state has been entered, so entryStartState needs no
    // signal of its own on success and emits only when it refuses the table.
    start->addTransition(this, &QStateMachine::started, setting);
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    const QList<QPair<QState *, QAbstractState *>> chain{
        {setting, channel}, {channel, da}, {da, normal}, {normal, get1}, {get1, get2}, {get2, contamiCheck}};
    for (const auto &step : chain) {
        step.first->addTransition(this, &OWR_AbstractMachine::nextStateSignal, step.second);
        step.first->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    }
    contamiCheck->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkAverage);
    contamiCheck->addTransition(this, &OWR_AbstractMachine::returnStateSignal, get2);
    contamiCheck->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    checkAverage->addTransition(this, &OWR_AbstractMachine::nextStateSignal, calculate);
    // The loop goes back to setting mode, not straight to the DA state, because the cycle has left
    // the device in normal mode by then.
    checkAverage->addTransition(this, &OWR_AbstractMachine::returnStateSignal, setting);
    checkAverage->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    calculate->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    calculate->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

// Both limits are inclusive, as in the range test of OwrPitchSearch::step, which works on copies
// of the same two values.
bool OWR_VariablePitchBase::isDAValueInRange(const int &value) const
{
    return m_minContamiDAValue <= value && value <= m_maxContamiDAValue;
}

void OWR_VariablePitchBase::entryStartState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryStartState"));
    // Has to come first: the limits, pitches and start value copied into m_search below are set by
    // this call.
    AdjustParameterInitialize();
    m_adjustedDAValues.clear();
    m_newHighNoOffsetValues.clear();
    m_oldLowValues.clear();
    m_oldHighValues.clear();
    m_newContamiTable.clear();
    m_contamiSamples.clear();
    // A fresh state is needed for each run, since the search uses up its pitches. Limits and
    // pitches are filled in afterwards, as begin leaves them alone.
    m_search = OwrPitchSearch::State();
    m_search.minDAValue = m_minContamiDAValue;
    m_search.maxDAValue = m_maxContamiDAValue;
    m_search.pitches = m_adjustPichList;
    OwrPitchSearch::begin(m_search, m_lowStartValue);
    // The table holds eight low values followed by eight high ones: channel index 2 has its low
    // value at 2 and its high value at 10. value() yields 0 past the end, so a short table does no
    // harm before the size check below. The empty list added for each channel is what
    // entryContamiCheckState indexes.
    for (int i = 0; i < pitchBaseChannelCount; ++i) {
        m_oldLowValues[i] = m_contamiTable.value(i);
        m_oldHighValues[i] = m_contamiTable.value(i + pitchBaseChannelCount);
        m_contamiSamples << QList<int>();
    }
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeInt(QStringLiteral("m_lowStartValue"), m_lowStartValue);
    logs->writeInt(QStringLiteral("m_adjustTargetValue"), m_adjustTargetValue);
    logs->writeIntList(QStringLiteral("m_lowDAValueOffset"), m_lowDAValueOffset);
    logs->writeIntList(QStringLiteral("m_highDAValueOffset"), m_highDAValueOffset);
    logs->writeInt(QStringLiteral("m_minContamiDAValue"), m_minContamiDAValue);
    logs->writeInt(QStringLiteral("m_maxContamiDAValue"), m_maxContamiDAValue);
    logs->writeIntList(QStringLiteral("m_adjustPichList"), m_adjustPichList);
    // The new table is built from the saved one, entry by entry: a shorter table is refused.
    if (m_contamiTable.size() < pitchBaseTableSize) {
        logs->writeIntVector(QStringLiteral("m_contamiTable"), m_contamiTable);
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
    }
}

void OWR_VariablePitchBase::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_VariablePitchBase::entryChangeChannelState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeChannelState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiChSignal"), 0);
    // The channel value is the same in each cycle; what changes between cycles is the DA value.
    emit setContamiChSignal(0);
}

void OWR_VariablePitchBase::entrySetDaState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entrySetDaState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("m_currentDAValue"), m_search.currentDAValue);
    // This is the value chosen by the previous search step, or the start value in the first cycle.
    emit setContamiDaSignal(m_search.currentDAValue);
}

void OWR_VariablePitchBase::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

// Entered from both reading states; the member's function decides which kind of reading is
// requested.
void OWR_VariablePitchBase::entryGetContamiState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryGetContamiState"));
    entryGetContamiState_Func();
}

void OWR_VariablePitchBase::entryContamiCheckState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryContamiCheckState"));
    // A reading without its eight channel values cannot be searched with.
    if (m_contamiAverages.size() < pitchBaseChannelCount) {
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        return;
    }
    // Appending by index relies on the eight lists created in entryStartState.
    for (int i = 0; i < pitchBaseChannelCount; ++i)
        m_contamiSamples[i].append(m_contamiAverages.at(i));
    emit nextStateSignal();
}

void OWR_VariablePitchBase::entryCheckAverageState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryCheckAverageState"));
    QVector<int> averages;
    // The lists are emptied while averaging, so readings taken at one DA value cannot leak into
    // the average of the next.
    for (QList<int> &samples : m_contamiSamples) {
        qint64 sum = 0;
        for (int value : samples)
            sum += value;
        // Integer division drops the fraction, so samples 235 and 236 average to 235. An empty
        // list gives 0 instead of a division by zero.
        averages << (samples.isEmpty() ? 0 : int(sum / samples.size()));
        samples.clear();
    }
    // The lambdas hand the member's virtual functions to the plain search. stepDAValue must change
    // m_search.currentDAValue itself, because step tests that field against the limits right after
    // the call.
    const OwrPitchSearch::StepResult result = OwrPitchSearch::step(
        m_search, averages, [this](int value) { return isTargetCrossed(value); }, [this] { stepDAValue(); });
    switch (result) {
    case OwrPitchSearch::StepResult::MeasureAgain:
        // currentDAValue already holds the next value to set, so the loop needs no further
        // preparation.
        emit returnStateSignal();
        return;
    case OwrPitchSearch::StepResult::OutOfRange:
        // Logged before the reset below, which would otherwise hide the value that left the range.
        OWR_LogsManager::instance()->writeInt(QStringLiteral("Error m_currentDAValue"), m_search.currentDAValue);
        m_search.currentDAValue = m_minContamiDAValue;
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        return;
    case OwrPitchSearch::StepResult::Finished:
        // Copied before the signal, so the results are in place when the table calculation starts.
        m_adjustedDAValues = m_search.adjustedDAValues;
        emit nextStateSignal();
        return;
    }
}

// The member's function has to emit nextStateSignal or errorSignal, as the calculate state has no
// other way out.
void OWR_VariablePitchBase::entryHighDAValueCalculateState()
{
    entryHighDAValueCalculateState_Func();
}

void OWR_VariablePitchBase::entryEndState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryEndState"));
    emit successSignal();
}

void OWR_VariablePitchBase::entryErrorState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryErrorState"));
    emit failureSignal();
}
