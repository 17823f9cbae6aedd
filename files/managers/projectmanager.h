#pragma once

#include "files/common/fileerrorresponse.h"
#include "files/xml/xmlfilehandler.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/safetyerrordata.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPixmap>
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

// Base of the handlers of one file kind each. FileAreaManager hands every manager what a save
// needs (settings, area model, product name, report data) and dispatches open and save to the
// one whose suffix matches. A load hands its results over through sensorSettingsChanged and
// allAreasChanged before it returns. Draws nothing.
class ProjectManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName WRITE setProductName)

public:
    enum OperationError {
        NoError = 0,
        ImportFailError = 1,
        FileNotFoundError = 2,
        ExtensionNotSupportedError = 3,
        CorruptedContentError = 4,
        FileAccessError = 5,
    };
    Q_ENUM(OperationError)

    using AreaList = QVector<QSharedPointer<AreaObject>>;
    using EncoderLabels = QHash<int, QHash<int, QString>>;

    explicit ProjectManager(QObject *parent = nullptr);
    ~ProjectManager() override;

    // The translated name of the file kind; empty here.
    virtual QString description() const;
    // The suffix without the dot, lower case; empty here.
    virtual QString suffix() const;
    // Reads the file and announces settings and areas, ORing the correction bits of the
    // unsupported-settings check into unsupportedErrors. Here: nothing, NoError.
    virtual OperationError load(const QString &fileName, quint64 *unsupportedErrors);
    // Writes the settings and the area model's areas (the remote copies when remoteAreas is
    // true). Here: nothing, NoError.
    virtual OperationError save(const QString &fileName, bool remoteAreas);
    virtual void setScrambled(bool scrambled);
    virtual bool isScrambled() const;

    QString productName() const { return m_productName; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    int totalSteps() const { return m_totalSteps; }
    int stepAtMinus45() const { return m_stepAtMinus45; }
    int totalStepsMinus360() const { return m_totalStepsMinus360; }
    double stepAngle() const { return m_stepAngle; }
    int maxRange() const { return m_maxRange; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel sensorModel() const { return m_model; }
    SafetyData::SafetySensorSettings *sensorSettings() const;
    AreaTableModel *areaModel() const;
    QVector<QPixmap> areaImages() const { return m_areaImages; }
    AreaList allAreas() const { return m_allAreas; }
    SafetyErrorData ramErrorData() const { return m_ramErrorData; }
    SafetyErrorData flashErrorData() const { return m_flashErrorData; }
    QDateTime errorLogUpdateTime() const { return m_errorLogUpdateTime; }
    QVector<DetectionLogData> detectionLogs() const { return m_detectionLogs; }
    QDateTime detectionLogUpdateTime() const { return m_detectionLogUpdateTime; }
    EncoderLabels encoderPatternLabels() const { return m_encoderPatternLabels; }
    EncoderLabels encoderPatternExLabels() const { return m_encoderPatternExLabels; }
    bool isProjectDataOnly() const { return m_projectDataOnly; }
    int protectionCount() const { return m_protectionCount; }

    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setProductName(const QString &name);
    void setFirmwareVersion(const QString &version);
    void setSerialNumber(const QString &number);
    void setRamErrorData(const SafetyErrorData &data);
    void setFlashErrorData(const SafetyErrorData &data);
    void setErrorLogUpdateTime(const QDateTime &time);
    void setDetectionLogs(const QVector<DetectionLogData> &logs);
    void setDetectionLogUpdateTime(const QDateTime &time);
    // Not owned: the settings must outlive every operation that uses them.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaImages(const QVector<QPixmap> &images);
    // Not owned, like the settings.
    void setAreaModel(AreaTableModel *model);
    void setAllAreas(const AreaList &areas);
    // Total steps n, the step angle 360/n, the step at -45 degrees and n - 360. A count of 0
    // or less leaves the angle and the step at -45 degrees 0.
    void setTotalSteps(int steps);
    void setMaxRange(int range);
    void setEncoderPatternLabels(const EncoderLabels &labels);
    void setEncoderPatternExLabels(const EncoderLabels &labels);
    void setProjectDataOnly(bool projectDataOnly);
    void setProtectionCount(int count);

protected:
    // The order in which a load announces what it read.
    enum class AnnounceOrder { SettingsFirst, AreasFirst };

    // Reads a project through the file object: settings, areas, the check of the current model
    // and firmware (its bits ORed into unsupportedErrors), the two announcements, close.
    // previousLayout sets the active areas to the number of areas read minus one.
    OperationError loadProject(SafetyProjectFile05 &file, const QString &fileName, quint64 *unsupportedErrors,
        bool previousLayout, AnnounceOrder order);
    // Writes settings and areas through the file object; newLayoutMarker first writes the line
    // that marks a file of the current layout. Nothing is deleted: the file object replaces
    // the target only with a complete file.
    OperationError saveProject(SafetyProjectFile05 &file, const QString &fileName, bool remoteAreas,
        bool newLayoutMarker);
    // Relays the file object's errors as projectFileErrorDetected.
    void relayErrors(SafetyProjectFile05 &file);

signals:
    // The settings belong to the manager's file object and are refilled by its next load:
    // receivers copy them.
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areaModel);
    void projectFileErrorDetected(FileErrorResponse response);
    // Results of an area XML import: corrections that kept the import, failures that undid it.
    void currentAreasUnsupported(XmlFileHandler::AreaUnsupportErrors errors);
    void xmlFileImportErrors(XmlFileHandler::ImportFailErrors errors);

private:
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_sensorSettings;
    QString m_productName;
    QString m_serialNumber;
    QString m_firmwareVersion;
    int m_totalSteps = 0;
    int m_stepAtMinus45 = 0;
    int m_totalStepsMinus360 = 0;
    int m_maxRange = 0;
    double m_stepAngle = 0.0;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::SensorModel(-1);
    bool m_scrambled = true;
    QVector<QPixmap> m_areaImages;
    SafetyErrorData m_ramErrorData;
    SafetyErrorData m_flashErrorData;
    QDateTime m_errorLogUpdateTime;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    QPointer<AreaTableModel> m_areaModel;
    AreaList m_allAreas;
    EncoderLabels m_encoderPatternLabels;
    EncoderLabels m_encoderPatternExLabels;
    bool m_projectDataOnly = false;
    int m_protectionCount = 1;
};

Q_DECLARE_METATYPE(XmlFileHandler::ImportFailErrors)
Q_DECLARE_METATYPE(XmlFileHandler::AreaUnsupportErrors)
