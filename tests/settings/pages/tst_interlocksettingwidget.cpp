/*
 * Drives the InterlockSettingWidget page with small JSON blocks and with the shipped definitions,
 * then compares its state, titles and signals with what is expected. Helpers at the top build the
 * blocks and find parts of the page by object name, turning a protection index counted from 0 into
 * a name counted from 1. A method ending in _data fills a table, and the method of the same name
 * without that ending fetches one row of it per run. Pages are locals, but the default locale and
 * the installed translators belong to the whole process, so tests that change them set them back
 * at their end.
 */
#include "settings/pages/interlocksettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "pagefixture.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Malformed text gives an empty object rather than an error, because a failed parse leaves a null
// document. A typo in a literal below therefore shows up as a page without editors, not as a parse
// message.
QJsonObject interlockJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The widget type is spelled "ComboBox" here and "combobox" in the communication-error model, and
// the page has to build an editor from either spelling. The title carries two languages, which
// languageChangeKeepsEverything needs to find "Anlauf" under a German locale.
const QByteArray restartModel = R"({"widget_type": "ComboBox", "title": {"en": "Start/Restart", "de": "Anlauf"},
    "default_value": 0, "values": [{"value": 0, "title": "Manual / Auto"}, {"value": 1, "title": "Manual / Manual"},
    {"value": 2, "title": "Auto / Auto"}]})";

// The argument is pasted into a JSON string as it stands, so it must hold no double quote, lone
// backslash or raw line break. The item named "other" comes before the restart item, so a page
// that took the first item instead of looking for the name would find no choices.
QByteArray commErrorModel(const char *visible)
{
    return QByteArray(R"({"title": "Communication error restart", "visible": ")") + visible + R"(",
        "items": [{"name": "other"}, {"name": "communication_error_start_restart", "widget_type": "combobox",
        "title": "Restart mode", "default_value": 0, "values": [{"value": 0, "title": "Manual / Auto"},
        {"value": 1, "title": "Manual / Manual"}, {"value": 2, "title": "Auto / Auto"}]}]})";
}

// The default script turns the value it is given into true or false, so the argument of
// updateCommunicationErrorVisible decides whether the part shows. The two counts differ, five
// start/restart editors against two communication-error parts, and the box totals expected below
// depend on them.
QByteArray fullInterlockBlock(const char *visible = "function(ms){ return ms ? true : false; }")
{
    return R"({"widget_name": "interlock", "start_restart_use_count": 5, "start_restart_model": )" + restartModel
        + R"(, "communication_error_use_count": 2, "comm_error_model": )" + commErrorModel(visible) + "}";
}

// Index 0 finds "groupInterlock1" and index 4 "groupInterlock5". An unknown name gives null, which
// the callers dereference at once, so the index has to stay within 0 to 4.
QGroupBox *interlockGroup(const QWidget &page, int protection)
{
    return page.findChild<QGroupBox *>(QStringLiteral("groupInterlock%1").arg(protection + 1));
}

QGroupBox *commGroup(const QWidget &page, int protection)
{
    return page.findChild<QGroupBox *>(QStringLiteral("commError%1Widget").arg(protection + 1));
}

// Looks for the row first and for the editor inside it second. The row must exist even when the
// model builds no editor, since it is dereferenced here; a null result means just that the row
// holds no combo box.
QComboBox *restartBox(const QWidget &page, int protection)
{
    return page.findChild<QWidget *>(QStringLiteral("restartWidget%1").arg(protection + 1))->findChild<QComboBox *>();
}

