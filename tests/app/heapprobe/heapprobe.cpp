// Writes six megabytes of small heap blocks, as a start fills its heap, and prints the minor
// page faults that took: after the start-up warm-up when the first argument is "warm", without
// it when it is "cold". With "trim" it frees a large heap after the warm-up started, and prints
// whether the range the warm-up grew stayed mapped until the warm-up was joined ("kept" or
// "trimmed") and whether the heap's top was given back after it ("given" or "held"). Prints
// "unsupported" when the kernel cannot make a range resident in one go. Built without the
// sanitizers, whose allocator has no heap to grow.
#include "app/startup/startupwarmup.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

bool populateSupported()
{
    void *page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    const bool supported = madvise(page, 4096, MADV_POPULATE_WRITE) == 0;
    munmap(page, 4096);
    return supported;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Writes and frees `bytes` of small blocks: the heap's top then holds them all.
void fillAndFree(std::size_t bytes)
{
    std::vector<char *> blocks;
    blocks.reserve(bytes / 1000);
    for (std::size_t written = 0; written < bytes; written += 1000) {
        auto *block = static_cast<char *>(std::malloc(1000));
        std::memset(block, 0x5a, 1000);
        blocks.push_back(block);
    }
    for (char *block : blocks)
        std::free(block);
}

int trimProbe()
{
    StartupWarmUp::start();
    char *const grownTop = static_cast<char *>(sbrk(0));
    // Three times the warm-up's trimming threshold: without the hold the last free trims.
    fillAndFree(std::size_t(48) << 20);
    const bool kept = static_cast<char *>(sbrk(0)) >= grownTop;
    StartupWarmUp::waitForHeap();
    char *const heldTop = static_cast<char *>(sbrk(0));
    // A block of a megabyte from the top, freed: the free trims once trimming is allowed again.
    void *volatile block = std::malloc(std::size_t(1) << 20);
    std::free(block);
    const bool given = static_cast<char *>(sbrk(0)) < heldTop;
    StartupWarmUp::waitForFonts();
    std::printf("%s %s\n", kept ? "kept" : "trimmed", given ? "given" : "held");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2
        || (std::strcmp(argv[1], "warm") != 0 && std::strcmp(argv[1], "cold") != 0 && std::strcmp(argv[1], "trim") != 0)) {
        std::fprintf(stderr, "usage: %s warm|cold|trim\n", argv[0]);
        return 2;
    }
    if (!populateSupported()) {
        std::puts("unsupported");
        return 0;
    }
    if (std::strcmp(argv[1], "trim") == 0)
        return trimProbe();
    if (std::strcmp(argv[1], "warm") == 0) {
        StartupWarmUp::start();
        StartupWarmUp::waitForHeap();
        StartupWarmUp::waitForFonts();
    }
    constexpr std::size_t blockBytes = 1000;
    constexpr std::size_t totalBytes = std::size_t(6) << 20;
    std::vector<char *> blocks;
    blocks.reserve(totalBytes / blockBytes);
    const long before = minorFaults();
    for (std::size_t written = 0; written < totalBytes; written += blockBytes) {
        auto *block = static_cast<char *>(std::malloc(blockBytes));
        std::memset(block, 0x5a, blockBytes);
        blocks.push_back(block);
    }
    const long after = minorFaults();
    std::printf("%ld\n", after - before);
    for (char *block : blocks)
        std::free(block);
    return 0;
}
