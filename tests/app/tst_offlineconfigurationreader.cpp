/*
 * Runs OfflineConfigurationReader against a recording host and scripted prompts, and compares the
 * exact sequence of host calls. The prompts answer the file or folder dialog, the reader derives
 * the project and information paths from that answer, and the host accepts or refuses each path by
 * looking at files the test wrote. The tests share one temporary folder, which init() empties
 * before each test row. Success, a failed load and a cancelled dialog each have their own expected
 * call list.
 */
#include "app/mainwindow/offlineconfigurationreader.h"
#include "app/mainwindow/offlinereadhost.h"

#include "scriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records what the reader asks of the window. A project or information file loads when it
// exists and is not empty.
class RecordingHost : public OfflineReadHost
{
public:
    bool openProjectFile(const QString &path) override
    {
        calls << QStringLiteral("open ") + path;
        // QFileInfo gives size 0 for a file that does not exist, so one comparison refuses both a
        // missing and an empty file.
        return QFileInfo(path).size() > 0;
    }
    bool readSdCardInfoFile(const QString &path) override
    {
        calls << QStringLiteral("info ") + path;
        return QFileInfo(path).size() > 0;
    }
    void showProgress(const QString &message) override { calls << QStringLiteral("progress ") + message; }
    void hideProgress() override { calls << QStringLiteral("hide"); }
    void showConfigurationPage() override { calls << QStringLiteral("configuration page"); }
    void clearCurrentProjectPath() override { calls << QStringLiteral("no path"); }
    void warnUnsupportedCurrentSettings() override { calls << QStringLiteral("unsupported"); }
    void restoreCurrentStep() override { calls << QStringLiteral("restore step"); }

    // Calls in the order they were made, with the path or message after the verb. The tests
    // compare the whole list, so an extra, absent or reordered call fails.
    QStringList calls;
};

// Scripted prompts that also record the file dialogs asked for.
class DialogPrompts : public ScriptedPrompts
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        // Recorded before the base class answers, so a dialog that ends up cancelled is listed as
        // well.
        dialogs << QStringList{caption, folder, filter};
        return ScriptedPrompts::openFileName(parent, caption, folder, filter, selectedFilter);
    }
    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override
    {
        dialogs << QStringList{caption, folder};
        return ScriptedPrompts::existingFolder(parent, caption, folder);
    }

    // One entry for each dialog: caption, folder and filter for a file, caption and folder for a
    // folder. The length therefore tells which kind was opened.
    QList<QStringList> dialogs;
};

// The entry RecordingHost makes for the reader's progress message. It comes first in the expected
// lists wherever a path was chosen.
const QString progress = QStringLiteral("progress Retrieving the settings from file...");

} // namespace

class TestOfflineConfigurationReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Creates or overwrites a file in the temporary folder and returns its full path. The default
    // content is one byte because RecordingHost refuses an empty file. A file that cannot be
    // opened aborts the run, as later results would mean nothing.
    QString write(const QString &name, const QByteArray &content = "x")
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        file.write(content);
        return file.fileName();
    }

