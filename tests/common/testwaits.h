#pragma once
// How long a test waits for something that must come: an event, a reply, a state change. It is a
// limit against hanging, never a measure: a loaded machine (four tests per core beside other
// builds) may take many seconds for what takes milliseconds alone, and a wait that runs out there
// turns a correct program red. A test never waits this long for something that must not come; it
// waits for a marker that must come after it instead.
#include <QtTest/QtTest>

namespace TestWaits {

constexpr int eventMs = 30000;
// A whole operation on the emulated scanner: its configuration read or written, hundreds of
// requests, each reply decoded through the sanitizers.
constexpr int operationMs = 120000;
// A program of its own started and run to its end: a sanitizer build of it loads slowly, and
// more slowly still among many others.
constexpr int programMs = 120000;

} // namespace TestWaits

// Qt Test's own forms wait five seconds: every test source waits as long as the rest of the suite.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TestWaits::eventMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TestWaits::eventMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TestWaits::eventMs)
