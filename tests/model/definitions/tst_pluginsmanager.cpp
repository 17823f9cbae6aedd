/*
 * Drives PluginsManager, the single object that holds the definitions of one model and version.
 * init() writes a small plugins folder with two products and points the manager at it, each test
 * switches pairs through setModelAndVersion(), and cleanup() destroys the instance before the
 * folder setting is reset. A replaced checker factory records every pair it is asked for. Later
 * tests let timers fire while files are being read, to show that requests and destruction wait
 * until the running load is finished. The last test leaves the fixture aside and checks the
 * plugins delivered next to the program.
 */
#include "definitionfixture.h"

#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps the pair it was created for, so a test can tell which checker the manager holds. The
// parent goes to the base class, which ties its lifetime to that object.
class RecordingChecker : public AbstractCheckUnSupportSettings
{
public:
    RecordingChecker(int model, int version, QObject *parent)
        : AbstractCheckUnSupportSettings(parent), model(model), version(version) {}
    const int model;
    const int version;
};

// The values differ from the defaults where that matters: isSettingWriteEtherConnectionEnable is
// false because a missing key reads as true. The two area entries differ in case and spaces, and
// the second holds text where a bool belongs, so reading them has to normalise the name and must
// not let "no" override the true. "RT" names a further file, P0/RT.set.
const char *const fullVersion = R"({
    "ReadMaschineModel": {"EtherConnectedReadIntervalWaitTime": 250, "ReCalculationConfigurationID": true},
    "SensorInformation": {"isSettingWriteEtherConnectionEnable": false},
    "SettingEditionModel": [1], "MonitorModel": [2], "MainWindowModel": [3],
    "ReportModel": [{"widget_name": " AreaModel ", "isReferenceSettingToArea": true},
                    {"widget_name": "areamodel", "isReferenceSettingToArea": "no"}],
    "FileTransmitModel": {"SensorSDCardName": "x"},
    "ResponseTime": {"Times": [{"ResponseType": 0, "Files": [{"skipCount": 0, "skipCountFile": "RT"}]}]},
    "ExtendComment": 1
})";

} // namespace

class TestPluginsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstInstanceLoadsModelZeroVersionZero();
    void samePairDoesNothing();
    void defaultVersionAndFallbacks();
    void unknownModelEmptiesProductDataButKeepsResponseTimes();
    void validateModelAndVersion_data();
    void validateModelAndVersion();
    void checkerFollowsThePair();
    void supportedScannerRule_data();
    void supportedScannerRule();
    void instanceIsNotReenteredDuringFirstLoad();
    void destroyedWhileReadingIsDeletedAfterwards_data();
    void destroyedWhileReadingIsDeletedAfterwards();
    void pairAskedForDuringALoadIsAppliedAfterIt();
    void shippedPluginsServeEveryModelAndVersion();

private:
    void write(const QString &name, const QByteArray &text) { QVERIFY(writeDefinitionFile(m_dir->filePath(name), text)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the checker factory, one entry per request, and emptied by init() before each
    // test.
    QList<QPair<int, int>> m_checkerRequests;
};

void TestPluginsManager::initTestCase()
{
    // Installed once for the whole run and shared by every manager created later. The lambda
    // captures this, so the test object has to outlive them.
    UnSupportSettingManager::setCheckerFactory([this](int model, int version, QObject *parent) -> AbstractCheckUnSupportSettings * {
        m_checkerRequests.append(qMakePair(model, version));
        // Version 4 gets no checker, which lets a test see that the manager copes with a factory
        // returning null.
        return version == 4 ? nullptr : new RecordingChecker(model, version, parent);
    });
}

void TestPluginsManager::init()
{
    m_checkerRequests.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Entries meant to be awkward: value "1" is text and does not count as model 1, of the two
    // numeric entries for 1 the later one is used, model 3 names no product, and 5 is not an
    // object at all.
    write("SensorList.set", R"({"sensor_models": [
        {"value": 0, "product": "P0"}, {"value": "1", "product": "Text"}, {"value": 1, "product": "Early"},
        {"value": 1, "product": "P1"}, {"value": 3}, 5], "default_model": 1})");
    write("P0/ProductInformation.set", R"({"information": [{"title": "P0"}], "sensorImagePath": ":/sensors/p0"})");
    write("P0/TemplateProjectList.set", R"({"templates": [{"name": "t"}]})");
    // The default version is 4, not 0, so a test can tell a pair that was asked for from one
    // filled in by default.
    write("P0/VersionList.set", R"({"version_settings": {"versions": [{"value": 0, "versionFile": "V0"},
        {"value": 4, "versionFile": "V4"}], "default_version": 4}})");
    write("P0/V0.set", fullVersion);
    // Both values are text where numbers are expected, so they have to read as 0.
    write("P0/V4.set", R"({"ExtendComment": "1", "ReadMaschineModel": {"EtherConnectedReadIntervalWaitTime": "5"}})");
    write("P0/RT.set", R"({"Data": [{"name": "OnDelay"}]})");
    // This list has no default_version, so asking for the default of model 1 finds nothing to
    // choose.
    write("P1/VersionList.set", R"({"version_settings": {"versions": [{"value": 1, "versionFile": "V1"}]}})");
    write("P1/V1.set", R"({"ExtendComment": 1})");
    // The instance is created on first use inside a test and loads at once, so the folder has to
    // be complete and set before that.
    PluginsManager::setPluginsFolderOverride(m_dir->path());
}

