#pragma once

#include "model/records/areasequencedestination.h"

#include <QList>
#include <QVector>
#include <QWidget>

// The Area sequence page as the function page sees it. The real page derives from this base;
// the base keeps the active area count and otherwise answers like an empty table.
class AbstractAreaSequenceSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractAreaSequenceSettingWidget(QWidget *parent = nullptr);
    ~AbstractAreaSequenceSettingWidget() override;

    virtual void resizeTableRows();
    virtual void setEncoderEnabled(bool enabled);
    virtual void setStaticAreas(const QList<int> &areas);
    virtual QList<int> staticAreas() const;
    virtual void setActiveAreaCount(int count);
    int activeAreaCount() const { return m_activeAreaCount; }
    virtual void setSelectAllChecked(bool checked);
    virtual void setAreaSequence(const QVector<AreaSequenceDestination> &destinations);
    virtual QVector<AreaSequenceDestination> actualAreaSequence() const;
    virtual bool hasDestinationInEveryRow() const;

signals:
    void actualAreaSequenceChanged();

private:
    int m_activeAreaCount = 0;
    QVector<AreaSequenceDestination> m_destinations;
};
