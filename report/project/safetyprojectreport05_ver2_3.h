#pragma once

#include "report/project/safetyprojectreport05_ver2_1.h"

// The report of RV firmware 2.3: the errors since power-on carry their time stamps.
class SafetyProjectReport05_ver2_3 : public SafetyProjectReport05_ver2_1
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_3(QObject *parent = nullptr);

    PdfTable ramErrorTable() override;
};
