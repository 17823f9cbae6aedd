#include "files/managers/fileareamanager.h"

#include "files/common/filesuffixes.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"

#include <QFileInfo>

namespace {

struct FileKind {
    QString suffix;
    FileAreaManager::OperationTypes operations;
};

// In the order a suffix is looked up: the first kind with the suffix and the operation wins.
const QVector<FileKind> &fileKinds()
{
    static const QVector<FileKind> kinds = {
        {rwmSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {rwtSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {rwmktSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {tplSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {rwmkSuffix(), FileAreaManager::OpenOperation},
    };
    return kinds;
}

// The kind that offers the operation for the file's suffix; empty when none does.
QString kindFor(const QString &fileName, FileAreaManager::OperationType operation)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FileKind &kind : fileKinds()) {
        if ((kind.operations & operation) && kind.suffix.toLower() == suffix)
            return kind.suffix;
    }
    return QString();
}

} // namespace

FileAreaManager::FileAreaManager(QObject *parent)
    : QObject(parent)
{
}

FileAreaManager::~FileAreaManager() = default;

FileAreaManager::OperationTypes FileAreaManager::operationsFor(const QString &suffix)
{
    OperationTypes result = UnknownOperation;
    for (const FileKind &kind : fileKinds()) {
        if (kind.suffix.compare(suffix, Qt::CaseInsensitive) == 0)
            result |= kind.operations;
    }
    return result;
}

bool FileAreaManager::open(const QString &fileName, int &unsupportedErrors)
{
    m_lastError.clear();
    if (kindFor(fileName, OpenOperation).isEmpty()) {
        m_lastError = tr("No project file kind opens this file.");
        return false;
    }
    SafetyProjectFile05 file(ISafetyProjectFile::ReadMode);
    // No correction for the current model and version runs yet: nothing is reported unsupported.
    int corrections = 0;
    const bool loaded = load(file, fileName);
    unsupportedErrors = corrections;
    return loaded;
}

bool FileAreaManager::save(const QString &fileName, bool remoteAreas)
{
    m_lastError.clear();
    if (kindFor(fileName, SaveOperation).isEmpty()) {
        m_lastError = tr("No project file kind saves this file.");
        return false;
    }
    SafetyProjectFile05 file(ISafetyProjectFile::WriteMode);
    return write(file, fileName, remoteAreas);
}

void FileAreaManager::watch(SafetyProjectFile05 &file, bool &failed)
{
    connect(&file, &ISafetyProjectFile::onErrorDetected, this, [this, &failed](const FileErrorResponse &response) {
        failed = true;
        if (m_lastError.isEmpty())
            m_lastError = response.message;
    });
    connect(&file, &ISafetyProjectFile::onNotValidMode, this, [&failed] { failed = true; });
}

bool FileAreaManager::load(SafetyProjectFile05 &file, const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        m_lastError = tr("The file does not exist.");
        return false;
    }
    bool failed = false;
    watch(file, failed);

    file.setMode(ISafetyProjectFile::ReadMode);
    file.setProductName(m_productName);
    if (!file.open(fileName, true))
        return false;
    // An older file without its trailer opens with that noted; only what goes wrong from here
    // on makes the load fail.
    failed = false;
    m_lastError.clear();
    SafetyData::SafetySensorSettings *settings = file.readSettings();
    file.setAreaModel(m_areaModel);
    const QVector<QSharedPointer<AreaObject>> areas = file.readAreas();
    const bool closed = file.close();
    // Half a file is no project: the edition page receives only what was read completely.
    if (failed || !closed || !settings)
        return false;
    emit sensorSettingsChanged(settings);
    emit allAreasChanged(areas);
    return true;
}

bool FileAreaManager::write(SafetyProjectFile05 &file, const QString &fileName, bool remoteAreas)
{
    bool failed = false;
    watch(file, failed);

    file.setMode(ISafetyProjectFile::WriteMode);
    file.setProductName(m_productName);
    if (!file.open(fileName, true))
        return false;
    if (isSuffix(QFileInfo(fileName).suffix(), rwmktSuffix()))
        file.writeNewAppMarker();
    file.writeSettings(m_settings);
    file.writeAreaModel(m_areaModel, remoteAreas);
    // A failed write leaves the target as it was: the file object commits only a complete file.
    const bool closed = file.close();
    return closed && !failed;
}

void FileAreaManager::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
}

void FileAreaManager::setProductName(QString name)
{
    m_productName = name;
}

void FileAreaManager::setSerialNumber(QString number)
{
    m_serialNumber = number;
}

void FileAreaManager::setFirmwareVersion(QString version)
{
    m_firmwareVersion = version;
}

void FileAreaManager::setTotalSteps(int steps)
{
    m_totalSteps = steps;
}

void FileAreaManager::setMaxRange(long range)
{
    m_maxRange = range;
}

void FileAreaManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void FileAreaManager::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}