void TestPluginsManager::cleanup()
{
    // The instance goes first, so none is left holding data from the test folder once the override
    // is cleared.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

void TestPluginsManager::firstInstanceLoadsModelZeroVersionZero()
{
    PluginsManager *manager = PluginsManager::instance();
    QCOMPARE(PluginsManager::instance(), manager);
    // The first load takes model 0 and version 0, although the lists name 1 and 4 as their
    // defaults.
    QCOMPARE(manager->model(), 0);
    QCOMPARE(manager->versionType(), 0);
    QCOMPARE(manager->productName(), QStringLiteral("P0"));
    QCOMPARE(manager->information(), (QJsonArray{QJsonObject{{"title", "P0"}}}));
    QCOMPARE(manager->sensorImagePath(), QStringLiteral(":/sensors/p0"));
    QCOMPARE(manager->templates().size(), 1);
    QCOMPARE(manager->versionSettings().value("default_version").toInt(), 4);
    QCOMPARE(manager->sensorList().value("default_model").toInt(), 1);
    QCOMPARE(manager->settingEditionModel(), QJsonArray{1});
    QCOMPARE(manager->monitorModel(), QJsonArray{2});
    QCOMPARE(manager->mainWindowModel(), QJsonArray{3});
    QCOMPARE(manager->reportModel().size(), 2);
    QCOMPARE(manager->fileTransmitModel().value("SensorSDCardName").toString(), QStringLiteral("x"));
    QCOMPARE(manager->etherConnectedReadIntervalWaitTime(), 250);
    QVERIFY(manager->isReCalculationConfigurationID());
    QVERIFY(!manager->isSettingWriteEtherConnectionEnable());
    QCOMPARE(manager->extendComment(), 1);
    QVERIFY(manager->isReferenceSettingToArea());
    // The table comes from P0/RT.set, reached through the ResponseTime entry of the version file.
    // Its Data array holds one row.
    QCOMPARE(manager->responseTimeData(0, false).size(), 1);
    QCOMPARE(manager->connectionType(), NoConnectionType);
    QVERIFY(manager->isSensorSupported());
}

void TestPluginsManager::samePairDoesNothing()
{
    PluginsManager *manager = PluginsManager::instance();
    // The file changes behind the manager's back, so the value 7 will show whether it has been
    // read again.
    write("P0/V0.set", R"({"ExtendComment": 7})");
    manager->setModelAndVersion(0, 0);
    QCOMPARE(manager->extendComment(), 1);
    QCOMPARE(m_checkerRequests.size(), 1); // the manager's own start on (0, 0)

    // Going to another pair and back forces a new read; definitions are not kept from an earlier
    // visit.
    manager->setModelAndVersion(0, 4);
    manager->setModelAndVersion(0, 0);
    QCOMPARE(manager->extendComment(), 7);
}

void TestPluginsManager::defaultVersionAndFallbacks()
{
    PluginsManager *manager = PluginsManager::instance();
    // A version of -1 asks for the product's default, and versionType() then reports the version
    // that was found.
    manager->setModelAndVersion(0, -1);
    QCOMPARE(manager->versionType(), 4);
    // Keys of other types or missing keys give their defaults.
    QCOMPARE(manager->extendComment(), 0);
    QCOMPARE(manager->etherConnectedReadIntervalWaitTime(), 0);
    QVERIFY(!manager->isReCalculationConfigurationID());
    // The one flag here whose default is true, so a missing key must not be treated like the
    // others.
    QVERIFY(manager->isSettingWriteEtherConnectionEnable());
    QVERIFY(!manager->isReferenceSettingToArea());
    QVERIFY(manager->settingEditionModel().isEmpty());
    QVERIFY(manager->fileTransmitModel().isEmpty());
    // No "ResponseTime" in this version: the tables of the last one stay.
    QCOMPARE(manager->responseTimeData(0, false).size(), 1);

    // Model 1 is the later of its two entries; its version list has no default.
    manager->setModelAndVersion(1, -1);
    QCOMPARE(manager->model(), 1);
    QCOMPARE(manager->productName(), QStringLiteral("P1"));
    // Without a default the version stays -1 and no version file applies, so the values below fall
    // back to their defaults.
    QCOMPARE(manager->versionType(), -1);
    QCOMPARE(manager->extendComment(), 0);
    QCOMPARE(manager->sensorImagePath(), QStringLiteral(":/sensors/unknown"));
    QVERIFY(manager->templates().isEmpty());

    manager->setModelAndVersion(1, 1);
    QCOMPARE(manager->extendComment(), 1);
}

void TestPluginsManager::unknownModelEmptiesProductDataButKeepsResponseTimes()
{
    PluginsManager *manager = PluginsManager::instance();
    manager->setModelAndVersion(-1, -1);
    // The unknown number is kept and reported as it was given; it is not replaced by a default
    // model. That replacement is the task of validateModelAndVersion().
    QCOMPARE(manager->model(), -1);
    QCOMPARE(manager->versionType(), -1);
    QVERIFY(manager->productName().isEmpty());
    QVERIFY(manager->information().isEmpty());
    QVERIFY(manager->versionSettings().isEmpty());
    QVERIFY(manager->settingEditionModel().isEmpty());
    // The sensor list belongs to all models, so it survives a switch to an unknown one.
    QVERIFY(!manager->sensorList().isEmpty());
    QCOMPARE(manager->responseTimeData(0, false).size(), 1);

    // Model 3 exists but names no product folder.
    manager->setModelAndVersion(3, 0);
    QVERIFY(manager->productName().isEmpty());
    QVERIFY(manager->settingEditionModel().isEmpty());
}

void TestPluginsManager::validateModelAndVersion_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("expectedModel");
    QTest::addColumn<int>("expectedVersion");
    QTest::newRow("known pair") << 0 << 0 << 0 << 0;
    QTest::newRow("unknown version") << 0 << 2 << 0 << 4;
    // Version 0 does exist for the current model, yet the result is 4: once the model is replaced,
    // the version is replaced by the default too.
    QTest::newRow("unknown model") << 2 << 0 << 1 << 4;
    QTest::newRow("model given only as text") << 5 << 0 << 1 << 4;
    // The version table is the current model's, whatever model is asked about.
    QTest::newRow("known model, version of another") << 1 << 1 << 1 << 4;
}

