/*
 * Declares the delegate that a table view asks for its cell editors. The overrides are const and
 * change no setting, so coordinate type and maximum have to be set through the slots before an
 * editor opens. The enumerations come from the table model, whose columns tell createEditor which
 * value is being edited.
 */
#pragma once

#include "areas/points/controlstablemodel.h"

#include <QStyledItemDelegate>

// The cell editor of the point table: a spin box whose range follows the coordinate type and
// the region's maximum range (Cartesian +-maximum with 4 decimals, R 0..maximum with none,
// Th +-359.9999 with 4 decimals).
class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(ControlsTableModel::CoordinateType coordinateType READ coordinateType WRITE setCoordinateType NOTIFY coordinateTypeChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    explicit SpinBoxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    ControlsTableModel::CoordinateType coordinateType() const { return m_coordinateType; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

public slots:
    // The setters store and signal only a value that differs, so two objects connected to each
    // other do not signal back and forth forever.
    void setCoordinateType(ControlsTableModel::CoordinateType type);
    void setMinimum(double minimum);
    void setMaximum(double maximum);

signals:
    void coordinateTypeChanged(ControlsTableModel::CoordinateType type);
    void minimumChanged(double minimum);
    void maximumChanged(double maximum);

private:
    ControlsTableModel::CoordinateType m_coordinateType = ControlsTableModel::CartesianCoordinate;
    double m_minimum = 0.0;
    // Upper bound of the lengths and, negated, the lower bound of Cartesian values: until it is
    // set, X and Y run from -100 to 100.
    double m_maximum = 100.0;
};
