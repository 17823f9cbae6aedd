/*
 * Runs the window replacement as a chain of states, each handing its work to a machine of its own.
 * An entry slot detaches the machines of the step before, connects the next one to this object's
 * signals and starts it. That machine's success or failure comes back as nextStateSignal or
 * errorSignal and moves the chain. Requests and replies pass through this object, so only the
 * attached machine takes part. machineMap holds the machine chosen for each step, and the other
 * maps hold the candidates. Errors from the preparation onwards first go through errorReturnParam,
 * which hands over the saved table.
 */
#include "owr/machines/owrmachine.h"

#include "owr/calculation/owrabstractdacalculationmachine.h"
#include "owr/calculation/owrdacalculationmachine_no1.h"
#include "owr/calculation/owrdacalculationmachine_no2.h"
#include "owr/calculation/owrdacalculationmachine_no3.h"
#include "owr/calculation/owrdacalculationmachine_no4.h"
#include "owr/check/owrabstractdacheckmachine.h"
#include "owr/check/owrabstractsubstratecheckmachine.h"
#include "owr/check/owrdacheckmachine_no1.h"
#include "owr/check/owrdacheckmachine_no2.h"
#include "owr/check/owrdacheckmachine_no3.h"
#include "owr/check/owrdacheckmachine_no4.h"
#include "owr/check/owrrvasubstratecheckmachine.h"
#include "owr/check/owrrvsubstratecheckmachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "model/records/masterslavesetting.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/machines/owrabstractreturnparametermachine.h"
#include "owr/machines/owrpreparationmachine.h"
#include "owr/machines/owrreturnparametermachine.h"
#include "owr/machines/owrreturnparametermachine_no1.h"
#include "owr/machines/owrreturnparametermachine_no2.h"
#include "owr/machines/owrreturnparametermachine_no3.h"
#include "owr/machines/owrreturnparametermachine_no4.h"
#include "owr/machines/owrstartcheckmachine.h"
#include "owr/machines/owrstatebuilder.h"
#include "owr/machines/owrtablerecoverymaschine.h"
#include "owr/machines/owrtablesavemachine.h"
#include "owr/machines/owrwritecontamitablemachine.h"

#include <QTimer>

namespace {

// One past the substrate numbers 0 to 3. Only returnParameterMachineMap has an entry for it, so
// without a known substrate the calculation and the check find no machine, while parameters can
// still be returned.
constexpr int noSubstrate = 4;

} // namespace

OWR_Machine::OWR_Machine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    // Queued connections copy their arguments through the meta-type system, so these types must be
    // registered before such a signal carries them.
    qRegisterMetaType<RebootType>("RebootType");
    qRegisterMetaType<OWR_ContamiDetail>("OWR_ContamiDetail");
    qRegisterMetaType<OWR_ContamiDataMachine::ContamiDataGetType>("OWR_ContamiDataMachine::ContamiDataGetType");
    buildStates();
    OWR_AdjustParameters::instance()->clear();
    createMachines();
}

OWR_Machine::~OWR_Machine() = default;

// Every state waits for the same two signals, nextStateSignal and errorSignal; the active state
// alone decides where they lead. A new state therefore needs a place in the forward list and in
// one of the two error lists.
void OWR_Machine::buildStates()
{
    QState *start = OwrStates::addState(this, &OWR_Machine::entryStartState);
    QState *startCheck = OwrStates::addState(this, &OWR_Machine::entryStartCheckState);
    QState *contamiIncompleteCheck = OwrStates::addState(this, &OWR_Machine::entryContamiIncompleteCheckState);
    QState *recoveryTableWrite = OwrStates::addState(this, &OWR_Machine::entrycheckRecoveryTableWriteState);
    QState *tableSave = OwrStates::addState(this, &OWR_Machine::entryTableSaveState);
    QState *preparation = OwrStates::addState(this, &OWR_Machine::entryPreparationState);
    QState *substrateCheck = OwrStates::addState(this, &OWR_Machine::entrySubstrateCheckState);
    QState *daCalc = OwrStates::addState(this, &OWR_Machine::entryDACalcState);
    QState *tableWrite = OwrStates::addState(this, &OWR_Machine::entryTableWriteState);
    QState *contamiCheck = OwrStates::addState(this, &OWR_Machine::entryContamiCheckState);
    QState *returnParam = OwrStates::addState(this, &OWR_Machine::entryReturnParamState);
    QState *errorReturnParam = OwrStates::addState(this, &OWR_Machine::entryErrorReturnParamState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_Machine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_Machine::entryErrorState);
    setInitialState(start);

    // Qt emits started after the initial state has been entered, so entryStartState has reset and
    // detached the machines before the first step begins.
    start->addTransition(this, &QStateMachine::started, startCheck);
    const QList<QPair<QState *, QAbstractState *>> forward{
        {startCheck, contamiIncompleteCheck}, {contamiIncompleteCheck, recoveryTableWrite},
        {recoveryTableWrite, tableSave},      {tableSave, preparation},
        {preparation, substrateCheck},        {substrateCheck, daCalc},
        {daCalc, tableWrite},                 {tableWrite, contamiCheck},
        {contamiCheck, returnParam},          {returnParam, end},
        {errorReturnParam, error},
    };
    // Each pair becomes one transition, so the order of the run can be read from the list. Leaving
    // errorReturnParam forwards also leads to error: giving the parameters back does not turn a
    // failed run into a successful one.
    for (const auto &step : forward)
        step.first->addTransition(this, &OWR_AbstractMachine::nextStateSignal, step.second);
    // In these states the table has not yet been saved completely, so there is nothing to give
    // back and the run ends directly.
    for (QState *state : {start, startCheck, contamiIncompleteCheck, recoveryTableWrite, tableSave})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    // From here on a saved table exists and the scanner's settings may have been changed.
    // returnParam is in the list too: if it fails, the return is tried once more on the error
    // road.
    for (QState *state : {preparation, substrateCheck, daCalc, tableWrite, contamiCheck, returnParam})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, errorReturnParam);
    // A second failure ends the run instead of entering errorReturnParam again, so the error road
    // cannot loop.
    errorReturnParam->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

