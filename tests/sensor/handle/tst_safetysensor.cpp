/*
 * Drives a scanner handle through its public calls and checks which of its objects answer: a
 * protocol, a read machine and a write machine for each supported pair of version type and model,
 * with one area model for all protocols. Selecting a pair makes its objects current; outside the
 * table they are null, while the error table still follows the model. Tests that need traffic put
 * an emulator at the other end, call the handle, wait for its signals and then compare the
 * requests the emulator recorded. The emulator is started and given its model before a link to it
 * is opened.
 */
#include "emulatorlink.h"
#include "handletestsupport.h"

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/sharp/sharpprotocol.h"
#include "model/areas/areatablemodel.h"
#include "sensor/errors/abstracterrordetail.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/machines/singlecommandmachine.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/protocol/safetyprotocol_t05.h"

#include <QtTest>

// The handle as built, linked and switched between pairs.
class TestSafetySensor : public QObject
{
    Q_OBJECT

private slots:
    void newHandle();
    void everyPairHasItsObjects();
    void connectedOnceForAnOpenLink();
    void secondLinkClosesTheFirst();
    void openKeepsTheRequestedRate_data();
    void openKeepsTheRequestedRate();
    void pairs_data();
    void pairs();
    void sameModelKeepsTheErrorTable();
    void unsupportedObjectsAreDetached();
    void versionReadStartsAfterTheDelay();
    void versionReadRestartsWhenCalledDuringARead();
    void replyErrorsAreRelayedWithTheReply();
    void withoutPairOperationsDoNothing();
    void versionReplyCrcWaiver_data();
    void versionReplyCrcWaiver();
    void otherRepliesKeepTheirCrcOnTheWaivedLink();
};

namespace {

// A version reply naming the given model and firmware texts, laid out as the scanner lays it out:
// sub-code, status, then comma-separated fields of 16 characters, padded to 117 characters.
QByteArray versionReplyNaming(const QByteArray &model, const QByteArray &firmware)
{
    // Five fields of 16 characters, one of a single character and five commas make 86 characters.
    // With the six of "VR3100" that is 92, and the padding adds 25 blanks. leftJustified does not
    // cut, so a text longer than 16 would shift the fields after it.
    const QByteArrayList fields{model.leftJustified(16), firmware.leftJustified(16), QByteArray("00000000").leftJustified(16),
                                "0", QByteArray("00000000").leftJustified(16), QByteArray("12345678").leftJustified(16)};
    return ("VR3100" + fields.join(',')).leftJustified(117, ' ');
}

} // namespace

void TestSafetySensor::newHandle()
{
    SafetySensor sensor;
    QVERIFY(!sensor.isConnected());
    QVERIFY(!sensor.isMeasuring());
    QVERIFY(!sensor.isSettingMode());
    // Setting mode and normal mode are separate answers, and both are false here: a handle without
    // a link is in neither, so one cannot be taken as the opposite of the other.
    QVERIFY(!sensor.isNormalMode());
    QVERIFY(!sensor.isSensorInformationRunning());
    QCOMPARE(sensor.converter(), Converter(540, 1440, 0, 1080));
    QCOMPARE(sensor.errorString(), QString());
    QCOMPARE(sensor.emptyRect(), QRectF(0, 0, 0, 0));
    QCOMPARE(sensor.connection(), nullptr);
    // The first pair until one is selected: RV firmware 1.0.
    QCOMPARE(sensor.currentProtocol()->metaObject()->className(), "SafetyProtocol_t05_Ver1_0_X");
    QCOMPARE(sensor.errorDetail()->sensorModel(), int(SensorTypeInformation::RV));
    QVERIFY(!sensor.errorDetails().isEmpty());
    QVERIFY(sensor.areaModel());
}

