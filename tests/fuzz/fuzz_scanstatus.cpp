// The monitor page's per-scan decisions over replayed statuses (measurement files are outside
// input). Input: byte 0 the model code (mod 3), byte 1 the flags (dual protection, muting,
// interlock, encoder used, area on show), bytes 2 and 3 the area's protection and warning
// region counts (signed), then one status per 16 bytes: area number and last error number
// (16 bits, signed), error, lockout, contamination and laser-off bits, the lengths (0 to 15)
// and bits of the six output lists, the encoder values and the pattern number.
// Checks: no history above 100 samples; rows only for an area on show and never more than the
// lists allow; the I/O strip's area number and error number follow the error state.
#include "fuzzsupport.h"
#include "monitor/iopanel/inputoutputwidget.h"
#include "monitor/scan/monitorscanstate.h"

namespace {

QList<bool> listOf(int length, int bits)
{
    QList<bool> list;
    for (int i = 0; i < length; ++i)
        list.append((bits >> (i % 8)) & 1);
    return list;
}

SafetyData::SafetyOperatingStatus statusOf(const QByteArray &chunk)
{
    const auto byte = [&chunk](int i) { return int(quint8(chunk.at(i))); };
    SafetyData::SafetyOperatingStatus status;
    status.areaNumber = qint16(quint16(byte(0) << 8 | byte(1)));
    status.lastErrorNumber = qint16(quint16(byte(2) << 8 | byte(3)));
    status.errorStatus = byte(4) & 1;
    status.lockoutStatus = byte(4) & 2;
    status.contaminationStatus = byte(4) & 4;
    status.laserOff = byte(4) & 8;
    status.ossdStatus1 = listOf(byte(5) & 15, byte(6));
    status.ossdStatus2 = listOf(byte(5) >> 4, byte(7));
    status.warningStatus1 = listOf(byte(8) & 15, byte(9));
    status.warningStatus2 = listOf(byte(8) >> 4, byte(9));
    status.mutingStateOssd = listOf(byte(10) & 15, byte(11));
    status.resetRequest = listOf(byte(10) >> 4, byte(12));
    status.encoderSpeed = qint8(byte(13)) * 100;
    status.encoderAngleVelocity = qint8(byte(14));
    status.patternNumber = qint8(byte(15));
    return status;
}

int longestHistory(const MonitorScanState::History &history)
{
    int longest = 0;
    for (const QQueue<qint64> &queue : history)
        longest = qMax(longest, queue.size());
    return longest;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > 64 * 1024)
        return 0;
    const QByteArray input = FuzzSupport::bytes(data, size);
    MonitorScanState::Configuration configuration;
    configuration.model = quint8(input.at(0)) % 3;
    const int flags = quint8(input.at(1));
    configuration.dualProtected = flags & 1;
    configuration.mutingUsed = flags & 2;
    configuration.interlockUsed = flags & 4;
    configuration.encoderUsed = flags & 8;
    MonitorScanState::AreaRegions area;
    area.exists = flags & 16;
    area.protections = qint8(input.at(2));
    area.warnings = qint8(input.at(3));

    InputOutputWidget strip;
    MonitorScanState state;
    for (int at = 4; at + 16 <= input.size(); at += 16) {
        const SafetyData::SafetyOperatingStatus status = statusOf(input.mid(at, 16));
        state.updateDetectionHistory(status, configuration);
        for (const MonitorScanState::History *history :
             {&state.ossdHistory(), &state.warningHistory(), &state.mutingHistory(), &state.resetHistory()})
            FuzzSupport::require(longestHistory(*history) <= 100);

        const QVector<DetectionStatusItem> rows = state.buildDetectionList(status, configuration, area);
        FuzzSupport::require(area.exists || rows.isEmpty());
        FuzzSupport::require(rows.size() <= 2 * 15 + 2 * 15 + 2);
        for (const DetectionStatusItem &row : rows)
            FuzzSupport::require(row.history.size() <= 100);

        const MonitorScanState::Indicators shown = MonitorScanState::indicators(status, configuration);
        const bool error = status.errorStatus || status.lockoutStatus;
        FuzzSupport::require(shown.error == error);
        FuzzSupport::require(error ? shown.areaNumber == -1 : shown.areaNumber == status.areaNumber + 1);
        // Any error number: a picture or none, never a read past the pictures.
        strip.contaminationPixmap(status.lastErrorNumber);
        strip.setErrorNumber(shown.errorNumber);
        for (const QPair<int, bool> &lamp : shown.ossdLamps)
            strip.setOssdLamp(lamp.first, lamp.second);
        for (const QPair<int, bool> &lamp : shown.auxLamps)
            strip.setAuxLamp(lamp.first, lamp.second);
    }
    return 0;
}
