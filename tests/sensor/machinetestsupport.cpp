/*
 * Connects a scanner emulator and a protocol object over a real link, so that tests can run whole
 * exchanges and then read what the scanner received. The constructor builds emulator, protocol,
 * decoder and link in that order and reports success through one flag. The helpers then replace
 * the link, watch its data, or bring the pair into a known waiting state.
 */
#include "emulatorlink.h"

#include "testwaits.h"
#include "machinetestsupport.h"

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "rvprotocols.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

void lapseUnansweredRequests(ScannerEmulator &emulator, const std::function<QList<AbstractProtocol *>()> &protocols)
{
    // The protocol list is fetched anew for each unanswered request, and null entries are skipped.
    // Only an object awaiting exactly this one payload matches, and the first match ends the
    // search, so one dropped request lapses at most one wait.
    QObject::connect(&emulator, &ScannerEmulator::requestUnanswered, &emulator, [protocols](const QByteArray &payload) {
        for (AbstractProtocol *protocol : protocols()) {
            if (!protocol || protocol->awaitingList() != QList<QByteArray>{payload})
                continue;
            // Lapsed once control is back in the event loop, not inside the emulator's reading;
            // a retry or give-up meanwhile means the object's own time-out came first.
            const auto tolds = std::make_shared<int>(0);
            // The counter is shared because the timer callback reads it after this handler has
            // returned. It is needed beside the list check: a request sent again would put the
            // same payload back in the awaiting list.
            const auto count = [tolds] { ++*tolds; };
            const QMetaObject::Connection warned = QObject::connect(protocol, &AbstractProtocol::warning, protocol, count);
            const QMetaObject::Connection failed =
                QObject::connect(protocol, &AbstractProtocol::retryCountError, protocol, count);
            const QPointer<AbstractProtocol> awaiting(protocol);
            QTimer::singleShot(0, protocol, [awaiting, payload, tolds, warned, failed] {
                QObject::disconnect(warned);
                QObject::disconnect(failed);
                if (awaiting && *tolds == 0 && awaiting->awaitingList() == QList<QByteArray>{payload})
                    awaiting->onTimeout();
            });
            return;
        }
    });
}

EmulatedScanner::EmulatedScanner(int versionType, bool serial, EmulatorModel model)
    : emulator(std::make_unique<ScannerEmulator>())
    , onPty(serial)
{
    // Each early return leaves ready false and may leave protocol or link null, so a test must
    // check ready before using either.
    if (!emulator->start() || !emulator->emulateScanner(model, versionType))
        return;
    // Writes are taken in setting mode only.
    emulator->deviceState().setMode(EmulatorDeviceState::Mode::Setting);
    emulator->setRestartTime(20);
    const bool rva = model == EmulatorModel::RVA;
    protocol = rva ? makeRvaProtocol(versionType) : makeRvProtocol(versionType);
    decoder = rva ? makeRvaDecoder(versionType) : makeRvDecoder(versionType);
    if (!protocol || !decoder)
        return;
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    protocol->setReplyTimeoutForTests(replyTimeoutMs);
    link = openEmulatorLink(*emulator, serial);
    if (!link)
        return;
    protocol->setConnection(link.get());
    ready = true;
}

EmulatedScanner::~EmulatedScanner()
{
    // Detached while the link still exists; protocol is null if the constructor gave up early.
    if (protocol)
        protocol->detachConnection();
}

bool EmulatedScanner::reconnect()
{
    if (emulator->isRestarting()) {
        QSignalSpy restarted(emulator.get(), &ScannerEmulator::restartFinished);
        if (!restarted.wait(TestWaits::eventMs))
            return false;
    }
    // The protocol object must let go of the link before it is destroyed below. If no new link
    // opens, it stays detached and link stays null.
    protocol->detachConnection();
    // A port is opened once at a time: the old link goes first.
    link.reset();
    link = openEmulatorLink(*emulator, onPty);
    if (!link)
        return false;
    protocol->setConnection(link.get());
    return true;
}

void EmulatedScanner::lapseUnansweredRequests()
{
    AbstractProtocol *engine = protocol.get();
    ::lapseUnansweredRequests(*emulator, [engine] { return QList<AbstractProtocol *>{engine}; });
}

QList<QByteArray> EmulatedScanner::requests() const
{
    return emulator->requests();
}

void EmulatedScanner::watchRepliesFirst(const std::function<void(const QByteArray &)> &watcher)
{
    // Qt calls slots in the order they were connected, so the protocol object is detached and
    // attached again behind the watcher. The watcher belongs to this link and is lost when
    // reconnect replaces it.
    protocol->detachConnection();
    QObject::connect(link.get(), &KConnection::dataReceived, protocol.get(),
                     [watcher](const QByteArray &bytes) { watcher(bytes); });
    protocol->setConnection(link.get());
}

bool EmulatedScanner::roundTripMarker()
{
    QSignalSpy answered(protocol.get(), &SafetyProtocol::crcClaculated);
    // The count is checked first because wait only notices signals emitted after it is called.
    return protocol->requestCrcCalculation() && (answered.count() > 0 || answered.wait(TestWaits::eventMs));
}

bool EmulatedScanner::awaitWithdrawnAnswer()
{
    emulator->faults().addOnCommand("CC", EmulatorFaults::Kind::Late, 1, "+1");
    QSignalSpy received(emulator.get(), &ScannerEmulator::requestReceived);
    if (!protocol->requestCrcCalculation() || !(received.count() > 0 || received.wait(TestWaits::eventMs)))
        return false;
    protocol->withdrawCommands({"CC00"});
    return protocol->awaitingList().isEmpty() && protocol->sendQueue().isEmpty();
}