void TestPluginsManager::validateModelAndVersion()
{
    QFETCH(int, model);
    QFETCH(int, version);
    // Both arguments are changed in place, so the locals hold the corrected pair afterwards.
    PluginsManager::instance()->validateModelAndVersion(model, version);
    QTEST(model, "expectedModel");
    QTEST(version, "expectedVersion");
}

void TestPluginsManager::checkerFollowsThePair()
{
    PluginsManager *manager = PluginsManager::instance();
    auto *checker = dynamic_cast<RecordingChecker *>(manager->unsupportSettingChecker());
    QVERIFY(checker);
    QCOMPARE(checker->model, 0);
    QCOMPARE(checker->version, 0);
    // A QPointer turns null when its object is deleted, so the test can see that the old checker
    // is already gone when the switch returns and not at some later time.
    QPointer<AbstractCheckUnSupportSettings> old = checker;

    manager->setModelAndVersion(0, 4);
    QVERIFY(old.isNull());
    QVERIFY(!manager->unsupportSettingChecker());

    manager->setModelAndVersion(1, -1);
    checker = dynamic_cast<RecordingChecker *>(manager->unsupportSettingChecker());
    QVERIFY(checker);
    QCOMPARE(checker->model, 1);
    QCOMPARE(checker->version, -1);
    // One request per pair, in order, and with the version as it was resolved: -1 stays -1 for a
    // product without a default.
    QCOMPARE(m_checkerRequests, (QList<QPair<int, int>>{{0, 0}, {0, 4}, {1, -1}}));
}

