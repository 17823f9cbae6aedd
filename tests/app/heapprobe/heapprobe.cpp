// Writes six megabytes of small heap blocks, as a start fills its heap, and prints the minor
// page faults that took: after the start-up warm-up when the first argument is "warm", without
// it when it is "cold". Prints "unsupported" when the kernel cannot make a range resident in
// one go. Built without the sanitizers, whose allocator has no heap to grow.
#include "app/startup/startupwarmup.h"

#include <sys/mman.h>
#include <sys/resource.h>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "warm") != 0 && std::strcmp(argv[1], "cold") != 0)) {
        std::fprintf(stderr, "usage: %s warm|cold\n", argv[0]);
        return 2;
    }
    if (!populateSupported()) {
        std::puts("unsupported");
        return 0;
    }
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
