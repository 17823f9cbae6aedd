/*
 * Routes opening, saving, importing and exporting to the first registered manager whose suffix and
 * allowed operations fit the file name. The constructor registers the managers, and the setters
 * pass each value on to all of them, so whichever is chosen later already has the data; set the
 * data before saving. Managers report errors by signal while they work. Each operation clears the
 * last error at its start, so the text kept belongs to the latest operation.
 */
#include "files/managers/fileareamanager.h"

#include "files/common/filesuffixes.h"
#include "files/managers/rwmkprojectmanager.h"
#include "files/managers/rwmktprojectmanager.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/managers/rwtprojectmanager.h"
#include "files/managers/tplprojectmanager.h"
#include "files/managers/xmlprojectmanager.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"

#include <QFileInfo>

namespace {

// Lets operationsFor() answer from a table, without asking any manager. The constructor registers
// the same operations separately, so a change to a kind has to be made in both places.
struct FileKind {
    QString suffix;
    FileAreaManager::OperationTypes operations;
};

// The kinds and their operations, in the order their managers are tried.
const QVector<FileKind> &fileKinds()
{
    // XML can be imported and exported but not opened or saved, and rwmk can just be opened. A
    // manager made by the report factory has no row of its own.
    static const QVector<FileKind> kinds = {
        {rwmSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {rwtSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {rwmktSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {tplSuffix(), FileAreaManager::OpenOperation | FileAreaManager::SaveOperation},
        {QStringLiteral("xml"), FileAreaManager::ImportOperation | FileAreaManager::ExportOperation},
        {rwmkSuffix(), FileAreaManager::OpenOperation},
    };
    return kinds;
}

// The static inside the function is created on first use, so a factory can be set at any point of
// program start. Returning a reference lets the setter replace it.
FileAreaManager::ReportManagerFactory &reportManagerFactory()
{
    static FileAreaManager::ReportManagerFactory factory;
    return factory;
}

} // namespace

// The constructor reads the factory once, so it must be set before a FileAreaManager is created;
// existing objects do not change.
void FileAreaManager::setReportManagerFactory(ReportManagerFactory factory)
{
    reportManagerFactory() = std::move(factory);
}

FileAreaManager::FileAreaManager(QObject *parent)
    : QObject(parent)
{
    // These flags, not the table above, decide which operations managerFor() allows. The order
    // matters too, as the first match wins.
    addManager(new RwmProjectManager(this), OpenOperation | SaveOperation);
    addManager(new RwtProjectManager(this), OpenOperation | SaveOperation);
    addManager(new RwmktProjectManager(this), OpenOperation | SaveOperation);
    addManager(new TplProjectManager(this), OpenOperation | SaveOperation);
    // Without a factory no report manager is added. A factory may also return null, which
    // addManager() ignores.
    if (const ReportManagerFactory &factory = reportManagerFactory())
        addManager(factory(this), SaveOperation);
    addManager(new XmlProjectManager(this), ImportOperation | ExportOperation);
    addManager(new RwmkProjectManager(this), OpenOperation);
    setFilename(QStringLiteral("*"));
}

FileAreaManager::~FileAreaManager() = default;

// Forwards the manager's signals as this object's own, so users connect once, whichever manager
// does the work. Values set earlier are not sent to a manager added later, which is why
// registration belongs in the constructor.
void FileAreaManager::addManager(ProjectManager *manager, OperationTypes operations)
{
    if (!manager)
        return;
    m_managers.append({manager, operations});
    connect(manager, &ProjectManager::sensorSettingsChanged, this, &FileAreaManager::sensorSettingsChanged);
    connect(manager, &ProjectManager::allAreasChanged, this, &FileAreaManager::allAreasChanged);
    connect(manager, &ProjectManager::currentAreasUnsupported, this, &FileAreaManager::currentAreasUnsupported);
    connect(manager, &ProjectManager::xmlFileImportErrors, this, &FileAreaManager::xmlFileImportErrors);
    // Just the message is taken from the response; its code is dropped. Naming this object as the
    // context ends the connection when it is destroyed.
    connect(manager, &ProjectManager::projectFileErrorDetected, this,
        [this](const FileErrorResponse &response) { noteError(response.message); });
}

// "XML" gives import and export, "rwmk" gives open alone, and an unlisted suffix gives
// UnknownOperation.
FileAreaManager::OperationTypes FileAreaManager::operationsFor(const QString &suffix)
{
    OperationTypes result = UnknownOperation;
    for (const FileKind &kind : fileKinds()) {
        if (kind.suffix.compare(suffix, Qt::CaseInsensitive) == 0)
            result |= kind.operations;
    }
    return result;
}

// Suffix and operation must both fit: "plan.rwmk" finds a manager for opening but null for saving.
// A name without a suffix gives null at once.
ProjectManager *FileAreaManager::managerFor(const QString &fileName, OperationType operation) const
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    for (const Entry &entry : m_managers) {
        if (entry.manager && (entry.operations & operation) && entry.manager->suffix().toLower() == suffix)
            return entry.manager;
    }
    return nullptr;
}

// The first message of an operation is kept and later ones are dropped until the next operation
// clears it. An empty message leaves the place free for the next.
void FileAreaManager::noteError(const QString &message)
{
    if (m_lastError.isEmpty())
        m_lastError = message;
}

// Calls the setter at once for each manager, in the order of registration. Nothing is stored for
// later, so the callers' lambdas may capture their arguments by reference.
template <typename Setter>
void FileAreaManager::broadcast(Setter setter)
{
    for (const Entry &entry : qAsConst(m_managers)) {
        if (entry.manager)
            setter(*entry.manager);
    }
}

bool FileAreaManager::open(const QString &fileName, quint64 &unsupportedErrors)
{
    m_lastError.clear();
    ProjectManager *manager = managerFor(fileName, OpenOperation);
    if (!manager) {
        m_lastError = tr("No project file kind opens this file.");
        return false;
    }
    // Reset after a manager is found; if none is, the caller's variable keeps its old value.
    unsupportedErrors = 0;
    const ProjectManager::OperationError result = manager->load(fileName, &unsupportedErrors);
    if (result == ProjectManager::NoError) {
        // Drops messages noted during a load that succeeded in the end, so success leaves no error
        // text.
        m_lastError.clear();
        return true;
    }
    // Replaces whatever the manager reported for a missing file; other failures keep the manager's
    // message.
    if (result == ProjectManager::FileNotFoundError)
        m_lastError = tr("The file does not exist.");
    return false;
}

bool FileAreaManager::save(const QString &fileName, bool remoteAreas)
{
    m_lastError.clear();
    // A kind that can be opened may still be refused here, as rwmk is. Messages noted while saving
    // stay even when the save succeeds, unlike in open().
    ProjectManager *manager = managerFor(fileName, SaveOperation);
    if (!manager) {
        m_lastError = tr("No project file kind saves this file.");
        return false;
    }
    // A failed write leaves the target as it was: the file object replaces it only with a
    // complete file.
    return manager->save(fileName, remoteAreas) == ProjectManager::NoError;
}

// Reports the outcome by signal as well as by the return value. Without a fitting manager it
// returns false with no signal and no message. The counter pointer is passed on as given and is
// not reset here.
bool FileAreaManager::importFile(const QString &fileName, quint64 *unsupportedErrors)
{
    m_lastError.clear();
    ProjectManager *manager = managerFor(fileName, ImportOperation);
    if (!manager)
        return false;
    const ProjectManager::OperationError result = manager->load(fileName, unsupportedErrors);
    switch (result) {
    case ProjectManager::NoError:
        emit xmlFileImported();
        break;
    case ProjectManager::FileNotFoundError:
        emit xmlFileNotFound();
        break;
    case ProjectManager::CorruptedContentError:
        emit xmlFileImportFailed();
        break;
    // Other errors have no signal of their own; the caller learns of them from the return value.
    default:
        break;
    }
    return result == ProjectManager::NoError;
}

bool FileAreaManager::exportFile(const QString &fileName, bool remoteAreas)
{
    m_lastError.clear();
    ProjectManager *manager = managerFor(fileName, ExportOperation);
    if (!manager)
        return false;
    const ProjectManager::OperationError result = manager->save(fileName, remoteAreas);
    if (result == ProjectManager::NoError)
        emit xmlFileExported();
    else if (result == ProjectManager::FileAccessError)
        emit xmlFileExportFailed();
    return result == ProjectManager::NoError;
}

void FileAreaManager::setFilename(QString filename)
{
    // Setting the same name again emits nothing, which also stops two objects that update each
    // other from looping.
    if (filename == m_filename)
        return;
    m_filename = filename;
    emit filenameChanged(m_filename);
}

void FileAreaManager::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    broadcast([=](ProjectManager &manager) { manager.setVersionType(type, model); });
}

void FileAreaManager::setProductName(QString name)
{
    m_productName = name;
    broadcast([&](ProjectManager &manager) { manager.setProductName(name); });
}

void FileAreaManager::setSerialNumber(QString number)
{
    m_serialNumber = number;
    broadcast([&](ProjectManager &manager) { manager.setSerialNumber(number); });
}

void FileAreaManager::setFirmwareVersion(QString version)
{
    m_firmwareVersion = version;
    broadcast([&](ProjectManager &manager) { manager.setFirmwareVersion(version); });
}

void FileAreaManager::setTotalSteps(int steps)
{
    m_totalSteps = steps;
    broadcast([=](ProjectManager &manager) { manager.setTotalSteps(steps); });
}

void FileAreaManager::setMaxRange(long range)
{
    m_maxRange = range;
    // The managers take an int, so the range must fit one even where long is wider.
    broadcast([=](ProjectManager &manager) { manager.setMaxRange(int(range)); });
}

void FileAreaManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    // All managers receive the same pointer, not copies of the settings.
    broadcast([=](ProjectManager &manager) { manager.setSensorSettings(settings); });
}