// All machines are created once, with this object as parent, so Qt deletes them with it and they
// are used again in each run. Their connections are made only when their step is entered.
void OWR_Machine::createMachines()
{
    m_startCheck = new OWR_StartCheckMachine(this);
    m_tableRecovery = new OWR_TableRecoveryMaschine(this);
    m_tableSave = new OWR_TableSaveMachine(this);
    m_preparation = new OWR_PreparationMachine(this);
    m_writeContamiTable = new OWR_WriteContamiTableMachine(this);
    machineMap.insert(StartCheckKey, m_startCheck);
    machineMap.insert(TableRecoveryKey, m_tableRecovery);
    machineMap.insert(TableSaveKey, m_tableSave);
    machineMap.insert(PreparationKey, m_preparation);
    // The null entries are steps whose machine depends on the scanner. They are filled during the
    // run, and startStep reports an error for one that is still null.
    machineMap.insert(SubstrateCheckKey, nullptr);
    machineMap.insert(DACalculationKey, nullptr);
    machineMap.insert(WriteContamiTableKey, m_writeContamiTable);
    machineMap.insert(DACheckKey, nullptr);
    machineMap.insert(ReturnParameterKey, nullptr);

    // The keys are the model types that selectSubstrateCheckMachine compares with the adjustment
    // parameters.
    substrateCheckMachineMap.insert(0, new OWR_RVSubstrateCheckMachine(this));
    substrateCheckMachineMap.insert(1, new OWR_RVASubstrateCheckMachine(this));
    // From here on the keys are substrate numbers, as returned by substrateNumber(): number 0
    // belongs to the No1 machines and number 3 to the No4 machines.
    daCalculationMachineMap.insert(0, new OWR_DACalculationMachine_No1(this));
    daCalculationMachineMap.insert(1, new OWR_DACalculationMachine_No2(this));
    daCalculationMachineMap.insert(2, new OWR_DACalculationMachine_No3(this));
    daCalculationMachineMap.insert(3, new OWR_DACalculationMachine_No4(this));
    daCheckMachineMap.insert(0, new OWR_DACheckMachine_No1(this));
    daCheckMachineMap.insert(1, new OWR_DACheckMachine_No2(this));
    daCheckMachineMap.insert(2, new OWR_DACheckMachine_No3(this));
    daCheckMachineMap.insert(3, new OWR_DACheckMachine_No4(this));
    returnParameterMachineMap.insert(0, new OWR_ReturnParameterMachine_No1(this));
    returnParameterMachineMap.insert(1, new OWR_ReturnParameterMachine_No2(this));
    returnParameterMachineMap.insert(2, new OWR_ReturnParameterMachine_No3(this));
    returnParameterMachineMap.insert(3, new OWR_ReturnParameterMachine_No4(this));
    // The machine for a run that fails before the substrate is known, so that the saved table can
    // still be written back.
    returnParameterMachineMap.insert(noSubstrate, new OWR_ReturnParameterMachine(this));
}

// Asks the substrate check machine chosen for this scanner. The cast gives null while none is
// chosen, and the answer is then noSubstrate rather than a number that would pick a wrong
// candidate.
int OWR_Machine::substrateNumber() const
{
    const auto *check = qobject_cast<OWR_AbstractSubstrateCheckMachine *>(machineMap.value(SubstrateCheckKey));
    return check ? int(check->substrateNumber()) : noSubstrate;
}

// Prepares every machine, candidates included, for a new run. A chosen machine is found in
// machineMap and again in its candidate map, so it is reset twice; initializeParameter must
// therefore bear being called repeatedly.
void OWR_Machine::resetMachines()
{
    clearErrorMessage();
    const auto reset = [](OWR_AbstractMachine *machine) {
        // machineMap holds null for the steps that are not chosen yet.
        if (!machine)
            return;
        machine->initializeParameter();
        machine->clearErrorMessage();
    };
    // qAsConst keeps the range loop from detaching the implicitly shared container and copying it.
    for (OWR_AbstractMachine *machine : qAsConst(machineMap))
        reset(machine);
    for (OWR_AbstractMachine *machine : qAsConst(substrateCheckMachineMap))
        reset(machine);
    for (OWR_AbstractMachine *machine : qAsConst(daCalculationMachineMap))
        reset(machine);
    for (OWR_AbstractMachine *machine : qAsConst(daCheckMachineMap))
        reset(machine);
    for (OWR_AbstractMachine *machine : qAsConst(returnParameterMachineMap))
        reset(machine);
}

