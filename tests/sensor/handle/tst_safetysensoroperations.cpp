/*
 * Drives the scanner handle through its operations and checks both sides of each: the requests an
 * emulated scanner received and the signals the handle gave out. Tests on a live link build the
 * emulator with its handle, confirm that it is ready, enter setting mode where a write needs it,
 * act, and often pass a marker request whose reply bounds what may still arrive. Tests of
 * configuration IDs, range outlines, region counts and settings files use a bare handle with no
 * link. Table rows carry operations and spy factories as function objects, so that one test body
 * serves calls and signals of different shapes.
 */
#include "filesizelimit.h"
#include "handletestsupport.h"

#include "device/generators/safetycommandgenerator.h"
#include "device/sharp/sharpprotocol.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/machines/singlecommandmachine.h"
#include "sensor/protocol/safetyprotocol.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <QtTest>

#include <functional>
#include <utility>

namespace {

using Operation = std::function<bool(SafetySensor &)>;

// Keeps the order of arrival and any repeats, so a caller can compare the whole list, take the
// first hit or count retries: with the prefix FE, the list FS00, SW00, FE00, FE01 yields FE00,
// FE01. An empty prefix would match every request.
QList<QByteArray> withPrefix(const QList<QByteArray> &requests, const QByteArray &prefix)
{
    QList<QByteArray> found;
    for (const QByteArray &request : requests) {
        if (request.startsWith(prefix))
            found << request;
    }
    return found;
}

} // namespace

// A spy on one of the handle's signals.
using SpyOn = std::function<std::shared_ptr<QSignalSpy>(SafetySensor *)>;

// Turns a signal's member pointer into a factory, because a table row is filled before the handle
// of the test exists; the test calls the factory with its own sensor later. The template keeps the
// signal's exact type until the spy is made, so signals with different arguments fit the one SpyOn
// column.
template <class Signal>
SpyOn spyOn(Signal signal)
{
    // The spy comes back by shared pointer since a QObject cannot be copied; it records for as
    // long as the caller holds the pointer.
    return [signal](SafetySensor *sensor) { return std::make_shared<QSignalSpy>(sensor, signal); };
}

// QTest's tables keep their cells by meta type, so both function types are declared to Qt ahead of
// the columns that use them. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(SpyOn)

// What each operation of the handle sends and reports, against the emulated scanner.
class TestSafetySensorOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: a slot ending in _data fills the table for the slot of the
    // same name without the suffix, which then runs once per row. Renaming one of a pair alone
    // leaves the other without its rows.
    void preconditions_data();
    void preconditions();
    void modes_data();
    void modes();
    void modesFollowEveryAnswer();
    void changePasswordWhileMeasuringPausesFirst_data();
    void changePasswordWhileMeasuringPausesFirst();
    void pollingAsksOnceForEveryReply();
    void holdAndRelease();
    void sensorInformationPolling();
    void relayedReplies_data();
    void relayedReplies();
    void readPublishesOnlyAComplete_data();
    void readPublishesOnlyAComplete();
    void readCalledDuringAReadStopsIt();
    void runningWriteRefusesAndKeepsItsConfiguration();
    void writeMachineIsBuiltAtTheFirstWrite();
    void flashWriteOutsideTheMachineIsReportedAsAWrite();
    void sensingWriteOutsideAConfigurationWrite_data();
    void sensingWriteOutsideAConfigurationWrite();
    void cancelledWriteIsDiscarded_data();
    void cancelledWriteIsDiscarded();
    void sharpWrites_data();
    void sharpWrites();
    void sharpWriteOnALostLink_data();
    void sharpWriteOnALostLink();
    void sharpReadOutsideAWrite();
    void configurationIds();
    void areaRangePath_data();
    void areaRangePath();
    void areaRangePathIsTheEvenlySpacedOutline_data();
    void areaRangePathIsTheEvenlySpacedOutline();
    void areaRangePathFollowsTheRecord();
    void maxProtectionRegionCount_data();
    void maxProtectionRegionCount();
    void settingsFileReadsBack();
    void settingsFileFailureKeepsThePreviousFile();
    void settingsFileOnAFullDeviceKeepsThePreviousFile_data();
    void settingsFileOnAFullDeviceKeepsThePreviousFile();
    void mzcSettingsFileWithoutLiveProtocol();
};

// Each row joins a link state and a mode with one operation, the value it must return and the one
// request it may send. An empty request cell stands for silence on the link, which is what a
// refused operation has to keep.
void TestSafetySensorOperations::preconditions_data()
{
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("settingMode");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("sent");

    const Operation password = [](SafetySensor &s) { return s.changePassword(QStringLiteral("1234")); };
    const Operation defaults = [](SafetySensor &s) { return s.restoreDefaultSettings("00"); };
    const Operation write = [](SafetySensor &s) {
        // A static record outlives the lambda, so the pointer handed to the write stays valid
        // whatever the handle does with it after the call returns.
        static SafetyData::SafetySensorSettings settings;
        return s.writeConfiguration({}, &settings);
    };
    const Operation version = [](SafetySensor &s) { return s.readVersion(); };
    const Operation collection = [](SafetySensor &s) { return s.readCollectionData("01"); };
    // Gives the link up before it opens, so the call meets a handle without one whatever the link
    // column says. The row expects false for loopback port 1 and no request at the emulator.
    const Operation open = [](SafetySensor &s) {
        s.unsetConnection();
        return s.open(QStringLiteral("127.0.0.1"), 1);
    };
    QTest::newRow("password outside setting mode") << true << false << password << false << QByteArray();
    QTest::newRow("password in setting mode") << true << true << password << true << QByteArray("UW0012340000");
    QTest::newRow("defaults outside setting mode") << true << false << defaults << false << QByteArray();
    QTest::newRow("defaults in setting mode") << true << true << defaults << true << QByteArray("DS00");
    QTest::newRow("write without a link") << false << false << write << false << QByteArray();
    QTest::newRow("version without a link") << false << false << version << false << QByteArray();
    QTest::newRow("collection data without a link") << false << false << collection << false << QByteArray();
    QTest::newRow("open without a link") << false << false << open << false << QByteArray();
}

// Brings the handle into the state of the row, runs the operation and compares its result and its
// requests. With a link the marker closes the list, so a request sent late is still caught;
// without one the list can be checked at once.
void TestSafetySensorOperations::preconditions()
{
    QFETCH(bool, link);
    QFETCH(bool, settingMode);
    QFETCH(Operation, operation);
    QFETCH(bool, result);
    QFETCH(QByteArray, sent);

    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    if (settingMode)
        QVERIFY(h.enterSettingMode());
    if (!link)
        h.sensor->unsetConnection();
    // Entering setting mode sends requests of its own. Clearing after that setup and before the
    // operation leaves only what the operation causes.
    h.emulator->clearRecords();
    QCOMPARE(operation(*h.sensor), result);
    if (!link) {
        // Without a link nothing can go out; the handle has no link to reach the scanner by.
        QVERIFY(!h.sensor->isConnected());
        QCOMPARE(h.requests(), QList<QByteArray>());
        return;
    }
    // The marker's reply comes after whatever the operation sent.
    QVERIFY(h.passMarker());
    // An empty cell means no request, not one empty request, hence the two cases. The comparison
    // with a list of one also fails if the operation sent its request twice.
    QCOMPARE(h.requestsBeforeMarker(), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({sent}));
}

// The third row differs from the first only in what the emulator went through beforehand: the same
// password is accepted, but the mode change must also carry the flag of an unfinished flash write.
void TestSafetySensorOperations::modes_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("flashIncomplete");
    QTest::newRow("right password") << "00000000" << true << false;
    QTest::newRow("wrong password") << "12345678" << false << false;
    QTest::newRow("right password, flash write left incomplete") << "00000000" << true << true;
}

// Walks one handle into setting mode, on to normal mode and off the link, checking the mode flags
// and the arguments of modeChanged on the way. A refused password is told by
// settingModeChangeFailed and leaves setting mode unset, yet normal mode can still be requested
// afterwards.
void TestSafetySensorOperations::modes()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(bool, flashIncomplete);
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    // The unfinished write is planted in the emulator's state behind the handle's back, so the
    // handle can learn of it only from the scanner's answer.
    if (flashIncomplete) {
        // The scanner lost the link of an earlier flash write before it ended.
        h.emulator->deviceState().startFlashWrite(0);
        h.emulator->deviceState().abandonFlashWrite(0);
    }
    QSignalSpy changed(h.sensor.get(), &SafetySensor::modeChanged);
    QSignalSpy failed(h.sensor.get(), &SafetySensor::settingModeChangeFailed);
    QVERIFY(h.sensor->requestSettingMode(password));
    // Acceptance and refusal come by different signals. The sum of both says that the answer is
    // in, whichever it was, so a wrong outcome fails in the checks below and not by a time-out.
    QTRY_COMPARE(changed.count() + failed.count(), 1);
    QCOMPARE(h.sensor->isSettingMode(), accepted);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(changed.first().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
        QCOMPARE(changed.first().at(1).toBool(), flashIncomplete);
    }
    // Starts the count afresh, so that the next wait for one signal means the same in every row: a
    // right password left the spy at 1, a wrong one left it empty.
    changed.clear();
    QVERIFY(h.sensor->requestNormalMode());
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<KSensor::ActionMode>(), KSensor::NormalMode);
    // The flag of an unfinished flash write has to be false on the way to normal mode, even in the
    // row where setting mode has just reported it as true.
    QCOMPARE(changed.first().at(1).toBool(), false);
    QVERIFY(h.sensor->isNormalMode());
    QVERIFY(!h.sensor->isSettingMode());
    // A link given up forgets both modes.
    h.sensor->unsetConnection();
    QVERIFY(!h.sensor->isNormalMode());
}

