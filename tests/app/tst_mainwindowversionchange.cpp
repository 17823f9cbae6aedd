/*
 * Works the edition window as a user would, with keys and clicks and no scanner: it makes a
 * project, sets functions, changes the firmware version, saves and opens the file again. Each data
 * row names the steps and the settings that must remain. describe() turns the settings collected
 * from the pages into one line of text, and that line must be the same after the change, after
 * opening in the same window and after opening in a new one. The helpers answer false when a
 * control is missing, disabled or doesn't react, which fails the row.
 */
#include "model/records/auxiliarysetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "settings/function/functionselector.h"
#include "settings/pages/sensingsettingwidget.h"
#include "settings/selectors/versionselectionwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "app/mainwindow/mainwindow.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

// A missing parent or row gives null, which chooseRow turns into false, so callers needn't check
// in between.
QComboBox *comboIn(QWidget *parent, const char *rowName)
{
    QWidget *row = parent ? parent->findChild<QWidget *>(QLatin1String(rowName)) : nullptr;
    return row ? row->findChild<QComboBox *>() : nullptr;
}

// Home goes to the top and each Down moves one row, so row 2 takes two Downs. Qt skips disabled
// entries on the way; the keys then end on a later row, and the last comparison answers false.
bool chooseRow(QComboBox *box, int row)
{
    if (!box || !box->isEnabled() || row >= box->count())
        return false;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentIndex() == row;
}

// Toggles the box and answers whether its state changed, so the same step given twice would switch
// the function off again. The click goes 4 pixels from the left, onto the indicator: in a box
// stretched wider than its text, the centre may lie where Qt ignores clicks.
bool clickBox(QCheckBox *box)
{
    if (!box || !box->isEnabled())
        return false;
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    return box->isChecked() != was;
}

// One user step on the Function page: "interlock", "muting", "masterSlave" click the function's
// box; "dual" picks dual protection; "aux1=n", "aux2=n" pick row n of an output; "slave=n" picks
// row n of the current device; "ownOutputs" clicks the slave's OSSD box.
bool functionStep(Window &w, const QString &name)
{
    FunctionSelector *f = w.function;
    auto *sensing = f->findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
    if (name == QLatin1String("interlock") || name == QLatin1String("muting") || name == QLatin1String("masterSlave"))
        return clickBox(f->findChild<QCheckBox *>(name + QLatin1String("Check")));
    if (name == QLatin1String("dual")) {
        auto *mode = sensing->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"));
        if (!mode || !mode->isEnabled())
            return false;
        QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(4, mode->height() / 2));
        return mode->isChecked();
    }
    QWidget *masterSlave = f->findChild<QWidget *>(QStringLiteral("masterSlave"));
    if (name.startsWith(QLatin1String("slave=")))
        return chooseRow(comboIn(masterSlave, "currentDeviceWidget"), name.mid(6).toInt());
    if (name == QLatin1String("ownOutputs")) {
        QWidget *row = masterSlave->findChild<QWidget *>(QStringLiteral("slaveOssdWidget"));
        return clickBox(row ? row->findChild<QCheckBox *>() : nullptr);
    }
    // "aux2=2" is cut by position: character 3 gives the row name auxOutput2Widget, and the text
    // from character 5 on gives list row 2.
    if (name.startsWith(QLatin1String("aux")))
        return chooseRow(comboIn(sensing, qPrintable(QStringLiteral("auxOutput%1Widget").arg(name.mid(3, 1)))),
                         name.mid(5).toInt());
    // An unknown step fails the test and isn't passed over, so a misspelt name in the data shows
    // up.
    return false;
}

// True only when the selector and PluginsManager both answer the version. The codes are compared,
// not the row numbers, so the order of the list doesn't matter. Rows before the wanted one become
// current on the way. If the version isn't offered, the keys stop at the last row and the answer
// is false.
bool chooseVersion(MainWindow &window, int version)
{
    auto *selector = window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"));
    QComboBox *box = selector ? selector->findChild<QComboBox *>() : nullptr;
    if (!box)
        return false;
    // Walk the list with the keys until the selector answers the version.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count(); ++i) {
        if (selector->currentValue() == version)
            return PluginsManager::instance()->versionType() == version;
        QTest::keyClick(box, Qt::Key_Down);
    }
    return selector->currentValue() == version && PluginsManager::instance()->versionType() == version;
}