private slots:
    // The failure warning is expected to carry the application name as its title, so it is set
    // before the first test.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright")); }

    void init()
    {
        // removeRecursively() deletes the folder itself too, so it has to be made again. Without
        // this cleaning, unit3.qvr from the "rwmkt missing" row would still be there in the "qvr
        // invalid" row, and the load expected to fail would succeed.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void namesTheProjectBesideTheSdCardFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("project");
        // The one base name that changes is sd-conf, which becomes sd_conf. Other names are kept
        // up to their first full stop, so a.b.qvr gives a.rwmkt. The cut comes before the
        // comparison, as sd-conf.old.qvr also gives sd_conf, and the comparison minds letter case,
        // as SD-CONF stays as it is.
        QTest::newRow("sd-conf") << "/media/card/sd-conf.qvr" << "/media/card/sd_conf.rwmkt";
        QTest::newRow("unit3") << "/media/card/unit3.qvr" << "/media/card/unit3.rwmkt";
        QTest::newRow("cut at the first full stop") << "/media/card/a.b.qvr" << "/media/card/a.rwmkt";
        QTest::newRow("sd-conf cut too") << "/media/card/sd-conf.old.qvr" << "/media/card/sd_conf.rwmkt";
        QTest::newRow("other letter case") << "/media/card/SD-CONF.qvr" << "/media/card/SD-CONF.rwmkt";
    }

    void namesTheProjectBesideTheSdCardFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, project);
        QCOMPARE(OfflineConfigurationReader::sdCardProjectPath(chosen), project);
    }

    void namesTheFoEFiles()
    {
        QCOMPARE(OfflineConfigurationReader::foeProjectPath(QStringLiteral("/media/foe")),
                 QStringLiteral("/media/foe/foe_config.rwt"));
        QCOMPARE(OfflineConfigurationReader::foeInfoPath(QStringLiteral("/media/foe")),
                 QStringLiteral("/media/foe/foe_config.foe"));
    }

    void loadsAnSdCardSet()
    {
        const QString info = write(QStringLiteral("sd-conf.qvr"));
        const QString project = write(QStringLiteral("sd_conf.rwmkt"));
        ScriptedPrompts prompts;
        // The path the file dialog will return. It must be queued before read(), because an
        // unanswered dialog counts as cancelled.
        prompts.fileAnswers << info;
        RecordingHost host;
        QVERIFY(OfflineConfigurationReader(&host, nullptr).read(0));
        // The project is opened before the information file, and the configuration page is shown
        // while the progress message is still up. The path is cleared and the settings warning
        // requested after the progress is hidden.
        QCOMPARE(host.calls, (QStringList{progress, "open " + project, "info " + info, "configuration page", "hide",
                                          "no path", "unsupported"}));
        QCOMPARE(prompts.messages.size(), 0);
    }

    void aFailedSdCardSetIsReported_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("infoTried");
        // In the first row sd_conf.rwmkt is present but must not be used, because unit3.qvr asks
        // for unit3.rwmkt. In the second row the project is there and the chosen unit3.qvr is not,
        // so the load gets as far as the information file.
        QTest::newRow("rwmkt missing") << "unit3.qvr" << QStringList{"unit3.qvr", "sd_conf.rwmkt"} << false;
        QTest::newRow("qvr invalid") << "unit3.qvr" << QStringList{"unit3.rwmkt"} << true;
    }

    void aFailedSdCardSetIsReported()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, files);
        QFETCH(bool, infoTried);
        for (const QString &name : files)
            write(name);
        ScriptedPrompts prompts;
        prompts.fileAnswers << m_dir.filePath(chosen);
        RecordingHost host;
        // Model 2 takes the same SD card path as model 0 in the test above.
        QVERIFY(!OfflineConfigurationReader(&host, nullptr).read(2));
        QStringList expected{progress, "open " + m_dir.filePath("unit3.rwmkt")};
        // The information file is asked for just when the project opened, so a missing project
        // leaves no "info" entry.
        if (infoTried)
            expected << "info " + m_dir.filePath(chosen);
        // The page reset for the load no longer belongs to the file the window named.
        expected << "hide"
                 << "no path"
                 << "restore step";
        QCOMPARE(host.calls, expected);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages.first().title, QStringLiteral("QVR Zonewright"));
        QCOMPARE(prompts.messages.first().text, QStringLiteral("SD card settings could not be opened."));
    }

    void theFoEModelReadsAFolder()
    {
        const QString project = write(QStringLiteral("foe_config.rwt"));
        const QString info = write(QStringLiteral("foe_config.foe"));
        ScriptedPrompts prompts;
        // This model asks for a folder, so the queued answer is the folder, and the reader adds
        // the two fixed file names to it.
        prompts.fileAnswers << m_dir.path();
        RecordingHost host;
        QVERIFY(OfflineConfigurationReader(&host, nullptr).read(OfflineConfigurationReader::foeModelCode));
        QCOMPARE(host.calls, (QStringList{progress, "open " + project, "info " + info, "configuration page", "hide",
                                          "no path", "unsupported"}));
    }

    void anFoEFolderWithoutTheProjectIsReported()
    {
        // The information file alone is not enough: the project is tried first, fails, and the
        // information file is not read.
        write(QStringLiteral("foe_config.foe"));
        ScriptedPrompts prompts;
        prompts.fileAnswers << m_dir.path();
        RecordingHost host;
        QVERIFY(!OfflineConfigurationReader(&host, nullptr).read(1));
        QCOMPARE(host.calls, (QStringList{progress, "open " + m_dir.filePath("foe_config.rwt"), "hide", "no path",
                                          "restore step"}));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, QStringLiteral("FoE settings could not be opened."));
    }

    void aCancelledDialogRestoresTheStep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("dialog");
        // Both dialogs are expected to start in the current directory, so it is read at run time
        // instead of being written into the rows.
        const QString here = QDir::currentPath();
        QTest::newRow("SD card") << 0 << QStringList{"Select SD card", here, "SD Card File (*.qvr)"};
        QTest::newRow("FoE") << 1 << QStringList{"Select folder", here};
    }

    void aCancelledDialogRestoresTheStep()
    {
        QFETCH(int, model);
        QFETCH(QStringList, dialog);
        DialogPrompts prompts;
        RecordingHost host;
        QVERIFY(!OfflineConfigurationReader(&host, nullptr).read(model));
        // No answer was queued, which the prompts return as a cancelled dialog. The reader then
        // stops before showing progress or clearing the path, and gives no message, because
        // cancelling is not a failure.
        QCOMPARE(host.calls, QStringList{"restore step"});
        QCOMPARE(prompts.messages.size(), 0);
        QCOMPARE(prompts.dialogs, QList<QStringList>{dialog});
    }
};

QTEST_MAIN(TestOfflineConfigurationReader)
#include "tst_offlineconfigurationreader.moc"
