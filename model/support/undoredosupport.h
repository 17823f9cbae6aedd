#pragma once

#include <QString>
#include <QStringList>

// Undo history made of whole-object text snapshots. Undo and redo replace the object's entire
// state by an earlier or a later snapshot; nothing here knows individual edit commands.
class UndoRedoSupport
{
public:
    UndoRedoSupport() = default;
    UndoRedoSupport(const UndoRedoSupport &other) = default;
    virtual ~UndoRedoSupport();

    // Copies the whole history, current position and limit included.
    virtual UndoRedoSupport &operator=(const UndoRedoSupport &other);

    void undo();
    void redo();
    void pushSnapshot();
    void resetHistory();
    void setMaxUndoSize(int maximum);

    bool canUndo() const;
    bool canRedo() const;

    int currentIndex() const { return m_currentIndex; }
    int snapshotCount() const { return m_snapshots.size(); }
    int maxUndoSize() const { return m_maxSnapshots; }
    bool isRestoring() const { return m_restoring; }

    // The history as a value: a change that is to leave no trace in it (an import that is
    // refused) takes it before it starts and puts it back when it is undone.
    struct History
    {
        int currentIndex = -1;
        QStringList snapshots;
    };
    History history() const { return {m_currentIndex, m_snapshots}; }
    // Puts a taken history back in place of the present one and announces it.
    void setHistory(const History &history);

    virtual QString currentSnapshot() const = 0;
    virtual void restoreSnapshot(const QString &snapshot) = 0;
    virtual bool isUndoRedoEnabled() const = 0;
    virtual void undoHistoryChanged() = 0;

protected:
    // The snapshot a reset history starts from. `latest` is the snapshot the old history stood
    // at (empty when it had none): an object that can tell without writing its state that it
    // still gives exactly that text may return it, shared instead of written again.
    virtual QString currentSnapshotAtReset(const QString &latest) const;

private:
    void restoreAt(int index);
    // Records the present state; at a reset `latest` is the old history's present snapshot.
    void recordSnapshot(const QString *latest);

    int m_currentIndex = -1;
    QStringList m_snapshots;
    int m_maxSnapshots = 50;
    bool m_restoring = false;
};