// Each answer of the scanner leaves one mode set at most, and a link given up leaves none.
void TestSafetySensorOperations::modesFollowEveryAnswer()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QSignalSpy changed(h.sensor.get(), &SafetySensor::modeChanged);
    QSignalSpy failed(h.sensor.get(), &SafetySensor::settingModeChangeFailed);
    // Compares both flags in one go, since a flag left standing beside the other would slip
    // through a check of one alone.
    const auto expectModes = [&h](bool setting, bool normal) {
        return h.sensor->isSettingMode() == setting && h.sensor->isNormalMode() == normal;
    };

    QVERIFY(h.sensor->requestNormalMode());
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(expectModes(false, true));
    // From normal mode into setting mode: normal mode ends.
    QVERIFY(h.sensor->requestSettingMode(QStringLiteral("00000000")));
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<KSensor::ActionMode>(), KSensor::SettingMode);
    QVERIFY(expectModes(true, false));
    // A refused password in setting mode: the handle no longer counts on setting mode.
    QVERIFY(h.sensor->requestSettingMode(QStringLiteral("12345678")));
    QTRY_COMPARE(failed.count(), 1);
    // The count still stands at 2: a refusal announces no mode, although both flags have dropped.
    // A listener has to watch both signals to follow the mode.
    QCOMPARE(changed.count(), 2);
    QVERIFY(expectModes(false, false));
    // Back into setting mode, then the link goes: neither mode is left.
    QVERIFY(h.sensor->requestSettingMode(QStringLiteral("00000000")));
    QTRY_COMPARE(changed.count(), 3);
    QVERIFY(expectModes(true, false));
    h.sensor->unsetConnection();
    QVERIFY(expectModes(false, false));
}

// The request carries eight characters after UW00. A shorter password is filled up with zeros, so
// 1234 goes out as 12340000, and a longer one is cut, so 1234567890 goes out as 12345678.
void TestSafetySensorOperations::changePasswordWhileMeasuringPausesFirst_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("4 digits") << "1234" << QByteArray("UW0012340000");
    QTest::newRow("10 characters") << "1234567890" << QByteArray("UW0012345678");
}

// Writes the handle's pause signal and the emulator's receipt of the password request into one
// list, so that their order can be compared directly. One received scan proves beforehand that the
// measurement runs; otherwise there would be nothing to pause.
void TestSafetySensorOperations::changePasswordWhileMeasuringPausesFirst()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, request);
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    h.sensor->startMeasurement();
    QSignalSpy ready(h.sensor.get(), &SafetySensor::measurmentReady);
    QVERIFY(ready.wait(TestWaits::eventMs));

    QStringList order;
    connect(h.sensor.get(), &SafetySensor::measurementPaused, this, [&] { order << "paused"; });
    // Notes UW requests alone, because a scan request still arriving would otherwise add an entry
    // of its own to the order.
    connect(h.emulator.get(), &ScannerEmulator::requestReceived, this, [&](QByteArray payload) {
        if (payload.startsWith("UW"))
            order << QString::fromLatin1(payload);
    });
    QSignalSpy done(h.sensor.get(), &SafetySensor::passwordChangeCompleted);
    QVERIFY(h.sensor->changePassword(password));
    // Checked as soon as the call returns and before the scanner's answer is waited for: the
    // measurement counts as off from the request on, not from the reply.
    QVERIFY(!h.sensor->isMeasuring());
    QVERIFY(done.wait(TestWaits::eventMs));
    QCOMPARE(order, QStringList({"paused", QString::fromLatin1(request)}));
    // Dropping the first four characters, UW00, leaves the password as the emulator must hold it
    // now: 12340000 or 12345678.
    QCOMPARE(h.emulator->deviceState().password(), request.mid(4));
}

// Shows by counting that the measurement loop asks for the next scan only on a reply: AR00
// requests, started signals, parsed replies and published scans must come out equal. It also
// compares each published scan with the raw reply it was made from.
void TestSafetySensorOperations::pollingAsksOnceForEveryReply()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    h.sensor->plxInformation()->setValue(QStringLiteral("front_step"), QStringLiteral("500"));
    h.sensor->plxInformation()->setValue(QStringLiteral("num_steps"), QStringLiteral("1400"));
    h.sensor->plxInformation()->setValue(QStringLiteral("first_step"), QStringLiteral("10"));
    h.sensor->plxInformation()->setValue(QStringLiteral("last_step"), QStringLiteral("1000"));
    // The converter is worked out from the information record at this call, so the four values
    // have to be set before it. Its arguments come in the order front step, number of steps, first
    // step, last step.
    h.sensor->refreshConverter();
    QCOMPARE(h.sensor->converter(), Converter(500, 1400, 10, 1000));

    QList<int> parsedErrors;
    // Listens at the protocol, below the handle, to keep the error numbers as they were parsed.
    // Connected before the loop starts, so that entry i here and scan i at the handle belong to
    // the same reply.
    connect(h.sensor->currentProtocol(), &SafetyProtocol::sensorDataReady, this,
            [&](MeasurementResponse, SafetyData::SafetyOperatingStatus status) {
                parsedErrors << status.lastErrorNumber;
            });
    QSignalSpy ready(h.sensor.get(), &SafetySensor::measurmentReady);
    QSignalSpy started(h.sensor.get(), &SafetySensor::measurementStarted);
    QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
    QSignalSpy paused(h.sensor.get(), &SafetySensor::measurementPaused);
    h.sensor->startMeasurement();
    QVERIFY(h.sensor->isMeasuring());
    QTRY_VERIFY(ready.count() >= 40);
    h.sensor->pauseMeasurement();
    QCOMPARE(paused.count(), 1);
    // Taken before the event loop turns again, so the reply still on its way is not in it. After
    // the stop the count must be exactly one higher, and the marker must not raise it further.
    const int atPause = ready.count();
    // The scan in flight still arrives and ends the loop.
    QVERIFY(stopped.wait(TestWaits::eventMs));
    QCOMPARE(ready.count(), atPause + 1);
    QVERIFY(h.passMarker());
    QCOMPARE(ready.count(), atPause + 1);
    // One request per reply: the last reply asked for nothing.
    QCOMPARE(h.requestsBeforeMarker().count("AR00"), ready.count());
    QCOMPARE(started.count(), ready.count());
    QCOMPARE(parsedErrors.size(), ready.count());
    bool someError = false;
    for (int i = 0; i < ready.count(); ++i) {
        const SafetyLogData log = ready.at(i).first().value<SafetyLogData>();
        // The handle publishes the parsed error number raised by 64: a parsed 0 appears as 64, a
        // parsed 3 as 67.
        QCOMPARE(log.status.lastErrorNumber, parsedErrors.at(i) + 64);
        QCOMPARE(log.response.converter, Converter(500, 1400, 10, 1000));
        someError = someError || parsedErrors.at(i) != 0;
    }
    // With zeros alone the offset would be checked against a single value, so at least one of the
    // scans has to carry another error number.
    QVERIFY(someError);
}

// A hold is a pause that remembers whether the loop was running: its release resumes a loop that
// the hold stopped and leaves an idle one idle. The idle case comes first, while no scan has been
// asked for yet.
void TestSafetySensorOperations::holdAndRelease()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QSignalSpy paused(h.sensor.get(), &SafetySensor::measurementPaused);
    QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
    QSignalSpy ready(h.sensor.get(), &SafetySensor::measurmentReady);

    // Held while paused: nothing, and releasing starts nothing.
    h.sensor->setMeasurementHold(true);
    h.sensor->setMeasurementHold(false);
    QVERIFY(h.passMarker());
    QCOMPARE(paused.count(), 0);
    QVERIFY(h.requestsBeforeMarker().isEmpty());

    h.sensor->startMeasurement();
    QTRY_VERIFY(ready.count() >= 3);
    h.sensor->setMeasurementHold(true);
    QCOMPARE(paused.count(), 1);
    QVERIFY(stopped.wait(TestWaits::eventMs));
    // The loop has stopped by now, so this number is final. The marker after it brings to light a
    // request sent in spite of the hold.
    const int held = h.requests().count("AR00");
    QVERIFY(h.passMarker());
    QCOMPARE(h.requestsBeforeMarker().count("AR00"), held);
    // Released while the loop was running: it goes on.
    h.sensor->setMeasurementHold(false);
    // Three requests more than at the hold show a loop that keeps itself going again, which a
    // single request would not prove.
    QTRY_VERIFY(h.requests().count("AR00") >= held + 3);
    h.sensor->pauseMeasurement();
    QVERIFY(stopped.wait(TestWaits::eventMs));
}

