#pragma once

#include "emulatordevicestate.h"
#include "emulatorfaults.h"
#include "emulatorfirmware.h"
#include "emulatorframing.h"
#include "emulatorlivedata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EmulatorCommandSet;
class EmulatorSharpSet;
class EmulatorTransport;

// A scanner on loopback TCP (ephemeral port) and on a pseudo terminal. It cuts request
// frames out of what each client sends and answers every well-formed request through the
// handler registered for its two-letter command (or its '#' command). A handler returns
// the reply payloads to frame and send back, none for silence.
//
// Once told which scanner to be (emulateScanner), it answers every request that no
// handler takes as that scanner does: modes, password, flash write, storage of every
// block, logs, scans and the '#' command set. Scripted faults change the replies of
// handlers and scanner alike.
class ScannerEmulator : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<QList<QByteArray>(const QByteArray &payload)>;

    explicit ScannerEmulator(QObject *parent = nullptr);
    ~ScannerEmulator() override;

    // Listens on 127.0.0.1 (port 0: any free port) and opens the pseudo terminal.
    bool start(quint16 tcpPort = 0);
    void stop();

    quint16 tcpPort() const;
    QString ptyPath() const;

    void setHandler(const QByteArray &command, Handler handler);
    void setSharpHandler(const QByteArray &command, Handler handler);
    void removeHandler(const QByteArray &command);
    // Replies of the commands whose answer is only their sub-code and status "00".
    void installBasicHandlers();

    // Becomes a fresh scanner of that model and firmware version type (RV 0 to 8, MZC 1,
    // RVA 1 and 2); false for a pair that does not exist.
    bool emulateScanner(EmulatorModel model, int versionType);
    bool isEmulatingScanner() const { return bool(m_commands); }
    const EmulatorFirmware &firmware() const { return m_firmware; }
    EmulatorDeviceState &deviceState() { return m_state; }
    EmulatorLiveData &liveData() { return m_live; }
    EmulatorFaults &faults() { return m_faults; }
    // The value of a '#' configuration or information entry; empty when unknown.
    QByteArray sharpEntry(const QByteArray &name) const;
    // Sets a '#' configuration entry as the scanner holds it (no effect before a scanner is emulated).
    void setSharpEntry(const QByteArray &name, const QByteArray &value);
    // Second values of the last '#' measurement reply: the settling value, eight channels,
    // two zeros and the high/low flag.
    QList<int> sharpReadings() const;
    // DA values at which the eight channels' '#' measurement readings cross (0x0FFF below,
    // 0 from the value on); empty: readings follow the DA value (see EmulatorSharpSet).
    void setContaminationCrossing(const QList<int> &crossing);
    // DA values from which channels 1 to 8 read 0x0FFF again (a value above the channel's
    // crossing; empty or not above it: 0 from the crossing on).
    void setContaminationRecovery(const QList<int> &recovery);
    // The FPGA version the '#' information list reports (kept across a new emulated scanner).
    void setSharpFpgaVersion(const QByteArray &version);
    // The '#' measurement's high/low flag keeps its value for this many replies (no effect
    // before a scanner is emulated).
    void setSharpHighLowPeriod(int replies);

    // Pause before every reply (the pace of scans polled one after another).
    void setReplyDelay(int ms) { m_replyDelayMs = ms; }
    // How long a restart after a confirmed flash write (and a refused reconnect) lasts,
    // and for how many information replies "device_state" then reads not ready.
    void setRestartTime(int ms) { m_restartMs = ms; }
    void setNotReadyReads(int reads) { m_notReadyReads = reads; }
    bool isRestarting() const;
    // Ends a restart under way now, as its time running out would; a test that looks at the
    // scanner while it restarts sets a long restart time and ends it with this.
    void endRestart();

    // Requests as received, well-formed ones as payloads; frames that failed the checks.
    QList<QByteArray> requests() const;
    QList<QByteArray> rejectedFrames() const;
    QByteArray rawReceived() const;
    void clearRecords();

    // Bytes to every client exactly as given (replies out of turn, broken frames).
    void sendRaw(const QByteArray &bytes);
    // Drops every TCP client.
    void disconnectClients();
    // Drops every TCP client with a connection reset instead of an orderly end.
    void resetClients();
    // The pty hangs up for good, as a pulled adapter: its client reads and writes fail
    // from now on and no new pty opens.
    void hangUpPty();
    bool isPtyOpen() const;
    // The pseudo terminals passed over when the pty last opened: their numbers were free but
    // a serial opener still held its lock on them.
    QStringList ptyPathsPassedOver() const;
    int tcpClientCount() const;

signals:
    void requestReceived(QByteArray payload);
    void bytesReceived(QByteArray bytes);
    void tcpClientConnected();
    void tcpClientDisconnected();
    void restartFinished();
    // A request that a fault leaves unanswered (silenced or lost on its way), as the scanner
    // drops it: a test ends its sender's wait for the reply with this instead of racing a
    // short reply time-out.
    void requestUnanswered(QByteArray payload);
    // The pty was dropped by a fault and the scanner listens on a new one.
    void ptyPathChanged(QString path);

private:
    void receive(int link, const QByteArray &bytes);
    QList<EmulatorReply> answer(const QByteArray &payload, bool sharp, int link);
    void deliver(int link, const QList<EmulatorReply> &replies, const EmulatorFaults::Rule *fault, bool restart);
    void onLinkDropped(int link);
    void onDarkEnded();

    EmulatorTransport *m_transport;
    QHash<int, QByteArray> m_buffers;
    QHash<int, QByteArray> m_heldBack;
    // A late reply held until further requests came in on its link, with the replies behind it
    // and a restart that follows them.
    struct LateHold {
        int requestsLeft = 0;
        QByteArray bytes;
        bool restart = false;
    };
    QHash<int, LateHold> m_lateHolds;
    QHash<QByteArray, Handler> m_handlers;
    QHash<QByteArray, Handler> m_sharpHandlers;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_rejected;
    QByteArray m_raw;

    EmulatorFirmware m_firmware;
    EmulatorDeviceState m_state;
    EmulatorLiveData m_live;
    QByteArray m_sharpFpgaVersion = "1.00";
    EmulatorFaults m_faults;
    std::unique_ptr<EmulatorCommandSet> m_commands;
    QList<int> m_crossing;
    QList<int> m_recovery;
    std::unique_ptr<EmulatorSharpSet> m_sharp;
    int m_replyDelayMs = 0;
    int m_restartMs = 10000;
    int m_notReadyReads = 1;
    bool m_restarting = false;
};
