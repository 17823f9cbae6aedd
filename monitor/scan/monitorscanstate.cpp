/*
 * Turns each operating status record into data the monitor page can display, without calling a
 * widget itself. updateDetectionHistory adds the scan's states to queues keyed by zero-based
 * output index; buildDetectionList then pairs the current states with those queues, so it has to
 * run second for a row's history to include its own scan. indicators and unfedAuxLamps are static
 * and depend on their arguments alone. List lengths are checked before entries are read, so a
 * short record gives fewer samples, rows or lamps.
 */
#include "monitor/scan/monitorscanstate.h"

#include "monitor/iopanel/inputoutputwidget.h"

#include <limits>

namespace {

// Separates two readings of the same lists: on this model each ossdStatus1 entry is an output of
// its own, on the others its first two entries together form one output.
constexpr int MzcModel = 1;

DetectionStatusItem row(DetectionTableModel::OperationStatusType type, int number, bool status,
                        const QQueue<qint64> &history = QQueue<qint64>())
{
    DetectionStatusItem item;
    item.type = type;
    item.number = number;
    item.status = status;
    item.history = history;
    return item;
}

bool pairState(const QList<bool> &list)
{
    // Either entry is enough: {false, true} gives true. The caller must already have checked that
    // the list holds two entries.
    return list.at(0) || list.at(1);
}

} // namespace

// A length of 0 or less becomes 1; with 0, append would drop each sample right after adding it.
MonitorScanState::MonitorScanState(int historyLength)
    : m_historyLength(qMax(1, historyLength))
{
}

// The page calls this when the shown area changes and when a replay starts, so earlier samples do
// not run on into the new rows.
void MonitorScanState::clearHistories()
{
    m_ossd.clear();
    m_warning.clear();
    m_muting.clear();
    m_reset.clear();
}

void MonitorScanState::append(History &history, int index, bool sample)
{
    QQueue<qint64> &queue = history[index];
    queue.enqueue(sample ? 1 : 0);
    // The oldest samples leave first: with a length of 100, the 101st sample pushes out the first.
    while (queue.size() > m_historyLength)
        queue.dequeue();
}

// Meant to be called once per scan, since each call adds samples. A list too short for an output
// adds nothing, so that output's queue keeps its earlier contents.
void MonitorScanState::updateDetectionHistory(const SafetyData::SafetyOperatingStatus &status,
                                              const Configuration &configuration)
{
    if (configuration.model != MzcModel) {
        if (status.ossdStatus1.size() >= 2)
            append(m_ossd, 0, pairState(status.ossdStatus1));
        if (configuration.dualProtected) {
            if (status.ossdStatus2.size() >= 2)
                append(m_ossd, 1, pairState(status.ossdStatus2));
        } else {
            if (status.warningStatus1.size() >= 1)
                append(m_warning, 0, status.warningStatus1.at(0));
            if (status.warningStatus1.size() >= 2)
                append(m_warning, 1, status.warningStatus1.at(1));
        }
    } else {
        // Every entry is sampled here, however many regions the area has; buildDetectionList later
        // takes the first ones it needs.
        for (int i = 0; i < status.ossdStatus1.size(); ++i)
            append(m_ossd, i, status.ossdStatus1.at(i));
        for (int i = 0; i < status.warningStatus1.size(); ++i)
            append(m_warning, i, status.warningStatus1.at(i));
    }
    // Muting and reset are sampled even when the configuration does not use them; the flags are
    // applied when rows are built.
    for (int i = 0; i < status.mutingStateOssd.size(); ++i)
        append(m_muting, i, status.mutingStateOssd.at(i));
    for (int i = 0; i < status.resetRequest.size(); ++i)
        append(m_reset, i, status.resetRequest.at(i));
}

