#pragma once

#include <QAbstractTableModel>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

#include "model/regions/regionobject.h"

// The control points (vertices) of one region as table rows: the point number and either the
// Cartesian user values (X, Y) or the polar ones (R, Th), as the user sees the point on the
// plot, that is after the plot's sensor flip and rotation. Edits are turned back into the
// region's own frame. While the region has fewer control points than steps, a last row ("+")
// adds a point.
class ControlsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool flipped READ flipped WRITE setFlipped NOTIFY flippedChanged)
    Q_PROPERTY(CoordinateType coordinateType READ coordinateType WRITE setCoordinateType NOTIFY coordinateTypeChanged)
    Q_PROPERTY(double minSensorRange READ minSensorRange WRITE setMinSensorRange NOTIFY minSensorRangeChanged)

public:
    enum CoordinateType {
        CartesianCoordinate = 0,
        PolarCoordinate = 1,
    };
    Q_ENUM(CoordinateType)

    enum Column {
        LabelColumn = 0,
        FirstColumn = 1,
        SecondColumn = 2,
        ColumnCount = 3,
    };
    Q_ENUM(Column)

    // One pasted line read as a pair of user values.
    struct PastedPair
    {
        QPointF values;
        bool numeric = true; // false when a field was not a number (and counts as 0)
    };

    explicit ControlsTableModel(QObject *parent = nullptr);
    ~ControlsTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    RegionObject *region() const;
    double rotation() const { return m_rotation; }
    bool flipped() const { return m_flipped; }
    CoordinateType coordinateType() const { return m_coordinateType; }
    double minSensorRange() const { return m_minSensorRange; }

    // Region frame -> user values of the current coordinate type, and back.
    QPointF toUser(const QPointF &regionPoint) const;
    QPointF fromUser(const QPointF &userValues) const;
    // Whether a point given in user values lies far enough from the scanner to be added.
    bool acceptsUserPoint(const QPointF &userValues) const;

    // Adds a point given in user values of the current coordinate type, unless it lies nearer
    // to the scanner than minSensorRange.
    void appendPoint(QPointF userPoint);
    // Adds the number pairs of the text, one per line, fields split at commas, semicolons or
    // tabs; (0, 0) is skipped. False when a field of a pair was not a number.
    bool pasteContent(const QString &text);
    // The pairs a text holds, as pasteContent reads them (the pair (0, 0) included).
    static QVector<PastedPair> readPairs(const QString &text);

public slots:
    void setRotation(double rotation);
    void setFlipped(bool flipped);
    void setCoordinateType(CoordinateType type);
    void setMinSensorRange(double range);
    void setRegion(RegionObject *region);
    void clear();

signals:
    void rotationChanged(double rotation);
    void flippedChanged(bool flipped);
    void coordinateTypeChanged(ControlsTableModel::CoordinateType type);
    void minSensorRangeChanged(double range);

private:
    bool hasAddRow() const;
    int controlRows() const;
    QPointF viewPoint(const QPointF &regionPoint) const;
    QPointF regionPoint(const QPointF &viewPoint) const;
    QPointF userValues(int row) const;
    void announceAllValues();
    void regionChanged();
    void regionDestroyed();
    // Runs an edit of the model's own around which the model resets once.
    template <typename Edit>
    void editRegion(Edit edit);

    // The user values of every control point row, built at the first read after a change: a
    // drag resets the model at every move and the view then reads every visible cell.
    const QVector<QPointF> &userCache() const;
    void dropCache() { m_cacheValid = false; }

    mutable QVector<QPointF> m_cache;
    mutable int m_cacheRows = 0;
    mutable bool m_cacheValid = false;
    QPointer<RegionObject> m_region;
    QVector<QMetaObject::Connection> m_regionConnections;
    bool m_editing = false;
    double m_rotation = 0.0;
    bool m_flipped = false;
    CoordinateType m_coordinateType = CartesianCoordinate;
    double m_minSensorRange = 0.0;
};
