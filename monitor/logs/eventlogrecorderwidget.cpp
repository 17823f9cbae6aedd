/*
 * Records scans to a file around the moment a protection output trips, from some seconds before it
 * to the same span after it. Once armed, addData keeps a rolling queue of recent scans on the GUI
 * thread; a scan that newly trips starts the writer thread, which empties the queue into a file
 * until the window closes. A second thread runs the elapsed clock and raises m_recording, without
 * which addData drops scans. The queue is shared under m_queueMutex, and both threads reach the
 * widgets only through signals. After a file the recorder stays armed until it is stopped.
 */
#include "monitor/logs/eventlogrecorderwidget.h"

#include "monitor/logs/logrecorderwidget.h"

#include "files/common/filesuffixes.h"
#include "files/managers/measurementmanager.h"
#include "model/areas/areatablemodel.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/uiprompts.h"
#include "settings/shared/resourceicon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <QPushButton>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>

namespace {

// One day in milliseconds, 24 * 60 * 60 * 1000. The elapsed clock wraps here, which keeps its
// values well inside an int.
constexpr int DayMs = 86400000;

qint64 monotonicMs()
{
    // The timer starts on the first call and is shared by the whole process, so only differences
    // between two readings mean anything. The language runs this initialisation once, even when
    // two threads arrive together.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// The layout comes back through the out parameter and belongs to the returned widget, which in
// turn belongs to the parent.
QWidget *row(QWidget *parent, QHBoxLayout **layout)
{
    auto *widget = new QWidget(parent);
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(2, 2, 2, 2);
    (*layout)->setSpacing(2);
    return widget;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list: m_defaultSettings
// must be declared before m_settings and m_defaultAreaModel before m_areaModel, since the second
// of each pair is read from the first.
EventLogRecorderWidget::EventLogRecorderWidget(QWidget *parent)
    : QWidget(parent)
    , m_writer(&EventLogRecorderWidget::eventLogWriterLoop, this)
    , m_updater(&EventLogRecorderWidget::elapsedUpdateLoop, this)
    , m_defaultSettings(std::make_unique<SafetyData::SafetySensorSettings>())
    , m_settings(m_defaultSettings.get())
    , m_clockSource(&monotonicMs)
    , m_defaultAreaModel(new AreaTableModel(this))
    , m_areaModel(m_defaultAreaModel)
{
    setupWidgets();
    connect(m_startButton, &QPushButton::clicked, this, &EventLogRecorderWidget::startRecordProcess);
    connect(m_stopButton, &QPushButton::clicked, this, &EventLogRecorderWidget::stopRecordProcess);
    connect(this, &EventLogRecorderWidget::elapsedUpdated, this, &EventLogRecorderWidget::updateElapseTime);
    connect(this, &EventLogRecorderWidget::updateThreadUiReset, this, &EventLogRecorderWidget::resetUpdateUi);
    connect(this, &EventLogRecorderWidget::recordStopped, this, &EventLogRecorderWidget::resetRecordUi);
    connect(this, &EventLogRecorderWidget::setRecordingLabelVisibleSignal, this,
        &EventLogRecorderWidget::setRecordingLabelVisible);
    // The manager of a finished event file goes with it.
    connect(&m_writer, &Thread::finished, this, [this] {
        // This call can arrive after a new event has already started the writer again; the check
        // then keeps the new manager alive. The manager goes before the settings because it was
        // handed a raw pointer to them.
        if (!m_writer.isRunning()) {
            m_manager.reset();
            m_headerSettings.reset();
        }
    });
    resetUpdateUi();
    resetCounters();
    resetRecordUi();
}

EventLogRecorderWidget::~EventLogRecorderWidget()
{
    if (m_updater.isRunning())
        m_updater.wait();
    // No more scans come: the writer writes what is queued and closes its file.
    m_windowClosed = true;
    // The writer uses the queue, its mutex and the manager, so none of these members may be
    // destroyed before it has left its loop.
    while (m_writer.isRunning())
        QThread::msleep(10);
}

void EventLogRecorderWidget::setupWidgets()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QHBoxLayout *folderLayout = nullptr;
    QWidget *folderRow = row(this, &folderLayout);
    m_folderLine = new QLineEdit(folderRow);
    m_folderLine->setEnabled(false);
    QFont lineFont = m_folderLine->font();
    lineFont.setWeight(50);
    m_folderLine->setFont(lineFont);
    m_folderLine->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    folderLayout->addWidget(m_folderLine);
    m_startButton = new QPushButton(folderRow);
    m_startButton->setObjectName(QStringLiteral("eventStartButton"));
    m_startButton->setIcon(ResourceIcon::get(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    m_startButton->setMaximumWidth(32);
    folderLayout->addWidget(m_startButton);
    m_stopButton = new QPushButton(folderRow);
    m_stopButton->setObjectName(QStringLiteral("eventStopButton"));
    m_stopButton->setIcon(ResourceIcon::get(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    m_stopButton->setMaximumWidth(32);
    m_stopButton->setEnabled(false);
    folderLayout->addWidget(m_stopButton);
    layout->addWidget(folderRow);

    m_durationLabel = new QLabel(this);
    layout->addWidget(m_durationLabel);

    QHBoxLayout *durationLayout = nullptr;
    QWidget *durationRow = row(this, &durationLayout);
    m_durationBox = new QComboBox(durationRow);
    m_durationBox->setObjectName(QStringLiteral("durationBox"));
    QFont boxFont = m_durationBox->font();
    boxFont.setWeight(50);
    m_durationBox->setFont(boxFont);
    m_durationBox->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    m_durationBox->setMaxVisibleItems(5);
    durationLayout->addWidget(m_durationBox, 1);
    m_rangeLabel = new QLabel(QStringLiteral("[1-15]"), durationRow);
    durationLayout->addWidget(m_rangeLabel);
    layout->addWidget(durationRow);

    QHBoxLayout *elapsedLayout = nullptr;
    QWidget *elapsedRow = row(this, &elapsedLayout);
    m_elapsedLabel = new QLabel(elapsedRow);
    elapsedLayout->addWidget(m_elapsedLabel);
    m_elapsedValue = new QLabel(elapsedRow);
    m_elapsedValue->setObjectName(QStringLiteral("elapsedValue"));
    elapsedLayout->addWidget(m_elapsedValue, 1);
    layout->addWidget(elapsedRow);

    m_recordingLabel = new QLabel(this);
    m_recordingLabel->setObjectName(QStringLiteral("recordingLabel"));
    m_recordingLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    QFont recordingFont = m_recordingLabel->font();
    recordingFont.setWeight(75);
    m_recordingLabel->setFont(recordingFont);
    m_recordingLabel->hide();
    layout->addWidget(m_recordingLabel);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();
}

void EventLogRecorderWidget::retranslate()
{
    m_folderLine->setPlaceholderText(tr("Please specify a folder!"));
    m_startButton->setToolTip(tr("Start recording"));
    m_stopButton->setToolTip(tr("Stop recording"));
    m_durationLabel->setText(tr("Log duration before and after\n the Protection output is off") + QLatin1Char(':'));
    m_elapsedLabel->setText(tr("Elapsed time") + QLatin1Char(':'));
    m_recordingLabel->setText(tr("Log recording."));
    int index = m_durationBox->currentIndex();
    if (index < 0)
        index = 0;
    // Clearing and refilling the box would otherwise report index changes that the user never
    // made.
    const QSignalBlocker blocker(m_durationBox);
    m_durationBox->clear();
    // The item data holds the seconds that addData reads, so the translated text can change
    // freely. The lower marker is filled first: 5 gives "5 [sec]". Index 0 stands for 1 second.
    for (int seconds = 1; seconds <= 15; ++seconds)
        m_durationBox->addItem(QStringLiteral("%0 [%1]").arg(seconds).arg(tr("sec")), seconds);
    m_durationBox->setCurrentIndex(index);
}

void EventLogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_durationBox)
        retranslate();
    QWidget::changeEvent(event);
}

// ---- values handed in ----

void EventLogRecorderWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_startButton->setEnabled(sensor != nullptr);
}

void EventLogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // The settings stay owned by the caller and may be null: isEventTriggered then looks at the
    // first output pair only, and startWriter falls back on the defaults.
    m_settings = settings;
}

void EventLogRecorderWidget::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void EventLogRecorderWidget::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    m_areas = areas;
}

void EventLogRecorderWidget::setProtectionCount(int count)
{
    m_protectionCount = count;
}

void EventLogRecorderWidget::setVersionType(int versionType, int model)
{
    Q_UNUSED(versionType)
    m_sensorModel = model;
}

bool EventLogRecorderWidget::isRecording() const
{
    return m_recording;
}

void EventLogRecorderWidget::setClockSource(std::function<qint64()> source)
{
    // An empty function selects the built-in clock, so m_clockSource can be called at any time. A
    // source handed in is called from the updater thread as well as the GUI thread.
    m_clockSource = source ? std::move(source) : std::function<qint64()>(&monotonicMs);
}

void EventLogRecorderWidget::setRecordLimit(int records)
{
    // The limit counts the records of one event file. Both addData and the writer loop test it, so
    // scans stop being queued and the file ends.
    m_recordLimit = records;
}

void EventLogRecorderWidget::restartClock()
{
    m_clockStart = m_clockSource();
}

int EventLogRecorderWidget::clockElapsed() const
{
    // The value starts again from 0 after each day: 86400500 ms after the start it returns 500.
    // Callers recognise the wrap by a value smaller than the one before.
    return int((m_clockSource() - m_clockStart.load()) % DayMs);
}

void EventLogRecorderWidget::resetCounters()
{
    // -1 means that no scan has been judged yet. An output that is already tripped on the first
    // scan therefore starts no file; it has to be seen at rest first.
    m_previousResult = -1;
    m_triggerTime = -1;
    m_writtenCount = 0;
    m_accumulatedMs = 0;
}

// ---- arming ----

void EventLogRecorderWidget::startRecordProcess()
{
    if (m_recording || !m_sensor)
        return;
    // Measurement rests while the folder dialog is open. Both ways out below start it again if the
    // sensor is still there.
    m_sensor->pauseMeasurement();
    const QString folder = UiPrompts::instance()->existingFolder(this, tr("Save measurement file"), QDir::currentPath());
    // The scanner may have gone while the folder was chosen: there is nothing left to record.
    if (folder.isEmpty() || !m_sensor || !m_sensor->isConnected()) {
        if (m_sensor)
            m_sensor->startMeasurement();
        return;
    }
    // The dialog opens in the current directory, so moving that to the parent of the chosen folder
    // makes the next dialog start beside it. The setting holds for the whole process.
    QDir parent(folder);
    parent.cdUp();
    QDir::setCurrent(parent.absolutePath());
    m_sensor->startMeasurement();
    emit recordStarted();
    resetUpdateUi();
    resetCounters();
    m_folderLine->setText(folder);
    m_startButton->setEnabled(false);
    m_durationBox->setEnabled(false);
    m_stopButton->setEnabled(true);
    {
        // Scans left from an earlier arming would otherwise end up in the lead of the next event
        // file. This must come before the updater starts, since that thread lets new scans in.
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_queue.clear();
    }
    if (!m_updater.isRunning())
        m_updater.start();
}

int EventLogRecorderWidget::elapsedUpdateLoop(void *context)
{
    static_cast<EventLogRecorderWidget *>(context)->updateElapsed();
    return 0;
}

void EventLogRecorderWidget::updateElapsed()
{
    // Everything a scan reads is reset before the flag lets scans in: a scan taken between the two
    // would otherwise measure from the last arming's clock and close the window for a day.
    restartClock();
    m_windowClosed = false;
    m_lastClockMs = -1;
    m_lastDisplayMs = -1;
    m_recording = true;
    int last = 0;
    // The signal is queued to the GUI thread. Sleeping only when the value has not moved limits
    // the updates to roughly one per 10 ms.
    while (!m_updater.isStopRequested()) {
        const int elapsed = clockElapsed();
        if (elapsed == last) {
            QThread::msleep(10);
        } else {
            last = elapsed;
            emit elapsedUpdated(elapsed);
        }
    }
    // Queued signals arrive in the order they were sent, so this reset follows the last elapsed
    // time and the display ends at zero.
    emit updateThreadUiReset();
}

// ---- scans ----

bool EventLogRecorderWidget::isEventTriggered(const SafetyData::SafetyOperatingStatus &status) const
{
    // This model reports its outputs in one list, of which only the first auxValue3 entries count.
    // With a count of 3, an entry set at index 3 triggers nothing. A short list or a count outside
    // 1 to 5 is no event.
    if (m_sensorModel == 1) {
        const QList<bool> &outputs = status.ossdStatus1;
        if (outputs.size() < 8)
            return false;
        const int count = status.auxValue3;
        if (count < 1 || count > 5)
            return false;
        for (int i = 0; i < count; ++i) {
            if (outputs.at(i))
                return true;
        }
        return false;
    }
    const auto pairOff = [](const QList<bool> &outputs) {
        return outputs.size() >= 2 && (outputs.at(0) || outputs.at(1));
    };
    const bool first = pairOff(status.ossdStatus1);
    const bool second = pairOff(status.ossdStatus2);
    // The second output pair counts only under dual protection; otherwise its state is ignored.
    const bool dual = m_settings && m_settings->auxiliarySetting()->dualProtectionEnabled();
    return dual ? (first || second) : first;
}

void EventLogRecorderWidget::addData(SafetyLogData log)
{
    SafetyData::SafetyOperatingStatus status = log.status;
    // The configured count replaces the scan's own value, both for isEventTriggered and in the
    // record that is written.
    status.auxValue3 = m_protectionCount;
    if (!m_recording)
        return;
    const int d = m_durationBox->currentData().toInt() * 1000;
    const int trigger = m_triggerTime;
    // The window runs for the chosen duration past the trigger. With 5 seconds and a trigger at
    // 5010 ms it ends at 10010. A further trip at 8010 while the file is being written moves the
    // end to 13010, as m_triggerTime is set again.
    const int end = trigger != -1 ? trigger + d : 2 * d;
    MeasurementResponse response = log.response;
    response.logTime = currentLogTime();
    // Before an event, the lead is complete once more than d has accumulated. From then on the
    // time stands still and each new scan pushes out the oldest, so the queue keeps about the last
    // d milliseconds.
    const bool full = !m_writer.isRunning() && m_accumulatedMs > d;
    const int now = clockElapsed();
    if (m_lastClockMs != -1) {
        int delta = now - m_lastClockMs;
        // A negative difference means the clock has wrapped: from 86399990 to 20 gives -86399970,
        // and adding a day makes it 30 ms.
        if (!full) {
            if (delta < 0)
                delta += DayMs;
            m_accumulatedMs += delta;
        }
    }
    m_lastClockMs = now;
    const bool closed = m_accumulatedMs > end || m_writtenCount >= m_recordLimit;
    m_windowClosed = closed;
    if (closed)
        return;
    {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_queue.append(SafetyLogData(response, status));
        if (full)
            m_queue.removeFirst();
    }
    const int result = isEventTriggered(status) ? 1 : 0;
    // Only the change from rest to tripped counts, so an output that stays off does not trigger on
    // every scan. The tripping scan is already queued here and is therefore part of the file.
    if (m_previousResult == 0 && result == 1) {
        m_triggerTime = m_accumulatedMs.load();
        startWriter();
    }
    m_previousResult = result;
}

QString EventLogRecorderWidget::currentLogTime()
{
    // "yyyy-MM-dd hh:mm:ss.zzz" of the local time; the part up to the seconds is formatted once
    // per second, since scans come many times a second.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The milliseconds are padded to three digits, so a remainder of 7 becomes ".007" and the
    // texts sort in time order.
    const qint64 second = now / 1000;
    if (second != m_logTimeSecond || m_logTimePrefix.isEmpty()) {
        m_logTimeSecond = second;
        m_logTimePrefix = QDateTime::fromMSecsSinceEpoch(second * 1000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return m_logTimePrefix + QLatin1Char('.') + QString::number(now % 1000).rightJustified(3, QLatin1Char('0'));
}

void EventLogRecorderWidget::startWriter()
{
    // A trip during a running file only extends its window, through the trigger time set in
    // addData; it opens no second file.
    if (m_writer.isRunning())
        return;
    // The manager is made here, on the GUI thread; its header never carries the password.
    m_headerSettings = std::make_unique<SafetyData::SafetySensorSettings>(
        m_settings ? *m_settings : *m_defaultSettings);
    m_headerSettings->generalSetting()->setPassword(QString());
    m_manager = std::make_unique<MeasurementManager>();
    m_manager->setSensorSettings(m_headerSettings.get());
    m_manager->setAllAreas(m_areas);
    m_manager->setModelAndVersionType(m_sensor ? m_sensor->versionType() : -1,
        m_sensor ? int(m_sensor->sensorModel()) : -1);
    // The manager works on the writer thread, while this widget lives on the GUI thread. The
    // connection queues an error raised over there, so the warning box opens on the GUI thread.
    connect(m_manager.get(), &MeasurementManager::measFileErrorDetected, this,
        &EventLogRecorderWidget::logFileErrorDetected);
    // The writer gets its own copy of the folder because it must not touch a widget, and
    // resetRecordUi clears the line.
    m_eventFolder = m_folderLine->text();
    m_writer.start();
}

int EventLogRecorderWidget::eventLogWriterLoop(void *context)
{
    static_cast<EventLogRecorderWidget *>(context)->writeEventFile();
    return 0;
}

void EventLogRecorderWidget::writeEventFile()
{
    emit setRecordingLabelVisibleSignal(true);
    const QString path = m_eventFolder + QLatin1Char('/')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz")) + QLatin1Char('.')
        + nvbSuffix();
    m_manager->startRecording(path, true);
    m_writtenCount = 0;
    while (!m_writer.isStopRequested()) {
        // A file that could not be opened ends the loop at once, but the clean-up below still runs
        // and makes the recorder ready for the next event.
        if (!m_manager->isFileOpen(MeasurementManager::RecordingFile))
            break;
        if (m_writtenCount >= m_recordLimit)
            break;
        SafetyLogData log;
        bool taken = false;
        {
            // The lock covers only the removal. Writing happens outside it, so a slow disk does
            // not hold up addData on the GUI thread.
            const std::lock_guard<std::mutex> locker(m_queueMutex);
            if (!m_queue.isEmpty()) {
                log = m_queue.takeFirst();
                taken = true;
            }
        }
        // A closed window ends the file only once the queue is empty, so scans taken before the
        // close are still written. While the window is open, an empty queue just means waiting for
        // the next scan.
        if (!taken) {
            if (m_windowClosed)
                break;
            QThread::msleep(10);
            continue;
        }
        m_manager->writeRecord(log);
        ++m_writtenCount;
    }
    // A stopped updater means the user pressed stop during this file. stopRecordProcess then left
    // recordStopped to the writer. Otherwise the recorder stays armed and m_recording stays set.
    if (!m_updater.isRunning())
        emit recordStopped();
    {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_queue.clear();
    }
    m_manager->closeFile(MeasurementManager::RecordingFile);
    // Back to the state before any scan, so the next change from rest to tripped starts a new file
    // with a fresh lead.
    resetCounters();
    emit setRecordingLabelVisibleSignal(false);
}

void EventLogRecorderWidget::stopRecordProcess()
{
    m_startButton->setEnabled(!m_writer.isRunning());
    m_stopButton->setEnabled(false);
    // A writer still writing its event file keeps its queue.
    if (!m_writer.isRunning()) {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_queue.clear();
    }
    if (m_updater.isRunning())
        m_updater.wait();
    else
        resetUpdateUi();
    // With a file still being written, m_recording stays set so that addData can deliver the rest
    // of the window; the writer announces the stop itself.
    if (!m_writer.isRunning()) {
        emit recordStopped();
        return;
    }
    // It is arriving scans that close the window in addData, so a disconnected sensor would leave
    // the writer waiting for an end that does not come.
    if (m_sensor && !m_sensor->isConnected())
        m_writer.wait();
}

// ---- display ----

QString EventLogRecorderWidget::elapsedText(int value, int dayCount)
{
    // For example, 3725000 ms gives 1 hour, 62 - 60 = 2 minutes and 3725 - 3720 = 5 seconds, shown
    // as "01:02:05". Days appear in front only once there are any.
    const int hours = value / 1000 / 60 / 60;
    const int minutes = value / 1000 / 60 - hours * 60;
    const int seconds = value / 1000 - (value / 1000 / 60) * 60;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(hours, 2, 10, QLatin1Char('0'))
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(seconds, 2, 10, QLatin1Char('0'));
    if (dayCount == 0)
        return time;
    return QStringLiteral("%1 %2").arg(dayCount, 2, 10, QLatin1Char(' ')).arg(time);
}

void EventLogRecorderWidget::updateElapseTime(int value)
{
    const int last = m_lastDisplayMs;
    // A smaller value than the last means the clock has wrapped, so one more day has passed. The
    // -1 set at arming keeps the first value from counting as a wrap.
    if (last != -1 && value < last)
        ++m_dayCount;
    m_lastDisplayMs = value;
    m_elapsedValue->setText(elapsedText(value, m_dayCount));
}

void EventLogRecorderWidget::resetUpdateUi()
{
    m_elapsedValue->setText(elapsedText(0, 0));
    m_dayCount = 0;
}

void EventLogRecorderWidget::resetRecordUi()
{
    m_startButton->setEnabled(true);
    m_durationBox->setEnabled(true);
    m_recordingLabel->hide();
    m_folderLine->clear();
    // Scans are refused from here on. This runs on recordStopped, not on the click itself, so a
    // file in progress can finish first.
    m_recording = false;
}

void EventLogRecorderWidget::setRecordingLabelVisible(bool isVisible)
{
    m_recordingLabel->setVisible(isVisible);
}

void EventLogRecorderWidget::logFileErrorDetected(FileErrorResponse response)
{
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                   LogRecorderWidget::fileErrorText(response));
}
