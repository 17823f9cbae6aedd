/*
 * Answers the area requests of an emulated scanner by parsing fixed-position characters and
 * reading or storing hex text in the shared device state. The generic layout stores data verbatim,
 * while the other layouts split into reference-area and region handlers. Region data is held at
 * full resolution: a coarser write is expanded before storing and a coarser read is thinned out on
 * the way back. Requests that fail the checks are answered with status 60 and leave the state
 * untouched.
 */
#include "emulatorareacommands.h"

#include "emulatordevicestate.h"
#include "emulatorfirmware.h"

namespace {

constexpr int fullSteps = 1081;
constexpr int rvaParameterSize = 7; // on delay, off delay, detection width (2 each), rain filter
const QByteArray ok = "00";
const QByteArray refused = "60";

bool isHex(const QByteArray &text)
{
    bool good = !text.isEmpty();
    text.toInt(&good, 16);
    return good;
}

// Four '0' characters for each of the 1081 steps, 4324 in all. It is both the fallback for a
// region never written and the content stored when one is cleared.
QByteArray emptyRegion()
{
    return QByteArray(fullSteps * 4, '0');
}

// 1, 2 or 4 full steps per served step by the resolution digit; 0 for other digits.
int stride(char digit)
{
    switch (digit) {
    case '0': return 1;
    case '1': return 2;
    case '2': return 4;
    default: return 0;
    }
}

// Counts step 0 as well as the last index, 1080, which divides by 2 and 4: 1080 / 2 + 1 = 541 and
// 1080 / 4 + 1 = 271. The step must not be 0.
int servedSteps(int step)
{
    return (fullSteps - 1) / step + 1;
}

QByteArray serve(const QByteArray &full, int step)
{
    QByteArray served;
    served.reserve(servedSteps(step) * 4);
    for (int i = 0; i < fullSteps; i += step)
        served += full.mid(i * 4, 4);
    return served;
}

// Every full step takes the value of the served step at or before it.
QByteArray expand(const QByteArray &served, int step)
{
    // With step 4, full step 5 reads served step 5 / 4 = 1, the value that belongs to full step 4.
    // Serving the result again at the same step gives back exactly what was written.
    QByteArray full;
    full.reserve(fullSteps * 4);
    for (int i = 0; i < fullSteps; ++i)
        full += served.mid((i / step) * 4, 4);
    return full;
}

// The status follows the command and header, so a header of 4 characters puts it at index 6, ahead
// of the data.
EmulatorReply reply(const QByteArray &command, const QByteArray &header, const QByteArray &status,
                    const QByteArray &data)
{
    EmulatorReply r;
    r.payload = command + header + status + data;
    r.statusAt = 2 + header.size();
    return r;
}

// Here the status comes after the returned data, so the reply records where the echo starts and
// how long it is instead of a status position.
EmulatorReply echo(const QByteArray &command, const QByteArray &header, const QByteArray &data)
{
    EmulatorReply r;
    r.payload = command + header + data + ok;
    r.echoAt = 2 + header.size();
    r.echoLength = data.size();
    return r;
}

} // namespace

EmulatorAreaCommands::EmulatorAreaCommands(const EmulatorFirmware &firmware, EmulatorDeviceState &state)
    : m_firmware(firmware)
    , m_state(state)
{
}

bool EmulatorAreaCommands::isAreaCommand(const QByteArray &command)
{
    return command.size() == 2 && QByteArray("PWMR").contains(command.at(0)) && (command.at(1) == 'R' || command.at(1) == 'W');
}

bool EmulatorAreaCommands::isWrite(const QByteArray &command)
{
    return isAreaCommand(command) && command.at(1) == 'W';
}

// Expects a payload that isAreaCommand has accepted, since the first two characters are indexed
// without a length check.
EmulatorReply EmulatorAreaCommands::handle(const QByteArray &payload)
{
    const QByteArray command = payload.left(2);
    if (m_firmware.areaLayout == EmulatorFirmware::AreaLayout::Generic) {
        // Stored as sent, by the request's 4 addressing characters; the data is echoed.
        const QByteArray header = payload.mid(2, command.at(0) == 'R' ? 2 : 4);
        // The "G" prefix keeps these verbatim blocks apart from the region keys, and the command's
        // second letter is left out so that a read finds what the write stored.
        const QByteArray key = "G" + QByteArray(1, command.at(0)) + header;
        if (command.at(1) == 'W') {
            m_state.setBlock(key, payload.mid(2 + header.size()));
            return echo(command, header, payload.mid(2 + header.size()));
        }
        if (!m_state.hasBlock(key))
            return reply(command, header, refused, QByteArray());
        return reply(command, header, ok, m_state.block(key));
    }
    if (command.at(0) == 'R')
        return command.at(1) == 'R' ? referenceRead(payload) : referenceWrite(payload);
    return command.at(1) == 'R' ? read(command, payload) : write(command, payload);
}

