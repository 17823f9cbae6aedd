#pragma once

#include "device/sharp/sharpgeneraldata.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QTemporaryDir;
class ScriptedPrompts;

// Helpers of the window-replacement tests.
namespace OwrTest {

// Reads a scrambled replacement file byte by byte: every pair (0x00, b) gives b XOR the key
// byte of the pair's position, the position starting at 0 with the file's first pair. An
// odd last byte is ignored; a pair whose first byte is not 0x00 makes ok false.
QByteArray decodeFile(const QByteArray &bytes, bool *ok = nullptr);
QByteArray readDecoded(const QString &path, bool *ok = nullptr);
// The detail log's lines without their time stamps ("[yyyy/MM/dd HH:mm:ss.z] " cut off);
// a line whose stamp is malformed is kept whole, so a comparison shows it.
QStringList logMessages(const QString &path);
// The current detail log of the logs manager, decoded.
QStringList currentLogMessages();
// Opens a detail log for the serial number in the folder; false when it did not open.
bool openLogIn(const QString &folder, const QString &serialNumber = QStringLiteral("SN1234"));
// Scrambles the text as the restoration file stores it (position from 0).
QByteArray scramble(const QByteArray &plain);
// Runs the event loop until the prompts record a message box (true) or the time is up (false);
// *elapsedMs (when given) gets the time until the box was recorded. The loop sleeps until the
// next event, where QTest::qWaitFor sleeps 10 ms between passes over the events, which adds
// up to most of the time of a procedure made of many short exchanges.
bool waitForMessage(ScriptedPrompts &prompts, int timeoutMs, qint64 *elapsedMs = nullptr);
// One '#' information entry as the decoder cuts the reply field "name,kind=value": id the
// parameter name, value the value, name the kind letter ('s' a text, 'd' a decimal number).
SharpGeneralData informationEntry(const QString &name, const QString &value,
                                  const QString &kind = QStringLiteral("s"));
// The entries the '#' decoder makes of an information reply as the scanner frames it: payload
// is the reply without its CRC digits ("IN00:product_name,s=VT7N-H05RV:..."); the digits are
// added. *ok (when given): the decoder accepted the reply.
QVector<SharpGeneralData> decodeInformation(const QByteArray &payload, bool *ok = nullptr);
// A value as the '#' configuration entries carry it: four upper-case hexadecimal digits.
QByteArray hex4(int value);
// The scanner's correction block (1024 values of four hex digits) with the table at its head.
QByteArray correctionBlock(const QVector<int> &table);
// Resets the shared singletons between tests.
void resetSingletons();

} // namespace OwrTest
