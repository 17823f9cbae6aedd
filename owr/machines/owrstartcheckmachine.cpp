/*
 * Questions the scanner before an adjustment and decides whether it may go ahead. Each entry
 * method emits one request, and the matching receiving slot records or judges the answer and emits
 * nextStateSignal or errorSignal. The contamination version and the incomplete flag are kept in
 * the shared OWR_AdjustParameters instance, where they outlast this machine. The master-slave
 * setting is checked before the configuration is requested, and an enabled function stops the run.
 */
#include "owr/machines/owrstartcheckmachine.h"

#include "model/records/masterslavesetting.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/machines/owrstatebuilder.h"

OWR_StartCheckMachine::OWR_StartCheckMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_StartCheckMachine::entryStartState);
    QState *sensorInfo = OwrStates::addState(this, &OWR_StartCheckMachine::entrySensorInfoState);
    QState *contamiVersion = OwrStates::addState(this, &OWR_StartCheckMachine::entryContamiVersionState);
    QState *msSetting = OwrStates::addState(this, &OWR_StartCheckMachine::entryMSSettingState);
    QState *configurationList = OwrStates::addState(this, &OWR_StartCheckMachine::entryGetConfigurationListState);
    QState *contamiIncomplete = OwrStates::addState(this, &OWR_StartCheckMachine::entryGetContamiIncompleteState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_StartCheckMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_StartCheckMachine::entryErrorState);
    setInitialState(start);

    start->addTransition(this, &QStateMachine::started, sensorInfo);
    sensorInfo->addTransition(this, &OWR_AbstractMachine::nextStateSignal, contamiVersion);
    contamiVersion->addTransition(this, &OWR_AbstractMachine::nextStateSignal, msSetting);
    msSetting->addTransition(this, &OWR_AbstractMachine::nextStateSignal, configurationList);
    configurationList->addTransition(this, &OWR_AbstractMachine::nextStateSignal, contamiIncomplete);
    contamiIncomplete->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    // Lists the working states, the final ones excepted; a new state must be added here, or an
    // error would leave it waiting.
    for (QState *state : {start, sensorInfo, contamiVersion, msSetting, configurationList, contamiIncomplete})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_StartCheckMachine::~OWR_StartCheckMachine() = default;

// Carries no data: the call only tells the machine that the information step is finished.
void OWR_StartCheckMachine::setInformation()
{
    log(QStringLiteral("OWR_StartCheckMachine::setInformation"));
    emit nextStateSignal();
}

// Moves past the version step without storing a version, so the value in OWR_AdjustParameters
// stays as it was.
void OWR_StartCheckMachine::setContamiVersionPass()
{
    log(QStringLiteral("OWR_StartCheckMachine::setContamiVersionPass"));
    emit nextStateSignal();
}

void OWR_StartCheckMachine::receiveContamiVersionSignal(QByteArray data)
{
    log(QStringLiteral("OWR_StartCheckMachine::receiveContamiVersionSignal"));
    OWR_LogsManager::instance()->writeBytes(QStringLiteral("data"), data);
    // Stored before the step signal, so the version is in place when the next state is entered.
    OWR_AdjustParameters::instance()->setContamiVersion(data);
    emit nextStateSignal();
}

void OWR_StartCheckMachine::setConfigurationList()
{
    log(QStringLiteral("OWR_StartCheckMachine::setConfigurationList"));
    emit nextStateSignal();
}

// The record is only read during the call; the pointer is neither kept nor deleted here.
void OWR_StartCheckMachine::receiveMSSetting(MasterSlaveSetting *data)
{
    log(QStringLiteral("OWR_StartCheckMachine::receiveMSSetting"));
    // A missing record counts as enabled: the function cannot be shown to be off.
    const bool enabled = !data || data->enabled();
    OWR_LogsManager::instance()->writeBool(QStringLiteral("MasterSlaveSetting/Enable"), enabled);
    if (enabled) {
        appendErrorMessage(tr("Disable the master-slave function before the adjustment by this application."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_StartCheckMachine::setConfigurationDataSignal(SharpGeneralData sharpCRData)
{
    log(QStringLiteral("OWR_StartCheckMachine::setConfigurationDataSignal"));
    OWR_LogsManager::instance()->writeString(sharpCRData.id, sharpCRData.value);
    // A value that was not asked for fails the run instead of being taken for the incomplete flag.
    // The id is logged but not compared, so this field alone decides whether the data is accepted.
    if (awaitingContamiIncomplete != 1) {
        emit errorSignal();
        return;
    }
    bool ok = false;
    // The text is read as hexadecimal: "1" and "01" both give 1 and set the flag, while "10" gives
    // 16 and, like text that is not a number, stores false.
    const int value = sharpCRData.value.toInt(&ok, 16);
    OWR_AdjustParameters::instance()->setContamiIncomplete(ok && value == 1);
    // The request is now answered; further data would take the error branch above.
    awaitingContamiIncomplete = 0;
    emit nextStateSignal();
}

void OWR_StartCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryStartState"));
    // Forgets a request left open by an earlier run.
    awaitingContamiIncomplete = 0;
}

void OWR_StartCheckMachine::entrySensorInfoState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entrySensorInfoState"));
    emit getInformationSignal();
}

void OWR_StartCheckMachine::entryContamiVersionState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryContamiVersionState"));
    emit getContamiVersionSignal();
}

void OWR_StartCheckMachine::entryMSSettingState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryMSSettingState"));
    emit getMSSettingSignal();
}

void OWR_StartCheckMachine::entryGetConfigurationListState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryGetConfigurationListState"));
    emit getConfigurationListSignal();
}

void OWR_StartCheckMachine::entryGetContamiIncompleteState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryGetContamiIncompleteState"));
    // Set before the emit, because a directly connected receiver may deliver the value before the
    // emit returns, and it would then be rejected as not requested.
    awaitingContamiIncomplete = 1;
    emit getContamiIncompleteSignal();
}

void OWR_StartCheckMachine::entryEndState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryEndState"));
    emit successSignal();
}

void OWR_StartCheckMachine::entryErrorState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryErrorState"));
    // Closes the open request, so a late value is no longer stored after a failure.
    awaitingContamiIncomplete = 0;
    emit failureSignal();
}
