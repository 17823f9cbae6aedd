/*
 * Adds the response time as a last row to the reference monitor table that the parent class
 * builds, and translates the stored value into words.
 */
#include "report/project/safetyprojectreport05_ver2_1.h"

#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"

SafetyProjectReport05_ver2_1::SafetyProjectReport05_ver2_1(QObject *parent)
    : SafetyProjectReport05_ver2_0(parent)
{
}

PdfTable SafetyProjectReport05_ver2_1::referenceMonitorTable()
{
    PdfTable table = SafetyProjectReport05_ver2_0::referenceMonitorTable();
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    // An empty table from the parent means there is no section to extend; a row added anyway would
    // stand without a heading.
    if (table.isEmpty() || !reference)
        return table;
    appendRow(table, QObject::tr("Response time"), referenceResponseTimeText(int(reference->responseTime())));
    return table;
}

// A value outside the two known choices gives an empty text, so the row keeps its label and has a
// blank value.
QString SafetyProjectReport05_ver2_1::referenceResponseTimeText(int responseTime) const
{
    switch (responseTime) {
    case ReferenceMonitorSetting::OneSecond:
        return QObject::tr("1 sec");
    case ReferenceMonitorSetting::ActiveResponseTime:
        return QObject::tr("Off response time");
    default:
        return QString();
    }
}
