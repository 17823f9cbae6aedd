/*
 * Replays a recorded measurement file inside a Qt page: a replay thread reads records one after
 * another and emits them, while the buttons, the slider and the spin box trigger single steps on
 * the GUI thread. openFile loads the file, sizes the position controls and starts the thread,
 * whose positions, times and scans reach the GUI slots as queued signals. Both sides read through
 * one measurement manager, so a step keeps a fixed order: stop the thread, hand out what it had
 * posted, seek, then read one record. Positions reported by the replay are shown with the
 * controls' signals blocked, because a change signal there is itself a seek request. Run numbers
 * and checks for an open file filter out reports that arrive too late.
 */
#include "monitor/logs/logplayerwidget.h"

#include "files/managers/measurementmanager.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "settings/shared/resourceicon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Failed reads in a row after which the replay loop ends: the end of the file.
constexpr int MaxFailedReads = 10;

// Name of a dynamic property on the slider. It carries from sliderPressed to sliderReleased
// whether a replay was running when the drag began.
const char *const StartedProperty = "Started";

// The object name is set from the caller's string and the parent owns the button. Without
// minimumSize the button keeps the style's own icon and button size, as the Stop button does.
QToolButton *controlButton(QWidget *parent, const char *name, const char *icon, bool minimumSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setIcon(ResourceIcon::get(QLatin1String(icon)));
    button->setAutoRaise(true);
    if (minimumSize) {
        button->setIconSize(QSize(20, 20));
        button->setMinimumSize(32, 32);
    }
    return button;
}

} // namespace

LogPlayerWidget::LogPlayerWidget(QWidget *parent)
    : QWidget(parent)
    , m_player(&LogPlayerWidget::replayLoop, this)
    , m_manager(new MeasurementManager(this))
    , m_progress(std::make_unique<OperationProgress>())
{
    // The replay thread emits these types to slots on the GUI thread. Such a connection is queued,
    // and Qt can only copy arguments into a queued call when their types are registered.
    MeasurementResponse::registerMetaType();
    SafetyData::SafetyOperatingStatus::registerMetaType();
    setupForm();

    connect(m_progress.get(), &OperationProgress::operationCanceled, this, &LogPlayerWidget::openFileCancelled);
    connect(m_openButton, &QToolButton::clicked, this, &LogPlayerWidget::openButtonClicked);
    connect(m_playButton, &QToolButton::clicked, this, &LogPlayerWidget::playButtonClicked);
    connect(m_pauseButton, &QToolButton::clicked, this, &LogPlayerWidget::pauseButtonClicked);
    connect(m_stopButton, &QToolButton::clicked, this, &LogPlayerWidget::triggerStopButton);
    connect(m_startButton, &QToolButton::clicked, this, &LogPlayerWidget::startButtonClicked);
    connect(m_endButton, &QToolButton::clicked, this, &LogPlayerWidget::endButtonClicked);
    connect(m_progressSlider, &QSlider::sliderReleased, this, &LogPlayerWidget::sliderReleased);
    connect(m_progressSlider, &QSlider::sliderPressed, this, &LogPlayerWidget::sliderPressed);
    connect(m_progressSlider, &QSlider::valueChanged, this, &LogPlayerWidget::sliderValueChanged);
    connect(m_positionBox, qOverload<int>(&QSpinBox::valueChanged), this, &LogPlayerWidget::positionChanged);
    // These four signals come from the replay thread as well as from direct steps. Qt decides at
    // each emit: from the replay thread the slot call is posted to the GUI thread in emission
    // order, from the GUI thread it runs at once.
    connect(this, &LogPlayerWidget::readingStarted, this, &LogPlayerWidget::receivingThreadStarted);
    connect(this, &LogPlayerWidget::readingUpdate, this, &LogPlayerWidget::updateUI);
    connect(this, &LogPlayerWidget::logTimeUpdate, this, &LogPlayerWidget::updateLogTime);
    connect(this, &LogPlayerWidget::readingStopped, this, &LogPlayerWidget::receivingThreadStopped);

    // Signal-to-signal connections: what the manager reports about the file leaves this widget
    // unchanged, so listeners need to know the widget only.
    connect(m_manager, &MeasurementManager::measSensorDataReady, this, &LogPlayerWidget::measSensorDataReady);
    connect(m_manager, &MeasurementManager::sensorSettingsChanged, this, &LogPlayerWidget::sensorSettingsReady);
    connect(m_manager, &MeasurementManager::allAreasChanged, this, &LogPlayerWidget::allAreasReady);
    connect(m_manager, &MeasurementManager::versionTypeChanged, this, &LogPlayerWidget::versionTypeChanged);
    connect(m_manager, &MeasurementManager::sensorModelChanged, this, &LogPlayerWidget::sensorModelChanged);
    connect(m_manager, &MeasurementManager::sensorModelNameChanged, this, &LogPlayerWidget::sensorModelNameChanged);
    connect(m_manager, &MeasurementManager::versionTypeNameChanged, this, &LogPlayerWidget::versionTypeNameChanged);
    connect(m_manager, &MeasurementManager::serialNumberChanged, this, &LogPlayerWidget::serialNumberChanged);
    connect(m_manager, &MeasurementManager::loadProgress, this, &LogPlayerWidget::updateProgress);

    // Needs the widgets that setupForm created, so it cannot move above that call. It also
    // replaces the spin box's provisional maximum with 0.
    resetControls();
    m_loadingMovie = new QMovie(QStringLiteral(":/LogPlayerWidget/loading"), QByteArray(), this);
    // The animation runs all the time, mostly hidden: its frames are decoded once, not again
    // on every turn.
    m_loadingMovie->setCacheMode(QMovie::CacheAll);
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingMovie->start();
    m_loadingLabel->hide();
}