// Cuts a machine off in both directions, so that a late reply no longer reaches it and its last
// signals no longer move this chain. Its data and error text stay, since later steps and
// entryErrorState still read them.
void OWR_Machine::detach(OWR_AbstractMachine *machine)
{
    if (!machine)
        return;
    // Only requests the stop: the machine may still report isRunning() afterwards, which is the
    // case startAttached deals with.
    machine->stop();
    // The null arguments match every signal and slot between the two objects, so connections added
    // in an attach method need no counterpart here.
    QObject::disconnect(machine, nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, machine, nullptr);
}

void OWR_Machine::detachMachines()
{
    // A new number makes a start postponed by startAttached void. If it was postponed under 5 and
    // the chain has moved on to 6, the start is dropped.
    ++m_attachment;
    for (OWR_AbstractMachine *machine : qAsConst(machineMap))
        detach(machine);
}

// Clears a step before its machine is chosen again, so that a substrate number without a candidate
// leaves null and not the machine of an earlier run. It does not stop the old machine; the entry
// slots have done so through detachMachines.
void OWR_Machine::emptyKey(int key)
{
    OWR_AbstractMachine *machine = machineMap.value(key);
    if (machine) {
        QObject::disconnect(machine, nullptr, this, nullptr);
        QObject::disconnect(this, nullptr, machine, nullptr);
    }
    machineMap.insert(key, nullptr);
}

// Starts the machine entered for the step. A step without one raises errorSignal, so the chain
// takes its error transition instead of waiting for a machine that never answers.
void OWR_Machine::startStep(int key)
{
    OWR_AbstractMachine *machine = machineMap.value(key);
    if (machine)
        startAttached(machine);
    else
        emit errorSignal();
}

void OWR_Machine::startAttached(OWR_AbstractMachine *machine)
{
    if (!machine->isRunning()) {
        machine->start();
        return;
    }
    // Still ending its last run (a step that failed and is taken again on the error road):
    // the stop is taken from the event loop, so start it after that, unless this step has been
    // left meanwhile.
    const quint64 attachment = m_attachment;
    // The machine is the context object of the timer, so the call is dropped if it is deleted
    // first. A delay of 0 runs the function on a later turn of the event loop.
    QTimer::singleShot(0, machine, [this, machine, attachment] {
        // The number shows that no other step has been entered since, and the second test avoids
        // starting a machine that is already running.
        if (attachment == m_attachment && !machine->isRunning())
            machine->start();
    });
}

// Picks the substrate check for the model type and must run after that type has been stored in the
// adjustment parameters. A type without a candidate changes nothing, so the key stays null if none
// was chosen before.
void OWR_Machine::selectSubstrateCheckMachine()
{
    const int modelType = OWR_AdjustParameters::instance()->modelType();
    for (auto it = substrateCheckMachineMap.cbegin(); it != substrateCheckMachineMap.cend(); ++it) {
        if (it.key() == modelType)
            machineMap.insert(SubstrateCheckKey, it.value());
    }
}

// Chooses the calculation by the substrate number that the check before it has found. For
// noSubstrate or an unknown number the lookup gives null, the key stays empty and the startStep
// that follows raises the error.
void OWR_Machine::fillDACalculationMachine()
{
    emptyKey(DACalculationKey);
    OWR_AbstractDACalculationMachine *machine = daCalculationMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(DACalculationKey, machine);
    // The table read in tableSave is the starting point of the calculation. It is still held by
    // m_tableSave, because detaching a machine keeps its data.
    machine->setContamiTable(m_tableSave->contamiTable());
    // The attach method looks the machine up in machineMap, so it has to be entered there first.
    attachDACalculation();
}

void OWR_Machine::fillDACheckMachine()
{
    // The table the calculation attached in DACalc made: the one just written.
    auto *calculation = qobject_cast<OWR_AbstractDACalculationMachine *>(machineMap.value(DACalculationKey));
    // Without a calculation the check gets an empty table.
    const QVector<int> newTable = calculation ? calculation->newContamiTable() : QVector<int>();
    emptyKey(DACheckKey);
    OWR_AbstractDACheckMachine *machine = daCheckMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(DACheckKey, machine);
    // The expected length and the table must both be set before the caller starts the machine.
    machine->setContamiTableLength(contamiTableLength);
    machine->setContamiTable(newTable);
    attachDACheck();
}

// Serves the normal end and the error road alike. As noSubstrate has an entry of its own, a
// machine is found even when the substrate was never determined.
void OWR_Machine::fillReturnParameterMachine()
{
    emptyKey(ReturnParameterKey);
    OWR_AbstractReturnParameterMachine *machine = returnParameterMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(ReturnParameterKey, machine);
    // The same machine may already have been used in returnParam and is now taken again after an
    // error. Its table, flag and thresholds are reset here, so the caller must set its own values
    // after this method, not before.
    machine->initializeParameter();
    attachReturnParameter();
}

