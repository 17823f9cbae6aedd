#include "app/mainwindow/mainwindow.h"
#include "app/welcome/welcomewindowwidget.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/regions/rezadodo.h"
#include "areas/table/areatableview.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/patternlist/encoderpatterntable.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "files/managers/rwmprojectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "settings/function/functionselector.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "everyfieldsettings.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using namespace EditionWindowFixture;

namespace {

// Whether the page offers the editor: neither it nor a widget around it is hidden, but for the
// pages of a stack that are not on show.
bool offered(QWidget *widget, QWidget *page)
{
    for (QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

// What the edition page shows in its editors, by the editors' names (some names are given to
// an editor of each protection or pattern).
QMap<QString, QStringList> shownValues(SensorEditionWidget *edition)
{
    QMap<QString, QStringList> shown;
    for (QWidget *widget : edition->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !offered(widget, edition))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            shown[name] << combo->currentText();
        else if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
            shown[name] << box->text();
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            shown[name] << line->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            shown[name] << QString::number(button->isChecked());
    }
    return shown;
}

// A project of the model and firmware with every value away from its default, as another
// hand would have written it.
bool writeEveryField(const QString &path, int model, int version, const QStringList &parts, QStringList *areaTexts)
{
    PluginsManager::instance()->setModelAndVersion(model, version);
    SafetyData::SafetySensorSettings settings;
    EveryFieldSettings::fill(settings, model, version, parts);
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    // The reference area and one area per active area.
    table.setItemCount(settings.sensingSetting()->activeAreas() + 1);
    table.setupReferenceArea(false);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < table.rowCount(); ++row)
        areas << table.localArea(row);
    if (!EveryFieldSettings::dressAreas(areas, settings))
        return false;
    *areaTexts = EveryFieldSettings::areaTexts(areas);
    RwmProjectManager writer;
    writer.setSensorSettings(&settings);
    writer.setAreaModel(&table);
    return writer.save(path, false) == ProjectManager::NoError;
}

// What a window's edition page holds: the pages' editors, the configuration and the areas.
struct Held {
    explicit Held(Window &w)
        : shown(shownValues(w.edition))
        , settings(*w.edition->collectSettingsFromWidgets())
        , areas(EveryFieldSettings::areaTexts(w.edition->allAreas()))
    {
    }
    QMap<QString, QStringList> shown;
    SafetyData::SafetySensorSettings settings;
    QStringList areas;
};

// What changed from one window to the other, as "what: before -> after" lines.
QStringList changes(const Held &before, const Held &after)
{
    QStringList out = EveryFieldSettings::differences(before.settings, after.settings);
    // Pages build some editors only when they are first needed: the editors both windows have.
    for (auto it = before.shown.cbegin(); it != before.shown.cend(); ++it) {
        if (after.shown.contains(it.key()) && after.shown.value(it.key()) != it.value()) {
            out << QStringLiteral("page %1: %2 -> %3")
                       .arg(it.key(), it.value().join(QLatin1Char(',')), after.shown.value(it.key()).join(QLatin1Char(',')));
        }
    }
    // The regions' drawing limits follow the model.
    out << EveryFieldSettings::areaDifferences(before.areas, after.areas, {"MaxRange"});
    return out;
}

// What a window opening the project of the model and version does not take from it on purpose:
// the functions that firmware has not (it says so), UDP (no page offers it), the inputs of
// encoders 3 and 4 where they are not used (the page holds none for them then), the RV's second
// pair of pulse counts, and what the regions take from the configuration.
QStringList notTakenOnOpening(int model, int version, const QStringList &parts, QStringList *areaItems)
{
    QStringList fields = {"udp.*"};
    if (!parts.contains(QLatin1String("encoder34")))
        fields << "encoder.encoder3Tarminal" << "encoder.encoder4Tarminal";
    *areaItems = QStringList{"MaxRange"};
    if (model == SensorTypeInformation::RV) {
        fields << "encoder.encoderPulse";
        if (version < 3)
            fields << "reference.responseTime" << "masterSlave.*";
        if (version < 2) {
            fields << "display.enabled";
            *areaItems << "ScanSkipCount";
        }
        if (version == 6 || version == 8)
            fields << "address.*" << "encoder.inputEEnabled";
    }
    if (model == SensorTypeInformation::MZC) {
        fields << "masterSlave.*";
        // Its reference region takes the reference monitor's response time.
        *areaItems << "ResponseTime";
    }
    return fields;
}

// "from..to" of each range.
QStringList rangeTexts(const QVector<EncoderSpeedArgs> &ranges)
{
    QStringList out;
    for (const EncoderSpeedArgs &range : ranges)
        out << QStringLiteral("%1..%2").arg(range.fromSpeed).arg(range.toSpeed);
    return out;
}

// The areas of a four-input grid, one list of velocity rows per angular column.
QVector<QVector<int>> gridAreas(const EncoderPatternSetting &pattern)
{
    QVector<QVector<int>> columns;
    for (const QVector<EncoderSpeedArgs> &column : pattern.selectAreas4InputList()) {
        QVector<int> areas;
        for (const EncoderSpeedArgs &cell : column)
            areas << cell.selectArea;
        columns << areas;
    }
    return columns;
}


// Where the user stands on the edition page: the step, the area chosen on the Area step,
// whether the area editor's Undo is on offer and whether the pages hold unsaved changes.
QStringList standing(const Window &w)
{
    const AreaEditionWidget *editor = w.areaEditor();
    const AreaTableView *table = editor ? editor->areaTable() : nullptr;
    return {QStringLiteral("step %1").arg(int(w.edition->currentStep())),
            QStringLiteral("area %1").arg(table ? table->currentSelectedIndex() : -2),
            QStringLiteral("undo %1").arg(w.edition->areaAction(SensorEditionWidget::Undo)
                                              && w.edition->areaAction(SensorEditionWidget::Undo)->isEnabled()),
            QStringLiteral("changed %1 %2").arg(w.edition->isEditorDirty()).arg(w.function->isModified())};
}

// "what: before -> after" for every editor value, configuration field, area item and place that
// differs.
QStringList changedInAnyLanguage(const Held &before, const QMap<QString, QStringList> &beforeValues,
                                 const QStringList &beforeStanding, Window &w)
{
    const Held after(w);
    QStringList out = EveryFieldSettings::differences(before.settings, after.settings);
    out << WindowTestSupport::valueDifferences(beforeValues, WindowTestSupport::valuesInAnyLanguage(w.edition));
    out << EveryFieldSettings::areaDifferences(before.areas, after.areas);
    const QStringList afterStanding = standing(w);
    if (afterStanding != beforeStanding)
        out << QStringLiteral("standing: %1 -> %2").arg(beforeStanding.join(QLatin1Char(',')), afterStanding.join(QLatin1Char(',')));
    return out;
}

} // namespace

