/*
 * Scans pass from the GUI thread to a writer thread through m_queue: addData() appends to it and
 * writeQueuedScans() empties it into the file. Most setters only store values, which
 * recordStartPressed() hands to a fresh manager before it starts the writer, so they have to be in
 * place before a recording begins. The writer touches no widget; it reports through signals that
 * Qt delivers on the GUI thread. However a recording ends, recordStopPressed() waits for the
 * writer and resets the page. m_queueMutex guards the queue, atomics carry flags and limit across,
 * and m_manager is replaced only while no writer runs.
 */
#include "monitor/logs/logrecorderwidget.h"

#include "files/common/filesuffixes.h"
#include "files/managers/measurementmanager.h"
#include "model/areas/areatablemodel.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "settings/shared/resourceicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

// The writer gets its function and this pointer here but runs only after start().
// m_defaultSettings is declared before m_settings, so its pointer is valid when m_settings copies
// it.
LogRecorderWidget::LogRecorderWidget(QWidget *parent)
    : QWidget(parent)
    , m_writer(&LogRecorderWidget::logWriterLoop, this)
    , m_defaultSettings(std::make_unique<SafetyData::SafetySensorSettings>())
    , m_settings(m_defaultSettings.get())
    , m_defaultAreaModel(new AreaTableModel(this))
    , m_areaModel(m_defaultAreaModel)
    , m_progress(std::make_unique<OperationProgress>())
{
    // Creates the widgets that the lines below and the connections use, so it has to come first.
    setupForm();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->hide();
    m_elapsedTime->clear();
    m_scansCount->clear();
    m_recordStartButton->setEnabled(true);
    m_recordStopButton->setEnabled(true);

    connect(m_recordStartButton, &QPushButton::clicked, this, &LogRecorderWidget::recordStartPressed);
    connect(m_recordStopButton, &QPushButton::clicked, this, &LogRecorderWidget::recordStopPressed);
    connect(m_progress.get(), &OperationProgress::operationCanceled, this, &LogRecorderWidget::recordStopPressed);
    // The stop button, a cancelled progress dialog and the writer's own end all lead to
    // recordStopPressed(). The recorder signals are emitted on the writer thread while this widget
    // lives in the GUI thread, so Qt queues them and the slots may touch widgets.
    connect(this, &LogRecorderWidget::recordProcessStopped, this, &LogRecorderWidget::recordStopPressed);
    connect(this, &LogRecorderWidget::recorderElapseTime, this, &LogRecorderWidget::recordElapseTime);
    connect(this, &LogRecorderWidget::recorderProgress, this, &LogRecorderWidget::recordProgress);
    connect(this, &LogRecorderWidget::recorderScanCount, this, &LogRecorderWidget::recordScanCount);
}

// m_queue and its mutex are declared after m_writer and therefore destroyed before it. Without the
// wait, a running writer would go on using them after their destruction.
LogRecorderWidget::~LogRecorderWidget()
{
    // The writer writes what is queued and closes the file before the page goes.
    if (m_writer.isRunning())
        m_writer.wait();
}