// The sensor information loop follows the rules of the scan loop with a request of its own, SI00.
// Requests and replies are compared only after a stop signal, at the hold and at the end: while
// the loop runs, one request may still be unanswered and the counts would differ.
void TestSafetySensorOperations::sensorInformationPolling()
{
    HandleOnEmulator h(EmulatorModel::RVA, 2, false);
    QVERIFY(h.ready);
    QSignalSpy ready(h.sensor.get(), &SafetySensor::sensorInformationReady);
    QSignalSpy started(h.sensor.get(), &SafetySensor::sensorInformationStarted);
    QSignalSpy stopped(h.sensor.get(), &SafetySensor::sensorInformationStopped);
    QSignalSpy paused(h.sensor.get(), &SafetySensor::sensorInformationPaused);
    h.sensor->startSensorInformation();
    QVERIFY(h.sensor->isSensorInformationRunning());
    QTRY_VERIFY(ready.count() >= 10);
    h.sensor->setSensorInformationHold(true);
    QCOMPARE(paused.count(), 1);
    QVERIFY(stopped.wait(TestWaits::eventMs));
    QCOMPARE(h.requests().count("SI00"), ready.count());
    QCOMPARE(started.count(), ready.count());
    const int held = ready.count();
    h.sensor->setSensorInformationHold(false);
    QTRY_VERIFY(ready.count() >= held + 2);
    h.sensor->pauseSensorInformation();
    QVERIFY(!h.sensor->isSensorInformationRunning());
    QVERIFY(stopped.wait(TestWaits::eventMs));
    QVERIFY(h.passMarker());
    QCOMPARE(h.requestsBeforeMarker().count("SI00"), ready.count());
}

// Each row names an operation, the signal of the handle by which its reply has to come out, and
// the exact request. A mix-up between two replies shows as a time-out on the row's signal.
void TestSafetySensorOperations::relayedReplies_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<SpyOn>("signal");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("error log") << Operation([](SafetySensor &s) { return s.readErrorLog(); })
                               << spyOn(&SafetySensor::errorLogReady) << QByteArray("ER02");
    QTest::newRow("error log clear") << Operation([](SafetySensor &s) { return s.clearErrorLog(); })
                                     << spyOn(&SafetySensor::errorLogCleared) << QByteArray("EC00");
    QTest::newRow("detection log") << Operation([](SafetySensor &s) { return s.readDetectionLog(); })
                                   << spyOn(&SafetySensor::detectionLogReady)
                                   << QByteArray("DL00");
    QTest::newRow("detection log clear") << Operation([](SafetySensor &s) { return s.clearDetectionLog(); })
                                         << spyOn(&SafetySensor::detectionLogCleared) << QByteArray("DC00");
    QTest::newRow("CRC") << Operation([](SafetySensor &s) { return s.requestCrcCalculation(); })
                         << spyOn(&SafetySensor::crcCalculationDone) << QByteArray("CC00");
    QTest::newRow("flash start") << Operation([](SafetySensor &s) { return s.startFlashWrite(); })
                                 << spyOn(&SafetySensor::flashWriteStarted) << QByteArray("FS00");
    QTest::newRow("contamination version")
        << Operation([](SafetySensor &s) { return s.requestContaminationVersion(); })
        << spyOn(&SafetySensor::contamiVersionReady) << QByteArray("CV00");
    // The optical window replacement asks the current protocol and waits for the handle's word.
    QTest::newRow("master/slave") << Operation([](SafetySensor &s) {
        // No method of the handle is called here: the command goes straight into the protocol's
        // queue, and the fixed true only satisfies the common check of the operation's result. The
        // reply must reach the handle's signal all the same.
        s.currentProtocol()->enqueueCommand("SR07");
        return true;
    }) << spyOn(&SafetySensor::masterSlaveReady) << QByteArray("SR07");
}

// Setting mode is entered for every row, also for those that only read, so one setup fits the
// whole table. The records are cleared after it, which is why the final list may hold the row's
// request and nothing else.
void TestSafetySensorOperations::relayedReplies()
{
    QFETCH(Operation, operation);
    QFETCH(SpyOn, signal);
    QFETCH(QByteArray, request);
    HandleOnEmulator h(EmulatorModel::RVA, 2, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    h.emulator->clearRecords();
    const std::shared_ptr<QSignalSpy> relayed = signal(h.sensor.get());
    // A spy on a signal that could not be connected is invalid and would otherwise show only as a
    // time-out two lines further down.
    QVERIFY(relayed->isValid());
    QVERIFY(operation(*h.sensor));
    QVERIFY(relayed->wait(TestWaits::eventMs));
    QCOMPARE(relayed->count(), 1);
    QCOMPARE(h.requests(), QList<QByteArray>({request}));
}

void TestSafetySensorOperations::readPublishesOnlyAComplete_data()
{
    QTest::addColumn<bool>("fault");
    QTest::newRow("complete read") << false;
    QTest::newRow("areas unanswered") << true;
}

// Sets the signals of a complete read against those of a read whose areas stay unanswered. Areas
// and settings are announced in the first case alone, whereas readingEnded comes in both: it says
// that the read is over, not that it succeeded.
void TestSafetySensorOperations::readPublishesOnlyAComplete()
{
    QFETCH(bool, fault);
    // Unanswered areas are waited out with a short time-out; a complete read keeps the ample
    // default, which a loaded machine never lapses.
    HandleOnEmulator h(EmulatorModel::RV, 7, false, fault ? 60 : 2000);
    QVERIFY(h.ready);
    SafetyData::SafetySensorSettings settings;
    h.sensor->setSensorSettings(&settings);
    // The silence lasts until it is cleared, so it swallows the repeated requests too. A single
    // lost reply could be made good by sending again, and the read would then complete.
    if (fault)
        h.emulator->faults().addOnCommand("PR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    QStringList order;
    connect(h.sensor.get(), &SafetySensor::readingStarted, this, [&] { order << "started"; });
    connect(h.sensor.get(), &SafetySensor::allAreasReady, this, [&] { order << "areas"; });
    connect(h.sensor.get(), &SafetySensor::sensorSettingsReady, this, [&] { order << "settings"; });
    connect(h.sensor.get(), &SafetySensor::readingEnded, this, [&] { order << "ended"; });
    QSignalSpy settingsReady(h.sensor.get(), &SafetySensor::sensorSettingsReady);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
    h.sensor->readConfiguration();
    QVERIFY(ended.wait(TestWaits::operationMs));
    if (fault) {
        // On failure the message shows the last 300 characters of the request list, which is where
        // the read came to its end.
        QVERIFY2(order == QStringList({"started", "ended"}), h.requests().join(" ").right(300).constData());
        return;
    }
    QCOMPARE(order, QStringList({"started", "areas", "settings", "ended"}));
    // The signal carries the read machine's own settings pointer, so a receiver looks at the
    // machine's record and not at a copy of it.
    QCOMPARE(settingsReady.first().first().value<SafetyData::SafetySensorSettings *>(),
             h.sensor->currentReadMachine()->settings());
}

// A second readConfiguration while a read is running works as a stop and not as a restart. That
// leaves one started signal in all and no ended signal, since a read stopped this way does not
// report its end.
void TestSafetySensorOperations::readCalledDuringAReadStopsIt()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    // Slower replies keep the read under way long enough for the second call to meet it.
    h.emulator->setReplyDelay(20);
    QSignalSpy started(h.sensor.get(), &SafetySensor::readingStarted);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
    h.sensor->readConfiguration();
    // The read machine may need a turn of the event loop to get going. The second call waits for
    // that, since it is meant to meet a read that is really running.
    QTRY_VERIFY(h.sensor->currentReadMachine()->isRunning());
    h.sensor->readConfiguration();
    QTRY_VERIFY(!h.sensor->currentReadMachine()->isRunning());
    // The reply in flight when the read stopped arrives before the marker's.
    QVERIFY(h.passMarker());
    QCOMPARE(started.count(), 1);
    QCOMPARE(ended.count(), 0);
}

// A second write during a running one has to return false and leave no trace in what goes out. The
// refused call brings other settings and fewer areas, so a mix-up would show in the requests.
void TestSafetySensorOperations::runningWriteRefusesAndKeepsItsConfiguration()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    h.emulator->clearRecords();
    KRM_RV_RegionFactory factory;
    const SafetySensor::AreaVector areas = smallConfiguration(&factory);
    SafetyData::SafetySensorSettings first;
    SafetyData::SafetySensorSettings second;
    // One step more in this single value is enough to make the sensing blocks of the two records
    // differ, and the block that was sent then tells which record was used.
    second.sensingSetting()->setNFilter(first.sensingSetting()->nFilter() + 1);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QVERIFY(h.sensor->writeConfiguration(areas, &first));
    QVERIFY(!h.sensor->writeConfiguration(smallConfiguration(&factory).mid(0, 1), &second));
    // A write that succeeds ends twice: first when its data is complete, then when it is
    // confirmed. Waiting for one signal would stop at the first of them.
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 2, TestWaits::eventMs);
    QCOMPARE(ended.last().first().value<SafetyProtocolCommand::ConfirmStatus>(), SafetyProtocolCommand::Confirm);
    SafetyCommandGenerator *generator = h.sensor->currentProtocol()->generator();
    SafetyCommandGenerator::SensorParamType block = SafetyCommandGenerator::Sensing;
    // The expected block is generated once more from the first record. Its first four characters,
    // the command with its number, pick the matching request out of all those recorded.
    const QByteArray sensing = generator->writeSettingCommand(block, &first, areas, false);
    QCOMPARE(withPrefix(h.requests(), sensing.left(4)).first(), sensing);
    // Both regions of the normal area went out: the running write kept its own areas.
    QCOMPARE(h.sensor->currentWriteMachine()->isSucceeded(), true);
    // FE00 closes the data and FE01 confirms it. One of each, in this order, means that a single
    // write ran to its end.
    QCOMPARE(withPrefix(h.requests(), "FE"), QList<QByteArray>({"FE00", "FE01"}));
}

