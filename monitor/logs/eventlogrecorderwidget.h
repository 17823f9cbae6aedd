#pragma once

#include "files/common/fileerrorresponse.h"
#include "model/support/thread.h"
#include "sensor/scan/safetylogdata.h"

#include <QList>
#include <mutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class AreaObject;
class AreaTableModel;
class MeasurementManager;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Event Recorder" page of the monitor tool box. Armed with a folder, it keeps the live
// scans of the last d seconds (1 to 15) and, when a protection output turns off, writes one
// measurement file holding d before and d after the event, then arms again.
//
// The GUI thread queues the scans; a writer thread takes them one at a time under the queue
// mutex and writes them outside it, so adding a scan never waits for the disk. An updater thread
// drives the elapsed-time display while armed. The counters the threads share are atomic.
class EventLogRecorderWidget : public QWidget
{
    Q_OBJECT

public:
    // Records of one event file at most.
    static constexpr int MaxRecords = 100000;

    explicit EventLogRecorderWidget(QWidget *parent = nullptr);
    // Stops the updater; a writer still writing finishes its file first.
    ~EventLogRecorderWidget() override;

    // Stores the model code only (the version type is taken from the scanner).
    void setVersionType(int versionType, int model);
    bool isRecording() const;

    // The trigger: true when a protection output of the status is off (see the source).
    bool isEventTriggered(const SafetyData::SafetyOperatingStatus &status) const;

    // The elapsed display of a clock reading, with the day count given.
    static QString elapsedText(int milliseconds, int dayCount);

    // Test-only: the monotonic millisecond source of the recorder's clock (called from the GUI
    // thread and the updater). Set before arming.
    void setClockSource(std::function<qint64()> source);
    // Test-only: fewer records per event file than MaxRecords, so the limit is reached quickly.
    void setRecordLimit(int records);

public slots:
    void addData(SafetyLogData log);
    void startRecordProcess();
    void stopRecordProcess();
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaModel(AreaTableModel *model);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    void setProtectionCount(int count);

signals:
    void recordStarted();
    void recordStopped();
    void elapsedUpdated(int value);
    void updateThreadUiReset();
    void setRecordingLabelVisibleSignal(bool isVisible);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void logFileErrorDetected(FileErrorResponse response);
    void updateElapseTime(int value);
    void resetUpdateUi();
    void resetRecordUi();
    void setRecordingLabelVisible(bool isVisible);

private:
    static int eventLogWriterLoop(void *context);
    static int elapsedUpdateLoop(void *context);
    void writeEventFile();
    void updateElapsed();
    void setupWidgets();
    void retranslate();
    void resetCounters();
    void restartClock();
    // The clock's reading: ms since its restart, wrapping every 24 hours.
    int clockElapsed() const;
    void startWriter();
    QString currentLogTime();

    QPointer<SafetySensor> m_sensor;
    std::unique_ptr<MeasurementManager> m_manager;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_headerSettings;
    Thread m_writer;
    Thread m_updater;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_defaultSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    std::atomic_bool m_recording{ false };
    int m_dayCount = 0;
    // A standard mutex, so that thread checkers see what it orders.
    std::mutex m_queueMutex;
    QList<SafetyLogData> m_queue;
    std::atomic_int m_previousResult{ -1 };
    std::function<qint64()> m_clockSource;
    std::atomic<qint64> m_clockStart{ 0 };
    std::atomic_int m_triggerTime{ -1 };
    std::atomic_int m_writtenCount{ 0 };
    std::atomic_int m_accumulatedMs{ 0 };
    std::atomic_int m_lastClockMs{ -1 };
    std::atomic_int m_lastDisplayMs{ -1 };
    std::atomic_bool m_windowClosed{ false };
    AreaTableModel *m_defaultAreaModel = nullptr;
    QPointer<AreaTableModel> m_areaModel;
    std::atomic_int m_protectionCount{ 1 };
    QVector<QSharedPointer<AreaObject>> m_areas;
    std::atomic_int m_sensorModel{ -1 };
    std::atomic_int m_recordLimit{ MaxRecords };
    // Header values of the current event file, taken on the GUI thread when it starts.
    QString m_eventFolder;
    // The formatted local time up to the seconds, and the second it shows (GUI thread only).
    QString m_logTimePrefix;
    qint64 m_logTimeSecond = -1;
    int m_headerVersionType = -1;
    int m_headerModel = -1;

    QPointer<QLineEdit> m_folderLine;
    QPointer<QPushButton> m_startButton;
    QPointer<QPushButton> m_stopButton;
    QPointer<QLabel> m_durationLabel;
    QPointer<QComboBox> m_durationBox;
    QPointer<QLabel> m_rangeLabel;
    QPointer<QLabel> m_elapsedLabel;
    QPointer<QLabel> m_elapsedValue;
    QPointer<QLabel> m_recordingLabel;
};
