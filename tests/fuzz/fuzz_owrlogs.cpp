// The replacement files. Input: any bytes. The first byte picks the road:
// even: the rest is a restoration file read back from a temporary folder (no crash; a result
// only of decimal values); odd: the rest is a serial number naming the files (an unusable
// one names none and opens no log; a usable one names files inside the folder only).
// Both roads also decode the bytes and check that scrambling ASCII text inverts.
#include "fuzzsupport.h"
#include "owr/replacement/owrlogsmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 16 * 1024)
        return 0;
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->decodeData(input);

    QByteArray ascii = input;
    for (char &c : ascii)
        c = char(c & 0x7F);
    int position = 0;
    const QString asciiText = QString::fromLatin1(ascii.constData(), ascii.size());
    const QByteArray scrambled = logs->encodeLine(asciiText, position);
    FuzzSupport::require(scrambled.size() == 2 * ascii.size());
    FuzzSupport::require(logs->decodeData(scrambled) == asciiText);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    if ((data[0] & 1) == 0) {
        QFile file(dir.filePath(QStringLiteral("SN1.csv")));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(input);
        file.close();
        logs->setFolder(dir.path());
        logs->prepareLogFiles(QStringLiteral("SN1"));
        const QVector<int> values = logs->getContamiRecoveryTableValue();
        (void)values;
    } else {
        const QString serial = QString::fromUtf8(input.constData(), input.size());
        logs->setFolder(dir.path());
        logs->prepareLogFiles(serial);
        const bool opened = logs->openLog();
        FuzzSupport::require(!opened || OWR_LogsManager::isUsableSerialNumber(serial));
        if (opened) {
            FuzzSupport::require(QFileInfo(logs->detailLogPath()).absolutePath() == QFileInfo(dir.path()).absoluteFilePath());
            FuzzSupport::require(QFileInfo(logs->recoveryFilePath()).absolutePath() == QFileInfo(dir.path()).absoluteFilePath());
            logs->recoveryFileSave({1, 2});
        } else {
            FuzzSupport::require(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        }
        logs->closeLog();
    }
    OWR_LogsManager::deleteInstance();
    return 0;
}
