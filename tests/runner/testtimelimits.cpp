// Linked into every folder's test program: the product's own time limits that a busy machine
// could run out of, where no test means to reach them, are lengthened for the whole process
// before any test starts. A test that checks such a limit sets it itself.
#include "model/definitions/functionexecutionsupport.h"

namespace {

// A field function takes milliseconds alone; on a machine running four sanitizer tests per core
// beside other builds, a process can be kept off the processor for longer than the product's
// one second, and the function would come back as an error.
constexpr int fieldFunctionLimitMs = 60000;

struct LengthenedLimits
{
    LengthenedLimits() { FunctionExecutionSupport::setDefaultTimeLimitForTests(fieldFunctionLimitMs); }
};

const LengthenedLimits lengthened;

} // namespace
