#pragma once

#include "model/support/undoredosupport.h"

#include <QObject>
#include <QPointer>

class RegionObject;

// Gives one region an undo history of its own, made of snapshots of the region's text form.
// The region is held weakly: once it is destroyed, undo and redo do nothing and a snapshot
// reads as the empty text.
class RegionObjectUndoRedo : public QObject, public UndoRedoSupport
{
    Q_OBJECT

public:
    explicit RegionObjectUndoRedo(QObject *parent = nullptr);
    ~RegionObjectUndoRedo() override;

    // Attaches the adapter to a region; every completed change of that region then records a
    // snapshot. The history is left as it is: the caller resets it when it starts editing.
    void setRegion(RegionObject *region);
    RegionObject *region() const { return m_region.data(); }

    // The region's line while it exists, else the empty text.
    QString currentSnapshot() const override;
    void restoreSnapshot(const QString &snapshot) override;
    bool isUndoRedoEnabled() const override;
    void undoHistoryChanged() override;

private:
    QPointer<RegionObject> m_region;
};
