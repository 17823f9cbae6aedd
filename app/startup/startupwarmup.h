#pragma once

#include <cstddef>

// Work the first frame waits for that does not need the main thread, started before the
// application object is made and done on threads of their own while the main thread loads the
// platform, the settings and the pages:
// - the font configuration (every file of the system's font settings, parsed), which the
//   splash's first text would otherwise read on the main thread;
// - the heap the start fills: grown once by about its size, its pages made resident in one go,
//   instead of one trap into the kernel for each page first written (on a virtual machine many
//   microseconds each, for some two thousand pages).
//
// start() once, first thing; waitForFonts() before the first widget; waitForHeap() once the
// window is shown. Called without start() (tests building the window themselves), both do
// nothing. The threads are joined at the latest when the program ends.
class StartupWarmUp
{
public:
    // About what a start writes to the heap before the window is first shown.
    static constexpr std::size_t startHeapBytes = std::size_t(8) << 20;

    static void start(std::size_t heapBytes = startHeapBytes);
    static void waitForFonts();
    // Joins the heap's thread (what start() made resident stays so); from then on the allocator
    // may give the heap's top back to the system again, which start() held off while the
    // thread reads the range.
    static void waitForHeap();
};
