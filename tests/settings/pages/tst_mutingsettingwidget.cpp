/*
 * Checks the MutingSettingWidget page, which holds one MutingSettingOnceWidget entry per
 * protection, against JSON blocks built here and against the shipped definitions. Tests hand the
 * page a block, set the protection count, change values through setters, group boxes, clicks or
 * keys, and then read back state, texts and signals. A recurring theme is the second block: it
 * must keep values and switches, but it announces the values again, while the first block is
 * silent. Entries are found by their English group title, so a test that installs a translator has
 * to fetch them first.
 */
#include "settings/pages/mutingsettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/sensortypeinformation.h"
#include "pagefixture.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Text that does not parse yields an empty object, so a mistake in a literal appears as a page
// without entries.
QJsonObject mutingJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The first argument must be a complete JSON array and the second plain text without double
// quotes, as both are pasted in unescaped. The interval's default is the text "1" while the others
// are numbers; tests expect it to be read as 1, that is "3 sec".
QByteArray mutingDefaults(const char *overrideValues = R"([{"value": 0, "title": "1 min"}, {"value": 1, "title": "6 min"},
    {"value": 2, "title": "12 min"}])", const char *sequenceTitle = "Muting input sequence")
{
    return QByteArray(R"({"signal_input": {"widget_type": "checkbox", "visible": true, "title": "Use hardware IO",
            "label": "Signal inputs"},
        "input_sequence": {"widget_type": "combobox", "title": ")") + sequenceTitle + R"(", "default_value": 0,
            "values": [{"value": 0, "title": "Fixed order"}, {"value": 1, "title": "Any order"}]},
        "time_interval_between_inputs": {"widget_type": "combobox", "title": "Interval", "default_value": "1",
            "values": [{"value": 0, "title": "1 sec"}, {"value": 1, "title": "3 sec"}, {"value": 2, "title": "5 sec"},
            {"value": 3, "title": "10 sec"}]},
        "maximum_muting_period": {"widget_type": "combobox", "title": "Muting period", "default_value": 0,
            "values": [{"value": 0, "title": "1 min"}, {"value": 1, "title": "6 min"}, {"value": 2, "title": "12 min"},
            {"value": 3, "title": "Unlimited"}]},
        "maximum_override_period": {"widget_type": "combobox", "title": "Override period", "default_value": 0,
            "values": )" + overrideValues + "}}";
}

// The extra text goes in behind the default settings and inside the same object, so it has to
// start with a comma. The defaults must be a whole JSON object of their own.
QByteArray mutingBlock(int useCount, const QByteArray &extra = QByteArray(), const QByteArray &defaults = mutingDefaults())
{
    return R"({"widget_name": "muting", "use_count": )" + QByteArray::number(useCount)
        + R"(, "signal_input_use_count": 2, "widget_default_settings": )" + defaults + extra + "}";
}

QList<MutingSettingOnceWidget *> entries(const MutingSettingWidget &page)
{
    return page.findChildren<MutingSettingOnceWidget *>();
}

QGroupBox *entryGroup(const MutingSettingWidget &page, int index)
{
    // Every entry uses the same object names, so the title tells them apart: index 0 looks for
    // "Protection1 ". The space at the end keeps a longer number from matching. The search works
    // with the untranslated title only, and gives null when no entry fits.
    for (MutingSettingOnceWidget *entry : entries(page)) {
        auto *box = entry->findChild<QGroupBox *>(QStringLiteral("groupMuting"));
        if (box->title().startsWith(QStringLiteral("Protection%1 ").arg(index + 1)))
            return box;
    }
    return nullptr;
}

// A click on the check box at the left of a checkable group box's title, as the user gives it.
void clickGroupCheckBox(QGroupBox *group)
{
    // Fills in what the style needs to place the indicator: the size and state of the box, its
    // title and its frame features. The click then lands in the middle of the indicator whatever
    // style is in use, with no fixed coordinates.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.text = group->title();
    option.features = QStyleOptionFrame::None;
    const QRect box = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    QTest::mouseClick(group, Qt::LeftButton, {}, box.center());
}

