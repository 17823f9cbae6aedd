/*
 * Turns the bytes of a client link into request frames, decides what a request gets back and hands
 * timed send steps to the transport. Bytes enter through receive, which records them, cuts frames
 * and applies scripted faults; answer then picks the replies, and deliver frames them and turns
 * delay, fault and restart into steps. Unfinished frames, coalesced replies and late replies are
 * kept under the link's number until onLinkDropped clears them. A restart begins in deliver and
 * finishes in onDarkEnded, when the transport reports that its dark time is over. Without a
 * successful emulateScanner, replies come from registered handlers or from a Refuse fault.
 */
#include "scanneremulator.h"

#include "emulatorcommandset.h"
#include "emulatorsharpset.h"
#include "emulatortransport.h"

namespace {

// Delay of the second and later bytes of a ByteByByte reply; the first byte takes the reply delay.
// With a reply delay of 20, a three-byte reply gets step delays 20, 1 and 1.
constexpr int byteGapMs = 1;

} // namespace

ScannerEmulator::ScannerEmulator(QObject *parent)
    : QObject(parent)
    , m_transport(new EmulatorTransport(this))
{
    connect(m_transport, &EmulatorTransport::bytesArrived, this, &ScannerEmulator::receive);
    connect(m_transport, &EmulatorTransport::linkDropped, this, &ScannerEmulator::onLinkDropped);
    connect(m_transport, &EmulatorTransport::clientConnected, this, &ScannerEmulator::tcpClientConnected);
    connect(m_transport, &EmulatorTransport::clientDisconnected, this, &ScannerEmulator::tcpClientDisconnected);
    connect(m_transport, &EmulatorTransport::darkEnded, this, &ScannerEmulator::onDarkEnded);
    connect(m_transport, &EmulatorTransport::ptyReopened, this, &ScannerEmulator::ptyPathChanged);
}

ScannerEmulator::~ScannerEmulator()
{
    // Stopping here lets a linkDropped signal raised by closing links still find the hashes it
    // clears. The transport is a child object, which ~QObject deletes after the members of this
    // class are gone.
    stop();
}

bool ScannerEmulator::start(quint16 tcpPort)
{
    return m_transport->start(tcpPort);
}

void ScannerEmulator::stop()
{
    m_transport->stop();
}

quint16 ScannerEmulator::tcpPort() const
{
    return m_transport->tcpPort();
}

QString ScannerEmulator::ptyPath() const
{
    return m_transport->ptyPath();
}

// A second handler for the same command replaces the first. Look-up uses the first two bytes of
// the payload, so a key of another length is not found.
void ScannerEmulator::setHandler(const QByteArray &command, Handler handler)
{
    m_handlers.insert(command, std::move(handler));
}

void ScannerEmulator::setSharpHandler(const QByteArray &command, Handler handler)
{
    m_sharpHandlers.insert(command, std::move(handler));
}

// Clears the command from both tables. Its requests then go to the emulated scanner, or stay
// unanswered if there is none.
void ScannerEmulator::removeHandler(const QByteArray &command)
{
    m_handlers.remove(command);
    m_sharpHandlers.remove(command);
}

void ScannerEmulator::installBasicHandlers()
{
    // Reply: command, the request's sub-code, status "00".
    for (const char *command : {"NM", "FS", "FE", "EC", "CC", "DS"}) {
        // Being handlers, these take precedence over an emulated scanner, whose state such a
        // request then leaves alone. A payload starting with FE01 is answered FE0100.
        setHandler(command, [](const QByteArray &payload) {
            return QList<QByteArray>{payload.left(4) + "00"};
        });
    }
}

bool ScannerEmulator::emulateScanner(EmulatorModel model, int versionType)
{
    EmulatorFirmware firmware;
    // Looked up into a local, so an unknown pair leaves the scanner emulated so far as it was.
    if (!EmulatorFirmware::lookUp(model, versionType, &firmware))
        return false;
    m_firmware = firmware;
    m_state = EmulatorDeviceState();
    m_live = EmulatorLiveData();
    m_live.setFirmware(m_firmware);
    // State and live data are reset first, so the new command sets start from a fresh scanner.
    // Handlers, faults and records are left alone.
    m_commands = std::make_unique<EmulatorCommandSet>(m_firmware, m_state, m_live);
    m_sharp = std::make_unique<EmulatorSharpSet>(m_firmware, m_state);
    // Crossing, recovery and FPGA version are kept in this object and applied again, because the
    // new set knows nothing of them. This is also what lets them be set before a scanner is
    // emulated.
    m_sharp->setCrossing(m_crossing);
    m_sharp->setRecovery(m_recovery);
    m_sharp->setFpgaVersion(m_sharpFpgaVersion);
    return true;
}

