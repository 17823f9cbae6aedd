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

constexpr int noSubstrate = 4;

} // namespace

OWR_Machine::OWR_Machine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    qRegisterMetaType<RebootType>("RebootType");
    qRegisterMetaType<OWR_ContamiDetail>("OWR_ContamiDetail");
    qRegisterMetaType<OWR_ContamiDataMachine::ContamiDataGetType>("OWR_ContamiDataMachine::ContamiDataGetType");
    buildStates();
    OWR_AdjustParameters::instance()->clear();
    createMachines();
}

OWR_Machine::~OWR_Machine() = default;

void OWR_Machine::buildStates()
{
    using M = OWR_Machine;
    QState *start = OwrStates::addState(this, &M::entryStartState);
    QState *startCheck = OwrStates::addState(this, &M::entryStartCheckState);
    QState *contamiIncompleteCheck = OwrStates::addState(this, &M::entryContamiIncompleteCheckState);
    QState *recoveryTableWrite = OwrStates::addState(this, &M::entrycheckRecoveryTableWriteState);
    QState *tableSave = OwrStates::addState(this, &M::entryTableSaveState);
    QState *preparation = OwrStates::addState(this, &M::entryPreparationState);
    QState *substrateCheck = OwrStates::addState(this, &M::entrySubstrateCheckState);
    QState *daCalc = OwrStates::addState(this, &M::entryDACalcState);
    QState *tableWrite = OwrStates::addState(this, &M::entryTableWriteState);
    QState *contamiCheck = OwrStates::addState(this, &M::entryContamiCheckState);
    QState *returnParam = OwrStates::addState(this, &M::entryReturnParamState);
    QState *errorReturnParam = OwrStates::addState(this, &M::entryErrorReturnParamState);
    QFinalState *end = OwrStates::addFinalState(this, &M::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &M::entryErrorState);
    setInitialState(start);

    start->addTransition(this, &QStateMachine::started, startCheck);
    const QList<QPair<QState *, QAbstractState *>> forward{
        {startCheck, contamiIncompleteCheck}, {contamiIncompleteCheck, recoveryTableWrite},
        {recoveryTableWrite, tableSave},      {tableSave, preparation},
        {preparation, substrateCheck},        {substrateCheck, daCalc},
        {daCalc, tableWrite},                 {tableWrite, contamiCheck},
        {contamiCheck, returnParam},          {returnParam, end},
        {errorReturnParam, error},
    };
    for (const auto &step : forward)
        step.first->addTransition(this, &OWR_AbstractMachine::nextStateSignal, step.second);
    for (QState *state : {start, startCheck, contamiIncompleteCheck, recoveryTableWrite, tableSave})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    for (QState *state : {preparation, substrateCheck, daCalc, tableWrite, contamiCheck, returnParam})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, errorReturnParam);
    errorReturnParam->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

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
    machineMap.insert(SubstrateCheckKey, nullptr);
    machineMap.insert(DACalculationKey, nullptr);
    machineMap.insert(WriteContamiTableKey, m_writeContamiTable);
    machineMap.insert(DACheckKey, nullptr);
    machineMap.insert(ReturnParameterKey, nullptr);

    substrateCheckMachineMap.insert(0, new OWR_RVSubstrateCheckMachine(this));
    substrateCheckMachineMap.insert(1, new OWR_RVASubstrateCheckMachine(this));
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
    returnParameterMachineMap.insert(noSubstrate, new OWR_ReturnParameterMachine(this));
}

int OWR_Machine::substrateNumber() const
{
    const auto *check = qobject_cast<OWR_AbstractSubstrateCheckMachine *>(machineMap.value(SubstrateCheckKey));
    return check ? int(check->substrateNumber()) : noSubstrate;
}

void OWR_Machine::resetMachines()
{
    clearErrorMessage();
    const auto reset = [](OWR_AbstractMachine *machine) {
        if (!machine)
            return;
        machine->initializeParameter();
        machine->clearErrorMessage();
    };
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

void OWR_Machine::detach(OWR_AbstractMachine *machine)
{
    if (!machine)
        return;
    machine->stop();
    QObject::disconnect(machine, nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, machine, nullptr);
}

void OWR_Machine::detachMachines()
{
    ++m_attachment;
    for (OWR_AbstractMachine *machine : qAsConst(machineMap))
        detach(machine);
}

void OWR_Machine::emptyKey(int key)
{
    OWR_AbstractMachine *machine = machineMap.value(key);
    if (machine) {
        QObject::disconnect(machine, nullptr, this, nullptr);
        QObject::disconnect(this, nullptr, machine, nullptr);
    }
    machineMap.insert(key, nullptr);
}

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
    QTimer::singleShot(0, machine, [this, machine, attachment] {
        if (attachment == m_attachment && !machine->isRunning())
            machine->start();
    });
}

