#include "files/managers/measurementmanager.h"

#include "files/measurement/safetymeasurefile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Range every local area of the replay's model gets before a file's areas are read, in mm.
constexpr double ReplayProtectionRange = 5300.0;

const char *const UnknownModelName = "Model_Unknown";
const char *const UnknownVersionName = "Version_Unknown";

QList<qint32> toList(const QVector<int> &values)
{
    QList<qint32> list;
    list.reserve(values.size());
    for (int value : values)
        list.append(value);
    return list;
}

QVector<int> toVector(const QList<qint32> &values)
{
    QVector<int> vector;
    vector.reserve(values.size());
    for (qint32 value : values)
        vector.append(value);
    return vector;
}

} // namespace

MeasurementManager::MeasurementManager(QObject *parent)
    : QObject(parent)
    , m_replay(new SafetyMeasureFile05(ISafetyProjectFile::ReadMode, this))
    , m_recording(new SafetyMeasureFile05(ISafetyProjectFile::WriteMode, this))
    , m_defaultSettings(std::make_unique<SafetyData::SafetySensorSettings>())
    , m_settings(m_defaultSettings.get())
{
    SafetyData::SafetyOperatingStatus::registerMetaType();
    FileErrorResponse::registerMetaType();
    qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>("QVector<QSharedPointer<AreaObject> >");

    connect(m_replay, &SafetyMeasureFile05::onErrorDetected, this, &MeasurementManager::measFileErrorDetected);
    connect(m_recording, &SafetyMeasureFile05::onErrorDetected, this, &MeasurementManager::measFileErrorDetected);
    connect(m_replay, &SafetyMeasureFile05::initProgress, this, &MeasurementManager::loadProgress);
    connect(m_replay, &SafetyMeasureFile05::onTotalRecordsCountReady, this, &MeasurementManager::onRecordCount);
    // A seek reports its position before it returns, whichever thread seeks.
    connect(m_replay, &SafetyMeasureFile05::onStartPositionChanged, this,
        [this](qlonglong position) { m_currentRecord = int(position); }, Qt::DirectConnection);
    // A failure of the replay file while it is opened fails the open and ends the wait.
    connect(m_replay, &SafetyMeasureFile05::onErrorDetected, this, [this] {
        if (m_opening)
            m_openFailed = true;
        endWait();
    });
}

MeasurementManager::~MeasurementManager()
{
    endWait();
}

// ---- recording ----

void MeasurementManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void MeasurementManager::setModelAndVersionType(int versionType, int model)
{
    m_versionType = versionType;
    m_model = model;
}

void MeasurementManager::setVersionName(const QString &name)
{
    m_versionName = name;
}

void MeasurementManager::setModelName(const QString &name)
{
    m_modelName = name;
}

void MeasurementManager::setSerialNumber(const QString &number)
{
    m_serialNumber = number;
}

void MeasurementManager::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_allAreas = areas;
}

bool MeasurementManager::startRecording(const QString &fileName, bool scrambled)
{
    const std::lock_guard<std::mutex> locker(m_recordingMutex);
    // A recording already running is not a new one.
    if (m_recording->isOpen())
        return false;
    if (!m_recording->open(fileName, scrambled))
        return false;
    m_recording->writeSettings(m_settings ? m_settings.data() : m_defaultSettings.get());
    m_recording->writeAreas(m_allAreas);

    MeasurementInfo info;
    info.appVersion = GeneralSetting::currentAppVersion();
    info.model = m_model;
    info.modelName = m_modelName;
    info.serialNumber = m_serialNumber;
    info.startStep = 0;
    info.endStep = 1080;
    info.frontStep = 540;
    info.minDistance = 20;
    info.maxDistance = 6000;
    info.totalSteps = 1440;
    info.scanMsec = 30;
    info.grouping = 1;
    info.captureMode = QStringLiteral("GD_Capture_mode");
    info.motorSpeed = 0;
    info.version = m_versionType;
    info.versionName = m_versionName;
    info.detectArea = true;
    m_recording->writeHeader(info);

    m_savedScanCount = 0;
    return m_recording->isOpen();
}

int MeasurementManager::writeRecord(const SafetyLogData &log)
{
    if (log.response.distances.isEmpty())
        return 0;
    MeasurementData data;
    data.distances.append(toList(log.response.distances));
    if (!log.response.intensities.isEmpty())
        data.intensities.append(toList(log.response.intensities));
    data.logtime = log.response.logTime;
    data.timestamp = log.response.timestamp;
    data.status = log.status;

    const std::lock_guard<std::mutex> locker(m_recordingMutex);
    if (!m_recording->isOpen())
        return -1;
    m_recording->writeRecord(data);
    // A failed write ends the recording (the file reports it once): the scan is not counted.
    if (!m_recording->isOpen())
        return -1;
    return int(++m_savedScanCount);
}

int MeasurementManager::savedScanCount() const
{
    return int(m_savedScanCount.load());
}

// ---- replay ----

void MeasurementManager::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

