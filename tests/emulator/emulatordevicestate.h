#pragma once

#include <QByteArray>
#include <QMap>

// The scanner's memory: the committed configuration (what survives a restart), the
// staged copy of an open flash write, the device password and the operating mode.
//
// Blocks are kept by key: "S" + sub-code for settings blocks, "O" for the response-time
// table, "P"/"W"/"M" + region character + 2 digits of area for regions (always at 1081
// steps), "p"/"w" + the same for the region parameters of an RVA, "R" + type for
// reference areas, "C" + sub-code for correction tables and "G" + command + key for the
// requests of a scanner whose blocks are stored generically.
class EmulatorDeviceState
{
public:
    enum class Mode { Normal, Setting };
    static constexpr int noLink = -1;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    bool inSettingMode() const { return m_mode == Mode::Setting; }

    QByteArray password() const { return m_password; }
    void setPassword(const QByteArray &password) { m_password = password; }
    QByteArray serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QByteArray &serial) { m_serialNumber = serial; }

    // Flash write: FS opens it on a link, writes are staged, reads see the staged copy;
    // commit or discard closes it. A write left open by a lost link marks the flash
    // write incomplete until the next commit.
    bool flashWriteOpen() const { return m_flashLink != noLink; }
    bool flashWriteCompleted() const { return m_flashCompleted; }
    bool flashIncomplete() const { return m_flashIncomplete; }
    void startFlashWrite(int link);
    void markFlashWriteCompleted() { m_flashCompleted = true; }
    void commitFlashWrite();
    void discardFlashWrite();
    // The link that opened a flash write was lost (or left setting mode mid-write).
    void abandonFlashWrite(int link);

    // The block as reads see it (staged while a flash write is open); the fallback when
    // the scanner holds nothing under the key yet.
    QByteArray block(const QByteArray &key, const QByteArray &fallback = QByteArray()) const;
    bool hasBlock(const QByteArray &key) const;
    // Into the staged copy while a flash write is open, else into the committed one.
    void setBlock(const QByteArray &key, const QByteArray &data);
    // Every block back to the scanner's defaults (the working copy: staged when open).
    void clearBlocks();

    // Entries of the '#' command set follow the same flash write as the blocks: a write is
    // seen at once and survives a restart only once a flash-write end commits it.
    QByteArray sharpEntry(const QByteArray &name) const;
    bool hasSharpEntry(const QByteArray &name) const;
    void setSharpEntry(const QByteArray &name, const QByteArray &value);

    QMap<QByteArray, QByteArray> committed() const { return m_committed; }
    QMap<QByteArray, QByteArray> staged() const { return m_staged; }
    // Blocks that a test sets directly into the committed configuration.
    void setCommittedBlock(const QByteArray &key, const QByteArray &data) { m_committed.insert(key, data); }

private:
    Mode m_mode = Mode::Normal;
    QByteArray m_password = "00000000";
    QByteArray m_serialNumber = "SN20260001";
    QMap<QByteArray, QByteArray> m_committed;
    QMap<QByteArray, QByteArray> m_staged;
    QMap<QByteArray, QByteArray> m_sharpCommitted;
    QMap<QByteArray, QByteArray> m_sharpStaged;
    int m_flashLink = noLink;
    bool m_flashCompleted = false;
    bool m_flashIncomplete = false;
};
