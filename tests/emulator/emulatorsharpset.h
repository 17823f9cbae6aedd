#pragma once

#include "emulatorfirmware.h"
#include "emulatorreply.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class EmulatorDeviceState;

// The scanner's side of the '#' command set: the information list (IN), the
// configuration list (CL), single entries read (CR) and written (CW), contamination
// measurements (GT) whose readings follow the DA value and channel written, and the
// mode changes PD (setting mode) and PE (normal mode).
class EmulatorSharpSet
{
public:
    EmulatorSharpSet(const EmulatorFirmware &firmware, EmulatorDeviceState &state);

    QList<EmulatorReply> handle(const QByteArray &payload);

    // After a restart "device_state" reads not ready (1) for this many information
    // replies, then ready (3).
    void restarted(int notReadyReads);
    QByteArray entry(const QByteArray &name) const { return m_entries.value(name); }
    void setEntry(const QByteArray &name, const QByteArray &value) { m_entries.insert(name, value); }
    // The readings of a measurement: a first value and eight channel values.
    QList<int> readings() const;

private:
    EmulatorReply information();
    EmulatorReply configurationList() const;
    QByteArray channelName() const;
    QByteArray daName() const;

    const EmulatorFirmware &m_firmware;
    EmulatorDeviceState &m_state;
    QList<QByteArray> m_names;          // configuration entries, in list order
    QMap<QByteArray, QByteArray> m_entries;
    int m_notReadyReads = 0;
};
