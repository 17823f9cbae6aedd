// A scanner emulator to point the application at by hand:
//   zw_scanner_emulator [tcp-port]
// It prints the TCP port and the pseudo terminal to open, then answers until stopped.
#include "scanneremulator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const quint16 port = args.size() > 1 ? quint16(args.at(1).toUInt()) : 0;

    ScannerEmulator emulator;
    emulator.installBasicHandlers();
    QTextStream out(stdout);
    if (!emulator.start(port)) {
        QTextStream(stderr) << "The emulator could not listen or open a pseudo terminal.\n";
        return 1;
    }
    out << "TCP: 127.0.0.1:" << emulator.tcpPort() << "\nSerial: " << emulator.ptyPath() << "\n";
    out.flush();
    QObject::connect(&emulator, &ScannerEmulator::requestReceived, [&out](const QByteArray &payload) {
        out << "request " << QString::fromLatin1(payload.left(2)) << " (" << payload.size() << " bytes)\n";
        out.flush();
    });
    return app.exec();
}
