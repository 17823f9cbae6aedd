/*
 * Holds the value type for one report cell and the grid type, a vector of rows, in which the table
 * models take and store their content.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

// One cell of a report grid: its text, background colour and text alignment.
class ReportVariableTableArgs
{
public:
    // QVector::resize needs this constructor: the cells it adds to a short row are default ones,
    // with no text.
    ReportVariableTableArgs() = default;
    explicit ReportVariableTableArgs(const QString &text);
    ReportVariableTableArgs(const QString &text, const QColor &color);

    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    int alignment() const { return m_alignment; }

    void setText(const QString &text) { m_text = text; }
    void setColor(const QColor &color) { m_color = color; }

private:
    QString m_text;
    // Opaque white, which a cell built from text alone keeps.
    QColor m_color = QColor(255, 255, 255, 255);
    int m_alignment = Qt::AlignCenter;
};

// The type does not force rows of equal length; ReportVariableTableModel evens them out when it
// takes a grid.
typedef QVector<QVector<ReportVariableTableArgs>> ReportVariableTableGrid;
