#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "areas/editor/areaeditionwidget.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "files/common/linescrambler.h"
#include "files/project/projectlineoutput.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QComboBox *selectorCombo(ImportModelSelectorWidget *selector, const char *name)
{
    QWidget *part = selector->findChild<QWidget *>(QLatin1String(name));
    return part ? part->findChild<QComboBox *>() : nullptr;
}

// Chooses the entry of the combo box after which the selector answers the value.
bool chooseEntry(QComboBox *combo, const std::function<int()> &selected, int value)
{
    for (int i = 0; combo && i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        if (selected() == value)
            return true;
    }
    return false;
}

// Opens the project in the window's configuration mode for the model and firmware chosen in the
// import selector, as a user does.
bool openFor(MainWindow &window, const QString &path, int model, int version)
{
    window.findChild<ModeSelection *>(QStringLiteral("mode"))->setConfigurationChecked(true, true);
    ImportModelSelectorWidget *selector = window.importModelSelector();
    window.chooseFileToOpen(path, QStringLiteral("t"), QString(), false);
    if (!selector->isVisible()
        || !chooseEntry(selectorCombo(selector, "modelSelection"), [selector] { return selector->selectedModel(); }, model)
        || !chooseEntry(selectorCombo(selector, "versionSelection"), [selector] { return selector->selectedVersion(); }, version))
        return false;
    auto *button = selector->findChild<QPushButton *>(QStringLiteral("importButton"));
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// Writes a project file of itemCount areas (the reference area among them) with the settings
// and areas as the callers make them, as a file from another firmware or another hand would hold.
bool writeProject(const QString &path, int itemCount,
                  const std::function<void(SafetyData::SafetySensorSettings &)> &settingsMade,
                  const std::function<void(AreaTableModel &)> &areasMade = {})
{
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(itemCount);
    if (areasMade)
        areasMade(table);
    SafetyData::SafetySensorSettings settings;
    settingsMade(settings);
    RwmProjectManager writer;
    writer.setSensorSettings(&settings);
    writer.setAreaModel(&table);
    return writer.save(path, false) == ProjectManager::NoError;
}

// Puts text in place of the line of a written project file that begins with the prefix, as a
// hand or another program may have put it there; the trailer is made again over the new lines.
bool replaceProjectLine(const QString &path, const QString &prefix, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const QByteArray key = lineScramblerKeyBytes();
    // The last two lines are the trailer: "[CRC]" and its digits.
    if (lines.size() < 3 || lines.last().size() != 4)
        return false;
    lines.removeLast();
    lines.removeLast();
    bool replaced = false;
    for (QByteArray &line : lines) {
        if (QString::fromLatin1(descrambleLine(key, line)).startsWith(prefix)) {
            line = scrambleLine(key, text.toLatin1());
            replaced = true;
        }
    }
    QByteArray content;
    for (const QByteArray &line : qAsConst(lines))
        content += line + '\n';
    content += scrambleLine(key, "[CRC]") + '\n';
    content += QByteArray::number(ProjectLineOutput::trailerCrc(content.constData(), content.size()), 16)
                   .toUpper()
                   .rightJustified(4, '0');
    return replaced && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Saves the window's project under a new name through Save As, as a user does, and gives the
// lines of the file written.
QStringList savedAsLines(MainWindow &window, ScriptedPrompts &prompts, const QString &path)
{
    QFile::remove(path);
    prompts.fileAnswers << path;
    window.saveAsTriggered();
    return EditionWindowFixture::projectLines(path);
}

} // namespace

// A project opened in the window for an older firmware is corrected, and the window lists the
// corrections.
class TestMainWindowCorrections : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UnSupportCheckerFactory::install();
        PluginsManager::destroyInstance();
        WindowTestSupport::listNoPorts();
    }

    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void newerProjectOpenedForAnOlderFirmware()
    {
        // A project using input E (2.3X) and an auxiliary output (2.4X).
        const QString path = m_dir.filePath(QStringLiteral("newer.rwm"));
        QVERIFY(writeProject(path, 3, [](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(2);
            settings.sensingSetting()->setAuxOutput1(1);
            settings.encoderInputSetting()->setInputEEnabled(true);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        // Firmware 2.2 of the RV model.
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 4));

        QCOMPARE(PluginsManager::instance()->versionType(), 4);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text,
            QStringLiteral("The file does not support the current setting.\n"
                           "  - Input E enable setting is not supported, 8 patterns configuration is disabled.\n"
                           "  - Auxiliary output function is disabled."));
        QCOMPARE(window.currentProjectFile(), path);
    }

    // A project of 40 areas in fixed input mode opened for the RVA firmware without that mode:
    // pair input selects 32 areas, and the area step holds the areas the Function step counts,
    // none of which shares its input pattern with another.
    void fixedInputProjectOpenedWithoutFixedInput()
    {
        const QString path = m_dir.filePath(QStringLiteral("fixed.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, 2);
        QVERIFY(writeProject(path, 41, [](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(40);
            settings.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        // Firmware 1.0 of the RVA model.
        QVERIFY(openFor(window, path, SensorTypeInformation::RVA, 1));

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n"
                                                             "  - Fixed input mode is disabled."));
        auto *function = window.findChild<FunctionSelector *>();
        auto *editor = window.findChild<AreaEditionWidget *>();
        QVERIFY(function && editor);
        QCOMPARE(function->areaSwitchingInputModeType(), int(SensingSetting::PairInputMode));
        QCOMPARE(function->definedAreaCount(), 32);
        QCOMPARE(editor->lastAreaRow(), 32);
        QCOMPARE(window.findChild<SensorEditionWidget *>()->allAreas().size(), 33);
    }

    // A project whose EDM delays name none of the delays the EDM page offers: the window says
    // they were reset, and the page shows the delays the configuration now carries, so that
    // no write sends a delay the page left blank.
    void edmDelayOutsideTheOfferedOpened()
    {
        const QString path = m_dir.filePath(QStringLiteral("edm.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 2, [](SafetyData::SafetySensorSettings &settings) {
            settings.edmSetting(Protection1)->setEnabled(true);
            settings.edmSetting(Protection1)->setOnDelay(5);
            settings.edmSetting(Protection1)->setOffDelay(-1);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        auto *onDelay = function->findChild<QComboBox *>(QStringLiteral("edm1OnDelay"));
        auto *offDelay = function->findChild<QComboBox *>(QStringLiteral("edm1OffDelay"));
        QVERIFY(onDelay && offDelay);
        QCOMPARE(onDelay->currentText(), QStringLiteral("300 ms"));
        QCOMPARE(offDelay->currentText(), QStringLiteral("300 ms"));
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        QCOMPARE(collected->edmSetting(Protection1)->onDelay(), int(EDMSetting::DEFAULT_EDM_RESPONSETIME_ON));
        QCOMPARE(collected->edmSetting(Protection1)->offDelay(), int(EDMSetting::DEFAULT_EDM_RESPONSETIME_OFF));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n"
                                                             "  - Unsupported EDM delay is reset to default."));
    }
    // A project whose area input delay or interlock delay names none of the delays the pages
    // offer: the window says it was reset, the page's box shows the default delay, and the
    // configuration a write sends carries that delay, not one the page left blank.
    void delayOutsideTheOfferedOpened_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString input = QStringLiteral("  - Unsupported area input delay is reset to default.");
        const QString interlock = QStringLiteral("  - Unsupported interlock delay is reset to default.");
        QTest::newRow("area input delay above the list") << "areaInputDelay" << 5 << "30 ms" << input;
        QTest::newRow("area input delay far above") << "areaInputDelay" << 12 << "30 ms" << input;
        QTest::newRow("area input delay negative") << "areaInputDelay" << -1 << "30 ms" << input;
        QTest::newRow("interlock delay above the list") << "delay1" << 6 << "1 sec" << interlock;
        QTest::newRow("interlock delay negative") << "delay1" << -3 << "1 sec" << interlock;
    }

    void delayOutsideTheOfferedOpened()
    {
        QFETCH(QString, box);
        QFETCH(int, delay);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        const bool input = box == QLatin1String("areaInputDelay");
        const QString path = m_dir.filePath(QStringLiteral("delay.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 4, [input, delay](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(3);
            if (input) {
                settings.sensingSetting()->setAreaInputDelay(delay);
            } else {
                settings.interlockSetting(Protection1)->setEnabled(true);
                settings.interlockSetting(Protection1)->setDelay(delay);
            }
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        auto *combo = function->findChild<QComboBox *>(box);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        QCOMPARE(input ? collected->sensingSetting()->areaInputDelay() : collected->interlockSetting(Protection1)->delay(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n") + message);
    }
    // A project whose area carries a scan skip count beyond the counts the regions page offers:
    // the window says it was reset, and the area the write hands on carries the count the
    // page shows.
    void scanSkipCountBeyondTheOfferedOpened_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("above the offered") << 4;
        QTest::newRow("far above") << 200;
        QTest::newRow("negative") << -1;
    }

    void scanSkipCountBeyondTheOfferedOpened()
    {
        QFETCH(int, count);
        const QString path = m_dir.filePath(QStringLiteral("skip.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(
            path, 2, [](SafetyData::SafetySensorSettings &) {},
            [count](AreaTableModel &table) { table.localArea(1)->setScanSkipCount(count); }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        const QVector<QSharedPointer<AreaObject>> areas = window.findChild<SensorEditionWidget *>()->allAreas();
        QVERIFY(areas.size() >= 2 && areas.at(1));
        QCOMPARE(areas.at(1)->scanSkipCount(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n"
                                                             "  - Unsupported scan skip count is reset to default."));
    }

    // A project with the laser off in one of its three areas, in either layout: the window
    // switches the laser off in that area only, and the configuration a write hands on keeps
    // the reference area and every other area as the file holds them.
    void laserOffAreaOpened_data()
    {
        QTest::addColumn<bool>("older");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("comments");
        QTest::newRow("current layout, area 1") << false << 0 << "ref| |two|three";
        QTest::newRow("current layout, area 2") << false << 1 << "ref|one| |three";
        QTest::newRow("older layout, area 1") << true << 0 << "ref| |two|three";
        QTest::newRow("older layout, area 2") << true << 1 << "ref|one| |three";
    }

    void laserOffAreaOpened()
    {
        QFETCH(bool, older);
        QFETCH(int, number);
        QFETCH(QString, comments);
        const QStringList names({ "ref", "one", "two", "three" });
        QString path;
        if (older) {
            // Scrambled line by line, as the older files were written; a record's region parts
            // would follow its area part inside its line.
            QList<QByteArray> lines({ "[Sensing]", "ActiveAreas=3", "[LaserOffMode]", "LaserOffModeEnable=1",
                                      "LaserOffModeAreaNumber=" + QByteArray::number(number), "[Areas]" });
            for (int id = 0; id < names.size(); ++id)
                lines.append("Area=" + QByteArray::number(id) + (id == 0 ? "|Type=1" : "|Type=2")
                             + "|Enabled=1|Comment=" + names.at(id).toLatin1() + "|");
            QByteArray text;
            for (const QByteArray &line : qAsConst(lines))
                text += scrambleLine(lineScramblerKeyBytes(), line) + "\n";
            path = m_dir.filePath(QStringLiteral("laseroff.rwmk"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(text), qint64(text.size()));
        } else {
            path = m_dir.filePath(QStringLiteral("laseroff.rwm"));
            PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
            QVERIFY(writeProject(
                path, 4,
                [number](SafetyData::SafetySensorSettings &settings) {
                    settings.sensingSetting()->setActiveAreas(3);
                    settings.laserOffModeSetting()->setEnabled(true);
                    settings.laserOffModeSetting()->setAreaNumber(number);
                },
                [&names](AreaTableModel &table) {
                    for (int id = 0; id < names.size(); ++id)
                        table.localArea(id)->setComment(names.at(id));
                }));
        }

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        auto *editor = window.findChild<AreaEditionWidget *>();
        QVERIFY(editor);
        QCOMPARE(editor->noLaserAreaNumber(), number + 1);
        const QVector<QSharedPointer<AreaObject>> areas = window.findChild<SensorEditionWidget *>()->allAreas();
        QCOMPARE(areas.size(), 4);
        QStringList seen;
        for (int id = 0; id < areas.size(); ++id) {
            if (id > 0)
                QCOMPARE(areas.at(id)->isEnabled(), id != number + 1);
            seen.append(areas.at(id)->comment().isEmpty() ? QStringLiteral(" ") : areas.at(id)->comment());
        }
        QCOMPARE(seen.join(QLatin1Char('|')), comments);
        QVERIFY(prompts.messages.isEmpty());
    }

    // A project holding more areas than the Function page's count allows with the file's input
    // mode and functions: the window says the areas beyond were removed, the area editor keeps
    // the areas the page counts, and neither a write nor Save As carries the areas beyond, which
    // no input selects. Where the page allows them all, or the MZC counts them on its Area step,
    // every area stays.
    void areasBeyondTheFunctionCountOpened_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("functions");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("messages");
        const QString reduced = QStringLiteral(
            "  - Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.");
        const int rv = SensorTypeInformation::RV;
        const int rva = SensorTypeInformation::RVA;
        const int mzc = SensorTypeInformation::MZC;
        // Pair input selects 32 areas, 16 with EDM, 4 with muting; fixed input 128, 20 with muting.
        QTest::newRow("pair input, 40 areas") << rv << 7 << 40 << "" << 32 << QStringList{reduced};
        QTest::newRow("pair input, 33 areas") << rv << 7 << 33 << "" << 32 << QStringList{reduced};
        QTest::newRow("pair input, 32 areas") << rv << 7 << 32 << "" << 32 << QStringList();
        QTest::newRow("pair input with muting, 10 areas") << rv << 7 << 10 << "muting" << 4 << QStringList{reduced};
        QTest::newRow("pair input with EDM, 20 areas") << rv << 7 << 20 << "edm" << 16 << QStringList{reduced};
        QTest::newRow("older firmware, pair input, 40 areas") << rv << 2 << 40 << "" << 32 << QStringList{reduced};
        QTest::newRow("RVA, pair input, 40 areas") << rva << 2 << 40 << "" << 32 << QStringList{reduced};
        QTest::newRow("RVA, fixed input with muting, 30 areas") << rva << 2 << 30 << "fixed muting" << 20 << QStringList{reduced};
        QTest::newRow("RVA, fixed input, 100 areas") << rva << 2 << 100 << "fixed" << 100 << QStringList();
        QTest::newRow("laser-off area among those removed")
            << rv << 7 << 40 << "laseroff" << 32
            << QStringList{QStringLiteral("  - Laser off mode is disabled."), reduced};
        QTest::newRow("MZC, 100 areas") << mzc << 1 << 100 << "" << 100 << QStringList();
    }

    void areasBeyondTheFunctionCountOpened()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, held);
        QFETCH(QString, functions);
        QFETCH(int, kept);
        QFETCH(QStringList, messages);
        const QString path = m_dir.filePath(QStringLiteral("beyond.rwm"));
        PluginsManager::instance()->setModelAndVersion(model, version);
        QVERIFY(writeProject(
            path, held + 1,
            [&](SafetyData::SafetySensorSettings &settings) {
                SensingSetting *sensing = settings.sensingSetting();
                sensing->setActiveAreas(held);
                sensing->setInputModeType(functions.contains(QLatin1String("fixed")) ? SensingSetting::FixedInputMode
                                                                                     : SensingSetting::PairInputMode);
                settings.mutingSetting(Protection1)->setEnabled(functions.contains(QLatin1String("muting")));
                settings.edmSetting(Protection1)->setEnabled(functions.contains(QLatin1String("edm")));
                if (functions.contains(QLatin1String("laseroff"))) {
                    settings.laserOffModeSetting()->setEnabled(true);
                    // Area 36, counted from 0.
                    settings.laserOffModeSetting()->setAreaNumber(35);
                }
            },
            [](AreaTableModel &table) {
                for (int row = 1; row < table.rowCount(); ++row) {
                    table.localArea(row)->setEnabled(true);
                    table.localArea(row)->setComment(QStringLiteral("Bay %1").arg(row));
                    if (RegionObject *region = table.localArea(row)->findRegionObject(RegionType::ProtectionRegion, 0))
                        region->addCircle(QPointF(0, 0), 1500 + 10 * row);
                }
            }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, model, version));

        QStringList shown;
        for (const auto &message : qAsConst(prompts.messages))
            shown << message.text;
        const QStringList expected = messages.isEmpty()
            ? QStringList()
            : QStringList{QStringLiteral("The file does not support the current setting.\n") + messages.join(QLatin1Char('\n'))};
        // The MZC says the areas' resolution goes down with more than 32 areas.
        if (model != SensorTypeInformation::MZC)
            QCOMPARE(shown, expected);
        auto *function = window.findChild<FunctionSelector *>();
        auto *editor = window.findChild<AreaEditionWidget *>();
        auto *edition = window.findChild<SensorEditionWidget *>();
        QVERIFY(function && editor && edition);
        if (model != SensorTypeInformation::MZC)
            QCOMPARE(function->definedAreaCount(), kept);
        QCOMPARE(editor->lastAreaRow(), kept);
        const QVector<QSharedPointer<AreaObject>> areas = edition->allAreas();
        QCOMPARE(areas.size(), kept + 1);
        QCOMPARE(areas.last()->comment(), QStringLiteral("Bay %1").arg(kept));
        QCOMPARE(function->isLaserOffMode(), false);

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("beyond-saved.rwm")));
        QVERIFY2(lines.contains(QStringLiteral("ActiveAreas=%1").arg(kept)),
                 qPrintable(lines.filter(QStringLiteral("ActiveAreas=")).join(QLatin1Char(','))));
        QCOMPARE(lines.filter(QStringLiteral("Comment=Bay %1|").arg(kept)).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("Comment=Bay %1|").arg(kept + 1)).size(), 0);
    }

    // A project whose laser-off area is none of the areas the open keeps: the window says the
    // laser-off mode was switched off, the Function page shows it off, and neither the
    // configuration a write sends nor Save As carries an area that is not there.
    void laserOffAreaBeyondTheAreasOpened_data()
    {
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("number");
        // The record counts the laser-off area from 0; the areas are counted from 1.
        QTest::newRow("area past the last area") << 3 << 3 << 5;
        QTest::newRow("area just past the last area") << 3 << 3 << 3;
        QTest::newRow("area beyond the areas the file holds") << 5 << 3 << 4;
        QTest::newRow("negative area") << 3 << 3 << -2;
        // -1 counts to the reference area, which has no laser to switch off.
        QTest::newRow("area -1, the reference area") << 3 << 3 << -1;
        QTest::newRow("area far past the last area") << 3 << 3 << 500;
    }

    void laserOffAreaBeyondTheAreasOpened()
    {
        QFETCH(int, counted);
        QFETCH(int, held);
        QFETCH(int, number);
        const QString path = m_dir.filePath(QStringLiteral("laseroff-beyond.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, held + 1, [counted, number](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(counted);
            settings.laserOffModeSetting()->setEnabled(true);
            settings.laserOffModeSetting()->setAreaNumber(number);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        QCOMPARE(prompts.messages.size(), 1);
        // A file counting other areas than it holds is told of as well.
        QCOMPARE(prompts.messages.at(0).text,
                 QStringLiteral("The file does not support the current setting.\n"
                                "  - Laser off mode is disabled.")
                     + (counted == held
                            ? QString()
                            : QStringLiteral("\n  - Active area count is modified to the number of areas in the file.")));
        auto *function = window.findChild<FunctionSelector *>();
        auto *editor = window.findChild<AreaEditionWidget *>();
        QVERIFY(function && editor);
        QVERIFY(!function->isLaserOffMode());
        QCOMPARE(editor->noLaserAreaNumber(), -1);
        // Every numbered area keeps its laser on.
        const QVector<QSharedPointer<AreaObject>> areas = window.findChild<SensorEditionWidget *>()->allAreas();
        QCOMPARE(areas.size(), held + 1);
        for (int id = 1; id < areas.size(); ++id)
            QVERIFY(areas.at(id) && areas.at(id)->isEnabled());
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        QVERIFY(!collected->laserOffModeSetting()->enabled());
        QCOMPARE(collected->laserOffModeSetting()->areaNumber(), 0);

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("laseroff-beyond-saved.rwm")));
        QVERIFY(lines.contains(QStringLiteral("LaserOffModeEnable=0")));
        QVERIFY(lines.contains(QStringLiteral("LaserOffModeAreaNumber=0")));
    }

    // A project with dual protection and both interlocks on, opened for a firmware that takes
    // dual protection with neither master/slave nor encoder input: the window switches dual
    // protection off and says so, and protection 2's interlock, which the Function page and the
    // report no longer show, goes off with it, its restart mode and delay back to the first
    // choice, in the configuration a write sends and in Save As alike; protection 1 keeps its own.
    // The areas, laid out for dual protection, take the regions of the other mode unsaid: the
    // message on the operation mode tells of it.
    void interlockOfProtection2AfterDualProtectionOff_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("encoder");
        QTest::addColumn<QString>("message");
        QTest::newRow("with master/slave, firmware 1.00")
            << 0 << false
            << "  - Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.";
        QTest::newRow("with encoder input, firmware 2.3")
            << 5 << true
            << "  - Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.";
    }

    void interlockOfProtection2AfterDualProtectionOff()
    {
        QFETCH(int, version);
        QFETCH(bool, encoder);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(QStringLiteral("dual-interlock.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 4, [encoder](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(3);
            AuxiliarySetting *auxiliary = settings.auxiliarySetting();
            auxiliary->setDualProtectionEnabled(true);
            auxiliary->setWarning1Enabled(false);
            auxiliary->setWarning2Enabled(false);
            if (encoder)
                settings.encoderInputSetting()->setEnabled(true);
            else
                settings.masterSlaveSetting()->setEnabled(true);
            for (ProtectionType type : {Protection1, Protection2}) {
                InterlockSetting *interlock = settings.interlockSetting(type);
                interlock->setEnabled(true);
                interlock->setStartRestartMode(InterlockSetting::StartRestartMode1);
                interlock->setDelay(3);
            }
        }, [](AreaTableModel &table) { table.setDualProtectionEnabled(true); }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, version));

        QCOMPARE(EditionWindowFixture::texts(prompts.messages),
                 QStringList{QStringLiteral("The file does not support the current setting.\n") + message});
        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        QVERIFY(!function->isDualProtectChecked());
        QVERIFY(function->isInterlockChecked());
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        QVERIFY(!collected->auxiliarySetting()->dualProtectionEnabled());
        const InterlockSetting *first = collected->interlockSetting(Protection1);
        const InterlockSetting *second = collected->interlockSetting(Protection2);
        QVERIFY(first && second);
        QVERIFY(first->enabled());
        QCOMPARE(int(first->startRestartMode()), int(InterlockSetting::StartRestartMode1));
        QCOMPARE(first->delay(), 3);
        QVERIFY(!second->enabled());
        QCOMPARE(int(second->startRestartMode()), int(InterlockSetting::StartRestartMode0));
        QCOMPARE(second->delay(), 0);

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("dual-interlock-saved.rwm")));
        for (const char *line : {"DualProtectionEnable=0", "INTERLOCK0=1", "INTERLOCK0 StartRestartMode=1", "INTERLOCK0 Delay=3",
                                 "INTERLOCK1=0", "INTERLOCK1 StartRestartMode=0", "INTERLOCK1 Delay=0"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
    }

    // A project without dual protection whose muting is on for both protections: only
    // protection 1, the one the Function page and the report show, keeps its muting on in the
    // configuration a write sends and in Save As; protection 2's choices stay as the file holds them.
    void mutingOfProtection2WithoutDualProtectionOpened()
    {
        const QString path = m_dir.filePath(QStringLiteral("single-muting.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 3, [](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(2);
            settings.auxiliarySetting()->setMutingEnabled(true);
            for (ProtectionType type : {Protection1, Protection2}) {
                MutingSetting *muting = settings.mutingSetting(type);
                muting->setEnabled(true);
                muting->setMaximumMutingPeriod(2);
            }
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        QVERIFY(prompts.messages.isEmpty());
        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        QVERIFY(!function->isDualProtectChecked());
        QVERIFY(function->isMutingChecked());
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        const MutingSetting *first = collected->mutingSetting(Protection1);
        const MutingSetting *second = collected->mutingSetting(Protection2);
        QVERIFY(first && second);
        QVERIFY(first->enabled());
        QCOMPARE(first->maximumMutingPeriod(), 2);
        QVERIFY(!second->enabled());
        QCOMPARE(second->maximumMutingPeriod(), 2);

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("single-muting-saved.rwm")));
        for (const char *line : {"MUTING0=1", "MUTING1=0", "MUTING1 MaximumMutingPeriod=2"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
    }

    // A project whose areas hold the regions of the other operation mode than its settings name:
    // the window says the areas' regions were changed to the operation mode the settings name,
    // and every numbered area shows and saves that mode's regions, the protection regions the
    // mode keeps with the outlines the file holds.
    void areasOfTheOtherOperationModeOpened_data()
    {
        QTest::addColumn<bool>("dual");
        QTest::addColumn<int>("protections");
        QTest::addColumn<int>("warnings");
        QTest::newRow("dual protection areas, settings without it") << false << 1 << 2;
        QTest::newRow("single protection areas, settings with dual protection") << true << 2 << 0;
    }

    void areasOfTheOtherOperationModeOpened()
    {
        QFETCH(bool, dual);
        QFETCH(int, protections);
        QFETCH(int, warnings);
        const QString path = m_dir.filePath(QStringLiteral("operation-mode.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(
            path, 3,
            [dual](SafetyData::SafetySensorSettings &settings) {
                settings.sensingSetting()->setActiveAreas(2);
                AuxiliarySetting *auxiliary = settings.auxiliarySetting();
                auxiliary->setDualProtectionEnabled(dual);
                auxiliary->setWarning1Enabled(!dual);
                auxiliary->setWarning2Enabled(!dual);
            },
            [dual](AreaTableModel &table) {
                table.setDualProtectionEnabled(!dual);
                // The first protection region of every area reaches 1000 mm.
                for (int row = 1; row < table.rowCount(); ++row) {
                    RegionObject *region = table.localArea(row)->regionObjectAt(0);
                    QVERIFY(region && region->zoneType() == RegionType::ProtectionRegion);
                    QVector<RegionPoint> points = region->points();
                    for (int k = 0; k < points.size(); ++k) {
                        points[k].setDistance(1000);
                        points[k].vertex = k % 90 == 0 || k == points.size() - 1;
                    }
                    region->setPoints(points);
                }
            }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        QCOMPARE(EditionWindowFixture::texts(prompts.messages),
                 QStringList{QStringLiteral("The file does not support the current setting.\n"
                                            "  - Regions of the areas are modified to the current operation mode.")});
        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        QCOMPARE(function->isDualProtectChecked(), dual);
        const QVector<QSharedPointer<AreaObject>> areas = window.findChild<SensorEditionWidget *>()->allAreas();
        QCOMPARE(areas.size(), 3);
        for (int id = 1; id < areas.size(); ++id) {
            QCOMPARE(areas.at(id)->regionCount(RegionType::ProtectionRegion), protections);
            QCOMPARE(areas.at(id)->regionCount(RegionType::WarningRegion), warnings);
            RegionObject *first = areas.at(id)->regionObjectAt(0);
            QVERIFY(first && first->zoneType() == RegionType::ProtectionRegion);
            QVERIFY(!first->points().isEmpty());
            QCOMPARE(first->points().at(first->points().size() / 2).distance, 1000);
        }

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("operation-mode-saved.rwm")));
        QVERIFY(lines.contains(QStringLiteral("DualProtectionEnable=%1").arg(int(dual))));
        const QString layout = QStringLiteral("|ProtectionCount=%1|WarningCount=%2|DualProtection=%3|")
                                   .arg(protections).arg(warnings).arg(int(dual));
        for (int id = 1; id < 3; ++id) {
            const QString prefix = QStringLiteral("Area=%1|").arg(id);
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&prefix](const QString &l) { return l.startsWith(prefix); });
            QVERIFY(line != lines.cend());
            QVERIFY2(line->section(QLatin1Char('\n'), 0, 0).contains(layout), qPrintable(line->left(200)));
        }
    }

    // A project whose active-area count is not the number of areas it holds: the window says the
    // count was taken from the areas, and the Function page, the configuration a write sends and
    // Save As all carry the areas the file holds, not areas it lacks.
    void activeAreasOtherThanTheAreasHeldOpened_data()
    {
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("held");
        QTest::newRow("more areas counted than held") << 5 << 3;
        QTest::newRow("far more areas counted than held") << 500 << 3;
        QTest::newRow("more areas counted than pair input offers") << 40 << 3;
        QTest::newRow("fewer areas counted than held") << 1 << 3;
        QTest::newRow("no area counted") << 0 << 3;
        QTest::newRow("negative count") << -1 << 3;
        QTest::newRow("one area held, more counted") << 7 << 1;
    }

    void activeAreasOtherThanTheAreasHeldOpened()
    {
        QFETCH(int, counted);
        QFETCH(int, held);
        const QString path = m_dir.filePath(QStringLiteral("activeareas.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, held + 1, [counted](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(counted);
        }));
        QVERIFY(EditionWindowFixture::projectLines(path).contains(QStringLiteral("ActiveAreas=%1").arg(counted)));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text,
                 QStringLiteral("The file does not support the current setting.\n"
                                "  - Active area count is modified to the number of areas in the file."));
        auto *function = window.findChild<FunctionSelector *>();
        auto *edition = window.findChild<SensorEditionWidget *>();
        QVERIFY(function && edition);
        QCOMPARE(function->definedAreaCount(), held);
        QCOMPARE(edition->allAreas().size(), held + 1);
        SafetyData::SafetySensorSettings *collected = edition->collectSettingsFromWidgets();
        QCOMPARE(collected->sensingSetting()->activeAreas(), held);
        // The sensing block a write sends ends with the minimum detection width, the active-area
        // count, the area input delay and the dual protection flag, two hexadecimal digits each.
        int version = 7;
        auto sensorModel = SensorTypeInformation::RV;
        std::unique_ptr<SafetyCommandGenerator> generator(
            SafetyCommandGeneratorFactory().createGenerator(version, sensorModel, nullptr));
        QVERIFY(generator);
        const QByteArray block = generator->writeSettingCommand(SafetyCommandGenerator::Sensing, collected,
                                                                SafetyCommandGenerator::AreaList(), false);
        QVERIFY(block.size() > 8);
        QCOMPARE(block.right(6).left(2), QByteArray::number(held, 16).toUpper().rightJustified(2, '0'));

        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("activeareas-saved.rwm")));
        QVERIFY2(lines.contains(QStringLiteral("ActiveAreas=%1").arg(held)),
                 qPrintable(lines.filter(QStringLiteral("ActiveAreas=")).join(QLatin1Char(','))));
    }

    // A project whose encoder pattern has a use type the encoder page does not offer: the
    // window says it was reset, the page's box shows "Not Used", and the configuration a write
    // sends carries that type, not one the page left blank.
    void encoderUseTypeOutsideTheOfferedOpened_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("above the offered") << 3;
        QTest::newRow("far above") << 2000;
        QTest::newRow("negative") << -1;
    }

    void encoderUseTypeOutsideTheOfferedOpened()
    {
        QFETCH(int, type);
        // The encoder page itself, not the stand-in the window has without it.
        EditionWindowFixture::installApplicationFactories();
        const QString path = m_dir.filePath(QStringLiteral("usetype.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 4, [type](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(3);
            EncoderInputSetting *encoder = settings.encoderInputSetting();
            encoder->setEnabled(true);
            QVector<EncoderPatternSetting> patterns = encoder->patterns();
            if (!patterns.isEmpty())
                patterns[0].setType(UseType(type));
            encoder->setPatterns(patterns);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        auto *useType = function->findChild<QComboBox *>(QStringLiteral("useType"));
        QVERIFY(useType);
        QCOMPARE(useType->currentText(), QStringLiteral("Not Used"));
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        const QVector<EncoderPatternSetting> patterns = collected->encoderInputSetting()->patterns();
        QVERIFY(!patterns.isEmpty());
        QCOMPARE(int(patterns.at(0).type()), int(NotUsed));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text,
                 QStringLiteral("The file does not support the current setting.\n"
                                "  - Unsupported encoder pattern use type is reset to default."));
    }

    // A project whose muting entry holds a choice the muting page does not offer: the window
    // says it was reset, the page's box shows the page's default, and the configuration a save
    // or a write takes carries that default, not the box's last choice (for the maximum muting
    // period an unlimited period).
    void mutingChoiceOutsideTheOfferedOpened_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("collected");
        QTest::newRow("muting period above the list") << "MaximumMutingPeriodWidget" << 30 << "1 min" << 0;
        QTest::newRow("muting period just above") << "MaximumMutingPeriodWidget" << 4 << "1 min" << 0;
        QTest::newRow("muting period negative") << "MaximumMutingPeriodWidget" << -2 << "1 min" << 0;
        QTest::newRow("override period above the list") << "MaximumOverridePeriodWidget" << 3 << "1 min" << 0;
        QTest::newRow("input sequence above the list") << "InputSequenceWidget" << 2 << "MUTING1 - MUTING2" << 0;
        QTest::newRow("time interval above the list") << "TimeIntervalWidget" << 9 << "3 sec" << 1;
        QTest::newRow("time interval negative") << "TimeIntervalWidget" << -1 << "3 sec" << 1;
    }

    void mutingChoiceOutsideTheOfferedOpened()
    {
        QFETCH(QString, row);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(int, collected);
        const QString path = m_dir.filePath(QStringLiteral("muting.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        QVERIFY(writeProject(path, 4, [&row, value](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(3);
            MutingSetting *muting = settings.mutingSetting(Protection1);
            muting->setEnabled(true);
            if (row == QLatin1String("InputSequenceWidget"))
                muting->setInputSequence(value);
            else if (row == QLatin1String("TimeIntervalWidget"))
                muting->setInputTimeDifference(value);
            else if (row == QLatin1String("MaximumMutingPeriodWidget"))
                muting->setMaximumMutingPeriod(value);
            else
                muting->setMaximumOverridePeriod(value);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::RV, 7));

        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        const QList<MutingSettingOnceWidget *> entries = function->findChildren<MutingSettingOnceWidget *>();
        QVERIFY(!entries.isEmpty());
        QWidget *rowWidget = entries.first()->findChild<QWidget *>(row);
        QVERIFY(rowWidget);
        auto *combo = rowWidget->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        SafetyData::SafetySensorSettings *settings = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        const MutingSetting *muting = settings->mutingSetting(Protection1);
        QVERIFY(muting);
        const int taken = row == QLatin1String("InputSequenceWidget") ? muting->inputSequence()
            : row == QLatin1String("TimeIntervalWidget")             ? muting->inputTimeDifference()
            : row == QLatin1String("MaximumMutingPeriodWidget")      ? muting->maximumMutingPeriod()
                                                                      : muting->maximumOverridePeriod();
        QCOMPARE(taken, collected);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n"
                                                             "  - Unsupported muting setting is reset to default."));

        // Save As writes the value the page shows.
        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("muting-saved.rwm")));
        const QString key = row == QLatin1String("InputSequenceWidget") ? QStringLiteral("MutingInputSequence")
            : row == QLatin1String("TimeIntervalWidget")             ? QStringLiteral("TimeDifferenceBetweenInputs")
            : row == QLatin1String("MaximumMutingPeriodWidget")      ? QStringLiteral("MaximumMutingPeriod")
                                                                      : QStringLiteral("MaximumOverridePeriod");
        QVERIFY(lines.contains(QStringLiteral("MUTING0 %1=%2").arg(key).arg(collected)));
    }

    // A project whose interlock, reference monitor, master/slave or sensing record holds a
    // choice the page's box does not offer: the window says it was reset, the box shows the
    // page's default, and the configuration a save or a write takes carries that default, not
    // the box's last choice (for the start/restart mode an automatic start and restart).
    void choiceOutsideTheOfferedOpened_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("saved");
        // Protection 1's start/restart fields in the interlock block a write sends; empty where
        // the row does not look at the write.
        QTest::addColumn<QByteArray>("sent");
        const int rv = SensorTypeInformation::RV;
        const int mzc = SensorTypeInformation::MZC;
        const QString restart = QStringLiteral("  - Unsupported start/restart mode is reset to default.");
        const QString reference =
            QStringLiteral("  - Response time of reference monitor function is modified to 1sec.");
        const QString masterSlave = QStringLiteral("  - Unsupported master slave setting is reset to default.");
        const QString width = QStringLiteral("  - Unsupported minimum detection width is reset to default.");
        QTest::newRow("start/restart above the list, RV 2.4") << rv << 7 << "restart" << 5 << "Manual / Auto" << restart
                                                              << "INTERLOCK0 StartRestartMode=0" << QByteArray("0100");
        QTest::newRow("start/restart just above, RV 2.4") << rv << 7 << "restart" << 3 << "Manual / Auto" << restart
                                                          << "INTERLOCK0 StartRestartMode=0" << QByteArray("0100");
        QTest::newRow("start/restart negative, RV 2.4") << rv << 7 << "restart" << -1 << "Manual / Auto" << restart
                                                        << "INTERLOCK0 StartRestartMode=0" << QByteArray("0100");
        QTest::newRow("start/restart above the list, MZC") << mzc << 1 << "restart" << 4 << "Manual / Auto" << restart
                                                           << "INTERLOCK0 StartRestartMode=0" << QByteArray("010100");
        QTest::newRow("start/restart above the list, RV 2.3") << rv << 5 << "restart" << 3 << "Manual / Auto" << restart
                                                              << "INTERLOCK0 StartRestartMode=0" << QByteArray();
        // The older firmware's scanner takes Auto / Auto as Manual / Manual; its page says so.
        QTest::newRow("Auto / Auto for RV 2.3") << rv << 5 << "restart" << 2 << "Manual / Manual" << QString()
                                                << "INTERLOCK0 StartRestartMode=1" << QByteArray();
        QTest::newRow("communication error restart above the list, MZC")
            << mzc << 1 << "commErrRestart" << 3 << "Manual / Auto" << restart
            << "INTERLOCK0 CommunicationErrorStartRestartMode=0" << QByteArray();
        QTest::newRow("communication error restart negative, MZC")
            << mzc << 1 << "commErrRestart" << -2 << "Manual / Auto" << restart
            << "INTERLOCK0 CommunicationErrorStartRestartMode=0" << QByteArray();
        QTest::newRow("communication error restart above the list, RV 2.4")
            << rv << 7 << "commErrRestart" << 2 << "Manual / Auto" << restart
            << "INTERLOCK0 CommunicationErrorStartRestartMode=0" << QByteArray();
        QTest::newRow("reference response time above the list, RV 2.4")
            << rv << 7 << "responseTime" << 5 << "1 sec" << reference << "ResponseTime=0" << QByteArray();
        QTest::newRow("reference response time negative, RV 2.4")
            << rv << 7 << "responseTime" << -1 << "1 sec" << reference << "ResponseTime=0" << QByteArray();
        QTest::newRow("reference response time above the list, RV 2.0")
            << rv << 2 << "responseTime" << 2 << "1 sec" << reference << "ResponseTime=0" << QByteArray();
        QTest::newRow("current device above the list") << rv << 7 << "currentDevice" << 4 << "Master" << masterSlave
                                                       << "CurrentDevice=0" << QByteArray();
        QTest::newRow("current device negative") << rv << 7 << "currentDevice" << -1 << "Master" << masterSlave
                                                 << "CurrentDevice=0" << QByteArray();
        QTest::newRow("slave count above the list") << rv << 7 << "slaveCount" << 4 << "1" << masterSlave
                                                    << "SlaveCount=1" << QByteArray();
        QTest::newRow("slave count below the list") << rv << 7 << "slaveCount" << 0 << "1" << masterSlave
                                                    << "SlaveCount=1" << QByteArray();
        QTest::newRow("minimum width 40 mm (RVA only), RV 2.4") << rv << 7 << "minWidth" << 4 << "30 mm" << width
                                                              << "DetectionObjectMinWidth=0" << QByteArray();
        QTest::newRow("minimum width above the list, RV 2.1") << rv << 3 << "minWidth" << 9 << "30 mm" << width
                                                              << "DetectionObjectMinWidth=0" << QByteArray();
        QTest::newRow("minimum width above the list, MZC") << mzc << 1 << "minWidth" << 6 << "30 mm" << width
                                                           << "DetectionObjectMinWidth=0" << QByteArray();
    }

    void choiceOutsideTheOfferedOpened()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QString, box);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, saved);
        QFETCH(QByteArray, sent);
        const QString path = m_dir.filePath(QStringLiteral("choice.rwm"));
        PluginsManager::instance()->setModelAndVersion(model, version);
        // The communication-error restart mode is offered from RV 2.4X on and by the MZC.
        const bool communicationErrorOffered = model != SensorTypeInformation::RV || version >= 7;
        QVERIFY(writeProject(path, 4, [&box, value, communicationErrorOffered](SafetyData::SafetySensorSettings &settings) {
            settings.sensingSetting()->setActiveAreas(3);
            InterlockSetting *interlock = settings.interlockSetting(Protection1);
            if (box == QLatin1String("restart") || box == QLatin1String("commErrRestart")) {
                interlock->setEnabled(true);
                if (communicationErrorOffered) {
                    settings.masterSlaveSetting()->setEnabled(true);
                    interlock->setCommunicationError(true);
                }
                if (box == QLatin1String("restart"))
                    interlock->setStartRestartMode(InterlockSetting::SRMode(value));
                else
                    interlock->setCommErrRestartMode(value);
            } else if (box == QLatin1String("responseTime")) {
                settings.referenceMonitorSetting()->setEnabled(true);
                settings.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(value));
            } else if (box == QLatin1String("currentDevice")) {
                settings.masterSlaveSetting()->setEnabled(true);
                settings.masterSlaveSetting()->setCurrentDevice(value);
            } else if (box == QLatin1String("slaveCount")) {
                settings.masterSlaveSetting()->setEnabled(true);
                settings.masterSlaveSetting()->setSlaveCount(value);
            } else {
                settings.sensingSetting()->setMinimumDetectionWidth(value);
            }
        }, [&box, value](AreaTableModel &table) {
            if (box != QLatin1String("minWidth"))
                return;
            for (int id = 1; id < 4; ++id)
                table.localArea(id)->setMinDetectionWidth(value);
        }));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, model, version));

        auto *function = window.findChild<FunctionSelector *>();
        QVERIFY(function);
        const QString rowName = box == QLatin1String("restart")      ? QStringLiteral("restartWidget1")
            : box == QLatin1String("commErrRestart")                ? QStringLiteral("commError1Restart")
            : box == QLatin1String("responseTime")                  ? QStringLiteral("responseTimeWidget")
            : box == QLatin1String("currentDevice")                 ? QStringLiteral("currentDeviceWidget")
            : box == QLatin1String("slaveCount")                    ? QStringLiteral("slaveCountWidget")
                                                                     : QStringLiteral("minDetectWidthWidget");
        QWidget *row = function->findChild<QWidget *>(rowName);
        QVERIFY(row);
        auto *combo = row->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        if (message.isEmpty()) {
            QVERIFY(prompts.messages.isEmpty());
        } else {
            QCOMPARE(prompts.messages.size(), 1);
            QCOMPARE(prompts.messages.at(0).text,
                     QStringLiteral("The file does not support the current setting.\n") + message);
        }

        // Save As writes the value the page shows.
        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("choice-saved.rwm")));
        QVERIFY2(lines.contains(saved), qPrintable(lines.filter(saved.section(QLatin1Char('='), 0, 0)).join(QLatin1Char(','))));
        if (box == QLatin1String("minWidth")) {
            // The areas' regions carry the width the page shows as well.
            int regions = 0;
            for (const QString &line : lines) {
                for (const QString &part : line.split(QLatin1Char(':'))) {
                    if (!part.startsWith(QLatin1String("MinDetectionWidth=")))
                        continue;
                    ++regions;
                    QCOMPARE(part, QStringLiteral("MinDetectionWidth=") + saved.section(QLatin1Char('='), 1));
                }
            }
            QVERIFY(regions > 0);
        }

        // The interlock block a write sends starts and restarts protection 1 as the page shows.
        if (sent.isEmpty())
            return;
        SafetyData::SafetySensorSettings *settings = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        QVERIFY(settings);
        auto sensorModel = SensorTypeInformation::SensorModel(model);
        std::unique_ptr<SafetyCommandGenerator> generator(
            SafetyCommandGeneratorFactory().createGenerator(version, sensorModel, nullptr));
        QVERIFY(generator);
        const QByteArray block = generator->writeSettingCommand(SafetyCommandGenerator::Interlock, settings,
                                                                SafetyCommandGenerator::AreaList(), false);
        // RV 2.4X: two entries of mode and delay, then two communication-error extensions; MZC:
        // eight entries of enable, start, restart and delay.
        const int entries = model == SensorTypeInformation::MZC ? 64 : 20;
        QVERIFY(block.size() > entries);
        QCOMPARE(block.right(entries).left(sent.size()), sent);
    }

    // An MZC project whose FSoE slave address lies outside the addresses the General page takes
    // (1 to 65535), or is no number at all: the window says it was reset, the page shows the
    // default address, and the configuration a save or a write takes carries that address.
    void fsoeAddressOutsideTheRangeOpened_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("just above") << "65536";
        QTest::newRow("far above") << "70000";
        QTest::newRow("beyond a 32-bit number") << "4294967297";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5";
        QTest::newRow("not a number") << "abc";
    }

    void fsoeAddressOutsideTheRangeOpened()
    {
        QFETCH(QString, value);
        const QString path = m_dir.filePath(QStringLiteral("fsoe.rwm"));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1);
        QVERIFY(writeProject(path, 2, [](SafetyData::SafetySensorSettings &settings) {
            settings.generalSetting()->setSlaveAddress(0x1234);
        }));
        QVERIFY(replaceProjectLine(path, QStringLiteral("SlaveAddress="), QStringLiteral("SlaveAddress=") + value));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, SensorTypeInformation::MZC, 1));

        auto *spin = window.findChild<GeneralSettingWidget *>()->findChild<QSpinBox *>(QStringLiteral("fsoeSpinBox"));
        QVERIFY(spin);
        QCOMPARE(spin->value(), 1);
        auto *edition = window.findChild<SensorEditionWidget *>();
        QCOMPARE(edition->collectSettingsFromWidgets()->generalSetting()->slaveAddress(), 1);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("The file does not support the current setting.\n"
                                                             "  - Unsupported FSoE slave address is reset to default."));

        // Save As writes the address the page shows.
        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("fsoe-saved.rwm")));
        QVERIFY(lines.contains(QStringLiteral("SlaveAddress=1")));
    }

    // A project whose number lies outside the range of the page's spin box, or is no number at
    // all: the window says it was reset, the box shows the default, and the configuration a save
    // or a write takes carries that default, not the end of the range the box pulled it to.
    void numberOutsideTheBoxOpened_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("message");
        const int rva = SensorTypeInformation::RVA;
        const int rv = SensorTypeInformation::RV;
        const QString tcp = QStringLiteral("TCP re-transmission initial time is reset to default.");
        const QString tolerance = QStringLiteral("Unsupported reference monitor tolerance is reset to default.");
        const QString encoder = QStringLiteral("Unsupported encoder input setting is reset to default.");
        const char *const time = "tcpReTransmitTimeWidget";
        const char *const time200 = "TCPretransmissonTime=200";
        QTest::newRow("retransmission time just above") << rva << 2 << "TCPretransmissonTime=256" << time << 200 << time200 << tcp;
        QTest::newRow("retransmission time far above") << rva << 2 << "TCPretransmissonTime=5000" << time << 200 << time200 << tcp;
        QTest::newRow("retransmission time just below") << rva << 2 << "TCPretransmissonTime=9" << time << 200 << time200 << tcp;
        QTest::newRow("retransmission time negative") << rva << 2 << "TCPretransmissonTime=-1" << time << 200 << time200 << tcp;
        QTest::newRow("retransmission time not a number") << rva << 2 << "TCPretransmissonTime=x" << time << 200 << time200 << tcp;
        QTest::newRow("tolerance just above") << rv << 7 << "Tolerance=10001" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("tolerance far above") << rv << 7 << "Tolerance=250000" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("tolerance just below") << rv << 7 << "Tolerance=99" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("tolerance zero") << rv << 7 << "Tolerance=0" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("tolerance negative") << rv << 7 << "Tolerance=-500" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("tolerance not a number") << rv << 7 << "Tolerance=abc" << "tolerance" << 100 << "Tolerance=100" << tolerance;
        QTest::newRow("pulse above") << rv << 7 << "EncoderPulse=1001,300,300,300" << "pulse1" << 50
                                     << "EncoderPulse=50,300,300,300" << encoder;
        QTest::newRow("pulse below") << rv << 7 << "EncoderPulse=300,49,300,300" << "pulse2" << 50
                                     << "EncoderPulse=300,50,300,300" << encoder;
        QTest::newRow("pulse not a number") << rv << 7 << "EncoderPulse=x,300,300,300" << "pulse1" << 50
                                            << "EncoderPulse=50,300,300,300" << encoder;
        QTest::newRow("error tolerance above") << rv << 7 << "ErrorTolerance=81" << "errorTolerance" << 0
                                               << "ErrorTolerance=0" << encoder;
        QTest::newRow("error tolerance negative") << rv << 7 << "ErrorTolerance=-1" << "errorTolerance" << 0
                                                  << "ErrorTolerance=0" << encoder;
        QTest::newRow("encoder 3/4 error tolerance above") << rva << 1 << "Input34ErrorTolerance=500" << "errorTolerance_3_4"
                                                           << 0 << "Input34ErrorTolerance=0" << encoder;
        QTest::newRow("base line above") << rva << 1 << "BaseLine=501" << "BaseLine" << 100 << "BaseLine=100" << encoder;
        QTest::newRow("base line below") << rva << 1 << "BaseLine=9" << "BaseLine" << 100 << "BaseLine=100" << encoder;
        QTest::newRow("base line not a number") << rva << 1 << "BaseLine=abc" << "BaseLine" << 100 << "BaseLine=100"
                                                << encoder;
    }

    void numberOutsideTheBoxOpened()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QString, line);
        QFETCH(QString, box);
        QFETCH(int, shown);
        QFETCH(QString, saved);
        QFETCH(QString, message);
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString path = m_dir.filePath(QStringLiteral("number.rwm"));
        PluginsManager::instance()->setModelAndVersion(model, version);
        QVERIFY(writeProject(path, 2, [model, version](SafetyData::SafetySensorSettings &settings) {
            // Only the RVA 1.1X keeps a retransmission time of its own, only the RVA the encoders
            // 3 and 4.
            if (model == SensorTypeInformation::RVA && version == 2)
                settings.ipAddressSetting()->setTCPReTransmissonTime(150);
            if (model == SensorTypeInformation::RVA) {
                settings.encoderInputSetting()->setEncoder34Use(true);
                settings.encoderInputSetting()->setErrorTolerance34(20);
                settings.encoderInputSetting()->setBaseLine(250);
            }
            settings.referenceMonitorSetting()->setTolerance(500);
            settings.encoderInputSetting()->setEncoderPulse({ 300, 300, 300, 300 });
            settings.encoderInputSetting()->setErrorTolerance(30);
        }));
        QVERIFY(replaceProjectLine(path, key + QLatin1Char('='), line));

        ScriptedPrompts prompts;
        MainWindow window;
        QVERIFY(openFor(window, path, model, version));

        auto *named = window.findChild<QWidget *>(box);
        QVERIFY(named);
        auto *spin = qobject_cast<QSpinBox *>(named);
        if (!spin)
            spin = named->findChild<QSpinBox *>();
        QVERIFY(spin);
        QCOMPARE(spin->value(), shown);
        SafetyData::SafetySensorSettings *collected = window.findChild<SensorEditionWidget *>()->collectSettingsFromWidgets();
        const EncoderInputSetting *encoder = collected->encoderInputSetting();
        const int taken = key == QLatin1String("TCPretransmissonTime") ? collected->ipAddressSetting()->tcpReTransmissonTime()
            : key == QLatin1String("Tolerance")                        ? collected->referenceMonitorSetting()->tolerance()
            : key == QLatin1String("EncoderPulse")                     ? encoder->encoderPulse().value(box.right(1).toInt() - 1)
            : key == QLatin1String("ErrorTolerance")                   ? encoder->errorTolerance()
            : key == QLatin1String("Input34ErrorTolerance")            ? encoder->errorTolerance34()
                                                                       : encoder->baseLine();
        QCOMPARE(taken, shown);
        QCOMPARE(EditionWindowFixture::texts(prompts.messages),
                 QStringList(QStringLiteral("The file does not support the current setting.\n  - ") + message));

        // Save As writes the value the box shows.
        const QStringList lines = savedAsLines(window, prompts, m_dir.filePath(QStringLiteral("number-saved.rwm")));
        QVERIFY2(lines.contains(saved), qPrintable(lines.filter(key).join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestMainWindowCorrections)
#include "tst_mainwindowcorrections.moc"
