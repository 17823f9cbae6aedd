#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QTemporaryDir;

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
// Resets the shared singletons between tests.
void resetSingletons();

} // namespace OwrTest
