/*
 * Keeps a list of scripted faults, picks the one a request meets and distorts the reply frame to
 * match. Rules arrive through the two add methods, directly or parsed from text; take() counts
 * each request and copies the first fitting rule to its caller. That copy can then go to frame(),
 * which builds the bytes through EmulatorFraming and alters them for the kinds that change frames.
 * The other kinds, such as those about timing or the link, get the plain frame there.
 */
#include "emulatorfaults.h"

#include "emulatorframing.h"

#include <QStringList>

namespace {

struct KindName {
    EmulatorFaults::Kind kind;
    const char *name;
};

const KindName kindNameTable[] = {
    {EmulatorFaults::Kind::Silence, "silence"},
    {EmulatorFaults::Kind::WrongCrc, "wrong-crc"},
    {EmulatorFaults::Kind::LowerCaseCrc, "lower-case-crc"},
    {EmulatorFaults::Kind::WrongLength, "wrong-length"},
    {EmulatorFaults::Kind::WrongCommand, "wrong-command"},
    {EmulatorFaults::Kind::WrongStatus, "wrong-status"},
    {EmulatorFaults::Kind::WrongEcho, "wrong-echo"},
    {EmulatorFaults::Kind::ByteByByte, "byte-by-byte"},
    {EmulatorFaults::Kind::Coalesce, "coalesce"},
    {EmulatorFaults::Kind::NoiseBefore, "noise"},
    {EmulatorFaults::Kind::StrayEtx, "stray-etx"},
    {EmulatorFaults::Kind::RepeatedStx, "repeated-stx"},
    {EmulatorFaults::Kind::Disconnect, "disconnect"},
    {EmulatorFaults::Kind::DisconnectMidReply, "disconnect-mid-reply"},
    {EmulatorFaults::Kind::RefuseReconnect, "refuse-reconnect"},
    {EmulatorFaults::Kind::Late, "late"},
    {EmulatorFaults::Kind::Swallow, "swallow"},
    {EmulatorFaults::Kind::Refuse, "refuse"},
    {EmulatorFaults::Kind::HangUp, "hang-up"},
    {EmulatorFaults::Kind::DropAreaData, "drop-area-data"},
};

QByteArray plainFrame(const EmulatorReply &reply)
{
    return reply.sharp ? EmulatorFraming::sharpFrame(reply.payload) : EmulatorFraming::stxFrame(reply.payload);
}

// The frame with its CRC digits replaced (they sit right before the end marker).
QByteArray withCrc(QByteArray frame, const QByteArray &crc)
{
    frame.replace(frame.size() - 5, 4, crc);
    return frame;
}

char otherDigit(char c)
{
    // Each character but '0' becomes '0', so the result differs from the input for hex letters
    // too.
    return c == '0' ? '1' : '0';
}

} // namespace

void EmulatorFaults::addAtRequest(int n, Kind kind, int times, const QByteArray &text)
{
    // Stores an absolute number: with 4 requests counted, n = 3 becomes 7, and times = 2 then
    // covers requests 7 and 8.
    m_rules.append({kind, QByteArray(), m_requests + qMax(1, n), times, text});
}

void EmulatorFaults::addOnCommand(const QByteArray &commandAndSubCode, Kind kind, int times, const QByteArray &text,
                                  int passing)
{
    m_rules.append({kind, commandAndSubCode, 0, times, text, qMax(0, passing)});
}

int EmulatorFaults::lateRequestCount(const Rule &rule)
{
    if (rule.kind != Kind::Late || !rule.text.startsWith('+'))
        return 0;
    // "+3" gives 3. "+0" or an unreadable number is raised to 1, because 0 is the answer for a
    // delay in milliseconds.
    return qMax(1, rule.text.mid(1).toInt());
}

// Tries the rules in the order they were added and stops at the first hit, so a request meets at
// most one fault and later rules lose no count to it. Without a hit, *hit stays untouched.
bool EmulatorFaults::take(const QByteArray &payload, Rule *hit)
{
    ++m_requests;
    for (int i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        // With >= a rule goes on hitting while its times last, and a rule whose request went to an
        // earlier rule hits the next one instead.
        const bool matches = rule.command.isEmpty() ? m_requests >= rule.atRequest : payload.startsWith(rule.command);
        if (!matches || rule.times == 0)
            continue;
        // A passed request lowers passing, not times, and the search goes on, so a later rule may
        // still hit it.
        if (!rule.command.isEmpty() && rule.passing > 0) {
            --rule.passing;
            continue;
        }
        *hit = rule;
        // The copy was made before this count drops, so hit->times still includes the current
        // request. removeAt() invalidates the reference, so rule must not be used after it.
        if (rule.times != untilCleared && --rule.times == 0)
            m_rules.removeAt(i);
        return true;
    }
    return false;
}

