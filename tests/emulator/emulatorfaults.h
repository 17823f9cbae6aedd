#pragma once

#include "emulatorreply.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Faults scripted into the scanner's replies: chosen by the number of a request (counted
// from when the fault is added) or by its command and optional sub-code (after letting a
// number of such requests pass), for one request, n requests or until cleared.
class EmulatorFaults
{
public:
    enum class Kind {
        Silence,            // no reply
        WrongCrc,           // CRC digits of another value
        LowerCaseCrc,       // the right CRC in lower-case digits (unchanged when it has no letter)
        WrongLength,        // length field one too large (STX/ETX frames)
        WrongCommand,       // another command (text, default "ZZ")
        WrongStatus,        // another status (text, default "60")
        WrongEcho,          // the echo of a write differs from the block stored
        ByteByByte,         // one byte at a time
        Coalesce,           // held back and sent in one piece with the next reply
        NoiseBefore,        // bytes before the start marker
        StrayEtx,           // an ETX before the frame
        RepeatedStx,        // a start marker and two bytes before the frame
        Disconnect,         // the link is dropped instead of a reply
        DisconnectMidReply, // half the reply, then the link is dropped
        RefuseReconnect,    // the link is dropped and new connections are refused for a while
        Late,               // the reply comes late (text: the delay in ms, default 6500): past the reply time-out;
                            // "+N": held until N further requests came in on the link, then sent ahead
                            // of their answers (past the time-out of any engine that sent them)
        Swallow,            // the request is lost on its way: neither acted on nor answered
        Refuse,             // the request is not acted on and answered with a refusal (text, default "60")
        HangUp,             // the pty hangs up for good instead of a reply (a pulled adapter); TCP: dropped
        DropAreaData        // an area write is taken without its step data: the region is cleared and
                            // the reply echoes none, as for a disabled region
    };
    static constexpr int defaultLateMs = 6500;
    static constexpr int untilCleared = -1;

    struct Rule {
        Kind kind = Kind::Silence;
        QByteArray command; // command and optional sub-code; empty: by request number
        int atRequest = 0;  // absolute request number of the first request hit
        int times = 1;      // requests still to hit; untilCleared for no end
        QByteArray text;    // the replacement of WrongCommand, WrongStatus and Refuse; the delay of Late
        int passing = 0;    // by command: requests of the command still let pass before the first hit
    };

    // The fault hits the n-th request from now (1: the next one) and the next times - 1.
    void addAtRequest(int n, Kind kind, int times = 1, const QByteArray &text = QByteArray());
    // The fault hits requests that begin with the command (and sub-code), the first passing
    // of them going through untouched.
    void addOnCommand(const QByteArray &commandAndSubCode, Kind kind, int times = 1,
                      const QByteArray &text = QByteArray(), int passing = 0);
    void clear() { m_rules.clear(); }
    int requestCount() const { return m_requests; }

    // Counts one well-formed request and gives the fault it meets, if any.
    bool take(const QByteArray &payload, Rule *hit);

    // The frame of a reply, changed by the fault when it is one that changes frames.
    static QByteArray frame(const EmulatorReply &reply, const Rule *fault);
    // "kind[@n|:COMMAND[+p]][xN|*][=text]", e.g. "silence@3", "wrong-status:SR00x2=67",
    // "byte-by-byte:AR*", "disconnect:PW+2" (the third PW request); false for an unknown kind
    // or a malformed count.
    bool addFromText(const QString &text);
    static QStringList kindNames();
    // The requests a Late fault's text "+N" waits for; 0 for a delay in milliseconds.
    static int lateRequestCount(const Rule &rule);

private:
    QList<Rule> m_rules;
    int m_requests = 0;
};
