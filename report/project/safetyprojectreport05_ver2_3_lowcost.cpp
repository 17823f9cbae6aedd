/*
 * Changes the report for a unit without Ethernet and encoder input by overriding three hooks,
 * while the remaining sections are inherited.
 */
#include "report/project/safetyprojectreport05_ver2_3_lowcost.h"

SafetyProjectReport05_ver2_3_Lowcost::SafetyProjectReport05_ver2_3_Lowcost(QObject *parent)
    : SafetyProjectReport05_ver2_3(parent)
{
}

PdfTable SafetyProjectReport05_ver2_3_Lowcost::generalSettingsTable()
{
    PdfTable table;
    // The Ethernet block is left out here, and the sensing block follows the sensor information
    // instead.
    appendProductInfoRows(table);
    appendSensorInfoRows(table);
    appendSensingRows(table);
    return table;
}

bool SafetyProjectReport05_ver2_3_Lowcost::isEncoderInputSupported()
{
    return false;
}

QString SafetyProjectReport05_ver2_3_Lowcost::configurationIdNotFullCaption()
{
    return QObject::tr("Without the date");
}
