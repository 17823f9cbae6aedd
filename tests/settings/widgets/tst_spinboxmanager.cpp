/*
 * Runs one set of checks against two integer editors, a spin box and a slider, through the common
 * WidgetManager interface. The data functions supply the kind, Page builds a manager of that kind
 * on its own widget, setup() feeds it a JSON description with a default, and shown() reads the
 * result back from the real editor. The tests can so compare what the manager reports with what
 * the user would see. A signal spy counts only what follows its construction, so its place before
 * or after setup() decides which signals belong to the expectation.
 */
#include "settings/widgets/slidermanager.h"
#include "settings/widgets/spinboxmanager.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Text that does not parse, or that holds neither an array nor an object, ends as an empty object.
// A typing error in a description therefore acts as a setup without keys and shows up only in the
// compared limits.
QJsonValue json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The limits and value of either integer editor.
struct Shown
{
    int minimum;
    int maximum;
    int step;
    int value;
};

// The casts find out which editor the manager holds, so the tests need no branch of their own for
// reading. Whatever is not a spin box is read as a slider, so the manager must hold one of these
// two.
Shown shown(const WidgetManager &manager)
{
    if (const auto *box = qobject_cast<const QSpinBox *>(manager.widget()))
        return {box->minimum(), box->maximum(), box->singleStep(), box->value()};
    const auto *slider = qobject_cast<const QSlider *>(manager.widget());
    return {slider->minimum(), slider->maximum(), slider->singleStep(), slider->value()};
}

// The manager takes arrays and objects through separate overloads; the form of the JSON picks the
// one to call, which lets a single data table cover both.
void setup(WidgetManager &manager, const QJsonValue &values, const QVariant &defaultValue)
{
    if (values.isArray())
        manager.setup(values.toArray(), defaultValue);
    else
        manager.setup(values.toObject(), defaultValue);
}

// A fresh manager of the kind on a shown page.
struct Page
{
    // The manager is created as a child of the page's widget, which is why nothing here deletes
    // it: it goes when the widget is destroyed at the end of the test.
    explicit Page(const QString &kind)
        : manager(WidgetManager::create(kind, &widget, nullptr))
    {
        widget.resize(240, 60);
        widget.show();
    }

    // Declared before the manager because members are constructed in this order and the manager's
    // initializer passes this widget's address on as the parent.
    QWidget widget;
    WidgetManager *manager;
};

// The texts are the exact type names that WidgetManager::create matches, letter case included;
// another spelling would give a null manager.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("spin box") << "spinbox";
    QTest::newRow("slider") << "slider";
}

} // namespace

// The integer editors: the spin box and the slider share one behaviour, so every case runs for both.
class TestSpinBoxManager : public QObject
{
    Q_OBJECT

private slots:
    // Editors without a parent go with their manager, later.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void firstSetupShowsTheDefault_data() { addKinds(); }

    void firstSetupShowsTheDefault()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        // Before any setup the range is 0 to 0, so the 10 and 50 found later can only come from
        // the description.
        QCOMPARE(shown(manager).minimum, 0);
        QCOMPARE(shown(manager).maximum, 0);
        QSignalSpy changes(&manager, &WidgetManager::localValueChanged);
        QSignalSpy remote(&manager, &WidgetManager::remoteValueChanged);

