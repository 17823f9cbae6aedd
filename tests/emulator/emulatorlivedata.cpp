#include "emulatorlivedata.h"

namespace {

constexpr int errorLogEntries = 64;
constexpr int detectionSlots = 30;
constexpr int detectionEntrySize = 64;
constexpr int scanSteps = 1081;
constexpr int schedulePeriod = 32;

QByteArray hex(quint64 value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0', true);
}

QByteArray errorFields(const QList<EmulatorLiveData::ErrorEntry> &entries)
{
    QByteArray fields;
    for (int i = 0; i < errorLogEntries; ++i)
        fields += i < entries.size() ? "00" + hex(quint64(entries.at(i).errorNumber), 2) : QByteArray("0000");
    return fields;
}

// Where scan n is in the schedule: the area changes every 8 scans, the warning output
// goes off in phases 4-15, the protection outputs in phases 8-15, and phases 24-27
// report error 0x1E. In the scan status a "1" marks an output that is off, and the reset
// request is set while the protection outputs are off.
struct Phase {
    int area;
    bool warning;
    bool detection;
    bool error;
};

Phase phaseOf(int scan)
{
    const int phase = scan % schedulePeriod;
    return {1 + (scan / 8) % 4, phase >= 4 && phase < 16, phase >= 8 && phase < 16, phase >= 24 && phase < 28};
}

} // namespace

void EmulatorLiveData::setErrorLog(const QList<ErrorEntry> &ram, const QList<ErrorEntry> &flash)
{
    m_ramErrors = ram.mid(0, errorLogEntries);
    m_flashErrors = flash.mid(0, errorLogEntries);
}

void EmulatorLiveData::clearErrorLog()
{
    m_ramErrors.clear();
    m_flashErrors.clear();
}

QByteArray EmulatorLiveData::errorLog1() const
{
    return errorFields(m_ramErrors) + errorFields(m_flashErrors);
}

QByteArray EmulatorLiveData::errorLog2() const
{
    QByteArray ages;
    for (int i = 0; i < errorLogEntries; ++i)
        ages += i < m_ramErrors.size() ? hex(m_ramErrors.at(i).ageSeconds, 8) : QByteArray(8, '0');
    return errorLog1() + ages;
}

void EmulatorLiveData::setDetectionLog(const QList<QByteArray> &entries, int rotation)
{
    m_detections.clear();
    for (const QByteArray &entry : entries.mid(0, detectionSlots - 1))
        m_detections.append(entry.leftJustified(detectionEntrySize, '0', true));
    m_rotation = rotation;
}

void EmulatorLiveData::clearDetectionLog()
{
    m_detections.clear();
    m_rotation = 0;
}

QByteArray EmulatorLiveData::detectionLog() const
{
    QList<QByteArray> ring = m_detections;
    while (ring.size() < detectionSlots)
        ring.append(QByteArray(detectionEntrySize, 'F')); // the marker, then free slots
    const int turn = ((m_rotation % detectionSlots) + detectionSlots) % detectionSlots;
    QByteArray log;
    for (int i = 0; i < detectionSlots; ++i)
        log += ring.at((i + turn) % detectionSlots);
    return log;
}

QByteArray EmulatorLiveData::scanStatus(int scan) const
{
    const Phase phase = phaseOf(scan);
    const QByteArray ossd = phase.detection ? "11" : "00";
    const QByteArray warning = phase.warning ? "11" : "00";
    QByteArray status = "1" + hex(quint64(phase.area), 2) + (phase.error ? "1" : "0") + (phase.error ? "1E" : "00")
        + "0" + ossd + warning + ossd + warning + "00" + (phase.detection ? "11" : "00") + "0000";
    const int width = m_firmware.scanStatusWidth;
    if (width >= 32)
        status += hex(quint64(scan), 8) + "0"; // status counter, laser off
    if (width >= 33)
        status += "0"; // contamination
    if (width >= 34)
        status += "0"; // encoder pattern
    if (m_firmware.model == EmulatorModel::RVA) {
        status += "0000" "0"; // angle velocity, a character not used
        for (int i = 0; i < 8; ++i)
            status += phase.detection ? hex(quint64(540 + i), 4) : QByteArray("FFFF");
    }
    return status.leftJustified(m_firmware.scanStatusPaddedWidth, '0', true);
}

QByteArray EmulatorLiveData::nextScan()
{
    const int scan = m_scanCount++;
    QByteArray data = m_status.isEmpty() ? scanStatus(scan)
                                         : m_status.leftJustified(m_firmware.scanStatusPaddedWidth, '0', true);
    data.reserve(data.size() + scanSteps * 4);
    for (int step = 0; step < scanSteps; ++step) {
        const int distance = step < m_distances.size() ? m_distances.at(step) : 2000 + (step * 7 + scan * 13) % 500;
        data += hex(quint64(distance) & 0xFFFFu, 4);
    }
    return data;
}

QByteArray EmulatorLiveData::sensorInformation() const
{
    const Phase phase = phaseOf(m_scanCount);
    QByteArray info = "1" + hex(quint64(phase.area), 2) + (phase.error ? "1" : "0") + (phase.error ? "1E" : "00")
        + "0" + "0" + "00";
    info += hex(phase.detection ? 0x00u : 0x30u, 4); // outputs: OSSD1 and OSSD2 on while clear
    info += hex(0x0C0u, 4) + hex(0x000u, 4);          // inputs
    info += "1111" "0";                                // encoder directions, encoder value
    info += "FFFFFFFFFFFFFFFF";                        // pulse counts: not available
    info += "0000000000000000" "0000" "0000";          // speeds, speed, angular speed
    for (int channel = 0; channel < 8; ++channel)
        info += hex(quint64(10 + channel), 2);         // contamination levels
    info += hex(quint64(m_scanCount), 8);
    return info;
}