LogPlayerWidget::~LogPlayerWidget()
{
    // The replay thread works on this object's members. m_player is declared first and therefore
    // destroyed last, so without this stop the thread could still run while the other members are
    // already gone.
    stopPlayer();
}

// Builds the layout by hand and leaves the visible texts to retranslate, called last because it
// touches widgets from all three groups.
void LogPlayerWidget::setupForm()
{
    setObjectName(QStringLiteral("LogPlayerWidget"));
    resize(342, 269);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_fileGroup = new QGroupBox(this);
    m_fileGroup->setObjectName(QStringLiteral("groupBox"));
    auto *fileLayout = new QHBoxLayout(m_fileGroup);
    fileLayout->setObjectName(QStringLiteral("horizontalLayout"));
    fileLayout->setContentsMargins(0, 0, 0, 0);
    m_filenameLine = new QLineEdit(m_fileGroup);
    m_filenameLine->setObjectName(QStringLiteral("filenameLine"));
    m_filenameLine->setReadOnly(true);
    m_filenameLine->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    fileLayout->addWidget(m_filenameLine);
    m_openButton = new QToolButton(m_fileGroup);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    m_openButton->setIcon(ResourceIcon::get(QStringLiteral(":/LogPlayerWidget/img/folder.png")));
    m_openButton->setIconSize(QSize(20, 20));
    m_openButton->setAutoRaise(true);
    fileLayout->addWidget(m_openButton);
    verticalLayout->addWidget(m_fileGroup);

    m_progressGroup = new QGroupBox(this);
    m_progressGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *progressLayout = new QVBoxLayout(m_progressGroup);
    progressLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_loadingLabel = new QLabel(m_progressGroup);
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    m_loadingLabel->setMinimumHeight(20);
    m_loadingLabel->setScaledContents(true);
    progressLayout->addWidget(m_loadingLabel);
    m_progressWidget = new QWidget(m_progressGroup);
    m_progressWidget->setObjectName(QStringLiteral("progressWidget"));
    auto *positionLayout = new QVBoxLayout(m_progressWidget);
    positionLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_logTime = new QLabel(m_progressWidget);
    m_logTime->setObjectName(QStringLiteral("logTime"));
    m_logTime->setMinimumHeight(5);
    m_logTime->setAlignment(Qt::AlignCenter);
    m_logTime->setWordWrap(true);
    positionLayout->addWidget(m_logTime);
    auto *controlWidget = new QWidget(m_progressWidget);
    controlWidget->setObjectName(QStringLiteral("progressControlWidget"));
    auto *controlLayout = new QHBoxLayout(controlWidget);
    controlLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_progressSlider = new QSlider(Qt::Horizontal, controlWidget);
    m_progressSlider->setObjectName(QStringLiteral("progressSlider"));
    controlLayout->addWidget(m_progressSlider);
    m_positionBox = new QSpinBox(controlWidget);
    m_positionBox->setObjectName(QStringLiteral("positionBox"));
    m_positionBox->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    m_positionBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_positionBox->setMaximum(999999999);
    controlLayout->addWidget(m_positionBox);
    positionLayout->addWidget(controlWidget);
    progressLayout->addWidget(m_progressWidget);
    verticalLayout->addWidget(m_progressGroup);

    m_controlsGroup = new QGroupBox(this);
    m_controlsGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *buttonLayout = new QHBoxLayout(m_controlsGroup);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_startButton = controlButton(m_controlsGroup, "startButton", ":/LogPlayerWidget/img/start.png", true);
    m_playButton = controlButton(m_controlsGroup, "playButton", ":/LogPlayerWidget/img/play.png", true);
    m_pauseButton = controlButton(m_controlsGroup, "pauseButton", ":/LogPlayerWidget/img/pause.png", true);
    m_stopButton = controlButton(m_controlsGroup, "stopButton", ":/LogPlayerWidget/img/stop.png", false);
    m_endButton = controlButton(m_controlsGroup, "endButton", ":/LogPlayerWidget/img/end.png", true);
    for (QToolButton *button : { m_startButton, m_playButton, m_pauseButton, m_stopButton, m_endButton })
        buttonLayout->addWidget(button);
    verticalLayout->addWidget(m_controlsGroup);
    verticalLayout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();
}

