#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the emulator program in its own process with the arguments and answers the path of
// the pseudo terminal it listens on; empty when it did not start.
QString startEmulatorProgram(QProcess &process, const QStringList &arguments);
