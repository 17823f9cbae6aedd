/*
 * Writes a definition file for a test, creating its folders first; the ending "txt", matched with
 * its case, selects plain text, and other names are compressed and enciphered.
 */
#include "profilefixture.h"

#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool writeDefinitionFile(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray bytes = path.endsWith(QLatin1String("txt"))
        ? text
        : DefinitionFileCipher(ZwKeys::definitionFileKey).encodeFile(text, DefinitionFileCipher::Compressed, 0x42);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
