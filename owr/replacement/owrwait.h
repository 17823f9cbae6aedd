#pragma once

#include <QtGlobal>

// Pauses of the window replacement: nested event loops ended by a single-shot timer. The
// product waits the given times; tests shorten every pause through one scale.
namespace OwrWait {

void setScaleForTests(double scale);
int scaled(int milliseconds);
// Runs a local event loop for the (scaled) time.
void pause(int milliseconds);
// The (scaled) time of every pause since the last reset, for measurements of whole procedures.
qint64 pausedMilliseconds();
void resetPausedMilliseconds();

} // namespace OwrWait