// ---- connections of the steps -------------------------------------------------------------

void OWR_Machine::attachCommon(OWR_AbstractMachine *machine, bool contamiAverage)
{
    // The result of a step is passed on signal to signal: its success is this machine's
    // nextStateSignal, its failure this machine's errorSignal. This must be connected before the
    // start, or a step that ends at once would leave the chain waiting.
    connect(machine, &OWR_AbstractMachine::successSignal, this, &OWR_AbstractMachine::nextStateSignal);
    connect(machine, &OWR_AbstractMachine::failureSignal, this, &OWR_AbstractMachine::errorSignal);
    // Communication errors go to the machine at work, which adds its text, takes its own error
    // transition and comes back here as a failure.
    connect(this, &OWR_Machine::commandRetryCountError, machine, &OWR_AbstractMachine::commandRetryCountError);
    connect(this, &OWR_Machine::forceDisconnectedError, machine, &OWR_AbstractMachine::forceDisconnectedError);
    // Only the steps that take averaged contamination readings ask for this: the substrate check,
    // the calculation and the check of the new table.
    if (contamiAverage)
        connect(this, &OWR_Machine::failedContamiAveSignal, machine, &OWR_AbstractMachine::failedContamiAveSignal);
}

// As in the other attach methods, requests of the step go out through this object's signals and
// the replies come back through others. It must follow detachMachines, since a second connect
// would deliver every reply twice.
void OWR_Machine::attachStartCheck()
{
    OWR_StartCheckMachine *s = m_startCheck;
    attachCommon(s, false);
    connect(s, &OWR_StartCheckMachine::getInformationSignal, this, &OWR_Machine::getInformationSignal);
    connect(s, &OWR_StartCheckMachine::getContamiVersionSignal, this, &OWR_Machine::getContamiVersionSignal);
    connect(s, &OWR_StartCheckMachine::getMSSettingSignal, this, &OWR_Machine::getMSSettingSignal);
    connect(s, &OWR_StartCheckMachine::getConfigurationListSignal, this, &OWR_Machine::getConfigurationListSignal);
    connect(s, &OWR_StartCheckMachine::getContamiIncompleteSignal, this, &OWR_Machine::getContamiIncompleteFlagSignal);
    // Carries no data; receiveInformation emits it once the log is open, which lets the start
    // check go on.
    connect(this, &OWR_Machine::setInformationSignal, s, &OWR_StartCheckMachine::setInformation);
    connect(this, &OWR_Machine::contamiVersionPassSignal, s, &OWR_StartCheckMachine::setContamiVersionPass);
    connect(this, &OWR_Machine::receiveContamiVersionSignal, s, &OWR_StartCheckMachine::receiveContamiVersionSignal);
    connect(this, &OWR_Machine::setMSSettingSignal, s, &OWR_StartCheckMachine::receiveMSSetting);
    connect(this, &OWR_Machine::setConfigurationListSignal, s, &OWR_StartCheckMachine::setConfigurationList);
    connect(this, &OWR_Machine::setConfigurationDataSignal, s, &OWR_StartCheckMachine::setConfigurationDataSignal);
}

void OWR_Machine::attachTableRecovery()
{
    OWR_TableRecoveryMaschine *t = m_tableRecovery;
    // The recovery waits for the backup table too: a retry error or a lost link must end it.
    attachCommon(t, false);
    connect(t, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal, this, &OWR_Machine::getContamiBackupTableSignal);
    // Replies with a table all use this one signal, whether the table or its backup was requested.
    // Several steps listen to it, so it matters that only the step at work is connected.
    connect(this, &OWR_Machine::setContamiTableSignal, t, &OWR_TableRecoveryMaschine::receiveContamiTable);
}

void OWR_Machine::attachTableSave()
{
    OWR_TableSaveMachine *t = m_tableSave;
    attachCommon(t, false);
    connect(t, &OWR_TableSaveMachine::getContamiTableSignal, this, &OWR_Machine::getContamiTableSignal);
    connect(this, &OWR_Machine::setContamiTableSignal, t, &OWR_TableSaveMachine::receiveContamiTable);
}