void ScannerEmulator::setContaminationCrossing(const QList<int> &crossing)
{
    m_crossing = crossing;
    if (m_sharp)
        m_sharp->setCrossing(crossing);
}

void ScannerEmulator::setContaminationRecovery(const QList<int> &recovery)
{
    m_recovery = recovery;
    if (m_sharp)
        m_sharp->setRecovery(recovery);
}

QByteArray ScannerEmulator::sharpEntry(const QByteArray &name) const
{
    return m_sharp ? m_sharp->entry(name) : QByteArray();
}

void ScannerEmulator::setSharpEntry(const QByteArray &name, const QByteArray &value)
{
    if (m_sharp)
        m_sharp->setEntry(name, value);
}

void ScannerEmulator::setSharpFpgaVersion(const QByteArray &version)
{
    m_sharpFpgaVersion = version;
    if (m_sharp)
        m_sharp->setFpgaVersion(version);
}

void ScannerEmulator::setSharpHighLowPeriod(int replies)
{
    if (m_sharp)
        m_sharp->setHighLowPeriod(replies);
}

QList<int> ScannerEmulator::sharpReadings() const
{
    return m_sharp ? m_sharp->readings() : QList<int>();
}

bool ScannerEmulator::isRestarting() const
{
    return m_restarting;
}

void ScannerEmulator::endRestart()
{
    // Both conditions are needed: a dark time from a RefuseReconnect fault is no restart, and a
    // restart still waiting behind a late reply has not made the transport dark yet.
    if (m_restarting && m_transport->isDark())
        m_transport->endDark();
}

QList<QByteArray> ScannerEmulator::requests() const
{
    return m_requests;
}

QList<QByteArray> ScannerEmulator::rejectedFrames() const
{
    return m_rejected;
}

QByteArray ScannerEmulator::rawReceived() const
{
    return m_raw;
}

// Touches the records alone. A frame that is half received stays in its link's buffer and can
// still be completed and recorded afterwards.
void ScannerEmulator::clearRecords()
{
    m_requests.clear();
    m_rejected.clear();
    m_raw.clear();
}

void ScannerEmulator::sendRaw(const QByteArray &bytes)
{
    m_transport->sendToAll(bytes);
}

void ScannerEmulator::hangUpPty()
{
    m_transport->hangUpPty();
}

bool ScannerEmulator::isPtyOpen() const
{
    return m_transport->isPtyOpen();
}

QStringList ScannerEmulator::ptyPathsPassedOver() const
{
    return m_transport->ptyPathsPassedOver();
}

void ScannerEmulator::disconnectClients()
{
    m_transport->disconnectClients();
}

void ScannerEmulator::resetClients()
{
    m_transport->resetClients();
}

int ScannerEmulator::tcpClientCount() const
{
    return m_transport->tcpClientCount();
}

