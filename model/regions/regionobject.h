#pragma once

#include "model/regions/abstractregionobject.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontextform.h"
#include "model/regions/regiontype.h"

#include <QPainterPath>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

class RegionParams;
class QLineF;

// The one concrete region of an area: a protection, warning, muting or reference outline held
// as one RegionPoint per angle step, its control points, step geometry, tolerance, response
// time, parameter set, label and colour by kind and, for a muting region, its master region.
// Every shape edit is delegated to the kind strategy (RegionType).
class RegionObject : public AbstractRegionObject
{
    Q_OBJECT
    Q_PROPERTY(RegionType::RegionTypeEnum zoneType READ zoneType WRITE setZoneType NOTIFY onZoneTypeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(double stepCount READ stepCount WRITE setStepCount NOTIFY onStepCountChanged)
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(QPoint center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(QPainterPath minRangePath READ minRangePath WRITE setMinRangePath NOTIFY minRangePathChanged)
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(double fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)

public:
    // Character codes of the letters X and Y.
    enum FloatingTypeChar {
        ATTACHED_TYPE_CHAR = 88,
        DETACHED_TYPE_CHAR = 89,
    };
    Q_ENUM(FloatingTypeChar)

    explicit RegionObject(QObject *parent = nullptr);
    ~RegionObject() override;

    // --- AbstractRegionObject ---
    AbstractRegionObject *copyFrom(AbstractRegionObject *region) override;
    int id() const override;
    QPainterPath regionPath() override;
    bool isDefault() const override;
    void reset() override;
    QStringList parametersContent() const override;
    bool isEnabled() const override;
    RegionType::RegionTypeEnum zoneType() const override;
    bool changeState() const override;

    // Same as copyFrom(AbstractRegionObject*), without the cast.
    virtual RegionObject *copyFrom(RegionObject *region);

    // --- text form (one line) ---
    QString content() const override;

    // --- points ---
    QVector<RegionPoint> points() const { return m_points; }
    int pointCount() const { return m_points.size(); }
    RegionPoint point(int index) const;
    // Writable access for filling a region in place; call refreshControlPoints() afterwards.
    // An index out of range yields a scratch point whose writes go nowhere.
    RegionPoint &pointRef(int index);
    void refreshControlPoints();
    int controlPointCount() const { return m_controlPoints.size(); }
    QPointF controlPoint(int index) const;
    QVector<int> controlPoints() const { return m_controlPoints; }
    bool isEmpty() const;
    void clearPoints();
    void applyMaxRange();
    // A finer copy of the points with count intervals: between neighbouring points, count /
    // (points - 1) - 1 points stepping towards the next one. Empty for fewer than two points or
    // a count outside 1..65536.
    QVector<RegionPoint> refineSteps(int count, const QVector<RegionPoint> &points) const;
    // The points on a grid of target intervals over the same field of view: between each pair
    // of neighbouring points, target / (points - 1) - 1 points without control flag whose
    // distance steps from the one towards the next; the last point unchanged. A region already
    // on that grid comes back as it is; empty when the points or the target do not allow it.
    QVector<RegionPoint> expandedPoints(int target) const;

    // --- kind, master, parameters ---
    // True for the kinds a region can have (reference, protection, warning, muting); other
    // values give a region without kind strategy.
    static bool isRegionKind(int kind);
    void setRegionType(RegionType::RegionTypeEnum kind);
    QSharedPointer<RegionType> regionType() const { return m_regionType; }
    QSharedPointer<AbstractRegionObject> masterRegion() const { return m_masterRegion; }
    bool followsMaster() const;
    // Brings a region that follows its master in line with the master's present points, as the
    // master's next change does; nothing for a region that follows none.
    void followMaster();
    RegionParams *parametersManager() const { return m_parameters.data(); }
    // The same parameter set, shared with a page that edits it; null when the region has none.
    QSharedPointer<RegionParams> sharedParametersManager() const { return m_parameters; }
    int onDelay() const;
    int offDelay() const;
    bool isValid() const;
    double maxExtent() const;
    QPainterPath outlinePath();

    // --- property read accessors ---
    QString label() const { return m_label; }
    double stepCount() const { return m_stepCount; }
    double totalSteps() const { return m_totalSteps; }
    int stepsFactor() const { return m_stepsFactor; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    QPoint center() const { return m_center; }
    QPainterPath minRangePath() const { return m_minRangePath; }
    double resolution() const { return m_resolution; }
    double fieldOfView() const { return m_fieldOfView; }
    QVector<QPair<QPointF, QPointF>> rangePoints() const { return m_rangePoints; }
    QString fieldSeparator() const { return m_fieldSeparator; }

    // --- control-point drag and shape edits (plane coordinates in mm) ---
    void selectControlPoint(int index);
    void moveControlPoint(int index, QPointF p);
    void setControlPoint(int index, QPointF p);
    QPointF clampAndSnap(QPointF p) const;
    QPointF snapToStep(QPointF p) const;
    void addControlPoint(QPointF p);
    void addLine(QLineF line);
    void addSquare(QVector<QPointF> corners);
    void addCircle(QPointF centre, double radius);
    void addArc(QPointF centre, double radius, double startAngle, double endAngle);
    void removeControlPoint(int index);
    void removeLine(QLineF line);
    void removeSquare(QVector<QPointF> corners);
    void removeCircle(QPointF centre, double radius);
    void removeArc(QPointF centre, double radius, double startAngle, double endAngle);

    // The region's own field of view in degrees hides the area's field-of-view path of the
    // base; both setters stay reachable.
    using AbstractRegionObject::setFieldOfView;

    // setContent() with no exception words, reading the line where it lies.
    void readLine(QStringView line);

public slots:
    void setContent(QString content, QStringList exceptions) override;
    void setContent(QString content);
    void paramsChanged();
    void setCenter(QPoint center);
    void setDirty();
    void setMinRangePath(QPainterPath minRangePath);
    void setMasterRegion(QSharedPointer<AbstractRegionObject> masterRegion) override;
    void setFieldSeparator(QString fieldSeparator);
    bool setOnDelay(int value) override;
    bool setOffDelay(int value) override;
    void setOnDelayDefault(int value) override;
    void setOffDelayDefault(int value) override;
    void setPoints(QVector<RegionPoint> points);
    void setRangePoints(QVector<QPair<QPointF, QPointF>> rangePoints);
    void setNamedColor(QString name);
    void setZoneType(RegionType::RegionTypeEnum arg);
    void setZoneLabel(RegionType::RegionTypeEnum type);
    void setLabel(QString arg);
    void setTotalSteps(double value) override;
    void setStepsFactor(int stepsFactor) override;
    void setTolerance(int arg) override;
    void setResponseTime(int index) override;
    void setStepCount(double value) override;
    void setEnabled(bool isEnabled);
    void setId(int value) override;
    void setParametersManager(RegionParams *manager);
    void setParametersContent(QStringList list) override;
    void setChangeState(bool state) override;
    void setResolution(double resolution);
    void setFieldOfView(double fieldOfView);

protected slots:
    void masterRegionChanged();

signals:
    void onZoneTypeChanged(RegionType::RegionTypeEnum type);
    void onLabelChanged();
    void onStepCountChanged(double stepCount);
    void onTotalStepsChanged(double arg);
    void onStepsFactorChanged(int stepsFactor);
    void onToleranceChanged(int arg);
    void centerChanged(QPoint center);
    void minRangePathChanged(QPainterPath minRangePath);
    void resolutionChanged(double resolution);
    void fieldOfViewChanged(double fieldOfView);
    void parametersManagerChanged(RegionParams *manager);

protected:
    void batchStarted() override;
    void batchEnded() override;
    void maxRangeSet(double range) override;
    void minRangeSet(double range) override;

private:
    void resampleSteps();
    void rebuildControlPoints();
    // True while the points are still the shared clear grid of the step geometry.
    bool hasClearGrid() const;
    // Brings the points to the kind's rules (a clear grid is left as it is, still shared).
    void normalizePoints();
    void applyZoneColor(RegionType::RegionTypeEnum kind);
    void syncStrategy(RegionType &strategy) const;
    void takeMasterInto(RegionType &strategy) const;
    QVector<RegionPoint> masterPoints() const;
    // True when the region or one of the masters it follows in turn is this region.
    bool leadsBackHere(const QSharedPointer<AbstractRegionObject> &masterRegion) const;
    void copyRegionPart(RegionObject *other);
    void onMaxRangeChanged(double range);
    void onMinRangeChanged(double range);
    void updateMinRangePath(double range);
    void rebuildPaths();
    // Applies a line's point groups (the step grid follows their number) and the kind's rules.
    void readPointList(const RegionTextForm::PointGroups &groups);

    // The text form reads and writes the separators and the points directly.
    friend class RegionTextForm;
    template <typename Edit>
    void applyEdit(Edit edit);

    QString m_label;
    QVector<RegionPoint> m_points;
    QVector<RegionPoint> m_snapshotPoints;
    QVector<int> m_snapshotControlPoints;
    QVector<int> m_controlPoints;
    QVector<QPair<QPointF, QPointF>> m_rangePoints;
    QPainterPath m_regionPath;
    QPainterPath m_outlinePath;
    QPoint m_center;
    int m_id = -1;
    QSharedPointer<AbstractRegionObject> m_masterRegion;
    QSharedPointer<RegionParams> m_parameters;
    QString m_fieldSeparator = QStringLiteral(":");
    QString m_pointSeparator = QStringLiteral("|");
    QString m_valueSeparator = QStringLiteral(",");
    bool m_dirty = false;
    QSharedPointer<RegionType> m_regionType;
    // -1 until the region gets its kind.
    RegionType::RegionTypeEnum m_zoneType = RegionType::RegionTypeEnum(-1);
    double m_totalSteps = 1440.0;
    double m_stepCount = 1081.0;
    int m_stepsFactor = 1;
    int m_tolerance = 100;
    int m_responseTime = 0;
    bool m_enabled = false;
    QPainterPath m_minRangePath;
    bool m_changeState = false;
    double m_resolution = 0.25;
    double m_fieldOfView = 270.0;

    bool m_settingKind = false;  // guards the kind set-up against re-entry for kinds without strategy
    bool m_settingZoneType = false;  // true while setZoneType() labels and colours a kind
    RegionType::RegionTypeEnum m_zoneTypeBeingSet = RegionType::RegionTypeEnum(-1);
    RegionPoint m_scratchPoint;  // target of pointRef() for an index out of range
};
