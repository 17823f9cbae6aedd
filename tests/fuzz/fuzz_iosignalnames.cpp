// The diagnostic page's signal names and state updates. Input: a project file's text and
// sensor-information records, cut at the byte 0x01 into two parts. The text, given the file's CRC
// trailer, is read as a project file; its settings (the defaults when it is refused) name the
// eighteen terminals. The second part gives one record per 12 bytes: output and input bits,
// encoder statuses, pulse counts, speeds and window-channel states, signed, any value.
// Checks: eighteen rows with a name each; every history at most 100 samples and one sample
// longer per record until then; the panels take every record.
#include "fuzzsupport.h"
#include "device/link/kcrc16calculator.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/diagnostic/iotable.h"
#include "monitor/sensordiagnosticwidget.h"
#include "sensor/information/sensorinformationdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir &signalFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// The settings of the text as a project file, or null when the file is refused.
std::unique_ptr<SafetyData::SafetySensorSettings> settingsOf(const QByteArray &text)
{
    QByteArray covered = text;
    if (!covered.endsWith('\n'))
        covered += '\n';
    covered += "[CRC]\n";
    KCRC16Calculator calculator;
    const QByteArray file = covered + calculator.calculate(covered, 4);
    const QString path = signalFolder().filePath(QStringLiteral("names.rwm"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        return nullptr;
    out.close();
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(1);
    SafetyProjectFile05 project(ISafetyProjectFile::ReadMode);
    project.setAreaModel(&table);
    if (!project.open(path, false))
        return nullptr;
    SafetyData::SafetySensorSettings *read = project.readSettings();
    std::unique_ptr<SafetyData::SafetySensorSettings> copy;
    if (read)
        copy = std::make_unique<SafetyData::SafetySensorSettings>(*read);
    project.close();
    return copy;
}

SensorInformationData recordOf(const QByteArray &chunk)
{
    const auto byte = [&chunk](int i) { return int(qint8(chunk.at(i))); };
    SensorInformationData data;
    for (int i = 0; i < 6; ++i)
        data.outputStates[std::size_t(i)] = (chunk.at(0) >> i) & 1;
    const int inputs = quint8(chunk.at(1)) << 8 | quint8(chunk.at(2));
    for (int i = 0; i < 12; ++i)
        data.inputStates[std::size_t(i)] = (inputs >> i) & 1;
    for (int i = 0; i < 4; ++i) {
        data.encoderDirections[std::size_t(i)] = byte(3 + i);
        data.encoderPulseCounts[std::size_t(i)] = byte(3 + i) == 0x7F ? SensorInformationData::NotAvailable : byte(7) * (i + 1);
        data.encoderSpeeds[std::size_t(i)] = byte(8) * 300;
    }
    data.encoderValue = byte(9);
    data.speed = byte(10) * 1000;
    data.angularSpeed = byte(11);
    for (int i = 0; i < 8; ++i)
        data.contaminationLevels[std::size_t(i)] = byte((i + 4) % 12) % 5;
    return data;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QList<QByteArray> input = FuzzSupport::parts(FuzzSupport::bytes(data, size), 2);
    const std::unique_ptr<SafetyData::SafetySensorSettings> settings = settingsOf(input.value(0));

    const QHash<QString, QString> names = IOTable::signalNames(settings.get());
    FuzzSupport::require(names.size() == 18);
    for (const QString &terminal : IOTable::terminalNames())
        FuzzSupport::require(!names.value(terminal).isEmpty());

    SensorDiagnosticWidget page;
    page.setSensorSettings(settings.get());
    FuzzSupport::require(page.ioTable()->rows().size() == 18);
    const QByteArray records = input.value(1);
    int fed = 0;
    for (int at = 0; at + 12 <= records.size(); at += 12) {
        page.setSensorInformation(recordOf(records.mid(at, 12)));
        ++fed;
        for (const IOTableRow &row : page.ioTable()->rows())
            FuzzSupport::require(row.history.size() == qMin(fed, IOTable::historyLength));
    }
    for (const IOTableRow &row : page.ioTable()->rows())
        FuzzSupport::require(row.signal == names.value(row.terminal));
    return 0;
}
