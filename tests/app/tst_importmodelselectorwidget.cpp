/*
 * Drives the import dialog against product definitions and scrambled project files written to
 * temporary folders. The central subject is the pair of model and version held by the shared
 * PluginsManager instance: setting up the dialog with a supported file moves it to the file's
 * pair, and hiding the dialog puts the earlier pair back. Before each test init() replaces the
 * instance and sets the pair to 0 and 3, so a moved pair can be told from a restored one. File
 * choices come from scripted answers, and results are read from the dialog's child widgets, its
 * getters and its hide signal.
 */
#include "app/selectors/importmodelselectorwidget.h"
#include "files/common/linescrambler.h"
#include "model/definitions/pluginsmanager.h"
#include "profilefixture.h"
#include "scriptedprompts.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The irregular entries are test cases: model 2 occurs twice to show which title wins, model 1 has
// no English title to fall back on, and only model 0 has a Japanese one.
const char *const sensorList = R"({"widget_type": "combobox", "default_model": 0, "sensor_models": [
    {"value": 0, "product": "P0", "title": {"en": "RV", "ja": "アールブイ"}},
    {"value": 1, "product": "P1", "title": {"de": "MZC nur deutsch"}},
    {"value": 2, "product": "P2", "title": {"en": "RVA"}},
    {"value": 2, "product": "P2", "title": {"en": "RVA again"}}]})";

} // namespace

