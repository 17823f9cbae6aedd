#pragma once

#include "emulatorreply.h"

#include <QByteArray>

class EmulatorDeviceState;
struct EmulatorFirmware;

// Region and reference-area requests (PR/PW, WR/WW, MR/MW, RR/RW) in the layout of the
// firmware. Regions are kept at 1081 steps: a firmware with a resolution digit writes
// and reads them at 1081, 541 or 271 steps (every step, every second, every fourth).
class EmulatorAreaCommands
{
public:
    EmulatorAreaCommands(const EmulatorFirmware &firmware, EmulatorDeviceState &state);

    // The reply to an area request; the caller has checked the mode for writes.
    EmulatorReply handle(const QByteArray &payload);

    // An area write cut to its command and addressing, as a disabled region goes out; any
    // other request unchanged.
    QByteArray withoutData(const QByteArray &payload) const;

    static bool isAreaCommand(const QByteArray &command);
    static bool isWrite(const QByteArray &command);

private:
    EmulatorReply read(const QByteArray &command, const QByteArray &payload);
    EmulatorReply write(const QByteArray &command, const QByteArray &payload);
    EmulatorReply referenceRead(const QByteArray &payload);
    EmulatorReply referenceWrite(const QByteArray &payload);
    bool validAddress(const QByteArray &address) const;

    const EmulatorFirmware &m_firmware;
    EmulatorDeviceState &m_state;
};
