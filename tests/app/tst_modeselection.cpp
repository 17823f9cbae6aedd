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
        QSignalSpy edition(&bar, &ModeSelection::editionToggled);
        QSignalSpy monitor(&bar, &ModeSelection::monitorToggled);
        QTest::mouseClick(bar.findChild<QPushButton *>("configuration"), Qt::LeftButton);
        QTest::mouseClick(bar.findChild<QPushButton *>("monitor"), Qt::LeftButton);
        QVERIFY(bar.isMonitorChecked());
        QVERIFY(!bar.isConfigurationChecked());
        QCOMPARE(edition.count(), 2);
        QCOMPARE(edition.last().first().toBool(), false);
        QCOMPARE(monitor.count(), 1);
        // Clicking the checked button keeps it checked.
        QTest::mouseClick(bar.findChild<QPushButton *>("monitor"), Qt::LeftButton);
        QVERIFY(bar.isMonitorChecked());
    }

    void silentChangesRunNoHandler_data()
    {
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
        QSignalSpy diagnostic(&bar, &ModeSelection::diagnosticToggled);
        QTest::mouseClick(bar.findChild<QPushButton *>("diagnostic"), Qt::LeftButton);
        QCOMPARE(diagnostic.count(), 1);
    }

    void diagnosticCanBeHidden()
    {
        ModeSelection bar;
        bar.setDiagnosticVisible(false);
        QVERIFY(!bar.isDiagnosticVisibleTo(&bar));
        bar.setDiagnosticVisible(true);
        QVERIFY(bar.isDiagnosticVisibleTo(&bar));
    }
};

QTEST_MAIN(TestModeSelection)
#include "tst_modeselection.moc"
