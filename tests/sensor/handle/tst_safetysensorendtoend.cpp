#include "emulatorlink.h"
#include "handletestsupport.h"
#include "shortreadpause.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/generalsetting.h"
#include "model/records/sensingsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/edmsetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/protocol/safetyprotocol_t05.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int rows = 4;
constexpr int textWidth = 128;

// Every step of the region at the given distance (mm); false when the region's text has no
// points to change, so that a region is never left as it was without the test noticing.
bool setDistance(AbstractRegionObject &region, int distance)
{
    QString text = region.content();
    const int points = text.indexOf(QStringLiteral("Points="));
    if (points < 0)
        return false;
    const int steps = text.mid(points).count(QLatin1Char('|'));
    text.truncate(points);
    text += QStringLiteral("Points=");
    for (int i = 0; i < steps; ++i)
        text += QStringLiteral("|1,%1").arg(distance);
    region.setContent(text, QStringList());
    return steps > 0;
}

// A text of the full field width that ends in a visible character.
QString fullText(QChar first)
{
    QString text;
    for (int i = 0; i < textWidth; ++i)
        text += QChar(first.unicode() + i % 20);
    return text;
}

// The configuration as the scanner would receive it: every settings block and every
// region write, in order.
QList<QByteArray> wireForm(SafetyProtocol *protocol, SafetyData::SafetySensorSettings *settings,
                           SafetySensor::AreaVector areas)
{
    QList<QByteArray> requests;
    for (int type : protocol->parameterTypes()) {
        auto block = SafetyCommandGenerator::SensorParamType(type);
        requests << protocol->generator()->writeSettingCommand(block, settings, areas, false);
    }
    if (auto *t05 = qobject_cast<SafetyProtocol_t05 *>(protocol))
        requests << t05->areaWriteCommands(settings, &areas, false);
    return requests;
}

} // namespace

// A whole configuration written to the emulated scanner through the handle and read back,
// over loopback TCP and over the pty, for every firmware generation.
class TestSafetySensorEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void faultyWrites_data();
    void faultyWrites();
    void mutingRegionWithoutMasterRefused();
    void laserOffAreaWritten_data();
    void laserOffAreaWritten();
    void ownRowsReadAsHistoryKeepingRows_data();
    void ownRowsReadAsHistoryKeepingRows();

private:
    QTemporaryDir m_definitions;

    // Reads the whole configuration; the published settings or null.
    SafetyData::SafetySensorSettings *readAll(HandleOnEmulator &h);
    void connectAndSelect(HandleOnEmulator &h, int versionType, SensorTypeInformation::SensorModel model);
    void runOwnRows(EmulatorModel emulated, int versionType, bool serial, bool keepHistory,
                    QList<QStringList> *contents, QList<QByteArray> *writes);
};

void TestSafetySensorEndToEnd::initTestCase()
{
    QVERIFY(m_definitions.isValid());
    const QString shipped = PluginsManager::instance()->pluginsFolder();
    QVERIFY(ShortReadPause::copyDefinitions(shipped, m_definitions.path()) > 0);
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(m_definitions.path());
    for (auto model : {SensorTypeInformation::RV, SensorTypeInformation::RVA}) {
        PluginsManager::instance()->setModelAndVersion(int(model), 2);
        QCOMPARE(PluginsManager::instance()->etherConnectedReadIntervalWaitTime(), ShortReadPause::milliseconds);
    }
}

