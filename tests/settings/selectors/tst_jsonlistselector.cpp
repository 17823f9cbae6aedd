#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QStringList texts(const QWidget &selector)
{
    QStringList list;
    if (auto *combo = selector.findChild<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
    }
    return list;
}

const QByteArray versionsA = R"({"widget_type":"combobox","default_version":2,"versions":[
    {"value":1,"title":{"en":"Ver1.0","ja":"版1.0"}},{"value":2,"title":{"en":"Ver1.1","ja":"版1.1"}}]})";
const QByteArray versionsB = R"({"widget_type":"combobox","default_version":8,"versions":[
    {"value":7,"title":{"en":"Ver2.4"}},{"value":8,"title":{"en":"Ver2.4 Lowcost"}},{"value":9,"title":{"en":"Ver3"}}]})";
const QByteArray models = R"({"widget_type":"combobox","default_model":2,"sensor_models":[
    {"value":0,"title":{"en":"RV"}},{"value":1,"title":{"en":"MZC"}},{"value":2,"title":{"en":"RVA"}}]})";

} // namespace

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
        incomplete.remove(missing);

        VersionSelectionWidget fresh;
        fresh.setModel(incomplete);
        QCOMPARE(fresh.currentValue(), -1);

        VersionSelectionWidget filled;
        filled.setModel(object(versionsA));
        QSignalSpy changed(&filled, &VersionSelectionWidget::versionSelectionChanged);
        filled.setModel(incomplete);
        QCOMPARE(texts(filled), (QStringList{"Ver1.0", "Ver1.1"}));
        QCOMPARE(filled.currentValue(), 2);
        QCOMPARE(changed.count(), 0);
    }

    void unknownWidgetTypeBuildsNothing()
    {
        QJsonObject description = object(versionsA);
        description.insert(QStringLiteral("widget_type"), QStringLiteral("ComboBox"));
        VersionSelectionWidget selector;
        selector.setModel(description);
        QCOMPARE(selector.currentValue(), -1);
        QVERIFY(!selector.adapter());
    }

    void secondListRefillsTheSameAdapter()
    {
        VersionSelectionWidget selector;
        QSignalSpy changed(&selector, &VersionSelectionWidget::versionSelectionChanged);
        selector.setModel(object(versionsA));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toInt(), 2);
        WidgetManager *adapter = selector.adapter();
        QVERIFY(adapter);

        selector.setModel(object(versionsB));
        QCOMPARE(selector.adapter(), adapter);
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
        selector.setModelSelection(SensorTypeInformation::RVA);
        QCOMPARE(changed.count(), 0);
        selector.setModelSelection(SensorTypeInformation::MZC);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<SensorTypeInformation::SensorModel>(), SensorTypeInformation::MZC);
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
        QLocale::setDefault(QLocale::c());
        QCOMPARE(texts(selector), (QStringList{QString::fromUtf8("版1.0"), QString::fromUtf8("版1.1")}));
        QCOMPARE(selector.selectedTitle(), QString::fromUtf8("版1.1"));
    }
};

QTEST_MAIN(TestJsonListSelector)
#include "tst_jsonlistselector.moc"
