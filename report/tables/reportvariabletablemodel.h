#pragma once

#include "report/tables/reportvariabletableargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

// A grid of self-describing cells (text, colour, alignment) for report contents that do not fit
// a title/value table: encoder speed tables and speed/area matrices. Every cell reports the
// same size hint, the single-line size of the longest text in Arial 12, at least the minimum
// width when one is set.
class ReportVariableTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReportVariableTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QColor titleColor() const { return m_titleColor; }
    // -1: no minimum.
    void setMinimumWidth(int width) { m_minimumWidth = width; }
    int minimumWidth() const { return m_minimumWidth; }
    QSize cellSizeHint() const;
    ReportVariableTableGrid reportVariableTableArgs() const { return m_grid; }

public slots:
    void setTitleColor(const QColor &titleColor);
    // Replaces the grid. Rows of another length than row 0 are padded with white, empty cells
    // or cut to its length, so the grid stays rectangular.
    void setReportVariableTableArgs(const ReportVariableTableGrid &args);
    void resetReportVariableTableArgs();

signals:
    void titleColorChanged(QColor titleColor);

private:
    ReportVariableTableGrid m_grid;
    QColor m_titleColor;
    QFont m_font;
    int m_minimumWidth = -1;
};
