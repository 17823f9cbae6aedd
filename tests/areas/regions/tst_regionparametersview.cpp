/*
 * Checks the binding between a RegionParams set and the combo boxes RegionParametersView builds
 * from the set's JSON field list. Values flow from the set to the boxes silently, while a pick by
 * keyboard flows back to the set and is announced through onDelayChanged or offDelayChanged. Most
 * tests build a set with makeParams, bind it with setRegionParams and reach the boxes through
 * comboOf. The rest covers empty sets, refused values, unknown keys, the look of the fields and a
 * change of language.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "areas/regions/regionparametersview.h"
#include "model/regions/regionparams.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"

namespace {

// Malformed JSON gives a null document and so an empty array: a typing error in a field list shows
// up as missing fields, not as a parse error.
QJsonArray parseModel(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// On delay 0/100/200, off delay 2/4/6: combo boxes the container builds and the set accepts.
const char *DelayFields = R"([
    { "name": "OnDelay", "widget_type": "combobox", "title": "On delay", "default_value": 0,
      "values": [ { "value": 0, "title": "0" }, { "value": 100, "title": "100" }, { "value": 200, "title": "200" } ] },
    { "name": "OffDelay", "widget_type": "combobox", "title": "Off delay", "default_value": 2,
      "values": [ { "value": 2, "title": "2" }, { "value": 4, "title": "4" }, { "value": 6, "title": "6" } ] }
])";

QSharedPointer<RegionParams> makeParams(const char *json)
{
    auto params = QSharedPointer<RegionParams>::create();
    params->setModel(parseModel(json));
    return params;
}

// Searches the container's present records on every call. A new field list rebuilds the fields, so
// a box fetched earlier must not be used after that; call this again. Returns null when the name
// has no field or the field holds no combo box.
QComboBox *comboOf(RegionParametersView &view, const char *name)
{
    const QList<ParameterRecord> records = view.container()->parameterRecords();
    for (const ParameterRecord &record : records)
        if (record.name == name && record.field)
            return record.field->findChild<QComboBox *>();
    return nullptr;
}

// Picks the entry of the combo box by keyboard, as a user would.
void pick(QComboBox *box, int index)
{
    // A null box fails the test here, but QVERIFY returns from this helper only and the calling
    // test runs on.
    QVERIFY(box);
    box->setFocus();
    // One key press per row, so a walk over several rows edits the value at each row on the way;
    // callers therefore look at the last announcement. The index must be an existing row: on the
    // last row the Down key changes nothing and the loop would not end.
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace

class TestRegionParametersView : public QObject
{
    Q_OBJECT

private slots:
    void bindsBothWays();
    void regionValuesAnnounceNoDelay();
    void emptyModelKeepsPreviousBinding();
    void refusedOffDelayStillAnnounced();
    void unknownKeyIgnored();
    void fieldsHaveNoResetOrDefaultButtons();
    void warningAndTitleFollowLanguage();
};

void TestRegionParametersView::bindsBothWays()
{
    RegionParametersView view;
    view.show();
    auto params = makeParams(DelayFields);
    // 4 is not the default of 2, so the box can show it only if binding takes over the set's
    // value.
    params->setValue(QStringLiteral("OffDelay"), 4);
    view.setRegionParams(params);

    QComboBox *on = comboOf(view, "OnDelay");
    QComboBox *off = comboOf(view, "OffDelay");
    QVERIFY(on && off);
    QCOMPARE(off->currentText(), QStringLiteral("4"));

    // Region to fields.
    params->setValue(QStringLiteral("OnDelay"), 200);
    QCOMPARE(on->currentText(), QStringLiteral("200"));

    // Fields to region, with the delay announced as a number.
    QSignalSpy onSpy(&view, &RegionParametersView::onDelayChanged);
    // The spies start after the change made through the set, so they record the picks alone.
    QSignalSpy offSpy(&view, &RegionParametersView::offDelayChanged);
    // From 200 in row 2 up to 100 in row 1: a single key press.
    pick(on, 1);
    QCOMPARE(params->value(QStringLiteral("OnDelay")).toInt(), 100);
    QVERIFY(!onSpy.isEmpty());
    QCOMPARE(onSpy.last().at(0).toInt(), 100);
    pick(off, 2);
    QCOMPARE(params->value(QStringLiteral("OffDelay")).toInt(), 6);
    QCOMPARE(offSpy.last().at(0).toInt(), 6);

    view.setWarningVisible(true);
    view.resize(261, view.sizeHint().height());
    // The picture is saved only when the environment names a folder; otherwise the test ends here.
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(view.grab().save(folder + QStringLiteral("/regionparametersview.png")));
}

void TestRegionParametersView::regionValuesAnnounceNoDelay()
{
    // Values that come from the region are shown, not edits: they announce no delay, which the
    // regions page would otherwise hand on to other regions.
    RegionParametersView view;
    view.show();
    // Created before the first binding, so that an announcement made while fields are built or
    // filled would be counted as well.
    QSignalSpy onSpy(&view, &RegionParametersView::onDelayChanged);
    QSignalSpy offSpy(&view, &RegionParametersView::offDelayChanged);
    auto first = makeParams(DelayFields);
    first->setValue(QStringLiteral("OnDelay"), 100);
    first->setValue(QStringLiteral("OffDelay"), 4);
    view.setRegionParams(first);
    auto second = makeParams(DelayFields);
    second->setValue(QStringLiteral("OnDelay"), 200);
    second->setValue(QStringLiteral("OffDelay"), 6);
    view.setRegionParams(second);
    // Changes the set while it is bound, the third way for a value to reach the fields besides the
    // first binding and the switch to another set.
    second->setValue(QStringLiteral("OnDelay"), 0);
    QCOMPARE(comboOf(view, "OnDelay")->currentText(), QStringLiteral("0"));
    QCOMPARE(comboOf(view, "OffDelay")->currentText(), QStringLiteral("6"));
    QCOMPARE(onSpy.count(), 0);
    QCOMPARE(offSpy.count(), 0);
    // The boxes went on to the second set's values; the first set must not have received them.
    QCOMPARE(first->value(QStringLiteral("OnDelay")).toInt(), 100);
    QCOMPARE(first->value(QStringLiteral("OffDelay")).toInt(), 4);

    // A new field list for the region rebuilds the fields: no edit either.
    second->setModel(parseModel(R"([
        { "name": "OnDelay", "widget_type": "combobox", "title": "On delay", "default_value": 100,
          "values": [ { "value": 0, "title": "0" }, { "value": 100, "title": "100" } ] },
        { "name": "OffDelay", "widget_type": "combobox", "title": "Off delay", "default_value": 4,
          "values": [ { "value": 2, "title": "2" }, { "value": 4, "title": "4" }, { "value": 6, "title": "6" } ] } ])"));
    // Two entries instead of three show that the fields were rebuilt. The new defaults, 100 and 4,
    // differ from the stored 0 and 6, so falling back to defaults would be noticed below.
    QCOMPARE(comboOf(view, "OnDelay")->count(), 2);
    QCOMPARE(second->value(QStringLiteral("OnDelay")).toInt(), 0);
    QCOMPARE(second->value(QStringLiteral("OffDelay")).toInt(), 6);
    QCOMPARE(comboOf(view, "OffDelay")->currentText(), QStringLiteral("6"));
    QCOMPARE(onSpy.count(), 0);
    QCOMPARE(offSpy.count(), 0);

    // A user's pick still does.
    pick(comboOf(view, "OffDelay"), 0);
    QCOMPARE(second->value(QStringLiteral("OffDelay")).toInt(), 2);
    QVERIFY(!offSpy.isEmpty()); // one per step of the keyboard walk
    QCOMPARE(offSpy.last().at(0).toInt(), 2);
}

void TestRegionParametersView::emptyModelKeepsPreviousBinding()
{
    RegionParametersView view;
    auto params = makeParams(DelayFields);
    params->setValue(QStringLiteral("OffDelay"), 6);
    view.setRegionParams(params);

    // Two forms of having nothing to show, a set without fields and a null pointer, must both
    // leave the earlier set bound.
    auto empty = QSharedPointer<RegionParams>::create();
    view.setRegionParams(empty);
    view.setRegionParams(QSharedPointer<RegionParams>());
    QCOMPARE(view.regionParams(), params);
    QComboBox *off = comboOf(view, "OffDelay");
    QVERIFY(off);
    QCOMPARE(off->currentText(), QStringLiteral("6"));
    // Still bound: the old set keeps feeding the fields.
    params->setValue(QStringLiteral("OffDelay"), 2);
    QCOMPARE(off->currentText(), QStringLiteral("2"));
}

void TestRegionParametersView::refusedOffDelayStillAnnounced()
{
    // The field offers 8, the set allows only 2 and 4.
    RegionParametersView view;
    view.show();
    auto params = makeParams(R"([
        { "name": "OffDelay", "widget_type": "combobox", "default_value": 2,
          "values": [ { "value": 2, "title": "2" }, { "value": 4, "title": "4" } ] } ])");
    view.setRegionParams(params);
    // Replaces the fields behind the set's back. This has to follow setRegionParams, which builds
    // the fields from the set's own list.
    view.container()->setModel(parseModel(R"([
        { "name": "OffDelay", "widget_type": "combobox", "default_value": 2,
          "values": [ { "value": 2, "title": "2" }, { "value": 8, "title": "8" } ] } ])"));
    QSignalSpy offSpy(&view, &RegionParametersView::offDelayChanged);
    QComboBox *off = comboOf(view, "OffDelay");
    QVERIFY(off);
    off->setFocus();
    // One row down, from 2 to 8, the value the set does not know.
    QTest::keyClick(off, Qt::Key_Down);
    QVERIFY(!offSpy.isEmpty());
    QCOMPARE(offSpy.last().at(0).toInt(), 8);
    // The set keeps one of its own values; the announcement is the edit, not the stored value.
    const int stored = params->value(QStringLiteral("OffDelay")).toInt();
    QVERIFY2(stored == 2 || stored == 4, qPrintable(QString::number(stored)));
}

void TestRegionParametersView::unknownKeyIgnored()
{
    RegionParametersView view;
    auto params = makeParams(DelayFields);
    view.setRegionParams(params);
    QSignalSpy offSpy(&view, &RegionParametersView::offDelayChanged);
    // Calls the view directly with a key that has no field. The known key right after it shows
    // that the call does reach a field when there is one.
    view.regionParameterChanged(QStringLiteral("Unknown"), 4);
    view.regionParameterChanged(QStringLiteral("OffDelay"), 4);
    QCOMPARE(comboOf(view, "OffDelay")->currentText(), QStringLiteral("4"));
    QCOMPARE(comboOf(view, "OnDelay")->currentText(), QStringLiteral("0"));
}

void TestRegionParametersView::fieldsHaveNoResetOrDefaultButtons()
{
    RegionParametersView view;
    // isVisible is false for every child of a window that is not shown, so without this the button
    // check below would pass whatever the fields contain.
    view.show();
    view.setRegionParams(makeParams(DelayFields));
    const QList<ParameterRecord> records = view.container()->parameterRecords();
    QCOMPARE(records.size(), 2);
    for (const ParameterRecord &record : records) {
        QVERIFY(record.field);
        QCOMPARE(record.field->dirtyColor(), QColor(Qt::transparent));
        for (QPushButton *button : record.field->findChildren<QPushButton *>())
            QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
    }
}

void TestRegionParametersView::warningAndTitleFollowLanguage()
{
    RegionParametersView view;
    view.show();
    // Found by type alone. That works because no set is bound in this test, so there are no field
    // labels to be found instead.
    QLabel *warning = view.findChild<QLabel *>();
    QGroupBox *group = view.findChild<QGroupBox *>();
    QVERIFY(warning && group);
    QVERIFY(!warning->isVisible());
    view.setWarningVisible(true);
    QVERIFY(warning->isVisible());
    QCOMPARE(group->title(), QStringLiteral("Response time"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // Installing a translator makes the application post language change events to its windows;
    // they have to be delivered before the texts are read.
    QCoreApplication::processEvents();
    // Both texts are copied before the translator is removed, as the removal turns the widgets
    // back. With the checks last, a failing one does not leave the test with German still
    // installed.
    const QString title = group->title();
    const QString text = warning->text();
    QCoreApplication::removeTranslator(&german);
    QVERIFY(!title.isEmpty() && title != QLatin1String("Response time"));
    QVERIFY(!text.isEmpty() && !text.startsWith(QLatin1String("Warning:")));
}

QTEST_MAIN(TestRegionParametersView)
#include "tst_regionparametersview.moc"
