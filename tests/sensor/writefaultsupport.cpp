#include "writefaultsupport.h"

#include "handletestsupport.h"

#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorwritemachine.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QtTest>

#include <map>
#include <memory>

namespace WriteFaults {

namespace {

void selectPair(EmulatorModel model, int versionType)
{
    PluginsManager::instance()->setModelAndVersion(
        model == EmulatorModel::RVA ? SensorTypeInformation::RVA : SensorTypeInformation::RV, versionType);
}

// A handle on an emulated scanner per firmware and link, kept from row to row: each write
// starts on a fresh scanner (emulateScanner) over a new link.
class Handles
{
public:
    HandleOnEmulator *fresh(EmulatorModel model, int versionType, bool serial)
    {
        const QString key = QStringLiteral("%1/%2/%3").arg(int(model)).arg(versionType).arg(serial);
        std::unique_ptr<HandleOnEmulator> &h = m_handles[key];
        if (!h)
            h = std::make_unique<HandleOnEmulator>(model, versionType, serial, replyTimeoutMs);
        // A handle that lost its scanner is made again, so that one row's failure stays its own.
        if (!h->ready || !QTest::qWaitFor([&] { return !h->emulator->isRestarting(); }, 120000)) {
            h.reset();
            return nullptr;
        }
        h->emulator->faults().clear();
        h->emulator->emulateScanner(model, versionType);
        if (!h->reconnect() || !h->enterSettingMode()) {
            h.reset();
            return nullptr;
        }
        h->emulator->clearRecords();
        return h.get();
    }
    void clear() { m_handles.clear(); }

private:
    std::map<QString, std::unique_ptr<HandleOnEmulator>> m_handles;
};

Handles &handles()
{
    static Handles all;
    return all;
}

// Writes the small configuration through the handle on a fresh scanner, the faults arranged
// first, and waits until the write, its discard and every late reply are over.
WriteRun runWrite(EmulatorModel model, int versionType, bool serial,
                  const std::function<void(HandleOnEmulator &)> &arrange = {})
{
    WriteRun run;
    selectPair(model, versionType);
    HandleOnEmulator *handle = handles().fresh(model, versionType, serial);
    if (!handle)
        return run;
    HandleOnEmulator &h = *handle;
    run.before = h.emulator->deviceState().committed();
    if (arrange)
        arrange(h);
    KRM_RV_RegionFactory rvFactory;
    KRM_RVA_RegionFactory rvaFactory;
    AbstractRegionFactory *factory = model == EmulatorModel::RVA ? static_cast<AbstractRegionFactory *>(&rvaFactory)
                                                                 : &rvFactory;
    SafetyData::SafetySensorSettings settings;
    QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
    QSignalSpy endFailed(h.sensor.get(), &SafetySensor::writingEndFailed);
    QSignalSpy startFailed(h.sensor.get(), &SafetySensor::writingStartFailed);
    SensorWriteMachine *machine = h.sensor->currentWriteMachine();
    SafetyProtocol *engine = h.sensor->currentProtocol();
    if (!machine || !engine)
        return run;
    // Announced before the request is put back: the awaited request is the one sent again.
    const QMetaObject::Connection announced = QObject::connect(
        engine, &AbstractProtocol::warning, engine, [&run, engine](const QString &, const QString &message) {
            if (engine->awaitingList().isEmpty())
                return;
            if (message.startsWith(QLatin1String("Timeout failed count")))
                run.timedOut << engine->awaitingList().first();
            else if (message.startsWith(QLatin1String("Reception failed count")))
                run.badlyAnswered << engine->awaitingList().first();
        });
    QSignalSpy finished(machine, &QStateMachine::finished);
    if (!h.sensor->writeConfiguration(smallConfiguration(factory), &settings)) {
        QObject::disconnect(announced);
        return run;
    }
    if (!finished.wait(TestWaits::operationMs))
        return run;
    QObject::disconnect(announced);
    run.succeeded = machine->isSucceeded();
    // A failed write's discard is answered after the run ended in some steps; with the link
    // still up, a marker request answered now comes after that reply and any late one.
    SafetyProtocol *protocol = h.sensor->currentProtocol();
    if (!run.succeeded && h.link->isConnected() && protocol) {
        QSignalSpy marker(protocol, &SafetyProtocol::crcClaculated);
        if (!protocol->requestCrcCalculation() || !(marker.count() > 0 || marker.wait(TestWaits::operationMs)))
            return run;
        run.requests = h.requests();
        if (!run.requests.isEmpty() && run.requests.last() == "CC00")
            run.requests.removeLast();
    } else {
        // A confirmed write restarts the scanner: wait for it to be back. One that never
        // comes back leaves the run unended.
        if (!QTest::qWaitFor([&] { return !h.emulator->isRestarting(); }, 120000))
            return run;
        run.requests = h.requests();
    }
    run.ended = true;
    for (const QList<QVariant> &signal : qAsConst(ended))
        run.endStatuses << int(signal.first().value<SafetyProtocolCommand::ConfirmStatus>());
    run.endFailed = endFailed.count() + startFailed.count() > 0;
    run.committed = h.emulator->deviceState().committed();
    run.flashWriteOpen = h.emulator->deviceState().flashWriteOpen();
    return run;
}

QList<QByteArray> withoutAnnouncedResends(const WriteRun &run, const QByteArray &struck);

} // namespace

const WriteRun &reference(EmulatorModel model, int versionType, bool serial)
{
    static QHash<QString, WriteRun> runs;
    const QString key = QStringLiteral("%1/%2/%3").arg(int(model)).arg(versionType).arg(serial);
    if (!runs.contains(key)) {
        WriteRun run = runWrite(model, versionType, serial);
        // A slow machine may time out on a request of the fault-free write too.
        run.requests = withoutAnnouncedResends(run, QByteArray());
        runs.insert(key, run);
    }
    return runs[key];
}

int indexOfRole(const QList<QByteArray> &order, const QString &role)
{
    if (role == QLatin1String("SW mid") || role == QLatin1String("SR mid")) {
        QList<int> writes;
        for (int i = 0; i < order.size(); ++i) {
            if (order.at(i).startsWith("SW"))
                writes << i;
        }
        if (writes.isEmpty())
            return -1;
        const int write = writes.at(writes.size() / 2);
        return role.startsWith(QLatin1String("SW")) ? write : write + 1;
    }
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i).startsWith(role.toLatin1()))
            return i;
    }
    return -1;
}