void TestPluginsManager::supportedScannerRule_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("supported");
    // The only refused row: Ethernet, this model and this firmware have to come together. The rows
    // below change one part each and are supported again, so the comparison is exact and depends
    // on case.
    QTest::newRow("ethernet, excluded pair") << 2 << "VT7N-H05RV" << "02.04.01ro" << false;
    QTest::newRow("serial, excluded pair") << 1 << "VT7N-H05RV" << "02.04.01ro" << true;
    QTest::newRow("no link, excluded pair") << 0 << "VT7N-H05RV" << "02.04.01ro" << true;
    QTest::newRow("ethernet, other firmware") << 2 << "VT7N-H05RV" << "02.04.01" << true;
    QTest::newRow("ethernet, case differs") << 2 << "vt7n-h05rv" << "02.04.01ro" << true;
    QTest::newRow("ethernet, other model") << 2 << "VT7N-H05RVA" << "02.04.01ro" << true;
}

void TestPluginsManager::supportedScannerRule()
{
    QFETCH(int, connection);
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, supported);
    PluginsManager *manager = PluginsManager::instance();

    // Every order of the three setters ends in the same answer.
    manager->setConnectionType(KConnectionType(connection));
    manager->setSensorModel(model);
    manager->setFirmwareVersion(firmware);
    QCOMPARE(manager->isSensorSupported(), supported);

    // Clearing both texts lifts the refusal even while the connection stays Ethernet. The second
    // round sets them before the connection, so each setter has to work out the answer from all
    // three values.
    manager->setFirmwareVersion(QString());
    manager->setSensorModel(QString());
    QVERIFY(manager->isSensorSupported());
    manager->setSensorModel(model);
    manager->setFirmwareVersion(firmware);
    manager->setConnectionType(KConnectionType(connection));
    QCOMPARE(manager->isSensorSupported(), supported);

    manager->setConnectionType(SerialConnectionType);
    QVERIFY(manager->isSensorSupported());
}

void TestPluginsManager::instanceIsNotReenteredDuringFirstLoad()
{
    PluginsManager *seenByHandler = nullptr;
    bool ranDuringLoad = false;
    bool loading = true;
    // Queued before the first instance() call. If events ran during that load, the handler would
    // ask for an instance that is still being created.
    QTimer::singleShot(0, this, [&] {
        ranDuringLoad = loading;
        seenByHandler = PluginsManager::instance();
    });
    PluginsManager *manager = PluginsManager::instance();
    loading = false;
    QVERIFY(!ranDuringLoad);
    // Runs the event loop until the handler has fired. That also has to happen before the test
    // returns, because the lambda refers to local variables.
    QTRY_COMPARE(seenByHandler, manager);

    // Later loads may let events run; the instance stays the same one.
    QTimer::singleShot(0, this, [&] { seenByHandler = PluginsManager::instance(); });
    // Cleared so that the pointer stored by the first handler cannot satisfy the comparison below.
    seenByHandler = nullptr;
    manager->setModelAndVersion(0, 4);
    QTRY_COMPARE(seenByHandler, manager);
}

