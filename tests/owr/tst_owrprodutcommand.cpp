/*
 * Checks the RV and RVA command sets against an emulated scanner, by comparing the requests that
 * reach it with the expected ones. OwrCommandBench links a handle to the emulator, attaches the
 * command set and prepares it; a test has to check its ready flag before going on. Its requestsOf
 * method notes how many requests were already recorded, makes the call, then sends two marker
 * requests, so that silence can be proven as well as a request. Other tests look at formatting and
 * list handling without a link, or cut and restore the link to check closing and reconnecting.
 */
#include "handletestsupport.h"
#include "owr/commands/owrabstractprodutcommand.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include "device/sharp/sharpprotocol.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using OwrCommandCall = std::function<void(OWR_AbstractProdutCommand &)>;

// A command set of the model type on a handle linked to the emulator over loopback TCP,
// with the scanner's configuration list read and '#' setting mode entered.
struct OwrCommandBench {
    // Model type 1 selects the RVA pair of emulator and command set, and other values select RV. A
    // constructor cannot fail a test, so trouble during setup just leaves ready false for the test
    // to verify.
    explicit OwrCommandBench(int modelType)
        : handle(modelType == 1 ? EmulatorModel::RVA : EmulatorModel::RV, modelType == 1 ? 2 : 7, false)
    {
        if (modelType == 1)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        if (!handle.ready)
            return;
        command->setSensor(handle.sensor.get());
        SafetySensor *sensor = handle.sensor.get();
        // Connected before the list is requested, because the parameter commands look up names and
        // widths in the list stored here. Without it a parameter write would find no entry and
        // send nothing.
        QObject::connect(sensor, &SafetySensor::configurationListDone, command.get(),
                         &OWR_AbstractProdutCommand::setConfigurationList);
        // Both spies exist before the requests go out, so a quick reply cannot slip past them.
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        QSignalSpy setting(sensor, &SafetySensor::settingModeReady);
        command->getConfigurationList();
        command->changeSettingMode();
        // The setting mode reply may arrive while the list is still awaited. QSignalSpy::wait
        // notices just the signals emitted during the wait, so the count is looked at first;
        // otherwise an early reply would end in a timeout.
        ready = list.wait(TestWaits::eventMs) && (setting.count() > 0 || setting.wait(TestWaits::eventMs));
    }

    // Runs the call and answers the requests it sent: those received after it and before
    // the markers that prove the protocols idle.
    QList<QByteArray> requestsOf(const OwrCommandCall &call, bool sharpWrite)
    {
        // Taken before the call, so the requests of the bench setup stay out of the result.
        const int before = handle.requests().size();
        QSignalSpy written(handle.sensor.get(), &SafetySensor::configurationWriteDone);
        call(*command);
        // A parameter write is followed by a read of the same name. The markers wait for
        // configurationWriteDone here, so that the exchange is not cut short. The flag must be
        // false for a call that sends no such write, or the wait runs into its timeout.
        if (sharpWrite && !written.wait(TestWaits::eventMs))
            return {QByteArrayLiteral("no configuration write")};
        // A text is returned instead of an empty list, because several rows expect an empty list
        // and would pass on a dead link.
        if (!handle.passMarker() || !handle.passSharpMarker())
            return {QByteArrayLiteral("no marker")};
        QList<QByteArray> sent = handle.requests().mid(before);
        // The last occurrence is the marker's own. Should the tested call send the same request,
        // its copy comes earlier and stays in the result.
        sent.removeAt(sent.lastIndexOf(HandleOnEmulator::sharpMarkerRequest));
        sent.removeAt(sent.lastIndexOf(HandleOnEmulator::markerRequest));
        return sent;
    }

    // Declared before the command set so that it is destroyed after it: the command set holds a
    // plain pointer to this handle's sensor.
    HandleOnEmulator handle;
    std::unique_ptr<OWR_AbstractProdutCommand> command;
    bool ready = false;
};