// Write machines are made on demand, one for each pair of version type and model, and kept for
// later writes. Two writes run on the same machine here, and each of its signals must reach the
// handle once; connecting again whenever the machine is asked for would double them.
void TestSafetySensorOperations::writeMachineIsBuiltAtTheFirstWrite()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    // Nothing has written yet: no pair has a write machine, and neither a cancel nor a stop
    // builds one.
    QVERIFY(h.sensor->findChildren<SensorWriteMachine *>().isEmpty());
    h.sensor->cancelWriting();
    h.sensor->stopMachines();
    QVERIFY(h.sensor->findChildren<SensorWriteMachine *>().isEmpty());

    KRM_RV_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    QSignalSpy started(h.sensor.get(), &SafetySensor::writingStarted);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy parameters(h.sensor.get(), &SafetySensor::parameterCountUpdated);
    QSignalSpy protections(h.sensor.get(), &SafetySensor::protectAreaWriteSucceeded);
    // The handle's spies span both writes while the machine's are new in each round. The machine's
    // counts are therefore summed up here, to be compared with the handle's running totals.
    int ownStarts = 0;
    int ownEnds = 0;
    int ownParameterCounts = 0;
    for (int write = 1; write <= 2; ++write) {
        // The scanner restarts after a confirmed write: the next one goes over a new link, once
        // the scanner takes connections again.
        if (write > 1) {
            QTRY_VERIFY_WITH_TIMEOUT(!h.emulator->isRestarting(), TestWaits::eventMs);
            QVERIFY(h.reconnect());
            QVERIFY(h.enterSettingMode());
        }
        h.emulator->clearRecords();
        // In the first round this call is what builds the machine; in the second it returns the
        // one that is already there.
        SensorWriteMachine *machine = h.sensor->currentWriteMachine();
        QVERIFY(machine);
        QCOMPARE(machine->versionType(), 7);
        QCOMPARE(machine->sensorModel(), SensorTypeInformation::RV);
        // The machine is the pair's one: asked again, or after another pair was selected and
        // this one again, the same machine answers and its signals reach the handle once.
        h.sensor->setVersionType(3, SensorTypeInformation::RV);
        QVERIFY(h.sensor->currentWriteMachine() != machine);
        h.sensor->setVersionType(7, SensorTypeInformation::RV);
        QCOMPARE(h.sensor->currentWriteMachine(), machine);
        // One machine for version type 7 and one for 3, which was asked for just above. The number
        // stays at 2 in the second round, because neither pair gets another.
        QCOMPARE(h.sensor->findChildren<SensorWriteMachine *>().size(), 2);
        // These spies sit on the machine itself and are set after the change of pair and back. A
        // second connection to the handle made by that detour would show as a handle count above
        // the machine's.
        QSignalSpy ownStarted(machine, &SensorWriteMachine::flashWriteStarted);
        QSignalSpy ownEnded(machine, &SensorWriteMachine::flashWriteFinished);
        QSignalSpy ownParameters(machine, &SensorWriteMachine::parameterCountUpdated);
        QSignalSpy ownProtections(machine, &SensorWriteMachine::protectAreaWriteSucceeded);

        QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
        // The finish signal comes first for the complete data and later for the confirmation, so
        // the status of the last one decides and not the mere arrival of a signal.
        const auto confirmed = [&ownEnded] {
            return !ownEnded.isEmpty()
                && ownEnded.last().first().value<SafetyProtocolCommand::ConfirmStatus>()
                == SafetyProtocolCommand::Confirm;
        };
        QTRY_VERIFY_WITH_TIMEOUT(confirmed(), TestWaits::operationMs);
        // The confirmation may be told before the machine has come to rest, so its verdict is read
        // only once it no longer runs.
        QTRY_VERIFY(!machine->isRunning());
        QVERIFY(machine->isSucceeded());
        QCOMPARE(ownStarted.count(), 1);
        QCOMPARE(ownProtections.count(), 1);
        QVERIFY(!ownParameters.isEmpty());
        ownStarts += ownStarted.count();
        ownEnds += ownEnded.count();
        ownParameterCounts += ownParameters.count();
        QCOMPARE(started.count(), ownStarts);
        QCOMPARE(ended.count(), ownEnds);
        QCOMPARE(parameters.count(), ownParameterCounts);
        // Success of the protection areas is told once per write, which makes the total 1 after
        // the first round and 2 after the second.
        QCOMPARE(protections.count(), write);
        // The write went out whole: the sensing block as the generator makes it, both regions
        // of the normal area and the flash write's end.
        SafetyCommandGenerator *generator = h.sensor->currentProtocol()->generator();
        const QByteArray sensing = generator->writeSettingCommand(SafetyCommandGenerator::Sensing, &settings,
                                                                  smallConfiguration(&factory), false);
        // Compared as a complete list, so a sensing block sent twice fails here just as a wrong
        // one does.
        QCOMPARE(withPrefix(h.requests(), sensing.left(4)), QList<QByteArray>({sensing}));
        QCOMPARE(withPrefix(h.requests(), "FE"), QList<QByteArray>({"FE00", "FE01"}));
    }
}

// Uses the handle's single flash write operations with no configuration write around them. A reply
// has two kinds of listeners, those of the flash write and those of the write, and must reach each
// kind once whether or not there is a write machine that could pass it on as well.
void TestSafetySensorOperations::flashWriteOutsideTheMachineIsReportedAsAWrite()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    QSignalSpy flashStarted(h.sensor.get(), &SafetySensor::flashWriteStarted);
    QSignalSpy flashEnded(h.sensor.get(), &SafetySensor::flashWriteEnded);
    QSignalSpy started(h.sensor.get(), &SafetySensor::writingStarted);
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    // A flash write opened and discarded by hand, first before the pair's write machine
    // exists, then with it built and idle: each reply is told once as a flash write's and
    // once as a write's, the same either way.
    for (int round = 1; round <= 2; ++round) {
        // No machine in round 1 and one in round 2: it is the end of the first round that creates
        // it.
        QCOMPARE(h.sensor->findChildren<SensorWriteMachine *>().size(), round - 1);
        QVERIFY(h.sensor->startFlashWrite());
        QTRY_COMPARE(flashStarted.count(), round);
        QVERIFY(h.sensor->discardFlashWrite());
        QTRY_COMPARE(flashEnded.count(), round);
        // The marker's reply comes after anything the two requests brought.
        QVERIFY(h.passMarker());
        QCOMPARE(started.count(), round);
        QCOMPARE(ended.count(), round);
        QCOMPARE(ended.last().first().value<SafetyProtocolCommand::ConfirmStatus>(), SafetyProtocolCommand::Discard);
        QCOMPARE(flashEnded.last().first().value<SafetyProtocolCommand::ConfirmStatus>(),
                 SafetyProtocolCommand::Discard);
        // Asking for the current machine builds it, and the second round depends on that side
        // effect: it needs a machine that exists but has not been started.
        if (round == 1)
            QVERIFY(h.sensor->currentWriteMachine() && !h.sensor->currentWriteMachine()->isRunning());
    }
    // The single letter F catches FS and FE requests alike, so the list also shows their order
    // over both rounds and that neither FE00 nor FE01 was sent.
    QCOMPARE(withPrefix(h.requests(), "F"), QList<QByteArray>({"FS00", "FE02", "FS00", "FE02"}));
}

void TestSafetySensorOperations::sensingWriteOutsideAConfigurationWrite_data()
{
    QTest::addColumn<bool>("refusedOnce");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused once, then accepted") << true;
}

// The sensing block written on its own, without a configuration write running: every refusal
// of the scanner is a parameter-write failure of the handle; the block is sent again, and only
// the scanner's acceptance is the sensing write's success.
void TestSafetySensorOperations::sensingWriteOutsideAConfigurationWrite()
{
    QFETCH(bool, refusedOnce);
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    h.emulator->clearRecords();
    // The wrong status is meant for the sensing block, which is the first request after the
    // clearing above. It applies once, so the repeated block is accepted.
    if (refusedOnce)
        h.emulator->faults().addAtRequest(1, EmulatorFaults::Kind::WrongStatus);
    QStringList reported;
    connect(h.sensor.get(), &SafetySensor::sensingWriteDone, this, [&reported] { reported << "done"; });
    connect(h.sensor.get(), &SafetySensor::parameterWriteFailed, this, [&reported] { reported << "failed"; });
    SafetyData::SafetySensorSettings settings;
    QVERIFY(h.sensor->writeSensingSetting(&settings));
    // The first entry may be a failure, so the wait is for the success itself and not for any
    // report at all.
    QTRY_VERIFY_WITH_TIMEOUT(reported.contains("done"), TestWaits::eventMs);
    QVERIFY(h.passMarker());
    QCOMPARE(reported, refusedOnce ? QStringList({"failed", "done"}) : QStringList({"done"}));
    const QList<QByteArray> sent = h.requestsBeforeMarker();
    QCOMPARE(sent.size(), refusedOnce ? 2 : 1);
    for (const QByteArray &request : sent)
        QVERIFY(request.startsWith("SW00"));
}

