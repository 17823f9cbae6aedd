/*
 * Checks the plot layer panel together with real settings, a measurement plot and, in one test, an
 * area view. Settings and model decide which rows are shown and in which colours; in the other
 * direction, a row's switch or colour button must reach the matching region or plot layer. Apart
 * from the area view test, the tests build a Page, which connects the parts in the needed order,
 * and find rows by their text. The colour tests let a Page go out of scope and then read the
 * settings file. File and model outlive a single test, so init() resets both.
 */
#include <QtTest>

#include "areas/overlays/measurementdetectionplotwidget.h"
#include "areas/canvas/plotareaform.h"
#include "areas/overlays/measurementplotwidget.h"
#include "areas/regions/areaview.h"
#include "areas/regions/regionview.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionfactory.h"
#include "files/common/settingsfile.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/plotpanel/colorbutton.h"
#include "monitor/plotpanel/plotvisiblepaneloncewidget.h"
#include "monitor/plotpanel/plotvisiblepanelwidget.h"
#include "scriptedprompts.h"

#include <QCheckBox>
#include <QGraphicsPathItem>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// None means that plot and panel get a null settings pointer. Dual switches the reference monitor
// on as well, so it expects the Reference row just like SingleWithReference.
enum class Config { None, Single, SingleWithReference, Dual };

struct ConfigRow {
    const char *name;
    Config config;
    bool reference;
};

// The value runs from 0 to 1. Red at 0.5 gets the name "#80ff0000", at 0.25 it would be
// "#40ff0000".
QColor alpha(QColor color, double value)
{
    color.setAlphaF(value);
    return color;
}

// The colour is read from the label, which carries it even when the row shows its colour button
// instead. The HexArgb form puts alpha first, so a lost alpha makes the comparison fail.
QString labelColour(const PlotVisiblePanelOnceWidget *row)
{
    const auto *label = row->findChild<QLabel *>(QStringLiteral("colorLabel"));
    return label->palette().color(label->backgroundRole()).name(QColor::HexArgb);
}

QString rowName(const PlotVisiblePanelOnceWidget *row)
{
    return row->findChild<QCheckBox *>(QStringLiteral("visibleCheckBox"))->text();
}

// The rows a user sees in a container, in order, as "name colour".
QStringList shownRows(const QWidget *panel, const char *container)
{
    QStringList rows;
    const auto *box = panel->findChild<QWidget *>(QLatin1String(container));
    // The layout gives the order on screen. A container that isn't found leaves the list empty.
    for (int i = 0; box && i < box->layout()->count(); ++i) {
        const auto *row = qobject_cast<PlotVisiblePanelOnceWidget *>(box->layout()->itemAt(i)->widget());
        // Items without a row widget, such as spacers, give null and are passed over. Visibility
        // is asked up to the panel, so a hidden container hides its rows too.
        if (row && row->isVisibleTo(panel))
            rows.append(rowName(row) + QLatin1Char(' ') + labelColour(row));
    }
    return rows;
}

// Builds the text in the form shownRows() uses, for example "Protection1 #80ff0000"; the two must
// stay alike.
QString entry(const QString &name, const QColor &color)
{
    return name + QLatin1Char(' ') + color.name(QColor::HexArgb);
}

// The row of that name that the configuration uses (its group may be hidden).
PlotVisiblePanelOnceWidget *row(const QWidget *panel, const QString &name)
{
    // Asking only up to the row's own parent ignores a hidden group, but still passes over rows
    // the configuration has hidden. Protection2 in a single configuration therefore gives null.
    for (auto *candidate : panel->findChildren<PlotVisiblePanelOnceWidget *>()) {
        if (rowName(candidate) == name && candidate->isVisibleTo(candidate->parentWidget()))
            return candidate;
    }
    return nullptr;
}