void TestSafetySensor::everyPairHasItsObjects()
{
    SafetySensor sensor;
    // Each pair is version type, then model (0 for RV, 2 for RVA). This list, the decoder names
    // below and the handle's protocols() are matched by index, so a new pair has to go to the same
    // position in all three. The MZC has no entry.
    const QList<QPair<int, int>> pairs{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                       {6, 0}, {7, 0}, {8, 0}, {1, 2}, {2, 2}};
    const QStringList decoders{"SafetyProtocolCommand_t05_v01",       "SafetyProtocolCommand_t05_v01",
                               "SafetyProtocolCommand_t05_v02",       "SafetyProtocolCommand_t05_Ver2_3_X",
                               "SafetyProtocolCommand_t05_Ver2_3_X",  "SafetyProtocolCommand_t05_Ver2_3_X",
                               "SafetyProtocolCommand_t05_Ver2_3_X",  "SafetyProtocolCommand_t05_Ver2_4_X",
                               "SafetyProtocolCommand_t05_Ver2_4_X",  "SafetyProProtocolCommand_t05_Ver1_0_X",
                               "SafetyProProtocolCommand_t05_Ver1_1_X"};
    // Checked before the loop, which indexes protocols() with positions from the list of pairs.
    QCOMPARE(sensor.protocols().size(), pairs.size());
    AreaTableModel *model = sensor.areaModel();
    for (int i = 0; i < pairs.size(); ++i) {
        SafetyProtocol *protocol = sensor.protocols().at(i);
        QCOMPARE(protocol->versionType(), pairs.at(i).first);
        QCOMPARE(int(protocol->sensorModel()), pairs.at(i).second);
        // For C strings QCOMPARE compares the text and not the pointers, so the temporary made by
        // qPrintable is good enough here.
        QCOMPARE(protocol->protocolCommand()->metaObject()->className(), qPrintable(decoders.at(i)));
        QVERIFY(protocol->generator());
        QCOMPARE(protocol->areaModel(), model);
        QCOMPARE(protocol->parent(), &sensor);
        // Selecting the pair must make the very object at this index current, not merely one of
        // the same class; several pairs share a decoder class.
        sensor.setVersionType(pairs.at(i).first, SensorTypeInformation::SensorModel(pairs.at(i).second));
        QCOMPARE(sensor.currentProtocol(), protocol);
        QVERIFY(sensor.currentReadMachine() && sensor.currentWriteMachine());
        // Both halves of the pair: RV and RVA share version types 1 and 2.
        QCOMPARE(sensor.currentReadMachine()->versionType(), pairs.at(i).first);
        QCOMPARE(int(sensor.currentReadMachine()->sensorModel()), pairs.at(i).second);
        QCOMPARE(sensor.currentWriteMachine()->versionType(), pairs.at(i).first);
        QCOMPARE(int(sensor.currentWriteMachine()->sensorModel()), pairs.at(i).second);
    }
    // A model handed over (the file-transmit page's) replaces the handle's own everywhere.
    {
        // The inner block limits the lifetime of this model, which is destroyed at the closing
        // brace while the handle still has it set.
        AreaTableModel other;
        sensor.setAreaModel(&other);
        for (SafetyProtocol *protocol : sensor.protocols())
            QCOMPARE(protocol->areaModel(), &other);
        QCOMPARE(sensor.areaModel(), &other);
    }
    // The handle answers null once the model it was given is gone, and not a dangling pointer. It
    // does not fall back to its own model, so the caller has to set one again.
    QVERIFY(!sensor.areaModel());
    // Handing over another model did not delete the first one, so the pointer taken at the start
    // is still valid and can be put back.
    sensor.setAreaModel(model);
    QCOMPARE(sensor.areaModel(), model);
    QVERIFY(sensor.sharpProtocol()->protocolCommand());
    QCOMPARE(sensor.singleCommandMachine()->protocol(), sensor.sharpProtocol());
    // The protocols are children of the handle, but this machine has no parent, so the QObject
    // tree does not delete it.
    QCOMPARE(sensor.singleCommandMachine()->parent(), nullptr);
}

