#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#endif
#include <QList>

#include <cstdint>
#include <cstdlib>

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
