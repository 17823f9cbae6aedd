#pragma once

#include "model/records/kconnectiontype.h"
#include "model/definitions/pluginloader.h"
#include "model/definitions/responsetimeplugin.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

class AbstractCheckUnSupportSettings;
class AbstractRegionFactory;
class UnSupportSettingManager;

// The process-wide product profile: the current scanner model and firmware version and
// everything the definition files of the plugins folder say about that pair.
class PluginsManager : public QObject
{
    Q_OBJECT

public:
    static PluginsManager *instance();
    static void destroyInstance();

    // Root folder of the definition files for instances created from now on; empty restores
    // the plugins folder beside the executable. For tests that bring their own files.
    static void setPluginsFolderOverride(const QString &folder);

    // Loads the definition files of the pair. Files are read while events run; a request
    // made meanwhile (from an event handler) is kept, the latest one only, and applied once
    // the running load has ended, so the tables never mix two products.
    void setModelAndVersion(int model, int version);
    void validateModelAndVersion(int &model, int &version) const;

    int model() const { return m_model; }
    int versionType() const { return m_version; }
    QString productName() const;
    QString pluginsFolder() const { return m_pluginsFolder; }

    QJsonObject sensorList() const { return m_sensorList; }
    QJsonArray information() const;
    QString sensorImagePath() const;
    QJsonArray templates() const;
    QJsonObject versionSettings() const;

    QJsonArray settingEditionModel() const;
    QJsonArray monitorModel() const;
    QJsonArray reportModel() const;
    QJsonArray mainWindowModel() const;
    QJsonObject fileTransmitModel() const;

    int etherConnectedReadIntervalWaitTime() const;
    bool isReCalculationConfigurationID() const;
    bool isSettingWriteEtherConnectionEnable() const;
    int extendComment() const { return m_extendComment; }
    bool isReferenceSettingToArea() const { return m_referenceSettingToArea; }

    AbstractCheckUnSupportSettings *unsupportSettingChecker() const;

    // Deletes the old factory (if any) and returns a new one for the current model, or none
    // for a model without factory; the caller owns the result.
    AbstractRegionFactory *createRegionFactory(AbstractRegionFactory *oldFactory);

    QJsonArray responseTimeData(int scanSkipCount, bool rainFilter);
    void setMasterSlaveEnabled(bool enabled);
    void setCurrentDevice(int device);
    void setSlaveOutputsUsed(bool used);

    void setConnectionType(const KConnectionType &type);
    KConnectionType connectionType() const { return m_connectionType; }
    void setSensorModel(const QString &model);
    void setFirmwareVersion(const QString &firmware);
    bool isSensorSupported() const { return m_sensorSupported; }
    // The one model and firmware pair whose Ethernet replies carry no usable CRC: such a
    // scanner is not supported on an Ethernet link (exact, case-sensitive match).
    static constexpr char UnsupportedModel[] = "VT7N-H05RV";
    static constexpr char UnsupportedFirmware[] = "02.04.01ro";
    static bool isSupportedModelFirmware(const QString &model, const QString &firmware);
    // Whether a scanner of that model and firmware is supported on the link type.
    static bool isSupportedOnLink(KConnectionType type, const QString &model, const QString &firmware);

private:
    PluginsManager();
    ~PluginsManager() override;

    void loadSensorList();
    void loadProductFiles();
    void loadVersionDefinition();
    void updateSensorSupported();
    void loadModelAndVersion(int model, int version);
    void applyModelAndVersion(int model, int version);
    void endLoad();
    QString productFilePath(const QString &fileName) const;
    QJsonObject readMachineModel() const;

    PluginLoader m_loader;
    QString m_pluginsFolder;
    QString m_sensorListFileName;
    QString m_productInformationFileName;
    QString m_templateListFileName;
    QString m_versionListFileName;
    int m_version = 0;
    int m_model = 0;
    ResponseTimePlugin m_responseTime;
    QPointer<UnSupportSettingManager> m_unsupportSettingManager;
    QString m_deviceModel;
    QString m_deviceFirmware;
    KConnectionType m_connectionType = NoConnectionType;
    bool m_sensorSupported = true;
    QJsonObject m_sensorList;
    QJsonObject m_productInformation;
    QJsonObject m_templateList;
    QJsonObject m_versionList;
    QJsonObject m_versionDefinition;
    QHash<int, QJsonObject> m_models;
    int m_defaultModel = 0;
    QHash<int, QJsonObject> m_versions;
    int m_defaultVersion = -1;
    int m_extendComment = 0;
    bool m_referenceSettingToArea = false;
    // Reads in progress; files are read while events run, and a handler may ask to destroy
    // the instance meanwhile.
    int m_loadDepth = 0;
    // Destroyed by a handler during a read: deleted after the outermost read has returned.
    bool m_destroyRequested = false;
    // The latest pair asked for while a read was in progress.
    bool m_hasPendingPair = false;
    int m_pendingModel = 0;
    int m_pendingVersion = 0;
};