void TestSafetySensor::connectedOnceForAnOpenLink()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, 7));
    SafetySensor sensor;
    QSignalSpy connected(&sensor, &KSensor::connected);
    QSignalSpy disconnected(&sensor, &KSensor::disconnected);

    std::unique_ptr<KConnection> open = openEmulatorLink(emulator, false);
    QVERIFY(open);
    sensor.setConnection(open.get());
    // Compared without waiting: for a link that is already open the signal comes during
    // setConnection itself.
    QCOMPARE(connected.count(), 1);
    QVERIFY(sensor.isConnected());
    QCOMPARE(sensor.connection(), open.get());
    sensor.unsetConnection();
    // Removing the link also closes it. A caller that wants to use the connection afterwards has
    // to open it again.
    QVERIFY(!open->isConnected());
    QVERIFY(!sensor.connection());

    // A closed link says nothing until it connects, and then once.
    connected.clear();
    KEthernetConnection later;
    sensor.setConnection(&later);
    QCOMPARE(connected.count(), 0);
    QVERIFY(later.open(QStringLiteral("127.0.0.1"), emulator.tcpPort()));
    // This time the link connects after it was handed over, so the count is polled while the event
    // loop runs.
    QTRY_COMPARE(connected.count(), 1);
    // The connection is ended from the emulator's side, so the handle has to notice it by itself.
    // It must report that once and must not announce a new connection.
    emulator.disconnectClients();
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(connected.count(), 1);
}

void TestSafetySensor::secondLinkClosesTheFirst()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, 7));
    SafetySensor sensor;
    std::unique_ptr<KConnection> first = openEmulatorLink(emulator, false);
    std::unique_ptr<KConnection> second = openEmulatorLink(emulator, true);
    QVERIFY(first && second);
    sensor.setConnection(first.get());
    // Replaces the first link without an unset in between. The handle closes the old link itself,
    // so two open links are never attached at once.
    sensor.setConnection(second.get());
    QVERIFY(!first->isConnected());
    QVERIFY(second->isConnected());
    // No protocol may keep the old link, or it would go on listening to a closed connection. The
    // '#' protocol is not in this list and is checked separately.
    for (SafetyProtocol *protocol : sensor.protocols())
        QCOMPARE(protocol->connection(), second.get());
    QCOMPARE(sensor.sharpProtocol()->connection(), second.get());
    // Passing null does the same as unsetConnection: the link is closed and taken away from every
    // protocol.
    sensor.setConnection(nullptr);
    QVERIFY(!second->isConnected());
    QVERIFY(!sensor.connection());
    for (SafetyProtocol *protocol : sensor.protocols())
        QVERIFY(!protocol->connection());
}

void TestSafetySensor::openKeepsTheRequestedRate_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("kept");
    QTest::newRow("19200") << 19200 << 19200;
    QTest::newRow("38400") << 38400 << 38400;
    QTest::newRow("115200") << 115200 << 115200;
    // A rate outside the three supported ones is not refused. The port opens at 115200 instead, so
    // the caller cannot conclude from a successful open that its own rate is in use.
    QTest::newRow("another rate") << 9600 << 115200;
}

void TestSafetySensor::openKeepsTheRequestedRate()
{
    QFETCH(int, requested);
    QFETCH(int, kept);
    ScannerEmulator emulator;
    QVERIFY(emulator.start());
    QVERIFY(emulator.emulateScanner(EmulatorModel::RV, 7));
    SafetySensor sensor;
    KSerialConnection port;
    // The closed port is handed over first, and open() on the handle then opens that same object.
    // This is why the rate can be read from the port below.
    sensor.setConnection(&port);
    QVERIFY(sensor.open(emulator.ptyPath(), requested));
    QVERIFY(sensor.isConnected());
    QCOMPARE(port.deviceExtra(), long(kept));
    // Closing leaves the port attached, so the handle can try the next open without another
    // setConnection.
    sensor.close();
    QVERIFY(!sensor.isConnected());
    // A port that does not open: false, and the link tells why.
    QVERIFY(!sensor.open(QStringLiteral("/dev/zw-no-such-port"), requested));
    QVERIFY(!sensor.errorString().isEmpty());
}

