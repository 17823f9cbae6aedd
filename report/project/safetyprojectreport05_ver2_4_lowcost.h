#pragma once

#include "report/project/safetyprojectreport05_ver2_4.h"

// The low-cost variant of firmware 2.4: no Ethernet block, no encoder input.
class SafetyProjectReport05_ver2_4_Lowcost : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_4_Lowcost(QObject *parent = nullptr);

    PdfTable generalSettingsTable() override;
    bool isEncoderInputSupported() override;
    QString configurationIdNotFullCaption() override;
};
