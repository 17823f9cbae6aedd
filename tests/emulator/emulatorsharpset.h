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
//
// Reply fields after the command and status: IN "name,kind=value" (kind one letter: 's' a
// text, 'd' a decimal number), with an empty last field on every second reply; CL
// "name,kindWW" (WW the value's width in hexadecimal digits); CR and CW ":name=value".
//
// A measurement reply carries twelve pairs of 4-digit values. Second values: [0] a
// settling value that alternates 0x20, 0x10 from one reply to the next (it drops on every
// second reply), [1..8] the eight channels, [9] and [10] zero, [11] a high/low flag that
// alternates 0, 1. First values: [0] the reading of the selected channel (0 when none is
// selected), the others a sixteenth of their second value. With neither a channel nor a DA
// value selected, a scanner that holds a contamination table reads each channel at its
// table value: the low one while the high/low flag is 1, the high one while it is 0.
class EmulatorSharpSet
{
public:
    EmulatorSharpSet(const EmulatorFirmware &firmware, EmulatorDeviceState &state);

    // A '#' setting-mode request opens the flash write that a confirmed flash-write end (on
    // the STX/ETX set) commits, as the scanner does for '#' configuration writes.
    QList<EmulatorReply> handle(const QByteArray &payload, int link);

    // After a restart "device_state" reads not ready (1) for this many information
    // replies, then ready (3).
    void restarted(int notReadyReads);
    QByteArray entry(const QByteArray &name) const;
    void setEntry(const QByteArray &name, const QByteArray &value);
    // The second values of the last measurement reply (of the next one before any).
    QList<int> readings() const;
    // Channel c (1 to 8) reads 0x0FFF below DA value crossing[c-1] and 0 from it on, so a
    // search's crossings are known in advance. Empty: channel c reads 16 x DA + c, the
    // selected channel 0x1000 more.
    void setCrossing(const QList<int> &crossing) { m_crossing = crossing; }
    // Channel c (1 to 8, one with a crossing) reads 0x0FFF again from DA value recovery[c-1]
    // on, when that lies above its crossing: a dark band between the two values, as substrates
    // that are bright at both ends of the DA range read. Empty: dark from the crossing on.
    void setRecovery(const QList<int> &recovery) { m_recovery = recovery; }
    // The "fpga_version" the information list reports ("1.00" unless set).
    void setFpgaVersion(const QByteArray &version) { m_fpgaVersion = version; }
    // The high/low flag keeps its value for this many replies (1 unless set).
    void setHighLowPeriod(int replies) { m_highLowPeriod = qMax(1, replies); }

private:
    EmulatorReply information();
    EmulatorReply configurationList() const;
    QByteArray channelName() const;
    QByteArray daName() const;
    QList<int> secondValues(int replyIndex) const;
    // highLowFlag: the reply's high/low flag, or -1 for a reading outside a measurement's signal values.
    int channelReading(int channel, int highLowFlag) const;

    const EmulatorFirmware &m_firmware;
    EmulatorDeviceState &m_state;
    QList<QByteArray> m_names;          // configuration entries, in list order
    int m_notReadyReads = 0;
    int m_informationReplies = 0;
    QList<int> m_crossing;
    QList<int> m_recovery;
    int m_measurements = 0;
    QList<int> m_lastReadings;
    QByteArray m_fpgaVersion = "1.00";
    int m_highLowPeriod = 1;
};
