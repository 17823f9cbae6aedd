/*
 * Lists the errors held in m_ramErrorData with number, details and time stamp, one row per error.
 */
#include "report/project/safetyprojectreport05_ver2_3.h"

SafetyProjectReport05_ver2_3::SafetyProjectReport05_ver2_3(QObject *parent)
    : SafetyProjectReport05_ver2_1(parent)
{
}

PdfTable SafetyProjectReport05_ver2_3::ramErrorTable()
{
    PdfTable table;
    if (m_ramErrorData.isEmpty())
        return table;
    // A first item without details stands for "no errors" and is answered with a short one-column
    // table. The empty check above must come first, as at(0) needs an item.
    if (m_ramErrorData.at(0).details.isEmpty()) {
        appendRow(table, tr("Details"), true);
        appendRow(table, tr("No Errors"));
        return table;
    }
    appendRow(table, QStringList{QStringLiteral("No."), tr("Details"), tr("Timestamp")}, true);
    for (const SafetyErrorItem &item : m_ramErrorData.items())
        appendRow(table, QStringList{item.number, item.details, item.timestamp});
    return table;
}
