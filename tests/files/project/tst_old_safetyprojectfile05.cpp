#include <QtTest>

#include "areatablefixture.h"
#include "files/project/old_safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionobject.h"
#include "projectfilefixture.h"
#include "areatestsupport.h"


#include <memory>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// An area sequence matrix of the given number of cells, "0" except at the given indexes.
QByteArray matrix(int cells, const QMap<int, QByteArray> &set)
{
    QList<QByteArray> items;
    for (int i = 0; i < cells; ++i)
        items.append(set.value(i, "0"));
    return "[AreaSequence]\nAREASEQUENCE=1\nAreaSequenceTable=" + items.join('|') + "\n";
}

QString destinations(const AreaSequenceSetting &setting)
{
    QStringList rows;
    for (const AreaSequenceDestination &entry : setting.destination()) {
        QStringList numbers;
        for (const int number : entry.destination())
            numbers.append(QString::number(number));
        rows.append(QStringLiteral("%1:%2").arg(entry.areaId()).arg(numbers.join(QLatin1Char(','))));
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

// The previous layout's areas, area sequence and encoder sections.
class TestOldSafetyProjectFile05 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    AreaTableModel m_table;
    std::unique_ptr<old_SafetyProjectFile05> m_file;
    SafetySensorSettings *m_settings = nullptr;
    QVector<QSharedPointer<AreaObject>> m_areas;

    QString withMatrix(const QByteArray &section)
    {
        const QString path = m_dir.filePath(QStringLiteral("matrix.rwmk"));
        writeBytes(path, readBytes(fixturePath(QStringLiteral("previous-layout.rwmk"))) + section);
        return path;
    }

    // The fixture with one line added after the line `after`, read by `file`.
    SafetySensorSettings *readFixtureWith(old_SafetyProjectFile05 &file, const QByteArray &after, const QByteArray &added)
    {
        const QString path = m_dir.filePath(QStringLiteral("added.rwmk"));
        QByteArray bytes = readBytes(fixturePath(QStringLiteral("previous-layout.rwmk")));
        if (!bytes.contains(after + '\n'))
            return nullptr;
        bytes.replace(after + '\n', after + '\n' + added + '\n');
        writeBytes(path, bytes);
        return file.open(path, false) ? file.readSettings() : nullptr;
    }

    // The settings of a file of the given bytes, read by `file`.
    SafetySensorSettings *readFile(old_SafetyProjectFile05 &file, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("own.rwmk"));
        writeBytes(path, bytes);
        return file.open(path, false) ? file.readSettings() : nullptr;
    }

    // The areas of a file of the given bytes, read as the project manager reads them into a
    // table of one area.
    bool readAreasOf(const QByteArray &bytes, AreaTableModel &table, QVector<QSharedPointer<AreaObject>> &areas)
    {
        AreaTableFixture::setUp(table, 1);
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        if (!readFile(file, bytes))
            return false;
        file.setAreaModel(&table);
        areas = file.readAreas();
        return true;
    }

private slots:
    void initTestCase()
    {
        AreaTableFixture::setUp(m_table, 1);
        m_file = std::make_unique<old_SafetyProjectFile05>(SafetyProjectFile05::ReadMode);
        QVERIFY(m_file->open(fixturePath(QStringLiteral("previous-layout.rwmk")), false));
        m_settings = m_file->readSettings();
        QVERIFY(m_settings);
        m_file->setAreaModel(&m_table);
        m_areas = m_file->readAreas();
    }

    void cleanupTestCase()
    {
        m_areas.clear();
        m_file.reset();
        PluginsManager::destroyInstance();
    }

    void keptAreas()
    {
        // Area 3 is disabled and area 4 is the laser-off area: neither is kept. Area 2 comes
        // before area 1 in the file and still has its row.
        QCOMPARE(m_table.rowCount(), 3);
        QCOMPARE(m_areas.size(), 3);
        QStringList comments;
        for (const auto &area : qAsConst(m_areas))
            comments.append(area->comment());
        QCOMPARE(comments, QStringList({ "ref", "one", "two" }));
        QVERIFY(m_areas.at(0)->isReferenceArea());
        QCOMPARE(m_areas.at(1)->scanSkipCount(), 1);
        QCOMPARE(m_areas.at(1)->regionCount(RegionType::ProtectionRegion), 1);
        QCOMPARE(m_areas.at(1)->regionCount(RegionType::WarningRegion), 2);
    }

    void regionItems_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("points");
        QTest::newRow("flag with distance 0 stays unflagged, distances truncated")
            << 1 << int(RegionType::ProtectionRegion) << 0 << "0|0|1,300";
        QTest::newRow("Id 0 is region 0") << 1 << int(RegionType::WarningRegion) << 0 << "1,700";
    }

    void regionItems()
    {
        QFETCH(int, area);
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(QString, points);
        const RegionObject *region = m_areas.at(area)->findRegionObject(kind, id);
        QCOMPARE(AreaTestSupport::vertexText(region, points.count(QLatin1Char('|')) + 1), points);
    }

    void distancesThatFitNoStep_data()
    {
        QTest::addColumn<QByteArray>("distance");
        QTest::newRow("beyond the int range") << QByteArray("1e10");
        QTest::newRow("below the int range") << QByteArray("-3e9");
        QTest::newRow("not a number") << QByteArray("nan");
        QTest::newRow("infinite") << QByteArray("inf");
    }

    // A distance no step can hold counts as one that does not parse: 0, and no vertex; the
    // steps around it are read as written.
    void distancesThatFitNoStep()
    {
        QFETCH(QByteArray, distance);
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\n"
                            "ZType=0:Id=1:Enabled=1:Points=1,400|1," + distance + "|1,600\n", table, areas));
        QCOMPARE(areas.size(), 2);
        const RegionObject *region = areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QCOMPARE(AreaTestSupport::vertexText(region, 3), QStringLiteral("1,400|0|1,600"));
    }

    // A region "Id" of the lowest int is below 1: region 0, as every such id.
    void lowestRegionId()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\n"
                            "ZType=1:Id=-2147483648:Enabled=1:Points=1,400|1,500\n", table, areas));
        QCOMPARE(areas.size(), 2);
        QCOMPARE(AreaTestSupport::vertexText(areas.at(1)->findRegionObject(RegionType::WarningRegion, 0), 2), QStringLiteral("1,400|1,500"));
    }

    void masterSlaveResponseTimes_data()
    {
        QTest::addColumn<bool>("check60ms");
        QTest::addColumn<QByteArray>("masterSlave");
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("onDelays");

        // Master/slave on without the 60 ms check: the master/slave models, for master and slave.
        QTest::newRow("single scanner") << false << QByteArray("MASTERSLAVE=0\n") << true << 31;
        QTest::newRow("master") << false << QByteArray("MASTERSLAVE=1\nCurrentDevice=0\nSlaveOutputsUsed=1\n") << false << 4;
        QTest::newRow("slave without own outputs") << false << QByteArray("MASTERSLAVE=1\nCurrentDevice=1\nSlaveOutputsUsed=0\n") << false << 4;
        // With the check, only a slave that does not use its own outputs.
        QTest::newRow("60 ms, slave with own outputs") << true << QByteArray("MASTERSLAVE=1\nCurrentDevice=2\nSlaveOutputsUsed=1\n") << false << 31;
        QTest::newRow("60 ms, slave without own outputs") << true << QByteArray("MASTERSLAVE=1\nCurrentDevice=2\nSlaveOutputsUsed=0\n") << false << 4;
    }

    // The regions of an opened project show the response times of the project's master/slave
    // mode, whatever mode the application was in before.
    void masterSlaveResponseTimes()
    {
        QFETCH(bool, check60ms);
        QFETCH(QByteArray, masterSlave);
        QFETCH(bool, before);
        QFETCH(int, onDelays);

        const MasterSlaveProfile profile(check60ms);
        QVERIFY(profile.isWritten());
        PluginsManager::instance()->setMasterSlaveEnabled(before);
        PluginsManager::instance()->setCurrentDevice(0);
        PluginsManager::instance()->setSlaveOutputsUsed(true);

        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[MasterSlave]\n" + masterSlave + "[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\n"
                            "ZType=0:Id=1:Enabled=1:Points=1,400|1,500\nArea=2|Type=2|Enabled=1|\n"
                            "ZType=0:Id=1:Enabled=1:Points=1,600|1,700\n", table, areas));
        QCOMPARE(areas.size(), 3);
        for (int row = 1; row < 3; ++row)
            QCOMPARE(onDelayCount(*areas.at(row)), onDelays);
    }

    void laserOffArea_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("points");
        // The laser-off area number counts the normal areas from 0, the area ids begin with the
        // reference area at 0: number 0 is area 1.
        QTest::newRow("laser off in area 1") << 0 << "1,500 0 1,700 1,800";
        QTest::newRow("laser off in area 2") << 1 << "1,500 1,600 0 1,800";
    }

    // Only the laser-off area is left out; the reference area and every other area keep what
    // the file holds for them.
    void laserOffArea()
    {
        QFETCH(int, number);
        QFETCH(QString, points);
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Sensing]\nActiveAreas=3\n[LaserOffMode]\nLaserOffModeEnable=1\nLaserOffModeAreaNumber="
                                + QByteArray::number(number)
                                + "\n[Areas]\nArea=0|Type=1|Enabled=1|\nZType=3:Id=1:Enabled=1:Points=1,500\n"
                                  "Area=1|Type=2|Enabled=1|\nZType=0:Id=1:Enabled=1:Points=1,600\n"
                                  "Area=2|Type=2|Enabled=1|\nZType=0:Id=1:Enabled=1:Points=1,700\n"
                                  "Area=3|Type=2|Enabled=1|\nZType=0:Id=1:Enabled=1:Points=1,800\n", table, areas));
        QCOMPARE(areas.size(), 4);
        QVERIFY(areas.at(0)->isEnabled());
        QStringList vertices;
        for (int id = 0; id < areas.size(); ++id) {
            const RegionObject *region = areas.at(id)->findRegionObject(
                id == 0 ? RegionType::ReferenceRegion : RegionType::ProtectionRegion, 0);
            vertices.append(AreaTestSupport::vertexText(region, 1));
        }
        QCOMPARE(vertices.join(QLatin1Char(' ')), points);
    }

    // With dual protection the reference area keeps the one reference region the file draws,
    // and a normal area holds its two protection regions and nothing else.
    void dualProtection()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Auxiliary]\nDualProtectionEnable=1\n[Areas]\nArea=0|Type=1|Enabled=1|\n"
                            "ZType=3:Id=1:Enabled=1:Points=1,500|1,600\n"
                            "Area=1|Type=2|Enabled=1|\nZType=0:Id=1:Enabled=1:Points=1,400\n"
                            "ZType=0:Id=2:Enabled=1:Points=0|1,450\n", table, areas));
        QCOMPARE(areas.size(), 2);
        QStringList kinds;
        for (const QSharedPointer<AreaObject> &area : qAsConst(areas)) {
            QStringList regions;
            for (const QSharedPointer<AbstractRegionObject> &region : *area)
                regions << QString::number(region->zoneType());
            kinds << regions.join(QLatin1Char(' '));
        }
        QCOMPARE(kinds, QStringList({ "2", "3 3" }));
        QVERIFY(areas.at(1)->isDualProtectionEnabled());
        QCOMPARE(AreaTestSupport::vertexText(areas.at(0)->findRegionObject(RegionType::ReferenceRegion, 0), 2), QStringLiteral("1,500|1,600"));
        QCOMPARE(AreaTestSupport::vertexText(areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0), 2), QStringLiteral("1,400|0"));
        QCOMPARE(AreaTestSupport::vertexText(areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 1), 2), QStringLiteral("0|1,450"));
    }

    void rangesOnlyOnProtection()
    {
        QCOMPARE(m_areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0)->minRange(), 100.0);
        QVERIFY(m_areas.at(1)->findRegionObject(RegionType::WarningRegion, 0)->minRange() != 200.0);
    }

    void encoderPatterns()
    {
        const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
        QCOMPARE(encoder->enabled(), true);
        QCOMPARE(encoder->encoderPulse(), QList<int>({ 10, 20 }));
        const QVector<EncoderPatternSetting> patterns = encoder->patterns();
        QCOMPARE(patterns.size(), 8);
        QCOMPARE(patterns.at(0).type(), StaticInput);
        QCOMPARE(patterns.at(0).staticArea(), 2);
        QCOMPARE(patterns.at(0).independ1_or_Static12_FromSpeed_2Input(), 150);
        QCOMPARE(patterns.at(0).independ1_or_Static12_ToSpeed_2Input(), 900);
        QCOMPARE(patterns.at(0).checkSpeed(), false);
        QCOMPARE(patterns.at(0).checkIndepend(), true);
        QCOMPARE(patterns.at(0).independ2_FromSpeed_2Input(), -2000);
        QCOMPARE(patterns.at(1).type(), EncoderInput);
        QCOMPARE(patterns.at(1).independ2_FromSpeed_2Input(), -50);
        const QVector<EncoderSpeedArgs> expected { EncoderSpeedArgs(100, 400, 2), EncoderSpeedArgs(500, 900, 0) };
        QCOMPARE(patterns.at(1).speeds(), expected);
        // Pattern 2 is not used: its table keeps the default.
        QCOMPARE(patterns.at(2).speeds(), EncoderPatternSetting::defaultSpeeds());
    }

    // The second encoder's upper speeds are read per pattern; an unused slot (32767) keeps the
    // pattern's value.
    void secondEncoderUpperSpeeds()
    {
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        SafetySensorSettings *settings
            = readFixtureWith(file, "Encoder2SpeedLow=32767,-50", "Encoder2SpeedHigh=32767,60");
        QVERIFY(settings);
        const QVector<EncoderPatternSetting> patterns = settings->encoderInputSetting()->patterns();
        const QVector<EncoderPatternSetting> before = m_settings->encoderInputSetting()->patterns();
        QCOMPARE(patterns.size(), 8);
        QCOMPARE(patterns.at(0).independ2_ToSpeed_2Input(), before.at(0).independ2_ToSpeed_2Input());
        QCOMPARE(patterns.at(1).independ2_ToSpeed_2Input(), 60);
        QCOMPARE(patterns.at(1).independ2_FromSpeed_2Input(), -50);
    }

    // The input E flag of the encoder section is read, where the file leaves it off otherwise.
    void encoderInputE()
    {
        QVERIFY(!m_settings->encoderInputSetting()->inputEEnabled());
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        SafetySensorSettings *settings = readFixtureWith(file, "EncoderPulse=10,20", "InputEEnabled=1");
        QVERIFY(settings);
        QVERIFY(settings->encoderInputSetting()->inputEEnabled());
    }

    // The comment is the text between its key and a second "=".
    void commentBeforeASecondEqualsSign()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|Comment=Dock=7|\n", table, areas));
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas.at(1)->comment(), QStringLiteral("Dock"));
    }

    // A muting line of an area without muting regions has no region to go to: the protection
    // region keeps the outline its own line draws.
    void mutingLineWithoutMutingRegion()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\n"
                            "ZType=0:Id=1:Enabled=1:Points=1,400|1,500\n"
                            "ZType=2:Id=1:Enabled=1:Points=1,900|1,950\n", table, areas));
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas.at(1)->regionCount(RegionType::MutingRegion), 0);
        QCOMPARE(AreaTestSupport::vertexText(areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0), 2),
                 QStringLiteral("1,400|1,500"));
    }

    // All eight patterns of a per-pattern list are read, the eighth as the first, and the error
    // tolerance with them.
    void eighthPattern()
    {
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        SafetySensorSettings *settings = readFile(file, "[EncoderInput]\nENCODERINPUT=1\nErrorTolerance=3\n"
                                                        "UseType=0,0,0,0,0,0,0,1\nStaticArea=0,0,0,0,0,0,0,5\n"
                                                        "SpeedMonitorCheck=0,0,0,0,0,0,0,1\n");
        QVERIFY(settings);
        const QVector<EncoderPatternSetting> patterns = settings->encoderInputSetting()->patterns();
        QCOMPARE(patterns.size(), 8);
        QCOMPARE(patterns.at(7).type(), StaticInput);
        QCOMPARE(patterns.at(7).staticArea(), 5);
        QCOMPARE(patterns.at(7).checkSpeed(), true);
        QCOMPARE(patterns.at(6).type(), UseType(0));
        QCOMPARE(settings->encoderInputSetting()->errorTolerance(), 3);
    }

    // An encoder pattern's speed list ascends by the upper speed, entries of one upper speed in
    // the order the file's comb sort leaves them: gaps 5, 3, 2 and 1, then passes of gap 1 until
    // one exchanges nothing.
    void speedsSortedByUpperSpeed()
    {
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        SafetySensorSettings *settings = readFile(file, "[EncoderInput]\nENCODERINPUT=1\nUseType=2,1\n"
                                                        "SpeedLow=10,20,30,40,50,60,70|32767,150,200\n"
                                                        "SpeedHigh=600,200,400,500,600,500,200|32767,900,950\n");
        QVERIFY(settings);
        const QVector<EncoderPatternSetting> patterns = settings->encoderInputSetting()->patterns();
        QCOMPARE(patterns.size(), 8);
        const QVector<EncoderSpeedArgs> expected{EncoderSpeedArgs(20, 200, 1), EncoderSpeedArgs(70, 200, 6),
                                                 EncoderSpeedArgs(30, 400, 2), EncoderSpeedArgs(60, 500, 5),
                                                 EncoderSpeedArgs(40, 500, 3), EncoderSpeedArgs(10, 600, 0),
                                                 EncoderSpeedArgs(50, 600, 4)};
        QCOMPARE(patterns.at(0).speeds(), expected);
        // A static pattern takes its first area with speeds; later areas are not looked at.
        QCOMPARE(patterns.at(1).staticArea(), 1);
        QCOMPARE(patterns.at(1).independ1_or_Static12_FromSpeed_2Input(), 150);
        QCOMPARE(patterns.at(1).independ1_or_Static12_ToSpeed_2Input(), 900);
    }

    // The settings the areas are built with: muting and the sensing detection width, which
    // sets a protection region's range (width index 1 without rain filter: 3300 mm). A laser-off
    // area number with the mode off leaves its area as it is.
    void areaSettingsFromTheFile()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Sensing]\nActiveAreas=2\nDetectionObjectMinWidth=1\n[LaserOffMode]\nLaserOffModeEnable=0\n"
                            "LaserOffModeAreaNumber=0\n[Auxiliary]\nMutingEnable=1\n"
                            "[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\nZType=2:Id=1:MinRange=150\n", table, areas));
        QCOMPARE(areas.size(), 2);
        QVERIFY(areas.at(1)->isEnabled());
        QVERIFY(areas.at(1)->isMutingEnabled());
        // A muting region takes the ranges of its line.
        const RegionObject *muting = areas.at(1)->findRegionObject(RegionType::MutingRegion, 0);
        QVERIFY(muting);
        QCOMPARE(muting->minRange(), 150.0);
        const RegionObject *protection = areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        QCOMPARE(protection->minDetectionWidth(), 1);
        QCOMPARE(protection->maxRange(), 3300.0);
    }

    // An area is enabled by the value 1 alone; the last area id has its row, ids beyond have none.
    void areaIdsAndEnabledValues()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\nArea=176|Type=2|Enabled=1|Comment=last|\n"
                            "Area=177|Type=2|Enabled=1|Comment=beyond|\nArea=5|Type=2|Enabled=2|Comment=two|\n", table, areas));
        QCOMPARE(areas.size(), 177);
        QCOMPARE(areas.at(176)->comment(), QStringLiteral("last"));
        QVERIFY(areas.at(176)->isEnabled());
        QVERIFY(areas.at(5)->comment().isEmpty());
    }

    // Every item of an area line and of a region line reaches the area and the region read. (Each
    // item of a region line first gives the region the sensing detection width, which sets a
    // protection region's range: a range item counts when it comes last.)
    void areaAndRegionItems()
    {
        AreaTableModel table;
        QVector<QSharedPointer<AreaObject>> areas;
        QVERIFY(readAreasOf("[Areas]\nArea=0|Type=1|Enabled=1|\n"
                            "Area=1|Type=2|Enabled=1|TotalSteps=1200|StepsCount=900|StepsFactor=3|\n"
                            "ZType=0:Id=1:Enabled=1:OnDelay=12:OffDelay=7:TotalSteps=1300:StepCount=1000:StepsFactor=2:"
                            "Points=1,400|1,500:MaxRange=2000\n"
                            "ZType=1:Id=1:Enabled=1:Points=1,600\nZType=1:Id=2:Enabled=2:Points=1,700\n", table, areas));
        QCOMPARE(areas.size(), 2);
        const AreaObject &area = *areas.at(1);
        QCOMPARE(area.totalSteps(), 1200.0);
        QCOMPARE(area.stepsCount(), 900.0);
        QCOMPARE(area.stepsFactor(), 3);
        const RegionObject *protection = area.findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        QVERIFY(protection->isEnabled());
        QCOMPARE(protection->onDelay(), 12);
        QCOMPARE(protection->offDelay(), 7);
        QCOMPARE(protection->totalSteps(), 1300.0);
        QCOMPARE(protection->stepCount(), 1000.0);
        QCOMPARE(protection->stepsFactor(), 2);
        QCOMPARE(protection->maxRange(), 2000.0);
        // A region is enabled by the value 1 alone.
        QVERIFY(area.findRegionObject(RegionType::WarningRegion, 0)->isEnabled());
        QVERIFY(!area.findRegionObject(RegionType::WarningRegion, 1)->isEnabled());
    }

    void areaSequenceMatrix_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no section") << QByteArray() << "";
        // Three active areas, stride 32: (0,0) is the diagonal, (0,5) lies beyond the areas.
        QTest::newRow("stride 32") << matrix(1024, { { 0, "1" }, { 1, "1,x" }, { 5, "1" }, { 34, "true" }, { 64, "1" } })
                                   << "0:1 1:2 2:0";
        QTest::newRow("stride 128 beyond 1024 cells") << matrix(1100, { { 1, "1" }, { 32, "1" }, { 128, "1" } })
                                                      << "0:1 1:0 2:";
        QTest::newRow("short matrix") << matrix(3, { { 1, "1" } }) << "0:1 1: 2:";
        // Area 3 is not active: its row and its column count for nothing.
        QTest::newRow("inactive area's cells") << matrix(1024, { { 2, "1" }, { 3, "1" }, { 35, "1" }, { 96, "1" } })
                                              << "0:2 1: 2:";
    }

    void areaSequenceMatrix()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, expected);
        old_SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        QVERIFY(file.open(withMatrix(section), false));
        SafetySensorSettings *settings = file.readSettings();
        QVERIFY(settings);
        QCOMPARE(destinations(*settings->areaSequenceSetting()), expected);
        QCOMPARE(settings->areaSequenceSetting()->isEnabled(), !section.isEmpty());
    }
};

QTEST_MAIN(TestOldSafetyProjectFile05)
#include "tst_old_safetyprojectfile05.moc"
