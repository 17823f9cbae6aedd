#pragma once

#include "report/project/safetyprojectreport05_ver2_3.h"

// The report of RV firmware 2.4: auxiliary outputs, the interlock's own setting for
// master/slave communication errors and the independent check of static patterns.
class SafetyProjectReport05_ver2_4 : public SafetyProjectReport05_ver2_3
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_4(QObject *parent = nullptr);

    void appendSensingRows(PdfTable &table) override;
    void appendAuxiliaryOutputRows(PdfTable &table) override;
    void appendInterlockCommErrorRows(const InterlockSetting *setting, PdfTable &table) override;
    void writeStaticInputPattern(CreatePDF &pdf, int index) override;
};
