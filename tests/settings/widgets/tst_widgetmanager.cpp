/*
 * Checks the factory, the two static language helpers and the way a manager moves between its
 * local, committed and default values. The value tests use a combo box filled from JSON entries:
 * setup() makes the default the committed value, clean() commits the local one, and reset() and
 * setDefault() bring the committed and the default value back into the editor. Where an editor
 * must vanish with its manager, the test delivers the pending deferred deletions before it looks.
 */
#include "settings/widgets/comboboxmanager.h"
#include "settings/widgets/widgetmanager.h"

#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Text that is not a JSON array gives an empty list, hence a combo box without entries, not an
// error.
QJsonArray entries(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

} // namespace

// The base contract, exercised through the combo-box manager; the factory through every kind.
class TestWidgetManager : public QObject
{
    Q_OBJECT

private slots:
    // An empty class name marks the types for which the factory must return null. Those rows pin
    // down that neither letter case nor surrounding blanks are forgiven.
    void factoryMatchesTheTypeExactly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("combobox") << "combobox" << "ComboBoxManager";
        QTest::newRow("spinbox") << "spinbox" << "SpinBoxManager";
        QTest::newRow("slider") << "slider" << "SliderManager";
        QTest::newRow("checkbox") << "checkbox" << "CheckBoxManager";
        QTest::newRow("minmaxspinbox") << "minmaxspinbox" << "MinMaxSpinBox";
        QTest::newRow("letter case") << "SpinBox" << "";
        QTest::newRow("letter case, combo box") << "ComboBox" << "";
        QTest::newRow("blank around") << " combobox" << "";
        QTest::newRow("other editor") << "radio" << "";
        QTest::newRow("empty") << "" << "";
    }

    void factoryMatchesTheTypeExactly()
    {
        QFETCH(QString, type);
        QFETCH(QString, className);
        QWidget parent;
        WidgetManager *manager = WidgetManager::create(type, &parent, nullptr);
        // The null check comes first for both outcomes; the rows that expect no manager end right
        // after it, as there is nothing more to look at.
        QCOMPARE(manager != nullptr, !className.isEmpty());
        if (!manager)
            return;
        // The meta-object names the real class behind the base pointer, provided that class has
        // its own Q_OBJECT macro; without it the name of a base class would appear.
        QCOMPARE(QString::fromLatin1(manager->metaObject()->className()), className);
        QCOMPARE(manager->parent(), &parent);
        QVERIFY(manager->widget());
        // The editor goes when the manager goes, placed in a layout or not.
        QPointer<QWidget> editor = manager->widget();
        delete manager;
        // No event loop runs here, so a deletion requested with deleteLater() has to be delivered
        // by hand. The parent is still alive, so the editor cannot have gone with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor.isNull());
    }

    // A plain string serves any language, while an object is searched for the requested language
    // alone: asking for "ja" where only "en" exists gives an empty text, not "Near".
    void localizedJsonText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("object, language present") << QByteArray(R"({"title":{"en":"Near","ja":"近い"}})") << "ja"
                                                  << QString::fromUtf8("近い");
        QTest::newRow("object without the language, no fallback") << QByteArray(R"({"title":{"en":"Near"}})") << "ja"
                                                                  << "";
        QTest::newRow("object, entry not a string") << QByteArray(R"({"title":{"en":5}})") << "en" << "";
        QTest::newRow("string, any language") << QByteArray(R"({"title":"Plain"})") << "de" << "Plain";
        QTest::newRow("number") << QByteArray(R"({"title":12})") << "en" << "";
        QTest::newRow("key absent") << QByteArray(R"({"name":"x"})") << "en" << "";
    }

    void localizedJsonText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, language);
        QTEST(WidgetManager::localizedJsonText(QJsonDocument::fromJson(json).object(), QStringLiteral("title"), language),
              "text");
    }

    // The country has no influence on the code, and the C locale stands for no language at all, so
    // its code is empty.
    void localeLanguageName_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja";
        QTest::newRow("German in Greece") << QLocale(QLocale::German, QLocale::Greece) << "de";
        QTest::newRow("C locale") << QLocale::c() << "";
    }

    void localeLanguageName()
    {
        QFETCH(QLocale, locale);
        // Holds the default locale of this moment. The default applies to the whole process, so it
        // is put back before QTEST, which leaves the function when the comparison fails.
        const QLocale before;
        QLocale::setDefault(locale);
        const QString code = WidgetManager::localeLanguageName();
        QLocale::setDefault(before);
        QTEST(code, "code");
    }

    void setupMakesTheDefaultTheCommittedValue()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        QSignalSpy remote(&manager, &WidgetManager::remoteValueChanged);
        QSignalSpy defaults(&manager, &WidgetManager::defaultValueChanged);
        manager.setup(entries(R"([{"value":1,"title":"a"},{"value":3,"title":"c"},{"value":5,"title":"e"}])"), 3);
        QCOMPARE(remote.count(), 1);
        QCOMPARE(defaults.count(), 1);
        QCOMPARE(manager.localValue().toInt(), 3);

        // Setting the values that setup() already stored must stay silent, so both counts remain
        // at 1.
        manager.setRemoteValue(3);
        manager.setDefaultValue(3);
        QCOMPARE(remote.count(), 1);
        QCOMPARE(defaults.count(), 1);

        manager.setLocalValue(5);
        manager.reset();
        QCOMPARE(manager.localValue().toInt(), 3);
        // Committed and default value are both 3 here, so this shows only that each call leaves
        // the changed value; reInitializeRebuildsFromTheCommittedValue tells the two apart.
        manager.setLocalValue(1);
        manager.setDefault();
        QCOMPARE(manager.localValue().toInt(), 3);
    }

    void cleanCommitsTheLocalValue()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(R"([{"value":1,"title":"a"},{"value":2,"title":"b"}])"), 1);
        manager.setLocalValue(2);
        manager.clean();
        QCOMPARE(manager.remoteValue().toInt(), 2);
        // The committed text is the title of the entry whose value is 2.
        QCOMPARE(manager.remoteText(), QStringLiteral("b"));
        // Going back to 2 and not to the default 1 proves that clean() moved the point to which
        // reset() returns.
        manager.reset();
        QCOMPARE(manager.localValue().toInt(), 2);
    }

    // The committed value takes the default's place in a rebuild; the shown value survives it.
    void reInitializeRebuildsFromTheCommittedValue()
    {
        QWidget parent;
        ComboBoxManager manager(&parent, nullptr);
        manager.setup(entries(R"([{"value":3,"title":"c"},{"value":7,"title":"g"},{"value":9,"title":"i"}])"), 3);
        // Three distinct values, 3 from setup, 7 committed and 9 shown, make it visible which one
        // ends up where: 7 becomes the default and 9 stays in the editor.
        manager.setRemoteValue(7);
        manager.setLocalValue(9);
        manager.reInitialize();
        QCOMPARE(manager.defaultValue().toInt(), 7);
        QCOMPARE(manager.localValue().toInt(), 9);
        manager.setDefault();
        QCOMPARE(manager.localValue().toInt(), 7);
    }

    void editorIsDeletedWithTheManager()
    {
        QWidget parent;
        auto *manager = new ComboBoxManager(&parent, nullptr);
        // Taken before the delete, since the manager cannot be asked afterwards; QPointer turns
        // null by itself once the widget is destroyed.
        QPointer<QWidget> editor = manager->widget();
        delete manager;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor.isNull());
    }
};

// The application object made here is needed before any QWidget can be constructed.
QTEST_MAIN(TestWidgetManager)
#include "tst_widgetmanager.moc"
