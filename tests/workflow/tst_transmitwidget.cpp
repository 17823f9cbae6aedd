#include "workflow/transmit/transmitwidget.h"

#include "handletestsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionfactory.h"
#include "scriptedprompts.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/sensortransmitwidget.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

class TestTransmitWidget : public QObject
{
    Q_OBJECT

private slots:
    void startChoosesThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("scannerTableBuilt");
        QTest::newRow("scanner") << 0 << 0 << true;
        QTest::newRow("files") << 1 << 1 << false;
        QTest::newRow("no such page") << 2 << 0 << false;
    }

    void startChoosesThePage()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        QFETCH(bool, scannerTableBuilt);
        TransmitWidget page;
        QCOMPARE(page.count(), 2);
        QCOMPARE(page.widget(0), page.scannerPage());
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        page.startTransmission(index, &settings, &areas);
        QCOMPARE(page.currentIndex(), shown);
        auto *table = page.scannerPage()->findChild<QTableWidget *>(QStringLiteral("progressTable"));
        QCOMPARE(table->rowCount() > 0, scannerTableBuilt);
    }

    void progressReachesTheScannerPageWhateverShows()
    {
        TransmitWidget page;
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        page.startTransmission(0, &settings, &areas);
        page.startTransmission(1, &settings, &areas);
        QCOMPARE(page.currentIndex(), 1);
        page.completeWriteStartProcess();
        page.updateParametersProgress(12);
        ProgressState *parameters = page.scannerPage()->rowOf(ParametersWrite);
        QCOMPARE(parameters->state(), int(ProgressState::Loading));
        QCOMPARE(parameters->value(), 12);
        QSignalSpy failed(&page, &TransmitWidget::transmissionFailed);
        page.failParametersWrite();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<StateType>(), ParametersWrite);
    }

    // A null scanner changes nothing: the scanner page still cancels the write of the one it had.
    void nullSensorKeepsThePagesScanner()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        TransmitWidget page;
        page.setSensor(h.sensor.get());
        page.setSensor(nullptr);
        QSignalSpy cancel(&page, &TransmitWidget::cancelTriggered);
        QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
        QVERIFY(h.enterSettingMode());
        // A slow scanner: the cancel comes while the write runs.
        h.emulator->setReplyDelay(100);
        QSignalSpy started(h.sensor.get(), &SafetySensor::writingStarted);
        RegionFactory factory;
        SafetyData::SafetySensorSettings settings;
        QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
        QVERIFY(started.wait(5000));
        QVERIFY(QMetaObject::invokeMethod(page.scannerPage(), "triggerCancel"));
        QCOMPARE(cancel.count(), 1);
        // The write sequence ends the flash write with a discard.
        auto discarded = [&ended] {
            for (const QList<QVariant> &args : ended)
                if (args.first().value<SafetyProtocolCommand::ConfirmStatus>() == SafetyProtocolCommand::Discard)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(discarded(), 10000);
    }

    // The edition page relays the scanner page's success and restart wait.
    void outcomesReachTheEditionPage()
    {
        ScriptedPrompts prompts;
        SensorEditionWidget hub;
        auto *transmit = hub.findChild<TransmitWidget *>();
        QVERIFY(transmit);
        QSignalSpy succeeded(&hub, &SensorEditionWidget::transmissionSucceeded);
        QSignalSpy waiting(&hub, &SensorEditionWidget::sensorWaitingStarted);
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        transmit->startTransmission(0, &settings, &areas);
        transmit->completeWriteStartProcess();
        transmit->completeParametersWrite();
        transmit->completeProtectAreaWrite();
        transmit->completeWriteEndProcess(SafetyProtocolCommand::Confirm);
        QCOMPARE(waiting.count(), 1);
        for (int tick = 0; tick < 11; ++tick)
            QVERIFY(QMetaObject::invokeMethod(transmit->scannerPage(), "countSensorWaitInterval"));
        QCOMPARE(succeeded.count(), 1);
        QVERIFY(hub.isScannerTransmitPage());
    }
};

QTEST_MAIN(TestTransmitWidget)
#include "tst_transmitwidget.moc"