void TestSafetySensorOperations::cancelledWriteIsDiscarded_data()
{
    QTest::addColumn<bool>("inAreas");
    QTest::addColumn<int>("versionType");
    QTest::newRow("while the settings go out") << false << 7;
    QTest::newRow("while the regions go out") << true << 7;
    // The first pair of the handle's table.
    QTest::newRow("RV version type 0") << false << 0;
}

// Stops a running write at a chosen point and checks that the scanner keeps what it had: the
// discard FE02 goes out, the confirmation FE01 does not, and the emulator's committed data equals
// the copy taken before the write.
void TestSafetySensorOperations::cancelledWriteIsDiscarded()
{
    QFETCH(bool, inAreas);
    QFETCH(int, versionType);
    HandleOnEmulator h(EmulatorModel::RV, versionType, false);
    QVERIFY(h.ready);
    QVERIFY(h.enterSettingMode());
    // Slower replies leave room for the queued cancel to be handled while the write is still going
    // on.
    h.emulator->setReplyDelay(5);
    const QMap<QByteArray, QByteArray> before = h.emulator->deviceState().committed();
    KRM_RV_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    // Cancelled from the transmit page once the progress has been shown (a click is handled
    // from the event loop, after the progress signal).
    bool cancelled = false;
    // Runs on each progress signal that reaches it but acts on the first alone, so the write is
    // cancelled once. The flag also tells the test body that the chosen point was reached at all.
    const auto cancel = [&] {
        if (cancelled)
            return;
        cancelled = true;
        QMetaObject::invokeMethod(
            h.sensor.get(), [&] { h.sensor->cancelWriting(); }, Qt::QueuedConnection);
    };
    if (inAreas)
        connect(h.sensor.get(), &SafetySensor::referenceAreaCountUpdated, this, cancel);
    else
        connect(h.sensor.get(), &SafetySensor::parameterCountUpdated, this, [&](int current) {
            if (current >= 2)
                cancel();
        });
    QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
    QTRY_VERIFY(cancelled);
    QTRY_VERIFY(!ended.isEmpty());
    QTRY_VERIFY(!h.sensor->currentWriteMachine()->isRunning());
    QCOMPARE(ended.last().first().value<SafetyProtocolCommand::ConfirmStatus>(), SafetyProtocolCommand::Discard);
    // Nothing of the cancelled write follows the discard: the marker's reply comes after
    // anything the write could still send.
    QVERIFY(h.passMarker());
    // No write follows the discard (a read-back already on its way may).
    const QList<QByteArray> requests = h.requestsBeforeMarker();
    const int discard = requests.indexOf("FE02");
    // An index of -1 would mean that no discard was sent, and 0 that nothing came before it; both
    // fail.
    QVERIFY(discard > 0);
    // The second letter of a request tells the kinds apart here: PR is a read, while SW, RW, PW
    // and WW write. Whatever follows the discard must have the R in that place.
    for (const QByteArray &request : requests.mid(discard + 1))
        QVERIFY2(request.mid(1, 1) == "R", request.constData());
    QVERIFY(!requests.contains("FE01"));
    QCOMPARE(h.emulator->deviceState().committed(), before);
    QVERIFY(!h.sensor->currentWriteMachine()->isSucceeded());
}

// The done column counts the writes reported as finished, and errors lists the handle's verdicts.
// The busy row has both: the first write succeeds, and the refusal of the second names entry and
// value run together, contami_channel_select followed by 2.
void TestSafetySensorOperations::sharpWrites_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("done");
    QTest::addColumn<QStringList>("errors");
    const QString failed = QStringLiteral("configuration: WriteError");
    QTest::newRow("verified") << "" << 1 << QStringList();
    QTest::newRow("read-back differs") << "mismatch" << 0 << QStringList({failed});
    QTest::newRow("retry limit") << "silence" << 0 << QStringList({failed});
    QTest::newRow("refused status") << "status" << 0 << QStringList({failed});
    QTest::newRow("second write while busy") << "busy" << 1
                                             << QStringList({"contami_channel_select2: isRunning"});
}

// A '#' write counts as done only when reading the entry back gives the value written. The faults
// break this at different points: the write CW stays unanswered or is refused, the read-back CR
// brings another value, or a second write starts while the first is running.
void TestSafetySensorOperations::sharpWrites()
{
    QFETCH(QString, fault);
    QFETCH(int, done);
    QFETCH(QStringList, errors);
    // Lost replies are waited out with a short time-out; the other rows keep the ample default,
    // which a loaded machine never lapses.
    HandleOnEmulator h(EmulatorModel::RVA, 2, false, fault == "silence" ? 60 : 2000);
    QVERIFY(h.ready);
    const QByteArray name = "contami_channel_select";
    // The '#' set takes writes in its own setting mode.
    QSignalSpy settingMode(h.sensor.get(), &SafetySensor::settingModeReady);
    h.sensor->requestSharpSettingMode();
    QVERIFY(settingMode.wait(TestWaits::eventMs));
    // The write itself is accepted in this case. The read-back answers 7 where 1 was written, so
    // it is the comparison that has to fail.
    if (fault == "mismatch")
        h.emulator->setSharpHandler("CR", [&](const QByteArray &) { return QList<QByteArray>{"CR00:" + name + "=7"}; });
    if (fault == "silence")
        h.emulator->faults().addOnCommand("CW", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    if (fault == "status")
        h.emulator->faults().addOnCommand("CW", EmulatorFaults::Kind::WrongStatus, EmulatorFaults::untilCleared);

    QStringList reported;
    connect(h.sensor.get(), &SafetySensor::error, this,
            [&](QString header, QString message) { reported << header + ": " + message; });
    QSignalSpy written(h.sensor.get(), &SafetySensor::configurationWriteDone);
    QSignalSpy read(h.sensor.get(), &SafetySensor::configurationReadDone);
    h.sensor->writeSharpConfiguration(SharpGeneralData(QString::fromLatin1(name), QStringLiteral("1")));
    if (fault == "busy")
        h.sensor->writeSharpConfiguration(SharpGeneralData(QString::fromLatin1(name), QStringLiteral("2")));
    // Protocol messages aside, the handle's own verdict comes once.
    const auto verdicts = [&] {
        QStringList found;
        for (const QString &entry : qAsConst(reported)) {
            if (entry.startsWith("configuration:") || entry.endsWith("isRunning"))
                found << entry;
        }
        return found;
    };
    // Two outcomes are due in the busy row, the success of the first write and the refusal of the
    // second; the other rows end with one.
    QTRY_VERIFY_WITH_TIMEOUT(written.count() + verdicts().size() >= 1 + (fault == "busy" ? 1 : 0), TestWaits::eventMs);
    QTRY_VERIFY(!h.sensor->singleCommandMachine()->isRunning());
    // Whatever the '#' set still sends for the write goes out before the marker.
    const int readsBeforeMarker = read.count();
    QVERIFY(h.passSharpMarker());
    QCOMPARE(read.count(), readsBeforeMarker);
    QVERIFY2(written.count() == done, qPrintable(reported.join(" | ") + " || " + QString::fromLatin1(h.requests().join(" "))));
    QCOMPARE(verdicts(), errors);
    // The read-back belongs to the write.
    QCOMPARE(read.count(), 0);
    // The entry has to be 1 in the busy row as well: the refused second write, with the value 2,
    // must not reach the scanner.
    if (done)
        QCOMPARE(h.emulator->sharpEntry(name), QByteArray("1"));
    // A write that gets no answer goes out five times in all before the handle gives up.
    if (fault == "silence")
        QCOMPARE(withPrefix(h.requestsBeforeMarker(), "CW").size(), 5);
}

void TestSafetySensorOperations::sharpWriteOnALostLink_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("written"); // the scanner took the write before the link went
    // The TCP connection is dropped instead of the answer.
    QTest::newRow("tcp, write lost") << false << false;
    QTest::newRow("tcp, read-back lost") << false << true;
    // The adapter is pulled instead of the answer.
    QTest::newRow("pty, write lost") << true << false;
}

