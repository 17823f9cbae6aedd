#pragma once

#include "report/project/safetyprojectreport05.h"

// The report of RV firmware 2.0: laser-off mode and 7-segment display in the sensing block and
// the scan skip count of each area.
class SafetyProjectReport05_ver2_0 : public SafetyProjectReport05
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_0(QObject *parent = nullptr);

    void appendSensingRows(PdfTable &table) override;
    // The auxiliary-output rows of the sensing block; later firmware fills and calls it.
    virtual void appendAuxiliaryOutputRows(PdfTable &table);
    PdfTable areaTable(int index) override;
    PdfTable detectionLogTable(int index) override;
};
