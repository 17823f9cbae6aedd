/*
 * Keeps the substrate number and the latest reading for the members, and moves their state machine
 * on as the device answers. Each answer slot ends in nextStateSignal, after a pause for mode
 * changes and after storing the values for a reading.
 */
#include "owr/check/owrabstractsubstratecheckmachine.h"

#include "owr/replacement/owrwait.h"

namespace {
const int substrateModeChangeWaitMs = 100;
}

OWR_AbstractSubstrateCheckMachine::OWR_AbstractSubstrateCheckMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
}

OWR_AbstractSubstrateCheckMachine::~OWR_AbstractSubstrateCheckMachine() = default;

void OWR_AbstractSubstrateCheckMachine::initializeParameter()
{
    // Keeps the result of an earlier run from passing as the result of the next.
    m_substrateNumber = NoSelect;
}

// Takes a plain int, so numbers outside the enum, such as 7, also read NoSelect. Names run one
// ahead of values: 2 gives No3.
QString OWR_AbstractSubstrateCheckMachine::substrateText(int number)
{
    switch (number) {
    case No1:
        return QStringLiteral("No1");
    case No2:
        return QStringLiteral("No2");
    case No3:
        return QStringLiteral("No3");
    case No4:
        return QStringLiteral("No4");
    default:
        return QStringLiteral("NoSelect");
    }
}

void OWR_AbstractSubstrateCheckMachine::changedSettingMode()
{
    OwrWait::pause(substrateModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractSubstrateCheckMachine::configurationWriteDone()
{
    emit nextStateSignal();
}

void OWR_AbstractSubstrateCheckMachine::changedNormalMode()
{
    OwrWait::pause(substrateModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractSubstrateCheckMachine::setContamiAve(OWR_ContamiDetail detail)
{
    // Set before the signal, so the next state finds the new values.
    m_ave = detail.contamiValues();
    emit nextStateSignal();
}