void TestSafetySensorEndToEnd::cleanupTestCase()
{
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

void TestSafetySensorEndToEnd::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("muting");
    for (int type : {0, 2, 4, 5, 6, 7, 8})
        QTest::addRow("RV %d over TCP", type) << int(EmulatorModel::RV) << type << false << false;
    for (int type : {1, 2})
        QTest::addRow("RVA %d over TCP", type) << int(EmulatorModel::RVA) << type << false << false;
    QTest::newRow("MZC over TCP") << int(EmulatorModel::MZC) << 1 << false << false;
    for (int type : {5, 7})
        QTest::addRow("RV %d over the pty", type) << int(EmulatorModel::RV) << type << true << false;
    QTest::newRow("RVA 2 over the pty") << int(EmulatorModel::RVA) << 2 << true << false;
    QTest::newRow("MZC over the pty") << int(EmulatorModel::MZC) << 1 << true << false;
    // Muting switched on: every protection region has its muting region.
    for (int type : {0, 2, 4, 5, 6, 7, 8})
        QTest::addRow("RV %d with muting over TCP", type) << int(EmulatorModel::RV) << type << false << true;
    for (int type : {1, 2})
        QTest::addRow("RVA %d with muting over TCP", type) << int(EmulatorModel::RVA) << type << false << true;
    for (int type : {4, 7})
        QTest::addRow("RV %d with muting over the pty", type) << int(EmulatorModel::RV) << type << true << true;
    QTest::newRow("RVA 2 with muting over the pty") << int(EmulatorModel::RVA) << 2 << true << true;
}

void TestSafetySensorEndToEnd::connectAndSelect(HandleOnEmulator &h, int versionType,
                                               SensorTypeInformation::SensorModel model)
{
    // As the main window: every object on the link, the version read, then the pair.
    QSignalSpy version(h.sensor.get(), &SafetySensor::versionReadDone);
    QVERIFY(h.sensor->readVersion());
    QVERIFY(version.wait(TestWaits::eventMs));
    const QByteArrayList text = version.first().first().value<QByteArrayList>();
    QVERIFY(!text.isEmpty());
    h.sensor->setVersionType(versionType, model);
    h.sensor->unsetUnsupportConnection();
}

SafetyData::SafetySensorSettings *TestSafetySensorEndToEnd::readAll(HandleOnEmulator &h)
{
    QSignalSpy settings(h.sensor.get(), &SafetySensor::sensorSettingsReady);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
    h.sensor->readConfiguration();
    if (!ended.wait(TestWaits::operationMs) || settings.isEmpty())
        return nullptr;
    return settings.first().first().value<SafetyData::SafetySensorSettings *>();
}

