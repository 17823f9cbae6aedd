/*
 * Drives a settings container from JSON descriptions and checks what it builds, announces and
 * runs. Most tests hand an array of blocks to setModel, then change a row by value, by remote
 * value or by typed keys, and look at the records, the signals, the caught message boxes and a
 * script log. The scripts run in one shared engine, so their log is a global there that outlives a
 * container and is emptied before each test. The default locale is process-wide as well, and
 * cleanup() puts it back to US English.
 */
#include "settings/widgets/settingscontainerwidget.h"

#include "model/definitions/functionexecutionsupport.h"
#include "model/definitions/pluginloader.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/widgetmanager.h"
#include "scriptedprompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Ends the whole run on a bad fixture, so a typing mistake in the JSON can't pass as an empty
// description and let a test succeed for the wrong reason.
QJsonArray description(const QByteArray &json)
{
    // A parse error gives a null document, for which isArray() is false, so the one check below
    // covers broken JSON as well as a top-level object.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        qFatal("fixture is not a JSON array: %s", json.constData());
    return document.array();
}

// A spin-box setting 0..100 with the given default and further keys.
QByteArray spin(const char *name, int value, const QByteArray &more = QByteArray())
{
    // Name and further keys are pasted in unescaped. The extra text follows the default value
    // directly, so it must begin with a comma and bring its own quotes, as in , "visible": false.
    return QByteArray("{\"name\": \"") + name + "\", \"widget_type\": \"spinbox\", \"values\": {\"min\": 0, \"max\": 100},\n"
        "        \"default_value\": " + QByteArray::number(value) + more + "}";
}

// Evaluates a script expression in the shared engine (the scripts below keep a log there).
QJSValue evaluate(const QString &expression)
{
    // The text lands behind a return, so it has to be a single expression. Two steps need the
    // comma operator, as clearScriptLog() shows.
    return SettingsContainerWidget::sharedFunctionExecution()->callFunction(
        QStringLiteral("function () { return ") + expression + QStringLiteral("; }"), 0);
}

// The log crosses from the engine as one comma-joined text, so a tag must not contain a comma, or
// it would come back as two entries.
QStringList scriptLog()
{
    // The typeof test keeps a read before the first clear from raising a reference error. Skipping
    // empty parts turns the empty text into an empty list instead of a list with one empty entry.
    return evaluate(QStringLiteral("typeof zwLog === 'undefined' ? '' : zwLog.join(',')"))
        .toString()
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Has to run before a logging script does: with no zwLog array to push to, the script would throw
// and its action would count as failed.
void clearScriptLog()
{
    // Assigning without a declaration creates the variable as a global of the engine, where later
    // scripts find it. The trailing 0 makes the call return a plain number and not the array.
    evaluate(QStringLiteral("(zwLog = [], 0)"));
}

// A script that logs the tag and returns the result expression.
QByteArray logging(const char *tag, const char *result)
{
    // The script uses single quotes because callers paste it into a double-quoted JSON string; a
    // double quote in the tag or the result would end that string early. The tag is pushed before
    // the result is worked out, and the result may use arguments.
    return QByteArray("function () { zwLog.push('") + tag + "'); return " + result + "; }";
}

} // namespace

// The container of a page: its rows go into the page's layout; the container itself stays hidden.
struct ContainerPage
{
    // Sets the target layout here so that a test can call setModel straight away and find the rows
    // in the page.
    ContainerPage()
        : layout(new QVBoxLayout(&page))
    {
        container.setTargetLayout(layout);
    }

    // Looks the row up afresh on each call, since a new description replaces the fields. Gives
    // null for an unknown name, which one test uses to show that a row is gone; the others use the
    // result directly and must name an existing row.
    SettingField *row(const char *name) const
    {
        for (const ParameterRecord &record : container.parameterRecords()) {
            if (record.name == name)
                return record.field;
        }
        return nullptr;
    }

    // The declaration order matters. The page is constructed before the layout that is installed
    // on it, and it is destroyed after the container, so the rows still exist while the container
    // goes away.
    QWidget page;
    // Belongs to the page, which deletes it; nothing here may do so.
    QVBoxLayout *layout;
    SettingsContainerWidget container;
};

// Qt Test calls the private slots by name. A slot ending in _data fills the table for the test of
// the same name, and init() and cleanup() run around every row of such a table, not just once per
// test.
class TestSettingsContainerWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> m_prompts;