// A failing QVERIFY2 leaves this helper only: the test is marked as failed, but its next lines
// still run. click() toggles the box without needing it on screen, so rows in a hidden group can
// be switched too.
void clickVisible(const QWidget *panel, const QString &name)
{
    PlotVisiblePanelOnceWidget *target = row(panel, name);
    QVERIFY2(target, qPrintable(name));
    target->findChild<QCheckBox *>(QStringLiteral("visibleCheckBox"))->click();
}

// Opens the colour prompt, so the caller needs a ScriptedPrompts with a queued answer before
// calling this.
void pickColour(const QWidget *panel, const QString &name)
{
    PlotVisiblePanelOnceWidget *target = row(panel, name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(target->findChild<ColorButton *>(QStringLiteral("colorButon")), Qt::LeftButton);
}

// The page's parts around the panel: the configuration, the measurement plot and the dock's host.
struct Page {
    // The settings are completed first, because plot and panel are handed them right after. The
    // panel is set up before updateRows(), and it gets no area view. With withPlot false the plot
    // still exists, but the panel doesn't know it.
    explicit Page(Config config, bool withPlot = true)
    {
        settings.auxiliarySetting()->setDualProtectionEnabled(config == Config::Dual);
        settings.referenceMonitorSetting()->setEnabled(config == Config::SingleWithReference
                                                       || config == Config::Dual);
        plot.setSensorSettings(config == Config::None ? nullptr : &settings);
        panel = std::make_unique<PlotVisiblePanelWidget>();
        panel->setupPanel(&host, {}, withPlot ? &plot : nullptr);
        panel->updateRows(config == Config::None ? nullptr : &settings);
        // The dock lays the panel out as a layout would.
        (new QVBoxLayout(&host))->addWidget(panel->panelWidget());
        host.resize(300, 500);
        host.show();
    }

    QWidget *widget() const { return panel->panelWidget(); }
    MeasurementDetectionPlotWidget *detection() const { return plot.detectionPlot(); }
    // Detection layers: warning layers first, then the protection layers.
    bool warningLayerShown(int index) const { return detection()->layerPath(index)->isVisible(); }
    bool protectionLayerShown(int index) const
    {
        // Protection layers start behind the warning layers: with two warnings, protection 0 is
        // layer 2.
        return detection()->layerPath(detection()->warningCount() + index)->isVisible();
    }

    // Members are destroyed from last to first, so the panel goes before the host, the plot and
    // the settings whose addresses it was given. Keep the panel last.
    SafetySensorSettings settings;
    MeasurementPlotWidget plot;
    QWidget host;
    std::unique_ptr<PlotVisiblePanelWidget> panel;
};

// Opens the file with a QSettings object of its own, apart from the panel's; a missing key gives
// an empty list.
QStringList storedList(const char *key)
{
    return QSettings(settingsFilePath(), QSettings::IniFormat).value(QLatin1String(key)).toStringList();
}

} // namespace

// Qt needs this to carry a Config through the test data columns.
Q_DECLARE_METATYPE(Config)

