#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "model/regions/abstractregionobject.h"
#include "model/support/batchupdatesupport.h"
#include "model/support/contentsupport.h"
#include "model/regions/regiontype.h"
#include "model/areas/safetyareaparams.h"
#include "model/records/sensortypeinformation.h"
#include "model/support/undoredosupport.h"

class AbstractRegionFactory;
class RegionObject;

// One detection area of a scanner: the vector of its regions together with the settings that
// apply to the whole area. The area owns the rules that decide which regions it holds, how
// they are ordered and numbered, which of them are active and which parameter model each
// protection and warning region offers. Every completed change is announced once by
// areaChanged() and recorded as an undo snapshot of the area's text form.
class AreaObject : public QObject,
                   public ContentSupport,
                   public UndoRedoSupport,
                   public BatchUpdateSupport,
                   public QVector<QSharedPointer<AbstractRegionObject>>
{
    Q_OBJECT
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(QPainterPath fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY supportsDetachedChanged)

public:
    enum AreaType {
        ReferenceAreaType = 1,
        NormalAreaType = 2,
    };
    Q_ENUM(AreaType)

    using RegionVector = QVector<QSharedPointer<AbstractRegionObject>>;

    // The kind argument that stands for every region (regionCount, setRegionsCount, removeRegion).
    static constexpr int AllRegions = -1;
    // Regions of one kind an area can hold: the scanner's requests address a region of a kind
    // by one hexadecimal digit.
    static constexpr int MaxRegionsOfKind = 16;
    // Regions of a kind the editor lets one area keep: it cuts an area back to these.
    static constexpr int MaxProtectionRegions = 5;
    static constexpr int MaxWarningRegions = 4;

    explicit AreaObject(QObject *parent = nullptr, AbstractRegionFactory *factory = nullptr);
    ~AreaObject() override;

    // Assignment from another area: region layout, region contents and the undo history.
    virtual AreaObject &operator=(const AreaObject &other);
    UndoRedoSupport &operator=(const UndoRedoSupport &other) override;
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;

    // Text form: one line of area items, then one line per region.
    QString content() const override;
    // The text forms of a list of areas, one per area (an empty one for a missing area).
    static QStringList contents(const QVector<QSharedPointer<AreaObject>> &areas);

    // Settings of the whole area.
    int id() const { return m_id; }
    AreaType areaType() const { return m_areaType; }
    bool isReferenceArea() const { return m_areaType == ReferenceAreaType; }
    bool isEnabled() const { return m_enabled; }
    QString label() const { return m_label.isEmpty() ? QString::number(m_id) : m_label; }
    // False while the label is the id's text.
    bool hasOwnLabel() const { return !m_label.isEmpty(); }
    QString comment() const { return m_params.comment(); }
    int scanSkipCount() const { return m_params.scanSkipCount(); }
    double totalSteps() const { return m_totalSteps; }
    double stepsCount() const { return m_stepsCount; }
    int stepsFactor() const { return m_stepsFactor; }
    double maxRange() const { return m_maxRange; }
    double minRange() const { return m_minRange; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    int minDetectionWidth() const { return m_minDetectionWidth; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    bool isDualProtectionEnabled() const { return m_dualProtection; }
    bool isMutingEnabled() const { return m_muting; }
    bool isMutingItemEnabled(int index) const { return m_mutingItems.value(index, false); }
    bool isMasterSlaveEnabled() const { return m_masterSlaveEnabled; }
    int currentDevice() const { return m_currentDevice; }
    bool isSlaveOutputsUsed() const { return m_slaveOutputsUsed; }
    int noLaserAreaNumber() const { return m_noLaserAreaNumber; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_sensorModel; }
    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    int mutingCount() const { return m_mutingCount; }
    QPainterPath fieldOfView() const { return m_fieldOfView; }
    bool supportsDetached() const { return m_supportsDetached; }
    AbstractRegionFactory *regionFactory() const;
    QString fieldSeparator() const { return m_fieldSeparator; }
    QString paramSeparator() const { return m_paramSeparator; }

    // Regions.
    int regionCount(int type) const;
    QSharedPointer<AbstractRegionObject> regionAt(int position) const;
    RegionObject *regionObjectAt(int position) const;
    RegionObject *findRegionObject(int type, int id) const;
    QSharedPointer<AbstractRegionObject> findRegion(int type, int id) const;
    int regionIndexOffset(int type) const;
    int regionPosition(int index) const;
    int regionIndexFromPage(int pageIndex) const;

    // Aggregate queries.
    bool isValid() const;
    bool hasUniformMinDetectionWidth(int &width) const;
    bool hasRainFilter() const;
    bool isRainFilterEnabled() const;
    bool isDefault() const;
    bool isChanged() const;
    bool hasScanSkip() const;
    bool isNoLaserArea() const;
    bool isNoLaserAreaNumber(int id) const;

    // Clears the comment, the scan skip count and every region (MZC areas back to one protection region).
    void reset();

    // Gives every reference region of the area the response-time index; an area whose reference
    // regions all hold it already is left as it is.
    void setReferenceResponseTime(int value);

    // The 501 x 501 picture of the area: scale, grid and the enabled regions.
    QPixmap toPixmap() const;

    // Whether a comment can be carried by the text form; see setComment.
    bool isCommentAcceptable(const QString &text) const;

    // Undo hooks: the snapshot is the text form; undo and redo are off on the no-laser area.
    QString currentSnapshot() const override;
    void restoreSnapshot(const QString &snapshot) override;
    bool isUndoRedoEnabled() const override;
    void undoHistoryChanged() override;
    // While held, changes record no snapshot: for loads whose end resets the history anyway.
    void setSnapshotsHeld(bool held) { m_snapshotsHeld = held; }

public slots:
    void setRegionsCount(int type, int count);
    void setNoLaserAreaNumber(int id);
    void setWarningRange(double range);
    void setProtectionRange(double range);
    void setMinDetectionWidth(int value);
    void setRainFilterEnable(bool isEnable);
    void setSupportsDetached(bool state);
    void setStepsCount(double stepsCount);
    void setRegionCount(int count);
    void setRegionParametersModel();
    void setRegionFactory(AbstractRegionFactory *factory);
    void setFieldOfView(QPainterPath field);
    void setContent(QString content, QStringList exceptions) override;
    void setContent(QString content);
    void updateTranslation();
    void paramsChanged();
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool enabled);
    void setMasterSlaveEnabled(bool enabled);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setCurrentDevice(int index);
    void setSlaveOutputsUsed(bool enabled);
    void setRegionsEnabled(bool enabled);
    void setEnabled(bool enabled);
    void onRegionChanged();
    void onParametersChanged();
    void setFieldSeparator(QString fieldSeparator);
    void setRegionColor(int id, QColor color);
    void setMaxRange(double maxRange);
    void setMinRange(double minRange);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    void setLabel(QString arg);
    void setTotalSteps(double steps);
    void setStepsFactor(int stepsFactor);
    void setTolerance(int tolerance);
    void setResponseTime(int value);
    void setParamSeparator(QString paramSeparator);
    // The text form has no escaping, so a comment holding "=", the parameter separator, the
    // field separator or a line break is refused: the call returns false and changes nothing.
    bool setComment(QString text);
    void setScanSkipCount(int count);
    void setAreaType(AreaObject::AreaType type);
    void setId(int id);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setChangeState(bool state);
    QSharedPointer<AbstractRegionObject> addRegion(RegionType::RegionTypeEnum type);
    void addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject);
    void removeRegion(int id);
    void removeRegion(int type, int id);
    int updateRegionCount(RegionType::RegionTypeEnum type);
    void setDualProtectionEnabled(bool enabled);

signals:
    void undoStackChanged();
    void areaChanged();
    void onLabelChanged(QString arg);
    void onTotalStepsChanged(double arg);
    void onToleranceChanged(int arg);
    void enabledChanged(bool state);
    void isValidChanged(bool arg);
    void fieldOfViewChanged(QPainterPath field);
    void supportsDetachedChanged(bool state);
    void onStepsFactorChanged(int stepsFactor);

protected:
    QString currentSnapshotAtReset(const QString &latest) const override;
    void batchStarted() override;
    void batchEnded() override;

private slots:
    void updateRegionParamsModel();
    void onAreaChanged();

private:
    friend class AreaRegionLayout;
    friend class AreaTextForm;

    static RegionObject *regionObject(const QSharedPointer<AbstractRegionObject> &region);
    static bool isCountedKind(int type);

    void assignFrom(const AreaObject &other, bool withHistory);
    // The area's text form: the given text itself when writing the area gives exactly its
    // characters, else the text written.
    QString textFormLike(const QString &text) const;
    void applyEnableRules();
    void refreshParametersModel(AbstractRegionObject *region, bool rainFilter);
    void connectRegion(AbstractRegionObject *region, bool followRainFilter);
    void detachRegion(AbstractRegionObject *region);
    void tieMutingRegions();
    // Starts the undo history anew from the present state, or, inside a batch, from the state
    // the outermost batch ends with; nothing while undo or redo takes a state back.
    void resetHistoryWhenDone();
    int updateCount(int type);
    void storeCount(int type, int count);
    template<typename Predicate, typename Operation>
    void forRegions(Predicate predicate, Operation operation);
    // Stores a changed value and passes it to every region in one batch; false when unchanged.
    template<typename T, typename Operation>
    bool storeAndFanOut(T &member, const T &value, Operation operation);

    int m_id = 0;
    AreaType m_areaType = NormalAreaType;
    bool m_enabled = false;
    QString m_label;
    QString m_fieldSeparator = QStringLiteral("\n");
    QString m_paramSeparator = QStringLiteral("|");
    QString m_keyValueSeparator = QStringLiteral("=");
    double m_totalSteps = 1440.0;
    double m_stepsCount = 1081.0;
    int m_stepsFactor = 1;
    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    int m_tolerance = 100;
    int m_responseTime = 0;
    int m_minDetectionWidth = 0;
    int m_onDelay = 9;
    int m_offDelay = 2;
    bool m_dualProtection = false;
    bool m_muting = false;
    QHash<int, bool> m_mutingItems;
    bool m_masterSlaveEnabled = false;
    int m_currentDevice = 0;
    bool m_slaveOutputsUsed = true;
    int m_noLaserAreaNumber = -1;
    int m_versionType = -1;
    // Model code (0 RV, 1 MZC, 2 RVA); -1 until set. Kept as int: -1 is no value of the enumeration.
    int m_sensorModel = -1;
    int m_protectionCount = 0;
    int m_warningCount = 0;
    int m_mutingCount = 0;
    QPainterPath m_fieldOfView;
    bool m_supportsDetached = false;
    // Guarded: the factory belongs to the table (or the test) and may go before a copy of the
    // area does; the area then creates no regions instead of using freed memory.
    QPointer<AbstractRegionFactory> m_regionFactory;
    SafetyAreaParams m_params;
    // True while the after-change handler ties muting regions to their masters: the region
    // changes this causes belong to the change being announced, not to a new one.
    bool m_inAfterChange = false;
    // True while a batch is open whose end starts the undo history anew.
    bool m_historyResetPending = false;
    // True while the text reader refreshes the parameter models before it reads: that
    // announcement belongs to the read, which records the one snapshot of the change.
    bool m_holdSnapshot = false;
    // Set by the table while it loads areas whose history it resets when the load ends.
    bool m_snapshotsHeld = false;
    // True while a region removal that found no region at its place reads the area's text form
    // back without the region's line.
    bool m_removingByTextForm = false;
    // The text the text reader has just read, while the read ends: the snapshot the end records
    // is this text when writing the area gives exactly the same characters. A read while the
    // snapshots are held keeps it for the history reset that ends the load; the next change or
    // history change drops it.
    QString m_readText;
};