void TestPluginsManager::destroyedWhileReadingIsDeletedAfterwards_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("product");
    // The model stays 0, so the product files are not read again and events can run only before
    // this one read.
    QTest::newRow("one file: the version definition") << 0 << 4 << "P0";
    // The product files and the version definition: events run before each of the four reads.
    QTest::newRow("four files: another model") << 1 << 1 << "P1";
}

void TestPluginsManager::destroyedWhileReadingIsDeletedAfterwards()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, product);
    QPointer<PluginsManager> manager = PluginsManager::instance();
    // Fires while setModelAndVersion() is still reading. Deleting the manager at that moment would
    // pull the object away from under its own method.
    QTimer::singleShot(0, this, [] { PluginsManager::destroyInstance(); });
    manager->setModelAndVersion(model, version);
    QVERIFY(manager); // still alive for the rest of its read
    QCOMPARE(manager->model(), model);
    QCOMPARE(manager->versionType(), version);
    QCOMPARE(manager->productName(), product);
    // The deletion was only put off. QTRY_VERIFY runs the event loop that carries it out.
    QTRY_VERIFY(manager.isNull());

    // A new object that starts again at version 0 and takes over nothing from the destroyed one.
    PluginsManager *fresh = PluginsManager::instance();
    QCOMPARE(fresh->versionType(), 0);
}

void TestPluginsManager::pairAskedForDuringALoadIsAppliedAfterIt()
{
    PluginsManager *manager = PluginsManager::instance();
    QList<QPair<int, int>> seenByHandler;
    // Two requests arrive while the first file of the (0, 4) load is read; the latest wins.
    QTimer::singleShot(0, this, [&] {
        // Only noted at this point. The next call replaces it, so the pair (0, 0) is never loaded.
        manager->setModelAndVersion(0, 0);
        manager->setModelAndVersion(1, 1);
        seenByHandler.append(qMakePair(manager->model(), manager->versionType()));
    });
    // Returns only after the noted pair has been loaded as well, so the checks below need no event
    // loop.
    manager->setModelAndVersion(0, 4);

    // The handler sees the pair of the running load, even though it had just asked for another.
    QCOMPARE(seenByHandler, (QList<QPair<int, int>>{{0, 4}})); // nothing switched under the load
    QCOMPARE(manager->model(), 1);
    QCOMPARE(manager->versionType(), 1);
    QCOMPARE(manager->productName(), QStringLiteral("P1"));
    // Every table is the new product's: nothing of P0's version 4 file is left.
    QCOMPARE(manager->extendComment(), 1);
    // P1 lists one version and P0 lists two, so the size tells whose table this is.
    QCOMPARE(manager->versionSettings().value("versions").toArray().size(), 1);
    QCOMPARE(manager->etherConnectedReadIntervalWaitTime(), 0);
    QCOMPARE(m_checkerRequests.last(), qMakePair(1, 1));
}