// The dialog against a small product definition: model 0 with versions 0 and 3 (default 3),
// model 2 with versions 1 and 2 (default 2), model 1 titled in German only.
class TestImportModelSelectorWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_definitions;
    QTemporaryDir m_files;

    // A failed QVERIFY returns from this helper alone: the test is marked failed, but the caller
    // goes on with its next write.
    void write(const QString &name, const QByteArray &text)
    {
        QVERIFY(writeDefinitionFile(m_definitions.filePath(name), text));
    }

    // The entries go in as raw JSON, so the caller supplies the commas between them. With a
    // default of 3 the text ends in "default_version": 3}}, the braces closing version_settings
    // and the outer object.
    static QByteArray versionList(const QByteArray &entries, int defaultVersion)
    {
        return R"({"version_settings": {"widget_type": "combobox", "versions": [)" + entries
            + R"(], "default_version": )" + QByteArray::number(defaultVersion) + "}}";
    }

    // Scrambles line by line and adds the line break afterwards, so the breaks themselves stay
    // plain. Text passes through Latin-1, and the file is closed on return, before the dialog
    // opens it. An existing file of the same name is overwritten; an empty path comes back if the
    // file can't be opened.
    QString projectFile(const QString &name, const QStringList &lines)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        for (const QString &line : lines)
            file.write(scrambleLine(lineScramblerKeyBytes(), line.toLatin1()) + '\n');
        return path;
    }

    static QString label(const ImportModelSelectorWidget &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(name)->text();
    }

    // The combo box is looked up inside the named selector because both selectors have one of
    // their own; a search from the dialog could return the wrong one.
    static QComboBox *combo(const ImportModelSelectorWidget &dialog, const char *selector)
    {
        return dialog.findChild<QWidget *>(selector)->findChild<QComboBox *>();
    }

    // Asks for the instance at each call, since init() destroys it and a stored pointer would
    // dangle.
    static PluginsManager *profile() { return PluginsManager::instance(); }

    static void checkProfile(int model, int version)
    {
        QCOMPARE(profile()->model(), model);
        QCOMPARE(profile()->versionType(), version);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        write("SensorList.set", sensorList);
        write("P0/VersionList.set", versionList(R"({"value": 0, "versionFile": "V0", "title": {"en": "Ver0"}},
            {"value": 3, "versionFile": "V3", "title": {"en": "Ver3", "ja": "第3版"}})", 3));
        write("P1/VersionList.set", versionList(R"({"value": 1, "versionFile": "V1", "title": {"en": "M1"}})", 1));
        write("P2/VersionList.set", versionList(R"({"value": 1, "versionFile": "V1", "title": {"en": "W1"}},
            {"value": 2, "versionFile": "V2", "title": {"en": "W2"}})", 2));
        for (const char *name : {"P0/V0.set", "P0/V3.set", "P1/V1.set", "P2/V1.set", "P2/V2.set", "P0/ProductInformation.set",
                                 "P1/ProductInformation.set", "P2/ProductInformation.set"})
            write(name, "{}");
        // Comes before the first init(), so the instance created there starts with the override in
        // place.
        PluginsManager::setPluginsFolderOverride(m_definitions.path());
    }

    void init()
    {
        // A fresh instance drops what the previous test left; the pair 0 and 3 set next is the one
        // that later checks expect back after the dialog hides.
        PluginsManager::destroyInstance();
        profile()->setModelAndVersion(0, 3);
        checkProfile(0, 3);
    }

    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
        PluginsManager::setPluginsFolderOverride(QString());
    }

    void emptyPathShowsTheSavedPair()
    {
        ImportModelSelectorWidget dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.prepareImport(QString(), "Open project file", "*.rwm", false);
        QCOMPARE(dialog.selectedModel(), 0);
        QCOMPARE(dialog.selectedVersion(), 3);
        QCOMPARE(combo(dialog, "versionSelection")->count(), 2);
        QCOMPARE(dialog.findChild<QLineEdit *>("SelectFilePathStr")->text(), QString());
        QCOMPARE(label(dialog, "FileModelStr"), QString());
        QCOMPARE(label(dialog, "FileVersionStr"), QString());
        QCOMPARE(dialog.fileKind(), 0);
    }

    void analysingMakesTheFilesPairCurrent()
    {
        const QString path = projectFile("pair.rwm", {"[General]", "Sensor Model=2", "Sensor Version=1"});
        ImportModelSelectorWidget dialog;
        dialog.prepareImport(path, "Open", "*.rwm", false);
        // Setting up alone moves the shared pair from 0 and 3 to the file's 2 and 1, before the
        // dialog is shown.
        checkProfile(2, 1);
        QCOMPARE(dialog.selectedModel(), 2);
        QCOMPARE(dialog.selectedVersion(), 1);
        QCOMPARE(combo(dialog, "versionSelection")->itemText(1), QStringLiteral("W2"));
        QCOMPARE(label(dialog, "FileModelStr"), QStringLiteral("RVA"));
        QCOMPARE(label(dialog, "FileVersionStr"), QStringLiteral("W1"));
        QCOMPARE(dialog.findChild<QLineEdit *>("SelectFilePathStr")->text(), path);
        QVERIFY(dialog.findChild<QPushButton *>("importButton")->isEnabled());
        QCOMPARE(dialog.fileKind(), 1);
        QCOMPARE(dialog.fileFormat(), 4);
    }

    void hidingRestoresTheSavedPair_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Import") << "import" << true;
        QTest::newRow("close button") << "close" << false;
        QTest::newRow("Escape") << "escape" << false;
    }

    void hidingRestoresTheSavedPair()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        const QString path = projectFile("hide.rwm", {"[General]", "Sensor Model=2", "Sensor Version=2"});
        ImportModelSelectorWidget dialog;
        QSignalSpy hidden(&dialog, &ImportModelSelectorWidget::importFileDialogHideSignal);
        dialog.prepareImport(path, "Open", "*.rwm", false);
        // The dialog has to be visible first: the ways out below work by hiding it, and the signal
        // and the restored pair are checked as results of that.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        checkProfile(2, 2);
        if (how == "import")
            QTest::mouseClick(dialog.findChild<QPushButton *>("importButton"), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(hidden.first().first().toBool(), accepted);
        checkProfile(0, 3);
        // The shared pair is back at 0 and 3, yet the dialog still reports 2 and 2, so its caller
        // can read the chosen pair after it has closed.
        QCOMPARE(dialog.selectedModel(), 2);
        QCOMPARE(dialog.selectedVersion(), 2);
    }

    void unsupportedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("udp layout (format 2)") << "udp.rwm" << QStringList{"[General]", "[UdpCommunication]", "Port=1"};
        QTest::newRow("suffix no analyzer takes") << "notes.txt" << QStringList{"[General]", "Sensor Model=0"};
        QTest::newRow("model titled in another language") << "mzc.rwm"
                                                          << QStringList{"[General]", "Sensor Model=1", "Sensor Version=1"};
        QTest::newRow("version not listed") << "v9.rwm" << QStringList{"[General]", "Sensor Model=2", "Sensor Version=9"};
        QTest::newRow("model not listed") << "m7.rwm" << QStringList{"[General]", "Sensor Model=7", "Sensor Version=1"};
    }

    void unsupportedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        ImportModelSelectorWidget dialog;
        dialog.prepareImport(projectFile(name, lines), "Open", "*.rwm", false);
        QCOMPARE(label(dialog, "FileModelStr"), QStringLiteral("This file is not supported."));
        QCOMPARE(label(dialog, "FileVersionStr"), QStringLiteral("--"));
        QVERIFY(!dialog.findChild<QPushButton *>("importButton")->isEnabled());

        // A supported file chosen next enables Import again.
        ScriptedPrompts prompts;
        // Queues the answer to the file dialog that selectFile() opens; the file's pair 0 and 0 is
        // defined and its version is titled Ver0.
        prompts.fileAnswers << projectFile("good.rwm", {"[General]", "Sensor Model=0", "Sensor Version=0"});
        QVERIFY(dialog.selectFile());
        QVERIFY(dialog.findChild<QPushButton *>("importButton")->isEnabled());
        QCOMPARE(label(dialog, "FileVersionStr"), QStringLiteral("Ver0"));
    }

    void lockedKeepsTheSelectors()
    {
        const QString path = projectFile("locked.rwm", {"[General]", "Sensor Model=2", "Sensor Version=1"});
        ImportModelSelectorWidget dialog;
        QSignalSpy hidden(&dialog, &ImportModelSelectorWidget::importFileDialogHideSignal);
        dialog.prepareImport(path, "Open", "*.rwm", true);
        QVERIFY(!dialog.findChild<ModelSelectionWidget *>("modelSelection")->isEnabled());
        QVERIFY(!dialog.findChild<VersionSelectionWidget *>("versionSelection")->isEnabled());
        // Under the lock the selection and the file's pair differ: the selectors stay at 0 and 3
        // while the shared pair moves to the file's 2 and 1, which the labels describe.
        QCOMPARE(dialog.selectedModel(), 0);
        QCOMPARE(dialog.selectedVersion(), 3);
        checkProfile(2, 1);
        QCOMPARE(label(dialog, "FileModelStr"), QStringLiteral("RVA"));
        dialog.show();
        dialog.close();
        QCOMPARE(hidden.count(), 1);
        checkProfile(0, 3);

        // The next, unlocked set-up lifts the lock.
        dialog.prepareImport(QString(), "Open", "*.rwm", false);
        QVERIFY(dialog.findChild<ModelSelectionWidget *>("modelSelection")->isEnabled());
    }

    // A locked import goes into the pair of the scanner connected now: after an import under
    // one scanner, the next set-up (another scanner connected, or none) shows the pair current
    // then, not the one of the import before.
    void setUpAfterALockedImportShowsTheCurrentPair_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("locked again, with a file") << true << true;
        QTest::newRow("unlocked, empty path") << false << false;
    }

    void setUpAfterALockedImportShowsTheCurrentPair()
    {
        QFETCH(bool, locked);
        QFETCH(bool, withFile);
        // The file's pair 0 and 0 differs from both the 0 and 3 of the first set-up and the 2 and
        // 1 of the second, so a value taken from the wrong place shows up.
        const QString path = projectFile("scanner.rwm", {"[General]", "Sensor Model=0", "Sensor Version=0"});
        ImportModelSelectorWidget dialog;
        QSignalSpy hidden(&dialog, &ImportModelSelectorWidget::importFileDialogHideSignal);
        dialog.prepareImport(path, "Open", "*.rwm", true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(hidden.count(), 1);
        checkProfile(0, 3);

        // The next scanner is of model 2, version 1.
        profile()->setModelAndVersion(2, 1);
        checkProfile(2, 1);
        dialog.prepareImport(withFile ? path : QString(), "Open", "*.rwm", locked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Model 2 is listed twice; which of its entries shows is the adapter's choice.
        QVERIFY(combo(dialog, "modelSelection")->currentText().startsWith(QStringLiteral("RVA")));
        // W1 is version 1 of model 2; a pair remembered from the first set-up would show Ver3.
        QCOMPARE(combo(dialog, "versionSelection")->currentText(), QStringLiteral("W1"));
        if (!withFile)
            QVERIFY(dialog.findChild<QPushButton *>("importButton")->isEnabled());
        QTest::mouseClick(dialog.findChild<QPushButton *>("importButton"), Qt::LeftButton);
        QCOMPARE(hidden.count(), 2);
        QCOMPARE(hidden.last().first().toBool(), true);
        QCOMPARE(dialog.selectedModel(), 2);
        QCOMPARE(dialog.selectedVersion(), 1);
        // Hiding restores the pair that was current at the second prepareImport(); one kept from
        // the first would put 0 and 3 back.
        checkProfile(2, 1);
    }

    void newModelSelectsItsDefaultVersion()
    {
        ImportModelSelectorWidget dialog;
        dialog.prepareImport(QString(), "Open", "*.rwm", false);
        // Picking an entry moves the shared pair at once. The version becomes 2, the
        // default_version of P2, since model 2 has no version 3 to carry over.
        combo(dialog, "modelSelection")->setCurrentIndex(2);
        checkProfile(2, 2);
        QCOMPARE(dialog.selectedModel(), 2);
        QCOMPARE(dialog.selectedVersion(), 2);
        QCOMPARE(combo(dialog, "versionSelection")->count(), 2);

        // An index, not a version number: entry 0 of model 2 is version 1.
        combo(dialog, "versionSelection")->setCurrentIndex(0);
        checkProfile(2, 1);
        QCOMPARE(dialog.selectedVersion(), 1);
    }

    void cancelledFileDialogChangesNothing()
    {
        const QString path = projectFile("kept.rwm", {"[General]", "Sensor Model=2", "Sensor Version=1"});
        // selectFile() changes the process's working directory to the chosen file's folder, so the
        // old one is noted here and set again at the end for the tests that follow.
        const QString before = QDir::currentPath();
        ImportModelSelectorWidget dialog;
        dialog.prepareImport(path, "Open", "*.rwm", false);
        ScriptedPrompts prompts;
        QVERIFY(!dialog.selectFile());
        QCOMPARE(dialog.path(), path);
        QCOMPARE(label(dialog, "FileModelStr"), QStringLiteral("RVA"));
        QCOMPARE(QDir::currentPath(), before);

        prompts.fileAnswers << projectFile("chosen.rwm", {"[General]", "Sensor Model=0", "Sensor Version=3"});
        QVERIFY(dialog.selectFile());
        // The temporary folder may be reached through a symbolic link while the current directory
        // is reported resolved, hence canonicalPath().
        QCOMPARE(QDir::currentPath(), QDir(m_files.path()).canonicalPath());
        QCOMPARE(dialog.findChild<QLineEdit *>("SelectFilePathStr")->text(), m_files.filePath("chosen.rwm"));
        QDir::setCurrent(before);
    }

    void titles_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("title");
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("current language") << japanese << 0 << QString::fromUtf8("アールブイ");
        // Model 2 has no Japanese title, so the lookup goes on to the English one.
        QTest::newRow("English fallback") << japanese << 2 << "RVA";
        QTest::newRow("neither language") << QLocale(QLocale::English, QLocale::UnitedStates) << 1 << "--";
        QTest::newRow("first of two equal values") << QLocale(QLocale::English, QLocale::UnitedStates) << 2 << "RVA";
        QTest::newRow("no code") << japanese << -1 << "--";
        QTest::newRow("not listed") << japanese << 5 << "--";
    }

    void titles()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, model);
        ImportModelSelectorWidget dialog;
        // Set after the dialog is built: the titles must follow the language current at the call.
        QLocale::setDefault(locale);
        const QString title = dialog.modelTitle(model);
        const QString version = dialog.versionTitle(3);
        // Put back before the comparisons, because a failing one returns from the test and would
        // leave the locale to the tests after it.
        QLocale::setDefault(QLocale::c());
        QTEST(title, "title");
        // init() left version 3 of model 0 current, so the version title depends on the locale
        // alone and not on the row's model.
        QCOMPARE(version, locale.language() == QLocale::Japanese ? QString::fromUtf8("第3版") : QStringLiteral("Ver3"));
    }
};

QTEST_MAIN(TestImportModelSelectorWidget)
#include "tst_importmodelselectorwidget.moc"