void TestSafetySensorEndToEnd::roundTrip()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(bool, muting);
    const auto emulated = EmulatorModel(model);
    const SensorTypeInformation::SensorModel sensorModel = handleModel(emulated);

    // The first pair of the handle until the version is known.
    HandleOnEmulator h(emulated, versionType, serial);
    QVERIFY(h.ready);
    h.sensor->setVersionType(1, SensorTypeInformation::RV);
    QVERIFY(h.reconnect(false));
    connectAndSelect(h, versionType, sensorModel);
    if (QTest::currentTestFailed())
        return;

    if (emulated == EmulatorModel::MZC) {
        // No protocol object drives an MZC: nothing goes out.
        h.sensor->setVersionType(1, SensorTypeInformation::MZC);
        h.emulator->clearRecords();
        SafetyData::SafetySensorSettings settings;
        QVERIFY(!h.sensor->writeConfiguration({}, &settings));
        // The '#' set keeps the link: its marker reply comes after anything the call sent.
        QVERIFY(h.passSharpMarker());
        QVERIFY(h.requestsBeforeMarker().isEmpty());
        return;
    }

    PluginsManager::instance()->setModelAndVersion(int(sensorModel), versionType);
    QVERIFY(h.enterSettingMode());
    AreaTableModel *table = h.sensor->areaModel();
    QVERIFY(table);
    table->setRegionCount(3);
    table->setItemCount(rows);
    table->setupReferenceArea(false);
    SafetyData::SafetySensorSettings own;
    h.sensor->setSensorSettings(&own);
    SafetyData::SafetySensorSettings *first = readAll(h);
    QVERIFY(first);

    // The changed configuration: full-length texts, every region at new distances.
    SafetyData::SafetySensorSettings written(*first);
    written.generalSetting()->setProductID(fullText(QLatin1Char('A')));
    written.generalSetting()->setUserName(fullText(QLatin1Char('a')));
    // Blocks away from their defaults: the area input delay, the first EDM and interlock
    // pair, and the Ethernet address where the firmware reads it with the configuration.
    written.sensingSetting()->setAreaInputDelay(2);
    written.edmSetting(Protection1)->setEnabled(true);
    written.edmSetting(Protection1)->setOnDelay(2);
    written.edmSetting(Protection1)->setOffDelay(1);
    written.interlockSetting(Protection1)->setEnabled(true);
    written.interlockSetting(Protection1)->setDelay(2);
    // The low-cost firmware reads no address block with the configuration.
    const bool addressRead = !(emulated == EmulatorModel::RV && (versionType == 6 || versionType == 8));
    if (addressRead) {
        written.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
        written.ipAddressSetting()->setSubnetMask(QStringLiteral("255.255.240.0"));
        written.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.1.2.254"));
    }
    // The encoder tables, switched on: pulses per encoder and the tolerance between them.
    if (EncoderInputSetting *encoder = written.encoderInputSetting()) {
        encoder->setEnabled(true);
        QList<int> pulses = encoder->encoderPulse();
        for (int i = 0; i < pulses.size(); ++i)
            pulses[i] += 10 * (i + 1);
        encoder->setEncoderPulse(pulses);
        encoder->setErrorTolerance(encoder->errorTolerance() + 1);
    }
    // The reference monitor on, away from its defaults; its area gets a region below.
    written.referenceMonitorSetting()->setEnabled(true);
    written.referenceMonitorSetting()->setTolerance(150);
    written.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    if (muting) {
        written.auxiliarySetting()->setMutingEnabled(true);
        for (MutingSetting *entry : written.mutingSettings())
            entry->setEnabled(true);
    }
    SafetySensor::AreaVector areas = h.sensor->areas();
    // The reference area and the scanner's active areas.
    QVERIFY(areas.size() >= 2);
    int distance = 1000;
    int mutingRegions = 0;
    for (const QSharedPointer<AreaObject> &area : qAsConst(areas)) {
        if (area->areaType() == AreaObject::NormalAreaType) {
            for (auto kind : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
                if (area->regionCount(kind) == 0)
                    area->addRegion(kind);
            }
            area->setMutingEnabled(muting);
            mutingRegions += area->regionCount(RegionType::MutingRegion);
            QCOMPARE(area->regionCount(RegionType::MutingRegion),
                     muting ? area->regionCount(RegionType::ProtectionRegion) : 0);
        } else if (area->isReferenceArea() && area->regionCount(RegionType::ReferenceRegion) == 0) {
            area->addRegion(RegionType::ReferenceRegion);
        }
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            QVERIFY2(setDistance(*area->regionAt(i), distance), qPrintable(area->regionAt(i)->content()));
            distance += 250;
        }
    }
    // The identifiers of the new configuration, as the edit flow stores them before writing.
    const QPair<QString, QString> ids = h.sensor->configurationIds(&written, areas);
    written.generalSetting()->setConfigurationID(ids.first);
    written.generalSetting()->setConfigurationIDNotFull(ids.second);
    SafetyProtocol *protocol = h.sensor->currentProtocol();
    const QList<QByteArray> expected = wireForm(protocol, &written, areas);
    QVERIFY(expected != wireForm(protocol, first, areas));
    int mutingWrites = 0;
    for (const QByteArray &request : expected)
        mutingWrites += request.startsWith("MW") ? 1 : 0;
    QCOMPARE(mutingWrites, mutingRegions);
    const QMap<QByteArray, QByteArray> before = h.emulator->deviceState().committed();

    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy restarted(h.emulator.get(), &ScannerEmulator::restartFinished);
    QVERIFY(h.sensor->writeConfiguration(areas, &written));
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().first().toInt() == SafetyProtocolCommand::Confirm,
                             60000);
    QVERIFY(restarted.count() > 0 || restarted.wait(TestWaits::eventMs));
    const QMap<QByteArray, QByteArray> committed = h.emulator->deviceState().committed();
    QVERIFY(committed != before);
    // The scanner keeps each muting region as its write carried it.
    for (const QByteArray &request : expected) {
        if (request.startsWith("MW"))
            QCOMPARE(committed.value("M" + request.mid(2, 3)), request.mid(5));
    }
    if (h.linkDroppedByRestart()) {
        // The restart dropped the link: connected again as the first time.
        h.sensor->setVersionType(1, SensorTypeInformation::RV);
        QVERIFY(h.reconnect(false));
        connectAndSelect(h, versionType, sensorModel);
    }
    QVERIFY(h.enterSettingMode());

    SafetyData::SafetySensorSettings *second = readAll(h);
    QVERIFY(second);
    // An RV whose firmware stores the identifiers gives back the ones written; the RVA's are
    // computed anew from the replies of the read and must come out the same.
    GeneralSetting *general = second->generalSetting();
    if (emulated == EmulatorModel::RVA || !general->configurationID().isEmpty()) {
        // With muting on, the replies come in another order than the write sent the blocks
        // (every warning region, then the muting regions); the identifiers still match.
        QCOMPARE(general->configurationID(), ids.first);
        QCOMPARE(general->configurationIDNotFull(), ids.second);
    }
    general->setConfigurationID(ids.first);
    general->setConfigurationIDNotFull(ids.second);
    // What the scanner gave back, field by field.
    QCOMPARE(second->generalSetting()->productID(), fullText(QLatin1Char('A')));
    QCOMPARE(second->generalSetting()->userName(), fullText(QLatin1Char('a')));
    QCOMPARE(second->sensingSetting()->areaInputDelay(), 2);
    QVERIFY(second->edmSetting(Protection1)->enabled());
    QCOMPARE(second->edmSetting(Protection1)->onDelay(), 2);
    QCOMPARE(second->edmSetting(Protection1)->offDelay(), 1);
    QVERIFY(second->interlockSetting(Protection1)->enabled());
    QCOMPARE(second->interlockSetting(Protection1)->delay(), 2);
    QVERIFY(second->referenceMonitorSetting()->enabled());
    QCOMPARE(second->referenceMonitorSetting()->tolerance(), 150);
    // The first RV firmwares' reference monitor block has no response time: it reads back as default.
    if (emulated != EmulatorModel::RV || versionType >= 3)
        QCOMPARE(second->referenceMonitorSetting()->responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
    else
        QCOMPARE(second->referenceMonitorSetting()->responseTime(), ReferenceMonitorSetting::OneSecond);
    if (addressRead) {
        QCOMPARE(second->ipAddressSetting()->ipAddress(), QStringLiteral("10.1.2.3"));
        QCOMPARE(second->ipAddressSetting()->subnetMask(), QStringLiteral("255.255.240.0"));
        QCOMPARE(second->ipAddressSetting()->defaultGateway(), QStringLiteral("10.1.2.254"));
    }
    const QList<QByteArray> read = wireForm(protocol, second, h.sensor->areas());
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read.at(i), expected.at(i));
    QCOMPARE(h.emulator->deviceState().committed(), committed);
}

