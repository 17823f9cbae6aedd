/*
 * Builds setting rows from JSON blocks and checks what they show and how they react to typing,
 * clicks, the wheel, language changes and animation. Each row weighs the value in its editor
 * against two others: a difference from the committed (remote) value paints the row and enables
 * reset, and a difference from the default enables the default button. Setup commits the default,
 * so a row starts clean if its editor can show it. RowPage puts the rows into a window, and
 * cleanup() restores the locale and finishes pending deletions between tests.
 */
#include "settings/widgets/settingfield.h"
#include "settings/widgets/minmaxspinbox.h"
#include "settings/widgets/widgetmanager.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a test's JSON looks
// like a row without a kind.
QJsonObject block(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The background of a clean row. It is held as a QColor because QCOMPARE wants both sides to have
// the same type and Qt::transparent is an enum value.
const QColor transparent(Qt::transparent);

// Counts the wheel events that reach a widget.
class WheelCounter : public QObject
{
public:
    // Returning false lets the event carry on to the widget, so counting does not alter what is
    // being tested.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }

    int count = 0;
};

// The integer shown by an editor of any kind.
int shownValue(QWidget *editor)
{
    // A combo box answers with its index, not with the value attached to the entry. Any other
    // widget gives -1, which is also what a combo box without a selection gives.
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        return box->value();
    if (auto *slider = qobject_cast<QSlider *>(editor))
        return slider->value();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentIndex();
    return -1;
}

} // namespace

// Rows on a shown page, as the settings container lays them out.
struct RowPage
{
    // The layout needs no pointer here, since the widget it is installed on owns it and hands it
    // out through layout().
    RowPage() { new QVBoxLayout(&widget); }

    // The page is the row's parent and deletes it, so the returned pointer is good for as long as
    // the RowPage exists.
    SettingField *add(const char *json)
    {
        auto *row = new SettingField(&widget, block(json), nullptr);
        widget.layout()->addWidget(row);
        return row;
    }

    // Call it after the rows have been added, because the height is worked out from their number:
    // five rows give 300 pixels. A failing QVERIFY here records the failure but returns only from
    // this helper, not from the test that called it.
    void show()
    {
        widget.resize(420, 60 * widget.layout()->count());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    QWidget widget;
};

class TestSettingField : public QObject
{
    Q_OBJECT

    QToolButton *resetButton(SettingField *row) { return row->findChild<QToolButton *>(QStringLiteral("reset_button")); }
    // The button is looked up by its object name, and the result is null if the row has no such
    // button.
    QToolButton *defaultButton(SettingField *row)
    {
        return row->findChild<QToolButton *>(QStringLiteral("default_button"));
    }

