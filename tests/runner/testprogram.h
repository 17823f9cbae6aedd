#pragma once
// The Qt Test classes of one test folder are linked into one program. Every tst_<class>.cpp
// keeps its QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN line; this header (included
// ahead of every test source) turns that line into a registration of the file's entry function
// instead of a main(). The program's own main (testprogram.cpp) runs the one test named by its
// first argument, in a fresh process as before, with the application object the macro asks for.
#include <QtTest/QtTest>

// QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE wait TestWaits::eventMs in every test source.
#include "testwaits.h"

#include "applicationstart.h"

namespace TestProgram {

using EntryFunction = int (*)(int argc, char *argv[]);

// Files a test under its source file's base name ("tst_areaobject") and its class name.
struct Registration
{
    Registration(const char *sourceFile, const char *className, EntryFunction entry);
};

} // namespace TestProgram

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN

// The bodies are Qt's own (the application object, its attributes, an initMain() of the class,
// the source path that QFINDTESTDATA starts from); only the function is not called main, and the
// application object is built inside an ApplicationStart.
// Named after the class, so that several test sources can share one compilation.
#define ZW_TEST_REGISTRATION(TestObject)                                                           \
    static const TestProgram::Registration zwTestRegistration_##TestObject(__FILE__, #TestObject,  \
                                                                           &zwTestEntry_##TestObject);

#if defined(QT_WIDGETS_LIB)
#define ZW_TEST_APPLICATION QApplication
#define ZW_TEST_KEYPAD_NAVIGATION QTEST_DISABLE_KEYPAD_NAVIGATION
#elif defined(QT_GUI_LIB)
#define ZW_TEST_APPLICATION QGuiApplication
#define ZW_TEST_KEYPAD_NAVIGATION
#else
#define ZW_TEST_APPLICATION QCoreApplication
#define ZW_TEST_KEYPAD_NAVIGATION
#endif

#define QTEST_MAIN(TestObject)                                                                     \
    static int zwTestEntry_##TestObject(int argc, char *argv[])                                    \
    {                                                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        TestProgram::ApplicationStart applicationStart;                                            \
        ZW_TEST_APPLICATION app(argc, argv);                                                       \
        applicationStart.done();                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        ZW_TEST_KEYPAD_NAVIGATION                                                                  \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    ZW_TEST_REGISTRATION(TestObject)

#define QTEST_GUILESS_MAIN(TestObject)                                                             \
    static int zwTestEntry_##TestObject(int argc, char *argv[])                                    \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        TestProgram::ApplicationStart applicationStart;                                            \
        QCoreApplication app(argc, argv);                                                          \
        applicationStart.done();                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    ZW_TEST_REGISTRATION(TestObject)

#define QTEST_APPLESS_MAIN(TestObject)                                                             \
    static int zwTestEntry_##TestObject(int argc, char *argv[])                                                \
    {                                                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    ZW_TEST_REGISTRATION(TestObject)
