#pragma once

#include <QAbstractTableModel>
#include <QLineF>
#include <QPointF>
#include <QVector>

// The points of a typed polyline, in user millimetres, one row per point and X, Y as columns.
// The last row is always the empty point (0, 0) where the next point is typed; no other row is
// ever (0, 0). A typed point is kept within the maximum range of the origin, turned down to
// the angle grid and rounded to 0.001 mm before it is stored.
class MultiLineTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MultiLineTableModel(QObject *parent = nullptr);
    ~MultiLineTableModel() override;

    // Stores the range and empties the table.
    void setMaxRange(int range);
    // The segments between consecutive filled rows; none with fewer than two.
    QVector<QLineF> lines() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    // Back to the single empty row.
    void reset();

private:
    QVector<QPointF> m_points{QPointF(0.0, 0.0)};
    int m_maxRange = 0;
    double m_angleStep = 0.25;
};
