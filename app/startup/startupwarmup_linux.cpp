#include "app/startup/startupwarmup.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <utility>

// Linux keeps the constant since 5.14; an older kernel refuses it, and the heap then grows
// page by page as before.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

struct Worker
{
    std::thread thread;
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
    ~Worker() { join(); }
};

Worker &fontWorker()
{
    static Worker worker;
    return worker;
}

Worker &heapWorker()
{
    static Worker worker;
    return worker;
}

// The trimming threshold the allocator set itself when the heap was grown; 0 while trimming
// is not held off.
std::size_t &heldTrimThreshold()
{
    static std::size_t threshold = 0;
    return threshold;
}

// Grows the main heap by about `bytes` and gives the new range back to the allocator, which
// keeps it: the C library's allocator serves a request below its mapping threshold from the
// heap, raises that threshold to the size of a mapped block when one is freed (and the
// trimming threshold to twice that), and trims the heap's top only above the latter.
// Returns the page-aligned range the heap grew by; empty when the heap did not grow (another
// allocator, or a threshold set by hand).
std::pair<char *, char *> growHeap(std::size_t bytes)
{
    void *volatile mapped = std::malloc(bytes);
    std::free(mapped);
    char *const before = static_cast<char *>(sbrk(0));
    void *volatile block = std::malloc(bytes - (bytes / 32));
    char *const after = static_cast<char *>(sbrk(0));
    std::free(block);
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    char *const first = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1));
    if (after <= first)
        return {nullptr, nullptr};
    return {first, after};
}

} // namespace

void StartupWarmUp::start(std::size_t heapBytes)
{
    Worker &fonts = fontWorker();
    if (fonts.thread.joinable())
        return;
    // The library keeps what it reads as its current configuration, which the font database
    // then takes instead of reading it again.
    fonts.thread = std::thread([] { FcInit(); });
    if (heapBytes == 0)
        return;
    const std::pair<char *, char *> grown = growHeap(heapBytes);
    if (!grown.first)
        return;
    // The thread reads the range the heap grew by: until it is joined the heap's top is not
    // given back to the system, or a large free on the main thread while the thread waits for
    // a core could unmap a page it is about to read.
    // Setting the threshold by hand ends the allocator's own adjustments of both thresholds;
    // they stay where the growth put them (the mapping threshold at the grown size, the
    // trimming threshold at twice the freed block).
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    heldTrimThreshold() = 2 * (((heapBytes + page - 1) / page + 1) * page);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // The main thread may already write into the range: pages it made resident are skipped.
    heapWorker().thread = std::thread([grown, page] {
        if (madvise(grown.first, std::size_t(grown.second - grown.first), MADV_POPULATE_WRITE) != 0)
            return;
        // On a virtual machine a page the kernel has just made resident still costs its first
        // access, on the host's side: that is paid here too, one read per page, from the top,
        // where the main thread's writes arrive last. The value is not used; the load is
        // atomic because the main thread may be writing the same page.
        for (std::size_t offset = std::size_t(grown.second - grown.first); offset >= page; offset -= page)
            __atomic_load_n(grown.first + offset - page, __ATOMIC_RELAXED);
    });
}

void StartupWarmUp::waitForFonts()
{
    fontWorker().join();
}

void StartupWarmUp::waitForHeap()
{
    heapWorker().join();
    const std::size_t threshold = std::exchange(heldTrimThreshold(), 0);
    if (threshold != 0)
        mallopt(M_TRIM_THRESHOLD, int(std::min<std::size_t>(threshold, INT_MAX)));
}
