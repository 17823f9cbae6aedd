// A scanner emulator to point the application at by hand:
//   zw_scanner_emulator --model RV --version-type 7 [--tcp-port P] [--password X]
//                       [--reply-delay MS] [--restart-time MS] [--fault KIND...]...
// It prints the TCP port and the pseudo terminal to open, then answers until stopped,
// writing one line per request.
#include "scanneremulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Upper and lower case are accepted alike. For an unknown name the target keeps its value and only
// the result tells.
bool modelOf(const QString &name, EmulatorModel *model)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("RV"))
        *model = EmulatorModel::RV;
    else if (upper == QLatin1String("RVA"))
        *model = EmulatorModel::RVA;
    else if (upper == QLatin1String("MZC"))
        *model = EmulatorModel::MZC;
    else
        return false;
    return true;
}

// What a request line shows: the command and sub-code, never a password.
QString requestLine(const QByteArray &payload)
{
    // These two commands are cut after their letters, because the characters that follow would
    // show part of what they carry. The byte count still covers the whole payload.
    const bool secret = payload.startsWith("SM") || payload.startsWith("UW");
    return QStringLiteral("request %1 (%2 bytes)")
        .arg(QString::fromLatin1(payload.left(secret ? 2 : 4)))
        .arg(payload.size());
}

} // namespace

