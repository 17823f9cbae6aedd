#pragma once

#include <QPainterPath>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "model/areas/abstractareatableitem.h"
#include "model/areas/areaobject.h"
#include "model/records/sensortypeinformation.h"

class AbstractAreaPreview;
class AbstractRegionFactory;

// One row of the area table: the local copy of an area (being edited) and the remote copy (as
// on the scanner), each with a thumbnail. Every setter takes a mask choosing the copies it acts
// on, so that a configuration-wide setting reaches both copies in one call.
class AreaTableItem : public AbstractAreaTableItem
{
    Q_OBJECT
    Q_PROPERTY(bool error READ error WRITE setError NOTIFY errorChanged)

public:
    enum AreaType {
        LocalAreaType = 1,
        RemoteAreaType = 2,
        AllAreaType = 255,
    };
    Q_ENUM(AreaType)
    Q_DECLARE_FLAGS(AreaTypes, AreaType)
    Q_FLAG(AreaTypes)

    enum AreaResolutionType {
        FullResolution = 0,
        HalfResolution = 1,
        QuarterResolution = 2,
    };
    Q_ENUM(AreaResolutionType)

    AreaTableItem(QObject *parent, AbstractRegionFactory *factory);
    ~AreaTableItem() override;

    static void registerMetaTypes();

    bool error() const { return m_error; }
    void setError(bool error);
    bool isForceValid() const;

    QSharedPointer<AreaObject> area(AreaType type) const;
    QSharedPointer<AbstractAreaPreview> preview(AreaType type) const;
    // The local area's preview, without a copy of the pointer: views ask it for every cell.
    const QSharedPointer<AbstractAreaPreview> &localPreview() const { return m_localPreview; }
    QString content(AreaType type) const;
    QString label(AreaType type) const;
    // The local area's label as the value a view shows. An area without a label of its own
    // shows its id, whose text is made once per id: views ask every row on every repaint. The
    // value is made anew from the kept text, which costs less than copying a kept value.
    QVariant labelValue() const
    {
        const AreaObject &area = *m_localArea;
        if (area.hasOwnLabel())
            return area.label();
        if (m_idLabelId != area.id() || m_idLabel.isNull())
            keepIdLabel();
        return m_idLabel;
    }
    int id(AreaType type) const;
    bool isEnabled(AreaType type) const;
    bool isNoLaserArea(AreaType type) const;
    bool isDefault(AreaType type) const;
    bool isChanged(AreaType type) const;
    bool hasScanSkip(AreaType type) const;
    bool hasRainFilter(AreaType type) const;
    bool hasUniformMinDetectionWidth(int *width, AreaType type) const;
    bool canUndo(AreaType type) const;
    bool canRedo(AreaType type) const;
    bool isDirty() const;
    bool isValid() const
    {
        // Inside a batch the area's announcements are held back, so validity is taken afresh.
        const AreaObject &area = *m_localArea;
        if (!m_validKnown || area.updateDepth() > 0 || area.signalsBlocked())
            keepValidity();
        return m_valid;
    }

