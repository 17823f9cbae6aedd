#pragma once

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QVector>

// One entry of the scanner's detection log: what the scanner and up to three slave units
// recorded at a protection-field detection, its age in seconds before the read and the local
// date and time of the read. The log travels as QVector<DetectionLogData>.
class DetectionLogData
{
public:
    // Per protection region index (0 the first protection region, 1 the second).
    struct MasterRecord
    {
        int areaNumber = 0; // counted from 1
        QHash<int, bool> outputStates;
        QHash<int, int> minDistances; // mm
        QHash<int, int> steps;
    };

    struct SlaveRecord
    {
        int areaNumber = 0; // counted from 1
        QHash<int, bool> outputStates;
        int minDistance = 0; // mm
        int step = 0;
    };

    DetectionLogData();

    // Registers "DetectionLogData" and "QVector<DetectionLogData>".
    static void registerMetaType();

    // When the log was read; the detection happened age seconds before.
    QDateTime time() const { return readTime; }

    MasterRecord master;
    QHash<int, SlaveRecord> slaves; // keys 1 to 3
    qint64 age = 0;
    QDateTime readTime;
    bool flagA = false;
    bool flagB = false;
};

Q_DECLARE_METATYPE(DetectionLogData)