void TestSafetySensorEndToEnd::faultyWrites_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QByteArray>("faulted");

    // Persistent faults: the write fails, the flash write is discarded.
    QTest::newRow("silence mid-write") << "silence:SW05*" << "fails" << QByteArray();
    QTest::newRow("wrong CRC") << "wrong-crc:SW03*" << "fails" << QByteArray();
    QTest::newRow("wrong length") << "wrong-length:PW*" << "fails" << QByteArray();
    QTest::newRow("wrong status") << "wrong-status:WW*" << "fails" << QByteArray();
    QTest::newRow("echo mismatch") << "wrong-echo:SW04" << "fails" << QByteArray();
    // The link goes: only the loss is reported.
    QTest::newRow("disconnect mid-write") << "disconnect:SW06" << "drops" << QByteArray();
    QTest::newRow("refused reconnect") << "refuse-reconnect:PW" << "drops" << QByteArray();
    // A single fault costs one re-send.
    QTest::newRow("one silence") << "silence:SW05" << "succeeds" << QByteArray("SW05");
    QTest::newRow("one wrong CRC") << "wrong-crc:SW03" << "succeeds" << QByteArray("SW03");
    QTest::newRow("one wrong status") << "wrong-status:WW" << "succeeds" << QByteArray("WW");
}

