#pragma once

#include "model/records/sensortypeinformation.h"
#include "model/support/thread.h"
#include "sensor/scan/converter.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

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
class QGroupBox;
class QLabel;
class QLineEdit;
class QMovie;
class QSlider;
class QSpinBox;
class QToolButton;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Player" page of the monitor tool box: replays a measurement file. It opens the file
// through a measurement manager of its own, relays what the file says about the scanner, and
// emits the file's scans one after another from a replay thread (30 ms apart) or as single
// steps when the position is moved. Every seek stops the replay thread first, so the file is
// never read by two threads.
class LogPlayerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LogPlayerWidget(QWidget *parent = nullptr);
    // A running replay is stopped first.
    ~LogPlayerWidget() override;

    bool openFile(const QString &path);
    void enableOpenButton();
    // Resets the controls and closes the replay file (the replay thread is stopped first).
    void stopReplay();

    // The pause between two replayed scans; tests set 0.
    void setReplayInterval(int milliseconds);

signals:
    void measurementFileOpened();
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void sensorModelNameChanged(QString model);
    void versionTypeNameChanged(QString type);
    void serialNumberChanged(QString num);
    void measSensorDataReady(QString contents);
    void measurementAvailable(MeasurementResponse response, SafetyData::SafetyOperatingStatus operating);
    void readingStarted();
    void readingStopped();
    void readingUpdate(long pos);
    void logTimeUpdate(QString time);
    void stopButtonTriggered();

public slots:
    void setErrDistLimit(long errDistLimit);
    void setErrDistThreshold(int errDistThreshold);
    void setAreaModel(AreaTableModel *model);
    void setConverter(Converter converter);
    void setIsEndData(bool value);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void openButtonClicked();
    void openFileCancelled();
    void playButtonClicked();
    void pauseButtonClicked();
    void triggerStopButton();
    void startButtonClicked();
    void endButtonClicked();
    void sliderPressed();
    void sliderReleased();
    void sliderValueChanged();
    void positionChanged(int value);
    void replayProcess();
    void receivingThreadStarted();
    void receivingThreadStopped();
    void updateUI(long pos);
    void updateLogTime(QString time);
    void updateProgress(int progress, qlonglong left);

private:
    static int replayLoop(void *context);
    void replayRecords();
    void setupForm();
    void retranslate();
    void resetControls();
    void applyLoaded();
    void applyPlayButtonRule();
    void startPlayer();
    // Stops the replay thread and waits for it; true when it ran.
    bool stopPlayer();
    // Hands out what a stopped replay still had queued, before a record is shown directly.
    void settleStoppedRun();
    // Seeks to a position chosen on the slider or the spin box and shows that record.
    void moveTo(int value, int maximum);
    // Stops the replay and steps to the last record.
    void moveToLastRecord();
    // The page is closed or hidden: stops the replay and steps to the last record after what the
    // replay had sent.
    void leavePage();

    Thread m_player;
    std::atomic_int m_errorCount{ 0 };
    bool m_isEndData = false;
    std::atomic<long> m_errDistLimit{ 0xFFFFF };
    std::atomic_int m_errDistThreshold{ 10000 };
    std::atomic_int m_replayInterval{ 30 };
    // Runs started and the run whose end was last reported: an end reported by an earlier run
    // arrives late and is not taken for the end of the current one.
    int m_startedRuns = 0;
    std::atomic_int m_endedRun{ 0 };
    QPointer<AreaTableModel> m_areaModel;
    Converter m_converter;
    MeasurementManager *m_manager = nullptr;
    std::unique_ptr<OperationProgress> m_progress;

    QGroupBox *m_fileGroup = nullptr;
    QGroupBox *m_progressGroup = nullptr;
    QGroupBox *m_controlsGroup = nullptr;
    QLineEdit *m_filenameLine = nullptr;
    QToolButton *m_openButton = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QWidget *m_progressWidget = nullptr;
    QLabel *m_logTime = nullptr;
    QSlider *m_progressSlider = nullptr;
    QSpinBox *m_positionBox = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_playButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_stopButton = nullptr;
    QToolButton *m_endButton = nullptr;
};