// The settings a version change may touch, as collected from the pages.
QString describe(SafetyData::SafetySensorSettings *s)
{
    // Only the first interlock set and the first muting set are read. An empty list gives a null
    // entry and so -1, which differs from both off (0) and on (1).
    return QStringLiteral("aux1=%1 aux2=%2 dual=%3 ms=%4 dev=%5 own=%6 il=%7 mu=%8")
        .arg(s->sensingSetting()->auxOutput1())
        .arg(s->sensingSetting()->auxOutput2())
        .arg(s->auxiliarySetting()->dualProtectionEnabled())
        .arg(s->masterSlaveSetting()->enabled())
        .arg(s->masterSlaveSetting()->currentDevice())
        .arg(s->masterSlaveSetting()->slaveOutputsUsed())
        .arg(s->interlockSettings().value(0) ? s->interlockSettings().value(0)->enabled() : -1)
        .arg(s->mutingSettings().value(0) ? s->mutingSettings().value(0)->enabled() : -1);
}

} // namespace

// A project whose firmware version is changed offline in one window and saved opens again for
// that version as it was saved.
class TestMainWindowVersionChange : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows and removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    // ---- a version changed offline in one window ----

    void versionChangeSavesWhatTheTargetTakes_data()
    {
        // The three numbers of a row are model, version before and version after: 0, 7, 3 is model
        // 0 changed from version 7 to 3.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("corrections");
        const QString auxOff = QStringLiteral("  - Auxiliary output function is disabled.");
        // RVA 1.1 (2) and 1.0 (1).
        QTest::newRow("RVA 1.1 to 1.0, interlock") << 2 << 2 << 1 << QStringList{"interlock"}
                                                    << "aux1=16 aux2=0 dual=0 ms=0 dev=0 own=1 il=1 mu=0" << QStringList();
        // Only muting is clicked, yet output 1 must hold 32: the function takes the output by
        // itself. With the interlock it holds 16, and with dual protection added output 2 holds 17
        // as well.
        QTest::newRow("RVA 1.1 to 1.0, muting") << 2 << 2 << 1 << QStringList{"muting"}
                                                 << "aux1=32 aux2=0 dual=0 ms=0 dev=0 own=1 il=0 mu=1" << QStringList();
        QTest::newRow("RVA 1.1 to 1.0, error and contamination outputs")
            << 2 << 2 << 1 << QStringList{"aux1=1", "aux2=2"} << "aux1=1 aux2=2 dual=0 ms=0 dev=0 own=1 il=0 mu=0"
            << QStringList();
        QTest::newRow("RVA 1.1 to 1.0, dual protection with interlock")
            << 2 << 2 << 1 << QStringList{"dual", "interlock"} << "aux1=16 aux2=17 dual=1 ms=0 dev=0 own=1 il=1 mu=0"
            << QStringList();
        // A slave without outputs of its own: 1.1 takes the interlock and its reset request
        // there, 1.0 neither.
        QTest::newRow("RVA 1.1 to 1.0, interlock on a slave without its outputs")
            << 2 << 2 << 1 << QStringList{"interlock", "masterSlave", "slave=1", "ownOutputs"}
            << "aux1=0 aux2=0 dual=0 ms=1 dev=1 own=0 il=0 mu=0" << QStringList{auxOff};
        // Differs from the row above in leaving the slave's own outputs on, and here the interlock
        // and its output 1 survive the same change.
        QTest::newRow("RVA 1.1 to 1.0, slave using its outputs, interlock")
            << 2 << 2 << 1 << QStringList{"masterSlave", "slave=1", "interlock"}
            << "aux1=16 aux2=0 dual=0 ms=1 dev=1 own=1 il=1 mu=0" << QStringList();
        QTest::newRow("RVA 1.0 to 1.1, dual protection with interlock")
            << 2 << 1 << 2 << QStringList{"dual", "interlock"} << "aux1=16 aux2=17 dual=1 ms=0 dev=0 own=1 il=1 mu=0"
            << QStringList();
        QTest::newRow("RVA 1.0 to 1.1, error output") << 2 << 1 << 2 << QStringList{"aux1=1"}
                                                       << "aux1=1 aux2=0 dual=0 ms=0 dev=0 own=1 il=0 mu=0" << QStringList();
        // RV 0.1 (0) has no auxiliary outputs; 2.1 (3) none either; 2.4 (7) has them.
        QTest::newRow("RV 2.4 to 0.1, interlock") << 0 << 7 << 0 << QStringList{"interlock"}
                                                   << "aux1=0 aux2=0 dual=0 ms=0 dev=0 own=1 il=1 mu=0" << QStringList();
        // The interlock is set where there is no output to take, so the 16 has to be filled in by
        // the change to 2.4.
        QTest::newRow("RV 0.1 to 2.4, interlock") << 0 << 0 << 7 << QStringList{"interlock"}
                                                   << "aux1=16 aux2=0 dual=0 ms=0 dev=0 own=1 il=1 mu=0" << QStringList();
        // The user picked this output, so losing it must be named as a correction. In the 2.4 to
        // 0.1 row the interlock's output also falls to 0, but without a message.
        QTest::newRow("RV 2.4 to 2.1, error output") << 0 << 7 << 3 << QStringList{"aux1=1"}
                                                      << "aux1=0 aux2=0 dual=0 ms=0 dev=0 own=1 il=0 mu=0" << QStringList{auxOff};
        QTest::newRow("RV 2.1 to 2.4, muting") << 0 << 3 << 7 << QStringList{"muting"}
                                                << "aux1=32 aux2=0 dual=0 ms=0 dev=0 own=1 il=0 mu=1" << QStringList();
        QTest::newRow("RV 2.4 to 2.4 low-cost, interlock") << 0 << 7 << 8 << QStringList{"interlock"}
                                                            << "aux1=16 aux2=0 dual=0 ms=0 dev=0 own=1 il=1 mu=0" << QStringList();
        // MZC ships one version: its own file, saved and opened again.
        QTest::newRow("MZC 1.0, interlock") << 1 << 1 << 1 << QStringList{"interlock"}
                                             << "aux1=0 aux2=0 dual=0 ms=0 dev=0 own=1 il=1 mu=0" << QStringList();
    }

    // New project, Function page set, the version changed on the tool bar, Save As: the file
    // opens for the version it was saved for without a correction, with what the user set and
    // that version takes. Corrections the change itself made are named once, as the file's or
    // the chosen version's, since no scanner is connected.
    void versionChangeSavesWhatTheTargetTakes()
    {
        QFETCH(int, model);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, steps);
        QFETCH(QString, kept);
        QFETCH(QStringList, corrections);
        Window w;
        w.newProject(model, from);
        w.click("functionButton");
        for (const QString &step : steps)
            QVERIFY2(functionStep(w, step), qPrintable(step));
        // Drops what the steps may have raised, so only prompts from the version change are
        // compared.
        w.prompts.messages.clear();
        // A row with equal versions, such as MZC, tests saving and opening alone.
        if (to != from)
            QVERIFY(chooseVersion(w.window, to));
        // One prompt at most: the heading, then one line for each correction. Without corrections
        // the list stays empty, and any prompt at all fails the row.
        QStringList expected;
        if (!corrections.isEmpty())
            expected << QStringLiteral("The file does not support the current setting.\n") + corrections.join(QLatin1Char('\n'));
        QCOMPARE(texts(w.prompts.messages), expected);
        // Compared before saving, so a difference found here comes from the version change and not
        // from the file.
        QCOMPARE(describe(w.edition->collectSettingsFromWidgets()), kept);

        // Rows with the same model and versions share a name; each one saves and reads its file
        // before the next begins.
        const QString file = m_dir.filePath(QStringLiteral("version-%1-%2-%3.rwm").arg(model).arg(from).arg(to));
        QVERIFY(w.saveAs(file));
        QVERIFY(projectLines(file).contains(QStringLiteral("Sensor Version=%1").arg(to)));

        // Opened again in this window and in a new one.
        w.prompts.messages.clear();
        w.open(file);
        QCOMPARE(w.window.currentProjectFile(), file);
        QVERIFY2(!anySupportBox(w.prompts.messages), qPrintable(texts(w.prompts.messages).join(QLatin1Char('\n'))));
        QCOMPARE(describe(w.edition->collectSettingsFromWidgets()), kept);

        // The first window still holds the settings in its pages. A new one has to get them from
        // the file, so this shows that the file holds them.
        Window reopened;
        reopened.open(file);
        // Both windows share this singleton, so it's read after the new window has opened the
        // file.
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), to);
        QCOMPARE(reopened.window.currentProjectFile(), file);
        QVERIFY2(!anySupportBox(reopened.prompts.messages),
                 qPrintable(texts(reopened.prompts.messages).join(QLatin1Char('\n'))));
        QCOMPARE(describe(reopened.edition->collectSettingsFromWidgets()), kept);
    }
};

QTEST_MAIN(TestMainWindowVersionChange)
#include "tst_mainwindowversionchange.moc"
