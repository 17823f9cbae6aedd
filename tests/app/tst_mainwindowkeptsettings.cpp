/*
 * Drives the real main window inside a Qt Test program: settings are changed by simulated clicks,
 * key presses and direct calls, then read back from the widgets, the area model and the written
 * files. The Window helper bundles a main window with scripted prompts, which supply file names to
 * the dialogs and record the message boxes. A typical test applies a model and version, starts a
 * project, changes something, saves it into the shared temporary directory and opens the file in a
 * second Window to compare. The current model and version live in the PluginsManager singleton,
 * which the windows share, so the model has to be applied before templates are read or a file is
 * opened.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/menus/areaselectoractionmenu.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionview.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "files/common/linescrambler.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"
#include "workflow/sensoreditionwidget.h"

#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Pair = QPair<int, int>;

// Every model and version the definitions ship.
const QList<Pair> shippedPairs = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                  {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};

// The lines of a project file as written, descrambled.
QStringList projectLines(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list, the same as a file without lines. A test that checks
    // for a missing line therefore has to verify first that the file was saved.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Lines of exactly four bytes are taken as they stand, and other lengths go through the
    // descrambler. A file ending in a newline also yields a last, empty piece here.
    for (const QByteArray &line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line.size() == 4 ? line : descrambleLine(lineScramblerKeyBytes(), line));
    return lines;
}

// Keeps the main text of the messages and drops the informative text. It serves exact comparisons
// and the output of failed checks.
QStringList texts(const QList<ScriptedPrompts::Message> &messages)
{
    QStringList list;
    for (const ScriptedPrompts::Message &message : messages)
        list << message.text;
    return list;
}

// Matches on a part of the text, so the box counts whatever its wording names before "does not
// support". An empty list gives false.
bool anySupportBox(const QList<ScriptedPrompts::Message> &messages)
{
    for (const ScriptedPrompts::Message &message : messages) {
        if (message.text.contains(QLatin1String("does not support")))
            return true;
    }
    return false;
}

} // namespace

// What a user sets on the pages of the real application is what the pages keep, what a saved
// project holds and what the project shows when opened again.
class TestMainWindowKeptSettings : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of a run and removed with the test object. File names therefore carry
    // the test's subject and, where it varies, the model and version, so that one data row does
    // not take another's file.
    QTemporaryDir m_dir;

    // The member order matters: prompts is built before the main window and destroyed after it, so
    // prompts raised while the window starts or closes still meet a live script.
    struct Window {
        ScriptedPrompts prompts;
        MainWindow window;
        // Both pointers refer to widgets in the object tree of window and are not owned here.
        // edition must stay declared before function, because members are initialised in
        // declaration order and function is looked up through edition.
        SensorEditionWidget *edition;
        FunctionSelector *function;

        Window()
            : edition(window.findChild<SensorEditionWidget *>(QStringLiteral("edition")))
            , function(edition->findChild<FunctionSelector *>())
        {
            // The lookups in this constructor go by object name or type and their results are used
            // without a null test, so the main window must keep the names "edition" and "mode".
            window.findChild<ModeSelection *>(QStringLiteral("mode"))->setConfigurationChecked(true, true);
        }

        // File › New for the model and version, as the selectors choose them.
        void newProject(int model, int version)
        {
            // The flags are cleared before the model change and again before New, so that neither
            // step begins with an editor marked as changed and asks about saving.
            edition->clearEditorDirtyFlags();
            window.applyModelAndVersion(model, version);
            edition->clearEditorDirtyFlags();
            window.newTriggered();
        }

        // The click is sent as mouse events, which a disabled button ignores. Tests that depend on
        // the step being reached verify it afterwards.
        void click(const char *step) { QTest::mouseClick(WindowTestSupport::stepButton(edition, step), Qt::LeftButton); }

        bool saveAs(const QString &path)
        {
            // Any earlier file is removed first, so that the existence check at the end proves
            // this save wrote it.
            QFile::remove(path);
            // The answer has to be queued before the save is triggered, because the dialog is
            // asked for within that call.
            prompts.fileAnswers << path;
            window.saveAsTriggered();
            return QFile::exists(path);
        }

        // Opens the project through the import selector, confirming the model and version it shows.
        void open(const QString &path)
        {
            // Without this, a changed editor could raise the save question before the file is
            // reached.
            edition->clearEditorDirtyFlags();
            window.chooseFileToOpen(path, QStringLiteral("t"), QString(), false);
            ImportModelSelectorWidget *selector = window.importModelSelector();
            // The import button is pressed only when the selector has come up. The method reports
            // no result, so callers judge success by what the window shows afterwards.
            if (selector->isVisible())
                selector->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        }

        AreaEditionWidget *areaEditor() { return edition->findChild<AreaEditionWidget *>(); }

        // Every protection region of the local areas, but those of the laser-off area.
        QList<RegionObject *> protectionRegions()
        {
            // The list is ordered by area row and then by region index, which lets a test pick a
            // region by position.
            QList<RegionObject *> regions;
            const QSharedPointer<AreaTableModel> model = edition->areaModel();
            // The test of model inside the condition makes a missing model give an empty list
            // instead of a null access.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QSharedPointer<AreaObject> area = model->localArea(row);
                if (!area || row == model->noLaserAreaNumber())
                    continue;
                // The index runs over regions of all kinds, since regionObjectAt is asked for
                // positions within that full count. The zone type is filtered afterwards.
                for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
                    RegionObject *region = area->regionObjectAt(i);
                    if (region && region->zoneType() == RegionType::ProtectionRegion)
                        regions << region;
                }
            }
            return regions;
        }
    };

    // The areas agree with the Function page: each protection region has its width, and none
    // reaches past that width's range.
    static void verifyAreasFollowTheWidth(Window &w, const QString &where)
    {
        // The QVERIFY2 macros return from this helper only. A failure is recorded for the running
        // test, but the caller goes on with its next line.
        const int width = w.function->minDetectWidth();
        QVERIFY2(width >= 0, qPrintable(where));
        const QList<RegionObject *> regions = w.protectionRegions();
        // An empty list would let the loop below pass without having compared anything.
        QVERIFY2(!regions.isEmpty(), qPrintable(where));
        for (RegionObject *region : regions) {
            QVERIFY2(region->minDetectionWidth() == width,
                     qPrintable(QStringLiteral("%1: region width %2, Function page %3")
                                    .arg(where)
                                    .arg(region->minDetectionWidth())
                                    .arg(width)));
            // A region that ends exactly at the range is accepted; one unit more fails.
            QVERIFY2(region->maxRange() <= maxProtectionDistanceMm(width),
                     qPrintable(QStringLiteral("%1: region range %2 past %3")
                                    .arg(where)
                                    .arg(region->maxRange())
                                    .arg(maxProtectionDistanceMm(width))));
        }
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the first test, so preferences, checkers and pages are in
        // place when the first Window is built.
        WindowTestSupport::setUpApplication();
        WindowTestSupport::resetPreferences();
        // The checkers and Function pages the application installs at start-up.
        UnSupportCheckerFactory::install();
        AreaSequenceSettingWidget::install();
        EncoderInputSettingWidget::install();
        // The tests write their files here. When this check fails, Qt Test does not run the test
        // functions at all.
        QVERIFY(m_dir.isValid());
    }

    // ---- the minimum detection width ----

    void templateWidthIsTheConfigurations_data()
    {
        QTest::addColumn<int>("model");
        // The number is the version's index within its model, not the version itself: RV 2.4 is 7
        // and RV 2.1 is 3.
        QTest::addColumn<int>("version");
        QTest::newRow("RV 0.1") << int(SensorTypeInformation::RV) << 0;
        QTest::newRow("RV 2.1") << int(SensorTypeInformation::RV) << 3;
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7;
        QTest::newRow("RVA 1.1") << int(SensorTypeInformation::RVA) << 2;
        QTest::newRow("MZC 1.0") << int(SensorTypeInformation::MZC) << 1;
    }

    // New › a template: the Function page shows the template's width, the areas carry it, a
    // drawn protection region stops at its range, and the saved file opens with the same width.
    void templateWidthIsTheConfigurations()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        Window w;
        w.edition->clearEditorDirtyFlags();
        // The model is applied without starting a new project, because opening the template brings
        // its own. The template list is read afterwards so that it belongs to this model and
        // version.
        w.window.applyModelAndVersion(model, version);
        const QJsonArray templates = PluginsManager::instance()->templates();
        QVERIFY(!templates.isEmpty());
        const QJsonObject entry = templates.first().toObject();
        // A template without this key, or with a value that is not an integer, counts as width 2.
        const int templateWidth = entry.value(QStringLiteral("defaultMinDetectionWidth")).toInt(2);
        w.window.welcomeTemplateOpenTriggered(entry);
        QVERIFY2(!texts(w.prompts.messages).contains(QStringLiteral("Template file could not be opened.")),
                 qPrintable(texts(w.prompts.messages).join(QLatin1Char('\n'))));
        QCOMPARE(w.function->minDetectWidth(), templateWidth);
        verifyAreasFollowTheWidth(w, QStringLiteral("template"));

        // A rectangle drawn past the range is cut at the range.
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        // Takes the second protection region if there is one, otherwise the first. With no region
        // at all the inner value(0) gives null, which the next check catches.
        RegionObject *drawn = w.protectionRegions().value(1, w.protectionRegions().value(0));
        QVERIFY(drawn);
        // The far corners lie at the square root of 1000² + 7500², about 7566 from the origin,
        // while the near edge starts at 1500. The shape thus reaches outward far enough to need
        // cutting where the range is shorter.
        drawn->addSquare({QPointF(-1000, 1500), QPointF(1000, 1500), QPointF(1000, 7500), QPointF(-1000, 7500)});
        const int range = maxProtectionDistanceMm(w.function->minDetectWidth());
        int farthest = 0;
        for (const RegionPoint &point : drawn->points())
            farthest = qMax(farthest, point.distance);
        // A region left without points would keep farthest at 0 and pass the range check below, so
        // that case is excluded first.
        QVERIFY(farthest > 0);
        QVERIFY2(farthest <= range, qPrintable(QStringLiteral("%1 past %2").arg(farthest).arg(range)));

        const QString file = m_dir.filePath(QStringLiteral("template-%1-%2.rwm").arg(model).arg(version));
        QVERIFY(w.saveAs(file));
        const QStringList lines = projectLines(file);
        // The whole line has to match, so width 2 is not satisfied by a line ending in 20. A
        // failure prints the lines that do carry the key.
        QVERIFY2(lines.contains(QStringLiteral("DetectionObjectMinWidth=%1").arg(templateWidth)),
                 qPrintable(lines.filter(QStringLiteral("DetectionObjectMinWidth")).join(QLatin1Char(' '))));
        for (const QString &line : lines.filter(QStringLiteral("Type=3:"))) {
            // The colons on both sides make the value exact: ":MinDetectionWidth=2:" is not found
            // in ":MinDetectionWidth=20:". The output is cut at 300 characters.
            QVERIFY2(line.contains(QStringLiteral(":MinDetectionWidth=%1:").arg(templateWidth)), qPrintable(line.left(300)));
        }

        // Opened again, by another window: the same width.
        Window reopened;
        // The same model and version are applied first, since open() only confirms what the
        // selector shows and does not choose them.
        reopened.window.applyModelAndVersion(model, version);
        reopened.open(file);
        QCOMPARE(reopened.function->minDetectWidth(), templateWidth);
        verifyAreasFollowTheWidth(reopened, QStringLiteral("reopened"));
        QVERIFY2(!anySupportBox(reopened.prompts.messages), qPrintable(texts(reopened.prompts.messages).join('\n')));
    }

    // A new project of every shipped version: the areas carry the Function page's width, also
    // after the width is changed on the page and a new project started again.
    void newProjectAreasFollowTheWidth()
    {
        // One window serves all the versions in turn, so a width left over from the version before
        // would show up as a mismatch.
        Window w;
        for (const Pair &pair : shippedPairs) {
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            w.newProject(pair.first, pair.second);
            verifyAreasFollowTheWidth(w, where);
            // The width chosen on the page reaches the areas, and a new project starts over.
            auto *combo = w.function->findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))
                              ->findChild<QComboBox *>();
            QVERIFY2(combo, qPrintable(where));
            // Picks the last entry, which the failure text calls the widest. Setting the index in
            // code emits currentIndexChanged but not activated, and emits nothing if that entry
            // was already current.
            combo->setCurrentIndex(combo->count() - 1);
            verifyAreasFollowTheWidth(w, where + QStringLiteral(", widest"));
            // The project now holds a changed width, so this New checks that page and areas return
            // to agreement together.
            w.newProject(pair.first, pair.second);
            verifyAreasFollowTheWidth(w, where + QStringLiteral(", new again"));
        }
    }

    // ---- region response times ----

    void areaPageResponseTimes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        // Milliseconds added to every delay in the list, 0 for the RV and RVA rows and 20 for the
        // MZC.
        QTest::addColumn<int>("offset");
        QTest::newRow("RV 0.1") << int(SensorTypeInformation::RV) << 0 << 0;
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7 << 0;
        QTest::newRow("RVA 1.1") << int(SensorTypeInformation::RVA) << 2 << 0;
        QTest::newRow("MZC 1.0") << int(SensorTypeInformation::MZC) << 1 << 20;
    }

    // The Area page lists the response times of a region's on and off delays, the region's own
    // selected, and a choice there becomes the region's delay.
    void areaPageResponseTimes()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, offset);
        Window w;
        w.newProject(model, version);
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        // One delay step is 30 ms. Delay 3 reads "90 ms" with offset 0 and "110 ms" with offset
        // 20; the last delay, 30, reads "900 ms" or "920 ms".
        const auto text = [offset](int delay) { return QStringLiteral("%1 ms").arg(30 * delay + offset); };

        // Counts the regions that were really compared, as the loop skips views that have no
        // region, another zone type or no parameters.
        int checked = 0;
        for (RegionView *view : w.areaEditor()->findChildren<RegionView *>()) {
            RegionObject *region = view->region();
            if (!region || region->zoneType() != RegionType::ProtectionRegion || !view->parametersView())
                continue;
            QHash<QByteArray, QComboBox *> lists;
            QHash<QByteArray, QString> titles;
            for (const ParameterRecord &record : view->parametersView()->container()->parameterRecords()) {
                QVERIFY(record.field && record.field->manager());
                // The cast gives null for a parameter whose widget is not a combo box. That is
                // allowed here, as only the two delay lists are needed and they are checked below.
                lists.insert(record.name, qobject_cast<QComboBox *>(record.field->manager()->widget()));
                for (QLabel *label : record.field->findChildren<QLabel *>()) {
                    // Texts of several labels are joined, so a field with a second non-empty label
                    // would fail the exact title comparison below.
                    if (!label->text().isEmpty())
                        titles[record.name] += label->text();
                }
            }
            QComboBox *on = lists.value("OnDelay");
            QComboBox *off = lists.value("OffDelay");
            QVERIFY(on && off);
            QCOMPARE(titles.value("OnDelay"), QStringLiteral("On delay"));
            QCOMPARE(titles.value("OffDelay"), QStringLiteral("Off delay"));
            // Delays run from 0 to 30, which makes 31 entries, and the entry's index equals the
            // delay.
            QCOMPARE(on->count(), 31);
            QCOMPARE(off->count(), 31);
            QCOMPARE(on->itemText(0), text(0));
            QCOMPARE(on->itemText(30), text(30));
            QVERIFY(region->onDelay() >= 0 && region->offDelay() >= 0);
            QCOMPARE(on->currentText(), text(region->onDelay()));
            QCOMPARE(off->currentText(), text(region->offDelay()));

            // A choice made on the list is the region's.
            const int before = region->offDelay();
            off->setFocus();
            // Moves the choice by one entry. Delay 4 becomes 5 with Down, but 30 is the last
            // entry, where Down would change nothing, so Up makes it 29.
            QTest::keyClick(off, before < 30 ? Qt::Key_Down : Qt::Key_Up);
            const int chosen = before < 30 ? before + 1 : before - 1;
            QCOMPARE(region->offDelay(), chosen);
            QCOMPARE(off->currentText(), text(chosen));
            ++checked;
        }
        // Fails the test if no region passed the filter, since the comparisons would then never
        // have run.
        QVERIFY(checked > 0);
    }

    // ---- the MZC's FSoE slave address ----

    void mzcFsoeAddressIsKept()
    {
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        auto *spin = w.edition->findChild<GeneralSettingWidget *>()->findChild<QSpinBox *>(QStringLiteral("fsoeSpinBox"));
        QVERIFY(spin);
        spin->setFocus();
        // With the old value selected, the typed digits replace it instead of being inserted into
        // it.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("4660"));
        // Tab ends the edit as a user would, moving the focus on, so that handlers waiting for the
        // end of editing also run before the save.
        QTest::keyClick(spin, Qt::Key_Tab);
        QCOMPARE(spin->value(), 4660);

        const QString file = m_dir.filePath(QStringLiteral("fsoe.rwm"));
        QVERIFY(w.saveAs(file));
        // The address is written in decimal on a line of its own. A failure prints the first 14
        // lines of the file.
        QVERIFY2(projectLines(file).contains(QStringLiteral("SlaveAddress=4660")),
                 qPrintable(projectLines(file).mid(0, 14).join(QLatin1Char('|'))));

        Window reopened;
        reopened.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        reopened.open(file);
        QVERIFY2(!anySupportBox(reopened.prompts.messages), qPrintable(texts(reopened.prompts.messages).join('\n')));
        auto *shown = reopened.edition->findChild<GeneralSettingWidget *>()->findChild<QSpinBox *>(
            QStringLiteral("fsoeSpinBox"));
        QCOMPARE(shown->value(), 4660);
        // The value is also collected from the widgets into the settings record, so the address
        // must reach the data and not merely the display.
        QCOMPARE(reopened.edition->collectSettingsFromWidgets()->generalSetting()->slaveAddress(), 4660);

        // A project without the line (the MZC template) opens with the default address.
        reopened.edition->clearEditorDirtyFlags();
        // The spin box still shows 4660 from the file opened before, so reading 1 afterwards
        // proves that the old address was replaced. The MZC is still the applied model here, which
        // makes the first template one of its own.
        reopened.window.welcomeTemplateOpenTriggered(PluginsManager::instance()->templates().first().toObject());
        QCOMPARE(shown->value(), 1);

        // Files of the other models carry no such line.
        Window rv;
        // This switches the shared definitions to the RV, so it has to follow the MZC checks
        // above.
        rv.newProject(SensorTypeInformation::RV, 7);
        const QString rvFile = m_dir.filePath(QStringLiteral("no-fsoe.rwm"));
        QVERIFY(rv.saveAs(rvFile));
        // The filter matches part of a line, so the key is found with any value. The save was
        // verified just before, which rules out an empty result from a missing file.
        QVERIFY(projectLines(rvFile).filter(QStringLiteral("SlaveAddress")).isEmpty());
    }

    // ---- muting hardware input ----

    // Every hardware-input tick the Muting page offers is in the saved project when it is
    // opened again: a tick no record keeps is not offered.
    void mutingHardwareInputTicksAreKept()
    {
        for (const Pair &pair : shippedPairs) {
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            Window w;
            w.newProject(pair.first, pair.second);
            w.click("functionButton");
            auto *mutingCheck = w.function->findChild<QCheckBox *>(QStringLiteral("mutingCheck"));
            QVERIFY2(mutingCheck, qPrintable(where));
            // Versions that do not offer muting are passed over. isVisibleTo asks whether the box
            // would show if the page were shown, so it does not depend on the window being on
            // screen.
            if (!mutingCheck->isVisibleTo(w.function) || !mutingCheck->isEnabled())
                continue;
            // The click lands 5 pixels from the left at mid height, on the box itself. The centre
            // of a wide check box can lie beyond its label, where a click has no effect.
            if (!mutingCheck->isChecked())
                QTest::mouseClick(mutingCheck, Qt::LeftButton, {}, QPoint(5, mutingCheck->height() / 2));
            QVERIFY2(mutingCheck->isChecked(), qPrintable(where));
            auto *page = w.function->findChild<MutingSettingWidget *>();
            QVERIFY2(page, qPrintable(where));
            const QList<MutingSettingOnceWidget *> entries = page->findChildren<MutingSettingOnceWidget *>();
            QVERIFY2(!entries.isEmpty(), qPrintable(where));
            QList<int> ticked;
            for (MutingSettingOnceWidget *entry : entries) {
                auto *row = entry->findChild<QWidget *>(QStringLiteral("SignalWidget"));
                // Hidden entries and entries whose signal row is hidden offer no tick to the user,
                // so they are left out.
                if (!entry->isVisibleTo(page) || !row || !row->isVisibleTo(entry))
                    continue;
                auto *box = row->findChild<QCheckBox *>();
                QVERIFY2(box, qPrintable(where));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                QVERIFY2(box->isChecked(), qPrintable(where));
                // The position among all entries is kept, hidden ones included, because it is used
                // as the protection's number after reopening.
                ticked << entries.indexOf(entry);
            }
            // With nothing ticked there is nothing to find again, so no file is written for this
            // version.
            if (ticked.isEmpty())
                continue;
            const QString file = m_dir.filePath(QStringLiteral("muting-%1-%2.rwm").arg(pair.first).arg(pair.second));
            QVERIFY2(w.saveAs(file), qPrintable(where));
            Window reopened;
            reopened.window.applyModelAndVersion(pair.first, pair.second);
            reopened.open(file);
            auto *shown = reopened.function->findChild<MutingSettingWidget *>();
            for (int index : qAsConst(ticked)) {
                // The stored position is converted to the protection type, which requires the
                // entries to be found in the order of that enumeration. Position 0 is reported as
                // protection 1.
                QVERIFY2(shown->isHWInputChecked(ProtectionType(index)),
                         qPrintable(QStringLiteral("%1: protection %2's tick is lost").arg(where).arg(index + 1)));
            }
        }
    }

    // ---- the application's own files ----

    // A new project of every shipped version, with the interlock on, saved and opened again
    // for the same version, needs no correction.
    void ownFilesOpenWithoutCorrection()
    {
        for (const Pair &pair : shippedPairs) {
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            Window w;
            w.newProject(pair.first, pair.second);
            w.click("functionButton");
            auto *interlock = w.function->findChild<QCheckBox *>(QStringLiteral("interlockCheck"));
            QVERIFY2(interlock, qPrintable(where));
            // Where the interlock is hidden, disabled or already on, the project is saved as it
            // stands.
            if (interlock->isVisibleTo(w.function) && interlock->isEnabled() && !interlock->isChecked())
                QTest::mouseClick(interlock, Qt::LeftButton, {}, QPoint(5, interlock->height() / 2));
            w.prompts.messages.clear();
            const QString file = m_dir.filePath(QStringLiteral("own-%1-%2.rwm").arg(pair.first).arg(pair.second));
            QVERIFY2(w.saveAs(file), qPrintable(where));

            Window reopened;
            reopened.window.applyModelAndVersion(pair.first, pair.second);
            reopened.open(file);
            QVERIFY2(!anySupportBox(reopened.prompts.messages),
                     qPrintable(where + QLatin1Char('\n') + texts(reopened.prompts.messages).join(QLatin1Char('\n'))));
            // An open that was refused would also leave no support box, so the current file name
            // proves that the project was really loaded.
            QCOMPARE(reopened.window.currentProjectFile(), file);
        }
    }

    // ---- the save question ----

    void saveClearsTheChangedState_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArrayList>("steps");
        const QList<QPair<const char *, Pair>> pairs = {{"RV 0.1", {0, 0}}, {"RVA 1.1", {2, 2}}, {"MZC 1.0", {1, 1}}};
        const QList<QPair<const char *, QByteArrayList>> steps = {
            {"General", {}},
            {"Function", {"functionButton"}},
            {"Area", {"functionButton", "editionButton"}},
            {"Confirm", {"functionButton", "editionButton", "confirmButton"}},
        };
        // Three models times four steps give 12 rows. "RVA 1.1, Area", for example, carries 2, 2
        // and the two clicks that lead to the Area page.
        for (const auto &pair : pairs) {
            for (const auto &step : steps)
                QTest::addRow("%s, %s", pair.first, step.first) << pair.second.first << pair.second.second << step.second;
        }
    }

    // A project edited, saved from any step: File › Open asks nothing.
    void saveClearsTheChangedState()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QByteArrayList, steps);
        Window w;
        w.newProject(model, version);
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        for (const QByteArray &step : steps)
            w.click(step.constData());
        // The edit must have marked the editor as changed; otherwise the check after the save
        // would prove nothing.
        QVERIFY(w.edition->isEditorDirty());
        const QString file = m_dir.filePath(QStringLiteral("saved-%1-%2.rwm").arg(model).arg(version));
        QVERIFY(w.saveAs(file));
        QVERIFY(w.window.windowTitle().contains(QFileInfo(file).fileName()));
        // Drops what was shown up to the save, so that the loop below judges only the messages
        // raised by File › Open.
        w.prompts.messages.clear();
        // The open dialog is cancelled.
        w.window.openTriggered();
        // The save question is recognised by its informative text, not by its main text, and so
        // anySupportBox or texts would not find it.
        for (const ScriptedPrompts::Message &message : qAsConst(w.prompts.messages))
            QVERIFY2(message.informativeText != QLatin1String("Do you want to save your changes?"), qPrintable(message.text));
        // No helper clears the flags between the edit and this line, so it is the save that has to
        // have done it.
        QVERIFY(!w.edition->isEditorDirty());
    }

    // ---- area comments through XML ----

    void areaCommentThroughXml_data()
    {
        QTest::addColumn<int>("exportVersion");
        QTest::addColumn<int>("importVersion");
        // The comment expected after the import. The box column is the expected first line of the
        // support message, and an empty one means that no such message may appear.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("box");
        // RV 2.4 takes blanks in comments; RV 2.1 takes letters and digits only.
        QTest::newRow("RV 2.4 to RV 2.4") << 7 << 7 << "Area one comment" << "";
        QTest::newRow("RV 2.4 to RV 2.1") << 7 << 3 << "Areaonecomment" << "The file does not support the current setting.";
    }

    // An area comment exported to XML comes back as the area editor would take it for the
    // version, and without a scanner the box speaks of the file.
    void areaCommentThroughXml()
    {
        QFETCH(int, exportVersion);
        QFETCH(int, importVersion);
        QFETCH(QString, comment);
        QFETCH(QString, box);
        Window w;
        w.newProject(SensorTypeInformation::RV, exportVersion);
        w.click("functionButton");
        w.click("editionButton");
        QLineEdit *field = nullptr;
        for (QLineEdit *edit : w.areaEditor()->findChildren<QLineEdit *>(QStringLiteral("comment"))) {
            // There can be several comment fields; the last enabled one is used for typing.
            if (edit->isEnabled())
                field = edit;
        }
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Area one comment"));
        const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();
        int row = -1;
        // Looks for the area that received the typed text, since the field does not tell its row.
        // If several match, the last one is kept.
        for (int i = 0; i < areas->rowCount(); ++i) {
            if (areas->localArea(i) && areas->localArea(i)->comment() == QLatin1String("Area one comment"))
                row = i;
        }
        // Row 0 is rejected as well as -1, so the comment must have landed in a later row.
        QVERIFY2(row > 0, qPrintable(field->text()));

        auto *menu = w.areaEditor()->findChild<AreaSelectorActionMenu *>();
        QVERIFY(menu);
        const QString xml = m_dir.filePath(QStringLiteral("comment-%1-%2.xml").arg(exportVersion).arg(importVersion));
        QFile::remove(xml);
        w.prompts.fileAnswers << xml;
        menu->action(AreaSelectorActionMenu::ExportAction)->trigger();
        QVERIFY(QFile::exists(xml));

        // The version is changed after the export, so the file keeps the comment with its blanks
        // while the import follows the other version's rules. The areas and the menu fetched
        // earlier are still used, which needs the window to keep both objects.
        if (importVersion != exportVersion) {
            w.edition->clearEditorDirtyFlags();
            w.window.applyModelAndVersion(SensorTypeInformation::RV, importVersion);
            QCOMPARE(PluginsManager::instance()->versionType(), importVersion);
        }
        // Overwrites the comment, so that the expected text can only come back through the import.
        areas->localArea(row)->setComment(QStringLiteral("other"));
        w.prompts.messages.clear();
        w.prompts.fileAnswers << xml;
        menu->action(AreaSelectorActionMenu::ImportAction)->trigger();
        // For RV 2.1 the blanks are dropped, turning "Area one comment" into "Areaonecomment"; for
        // RV 2.4 the text returns unchanged.
        QCOMPARE(areas->localArea(row)->comment(), comment);
        QStringList supportBoxes;
        for (const ScriptedPrompts::Message &message : qAsConst(w.prompts.messages)) {
            if (message.text.contains(QLatin1String("does not support")))
                supportBoxes << message.text;
        }
        if (box.isEmpty()) {
            QVERIFY2(supportBoxes.isEmpty(), qPrintable(supportBoxes.join(QLatin1Char('\n'))));
        } else {
            // Exactly one box is expected, with the general sentence on its first line and the
            // reason about the comment somewhere in the same text.
            QCOMPARE(supportBoxes.size(), 1);
            QVERIFY2(supportBoxes.first().startsWith(box + QLatin1Char('\n')), qPrintable(supportBoxes.first()));
            QVERIFY(supportBoxes.first().contains(QStringLiteral("Unsupported characters from the area comment is removed.")));
        }
    }
};

// Supplies main() with an application object and runs the private slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowKeptSettings)
#include "tst_mainwindowkeptsettings.moc"