void ScannerEmulator::receive(int link, const QByteArray &bytes)
{
    m_raw.append(bytes);
    emit bytesReceived(bytes);
    // The buffer outlives this call, so a frame split over several reads is completed by a later
    // one. It is kept per link, or the bytes of two clients would mix.
    QByteArray &buffer = m_buffers[link];
    buffer.append(bytes);
    const QList<EmulatorFraming::Cut> cuts = EmulatorFraming::cutFrames(buffer);
    for (const EmulatorFraming::Cut &cut : cuts) {
        QByteArray payload;
        const bool sharp = cut.kind == EmulatorFraming::Kind::Sharp;
        const bool ok = sharp ? EmulatorFraming::sharpPayloadOf(cut.content, &payload)
                              : EmulatorFraming::payloadOf(cut.content, &payload);
        if (!ok) {
            // A rejected frame gets no reply, uses up no fault and does not count towards the
            // release of a late reply.
            m_rejected.append(cut.content);
            continue;
        }
        m_requests.append(payload);
        emit requestReceived(payload);
        // A held late reply goes out once its requests came in, ahead of their answers.
        const auto hold = m_lateHolds.find(link);
        // The count is lowered before faults are looked up, so a request that is then lost or
        // silenced counts too. With a count of 2, the next request lowers it to 1 and the one
        // after that releases the reply.
        if (hold != m_lateHolds.end() && --hold->requestsLeft <= 0) {
            // Copied because erasing invalidates the iterator. The hold must be gone before this
            // request is answered, or its reply would be added to the hold instead of following
            // it.
            const LateHold held = *hold;
            m_lateHolds.erase(hold);
            QList<EmulatorTransport::Step> steps;
            if (!held.bytes.isEmpty())
                steps.append({held.bytes, m_replyDelayMs, false, -1});
            if (held.restart)
                steps.append({QByteArray(), 0, false, m_restartMs});
            if (!steps.isEmpty())
                m_transport->send(link, steps);
        }
        EmulatorFaults::Rule fault;
        const bool faulty = m_faults.take(payload, &fault);
        if (faulty && fault.kind == EmulatorFaults::Kind::Disconnect) {
            // A step carries bytes, a delay, whether to close the link, and a dark time, where -1
            // means none.
            m_transport->send(link, {{QByteArray(), 0, true, -1}});
            continue;
        }
        if (faulty && fault.kind == EmulatorFaults::Kind::RefuseReconnect) {
            // Closes the link and goes dark like a restart, but m_restarting stays as it is, so
            // onDarkEnded does not take this for a finished restart.
            m_transport->send(link, {{QByteArray(), 0, true, m_restartMs}});
            continue;
        }
        if (faulty && fault.kind == EmulatorFaults::Kind::HangUp) {
            if (link == EmulatorTransport::ptyLink)
                m_transport->hangUpPty();
            else
                m_transport->send(link, {{QByteArray(), 0, true, -1}});
            continue;
        }
        // Lost on its way: the scanner never saw it.
        if (faulty && fault.kind == EmulatorFaults::Kind::Swallow) {
            // The request does not reach answer, so the emulated scanner's state is unchanged.
            // With Silence, further down, the scanner does act on it and just the reply is
            // missing.
            emit requestUnanswered(payload);
            continue;
        }
        if (faulty && fault.kind == EmulatorFaults::Kind::Refuse) {
            // The command (and sub-code, or for an area request its region digit and area) of
            // the request, then the refusal's status.
            static const QList<QByteArray> areaCommands{"PR", "PW", "WR", "WW", "MR", "MW"};
            // A payload starting with PR102 echoes five characters and, with no fault text, gives
            // PR10260 with the status at position 5. A '#' command echoes its two characters.
            const int echoed = sharp ? 2 : areaCommands.contains(payload.left(2)) ? 5 : 4;
            EmulatorReply refusal;
            refusal.payload = payload.left(echoed) + (fault.text.isEmpty() ? QByteArray("60") : fault.text.left(2));
            refusal.statusAt = refusal.payload.size() - 2;
            refusal.sharp = sharp;
            // Passed on without the fault, which has done its work in the payload. The refusal
            // still goes through deliver to keep its place behind replies held on the link.
            deliver(link, {refusal}, nullptr, false);
            continue;
        }
        const bool dropData = faulty && fault.kind == EmulatorFaults::Kind::DropAreaData && m_commands && !sharp;
        // Just the copy given to the scanner loses its area data; m_requests already holds the
        // payload as received.
        const QList<EmulatorReply> replies = answer(dropData ? m_commands->withoutAreaData(payload) : payload, sharp, link);
        const bool restart = m_commands && m_commands->takeRestartRequest();
        if (faulty && fault.kind == EmulatorFaults::Kind::Silence) {
            // A silenced reply does not cancel the restart its request caused, so deliver runs
            // with no replies.
            if (restart)
                deliver(link, {}, nullptr, true);
            else
                emit requestUnanswered(payload);
            continue;
        }
        deliver(link, replies, faulty ? &fault : nullptr, restart);
    }
}

QList<EmulatorReply> ScannerEmulator::answer(const QByteArray &payload, bool sharp, int link)
{
    const QHash<QByteArray, Handler> &handlers = sharp ? m_sharpHandlers : m_handlers;
    const auto handler = handlers.constFind(payload.left(2));
    QList<EmulatorReply> replies;
    // A registered handler decides alone: if it returns nothing the request stays unanswered and
    // is not passed on to the emulated scanner.
    if (handler != handlers.constEnd()) {
        for (const QByteArray &replyPayload : (*handler)(payload)) {
            EmulatorReply reply;
            reply.payload = replyPayload;
            reply.sharp = sharp;
            if (sharp)
                reply.statusAt = 2;
            replies.append(reply);
        }
        return replies;
    }
    if (!m_commands)
        return replies;
    // Both sets are created together in emulateScanner, so the check of m_commands covers m_sharp
    // too.
    return sharp ? m_sharp->handle(payload, link) : m_commands->handle(payload, link);
}

