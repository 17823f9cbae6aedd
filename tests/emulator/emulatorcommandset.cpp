/*
 * Dispatches one request by its two-letter command and builds the reply from the firmware
 * description, the device state and the live data. The setting-mode check comes first, then the
 * commands common to all models, then the area commands; what remains goes to the generic handler
 * or to the handlers for settings, response times, correction tables and logs. Configuration
 * blocks pass through the device state, so an open flash write redirects them to its staged copy
 * without the handlers knowing. A restart is only noted here, for the caller to collect.
 */
#include "emulatorcommandset.h"

#include "emulatordevicestate.h"
#include "emulatorlivedata.h"

namespace {

const QByteArray ok = "00";
const QByteArray refused = "60";
const QByteArray flashIncomplete = "66";
constexpr int correctionLength = 4096;
constexpr int versionDataLength = 115;

// For replies that end with the status. Its position is taken from the length of what precedes it,
// so callers may pass longer text than a sub-code, such as a password.
EmulatorReply status(const QByteArray &commandAndSubCode, const QByteArray &statusText)
{
    EmulatorReply r;
    r.payload = commandAndSubCode + statusText;
    r.statusAt = commandAndSubCode.size();
    return r;
}

EmulatorReply readReply(const QByteArray &command, const QByteArray &subCode, const QByteArray &data)
{
    EmulatorReply r;
    r.payload = command + subCode + ok + data;
    r.statusAt = 2 + subCode.size();
    return r;
}

// A successful write returns the data with the status behind it; the echo's position and length
// are recorded so that the two can be told apart.
EmulatorReply echoReply(const QByteArray &command, const QByteArray &subCode, const QByteArray &data)
{
    EmulatorReply r;
    r.payload = command + subCode + data + ok;
    r.echoAt = 2 + subCode.size();
    r.echoLength = data.size();
    return r;
}

// Commands that change the configuration or open a flash write. NM, SM and FE are not listed: SM
// has to work in normal mode, since it is the way into setting mode.
bool needsSettingMode(const QByteArray &command)
{
    return command == "SW" || command == "OW" || command == "CW" || command == "DS" || command == "UW"
        || command == "FS" || EmulatorAreaCommands::isWrite(command);
}

} // namespace

// The area commands get the same state object, so regions and settings are staged, committed and
// discarded together. The references are kept, so firmware, state and live data must outlive this
// object.
EmulatorCommandSet::EmulatorCommandSet(const EmulatorFirmware &firmware, EmulatorDeviceState &state,
                                       EmulatorLiveData &live)
    : m_firmware(firmware)
    , m_state(state)
    , m_live(live)
    , m_areas(firmware, state)
{
}

// Reading clears the flag, so one confirmed flash write leads to no more than one restart.
bool EmulatorCommandSet::takeRestartRequest()
{
    const bool requested = m_restartRequested;
    m_restartRequested = false;
    return requested;
}

QList<EmulatorReply> EmulatorCommandSet::handle(const QByteArray &payload, int link)
{
    const QByteArray command = payload.left(2);
    const QByteArray subCode = payload.mid(2, 2);
    // Checked before any handler runs, so a refused write changes nothing.
    if (needsSettingMode(command) && !m_state.inSettingMode())
        return {status(command + subCode, refused)};

    if (command == "NM" || command == "SM" || command == "UW" || command == "DS" || command == "VR"
        || command == "FS" || command == "FE")
        return {modeCommand(command, payload, link)};
    if (EmulatorAreaCommands::isAreaCommand(command))
        return {m_areas.handle(payload)};
    // Placed after the mode and area commands, which this model shares with the others, and before
    // the handlers that check block lengths.
    if (m_firmware.model == EmulatorModel::MZC)
        return {generic(command, payload)};
    if (command == "SR")
        return {settingsRead(payload)};
    if (command == "SW")
        return {settingsWrite(payload)};
    if (command == "OR" || command == "OW")
        return {responseTimes(command, payload)};
    if (command == "CR" || command == "CW")
        return {correction(command, payload)};
    // Acknowledged without any effect on the state.
    if (command == "SX" || command == "CC")
        return {status(command + subCode, ok)};
    return {logsAndScans(command, payload)};
}