// Builds the expected request of a table write: each value becomes four uppercase hexadecimal
// digits, and zeros fill the data up to 4096 characters. 200 becomes 00C8, and the single value 1
// becomes 0001 followed by 4092 zeros. Longer data would not be cut.
QByteArray tableWrite(const QByteArray &code, const QVector<int> &values)
{
    QByteArray data;
    for (const int value : values)
        data += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    return "CW" + code + data.leftJustified(4096, '0');
}

// Sixteen values take 64 of the 4096 characters. The third value, 4095, is larger than the fourth,
// 16, so a table that was sorted on its way would not match.
const QVector<int> owrTable16{0, 1, 0x0FFF, 0x10, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 4095};

} // namespace

// Lets a test data column carry the callable inside a QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(OwrCommandCall)

class TestOwrProdutCommand : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so singleton state from one row does not reach the next.
    void init() { OwrTest::resetSingletons(); }
    void cleanup()
    {
        // The wait scale is static and would carry over into later tests. Qt Test calls cleanup
        // after a failed check as well, so a test may return early without restoring it.
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // Lists, for both models, the exact requests of one call on a prepared bench. An empty
    // expected list means that the model has to stay silent for that call.
    void requestsOnTheWire_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<OwrCommandCall>("call");
        QTest::addColumn<bool>("sharpWrite");
        QTest::addColumn<QList<QByteArray>>("expected");
        const auto row = [](const QByteArray &name, int model, OwrCommandCall call, bool write,
                            QList<QByteArray> expected) {
            QTest::newRow(name.constData()) << model << call << write << expected;
        };
        for (const int model : {0, 1}) {
            const bool rva = model == 1;
            const QByteArray m = rva ? "RVA " : "RV ";
            const auto name = [&](const char *text) { return m + text; };
            row(name("setting mode"), model, [](OWR_AbstractProdutCommand &c) { c.changeSettingMode(); }, false, {"PD"});
            row(name("normal mode"), model, [](OWR_AbstractProdutCommand &c) { c.changeNormalMode(); }, false, {"PE"});
            row(name("information"), model, [](OWR_AbstractProdutCommand &c) { c.getInformation(); }, false, {"IN"});
            row(name("configuration list"), model, [](OWR_AbstractProdutCommand &c) { c.getConfigurationList(); }, false, {"CL"});
            row(name("contamination version"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiVersion(); }, false, {"CV00"});
            row(name("master/slave"), model, [](OWR_AbstractProdutCommand &c) { c.getMSSetting(); }, false, {"SR07"});
            row(name("table"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiTable(); }, false, {rva ? "CR14" : "CR10"});
            // The RV set sends nothing for a backup table, while RVA reads table 15.
            row(name("backup table"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiBackupTable(); }, false,
                rva ? QList<QByteArray>{"CR15"} : QList<QByteArray>{});
            // Both models keep the same flag under different parameter names. The rows below use
            // the name for the write and for the read that follows it.
            const QByteArray incomplete = rva ? "contami_calibration_incomplete" : "s_reserved_02";
            row(name("incomplete on"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiIncomplete(true); }, true,
                {"CW" + incomplete + "=0001", "CR" + incomplete});
            row(name("incomplete off"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiIncomplete(false); }, true,
                {"CW" + incomplete + "=0000", "CR" + incomplete});
            row(name("incomplete read"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiIncompleteFlag(); }, false, {"CR" + incomplete});
            row(name("low threshold read"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiLowThreshold(); }, false,
                rva ? QList<QByteArray>{} : QList<QByteArray>{"CRreserved_1"});
            // Zero is a value like others and goes out as 0000. RVA sends nothing here, so its row
            // also has to pass false for the write flag, as no completion would ever end the wait.
            if (!rva)
                row(name("low threshold write"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiLowThreshold(0); }, true,
                    {"CWreserved_1=0000", "CRreserved_1"});
            else
                row(name("low threshold write"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiLowThreshold(0); }, false, {});
            const QByteArray high = rva ? "contami_error_value" : "reserved_2";
            row(name("high threshold read"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiHighThreshold(); }, false, {"CR" + high});
            // 500 is 1 * 256 + 15 * 16 + 4, hence 01F4 in the four-digit field.
            row(name("high threshold write"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiHighThreshold(500); }, true,
                {"CW" + high + "=01F4", "CR" + high});
            row(name("flash write start"), model, [](OWR_AbstractProdutCommand &c) { c.writeStart(); }, false, {"FS00"});
            row(name("lockout"), model, [](OWR_AbstractProdutCommand &c) { c.getLockoutState(); }, false, {"AR00"});
            row(name("developer mode"), model, [](OWR_AbstractProdutCommand &c) { c.setDeveloperMode(9); }, true,
                {"CWdeveloper_mode=0009", "CRdeveloper_mode"});
            const QByteArray channel = rva ? "contami_channel_select" : "reserved_4";
            row(name("channel"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiCh(3); }, true, {"CW" + channel + "=0003", "CR" + channel});
            const QByteArray da = rva ? "contami_da_select" : "reserved_5";
            row(name("DA value"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiDa(0xABC); }, true, {"CW" + da + "=0ABC", "CR" + da});
            const QByteArray average = rva ? "contami_average_count" : "reserved_3";
            row(name("average count"), model, [](OWR_AbstractProdutCommand &c) { c.setContamiAverageCount(10); }, true,
                {"CW" + average + "=000A", "CR" + average});
            row(name("measurement"), model, [](OWR_AbstractProdutCommand &c) { c.getContamiData(); }, false, {"GT0"});
            // A table write has no read after it, so one request is expected and the markers alone
            // bound it.
            row(name("table write"), model, [](OWR_AbstractProdutCommand &c) { c.writeContamiTable(owrTable16); }, false,
                {tableWrite(rva ? "14" : "10", owrTable16)});
            // The code passed by the caller goes into the request unchanged. 15 is the code RVA
            // reads its backup table from, and 10 is the RV table.
            if (rva)
                row(name("correction write"), model, [](OWR_AbstractProdutCommand &c) { c.writeCorrectionDatas("15", {1}); }, false,
                    {tableWrite("15", {1})});
            else
                row(name("correction write"), model, [](OWR_AbstractProdutCommand &c) { c.writeCorrectionDatas("10", {1}); }, false,
                    {tableWrite("10", {1})});
            row(name("CRC"), model, [](OWR_AbstractProdutCommand &c) { c.crcCalculation(); }, false, {"CC00"});
            // The name is missing from the configuration list, so there is no width to format the
            // value with and nothing is sent.
            row(name("unknown parameter"), model, [](OWR_AbstractProdutCommand &c) { c.setParameter(QStringLiteral("no_such"), 1); }, false,
                {});
        }
    }
    void requestsOnTheWire()
    {
        QFETCH(int, modelType);
        QFETCH(OwrCommandCall, call);
        QFETCH(bool, sharpWrite);
        QFETCH(QList<QByteArray>, expected);
        // A new bench for each row, so a mode or list changed by one call cannot influence
        // another.
        OwrCommandBench bench(modelType);
        QVERIFY(bench.ready);
        QCOMPARE(bench.requestsOf(call, sharpWrite), expected);
    }

    void flashWriteEndsWithoutRestart_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::newRow("RV") << 0;
        QTest::newRow("RVA") << 1;
    }
    void flashWriteEndsWithoutRestart()
    {
        QFETCH(int, modelType);
        OwrCommandBench bench(modelType);
        QVERIFY(bench.ready);
        QVERIFY(bench.handle.enterSettingMode());
        QSignalSpy ended(bench.handle.sensor.get(), &SafetySensor::flashWriteEnded);
        // Both calls are made back to back, without waiting for the reply to FS00. The requests
        // still have to reach the scanner in the order of the calls.
        QCOMPARE(bench.requestsOf(
                     [](OWR_AbstractProdutCommand &c) {
                         c.writeStart();
                         c.writeConfirmWithOutReboot();
                     },
                     false),
                 (QList<QByteArray>{"FS00", "FE03"}));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<SafetyProtocolCommand::ConfirmStatus>(),
                 SafetyProtocolCommand::ConfirmWithoutRestart);
        // Ending with FE03 must leave the link open, unlike a confirmed end, after which the
        // command set closes the sensor.
        QVERIFY(bench.handle.sensor->isConnected());
    }

    void sharpFramesOnTheWire()
    {
        OwrCommandBench bench(0);
        QVERIFY(bench.ready);
        // Clears the raw bytes of the setup as well; the startsWith check below would otherwise
        // meet the first setup request.
        bench.handle.emulator->clearRecords();
        QCOMPARE(bench.requestsOf([](OWR_AbstractProdutCommand &c) { c.setContamiAverageCount(10); }, true),
                 (QList<QByteArray>{"CWreserved_3=000A", "CRreserved_3"}));
        // The recorded requests come without their leading '#', so the raw bytes are needed to see
        // that the frames really carry it.
        const QByteArray raw = bench.handle.emulator->rawReceived();
        QVERIFY2(raw.startsWith("#CWreserved_3=000A"), raw.constData());
        QVERIFY(raw.contains("#CRreserved_3"));
    }

    void nothingWithoutAConnectedScanner()
    {
        OwrCommandBench bench(1);
        QVERIFY(bench.ready);
        OWR_RVAProdutCommand unattached;
        // Gives the unattached set a filled list, so that its silence comes from the missing
        // sensor and not from unknown parameter names.
        unattached.setConfigurationList(bench.command->configurationList());
        bench.handle.sensor->close();
        const int before = bench.handle.requests().size();
        // Two cases run through the same calls: a command set that never had a sensor, and one
        // whose sensor has been closed. Neither may crash or send.
        for (OWR_AbstractProdutCommand *c : {static_cast<OWR_AbstractProdutCommand *>(&unattached), bench.command.get()}) {
            c->getInformation();
            c->getMSSetting();
            c->getContamiTable();
            c->getLockoutState();
            c->setContamiDa(1);
            c->getContamiIncompleteFlag();
            c->writeContamiTable(owrTable16);
            c->getContamiData();
        }
        // Nothing was queued for later either.
        QVERIFY(bench.handle.sensor->sharpProtocol()->sendQueue().isEmpty());
        QVERIFY(bench.handle.sensor->currentProtocol()->sendQueue().isEmpty());
        QCOMPARE(bench.handle.requests().size(), before);
    }

    // A width is accepted as exactly two ASCII digits from 01 to 08. Refused widths give an empty
    // text, which tells the caller to send nothing.
    void parameterWidths_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("04") << "04" << 10 << "000A";
        QTest::newRow("08") << "08" << 0x1234ABCD << "1234ABCD";
        QTest::newRow("01") << "01" << 5 << "5";
        // The width is a minimum and does not cut: 0x1FF in two places stays 1FF.
        QTest::newRow("wider value") << "02" << 0x1FF << "1FF";
        // A negative value is written as its 32-bit two's complement, so -1 takes eight digits
        // although four were asked for.
        QTest::newRow("negative") << "04" << -1 << "FFFFFFFF";
        QTest::newRow("one digit") << "1" << 10 << "";
        QTest::newRow("letters") << "AB" << 10 << "";
        QTest::newRow("00") << "00" << 10 << "";
        QTest::newRow("09") << "09" << 10 << "";
        // Text that would act as a conversion in a printf format must not get through as a width.
        QTest::newRow("percent") << "%n" << 10 << "";
        QTest::newRow("empty") << "" << 10 << "";
        // QChar::isDigit accepts these two characters, which read as 04, so a check built on it
        // would let them pass.
        QTest::newRow("arabic digits") << QStringLiteral("\u0660\u0664") << 10 << "";
    }
    void parameterWidths()
    {
        QFETCH(QString, width);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(OWR_AbstractProdutCommand::formatParameterValue(width, value), text);
    }

    void refusedWidthSendsNothingAndIsLogged()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OwrCommandBench bench(0);
        QVERIFY(bench.ready);
        QVector<SharpGeneralData> list = bench.command->configurationList();
        for (SharpGeneralData &entry : list) {
            // reserved_5 is the name the RV set writes for setContamiDa. Width 09 lies just above
            // the accepted range, so the call below finds its entry but cannot format the value.
            if (entry.id == QLatin1String("reserved_5"))
                entry.suffix = QStringLiteral("09");
        }
        bench.command->setConfigurationList(list);
        QCOMPARE(bench.requestsOf([](OWR_AbstractProdutCommand &c) { c.setContamiDa(3); }, false), QList<QByteArray>());
        // Skips the three messages logged before the refused call. Comparing the whole rest also
        // proves that the refusal logs nothing further.
        QCOMPARE(OwrTest::currentLogMessages().mid(3),
                 (QStringList{"OWR_AbstractProdutCommand::setParameter", "[Error/ParameterWidth]reserved_5,H09"}));
    }

    void configurationDataUpdatesEntriesOfThatName()
    {
        OWR_RVProdutCommand command;
        command.setConfigurationList({SharpGeneralData("reserved_1", QString(), "H", "04"),
                                      SharpGeneralData("reserved_2", QString(), "H", "04"),
                                      SharpGeneralData("reserved_1", "7", "H", "02")});
        // Carries a name and a value but no width. Both entries called reserved_1 have to take the
        // value, and reserved_2 between them must stay empty.
        command.setConfigurationData(SharpGeneralData("reserved_1", "01F4"));
        const QVector<SharpGeneralData> list = command.configurationList();
        QCOMPARE(list.at(0).value, QStringLiteral("01F4"));
        QCOMPARE(list.at(1).value, QString());
        QCOMPARE(list.at(2).value, QStringLiteral("01F4"));
        // The entry keeps its own width. Replacing the entry as a whole would lose it, and later
        // writes of that name would be refused.
        QCOMPARE(list.at(2).suffix, QStringLiteral("02"));
    }

    void contaminationVersionRefusal()
    {
        OWR_RVAProdutCommand command;
        // The return value tells whether the command set took the error for itself. It does so for
        // CV and leaves errors of other requests, such as CR here, to the caller.
        QVERIFY(!command.commandError(QStringLiteral("StatusError"), ReceivedEventArgs("CR", "1400"), "01"));
        QVERIFY(!command.contamiVersionRefused());
        QVERIFY(command.commandError(QStringLiteral("StatusError"), ReceivedEventArgs("CV", "00"), "01"));
        QVERIFY(command.contamiVersionRefused());
        // The kind of error does not matter for CV: a CRC error is taken just like a status error.
        QVERIFY(command.commandError(QStringLiteral("CRCError"), ReceivedEventArgs("CV"), QByteArray()));
        QVERIFY(!command.commandError(QStringLiteral("StatusError"), ReceivedEventArgs("SR", "07"), "01"));
        // The refusal is remembered; a later error of another request does not clear it.
        QVERIFY(command.contamiVersionRefused());
    }

    // The status travels as an int and is cast back before the call. Of the four values, Confirm
    // alone closes the sensor.
    void closeSensorOnlyAfterAConfirmedWrite_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closes");
        QTest::newRow("complete") << int(SafetyProtocolCommand::Complete) << false;
        QTest::newRow("confirm") << int(SafetyProtocolCommand::Confirm) << true;
        QTest::newRow("discard") << int(SafetyProtocolCommand::Discard) << false;
        QTest::newRow("without restart") << int(SafetyProtocolCommand::ConfirmWithoutRestart) << false;
    }
    void closeSensorOnlyAfterAConfirmedWrite()
    {
        QFETCH(int, status);
        QFETCH(bool, closes);
        OwrCommandBench bench(0);
        QVERIFY(bench.ready);
        QSignalSpy closed(bench.command.get(), &OWR_AbstractProdutCommand::closedSignal);
        bench.command->closeSensor(SafetyProtocolCommand::ConfirmStatus(status));
        if (closes) {
            // The wait starts after closeSensor has returned and sees nothing emitted earlier, so
            // closedSignal has to come from the event loop and not from inside the call.
            QVERIFY(closed.wait(TestWaits::eventMs));
            QVERIFY(!bench.handle.sensor->isConnected());
            // Closed already: still announced.
            bench.command->closeSensor(SafetyProtocolCommand::Confirm);
            QVERIFY(closed.wait(TestWaits::eventMs));
            QCOMPARE(closed.count(), 2);
            return;
        }
        // Marker: a confirmed close asked for afterwards is announced first and alone.
        bench.command->closeSensor(SafetyProtocolCommand::Confirm);
        QVERIFY(closed.wait(TestWaits::eventMs));
        // A signal emitted inside the first call would already have been counted and make this 2.
        QCOMPARE(closed.count(), 1);
    }

    void reconnectsWhenTheScannerListensAgain()
    {
        OwrWait::setScaleForTests(0.2); // 200 ms between attempts
        OwrCommandBench bench(0);
        QVERIFY(bench.ready);
        // Read while the emulator still listens. It has to come back on this same port, as that is
        // where the sensor tries to connect.
        const quint16 port = bench.handle.emulator->tcpPort();
        bench.handle.emulator->stop();
        QTRY_VERIFY(!bench.handle.sensor->isConnected());
        QSignalSpy succeeded(bench.command.get(), &OWR_AbstractProdutCommand::reConnectSuccess);
        QSignalSpy failed(bench.command.get(), &OWR_AbstractProdutCommand::reConnectFailed);
        QSignalSpy errors(bench.command.get(), &OWR_AbstractProdutCommand::error);
        // Attempts at about 0, 200 and 400 ms; the scanner listens from 300 ms on.
        ScannerEmulator *emulator = bench.handle.emulator.get();
        // reConnect blocks its caller but keeps events running, which is what lets this timer fire
        // during the call.
        QTimer::singleShot(300, emulator, [emulator, port] { emulator->start(port); });
        QElapsedTimer clock;
        clock.start();
        bench.command->reConnect();
        // Success before 300 ms would mean that a link was reported while nothing was listening.
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(failed.count(), 0);
        // The attempts that failed before the scanner came back are not reported.
        QCOMPARE(errors.count(), 0);
        QVERIFY(bench.handle.sensor->isConnected());
        QVERIFY(bench.handle.passSharpMarker());
    }

    void reconnectGivesUpAfterFiveAttempts()
    {
        OwrWait::setScaleForTests(0.05);
        OwrCommandBench bench(1);
        QVERIFY(bench.ready);
        bench.handle.emulator->stop();
        QStringList events;
        // One list collects all three signals, so their order is checked too: the error text has
        // to come before the failure.
        connect(bench.command.get(), &OWR_AbstractProdutCommand::error, this,
                [&](const QString &title, const QString &message) { events << title + QLatin1Char('|') + message; });
        connect(bench.command.get(), &OWR_AbstractProdutCommand::reConnectFailed, this, [&] { events << "failed"; });
        connect(bench.command.get(), &OWR_AbstractProdutCommand::reConnectSuccess, this, [&] { events << "success"; });
        QElapsedTimer clock;
        clock.start();
        bench.command->reConnect();
        // At a scale of 0.05 the one-second pause becomes 50 ms, so five attempts take at least
        // 250 ms.
        QVERIFY(clock.elapsed() >= 5 * 50);
        QCOMPARE(events, (QStringList{"Open Error|Could not connect to sensor.", "failed"}));
    }

    void reconnectWithoutALink()
    {
        OWR_RVProdutCommand command;
        QSignalSpy failed(&command, &OWR_AbstractProdutCommand::reConnectFailed);
        QSignalSpy errors(&command, &OWR_AbstractProdutCommand::error);
        command.reConnect();
        // Without a sensor there is nothing to retry: the failure is announced before the call
        // returns, and no error text goes with it.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(errors.count(), 0);
    }
};

// Creates the application object that the timers, sockets and nested event loops need. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestOwrProdutCommand)
#include "tst_owrprodutcommand.moc"