void OWR_Machine::selectSubstrateCheckMachine()
{
    const int modelType = OWR_AdjustParameters::instance()->modelType();
    for (auto it = substrateCheckMachineMap.cbegin(); it != substrateCheckMachineMap.cend(); ++it) {
        if (it.key() == modelType)
            machineMap.insert(SubstrateCheckKey, it.value());
    }
}

void OWR_Machine::fillDACalculationMachine()
{
    emptyKey(DACalculationKey);
    OWR_AbstractDACalculationMachine *machine = daCalculationMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(DACalculationKey, machine);
    machine->setContamiTable(m_tableSave->contamiTable());
    attachDACalculation();
}

void OWR_Machine::fillDACheckMachine()
{
    // The table the calculation attached in DACalc made: the one just written.
    auto *calculation = qobject_cast<OWR_AbstractDACalculationMachine *>(machineMap.value(DACalculationKey));
    const QVector<int> newTable = calculation ? calculation->newContamiTable() : QVector<int>();
    emptyKey(DACheckKey);
    OWR_AbstractDACheckMachine *machine = daCheckMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(DACheckKey, machine);
    machine->setContamiTableLength(contamiTableLength);
    machine->setContamiTable(newTable);
    attachDACheck();
}

void OWR_Machine::fillReturnParameterMachine()
{
    emptyKey(ReturnParameterKey);
    OWR_AbstractReturnParameterMachine *machine = returnParameterMachineMap.value(substrateNumber());
    if (!machine)
        return;
    machineMap.insert(ReturnParameterKey, machine);
    machine->initializeParameter();
    attachReturnParameter();
}

// ---- connections of the steps -------------------------------------------------------------

void OWR_Machine::attachCommon(OWR_AbstractMachine *machine, bool contamiAverage)
{
    using A = OWR_AbstractMachine;
    connect(machine, &A::successSignal, this, &A::nextStateSignal);
    connect(machine, &A::failureSignal, this, &A::errorSignal);
    connect(this, &OWR_Machine::commandRetryCountError, machine, &A::commandRetryCountError);
    connect(this, &OWR_Machine::forceDisconnectedError, machine, &A::forceDisconnectedError);
    if (contamiAverage)
        connect(this, &OWR_Machine::failedContamiAveSignal, machine, &A::failedContamiAveSignal);
}

void OWR_Machine::attachStartCheck()
{
    using S = OWR_StartCheckMachine;
    using M = OWR_Machine;
    S *s = m_startCheck;
    attachCommon(s, false);
    connect(s, &S::getInformationSignal, this, &M::getInformationSignal);
    connect(s, &S::getContamiVersionSignal, this, &M::getContamiVersionSignal);
    connect(s, &S::getMSSettingSignal, this, &M::getMSSettingSignal);
    connect(s, &S::getConfigurationListSignal, this, &M::getConfigurationListSignal);
    connect(s, &S::getContamiIncompleteSignal, this, &M::getContamiIncompleteFlagSignal);
    connect(this, &M::setInformationSignal, s, &S::setInformation);
    connect(this, &M::contamiVersionPassSignal, s, &S::setContamiVersionPass);
    connect(this, &M::receiveContamiVersionSignal, s, &S::receiveContamiVersionSignal);
    connect(this, &M::setMSSettingSignal, s, &S::receiveMSSetting);
    connect(this, &M::setConfigurationListSignal, s, &S::setConfigurationList);
    connect(this, &M::setConfigurationDataSignal, s, &S::setConfigurationDataSignal);
}

void OWR_Machine::attachTableRecovery()
{
    using T = OWR_TableRecoveryMaschine;
    using M = OWR_Machine;
    T *t = m_tableRecovery;
    // The recovery waits for the backup table too: a retry error or a lost link must end it.
    attachCommon(t, false);
    connect(t, &T::getContamiBackupTableSignal, this, &M::getContamiBackupTableSignal);
    connect(this, &M::setContamiTableSignal, t, &T::receiveContamiTable);
}