void TestSafetySensorEndToEnd::faultyWrites()
{
    QFETCH(QString, fault);
    QFETCH(QString, outcome);
    QFETCH(QByteArray, faulted);

    // Lost replies lapse as soon as the scanner has dropped them; every other reply keeps the
    // ample time-out, so that only the struck request goes out again, however slow the machine.
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    h.lapseUnansweredRequests();
    // A refused reconnect lasts until the test is over, however long the checks during it take.
    h.emulator->setRestartTime(600000);
    QVERIFY(h.enterSettingMode());
    KRM_RV_RegionFactory factory;
    const SafetySensor::AreaVector areas = smallConfiguration(&factory);
    SafetyData::SafetySensorSettings settings;
    const QMap<QByteArray, QByteArray> before = h.emulator->deviceState().committed();
    h.emulator->clearRecords();
    QVERIFY(h.emulator->faults().addFromText(fault));

    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy disconnected(h.sensor.get(), &KSensor::disconnected);
    int failures = 0;
    for (auto signal : {&SafetySensor::writingStartFailed, &SafetySensor::writingEndFailed,
                        &SafetySensor::parameterWriteFailed, &SafetySensor::referenceAreaWriteFailed,
                        &SafetySensor::protectAreaWriteFailed, &SafetySensor::warningAreaWriteFailed,
                        &SafetySensor::mutingAreaWriteFailed})
        connect(h.sensor.get(), signal, this, [&failures] { ++failures; });
    QVERIFY(h.sensor->writeConfiguration(areas, &settings));
    const auto confirmed = [&] {
        for (const QList<QVariant> &args : qAsConst(ended)) {
            if (args.first().value<SafetyProtocolCommand::ConfirmStatus>() == SafetyProtocolCommand::Confirm)
                return true;
        }
        return false;
    };

    if (outcome == "succeeds") {
        QTRY_VERIFY_WITH_TIMEOUT(confirmed(), TestWaits::operationMs);
        QCOMPARE(failures, 0);
        int sent = 0;
        for (const QByteArray &request : h.requests())
            sent += request.startsWith(faulted) ? 1 : 0;
        QCOMPARE(sent, 2);
        QVERIFY(h.emulator->deviceState().committed() != before);
        return;
    }
    if (outcome == "drops") {
        QVERIFY(disconnected.wait(TestWaits::eventMs));
        // As the main window does on a lost link.
        h.sensor->stopMachines();
        if (fault.startsWith("refuse"))
            QVERIFY(!h.reconnect(false));
        // Without a link nothing more can reach the scanner.
        QVERIFY(!h.sensor->isConnected());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(failures > 0, TestWaits::operationMs);
        QTRY_VERIFY(!ended.isEmpty());
        QCOMPARE(h.requests().last(), QByteArray("FE02"));
        QCOMPARE(ended.last().first().value<SafetyProtocolCommand::ConfirmStatus>(), SafetyProtocolCommand::Discard);
    }
    QVERIFY(!confirmed());
    QVERIFY(!h.requests().contains("FE01"));
    QCOMPARE(h.emulator->deviceState().committed(), before);
    QVERIFY(!h.emulator->deviceState().flashWriteOpen());
}

// A muting region that lost its master cannot be sent as it is: the write fails, the flash
// write is discarded and the scanner keeps what it had.
void TestSafetySensorEndToEnd::mutingRegionWithoutMasterRefused()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    KRM_RV_RegionFactory factory;
    const SafetySensor::AreaVector areas = smallConfiguration(&factory);
    areas.at(1)->setMutingEnabled(true);
    RegionObject *muting = areas.at(1)->findRegionObject(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    muting->setMasterRegion(QSharedPointer<AbstractRegionObject>());
    SafetyData::SafetySensorSettings settings;
    settings.auxiliarySetting()->setMutingEnabled(true);
    settings.mutingSetting(Protection1)->setEnabled(true);
    const QMap<QByteArray, QByteArray> before = h.emulator->deviceState().committed();
    h.emulator->clearRecords();

    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy mutingFailed(h.sensor.get(), &SafetySensor::mutingAreaWriteFailed);
    QSignalSpy endFailed(h.sensor.get(), &SafetySensor::writingEndFailed);
    QVERIFY(h.sensor->writeConfiguration(areas, &settings));
    QVERIFY(endFailed.wait(TestWaits::eventMs));
    QCOMPARE(mutingFailed.count(), 1);
    QTRY_VERIFY(!ended.isEmpty());
    QCOMPARE(ended.last().first().value<SafetyProtocolCommand::ConfirmStatus>(), SafetyProtocolCommand::Discard);
    const QList<QByteArray> requests = h.requests();
    QCOMPARE(requests.last(), QByteArray("FE02"));
    QVERIFY(!requests.contains("FE01"));
    for (const QByteArray &request : requests)
        QVERIFY2(!request.startsWith("MW"), request.constData());
    QCOMPARE(h.emulator->deviceState().committed(), before);
    QVERIFY(!h.emulator->deviceState().flashWriteOpen());
}