// Makes the row the current one of a closed list box with the keys a user presses.
void chooseByKeys(QComboBox *box, int row)
{
    // Home goes to the first row whatever was chosen before, and each Down moves one row further:
    // row 0 takes Home alone, row 1 takes Home and one Down. Rows passed on the way become current
    // for a moment and may send signals.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

// Each slot builds its own page and the class keeps no state, so the slots do not depend on each
// other's pages.
class TestMutingSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void mutingBlockTable_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("built");
        // A missing count, a count of 0 and a count written as text all build no entry, though the
        // default settings are complete.
        QTest::newRow("no use count") << QByteArray(R"({"widget_default_settings": )" + mutingDefaults() + "}") << 0;
        QTest::newRow("use count 0") << mutingBlock(0) << 0;
        QTest::newRow("use count as text") << QByteArray(R"({"use_count": "2", "widget_default_settings": )" + mutingDefaults() + "}") << 0;
        // The page has room for five protections, so a larger count is cut down to five instead of
        // being refused.
        QTest::newRow("use count 7") << mutingBlock(7) << 5;
    }

    void mutingBlockTable()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, built);
        MutingSettingWidget page;
        page.setModel(mutingJson(block));
        page.setProtectionCount(7);
        QCOMPARE(entries(page).size(), built);
        // Runs past the five possible entries up to index 7, so the getters and setters are also
        // called for protections that have no entry; those must answer false or 0.
        for (int i = 0; i < 8; ++i) {
            const auto type = ProtectionType(i);
            QCOMPARE(page.isChecked(type), i < built);
            // For an index without an entry entryGroup returns null, and the condition in front of
            // it keeps the null from being dereferenced.
            QCOMPARE(i < built && !entryGroup(page, i)->parentWidget()->isHidden(), i < built);
            // The value 1 differs from the default of 0, so an existing entry shows that it stored
            // it, and an index without one still reads 0.
            page.setInputSequence(type, 1);
            QCOMPARE(page.inputSequence(type), i < built ? 1 : 0);
            QVERIFY(!page.isHWInputChecked(type));
            // This 1 is the default that the block gives as text. Period and override period have
            // the default 0, so they read the same with or without an entry.
            QCOMPARE(page.inputInterval(type), i < built ? 1 : 0);
            QCOMPARE(page.mutingPeriod(type), 0);
            QCOMPARE(page.overridePeriod(type), 0);
        }
    }

    void entryDescriptions()
    {
        MutingSettingWidget page;
        // Entry 2 gets a text where an object belongs, and entry 3 an object that covers some of
        // the fields. Entry 1 has no description of its own and takes the defaults.
        page.setModel(mutingJson(mutingBlock(3, R"(, "Muting2_setting": "other",
            "Muting3_setting": {"input_sequence": {"widget_type": "combobox", "default_value": 1,
                "values": [{"value": 0, "title": "a"}, {"value": 1, "title": "b"}]},
                "extra_field": {"widget_type": "combobox", "values": [{"value": 5, "title": "x"}]},
                "signal_input": {"widget_type": "checkbox", "visible": "true"}})")));
        page.setProtectionCount(3);
        // The unusable description of entry 2 is passed over, leaving it with the defaults:
        // sequence 0 and interval 1. Entry 3 takes its own default of 1 for the sequence.
        QCOMPARE(page.inputSequence(Protection2), 0);
        QCOMPARE(page.inputInterval(Protection2), 1);
        QCOMPARE(page.inputSequence(Protection3), 1);
        // Entry 3 replaces the sequence field whole: no title of its own.
        QVERIFY(entryGroup(page, 2)->findChild<QLabel *>(QStringLiteral("InputSequenceLabel"))->text().isEmpty());
        // The field unknown to the defaults is ignored: five editors at most.
        QCOMPARE(entryGroup(page, 2)->findChildren<QComboBox *>().size(), 4);
        // Entry 3 lies past the signal_input_use_count of 2 and gives its visible flag as text
        // instead of a boolean. Entry 2 has neither peculiarity and shows its row.
        QVERIFY(entryGroup(page, 2)->findChild<QWidget *>(QStringLiteral("SignalWidget"))->isHidden());
        QVERIFY(!entryGroup(page, 1)->findChild<QWidget *>(QStringLiteral("SignalWidget"))->isHidden());
        QVERIFY(entryGroup(page, 0)->findChild<QCheckBox *>());
    }

    void laterBlocks()
    {
        MutingSettingWidget page;
        page.setModel(mutingJson(mutingBlock(2)));
        // Both values differ from the default of 0, so falling back to the defaults with the
        // second block would be seen.
        page.setOverridePeriod(Protection1, 2);
        page.setMutingPeriod(Protection1, 3);
        QSignalSpy overrides(&page, &MutingSettingWidget::overridePeriodChanged);
        // The second block drops "6 min", which moves "12 min" with its value 2 from row 2 to row
        // 1. Reading 2 afterwards shows that the value was kept and not the row.
        page.setModel(mutingJson(mutingBlock(2, QByteArray(),
                                             mutingDefaults(R"([{"value": 0, "title": "1 min"}, {"value": 2, "title": "12 min"}])",
                                                            "Other title"))));
        QCOMPARE(page.overridePeriod(Protection1), 2);
        QCOMPARE(page.mutingPeriod(Protection1), 3);
        QCOMPARE(entryGroup(page, 0)->findChild<QLabel *>(QStringLiteral("InputSequenceLabel"))->text(),
                 QStringLiteral("Muting input sequence"));
        // The value did not change, but taking a second block still announces it again.
        QVERIFY(!overrides.isEmpty());
    }

    void protections()
    {
        MutingSettingWidget page;
        page.setModel(mutingJson(mutingBlock(2)));
        QGroupBox *first = entryGroup(page, 0);
        // Without a call to setProtectionCount the page shows one protection, which cannot be
        // switched off by hand. The entry for protection 2 has been built already but stays hidden
        // and reads as off.
        QVERIFY(!first->isCheckable());
        QVERIFY(first->title().endsWith(QStringLiteral(" (Enabled)")));
        QCOMPARE(first->title(), QStringLiteral("Protection1 - Muting Settings (Enabled)"));
        QVERIFY(page.isChecked(Protection1));
        QVERIFY(entryGroup(page, 1)->parentWidget()->isHidden());
        QVERIFY(!page.isChecked(Protection2));
        // The muting switch of a single protection leaves the hidden second entry off.
        page.setChecked(false);
        page.setChecked(true);
        QVERIFY(page.isChecked(Protection1));
        QVERIFY(!page.isChecked(Protection2));

        // Going to two protections switches the second one on without a signal, unlike the
        // interlock page, which announces protection 2 in the same step.
        QSignalSpy enabled(&page, &MutingSettingWidget::mutingEnabled);
        page.setProtectionCount(2);
        QVERIFY(first->isCheckable());
        QVERIFY(page.isChecked(Protection1));
        QVERIFY(page.isChecked(Protection2));
        QCOMPARE(enabled.count(), 0);
        page.setProtectionCount(2);
        QCOMPARE(enabled.count(), 0);
    }

    void handSwitchRestoresDefaults()
    {
        MutingSettingWidget page;
        page.setModel(mutingJson(mutingBlock(2)));
        page.setProtectionCount(2);
        // With protection 2 off, switching off protection 1 must bring 2 back. The values set next
        // all differ from the defaults, so their reset can be observed.
        page.setChecked(Protection2, false);
        page.setInputSequence(Protection1, 1);
        page.setInputInterval(Protection1, 3);
        page.setHWInputCheck(Protection1, true);
        QVERIFY(page.isHWInputChecked(Protection1));

        // One list collects four different signals, because the test is about their order relative
        // to each other, which separate spies would not show.
        QStringList events;
        connect(&page, &MutingSettingWidget::mutingEnabled, this,
                [&events](ProtectionType type, bool on) { events << QStringLiteral("on %1:%2").arg(int(type)).arg(on); });
        connect(&page, &MutingSettingWidget::inputSequenceChanged, this,
                [&events](ProtectionType type, int value) { events << QStringLiteral("sequence %1:%2").arg(int(type)).arg(value); });
        connect(&page, &MutingSettingWidget::inputIntervalChanged, this,
                [&events](ProtectionType type, int value) { events << QStringLiteral("interval %1:%2").arg(int(type)).arg(value); });
        connect(&page, &MutingSettingWidget::hardwareInputChanged, this,
                [&events](ProtectionType type, bool value) { events << QStringLiteral("input %1:%2").arg(int(type)).arg(value); });
        // Toggling the group box directly takes the same way as a switch by hand: the entry
        // restores its defaults, protection 2 comes on, and then protection 1 is reported as off.
        entryGroup(page, 0)->setChecked(false);
        // Sequence 1 falls back to 0 and interval 3 to its default of 1. The values are announced
        // first and the switches last, so a listener has the restored values before it hears "on
        // 0:0".
        QCOMPARE(events.mid(0, 2), (QStringList{"sequence 0:0", "interval 0:1"}));
        QVERIFY(events.contains(QStringLiteral("input 0:0")));
        QCOMPARE(events.mid(events.size() - 2), (QStringList{"on 1:1", "on 0:0"}));
        QVERIFY(page.isChecked(Protection2));
        QVERIFY(!page.isHWInputChecked(Protection1));

        events.clear();
        // Brings protection 1 back to have both on; the signals of this step are dropped.
        entryGroup(page, 0)->setChecked(true);
        events.clear();
        // Protection 1 is on this time, so it needs no rescue and must not be announced again.
        entryGroup(page, 1)->setChecked(false);
        QCOMPARE(events.last(), QStringLiteral("on 1:0"));
        QVERIFY(!events.contains(QStringLiteral("on 0:1")));
    }

    void valueSignals()
    {
        MutingSettingWidget page;
        QSignalSpy sequences(&page, &MutingSettingWidget::inputSequenceChanged);
        QSignalSpy intervals(&page, &MutingSettingWidget::inputIntervalChanged);
        QSignalSpy periods(&page, &MutingSettingWidget::mutingPeriodChanged);
        QSignalSpy overrides(&page, &MutingSettingWidget::overridePeriodChanged);
        page.setModel(mutingJson(mutingBlock(2)));
        // All four counts are added up because the first block, which builds the editors, must not
        // send any value signal.
        QCOMPARE(sequences.count() + intervals.count() + periods.count() + overrides.count(), 0);

        // Setting the value that is already there stays silent; the change to 1 that follows sends
        // one signal.
        page.setInputSequence(Protection1, 0);
        QCOMPARE(sequences.count(), 0);
        page.setInputSequence(Protection1, 1);
        QCOMPARE(sequences.count(), 1);
        QCOMPARE(sequences.at(0).at(0).value<ProtectionType>(), Protection1);
        QCOMPARE(sequences.at(0).at(1).toInt(), 1);

        sequences.clear();
        page.setModel(mutingJson(mutingBlock(2)));
        // A second block, even an identical one, announces every one of the four values for both
        // protections. The calls are counted per protection, since one protection could otherwise
        // make up for the other.
        for (QSignalSpy *spy : {&sequences, &intervals, &periods, &overrides}) {
            int first = 0;
            int second = 0;
            for (const QList<QVariant> &call : qAsConst(*spy))
                (call.at(0).value<ProtectionType>() == Protection1 ? first : second)++;
            QVERIFY(first >= 1);
            QVERIFY(second >= 1);
        }
        // The first announcement carries the value chosen before, 1, and not the default.
        // Protection 2 still has 0, so this call belongs to protection 1.
        QCOMPARE(sequences.first().at(1).toInt(), 1);
    }

    // An entry's value editors end as an editor set up the plain way from the same description:
    // set up, set up again and given back its value.
    void builtEditorsMatchPlainSetUp_data()
    {
        QTest::addColumn<QByteArray>("field");
        // Values and rows differ here: value 3 is in row 0, value 0 in row 1 and value 1 in row 2.
        // A mix-up of value and row would therefore show, and the width on the last choice has to
        // reach the box.
        const QByteArray combo = R"("widget_type": "combobox", "title": "Sequence", "values": [{"value": 3, "title": "c"},
            {"value": 0, "title": "a"}, {"value": 1, "title": "b", "minimum_width": 90}])";
        QTest::newRow("combo box, listed default") << QByteArray(combo + R"(, "default_value": 1)");
        // Value 7 is not among the choices. What the box shows then is not written down here; the
        // page just has to agree with the plainly set up editor. The same goes for a missing and a
        // null default.
        QTest::newRow("combo box, default not listed") << QByteArray(combo + R"(, "default_value": 7)");
        QTest::newRow("combo box, no default") << combo;
        QTest::newRow("combo box, null default") << QByteArray(combo + R"(, "default_value": null)");
        // The limits and the step come as separate objects in the list, not in a fixed order, so
        // they have to be gathered from all of them.
        QTest::newRow("spin box") << QByteArray(R"("widget_type": "spinbox", "default_value": 12,
            "values": [{"max": 40}, {"min": 5}, {"step": 5}])");
        // The default of -3 lies within the limits of -10 to 40 but below the 0 at which a new
        // QSpinBox starts. If the value were set before the limits, it would be cut to 0.
        QTest::newRow("spin box, default out of range") << QByteArray(R"("widget_type": "spinbox", "default_value": -3,
            "values": [{"min": -10}, {"max": 40}])");
        QTest::newRow("slider") << QByteArray(R"("widget_type": "slider", "default_value": 2, "values": [{"max": 9}])");
        QTest::newRow("check box") << QByteArray(R"("widget_type": "checkbox", "default_value": 1, "values": [])");
    }

    void builtEditorsMatchPlainSetUp()
    {
        QFETCH(QByteArray, field);
        const QJsonObject description = mutingJson("{" + field + "}");
        // All four fields get the same description, so one reference editor serves for comparing
        // every row of the entry.
        const QByteArray defaults = R"({"input_sequence": {)" + field + R"(}, "time_interval_between_inputs": {)" + field
            + R"(}, "maximum_muting_period": {)" + field + R"(}, "maximum_override_period": {)" + field + "}}";

        MutingSettingWidget page;
        QSignalSpy sequences(&page, &MutingSettingWidget::inputSequenceChanged);
        QSignalSpy intervals(&page, &MutingSettingWidget::inputIntervalChanged);
        QSignalSpy periods(&page, &MutingSettingWidget::mutingPeriodChanged);
        QSignalSpy overrides(&page, &MutingSettingWidget::overridePeriodChanged);
        page.setModel(mutingJson(mutingBlock(2, QByteArray(), defaults)));
        QCOMPARE(sequences.count() + intervals.count() + periods.count() + overrides.count(), 0);

        QWidget parent;
        // Declared after its parent widget, the reference editor is destroyed before it.
        std::unique_ptr<WidgetManager> plain(WidgetManager::create(description.value("widget_type").toString(), &parent, nullptr));
        QVERIFY(plain);
        // Goes through the steps one at a time: set up, remember the value, set up again, give the
        // value back. The expected value is taken from the editor itself, so the test states no
        // rule for odd defaults.
        plain->setup(description.value("values").toArray(), jsonDefaultValue(description));
        const int kept = plain->localValue().toInt();
        plain->setup(description.value("values").toArray(), jsonDefaultValue(description));
        plain->setLocalValue(kept);

        const char *rows[] = {"InputSequenceWidget", "TimeIntervalWidget", "MaximumMutingPeriodWidget",
                              "MaximumOverridePeriodWidget"};
        for (int protection = 0; protection < 2; ++protection) {
            const auto type = ProtectionType(protection);
            for (int value : {page.inputSequence(type), page.inputInterval(type), page.mutingPeriod(type),
                              page.overridePeriod(type)})
                QCOMPARE(value, kept);
            for (const char *name : rows) {
                QWidget *row = entryGroup(page, protection)->findChild<QWidget *>(QLatin1String(name));
                // Looks at direct children only, because a combo box or spin box has child widgets
                // of its own that must not be mistaken for the editor. What is not a label in the
                // row is taken as the editor.
                const QList<QWidget *> editors = row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                QWidget *editor = nullptr;
                for (QWidget *child : editors) {
                    if (!qobject_cast<QLabel *>(child))
                        editor = child;
                }
                QVERIFY(editor);
                // With the classes known to be equal, the casts on the reference editor below
                // succeed whenever the cast on the page's editor does. Of the four branches just
                // the one for the present kind runs.
                QCOMPARE(editor->metaObject()->className(), plain->widget()->metaObject()->className());
                QCOMPARE(editor->minimumWidth(), plain->widget()->minimumWidth());
                if (auto *box = qobject_cast<QComboBox *>(editor)) {
                    auto *other = qobject_cast<QComboBox *>(plain->widget());
                    QCOMPARE(box->currentIndex(), other->currentIndex());
                    QCOMPARE(box->count(), other->count());
                    for (int i = 0; i < box->count(); ++i)
                        QCOMPARE(box->itemText(i), other->itemText(i));
                }
                if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
                    auto *other = qobject_cast<QSpinBox *>(plain->widget());
                    // Value, limits and step are compared separately, as two spin boxes may show
                    // the same value and still accept different ranges.
                    QCOMPARE(spin->value(), other->value());
                    QCOMPARE(spin->minimum(), other->minimum());
                    QCOMPARE(spin->maximum(), other->maximum());
                    QCOMPARE(spin->singleStep(), other->singleStep());
                }
                if (auto *slider = qobject_cast<QSlider *>(editor)) {
                    auto *other = qobject_cast<QSlider *>(plain->widget());
                    QCOMPARE(slider->value(), other->value());
                    QCOMPARE(slider->maximum(), other->maximum());
                }
                if (auto *check = qobject_cast<QCheckBox *>(editor))
                    QCOMPARE(check->isChecked(), qobject_cast<QCheckBox *>(plain->widget())->isChecked());
            }
        }
    }

    // A field an entry gains from a later block is announced as before: its editor is set up a
    // second time while the page relays the entry's values.
    void fieldGainedLaterIsAnnounced()
    {
        MutingSettingWidget page;
        // The first block describes the interval alone, so the entries are built without an editor
        // for the sequence.
        page.setModel(mutingJson(mutingBlock(2, QByteArray(), R"({"time_interval_between_inputs": {"widget_type": "combobox",
            "default_value": 0, "values": [{"value": 0, "title": "1 sec"}]}})")));
        QSignalSpy sequences(&page, &MutingSettingWidget::inputSequenceChanged);
        page.setModel(mutingJson(mutingBlock(2)));
        // Exactly one signal per protection, in order, although the new field starts with its
        // default 0. A field present from the first block would have been silent when built.
        QCOMPARE(sequences.count(), 2);
        QCOMPARE(sequences.at(0).at(0).value<ProtectionType>(), Protection1);
        QCOMPARE(sequences.at(1).at(0).value<ProtectionType>(), Protection2);
        QCOMPARE(page.inputSequence(Protection1), 0);
    }

    void languageChangeKeepsValues()
    {
        // Sets the starting language explicitly, so the later step to German is a real change on
        // any machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MutingSettingWidget page;
        page.setModel(mutingJson(mutingBlock(2)));
        page.setProtectionCount(2);
        page.setInputSequence(Protection1, 1);
        page.setMutingPeriod(Protection2, 3);
        page.setHWInputCheck(Protection2, true);
        // The spies are created after the values are set, so what they count can come from the
        // language change alone.
        QSignalSpy sequences(&page, &MutingSettingWidget::inputSequenceChanged);
        QSignalSpy periods(&page, &MutingSettingWidget::mutingPeriodChanged);
        QSignalSpy inputs(&page, &MutingSettingWidget::hardwareInputChanged);
        // The group is fetched while its title is still English; entryGroup would not find
        // "Schutz1".
        QGroupBox *first = entryGroup(page, 0);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Top-level widgets get the language change as a posted event, so the page is not
        // translated before the events are processed.
        QApplication::processEvents();
        const QString title = first->title();
        // Title already copied, the translator and the locale are put back before the first
        // comparison, which on failure would leave the method early.
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(page.inputSequence(Protection1), 1);
        QCOMPARE(page.mutingPeriod(Protection2), 3);
        QVERIFY(page.isHWInputChecked(Protection2));
        // New texts must not look like new values: refilling the lists sends no signal. A second
        // block behaves differently and announces the values.
        QCOMPARE(sequences.count() + periods.count() + inputs.count(), 0);
        QVERIFY(page.isChecked(Protection1) && page.isChecked(Protection2));
        QVERIFY(title.startsWith(QStringLiteral("Schutz1")));
    }

    // The muting block comes again whenever another firmware version of the model is chosen:
    // the protections the user switched on and off stay as they were.
    void laterBlockKeepsSwitchedProtections_data()
    {
        QTest::addColumn<int>("firstVersion");
        QTest::addColumn<int>("laterVersion");
        QTest::addColumn<int>("switchedOff");
        // Each pairing of versions runs twice, once with either protection off: the same version
        // again (3 to 3), a later one (3 to 8) and an earlier one (8 to 0).
        for (int off = 0; off < 2; ++off) {
            QTest::addRow("same version, protection %d off", off + 1) << 3 << 3 << off;
            QTest::addRow("other version, protection %d off", off + 1) << 3 << 8 << off;
            QTest::addRow("older version, protection %d off", off + 1) << 8 << 0 << off;
        }
    }

    void laterBlockKeepsSwitchedProtections()
    {
        QFETCH(int, firstVersion);
        QFETCH(int, laterVersion);
        QFETCH(int, switchedOff);
        const ShippedDefinition shipped(SensorTypeInformation::RV, firstVersion);
        MutingSettingWidget page;
        page.setModel(currentEditionBlock(QStringLiteral("muting")));
        page.setProtectionCount(2);
        // The click position comes from the laid-out group box, so the page is shown and the test
        // waits until the window is on screen.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QGroupBox *group = entryGroup(page, switchedOff);
        QVERIFY(group && group->isCheckable());
        clickGroupCheckBox(group);
        QVERIFY(!group->isChecked());
        const auto off = ProtectionType(switchedOff);
        // The other of the two protections: 0 gives 1 and 1 gives 0.
        const auto on = ProtectionType(1 - switchedOff);
        QVERIFY(!page.isChecked(off));
        QVERIFY(page.isChecked(on));

        // Moves on to the later version while the page exists, with the model unchanged. The block
        // has to be fetched after this call to be the one for that version.
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, laterVersion);
        const QJsonObject later = currentEditionBlock(QStringLiteral("muting"));
        QVERIFY(!later.isEmpty());
        QSignalSpy enabled(&page, &MutingSettingWidget::mutingEnabled);
        page.setModel(later);
        QVERIFY(!page.isChecked(off));
        QVERIFY(page.isChecked(on));
        // The pointer was taken before the second block, so this also relies on the page keeping
        // its entries instead of building new ones.
        QVERIFY(!group->isChecked());
        QVERIFY(group->title().endsWith(QStringLiteral(" (Disabled)")));
        // The switches did not change, so none may be announced, although a later block does
        // announce the values.
        QCOMPARE(enabled.count(), 0);
    }

    // Fills the columns "model" and "version", so the test runs for each of the shipped versions
    // listed.
    void shippedDefinitions_data() { addShippedVersionRows(); }

    void shippedDefinitions()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("muting"));
        QVERIFY(!block.isEmpty());
        MutingSettingWidget page;
        page.setModel(block);
        // The block's own count is used for the page, so a definition with two protections and one
        // with five are both tested in full.
        const int count = block.value(QStringLiteral("use_count")).toInt();
        page.setProtectionCount(count);
        QCOMPARE(entries(page).size(), count);
        for (MutingSettingOnceWidget *entry : entries(page))
            QCOMPARE(entry->findChildren<QComboBox *>().size(), 4);
        // Value 3 of the muting period and value 2 of the override period have to be offered by
        // all the definitions; a setter given an unlisted value would not read back the same.
        page.setMutingPeriod(Protection1, 3);
        QCOMPARE(page.mutingPeriod(Protection1), 3);
        page.setOverridePeriod(Protection1, 2);
        QCOMPARE(page.overridePeriod(Protection1), 2);
        page.setHWInputCheck(Protection1, true);
        // The hardware input can be switched on only where the definition gives at least one entry
        // a signal input; otherwise the call must leave it off.
        QCOMPARE(page.isHWInputChecked(Protection1), block.value(QStringLiteral("signal_input_use_count")).toInt() > 0);
    }

    // The input-sequence entries of the shipped definitions name the order of the muting inputs
    // that their value stands for: 0 the first input before the second, 1 the second before the
    // first. Protection 2 of the RV and RVA has the inputs MUTING3 and MUTING4; the MZC uses
    // MUTING1 and MUTING2 for every protection.
    void shippedInputSequenceEntries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("inOrder");
        QTest::addColumn<QString>("reversed");
        const QStringList locales = {"en_US", "de_DE", "ja_JP", "zh_CN"};
        // The pair holds model and version. For each version of the MZC this adds 5 protections
        // times 4 locales, 20 rows, and 8 rows for each version of the other models.
        for (const auto &pair : shippedVersions()) {
            const bool mzc = pair.first == SensorTypeInformation::MZC;
            const int protections = mzc ? 5 : 2;
            for (int protection = 0; protection < protections; ++protection) {
                // True for protection 2 of a model other than the MZC, the one case in which the
                // inputs 3 and 4 are expected.
                const bool second = !mzc && protection == 1;
                for (const QString &locale : locales)
                    QTest::addRow("%d/%d protection %d %s", pair.first, pair.second, protection + 1, qPrintable(locale))
                        << pair.first << pair.second << protection << locale
                        << QString(second ? "MUTING3 - MUTING4" : "MUTING1 - MUTING2")
                        << QString(second ? "MUTING4 - MUTING3" : "MUTING2 - MUTING1");
            }
        }
    }

    void shippedInputSequenceEntries()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, protection);
        QFETCH(QString, locale);
        QFETCH(QString, inOrder);
        QFETCH(QString, reversed);
        const ShippedDefinition shipped(model, version);
        // The locale is set before the page gets its block, as it decides which of the translated
        // texts end up in the list. No translator is installed, so group titles stay English and
        // entryGroup still finds them.
        QLocale::setDefault(QLocale(locale));
        const QJsonObject block = currentEditionBlock(QStringLiteral("muting"));
        QVERIFY(!block.isEmpty());
        MutingSettingWidget page;
        page.setModel(block);
        page.setProtectionCount(block.value(QStringLiteral("use_count")).toInt());
        page.show();
        // The key presses should go to a box that is really on screen, as they would from a user.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QGroupBox *group = entryGroup(page, protection);
        QVERIFY(group && group->isVisible());
        QComboBox *box = group->findChild<QWidget *>(QStringLiteral("InputSequenceWidget"))->findChild<QComboBox *>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->count(), 2);
        const auto type = ProtectionType(protection);
        // The reversed order is chosen first and the normal one second. As these are different
        // rows, the second step is a real change whatever the box showed at the start.
        const QList<QPair<QString, int>> choices = {{reversed, 1}, {inOrder, 0}};
        for (const auto &choice : choices) {
            // The row is looked up by its text, so the order of the entries in the list does not
            // matter; what counts is that the text leads to the right value.
            const int row = box->findText(choice.first);
            QVERIFY2(row >= 0, qPrintable(choice.first));
            chooseByKeys(box, row);
            QCOMPARE(box->currentText(), choice.first);
            QCOMPARE(page.inputSequence(type), choice.second);
        }
    }
};

// The moc output for the class above has to be compiled in with this file, hence the include after
// the macro.
QTEST_MAIN(TestMutingSettingWidget)
#include "tst_mutingsettingwidget.moc"