// Holds the texts that depend on the language. A new translated label belongs here and not in
// setupForm, or it would keep its old text after a language change.
void LogPlayerWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_fileGroup->setTitle(tr("File"));
    m_openButton->setToolTip(tr("Open"));
    m_progressGroup->setTitle(tr("Progress"));
    m_controlsGroup->setTitle(tr("Controls"));
    m_startButton->setToolTip(tr("First"));
    m_playButton->setToolTip(tr("Play"));
    m_pauseButton->setToolTip(tr("Pause"));
    m_stopButton->setToolTip(tr("Stop"));
    m_endButton->setToolTip(tr("Last"));
}

void LogPlayerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LogPlayerWidget::closeEvent(QCloseEvent *event)
{
    leavePage();
    QWidget::closeEvent(event);
}

void LogPlayerWidget::hideEvent(QHideEvent *event)
{
    leavePage();
    QWidget::hideEvent(event);
}

// Closing a visible page brings a close event and a hide event, so this can run twice in a row.
// The second call finds no replay to stop.
void LogPlayerWidget::leavePage()
{
    // Leaving the page stops the replay at its last record. The replay stops at once; the step
    // to the last record is queued behind what the stopped replay had already sent, its end among
    // it, so the last record is the one left shown. Those are not handed out here: a page switch
    // or the window that holds the page being taken down is under way.
    stopPlayer();
    // The widget is the context object, so Qt drops the queued step if the page is destroyed
    // before the event loop reaches it.
    QMetaObject::invokeMethod(this, [this] { moveToLastRecord(); }, Qt::QueuedConnection);
}

// ---- values handed in ----

void LogPlayerWidget::setErrDistLimit(long errDistLimit)
{
    // Atomic, because the replay thread reads the limit for each scan. A change during a replay
    // takes effect with the next one.
    m_errDistLimit = errDistLimit;
}

void LogPlayerWidget::setErrDistThreshold(int errDistThreshold)
{
    m_errDistThreshold = errDistThreshold;
}

void LogPlayerWidget::setAreaModel(AreaTableModel *model)
{
    // Held through a QPointer, which turns null when the model is deleted. The model is passed on
    // to the manager at the next openFile.
    m_areaModel = model;
}

void LogPlayerWidget::setConverter(Converter converter)
{
    // Lasts until the next successful openFile, which replaces it with the converter of the file.
    m_converter = converter;
}

void LogPlayerWidget::setIsEndData(bool value)
{
    // While this is true, applyPlayButtonRule moves the position to the last record and disables
    // Play.
    m_isEndData = value;
}

void LogPlayerWidget::setReplayInterval(int milliseconds)
{
    // A running replay picks the new value up at its next scan. Zero or less means no pause at
    // all.
    m_replayInterval = milliseconds;
}

// ---- control states ----

void LogPlayerWidget::resetControls()
{
    // Back to the state without a file: only Open can be used, and the position range shrinks to
    // the single value 0.
    m_progressWidget->setEnabled(false);
    {
        // Without the blockers, setting the value or shrinking the maximum would emit valueChanged
        // and start a seek through moveTo.
        const QSignalBlocker sliderBlocker(m_progressSlider);
        const QSignalBlocker boxBlocker(m_positionBox);
        m_progressSlider->setValue(0);
        m_progressSlider->setMaximum(0);
        m_positionBox->setMaximum(0);
    }
    m_openButton->setEnabled(true);
    for (QToolButton *button : { m_startButton, m_playButton, m_pauseButton, m_stopButton, m_endButton })
        button->setEnabled(false);
    m_filenameLine->clear();
    m_logTime->clear();
}