void LogRecorderWidget::setupForm()
{
    setObjectName(QStringLiteral("LogRecorderWidget"));
    resize(240, 237);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setSpacing(2);
    horizontalLayout2->setContentsMargins(-1, -1, -1, 0);
    m_recordFilenameLine = new QLineEdit(this);
    m_recordFilenameLine->setObjectName(QStringLiteral("recordFilenameLine"));
    // The name comes only from the save dialog, so it cannot be typed here.
    m_recordFilenameLine->setReadOnly(true);
    m_recordFilenameLine->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    horizontalLayout2->addWidget(m_recordFilenameLine);
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(-1, -1, 0, -1);
    m_recordStartButton = new QPushButton(this);
    m_recordStartButton->setObjectName(QStringLiteral("recordStartButton"));
    m_recordStartButton->setMaximumWidth(32);
    m_recordStartButton->setIcon(ResourceIcon::get(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    horizontalLayout->addWidget(m_recordStartButton);
    m_recordStopButton = new QPushButton(this);
    m_recordStopButton->setObjectName(QStringLiteral("recordStopButton"));
    m_recordStopButton->setMaximumWidth(32);
    m_recordStopButton->setIcon(ResourceIcon::get(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    horizontalLayout->addWidget(m_recordStopButton);
    horizontalLayout2->addLayout(horizontalLayout);
    verticalLayout->addLayout(horizontalLayout2);

    auto *formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setHorizontalSpacing(6);
    formLayout->setVerticalSpacing(6);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    formLayout->setWidget(0, QFormLayout::SpanningRole, m_progressBar);
    m_limitLabel = new QLabel(this);
    m_limitLabel->setObjectName(QStringLiteral("label"));
    formLayout->setWidget(1, QFormLayout::SpanningRole, m_limitLabel);
    m_recordLimitBox = new QSpinBox(this);
    m_recordLimitBox->setObjectName(QStringLiteral("recordLimitBox"));
    // The minimum of 1 matters to the writer: with a limit of 0 its first pass would already
    // request the stop.
    m_recordLimitBox->setRange(1, 100000);
    m_recordLimitBox->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    formLayout->setWidget(2, QFormLayout::SpanningRole, m_recordLimitBox);
    m_elapsedLabel = new QLabel(this);
    m_elapsedLabel->setObjectName(QStringLiteral("label_2"));
    m_elapsedTime = new QLabel(this);
    m_elapsedTime->setObjectName(QStringLiteral("elapsedTime"));
    formLayout->setWidget(3, QFormLayout::LabelRole, m_elapsedLabel);
    formLayout->setWidget(3, QFormLayout::FieldRole, m_elapsedTime);
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("label_4"));
    m_scansCount = new QLabel(this);
    m_scansCount->setObjectName(QStringLiteral("scansCount"));
    formLayout->setWidget(4, QFormLayout::LabelRole, m_countLabel);
    formLayout->setWidget(4, QFormLayout::FieldRole, m_scansCount);
    verticalLayout->addLayout(formLayout);
    verticalLayout->addItem(new QSpacerItem(20, 42, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Comes last because retranslate() writes to labels and buttons created above.
    retranslate();
}

// Holds the form's fixed texts in one place, so that a language change can set them again without
// rebuilding the widgets.
void LogRecorderWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_recordFilenameLine->setPlaceholderText(tr("Please specify a file!"));
    m_recordStartButton->setToolTip(tr("Start recording to Log file"));
    m_recordStopButton->setToolTip(tr("Stop recording"));
    m_limitLabel->setText(tr("Scan limit:"));
    m_elapsedLabel->setText(tr("Elapsed time:"));
    m_countLabel->setText(tr("Scan count:"));
}

void LogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The scan count contains a translated word, so it is written anew as well. It falls back
        // to zero until the next recorded scan updates it.
        resetDisplay();
    }
    QWidget::changeEvent(event);
}

// ---- values handed in ----

void LogRecorderWidget::setSensor(SafetySensor *sensor)
{
    // The pointer is not owned and turns null by itself when the scanner object is deleted. The
    // button does not follow that, which is why recordStartPressed() checks the pointer again.
    m_sensor = sensor;
    m_recordStartButton->setEnabled(sensor != nullptr);
}

void LogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // May be null, or become null when the settings are deleted; the next recording then takes the
    // default settings.
    m_settings = settings;
}

// Like the model name and serial number, this is handed to the manager at the start of a
// recording. A change during a recording is used by the next one.
void LogRecorderWidget::setFirmwareVersion(const QString &version)
{
    m_firmwareVersion = version;
}

void LogRecorderWidget::setSensorModel(const QString &model)
{
    m_sensorModel = model;
}

void LogRecorderWidget::setSerialNumber(const QString &number)
{
    m_serialNumber = number;
}

void LogRecorderWidget::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void LogRecorderWidget::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    // Copies the list but shares the area objects; the list is read at the next start.
    m_areas = areas;
}

