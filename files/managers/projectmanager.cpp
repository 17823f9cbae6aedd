/*
 * Keeps the data that loads, saves and reports draw on, and runs the open, read, check and write
 * sequences shared by the project file kinds. Apart from setTotalSteps, the setters just store
 * what they get. load and save do nothing here; a subclass overrides them and passes its own file
 * object to loadProject or saveProject. Both take the product name, the scrambled flag and the
 * area model from the stored state, so these must be set beforehand. A load delivers its results
 * by signal, and its return value only tells how it ended.
 */
#include "files/managers/projectmanager.h"

#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

#include <QFileInfo>

// m_sensorSettings starts out pointing at the manager's own settings, a child object, so
// sensorSettings() has something to return before setSensorSettings is called.
ProjectManager::ProjectManager(QObject *parent)
    : QObject(parent)
    , m_ownSettings(new SafetyData::SafetySensorSettings(this))
    , m_sensorSettings(m_ownSettings)
{
    FileErrorResponse::registerMetaType();
    // Queued connections can carry these signal arguments only if the types are registered under
    // the names used in the signal declarations.
    qRegisterMetaType<XmlFileHandler::ImportFailErrors>("XmlFileHandler::ImportFailErrors");
    qRegisterMetaType<XmlFileHandler::AreaUnsupportErrors>("XmlFileHandler::AreaUnsupportErrors");
}

ProjectManager::~ProjectManager() = default;

QString ProjectManager::description() const
{
    return QString();
}

QString ProjectManager::suffix() const
{
    return QString();
}

ProjectManager::OperationError ProjectManager::load(const QString &, quint64 *)
{
    return NoError;
}

ProjectManager::OperationError ProjectManager::save(const QString &, bool)
{
    return NoError;
}

// loadProject and saveProject both pass this flag to open(); it is true until set.
void ProjectManager::setScrambled(bool scrambled)
{
    m_scrambled = scrambled;
}

bool ProjectManager::isScrambled() const
{
    return m_scrambled;
}

// Null once the settings last set have been destroyed, because the member is a QPointer; it does
// not fall back to the manager's own settings.
SafetyData::SafetySensorSettings *ProjectManager::sensorSettings() const
{
    return m_sensorSettings;
}

AreaTableModel *ProjectManager::areaModel() const
{
    return m_areaModel;
}

void ProjectManager::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
}

void ProjectManager::setProductName(const QString &name)
{
    m_productName = name;
}

void ProjectManager::setFirmwareVersion(const QString &version)
{
    m_firmwareVersion = version;
}

void ProjectManager::setSerialNumber(const QString &number)
{
    m_serialNumber = number;
}

void ProjectManager::setRamErrorData(const SafetyErrorData &data)
{
    m_ramErrorData = data;
}

void ProjectManager::setFlashErrorData(const SafetyErrorData &data)
{
    m_flashErrorData = data;
}

void ProjectManager::setErrorLogUpdateTime(const QDateTime &time)
{
    m_errorLogUpdateTime = time;
}

void ProjectManager::setDetectionLogs(const QVector<DetectionLogData> &logs)
{
    m_detectionLogs = logs;
}

void ProjectManager::setDetectionLogUpdateTime(const QDateTime &time)
{
    m_detectionLogUpdateTime = time;
}

void ProjectManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_sensorSettings = settings;
}

void ProjectManager::setAreaImages(const QVector<QPixmap> &images)
{
    m_areaImages = images;
}

void ProjectManager::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void ProjectManager::setAllAreas(const AreaList &areas)
{
    m_allAreas = areas;
}

// With 1440 steps the angle is 0.25 degrees, the step at -45 degrees is -180 and the count minus
// 360 is 1080. The cast cuts towards zero: 500 steps give 0.72 degrees and -62.5, stored as -62.
void ProjectManager::setTotalSteps(int steps)
{
    m_totalSteps = steps;
    // Set ahead of the check, so a count of 0 stores -360 here.
    m_totalStepsMinus360 = steps - 360;
    if (steps <= 0) {
        // No angle to divide by: nothing derived from it.
        m_stepAngle = 0.0;
        m_stepAtMinus45 = 0;
        return;
    }
    m_stepAngle = 360.0 / steps;
    m_stepAtMinus45 = int(-45.0 / m_stepAngle);
}

void ProjectManager::setMaxRange(int range)
{
    m_maxRange = range;
}

void ProjectManager::setEncoderPatternLabels(const EncoderLabels &labels)
{
    m_encoderPatternLabels = labels;
}