EmulatorReply EmulatorCommandSet::modeCommand(const QByteArray &command, const QByteArray &payload, int link)
{
    const QByteArray subCode = payload.mid(2, 2);
    if (command == "NM") {
        // noLink matches whichever link opened the flash write. Leaving setting mode thus drops
        // the staged changes and marks the flash write incomplete, and later SM and VR replies
        // report 66 until a commit.
        m_state.abandonFlashWrite(EmulatorDeviceState::noLink);
        m_state.setMode(EmulatorDeviceState::Mode::Normal);
        return status(command + subCode, ok);
    }
    if (command == "SM") {
        const QByteArray given = payload.mid(2);
        // The refusal still carries exactly 8 characters, padded with '0' or cut, so its status
        // stays at index 10: a given "12" is returned as "12000000". The current mode is kept.
        if (given != m_state.password())
            return status(command + given.leftJustified(8, '0', true), refused);
        m_state.setMode(EmulatorDeviceState::Mode::Setting);
        return status(command + given, m_state.flashIncomplete() ? flashIncomplete : ok);
    }
    if (command == "UW") {
        // The new password starts after the sub-code. A refusal returns 10 characters, the
        // sub-code's 2 plus 8, again padded or cut to keep the status in place.
        const QByteArray fresh = payload.mid(4);
        if (subCode != "00" || fresh.size() != 8)
            return status(command + payload.mid(2, 10).leftJustified(10, '0', true), refused);
        // The password is not part of the staged copy: it applies at once, and discarding a flash
        // write does not bring the old one back.
        m_state.setPassword(fresh);
        return status(command + subCode + fresh, ok);
    }
    if (command == "DS") {
        // During an open flash write this empties only the staged copy, so the committed blocks
        // remain until a commit.
        m_state.clearBlocks();
        return status(command + subCode, ok);
    }
    if (command == "VR")
        return versionReply(subCode);
    if (command == "FS") {
        if (subCode != "00")
            return status(command + subCode, refused);
        // The link is remembered so that losing it, and not some other link, abandons the write.
        m_state.startFlashWrite(link);
        return status(command + subCode, ok);
    }
    return flashEnd(subCode);
}

// The fields and their commas take 16 + 16 + 16 + 1 + 16 + 16 + 8 + 6 = 95 characters if each text
// fits its width. With sub-code and status that is 99, and 16 spaces fill it up to 115; the 2
// added to the length is for "VR". Texts longer than their field are not cut and would shift the
// fields behind them.
EmulatorReply EmulatorCommandSet::versionReply(const QByteArray &subCode) const
{
    if (subCode != "31" && subCode != "00")
        return status("VR" + subCode, refused);
    // Seven fields: model, firmware, password, type flag, a reserved field, serial number and a
    // second reserved field, which takes the padding up to the fixed length.
    const QByteArrayList fields{m_firmware.modelText.leftJustified(16), m_firmware.firmwareText.leftJustified(16),
                                m_state.password().leftJustified(16), "0", QByteArray("00000000").leftJustified(16),
                                m_state.serialNumber().leftJustified(16), QByteArray("00000000")};
    const QByteArray state = m_state.flashIncomplete() ? flashIncomplete : ok;
    EmulatorReply r;
    r.payload = ("VR" + subCode + state + fields.join(',')).leftJustified(2 + versionDataLength, ' ');
    r.statusAt = 4;
    return r;
}

EmulatorReply EmulatorCommandSet::flashEnd(const QByteArray &subCode)
{
    // Discarding is accepted even when no flash write is open, so it is handled before the check
    // for one.
    if (subCode == "02") {
        m_state.discardFlashWrite();
        return status("FE" + subCode, ok);
    }
    if (!m_state.flashWriteOpen() || (subCode != "00" && subCode != "01" && subCode != "03"))
        return status("FE" + subCode, refused);
    if (subCode == "00") {
        // Sub-code 00 only marks the write as completed. It stays open, and reads and writes keep
        // using the staged copy until it is committed or dropped.
        m_state.markFlashWriteCompleted();
    } else {
        m_state.commitFlashWrite();
        // Both 01 and 03 commit, but only 01 asks for a restart.
        m_restartRequested = subCode == "01";
    }
    return status("FE" + subCode, ok);
}

EmulatorReply EmulatorCommandSet::settingsRead(const QByteArray &payload) const
{
    const QByteArray subCode = payload.mid(2, 2);
    if (payload.size() != 4 || !m_firmware.hasBlock(subCode))
        return status("SR" + subCode, refused);
    // A block never written reads as the firmware's default.
    return readReply("SR", subCode, m_state.block("S" + subCode, m_firmware.defaultBlock(subCode)));
}

