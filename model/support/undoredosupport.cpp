#include "model/support/undoredosupport.h"

#include <QtGlobal>

UndoRedoSupport::~UndoRedoSupport() = default;

UndoRedoSupport &UndoRedoSupport::operator=(const UndoRedoSupport &other)
{
    if (this != &other) {
        m_currentIndex = other.m_currentIndex;
        m_snapshots = other.m_snapshots;
        m_maxSnapshots = other.m_maxSnapshots;
        m_restoring = other.m_restoring;
    }
    return *this;
}

void UndoRedoSupport::undo()
{
    if (!isUndoRedoEnabled())
        return;
    if (m_currentIndex <= 0 || m_currentIndex >= m_snapshots.size())
        return;
    restoreAt(m_currentIndex - 1);
}

void UndoRedoSupport::redo()
{
    if (!isUndoRedoEnabled())
        return;
    if (m_currentIndex < 0 || m_currentIndex + 1 >= m_snapshots.size())
        return;
    restoreAt(m_currentIndex + 1);
}

void UndoRedoSupport::restoreAt(int index)
{
    // Whatever the object announces while it takes the old state back must not be recorded.
    m_restoring = true;
    m_currentIndex = index;
    restoreSnapshot(m_snapshots.at(index));
    m_restoring = false;
    undoHistoryChanged();
}

void UndoRedoSupport::pushSnapshot()
{
    recordSnapshot(nullptr);
}

void UndoRedoSupport::recordSnapshot(const QString *latest)
{
    if (m_restoring)
        return;

    // A history of no snapshots (the read-only report tables) would take the whole text only to
    // drop it again: it stays empty and announces the change as a trimmed history does.
    if (m_maxSnapshots <= 0) {
        m_snapshots.clear();
        m_currentIndex = -1;
        undoHistoryChanged();
        return;
    }

    // A change announced that leaves the state as the current snapshot holds it is no new
    // state: after some undos the steps to redo stay.
    const QString snapshot = latest ? currentSnapshotAtReset(*latest) : currentSnapshot();
    if (m_currentIndex >= 0 && m_currentIndex < m_snapshots.size()
        && m_snapshots.at(m_currentIndex) == snapshot) {
        return;
    }

    // A new state after some undos discards the redo branch.
    while (m_snapshots.size() > m_currentIndex + 1 && !m_snapshots.isEmpty())
        m_snapshots.removeLast();

    m_snapshots.append(snapshot);
    ++m_currentIndex;
    while (m_snapshots.size() > m_maxSnapshots && !m_snapshots.isEmpty()) {
        m_snapshots.removeFirst();
        --m_currentIndex;
    }
    undoHistoryChanged();
}

void UndoRedoSupport::resetHistory()
{
    const QString latest = m_currentIndex >= 0 && m_currentIndex < m_snapshots.size()
        ? m_snapshots.at(m_currentIndex) : QString();
    m_currentIndex = -1;
    m_snapshots.clear();
    recordSnapshot(&latest);
}

QString UndoRedoSupport::currentSnapshotAtReset(const QString &latest) const
{
    Q_UNUSED(latest)
    return currentSnapshot();
}

void UndoRedoSupport::setHistory(const History &history)
{
    m_snapshots = history.snapshots;
    m_currentIndex = qBound(-1, history.currentIndex, m_snapshots.size() - 1);
    undoHistoryChanged();
}

void UndoRedoSupport::setMaxUndoSize(int maximum)
{
    m_maxSnapshots = maximum;
}

bool UndoRedoSupport::canUndo() const
{
    return isUndoRedoEnabled() && m_currentIndex > 0 && m_currentIndex < m_snapshots.size();
}

bool UndoRedoSupport::canRedo() const
{
    return isUndoRedoEnabled() && m_currentIndex >= 0 && m_currentIndex + 1 < m_snapshots.size();
}
