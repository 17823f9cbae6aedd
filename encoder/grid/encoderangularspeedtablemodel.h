/*
 * Declares the table model behind the grid, whose interface takes row before column although the
 * storage is column first. The counts set its shape, and the cells are then filled singly or as a
 * whole grid.
 */
#pragma once

#include "model/records/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>

// The areas of the velocity x angular velocity grid, held [column][row]. A cell holds an area
// index or 255 for no area. The zero row and column and the calculator's cell are coloured.
class EncoderAngularSpeedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)

public:
    // Shares the value range of the area indexes, so an index has to stay below 255.
    enum { NoArea = 255 };

    explicit EncoderAngularSpeedTableModel(QObject *parent = nullptr);
    ~EncoderAngularSpeedTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int divisorCount() const { return m_divisorCount; }
    int angularVelocityDivisorCount() const { return m_angularDivisorCount; }
    int areaCount() const { return m_areaCount; }
    QStringList areaComments() const { return m_areaComments; }
    // -1 outside the grid.
    int selectArea(int row, int column) const;
    void setZeroSpeedCell(int row, int column);
    void setCalculationCell(bool shown, int row, int column);
    QList<QList<EncoderSpeedArgs> > selectAreasList() const;
    // Returns a copy; edits to it reach the model when it is passed to setSelectArea.
    QVector<QVector<EncoderSpeedArgs> > grid() const { return m_grid; }

public slots:
    void setDivisorCount(int count);
    void setAngularVelocityDivisorCount(int count);
    // Resets the model even if the shape already fits.
    void updateDivisorCount();
    void setAreaCount(int areaCount);
    void setSelectArea(int row, int column, int area);
    // Replaces the whole grid; a grid of another shape is ignored.
    void setSelectArea(const QVector<QVector<EncoderSpeedArgs> > &areaArgs);
    void setAreaComments(const QStringList &comments);

signals:
    // Sent for a new row count and a new column count alike.
    void divisorCountChanged();
    void areaCountChanged(int areaCount);
    void areaCommentsChanged(const QStringList &comments);

private:
    QString areaComment(int area) const;
    QColor cellColor(int row, int column) const;

    QColor m_zeroLineColor;
    QColor m_zeroCellColor;
    QColor m_calculationColor;
    // The wanted numbers of rows and columns; updateDivisorCount makes the grid follow them.
    int m_divisorCount = 0;
    int m_angularDivisorCount = 0;
    // The speeds written into new cells, the higher one first.
    int m_newFrom = 2000;
    int m_newTo = -2000;
    // Columns are kept equally long, which is why the first one can answer for the row count.
    QVector<QVector<EncoderSpeedArgs> > m_grid;
    int m_areaCount = 0;
    QStringList m_areaComments;
    // Until setZeroSpeedCell is called, the first row and column are coloured as the zero lines.
    int m_zeroRow = 0;
    int m_zeroColumn = 0;
    bool m_calculationShown = false;
    // No cell has position -1, so nothing matches before a cell has been set.
    int m_calculationRow = -1;
    int m_calculationColumn = -1;
};
