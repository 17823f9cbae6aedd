/*
 * Checks how the EDM page shows its two group boxes, keeps its delays and reports changes. Each
 * test builds its own page, drives it through the public setters and compares the getters with the
 * child widgets, which are looked up by object name. Signal spies tell changes that must be
 * announced from those that must stay silent.
 */
#include "settings/pages/edmsettingwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

QGroupBox *edmGroup(const QWidget &page, const char *name)
{
    return page.findChild<QGroupBox *>(QLatin1String(name));
}

QComboBox *edmCombo(const QWidget &page, const char *name)
{
    return page.findChild<QComboBox *>(QLatin1String(name));
}

} // namespace

class TestEDMSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshPage()
    {
        EDMSettingWidget page;
        QGroupBox *first = edmGroup(page, "groupEDM1");
        QCOMPARE(first->title(), QStringLiteral("EDM settings (Enabled)"));
        QVERIFY(!first->isCheckable());
        QVERIFY(!first->isHidden());
        QVERIFY(edmGroup(page, "groupEDM2")->isHidden());
        // The getters give combo box indexes, not milliseconds: index 0 reads 90 ms in the
        // on-delay box and 300 ms in the off-delay box.
        QCOMPARE(page.onDelay(Protection1), 0);
        QCOMPARE(page.offDelay(Protection1), 0);
        QCOMPARE(edmCombo(page, "edm1OnDelay")->currentText(), QStringLiteral("90 ms"));
        QCOMPARE(edmCombo(page, "edm1OffDelay")->currentText(), QStringLiteral("300 ms"));
        QCOMPARE(page.onDelay(Protection3), 2);
        QCOMPARE(page.offDelay(Protection3), 0);
        // The title says Enabled although the getter reports unchecked: the box is not checkable
        // here, so the two are independent.
        QVERIFY(!page.isEdm1Checked());

        QSignalSpy enabled(&page, &EDMSettingWidget::actualEdm1Enabled);
        // Even a request for no dual protection adds the "Protection 1 - " prefix, which a page
        // that was never asked lacks.
        page.requestDualProtection(false);
        QCOMPARE(first->title(), QStringLiteral("Protection 1 - EDM settings (Enabled)"));
        QCOMPARE(enabled.count(), 0);
    }

    void dualProtectionLook()
    {
        EDMSettingWidget page;
        QSignalSpy first(&page, &EDMSettingWidget::actualEdm1Enabled);
        QSignalSpy second(&page, &EDMSettingWidget::actualEdm2Enabled);
        page.requestDualProtection(true);
        for (const char *name : {"groupEDM1", "groupEDM2"}) {
            QGroupBox *box = edmGroup(page, name);
            QVERIFY(!box->isHidden());
            QVERIFY(box->isCheckable());
            QVERIFY(!box->isChecked());
            QVERIFY(box->title().endsWith(QStringLiteral(" (Disabled)")));
        }
        // This setter ticks both boxes but leaves the titles at Disabled and emits neither signal.
        page.setActualEdmChecked(true);
        QVERIFY(page.isEdm1Checked());
        QVERIFY(page.isEdm2Checked());
        QVERIFY(edmGroup(page, "groupEDM1")->title().endsWith(QStringLiteral(" (Disabled)")));
        QCOMPARE(first.count() + second.count(), 0);
    }

    void delaySetters()
    {
        EDMSettingWidget page;
        QSignalSpy spy(&page, &EDMSettingWidget::actualEdm2OnDelayChanged);
        page.setOnDelay2(1);
        QCOMPARE(edmCombo(page, "edm2OnDelay")->currentText(), QStringLiteral("120 ms"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        // Setting the same index again must not emit: the count stays at 1.
        page.setOnDelay2(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page.onDelay(Protection2), 1);
    }

    void languageChangeKeepsChoices()
    {
        EDMSettingWidget page;
        page.requestDualProtection(true);
        page.setActualEdmChecked(true);
        // The on and off delays differ within each protection and between the two, so a mix-up
        // while the texts are rebuilt would show.
        page.setOnDelay1(1);
        page.setOffDelay1(2);
        page.setOnDelay2(2);
        page.setOffDelay2(1);
        page.setEdmChecked(Protection2, false);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The language change reaches the page as a posted event, so the title is read only after
        // the event loop has run.
        QApplication::processEvents();
        const QString title = edmGroup(page, "groupEDM2")->title();
        // Translator and locale go back before the comparisons, because a failed QCOMPARE leaves
        // the function at once.
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(page.onDelay(Protection1), 1);
        QCOMPARE(page.offDelay(Protection1), 2);
        QCOMPARE(page.onDelay(Protection2), 2);
        QCOMPARE(page.offDelay(Protection2), 1);
        QVERIFY(page.isEdm1Checked());
        QVERIFY(!page.isEdm2Checked());
        QVERIFY(!title.isEmpty());
        QVERIFY(!title.startsWith(QStringLiteral("Protection")));
    }
};

QTEST_MAIN(TestEDMSettingWidget)
#include "tst_edmsettingwidget.moc"
