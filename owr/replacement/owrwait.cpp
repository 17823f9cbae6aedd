/*
 * Blocks the caller for a scaled time while its events are still handled, and totals the scaled
 * times.
 */
#include "owr/replacement/owrwait.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace {
double owrWaitScale = 1.0;
qint64 owrPausedMs = 0;
}

namespace OwrWait {

void setScaleForTests(double scale)
{
    // Zero, negative and NaN scales fall back to 1.0, so the time never turns negative through the
    // scale.
    owrWaitScale = scale > 0 ? scale : 1.0;
}

int scaled(int milliseconds)
{
    return int(std::lround(milliseconds * owrWaitScale));
}

void pause(int milliseconds)
{
    QEventLoop loop;
    owrPausedMs += scaled(milliseconds);
    QTimer::singleShot(scaled(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 pausedMilliseconds()
{
    return owrPausedMs;
}

void resetPausedMilliseconds()
{
    owrPausedMs = 0;
}

} // namespace OwrWait