void TestSafetySensor::pairs_data()
{
    // An empty protocol class marks a pair without objects. The error table is given in every row
    // because it depends on the model alone.
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("protocolClass");
    QTest::addColumn<QString>("errorTable");

    QTest::newRow("RV 2.4") << 7 << 0 << "SafetyProtocol_t05_Ver2_4_X" << "ErrorDetail_RV";
    QTest::newRow("RVA 1.1") << 2 << 2 << "SafetyProProtocol_t05_Ver1_1_X" << "ErrorDetail_RVA";
    QTest::newRow("MZC") << 3 << 1 << QString() << "ErrorDetail_MZC";
    // The supported RV version types run from 0 to 8 and those of the RVA are 1 and 2, so 9 here
    // and 0 in the next row lie just outside their ranges.
    QTest::newRow("RV beyond the table") << 9 << 0 << QString() << "ErrorDetail_RV";
    QTest::newRow("RVA beyond the table") << 0 << 2 << QString() << "ErrorDetail_RVA";
}

void TestSafetySensor::pairs()
{
    QFETCH(int, versionType);
    QFETCH(int, model);
    QFETCH(QString, protocolClass);
    QFETCH(QString, errorTable);

    SafetySensor sensor;
    sensor.setVersionType(versionType, SensorTypeInformation::SensorModel(model));
    // The handle keeps the numbers it was given even when no object belongs to them. Code that
    // selects a pair must therefore test currentProtocol() and not the version type.
    QCOMPARE(sensor.versionType(), versionType);
    QCOMPARE(int(sensor.sensorModel()), model);
    QCOMPARE(sensor.errorDetail()->metaObject()->className(), qPrintable(errorTable));
    QCOMPARE(sensor.errorDetail()->parent(), &sensor);
    if (protocolClass.isEmpty()) {
        QVERIFY(!sensor.currentProtocol());
        QVERIFY(!sensor.currentReadMachine());
        QVERIFY(!sensor.currentWriteMachine());
        // The area model goes away together with the protocol, so callers have to expect null here
        // as well.
        QVERIFY(!sensor.areaModel());
        return;
    }
    QCOMPARE(sensor.currentProtocol()->metaObject()->className(), qPrintable(protocolClass));
}

void TestSafetySensor::sameModelKeepsTheErrorTable()
{
    SafetySensor sensor;
    sensor.setVersionType(5, SensorTypeInformation::RV);
    // A QPointer turns null by itself when its object is deleted. That lets the test compare the
    // table while it exists and notice its deletion without touching freed memory.
    QPointer<AbstractErrorDetail> table = sensor.errorDetail();
    sensor.setVersionType(7, SensorTypeInformation::RV);
    QCOMPARE(sensor.errorDetail(), table.data());
    // Only a change of model replaces the table. No event loop runs before the next check, so a
    // deletion put off with deleteLater would be noticed.
    sensor.setVersionType(2, SensorTypeInformation::RVA);
    // The replaced table is gone at once.
    QVERIFY(!table);
    QCOMPARE(sensor.errorDetail()->sensorModel(), int(SensorTypeInformation::RVA));
}

void TestSafetySensor::unsupportedObjectsAreDetached()
{
    HandleOnEmulator h(EmulatorModel::RV, 5, false);
    QVERIFY(h.ready);
    SafetyProtocol *current = h.sensor->currentProtocol();
    QCOMPARE(current->metaObject()->className(), "SafetyProtocol_t05_Ver2_3_X");
    // Only the current protocol has the link. Setting a connection thus gives it to that one
    // object and to the '#' protocol checked below, not to all eleven.
    for (SafetyProtocol *protocol : h.sensor->protocols())
        QCOMPARE(protocol->connection(), protocol == current ? h.link.get() : nullptr);
    QCOMPARE(h.sensor->sharpProtocol()->connection(), h.link.get());

    // A reply arriving now reaches the current object only: every other one has no link
    // to read from, so none of them can take it for its own request.
    QSignalSpy normal(h.sensor.get(), &SafetySensor::modeChanged);
    // The spy on modeChanged is set up before the request, so a quick reply cannot be missed.
    QVERIFY(h.sensor->requestNormalMode());
    QVERIFY(normal.wait(TestWaits::eventMs));
    QCOMPARE(normal.count(), 1);
    // The exact list shows that the request went out once and that no other object of the handle
    // sent anything of its own.
    QCOMPARE(h.requests(), QList<QByteArray>({"NM00"}));
}

