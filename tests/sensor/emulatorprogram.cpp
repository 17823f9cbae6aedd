/*
 * Starts the emulator and reads its output until a line gives the pseudo terminal, or until a wait
 * fails.
 */
#include "emulatorprogram.h"

#include "testwaits.h"

QString startEmulatorProgram(QProcess &process, const QStringList &arguments)
{
    process.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scanner_emulator"), arguments);
    QString pty;
    while (pty.isEmpty() && process.waitForReadyRead(TestWaits::programMs)) {
        while (process.canReadLine()) {
            const QString line = QString::fromLatin1(process.readLine()).trimmed();
            // The prefix is eight characters long; the path follows it.
            if (line.startsWith(QLatin1String("Serial: ")))
                pty = line.mid(8);
        }
    }
    return pty;
}
