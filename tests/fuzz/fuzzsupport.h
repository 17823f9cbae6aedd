#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#endif
#include <QList>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>

// The allocation hooks of the address sanitizer's runtime; null in a build without it.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                              void (*freeHook)(const volatile void *)) __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void *pointer) __attribute__((weak));
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

// Shared by the fuzz targets (header only, so a target stays one source file).
namespace FuzzSupport {

// A failed check of a target: abort, which libFuzzer and the replay both report.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The application object some readers need (events, the script engine).
inline void ensureApplication(int *argc, char ***argv)
{
    static QCoreApplication *application = nullptr;
    if (!application && !QCoreApplication::instance())
        application = new QCoreApplication(*argc, *argv);
}

// The application object of readers that draw (area pictures, fonts): offscreen.
inline void ensureGuiApplication(int *argc, char ***argv)
{
    static QGuiApplication *application = nullptr;
    if (!application && !QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QGuiApplication(*argc, *argv);
    }
}

#if defined(QT_WIDGETS_LIB)
// The application object of targets that build editors: offscreen widgets.
inline void ensureWidgetApplication(int *argc, char ***argv)
{
    static QApplication *application = nullptr;
    if (!application && !QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(*argc, *argv);
    }
}
#endif

namespace HeapCount {

inline std::atomic<long long> &live()
{
    static std::atomic<long long> bytes{0};
    return bytes;
}

inline std::atomic<long long> &peak()
{
    static std::atomic<long long> bytes{0};
    return bytes;
}

inline void onMalloc(const volatile void *, size_t size)
{
    const long long now = live().fetch_add((long long)size, std::memory_order_relaxed) + (long long)size;
    long long most = peak().load(std::memory_order_relaxed);
    while (now > most && !peak().compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
}

inline void onFree(const volatile void *pointer)
{
    if (pointer)
        live().fetch_sub((long long)__sanitizer_get_allocated_size(pointer), std::memory_order_relaxed);
}

} // namespace HeapCount

// The most heap memory a step of a target takes beyond what was in use when the watch began,
// counted through the sanitizer's allocation hooks. Without the sanitizer nothing is counted
// and the growth reads 0. Call install() once, from LLVMFuzzerInitialize.
class HeapWatch
{
public:
    static bool install()
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size
            && __sanitizer_install_malloc_and_free_hooks(&HeapCount::onMalloc, &HeapCount::onFree) != 0;
        return installed;
    }

    HeapWatch()
        : m_start(HeapCount::live().load())
    {
        HeapCount::peak().store(m_start);
    }

    long long peakGrowth() const { return HeapCount::peak().load() - m_start; }

private:
    long long m_start;
};

// Processor time of the calling thread in milliseconds: what a step costs, however busy the
// machine is.
inline double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// A target's own JSON text parsed. Qt's JSON parser leaks a little of a duplicate key's value;
// the leak check ignores what is allocated during this one call (the parser's own allocations),
// so the leak needs no suppression, which could only match it on a full stack of every
// allocation of the run (most of a replay's time). Anything allocated outside the parse is still
// checked, and a document leaked as a whole still shows by its own allocation.
inline QJsonDocument parseJson(const QByteArray &text)
{
    if (__lsan_disable && __lsan_enable)
        __lsan_disable();
    QJsonDocument document = QJsonDocument::fromJson(text);
    if (__lsan_disable && __lsan_enable)
        __lsan_enable();
    return document;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// The input cut into at most count parts at the byte 0x01 (the last part keeps the rest).
inline QList<QByteArray> parts(const QByteArray &input, int count)
{
    QList<QByteArray> result;
    int from = 0;
    while (result.size() < count - 1) {
        const int cut = input.indexOf('\x01', from);
        if (cut < 0)
            break;
        result.append(input.mid(from, cut - from));
        from = cut + 1;
    }
    result.append(input.mid(from));
    while (result.size() < count)
        result.append(QByteArray());
    return result;
}

} // namespace FuzzSupport