void TestSafetySensor::versionReadStartsAfterTheDelay()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QSignalSpy done(h.sensor.get(), &SafetySensor::versionReadDone);
    // When the emulator reads the request, measured from the call: the time the request
    // really waited, whatever the load of the machine.
    qint64 requestedAt = -1;
    QElapsedTimer clock;
    // The time is taken where the emulator reads the request, and only for the first "VR31"; a
    // repeated request would otherwise overwrite it with a later time.
    connect(h.emulator.get(), &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
        if (payload == "VR31" && requestedAt < 0)
            requestedAt = clock.elapsed();
    });
    // Started directly before the call, so setting up the link and the emulator is not counted as
    // part of the delay.
    clock.start();
    QVERIFY(h.sensor->readVersion());
    QVERIFY(done.wait(TestWaits::eventMs));
    // A coarse single-shot timer may fire up to 5 % early.
    QVERIFY2(requestedAt >= SafetyProtocol_t05::versionReadDelayMs * 95 / 100, qPrintable(QString::number(requestedAt)));
    QCOMPARE(h.requests().first(), QByteArray("VR31"));
    // The signal's first argument is the list of fields read from the version reply.
    QVERIFY(!done.first().first().value<QByteArrayList>().isEmpty());

    // Without a link there is nothing to read.
    h.sensor->unsetConnection();
    QVERIFY(!h.sensor->readVersion());
}

void TestSafetySensor::versionReadRestartsWhenCalledDuringARead()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    // The first answer never comes, so the read is still running when it is asked again.
    h.emulator->faults().addOnCommand("VR", EmulatorFaults::Kind::Silence);
    QSignalSpy done(h.sensor.get(), &SafetySensor::versionReadDone);
    QVERIFY(h.sensor->readVersion());
    // Waits until the first request has reached the emulator. Otherwise the second call could come
    // during the start delay, before the request that is meant to stay unanswered has been sent.
    QTRY_COMPARE(h.requests().size(), 1);
    // False here means that a read was already running, not that nothing will be read: the wait
    // below still gets its result.
    QVERIFY(!h.sensor->readVersion());
    QVERIFY(done.wait(TestWaits::eventMs));
    // Two calls, one result. The read that was cut short must not report a second time.
    QCOMPARE(done.count(), 1);
}

void TestSafetySensor::replyErrorsAreRelayedWithTheReply()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QSignalSpy detected(h.sensor.get(), &SafetySensor::errorDetected);
    QSignalSpy retries(h.sensor.get(), &SafetySensor::retryCountError);
    // One reply carries status "61" and the following ones are normal. The handle reports the
    // error and asks again, and the mode change still arrives.
    h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::WrongStatus, 1, "61");
    QSignalSpy mode(h.sensor.get(), &SafetySensor::modeChanged);
    QVERIFY(h.sensor->requestNormalMode());
    QVERIFY(mode.wait(TestWaits::eventMs));
    QCOMPARE(detected.count(), 1);
    // The signal carries the whole reply as its second argument and the status as its third, so a
    // receiver can tell which command failed.
    const ReceivedEventArgs reply = detected.first().at(1).value<ReceivedEventArgs>();
    QCOMPARE(reply.command, QByteArray("NM"));
    QCOMPARE(detected.first().at(2).toByteArray(), QByteArray("61"));
    // A single bad reply is repaired by the repetition, so the error for used-up retries must not
    // appear.
    QCOMPARE(retries.count(), 0);
    // Signals declared for callers that nothing emits.
    QSignalSpy data(h.sensor.get(), &SafetySensor::sensorDataReady);
    QSignalSpy changed(h.sensor.get(), &SafetySensor::versionChanged);
    h.sensor->startMeasurement();
    // At least three measurement requests have to be seen first. Without them the zero counts
    // below would prove nothing, since no data would have been due.
    QTRY_VERIFY(h.requests().count("AR00") >= 3);
    h.sensor->pauseMeasurement();
    QCOMPARE(data.count() + changed.count(), 0);
}