void TestSafetySensorEndToEnd::laserOffAreaWritten_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("laserOffArea");
    QTest::newRow("RV 7, area 1") << int(EmulatorModel::RV) << 7 << 0;
    QTest::newRow("RV 7, area 3") << int(EmulatorModel::RV) << 7 << 2;
    QTest::newRow("RV 7, area 2") << int(EmulatorModel::RV) << 7 << 1;
    QTest::newRow("RVA 2, area 3") << int(EmulatorModel::RVA) << 2 << 2;
}

// The editor keeps the laser-off area switched off; the scanner still gets that area's
// protection region, and every other area its own, once each, whichever area the mode names.
void TestSafetySensorEndToEnd::laserOffAreaWritten()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(int, laserOffArea);
    const auto emulated = EmulatorModel(model);
    const SensorTypeInformation::SensorModel sensorModel = handleModel(emulated);
    HandleOnEmulator h(emulated, versionType, false);
    QVERIFY(h.ready);
    connectAndSelect(h, versionType, sensorModel);
    if (QTest::currentTestFailed())
        return;
    PluginsManager::instance()->setModelAndVersion(int(sensorModel), versionType);
    QVERIFY(h.enterSettingMode());

    constexpr int normalAreas = 3;
    KRM_RV_RegionFactory factory;
    SafetySensor::AreaVector areas = smallConfiguration(&factory);
    areas.resize(1);
    for (int n = 0; n < normalAreas; ++n) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setAreaType(AreaObject::NormalAreaType);
        area->setEnabled(n != laserOffArea);
        area->addRegion(RegionType::ProtectionRegion);
        areas.append(area);
    }
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(normalAreas);
    settings.laserOffModeSetting()->setEnabled(true);
    settings.laserOffModeSetting()->setAreaNumber(laserOffArea);
    // As the Confirm step: the identifiers first, then the write of the same areas.
    h.sensor->configurationIds(&settings, areas);
    h.emulator->clearRecords();

    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QVERIFY(h.sensor->writeConfiguration(areas, &settings));
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().first().toInt() == SafetyProtocolCommand::Confirm,
                             60000);
    QStringList protections;
    for (const QByteArray &request : h.requests()) {
        if (request.startsWith("PW"))
            protections << QString::fromLatin1(request.mid(2, 3));
    }
    QCOMPARE(protections, QStringList({"000", "001", "002"}));
}

void TestSafetySensorEndToEnd::ownRowsReadAsHistoryKeepingRows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addRow("RV 7 over TCP") << int(EmulatorModel::RV) << 7 << false;
    QTest::addRow("RVA 2 over the pty") << int(EmulatorModel::RVA) << 2 << true;
}

// The handle's own rows keep no undo history. What reads put into them, and what a write
// takes from them, is the same as with the usual history, row by row.
void TestSafetySensorEndToEnd::ownRowsReadAsHistoryKeepingRows()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(bool, serial);

    QList<QStringList> rowsOf[2];
    QList<QByteArray> writesOf[2];
    for (int keeping = 0; keeping < 2; ++keeping) {
        runOwnRows(EmulatorModel(model), versionType, serial, keeping == 1, &rowsOf[keeping], &writesOf[keeping]);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(rowsOf[0].size(), rowsOf[1].size());
    for (int row = 0; row < rowsOf[0].size(); ++row)
        QCOMPARE(rowsOf[0].at(row), rowsOf[1].at(row));
    QVERIFY(!writesOf[0].isEmpty());
    QCOMPARE(writesOf[0], writesOf[1]);
}