// The writer thread sets this flag, so it is still false just after start() and already false
// again while the file is being closed. Code that needs the writer to be finished has to ask
// m_writer as well.
bool LogRecorderWidget::isRecording() const
{
    return m_recording;
}

// ---- recording ----

void LogRecorderWidget::addData(SafetyLogData log)
{
    // Once the limit is reached the writer only writes out what is queued: a writer slower
    // than the scans would otherwise never find the queue empty.
    if (!m_recording || m_writer.isStopRequested())
        return;
    // Guards against the writer, which takes scans from the front of the list while this appends
    // at the end.
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    m_queue.append(log);
}

// The comparison ignores the case of the given name, so "run.NVB" stays as it is, while a name
// with another suffix or none gets the suffix appended.
QString LogRecorderWidget::withMeasurementSuffix(const QString &fileName)
{
    if (QFileInfo(fileName).suffix().toLower() == nvbSuffix())
        return fileName;
    return fileName + QLatin1Char('.') + nvbSuffix();
}

// Does nothing when the scanner is gone or already measuring, so recordStartPressed() can call it
// on several paths without starting the measurement twice.
void LogRecorderWidget::resumeMeasurement()
{
    if (m_sensor && !m_sensor->isMeasuring())
        m_sensor->startMeasurement();
}

void LogRecorderWidget::recordStartPressed()
{
    // A writer still finishing the previous recording counts as recording.
    if (m_recording || m_writer.isRunning() || !m_sensor)
        return;
    // Paused while the dialog is open and the file is prepared. Every path from here on, including
    // a cancelled dialog, reaches the resumeMeasurement() at the end.
    m_sensor->pauseMeasurement();

    // The proposal lies in the process's current directory, which an accepted choice below changes
    // to its own folder, so the next recording is proposed there too. The time goes down to
    // milliseconds, which keeps proposals apart, and contains no colon, which Windows file names
    // do not allow.
    const QString proposal = QDir::currentPath() + QLatin1Char('/')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz")) + QLatin1Char('.')
        + nvbSuffix();
    QString fileName = UiPrompts::instance()->saveFileName(
        this, tr("Save measurement file"), proposal, tr("Log File (*.%1)").arg(nvbSuffix()));
    // The scanner may have gone while the file was chosen: there is nothing left to record.
    if (!fileName.isEmpty() && m_sensor && m_sensor->isConnected()) {
        fileName = withMeasurementSuffix(fileName);
        // An existing file is not touched here: the recording replaces it when it closes.
        QDir::setCurrent(QFileInfo(fileName).absolutePath());

        m_progress->updateSensorImage();
        m_progress->setTargetImage(1);
        m_progress->setMessage(tr("Saving the Sensor settings to file..."));
        m_progress->setDirection(0);
        m_progress->setIndeterminate();
        m_progress->show();

        m_recordLimitBox->setEnabled(false);
        // Destroys the manager of the previous recording. The check for a running writer at the
        // top makes sure that no thread is still using it.
        m_manager = std::make_unique<MeasurementManager>();
        // Each recording may show one file error, so the flag is set back before the new file is
        // opened.
        m_errorShown = false;
        resetDisplay();
        m_recordFilenameLine->setText(fileName);

        // The header carries the configuration but never the scanner's password.
        SafetyData::SafetySensorSettings headerSettings(m_settings ? *m_settings : *m_defaultSettings);
        headerSettings.generalSetting()->setPassword(QString());
        // The manager receives all its descriptive values before startRecording().
        m_manager->setVersionName(m_firmwareVersion);
        m_manager->setModelName(m_sensorModel);
        m_manager->setSerialNumber(m_serialNumber);
        m_manager->setSensorSettings(&headerSettings);
        m_manager->setAllAreas(m_areas);
        m_manager->setModelAndVersionType(m_sensor->versionType(), int(m_sensor->sensorModel()));
        if (m_manager->startRecording(fileName, true)) {
            // File errors of the running recording are shown; a failed start says so once below.
            connect(m_manager.get(), &MeasurementManager::measFileErrorDetected, this,
                &LogRecorderWidget::onMeasFileErrorDetected);
            m_progress->hide();
            resumeMeasurement();
            // Listeners on the GUI thread run within this call, so the tool box has locked the
            // event recorder before the writer starts.
            emit recordStarted();
            // Has to be set before start(), because the writer reads the limit once at its
            // beginning.
            m_scanLimit = m_recordLimitBox->value();
            m_progressBar->show();
            resetDisplay();
            m_recordFilenameLine->setText(fileName);
            m_recordStartButton->setEnabled(false);
            m_recordStopButton->setEnabled(true);
            m_elapsed.restart();
            {
                const std::lock_guard<std::mutex> locker(m_queueMutex);
                // Cleared before the writer starts, so no scan of the new recording can be dropped
                // here.
                m_queue.clear();
            }
            if (!m_writer.isRunning())
                m_writer.start();
        } else {
            const QString header = QStringLiteral("LogRecorderWidget::recordStartPressed");
            const QString message = QStringLiteral("File could not be saved.");
            // The signal carries a fixed English text, whereas the prompt below shows the
            // translated one.
            emit error(header, message);
            m_progress->hide();
            resumeMeasurement();
            UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), tr("File could not be saved."));
        }
    }
    // For a cancelled dialog or a scanner that has gone this is the only resume; after the
    // branches above it has an effect only if the scanner is still not measuring.
    resumeMeasurement();
}

