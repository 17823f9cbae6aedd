/*
 * Fills the JSON-driven selector widgets and checks what they report: current value, selected
 * title, combo box entries and change signals. Most cases pass a small inline list through
 * setModel and then look inside the widget for its combo box. The last case takes its list from
 * PluginsManager while a ShippedDefinition is alive, and picks entries by keyboard. Titles depend
 * on the process-wide default locale, so the language cases set it before the titles are built.
 */
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "settings/widgets/widgetmanager.h"
#include "shippeddefinitions.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object, so a typo in a list below shows up as a refused
// description, not as a parse error.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Entries come back in row order. A selector that has no combo box gives an empty list.
QStringList texts(const QWidget &selector)
{
    QStringList list;
    if (auto *combo = selector.findChild<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
    }
    return list;
}

// The default value 2 sits in row 1, so a mix-up of value and row gives a wrong result.
const QByteArray versionsA = R"({"widget_type":"combobox","default_version":2,"versions":[
    {"value":1,"title":{"en":"Ver1.0","ja":"版1.0"}},{"value":2,"title":{"en":"Ver1.1","ja":"版1.1"}}]})";
// Shares no value or title with versionsA, so leftovers from one list are recognisable in the
// other.
const QByteArray versionsB = R"({"widget_type":"combobox","default_version":8,"versions":[
    {"value":7,"title":{"en":"Ver2.4"}},{"value":8,"title":{"en":"Ver2.4 Lowcost"}},{"value":9,"title":{"en":"Ver3"}}]})";
const QByteArray models = R"({"widget_type":"combobox","default_model":2,"sensor_models":[
    {"value":0,"title":{"en":"RV"}},{"value":1,"title":{"en":"MZC"}},{"value":2,"title":{"en":"RVA"}}]})";

} // namespace

// Qt Test runs the private slots as test cases; a slot ending in _data supplies the rows for the
// slot it is named after.
class TestJsonListSelector : public QObject
{
    Q_OBJECT

private slots:
    void withoutAdapterShowsNothing()
    {
        VersionSelectionWidget selector;
        QSignalSpy changed(&selector, &VersionSelectionWidget::versionSelectionChanged);
        QCOMPARE(selector.currentValue(), -1);
        QCOMPARE(selector.selectedTitle(), QString());
        selector.setVersionSelection(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!selector.findChild<QComboBox *>());
    }

