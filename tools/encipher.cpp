// Enciphers a plain definition-file source into the form the application reads.
//
//   zw_encipher [--flags N] [--filler N] <input> <output>
//
// flags: 1 compress the payload, 2 checksum, 4 SHA-1 digest (default 5). The filler byte
// is random unless given. The key is the build's definition-file key.

#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// Returns the exit code 1, so that main() can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "zw_encipher: %s\n", qPrintable(message));
    return 1;
}

// Base 0 lets the prefix choose the number system: "31" and "0x1F" both give 31, "010" gives 8.
// "256", "-1" and "abc" are refused; value is overwritten even then, so a caller must stop on
// false.
bool parseByteOption(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 0);
    return ok && value >= 0 && value <= 0xFF;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int flags = DefinitionFileCipher::Compressed | DefinitionFileCipher::Digest;
    // bounded(256) gives 0 to 255, the range that fits the quint8 cast below.
    int filler = int(QRandomGenerator::global()->bounded(256));
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // An option name in last place has no value to take and counts as a file name: "in out
        // --flags" gives three names and ends in the usage message.
        if ((arg == QLatin1String("--flags") || arg == QLatin1String("--filler")) && i + 1 < args.size()) {
            int &target = arg == QLatin1String("--flags") ? flags : filler;
            if (!parseByteOption(args.at(++i), target))
                return fail(QStringLiteral("%1 needs a number from 0 to 255").arg(arg));
        } else {
            files.append(arg);
        }
    }
    if (files.size() != 2)
        return fail(QStringLiteral("usage: zw_encipher [--flags N] [--filler N] <input> <output>"));

    QFile input(files.at(0));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(files.at(0), input.errorString()));
    const QByteArray payload = input.readAll();

    const QByteArray enciphered = DefinitionFileCipher(ZwKeys::definitionFileKey).encodeFile(payload, flags, quint8(filler));
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed run
    // leaves an existing output file as it was.
    QSaveFile output(files.at(1));
    if (!output.open(QIODevice::WriteOnly) || output.write(enciphered) != enciphered.size() || !output.flush()
        || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(files.at(1), output.errorString()));
    return 0;
}