// A verified '#' write whose link is lost fails: nothing answers its request any more, and the
// next write on a new link is not refused as one made while the lost one runs.
void TestSafetySensorOperations::sharpWriteOnALostLink()
{
    QFETCH(bool, serial);
    QFETCH(bool, written);
    HandleOnEmulator h(EmulatorModel::RVA, 2, serial);
    QVERIFY(h.ready);
    const QByteArray name = "contami_channel_select";
    QSignalSpy settingMode(h.sensor.get(), &SafetySensor::settingModeReady);
    h.sensor->requestSharpSettingMode();
    QVERIFY(settingMode.wait(TestWaits::eventMs));
    const EmulatorFaults::Kind loss = serial ? EmulatorFaults::Kind::HangUp : EmulatorFaults::Kind::Disconnect;
    // The fault sits on the command whose answer is to be lost. On CR the scanner has already
    // taken the value and only the proof is missing; on CW the write itself stays unanswered.
    h.emulator->faults().addOnCommand(written ? "CR" : "CW", loss);

    QStringList reported;
    connect(h.sensor.get(), &SafetySensor::error, this,
            [&](QString header, QString message) { reported << header + ": " + message; });
    QSignalSpy done(h.sensor.get(), &SafetySensor::configurationWriteDone);
    QSignalSpy lost(h.sensor.get(), &SafetySensor::disconnected);
    h.sensor->writeSharpConfiguration(SharpGeneralData(QString::fromLatin1(name), QStringLiteral("1")));
    // The loss may have been told before the wait begins, and waiting for a second signal would
    // then time out; hence the look at the count first.
    QVERIFY(lost.count() > 0 || lost.wait(TestWaits::eventMs));
    QTRY_COMPARE_WITH_TIMEOUT(reported, QStringList{"configuration: WriteError"}, TestWaits::eventMs);
    QVERIFY(!h.sensor->singleCommandMachine()->isRunning());
    QCOMPARE(done.count(), 0);
    // PD, the request for the '#' setting mode, marks the end of the setup. After it there may be
    // the single write and, in the row where it was taken, one read-back: no repeat follows the
    // loss.
    QCOMPARE(h.emulator->requests().mid(h.emulator->requests().indexOf("PD") + 1),
             written ? QList<QByteArray>({"CW" + name + "=1", "CR" + name}) : QList<QByteArray>{"CW" + name + "=1"});
    if (serial)
        return; // a pulled adapter stays gone

    // On a new link the next write goes out and is verified.
    reported.clear();
    QVERIFY(h.reconnect());
    h.sensor->requestSharpSettingMode();
    QVERIFY(settingMode.wait(TestWaits::eventMs));
    h.sensor->writeSharpConfiguration(SharpGeneralData(QString::fromLatin1(name), QStringLiteral("2")));
    QVERIFY(done.wait(TestWaits::eventMs));
    QCOMPARE(reported, QStringList());
    // The second write uses 2 because the first, with 1, may have reached the scanner before its
    // link went; the entry read here can then come only from the new write.
    QCOMPARE(h.emulator->sharpEntry(name), QByteArray("2"));
}

// Makes three '#' requests without waiting in between and then waits for the last reply alone: by
// then the two earlier ones must have been reported. A read made on its own comes out by
// configurationReadDone, the signal that stays silent for the read-back of a write.
void TestSafetySensorOperations::sharpReadOutsideAWrite()
{
    HandleOnEmulator h(EmulatorModel::RVA, 2, true);
    QVERIFY(h.ready);
    QSignalSpy read(h.sensor.get(), &SafetySensor::configurationReadDone);
    QSignalSpy info(h.sensor.get(), &SafetySensor::infoReadDone);
    QSignalSpy setting(h.sensor.get(), &SafetySensor::settingModeReady);
    h.sensor->requestSharpConfiguration(SharpGeneralData(QStringLiteral("contami_channel_select")));
    h.sensor->requestSharpInformation();
    h.sensor->requestSharpSettingMode();
    QVERIFY(setting.wait(TestWaits::eventMs));
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().value<SharpGeneralData>().value,
             QString::fromLatin1(h.emulator->sharpEntry("contami_channel_select")));
    QCOMPARE(info.count(), 1);
    QCOMPARE(h.requests(), QList<QByteArray>({"CRcontami_channel_select", "IN", "PD"}));
}

// The IDs are worked out without a link, from the settings, the areas and the selected firmware.
// Equal input has to give equal IDs, an added region changes both, and another version type
// changes at least the first.
void TestSafetySensorOperations::configurationIds()
{
    SafetySensor sensor;
    sensor.setVersionType(7, SensorTypeInformation::RV);
    KRM_RV_RegionFactory factory;
    SafetySensor::AreaVector areas = smallConfiguration(&factory);
    SafetyData::SafetySensorSettings settings;
    const QPair<QString, QString> ids = sensor.configurationIds(&settings, areas);
    // The pattern wants exactly eight upper-case digits, so leading zeros must be kept: 0x00A1B2C3
    // passes, 0xA1B2C3 does not.
    const QRegularExpression form(QStringLiteral("^0x[0-9A-F]{8}$"));
    QVERIFY2(form.match(ids.first).hasMatch(), qPrintable(ids.first));
    QVERIFY2(form.match(ids.second).hasMatch(), qPrintable(ids.second));
    QVERIFY(ids.first != ids.second);
    QCOMPARE(sensor.configurationIds(&settings, areas), ids);
    areas.last()->addRegion(RegionType::ProtectionRegion);
    const QPair<QString, QString> changed = sensor.configurationIds(&settings, areas);
    QVERIFY(changed.first != ids.first);
    QVERIFY(changed.second != ids.second);
    // Another firmware frames other blocks.
    sensor.setVersionType(5, SensorTypeInformation::RV);
    // Compared with the ID taken after the region was added, so that the version type is the only
    // difference left between the two.
    QVERIFY(sensor.configurationIds(&settings, areas).first != changed.first);
}

void TestSafetySensorOperations::areaRangePath_data()
{
    QTest::addColumn<int>("minRange");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("ahead") << 0 << QPointF(4000, 0) << true;
    QTest::newRow("beyond the range") << 0 << QPointF(5100, 0) << false;
    QTest::newRow("behind the scanner") << 0 << QPointF(-2000, 0) << false;
    // The field ends 135 degrees to either side (Qt's angles turn towards negative y).
    QTest::newRow("inside the edge of the field") << 0 << QPointF(-2000, -2010) << true;
    // Measured from straight ahead, (-2000, -2010) lies at about 134.9 degrees and (-2000, -1960)
    // at about 135.6, so these two rows close in on the limit of 135 from both sides.
    QTest::newRow("outside the edge of the field") << 0 << QPointF(-2000, -1960) << false;
    QTest::newRow("inside the other edge") << 0 << QPointF(-2000, 2010) << true;
    QTest::newRow("near the scanner") << 0 << QPointF(50, 0) << true;
    QTest::newRow("near the scanner, with a hole") << 100 << QPointF(50, 0) << false;
    QTest::newRow("past the hole") << 100 << QPointF(150, 0) << true;
}

// The three values that shape the range are texts in the handle's information record and are set
// before the path is asked for. Each row tests one point against a sector open to the front, with
// a hole around the scanner if the minimum range is above 0.
void TestSafetySensorOperations::areaRangePath()
{
    QFETCH(int, minRange);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    SafetySensor sensor;
    PlxInformation *information = sensor.plxInformation();
    information->setValue(QStringLiteral("area_max_range"), QStringLiteral("5000"));
    information->setValue(QStringLiteral("min_range"), QString::number(minRange));
    information->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    const QPainterPath path = sensor.areaRangePath();
    QCOMPARE(path.contains(point), inside);
    // Flattened to a polygon.
    QCOMPARE(path.elementCount() >= 1000, true);
    // A curve element left over would mean that an arc had not been replaced by straight steps,
    // which the number of elements alone cannot tell.
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(path.elementAt(i).type != QPainterPath::CurveToElement);
}

namespace {

// The outline as Qt spaces it: the point at every thousandth of the path's length, closed.
QPainterPath evenlySpacedOutline(const QPainterPath &path)
{
    QPainterPath polygon;
    polygon.moveTo(path.pointAtPercent(0));
    // The rounding of this running sum decides where each point falls. Computing the position as i
    // / 1000.0 could give other last bits, and the outlines are compared exactly.
    for (qreal t = 0; t < 1; t += 0.001)
        polygon.lineTo(path.pointAtPercent(t));
    polygon.closeSubpath();
    return polygon;
}

// The path runs from the centre out to the arc, along it and back, so the thousand steps are
// spread over the two straight edges as well. With a radius of 5000 and a sweep of 270 degrees the
// length is about 10000 + 23562, which makes one step about 33.6.
QPainterPath evenlySpacedSector(qreal radius, qreal startAngle, qreal sweep)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle, sweep);
    path.closeSubpath();
    return evenlySpacedOutline(path);
}

} // namespace

void TestSafetySensorOperations::areaRangePathIsTheEvenlySpacedOutline_data()
{
    QTest::addColumn<int>("maxRange");
    QTest::addColumn<int>("minRange");
    QTest::addColumn<int>("fieldOfView");

    QTest::newRow("270 degrees") << 5000 << 0 << 270;
    QTest::newRow("with a hole") << 3000 << 100 << 270;
    QTest::newRow("half a turn") << 4000 << 0 << 180;
    QTest::newRow("odd sizes") << 5570 << 37 << 190;
    QTest::newRow("long range") << 20000 << 0 << 275;
    QTest::newRow("narrow") << 1200 << 0 << 30;
    QTest::newRow("a whole turn") << 5000 << 0 << 360;
}

