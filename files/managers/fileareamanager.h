#pragma once

#include "files/managers/projectmanager.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/safetyerrordata.h"

#include <QDateTime>
#include <QHash>
#include <QPixmap>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

class AreaObject;
class AreaTableModel;
class ProjectManager;

namespace SafetyData {
class SafetySensorSettings;
}

// The one entry through which a window opens and saves project files. It keeps one project
// manager per file kind, picks the first one whose suffix (compared in lower case) and
// operations match, and hands every manager what a kind needs to write a file: the settings,
// the area model and the connected scanner's data.
class FileAreaManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)

public:
    enum OperationType {
        UnknownOperation = 0,
        OpenOperation = 1,
        SaveOperation = 2,
        ImportOperation = 4,
        ExportOperation = 8,
    };
    Q_DECLARE_FLAGS(OperationTypes, OperationType)
    Q_FLAG(OperationTypes)

    // Makes the manager of the report kind ("pdf"), which lives above the file classes; the
    // application registers it at start-up. Without it no manager saves "pdf".
    using ReportManagerFactory = std::function<ProjectManager *(QObject *parent)>;
    static void setReportManagerFactory(ReportManagerFactory factory);

    explicit FileAreaManager(QObject *parent = nullptr);
    ~FileAreaManager() override;

    // Reads the file into the settings and areas it announces (sensorSettingsChanged and
    // allAreasChanged, both before it returns), corrected for the current model and firmware.
    // False for a suffix no kind opens, a missing file or a read failure; unsupportedErrors
    // receives the correction bits of the load whenever a kind ran.
    bool open(const QString &fileName, quint64 &unsupportedErrors);
    // Writes the settings and the area model last handed over; remoteAreas chooses the areas as
    // read from the scanner over the edited ones. The target is replaced only by a complete
    // file. False for a suffix no kind saves or a failed write.
    bool save(const QString &fileName, bool remoteAreas);
    // Reads an area XML file into the local areas of the area model. False for a suffix no kind
    // imports (nothing emitted) or a failed import; the outcome is also signalled:
    // xmlFileImported, xmlFileNotFound or xmlFileImportFailed (xmlFileImportErrors, relayed,
    // for a refused content). unsupportedErrors is handed to the manager unchanged.
    bool importFile(const QString &fileName, quint64 *unsupportedErrors);
    // Writes the local areas of the area model as an area XML file; xmlFileExported or
    // xmlFileExportFailed. False for a suffix no kind exports (nothing emitted) or a failure.
    bool exportFile(const QString &fileName, bool remoteAreas);

    // The operations the kind of this suffix (any letter case) offers; UnknownOperation for none.
    static OperationTypes operationsFor(const QString &suffix);

    QString filename() const { return m_filename; }
    QString productName() const { return m_productName; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    int totalSteps() const { return m_totalSteps; }
    long maxRange() const { return m_maxRange; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel sensorModel() const { return m_model; }
    // What the last failed operation reported; empty after a success.
    QString lastError() const { return m_lastError; }

public slots:
    // Stores the name; filenameChanged only when it differs.
    void setFilename(QString filename);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setProductName(QString name);
    void setSerialNumber(QString number);
    void setFirmwareVersion(QString version);
    void setTotalSteps(int steps);
    void setMaxRange(long range);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaModel(AreaTableModel *model);
    // What a report prints besides settings and areas; every manager keeps its own copy.
    void setAreaImages(const QVector<QPixmap> &images);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setRamErrorData(const SafetyErrorData &data);
    void setFlashErrorData(const SafetyErrorData &data);
    void setErrorLogUpdateTime(const QDateTime &time);
    void setDetectionLogs(const QVector<DetectionLogData> &logs);
    void setDetectionLogUpdateTime(const QDateTime &time);
    void setProjectDataOnly(bool projectDataOnly);
    void setProtectionCount(int count);
    void setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels);
    void setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels);

signals:
    void filenameChanged(QString filename);
    // Relayed from the managers while their load runs, before open or importFile returns.
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void currentAreasUnsupported(XmlFileHandler::AreaUnsupportErrors errors);
    void xmlFileImportErrors(XmlFileHandler::ImportFailErrors errors);
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    void xmlFileNotFound();
    void xmlFileImportFailed();

private:
    struct Entry {
        QPointer<ProjectManager> manager;
        OperationTypes operations;
    };

    void addManager(ProjectManager *manager, OperationTypes operations);
    // The first manager of the table that offers the operation for the file's suffix.
    ProjectManager *managerFor(const QString &fileName, OperationType operation) const;
    // Calls the setter on every manager of the table.
    template <typename Setter>
    void broadcast(Setter setter);
    void noteError(const QString &message);

    QVector<Entry> m_managers;

    QString m_filename = QStringLiteral("*");

    QString m_productName;
    QString m_serialNumber;
    QString m_firmwareVersion;
    int m_totalSteps = 0;
    long m_maxRange = 0;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::SensorModel(-1);
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_areaModel;
    QString m_lastError;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileAreaManager::OperationTypes)