QByteArray EmulatorAreaCommands::withoutData(const QByteArray &payload) const
{
    const QByteArray command = payload.left(2);
    if (!isWrite(command))
        return payload;
    if (command.at(0) == 'R')
        return payload.left(4);
    if (m_firmware.areaLayout == EmulatorFirmware::AreaLayout::Generic)
        return payload.left(6);
    // The lengths must agree with the headers that handle and write take apart: command 2 +
    // address 3 + resolution digit 1 = 6, or 5 without the digit. The shortened request then
    // reaches write with an empty body, which clears the region.
    const bool digit = command.at(0) != 'M' && m_firmware.areaLayout != EmulatorFirmware::AreaLayout::Plain;
    return payload.left(digit ? 6 : 5);
}

// One hex character for the region and two for the area, counted from 0: with an areaCount of 32,
// "01F" (31) passes and "020" (32) is refused.
bool EmulatorAreaCommands::validAddress(const QByteArray &address) const
{
    return address.size() == 3 && isHex(address.left(1)) && isHex(address.mid(1, 2))
        && address.mid(1, 2).toInt(nullptr, 16) < m_firmware.areaCount;
}

EmulatorReply EmulatorAreaCommands::read(const QByteArray &command, const QByteArray &payload)
{
    const QByteArray address = payload.mid(2, 3);
    const bool muting = command.at(0) == 'M';
    const bool digit = !muting && m_firmware.areaLayout != EmulatorFirmware::AreaLayout::Plain;
    const QByteArray resolution = digit ? payload.mid(5, 1) : QByteArray();
    if (!validAddress(address) || payload.size() != 5 + resolution.size() || (digit && stride(resolution.at(0)) == 0))
        return reply(command, payload.mid(2, 3 + resolution.size()), refused, QByteArray());

    const QByteArray key = QByteArray(1, command.at(0)) + address;
    const QByteArray full = m_state.block(key, emptyRegion());
    if (m_firmware.areaLayout == EmulatorFirmware::AreaLayout::Rva && !muting) {
        // Adding 32 turns 'P' into 'p' and 'W' into 'w', the separate key of the region's
        // parameters. They precede the steps in the reply, just as write expects them in a
        // request.
        const QByteArray parameters = m_state.block(QByteArray(1, char(command.at(0) + 32)) + address,
                                                    QByteArray(rvaParameterSize, '0'));
        return reply(command, address + resolution, ok, parameters + full);
    }
    const int step = digit && m_firmware.areaLayout == EmulatorFirmware::AreaLayout::Resolution ? stride(resolution.at(0)) : 1;
    return reply(command, address + resolution, ok, serve(full, step));
}

EmulatorReply EmulatorAreaCommands::write(const QByteArray &command, const QByteArray &payload)
{
    const QByteArray address = payload.mid(2, 3);
    const bool muting = command.at(0) == 'M';
    const bool digit = !muting && m_firmware.areaLayout != EmulatorFirmware::AreaLayout::Plain;
    const QByteArray header = address + (digit ? payload.mid(5, 1) : QByteArray());
    const QByteArray body = payload.mid(2 + header.size());
    const bool rva = digit && m_firmware.areaLayout == EmulatorFirmware::AreaLayout::Rva;
    const int step = digit && !rva ? stride(header.at(3)) : 1;
    const int parameters = rva ? rvaParameterSize : 0;
    const QByteArray key = QByteArray(1, command.at(0)) + address;

    if (!validAddress(address) || step == 0 || (digit && header.size() != 4))
        return reply(command, header, refused, QByteArray());
    // Handled before the length check, which would refuse a body of no characters.
    if (body.isEmpty()) {
        // A disabled region: the scanner clears it.
        m_state.setBlock(key, emptyRegion());
        return echo(command, header, QByteArray());
    }
    const QByteArray steps = body.mid(parameters);
    // The length must match the resolution exactly: 541 steps need 2164 characters. Only the first
    // step is parsed as hex.
    if (steps.size() != servedSteps(step) * 4 || !isHex(steps.left(4)))
        return reply(command, header, refused, QByteArray());
    if (rva)
        m_state.setBlock(QByteArray(1, char(command.at(0) + 32)) + address, body.left(parameters));
    // Stored at 1081 steps whatever the resolution sent, so a later read may ask for a different
    // one.
    m_state.setBlock(key, step == 1 ? steps : expand(steps, step));
    return echo(command, header, body);
}

EmulatorReply EmulatorAreaCommands::referenceRead(const QByteArray &payload)
{
    const QByteArray type = payload.mid(2, 2);
    // Reference types run from 00 to 02, and the request carries nothing after the type.
    if (payload.size() != 4 || !isHex(type) || type.toInt(nullptr, 16) > 2)
        return reply("RR", type, refused, QByteArray());
    return reply("RR", type, ok, m_state.block("R" + type, emptyRegion()));
}

EmulatorReply EmulatorAreaCommands::referenceWrite(const QByteArray &payload)
{
    const QByteArray type = payload.mid(2, 2);
    const QByteArray data = payload.mid(4);
    // Data is either all 4324 characters or absent; absent data resets the area to zeros.
    if (!isHex(type) || type.toInt(nullptr, 16) > 2 || (data.size() != fullSteps * 4 && !data.isEmpty()))
        return reply("RW", type, refused, QByteArray());
    m_state.setBlock("R" + type, data.isEmpty() ? emptyRegion() : data);
    return echo("RW", type, data);
}
