#pragma once
// The fuzz targets linked into the replay program, listed by the generated fuzztargets.cpp.
#include <cstddef>
#include <cstdint>

struct FuzzTarget
{
    const char *name;                                     // fuzz_<name>.cpp, corpus/<name>/
    int (*testOneInput)(const uint8_t *data, size_t size);
    int (*initialize)(int *argc, char ***argv);           // null when the target has none
};

// Ends with an entry whose name is null.
extern const FuzzTarget fuzzTargets[];
