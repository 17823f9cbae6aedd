#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// One row of a report table: the cell texts by column (0, 1, 2, ...), written in ascending
// column order. A header row of kind 1 opens a framed group; an ordinary row of kind 2 closes
// that group in the detection-log table. Every other kind counts as 0.
struct PdfTableRow
{
    enum Kind { Ordinary = 0, GroupHeader = 1, GroupEnd = 2 };

    QMap<int, QString> cells;
    int kind = Ordinary;
    bool header = false;
};

// A report table as a section hands it to the document: its rows in output order.
typedef QVector<PdfTableRow> PdfTable;