// The state of a loaded file at rest. Open stays disabled until the Stop button or
// enableOpenButton gives it back.
void LogPlayerWidget::applyLoaded()
{
    m_startButton->setEnabled(true);
    m_playButton->setEnabled(true);
    m_endButton->setEnabled(true);
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    m_openButton->setEnabled(false);
    m_progressWidget->setEnabled(true);
}

void LogPlayerWidget::applyPlayButtonRule()
{
    if (m_isEndData) {
        // The position already stands on the last record: no seek follows.
        const QSignalBlocker sliderBlocker(m_progressSlider);
        const QSignalBlocker boxBlocker(m_positionBox);
        m_positionBox->setValue(m_positionBox->maximum());
        m_progressSlider->setValue(m_progressSlider->maximum());
    }
    // With 100 records the maximum is 99, so Play is disabled only when both controls show 99. A
    // file of one record has maximum 0 and counts as being at its end from the start.
    const bool atEnd = m_progressSlider->value() == m_progressSlider->maximum()
        && m_positionBox->value() == m_positionBox->maximum();
    m_playButton->setEnabled(!atEnd);
}

void LogPlayerWidget::startPlayer()
{
    if (m_player.isRunning())
        return;
    // Counted before the start, since the new thread reads the number as its first step to know
    // which run it is.
    ++m_startedRuns;
    m_player.start();
}

// The result lets callers resume only what they interrupted. A replay that has already ended by
// itself gives false and is not started again.
bool LogPlayerWidget::stopPlayer()
{
    if (!m_player.isRunning())
        return false;
    m_player.wait();
    return true;
}

