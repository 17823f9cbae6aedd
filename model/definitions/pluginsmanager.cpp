/*
 * Reads the sensor list, then the product files of the current model, then the definition file of
 * the current version, and answers queries from the JSON it keeps. Each stage needs the one
 * before: the model's entry names the product folder, the version's entry the definition file.
 * Later changes of the pair enter through setModelAndVersion. Those reads may run events, so
 * m_loadDepth counts them, and while it is above zero new pairs and destruction wait for endLoad.
 * The connected device's link, model and firmware are tracked apart from the loaded pair.
 */
#include "model/definitions/pluginsmanager.h"

#include "model/regions/regionfactory.h"
#include "model/definitions/unsupportsettingmanager.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace {

PluginsManager *s_instance = nullptr;

QString &pluginsFolderOverride()
{
    // A local static is built on first use, so the order in which global objects are initialised
    // does not matter.
    static QString folder;
    return folder;
}

// Fills table from the objects of entries whose "value" is a number.
void fillTable(QHash<int, QJsonObject> &table, const QJsonArray &entries)
{
    // Entries of the previous product must not survive. Where two entries share a number, the
    // later one replaces the earlier.
    table.clear();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        const QJsonValue value = object.value(QStringLiteral("value"));
        if (value.isDouble())
            table.insert(value.toInt(), object);
    }
}

} // namespace

PluginsManager *PluginsManager::instance()
{
    if (!s_instance) {
        // Published before loading, so a handler that asks for the instance while the
        // files are read gets this one instead of starting a second. The first load also
        // lets no events run at all.
        s_instance = new PluginsManager;
        PluginsManager *manager = s_instance;
        // The loads below do not raise m_loadDepth, so a handler running between two files could
        // start another load or delete the instance at once.
        manager->m_loader.setProcessEvents(false);
        manager->m_responseTime.loader().setProcessEvents(false);
        manager->loadSensorList();
        manager->loadProductFiles();
        manager->loadVersionDefinition();
        manager->setModelAndVersion(manager->m_model, manager->m_version);
        manager->m_loader.setProcessEvents(true);
        manager->m_responseTime.loader().setProcessEvents(true);
    }
    return s_instance;
}

void PluginsManager::destroyInstance()
{
    PluginsManager *manager = s_instance;
    // Cleared before the depth check, so the next instance() call builds a new manager even while
    // this one is still finishing its read.
    s_instance = nullptr;
    if (manager && manager->m_loadDepth > 0) {
        // Asked from an event handler while this instance is still reading its files: it is
        // deleted after that read has returned. Its deletion is posted only then, since the
        // events run before the next file of the same read would carry out one posted now.
        manager->m_destroyRequested = true;
        return;
    }
    delete manager;
}

void PluginsManager::setPluginsFolderOverride(const QString &folder)
{
    pluginsFolderOverride() = folder;
}

PluginsManager::PluginsManager()
    : m_sensorListFileName(QStringLiteral("SensorList.set"))
    , m_productInformationFileName(QStringLiteral("ProductInformation.set"))
    , m_templateListFileName(QStringLiteral("TemplateProjectList.set"))
    , m_versionListFileName(QStringLiteral("VersionList.set"))
{
    // The override is read once, here; changing it later does not move an existing instance.
    m_pluginsFolder = pluginsFolderOverride().isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")
        : pluginsFolderOverride();
    m_unsupportSettingManager = new UnSupportSettingManager(this);
}

PluginsManager::~PluginsManager()
{
    // After a postponed destruction s_instance may already point to a newer manager, which must
    // stay published.
    if (s_instance == this)
        s_instance = nullptr;
}

void PluginsManager::loadSensorList()
{
    m_sensorList = m_loader.load(m_pluginsFolder + QLatin1Char('/') + m_sensorListFileName);
    fillTable(m_models, m_sensorList.value(QStringLiteral("sensor_models")).toArray());
    const QJsonValue defaultModel = m_sensorList.value(QStringLiteral("default_model"));
    if (defaultModel.isDouble())
        m_defaultModel = defaultModel.toInt();
}

QString PluginsManager::productFilePath(const QString &fileName) const
{
    return m_pluginsFolder + QLatin1Char('/') + productName() + QLatin1Char('/') + fileName;
}

void PluginsManager::loadProductFiles()
{
    m_productInformation = m_loader.load(productFilePath(m_productInformationFileName));
    m_templateList = m_loader.load(productFilePath(m_templateListFileName));
    m_versionList = m_loader.load(productFilePath(m_versionListFileName));
    // versionSettings() reads m_versionList, so this has to follow the load above.
    const QJsonObject settings = versionSettings();
    fillTable(m_versions, settings.value(QStringLiteral("versions")).toArray());
    const QJsonValue defaultVersion = settings.value(QStringLiteral("default_version"));
    // Without a numeric default, -1 replaces the previous product's value, so that one cannot leak
    // into this product.
    m_defaultVersion = defaultVersion.isDouble() ? defaultVersion.toInt() : -1;
}

