#pragma once

#include "files/common/fileerrorresponse.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/scan/converter.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

class AreaObject;
class AreaTableModel;
class MeasurementResponse;
class QEventLoop;
class SafetyLogData;
class SafetyMeasureFile05;

namespace SafetyData {
class SafetyOperatingStatus;
class SafetySensorSettings;
}

// Records live scans into a measurement file and replays such a file. Every log page keeps one.
//
// The recording side is written from the recorders' writer threads while the GUI thread starts
// and closes it: starting, writing and closing are serialised under one mutex, so no record is
// written after the close. The replay side reads from the player's thread while the GUI thread
// seeks; the player stops its loop before it seeks. While open() reads a file's configuration
// and waits for its record index (events run meanwhile), reads and seeks leave the file alone
// and answer -1. The counters both threads see are atomic.
class MeasurementManager : public QObject
{
    Q_OBJECT

public:
    // The side of isFileOpen and closeFile.
    enum FileSide { ReplayFile = 3, RecordingFile = 4 };

    explicit MeasurementManager(QObject *parent = nullptr);
    ~MeasurementManager() override;

    // Header values and configuration of the next recording.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setModelAndVersionType(int versionType, int model);
    void setVersionName(const QString &name);
    void setModelName(const QString &name);
    void setSerialNumber(const QString &number);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // The model whose areas a replay adjusts and into which a replayed file's areas are read.
    void setAreaModel(AreaTableModel *model);

    // Opens the recording file and writes its configuration and header. False when it could not
    // be opened or a recording is already open. The target is replaced only at closeFile.
    bool startRecording(const QString &fileName, bool scrambled);
    // Appends a scan: the new saved scan count; 0 for a scan without distances, -1 when no
    // recording is open (also after a close or a failed write).
    int writeRecord(const SafetyLogData &log);
    int savedScanCount() const;

    // Opens a file for replay: announces its scanner and configuration, then waits (events run)
    // until its records are indexed. False when the file does not open, reports an error while
    // its header and configuration are read, or indexing fails.
    bool open(const QString &fileName, bool scrambled);
    // Reads the next record: its index; -1 for a record cut short (which still counts as read),
    // after the last and while a file is being opened.
    int readRecord(MeasurementResponse *response, SafetyData::SafetyOperatingStatus *status);
    // Positions the replay: the current record, -1 without a replay file or while one is being
    // opened.
    int seekRecord(qint64 index);
    int recordCount() const;
    int currentRecord() const;
    Converter converter() const;
    QString errorString() const;

    bool isFileOpen(int side);
    bool closeFile(int side);


signals:
    void loadProgress(int progress, qlonglong left);
    void measSensorDataReady(QString contents);
    void measFileErrorDetected(FileErrorResponse response);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void sensorModelNameChanged(QString model);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void versionTypeChanged(int type);
    void versionTypeNameChanged(QString type);
    void serialNumberChanged(QString num);

private:
    void onRecordCount(qlonglong count);
    void endWait();

    SafetyMeasureFile05 *m_replay = nullptr;
    SafetyMeasureFile05 *m_recording = nullptr;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_defaultSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    int m_versionType = -1;
    QString m_versionName;
    int m_model = -1;
    QString m_modelName;
    QString m_serialNumber;
    QVector<QSharedPointer<AreaObject>> m_allAreas;
    QPointer<AreaTableModel> m_areaModel;
    Converter m_converter;
    std::atomic<int> m_recordCount{ 0 };
    std::atomic<int> m_currentRecord{ -1 };
    qint64 m_receivedCount = -1;
    QEventLoop *m_waitLoop = nullptr;
    // Set while open() runs; read by the player's thread too.
    std::atomic_bool m_opening{ false };
    // The replay file reported an error while it was opened.
    bool m_openFailed = false;
    std::atomic<qint64> m_savedScanCount{ 0 };
    // Serialises startRecording, writeRecord and closeFile of the recording side.
    mutable std::mutex m_recordingMutex;
    QString m_errorText;
};
