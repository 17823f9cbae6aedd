#pragma once

#include "report/project/safetyproprojectreport_v10x.h"

// The report of the RVA's second firmware: adds the area input mode, the TCP retransmission
// time-out and the RV compatibility mode of master/slave operation.
class SafetyProProjectReport_V11X : public SafetyProProjectReport_V10X
{
    Q_OBJECT

public:
    explicit SafetyProProjectReport_V11X(QObject *parent = nullptr);

    void appendSensingRows(PdfTable &table) override;
    void appendEthernetInfoRows(PdfTable &table) override;
    PdfTable masterSlaveTable() override;
};