    // For rows whose editor is a QSpinBox. The selected old number is typed over, and Return ends
    // the entry, so the value is taken as it would be from a user.
    void typeInto(SettingField *row, const QString &digits)
    {
        auto *box = qobject_cast<QSpinBox *>(row->manager()->widget());
        box->selectAll();
        QTest::keyClicks(box, digits);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void cleanup()
    {
        // The language test changes the default locale. QtTest calls cleanup() even after a failed
        // test, so rows built later find their English texts again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void layoutAndNames()
    {
        RowPage page;
        // The title is a plain text while the explanation is an object with one text per language,
        // and both forms are accepted. "SpinBox" is written in mixed case here and in lower case
        // elsewhere, and both give the same editor. The default is a text in hexadecimal: 0x1E is
        // 16 + 14, so the value is 30.
        SettingField *row = page.add(R"({"name": "n", "widget_type": "SpinBox", "title": "Delay",
            "explanation": {"en": "ms"}, "values": {"min": 0, "max": 90}, "default_value": "0x1E"})");
        page.show();
        QVERIFY(row->isValid());
        auto *title = row->findChild<QLabel *>(QStringLiteral("title_label"));
        auto *explanation = row->findChild<QLabel *>(QStringLiteral("explanation_label"));
        QVERIFY(title && explanation && resetButton(row) && defaultButton(row));
        QCOMPARE(title->text(), QStringLiteral("Delay"));
        QCOMPARE(explanation->text(), QStringLiteral("ms"));
        // The buddy link lets a shortcut in the title move the focus to the editor.
        QCOMPARE(title->buddy(), row->manager()->widget());
        QCOMPARE(row->manager()->localValue(), QVariant(30));

        auto *layout = qobject_cast<QHBoxLayout *>(row->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(layout->spacing(), 5);
        QCOMPARE(layout->itemAt(0)->widget(), title);
        QCOMPARE(layout->itemAt(1)->widget(), row->manager()->widget());
        // The stretch gives the editor the spare width of the row.
        QCOMPARE(layout->stretch(1), 1);
        QCOMPARE(layout->itemAt(2)->widget(), explanation);
        // The buttons sit in a layout of their own, which lets them stand 1 pixel apart while the
        // parts of the row are 5 apart.
        QLayout *buttons = layout->itemAt(3)->layout();
        QVERIFY(buttons);
        QCOMPARE(buttons->spacing(), 1);
        QCOMPARE(buttons->itemAt(0)->widget(), resetButton(row));
        QCOMPARE(buttons->itemAt(1)->widget(), defaultButton(row));
        for (QToolButton *button : {resetButton(row), defaultButton(row)}) {
            QVERIFY(button->autoRaise());
            QCOMPARE(button->iconSize(), QSize(16, 16));
            // A QIcon made from a path that does not exist raises no error but yields a null
            // pixmap, so this shows that the pictures can really be loaded.
            QVERIFY(!button->icon().pixmap(16, 16).isNull());
        }
        QCOMPARE(resetButton(row)->toolTip(), QStringLiteral("Reset"));
        QCOMPARE(defaultButton(row)->toolTip(), QStringLiteral("Default"));
    }

    // A kind without an editor keeps only its title.
    void unknownKindKeepsOnlyTheTitle_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("radio") << QByteArray(R"({"name": "n", "widget_type": "radio", "title": "T", "explanation": "E"})");
        QTest::newRow("not a string") << QByteArray(R"({"name": "n", "widget_type": 3, "title": "T"})");
        // Having "values" is not enough to get an editor; the kind decides.
        QTest::newRow("absent") << QByteArray(R"({"name": "n", "title": "T", "values": {"max": 3}})");
    }

    void unknownKindKeepsOnlyTheTitle()
    {
        QFETCH(QByteArray, json);
        RowPage page;
        SettingField *row = page.add(json.constData());
        QVERIFY(!row->isValid());
        QVERIFY(!row->manager());
        // The title is the one item left. The explanation "E" in the first data row is not shown
        // either.
        QCOMPARE(row->layout()->count(), 1);
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("title_label"))->text(), QStringLiteral("T"));
        QVERIFY(!resetButton(row));
        // Without an editor the row answers with 0 and not with an invalid variant.
        QCOMPARE(row->localValue(), QVariant(0));
        // Nothing to pass on, nothing breaks.
        row->reset();
        row->setLocalValue(3);
        row->reInitialize();
        row->setLanguage(QStringLiteral("ja"));
    }

