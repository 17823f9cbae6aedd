#pragma once

#include "emulatorfirmware.h"

#include <QByteArray>
#include <QList>
#include <QVector>

// The scanner's logs and what it measures: the error log (a RAM list with ages and a
// flash list), the detection log (30 entries of 64 characters around a "FFFF" marker),
// scans whose area, outputs and error follow a fixed schedule of 32 scans, the sensor
// information of an RVA and its contamination version.
class EmulatorLiveData
{
public:
    struct ErrorEntry {
        int errorNumber = 0; // the scanner's own number, 1 to 191
        quint32 ageSeconds = 0;
    };

    void setFirmware(const EmulatorFirmware &firmware) { m_firmware = firmware; }

    // At most 64 entries per list; the RAM ages travel only in the second error-log form.
    void setErrorLog(const QList<ErrorEntry> &ram, const QList<ErrorEntry> &flash);
    void clearErrorLog();
    QByteArray errorLog1() const; // 512 characters
    QByteArray errorLog2() const; // 1024 characters

    // Entries of 64 characters, oldest first, at most 29 (one slot holds the marker).
    // The ring is stored turned left by rotation slots, so the marker can sit anywhere.
    void setDetectionLog(const QList<QByteArray> &entries, int rotation = 0);
    void clearDetectionLog();
    QByteArray detectionLog() const; // 1920 characters

    // Distances (mm) of the next scans; empty: the built-in pattern.
    void setScanDistances(const QVector<int> &distances) { m_distances = distances; }
    int scanCount() const { return m_scanCount; }
    // The status fields of the next scans as written, padded to the firmware's width; empty:
    // the fixed schedule.
    void setScanStatus(const QByteArray &status) { m_status = status; }
    // The status fields padded to the firmware's width, then 1081 distances.
    QByteArray nextScan();
    QByteArray scanStatus(int scan) const;
    QByteArray sensorInformation() const; // 91 characters
    // The CPU and the FPGA version of the contamination unit, two characters each.
    QByteArray contaminationVersion() const { return m_contaminationVersion; }
    void setContaminationVersion(const QByteArray &version) { m_contaminationVersion = version; }

private:
    EmulatorFirmware m_firmware;
    QList<ErrorEntry> m_ramErrors;
    QList<ErrorEntry> m_flashErrors;
    QList<QByteArray> m_detections;
    int m_rotation = 0;
    QVector<int> m_distances;
    QByteArray m_status;
    QByteArray m_contaminationVersion = "0102";
    int m_scanCount = 0;
};
