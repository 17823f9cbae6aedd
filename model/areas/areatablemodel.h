#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <optional>

#include "model/areas/abstractareatablemodel.h"
#include "model/areas/areatableitem.h"
#include "model/support/batchupdatesupport.h"

class AreaObject;

// The table of all areas of one scanner configuration. Row r is area number r; each row holds
// the local (edited) and the remote (as on the scanner) copy of that area. Configuration-wide
// settings given to the table reach every area; the rows are inserted, removed and moved here
// and renumbered afterwards.
class AreaTableModel : public AbstractAreaTableModel, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(int resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)

public:
    explicit AreaTableModel(QObject *parent = nullptr);
    ~AreaTableModel() override;

    // While one lives, the rows (those added meanwhile too) record no undo snapshot of their
    // changes. For loads that reset the undo history when they end: the snapshots taken on the
    // way would be dropped unread.
    class SnapshotHold
    {
    public:
        explicit SnapshotHold(AreaTableModel *model);
        ~SnapshotHold();
        SnapshotHold(const SnapshotHold &) = delete;
        SnapshotHold &operator=(const SnapshotHold &) = delete;

    private:
        QPointer<AreaTableModel> m_model;
    };

    // Qt item model
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // destinationChild is the index the moved row has after the move; the destination
    // announced to views follows Qt's convention (counted before the move).
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count, const QModelIndex &destinationParent,
                  int destinationChild) override;

    // Per-row queries
    bool isAreaDirty(int index) const override;
    bool isAreaValid(int index) const override;
    bool isAreaForceValid(int index) const override;
    bool hasAreaError(int index) const override;
    bool isAreaEditable(int index) const override;
    bool isAreaDefault(int index) const override;
    bool isAreaEmpty(int index) const override;
    bool isAreaChanged(int index) const override;
    bool isAreaEnabled(int index) const override;
    bool canUndo(int index) const override;
    bool canRedo(int index) const override;
    using AbstractAreaTableModel::localContent;
    using AbstractAreaTableModel::remoteContent;
    QString localAreaContent(int index) const override;
    QString remoteAreaContent(int index) const override;
    void setLocalAreaContent(int index, QString text) override;
    void setRemoteAreaContent(int index, QString text) override;
    int firstEnabledAreaIndex() const override;
    int restRegions() const override;
    int regionCount() const override;
    AbstractRegionFactory *regionFactory() const override;
    QColor stateColor(int index) const override;
    QString stateText(int index) const override;

    // Access to areas
    QSharedPointer<AreaObject> localArea(int index) const;
    QSharedPointer<AreaObject> remoteArea(int index) const;
    // The remote area of every row, in row order.
    QVector<QSharedPointer<AreaObject>> remoteAreas() const;
    int lastEnabledAreaIndex() const;
    bool hasScanSkipArea() const;
    bool hasRainFilterArea() const;
    bool hasUniformMinDetectionWidth(int *width) const;
    void setupReferenceArea(bool stacked);

    double rotationOffset() const;
    bool isMirrored() const;
    int resolution() const;
    int noLaserAreaNumber() const;
    bool isDualProtectionEnabled() const;
    int versionType() const;
    // The model last given with setVersionType (-1 before the first); a different one
    // replaces the region factory and cuts the table back to its first row.
    int sensorModel() const;

    // Names under which other pages reach single rows.
    QString localContent(int row) const;
    void setAreaLocalContent(int row, QString content);
    void setItemLocalContent(int row, QString content);
    void setItemRemoteContent(int row, QString content);
    bool isForceValid(int row) const;

    // Every row's reference regions take the response-time index, in both copies.
    void setReferenceResponseTime(int value);

signals:
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void resolutionChanged(int resolution);