void PluginsManager::loadVersionDefinition()
{
    // An unlisted version gives an empty file name, so the path ends in "/.set".
    const QJsonValue file = m_versions.value(m_version).value(QStringLiteral("versionFile"));
    const QString product = productName();
    m_versionDefinition = m_loader.load(productFilePath(file.toString() + QStringLiteral(".set")));

    if (m_versionDefinition.contains(QStringLiteral("ResponseTime"))) {
        m_responseTime.load(m_pluginsFolder + QLatin1Char('/') + product,
                            m_versionDefinition.value(QStringLiteral("ResponseTime")).toObject());
    }

    const QJsonValue extend = m_versionDefinition.value(QStringLiteral("ExtendComment"));
    m_extendComment = extend.isDouble() ? extend.toInt() : 0;

    // Reset first, since the new definition may have no area entry. Names match after trimming and
    // lowercasing, so " AreaModel " counts; with several matches the last boolean wins.
    m_referenceSettingToArea = false;
    for (const QJsonValue &entry : reportModel()) {
        const QJsonObject object = entry.toObject();
        const QString widget = object.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        const QJsonValue reference = object.value(QStringLiteral("isReferenceSettingToArea"));
        if (widget == QLatin1String("areamodel") && reference.isBool())
            m_referenceSettingToArea = reference.toBool();
    }
}

void PluginsManager::setModelAndVersion(int model, int version)
{
    // A single slot is enough because only the latest request counts: asking for (2, 1) and then
    // (3, 0) during a read leaves (3, 0) for endLoad.
    if (m_loadDepth > 0) {
        m_hasPendingPair = true;
        m_pendingModel = model;
        m_pendingVersion = version;
        return;
    }
    loadModelAndVersion(model, version);
}

// Pairs every ++m_loadDepth. A nested call, such as responseTimeData from a handler during a load,
// only lowers the depth from 2 to 1 and leaves the pending pair to the outermost call.
void PluginsManager::endLoad()
{
    // Pairs asked for meanwhile are loaded while the outermost read is still held, so that
    // nothing below deletes the instance under them.
    while (m_loadDepth == 1 && m_hasPendingPair && s_instance == this) {
        // Cleared before applying: the reads in applyModelAndVersion can run a handler that stores
        // another pair, and the loop then picks that one up. Once the instance is no longer the
        // published one, the loop stops and loads nothing more.
        m_hasPendingPair = false;
        if (m_pendingVersion != m_version || m_pendingModel != m_model)
            applyModelAndVersion(m_pendingModel, m_pendingVersion);
    }
    if (--m_loadDepth == 0 && m_destroyRequested)
        deleteLater();
}

void PluginsManager::loadModelAndVersion(int model, int version)
{
    // Compares the version as given, so -1 gets past this test when the current version is 3, even
    // if 3 is the default; applyModelAndVersion then resolves it and reads no files.
    if (version == m_version && model == m_model)
        return;

    ++m_loadDepth;
    applyModelAndVersion(model, version);
    endLoad();
}

void PluginsManager::applyModelAndVersion(int model, int version)
{
    bool modelChanged = false;
    if (model != m_model) {
        // Set before loading, because productFilePath() derives the folder from m_model.
        m_model = model;
        loadProductFiles();
        modelChanged = true;
    }
    // Resolved only after the product files are loaded, so that -1 means the default of the new
    // model and not of the old one.
    if (version == -1)
        version = m_defaultVersion;
    // A changed model needs a reload even when the version number stays the same: version 1 of
    // another product is another file.
    if (modelChanged || version != m_version) {
        m_version = version;
        loadVersionDefinition();
    }
    // Local copies are passed, so nothing the callee does to its arguments can alter the current
    // pair.
    int selectedModel = m_model;
    int selectedVersion = m_version;
    if (m_unsupportSettingManager)
        m_unsupportSettingManager->setModelAndVersion(selectedModel, selectedVersion);
}

// The version is checked against the table of the currently loaded model, whatever model is passed
// in. The default version put in may be -1, which setModelAndVersion accepts and resolves.
void PluginsManager::validateModelAndVersion(int &model, int &version) const
{
    if (!m_models.contains(model)) {
        model = m_defaultModel;
        version = m_defaultVersion;
    } else if (!m_versions.contains(version)) {
        version = m_defaultVersion;
    }
}

QString PluginsManager::productName() const
{
    // An unlisted model yields an empty entry and so an empty name, which makes productFilePath()
    // point into the plugins folder itself.
    const QJsonValue product = m_models.value(m_model).value(QStringLiteral("product"));
    return product.isString() ? product.toString() : QString();
}

QJsonArray PluginsManager::information() const
{
    return m_productInformation.value(QStringLiteral("information")).toArray();
}

