/*
 * Drives whole application windows with mouse and key events and compares what a page shows with
 * the area model, a reopened project or an imported XML file. Each test builds its own Window and
 * gets to the settings by clicking functionButton, followed by editionButton where the Area page
 * is needed. typeAreaComment edits that page and returns the row the XML and monitor tests then
 * follow in the area model. Answers for dialogs are queued in prompts before the action that opens
 * them, and messages are cleared just before a step whose boxes are to be judged.
 */
#include "areas/editor/areaeditionwidget.h"
#include "areas/menus/areaselectoractionmenu.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/protectiontype.h"
#include "model/regions/regionobject.h"
#include "settings/function/functionselector.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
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

// Types the comment into the Area page's comment field of the current area and gives the row
// of the area that took it; -1 when none did.
int typeAreaComment(Window &w, const QString &comment)
{
    // Several fields can carry this object name, so the enabled one is taken; if more than one is
    // enabled, the last found wins.
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : w.areaEditor()->findChildren<QLineEdit *>(QStringLiteral("comment"))) {
        if (edit->isEnabled())
            field = edit;
    }
    // Callers require a row above 0, so both this -1 and a comment landing in row 0 fail their
    // test.
    if (!field)
        return -1;
    field->setFocus();
    // The keys are added to whatever the field holds, as it is not cleared first; the exact match
    // below therefore counts on it being empty.
    QTest::keyClicks(field, comment);
    const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();
    int row = -1;
    // The model is searched, not the field, so a row comes back only if the typing reached an area
    // without Return or Tab. Rows without a local area are passed over, and the last match wins.
    for (int i = 0; i < areas->rowCount(); ++i) {
        if (areas->localArea(i) && areas->localArea(i)->comment() == comment)
            row = i;
    }
    return row;
}

} // namespace