    // An editor that cannot show the default makes the row dirty from the start.
    void builtDirtyWhenTheEditorCannotShowTheDefault_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The editor stops at its minimum of 10 while 5 is committed, and that difference makes
        // the row dirty.
        QTest::newRow("spin box, default below the minimum")
            << QByteArray(R"({"name": "n", "widget_type": "spinbox", "values": {"min": 10, "max": 50}, "default_value": 5})");
        // An empty "values" object still counts as values, so setup runs and commits the 2, which
        // the check box cannot give back.
        QTest::newRow("check box, default 2")
            << QByteArray(R"({"name": "n", "widget_type": "checkbox", "values": {}, "default_value": 2})");
        // The slider stops at 9, which differs from the committed 12.
        QTest::newRow("slider, default above the maximum")
            << QByteArray(R"({"name": "n", "widget_type": "slider", "values": [{"max": 9}], "default_value": "12"})");
    }

    // The page is not shown, so the colour and the button state have to be in place as soon as the
    // row is constructed.
    void builtDirtyWhenTheEditorCannotShowTheDefault()
    {
        QFETCH(QByteArray, json);
        RowPage page;
        SettingField *row = page.add(json.constData());
        QCOMPARE(row->backgroundColor(), QColor(Qt::yellow));
        QVERIFY(row->autoFillBackground());
        QVERIFY(resetButton(row)->isEnabled());
    }

    void resetClickMakesTheRowClean()
    {
        RowPage page;
        SettingField *row = page.add(
            R"({"name": "n", "widget_type": "spinbox", "values": {"min": 10, "max": 50}, "default_value": 30})");
        page.show();
        QCOMPARE(row->backgroundColor(), transparent);
        QVERIFY(!row->autoFillBackground());
        QVERIFY(!resetButton(row)->isEnabled());

        // Connected after the row was built, so the count below covers just the change made by
        // typing.
        QSignalSpy background(row, &SettingField::backgroundColorChanged);
        typeInto(row, QStringLiteral("42"));
        QCOMPARE(row->localValue(), QVariant(42));
        QCOMPARE(row->backgroundColor(), QColor(Qt::yellow));
        QVERIFY(resetButton(row)->isEnabled());
        // The colour goes from transparent to yellow once for the whole entry.
        QCOMPARE(background.count(), 1);

        // Reset goes back to the committed value, which setup took from the default, hence 30.
        QTest::mouseClick(resetButton(row), Qt::LeftButton);
        QCOMPARE(row->localValue(), QVariant(30));
        QCOMPARE(row->backgroundColor(), transparent);
        QVERIFY(!row->autoFillBackground());
        QVERIFY(!resetButton(row)->isEnabled());

        // Committing the edited value makes it clean too.
        typeInto(row, QStringLiteral("44"));
        // clean() makes the 44 in the editor the committed value, so no difference is left and the
        // colour goes.
        row->clean();
        QCOMPARE(row->backgroundColor(), transparent);
        // The default of 30 now differs from the committed 44. Loading it is therefore an edit
        // like any other and paints the row again.
        QTest::mouseClick(defaultButton(row), Qt::LeftButton);
        QCOMPARE(row->localValue(), QVariant(30));
        QCOMPARE(row->backgroundColor(), QColor(Qt::yellow));
    }

    void defaultButtonFollowsLocalChangesOnly()
    {
        RowPage page;
        SettingField *row = page.add(
            R"({"name": "n", "widget_type": "spinbox", "values": {"min": 10, "max": 50}, "default_value": 30})");
        page.show();
        // The row was built with its default of 30 in the editor, so there is nothing for the
        // button to bring back.
        QVERIFY(!defaultButton(row)->isEnabled());
        typeInto(row, QStringLiteral("35"));
        QVERIFY(defaultButton(row)->isEnabled());
        QTest::mouseClick(defaultButton(row), Qt::LeftButton);
        QCOMPARE(row->localValue(), QVariant(30));
        QVERIFY(!defaultButton(row)->isEnabled());

        // A new default alone does not touch the button; the next local change does.
        row->manager()->setDefaultValue(35);
        // The editor still holds 30 and the default is now 35, yet the button stays off because no
        // local change has happened.
        QVERIFY(!defaultButton(row)->isEnabled());
        // Committing 40 is not a local change either: it leaves the button as it is.
        row->setRemoteValue(40);
        QVERIFY(!defaultButton(row)->isEnabled());
        // The first local change is compared with the new default. 35 equals it, so the button
        // stays off, and 36 further down turns it on.
        typeInto(row, QStringLiteral("35"));
        QVERIFY(!defaultButton(row)->isEnabled());
        typeInto(row, QStringLiteral("36"));
        QVERIFY(defaultButton(row)->isEnabled());
    }

    void transparentDirtyColourStillDrivesReset()
    {
        RowPage page;
        SettingField *row = page.add(
            R"({"name": "n", "widget_type": "spinbox", "values": {"min": 10, "max": 50}, "default_value": 30})");
        page.show();
        QSignalSpy colour(row, &SettingField::dirtyColorChanged);
        row->setDirtyColor(Qt::transparent);
        // Setting the same colour again is not announced, so the count stays at 1.
        row->setDirtyColor(Qt::transparent);
        QCOMPARE(colour.count(), 1);
        QSignalSpy background(row, &SettingField::backgroundColorChanged);
        typeInto(row, QStringLiteral("42"));
        QCOMPARE(row->backgroundColor(), transparent);
        QVERIFY(!row->autoFillBackground());
        // The dirty and the clean colour are now the same, so the background never changes and
        // nothing is announced.
        QCOMPARE(background.count(), 0);
        // The button follows the difference between the values 42 and 30, not the colour of the
        // row.
        QVERIFY(resetButton(row)->isEnabled());
        QTest::mouseClick(resetButton(row), Qt::LeftButton);
        QVERIFY(!resetButton(row)->isEnabled());
    }

    // The wheel over any editor changes nothing and goes on to the page that holds the row.
    void wheelScrollsThePageNotTheEditor_data()
    {
        QTest::addColumn<QByteArray>("json");
        // A range editor is a container around two boxes, so its row sends the wheel to the lower
        // box itself and not to the container.
        QTest::addColumn<bool>("lowerBox");
        // The starting values lie between their limits, here 20 in a range up to 50 and below the
        // second of three entries. A step in either direction would therefore be seen.
        QTest::newRow("spin box") << QByteArray(R"({"name": "n", "widget_type": "spinbox", "values": {"max": 50}, "default_value": 20})")
                                  << false;
        QTest::newRow("slider") << QByteArray(R"({"name": "n", "widget_type": "slider", "values": {"max": 50}, "default_value": 20})")
                                << false;
        QTest::newRow("combo box")
            << QByteArray(R"({"name": "n", "widget_type": "combobox", "default_value": 1,
                 "values": [{"value": 0, "title": "a"}, {"value": 1, "title": "b"}, {"value": 2, "title": "c"}]})")
            << false;
        QTest::newRow("lower box of a range")
            << QByteArray(R"({"name": "n", "widget_type": "minmaxspinbox", "values": [{"max": 50}, {"max": 50}],
                 "default_value": [20, 30]})")
            << true;
    }

    void wheelScrollsThePageNotTheEditor()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, lowerBox);
        RowPage page;
        SettingField *row = page.add(json.constData());
        page.show();
        WheelCounter counter;
        // The page is the row's parent, so the filter counts the events that have passed through
        // the editor and the row.
        page.widget.installEventFilter(&counter);
        QWidget *editor = lowerBox ? static_cast<MinMaxSpinBox *>(row->manager())->lowerBox() : row->manager()->widget();
        const QVariant before = row->localValue();
        // What the editor displays is kept next to the row's value, so a change that shows on
        // screen without being announced would also be caught.
        const int shownBefore = shownValue(editor);
        QSignalSpy changes(row, &SettingField::localValueChanged);
        const QPoint centre = editor->rect().center();

        // Sent by code: the editor never sees it, and it comes back unaccepted.
        for (const int delta : {120, -120}) {
            // A delta of 120 is one notch of an ordinary mouse wheel, tried here in both
            // directions.
            QWheelEvent wheel(centre, editor->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(editor, &wheel);
            QVERIFY(!wheel.isAccepted());
        }
        QCOMPARE(row->localValue(), before);
        QCOMPARE(shownValue(editor), shownBefore);
        QCOMPARE(changes.count(), 0);

        // Delivered as the window system delivers it: the event travels up to the page.
        QWheelEvent wheel(centre, editor->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Qt marks events from the window system as spontaneous. sendEvent() would clear that mark
        // again, so the event goes straight to notify() below.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(editor, &wheel);
        // The counter has been installed since before the loop, so a count of 1 also says that
        // neither of the two events sent by code reached the page.
        QCOMPARE(counter.count, 1);
        QCOMPARE(row->localValue(), before);
        QCOMPARE(changes.count(), 0);
    }

    // Without "values" there is no setup: nothing committed, both buttons on until a change.
    void blockWithoutValuesGetsNoSetup_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << QByteArray(R"({"name": "n", "widget_type": "spinbox", "default_value": 3})");
        // A number is neither an object nor an array, so it is treated as if "values" were absent.
        QTest::newRow("a number") << QByteArray(R"({"name": "n", "widget_type": "spinbox", "values": 4, "default_value": 3})");
    }

    void blockWithoutValuesGetsNoSetup()
    {
        QFETCH(QByteArray, json);
        RowPage page;
        SettingField *row = page.add(json.constData());
        const QColor initial = row->backgroundColor();
        QVERIFY(initial != transparent);
        // The block names a default of 3, but without setup neither a committed value nor a
        // default is stored.
        QVERIFY(!row->manager()->remoteValue().isValid());
        QVERIFY(!row->manager()->defaultValue().isValid());
        QVERIFY(resetButton(row)->isEnabled());
        // An invalid variant is not equal to the editor's 0, so both comparisons see a difference
        // and both buttons are on.
        QVERIFY(defaultButton(row)->isEnabled());
        QCOMPARE(row->localValue(), QVariant(0));

        // The editor is unconfigured (0 to 0); a limit lets the value move.
        row->manager()->setRemoteValue(0);
        // The committed 0 now equals the 0 in the editor, so the row is clean without any edit.
        QCOMPARE(row->backgroundColor(), transparent);
        QVERIFY(!resetButton(row)->isEnabled());
        // Taking the committed value away again makes it differ from 0, and the row returns to
        // dirty.
        row->setRemoteValue(QVariant());
        QCOMPARE(row->backgroundColor(), QColor(Qt::yellow));
        QVERIFY(resetButton(row)->isEnabled());
    }

    // A row is shown if "visible" is absent or the JSON value true. Everything else tried here
    // hides it, including the text "true" and the number 1.
    void visibility_data()
    {
        QTest::addColumn<QByteArray>("visible");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("absent") << QByteArray() << false;
        QTest::newRow("true") << QByteArray(R"(, "visible": true)") << false;
        QTest::newRow("false") << QByteArray(R"(, "visible": false)") << true;
        QTest::newRow("text false") << QByteArray(R"(, "visible": "false")") << true;
        QTest::newRow("text true") << QByteArray(R"(, "visible": "true")") << true;
        QTest::newRow("number") << QByteArray(R"(, "visible": 1)") << true;
    }

    void visibility()
    {
        QFETCH(QByteArray, visible);
        QFETCH(bool, hidden);
        RowPage page;
        // Each snippet brings its own leading comma, so an empty one leaves the object valid and
        // simply without the key.
        const QByteArray json = R"({"name": "n", "widget_type": "checkbox")" + visible + "}";
        SettingField *row = page.add(json.constData());
        page.show();
        // isHidden() looks at the row's own flag, while isVisible() also needs a shown page, which
        // is why the page is shown first.
        QCOMPARE(row->isHidden(), hidden);
        QCOMPARE(row->isVisible(), !hidden);
    }

    // The language follows the default locale on the change event a loaded catalogue sends.
    void languageFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("resetTip");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "zh" << "zh"
                               << QString::fromUtf8("\xE5\xBB\xB6\xE8\xBF\x9F") << "ms" << QString::fromUtf8("\xE9\x87\x8D\xE7\xBD\xAE");
        // A hex escape takes in every hex digit that follows it. The literal is split after \xBC
        // because the next letter, c, would otherwise be read as part of the number.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de" << "de" << "Verzögerung"
                               << "ms" << QString::fromUtf8("Zur\xC3\xBC" "cksetzen");
        // The C locale gives an empty language, for which the block has no texts, so title and
        // explanation go blank. The tooltip comes from the loaded catalogue and not from the
        // block, so it still turns German.
        QTest::newRow("C locale") << QLocale::c() << "de" << "" << "" << "" << QString::fromUtf8("Zur\xC3\xBC" "cksetzen");
    }

    void languageFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        RowPage page;
        SettingField *row = page.add(R"({"name": "n", "widget_type": "combobox", "default_value": 0,
            "title": {"en": "Delay", "de": "Verzögerung", "zh": "延迟"},
            "explanation": {"en": "ms", "de": "ms", "zh": "ms"},
            "values": [{"value": 0, "title": {"en": "short", "de": "kurz", "zh": "短"}}]})");
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("title_label"))->text(), QStringLiteral("Delay"));
        QSignalSpy languages(row, &SettingField::languageChanged);
        QSignalSpy managerLanguages(row->manager(), &WidgetManager::languageChanged);

        // This has to come before the translator is installed. Changing the default locale sends
        // no event to widgets; the row reads the locale when the catalogue's change event arrives.
        QLocale::setDefault(locale);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations_tavo/%1.qm").arg(catalogue)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Widgets get the change event through the event queue, so the queue is emptied before
        // anything is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QApplication::processEvents();

        QVERIFY(!languages.isEmpty());
        // More than one language change may have been announced by now, so the last one counts.
        QTEST(languages.last().at(0).toString(), "language");
        QTEST(managerLanguages.last().at(0).toString(), "language");
        QTEST(row->findChild<QLabel *>(QStringLiteral("title_label"))->text(), "title");
        QTEST(row->findChild<QLabel *>(QStringLiteral("explanation_label"))->text(), "explanation");
        QTEST(resetButton(row)->toolTip(), "resetTip");
        // The wording is left open here; it only has to differ from the English text.
        QVERIFY(defaultButton(row)->toolTip() != QStringLiteral("Default"));
        QCoreApplication::removeTranslator(&translator);
    }

    // The title exists only in Japanese and the explanation only in English, so in either language
    // exactly one of them has text. This shows that a missing language leaves the label empty and
    // is not replaced by another one.
    void setLanguageRelaysToTheEditor()
    {
        RowPage page;
        SettingField *row = page.add(R"({"name": "n", "widget_type": "spinbox", "title": {"ja": "遅延"},
            "explanation": {"en": "ms"}, "values": {"max": 5}})");
        QVERIFY(row->findChild<QLabel *>(QStringLiteral("title_label"))->text().isEmpty());
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("explanation_label"))->text(), QStringLiteral("ms"));
        QSignalSpy relayed(row->manager(), &WidgetManager::languageChanged);
        row->setLanguage(QStringLiteral("ja"));
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("title_label"))->text(), QString::fromUtf8("遅延"));
        QVERIFY(row->findChild<QLabel *>(QStringLiteral("explanation_label"))->text().isEmpty());
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toString(), QStringLiteral("ja"));
    }

    // Out to the colour and back to where it started, whatever happened meanwhile.
    void highlightEndsOnTheStartingColour()
    {
        RowPage page;
        SettingField *row = page.add(
            R"({"name": "n", "widget_type": "spinbox", "values": {"min": 10, "max": 50}, "default_value": 30})");
        page.show();
        QCOMPARE(row->backgroundColor(), transparent);
        QSignalSpy colours(row, &SettingField::backgroundColorChanged);
        QElapsedTimer clock;
        clock.start();
        row->highlight(Qt::red, 300);
        auto *group = row->findChild<QAbstractAnimation *>();
        QVERIFY(group);
        // 300 ms out to the colour and 300 ms back. The total also shows that the object found is
        // the whole run and not one half of it.
        QCOMPARE(group->duration(), 600);
        // The pointer turns null once the animation is deleted, which is how the test learns that
        // it has finished and cleaned up after itself.
        QPointer<QAbstractAnimation> running = group;
        // A change while it runs paints the row dirty, and the animation paints over it.
        row->setLocalValue(40);
        QCOMPARE(row->backgroundColor(), QColor(Qt::yellow));
        QTRY_VERIFY_WITH_TIMEOUT(running.isNull(), TestWaits::eventMs);
        QVERIFY(clock.elapsed() >= 600);
        // The editor holds 40 against a committed 30, so the row is dirty, yet it ends on the
        // transparent colour it had when highlight() was called. The enabled reset button below
        // shows that the edit itself was not lost.
        QCOMPARE(row->backgroundColor(), transparent);
        QVERIFY(!row->autoFillBackground());
        bool reachedRed = false;
        // The exact red must have been announced at the turning point; a shade close to it does
        // not pass.
        for (const QList<QVariant> &emitted : qAsConst(colours))
            reachedRed = reachedRed || emitted.at(0).value<QColor>() == QColor(Qt::red);
        QVERIFY(reachedRed);
        QVERIFY(resetButton(row)->isEnabled());
    }

    void reInitializeTakesTheCommittedValueAsDefault()
    {
        RowPage page;
        SettingField *row = page.add(
            R"({"name": "n", "widget_type": "minmaxspinbox", "values": [{"max": 90}, {"max": 90}], "default_value": [10, 20]})");
        // Committing a value leaves the editor alone. The next call moves the editor, so the
        // committed, local and default pairs all differ before reInitialize().
        row->setRemoteValue(QVariantList{30, 40});
        row->setLocalValue(QVariantList{5, 6});
        row->reInitialize();
        // The committed 30 and 40 replace the default of 10 and 20, while the edited 5 and 6 stay
        // in the editor and still differ from the new default.
        QCOMPARE(row->manager()->defaultValue(), QVariant(QVariantList{30, 40}));
        QCOMPARE(row->localValue(), QVariant(QVariantList{5, 6}));
        QVERIFY(defaultButton(row)->isEnabled());
    }

    // A page of every kind: no text is cut, every editor gets room. ZW_SCREENSHOT_DIR keeps a picture.
    void everyKindShowsItsPartsUncut()
    {
        RowPage page;
        QList<SettingField *> rows;
        rows << page.add(R"({"name": "a", "widget_type": "spinbox", "title": "Muting period", "explanation": "s",
            "values": {"min": 1, "max": 60}, "default_value": 5})");
        rows << page.add(R"({"name": "b", "widget_type": "slider", "title": "Sensitivity",
            "values": {"min": 0, "max": 10}, "default_value": 3})");
        rows << page.add(R"({"name": "c", "widget_type": "checkbox", "title": "Laser off", "values": {}, "default_value": 1})");
        rows << page.add(R"({"name": "d", "widget_type": "minmaxspinbox", "title": "Range", "explanation": "mm",
            "values": [{"min": 0, "max": 9000}, {"min": 0, "max": 9000}], "default_value": [70, 3000]})");
        rows << page.add(R"({"name": "e", "widget_type": "combobox", "title": "Response time", "default_value": 1,
            "values": [{"value": 0, "title": "60 ms"}, {"value": 1, "title": "120 ms"}]})");
        page.show();
        // 12 differs from the committed 5, so one row of the page is measured and pictured in its
        // dirty colour.
        rows.at(0)->setLocalValue(12);
        QApplication::processEvents();
        for (SettingField *row : qAsConst(rows)) {
            const auto labels = row->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                // A label narrower than its size hint would have its text cut. Hidden labels are
                // skipped, as they take no room in the row.
                if (label->isVisible())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            }
            QVERIFY(row->manager()->widget()->width() >= 40);
            QVERIFY(row->height() >= row->sizeHint().height());
        }
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        // With the variable unset nothing is written. If it is set, the folder must already exist,
        // because saving a picture does not create it and the test would then fail.
        if (!folder.isEmpty())
            QVERIFY(page.widget.grab().save(folder + QStringLiteral("/settingfield.png")));
    }

    // isVisible() is false for anything on a page that is not shown, so the page is shown before
    // the buttons are switched. Both must disappear and come back through their own calls.
    void buttonsCanBeHidden()
    {
        RowPage page;
        SettingField *row = page.add(R"({"name": "n", "widget_type": "checkbox", "values": {}})");
        page.show();
        row->hideResetButton();
        row->setDefaultButtonVisible(false);
        QVERIFY(!resetButton(row)->isVisible());
        QVERIFY(!defaultButton(row)->isVisible());
        row->showResetButton();
        row->setDefaultButtonVisible(true);
        QVERIFY(resetButton(row)->isVisible());
        QVERIFY(defaultButton(row)->isVisible());
    }
};

QTEST_MAIN(TestSettingField)
#include "tst_settingfield.moc"
