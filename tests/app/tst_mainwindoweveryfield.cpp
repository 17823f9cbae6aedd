#include "app/mainwindow/mainwindow.h"
#include "files/managers/rwmprojectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "everyfieldsettings.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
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

private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
        WindowTestSupport::resetPreferences();
        installApplicationFactories();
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
        first.edition->setArrowTransmitEnabled(true);
        // Nothing was verified on the Confirm step: the save asks whether to go on.
        first.prompts.buttonAnswers = {QMessageBox::Yes};
        first.click("transmitButton");
        QTemporaryDir card;
        QVERIFY(card.isValid());
        QCOMPARE(first.saveDeviceFiles(card.path()), QStringList{QStringLiteral("Transmission succeeded.")});

        Window second;
        second.newProject(model, version);
        const bool foe = model == SensorTypeInformation::MZC;
        second.prompts.fileAnswers = QStringList{foe ? card.path() : card.filePath(QStringLiteral("sd-conf.qvr"))};
        emit second.edition->readFromSensorTriggered();
        QVERIFY(second.prompts.fileAnswers.isEmpty());
        QCOMPARE(second.edition->sdCardInfo().targets.size(), 1);
        const QStringList changed = changes(before, Held(second));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestMainWindowEveryField)
#include "tst_mainwindoweveryfield.moc"
