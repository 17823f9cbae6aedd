#include "applicationstart.h"

// The leak check's switches; null in a build without the address sanitizer.
extern "C" {
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

TestProgram::ApplicationStart::ApplicationStart()
{
    if (__lsan_disable && __lsan_enable)
        __lsan_disable();
}

TestProgram::ApplicationStart::~ApplicationStart()
{
    done();
}

void TestProgram::ApplicationStart::done()
{
    if (!m_pending)
        return;
    m_pending = false;
    if (__lsan_disable && __lsan_enable)
        __lsan_enable();
}