// One run on a fresh emulator: regions away from the defaults written from the own rows, read
// back and edited as the pages do; the rows' texts after each step, and the area writes the
// rows give at the end.
void TestSafetySensorEndToEnd::runOwnRows(EmulatorModel emulated, int versionType, bool serial, bool keepHistory,
                                          QList<QStringList> *contents, QList<QByteArray> *writes)
{
    const SensorTypeInformation::SensorModel sensorModel = handleModel(emulated);
    HandleOnEmulator h(emulated, versionType, serial);
    QVERIFY(h.ready);
    AreaTableModel *own = h.sensor->areaModel();
    QVERIFY(own);
    QCOMPARE(own->maxUndoSize(), 0);
    if (keepHistory)
        own->setMaxUndoSize(50);
    h.sensor->setVersionType(1, SensorTypeInformation::RV);
    QVERIFY(h.reconnect(false));
    connectAndSelect(h, versionType, sensorModel);
    if (QTest::currentTestFailed())
        return;
    PluginsManager::instance()->setModelAndVersion(int(sensorModel), versionType);
    QVERIFY(h.enterSettingMode());
    own->setRegionCount(3);
    own->setItemCount(rows);
    own->setupReferenceArea(false);
    SafetyData::SafetySensorSettings settings;
    h.sensor->setSensorSettings(&settings);
    QVERIFY(readAll(h));

    const auto takeRows = [&] {
        contents->append({QString::number(own->rowCount())});
        for (int row = 0; row < own->rowCount(); ++row) {
            contents->append({own->localAreaContent(row), own->remoteAreaContent(row)});
            // Only the rows of the usual history hold snapshots.
            QCOMPARE(own->localArea(row)->snapshotCount() > 0, keepHistory);
        }
    };
    takeRows();
    SafetySensor::AreaVector areas = h.sensor->areas();
    QVERIFY(areas.size() >= 2);
    int distance = 1100;
    for (const QSharedPointer<AreaObject> &area : qAsConst(areas)) {
        if (area->areaType() == AreaObject::NormalAreaType) {
            for (auto kind : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
                if (area->regionCount(kind) == 0)
                    area->addRegion(kind);
            }
        } else if (area->isReferenceArea() && area->regionCount(RegionType::ReferenceRegion) == 0) {
            area->addRegion(RegionType::ReferenceRegion);
        }
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            QVERIFY(setDistance(*area->regionAt(i), distance));
            distance += 150;
        }
    }
    takeRows();
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy restarted(h.emulator.get(), &ScannerEmulator::restartFinished);
    QVERIFY(h.sensor->writeConfiguration(areas, &settings));
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().first().toInt() == SafetyProtocolCommand::Confirm,
                             60000);
    // The scanner restarts after the write: the link may be opened again only once it is back.
    QVERIFY(restarted.count() > 0 || restarted.wait(TestWaits::eventMs));
    if (h.linkDroppedByRestart()) {
        h.sensor->setVersionType(1, SensorTypeInformation::RV);
        QVERIFY(h.reconnect(false));
        connectAndSelect(h, versionType, sensorModel);
    }
    QVERIFY(h.enterSettingMode());
    QVERIFY(readAll(h));
    takeRows();
    // What was written came back.
    QVERIFY(areaOutlines(h.sensor->areas()).join(QLatin1Char('/')).contains(QStringLiteral("1100")));
    // An edit taken back and one kept, as the area pages do with the two sides of a row.
    const QSharedPointer<AreaObject> local = own->localArea(1);
    QVERIFY(local && local->regionCount(AreaObject::AllRegions) > 0);
    QVERIFY(setDistance(*local->regionAt(0), 2001));
    takeRows();
    own->resetArea(1);
    takeRows();
    QVERIFY(setDistance(*local->regionAt(0), 2002));
    own->cleanArea(1);
    own->setupReferenceArea(true);
    takeRows();
    auto *protocol = qobject_cast<SafetyProtocol_t05 *>(h.sensor->currentProtocol());
    QVERIFY(protocol);
    SafetySensor::AreaVector read = h.sensor->areas();
    *writes = protocol->areaWriteCommands(&settings, &read, false);
}

QTEST_GUILESS_MAIN(TestSafetySensorEndToEnd)
#include "tst_safetysensorendtoend.moc"