// The switch signals of either page, in the order they came, as "protection:state".
QStringList *recordSwitches(QObject *page, QObject *owner)
{
    // The list lives on the heap because the lambdas that fill it run after this function has
    // returned. It is deleted when the owner is destroyed, so the returned pointer must not be
    // used after that.
    auto *events = new QStringList;
    QObject::connect(owner, &QObject::destroyed, [events] { delete events; });
    // The owner is also the context object of the connections, so they end with it. A flag prints
    // as 0 or 1: protection 2 switched on is recorded as "1:1". A page of some other class matches
    // no branch and leaves the list empty.
    if (auto *interlock = qobject_cast<InterlockSettingWidget *>(page)) {
        QObject::connect(interlock, &InterlockSettingWidget::interlockEnabled, owner,
                         [events](ProtectionType type, bool on) { events->append(QStringLiteral("%1:%2").arg(int(type)).arg(on)); });
    } else if (auto *muting = qobject_cast<MutingSettingWidget *>(page)) {
        QObject::connect(muting, &MutingSettingWidget::mutingEnabled, owner,
                         [events](ProtectionType type, bool on) { events->append(QStringLiteral("%1:%2").arg(int(type)).arg(on)); });
    } else if (auto *edm = qobject_cast<EDMSettingWidget *>(page)) {
        // The EDM page has one signal per channel and passes no protection with it, so the leading
        // number is fixed here: 0 for the first channel, 1 for the second.
        QObject::connect(edm, &EDMSettingWidget::actualEdm1Enabled, owner,
                         [events](bool on) { events->append(QStringLiteral("0:%1").arg(on)); });
        QObject::connect(edm, &EDMSettingWidget::actualEdm2Enabled, owner,
                         [events](bool on) { events->append(QStringLiteral("1:%1").arg(on)); });
    }
    return events;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and once per row where a table
// exists. The class has no fields, so a new test can go anywhere as long as it leaves the default
// locale as it found it.
class TestInterlockSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    // Pages with per-protection switches keep at least one switched on.
    void atLeastOneOn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("signals");
        // The expected lists fix the order as well as the content. "1:1" before "0:0" means the
        // other protection is switched on before the chosen one goes off, so a listener never sees
        // both off at once.
        QTest::newRow("edm switch on, 0 off while 1 off") << "edm" << "edm on, 1 off" << "0 off"
                                                          << QStringList{"1:1", "0:0"};
        // With the EDM switch itself off, protection 2 still ends up checked, but no signal tells
        // of it; just the "0:0" of the clicked box is recorded.
        QTest::newRow("edm switch off, 0 off while 1 off") << "edm" << "edm off, 1 off" << "0 off"
                                                           << QStringList{"0:0"};
        QTest::newRow("interlock, 0 off while 1 off") << "interlock" << "1 off" << "0 off"
                                                      << QStringList{"1:1", "0:0"};
        QTest::newRow("interlock, 1 off while 0 on") << "interlock" << "both on" << "1 off" << QStringList{"1:0"};
        // Switching everything off works through the protections in turn. Protection 1 goes off
        // while 2 is still on (0:0); switching 2 off would then leave none, so 1 comes back (0:1)
        // before 2 goes off (1:0). The page ends with protection 1 on.
        QTest::newRow("interlock, all off") << "interlock" << "both on" << "all off"
                                            << QStringList{"0:0", "0:1", "1:0"};
        QTest::newRow("muting, 0 off while 1 off") << "muting" << "1 off" << "0 off" << QStringList{"1:1", "0:0"};
        QTest::newRow("muting, 1 off while 0 on") << "muting" << "both on" << "1 off" << QStringList{"1:0"};
        QTest::newRow("muting, 1 off while 0 off") << "muting" << "0 off" << "1 off" << QStringList{"0:1", "1:0"};
    }

    void atLeastOneOn()
    {
        QFETCH(QString, page);
        QFETCH(QString, start);
        QFETCH(QString, action);
        // Declared before the pages and so destroyed after them: the recorded list still exists if
        // a page sends a signal while it is being torn down.
        QObject owner;
        if (page == QLatin1String("edm")) {
            EDMSettingWidget edm;
            edm.setActualEdmChecked(start.startsWith(QLatin1String("edm on")));
            edm.requestDualProtection(true);
            edm.setEdmChecked(Protection1, true);
            edm.setEdmChecked(Protection2, false);
            // The expected signals hold for just this starting point, protection 1 on and 2 off,
            // so it is confirmed before the click.
            QVERIFY(edm.isEdm1Checked() && !edm.isEdm2Checked());
            // Recording begins after the set-up calls; otherwise the signals they send would stand
            // at the front of the list.
            QStringList *events = recordSwitches(&edm, &owner);
            // The click goes to a fixed point near the top left corner, in the group box's own
            // coordinates, so whether it hits the indicator depends on the style and the font in
            // use.
            QTest::mouseClick(edm.findChild<QGroupBox *>(QStringLiteral("groupEDM1")), Qt::LeftButton, {},
                              QPoint(12, 8));
            if (edm.isEdm1Checked() == false && events->isEmpty())
                QFAIL("the click did not reach the check indicator");
            QTEST(*events, "signals");
            QVERIFY(edm.isEdm2Checked());
            return;
        }
        if (page == QLatin1String("muting")) {
            MutingSettingWidget muting;
            // A block describing a single field is enough here, since the test needs two entries
            // that can be switched and none of their values.
            muting.setModel(QJsonDocument::fromJson(R"({"use_count": 2, "widget_default_settings": {"input_sequence":
                {"widget_type": "combobox", "values": [{"value": 0, "title": "a"}, {"value": 1, "title": "b"}]}}})").object());
            muting.setProtectionCount(2);
            if (start == QLatin1String("1 off"))
                muting.setChecked(Protection2, false);
            else if (start == QLatin1String("0 off"))
                muting.setChecked(Protection1, false);
            QStringList *events = recordSwitches(&muting, &owner);
            // The groups of both entries share one object name, so the position in the list tells
            // the protections apart. This relies on the entries being children of the page in the
            // order of their protections.
            const QList<QGroupBox *> groups = muting.findChildren<QGroupBox *>(QStringLiteral("groupMuting"));
            QCOMPARE(groups.size(), 2);
            groups.at(action == QLatin1String("0 off") ? 0 : 1)->setChecked(false);
            QTEST(*events, "signals");
            QVERIFY(muting.isChecked(Protection1) || muting.isChecked(Protection2));
            // The protection switched off by hand stays off.
            QCOMPARE(muting.isChecked(action == QLatin1String("0 off") ? Protection1 : Protection2), false);
            return;
        }
        InterlockSettingWidget interlock;
        // No model is set for this page: its protection switches work from the protection count
        // alone.
        interlock.setProtectionCount(2);
        if (start == QLatin1String("1 off"))
            interlock.setChecked(Protection2, false);
        QVERIFY(interlock.isChecked(Protection1));
        QStringList *events = recordSwitches(&interlock, &owner);
        if (action == QLatin1String("0 off"))
            interlock.setChecked(Protection1, false);
        else if (action == QLatin1String("1 off"))
            interlock.setChecked(Protection2, false);
        else
            interlock.setChecked(false);
        QTEST(*events, "signals");
        QVERIFY(interlock.isChecked(Protection1) || interlock.isChecked(Protection2));
    }

    void protectionCount()
    {
        InterlockSettingWidget page;
        page.setModel(interlockJson(fullInterlockBlock()));
        page.setProtectionCount(1);
        // A single protection cannot be switched off by hand: its group box is not checkable and
        // it counts as on. The other four groups exist as well, but are hidden and read as off.
        QVERIFY(!interlockGroup(page, 0)->isCheckable());
        QVERIFY(page.isChecked(Protection1));
        for (int i = 1; i < 5; ++i) {
            QVERIFY(interlockGroup(page, i)->isHidden());
            QVERIFY(!page.isChecked(ProtectionType(i)));
        }

        // The spy starts while one protection is shown, so growing to two must give exactly one
        // signal, for protection 2. Protection 1 was on before and is not announced.
        QSignalSpy enabled(&page, &InterlockSettingWidget::interlockEnabled);
        page.setProtectionCount(2);
        QVERIFY(interlockGroup(page, 0)->isCheckable());
        QVERIFY(!interlockGroup(page, 1)->isHidden());
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.at(0).at(0).value<ProtectionType>(), Protection2);
        QCOMPARE(enabled.at(0).at(1).toBool(), true);
        QVERIFY(interlockGroup(page, 1)->title().endsWith(QStringLiteral(" (Enabled)")));
        QCOMPARE(interlockGroup(page, 1)->title(), QStringLiteral("Protection 2 - Interlock settings (Enabled)"));
        // Setting the count it already has must send nothing, which is why the spy still holds one
        // call.
        page.setProtectionCount(2);
        QCOMPARE(enabled.count(), 1);

        // Protection 2 gets values other than its defaults, mode 2 and delay row 4, so that going
        // back to one protection has something to reset.
        page.setChecked(Protection1, true);
        page.setStartRestartMode(Protection2, 2);
        page.setDelay(Protection2, 4);
        enabled.clear();
        QObject owner;
        QStringList *events = recordSwitches(&page, &owner);
        QSignalSpy restarts(&page, &InterlockSettingWidget::restartChanged);
        QSignalSpy delays(&page, &InterlockSettingWidget::delayChanged);
        page.setProtectionCount(1);
        // Protection 1 is announced as on although it was on already, and this comes before
        // protection 2 goes off.
        QCOMPARE(*events, (QStringList{"0:1", "1:0"}));
        // The protection that disappears loses its values too: mode and delay return to 0, and
        // each of them is announced once, for protection 2.
        QCOMPARE(page.startRestartMode(Protection2), 0);
        QCOMPARE(page.delay(Protection2), 0);
        QCOMPARE(restarts.count(), 1);
        QCOMPARE(restarts.at(0).at(0).value<ProtectionType>(), Protection2);
        QCOMPARE(delays.count(), 1);
        QCOMPARE(delays.at(0).at(1).toInt(), 0);
    }

    void interlockBlock_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("editors");
        QTest::newRow("complete") << fullInterlockBlock() << true;
        QTest::newRow("no use count") << QByteArray(R"({"start_restart_model": )" + restartModel + "}") << false;
        // A count written as text is not converted: "2" has the same effect as no count at all,
        // and no editor is built.
        QTest::newRow("use count of another type")
            << QByteArray(R"({"start_restart_use_count": "2", "start_restart_model": )" + restartModel + "}") << false;
        // Count and widget type are in order in this row, so the empty list of choices alone keeps
        // the editor from being built.
        QTest::newRow("empty values") << QByteArray(R"({"start_restart_use_count": 2, "start_restart_model":
            {"widget_type": "combobox", "values": []}})") << false;
        // The choices are filled here, but no editor exists for the type "dial", and the page must
        // leave the row empty instead of failing.
        QTest::newRow("unknown kind") << QByteArray(R"({"start_restart_use_count": 2, "start_restart_model":
            {"widget_type": "dial", "title": "Start", "values": [{"value": 1, "title": "x"}]}})") << false;
    }

    void interlockBlock()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, editors);
        InterlockSettingWidget page;
        page.setProtectionCount(2);
        page.setModel(interlockJson(block));
        QCOMPARE(restartBox(page, 0) != nullptr, editors);
        // Without an editor there is nowhere to keep the mode, so the call has no effect and the
        // getter answers 0. With the complete block the same call gives 2.
        page.setStartRestartMode(Protection1, 2);
        QCOMPARE(page.startRestartMode(Protection1), editors ? 2 : 0);
        QCOMPARE(page.startRestartMode(Protection5), editors ? 0 : 0);
        // Index 7 lies past the five protections and must be answered with 0 rather than by
        // reaching outside the page's rows.
        QCOMPARE(page.startRestartMode(ProtectionType(7)), 0);
    }

    void editorsBuiltOnceAndRefreshed()
    {
        // The title is picked from its "en" and "de" texts by the default locale, so the locale is
        // set before the page gets a model. Otherwise the expected "Start/Restart" would depend on
        // the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InterlockSettingWidget page;
        page.setProtectionCount(2);
        QSignalSpy restarts(&page, &InterlockSettingWidget::restartChanged);
        page.setModel(interlockJson(R"({"start_restart_use_count": 7, "start_restart_model": {"widget_type": "combobox",
            "title": "Start", "default_value": 1, "values": {"items_count": 2, "use": "index"}}})"));
        // The object form builds nothing without a "values" array.
        QVERIFY(!restartBox(page, 0));
        page.setModel(interlockJson(fullInterlockBlock()));
        QVERIFY(restartBox(page, 4));
        // Five delay boxes, five start/restart boxes and two for the communication error make 12.
        // The same total after the second block shows that no editor was built twice.
        QCOMPARE(page.findChildren<QComboBox *>().size(), 5 + 5 + 2);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text(), QStringLiteral("Start/Restart"));
        QVERIFY(!restarts.isEmpty());
        // Mode 1 differs from the default of 0, so a second block that reset the editors would be
        // noticed.
        page.setStartRestartMode(Protection1, 1);
        restarts.clear();
        QByteArray second = fullInterlockBlock();
        second.replace("Start/Restart", "Other");
        // A later block reuses the existing editors: the chosen mode stays 1 and the label keeps
        // the wording of the first block, yet restartChanged is sent again.
        page.setModel(interlockJson(second));
        QCOMPARE(page.findChildren<QComboBox *>().size(), 12);
        QCOMPARE(page.startRestartMode(Protection1), 1);
        QVERIFY(!restarts.isEmpty());
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text(), QStringLiteral("Start/Restart"));
        QLocale::setDefault(QLocale::c());
    }

    void communicationErrorParts()
    {
        InterlockSettingWidget page;
        page.setProtectionCount(2);
        page.setModel(interlockJson(fullInterlockBlock()));
        // The script returns false and the part is hidden, but isCommunicationErrorUsed stays
        // true: it follows what the model offers, not what is shown at the moment.
        page.updateCommunicationErrorVisible(false);
        QVERIFY(commGroup(page, 0)->isHidden());
        QVERIFY(page.isCommunicationErrorUsed());
        page.updateCommunicationErrorVisible(true);
        QVERIFY(!commGroup(page, 0)->isHidden());
        QVERIFY(!commGroup(page, 1)->isHidden());
        QCOMPARE(commGroup(page, 0)->title(), QStringLiteral("Communication error restart"));

        QSignalSpy switched(&page, &InterlockSettingWidget::communicationErrorChanged);
        QSignalSpy modes(&page, &InterlockSettingWidget::commErrRestartChanged);
        page.setCommunicationError(Protection1, true);
        QCOMPARE(switched.count(), 1);
        QVERIFY(page.communicationError(Protection1));
        auto *editor = commGroup(page, 0)->findChild<QComboBox *>();
        QVERIFY(editor);
        // Changes the box itself instead of calling a setter, which covers the way from the editor
        // to the signal. Row 2 holds the value 2, so both signal and getter must give 2.
        editor->setCurrentIndex(2);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.at(0).at(1).toInt(), 2);
        QCOMPARE(page.commErrRestartMode(Protection1), 2);

        // Hiding the part also resets it: the switch goes off, the mode falls from 2 to 0, and the
        // last communicationErrorChanged carries false.
        page.updateCommunicationErrorVisible(false);
        QVERIFY(commGroup(page, 0)->isHidden());
        QVERIFY(!page.communicationError(Protection1));
        QCOMPARE(page.commErrRestartMode(Protection1), 0);
        QCOMPARE(switched.last().at(1).toBool(), false);
    }

    // A model with one communication-error part offers it for protection 1 only.
    void singleCommunicationErrorPart()
    {
        InterlockSettingWidget page;
        page.setProtectionCount(2);
        QByteArray block = fullInterlockBlock();
        // QByteArray::replace does nothing when the text is not found. Without this test, a change
        // of spacing in fullInterlockBlock would leave the count at 2 unnoticed.
        QVERIFY(block.contains("\"communication_error_use_count\": 2"));
        block.replace("\"communication_error_use_count\": 2", "\"communication_error_use_count\": 1");
        page.setModel(interlockJson(block));
        page.updateCommunicationErrorVisible(true);
        QVERIFY(!commGroup(page, 0)->isHidden());
        QVERIFY(commGroup(page, 0)->findChild<QComboBox *>());
        QVERIFY(commGroup(page, 1)->isHidden());
        // The second part is not merely hidden; its editor must not have been built either.
        QVERIFY(!commGroup(page, 1)->findChild<QComboBox *>());
        QVERIFY(!page.communicationError(Protection2));
    }

    void failingVisibleScript_data()
    {
        QTest::addColumn<QByteArray>("block");
        // Reading a property of an undeclared name throws when the function is called, whereas
        // "yes" two rows further down never yields a function to call. The row between them
        // returns undefined.
        QTest::newRow("throws") << fullInterlockBlock("function(ms){ return missing.value; }");
        QTest::newRow("no result") << fullInterlockBlock("function(ms){ }");
        QTest::newRow("not a script") << fullInterlockBlock("yes");
        QTest::newRow("no model") << QByteArray(R"({"start_restart_use_count": 1, "communication_error_use_count": 2})");
    }

    void failingVisibleScript()
    {
        QFETCH(QByteArray, block);
        InterlockSettingWidget page;
        page.setModel(interlockJson(block));
        // True would make the default script show the part, so groups that stay hidden here are
        // hidden because the script failed or the model is absent.
        page.updateCommunicationErrorVisible(true);
        QVERIFY(commGroup(page, 0)->isHidden());
        QVERIFY(commGroup(page, 1)->isHidden());
        // Code can ask for the switch while the part is hidden. The visibility update that follows
        // must leave it off.
        page.setCommunicationError(Protection1, true);
        page.updateCommunicationErrorVisible(true);
        QVERIFY(!page.communicationError(Protection1));
    }

    void values()
    {
        InterlockSettingWidget page;
        // The delay boxes come filled and on their first row without any model, for all five
        // protections.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(page.delayComboBox(ProtectionType(i))->currentText(), QStringLiteral("1 sec"));
        QVERIFY(!page.delayComboBox(ProtectionType(5)));
        QSignalSpy delays(&page, &InterlockSettingWidget::delayChanged);
        // A delay is the row in the list, not a number of seconds: row 0 reads "1 sec", so row 3
        // reads "4 sec".
        page.setDelay(Protection1, 3);
        QCOMPARE(page.delayComboBox(Protection1)->currentText(), QStringLiteral("4 sec"));
        QCOMPARE(delays.count(), 1);
        QCOMPARE(delays.at(0).at(0).value<ProtectionType>(), Protection1);
        QCOMPARE(delays.at(0).at(1).toInt(), 3);
        QCOMPARE(page.delay(Protection1), 3);
        QSignalSpy inputs(&page, &InterlockSettingWidget::hardwareInputChanged);
        // All five protections are asked, but just the first two have a hardware input. The calls
        // for the others change nothing and send nothing, which leaves two signals.
        for (int i = 0; i < 5; ++i)
            page.setHWInputCheck(ProtectionType(i), true);
        QVERIFY(page.isHWInputChecked(Protection1));
        QVERIFY(page.isHWInputChecked(Protection2));
        for (int i = 2; i < 5; ++i)
            QVERIFY(!page.isHWInputChecked(ProtectionType(i)));
        QCOMPARE(inputs.count(), 2);
        // Each of the two protections reads its own box.
        page.setHWInputCheck(Protection1, false);
        QVERIFY(!page.isHWInputChecked(Protection1));
        QVERIFY(page.isHWInputChecked(Protection2));
        page.setHWInputCheck(Protection1, true);
        page.setHWInputCheck(Protection2, false);
        QVERIFY(page.isHWInputChecked(Protection1));
        QVERIFY(!page.isHWInputChecked(Protection2));
        // Hiding the reset-signal rows switches both hardware inputs off.
        page.setHWInputCheck(Protection2, true);
        // Both inputs are on at this point, so each has a state to lose when the rows are hidden.
        page.setSignalWidgetVisible(false);
        QVERIFY(!page.isHWInputChecked(Protection1));
        QVERIFY(!page.isHWInputChecked(Protection2));
    }

    void languageChangeKeepsEverything()
    {
        InterlockSettingWidget page;
        page.setModel(interlockJson(fullInterlockBlock()));
        page.setProtectionCount(3);
        // The values set here differ from the defaults and are spread over two protections, so a
        // language change that rebuilt or reset the page would show.
        page.setDelay(Protection2, 5);
        page.setStartRestartMode(Protection3, 2);
        page.setChecked(Protection3, false);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // QApplication passes the language change on to the top-level widgets as posted events, so
        // the page has its new texts only after these are processed.
        QApplication::processEvents();
        // The texts are copied and the translator and locale put back before anything is compared.
        // A failed comparison returns from the method at once and would otherwise leave the German
        // locale to the tests that follow.
        const QString title = interlockGroup(page, 2)->title();
        const QString label = page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text();
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(page.delay(Protection2), 5);
        QCOMPARE(page.startRestartMode(Protection3), 2);
        QVERIFY(page.isChecked(Protection1));
        QVERIFY(page.isChecked(Protection2));
        QVERIFY(!page.isChecked(Protection3));
        // The two texts come by different routes: "Anlauf" is the "de" title in the model, chosen
        // by locale, while the group title goes through the translator. Its protection number must
        // survive the translation.
        QCOMPARE(label, QStringLiteral("Anlauf"));
        QVERIFY(title.contains(QStringLiteral(" 3 - ")));
        QVERIFY(!title.startsWith(QStringLiteral("Protection")));
    }

    // These rows supply the columns "model" and "version" that shippedDefinitions fetches.
    void shippedDefinitions_data() { addShippedVersionRows(); }

    void shippedDefinitions()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("interlock"));
        QVERIFY(!block.isEmpty());
        InterlockSettingWidget page;
        page.setModel(block);
        page.updateCommunicationErrorVisible(true);
        page.setProtectionCount(5);
        const int count = block.value(QStringLiteral("start_restart_use_count")).toInt();
        // RV firmware before 2.4 has no automatic start: Manual / Auto and Manual / Manual only.
        const int choices = model == 0 && version < 7 ? 2 : 3;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(restartBox(page, i) != nullptr, i < count);
            if (i < count)
                QCOMPARE(restartBox(page, i)->count(), choices);
        }
        // Whether the part shows must follow from the block alone: a definition without a
        // "comm_error_model" keeps the group hidden even though the update asks for it with true.
        const bool commError = block.contains(QStringLiteral("comm_error_model"));
        QCOMPARE(!commGroup(page, 0)->isHidden(), commError);
        QCOMPARE(page.isCommunicationErrorUsed(), commError);
    }

    void communicationErrorChoicesFollowTheDefinition_data()
    {
        QTest::addColumn<int>("firstModel");
        QTest::addColumn<int>("firstVersion");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("choices");
        const QStringList manual{"Manual / Auto", "Manual / Manual"};
        QTest::newRow("MZC, then RV 2.4") << 1 << 1 << 0 << 7 << manual;
        QTest::newRow("MZC, then RVA") << 1 << 1 << 2 << 2 << manual;
        // The opposite direction: the list has to grow from two entries to three as well as
        // shrink.
        QTest::newRow("RV 2.4, then MZC") << 0 << 7 << 1 << 1 << (manual + QStringList{"Auto / Auto"});
    }

    // The communication-error restart box offers the choices of the definition the page was
    // given last, not those of the one its box was built for: RV 2.4 after the MZC offers no
    // Auto / Auto.
    void communicationErrorChoicesFollowTheDefinition()
    {
        QFETCH(int, firstModel);
        QFETCH(int, firstVersion);
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, choices);
        QJsonObject first;
        {
            // The inner scope destroys the first ShippedDefinition before the second is created.
            // Its block is copied out beforehand, as the test needs both blocks at the end.
            const ShippedDefinition shipped(firstModel, firstVersion);
            first = currentEditionBlock(QStringLiteral("interlock"));
        }
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("interlock"));
        QVERIFY(!first.isEmpty() && !block.isEmpty());
        InterlockSettingWidget page;
        page.setProtectionCount(2);
        // The page is taken through model and visibility for the first definition and then again
        // for the second, so the boxes compared below have already been in use with other choices.
        page.setModel(first);
        page.updateCommunicationErrorVisible(true);
        page.setModel(block);
        page.updateCommunicationErrorVisible(true);
        for (int protection = 0; protection < 2; ++protection) {
            auto *box = commGroup(page, protection)->findChild<QComboBox *>();
            QVERIFY(box);
            QStringList offered;
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            // Compares texts and order together, so an entry left over from the first definition
            // fails just like a missing one.
            QCOMPARE(offered, choices);
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it; without that its meta-object code would be missing at link time.
QTEST_MAIN(TestInterlockSettingWidget)
#include "tst_interlocksettingwidget.moc"