// The thread takes a plain function and a context pointer, so this static method turns the context
// back into the widget passed in the constructor.
int LogRecorderWidget::logWriterLoop(void *context)
{
    static_cast<LogRecorderWidget *>(context)->writeQueuedScans();
    return 0;
}

// Body of the writer thread. It ends when a stop was requested and the queue is empty, or as soon
// as the file is no longer open, even with scans still queued.
void LogRecorderWidget::writeQueuedScans()
{
    m_elapsed.restart();
    m_startTime = QDateTime::currentDateTime();
    m_fileSaved = false;
    // From here on addData() accepts scans; those arriving earlier are dropped. The start time is
    // set before, so it is valid for the first scan.
    m_recording = true;
    int written = 0;
    // A local copy keeps the limit fixed for the whole run.
    const int limit = m_scanLimit;
    while (true) {
        bool empty = false;
        {
            const std::lock_guard<std::mutex> locker(m_queueMutex);
            empty = m_queue.isEmpty();
        }
        if (m_writer.isStopRequested() && empty)
            break;
        // A failed write ends the recording.
        if (!m_manager->isFileOpen(MeasurementManager::RecordingFile))
            break;
        if (empty) {
            // Polls instead of waiting on a signal: an idle writer notices a new scan or a stop
            // request after about 10 ms.
            QThread::msleep(10);
        } else {
            SafetyLogData log;
            {
                const std::lock_guard<std::mutex> locker(m_queueMutex);
                // The list cannot have become empty since the check above: only this thread takes
                // scans, and the GUI thread clears the list only while no writer runs.
                log = m_queue.takeFirst();
            }
            // Scans the scanner marked invalid are not recorded.
            if (log.response.pointsSuppressed)
                continue;
            const QDateTime now = QDateTime::currentDateTime();
            // Milliseconds from the start of the recording to the moment the scan leaves the
            // queue: one taken 1.5 s after the start gets 1500.
            log.response.timestamp = m_startTime.msecsTo(now);
            log.response.logTime = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            m_manager->writeRecord(log);
            const int saved = m_manager->savedScanCount();
            emit recorderScanCount(saved);
            // Percentage of the limit, rounded: 1 of 3 scans gives 33, 2 of 3 gives 67.
            emit recorderProgress(limit > 0 ? qRound(double(saved) * 100.0 / limit) : 0);
            emit recorderElapseTime(int(m_elapsed.elapsed()));
            // Counts the writes of this loop, while the display shows the manager's own count.
            // Suppressed scans skip this line and do not use up the limit.
            ++written;
        }
        // Only requests the stop; the loop goes on until the queue is empty. With a limit of 100
        // and 3 scans still queued, 103 are written.
        if (written >= limit)
            m_writer.requestStop();
    }
    m_recording = false;
    // The result is stored before the signal goes out, so recordStopPressed() finds it after its
    // wait.
    m_fileSaved = m_manager->closeFile(MeasurementManager::RecordingFile);
    emit recordProcessStopped();
}