        setup(manager, json(R"({"min": 10, "max": 50, "step": 5})"), 30);
        const Shown after = shown(manager);
        QCOMPARE(after.minimum, 10);
        QCOMPARE(after.maximum, 50);
        QCOMPARE(after.step, 5);
        QCOMPARE(after.value, 30);
        QCOMPARE(manager.localValue(), QVariant(30));
        QCOMPARE(manager.localText(), QStringLiteral("30"));
        // Not modified: the default became the committed value.
        QCOMPARE(manager.remoteValue(), QVariant(30));
        QCOMPARE(manager.remoteText(), QStringLiteral("30"));
        QCOMPARE(remote.count(), 1);
        // Moving the range from 0..0 to 10..50 already pushes the editor's value off 0 before the
        // default is applied. A count of 1 demands that only the final 30 is announced, not a step
        // on the way.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(30));
    }

    void laterSetupKeepsTheOtherLimitsAndTheValue_data() { addKinds(); }

    void laterSetupKeepsTheOtherLimitsAndTheValue()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        setup(manager, json(R"({"min": 10, "max": 50, "step": 5})"), 30);
        QSignalSpy changes(&manager, &WidgetManager::localValueChanged);

        // Only the maximum is given, so minimum 10 and step 5 must stay from the first setup. The
        // value 30 no longer fits and is brought down to 20, which is announced as one change.
        setup(manager, json(R"({"max": 20})"), 30);
        const Shown after = shown(manager);
        QCOMPARE(after.minimum, 10);
        QCOMPARE(after.maximum, 20);
        QCOMPARE(after.step, 5);
        QCOMPARE(after.value, 20);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0), QVariant(20));

        // A value of the editor's own survives a setup with another default.
        setup(manager, json(R"({"max": 40})"), 35);
        // Both the new default 35 and the earlier 30 would fit into 10..40, so finding 20 shows
        // that the value was kept and not merely limited.
        QCOMPARE(shown(manager).value, 20);
    }

    // The columns after the default are the limits, step and value expected in the editor. Keys
    // that are not given leave the editor's own 0 for the minimum and 1 for the step. The order of
    // the limits matters in the crossing row: 10 and then 20 end as 20..20, while setting the
    // minimum first would end as 10..10.
    void limitsOfBothForms_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        for (const char *kind : {"spinbox", "slider"}) {
            // Starts a row with the kind already filled in and returns it by reference, so the
            // caller can stream the other columns in the order of the addColumn calls.
            auto row = [kind](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", kind, name) << QString::fromLatin1(kind);
            };
            row("object") << QByteArray(R"({"min": 10, "max": 50, "step": 5})") << 30 << 10 << 50 << 5 << 30;
            row("array, one key each") << QByteArray(R"([{"max": 50}, {"min": 10}, {"step": 5}])") << 30 << 10 << 50
                                       << 5 << 30;
            row("array element with min and max sets the maximum only")
                << QByteArray(R"([{"min": 10, "max": 50}])") << 30 << 0 << 50 << 1 << 30;
            // The number and the bare text are passed over without ending the search, so the last
            // element still sets the maximum to 9, and the default 30 is brought down to it.
            row("array elements that are not objects") << QByteArray(R"([7, "max", {"max": 9}])") << 30 << 0 << 9 << 1
                                                       << 9;
            // 12.5 is not rounded to 12: the range becomes -5..0 and the default 3 is limited to
            // 0.
            row("non-integral maximum counts as 0") << QByteArray(R"({"min": -5, "max": 12.5})") << 3 << -5 << 0 << 1
                                                    << 0;
            row("maximum as text counts as 0") << QByteArray(R"({"min": -5, "max": "20"})") << 3 << -5 << 0 << 1
                                               << 0;
            // 1e12 is a whole number but lies above 2147483647, the largest 32-bit int.
            row("maximum beyond int counts as 0") << QByteArray(R"({"min": -5, "max": 1e12})") << 3 << -5 << 0 << 1
                                                  << 0;
            row("non-integral step counts as 0") << QByteArray(R"({"max": 50, "step": 2.5})") << 4 << 0 << 50 << 0
                                                 << 4;
            // The maximum goes first: a minimum above it moves the maximum along.
            row("crossing limits") << QByteArray(R"({"max": 10, "min": 20})") << 5 << 20 << 20 << 1 << 20;
            row("default above the maximum") << QByteArray(R"({"min": 0, "max": 50})") << 70 << 0 << 50 << 1 << 50;
        }
    }

    void limitsOfBothForms()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, description);
        QFETCH(int, defaultValue);
        Page page(kind);
        setup(*page.manager, json(description.constData()), defaultValue);
        const Shown after = shown(*page.manager);
        QTEST(after.minimum, "minimum");
        QTEST(after.maximum, "maximum");
        QTEST(after.step, "step");
        QTEST(after.value, "value");
        // The manager's own value is held against the same column as the editor's, so the two must
        // agree after limiting as well.
        QTEST(page.manager->localValue().toInt(), "value");
    }

    void negativeValueTakesTheDefaultAtTheNextSetup_data() { addKinds(); }

    // The value -5 lies inside both -10..50 and -10..40, so the limits do not force it out. It
    // still gives way to the default 30, unlike the 20 that
    // laterSetupKeepsTheOtherLimitsAndTheValue sees kept.
    void negativeValueTakesTheDefaultAtTheNextSetup()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        setup(manager, json(R"({"min": -10, "max": 50})"), 7);
        manager.setLocalValue(-5);
        QCOMPARE(shown(manager).value, -5);
        setup(manager, json(R"({"max": 40})"), 30);
        QCOMPARE(shown(manager).value, 30);
    }

    void setLocalValueBringsTheValueIntoRange_data() { addKinds(); }

    void setLocalValueBringsTheValueIntoRange()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        setup(manager, json(R"({"min": 10, "max": 50})"), 30);
        QSignalSpy changes(&manager, &WidgetManager::localValueChanged);
        manager.setLocalValue(70);
        QCOMPARE(changes.count(), 1);
        // The signal carries the limited 50, not the 70 that was asked for, so a listener never
        // sees a value the editor does not show.
        QCOMPARE(changes.at(0).at(0), QVariant(50));
        QCOMPARE(shown(manager).value, 50);
        // Modified now: Reset brings back the committed default.
        manager.reset();
        QCOMPARE(shown(manager).value, 30);
    }

    // The three variants all convert to the integer 30 that is already shown. Equality is thus
    // judged after conversion, not by the type of the QVariant.
    void equalValueEmitsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        for (const char *kind : {"spinbox", "slider"}) {
            QTest::addRow("%s, int", kind) << QString::fromLatin1(kind) << QVariant(30);
            QTest::addRow("%s, double", kind) << QString::fromLatin1(kind) << QVariant(30.0);
            QTest::addRow("%s, text", kind) << QString::fromLatin1(kind) << QVariant(QStringLiteral("30"));
        }
    }

    void equalValueEmitsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        Page page(kind);
        setup(*page.manager, json(R"({"min": 10, "max": 50})"), 30);
        QSignalSpy changes(page.manager, &WidgetManager::localValueChanged);
        page.manager->setLocalValue(value);
        QCOMPARE(changes.count(), 0);
    }

    // A user edit is announced once, from the editor's own signal.
    void userEditIsAnnounced_data() { addKinds(); }

    void userEditIsAnnounced()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        setup(manager, json(R"({"min": 10, "max": 50, "step": 5})"), 30);
        QSignalSpy changes(&manager, &WidgetManager::localValueChanged);
        if (auto *box = qobject_cast<QSpinBox *>(manager.widget())) {
            // With the old text selected, the typed digits replace "30" instead of being added to
            // it.
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("45"));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->value(), 45);
        } else {
            // Three steps of 5 lead from 30 to 45, the same end value as typing gives in the spin
            // box.
            QTest::keyClick(manager.widget(), Qt::Key_Right);
            QTest::keyClick(manager.widget(), Qt::Key_Right);
            QTest::keyClick(manager.widget(), Qt::Key_Right);
        }
        QCOMPARE(manager.localValue(), QVariant(45));
        // The last signal is looked at because the slider passes 35 and 40 on its way, each a
        // change of its own.
        QCOMPARE(changes.last().at(0), QVariant(45));
        // An edit moves the local value only; the committed 30 stays until clean() takes the 45
        // over.
        QCOMPARE(manager.remoteValue(), QVariant(30));
        manager.clean();
        QCOMPARE(manager.remoteValue(), QVariant(45));
    }

    // The committed value replaces the description's default; the shown value stays.
    void reInitializeKeepsTheShownValue_data() { addKinds(); }

    // Default 30, committed 40 and shown 15 all differ and all fit into 10..50, so each check can
    // tell which of them was used and no limiting blurs the result.
    void reInitializeKeepsTheShownValue()
    {
        QFETCH(QString, kind);
        Page page(kind);
        WidgetManager &manager = *page.manager;
        setup(manager, json(R"([{"max": 50}, {"min": 10}])"), 30);
        manager.setRemoteValue(40);
        manager.setLocalValue(15);
        manager.reInitialize();
        QCOMPARE(manager.defaultValue(), QVariant(40));
        QCOMPARE(shown(manager).value, 15);
        // reInitialize() gets no description, so the minimum 10 must come from the one given to
        // setup().
        QCOMPARE(shown(manager).minimum, 10);
        manager.setDefault();
        QCOMPARE(shown(manager).value, 40);
    }
};

// Supplies a main() with the application object that widgets need. The moc output is included
// below it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSpinBoxManager)
#include "tst_spinboxmanager.moc"
