#include "emulatorprogram.h"

QString startEmulatorProgram(QProcess &process, const QStringList &arguments)
{
    process.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scanner_emulator"), arguments);
    QString pty;
    while (pty.isEmpty() && process.waitForReadyRead(5000)) {
        while (process.canReadLine()) {
            const QString line = QString::fromLatin1(process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Serial: ")))
                pty = line.mid(8);
        }
    }
    return pty;
}
