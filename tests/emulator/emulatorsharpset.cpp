/*
 * Answers one '#' payload at a time: the first two characters choose the command, and a single
 * reply goes back with its status right behind them. The configuration entries live in the shared
 * device state rather than here, so a value written by CW is what a later CR reads and what the
 * next GT measurement is computed from. A write is accepted only in setting mode, which PD must
 * have entered first. Measurements are simulated from the DA and channel entries, a stored table
 * or preset crossings, and from a running reply count that drives the alternating values.
 */
#include "emulatorsharpset.h"

#include "emulatordevicestate.h"

namespace {

constexpr int entryWidth = 4;
const QByteArray ready = "3";
const QByteArray notReady = "1";

EmulatorReply sharpReply(const QByteArray &payload)
{
    EmulatorReply r;
    r.payload = payload;
    // The status follows the two command letters. Left at -1 it would be looked for in the last
    // two characters, which in a CR reply belong to the entry's value.
    r.statusAt = 2;
    r.sharp = true;
    return r;
}

QByteArray hex(int value, int width)
{
    // The mask keeps the low 16 bits, so a value fits the 4 digits used in measurement replies:
    // 0x1203 gives "1203", 0x20 gives "0020".
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0', true);
}

} // namespace

EmulatorSharpSet::EmulatorSharpSet(const EmulatorFirmware &firmware, EmulatorDeviceState &state)
    : m_firmware(firmware)
    , m_state(state)
{
    // The list must hold the names that channelName() and daName() return for the same model,
    // since measurements look those entries up.
    if (firmware.model == EmulatorModel::RVA) {
        m_names = {"developer_mode", "contami_calibration_incomplete", "contami_error_value",
                   "contami_channel_select", "contami_da_select", "contami_average_count"};
    } else {
        m_names = {"developer_mode", "s_reserved_02", "reserved_1", "reserved_2", "reserved_3", "reserved_4",
                   "reserved_5"};
    }
    // CR and CW refuse names the state does not know, so each entry is created here. All zeros
    // also means that neither a channel nor a DA value is selected.
    for (const QByteArray &name : qAsConst(m_names))
        m_state.setSharpEntry(name, QByteArray(entryWidth, '0'));
}

QByteArray EmulatorSharpSet::entry(const QByteArray &name) const
{
    return m_state.sharpEntry(name);
}

// Stores directly, without the setting mode and known name that CW asks for.
void EmulatorSharpSet::setEntry(const QByteArray &name, const QByteArray &value)
{
    m_state.setSharpEntry(name, value);
}

void EmulatorSharpSet::restarted(int notReadyReads)
{
    m_notReadyReads = notReadyReads;
}

QByteArray EmulatorSharpSet::channelName() const
{
    return m_firmware.model == EmulatorModel::RVA ? "contami_channel_select" : "reserved_4";
}

QByteArray EmulatorSharpSet::daName() const
{
    return m_firmware.model == EmulatorModel::RVA ? "contami_da_select" : "reserved_5";
}

int EmulatorSharpSet::channelReading(int channel, int highLowFlag) const
{
    // Text that is not hexadecimal reads as 0, the same as nothing selected.
    int da = m_state.sharpEntry(daName()).toInt(nullptr, 16);
    const int selected = m_state.sharpEntry(channelName()).toInt(nullptr, 16);
    // Without a channel and DA value of its own the scanner measures with its stored
    // contamination table: the channel's low value while the flag is 1, its high value while 0.
    const QByteArray tableKey = "C" + m_firmware.correctionSubCodes.value(0);
    if (da == 0 && selected == 0 && highLowFlag >= 0 && m_state.hasBlock(tableKey)) {
        // The table holds eight low values, then eight high ones, 4 digits each. Channel 3 takes
        // index 2 (from character 8) with flag 1, and index 10 (from character 40) with flag 0.
        const int index = highLowFlag == 1 ? channel - 1 : channel + 7;
        da = m_state.block(tableKey).mid(index * 4, 4).toInt(nullptr, 16);
    }
    if (channel - 1 < m_crossing.size()) {
        const int crossing = m_crossing.at(channel - 1);
        // Without a recovery of its own a channel gets its crossing, which makes the second test
        // below false.
        const int recovery = channel - 1 < m_recovery.size() ? m_recovery.at(channel - 1) : crossing;
        // With crossing 100 and recovery 200, DA 99 reads 0x0FFF, 100 to 199 read 0, and 200 reads
        // 0x0FFF again.
        return da < crossing || (recovery > crossing && da >= recovery) ? 0x0FFF : 0;
    }
    // DA 0x20 on channel 3 gives 0x203, or 0x1203 when channel 3 is the selected one.
    return da * 16 + channel + (channel == selected ? 0x1000 : 0);
}

