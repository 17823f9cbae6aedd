/*
 * Extends three tables of SafetyProProjectReport_V10X by one row each. Every override lets the
 * inherited method fill the table first and then adds its own row, at the end or, for the sensing
 * block, behind the heading. A missing record still gives the row, with an empty or disabled
 * value.
 */
#include "report/project/safetyproprojectreport_v11x.h"

#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

SafetyProProjectReport_V11X::SafetyProProjectReport_V11X(QObject *parent)
    : SafetyProProjectReport_V10X(parent)
{
}

void SafetyProProjectReport_V11X::appendSensingRows(PdfTable &table)
{
    // Remembers where the inherited block will begin, as the table may already hold rows: with 5
    // rows present the heading lands at 5 and the mode row at 6.
    const int heading = table.size();
    SafetyProProjectReport_V10X::appendSensingRows(table);
    // The area input mode follows the heading directly.
    PdfTable modeRow;
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    // The row is made in a table of its own since appendRow adds at the end, and is then moved to
    // its place.
    appendRow(modeRow, SensingSetting::areaInputModeTitle(),
              sensing ? SensingSetting::inputModeTypeText(sensing->inputModeType()) : QString());
    table.insert(heading + 1, modeRow.first());
}

void SafetyProProjectReport_V11X::appendEthernetInfoRows(PdfTable &table)
{
    SafetyProProjectReport_V10X::appendEthernetInfoRows(table);
    const IPAddressSetting *address = sensorSettings()->ipAddressSetting();
    appendRow(table, IPAddressSetting::tcpRetransmissionTitle(),
              address ? IPAddressSetting::delayText(address->tcpReTransmissonTime()) : QString());
}

PdfTable SafetyProProjectReport_V11X::masterSlaveTable()
{
    PdfTable table = SafetyProProjectReport_V10X::masterSlaveTable();
    const MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    appendRow(table, MasterSlaveSetting::compatibilityModeTitle(),
              enabledText(masterSlave && masterSlave->rvCompatibleModeEnabled()));
    return table;
}
