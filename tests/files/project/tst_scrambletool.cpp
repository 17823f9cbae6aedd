/*
 * Runs the built zw_scramble program as a separate process on plain text sources and opens what it
 * writes with the project reader, so that tool and reader are checked against each other. Each
 * test works in a temporary folder of its own and checks how the process ended before it looks at
 * the output. Where a file is made, its lines are first examined through fileLines, then the same
 * path goes through SafetyProjectFile05 with a Reports object watching for errors.
 */
#include <QtTest>

#include "files/project/safetyprojectfile05.h"
#include "model/records/generalsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "areatablefixture.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "projectfilefixture.h"

using namespace ProjectFileFixture;

// The build tool that turns a plain project text into a template file.
class TestScrambleTool : public QObject
{
    Q_OBJECT

private slots:
    void templateOpens_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("scrambled");
        // The flag must match what the options make the tool write, since it tells both fileLines
        // and open whether to descramble.
        QTest::newRow("scrambled") << QStringList() << true;
        QTest::newRow("plain") << QStringList({ "--plain" }) << false;
    }

    void templateOpens()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, scrambled);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("made.tpl"));
        QProcess tool;
        tool.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scramble"),
            options + QStringList({ fixturePath(QStringLiteral("template-source.txt")), output }));
        // False on a timeout or when the program could not be started, so the exit code below is
        // read only from a finished run.
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QCOMPARE(tool.exitCode(), 0);

        const QStringList lines = fileLines(output, scrambled);
        // The digits are the last entry, which puts the trailer line second from the end: index 5
        // of 7 lines, for example.
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("[CRC]"));
        QCOMPARE(lines.at(6), QString());

        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        // The spies inside record only signals sent after they are connected, so this comes before
        // open.
        Reports reports(&file);
        QVERIFY(file.open(output, scrambled));
        SafetyData::SafetySensorSettings *settings = file.readSettings();
        // A failed QVERIFY leaves the test function, which keeps the lines below from using a null
        // pointer.
        QVERIFY(settings);
        QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Template"));
        QCOMPARE(settings->sensingSetting()->activeAreas(), 4);
        QCOMPARE(settings->masterSlaveSetting()->slaveCount(), 2);
        QVERIFY(reports.codes().isEmpty());
    }

    // A template's areas are written as they read: the "Area=" line and one line per region.
    // The file holds each area as one scrambled line, its regions included, so the areas come
    // back with their regions.
    void templateAreasOpenWithTheirRegions()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("areas.tpl"));
        QProcess tool;
        tool.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scramble"),
            { fixturePath(QStringLiteral("template-areas-source.txt")), output });
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QCOMPARE(tool.exitCode(), 0);
        // Header, user name, areas header, two areas, the trailer line and its digits.
        QCOMPARE(fileLines(output, true).size(), 7);

        AreaTableModel table;
        AreaTableFixture::setUp(table, 2);
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QVERIFY(file.open(output, true));
        QVERIFY(file.readSettings());
        file.setAreaModel(&table);
        const QVector<QSharedPointer<AreaObject>> areas = file.readAreas();
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas.at(0)->comment(), QStringLiteral("reference"));
        QCOMPARE(areas.at(1)->comment(), QStringLiteral("protected"));
        const RegionObject *protection = areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        const RegionObject *warning = areas.at(1)->findRegionObject(RegionType::WarningRegion, 0);
        QVERIFY(protection && warning);
        QCOMPARE(protection->onDelay(), 7);
        // The area's second region line: the fixture's warning region is switched on.
        QVERIFY(!warning->isEnabled());
        QVERIFY(reports.codes().isEmpty());
        // The plugins manager is shared by the whole process, so it is dropped here instead of
        // being carried into the next test.
        PluginsManager::destroyInstance();
    }

    void missingInputFails()
    {
        QTemporaryDir dir;
        QProcess tool;
        tool.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scramble"),
            { dir.filePath(QStringLiteral("none.txt")), dir.filePath(QStringLiteral("out.tpl")) });
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QVERIFY(tool.exitCode() != 0);
        // Even an empty file would fail this check: the tool must not leave an output behind when
        // it has no input.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.tpl"))));
    }
};

// Supplies main. The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestScrambleTool)
#include "tst_scrambletool.moc"
