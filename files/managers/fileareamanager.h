#pragma once

#include "model/records/sensortypeinformation.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class AreaTableModel;
class SafetyProjectFile05;

namespace SafetyData {
class SafetySensorSettings;
}

// The one entry through which a window opens and saves project files. It picks the file kind by
// the file's suffix (compared in lower case) and the operation asked for, drives the project
// file object for it, and keeps what every kind needs to write a file: the settings, the area
// model and the connected scanner's data.
class FileAreaManager : public QObject
{
    Q_OBJECT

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

    explicit FileAreaManager(QObject *parent = nullptr);
    ~FileAreaManager() override;

    // Reads the file into the settings and areas it announces (sensorSettingsChanged, then
    // allAreasChanged, both before it returns). False for a suffix no kind opens, a missing file
    // or a read failure; unsupportedErrors receives the correction bits of the load (0 for now)
    // whenever a kind ran.
    bool open(const QString &fileName, int &unsupportedErrors);
    // Writes the settings and the area model last handed over; remoteAreas chooses the areas as
    // read from the scanner over the edited ones. The target is replaced only by a complete
    // file. False for a suffix no kind saves or a failed write.
    bool save(const QString &fileName, bool remoteAreas);

    // The operations the kind of this suffix (any letter case) offers; UnknownOperation for none.
    static OperationTypes operationsFor(const QString &suffix);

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
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setProductName(QString name);
    void setSerialNumber(QString number);
    void setFirmwareVersion(QString version);
    void setTotalSteps(int steps);
    void setMaxRange(long range);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaModel(AreaTableModel *model);

signals:
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);

private:
    // Notes in failed whatever the file object reports from now on.
    void watch(SafetyProjectFile05 &file, bool &failed);
    bool load(SafetyProjectFile05 &file, const QString &fileName);
    bool write(SafetyProjectFile05 &file, const QString &fileName, bool remoteAreas);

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
