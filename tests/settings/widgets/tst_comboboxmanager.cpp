/*
 * Checks a combo box editor that is filled from JSON entries. A test usually passes parsed JSON
 * and a default to ComboBoxManager::setup, then compares the texts in the QComboBox, the values in
 * the ComboBoxModel and the localValueChanged signals. setup has to run before a value is picked
 * or set; a second call is a rebuild, which starts from the earlier selection rather than the
 * default. The look tests build a plain QComboBox in a second window and compare both boxes at
 * each stage.
 */
#include "settings/widgets/comboboxmanager.h"
#include "settings/widgets/comboboxmodel.h"
#include "settings/widgets/dependencychecker.h"

#include "comboboxlook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// Text that does not parse, or that holds an object, comes back as an empty array, so a slip in a
// test's JSON shows up as a box without rows.
QJsonArray entries(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// Reads the texts from the box and not from the model, so a test sees the rows a user would.
QStringList shownTexts(const ComboBoxManager &manager)
{
    auto *combo = qobject_cast<QComboBox *>(manager.widget());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Goes by the manager's item count, so entries that have no row in the chosen language are left
// out.
QVariantList values(const ComboBoxManager &manager)
{
    QVariantList list;
    for (int i = 0; i < manager.itemCount(); ++i)
        list << manager.model()->valueAt(i);
    return list;
}

// Answers a dependency by its "holds" key.
class KeyChecker : public DependencyChecker
{
public:
    bool check(const QJsonObject &dependency) override
    {
        ++calls;
        // A missing or non-bool "holds" reads as false, so a dependency object has to say true
        // outright to let its entry in.
        return dependency.value(QStringLiteral("holds")).toBool();
    }
    int calls = 0;
};

const QByteArray tens = R"([{"value":10,"title":"ten"},{"value":20,"title":"twenty"},{"value":30,"title":"thirty"}])";

// Titles carry their number, so rows stay distinct. The counts used, 30 and 60, exceed the ten
// items a QComboBox shows at once by default, which brings lists longer than their popup into the
// comparison.
QByteArray manyEntries(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"value", i}, {"title", QStringLiteral("entry number %1").arg(i)}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// A window at a fixed place holding one row for a box, so that two of them put their boxes and
// popup lists at the same spot.
QWidget *rowFor(QWidget &window, const QString &parentKind)
{
    // Set before any child exists, so the row and the box placed in it inherit this font from the
    // start.
    window.setFont(fontOfKind(parentKind));
    window.setGeometry(100, 100, 400, 120);
    auto *layout = new QVBoxLayout(&window);
    auto *row = new QWidget(&window);
    new QVBoxLayout(row);
    layout->addWidget(row);
    // The stretch takes the spare height, so the row keeps its own height at the top instead of
    // growing with the window.
    layout->addStretch();
    return row;
}

} // namespace

// The class has no member variables, so tests share nothing but the constant JSON above and can
// run alone or in any order.
class TestComboBoxManager : public QObject
{
    Q_OBJECT

private slots:
    // The box of a manager under a bold parent: its popup list shows the manager's entries in the
    // box's own normal weight, as a box given its weight and then the model does.
    void popupListMatchesAPlainBox()
    {
        QWidget parent;
        QFont bold = parent.font();
        bold.setBold(true);
        // The size is raised along with the weight to tell two rules apart: the box has to take
        // over the parent's size but not its bold weight.
        bold.setPointSize(bold.pointSize() + 3);
        parent.setFont(bold);
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(tens), 20);
        auto *combo = qobject_cast<QComboBox *>(manager.widget());
        QVERIFY(combo);

        QComboBox plain(&parent);
        QFont normal = plain.font();
        normal.setWeight(QFont::Normal);
        plain.setFont(normal);
        ComboBoxModel plainModel;
        plain.setModel(&plainModel);
        plainModel.setEntries(entries(tens));
        // Row 1 holds 20, the default handed to the manager's setup above, so the current rows
        // compared further down agree.
        plain.setCurrentIndex(1);

        QCOMPARE(combo->font(), plain.font());
        QCOMPARE(combo->font().weight(), int(QFont::Normal));
        QCOMPARE(combo->font().pointSize(), bold.pointSize());
        // view() builds the popup list if there is none yet, so the fonts compared below are those
        // of a list made after the box got its font and entries.
        QAbstractItemView *list = combo->view();
        QCOMPARE(list->model(), combo->model());
        QCOMPARE(combo->model(), static_cast<QAbstractItemModel *>(manager.model()));
        QCOMPARE(list->font(), plain.view()->font());
        QCOMPARE(list->window()->font(), plain.view()->window()->font());
        QCOMPARE(list->model()->rowCount(), plain.view()->model()->rowCount());
        for (int row = 0; row < plainModel.rowCount(); ++row)
            QCOMPARE(list->model()->index(row, 0).data().toString(), plain.view()->model()->index(row, 0).data().toString());
        QCOMPARE(list->currentIndex().row(), plain.view()->currentIndex().row());
        QCOMPARE(list->selectionModel()->model(), list->model());

        // The list follows the manager's entries and language.
        manager.setup(entries(R"([{"value":1,"title":{"en":"one","de":"eins"}}])"), 1);
        // The list was built before this second setup and the language switch, so it can show
        // "eins" only if it still listens to the model it was given.
        manager.setLanguage(QStringLiteral("de"));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("eins"));
    }

    // A manager's box and a box built the plain way (its normal weight given at once, then the
    // model) look and measure the same, closed and with the popup list open, whatever the
    // parent's font is, also when it changes once the window is shown or the list was opened.
    void boxMatchesAPlainBox_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("parentKind");
        // Names the font the windows change to once they are shown; the rows that leave it empty
        // keep the font of parentKind.
        QTest::addColumn<QString>("shownKind");
        QTest::newRow("plain parent") << tens << "plain" << "";
        QTest::newRow("bold parent") << tens << "bold" << "";
        QTest::newRow("bold larger parent") << tens << "bold larger" << "";
        QTest::newRow("italic parent") << tens << "italic" << "";
        QTest::newRow("long titles")
            << QByteArray(R"([{"value":1,"title":"a rather long title that the popup list has to show in full"},{"value":2,"title":"b"}])")
            << "bold" << "";
        QTest::newRow("many entries, bold larger") << manyEntries(60) << "bold larger" << "";
        QTest::newRow("many entries, plain") << manyEntries(60) << "plain" << "";
        // Without entries there is no text to measure, so this row compares the sizes of an empty
        // box and an empty list.
        QTest::newRow("no entries") << QByteArray("[]") << "bold" << "";
        QTest::newRow("parent turns bold when shown") << tens << "plain" << "bold larger";
        QTest::newRow("parent turns plain when shown") << manyEntries(30) << "bold" << "plain";
        QTest::newRow("parent turns italic when shown") << tens << "bold larger" << "italic";
    }

    void boxMatchesAPlainBox()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, parentKind);
        QFETCH(QString, shownKind);

        QWidget window;
        QWidget *row = rowFor(window, parentKind);
        ComboBoxManager manager(row, nullptr);
        auto *box = qobject_cast<QComboBox *>(manager.widget());
        QVERIFY(box);
        // Nothing has asked for the popup list yet, so none is there.
        QVERIFY(!box->findChild<QAbstractItemView *>());
        // An invalid default leaves the choice of row to the manager. The reference box copies
        // that choice below, so this test does not depend on which row it is.
        manager.setup(entries(json), QVariant());
        row->layout()->addWidget(box);

        // The reference gets a window of its own with the same geometry and font; side by side in
        // one layout the boxes would sit at different places.
        QWidget referenceWindow;
        QWidget *referenceRow = rowFor(referenceWindow, parentKind);
        auto *reference = new QComboBox(referenceRow);
        ComboBoxModel referenceModel;
        reference->setModel(&referenceModel);
        QFont normal = reference->font();
        normal.setWeight(QFont::Normal);
        reference->setFont(normal);
        referenceModel.setEntries(entries(json));
        // Copies the manager's row, -1 included when there are no entries, so a difference in
        // looks cannot come from a different current text.
        reference->setCurrentIndex(box->currentIndex());
        referenceRow->layout()->addWidget(reference);

        // Kept as a lambda because the same comparison runs at several stages: while the windows
        // are being shown, again after that, and after the later font change.
        const auto compare = [box, reference] { compareComboBoxLooks(comboBoxLook(box), comboBoxLook(reference)); };
        QVERIFY(showBesideReference(window, referenceWindow, shownKind, compare));
        // Opened a second time, and again once the parent's font changed after the list was made.
        compare();
        setFontOfKind(window, referenceWindow, laterFontKind(parentKind));
        compare();
    }

    void explicitValuesKeepTheirType_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("value");
        // Text that reads as a whole number becomes an int, with the base taken from its prefix:
        // "0x1F" is 1 * 16 + 15 = 31, "010" is octal 8 and "42" stays decimal. Text that is no
        // number, such as "abc", stays a string.
        QTest::newRow("hexadecimal text") << QByteArray(R"([{"value":"0x1F","title":"a"}])") << QVariant(31);
        QTest::newRow("octal text") << QByteArray(R"([{"value":"010","title":"a"}])") << QVariant(8);
        QTest::newRow("decimal text") << QByteArray(R"([{"value":"42","title":"a"}])") << QVariant(42);
        QTest::newRow("other text") << QByteArray(R"([{"value":"abc","title":"a"}])") << QVariant(QStringLiteral("abc"));
        QTest::newRow("number") << QByteArray(R"([{"value":2.5,"title":"a"}])") << QVariant(2.5);
        QTest::newRow("bool") << QByteArray(R"([{"value":true,"title":"a"}])") << QVariant(true);
    }

    void explicitValuesKeepTheirType()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, value);
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(json), QVariant());
        QCOMPARE(manager.itemCount(), 1);
        const QVariant held = manager.model()->valueAt(0);
        // QVariant's == converts, so the text "31" would equal the int 31; comparing the types
        // first catches a value that was left as text.
        QCOMPARE(held.userType(), value.userType());
        QCOMPARE(held, value);
    }

    void generatedRuns_data()
    {
        // A run counts index = index_offset + i * index_multiple, with i from 0. The value is that
        // index, or offset + index * multiple when "use" is "value". ${index} in a title shows the
        // index plus one, ${value} the value.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("indexes by default") << QByteArray(R"([{"items_count":3,"title":"Area ${index}"}])")
                                            << QVariantList{0, 1, 2} << QStringList{"Area 1", "Area 2", "Area 3"};
        // "use" is trimmed and its case ignored, and value_offset wins over offset. The indexes
        // are 1, 2 and 3, so the values are 100 + 1 * 20 = 120, then 140 and 160, while the titles
        // count from 2.
        QTest::newRow("values with offset and factor")
            << QByteArray(R"([{"items_count":3,"use":" Value ","value_offset":100,"offset":7,"multiple":20,
                              "index_offset":1,"title":"${index}: ${value} ms"}])")
            << QVariantList{120, 140, 160} << QStringList{"2: 120 ms", "3: 140 ms", "4: 160 ms"};
        // The indexes are 0 and 3, so the values are 5 + 0 * 2 = 5 and 5 + 3 * 2 = 11.
        QTest::newRow("offset without value_offset, index step")
            << QByteArray(R"([{"items_count":2,"use":"value","offset":5,"multiple":2,"index_multiple":3,
                              "title":"${value}"}])")
            << QVariantList{5, 11} << QStringList{"5", "11"};
        // With "index" the multiple of 9 has no effect. The run has no title either, so the values
        // exist in the model but no row is shown.
        QTest::newRow("use index after trimming") << QByteArray(R"([{"items_count":2,"use":" INDEX","multiple":9}])")
                                                  << QVariantList{0, 1} << QStringList{};
        QTest::newRow("non-integral count is zero") << QByteArray(R"([{"items_count":2.5,"title":"x"}])")
                                                    << QVariantList{} << QStringList{};
        QTest::newRow("negative count adds nothing") << QByteArray(R"([{"items_count":-2,"title":"x"}])")
                                                     << QVariantList{} << QStringList{};
        // The third index would be 2147483648, one past the largest int, so two of the four
        // entries are made. The last title still counts one higher than its index without wrapping
        // round.
        QTest::newRow("run ends where the index leaves int")
            << QByteArray(R"([{"items_count":4,"index_offset":2147483646,"title":"${index}"}])")
            << QVariantList{2147483646, 2147483647} << QStringList{"2147483647", "2147483648"};
        // The steps are 2147483000, 2147483300 and 2147483600; the fourth, 2147483900, is past the
        // largest int of 2147483647 and ends the run.
        QTest::newRow("run ends where the value leaves int")
            << QByteArray(R"([{"items_count":4,"use":"value","offset":2147483000,"multiple":300,"title":"${value}"}])")
            << QVariantList{2147483000, 2147483300, 2147483600} << QStringList{"2147483000", "2147483300", "2147483600"};
        QTest::newRow("offset beyond int counts as 0")
            << QByteArray(R"([{"items_count":2,"use":"value","offset":1e300,"multiple":1,"title":"${value}"}])")
            << QVariantList{0, 1} << QStringList{"0", "1"};
        // The run counts from 0 whatever stands before it; the entry with -1 does not shift its
        // indexes.
        QTest::newRow("run after an entry") << QByteArray(R"([{"value":-1,"title":"Off"},{"items_count":2,"title":"No.${index}"}])")
                                            << QVariantList{-1.0, 0, 1} << QStringList{"Off", "No.1", "No.2"};
    }

    void generatedRuns()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, texts);
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(json), QVariant());
        // The :: is needed because the fetched variable hides the helper of the same name. An
        // untitled run has values but no rows, so the manager is expected to count none.
        QCOMPARE(::values(manager).size(), texts.isEmpty() ? 0 : values.size());
        QCOMPARE(shownTexts(manager), texts);
        // A model filled without a manager answers for its entries by position, so the values of
        // the untitled run can be checked as well.
        ComboBoxModel model;
        model.setEntries(entries(json));
        QVariantList held;
        for (int i = 0; i < values.size(); ++i)
            held << model.valueAt(i);
        QCOMPARE(held, values);
        QVERIFY(!model.valueAt(values.size()).isValid());
    }

    void perLanguageTemplates()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        // The placeholder is filled in for each language apart. No language has been set at this
        // point, and the English titles are the ones shown.
        manager.setup(entries(R"([{"items_count":2,"title":{"en":"Bank ${index}","ja":"バンク${index}"}}])"), 0);
        QCOMPARE(shownTexts(manager), (QStringList{"Bank 1", "Bank 2"}));
        manager.setLanguage(QStringLiteral("ja"));
        QCOMPARE(shownTexts(manager), (QStringList{QString::fromUtf8("バンク1"), QString::fromUtf8("バンク2")}));
    }

    void duplicateValueReplacesTheEarlierEntry()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        // 1 and 1.0 count as the same value. The later entry takes over the title and field but
        // stays in the earlier one's row, so "again" comes before "two" and the default 1 finds
        // field "b".
        manager.setup(entries(R"([{"value":1,"title":"first","field":"a"},{"value":2,"title":"two"},
                                  {"value":1.0,"title":"again","field":"b"}])"),
                      1);
        QCOMPARE(manager.itemCount(), 2);
        QCOMPARE(shownTexts(manager), (QStringList{"again", "two"}));
        QCOMPARE(manager.currentField(), QStringLiteral("b"));
    }

    void languagesAndTheirFallback()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(R"([{"value":0,"title":{"en":"Off","de":"Aus"}},{"value":1,"title":{"en":"On","de":"An"}}])"),
                      0);
        QCOMPARE(shownTexts(manager), (QStringList{"Off", "On"}));
        // Made after setup, so it counts language switches alone: one signal for the change to
        // German and none for choosing German a second time.
        QSignalSpy changed(manager.model(), &QAbstractItemModel::dataChanged);
        manager.setLanguage(QStringLiteral("de"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shownTexts(manager), (QStringList{"Aus", "An"}));
        QCOMPARE(manager.localText(), QStringLiteral("Aus"));
        manager.setLanguage(QStringLiteral("de"));
        QCOMPARE(changed.count(), 1);
        // No title in that language and no language-neutral titles: no rows.
        manager.setLanguage(QStringLiteral("zh"));
        QCOMPARE(manager.itemCount(), 0);
        QCOMPARE(manager.localText(), QString());

        // A title given as plain text belongs to no language, so it is still shown after a switch
        // to one that no entry mentions.
        ComboBoxManager neutral(&parent, nullptr);
        neutral.setup(entries(R"([{"value":0,"title":"Plain"}])"), 0);
        neutral.setLanguage(QStringLiteral("ja"));
        QCOMPARE(shownTexts(neutral), QStringList{"Plain"});
    }

    // A language that titles fewer entries than another, or none, shows fewer rows while it is
    // chosen; the value picked in the box stays the value after every switch, and is never
    // announced as another one on the way.
    void languageSwitchKeepsTheValue_data()
    {
        QTest::addColumn<QStringList>("languages");
        // Presses of the Down key starting from the first row, where the default 10 puts the box:
        // one press reaches 20, two reach 30.
        QTest::addColumn<int>("downKeys");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shownAtEnd");
        // The row count goes from three to two to none and back to three on this round, so the
        // last entry loses its row and has to be found again.
        const QStringList round = {"de", "ja", "zh", "en"};
        QTest::newRow("every language, second entry") << round << 1 << 20 << "twenty";
        QTest::newRow("every language, last entry") << round << 2 << 30 << "thirty";
        QTest::newRow("through Japanese, which titles two") << QStringList{"ja", "en"} << 1 << 20 << "twenty";
        QTest::newRow("through Japanese, last entry untitled there") << QStringList{"ja", "en"} << 2 << 30 << "thirty";
        QTest::newRow("through Chinese, which titles none") << QStringList{"zh", "en"} << 2 << 30 << "thirty";
        QTest::newRow("ending in German") << QStringList{"zh", "de"} << 2 << 30 << "dreissig";
        QTest::newRow("first entry") << round << 0 << 10 << "ten";
    }

    void languageSwitchKeepsTheValue()
    {
        QFETCH(QStringList, languages);
        QFETCH(int, downKeys);
        QFETCH(int, value);
        QFETCH(QString, shownAtEnd);
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(R"([{"value":10,"title":{"en":"ten","de":"zehn","ja":"juu"}},
                                  {"value":20,"title":{"en":"twenty","de":"zwanzig","ja":"nijuu"}},
                                  {"value":30,"title":{"en":"thirty","de":"dreissig"}}])"),
                      10);
        // The pick is made with real key events, so the window has to be on screen before the box
        // is given the focus.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *combo = qobject_cast<QComboBox *>(manager.widget());
        combo->setFocus();
        for (int i = 0; i < downKeys; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(manager.localValue(), QVariant(value));

        // Made after the key presses, so it holds just what the switches announce. The loop at the
        // end accepts repeated signals, or none, as long as each carries the picked value.
        QSignalSpy announced(&manager, &WidgetManager::localValueChanged);
        for (const QString &language : languages) {
            manager.setLanguage(language);
            // Checked after each switch, so the value has to hold even while the chosen language
            // leaves the box without a single row.
            QCOMPARE(manager.localValue(), QVariant(value));
        }
        QCOMPARE(combo->currentText(), shownAtEnd);
        for (const QList<QVariant> &arguments : qAsConst(announced))
            QCOMPARE(arguments.at(0), QVariant(value));
    }

    void valueNotListedSelectsFirstOrLastRow_data()
    {
        QTest::addColumn<QVariant>("requested");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("signals");
        QTest::newRow("listed") << QVariant(20) << 20 << 1;
        QTest::newRow("listed as double") << QVariant(20.0) << 20 << 1;
        // A value above the largest one selects the last row, and another unlisted value the
        // first: 40 gives 30, but 15 gives 10 and is not rounded to a neighbour. Since 10 is
        // already selected, 15 and -5 announce nothing.
        QTest::newRow("above every value") << QVariant(40) << 30 << 1;
        QTest::newRow("between values") << QVariant(15) << 10 << 0;
        QTest::newRow("below every value") << QVariant(-5) << 10 << 0;
        QTest::newRow("current value") << QVariant(10) << 10 << 0;
    }

    void valueNotListedSelectsFirstOrLastRow()
    {
        QFETCH(QVariant, requested);
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(tens), 10);
        QSignalSpy local(&manager, &WidgetManager::localValueChanged);
        manager.setLocalValue(requested);
        QTEST(manager.localValue().toInt(), "selected");
        QTEST(int(local.count()), "signals");
        if (!local.isEmpty())
            QCOMPARE(local.last().first().toInt(), manager.localValue().toInt());
    }

    void userSelectionIsAnnounced()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(tens), 10);
        QSignalSpy local(&manager, &WidgetManager::localValueChanged);
        // Setting the box's index bypasses the manager's own setters, as a user's pick does, so
        // the signal has to come from the manager listening to the box.
        qobject_cast<QComboBox *>(manager.widget())->setCurrentIndex(2);
        QCOMPARE(local.count(), 1);
        QCOMPARE(local.first().first().toInt(), 30);
    }

    // Without a retained value a rebuild keeps the row, with a shorter list the last row,
    // and a first build takes the default.
    void rebuildKeepsTheSelection_data()
    {
        QTest::addColumn<QVariant>("retained");
        QTest::addColumn<int>("pickRow");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("signals");
        const QByteArray shuffled = R"([{"value":30,"title":"c"},{"value":10,"title":"a"},{"value":20,"title":"b"}])";
        const QByteArray shorter = R"([{"value":40,"title":"d"}])";
        // The row is kept, not the value: row 1 held 20 and holds 10 in the shuffled list, so the
        // change is announced.
        QTest::newRow("previous row") << QVariant() << 1 << shuffled << 10 << 1;
        QTest::newRow("previous row past the end") << QVariant() << 2 << shorter << 40 << 1;
        // 20 moves from row 1 to row 2 and is announced although the value is the same. In the
        // next case neither row nor value changes, so there is no signal.
        QTest::newRow("retained value listed, row moves") << QVariant(20) << 1 << shuffled << 20 << 1;
        QTest::newRow("retained value listed, row stays") << QVariant(30) << 2 << QByteArray(R"([{"value":1,"title":"x"},{"value":2,"title":"y"},{"value":30,"title":"z"}])") << 30 << 0;
        // A retained number that no entry has is taken as a row: 1 means row 1, which holds 10. 7
        // is past the end and falls back to the last row, which holds 20.
        QTest::newRow("retained number not listed is a row") << QVariant(1) << 0 << shuffled << 10 << 1;
        QTest::newRow("retained number beyond the rows") << QVariant(7) << 0 << shuffled << 20 << 1;
        QTest::newRow("retained text ignored") << QVariant(QStringLiteral("abc")) << 2 << shuffled << 20 << 1;
    }

    void rebuildKeepsTheSelection()
    {
        QFETCH(QVariant, retained);
        QFETCH(int, pickRow);
        QFETCH(QByteArray, second);
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(tens), 20);
        QCOMPARE(manager.localValue().toInt(), 20);
        qobject_cast<QComboBox *>(manager.widget())->setCurrentIndex(pickRow);
        // Has to come before the second setup, which reads it while choosing the row.
        manager.setRetainedValue(retained);
        QSignalSpy local(&manager, &WidgetManager::localValueChanged);
        // The default of 10 must not win on a rebuild: with the ignored text "abc" row 2 is kept
        // and gives 20.
        manager.setup(entries(second), 10);
        QTEST(manager.localValue().toInt(), "selected");
        QTEST(int(local.count()), "signals");
    }

    void firstBuildSelectsTheDefault()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        QSignalSpy local(&manager, &WidgetManager::localValueChanged);
        manager.setup(entries(tens), 30);
        QCOMPARE(local.count(), 1);
        QCOMPARE(local.first().first().toInt(), 30);

        ComboBoxManager unlisted(&parent, nullptr);
        // An unlisted default selects nothing. This differs from setLocalValue, which would take
        // the last row for 99 because it is above every value.
        unlisted.setup(entries(tens), 99);
        QVERIFY(!unlisted.localValue().isValid());
        QCOMPARE(unlisted.localText(), QString());
    }

    void dependenciesFilterEntries()
    {
        QWidget parent;
        // Declared before the manager, so it is destroyed after the manager that was given its
        // address.
        KeyChecker checker;
        ComboBoxManager manager(&parent, &checker);
        manager.setup(entries(R"([{"value":1,"title":"object holds","dependency":{"holds":true}},
                                  {"value":2,"title":"object fails","dependency":{"holds":false},"minimum_width":90},
                                  {"value":3,"title":"array holds","dependency":[{"holds":true},7]},
                                  {"value":4,"title":"array fails","dependency":[{"holds":true},{"holds":false}]},
                                  {"value":5,"title":"false","dependency":false},
                                  {"value":6,"title":"number","dependency":0},
                                  {"value":7,"title":"none"},
                                  "not an object", {}])"),
                      1);
        // An array holds when every object in it does, and its 7 is passed over. A plain false
        // hides the entry, while the number 0 is no condition. The text and the empty object at
        // the end of the list add no row.
        QCOMPARE(shownTexts(manager), (QStringList{"object holds", "array holds", "number", "none"}));
        // The width comes from the entry whose dependency fails: it has no row, but its
        // minimum_width still counts.
        QCOMPARE(manager.widget()->minimumWidth(), 90);

        // Without a checker no dependency is applied, not even a plain false.
        ComboBoxManager unchecked(&parent, nullptr);
        unchecked.setup(entries(R"([{"value":1,"title":"a","dependency":false},{"value":2,"title":"b"}])"), 1);
        QCOMPARE(unchecked.itemCount(), 2);
    }

    void objectFormBuildsOneRun()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        QSignalSpy local(&manager, &WidgetManager::localValueChanged);
        manager.setup(QJsonDocument::fromJson(R"({"items_count":4,"title":"${index}"})").object(), 0);
        QCOMPARE(manager.itemCount(), 4);
        QCOMPARE(manager.localValue().toInt(), 0);
        QCOMPARE(local.count(), 1);
        qobject_cast<QComboBox *>(manager.widget())->setCurrentIndex(3);
        // Row 3 no longer exists among two entries. The object form then leaves nothing selected,
        // where the array form would fall back to the last row.
        manager.setup(QJsonDocument::fromJson(R"({"items_count":2,"title":"${index}"})").object(), 0);
        QVERIFY(!manager.localValue().isValid());
    }

    void modelRoles()
    {
        ComboBoxModel model;
        model.setEntries(entries(R"([{"value":"0x10","title":"sixteen","field":"f"}])"));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("sixteen"));
        // The user role gives the converted value, so the text "0x10" arrives as the int 16.
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), 16);
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());
        QCOMPARE(model.fieldAt(0), QStringLiteral("f"));
        QCOMPARE(model.fieldAt(3), QString());
        QCOMPARE(model.indexOfValue(16), 0);
        QCOMPARE(model.indexOfValue(17), -1);
        QCOMPARE(model.maxValue(), 16);
        // An empty model answers 0, the same as one whose largest value is 0, so a caller that
        // needs to tell them apart has to look at the row count.
        QCOMPARE(ComboBoxModel().maxValue(), 0);
    }
};

QTEST_MAIN(TestComboBoxManager)
#include "tst_comboboxmanager.moc"