    void incompleteDescriptionIsRefused_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("widget type") << "widget_type";
        QTest::newRow("entry array") << "versions";
        QTest::newRow("default") << "default_version";
    }

    void incompleteDescriptionIsRefused()
    {
        QFETCH(QString, missing);
        QJsonObject incomplete = object(versionsB);
        // Only this local copy loses the key, so the other two stay present and each row tests one
        // missing key.
        incomplete.remove(missing);

        VersionSelectionWidget fresh;
        fresh.setModel(incomplete);
        QCOMPARE(fresh.currentValue(), -1);

        VersionSelectionWidget filled;
        filled.setModel(object(versionsA));
        // Attached after the first fill, so only a signal caused by the refused description would
        // be counted.
        QSignalSpy changed(&filled, &VersionSelectionWidget::versionSelectionChanged);
        filled.setModel(incomplete);
        QCOMPARE(texts(filled), (QStringList{"Ver1.0", "Ver1.1"}));
        QCOMPARE(filled.currentValue(), 2);
        QCOMPARE(changed.count(), 0);
    }

    void unknownWidgetTypeBuildsNothing()
    {
        QJsonObject description = object(versionsA);
        // Replaces the existing type with one that differs only in case: the type name has to
        // match exactly.
        description.insert(QStringLiteral("widget_type"), QStringLiteral("ComboBox"));
        VersionSelectionWidget selector;
        selector.setModel(description);
        QCOMPARE(selector.currentValue(), -1);
        QVERIFY(!selector.adapter());
    }

    void secondListRefillsTheSameAdapter()
    {
        VersionSelectionWidget selector;
        // Attached before the first fill, because selecting the default entry must itself be
        // announced, here with the value 2.
        QSignalSpy changed(&selector, &VersionSelectionWidget::versionSelectionChanged);
        selector.setModel(object(versionsA));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toInt(), 2);
        WidgetManager *adapter = selector.adapter();
        QVERIFY(adapter);

        selector.setModel(object(versionsB));
        QCOMPARE(selector.adapter(), adapter);
        // A second combo box here would mean the refill built new widgets beside the old ones.
        QCOMPARE(selector.findChildren<QComboBox *>().size(), 1);
        QCOMPARE(texts(selector), (QStringList{"Ver2.4", "Ver2.4 Lowcost", "Ver3"}));
        // The previous row (1) is kept by position.
        QCOMPARE(selector.currentValue(), 8);
        QCOMPARE(selector.selectedTitle(), QStringLiteral("Ver2.4 Lowcost"));
        QCOMPARE(changed.last().first().toInt(), 8);
    }

    void signalFollowsAChangedSelectionOnly()
    {
        ModelSelectionWidget selector;
        selector.setModel(object(models));
        QCOMPARE(selector.currentValue(), 2);
        QSignalSpy changed(&selector, &ModelSelectionWidget::modelSelectionChanged);
        // RVA is already current as the list's default, so setting it again must stay silent.
        selector.setModelSelection(SensorTypeInformation::RVA);
        QCOMPARE(changed.count(), 0);
        selector.setModelSelection(SensorTypeInformation::MZC);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<SensorTypeInformation::SensorModel>(), SensorTypeInformation::MZC);
        // Changes the combo box directly, bypassing setModelSelection; row 0 holds the value 0,
        // and the signal must still follow.
        selector.findChild<QComboBox *>()->setCurrentIndex(0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(selector.currentValue(), 0);
    }

    void languageChangeRetitles()
    {
        VersionSelectionWidget selector;
        selector.setModel(object(versionsA));
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&selector, &change);
        // sendEvent returns only after the event is handled, so the locale can be reset at once.
        // Doing it before the checks matters because a failing QCOMPARE leaves the function.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(texts(selector), (QStringList{QString::fromUtf8("版1.0"), QString::fromUtf8("版1.1")}));
        QCOMPARE(selector.selectedTitle(), QString::fromUtf8("版1.1"));
    }
    void shippedVersionNamesItsFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("title");
        // The firmware each version code stands for: the RV codes 0 to 4 are the firmware 1.00,
        // the other 1.x, 2.0.x, 2.1.x and 2.2.x (the connection's version rule and the
        // unsupported-settings checks name them so).
        QTest::newRow("RV 0") << 0 << 0 << "Ver1.00";
        QTest::newRow("RV 1") << 0 << 1 << "Ver1.0.X";
        QTest::newRow("RV 2") << 0 << 2 << "Ver2.0.X";
        QTest::newRow("RV 3") << 0 << 3 << "Ver2.1.X";
        QTest::newRow("RV 4") << 0 << 4 << "Ver2.2.X";
        QTest::newRow("RV 5") << 0 << 5 << "Ver2.3.X";
        QTest::newRow("RV 6") << 0 << 6 << "Ver2.3.X Lowcost";
        QTest::newRow("RV 7") << 0 << 7 << "Ver2.4.X";
        QTest::newRow("RV 8") << 0 << 8 << "Ver2.4.X Lowcost";
        QTest::newRow("MZC 1") << 1 << 1 << "Ver1.0.X";
        QTest::newRow("RVA 1") << 2 << 1 << "Ver1.0.X";
        QTest::newRow("RVA 2") << 2 << 2 << "Ver1.1.X";
    }

    // The shipped version lists name every version code after the firmware it stands for, in
    // every language, so that the firmware the user picks is the one configured for.
    void shippedVersionNamesItsFirmware()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QString, title);
        // Named so that it lives until the function ends, across all the locales below.
        const ShippedDefinition shipped(model, version);
        for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Chinese, QLocale::China)}) {
            QLocale::setDefault(locale);
            VersionSelectionWidget selector;
            selector.setModel(PluginsManager::instance()->versionSettings());
            selector.show();
            QVERIFY(QTest::qWaitForWindowExposed(&selector));
            auto *combo = selector.findChild<QComboBox *>();
            QVERIFY(combo);
            // findText matches the whole text by default, so "Ver2.3.X" does not find "Ver2.3.X
            // Lowcost".
            const int row = combo->findText(title);
            // The data row's name does not tell the locale, so the failure message adds it.
            QVERIFY2(row >= 0, qPrintable(locale.name() + QLatin1Char(' ') + title));
            // The user picks the entry with the keyboard: Home, then Down to its row.
            combo->setFocus();
            // Home starts from row 0 whatever was preselected, so an entry in row 3 takes exactly
            // three Down presses.
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < row; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(selector.selectedTitle(), title);
            QCOMPARE(selector.currentValue(), version);
        }
    }
};

QTEST_MAIN(TestJsonListSelector)
#include "tst_jsonlistselector.moc"
