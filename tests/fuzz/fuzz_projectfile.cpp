// Project files of every kind, scrambled or plain, current or previous layout. Input: a control
// byte (bits 0-2 the kind: rwm, rwt, rwmk, rwmkt, tpl, nvb; bit 3 scrambled; bit 4 the previous
// layout), two bytes choosing a byte of the saved file and one byte its new value (0 a carriage
// return, 1 a line feed, anything else itself), then the file's bytes.
// Checks: an accepted file gives settings; what was read, saved under the same kind and opened
// again gives the same settings and areas (the records compared field by field); the saved file
// with any one byte changed is refused when its kind carries the CRC trailer.
#include "fuzzsupport.h"
#include "recorddescription.h"
#include "files/common/filesuffixes.h"
#include "files/project/old_safetyprojectfile05.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<SafetyProjectFile05> reader(bool previous)
{
    if (previous)
        return std::make_unique<old_SafetyProjectFile05>(ISafetyProjectFile::ReadMode);
    return std::make_unique<SafetyProjectFile05>(ISafetyProjectFile::ReadMode);
}

void prepareTable(AreaTableModel &table)
{
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(1);
}

struct Read {
    bool opened = false;
    QString settings;
    QString areas;
    QVector<EncoderPatternSetting> patterns;
    std::unique_ptr<SafetyData::SafetySensorSettings> record;
    QVector<QSharedPointer<AreaObject>> areaObjects;
};

// Opens, reads settings and areas and closes, as the project managers load a file.
Read load(const QString &path, bool scrambled, bool previous, AreaTableModel &table)
{
    Read result;
    std::unique_ptr<SafetyProjectFile05> file = reader(previous);
    file->setAreaModel(&table);
    if (!file->open(path, scrambled))
        return result;
    result.opened = true;
    SafetyData::SafetySensorSettings *settings = file->readSettings();
    FuzzSupport::require(settings != nullptr);
    result.areaObjects = file->readAreas();
    file->close();
    result.record = std::make_unique<SafetyData::SafetySensorSettings>(*settings);
    // Input E is stored as in use whenever the encoder input is on with more than four
    // patterns: that is what the file can carry of such a record.
    if (EncoderInputSetting *encoder = result.record->encoderInputSetting()) {
        if (encoder->enabled() && encoder->patterns().size() > 4)
            encoder->setInputEEnabled(true);
    }
    result.settings = RecordDescription::describeSettings(*result.record);
    if (const EncoderInputSetting *encoder = result.record->encoderInputSetting())
        result.patterns = encoder->patterns();
    result.areas = RecordDescription::describeAreas(result.areaObjects);
    return result;
}

// A difference is printed before the target stops, so that a finding explains itself.
void requireSame(const char *what, const QString &first, const QString &second)
{
    if (first == second)
        return;
    const QStringList a = first.split(QLatin1Char('\n'));
    const QStringList b = second.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i)) {
            qWarning("%s differ in line %d:\n read:    %s\n read again: %s", what, i, qPrintable(a.value(i)),
                qPrintable(b.value(i)));
            break;
        }
    }
    FuzzSupport::require(false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > 256 * 1024)
        return 0;
    static const QStringList suffixes { rwmSuffix(), rwtSuffix(), rwmkSuffix(), rwmktSuffix(), tplSuffix(),
        nvbSuffix() };
    const int control = data[0];
    const QString suffix = suffixes.at((control & 7) % suffixes.size());
    const bool scrambled = control & 8;
    const bool previous = control & 16;
    const int changeAt = data[1] << 8 | data[2];
    const char newByte = data[3] == 0 ? '\r' : data[3] == 1 ? '\n' : char(data[3]);
    const QString path = folder().filePath(QStringLiteral("input.") + suffix);
    if (!writeFile(path, FuzzSupport::bytes(data + 4, size - 4)))
        return 0;

    AreaTableModel table;
    prepareTable(table);
    const Read first = load(path, scrambled, previous, table);
    if (!first.opened)
        return 0;

    // Saved under the same kind, with the current layout, as the project managers save.
    const QString saved = folder().filePath(QStringLiteral("saved.") + suffix);
    QFile::remove(saved);
    {
        SafetyProjectFile05 writer(ISafetyProjectFile::WriteMode);
        int errors = 0;
        QObject::connect(&writer, &ISafetyProjectFile::onErrorDetected, [&errors] { ++errors; });
        FuzzSupport::require(writer.open(saved, scrambled));
        if (isSuffix(suffix, rwmktSuffix()))
            writer.writeNewAppMarker();
        writer.writeSettings(first.record.get());
        writer.writeAreas(first.areaObjects);
        const bool closed = writer.close();
        // A configuration the writer refuses is reported, the save fails and nothing is left.
        if (errors > 0) {
            FuzzSupport::require(!closed && !QFile::exists(saved));
            return 0;
        }
        FuzzSupport::require(closed);
    }

    AreaTableModel again;
    prepareTable(again);
    const Read second = load(saved, scrambled, false, again);
    FuzzSupport::require(second.opened);
    requireSame("settings", first.settings, second.settings);
    // The 4-input tables of the patterns are stored only while encoders 3 and 4 are in use; the
    // rest of every pattern is in the description above.
    const EncoderInputSetting *encoder = first.record->encoderInputSetting();
    if (encoder && encoder->encoder34Use())
        FuzzSupport::require(second.patterns == first.patterns);
    requireSame("areas", first.areas, second.areas);

    if (!hasCrcTrailer(suffix))
        return 0;
    QByteArray bytes = readFile(saved);
    FuzzSupport::require(!bytes.isEmpty());
    const int at = changeAt % bytes.size();
    bytes[at] = bytes.at(at) == newByte ? char(newByte ^ 0x20) : newByte;
    const QString changed = folder().filePath(QStringLiteral("changed.") + suffix);
    FuzzSupport::require(writeFile(changed, bytes));
    SafetyProjectFile05 damaged(ISafetyProjectFile::ReadMode);
    FuzzSupport::require(!damaged.open(changed, scrambled));
    return 0;
}
