#include "emulatorlink.h"
#include "everyfieldsettings.h"
#include "handletestsupport.h"
#include "shortreadpause.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/generalsetting.h"
#include "model/records/sensingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A configuration with every value away from its default, written to the emulated scanner of
// each firmware and read back over loopback TCP: what the scanner gives back is what was written.
class TestSafetySensorEveryField : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_definitions;

    SafetyData::SafetySensorSettings *readAll(HandleOnEmulator &h)
    {
        QSignalSpy settings(h.sensor.get(), &SafetySensor::sensorSettingsReady);
        QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
        h.sensor->readConfiguration();
        if (!ended.wait(TestWaits::operationMs) || settings.isEmpty())
            return nullptr;
        return settings.first().first().value<SafetyData::SafetySensorSettings *>();
    }

    bool connectAndSelect(HandleOnEmulator &h, int versionType, SensorTypeInformation::SensorModel model)
    {
        h.sensor->setVersionType(1, SensorTypeInformation::RV);
        if (!h.reconnect(false))
            return false;
        QSignalSpy version(h.sensor.get(), &SafetySensor::versionReadDone);
        if (!h.sensor->readVersion() || !version.wait(TestWaits::eventMs))
            return false;
        h.sensor->setVersionType(versionType, model);
        h.sensor->unsetUnsupportConnection();
        return h.enterSettingMode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_definitions.isValid());
        const QString shipped = PluginsManager::instance()->pluginsFolder();
        QVERIFY(ShortReadPause::copyDefinitions(shipped, m_definitions.path()) > 0);
        PluginsManager::destroyInstance();
        PluginsManager::setPluginsFolderOverride(m_definitions.path());
    }

    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
        PluginsManager::setPluginsFolderOverride(QString());
    }

    void writtenAndReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("versionType");
        // What the firmware's configuration does not hold, and so cannot give back.
        QTest::addColumn<QStringList>("notHeld");
        // The parts of the configuration beyond every part.
        QTest::addColumn<QStringList>("extraParts");
        // The RV takes its pattern count from input E, the RVA its input E from the count; the
        // RVA always works with the minimum detection width 2.
        // UDP is the MZC's alone.
        const QStringList rv = {"encoder.patternCount", "udp.*"};
        const QStringList rva = {"encoder.inputEEnabled", "sensing.minimumDetectionWidth", "udp.*"};
        // The first firmware generations hold no response time of the reference monitor, the
        // 1.x no 7-segment display; the low-cost ones neither an Ethernet address nor an encoder.
        const QStringList noResponseTime = rv + QStringList{"reference.responseTime"};
        const QStringList firstGeneration = noResponseTime + QStringList{"display.enabled"};
        const QStringList lowCost = rv + QStringList{"address.*", "encoder.*", "encoder.patterns"};
        QTest::newRow("RV 1.00") << int(EmulatorModel::RV) << 0 << firstGeneration << QStringList();
        QTest::newRow("RV 1.0.X") << int(EmulatorModel::RV) << 1 << firstGeneration << QStringList();
        QTest::newRow("RV 2.0.X") << int(EmulatorModel::RV) << 2 << noResponseTime << QStringList();
        QTest::newRow("RV 2.1.X") << int(EmulatorModel::RV) << 3 << rv << QStringList();
        QTest::newRow("RV 2.2.X") << int(EmulatorModel::RV) << 4 << rv << QStringList();
        QTest::newRow("RV 2.3.X") << int(EmulatorModel::RV) << 5 << rv << QStringList();
        QTest::newRow("RV 2.3.X low-cost") << int(EmulatorModel::RV) << 6 << lowCost << QStringList();
        QTest::newRow("RV 2.4.X") << int(EmulatorModel::RV) << 7 << rv << QStringList();
        QTest::newRow("RV 2.4.X low-cost") << int(EmulatorModel::RV) << 8 << lowCost << QStringList();
        QTest::newRow("RVA 1.0") << int(EmulatorModel::RVA) << 1 << rva << QStringList();
        QTest::newRow("RVA 1.1") << int(EmulatorModel::RVA) << 2 << rva << QStringList();
        QTest::newRow("RVA 1.0 encoders 3 and 4") << int(EmulatorModel::RVA) << 1 << rva << QStringList{"encoder34"};
        QTest::newRow("RVA 1.1 encoders 3 and 4") << int(EmulatorModel::RVA) << 2 << rva << QStringList{"encoder34"};
    }

    void writtenAndReadBack()
    {
        QFETCH(int, model);
        QFETCH(int, versionType);
        QFETCH(QStringList, notHeld);
        QFETCH(QStringList, extraParts);
        const auto emulated = EmulatorModel(model);
        const SensorTypeInformation::SensorModel sensorModel = handleModel(emulated);
        HandleOnEmulator h(emulated, versionType, false);
        QVERIFY(h.ready);
        QVERIFY(connectAndSelect(h, versionType, sensorModel));
        PluginsManager::instance()->setModelAndVersion(int(sensorModel), versionType);
        AreaTableModel *table = h.sensor->areaModel();
        QVERIFY(table);
        table->setRegionCount(3);
        table->setItemCount(4);
        table->setupReferenceArea(false);
        SafetyData::SafetySensorSettings own;
        h.sensor->setSensorSettings(&own);
        SafetyData::SafetySensorSettings *first = readAll(h);
        QVERIFY(first);

        SafetyData::SafetySensorSettings written(*first);
        EveryFieldSettings::fill(written, int(sensorModel), versionType, EveryFieldSettings::everyPart() + extraParts);
        // The reference area and one area per active area.
        table->setItemCount(written.sensingSetting()->activeAreas() + 1);
        const SafetySensor::AreaVector areas = h.sensor->areas();
        QVERIFY(EveryFieldSettings::dressAreas(areas, written));
        const QStringList drawn = EveryFieldSettings::areaTexts(areas);
        const QPair<QString, QString> ids = h.sensor->configurationIds(&written, areas);
        written.generalSetting()->setConfigurationID(ids.first);
        written.generalSetting()->setConfigurationIDNotFull(ids.second);

        QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
        QSignalSpy restarted(h.emulator.get(), &ScannerEmulator::restartFinished);
        QVERIFY(h.sensor->writeConfiguration(areas, &written));
        // The write ends complete, then confirmed (or discarded).
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().first().toInt() != int(SafetyProtocolCommand::Complete), 60000);
        QCOMPARE(ended.last().first().toInt(), int(SafetyProtocolCommand::Confirm));
        QVERIFY(restarted.count() > 0 || restarted.wait(TestWaits::eventMs));
        if (h.linkDroppedByRestart())
            QVERIFY(connectAndSelect(h, versionType, sensorModel));
        else
            QVERIFY(h.enterSettingMode());

        SafetyData::SafetySensorSettings *second = readAll(h);
        QVERIFY(second);
        const QStringList changed = EveryFieldSettings::differences(written, *second, notHeld);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("\n"))));
        // The regions' drawing limits follow the model; the RV 1.x has no scan skip counts.
        QStringList keys = {"MaxRange"};
        if (emulated == EmulatorModel::RV && versionType < 2)
            keys << "ScanSkipCount";
        const QStringList areaChanges = EveryFieldSettings::areaDifferences(drawn, EveryFieldSettings::areaTexts(h.sensor->areas()), keys);
        QVERIFY2(areaChanges.isEmpty(), qPrintable(areaChanges.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestSafetySensorEveryField)
#include "tst_safetysensoreveryfield.moc"
