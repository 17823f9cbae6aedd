#pragma once

#include "monitor/diagnostic/iotablerow.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QVector>

// The I/O table's five read-only columns (colour, signal, type, state, graph) over a copy of
// the rows; it resets only when a row changed.
class IOTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColorColumn = 0, SignalColumn = 1, TypeColumn = 2, StateColumn = 3, GraphColumn = 4, ColumnCount = 5 };

    explicit IOTableModel(QObject *parent = nullptr);

    void setRows(const QVector<IOTableRow> &rows);
    QVector<IOTableRow> rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<IOTableRow> m_rows;
    QSize m_wireSize;
};