// Arguments are checked and applied in full before any link opens. Exit code 2 means an argument
// was refused, 1 that the links could not be opened; otherwise the event loop's result is
// returned.
int main(int argc, char *argv[])
{
    // The application object has to exist before the parser can process its arguments and before
    // sockets, notifiers and timers can work.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scanner emulator on loopback TCP and a pseudo terminal."));
    parser.addHelpOption();
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("RV, RVA or MZC."), QStringLiteral("model"),
                                   QStringLiteral("RV"));
    // The ranges in this text are help only; emulateScanner() decides below whether the model has
    // the type.
    const QCommandLineOption versionType(QStringLiteral("version-type"),
                                         QStringLiteral("Firmware version type (RV 0-8, RVA 1-2, MZC 1)."),
                                         QStringLiteral("type"), QStringLiteral("7"));
    // The default 0 leaves the choice to the system, which is why the port actually obtained is
    // printed after the start.
    const QCommandLineOption port(QStringLiteral("tcp-port"), QStringLiteral("TCP port (0: any free port)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Device password (8 digits)."),
                                      QStringLiteral("password"));
    const QCommandLineOption delay(QStringLiteral("reply-delay"), QStringLiteral("Pause before every reply."),
                                   QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption restart(QStringLiteral("restart-time"),
                                     QStringLiteral("Length of a restart after a confirmed flash write."),
                                     QStringLiteral("ms"), QStringLiteral("10000"));
    // The two placeholders are filled from EmulatorFaults, so the help follows its list of kinds
    // and its default delay.
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("kind[@n|:COMMAND[+p]][xN|*][=text]; kinds: %1. +p lets p requests "
                                                  "of the command pass first. The text is the "
                                                  "command of wrong-command, the status of wrong-status and "
                                                  "refuse, the delay in ms of late (default %2) or +N: "
                                                  "held until N further requests came in.")
                                       .arg(EmulatorFaults::kindNames().join(QStringLiteral(", ")))
                                       .arg(EmulatorFaults::defaultLateMs),
                                   QStringLiteral("fault"));
    const QCommandLineOption crossing(QStringLiteral("contami-crossing"),
                                      QStringLiteral("DA values, comma-separated, at which channels 1 to 8 of a '#' "
                                                     "measurement cross (0x0FFF below, 0 from the value on)."),
                                      QStringLiteral("values"));
    const QCommandLineOption recovery(QStringLiteral("contami-recovery"),
                                      QStringLiteral("DA values, comma-separated, from which channels 1 to 8 of a '#' "
                                                     "measurement read 0x0FFF again (above the channel's crossing)."),
                                      QStringLiteral("values"));
    // Options must be registered before process(), which ends the program itself on an unknown
    // option or after printing the help.
    parser.addOptions({model, versionType, port, password, delay, restart, fault, crossing, recovery});
    parser.process(app);

    QTextStream err(stderr);
    EmulatorModel chosen = EmulatorModel::RV;
    bool typeOk = false;
    // A failed conversion yields 0, which is a valid type for RV, so the separate flag is needed
    // to tell the two apart.
    const int type = parser.value(versionType).toInt(&typeOk);
    ScannerEmulator emulator;
    // The order matters: emulateScanner() runs only once the model name and the number have both
    // been understood.
    if (!modelOf(parser.value(model), &chosen) || !typeOk || !emulator.emulateScanner(chosen, type)) {
        err << "There is no scanner " << parser.value(model) << " with version type " << parser.value(versionType)
            << ".\n";
        return 2;
    }
    if (parser.isSet(password)) {
        // Latin-1 gives one byte per character, so the size tested next is a count of characters.
        const QByteArray text = parser.value(password).toLatin1();
        if (text.size() != 8) {
            err << "The password has 8 characters.\n";
            return 2;
        }
        emulator.deviceState().setPassword(text);
    }
    // Up to eight DA values, one per channel.
    const auto daValues = [&parser](const QCommandLineOption &option, QList<int> *values) {
        // An empty argument splits into one empty text, which fails the conversion, so an empty
        // list is refused as well.
        for (const QString &text : parser.value(option).split(QLatin1Char(','))) {
            bool ok = false;
            // Values are decimal, with spaces around them allowed: "100, 200" gives 100 and 200,
            // while "0x40" is refused. The value is appended before the check, so after a failure
            // the list holds leftovers and the caller must not use it.
            values->append(text.trimmed().toInt(&ok));
            // The ninth value makes the size 9 and ends the parsing.
            if (!ok || values->size() > 8)
                return false;
        }
        return true;
    };
    // Both options share the parsing and the error text; the pointer tells below which setter
    // receives the list.
    for (const QCommandLineOption *option : {&crossing, &recovery}) {
        // An option not given leaves the emulator's own setting untouched, instead of passing an
        // empty list.
        if (!parser.isSet(*option))
            continue;
        QList<int> values;
        if (!daValues(*option, &values)) {
            err << "Not a list of up to 8 DA values: " << parser.value(*option) << "\n";
            return 2;
        }
        if (option == &crossing)
            emulator.setContaminationCrossing(values);
        else
            emulator.setContaminationRecovery(values);
    }
    // Both options have defaults, so without them a delay of 0 and a restart of 10000 ms are set
    // here.
    emulator.setReplyDelay(parser.value(delay).toInt());
    emulator.setRestartTime(parser.value(restart).toInt());
    // The option may be repeated; its values come in command line order, and the first one refused
    // ends the program.
    for (const QString &text : parser.values(fault)) {
        if (!emulator.faults().addFromText(text)) {
            err << "Not a fault: " << text << "\n";
            return 2;
        }
    }

    // The first positional argument is the TCP port, as in earlier versions.
    const QStringList positional = parser.positionalArguments();
    // A positional port wins over --tcp-port when both are given.
    const quint16 tcpPort = quint16((positional.isEmpty() ? parser.value(port) : positional.first()).toUInt());
    QTextStream out(stdout);
    // The port and the pseudo terminal's path are known only after this succeeds, so nothing is
    // printed before it.
    if (!emulator.start(tcpPort)) {
        err << "The emulator could not listen or open a pseudo terminal.\n";
        return 1;
    }
    out << "TCP: 127.0.0.1:" << emulator.tcpPort() << "\nSerial: " << emulator.ptyPath() << "\n";
    // The stream buffers its text, and exec() below does not return while the emulator runs.
    // Without the flush, a reader on a pipe would wait for the port and path.
    out.flush();
    // The path can change while the emulator runs, and whoever uses the serial side then has to
    // open the new one, so it is printed in the same form as the first.
    QObject::connect(&emulator, &ScannerEmulator::ptyPathChanged, [&out](const QString &path) {
        out << "Serial: " << path << "\n";
        out.flush();
    });
    // The payload goes through requestLine() so that this log keeps passwords out, and each line
    // is flushed to appear as its request comes in.
    QObject::connect(&emulator, &ScannerEmulator::requestReceived, [&out](const QByteArray &payload) {
        out << requestLine(payload) << "\n";
        out.flush();
    });
    return app.exec();
}
