#pragma once

#include "model/records/areasequencedestination.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <QVector>

class AreaSequenceTableDelegate;
class AreaSequenceTableModel;

// The table of allowed area transitions. Its rows are the active areas, or the statically
// selected areas while the encoder function is on; a change of the row set clears every
// destination.
class AreaSequenceTable : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool encoderEnabled READ encoderEnabled WRITE setEncoderEnabled NOTIFY encoderEnabledChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(QList<int> staticAreas READ staticAreas WRITE setStaticAreas NOTIFY staticAreasChanged)

public:
    explicit AreaSequenceTable(QWidget *parent = nullptr);
    ~AreaSequenceTable() override;

    bool encoderEnabled() const { return m_encoderEnabled; }
    int areaCount() const { return m_areaCount; }
    QList<int> staticAreas() const { return m_staticAreas; }

    void setAllCombination(Qt::CheckState state);
    void setSelectAll(int row, Qt::CheckState state);
    // The first argument is the area id of the row; an area that is no row is ignored.
    void setDestination(int areaId, const QVector<int> &args);
    bool hasDestinationInEveryRow() const;
    Qt::CheckState allCombinationState() const;
    QVector<AreaSequenceDestination> actualAreaSequence() const;
    void setMaxAssign(bool enabled, int maximum);

    AreaSequenceTableModel *sequenceModel() const;

public slots:
    void setEncoderEnabled(bool enabled);
    void setAreaCount(int count);
    void setStaticAreas(const QList<int> &areas);

signals:
    void encoderEnabledChanged(bool enabled);
    void areaCountChanged(int count);
    void staticAreasChanged(const QList<int> &areas);
    void itemActiveStateChanged();
    void areaSequenceChanged();
    void allCombinationChanged(Qt::CheckState state);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void rebuildRows();

    QPointer<AreaSequenceTableModel> m_model;
    QPointer<AreaSequenceTableDelegate> m_delegate;
    bool m_encoderEnabled = false;
    int m_areaCount = 0;
    QList<int> m_staticAreas;
    QHash<int, int> m_areaIds;
};
