// The order in which the scanner handle tells a failed configuration write: the failed step
// first, then the reply to the discard and the end of the run, and nothing after it. A
// refusal the engine recovers from by sending again is no failure.
#include "handletestsupport.h"

#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorwritemachine.h"

#include <QtTest>

class TestSafetySensorFailureOrder : public QObject
{
    Q_OBJECT

private slots:
    void failureOrder_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("expected");
        const QStringList tail = {"ended(2)", "end failed"};
        QTest::newRow("start refused") << "refuse:FS00*" << QStringList({"start failed", "ended(2)"});
        QTest::newRow("settings refused") << "refuse:SW*" << QStringList({"parameters failed", "end failed", "ended(2)"});
        QTest::newRow("settings mismatch")
            << "wrong-echo:SW03" << QStringList({"parameters failed", "end failed", "ended(2)"});
        QTest::newRow("reference refused") << "refuse:RW*" << (QStringList{"reference failed"} + tail);
        QTest::newRow("protection unanswered") << "silence:PW*" << (QStringList{"protection failed"} + tail);
        QTest::newRow("protection mismatch") << "wrong-echo:PW" << (QStringList{"protection failed"} + tail);
        QTest::newRow("warning refused") << "refuse:WW*" << (QStringList{"warning failed"} + tail);
        QTest::newRow("write end refused") << "refuse:FE00*" << tail;
        // The engine sends the refused block again and the write goes on to its end.
        QTest::newRow("settings refused once") << "refuse:SW03" << QStringList({"ended(0)", "ended(1)"});
    }

    void failureOrder()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, expected);
        // Lost replies are waited out with a short time-out; the other rows keep the ample
        // default, which a loaded machine never lapses.
        HandleOnEmulator h(EmulatorModel::RV, 7, false, fault.startsWith(QLatin1String("silence")) ? 100 : 2000);
        QVERIFY(h.ready);
        h.emulator->setRestartTime(200);
        QVERIFY(h.enterSettingMode());
        const QMap<QByteArray, QByteArray> before = h.emulator->deviceState().committed();
        QVERIFY(h.emulator->faults().addFromText(fault));
        QStringList told;
        const QList<QPair<void (SafetySensor::*)(), QString>> named = {
            {&SafetySensor::writingStartFailed, "start failed"},
            {&SafetySensor::writingEndFailed, "end failed"},
            {&SafetySensor::parameterWriteFailed, "parameters failed"},
            {&SafetySensor::referenceAreaWriteFailed, "reference failed"},
            {&SafetySensor::protectAreaWriteFailed, "protection failed"},
            {&SafetySensor::warningAreaWriteFailed, "warning failed"},
            {&SafetySensor::mutingAreaWriteFailed, "muting failed"}};
        for (const auto &entry : named) {
            const QString name = entry.second;
            connect(h.sensor.get(), entry.first, this, [&told, name] { told << name; });
        }
        connect(h.sensor.get(), &SafetySensor::writingEnded, this,
                [&told](SafetyProtocolCommand::ConfirmStatus status) {
                    told << QStringLiteral("ended(%1)").arg(int(status));
                });
        SensorWriteMachine *machine = h.sensor->currentWriteMachine();
        QVERIFY(machine);
        QSignalSpy finished(machine, &QStateMachine::finished);
        KRM_RV_RegionFactory factory;
        SafetyData::SafetySensorSettings settings;
        QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
        QVERIFY(finished.wait(TestWaits::operationMs));
        const bool succeeded = machine->isSucceeded();
        if (succeeded) {
            QTRY_VERIFY_WITH_TIMEOUT(!h.emulator->isRestarting(), TestWaits::eventMs);
            QVERIFY(h.reconnect());
        } else {
            // The discard's reply and anything later come before the marker's reply.
            QVERIFY(h.passMarker());
        }
        QCOMPARE(told, expected);
        QCOMPARE(succeeded, expected.last() == QLatin1String("ended(1)"));
        QCOMPARE(h.emulator->deviceState().committed() != before, succeeded);
        QVERIFY(!h.emulator->deviceState().flashWriteOpen());
    }
};

QTEST_MAIN(TestSafetySensorFailureOrder)
#include "tst_safetysensorfailureorder.moc"