// Every point of the range lies where Qt's length measure puts it, to the bit: areas clipped
// by the range keep the same steps whichever way the outline was found.
void TestSafetySensorOperations::areaRangePathIsTheEvenlySpacedOutline()
{
    QFETCH(int, maxRange);
    QFETCH(int, minRange);
    QFETCH(int, fieldOfView);
    // The sector reaches 0.01 degrees past the field on either side: for 270 degrees it starts at
    // 135.01 and sweeps by -270.02, ending at -135.01. A negative sweep runs clockwise in Qt.
    QPainterPath expected = evenlySpacedSector(maxRange, fieldOfView / 2.0 + 0.01, -(fieldOfView + 0.02));
    // Subtracting sends the outline through Qt's path clipping, which may order or compute its
    // points anew. Without a hole it is therefore left exactly as it was sampled.
    if (minRange > 0)
        expected = expected.subtracted(evenlySpacedSector(minRange, 0, 360));

    // This overload takes the three numbers directly and is called without a handle, so no
    // information record plays a part in the result.
    const QPainterPath range = SafetySensor::areaRangePath(maxRange, minRange, fieldOfView);
    QCOMPARE(range.elementCount(), expected.elementCount());
    for (int i = 0; i < expected.elementCount(); ++i) {
        const QPainterPath::Element got = range.elementAt(i);
        const QPainterPath::Element want = expected.elementAt(i);
        // Plain == is needed here: Qt's own comparison of painter paths allows a small tolerance
        // and would hide a difference in the last bits. The 17 digits in the message are enough to
        // tell any two doubles apart.
        QVERIFY2(got.type == want.type && got.x == want.x && got.y == want.y,
                 qPrintable(QStringLiteral("element %1: (%2, %3) instead of (%4, %5)")
                                .arg(i)
                                .arg(got.x, 0, 'g', 17)
                                .arg(got.y, 0, 'g', 17)
                                .arg(want.x, 0, 'g', 17)
                                .arg(want.y, 0, 'g', 17)));
    }
}

void TestSafetySensorOperations::areaRangePathFollowsTheRecord()
{
    // Each of the three values reshapes the range of one handle, and back again.
    SafetySensor sensor;
    PlxInformation *information = sensor.plxInformation();
    // Sets all three values every time, so each step below differs from the starting range of
    // 5000, 0 and 270 in one value alone.
    const auto set = [information](int maxRange, int minRange, int field) {
        information->setValue(QStringLiteral("area_max_range"), QString::number(maxRange));
        information->setValue(QStringLiteral("min_range"), QString::number(minRange));
        information->setValue(QStringLiteral("field_of_view"), QString::number(field));
    };
    set(5000, 0, 270);
    const QPainterPath first = sensor.areaRangePath();
    QVERIFY(first.contains(QPointF(4000, 0)));
    QVERIFY(first.contains(QPointF(-2000, -2010)));
    QVERIFY(first.contains(QPointF(50, 0)));

    set(3000, 0, 270);
    QVERIFY(!sensor.areaRangePath().contains(QPointF(4000, 0)));
    QVERIFY(sensor.areaRangePath().contains(QPointF(2900, 0)));
    set(5000, 0, 180);
    // A field of 180 degrees ends at 90 on either side, so the point at about 134.9 degrees drops
    // out while the one straight ahead stays in.
    QVERIFY(!sensor.areaRangePath().contains(QPointF(-2000, -2010)));
    QVERIFY(sensor.areaRangePath().contains(QPointF(4000, 0)));
    set(5000, 100, 270);
    QVERIFY(!sensor.areaRangePath().contains(QPointF(50, 0)));

    set(5000, 0, 270);
    // With the first three values back the outline must be equal to the first again: nothing of
    // the ranges in between may stay behind in the handle.
    QCOMPARE(sensor.areaRangePath(), first);
    // Another handle with the same record has the same range.
    SafetySensor other;
    other.plxInformation()->setValue(QStringLiteral("area_max_range"), QStringLiteral("5000"));
    other.plxInformation()->setValue(QStringLiteral("min_range"), QStringLiteral("0"));
    other.plxInformation()->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    QCOMPARE(other.areaRangePath(), first);
}

// A vector has one entry per table row, and disabled says how many of that row's protection
// regions are switched off. With 0, 3, 2 regions and 0, 2, 0 of them disabled, one is left in row
// 1 and two in row 2, which gives 2. The result is at least 1, even without any area.
void TestSafetySensorOperations::maxProtectionRegionCount_data()
{
    QTest::addColumn<QVector<int>>("protection");
    QTest::addColumn<QVector<int>>("disabled");
    QTest::addColumn<QVector<int>>("warning");
    QTest::addColumn<int>("expected");

    QTest::newRow("no areas") << QVector<int>() << QVector<int>() << QVector<int>() << 1;
    QTest::newRow("the reference area alone") << QVector<int>{3} << QVector<int>{0} << QVector<int>{0} << 1;
    QTest::newRow("areas without protection regions")
        << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0} << QVector<int>{0, 2, 2} << 1;
    // Row 0 is the reference area: its regions never count.
    QTest::newRow("the reference area holds the most")
        << QVector<int>{4, 1, 2} << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0} << 2;
    QTest::newRow("the last area holds the most")
        << QVector<int>{0, 1, 1, 3} << QVector<int>{0, 0, 0, 0} << QVector<int>{0, 0, 0, 0} << 3;
    QTest::newRow("the second area holds the most")
        << QVector<int>{0, 2, 1} << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0} << 2;
    // Only enabled protection regions count, warning regions none.
    QTest::newRow("disabled regions")
        << QVector<int>{0, 3, 2} << QVector<int>{0, 2, 0} << QVector<int>{0, 0, 0} << 2;
    // Row 1 has two protection regions and one warning region, row 2 has one and three. The answer
    // is 2; counting both kinds together would give 4.
    QTest::newRow("warning regions")
        << QVector<int>{0, 2, 1} << QVector<int>{0, 0, 0} << QVector<int>{0, 1, 3} << 2;
}

// The most protection regions any area of the scanner's copy has, the reference area left out.
void TestSafetySensorOperations::maxProtectionRegionCount()
{
    QFETCH(QVector<int>, protection);
    QFETCH(QVector<int>, disabled);
    QFETCH(QVector<int>, warning);
    QFETCH(int, expected);
    SafetySensor sensor;
    sensor.setVersionType(7, SensorTypeInformation::RV);
    AreaTableModel *model = sensor.ownAreaModel();
    model->setItemCount(protection.size());
    QCOMPARE(sensor.areaCount(), protection.size());
    for (int row = 0; row < protection.size(); ++row) {
        for (const auto &[type, count] : {std::pair{RegionType::ProtectionRegion, protection.at(row)},
                                          std::pair{RegionType::WarningRegion, warning.at(row)}}) {
            for (int i = 0; i < count; ++i) {
                const QSharedPointer<AbstractRegionObject> region = model->remoteArea(row)->addRegion(type);
                QVERIFY(region);
                // Switches off the first regions of the row as they are made, as many as the table
                // says; warning regions are left as they come.
                if (type == RegionType::ProtectionRegion && i < disabled.at(row)) {
                    // The table hands back the abstract region type, while setEnabled is reached
                    // through RegionObject. The checked cast makes a region of another class fail
                    // the test instead of crashing it.
                    auto *object = dynamic_cast<RegionObject *>(region.data());
                    QVERIFY(object);
                    object->setEnabled(false);
                }
            }
        }
        // The edited copy holds more: only the scanner's copy counts.
        for (int i = 0; i < 5; ++i)
            QVERIFY(model->localArea(row)->addRegion(RegionType::ProtectionRegion));
    }
    QCOMPARE(sensor.maxProtectionRegionCount(), expected);
    // The handle hands out the scanner's copy of each row.
    for (int row = 0; row < protection.size(); ++row)
        QCOMPARE(sensor.area(row), model->remoteArea(row));
}

