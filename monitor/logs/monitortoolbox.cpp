/*
 * Builds the three log pages, passes calls down to them and passes their signals on. Values go
 * only to the pages that need them, while the start and stop signals of both recorders leave as
 * the same pair. Those signals also drive the locking between the pages, with m_recordersEnabled
 * deciding whether a finished recording may switch the other recorder on again. setupPages() has
 * to run before anything else, because the other methods use the page pointers unchecked.
 */
#include "monitor/logs/monitortoolbox.h"

#include "model/areas/areaobject.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// Wraps the content in a page widget of its own and makes that page its parent. retranslate()
// depends on this, since it finds a page through the content's parentWidget(). The box owns the
// page, and the page owns the content.
QWidget *page(QToolBox *box, const char *pageName, const char *layoutName, QWidget *content)
{
    auto *widget = new QWidget(box);
    widget->setObjectName(QLatin1String(pageName));
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(widget);
    layout->addWidget(content);
    return widget;
}

} // namespace

MonitorToolBox::MonitorToolBox(QWidget *parent)
    : QToolBox(parent)
{
    // Creates the three pages that the connections below need as senders.
    setupPages();

    connect(m_player, &LogPlayerWidget::stopButtonTriggered, this, &MonitorToolBox::logReplayStopped);
    connect(m_player, &LogPlayerWidget::measurementFileOpened, this, &MonitorToolBox::measureFileOpened);
    connect(m_player, &LogPlayerWidget::readingStarted, this, &MonitorToolBox::measurementStarted);
    connect(m_player, &LogPlayerWidget::readingStopped, this, &MonitorToolBox::measurementStopped);
    connect(m_player, &LogPlayerWidget::allAreasReady, this, &MonitorToolBox::allAreasReady);
    connect(m_player, &LogPlayerWidget::sensorSettingsReady, this, &MonitorToolBox::sensorSettingsReady);
    connect(m_player, &LogPlayerWidget::measurementAvailable, this, &MonitorToolBox::playerMeasurementReady);
    connect(m_player, &LogPlayerWidget::measSensorDataReady, this, &MonitorToolBox::measSensorDataReady);
    connect(m_player, &LogPlayerWidget::versionTypeChanged, this, &MonitorToolBox::versionTypeChanged);
    connect(m_player, &LogPlayerWidget::sensorModelChanged, this, &MonitorToolBox::sensorModelChanged);
    connect(m_player, &LogPlayerWidget::versionTypeNameChanged, this, &MonitorToolBox::versionTypeNameChanged);
    connect(m_player, &LogPlayerWidget::sensorModelNameChanged, this, &MonitorToolBox::sensorModelNameChanged);
    connect(m_player, &LogPlayerWidget::serialNumberChanged, this, &MonitorToolBox::serialNumberChanged);
    // Both recorders feed the same two signals, so a receiver cannot tell from them which one
    // started or stopped.
    connect(m_recorder, &LogRecorderWidget::recordStarted, this, &MonitorToolBox::recordStarted);
    connect(m_recorder, &LogRecorderWidget::recordStopped, this, &MonitorToolBox::recordStopped);
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStarted, this, &MonitorToolBox::recordStarted);
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStopped, this, &MonitorToolBox::recordStopped);

    // The player stays usable during a continuous recording; only the event recorder is locked.
    connect(m_recorder, &LogRecorderWidget::recordStarted, this, [this] { m_eventRecorder->setEnabled(false); });
    // A writer's end may arrive after the recorders have been switched off (the link went
    // while it wrote): it then switches no recorder on again.
    connect(m_recorder, &LogRecorderWidget::recordStopped, this, [this] {
        // The recorder sends recordStopped on every stop call, even an idle one, so without this
        // check a plain stopRecording() would switch the event recorder on.
        if (m_recordersEnabled)
            m_eventRecorder->setEnabled(true);
    });
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStarted, this, [this] {
        m_recorder->setEnabled(false);
        m_player->setEnabled(false);
    });
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStopped, this, [this] {
        if (m_recordersEnabled)
            m_recorder->setEnabled(true);
        // Does not ask m_recordersEnabled, because that flag speaks only for the two recorders.
        m_player->setEnabled(true);
    });
}

// The pages are Qt children of the box and are deleted with it.
MonitorToolBox::~MonitorToolBox() = default;

