#include "app/startup/startupwarmup.h"

// Elsewhere the font settings are read by the platform on first use and the heap grows as
// usual: nothing is done ahead.

void StartupWarmUp::start(std::size_t)
{
}

void StartupWarmUp::waitForFonts()
{
}

void StartupWarmUp::waitForHeap()
{
}