void OWR_Machine::attachTableSave()
{
    using T = OWR_TableSaveMachine;
    using M = OWR_Machine;
    T *t = m_tableSave;
    attachCommon(t, false);
    connect(t, &T::getContamiTableSignal, this, &M::getContamiTableSignal);
    connect(this, &M::setContamiTableSignal, t, &T::receiveContamiTable);
}

void OWR_Machine::attachPreparation()
{
    using P = OWR_PreparationMachine;
    using M = OWR_Machine;
    P *p = m_preparation;
    attachCommon(p, false);
    connect(p, &P::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(p, &P::getContamiLowSignal, this, &M::getContamiLowSignal);
    connect(p, &P::getContamiHighSignal, this, &M::getContamiHighSignal);
    connect(p, &P::setContamiIncompleteSignal, this, &M::setContamiIncompleteSignal);
    connect(p, &P::setContamiLowThresholdSignal, this, &M::setContamiLowThresholdSignal);
    connect(p, &P::setContamiHighThresholdSignal, this, &M::setContamiHighThresholdSignal);
    connect(p, &P::rebootRequestSignal, this, &M::rebootRequestSignal);
    connect(p, &P::getLockoutStateSignal, this, &M::getLockoutStateSignal);
    connect(p, &P::setDeveloperModeSignal, this, &M::setDeveloperModeSignal);
    connect(this, &M::setConfigurationDataSignal, p, &P::setConfigurationData);
    connect(this, &M::settingModeReadySignal, p, &P::changedSettingMode);
    connect(this, &M::configurationWriteDoneSignal, p, &P::configurationWriteDone);
    connect(this, &M::setLockoutStateSignal, p, &P::setLockoutState);
    connect(this, &M::rebootedSignal, p, &P::rebooted);
    connect(this, &M::errorRebootedSignal, p, &P::errorRebooted);
}

void OWR_Machine::attachSubstrateCheck()
{
    using S = OWR_AbstractSubstrateCheckMachine;
    using M = OWR_Machine;
    auto *s = qobject_cast<S *>(machineMap.value(SubstrateCheckKey));
    if (!s)
        return;
    attachCommon(s, true);
    connect(s, &S::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(s, &S::setContamiChSignal, this, &M::setContamiChSignal);
    connect(s, &S::setContamiDaSignal, this, &M::setContamiDaSignal);
    connect(s, &S::changeNormalModeSignal, this, &M::changeNormalModeSignal);
    connect(s, &S::getContamiDataSignal, this, &M::getContamiDataSignal);
    connect(this, &M::settingModeReadySignal, s, &S::changedSettingMode);
    connect(this, &M::normalModeReadySignal, s, &S::changedNormalMode);
    connect(this, &M::configurationWriteDoneSignal, s, &S::configurationWriteDone);
    connect(this, &M::setContamiAveSignal, s, &S::setContamiAve);
}

void OWR_Machine::attachDACalculation()
{
    using D = OWR_AbstractDACalculationMachine;
    using M = OWR_Machine;
    auto *d = qobject_cast<D *>(machineMap.value(DACalculationKey));
    if (!d)
        return;
    attachCommon(d, true);
    connect(d, &D::getContamiDataSignal, this, &M::getContamiDataSignal);
    connect(d, &D::setContamiChSignal, this, &M::setContamiChSignal);
    connect(d, &D::setContamiDaSignal, this, &M::setContamiDaSignal);
    connect(d, &D::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(d, &D::changeNormalModeSignal, this, &M::changeNormalModeSignal);
    connect(d, &D::getContamiTableSignal, this, &M::getContamiTableSignal);
    connect(this, &M::setContamiTableSignal, d, &D::receiveContamiTable);
    connect(this, &M::settingModeReadySignal, d, &D::changedSettingMode);
    connect(this, &M::normalModeReadySignal, d, &D::changedNormalMode);
    connect(this, &M::configurationWriteDoneSignal, d, &D::configurationWriteDone);
    connect(this, &M::setContamiAveSignal, d, &D::setContamiAve);
}

void OWR_Machine::attachWriteContamiTable(const QVector<int> &table, RebootType rebootType)
{
    using W = OWR_WriteContamiTableMachine;
    using M = OWR_Machine;
    W *w = m_writeContamiTable;
    w->setWriteContamiTableValue(table);
    w->setRebootType(rebootType);
    attachCommon(w, false);
    connect(w, &W::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(w, &W::flashWriteStartSignal, this, &M::flashWriteStartSignal);
    connect(w, &W::rebootRequestSignal, this, &M::rebootRequestSignal);
    connect(w, &W::crcCalculation, this, &M::crcCalculation);
    connect(w, &W::writeContamiTable, this, &M::writeContamiTable);
    connect(w, &W::getContamiTableSignal, this, &M::getContamiTableSignal);
    connect(this, &M::setContamiTableSignal, w, &W::receiveContamiTable);
    connect(this, &M::settingModeReadySignal, w, &W::settingModeReadySignal);
    connect(this, &M::flashWriteStartRedadySignal, w, &W::flashWriteStartRedadySignal);
    connect(this, &M::correctionWriteDone, w, &W::correctionWriteDone);
    connect(this, &M::crcCalculationDone, w, &W::crcCalculationDone);
    connect(this, &M::rebootedSignal, w, &W::rebooted);
    connect(this, &M::errorRebootedSignal, w, &W::errorRebooted);
}

void OWR_Machine::attachDACheck()
{
    using C = OWR_AbstractDACheckMachine;
    using M = OWR_Machine;
    auto *c = qobject_cast<C *>(machineMap.value(DACheckKey));
    if (!c)
        return;
    attachCommon(c, true);
    connect(c, &C::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(c, &C::changeNormalModeSignal, this, &M::changeNormalModeSignal);
    connect(c, &C::setContamiChSignal, this, &M::setContamiChSignal);
    connect(c, &C::setContamiDaSignal, this, &M::setContamiDaSignal);
    connect(c, &C::getContamiDataSignal, this, &M::getContamiDataSignal);
    connect(this, &M::settingModeReadySignal, c, &C::settingModeReadySignal);
    connect(this, &M::normalModeReadySignal, c, &C::normalModeReadySignal);
    connect(this, &M::configurationWriteDoneSignal, c, &C::configurationWriteDone);
    connect(this, &M::setContamiAveSignal, c, &C::setContamiAve);
}

void OWR_Machine::attachReturnParameter()
{
    using R = OWR_AbstractReturnParameterMachine;
    using M = OWR_Machine;
    auto *r = qobject_cast<R *>(machineMap.value(ReturnParameterKey));
    if (!r)
        return;
    attachCommon(r, false);
    connect(r, &R::changeSettingModeSignal, this, &M::changeSettingModeSignal);
    connect(r, &R::flashWriteStartSignal, this, &M::flashWriteStartSignal);
    connect(r, &R::setContamiIncompleteSignal, this, &M::setContamiIncompleteSignal);
    connect(r, &R::setContamiLowThresholdSignal, this, &M::setContamiLowThresholdSignal);
    connect(r, &R::setContamiHighThresholdSignal, this, &M::setContamiHighThresholdSignal);
    connect(r, &R::setContamiChSignal, this, &M::setContamiChSignal);
    connect(r, &R::setContamiDaSignal, this, &M::setContamiDaSignal);
    connect(r, &R::setContamiAverageCountSignal, this, &M::setContamiAverageCountSignal);
    connect(r, &R::setDeveloperModeSignal, this, &M::setDeveloperModeSignal);
    connect(r, &R::crcCalculation, this, &M::crcCalculation);
    connect(r, &R::rebootRequestSignal, this, &M::rebootRequestSignal);
    connect(r, &R::writeContamiTable, this, &M::writeContamiTable);
    connect(r, &R::getContamiTableSignal, this, &M::getContamiTableSignal);
    connect(r, &R::reConnectSignal, this, &M::reConnectSignal);
    connect(this, &M::setContamiTableSignal, r, &R::receiveContamiTable);
    connect(this, &M::settingModeReadySignal, r, &R::changedSettingMode);
    connect(this, &M::configurationWriteDoneSignal, r, &R::configurationWriteDone);
    connect(this, &M::flashWriteStartRedadySignal, r, &R::flashWriteStartRedadySignal);
    connect(this, &M::correctionWriteDone, r, &R::correctionWriteDone);
    connect(this, &M::crcCalculationDone, r, &R::crcCalculationDone);
    connect(this, &M::rebootedSignal, r, &R::rebooted);
    connect(this, &M::errorRebootedSignal, r, &R::errorRebooted);
    connect(this, &M::reConnectSuccess, r, &R::reConnectSuccess);
    connect(this, &M::reConnectFailed, r, &R::reConnectFailed);
}

// ---- slots ---------------------------------------------------------------------------------

void OWR_Machine::receiveInformation(QVector<SharpGeneralData> sharpINDatas)
{
    Q_UNUSED(sharpINDatas)
    selectSubstrateCheckMachine();
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->prepareLogFiles(OWR_AdjustParameters::instance()->serialNumber());
    if (logs->openLog()) {
        emit setInformationSignal();
        return;
    }
    appendErrorMessage(tr("Failed to create log file."));
    emit errorSignal();
}

void OWR_Machine::receiveErrorInformation(QString errMsg)
{
    appendErrorMessage(errMsg);
    emit errorSignal();
}

void OWR_Machine::receiveContamiVersion(QByteArray data)
{
    log(QStringLiteral("OWR_Machine : receiveContamiVersion"));
    emit receiveContamiVersionSignal(data);
}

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

void OWR_Machine::entrycheckRecoveryTableWriteState()
{
    log(QStringLiteral("OWR_Machine::entrycheckRecoveryTableWriteState"));
    detachMachines();
    const OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    if (!parameters->hasRecoveryTable()) {
        emit nextStateSignal();
        return;
    }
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
    m_tableSave->setContamiTableLength(contamiTableLength);
    startStep(TableSaveKey);
}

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
    attachSubstrateCheck();
    startStep(SubstrateCheckKey);
}

void OWR_Machine::entryDACalcState()
{
    log(QStringLiteral("OWR_Machine::entryDACalcState"));
    emit stateUpdate(tr("Adjustment"));
    detachMachines();
    fillDACalculationMachine();
    startStep(DACalculationKey);
}

void OWR_Machine::entryTableWriteState()
{
    log(QStringLiteral("OWR_Machine : TableWriteState"));
    emit stateUpdate(tr("Updating adjusted parameters in sensor"));
    detachMachines();
    auto *calculation = qobject_cast<OWR_AbstractDACalculationMachine *>(machineMap.value(DACalculationKey));
    attachWriteContamiTable(calculation ? calculation->newContamiTable() : QVector<int>(), WithOutReboot);
    startStep(WriteContamiTableKey);
}

void OWR_Machine::entryContamiCheckState()
{
    log(QStringLiteral("OWR_Machine : ContamiCheckState"));
    detachMachines();
    fillDACheckMachine();
    emit stateUpdate(tr("Confirmation"));
    startStep(DACheckKey);
}

void OWR_Machine::entryReturnParamState()
{
    detachMachines();
    log(QStringLiteral("OWR_Machine : ReturnParamState"));
    emit stateUpdate(tr("Ending adjustment"));
    fillReturnParameterMachine();
    startStep(ReturnParameterKey);
}

void OWR_Machine::entryErrorReturnParamState()
{
    log(QStringLiteral("OWR_Machine::entryErrorReturnParamState"));
    emit stateUpdate(tr("Ending adjustment"));
    detachMachines();
    fillReturnParameterMachine();
    auto *machine = qobject_cast<OWR_AbstractReturnParameterMachine *>(machineMap.value(ReturnParameterKey));
    if (!machine) {
        emit errorSignal();
        return;
    }
    const QVector<int> savedTable = m_tableSave->contamiTable();
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("set contamiTable"), savedTable);
    machine->setWriteContamiTableFlag(true);
    machine->setWriteContamiTableValue(savedTable);
    startAttached(machine);
}

void OWR_Machine::entryEndState()
{
    log(QStringLiteral("OWR_Machine::entryEndState"));
    detachMachines();
    emit stateUpdate(tr("Finished adjustment"));
    emit successSignal();
}

void OWR_Machine::entryErrorState()
{
    log(QStringLiteral("OWR_Machine::entryErrorState"));
    detachMachines();
    QString text = errorMessage();
    for (auto it = machineMap.cbegin(); it != machineMap.cend(); ++it) {
        if (!it.value())
            continue;
        const QString message = it.value()->errorMessage();
        if (message.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += message;
    }
    const QString files = OWR_LogsManager::instance()->createdFilesMessage();
    if (!files.isEmpty())
        text += QStringLiteral("\n\n") + files;
    emit stateUpdate(tr("Failed adjustment"));
    emit failureSignal(QStringLiteral("Error"), text);
}
