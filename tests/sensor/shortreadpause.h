#pragma once

#include <QString>

// The pause the shipped definitions put between the requests of a read over Ethernet (100 ms)
// makes every read of the whole configuration over TCP take seconds, most of a window test's
// time spent waiting. Tests whose subject is not the pause itself read a copy of the
// definitions whose pause is this short: still a pause, still over TCP, a fraction of the time.
namespace ShortReadPause {

constexpr int milliseconds = 5;

// Copies the definition files under `from` to `to`, each file whose payload names the Ethernet
// read pause with the pause set to `milliseconds`; the number of files changed, or -1 when a
// file cannot be read or written.
int copyDefinitions(const QString &from, const QString &to);

// Points every PluginsManager built from now on at such a copy of the shipped definitions, kept
// in a folder that lives until the program ends. False, with the reason in `error`, when the copy
// could not be made or changed no file; the shipped definitions are then left in use.
bool install(QString *error);

} // namespace ShortReadPause