public slots:
    void forEach(std::function<void(AreaTableItem *)> func);
    void forEachLocal(std::function<void(AreaObject *)> func);
    void forEachRemote(std::function<void(AreaObject *)> func);

    void setRestRegions(int count) override;
    void setRegionCount(int count) override;
    void pasteArea(int index) override;
    void deleteLocalArea(int index) override;
    void deleteRemoteArea(int index) override;
    void undo(int index) override;
    void redo(int index) override;
    void setMaxUndoSize(int value) override;
    void setTolerance(int tolerance) override;
    void setFieldOfView(QPainterPath field) override;
    void setProtectionRange(double range) override;
    void setMinDetectionWidth(int value) override;
    void setMinDetectionWidth(int areaNum, int value) override;
    void setIsRainFilter(int areaNum, bool isEnable) override;
    void setWarningRange(double range) override;
    void setMutingEnabled(bool enabled) override;
    void setMutingItemEnabled(int index, bool enabled) override;
    void setMasterSlaveEnabled(bool condition) override;
    void setVersionType(int type, SensorTypeInformation::SensorModel model) override;
    void setMasterSlaveCurrentDevice(int index) override;
    void setMasterSlave_SlaveOutputsUsed(bool enabled) override;
    void setMasterSlave_RVCompatibleModeEnabled(bool isEnable) override;
    bool getMasterSlave_RVCompatibleModeEnabled() override;
    void setEnabled(int index, bool enabled) override;
    void setMinRange(double range) override;
    void setMaxRange(double range) override;
    void setSupportsDetached(bool state) override;
    void cleanArea(int id) override;
    void cleanAreas() override;
    void resetAreas() override;
    void resetArea(int index) override;
    void setAreaId(int index, int id) override;
    void resetUndoState() override;
    void setError(int index, bool state) override;
    void clearErrors() override;
    void updateRegionFactory() override;

    void setForceValid(int id, bool enabled);
    void setOnDelay(int areaNum, int delay);
    void setOffDelay(int areaNum, int delay);
    void resetDefaultOnOffDelay(int areaNum);
    void resetDefaultMinDetection(int areaNum);
    void setIsRainFilter(bool isEnable);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setNoLaserAreaNumber(int id);
    void setScanSkipCount(int count);
    void setChangeState(bool state);
    void setDualProtectionEnabled(bool enabled);
    void setRotationOffset(double offset);
    void setMirrored(bool state);
    void setResolution(int resolution);
    void setPreviewDisabledCondition(std::function<bool(AreaObject *)> func);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void batchStarted() override;
    void batchEnded() override;

private:
    struct StateTexts
    {
        QString error;
        QString valid;
    };
    // The translated state texts, which views ask for every cell's tool tip.
    const StateTexts &stateTexts() const
    {
        return m_stateTexts && m_stateTextsCached ? *m_stateTexts : translateStateTexts();
    }
    const StateTexts &translateStateTexts() const;
    QString stateText(const AreaTableItem &row) const;
    // The tool tip of every cell of the row: its state text, as a value made anew.
    QVariant stateTip(const AreaTableItem &row) const
    {
        if (row.error())
            return stateTexts().error;
        if (row.isValid())
            return stateTexts().valid;
        return QString();
    }
    // The row at index, or none; views reach it for every cell they paint.
    AreaTableItem *item(int index) const
    {
        return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
    }
    void forEachItem(const std::function<void(AreaTableItem &)> &func) const;
    // False for an index outside the table, else the test's answer for that row.
    // (A template, so that the per-row queries views make on every repaint stay plain calls.)
    template<typename Test>
    bool rowHolds(int index, Test test) const;
    void configureNewRow(AreaTableItem &item, int id);
    void connectRow(const QSharedPointer<AreaTableItem> &row);
    void renumber();

    double m_rotationOffset = 0.0;
    bool m_mirrored = false;
    int m_regionCount = 0;
    QVector<QSharedPointer<AreaTableItem>> m_rows;
    QPointer<AbstractRegionFactory> m_regionFactory;
    std::function<bool(AreaObject *)> m_previewDisabledCondition;
    int m_noLaserAreaNumber = -1;
    bool m_dualProtection = false;
    int m_versionType = -1;
    // Model code last given to setVersionType; -1 (none yet) is no value of the enumeration.
    int m_sensorModel = -1;
    int m_defaultOnDelay = 9;
    int m_defaultOffDelay = 2;
    bool m_compatibleMode = false;
    int m_resolution = 0;
    // Live SnapshotHold objects.
    int m_snapshotHolds = 0;
    int m_restRegions = 0;
    mutable std::optional<StateTexts> m_stateTexts;
    // False when no language change can reach this model: the texts are then translated per call.
    bool m_stateTextsCached = false;
};