EmulatorReply EmulatorCommandSet::settingsWrite(const QByteArray &payload)
{
    const QByteArray subCode = payload.mid(2, 2);
    const QByteArray data = payload.mid(4);
    // The data must have exactly the length the firmware lists. The hasBlock test is needed as
    // well, because value() gives a default for an unknown sub-code.
    if (!m_firmware.hasBlock(subCode) || data.size() != m_firmware.blocks.value(subCode))
        return status("SW" + subCode, refused);
    m_state.setBlock("S" + subCode, data);
    return echoReply("SW", subCode, data);
}

EmulatorReply EmulatorCommandSet::responseTimes(const QByteArray &command, const QByteArray &payload)
{
    const QByteArray subCode = payload.mid(2, 2);
    // A firmware has a single response-time table under one sub-code, which is why the key "O"
    // carries no sub-code.
    if (subCode != m_firmware.responseTimeSubCode)
        return status(command + subCode, refused);
    if (command == "OR") {
        if (payload.size() != 4)
            return status(command + subCode, refused);
        return readReply(command, subCode, m_state.block("O", m_firmware.defaultResponseTimes()));
    }
    const QByteArray data = payload.mid(4);
    if (data.size() != m_firmware.responseTimeLength)
        return status(command + subCode, refused);
    m_state.setBlock("O", data);
    return echoReply(command, subCode, data);
}

EmulatorReply EmulatorCommandSet::correction(const QByteArray &command, const QByteArray &payload)
{
    const QByteArray subCode = payload.mid(2, 2);
    if (!m_firmware.correctionSubCodes.contains(subCode))
        return status(command + subCode, refused);
    // A table never written reads as 4096 '0' characters.
    if (command == "CR")
        return readReply(command, subCode, m_state.block("C" + subCode, QByteArray(correctionLength, '0')));
    const QByteArray data = payload.mid(4);
    if (data.size() != correctionLength)
        return status(command + subCode, refused);
    m_state.setBlock("C" + subCode, data);
    return echoReply(command, subCode, data);
}

// Last in the dispatch, so unknown commands end here too and fall through to the refusal. The
// requests accepted consist of command and sub-code alone, 4 characters.
EmulatorReply EmulatorCommandSet::logsAndScans(const QByteArray &command, const QByteArray &payload)
{
    const QByteArray subCode = payload.mid(2, 2);
    const bool plain = payload.size() == 4;
    if (command == "ER" && plain && subCode == "01")
        return readReply(command, subCode, m_live.errorLog1());
    if (command == "ER" && plain && subCode == "02" && m_firmware.hasErrorLog2)
        return readReply(command, subCode, m_live.errorLog2());
    if (command == "EC" && plain && subCode == "00") {
        m_live.clearErrorLog();
        return status(command + subCode, ok);
    }
    if (command == "DL" && plain && subCode == "00")
        return readReply(command, subCode, m_live.detectionLog());
    if (command == "DC" && plain && subCode == "00") {
        m_live.clearDetectionLog();
        return status(command + subCode, ok);
    }
    if (command == "AR" && plain && subCode == "00")
        return readReply(command, subCode, m_live.nextScan());
    if (command == "SI" && plain && subCode == "00" && m_firmware.hasSensorInformation)
        return readReply(command, subCode, m_live.sensorInformation());
    if (command == "CV" && plain && subCode == "00" && m_firmware.hasSensorInformation)
        return readReply(command, subCode, m_live.contaminationVersion());
    return status(command + subCode, refused);
}

EmulatorReply EmulatorCommandSet::generic(const QByteArray &command, const QByteArray &payload)
{
    // A scanner without a decoder on the application's side: settings blocks are stored
    // and echoed as sent and read back as stored; every other request is acknowledged.
    const QByteArray subCode = payload.mid(2, 2);
    if (command == "SW") {
        m_state.setBlock("GS" + subCode, payload.mid(4));
        return echoReply(command, subCode, payload.mid(4));
    }
    if (command == "SR") {
        // Refused only when there is neither a stored block nor a firmware default; a stored block
        // takes precedence.
        if (!m_state.hasBlock("GS" + subCode) && !m_firmware.hasBlock(subCode))
            return status(command + subCode, refused);
        return readReply(command, subCode, m_state.block("GS" + subCode, m_firmware.defaultBlock(subCode)));
    }
    if (command == "ER" || command == "DL" || command == "AR" || command == "EC" || command == "DC")
        return logsAndScans(command, payload);
    // The full command is part of the key, so requests with the same sub-code but different
    // commands do not overwrite each other.
    m_state.setBlock("G" + command + subCode, payload.mid(4));
    return status(command + subCode, ok);
}