void LogPlayerWidget::settleStoppedRun()
{
    // The replay thread posts its records and positions; on a busy machine some are still queued
    // when it has ended. They are handed out now, so the record shown next is never overtaken by
    // an older one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// ---- opening ----

void LogPlayerWidget::openButtonClicked()
{
    // Disabled until the request is settled, so a second click cannot ask for another file
    // meanwhile.
    m_openButton->setEnabled(false);
    emit measurementFileOpened();
}

void LogPlayerWidget::enableOpenButton()
{
    m_openButton->setEnabled(true);
}

void LogPlayerWidget::openFileCancelled()
{
    m_progress->hide();
    m_openButton->setEnabled(true);
}

bool LogPlayerWidget::openFile(const QString &path)
{
    // The reader is not shared with a replay still running.
    stopPlayer();
    m_progress->updateSensorImage();
    m_progress->setTargetImage(1);
    m_progress->setMessage(tr("Retrieving the sensor settings from file..."));
    // Opening happens on the GUI thread. Handling events between the steps lets the progress
    // window appear before the call to open occupies the thread.
    QCoreApplication::processEvents();
    m_progress->setDirection(1);
    m_progress->setTotal(100);
    m_progress->setProgress(0);
    m_progress->show();
    QCoreApplication::processEvents();
    m_manager->setAreaModel(m_areaModel.data());
    QCoreApplication::processEvents();
    const bool opened = m_manager->open(path, true);
    if (opened) {
        m_filenameLine->setText(path);
        // Taken over before the start, because the replay thread hands this converter to the
        // records it reads.
        m_converter = m_manager->converter();
        const int last = m_manager->recordCount() - 1;
        {
            const QSignalBlocker sliderBlocker(m_progressSlider);
            const QSignalBlocker boxBlocker(m_positionBox);
            // Positions count from 0, so 100 records give a maximum of 99. An empty file would
            // give -1, which qMax raises to 0.
            m_positionBox->setMaximum(qMax(last, 0));
            m_positionBox->setValue(0);
            m_progressSlider->setMaximum(qMax(last, 0));
            m_progressSlider->setValue(0);
        }
        // Left true from an earlier file, this would make applyPlayButtonRule jump to the end of
        // the new one.
        m_isEndData = false;
        startPlayer();
        // The new thread's start report is only queued at this point. It is handed out later and
        // then switches Play off and Pause and Stop on, so the resting state set here does not
        // overwrite it.
        applyLoaded();
    } else {
        UiPrompts::instance()->warning(
            this, QCoreApplication::applicationName(), tr("Measurement file could not be opened."));
    }
    m_progress->hide();
    return opened;
}

void LogPlayerWidget::stopReplay()
{
    stopPlayer();
    // Reports still queued from the stopped run come after this. Positions are then clamped to the
    // range of 0, and start and time reports are dropped once the file is closed.
    resetControls();
    m_manager->closeFile(MeasurementManager::ReplayFile);
}

void LogPlayerWidget::updateProgress(int progress, qlonglong left)
{
    m_progress->setProgress(progress);
    m_progress->updateRemainingTime(left);
}

// ---- replay ----

int LogPlayerWidget::replayLoop(void *context)
{
    static_cast<LogPlayerWidget *>(context)->replayRecords();
    return 0;
}

// Runs on the replay thread and touches no widget; everything to be shown leaves as a signal. The
// loop ends on a stop request, on a closed file or after too many failed reads.
void LogPlayerWidget::replayRecords()
{
    const int run = m_startedRuns;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    emit readingStarted();
    while (!m_player.isStopRequested()) {
        if (!m_manager->isFileOpen(MeasurementManager::ReplayFile))
            break;
        const int index = m_manager->readRecord(&response, &status);
        if (index < 0) {
            // The count is tested before it is raised: the first failure finds 0, the eleventh
            // finds 10 and is still retried, and the twelfth finds 11 and ends the loop.
            if (m_errorCount > MaxFailedReads)
                break;
            ++m_errorCount;
            continue;
        }
        // Sent before the distances are looked at, so a record without a scan still moves the
        // position and the time. It is followed by no pause.
        emit readingUpdate(index);
        emit logTimeUpdate(response.logTime);
        response.setConverter(m_converter);
        if (!response.distances.isEmpty()) {
            // Read once per record, so all distances of one scan are judged by the same limit even
            // if the setter is called meanwhile.
            const long limit = m_errDistLimit;
            int errors = 0;
            for (int distance : qAsConst(response.distances)) {
                if (distance >= limit)
                    ++errors;
            }
            // With a threshold of 3, a scan with two distances at or above the limit is valid and
            // one with three is not.
            response.valid = errors < m_errDistThreshold;
            emit measurementAvailable(response, status);
            if (m_replayInterval > 0)
                QThread::msleep(ulong(m_replayInterval.load()));
        }
    }
    m_errorCount = 0;
    // Stored before the signal is emitted, so the slot that handles the report finds the number of
    // the run that ended.
    m_endedRun = run;
    emit readingStopped();
}

// Reads and shows one record at the current file position, on the GUI thread. Callers stop the
// replay first and seek if they want another position. The signals reach this widget's slots
// directly, so the controls are up to date on return.
void LogPlayerWidget::replayProcess()
{
    if (!m_manager->isFileOpen(MeasurementManager::ReplayFile))
        return;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    const int index = m_manager->readRecord(&response, &status);
    if (index < 0)
        return;
    // A successful step clears the failures counted so far, so the next run has its full number of
    // retries.
    m_errorCount = 0;
    response.setConverter(m_converter);
    if (!response.distances.isEmpty())
        emit measurementAvailable(response, status);
    emit readingUpdate(index);
    emit logTimeUpdate(response.logTime);
}

void LogPlayerWidget::receivingThreadStarted()
{
    // The start of a run let go before this report was handed out (the replay was stopped and
    // its file closed) changes nothing: it would enable Stop with nothing to play.
    if (!m_manager->isFileOpen(MeasurementManager::ReplayFile))
        return;
    m_playButton->setEnabled(false);
    m_pauseButton->setEnabled(true);
    m_stopButton->setEnabled(true);
}

void LogPlayerWidget::receivingThreadStopped()
{
    // The end of an earlier run, reported after a newer run started, changes nothing.
    if (m_endedRun != m_startedRuns)
        return;
    // The report is sent from inside the thread function, so the thread may not have finished yet.
    // This waits for it.
    stopPlayer();
    applyPlayButtonRule();
    m_pauseButton->setEnabled(false);
    // The position shown is one behind the manager's current record. A result of -1 is clamped to
    // 0 by the minimum of both controls.
    const int last = m_manager->currentRecord() - 1;
    const QSignalBlocker sliderBlocker(m_progressSlider);
    const QSignalBlocker boxBlocker(m_positionBox);
    m_progressSlider->setValue(last);
    m_positionBox->setValue(last);
}

void LogPlayerWidget::updateUI(long pos)
{
    // Unblocked, each replayed record would reach moveTo through valueChanged, which stops the
    // replay and seeks again.
    const QSignalBlocker sliderBlocker(m_progressSlider);
    const QSignalBlocker boxBlocker(m_positionBox);
    m_progressSlider->setValue(int(pos));
    m_positionBox->setValue(int(pos));
}

void LogPlayerWidget::updateLogTime(QString time)
{
    // Nor does a time the let-go run reported: the field stays empty.
    if (!m_manager->isFileOpen(MeasurementManager::ReplayFile))
        return;
    m_logTime->setText(time);
}

// ---- buttons and position ----

void LogPlayerWidget::playButtonClicked()
{
    startPlayer();
}

void LogPlayerWidget::pauseButtonClicked()
{
    // If the replay has already ended by itself, its own end report sets the controls and no
    // further record is read.
    if (!stopPlayer())
        return;
    // This also delivers the end report of the run, which disables Pause. The step after it reads
    // the next record, so a pause shows one record more than the replay had sent.
    settleStoppedRun();
    replayProcess();
    applyPlayButtonRule();
}

void LogPlayerWidget::triggerStopButton()
{
    stopPlayer();
    // What the stopped replay had sent is handed out before the stop is reported: the monitor
    // clears its view on that report, and a record arriving later would stand on it.
    settleStoppedRun();
    // Called directly as well, because without a running replay no end report is waiting to set
    // the controls.
    receivingThreadStopped();
    m_openButton->setEnabled(true);
    emit stopButtonTriggered();
}

void LogPlayerWidget::startButtonClicked()
{
    const bool ran = stopPlayer();
    settleStoppedRun();
    // Cleared before the button rule is applied, which would otherwise take the position straight
    // back to the last record.
    m_isEndData = false;
    if (!ran) {
        // Their change signals fire: the position moves to the first record.
        m_progressSlider->setValue(0);
        m_positionBox->setValue(0);
        applyPlayButtonRule();
    }
    // Needed even after the controls were set to 0: a control already at 0 emits no change signal,
    // and in the running case they were not touched.
    if (m_manager->isFileOpen(MeasurementManager::ReplayFile) && m_manager->seekRecord(0) >= 0)
        replayProcess();
    if (ran)
        startPlayer();
}

void LogPlayerWidget::endButtonClicked()
{
    // What the stopped replay had sent is shown before the last record, never after it.
    stopPlayer();
    settleStoppedRun();
    moveToLastRecord();
}

void LogPlayerWidget::moveToLastRecord()
{
    // The call queued by leavePage comes later, and a replay may have been started by then.
    stopPlayer();
    if (m_manager->isFileOpen(MeasurementManager::ReplayFile)
        && m_manager->seekRecord(qint64(m_manager->recordCount()) - 1) >= 0)
        replayProcess();
    // Set even if no record could be read. It stays true until a successful seek through moveTo,
    // the First button, a newly opened file or setIsEndData clears it.
    m_isEndData = true;
    m_playButton->setEnabled(false);
}

void LogPlayerWidget::sliderPressed()
{
    // The replay rests for the whole drag, so the seeks made while dragging find nothing running
    // and do not restart it. The release decides that from the stored result.
    m_progressSlider->setProperty(StartedProperty, stopPlayer());
    settleStoppedRun();
}

void LogPlayerWidget::moveTo(int value, int maximum)
{
    // A move while the replay runs stops it for the seek and lets it go on from there.
    const bool ran = stopPlayer();
    settleStoppedRun();
    // With a maximum of 99, moving to 40 enables Play. At 99 the button is left as it is.
    if (value < maximum)
        m_playButton->setEnabled(true);
    // The end mark is cleared only when the seek succeeds, after the record has been shown.
    if (m_manager->isFileOpen(MeasurementManager::ReplayFile) && m_manager->seekRecord(value) >= 0) {
        replayProcess();
        m_isEndData = false;
    }
    if (ran)
        startPlayer();
}

void LogPlayerWidget::sliderValueChanged()
{
    moveTo(m_progressSlider->value(), m_progressSlider->maximum());
}

void LogPlayerWidget::sliderReleased()
{
    // Seeks once more to the slider's final value, so the replay continues from where the handle
    // was let go, even if it was not moved.
    sliderValueChanged();
    if (m_progressSlider->property(StartedProperty).toBool())
        startPlayer();
}

void LogPlayerWidget::positionChanged(int value)
{
    moveTo(value, m_positionBox->maximum());
}
