// Configuration writes through the scanner handle of an RV (version type 7) with one request of
// the write order struck by a fault on the wire, over TCP and the pty (writefaultsupport.h);
// the RVA's are tst_safetysensorwritefaultsrva.
#include "handletestsupport.h"
#include "writefaultsupport.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QtTest>

#include <ctime>

class TestSafetySensorWriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { WriteFaults::clearHandles(); }
    void faultOnOneRequest_data() { WriteFaults::faultOnOneRequestRows(EmulatorModel::RV, 7, "RV 7"); }
    void faultOnOneRequest() { WriteFaults::faultOnOneRequest(); }
    void lateCompleteThenSwallowedConfirm_data()
    {
        WriteFaults::lateCompleteThenSwallowedConfirmRows(EmulatorModel::RV, 7, "RV 7");
    }
    void lateCompleteThenSwallowedConfirm() { WriteFaults::lateCompleteThenSwallowedConfirm(); }
    void pulledPtyMidWrite();
};

// A pulled adapter mid-write: the link is reported lost at once, the write ends failed, and
// the process does not spin on the vanished port while the application waits.
void TestSafetySensorWriteFaults::pulledPtyMidWrite()
{
    const WriteFaults::WriteRun &good = WriteFaults::reference(EmulatorModel::RV, 7, true);
    QVERIFY(good.ended && good.succeeded);
    const QByteArray struck = good.requests.at(WriteFaults::indexOfRole(good.requests, QStringLiteral("SW mid")));

    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
    // The product's reply time-out, which no reply on a loaded machine lapses: a loss told
    // by the time-outs would come only after one of them.
    HandleOnEmulator h(EmulatorModel::RV, 7, true, AbstractProtocol::replyTimeoutMs);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    bool pulled = false;
    connect(h.emulator.get(), &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
        if (!pulled && payload == struck) {
            pulled = true;
            h.emulator->hangUpPty();
        }
    });
    int timeOuts = 0;
    SafetyProtocol *engine = h.sensor->currentProtocol();
    QVERIFY(engine);
    connect(engine, &AbstractProtocol::warning, this, [&timeOuts](const QString &, const QString &message) {
        timeOuts += message.startsWith(QLatin1String("Timeout failed")) ? 1 : 0;
    });
    QSignalSpy lost(h.sensor.get(), &KSensor::disconnected);
    KRM_RV_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    SensorWriteMachine *machine = h.sensor->currentWriteMachine();
    QVERIFY(machine);
    QSignalSpy finished(machine, &QStateMachine::finished);
    QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
    QVERIFY(lost.wait(TestWaits::operationMs));
    QVERIFY(pulled);
    // Told at once by the link, not after the reply time-outs.
    QCOMPARE(timeOuts, 0);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!h.link->isConnected());
    QVERIFY(finished.count() > 0 || finished.wait(TestWaits::eventMs));
    QVERIFY(!machine->isSucceeded());

    // The processor time the process takes while the application waits on.
    timespec cpuBefore {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuBefore);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(500);
    timespec cpuAfter {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAfter);
    const double cpuMs = (cpuAfter.tv_sec - cpuBefore.tv_sec) * 1e3 + (cpuAfter.tv_nsec - cpuBefore.tv_nsec) / 1e6;
    const double share = cpuMs / double(qMax<qint64>(1, wall.elapsed()));
    QVERIFY2(share < 0.2, qPrintable(QStringLiteral("%1 ms of processor time in %2 ms").arg(cpuMs).arg(wall.elapsed())));
    QCOMPARE(lost.count(), 1);
}

QTEST_GUILESS_MAIN(TestSafetySensorWriteFaults)
#include "tst_safetysensorwritefaults.moc"