// The plot layer panel: its rows per configuration and model, what its switches reach on the
// measurement plot, the profile switch of its detection group and the remembered colours.
class TestPlotVisiblePanelWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so QStandardPaths already answers with its test
    // locations when the settings path is first used.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    // Qt Test calls this before each test function and also before each data row. Without it,
    // colours stored or a model chosen by one row would show up in the next.
    void init()
    {
        QFile::remove(settingsFilePath());
        PluginsManager::instance()->setModelAndVersion(0, -1);
    }

    void cleanupTestCase()
    {
        QFile::remove(settingsFilePath());
        PluginsManager::destroyInstance();
    }

    void rowsFollowConfigurationAndModel_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<QStringList>("detections");
        QTest::addColumn<bool>("reference");

        // Zone colours are half transparent, whereas the default detection colours further down
        // are opaque.
        const QColor protection = alpha(Qt::red, 0.5);
        const QColor orange = alpha(QColor(255, 170, 0), 0.5);
        const QColor yellow = alpha(Qt::yellow, 0.5);
        const QColor red(Qt::red);
        const QColor violet(0xaa, 0x00, 0xff);
        const ConfigRow configs[] = {{"no settings", Config::None, false},
                       {"single", Config::Single, false},
                       {"single with reference", Config::SingleWithReference, true},
                       {"dual", Config::Dual, true}};
        // Four configurations with three models each give twelve data rows.
        for (const auto &config : configs) {
            for (int model : {0, 1, 2}) {
                QStringList zones{entry("Protection1", protection)};
                QStringList detections{entry("*Protection1", red)};
                // Dual protection puts a second protection row in place of both warning rows.
                if (config.config == Config::Dual) {
                    zones << entry("Protection2", protection);
                    detections << entry("*Protection2", red);
                } else {
                    // The model matters for one colour only: Warning1 is yellow on model 1 and
                    // orange on models 0 and 2.
                    zones << entry("Warning1", model == 1 ? yellow : orange) << entry("Warning2", yellow);
                    detections << entry("*Warning1", violet) << entry("*Warning2", violet);
                }
                QTest::addRow("%s, model %d", config.name, model)
                    << config.config << model << zones << detections << config.reference;
            }
        }
    }

    void rowsFollowConfigurationAndModel()
    {
        QFETCH(Config, config);
        QFETCH(int, model);
        QFETCH(QStringList, zones);
        QFETCH(QStringList, detections);
        QFETCH(bool, reference);
        // The model has to be set before the page is built, as the panel gets its rows and colours
        // in the constructor.
        PluginsManager::instance()->setModelAndVersion(model, -1);
        QCOMPARE(PluginsManager::instance()->model(), model);
        Page page(config);

        // Protection rows come first, then warning rows. In the dual case the warning container
        // must add nothing.
        QCOMPARE(shownRows(page.widget(), "protectionZoneContainer") + shownRows(page.widget(), "warningZoneContainer"),
                 zones);
        QCOMPARE(shownRows(page.widget(), "protectionDetectionContainer")
                     + shownRows(page.widget(), "warningDetectionContainer"),
                 detections);
        // Reference and range close the zone group.
        QStringList fixed;
        if (reference)
            fixed << entry("Reference", alpha(Qt::green, 0.5));
        fixed << entry("Range", alpha(Qt::blue, 0.25));
        QStringList shownFixed;
        for (const char *name : {"referenceRow", "rangeRow"}) {
            const auto *fixedRow = page.widget()->findChild<PlotVisiblePanelOnceWidget *>(QLatin1String(name));
            if (fixedRow->isVisibleTo(page.widget()))
                shownFixed << rowName(fixedRow) + QLatin1Char(' ') + labelColour(fixedRow);
        }
        QCOMPARE(shownFixed, fixed);
        QCOMPARE(page.widget()->findChild<QGroupBox *>(QStringLiteral("zoneGroup"))->title(), QStringLiteral("Zone View"));
        QCOMPARE(page.widget()->findChild<QGroupBox *>(QStringLiteral("detectionGroup"))->title(),
                 QStringLiteral("Detection highlight"));
        // Zone rows start shown, detection rows hidden; only detection rows change colour.
        for (const QString &line : zones) {
            // Cuts the name off at the blank: "Protection1 #80ff0000" becomes "Protection1".
            const PlotVisiblePanelOnceWidget *zone = row(page.widget(), line.section(' ', 0, 0));
            QVERIFY(zone->isVisibleChecked());
            QVERIFY(!zone->findChild<ColorButton *>()->isVisibleTo(zone));
        }
        for (const QString &line : detections) {
            const PlotVisiblePanelOnceWidget *detection = row(page.widget(), line.section(' ', 0, 0));
            QVERIFY(!detection->isVisibleChecked());
            QVERIFY(detection->findChild<ColorButton *>()->isVisibleTo(detection));
        }
    }

    void rowsAreHiddenNotRebuilt()
    {
        Page page(Config::Single);
        PlotVisiblePanelOnceWidget *warning1 = row(page.widget(), "Warning1");
        // Each click moves a row away from its starting state, Warning1 to off and *Warning2 to
        // on, so a row built anew would be noticed below.
        clickVisible(page.widget(), "Warning1");
        clickVisible(page.widget(), "*Warning2");

        page.settings.auxiliarySetting()->setDualProtectionEnabled(true);
        page.panel->updateRows(&page.settings);
        QVERIFY(!warning1->isVisibleTo(page.widget()));
        QCOMPARE(page.panel->warningCount(), 0);

        page.settings.auxiliarySetting()->setDualProtectionEnabled(false);
        page.panel->updateRows(&page.settings);
        // The same pointer as before proves that the row was hidden and shown again, not replaced.
        QCOMPARE(row(page.widget(), "Warning1"), warning1);
        QVERIFY(!warning1->isVisibleChecked());
        QVERIFY(row(page.widget(), "*Warning2")->isVisibleChecked());
        QVERIFY(!row(page.widget(), "Protection2"));
        // Hidden rows count too: three zone and three detection rows of the single configuration,
        // the two Protection2 rows added by the dual one, and Reference and Range.
        QCOMPARE(page.widget()->findChildren<PlotVisiblePanelOnceWidget *>().size(), 3 + 3 + 2 + 2);
    }

    void zoneSwitchesReachTheAreaView()
    {
        RegionFactory factory;
        const QVector<QSharedPointer<AreaObject>> areas = smallConfiguration(&factory);
        PlotAreaForm form;
        // Created on the heap because the test deletes it halfway, while the panel still holds its
        // QPointer.
        auto *view = new AreaView;
        view->setPlotter(&form);
        view->setArea(areas.at(1));
        view->setBackgroundArea(areas.at(0).data());
        QVERIFY(view->regionView(0) && view->regionView(1));
        // Both regions start shown, so a region found hidden later was hidden by a switch.
        QVERIFY(view->regionView(0)->isPathChecked() && view->regionView(1)->isPathChecked());

        SafetySensorSettings settings;
        settings.referenceMonitorSetting()->setEnabled(true);
        MeasurementPlotWidget plot;
        plot.setSensorSettings(&settings);
        QWidget host;
        PlotVisiblePanelWidget panel;
        panel.setupPanel(&host, QPointer<AreaView>(view), &plot);
        panel.updateRows(&settings);
        (new QVBoxLayout(&host))->addWidget(panel.panelWidget());
        host.show();

        // Protection regions first, then the warning regions.
        clickVisible(panel.panelWidget(), "Warning1");
        // With one protection region, Warning1 is region 1; region 0 must stay untouched.
        QVERIFY(view->regionView(0)->isPathChecked());
        QVERIFY(!view->regionView(1)->isPathChecked());
        clickVisible(panel.panelWidget(), "Protection1");
        QVERIFY(!view->regionView(0)->isPathChecked());
        // Dead zones of the same regions (the switch the zone rows keep hidden).
        row(panel.panelWidget(), "Warning1")->findChild<QToolButton *>(QStringLiteral("deadZoneCheckButton"))->click();
        // The zone rows don't show this button, but click() works on a hidden button as well.
        QVERIFY(view->regionView(1)->isDeadZoneChecked());
        QVERIFY(!view->regionView(0)->isDeadZoneChecked());
        clickVisible(panel.panelWidget(), "Reference");
        QVERIFY(!view->backgroundGroup()->isVisible());

        // A new area shows everything again until the panel re-applies its rows; dead zones stay.
        view->regionPathChanged(0, true);
        // These calls go straight to the view, past the panel, so the rows keep their states while
        // the view no longer agrees with them.
        view->regionPathChanged(1, true);
        view->regionDeadZoneViewChanged(1, false);
        view->setBackgroundAreaVisible(true);
        panel.applyVisibility();
        QVERIFY(!view->regionView(0)->isPathChecked());
        QVERIFY(!view->regionView(1)->isPathChecked());
        // The row's dead-zone button is still on, yet the region stays off: applyVisibility()
        // sends path visibility again, not dead zones.
        QVERIFY(!view->regionView(1)->isDeadZoneChecked());
        QVERIFY(!view->backgroundGroup()->isVisible());

        // The view gone: the switches reach nothing and nothing breaks.
        delete view;
        clickVisible(panel.panelWidget(), "Protection1");
        clickVisible(panel.panelWidget(), "Reference");
        panel.applyVisibility();
        // Protection1 was switched off earlier, so the click after the deletion turns it on. The
        // row keeps working without a view.
        QVERIFY(row(panel.panelWidget(), "Protection1")->isVisibleChecked());
    }

    // The index counts within its own kind, so *Protection2 has index 1 among the protection
    // layers.
    void detectionSwitchesReachTheirPlotLayer_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("protection");
        QTest::addColumn<int>("index");
        QTest::newRow("*Protection1") << Config::Single << "*Protection1" << true << 0;
        QTest::newRow("*Warning1") << Config::Single << "*Warning1" << false << 0;
        QTest::newRow("*Warning2") << Config::Single << "*Warning2" << false << 1;
        QTest::newRow("*Protection2 (dual)") << Config::Dual << "*Protection2" << true << 1;
    }

    void detectionSwitchesReachTheirPlotLayer()
    {
        QFETCH(Config, config);
        QFETCH(QString, name);
        QFETCH(bool, protection);
        QFETCH(int, index);
        ScriptedPrompts prompts;
        const QColor picked(0x10, 0x20, 0x30, 0x40);
        prompts.colorAnswers = {picked};
        Page page(config);
        // The plot shows every layer until the panel hands it the rows' states.
        page.panel->applyVisibility();
        const int protections = page.detection()->protectionCount();
        const int warnings = page.detection()->warningCount();
        for (int i = 0; i < protections; ++i)
            QVERIFY(!page.protectionLayerShown(i));
        for (int i = 0; i < warnings; ++i)
            QVERIFY(!page.warningLayerShown(i));

        // One row is both switched on and recoloured; the loops below then make sure that no
        // neighbouring layer changed with it.
        clickVisible(page.widget(), name);
        pickColour(page.widget(), name);

        for (int i = 0; i < protections; ++i)
            QCOMPARE(page.protectionLayerShown(i), protection && i == index);
        for (int i = 0; i < warnings; ++i)
            QCOMPARE(page.warningLayerShown(i), !protection && i == index);
        // Layer numbers run through warnings first. With two warnings, *Protection1 is layer 2 + 0
        // = 2, while *Warning2 is simply layer 1.
        const int layer = protection ? warnings + index : index;
        for (int i = 0; i < protections + warnings; ++i) {
            // The picked colour is expected on one layer; the others keep their defaults, violet
            // for warnings and red for protections.
            const QColor expected = i == layer ? picked : i < warnings ? QColor(0xaa, 0x00, 0xff) : QColor(Qt::red);
            QCOMPARE(page.detection()->layerColor(i), expected);
        }
        const QVector<QColor> stored = protection ? page.panel->protectionDetectionColors()
                                                  : page.panel->warningDetectionColors();
        QCOMPARE(stored.at(index), picked);
        QCOMPARE(labelColour(row(page.widget(), name)), picked.name(QColor::HexArgb));
    }

    void applyVisibilityResendsRowStates()
    {
        Page page(Config::Single);
        // *Warning2 goes on and Range goes off, so the test covers a switch in each direction.
        clickVisible(page.widget(), "*Warning2");
        clickVisible(page.widget(), "Range");
        QVERIFY(!page.plot.rangesVisible());
        QVERIFY(page.warningLayerShown(1));
        // New settings on the plot show every layer and the range again, as after an area change.
        page.plot.setSensorSettings(&page.settings);
        page.plot.setRangesVisible(true);
        // Makes sure that a layer whose row is off is visible at this point; its hiding below is
        // then the work of applyVisibility().
        QVERIFY(page.warningLayerShown(0));

        page.panel->applyVisibility();

        QVERIFY(!page.protectionLayerShown(0));
        QVERIFY(!page.warningLayerShown(0));
        QVERIFY(page.warningLayerShown(1));
        QVERIFY(!page.plot.rangesVisible());
    }

    void profileShowsDetectionGroup_data()
    {
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<bool>("shown");
        const QString key = QStringLiteral("isDetectionStepCheckBoxVisible");
        QTest::newRow("no key") << QJsonObject{{"widget_name", "plotpanelwidget"}} << false;
        QTest::newRow("false") << QJsonObject{{key, false}} << false;
        // Only a JSON true shows the group. A missing key, the text "true" or the number 1 all
        // count as false.
        QTest::newRow("string true") << QJsonObject{{key, "true"}} << false;
        QTest::newRow("number 1") << QJsonObject{{key, 1}} << false;
        QTest::newRow("true") << QJsonObject{{key, true}} << true;
    }

    void profileShowsDetectionGroup()
    {
        QFETCH(QJsonObject, profile);
        QFETCH(bool, shown);
        Page page(Config::Single);
        const auto *group = page.widget()->findChild<QGroupBox *>(QStringLiteral("detectionGroup"));
        // The group is visible until a profile is applied, so a hidden group below comes from
        // setVisibleFlags().
        QVERIFY(group->isVisibleTo(page.widget()));

        page.panel->setVisibleFlags(profile);
        QCOMPARE(group->isVisibleTo(page.widget()), shown);
        // The rows stay as the configuration has them.
        QVERIFY(row(page.widget(), "*Warning2"));
    }

    void shippedProfilesShowDetectionsWhereScansCarryThem()
    {
        // Only the RVA firmware reports detection steps in its scans.
        const QMap<int, QList<int>> shipped{{0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, {1}}, {2, {1, 2}}};
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            for (int version : it.value()) {
                // Model and version are chosen first, because monitorModel() is read for the
                // current choice.
                PluginsManager::instance()->setModelAndVersion(it.key(), version);
                const QString where = QStringLiteral("model %1 version %2").arg(it.key()).arg(version);
                QJsonObject profile;
                for (const QJsonValue &value : PluginsManager::instance()->monitorModel()) {
                    if (value.toObject().value("widget_name").toString() == QLatin1String("plotpanelwidget"))
                        profile = value.toObject();
                }
                // An empty profile would hide the group just as a missing key does, which is the
                // expected result for models 0 and 1. Without this check a missing entry would
                // pass there unnoticed.
                QVERIFY2(!profile.isEmpty(), qPrintable(where));
                Page page(Config::Single);
                page.panel->setVisibleFlags(profile);
                // Visible is expected for model 2 and hidden for the others.
                QVERIFY2(page.widget()->findChild<QGroupBox *>(QStringLiteral("detectionGroup"))->isVisibleTo(page.widget())
                             == (it.key() == 2),
                         qPrintable(where));
            }
        }
    }

    void pickedColourSurvivesRestart()
    {
        ScriptedPrompts prompts;
        prompts.colorAnswers = {QColor(0x12, 0x34, 0x56, 0x7b)};
        {
            // The inner scope destroys the page before the file is read, as closing the program
            // would.
            Page page(Config::Single);
            pickColour(page.widget(), "*Warning1");
        }
        // The alpha 0x7b leads the name. The whole list is stored, so the untouched second warning
        // appears with its default violet, and the protection list is written as well.
        QCOMPARE(storedList("DetectWraColor"), (QStringList{"#7b123456", "#ffaa00ff"}));
        QCOMPARE(storedList("DetectProColor"), QStringList{"#ffff0000"});

        Page again(Config::Single);
        // The second page has no prompts or clicks behind it, so these colours can only come from
        // the file.
        QCOMPARE(labelColour(row(again.widget(), "*Warning1")), QStringLiteral("#7b123456"));
        QCOMPARE(again.detection()->layerColor(0), QColor(0x12, 0x34, 0x56, 0x7b));
        QCOMPARE(again.detection()->layerColor(1), QColor(0xaa, 0x00, 0xff));
    }

    void missingFileGivesDefaults()
    {
        // Confirms that the page below starts without stored colours.
        QVERIFY(!QFile::exists(settingsFilePath()));
        {
            Page page(Config::Dual);
            QCOMPARE(page.panel->protectionDetectionColors(), (QVector<QColor>{Qt::red, Qt::red}));
            QCOMPARE(page.panel->warningDetectionColors(), QVector<QColor>{});
        }
        // The defaults are in the file once the page is gone, although no colour was picked.
        QCOMPARE(storedList("DetectProColor"), (QStringList{"#ffff0000", "#ffff0000"}));
    }

    void unchangedColourWithoutChoiceOrPlot_data()
    {
        QTest::addColumn<bool>("withPlot");
        QTest::addColumn<QColor>("answer");
        QTest::newRow("cancelled") << true << QColor();
        // Here the prompt does answer with a colour, but without a plot the panel must not take it
        // over.
        QTest::newRow("no plot") << false << QColor(Qt::cyan);
    }

    void unchangedColourWithoutChoiceOrPlot()
    {
        QFETCH(bool, withPlot);
        QFETCH(QColor, answer);
        {
            QSettings stored(settingsFilePath(), QSettings::IniFormat);
            stored.setValue("DetectProColor", QStringList{"#ff010203"});
        }
        ScriptedPrompts prompts;
        prompts.colorAnswers = {answer};
        {
            Page page(Config::Single, withPlot);
            pickColour(page.widget(), "*Protection1");
            // The prompt is opened in both cases; what differs is whether its answer counts.
            QCOMPARE(prompts.colorRequests.size(), 1);
            QCOMPARE(page.panel->protectionDetectionColors(), QVector<QColor>{QColor(1, 2, 3)});
            if (withPlot)
                QCOMPARE(page.detection()->layerColor(2), QColor(1, 2, 3));
        }
        QCOMPARE(storedList("DetectProColor"), QStringList{"#ff010203"});
    }

    void storedColoursBeyondRowsAndInvalidNamesKept()
    {
        {
            QSettings stored(settingsFilePath(), QSettings::IniFormat);
            // Three colours for two warning rows, the first of them unreadable. Colours belong to
            // rows by position, so the bad entry has to keep its place or *Warning2 would get the
            // wrong one.
            stored.setValue("DetectWraColor", QStringList{"no colour", "#ff00ff00", "#80000080"});
            stored.setValue("DetectProColor", QStringList{"#ff0000ff", "#ff00ffff"});
        }
        {
            Page page(Config::Single);
            QCOMPARE(page.panel->warningDetectionColors().size(), 3);
            QVERIFY(!page.panel->warningDetectionColors().at(0).isValid());
            QCOMPARE(page.panel->warningDetectionColors().at(1), QColor(0, 255, 0));
            // Index 1 of the stored list belongs to *Warning2, which therefore shows green in
            // spite of the invalid entry before it.
            QCOMPARE(labelColour(row(page.widget(), "*Warning2")), QStringLiteral("#ff00ff00"));
            QCOMPARE(labelColour(row(page.widget(), "*Protection1")), QStringLiteral("#ff0000ff"));
        }
        // The unusable name stays no colour; colours of rows not in use are kept.
        QCOMPARE(storedList("DetectWraColor"), (QStringList{"", "#ff00ff00", "#80000080"}));
        // A single configuration uses one protection colour; the second is written back unchanged
        // and is there for a later dual configuration.
        QCOMPARE(storedList("DetectProColor"), (QStringList{"#ff0000ff", "#ff00ffff"}));
    }
};

QTEST_MAIN(TestPlotVisiblePanelWidget)
#include "tst_plotvisiblepanelwidget.moc"