void MonitorToolBox::setupPages()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MonitorToolBox"));
    setWindowTitle(QStringLiteral("ToolBox"));
    resize(307, 409);
    QFont boxFont = font();
    // 75 is bold and 50 normal on this weight scale. Child widgets inherit the box's font, so the
    // contents need their own weight set below.
    boxFont.setWeight(75);
    setFont(boxFont);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);

    m_recorder = new LogRecorderWidget();
    m_recorder->setObjectName(QStringLiteral("logRecorder"));
    m_eventRecorder = new EventLogRecorderWidget();
    m_eventRecorder->setObjectName(QStringLiteral("eventLogRecorder"));
    m_player = new LogPlayerWidget();
    m_player->setObjectName(QStringLiteral("logPlayer"));
    // The pages keep the normal weight; only the page titles are bold.
    for (QWidget *content : { static_cast<QWidget *>(m_recorder), static_cast<QWidget *>(m_eventRecorder),
             static_cast<QWidget *>(m_player) }) {
        // The content has no parent yet. Setting the weight explicitly makes it survive the later
        // move into the box, while other font properties are still inherited.
        QFont normal = content->font();
        normal.setWeight(50);
        content->setFont(normal);
    }
    // The order of these calls fixes the page indexes 0, 1 and 2. The titles stay empty until
    // retranslate() fills them.
    addItem(page(this, "logPage", "verticalLayout", m_recorder), QIcon(), QString());
    addItem(page(this, "eventLogPage", "verticalLayout_3", m_eventRecorder), QIcon(), QString());
    addItem(page(this, "playerPage", "verticalLayout_2", m_player), QIcon(), QString());
    retranslate();
    // Opens the box on the "Event Recorder" page.
    setCurrentIndex(1);
    layout()->setSpacing(6);
}

void MonitorToolBox::retranslate()
{
    // The box knows the wrapping pages, not their contents, so indexOf() has to be given the
    // parent; for the content itself it would return -1.
    setItemText(indexOf(m_recorder->parentWidget()), tr("Recorder"));
    setItemText(indexOf(m_eventRecorder->parentWidget()), tr("Event Recorder"));
    setItemText(indexOf(m_player->parentWidget()), tr("Player"));
}

void MonitorToolBox::changeEvent(QEvent *event)
{
    QToolBox::changeEvent(event);
    // m_player is the last page to be created. While it is null, retranslate() would follow null
    // pointers.
    if (event->type() == QEvent::LanguageChange && m_player)
        retranslate();
}

void MonitorToolBox::addData(const SafetyLogData &log)
{
    // The scan goes to both pages whatever their state; the recorder drops it by itself while it
    // is not recording.
    m_recorder->addData(log);
    m_eventRecorder->addData(log);
}

void MonitorToolBox::stopRecording()
{
    // Blocks until the recorder's writer has finished and closed its file.
    m_recorder->recordStopPressed();
    m_eventRecorder->stopRecordProcess();
}

bool MonitorToolBox::isRecording() const
{
    return m_recorder->isRecording() || m_eventRecorder->isRecording();
}

void MonitorToolBox::setSensor(SafetySensor *sensor)
{
    // A null scanner is ignored, so the recorders keep the last one they were given. The recorder
    // notices by itself when that object is deleted.
    if (!sensor)
        return;
    m_recorder->setSensor(sensor);
    m_eventRecorder->setSensor(sensor);
}

void MonitorToolBox::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Null is passed on here, unlike in setSensor(); the recorder then falls back to its default
    // settings.
    m_recorder->setSensorSettings(settings);
    m_eventRecorder->setSensorSettings(settings);
}

void MonitorToolBox::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // The recorder is left out because it asks the scanner for its type when a recording starts.
    m_eventRecorder->setVersionType(type, int(model));
}

void MonitorToolBox::setFirmwareVersion(const QString &version)
{
    // Version, model name and serial number go to the recorder alone, which puts them into the
    // file it records.
    m_recorder->setFirmwareVersion(version);
}

void MonitorToolBox::setSensorModel(const QString &model)
{
    m_recorder->setSensorModel(model);
}

void MonitorToolBox::setSerialNumber(const QString &number)
{
    m_recorder->setSerialNumber(number);
}

void MonitorToolBox::setPlayerEnabled(bool enabled)
{
    m_player->setEnabled(enabled);
}

void MonitorToolBox::setRecordersEnabled(bool enabled)
{
    // Stored so that a recordStopped arriving later respects it. Disabling the pages does not end
    // a running recording; that takes stopRecording().
    m_recordersEnabled = enabled;
    m_recorder->setEnabled(enabled);
    m_eventRecorder->setEnabled(enabled);
}

void MonitorToolBox::enableLogFileOpen()
{
    m_player->enableOpenButton();
}

void MonitorToolBox::stopPlayer()
{
    m_player->stopReplay();
}

bool MonitorToolBox::openLogFile(const QString &path)
{
    return m_player->openFile(path);
}

void MonitorToolBox::setErrDistLimit(long errDistLimit)
{
    m_player->setErrDistLimit(errDistLimit);
}

void MonitorToolBox::setErrDistThreshold(int errDistThreshold)
{
    m_player->setErrDistThreshold(errDistThreshold);
}

void MonitorToolBox::setAreaModel(AreaTableModel *model)
{
    // All three pages share the same model object.
    m_player->setAreaModel(model);
    m_recorder->setAreaModel(model);
    m_eventRecorder->setAreaModel(model);
}

void MonitorToolBox::setProtectionCount(int count)
{
    m_eventRecorder->setProtectionCount(count);
}

void MonitorToolBox::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    // Both recorders get their own list, but the lists point to the same area objects. The player
    // is left out; it sends areas out itself through allAreasReady.
    m_recorder->setAllAreas(areas);
    m_eventRecorder->setAllAreas(areas);
}
