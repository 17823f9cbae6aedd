// Turns a plain project text (sections and key=value lines, as a project file holds them before
// scrambling) into a project file: every line scrambled with the build's line scrambler key,
// then the "[CRC]" line and the CRC-16 of everything before the digits. Used to make templates.
//
//   zw_scramble [--plain] <input> <output>
//
// --plain keeps the lines readable (the trailer is still written).
//
// In the "[Areas]" section an area's text form spans several lines: its "Area=" line and then
// one line per region. A project file keeps the whole text of one area as one scrambled line, so
// every non-empty line of that section that begins neither with "Area=" nor with "[" is joined,
// with its line feed, to the area above it before scrambling.

#include "device/link/kcrc16calculator.h"
#include "files/common/linescrambler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zw_scramble: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool plain = files.removeAll(QStringLiteral("--plain")) > 0;
    if (files.size() != 2)
        return fail(QStringLiteral("usage: zw_scramble [--plain] <input> <output>"));

    QFile input(files.at(0));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(files.at(0), input.errorString()));
    QByteArray text = input.readAll();
    text.replace('\r', QByteArray());
    if (text.endsWith('\n'))
        text.chop(1);

    QList<QByteArray> lines;
    bool inAreas = false;
    for (const QByteArray &line : text.isEmpty() ? QList<QByteArray>() : text.split('\n')) {
        if (line.startsWith('['))
            inAreas = line.trimmed().toLower() == "[areas]";
        else if (inAreas && !plain && !line.isEmpty() && !line.startsWith("Area=") && !lines.isEmpty()
                 && lines.constLast().startsWith("Area=")) {
            lines.last() += '\n' + line;
            continue;
        }
        lines.append(line);
    }
    lines.append(QByteArrayLiteral("[CRC]"));
    QByteArray framed;
    for (const QByteArray &line : qAsConst(lines)) {
        framed += plain ? line : scrambleLine(lineScramblerKeyBytes(), line);
        framed += '\n';
    }
    KCRC16Calculator calculator;
    framed += calculator.calculate(framed, 4);

    QSaveFile output(files.at(1));
    if (!output.open(QIODevice::WriteOnly) || output.write(framed) != framed.size() || !output.flush()
        || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(files.at(1), output.errorString()));
    return 0;
}
