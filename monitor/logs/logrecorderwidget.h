#pragma once

#include "files/common/fileerrorresponse.h"
#include "model/support/thread.h"
#include "sensor/scan/safetylogdata.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <mutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class AreaObject;
class AreaTableModel;
class MeasurementManager;
class OperationProgress;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QPushButton;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Recorder" page of the monitor tool box: records the live scans into a measurement file.
// The GUI thread queues a copy of every scan; a writer thread takes them one by one and writes
// them through a measurement manager of this recording, until the user stops, the scan limit is
// reached or the file fails. The target file is replaced only when the recording closes.
class LogRecorderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LogRecorderWidget(QWidget *parent = nullptr);
    // A running recording is stopped first: the queue is written out and the file closed.
    ~LogRecorderWidget() override;

    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setFirmwareVersion(const QString &version);
    void setSensorModel(const QString &model);
    void setSerialNumber(const QString &number);
    bool isRecording() const;

    // "hh:mm:ss" of a duration in ms, the hours not capped.
    static QString elapsedText(qint64 milliseconds);
    // A chosen file name with the measurement suffix ("run.txt" -> "run.txt.nvb").
    static QString withMeasurementSuffix(const QString &fileName);
    // The message of a measurement file's error, as both recorder pages show it.
    static QString fileErrorText(const FileErrorResponse &response);

public slots:
    void addData(SafetyLogData log);
    void recordStopPressed();
    void setAreaModel(AreaTableModel *model);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);

signals:
    void error(QString header, QString message);
    void information(QString header, QString message);
    void recordStarted();
    void recordStopped();
    void recordProcessStopped();
    void recorderProgress(int value);
    void recorderElapseTime(int value);
    void recorderScanCount(int value);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void recordStartPressed();
    void recordProgress(int value);
    void recordElapseTime(int value);
    void recordScanCount(int value);
    void onMeasFileErrorDetected(FileErrorResponse response);

private:
    static int logWriterLoop(void *context);
    void writeQueuedScans();
    void setupForm();
    void retranslate();
    void resetDisplay();
    void resumeMeasurement();

    QPointer<SafetySensor> m_sensor;
    std::unique_ptr<MeasurementManager> m_manager;
    std::atomic_bool m_recording{ false };
    // Set once the recording's file reported an error, so that it is shown once.
    std::atomic_bool m_errorShown{ false };
    // Set by the writer once the recording's file was closed complete into its place.
    std::atomic_bool m_fileSaved{ false };
    Thread m_writer;
    std::atomic_int m_scanLimit{ 0 };
    std::unique_ptr<SafetyData::SafetySensorSettings> m_defaultSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    AreaTableModel *m_defaultAreaModel = nullptr;
    QPointer<AreaTableModel> m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    // A standard mutex, so that thread checkers see what it orders.
    std::mutex m_queueMutex;
    QList<SafetyLogData> m_queue;
    QElapsedTimer m_elapsed;
    QDateTime m_startTime;
    std::unique_ptr<OperationProgress> m_progress;
    QString m_firmwareVersion;
    QString m_sensorModel;
    QString m_serialNumber;

    QLineEdit *m_recordFilenameLine = nullptr;
    QPushButton *m_recordStartButton = nullptr;
    QPushButton *m_recordStopButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_limitLabel = nullptr;
    QSpinBox *m_recordLimitBox = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_scansCount = nullptr;
};