    // The response-time index of the reference regions of both copies.
    void setReferenceResponseTime(int value, AreaTypes type = AllAreaType);

signals:
    void areaChanged(AreaType type);
    void undoStackChanged(AreaType type);
    void previewChanged(AreaType type);
    void errorChanged(bool error);

public slots:
    void setMaxUndoSize(int value, AreaTypes type = AllAreaType);
    void setSnapshotsHeld(bool held, AreaTypes type = AllAreaType);
    void setFieldOfView(QPainterPath field, AreaTypes type = AllAreaType);
    void setWarningRange(double range, AreaTypes type = AllAreaType);
    void setProtectionRange(double range, AreaTypes type = AllAreaType);
    void setMinDetectionWidth(int value, AreaTypes type = AllAreaType);
    void setIsRainFilter(bool isEnable, AreaTypes type = AllAreaType);
    void setMaxRange(double range, AreaTypes type = AllAreaType);
    void setTolerance(int tolerance, AreaTypes type = AllAreaType);
    void setMutingEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setMutingItemEnabled(int index, bool enabled, AreaTypes type = AllAreaType);
    void setDualProtectionEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setMasterSlaveEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model, AreaTypes type = AllAreaType);
    void setCurrentDevice(bool index, AreaTypes type = AllAreaType);
    void setSlaveOutputsUsed(bool enabled, AreaTypes type = AllAreaType);
    void setScanSkipCount(int count, AreaTypes type = AllAreaType);
    void setAreaType(AreaObject::AreaType areaType, AreaTypes type = AllAreaType);
    void setLabel(QString label, AreaTypes type = AllAreaType);
    void setEnabled(bool enabled, AreaTypes type = AllAreaType);
    void setForceValid(bool enabled);
    void setOnDelay(int delay, AreaTypes type = AllAreaType);
    void setOffDelay(int delay, AreaTypes type = AllAreaType);
    void setNoLaserAreaNumber(int id, AreaTypes type = AllAreaType);
    void setChangeState(bool state, AreaTypes type = AllAreaType);
    void setMinRange(double range, AreaTypes type = AllAreaType);
    void undo(AreaTypes type = AllAreaType);
    void redo(AreaTypes type = AllAreaType);
    void setSupportsDetached(bool state, AreaTypes type = AllAreaType);
    void setContent(QString text, AreaTypes type = AllAreaType);
    void reset(AreaTypes type);
    void setRotationOffset(double offset, AreaTypes type = AllAreaType);
    void setMirrored(bool state, AreaTypes type = AllAreaType);
    void resetUndoOperation(AreaTypes type = AllAreaType);
    void beginUpdate(AreaTypes type = AllAreaType);
    void endUpdate(AreaTypes type = AllAreaType);
    void setId(int index, AreaTypes type = AllAreaType);
    void localToRemoteArea();
    void remoteToLocalArea();
    void setRegionCount(int count, AreaTypes type = AllAreaType);
    void setRegionParametersModel(AreaTypes type = AllAreaType);
    void setRegionFactory(AbstractRegionFactory *factory, AreaTypes type = AllAreaType);
    void setPreviewDisabledCondition(std::function<bool(AreaObject *)> func, AreaTypes type = AllAreaType);
    void setResolution(AreaTableItem::AreaResolutionType resolution, AreaTypes type = AllAreaType);

private:
    enum class Order { LocalFirst, RemoteFirst };

    // Runs func on the chosen areas in the given order; their cached text forms are dropped.
    void forAreas(AreaTypes type, const std::function<void(AreaObject &)> &func, Order order = Order::LocalFirst);
    void forPreviews(AreaTypes type, const std::function<void(AbstractAreaPreview &)> &func,
                     Order order = Order::LocalFirst);
    const QSharedPointer<AreaObject> &chosen(AreaType type) const;
    void invalidateContent(AreaType type) const;
    const QString &cachedContent(AreaType type) const;
    void watchArea(AreaObject *area, AreaType type);
    void onLocalAreaChanged();
    void keepIdLabel() const;
    void keepValidity() const;
    // Copies the whole area from into to (when their text forms differ); to keeps its enabled flag.
    void copyArea(AreaObject &from, AreaObject &to, AreaType target);

    QSharedPointer<AreaObject> m_localArea;
    QSharedPointer<AreaObject> m_remoteArea;
    QSharedPointer<AbstractAreaPreview> m_localPreview;
    QSharedPointer<AbstractAreaPreview> m_remotePreview;
    bool m_error = false;
    bool m_forceValid = true;

    // Text forms cached for the state queries, which views ask on every repaint.
    mutable QString m_localContent;
    mutable QString m_remoteContent;
    mutable bool m_localContentValid = false;
    mutable bool m_remoteContentValid = false;
    mutable bool m_dirty = false;
    mutable bool m_dirtyKnown = false;
    // Validity of the local area, cached and dropped with its text form.
    mutable bool m_valid = false;
    mutable bool m_validKnown = false;
    mutable QString m_idLabel;
    mutable int m_idLabelId = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AreaTableItem::AreaTypes)