void TestSafetySensor::withoutPairOperationsDoNothing()
{
    HandleOnEmulator h(EmulatorModel::MZC, 1, false);
    QVERIFY(h.ready);
    // There is no object for the MZC, so the calls below run with a null current protocol. They
    // must return false or an empty value and must not use it.
    QVERIFY(!h.sensor->currentProtocol());
    // Every object was detached: none belongs to the MZC.
    for (SafetyProtocol *protocol : h.sensor->protocols())
        QVERIFY(!protocol->connection());
    SafetyData::SafetySensorSettings settings;
    QVERIFY(!h.sensor->writeConfiguration({}, &settings));
    QVERIFY(!h.sensor->requestNormalMode());
    QVERIFY(!h.sensor->requestSettingMode(QStringLiteral("00000000")));
    QVERIFY(!h.sensor->getMeasurementData());
    QVERIFY(!h.sensor->startFlashWrite());
    QVERIFY(!h.sensor->readErrorLog());
    QVERIFY(!h.sensor->readVersion());
    QVERIFY(!h.sensor->readCollectionData("01"));
    QVERIFY(h.sensor->areas().isEmpty());
    QCOMPARE(h.sensor->areaCount(), 0);
    // The region count falls back to 1 without a protocol, not to 0 like the area count above.
    QCOMPARE(h.sensor->maxProtectionRegionCount(), 1);
    // MZC sets go to files: the device file is built without sending anything.
    QVERIFY(!h.sensor->buildSettingsFileData(false).isEmpty());
    QCOMPARE(h.sensor->configurationIds(&settings, {}), qMakePair(QString(), QString()));
    // These two calls return nothing, so the only thing to check is that no request left the
    // handle. The marker below does that without a fixed waiting time.
    h.sensor->readConfiguration();
    h.sensor->startMeasurement();
    // No object of the handle has the link but the '#' set: its marker reply comes after
    // anything the calls above could have sent.
    QVERIFY(h.passSharpMarker());
    QVERIFY(h.requestsBeforeMarker().isEmpty());
}


void TestSafetySensor::versionReplyCrcWaiver_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<bool>("wrongCrc");
    QTest::addColumn<bool>("accepted");
    const QByteArray excludedModel = "VT7N-H05RV";
    const QByteArray excludedFirmware = "02.04.01ro";
    // The first two rows show that the excluded pair is accepted whether the CRC is right or
    // wrong. Each row after them changes one condition, the link, the firmware or the model, and
    // the wrong CRC is then refused.
    QTest::newRow("excluded pair, Ethernet, wrong CRC") << false << excludedModel << excludedFirmware << true << true;
    QTest::newRow("excluded pair, Ethernet, right CRC") << false << excludedModel << excludedFirmware << false << true;
    QTest::newRow("excluded pair, serial, wrong CRC") << true << excludedModel << excludedFirmware << true << false;
    QTest::newRow("other firmware, Ethernet, wrong CRC") << false << excludedModel << QByteArray("02.04") << true
                                                        << false;
    QTest::newRow("other model, Ethernet, wrong CRC") << false << QByteArray("VT7N-HA05RV") << excludedFirmware << true
                                                     << false;
}