// What the pages offer is what they keep: the response times of a region on the Area page, the
// muting page's ticks, an area comment through the area XML files.
class TestMainWindowKeptPages : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that write files and removed with the test object. File names carry
    // model and version numbers so that the cases do not overwrite each other.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        // A failure here, before the first test, makes QtTest skip all the tests, so none of them
        // runs without a directory to write to.
        QVERIFY(m_dir.isValid());
    }

    // ---- region response times ----

    void areaPageResponseTimes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        // Milliseconds added to every entry of the delay lists: 0 for the RV and RVA rows, 20 for
        // the MZC.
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
        // A delay is counted in steps of 30 ms: delay 4 reads "120 ms" with offset 0 and "140 ms"
        // with offset 20.
        const auto text = [offset](int delay) { return QStringLiteral("%1 ms").arg(30 * delay + offset); };

        // Counts the regions really compared, since the loop skips views and would otherwise pass
        // without having checked one.
        int checked = 0;
        for (RegionView *view : w.areaEditor()->findChildren<RegionView *>()) {
            RegionObject *region = view->region();
            if (!region || region->zoneType() != RegionType::ProtectionRegion || !view->parametersView())
                continue;
            // Both maps are keyed by the parameter's record name, so the order of the fields in
            // the view does not matter.
            QHash<QByteArray, QComboBox *> lists;
            QHash<QByteArray, QString> titles;
            for (const ParameterRecord &record : view->parametersView()->container()->parameterRecords()) {
                QVERIFY(record.field && record.field->manager());
                // The cast gives null for a widget that is no combo box, and value() below gives
                // null for a name not found; the check on both pointers catches either case.
                lists.insert(record.name, qobject_cast<QComboBox *>(record.field->manager()->widget()));
                // Texts of all labels in the field are joined, so the exact title comparison also
                // fails if a second label shows text.
                for (QLabel *label : record.field->findChildren<QLabel *>()) {
                    if (!label->text().isEmpty())
                        titles[record.name] += label->text();
                }
            }
            QComboBox *on = lists.value("OnDelay");
            QComboBox *off = lists.value("OffDelay");
            QVERIFY(on && off);
            QCOMPARE(titles.value("OnDelay"), QStringLiteral("On delay"));
            QCOMPARE(titles.value("OffDelay"), QStringLiteral("Off delay"));
            // The entry index is the delay itself, 0 to 30, hence 31 entries. The ends read 0 and
            // 900 ms, or 20 and 920 ms for the MZC.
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
            // At the last entry Down has nowhere to go, so 30 steps up to 29; any other delay
            // steps down the list, 4 becoming 5. Either way the value must change.
            QTest::keyClick(off, before < 30 ? Qt::Key_Down : Qt::Key_Up);
            const int chosen = before < 30 ? before + 1 : before - 1;
            QCOMPARE(region->offDelay(), chosen);
            QCOMPARE(off->currentText(), text(chosen));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // ---- muting hardware input ----

    // Every hardware-input tick the Muting page offers is in the saved project when it is
    // opened again: a tick no record keeps is not offered.
    void mutingHardwareInputTicksAreKept()
    {
        for (const Pair &pair : shippedPairs()) {
            // One test function covers all the pairs, so the failing pair has to be named in the
            // message.
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            Window w;
            w.newProject(pair.first, pair.second);
            w.click("functionButton");
            auto *mutingCheck = w.function->findChild<QCheckBox *>(QStringLiteral("mutingCheck"));
            QVERIFY2(mutingCheck, qPrintable(where));
            // isVisibleTo asks whether the box is hidden within the page, which also works while
            // the window is not on screen. Pairs that do not offer muting are skipped.
            if (!mutingCheck->isVisibleTo(w.function) || !mutingCheck->isEnabled())
                continue;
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
                // A hidden entry or hardware-input row offers no tick, so nothing is expected of
                // it after reopening.
                if (!entry->isVisibleTo(page) || !row || !row->isVisibleTo(entry))
                    continue;
                auto *box = row->findChild<QCheckBox *>();
                QVERIFY2(box, qPrintable(where));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                QVERIFY2(box->isChecked(), qPrintable(where));
                // The index is taken from the full list, hidden entries included, so skipped
                // entries do not shift it. It serves as the ProtectionType later: index 0 is
                // reported as protection 1.
                ticked << entries.indexOf(entry);
            }
            if (ticked.isEmpty())
                continue;
            const QString file = m_dir.filePath(QStringLiteral("muting-%1-%2.rwm").arg(pair.first).arg(pair.second));
            QVERIFY2(w.saveAs(file), qPrintable(where));
            Window reopened;
            // Model and version are set before opening, so the file is read by the same version
            // that wrote it.
            reopened.window.applyModelAndVersion(pair.first, pair.second);
            reopened.open(file);
            auto *shown = reopened.function->findChild<MutingSettingWidget *>();
            for (int index : qAsConst(ticked)) {
                QVERIFY2(shown->isHWInputChecked(ProtectionType(index)),
                         qPrintable(QStringLiteral("%1: protection %2's tick is lost").arg(where).arg(index + 1)));
            }
        }
    }

    // ---- area comments through XML ----

    void areaCommentThroughXml_data()
    {
        // The comment column is the text expected after the import, not the one typed. The box
        // column is the first line of the expected message, and empty means that no such message
        // may appear.
        QTest::addColumn<int>("exportVersion");
        QTest::addColumn<int>("importVersion");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("box");
        // RV 2.4 takes blanks in comments; RV 2.1 takes letters and digits only.
        QTest::newRow("RV 2.4 to RV 2.4") << 7 << 7 << "Area one comment" << "";
        // The two blanks of "Area one comment" are dropped on import, which leaves
        // "Areaonecomment".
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
        // Typed under the exporting version in both rows; that one accepts the blanks, so the file
        // holds the full comment.
        const int row = typeAreaComment(w, QStringLiteral("Area one comment"));
        QVERIFY(row > 0);
        // This model and the menu below are fetched once and used again after the version change,
        // so the test relies on both outliving it.
        const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();

        auto *menu = w.areaEditor()->findChild<AreaSelectorActionMenu *>();
        QVERIFY(menu);
        const QString xml = m_dir.filePath(QStringLiteral("comment-%1-%2.xml").arg(exportVersion).arg(importVersion));
        // With no earlier file in place, the existence check after the export proves that the
        // export wrote one.
        QFile::remove(xml);
        w.prompts.fileAnswers << xml;
        menu->action(AreaSelectorActionMenu::ExportAction)->trigger();
        QVERIFY(QFile::exists(xml));

        if (importVersion != exportVersion) {
            // The flags are cleared first so that unsaved edits play no part in the version
            // change.
            w.edition->clearEditorDirtyFlags();
            w.window.applyModelAndVersion(SensorTypeInformation::RV, importVersion);
            QCOMPARE(PluginsManager::instance()->versionType(), importVersion);
        }
        // Overwrites the typed comment, so the expected text can only come from the import.
        areas->localArea(row)->setComment(QStringLiteral("other"));
        w.prompts.messages.clear();
        w.prompts.fileAnswers << xml;
        menu->action(AreaSelectorActionMenu::ImportAction)->trigger();
        QCOMPARE(areas->localArea(row)->comment(), comment);
        QStringList supportBoxes;
        for (const ScriptedPrompts::Message &message : qAsConst(w.prompts.messages)) {
            // Other messages raised by the import are ignored; only those about missing support
            // are counted.
            if (message.text.contains(QLatin1String("does not support")))
                supportBoxes << message.text;
        }
        if (box.isEmpty()) {
            QVERIFY2(supportBoxes.isEmpty(), qPrintable(supportBoxes.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(supportBoxes.size(), 1);
            // Including the line break pins the whole first line, so a longer sentence with the
            // same beginning fails.
            QVERIFY2(supportBoxes.first().startsWith(box + QLatin1Char('\n')), qPrintable(supportBoxes.first()));
            QVERIFY(supportBoxes.first().contains(QStringLiteral("Unsupported characters from the area comment is removed.")));
        }
    }

    // ---- area edits behind the monitor page ----

    // The Edit menu's area actions, and their shortcuts, rest while the monitor page shows: a
    // Ctrl+Delete there leaves the areas of the project being edited as they were.
    void areaShortcutsRestOnTheMonitorPage()
    {
        Window w;
        // Shortcuts reach only an active window, so this test has to show and activate it, unlike
        // the others here.
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.newProject(SensorTypeInformation::RV, 7);
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        const int row = typeAreaComment(w, QStringLiteral("Kept"));
        QVERIFY(row > 0);
        const QSharedPointer<AreaTableModel> areas = w.edition->areaModel();
        QAction *deleteAll = w.edition->areaAction(SensorEditionWidget::DeleteAll);
        // Enabled here on the Area step, so the disabled state found later comes from the switch
        // to the monitor page.
        QVERIFY(deleteAll && deleteAll->isEnabled());

        // Not saved: the edits stay in the page.
        w.prompts.buttonAnswers = {QMessageBox::No};
        QTest::mouseClick(w.window.findChild<QPushButton *>(QStringLiteral("monitor")), Qt::LeftButton);
        // Page 2 of the stack is the monitor page, and page 1, checked further down, is the
        // editing one.
        QCOMPARE(w.window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(), 2);
        auto *editMenu = w.window.findChild<QMenu *>(QStringLiteral("menuEdition"));
        QVERIFY(editMenu && !editMenu->isEnabled());
        // Actions are checked one by one as well as the menu, since a shortcut can trigger an
        // action without the menu being opened.
        for (QAction *action : editMenu->actions())
            QVERIFY2(action->isSeparator() || !action->isEnabled(), qPrintable(action->text()));
        // Activated again after the page switch: without an active window the key press would do
        // nothing and the test would pass for the wrong reason.
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy deleted(deleteAll, &QAction::triggered);
        QTest::keyClick(&w.window, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(deleted.count(), 0);
        // The spy sees only this action, so the area and its comment are checked too, in case the
        // keys removed them by another way.
        QVERIFY(areas->localArea(row));
        QCOMPARE(areas->localArea(row)->comment(), QStringLiteral("Kept"));

        // Back on the Area step the actions serve again.
        QTest::mouseClick(w.window.findChild<QPushButton *>(QStringLiteral("configuration")), Qt::LeftButton);
        QCOMPARE(w.window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(), 1);
        w.click("functionButton");
        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        QVERIFY(deleteAll->isEnabled());
    }
};

// QTEST_MAIN supplies a main function with the QApplication that widgets need. As the Q_OBJECT
// class is declared in a source file, its moc output is included after it.
QTEST_MAIN(TestMainWindowKeptPages)
#include "tst_mainwindowkeptpages.moc"
