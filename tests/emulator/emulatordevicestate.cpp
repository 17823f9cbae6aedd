/*
 * Keeps two sets of configuration maps, committed and staged, and picks one on each access by
 * whether a flash write is open. Opening copies committed to staged, a commit copies it back, and
 * a discard drops it.
 */
#include "emulatordevicestate.h"

void EmulatorDeviceState::startFlashWrite(int link)
{
    // A repeated start keeps the changes staged so far and only moves the write to the new link.
    if (!flashWriteOpen()) {
        m_staged = m_committed;
        m_sharpStaged = m_sharpCommitted;
    }
    m_flashLink = link;
    m_flashCompleted = false;
}

// Needs an open flash write: without one the staged maps are empty and would replace the committed
// configuration.
void EmulatorDeviceState::commitFlashWrite()
{
    m_committed = m_staged;
    m_staged.clear();
    m_sharpCommitted = m_sharpStaged;
    m_sharpStaged.clear();
    m_flashLink = noLink;
    m_flashCompleted = false;
    m_flashIncomplete = false;
}

void EmulatorDeviceState::discardFlashWrite()
{
    m_staged.clear();
    m_sharpStaged.clear();
    m_flashLink = noLink;
    m_flashCompleted = false;
}

void EmulatorDeviceState::abandonFlashWrite(int link)
{
    // Losing a link other than the opening one changes nothing.
    if (!flashWriteOpen() || (link != noLink && link != m_flashLink))
        return;
    discardFlashWrite();
    m_flashIncomplete = true;
}

QByteArray EmulatorDeviceState::block(const QByteArray &key, const QByteArray &fallback) const
{
    // A key missing from the staged copy is not looked up in the committed one, so blocks cleared
    // during a flash write read as the fallback.
    const QMap<QByteArray, QByteArray> &blocks = flashWriteOpen() ? m_staged : m_committed;
    return blocks.value(key, fallback);
}

bool EmulatorDeviceState::hasBlock(const QByteArray &key) const
{
    return (flashWriteOpen() ? m_staged : m_committed).contains(key);
}

void EmulatorDeviceState::setBlock(const QByteArray &key, const QByteArray &data)
{
    (flashWriteOpen() ? m_staged : m_committed).insert(key, data);
}

// The '#' entries are not touched.
void EmulatorDeviceState::clearBlocks()
{
    (flashWriteOpen() ? m_staged : m_committed).clear();
}

QByteArray EmulatorDeviceState::sharpEntry(const QByteArray &name) const
{
    return (flashWriteOpen() ? m_sharpStaged : m_sharpCommitted).value(name);
}

bool EmulatorDeviceState::hasSharpEntry(const QByteArray &name) const
{
    return (flashWriteOpen() ? m_sharpStaged : m_sharpCommitted).contains(name);
}

void EmulatorDeviceState::setSharpEntry(const QByteArray &name, const QByteArray &value)
{
    (flashWriteOpen() ? m_sharpStaged : m_sharpCommitted).insert(name, value);
}
