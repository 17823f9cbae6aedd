#pragma once

#include "device/link/kconnection.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "scanneremulator.h"
#include "sensor/protocol/safetyprotocol_t05.h"

#include <QList>

#include <functional>
#include <memory>

class AbstractProtocol;

// Ends the wait for the reply of each request that the emulator leaves unanswered through a
// fault (silenced or lost on its way) as soon as the emulator has dropped it, as the reply
// time-out of the protocol object that awaits it would, and so lets that object send it again
// or give up. The other requests keep their ample time-out: with a short time-out for all, a
// reply merely late on a loaded machine would lapse too, and exact request counts would depend
// on the machine's speed. A wait that the protocol object's own time-out ended meanwhile is not
// ended twice.
void lapseUnansweredRequests(ScannerEmulator &emulator, const std::function<QList<AbstractProtocol *>()> &protocols);

// An emulated RV (or RVA) scanner of one version type in setting mode and the protocol object
// of that version type on it, over loopback TCP or the pty. Its reply time-out leaves a loaded
// machine ample time to answer, so that exact request lists stay exact; a test that makes the
// scanner lose replies shortens it to lostReplyTimeoutMs.
struct EmulatedScanner {
    EmulatedScanner(int versionType, bool serial, EmulatorModel model = EmulatorModel::RV);
    ~EmulatedScanner();

    static constexpr int replyTimeoutMs = 2000;
    // Short enough to wait out lost replies quickly. Every reply gets it, so that a reply merely
    // late on a loaded machine lapses too and its request goes out once more: a test that counts
    // requests lets the lost replies lapse with lapseUnansweredRequests instead.
    static constexpr int lostReplyTimeoutMs = 500;
    void shortenReplyTimeout() { protocol->setReplyTimeoutForTests(lostReplyTimeoutMs); }
    // The requests the scanner leaves unanswered through a fault lapse at once; the others keep
    // the ample time-out (see lapseUnansweredRequests).
    void lapseUnansweredRequests();

    // A new link of the same kind for the protocol object, once a restart has ended (a
    // confirmed flash write drops every link); false when none opens.
    bool reconnect();

    bool ready = false;
    std::unique_ptr<ScannerEmulator> emulator;
    std::unique_ptr<KConnection> link;
    std::unique_ptr<SafetyProtocolCommand_t05> decoder;
    std::unique_ptr<SafetyProtocol_t05> protocol;
    bool onPty = false;

    // The payloads the scanner received, from the first on.
    QList<QByteArray> requests() const;
    // Calls watcher with every chunk the link receives, before the protocol object sees it.
    void watchRepliesFirst(const std::function<void(const QByteArray &)> &watcher);
    // Sends a CRC calculation request ("CC00") and waits for its reply: every reply of
    // requests sent before it has come by then (one request in flight, answered in order).
    bool roundTripMarker();
    // Leaves the protocol object waiting out the answer to a request taken back: a CRC
    // calculation request ("CC00") reaches the scanner, which holds its answer until the next
    // request comes in, and is withdrawn from the engine. False when it did not go so.
    bool awaitWithdrawnAnswer();
};