namespace {

// The requests as sent, less every request sent again right after itself that the engine
// announced: after a time-out (any request: a slow machine times out too), or after a bad
// reply (the struck request only). What is left is each request once, unless one went out
// again without a failure of its own.
QList<QByteArray> withoutAnnouncedResends(const WriteRun &run, const QByteArray &struck)
{
    QMap<QByteArray, int> resends;
    for (const QByteArray &request : run.timedOut)
        ++resends[request];
    for (const QByteArray &request : run.badlyAnswered) {
        if (request == struck)
            ++resends[request];
    }
    QList<QByteArray> sent;
    for (int i = 0; i < run.requests.size(); ++i) {
        const QByteArray &request = run.requests.at(i);
        if (i > 0 && request == run.requests.at(i - 1) && resends.value(request) > 0) {
            --resends[request];
            continue;
        }
        sent << request;
    }
    return sent;
}

// The command, sub-code and address that the fault rule matches.
QByteArray ruleOf(const QByteArray &request)
{
    return request.left(request.startsWith("P") ? 5 : 4);
}

} // namespace

void clearHandles()
{
    handles().clear();
}

void faultOnOneRequestRows(EmulatorModel model, int versionType, const char *name)
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("fault");     // the fault's kind and count, as the emulator reads it
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("newCommitted"); // the scanner holds the new configuration afterwards
    QTest::addColumn<int>("sends");         // times the struck request goes out at least; -1: not looked at

    struct Fault {
        const char *name;
        QString text;
        bool answerLost; // the scanner acted on the request, and its answer never comes
        bool givesUp;    // every re-send is struck too
    };
    const QList<Fault> faults = {
        // Held until the request went out again, whatever the machine's speed: past the
        // time-out, and taken as the answer to the request sent again.
        {"reply later than the time-out", QStringLiteral("late=+1"), false, false},
        {"lost reply", QStringLiteral("silence"), true, false},
        {"bad CRC", QStringLiteral("wrong-crc"), true, false},
        {"swallowed request", QStringLiteral("swallow"), false, false},
        {"error status", QStringLiteral("refuse"), false, false},
        {"five lost replies in a row", QStringLiteral("silencex5"), true, true},
    };
    const QStringList roles = {"FS00", "SW mid", "SR mid", "PW", "PR", "FE00", "FE01"};
    for (bool serial : {false, true}) {
        for (const QString &role : roles) {
            for (const Fault &fault : faults) {
                const bool confirm = role == QLatin1String("FE01");
                // A scanner that took the confirmation has committed and restarts: a reply
                // lost then cannot be asked for again, and the write is reported failed
                // although the new configuration stands. A late reply still comes, and is taken.
                const bool committedUnanswered = confirm && fault.answerLost;
                const bool succeeds = !fault.givesUp && !committedUnanswered;
                const int sends = committedUnanswered ? -1 : fault.givesUp ? AbstractProtocol::defaultMaxRetryCount : 2;
                QTest::addRow("%s, %s, %s, %s", name, serial ? "pty" : "tcp", qPrintable(role), fault.name)
                    << model << versionType << serial << role << fault.text << succeeds
                    << (succeeds || committedUnanswered) << sends;
            }
        }
    }
}

