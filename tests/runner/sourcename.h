#pragma once
#include <string>

namespace TestProgram {

// A source file's or program's base name: "tst_areaobject" for ".../tst_areaobject.cpp",
// "bench_crc" for "bin/bench_crc".
std::string sourceBaseName(const char *path);

} // namespace TestProgram