// A project with every value the pages offer goes out of the window and comes back: every page
// shows what it showed, the configuration is the same field by field, and so are the areas.
class TestMainWindowEveryField : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Every shipped model and version, each with the functions a configuration can hold
    // together: interlock, muting, the encoder and master/slave each exclude some of the others.
    static void rows()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("parts");
        const QList<QStringList> variants = {{"dual", "interlock", "edm", "sequence", "udp", "fixed"},
            {"dual", "muting", "edm"}, {"encoder", "sequence", "edm"}, {"slave", "interlock", "edm"}};
        for (const Pair &pair : shippedPairs()) {
            QList<QStringList> modelVariants = variants;
            // The RVA's encoders 3 and 4 with the four-input grid.
            if (pair.first == SensorTypeInformation::RVA)
                modelVariants << QStringList{"encoder34", "sequence"};
            for (const QStringList &parts : modelVariants) {
                QTest::addRow("%d/%d %s", pair.first, pair.second, qPrintable(parts.join(QLatin1Char(','))))
                    << pair.first << pair.second << parts;
            }
        }
    }

    // A project of the model and version with the values of the parts; written before the
    // windows are made, since writing it sets the profile's model and version.
    QString everyFieldProject(int model, int version, const QStringList &parts, QStringList *areas)
    {
        const QString source = m_dir.filePath(QStringLiteral("source-%1-%2.rwm").arg(model).arg(version));
        return writeEveryField(source, model, version, parts, areas) ? source : QString();
    }

    // The row's project written and opened in a new window, and what the window then holds; in
    // `taken`, what of the project the window does not hold. The project is written before the
    // window is made, as a user's project is.
    std::unique_ptr<Window> openedEveryField(int model, int version, const QStringList &parts,
                                             std::optional<Held> *held, QStringList *taken)
    {
        QStringList written;
        const QString source = everyFieldProject(model, version, parts, &written);
        if (source.isEmpty()) {
            *taken << QStringLiteral("the project was not written");
            return nullptr;
        }
        auto window = std::make_unique<Window>();
        window->open(source);
        if (window->window.currentProjectFile() != source)
            *taken << QStringLiteral("the window did not open %1").arg(source);
        held->emplace(*window);
        SafetyData::SafetySensorSettings project;
        EveryFieldSettings::fill(project, model, version, parts);
        QStringList areaItems;
        *taken << EveryFieldSettings::differences(project, (*held)->settings, notTakenOnOpening(model, version, parts, &areaItems));
        *taken << EveryFieldSettings::areaDifferences(written, (*held)->areas, areaItems);
        return window;
    }

    // The Transmit step's file page of the window writes the SD-card set (the FoE folder for the
    // MZC), and the read command of a new window of the model and version loads it.
    std::unique_ptr<Window> readFromDeviceFiles(Window &first, int model, int version, QTemporaryDir &card)
    {
        first.edition->setArrowTransmitEnabled(true);
        // Nothing was verified on the Confirm step: the save asks whether to go on.
        first.prompts.buttonAnswers = {QMessageBox::Yes};
        first.click("transmitButton");
        const QStringList told = first.saveDeviceFiles(card.path());
        if (told != QStringList{QStringLiteral("Transmission succeeded.")}) {
            qWarning("The device files were not written: %s", qPrintable(told.join(QLatin1Char('|'))));
            return nullptr;
        }
        auto second = std::make_unique<Window>();
        second->newProject(model, version);
        const bool foe = model == SensorTypeInformation::MZC;
        second->prompts.fileAnswers = QStringList{foe ? card.path() : card.filePath(QStringLiteral("sd-conf.qvr"))};
        emit second->edition->readFromSensorTriggered();
        if (!second->prompts.fileAnswers.isEmpty() || second->edition->sdCardInfo().targets.size() != 1)
            return nullptr;
        return second;
    }

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void savedAndOpened_data() { rows(); }

    // Save As writes the project kind the window saves (rwm), and opening it again gives what the
    // window held.
    void savedAndOpened()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, parts);
        std::optional<Held> held;
        QStringList taken;
        const std::unique_ptr<Window> opened = openedEveryField(model, version, parts, &held, &taken);
        QVERIFY2(opened && taken.isEmpty(), qPrintable(taken.join(QLatin1String("\n"))));
        Window &first = *opened;
        const Held &before = *held;
        const QString saved = m_dir.filePath(QStringLiteral("saved-%1-%2.rwm").arg(model).arg(version));
        QVERIFY(first.saveAs(saved));

        Window second;
        second.open(saved);
        QCOMPARE(second.window.currentProjectFile(), saved);
        const QStringList changed = changes(before, Held(second));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("\n"))));
    }

    void sdCardSetReadBack_data() { rows(); }

    // The transmit step's file page writes the SD-card set (the FoE folder for the MZC), and the
    // window's read command loads it back as the window held it.
    void sdCardSetReadBack()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, parts);
        std::optional<Held> held;
        QStringList taken;
        const std::unique_ptr<Window> opened = openedEveryField(model, version, parts, &held, &taken);
        QVERIFY2(opened && taken.isEmpty(), qPrintable(taken.join(QLatin1String("\n"))));
        Window &first = *opened;
        const Held &before = *held;
        QTemporaryDir card;
        QVERIFY(card.isValid());
        const std::unique_ptr<Window> second = readFromDeviceFiles(first, model, version, card);
        QVERIFY(second);
        const QStringList changed = changes(before, Held(*second));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("\n"))));
    }

    void languageSwitchKeepsEverything_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QByteArray>("step");
        const QList<QPair<Pair, QStringList>> configurations = {
            {{SensorTypeInformation::RV, 7}, {"dual", "interlock", "edm", "sequence", "fixed"}},
            {{SensorTypeInformation::RV, 7}, {"dual", "muting", "edm"}},
            {{SensorTypeInformation::RV, 8}, {"slave", "interlock", "edm"}},
            {{SensorTypeInformation::RVA, 2}, {"encoder34", "sequence"}},
            {{SensorTypeInformation::RVA, 1}, {"encoder", "sequence", "edm"}},
            {{SensorTypeInformation::MZC, 1}, {"encoder", "sequence", "edm"}},
            {{SensorTypeInformation::MZC, 1}, {"dual", "interlock", "edm", "sequence"}}};
        for (const auto &configuration : configurations) {
            for (const char *step : {"generalButton", "functionButton", "editionButton", "confirmButton"}) {
                QTest::addRow("%d/%d %s, on %s", configuration.first.first, configuration.first.second,
                              qPrintable(configuration.second.join(QLatin1Char(','))), step)
                    << configuration.first.first << configuration.first.second << configuration.second
                    << QByteArray(step);
            }
        }
    }

    // A project with every value away from its default, every page of it built and the second
    // area chosen on the Area step, goes through Japanese and German back to English on one
    // step: after each switch every editor holds its entry, value and state, the configuration
    // and the areas are the same, and the user stands where he stood.
    void languageSwitchKeepsEverything()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, parts);
        QFETCH(QByteArray, step);
        std::optional<Held> held;
        QStringList taken;
        const std::unique_ptr<Window> opened = openedEveryField(model, version, parts, &held, &taken);
        QVERIFY2(opened && taken.isEmpty(), qPrintable(taken.join(QLatin1String("\n"))));
        Window &w = *opened;
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));

        // Every page built: each function page that is on, the Area step with the second area
        // chosen, and the Confirm step.
        w.click("functionButton");
        for (const char *page : {"edmButton", "interlockButton", "referenceButton", "mutingButton", "areaSequenceButton",
                                 "masterSlaveButton", "encoderInputButton"}) {
            auto *button = w.function->findChild<QAbstractButton *>(QLatin1String(page));
            if (button && button->isVisible() && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        AreaTableView *table = w.areaEditor()->areaTable();
        QVERIFY(table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 0)).center());
        QCOMPARE(table->currentSelectedIndex(), 2);
        // Its second region chosen on the regions page.
        auto *regions = w.areaEditor()->findChild<REzadOdo *>();
        QVERIFY(regions);
        QVERIFY(regions->count() > 1);
        const QList<QAbstractButton *> regionButtons =
            regions->findChildren<QAbstractButton *>(QStringLiteral("qt_toolbox_toolboxbutton"));
        QVERIFY(regionButtons.size() > 1);
        QTest::mouseClick(regionButtons.at(1), Qt::LeftButton);
        QCOMPARE(regions->currentIndex(), 1);
        w.click("confirmButton");
        w.prompts.messages.clear();
        w.click(step.constData());
        QCoreApplication::processEvents();

        const Held before(w);
        const QMap<QString, QStringList> beforeValues = WindowTestSupport::valuesInAnyLanguage(w.edition);
        const QStringList beforeStanding = standing(w);
        for (const char *language : {"actionJapanese", "actionDeutsch", "actionEnglish"}) {
            w.window.findChild<QAction *>(QLatin1String(language))->trigger();
            QCoreApplication::processEvents();
            const QStringList changed = changedInAnyLanguage(before, beforeValues, beforeStanding, w);
            QVERIFY2(changed.isEmpty(), qPrintable(QLatin1String(language) + QLatin1String(":\n")
                                                   + changed.join(QLatin1String("\n"))));
        }
        QCOMPARE(texts(w.prompts.messages), QStringList());

        // The Area step entered again after a language change starts from the first area.
        if (step != "functionButton")
            w.click("functionButton");
        w.click("editionButton");
        QCOMPARE(table->currentSelectedIndex(), 1);
    }

    // On the welcome page a user chooses another model and version, another baud rate, and the
    // Ethernet panel with an address and port of his own; the language goes through Japanese
    // and German back to English: every choice and every typed value stays, on the page and in
    // the tool bars' selectors.
    void languageSwitchKeepsTheWelcomePage()
    {
        ScriptedPrompts prompts;
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        QVERIFY(welcome && welcome->isVisible());

        // Each list of the page one entry down.
        for (const char *selector : {"modelSelection", "versionType", "serialWidget"}) {
            auto *holder = welcome->findChild<QWidget *>(QLatin1String(selector));
            QVERIFY2(holder, selector);
            const QList<QComboBox *> lists = holder->findChildren<QComboBox *>();
            for (QComboBox *list : lists) {
                if (!list->isVisible() || !list->isEnabled() || list->count() < 2)
                    continue;
                const int before = list->currentIndex();
                list->setFocus();
                QTest::keyClick(list, before + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
                QVERIFY2(list->currentIndex() != before, selector);
            }
        }
        auto *tabs = welcome->findChild<QTabWidget *>(QStringLiteral("connectionTab"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        auto *address = welcome->findChild<QLineEdit *>(QStringLiteral("address_lineedit_"));
        auto *port = welcome->findChild<QSpinBox *>(QStringLiteral("port_spinbox_"));
        QVERIFY(address && port);
        address->setFocus();
        address->selectAll();
        QTest::keyClicks(address, QStringLiteral("10.20.30.4"));
        port->setFocus();
        QTest::keyClick(port, Qt::Key_Up);
        QCOMPARE(address->text(), QStringLiteral("10.20.30.4"));

        const QMap<QString, QStringList> before = WindowTestSupport::valuesInAnyLanguage(&window);
        QVERIFY(before.contains(QStringLiteral("address_lineedit_")));
        for (const char *language : {"actionJapanese", "actionDeutsch", "actionEnglish"}) {
            window.findChild<QAction *>(QLatin1String(language))->trigger();
            QCoreApplication::processEvents();
            const QStringList changed =
                WindowTestSupport::valueDifferences(before, WindowTestSupport::valuesInAnyLanguage(&window));
            QVERIFY2(changed.isEmpty(), qPrintable(QLatin1String(language) + QLatin1String(":\n")
                                                   + changed.join(QLatin1String("\n"))));
        }
        QCOMPARE(texts(prompts.messages), QStringList());
    }

    void gridPastedOnThePage_data()
    {
        QTest::addColumn<int>("version");
        for (const Pair &pair : shippedPairs()) {
            if (pair.first == SensorTypeInformation::RVA)
                QTest::addRow("RVA %d", pair.second) << pair.second;
        }
    }

    // A grid pasted on the Function page into an unused pattern of a configuration with
    // encoders 3 and 4 keeps every area in its velocity row and angular velocity column: on the
    // page, in the saved project opened again and in the device files read back.
    void gridPastedOnThePage()
    {
        QFETCH(int, version);
        const int model = SensorTypeInformation::RVA;
        std::optional<Held> held;
        QStringList taken;
        const std::unique_ptr<Window> opened = openedEveryField(model, version, {"encoder34", "sequence"}, &held, &taken);
        QVERIFY2(opened && taken.isEmpty(), qPrintable(taken.join(QLatin1String("\n"))));
        Window &first = *opened;
        first.window.show();
        QApplication::setActiveWindow(&first.window);
        QVERIFY(QTest::qWaitForWindowActive(&first.window));
        first.click("functionButton");
        auto *pageButton = first.function->findChild<QToolButton *>(QStringLiteral("encoderInputButton"));
        QVERIFY(pageButton && pageButton->isEnabled());
        if (!pageButton->isChecked())
            QTest::mouseClick(pageButton, Qt::LeftButton);
        auto *page = first.function->findChild<EncoderInputSettingWidget *>(QStringLiteral("encoderInput"));
        QVERIFY(page && page->isVisible());
        QVERIFY(page->isEncoderInput34Checked());

        // The third pattern, unused so far, becomes an encoder input.
        EncoderPatternTable *list = page->patternList();
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        QCOMPARE(page->currentPatternRow(), 2);
        auto *useType = page->findChild<QComboBox *>(QStringLiteral("useType"));
        QVERIFY(useType);
        QCOMPARE(useType->currentIndex(), int(NotUsed));
        useType->setFocus();
        QTest::keyClick(useType, Qt::Key_Down);
        QTest::keyClick(useType, Qt::Key_Down);
        QCOMPARE(useType->currentIndex(), int(EncoderInput));

        // Two angular velocity columns and three velocity rows, downwards and inside the limits
        // the pulse counts give; areas counted from 1.
        QGuiApplication::clipboard()->setText(QStringLiteral("\t\t-360\t31\n\t\t30\t360\n"
                                                             "1000\t700\t6\t1\n699\t-250\t4\t2\n-251\t-1000\t3\t5"));
        first.prompts.messages.clear();
        auto *paste = page->patternEditor()->findChild<QToolButton *>(QStringLiteral("pasteButton_2"));
        QVERIFY(paste);
        QVERIFY(paste->isVisible() && paste->isEnabled());
        QTest::mouseClick(paste, Qt::LeftButton);
        QCOMPARE(texts(first.prompts.messages), QStringList());

        const Held pasted(first);
        const EncoderPatternSetting grid = pasted.settings.encoderInputSetting()->patterns().value(2);
        QCOMPARE(int(grid.type()), int(EncoderInput));
        QCOMPARE(rangeTexts(grid.speeds4Input()), (QStringList{"1000..700", "699..-250", "-251..-1000"}));
        QCOMPARE(rangeTexts(grid.angularSpeeds4Input()), (QStringList{"-360..30", "31..360"}));
        QCOMPARE(gridAreas(grid), (QVector<QVector<int>>{{5, 3, 2}, {0, 1, 4}}));
        // The pattern of the project keeps its own grid.
        QCOMPARE(gridAreas(pasted.settings.encoderInputSetting()->patterns().value(1)),
                 (QVector<QVector<int>>{{4, 0, 2}, {1, 5, 3}}));

        const QString saved = m_dir.filePath(QStringLiteral("pasted-%1.rwm").arg(version));
        QVERIFY(first.saveAs(saved));
        Window second;
        second.open(saved);
        QCOMPARE(second.window.currentProjectFile(), saved);
        // The windows show other pages and patterns: their configurations are compared.
        const QStringList changed = EveryFieldSettings::differences(pasted.settings, Held(second).settings);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("\n"))));

        // The device files of the window that opened the saved project.
        QTemporaryDir card;
        QVERIFY(card.isValid());
        const std::unique_ptr<Window> fromCard = readFromDeviceFiles(second, model, version, card);
        QVERIFY(fromCard);
        const QStringList read = EveryFieldSettings::differences(pasted.settings, Held(*fromCard).settings);
        QVERIFY2(read.isEmpty(), qPrintable(read.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestMainWindowEveryField)
#include "tst_mainwindoweveryfield.moc"
