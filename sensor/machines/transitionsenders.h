#pragma once

class QObject;
class QStateMachine;

namespace TransitionSenders {

// Makes every signal transition of the machine's states that listens to an object other than
// the machine itself listen to sender instead. The states stay as they are, so a machine that
// has run keeps a valid configuration; call it only while the machine is stopped.
void replace(QStateMachine *machine, const QObject *sender);

} // namespace TransitionSenders