QList<int> EmulatorSharpSet::secondValues(int replyIndex) const
{
    QList<int> values{replyIndex % 2 == 0 ? 0x20 : 0x10};
    // With a period of 3, replies 0 to 2 carry flag 0 and replies 3 to 5 carry flag 1.
    const int highLowFlag = (replyIndex / m_highLowPeriod) % 2;
    for (int c = 1; c <= 8; ++c)
        values.append(channelReading(c, highLowFlag));
    values << 0 << 0 << highLowFlag;
    return values;
}

QList<int> EmulatorSharpSet::readings() const
{
    // The preview leaves the count alone, so the first GT returns the same values if no entry
    // changes in between.
    return m_lastReadings.isEmpty() ? secondValues(m_measurements) : m_lastReadings;
}

QList<EmulatorReply> EmulatorSharpSet::handle(const QByteArray &payload, int link)
{
    const QByteArray command = payload.left(2);
    if (command == "IN")
        return {information()};
    if (command == "CL")
        return {configurationList()};
    if (command == "PD" || command == "PE") {
        m_state.setMode(command == "PD" ? EmulatorDeviceState::Mode::Setting : EmulatorDeviceState::Mode::Normal);
        // A repeated PD keeps the flash write already open instead of starting another.
        if (command == "PD" && !m_state.flashWriteOpen())
            m_state.startFlashWrite(link);
        return {sharpReply(command + "00")};
    }
    if (command == "CR") {
        const QByteArray name = payload.mid(2);
        if (!m_state.hasSharpEntry(name))
            return {sharpReply("CR60:" + name + "=")};
        return {sharpReply("CR00:" + name + "=" + m_state.sharpEntry(name))};
    }
    if (command == "CW") {
        const int equals = payload.indexOf('=');
        const QByteArray name = payload.mid(2, equals - 2);
        // In "CWdeveloper_mode=0001" the '=' is at 16, so the name is the 14 characters from 2. A
        // refused write echoes the request under status 60 and stores nothing.
        if (equals < 0 || !m_state.hasSharpEntry(name) || !m_state.inSettingMode())
            return {sharpReply("CW60:" + payload.mid(2))};
        m_state.setSharpEntry(name, payload.mid(equals + 1));
        return {sharpReply("CW00:" + payload.mid(2))};
    }
    if (command == "GT") {
        // The count moves on after its use, so the first measurement has index 0.
        const QList<int> values = secondValues(m_measurements++);
        m_lastReadings = values;
        const int selected = m_state.sharpEntry(channelName()).toInt(nullptr, 16);
        QByteArray pairs;
        for (int i = 0; i < values.size(); ++i) {
            int first = values.at(i) / 16;
            // The first pair breaks the sixteenth rule: with channel 3 selected, DA 0x20 and no
            // crossings, an even reply starts with 1203 and 0020.
            if (i == 0)
                first = selected >= 1 && selected <= 8 ? channelReading(selected, -1) : 0;
            pairs += hex(first, 4) + hex(values.at(i), 4);
        }
        return {sharpReply("GT00:" + hex(values.first(), 4) + ":" + m_state.sharpEntry(channelName()) + ":" + pairs)};
    }
    return {sharpReply(command + "60")};
}

EmulatorReply EmulatorSharpSet::information()
{
    QByteArray deviceState = ready;
    // Only information replies use up the count: after restarted(2) two of them report "1" and the
    // third "3".
    if (m_notReadyReads > 0) {
        --m_notReadyReads;
        deviceState = notReady;
    }
    struct Entry {
        QByteArray name;
        char kind; // 's' a text, 'd' a decimal number
        QByteArray value;
    };
    const QList<Entry> entries{{"product_name", 's', m_firmware.modelText},
                               {"serial_number", 's', m_state.serialNumber()},
                               {"firmware_version", 's', m_firmware.firmwareText},
                               {"fpga_version", 's', m_fpgaVersion},
                               {"device_state", 'd', deviceState}};
    QByteArray reply = "IN00";
    for (const Entry &entry : entries)
        reply += ":" + entry.name + "," + entry.kind + "=" + entry.value;
    // Every second reply ends with an empty field: the frame's CRC digits then follow that
    // field instead of the last entry's value, and readers meet both forms.
    if (m_informationReplies++ % 2 == 1)
        reply += ":";
    return sharpReply(reply);
}

EmulatorReply EmulatorSharpSet::configurationList() const
{
    QByteArray reply = "CL00";
    // An entry appears as ":developer_mode,H04", in the order of m_names.
    for (const QByteArray &name : m_names)
        reply += ":" + name + ",H" + QByteArray::number(entryWidth).rightJustified(2, '0');
    return sharpReply(reply);
}