QString PluginsManager::sensorImagePath() const
{
    const QJsonValue path = m_productInformation.value(QStringLiteral("sensorImagePath"));
    return path.isString() ? path.toString() : QStringLiteral(":/sensors/unknown");
}

QJsonArray PluginsManager::templates() const
{
    return m_templateList.value(QStringLiteral("templates")).toArray();
}

QJsonObject PluginsManager::versionSettings() const
{
    return m_versionList.value(QStringLiteral("version_settings")).toObject();
}

QJsonArray PluginsManager::settingEditionModel() const
{
    return m_versionDefinition.value(QStringLiteral("SettingEditionModel")).toArray();
}

QJsonArray PluginsManager::monitorModel() const
{
    return m_versionDefinition.value(QStringLiteral("MonitorModel")).toArray();
}

QJsonArray PluginsManager::reportModel() const
{
    return m_versionDefinition.value(QStringLiteral("ReportModel")).toArray();
}

QJsonArray PluginsManager::mainWindowModel() const
{
    return m_versionDefinition.value(QStringLiteral("MainWindowModel")).toArray();
}

QJsonObject PluginsManager::fileTransmitModel() const
{
    return m_versionDefinition.value(QStringLiteral("FileTransmitModel")).toObject();
}

QJsonObject PluginsManager::readMachineModel() const
{
    return m_versionDefinition.value(QStringLiteral("ReadMaschineModel")).toObject();
}

int PluginsManager::etherConnectedReadIntervalWaitTime() const
{
    const QJsonValue wait = readMachineModel().value(QStringLiteral("EtherConnectedReadIntervalWaitTime"));
    return wait.isDouble() ? wait.toInt() : 0;
}

bool PluginsManager::isReCalculationConfigurationID() const
{
    return readMachineModel().value(QStringLiteral("ReCalculationConfigurationID")).toBool(false);
}

bool PluginsManager::isSettingWriteEtherConnectionEnable() const
{
    // A missing entry counts as enabled, unlike ReCalculationConfigurationID, where it counts as
    // off.
    return m_versionDefinition.value(QStringLiteral("SensorInformation")).toObject()
        .value(QStringLiteral("isSettingWriteEtherConnectionEnable")).toBool(true);
}

AbstractCheckUnSupportSettings *PluginsManager::unsupportSettingChecker() const
{
    return m_unsupportSettingManager ? m_unsupportSettingManager->checker() : nullptr;
}

QJsonArray PluginsManager::responseTimeData(int scanSkipCount, bool rainFilter)
{
    // Held like a load, so that a handler run by file reads inside data() can neither switch the
    // pair nor delete the instance halfway.
    ++m_loadDepth;
    const QJsonArray model = m_responseTime.data(scanSkipCount, rainFilter);
    // The result is taken before this call, since endLoad may load a pending pair; the caller gets
    // the data of the pair that was current when it asked.
    endLoad();
    return model;
}

void PluginsManager::setMasterSlaveEnabled(bool enabled)
{
    m_responseTime.setMasterSlaveEnabled(enabled);
}

void PluginsManager::setCurrentDevice(int device)
{
    m_responseTime.setCurrentDevice(device);
}

void PluginsManager::setSlaveOutputsUsed(bool used)
{
    m_responseTime.setSlaveOutputsUsed(used);
}

void PluginsManager::setConnectionType(const KConnectionType &type)
{
    m_connectionType = type;
    updateSensorSupported();
}

void PluginsManager::setSensorModel(const QString &model)
{
    m_deviceModel = model;
    updateSensorSupported();
}

void PluginsManager::setFirmwareVersion(const QString &firmware)
{
    m_deviceFirmware = firmware;
    updateSensorSupported();
}

void PluginsManager::updateSensorSupported()
{
    // Each of the three setters recomputes this from all three values, so they may be called in
    // any order; between calls the result can mix old and new values.
    m_sensorSupported = isSupportedOnLink(m_connectionType, m_deviceModel, m_deviceFirmware);
}

AbstractRegionFactory *PluginsManager::createRegionFactory(AbstractRegionFactory *oldFactory)
{
    // The caller's old pointer is invalid from here on, even when no new factory is returned; null
    // is accepted.
    delete oldFactory;
    return RegionFactory::createForModel(m_model);
}

bool PluginsManager::isSupportedModelFirmware(const QString &model, const QString &firmware)
{
    return !(model == QLatin1String(UnsupportedModel) && firmware == QLatin1String(UnsupportedFirmware));
}

bool PluginsManager::isSupportedOnLink(KConnectionType type, const QString &model, const QString &firmware)
{
    // On other link types the pair is not looked at. Over Ethernet both strings must match to be
    // refused, so the same model with firmware ending in "RO" instead of "ro" is supported.
    return type != EthernetConnectionType || isSupportedModelFirmware(model, firmware);
}
