// The definition-file reader and the start-up configuration: the cipher's layers on raw
// bytes, and comments, includes and JSON over a small tree of files. Input: a flags byte,
// then up to five parts cut at 0x01: a raw enciphered file, the main text (read plainly)
// and three include files a, b and c (enciphered here with the build's key).
// Checks: an encoded payload decodes back equal; each file of a load is read at most once.
#include "fuzzsupport.h"
#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/pluginloader.h"
#include "model/definitions/startupconfiguration.h"
#include "zwkeys.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(folder().filePath(name));
    FuzzSupport::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    FuzzSupport::require(folder().isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const int flags = data[0] & 7;
    const quint8 filler = quint8(data[0] >> 3);
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data + 1, size - 1), 5);
    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);

    // Raw layers.
    cipher.decode(parts.at(0));
    writeFile(QStringLiteral("raw.set"), parts.at(0));
    cipher.readDefinitionFile(folder().filePath(QStringLiteral("raw.set")));

    // An accepted encode decodes back equal.
    const QByteArray payload = parts.at(1);
    if (!payload.isEmpty())
        FuzzSupport::require(cipher.decode(cipher.encode(payload, flags, filler)) == payload);

    // A tree of includes read by the loader and by the start-up reader.
    writeFile(QStringLiteral("main.txt"), parts.at(1));
    const char *names[] = {"a.set", "b.set", "c.set"};
    for (int i = 0; i < 3; ++i)
        writeFile(QLatin1String(names[i]), cipher.encodeFile(parts.at(2 + i), flags, filler));
    PluginLoader loader;
    loader.setProcessEvents(false);
    loader.load(folder().filePath(QStringLiteral("main.txt")));
    FuzzSupport::require(loader.lastFilesRead() <= 4);
    const StartupConfiguration configuration = StartupConfiguration::read(folder().filePath(QStringLiteral("main.txt")));
    configuration.applicationName();
    configuration.applicationVersion();
    configuration.softwareRender();
    return 0;
}