void ScannerEmulator::deliver(int link, const QList<EmulatorReply> &replies, const EmulatorFaults::Rule *fault,
                              bool restart)
{
    // Bytes kept back by an earlier Coalesce fault go in front of this reply, so both leave in one
    // step.
    QByteArray bytes = m_heldBack.take(link);
    for (const EmulatorReply &reply : replies)
        bytes += EmulatorFaults::frame(reply, fault);

    QList<EmulatorTransport::Step> steps;
    const EmulatorFaults::Kind kind = fault ? fault->kind : EmulatorFaults::Kind::Silence;
    const int lateRequests = fault ? EmulatorFaults::lateRequestCount(*fault) : 0;
    auto hold = m_lateHolds.find(link);
    // Checked before the fault kinds, so a reply behind a held one gives up its own timing fault
    // and keeps its place in the order.
    if (hold != m_lateHolds.end()) {
        // Replies behind a held one wait their turn.
        hold->bytes += bytes;
        bytes.clear();
    } else if (lateRequests > 0) {
        // The iterator is kept so that a restart caused by this same request is attached to the
        // new hold below.
        hold = m_lateHolds.insert(link, {lateRequests, bytes, false});
        bytes.clear();
    } else if (fault && kind == EmulatorFaults::Kind::Coalesce) {
        m_heldBack.insert(link, bytes);
        bytes.clear();
    } else if (fault && kind == EmulatorFaults::Kind::ByteByByte) {
        for (int i = 0; i < bytes.size(); ++i)
            steps.append({bytes.mid(i, 1), i == 0 ? m_replyDelayMs : byteGapMs, false, -1});
    } else if (fault && kind == EmulatorFaults::Kind::DisconnectMidReply) {
        // Half is rounded down: of 9 bytes, 4 are sent before the link closes.
        steps.append({bytes.left(bytes.size() / 2), m_replyDelayMs, true, -1});
    } else if (fault && kind == EmulatorFaults::Kind::Late) {
        // Replies behind it wait their turn, as on a scanner that answers in order.
        const int late = fault->text.isEmpty() ? EmulatorFaults::defaultLateMs : fault->text.toInt();
        // The lateness is added to the reply delay and is at least 1: a delay of 20 and a fault
        // text of 300 give 320, while a text that is no number counts as 1.
        steps.append({bytes, m_replyDelayMs + qMax(1, late), false, -1});
    } else if (!bytes.isEmpty()) {
        steps.append({bytes, m_replyDelayMs, false, -1});
    }
    if (restart) {
        // The confirmed flash write is answered, then the scanner restarts: every link
        // goes, connections are refused and the pty is silent for the restart time.
        m_restarting = true;
        // With a reply on hold the restart has to wait for it, otherwise the links would go before
        // the reply was sent.
        if (hold != m_lateHolds.end())
            hold->restart = true;
        else
            steps.append({QByteArray(), 0, false, m_restartMs});
    }
    if (!steps.isEmpty())
        m_transport->send(link, steps);
}

void ScannerEmulator::onLinkDropped(int link)
{
    // What is left over belongs to the dropped connection. The pty link has a fixed number, so
    // without this a reopened pty would begin with its predecessor's bytes.
    m_buffers.remove(link);
    m_heldBack.remove(link);
    m_lateHolds.remove(link);
    if (m_commands)
        m_state.abandonFlashWrite(link);
}

void ScannerEmulator::onDarkEnded()
{
    // The dark time of a RefuseReconnect fault also ends here and must not reset the scanner's
    // mode.
    if (!m_restarting)
        return;
    m_restarting = false;
    // Mode and not-ready count are set before restartFinished goes out, so whoever waits for that
    // signal finds the scanner in its state after the restart.
    m_state.setMode(EmulatorDeviceState::Mode::Normal);
    if (m_sharp)
        m_sharp->restarted(m_notReadyReads);
    emit restartFinished();
}