bool MeasurementManager::open(const QString &fileName, bool scrambled)
{
    // The wait below lets events run; an open asked for meanwhile is refused.
    if (m_opening)
        return false;
    m_opening = true;
    struct Reset {
        std::atomic_bool &flag;
        ~Reset() { flag = false; }
    } reset{ m_opening };

    // Reopening replaces the previous replay.
    if (m_replay->isOpen())
        m_replay->close();
    m_recordCount = 0;
    m_currentRecord = -1;
    m_converter = Converter();
    m_openFailed = false;

    if (m_areaModel) {
        for (int row = 0; row < m_areaModel->rowCount(); ++row) {
            if (const QSharedPointer<AreaObject> area = m_areaModel->localArea(row))
                area->setProtectionRange(ReplayProtectionRange);
        }
    }
    m_replay->setAreaModel(m_areaModel.data());
    if (!m_replay->open(fileName, scrambled))
        return false;

    const MeasurementInfo header = m_replay->readHeader();
    m_replay->setAreaModelUpdate(header.detectArea);
    QCoreApplication::processEvents();
    SafetyData::SafetySensorSettings *settings = m_replay->readSettings();
    QCoreApplication::processEvents();
    const QVector<QSharedPointer<AreaObject>> areas = m_replay->readAreas();
    QCoreApplication::processEvents();
    // A file whose header or configuration cannot be read is not replayed.
    if (m_openFailed || !m_replay->isOpen()) {
        m_replay->close();
        return false;
    }

    if (header.modelName != QLatin1String(UnknownModelName))
        emit sensorModelNameChanged(header.modelName);
    if (header.versionName != QLatin1String(UnknownVersionName))
        emit versionTypeNameChanged(header.versionName);
    if (!header.serialNumber.isEmpty())
        emit serialNumberChanged(header.serialNumber);
    emit allAreasChanged(areas);
    emit sensorSettingsChanged(settings);

    m_converter = Converter(header.frontStep, header.totalSteps, header.startStep, header.endStep);

    // The index is built on the thread pool; its count (reported once it starts) ends the wait,
    // and so does a failure of the file.
    m_receivedCount = -1;
    if (!m_replay->isOpen())
        return false;
    QEventLoop loop;
    m_waitLoop = &loop;
    m_replay->indexRecords();
    if (m_receivedCount < 0)
        loop.exec();
    m_waitLoop = nullptr;
    if (m_receivedCount < 0 || m_openFailed) {
        m_replay->close();
        return false;
    }

    m_recordCount = int(m_receivedCount);
    m_currentRecord = -1;
    m_replay->seekRecord(0);
    return m_replay->isOpen();
}

void MeasurementManager::onRecordCount(qlonglong count)
{
    m_receivedCount = count;
    endWait();
}

void MeasurementManager::endWait()
{
    if (m_waitLoop)
        m_waitLoop->quit();
}

int MeasurementManager::readRecord(MeasurementResponse *response, SafetyData::SafetyOperatingStatus *status)
{
    // The file being opened is read by open() alone: a read asked for meanwhile (an input handled
    // while open() waits) would share its device with the configuration read, or start at the
    // record positions of the file before.
    if (m_opening)
        return -1;
    const MeasurementData record = m_replay->readRecord();
    if (response) {
        // The player reads every record into one response: a list the record lacks is empty,
        // never the list of the record before.
        response->distances = record.distances.isEmpty() ? QVector<int>() : toVector(record.distances.first());
        response->intensities = record.intensities.isEmpty() ? QVector<int>() : toVector(record.intensities.first());
        response->timestamp = record.timestamp;
        response->logTime = record.logtime;
    }
    if (status)
        *status = record.status;
    // A record cut short (a file broken off inside it) holds defaults for what it lacks: it is
    // passed over, never handed on as the scan it was. The records after it keep their numbers.
    const bool complete = m_replay->lastRecordComplete();
    const int current = m_currentRecord.load();
    if (current < m_recordCount.load()) {
        m_currentRecord = current + 1;
        return complete ? current : -1;
    }
    return -1;
}

int MeasurementManager::seekRecord(qint64 index)
{
    if (m_opening || !m_replay->isOpen()) {
        m_errorText = tr("Target position is out of range.");
        return -1;
    }
    m_replay->seekRecord(index);
    return m_currentRecord.load();
}

int MeasurementManager::recordCount() const
{
    return m_recordCount.load();
}

int MeasurementManager::currentRecord() const
{
    return m_currentRecord.load();
}

Converter MeasurementManager::converter() const
{
    return m_converter;
}

QString MeasurementManager::errorString() const
{
    return m_errorText;
}

// ---- both sides ----

bool MeasurementManager::isFileOpen(int side)
{
    if (side == ReplayFile)
        return m_replay->isOpen();
    if (side == RecordingFile) {
        const std::lock_guard<std::mutex> locker(m_recordingMutex);
        return m_recording->isOpen();
    }
    return false;
}

bool MeasurementManager::closeFile(int side)
{
    if (side == ReplayFile)
        return m_replay->close();
    if (side == RecordingFile) {
        const std::lock_guard<std::mutex> locker(m_recordingMutex);
        return m_recording->close();
    }
    return false;
}
