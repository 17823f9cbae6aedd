#include <QtTest>

#include "files/project/safetyprojectfile05.h"
#include "model/records/generalsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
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
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QCOMPARE(tool.exitCode(), 0);

        const QStringList lines = fileLines(output, scrambled);
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("[CRC]"));
        QCOMPARE(lines.at(6), QString());

        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QVERIFY(file.open(output, scrambled));
        SafetyData::SafetySensorSettings *settings = file.readSettings();
        QVERIFY(settings);
        QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Template"));
        QCOMPARE(settings->sensingSetting()->activeAreas(), 4);
        QCOMPARE(settings->masterSlaveSetting()->slaveCount(), 2);
        QVERIFY(reports.codes().isEmpty());
    }

    void missingInputFails()
    {
        QTemporaryDir dir;
        QProcess tool;
        tool.start(QStringLiteral(ZW_BINARY_DIR "/bin/zw_scramble"),
            { dir.filePath(QStringLiteral("none.txt")), dir.filePath(QStringLiteral("out.tpl")) });
        QVERIFY(tool.waitForFinished(TestWaits::programMs));
        QVERIFY(tool.exitCode() != 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.tpl"))));
    }
};

QTEST_MAIN(TestScrambleTool)
#include "tst_scrambletool.moc"