// Writes a settings file and reads it back through the handle, then checks the bytes on disk by
// other means: the records with their check sums against literal text, and the whole file against
// the data the handle builds. A missing and a garbled file must both be refused.
void TestSafetySensorOperations::settingsFileReadsBack()
{
    SafetySensor sensor;
    sensor.setVersionType(7, SensorTypeInformation::RV);
    SafetyData::SafetySensorSettings settings;
    sensor.setSensorSettings(&settings);
    // The third record's check sum has a leading zero digit.
    sensor.setSdCardInfo({"RV00001" "PASSWORD", "RV00002" "pass1234", "RV00003" "pass0048"});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.sd"));
    QVERIFY(sensor.writeSettingsFile(path, false));
    QSignalSpy ready(&sensor, &SafetySensor::sdCardInfoReady);
    QVERIFY(sensor.readSdCardInfoFile(path));
    // No wait is needed: the file has been read and its content announced by the time
    // readSdCardInfoFile returns.
    QCOMPARE(ready.count(), 1);
    const SDCardSettings read = ready.first().first().value<SDCardSettings>();
    QVERIFY(read.valid);
    QCOMPARE(read.targets.size(), 3);
    // Each record of 15 characters is split after the seventh, so RV00002pass1234 comes back as
    // the pair RV00002 and pass1234.
    QCOMPARE(read.targets.at(1), qMakePair(QByteArray("RV00002"), QByteArray("pass1234")));
    QCOMPARE(read.targets.at(2), qMakePair(QByteArray("RV00003"), QByteArray("pass0048")));
    {
        // Before the first request, each record followed by its CRC-16/KERMIT in four digits.
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        QVERIFY(content.size() > 4);
        // Applied to the written content without its last four bytes, the scrambling gives the
        // plain text back, so the one function serves in both directions.
        const QByteArray plain = SafetyProtocolHelpers::scrambleFileContent(content.chopped(4));
        // The first byte of value 2 starts the first frame and so ends the records. Three records
        // of 15 characters with 4 digits each make 57 bytes before it; a check sum written as 472
        // instead of 0472 would shorten them by one.
        QCOMPARE(plain.left(plain.indexOf('\x02')), QByteArray("RV00001" "PASSWORD" "23BE"
                                                                "RV00002" "pass1234" "67E8"
                                                                "RV00003" "pass0048" "0472"));
    }
    QVERIFY(read.frames.size() > 2);
    QCOMPARE(read.frames.first(), sensor.currentProtocol()->encode("FS00"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), sensor.buildSettingsFileData(false));
    // Leaving out the addresses gives a shorter file.
    QVERIFY(sensor.buildSettingsFileData(true).size() < sensor.buildSettingsFileData(false).size());

    QVERIFY(!sensor.readSdCardInfoFile(dir.filePath(QStringLiteral("missing.sd"))));
    QFile garbage(dir.filePath(QStringLiteral("garbage.sd")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a settings file");
    garbage.close();
    QVERIFY(!sensor.readSdCardInfoFile(garbage.fileName()));
    // Still the one signal of the good read: neither the missing nor the garbled file may announce
    // anything.
    QCOMPARE(ready.count(), 1);
}

// Lets the write fail in three ways: a folder at the target path, a missing parent folder, and a
// pair that has no content. Only in the last case is there an earlier file to lose, so its bytes
// are compared afterwards.
void TestSafetySensorOperations::settingsFileFailureKeepsThePreviousFile()
{
    QTemporaryDir dir;
    SafetySensor sensor;
    sensor.setVersionType(7, SensorTypeInformation::RV);
    SafetyData::SafetySensorSettings settings;
    sensor.setSensorSettings(&settings);
    sensor.setSdCardInfo({"RV00001" "PASSWORD"});
    // A folder in the way: nothing can be written there.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    QVERIFY(!sensor.writeSettingsFile(dir.filePath(QStringLiteral("taken")), false));
    QVERIFY(!sensor.writeSettingsFile(dir.filePath(QStringLiteral("no/such/folder.sd")), false));
    // No content to write (no pair selected): the previous file stays as it was.
    const QString path = dir.filePath(QStringLiteral("previous.sd"));
    QFile previous(path);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous content");
    previous.close();
    // This pair is selected only after the two path failures. Chosen earlier, it would make those
    // writes fail for want of content, and the paths would no longer be tested.
    sensor.setVersionType(3, SensorTypeInformation::RVA);
    QVERIFY(!sensor.writeSettingsFile(path, false));
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), QByteArray("previous content"));
}

// Five sets run twice, once with no room at all and once with room for half the file. The two
// differ in where the write breaks off: before the first byte, or after part of the content has
// been stored.
void TestSafetySensorOperations::settingsFileOnAFullDeviceKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("halfWritten");
    // Small sets (a few kilobytes) as well as large ones.
    for (const bool half : {false, true}) {
        const char *fits = half ? ", half fits" : ", no byte fits";
        QTest::addRow("RV 1 SD card%s", fits) << int(SensorTypeInformation::RV) << 1 << "settings.sd" << half;
        QTest::addRow("RV 5 SD card%s", fits) << int(SensorTypeInformation::RV) << 5 << "settings.sd" << half;
        QTest::addRow("RV 8 SD card%s", fits) << int(SensorTypeInformation::RV) << 8 << "settings.sd" << half;
        QTest::addRow("RV 7 SD card%s", fits) << int(SensorTypeInformation::RV) << 7 << "settings.sd" << half;
        QTest::addRow("MZC FoE%s", fits) << int(SensorTypeInformation::MZC) << 1 << "foe_config.foe" << half;
    }
}

// A device that fills up while the file is written: the write fails, and the file written
// before stays as it was, with nothing else left in its folder.
void TestSafetySensorOperations::settingsFileOnAFullDeviceKeepsThePreviousFile()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, fileName);
    QFETCH(bool, halfWritten);
    QTemporaryDir dir;
    SafetySensor sensor;
    sensor.setVersionType(version, SensorTypeInformation::SensorModel(model));
    SafetyData::SafetySensorSettings settings;
    sensor.setSensorSettings(&settings);
    sensor.setSdCardInfo({"1234567" "12345678"});
    // Built beforehand to learn the size, since half of it is the limit in the second group of
    // rows: a set of 3000 bytes would be stopped at 1500.
    const QByteArray content = sensor.buildSettingsFileData(false);
    QVERIFY(content.size() > 100);
    const QString path = dir.filePath(fileName);
    const QByteArray previousContent("previous content");
    QFile previous(path);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    QCOMPARE(previous.write(previousContent), qint64(previousContent.size()));
    previous.close();

    // Starts out as true, so the check after the block passes only if the write was really tried
    // and returned false.
    bool written = true;
    {
        // The limit object lives in this inner block, around the write alone, and is gone before
        // the checks below open the file again.
        const FileSizeLimit full{rlim_t(halfWritten ? content.size() / 2 : 0)};
        // If the limit does not take hold, the write would succeed and say nothing about a full
        // device, so the row is skipped and not failed.
        if (!full.isActive())
            QSKIP("The file size limit cannot be lowered here.");
        written = sensor.writeSettingsFile(path, false);
    }
    QVERIFY(!written);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), previousContent);
    // Hidden files are listed too, so a temporary file left beside the target would show up as a
    // second name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{fileName});
}

// MZC sets go to files only: the handle writes and reads its FoE device file while it keeps no
// protocol for a live link.
void TestSafetySensorOperations::mzcSettingsFileWithoutLiveProtocol()
{
    SafetySensor sensor;
    sensor.setVersionType(1, SensorTypeInformation::MZC);
    QVERIFY(!sensor.currentProtocol());
    // The file calls below have to work with neither a protocol nor an area table for the selected
    // pair.
    QVERIFY(!sensor.areaModel());
    SafetyData::SafetySensorSettings settings;
    sensor.setSensorSettings(&settings);
    sensor.setSdCardInfo({"1234567" "12345678", "7654321" "87654321"});
    QCOMPARE(sensor.sdCardInfo().size(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(sensor.writeSettingsFile(path, false));

    QSignalSpy ready(&sensor, &SafetySensor::sdCardInfoReady);
    QVERIFY(sensor.readSdCardInfoFile(path));
    const SDCardSettings read = ready.first().first().value<SDCardSettings>();
    QCOMPARE(read.targets.size(), 2);
    QCOMPARE(read.targets.at(0), qMakePair(QByteArray("1234567"), QByteArray("12345678")));
    QCOMPARE(read.targets.at(1), qMakePair(QByteArray("7654321"), QByteArray("87654321")));
    // Frames: STX, 4 length digits, the request, 4 CRC digits, ETX. The MZC blocks between the
    // flash-write start and end, in the order of the MZC set.
    QStringList codes;
    for (const QByteArray &frame : read.frames) {
        QVERIFY(frame.startsWith('\x02') && frame.endsWith('\x03'));
        // The length is written in hex and counts the whole frame, its own digits, the CRC and
        // both end bytes included. A request of four characters makes 1 + 4 + 4 + 4 + 1 = 14
        // bytes, so its length reads 000E.
        QCOMPARE(frame.mid(1, 4).toInt(nullptr, 16), frame.size());
        // The request starts at position 5, behind STX and the four length digits, and its first
        // four characters are the code.
        codes << QString::fromLatin1(frame.mid(5, 4));
    }
    // The sequence counts and not just the set of codes: SW07 and SW10 go before SW04, and SW18
    // comes last of the settings, after SW29. The file closes with FE00 and holds no confirmation
    // FE01.
    const QStringList expected = {"FS00", "SW00", "SW01", "SW02", "SW03", "SW07", "SW10", "SW04", "SW06", "SW08",
                                  "SW09", "SW0A", "SW0B", "SW0C", "SW0D", "SW19", "SW1A", "SW1B", "SW1C", "SW1D",
                                  "SW1E", "SW1F", "SW20", "SW21", "SW22", "SW23", "SW24", "SW25", "SW26", "SW27",
                                  "SW28", "SW29", "SW18", "FE00"};
    QCOMPARE(codes, expected);

    // A flipped byte fails the file's CRC.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[40] = bytes[40] ^ 0x01;
    // Reading the file has left the position at its end, so without this step the changed bytes
    // would be appended and not written over the old ones. The length stays the same, so nothing
    // of the old content remains.
    file.seek(0);
    file.write(bytes);
    file.close();
    QVERIFY(!sensor.readSdCardInfoFile(path));
    QCOMPARE(ready.count(), 1);

    // Still no live link for MZC.
    KRM_RV_RegionFactory factory;
    // The areas passed here are filled ones, so an empty configuration is not what makes the write
    // return false.
    QVERIFY(!sensor.writeConfiguration(smallConfiguration(&factory), &settings));
}

// Runs on a plain core application without a window system. The painter paths tested above are
// mere geometry and do not need one; a test with widgets or pixmaps would need a different main
// macro.
QTEST_GUILESS_MAIN(TestSafetySensorOperations)
#include "tst_safetysensoroperations.moc"