// The one scanner whose version reply carries a wrong CRC is reachable over Ethernet: its version
// reply is taken without the CRC comparison, on that link only and for that pair only.
void TestSafetySensor::versionReplyCrcWaiver()
{
    QFETCH(bool, serial);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, firmware);
    QFETCH(bool, wrongCrc);
    QFETCH(bool, accepted);
    HandleOnEmulator h(EmulatorModel::RV, 7, serial);
    QVERIFY(h.ready);
    const QByteArray reply = versionReplyNaming(model, firmware);
    // Replaces the emulator's own version reply with one that names the row's model and firmware,
    // as the waiver is decided by these texts.
    h.emulator->setHandler("VR", [reply](const QByteArray &) { return QList<QByteArray>{reply}; });
    // The fault stays on until it is cleared, so the repetitions carry a wrong CRC too. If it
    // struck only once, the second reply would be accepted and a refusal would look like success.
    if (wrongCrc)
        h.emulator->faults().addOnCommand("VR", EmulatorFaults::Kind::WrongCrc, EmulatorFaults::untilCleared);
    QSignalSpy done(h.sensor.get(), &SafetySensor::versionReadDone);
    QSignalSpy failed(h.sensor.get(), &SafetySensor::versionReadFailed);
    QSignalSpy retries(h.sensor.get(), &SafetySensor::retryCountError);
    QVERIFY(h.sensor->readVersion());
    // Waits for whichever of the three outcomes comes first, so the refused rows end as soon as
    // the handle gives up and need not run into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() + retries.count() > 0, TestWaits::eventMs);
    QCOMPARE(done.count() == 1, accepted);
    if (accepted) {
        const QByteArrayList items = done.first().first().value<QByteArrayList>();
        QVERIFY(items.size() >= 2);
        // The fields arrive padded with blanks to 16 characters, so they are trimmed before the
        // comparison.
        QCOMPARE(items.at(0).trimmed(), model);
        QCOMPARE(items.at(1).trimmed(), firmware);
        // Exactly one request shows that the reply was accepted the first time and not after a
        // repetition.
        QCOMPARE(h.requests().count("VR31"), 1);
    } else {
        // Refused replies are asked for again.
        QVERIFY(h.requests().count("VR31") > 1);
    }
}

// On the link where the excluded pair's version reply is waived, a mode reply with a wrong CRC is
// still refused and asked for again.
void TestSafetySensor::otherRepliesKeepTheirCrcOnTheWaivedLink()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    const QByteArray reply = versionReplyNaming("VT7N-H05RV", "02.04.01ro");
    h.emulator->setHandler("VR", [reply](const QByteArray &) { return QList<QByteArray>{reply}; });
    // Kept on during the whole version read, so its success shows that the waiver is at work on
    // this link.
    h.emulator->faults().addOnCommand("VR", EmulatorFaults::Kind::WrongCrc, EmulatorFaults::untilCleared);
    QSignalSpy done(h.sensor.get(), &SafetySensor::versionReadDone);
    QVERIFY(h.sensor->readVersion());
    QVERIFY(done.wait(TestWaits::eventMs));
    // The version fault is removed first, so that the mode reply is the only one with a wrong CRC
    // from here on.
    h.emulator->faults().clear();
    h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::WrongCrc);
    // Forgets the version requests recorded so far, which leaves the traffic of the mode change
    // alone in the record.
    h.emulator->clearRecords();
    QSignalSpy mode(h.sensor.get(), &SafetySensor::modeChanged);
    QVERIFY(h.sensor->requestNormalMode());
    QVERIFY(mode.wait(TestWaits::eventMs));
    // One request was answered with the wrong CRC and one repetition was answered correctly. A
    // count of 1 would mean that the waiver had spread to the mode reply.
    QCOMPARE(h.requests().count("NM00"), 2);
}

// No window is needed, so a QCoreApplication is enough. It supplies the event loop that the links,
// the timers and the waiting macros depend on.
QTEST_GUILESS_MAIN(TestSafetySensor)
#include "tst_safetysensor.moc"