void LogRecorderWidget::recordStopPressed()
{
    // Read before the wait, because the writer clears the flag when it ends. After a user's stop
    // the writer's queued signal calls this slot a second time; the flag is then false and the
    // message does not appear twice.
    const bool wasRecording = m_recording;
    if (m_writer.isRunning())
        m_writer.wait();
    m_recordFilenameLine->clear();
    m_recordStartButton->setEnabled(true);
    m_recordStopButton->setEnabled(false);
    m_progressBar->hide();
    // A file that failed or could not be put in place has its error shown instead.
    if (wasRecording && m_manager && m_fileSaved) {
        const QString text = tr("%0 scans were saved.").arg(m_manager->savedScanCount());
        emit information(QCoreApplication::applicationName(), text);
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(), text);
    }
    {
        // Drops scans left behind when the writer ended on a closed file.
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_queue.clear();
    }
    m_scanLimit = 0;
    m_recordLimitBox->setEnabled(true);
    resetDisplay();
    // Sent on every call, even if nothing was being recorded, so receivers must cope with repeats.
    emit recordStopped();
}

// ---- display ----

QString LogRecorderWidget::elapsedText(qint64 ms)
{
    // Integer division drops the remainder at each step. 3723000 ms give 1 hour, 62 - 60 = 2
    // minutes and 3723 - 3720 = 3 seconds, shown as "01:02:03".
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 - hours * 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

void LogRecorderWidget::recordProgress(int value)
{
    // QProgressBar ignores values outside its range of 0 to 100, so scans written beyond the limit
    // leave the bar where it is.
    m_progressBar->setValue(value);
}

void LogRecorderWidget::recordElapseTime(int value)
{
    m_elapsedTime->setText(elapsedText(value));
}

void LogRecorderWidget::recordScanCount(int value)
{
    m_scansCount->setText(tr("%0 scans").arg(value));
}

void LogRecorderWidget::resetDisplay()
{
    m_elapsedTime->setText(elapsedText(0));
    // "%1 scans" and the "%0 scans" of recordScanCount() are separate source texts, so each needs
    // its own translation.
    m_scansCount->setText(tr("%1 scans").arg(0));
}

// One broken file can report several errors before the writer notices. The atomic exchange lets
// only the first one through to a prompt.
void LogRecorderWidget::onMeasFileErrorDetected(FileErrorResponse response)
{
    // A failed recording reports once; its writer then ends by itself.
    if (m_errorShown.exchange(true))
        return;
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), fileErrorText(response));
}

QString LogRecorderWidget::fileErrorText(const FileErrorResponse &response)
{
    switch (response.code) {
    case FileErrorResponse::WriteFailed:
        return tr("An error occurred when writing to the file.");
    case FileErrorResponse::ReadFailed:
        return tr("An error occurred when reading from the file.");
    case FileErrorResponse::FileNotFound:
        return tr("The file could not be found.");
    case FileErrorResponse::FileNotAccessible:
        return tr("The file could not be accessed.");
    case FileErrorResponse::FileCannotBeOpened:
        return tr("The file could not be opened.");
    default:
        // A code without a case gives an empty text, so a new error code needs its own case here
        // to show a message.
        break;
    }
    return QString();
}