void TestPluginsManager::shippedPluginsServeEveryModelAndVersion()
{
    // Undoes what init() set, and has to come before the first instance() call, because that call
    // already loads from the folder.
    PluginsManager::setPluginsFolderOverride(QString());
    PluginsManager *manager = PluginsManager::instance();
    QCOMPARE(manager->pluginsFolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));

    // Every delivered model with its versions. A new plugin needs an entry here.
    const QMap<int, QList<int>> expected{{0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, {1}}, {2, {1, 2}}};
    QList<int> models;
    for (const QJsonValue &entry : manager->sensorList().value("sensor_models").toArray())
        models.append(entry.toObject().value("value").toInt());
    // QMap returns its keys in ascending order, so the sensor list has to be complete and sorted
    // by value as well.
    QCOMPARE(models, expected.keys());

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        manager->setModelAndVersion(it.key(), -1);
        QVERIFY2(!manager->productName().isEmpty(), qPrintable(QString::number(it.key())));
        QVERIFY(!manager->information().isEmpty());
        QVERIFY(manager->versionSettings().value("versions").isArray());
        QList<int> versions;
        for (const QJsonValue &entry : manager->versionSettings().value("versions").toArray())
            versions.append(entry.toObject().value("value").toInt());
        QCOMPARE(versions, it.value());
        // The version resolved from -1 has to be one that the product really lists.
        QVERIFY(versions.contains(manager->versionType()));

        for (int version : it.value()) {
            // Names the pair in failure messages, since a plain line number would not tell which
            // round of the loops failed.
            const QString where = QStringLiteral("model %1 version %2").arg(it.key()).arg(version);
            manager->setModelAndVersion(it.key(), version);
            QHash<QString, QJsonObject> profiles;
            // Names are trimmed and lowered before use as keys, so spelling differences in the
            // files do not matter. Of two entries with the same name, the later one stays.
            for (const QJsonValue &entry : manager->reportModel())
                profiles.insert(entry.toObject().value("widget_name").toString().trimmed().toLower(), entry.toObject());
            QVERIFY2(profiles.contains(QStringLiteral("areamodel")), qPrintable(where));
            // The general report page: FSoE address on MZC only, retransmission time on RVA 2 only,
            // Ethernet information where the configuration holds the scanner's address (not on the
            // MZC, nor on the low-cost RV firmware 2.3 and 2.4).
            const QJsonObject general = profiles.value(QStringLiteral("generalmodel"));
            // Checked before the value, because toBool() also gives false for a missing key, which
            // would pass unnoticed where false is expected.
            QVERIFY2(general.value("isFSoESlaveAddressVisible").isBool(), qPrintable(where));
            QCOMPARE(general.value("isFSoESlaveAddressVisible").toBool(), it.key() == 1);
            // Here a missing key counts as visible, through the default of true. For example,
            // model 0 with version 6 has to say false explicitly.
            QCOMPARE(general.value("isEthernetInformationVisible").toBool(true),
                     !(it.key() == 1 || (it.key() == 0 && (version == 6 || version == 8))));
            QVERIFY2(general.value("isTCPRetransmissonTimeVisible").isBool(), qPrintable(where));
            QCOMPARE(general.value("isTCPRetransmissonTimeVisible").toBool(), it.key() == 2 && version == 2);
            // The function report page: every flag a bool; rows only where the configuration holds them.
            const QJsonObject functions = profiles.value(QStringLiteral("functionmodel"));
            // The name and 13 flags. A flag added to or dropped from one file fails here, so this
            // number has to change together with all the files.
            QCOMPARE(functions.size(), 14);
            for (auto flag = functions.constBegin(); flag != functions.constEnd(); ++flag)
                QVERIFY2(flag.key() == QLatin1String("widget_name") || flag.value().isBool(), qPrintable(where));
            QCOMPARE(functions.value("isUdpSettingVisible").toBool(), it.key() == 1);
            QCOMPARE(functions.value("isUseHWInput").toBool(), it.key() == 1);
            QCOMPARE(functions.value("isEdmSettingVisible").toBool(), it.key() != 1);
            QCOMPARE(functions.value("isContamiWarningVisible").toBool(), it.key() == 2);
            QCOMPARE(functions.value("isInputModeTypeVisible").toBool(), it.key() == 2 && version == 2);
            QCOMPARE(functions.value("isRVCompatibleModeVisible").toBool(), it.key() == 2 && version == 2);
            QVERIFY2(manager->isSettingWriteEtherConnectionEnable(), qPrintable(where));
            for (bool rain : {false, true}) {
                // Asked with both values of the second argument; each must give the same two rows
                // with the same defaults.
                const QJsonArray params = manager->responseTimeData(0, rain);
                QVERIFY2(params.size() == 2, qPrintable(where));
                const QJsonObject onDelay = params.at(0).toObject();
                const QJsonObject offDelay = params.at(1).toObject();
                QCOMPARE(onDelay.value("name").toString(), QStringLiteral("OnDelay"));
                QCOMPARE(onDelay.value("default_value").toInt(), 9);
                QCOMPARE(offDelay.value("name").toString(), QStringLiteral("OffDelay"));
                QCOMPARE(offDelay.value("default_value").toInt(), 2);
                // The default of 9 has to stay below the number of items offered.
                QVERIFY(onDelay.value("values").toObject().value("items_count").toInt() > 9);
            }
        }
    }
}

// Creates a QCoreApplication without a GUI. The timers and applicationDirPath() used above depend
// on it.
QTEST_GUILESS_MAIN(TestPluginsManager)
#include "tst_pluginsmanager.moc"
