#pragma once

#include "emulatorareacommands.h"
#include "emulatorfirmware.h"
#include "emulatorreply.h"

#include <QByteArray>

class EmulatorDeviceState;
class EmulatorLiveData;

// The scanner's side of the STX/ETX command set: mode and password, version, flash
// write, settings blocks, response times, areas, logs, scans and correction tables, as
// the firmware has them. A command the firmware lacks is answered with its sub-code and
// status "60", as are writes outside setting mode and malformed requests.
class EmulatorCommandSet
{
public:
    EmulatorCommandSet(const EmulatorFirmware &firmware, EmulatorDeviceState &state, EmulatorLiveData &live);

    // The replies to one well-formed request arriving on a link; none for silence.
    QList<EmulatorReply> handle(const QByteArray &payload, int link);
    // An area write without its step data (EmulatorAreaCommands::withoutData).
    QByteArray withoutAreaData(const QByteArray &payload) const { return m_areas.withoutData(payload); }
    // True once after a flash write was confirmed with restart (FE01).
    bool takeRestartRequest();

private:
    EmulatorReply modeCommand(const QByteArray &command, const QByteArray &payload, int link);
    EmulatorReply versionReply(const QByteArray &subCode) const;
    EmulatorReply flashEnd(const QByteArray &subCode);
    EmulatorReply settingsRead(const QByteArray &payload) const;
    EmulatorReply settingsWrite(const QByteArray &payload);
    EmulatorReply responseTimes(const QByteArray &command, const QByteArray &payload);
    EmulatorReply logsAndScans(const QByteArray &command, const QByteArray &payload);
    EmulatorReply correction(const QByteArray &command, const QByteArray &payload);
    EmulatorReply generic(const QByteArray &command, const QByteArray &payload);

    const EmulatorFirmware &m_firmware;
    EmulatorDeviceState &m_state;
    EmulatorLiveData &m_live;
    EmulatorAreaCommands m_areas;
    bool m_restartRequested = false;
};