QVector<DetectionStatusItem> MonitorScanState::buildDetectionList(const SafetyData::SafetyOperatingStatus &status,
                                                                  const Configuration &configuration,
                                                                  const AreaRegions &area) const
{
    QVector<DetectionStatusItem> rows;
    // Without an area, even the lockout and contamination rows are left out.
    if (!area.exists)
        return rows;
    const int protections = qMax(0, area.protections);
    const int warnings = qMax(0, area.warnings);

    if (configuration.model == MzcModel) {
        // All or nothing: three protections with only two states give no OSSD rows, which also
        // keeps at(i) in range.
        if (status.ossdStatus1.size() >= protections && !status.ossdStatus1.isEmpty()) {
            for (int i = 0; i < protections; ++i)
                rows.append(row(DetectionTableModel::OSSDStatusType, i + 1, status.ossdStatus1.at(i), m_ossd.value(i)));
        }
        if (status.warningStatus1.size() >= warnings && !status.warningStatus1.isEmpty()) {
            for (int i = 0; i < warnings; ++i)
                rows.append(row(DetectionTableModel::WARNStatusType, i + 1, status.warningStatus1.at(i), m_warning.value(i)));
        }
    } else {
        if (status.ossdStatus1.size() >= 2)
            rows.append(row(DetectionTableModel::OSSDStatusType, 1, pairState(status.ossdStatus1), m_ossd.value(0)));
        if (configuration.dualProtected) {
            if (status.ossdStatus2.size() >= 2)
                rows.append(row(DetectionTableModel::OSSDStatusType, 2, pairState(status.ossdStatus2), m_ossd.value(1)));
        } else {
            if (status.warningStatus1.size() >= 1)
                rows.append(row(DetectionTableModel::WARNStatusType, 1, status.warningStatus1.at(0), m_warning.value(0)));
            if (status.warningStatus1.size() >= 2)
                rows.append(row(DetectionTableModel::WARNStatusType, 2, status.warningStatus1.at(1), m_warning.value(1)));
        }
    }
    if (configuration.mutingUsed && status.mutingStateOssd.size() >= protections && !status.mutingStateOssd.isEmpty()) {
        // Inactive entries get no row, but the others keep their number: {false, true} with two
        // protections gives one row, numbered 2.
        for (int i = 0; i < protections; ++i) {
            if (status.mutingStateOssd.at(i))
                rows.append(row(DetectionTableModel::MUTINGStatusType, i + 1, true, m_muting.value(i)));
        }
    }
    if (configuration.interlockUsed && status.resetRequest.size() >= protections && !status.resetRequest.isEmpty()) {
        for (int i = 0; i < protections; ++i) {
            if (status.resetRequest.at(i))
                rows.append(row(DetectionTableModel::RESETStatusType, i + 1, true, m_reset.value(i)));
        }
    }
    if (status.lockoutStatus)
        rows.append(row(DetectionTableModel::LockoutStatusType, 0, true));
    if (status.contaminationStatus)
        rows.append(row(DetectionTableModel::CleanStatusType, 0, true));
    return rows;
}

MonitorScanState::Indicators MonitorScanState::indicators(const SafetyData::SafetyOperatingStatus &status,
                                                          const Configuration &configuration)
{
    Indicators shown;
    // Error and lockout take precedence: the area number is hidden and laserOff stays false even
    // if the scan reports it.
    if (status.errorStatus || status.lockoutStatus) {
        shown.error = true;
        shown.areaNumber = -1;
        shown.errorNumber = status.lastErrorNumber;
    } else {
        // The largest int, which only a damaged recording holds, has no 1-based number to show.
        shown.areaNumber = status.areaNumber < std::numeric_limits<int>::max() ? status.areaNumber + 1 : -1;
        shown.laserOff = status.laserOff;
        shown.errorNumber = -1;
    }
    shown.lockoutLamp = status.lockoutStatus;

    shown.velocityVisible = configuration.encoderUsed;
    shown.velocity = status.encoderSpeed;
    shown.angularVelocity = status.encoderAngleVelocity;
    shown.patternNumber = status.patternNumber;
    shown.patternVisible = configuration.encoderUsed && status.patternNumber >= 0;

    if (status.ossdStatus1.size() >= 2)
        shown.ossdLamps.append({0, pairState(status.ossdStatus1)});
    if (configuration.dualProtected) {
        if (status.ossdStatus2.size() >= 2)
            shown.ossdLamps.append({1, pairState(status.ossdStatus2)});
        if (configuration.mutingUsed && status.mutingStateOssd.size() >= 2) {
            shown.auxLamps.append({InputOutputWidget::Muting1, status.mutingStateOssd.at(0)});
            shown.auxLamps.append({InputOutputWidget::Muting2, status.mutingStateOssd.at(1)});
        }
        if (configuration.interlockUsed && status.resetRequest.size() >= 2) {
            shown.auxLamps.append({InputOutputWidget::Reset1, status.resetRequest.at(0)});
            shown.auxLamps.append({InputOutputWidget::Reset2, status.resetRequest.at(1)});
        }
    } else {
        if (status.warningStatus1.size() >= 1)
            shown.warningLamps.append({0, status.warningStatus1.at(0)});
        if (status.warningStatus1.size() >= 2)
            shown.warningLamps.append({1, status.warningStatus1.at(1)});
        // With a single protection only the first muting or reset lamp is listed; unfedAuxLamps
        // names the second so the page can switch it off.
        if (configuration.mutingUsed && status.mutingStateOssd.size() >= 2)
            shown.auxLamps.append({InputOutputWidget::Muting1, status.mutingStateOssd.at(0)});
        if (configuration.interlockUsed && status.resetRequest.size() >= 2)
            shown.auxLamps.append({InputOutputWidget::Reset1, status.resetRequest.at(0)});
    }
    shown.cleanLamp = status.contaminationStatus;
    return shown;
}

// Must mirror the lamps that indicators leaves out, or an old state would stay lit. With neither
// function used both lamps are returned; with muting and one protection, only Muting2; with muting
// and dual protection, none.
QVector<int> MonitorScanState::unfedAuxLamps(const Configuration &configuration)
{
    // Muting n and reset n share a lamp; the second one serves the second protection only.
    const bool fed = configuration.mutingUsed || configuration.interlockUsed;
    QVector<int> lamps;
    if (!fed)
        lamps.append(InputOutputWidget::Muting1);
    if (!fed || !configuration.dualProtected)
        lamps.append(InputOutputWidget::Muting2);
    return lamps;
}
