/*
 * Builds report cells from a text and optionally a background colour; what a constructor leaves
 * out keeps its default member value.
 */
#include "report/tables/reportvariabletableargs.h"

ReportVariableTableArgs::ReportVariableTableArgs(const QString &text)
    : m_text(text)
{
}

ReportVariableTableArgs::ReportVariableTableArgs(const QString &text, const QColor &color)
    : m_text(text)
    , m_color(color)
{
}
