/*
 * Cuts a path down to the name that registrations and lookups compare.
 */
#include "sourcename.h"

namespace TestProgram {

std::string sourceBaseName(const char *path)
{
    std::string name(path);
    const std::string::size_type slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Directories go first, so their dots don't count: "../x/a.b.cpp" gives "a".
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace TestProgram