private slots:
    void initTestCase()
    {
        // Message boxes are expected to carry this name as their title, so rejectedBlocks() and
        // messagesAreInformationBoxes() compare against the same text.
        QCoreApplication::setApplicationName(QStringLiteral("Zonewright test"));
        // Fixes the language independently of the machine the test runs on; titles given per
        // language are picked by it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        // A new object for each test starts with an empty message list, so the tests can compare
        // absolute counts. It must be in place before setModel, because building can already bring
        // up a box.
        m_prompts.reset(new ScriptedPrompts);
        clearScriptLog();
    }

    // Runs after a failed test too. A failed check returns from the test at once, so a restore at
    // the end of the test itself would be skipped and the next test would inherit a German or
    // Japanese locale.
    void cleanup()
    {
        m_prompts.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Objects given to deleteLater() wait for an event loop, and none runs between tests.
        // Delivering these events by hand removes the old widgets before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sharesTheOneEvaluator()
    {
        QCOMPARE(SettingsContainerWidget::sharedFunctionExecution(), FunctionExecutionSupport::instance());
        // Two null pointers would also pass the comparison above, so this rules that case out.
        QVERIFY(SettingsContainerWidget::sharedFunctionExecution());
    }

    // A group's number is the item count of the layout it joins.
    void groupsAreNumberedByTheirPlace()
    {
        ContainerPage page;
        // The outer layout receives First at 0, the rows d and e at 1 and 2, and the untitled
        // group at 3. Inside First, a and b take 0 and 1, so Inner becomes number 2.
        page.container.setModel(description("[{\"title\": \"First\", \"items\": [" + spin("a", 1) + "," + spin("b", 2)
                                            + ", {\"title\": \"Inner\", \"items\": [" + spin("c", 3) + "]}]}, " + spin("d", 4)
                                            + "," + spin("e", 5) + ", {\"items\": [" + spin("f", 6) + "]}]"));
        QCOMPARE(page.layout->count(), 4);
        auto *first = qobject_cast<QGroupBox *>(page.layout->itemAt(0)->widget());
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("GroupBox_0"));
        QCOMPARE(first->title(), QStringLiteral("First"));
        QCOMPARE(first->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
        auto *inner = qobject_cast<QGroupBox *>(first->layout()->itemAt(2)->widget());
        QVERIFY(inner);
        QCOMPARE(inner->objectName(), QStringLiteral("GroupBox_2"));
        auto *last = qobject_cast<QGroupBox *>(page.layout->itemAt(3)->widget());
        QCOMPARE(last->objectName(), QStringLiteral("GroupBox_3"));
        QVERIFY(last->title().isEmpty());

        // Rows know their innermost box; top-level rows none.
        const QList<ParameterRecord> records = page.container.parameterRecords();
        // Six rows give six records: the three groups add none. The order is that of the
        // description, with a group's content read where the group stands, so c comes before d.
        QCOMPARE(records.size(), 6);
        QStringList names;
        for (const ParameterRecord &record : records)
            names << QString::fromLatin1(record.name);
        QCOMPARE(names, QStringList({"a", "b", "c", "d", "e", "f"}));
        QCOMPARE(records.at(0).group.data(), first);
        QCOMPARE(records.at(2).group.data(), inner);
        QCOMPARE(records.at(2).field->parentWidget(), inner);
        QVERIFY(records.at(3).group.isNull());
        // A top-level row is a child of the widget that owns the target layout, not of the
        // container.
        QCOMPARE(records.at(3).field->parentWidget(), &page.page);
        QCOMPARE(records.at(5).group.data(), last);
    }

    // Replaces one description by another and checks that the number restarts. If the item of x
    // were still in the layout, the box would follow three items and be called GroupBox_3.
    void groupAfterTwoRowsInAnEmptiedLayout()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("x", 1) + "]"));
        page.container.setModel(description("[" + spin("a", 1) + "," + spin("b", 2) + ", {\"items\": []}]"));
        QCOMPARE(page.layout->count(), 3);
        QCOMPARE(page.layout->itemAt(2)->widget()->objectName(), QStringLiteral("GroupBox_2"));
        QCOMPARE(page.container.parameterRecords().size(), 2);
        // The row of the first description must be gone from the records, not merely from the
        // layout.
        QVERIFY(!page.row("x"));
    }

    // The names column lists the rows that should be built, in order; the groups column counts the
    // boxes, empty ones included.
    void itemsShapes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("groups");
        // The object under the outer items counts as a list of one. It has a name and a kind, so
        // it becomes a row, and its own items key is ignored: no row called "no" appears.
        QTest::newRow("one object holding items itself is one block")
            << QByteArray(R"([{"items": {"name": "solo", "widget_type": "checkbox", "items": [{"name": "no"}]}}])")
            << QStringList{"solo"} << 1;
        // Number, text, null and nested array are passed over silently, without a message, and the
        // one object after them is still built.
        QTest::newRow("elements that are not objects") << QByteArray(R"([1, "a", null, [], {"name": "k", "widget_type": "checkbox"}])")
                                                        << QStringList{"k"} << 0;
        QTest::newRow("items of another type leave the group empty")
            << QByteArray(R"([{"title": "t", "items": 5}])") << QStringList{} << 1;
        QTest::newRow("letter case of the kind") << QByteArray(R"([{"name": "s", "widget_type": "SpinBox"}])")
                                                 << QStringList{"s"} << 0;
        QTest::newRow("empty array") << QByteArray("[]") << QStringList{} << 0;
        // The key is there, so the block is not rejected as nameless; the number just reads as an
        // empty text. Compare the "no name" case of rejectedBlocks_data(), where the key is
        // absent.
        QTest::newRow("a name that is not a text") << QByteArray(R"([{"name": 5, "widget_type": "slider"}])")
                                                   << QStringList{""} << 0;
    }

    void itemsShapes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        ContainerPage page;
        // The spy has to exist before setModel, since the rows are announced while that call runs.
        QSignalSpy added(&page.container, &SettingsContainerWidget::settingFieldAdded);
        page.container.setModel(description(json));
        QStringList built;
        for (const ParameterRecord &record : page.container.parameterRecords())
            built << QString::fromLatin1(record.name);
        QCOMPARE(built, names);
        // One announcement per row, and none for a group box.
        QCOMPARE(added.count(), names.size());
        QTEST(int(page.page.findChildren<QGroupBox *>().size()), "groups");
        QCOMPARE(page.page.findChildren<SettingField *>().size(), names.size());
        // Odd shapes are tolerated quietly; a message is kept for blocks that are rejected.
        QVERIFY(m_prompts->messages.isEmpty());
    }

    void rejectedBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("text");
        QTest::newRow("no name") << QByteArray(R"({"widget_type": "spinbox"})") << "Invalid setting block found.";
        QTest::newRow("no kind") << QByteArray(R"({"name": "Delay"})") << R"(Invalid setting block name["Delay"])";
        // The text quotes the kind with its capital letter, although kinds are matched without
        // regard to case. A message built from a lowered copy would show "radio" and fail here.
        QTest::newRow("unknown kind, as written") << QByteArray(R"({"name": "Delay", "widget_type": "Radio"})")
                                                  << R"(Unsupported widget_type["Radio"] for setting["Delay"])";
        // A number under widget_type is present but reads as empty text, so it is reported as an
        // unsupported kind and not as a missing one.
        QTest::newRow("kind not a text") << QByteArray(R"({"name": "Delay", "widget_type": 4})")
                                         << R"(Unsupported widget_type[""] for setting["Delay"])";
    }

    void rejectedBlocks()
    {
        QFETCH(QByteArray, block);
        ContainerPage page;
        QSignalSpy added(&page.container, &SettingsContainerWidget::settingFieldAdded);
        // The valid row behind the rejected block shows whether building carried on after the
        // message.
        page.container.setModel(description("[" + block + "," + spin("after", 3) + "]"));
        QCOMPARE(m_prompts->messages.size(), 1);
        const ScriptedPrompts::Message &message = m_prompts->messages.first();
        QCOMPARE(message.icon, QMessageBox::Critical);
        QCOMPARE(message.title, QStringLiteral("Zonewright test"));
        QTEST(message.text, "text");
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Building goes on; the rejected block leaves nothing.
        QCOMPARE(page.container.parameterRecords().size(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(page.page.findChildren<SettingField *>().size(), 1);
        // The container is not a child of the page, so it is searched separately: a field made for
        // the rejected block could otherwise be left hanging there unnoticed.
        QCOMPARE(page.container.findChildren<SettingField *>().size(), 0);
    }

    // There are two expectations per value because the row's manager and the record's copy convert
    // texts differently; the octal and array cases are where they part.
    void defaults_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariant>("rowDefault");
        QTest::addColumn<QVariant>("containerDefault");
        // The row reads the leading zero as base 8, so "017" is 1 * 8 + 7 = 15, while the record
        // keeps the text.
        QTest::newRow("octal text") << QByteArray(R"(, "default_value": "017")") << QVariant(15)
                                    << QVariant(QStringLiteral("017"));
        // Hexadecimal is converted on both sides: 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal text") << QByteArray(R"(, "default_value": "0x1F")") << QVariant(31) << QVariant(31);
        // A missing key gives the integer 0, whereas an explicit null, the last case, gives an
        // invalid variant.
        QTest::newRow("absent") << QByteArray() << QVariant(0) << QVariant(0);
        // JSON numbers are held as doubles, so the expected type is double even for a whole
        // number.
        QTest::newRow("number") << QByteArray(R"(, "default_value": 12)") << QVariant(12.0) << QVariant(12.0);
        QTest::newRow("other text") << QByteArray(R"(, "default_value": "abc")") << QVariant(QStringLiteral("abc"))
                                    << QVariant(QStringLiteral("abc"));
        QTest::newRow("boolean") << QByteArray(R"(, "default_value": true)") << QVariant(true) << QVariant(true);
        // The record converts hexadecimal elements one by one, "0x10" to 16, and leaves "010" as
        // text. The row takes the list over without converting its elements.
        QTest::newRow("array") << QByteArray(R"(, "default_value": ["0x10", "010", 2])")
                               << QVariant(QVariantList{QStringLiteral("0x10"), QStringLiteral("010"), 2.0})
                               << QVariant(QVariantList{16, QStringLiteral("010"), 2.0});
        // Conversion does not reach into objects, so the hexadecimal text stays as it is on both
        // sides.
        QTest::newRow("object") << QByteArray(R"(, "default_value": {"a": "0x10"})")
                                << QVariant(QVariantMap{{"a", QStringLiteral("0x10")}})
                                << QVariant(QVariantMap{{"a", QStringLiteral("0x10")}});
        QTest::newRow("null") << QByteArray(R"(, "default_value": null)") << QVariant() << QVariant();
    }

    void defaults()
    {
        QFETCH(QByteArray, value);
        QFETCH(QVariant, rowDefault);
        QFETCH(QVariant, containerDefault);
        ContainerPage page;
        // A combo box keeps the default as it is given (no editor range to bring it into).
        page.container.setModel(description(R"([{"name": "d", "widget_type": "combobox", "values": [])" + value + "}]"));
        // value(0) gives an empty record when nothing was built, so the check below reports a
        // failure where at(0) would stop the program.
        const ParameterRecord record = page.container.parameterRecords().value(0);
        QVERIFY(record.field);
        const QVariant shown = record.field->manager()->defaultValue();
        // The types are compared first because comparing variants converts between them: the
        // integer 12 would equal the double 12.0 and hide a wrong type.
        QCOMPARE(shown.type(), rowDefault.type());
        QCOMPARE(shown, rowDefault);
        QCOMPARE(record.defaultCopy.type(), containerDefault.type());
        QCOMPARE(record.defaultCopy, containerDefault);
    }

    // The four keys accept different shapes, and the two blocks try them crosswise. Name lists
    // take an array, dropping elements that are not text, or a single text. Change rules must be
    // an array and write actions an object; the other shape is stored as empty.
    void storedKeys()
    {
        ContainerPage page;
        page.container.setModel(description(R"([{"name": "w", "widget_type": "checkbox", "writeBefore": ["a", 3, "b"],
            "readBefore": "c", "onValueChanged": {"dependsOn": "x"}, "onValueWritten": [1]},
            {"name": "v", "widget_type": "checkbox", "onValueChanged": [{"dependsOn": "w"}], "onValueWritten": {"readValue": "w"}}])"));
        const QList<ParameterRecord> records = page.container.parameterRecords();
        QCOMPARE(records.at(0).writeBefore, QStringList({"a", "b"}));
        QCOMPARE(records.at(0).readBefore, QStringList({"c"}));
        QVERIFY(records.at(0).changeRules.isEmpty());
        QVERIFY(records.at(0).writeActions.isEmpty());
        QCOMPARE(records.at(1).changeRules.size(), 1);
        QCOMPARE(records.at(1).writeActions.value(QStringLiteral("readValue")).toString(), QStringLiteral("w"));
        QVERIFY(records.at(1).writeBefore.isEmpty());
    }

    void visibility_data()
    {
        QTest::addColumn<QByteArray>("visible");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << QByteArray() << true;
        QTest::newRow("true") << QByteArray(R"(, "visible": true)") << true;
        QTest::newRow("false") << QByteArray(R"(, "visible": false)") << false;
        // A text is not a boolean, so even "true" hides the row; just leaving the key out defaults
        // to shown.
        QTest::newRow("text") << QByteArray(R"(, "visible": "true")") << false;
    }

    void visibility()
    {
        QFETCH(QByteArray, visible);
        QFETCH(bool, shown);
        ContainerPage page;
        // A child of a hidden window is never visible, so without this the comparison of
        // isVisible() would fail for the rows expected to show.
        page.page.show();
        page.container.setModel(description("[" + spin("a", 1, visible) + "]"));
        QCOMPARE(page.container.parameterRecords().at(0).visible, shown);
        QCOMPARE(page.row("a")->isVisible(), shown);
    }

    // A rule reacts to the settings it names, never to its own row.
    void ruleNeverRunsForItsOwnRow()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 1, ", \"onValueChanged\": [{\"dependsOn\": [\"a\", \"b\"], \"setValue\": \""
                                                                + logging("a", "50") + "\"}]")
                                            + "," + spin("b", 2) + "]"));
        // Building has already run the rule once, which is why a holds 50 and not its default 1.
        QCOMPARE(scriptLog(), QStringList({"a"}));
        QCOMPARE(page.row("a")->localValue(), QVariant(50));
        clearScriptLog();
        // The rule lists a among its dependencies on purpose. If it ran for its own row, the 7
        // would be overwritten with 50 at once and could not be entered.
        page.row("a")->setLocalValue(7);
        QVERIFY(scriptLog().isEmpty());
        QCOMPARE(page.row("a")->localValue(), QVariant(7));
        page.row("b")->setLocalValue(9);
        QCOMPARE(scriptLog(), QStringList({"a"}));
        QCOMPARE(page.row("a")->localValue(), QVariant(50));
    }

    // The keys are written in the reverse of the expected order. A JSON object hands its keys out
    // sorted, which would give setEnabled, setValue, setVisible, showMessage, so the expected
    // order has to come from the container itself.
    void actionsRunInTheirOrder()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 1) + ","
                                            + spin("b", 2, ", \"onValueChanged\": [{\"dependsOn\": \"a\", \"setValue\": \""
                                                              + logging("setValue", "3") + R"(", "setVisible": ")"
                                                              + logging("setVisible", "true") + R"(", "setEnabled": ")"
                                                              + logging("setEnabled", "true") + R"(", "showMessage": ")"
                                                              + logging("showMessage", "''") + "\"}]")
                                            + "]"));
        QCOMPARE(scriptLog(), QStringList({"showMessage", "setEnabled", "setVisible", "setValue"}));
        QVERIFY(m_prompts->messages.isEmpty());
    }

    // Each result is chosen to change nothing: an empty text shows no box, arguments[0] sets the
    // value the row already has, and true leaves the row enabled.
    void scriptArguments_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("showMessage gets the language last") << "showMessage" << "''" << "[12,30,\"x1\",\"de\"]";
        QTest::newRow("setValue gets no language") << "setValue" << "arguments[0]" << "[12,30,\"x1\"]";
        QTest::newRow("setEnabled gets no language") << "setEnabled" << "true" << "[12,30,\"x1\"]";
    }

    // Own value, then the named settings' values (names without a row skipped), then the language.
    void scriptArguments()
    {
        QFETCH(QString, key);
        QFETCH(QString, result);
        // Comes before the page is built, because the first pass inside setModel already runs the
        // rule and hands over the language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ContainerPage page;
        // arguments is not a real array and would be written out as an object with numbered keys,
        // so slice copies it into one first.
        const QByteArray rule = ", \"onValueChanged\": [{\"dependsOn\": [\"a\", \"missing\", \"t\"], \"" + key.toLatin1()
            + R"(": "function () { zwArgs = JSON.stringify(Array.prototype.slice.call(arguments)); return )"
            + result.toLatin1() + "; }\"}]";
        // The combo box t stands after b, the row with the rule, yet its value reaches the script.
        // That holds because the rules run once the rows are there, not while they are being made.
        page.container.setModel(description("[" + spin("a", 30) + "," + spin("b", 12, rule)
                                            + R"(, {"name": "t", "widget_type": "combobox", "default_value": "x1", "values": [{"value": "x1", "title": "one"}]}])"));
        QTEST(evaluate(QStringLiteral("zwArgs")).toString(), "expected");
    }

    void messagesAreInformationBoxes()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 1) + ","
                                            + spin("b", 2, R"(, "onValueChanged": [{"dependsOn": "a", "showMessage": "function (own, a) { return a > 50 ? 'High ' + a : ''; }"}])")
                                            + "]"));
        // The rule did run during building, but 1 is not above 50, so it returned an empty text.
        QVERIFY(m_prompts->messages.isEmpty());
        page.row("a")->setLocalValue(60);
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.at(0).icon, QMessageBox::Information);
        QCOMPARE(m_prompts->messages.at(0).title, QStringLiteral("Zonewright test"));
        QCOMPARE(m_prompts->messages.at(0).text, QStringLiteral("High 60"));
    }

    // A value set by a rule runs that setting's own dependents before the outer pass goes on.
    void setValueCascadesDepthFirst()
    {
        ContainerPage page;
        page.container.setModel(description(
            "[" + spin("a", 1) + ","
            + spin("b", 2, ", \"onValueChanged\": [{\"dependsOn\": \"a\", \"setValue\": \"" + logging("b", "arguments[1] + 1") + "\"}]")
            + "," + spin("c", 3, ", \"onValueChanged\": [{\"dependsOn\": \"b\", \"setValue\": \"" + logging("c", "arguments[1] + 1") + "\"}]")
            + "," + spin("d", 4, ", \"onValueChanged\": [{\"dependsOn\": \"a\", \"setEnabled\": \"" + logging("d", "true") + "\"}]")
            + "]"));
        // Building ran the rules once already; the log must hold the pass started by the next line
        // alone.
        clearScriptLog();
        // In a script arguments[0] is the own value and arguments[1] that of the first named
        // setting. So a = 10 gives b = 10 + 1 = 11, and that change gives c = 11 + 1 = 12. The
        // rule of d also depends on a, but its turn comes after c.
        page.row("a")->setLocalValue(10);
        QCOMPARE(scriptLog(), QStringList({"b", "c", "d"}));
        QCOMPARE(page.row("b")->localValue(), QVariant(11));
        QCOMPARE(page.row("c")->localValue(), QVariant(12));
    }

    void firstDescriptionRunsEveryRuleOnce()
    {
        ContainerPage page;
        page.container.setModel(description(
            "[" + spin("a", 1) + ","
            + spin("b", 2, R"(, "onValueChanged": [{"dependsOn": "a", "setEnabled": "function (own, a) { return a > 5; }"}])")
            + "]"));
        // No value has changed yet. The first pass alone evaluates 1 > 5 and disables b.
        QVERIFY(!page.row("b")->isEnabled());
        page.row("a")->setLocalValue(6);
        QVERIFY(page.row("b")->isEnabled());
        // Goes through the editor instead of the field, to show that input by the user reaches the
        // rules the same way.
        typeIntoRow(page.row("a"), QStringLiteral("3"));
        QVERIFY(!page.row("b")->isEnabled());
    }

    // The same description keeps the rows and their values and announces every record in order.
    void sameDescriptionRefreshes()
    {
        ContainerPage page;
        const QJsonArray model = description("[" + spin("a", 1) + "," + spin("b", 2) + "," + spin("c", 3) + "]");
        page.container.setModel(model);
        // A guarded pointer turns null when the row is deleted, so a rebuilt row can't be mistaken
        // for the old one even if it got the same address.
        QPointer<SettingField> b = page.row("b");
        // Differs from the default of 2, so a row reset by the second setModel would show.
        b->setLocalValue(44);
        QSignalSpy changed(&page.container, &SettingsContainerWidget::settingFieldChanged);
        QSignalSpy added(&page.container, &SettingsContainerWidget::settingFieldAdded);
        page.container.setModel(model);
        QCOMPARE(page.row("b"), b.data());
        QCOMPARE(b->localValue(), QVariant(44));
        // Nothing was built, so the refresh reports changes and no additions.
        QCOMPARE(added.count(), 0);
        QStringList order;
        for (const QList<QVariant> &emitted : qAsConst(changed))
            order << QString::fromLatin1(emitted.at(0).value<ParameterRecord>().name);
        QCOMPARE(order, QStringList({"a", "b", "c"}));
    }

    // A value change announces the record as built: a later setVisible shows only in the stored one.
    void changeCarriesTheRecordAsBuilt()
    {
        ContainerPage page;
        const QJsonArray model = description(
            "[" + spin("a", 1) + ","
            + spin("b", 2, R"(, "onValueChanged": [{"dependsOn": "a", "setVisible": "function (own, a) { return a < 5; }"}])")
            + "]");
        page.container.setModel(model);
        QCOMPARE(page.container.parameterRecords().at(1).visible, true);
        // The rule gives 9 < 5, false, and the container's stored record of b takes that over.
        page.row("a")->setLocalValue(9);
        QCOMPARE(page.container.parameterRecords().at(1).visible, false);
        QSignalSpy changed(&page.container, &SettingsContainerWidget::settingFieldChanged);
        page.row("b")->setLocalValue(20);
        QCOMPARE(changed.count(), 1);
        const ParameterRecord sent = changed.at(0).at(0).value<ParameterRecord>();
        QCOMPARE(sent.name, QByteArray("b"));
        // Still true, although the stored record says false by now. A receiver that needs the
        // present visibility has to ask parameterRecords().
        QCOMPARE(sent.visible, true);
        QCOMPARE(sent.field.data(), page.row("b"));

        // The refresh pass sends the stored record, and applies its visibility.
        changed.clear();
        // An equal description takes the refresh path, which announces the records in order, so
        // index 1 below is b.
        page.container.setModel(model);
        QCOMPARE(changed.at(1).at(0).value<ParameterRecord>().visible, false);
        // The page is not shown here, so isVisible() would be false in either case; isHidden()
        // tells whether the row itself was hidden.
        QVERIFY(page.row("b")->isHidden());

        // A remote change is announced too.
        changed.clear();
        page.row("a")->setRemoteValue(77);
        // The rule of b runs as well but sets just the visibility, which is not a value change, so
        // a single announcement comes.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<ParameterRecord>().name, QByteArray("a"));
    }

    // Covers text that is no function, a script that throws, one that returns undefined and one
    // that does not parse. The same text is used for the four actions at once.
    void scriptFailuresActOnNothing_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("not a function") << QByteArray("42");
        QTest::newRow("throws") << QByteArray("function () { throw new Error('broken'); }");
        QTest::newRow("returns nothing") << QByteArray("function () { }");
        QTest::newRow("syntax error") << QByteArray("function ( {");
    }

    void scriptFailuresActOnNothing()
    {
        QFETCH(QByteArray, script);
        ContainerPage page;
        page.page.show();
        // Each call expects one warning, and the test fails if that warning doesn't come. So this
        // checks that every action is reported, as well as keeping the output quiet.
        for (const char *key : {"showMessage", "setEnabled", "setVisible", "setValue"})
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Skipped %1 of setting b").arg(QLatin1String(key))));
        page.container.setModel(description("[" + spin("a", 1) + ","
                                            + spin("b", 20, ", \"onValueChanged\": [{\"dependsOn\": \"a\", \"showMessage\": \"" + script
                                                               + R"(", "setEnabled": ")" + script + R"(", "setVisible": ")" + script
                                                               + R"(", "setValue": ")" + script + "\"}]")
                                            + "]"));
        // The four checks show the state the row was built with: no box, enabled, visible, default
        // 20. An undefined result must not be read as false, or the row would end up disabled and
        // hidden.
        QVERIFY(m_prompts->messages.isEmpty());
        QVERIFY(page.row("b")->isEnabled());
        QVERIFY(page.row("b")->isVisible());
        QCOMPARE(page.row("b")->localValue(), QVariant(20));
    }

    void emptyMessageShowsNothing()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 1) + ","
                                            + spin("b", 2, R"(, "onValueChanged": [{"dependsOn": "a", "showMessage": "function () { return ''; }"}])")
                                            + "]"));
        page.row("a")->setLocalValue(3);
        QVERIFY(m_prompts->messages.isEmpty());
    }

    // Two rules that set each other's value stop where the cycle closes, with one warning.
    void setValueCycleEnds()
    {
        // While the pass for a is under way, b sets a again, and the rule of b would then be due a
        // second time. It is skipped there with a warning; otherwise the values would keep
        // climbing.
        ContainerPage page;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cycle")));
        page.container.setModel(description(
            "[" + spin("a", 1, ", \"onValueChanged\": [{\"dependsOn\": \"b\", \"setValue\": \"" + logging("a", "arguments[1] + 1") + "\"}]")
            + "," + spin("b", 2, ", \"onValueChanged\": [{\"dependsOn\": \"a\", \"setValue\": \"" + logging("b", "arguments[1] + 1") + "\"}]")
            + "]"));
        // The warning expected above was used up by the first pass in setModel. This one is for
        // the pass that the change to 10 starts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cycle")));
        clearScriptLog();
        page.row("a")->setLocalValue(10);
        // From a = 10 follow b = 11 and a = 12, and there it ends. Another round would log b once
        // more and set it to 13.
        QCOMPARE(scriptLog(), QStringList({"b", "a"}));
        QCOMPARE(page.row("b")->localValue(), QVariant(11));
        QCOMPARE(page.row("a")->localValue(), QVariant(12));
    }

    // A handler that hands over a new description mid-pass gets it built after the pass.
    void newDescriptionFromAHandlerWaitsForThePass()
    {
        ContainerPage page;
        const QJsonArray first = description("[" + spin("a", 1) + ","
                                             + spin("b", 2, R"(, "onValueChanged": [{"dependsOn": "a", "setValue": "function (own, a) { return a; }"}])")
                                             + "," + spin("c", 3) + "]");
        const QJsonArray second = description("[" + spin("x", 5) + "]");
        page.container.setModel(first);
        QPointer<SettingField> a = page.row("a");
        QPointer<SettingField> b = page.row("b");
        // Lets the handler act just once; without it a further announcement of b would hand the
        // description over again.
        bool handed = false;
        connect(&page.container, &SettingsContainerWidget::settingFieldChanged, this,
                [&](const ParameterRecord &record) {
                    if (record.name == "b" && !handed) {
                        handed = true;
                        // Called from inside the running pass, so it may do no more than keep the
                        // description. Deleting rows now would pull them away from under the code
                        // that is announcing them.
                        page.container.setModel(second);
                        // Nothing is rebuilt while the pass runs.
                        QVERIFY(record.field);
                        // Still the three old records. A failed check here returns from the lambda
                        // only, but the test is marked as failed all the same.
                        QCOMPARE(page.container.parameterRecords().size(), 3);
                    }
                });
        typeIntoRow(a, QStringLiteral("9"));
        QVERIFY(handed);
        // The pass was carried through for the old rows: b took the 9 typed into a, even though a
        // new description was already waiting.
        QCOMPARE(b->localValue(), QVariant(9));
        // The old rows may disappear only once events are handled, so this keeps the event loop
        // turning until the guarded pointer is null.
        QTRY_VERIFY(a.isNull());
        QCOMPARE(page.container.parameterRecords().size(), 1);
        QVERIFY(page.row("x"));
    }

    // The test passes 8 as the written value, and the row starts at 3. setEnabled works in one
    // direction: a true result enables the row, a false one leaves it as it was, enabled or not.
    // setValue gives 8 * 2 = 16.
    void afterWriteActions_data()
    {
        QTest::addColumn<QByteArray>("actions");
        QTest::addColumn<bool>("enabledBefore");
        QTest::addColumn<bool>("enabledAfter");
        QTest::addColumn<int>("value");
        QTest::newRow("setEnabled true enables") << QByteArray(R"({"setEnabled": "function (v) { return v > 5; }"})") << false << true << 3;
        QTest::newRow("setEnabled false leaves disabled") << QByteArray(R"({"setEnabled": "function (v) { return v < 5; }"})") << false << false << 3;
        QTest::newRow("setEnabled false leaves enabled") << QByteArray(R"({"setEnabled": "function (v) { return v < 5; }"})") << true << true << 3;
        QTest::newRow("setValue") << QByteArray(R"({"setValue": "function (v) { return v * 2; }"})") << true << true << 16;
        // The key is stored with the record, but onValueWritten() does not act on it: the row
        // keeps its state and its 3.
        QTest::newRow("readValue does nothing") << QByteArray(R"({"readValue": ["a"]})") << true << true << 3;
    }

    void afterWriteActions()
    {
        QFETCH(QByteArray, actions);
        QFETCH(bool, enabledBefore);
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 3, R"(, "onValueWritten": )" + actions) + "]"));
        const ParameterRecord record = page.container.parameterRecords().at(0);
        // Set by hand after building, so that both starting states can be tried with the same
        // script.
        record.field->setEnabled(enabledBefore);
        // Calls the step after a write directly. The 8 differs from the row's own 3, which shows
        // that the script gets the written value and not the one in the editor.
        page.container.onValueWritten(record, 8);
        QTEST(record.field->isEnabled(), "enabledAfter");
        QTEST(record.field->localValue().toInt(), "value");
        QVERIFY(m_prompts->messages.isEmpty());
    }

    // After a write the message script gets the written value and then the language, with no
    // values of other settings in between.
    void afterWriteMessage()
    {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 3, R"(, "onValueWritten": {"showMessage": "function (v, l) { return 'Written ' + v + ' ' + l; }"})") + "]"));
        page.container.onValueWritten(page.container.parameterRecords().at(0), 8);
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.at(0).text, QStringLiteral("Written 8 ja"));
    }

    void updateDependenciesRebuildsEveryRow()
    {
        ContainerPage page;
        page.container.setModel(description("[" + spin("a", 3) + "," + spin("b", 4) + "]"));
        // The remote and the local value are made to differ, so the checks below can tell which of
        // them the rebuilt editor took for what.
        page.row("a")->setRemoteValue(40);
        page.row("a")->setLocalValue(41);
        // Set up after the two changes, so it records the announcements of the rebuild alone.
        QSignalSpy changed(&page.container, &SettingsContainerWidget::settingFieldChanged);
        page.container.updateDependencies();
        // The rebuilt editor takes the remote value as its default in place of the 3 from the
        // description, while the local 41 survives.
        QCOMPARE(page.row("a")->manager()->defaultValue(), QVariant(40));
        QCOMPARE(page.row("a")->localValue(), QVariant(41));
        // Each rebuilt editor announces its value (a pass of its own), then the record is announced.
        QStringList order;
        for (const QList<QVariant> &emitted : qAsConst(changed))
            order << QString::fromLatin1(emitted.at(0).value<ParameterRecord>().name);
        QCOMPARE(order, QStringList({"a", "a", "b", "b"}));
    }

    // Group titles given per language follow the language change.
    void groupTitlesFollowTheLanguage()
    {
        ContainerPage page;
        page.container.setModel(description(R"([{"title": {"en": "Delays", "de": "Verzögerungen"}, "items": []},
            {"title": "Fixed", "items": []}])"));
        const QList<QGroupBox *> boxes = page.page.findChildren<QGroupBox *>();
        QCOMPARE(boxes.size(), 2);
        QGroupBox *perLanguage = page.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_0"));
        QGroupBox *fixed = page.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_1"));
        QCOMPARE(perLanguage->title(), QStringLiteral("Delays"));

        // Changing the default locale sends no event. The container learns of it through the
        // language event that installing the translator sets off.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The event reaches the widgets through the event queue, which nothing empties while the
        // test runs, so it is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(page.container.language(), QStringLiteral("de"));
        QCOMPARE(perLanguage->title(), QString::fromUtf8("Verzögerungen"));
        QCOMPARE(fixed->title(), QStringLiteral("Fixed"));

        // Set before the translator is removed, because the removal sets off the next language
        // event, and the titles are then read for Japanese.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The title has entries for English and German only. A language without an entry gives an
        // empty title; there is no falling back to English.
        QVERIFY(perLanguage->title().isEmpty());
    }

    // A page built from a description with a titled group: every title readable, every row laid
    // out. ZW_SCREENSHOT_DIR keeps a picture.
    void builtPageShowsItsPartsUncut()
    {
        ContainerPage page;
        page.container.setModel(description(
            "[{\"title\": {\"en\": \"Response time\"}, \"items\": [" + spin("on", 9, ", \"title\": \"On delay\"") + ","
            + spin("off", 2, ", \"title\": \"Off delay\", \"explanation\": \"scans\"") + "]},"
            + "{\"name\": \"laser\", \"widget_type\": \"checkbox\", \"title\": \"Laser off\", \"values\": {}}]"));
        page.page.resize(360, 220);
        page.page.show();
        // Sizes and visibility are final only once the window is on screen and its layout has run,
        // so the measurements below have to wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        QApplication::processEvents();
        const auto box = page.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_0"));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The text must be narrower than its box, or the title would be cut off.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->title()) < box->width());
        for (const ParameterRecord &record : page.container.parameterRecords()) {
            QVERIFY(record.field->isVisible());
            // A row lower than its minimum size hint would mean that the layout had squeezed it to
            // fit the page.
            QVERIFY(record.field->height() >= record.field->minimumSizeHint().height());
        }
        // Without the variable no picture is written. With it, a folder that can't be written to
        // fails the test, because save() then returns false.
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(page.page.grab().save(folder + QStringLiteral("/settingscontainer.png")));
    }

    // The region parameters every product ships build without a message.
    void shippedRegionParametersBuild_data()
    {
        QTest::addColumn<QString>("product");
        QTest::newRow("RV") << "RV";
        QTest::newRow("RVA") << "RVA";
        QTest::newRow("MZC") << "MZC";
    }

    void shippedRegionParametersBuild()
    {
        QFETCH(QString, product);
        PluginLoader loader;
        loader.setProcessEvents(false);
        // Looks beside the test program, so the plugins folder has to be there when the test runs.
        const QJsonObject file = loader.load(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/")
                                             + product + QStringLiteral("/RegionParameters.set"));
        const QJsonArray data = file.value(QStringLiteral("Data")).toArray();
        // A missing file or key would come out as an empty array and build without a message as
        // well. Checking the size keeps such a case from passing.
        QCOMPARE(data.size(), 2);
        ContainerPage page;
        page.container.setModel(data);
        QVERIFY(m_prompts->messages.isEmpty());
        const QList<ParameterRecord> records = page.container.parameterRecords();
        QCOMPARE(records.size(), 2);
        // The class name tells which editor was chosen; both parameters have to come out as combo
        // boxes.
        for (const ParameterRecord &record : records)
            QCOMPARE(record.field->manager()->metaObject()->className(), "ComboBoxManager");
    }

private:
    // Types like a user, through key events, so that the editor's own signals start the pass. The
    // row must have a spin box as its editor, since the cast gives null for other widgets.
    static void typeIntoRow(SettingField *row, const QString &digits)
    {
        auto *box = qobject_cast<QSpinBox *>(row->manager()->widget());
        // Selects the old number so that the digits replace it; otherwise a 9 would be added to
        // the digits already there.
        box->selectAll();
        // A spin box by default reports its value after every key, so a text of two digits would
        // start a pass for the first digit alone. The callers type one digit.
        QTest::keyClicks(box, digits);
    }
};

// Creates the application object that the widgets need, then runs the slots. The class is declared
// in a source file, so its generated code has to be included below.
QTEST_MAIN(TestSettingsContainerWidget)
#include "tst_settingscontainerwidget.moc"
