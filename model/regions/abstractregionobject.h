#pragma once

#include "model/support/batchupdatesupport.h"
#include "model/support/contentsupport.h"
#include "model/regions/regiontype.h"

#include <QBitmap>
#include <QBrush>
#include <QColor>
#include <QJsonArray>
#include <QObject>
#include <QPainterPath>
#include <QSharedPointer>
#include <QStringList>

// Regions hand their field of view through properties and queued signals. Declared once here
// for the whole system; other headers include this guard rather than declaring it again.
#ifndef ZW_QPAINTERPATH_METATYPE
#define ZW_QPAINTERPATH_METATYPE
Q_DECLARE_METATYPE(QPainterPath)
#endif

// Interface of one region of an area: identity, colour, ranges, flags, drawing brushes and the
// maximum-range rule that follows the minimum detection width. The concrete region implements
// the outline, its parameters and its text form.
class AbstractRegionObject : public QObject, public BatchUpdateSupport, public ContentSupport
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double minRange READ minRange WRITE setMinRange NOTIFY minRangeChanged)
    Q_PROPERTY(double maxRange READ maxRange WRITE setMaxRange NOTIFY maxRangeChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY supportsDetachedChanged)
    Q_PROPERTY(QPainterPath fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(bool continuousOperation READ continuousOperation WRITE setContinuousOperation NOTIFY
                   continuousOperationChanged)
    Q_PROPERTY(QJsonArray parametersModel READ parametersModel WRITE setParametersModel NOTIFY
                   parametersModelChanged)

public:
    explicit AbstractRegionObject(QObject *parent = nullptr);
    ~AbstractRegionObject() override;

    // Copies colour, ranges, field of view, the detached and continuous flags and the parameter
    // model; never the id, the minimum detection width or the rain filter. No signal.
    virtual AbstractRegionObject *copyFrom(AbstractRegionObject *region);

    virtual int id() const = 0;
    virtual QPainterPath regionPath() = 0;
    virtual QBrush activeBrush() const;
    virtual QBrush fillBrush() const;
    virtual QBrush inactiveBrush() const;
    virtual bool isDefault() const = 0;
    virtual void reset() = 0;
    virtual QStringList parametersContent() const = 0;
    virtual bool isEnabled() const = 0;
    virtual RegionType::RegionTypeEnum zoneType() const = 0;
    virtual bool changeState() const = 0;
    virtual int minDetectionWidth() const;
    // For a protection region first sets the maximum range from the index and the rain filter;
    // protection and warning regions then keep the index. Other kinds ignore it.
    virtual void setMinDetectionWidth(const int &index);
    virtual bool isRainFilterEnabled() const;
    virtual void setRainFilterEnable(bool enable);

    // Through this interface, assigning copies what copyFrom() copies; the source must be a region.
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;

    QColor color() const { return m_color; }
    double minRange() const { return m_minRange; }
    double maxRange() const { return m_maxRange; }
    bool supportsDetached() const { return m_supportsDetached; }
    QPainterPath fieldOfView() const { return m_fieldOfView; }
    bool continuousOperation() const { return m_continuousOperation; }
    QJsonArray parametersModel() const { return m_parametersModel; }

    // Maximum range in mm of a protection region for a minimum-detection-width index.
    static double maxRangeForMinDetectionWidth(int index, bool rainFilter);
    // 32 x 32 tile with the number in its quarter column, upper half for 1 to 4, lower otherwise.
    static QBitmap numberPixmap(qint64 number);

public slots:
    virtual void setId(int value) = 0;
    void setColor(QColor color);
    void setMaxRange(double range);
    void setMinRange(double range);
    void setFieldOfView(QPainterPath field);
    void setSupportsDetached(bool value);
    virtual void setParametersContent(QStringList list) = 0;
    virtual void setTotalSteps(double value) = 0;
    virtual void setStepsFactor(int stepsFactor) = 0;
    virtual void setStepCount(double count) = 0;
    virtual void setOffDelayDefault(int value) = 0;
    virtual void setOnDelayDefault(int value) = 0;
    virtual bool setOnDelay(int value) = 0;
    virtual bool setOffDelay(int value) = 0;
    virtual void setResponseTime(int index) = 0;
    virtual void setTolerance(int value) = 0;
    virtual void setChangeState(bool state) = 0;
    virtual void setMasterRegion(QSharedPointer<AbstractRegionObject> masterObject) = 0;
    void setContinuousOperation(bool continuousOperation);
    void setParametersModel(QJsonArray parametersModel);

signals:
    void idChanged(int value);
    void colorChanged(QColor color);
    void regionChanged();
    void minRangeChanged(double range);
    void maxRangeChanged(double range);
    void supportsDetachedChanged(bool state);
    void fieldOfViewChanged(QPainterPath field);
    void continuousOperationChanged(bool continuousOperation);
    void parametersModelChanged(QJsonArray parametersModel);
    void onMinDetectionWidthChanged(int value);
    void onRainFilterEnableChanged(bool isEnable);

protected:
    // The region's own reaction to a new range, run before the change is announced to anyone
    // else, and not while its signals are blocked (inside a batch): the range is then stored only.
    virtual void maxRangeSet(double range);
    virtual void minRangeSet(double range);

private:
    // Solid for a reference region; otherwise the colour through the tile of the number id + 1.
    QBrush numberedBrush(const QColor &color) const;
    static QBitmap drawNumberPixmap(qint64 number);
    void copyBaseFields(const AbstractRegionObject &other);

    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    int m_minDetectionWidth = 0;
    bool m_rainFilter = false;
    QColor m_color;
    QPainterPath m_fieldOfView;
    bool m_supportsDetached = false;
    bool m_continuousOperation = false;
    QJsonArray m_parametersModel;
};
