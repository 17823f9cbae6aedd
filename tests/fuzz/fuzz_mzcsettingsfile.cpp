// The MZC model's FoE device file as the scanner handle reads it back (the main window's "Load
// from SD card" road for MZC). Input: the file's bytes. Checks: no crash; a file is valid only
// with a matching CRC trailer; every device record carries an 8-byte password; every request is
// a whole STX ... ETX frame.
#include "fuzzsupport.h"
#include "sensor/handle/safetysensor.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> mzcFolder;
std::unique_ptr<SafetySensor> mzcHandle;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    mzcFolder = std::make_unique<QTemporaryDir>();
    mzcHandle = std::make_unique<SafetySensor>();
    mzcHandle->setVersionType(1, SensorTypeInformation::MZC);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    const QString path = mzcFolder->filePath(QStringLiteral("foe_config.foe"));
    {
        QFile file(path);
        FuzzSupport::require(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QList<SDCardSettings> ready;
    const QMetaObject::Connection connection = QObject::connect(
        mzcHandle.get(), &SafetySensor::sdCardInfoReady, [&ready](const SDCardSettings &settings) { ready.append(settings); });
    const bool read = mzcHandle->readSdCardInfoFile(path);
    QObject::disconnect(connection);
    FuzzSupport::require(ready.size() == (read ? 1 : 0));
    if (!read)
        return 0;
    FuzzSupport::require(size > 4);
    const SDCardSettings settings = ready.first();
    FuzzSupport::require(settings.valid);
    for (const auto &target : settings.targets)
        FuzzSupport::require(target.second.size() == 8);
    for (const QByteArray &frame : settings.frames)
        FuzzSupport::require(frame.size() >= 2 && frame.startsWith('\x02') && frame.endsWith('\x03'));
    return 0;
}
