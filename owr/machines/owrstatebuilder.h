#pragma once

#include <QFinalState>
#include <QState>
#include <QStateMachine>

// Builds the states of a replacement machine: each added to the machine (which owns it) and
// its entered() signal tied to the machine's entry slot.
namespace OwrStates {

template <typename Machine, typename Slot>
QState *addState(Machine *machine, Slot entrySlot)
{
    auto *state = new QState();
    machine->addState(state);
    QObject::connect(state, &QState::entered, machine, entrySlot);
    return state;
}

template <typename Machine, typename Slot>
QFinalState *addFinalState(Machine *machine, Slot entrySlot)
{
    auto *state = new QFinalState();
    machine->addState(state);
    QObject::connect(state, &QState::entered, machine, entrySlot);
    return state;
}

} // namespace OwrStates