void FileAreaManager::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
    broadcast([=](ProjectManager &manager) { manager.setAreaModel(model); });
}

// From here on the values are passed to the managers without a copy being kept in this object.
void FileAreaManager::setAreaImages(const QVector<QPixmap> &images)
{
    broadcast([&](ProjectManager &manager) { manager.setAreaImages(images); });
}

void FileAreaManager::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // The shared pointers are passed on, so the managers refer to the same area objects as the
    // caller.
    broadcast([&](ProjectManager &manager) { manager.setAllAreas(areas); });
}

void FileAreaManager::setRamErrorData(const SafetyErrorData &data)
{
    broadcast([&](ProjectManager &manager) { manager.setRamErrorData(data); });
}

void FileAreaManager::setFlashErrorData(const SafetyErrorData &data)
{
    broadcast([&](ProjectManager &manager) { manager.setFlashErrorData(data); });
}

void FileAreaManager::setErrorLogUpdateTime(const QDateTime &time)
{
    broadcast([&](ProjectManager &manager) { manager.setErrorLogUpdateTime(time); });
}

void FileAreaManager::setDetectionLogs(const QVector<DetectionLogData> &logs)
{
    broadcast([&](ProjectManager &manager) { manager.setDetectionLogs(logs); });
}

void FileAreaManager::setDetectionLogUpdateTime(const QDateTime &time)
{
    broadcast([&](ProjectManager &manager) { manager.setDetectionLogUpdateTime(time); });
}

// Nothing here resets the flag after a save, so set it again before a save that needs the other
// choice.
void FileAreaManager::setProjectDataOnly(bool projectDataOnly)
{
    broadcast([=](ProjectManager &manager) { manager.setProjectDataOnly(projectDataOnly); });
}

void FileAreaManager::setProtectionCount(int count)
{
    broadcast([=](ProjectManager &manager) { manager.setProtectionCount(count); });
}

void FileAreaManager::setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels)
{
    broadcast([&](ProjectManager &manager) { manager.setEncoderPatternLabels(labels); });
}

// Uses a separate setter of the managers, so the two label tables have to be sent by two calls.
void FileAreaManager::setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels)
{
    broadcast([&](ProjectManager &manager) { manager.setEncoderPatternExLabels(labels); });
}
