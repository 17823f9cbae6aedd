#pragma once

#include "monitor/detection/detectionstatusitem.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QHash>
#include <QPair>
#include <QQueue>
#include <QVector>

// What the monitor page decides for each scan, apart from any widget: the recent states of
// every output, the detection table's rows and the lamps and numbers of the I/O strip.
class MonitorScanState
{
public:
    // How the configuration on show shapes the display.
    struct Configuration {
        int model = -1;             // scanner model code (1: MZC)
        bool dualProtected = false;
        bool mutingUsed = false;
        bool interlockUsed = false;
        bool encoderUsed = false;
    };

    // The regions of the area on show; no area: no detection rows.
    struct AreaRegions {
        bool exists = false;
        int protections = 0;
        int warnings = 0;
    };

    // The I/O strip for one scan. Lamps not listed keep what they show.
    struct Indicators {
        bool error = false;          // error or lockout: area box hidden, error shown
        int areaNumber = -1;         // 1-based area on show, -1 hides the box
        int errorNumber = -1;
        bool laserOff = false;
        bool lockoutLamp = false;
        bool cleanLamp = false;
        QVector<QPair<int, bool>> ossdLamps;
        QVector<QPair<int, bool>> warningLamps;
        QVector<QPair<int, bool>> auxLamps;   // InputOutputWidget::AuxLampType, state
        bool velocityVisible = false;
        int velocity = 0;
        int angularVelocity = 0;
        bool patternVisible = false;
        int patternNumber = -1;
    };

    using History = QHash<int, QQueue<qint64>>;

    explicit MonitorScanState(int historyLength = 100);

    int historyLength() const { return m_historyLength; }
    void clearHistories();
    void updateDetectionHistory(const SafetyData::SafetyOperatingStatus &status, const Configuration &configuration);
    QVector<DetectionStatusItem> buildDetectionList(const SafetyData::SafetyOperatingStatus &status,
                                                    const Configuration &configuration,
                                                    const AreaRegions &area) const;
    static Indicators indicators(const SafetyData::SafetyOperatingStatus &status, const Configuration &configuration);
    // The muting/reset lamps (InputOutputWidget::AuxLampType) that no scan lights under the
    // configuration: what they showed belongs to a function no longer used.
    static QVector<int> unfedAuxLamps(const Configuration &configuration);

    const History &ossdHistory() const { return m_ossd; }
    const History &warningHistory() const { return m_warning; }
    const History &mutingHistory() const { return m_muting; }
    const History &resetHistory() const { return m_reset; }

private:
    void append(History &history, int index, bool sample);

    int m_historyLength;
    History m_ossd;
    History m_warning;
    History m_muting;
    History m_reset;
};
