// main() of a folder's test program: runs the one test class its first argument names (the
// source file's base name, e.g. tst_areaobject, or the class name); every further argument goes
// to Qt Test as usual (test functions, -v2, -o …). --list prints the tests the program holds.
#include "testprogram.h"

#include "sourcename.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Entry
{
    std::string name;
    std::string className;
    TestProgram::EntryFunction function;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> registered;
    return registered;
}

void printList(std::FILE *out)
{
    for (const Entry &entry : entries())
        std::fprintf(out, "%s %s\n", entry.name.c_str(), entry.className.c_str());
}

} // namespace

TestProgram::Registration::Registration(const char *sourceFile, const char *className, EntryFunction entry)
{
    entries().push_back(Entry{TestProgram::sourceBaseName(sourceFile), className, entry});
}

int main(int argc, char *argv[])
{
    if (argc < 2 || argv[1][0] == '-') {
        if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
            printList(stdout);
            return 0;
        }
        std::fprintf(stderr, "usage: %s <tst_name or TestClass> [Qt Test options and functions]\n"
                             "       %s --list\ntests in this program:\n", argv[0], argv[0]);
        printList(stderr);
        return 2;
    }
    const Entry *chosen = nullptr;
    for (const Entry &entry : entries()) {
        if (entry.name != argv[1] && entry.className != argv[1])
            continue;
        if (chosen) {
            std::fprintf(stderr, "%s names more than one test: %s and %s\n", argv[1], chosen->name.c_str(),
                         entry.name.c_str());
            return 2;
        }
        chosen = &entry;
    }
    if (!chosen) {
        std::fprintf(stderr, "no test %s in %s; it holds:\n", argv[1], argv[0]);
        printList(stderr);
        return 2;
    }

    // The test sees the command line its own program had: argv[0] names the test (the
    // application name derives from it), the rest follows the test's name.
    std::string program(argv[0]);
    const std::string::size_type slash = program.find_last_of('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + chosen->name;
    std::vector<char *> arguments;
    arguments.push_back(&program[0]);
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return chosen->function(int(arguments.size() - 1), arguments.data());
}
