#pragma once

#include "report/project/safetyprojectreport05_ver2_3.h"

// The low-cost variant of firmware 2.3: no Ethernet block, no encoder input.
class SafetyProjectReport05_ver2_3_Lowcost : public SafetyProjectReport05_ver2_3
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_3_Lowcost(QObject *parent = nullptr);

    PdfTable generalSettingsTable() override;
    bool isEncoderInputSupported() override;
    QString configurationIdNotFullCaption() override;
};
