/*
 * Reads and writes the scrambled byte format of the replacement files, opens and reads detail
 * logs, waits for message boxes, and builds or decodes scanner data for tests. Reading a log runs
 * from the manager's current path through the file's bytes and the unscrambling to lines without
 * stamps. The logs manager and the adjust parameters are process-wide, so what one test leaves in
 * them reaches the next until resetSingletons runs.
 */
#include "owrtestsupport.h"

#include "device/frames/receivedeventargs.h"
#include "device/sharp/sharpgeneraldata.h"
#include "device/sharp/sharpprotocolcommand.h"
#include "emulatorframing.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "scriptedprompts.h"
#include "zwkeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QRegularExpression>

namespace OwrTest {

QByteArray decodeFile(const QByteArray &bytes, bool *ok)
{
    const QByteArray key(ZwKeys::lineScramblerKey);
    QByteArray plain;
    bool pairsOk = true;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        // A bad pair only clears the flag; its second byte is still decoded, so later pairs keep
        // their key positions and the text stays readable in a failed comparison.
        if (bytes.at(i) != '\0')
            pairsOk = false;
        // i steps over pairs, so i / 2 is the plain byte's index: the pair at bytes 4 and 5 uses
        // key byte 2, wrapping at the key's length.
        plain.append(char(quint8(bytes.at(i + 1)) ^ quint8(key.at((i / 2) % key.size()))));
    }
    if (ok)
        *ok = pairsOk;
    return plain;
}

bool waitForMessage(ScriptedPrompts &prompts, int timeoutMs, qint64 *elapsedMs)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 shownAfter = -1;
    // A handler the test has already set is kept, called first for each box, and put back at the
    // end.
    const std::function<void()> before = prompts.onMessage;
    // The box's caller goes on after the box; the loop ends once control is back in it.
    prompts.onMessage = [&] {
        if (before)
            before();
        // Only the first box sets the time; later ones leave it alone.
        if (shownAfter < 0)
            shownAfter = clock.elapsed();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    // A box recorded before the call, for instance by a click that ran straight through, would
    // never quit the loop, so the loop is skipped and the time is close to zero.
    if (prompts.messages.isEmpty())
        loop.exec();
    // The temporary handler refers to locals of this function, so it must be gone before the
    // return.
    prompts.onMessage = before;
    if (elapsedMs)
        *elapsedMs = shownAfter >= 0 ? shownAfter : clock.elapsed();
    return !prompts.messages.isEmpty();
}

QByteArray readDecoded(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    return decodeFile(file.readAll(), ok);
}

QStringList logMessages(const QString &path)
{
    // Milliseconds match as 0 or as one to three digits without a leading zero: ".7" and ".70" are
    // cut off, ".007" is not, and that line stays whole.
    static const QRegularExpression stamp(
        QStringLiteral("^\\[\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}\\.(0|[1-9]\\d{0,2})\\] "));
    const QByteArray plain = readDecoded(path);
    const QString text = QString::fromUtf8(plain.constData(), plain.size());
    QStringList lines = text.split(QLatin1Char('\n'));
    // The newline after the last line leaves one empty entry, as does an empty file. Just that one
    // is removed, so blank lines inside the log still show.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        if (match.hasMatch())
            line = line.mid(match.capturedLength());
    }
    return lines;
}

QStringList currentLogMessages()
{
    return logMessages(OWR_LogsManager::instance()->detailLogPath());
}

bool openLogIn(const QString &folder, const QString &serialNumber)
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->setFolder(folder);
    logs->prepareLogFiles(serialNumber);
    return logs->openLog();
}

// Inverse of decodeFile: three plain bytes become six, each after a zero byte, with the key index
// counted in plain bytes.
QByteArray scramble(const QByteArray &plain)
{
    const QByteArray key(ZwKeys::lineScramblerKey);
    QByteArray out;
    for (int i = 0; i < plain.size(); ++i) {
        out.append('\0');
        out.append(char(plain.at(i) ^ key.at(i % key.size())));
    }
    return out;
}

SharpGeneralData informationEntry(const QString &name, const QString &value, const QString &kind)
{
    return SharpGeneralData(name, value, kind);
}

QVector<SharpGeneralData> decodeInformation(const QByteArray &payload, bool *ok)
{
    SharpProtocolCommand decoder;
    QVector<SharpGeneralData> entries;
    // Decoder and receiver live in one thread, so the lambda runs during the emit itself and no
    // event loop is needed. A further emit would replace the entries, not add to them.
    QObject::connect(&decoder, &SharpProtocolCommand::SharpINReadCommandReady, &decoder,
                     [&entries](const QVector<SharpGeneralData> &decoded) { entries = decoded; });
    // The reply's data as the frame format hands it on: the payload and the frame's CRC digits.
    const QByteArray data = payload + EmulatorFraming::crcText("#" + payload);
    // The first two characters, "IN" for an information reply, go in as the command, beside the
    // whole data. The '#' counts in the CRC but is not part of the data.
    const bool accepted = decoder.decodeReply(ReceivedEventArgs(data.left(2), data));
    if (ok)
        *ok = accepted;
    return entries;
}

void resetSingletons()
{
    OWR_LogsManager::deleteInstance();
    OWR_AdjustParameters::instance()->clear();
}

// 1800 gives "708" and then "0708". Padding never shortens, so a value above 65535 comes out
// longer than four digits.
QByteArray hex4(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

// Eight values fill 32 characters; the other 4064 are '0', so the remaining entries read as zero.
// More than 1024 values would make the block longer than 4096.
QByteArray correctionBlock(const QVector<int> &table)
{
    QByteArray block;
    for (int value : table)
        block += hex4(value);
    return block.leftJustified(4096, '0');
}

} // namespace OwrTest
