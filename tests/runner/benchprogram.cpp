// main() of a folder's benchmark program: runs the one benchmark source that the name it was
// started by (bin/bench_<name>, a link to the program) or else its first argument names; every
// further argument goes to that source's main as usual. --list prints the sources it holds.
#include "benchprogram.h"

#include "sourcename.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct HeldBenchmark
{
    std::string source;
    benchmark::internal::Benchmark *benchmark;
};

std::vector<HeldBenchmark> &heldBenchmarks()
{
    static std::vector<HeldBenchmark> held;
    return held;
}

const BenchProgram::Source *findSource(const std::string &name)
{
    for (const BenchProgram::Source *source = BenchProgram::sources; source->name; ++source) {
        if (name == source->name)
            return source;
    }
    return nullptr;
}

void printList(std::FILE *out)
{
    for (const BenchProgram::Source *source = BenchProgram::sources; source->name; ++source)
        std::fprintf(out, "%s\n", source->name);
}

} // namespace

benchmark::internal::Benchmark *BenchProgram::holdBack(benchmark::internal::Benchmark *benchmark,
                                                       const char *sourceFile)
{
    heldBenchmarks().push_back(HeldBenchmark{TestProgram::sourceBaseName(sourceFile), benchmark});
    return benchmark;
}

int main(int argc, char *argv[])
{
    std::string program(argv[0]);
    const BenchProgram::Source *chosen = findSource(TestProgram::sourceBaseName(argv[0]));
    int first = 1;
    if (!chosen && argc >= 2 && argv[1][0] != '-') {
        chosen = findSource(argv[1]);
        if (!chosen) {
            std::fprintf(stderr, "no benchmark %s in %s; it holds:\n", argv[1], argv[0]);
            printList(stderr);
            return 2;
        }
        // The source sees the command line its own program had: argv[0] names the benchmark.
        const std::string::size_type slash = program.find_last_of('/');
        program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + chosen->name;
        first = 2;
    }
    if (!chosen) {
        if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
            printList(stdout);
            return 0;
        }
        std::fprintf(stderr, "usage: %s <bench_name> [benchmark options]\n       %s --list\n"
                             "benchmarks in this program:\n", argv[0], argv[0]);
        printList(stderr);
        return 2;
    }

    // Only the chosen source's benchmarks are registered, in the order they were declared; the
    // library takes those over, the others are never run.
    for (HeldBenchmark &held : heldBenchmarks()) {
        if (held.source == chosen->name)
            benchmark::internal::RegisterBenchmarkInternal(held.benchmark);
        else
            delete held.benchmark;
        held.benchmark = nullptr;
    }
    heldBenchmarks().clear();

    std::vector<char *> arguments;
    arguments.push_back(&program[0]);
    for (int i = first; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return chosen->entry(int(arguments.size() - 1), arguments.data());
}
