#pragma once

#include "report/project/safetyprojectreport05_ver2_4.h"

// The report of the RVA's first firmware: the RV 2.4 report with the minimum detection width
// per protection region, the response times of warning regions, the contamination warning
// level and the patterns of the four-input encoder layout.
class SafetyProProjectReport_V10X : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT

public:
    explicit SafetyProProjectReport_V10X(QObject *parent = nullptr);

    void appendSensingRows(PdfTable &table) override;
    PdfTable areaTable(int index) override;
    void writeStaticInputPattern(CreatePDF &pdf, int index) override;
    void writeEncoderInputPattern(CreatePDF &pdf, int index) override;

    // 1 Medium, 2 High, anything else Low.
    static QString contaminationLevelText(int level);
};