void ProjectManager::setEncoderPatternExLabels(const EncoderLabels &labels)
{
    m_encoderPatternExLabels = labels;
}

void ProjectManager::setProjectDataOnly(bool projectDataOnly)
{
    m_projectDataOnly = projectDataOnly;
}

void ProjectManager::setProtectionCount(int count)
{
    m_protectionCount = count;
}

// Signal is connected to signal, and the unique connection keeps a repeated call for the same file
// object from reporting each error twice.
void ProjectManager::relayErrors(SafetyProjectFile05 &file)
{
    connect(&file, &ISafetyProjectFile::onErrorDetected, this, &ProjectManager::projectFileErrorDetected,
        Qt::UniqueConnection);
}

ProjectManager::OperationError ProjectManager::loadProject(SafetyProjectFile05 &file, const QString &fileName,
    quint64 *unsupportedErrors, bool previousLayout, AnnounceOrder order)
{
    if (!QFileInfo::exists(fileName))
        return FileNotFoundError;
    file.setMode(ISafetyProjectFile::ReadMode);
    file.setProductName(m_productName);
    if (!file.open(fileName, isScrambled()))
        return FileAccessError;

    // Whatever the file object reports from here on means the project was not read whole.
    bool broken = false;
    // Both lambdas write to a local variable by reference, so they must be disconnected before
    // this function returns. They are connected after open(), whose failure is already covered by
    // its return value.
    const QMetaObject::Connection errors =
        connect(&file, &ISafetyProjectFile::onErrorDetected, this, [&broken] { broken = true; });
    const QMetaObject::Connection notValid =
        connect(&file, &ISafetyProjectFile::onNotValidMode, this, [&broken] { broken = true; });
    SafetyData::SafetySensorSettings *settings = file.readSettings();
    file.setAreaModel(m_areaModel);
    AreaList areas = file.readAreas();
    disconnect(errors);
    disconnect(notValid);
    if (broken || !settings) {
        // Half a project is none: nothing is announced.
        file.close();
        return FileAccessError;
    }

    // The project counts the areas it holds (the reference area first), as the area editor, Save
    // As and the Confirm step count them. The previous layout's count has always been taken from
    // its areas; a count of the current layout that differs went to the Function page and from
    // there to the scanner, which was told of areas the project does not hold: the open says it
    // was taken from the areas.
    if (!areas.isEmpty()) {
        // The first area is the reference and is not counted: 5 areas read make 4 active ones, and
        // a stored count of 6 becomes 4. An empty list leaves the stored count alone.
        SensingSetting *sensing = settings->sensingSetting();
        const int held = areas.size() - 1;
        if (sensing && sensing->activeAreas() != held) {
            sensing->setActiveAreas(held);
            if (!previousLayout && unsupportedErrors)
                *unsupportedErrors |= AbstractCheckUnSupportSettings::ActiveAreasSet;
        }
    }
    // Runs after the count is settled and before anything is announced, since the checker gets
    // pointers to both settings and areas and may change them. Without a checker this step is
    // skipped. Its bits are added to those already set, so the caller must initialise the
    // variable.
    if (AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker()) {
        const quint64 corrections = checker->checkProjectSettings(settings, &areas);
        if (unsupportedErrors)
            *unsupportedErrors |= corrections;
    }
    // Directly connected receivers run inside each emit, so the order decides whether they see the
    // new settings or the new areas first.
    if (order == AnnounceOrder::SettingsFirst) {
        emit sensorSettingsChanged(settings);
        emit allAreasChanged(areas);
    } else {
        emit allAreasChanged(areas);
        emit sensorSettingsChanged(settings);
    }
    // Both announcements have gone out by now; a caller that gets ExtensionNotSupportedError here
    // has already received them.
    return file.close() ? NoError : ExtensionNotSupportedError;
}

ProjectManager::OperationError ProjectManager::saveProject(SafetyProjectFile05 &file, const QString &fileName,
    bool remoteAreas, bool newLayoutMarker)
{
    file.setMode(ISafetyProjectFile::WriteMode);
    file.setProductName(m_productName);
    if (!file.open(fileName, isScrambled()))
        return FileAccessError;
    // Must precede the settings, because RwmktProjectManager::startsWithMarker looks at the first
    // line only.
    if (newLayoutMarker)
        file.writeNewAppMarker();
    file.writeSettings(sensorSettings());
    file.writeAreaModel(m_areaModel, remoteAreas);
    // The write calls give no result here, so success is judged by close() alone.
    return file.close() ? NoError : ExtensionNotSupportedError;
}
