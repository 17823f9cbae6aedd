/*
 * Drives the reference monitor settings page with small JSON blocks and checks what a user and the
 * rest of the program would see of it. Blocks go in through setModel and values through the
 * setters; the tests then read getters, signal spies and child widgets looked up by object name.
 * Those names are therefore part of what is tested: the lookups are mostly used without a null
 * check, so a renamed child ends the run in a crash instead of a failed comparison.
 */
#include "settings/pages/referencemonitorsettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object, so a slip in a test's JSON reaches the page as a
// block without keys and not as an error.
QJsonObject referenceJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

QByteArray responseTime(const char *visible = "true")
{
    // The argument is pasted in as raw JSON: true makes a boolean, while "\"true\"" with its inner
    // quotes makes a string.
    return QByteArray(R"({"widget_type": "ComboBox", "title": {"en": "Response time of the reference", "de": "Ansprechzeit"},
        "default_value": 0, "visible": )") + visible + R"(, "values": [{"value": 0, "title": "1 sec"},
        {"value": 1, "title": "Off response time"}, {"value": 2, "title": "other"}]})";
}

QLabel *referenceLabel(const QWidget &page, const char *name)
{
    return page.findChild<QLabel *>(QLatin1String(name));
}

bool referenceShown(const QWidget &page, const char *name)
{
    // isHidden looks at the widget's own flag and so works on a page that was never shown, where
    // isVisible would be false throughout.
    return !page.findChild<QWidget *>(QLatin1String(name))->isHidden();
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data.
class TestReferenceMonitorSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void blockKeys_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("warning");
        QTest::newRow("everything") << QByteArray(R"({"response_time": )" + responseTime() + R"(, "warningText": true})")
                                    << true << true << true;
        // A missing description builds no editor but leaves the row shown, unlike the next case,
        // where a description without "visible" builds the editor and hides the row.
        QTest::newRow("no response time") << QByteArray(R"({"warningText": false})") << false << true << false;
        QTest::newRow("no visible") << QByteArray(R"({"response_time": {"widget_type": "combobox", "values": [{"value": 0, "title": "a"},
            {"value": 1, "title": "b"}]}})")
                                    << true << false << false;
        // Only a JSON boolean counts as true, so the string here hides the row and the number 1
        // below hides the warning.
        QTest::newRow("visible as text") << QByteArray(R"({"response_time": )" + responseTime("\"true\"") + "}")
                                         << true << false << false;
        QTest::newRow("warning as number") << QByteArray(R"({"warningText": 1})") << false << true << false;
        QTest::newRow("unknown kind") << QByteArray(R"({"response_time": {"widget_type": "dial", "visible": true,
            "values": [{"value": 1, "title": "x"}]}})") << false << true << false;
    }

    void blockKeys()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, editor);
        ReferenceMonitorSettingWidget page;
        page.setModel(referenceJson(block));
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("responseTimeWidget"))->findChild<QComboBox *>() != nullptr,
                 editor);
        QTEST(referenceShown(page, "responseTimeWidget"), "row");
        QTEST(referenceShown(page, "warningWidget"), "warning");
        if (!editor)
            QCOMPARE(referenceLabel(page, "responseTimeLabel")->text(), QStringLiteral("Response time"));
        // Without an editor the setter has nothing to change, and the getter answers OneSecond.
        page.setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
        QCOMPARE(page.responseTime(),
                 editor ? ReferenceMonitorSetting::ActiveResponseTime : ReferenceMonitorSetting::OneSecond);
    }

    void tolerance()
    {
        ReferenceMonitorSettingWidget page;
        QCOMPARE(page.tolerance(), 100);
        // Moves off 100 first, so that the clamped 50 is a real change: 500 becomes 100 with one
        // signal carrying 100, and setting 100 again stays silent.
        page.setTolerance(500);
        QSignalSpy spy(&page, &ReferenceMonitorSettingWidget::actualToleranceChanged);
        page.setTolerance(50);
        QCOMPARE(page.tolerance(), 100);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 100);
        page.setTolerance(100);
        QCOMPARE(spy.count(), 1);
        page.setTolerance(20000);
        QCOMPARE(page.tolerance(), 10000);

        page.show();
        auto *box = page.findChild<QSpinBox *>(QStringLiteral("tolerance"));
        box->setFocus();
        // The selection makes the typed digits replace the 10000 left by the previous step; Return
        // then commits 2500.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2500"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(page.tolerance(), 2500);
        QCOMPARE(spy.last().at(0).toInt(), 2500);
    }

    void responseTimeValues()
    {
        ReferenceMonitorSettingWidget page;
        QSignalSpy spy(&page, &ReferenceMonitorSettingWidget::responseTimeChanged);
        page.setModel(referenceJson(R"({"response_time": )" + responseTime() + "}"));
        const int afterFirst = spy.count();
        QVERIFY(afterFirst >= 1);
        page.findChild<QWidget *>(QStringLiteral("responseTimeWidget"))->findChild<QComboBox *>()->setCurrentIndex(2);
        // Entry 2 has no enumerator: the typed getter falls back to OneSecond while
        // responseTimeValue still gives the raw 2.
        QCOMPARE(page.responseTime(), ReferenceMonitorSetting::OneSecond);
        QCOMPARE(page.responseTimeValue(), 2);
        spy.clear();
        // Applying the same block again keeps the chosen 2 instead of going back to the default 0,
        // and reports it once more.
        page.setModel(referenceJson(R"({"response_time": )" + responseTime() + "}"));
        QVERIFY(spy.count() >= 1);
        // The value travels as the enumeration type even where it names no enumerator.
        QCOMPARE(int(spy.last().at(0).value<ReferenceMonitorSetting::ResponseTimeType>()), 2);
        QCOMPARE(page.responseTimeValue(), 2);
    }

    void warningText()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ReferenceMonitorSettingWidget page;
        page.setModel(referenceJson(R"({"response_time": )" + responseTime() + R"(, "warningText": true})"));
        const QString english = referenceLabel(page, "warningLabel")->text();
        // Each skip count k is paired with the factor k + 1, from 0 with x 1 up to 3 with x 4.
        for (int k = 0; k < 4; ++k)
            QVERIFY(english.contains(QStringLiteral("Scan skip count %1: Response time setting x %2").arg(k).arg(k + 1)));
        QCOMPARE(english.count(QLatin1Char('\n')), 7);
        QCOMPARE(referenceLabel(page, "responseTimeLabel")->text(), QStringLiteral("Response time of the reference"));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // QApplication posts the language change to its top-level windows, so the page takes the
        // new texts only once events are processed.
        QApplication::processEvents();
        // The texts are copied now and compared after the translator and locale are put back,
        // because a failing check leaves the function at once and would pass German on to the next
        // test.
        const QString translated = referenceLabel(page, "warningLabel")->text();
        const QString label = referenceLabel(page, "responseTimeLabel")->text();
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QVERIFY(!translated.contains(QStringLiteral("Scan skip count")));
        QCOMPARE(translated.count(QLatin1Char('\n')), 7);
        QCOMPARE(label, QStringLiteral("Ansprechzeit"));
    }

    void shippedDefinitions_data() { addShippedVersionRows(); }

    void shippedDefinitions()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("reference_monitor"));
        QVERIFY(!block.isEmpty());
        ReferenceMonitorSettingWidget page;
        page.setModel(block);
        // toBool gives false for a missing key, which matches the hidden row expected in the "no
        // visible" case.
        const bool visible = block.value(QStringLiteral("response_time")).toObject().value(QStringLiteral("visible")).toBool();
        QCOMPARE(referenceShown(page, "responseTimeWidget"), visible);
        QCOMPARE(referenceLabel(page, "responseTimeLabel")->text(), QStringLiteral("Response time"));
        page.setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
        // This holds only with an editor in place, so it also proves that each definition tested
        // here describes one of a known kind.
        QCOMPARE(page.responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
        QCOMPARE(referenceShown(page, "warningWidget"), block.value(QStringLiteral("warningText")).toBool());
    }
};

QTEST_MAIN(TestReferenceMonitorSettingWidget)
#include "tst_referencemonitorsettingwidget.moc"
