/*
 * Clicks and sets the modes of a ModeSelection bar and checks which of its four push buttons,
 * found by object name, end up enabled, checked or visible. Each test builds its own bar, so no
 * state passes from one to the next. Signal spies count the toggled signals that clicks and
 * setters cause. Two of the tests take rows from a _data method, which run the same body with the
 * silent flag on and off.
 */
#include "app/mainwindow/modeselection.h"

#include <QPushButton>
#include <QtTest>

class TestModeSelection : public QObject
{
    Q_OBJECT

private slots:
    void startsWithConfigurationAndMonitorUsable()
    {
        ModeSelection bar;
        QVERIFY(bar.findChild<QPushButton *>("configuration")->isEnabled());
        QVERIFY(bar.findChild<QPushButton *>("monitor")->isEnabled());
        QVERIFY(!bar.findChild<QPushButton *>("report")->isEnabled());
        QVERIFY(!bar.findChild<QPushButton *>("diagnostic")->isEnabled());
        QVERIFY(!bar.isConfigurationChecked() && !bar.isMonitorChecked());
    }

    void buttonsExcludeEachOther()
    {
        ModeSelection bar;
        // The spies have to be connected before the clicks, since a spy records just the signals
        // sent after it is made.
        QSignalSpy edition(&bar, &ModeSelection::editionToggled);
        QSignalSpy monitor(&bar, &ModeSelection::monitorToggled);
        QTest::mouseClick(bar.findChild<QPushButton *>("configuration"), Qt::LeftButton);
        QTest::mouseClick(bar.findChild<QPushButton *>("monitor"), Qt::LeftButton);
        QVERIFY(bar.isMonitorChecked());
        QVERIFY(!bar.isConfigurationChecked());
        // Configuration toggles twice, to true by its own click and to false when the monitor
        // click takes over, so the last argument is false. Monitor toggles once.
        QCOMPARE(edition.count(), 2);
        QCOMPARE(edition.last().first().toBool(), false);
        QCOMPARE(monitor.count(), 1);
        // Clicking the checked button keeps it checked.
        QTest::mouseClick(bar.findChild<QPushButton *>("monitor"), Qt::LeftButton);
        QVERIFY(bar.isMonitorChecked());
    }

    void silentChangesRunNoHandler_data()
    {
        // The emitted column is the number of reportToggled signals that one
        // setReportChecked(true, silent) may cause. The checked state must change in both rows.
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("emitted");
        QTest::newRow("silent") << true << 0;
        QTest::newRow("with signals") << false << 1;
    }

    void silentChangesRunNoHandler()
    {
        QFETCH(bool, silent);
        QFETCH(int, emitted);
        ModeSelection bar;
        QSignalSpy report(&bar, &ModeSelection::reportToggled);
        bar.setReportEnabled(true);
        bar.setReportChecked(true, silent);
        QVERIFY(bar.isReportChecked());
        QCOMPARE(report.count(), emitted);
        // A silent change leaves the signals working afterwards.
        bar.setDiagnosticEnabled(true);
        // The button was enabled above because a disabled one ignores the click. A silent change
        // that left the signals blocked would give a count of 0 here.
        QSignalSpy diagnostic(&bar, &ModeSelection::diagnosticToggled);
        QTest::mouseClick(bar.findChild<QPushButton *>("diagnostic"), Qt::LeftButton);
        QCOMPARE(diagnostic.count(), 1);
    }

    // The checked button of the exclusive bar can still be unchecked by the window, so that
    // no mode stays selected (the start page relies on it).
    void uncheckingLeavesNoModeSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("silent");
        // Four buttons with two silent values give eight rows.
        for (const char *name : {"configuration", "monitor", "report", "diagnostic"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 silent").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 with signals").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << false;
        }
    }

    void uncheckingLeavesNoModeSelected()
    {
        QFETCH(QString, button);
        QFETCH(bool, silent);
        ModeSelection bar;
        bar.setReportEnabled(true);
        // Report and diagnostic start disabled and would ignore the click below, so their rows
        // would fail before reaching the unchecking.
        bar.setDiagnosticEnabled(true);
        auto *pushButton = bar.findChild<QPushButton *>(button);
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QVERIFY(pushButton->isChecked());

        // These spies are made after the click that checked the button, so that toggle is not
        // counted.
        QSignalSpy edition(&bar, &ModeSelection::editionToggled);
        QSignalSpy monitor(&bar, &ModeSelection::monitorToggled);
        QSignalSpy report(&bar, &ModeSelection::reportToggled);
        QSignalSpy diagnostic(&bar, &ModeSelection::diagnosticToggled);
        if (button == QLatin1String("configuration"))
            bar.setConfigurationChecked(false, silent);
        else if (button == QLatin1String("monitor"))
            bar.setMonitorChecked(false, silent);
        else if (button == QLatin1String("report"))
            bar.setReportChecked(false, silent);
        else
            bar.setDiagnosticChecked(false, silent);

        QVERIFY(!bar.isConfigurationChecked());
        QVERIFY(!bar.isMonitorChecked());
        QVERIFY(!bar.isReportChecked());
        QVERIFY(!bar.isDiagnosticChecked());
        // The sum covers the four signals, so a toggle sent by a wrong button fails the row too.
        // Unchecking one button gives 1 with signals and 0 when silent.
        const int toggles = edition.count() + monitor.count() + report.count() + diagnostic.count();
        QCOMPARE(toggles, silent ? 0 : 1);

        // The bar stays exclusive afterwards.
        QTest::mouseClick(bar.findChild<QPushButton *>(QStringLiteral("configuration")), Qt::LeftButton);
        // If unchecking had left the bar non-exclusive, configuration would still be checked
        // beside monitor after this second click.
        QTest::mouseClick(bar.findChild<QPushButton *>(QStringLiteral("monitor")), Qt::LeftButton);
        QVERIFY(bar.isMonitorChecked());
        QVERIFY(!bar.isConfigurationChecked());
    }

    void diagnosticCanBeHidden()
    {
        ModeSelection bar;
        bar.setDiagnosticVisible(false);
        // The bar is not shown in this test, so visibility is asked relative to the bar. A plain
        // visibility check would be false in both halves.
        QVERIFY(!bar.isDiagnosticVisibleTo(&bar));
        bar.setDiagnosticVisible(true);
        QVERIFY(bar.isDiagnosticVisibleTo(&bar));
    }
};

QTEST_MAIN(TestModeSelection)
#include "tst_modeselection.moc"