// The preparation writes settings, reads thresholds and may ask for a reboot, so it needs the
// replies for all three. The thresholds it keeps are read again on the error road.
void OWR_Machine::attachPreparation()
{
    OWR_PreparationMachine *p = m_preparation;
    attachCommon(p, false);
    connect(p, &OWR_PreparationMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(p, &OWR_PreparationMachine::getContamiLowSignal, this, &OWR_Machine::getContamiLowSignal);
    connect(p, &OWR_PreparationMachine::getContamiHighSignal, this, &OWR_Machine::getContamiHighSignal);
    connect(p, &OWR_PreparationMachine::setContamiIncompleteSignal, this, &OWR_Machine::setContamiIncompleteSignal);
    connect(p, &OWR_PreparationMachine::setContamiLowThresholdSignal, this, &OWR_Machine::setContamiLowThresholdSignal);
    connect(p, &OWR_PreparationMachine::setContamiHighThresholdSignal, this, &OWR_Machine::setContamiHighThresholdSignal);
    connect(p, &OWR_PreparationMachine::rebootRequestSignal, this, &OWR_Machine::rebootRequestSignal);
    connect(p, &OWR_PreparationMachine::getLockoutStateSignal, this, &OWR_Machine::getLockoutStateSignal);
    connect(p, &OWR_PreparationMachine::setDeveloperModeSignal, this, &OWR_Machine::setDeveloperModeSignal);
    connect(this, &OWR_Machine::setConfigurationDataSignal, p, &OWR_PreparationMachine::setConfigurationData);
    connect(this, &OWR_Machine::settingModeReadySignal, p, &OWR_PreparationMachine::changedSettingMode);
    connect(this, &OWR_Machine::configurationWriteDoneSignal, p, &OWR_PreparationMachine::configurationWriteDone);
    connect(this, &OWR_Machine::setLockoutStateSignal, p, &OWR_PreparationMachine::setLockoutState);
    // The outcome of a requested reboot arrives as one of these two signals, so both must be
    // connected or a failed reboot would go unnoticed.
    connect(this, &OWR_Machine::rebootedSignal, p, &OWR_PreparationMachine::rebooted);
    connect(this, &OWR_Machine::errorRebootedSignal, p, &OWR_PreparationMachine::errorRebooted);
}

void OWR_Machine::attachSubstrateCheck()
{
    auto *s = qobject_cast<OWR_AbstractSubstrateCheckMachine *>(machineMap.value(SubstrateCheckKey));
    // Returning without connections is enough, because startStep finds the same empty key and
    // raises the error.
    if (!s)
        return;
    attachCommon(s, true);
    connect(s, &OWR_AbstractSubstrateCheckMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(s, &OWR_AbstractSubstrateCheckMachine::setContamiChSignal, this, &OWR_Machine::setContamiChSignal);
    connect(s, &OWR_AbstractSubstrateCheckMachine::setContamiDaSignal, this, &OWR_Machine::setContamiDaSignal);
    connect(s, &OWR_AbstractSubstrateCheckMachine::changeNormalModeSignal, this, &OWR_Machine::changeNormalModeSignal);
    connect(s, &OWR_AbstractSubstrateCheckMachine::getContamiDataSignal, this, &OWR_Machine::getContamiDataSignal);
    connect(this, &OWR_Machine::settingModeReadySignal, s, &OWR_AbstractSubstrateCheckMachine::changedSettingMode);
    connect(this, &OWR_Machine::normalModeReadySignal, s, &OWR_AbstractSubstrateCheckMachine::changedNormalMode);
    connect(this, &OWR_Machine::configurationWriteDoneSignal, s, &OWR_AbstractSubstrateCheckMachine::configurationWriteDone);
    connect(this, &OWR_Machine::setContamiAveSignal, s, &OWR_AbstractSubstrateCheckMachine::setContamiAve);
}

// The calculation switches between setting mode, to set a channel and DA value, and normal mode,
// to measure; both ready signals are therefore connected. It can also request the table itself.
void OWR_Machine::attachDACalculation()
{
    auto *d = qobject_cast<OWR_AbstractDACalculationMachine *>(machineMap.value(DACalculationKey));
    if (!d)
        return;
    attachCommon(d, true);
    connect(d, &OWR_AbstractDACalculationMachine::getContamiDataSignal, this, &OWR_Machine::getContamiDataSignal);
    connect(d, &OWR_AbstractDACalculationMachine::setContamiChSignal, this, &OWR_Machine::setContamiChSignal);
    connect(d, &OWR_AbstractDACalculationMachine::setContamiDaSignal, this, &OWR_Machine::setContamiDaSignal);
    connect(d, &OWR_AbstractDACalculationMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(d, &OWR_AbstractDACalculationMachine::changeNormalModeSignal, this, &OWR_Machine::changeNormalModeSignal);
    connect(d, &OWR_AbstractDACalculationMachine::getContamiTableSignal, this, &OWR_Machine::getContamiTableSignal);
    connect(this, &OWR_Machine::setContamiTableSignal, d, &OWR_AbstractDACalculationMachine::receiveContamiTable);
    connect(this, &OWR_Machine::settingModeReadySignal, d, &OWR_AbstractDACalculationMachine::changedSettingMode);
    connect(this, &OWR_Machine::normalModeReadySignal, d, &OWR_AbstractDACalculationMachine::changedNormalMode);
    connect(this, &OWR_Machine::configurationWriteDoneSignal, d, &OWR_AbstractDACalculationMachine::configurationWriteDone);
    connect(this, &OWR_Machine::setContamiAveSignal, d, &OWR_AbstractDACalculationMachine::setContamiAve);
}

// One machine serves two steps: the recovery of a table from an earlier run and the writing of the
// newly calculated one. The table and the reboot type are therefore set on every use, or the
// second step would work with the values of the first.
void OWR_Machine::attachWriteContamiTable(const QVector<int> &table, RebootType rebootType)
{
    OWR_WriteContamiTableMachine *w = m_writeContamiTable;
    w->setWriteContamiTableValue(table);
    w->setRebootType(rebootType);
    attachCommon(w, false);
    connect(w, &OWR_WriteContamiTableMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(w, &OWR_WriteContamiTableMachine::flashWriteStartSignal, this, &OWR_Machine::flashWriteStartSignal);
    connect(w, &OWR_WriteContamiTableMachine::rebootRequestSignal, this, &OWR_Machine::rebootRequestSignal);
    connect(w, &OWR_WriteContamiTableMachine::crcCalculation, this, &OWR_Machine::crcCalculation);
    connect(w, &OWR_WriteContamiTableMachine::writeContamiTable, this, &OWR_Machine::writeContamiTable);
    connect(w, &OWR_WriteContamiTableMachine::getContamiTableSignal, this, &OWR_Machine::getContamiTableSignal);
    connect(this, &OWR_Machine::setContamiTableSignal, w, &OWR_WriteContamiTableMachine::receiveContamiTable);
    connect(this, &OWR_Machine::settingModeReadySignal, w, &OWR_WriteContamiTableMachine::settingModeReadySignal);
    connect(this, &OWR_Machine::flashWriteStartRedadySignal, w, &OWR_WriteContamiTableMachine::flashWriteStartRedadySignal);
    // The replies to the write, the checksum calculation and the reboot each have their own
    // signal, so the machine can tell which of its requests was answered.
    connect(this, &OWR_Machine::correctionWriteDone, w, &OWR_WriteContamiTableMachine::correctionWriteDone);
    connect(this, &OWR_Machine::crcCalculationDone, w, &OWR_WriteContamiTableMachine::crcCalculationDone);
    connect(this, &OWR_Machine::rebootedSignal, w, &OWR_WriteContamiTableMachine::rebooted);
    connect(this, &OWR_Machine::errorRebootedSignal, w, &OWR_WriteContamiTableMachine::errorRebooted);
}

// Connects the check of the new table. It measures through the same mode, channel and DA requests
// as the calculation, but has no table signals: fillDACheckMachine gives it the table beforehand.
void OWR_Machine::attachDACheck()
{
    auto *c = qobject_cast<OWR_AbstractDACheckMachine *>(machineMap.value(DACheckKey));
    if (!c)
        return;
    attachCommon(c, true);
    connect(c, &OWR_AbstractDACheckMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(c, &OWR_AbstractDACheckMachine::changeNormalModeSignal, this, &OWR_Machine::changeNormalModeSignal);
    connect(c, &OWR_AbstractDACheckMachine::setContamiChSignal, this, &OWR_Machine::setContamiChSignal);
    connect(c, &OWR_AbstractDACheckMachine::setContamiDaSignal, this, &OWR_Machine::setContamiDaSignal);
    connect(c, &OWR_AbstractDACheckMachine::getContamiDataSignal, this, &OWR_Machine::getContamiDataSignal);
    connect(this, &OWR_Machine::settingModeReadySignal, c, &OWR_AbstractDACheckMachine::settingModeReadySignal);
    connect(this, &OWR_Machine::normalModeReadySignal, c, &OWR_AbstractDACheckMachine::normalModeReadySignal);
    connect(this, &OWR_Machine::configurationWriteDoneSignal, c, &OWR_AbstractDACheckMachine::configurationWriteDone);
    connect(this, &OWR_Machine::setContamiAveSignal, c, &OWR_AbstractDACheckMachine::setContamiAve);
}

// This step has the widest wiring, because it restores the settings and on the error road also
// writes a table. Both roads use these connections, so a request added for one is available to the
// other.
void OWR_Machine::attachReturnParameter()
{
    auto *r = qobject_cast<OWR_AbstractReturnParameterMachine *>(machineMap.value(ReturnParameterKey));
    if (!r)
        return;
    attachCommon(r, false);
    connect(r, &OWR_AbstractReturnParameterMachine::changeSettingModeSignal, this, &OWR_Machine::changeSettingModeSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::flashWriteStartSignal, this, &OWR_Machine::flashWriteStartSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiIncompleteSignal, this, &OWR_Machine::setContamiIncompleteSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiLowThresholdSignal, this, &OWR_Machine::setContamiLowThresholdSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiHighThresholdSignal, this, &OWR_Machine::setContamiHighThresholdSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiChSignal, this, &OWR_Machine::setContamiChSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiDaSignal, this, &OWR_Machine::setContamiDaSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setContamiAverageCountSignal, this, &OWR_Machine::setContamiAverageCountSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::setDeveloperModeSignal, this, &OWR_Machine::setDeveloperModeSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::crcCalculation, this, &OWR_Machine::crcCalculation);
    connect(r, &OWR_AbstractReturnParameterMachine::rebootRequestSignal, this, &OWR_Machine::rebootRequestSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::writeContamiTable, this, &OWR_Machine::writeContamiTable);
    connect(r, &OWR_AbstractReturnParameterMachine::getContamiTableSignal, this, &OWR_Machine::getContamiTableSignal);
    connect(r, &OWR_AbstractReturnParameterMachine::reConnectSignal, this, &OWR_Machine::reConnectSignal);
    connect(this, &OWR_Machine::setContamiTableSignal, r, &OWR_AbstractReturnParameterMachine::receiveContamiTable);
    connect(this, &OWR_Machine::settingModeReadySignal, r, &OWR_AbstractReturnParameterMachine::changedSettingMode);
    connect(this, &OWR_Machine::configurationWriteDoneSignal, r, &OWR_AbstractReturnParameterMachine::configurationWriteDone);
    connect(this, &OWR_Machine::flashWriteStartRedadySignal, r, &OWR_AbstractReturnParameterMachine::flashWriteStartRedadySignal);
    connect(this, &OWR_Machine::correctionWriteDone, r, &OWR_AbstractReturnParameterMachine::correctionWriteDone);
    connect(this, &OWR_Machine::crcCalculationDone, r, &OWR_AbstractReturnParameterMachine::crcCalculationDone);
    connect(this, &OWR_Machine::rebootedSignal, r, &OWR_AbstractReturnParameterMachine::rebooted);
    connect(this, &OWR_Machine::errorRebootedSignal, r, &OWR_AbstractReturnParameterMachine::errorRebooted);
    // This is the only step connected to the reconnect signals. Success moves it on and failure
    // sends it to its error state.
    connect(this, &OWR_Machine::reConnectSuccess, r, &OWR_AbstractReturnParameterMachine::reConnectSuccess);
    connect(this, &OWR_Machine::reConnectFailed, r, &OWR_AbstractReturnParameterMachine::reConnectFailed);
}

// ---- slots ---------------------------------------------------------------------------------

void OWR_Machine::receiveInformation(QVector<SharpGeneralData> sharpINDatas)
{
    // The argument is not read: the model type and serial number are taken from the adjustment
    // parameters, which must be filled before this slot runs.
    Q_UNUSED(sharpINDatas)
    selectSubstrateCheckMachine();
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->prepareLogFiles(OWR_AdjustParameters::instance()->serialNumber());
    // The run goes on only with an open log. Otherwise the start check never gets its signal, and
    // errorSignal ends the run with the text added below.
    if (logs->openLog()) {
        emit setInformationSignal();
        return;
    }
    appendErrorMessage(tr("Failed to create log file."));
    emit errorSignal();
}

void OWR_Machine::receiveErrorInformation(QString errMsg)
{
    // Goes into this machine's own text, which entryErrorState puts before the messages of the
    // steps.
    appendErrorMessage(errMsg);
    emit errorSignal();
}

void OWR_Machine::receiveContamiVersion(QByteArray data)
{
    log(QStringLiteral("OWR_Machine : receiveContamiVersion"));
    emit receiveContamiVersionSignal(data);
}

// Wipes what an earlier run left: parameters, results, error texts and connections. The machine
// choices in machineMap stay until they are replaced.
void OWR_Machine::entryStartState()
{
    log(QStringLiteral("OWR_Machine::entryStartState"));
    emit stateUpdate(tr("Preparing adjustment"));
    OWR_AdjustParameters::instance()->clear();
    resetMachines();
    detachMachines();
}

void OWR_Machine::entryStartCheckState()
{
    emit stateUpdate(tr("Preparing adjustment"));
    log(QStringLiteral("OWR_Machine::entryStartCheckState"));
    // The order is the same in the other steps: detach the old machine, attach the new one, then
    // start it. Starting before attaching could lose its first request.
    detachMachines();
    attachStartCheck();
    startStep(StartCheckKey);
}

void OWR_Machine::entryContamiIncompleteCheckState()
{
    log(QStringLiteral("OWR_Machine::entryContamiIncompleteCheckState"));
    detachMachines();
    attachTableRecovery();
    startStep(TableRecoveryKey);
}

// Writes back the table that the recovery step has put into the adjustment parameters, if there is
// one, before the table is read and saved for this run.
void OWR_Machine::entrycheckRecoveryTableWriteState()
{
    log(QStringLiteral("OWR_Machine::entrycheckRecoveryTableWriteState"));
    detachMachines();
    const OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // Nothing to recover: the state is left at once and no machine is started, as all are already
    // detached.
    if (!parameters->hasRecoveryTable()) {
        emit nextStateSignal();
        return;
    }
    // The reboot type comes with the recovered table, whereas entryTableWriteState always passes
    // WithOutReboot.
    attachWriteContamiTable(parameters->recoveryTable(), parameters->recoveryRebootType());
    emit stateUpdate(tr("Updating adjusted parameters in sensor"));
    startStep(WriteContamiTableKey);
}

void OWR_Machine::entryTableSaveState()
{
    log(QStringLiteral("OWR_Machine::entryTableSaveState"));
    emit stateUpdate(tr("Checking sensor parameters"));
    detachMachines();
    attachTableSave();
    // Set on each entry and before the start.
    m_tableSave->setContamiTableLength(contamiTableLength);
    startStep(TableSaveKey);
}

// From this state on an error leads to errorReturnParam, so the table saved in the step before
// must be complete here.
void OWR_Machine::entryPreparationState()
{
    log(QStringLiteral("OWR_Machine::entryPreparationState"));
    emit stateUpdate(tr("Adjustment"));
    detachMachines();
    attachPreparation();
    startStep(PreparationKey);
}

void OWR_Machine::entrySubstrateCheckState()
{
    log(QStringLiteral("OWR_Machine : SubstrateCheckState"));
    emit stateUpdate(tr("Adjustment"));
    detachMachines();
    // The machine was chosen when the scanner's information arrived. If the model type had no
    // candidate, nothing is attached and startStep raises the error.
    attachSubstrateCheck();
    startStep(SubstrateCheckKey);
}

void OWR_Machine::entryDACalcState()
{
    log(QStringLiteral("OWR_Machine::entryDACalcState"));
    emit stateUpdate(tr("Adjustment"));
    detachMachines();
    // Chosen only now, because the substrate number is the result of the step just finished.
    fillDACalculationMachine();
    startStep(DACalculationKey);
}

void OWR_Machine::entryTableWriteState()
{
    log(QStringLiteral("OWR_Machine : TableWriteState"));
    emit stateUpdate(tr("Updating adjusted parameters in sensor"));
    detachMachines();
    auto *calculation = qobject_cast<OWR_AbstractDACalculationMachine *>(machineMap.value(DACalculationKey));
    // The calculation was detached but is still in machineMap, so its result can be read. An empty
    // table is passed if there is none.
    attachWriteContamiTable(calculation ? calculation->newContamiTable() : QVector<int>(), WithOutReboot);
    startStep(WriteContamiTableKey);
}

void OWR_Machine::entryContamiCheckState()
{
    log(QStringLiteral("OWR_Machine : ContamiCheckState"));
    detachMachines();
    // Must run while the calculation is still in machineMap, since the table to check is taken
    // from it.
    fillDACheckMachine();
    emit stateUpdate(tr("Confirmation"));
    startStep(DACheckKey);
}

void OWR_Machine::entryReturnParamState()
{
    detachMachines();
    log(QStringLiteral("OWR_Machine : ReturnParamState"));
    emit stateUpdate(tr("Ending adjustment"));
    // The reset inside leaves the write flag false, so on this normal road no saved table is
    // handed over and the new one stays in the scanner.
    fillReturnParameterMachine();
    startStep(ReturnParameterKey);
}

// Gives the scanner its old state back after a failure. It uses the machine of the normal end, but
// hands it the table saved before the adjustment and any thresholds it lacks.
void OWR_Machine::entryErrorReturnParamState()
{
    log(QStringLiteral("OWR_Machine::entryErrorReturnParamState"));
    emit stateUpdate(tr("Ending adjustment"));
    detachMachines();
    fillReturnParameterMachine();
    auto *machine = qobject_cast<OWR_AbstractReturnParameterMachine *>(machineMap.value(ReturnParameterKey));
    // Without a machine nothing can be returned, and errorSignal leads from here straight to
    // error.
    if (!machine) {
        emit errorSignal();
        return;
    }
    const QVector<int> savedTable = m_tableSave->contamiTable();
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("set contamiTable"), savedTable);
    // Has to come after fillReturnParameterMachine, whose reset would clear both the flag and the
    // table again.
    machine->setWriteContamiTableFlag(true);
    machine->setWriteContamiTableValue(savedTable);
    // Before the substrate is known the step has no thresholds of its own; those the
    // preparation disabled go back to what the scanner held, or its contamination detection
    // would stay off.
    if (machine->lowThreshold() < 0)
        machine->setLowThreshold(m_preparation->lowThresholdToRestore());
    // Only a negative value counts as missing, so a threshold of 0 is kept. With a low threshold
    // of -1 and 120 to restore, 120 is set; with 50 already there, 50 stays.
    if (machine->highThreshold() < 0)
        machine->setHighThreshold(m_preparation->highThresholdToRestore());
    // If returnParam itself failed, this is the machine that has just been told to stop, so the
    // start may have to wait for the event loop.
    startAttached(machine);
}

void OWR_Machine::entryEndState()
{
    log(QStringLiteral("OWR_Machine::entryEndState"));
    // Done before successSignal, so a receiver finds no step connected any more.
    detachMachines();
    emit stateUpdate(tr("Finished adjustment"));
    emit successSignal();
}

// Builds one message for the user: this machine's own text, then the texts of the steps, then the
// list of log files. Detaching comes first, so that no late reply can add to the texts while they
// are gathered.
void OWR_Machine::entryErrorState()
{
    log(QStringLiteral("OWR_Machine::entryErrorState"));
    detachMachines();
    QString text = errorMessage();
    for (auto it = machineMap.cbegin(); it != machineMap.cend(); ++it) {
        if (!it.value())
            continue;
        // Steps that succeeded or never ran have no text and are skipped. The texts are still
        // there because only resetMachines clears them, at the next start.
        const QString message = it.value()->errorMessage();
        if (message.isEmpty())
            continue;
        // Own text "A" and a step's text "B" give two lines; with no own text the message begins
        // with "B".
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += message;
    }
    // Set off from the errors by a blank line, and left out when no file was created.
    const QString files = OWR_LogsManager::instance()->createdFilesMessage();
    if (!files.isEmpty())
        text += QStringLiteral("\n\n") + files;
    emit stateUpdate(tr("Failed adjustment"));
    emit failureSignal(QStringLiteral("Error"), text);
}