QByteArray EmulatorFaults::frame(const EmulatorReply &reply, const Rule *fault)
{
    if (!fault)
        return plainFrame(reply);
    // The next three kinds edit this copy before framing, so length and CRC fit the changed
    // payload.
    EmulatorReply changed = reply;
    switch (fault->kind) {
    case Kind::WrongCommand:
        changed.payload.replace(0, 2, fault->text.isEmpty() ? QByteArray("ZZ") : fault->text.left(2));
        return plainFrame(changed);
    case Kind::WrongStatus:
        changed.payload.replace(reply.statusIndex(), 2, fault->text.isEmpty() ? QByteArray("60") : fault->text.left(2));
        return plainFrame(changed);
    case Kind::WrongEcho: {
        // Picks the last echoed character, or the one before the status when there is no echo:
        // echoAt 4 and echoLength 8 give index 11.
        const int at = reply.echoAt >= 0 && reply.echoLength > 0 ? reply.echoAt + reply.echoLength - 1
                                                                 : qMax(0, reply.statusIndex() - 1);
        if (at < changed.payload.size())
            changed.payload[at] = otherDigit(changed.payload.at(at));
        return plainFrame(changed);
    }
    case Kind::WrongCrc: {
        const QByteArray frame = plainFrame(reply);
        const QByteArray crc = frame.mid(frame.size() - 5, 4);
        // Flips the lowest bit of both CRC bytes, so the value must change: 1A2F becomes 1B2E.
        const quint16 other = quint16(crc.toUInt(nullptr, 16) ^ 0x0101u);
        return withCrc(frame, QByteArray::number(other, 16).toUpper().rightJustified(4, '0'));
    }
    case Kind::LowerCaseCrc: {
        const QByteArray frame = plainFrame(reply);
        return withCrc(frame, frame.mid(frame.size() - 5, 4).toLower());
    }
    case Kind::WrongLength: {
        QByteArray frame = plainFrame(reply);
        // The length digits are bytes 1 to 4: a 4-byte payload has 000E, which becomes 000F. A '#'
        // frame has no such field and stays unchanged.
        if (!reply.sharp) {
            const QByteArray length = QByteArray::number(frame.mid(1, 4).toInt(nullptr, 16) + 1, 16).toUpper();
            frame.replace(1, 4, length.rightJustified(4, '0'));
            // The CRC covers the length field: keep it right, so only the length is wrong.
            frame = withCrc(frame, EmulatorFraming::crcText(frame.mid(1, frame.size() - 6)));
        }
        return frame;
    }
    case Kind::NoiseBefore:
        return QByteArray("x\x7F\x15") + plainFrame(reply);
    case Kind::StrayEtx:
        return QByteArray(1, EmulatorFraming::etx) + plainFrame(reply);
    case Kind::RepeatedStx:
        return QByteArray(1, reply.sharp ? EmulatorFraming::sharp : EmulatorFraming::stx) + "00" + plainFrame(reply);
    default:
        return plainFrame(reply);
    }
}

QStringList EmulatorFaults::kindNames()
{
    QStringList names;
    for (const KindName &entry : kindNameTable)
        names << QString::fromLatin1(entry.name);
    return names;
}

// Works from the end of the text: replacement, count, then target and name. A rule is added only
// after its parts have been checked, so a false result leaves the list as it was.
bool EmulatorFaults::addFromText(const QString &text)
{
    QString rest = text;
    QByteArray replacement;
    // Cut the replacement off first, so that '@', ':', 'x' or '*' in it is not read as part of the
    // rule.
    const int equals = rest.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        replacement = rest.mid(equals + 1).toLatin1();
        rest.truncate(equals);
    }
    int times = 1;
    if (rest.endsWith(QLatin1Char('*'))) {
        times = untilCleared;
        rest.chop(1);
    } else {
        const int x = rest.lastIndexOf(QLatin1Char('x'));
        // An 'x' is a count only after '@' or ':', because stray-etx and repeated-stx end in one.
        // "wrong-status:SR00x2" gives times = 2 and the command SR00.
        const int separator = qMax(rest.indexOf(QLatin1Char('@')), rest.indexOf(QLatin1Char(':')));
        if (x > separator && separator >= 0) {
            bool ok = false;
            times = rest.mid(x + 1).toInt(&ok);
            if (!ok || times < 1)
                return false;
            rest.truncate(x);
        }
    }
    const int at = rest.indexOf(QLatin1Char('@'));
    const int colon = rest.indexOf(QLatin1Char(':'));
    const QString name = rest.left(at >= 0 ? at : colon >= 0 ? colon : rest.size());
    const KindName *found = nullptr;
    for (const KindName &entry : kindNameTable) {
        if (name == QLatin1String(entry.name))
            found = &entry;
    }
    if (!found)
        return false;
    if (at >= 0) {
        bool ok = false;
        const int n = rest.mid(at + 1).toInt(&ok);
        if (!ok || n < 1)
            return false;
        addAtRequest(n, found->kind, times, replacement);
    } else if (colon >= 0 && colon + 1 < rest.size()) {
        QString command = rest.mid(colon + 1);
        int passing = 0;
        const int plus = command.indexOf(QLatin1Char('+'));
        if (plus >= 0) {
            bool ok = false;
            passing = command.mid(plus + 1).toInt(&ok);
            // A leading '+' would leave an empty command, which take() treats as a rule by request
            // number.
            if (!ok || passing < 0 || plus == 0)
                return false;
            command.truncate(plus);
        }
        addOnCommand(command.toLatin1(), found->kind, times, replacement, passing);
    } else {
        // Also reached for a ':' with nothing after it.
        addAtRequest(1, found->kind, times, replacement);
    }
    return true;
}