void faultOnOneRequest()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(QString, role);
    QFETCH(QString, fault);
    QFETCH(bool, succeeds);
    QFETCH(bool, newCommitted);
    QFETCH(int, sends);

    const WriteRun &good = reference(model, versionType, serial);
    QVERIFY(good.ended && good.succeeded);
    QVERIFY(good.committed != good.before);
    const int at = indexOfRole(good.requests, role);
    QVERIFY2(at >= 0, qPrintable(role));
    const QByteArray struck = good.requests.at(at);
    // "kind:RULEx5=text": the kind, then the rule, the count and the text.
    QString kind = fault;
    QString suffix;
    for (const QString &end : {QStringLiteral("x5"), QStringLiteral("=")}) {
        const int cut = kind.indexOf(end);
        if (cut >= 0) {
            suffix = kind.mid(cut);
            kind.truncate(cut);
            break;
        }
    }
    const QString faultText = kind + QLatin1Char(':') + QString::fromLatin1(ruleOf(struck)) + suffix;

    const WriteRun run = runWrite(model, versionType, serial, [&](HandleOnEmulator &h) {
        QVERIFY2(h.emulator->faults().addFromText(faultText), qPrintable(faultText));
    });
    QVERIFY(run.ended);
    const QString wire = QString::fromLatin1(run.requests.join(' '));
    QVERIFY2(run.succeeded == succeeds, qPrintable(wire));
    QVERIFY(!run.flashWriteOpen);
    if (newCommitted)
        QVERIFY2(run.committed == good.committed, qPrintable(wire));
    else
        QVERIFY2(run.committed == run.before, qPrintable(wire));
    if (succeeds) {
        // Success is reported on the confirmation's own reply, and on nothing else.
        QCOMPARE(run.endStatuses, (QList<int>{SafetyProtocolCommand::Complete, SafetyProtocolCommand::Confirm}));
        QVERIFY(!run.endFailed);
    } else {
        QVERIFY(run.endFailed);
        QVERIFY(!run.endStatuses.contains(SafetyProtocolCommand::Confirm));
    }
    if (sends < 0)
        return;
    // The struck request goes out again until its answer is taken (the retry limit when
    // given up); any other request goes out again only after a time-out of its own (a slow
    // machine), never after its answer was taken; a failed write ends with the discard.
    const QList<QByteArray> sent = withoutAnnouncedResends(run, struck);
    const int struckSends = run.requests.count(struck);
    QList<QByteArray> expected = good.requests;
    if (!succeeds) {
        expected = good.requests.mid(0, at + 1);
        expected << "FE02";
        QCOMPARE(struckSends, sends);
        QCOMPARE(run.endStatuses.last(), int(SafetyProtocolCommand::Discard));
    } else {
        QVERIFY2(struckSends >= sends, qPrintable(wire));
    }
    QVERIFY2(sent == expected, qPrintable(wire));
}

void lateCompleteThenSwallowedConfirmRows(EmulatorModel model, int versionType, const char *name)
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("everyConfirmSwallowed");

    for (bool serial : {false, true}) {
        const char *link = serial ? "pty" : "tcp";
        QTest::addRow("%s, %s, one confirmation swallowed", name, link) << model << versionType << serial << false;
        QTest::addRow("%s, %s, every confirmation swallowed", name, link) << model << versionType << serial << true;
    }
}

void lateCompleteThenSwallowedConfirm()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(bool, everyConfirmSwallowed);

    const WriteRun &good = reference(model, versionType, serial);
    QVERIFY(good.ended && good.succeeded);
    const WriteRun run = runWrite(model, versionType, serial, [&](HandleOnEmulator &h) {
        QVERIFY(h.emulator->faults().addFromText(QStringLiteral("late:FE00=+1")));
        QVERIFY(h.emulator->faults().addFromText(everyConfirmSwallowed ? QStringLiteral("swallow:FE01*")
                                                                      : QStringLiteral("swallow:FE01")));
    });
    QVERIFY(run.ended);
    // "FE00" goes out again after its time-out; its late answer is taken, the second dropped.
    QVERIFY(run.requests.count("FE00") >= 2);
    QList<QByteArray> expected = good.requests;
    if (everyConfirmSwallowed)
        expected << "FE02";
    QCOMPARE(withoutAnnouncedResends(run, QByteArray()), expected);
    QVERIFY(!run.flashWriteOpen);
    if (everyConfirmSwallowed) {
        QVERIFY(!run.succeeded);
        QVERIFY(run.endFailed);
        QCOMPARE(run.committed, run.before);
        QCOMPARE(run.requests.count("FE01"), AbstractProtocol::defaultMaxRetryCount);
        QCOMPARE(run.endStatuses, (QList<int>{SafetyProtocolCommand::Complete, SafetyProtocolCommand::Discard}));
    } else {
        QVERIFY(run.succeeded);
        QVERIFY(!run.endFailed);
        QCOMPARE(run.committed, good.committed);
        QVERIFY(run.requests.count("FE01") >= 2);
        QCOMPARE(run.endStatuses, (QList<int>{SafetyProtocolCommand::Complete, SafetyProtocolCommand::Confirm}));
    }
}

} // namespace WriteFaults
